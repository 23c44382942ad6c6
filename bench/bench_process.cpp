// Operator stack benchmarks: a full-size run of a stack with the luminance
// denoise on the shared 6000 x 4000 picture, and a preview-size run (what a
// user waits for after moving a slider).
#include "stack/postprocessing.h"

#include "MP_calc.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QSize>
#include <QThread>

namespace {

using Bench::picture;

CPostProcessing &lumHDStack()
{
    static CPostProcessing stack;
    if (stack.m_vecOperators.isEmpty()) {
        SOperator op;
        op.strKernel = QStringLiteral("MP_calcPixelDeNoiseLumHD");
        const float values[4] = {0.5f, 0.3f, 0.0f, 0.0f};
        for (int k = 0; k < 5; ++k) {
            SParameter set;
            set.eType = k == 2 ? eSPLINE : (k == 3 ? eCOMBO : (k == 4 ? eGEO : eSLIDER));
            if (k < 2)
                set.pfValues[0] = values[k];
            if (k == 2)
                for (int i = 0; i < 6; ++i) {
                    set.pfValues[2 * i] = 0.2f * i;
                    set.pfValues[2 * i + 1] = 1.0f;
                }
            if (k == 3)
                set.pfValues[1] = 100.0f;
            op.vecParameters.push_back(set);
        }
        stack.m_vecOperators.push_back(op);
    }
    return stack;
}

// Arg: the longer side of the buffer (6000 = full size, else a preview fit).
void BM_ProcessLumHD(benchmark::State &state)
{
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetShowExecuteKernelOutput(0);
    auto &img = const_cast<TestPicture::Image &>(picture());
    const int side = (int)state.range(0);
    CPostProcessing &stack = lumHDStack();
    for (auto _ : state) {
        CPostProcessing::InitBuffer(img.pixels(), QSize(img.width, img.height), QSize(side, side), false);
        stack.Process((unsigned)img.width, (unsigned)img.height, false);
        benchmark::DoNotOptimize(CPostProcessing::GetBuffer());
    }
    const QSize s = CPostProcessing::GetBufferSize();
    state.counters["megapixels"] = (double)s.width() * s.height() / 1e6;
    CPostProcessing::DeleteBuffer();
    MP_UI_Release();
}
BENCHMARK(BM_ProcessLumHD)->Arg(6000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ProcessLumHD)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
