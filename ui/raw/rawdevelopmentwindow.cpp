#include "ui/raw/rawdevelopmentwindow.h"

#include "MP_calc.h"
#include "MP_colortemp.h"
#include "MP_runtime.h"
#include "core/progressservices.h"
#include "core/settingsfile.h"
#include "core/settingsvalue.h"
#include "document/freeimageio.h"
#include "platform/paths.h"
#include "ui/raw/rawdevelopmenthost.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/textfitter.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

HDRRAWDevelopmentWindow *g_pRAWDevelopment = nullptr;

namespace {

constexpr int kGroupWidth = 320;
constexpr int kStripWidth = 100; // pixels of the painted strip (shown scaled)
constexpr int kStripHeight = 30;

enum ESpinBoxLook
{
    eAUTOMATIC,
    eLIGHT_SOURCE,
    eEDITING
};

const char kAutomaticStyle[] =
    "QSpinBox { color: transparent; } QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { "
    "width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
const char kLightSourceStyle[] =
    "QSpinBox { color: #STYLE_TEXTCOLOR; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: "
    "0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
// Black text needs a light field under it: the field is otherwise
// transparent on the group's background, which is dark in the dark schemes.
const char kEditingStyle[] = "QSpinBox { color: black; } QSpinBox::up-button { width: 0px; height: 0px; } "
                             "QSpinBox::down-button { width: 0px; height: 0px; } "
                             "QSpinBox { background-color: #f0f0f0; }";

NullRAWDevelopmentHost g_NullHost;

QString tip(const QString &text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }

QIcon themeIcon(const char *name) { return QIcon::fromTheme(QLatin1String(name), QIcon()); }

QGroupBox *makeGroup(QWidget *parent, const QString &title, const QString &toolTip, bool checkable)
{
    auto *box = new QGroupBox(title, parent);
    box->setToolTip(tip(toolTip));
    box->setFixedWidth(kGroupWidth);
    if (checkable) {
        box->setCheckable(true);
        box->setChecked(true);
    }
    return box;
}

QVBoxLayout *verticalLayout(QGroupBox *box, Qt::Alignment alignment)
{
    auto *layout = new QVBoxLayout(box);
    layout->setAlignment(alignment);
    return layout;
}

QCheckBox *makeCheckBox(QWidget *parent, QLayout *layout, const QString &text, const QString &toolTip)
{
    auto *box = new QCheckBox(text, parent);
    box->setToolTip(tip(toolTip));
    layout->addWidget(box);
    return box;
}

QPushButton *makeQualityButton(QWidget *parent, QBoxLayout *row, const QString &text, const QString &toolTip)
{
    auto *button = new QPushButton(text, parent);
    button->setToolTip(tip(toolTip));
    button->setCheckable(true);
    button->setFixedHeight(22);
    button->setStyleSheet(QStringLiteral("QPushButton { padding-left: 1px; padding-right: 1px; }"));
    row->setSpacing(2);
    row->addWidget(button);
    return button;
}

GUI::CComboBox *makeComboBox(QWidget *parent, const QString &toolTip, const QStringList &entries)
{
    auto *box = new GUI::CComboBox(parent);
    box->setToolTip(tip(toolTip));
    box->addItems(entries);
    return box;
}

// A labelled slider with the automatic step, snap 1, updates on release.
HDRSlider *makeSlider(QWidget *parent, const QString &name, const QString &left, const QString &right,
                      const QString &unit, int minimum, int maximum, const QString &gradient, const QString &toolTip)
{
    auto *slider = new HDRSlider(parent, name, left, right, unit, minimum, maximum, HDRSlider::kAutomaticStep, 1, false,
                                 gradient, false);
    slider->setToolTip(tip(toolTip));
    return slider;
}

void hideAll(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->hide();
}

QWidget *makeSpacer(QWidget *parent)
{
    auto *spacer = new QWidget(parent);
    spacer->setFixedSize(5, 5);
    spacer->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
    return spacer;
}

} // namespace

// --- the two widgets of the white-balance group -----------------------------------------------

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent *event)
{
    QSpinBox::focusInEvent(event);
    emit gotFocus();
}

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    reportPosition(event);
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    reportPosition(event);
}

void HDRWhiteBalanceLabel::reportPosition(const QMouseEvent *event)
{
    const float x = static_cast<float>(event->position().x());
    const float w = static_cast<float>(width());
    emit valueSelected(x / w * 15500.0f + 1000.0f);
}

// --- the dialog --------------------------------------------------------------------------------

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    m_fWhiteBalanceTemperature = -1.0f;
    setWindowIcon(themeIcon("rawdevelopment"));
    setWindowTitle(tr("RAW-Entwicklung tavin"));
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto *optionsColumn = new QVBoxLayout;
    m_pMainLayout->addLayout(optionsColumn);

    // Image types: nine exclusive icon buttons (the group stays hidden).
    auto *typeRow = new QHBoxLayout;
    typeRow->setAlignment(Qt::AlignLeft);
    m_pImageTypeGroupBox = new QGroupBox(tr("ImageType"), this);
    typeRow->addWidget(m_pImageTypeGroupBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    auto *typeLayout = new QHBoxLayout(m_pImageTypeGroupBox);
    typeLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pImageTypeGroupBox->setToolTip(tip(tr("Tooltip Groupbox ImageType")));
    m_pImageTypeGroupBox->setFixedWidth(656);
    const struct
    {
        QPushButton **button;
        const char *icon;
        QString toolTip;
    } types[] = {
        {&Typ1Button, "ImageType_01_Landschaft", tr("Tooltip ImageType Landschaft")},
        {&Typ2Button, "ImageType_02_Architektur", tr("Tooltip ImageType Architektur")},
        {&Typ3Button, "ImageType_03_Nachtaufnahme", tr("Tooltip ImageType Nachtaufnahme")},
        {&Typ4Button, "ImageType_04_Portrait", tr("Tooltip ImageType Portrait")},
        {&Typ5Button, "ImageType_05_Gewoelbe", tr("Tooltip ImageType alteGewölbe")},
        {&Typ6Button, "ImageType_06_Innenraum", tr("Tooltip ImageType Innenaufnahmen")},
        {&Typ7Button, "ImageType_07_Botanik", tr("Tooltip ImageType Botanik")},
        {&Typ8Button, "ImageType_08_Gewaesser", tr("Tooltip ImageType Gewaesser")},
        {&Typ9Button, "ImageType_09_Makroaufnahme", tr("Tooltip ImageType Makroaufnahme")},
    };
    for (const auto &type : types) {
        auto *button = new QPushButton(this);
        button->setIcon(themeIcon(type.icon));
        button->setCheckable(true);
        button->setFixedSize(70, 34);
        button->setToolTip(tip(type.toolTip));
        typeLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
        *type.button = button;
    }
    m_pImageTypeGroupBox->hide();
    optionsColumn->addLayout(typeRow);

    auto *columnsRow = new QHBoxLayout;
    auto *leftColumn = new QVBoxLayout;
    auto *rightColumn = new QVBoxLayout;
    columnsRow->addLayout(leftColumn);
    columnsRow->addLayout(rightColumn);
    optionsColumn->addLayout(columnsRow);

    // Scaling (hidden).
    m_pScaleGroupBox = makeGroup(this, tr("Skalierung"), tr("RAW Skalierung Groupbox"), false);
    auto *scaleLayout = new QHBoxLayout(m_pScaleGroupBox);
    m_pScaleSpinBox = new QDoubleSpinBox(this);
    m_pScaleSpinBox->setToolTip(tip(tr("RAW Skalierung Spinbox")));
    m_pScaleSpinBox->setFixedSize(80, 24);
    m_pScaleSpinBox->setDecimals(0);
    m_pScaleSpinBox->setRange(25.0, 400.0);
    m_pScaleSpinBox->setSingleStep(10.0);
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setPrefix(QStringLiteral(" "));
    m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    scaleLayout->addWidget(m_pScaleSpinBox, 0, Qt::AlignLeft);
    m_pScaleComboBox = makeComboBox(
        this, tr("RAW Skalierung Methode"),
        {tr("1st order BSpline"), tr("bilinear"), tr("cubic bspline"), tr("cubic"), tr("O-Spline"), tr("sinc filter")});
    m_pScaleComboBox->setFixedSize(195, 24);
    m_pScaleComboBox->setMaxVisibleItems(6);
    scaleLayout->addWidget(m_pScaleComboBox, 0, Qt::AlignRight);
    leftColumn->addWidget(m_pScaleGroupBox, 0);
    m_pScaleGroupBox->hide();

    // Colour space.
    m_pColorspaceGroupBox = makeGroup(this, tr("Farbraum"), tr("RAW Farbraum Groupbox"), true);
    auto *colorspaceLayout = verticalLayout(m_pColorspaceGroupBox, Qt::AlignHCenter | Qt::AlignTop);
    m_pColorspaceComboBox = makeComboBox(this, tr("RAW Farbraum"),
                                         {tr("Colorspace sRGB"),
                                          tr("Colorspace Adobe RGB"),
                                          tr("Colorspace ProPhoto RGB"),
                                          tr("Colorspace Apple RGB"),
                                          tr("Colorspace Best RGB"),
                                          tr("Colorspace Wide Gamut RGB"),
                                          tr("Colorspace Colormatch RGB"),
                                          tr("Colorspace NTSC RGB"),
                                          tr("Colorspace PAL/SECAM RGB"),
                                          tr("Colorspace Beta RGB"),
                                          tr("Colorspace Bruce RGB"),
                                          tr("Colorspace CIE RGB"),
                                          tr("Colorspace Don RGB 4"),
                                          tr("Colorspace ECI RGB"),
                                          tr("Colorspace Ekta Space PS5"),
                                          tr("Colorspace SMPTE-C RGB"),
                                          tr("Colorspace sRGB-D65"),
                                          tr("Colorspace Adobe RGB-D65"),
                                          tr("Colorspace Apple RGB-D65"),
                                          tr("Colorspace Bruce RGB-D65"),
                                          tr("Colorspace PAL/SECAM RGB-D65"),
                                          tr("Colorspace SMPTE-C RGB-D65"),
                                          tr("Colorspace NTSC RGB-C"),
                                          tr("Colorspace CIE RGB-E")});
    m_pColorspaceComboBox->setFixedWidth(300);
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    colorspaceLayout->addWidget(m_pColorspaceComboBox);
    rightColumn->addWidget(m_pColorspaceGroupBox, 0);
    rightColumn->addSpacing(6);

    // White balance: the light sources, the temperature field and the strip.
    m_pWhiteBalanceGroupBox = makeGroup(this, tr("Weißabgleich"), tr("RAW WhiteBalance Groupbox"), true);
    auto *whiteBalanceLayout = verticalLayout(m_pWhiteBalanceGroupBox, Qt::AlignHCenter | Qt::AlignTop);
    m_pWhiteBalanceListWidget = new QListWidget(this);
    m_pWhiteBalanceListWidget->setFixedHeight(250);
    m_pWhiteBalanceListWidget->setToolTip(tip(tr("RAW WhiteBalance Listbox")));
    const struct
    {
        QString text;
        int kelvin;
    } lights[] = {
        {tr("automatisch"), -1},
        {tr("Kerzenschein"), 1500},
        {tr("Glühbirne 60 Watt"), 2680},
        {tr("Glühbirne 100 Watt"), 2800},
        {tr("Glühbirne 200 Watt"), 3000},
        {tr("Halogenlampe"), 3200},
        {tr("Leuchtstofflampe"), 4000},
        {tr("Morgen-/Abendsonne"), 5000},
        {tr("Vor-/Nachmittagssonne"), 5500},
        {tr("Mittagssonne"), 5700},
        {tr("bedeckter Himmel"), 7000},
        {tr("Nebel"), 8000},
        {tr("Blauer Himmel (Schatten)"), 9000},
        {tr("nördliches Himmelslicht"), 15000},
        // The row current while the temperature comes from the field or the strip.
        {QStringLiteral("###invisible###"), 0},
    };
    for (const auto &light : lights)
        m_pWhiteBalanceListWidget->addItem(createListWidgetItem(light.text, light.kelvin));
    m_pWhiteBalanceListWidget->item(m_pWhiteBalanceListWidget->count() - 1)->setHidden(true);
    for (int row = 1; row < m_pWhiteBalanceListWidget->count(); ++row) {
        QListWidgetItem *item = m_pWhiteBalanceListWidget->item(row);
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_UI_GetRGBFromTemperatur(&r, &g, &b, item->data(Qt::UserRole).toFloat());
        item->setBackground(QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64));
    }
    whiteBalanceLayout->addWidget(m_pWhiteBalanceListWidget);

    auto *temperatureArea = new QWidget(this);
    temperatureArea->setStyleSheet(QStringLiteral("background-color: transparent;"));
    temperatureArea->setFixedHeight(75);
    auto *temperatureGrid = new QGridLayout(temperatureArea);
    m_pWhiteBalanceMinLabel = new QLabel(QStringLiteral("%1K").arg(1000), this);
    m_pWhiteBalanceMinLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    temperatureGrid->addWidget(m_pWhiteBalanceMinLabel, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pWhiteBalanceTextLabel = new QLabel(tr("Farbtemperatur"), this);
    m_pWhiteBalanceTextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceTextLabel->setMinimumWidth(100);
    temperatureGrid->addWidget(m_pWhiteBalanceTextLabel, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(this);
    m_pWhiteBalanceSpinBox->setFixedWidth(45);
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pWhiteBalanceSpinBox->setRange(int(kLowestTemperature), int(kHighestTemperature));
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pWhiteBalanceSpinBox->setToolTip(tip(tr("RAW WhiteBalance Temperatur Slider")));
    temperatureGrid->addWidget(m_pWhiteBalanceSpinBox, 0, 2, Qt::AlignLeft | Qt::AlignBottom);
    m_pWhiteBalanceMaxLabel = new QLabel(QStringLiteral("%1K").arg(16500), this);
    m_pWhiteBalanceMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    temperatureGrid->addWidget(m_pWhiteBalanceMaxLabel, 0, 3, Qt::AlignRight | Qt::AlignBottom);
    m_pWhiteBalanceColorLabel = new HDRWhiteBalanceLabel(this);
    m_pWhiteBalanceColorLabel->setScaledContents(true);
    m_pWhiteBalanceColorLabel->setFixedSize(kGroupWidth - 50, kStripHeight);
    m_pWhiteBalanceColorLabel->setStyleSheet(
        QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
    temperatureGrid->addWidget(m_pWhiteBalanceColorLabel, 1, 0, 1, 4, Qt::AlignHCenter | Qt::AlignTop);
    whiteBalanceLayout->addWidget(temperatureArea);
    leftColumn->addWidget(m_pWhiteBalanceGroupBox, 0);

    // RAW options (always enabled: the group is not checkable).
    m_pRAWOptionsGroupBox = makeGroup(this, tr("RAW-Optionen"), tr("RAW Optionen Groupbox"), false);
    auto *rawOptionsLayout = verticalLayout(m_pRAWOptionsGroupBox, Qt::AlignLeft | Qt::AlignTop);
    m_pRAWOptimizeCheckBox =
        makeCheckBox(this, rawOptionsLayout, tr("automatische Optimieren"), tr("tooltip RAW auto-Optimize "));
    m_pOrientationCheckBox =
        makeCheckBox(this, rawOptionsLayout, tr("automatische Drehung"), tr("RAW Exif Orientation Automatic Rotate"));
    rightColumn->addWidget(m_pRAWOptionsGroupBox, 0);

    // Noise reduction (hidden).
    m_pDenoiseGroupBox = makeGroup(this, tr("Entrauschen"), tr("RAW DeNoise Groupbox"), true);
    auto *denoiseLayout = verticalLayout(m_pDenoiseGroupBox, Qt::AlignHCenter | Qt::AlignTop);
    auto *denoiseQualityRow = new QHBoxLayout;
    denoiseLayout->addLayout(denoiseQualityRow);
    m_pDenoiseQualityButton1 =
        makeQualityButton(this, denoiseQualityRow, tr("Qualität normal"), tr("Tooltip DeNoise Quality normal"));
    m_pDenoiseQualityButton2 =
        makeQualityButton(this, denoiseQualityRow, tr("Qualität hoch"), tr("Tooltip DeNoise Quality hoch"));
    m_pDenoiseQualityButton3 =
        makeQualityButton(this, denoiseQualityRow, tr("Qualität ultra"), tr("Tooltip DeNoise Quality ultra"));
    m_pDenoiseQualityButton1->setChecked(true);
    for (QPushButton *button : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
    // The quality buttons share their row by the width of their texts, and
    // their texts keep to the group's fixed width in any font; a text still
    // too long keeps its end, where the qualities differ.
    GUI::CTextFitter::FitRow(denoiseQualityRow,
                             {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3},
                             Qt::ElideLeft);
    m_pDenoiseSlider = makeSlider(this, tr("Schärfe"), tr("scharf"), tr("weich"), QStringLiteral("%"), 1, 100,
                                  QStringLiteral(" "), tr("RAW DeNoise Slider Schärfe"));
    m_pDenoiseSlider->SetCenterValueInt(25);
    denoiseLayout->addWidget(m_pDenoiseSlider);
    m_pDenoiseDarkCheckBox =
        makeCheckBox(this, denoiseLayout, tr("dunkle Bilder stärker entrauschen"), tr("RAW DeNoise dunklere Bilder"));
    m_pDenoiseHotPixelCheckBox =
        makeCheckBox(this, denoiseLayout, tr("Hotpixel korrigieren"), tr("RAW DeNoise HotPixel"));
    hideAll({m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3, m_pDenoiseSlider,
             m_pDenoiseDarkCheckBox, m_pDenoiseHotPixelCheckBox, m_pDenoiseGroupBox});
    rightColumn->addWidget(m_pDenoiseGroupBox, 0);

    // Exposure optimisation (hidden).
    m_pOptimizeGroupBox = makeGroup(this, tr("Optimierung der Belichtung"), tr("RAW Optimize Groupbox"), true);
    auto *optimizeLayout = verticalLayout(m_pOptimizeGroupBox, Qt::AlignLeft | Qt::AlignTop);
    m_pOptimizeExposureCheckBox =
        makeCheckBox(this, optimizeLayout, tr("Belichtung optimieren"), tr("RAW Optimize Belichtung optimieren"));
    m_pOptimizeDarkGreyCheckBox =
        makeCheckBox(this, optimizeLayout, tr("dunkle Bereiche farblich optimieren"), tr("RAW Optimize Darkgrey"));
    m_pOptimizeLightsCheckBox =
        makeCheckBox(this, optimizeLayout, tr("Details in Lichtern extrahieren"), tr("RAW Optimize Lights"));
    m_pOptimizeUseSensorDataCheckBox =
        makeCheckBox(this, optimizeLayout, tr("original Sensordaten verwenden (RAW)"), tr("RAW Optimize SensorData"));
    hideAll({m_pOptimizeUseSensorDataCheckBox, m_pOptimizeExposureCheckBox, m_pOptimizeLightsCheckBox,
             m_pOptimizeGroupBox});
    rightColumn->addWidget(m_pOptimizeGroupBox, 0);

    // Alignment: only the quality row and the interpolation row show.
    m_pAlignmentGroupBox = makeGroup(this, tr("Ausrichtung"), tr("RAW Alignment Groupbox"), true);
    auto *alignmentLayout = verticalLayout(m_pAlignmentGroupBox, Qt::AlignLeft | Qt::AlignTop);
    auto *alignQualityRow = new QHBoxLayout;
    alignmentLayout->addLayout(alignQualityRow);
    m_pAlignmentQualityButton1 =
        makeQualityButton(this, alignQualityRow, tr("Qualität schnell"), tr("Tooltip Align Quality low"));
    m_pAlignmentQualityButton2 =
        makeQualityButton(this, alignQualityRow, tr("Qualität normal"), tr("Tooltip Align Quality normal"));
    m_pAlignmentQualityButton3 =
        makeQualityButton(this, alignQualityRow, tr("Qualität hoch"), tr("Tooltip Align Quality high"));
    m_pAlignmentQualityButton4 =
        makeQualityButton(this, alignQualityRow, tr("Qualität ultra"), tr("Tooltip Align Quality Ultra"));
    m_pAlignmentQualityButton2->setChecked(true);
    for (QPushButton *button : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                                m_pAlignmentQualityButton4})
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
    GUI::CTextFitter::FitRow(alignQualityRow,
                             {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                              m_pAlignmentQualityButton4},
                             Qt::ElideLeft);
    m_pAlignmentAutoCropCheckBox = makeCheckBox(
        this, alignmentLayout, tr("automatischer Beschnitt ausgerichteter Bilder"), tr("RAW automatischer Beschnitt"));
    auto *interpolationRow = new QHBoxLayout;
    alignmentLayout->addLayout(interpolationRow);
    auto *interpolationLabel = new QLabel(tr("Interpolation:"), this);
    interpolationLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    interpolationRow->addWidget(interpolationLabel);
    m_pAlignmentReduceArtifactsComboBox =
        makeComboBox(this, tr("RAW tooltip Ausrichtungsartefakte reduzieren"),
                     {tr("Interpolation keine"), tr("Interpolation linear"), tr("Interpolation quadratisch"),
                      tr("Interpolation kubisch"), tr("Interpolation S-Kurve"), tr("Interpolation S-Kurve quadratisch"),
                      tr("Interpolation S-Kurve kubisch")});
    m_pAlignmentReduceArtifactsComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    GUI::CTextFitter::Fit({m_pAlignmentReduceArtifactsComboBox});
    interpolationRow->addWidget(m_pAlignmentReduceArtifactsComboBox);
    alignmentLayout->addWidget(makeSpacer(this));
    m_pAlignmentDisplacementCheckBox =
        makeCheckBox(this, alignmentLayout, tr("Verschiebung korrigieren"), tr("RAW Align Verschiebung"));
    m_pAlignmentRotateCheckBox =
        makeCheckBox(this, alignmentLayout, tr("Kamerarotation korrigieren"), tr("RAW Align Rotate"));
    m_pAlignmentRotateCheckBox->hide();
    m_pAlignmentZoomCheckBox = makeCheckBox(this, alignmentLayout, tr("Kamerazoom korrigieren"), tr("RAW Align Zoom"));
    m_pAlignmentZoomCheckBox->hide();
    m_pAlignmentDetailCheckBox = makeCheckBox(this, alignmentLayout, tr("Bewegung/ Scherung/ Drehung korrigieren"),
                                              tr("RAW Align Ghosting/Details"));
    m_pAlignmentMicroDetailsCheckBox =
        makeCheckBox(this, alignmentLayout, tr("Mikrodetails korrigieren"), tr("RAW Align Mikrodetails"));
    for (QCheckBox *correction : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                                  m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        connect(correction, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
    m_pAlignmentAccuracySlider = makeSlider(this, tr("Genauigkeit"), tr("gering"), tr("hoch"), QStringLiteral("%"), 1,
                                            100, QStringLiteral(" "), tr("RAW Align Genauigkeit Slider"));
    m_pAlignmentAccuracySlider->SetCenterValueF(0.5f);
    alignmentLayout->addWidget(m_pAlignmentAccuracySlider);
    m_pAlignmentSearchRadiusSlider = makeSlider(this, tr("Suchradius"), tr("gering"), tr("hoch"), QStringLiteral("px"),
                                                0, 100, QStringLiteral(" "), tr("RAW Align Suchradius Slider"));
    m_pAlignmentSearchRadiusSlider->SetCenterValueF(0.5f);
    alignmentLayout->addWidget(m_pAlignmentSearchRadiusSlider);
    alignmentLayout->addWidget(makeSpacer(this));
    m_pAlignmentAlignGeneticCheckBox =
        makeCheckBox(this, alignmentLayout, tr("genetischen Algorithmus verwenden"), tr("RAW genetischer Algorithmus"));
    hideAll({m_pAlignmentDisplacementCheckBox, m_pAlignmentAutoCropCheckBox, m_pAlignmentDetailCheckBox,
             m_pAlignmentMicroDetailsCheckBox, m_pAlignmentAccuracySlider, m_pAlignmentSearchRadiusSlider,
             m_pAlignmentAlignGeneticCheckBox});
    rightColumn->addWidget(m_pAlignmentGroupBox, 0);

    // De-ghosting (hidden).
    m_pDeGhostGroupBox = makeGroup(this, tr("Geisterbildkorrektur"), tr("RAW DeGhost Groupbox"), true);
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    auto *deGhostLayout = verticalLayout(m_pDeGhostGroupBox, Qt::AlignHCenter | Qt::AlignTop);
    auto *localRow = new QHBoxLayout;
    deGhostLayout->addLayout(localRow);
    m_pDeGhostLocalCheckBox = makeCheckBox(this, localRow, tr("use local MTB"), tr("tooltip use local MTB"));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    m_pDeGhostLocalComboBox =
        makeComboBox(this, tr("LocalMTB Method"),
                     {tr("Landschaft/Himmel"), tr("Straßen/Gebäude"), tr("Menschen/Tiere"), tr("Sportwagen/Feuer")});
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    localRow->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    m_pDeGhostBlendSlider = makeSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 200,
                                       QString(), tr("RAW DeGhost Slider Intensität"));
    m_pDeGhostBlendSlider->SetCenterValueF(0.5f);
    deGhostLayout->addWidget(m_pDeGhostBlendSlider);
    m_pDeGhostSlider = makeSlider(this, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100,
                                  QStringLiteral(" "), tr("RAW DeGhost Slider Schärfe"));
    m_pDeGhostSlider->SetCenterValueF(0.5f);
    deGhostLayout->addWidget(m_pDeGhostSlider);
    m_pDeGhostPanoramaCheckBox =
        makeCheckBox(this, deGhostLayout, tr("panorama checkbox"), tr("tooltip panorama checkbox"));
    hideAll({m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox, m_pDeGhostBlendSlider, m_pDeGhostSlider,
             m_pDeGhostPanoramaCheckBox, m_pDeGhostGroupBox});
    rightColumn->addWidget(m_pDeGhostGroupBox, 0);
    // The groups keep their own height; the room the white-balance list
    // leaves stays below them.
    rightColumn->addStretch(1);

    // Bottom row: defaults, show again, confirm.
    auto *bottomRow = new QHBoxLayout;
    optionsColumn->addLayout(bottomRow);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setToolTip(tip(tr("RAW auf Standardwerte zurücksetzen")));
    m_pDefaultButton->setIcon(themeIcon("SetDefault"));
    m_pDefaultButton->setFixedSize(34, 34);
    bottomRow->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    m_pShowAgainCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAgainCheckBox->setToolTip(tip(tr("Tooltip Fenster immer anzeigen")));
    bottomRow->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter);
    m_pConfirmButton = new QPushButton(this);
    m_pConfirmButton->setToolTip(tip(tr("RAW Bestätigen")));
    m_pConfirmButton->setIcon(themeIcon("Continue"));
    m_pConfirmButton->setFixedSize(34, 34);
    bottomRow->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    optionsColumn->setAlignment(columnsRow, Qt::AlignHCenter | Qt::AlignBottom);

    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &QAbstractSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceColorLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    connectPublishing();

    defaultClicked();
    adjustSize();
    g_pRAWDevelopment = this;
    m_pConfirmButton->setFocus(Qt::OtherFocusReason);
    CreateInfoArea();
    FromSettings(QStringLiteral("rawdev"));
    publishOptions();
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow() = default;

void HDRRAWDevelopmentWindow::SetHost(IRAWDevelopmentHost *host) { m_pHost = host; }

IRAWDevelopmentHost &HDRRAWDevelopmentWindow::host() const { return m_pHost ? *m_pHost : g_NullHost; }

QListWidgetItem *HDRRAWDevelopmentWindow::createListWidgetItem(const QString &text, int value)
{
    auto *item = new QListWidgetItem;
    item->setText(text);
    item->setData(Qt::UserRole, value);
    return item;
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

// --- white balance -----------------------------------------------------------------------------

void HDRRAWDevelopmentWindow::updateWhiteBalanceColorLabel(float t)
{
    const float position = (t - kLowestTemperature) / (kHighestTemperature - kLowestTemperature);
    QImage strip(kStripWidth, kStripHeight, QImage::Format_ARGB32);
    m_fWhiteBalanceTemperature =
        MP_UI_paintColorTemperatur(reinterpret_cast<unsigned int *>(strip.bits()), kStripWidth, kStripHeight,
                                   int(strip.bytesPerLine() / 4), kLowestTemperature, kHighestTemperature, position);
    m_pWhiteBalanceColorLabel->setPixmap(QPixmap::fromImage(strip));
}

void HDRRAWDevelopmentWindow::setWhiteBalanceSpinBoxStyle(int look)
{
    if (look == eEDITING) {
        m_pWhiteBalanceSpinBox->setStyleSheet(QLatin1String(kEditingStyle));
        return;
    }
    const char *sheet = look == eAUTOMATIC ? kAutomaticStyle : kLightSourceStyle;
    m_pWhiteBalanceSpinBox->setStyleSheet(ProgressServices::get().replaceStyleSheetCodes(QLatin1String(sheet)));
}

void HDRRAWDevelopmentWindow::selectHiddenWhiteBalanceRow()
{
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1)
        return;
    updateWhiteBalanceColorLabel(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toFloat());
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
    setWhiteBalanceSpinBoxStyle(row == 0 ? eAUTOMATIC : eLIGHT_SOURCE);
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 fValue)
{
    updateWhiteBalanceColorLabel(MP_clamp(fValue, kLowestTemperature, kHighestTemperature));
    selectHiddenWhiteBalanceRow();
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    updateWhiteBalanceColorLabel(float(m_pWhiteBalanceSpinBox->value()));
    selectHiddenWhiteBalanceRow();
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged() { setWhiteBalanceSpinBoxStyle(eEDITING); }

// --- exclusive rows and their queries ----------------------------------------------------------

int HDRRAWDevelopmentWindow::getImageTypeIndex() const
{
    const QPushButton *types[] = {Typ1Button, Typ2Button, Typ3Button, Typ4Button, Typ5Button,
                                  Typ6Button, Typ7Button, Typ8Button, Typ9Button};
    for (int i = 0; i < 9; ++i)
        if (types[i]->isChecked())
            return i + 1;
    return 0;
}

int HDRRAWDevelopmentWindow::GetDenoiseQualityByCheckdState() const
{
    if (m_pDenoiseQualityButton3->isChecked())
        return 2;
    if (m_pDenoiseQualityButton2->isChecked())
        return 1;
    if (m_pDenoiseQualityButton1->isChecked())
        return 0;
    return 1;
}

int HDRRAWDevelopmentWindow::GetAlignQualityByCheckdState() const
{
    if (m_pAlignmentQualityButton4->isChecked())
        return 3;
    if (m_pAlignmentQualityButton3->isChecked())
        return 2;
    if (m_pAlignmentQualityButton2->isChecked())
        return 1;
    if (m_pAlignmentQualityButton1->isChecked())
        return 0;
    return 1;
}

namespace {

// The sender keeps the state its click gave it; the others of the row are unticked.
void untickOthers(QObject *sender, std::initializer_list<QPushButton *> row)
{
    for (QPushButton *button : row)
        if (button != sender)
            button->setChecked(false);
}

// Exactly the sender stays ticked, also when it was ticked before the click.
void tickOnly(QObject *sender, std::initializer_list<QPushButton *> row)
{
    if (std::find(row.begin(), row.end(), sender) == row.end())
        return;
    for (QPushButton *button : row)
        button->setChecked(button == sender);
}

} // namespace

void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    untickOthers(sender(),
                 {Typ1Button, Typ2Button, Typ3Button, Typ4Button, Typ5Button, Typ6Button, Typ7Button, Typ8Button, Typ9Button});
}

void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    tickOnly(sender(), {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3});
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    tickOnly(sender(), {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                        m_pAlignmentQualityButton4});
}

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    m_pAlignmentAlignGeneticCheckBox->setEnabled(
        m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked()
        || m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked()
        || m_pAlignmentMicroDetailsCheckBox->isChecked());
}

// --- hand-off states ---------------------------------------------------------------------------

std::array<std::pair<QGroupBox *, bool *>, 7> HDRRAWDevelopmentWindow::optionGroups()
{
    return {{{m_pColorspaceGroupBox, &m_bColorspaceGroupBoxState},
             {m_pWhiteBalanceGroupBox, &m_bWhiteBalanceGroupBoxState},
             {m_pRAWOptionsGroupBox, &m_bRAWOptionsGroupBoxState},
             {m_pDenoiseGroupBox, &m_bDenoiseGroupBoxState},
             {m_pOptimizeGroupBox, &m_bOptimizeGroupBoxState},
             {m_pAlignmentGroupBox, &m_bAlignmentGroupBoxState},
             {m_pDeGhostGroupBox, &m_bDeGhostGroupBoxState}}};
}

void HDRRAWDevelopmentWindow::rememberGroupboxStates()
{
    for (const auto &[group, state] : optionGroups())
        *state = group->isChecked();
}

void HDRRAWDevelopmentWindow::disableAllGroupboxStates()
{
    // The RAW options group is not checkable and ignores this: automatic
    // rotation and RAW optimisation stay as they are.
    for (const auto &[group, state] : optionGroups())
        group->setChecked(false);
    publishOptions();
}

void HDRRAWDevelopmentWindow::recoverGroupboxStates()
{
    for (const auto &[group, state] : optionGroups())
        group->setChecked(*state);
    publishOptions();
}

// --- the de-ghost mirror -----------------------------------------------------------------------

SDeGhostValues HDRRAWDevelopmentWindow::GetDeGhostValues() const
{
    SDeGhostValues values;
    values.bGroup = m_pDeGhostGroupBox->isChecked();
    values.bLocal = m_pDeGhostLocalCheckBox->isChecked();
    values.iMethod = m_pDeGhostLocalComboBox->currentIndex();
    values.fIntensity = m_pDeGhostBlendSlider->GetValueF();
    values.fSharpness = m_pDeGhostSlider->GetValueF();
    values.bPanorama = m_pDeGhostPanoramaCheckBox->isChecked();
    return values;
}

void HDRRAWDevelopmentWindow::SetDeGhostValuesFromHDROperator(const SDeGhostValues &values)
{
    m_pDeGhostGroupBox->setChecked(values.bGroup);
    m_pDeGhostLocalCheckBox->setChecked(values.bLocal);
    if (values.iMethod >= 0 && values.iMethod < m_pDeGhostLocalComboBox->count())
        m_pDeGhostLocalComboBox->setCurrentIndex(values.iMethod);
    deGhostLocalClicked();
    m_pDeGhostBlendSlider->SetValueF(values.fIntensity);
    m_pDeGhostSlider->SetValueF(values.fSharpness);
    m_pDeGhostPanoramaCheckBox->setChecked(values.bPanorama);
    host().SetPaintPanoramaButtonState(m_pDeGhostPanoramaCheckBox->isChecked());
    publishOptions();
}

// --- the published snapshot --------------------------------------------------------------------

SLoadDevelopmentOptions HDRRAWDevelopmentWindow::CurrentLoadDevelopmentOptions() const
{
    SLoadDevelopmentOptions o;
    o.bDenoise = m_pDenoiseGroupBox->isChecked();
    o.iDenoiseQuality = GetDenoiseQualityByCheckdState();
    o.fDenoiseStrength = m_pDenoiseSlider->GetValueF();
    o.bDenoiseDark = m_pDenoiseDarkCheckBox->isChecked();
    o.bDenoiseHotPixel = m_pDenoiseHotPixelCheckBox->isChecked();
    o.bOptimizeGroup = m_pOptimizeGroupBox->isChecked();
    o.bOptimizeDarkGrey = m_pOptimizeDarkGreyCheckBox->isChecked();
    o.bOptimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    o.bWhiteBalance = m_pWhiteBalanceGroupBox->isChecked();
    o.fWhiteBalanceKelvin = m_fWhiteBalanceTemperature;
    o.bColorspace = m_pColorspaceGroupBox->isChecked();
    o.iColorspace = m_pColorspaceComboBox->currentIndex();
    o.bAlignment = m_pAlignmentGroupBox->isChecked();
    o.bAlignDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    o.bAlignDetail = m_pAlignmentDetailCheckBox->isChecked();
    o.bAlignMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    o.bAlignRotate = m_pAlignmentRotateCheckBox->isChecked();
    o.bAlignZoom = m_pAlignmentZoomCheckBox->isChecked();
    o.bAlignAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    o.bAlignMultiPass = m_pAlignmentAlignGeneticCheckBox->isChecked();
    o.iAlignQuality = GetAlignQualityByCheckdState();
    o.iAlignInterpolation = m_pAlignmentReduceArtifactsComboBox->currentIndex();
    o.fAlignRadius = m_pAlignmentSearchRadiusSlider->GetValueF();
    o.fAlignAccuracy = m_pAlignmentAccuracySlider->GetValueF();
    o.bDeGhost = m_pDeGhostGroupBox->isChecked();
    o.fDeGhost = m_pDeGhostSlider->GetValueF();
    o.fDeGhostBlend = m_pDeGhostBlendSlider->GetValueF();
    o.bDeGhostLocal = m_pDeGhostLocalCheckBox->isChecked();
    o.iScalePercent = qRound(m_pScaleSpinBox->value());
    o.iScaleMethod = m_pScaleComboBox->currentIndex();
    return o;
}

void HDRRAWDevelopmentWindow::publishOptions()
{
    // The snapshot's setter keeps every value within its range.
    SetLoadDevelopmentOptions(CurrentLoadDevelopmentOptions());
    SetExifOrientationEnabled(m_pOrientationCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::connectPublishing()
{
    auto follow = [this](QObject *control) {
        if (auto *group = qobject_cast<QGroupBox *>(control))
            connect(group, &QGroupBox::toggled, this, &HDRRAWDevelopmentWindow::publishOptions);
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            connect(button, &QAbstractButton::toggled, this, &HDRRAWDevelopmentWindow::publishOptions);
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            connect(combo, &QComboBox::currentIndexChanged, this, &HDRRAWDevelopmentWindow::publishOptions);
        else if (auto *spin = qobject_cast<QDoubleSpinBox *>(control))
            connect(spin, &QDoubleSpinBox::valueChanged, this, &HDRRAWDevelopmentWindow::publishOptions);
        else if (auto *slider = qobject_cast<HDRSlider *>(control))
            connect(slider, &HDRSlider::valueUpdated, this, &HDRRAWDevelopmentWindow::publishOptions);
    };
    for (const SSettingsKey &key : settingsKeys())
        follow(key.control);
    follow(m_pAlignmentAccuracySlider);
    follow(m_pAlignmentSearchRadiusSlider);
    // After the white-balance slots, which set the temperature first.
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this, &HDRRAWDevelopmentWindow::publishOptions);
    connect(m_pWhiteBalanceSpinBox, &QAbstractSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::publishOptions);
    connect(m_pWhiteBalanceColorLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            &HDRRAWDevelopmentWindow::publishOptions);
}

// --- defaults and rawdev.ini -------------------------------------------------------------------

void HDRRAWDevelopmentWindow::defaultClicked()
{
    m_pScaleSpinBox->setValue(100.0);
    m_pScaleComboBox->setCurrentIndex(4);
    m_pDeGhostBlendSlider->SetToCenterValue();
    m_pShowAgainCheckBox->setChecked(false);
    m_pOrientationCheckBox->setChecked(true);
    m_pRAWOptimizeCheckBox->setChecked(false);
    for (QPushButton *type :
         {Typ1Button, Typ2Button, Typ3Button, Typ4Button, Typ5Button, Typ6Button, Typ7Button, Typ8Button, Typ9Button})
        type->setChecked(false);

    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->setCurrentIndex(1);
    m_pWhiteBalanceGroupBox->setChecked(false);
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    whiteBalanceSelected(0);

    m_pDenoiseQualityButton1->setChecked(true);
    m_pDenoiseQualityButton2->setChecked(false);
    m_pDenoiseQualityButton3->setChecked(false);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseSlider->SetToCenterValue();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);

    m_pOptimizeGroupBox->setChecked(false);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);

    m_pAlignmentGroupBox->setChecked(true);
    m_pAlignmentQualityButton1->setChecked(false);
    m_pAlignmentQualityButton2->setChecked(true);
    m_pAlignmentQualityButton3->setChecked(false);
    m_pAlignmentQualityButton4->setChecked(false);
    for (QCheckBox *correction : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                                  m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        correction->setChecked(false);
    m_pAlignmentAccuracySlider->SetToCenterValue();
    m_pAlignmentSearchRadiusSlider->SetToCenterValue();
    m_pAlignmentAlignGeneticCheckBox->setChecked(false);
    m_pAlignmentAutoCropCheckBox->setChecked(false);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(6);

    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostSlider->SetToCenterValue();
    deGhostLocalClicked();
    publishOptions();
}

std::vector<HDRRAWDevelopmentWindow::SSettingsKey> HDRRAWDevelopmentWindow::settingsKeys() const
{
    return {
        {"Typ1Button", Typ1Button},
        {"Typ2Button", Typ2Button},
        {"Typ3Button", Typ3Button},
        {"Typ4Button", Typ4Button},
        {"Typ5Button", Typ5Button},
        {"Typ6Button", Typ6Button},
        {"Typ7Button", Typ7Button},
        {"Typ8Button", Typ8Button},
        {"Typ9Button", Typ9Button},
        {"m_pColorspaceGroupBox", m_pColorspaceGroupBox},
        {"m_pColorspaceComboBox", m_pColorspaceComboBox},
        {"m_pOrientationCheckBox", m_pOrientationCheckBox},
        {"m_pRAWOptimizeCheckBox", m_pRAWOptimizeCheckBox},
        {"m_pScaleSpinBox", m_pScaleSpinBox},
        {"m_pScaleComboBox", m_pScaleComboBox},
        {"m_pWhiteBalanceGroupBox", m_pWhiteBalanceGroupBox},
        {"m_pDenoiseGroupBox", m_pDenoiseGroupBox},
        {"m_pDenoiseQualityButton1", m_pDenoiseQualityButton1},
        {"m_pDenoiseQualityButton2", m_pDenoiseQualityButton2},
        {"m_pDenoiseQualityButton3", m_pDenoiseQualityButton3},
        {"m_pDenoiseSlider", m_pDenoiseSlider},
        {"m_pDenoiseDarkCheckBox", m_pDenoiseDarkCheckBox},
        {"m_pDenoiseHotPixelCheckBox", m_pDenoiseHotPixelCheckBox},
        {"m_pOptimizeGroupBox", m_pOptimizeGroupBox},
        {"m_pOptimizeExposureCheckBox", m_pOptimizeExposureCheckBox},
        {"m_pOptimizeDarkGreyCheckBox", m_pOptimizeDarkGreyCheckBox},
        {"m_pOptimizeLightsCheckBox", m_pOptimizeLightsCheckBox},
        {"m_pOptimizeUseSensorDataCheckBox", m_pOptimizeUseSensorDataCheckBox},
        {"m_pAlignmentGroupBox", m_pAlignmentGroupBox},
        {"m_pAlignmentQualityButton1", m_pAlignmentQualityButton1},
        {"m_pAlignmentQualityButton2", m_pAlignmentQualityButton2},
        {"m_pAlignmentQualityButton3", m_pAlignmentQualityButton3},
        {"m_pAlignmentQualityButton4", m_pAlignmentQualityButton4},
        {"m_pAlignmentAutoCropCheckBox", m_pAlignmentAutoCropCheckBox},
        {"m_pAlignmentReduceArtifactsComboBox", m_pAlignmentReduceArtifactsComboBox},
        {"m_pAlignmentDisplacementCheckBox", m_pAlignmentDisplacementCheckBox},
        {"m_pAlignmentRotateCheckBox", m_pAlignmentRotateCheckBox},
        {"m_pAlignmentZoomCheckBox", m_pAlignmentZoomCheckBox},
        {"m_pAlignmentDetailCheckBox", m_pAlignmentDetailCheckBox},
        {"m_pAlignmentMicroDetailsCheckBox", m_pAlignmentMicroDetailsCheckBox},
        {"m_pAlignmentAlignGeneticCheckBox", m_pAlignmentAlignGeneticCheckBox},
        {"m_pDeGhostGroupBox", m_pDeGhostGroupBox},
        {"m_pDeGhostLocalCheckBox", m_pDeGhostLocalCheckBox},
        {"m_pDeGhostLocalComboBox", m_pDeGhostLocalComboBox},
        {"m_pDeGhostBlendSlider", m_pDeGhostBlendSlider},
        {"m_pDeGhostSlider", m_pDeGhostSlider},
        {"m_pDeGhostPanoramaCheckBox", m_pDeGhostPanoramaCheckBox},
        {"m_pShowAgainCheckBox", m_pShowAgainCheckBox},
    };
}

QString HDRRAWDevelopmentWindow::settingsPath(const QString &name) const
{
    return Platform::userFolder() + QLatin1Char('/') + name + QStringLiteral(".ini");
}

namespace {

// The stored form of a control: checked state, index, value or fraction.
QVariant storedValue(const QObject *control)
{
    if (auto *group = qobject_cast<const QGroupBox *>(control))
        return group->isChecked();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->isChecked();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentIndex();
    if (auto *spin = qobject_cast<const QDoubleSpinBox *>(control))
        return spin->value();
    if (auto *slider = qobject_cast<const HDRSlider *>(control))
        return QVariant(slider->GetValueF());
    return {};
}

// A stored value into its control; a value that does not convert changes
// nothing, and neither does an index outside the list.
void restoreValue(QObject *control, const QVariant &value)
{
    bool flag = false;
    qint64 index = 0;
    double number = 0.0;
    if (auto *group = qobject_cast<QGroupBox *>(control)) {
        if (SettingsValueToBool(value, &flag))
            group->setChecked(flag);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        if (SettingsValueToBool(value, &flag))
            button->setChecked(flag);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (SettingsValueToInt64(value, &index) && index >= 0 && index < combo->count())
            combo->setCurrentIndex(int(index));
    } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(control)) {
        if (SettingsValueToDouble(value, &number))
            spin->setValue(number);
    } else if (auto *slider = qobject_cast<HDRSlider *>(control)) {
        if (SettingsValueToDouble(value, &number))
            slider->SetValueF(float(std::clamp(number, 0.0, 1.0)));
    }
}

} // namespace

void HDRRAWDevelopmentWindow::FromSettings(QString name)
{
    const QString path = settingsPath(name);
    if (QFileInfo::exists(path)) {
        ReadSettingsFile(path, [this](const QSettings &settings) {
            // Each control takes its own stored state; rows of exclusive
            // buttons are read as they stand (the queries decide for any
            // combination).
            for (const SSettingsKey &key : settingsKeys())
                if (settings.contains(QLatin1String(key.name)))
                    restoreValue(key.control, settings.value(QLatin1String(key.name)));
        });
    }
    deGhostLocalClicked();
    publishOptions();
}

void HDRRAWDevelopmentWindow::ToSettings(QString name)
{
    const QString path = settingsPath(name);
    const std::vector<SSettingsKey> keys = settingsKeys();
    // Keys of the file that are not the dialog's stay in it.
    QList<QPair<QString, QVariant>> others;
    if (QFileInfo::exists(path)) {
        ReadSettingsFile(path, [&](const QSettings &old) {
            for (const QString &key : old.allKeys())
                if (std::none_of(keys.begin(), keys.end(),
                                 [&key](const SSettingsKey &k) { return key == QLatin1String(k.name); }))
                    others.append({key, old.value(key)});
        });
    }
    QString error;
    const bool written = WriteSettingsFile(
        path,
        [&](QSettings &settings) {
            for (const auto &[key, value] : others)
                settings.setValue(key, value);
            for (const SSettingsKey &key : keys)
                settings.setValue(QLatin1String(key.name), storedValue(key.control));
        },
        &error);
    if (!written)
        GUI::LogLine(QStringLiteral("HDRRAWDevelopmentWindow::ToSettings() -> Cannot write ") + path
                     + QStringLiteral(": ") + error);
}

void HDRRAWDevelopmentWindow::ResetToDefaultValues()
{
    defaultClicked();
    ToSettings(QStringLiteral("rawdev"));
    host().CopyDeGhostValuesToOperatorDock();
    publishOptions();
}

// --- showing, confirming, closing --------------------------------------------------------------

void HDRRAWDevelopmentWindow::showEvent(QShowEvent *event)
{
    IWidgetHost *widgets = GetWidgetHost();
    widgets->SetInfoDockSavedText(widgets->InfoDockText());
    m_bConfirmed = false;
    QString help;
    help += tr("HDRRAWDevelopmentWindow tavin Topic");
    help += tr("HDRRAWDevelopmentWindow tavin");
    help += tr("HDRRAWDevelopmentWindow Exif-Orientation");
    widgets->UpdateInfoText(help);
    m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetPainterPanoramaMode() == 1);
    HDRInfoDialog::showEvent(event);
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    MP_UI_SetPainterPanoramaMode(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    host().SetPaintPanoramaActionByMode();
    m_bConfirmed = true;
    host().CopyDeGhostValuesToOperatorDock();
    // Closing rejects: m_bConfirmed, not the result code, tells a confirmed showing.
    close();
}

void HDRRAWDevelopmentWindow::done(int r)
{
    IWidgetHost *widgets = GetWidgetHost();
    widgets->UpdateInfoText(widgets->InfoDockSavedText());
    HDRInfoDialog::done(r);
    ToSettings(QStringLiteral("rawdev"));
    host().CopyDeGhostValuesToOperatorDock();
    emit closed();
}
