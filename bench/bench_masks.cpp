// Mask operators and the effect mask store's blend on the shared 6000 x 4000
// picture, in megapixels per second, with one and with eight threads: the
// luminance mask with "Maske glätten" 0.1, the detail mask, and the blend of
// a later operator's result through the mask.
#include "MP_calc.h"
#include "MP_masks.h"
#include "bench_support.h"
#include "kernelparams.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace {

using Bench::picture;

void runMaskKernel(benchmark::State &state, const char *kernel)
{
    const int threads = (int)state.range(0);
    MP_ApplySettingsStartValues(threads);
    TestPicture::Image img = picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    p->p[0][0] = 0.5f; // strength
    p->p[1][0] = 0.1f; // "Maske glätten"
    p->p[2][0] = 0.5f; // "Luminanz addieren"
    MP_FXMaskBufferCreate((unsigned)img.width, (unsigned)img.height);
    for (auto _ : state) {
        if (MP_UI_executeKernel(kernel, (unsigned)img.width, (unsigned)img.height, img.pixels(), img.pixels(), 6, 6,
                                p.get(), -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("mask kernel failed");
        benchmark::DoNotOptimize(MP_FXMaskBufferGetMask());
    }
    MP_FXMaskBufferFree();
    Bench::setMegapixelRate(state, img.width, img.height);
    state.counters["threads"] = threads;
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}

void BM_MaskLuminance(benchmark::State &state) { runMaskKernel(state, "MP_calcPixelMaskLuminance"); }
void BM_MaskDetail(benchmark::State &state) { runMaskKernel(state, "MP_calcPixelMaskDetail"); }

void BM_BlendMaskToImage(benchmark::State &state)
{
    const int threads = (int)state.range(0);
    MP_ApplySettingsStartValues(threads);
    const TestPicture::Image &img = picture();
    const size_t pixels = (size_t)img.width * img.height;
    std::vector<unsigned short> dest(img.data.size(), 30000), mask(pixels);
    for (size_t i = 0; i < pixels; ++i)
        mask[i] = (unsigned short)(i * 7);
    for (auto _ : state) {
        MP_MT_BlendMaskToImage(img.width, img.height, img.data.data(), dest.data(), mask.data());
        benchmark::DoNotOptimize(dest.data());
    }
    Bench::setMegapixelRate(state, img.width, img.height);
    state.counters["threads"] = threads;
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}

} // namespace

BENCHMARK(BM_MaskLuminance)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskDetail)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlendMaskToImage)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
