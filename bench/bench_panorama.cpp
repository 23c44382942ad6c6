// The panorama viewer's frame: one 1728 x 864 view (a 1920 x 1080 screen) of
// the shared 6000 x 4000 picture, on 1 and 8 threads, in frames per second.
#include "MP_calc.h"
#include "MP_zoom.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_PanoramaView(benchmark::State &state)
{
    constexpr int kViewWidth = 1728;
    constexpr int kViewHeight = 864;
    MP_UI_SetIdealThreadCount((int)state.range(0));
    const auto &img = Bench::picture();
    std::vector<unsigned int> view((size_t)kViewWidth * kViewHeight);
    float yaw = -1.57f;
    for (auto _ : state) {
        MP_MT_CalcPanoramaView(kViewWidth, kViewHeight, kViewWidth, img.width, img.height, img.data.data(), yaw,
                               0.1f, 1.0f, view.data());
        benchmark::DoNotOptimize(view.data());
        yaw += 0.01f; // the view turns as it does while dragging
    }
    state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PanoramaView)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
