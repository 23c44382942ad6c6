// What every large preview of the RAW adjustment window costs after the
// chain has run: the 16-bit result turned into 32-bit display pixels, and
// the histogram drawn from it, with the engine cut into 1 and 8 tasks.
#include "bench_support.h"

#include "MP_convert.h"
#include "MP_display.h"

#include <QThread>

#include <vector>

namespace {

void BM_RawPreviewDisplayPixels(benchmark::State &state)
{
    const TestPicture::Image &src = Bench::picture();
    std::vector<unsigned int> pixels(size_t(src.width) * size_t(src.height));
    MP_ApplySettingsStartValues(int(state.range(0)));
    MP_UI_ConvertRGB48toARGB8888(src.width, src.height, src.data.data(), pixels.data());
    for (auto _ : state) {
        MP_UI_ConvertRGB48toARGB8888(src.width, src.height, src.data.data(), pixels.data());
        benchmark::DoNotOptimize(pixels.data());
    }
    Bench::setMegapixelRate(state, src.width, src.height);
    state.counters["threads"] = double(state.range(0));
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}
BENCHMARK(BM_RawPreviewDisplayPixels)->Arg(1)->Arg(8)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawPreviewHistogram(benchmark::State &state)
{
    const TestPicture::Image &src = Bench::picture();
    const int w = 356, h = 142;
    std::vector<unsigned int> pixels(size_t(w) * h);
    MP_ApplySettingsStartValues(int(state.range(0)));
    for (auto _ : state) {
        if (MP_UI_calcHistogram(src.data.data(), pixels.data(), w, src.width, src.height, w, h, 1, 1, 1, 1, 0, 0) != 0)
            state.SkipWithError("histogram failed");
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["threads"] = double(state.range(0));
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}
BENCHMARK(BM_RawPreviewHistogram)->Arg(1)->Arg(8)->ArgName("threads")->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
