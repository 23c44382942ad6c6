#include "ui/batch/batchseriesjob.h"

#include "core/enginelock.h"
#include "core/hdrprogresswindow.h"
#include "core/options.h"
#include "stack/postprocessing.h"
#include "ui/batch/batchhost.h"

#include <QCoreApplication>
#include <QMutex>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

QString Tr(const char *text) { return QCoreApplication::translate("HDRBatchExposureWidget", text); }

QMutex g_seamMutex;
StackRunner g_stackRunner;
FusionRunner g_fusionRunner;
BatchMessageSink g_sink;

// Sets the preview-mode flag on every way out.
class PreviewModeRestore
{
public:
    PreviewModeRestore() { COptions::getInstance()->m_bPreviewMode = false; }
    ~PreviewModeRestore() { COptions::getInstance()->m_bPreviewMode = true; }
};

bool runStack(CPostProcessing *stack, CExposureSeries *series, bool preview)
{
    StackRunner runner;
    {
        QMutexLocker lock(&g_seamMutex);
        runner = g_stackRunner;
    }
    if (runner) {
        runner(stack, series, preview);
        return true;
    }
    if (!stack || !series)
        return false;
    const int w = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const int h = preview ? series->m_iPreviewHeight : series->m_iHeight;
    unsigned short *buffer = preview ? series->m_pusPreviewBuffer : series->m_pusBuffer;
    if (!buffer || w <= 0 || h <= 0)
        return false;
    stack->SetAccordingExposureSeries(series);
    CPostProcessing::InitBuffer(buffer, QSize(w, h), QSize(w, h), preview);
    stack->Process((unsigned)w, (unsigned)h, preview);
    const QSize size = preview ? CPostProcessing::GetPreviewBufferSize() : CPostProcessing::GetBufferSize();
    return (preview ? CPostProcessing::GetPreviewBuffer() : CPostProcessing::GetBuffer()) && size == QSize(w, h);
}

} // namespace

int IsoIndex(float iso)
{
    int best = 0;
    for (int i = 1; i < kIsoSteps; ++i)
        if (std::fabs(kIsoTable[i] - iso) < std::fabs(kIsoTable[best] - iso))
            best = i;
    return best;
}

float IsoSearchTarget(int strength)
{
    if (strength == 0)
        return 0.005f;
    if (strength == 2)
        return 0.023f;
    return 0.011f;
}

int RunIsoSearch(int sourceIndex, float target, bool previewSize, const std::function<float()> &measure,
                 const std::function<void(int index)> &process, const std::function<QString(int index)> &title)
{
    int t = std::clamp(sourceIndex, 0, kIsoSteps - 1);
    process(t);
    if (previewSize)
        return t;
    bool measured[kIsoSteps] = {};
    float bestDistance = 100.0f;
    int best = -1;
    int direction = 0;
    int stop = 0;
    for (int iteration = 0; iteration < kIsoSteps - 1; ++iteration) {
        const float m = measure();
        measured[t] = true;
        if (std::fabs(m - target) < bestDistance) {
            bestDistance = std::fabs(m - target);
            best = t;
        }
        int next = t;
        if (bestDistance <= 0.2f * target) {
            ++stop;
        } else if (m <= target) {
            if (t == 0)
                break;
            next = t == 1 ? 0 : std::clamp(bestDistance > 0.75f * target ? t - 2 : t - 1, 0, kIsoSteps - 1);
            if (direction == 1)
                ++stop;
            direction = -1;
        } else {
            if (t == kIsoSteps - 1)
                break;
            next = t == kIsoSteps - 2 ? kIsoSteps - 1
                                      : std::clamp(bestDistance > 2.5f * target ? t + 2 : t + 1, 0, kIsoSteps - 1);
            if (direction == -1)
                ++stop;
            direction = 1;
        }
        t = next;
        if (!measured[t])
            process(t);
        if (stop > 0)
            break;
    }
    // The best preset is applied last, the top of the table included.
    if (best >= 0 && best < kIsoSteps) {
        std::printf("Final Value: %s - bestidx: %d\n", title(best).toUtf8().constData(), best);
        std::fflush(stdout);
        process(best);
    }
    return best;
}

SBatchCalcSnapshot TakeCalcSnapshot(bool automatik, int strength, unsigned int presetIdx)
{
    IBatchHost *host = GetBatchHost();
    SBatchCalcSnapshot s;
    s.strHDRKernel = host->HDRKernelName();
    host->HDRParameterValues(s.pfHDRParameters);
    s.fSigmoid = host->HDRSigmoidValue();
    s.bDenoiseAutomatik = automatik;
    s.iStrength = strength;
    s.uiPresetIdx = presetIdx;
    s.bResetGrain = host->ResetGrainOption();
    if ((int)presetIdx < host->PresetTileCount() && !host->PresetTile((int)presetIdx).bUnreadable)
        s.pPresetStack = host->PresetStack((int)presetIdx);
    const QString category = host->CategoryName(2);
    for (int i = 0; i < kIsoSteps; ++i) {
        s.pIsoStacks[i] = host->IsoPreset(kIsoTable[i]);
        s.strIsoTitles[i] = category + QLatin1Char(' ') + QString::asprintf("ISO %d", kIsoTable[i]);
    }
    return s;
}

void SetStackRunner(StackRunner runner)
{
    QMutexLocker lock(&g_seamMutex);
    g_stackRunner = std::move(runner);
}

void SetFusionRunner(FusionRunner runner)
{
    QMutexLocker lock(&g_seamMutex);
    g_fusionRunner = std::move(runner);
}

void SetBatchMessageSink(BatchMessageSink sink)
{
    QMutexLocker lock(&g_seamMutex);
    g_sink = std::move(sink);
}

static void post(const QString &text, int type, float progress)
{
    BatchMessageSink sink;
    {
        QMutexLocker lock(&g_seamMutex);
        sink = g_sink;
    }
    if (sink) {
        sink(text, type, progress);
        return;
    }
    if (progress < 0.0f)
        HDRProgressThread::AddMessage(kBatchCategory, text, (quint32)type);
    else
        HDRProgressThread::AddMessage(kBatchCategory, progress);
}

void PostBatchMessage(const QString &text, int type) { post(text, type, -1.0f); }
void PostBatchProgress(float progress) { post(QString(), 0, progress); }

// --- the job ---------------------------------------------------------------------------------------------------

CBatchSeriesJob::CBatchSeriesJob() : m_pExposureSeries(new CExposureSeries(true)) {}

CBatchSeriesJob::~CBatchSeriesJob() { DeleteSeries(); }

CExposureSeries *CBatchSeriesJob::NewSeries()
{
    DeleteSeries();
    m_pExposureSeries = new CExposureSeries(true);
    return m_pExposureSeries;
}

void CBatchSeriesJob::DeleteSeries()
{
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
}

void CBatchSeriesJob::RememberFilePaths()
{
    m_vecFiles.clear();
    if (!m_pExposureSeries)
        return;
    for (CExposure *e : m_pExposureSeries->m_vecExposures) {
        SExposure request;
        request.strFilePath = e->m_strFilePath;
        request.pBitmap = nullptr;
        request.fAvgLuminance = -1.0f;
        m_vecFiles.append(request);
    }
}

void CBatchSeriesJob::CalculateHDR(const SBatchCalcSnapshot &snapshot)
{
    if (!m_pExposureSeries)
        return;
    m_pExposureSeries->m_strHDRKernel = snapshot.strHDRKernel;
    std::memcpy(m_pExposureSeries->m_pfHDRParameters, snapshot.pfHDRParameters,
                sizeof(snapshot.pfHDRParameters));
    m_pExposureSeries->HDR(false, false);
}

bool CBatchSeriesJob::Build(const SBatchCalcSnapshot &snapshot)
{
    CExposureSeries *series = NewSeries();
    series->m_strHDRKernel = snapshot.strHDRKernel;
    std::memcpy(series->m_pfHDRParameters, snapshot.pfHDRParameters, sizeof(snapshot.pfHDRParameters));
    PostBatchMessage(Tr(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bildvorbereitung")) + QStringLiteral(": ") + m_strTitle, 0);
    VecSExp files = m_vecFiles;
    series->AddSeries(files);
    if (series->GetNumExposures() == 0) {
        PostBatchMessage(Tr(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Belichtungsreihe konnte nicht geladen werden.")), 1);
        return false;
    }
    return true;
}

unsigned short *CBatchSeriesJob::CalculateResult(const SBatchCalcSnapshot &snapshot, int *width, int *height,
                                                 QString *masterPath)
{
    PreviewModeRestore previewMode;
    if (!Build(snapshot))
        return nullptr;
    PostBatchMessage(Tr(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Entrauschen")) + QStringLiteral(": ") + m_strTitle, 0);
    const bool processed = CalculatePP(snapshot);
    CExposureSeries *series = m_pExposureSeries;
    if (width)
        *width = series->m_iWidth;
    if (height)
        *height = series->m_iHeight;
    if (masterPath)
        *masterPath = series->m_pMaster ? series->m_pMaster->m_strFilePath : series->m_vecExposures.front()->m_strFilePath;
    return processed ? CPostProcessing::GetBuffer() : series->m_pusBuffer;
}

FIBITMAP *CBatchSeriesJob::Calculate32BitHDR(const SBatchCalcSnapshot &snapshot)
{
    PreviewModeRestore previewMode;
    if (!Build(snapshot))
        return nullptr;
    CExposureSeries *series = m_pExposureSeries;
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, series->m_iWidth, series->m_iHeight);
    if (!bitmap)
        return nullptr;
    MP_HDR_DATA data;
    std::memset(&data, 0, sizeof(data));
    data.sizex = series->m_iWidth;
    data.sizey = series->m_iHeight;
    int used = 0;
    unsigned short *lastActive = nullptr;
    for (CExposure *e : series->m_vecExposures) {
        if (!e->m_bActive || used >= 3)
            continue;
        data.source[used] = e->m_pusBuffer;
        data.weightmap[used] = e->m_pusAWeightBuffer;
        data.correctionmap[used] = e->m_psMWeightBuffer;
        data.averageluminance[used] = e->m_fAvgLuminance;
        if (e->m_bMaster)
            data.master = e->m_pusBuffer;
        lastActive = e->m_pusBuffer;
        ++used;
    }
    if (used == 0) {
        // Nothing active to fuse: no reference picture exists.
        FreeImage_Unload(bitmap);
        PostBatchMessage(Tr(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Belichtungsreihe konnte nicht geladen werden.")), 1);
        return nullptr;
    }
    if (!data.master)
        data.master = lastActive;
    data.fusionparameter = 0.5f;
    data.fibitmap = bitmap;
    FusionRunner runner;
    {
        QMutexLocker lock(&g_seamMutex);
        runner = g_fusionRunner;
    }
    CEngineLocker engine;
    if (runner)
        runner(&data);
    else
        MP_UI_calcHDRfusionIntegralf32toFiBitmap(&data, 0, data.sizey, 4);
    return bitmap;
}

bool CBatchSeriesJob::CalculatePP(const SBatchCalcSnapshot &snapshot)
{
    CEngineLocker engine;
    CExposureSeries *series = m_pExposureSeries;
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    if (!snapshot.bDenoiseAutomatik) {
        if (!snapshot.pPresetStack) {
            PostBatchMessage(Tr(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Die gewählte Voreinstellung konnte nicht gelesen werden.")), 2);
            return false;
        }
        return runStack(snapshot.pPresetStack.get(), series, preview);
    }
    if (series)
        series->SetDenoiseSourceValue();
    IBatchHost *host = GetBatchHost();
    const float step = std::clamp(host->SourceISOStep(), 50.0f, 4000000.0f);
    const int source = IsoIndex(step);
    std::printf("%s\n", snapshot.strIsoTitles[source].toUtf8().constData());
    std::fflush(stdout);
    if (snapshot.bResetGrain)
        host->SetDeNoiseAutoGrainValues(true);
    bool processed = false;
    RunIsoSearch(
        source, IsoSearchTarget(snapshot.iStrength), preview, [host] { return host->ResultNoiseValue(); },
        [&](int index) {
            if (snapshot.pIsoStacks[index] && runStack(snapshot.pIsoStacks[index].get(), series, preview))
                processed = true;
        },
        [&](int index) { return snapshot.strIsoTitles[index]; });
    return processed;
}
