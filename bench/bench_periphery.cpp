// Benchmarks of the periphery tools: structure detection (Landscape,
// smoothing 0.5) and the colour transfer (type 0) on the shared 6000 x 4000
// picture; the reverse-and-add step on a 10,000,000-digit number in byte and
// 4-bit form. Arg: the number of threads (row bands, and workers of the
// pool, since the reverse-and-add step always queues 256 chunks).
#include "MP_blendhsl.h"
#include "MP_reverseadd.h"
#include "MP_structure.h"
#include "bench_support.h"
#include "reverseadd_tables.h"

#include <benchmark/benchmark.h>

#include <QThreadPool>

#include <random>
#include <vector>

namespace {

using Bench::picture;

// Limits the engine's bands and the pool's workers to the benchmark's
// thread count for its run.
class Threads
{
public:
    explicit Threads(const benchmark::State &state) : saved_(QThreadPool::globalInstance()->maxThreadCount())
    {
        MP_UI_SetIdealThreadCount((int)state.range(0));
        QThreadPool::globalInstance()->setMaxThreadCount((int)state.range(0));
    }
    ~Threads() { QThreadPool::globalInstance()->setMaxThreadCount(saved_); }
    Threads(const Threads &) = delete;
    Threads &operator=(const Threads &) = delete;

private:
    int saved_;
};

void BM_StructureDetectionLandscape(benchmark::State &state)
{
    const Threads threads(state);
    TestPicture::Image img = picture();
    const size_t pixels = (size_t)img.width * img.height;
    std::vector<short> planes[4];
    for (auto &p : planes)
        p.resize(pixels);
    for (auto _ : state) {
        MP_calcStructureDetection(MP_SCENE_LANDSCAPE, img.pixels(), nullptr, img.width, img.height,
                                  planes[0].data(), 0.5f, planes[1].data(), planes[2].data(), planes[3].data());
        benchmark::DoNotOptimize(planes[0].data());
    }
    Bench::setMegapixelRate(state, img.width, img.height);
}
BENCHMARK(BM_StructureDetectionLandscape)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HslBlendType0(benchmark::State &state)
{
    const Threads threads(state);
    const TestPicture::Image &source = picture();
    TestPicture::Image target = TestPicture::natural(source.width, source.height, 99);
    for (auto _ : state) {
        MP_UI_HslBlend(source.width, source.height, source.data.data(), target.pixels(), 0, 0.8f);
        benchmark::DoNotOptimize(target.pixels());
    }
    Bench::setMegapixelRate(state, source.width, source.height);
}
BENCHMARK(BM_HslBlendType0)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr size_t kDigits = 10000000;

const std::vector<unsigned char> &randomDigits()
{
    static const std::vector<unsigned char> digits = [] {
        std::vector<unsigned char> d(kDigits);
        std::mt19937 rng(10);
        std::uniform_int_distribution<int> digit(0, 9);
        for (unsigned char &c : d)
            c = (unsigned char)digit(rng);
        return d;
    }();
    return digits;
}

void setDigitRate(benchmark::State &state)
{
    state.counters["digits/s"] = benchmark::Counter((double)kDigits * (double)state.iterations(),
                                                    benchmark::Counter::kIsRate);
}

void BM_AddReverseBytes(benchmark::State &state)
{
    const Threads threads(state);
    static const ReverseAddTables::ByteForm tables;
    const auto &digits = randomDigits();
    std::vector<unsigned char> result(kDigits + 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            MP_MT_AddReverse(digits.data(), result.data(), kDigits, tables.pairs.data(), tables.carries.data()));
    setDigitRate(state);
}
BENCHMARK(BM_AddReverseBytes)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddReverse4Bit(benchmark::State &state)
{
    const Threads threads(state);
    static const ReverseAddTables::FourBitForm tables;
    const auto &digits = randomDigits();
    std::vector<unsigned char> packed((kDigits + 1) / 2);
    for (size_t k = 0; k < kDigits; ++k)
        packed[k / 2] |= (unsigned char)(digits[k] << (k & 1 ? 4 : 0));
    std::vector<unsigned char> result((kDigits + 2) / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_MT_AddReverse4Bit(packed.data(), result.data(), kDigits, tables.byteSums.data()));
    setDigitRate(state);
}
BENCHMARK(BM_AddReverse4Bit)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
