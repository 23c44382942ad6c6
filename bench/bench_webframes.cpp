// The web animation's frame work on the shared 6000 x 4000 picture: the
// fourteen before-and-after frames composed at the working size and each
// scaled to the default 1280 x 853, with the engine at 1 and 8 threads; the
// rate counts the composed megapixels (14 x 24 per iteration).
#include "bench_support.h"
#include "document/animationframes.h"

#include "MP_calc.h"
#include "MP_zoom.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace {

void BM_WebAnimationFrames(benchmark::State &state)
{
    const int threads = int(state.range(0));
    MP_UI_Init("", threads);
    const TestPicture::Image &img = Bench::picture();
    const int w = img.width, h = img.height;
    // The before picture: the result darkened, so both halves differ.
    std::vector<unsigned short> before(img.data.begin(), img.data.end());
    for (unsigned short &v : before)
        v = static_cast<unsigned short>(v / 2);
    std::vector<unsigned short> frame(size_t(w) * h * 3);
    const QSize out = AnimationFrames::WebOutputSize(w, h, 0);
    std::vector<unsigned short> scaled(size_t(out.width()) * out.height() * 3);
    for (auto _ : state) {
        for (int i = 0; i < AnimationFrames::iFRAMES; ++i) {
            AnimationFrames::ComposeFrame(i, img.data.data(), before.data(), w, h, frame.data());
            MP_MT_zoomPreviewPicture(frame.data(), scaled.data(), float(out.width()), float(out.height()),
                                     float(out.width()), float(w), float(h), 0.0f, 0.0f, float(w), float(h));
        }
        benchmark::DoNotOptimize(scaled.data());
    }
    Bench::setMegapixelRate(state, w, h * AnimationFrames::iFRAMES);
    state.counters["threads"] = threads;
    MP_UI_Init("", QThread::idealThreadCount());
}

BENCHMARK(BM_WebAnimationFrames)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
