// The colour-tones panel (kept hidden): a split toning described by a hue
// angle, its complement, a saturation and an opacity, set with three sliders
// or eight toning buttons. Nothing in the processing reads it yet.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/paneltip.h"
#include "ui/panels/presetbrowserlink.h"

#include "ui/widgets/hdrslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The six corners of the hue circle: red, yellow, green, cyan, blue, magenta.
const float kHueCorners[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                 {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

void HueColour(float a, float rgb[3])
{
    const float h = 6.0f * a;
    const float f = h - std::floor(h);
    const int t = std::isfinite(h) ? int(h) : 0;
    const int i = ((t % 6) + 6) % 6, j = (i + 1) % 6;
    for (int c = 0; c < 3; ++c)
        rgb[c] = kHueCorners[i][c] * (1.0f - f) + kHueCorners[j][c] * f;
}

} // namespace

void HDRPostProcessingDockWidget::InitializeColorTones()
{
    m_pColorTonesGroupBox = new QGroupBox(tr("Farbtonungen"), this);
    m_pColorTonesGroupBox->setMaximumWidth(285);
    m_pColorTonesGroupBox->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbtonungen Groupbox")));
    m_pContentLayout->addWidget(m_pColorTonesGroupBox);
    auto *layout = new QVBoxLayout(m_pColorTonesGroupBox);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    m_pColorTonesResetButton = new QPushButton;
    m_pColorTonesResetButton->setIcon(QIcon::fromTheme(QStringLiteral("FarbfilterToDefault"), QIcon()));
    m_pColorTonesResetButton->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip ColorTones Reset")));
    m_pColorTonesResetButton->setFixedSize(18, 18);
    m_pColorTonesResetButton->setEnabled(false);
    connect(m_pColorTonesResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
    row->addWidget(m_pColorTonesResetButton);
    static const char *const kTips[8] = {
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 1"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 2"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 3"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 4"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 5"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 6"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 7"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 8")};
    for (int i = 0; i < 8; ++i) {
        auto *b = m_pColorTonesButton[i] = new QPushButton;
        b->setIcon(QIcon::fromTheme(QStringLiteral("Farbtonung%1").arg(i + 1), QIcon()));
        b->setToolTip(PanelTip(kTips[i]));
        b->setFixedSize(18, 18);
        b->setCheckable(true);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
        row->addWidget(b);
    }
    m_pColorTonesAngleSlider = new HDRSlider(
        m_pColorTonesGroupBox, tr("Farbton"), tr("-180°"), tr("180°"), QStringLiteral("°"), 0, 360, 10, 1, false,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
                       "stop:0.83 #ff00ff, stop:1.0 #ff00ff"),
        false);
    m_pColorTonesAngleSlider->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip ColorTones Angle Slider")));
    m_pColorTonesSaturationSlider =
        new HDRSlider(m_pColorTonesGroupBox, tr("Sättigung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 0, 100,
                      10, 1, false, QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"), false);
    m_pColorTonesSaturationSlider->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip ColorTones Saturation Slider")));
    m_pColorTonesIntensitySlider =
        new HDRSlider(m_pColorTonesGroupBox, tr("Deckkraft"), tr("gering"), tr("hoch"), QStringLiteral("%"), 0, 100,
                      10, 1, false, QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"), false);
    m_pColorTonesIntensitySlider->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip ColorTones Deckkraft Slider")));
    for (HDRSlider *s : {m_pColorTonesAngleSlider, m_pColorTonesSaturationSlider, m_pColorTonesIntensitySlider}) {
        s->SetValueF(0.0f);
        static_cast<_QSlider *>(s->InnerSlider())->SetKeyInterval(400.0);
        s->hide();
        layout->addWidget(s);
        connect(s, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::ColorTonesChanged);
    }
    m_pColorTonesGroupBox->hide();
}

void HDRPostProcessingDockWidget::colortonesButtonClicked()
{
    static const float kPresets[8][3] = {{0.5f, 0.5f, 0.0556f}, {0.75f, 0.75f, 0.65f}, {0.5f, 0.4f, 0.3f},
                                         {0.5f, 0.6f, 0.5f},    {0.4f, 0.6f, 0.4f},    {0.6f, 0.4f, 0.75f},
                                         {0.5f, 0.4f, 0.16f},   {0.5f, 0.35f, 0.0f}};
    QObject *clicked = sender();
    for (QPushButton *b : m_pColorTonesButton)
        b->setChecked(false);
    float intensity = 0.0f, saturation = 0.0f, angle = 0.0f;
    for (int i = 0; i < 8; ++i)
        if (clicked == m_pColorTonesButton[i]) {
            intensity = kPresets[i][0];
            saturation = kPresets[i][1];
            angle = kPresets[i][2];
            m_pColorTonesButton[i]->setChecked(true);
        }
    m_pColorTonesIntensitySlider->SetValueF(intensity);
    m_pColorTonesSaturationSlider->SetValueF(saturation);
    m_pColorTonesAngleSlider->SetValueF(angle);
    for (HDRSlider *s : {m_pColorTonesAngleSlider, m_pColorTonesSaturationSlider, m_pColorTonesIntensitySlider})
        s->SetCenterValueInt(s->GetValueInt());
    ColorTonesChanged();
}

void HDRPostProcessingDockWidget::ColorTonesChanged()
{
    UpdateColorTonesArea();
    IPresetBrowserLink *browser = GetPresetBrowserLink();
    browser->StopAllPreviews();
    UpdatePostProcessing(true, true);
    browser->CreateAllPreviews(true);
}

void HDRPostProcessingDockWidget::UpdateColorTonesArea()
{
    const bool toned = GetColorTonesMode() != 0;
    for (HDRSlider *s : {m_pColorTonesAngleSlider, m_pColorTonesSaturationSlider, m_pColorTonesIntensitySlider})
        s->setVisible(toned);
    m_pColorTonesResetButton->setEnabled(toned);
    SetColorTonesSaturationSliderStylesheet();
}

int HDRPostProcessingDockWidget::GetColorTonesMode() const
{
    int mode = 0;
    for (int i = 0; i < 8; ++i)
        if (m_pColorTonesButton[i]->isChecked())
            mode = i + 1;
    return mode;
}

float HDRPostProcessingDockWidget::GetColorTonesAngle() const { return m_pColorTonesAngleSlider->GetValueF(); }
float HDRPostProcessingDockWidget::GetColorTonesSaturation() const
{
    return m_pColorTonesSaturationSlider->GetValueF();
}
float HDRPostProcessingDockWidget::GetColorTonesIntensity() const { return m_pColorTonesIntensitySlider->GetValueF(); }

void HDRPostProcessingDockWidget::GetColorTonesColors(float *r1, float *g1, float *b1, float *r2, float *g2,
                                                      float *b2) const
{
    const float a = GetColorTonesAngle();
    float tone[3], complement[3];
    HueColour(a, tone);
    float a2 = a + 0.5f;
    if (a2 > 1.0f)
        a2 -= 1.0f;
    HueColour(a2, complement);
    float *outs[6] = {r1, g1, b1, r2, g2, b2};
    const float values[6] = {tone[0], tone[1], tone[2], complement[0], complement[1], complement[2]};
    for (int i = 0; i < 6; ++i)
        if (outs[i])
            *outs[i] = values[i];
}

void HDRPostProcessingDockWidget::SaturateColorTones(float r, float g, float b, float power, float *rOut,
                                                     float *gOut, float *bOut)
{
    const float e = power + 0.01f;
    const float rp = std::pow(r, e), gp = std::pow(g, e), bp = std::pow(b, e);
    const float n = std::max(std::sqrt(rp * rp + gp * gp + bp * bp), 0.001f);
    if (rOut)
        *rOut = rp / n;
    if (gOut)
        *gOut = gp / n;
    if (bOut)
        *bOut = bp / n;
}

void HDRPostProcessingDockWidget::SetColorTonesSaturationSliderStylesheet()
{
    float tone[3];
    GetColorTonesColors(&tone[0], &tone[1], &tone[2], nullptr, nullptr, nullptr);
    auto hex = [&](float power) {
        float c[3];
        SaturateColorTones(tone[0], tone[1], tone[2], power, &c[0], &c[1], &c[2]);
        return QString::asprintf("%02x%02x%02x", int(255.0f * c[0]), int(255.0f * c[1]), int(255.0f * c[2]));
    };
    m_pColorTonesSaturationSlider->SetStyleSheet(QStringLiteral("stop:0.0 #") + hex(0.0f)
                                                 + QStringLiteral(", stop:1.0 #") + hex(1.0f));
}
