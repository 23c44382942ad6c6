// Running an operator stack: buffer preparation, the run with its operator
// loop and the special sequences of the luminance denoise and tone-mapping
// kernels. Film type and finishing passes are in their own files.
#include "stack/postprocessing.h"
#include "MP_poolbytes.h"

#include "core/enginelock.h"
#include "core/hdrprogresswindow.h"
#include "document/iexposure.h"
#include "core/openclmanager.h"
#include "core/options.h"
#include "stack/processingengine.h"
#include "stack/processinghost.h"

#include "MP_masks.h"
#include "MP_runtime.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

constexpr int kCategory = 5;
constexpr int kSmallBuffer = 250;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void printBanner(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

size_t bufferBytes(const QSize &size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return 0;
    return (size_t)size.width() * (size_t)size.height() * 6;
}

// The engine lock for runs on threads other than the GUI thread (batch work).
std::unique_lock<std::recursive_mutex> engineLockOffGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return {};
    return std::unique_lock<std::recursive_mutex>(EngineLock::mutex());
}

void clearRows(MP_Params *params)
{
    std::memset(params->p, 0, sizeof(params->p));
}

void setLayerRow(float *row, float mode, float opacity)
{
    row[0] = mode;
    row[1] = opacity;
}

// Row j of `params` = set j of the operator (sets beyond the matrix are not
// kernel rows); with a noise area, row g is the area geometry.
void copySets(MP_Params *params, const SOperator &op, int g, const SNoiseAreaSettings &area)
{
    const int sets = op.vecParameters.size() < MP_PARAM_SLOTS ? (int)op.vecParameters.size() : MP_PARAM_SLOTS;
    for (int j = 0; j < sets; ++j)
        std::memcpy(params->p[j], op.vecParameters[j].pfValues, sizeof(params->p[j]));
    if (area.iMode != 0 && g >= 0)
        CPostProcessing::SetGeometryModeToParams(params, g, area.iMode, area.fSize + 0.5f);
}

// Display name of an operator for progress lines.
QString operatorLabel(const SOperator &op)
{
    return op.strName.isEmpty() ? op.strKernel : op.strName;
}

} // namespace

// --- shared steps of a run -----------------------------------------------------

void CPostProcessing::FillRecordHeader(MP_Params *params, const SRun &run)
{
    std::memset(params, 0, sizeof(*params));
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor =
        MP_UI_GetPreviewScalingFactorFromResolution((int)run.fullWidth, (int)run.fullHeight, run.width, run.height);
    params->kernel_exponent = MP_UI_GetKernelExponent();
}

int CPostProcessing::RunKernel(const char *kernel, const SRun &run, MP_Params *params, int category, float start,
                               float span, const unsigned short *source)
{
    unsigned short *src = source ? const_cast<unsigned short *>(source) : run.buffer;
    if (run.thumbnail) {
        category = -1;
        start = 0.0f;
        span = 0.0f;
    }
    const int result = OpenCLManager::getInstance()->executeKernel(kernel, (unsigned int)run.width,
                                                                    (unsigned int)run.height, src, run.buffer, 6, 6,
                                                                    params, category, start, span);
    if (result == -1 && !run.thumbnail) {
        const QString name = QString::fromLatin1(kernel).mid(12);
        HDRProgressThread::AddMessage(
            kCategory,
            name + QStringLiteral(": ")
                + QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."),
            2);
    }
    return result;
}

void CPostProcessing::SetCurveRow(float *row, const float (&y)[6])
{
    static const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = x[i];
        row[2 * i + 1] = y[i];
    }
}

bool CPostProcessing::PrintBanners(const SRun &run)
{
    return MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1 && !run.thumbnail;
}

// --- buffer preparation ------------------------------------------------------

void CPostProcessing::InitBuffer(unsigned short *source, const QSize &sourceSize, const QSize &maxSize, bool thumbnail)
{
    auto lock = engineLockOffGuiThread();
    QSize fitted = sourceSize;
    if (maxSize.width() >= 1 && maxSize.height() >= 1 && sourceSize.width() >= maxSize.width()
        && sourceSize.height() >= maxSize.height()) {
        const float sw = (float)sourceSize.width(), sh = (float)sourceSize.height();
        const float mw = (float)maxSize.width(), mh = (float)maxSize.height();
        if (sw / sh <= mw / mh)
            fitted = QSize((int)(sw * (mh / sh)), maxSize.height());
        else
            fitted = QSize(maxSize.width(), (int)(sh * (mw / sw)));
    }

    unsigned short *&buffer = thumbnail ? _s_pusPreviewBuffer : _s_pusBuffer;
    QSize &size = thumbnail ? _s_PreviewSize : _s_Size;
    if (!buffer || size != fitted) {
        std::free(buffer);
        buffer = nullptr;
        size = QSize(-1, -1);
        const size_t bytes = bufferBytes(fitted);
        buffer = bytes ? static_cast<unsigned short *>(MP_MallocLarge(bytes)) : nullptr;
        if (!buffer) {
            GetProcessingHost()->FatalOutOfMemory(
                QCoreApplication::translate("IExposure", "Kritischer Fehler"),
                QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
            return;
        }
    }

    const auto started = Clock::now();
    if (source)
        EngineServices::ZoomPicture(source, sourceSize.width(), sourceSize.height(), buffer, fitted.width(),
                                    fitted.height());
    else
        std::memset(buffer, 0, bufferBytes(fitted));
    if (MP_UI_GetShowExecuteKernelOutput() == 1) {
        std::printf("CPostProcessing::InitBuffer - PreScale: %g\n", msSince(started));
        std::fflush(stdout);
    }
    size = fitted;
}

void CPostProcessing::SetProcessData()
{
    IProcessingHost *host = GetProcessingHost();
    if (!host->HasDock())
        return;
    const SFilmTypeChoice choice = host->GetFilmTypeChoice();
    m_iFilmTyp = choice.iFilmTyp;
    m_fFilmTypIntensity = choice.fIntensity;
    m_fFilmTypGraining = choice.fGraining;
}

// --- the run ---------------------------------------------------------------------

void CPostProcessing::Process(unsigned int fullWidth, unsigned int fullHeight, bool thumbnail)
{
    auto lock = engineLockOffGuiThread();
    SRun run;
    run.buffer = thumbnail ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = thumbnail ? _s_PreviewSize : _s_Size;
    if (!run.buffer || size.width() <= 0 || size.height() <= 0)
        return;
    run.width = size.width();
    run.height = size.height();
    run.fullWidth = fullWidth;
    run.fullHeight = fullHeight;
    run.thumbnail = thumbnail;
    IProcessingHost *host = GetProcessingHost();

    MP_UI_SetPOIAllowMode(thumbnail ? 0 : 1);
    const bool banners = PrintBanners(run);
    if (banners)
        printBanner("BEGIN");

    if (!thumbnail) {
        // The engine's scratch buffer stays from one main run to the next of
        // the same size (a slider moved, the next preset of a search): its
        // pages are mapped once. A run of another size starts without it, so
        // a larger picture's block does not outlive its picture.
        static QSize s_scratchRunSize;
        if (size != s_scratchRunSize || MP_GetBufferSize() == 0) {
            MP_ClearBuffer();
            s_scratchRunSize = size;
        }
        MP_UI_SetIsCalculatingMode(1);
        host->FitToScreenOnFirstCalculation();
        host->EnableSaveProject();
        if (host->IncreaseChangeCounter() > 2)
            host->UnselectTimeline();
        host->UpdateWindowTitle();
    }

    SetProcessData();

    const int panorama = MP_UI_GetPanoramaMode();
    if (run.width < kSmallBuffer || run.height < kSmallBuffer)
        MP_UI_SetPanoramaMode(0);
    const auto started = Clock::now();

    // The unprocessed copy for kernels that blend with the image as it came.
    unsigned short *unprocessed = nullptr;
    for (const SOperator &op : m_vecOperators) {
        if (op.bActive && MP_UI_checkKernelIsOriginalBlend(op.strKernel.toLatin1().constData())) {
            const size_t bytes = bufferBytes(size);
            unprocessed = static_cast<unsigned short *>(std::malloc(bytes));
            if (unprocessed)
                std::memcpy(unprocessed, run.buffer, bytes);
            break;
        }
    }

    host->SetLuminanceRGBBySliderValues();
    if (host->HasDock() && host->IsDenoiseRGBFromImage())
        EngineServices::SetLuminanceRGBFromBuffer(run.buffer, run.width, run.height);

    if (MP_UI_GetFilmTypeAfterPPMode() == 0) {
        if (banners)
            printBanner("Prcoess Filmtype (Pre) --------------------------------------------");
        ProcessFilmType(fullWidth, fullHeight, thumbnail, run.buffer, size);
    }
    if (banners)
        printBanner("Post-Processing ---------------------------------------------------");

    const SFrameSettings frames = host->GetFrameSettings();
    const bool frameDisplay = host->HasDock() && (frames.bShowDark || frames.bShowFlat);
    if (!frameDisplay && MP_UI_GetShowNoiseAreaMode() == 0)
        ProcessOperators(run, unprocessed);

    ProcessFinishing(run);

    std::free(unprocessed);

    MP_UI_SetPanoramaMode(panorama);
    const double ms = msSince(started);
    if (banners)
        printBanner("END");
    if (MP_UI_GetShowExecuteKernelOutput() == 1) {
        std::printf("%11.4f ms Process()\n", ms);
        std::fflush(stdout);
    }
    host->ReportStatistic("m_iHighestPPCalcTime", (int)ms);
    if (!thumbnail)
        MP_UI_SetIsCalculatingMode(0);
    MP_UI_SetPOIAllowMode(0);
}

// --- the operator loop -------------------------------------------------------------

void CPostProcessing::ProcessOperators(const SRun &run, unsigned short *unprocessed)
{
    IProcessingHost *host = GetProcessingHost();
    const SNoiseAreaSettings area = host->HasDock() ? host->GetNoiseAreaSettings() : SNoiseAreaSettings();
    const bool main = !run.thumbnail;

    int n = 0;
    for (const SOperator &op : m_vecOperators)
        if (op.bActive)
            ++n;
    if (n < 1)
        n = 1;

    static const unsigned short s_noDepth[3] = {0, 0, 0};
    const SBorrowedImage depth = host->GetDepthMap(m_pExposureSeries);

    const int forceMode = MP_UI_GetCalcForceMode();
    auto A = std::make_unique<MP_Params>();
    auto B = std::make_unique<MP_Params>();
    auto saved = std::make_unique<MP_Params>();

    int k = -1;
    for (const SOperator &op : m_vecOperators) {
        if (!op.bActive)
            continue;
        ++k;
        const QByteArray kernelName = op.strKernel.toLatin1();
        const char *kernel = kernelName.constData();
        const float fk = (float)k, fn = (float)n;

        // B: the operator's rows, unpatched.
        const int g = MP_UI_getKernelGeometryIndex(kernel);
        std::memset(B.get(), 0, sizeof(MP_Params));
        copySets(B.get(), op, g, area);

        // A: header, measured range.
        FillRecordHeader(A.get(), run);
        if (op.bReadBWPoint)
            EngineServices::GetMinMaxLuminance(run.buffer, run.width, run.height, &A->lummin, &A->lummax);

        const bool maskKernel = MP_UI_checkKernelIsMask(kernel) != 0;
        if (maskKernel) {
            MP_FXMaskBufferCreate((unsigned int)run.width, (unsigned int)run.height);
            MP_UI_SetCalcForceMode(1);
        }

        float off = 0.0f;
        if (op.iprecalcSmooth > 0) {
            clearRows(A.get());
            A->p[0][0] = 0.05f;
            A->p[1][0] = 0.0f;
            SetCurveRow(A->p[2], {1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 1.0f});
            setLayerRow(A->p[3], 0.0f, g > 0 ? B->p[g - 1][1] : 100.0f);
            if (g >= 0)
                std::memcpy(A->p[4], B->p[g], sizeof(A->p[4]));
            RunKernel("MP_calcPixelLocalContrast", run, A.get(), kCategory, fk / fn, 0.5f / fn);
            off = 0.5f;
        }

        copySets(A.get(), op, g, area);

        if (main)
            HDRProgressThread::AddMessage(kCategory, operatorLabel(op), 0, (fk + off) / fn);

        if (depth.pusBuffer && depth.iWidth > 0 && depth.iHeight > 0) {
            A->depthmapwidth = depth.iWidth;
            A->depthmapheight = depth.iHeight;
            A->depthmap = const_cast<unsigned short *>(depth.pusBuffer);
        } else {
            A->depthmapwidth = 1;
            A->depthmapheight = 1;
            A->depthmap = const_cast<unsigned short *>(s_noDepth);
        }
        const int t = MP_UI_GetTM3dIterations();

        const float start = (fk + off) / fn;
        const float share = (1.0f - off) / fn;

        if (MP_UI_checkKernelIsTonemapping(kernel)) {
            const int mm = MP_UI_GetTonemappingMultipleMode();
            const int units = 2 * t + 21;
            const float unit = share / (float)units;
            const float v = A->p[3][0] > A->p[4][0] ? A->p[3][0] : A->p[4][0];
            if (mm > 0) {
                const float x = A->p[1][0];
                A->p[1][0] = x * (1.0f - x) + x * std::pow(x, 2.71f);
            }
            RunKernel(kernel, run, A.get(), kCategory, start, (float)(20 - mm) * unit);
            const int adaptive = MP_UI_GetAdaptiveLumPerPixelMode();
            MP_UI_SetAdaptiveLumPerPixelMode(0);
            for (int j = 0; j < mm; ++j) {
                A->p[0][0] = 0.0f;
                A->p[1][0] = 0.5f * A->p[1][0] + 0.25f;
                A->p[3][0] = 0.0f;
                A->p[4][0] = 0.0f;
                std::memcpy(A->p[7], B->p[7], sizeof(A->p[7]));
                RunKernel(kernel, run, A.get(), kCategory, start + (float)(20 - mm + j) * unit, unit);
            }
            MP_UI_SetAdaptiveLumPerPixelMode(adaptive);
            if (t > 0) {
                const float d = (float)t * (((float)t - 2.0f) / -18.0f + 1.7f);
                for (int q = 1; q <= t; ++q) {
                    A->p[0][0] = v;
                    A->p[1][0] = (float)q / d;
                    std::memcpy(A->p[2], B->p[7], sizeof(A->p[2]));
                    RunKernel("MP_calcPixelSubSharpen", run, A.get(), kCategory,
                              start + (float)(20 + 2 * (q - 1)) * unit, unit);
                    std::memcpy(A->p[2], B->p[7], sizeof(A->p[2]));
                    RunKernel("MP_calcPixelSubDeNoiseAverage", run, A.get(), kCategory,
                              start + (float)(21 + 2 * (q - 1)) * unit, unit);
                }
                std::memcpy(A->p[2], B->p[7], sizeof(A->p[2]));
                RunKernel("MP_calcPixelSubSharpen", run, A.get(), kCategory, start + (float)(units - 1) * unit,
                          unit);
            }
        } else if (MP_UI_checkKernelIsOriginalBlend(kernel)) {
            // Without the copy the kernel gets no source and leaves the buffer.
            if (unprocessed)
                RunKernel(kernel, run, A.get(), kCategory, start, share, unprocessed);
            else
                OpenCLManager::getInstance()->executeKernel(kernel, (unsigned int)run.width,
                                                            (unsigned int)run.height, nullptr, run.buffer, 6, 6,
                                                            A.get(), main ? kCategory : -1, main ? start : 0.0f,
                                                            main ? share : 0.0f);
        } else if (main && op.strKernel == QLatin1String("MP_calcPixelDeNoiseLumHD")) {
            *saved = *A;
            setLayerRow(A->p[3], 0.0f, 100.0f);
            RunKernel(kernel, run, A.get(), kCategory, start, 0.75f * share);
            *A = *saved;
            A->p[0][0] *= 0.33333f;
            A->p[1][0] *= 0.5f;
            RunKernel(kernel, run, A.get(), kCategory, start + 0.75f * share, 0.25f * share);
        } else if (main && op.strKernel == QLatin1String("MP_calcPixelDeNoiseLumUHD")) {
            *saved = *A;
            setLayerRow(A->p[3], 0.0f, 100.0f);
            RunKernel(kernel, run, A.get(), kCategory, start, 0.75f * share);
            *A = *saved;
            A->p[0][0] *= 0.33333f;
            A->p[1][0] = 0.75f * A->p[1][0] + 0.25f;
            RunKernel("MP_calcPixelDeNoiseLumHD", run, A.get(), kCategory, start + 0.75f * share, 0.25f * share);
        } else if (main && op.strKernel == QLatin1String("MP_calcPixelDeNoiseLumIterHD")) {
            *saved = *A;
            const float iterations = saved->p[2][0] * 199.0f + 1.0f;
            const int c = iterations >= 1.0f && iterations < 1.0e6f ? (int)iterations : 1;
            int m = 1;
            for (int i = 1; i <= c; ++i)
                if (saved->p[0][0] * std::pow(0.9659f, (float)(i - 1)) > 0.001f)
                    m = i;
            const float step = share / (float)(m + 1);
            for (int i = 1; i <= m; ++i) {
                *A = *saved;
                A->p[0][0] = saved->p[0][0] * std::pow(0.9659f, (float)(i - 1));
                A->p[1][0] = saved->p[1][0] * std::pow(0.5f, (float)(i - 1));
                if (i < m)
                    setLayerRow(A->p[4], 0.0f, 100.0f);
                RunKernel(kernel, run, A.get(), kCategory, start + (float)i * step, step);
                HDRProgressThread::AddMessage(kCategory, start + (float)i * step);
            }
        } else {
            RunKernel(kernel, run, A.get(), kCategory, start, share);
        }

        if (op.bCalcBW) {
            clearRows(A.get());
            EngineServices::GetMinMaxLuminance(run.buffer, run.width, run.height, &A->lummin, &A->lummax);
            OpenCLManager::getInstance()->executeKernel("MP_calcPixelbwpoint", (unsigned int)run.width,
                                                        (unsigned int)run.height, run.buffer, run.buffer, 6, 6,
                                                        A.get(), -1, 0.0f, 0.0f);
        }

        if (main)
            HDRProgressThread::AddMessage(kCategory, (fk + 1.0f) / fn);

        // A mask limits every later operator to the masked area, measured
        // against the image as it was before that operator.
        unsigned short *stored = MP_FXMaskBufferGetImage();
        const bool storeFits =
            stored && MP_FXMaskBufferGetWidth() == run.width && MP_FXMaskBufferGetHeight() == run.height;
        if (storeFits && !maskKernel)
            MP_MT_BlendMaskToImage(run.width, run.height, stored, run.buffer, MP_FXMaskBufferGetMask());
        if (storeFits)
            std::memcpy(stored, run.buffer, bufferBytes(QSize(run.width, run.height)));
    }
    MP_FXMaskBufferFree();
    MP_UI_SetCalcForceMode(forceMode);
}
