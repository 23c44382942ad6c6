// Local contrast, channel curves, exposure, highlight, soft contrast, grain
// and vignette kernels on the shared 6000 x 4000 picture, run through the
// dispatcher at 1 and 8 threads (the window built as the execution entry
// builds it).
#include "MP_calc.h"
#include "MP_detailmask.h"
#include "bench_support.h"
#include "kernelparams.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using Bench::picture;

// Times `kernel` with a record filled by `setup`.
void kernelBench(benchmark::State &state, const char *kernel, const std::function<void(MP_Params &)> &setup)
{
    const auto &img = picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    setup(*p);
    Bench::runKernel(state, kernel, *p, (int)state.range(0));
}

#define TONE2_BENCHMARK(fn) BENCHMARK(fn)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()

// ---------------------------------------------------------------------------
// Local contrast: radius 0.2 (a window of 100 pixels), strength 0.7.
// ---------------------------------------------------------------------------

void localContrast(MP_Params &p, bool full)
{
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.7f;
    TestKernel::setFlatCurve(p, 2, 1.0f);
    TestKernel::setLayer(p, 3, 0.0f, full ? 50.0f : 100.0f);
}

void maskLocalContrast(MP_Params &p, bool full)
{
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.2f;
    p.p[4][0] = 0.5f;
    TestKernel::setFlatCurve(p, 7, 1.0f);
    TestKernel::setLayer(p, 8, 0.0f, full ? 50.0f : 100.0f);
}

void BM_LocalContrast(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelLocalContrast", [](MP_Params &p) { localContrast(p, false); });
}
TONE2_BENCHMARK(BM_LocalContrast);

void BM_LocalContrastFull(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelLocalContrast", [](MP_Params &p) { localContrast(p, true); });
}
TONE2_BENCHMARK(BM_LocalContrastFull);

void BM_MaskLocalContrast(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelMaskLocalContrast", [](MP_Params &p) { maskLocalContrast(p, false); });
}
TONE2_BENCHMARK(BM_MaskLocalContrast);

void BM_MaskLocalContrastFull(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelMaskLocalContrast", [](MP_Params &p) { maskLocalContrast(p, true); });
}
TONE2_BENCHMARK(BM_MaskLocalContrastFull);

// The detail-mask chain alone: luminance picture, detail, stretch, blur of
// radius 20, stretch.
void BM_DetailMaskChain(benchmark::State &state)
{
    const int threads = (int)state.range(0);
    MP_ApplySettingsStartValues(threads);
    const auto &img = picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    const size_t pixels = (size_t)img.width * img.height;
    std::vector<uint16_t> lum(pixels), mask(pixels);
    MP_DetailMaskVars v{};
    v.width = img.width;
    v.height = img.height;
    v.source = img.data.data();
    v.lumpic = lum.data();
    v.mask = mask.data();
    v.noisefloor = 0.8f;
    v.invert = 1.0f;
    TaskFuncParams t{};
    t.params = p.get();
    t.vars = &v;
    for (auto _ : state) {
        MP_RunRowBands(MP_TaskPreLumPic_calcPixelMask, t, 0, img.height);
        MP_BuildDetailMask(t, MP_TaskPreDetf323x3_calcPixelLocalContrast, 20.0f, 0, 0);
        benchmark::DoNotOptimize(mask.data());
    }
    Bench::setMegapixelRate(state, img.width, img.height);
    state.counters["threads"] = threads;
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}
TONE2_BENCHMARK(BM_DetailMaskChain);

// ---------------------------------------------------------------------------
// Channel curves, exposure, highlights
// ---------------------------------------------------------------------------

void sCurve(MP_Params &p, int slot)
{
    const float ys[6] = {0.0f, 0.15f, 0.35f, 0.65f, 0.85f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[slot][2 * i] = 0.2f * (float)i;
        p.p[slot][2 * i + 1] = ys[i];
    }
}

void sliders(MP_Params &p, std::initializer_list<float> values)
{
    int k = 0;
    for (float v : values)
        p.p[k++][0] = v;
}

#define TONE2_KERNEL(fn, kernel, ...)                                                                      \
    void fn(benchmark::State &state) { kernelBench(state, kernel, __VA_ARGS__); }                        \
    TONE2_BENCHMARK(fn)

TONE2_KERNEL(BM_ColorBalance, "MP_calcPixelColorBalance", [](MP_Params &p) {
    sliders(p, {0.6f, 0.45f, 0.55f});
    TestKernel::setLayer(p, 3);
});
TONE2_KERNEL(BM_ColorGradation, "MP_calcPixelColorGradation", [](MP_Params &p) {
    sCurve(p, 0), sCurve(p, 1), sCurve(p, 2);
    TestKernel::setLayer(p, 3);
});
TONE2_KERNEL(BM_SigmoidColor, "MP_calcPixelSigmoidColor", [](MP_Params &p) {
    sliders(p, {0.4f, 0.5f, 0.5f, 0.3f, 0.6f, 0.2f});
    TestKernel::setLayer(p, 6);
});
TONE2_KERNEL(BM_RGBTransform, "MP_calcPixelRGBTransform", [](MP_Params &p) {
    sliders(p, {0.05f, 0.4f, 0.95f, 0.0f, 0.5f, 1.0f, 0.1f, 0.6f, 0.9f});
    TestKernel::setLayer(p, 9);
});
TONE2_KERNEL(BM_ManualRGBpoint, "MP_calcPixelManualRGBpoint", [](MP_Params &p) {
    sliders(p, {0.1f, 0.9f, 0.05f, 0.95f, 0.0f, 0.8f});
    TestKernel::setLayer(p, 6);
});
TONE2_KERNEL(BM_ReExposePicture, "MP_calcPixelReExposePicture", [](MP_Params &p) { sliders(p, {0.5f, 0.7f}); });
TONE2_KERNEL(BM_BasicTools, "MP_calcPixelBasicTools", [](MP_Params &p) {
    sliders(p, {0.6f, 0.6f, 0.4f});
    sCurve(p, 3);
    TestKernel::setLayer(p, 4);
});
TONE2_KERNEL(BM_TiltGamma, "MP_calcPixelTiltGamma", [](MP_Params &p) {
    sliders(p, {0.3f, 0.2f});
    p.p[2][0] = 0.0f, p.p[2][1] = 0.25f, p.p[2][2] = 0.0f, p.p[2][3] = 0.75f;
    TestKernel::setLayer(p, 3);
});
TONE2_KERNEL(BM_TiltGammaFull, "MP_calcPixelTiltGamma", [](MP_Params &p) {
    sliders(p, {0.3f, 0.2f});
    p.p[2][0] = 0.0f, p.p[2][1] = 0.25f, p.p[2][2] = 0.0f, p.p[2][3] = 0.75f;
    TestKernel::setLayer(p, 3, 0.0f, 50.0f);
});
TONE2_KERNEL(BM_LightShadow, "MP_calcPixelLightShadow", [](MP_Params &p) {
    sliders(p, {0.8f, 0.1f, 0.4f, 0.6f});
    TestKernel::setLayer(p, 4);
});
TONE2_KERNEL(BM_HighlightRecover, "MP_calcPixelHighlightRecover", [](MP_Params &p) {
    sliders(p, {0.7f, 0.3f, 1.0f});
    TestKernel::setLayer(p, 3);
});

// ---------------------------------------------------------------------------
// Soft contrast, grain, vignette
// ---------------------------------------------------------------------------

TONE2_KERNEL(BM_SoftContrast, "MP_calcPixelSoftContrast", [](MP_Params &p) {
    sliders(p, {0.3f, 0.7f});
    sCurve(p, 2);
    TestKernel::setLayer(p, 3);
});
TONE2_KERNEL(BM_SoftDetail, "MP_calcPixelSoftDetail", [](MP_Params &p) {
    sliders(p, {0.3f, 0.7f});
    sCurve(p, 2);
    TestKernel::setLayer(p, 3);
});
TONE2_KERNEL(BM_LuminanceContrast, "MP_calcPixelLuminanceContrast", [](MP_Params &p) {
    sliders(p, {0.5f, 0.3f, 0.4f});
    sCurve(p, 3);
    TestKernel::setLayer(p, 4);
});
TONE2_KERNEL(BM_SoftRGBContrast, "MP_calcPixelSoftRGBContrast", [](MP_Params &p) {
    sliders(p, {0.5f, 0.6f});
    sCurve(p, 2);
    TestKernel::setLayer(p, 3);
});
TONE2_KERNEL(BM_AddGrain, "MP_calcPixelAddGrain", [](MP_Params &p) {
    sliders(p, {0.4f, 0.2f});
    sCurve(p, 2);
    TestKernel::setLayer(p, 3);
});
TONE2_KERNEL(BM_FractalGrain, "MP_calcPixelFractalGrain", [](MP_Params &p) {
    sliders(p, {0.5f, 0.3f, 0.5f});
    sCurve(p, 3);
    TestKernel::setLayer(p, 4);
});

// AnalogGrain reads the grain textures: seeded 64 x 64 patterns in their
// slots for the run.
void BM_AnalogGrain(benchmark::State &state)
{
    uint32_t seed = 17;
    for (int slot = 900; slot <= 917; ++slot) {
        MP_UI_AllocTextureData(slot, 64, 64, 6, 0);
        auto *t = static_cast<uint16_t *>(MP_UI_GetTexturePointer(slot));
        for (int i = 0; t && i < 64 * 64 * 3; ++i)
            t[i] = (uint16_t)((seed = seed * 1664525u + 1013904223u) >> 16);
    }
    kernelBench(state, "MP_calcPixelAnalogGrain", [](MP_Params &p) {
        sliders(p, {0.4f, 0.6f, 0.5f, 0.3f});
        sCurve(p, 4);
        TestKernel::setLayer(p, 6);
    });
    for (int slot = 900; slot <= 917; ++slot)
        MP_UI_FreeTextureData(slot);
}
TONE2_BENCHMARK(BM_AnalogGrain);

TONE2_KERNEL(BM_Vignette, "MP_calcPixelVignette", [](MP_Params &p) {
    sliders(p, {0.3f, 0.2f, 0.5f});
    p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
    p.p[4][2] = 0.9f, p.p[4][3] = 0.6f, p.p[4][4] = 0.3f;
    TestKernel::setLayer(p, 5);
});
TONE2_KERNEL(BM_CenterLight, "MP_calcPixelCenterLight", [](MP_Params &p) {
    sliders(p, {0.7f, 0.3f, 0.5f});
    p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
    TestKernel::setLayer(p, 4);
});

} // namespace
