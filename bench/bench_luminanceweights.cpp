// The image-mean colour reference of the DeNoise panel: the luminance
// weights taken from the 6000 x 4000 benchmark picture, which every
// recomputation with that reference runs. Threaded (1 and 8 tasks) and the
// unthreaded every-fourth-pixel grid.
#include "MP_calc.h"
#include "MP_stats.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

namespace {

using Bench::picture;

void BM_SetLuminanceRGBFromBuffer(benchmark::State &state)
{
    const int threads = int(state.range(0));
    const bool threaded = threads > 0;
    if (threaded)
        MP_UI_SetIdealThreadCount(threads);
    const TestPicture::Image &img = picture();
    for (auto _ : state)
        MP_UI_SetLuminanceRGBFromBuffer(img.data.data(), img.width, img.height, threaded ? 1 : 0);
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    state.counters["r"] = r;
    state.counters["g"] = g;
    state.counters["b"] = b;
    Bench::setMegapixelRate(state, img.width, img.height);
}
// 0: the unthreaded grid; 1 and 8: threaded with that many tasks.
BENCHMARK(BM_SetLuminanceRGBFromBuffer)->Arg(0)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
