// Engine benchmarks: the per-pixel tail of full main passes (layer blend and
// geometry masks) on the shared 6000 x 4000 picture.
#include "MP_calc.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

namespace {

struct TailVars {
    const uint16_t *src;
    uint16_t *dst;
    int width;
    MP_PixelTail tail;
};

void tailTask(TaskFuncParams p)
{
    const auto &v = *static_cast<const TailVars *>(p.vars);
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * ((size_t)y * v.width + x);
            MP_FullPassPixel(v.tail, v.src + i, v.dst + i, x, y,
                             [](MP_RGBf c) { return MP_RGBf{1.0f - c.r, 1.0f - c.g, 1.0f - c.b}; });
        }
}

using Bench::picture;

// Arg: 0 = mode 3 at 70 % without geometry; 1 = the same inside two
// additive sets and one subtractive set.
void BM_FullPassTail(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    const auto &img = picture();
    std::vector<uint16_t> out(img.data.size());
    MP_Params params{};
    params.p[0][0] = 3.0f;
    params.p[0][1] = 70.0f;
    if (state.range(0) == 1) {
        const float sets[3][8] = {{1, 0.3f, 0.4f, 0.5f, 0.5f, 1, 0.3f, 0.5f},
                                  {1, 0.3f, 0.3f, 0.2f, 1.0f, 0.8f, 0.7f, 0.4f},
                                  {2, 0.1f, 0.1f, 0.5f, 0.5f, 1, 0.5f, 0.5f}};
        for (int s = 0; s < 3; ++s)
            for (int k = 0; k < 8; ++k)
                params.p[1][8 * s + k] = sets[s][k];
        MP_calcPrepareGeometry(img.width, img.height, 1, &params);
    }
    TailVars vars{img.data.data(), out.data(), img.width, MP_MakePixelTail(&params, 0)};
    TaskFuncParams tmpl{};
    tmpl.vars = &vars;
    for (auto _ : state) {
        MP_RunMainRowBlocks(tailTask, tmpl, img.height, 64, 0);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed((int64_t)state.iterations() * img.width * img.height);
}
BENCHMARK(BM_FullPassTail)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
