// The original/processed compare window: every drag step renders the
// 1800 x 1000 visible part of a 6000 x 4000 processed image at one output
// pixel per processed pixel, split at the centre against a 3000 x 2000
// original. Args: quality (0 nearest, 1 bilinear), threads.
#include "MP_calc.h"
#include "MP_display.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace {

void BM_SRCompareViewBitmap(benchmark::State &state)
{
    const int quality = (int)state.range(0);
    const int threads = (int)state.range(1);
    MP_ApplySettingsStartValues(threads);
    const auto &processed = Bench::picture();
    static const TestPicture::Image original = TestPicture::natural(3000, 2000, 11);
    constexpr int kW = 1800, kH = 1000;
    std::vector<unsigned int> out((size_t)kW * kH);
    MP_SRCOMPARE_DATA rec{};
    rec.original = const_cast<unsigned short *>(original.data.data());
    rec.originalWidth = original.width;
    rec.originalHeight = original.height;
    rec.processed = const_cast<unsigned short *>(processed.data.data());
    rec.processedWidth = processed.width;
    rec.processedHeight = processed.height;
    rec.output = out.data();
    rec.outputWidth = kW;
    rec.outputHeight = kH;
    rec.splitColumn = kW / 2;
    rec.left = 2000.0f / processed.width;
    rec.top = 1500.0f / processed.height;
    rec.right = rec.left + (kW - 1.0f) / processed.width;
    rec.bottom = rec.top + (kH - 1.0f) / processed.height;
    rec.mode = 1;
    rec.quality = quality;
    for (auto _ : state) {
        if (MP_UI_CalcSRCompareViewBitmap(&rec) != 0)
            state.SkipWithError("view not rendered");
        benchmark::DoNotOptimize(out.data());
    }
    Bench::setMegapixelRate(state, kW, kH);
    state.counters["threads"] = threads;
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}
BENCHMARK(BM_SRCompareViewBitmap)
    ->ArgNames({"bilinear", "threads"})
    ->Args({0, 1})
    ->Args({0, 8})
    ->Args({1, 1})
    ->Args({1, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
