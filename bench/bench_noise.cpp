// Series tools on the 6000 x 4000 benchmark picture: the noise estimate (grid
// search and automatic denoise value) and a 40-iteration dark-frame repair.
#include "MP_calibration.h"
#include "MP_noise.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <random>
#include <vector>

namespace {

using Bench::picture;

// A dark frame at level 200 with 20,000 hot samples scattered over it.
const std::vector<uint16_t> &darkFrame()
{
    static std::vector<uint16_t> dark = [] {
        std::vector<uint16_t> d((size_t)6000 * 4000 * 3, 200);
        std::mt19937 rng(77);
        std::uniform_int_distribution<size_t> pos(0, d.size() - 1);
        for (int i = 0; i < 20000; ++i)
            d[pos(rng)] = 9000;
        return d;
    }();
    return dark;
}

void BM_NoiseEstimate(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount((int)state.range(0));
    MP_UI_SetIsCalculatingCancelRequest(0);
    TestPicture::Image img = picture();
    float value = 0.0f;
    for (auto _ : state) {
        MP_UI_FindBestDeNoiseRectangles(img.width, img.height, img.pixels());
        value = MP_MT_GetOptimizeDeNoiseValue(img.width, img.height, img.pixels(), 1);
        benchmark::DoNotOptimize(value);
    }
    state.counters["entries"] = NoiseGridam;
    state.counters["value"] = value;
}
BENCHMARK(BM_NoiseEstimate)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DarkFrameRepair40(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount((int)state.range(0));
    MP_UI_SetIsCalculatingCancelRequest(0);
    const auto &dark = darkFrame();
    TestPicture::Image img = picture();
    for (auto _ : state) {
        state.PauseTiming();
        img.data = picture().data;
        state.ResumeTiming();
        MP_UI_CalibrateDarkFrame(40, img.pixels(), dark.data(), img.width, img.height, 1, 1024);
        benchmark::DoNotOptimize(img.data.data());
    }
}
BENCHMARK(BM_DarkFrameRepair40)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FlatFieldCorrection(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount((int)state.range(0));
    MP_UI_SetIsCalculatingCancelRequest(0);
    TestPicture::Image img = picture();
    const TestPicture::Image &flat = picture();
    for (auto _ : state) {
        MP_UI_CalibrateFlatFrame(img.pixels(), flat.data.data(), img.width, img.height, 0.8f);
        benchmark::DoNotOptimize(img.data.data());
    }
}
BENCHMARK(BM_FlatFieldCorrection)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
