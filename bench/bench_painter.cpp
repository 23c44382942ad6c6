// Selective painter on the shared 6000 x 4000 picture: the effect pass over
// the whole image with nine standard effects on full masks, the same with one
// composite and one texture layer, and a refresh of a brush square; the
// largest brushes with a commit; picks, fill, morphology and the geometry
// masks of the filters. Rates in megapixels per second at 1 and 8 threads.
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"
#include "painter/MP_painter.h"
#include "painter/MP_paintertools.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace {

using Bench::picture;

constexpr int kTextureSlot = 900;

struct PainterScene {
    TestPicture::Image reference, work, composite;
    std::vector<unsigned short> mask;

    PainterScene()
        : reference(picture()), work(picture()), composite(TestPicture::natural(picture().width, picture().height, 77)),
          mask((size_t)picture().width * picture().height, 65535)
    {
        MP_UI_Init("", QThread::idealThreadCount());
        MP_UI_SetShowExecuteKernelOutput(0);
        // A 512 x 512 texture of soft stripes, as a user texture would be.
        MP_UI_AllocTextureData(kTextureSlot, 512, 512, 3, 0);
        auto *t = static_cast<unsigned char *>(MP_UI_GetTexturePointer(kTextureSlot));
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                for (int c = 0; c < 3; ++c)
                    t[((size_t)y * 512 + x) * 3 + c] = (unsigned char)(96 + ((x * 3 + y + c * 40) & 63));
    }

    // The nine standard effects without a prepared work buffer of their own
    // beyond sharpening (blur and the two detail effects are left out).
    SSePa_Data record(bool layers)
    {
        SSePa_Data d;
        d.uiImageWidth = (unsigned)work.width;
        d.uiImageHeight = (unsigned)work.height;
        d.uiMaskWidth = (unsigned)work.width;
        d.uiMaskHeight = (unsigned)work.height;
        d.pusReference = reference.pixels();
        d.pusSource = d.pusDestination = work.pixels();
        for (int slot : {0, 1, 2, 3, 4, 5, 6, 10, 11}) {
            d.apusStdMask[slot] = mask.data();
            d.aiStdActive[slot] = 1;
            d.afStdIntensity[slot] = 0.5f;
        }
        if (layers) {
            d.apusCOM_Mask[0] = mask.data();
            d.apusCOM_Image[0] = composite.pixels();
            d.aiCOM_Active[0] = 1;
            d.afCOM_Intensity[0] = 0.5f;
            d.afCOM_Zoom[0] = 1.0f;
            d.afCOM_Aspect[0] = 1.0f;
            d.afCOM_Luminance[0] = 1.0f;
            d.apusTXT_Mask[0] = mask.data();
            d.aiTXT_Active[0] = 1;
            d.afTXT_Intensity[0] = 0.5f;
            d.aiTXT_TextureIdx[0] = kTextureSlot;
            d.afTXT_Scale[0] = 1.0f;
            d.afTXT_Specularity[0] = 1.0f;
            d.afTXT_Luminance[0] = 1.0f;
            d.afTXT_ImageStructure[0] = 1.0f;
            d.afTXT_DistortV[0] = 0.5f;
            d.afTXT_ColorSource[0] = 0.5f;
        }
        return d;
    }
};

PainterScene &scene()
{
    static PainterScene s;
    return s;
}

void runEffects(benchmark::State &state, bool layers)
{
    PainterScene &s = scene();
    MP_UI_SetIdealThreadCount((int)state.range(0));
    SSePa_Data d = s.record(layers);
    for (auto _ : state) {
        if (MP_UI_CalcSPEffects(&d) != 0)
            state.SkipWithError("effect pass failed");
        benchmark::DoNotOptimize(s.work.data.data());
    }
    Bench::setMegapixelRate(state, s.work.width, s.work.height);
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
}

void BM_PainterEffectsNineSlots(benchmark::State &state) { runEffects(state, false); }
void BM_PainterEffectsWithLayers(benchmark::State &state) { runEffects(state, true); }

// The painter's own preview after a stroke: a square of size 0.2 (204 pixels)
// restored from the source and processed again.
void BM_PainterEffectsBrushSquare(benchmark::State &state)
{
    PainterScene &s = scene();
    MP_UI_SetIdealThreadCount((int)state.range(0));
    TestPicture::Image out = s.work;
    SSePa_Data d = s.record(false);
    d.pusDestination = out.pixels();
    d.iBrushX = 3000;
    d.iBrushY = 2000;
    d.fBrushSizeRel = 0.2f;
    for (auto _ : state) {
        MP_UI_CalcSPEffects(&d);
        benchmark::DoNotOptimize(out.data.data());
    }
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
}

} // namespace

BENCHMARK(BM_PainterEffectsNineSlots)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PainterEffectsWithLayers)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PainterEffectsBrushSquare)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {

// The largest brush (size 1, edge detect 0.5) at the picture's centre and
// one commit into a mask of the picture's size. arg: brush type.
void BM_PainterBrushAndCommit(benchmark::State &state)
{
    PainterScene &s = scene();
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    std::vector<unsigned short> mask((size_t)s.work.width * s.work.height, 0);
    const int type = (int)state.range(0);
    for (auto _ : state) {
        MP_UI_CalcSPBrush(type, 3000, 2000, s.reference.width, s.reference.height, s.reference.pixels(), 1.0f, 1.0f,
                          0.5f, 0.0f);
        MP_UI_AddSPBrushToMask(3000, 2000, s.work.width, s.work.height, mask.data());
        benchmark::DoNotOptimize(mask.data());
    }
}

// One of the whole-mask tools; arg: threads.
enum class Tool { ColourPick, Fill, Erode, Dilate, Smooth, GeometryMask, Outline };

void runTool(benchmark::State &state, Tool tool)
{
    PainterScene &s = scene();
    const int W = s.reference.width, H = s.reference.height;
    MP_UI_SetIdealThreadCount((int)state.range(0));
    // A mask of soft ramps for the morphology.
    std::vector<unsigned short> mask((size_t)W * H);
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = (unsigned short)((i % (size_t)W) * 37 + (i / (size_t)W) * 91);
    auto params = TestKernel::makeParams(W, H);
    const float ellipse[8] = {1.0f, 0.4f, 0.4f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(ellipse, ellipse + 8, params->p[0]);
    if (tool == Tool::ColourPick) // the prepared copy is built once and kept between clicks
        MP_UI_CreateMaskAtPos(1, 0, 3000, 2000, W, H, 0.3f, mask.data(), s.reference.pixels());
    if (tool == Tool::Outline)
        MP_UI_calcPixelGeomtries(W, H, mask.data(), mask.data(), 2, 2, params.get());
    TestPicture::Image out = tool == Tool::Outline ? s.reference : TestPicture::Image{};
    // The first run also pays for the first touch of the scratch memory; one
    // untimed run keeps that out of the figures.
    bool warmUp = true;
    for (auto _ : state) {
        if (warmUp) {
            state.PauseTiming();
            warmUp = false;
            if (tool == Tool::Erode || tool == Tool::Dilate || tool == Tool::Fill)
                MP_MT_CalcSPGrey16Erode(1, W, H, mask.data());
            state.ResumeTiming();
        }
        switch (tool) {
        case Tool::ColourPick:
            MP_UI_CreateMaskAtPos(1, 0, 3000, 2000, W, H, 0.3f, mask.data(), s.reference.pixels());
            break;
        case Tool::Fill:
            state.PauseTiming();
            std::fill(mask.begin(), mask.end(), 0);
            state.ResumeTiming();
            MP_UI_FillMaskAtPos(3000, 2000, W, H, mask.data(), 65535);
            break;
        case Tool::Erode: MP_MT_CalcSPGrey16Erode(5, W, H, mask.data()); break;
        case Tool::Dilate: MP_MT_CalcSPGrey16Dilate(5, W, H, mask.data()); break;
        case Tool::Smooth: MP_MT_CalcSPGrey16Smooth(1, W, H, mask.data()); break;
        case Tool::GeometryMask:
            std::copy(ellipse, ellipse + 8, params->p[0]);
            MP_UI_calcPixelGeomtries(W, H, mask.data(), mask.data(), 2, 2, params.get());
            break;
        case Tool::Outline: MP_UI_calcPixelGeomtriesBorder(W, H, out.pixels(), mask.data()); break;
        }
        benchmark::DoNotOptimize(mask.data());
    }
    Bench::setMegapixelRate(state, W, H);
    MP_UI_ReleaseCreateMaskBuffer();
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
}

void BM_PainterColourPick(benchmark::State &state) { runTool(state, Tool::ColourPick); }
void BM_PainterFillOpenMask(benchmark::State &state) { runTool(state, Tool::Fill); }
void BM_PainterErodeFiveSteps(benchmark::State &state) { runTool(state, Tool::Erode); }
void BM_PainterDilateFiveSteps(benchmark::State &state) { runTool(state, Tool::Dilate); }
void BM_PainterStrongSmoothing(benchmark::State &state) { runTool(state, Tool::Smooth); }
void BM_PainterGeometryMask(benchmark::State &state) { runTool(state, Tool::GeometryMask); }
void BM_PainterGeometryOutline(benchmark::State &state) { runTool(state, Tool::Outline); }

} // namespace

BENCHMARK(BM_PainterBrushAndCommit)->ArgName("type")->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
#define PAINTER_TOOL_BENCHMARK(Name) \
    BENCHMARK(Name)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()
PAINTER_TOOL_BENCHMARK(BM_PainterColourPick);
PAINTER_TOOL_BENCHMARK(BM_PainterFillOpenMask);
PAINTER_TOOL_BENCHMARK(BM_PainterErodeFiveSteps);
PAINTER_TOOL_BENCHMARK(BM_PainterDilateFiveSteps);
PAINTER_TOOL_BENCHMARK(BM_PainterStrongSmoothing);
PAINTER_TOOL_BENCHMARK(BM_PainterGeometryMask);
PAINTER_TOOL_BENCHMARK(BM_PainterGeometryOutline);
