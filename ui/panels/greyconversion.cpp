// The grey-conversion panel (kept hidden): the colour filter of a black and
// white conversion, a hue and an intensity, set with two sliders or eight
// filter buttons. Every change goes into every preset tile's stack and the
// current stack, then the preview and the tiles are recomputed.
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

#include <cmath>

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    m_pGreyGroupBox = new QGroupBox(tr("Grauwandlung"), this);
    m_pGreyGroupBox->setMaximumWidth(285);
    m_pContentLayout->addWidget(m_pGreyGroupBox);
    auto *layout = new QVBoxLayout(m_pGreyGroupBox);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    struct Filter {
        QPushButton **button;
        const char *icon, *tip;
    };
    const Filter filters[] = {
        {&m_pColorFilterResetButton, "FarbfilterToDefault", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter Reset")},
        {&m_pColorFilterWhiteButton, "Farbfilter_weiss", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter weiss")},
        {&m_pColorFilterRedButton, "Farbfilter_rot", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter rot")},
        {&m_pColorFilterOrangeButton, "Farbfilter_orange", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter orange")},
        {&m_pColorFilterYellowButton, "Farbfilter_gelb", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter gelb")},
        {&m_pColorFilterGreenButton, "Farbfilter_grun", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter grun")},
        {&m_pColorFilterCyanButton, "Farbfilter_cyan", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter cyan")},
        {&m_pColorFilterBlueButton, "Farbfilter_blau", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter blau")},
        {&m_pColorFilterPurpleButton, "Farbfilter_violett", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter violett")},
    };
    for (const Filter &f : filters) {
        auto *b = *f.button = new QPushButton;
        b->setIcon(QIcon::fromTheme(QLatin1String(f.icon), QIcon()));
        b->setToolTip(PanelTip(f.tip));
        b->setFixedSize(18, 18);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
        row->addWidget(b);
    }
    m_pColorFilterResetButton->setEnabled(false);

    m_pGreyScaleColorSlider = new HDRSlider(
        m_pGreyGroupBox, tr("Farbton"), tr("-180°"), tr("180°"), QStringLiteral("°"), 0, 360, 10, 1, false,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
                       "stop:0.83 #ff00ff, stop:1.0 #ff0000"),
        false);
    m_pGreyScaleColorSlider->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Greyscale Farbton Slider")));
    m_pGreyScaleColorSlider->SetCenterValueF(0.5f);
    m_pGreyScaleColorSlider->SetToCenterValue();
    m_pGreyScaleIntensitySlider =
        new HDRSlider(m_pGreyGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 300, 10,
                      1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"), false);
    m_pGreyScaleIntensitySlider->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Greyscale Intensity Slider")));
    m_pGreyScaleIntensitySlider->SetCenterValueF(0.0f);
    m_pGreyScaleIntensitySlider->SetToCenterValue();
    for (HDRSlider *s : {m_pGreyScaleColorSlider, m_pGreyScaleIntensitySlider}) {
        static_cast<_QSlider *>(s->InnerSlider())->SetKeyInterval(400.0);
        layout->addWidget(s);
    }
    connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleColorSliderChanged);
    connect(m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged);
    m_pGreyGroupBox->hide();
}

void HDRPostProcessingDockWidget::farbfilterButtonClicked()
{
    struct Setting {
        QPushButton *button;
        float hue, intensity;
    };
    const Setting settings[] = {
        {m_pColorFilterResetButton, 0.5f, 0.0f},  {m_pColorFilterWhiteButton, 0.5f, 0.0f},
        {m_pColorFilterRedButton, 0.0f, 0.333f},  {m_pColorFilterOrangeButton, 1.0f / 12.0f, 0.333f},
        {m_pColorFilterYellowButton, 1.0f / 6.0f, 0.333f}, {m_pColorFilterGreenButton, 1.0f / 3.0f, 0.333f},
        {m_pColorFilterCyanButton, 0.5f, 0.333f}, {m_pColorFilterBlueButton, 2.0f / 3.0f, 0.333f},
        {m_pColorFilterPurpleButton, 5.0f / 6.0f, 0.333f},
    };
    for (const Setting &s : settings)
        if (sender() == s.button) {
            m_pGreyScaleColorSlider->SetValueF(s.hue);
            m_pGreyScaleIntensitySlider->SetValueF(s.intensity);
        }
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleColorSliderChanged() { GreyScaleChanged(); }
void HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged() { GreyScaleChanged(); }

void HDRPostProcessingDockWidget::GreyScaleChanged()
{
    SetGreyScaleResetEnabled();
    const float colour = m_pGreyScaleColorSlider->GetValueF();
    const float saturation = m_pGreyScaleIntensitySlider->GetValueF();
    IPresetBrowserLink *browser = GetPresetBrowserLink();
    browser->SetAllGreyScale(colour, saturation);
    if (m_pCurrentPostProcessing) {
        m_pCurrentPostProcessing->SetGreyScaleColor(colour);
        m_pCurrentPostProcessing->SetGreyScaleSaturation(saturation);
    }
    browser->StopAllPreviews();
    UpdatePostProcessing(true, true);
    browser->CreateAllPreviews(true);
}

void HDRPostProcessingDockWidget::SetGreyScaleResetEnabled()
{
    const bool neutral = std::fabs(m_pGreyScaleColorSlider->GetValueF() - 0.5f) < 0.001f
                         && std::fabs(m_pGreyScaleIntensitySlider->GetValueF()) < 0.001f;
    m_pColorFilterResetButton->setEnabled(!neutral);
}
