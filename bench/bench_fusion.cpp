// Exposure fusion on three 6000 x 4000 exposures (16-bit fusion as one
// stripe and as 8 stripes on 8 threads, the float fusion), de-ghosting of a
// 1500 x 1000 pair, the weighted preview at 1500 x 1000 and the heat map.
#include "MP_fusion.h"
#include "MP_tables.h"
#include "MP_tonetables.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Image = TestPicture::Image;

// Three exposures of the benchmark picture (darker, as is, brighter) with
// weight maps from their brightness and a painted correction band.
struct SeriesData {
    int width = 0, height = 0;
    std::vector<std::vector<unsigned short>> pictures, weights;
    std::vector<std::vector<short>> corrections;
    std::vector<unsigned short> dest;

    SeriesData()
    {
        const Image &m = Bench::picture();
        width = m.width;
        height = m.height;
        const size_t pixels = (size_t)width * height;
        const float gains[3] = {0.5f, 1.0f, 1.6f};
        for (float g : gains) {
            std::vector<unsigned short> p(m.data.size());
            for (size_t i = 0; i < p.size(); ++i)
                p[i] = (unsigned short)std::min(65535.0f, (float)m.data[i] * g);
            std::vector<unsigned short> w(pixels);
            for (size_t i = 0; i < pixels; ++i) {
                const int mid = (p[3 * i] + p[3 * i + 1] + p[3 * i + 2]) / 3;
                w[i] = (unsigned short)(65535 - std::abs(mid - 32768) * 2 + 1);
            }
            std::vector<short> c(pixels, 0);
            for (size_t i = pixels / 3; i < pixels / 2; ++i)
                c[i] = -8000;
            pictures.push_back(std::move(p));
            weights.push_back(std::move(w));
            corrections.push_back(std::move(c));
        }
        dest.resize(m.data.size());
    }
    MP_HDR_DATA record()
    {
        MP_HDR_DATA d{};
        d.sizex = width;
        d.sizey = height;
        for (int k = 0; k < 3; ++k) {
            d.source[k] = pictures[k].data();
            d.weightmap[k] = weights[k].data();
            d.correctionmap[k] = corrections[k].data();
        }
        d.dest = dest.data();
        return d;
    }
};

SeriesData &series()
{
    static SeriesData s;
    return s;
}

void prepare()
{
    MP_BuildLookupTables();
    MP_Pre_calcPixelMWtable(1.0f);
    MP_UI_SetIntegralHDRMultiplier(0.0f);
    MP_UI_SetIntegralHDRFusionMetric(0);
}

// range(0) stripes, each on a thread of its own (1: the calling thread).
void BM_Fusion16(benchmark::State &state)
{
    prepare();
    SeriesData &s = series();
    MP_HDR_DATA d = s.record();
    const int stripes = (int)state.range(0);
    for (auto _ : state) {
        if (stripes == 1) {
            MP_UI_calcHDRfusion(&d, 0, s.height);
        } else {
            std::vector<std::thread> threads;
            for (int k = 0; k < stripes; ++k)
                threads.emplace_back([&d, &s, k, stripes] {
                    MP_UI_calcHDRfusion(&d, k * s.height / stripes, (k + 1) * s.height / stripes);
                });
            for (auto &t : threads)
                t.join();
        }
        benchmark::DoNotOptimize(s.dest.data());
    }
    Bench::setMegapixelRate(state, s.width, s.height);
}
BENCHMARK(BM_Fusion16)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FusionFloat(benchmark::State &state)
{
    prepare();
    SeriesData &s = series();
    MP_HDR_DATA d = s.record();
    d.fibitmap = FreeImage_AllocateT(FIT_RGBF, s.width, s.height);
    if (!d.fibitmap) {
        state.SkipWithError("no bitmap");
        return;
    }
    for (auto _ : state) {
        const int result = MP_UI_calcHDRfusionIntegralf32toFiBitmap(&d, 0, s.height, -1);
        benchmark::DoNotOptimize(result);
    }
    FreeImage_Unload(d.fibitmap);
    Bench::setMegapixelRate(state, s.width, s.height);
}
BENCHMARK(BM_FusionFloat)->Unit(benchmark::kMillisecond)->UseRealTime();

// The brightened exposure against the reference bitmap of the benchmark
// picture, both reduced to 1500 x 1000, with a moved block.
void BM_DeGhost1500(benchmark::State &state)
{
    const int w = 1500, h = 1000;
    const Image &m = Bench::picture();
    std::vector<unsigned short> reference((size_t)w * h * 3), moved;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                reference[((size_t)y * w + x) * 3 + c] = m.data[((size_t)(y * 4) * m.width + x * 4) * 3 + c];
    moved = reference;
    for (int y = 300; y < 500; ++y)
        for (int x = 600; x < 800; ++x)
            for (int c = 0; c < 3; ++c)
                moved[((size_t)y * w + x) * 3 + c] = reference[((size_t)(y + 200) * w + x + 300) * 3 + c];
    std::vector<unsigned char> refBitmap((size_t)w * h);
    MP_convertToDeGhostMTB(reference.data(), refBitmap.data(), w, h, nullptr, nullptr);
    std::vector<short> map((size_t)w * h), full((size_t)w * 4 * h * 4);
    MP_UI_SetPreviewScalingFactor(0.25f);
    int result = 0;
    // The search prints a line per call: keep it out of the figures.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDOUT_FILENO);
        close(devNull);
    }
    for (auto _ : state)
        result = MP_CalcDeGhost(w, h, w * 4, h * 4, moved.data(), refBitmap.data(), 1.0f, map.data(), full.data());
    std::fflush(stdout);
    if (saved >= 0) {
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }
    state.counters["painted"] = result;
    Bench::setMegapixelRate(state, w, h);
}
BENCHMARK(BM_DeGhost1500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WeightedPreview1500(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount((int)state.range(0));
    prepare();
    SeriesData &s = series();
    const int w = 1500, h = 1000;
    std::vector<unsigned int> out((size_t)w * h);
    for (auto _ : state) {
        MP_UI_previewWeightmapFusion(w, h, w, s.width, s.height, s.pictures[1].data(), 0, 0, (float)s.width,
                                     (float)s.height, 0.5f, s.weights[0].data(), s.weights[1].data(),
                                     s.weights[2].data(), s.corrections[0].data(), s.corrections[1].data(),
                                     s.corrections[2].data(), out.data(), 1);
        benchmark::DoNotOptimize(out.data());
    }
    Bench::setMegapixelRate(state, w, h);
}
BENCHMARK(BM_WeightedPreview1500)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeatMap(benchmark::State &state)
{
    SeriesData &s = series();
    MP_HDR_DATA d = s.record();
    for (auto _ : state) {
        MP_UI_calcHDRLuminanceMap(&d, 0, s.height);
        benchmark::DoNotOptimize(s.dest.data());
    }
    Bench::setMegapixelRate(state, s.width, s.height);
}
BENCHMARK(BM_HeatMap)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
