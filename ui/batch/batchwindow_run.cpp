// The series previews, the batch run on its worker thread with progress,
// remaining time and cancel, and the re-sort mode.
#include "ui/batch/batchwindow.h"

#include "MP_runtime.h"
#include "core/enginelock.h"
#include "core/hdrprogresswindow.h"
#include "core/threadhandoff.h"
#include "document/exposure.h"
#include "core/options.h"
#include "document/imagewriter.h"
#include "stack/processinghost.h"
#include "ui/batch/batchhost.h"
#include "ui/batch/batchnaming.h"
#include "ui/widgets/controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>

namespace {
QMutex g_runSeamMutex;
HDRBatchProcessThread::ResultCalc g_resultCalc;
HDRBatchProcessThread::HdrCalc g_hdrCalc;
std::function<qint64()> g_clock;
} // namespace

// --- previews ----------------------------------------------------------------------------------------------------------

void HDRBatchPreviewsThread::run()
{
    const ThreadHandOff::FinishMark end(this);
    for (quint32 i = 0; i < m_uiSlots && !m_bStop.load(); ++i)
        emit calculatePreview(i, m_iRun);
}

void HDRBatchWindow::startPreviewCalculation(int index1, int index2, bool recalcSeries)
{
    if (m_bLoading || IsRunning())
        return;
    m_bPreviewRecalcSeries = recalcSeries;
    if (!m_aBatchExposureWidgets.isEmpty()) {
        stopPreviewCalculation();
        m_iPreviewIndex1 = index1;
        m_iPreviewIndex2 = index2;
        m_pStatusLabel->setText(tr("Previews der gefundenen Bilder werden erzeugt..."));
        const int run = ++m_iPreviewRun;
        m_pPreviewsThread = new HDRBatchPreviewsThread((quint32)m_aBatchExposureWidgets.size(), run);
        connect(m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this, &HDRBatchWindow::calculatePreview,
                Qt::QueuedConnection);
        connect(m_pPreviewsThread, &QThread::finished, this, [this, run] { previewsThreadFinished(run); },
                Qt::QueuedConnection);
        m_pPreviewsThread->start(QThread::IdlePriority);
        return;
    }
    m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
    m_pProgressBar->setValue(0);
    m_bPreviewsDone = true;
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
}

void HDRBatchWindow::stopPreviewCalculation()
{
    m_bPreviewsDone = false;
    if (m_pPreviewsThread) {
        m_pPreviewsThread->m_bStop.store(true);
        ThreadHandOff::join(m_pPreviewsThread);
        delete m_pPreviewsThread;
        m_pPreviewsThread = nullptr;
    }
    // Requests and the end notice of the stopped thread carry its run
    // number, which no longer matches.
    ++m_iPreviewRun;
    m_iPreviewIndex1 = -1;
    m_iPreviewIndex2 = -1;
}

void HDRBatchWindow::calculatePreview(quint32 index, int run)
{
    if (run != m_iPreviewRun || IsRunning())
        return;
    const int slotCount = m_aBatchExposureWidgets.size();
    if ((m_iPreviewIndex1 == -1 && m_iPreviewIndex2 == -1) || (int)index == m_iPreviewIndex1 ||
        (int)index == m_iPreviewIndex2) {
        HDRBatchExposureWidget *w = m_aBatchExposureWidgets.value((int)index);
        if (w)
            w->CalculatePreview(m_bPreviewRecalcSeries,
                                TakeCalcSnapshot(s_bDenoiseAutomatikChecked, s_iDenoiseAutomatikComboBoxIndex,
                                                 s_uiCurrentPPPresetIdx));
    }
    if (slotCount > 0) {
        const float max = (float)m_pProgressBar->maximum();
        m_pProgressBar->setValue((int)(max * 0.8f + max * 0.19999999f * (float)(index + 1) / (float)slotCount));
    }
}

void HDRBatchWindow::previewsThreadFinished(int run)
{
    if (run != m_iPreviewRun)
        return;
    if (m_pPreviewsThread) {
        ThreadHandOff::join(m_pPreviewsThread);
        m_pPreviewsThread->deleteLater();
        m_pPreviewsThread = nullptr;
    }
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iPreviewIndex1 = -1;
    m_iPreviewIndex2 = -1;
    m_pStatusLabel->setText(m_iWindowMode == 0 ? tr("Bilder anpassen oder Berechnung starten")
                                               : tr("Bildersuche abgeschlossen"));
    QMutexLocker lock(&m_Mutex);
    m_bPreviewsDone = true;
    if (m_bStartRequested && !IsRunning())
        startBatchProcess();
}

void HDRBatchWindow::clearPreviewLabel()
{
    if (s_pPreviewLabel)
        s_pPreviewLabel->setFixedSize(1, 1);
    s_pCurrentExposureLabel = nullptr;
}

// --- the run ------------------------------------------------------------------------------------------------------

void HDRBatchProcessThread::SetCalculations(ResultCalc result, HdrCalc hdr)
{
    QMutexLocker lock(&g_runSeamMutex);
    g_resultCalc = std::move(result);
    g_hdrCalc = std::move(hdr);
}

void HDRBatchProcessThread::SetClock(std::function<qint64()> clock)
{
    QMutexLocker lock(&g_runSeamMutex);
    g_clock = std::move(clock);
}

void HDRBatchWindow::startClicked()
{
    if (IsRunning())
        return;
    if (m_strSourcePath.isEmpty() || getNumVisibleBatchExposures() == 0) {
        selectSource();
        if (m_strSourcePath.isEmpty())
            return;
    }
    const auto usable = [](const QString &path) {
        const QDir dir(path);
        return !path.isEmpty() && dir.isAbsolute() && dir.exists();
    };
    if (!usable(m_pTargetPathLineEdit->text())) {
        selectTarget();
        if (!usable(m_pTargetPathLineEdit->text()))
            return;
    }
    QMutexLocker lock(&m_Mutex);
    m_bStartRequested = true;
    if (m_bLoading || IsScanning() || !m_bPreviewsDone) {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
    } else {
        startBatchProcess();
    }
}

void HDRBatchWindow::SetRunning(bool running)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_pSourceGroupBox, m_pOutputGroupBox, m_pFileFilterGroupBox,
                                                        m_pProcessingGroupBox, m_pImagesGroupBox, m_pDefaultButton,
                                                        m_pStartButton})
        w->setEnabled(!running);
}

void HDRBatchWindow::startBatchProcess()
{
    stopPreviewCalculation();
    m_bPreviewsDone = true;
    m_pProgressThread = new HDRProgressThread(1, 0);
    m_bCancelRequested = false;
    HDRProgressThread::OpenCategory(kBatchCategory, true);
    PostBatchMessage(tr("Progress Stapelverarbeitung starten"), 1);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
    for (HDRBatchExposureWidget *w : std::as_const(m_aBatchExposureWidgets))
        if (w) {
            w->RememberFilePaths();
            w->DeleteExposureSeries();
        }
    if (m_pResortOnlyCheckBox->isChecked()) {
        runResort();
        return;
    }
    if (HDRProgressWindow *window = m_pProgressThread->Window())
        connect(window->EnableCancelButton(true), &QPushButton::clicked, this,
                &HDRBatchWindow::progressCancelRequested);

    SBatchRunSnapshot snapshot;
    for (HDRBatchExposureWidget *w : std::as_const(m_aBatchExposureWidgets)) {
        SBatchRunSlot slot;
        if (w) {
            slot.pJob = &w->Job();
            slot.bActive = w->isChecked() && !w->isHidden();
            slot.strTitle = w->Job().m_strTitle;
        }
        snapshot.vSlots.append(slot);
    }
    snapshot.strTarget = m_pTargetPathLineEdit->text();
    snapshot.strExtension = m_pTargetFormatComboBox->currentData().toString();
    snapshot.iHDRMode = m_iHDRMode;
    // The weights the processing host gives a calculation (while the window
    // is open: a new document's), not those the open document left.
    GetProcessingHost()->SetLuminanceRGBBySliderValues();
    MP_UI_GetLuminanzConvRGB(&snapshot.fLumR, &snapshot.fLumG, &snapshot.fLumB);
    snapshot.calc = TakeCalcSnapshot(s_bDenoiseAutomatikChecked, s_iDenoiseAutomatikComboBoxIndex,
                                     s_uiCurrentPPPresetIdx);
    snapshot.formats = GetBatchHost()->FileFormatOptions();
    snapshot.development = GetLoadDevelopmentOptions();
    m_pProcessThread = new HDRBatchProcessThread(std::move(snapshot), &m_bCancelRequested);
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this, &HDRBatchWindow::disableBatchExposure,
            Qt::QueuedConnection);
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished, Qt::QueuedConnection);
    SetRunning(true);
    m_pProcessThread->start(QThread::InheritPriority);
}

void HDRBatchProcessThread::run()
{
    const ThreadHandOff::FinishMark end(this);
    ResultCalc resultCalc;
    HdrCalc hdrCalc;
    std::function<qint64()> clock;
    {
        QMutexLocker lock(&g_runSeamMutex);
        resultCalc = g_resultCalc;
        hdrCalc = g_hdrCalc;
        clock = g_clock;
    }
    QElapsedTimer timer;
    timer.start();
    if (!clock)
        clock = [&timer] { return timer.elapsed(); };
    if (!resultCalc)
        resultCalc = [](CBatchSeriesJob &job, const SBatchCalcSnapshot &s, int *w, int *h, QString *master) {
            return job.CalculateResult(s, w, h, master);
        };
    if (!hdrCalc)
        hdrCalc = [](CBatchSeriesJob &job, const SBatchCalcSnapshot &s) { return job.Calculate32BitHDR(s); };

    const SBatchRunSnapshot &s = m_Snapshot;
    const CLoadDevelopmentOptionsScope development(s.development);
    const int n = s.vSlots.size();
    int active = 0;
    for (const SBatchRunSlot &slot : s.vSlots)
        if (slot.pJob && slot.bActive)
            ++active;
    MP_UI_SetAnimCount(0.0f);
    if (n == 0 || m_pCancel->load())
        return;
    {
        // The random numbers of a run do not depend on what was drawn before
        // it: every run starts from the engine's state at start.
        CEngineLocker engine;
        MP_UI_ResetRandomState();
    }
    int done = 0;
    qint64 total = 0;
    for (int i = n - 1; i >= 0; --i) {
        const SBatchRunSlot &slot = s.vSlots[i];
        if (!slot.pJob)
            continue;
        if (slot.bActive) {
            CEngineLocker engine;
            MP_UI_SetLuminanzConvRGB(s.fLumR, s.fLumG, s.fLumB);
            MP_UI_SetNewRandomSeed();
            MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
            const qint64 start = clock();
            CBatchSeriesJob &job = *slot.pJob;
            // The result's name (never an existing file's, in both modes) or
            // an error line; "Speichere" announces the write.
            const auto outputPath = [&]() {
                const QString path = BatchNaming::OutputPath(s.strTarget, slot.strTitle, s.strExtension);
                if (path.isEmpty())
                    PostBatchMessage(tr("Ungültiger Dateiname: ") + slot.strTitle, 2);
                else
                    PostBatchMessage(tr("Speichere") + QLatin1Char(' ') + QFileInfo(path).fileName(), 0);
                return path;
            };
            const auto reportFailure = [](const QString &path) {
                PostBatchMessage(tr("Datei konnte nicht gespeichert werden: ") + path, 2);
            };
            if (s.iHDRMode != 0) {
                FIBITMAP *bitmap = hdrCalc(job, s.calc);
                if (!bitmap) {
                    PostBatchMessage(tr("Zu wenig Arbeitsspeicher"), 2);
                } else {
                    const QString path = outputPath();
                    if (!path.isEmpty()) {
                        SaveImageFileFromFiBitmap(path, (int)FreeImage_GetWidth(bitmap),
                                                  (int)FreeImage_GetHeight(bitmap), bitmap);
                        // The name was free: no file there means the write failed.
                        const QString written = path.left(path.size() - s.strExtension.size()) +
                                                BatchNaming::WrittenExtension(s.strExtension);
                        if (!QFileInfo::exists(written))
                            reportFailure(written);
                    }
                    FreeImage_Unload(bitmap);
                }
            } else {
                int width = 0, height = 0;
                QString master;
                unsigned short *buffer = resultCalc(job, s.calc, &width, &height, &master);
                const QString path = buffer ? outputPath() : QString();
                SResultWriteContext context;
                context.options = s.formats;
                if (!path.isEmpty() &&
                    !WriteResultImage(context, path, buffer, 100, false, width, height, master, nullptr))
                    reportFailure(path);
            }
            ++done;
            total += clock() - start;
            const double remaining = (double)total * (double)(active - done) / (double)done;
            PostBatchMessage(BatchNaming::StatusLine(done, active, remaining), 1);
        }
        // The job is left to the GUI thread, which deletes its series.
        ThreadHandOff::signalSent();
        emit removeBatchExposure((quint32)i);
        PostBatchProgress(1.0f - (float)i / (float)n);
        if (m_pCancel->load())
            break;
    }
}

void HDRBatchWindow::progressCancelRequested()
{
    if (!m_bCancelRequested.load())
        PostBatchMessage(tr("Wird abgebrochen"), 1);
    m_bCancelRequested = true;
}

void HDRBatchWindow::cancelRunAndWait()
{
    if (!m_pProcessThread)
        return;
    m_bCancelRequested = true;
    ThreadHandOff::join(m_pProcessThread);
    batchProcessFinished();
}

void HDRBatchWindow::batchProcessFinished()
{
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    if (m_pProcessThread) {
        ThreadHandOff::join(m_pProcessThread);
        delete m_pProcessThread;
        m_pProcessThread = nullptr;
    }
    SetRunning(false);
    defaultClicked();
}

// --- re-sort --------------------------------------------------------------------------------------------------------

void HDRBatchWindow::runResort()
{
    const QString mask = m_pRenameMaskLineEdit->text();
    const int n = m_aBatchExposureWidgets.size();
    const QString target = m_pTargetPathLineEdit->text();
    const bool subfolder = m_pSubfolderPerSeriesCheckBox->isChecked();
    const bool deleteOriginals = m_pDeleteOriginalsCheckBox->isChecked();
    for (int i = n - 1; i >= 0; --i) {
        HDRBatchExposureWidget *w = m_aBatchExposureWidgets[i];
        if (!w)
            continue;
        if (w->isChecked() && !w->isHidden()) {
            QString folder = QDir(target).absolutePath();
            bool ok = true;
            if (subfolder) {
                const QString name = BatchNaming::SafeComponent(w->Job().m_strTitle);
                QDir base(folder);
                ok = base.exists(name) || base.mkdir(name);
                folder = base.absoluteFilePath(name);
                // The series folder must resolve inside the target folder.
                ok = ok && QFileInfo(folder).canonicalFilePath().startsWith(base.canonicalPath() + QLatin1Char('/'));
            }
            int j = 1;
            for (const SExposure &file : w->Files()) {
                if (!ok)
                    break;
                const QString name = CExposure::ExtractFileName(file.strFilePath);
                const int dot = name.lastIndexOf(QLatin1Char('.'));
                const QString ext = dot < 0 ? name : name.mid(dot);
                BatchNaming::CopyForResort(file.strFilePath, folder, BatchNaming::FormatMask(mask, n - i, j) + ext,
                                           deleteOriginals);
                ++j;
            }
        }
        removeBatchExposure((quint32)i);
        PostBatchProgress(1.0f - (float)i / (float)n);
    }
    PostBatchProgress(1.0f);
    batchProcessFinished();
}
