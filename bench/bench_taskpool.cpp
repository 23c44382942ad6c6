// Engine benchmarks: the task pool on a 6000 x 4000 working image.
#include "MP_calc.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

namespace {

struct InvertVars {
    const uint16_t *src;
    uint16_t *dst;
    int width;
};

void invertTask(TaskFuncParams p)
{
    const auto *v = static_cast<const InvertVars *>(p.vars);
    const size_t rowSamples = (size_t)v->width * 3;
    for (int y = p.starty; y < p.endy; ++y) {
        const uint16_t *s = v->src + (size_t)y * rowSamples;
        uint16_t *d = v->dst + (size_t)y * rowSamples;
        for (size_t i = 0; i < rowSamples; ++i)
            d[i] = (uint16_t)(65535 - s[i]);
    }
}

using Bench::picture;

void BM_TrivialPassThroughPool(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount((int)state.range(0));
    const auto &img = picture();
    std::vector<uint16_t> out(img.data.size());
    InvertVars vars{img.data.data(), out.data(), img.width};
    TaskFuncParams tmpl{};
    tmpl.vars = &vars;
    for (auto _ : state) {
        MP_RunRowBands(invertTask, tmpl, 0, img.height);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)img.data.size() * 2);
}
BENCHMARK(BM_TrivialPassThroughPool)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
