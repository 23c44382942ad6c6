// Operator stack benchmarks: a full-size run of a stack with the luminance
// denoise on the shared 6000 x 4000 picture, and a run at the preview size
// (what a user waits for after moving a slider), in milliseconds and MP/s.
#include "stack/postprocessing.h"

#include "MP_calc.h"
#include "bench_support.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QSize>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <map>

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

// The picture a run starts from: the shared picture itself at full size,
// else the shared picture fitted into side x side once, as the document
// keeps its preview picture.
const TestPicture::Image &runSource(int side)
{
    static std::map<int, TestPicture::Image> sources;
    const TestPicture::Image &full = picture();
    if (side >= std::max(full.width, full.height))
        return full;
    TestPicture::Image &img = sources[side];
    if (img.data.empty()) {
        auto &src = const_cast<TestPicture::Image &>(full);
        CPostProcessing::InitBuffer(src.pixels(), QSize(src.width, src.height), QSize(side, side), false);
        const QSize s = CPostProcessing::GetBufferSize();
        img.width = s.width();
        img.height = s.height();
        img.data.assign(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + (size_t)s.width() * s.height() * 3);
    }
    return img;
}

// Arg: the longer side of the run (6000 = full size, else the preview). One
// untimed run first: the working and scratch buffers then exist, as after
// the first run of a session; its time is the first_run_ms counter. The
// timed runs are what a moved slider costs: the picture copied into the
// working buffer, then the stack run.
void BM_ProcessLumHD(benchmark::State &state)
{
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetShowExecuteKernelOutput(0);
    auto &img = const_cast<TestPicture::Image &>(runSource((int)state.range(0)));
    const QSize size(img.width, img.height);
    CPostProcessing &stack = lumHDStack();
    auto run = [&] {
        CPostProcessing::InitBuffer(img.pixels(), size, size, false);
        stack.Process((unsigned)picture().width, (unsigned)picture().height, false);
    };
    const auto started = std::chrono::steady_clock::now();
    run();
    state.counters["first_run_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    for (auto _ : state) {
        run();
        benchmark::DoNotOptimize(CPostProcessing::GetBuffer());
    }
    Bench::setMegapixelRate(state, img.width, img.height);
    CPostProcessing::DeleteBuffer();
    MP_UI_Release();
}
BENCHMARK(BM_ProcessLumHD)->Arg(6000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ProcessLumHD)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
