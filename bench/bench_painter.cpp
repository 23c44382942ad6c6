// Selective painter on the shared 6000 x 4000 picture: the effect pass over
// the whole image with nine standard effects on full masks, the same with one
// composite and one texture layer, and a refresh of a brush square; in
// megapixels per second at 1 and 8 threads.
#include "MP_calc.h"
#include "bench_support.h"
#include "painter/MP_painter.h"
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
