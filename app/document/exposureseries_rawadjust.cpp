// The RAW adjustment chain: a fixed order of kernels, each run only when its
// values of the block differ from neutral, all in place on one buffer; the
// chain on every real exposure of the series; and the RAW geometry applied
// to the selective painter's masks.
#include "document/exposureseries.h"
#include "document/rawmoduledata.h"
#include "document/seriessupport.h"

#include "core/enginelock.h"
#include "core/hdrprogresswindow.h"
#include "core/openclmanager.h"
#include "stack/processinghost.h"

#include "MP_runtime.h"
#include "MP_stats.h"
#include "MP_zoom.h"

#include <QElapsedTimer>

#include <cmath>
#include <functional>
#include <vector>

using namespace SeriesSupport;

namespace {

using R = SRawModuleData;

bool off(float v, float neutral) { return std::fabs(v - neutral) >= 0.001f; }

// Tone curve of the clarity and micro-detail steps.
void setToneCurve(MP_Params &p, int slot, float S, float M, float L)
{
    auto c = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    const float y[6] = {c(S), c(0.25f * M + S), c(0.25f * S + M), c(0.25f * L + M), c(0.25f * M + L), c(L)};
    setCurve(p, slot, y);
}

// Engine settings the chain changes for its own work, restored on every way out.
class ChainSettings
{
public:
    explicit ChainSettings(int panorama)
        : m_output(MP_UI_GetShowExecuteKernelOutput()), m_panorama(MP_UI_GetPanoramaMode())
    {
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetPanoramaMode(panorama);
    }
    ~ChainSettings()
    {
        MP_UI_SetShowExecuteKernelOutput(m_output);
        MP_UI_SetPanoramaMode(m_panorama);
    }
    ChainSettings(const ChainSettings &) = delete;
    ChainSettings &operator=(const ChainSettings &) = delete;
    int output() const { return m_output; }

private:
    int m_output;
    int m_panorama;
};

// One step of the chain: whether it runs, its share of the work, its kernels.
struct Step {
    bool active;
    float weight;
    std::function<void()> run;
};

} // namespace

void CExposureSeries::CalcRAWAdjustOnBuffer(MP_RAWADJUST_DATA data, unsigned width, unsigned height,
                                            unsigned short *source, unsigned short *dest, int category, float start,
                                            float span, float divisor)
{
    CEngineLocker engine; // the chain sets engine-wide values: no other work in between
    MP_UI_ResetGlobalCalculationProgress();
    if (!source || !dest || width == 0 || height == 0)
        return;
    QElapsedTimer timer;
    timer.start();
    ChainSettings settings(R::Flag(data, R::ePANORAMA_MODE) ? 1 : 0);
    const size_t samples = (size_t)width * (size_t)height * 3;
    if (source != dest)
        std::memcpy(dest, source, samples * 2);

    auto v = [&](R::EValueFloat value) { return R::Value(data, value); };
    const float N = v(R::eDENOISE_NOISE), Q = v(R::eDENOISE_QUALITY);
    const float s = m_iWidth > 0 && m_iHeight > 0
                        ? MP_UI_GetPreviewScalingFactorFromResolution(m_iWidth, m_iHeight, (int)width, (int)height)
                        : 1.0f;
    auto params = makeParams(s);
    IProcessingHost *host = GetProcessingHost();
    host->SetLuminanceRGBBySliderValues();
    MP_Params &p = *params;

    float D = 0.0f, T = 0.0f;
    const float safeDivisor = divisor != 0.0f ? divisor : 1.0f;
    // Runs a kernel of the given share of the step's weight; `spanShare` is
    // the part of it its progress covers.
    auto kernel = [&](const char *name, float share, float spanShare) {
        const float progressStart = start + (D / T) / safeDivisor;
        const float progressSpan = span * spanShare / T;
        OpenCLManager::getInstance()->executeKernel(name, width, height, dest, dest, 6, 6, params.get(), category,
                                                    progressStart, progressSpan, true, true);
        D += share;
    };
    auto one = [&](const char *name, float weight) { kernel(name, weight, weight); };
    auto slider = [&](const char *name, float weight, float value, int flat, int layer) {
        p.p[0][0] = value;
        if (flat >= 0)
            setFlatCurve(p, flat);
        setLayer(p, layer);
        clearSlot(p, layer + 1);
        one(name, weight);
    };
    const float denoiseQuality = std::min(Q + 0.001f, 1.0f);

    const float wbR = v(R::eWHITEBALANCE_RED), wbG = v(R::eWHITEBALANCE_GREEN), wbB = v(R::eWHITEBALANCE_BLUE);
    const R::EValueFloat bw[8] = {R::eCOLORBALANCE_WHITE, R::eCOLORBALANCE_WHITE_CR, R::eCOLORBALANCE_WHITE_MG,
                                  R::eCOLORBALANCE_WHITE_YB, R::eCOLORBALANCE_BLACK, R::eCOLORBALANCE_BLACK_CR,
                                  R::eCOLORBALANCE_BLACK_MG, R::eCOLORBALANCE_BLACK_YB};
    const R::EValueFloat palette[8] = {R::ePALETTE_RED,  R::ePALETTE_ORANGE, R::ePALETTE_YELLOW, R::ePALETTE_GREEN,
                                       R::ePALETTE_CYAN, R::ePALETTE_BLUE,   R::ePALETTE_PURPLE, R::ePALETTE_MAGENTA};
    auto anyOff = [&](const R::EValueFloat(&values)[8]) {
        for (R::EValueFloat x : values)
            if (off(v(x), 0.5f))
                return true;
        return false;
    };
    auto tilt = [&](R::EValueFloat value, float a, float b, float c, float d) {
        return Step{off(v(value), 0.5f), 37.3f, [&, value, a, b, c, d] {
                        p.p[0][0] = v(value);
                        p.p[1][0] = 0.0f;
                        p.p[2][0] = a;
                        p.p[2][1] = b;
                        p.p[2][2] = c;
                        p.p[2][3] = d;
                        setLayer(p, 3);
                        clearSlot(p, 4);
                        one("MP_calcPixelTiltGamma", 37.3f);
                    }};
    };
    // Clarity and micro detail: local contrast shaped by a tone curve.
    auto detail = [&](R::EValueFloat value, R::EValueFloat shadows, R::EValueFloat midtones, R::EValueFloat lights,
                      float radius, float weight) {
        return Step{off(v(value), 0.25f), weight, [&, value, shadows, midtones, lights, radius, weight] {
                        const float x = v(value);
                        p.p[0][0] = radius;
                        p.p[1][0] = x <= 0.25f ? x : 2.0f * (x - 0.25f);
                        setToneCurve(p, 2, v(shadows), v(midtones), v(lights));
                        setLayer(p, 3);
                        clearSlot(p, 4);
                        one("MP_calcPixelLocalContrast", weight);
                    }};
    };

    const std::vector<Step> first = {
        {std::fabs(N) >= 0.001f, (3.0f * Q + 0.1f) * 995.8f,
         [&] {
             const float weight = (3.0f * Q + 0.1f) * 995.8f;
             p.p[0][0] = std::pow(N, 1.2f) * std::pow(s, 0.5f);
             p.p[1][0] = denoiseQuality;
             setFlatCurve(p, 2);
             setLayer(p, 3);
             clearSlot(p, 4);
             kernel("MP_calcPixelDeNoiseLumHD", 0.75f * weight, 0.75f * weight);
             p.p[0][0] = std::pow(N, 1.2f) * 0.33333f * std::pow(s, 0.5f);
             p.p[1][0] = 0.5f * denoiseQuality;
             kernel("MP_calcPixelDeNoiseLumHD", 0.25f * weight, 0.25f * weight);
         }},
        {off(v(R::eDENOISE_COLORCLOUDS), 0.0f), 1285.4f,
         [&] {
             p.p[1][0] = v(R::eDENOISE_COLORCLOUDS);
             slider("MP_calcPixelColorClouds", 1285.4f, 0.5f, 2, 3);
         }},
        {off(v(R::eDENOISE_BANDING), 0.0f), 1360.8f,
         [&] {
             p.p[1][0] = v(R::eDENOISE_BANDING);
             slider("MP_calcPixelDeNoiseBanding", 1360.8f, 1.0f, 2, 3);
         }},
        {off(v(R::eDENOISE_SMOOTH), 0.0f), 1050.1f,
         [&] {
             p.p[0][0] = 0.1f;
             p.p[1][0] = 0.25f - 0.1875f * std::pow(v(R::eDENOISE_SMOOTH), 0.75f);
             setFlatCurve(p, 2);
             setLayer(p, 3);
             clearSlot(p, 4);
             kernel("MP_calcPixelLocalContrast", 0.5f * 1050.1f, 0.5f * 1050.1f);
             kernel("MP_calcPixelLocalContrast", 0.5f * 1050.1f, 0.5f * 1050.1f);
         }},
        {off(v(R::eDENOISE_HOTPIXEL), 0.0f), 208.7f,
         [&] {
             p.p[0][0] = v(R::eDENOISE_HOTPIXEL);
             setBellCurve(p, 1);
             setLayer(p, 2);
             clearSlot(p, 3);
             one("MP_calcPixelDeNoiseMedian", 208.7f);
         }},
        {off(v(R::eWHITEBALANCE_TEMPERATURE), 0.3481481f), 24.7f,
         [&] { slider("MP_calcPixelColorTemperature", 24.7f, v(R::eWHITEBALANCE_TEMPERATURE), 1, 2); }},
        {off(wbR, wbG) || off(wbG, wbB) || off(wbR, wbB), 14.5f,
         [&] {
             p.p[0][2] = wbR;
             p.p[0][3] = wbG;
             p.p[0][4] = wbB;
             setLayer(p, 1);
             clearSlot(p, 2);
             one("MP_calcPixelWhitebalance", 14.5f);
         }},
        {off(v(R::eCOLOR_CA_GREEN), 0.5f) || off(v(R::eCOLOR_CA_BLUE), 0.5f) || off(v(R::eCOLOR_CA_RED), 0.5f), 130.0f,
         [&] {
             p.p[0][0] = v(R::eCOLOR_CA_GREEN);
             p.p[1][0] = v(R::eCOLOR_CA_BLUE);
             p.p[2][0] = v(R::eCOLOR_CA_RED);
             p.p[3][0] = 0.0f;
             p.p[4][0] = 0.5f;
             p.p[4][1] = 0.5f;
             setLayer(p, 5);
             clearSlot(p, 6);
             one("MP_calcPixelChromaticZoom", 130.0f);
         }},
        {off(v(R::eCOLOR_ABERRATION), 0.0f), 660.1f,
         [&] {
             p.p[0][0] = 0.4f;
             p.p[1][0] = v(R::eCOLOR_ABERRATION);
             setLayer(p, 2);
             clearSlot(p, 3);
             one("MP_calcPixelChromaticAberration", 660.1f);
         }},
        {off(v(R::eCOLORBALANCE_CR), 0.5f) || off(v(R::eCOLORBALANCE_MG), 0.5f) || off(v(R::eCOLORBALANCE_YB), 0.5f),
         17.7f,
         [&] {
             p.p[0][0] = 0.5f + 0.5f * (v(R::eCOLORBALANCE_CR) - 0.5f);
             p.p[1][0] = 0.5f + 0.5f * (v(R::eCOLORBALANCE_MG) - 0.5f);
             p.p[2][0] = 0.5f + 0.5f * (v(R::eCOLORBALANCE_YB) - 0.5f);
             setLayer(p, 3);
             clearSlot(p, 4);
             one("MP_calcPixelColorBalance", 17.7f);
         }},
        {anyOff(bw), 138.6f,
         [&] {
             for (int i = 0; i < 8; ++i)
                 p.p[i][0] = v(bw[i]);
             setLayer(p, 8);
             clearSlot(p, 9);
             one("MP_calcPixelBWcorrection", 138.6f);
         }},
        {off(v(R::eEXPOSE_BRILLIANCE), 0.0f), 16.8f,
         [&] {
             const float x = v(R::eEXPOSE_BRILLIANCE);
             const float A = MP_UI_GetAverageLuminance(dest, (float)width, (float)height);
             p.p[0][0] = std::pow(A, 1.5f) * x;
             setLayer(p, 1);
             clearSlot(p, 2);
             // The kernel's result is mixed with the picture before it; without
             // memory for the copy it stays unmixed.
             Block<unsigned short> copy = allocBlock<unsigned short>(samples);
             if (copy)
                 std::memcpy(copy.get(), dest, samples * 2);
             one("MP_calcPixelWeighedBW", 16.8f);
             if (copy) {
                 const int a = (int)(std::sqrt(x) * 16384.0f);
                 for (size_t i = 0; i < samples; ++i)
                     dest[i] = (unsigned short)(((int)copy.get()[i] * (16384 - a) + (int)dest[i] * a) >> 14);
             }
         }},
        {off(v(R::eFX_HIGHLIGHTS), 0.0f), 131.0f,
         [&] {
             p.p[0][0] = v(R::eFX_HIGHLIGHTS);
             p.p[1][0] = 1.0f;
             p.p[2][0] = 1.0f;
             setLayer(p, 3);
             clearSlot(p, 4);
             one("MP_calcPixelHighlightRecover", 131.0f);
         }},
        {off(v(R::eEXPOSE_GAMMA), 0.5f) || off(v(R::eEXPOSE_CONTRAST), 0.5f), 72.9f,
         [&] {
             p.p[0][0] = 0.5f;
             p.p[1][0] = v(R::eEXPOSE_CONTRAST);
             p.p[2][0] = 0.5f + 0.5f * (v(R::eEXPOSE_GAMMA) - 0.5f);
             setFlatCurve(p, 3);
             setLayer(p, 4);
             clearSlot(p, 5);
             one("MP_calcPixelBasicTools", 72.9f);
         }},
        {off(v(R::eEXPOSE_DYN_BRIGHTNESS), 0.5f), 110.5f,
         [&] {
             const float x = v(R::eEXPOSE_DYN_BRIGHTNESS);
             p.p[0][0] = x;
             p.p[1][0] = 0.0f;
             setLayer(p, 2, 200.0f * std::fabs(x - 0.5f));
             clearSlot(p, 3);
             one("MP_calcPixelDynamicLuminance", 110.5f);
         }},
        {off(v(R::eEXPOSE_LIGHTS), 0.5f) || off(v(R::eEXPOSE_SHADOWS), 0.5f), 62.4f,
         [&] {
             p.p[0][0] = 1.0f;
             p.p[1][0] = 0.0f;
             p.p[2][0] = v(R::eEXPOSE_LIGHTS);
             p.p[3][0] = v(R::eEXPOSE_SHADOWS);
             setLayer(p, 4);
             clearSlot(p, 5);
             one("MP_calcPixelLightShadow", 62.4f);
         }},
        {off(v(R::eEXPOSE_BLACKPOINT), 0.0f) || off(v(R::eEXPOSE_WHITEPOINT), 1.0f), 9.4f,
         [&] {
             p.p[0][0] = v(R::eEXPOSE_BLACKPOINT);
             p.p[1][0] = v(R::eEXPOSE_WHITEPOINT);
             setLayer(p, 2);
             clearSlot(p, 3);
             one("MP_calcPixelmanualbwpoint", 9.4f);
         }},
    };
    const std::vector<Step> second = {
        detail(R::eDETAIL_CLARITY, R::eDETAIL_CLARITY_SHADOWS, R::eDETAIL_CLARITY_MIDTONES,
               R::eDETAIL_CLARITY_LIGHTS, 1.0f, 845.1f),
        detail(R::eDETAIL_MICRODETAIL, R::eDETAIL_MICRODETAIL_SHADOWS, R::eDETAIL_MICRODETAIL_MIDTONES,
               R::eDETAIL_MICRODETAIL_LIGHTS, 0.1f, 496.2f),
        {off(v(R::eCOLOR_DYNAMIC), 0.5f), 65.8f,
         [&] { slider("MP_calcPixelColorVibrance", 65.8f, v(R::eCOLOR_DYNAMIC), 1, 2); }},
        {off(v(R::eCOLOR_INTENSITY), 0.5f), 35.4f,
         [&] { slider("MP_calcPixelColorIntensity", 35.4f, v(R::eCOLOR_INTENSITY), 1, 2); }},
        {anyOff(palette), 149.1f,
         [&] {
             for (int i = 0; i < 8; ++i)
                 p.p[i][0] = v(palette[i]);
             setLayer(p, 8);
             clearSlot(p, 9);
             one("MP_calcPixelColorPalette", 149.1f);
         }},
        {off(v(R::eCOLOR_LIGHTS), 0.5f) || off(v(R::eCOLOR_SHADOWS), 0.5f), 32.8f,
         [&] {
             p.p[0][0] = v(R::eCOLOR_LIGHTS);
             p.p[1][0] = v(R::eCOLOR_SHADOWS);
             setLayer(p, 2);
             clearSlot(p, 3);
             one("MP_calcPixelColorLightShadow", 32.8f);
         }},
        {off(v(R::eDISTORTION_VIGNETTE), 0.5f), 68.4f,
         [&] {
             const float u = 2.0f * (v(R::eDISTORTION_VIGNETTE) - 0.5f);
             const float sign = u > 0.0f ? 1.0f : (u < 0.0f ? -1.0f : 0.0f);
             p.p[0][0] = 0.5f + 0.35f * sign * std::pow(std::fabs(u), 1.5f);
             p.p[1][0] = 0.0f;
             p.p[2][0] = 1.0f;
             p.p[3][0] = 0.5f;
             p.p[3][1] = 0.5f;
             p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
             setLayer(p, 5);
             clearSlot(p, 6);
             one("MP_calcPixelVignette", 68.4f);
         }},
        {IsRAWAdjustDistortionActive(data), 361.2f,
         [&] {
             FillRAWGeometryParameters(p, data);
             one("MP_calcPixelRAWGeometry", 361.2f);
         }},
        {off(v(R::eFX_FOG), 0.0f), 219.5f,
         [&] {
             p.p[0][0] = v(R::eFX_FOG);
             setLayer(p, 1);
             clearSlot(p, 2);
             one("MP_calcPixelReduceFog", 219.5f);
         }},
        {off(v(R::eFX_SEPIA), 0.0f), 10.2f,
         [&] {
             const float x = v(R::eFX_SEPIA);
             const float y[6] = {x, x, x, x, x, x};
             setCurve(p, 0, y);
             p.p[1][2] = 237.0f / 255.0f;
             p.p[1][3] = 192.0f / 255.0f;
             p.p[1][4] = 120.0f / 255.0f;
             setLayer(p, 2);
             clearSlot(p, 3);
             one("MP_calcPixelSepia", 10.2f);
         }},
        {off(v(R::eFX_GRAIN), 0.0f), 41.9f,
         [&] {
             p.p[0][0] = v(R::eFX_GRAIN);
             p.p[1][0] = 0.0f;
             setFlatCurve(p, 2);
             setLayer(p, 3);
             clearSlot(p, 4);
             kernel("MP_calcPixelAddGrain", 41.9f, 0.5f * 41.9f);
         }},
        tilt(R::eFX_ND_TOP, 0.25f, 1.0f, 0.75f, 1.0f),
        tilt(R::eFX_ND_BOTTOM, 0.25f, 0.0f, 0.75f, 0.0f),
        tilt(R::eFX_ND_LEFT, 1.0f, 0.25f, 1.0f, 0.75f),
        tilt(R::eFX_ND_RIGHT, 0.0f, 0.25f, 0.0f, 0.75f),
    };
    const float sharpenWeight = (3.0f * Q + 0.1f) * 678.6f;
    const Step last = {off(v(R::eDENOISE_SHARPEN), 0.0f), sharpenWeight, [&] {
                           p.p[0][0] = std::pow(s, 0.5f) * v(R::eDENOISE_SHARPEN);
                           p.p[1][0] = denoiseQuality;
                           setFlatCurve(p, 2);
                           setLayer(p, 3);
                           clearSlot(p, 4);
                           one("MP_calcPixelHDLumSharpen", sharpenWeight);
                       }};

    for (const std::vector<Step> *group : {&first, &second})
        for (const Step &step : *group)
            if (step.active)
                T += step.weight;
    if (last.active)
        T += last.weight;
    if (T > 0.0f) {
        for (const Step &step : first)
            if (step.active)
                step.run();
        host->SetLuminanceRGBBySliderValues();
        for (const Step &step : second)
            if (step.active)
                step.run();
        host->SetLuminanceRGBBySliderValues();
        if (last.active)
            last.run();
    }
    MP_UI_SetGlobalCalculationProgress(1.0f);
    if (settings.output())
        std::printf("CalcRAWAdjustOnBuffer: %f ms\n", (double)timer.nsecsElapsed() / 1e6);
}

void CExposureSeries::CalcRAWAdjust(MP_RAWADJUST_DATA data)
{
    CEngineLocker engine;
    const float scale = IsRAWAdjustDistortionActive(data) ? 0.7f : 1.0f;
    const int output = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
    const int n = std::max(1, (int)std::count_if(m_vecExposures.begin(), m_vecExposures.end(),
                                                  [](const CExposure *e) { return !e->m_bSynthetic; }));
    MP_UI_SetGlobalCalculationProgress(0.0f);
    int done = 0;
    for (size_t j = 1; j <= m_vecExposures.size(); ++j) {
        CExposure *e = m_vecExposures[j - 1];
        if (e->m_bSynthetic)
            continue;
        QElapsedTimer timer;
        timer.start();
        const QString title = trTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "RAW-Entwicklung")) + QString::asprintf(" %d/%d", done + 1, n);
        HDRProgressThread::SetTitle(title);
        if (e->m_pusBuffer) {
            CalcRAWAdjustOnBuffer(data, (unsigned)m_iWidth, (unsigned)m_iHeight, e->m_pusBuffer, e->m_pusBuffer, 22,
                                  (float)done / (float)n * scale, 1.0f / (float)n * scale, (float)n * scale);
            if (e->m_pusPreviewBuffer)
                MP_MT_zoomPreviewPicture(e->m_pusBuffer, e->m_pusPreviewBuffer, (float)m_iPreviewWidth,
                                         (float)m_iPreviewHeight, (float)m_iPreviewWidth, (float)m_iWidth,
                                         (float)m_iHeight, 0.0f, 0.0f, (float)m_iWidth, (float)m_iHeight);
        }
        HDRProgressThread::SetTitle(title);
        HDRProgressThread::AddMessage(22, (float)j / (float)n * scale);
        std::printf("RAW-Adjust %d/%d: %f ms\n", done + 1, n, (double)timer.nsecsElapsed() / 1e6);
        ++done;
    }
    QElapsedTimer masks;
    masks.start();
    CalcRAWAdjustSelectivePainterMasks(data);
    std::printf("%11.4f ms - CalcRAWAdjustSelectivePainterMasks \r\n", (double)masks.nsecsElapsed() / 1e6);
    UpdateSynthetics();
    MP_UI_SetShowExecuteKernelOutput(output);
    std::fflush(stdout);
}

void CExposureSeries::CalcRAWAdjustSelectivePainterMasks(MP_RAWADJUST_DATA data)
{
    CEngineLocker engine;
    const int output = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
    if (IsRAWAdjustDistortionActive(data)) {
        const SPainterMasks masks = GetProcessingHost()->GetSelectivePainterMasks();
        Block<unsigned short> scratch =
            allocBlock<unsigned short>(masks.iWidth > 0 && masks.iHeight > 0 ? (size_t)masks.iWidth * masks.iHeight * 3 : 0);
        if (scratch) {
            for (int i = 0; i < SPainterMasks::kCount; ++i) {
                CalcRAWAdjustDistortionOnMask(data, masks.iWidth, masks.iHeight, masks.pMasks[i], scratch.get(), 1);
                HDRProgressThread::AddMessage(22, 0.7f + 0.2f * (float)(i + 1) / 12.0f);
                std::printf("EffectMask: %d\n", i);
            }
            HDRProgressThread::AddMessage(22, 0.9f);
        }
    }
    MP_UI_SetShowExecuteKernelOutput(output);
}
