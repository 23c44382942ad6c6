// Alignment and stacking on the 6000 x 4000 benchmark picture: bitmap
// conversion with smoothing, the shift search (one job, and eight exposures
// as eight jobs at once), the zoom and rotation searches at quality 1, and
// the stacking passes (sigma clipping of 16 frames, addition to the stack).
#include "MP_align.h"
#include "MP_zoom.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

namespace {

using Bench::picture;
using Image = TestPicture::Image;

// The benchmark picture shifted by (dx, dy) with edges repeated.
Image shifted(int dx, int dy)
{
    const Image &m = picture();
    Image e = m;
    for (int y = 0; y < m.height; ++y) {
        const int sy = std::clamp(y - dy, 0, m.height - 1);
        for (int x = 0; x < m.width; ++x) {
            const int sx = std::clamp(x - dx, 0, m.width - 1);
            for (int c = 0; c < 3; ++c)
                e.at(x, y, c) = m.data[((size_t)sy * m.width + sx) * 3 + c];
        }
    }
    return e;
}

const std::vector<unsigned char> &masterBitmap()
{
    static const std::vector<unsigned char> bm = [] {
        const Image &m = picture();
        std::vector<unsigned char> b((size_t)m.width * m.height), s(b.size());
        MP_convertToMTB(m.data.data(), b.data(), m.width, m.height, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, m.width, m.height, b.data(), s.data());
        return b;
    }();
    return bm;
}

void prepare()
{
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetAlignQualityValues(1);
    MP_UI_CalcZoomTable(1);
}

void BM_MtbWithSmoothing(benchmark::State &state)
{
    prepare();
    const Image &m = picture();
    std::vector<unsigned char> bm((size_t)m.width * m.height), scratch(bm.size());
    for (auto _ : state) {
        MP_convertToMTB(m.data.data(), bm.data(), m.width, m.height, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, m.width, m.height, bm.data(), scratch.data());
        benchmark::DoNotOptimize(bm.data());
    }
    Bench::setMegapixelRate(state, m.width, m.height);
}
BENCHMARK(BM_MtbWithSmoothing)->Unit(benchmark::kMillisecond)->UseRealTime();

// One shift search per job; range(0) jobs run at once on their own threads,
// each with its own exposure and scratch.
void BM_ShiftSearchJobs(benchmark::State &state)
{
    prepare();
    const int jobs = (int)state.range(0);
    const Image &m = picture();
    const Image original = shifted(7, -4);
    std::vector<Image> exposures(jobs, original);
    std::vector<std::vector<unsigned char>> scratch(jobs, std::vector<unsigned char>((size_t)m.width * m.height * 8));
    const auto &ref = masterBitmap();
    int applied = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (Image &e : exposures)
            e.data = original.data;
        state.ResumeTiming();
        std::vector<int> results(jobs);
        std::vector<std::thread> threads;
        for (int j = 0; j < jobs; ++j)
            threads.emplace_back([&, j] {
                float before = 0, after = 0;
                int l, t, r, b;
                results[j] = MP_UI_buildAlignmentScroll(scratch[j].data(), m.data.data(), exposures[j].pixels(),
                                                        m.width, m.height, &before, 1.0f, &after, &l, &t, &r, &b,
                                                        ref.data());
            });
        for (auto &t : threads)
            t.join();
        applied = (int)std::count(results.begin(), results.end(), 0);
    }
    state.counters["applied"] = applied;
    Bench::setMegapixelRate(state, m.width, m.height * jobs);
}
BENCHMARK(BM_ShiftSearchJobs)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Zoom (range(0) = 0) or rotation (1) search on an exposure shifted by a
// pixel, quality 1, bilinear.
void BM_ZoomRotateSearch(benchmark::State &state)
{
    prepare();
    const Image &m = picture();
    const Image original = shifted(1, 1);
    Image exposure = original;
    std::vector<unsigned char> scratch((size_t)m.width * m.height * 8);
    const auto &ref = masterBitmap();
    int result = 0;
    for (auto _ : state) {
        state.PauseTiming();
        exposure.data = original.data;
        state.ResumeTiming();
        float before = 0, after = 0;
        int l, t, r, b;
        result = state.range(0) == 0
                     ? MP_UI_buildAlignmentZoom(1, scratch.data(), m.data.data(), exposure.pixels(), m.width,
                                                m.height, 1, &before, &after, &l, &t, &r, &b, ref.data())
                     : MP_UI_buildAlignmentRotate(1, scratch.data(), m.data.data(), exposure.pixels(), m.width,
                                                  m.height, 1, &before, &after, &l, &t, &r, &b, ref.data());
    }
    state.SetLabel(state.range(0) == 0 ? "zoom" : "rotate");
    state.counters["result"] = result;
    Bench::setMegapixelRate(state, m.width, m.height);
}
BENCHMARK(BM_ZoomRotateSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Sigma clipping of 16 frames over a 6000 x 500 strip, modes 1 and 2.
void BM_SigmaClipping16(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount((int)state.range(0));
    const int width = 6000, rows = 500, n = 16;
    static const std::vector<std::vector<unsigned short>> frames = [] {
        std::vector<std::vector<unsigned short>> f;
        const Image &m = picture();
        std::mt19937 rng(5);
        for (int i = 0; i < n; ++i) {
            std::vector<unsigned short> s(m.data.begin(), m.data.begin() + (size_t)width * rows * 3);
            for (auto &v : s)
                v = (unsigned short)std::min<unsigned>(65535u, v + rng() % 2000);
            f.push_back(std::move(s));
        }
        return f;
    }();
    std::vector<const unsigned short *> ptrs;
    for (const auto &f : frames)
        ptrs.push_back(f.data());
    std::vector<unsigned> out((size_t)width * rows * 3);
    for (auto _ : state) {
        int r = 0, g = 0, b = 0;
        MP_MT_CalcSigmaClipping((int)state.range(1), n, 0, rows, width, ptrs.data(), 2.0f, 2.0f, out.data(), &r,
                                &g, &b);
        benchmark::DoNotOptimize(out.data());
    }
    Bench::setMegapixelRate(state, width, rows);
}
BENCHMARK(BM_SigmaClipping16)
    ->Args({1, 1})
    ->Args({QThread::idealThreadCount(), 1})
    ->Args({1, 2})
    ->Args({QThread::idealThreadCount(), 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_AddToStack(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount((int)state.range(0));
    const Image &m = picture();
    std::vector<unsigned> acc(m.data.size());
    for (auto _ : state) {
        MP_UI_calcAddToStack(m.width, m.height, acc.data(), m.data.data());
        benchmark::DoNotOptimize(acc.data());
    }
    Bench::setMegapixelRate(state, m.width, m.height);
}
BENCHMARK(BM_AddToStack)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
