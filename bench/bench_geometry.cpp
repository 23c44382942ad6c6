// Distortion, lens and blur kernels on the shared 6000 x 4000 picture, run
// through the dispatcher at 1 and 8 threads: the focus blur at two radii in
// its reduced and its full pass, the turn with swirl, the warp as the
// benchmark window runs it, the wave, the lens correction and the chromatic
// move with the photo style's values.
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

} // namespace
