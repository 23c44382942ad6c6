// Ornament, border, tilted fog, the planar mappings (frame, offset,
// perspective, keystone), the column mirror and the water reflection on the
// shared 6000 x 4000 picture through the dispatcher, at 1 and 8 threads.
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

template <class Fill> void run(benchmark::State &state, const char *kernel, int layer, Fill &&fill)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    fill(*p);
    TestKernel::setLayer(*p, layer);
    Bench::runKernel(state, kernel, *p, (int)state.range(0));
}

void BM_Ornament(benchmark::State &state)
{
    run(state, "MP_calcPixelOrnament", 8, [](MP_Params &p) {
        // density 0.5, extent 0.7, 20 rings
        TestKernel::setSliders(p, {0.5f, 0.3f, 0.7f, 19.0f / 39.0f, 0.5f, 0.3f, 0.2f});
        p.p[7][2] = 1.0f, p.p[7][3] = 0.8f, p.p[7][4] = 0.3f;
    });
}
BENCHMARK(BM_Ornament)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Border(benchmark::State &state)
{
    run(state, "MP_calcPixelBorder", 3, [](MP_Params &p) {
        TestKernel::setSliders(p, {0.6f, 0.3f});
        p.p[2][2] = 0.9f, p.p[2][3] = 0.9f, p.p[2][4] = 0.8f;
    });
}
BENCHMARK(BM_Border)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TiltFog(benchmark::State &state)
{
    if (!MP_UI_GetTexturePointer(520) && MP_UI_AllocTextureData(520, 512, 512, 3, 0) == 0) {
        auto *t = static_cast<uint8_t *>(MP_UI_GetTexturePointer(520));
        for (size_t i = 0; i < (size_t)512 * 512 * 3; ++i)
            t[i] = (uint8_t)((i * 2654435761u) >> 24);
    }
    run(state, "MP_calcPixelTiltFog", 6, [](MP_Params &p) {
        TestKernel::setSliders(p, {0.0f, 0.4f, 0.8f, 0.5f});
        p.p[4][0] = 0.0f, p.p[4][1] = 0.3f, p.p[4][2] = 1.0f, p.p[4][3] = 0.6f;
        p.p[5][2] = p.p[5][3] = p.p[5][4] = 0.9f;
    });
}
BENCHMARK(BM_TiltFog)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddFrame(benchmark::State &state)
{
    run(state, "MP_calcPixelAddFrame", 2, [](MP_Params &p) {
        p.p[0][0] = 0.6f;
        p.p[1][0] = p.p[1][1] = 0.5f;
    });
}
BENCHMARK(BM_AddFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Offset(benchmark::State &state)
{
    run(state, "MP_calcPixelOffset", 2, [](MP_Params &p) { TestKernel::setSliders(p, {0.73f, 0.31f}); });
}
BENCHMARK(BM_Offset)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Perspective(benchmark::State &state)
{
    run(state, "MP_calcPixelPerspective", 4, [](MP_Params &p) {
        TestKernel::setSliders(p, {0.3f, 0.6f, 0.1f});
        p.p[3][0] = p.p[3][1] = 0.5f;
    });
}
BENCHMARK(BM_Perspective)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Trapez(benchmark::State &state)
{
    run(state, "MP_calcPixelTrapez", 4, [](MP_Params &p) { TestKernel::setSliders(p, {0.3f, 0.7f, 0.6f, 0.4f}); });
}
BENCHMARK(BM_Trapez)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HorMirror(benchmark::State &state)
{
    run(state, "MP_calcPixelHorMirror", 2, [](MP_Params &p) {
        p.p[0][0] = 0.9f;
        p.p[1][0] = p.p[1][1] = 0.5f;
    });
}
BENCHMARK(BM_HorMirror)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Reflection(benchmark::State &state)
{
    run(state, "MP_calcPixelReflection", 4, [](MP_Params &p) {
        TestKernel::setSliders(p, {0.8f, 0.3f, 0.5f});
        p.p[3][0] = 0.5f, p.p[3][1] = 0.55f;
    });
}
BENCHMARK(BM_Reflection)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
