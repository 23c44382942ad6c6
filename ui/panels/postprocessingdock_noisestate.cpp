// The measured noise of the document, its read-outs and the grain controls
// that follow it, taken as one value and put back (see SNoiseState).
#include "ui/panels/postprocessingdock.h"

#include "ui/widgets/hdrslider.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace {

using Dock = HDRPostProcessingDockWidget;

// The grain's checkable buttons and its sliders, in one fixed order for
// taking and restoring.
std::array<QPushButton *, 12> GrainButtons(const Dock &d)
{
    return {d.m_pGrainAnalogButton,      d.m_pGrainAnalogFormButton1, d.m_pGrainAnalogFormButton2,
            d.m_pGrainAnalogFormButton3, d.m_pGrainAnalogFormButton4, d.m_pGrainAnalogFormButton5,
            d.m_pGrainAnalogFormButton6, d.m_pGrainAnalogMaskButton1, d.m_pGrainAnalogMaskButton2,
            d.m_pGrainAnalogMaskButton3, d.m_pGrainAnalogMaskButton4, d.m_pGrainFraktalButton};
}

std::array<HDRSlider *, 4> GrainSliders(const Dock &d)
{
    return {d.m_pGrainAnalogISOSlider, d.m_pGrainAnalogSizeSlider, d.m_pGrainFraktalISOSlider,
            d.m_pGrainFraktalIterationSlider};
}

QString TextOf(const QLabel *label) { return label ? label->text() : QString(); }
QPixmap PixmapOf(const QLabel *label) { return label ? label->pixmap() : QPixmap(); }

void SetText(QLabel *label, const QString &text)
{
    if (label)
        label->setText(text);
}

void SetPixmap(QLabel *label, const QPixmap &pixmap)
{
    if (label)
        label->setPixmap(pixmap);
}

} // namespace

Dock::SNoiseState Dock::TakeNoiseState() const
{
    SNoiseState s;
    s.fSourceValue = m_fDeNoiseSourceValue;
    s.fResultValue = m_fDeNoiseResultValue;
    s.fBeforeIso = m_fDeNoiseBeforeIso;
    s.fAfterIso = m_fDeNoiseAfterIso;
    s.bAutoOptimize = m_bDeNoiseAutoOptimize;
    s.strSource = TextOf(m_pDeNoiseSourceValueLabel);
    s.strResult = TextOf(m_pDeNoiseResultValueLabel);
    s.strColourNoise = TextOf(m_pDeNoiseColorNoiseValueLabel);
    s.strExifIso = TextOf(m_pDeNoiseExifIsoLabel);
    s.sourceIcon = PixmapOf(m_pDeNoiseSourceIsoIcon);
    s.resultIcon = PixmapOf(m_pDeNoiseResultIsoIcon);
    for (const QPushButton *button : GrainButtons(*this))
        s.vGrainButtons.append(button && button->isChecked());
    for (const HDRSlider *slider : GrainSliders(*this)) {
        s.vGrainSliders.append(slider ? slider->GetValueInt() : 0);
        s.vGrainSliders.append(slider ? slider->GetCenterValueInt() : 0);
    }
    s.fGrainAnalogSeed = m_pGrainAnalogRandomValue;
    s.fGrainFraktalSeed = m_pGrainFraktalRandomValue;
    return s;
}

void Dock::RestoreNoiseState(const SNoiseState &s)
{
    m_fDeNoiseSourceValue = s.fSourceValue;
    m_fDeNoiseResultValue = s.fResultValue;
    m_fDeNoiseBeforeIso = s.fBeforeIso;
    m_fDeNoiseAfterIso = s.fAfterIso;
    m_bDeNoiseAutoOptimize = s.bAutoOptimize;
    SetText(m_pDeNoiseSourceValueLabel, s.strSource);
    SetText(m_pDeNoiseResultValueLabel, s.strResult);
    SetText(m_pDeNoiseColorNoiseValueLabel, s.strColourNoise);
    SetText(m_pDeNoiseExifIsoLabel, s.strExifIso);
    SetPixmap(m_pDeNoiseSourceIsoIcon, s.sourceIcon);
    SetPixmap(m_pDeNoiseResultIsoIcon, s.resultIcon);
    const auto buttons = GrainButtons(*this);
    for (size_t i = 0; i < buttons.size() && qsizetype(i) < s.vGrainButtons.size(); ++i)
        if (buttons[i])
            buttons[i]->setChecked(s.vGrainButtons[qsizetype(i)]);
    const auto sliders = GrainSliders(*this);
    for (size_t i = 0; i < sliders.size() && qsizetype(2 * i + 1) < s.vGrainSliders.size(); ++i) {
        if (!sliders[i])
            continue;
        sliders[i]->SetCenterValueInt(s.vGrainSliders[qsizetype(2 * i + 1)]);
        sliders[i]->SetValueInt(s.vGrainSliders[qsizetype(2 * i)]);
    }
    m_pGrainAnalogRandomValue = s.fGrainAnalogSeed;
    m_pGrainFraktalRandomValue = s.fGrainFraktalSeed;
    if (m_pGrainAnalogButton)
        GrainAreaUpdate();
}
