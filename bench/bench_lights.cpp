// Painted light kernels on the shared 6000 x 4000 picture, run through the
// dispatcher at 1 and 8 threads: light paint with ten glow layers, the
// rainbow, lens glow and lens flare, a branching lightning flash with aura,
// and polar light. The flash prints its five stage times on every run.
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<MP_Params> lightRecord(std::initializer_list<float> sliders, int layerSlot)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, sliders);
    TestKernel::setLayer(*p, layerSlot);
    return p;
}

// Ten glow layers at preview factor 1 (blur size 30).
void BM_LightPaint(benchmark::State &state)
{
    auto p = lightRecord({0.6f, 0.1f, 0.5f, 1.0f, 0.7f}, 5);
    Bench::runKernel(state, "MP_calcPixelLightPaint", *p, (int)state.range(0));
}
BENCHMARK(BM_LightPaint)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole upper half circle, middle radius 0.4 of the longer side.
void BM_Regenbogen(benchmark::State &state)
{
    auto p = lightRecord({0.8f, 0.4f, 0.5f, 0.0f, 1.0f}, 6);
    p->p[5][0] = 0.5f, p->p[5][1] = 0.3f;
    Bench::runKernel(state, "MP_calcPixelRegenbogen", *p, (int)state.range(0));
}
BENCHMARK(BM_Regenbogen)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Light at (0.3, 0.35), size 0.5 (the glow's elements reach the whole
// picture), 26.5 or 26 rays.
std::unique_ptr<MP_Params> lensRecord()
{
    auto p = lightRecord({0.6f, 0.5f, 0.5f, 0.5f, 0.6f}, 7);
    p->p[5][0] = 0.3f, p->p[5][1] = 0.35f;
    p->p[6][2] = 1.0f, p->p[6][3] = 0.9f, p->p[6][4] = 0.7f;
    return p;
}

void BM_LensGlow(benchmark::State &state)
{
    Bench::runKernel(state, "MP_calcPixelLensGlow", *lensRecord(), (int)state.range(0));
}
BENCHMARK(BM_LensGlow)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LensFlare(benchmark::State &state)
{
    Bench::runKernel(state, "MP_calcPixelLensFlare", *lensRecord(), (int)state.range(0));
}
BENCHMARK(BM_LensFlare)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Aura 0.5 and branching 0.5 along the diagonal.
void BM_Flash(benchmark::State &state)
{
    auto p = lightRecord({0.2f, 0.8f, 0.5f, 0.5f, 0.5f, 0.2f}, 8);
    p->p[6][0] = 0.1f, p->p[6][1] = 0.1f, p->p[6][2] = 0.9f, p->p[6][3] = 0.9f;
    p->p[7][2] = 0.8f, p->p[7][3] = 0.85f, p->p[7][4] = 1.0f;
    Bench::runKernel(state, "MP_calcPixelFlash", *p, (int)state.range(0));
}
BENCHMARK(BM_Flash)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Curtains along almost the whole width.
void BM_PolarLight(benchmark::State &state)
{
    auto p = lightRecord({0.8f, 0.5f, 0.5f, 0.3f}, 6);
    p->p[4][0] = 0.05f, p->p[4][1] = 0.3f, p->p[4][2] = 0.95f, p->p[4][3] = 0.25f;
    p->p[5][2] = 0.2f, p->p[5][3] = 1.0f, p->p[5][4] = 0.5f;
    Bench::runKernel(state, "MP_calcPixelPolarLight", *p, (int)state.range(0));
}
BENCHMARK(BM_PolarLight)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
