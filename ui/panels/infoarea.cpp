// The expert information area: in expert mode it lists the finishing
// functions that differ from their defaults (of the grain engine only; the
// other rows are built and kept hidden), each with a button back to finish
// mode and one that restores the default.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/paneltip.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *InfoButton(const char *icon, const char *tip)
{
    auto *button = new QPushButton;
    button->setFlat(true);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    button->setToolTip(PanelTip(tip));
    button->setFixedSize(20, 20);
    return button;
}

} // namespace

void HDRPostProcessingDockWidget::InitializeExpertInfoArea()
{
    m_pInfoAreaGroupBox = new QGroupBox(tr("Informations-Assistent"), this);
    m_pInfoAreaGroupBox->setMinimumWidth(280);
    m_pInfoAreaGroupBox->setMaximumWidth(285);
    m_pContentLayout->addWidget(m_pInfoAreaGroupBox);
    m_pInfoAreaGroupBox->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Informations-Assistent")));
    auto *layout = new QVBoxLayout(m_pInfoAreaGroupBox);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    struct Row {
        QPushButton **button;
        QLabel **label;
        QPushButton **clear;
        const char *icon, *tip, *text, *clearIcon, *clearTip;
    };
    const Row rows[] = {
        {&m_pInfoAreaColorFilterButton, &m_pInfoAreaColorFilterLabel, &m_pInfoAreaColorFilterClearButton,
         "InfoArea_Farbfilter", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorFilter Button"), QT_TR_NOOP("Farbfilter aktiv"),
         "InfoArea_Default", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorFilter Clear Button")},
        {&m_pInfoAreaFilmTypeButton, &m_pInfoAreaFilmTypeLabel, &m_pInfoAreaFilmTypeClearButton, "InfoArea_Fotofilm",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Button"), QT_TR_NOOP("Fotofilm aktiv"), "InfoArea_Default",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Clear Button")},
        {&m_pInfoAreaOptimizerButton, &m_pInfoAreaOptimizerLabel, &m_pInfoAreaOptimizerClearButton,
         "InfoArea_Optimizer", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Button"), QT_TR_NOOP("Optimierungs-Assistent aktiv"),
         "InfoArea_Clear", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Clear Button")},
        {&m_pInfoAreaHSLBlendButton, &m_pInfoAreaHSLBlendLabel, &m_pInfoAreaHSLBlendClearButton, "InfoArea_HSLBlend",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea HSLBlend Button"), QT_TR_NOOP("X Color aktiv"), "InfoArea_Default",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea HSLBlend Clear Button")},
        {&m_pInfoAreaColorToneButton, &m_pInfoAreaColorToneLabel, &m_pInfoAreaColorToneClearButton,
         "InfoArea_Farbtonung", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorTone Button"), QT_TR_NOOP("Farbtonung aktiv"),
         "InfoArea_Default", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorTone Clear Button")},
        {&m_pInfoAreaGrainAnalogButton, &m_pInfoAreaGrainAnalogLabel, &m_pInfoAreaGrainAnalogClearButton,
         "InfoArea_Grain", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Button"), QT_TR_NOOP("Natürliches Korn aktiv"),
         "InfoArea_Default", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Clear Button")},
        {&m_pInfoAreaGrainFraktalButton, &m_pInfoAreaGrainFraktalLabel, &m_pInfoAreaGrainFraktalClearButton,
         "InfoArea_GrainFraktal", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Button"), QT_TR_NOOP("Fraktales Korn aktiv"),
         "InfoArea_Default", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Clear Button")},
    };
    for (const Row &r : rows) {
        auto *line = new QHBoxLayout;
        layout->addLayout(line);
        *r.button = InfoButton(r.icon, r.tip);
        connect(*r.button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::finishModeButtonClicked);
        *r.label = new QLabel(tr(r.text));
        *r.clear = InfoButton(r.clearIcon, r.clearTip);
        connect(*r.clear, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::infoAreaClearButtonClicked);
        line->addWidget(*r.button);
        line->addWidget(*r.label);
        line->addWidget(*r.clear);
    }
    auto *last = new QHBoxLayout;
    layout->addLayout(last);
    m_pInfoAreaNoneActiveLabel = new QLabel(tr("keine Sonderfunktionen aktiv"));
    last->addWidget(m_pInfoAreaNoneActiveLabel);
}

void HDRPostProcessingDockWidget::RecalcExpertInfoArea()
{
    if (!m_pInfoAreaGroupBox)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pInfoAreaColorFilterButton, m_pInfoAreaColorFilterLabel, m_pInfoAreaColorFilterClearButton,
             m_pInfoAreaFilmTypeButton, m_pInfoAreaFilmTypeLabel, m_pInfoAreaFilmTypeClearButton,
             m_pInfoAreaOptimizerButton, m_pInfoAreaOptimizerLabel, m_pInfoAreaOptimizerClearButton,
             m_pInfoAreaHSLBlendButton, m_pInfoAreaHSLBlendLabel, m_pInfoAreaHSLBlendClearButton,
             m_pInfoAreaColorToneButton, m_pInfoAreaColorToneLabel, m_pInfoAreaColorToneClearButton})
        w->hide();
    const bool analog = m_pGrainAnalogResetButton && m_pGrainAnalogResetButton->isEnabled();
    const bool fractal = m_pGrainFraktalResetButton && m_pGrainFraktalResetButton->isEnabled();
    for (QWidget *w : {static_cast<QWidget *>(m_pInfoAreaGrainAnalogButton),
                       static_cast<QWidget *>(m_pInfoAreaGrainAnalogLabel),
                       static_cast<QWidget *>(m_pInfoAreaGrainAnalogClearButton)})
        w->setVisible(analog);
    for (QWidget *w : {static_cast<QWidget *>(m_pInfoAreaGrainFraktalButton),
                       static_cast<QWidget *>(m_pInfoAreaGrainFraktalLabel),
                       static_cast<QWidget *>(m_pInfoAreaGrainFraktalClearButton)})
        w->setVisible(fractal);
    m_pInfoAreaNoneActiveLabel->setVisible(!analog && !fractal);
}

void HDRPostProcessingDockWidget::infoAreaClearButtonClicked()
{
    QObject *clear = sender();
    if (clear == m_pInfoAreaGrainAnalogClearButton)
        m_pGrainAnalogResetButton->click();
    else if (clear == m_pInfoAreaGrainFraktalClearButton)
        m_pGrainFraktalResetButton->click();
    RecalcExpertInfoArea();
}

void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pSplittedModeExpertButton->setChecked(false);
    m_pSplittedModeFinishButton->setChecked(true);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::SetupFinishingPanelsByMode(bool expert)
{
    if (m_pInfoAreaGroupBox)
        m_pInfoAreaGroupBox->setVisible(expert);
    for (QWidget *w : std::initializer_list<QWidget *>{m_pDeNoiseGroupBox, m_pGrainGroupBox,
                                                       m_pSelectivePainterGroupBox, m_pStencilGroupBox})
        if (w)
            w->setVisible(!expert);
    for (QWidget *w : std::initializer_list<QWidget *>{m_pOptimizerGroupBox, m_pTonemappingMultipleGroupBox,
                                                       m_pGreyGroupBox, m_pColorTonesGroupBox,
                                                       m_pFilmTypGroupBox, m_pStructureGroupBox})
        if (w)
            w->hide();
}
