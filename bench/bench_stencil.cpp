// Clone stencils on the shared 6000 x 4000 picture: the list copy of 200
// stencils (radius 0.05) in place, the best-match search at quality 1 and
// 0.5, and the variation view, each at 1 and 8 threads.
#include "MP_calc.h"
#include "bench_support.h"
#include "painter/MP_stencil.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <random>
#include <vector>

namespace {

using Bench::picture;

struct StencilScene {
    TestPicture::Image work;
    std::vector<float> dstX, dstY, radius, srcX, srcY;

    StencilScene()
        : work(picture())
    {
        MP_UI_Init("", QThread::idealThreadCount());
        MP_UI_SetShowExecuteKernelOutput(0);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(0.05f, 0.95f);
        for (int i = 0; i < 200; ++i) {
            dstX.push_back(pos(rng));
            dstY.push_back(pos(rng));
            srcX.push_back(pos(rng));
            srcY.push_back(pos(rng));
            radius.push_back(0.05f);
        }
    }
};

StencilScene &scene()
{
    static StencilScene s;
    return s;
}

void BM_StencilCopyAll(benchmark::State &state)
{
    StencilScene &s = scene();
    MP_UI_SetIdealThreadCount((int)state.range(0));
    for (auto _ : state)
        MP_UI_StencilCopyAll(200, s.dstX.data(), s.dstY.data(), s.radius.data(), s.srcX.data(), s.srcY.data(),
                             s.work.width, s.work.height, s.work.pixels(), s.work.pixels());
    Bench::setMegapixelRate(state, s.work.width, s.work.height);
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
}

void BM_StencilFindBestMatch(benchmark::State &state)
{
    StencilScene &s = scene();
    MP_UI_SetIdealThreadCount((int)state.range(0));
    const float quality = (float)state.range(1) / 100.0f;
    float dx[] = {0.4f}, dy[] = {0.6f}, r[] = {0.01f};
    // The search prints one timing line per run: keep standard output quiet.
    std::fflush(stdout);
    const int saved = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0)
        dup2(null, 1);
    for (auto _ : state) {
        float x = 0, y = 0;
        benchmark::DoNotOptimize(
            MP_MT_StencilFindBestMatch(1, 0, dx, dy, r, s.work.width, quality, s.work.height, s.work.pixels(), &x, &y));
    }
    std::fflush(stdout);
    if (saved >= 0)
        dup2(saved, 1);
    for (int fd : {saved, null})
        if (fd >= 0)
            close(fd);
    Bench::setMegapixelRate(state, s.work.width, s.work.height);
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
}

void BM_StencilVariationView(benchmark::State &state)
{
    StencilScene &s = scene();
    MP_UI_SetIdealThreadCount((int)state.range(0));
    TestPicture::Image view(picture());
    for (auto _ : state)
        MP_UI_StencilCalcVariationToBuffer(s.work.width, s.work.height, s.work.pixels(), view.pixels(), 0.5f);
    Bench::setMegapixelRate(state, s.work.width, s.work.height);
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
}

} // namespace

BENCHMARK(BM_StencilCopyAll)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StencilFindBestMatch)
    ->ArgNames({"threads", "quality%"})
    ->Args({1, 100})
    ->Args({8, 100})
    ->Args({1, 50})
    ->Args({8, 50})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_StencilVariationView)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
