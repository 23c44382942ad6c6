// Finishing passes of a run after the operator loop: frame displays, the
// selective painter, the film type when it runs last, the remaining-noise
// display, analog and fractal grain, clone stencils and the diagnostic views.
#include "stack/postprocessing.h"

#include "core/hdrprogresswindow.h"
#include "core/options.h"
#include "stack/processingengine.h"
#include "stack/processinghost.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kCategory = 5;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void printTiming(double ms, const char *step)
{
    std::printf("%11.4f ms %s\n", ms, step);
    std::fflush(stdout);
}

// A document frame is shown only when it has the result's size.
bool frameFits(const SBorrowedImage &frame, int width, int height)
{
    return frame.pusBuffer && frame.iWidth == width && frame.iHeight == height;
}

void refuseFrame(const char *text)
{
    HDRProgressThread::AddMessage(kCategory, QCoreApplication::translate("CPostProcessing", text), 1);
}

} // namespace

// Row 0 entry 0 of the analog grain: the highest checked form button decides.
static float analogGrainForm(const SGrainSettings &grain)
{
    if (grain.bAnalogForm[5])
        return 0.88235396f;
    float s = 0.0f;
    if (grain.bAnalogForm[4])
        s = 12.0f;
    else if (grain.bAnalogForm[3])
        s = 9.0f;
    else if (grain.bAnalogForm[2])
        s = 6.0f;
    else if (grain.bAnalogForm[1])
        s = 3.0f;
    return s / 17.0f + 0.000001f;
}

// The analog grain's mask curve: the highest checked mask button decides.
static void analogGrainMask(const SGrainSettings &grain, float *row)
{
    if (grain.bAnalogMask[3])
        CPostProcessing::SetCurveRow(row, {1.0f, 0.7f, 0.1f, 0.1f, 0.7f, 1.0f});
    else if (grain.bAnalogMask[2])
        CPostProcessing::SetCurveRow(row, {1.0f, 0.85f, 0.4f, 0.15f, 0.05f, 0.0f});
    else if (grain.bAnalogMask[1])
        CPostProcessing::SetCurveRow(row, {0.0f, 0.05f, 0.15f, 0.4f, 0.85f, 1.0f});
    else
        CPostProcessing::SetCurveRow(row, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
}

QString CPostProcessing::ResultNoiseText(float noise)
{
    return QString::asprintf("%4.1f%%", std::clamp(noise * 100.0f * 0.666f, 0.0f, 99.9f));
}

void CPostProcessing::ProcessSelectivePainter(unsigned short *buffer, QSize size)
{
    const auto started = Clock::now();
    if (!GetProcessingHost()->ApplySelectivePainter(buffer, size))
        return;
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        printTiming(msSince(started), "Selective-Paint()");
}

void CPostProcessing::ProcessFinishing(const SRun &run)
{
    IProcessingHost *host = GetProcessingHost();
    const bool main = !run.thumbnail;
    const bool dock = host->HasDock();
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    const int w = run.width, h = run.height;
    const size_t bytes = (size_t)w * (size_t)h * 6;
    const QSize size(w, h);
    const SNoiseAreaSettings area = dock ? host->GetNoiseAreaSettings() : SNoiseAreaSettings();

    // 1. Frame displays.
    if (main && dock) {
        const SFrameSettings frames = host->GetFrameSettings();
        const SBorrowedImage dark = host->GetDarkFrame(preview);
        if (frames.bShowDark && dark.pusBuffer) {
            if (frameFits(dark, w, h))
                std::memcpy(run.buffer, dark.pusBuffer, bytes);
            else
                refuseFrame(QT_TRANSLATE_NOOP("CPostProcessing", "Das Dunkelbild hat nicht die Größe des Ergebnisbildes."));
        }
        const SBorrowedImage flat = host->GetFlatFrame(preview);
        if (frames.bShowFlat && flat.pusBuffer) {
            if (frameFits(flat, w, h)) {
                std::memcpy(run.buffer, flat.pusBuffer, bytes);
                if (frames.bDarkActive && dark.pusBuffer) {
                    if (frameFits(dark, w, h))
                        EngineServices::CalibrateDarkFrame((int)(frames.fIteration * 39.0f + 0.1f) + 1, run.buffer,
                                                           dark.pusBuffer, w, h,
                                                           (int)(frames.fMatrix * 2.0f + 0.1f) + 1,
                                                           (int)(frames.fSigma * 4096.0f) + 1024);
                    else
                        refuseFrame(QT_TRANSLATE_NOOP("CPostProcessing", "Das Dunkelbild hat nicht die Größe des Ergebnisbildes."));
                }
            } else {
                refuseFrame(QT_TRANSLATE_NOOP("CPostProcessing", "Das Flatfield-Bild hat nicht die Größe des Ergebnisbildes."));
            }
        }
        HDRProgressThread::AddMessage(kCategory, 1.0f);
    }

    // 2. Selective painter before the other passes.
    const bool painterFirst = dock && host->IsSelectivePainterOptimize();
    const bool painterRuns = main && MP_UI_GetIsBatchMode() == 0 && MP_UI_GetPPSelectiveCalcMode() != 0;
    if (painterRuns && painterFirst)
        ProcessSelectivePainter(run.buffer, size);

    // 3. Film type after the operators.
    if (MP_UI_GetFilmTypeAfterPPMode() != 0) {
        if (PrintBanners(run))
            std::printf("Prcoess Filmtype (Post) -------------------------------------------\n");
        ProcessFilmType(run.fullWidth, run.fullHeight, run.thumbnail, run.buffer, size);
    }

    // 4. Remaining noise.
    if (main && dock) {
        float v = 0.0f;
        if (preview) {
            host->SetResultNoiseLabel(QStringLiteral("---"));
            host->ClearResultNoiseIcon();
        } else if (EngineServices::GetOptimizeDeNoiseValue(w, h, run.buffer, &v)) {
            const float r = std::min(v, host->GetSourceNoiseValue());
            host->SetResultNoiseValue(r);
            host->SetResultNoiseLabel(ResultNoiseText(r));
            host->SetResultNoiseIcon(r);
        }
    }

    // 5, 6. Analog and fractal grain.
    if (main && dock) {
        const SGrainSettings grain = host->GetGrainSettings();
        auto record = std::make_unique<MP_Params>();
        MP_Params *A = record.get();
        if (grain.bAnalog) {
            FillRecordHeader(A, run);
            A->p[0][0] = analogGrainForm(grain);
            A->p[1][0] = grain.fAnalogISO;
            A->p[2][0] = grain.fAnalogSize;
            A->p[3][0] = grain.fAnalogRandom;
            analogGrainMask(grain, A->p[4]);
            A->p[5][2] = A->p[5][3] = A->p[5][4] = 1.0f;
            A->p[6][0] = 0.0f;
            A->p[6][1] = 100.0f;
            if (area.iMode != 0)
                SetGeometryModeToParams(A, 7, area.iMode, area.fSize + 0.5f);
            RunKernel("MP_calcPixelAnalogGrain", run, A, kCategory, 0.25f, 0.25f);
        }
        if (grain.bFractal) {
            FillRecordHeader(A, run);
            A->p[0][0] = grain.fFractalISO;
            A->p[1][0] = grain.fFractalRandom;
            A->p[2][0] = grain.fFractalIteration;
            SetCurveRow(A->p[3], {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
            A->p[4][0] = 0.0f;
            A->p[4][1] = 100.0f;
            if (area.iMode != 0)
                SetGeometryModeToParams(A, 5, area.iMode, area.fSize + 0.5f);
            RunKernel("MP_calcPixelFractalGrain", run, A, kCategory, 0.25f, 0.25f);
        }
    }

    // 7. Selective painter after the grain.
    if (painterRuns && !painterFirst)
        ProcessSelectivePainter(run.buffer, size);

    // 8. Clone stencils (thumbnail runs too).
    if (MP_UI_GetPPStencilCopyMode() != 0) {
        const auto started = Clock::now();
        if (host->ApplyStencils(run.buffer, size) && MP_UI_GetShowExecuteKernelOutput() == 1)
            printTiming(msSince(started), "Stencil-Paint()");
    }

    // 9. Diagnostic displays.
    if (!main)
        return;
    if (MP_UI_GetShowNoiseAreaMode() != 0)
        EngineServices::ShowDeNoiseRectangles(w, h, run.buffer);
    if (dock) {
        const int channel = host->GetChannelShowMode();
        if (channel >= 1 && channel <= 5) {
            EngineServices::ChannelConvert(channel, run.buffer, w, h);
        } else if (channel == 6) {
            const auto started = Clock::now();
            const SBorrowedImage master = host->GetActualMasterBuffer(preview);
            unsigned short *scaled = master.pusBuffer ? static_cast<unsigned short *>(std::malloc(bytes)) : nullptr;
            if (scaled) {
                EngineServices::ZoomPicture(master.pusBuffer, master.iWidth, master.iHeight, scaled, w, h);
                EngineServices::ChannelConvertDifference(run.buffer, scaled, w, h, host->GetDifferenceContrast());
                std::free(scaled);
            }
            if (MP_UI_GetShowExecuteKernelOutput() == 1)
                printTiming(msSince(started), "Channels anzeigen");
        }
        if (area.iMode != 0 && area.bShowArea) {
            const auto started = Clock::now();
            unsigned short *mask = static_cast<unsigned short *>(std::malloc((size_t)w * (size_t)h * 2));
            if (mask) {
                auto record = std::make_unique<MP_Params>();
                SetGeometryModeToParams(record.get(), 0, area.iMode, area.fSize + 0.5f);
                if (EngineServices::CalcPixelGeometries(w, h, mask, record.get()))
                    EngineServices::CalcPixelGeometriesBorder(w, h, run.buffer, mask);
                std::free(mask);
            }
            if (MP_UI_GetShowExecuteKernelOutput() == 1)
                printTiming(msSince(started), "Area anzeigen");
        }
    }
    m_bChanged = false;
}
