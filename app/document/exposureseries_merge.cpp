// The merge: the base exposure copied into the series' result, sharpened a
// little at preview size, replaced by the heat map when that view is on,
// and calibrated with the series' dark and flat frames. The preview size is
// always computed; outside preview mode the full size follows.
#include "document/alignmentscheduler.h"
#include "document/exposureseries.h"
#include "document/loaddevelopment.h"
#include "document/seriessupport.h"

#include "core/enginelock.h"
#include "core/hdrprogresswindow.h"
#include "core/poolwork.h"
#include "core/openclmanager.h"
#include "core/options.h"
#include "stack/processinghost.h"

#include "MP_calibration.h"
#include "MP_fusion.h"
#include "MP_runtime.h"
#include "MP_tonetables.h"

#include <QElapsedTimer>

#include <cstring>

using namespace SeriesSupport;

namespace {

// Puts the engine's and the options' switches back on every way out.
class MergeState
{
public:
    MergeState() : m_panorama(MP_UI_GetPanoramaMode()), m_preview(COptions::getInstance()->m_bPreviewMode) {}
    ~MergeState()
    {
        COptions::getInstance()->m_bPreviewMode = m_preview;
        MP_UI_SetPanoramaMode(m_panorama);
        if (m_calculating)
            MP_UI_SetIsCalculatingMode(0);
    }
    MergeState(const MergeState &) = delete;
    MergeState &operator=(const MergeState &) = delete;
    bool previewOnEntry() const { return m_preview; }
    void calculating()
    {
        MP_UI_SetIsCalculatingMode(1);
        m_calculating = true;
    }

private:
    int m_panorama;
    bool m_preview;
    bool m_calculating = false;
};

void runOnResult(const char *kernel, unsigned short *result, int width, int height, MP_Params *params)
{
    OpenCLManager::getInstance()->executeKernel(kernel, (unsigned)width, (unsigned)height, result, result, 6, 6, params,
                                                -1, 0.0f, 0.0f, true, true);
}

} // namespace

bool CExposureSeries::EnsureResultBuffer(bool preview)
{
    if (!m_pusBuffer && !m_pusPreviewBuffer && IExposure::CreateBuffer())
        return true;
    // One buffer may have been freed on its own (the full size in preview
    // mode): it is made again before its pass.
    unsigned short *&buffer = preview ? m_pusPreviewBuffer : m_pusBuffer;
    const int w = preview ? m_iPreviewWidth : m_iWidth, h = preview ? m_iPreviewHeight : m_iHeight;
    if (!buffer && w > 0 && h > 0) {
        const size_t bytes = (size_t)w * (size_t)h * 6;
        buffer = static_cast<unsigned short *>(PoolWork::allocLarge(bytes));
        if (buffer)
            PoolWork::zero(buffer, bytes);
    }
    if (buffer)
        return true;
    GetProcessingHost()->FatalOutOfMemory(QCoreApplication::translate("IExposure", "Kritischer Fehler"),
                                          trExposure(QT_TRANSLATE_NOOP("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.")));
    return false;
}

bool CExposureSeries::HDR(bool forced, bool)
{
    CEngineLocker engine;
    MergeState state;
    if (MP_UI_GetPainterPanoramaMode() == 1)
        MP_UI_SetPanoramaMode(1);
    const bool p = state.previewOnEntry();
    if (!forced && !HasStateChanged(true))
        return false;

    state.calculating();
    MP_UI_SetIntegralHDRMultiplier(0.0f);
    MP_UI_SetIntegralHDRFusionMetric(0);
    IProcessingHost *host = GetProcessingHost();
    host->EnableSaveProject();
    if (host->IncreaseChangeCounter() > 2)
        host->UnselectTimeline();
    host->UpdateWindowTitle();

    static QElapsedTimer s_lastMerge;
    HDRProgressThread::OpenCategory(3, false);
    HDRProgressThread::SetTitle(trTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bildvorbereitung")));
    host->FitToScreenOnFirstCalculation();

    const SLoadDevelopmentOptions development = GetLoadDevelopmentOptions();
    MP_Pre_calcPixelMWtable(development.bDeGhost ? development.fDeGhostBlend : 1.0f);

    const bool out = kernelOutput();
    const bool dock = host->HasDock();
    const SFrameSettings frames = dock ? host->GetFrameSettings() : SFrameSettings{};
    QString lastLine; // the last diagnostic line this merge formatted
    auto note = [&](QString line) {
        lastLine = line;
        std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    };
    const int passes = p ? 1 : 2;
    for (int r = 0; r < passes; ++r) {
        const bool preview = r == 0;
        const bool last = r == passes - 1;
        COptions::getInstance()->m_bPreviewMode = preview;
        const int width = preview ? m_iPreviewWidth : m_iWidth;
        const int height = preview ? m_iPreviewHeight : m_iHeight;
        if (out) {
            printRule();
            note(QString::asprintf("%11.4f ms Time since last HDR - MP_buffer_size: %zu",
                                   s_lastMerge.isValid() ? (double)s_lastMerge.nsecsElapsed() / 1e6 : 0.0,
                                   MP_GetBufferSize()));
        }
        s_lastMerge.start();
        if (last)
            HDRProgressThread::AddMessage(3, tr("Berechne HDR-Bild"), 0, 0.0f);

        for (CExposure *e : m_vecExposures)
            if (e->m_bSynthetic && e->m_bSyntheticPreviewMode != preview && m_pMaster)
                e->Synthetic(m_pMaster, e->m_fExposureValue);

        MP_HDR_DATA data;
        std::memset(&data, 0, sizeof(data));
        data.sizex = width;
        data.sizey = height;
        int active = 0;
        for (CExposure *e : m_vecExposures) {
            if (!e->m_bActive)
                continue;
            unsigned short *picture = preview ? e->m_pusPreviewBuffer : e->m_pusBuffer;
            if (active < 3)
                data.source[active] = picture;
            ++active;
            if (e->m_bMaster)
                data.master = picture;
        }
        if (!data.master && active > 0) {
            for (CExposure *e : m_vecExposures)
                if (e->m_bActive && e->m_fAvgLuminance < 0.5f)
                    data.master = preview ? e->m_pusPreviewBuffer : e->m_pusBuffer;
            if (!data.master)
                data.master = data.source[std::min(active, 3) / 2];
        }
        if (!EnsureResultBuffer(preview))
            return true; // the host has ended the program; a test host goes on without a result
        data.dest = preview ? m_pusPreviewBuffer : m_pusBuffer;

        CreateLuminanceRGBFromMaster();
        auto params = makeParams(preview ? MP_UI_GetPreviewScalingFactor() : 1.0f);
        if (out)
            note(QString::asprintf("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f", width, height,
                                   (double)width * height / 1e6, params->previewscalingfactor));
        if (last)
            HDRProgressThread::AddMessage(3, tr("Erzeuge Gewichtungsmaps"), 0, 0.01f);
        MP_UI_SetTime();
        MP_ClearBuffer();
        MP_UI_SetIsHDRLuminanceBalanceNeeded(0);

        // Without an active exposure there is nothing to copy: the result stays.
        if (data.master && data.dest && width > 0 && height > 0) {
            std::memcpy(data.dest, data.master, (size_t)width * (size_t)height * 6);
            if (out)
                note(QString::asprintf("%11.4f ms copy image to HDR", MP_UI_GetTimeDifference()));
            if (preview) {
                params->p[0][0] = 0.4f;
                setBellCurve(*params, 1);
                setLayer(*params, 2);
                runOnResult("MP_calcPixelSharpen", data.dest, width, height, params.get());
            }
            if (out) {
                const double ms = MP_UI_GetTimeDifference();
                note(QString::asprintf("%11.4f ms HDR calculation time - MP_buffer_size: %zu (%5.2f Megapixel/s)", ms,
                                       MP_GetBufferSize(), ms > 0.0 ? (double)width * height / ms / 1000.0 : 0.0));
            }
            if (MP_UI_GetHeatmapMode()) {
                MP_UI_SetTime();
                if (last)
                    HDRProgressThread::AddMessage(3, tr("Erzeuge Luminanz-Karte"), 0, 0.94f);
                CAlignmentScheduler scheduler(32);
                int start = 0;
                for (int i = 1; i <= 32; ++i) {
                    CAlignmentThread *job = scheduler.Enqueue(eLUMINANCE_MAP);
                    job->m_pHDRData = &data;
                    job->m_iRowStart = start;
                    job->m_iRowEnd = std::min(height, (int)(i * height * 0.03125));
                    start = job->m_iRowEnd;
                }
                scheduler.Process();
                if (out)
                    note(QString::asprintf("%11.4f ms Luminance Map", MP_UI_GetTimeDifference()));
            }
        }
        if (last)
            HDRProgressThread::AddMessage(3, tr("Korrekturbilder verrechnen"), 0, 0.3f);

        if (data.dest && (p || (width == m_iWidth && height == m_iHeight))) {
            const int iterations = 1 + (int)(0.1f + 39.0f * frames.fIteration);
            const int method = 1 + (int)(0.1f + 2.0f * frames.fMatrix);
            const int sigma = 1024 + (int)(4096.0f * frames.fSigma);
            CExposure *dark = GetDarkFrame();
            unsigned short *darkPicture = dark ? (preview ? dark->m_pusPreviewBuffer : dark->m_pusBuffer) : nullptr;
            const bool useDark = darkPicture && frames.bDarkActive;
            if (useDark) {
                QElapsedTimer t;
                t.start();
                MP_UI_CalibrateDarkFrame(iterations, data.dest, darkPicture, width, height, method, sigma);
                note(QString::asprintf("%11.4f ms DarkFrame", (double)t.nsecsElapsed() / 1e6));
                if (last)
                    HDRProgressThread::AddMessage(3, tr("Korrekturbilder verrechnen"), 0, 0.5f);
                if (frames.fCloud >= 0.01f) {
                    auto clouds = makeParams((float)MP_UI_GetPreviewScalingFactorFromResolution(m_iWidth, m_iHeight,
                                                                                               width, height));
                    clouds->kernel_exponent = 7.0f;
                    clouds->p[0][0] = 0.05f;
                    clouds->p[1][0] = frames.fCloud;
                    setFlatCurve(*clouds, 2);
                    setLayer(*clouds, 3);
                    runOnResult("MP_calcPixelColorClouds", data.dest, width, height, clouds.get());
                }
            }
            if (last)
                HDRProgressThread::AddMessage(3, tr("Korrekturbilder verrechnen"), 0, 0.7f);
            CExposure *flat = GetFlatFrame();
            unsigned short *flatPicture = flat ? (preview ? flat->m_pusPreviewBuffer : flat->m_pusBuffer) : nullptr;
            if (flatPicture && frames.bFlatActive) {
                QElapsedTimer t;
                t.start();
                Block<unsigned short> copy = allocBlock<unsigned short>(useDark ? (size_t)width * height * 3 : 0);
                if (copy) {
                    std::memcpy(copy.get(), flatPicture, (size_t)width * height * 6);
                    MP_UI_CalibrateDarkFrame(iterations, copy.get(), darkPicture, width, height, method, sigma);
                    MP_UI_CalibrateFlatFrame(data.dest, copy.get(), width, height, frames.fIntensity);
                } else {
                    MP_UI_CalibrateFlatFrame(data.dest, flatPicture, width, height, frames.fIntensity);
                }
                note(QString::asprintf("%11.4f ms FlatFrame", (double)t.nsecsElapsed() / 1e6));
            }
        }
        if (dock)
            host->SetDeNoiseDarkFlatLoadButtonEnabled();
        if (last) {
            QString text = tr("HDR-Berechnung abgeschlossen");
            if (!lastLine.isEmpty())
                text += QLatin1Char(' ') + lastLine.trimmed();
            HDRProgressThread::AddMessage(3, text, 0, 1.0f);
        }
    }
    if (!host->IsPostProcessingDockVisible())
        host->UpdateCompareWindow();
    return true;
}
