// Effect kernels on the shared 6000 x 4000 picture, run through the
// dispatcher at 1 and 8 threads: the chromatic correction with every channel
// moved, the lens geometry with the lens bent and the zoom fitted, and the
// Gauss aura as the film-type pass runs it.
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ChromaticZoom(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    p->p[0][0] = 0.35f, p->p[1][0] = 0.8f, p->p[2][0] = 0.6f;
    p->p[4][0] = 0.5f, p->p[4][1] = 0.5f;
    TestKernel::setLayer(*p, 5);
    Bench::runKernel(state, "MP_calcPixelChromaticZoom", *p, (int)state.range(0));
}
BENCHMARK(BM_ChromaticZoom)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RAWGeometry(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    for (int slot : {1, 2, 3, 5})
        p->p[slot][0] = 0.5f;
    p->p[0][0] = 0.3f;                       // lens
    p->p[4][0] = 0.0f;                       // zoom setting at its middle
    p->p[6][0] = p->p[6][1] = 0.5f;          // no shift
    p->p[7][0] = p->p[7][1] = 0.5f;          // centre
    p->p[8][0] = 1.0f;                       // automatic fit
    for (int i = 0; i < 4; ++i)
        p->p[9][i] = 0.5f;
    Bench::runKernel(state, "MP_calcPixelRAWGeometry", *p, (int)state.range(0));
}
BENCHMARK(BM_RAWGeometry)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The film-type pass's record for aura value K = 0.5.
void BM_GaussAura(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    const float K = 0.5f;
    p->p[0][0] = 0.2f, p->p[1][0] = K, p->p[2][0] = K / 4.0f;
    TestKernel::setLayer(*p, 3);
    Bench::runKernel(state, "MP_calcPixelGaussAura", *p, (int)state.range(0));
}
BENCHMARK(BM_GaussAura)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
