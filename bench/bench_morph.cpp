// Neighbourhood denoise and smoothing filters on the shared 6000 x 4000
// picture: min/max denoise, dilation, Gaussian smoothing, artefact removal
// and Floyd-Steinberg dithering, each with its default-like controls.
#include "MP_calc.h"
#include "kernelparams.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <memory>

namespace {

using Bench::picture;

struct Case {
    const char *kernel;
    int curveSlot;  // -1: none
    int layerSlot;
    float p0, p1, p2;
};

const Case kCases[] = {
    {"MP_calcPixelDeNoiseMinMax", 1, 2, 1.0f, 0.0f, 0.0f},
    {"MP_calcPixelDilate", 2, 3, 0.112f, 0.75f, 0.0f},
    {"MP_calcPixelGaussSmooth", -1, 1, 0.1f, 0.0f, 0.0f},
    {"MP_calcPixelRemoveArtifacts", -1, 3, 0.5f, 0.5f, 0.5f},
    {"MP_calcPixelDitherFS", -1, 1, 0.5f, 0.0f, 0.0f},
};

void runCase(benchmark::State &state, const Case &c)
{
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    state.SetLabel(c.kernel);
    const auto &img = picture();
    std::vector<uint16_t> out(img.data.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(out.data(), img.data.data(), out.size() * 2);
        auto params = TestKernel::makeParams(img.width, img.height);
        params->p[0][0] = c.p0;
        params->p[1][0] = c.p1;
        params->p[2][0] = c.p2;
        if (c.curveSlot >= 0)
            TestKernel::setFlatCurve(*params, c.curveSlot);
        TestKernel::setLayer(*params, c.layerSlot);
        state.ResumeTiming();
        // In place, as the operator stack runs its kernels.
        MP_UI_executeKernel(c.kernel, img.width, img.height, out.data(), out.data(), 6, 6, params.get(), -1, 0.0f,
                            1.0f);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed((int64_t)state.iterations() * img.width * img.height);
}
void BM_MorphFilter(benchmark::State &state) { runCase(state, kCases[state.range(0)]); }
BENCHMARK(BM_MorphFilter)->DenseRange(0, 4)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

namespace {

// Artefact removal alone, so it can be picked out by name.
void BM_ArtefactRemoval(benchmark::State &state) { runCase(state, kCases[3]); }
BENCHMARK(BM_ArtefactRemoval)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
