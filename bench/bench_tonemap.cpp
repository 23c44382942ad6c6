// Local tone mapping and multiscale Retinex on the shared 6000 x 4000
// picture, run through the dispatcher, in megapixels per second with one and
// with eight threads. Tone mapping at the operator's default controls with
// radius slider 0.1 (the reduced pass over a window) and 0 (the 3 x 3 pass);
// the iterative tone mapping (16 rounds) with the 3 x 3 Fattal step;
// Retinex with three scales.
#include "MP_calc.h"
#include "kernelparams.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

namespace {

using Bench::picture;

// Runs a kernel on the picture with `threads` tasks per pass; controls(p)
// sets the record's controls.
template <class Controls> void runKernel(benchmark::State &state, const char *kernel, int threads, Controls &&controls)
{
    MP_UI_Init("", threads);
    TestPicture::Image src = picture();
    TestPicture::Image dst = src;
    const auto p = TestKernel::makeParams(src.width, src.height);
    controls(*p);
    TestKernel::setFlatCurve(*p, 5);
    TestKernel::setLayer(*p, 6);
    for (auto _ : state) {
        if (TestKernel::run(kernel, src, dst, *p) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(dst.data.data());
    }
    Bench::setMegapixelRate(state, src.width, src.height);
    state.counters["threads"] = threads;
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}

// Arg 0: radius slider x 10 (1 = 0.1, 0 = 0); arg 1: threads.
void runToneMap(benchmark::State &state, const char *kernel)
{
    runKernel(state, kernel, (int)state.range(1), [&](MP_Params &p) {
        p.p[0][0] = 0.1f * (float)state.range(0); // "Radius"
        p.p[1][0] = 0.65f;                         // "Intensität"
        p.p[2][0] = 0.25f;                         // "Lichtkompression"
        p.p[3][0] = 0.5f;                          // "Makrodetail"
        p.p[4][0] = 0.0f;                          // "Mikrodetail"
    });
}

void BM_TMlummeangrad(benchmark::State &state) { runToneMap(state, "MP_calcPixelTMlummeangrad"); }
void BM_TMconstgradlum(benchmark::State &state) { runToneMap(state, "MP_calcPixelTMconstgradlum"); }
void BM_TMgradlum(benchmark::State &state) { runToneMap(state, "MP_calcPixelTMgradlum"); }
void BM_TMintense(benchmark::State &state) { runToneMap(state, "MP_calcPixelTMintense"); }
void BM_TMsigmoid(benchmark::State &state) { runToneMap(state, "MP_calcPixelTMsigmoid"); }

void BM_TMfattal(benchmark::State &state) { runToneMap(state, "MP_calcPixelTMfattal"); }
void BM_TMmeanexp(benchmark::State &state) { runToneMap(state, "MP_calcPixelTMmeanexp"); }
void BM_TMmeanlin(benchmark::State &state) { runToneMap(state, "MP_calcPixelTMmeanlin"); }
void BM_TMmeanlog(benchmark::State &state) { runToneMap(state, "MP_calcPixelTMmeanlog"); }
void BM_TMmeandiff(benchmark::State &state) { runToneMap(state, "MP_calcPixelTMmeandiff"); }
void BM_TMiterHDbrillance(benchmark::State &state) { runToneMap(state, "MP_calcPixelTMiterHDbrillance"); }

void toneMapRadiusArgs(benchmark::internal::Benchmark *b, std::initializer_list<int> radii)
{
    b->ArgNames({"radius10", "threads"});
    for (int radius : radii)
        for (int threads : {1, 8})
            b->Args({radius, threads});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}
void toneMapArgs(benchmark::internal::Benchmark *b) { toneMapRadiusArgs(b, {1, 0}); }
void reducedArgs(benchmark::internal::Benchmark *b) { toneMapRadiusArgs(b, {1}); }
void size1Args(benchmark::internal::Benchmark *b) { toneMapRadiusArgs(b, {0}); }

// Arg: threads.
void runRetinex(benchmark::State &state, const char *kernel)
{
    runKernel(state, kernel, (int)state.range(0), [](MP_Params &p) {
        p.p[0][0] = 0.5f; // three scales (the luminance kernel always takes two)
        p.p[1][0] = 0.8f;
        p.p[2][0] = 0.5f;
    });
}

void BM_Retinex(benchmark::State &state) { runRetinex(state, "MP_calcPixelRetinex"); }
void BM_LumRetinex(benchmark::State &state) { runRetinex(state, "MP_calcPixelLumRetinex"); }

} // namespace

BENCHMARK(BM_Retinex)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LumRetinex)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TMlummeangrad)->Apply(toneMapArgs);
BENCHMARK(BM_TMconstgradlum)->Apply(toneMapArgs);
BENCHMARK(BM_TMgradlum)->Apply(toneMapArgs);
BENCHMARK(BM_TMintense)->Apply(toneMapArgs);
BENCHMARK(BM_TMsigmoid)->Apply(toneMapArgs);
BENCHMARK(BM_TMfattal)->Apply(reducedArgs);
BENCHMARK(BM_TMmeanexp)->Apply(reducedArgs);
BENCHMARK(BM_TMmeanlin)->Apply(reducedArgs);
BENCHMARK(BM_TMmeanlog)->Apply(reducedArgs);
BENCHMARK(BM_TMmeandiff)->Apply(reducedArgs);
BENCHMARK(BM_TMiterHDbrillance)->Apply(size1Args);
