// Glow structures and the spot light on the shared 6000 x 4000 picture,
// run through the dispatcher at 1 and 8 threads, with textures of the
// catalogue's sizes (a soft radial light with coloured rings) in the first
// slot of each kernel's range.
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace {

// Fills `slot` with a size x size byte texture once per process.
void lightTexture(int slot, int size)
{
    if (MP_UI_GetTexturePointer(slot) && MP_UI_GetTextureSizeX(slot) == size)
        return;
    if (MP_UI_AllocTextureData(slot, size, size, 3, 0) != 0)
        return;
    auto *t = static_cast<uint8_t *>(MP_UI_GetTexturePointer(slot));
    const float c = 0.5f * (float)size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float r = std::hypot((float)x - c, (float)y - c) / c;
            const float v = r < 1.0f ? (1.0f - r) * (1.0f - r) : 0.0f;
            for (int k = 0; k < 3; ++k) {
                const float ring = 0.75f + 0.25f * std::cos(12.0f * r + 2.0f * (float)k);
                t[3 * ((size_t)y * size + x) + k] = (uint8_t)(255.0f * v * ring);
            }
        }
}

// The tone curve rising from the shadows to full light.
void toneCurve(MP_Params &p)
{
    const float ys[6] = {0.2f, 0.5f, 0.8f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 6; ++i)
        p.p[7][2 * i] = 0.2f * (float)i, p.p[7][2 * i + 1] = ys[i];
}

void BM_StructureGlow(benchmark::State &state)
{
    lightTexture(600, 1400);
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {0.0f, 0.5f, 0.4f, 0.6f, 0.55f, 0.6f});
    p->p[6][0] = 0.4f, p->p[6][1] = 0.45f;
    toneCurve(*p);
    TestKernel::setLayer(*p, 8);
    Bench::runKernel(state, "MP_calcPixelStructureGlow", *p, (int)state.range(0));
}
BENCHMARK(BM_StructureGlow)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Light border and light leak alike: zoom 0.3, halo 0.5, a little turned.
void runBorder(benchmark::State &state, const char *kernel, int slot, int size)
{
    lightTexture(slot, size);
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {0.0f, 0.3f, 0.1f, 0.6f, 0.5f, 0.5f, 0.6f});
    toneCurve(*p);
    TestKernel::setLayer(*p, 8);
    Bench::runKernel(state, kernel, *p, (int)state.range(0));
}

void BM_LightBorder(benchmark::State &state) { runBorder(state, "MP_calcPixelLightBorder", 630, 1000); }
BENCHMARK(BM_LightBorder)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FaultExposure(benchmark::State &state) { runBorder(state, "MP_calcPixelFaultExposure", 680, 1024); }
BENCHMARK(BM_FaultExposure)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StructureFirework(benchmark::State &state)
{
    lightTexture(720, 512);
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {0.0f, 0.6f, 0.4f, 0.5f, 0.6f, 0.6f, 0.5f});
    p->p[7][0] = 0.5f, p->p[7][1] = 0.4f;
    TestKernel::setLayer(*p, 8);
    Bench::runKernel(state, "MP_calcPixelStructureFirework", *p, (int)state.range(0));
}
BENCHMARK(BM_StructureFirework)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StructureSpot(benchmark::State &state)
{
    lightTexture(760, 600);
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {0.0f, 0.5f, 0.5f, 0.7f, 0.3f});
    p->p[5][0] = 0.4f, p->p[5][1] = 0.5f;
    p->p[6][2] = 1.0f, p->p[6][3] = 0.9f, p->p[6][4] = 0.7f;
    TestKernel::setLayer(*p, 7);
    Bench::runKernel(state, "MP_calcPixelStructureSpot", *p, (int)state.range(0));
}
BENCHMARK(BM_StructureSpot)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
