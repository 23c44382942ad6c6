// The synthetic exposure series: one tone curve built and a 6000 x 4000
// result mapped through it, at 1 and 8 threads.
#include "bench_support.h"

#include "document/seriesexport.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_ExposureCurveMapping(benchmark::State &state)
{
    const int threads = int(state.range(0));
    MP_UI_Init("", threads);
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetIdealThreadCount(threads);
    const auto &img = Bench::picture();
    std::vector<unsigned short> working(img.data.size());
    std::vector<unsigned short> curve(kExposureCurveSize);
    float exponent = 4.0f;
    for (auto _ : state) {
        BuildExposureCurve(exponent, curve.data());
        MapThroughExposureCurve(img.data.data(), working.data(), img.width, img.height, curve.data());
        benchmark::DoNotOptimize(working.data());
        exponent = exponent > 0.3f ? exponent * 0.25f : 4.0f;
    }
    Bench::setMegapixelRate(state, img.width, img.height);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_ExposureCurveMapping)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
