// Display renderings on the shared 6000 x 4000 picture: the preview of the
// whole picture into a 1500 x 1000 display buffer (plain and with the
// display gamma, whose table is kept between calls), the compare view and
// the histogram image.
#include "MP_calc.h"
#include "MP_poolbytes.h"
#include "MP_display.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace {

using Bench::picture;

// Arg: 0 plain, 1 display gamma.
void BM_PreviewColor(benchmark::State &state)
{
    const auto &img = picture();
    std::vector<unsigned int> out(1500 * 1000);
    for (auto _ : state) {
        MP_UI_previewColor(img.data.data(), out.data(), (int)state.range(0), 1500, 1000, 1500, 6000, 0, 0, 0, 6000,
                           4000);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PreviewColor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole picture at full size into display pixels, as the window makes a
// pixmap of a document: Arg 0 on the calling thread, 1 on the task pool.
void BM_PreviewColorFullSize(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    const auto &img = picture();
    std::vector<unsigned int> out(6000 * 4000);
    for (auto _ : state) {
        (state.range(0) ? MP_MT_previewColor : MP_UI_previewColor)(img.data.data(), out.data(), 0, 6000, 4000, 6000,
                                                                   6000, 0, 0, 0, 6000, 4000);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["MP/s"] = benchmark::Counter(24.0 * (double)state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PreviewColorFullSize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompareViewLumMode(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    const auto &img = picture();
    std::vector<unsigned int> out(1500 * 1000);
    for (auto _ : state) {
        MP_UI_previewCompareViewLumMode(1500, 1000, out.data(), 6000, 4000, img.data.data(), 0.3f, 0.0f, 0.6f, 1.0f,
                                        0.2f, 0.8f, img.data.data(), 1, 0, 0, 1, 1);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_CompareViewLumMode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Histogram(benchmark::State &state)
{
    const auto &img = picture();
    std::vector<unsigned int> out(512 * 200);
    for (auto _ : state) {
        MP_UI_calcHistogram(img.data.data(), out.data(), 512, 6000, 4000, 512, 200, 1, 1, 1, 1, 0, 1);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Histogram)->Unit(benchmark::kMillisecond);

} // namespace
