// The HDR operator dock's dynamics, deghost, fusion and depth-map groups and
// its export area.
#include "ui/mainwindow/hdroperatordock.h"

#include "MP_calc.h"
#include "MP_splinediagram.h"
#include "MP_stats.h"
#include "core/options.h"
#include "core/progressservices.h"
#include "core/programsettings.h"
#include "document/exposureseries.h"
#include "document/loaddevelopment.h"
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <iostream>
#include <vector>

namespace {

QString ToolTipForm(const QString &text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }

const char kButtonBoxStyle[] = "QPushButton{min-width:50px; min-height: 20px}";

} // namespace

// --- construction of the groups -----------------------------------------------------------------

void HDROperatorDockWidget::BuildFusionGroup()
{
    m_pFusionGroupBox = new QGroupBox(tr("HDR Methode"), m_pContentWidget);
    m_pFusionGroupBox->setToolTip(ToolTipForm(tr("tooltip HDRFusion Groupbox")));
    auto *layout = new QVBoxLayout(m_pFusionGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *buttons = new QHBoxLayout;
    m_pModeButton1 = new QPushButton(m_pFusionGroupBox);
    m_pModeButton1->setIcon(QIcon::fromTheme(QStringLiteral("HDRMode1"), QIcon()));
    m_pModeButton1->setToolTip(ToolTipForm(tr("tooltip 32-Bit HDR")));
    m_pModeButton2 = new QPushButton(m_pFusionGroupBox);
    m_pModeButton2->setIcon(QIcon::fromTheme(QStringLiteral("HDRMode2"), QIcon()));
    m_pModeButton2->setToolTip(ToolTipForm(tr("tooltip 64-Bit ultra HDR")));
    for (QPushButton *button : {m_pModeButton1, m_pModeButton2}) {
        button->setFixedSize(125, 32);
        button->setCheckable(true);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    }
    m_pModeButton2->setChecked(true);
    layout->addLayout(buttons);
    auto *scenario = new QHBoxLayout;
    m_pScenarioLabel = new QLabel(tr("Szenario"), m_pFusionGroupBox);
    m_pScenarioLabel->setFixedWidth(80);
    scenario->addWidget(m_pScenarioLabel);
    m_pMetricComboBox = new GUI::CComboBox(m_pFusionGroupBox);
    for (const char *metric : {QT_TR_NOOP("Metrik: Tageslicht"), QT_TR_NOOP("Metrik: Landschaft"),
                               QT_TR_NOOP("Metrik: blaue Stunde"), QT_TR_NOOP("Metrik: Architektur"),
                               QT_TR_NOOP("Metrik: Innenraum"), QT_TR_NOOP("Metrik: Nachtaufnahme"),
                               QT_TR_NOOP("Metrik: Innen & Außen")})
        m_pMetricComboBox->addItem(tr(metric));
    m_pMetricComboBox->setToolTip(ToolTipForm(tr("tooltip HDRFusion Metric Combobox")));
    m_pMetricComboBox->setMaxVisibleItems(20);
    scenario->addWidget(m_pMetricComboBox);
    layout->addLayout(scenario);
    m_pFusionComboBox = new GUI::CComboBox(m_pFusionGroupBox);
    m_pFusionComboBox->addItem(tr("Diskrete Fusion (standard)"));
    m_pFusionComboBox->addItem(tr("Integrale Fusion (Ultra HDR)"));
    m_pFusionComboBox->setFixedWidth(262);
    m_pFusionComboBox->setCurrentIndex(0);
    m_pFusionComboBox->setToolTip(ToolTipForm(tr("tooltip HDRFusion Combobox")));
    m_pFusionComboBox->setMaxVisibleItems(10);
    layout->addWidget(m_pFusionComboBox);
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);
    connect(m_pMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
    m_pContentLayout->addWidget(m_pFusionGroupBox);
    for (QWidget *w : std::initializer_list<QWidget *>{m_pFusionComboBox, m_pScenarioLabel, m_pMetricComboBox,
                                                        m_pFusionGroupBox})
        w->hide();
}

void HDROperatorDockWidget::BuildDeGhostGroup()
{
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), m_pContentWidget);
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setChecked(true);
    m_pDeGhostGroupBox->setToolTip(ToolTipForm(tr("RAW DeGhost Groupbox")));
    auto *layout = new QVBoxLayout(m_pDeGhostGroupBox);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto *row = new QHBoxLayout;
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), m_pDeGhostGroupBox);
    m_pDeGhostLocalCheckBox->setToolTip(ToolTipForm(tr("tooltip use local MTB")));
    row->addWidget(m_pDeGhostLocalCheckBox);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox);
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setToolTip(ToolTipForm(tr("LocalMTB Method")));
    for (const char *method : {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"),
                               QT_TR_NOOP("Menschen/Tiere"), QT_TR_NOOP("Sportwagen/Feuer")})
        m_pDeGhostLocalComboBox->addItem(tr(method));
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostLocalComboBox->setEnabled(false);
    row->addWidget(m_pDeGhostLocalComboBox);
    layout->addLayout(row);
    m_pDeGhostBlendSlider = new HDRSlider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"),
                                          QStringLiteral("%"), 0, 200, HDRSlider::kAutomaticStep, 1, false,
                                          QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pDeGhostBlendSlider->SetCenterValueF(0.5f);
    m_pDeGhostBlendSlider->setToolTip(ToolTipForm(tr("RAW DeGhost Slider Intensität")));
    m_pDeGhostSlider = new HDRSlider(
        m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100,
        HDRSlider::kAutomaticStep, 1, false,
        QStringLiteral("stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, "
                       "stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, stop:0.95 "
                       "#ffffff, stop:1.00 #3f3f3f"),
        false);
    m_pDeGhostSlider->SetCenterValueF(0.5f);
    m_pDeGhostSlider->setToolTip(ToolTipForm(tr("RAW DeGhost Slider Schärfe")));
    layout->addWidget(m_pDeGhostBlendSlider);
    layout->addWidget(m_pDeGhostSlider);
    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), m_pDeGhostGroupBox);
    m_pDeGhostPanoramaCheckBox->setToolTip(ToolTipForm(tr("tooltip panorama checkbox")));
    layout->addWidget(m_pDeGhostPanoramaCheckBox);
    m_pContentLayout->addWidget(m_pDeGhostGroupBox);

    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    for (QWidget *w : std::initializer_list<QWidget *>{m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
                                                        m_pDeGhostGroupBox, m_pDeGhostBlendSlider, m_pDeGhostSlider,
                                                        m_pDeGhostPanoramaCheckBox})
        w->hide();
}

void HDROperatorDockWidget::BuildDepthmapGroup()
{
    m_pDepthmapGroupBox = new QGroupBox(tr("Tiefenkarte"), m_pContentWidget);
    auto *layout = new QVBoxLayout(m_pDepthmapGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pDepthmapInvertButton = new QPushButton(tr("Tiefenkarte invertieren"), m_pDepthmapGroupBox);
    m_pDepthmapInvertButton->setToolTip(ToolTipForm(tr("tooltip Tiefenkarte invertieren checkbox")));
    m_pDepthmapInvertButton->setFixedHeight(24);
    m_pDepthmapInvertButton->setCheckable(true);
    layout->addWidget(m_pDepthmapInvertButton);
    m_pDepthmapSmoothSlider = new HDRSlider(m_pDepthmapGroupBox, tr("Depthmap Glättung"), QStringLiteral("-"),
                                            QStringLiteral("+"), QStringLiteral("%"), 0, 100, 10, 1, false,
                                            QString(), false);
    m_pDepthmapSmoothSlider->SetValueF(0.5f);
    m_pDepthmapSmoothSlider->SetCenterValueF(0.5f);
    m_pDepthmapSmoothSlider->setToolTip(ToolTipForm(tr("Tooltip Depthmap Smooth Slider")));
    layout->addWidget(m_pDepthmapSmoothSlider);
    m_pDepthmapSaveButton = new QPushButton(tr("Tiefenkarte speichern"), m_pDepthmapGroupBox);
    m_pDepthmapSaveButton->setIcon(QIcon::fromTheme(QStringLiteral("TiefenkarteSpeichern"), QIcon()));
    m_pDepthmapSaveButton->setToolTip(ToolTipForm(tr("tooltip Tiefenkarte speichern button")));
    m_pDepthmapSaveButton->setFixedHeight(30);
    layout->addWidget(m_pDepthmapSaveButton);
    m_pContentLayout->addWidget(m_pDepthmapGroupBox);
    connect(m_pDepthmapInvertButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::depthmapInvertButtonClicked);
    connect(m_pDepthmapSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    connect(m_pDepthmapSaveButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapSaveButtonClicked);
    m_pDepthmapGroupBox->hide();
}

void HDROperatorDockWidget::BuildDynamicGroup()
{
    m_pDynamicGroupBox = new QGroupBox(tr("HDR-Dynamik"), m_pContentWidget);
    auto *layout = new QVBoxLayout(m_pDynamicGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pSigmoidSlider = new HDRSlider(m_pDynamicGroupBox, tr("Kompression"), QStringLiteral("-"), QStringLiteral("+"),
                                     QStringLiteral("%"), -100, 100, 10, 1, false, QString(), false);
    m_pSigmoidSlider->SetValueF(0.5f);
    m_pSigmoidSlider->SetCenterValueF(0.5f);
    m_pSigmoidSlider->setToolTip(ToolTipForm(tr("HDR Dynamik Slider Tooltip")));
    layout->addWidget(m_pSigmoidSlider);
    auto *buttons = new QHBoxLayout;
    m_pSigmoidDarkButton = new QPushButton(tr("Hochkontrast"), m_pDynamicGroupBox);
    m_pSigmoidDarkButton->setFixedSize(83, 20);
    m_pSigmoidDarkButton->setToolTip(ToolTipForm(tr("Tooltip Sigmoid Hochkontrast Button")));
    m_pSigmoidOptimalButton = new QPushButton(tr("Optimal"), m_pDynamicGroupBox);
    m_pSigmoidOptimalButton->setFixedSize(75, 20);
    m_pSigmoidOptimalButton->setToolTip(ToolTipForm(tr("Tooltip Sigmoid Optimal Button")));
    m_pSigmoidBrightButton = new QPushButton(tr("Komprimiert"), m_pDynamicGroupBox);
    m_pSigmoidBrightButton->setFixedSize(83, 20);
    m_pSigmoidBrightButton->setToolTip(ToolTipForm(tr("Tooltip Sigmoid Komprimiert Button")));
    buttons->addWidget(m_pSigmoidDarkButton, 0, Qt::AlignLeft);
    buttons->addWidget(m_pSigmoidOptimalButton, 0, Qt::AlignHCenter);
    buttons->addWidget(m_pSigmoidBrightButton, 0, Qt::AlignRight);
    layout->addLayout(buttons);
    m_pSigmoidLabel = new QLabel(m_pDynamicGroupBox);
    m_pSigmoidLabel->setFixedSize(255, 150);
    m_pSigmoidLabel->setToolTip(ToolTipForm(tr("tooltip HDR Dynamik Label Tooltip")));
    layout->addWidget(m_pSigmoidLabel);
    m_pDynamicLabel = new QLabel(m_pDynamicGroupBox);
    m_pDynamicLabel->setFixedSize(255, 20);
    m_pDynamicLabel->setToolTip(ToolTipForm(tr("tooltip HDR Dynamik anzeige")));
    m_pDynamicLabel->hide();
    layout->addWidget(m_pDynamicLabel);
    m_pContentLayout->addWidget(m_pDynamicGroupBox);
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);
    connect(m_pSigmoidDarkButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidDarkButtonClicked);
    connect(m_pSigmoidOptimalButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::sigmoidOptimalButtonClicked);
    connect(m_pSigmoidBrightButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidBrightButtonClicked);
}

void HDROperatorDockWidget::InitializeExportArea()
{
    struct Button {
        QPushButton **target;
        const char *text, *icon, *tip;
        int height;
        void (HDROperatorDockWidget::*slot)();
    };
    const Button buttons[] = {
        {&m_pExportLRButton, QT_TR_NOOP("Export -> Lightroom"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to LR"), 46, &HDROperatorDockWidget::exportLRButtonClicked},
        {&m_pExportPSButton, QT_TR_NOOP("Export -> Photoshop"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"), 46, &HDROperatorDockWidget::exportPSButtonClicked},
        {&m_pExportPSEButton, QT_TR_NOOP("Export -> Photoshop Elements"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"), 46,
         &HDROperatorDockWidget::exportPSEButtonClicked},
        {&m_pExportCancelButton, QT_TR_NOOP("Abbrechen"), "PluginCancel", QT_TR_NOOP("tooltip Export Abbrechen"), 36,
         &HDROperatorDockWidget::exportCancelButtonClicked},
    };
    for (const Button &b : buttons) {
        auto *button = new QPushButton(QStringLiteral("  ") + tr(b.text), m_pContentWidget);
        button->setFlat(true);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(b.icon), QIcon()));
        button->setToolTip(ToolTipForm(tr(b.tip)));
        button->setFixedHeight(b.height);
        m_pContentLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, b.slot);
        *b.target = button;
    }
    SetDynamicStylesheets();
    for (QPushButton *button : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton, m_pExportCancelButton})
        button->hide();
}

// --- dynamics ---------------------------------------------------------------------------------------

float HDROperatorDockWidget::SigmoidValue() const { return m_pSigmoidSlider->GetValueF(); }

void HDROperatorDockWidget::UpdateHDRSigmoidLabel()
{
    constexpr int kWidth = 255, kHeight = 150;
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    if (image.isNull())
        return;
    MP_UI_argb_paintHDRsigmoidCurve(reinterpret_cast<unsigned int *>(image.bits()), kWidth, kHeight,
                                    image.bytesPerLine() / 4, m_pSigmoidSlider->GetValueF());
    m_pSigmoidLabel->setPixmap(QPixmap::fromImage(image));
}

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    UpdateHDRSigmoidLabel();
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::UpdateHDRContrastLabel()
{
    if (!g_pExposureSeries)
        return;
    const double r = g_pExposureSeries->m_fDynamicRange;
    const bool previewButton = g_pHDRMainWindow && g_pHDRMainWindow->m_pImagePreview
                               && g_pHDRMainWindow->m_pImagePreview->m_pPreviewModeButton
                               && g_pHDRMainWindow->m_pImagePreview->m_pPreviewModeButton->isVisible();
    if (COptions::getInstance()->m_bPreviewMode && previewButton)
        m_pDynamicLabel->setText(tr("Dynamik: nur im Vollbild-Modus"));
    else
        m_pDynamicLabel->setText(tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", r) + QStringLiteral("(")
                                 + QString::asprintf("%5.2f", std::log2(r + 1.0)) + QStringLiteral(" EV)"));
}

bool HDROperatorDockWidget::Ask(const QString &title, const QString &text)
{
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(QString::fromLatin1(kButtonBoxStyle));
    GetWidgetHost()->ExecMessageBox(box);
    return box.YesClicked();
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->ReportStatistic("m_iHDRDynamicHighUsed", 1);
    optimizeSigmoidByValue(6.0f);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->ReportStatistic("m_iHDRDynamicOptimalUsed", 1);
    optimizeSigmoidByValue(2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->ReportStatistic("m_iHDRDynamicCompressedUsed", 1);
    optimizeSigmoidByValue(0.5f);
}

void HDROperatorDockWidget::optimizeSigmoidByValue(float power)
{
    QPushButton *previewButton = g_pHDRMainWindow && g_pHDRMainWindow->m_pImagePreview
                                     ? g_pHDRMainWindow->m_pImagePreview->m_pPreviewModeButton
                                     : nullptr;
    bool toggledPreview = false;
    if (!COptions::getInstance()->m_bPreviewMode
        && Ask(tr("HDR-Dynamik Optimierung"),
               tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser "
                  "zwischenzeitlich aktiviert werden?"))
        && previewButton) {
        previewButton->toggle();
        toggledPreview = true;
    }
    float previous = -1.0f;
    for (int iterations = 1;; ++iterations) {
        int width = 0, height = 0;
        const unsigned short *buffer = nullptr;
        if (m_fnMergedBuffer)
            buffer = m_fnMergedBuffer(&width, &height);
        else if (g_pHDRMainWindow)
            buffer = g_pHDRMainWindow->GetActualHDRBuffer(&width, &height);
        if (!buffer || width <= 0 || height <= 0)
            break;
        const float luminance = MP_UI_GetAverageLuminance(buffer, float(width), float(height));
        m_pSigmoidSlider->SetValueF(std::pow(1.0f - luminance, power));
        sigmoidSliderValueChanged();
        if (!(std::fabs(previous - luminance) > 0.01f && iterations <= 9))
            break;
        previous = luminance;
    }
    if (toggledPreview)
        previewButton->toggle();
}

// --- deghost ----------------------------------------------------------------------------------------

SDeGhostValues HDROperatorDockWidget::DeGhostValues() const
{
    SDeGhostValues v;
    v.bGroup = m_pDeGhostGroupBox->isChecked();
    v.bLocal = m_pDeGhostLocalCheckBox->isChecked();
    v.iMethod = m_pDeGhostLocalComboBox->currentIndex();
    v.fIntensity = m_pDeGhostBlendSlider->GetValueF();
    v.fSharpness = m_pDeGhostSlider->GetValueF();
    v.bPanorama = m_pDeGhostPanoramaCheckBox->isChecked();
    return v;
}

IDeGhostPeer *HDROperatorDockWidget::DeGhostPeer() const
{
    static NullDeGhostPeer s_noWindow;
    return m_pDeGhostPeer ? m_pDeGhostPeer : &s_noWindow;
}

void HDROperatorDockWidget::SendDeGhostValuesToRAWDevelopment()
{
    DeGhostPeer()->SetDeGhostValuesFromHDROperator(DeGhostValues());
}

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    const SDeGhostValues raw = DeGhostPeer()->GetDeGhostValues();
    const QSignalBlocker b1(m_pDeGhostLocalCheckBox), b2(m_pDeGhostLocalComboBox), b3(m_pDeGhostBlendSlider),
        b4(m_pDeGhostSlider), b5(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGroupBox->setChecked(raw.bGroup);
    m_pDeGhostLocalCheckBox->setChecked(raw.bLocal);
    m_pDeGhostLocalComboBox->setCurrentIndex(std::clamp(raw.iMethod, 0, 3));
    SetDeGhostComboBoxTypeDisabledState();
    m_pDeGhostBlendSlider->SetValueF(raw.bGroup ? raw.fIntensity : 1.0f);
    m_pDeGhostSlider->SetValueF(raw.fSharpness);
    m_pDeGhostPanoramaCheckBox->setChecked(raw.bPanorama);
}

void HDROperatorDockWidget::SetDeGhostComboBoxTypeDisabledState()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() && m_pDeGhostGroupBox->isChecked());
}

void HDROperatorDockWidget::SetDeGhostPanoramaByState(bool state)
{
    const QSignalBlocker blocker(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostPanoramaCheckBox->setChecked(state);
}

void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    SendDeGhostValuesToRAWDevelopment();
    SetDeGhostComboBoxTypeDisabledState();
    if (!m_pDeGhostGroupBox->isVisible())
        return;
    const IProgramSettings *settings = ProgramSettings::get();
    const bool ask = settings && settings->AskSafetyQuestions();
    const bool on = m_pDeGhostGroupBox->isChecked();
    if (ask) {
        const bool yes =
            on ? Ask(tr("automatische Geisterbildkorrektur aktivieren?"),
                     tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur "
                        "aktiviert werden?"))
               : Ask(tr("automatische Geisterbildkorrektur deaktivieren?"),
                     tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert "
                        "werden?"));
        if (!yes) {
            m_pDeGhostGroupBox->setChecked(!on);
            SetDeGhostComboBoxTypeDisabledState();
            return;
        }
    }
    if (g_pHDRMainWindow) {
        if (on)
            g_pHDRMainWindow->DeGhostFull(true);
        else
            g_pHDRMainWindow->DeGhostErase(true);
    }
}

static void DeGhostFullFromDock()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    SendDeGhostValuesToRAWDevelopment();
    if (!m_pDeGhostLocalCheckBox->isChecked())
        m_pDeGhostLocalComboBox->setEnabled(false);
    DeGhostFullFromDock();
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int)
{
    SendDeGhostValuesToRAWDevelopment();
    DeGhostFullFromDock();
}

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked()
{
    SendDeGhostValuesToRAWDevelopment();
    DeGhostFullFromDock();
}

void HDROperatorDockWidget::deGhostSliderValueChanged()
{
    SendDeGhostValuesToRAWDevelopment();
    DeGhostFullFromDock();
}

void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    SendDeGhostValuesToRAWDevelopment();
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->DeGhostHDROnly();
}

// --- fusion and depth map -------------------------------------------------------------------------

void HDROperatorDockWidget::SetHdrFusionButtonState()
{
    const bool discrete = m_pFusionComboBox->currentIndex() == 0;
    m_pModeButton1->setChecked(discrete);
    m_pModeButton2->setChecked(!discrete);
    m_pScenarioLabel->setVisible(!discrete);
    m_pMetricComboBox->setVisible(!discrete);
}

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    m_pFusionComboBox->setCurrentIndex(sender() == m_pModeButton1 ? 0 : 1);
    SetHdrFusionButtonState();
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "fusionComboBoxIndexChanged: " << index << std::endl;
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "fusionMetricComboBoxIndexChanged: " << index << std::endl;
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSaveButtonClicked()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SaveDepthMap();
}

// --- export area ------------------------------------------------------------------------------------

void HDROperatorDockWidget::SetExportAreaByImportApplication(const QString &importApplication, const QString &mode)
{
    m_pExportLRButton->setVisible(importApplication == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(importApplication == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(importApplication == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(mode == QLatin1String("FILTER"));
}

void HDROperatorDockWidget::SetDynamicStylesheets()
{
    // The main window's green and red button styles.
    const QString green = ProgressServices::get().replaceStyleSheetCodes(
        QStringLiteral("QPushButton { color: #E0FFE0; background: #2E6B2E; border-radius: STYLE_BORDERRADIUS; }"));
    const QString red = ProgressServices::get().replaceStyleSheetCodes(
        QStringLiteral("QPushButton { color: #FFE0E0; background: #7A2828; border-radius: STYLE_BORDERRADIUS; }"));
    for (QPushButton *button : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        button->setStyleSheet(green);
    m_pExportCancelButton->setStyleSheet(red);
}

// Sending the result back to the host is the main window's send command.
static void SendResultBack() { GetWidgetHost()->SendToImportApplication(); }

void HDROperatorDockWidget::exportLRButtonClicked() { SendResultBack(); }
void HDROperatorDockWidget::exportPSButtonClicked() { SendResultBack(); }
void HDROperatorDockWidget::exportPSEButtonClicked() { SendResultBack(); }

void HDROperatorDockWidget::exportCancelButtonClicked()
{
    MP_UI_SetAskForSaveProjectMode(0);
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->exit();
}
