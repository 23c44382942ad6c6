// Image plumbing on the shared 6000 x 4000 picture: the working-image box
// blur and the area-average preview zoom, in megapixels per second.
#include "MP_blur.h"
#include "MP_zoom.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace {

using Bench::picture;


// One pass of the given radius over the whole working image, in place, after
// one untimed call (the blur keeps its scratch between calls).
void BM_BoxBlurWorkingImage(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount((int)state.range(1));
    const auto &img = picture();
    std::vector<uint16_t> buf(img.data);
    MP_MT_BlurUnsignedShort3BufferKernelSize((int)state.range(0), 1, img.width, img.height,
                                             buf.data(), buf.data(), 0, 6);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MP_MT_BlurUnsignedShort3BufferKernelSize(
            (int)state.range(0), 1, img.width, img.height, buf.data(), buf.data(), 0, 6));
        benchmark::ClobberMemory();
    }
    Bench::setMegapixelRate(state, img.width, img.height);
}
BENCHMARK(BM_BoxBlurWorkingImage)
    ->Args({2, 1})
    ->Args({20, 1})
    ->Args({2, QThread::idealThreadCount()})
    ->Args({20, QThread::idealThreadCount()})
    ->Args({200, 1})
    ->Args({200, QThread::idealThreadCount()})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Area average shrinking the whole picture by the given factor.
void BM_AreaZoomWorkingImage(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount((int)state.range(1));
    const auto &img = picture();
    const int factor = (int)state.range(0);
    const int dw = img.width / factor, dh = img.height / factor;
    std::vector<uint16_t> out((size_t)dw * dh * 3);
    for (auto _ : state) {
        MP_MT_zoomPreviewPicture(img.data.data(), out.data(), (float)dw, (float)dh, (float)dw,
                                 (float)img.width, (float)img.height, 0, 0, (float)img.width,
                                 (float)img.height);
        benchmark::ClobberMemory();
    }
    Bench::setMegapixelRate(state, img.width, img.height);
}
BENCHMARK(BM_AreaZoomWorkingImage)
    ->Args({4, 1})
    ->Args({4, QThread::idealThreadCount()})
    ->Args({16, QThread::idealThreadCount()})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
