// Masked luminance denoise at the operator's default settings on the shared
// 6000 x 4000 picture, in megapixels per second, with all threads and with
// one thread.
#include "MP_calc.h"
#include "kernelparams.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

namespace {

using Bench::picture;

// arg 0 = all threads, 1 = one thread.
void BM_MaskNlmLumHD(benchmark::State &state)
{
    const auto p = TestKernel::makeParams(picture().width, picture().height);
    p->p[0][0] = 0.3f;   // "Schärfe"
    p->p[1][0] = 0.223f; // "Qualität"
    p->p[2][0] = 0.5f;   // "Details"
    p->p[3][0] = 0.1f;   // "Maske glätten"
    p->p[4][0] = 0.5f;   // "Luminanz addieren"
    p->p[5][0] = 1.0f;   // "Maske invertieren"
    TestKernel::setFlatCurve(*p, 7);
    TestKernel::setLayer(*p, 8);
    Bench::runKernel(state, "MP_calcPixelMaskDeNoiseLumHD", *p, state.range(0) == 1 ? 1 : QThread::idealThreadCount());
}

} // namespace

BENCHMARK(BM_MaskNlmLumHD)->ArgName("single")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
