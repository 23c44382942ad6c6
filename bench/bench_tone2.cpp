// Local contrast, channel curves, exposure, highlight, soft contrast, grain
// and vignette kernels on the shared 6000 x 4000 picture, run through the
// dispatcher at 1 and 8 threads (the window built as the execution entry
// builds it).
#include "MP_calc.h"
#include "MP_detailmask.h"
#include "bench_support.h"
#include "kernelparams.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using Bench::picture;

// Times `kernel` with a record filled by `setup`.
void kernelBench(benchmark::State &state, const char *kernel, const std::function<void(MP_Params &)> &setup)
{
    const auto &img = picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    setup(*p);
    Bench::runKernel(state, kernel, *p, (int)state.range(0));
}

#define TONE2_BENCHMARK(fn) BENCHMARK(fn)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()

// ---------------------------------------------------------------------------
// Local contrast: radius 0.2 (a window of 100 pixels), strength 0.7.
// ---------------------------------------------------------------------------

void localContrast(MP_Params &p, bool full)
{
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.7f;
    TestKernel::setFlatCurve(p, 2, 1.0f);
    TestKernel::setLayer(p, 3, 0.0f, full ? 50.0f : 100.0f);
}

void maskLocalContrast(MP_Params &p, bool full)
{
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.2f;
    p.p[4][0] = 0.5f;
    TestKernel::setFlatCurve(p, 7, 1.0f);
    TestKernel::setLayer(p, 8, 0.0f, full ? 50.0f : 100.0f);
}

void BM_LocalContrast(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelLocalContrast", [](MP_Params &p) { localContrast(p, false); });
}
TONE2_BENCHMARK(BM_LocalContrast);

void BM_LocalContrastFull(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelLocalContrast", [](MP_Params &p) { localContrast(p, true); });
}
TONE2_BENCHMARK(BM_LocalContrastFull);

void BM_MaskLocalContrast(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelMaskLocalContrast", [](MP_Params &p) { maskLocalContrast(p, false); });
}
TONE2_BENCHMARK(BM_MaskLocalContrast);

void BM_MaskLocalContrastFull(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelMaskLocalContrast", [](MP_Params &p) { maskLocalContrast(p, true); });
}
TONE2_BENCHMARK(BM_MaskLocalContrastFull);

// The detail-mask chain alone: luminance picture, detail, stretch, blur of
// radius 20, stretch.
void BM_DetailMaskChain(benchmark::State &state)
{
    const int threads = (int)state.range(0);
    MP_ApplySettingsStartValues(threads);
    const auto &img = picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    const size_t pixels = (size_t)img.width * img.height;
    std::vector<uint16_t> lum(pixels), mask(pixels);
    MP_DetailMaskVars v{};
    v.width = img.width;
    v.height = img.height;
    v.source = img.data.data();
    v.lumpic = lum.data();
    v.mask = mask.data();
    v.noisefloor = 0.8f;
    v.invert = 1.0f;
    TaskFuncParams t{};
    t.params = p.get();
    t.vars = &v;
    for (auto _ : state) {
        MP_RunRowBands(MP_TaskPreLumPic_calcPixelMask, t, 0, img.height);
        MP_BuildDetailMask(t, MP_TaskPreDetf323x3_calcPixelLocalContrast, 20.0f, 0, 0);
        benchmark::DoNotOptimize(mask.data());
    }
    Bench::setMegapixelRate(state, img.width, img.height);
    state.counters["threads"] = threads;
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}
TONE2_BENCHMARK(BM_DetailMaskChain);

} // namespace
