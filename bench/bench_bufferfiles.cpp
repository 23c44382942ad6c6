// The participants' buffer files: eight 6000 x 4000 16-bit RGB buffers
// written and read back with compression level 1, one job at a time and
// eight at once. MB/s counts the uncompressed bytes.
#include "MP_calc.h"
#include "bench_support.h"
#include "document/bufferfiles.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int kBuffers = 8;

struct Batch {
    QTemporaryDir dir;
    QString paths[kBuffers];
    unsigned char *buffers[kBuffers];
    int widths[kBuffers], heights[kBuffers], bytes[kBuffers];
    std::vector<std::vector<unsigned short>> copies;

    explicit Batch(bool ownCopies)
    {
        const auto &picture = Bench::picture();
        if (ownCopies)
            copies.assign(kBuffers, picture.data);
        for (int i = 0; i < kBuffers; ++i) {
            paths[i] = dir.filePath(QStringLiteral("buffer%1.dat").arg(i));
            const unsigned short *data = ownCopies ? copies[size_t(i)].data() : picture.data.data();
            buffers[i] = reinterpret_cast<unsigned char *>(const_cast<unsigned short *>(data));
            widths[i] = picture.width;
            heights[i] = picture.height;
            bytes[i] = 6;
        }
    }
};

void configure(benchmark::State &state)
{
    MP_UI_SetBufferCompressionMode(1);
    MP_UI_SetCompressionLevel(1);
    MP_UI_SetUseMultithreadingMode(state.range(0) > 1 ? 1 : 0);
}

void setRate(benchmark::State &state)
{
    const auto &picture = Bench::picture();
    state.counters["MB/s"] = benchmark::Counter(double(picture.width) * picture.height * 6 * kBuffers / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.counters["jobs"] = double(state.range(0));
    MP_UI_SetUseMultithreadingMode(1);
}

void BM_SaveDataBuffers(benchmark::State &state)
{
    configure(state);
    Batch batch(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BufferFiles::Save(kBuffers, batch.paths, batch.buffers, batch.widths, batch.heights, batch.bytes));
    setRate(state);
}

void BM_LoadDataBuffers(benchmark::State &state)
{
    configure(state);
    Batch batch(true);
    BufferFiles::Save(kBuffers, batch.paths, batch.buffers, batch.widths, batch.heights, batch.bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BufferFiles::Load(kBuffers, batch.paths, batch.buffers, batch.widths, batch.heights, batch.bytes));
    setRate(state);
}

} // namespace

BENCHMARK(BM_SaveDataBuffers)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_LoadDataBuffers)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
