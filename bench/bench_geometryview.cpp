// The geometry-mask editor's view: every pointer event over its canvas
// renders the 1500 x 1000 view of the 6000 x 4000 picture with the mask
// preview of all 32 geometry sets. Arg: threads.
#include "MP_calc.h"
#include "MP_display.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace {

void BM_GeometryView(benchmark::State &state)
{
    const int threads = (int)state.range(0);
    MP_ApplySettingsStartValues(threads);
    const auto &img = Bench::picture();
    // 32 shapes spread over the picture, positive and negative alternating.
    std::vector<float> sets(256);
    for (int i = 0; i < 32; ++i) {
        float *s = &sets[8 * i];
        s[0] = (i % 2) ? 2.0f : 1.0f;
        s[1] = 0.05f + 0.005f * float(i);
        s[2] = 0.08f;
        s[3] = 0.5f;
        s[4] = float(i % 5) / 4.0f;
        s[5] = 1.0f;
        s[6] = float(i % 8) / 8.0f + 0.06f;
        s[7] = float(i / 8) / 4.0f + 0.12f;
    }
    std::vector<unsigned int> out(1500 * 1000);
    for (auto _ : state) {
        if (!MP_UI_previewGeometryViewGeometries(1500, 1000, out.data(), img.width, img.height, img.data.data(), 0.5f,
                                                 sets.data(), 256))
            state.SkipWithError("view not rendered");
        benchmark::DoNotOptimize(out.data());
    }
    Bench::setMegapixelRate(state, 1500, 1000);
    state.counters["threads"] = threads;
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}
BENCHMARK(BM_GeometryView)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
