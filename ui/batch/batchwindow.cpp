// The batch window's construction, its two modes, showing and leaving, and
// the output and processing choices with their defaults.
#include "ui/batch/batchwindow.h"

#include "MP_calc.h"
#include "core/options.h"
#include "core/threadhandoff.h"
#include "ui/batch/batchhost.h"
#include "ui/batch/batchnaming.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/widgethost.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

QLabel *HDRBatchWindow::s_pPreviewLabel = nullptr;
HDRExposureLabelBase *HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
bool HDRBatchWindow::s_bContextMenuOpen = false;
bool HDRBatchWindow::s_bDenoiseAutomatikChecked = true;
int HDRBatchWindow::s_iDenoiseAutomatikComboBoxIndex = 1;
unsigned int HDRBatchWindow::s_uiCurrentPPPresetIdx = 0;
HDRBatchExposureWidget *HDRBatchWindow::s_pCurrentlyCutBatchExposure = nullptr;
HDRExposureLabelBase *HDRBatchWindow::s_pCurrentlyCutExposureLabel = nullptr;

namespace {

QString tip(const char *key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("HDRBatchWindow", key) +
           QStringLiteral("</p></H3><p></p>");
}

const char kLastDialogPath[] = "lastDialogPath";

void printRule(const char *name)
{
    std::printf("%s\n%s\n", QByteArray(62, '-').constData(), name);
    std::fflush(stdout);
}

} // namespace

HDRBatchWindow::HDRBatchWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("batch")));
    setWindowTitle(tr("Stapelverarbeitung"));
    setMouseTracking(true);
    m_strImagesTitle = tr("Bilder");

    auto *main = new QVBoxLayout;
    main->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    main->setSpacing(8);
    m_pMainLayout->addLayout(main);

    const auto rowLabel = [](const QString &text) {
        auto *l = new QLabel(text);
        l->setFixedWidth(125);
        return l;
    };
    const auto row = [](QVBoxLayout *into) {
        auto *h = new QHBoxLayout;
        h->setAlignment(Qt::AlignLeft);
        into->addLayout(h);
        return h;
    };
    const auto groupLayout = [](QGroupBox *box, bool tight) {
        auto *v = new QVBoxLayout(box);
        if (tight) {
            v->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            v->setSpacing(0);
        }
        return v;
    };

    // A folder row: label, 200 x 24 field, 8 pixels, "..." button 64 x 24.
    const auto folderRow = [&rowLabel](QHBoxLayout *r, const QString &label, GUI::QLineEditExt **field,
                                       QPushButton **button, const QString &toolTip) {
        r->addWidget(rowLabel(label));
        *field = new GUI::QLineEditExt;
        (*field)->setFixedSize(200, 24);
        r->addWidget(*field);
        r->addSpacing(8);
        *button = new QPushButton(QStringLiteral("..."));
        (*button)->setFixedSize(64, 24);
        (*button)->setToolTip(toolTip);
        r->addWidget(*button);
    };

    // Source and output groups side by side.
    auto *top = new QHBoxLayout;
    main->addLayout(top);
    m_pSourceGroupBox = new QGroupBox(tr("Quelldaten"));
    top->addWidget(m_pSourceGroupBox);
    QVBoxLayout *src = groupLayout(m_pSourceGroupBox, true);
    folderRow(row(src), tr("Quellordner:"), &m_pSourcePathLineEdit, &m_pSourcePathButton,
              tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Tooltip Quellpfad auswählen")));
    {
        QHBoxLayout *r = row(src);
        m_pMatchModeLabel = rowLabel(tr("Zuordnung:"));
        r->addWidget(m_pMatchModeLabel);
        m_pMatchModeComboBox = new GUI::CComboBox;
        m_pMatchModeComboBox->setFixedWidth(200);
        m_pMatchModeComboBox->addItem(tr("Automatische Zuordnung"), 0);
        m_pMatchModeComboBox->addItem(tr("Einzelbilder"), 1);
        for (int n = 2; n <= 9; ++n)
            m_pMatchModeComboBox->addItem(tr("%1-Bilder Gruppierung").arg(n), n);
        m_pMatchModeComboBox->setCurrentIndex(1);
        m_pMatchModeComboBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Zuordnungsverfahren wählen")));
        r->addWidget(m_pMatchModeComboBox);
    }
    {
        QHBoxLayout *r = row(src);
        r->addWidget(rowLabel(QStringLiteral(" ")));
        m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"));
        m_pRecursiveCheckBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Checkbox rekursiv")));
        r->addWidget(m_pRecursiveCheckBox);
    }

    m_pOutputGroupBox = new QGroupBox(tr("Ausgabedaten"));
    top->addWidget(m_pOutputGroupBox);
    QVBoxLayout *out = groupLayout(m_pOutputGroupBox, true);
    folderRow(row(out), tr("Zielordner:"), &m_pTargetPathLineEdit, &m_pTargetPathButton,
              tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Tooltip Ausgabepfad auswählen")));
    {
        QHBoxLayout *r = row(out);
        m_pTargetFormatLabel = rowLabel(tr("Zielformat:"));
        r->addWidget(m_pTargetFormatLabel);
        m_pTargetFormatComboBox = new GUI::CComboBox;
        m_pTargetFormatComboBox->setFixedWidth(200);
        m_pTargetFormatComboBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Speicherformat wählen")));
        r->addWidget(m_pTargetFormatComboBox);
    }
    {
        QHBoxLayout *r = row(out);
        m_pResortSpacerLabel = rowLabel(QString());
        r->addWidget(m_pResortSpacerLabel);
        m_pResortOnlyCheckBox = new QCheckBox(tr("Dateien auf Festplatte umsortieren"));
        m_pResortOnlyCheckBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "tooltip Dateien auf Festplatte umsortieren")));
        r->addWidget(m_pResortOnlyCheckBox, 0, Qt::AlignCenter);
    }
    {
        QHBoxLayout *r = row(out);
        m_pRenameMaskLabel = rowLabel(tr("Namensmaske:"));
        r->addWidget(m_pRenameMaskLabel);
        m_pRenameMaskLineEdit = new GUI::QLineEditExt;
        m_pRenameMaskLineEdit->setFixedWidth(200);
        m_pRenameMaskLineEdit->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "tooltip Namensmaske LineEdit")));
        r->addWidget(m_pRenameMaskLineEdit);
        m_pRenameMaskResetButton = new QPushButton(QIcon::fromTheme(QStringLiteral("BatchMaskReset")), QString());
        m_pRenameMaskDefaultButton = new QPushButton(QIcon::fromTheme(QStringLiteral("BatchMaskDefault")), QString());
        m_pRenameMaskResetButton->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Tooltip RenameMask Reset Button")));
        m_pRenameMaskDefaultButton->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Tooltip RenameMask Default Button")));
        for (QPushButton *b : {m_pRenameMaskResetButton, m_pRenameMaskDefaultButton}) {
            b->setFlat(true);
            b->setFixedSize(18, 18);
            r->addWidget(b);
        }
    }
    {
        QHBoxLayout *r = row(out);
        m_pDeleteOriginalsSpacerLabel = rowLabel(QString());
        r->addWidget(m_pDeleteOriginalsSpacerLabel);
        m_pDeleteOriginalsCheckBox = new QCheckBox(tr("Originaldateien löschen"));
        m_pDeleteOriginalsCheckBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "tooltip Originaldateien löschen")));
        r->addWidget(m_pDeleteOriginalsCheckBox, 0, Qt::AlignCenter);
    }
    {
        QHBoxLayout *r = row(out);
        m_pSubfolderSpacerLabel = rowLabel(QString());
        r->addWidget(m_pSubfolderSpacerLabel);
        m_pSubfolderPerSeriesCheckBox = new QCheckBox(tr("Unterverzeichnis pro Sequenz anlegen"));
        m_pSubfolderPerSeriesCheckBox->setChecked(true);
        m_pSubfolderPerSeriesCheckBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "tooltip Unterverzeichnis anlegen")));
        r->addWidget(m_pSubfolderPerSeriesCheckBox, 0, Qt::AlignCenter);
    }
    main->addSpacing(10);

    m_pFileFilterGroupBox = new QGroupBox(tr("Dateifilter"));
    main->addWidget(m_pFileFilterGroupBox);
    {
        QHBoxLayout *r = row(groupLayout(m_pFileFilterGroupBox, false));
        r->addWidget(rowLabel(tr("Dateityp:")));
        m_pExtensionComboBox = new GUI::CComboBox;
        m_pExtensionComboBox->setFixedSize(200, 22);
        m_pExtensionComboBox->addItem(tr("alle Bilder"), 63);
        m_pExtensionComboBox->addItem(tr("Kamera RAW"), 8);
        m_pExtensionComboBox->addItem(tr("Jpeg"), 1);
        m_pExtensionComboBox->addItem(tr("Tif"), 2);
        m_pExtensionComboBox->addItem(tr("Png"), 16);
        m_pExtensionComboBox->addItem(tr("HDR-Formate"), 4);
        m_pExtensionComboBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "tooltip Dateiextension Filter wählen")));
        r->addWidget(m_pExtensionComboBox);
        auto *gap = new QLabel;
        gap->setFixedWidth(97);
        r->addWidget(gap);
        r->addWidget(rowLabel(tr("Textfilter:")));
        m_pTextFilterLineEdit = new GUI::QLineEditExt;
        m_pTextFilterLineEdit->setFixedSize(200, 22);
        m_pTextFilterLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
        m_pTextFilterLineEdit->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "tooltip Textfilter eingeben")));
        r->addWidget(m_pTextFilterLineEdit);
        m_pResetTextFilterButton = new QPushButton(QIcon::fromTheme(QStringLiteral("ResetTextFilter")), QString());
        m_pResetTextFilterButton->setFixedSize(22, 22);
        m_pResetTextFilterButton->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Tooltip Textfilter zurücksetzen")));
        r->addWidget(m_pResetTextFilterButton);
    }
    main->addSpacing(5);

    m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"));
    main->addWidget(m_pProcessingGroupBox);
    {
        QVBoxLayout *v = groupLayout(m_pProcessingGroupBox, false);
        QHBoxLayout *r = row(v);
        m_pOperatorComboBox = new GUI::CComboBox;
        m_pOperatorComboBox->setFixedWidth(200);
        m_pOperatorComboBox->setMaxVisibleItems(15);
        m_pOperatorComboBox->addItems(GetBatchHost()->HDRPresetTexts());
        m_pOperatorComboBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Batch HDR Preset")));
        r->addWidget(m_pOperatorComboBox);
        m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"));
        m_pPanoramaCheckBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "tooltip 360 Grad Panorama mode")));
        r->addWidget(m_pPanoramaCheckBox);
        m_pDenoiseAutomatikCheckBox = new QCheckBox(tr("Entrausch-Automatik"));
        m_pDenoiseAutomatikCheckBox->setChecked(true);
        m_pDenoiseAutomatikCheckBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "tooltip DeNoise Automatik")));
        r->addWidget(m_pDenoiseAutomatikCheckBox);
        r->addSpacing(18);
        m_pDenoiseAutomatikLabel = new QLabel(tr("Stärke:"));
        m_pDenoiseAutomatikLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        r->addWidget(m_pDenoiseAutomatikLabel);
        m_pDenoiseAutomatikComboBox = new GUI::CComboBox;
        m_pDenoiseAutomatikComboBox->addItems({tr("weich"), tr("ausgewogen"), tr("körnig")});
        m_pDenoiseAutomatikComboBox->setMaxVisibleItems(5);
        m_pDenoiseAutomatikComboBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "DeNoise AutoStärke")));
        r->addWidget(m_pDenoiseAutomatikComboBox);
        m_pPresetLabel = new QLabel(tr("PP Voreinstellung Noise:"));
        r->addWidget(m_pPresetLabel);
        m_pPresetComboBox = new GUI::CComboBox;
        m_pPresetComboBox->setFixedWidth(200);
        m_pPresetComboBox->setMaxVisibleItems(15);
        m_pPresetComboBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Batch PostProcessing Preset")));
        r->addWidget(m_pPresetComboBox);
        QHBoxLayout *r2 = row(v);
        m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"));
        m_pOptimizerCheckBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "tooltip automatische Bildoptimierung")));
        r2->addWidget(m_pOptimizerCheckBox);
        v->addSpacing(8);
    }
    main->addSpacing(10);

    m_pImagesGroupBox = new QGroupBox(m_strImagesTitle);
    m_pImagesGroupBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Batch Einzelbildbereich")));
    main->addWidget(m_pImagesGroupBox);
    {
        auto *v = new QVBoxLayout(m_pImagesGroupBox);
        m_pImagesScrollArea = new QScrollArea;
        m_pImagesScrollArea->setAlignment(Qt::AlignTop);
        m_pImagesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pImagesScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        m_pImagesScrollArea->setMinimumWidth(802);
        QScreen *screen = QGuiApplication::primaryScreen();
        m_iScreenHeight = screen ? screen->geometry().height() : 0;
        m_pImagesScrollArea->setFixedHeight(InitialImagesAreaHeight(m_iScreenHeight));
        m_pImagesWidget = new QWidget;
        m_pImagesWidget->setContentsMargins(-6, 5, 11, 5);
        m_pImagesLayout = new QVBoxLayout(m_pImagesWidget);
        m_pImagesLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_pImagesLayout->setSizeConstraint(QLayout::SetFixedSize);
        m_pImagesLayout->setDirection(QBoxLayout::BottomToTop);
        m_pImagesScrollArea->setWidget(m_pImagesWidget);
        v->addWidget(m_pImagesScrollArea);
    }
    main->addSpacing(8);
    m_pStatusLabel = new QLabel;
    main->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar;
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setEnabled(false);
    main->addWidget(m_pProgressBar);
    {
        auto *r = new QHBoxLayout;
        main->addLayout(r);
        m_pDefaultButton = new QPushButton(QIcon::fromTheme(QStringLiteral("SetDefault")), QString());
        m_pDefaultButton->setFixedSize(34, 34);
        m_pDefaultButton->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Stapelverarbeitung auf Standardwerte zurücksetzen")));
        r->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
        r->addStretch();
        m_pCancelButton = new QPushButton(tr("Abbrechen"));
        m_pCancelButton->setFixedSize(106, 34);
        m_pCancelButton->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Stapelverarbeitung Abbrechen")));
        r->addWidget(m_pCancelButton);
        r->addSpacing(12);
        m_pStartButton = new QPushButton;
        m_pStartButton->setFixedSize(106, 34);
        m_pStartButton->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Stapelverarbeitung starten")));
        r->addWidget(m_pStartButton);
        m_pCloseButton = new QPushButton(tr("Batchbutton Beenden"));
        m_pCloseButton->setFixedSize(106, 34);
        m_pCloseButton->setToolTip(tip(QT_TRANSLATE_NOOP("HDRBatchWindow", "Browser beenden")));
        r->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    }

    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pMatchModeLabel, m_pMatchModeComboBox, m_pOperatorComboBox, m_pPanoramaCheckBox, m_pOptimizerCheckBox,
             m_pCloseButton, m_pResortSpacerLabel, m_pDeleteOriginalsSpacerLabel, m_pSubfolderSpacerLabel,
             m_pResortOnlyCheckBox, m_pRenameMaskLabel, m_pRenameMaskLineEdit, m_pRenameMaskResetButton,
             m_pRenameMaskDefaultButton, m_pDeleteOriginalsCheckBox, m_pSubfolderPerSeriesCheckBox})
        w->hide();

    connect(m_pSourcePathLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pTargetPathLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pSourcePathButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
    connect(m_pTargetPathButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
    connect(m_pMatchModeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::matchModeSelected);
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
    connect(m_pResortOnlyCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::resortOnlyClicked);
    connect(m_pRenameMaskLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::resortMaskLineEditTextChanged);
    connect(m_pRenameMaskResetButton, &QPushButton::clicked, this, &HDRBatchWindow::resortMaskResetButtonClicked);
    connect(m_pRenameMaskDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::resortMaskDefaultButtonClicked);
    connect(m_pExtensionComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::extensionSelected);
    connect(m_pTextFilterLineEdit, &GUI::QLineEditExt::SigEditingFinished, this, &HDRBatchWindow::filterTextChanged);
    connect(m_pResetTextFilterButton, &QPushButton::clicked, this, &HDRBatchWindow::resetFilterClicked);
    // The panorama and optimizer boxes are hidden, yet act when they are used.
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
    connect(m_pOperatorComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::operatorSelected);
    connect(m_pDenoiseAutomatikCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::denoiseAutomatikClicked);
    connect(m_pDenoiseAutomatikComboBox, &QComboBox::currentIndexChanged, this,
            &HDRBatchWindow::deNoiseAutoComboBoxChanged);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    SetDeNoiseAutomatikVisibleStates();
    m_strTextFilter = m_pTextFilterLineEdit->text();
    FillFormatComboBox();

    if (!s_pPreviewLabel) {
        s_pPreviewLabel = new QLabel(this);
        s_pPreviewLabel->setFixedSize(1, 1);
    }
    CreateInfoArea();
    if (m_pInfoLayout && s_pPreviewLabel->parent() == this)
        m_pInfoLayout->addWidget(s_pPreviewLabel);
}

HDRBatchWindow::~HDRBatchWindow()
{
    // The threads read the window: none may outlive it.
    cancelRunAndWait();
    stopPreviewCalculation();
    stopImageLoading();
    if (m_pWalkCancel)
        m_pWalkCancel->store(true);
    // Walks, the current and superseded ones, are children of the window.
    for (QThread *walk : findChildren<QThread *>())
        ThreadHandOff::join(walk);
    delete m_pWalkCancel;
    if (s_pPreviewLabel && s_pPreviewLabel->parent() == this)
        s_pPreviewLabel = nullptr;
    s_pCurrentExposureLabel = nullptr;
    s_pCurrentlyCutBatchExposure = nullptr;
    s_pCurrentlyCutExposureLabel = nullptr;
}

// --- modes ------------------------------------------------------------------------------------------------------

void HDRBatchWindow::setWindowMode(int mode)
{
    m_iWindowMode = mode;
    const bool browser = mode == 1;
    setWindowTitle(browser ? tr("Bilddaten-Browser") : tr("Stapelverarbeitung"));
    m_pSourcePathLineEdit->setFixedWidth(browser ? 627 : 200);
    m_pProcessingGroupBox->setVisible(!browser);
    m_pOutputGroupBox->setVisible(!browser);
    m_pStatusLabel->show();
    m_pDefaultButton->setVisible(!browser);
    m_pCancelButton->setVisible(!browser);
    m_pStartButton->setVisible(!browser);
    m_pCloseButton->setVisible(browser);
    const int height = GetBatchHost()->MainWindowHeight();
    m_pImagesScrollArea->setFixedHeight(browser ? std::max(height - 470, 265) : std::max(height - 590, 165));
    m_pImagesLayout->setSpacing(browser ? 19 : 12);
}

void HDRBatchWindow::setHDRMode(int mode)
{
    m_iHDRMode = mode;
    if (mode != 0) {
        m_pPresetLabel->hide();
        m_pPresetComboBox->hide();
    }
    SetResortOptionsVisible();
}

void HDRBatchWindow::FillFormatComboBox()
{
    m_pTargetFormatComboBox->clear();
    if (m_iHDRMode == 0) {
        m_pTargetFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
        m_pTargetFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
        m_pTargetFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
        m_pTargetFormatComboBox->addItem(tr("PNG 16-Bit (*.png)"), QStringLiteral(".png"));
        m_pTargetFormatComboBox->addItem(tr("Jpeg 16-Bit (*.jp2)"), QStringLiteral(".jp2"));
    } else {
        m_pTargetFormatComboBox->addItem(tr("Radiance RGBE (*.hdr)"), QStringLiteral(".hdr"));
        m_pTargetFormatComboBox->addItem(tr("Open EXR (*.exr)"), QStringLiteral(".exr"));
        m_pTargetFormatComboBox->addItem(tr("TIFF 32-Bit (*.tif32)"), QStringLiteral(".tif32"));
        m_pTargetFormatComboBox->addItem(tr("Portable Floatmap 32-Bit (*.pfm)"), QStringLiteral(".pfm"));
        m_pTargetFormatComboBox->setCurrentIndex(0);
    }
}

void HDRBatchWindow::FillPresetComboBox()
{
    IBatchHost *host = GetBatchHost();
    m_pPresetComboBox->clear();
    for (int i = 0; i < host->PresetTileCount(); ++i) {
        const SBatchPresetTile tile = host->PresetTile(i);
        if (!tile.bUnreadable)
            m_pPresetComboBox->addItem(tile.strTitle, i);
    }
}

// --- show and leave ----------------------------------------------------------------------------------------------

void HDRBatchWindow::showEvent(QShowEvent *event)
{
    DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(event);
}

void HDRBatchWindow::DoShowBatchWindowActions()
{
    printRule("HDRBatchWindow::DoShowBatchWindowActions()");
    IBatchHost *host = GetBatchHost();
    IWidgetHost *widgets = GetWidgetHost();
    MP_UI_SetIsBatchMode(1);
    COptions::getInstance()->m_bPreviewMode = true;
    m_iSavedStructureType = host->StructureType();
    host->SetStructureType(0);
    m_iSavedKernelOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
    m_iSavedTonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
    MP_UI_SetTonemappingMultipleMode(0);
    // The noise panel's measuring-area view replaces the picture: the
    // window's previews and runs compute without it, as a new document does.
    m_iSavedShowNoiseAreaMode = MP_UI_GetShowNoiseAreaMode();
    MP_UI_SetShowNoiseAreaMode(0);
    host->SetAllOptimizerButtonsActive(m_pOptimizerCheckBox->isChecked());

    setStyleSheet(host->ReplaceStyleSheetCodes(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
    if (s_pPreviewLabel)
        s_pPreviewLabel->setStyleSheet(host->ReplaceStyleSheetCodes(
            QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));

    widgets->SetInfoDockSavedText(widgets->InfoDockText());
    widgets->UpdateInfoText(m_iWindowMode == 1 ? tr("HDRBatchWindowBrowser Infotext tavin")
                                               : tr("HDRBatchWindow Infotext tavin"));

    FillPresetComboBox();
    defaultClicked();

    QString start;
    if (m_iWindowMode == 1 && host->BatchAutoLoadOption()) {
        // The field that is tested is the field that is taken.
        const QString series = host->OptionsPath(IBatchHost::PATH_SERIES);
        start = series.isEmpty() ? host->PathFromFolderSettings(QLatin1String(kLastDialogPath)) : series;
    }
    if (!m_strDragDropFolder.isEmpty()) {
        start = m_strDragDropFolder;
        m_strDragDropFolder.clear();
    }
    if (!start.isEmpty())
        m_pSourcePathLineEdit->setText(start);

    m_vSeriesToOpen.clear();
    m_lstFilesToOpen.clear();
    m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
    m_pPanoramaCheckBox->setChecked(false);
    MP_UI_SetPanoramaMode(0);
    host->LoadAllTexturesIfNeeded();
    FillFormatComboBox();
    m_pTargetFormatComboBox->setCurrentIndex(1);
    SetResortOptionsVisible();
}

void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    if (!MP_UI_GetIsBatchMode())
        return;
    printRule("HDRBatchWindow::DoLeaveBatchWindowActions()");
    MP_UI_SetShowExecuteKernelOutput(m_iSavedKernelOutput);
    MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    GetBatchHost()->SetStructureType(m_iSavedStructureType);
    MP_UI_SetTonemappingMultipleMode(m_iSavedTonemappingMultipleMode);
    MP_UI_SetShowNoiseAreaMode(m_iSavedShowNoiseAreaMode);
    MP_UI_SetIsBatchMode(0);
}

void HDRBatchWindow::closeEvent(QCloseEvent *event)
{
    cancelRunAndWait();
    DoLeaveBatchWindowActions();
    HDRInfoDialog::closeEvent(event);
}

void HDRBatchWindow::reject()
{
    cancelRunAndWait();
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

void HDRBatchWindow::done(int r)
{
    cancelRunAndWait();
    IWidgetHost *widgets = GetWidgetHost();
    widgets->UpdateInfoText(widgets->InfoDockSavedText());
    defaultClicked();
    MP_UI_SetAnimCount(0.0f);
    COptions::getInstance()->m_bPreviewMode = false;
    HDRInfoDialog::done(r);
}

void HDRBatchWindow::cancelClicked() { close(); }

// --- choices -------------------------------------------------------------------------------------------------------

void HDRBatchWindow::selectTarget()
{
    chooseFolder(m_pTargetPathLineEdit, tr("Zielpfad auswählen"), IBatchHost::PATH_RESULTS);
}

void HDRBatchWindow::chooseFolder(QLineEdit *field, const QString &caption, int settingsPath)
{
    if (IsRunning())
        return;
    IBatchHost *host = GetBatchHost();
    QString start = field->text();
    // The settings folder that is tested is the one that is taken.
    const QString configured = host->OptionsPath(IBatchHost::EPath(settingsPath));
    if (start.isEmpty())
        start = configured.isEmpty() ? host->PathFromFolderSettings(QLatin1String(kLastDialogPath)) : configured;
    const QString chosen = GetWidgetHost()->GetExistingDirectory(this, caption, start);
    if (chosen.isEmpty())
        return;
    if (configured.isEmpty())
        host->PathToFolderSettings(chosen, QLatin1String(kLastDialogPath));
    // Emptied first, so that the same folder chosen again is checked again.
    field->setText(QString());
    field->setText(chosen);
}

void HDRBatchWindow::operatorSelected(int)
{
    if (IsRunning())
        return;
    QMutexLocker lock(&m_Mutex);
    GetBatchHost()->SelectHDRPresetSilently(m_pOperatorComboBox->currentText());
    startPreviewCalculation(-1, -1, true);
}

void HDRBatchWindow::SetDeNoiseAutomatikVisibleStates()
{
    const bool automatik = m_pDenoiseAutomatikCheckBox->isChecked();
    m_pDenoiseAutomatikLabel->setVisible(automatik);
    m_pDenoiseAutomatikComboBox->setVisible(automatik);
    m_pPresetLabel->setVisible(!automatik);
    m_pPresetComboBox->setVisible(!automatik);
}

void HDRBatchWindow::denoiseAutomatikClicked()
{
    if (IsRunning())
        return;
    QMutexLocker lock(&m_Mutex);
    SetDeNoiseAutomatikVisibleStates();
    s_bDenoiseAutomatikChecked = m_pDenoiseAutomatikCheckBox->isChecked();
    startPreviewCalculation(-1, -1, true);
}

void HDRBatchWindow::deNoiseAutoComboBoxChanged(int index)
{
    if (IsRunning())
        return;
    s_iDenoiseAutomatikComboBoxIndex = index;
}

void HDRBatchWindow::presetSelected(int)
{
    if (IsRunning())
        return;
    QMutexLocker lock(&m_Mutex);
    bool ok = false;
    const int data = m_pPresetComboBox->currentData().toInt(&ok);
    s_uiCurrentPPPresetIdx = ok && data >= 0 ? (unsigned)data : 0u;
    startPreviewCalculation(-1, -1, false);
}

void HDRBatchWindow::panoramaModeClicked() { MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0); }

void HDRBatchWindow::optimizerModeClicked()
{
    GetBatchHost()->SetAllOptimizerButtonsActive(m_pOptimizerCheckBox->isChecked());
}

void HDRBatchWindow::prepare()
{
    m_strSavedInfoText = GetWidgetHost()->InfoDockSavedText();
    GetBatchHost()->ShowRawDevelopment();
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    if (!isVisible())
        return;
    IWidgetHost *widgets = GetWidgetHost();
    widgets->SetInfoDockSavedText(m_strSavedInfoText);
    widgets->SetInfoDockVisible(false);
    if (m_pInfoButton && m_pInfoButton->isChecked() != widgets->IsShowInfoActChecked()) {
        m_pInfoButton->setChecked(widgets->IsShowInfoActChecked());
        if (m_pInfoBrowser)
            m_pInfoBrowser->setVisible(widgets->IsShowInfoActChecked());
        Resize(false);
    }
}

void HDRBatchWindow::loadSelectedClicked() {}

void HDRBatchWindow::defaultClicked()
{
    IBatchHost *host = GetBatchHost();
    m_pSourcePathLineEdit->setText(QString());
    m_pRecursiveCheckBox->setChecked(host->BatchRecursiveOption());
    m_pMatchModeComboBox->setCurrentIndex(1);
    m_pTargetPathLineEdit->setText(QString());
    m_pTargetFormatComboBox->setCurrentIndex(1);
    m_pOperatorComboBox->setCurrentIndex(m_pOperatorComboBox->findText(host->CurrentHDRPresetText(), Qt::MatchExactly));
    if (m_pOperatorComboBox->currentIndex() >= 0)
        host->SelectHDRPresetSilently(m_pOperatorComboBox->currentText());
    int applied = 0;
    for (int i = 0; i < m_pPresetComboBox->count(); ++i) {
        const int tile = m_pPresetComboBox->itemData(i).toInt();
        if (tile < host->PresetTileCount() && host->PresetTile(tile).bApplied)
            applied = i;
    }
    m_pPresetComboBox->setCurrentIndex(m_pPresetComboBox->count() ? applied : -1);
    m_pPanoramaCheckBox->setChecked(false);
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pResortOnlyCheckBox->setChecked(false);
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    m_pDenoiseAutomatikCheckBox->setChecked(true);
    SetDeNoiseAutomatikVisibleStates();
    s_bDenoiseAutomatikChecked = true;
    m_pDenoiseAutomatikComboBox->setCurrentIndex(1);
    s_iDenoiseAutomatikComboBoxIndex = 1;
    clearPreviewLabel();
    SetResortOptionsVisible();
    m_bStartRequested = false;
}

// --- re-sort rows and mask -------------------------------------------------------------------------------------------

void HDRBatchWindow::SetResortOptionsVisible()
{
    const bool resort = m_pResortOnlyCheckBox->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pRenameMaskLabel, m_pRenameMaskLineEdit, m_pRenameMaskResetButton, m_pRenameMaskDefaultButton,
             m_pDeleteOriginalsSpacerLabel, m_pDeleteOriginalsCheckBox, m_pSubfolderSpacerLabel,
             m_pSubfolderPerSeriesCheckBox})
        w->setVisible(resort);
    m_pTargetFormatLabel->setVisible(!resort);
    m_pTargetFormatComboBox->setVisible(!resort);
}

void HDRBatchWindow::resortOnlyClicked()
{
    if (m_pResortOnlyCheckBox->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Batch Dateisortierung wurde aktiviert."),
                          QString(), tr("Ok"));
        GetWidgetHost()->ExecMessageBox(box);
    }
    SetResortOptionsVisible();
}

void HDRBatchWindow::resortMaskLineEditTextChanged()
{
    const QString clean = BatchNaming::SanitizeMask(m_pRenameMaskLineEdit->text());
    if (clean == m_pRenameMaskLineEdit->text())
        return;
    const bool blocked = m_pRenameMaskLineEdit->blockSignals(true);
    m_pRenameMaskLineEdit->setText(clean);
    m_pRenameMaskLineEdit->blockSignals(blocked);
}

void HDRBatchWindow::resortMaskResetButtonClicked() { m_pRenameMaskLineEdit->setText(QString()); }

void HDRBatchWindow::resortMaskDefaultButtonClicked()
{
    m_pRenameMaskLineEdit->setText(QLatin1String(BatchNaming::kDefaultMask));
}
