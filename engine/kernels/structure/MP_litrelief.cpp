// Lit relief structures: a tileable texture whose first and third channels
// are the slopes of a surface across and down the picture, shaded by the
// cosine between its normal and a light from a chosen direction. Puzzle
// shades through a power table; Wave, Metal and Glas also refract, reading
// the photograph at a position shifted by the slope.
#include "MP_calc.h"
#include "kernels/structure/MP_texturestructure.h"

#include <cmath>

extern "C" {
void MP_TaskPre1_calcPixelStructurePuzzle(TaskFuncParams p);
void MP_Task_calcPixelStructurePuzzle(TaskFuncParams p);
void MP_Task_calcPixelStructurePuzzleReduced(TaskFuncParams p);
void MP_Task_calcPixelStructureWave(TaskFuncParams p);
void MP_Task_calcPixelStructureWaveReduced(TaskFuncParams p);
void MP_Task_calcPixelStructureMetal(TaskFuncParams p);
void MP_Task_calcPixelStructureMetalReduced(TaskFuncParams p);
void MP_Task_calcPixelGlasStruct(TaskFuncParams p);
void MP_Task_calcPixelGlasStructReduced(TaskFuncParams p);
}

namespace {

struct ReliefVars {
    MP_EffectRun run;
    MP_EffectTexture texture;
    unsigned short *out = nullptr;
    float scale = 1.0f;      // c: tiles across the picture
    float strength = 0.0f;   // s
    float refraction = 0.0f; // d
    float lx = 0.0f, ly = 0.0f;
    bool metal = false; // Metal's tiling and contrast term, else Wave's
};

ReliefVars TaskParamsV;

const ReliefVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const ReliefVars *>(tp.vars); }

const unsigned char *bytesOf(const MP_EffectTexture &t) { return static_cast<const unsigned char *>(t.pixels); }

// Light vector (lx, ly, 1) against the normal (a, b, 1): the cosine of the
// angle between them, or 0 where the light falls behind the surface.
inline float lambert(float a, float b, float lx, float ly)
{
    const float q = lx * a + ly * b + 1.0f;
    if (!(q > 0.0f))
        return 0.0f;
    return q / sqrtf((a * a + b * b + 1.0f) * (lx * lx + ly * ly + 1.0f));
}

// --- Puzzle ---

template <bool Full> void puzzleRows(const TaskFuncParams &tp)
{
    const ReliefVars &v = varsOf(tp);
    const float W = (float)v.run.width, H = (float)v.run.height;
    const int TW = v.texture.width, TH = v.texture.height;
    const float *curve = MP_temp_table;
    const auto gain = [&](int x, int y) {
        const MP_RGBf t = MP_tex2D8intBilinearSeemless(TW, TH, bytesOf(v.texture), (float)x * (float)TW * v.scale / W,
                                                       (float)y * (float)TH * v.scale / H);
        // Normal (nx, ny, 2), so the constant term of the dot product is 2.
        const float nx = t.r - 0.5f, ny = t.b - 0.5f;
        const float q = v.lx * nx + v.ly * ny + 2.0f;
        if (!(q > 0.0f))
            return 0.0f;
        const float cosine = q / sqrtf((nx * nx + ny * ny + 4.0f) * (v.lx * v.lx + v.ly * v.ly + 1.0f));
        return curve[(int)(cosine * 65535.0f) & 0xFFFF];
    };
    MP_StructureRows<Full>(
        v.run, v.out, tp,
        [&](int x, int y, MP_RGBf s) {
            const float g = gain(x, y);
            return MP_RGBf{s.r * g, s.g * g, s.b * g};
        },
        [&](int x, int y, const unsigned short *src, unsigned short *dst) {
            const float g = gain(x, y);
            for (int c = 0; c < 3; ++c)
                dst[c] = MP_StructureSample((float)src[c] * g);
        });
}

// --- Wave and Metal ---

template <bool Full> void waveRows(const TaskFuncParams &tp)
{
    const ReliefVars &v = varsOf(tp);
    const float W = (float)v.run.width, H = (float)v.run.height;
    const float TW = (float)v.texture.width, TH = (float)v.texture.height;
    const float m = v.scale / MP_min(W, H);
    const float s = v.strength, r = v.strength * v.refraction;
    const float rootS = sqrtf(s), rootShare = sqrtf(s / 0.4f);
    // The refracted sample S, the shading factor f and the contrast term k
    // of pixel (x, y).
    struct Shade {
        MP_RGBf S;
        float k, f;
    };
    const auto shade = [&](int x, int y) {
        const float tx = v.metal ? ((float)x - W / 2.0f) * TW * m : (float)x * TW / W;
        const float ty = v.metal ? ((float)y - H / 2.0f) * TH * m : (float)y * TH / H;
        const MP_RGBf t = MP_tex2D8intBilinearSeemless(v.texture.width, v.texture.height, bytesOf(v.texture), tx, ty);
        const float A = 8.0f - 16.0f * t.r, B = 8.0f - 16.0f * t.b;
        const MP_RGBf S = MP_StructurePhoto(v.run, (float)x - r * A, (float)y + r * B);
        const float c = lambert(A, B, v.lx, v.ly);
        const float h = c * c;
        const float u = v.metal ? 2.0f * t.g - 1.0f : 2.0f * ((S.r + S.g + S.b) * 0.33333f) - 1.0f;
        const float k = u * rootS;
        return Shade{S, k, h * rootShare + (1.0f - s + s * u)};
    };
    MP_StructureRows<Full>(
        v.run, v.out, tp,
        [&](int x, int y, MP_RGBf) {
            const Shade p = shade(x, y);
            const float keep = 1.0f - p.k;
            return MP_RGBf{(p.S.r * keep + p.k) * p.f, (p.S.g * keep + p.k) * p.f, (p.S.b * keep + p.k) * p.f};
        },
        [&](int x, int y, const unsigned short *, unsigned short *dst) {
            const Shade p = shade(x, y);
            const float keep = 1.0f - p.k;
            const float S[3] = {p.S.r, p.S.g, p.S.b};
            for (int c = 0; c < 3; ++c)
                dst[c] = v.metal ? MP_UnitToSample((S[c] * keep + p.k) * p.f)
                                 : MP_StructureSample((S[c] * keep + p.k) * (p.f * 65535.0f));
        });
}

// --- Glas ---

template <bool Full> void glasRows(const TaskFuncParams &tp)
{
    const ReliefVars &v = varsOf(tp);
    const float W = (float)v.run.width, H = (float)v.run.height;
    const float TW = (float)v.texture.width, TH = (float)v.texture.height;
    const float d = v.refraction;
    const auto *texels = static_cast<const unsigned short *>(v.texture.pixels);
    const auto effect = [&](int x, int y) {
        const MP_RGBf t = MP_tex2D16intBilinearSeemless(v.texture.width, v.texture.height, texels,
                                                        ((float)x - W / 2.0f) * TW * v.scale / W,
                                                        ((float)y - H / 2.0f) * TH * v.scale / H);
        const float A = 2.0f - 4.0f * t.r, B = 2.0f - 4.0f * t.b;
        const float q = v.lx * A + v.ly * B + 1.0f;
        const float f = q > 0.0f ? q / sqrtf((A * A + B * B + 1.0f) * (v.lx * v.lx + v.ly * v.ly + 1.0f)) - 0.5f
                                 : -0.5f;
        const MP_RGBf S = MP_StructurePhoto(v.run, (float)x + W * 0.05f * d * (t.r - 0.5f),
                                            (float)y + d * H * 0.05f * (t.b - 0.5f));
        const float g = d * d * f + 1.0f;
        return MP_RGBf{S.r * g, S.g * g, S.b * g};
    };
    MP_StructureRows<Full>(
        v.run, v.out, tp, [&](int x, int y, MP_RGBf) { return effect(x, y); },
        [&](int x, int y, const unsigned short *, unsigned short *dst) { MP_StoreRGB16(dst, effect(x, y)); });
}

} // namespace

extern "C" {

// Table entries [starty, endy): (i / 65535)^(4 s) x 1.2.
void MP_TaskPre1_calcPixelStructurePuzzle(TaskFuncParams p)
{
    MP_EffectPowerCurve(MP_temp_table, p, 4.0f * varsOf(p).strength);
    for (int i = p.starty; i < p.endy; ++i)
        MP_temp_table[i] *= 1.2f;
}
void MP_Task_calcPixelStructurePuzzle(TaskFuncParams p) { puzzleRows<true>(p); }
void MP_Task_calcPixelStructurePuzzleReduced(TaskFuncParams p) { puzzleRows<false>(p); }
void MP_Task_calcPixelStructureWave(TaskFuncParams p) { waveRows<true>(p); }
void MP_Task_calcPixelStructureWaveReduced(TaskFuncParams p) { waveRows<false>(p); }
void MP_Task_calcPixelStructureMetal(TaskFuncParams p) { waveRows<true>(p); }
void MP_Task_calcPixelStructureMetalReduced(TaskFuncParams p) { waveRows<false>(p); }
void MP_Task_calcPixelGlasStruct(TaskFuncParams p) { glasRows<true>(p); }
void MP_Task_calcPixelGlasStructReduced(TaskFuncParams p) { glasRows<false>(p); }

// Slots: puzzle texture p[0] (33..39), tiles p[1], shading exponent p[2],
// light position p[3], layer slot 4, geometry slot 5.
int MP_calcPixelStructurePuzzle(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                                unsigned int, unsigned int, MP_Params *params)
{
    return MP_RunTextureStructure(TaskParamsV, width, height, source, dest, params, 33, 6, 3, 5, MP_TaskPre1_calcPixelStructurePuzzle,
                     MP_Task_calcPixelStructurePuzzle, MP_Task_calcPixelStructurePuzzleReduced, [&](ReliefVars &v) {
                         v.scale = 1.0f + 3.0f * MP_EffectSlider(params, 1);
                         v.strength = MP_EffectSlider(params, 2);
                         v.lx = MP_StructureOffset(params->p[3][0]);
                         v.ly = MP_StructureOffset(params->p[3][1]);
                     });
}

// Slots: wave texture p[0] (400..403), strength p[1], refraction p[2],
// light position p[3], layer slot 4, geometry slot 5.
int MP_calcPixelStructureWave(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int, unsigned int, MP_Params *params)
{
    return MP_RunTextureStructure(TaskParamsV, width, height, source, dest, params, 400, 3, 3, 5, nullptr, MP_Task_calcPixelStructureWave,
                     MP_Task_calcPixelStructureWaveReduced, [&](ReliefVars &v) {
                         v.strength = 0.4f * MP_EffectSlider(params, 1);
                         v.refraction = MP_EffectSlider(params, 2) * 256.0f * MP_EffectPreviewFactor(params);
                         v.lx = MP_StructureOffset(params->p[3][0]);
                         v.ly = MP_StructureOffset(params->p[3][1]);
                     });
}

// Slots: metal texture p[0] (25..31), tiles p[1], strength p[2],
// refraction p[3], light position p[4], layer slot 5, geometry slot 6.
int MP_calcPixelStructureMetal(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                               unsigned int, unsigned int, MP_Params *params)
{
    return MP_RunTextureStructure(TaskParamsV, width, height, source, dest, params, 25, 6, 3, 6, nullptr, MP_Task_calcPixelStructureMetal,
                     MP_Task_calcPixelStructureMetalReduced, [&](ReliefVars &v) {
                         v.metal = true;
                         v.scale = 1.0f + 1.5f * MP_EffectSlider(params, 1);
                         v.strength = 0.4f * MP_EffectSlider(params, 2);
                         v.refraction = MP_EffectSlider(params, 3) * 16.0f * MP_EffectPreviewFactor(params);
                         v.lx = MP_StructureOffset(params->p[4][0]);
                         v.ly = MP_StructureOffset(params->p[4][1]);
                     });
}

// Slots: tiles p[0], refraction and strength p[1], light position p[2],
// layer slot 3, geometry slot 4. The glass texture lives in slot 2 with
// 16-bit texels.
int MP_calcPixelGlasStruct(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    return MP_RunTextureStructure(TaskParamsV, width, height, source, dest, params, 2, 0, 6, 4, nullptr, MP_Task_calcPixelGlasStruct,
                     MP_Task_calcPixelGlasStructReduced, [&](ReliefVars &v) {
                         v.scale = 2.5f * MP_EffectSlider(params, 0) + 0.1f;
                         v.refraction = MP_EffectSlider(params, 1);
                         v.lx = MP_StructureOffset(params->p[2][0]);
                         v.ly = MP_StructureOffset(params->p[2][1]);
                     });
}

} // extern "C"
