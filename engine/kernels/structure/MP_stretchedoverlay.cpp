// Stretched overlay structures: one picture of the texture table laid over
// the whole photograph, stretched to its size. Vignette darkens or brightens
// through a mask whose centre follows a position and whose shape an
// exponent bends; Projection shows the photograph as if projected onto a
// surface; Filmframe multiplies a film-frame picture into it.
#include "MP_calc.h"
#include "kernels/structure/MP_texturestructure.h"

#include <cmath>

extern "C" {
void MP_TaskPre1_calcPixelStructureVignette(TaskFuncParams p);
void MP_Task_calcPixelStructureVignette(TaskFuncParams p);
void MP_Task_calcPixelStructureVignetteReduced(TaskFuncParams p);
void MP_Task_calcPixelStructureProjection(TaskFuncParams p);
void MP_Task_calcPixelStructureProjectionReduced(TaskFuncParams p);
void MP_Task_calcPixelStructureFilmframe(TaskFuncParams p);
void MP_Task_calcPixelStructureFilmframeReduced(TaskFuncParams p);
}

namespace {

struct OverlayVars {
    MP_EffectRun run;
    MP_EffectTexture texture;
    unsigned short *out = nullptr;
    float strength = 0.0f;      // Vignette s (-2..2), Projection mix m, Filmframe k
    float exponent = 1.0f;      // Vignette e
    float px = 0.5f, py = 0.5f; // Vignette centre
    float zoom = 0.0f;          // Projection z
    bool turned = false;        // Projection shown half a turn round
};

OverlayVars TaskParamsV;

const OverlayVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const OverlayVars *>(tp.vars); }

const unsigned char *bytesOf(const MP_EffectTexture &t) { return static_cast<const unsigned char *>(t.pixels); }

// A centre position as a float the texture position can use: finite,
// within +-1e6, the middle for not a number.
float centre(float v) { return MP_StructureOffset(v) + 0.5f; }

template <bool Full> void vignetteRows(const TaskFuncParams &tp)
{
    const OverlayVars &v = varsOf(tp);
    const float W = (float)v.run.width, H = (float)v.run.height;
    const float TW = (float)v.texture.width, TH = (float)v.texture.height;
    const float s = v.strength;
    const float *curve = MP_temp_table;
    float rowTerm = 0.0f;
    int row = -1;
    const auto factor = [&](int x, int y) {
        if (y != row) { // the row term once per row
            const float w = ((float)y / H - 0.5f) * 2.0f;
            rowTerm = powf(fabsf(w), v.exponent);
            if (w < 0.0f)
                rowTerm = -rowTerm;
            row = y;
        }
        const float u = ((float)x / W - 0.5f) * 2.0f;
        float U = curve[(int)(fabsf(u) * 65535.0f)];
        if (u < 0.0f)
            U = -U;
        const float tx = MP_StructurePosition(((U * 0.5f + 0.5f) * 0.75f + 0.25f * (1.0f - v.px)) * TW);
        const float ty = MP_StructurePosition(((0.5f * rowTerm + 0.5f) * 0.75f + (1.0f - v.py) * 0.25f) * TH);
        const float g =
            (float)MP_tex2D8intBilinearGreenToInt(v.texture.width, v.texture.height, bytesOf(v.texture), tx, ty) *
            MP_SAMPLE_TO_UNIT;
        return s >= 0.0f ? (g * s + 1.0f) - s : ((2.0f - g) * -s + 1.0f) + s;
    };
    MP_StructureRows<Full>(
        v.run, v.out, tp,
        [&](int x, int y, MP_RGBf c) {
            const float f = factor(x, y);
            return MP_RGBf{MP_Clamp01(c.r * f), MP_Clamp01(c.g * f), MP_Clamp01(c.b * f)};
        },
        [&](int x, int y, const unsigned short *src, unsigned short *dst) {
            const float f = factor(x, y);
            for (int c = 0; c < 3; ++c)
                dst[c] = MP_StructureSample((float)src[c] * f);
        });
}

template <bool Full> void projectionRows(const TaskFuncParams &tp)
{
    const OverlayVars &v = varsOf(tp);
    const float W = (float)v.run.width, H = (float)v.run.height;
    const float TW = (float)v.texture.width, TH = (float)v.texture.height;
    const float m = v.strength;
    const auto effect = [&](int x, int y) {
        const float t = (1.0f / W) * (float)x, q = (float)y / H;
        const MP_RGBf ab = MP_tex2D8intBilinearRG(v.texture.width, v.texture.height, bytesOf(v.texture), TW * t, TH * q);
        const float a = ab.r, b = ab.g;
        // The photograph read nearer the centre by A: enlarged where b is high.
        const float A = 1.0f / (b + 1.0f + v.zoom);
        float cx = (t - 0.5f) * A + 0.5f, cy = A * (q - 0.5f) + 0.5f;
        if (v.turned)
            cx = 1.0f - cx, cy = 1.0f - cy;
        MP_RGBf P{0.0f, 0.0f, 0.0f};
        if (cx >= 0.0f && cx < 1.0f && cy >= 0.0f && cy < 1.0f)
            P = MP_StructurePhoto(v.run, W * cx, H * cy);
        const float L = (1.0f - m) * a, h = (1.0f - b) * 0.5f + 0.5f;
        return MP_RGBf{(P.r * m + L) * h, (P.g * m + L) * h, (P.b * m + L) * h};
    };
    MP_StructureRows<Full>(
        v.run, v.out, tp, [&](int x, int y, MP_RGBf) { return effect(x, y); },
        [&](int x, int y, const unsigned short *, unsigned short *dst) { MP_StoreRGB16(dst, effect(x, y)); });
}

template <bool Full> void filmframeRows(const TaskFuncParams &tp)
{
    const OverlayVars &v = varsOf(tp);
    const float W = (float)v.run.width, H = (float)v.run.height;
    const float TW = (float)v.texture.width, TH = (float)v.texture.height;
    const float k = v.strength;
    const auto effect = [&](int x, int y, MP_RGBf S) {
        const MP_RGBf t = MP_tex2D8intBilinear(v.texture.width, v.texture.height, bytesOf(v.texture),
                                               (float)x * (TW * (1.0f / W)), ((float)y / H) * TH);
        const float keep = 1.0f - k;
        return MP_RGBf{keep * S.r + S.r * t.r * k, keep * S.g + S.g * t.g * k, keep * S.b + S.b * t.b * k};
    };
    MP_StructureRows<Full>(v.run, v.out, tp, effect, [&](int x, int y, const unsigned short *src, unsigned short *dst) {
        MP_StoreRGB16(dst, effect(x, y, MP_LoadRGB16(src)));
    });
}

} // namespace

extern "C" {

// Table entries [starty, endy): (i / 65535)^e.
void MP_TaskPre1_calcPixelStructureVignette(TaskFuncParams p)
{
    MP_EffectPowerCurve(MP_temp_table, p, varsOf(p).exponent);
}
void MP_Task_calcPixelStructureVignette(TaskFuncParams p) { vignetteRows<true>(p); }
void MP_Task_calcPixelStructureVignetteReduced(TaskFuncParams p) { vignetteRows<false>(p); }
void MP_Task_calcPixelStructureProjection(TaskFuncParams p) { projectionRows<true>(p); }
void MP_Task_calcPixelStructureProjectionReduced(TaskFuncParams p) { projectionRows<false>(p); }
void MP_Task_calcPixelStructureFilmframe(TaskFuncParams p) { filmframeRows<true>(p); }
void MP_Task_calcPixelStructureFilmframeReduced(TaskFuncParams p) { filmframeRows<false>(p); }

// Slots: vignette mask p[0] (240..260), strength p[1] (0.5 neutral; below
// brightens, above darkens), exponent p[2], centre position p[3], layer
// slot 4, geometry slot 5.
int MP_calcPixelStructureVignette(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    return MP_RunTextureStructure(TaskParamsV, width, height, source, dest, params, 240, 20, 3, 5, MP_TaskPre1_calcPixelStructureVignette,
                      MP_Task_calcPixelStructureVignette, MP_Task_calcPixelStructureVignetteReduced,
                      [&](OverlayVars &v) {
                          v.strength = 4.0f * MP_EffectSlider(params, 1) - 2.0f;
                          v.exponent = 1.0f + MP_EffectSlider(params, 2);
                          v.px = centre(params->p[3][0]);
                          v.py = centre(params->p[3][1]);
                      });
}

// Slots: projection picture p[0] (340..345), mix p[1], zoom p[2], half
// turn when p[3] is above 0.5, layer slot 4, geometry slot 5.
int MP_calcPixelStructureProjection(unsigned int width, unsigned int height, unsigned short *source,
                                    unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    return MP_RunTextureStructure(TaskParamsV, width, height, source, dest, params, 340, 5, 3, 5, nullptr, MP_Task_calcPixelStructureProjection,
                      MP_Task_calcPixelStructureProjectionReduced, [&](OverlayVars &v) {
                          v.strength = 0.8f * MP_EffectSlider(params, 1) + 0.1f;
                          v.zoom = 1.0f - sqrtf(0.1f + 0.9f * MP_EffectSlider(params, 2));
                          v.turned = MP_EffectSlider(params, 3) > 0.5f;
                      });
}

// Slots: film frame p[0] (300..329), strength p[1], layer slot 2,
// geometry slot 3.
int MP_calcPixelStructureFilmframe(unsigned int width, unsigned int height, unsigned short *source,
                                   unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    return MP_RunTextureStructure(TaskParamsV, width, height, source, dest, params, 300, 29, 3, 3, nullptr, MP_Task_calcPixelStructureFilmframe,
                      MP_Task_calcPixelStructureFilmframeReduced,
                      [&](OverlayVars &v) { v.strength = MP_EffectSlider(params, 1); });
}

} // extern "C"
