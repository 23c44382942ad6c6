// Engine benchmarks: the edge-preserving smoothing, the variance denoise and
// the colour noise reduction on the shared 6000 x 4000 picture, controls at their catalogue
// defaults, run through the dispatcher.
#include "MP_calc.h"
#include "kernelparams.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

namespace {

using Bench::picture;

// Arg 0: reduced main pass (mode 0, 100 %); 1: full pass (opacity 70 %).
void runBilateral(benchmark::State &state, const char *kernel, float radius, float strength)
{
    MP_UI_Init("", QThread::idealThreadCount());
    TestPicture::Image img = picture(); // the kernel runner takes a mutable source
    TestPicture::Image out = img;
    for (auto _ : state) {
        auto p = TestKernel::makeParams(img.width, img.height);
        p->p[0][0] = radius;
        p->p[1][0] = strength;
        TestKernel::setFlatCurve(*p, 2, 1.0f);
        TestKernel::setLayer(*p, 3, 0.0f, state.range(0) ? 70.0f : 100.0f);
        TestKernel::run(kernel, img, out, *p);
        benchmark::DoNotOptimize(out.data.data());
    }
    state.SetItemsProcessed((int64_t)state.iterations() * img.width * img.height);
    Bench::setMegapixelRate(state, img.width, img.height);
}

void BM_ImageSmooth(benchmark::State &state) { runBilateral(state, "MP_calcPixelImageSmooth", 0.5f, 0.25f); }
void BM_DeNoiseVariance(benchmark::State &state) { runBilateral(state, "MP_calcPixelDeNoiseVariance", 0.5f, 0.25f); }
void BM_DeNoiseColor(benchmark::State &state) { runBilateral(state, "MP_calcPixelDeNoiseColor", 1.0f, 0.5f); }

BENCHMARK(BM_ImageSmooth)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeNoiseVariance)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeNoiseColor)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
