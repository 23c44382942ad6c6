// The DeNoise panel of the post-processing dock: noise read-outs with their
// ISO icons, the colour reference of the luminance, the display channels, the
// comparison area, and the dark- and flat-frame correction controls. The
// panel computes no image: its handlers change widget states and engine
// display settings and ask the dock for a recompute where the picture changes.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/presetbrowserlink.h"

#include "ui/widgets/hdrslider.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/textfitter.h"
#include "ui/widgets/widgethost.h"

#include "MP_calc.h"
#include "core/programsettings.h"
#include "document/exposureseries.h"
#include "stack/isoladder.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {

NullPresetBrowserLink g_noPresetBrowser;
IPresetBrowserLink *g_pPresetBrowserLink = nullptr;

QString Tip(const char *key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("HDRPostProcessingDockWidget", key)
        + QStringLiteral("</p></H3><p></p>");
}

// Luminance weights of the ten colour references, in member order.
const float kReferenceWeights[10][3] = {
    {0.3333333f, 0.3333333f, 0.3333333f}, {0.3333333f, 0.3333333f, 0.3333333f}, {0.7f, 0.15f, 0.15f},
    {0.5f, 0.35f, 0.15f},                 {0.45f, 0.45f, 0.1f},                 {0.15f, 0.7f, 0.15f},
    {0.1f, 0.45f, 0.45f},                 {0.15f, 0.15f, 0.7f},                 {0.45f, 0.1f, 0.45f},
    {0.3f, 0.5f, 0.2f}};
// The colour reference a new document starts with.
constexpr int kDefaultRGBButton = 9;

// The icon of each step of the ISO ladder.
const char *const kLadderIcons[IsoLadder::kSteps] = {
    "iso000000", "iso000080", "iso000100", "iso000125", "iso000200", "iso000250", "iso000400", "iso000500",
    "iso000800", "iso001000", "iso001250", "iso001600", "iso002000", "iso002500", "iso003200", "iso004000",
    "iso005000", "iso006400", "iso008000", "iso010000", "iso012800", "iso025600", "iso051200", "iso102400",
    "iso204800", "iso409600", "iso819200", "iso1million", "iso2million", "iso4million"};

QLabel *NewLabel(const QString &text, Qt::Alignment horizontal)
{
    auto *label = new QLabel(text);
    label->setFrameShape(QFrame::NoFrame);
    label->setAlignment(horizontal | Qt::AlignVCenter);
    return label;
}

QPushButton *NewButton(const char *icon, const char *tip, bool checkable, int w, int h)
{
    auto *button = new QPushButton;
    if (icon)
        button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    button->setToolTip(Tip(tip));
    button->setCheckable(checkable);
    button->setFixedSize(w, h);
    return button;
}

// A row of fixed-size buttons in the panel's narrow frame. Its gaps are
// spacers that give way before the buttons do: a row that wants more room
// than the frame has closes its gaps instead of laying buttons over each
// other (and over their texts).
class CButtonRow
{
public:
    CButtonRow(QHBoxLayout *layout, int gap) : m_pLayout(layout), m_iGap(gap) { layout->setSpacing(0); }
    void Add(QWidget *widget)
    {
        if (m_pLayout->count() > 0)
            AddGap(m_iGap);
        m_pLayout->addWidget(widget);
    }
    // Room beyond the row's own gap before the next button.
    void AddGap(int width)
    {
        m_pLayout->addSpacerItem(new QSpacerItem(width, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    }

private:
    QHBoxLayout *m_pLayout;
    int m_iGap;
};

HDRSlider *NewSlider(QWidget *parent, const QString &name, const QString &left, const QString &right,
                     const QString &unit, int min, int max, int step, const char *stops, const char *tip,
                     float centre)
{
    auto *slider = new HDRSlider(parent, name, left, right, unit, min, max, step, 1, false,
                                 QLatin1String(stops), false);
    slider->setToolTip(Tip(tip));
    slider->SetCenterValueF(centre);
    slider->SetToCenterValue();
    slider->hide();
    return slider;
}

} // namespace

IPresetBrowserLink *GetPresetBrowserLink()
{
    return g_pPresetBrowserLink ? g_pPresetBrowserLink : &g_noPresetBrowser;
}

void SetPresetBrowserLink(IPresetBrowserLink *link)
{
    g_pPresetBrowserLink = link;
}

void HDRPostProcessingDockWidget::InitializeDeNoiseArea()
{
    const IProgramSettings *settings = ProgramSettings::get();
    m_bDeNoiseAutoOptimize = settings ? settings->IsAutoDenoiseChecked() : true;

    m_pDeNoiseGroupBox = new QGroupBox(tr("Rauschverhalten"), this);
    m_pDeNoiseGroupBox->setMaximumWidth(285);
    m_pDeNoiseGroupBox->setToolTip(Tip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Rauschverhalten")));
    m_pContentLayout->addWidget(m_pDeNoiseGroupBox, 0);
    auto *layout = new QVBoxLayout(m_pDeNoiseGroupBox);
    layout->setSpacing(6);
    auto row = [layout](int spacing = -1) {
        auto *r = new QHBoxLayout;
        if (spacing >= 0)
            r->setSpacing(spacing);
        layout->addLayout(r);
        return r;
    };

    QHBoxLayout *r = row();
    m_pDeNoiseExifIsoCaption = NewLabel(tr("ISO-Wert der Aufnahme") + QStringLiteral(": "), Qt::AlignLeft);
    m_pDeNoiseExifIsoLabel = NewLabel(QString(), Qt::AlignRight);
    r->addWidget(m_pDeNoiseExifIsoCaption, 1);
    r->addWidget(m_pDeNoiseExifIsoLabel, 1);
    layout->addSpacing(8);
    m_pDeNoiseAnalysisCaption = NewLabel(tr("Analyse"), Qt::AlignLeft);
    row()->addWidget(m_pDeNoiseAnalysisCaption, 1);
    auto readout = [&](const QString &caption, QLabel **captionLabel, QLabel **value, QLabel **icon) {
        QHBoxLayout *line = row();
        *captionLabel = NewLabel(caption, Qt::AlignLeft);
        (*captionLabel)->setFixedSize(150, 22);
        *value = NewLabel(QStringLiteral("---"), Qt::AlignRight);
        (*value)->setFixedSize(42, 22);
        *icon = NewLabel(QString(), Qt::AlignRight);
        (*icon)->setFixedSize(66, 22);
        line->addWidget(*captionLabel, 1);
        line->addWidget(*value, 2);
        line->addWidget(*icon, 2);
    };
    readout(tr("Quellbild-Rauschen:"), &m_pDeNoiseSourceCaption, &m_pDeNoiseSourceValueLabel,
            &m_pDeNoiseSourceIsoIcon);
    readout(tr("Ergebnisbild-Rauschen:"), &m_pDeNoiseResultCaption, &m_pDeNoiseResultValueLabel,
            &m_pDeNoiseResultIsoIcon);
    GUI::CTextFitter::Fit({m_pDeNoiseSourceCaption, m_pDeNoiseResultCaption});
    layout->addSpacing(5);

    CButtonRow modes(row(), 19);
    m_pDeNoiseShowButton = NewButton("NoiseShowAreas", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Messbereiche anzeigen"), true, 34, 34);
    m_pDeNoiseAutoButton = NewButton("NoisePresetSelect_Green", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip optimales Preset auswählen"), true, 80, 34);
    GetWidgetHost()->SetButtonStyleGreen(m_pDeNoiseAutoButton);
    m_pDeNoiseSharpenAutoButton =
        NewButton("NoisePresetSelectSharpen", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip schärfen Preset auswählen"), true, 80, 34);
    m_pDeNoiseOriginalButton = NewButton("NoiseCustomSelect", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Customize auswählen"), true, 34, 34);
    for (QPushButton *b : {m_pDeNoiseShowButton, m_pDeNoiseAutoButton, m_pDeNoiseSharpenAutoButton,
                           m_pDeNoiseOriginalButton})
        modes.Add(b);
    connect(m_pDeNoiseShowButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::deNoiseShowButtonClicked);
    connect(m_pDeNoiseAutoButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::deNoiseAutoButtonClicked);
    connect(m_pDeNoiseSharpenAutoButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::deNoiseSharpenAutoButtonClicked);
    connect(m_pDeNoiseOriginalButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::deNoiseOriginalButtonClicked);

    r = row();
    const char *levelTips[3] = {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoise AutoLevel1"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoise AutoLevel2"),
                                QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoise AutoLevel3")};
    const QString levelTexts[3] = {tr("weich"), tr("homogen"), tr("körnig")};
    QPushButton **levels[3] = {&m_pDeNoiseAutoLevel1Button, &m_pDeNoiseAutoLevel2Button, &m_pDeNoiseAutoLevel3Button};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton(levelTexts[i]);
        b->setToolTip(Tip(levelTips[i]));
        b->setCheckable(true);
        b->setFlat(true);
        b->setFixedHeight(22);
        b->setChecked(i == 1);
        r->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::deNoiseAutoLevelButtonClicked);
        *levels[i] = b;
    }

    r = row();
    m_pDeNoiseColorNoiseCaption = NewLabel(tr("Quellbild-Farbrauschen:"), Qt::AlignLeft);
    m_pDeNoiseColorNoiseCaption->setFixedSize(220, 22);
    m_pDeNoiseColorNoiseValueLabel = NewLabel(QStringLiteral("---"), Qt::AlignRight);
    m_pDeNoiseColorNoiseValueLabel->setFixedSize(42, 22);
    for (QLabel *l : {m_pDeNoiseColorNoiseCaption, m_pDeNoiseColorNoiseValueLabel})
        l->setToolTip(Tip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Quellbid-Farbrauschen")));
    r->addWidget(m_pDeNoiseColorNoiseCaption, 1);
    r->addWidget(m_pDeNoiseColorNoiseValueLabel, 2);
    layout->addSpacing(8);

    m_pDeNoiseColorSpaceCaption = NewLabel(tr("Entrauschungs-Farbraum"), Qt::AlignLeft);
    row()->addWidget(m_pDeNoiseColorSpaceCaption, 1);
    static const char *const rgbIcons[10] = {"DeNoiseRGB_Auto",   "DeNoiseRGB_weiss", "DeNoiseRGB_rot",
                                             "DeNoiseRGB_orange", "DeNoiseRGB_gelb",  "DeNoiseRGB_grun",
                                             "DeNoiseRGB_cyan",   "DeNoiseRGB_blau",  "DeNoiseRGB_violett",
                                             "DeNoiseRGB_Eye"};
    static const char *const rgbTips[10] = {
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB Mittelwert"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB weiss"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB rot"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB orange"),     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB gelb"),  QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB grun"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB cyan"),       QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB blau"),  QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB violett"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB Auge")};
    for (int i = 0; i < 10; ++i) {
        m_pDeNoiseRGBButton[i] = NewButton(rgbIcons[i], rgbTips[i], true, 16, 16);
        m_pDeNoiseRGBButton[i]->setChecked(i == 9);
        connect(m_pDeNoiseRGBButton[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::denoiseRGBButtonClicked);
    }
    CButtonRow references(row(), 19);
    references.Add(m_pDeNoiseRGBButton[0]);
    references.Add(m_pDeNoiseRGBButton[9]);
    references.AddGap(10);
    for (int i = 1; i <= 8; ++i)
        references.Add(m_pDeNoiseRGBButton[i]);
    layout->addSpacing(8);

    m_pDeNoiseDisplayCaption = NewLabel(tr("Darstellung"), Qt::AlignLeft);
    row()->addWidget(m_pDeNoiseDisplayCaption, 1);
    CButtonRow display(row(), 19);
    struct SChannel {
        QPushButton **member;
        const char *icon, *tip;
        bool spaceBefore;
    };
    const SChannel channels[7] = {
        {&m_pDeNoiseShowRGBButton, "DeNoiseRGB_01ShowRGB", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowRGB"), false},
        {&m_pDeNoiseShowLumButton, "DeNoiseRGB_02ShowLum", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowLum"), true},
        {&m_pDeNoiseShowColormapButton, "DeNoiseRGB_03ShowCol", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowColormap"), false},
        {&m_pDeNoiseShowRedButton, "DeNoiseRGB_04ShowRed", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowRed"), true},
        {&m_pDeNoiseShowGreenButton, "DeNoiseRGB_05ShowGreen", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowGreen"), false},
        {&m_pDeNoiseShowBlueButton, "DeNoiseRGB_06ShowBlue", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowBlue"), false},
        {&m_pDeNoiseShowDifferenceButton, "DeNoiseRGB_07ShowDifference", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowDifference"), true}};
    for (const SChannel &c : channels) {
        if (c.spaceBefore)
            display.AddGap(10);
        *c.member = NewButton(c.icon, c.tip, true, 24, 20);
        display.Add(*c.member);
        connect(*c.member, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::denoiseChannelModeButtonClicked);
    }
    m_pDeNoiseShowRGBButton->setChecked(true);
    m_pDeNoiseChannelDifferenceSlider =
        NewSlider(m_pDeNoiseGroupBox, tr("Differenz-Kontrast"), QStringLiteral("-"), QStringLiteral("+"),
                  QStringLiteral("%"), 100, 200, 1, "stop:0 #7f7f7f, stop:1.00 #efefef",
                  QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoiseChannelDifference Slider"), 0.0f);
    layout->addWidget(m_pDeNoiseChannelDifferenceSlider);
    connect(m_pDeNoiseChannelDifferenceSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::deNoiseChannelDifferenceSliderChanged);
    layout->addSpacing(8);

    m_pDeNoiseAreaCaption = NewLabel(tr("Bereich reduzieren"), Qt::AlignLeft);
    row()->addWidget(m_pDeNoiseAreaCaption, 1);
    CButtonRow areas(row(), 17);
    for (int i = 0; i < 8; ++i) {
        const QByteArray icon = QByteArray("DeNoise_Area0") + char('1' + i);
        const int size = i == 7 ? 26 : 24;
        m_pDeNoiseAreaButton[i] = NewButton(icon.constData(),
                                            i == 0 ? QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseArea Button 1") : QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseArea Button 2-8"),
                                            true, size, size);
        m_pDeNoiseAreaButton[i]->setChecked(i == 0);
        if (i == 1 || i == 4)
            areas.AddGap(8);
        areas.Add(m_pDeNoiseAreaButton[i]);
        connect(m_pDeNoiseAreaButton[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::denoiseAreaButtonClicked);
    }
    r = row();
    m_pDeNoiseShowAreaButton = NewButton("DeNoise_ShowArea", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowArea Button"), true, 20, 20);
    m_pDeNoiseShowAreaButton->setChecked(true);
    m_pDeNoiseShowAreaButton->setFlat(true);
    m_pDeNoiseShowAreaButton->hide();
    connect(m_pDeNoiseShowAreaButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::denoiseShowAreaButtonClicked);
    m_pDeNoiseAreaSlider = NewSlider(m_pDeNoiseGroupBox, tr("Bereichsgröße"), QStringLiteral("-"),
                                     QStringLiteral("+"), QStringLiteral("%"), 50, 150, 10,
                                     "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoiseArea Slider"), 0.5f);
    connect(m_pDeNoiseAreaSlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::deNoiseAreaSliderChanged);
    r->addWidget(m_pDeNoiseShowAreaButton);
    r->addWidget(m_pDeNoiseAreaSlider);
    layout->addSpacing(8);

    // Correction frames: caption, the row of frame buttons, the five sliders.
    m_pDeNoiseCorrectionCaption = NewLabel(tr("Korrekturbilder"), Qt::AlignLeft);
    row()->addWidget(m_pDeNoiseCorrectionCaption, 1);
    CButtonRow frames(row(), 17);
    m_pDeNoiseDarkDeleteButton = NewButton("DeNoise_delete", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseDarkDelete Button"), false, 14, 16);
    m_pDeNoiseDarkButton = NewButton(nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseDarkFrame Button"), true, 70, 22);
    m_pDeNoiseDarkButton->setText(tr("Darkframe"));
    m_pDeNoiseDarkButton->setObjectName(QStringLiteral("DeNoiseDarkButton"));
    m_pDeNoiseDarkShowButton = NewButton("DeNoiseRGB_Eye", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DarkShowButton"), true, 14, 16);
    m_pDeNoiseDarkFlatLoadButton = NewButton("loadImage", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DarkFlatFrameLoad Button"), false, 28, 28);
    m_pDeNoiseFlatShowButton = NewButton("DeNoiseRGB_Eye", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip FlatShowButton"), true, 14, 16);
    m_pDeNoiseFlatButton = NewButton(nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseFlatFrame Button"), true, 70, 22);
    m_pDeNoiseFlatButton->setText(tr("Flatframe"));
    m_pDeNoiseFlatButton->setObjectName(QStringLiteral("DeNoiseFlatButton"));
    m_pDeNoiseFlatDeleteButton = NewButton("DeNoise_delete", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseFlatDelete Button"), false, 14, 16);
    using Slot = void (HDRPostProcessingDockWidget::*)();
    const std::pair<QPushButton *, Slot> frameButtons[7] = {
        {m_pDeNoiseDarkDeleteButton, &HDRPostProcessingDockWidget::denoiseDarkDeleteButtonClicked},
        {m_pDeNoiseDarkButton, &HDRPostProcessingDockWidget::denoiseDarkButtonClicked},
        {m_pDeNoiseDarkShowButton, &HDRPostProcessingDockWidget::denoiseDarkShowButtonClicked},
        {m_pDeNoiseDarkFlatLoadButton, &HDRPostProcessingDockWidget::denoiseDarkFlatLoadButtonClicked},
        {m_pDeNoiseFlatShowButton, &HDRPostProcessingDockWidget::denoiseFlatShowButtonClicked},
        {m_pDeNoiseFlatButton, &HDRPostProcessingDockWidget::denoiseFlatButtonClicked},
        {m_pDeNoiseFlatDeleteButton, &HDRPostProcessingDockWidget::denoiseFlatDeleteButtonClicked}};
    for (const auto &[button, slot] : frameButtons) {
        frames.Add(button);
        connect(button, &QPushButton::clicked, this, slot);
    }
    for (QPushButton *b : {m_pDeNoiseDarkDeleteButton, m_pDeNoiseDarkButton, m_pDeNoiseFlatButton,
                           m_pDeNoiseFlatDeleteButton})
        b->setEnabled(false);
    // The frame buttons are narrow for their texts ("Dark frame" in English).
    GUI::CTextFitter::Fit({m_pDeNoiseDarkButton, m_pDeNoiseFlatButton});

    const QString minus = QStringLiteral("-"), plus = QStringLiteral("+"), percent = QStringLiteral("%");
    m_pDeNoiseDarkFlatIterationSlider =
        NewSlider(m_pDeNoiseGroupBox, tr("Iterationen"), QStringLiteral("1"), QStringLiteral("40"),
                  QStringLiteral(" "), 1, 40, 1, "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoiseIteration Slider"),
                  0.25f);
    m_pDeNoiseDarkFlatSigmaSlider = NewSlider(m_pDeNoiseGroupBox, tr("Schwellwert"), minus, plus, percent, 1, 100, 10,
                                              "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoiseSigma Slider"), 0.5f);
    m_pDeNoiseDarkFlatMatrixSlider = NewSlider(
        m_pDeNoiseGroupBox, tr("Korrekturradius"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("px"), 1,
        3, 1,
        "stop:0 #bfbfbf, stop:0.04 #2f2f2f, stop:0.47 #2f2f2f, stop:0.50 #bfbfbf, stop:0.53 #2f2f2f, stop:0.96 "
        "#2f2f2f, stop:1.00 #bfbfbf",
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoiseMatrix Slider"), 0.51f);
    m_pDeNoiseDarkFlatCloudSlider =
        NewSlider(m_pDeNoiseGroupBox, tr("Farbkorrektur"), minus, plus, percent, 0, 100, 10,
                  "stop:0 #9f7f7f, stop:0.33 #7f9f7f, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoiseCloud Slider"), 0.5f);
    m_pDeNoiseDarkFlatIntensitySlider =
        NewSlider(m_pDeNoiseGroupBox, tr("Flatframe Stärke"), minus, plus, percent, 1, 200, 10,
                  "stop:0 #5f5f5f, stop:1 #efefef", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoiseFlatIntensity Slider"), 0.5f);
    const std::pair<HDRSlider *, Slot> sliders[5] = {
        {m_pDeNoiseDarkFlatIterationSlider, &HDRPostProcessingDockWidget::deNoiseDarkFlatIterationSliderChanged},
        {m_pDeNoiseDarkFlatSigmaSlider, &HDRPostProcessingDockWidget::deNoiseDarkFlatSigmaSliderChanged},
        {m_pDeNoiseDarkFlatMatrixSlider, &HDRPostProcessingDockWidget::deNoiseDarkFlatMatrixSliderChanged},
        {m_pDeNoiseDarkFlatCloudSlider, &HDRPostProcessingDockWidget::deNoiseDarkFlatCloudSliderChanged},
        {m_pDeNoiseDarkFlatIntensitySlider, &HDRPostProcessingDockWidget::deNoiseDarkFlatIntensitySliderChanged}};
    for (const auto &[slider, slot] : sliders) {
        layout->addWidget(slider);
        connect(slider, &HDRSlider::valueUpdated, this, slot);
    }

    SetDeNoiseDarkFlatButtonsEnabled();
    ResetDenoiseRGBButtons();
    ResetDeNoiseShowMode();
}

// --- queries -------------------------------------------------------------------

int HDRPostProcessingDockWidget::GetDeNoiseChannelShowMode() const
{
    if (!m_pDeNoiseShowRGBButton)
        return 0;
    const QPushButton *const buttons[6] = {m_pDeNoiseShowLumButton,   m_pDeNoiseShowColormapButton,
                                           m_pDeNoiseShowRedButton,   m_pDeNoiseShowGreenButton,
                                           m_pDeNoiseShowBlueButton,  m_pDeNoiseShowDifferenceButton};
    int mode = 0;
    for (int i = 0; i < 6; ++i)
        if (buttons[i]->isChecked())
            mode = i + 1;
    return mode;
}

int HDRPostProcessingDockWidget::GetDeNoiseAreaMode() const
{
    int mode = 0;
    for (int i = 1; i < 8; ++i)
        if (m_pDeNoiseAreaButton[i] && m_pDeNoiseAreaButton[i]->isChecked())
            mode = i;
    return mode;
}

bool HDRPostProcessingDockWidget::IsDenoiseRGBBFromImage() const
{
    return m_pDeNoiseRGBButton[0] && m_pDeNoiseRGBButton[0]->isChecked();
}

float HDRPostProcessingDockWidget::GetDeNoiseDifferenceContrast() const
{
    return m_pDeNoiseChannelDifferenceSlider ? m_pDeNoiseChannelDifferenceSlider->GetValueF() : 0.0f;
}

SNoiseAreaSettings HDRPostProcessingDockWidget::GetDeNoiseAreaSettings() const
{
    SNoiseAreaSettings area;
    area.iMode = GetDeNoiseAreaMode();
    if (m_pDeNoiseAreaSlider)
        area.fSize = m_pDeNoiseAreaSlider->GetValueF();
    area.bShowArea = m_pDeNoiseShowAreaButton && m_pDeNoiseShowAreaButton->isChecked();
    return area;
}

SFrameSettings HDRPostProcessingDockWidget::GetDeNoiseFrameSettings() const
{
    SFrameSettings f;
    if (!m_pDeNoiseDarkButton)
        return f;
    f.bShowDark = m_pDeNoiseDarkShowButton->isChecked();
    f.bShowFlat = m_pDeNoiseFlatShowButton->isChecked();
    f.bDarkActive = IsDeNoiseDarkFrameActive();
    f.bFlatActive = IsDeNoiseFlatFrameActive();
    f.fIteration = m_pDeNoiseDarkFlatIterationSlider->GetValueF();
    f.fSigma = m_pDeNoiseDarkFlatSigmaSlider->GetValueF();
    f.fMatrix = m_pDeNoiseDarkFlatMatrixSlider->GetValueF();
    f.fCloud = m_pDeNoiseDarkFlatCloudSlider->GetValueF();
    f.fIntensity = m_pDeNoiseDarkFlatIntensitySlider->GetValueF();
    return f;
}

void HDRPostProcessingDockWidget::EnableDeNoiseShowAreaByButtonStates()
{
    const bool enabled = m_pDeNoiseAreaButton[0]->isChecked() && m_pDeNoiseShowRGBButton->isChecked()
        && !m_pDeNoiseDarkShowButton->isChecked() && !m_pDeNoiseFlatShowButton->isChecked()
        && !m_pDeNoiseShowButton->isChecked();
    for (QPushButton *b : {m_pDeNoiseAutoButton, m_pDeNoiseSharpenAutoButton, m_pDeNoiseOriginalButton,
                           m_pDeNoiseAutoLevel1Button, m_pDeNoiseAutoLevel2Button, m_pDeNoiseAutoLevel3Button})
        b->setEnabled(enabled);
}

void HDRPostProcessingDockWidget::SetDenoiseRGBBByButtonState()
{
    IProgramSettings *settings = ProgramSettings::get();
    for (int i = 0; i < 10; ++i) {
        if (!m_pDeNoiseRGBButton[i]->isChecked())
            continue;
        const float *w = kReferenceWeights[i];
        if (settings)
            settings->SetLuminanceRGBSliderValues(w[0], w[1], w[2]);
        else
            MP_UI_SetLuminanzConvRGB(w[0], w[1], w[2]);
    }
}

void HDRPostProcessingDockWidget::SetDeNoiseAutoLevelVisibility()
{
    const bool visible = m_pDeNoiseAutoButton->isChecked();
    for (QPushButton *b : {m_pDeNoiseAutoLevel1Button, m_pDeNoiseAutoLevel2Button, m_pDeNoiseAutoLevel3Button})
        b->setVisible(visible);
}

// --- resets --------------------------------------------------------------------

void HDRPostProcessingDockWidget::ResetDeNoiseShowMode()
{
    m_pDeNoiseShowButton->setChecked(false);
    MP_UI_SetShowNoiseAreaMode(0);
    for (QPushButton *b : {m_pDeNoiseAutoButton, m_pDeNoiseSharpenAutoButton, m_pDeNoiseOriginalButton})
        b->setEnabled(true);
    for (QPushButton *b : {m_pDeNoiseAutoButton, m_pDeNoiseSharpenAutoButton, m_pDeNoiseOriginalButton})
        b->setChecked(false);
    for (QPushButton *b : {m_pDeNoiseAutoLevel1Button, m_pDeNoiseAutoLevel2Button, m_pDeNoiseAutoLevel3Button})
        b->setEnabled(true);
    m_pDeNoiseColorNoiseCaption->hide();
    m_pDeNoiseColorNoiseValueLabel->hide();
    SetDeNoiseAutoLevelVisibility();
}

void HDRPostProcessingDockWidget::ResetDeNoiseChannelMode()
{
    for (QPushButton *b : {m_pDeNoiseShowRGBButton, m_pDeNoiseShowLumButton, m_pDeNoiseShowColormapButton,
                           m_pDeNoiseShowRedButton, m_pDeNoiseShowGreenButton, m_pDeNoiseShowBlueButton,
                           m_pDeNoiseShowDifferenceButton})
        b->setChecked(b == m_pDeNoiseShowRGBButton);
    m_pDeNoiseChannelDifferenceSlider->hide();
}

void HDRPostProcessingDockWidget::ResetDeNoiseAreaMode()
{
    for (int i = 0; i < 8; ++i)
        m_pDeNoiseAreaButton[i]->setChecked(i == 0);
    m_pDeNoiseShowAreaButton->hide();
    m_pDeNoiseAreaSlider->hide();
}

void HDRPostProcessingDockWidget::ResetDeNoiseAutoLevel()
{
    m_pDeNoiseAutoLevel1Button->setChecked(false);
    m_pDeNoiseAutoLevel2Button->setChecked(true);
    m_pDeNoiseAutoLevel3Button->setChecked(false);
    SetDeNoiseAutoLevelVisibility();
}

void HDRPostProcessingDockWidget::ResetDenoiseRGBButtons()
{
    for (int i = 0; i < 10; ++i)
        m_pDeNoiseRGBButton[i]->setChecked(i == kDefaultRGBButton);
    SetDenoiseRGBBByButtonState();
}

void HDRPostProcessingDockWidget::DefaultDenoiseRGBWeights(float *r, float *g, float *b)
{
    const float *w = kReferenceWeights[kDefaultRGBButton];
    *r = w[0];
    *g = w[1];
    *b = w[2];
}

// --- slots ---------------------------------------------------------------------

void HDRPostProcessingDockWidget::denoiseRGBButtonClicked()
{
    auto *clicked = qobject_cast<QPushButton *>(sender());
    const bool turnedOn = clicked && clicked->isChecked();
    for (QPushButton *b : m_pDeNoiseRGBButton)
        b->setChecked(b == clicked);
    SetDenoiseRGBBByButtonState();
    if (!turnedOn)
        return;
    GetWidgetHost()->UpdateHDRForced(false);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::denoiseChannelModeButtonClicked()
{
    auto *clicked = qobject_cast<QPushButton *>(sender());
    const bool turnedOn = clicked && clicked->isChecked();
    m_pDeNoiseDarkShowButton->setChecked(false);
    m_pDeNoiseFlatShowButton->setChecked(false);
    QPushButton *const buttons[7] = {m_pDeNoiseShowRGBButton,   m_pDeNoiseShowLumButton,
                                     m_pDeNoiseShowColormapButton, m_pDeNoiseShowRedButton,
                                     m_pDeNoiseShowGreenButton, m_pDeNoiseShowBlueButton,
                                     m_pDeNoiseShowDifferenceButton};
    QPushButton *checked = turnedOn ? clicked : m_pDeNoiseShowRGBButton;
    for (QPushButton *b : buttons)
        b->setChecked(b == checked);
    m_pDeNoiseChannelDifferenceSlider->setVisible(m_pDeNoiseShowDifferenceButton->isChecked());
    EnableDeNoiseShowAreaByButtonStates();
    if (clicked == m_pDeNoiseShowRGBButton && !turnedOn)
        return;
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::denoiseAreaButtonClicked()
{
    auto *clicked = qobject_cast<QPushButton *>(sender());
    const bool turnedOn = clicked && clicked->isChecked();
    QPushButton *checked = turnedOn ? clicked : m_pDeNoiseAreaButton[0];
    const bool due = turnedOn || clicked != m_pDeNoiseAreaButton[0];
    for (QPushButton *b : m_pDeNoiseAreaButton)
        b->setChecked(b == checked);
    EnableDeNoiseShowAreaByButtonStates();
    const bool whole = m_pDeNoiseAreaButton[0]->isChecked();
    m_pDeNoiseAreaSlider->setVisible(!whole);
    m_pDeNoiseShowAreaButton->setVisible(!whole);
    if (due)
        UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::deNoiseShowButtonClicked()
{
    const bool on = m_pDeNoiseShowButton->isChecked();
    MP_UI_SetShowNoiseAreaMode(on ? 1 : 0);
    if (on)
        SetDeNoiseAutoLevelVisibility();
    EnableDeNoiseShowAreaByButtonStates();
    ResetDeNoiseChannelMode();
    m_pDeNoiseColorNoiseCaption->setVisible(on);
    m_pDeNoiseColorNoiseValueLabel->setVisible(on);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::deNoiseOriginalButtonClicked()
{
    m_pDeNoiseAutoButton->setChecked(false);
    m_pDeNoiseSharpenAutoButton->setChecked(false);
    m_pDeNoiseOriginalButton->setChecked(true);
    SetDeNoiseAutoLevelVisibility();
    IPresetBrowserLink *browser = GetPresetBrowserLink();
    if (browser->IsFilterButtonChecked(2))
        browser->SelectFirstVisiblePreset();
    else
        browser->SelectFilterButton(2);
    browser->ScrollToActivePreset();
}

void HDRPostProcessingDockWidget::deNoiseChannelDifferenceSliderChanged() { UpdatePostProcessing(true, true); }
void HDRPostProcessingDockWidget::denoiseShowAreaButtonClicked() { UpdatePostProcessing(true, true); }
void HDRPostProcessingDockWidget::deNoiseAreaSliderChanged() { UpdatePostProcessing(true, true); }

// --- noise read-outs -----------------------------------------------------------

void HDRPostProcessingDockWidget::DeNoiseIsoStep(float noise, float *iso, const char **icon)
{
    const int step = IsoLadder::StepOf(noise);
    *iso = float(IsoLadder::kIso[step]);
    *icon = kLadderIcons[step];
}

const char *HDRPostProcessingDockWidget::DeNoiseIconByIso(float iso)
{
    for (int i = 0; i < 29; ++i)
        if (iso == float(IsoLadder::kIso[i]))
            return kLadderIcons[i];
    return kLadderIcons[29];
}

void HDRPostProcessingDockWidget::SetDeNoiseIconByValue(bool bSource, float noise)
{
    QLabel *label = bSource ? m_pDeNoiseSourceIsoIcon : m_pDeNoiseResultIsoIcon;
    if (!label)
        return;
    float iso = 0.0f;
    const char *icon = nullptr;
    DeNoiseIsoStep(noise, &iso, &icon);
    if (!MP_UI_GetIsBatchMode())
        label->setPixmap(QIcon::fromTheme(QLatin1String(icon), QIcon()).pixmap(64, 20));
    (bSource ? m_fDeNoiseBeforeIso : m_fDeNoiseAfterIso) = iso;
}

void HDRPostProcessingDockWidget::SetDeNoiseIconByIso(bool bSource, float iso)
{
    QLabel *label = bSource ? m_pDeNoiseSourceIsoIcon : m_pDeNoiseResultIsoIcon;
    if (!label || MP_UI_GetIsBatchMode())
        return;
    label->setPixmap(QIcon::fromTheme(QLatin1String(DeNoiseIconByIso(iso)), QIcon()).pixmap(64, 20));
}

void HDRPostProcessingDockWidget::ClearDeNoiseIcon(bool bSource)
{
    QLabel *label = bSource ? m_pDeNoiseSourceIsoIcon : m_pDeNoiseResultIsoIcon;
    if (label && !MP_UI_GetIsBatchMode())
        label->setPixmap(QPixmap());
}

void HDRPostProcessingDockWidget::SetDeNoiseExifToLabel(int iso)
{
    if (!m_pDeNoiseExifIsoLabel)
        return;
    QString text;
    if (iso < 0)
        text = tr("unbekannt");
    else if (iso == 65535)
        text = tr("ISO") + QLatin1Char(' ') + tr("> 60000");
    else
        text = tr("ISO") + QLatin1Char(' ') + QString::number(iso);
    m_pDeNoiseExifIsoLabel->setText(text + QStringLiteral("  "));
}

// --- correction frames ---------------------------------------------------------

bool HDRPostProcessingDockWidget::IsDeNoiseDarkFrameActive() const
{
    return m_pDeNoiseDarkButton && m_pDeNoiseDarkButton->isChecked();
}

bool HDRPostProcessingDockWidget::IsDeNoiseFlatFrameActive() const
{
    return m_pDeNoiseFlatButton && m_pDeNoiseFlatButton->isChecked();
}

void HDRPostProcessingDockWidget::SetDeNoiseDarkFlatButtonsEnabled()
{
    if (!g_pExposureSeries || !m_pDeNoiseDarkButton)
        return;
    const bool dark = g_pExposureSeries->GetDarkFrame() != nullptr;
    const bool flat = g_pExposureSeries->GetFlatFrame() != nullptr;
    m_pDeNoiseDarkButton->setEnabled(dark);
    m_pDeNoiseFlatButton->setEnabled(flat);
    m_pDeNoiseDarkDeleteButton->setEnabled(dark);
    m_pDeNoiseFlatDeleteButton->setEnabled(flat);
    m_pDeNoiseDarkShowButton->setEnabled(dark);
    m_pDeNoiseFlatShowButton->setEnabled(flat);
}

void HDRPostProcessingDockWidget::SetDeNoiseDarkFlatLoadButtonEnabled()
{
    if (!g_pExposureSeries || !m_pDeNoiseDarkFlatLoadButton)
        return;
    m_pDeNoiseDarkFlatLoadButton->setEnabled(!(g_pExposureSeries->GetDarkFrame() && g_pExposureSeries->GetFlatFrame()));
}

void HDRPostProcessingDockWidget::SetDeNoiseDarkFlatSliderVisible()
{
    const bool dark = IsDeNoiseDarkFrameActive();
    for (HDRSlider *s : {m_pDeNoiseDarkFlatIterationSlider, m_pDeNoiseDarkFlatSigmaSlider,
                         m_pDeNoiseDarkFlatCloudSlider, m_pDeNoiseDarkFlatMatrixSlider})
        s->setVisible(dark);
    m_pDeNoiseDarkFlatIntensitySlider->setVisible(IsDeNoiseFlatFrameActive());
}

void HDRPostProcessingDockWidget::ResetDeNoiseDarkFlatButtons()
{
    for (QPushButton *b : {m_pDeNoiseDarkButton, m_pDeNoiseFlatButton, m_pDeNoiseDarkShowButton,
                           m_pDeNoiseFlatShowButton}) {
        b->setChecked(false);
        b->setEnabled(false);
    }
    for (HDRSlider *s : {m_pDeNoiseDarkFlatIterationSlider, m_pDeNoiseDarkFlatSigmaSlider,
                         m_pDeNoiseDarkFlatMatrixSlider, m_pDeNoiseDarkFlatCloudSlider,
                         m_pDeNoiseDarkFlatIntensitySlider})
        s->hide();
    m_pDeNoiseDarkDeleteButton->setEnabled(false);
    m_pDeNoiseFlatDeleteButton->setEnabled(false);
    SetDeNoiseDarkFlatLoadButtonEnabled();
}

void HDRPostProcessingDockWidget::denoiseDarkButtonClicked()
{
    SetDeNoiseDarkFlatSliderVisible();
    GetWidgetHost()->UpdateHDRForced(false);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::denoiseFlatButtonClicked() { denoiseDarkButtonClicked(); }

void HDRPostProcessingDockWidget::deNoiseDarkFlatIterationSliderChanged()
{
    GetWidgetHost()->UpdateHDRForced(false);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::deNoiseDarkFlatSigmaSliderChanged() { deNoiseDarkFlatIterationSliderChanged(); }
void HDRPostProcessingDockWidget::deNoiseDarkFlatMatrixSliderChanged() { deNoiseDarkFlatIterationSliderChanged(); }
void HDRPostProcessingDockWidget::deNoiseDarkFlatCloudSliderChanged() { deNoiseDarkFlatIterationSliderChanged(); }
void HDRPostProcessingDockWidget::deNoiseDarkFlatIntensitySliderChanged() { deNoiseDarkFlatIterationSliderChanged(); }

void HDRPostProcessingDockWidget::denoiseDarkShowButtonClicked()
{
    ResetDeNoiseChannelMode();
    (sender() == m_pDeNoiseFlatShowButton ? m_pDeNoiseDarkShowButton : m_pDeNoiseFlatShowButton)->setChecked(false);
    EnableDeNoiseShowAreaByButtonStates();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::denoiseFlatShowButtonClicked() { denoiseDarkShowButtonClicked(); }

void HDRPostProcessingDockWidget::denoiseDarkFlatLoadButtonClicked()
{
    GetWidgetHost()->LoadImage(QString(), false);
}

void HDRPostProcessingDockWidget::denoiseDarkDeleteButtonClicked()
{
    const bool flat = sender() == m_pDeNoiseFlatDeleteButton;
    const QString title = flat ? tr("Flatframe entfernen?") : tr("Darkframe entfernen?");
    const QString text = flat ? tr("Soll das Flatframe wirklich entfernt werden?")
                              : tr("Soll das Darkframe wirklich entfernt werden?");
    if (!AskQuestion(title, text))
        return;
    if (g_pExposureSeries) {
        if (flat)
            g_pExposureSeries->RemoveFlatFrames();
        else
            g_pExposureSeries->RemoveDarkFrames();
    }
    (flat ? m_pDeNoiseFlatButton : m_pDeNoiseDarkButton)->setChecked(false);
    (flat ? m_pDeNoiseFlatShowButton : m_pDeNoiseDarkShowButton)->setChecked(false);
    SetDeNoiseDarkFlatSliderVisible();
    SetDeNoiseDarkFlatButtonsEnabled();
    GetWidgetHost()->UpdateHDRForced(false);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::denoiseFlatDeleteButtonClicked() { denoiseDarkDeleteButtonClicked(); }
