// The geometry-mask editor's canvas: the current result fitted into the
// label with the engine's mask preview, the overlays of the 32 shapes, and
// the pointer gestures that hover, select, move and resize them. Index
// results are unsigned; any value above 31 means none.
#ifndef TAVINOR_UI_EDITORS_GEOMETRYLABEL_H
#define TAVINOR_UI_EDITORS_GEOMETRYLABEL_H

#include "ui/editors/geometry.h"
#include "ui/widgets/baselabel.h"
#include "ui/widgets/growingbuffer.h"

#include <QSize>

class CGeometryPainter;

class CGeometryLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static constexpr int iNUM_GEOMETRIES = 32;
    static constexpr int iNUM_SET_FLOATS = iNUM_GEOMETRIES * SGeometryData::iSET_SIZE;
    static constexpr unsigned int uiNONE = 0xFFFFFFFFu;
    static constexpr float fFLASH_TIME = 2000.0f;
    // Room round the image for handles that sit on its border.
    static constexpr int iBORDER = 6;

    explicit CGeometryLabel(CGeometryPainter *pParent);
    ~CGeometryLabel() override;

    void Reset();
    void SetWorkingSize(const QSize &size) { m_WorkingSize = size; }
    QSize WorkingSize() const { return m_WorkingSize; }
    void Update();

    void SetGeometries(const HDRPositionPicker *pPicker);
    void GetGeometries(HDRPositionPicker *pPicker) const;
    unsigned int GetNumGeometries() const;
    bool IsGeometryInUse() const { return GetNumGeometries() > 0; }
    unsigned int GetUnusedGeometry() const;
    bool IsGeometryUnused() const { return GetUnusedGeometry() != uiNONE; }
    unsigned int GetHighestUsedGeometry() const;
    unsigned int GetSelectedGeometry() const;
    bool IsGeometrySelected() const { return GetSelectedGeometry() != uiNONE; }

    void SelectGeometry(unsigned int i);
    void DeselectGeometries();
    void SelectOther(bool bNext);
    void AddGeometry(bool bPositive);
    void DeleteSelectedGeometry();
    void DuplicateSelectedGeometry();
    void InvertGeometry(unsigned int i);
    void InvertSelectedGeometry();
    void InvertAll();
    void MoveSelectedGeometry(const QPoint &delta);
    void SetSelectedData(const SGeometryData &data);
    const SGeometryData &GetSelectedData() const;

    void OnTimer(float fMilliseconds);
    float FlashPhase() const { return m_fFlashPhase; }
    const Helper::SRangedRect<int> &GetImageFrame() const { return m_ImageFrame; }
    const Helper::SRangedRect<int> &GetFrame() const { return m_Frame; }
    bool IsHittingFrame(const QPoint &p) const;
    CGeometry *Geometry(unsigned int i) const { return i < iNUM_GEOMETRIES ? m_pGeometries[i] : nullptr; }

    // Read from the dialog.
    bool ShowGeometries() const;
    int DisplayGeometriesMode() const;
    float DisplayGeometriesIntensity() const;

signals:
    void SigUpdate();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool HasPixmap() const;

    CGeometryPainter *m_pDialog;
    float m_fFlashPhase = 0.0f;
    QSize m_WorkingSize;
    Helper::CGrowingBuffer<unsigned int> m_Pixels;
    Helper::SRangedRect<int> m_Frame;
    Helper::SRangedRect<int> m_ImageFrame;
    CGeometry *m_pGeometries[iNUM_GEOMETRIES];
    float m_fDisplaySets[iNUM_SET_FLOATS];
};

#endif
