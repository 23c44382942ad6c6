// Weight-map kernels of one exposure on the shared 6000 x 4000 picture,
// through the dispatcher, at 1 and 8 threads (Arg); the detail-removal
// drivers on a series of three exposures.
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"
#include "kernels/weightmap/MP_hdrweights.h"

#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

void runWeights(benchmark::State &state, const char *kernel, float radius)
{
    const TestPicture::Image &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    p->p[0][0] = radius;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[5][0] = 0.5f;
    Bench::runKernel(state, kernel, *p, (int)state.range(0));
}

// Tag names the radius: Window (p[0][0] = 0.1) or Small (0.02, radius 1).
#define HDR_BENCH(Name, Tag, radius)                                                                         \
    void BM_##Name##_##Tag(benchmark::State &state) { runWeights(state, "MP_calcPixel" #Name, radius); } \
    BENCHMARK(BM_##Name##_##Tag)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

// The fast members (no window; the radius is not read).
HDR_BENCH(HDRaverage, Table, 0.1f)
HDR_BENCH(FastHDRentropy, Table, 0.1f)
HDR_BENCH(FastHDRmaxentropy, Table, 0.1f)
HDR_BENCH(FastHDRabsdist, Table, 0.1f)
HDR_BENCH(FastHDRrgbabsdist, Table, 0.1f)
HDR_BENCH(FastHDRdistance, Table, 0.1f)
HDR_BENCH(FastHDRrgrbgb, Table, 0.1f)

// The neighbourhood members: the window pass (0.1) and the radius-1 pass (0.02).
HDR_BENCH(HDRlinear, Window, 0.1f)
HDR_BENCH(HDRlinear, Small, 0.02f)
HDR_BENCH(HDRloglinear, Window, 0.1f)
HDR_BENCH(HDRloglinear, Small, 0.02f)
HDR_BENCH(HDRquadriclinear, Window, 0.1f)
HDR_BENCH(HDRquadriclinear, Small, 0.02f)
HDR_BENCH(HDRlumrgb, Window, 0.1f)
HDR_BENCH(HDRlumrgb, Small, 0.02f)
HDR_BENCH(HDRlumentropy, Window, 0.1f)
HDR_BENCH(HDRlumentropy, Small, 0.02f)
HDR_BENCH(HDRsatlig, Window, 0.1f)
HDR_BENCH(HDRsatlig, Small, 0.02f)
HDR_BENCH(HDRdetail, Window, 0.1f)
HDR_BENCH(HDRdetail, Small, 0.02f)
HDR_BENCH(HDRrgbdetail, Window, 0.1f)
HDR_BENCH(HDRrgbdetail, Small, 0.02f)

// The focus members (radius slider 0.1) and the single-threaded members (0.03).
HDR_BENCH(HDRfocusstacklin, Window, 0.1f)
HDR_BENCH(HDRfocusstacklum, Window, 0.1f)
HDR_BENCH(HDRfocusstackrgb, Window, 0.1f)
HDR_BENCH(HDRfocusstackvar, Window, 0.1f)
HDR_BENCH(HDRfocusstackmse, Window, 0.1f)
HDR_BENCH(HDRfocusstackmce, Window, 0.1f)
HDR_BENCH(HDRfocusstackpyramidmse, Window, 0.1f)
HDR_BENCH(HDRfocusstackpyramidmce, Window, 0.1f)
HDR_BENCH(HDRdistance, Window, 0.03f)
HDR_BENCH(HDRrgrbgb, Window, 0.03f)
HDR_BENCH(HDRgradient, Window, 0.03f)
HDR_BENCH(HDRentropy, Window, 0.03f)

// The box blur of a 6000 x 4000 weight map: radius 40 in two passes.
void BM_HDRlinBlurHorVer(benchmark::State &state)
{
    const TestPicture::Image &img = Bench::picture();
    std::vector<unsigned short> map((size_t)img.width * img.height), out(map.size());
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = img.data[3 * i + 1];
    MP_Params p{};
    p.p[0][0] = 40.0f;
    p.p[1][0] = 2.0f;
    for (auto _ : state) {
        MP_UI_executeKernel("MP_calcPixelHDRlinBlurHorVer", img.width, img.height, map.data(), out.data(), 2, 2, &p,
                            -1, 0.0f, 1.0f);
        benchmark::DoNotOptimize(out.data());
    }
    Bench::setMegapixelRate(state, img.width, img.height);
}
BENCHMARK(BM_HDRlinBlurHorVer)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

// The detail-removal drivers on a series of three 6000 x 4000 exposures
// (the shared picture at exposure factors 1/2, 1 and 3/2), box radius 2,
// at 1 and 8 threads (Arg).
namespace {

struct DetailSeries {
    std::vector<unsigned short> exposures[3];
    std::vector<unsigned short> maps[3];
    MP_HDR_DATA data{};
    DetailSeries()
    {
        const TestPicture::Image &img = Bench::picture();
        const float factors[3] = {0.5f, 1.0f, 1.5f};
        data.sizex = img.width;
        data.sizey = img.height;
        for (int k = 0; k < 3; ++k) {
            exposures[k].resize(img.data.size());
            for (size_t i = 0; i < img.data.size(); ++i)
                exposures[k][i] = (unsigned short)std::min(65535.0f, (float)img.data[i] * factors[k]);
            maps[k].assign((size_t)img.width * img.height, 0);
            data.source[k] = exposures[k].data();
            data.weightmap[k] = maps[k].data();
        }
    }
};

DetailSeries &detailSeries()
{
    static DetailSeries series;
    return series;
}

template <class Driver, class Setting>
void runDetail(benchmark::State &state, Driver driver, Setting setting)
{
    DetailSeries &s = detailSeries();
    MP_ApplySettingsStartValues((int)state.range(0));
    for (auto _ : state) {
        if (driver(&s.data, setting, 2, 3, 0.0f, -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("driver failed");
        benchmark::DoNotOptimize(s.maps[0].data());
    }
    Bench::setMegapixelRate(state, s.data.sizex, s.data.sizey);
    state.counters["threads"] = (double)state.range(0);
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}

// Strength 0.5 for the shape taking a strength, tolerance 4 for the others.
#define DETAIL_BENCH(Name, setting)                                                                   \
    void BM_##Name(benchmark::State &state) { runDetail(state, MP_calcPixel##Name, setting); }          \
    BENCHMARK(BM_##Name)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

DETAIL_BENCH(HDRDetailCreateSaturationMaximum, 0.5f)
DETAIL_BENCH(HDRDetailCreateBright, 0.5f)
DETAIL_BENCH(HDRDetailCreateDark, 0.5f)
DETAIL_BENCH(HDRDetailSimpleMedian, 0.5f)
DETAIL_BENCH(HDRDetailSigma, 0.5f)
DETAIL_BENCH(HDRDetailMultiMedian, 4)
DETAIL_BENCH(HDRDetailLumBubble, 4)
DETAIL_BENCH(HDRDetailRGBMedian, 4)
DETAIL_BENCH(HDRDetailMedian, 4)
DETAIL_BENCH(HDRDetailRevealLum, 4)

} // namespace
