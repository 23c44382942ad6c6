// Distortion, lens and blur kernels on the shared 6000 x 4000 picture, run
// through the dispatcher at 1 and 8 threads: the focus blur at two radii in
// its reduced and its full pass, the turn with swirl, the warp as the
// benchmark window runs it, the wave, the lens correction and the chromatic
// move with the photo style's values; the kaleidoscope, the bokeh blur and
// light, the tilt-shift and the motion blurs.
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"

#include <benchmark/benchmark.h>

namespace {

// Radius slider range(1) / 100; range(2) 1 gives the full pass (the photo
// styles' screen mode), 0 the reduced pass.
void BM_Focus(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    p->p[0][0] = (float)state.range(1) / 100.0f;
    p->p[1][0] = 0.7f;
    p->p[2][0] = p->p[2][1] = 0.5f;
    TestKernel::setLayer(*p, 3, state.range(2) ? 6.0f : 0.0f, 100.0f);
    Bench::runKernel(state, "MP_calcPixelFocus", *p, (int)state.range(0));
}
BENCHMARK(BM_Focus)
    ->ArgsProduct({{1, 8}, {5, 20}, {0, 1}})
    ->ArgNames({"threads", "radius%", "full"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Rotate(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {0.3f, 0.6f, 0.2f});
    p->p[3][0] = p->p[3][1] = 0.5f;
    TestKernel::setLayer(*p, 4);
    Bench::runKernel(state, "MP_calcPixelRotate", *p, (int)state.range(0));
}
BENCHMARK(BM_Rotate)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// As the benchmark window runs it (glow 0.9, flat curve at 1), with
// length 0.5.
void BM_Warp(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {0.5f, 0.9f});
    p->p[2][0] = p->p[2][1] = 0.5f;
    TestKernel::setFlatCurve(*p, 3, 1.0f);
    TestKernel::setLayer(*p, 4);
    Bench::runKernel(state, "MP_calcPixelWarp", *p, (int)state.range(0));
}
BENCHMARK(BM_Warp)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WaveDistort(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {0.5f, 0.4f, 0.3f, 0.3f, 0.1f});
    TestKernel::setSCurve(*p, 5);
    TestKernel::setLayer(*p, 6);
    p->anim_count = 2.0f;
    Bench::runKernel(state, "MP_calcPixelWaveDistort", *p, (int)state.range(0));
}
BENCHMARK(BM_WaveDistort)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LensCorrection(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    p->p[0][0] = 0.7f;
    p->p[1][0] = p->p[1][1] = 0.5f;
    TestKernel::setLayer(*p, 2);
    Bench::runKernel(state, "MP_calcPixelLensCorrection", *p, (int)state.range(0));
}
BENCHMARK(BM_LensCorrection)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChromaticMove(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {1.0f, 1.0f, 0.0f, 0.0f});
    p->p[4][0] = p->p[4][1] = 0.5f;
    TestKernel::setLayer(*p, 5);
    Bench::runKernel(state, "MP_calcPixelChromaticMove", *p, (int)state.range(0));
}
BENCHMARK(BM_ChromaticMove)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Kaleidoscope(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {5.0f / 13.0f, 0.4f, 0.3f, 0.5f}); // N = 8
    p->p[4][0] = p->p[4][1] = 0.5f;
    TestKernel::setLayer(*p, 5);
    Bench::runKernel(state, "MP_calcPixelKaleidoskop", *p, (int)state.range(0));
}
BENCHMARK(BM_Kaleidoscope)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// A round aperture of 64 x 64 texels: the high byte of the second channel.
int apertureDisc(int x, int y, int c)
{
    const float dx = (float)x - 31.5f, dy = (float)y - 31.5f;
    return c == 1 && dx * dx + dy * dy < 28.0f * 28.0f ? 0xFF00 : 0;
}

// Size 0.5, working scale 0.5, range(1) 1 for the light.
void BM_Bokeh(benchmark::State &state)
{
    const bool light = state.range(1) != 0;
    Bench::texture(light ? 660 : 68, 64, 64, 6, apertureDisc);
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {0.0f, 0.5f, 0.2f, 0.5f, 0.5f, 0.5f});
    TestKernel::setLayer(*p, 6);
    Bench::runKernel(state, light ? "MP_calcPixelBokehLight" : "MP_calcPixelBokehBlur", *p, (int)state.range(0));
}
BENCHMARK(BM_Bokeh)
    ->ArgsProduct({{1, 8}, {0, 1}})
    ->ArgNames({"threads", "light"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Radius 0.05 at preview factor 1, line across the middle.
void BM_TiltShift(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    p->previewscalingfactor = 1.0f;
    TestKernel::setSliders(*p, {0.05f, 0.5f, 0.6f});
    p->p[3][0] = 0.0f, p->p[3][1] = 0.5f, p->p[3][2] = 1.0f, p->p[3][3] = 0.5f;
    TestKernel::setLayer(*p, 4);
    Bench::runKernel(state, "MP_calcPixelTiltShift", *p, (int)state.range(0));
}
BENCHMARK(BM_TiltShift)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// A line 400 px long (0.5 .. 0.5667 of the width), glow 0.3, flat curve.
void BM_DirBlur(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.5f, p->p[1][1] = 0.5f;
    p->p[1][2] = 0.5f + 400.0f / (float)img.width, p->p[1][3] = 0.5f;
    TestKernel::setFlatCurve(*p, 2, 1.0f);
    TestKernel::setLayer(*p, 3);
    Bench::runKernel(state, "MP_calcPixelDirBlur", *p, (int)state.range(0));
}
BENCHMARK(BM_DirBlur)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RadialBlur(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {0.5f, 0.3f});
    TestKernel::setLayer(*p, 2);
    Bench::runKernel(state, "MP_calcPixelRadialBlur", *p, (int)state.range(0));
}
BENCHMARK(BM_RadialBlur)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
