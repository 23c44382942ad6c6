// Automatic de-ghosting, the source and colour noise of the master, and the
// latitude optimisation of the real exposures.
#include "document/alignmentscheduler.h"
#include "MP_poolbytes.h"
#include "document/exposureseries.h"
#include "document/loaddevelopment.h"
#include "document/seriessupport.h"

#include "core/enginelock.h"
#include "core/hdrprogresswindow.h"
#include "core/openclmanager.h"
#include "core/threadhandoff.h"
#include "stack/processinghost.h"

#include "MP_fusion.h"
#include "MP_noise.h"
#include "MP_runtime.h"
#include "MP_stats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace SeriesSupport;

namespace {

// Runs the update of the windows on the GUI thread: at once there, queued
// from another thread (a batch series measures on its processing thread).
void onGuiThread(std::function<void(IProcessingHost *)> update)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        update(GetProcessingHost());
        return;
    }
    ThreadHandOff::post(
        app, [update = std::move(update)] { update(GetProcessingHost()); }, Qt::QueuedConnection);
}

} // namespace

QString CExposureSeries::NoisePercentText(float percent, bool wide)
{
    const float v = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 99.9f);
    return QString::asprintf(wide ? "%5.1f%%" : "%4.1f%%", v);
}

// --- de-ghosting ---------------------------------------------------------------------------------

void CExposureSeries::CalcDeGhostWeights(float strength)
{
    CEngineLocker engine;
    HDRProgressThread::OpenCategory(8, false);
    HDRProgressThread::SetTitle(trTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Geisterbildkorrektur")));
    HDRProgressThread::AddMessage(8, tr("Ermittle Geisterbilder"), 0, 0.0f);
    MP_ClearBuffer();
    printRule("Automatic De-Ghosting");
    CreateLuminanceRGBFromMaster();
    const SLoadDevelopmentOptions development = GetLoadDevelopmentOptions();
    MP_UI_SetDeGhostLocalMode(development.bDeGhostLocal ? 1 : 0);
    MP_UI_SetDeGhostLocalMethod(0);

    const int n = (int)m_vecExposures.size();
    const int W = m_iWidth, H = m_iHeight, w = m_iPreviewWidth, h = m_iPreviewHeight;
    Block<unsigned char> reference = allocBlock<unsigned char>(n > 0 && w > 0 && h > 0 ? (size_t)w * h : 0);
    if (!reference) {
        HDRProgressThread::AddMessage(8, 1.0f);
        return;
    }
    MP_UI_SetTime();
    std::printf("Find best exposure:\n");
    int best = 0;
    for (int i = 0; i < n; ++i)
        if (m_vecExposures[(size_t)i]->m_bMaster)
            best = i;
    std::printf("Best Exposure is %d: 0\n", best);
    const unsigned short *bestPicture = m_vecExposures[(size_t)best]->m_pusPreviewBuffer;
    if (development.bDeGhostLocal)
        MP_convertToDeGhostMTBlocal(bestPicture, reference.get(), w, h, nullptr, nullptr);
    else
        MP_convertToDeGhostMTB(bestPicture, reference.get(), w, h, nullptr, nullptr);
    printTime("%11.4f ms Reference MTB", MP_UI_GetTimeDifference());
    HDRProgressThread::AddMessage(8, 0.2f);

    std::vector<int> found((size_t)n, 0);
    MP_UI_SetTime();
    {
        const int threads = MP_UI_getPossibleThreadsFromMemorySize((unsigned)W, (unsigned)H, 1);
        printThreads(threads);
        CAlignmentScheduler scheduler(threads);
        for (int i = 0; i < n; ++i) {
            CExposure *e = m_vecExposures[(size_t)i];
            if (e->m_bSynthetic || i == best)
                continue;
            CAlignmentThread *job = scheduler.Enqueue(eDEGHOST);
            job->m_iWidth = W;
            job->m_iHeight = H;
            job->m_iValue1 = w;
            job->m_iValue2 = h;
            job->m_pusImage = e->m_pusPreviewBuffer;
            job->m_pucReferenceMTB = reference.get();
            job->m_psMap = e->m_psMWeightBuffer;
            job->m_psMapPreview = e->m_psMWeightBufferPreview;
            job->m_fDeGhostStrength = strength;
            job->m_iIndex = i;
        }
        scheduler.Process();
        for (const CAlignmentThread *job : scheduler.m_vecThreads)
            found[(size_t)job->m_iIndex] = job->m_iResult;
    }
    printTime("%11.4f ms CalcDeGhostWeights()", MP_UI_GetTimeDifference());
    HDRProgressThread::AddMessage(8, tr("Glätte Geisterbildbereiche"), 0, 0.7f);

    // Smoothing of the painted corrections, full size, then preview size.
    for (const bool preview : {false, true}) {
        MP_UI_SetTime();
        const int sw = preview ? w : W, sh = preview ? h : H;
        auto params = makeParams(1.0f);
        params->p[0][0] = (float)std::max(sw, sh) * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
        params->p[1][0] = 2.0f;
        const int threads = MP_UI_getPossibleThreadsFromMemorySize((unsigned)W, (unsigned)H, 2);
        printThreads(threads);
        CAlignmentScheduler scheduler(threads);
        for (int i = 0; i < n; ++i) {
            if (found[(size_t)i] != 1)
                continue;
            CExposure *e = m_vecExposures[(size_t)i];
            CAlignmentThread *job = scheduler.Enqueue(eBLUR_MAP);
            job->m_psMap = preview ? e->m_psMWeightBufferPreview : e->m_psMWeightBuffer;
            job->m_iWidth = sw;
            job->m_iHeight = sh;
            job->m_pParams = params.get();
        }
        scheduler.Process();
        printTime(preview ? "%11.4f ms CalcDeGhostBlur()-Preview" : "%11.4f ms CalcDeGhostBlur()-Fullsize",
                  MP_UI_GetTimeDifference());
    }
    HDRProgressThread::AddMessage(8, 1.0f);
}

// --- noise values --------------------------------------------------------------------------------------

void CExposureSeries::SetDenoiseSourceValue()
{
    CEngineLocker engine;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    std::printf("-------------------------------------------------------------\nSetDenoiseSourceValue: %f, %f, %f\n", r, g,
                b);
    float noise = 0.0f;
    CExposure *master = nullptr;
    for (CExposure *e : m_vecExposures)
        if (e->m_bMaster && e->m_pusBuffer) {
            MP_UI_FindBestDeNoiseRectangles(m_iWidth, m_iHeight, e->m_pusBuffer);
            noise = MP_MT_GetOptimizeDeNoiseValue(m_iWidth, m_iHeight, e->m_pusBuffer, 1);
            master = e;
        }
    const QString text = NoisePercentText(noise * 100.0f * 0.666f, false);
    GetProcessingHost()->NoteMeasuredSourceNoise(noise);
    onGuiThread([noise, text](IProcessingHost *host) {
        if (!host->HasDock())
            return;
        host->SetSourceNoiseValue(noise);
        host->SetSourceNoiseLabel(text);
        host->SetSourceNoiseIcon(noise);
        host->SetResultNoiseLabel(text);
        host->SetResultNoiseIcon(noise);
    });
    std::printf("SetDenoiseSourceValue -> %f\n-------------------------------------------------------------\n", noise);
    std::fflush(stdout);
    if (!MP_UI_GetIsBatchMode() && master) {
        const float c = CalcColorNoiseValue(master->m_pusBuffer, (unsigned)m_iWidth, (unsigned)m_iHeight);
        const QString colour = NoisePercentText(c * 100.0f, true);
        onGuiThread([colour](IProcessingHost *host) {
            if (host->HasDock())
                host->SetColorNoiseLabel(colour);
        });
    }
    int iso = -1;
    for (const CExposure *e : m_vecExposures)
        if (e->m_bMaster)
            iso = e->m_iISOSpeedRatings;
    onGuiThread([iso](IProcessingHost *host) {
        if (host->HasDock())
            host->SetDeNoiseExifToLabel(iso);
    });
}

namespace {

// The colour-noise difference of a picture and its colour-denoised copy,
// summed per band of rows on the task pool.
struct ColourDifferenceVars {
    const unsigned short *picture = nullptr, *denoised = nullptr;
    size_t width = 0;
    std::vector<double> sums;
};

void colourDifferenceRows(TaskFuncParams p)
{
    auto &v = *static_cast<ColourDifferenceVars *>(p.vars);
    double sum = 0.0;
    for (size_t i = (size_t)p.starty * v.width; i < (size_t)p.endy * v.width; ++i) {
        const int dr = std::abs((int)v.picture[i * 3] - (int)v.denoised[i * 3]);
        const int dg = std::abs((int)v.picture[i * 3 + 1] - (int)v.denoised[i * 3 + 1]);
        const int db = std::abs((int)v.picture[i * 3 + 2] - (int)v.denoised[i * 3 + 2]);
        sum += (double)std::max(dr, std::max(dg, db)) * (1.0 / 65535.0);
    }
    v.sums[(size_t)p.part] = sum;
}

} // namespace

float CExposureSeries::CalcColorNoiseValue(unsigned short *picture, unsigned width, unsigned height)
{
    CEngineLocker engine;
    GetProcessingHost()->SetLuminanceRGBBySliderValues();
    const size_t pixels = (size_t)width * (size_t)height;
    Block<unsigned short> scratch = allocBlock<unsigned short>(pixels * 3);
    if (!picture || !scratch)
        return 0.0f;
    auto params = makeParams(1.0f);
    params->p[0][0] = 0.5f;
    params->p[1][0] = 1.0f;
    setFlatCurve(*params, 2);
    setLayer(*params, 3);
    MP_MT_CopyBytes(scratch.get(), picture, pixels * 6); // a kernel that does not run leaves no difference
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelDeNoiseColor", width, height, picture, scratch.get(), 6, 6,
                                                params.get(), -1, 0.0f, 0.0f, true, true);
    ColourDifferenceVars vars;
    vars.picture = picture;
    vars.denoised = scratch.get();
    vars.width = width;
    const int bands = std::max(1, std::min((int)height, 4 * MP_TaskCount()));
    vars.sums.assign((size_t)bands, 0.0);
    TaskFuncParams t{};
    t.vars = &vars;
    if (MP_UI_GetIsCalculatingCancelRequest() == 0) {
        MP_QueueNumberedRowBands(colourDifferenceRows, t, 0, (int)height, bands);
        C_WaitTasks();
    }
    double sum = 0.0;
    for (double s : vars.sums)
        sum += s;
    const float m = pixels ? (float)(sum / (double)pixels) : 0.0f;
    const float score = std::clamp(1.0f / std::max(1.0f, 1.0f + 8e-7f * std::pow(m, -5.0f)), 0.0f, 1.0f);
    std::printf("ColorNoise: %f -> %f\n", m, score);
    std::fflush(stdout);
    return score;
}

// --- latitude ----------------------------------------------------------------------------------------

void CExposureSeries::OptimizeLatitudeExpose()
{
    CEngineLocker engine;
    MP_UI_SetShowExecuteKernelOutput(0);
    QElapsedTimer timer;
    timer.start();
    HDRProgressThread::OpenCategory(7, false);
    HDRProgressThread::SetTitle(trTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Belichtungsoptimierung")));
    const double e = MP_UI_GetLatitudeOptimizeExponent();
    printRule();
    std::printf("OptimizeLatitude -> Exponent: %f\n", e);
    HDRProgressThread::AddMessage(7, tr("Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
    HDRProgressThread::AddMessage(7, tr("Belichtungen werden ermittelt"), 0);

    const int n = (int)m_vecExposures.size();
    const int W = m_iWidth, H = m_iHeight, w = m_iPreviewWidth, h = m_iPreviewHeight;
    auto eligible = [](const CExposure *x) { return !x->m_bSynthetic && x->m_pusPreviewBuffer; };
    auto luminance = [&](const CExposure *x) {
        return MP_UI_GetAverageLuminanceFull(x->m_pusPreviewBuffer, (float)w, (float)h);
    };
    double lo = 1.0, hi = 0.0;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const CExposure *x = m_vecExposures[(size_t)i];
        if (eligible(x)) {
            const double L = luminance(x);
            lo = std::min(lo, L);
            hi = std::max(hi, L);
            ++k;
        }
        HDRProgressThread::AddMessage(7, 0.1f * (float)(i + 1) / (float)n);
    }
    std::printf("Bilder:%d Min: %f Max:%f\n", k, lo, hi);
    if (hi - lo < 0.1) {
        lo = std::pow(lo, 1.6666666);
        hi = std::pow(hi, 0.6);
        std::printf("Belichtungsdistanz vergrößern Min: %f Max:%f\n", lo, hi);
    }
    void *scratch = w > 0 && h > 0 ? MP_UpdateBuffer((size_t)w * (size_t)h * 6) : nullptr;
    if (k > 2 && scratch) {
        CAlignmentScheduler scheduler(MP_UI_getPossibleThreadsFromMemorySize((unsigned)w, (unsigned)h, 7));
        int j = 0;
        for (int i = 0; i < n; ++i) {
            CExposure *x = m_vecExposures[(size_t)i];
            if (eligible(x)) {
                const double L = luminance(x);
                if (L >= lo && L <= hi) {
                    const double T = lo + (hi - lo) * std::pow((double)j / (double)(k - 1), e);
                    std::printf("%s: %6.4f dlum: %6.4f\n", x->m_strFileName.toUtf8().constData(), L, T);
                    CAlignmentThread *job = scheduler.Enqueue(eOPTIMIZE_LATITUDE);
                    job->m_iWidth = W;
                    job->m_iHeight = H;
                    job->m_iValue1 = w;
                    job->m_iValue2 = h;
                    job->m_pusReference = x->m_pusBuffer;
                    job->m_pusImage = x->m_pusBuffer;
                    job->m_pExtra1 = x->m_pusPreviewBuffer;
                    job->m_pExtra2 = x->m_pusPreviewBuffer;
                    job->m_fLatitude1 = (float)L;
                    job->m_fLatitude2 = (float)T;
                }
                ++j;
            }
            HDRProgressThread::AddMessage(7, 0.1f + 0.7f * (float)(i + 1) / (float)n);
        }
        std::fflush(stdout);
        scheduler.Process();
    }
    HDRProgressThread::AddMessage(7, tr("Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
    std::printf("%6.2f ms OptimizeLatitude Full\n", (double)timer.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    MP_UI_SetShowExecuteKernelOutput(1);
}
