#include "ui/presets/hdrpresetsdockwidget.h"

#include "MP_calc.h"
#include "stack/postprocessing.h"
#include "ui/presets/presetshost.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QMetaMethod>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdio>

HDRPresetsDockWidget *g_pHDRPresetsDockWidget = nullptr;

namespace {

constexpr int kShippedPresetVersion = 3;
constexpr int kAddonSlots = 128;

void printStep(const QElapsedTimer &timer, const char *what)
{
    std::printf(" %lld \"%s\"\n", static_cast<long long>(timer.elapsed()), what);
    std::fflush(stdout);
}

// Plain files matching the pattern in any letter case, by character code.
QStringList listPresetFiles(const QString &folder, const QString &pattern)
{
    QDir dir(folder);
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name);
    return dir.entryList();
}

// Connects signal to the parent's slot of the same signature when it has one.
void connectToParent(QObject *sender, const char *signature, QObject *parent)
{
    if (!parent)
        return;
    const QByteArray normal = QMetaObject::normalizedSignature(signature);
    const int slot = parent->metaObject()->indexOfSlot(normal.constData());
    const int signal = sender->metaObject()->indexOfSignal(normal.constData());
    if (slot >= 0 && signal >= 0)
        QObject::connect(sender, sender->metaObject()->method(signal), parent, parent->metaObject()->method(slot));
}

} // namespace

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    IPresetsHost *host = GetPresetsHost();
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setContentsMargins(5, 11, 5, 11);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setStyleSheet(host->ReplaceStyleSheetCodes(
        QStringLiteral("QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }")));
    setMinimumHeight(300);

    m_pTitleWidget = CreateTitleWidget();
    m_pContentLayout->addWidget(m_pTitleWidget);

    m_pTileScrollArea = new QScrollArea(this);
    m_pContentLayout->addWidget(m_pTileScrollArea);
    m_pTileScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTileScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTileScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTileScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto *inner = new QWidget(this);
    m_pGridLayout = new QGridLayout(inner);
    m_pGridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pGridLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pGridLayout->setContentsMargins(2, 2, 2, 2);
    m_pGridLayout->setSpacing(5);
    m_pTileScrollArea->setWidget(inner);

    // Shipped presets: settings/ beside the executable's folder.
    QString appFolder = host->ApplicationFolder();
    const int cut = appFolder.lastIndexOf(QLatin1Char('/'));
    if (cut >= 0)
        appFolder.truncate(cut);
    const QString shipped = appFolder + QStringLiteral("/settings/");
    QElapsedTimer timer;
    timer.start();
    const QStringList shippedFiles =
        listPresetFiles(shipped, QStringLiteral("tavinpp_v%1_*.ini").arg(kShippedPresetVersion));
    printStep(timer, "System getPresetsFromFolder");
    if (shippedFiles.isEmpty()) {
        host->FatalError(tr("Critical error"), tr("No post-processing presets found! Please reinstall..."), -1);
    } else {
        timer.restart();
        for (const QString &name : shippedFiles)
            CreateHDRPresetGroupBox(shipped + name, false);
        printStep(timer, "System CreatePresetGroupBoxes");
    }

    const QString userFolder = host->UserFolderPath();
    for (int slot = 0; slot < kAddonSlots; ++slot) {
        if (!host->AddonIsValid(slot))
            continue;
        const QString prefix = host->AddonGetPresetPrefix(slot);
        if (prefix.isEmpty())
            continue;
        addPresetsFromFolder(userFolder + QStringLiteral("Addons/settings/"), prefix + QStringLiteral("*.ini"), true,
                             "Addon");
    }
    addPresetsFromFolder(userFolder, QStringLiteral("tavinpp_vu_*.ini"), true, "User");

    timer.restart();
    connectToParent(this, "updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)", parent);
    connectToParent(this, "updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)", parent);
    connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    printStep(timer, "Connect");

    timer.restart();
    FillFilterTagComboBoxFromPresets();
    printStep(timer, "FillFilterTagComboBoxFromPresets");

    g_pHDRPresetsDockWidget = this;

    timer.restart();
    resetLabelHighlights();
    printStep(timer, "resetLabelHighlights");
    timer.restart();
    EnableFilterButtons();
    printStep(timer, "EnableFilterButtons");
    timer.restart();
    setAllVisibleStates();
    printStep(timer, "ActivateFirstPresetInCategory");
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    CPostProcessing::DeleteBuffer();
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
}

void HDRPresetsDockWidget::addPresetsFromFolder(const QString &folder, const QString &pattern, bool editButtons,
                                                const char *what)
{
    QElapsedTimer timer;
    timer.start();
    const QStringList files = listPresetFiles(folder, pattern);
    printStep(timer, (QByteArray(what) + " getPresetsFromFolder").constData());
    timer.restart();
    for (const QString &name : files)
        CreateHDRPresetGroupBox(folder + name, editButtons);
    printStep(timer, (QByteArray(what) + " CreatePresetGroupBoxes").constData());
}


HDRPresetGroupBox *HDRPresetsDockWidget::CreateHDRPresetGroupBox(const QString &path, bool editButtons)
{
    auto *tile = new HDRPresetGroupBox(m_pTileScrollArea, editButtons);
    tile->setToolTip(PresetToolTip(tr("tooltip Preset Groupbox")));
    tile->SetSettingsPath(path);
    connect(tile, qOverload<HDRPresetGroupBox *>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(tile, qOverload<HDRPresetGroupBox *>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(tile, &HDRPresetGroupBox::favouritePresetClicked, this, &HDRPresetsDockWidget::favouritePresetClicked);
    connect(tile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(tile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(tile, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
    connect(tile, &HDRPresetGroupBox::movePresetDownClicked, this, &HDRPresetsDockWidget::movePresetDownClicked);
    if (!m_PresetGroupBoxes.isEmpty())
        tile->setFixedSize(m_PresetGroupBoxes.first()->size());
    m_PresetGroupBoxes.append(tile);
    return tile;
}

HDRPresetGroupBox *HDRPresetsDockWidget::GetPresetGroupBoxByTitle(const QString &title) const
{
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes)
        if (tile->title() == title)
            return tile;
    return nullptr;
}

// --- lookup by key (automatic noise reduction) ---
HDRPresetGroupBox *HDRPresetsDockWidget::GetPresetGroupBoxByKey(const QString &categoryKey,
                                                                const QString &displayName) const
{
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes)
        if (tile->m_pPostProcessing->GetCategory() == categoryKey
            && tile->m_pPostProcessing->GetUntranslatedDisplayName() == displayName)
            return tile;
    return nullptr;
}

HDRPresetGroupBox *HDRPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes)
        if (tile->m_pLabel->IsChecked())
            return tile;
    return nullptr;
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
}

void HDRPresetsDockWidget::LabelClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    resetLabelHighlights();
    emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
    pPresetGroupBox->SetLabelHighlight(true);
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes)
        tile->SetLabelHighlight(false);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes)
        tile->m_bActive = false;
}

void HDRPresetsDockWidget::ResetAllPresets()
{
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
        tile->m_pPostProcessing->ResetToSettings();
        tile->SetReloadButtonEnabledState(false);
    }
}

void HDRPresetsDockWidget::SelectFirstVisiblePreset()
{
    if (!m_bAutoSelect || m_PresetGroupBoxes.isEmpty())
        return;
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
        if (!tile->m_bVisible)
            continue;
        resetCalculatedStates();
        resetLabelHighlights();
        tile->SetLabelHighlight(true);
        labelClicked(tile);
        ScrollToActivePreset();
        return;
    }
}

void HDRPresetsDockWidget::ScrollToActivePreset()
{
    if (m_PresetGroupBoxes.isEmpty())
        return;
    HDRPresetGroupBox *target = m_PresetGroupBoxes.first();
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
        if (tile->m_bVisible && tile->m_pLabel->IsChecked()) {
            target = tile;
            break;
        }
    }
    m_pTileScrollArea->ensureWidgetVisible(target, 50, 50);
}

void HDRPresetsDockWidget::ScrollToStart()
{
    m_pTileScrollArea->horizontalScrollBar()->setValue(0);
    m_pTileScrollArea->verticalScrollBar()->setValue(0);
}

void HDRPresetsDockWidget::ScrollToEnd()
{
    m_pTileScrollArea->horizontalScrollBar()->setValue(m_pTileScrollArea->horizontalScrollBar()->maximum());
    m_pTileScrollArea->verticalScrollBar()->setValue(m_pTileScrollArea->verticalScrollBar()->maximum());
}

void HDRPresetsDockWidget::ReLayout()
{
    if (m_PresetGroupBoxes.isEmpty())
        return;
    const int W = width();
    const int H = height();
    const int w = m_PresetGroupBoxes.first()->width();
    const int T = m_pTitleWidget->height();

    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes)
        m_pGridLayout->removeWidget(tile);

    const bool floating = isFloating();
    // A floating dock narrower than one tile still shows one column.
    const int columns = floating ? std::max(1, W / (w + 8)) : 1;
    int k = 0;
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
        if (!tile->m_bVisible)
            continue;
        m_pGridLayout->addWidget(tile, k / columns, k % columns);
        tile->setVisible(true);
        ++k;
    }
    m_pGridLayout->setVerticalSpacing(20);
    if (W - 12 > 0)
        m_pTileScrollArea->setFixedWidth(W - 12);
    const int h = H - T - 55 + (floating ? 25 : 0);
    if (h > 0)
        m_pTileScrollArea->setFixedHeight(h);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent *event)
{
    HDRDockWidget::resizeEvent(event);
    ReLayout();
}

void HDRPresetsDockWidget::showEvent(QShowEvent *event)
{
    if (isFloating()) {
        setMinimumWidth(kDockWidth);
        setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        setFixedWidth(kDockWidth);
    }
    m_pContentWidget->adjustSize();
    HDRDockWidget::showEvent(event);
}

void HDRPresetsDockWidget::shopButtonClicked()
{
    GetPresetsHost()->Homepage();
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    GetPresetsHost()->HandleStatistic(QStringLiteral("m_iPresetCombinerOpened"), 1);
    emit combineClicked();
}
