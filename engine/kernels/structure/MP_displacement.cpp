// Displacement structures: a tileable material texture shifts the place at
// which the photograph is read (so the picture follows the structure) and
// brightens or darkens the shifted sample by its second channel. Paper adds
// a tint colour; Crack, Linen and Cloth share one pass; Stone turns and pans
// its texture first.
#include "MP_calc.h"
#include "kernels/structure/MP_texturestructure.h"

#include <cmath>

extern "C" {
void MP_Task_calcPixelStructurePaper(TaskFuncParams p);
void MP_Task_calcPixelStructurePaperReduced(TaskFuncParams p);
void MP_Task_calcPixelStructureCrack(TaskFuncParams p);
void MP_Task_calcPixelStructureCrackReduced(TaskFuncParams p);
void MP_Task_calcPixelStructureLinen(TaskFuncParams p);
void MP_Task_calcPixelStructureLinenReduced(TaskFuncParams p);
void MP_Task_calcPixelStructureCloth(TaskFuncParams p);
void MP_Task_calcPixelStructureClothReduced(TaskFuncParams p);
void MP_Task_calcPixelStructureStone(TaskFuncParams p);
void MP_Task_calcPixelStructureStoneReduced(TaskFuncParams p);
}

namespace {

struct DisplaceVars {
    MP_EffectRun run;
    MP_EffectTexture texture; // Stone: its turned 16-bit copy
    unsigned short *out = nullptr;
    float scale = 1.0f;    // c
    float strength = 0.0f; // s
    float shift = 0.0f;    // d
    float tint[3] = {0.0f, 0.0f, 0.0f};
    float px = 0.0f, py = 0.0f; // Stone's pan
};

DisplaceVars TaskParamsV;

const DisplaceVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const DisplaceVars *>(tp.vars); }

// Paper: the three texture channels move the sample and brighten it in
// proportion to the tint colour.
template <bool Full> void paperRows(const TaskFuncParams &tp)
{
    const DisplaceVars &v = varsOf(tp);
    const float W = (float)v.run.width, H = (float)v.run.height;
    const float TW = (float)v.texture.width, TH = (float)v.texture.height;
    const float m = v.scale / MP_min(W, H);
    const float s = v.strength, d = v.shift;
    float weight[3];
    {
        float C[3], M = 0.0f;
        for (int c = 0; c < 3; ++c) {
            C[c] = MP_max(v.tint[c], 0.001f);
            M = MP_max(M, C[c]);
        }
        for (int c = 0; c < 3; ++c)
            weight[c] = (C[c] / M + 0.5f) * s;
    }
    const auto effect = [&](int x, int y) {
        const MP_RGBf t = MP_tex2D8intBilinearSeemless(v.texture.width, v.texture.height,
                                                       static_cast<const unsigned char *>(v.texture.pixels),
                                                       ((float)x - W / 2.0f) * TW * m, ((float)y - H / 2.0f) * TH * m);
        const MP_RGBf S = MP_StructurePhoto(v.run, (float)x + (2.0f * t.r - 1.0f) * d, (float)y - (2.0f * t.b - 1.0f) * d);
        const float keep = 1.0f - s;
        return MP_RGBf{(weight[0] * t.g + keep) * S.r, (weight[1] * t.g + keep) * S.g, (weight[2] * t.g + keep) * S.b};
    };
    MP_StructureRows<Full>(
        v.run, v.out, tp, [&](int x, int y, MP_RGBf) { return effect(x, y); },
        [&](int x, int y, const unsigned short *, unsigned short *dst) { MP_StoreRGB16(dst, effect(x, y)); });
}

// Crack, Linen, Cloth (gain 1.8, square tiles of min(W, H) / c) and Stone
// (gain 2.5, tiles twice as large, panned, 16-bit turned texture): the
// second channel t shifts the sample along the diagonal by (2t - 1) d and
// scales it by G t s + 1 - s.
template <bool Full, bool Stone> void displaceRows(const TaskFuncParams &tp)
{
    const DisplaceVars &v = varsOf(tp);
    const float W = (float)v.run.width, H = (float)v.run.height;
    const float TW = (float)v.texture.width, TH = (float)v.texture.height;
    const float m = Stone ? v.scale / (2.0f * MP_min(W, H)) : v.scale / MP_min(W, H);
    const float s = v.strength, d = v.shift, G = Stone ? 2.5f : 1.8f;
    struct Displaced {
        MP_RGBf S;
        float g;
    };
    const auto displaced = [&](int x, int y) {
        const float tx = ((float)x - W / 2.0f) * TW * m, ty = ((float)y - H / 2.0f) * TH * m;
        const float t =
            Stone ? MP_tex2D16intBilinearSeemlessG(v.texture.width, v.texture.height,
                                                   static_cast<const unsigned short *>(v.texture.pixels),
                                                   MP_StructurePosition(tx - TW * v.px), MP_StructurePosition(ty - TH * v.py))
                  : MP_tex2D8intBilinearSeemlessG(v.texture.width, v.texture.height,
                                                  static_cast<const unsigned char *>(v.texture.pixels), tx, ty);
        const float a = (2.0f * t - 1.0f) * d;
        return Displaced{MP_StructurePhoto(v.run, (float)x - a, (float)y + a), G * t * s + (1.0f - s)};
    };
    MP_StructureRows<Full>(
        v.run, v.out, tp,
        [&](int x, int y, MP_RGBf) {
            const Displaced p = displaced(x, y);
            return MP_RGBf{p.S.r * p.g, p.S.g * p.g, p.S.b * p.g};
        },
        [&](int x, int y, const unsigned short *, unsigned short *dst) {
            const Displaced p = displaced(x, y);
            const float g = p.g * 65535.0f;
            dst[0] = MP_StructureSample(g * p.S.r);
            dst[1] = MP_StructureSample(g * p.S.g);
            dst[2] = MP_StructureSample(g * p.S.b);
        });
}

} // namespace

extern "C" {

void MP_Task_calcPixelStructurePaper(TaskFuncParams p) { paperRows<true>(p); }
void MP_Task_calcPixelStructurePaperReduced(TaskFuncParams p) { paperRows<false>(p); }
void MP_Task_calcPixelStructureCrack(TaskFuncParams p) { displaceRows<true, false>(p); }
void MP_Task_calcPixelStructureCrackReduced(TaskFuncParams p) { displaceRows<false, false>(p); }
void MP_Task_calcPixelStructureLinen(TaskFuncParams p) { displaceRows<true, false>(p); }
void MP_Task_calcPixelStructureLinenReduced(TaskFuncParams p) { displaceRows<false, false>(p); }
void MP_Task_calcPixelStructureCloth(TaskFuncParams p) { displaceRows<true, false>(p); }
void MP_Task_calcPixelStructureClothReduced(TaskFuncParams p) { displaceRows<false, false>(p); }
void MP_Task_calcPixelStructureStone(TaskFuncParams p) { displaceRows<true, true>(p); }
void MP_Task_calcPixelStructureStoneReduced(TaskFuncParams p) { displaceRows<false, true>(p); }

// Slots: paper texture p[0] (18..24), tiles p[1], strength and shift p[2],
// tint colour p[3][2..4], layer slot 4, geometry slot 5.
int MP_calcPixelStructurePaper(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                               unsigned int, unsigned int, MP_Params *params)
{
    return MP_RunTextureStructure(TaskParamsV, width, height, source, dest, params, 18, 6, 3, 5, nullptr,
                                  MP_Task_calcPixelStructurePaper, MP_Task_calcPixelStructurePaperReduced,
                                  [&](DisplaceVars &v) {
                                      v.scale = 1.0f + 5.0f * MP_EffectSlider(params, 1);
                                      v.strength = MP_EffectSlider(params, 2);
                                      v.shift = v.strength * 30.0f * MP_EffectPreviewFactor(params);
                                      for (int c = 0; c < 3; ++c)
                                          v.tint[c] = MP_EffectSlider(params, 3, 2 + c);
                                  });
}

// Crack, Linen and Cloth: texture range base..base + 6 by p[0], tiles p[1],
// strength p[2], shift p[3], layer slot 4, geometry slot 5.
static int runMaterial(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                       MP_Params *params, int base, MP_TaskFunc full, MP_TaskFunc reduced)
{
    return MP_RunTextureStructure(TaskParamsV, width, height, source, dest, params, base, 6, 3, 5, nullptr, full,
                                  reduced, [&](DisplaceVars &v) {
                                      v.scale = 1.0f + 5.0f * MP_EffectSlider(params, 1);
                                      v.strength = MP_EffectSlider(params, 2);
                                      v.shift = MP_EffectSlider(params, 3) * 20.0f * MP_EffectPreviewFactor(params);
                                  });
}

int MP_calcPixelStructureCrack(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                               unsigned int, unsigned int, MP_Params *params)
{
    return runMaterial(width, height, source, dest, params, 11, MP_Task_calcPixelStructureCrack,
                       MP_Task_calcPixelStructureCrackReduced);
}

int MP_calcPixelStructureLinen(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                               unsigned int, unsigned int, MP_Params *params)
{
    return runMaterial(width, height, source, dest, params, 46, MP_Task_calcPixelStructureLinen,
                       MP_Task_calcPixelStructureLinenReduced);
}

int MP_calcPixelStructureCloth(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                               unsigned int, unsigned int, MP_Params *params)
{
    return runMaterial(width, height, source, dest, params, 4, MP_Task_calcPixelStructureCloth,
                       MP_Task_calcPixelStructureClothReduced);
}

// Slots: stone texture p[0] (200..227), tiles p[1], strength p[2], shift
// p[3], turn p[4] (0..1: up to half a turn), pan position p[5], layer slot
// 6, geometry slot 7. The texture is widened to 16 bits and turned with
// wrap-around into a private copy, which the passes read.
int MP_calcPixelStructureStone(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                               unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    MP_EffectTexture texture;
    if (MP_EffectFindTexture(200, 27, params->p[0][0], 3, texture) != 0)
        return -1;
    const size_t samples = MP_EffectSamples((unsigned)texture.width, (unsigned)texture.height);
    MP_EffectBuffer<unsigned short> wide = MP_EffectAlloc<unsigned short>(samples);
    if (!wide)
        return -1;
    const auto *bytes = static_cast<const unsigned char *>(texture.pixels);
    for (size_t i = 0; i < samples; ++i)
        wide[i] = (unsigned short)(bytes[i] << 8);
    const MP_EffectBuffer<unsigned short> turned =
        MP_StructureTurnedTexture(texture, wide.get(), true, 0.5f + 0.5f * MP_EffectSlider(params, 4));
    unsigned short *out = turned ? MP_EffectScratchImage(width, height) : nullptr;
    if (!out)
        return -1;
    wide.reset();

    DisplaceVars &v = TaskParamsV;
    v = DisplaceVars{};
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, 7) != 0)
        return -1;
    v.out = out;
    v.texture = MP_EffectTexture{turned.get(), texture.width, texture.height, texture.slot};
    v.scale = 1.0f + 3.0f * MP_EffectSlider(params, 1);
    v.strength = MP_EffectSlider(params, 2);
    v.shift = MP_EffectSlider(params, 3) * 20.0f * MP_EffectPreviewFactor(params);
    v.px = MP_StructureOffset(params->p[5][0]);
    v.py = MP_StructureOffset(params->p[5][1]);
    MP_FinishTextureStructure(v.run, v.out, MP_Task_calcPixelStructureStone, MP_Task_calcPixelStructureStoneReduced,
                              &v);
    v.texture = MP_EffectTexture{};
    return 0;
}

} // extern "C"
