// The magnifier of the post-processing dock repaints on every mouse move
// over the preview: one 262 x 196 picture allocated, painted from the master
// and the processed result (6000 x 4000 each) and freed. The pixmap made of
// it afterwards needs a window system and is left out.
#include "MP_display.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

void BM_MagnifierRepaint(benchmark::State &state)
{
    const TestPicture::Image &master = Bench::picture();
    static const TestPicture::Image result = TestPicture::natural(master.width, master.height, 31);
    const bool locked = state.range(0) != 0;
    float x = 0.1f;
    for (auto _ : state) {
        QImage picture(262, 196, QImage::Format_ARGB32);
        MP_UI_argb_paintRadarCompare(reinterpret_cast<unsigned int *>(picture.bits()), 262, 196, 262, master.width,
                                     master.height, x, 0.5f, master.data.data(), result.data.data(), 0,
                                     locked ? 1 : 0);
        benchmark::DoNotOptimize(picture.constBits());
        // The pointer moves a little between two repaints.
        x = x < 0.9f ? x + 0.001f : 0.1f;
    }
    state.counters["locked"] = locked ? 1 : 0;
}
BENCHMARK(BM_MagnifierRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
