// Contour, glare and bloom, monochrome and film looks, local colour
// correction, channel mixing, hue bands, colour temperature, calibration
// composites and photo styles on the shared 6000 x 4000 picture, run through
// the dispatcher at 1 and 8 threads (the window built as the execution entry
// builds it).
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// Times `kernel` with a record filled by `setup` (layer slot at blend mode
// 0 and opacity 100 %: the reduced pass).
void kernelBench(benchmark::State &state, const char *kernel, int layerSlot,
                 const std::function<void(MP_Params &)> &setup)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setLayer(*p, layerSlot);
    setup(*p);
    Bench::runKernel(state, kernel, *p, (int)state.range(0));
}

#define COLOUR_BENCHMARK(fn) BENCHMARK(fn)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()

// A windowed kernel at radius r and strength 0.7 with a masking curve of 1.
void windowed(MP_Params &p, float radius, int curveSlot)
{
    p.p[0][0] = radius;
    p.p[1][0] = 0.7f;
    if (curveSlot >= 0)
        TestKernel::setFlatCurve(p, curveSlot, 1.0f);
}

// ---------------------------------------------------------------------------
// Contour, glare and bloom; monochrome and film looks; local colour
// ---------------------------------------------------------------------------

void BM_LocalContour(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelLocalContour", 3, [](MP_Params &p) { windowed(p, 0.2f, 2); });
}
COLOUR_BENCHMARK(BM_LocalContour);

void BM_ColorContrast(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelColorContrast", 3, [](MP_Params &p) { windowed(p, 0.2f, 2); });
}
COLOUR_BENCHMARK(BM_ColorContrast);

void BM_VeilingGlare(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelVeilingGlare", 3, [](MP_Params &p) { windowed(p, 0.2f, 2); });
}
COLOUR_BENCHMARK(BM_VeilingGlare);

void BM_ImageBloom(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelImageBloom", 4, [](MP_Params &p) {
        windowed(p, 0.2f, 3);
        p.p[2][0] = 0.3f;
    });
}
COLOUR_BENCHMARK(BM_ImageBloom);

void BM_BlackWhite(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelBlackWhite", 3, [](MP_Params &p) {
        windowed(p, 0.05f, 2);
        p.p[1][0] = 0.5f;
    });
}
COLOUR_BENCHMARK(BM_BlackWhite);

void BM_LocalWhitebalance(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelLocalWhitebalance", 2, [](MP_Params &p) { windowed(p, 0.2f, -1); });
}
COLOUR_BENCHMARK(BM_LocalWhitebalance);

// Radius 1: a window of 30 pixels, every pixel of it walked.
void BM_ChromaticAberration(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelChromaticAberration", 2, [](MP_Params &p) { windowed(p, 1.0f, -1); });
}
COLOUR_BENCHMARK(BM_ChromaticAberration);

void BM_BalanceChroma(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelBalanceChroma", 3, [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.49f;
        TestKernel::setFlatCurve(p, 2, 1.0f);
    });
}
COLOUR_BENCHMARK(BM_BalanceChroma);

void BM_Greyscale(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelGreyscale", 6, [](MP_Params &p) {
        for (int k = 0; k < 6; ++k)
            p.p[k][0] = 0.5f;
    });
}
COLOUR_BENCHMARK(BM_Greyscale);

void BM_ColorFilter(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelColorFilter", 3, [](MP_Params &p) {
        p.p[0][0] = 0.3f;
        p.p[1][0] = 0.2f;
        p.p[2][0] = 0.5f;
    });
}
COLOUR_BENCHMARK(BM_ColorFilter);

void BM_SinCity(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelSinCity", 2, [](MP_Params &p) {
        TestKernel::setFlatCurve(p, 0, 0.5f);
        p.p[1][2] = 0.9f, p.p[1][3] = 0.2f, p.p[1][4] = 0.1f;
    });
}
COLOUR_BENCHMARK(BM_SinCity);

void BM_UnderWater(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelUnderWater", 1, [](MP_Params &p) { p.p[0][0] = 0.3f; });
}
COLOUR_BENCHMARK(BM_UnderWater);

// ---------------------------------------------------------------------------
// Channel mixing, hue bands, brightness flattening and fog reduction
// ---------------------------------------------------------------------------

using TestKernel::setSliders;

void BM_ColorExchange(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelColorExchange", 3, [](MP_Params &p) { setSliders(p, {0.3f, 0.6f, 0.2f}); });
}
COLOUR_BENCHMARK(BM_ColorExchange);

void BM_Posterize(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelPosterize", 1, [](MP_Params &p) { setSliders(p, {0.4f}); });
}
COLOUR_BENCHMARK(BM_Posterize);

void BM_ColorSolarize(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelColorSolarize", 1, [](MP_Params &p) { setSliders(p, {0.6f}); });
}
COLOUR_BENCHMARK(BM_ColorSolarize);

void BM_HSL(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelHSL", 4, [](MP_Params &p) {
        setSliders(p, {0.7f, 0.6f, 0.45f});
        TestKernel::setFlatCurve(p, 3, 1.0f);
    });
}
COLOUR_BENCHMARK(BM_HSL);

void BM_HueShift(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelHueShift", 6,
                [](MP_Params &p) { setSliders(p, {0.6f, 0.3f, 0.8f, 0.4f, 0.7f, 0.2f}); });
}
COLOUR_BENCHMARK(BM_HueShift);

void BM_ColorPalette(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelColorPalette", 8,
                [](MP_Params &p) { setSliders(p, {0.6f, 0.3f, 0.8f, 0.4f, 0.7f, 0.2f, 0.9f, 0.1f}); });
}
COLOUR_BENCHMARK(BM_ColorPalette);

void BM_WeighedRGB(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelWeighedRGB", 3, [](MP_Params &p) { setSliders(p, {0.3f, 0.6f, 0.2f}); });
}
COLOUR_BENCHMARK(BM_WeighedRGB);

void BM_FlattenLuminance(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelFlattenLuminance", 4, [](MP_Params &p) {
        setSliders(p, {0.8f, 0.5f, 0.3f});
        p.p[3][2] = 0.5f, p.p[3][3] = 0.4f, p.p[3][4] = 0.3f;
    });
}
COLOUR_BENCHMARK(BM_FlattenLuminance);

void BM_ReduceFog(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelReduceFog", 1, [](MP_Params &p) { setSliders(p, {0.6f}); });
}
COLOUR_BENCHMARK(BM_ReduceFog);

// ---------------------------------------------------------------------------
// Colour temperature, daylight, seasons, polariser; automatic calibration
// ---------------------------------------------------------------------------

void BM_ColorTemperature(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelColorTemperature", 2, [](MP_Params &p) {
        p.p[0][0] = 0.2f;
        TestKernel::setSCurve(p, 1);
    });
}
COLOUR_BENCHMARK(BM_ColorTemperature);

void BM_Daytime(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelDaytime", 2, [](MP_Params &p) {
        p.p[0][0] = 0.3f;
        TestKernel::setSCurve(p, 1);
    });
}
COLOUR_BENCHMARK(BM_Daytime);

void BM_Yeartime(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelYeartime", 1, [](MP_Params &p) { p.p[0][0] = 0.6f; });
}
COLOUR_BENCHMARK(BM_Yeartime);

void BM_Polfilter(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelPolfilter", 3, [](MP_Params &p) { setSliders(p, {0.6f, 0.4f, 0.7f}); });
}
COLOUR_BENCHMARK(BM_Polfilter);

void BM_AutoRGBTransform(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelAutoRGBTransform", 2, [](MP_Params &p) { setSliders(p, {0.4f, 0.5f}); });
}
COLOUR_BENCHMARK(BM_AutoRGBTransform);

void BM_ToneCalibrate(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelToneCalibrate", 7, [](MP_Params &p) {
        setSliders(p, {0.8f, 0.4f, 0.6f, 0.7f, 0.5f, 0.0f});
        p.p[6][2] = 0.6f, p.p[6][3] = 0.4f, p.p[6][4] = 0.3f;
    });
}
COLOUR_BENCHMARK(BM_ToneCalibrate);

void BM_BWcorrection(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelBWcorrection", 8,
                [](MP_Params &p) { setSliders(p, {0.7f, 0.3f, 0.6f, 0.5f, 0.4f, 0.6f, 0.45f, 0.3f}); });
}
COLOUR_BENCHMARK(BM_BWcorrection);

// ---------------------------------------------------------------------------
// Photo styles at full size (the long chains are where a user waits)
// ---------------------------------------------------------------------------

// A style with mid-range controls, a centre and a tint colour.
void styleBench(benchmark::State &state, const char *style, int layerSlot)
{
    kernelBench(state, style, layerSlot, [&](MP_Params &p) {
        p.p[3][0] = 0.4f, p.p[3][1] = 0.5f;
        p.p[3][2] = 0.9f, p.p[3][3] = 0.7f, p.p[3][4] = 0.4f;
        setSliders(p, {0.6f, 0.45f, 0.3f, 0.4f, 0.5f, 0.3f});
        TestKernel::setLayer(p, layerSlot);
        std::fill(std::begin(p.p[layerSlot + 1]), std::end(p.p[layerSlot + 1]), 0.0f);
    });
}

#define STYLE_BENCHMARK(Name, layerSlot)                                                                     \
    void BM_Style##Name(benchmark::State &state) { styleBench(state, "MP_calcPixelStyle" #Name, layerSlot); } \
    BENCHMARK(BM_Style##Name)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)

STYLE_BENCHMARK(Cross, 6);
STYLE_BENCHMARK(Lomo, 4);
STYLE_BENCHMARK(Holga, 4);
STYLE_BENCHMARK(IndianSummer, 5);
STYLE_BENCHMARK(Orton, 3);
STYLE_BENCHMARK(Buttercream, 4);
STYLE_BENCHMARK(LowKey, 4);
STYLE_BENCHMARK(HighKey, 5);
STYLE_BENCHMARK(Infrared, 3);
STYLE_BENCHMARK(LithPrint, 4);
STYLE_BENCHMARK(Dragan, 4);

} // namespace
