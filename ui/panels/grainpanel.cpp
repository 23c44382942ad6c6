// The grain panel's behaviour: resets, the panel update, the exclusive form
// and tonal-range buttons, new random patterns, the ISO defaults that follow
// the measured source noise, and the settings the operator stack reads.
#include "ui/panels/postprocessingdock.h"

#include "ui/widgets/hdrslider.h"

#include "MP_calc.h"
#include "MP_runtime.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The slider is more than 0.001 (relative) away from its centre.
bool OffCentre(const HDRSlider *slider)
{
    return std::fabs(slider->GetValueF() - slider->GetCenterValueF()) > 0.001f;
}

// Checks exactly `clicked` of `group`; true when that changed the choice.
bool ChooseExclusive(QPushButton *clicked, std::initializer_list<QPushButton *> group)
{
    const bool changed = clicked && clicked->isChecked();
    for (QPushButton *b : group)
        b->setChecked(b == clicked);
    return changed;
}

} // namespace

float HDRPostProcessingDockWidget::NextGrainRandomValue(float value)
{
    // A seed beyond 0..1 would overflow the 32-bit seed arithmetic.
    const float v = std::isnan(value) ? 0.5f : std::clamp(value, 0.0f, 1.0f);
    const float a = 16384.0f * v + 11111.0f;
    const float s = a + a * 65536.0f;
    MP_UI_SetRandomSeed(int(s));
    return float(MP_rand() & 0x7FFF) / 32767.0f;
}

void HDRPostProcessingDockWidget::GrainAnalogReset()
{
    m_pGrainAnalogButton->setChecked(true);
    for (QPushButton *b : {m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2, m_pGrainAnalogFormButton3,
                           m_pGrainAnalogFormButton4, m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6})
        b->setChecked(b == m_pGrainAnalogFormButton1);
    m_pGrainAnalogRandomValue = 0.5f;
    m_pGrainAnalogISOSlider->SetToCenterValue();
    m_pGrainAnalogSizeSlider->SetToCenterValue();
    for (QPushButton *b : {m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2, m_pGrainAnalogMaskButton3,
                           m_pGrainAnalogMaskButton4})
        b->setChecked(b == m_pGrainAnalogMaskButton1);
}

void HDRPostProcessingDockWidget::GrainFraktalReset()
{
    m_pGrainFraktalButton->setChecked(false);
    m_pGrainFraktalRandomValue = 0.5f;
    m_pGrainFraktalISOSlider->SetToCenterValue();
    m_pGrainFraktalIterationSlider->SetToCenterValue();
}

void HDRPostProcessingDockWidget::GrainAreaUpdate()
{
    const bool analog = m_pGrainAnalogButton->isChecked();
    m_pGrainAnalogRandomButton->setEnabled(analog);
    m_pGrainAnalogFormLabel->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2, m_pGrainAnalogFormButton3,
             m_pGrainAnalogFormButton4, m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6,
             m_pGrainAnalogISOSlider, m_pGrainAnalogSizeSlider})
        w->setVisible(analog);
    m_pGrainAnalogMaskLabel->hide();
    for (QPushButton *b : {m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2, m_pGrainAnalogMaskButton3,
                           m_pGrainAnalogMaskButton4})
        b->setVisible(analog);
    m_pGrainAnalogResetButton->setEnabled(OffCentre(m_pGrainAnalogISOSlider) || OffCentre(m_pGrainAnalogSizeSlider)
                                          || !m_pGrainAnalogFormButton1->isChecked() || !analog);

    const bool fractal = m_pGrainFraktalButton->isChecked();
    m_pGrainFraktalRandomButton->setEnabled(fractal);
    m_pGrainFraktalISOSlider->setVisible(fractal);
    m_pGrainFraktalIterationSlider->setVisible(fractal);
    m_pGrainFraktalResetButton->setEnabled(OffCentre(m_pGrainFraktalISOSlider)
                                           || OffCentre(m_pGrainFraktalIterationSlider) || fractal);
}

void HDRPostProcessingDockWidget::GrainRecalcImage() { UpdatePostProcessing(true, true); }

void HDRPostProcessingDockWidget::AutoGrainIsoValues(float noise, float *analog, float *fractal)
{
    auto centre = [](float x) { return std::isnan(x) ? 0.0f : std::clamp(x, 0.0f, 1.0f); };
    *analog = centre(std::pow(noise / 10.0f, 0.9f));
    *fractal = centre(std::pow(noise / 20.0f, 0.9f));
}

void HDRPostProcessingDockWidget::SetDeNoiseAutoGrainValues(bool update)
{
    float analog = 0.0f, fractal = 0.0f;
    AutoGrainIsoValues(m_fDeNoiseSourceValue, &analog, &fractal);
    m_pGrainAnalogISOSlider->SetCenterValueF(analog);
    m_pGrainAnalogISOSlider->SetToCenterValue();
    m_pGrainFraktalISOSlider->SetCenterValueF(fractal);
    m_pGrainFraktalISOSlider->SetToCenterValue();
    m_pGrainFraktalIterationSlider->SetCenterValueF(0.5f);
    m_pGrainFraktalIterationSlider->SetToCenterValue();
    if (update)
        GrainAreaUpdate();
    std::printf("SetDeNoiseAutoGrainValues - ISO: %f\n", m_pGrainAnalogISOSlider->GetValueF());
}

SGrainSettings HDRPostProcessingDockWidget::GetGrainSettings() const
{
    SGrainSettings g;
    g.bAnalog = m_pGrainAnalogButton->isChecked();
    const QPushButton *forms[6] = {m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2, m_pGrainAnalogFormButton3,
                                   m_pGrainAnalogFormButton4, m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6};
    for (int i = 0; i < 6; ++i)
        g.bAnalogForm[i] = forms[i]->isChecked();
    g.fAnalogISO = m_pGrainAnalogISOSlider->GetValueF();
    g.fAnalogSize = m_pGrainAnalogSizeSlider->GetValueF();
    g.fAnalogRandom = m_pGrainAnalogRandomValue;
    const QPushButton *masks[4] = {m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2, m_pGrainAnalogMaskButton3,
                                   m_pGrainAnalogMaskButton4};
    for (int i = 0; i < 4; ++i)
        g.bAnalogMask[i] = masks[i]->isChecked();
    g.bFractal = m_pGrainFraktalButton->isChecked();
    g.fFractalISO = m_pGrainFraktalISOSlider->GetValueF();
    g.fFractalRandom = m_pGrainFraktalRandomValue;
    g.fFractalIteration = m_pGrainFraktalIterationSlider->GetValueF();
    return g;
}

SGrainSettings HDRPostProcessingDockWidget::GetResetGrainSettings() const
{
    SGrainSettings g;
    g.bAnalog = true;
    g.bAnalogForm[0] = true;
    g.fAnalogISO = m_pGrainAnalogISOSlider->GetCenterValueF();
    g.fAnalogSize = m_pGrainAnalogSizeSlider->GetCenterValueF();
    g.fAnalogRandom = 0.5f;
    g.bAnalogMask[0] = true;
    g.bFractal = false;
    g.fFractalISO = m_pGrainFraktalISOSlider->GetCenterValueF();
    g.fFractalRandom = 0.5f;
    g.fFractalIteration = m_pGrainFraktalIterationSlider->GetCenterValueF();
    return g;
}

// --- slots ----------------------------------------------------------------------------

void HDRPostProcessingDockWidget::GrainAnalogButtonClicked()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked()
{
    GrainAnalogReset();
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogRandomButtonClicked()
{
    m_pGrainAnalogRandomValue = NextGrainRandomValue(m_pGrainAnalogRandomValue);
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked()
{
    const bool changed = ChooseExclusive(qobject_cast<QPushButton *>(sender()),
                                         {m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2,
                                          m_pGrainAnalogFormButton3, m_pGrainAnalogFormButton4,
                                          m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6});
    GrainAreaUpdate();
    if (changed)
        GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked()
{
    const bool changed = ChooseExclusive(qobject_cast<QPushButton *>(sender()),
                                         {m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2,
                                          m_pGrainAnalogMaskButton3, m_pGrainAnalogMaskButton4});
    GrainAreaUpdate();
    if (changed)
        GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogISOSliderChanged()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogSizeSliderChanged()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainFraktalButtonClicked()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked()
{
    const bool wasOn = m_pGrainFraktalButton->isChecked();
    GrainFraktalReset();
    GrainAreaUpdate();
    if (wasOn)
        GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainFraktalRandomButtonClicked()
{
    m_pGrainFraktalRandomValue = NextGrainRandomValue(m_pGrainFraktalRandomValue);
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainFraktalISOSliderChanged()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainFraktalIterationSliderChanged()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}
