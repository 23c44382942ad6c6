// Non-local-means luminance denoise (HD and UHD) at the operator's default
// settings on the shared 6000 x 4000 picture, in megapixels per second, with
// all threads and with one thread (the ratio shows the scaling across cores).
#include "MP_calc.h"
#include "kernelparams.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

namespace {

using Bench::picture;

// name, default quality fraction; arg 0 = all threads, 1 = one thread.
void runNlm(benchmark::State &state, const char *name, float quality)
{
    const auto p = TestKernel::makeParams(picture().width, picture().height);
    TestKernel::setLayer(*p, 3);
    TestKernel::setFlatCurve(*p, 2);
    p->p[0][0] = 0.3f; // "Schärfe" default
    p->p[1][0] = quality;
    Bench::runKernel(state, name, *p, state.range(0) == 1 ? 1 : QThread::idealThreadCount());
}

void BM_NlmLumHD(benchmark::State &state) { runNlm(state, "MP_calcPixelDeNoiseLumHD", 0.223f); }
void BM_NlmLumUHD(benchmark::State &state) { runNlm(state, "MP_calcPixelDeNoiseLumUHD", 0.5f); }

} // namespace

BENCHMARK(BM_NlmLumHD)->ArgName("single")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NlmLumUHD)->ArgName("single")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
