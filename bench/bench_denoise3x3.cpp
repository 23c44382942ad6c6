// Engine benchmarks: the 3 x 3 denoise filters on the shared 6000 x 4000
// picture, run through the dispatcher with mask curve at 1 and no layer.
#include "MP_calc.h"
#include "kernelparams.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

namespace {

using Bench::picture;

struct Kernel {
    const char *name;
    int curveSlot, layerSlot;
    float p0, p1;
};

const Kernel kKernels[] = {
    {"MP_calcPixelDeNoiseMedian", 1, 2, 1.0f, 0.0f},
    {"MP_calcPixelDeNoiseAverage", 1, 2, 1.0f, 0.0f},
    {"MP_calcPixelSubDeNoiseAverage", -1, -1, 1.0f, 1.0f},
    {"MP_calcPixelDeNoiseGapfill", 3, 4, 0.25f, 0.3f},
};

void BM_Denoise3x3(benchmark::State &state)
{
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetShowExecuteKernelOutput(0);
    const Kernel &k = kKernels[state.range(0)];
    state.SetLabel(k.name);
    const auto &img = picture();
    std::vector<uint16_t> out(img.data.size());
    MP_Params params = *TestKernel::makeParams(img.width, img.height);
    params.p[0][0] = k.p0;
    params.p[1][0] = k.p1;
    if (k.curveSlot >= 0)
        TestKernel::setFlatCurve(params, k.curveSlot);
    if (k.layerSlot >= 0)
        TestKernel::setLayer(params, k.layerSlot);
    for (auto _ : state) {
        MP_Params copy = params;
        MP_UI_executeKernel(k.name, (unsigned)img.width, (unsigned)img.height,
                            const_cast<uint16_t *>(img.data.data()), out.data(), 6, 6, &copy, -1, 0.0f, 1.0f);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)img.width * img.height);
}
BENCHMARK(BM_Denoise3x3)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
