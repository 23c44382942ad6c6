// The crop editor's view: every pointer move over the crop canvas renders
// the whole 1500 x 1000 view of the 6000 x 4000 picture, with the area
// outside the selection greyed. Arg: threads.
#include "MP_calc.h"
#include "MP_display.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace {

void BM_CropView(benchmark::State &state)
{
    const int threads = (int)state.range(0);
    MP_ApplySettingsStartValues(threads);
    const auto &img = Bench::picture();
    std::vector<unsigned int> out(1500 * 1000);
    for (auto _ : state) {
        if (!MP_UI_previewCropView(1500, 1000, out.data(), img.width, img.height, img.data.data(), 0.1f, 0.2f, 0.8f,
                                   0.9f, nullptr, nullptr, nullptr, nullptr))
            state.SkipWithError("view not rendered");
        benchmark::DoNotOptimize(out.data());
    }
    Bench::setMegapixelRate(state, 1500, 1000);
    state.counters["threads"] = threads;
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}
BENCHMARK(BM_CropView)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
