// Sharpening kernels on the shared 6000 x 4000 picture, controls at their
// catalogue defaults (kernels without a catalogue entry at mid strength, the
// edge enhancers at a radius of 10 pixels, the directional sharpening along a
// 400-pixel line), in megapixels per second on 1 and on 8 threads.
#include "MP_calc.h"
#include "MP_tables.h"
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

// Local min-max sharpening: strength 0.5 (SubSharpen: edge weight 0.5).
void BM_Sharpen(benchmark::State &state)
{
    const auto p = record();
    p->p[0][0] = 0.5f;
    TestKernel::setFlatCurve(*p, 1);
    TestKernel::setLayer(*p, 2);
    Bench::runKernel(state, "MP_calcPixelSharpen", *p, (int)state.range(0));
}

void BM_SubSharpen(benchmark::State &state)
{
    const auto p = record();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    Bench::runKernel(state, "MP_calcPixelSubSharpen", *p, (int)state.range(0));
}

// Edge enhancers: radius control 0.04, 10 pixels at calculation quality 0.5.
void runEnhancer(benchmark::State &state, const char *name, int layerSlot, void (*controls)(MP_Params &))
{
    MP_UI_Init("", 1); // the spatial weights read the engine's exponential table
    const auto p = record();
    p->p[0][0] = 0.04f;
    controls(*p);
    TestKernel::setLayer(*p, layerSlot);
    Bench::runKernel(state, name, *p, (int)state.range(0));
}

void BM_Enhance(benchmark::State &state)
{
    runEnhancer(state, "MP_calcPixelEnhance", 4, [](MP_Params &p) {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        TestKernel::setFlatCurve(p, 3);
    });
}

// Chosen colour grey: every pixel of the picture is near enough to be
// enhanced.
void BM_ColorEnhance(benchmark::State &state)
{
    runEnhancer(state, "MP_calcPixelColorEnhance", 4, [](MP_Params &p) {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.5f;
    });
}

void BM_ArtworkEnhance(benchmark::State &state)
{
    runEnhancer(state, "MP_calcPixelArtworkEnhance", 2, [](MP_Params &p) { p.p[1][0] = 0.5f; });
}

// A horizontal line of 400 pixels: 100 samples per pixel.
void BM_DirSharpen(benchmark::State &state)
{
    const auto p = record();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.4f;
    p->p[1][1] = 0.5f;
    p->p[1][2] = 0.4f + 400.0f / (float)picture().width;
    p->p[1][3] = 0.5f;
    TestKernel::setFlatCurve(*p, 2);
    TestKernel::setLayer(*p, 3);
    Bench::runKernel(state, "MP_calcPixelDirSharpen", *p, (int)state.range(0));
}

} // namespace

// Arg: the number of tasks a pass is cut into.
BENCHMARK(BM_HDLumSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UHDLumSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskHDLumSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HDSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SubSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Enhance)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorEnhance)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArtworkEnhance)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DirSharpen)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
