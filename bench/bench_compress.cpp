// Encoding and decoding of a working image for project files and undo
// points, on the shared 6000 x 4000 picture.
#include "MP_compress.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Bench::picture;

void BM_EncodeBufferCopy(benchmark::State &state)
{
    const auto &img = picture();
    const int flags = (int)state.range(0);
    for (auto _ : state) {
        unsigned short *coded = MP_EncodeBufferCopy(img.data.data(), img.width, img.height, flags);
        benchmark::DoNotOptimize(coded);
        MP_FreeEncodedBuffer(coded);
    }
}
BENCHMARK(BM_EncodeBufferCopy)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ConvertFromCompress(benchmark::State &state)
{
    const auto &img = picture();
    const int flags = (int)state.range(0);
    unsigned short *coded = MP_EncodeBufferCopy(img.data.data(), img.width, img.height, flags);
    std::vector<unsigned short> work(img.data.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(coded, coded + work.size(), work.begin());
        state.ResumeTiming();
        MP_UI_ConvertFromCompress(work.data(), img.width, img.height, flags);
    }
    MP_FreeEncodedBuffer(coded);
}
BENCHMARK(BM_ConvertFromCompress)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
