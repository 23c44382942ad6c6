// How the masks are shown over the picture: the overlay's opacity and colour
// (eight colour buttons), and two shortcuts that force the overlay fully
// transparent or fully opaque for a while. Nothing here is part of a project:
// opacity 0.5, no override and white after every Clear.
#ifndef TAVINOR_UI_PAINTER_SEPA_MASKDISPLAYCONTROLS_H
#define TAVINOR_UI_PAINTER_SEPA_MASKDISPLAYCONTROLS_H

#include "ui/painter/sepa_controlbase.h"
#include "ui/widgets/controls.h"

#include <array>

class QButtonGroup;
class QPushButton;
class CShortcutHelper;
namespace GUI {
class CSlider;
}

class CSePa_MaskDisplayControls : public CSePa_ControlBase<GUI::CSectionFrame>
{
    Q_OBJECT

public:
    static constexpr float fMASK_OPACITY_OVERWRITE_MIN = 0.0f;
    static constexpr float fMASK_OPACITY_OVERWRITE_MAX = 1.0f;

    explicit CSePa_MaskDisplayControls(CSelectivePainter *dialog);

    void Clear();
    void Update(unsigned int flags);
    float GetMaskOpacity() const;
    QColor GetMaskColor() const;
    static QColor sMaskColor(unsigned index);
    void SetMaskOpacitySliderStyle();
    void ToggleMaskOpacityOverwrite(float value);
    void CreateShortcuts(CShortcutHelper *helper);

    GUI::CSlider *OpacitySlider() const { return m_pOpacitySlider; }
    QPushButton *ColorButton(int i) const { return m_apColorButtons[i]; }
    // The groove stops last given to the opacity slider.
    const QString &GrooveStops() const { return m_strGrooveStops; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
    void OnMaskColorChanged(int iButtonId);

private:
    void CreateMaskColorControls(class QVBoxLayout *layout);

    GUI::CSlider *m_pOpacitySlider = nullptr;
    std::array<QPushButton *, 8> m_apColorButtons{};
    QButtonGroup *m_pColorGroup = nullptr;
    CSelectivePainter *m_pPainterDialog;
    float m_fMaskOpacity = 0.5f;
    float m_fOpacityOverwrite = 0.0f;
    bool m_bOpacityOverwrite = false;
    unsigned m_uiMaskColorIdx = 0;
    QString m_strGrooveStops;
};

#endif
