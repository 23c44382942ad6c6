// The optimiser area: five optimisation dimensions with on/off buttons and
// trend sliders, an overall opacity, the optimisation type and the buttons
// around them. Built in full and kept hidden; no processing step reads it,
// the project writer stores its values.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/paneltip.h"

#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Tr(const char *text) { return QCoreApplication::translate("HDRPostProcessingDockWidget", text); }

} // namespace

void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    m_pOptimizerGroupBox = new QGroupBox(tr("Optimierungs-Assistent"), this);
    m_pOptimizerGroupBox->setMinimumWidth(280);
    m_pOptimizerGroupBox->setMaximumWidth(285);
    m_pContentLayout->addWidget(m_pOptimizerGroupBox);
    m_pOptimizerGroupBox->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Optimierungs-Assistent")));
    auto *layout = new QVBoxLayout(m_pOptimizerGroupBox);

    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    m_pOptimizeTypBrowserButton = new QPushButton;
    m_pOptimizeTypBrowserButton->setIcon(QIcon::fromTheme(QStringLiteral("HDRBrowser"), QIcon()));
    m_pOptimizeTypBrowserButton->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip OptimizerVarianten Browser Button")));
    m_pOptimizeTypBrowserButton->setFixedSize(32, 26);
    m_pOptimizeTypBrowserButton->hide();
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
    row->addWidget(m_pOptimizeTypBrowserButton);
    m_pOptimizeTypComboBox = new GUI::CComboBox;
    m_pOptimizeTypComboBox->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip OptimizeType Combobox")));
    for (const char *type :
         {QT_TR_NOOP("Optimierungstyp: natürlich"), QT_TR_NOOP("Optimierungstyp: brillant"),
          QT_TR_NOOP("Optimierungstyp: fein"), QT_TR_NOOP("Optimierungstyp: weich"),
          QT_TR_NOOP("Optimierungstyp: intensiv"), QT_TR_NOOP("Optimierungstyp: gedeckte Farben"),
          QT_TR_NOOP("Optimierungstyp: High Key"), QT_TR_NOOP("Optimierungstyp: Low Key")})
        m_pOptimizeTypComboBox->addItem(QIcon(), tr(type));
    m_pOptimizeTypComboBox->setFixedHeight(26);
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    m_pOptimizeTypComboBox->hide();
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);
    row->addWidget(m_pOptimizeTypComboBox);

    row = new QHBoxLayout;
    layout->addLayout(row);
    m_pOptimizeResetButton = new QPushButton;
    m_pOptimizeResetButton->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Optimizer Reset")));
    m_pOptimizeResetButton->setIcon(QIcon::fromTheme(QStringLiteral("ResetOptimizer"), QIcon()));
    m_pOptimizeResetButton->setFixedSize(18, 18);
    m_pOptimizeResetButton->setEnabled(false);
    m_pOptimizeResetButton->setFlat(true);
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeResetButtonClicked);
    m_pOptimizeAllActiveButton = new QPushButton(tr("Alle aktivieren"));
    m_pOptimizeAllActiveButton->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Optimize Alle aktivieren")));
    m_pOptimizeAllInActiveButton = new QPushButton(tr("Alle abschalten"));
    m_pOptimizeAllInActiveButton->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Optimize Alles abschalten")));
    for (QPushButton *b : {m_pOptimizeAllActiveButton, m_pOptimizeAllInActiveButton}) {
        b->setFixedHeight(20);
        b->setCheckable(true);
        b->setFlat(true);
    }
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);
    row->addWidget(m_pOptimizeResetButton);
    row->addWidget(m_pOptimizeAllActiveButton);
    row->addWidget(m_pOptimizeAllInActiveButton);

    m_pOptimizeOpacitySlider = new HDRSlider(m_pOptimizerGroupBox, tr("Deckkraft"), tr("-"), tr("+"),
                                             QStringLiteral("%"), 0, 100, 10, 1, false,
                                             QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pOptimizeOpacitySlider->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip OptimizerOpacity Slider")));
    m_pOptimizeOpacitySlider->hide();
    m_pOptimizeOpacitySlider->SetCenterValueF(1.0f);
    m_pOptimizeOpacitySlider->SetValueF(1.0f);
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);
    layout->addWidget(m_pOptimizeOpacitySlider);

    struct Dimension {
        QPushButton **button;
        HDRSlider **slider;
        const char *icon, *text, *tip, *left, *right, *sliderTip;
        void (HDRPostProcessingDockWidget::*clicked)();
        void (HDRPostProcessingDockWidget::*changed)();
    };
    const Dimension dims[] = {
        {&m_pOptimizeDenoiseButton, &m_pOptimizeDenoiseSlider, "OptimizerEntrauschen",
         QT_TR_NOOP("optimale Entrauschung"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Optimal"), QT_TR_NOOP("schwächer"),
         QT_TR_NOOP("stärker"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Slider"), &HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked,
         &HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged},
        {&m_pOptimizeGammaButton, &m_pOptimizeGammaSlider, "OptimizerTonwert", QT_TR_NOOP("optimaler Tonwert"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Optimal"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Slider"),
         &HDRPostProcessingDockWidget::optimizeGammaButtonClicked,
         &HDRPostProcessingDockWidget::optimizeGammaSliderChanged},
        {&m_pOptimizeContrastButton, &m_pOptimizeContrastSlider, "OptimizerKlarheity",
         QT_TR_NOOP("optimale Klarheit"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Optimal"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Slider"), &HDRPostProcessingDockWidget::optimizeContrastButtonClicked,
         &HDRPostProcessingDockWidget::optimizeContrastSliderChanged},
        {&m_pOptimizeColorButton, &m_pOptimizeColorSlider, "OptimizerColor", QT_TR_NOOP("optimale Dynamik"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Optimal"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Slider"),
         &HDRPostProcessingDockWidget::optimizeColorButtonClicked,
         &HDRPostProcessingDockWidget::optimizeColorSliderChanged},
        {&m_pOptimizeSharpenButton, &m_pOptimizeSharpenSlider, "OptimizerScharf", QT_TR_NOOP("optimale Schärfe"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Optimal"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Slider"),
         &HDRPostProcessingDockWidget::optimizeSharpenButtonClicked,
         &HDRPostProcessingDockWidget::optimizeSharpenSliderChanged},
    };
    for (const Dimension &d : dims) {
        QPushButton *button = *d.button = new QPushButton(tr(d.text));
        button->setIcon(QIcon::fromTheme(QLatin1String(d.icon), QIcon()));
        button->setToolTip(PanelTip(d.tip));
        button->setFixedHeight(32);
        button->setCheckable(true);
        connect(button, &QPushButton::clicked, this, d.clicked);
        layout->addWidget(button);
        HDRSlider *slider = *d.slider = new HDRSlider(m_pOptimizerGroupBox, Tr(d.left), Tr(d.right));
        slider->SetStyleSheet(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        slider->setToolTip(PanelTip(d.sliderTip));
        slider->hide();
        slider->SetCenterValueF(0.5f);
        slider->SetValueF(0.5f);
        connect(slider, &HDRSlider::valueUpdated, this, d.changed);
        layout->addWidget(slider);
    }
    m_pOptimizerGroupBox->hide();
}
