// The tool strip above the canvas: what the mouse does (paint, clip,
// subtract, smooth, pick by colour or luminance, flood fill), how the brush
// is applied (plain or ray cast) and the brush values. It owns the paint
// parameters the painter reads and switches the painter's mode.
#ifndef TAVINOR_UI_PAINTER_SEPA_PAINTCONTROLS_H
#define TAVINOR_UI_PAINTER_SEPA_PAINTCONTROLS_H

#include "ui/painter/sepa_painter.h"
#include "ui/painter/sepa_params.h"
#include "ui/widgets/controls.h"

#include <array>

class CSelectivePainter;
class CShortcutHelper;
class QButtonGroup;
class QShortcut;

class CSePa_PaintControls : public GUI::CSectionFrame
{
    Q_OBJECT

public:
    explicit CSePa_PaintControls(CSelectivePainter *dialog);

    void Init();
    void Clear() { m_Param.Reset(); }
    void Update();
    void EnableControls();
    CSePa_PaintParam &GetPaintParam() { return m_Param; }
    const CSePa_PaintParam &GetPaintParam() const { return m_Param; }
    void SetPainterActive(CSePa_Painter::EMode mode, int dataId, bool controlled);
    void SetPainterActive(CSePa_Painter::EMode mode, int dataId) { SetPainterActive(mode, dataId, true); }
    void CreateShortcuts(CShortcutHelper *helper);

    GUI::CPushButton *EditButton(int id) const { return m_apEdit[id]; }
    GUI::CPushButtonHideCapsule *ModeCapsule(int i) const { return m_apModeCapsule[i]; }
    QPushButton *BrushModeButton(int i) const { return m_apBrushMode[i]; }
    QPushButton *PickModeButton(int i) const { return m_apPickMode[i]; }
    GUI::CSliderHideCapsule *SliderCapsule(int i) const { return m_apSliderCapsule[i]; }
    GUI::CSlider *SizeSlider() const { return m_pSize; }
    GUI::CSlider *ToleranceSlider() const { return m_pTolerance; }
    QShortcut *StopShortcut() const { return m_pStop; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnEdit(int id);
    void OnStopPainting();
    void OnBrushMode(int id);
    void OnPickMode(int id);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();

private:
    GUI::CSlider *MakeSlider(const char *name, int min, float reset, const char *tip, void (CSePa_PaintControls::*slot)());
    void OnSlider(GUI::CSliderHideCapsule *capsule, int index, void (CSePa_PaintParam::*setter)(float), const char *name);

    CSelectivePainter *m_pDialog;
    std::array<GUI::CSliderHideCapsule *, 4> m_apSliderCapsule{};
    GUI::CButtonGroup *m_pEditGroup = nullptr;
    std::array<GUI::CPushButton *, 7> m_apEdit{};
    std::array<GUI::CPushButtonHideCapsule *, 2> m_apModeCapsule{};
    std::array<QPushButton *, 2> m_apBrushMode{};
    std::array<QPushButton *, 2> m_apPickMode{};
    QButtonGroup *m_pBrushGroup = nullptr;
    QButtonGroup *m_pPickGroup = nullptr;
    QShortcut *m_pStop = nullptr;
    int m_iBrushModeIdx = -1, m_iPickModeIdx = -1;
    int m_iSizeIdx = -1, m_iToleranceIdx = -1, m_iOpacityIdx = -1, m_iEdgeIdx = -1, m_iSoftnessIdx = -1;
    GUI::CSlider *m_pSize = nullptr;
    GUI::CSlider *m_pTolerance = nullptr;
    GUI::CSlider *m_pOpacity = nullptr;
    GUI::CSlider *m_pEdge = nullptr;
    GUI::CSlider *m_pSoftness = nullptr;
    bool m_bOutsideControl = false;
    CSePa_PaintParam m_Param;
};

#endif
