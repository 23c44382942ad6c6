// The source scan (folder walk off the GUI thread, filters, load threads in
// waves) and the grouping of the decoded images into series.
#include "ui/batch/batchwindow.h"

#include "MP_stats.h"
#include "core/options.h"
#include "core/threadhandoff.h"
#include "document/exposure.h"
#include "document/freeimageio.h"
#include "ui/batch/batchhost.h"
#include "ui/batch/batchnaming.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/widgethost.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QMutex>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
QMutex g_seamMutex;
HDRBatchWindow::FolderWalker g_walker;
HDRBatchWindow::MatchScorer g_scorer;
} // namespace

void HDRBatchWindow::SetFolderWalker(FolderWalker walker)
{
    QMutexLocker lock(&g_seamMutex);
    g_walker = std::move(walker);
}

void HDRBatchWindow::SetMatchScorer(MatchScorer scorer)
{
    QMutexLocker lock(&g_seamMutex);
    g_scorer = std::move(scorer);
}

QStringList HDRBatchWindow::WalkFolder(const QString &folder, bool recursive, const std::atomic<bool> &cancel)
{
    QStringList files;
    if (folder.isEmpty())
        return files;
    if (recursive) {
        // Links to folders are not followed; hidden entries are not listed.
        QDirIterator it(QDir(folder).absolutePath(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext() && !cancel.load()) {
            it.next();
            if (!it.fileInfo().isDir())
                files << it.filePath();
        }
    } else {
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.*")}, QDir::Files, QDir::Name);
        for (const QString &name : names)
            files << folder + QLatin1Char('/') + name;
    }
    std::stable_sort(files.begin(), files.end(), BatchNaming::caseInsensitiveGreaterThan);
    return files;
}

// --- load thread ---------------------------------------------------------------------------------------------------

void HDRBatchLoadThread::run()
{
    const ThreadHandOff::FinishMark end(this);
    FREE_IMAGE_FORMAT format = MP_FreeImage_GetFileType(m_strFilePath, 0);
    if (format == FIF_UNKNOWN)
        format = MP_FreeImage_GetFIFFromFilename(m_strFilePath);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return;
    const int flags = (format == FIF_RAW || format == FIF_JPEG) ? 1 : 0;
    m_pFIBitmap = MP_FreeImage_Load(format, m_strFilePath, flags);
    m_pFIBitmap = RotateFreeImageByExifOrientation(m_pFIBitmap);
}

// --- folder choice and scan ----------------------------------------------------------------------------------------

void HDRBatchWindow::selectSource()
{
    chooseFolder(m_pSourcePathLineEdit, tr("Quellpfad auswählen"), IBatchHost::PATH_SERIES);
}

void HDRBatchWindow::pathChanged(const QString &)
{
    if (IsRunning())
        return;
    const QString text = m_pSourcePathLineEdit->text();
    const QDir dir(text);
    if (!text.isEmpty() && dir.isAbsolute() && dir.exists()) {
        if (text != m_strSourcePath) {
            m_strSourcePath = text;
            rescan();
        }
        return;
    }
    stopImageLoading();
    stopPreviewCalculation();
    m_strSourcePath.clear();
    clearBatchExposures();
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
}

void HDRBatchWindow::rescan()
{
    stopImageLoading();
    stopPreviewCalculation();
    clearBatchExposures();
    startImageLoading();
}

void HDRBatchWindow::recursiveClicked()
{
    if (!IsRunning())
        rescan();
}

void HDRBatchWindow::extensionSelected(int)
{
    if (!IsRunning())
        rescan();
}

void HDRBatchWindow::matchModeSelected(int)
{
    if (!IsRunning())
        rescan();
}

void HDRBatchWindow::reloadClicked()
{
    if (!IsRunning())
        rescan();
}

void HDRBatchWindow::filterTextChanged()
{
    if (IsRunning() || m_pTextFilterLineEdit->text() == m_strTextFilter)
        return;
    m_strTextFilter = m_pTextFilterLineEdit->text();
    rescan();
}

void HDRBatchWindow::resetFilterClicked()
{
    m_pTextFilterLineEdit->setText(QString());
    filterTextChanged();
}

void HDRBatchWindow::startImageLoading()
{
    stopImageLoading();
    const int scan = ++m_iScan;
    // A newer scan cancels the older walk; its result is dropped on arrival.
    if (m_pWalkThread) {
        m_pWalkCancel->store(true);
        m_pWalkThread = nullptr;
        m_pWalkCancel = nullptr;
    }
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    std::printf("LoadPath: %s\n", m_strSourcePath.toLatin1().constData());
    std::fflush(stdout);
    const QString folder = m_strSourcePath;
    const bool recursive = m_pRecursiveCheckBox->isChecked();
    FolderWalker walker;
    {
        QMutexLocker lock(&g_seamMutex);
        walker = g_walker;
    }
    if (!walker)
        walker = &HDRBatchWindow::WalkFolder;
    auto *cancel = new std::atomic<bool>(false);
    auto *result = new QStringList;
    QThread *thread = QThread::create([walker, folder, recursive, cancel, result] {
        *result = walker(folder, recursive, *cancel);
        ThreadHandOff::finished(QThread::currentThread());
    });
    thread->setParent(this);
    m_pWalkThread = thread;
    m_pWalkCancel = cancel;
    connect(thread, &QThread::finished, this, [this, thread, cancel, result, scan] {
        ThreadHandOff::join(thread);
        const bool current = m_pWalkThread == thread;
        QStringList files = std::move(*result);
        delete result;
        thread->deleteLater();
        delete cancel;
        if (!current || scan != m_iScan)
            return;
        m_pWalkThread = nullptr;
        m_pWalkCancel = nullptr;
        walkFinished(scan, files);
    });
    thread->start();
}

void HDRBatchWindow::walkFinished(int scan, QStringList files)
{
    std::printf("Batchfiles before Extension Filter: %lld\n", (long long)files.size());
    const QStringList endings = BatchNaming::EndingsForTypes(m_pExtensionComboBox->currentData().toInt());
    const QString filter = m_pTextFilterLineEdit->text();
    QStringList kept;
    for (const QString &path : files)
        if (BatchNaming::PassesFilter(path, endings, filter))
            kept << path;
    std::printf("Batchfiles after Extension Filter: %lld\n", (long long)kept.size());
    std::fflush(stdout);
    if (kept.isEmpty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    for (const QString &path : kept) {
        auto *thread = new HDRBatchLoadThread(path, scan);
        connect(thread, &QThread::finished, this, [this, thread, scan] { loadThreadFinished(thread, scan); });
        m_vLoadThreads.append(thread);
    }
    m_pStatusLabel->setText(tr("Order wird nach Bildmaterial durchsucht..."));
    m_bLoading = startLoadThreads();
    if (m_bLoading) {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

bool HDRBatchWindow::startLoadThreads()
{
    QMutexLocker lock(&m_Mutex);
    int k = m_pMatchModeComboBox->currentData().toInt();
    if (k == 0)
        k = QThread::idealThreadCount();
    int started = 0;
    for (HDRBatchLoadThread *t : std::as_const(m_vLoadThreads)) {
        if (started >= k)
            break;
        if (!t->isRunning() && !t->isFinished()) {
            t->start(QThread::IdlePriority);
            ++started;
        }
    }
    m_iRunningLoadThreads += started;
    return started != 0;
}

void HDRBatchWindow::stopImageLoading()
{
    {
        QMutexLocker lock(&m_Mutex);
        for (HDRBatchLoadThread *t : std::as_const(m_vLoadThreads)) {
            t->blockSignals(true);
            ThreadHandOff::join(t);
            ReleaseFreeImageBitmap(t->m_pFIBitmap);
            t->m_pFIBitmap = nullptr;
            t->blockSignals(false);
        }
        qDeleteAll(m_vLoadThreads);
        m_vLoadThreads.clear();
    }
    m_iLoadedCount = 0;
    m_iRunningLoadThreads = 0;
    m_bLoading = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

// --- grouping --------------------------------------------------------------------------------------------------------

int HDRBatchWindow::ChooseAutomaticSeries(float L, const QVector<QPair<int, float>> &series)
{
    if (!(L >= 0.01f) || L >= 0.95f)
        return -2;
    float threshold = 0.5f;
    if (L >= 0.8f)
        threshold = 0.5f - (L - 0.8f);
    if (L <= 0.2f)
        threshold -= 0.2f - L;
    int chosen = -1;
    for (int i = series.size() - 1; i >= 0; --i) {
        if (series[i].first > 2)
            continue;
        const float score = series[i].second;
        if (score >= 0.99f)
            return i;
        if (score > threshold) {
            chosen = i;
            threshold = score;
        }
    }
    return chosen;
}

void HDRBatchWindow::loadThreadFinished(HDRBatchLoadThread *thread, int scan)
{
    QMutexLocker lock(&m_Mutex);
    if (!m_bLoading || scan != m_iScan)
        return;
    const int slot = m_vLoadThreads.indexOf(thread);
    if (slot >= 0) {
        ThreadHandOff::join(thread);
        FIBITMAP *bitmap = thread->m_pFIBitmap;
        auto *exposure = new CExposureBatch;
        bool ok = bitmap && exposure->Load(thread->m_strFilePath, bitmap);
        ok = ok && exposure->Prepare(bitmap, thread->m_fPrepareValue);
        if (!ok) {
            delete exposure;
        } else {
            const int mode = m_pMatchModeComboBox->currentData().toInt();
            if (mode == 0) {
                exposure->SetDateTime(bitmap);
                const float L = exposure->m_pusPreviewBuffer
                                    ? MP_UI_GetAverageLuminanceFull(exposure->m_pusPreviewBuffer,
                                                                    (float)exposure->m_iPreviewWidth,
                                                                    (float)exposure->m_iPreviewHeight)
                                    : NAN;
                MatchScorer scorer;
                {
                    QMutexLocker seam(&g_seamMutex);
                    scorer = g_scorer;
                }
                QVector<QPair<int, float>> candidates;
                for (HDRBatchExposureWidget *w : std::as_const(m_aBatchExposureWidgets)) {
                    const int n = w && w->Series() ? w->Series()->GetNumExposures() : 3;
                    // Only series with room are scored.
                    const float s = n <= 2 ? (scorer ? scorer(w, exposure) : w->CalculateMatch(exposure)) : 0.0f;
                    candidates.append({n, s});
                }
                const int chosen = ChooseAutomaticSeries(L, candidates);
                if (chosen == -2)
                    delete exposure;
                else if (chosen >= 0) {
                    if (!appendToBatchExposureSeries(chosen, exposure))
                        delete exposure;
                } else {
                    addBatchExposureSeries(exposure);
                }
            } else {
                const int w0 = (int)FreeImage_GetWidth(bitmap), h0 = (int)FreeImage_GetHeight(bitmap);
                int chosen = -1;
                for (int i = m_aBatchExposureWidgets.size() - 1; i >= 0; --i) {
                    HDRBatchExposureWidget *w = m_aBatchExposureWidgets[i];
                    if (!w || !w->Series())
                        continue;
                    CExposureSeries *s = w->Series();
                    if (s->GetNumExposures() >= mode)
                        continue;
                    if (s->m_iWidth == w0 && s->m_iHeight == h0) {
                        chosen = i;
                        break;
                    }
                }
                if (chosen >= 0) {
                    if (!appendToBatchExposureSeries(chosen, exposure))
                        delete exposure;
                } else {
                    addBatchExposureSeries(exposure);
                }
            }
        }
        for (int i = m_aBatchExposureWidgets.size() - 1; i >= 0; --i)
            if (m_aBatchExposureWidgets[i] && m_aBatchExposureWidgets[i]->Series())
                m_aBatchExposureWidgets[i]->Series()->RemoveFullSizeBuffer();
        ReleaseFreeImageBitmap(thread->m_pFIBitmap);
        thread->m_pFIBitmap = nullptr;
        ++m_iLoadedCount;
        m_pProgressBar->setValue((int)((float)m_pProgressBar->maximum() * 0.8f *
                                       ((float)m_iLoadedCount / (float)m_vLoadThreads.size())));
        if (--m_iRunningLoadThreads > 0)
            return;
    }
    if (m_iRunningLoadThreads == 0 && !startLoadThreads()) {
        if (m_pMatchModeComboBox->currentData().toInt() == 0)
            refreshBatchExposures();
        m_pProgressBar->setValue((int)((float)m_pProgressBar->maximum() * 0.8f));
        m_bLoading = false;
        for (HDRBatchExposureWidget *w : std::as_const(m_aBatchExposureWidgets))
            if (w)
                w->m_bReady = true;
        startPreviewCalculation(-1, -1, true);
    }
}

HDRBatchExposureWidget *HDRBatchWindow::addBatchExposureSeries(CExposureBatch *exposure)
{
    auto *widget = new HDRBatchExposureWidget(m_iWindowMode);
    m_pImagesLayout->addWidget(widget);
    m_aBatchExposureWidgets.append(widget);
    if (!appendToBatchExposureSeries(m_aBatchExposureWidgets.size() - 1, exposure))
        delete exposure;
    m_pImagesWidget->adjustSize();
    int others = 0; // the new widget may not count as visible yet
    for (HDRBatchExposureWidget *o : std::as_const(m_aBatchExposureWidgets))
        if (o && o != widget && !o->isHidden())
            ++others;
    m_pImagesGroupBox->setTitle(m_strImagesTitle + QStringLiteral(": %1").arg(others + 1));
    connect(widget, &HDRBatchExposureWidget::openSeriesAsProject, this, &HDRBatchWindow::contextMenuOpenSeriesAsProject);
    connect(widget, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries);
    connect(widget, &HDRBatchExposureWidget::createNewSeries, this, &HDRBatchWindow::contextCreateNewSeries);
    connect(widget, &HDRBatchExposureWidget::cutExposure, this, &HDRBatchWindow::contextMenuCutExposure);
    connect(widget, &HDRBatchExposureWidget::pasteExposure, this, &HDRBatchWindow::contextMenuPasteExposure);
    connect(widget, &HDRBatchExposureWidget::removeExposure, this, &HDRBatchWindow::contextMenuRemoveExposure);
    clearPreviewLabel();
    return widget;
}

bool HDRBatchWindow::appendToBatchExposureSeries(int index, CExposureBatch *exposure)
{
    HDRBatchExposureWidget *w = m_aBatchExposureWidgets.value(index);
    return w && w->AddExposureBatch(exposure);
}

void HDRBatchWindow::refreshBatchExposures()
{
    for (HDRBatchExposureWidget *w : std::as_const(m_aBatchExposureWidgets))
        if (w)
            w->RefreshExposureSeries(true);
}

void HDRBatchWindow::clearBatchExposures()
{
    m_bCancelRequested = false;
    for (int i = m_aBatchExposureWidgets.size() - 1; i >= 0; --i) {
        HDRBatchExposureWidget *w = m_aBatchExposureWidgets[i];
        if (!w)
            continue;
        m_pImagesLayout->removeWidget(w);
        delete w;
    }
    m_aBatchExposureWidgets.clear();
    m_pImagesGroupBox->setTitle(m_strImagesTitle);
    s_pCurrentlyCutBatchExposure = nullptr;
    s_pCurrentlyCutExposureLabel = nullptr;
    clearPreviewLabel();
}

int HDRBatchWindow::getNumVisibleBatchExposures() const
{
    int n = 0;
    for (HDRBatchExposureWidget *w : m_aBatchExposureWidgets)
        if (w && !w->isHidden())
            ++n;
    return n;
}

void HDRBatchWindow::updateImagesTitle()
{
    m_pImagesGroupBox->setTitle(m_strImagesTitle + QStringLiteral(": %1").arg(getNumVisibleBatchExposures()));
}

void HDRBatchWindow::disableBatchExposure(quint32 index)
{
    ThreadHandOff::signalReceived(); // the processing thread is done with the series
    HDRBatchExposureWidget *w = m_aBatchExposureWidgets.value((int)index);
    if (!w)
        return;
    if (w == s_pCurrentlyCutBatchExposure)
        resetCutState();
    clearPreviewLabel();
    w->setChecked(false);
    w->hide();
    w->DeleteExposureSeries();
    updateImagesTitle();
}

void HDRBatchWindow::removeBatchExposure(quint32 index)
{
    HDRBatchExposureWidget *w = m_aBatchExposureWidgets.value((int)index);
    if (!w)
        return;
    if (w == s_pCurrentlyCutBatchExposure)
        resetCutState();
    m_pImagesLayout->removeWidget(w);
    delete w;
    m_aBatchExposureWidgets[(int)index] = nullptr;
    updateImagesTitle();
}

int HDRBatchWindow::indexOfSender() const
{
    QObject *s = sender();
    for (int i = 0; i < m_aBatchExposureWidgets.size(); ++i)
        if (m_aBatchExposureWidgets[i] && m_aBatchExposureWidgets[i] == s)
            return i;
    return -1;
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    if (IsRunning())
        return;
    const int i = indexOfSender();
    if (i >= 0)
        disableBatchExposure((quint32)i);
}

void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    const int i = indexOfSender();
    if (i >= 0) {
        m_aBatchExposureWidgets[i]->RememberFilePaths();
        m_vSeriesToOpen = m_aBatchExposureWidgets[i]->Files();
    }
    QTimer::singleShot(5, this, &HDRBatchWindow::close);
}

void HDRBatchWindow::allActiveClicked()
{
    for (HDRBatchExposureWidget *w : std::as_const(m_aBatchExposureWidgets))
        if (w && w->isEnabled())
            w->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked()
{
    for (HDRBatchExposureWidget *w : std::as_const(m_aBatchExposureWidgets))
        if (w && w->isEnabled())
            w->setChecked(false);
}

void HDRBatchWindow::onepicSeriesClicked()
{
    for (int i = 0; i < m_aBatchExposureWidgets.size(); ++i) {
        HDRBatchExposureWidget *w = m_aBatchExposureWidgets[i];
        if (w && w->isEnabled() && w->Series() && w->Series()->GetNumExposures() == 1)
            disableBatchExposure((quint32)i);
    }
}

void HDRBatchWindow::stopClicked()
{
    if (IsRunning())
        return;
    stopImageLoading();
    for (HDRBatchExposureWidget *w : std::as_const(m_aBatchExposureWidgets))
        if (w)
            w->m_bReady = true;
    startPreviewCalculation(-1, -1, true);
}

// --- single images (no menu offers these; the series widget's actions reach them) -------------------------------------

int HDRBatchWindow::indexOf(const HDRBatchExposureWidget *widget) const
{
    for (int i = 0; i < m_aBatchExposureWidgets.size(); ++i)
        if (widget && m_aBatchExposureWidgets[i] == widget)
            return i;
    return -1;
}

void HDRBatchWindow::resetCutState()
{
    if (s_pCurrentlyCutExposureLabel)
        s_pCurrentlyCutExposureLabel->setEnabled(true);
    s_pCurrentlyCutBatchExposure = nullptr;
    s_pCurrentlyCutExposureLabel = nullptr;
}

void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabelBase *label)
{
    const int i = indexOfSender();
    if (i < 0 || !label || IsRunning())
        return;
    label->setEnabled(true);
    if (label == s_pCurrentlyCutExposureLabel)
        resetCutState();
    HDRBatchExposureWidget *source = m_aBatchExposureWidgets[i];
    auto *exposure = dynamic_cast<CExposureBatch *>(source->RemoveExposureBatch(label, false));
    if (!exposure)
        return;
    if (source->Series()->GetNumExposures() == 0)
        disableBatchExposure((quint32)i);
    HDRBatchExposureWidget *created = addBatchExposureSeries(exposure);
    created->m_bReady = true;
    m_pImagesScrollArea->verticalScrollBar()->setValue(0);
    startPreviewCalculation(m_aBatchExposureWidgets.size() - 1, -1, true);
}

void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabelBase *label)
{
    const int i = indexOfSender();
    if (i < 0 || !label || IsRunning())
        return;
    resetCutState();
    label->setEnabled(false);
    s_pCurrentlyCutBatchExposure = m_aBatchExposureWidgets[i];
    s_pCurrentlyCutExposureLabel = label;
}

void HDRBatchWindow::contextMenuPasteExposure()
{
    const int target = indexOfSender();
    const int source = indexOf(s_pCurrentlyCutBatchExposure);
    if (target < 0 || source < 0 || target == source || IsRunning()) {
        return;
    }
    HDRBatchExposureWidget *from = m_aBatchExposureWidgets[source];
    HDRBatchExposureWidget *to = m_aBatchExposureWidgets[target];
    HDRExposureLabelBase *label = s_pCurrentlyCutExposureLabel;
    resetCutState();
    auto *exposure = dynamic_cast<CExposureBatch *>(from->RemoveExposureBatch(label, false));
    if (!exposure)
        return;
    // A full series refuses the image: it goes back where it came from.
    if (!to->AddExposureBatch(exposure) && !from->AddExposureBatch(exposure))
        delete exposure;
    if (from->Series() && from->Series()->GetNumExposures() == 0) {
        disableBatchExposure((quint32)source);
        startPreviewCalculation(-1, target, true);
    } else {
        startPreviewCalculation(source, target, true);
    }
}

void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabelBase *label)
{
    const int i = indexOfSender();
    if (i < 0 || !label || IsRunning())
        return;
    if (label == s_pCurrentlyCutExposureLabel)
        resetCutState();
    HDRBatchExposureWidget *w = m_aBatchExposureWidgets[i];
    w->RemoveExposureBatch(label, true);
    if (!w->Series() || w->Series()->GetNumExposures() == 0)
        disableBatchExposure((quint32)i);
    else
        startPreviewCalculation(i, -1, true);
}
