// The selective painter's painter: turns the canvas's actions into engine
// calls on the selected mask (brush dabs, smoothing, colour and luminance
// picks, flood fill, reading a mask value), recomputes the effect preview
// after every completed action and owns the engine record that the
// post-processing pipeline reads, also while the dialog is closed.
#ifndef TAVINOR_UI_PAINTER_SEPA_PAINTER_H
#define TAVINOR_UI_PAINTER_SEPA_PAINTER_H

#include "painter/MP_painter.h"
#include "ui/painter/sepa_buffercontainer.h"
#include "ui/painter/sepa_params.h"

#include <QObject>

class CSelectivePainter;

class CSePa_Painter : public QObject
{
    Q_OBJECT

public:
    enum EMode : std::int32_t {
        eINACTIVE = 0,
        eADD = 1,
        eADD_CLIP = 2,
        eSUB = 3,
        eSUB_CLIP = 4,
        eSMOOTH = 5,
        ePICK = 6,
        ePICK_MASK = 7,
        eFILL = 8
    };

    explicit CSePa_Painter(CSelectivePainter *owner);

    void Reset();
    void ResetData() { m_Data.Reset(); }
    void SetActive(EMode mode, int dataId = -1);
    EMode Mode() const { return m_eMode; }
    int DataId() const { return m_iDataId; }
    bool IsActive() const { return m_eMode != eINACTIVE; }
    bool IsDrawMode() const { return m_eMode >= eADD && m_eMode <= eSMOOTH; }
    bool IsClipMode() const { return m_eMode == eADD_CLIP || m_eMode == eSUB_CLIP; }
    bool IsPickMode() const { return m_eMode == ePICK; }
    bool IsPickMaskMode() const { return m_eMode == ePICK_MASK; }
    bool IsFillMode() const { return m_eMode == eFILL; }
    int BlockState() const { return m_iBlock; }
    bool IsDrawBlockOpen() const { return m_iBlock == 1; }

    void tInit();
    void Exit();
    void PrepareData(bool internal);
    void CalcResult(const SSePa_Brush &brush);
    const SSePa_Data &Data() const { return m_Data; }

    void GenerateBrush(const Helper::CPoint &canvasPos, const Helper::CPoint &imagePos);
    void CommitBrush();
    void Fill(const Helper::CPoint &p);
    void Pick(const Helper::CPoint &p, bool preview);
    void PickMask(const Helper::CPoint &p);

    void BeginDrawBlock();
    bool EndDrawBlock();
    void BeginPickBlock();
    bool EndPickBlock();
    void BeginPickMaskBlock();
    bool EndPickMaskBlock();
    void BeginFillBlock();
    bool EndFillBlock();

    const SSePa_Brush &GetBrush() const { return IsDrawMode() ? m_Brush : m_IdleBrush; }
    Helper::SImageMetric GetDestImage() const;
    int MinAddDistance() const;
    bool IsPositionAvailable(const QPoint &p) const;
    unsigned CommittedCount() const { return m_uiCommitted; }

signals:
    void SigUpdate(quint32 flags);
    void SigPixelPicked(int dataId, unsigned short value);
    void SigStopPainting();

private:
    bool BeginBlock(int state, const char *name, const char *flagLine);

    CSelectivePainter *m_pOwner;
    EMode m_eMode = eINACTIVE;
    int m_iBlock = 0;
    bool m_bMaskWasInactive = false;
    unsigned m_uiCommitted = 0;
    int m_iDataId = -1;
    QPoint m_ptLast{-1, -1};
    SSePa_Data m_Data;
    SSePa_Brush m_Brush;
    const SSePa_Brush m_IdleBrush;
    Helper::CRGB48Buffer m_DestImage;
    Helper::CARGB32Buffer m_BrushDisplay;
};

#endif
