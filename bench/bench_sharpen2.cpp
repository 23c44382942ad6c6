// Point-spread-function sharpening on the shared 6000 x 4000 picture, every
// slider at mid position (start radius 25.5, ratio 0.5: scales 25, 12, 6, 3
// and 1), in megapixels per second on 1 and on 8 threads; and the PSF
// estimation of one scale alone (plane, detail map, PSF and shaping), the
// share the drivers spend before their gain passes.
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"
#include "kernels/sharpen/MP_psfsharpen.h"
#include "testpicture.h"

#include <QThread>

#include <benchmark/benchmark.h>

namespace {

using Bench::picture;

std::unique_ptr<MP_Params> midRecord()
{
    auto p = TestKernel::makeParams(picture().width, picture().height);
    for (int k = 0; k < 7; ++k)
        p->p[k][0] = 0.5f;
    TestKernel::setLayer(*p, 7);
    return p;
}

void BM_KernelSharpen(benchmark::State &state)
{
    Bench::runKernel(state, "MP_calcPixelKernelSharpen", *midRecord(), (int)state.range(0));
}

void BM_KernelRGBSharpen(benchmark::State &state)
{
    Bench::runKernel(state, "MP_calcPixelKernelRGBSharpen", *midRecord(), (int)state.range(0));
}

// One luminance PSF at the start radius 25 (the largest scale of the run).
void BM_PSFEstimate(benchmark::State &state)
{
    const int threads = (int)state.range(0);
    MP_ApplySettingsStartValues(threads);
    TestPicture::Image src = picture();
    auto p = midRecord();
    // The estimate prints one timing line per run.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            MP_calcPixelKernelSharpenPSFtobuffer(0, src.width, src.height, src.pixels(), nullptr, p.get()));
    Bench::setMegapixelRate(state, src.width, src.height);
    state.counters["threads"] = threads;
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}

} // namespace

// Arg: the number of tasks a pass is cut into.
BENCHMARK(BM_KernelSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KernelRGBSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PSFEstimate)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
