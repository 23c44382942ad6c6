// The main window's side of the batch window and the benchmark window: the
// batch host that answers them from the main window and its docks, the
// processing host their work computes with, the two windows made once in the
// constructor, the batch actions with what the dialog hands back, the
// document kept across them, the dropped folder, and the benchmark.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_noise.h"
#include "MP_runtime.h"
#include "core/hdrprogresswindow.h"
#include "core/options.h"
#include "ui/batch/batchhost.h"
#include "ui/batch/batchwindow.h"
#include "ui/batch/benchmarkwindow.h"
#include "ui/mainwindow/hdroperatordock.h"
#include "ui/mainwindow/presettimerstop.h"
#include "ui/mainwindow/timelinedock.h"
#include "ui/widgets/controls.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetgroupbox.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/settings/optionswindow.h"
#include "stack/postprocessing.h"
#include "stack/processinghost.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMutex>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

// --- the processing host of the batch window's work -------------------------------------------

// What the batch window's previews and runs ask of the windows while they
// compute other pictures, answered as a new document's windows would be
// after newProject's resets: no measuring-area, channel or frame display,
// no correction frames, stencils or painted masks, the default colour
// reference, no hand-off. A new document keeps the film type and, unless
// the grain engine is to be reset, the grain; those are taken from the
// dock when the window opens. Its noise measurements are its own (the
// automatic search reads them), and a calculation here neither marks the
// document changed nor counts as one of its changes. Made on the GUI
// thread; the batch worker and the measuring threads read it.
class HDRMainWindow::CBatchRunHost : public NullProcessingHost
{
public:
    explicit CBatchRunHost(HDRMainWindow *window) : m_pWindow(window)
    {
        HDRPostProcessingDockWidget::DefaultDenoiseRGBWeights(&m_afWeights[0], &m_afWeights[1], &m_afWeights[2]);
        HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDock;
        if (!dock)
            return;
        m_bDock = true;
        m_FilmType = dock->GetFilmTypeChoice();
        m_bFilmTypeRecord = dock->GetFilmTypeRecord(m_FilmType.iFilmTyp, m_afFilmTypeRecord);
        m_bResetGrain = window->m_pOptionsWindow && window->m_pOptionsWindow->IsResetGrainEngineChecked();
        m_Grain = m_bResetGrain ? dock->GetResetGrainSettings() : dock->GetGrainSettings();
    }

    bool HasDock() const override { return m_bDock; }
    SFilmTypeChoice GetFilmTypeChoice() const override { return m_FilmType; }
    bool GetFilmTypeRecord(int index, float *values) const override
    {
        if (!m_bFilmTypeRecord || index != m_FilmType.iFilmTyp || !values)
            return false;
        std::copy(std::begin(m_afFilmTypeRecord), std::end(m_afFilmTypeRecord), values);
        return true;
    }
    SGrainSettings GetGrainSettings() const override
    {
        QMutexLocker lock(&m_GrainMutex);
        return m_Grain;
    }
    void SetLuminanceRGBBySliderValues() override { MP_UI_SetLuminanzConvRGB(m_afWeights[0], m_afWeights[1], m_afWeights[2]); }

    float GetSourceNoiseValue() const override { return m_fSourceNoise.load(); }
    void SetResultNoiseValue(float value) override { m_fResultNoise = value; }
    void NoteMeasuredSourceNoise(float value) override
    {
        float iso = 0.0f;
        const char *icon = nullptr;
        HDRPostProcessingDockWidget::DeNoiseIsoStep(value, &iso, &icon);
        m_fSourceNoise = value;
        m_fSourceIso = iso;
    }
    // The source ISO step and the result noise the last measurements left.
    float SourceISOStep() const { return m_fSourceIso.load(); }
    float ResultNoiseValue() const { return m_fResultNoise.load(); }
    // The grain of a reset grain engine follows the source noise just measured.
    void SetAutoGrainValues()
    {
        if (!m_bResetGrain)
            return;
        float analog = 0.0f, fractal = 0.0f;
        HDRPostProcessingDockWidget::AutoGrainIsoValues(m_fSourceNoise.load(), &analog, &fractal);
        QMutexLocker lock(&m_GrainMutex);
        m_Grain.fAnalogISO = analog;
        m_Grain.fFractalISO = fractal;
        m_Grain.fFractalIteration = 0.5f;
    }

    // What the window does for every picture.
    void ReportStatistic(const char *name, int value) override { m_pWindow->ReportStatistic(name, value); }
    SBorrowedImage GetDepthMap(const CExposureSeries *series) const override { return m_pWindow->GetDepthMap(series); }
    QPixmap MakePixmap(const QImage &image) override { return m_pWindow->MakePixmap(image); }
    void FatalOutOfMemory(const QString &title, const QString &text) override
    {
        m_pWindow->FatalOutOfMemory(title, text);
    }

private:
    HDRMainWindow *m_pWindow;
    bool m_bDock = false;
    SFilmTypeChoice m_FilmType;
    bool m_bFilmTypeRecord = false;
    float m_afFilmTypeRecord[kFilmTypeValues] = {};
    float m_afWeights[3] = {};
    bool m_bResetGrain = false;
    mutable QMutex m_GrainMutex;
    SGrainSettings m_Grain;
    std::atomic<float> m_fSourceNoise{0.0f};
    std::atomic<float> m_fSourceIso{-1.0f};
    std::atomic<float> m_fResultNoise{0.0f};
};

namespace {

// A stack of the caller's own holding the tile's preset as its file holds
// it: what a reset of the presets reads, whatever the open document changed
// in the tile's stack (the applied tile's stack is the document's) or a
// project put there. Null when the preset cannot be read.
std::shared_ptr<CPostProcessing> PresetAsFiled(const HDRPresetGroupBox *tile)
{
    if (!tile || !tile->m_pPostProcessing)
        return nullptr;
    auto stack = std::make_shared<CPostProcessing>(*tile->m_pPostProcessing);
    return stack->ResetToSettings() ? stack : nullptr;
}

// Answers the batch and benchmark windows from the main window. A child of
// the window made before both of them, so it goes first and the windows fall
// back to the null host.
class HDRMainWindowBatchHost : public QObject, public IBatchHost
{
public:
    explicit HDRMainWindowBatchHost(HDRMainWindow *window) : QObject(window), m_pWindow(window)
    {
        SetBatchHost(this);
    }
    ~HDRMainWindowBatchHost() override
    {
        if (GetBatchHost() == this)
            SetBatchHost(nullptr);
    }

    QString ReplaceStyleSheetCodes(const QString &styleSheet) const override
    {
        return m_pWindow->ReplaceStyleSheetCodes(styleSheet, 0);
    }
    int MainWindowHeight() const override { return m_pWindow->geometry().height(); }
    QString PathFromFolderSettings(const QString &key) const override
    {
        return m_pWindow->pathfromFolderSettings(key);
    }
    void PathToFolderSettings(const QString &path, const QString &key) override
    {
        m_pWindow->pathToFolderSettings(path, key, false);
    }
    void ShowRawDevelopment() override { m_pWindow->rawDevelopment(); }
    SFileFormatOptions FileFormatOptions() const override { return m_pWindow->FileFormatOptions(); }

    QString HDRKernelName() const override
    {
        return m_pWindow->m_pHDROperatorDock ? m_pWindow->m_pHDROperatorDock->GetKernelName() : QString();
    }
    void HDRParameterValues(float table[MP_PARAM_SLOTS][MP_PARAM_VALUES]) const override
    {
        std::memset(table, 0, sizeof(float) * MP_PARAM_SLOTS * MP_PARAM_VALUES);
        if (m_pWindow->m_pHDROperatorDock)
            m_pWindow->m_pHDROperatorDock->GetParameterValues(&table[0][0]);
    }
    float HDRSigmoidValue() const override
    {
        return m_pWindow->m_pHDROperatorDock ? m_pWindow->m_pHDROperatorDock->SigmoidValue() : 0.5f;
    }

    void LoadAllTexturesIfNeeded() override { m_pWindow->LoadAllTexturesIfNeeded(); }

    // The settings dialog.
    QString OptionsPath(EPath which) const override
    {
        HDROptionsWindow *options = m_pWindow->m_pOptionsWindow;
        return options ? options->GetPath(HDROptionsWindow::EPaths(int(which))) : QString();
    }
    bool BatchRecursiveOption() const override
    {
        return isChecked(m_pWindow->m_pOptionsWindow ? m_pWindow->m_pOptionsWindow->m_pBatchRecsursiveCheckBox : nullptr);
    }
    bool BatchAutoLoadOption() const override
    {
        return isChecked(m_pWindow->m_pOptionsWindow ? m_pWindow->m_pOptionsWindow->m_pBatchAutoLoadCheckBox : nullptr);
    }
    bool ResetGrainOption() const override
    {
        return m_pWindow->m_pOptionsWindow && m_pWindow->m_pOptionsWindow->IsResetGrainEngineChecked();
    }

    // The HDR operator dock's presets, chosen without its signals.
    QStringList HDRPresetTexts() const override
    {
        QStringList texts;
        if (const QComboBox *box = operatorPresets())
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        return texts;
    }
    QString CurrentHDRPresetText() const override
    {
        const QComboBox *box = operatorPresets();
        return box ? box->currentText() : QString();
    }
    bool SelectHDRPresetSilently(const QString &text) override
    {
        QComboBox *box = operatorPresets();
        const int index = box ? box->findText(text, Qt::MatchExactly) : -1;
        if (index < 0)
            return false;
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
        return true;
    }

    // The post-processing dock; the two noise values come from the window's
    // copies, which the batch worker may read.
    int StructureType() const override
    {
        return m_pWindow->m_pPostProcessingDock ? m_pWindow->m_pPostProcessingDock->getStructureType() : 0;
    }
    void SetStructureType(int type) override
    {
        if (m_pWindow->m_pPostProcessingDock)
            m_pWindow->m_pPostProcessingDock->setStructureType(type);
    }
    // The dock's optimizer switches take no part in batch work: nothing to do.
    void SetAllOptimizerButtonsActive(bool) override {}
    // While the batch window is open its work measures and sets the grain
    // on its own host; else the dock's.
    void SetDeNoiseAutoGrainValues(bool reset) override
    {
        if (HDRMainWindow::CBatchRunHost *run = m_pWindow->m_pBatchRunHost) {
            run->SetAutoGrainValues();
            return;
        }
        m_pWindow->RunOnGuiThread([window = m_pWindow, reset] {
            if (window->m_pPostProcessingDock)
                window->m_pPostProcessingDock->SetDeNoiseAutoGrainValues(reset);
        });
    }
    float SourceISOStep() const override
    {
        const HDRMainWindow::CBatchRunHost *run = m_pWindow->m_pBatchRunHost;
        return run ? run->SourceISOStep() : m_pWindow->m_fMeasuredSourceIso.load();
    }
    float ResultNoiseValue() const override
    {
        const HDRMainWindow::CBatchRunHost *run = m_pWindow->m_pBatchRunHost;
        return run ? run->ResultNoiseValue() : m_pWindow->m_fMeasuredResultNoise.load();
    }

    // The presets dock's tiles and its ISO presets.
    int PresetTileCount() const override
    {
        return m_pWindow->m_pPresetsDock ? m_pWindow->m_pPresetsDock->GetPresetCount() : 0;
    }
    SBatchPresetTile PresetTile(int index) const override
    {
        HDRPresetsDockWidget *presets = m_pWindow->m_pPresetsDock;
        if (!presets || index < 0 || index >= presets->GetPresetCount())
            return {};
        HDRPresetGroupBox *tile = presets->GetPresetGroupBox(unsigned(index));
        SBatchPresetTile answer;
        answer.strTitle = tile->title();
        answer.bApplied = tile == presets->GetSelectedPresetGroupBox();
        answer.bUnreadable = tile->m_bMissingOperator || !tile->m_pPostProcessing;
        return answer;
    }
    std::shared_ptr<CPostProcessing> PresetStack(int index) const override
    {
        HDRPresetsDockWidget *presets = m_pWindow->m_pPresetsDock;
        if (!presets || index < 0 || index >= presets->GetPresetCount())
            return nullptr;
        return PresetAsFiled(presets->GetPresetGroupBox(unsigned(index)));
    }
    QString CategoryName(int index) const override
    {
        return m_pWindow->m_pPresetsDock ? m_pWindow->m_pPresetsDock->GetCategoryName(index) : QString();
    }
    std::shared_ptr<CPostProcessing> IsoPreset(int iso) const override
    {
        HDRPresetsDockWidget *presets = m_pWindow->m_pPresetsDock;
        return presets ? PresetAsFiled(presets->GetPresetGroupBoxByKey(QStringLiteral("percent"),
                                                                       QStringLiteral("ISO %1").arg(iso)))
                       : nullptr;
    }

    QString SystemText() const override { return m_pWindow->BatchSystemText(); }
    void OnlineStatisticCallCounter(const QString &event) override { m_pWindow->OnlineStatisticCallCounter(event); }

protected:
private:
    static bool isChecked(const QCheckBox *box) { return box && box->isChecked(); }
    QComboBox *operatorPresets() const
    {
        return m_pWindow->m_pHDROperatorDockWidget ? m_pWindow->m_pHDROperatorDockWidget->m_pPresetComboBox : nullptr;
    }

    HDRMainWindow *m_pWindow;
};

} // namespace

QString HDRMainWindow::BatchSystemText() const
{
    // The start-up code hands over the name with its " (x64 Client)" already.
    return m_strOSName.isEmpty() ? QSysInfo::prettyProductName() + QStringLiteral(" (x64 Client)") : m_strOSName;
}

void HDRMainWindow::createBatchWindows()
{
    new HDRMainWindowBatchHost(this);
    m_pBatchWindow = new HDRBatchWindow(this);
    m_pBatchWindow->setObjectName(QStringLiteral("batch_window"));
    m_pBenchmarkWindow = new HDRBenchmarkWindow(this);
    m_pBenchmarkWindow->setObjectName(QStringLiteral("benchmark_window"));

    // The image browser and batch actions run the batch window; the 32-bit
    // batch and the benchmark have actions of their own, offered by the
    // menus once they list them.
    if (m_pExposureSeriesBrowseAct) {
        disconnect(m_pExposureSeriesBrowseAct, &QAction::triggered, this, nullptr);
        connect(m_pExposureSeriesBrowseAct, &QAction::triggered, this, [this] { runBatchWindow(1, 0); });
    }
    if (m_pBatchProcessingAct) {
        disconnect(m_pBatchProcessingAct, &QAction::triggered, this, nullptr);
        connect(m_pBatchProcessingAct, &QAction::triggered, this, [this] { runBatchWindow(0, 0); });
    }
    m_pBatchProcessingHDR32Act = new QAction(tr("Stapelverarbeitung 32 Bit..."), this);
    m_pBatchProcessingHDR32Act->setObjectName(QStringLiteral("batch32"));
    connect(m_pBatchProcessingHDR32Act, &QAction::triggered, this, [this] { runBatchWindow(0, 1); });
    if (m_pExtrasMenu)
        m_pExtrasMenu->insertAction(m_pRawDevelopmentAct, m_pBatchProcessingHDR32Act);
    if (m_pBenchmarkAct) {
        disconnect(m_pBenchmarkAct, &QAction::triggered, this, nullptr);
        connect(m_pBenchmarkAct, &QAction::triggered, this, &HDRMainWindow::benchmark);
    }
}

bool HDRMainWindow::runBatchWindow(int windowMode, int hdrMode)
{
    if (!m_pBatchWindow)
        return false;
    if (m_strPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(windowMode == 1 ? 3 : 2);
        return false;
    }
    // The document stays open behind the window and comes back unless the
    // window hands over pictures to open, which replace it: its unsaved
    // changes are asked about before the window opens.
    if (m_pExposureSeries && MP_UI_GetAskForSaveProjectMode() && m_pSaveProjectAct && m_pSaveProjectAct->isEnabled()
        && askToSaveProject(true) == -1)
        return false;
    ReportStatistic(windowMode == 1 ? "m_iImageBrowserOpened" : "m_iBatchProcessingOpened", 1);
    if (windowMode == 0)
        rawDevelopment();
    MP_ClearBuffer();

    // The window's previews and runs compute other pictures through the
    // document's docks, the shared result buffers and the engine: what they
    // leave there is put back unless the window hands over pictures to open.
    const std::unique_ptr<SKeptDocument> kept = KeepDocumentState();

    m_pBatchWindow->m_vSeriesToOpen.clear();
    m_pBatchWindow->m_lstFilesToOpen.clear();
    m_pBatchWindow->setWindowMode(windowMode);
    m_pBatchWindow->setHDRMode(hdrMode);
    {
        // The window's previews (on this thread) and its run (on a worker)
        // compute through the engine's shared buffers, as the preset
        // thumbnails do: those wait until the window has closed, and the
        // document is lent to no one meanwhile.
        const HDRPresetTimerStopHelper thumbnails(m_pPresetsDockWidget);
        const QScopedValueRollback<bool> lent(m_bBatchWindowOpen, true);
        // They compute as in a new document, with a processing host of
        // their own; what they posted to this thread lands there too.
        CBatchRunHost run(this);
        IProcessingHost *processing = GetProcessingHost();
        m_pBatchRunHost = &run;
        SetProcessingHost(&run);
        m_pBatchWindow->exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        SetProcessingHost(processing);
        m_pBatchRunHost = nullptr;
    }
    MP_ClearBuffer();

    // What the dialog hands back: a series, else files, else nothing.
    VecSExp series = m_pBatchWindow->m_vSeriesToOpen;
    const QStringList files = m_pBatchWindow->m_lstFilesToOpen;
    m_pBatchWindow->m_vSeriesToOpen.clear();
    m_pBatchWindow->m_lstFilesToOpen.clear();
    if (!series.isEmpty() || !files.isEmpty()) {
        // The save question was answered before the window opened.
        if (m_pSaveProjectAct)
            m_pSaveProjectAct->setEnabled(false);
        if (m_pExposureSeries && !newProject())
            return true;
        if (!series.isEmpty())
            loadExposureLatitudeVecSExp(series, true);
        else
            loadExposureLatitude(files, true);
        return true;
    }

    // Nothing to open: the window and its document as they were before.
    RestoreDocumentState(*kept);
    return true;
}

// --- the document kept across the batch window ------------------------------------------------------

struct HDRMainWindow::SKeptDocument {
    bool bDock = false;
    HDRPostProcessingDockWidget::SNoiseState noise;
    float fMeasuredSourceNoise = 0.0f, fMeasuredSourceIso = -1.0f, fMeasuredResultNoise = 0.0f;
    bool bChanged = false;
    uint32_t uiChangeCounter = 0;
    QVector<bool> vTimelineSelection;
    int iRandomSeed = 0;
    QVector<int> vArrayRandomSeeds;
    float fAnimCount = 0.0f;
    float fLumR = 0.0f, fLumG = 0.0f, fLumB = 0.0f;
    float fIntegralHDRMultiplier = 0.0f;
    int iIntegralHDRFusionMetric = 0;
    bool bPreviewMode = false;
    QList<QPair<QPointer<QDockWidget>, bool>> docks;
    // The engine's noise grid (the areas the measurements rest on and the
    // measuring-area view shows), which every measurement renews.
    struct SNoiseGrid {
        std::vector<int> vClass;
        std::vector<float> vValue, vX1, vX2, vY1, vY2;
        int iClassMin = 0, iClassSpread = 1;
        float fVarianceSum = 0.0f;
    } grid;
};

std::unique_ptr<HDRMainWindow::SKeptDocument> HDRMainWindow::KeepDocumentState() const
{
    auto kept = std::make_unique<SKeptDocument>();
    if (m_pPostProcessingDock) {
        kept->bDock = true;
        kept->noise = m_pPostProcessingDock->TakeNoiseState();
    }
    kept->fMeasuredSourceNoise = m_fMeasuredSourceNoise.load();
    kept->fMeasuredSourceIso = m_fMeasuredSourceIso.load();
    kept->fMeasuredResultNoise = m_fMeasuredResultNoise.load();
    kept->bChanged = m_pSaveProjectAct && m_pSaveProjectAct->isEnabled();
    kept->uiChangeCounter = m_uiChangeCounter;
    if (m_pTimelineDock)
        for (const HDRTimelineLabel *label : m_pTimelineDock->m_vecLabels)
            kept->vTimelineSelection.append(label && label->IsChecked());
    kept->iRandomSeed = MP_UI_GetRandomSeed();
    for (int i = 0; i < MP_RANDOM_STREAMS; ++i)
        kept->vArrayRandomSeeds.append(MP_UI_GetArrayRandomSeed(i));
    kept->fAnimCount = MP_UI_GetAnimCount();
    MP_UI_GetLuminanzConvRGB(&kept->fLumR, &kept->fLumG, &kept->fLumB);
    kept->fIntegralHDRMultiplier = MP_UI_GetIntegralHDRMultiplier();
    kept->iIntegralHDRFusionMetric = MP_UI_GetIntegralHDRFusionMetric();
    kept->bPreviewMode = COptions::getInstance()->m_bPreviewMode;
    const int entries = std::clamp(NoiseGridam, 0, MP_NOISEGRID_MAX);
    SKeptDocument::SNoiseGrid &grid = kept->grid;
    grid.vClass.assign(NoiseGridk, NoiseGridk + entries);
    grid.vValue.assign(NoiseGridv, NoiseGridv + entries);
    grid.vX1.assign(NoiseGridx1, NoiseGridx1 + entries);
    grid.vX2.assign(NoiseGridx2, NoiseGridx2 + entries);
    grid.vY1.assign(NoiseGridy1, NoiseGridy1 + entries);
    grid.vY2.assign(NoiseGridy2, NoiseGridy2 + entries);
    grid.iClassMin = NoiseGridkmin;
    grid.iClassSpread = NoiseGridkspread;
    grid.fVarianceSum = VarianceSum;
    for (QDockWidget *dock : findChildren<QDockWidget *>())
        kept->docks.append({dock, dock->isVisible()});
    return kept;
}

namespace {

// Puts back the values the calculations read and write.
void PutBackValues(HDRMainWindow &window, const HDRMainWindow::SKeptDocument &kept)
{
    if (kept.bDock && window.m_pPostProcessingDock)
        window.m_pPostProcessingDock->RestoreNoiseState(kept.noise);
    window.m_fMeasuredSourceNoise = kept.fMeasuredSourceNoise;
    window.m_fMeasuredSourceIso = kept.fMeasuredSourceIso;
    window.m_fMeasuredResultNoise = kept.fMeasuredResultNoise;
    MP_UI_SetRandomSeed(kept.iRandomSeed);
    for (int i = 0; i < MP_RANDOM_STREAMS && i < kept.vArrayRandomSeeds.size(); ++i)
        MP_UI_SetArrayRandomSeed(i, kept.vArrayRandomSeeds[i]);
    MP_UI_SetAnimCount(kept.fAnimCount);
    MP_UI_SetLuminanzConvRGB(kept.fLumR, kept.fLumG, kept.fLumB);
    MP_UI_SetIntegralHDRMultiplier(kept.fIntegralHDRMultiplier);
    MP_UI_SetIntegralHDRFusionMetric(kept.iIntegralHDRFusionMetric);
    COptions::getInstance()->m_bPreviewMode = kept.bPreviewMode;
    const HDRMainWindow::SKeptDocument::SNoiseGrid &grid = kept.grid;
    NoiseGridam = int(grid.vClass.size());
    std::copy(grid.vClass.cbegin(), grid.vClass.cend(), NoiseGridk);
    std::copy(grid.vValue.cbegin(), grid.vValue.cend(), NoiseGridv);
    std::copy(grid.vX1.cbegin(), grid.vX1.cend(), NoiseGridx1);
    std::copy(grid.vX2.cbegin(), grid.vX2.cend(), NoiseGridx2);
    std::copy(grid.vY1.cbegin(), grid.vY1.cend(), NoiseGridy1);
    std::copy(grid.vY2.cbegin(), grid.vY2.cend(), NoiseGridy2);
    NoiseGridkmin = grid.iClassMin;
    NoiseGridkspread = grid.iClassSpread;
    VarianceSum = grid.fVarianceSum;
}

} // namespace

void HDRMainWindow::RestoreDocumentState(const SKeptDocument &kept)
{
    // What calculations elsewhere posted to this thread (dock read-outs
    // from the batch worker) lands now, not over what is put back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);

    for (const auto &[dock, visible] : kept.docks) {
        if (!dock || dock->isVisible() == visible)
            continue;
        const QSignalBlocker blocker(dock);
        dock->setVisible(visible);
    }
    PutBackValues(*this, kept);
    // The shared result buffers hold another picture: the document's
    // preview is computed again from its own values ...
    if (m_pExposureSeries && m_pCurrentPostProcessing && !IsExposureStage()) {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        ProcessCurrentStackAtViewSize();
        ShowMainResult(false);
    }
    // ... which counts as a change and moves the engine's state on: both as
    // they were.
    PutBackValues(*this, kept);
    if (m_pSaveProjectAct)
        m_pSaveProjectAct->setEnabled(kept.bChanged);
    m_uiChangeCounter = kept.uiChangeCounter;
    if (m_pTimelineDock)
        for (qsizetype i = 0; i < m_pTimelineDock->m_vecLabels.size() && i < kept.vTimelineSelection.size(); ++i)
            if (HDRTimelineLabel *label = m_pTimelineDock->m_vecLabels[i])
                label->SetChecked(kept.vTimelineSelection[i]);
    updateWindowTitle();
}

void HDRMainWindow::openBatchDragDropFolder(const QString &folder)
{
    if (!m_pBatchWindow)
        return;
    m_pBatchWindow->setDragDropFolder(folder);
    QPointer<HDRMainWindow> self(this);
    QTimer::singleShot(10, this, [self] {
        if (self)
            self->runBatchWindow(1, 0);
    });
}

void HDRMainWindow::runBenchmark()
{
    if (m_pBenchmarkWindow)
        m_pBenchmarkWindow->exec();
}

void HDRMainWindow::CloseBenchmarkControlled()
{
    if (m_pBenchmarkWindow && m_pBenchmarkWindow->isVisible())
        m_pBenchmarkWindow->CloseControlled();
}
