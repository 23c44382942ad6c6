// Point-spread-function and gradient sharpening on the shared 6000 x 4000
// picture, in megapixels per second on 1 and on 8 threads:
// - KernelSharpen and KernelRGBSharpen with every slider at mid position
//   (start radius 25.5, ratio 0.5: scales 25, 12, 6, 3 and 1), and the PSF
//   estimation of one scale alone (plane, detail map, PSF and shaping), the
//   share the drivers spend before their gain passes;
// - GradientSharpen with every slider at mid position, GradientHDSharpen and
//   GradientSoften at their catalogue defaults (radius 3 at calculation
//   quality 0.5; the local-contrast step is whatever the kernel table binds),
//   and the gradient map alone.
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"
#include "kernels/sharpen/MP_gradient.h"
#include "kernels/sharpen/MP_psfsharpen.h"
#include "testpicture.h"

#include <QThread>

#include <benchmark/benchmark.h>

#include <vector>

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

void BM_GradientSharpen(benchmark::State &state)
{
    auto p = TestKernel::makeParams(picture().width, picture().height);
    for (int k = 0; k < 6; ++k)
        p->p[k][0] = 0.5f;
    TestKernel::setLayer(*p, 6);
    Bench::runKernel(state, "MP_calcPixelGradientSharpen", *p, (int)state.range(0));
}

// "Radius" 0.125, "Konturen" 0.5, "Stärke" 0.75, "Qualität" 0.223, flat
// "Maskierung".
std::unique_ptr<MP_Params> mapDefaults()
{
    auto p = TestKernel::makeParams(picture().width, picture().height);
    p->p[0][0] = 0.125f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.75f;
    p->p[3][0] = 0.223f;
    TestKernel::setFlatCurve(*p, 4);
    TestKernel::setLayer(*p, 5);
    return p;
}

void BM_GradientHDSharpen(benchmark::State &state)
{
    Bench::runKernel(state, "MP_calcPixelGradientHDSharpen", *mapDefaults(), (int)state.range(0));
}

void BM_GradientSoften(benchmark::State &state)
{
    Bench::runKernel(state, "MP_calcPixelGradientSoften", *mapDefaults(), (int)state.range(0));
}

// Power curve, luminance plane and gradient map of window radius 3.
void BM_GradientMap(benchmark::State &state)
{
    const int threads = (int)state.range(0);
    MP_ApplySettingsStartValues(threads);
    const TestPicture::Image &src = picture();
    const size_t pixels = (size_t)src.width * src.height;
    std::vector<float> lum(pixels);
    std::vector<unsigned short> map(pixels);
    auto p = mapDefaults();
    TestKernel::buildWindow("MP_calcPixelGradientHDSharpen", *p);
    MP_GradientVars v{};
    v.width = src.width;
    v.height = src.height;
    v.R = 3;
    v.gamma = 0.5635f;
    v.source = src.data.data();
    v.lum = lum.data();
    v.map = map.data();
    TaskFuncParams tmpl{};
    tmpl.endx = src.width;
    tmpl.params = p.get();
    tmpl.vars = &v;
    for (auto _ : state) {
        MP_RunGradientMap(tmpl, 0, 0);
        benchmark::DoNotOptimize(map.data());
    }
    Bench::setMegapixelRate(state, src.width, src.height);
    state.counters["threads"] = threads;
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}

} // namespace

// Arg: the number of tasks a pass is cut into.
BENCHMARK(BM_KernelSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KernelRGBSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PSFEstimate)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GradientSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GradientHDSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GradientSoften)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GradientMap)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
