// Sharpening kernels on the shared 6000 x 4000 picture, controls at their
// catalogue defaults (kernels without a catalogue entry at mid strength),
// in megapixels per second on 1 and on 8 threads.
#include "MP_calc.h"
#include "kernelparams.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

namespace {

using Bench::picture;

std::unique_ptr<MP_Params> record() { return TestKernel::makeParams(picture().width, picture().height); }

// Non-local-means luminance sharpening: "Stärke" 0.5, "Qualität" at its
// default, flat curve in slot 2, layer slot 3.
void runLumSharpen(benchmark::State &state, const char *name, float quality)
{
    const auto p = record();
    p->p[0][0] = 0.5f;
    p->p[1][0] = quality;
    TestKernel::setFlatCurve(*p, 2);
    TestKernel::setLayer(*p, 3);
    Bench::runKernel(state, name, *p, (int)state.range(0));
}

void BM_HDLumSharpen(benchmark::State &state) { runLumSharpen(state, "MP_calcPixelHDLumSharpen", 0.223f); }
void BM_UHDLumSharpen(benchmark::State &state) { runLumSharpen(state, "MP_calcPixelUHDLumSharpen", 0.5f); }
void BM_HDSharpen(benchmark::State &state) { runLumSharpen(state, "MP_calcPixelHDSharpen", 0.223f); }

void BM_MaskHDLumSharpen(benchmark::State &state)
{
    const auto p = record();
    p->p[0][0] = 0.5f;   // "Stärke"
    p->p[1][0] = 0.223f; // "Qualität"
    p->p[2][0] = 0.5f;   // "Details"
    p->p[3][0] = 0.1f;   // "Maske glätten"
    p->p[4][0] = 0.5f;   // "Luminanz addieren"
    TestKernel::setFlatCurve(*p, 7);
    TestKernel::setLayer(*p, 8);
    Bench::runKernel(state, "MP_calcPixelMaskHDLumSharpen", *p, (int)state.range(0));
}

} // namespace

// Arg: the number of tasks a pass is cut into.
BENCHMARK(BM_HDLumSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UHDLumSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskHDLumSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HDSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
