// Tone and colour kernels on the shared 6000 x 4000 picture, run through the
// dispatcher at 1 and 8 threads: colour-space conversion, the merge of an
// effect image at opacity 50, black and white points, tone curves and
// saturation.
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"
#include "kernels/tone/MP_tone.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using Bench::picture;

// A record for the picture, filled by `setup`.
MP_Params kernelRecord(const std::function<void(MP_Params &)> &setup)
{
    const auto &img = picture();
    MP_Params p = *TestKernel::makeParams(img.width, img.height);
    if (setup)
        setup(p);
    return p;
}

// Runs a kernel by name from the picture into a second buffer; the record is
// refilled before every run (kernels may rewrite it).
void runKernel(benchmark::State &state, const char *kernel, const std::function<void(MP_Params &)> &setup,
               bool inPlace = false)
{
    MP_UI_Init("", (int)state.range(0));
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetIdealThreadCount((int)state.range(0));
    const auto &img = picture();
    std::vector<uint16_t> in = img.data, out = img.data;
    uint16_t *src = inPlace ? out.data() : in.data();
    const MP_Params params = kernelRecord(setup);
    for (auto _ : state) {
        MP_Params p = params;
        MP_UI_executeKernel(kernel, (unsigned)img.width, (unsigned)img.height, src, out.data(), 6, 6, &p, -1, 0.0f,
                            1.0f);
        benchmark::DoNotOptimize(out.data());
    }
    Bench::setMegapixelRate(state, img.width, img.height);
}

#define TONE_BENCHMARK(fn) BENCHMARK(fn)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()

// RGB to XYZ of the first working space, XYZ to sRGB.
void conversionMatrices(MP_Params &p)
{
    const float in[9] = {0.436075f, 0.385065f, 0.143080f, 0.222504f, 0.716879f,
                         0.060617f, 0.013932f, 0.097104f, 0.714173f};
    const float out[9] = {3.133856f, -1.616867f, -0.490615f, -0.978768f, 1.916142f,
                          0.033454f, 0.071945f,  -0.228991f, 1.405243f};
    for (int i = 0; i < 9; ++i) {
        p.p[3][i] = in[i];
        p.p[4][i] = out[i];
    }
}

void BM_ColorSpaceConversion(benchmark::State &state)
{
    runKernel(state, "MP_calcPixelColorSpaceConversion", conversionMatrices);
}
TONE_BENCHMARK(BM_ColorSpaceConversion);

// In place, as at load time (the picture drifts a little each run).
void BM_ColorSpaceConversionInPlace(benchmark::State &state)
{
    runKernel(state, "MP_calcPixelColorSpaceConversion", conversionMatrices, true);
}
TONE_BENCHMARK(BM_ColorSpaceConversionInPlace);

// The merge pass of composites: the picture over its inverse at opacity 50.
void BM_CompositeMerge(benchmark::State &state)
{
    MP_UI_Init("", (int)state.range(0));
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetIdealThreadCount((int)state.range(0));
    const auto &img = picture();
    std::vector<uint16_t> effect(img.data.size()), out(img.data.size());
    for (size_t i = 0; i < effect.size(); ++i)
        effect[i] = (uint16_t)(65535 - img.data[i]);
    MP_Params p = kernelRecord([](MP_Params &q) { TestKernel::setLayer(q, 1, 0.0f, 50.0f); });
    MP_calcPrepareGeometry(img.width, img.height, 2, &p);
    for (auto _ : state) {
        MP_RunCompositeMerge(&p, 1, img.data.data(), effect.data(), out.data(), img.width, img.height);
        benchmark::DoNotOptimize(out.data());
    }
    Bench::setMegapixelRate(state, img.width, img.height);
}
TONE_BENCHMARK(BM_CompositeMerge);

// A six-point S-curve in a spline slot.
void sCurve(MP_Params &p, int slot)
{
    const float ys[6] = {0.0f, 0.15f, 0.35f, 0.65f, 0.85f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[slot][2 * i] = 0.2f * (float)i;
        p.p[slot][2 * i + 1] = ys[i];
    }
}

void BM_bwpoint(benchmark::State &state)
{
    runKernel(state, "MP_calcPixelbwpoint", [](MP_Params &p) { p.lummin = 0.1f, p.lummax = 0.9f; });
}
TONE_BENCHMARK(BM_bwpoint);

void BM_WeighedBW(benchmark::State &state)
{
    runKernel(state, "MP_calcPixelWeighedBW", [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        TestKernel::setLayer(p, 1);
    });
}
TONE_BENCHMARK(BM_WeighedBW);

void BM_GradationLagrange(benchmark::State &state)
{
    runKernel(state, "MP_calcPixelGradationLagrange", [](MP_Params &p) {
        sCurve(p, 0);
        TestKernel::setLayer(p, 1);
    });
}
TONE_BENCHMARK(BM_GradationLagrange);

void BM_GradationLagrangeOpacity50(benchmark::State &state)
{
    runKernel(state, "MP_calcPixelGradationLagrange", [](MP_Params &p) {
        sCurve(p, 0);
        TestKernel::setLayer(p, 1, 0.0f, 50.0f);
    });
}
TONE_BENCHMARK(BM_GradationLagrangeOpacity50);

void BM_AdjustLuminance(benchmark::State &state)
{
    runKernel(state, "MP_calcPixelAdjustLuminance", [](MP_Params &p) {
        for (int k = 0; k < 8; ++k)
            p.p[k][0] = 0.1f * (float)(k + 1) + 0.02f;
        TestKernel::setLayer(p, 8);
    });
}
TONE_BENCHMARK(BM_AdjustLuminance);

// Strength at the catalogue default, mask of 1.
void saturationControls(MP_Params &p)
{
    p.p[0][0] = 0.5625f;
    TestKernel::setFlatCurve(p, 1, 1.0f);
    TestKernel::setLayer(p, 2);
}

void BM_ColorIntensity(benchmark::State &state) { runKernel(state, "MP_calcPixelColorIntensity", saturationControls); }
TONE_BENCHMARK(BM_ColorIntensity);

void BM_ColorVibrance(benchmark::State &state) { runKernel(state, "MP_calcPixelColorVibrance", saturationControls); }
TONE_BENCHMARK(BM_ColorVibrance);

// The film-type pass: a tint colour at strength 0.3.
void BM_ColorMix(benchmark::State &state)
{
    runKernel(state, "MP_calcPixelColorMix", [](MP_Params &p) {
        p.p[0][0] = 0.3f;
        p.p[1][2] = 0.9f, p.p[1][3] = 0.7f, p.p[1][4] = 0.4f;
        TestKernel::setLayer(p, 2);
    });
}
TONE_BENCHMARK(BM_ColorMix);

} // namespace
