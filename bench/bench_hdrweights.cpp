// Weight-map kernels of one exposure on the shared 6000 x 4000 picture,
// through the dispatcher, at 1 and 8 threads (Arg).
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"

#include <benchmark/benchmark.h>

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

} // namespace
