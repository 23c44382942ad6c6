// A coloured border of equal width on all sides fading softly into the
// picture (Border), and a band of textured fog along a line across it
// (TiltFog). Both write the destination directly, pixel by pixel from the
// same pixel of the source, so they also run in place.
#include "MP_calc.h"
#include "MP_interpol.h"
#include "kernels/MP_effectframe.h"

#include <cmath>

namespace {

// A 16-bit value from a float already scaled to 0..65535 (truncated;
// limited, not a number gives 0).
inline unsigned short toSample(float v) { return (unsigned short)MP_EffectTrunc(v, 0, 65535); }

// --- Border -----------------------------------------------------------------------

struct BorderVars {
    MP_EffectRun run;
    float e = 0.1f;  // softness exponent
    float w = 0.001f; // width as a fraction of the shorter side's scale
    float c[3] = {0.0f, 0.0f, 0.0f};
};
BorderVars s_border;

void borderTable(TaskFuncParams p)
{
    const BorderVars &v = *static_cast<const BorderVars *>(p.vars);
    MP_EffectPowerCurve(MP_temp_table, p, v.e);
}

// Per row the distance of the row to the nearer edge less the width (ry),
// per pixel that of the column (rx). Outside 0..1 the pixel belongs to the
// border; inside, the picture's weight is (ry^e + rx^e)^8 limited to 0..1,
// unless the softness is 0 (a hard edge).
template <bool Full> void borderRows(const TaskFuncParams &tp)
{
    const BorderVars &v = *static_cast<const BorderVars *>(tp.vars);
    const int w = (int)v.run.width;
    const float W = (float)v.run.width, H = (float)v.run.height;
    const float M0 = MP_min(W, H);
    const float wx = v.w * H / M0, wy = v.w * W / M0;
    const bool hard = v.e <= 0.1f;
    const MP_RGBf colour{v.c[0], v.c[1], v.c[2]};
    for (int y = tp.starty; y < tp.endy; ++y) {
        const float ry = 0.5f - fabsf((H - 1.0f - (float)y) / H - 0.5f) - wy;
        const bool rowIn = ry >= 0.0f && ry <= 1.0f;
        const float E = rowIn ? powf(ry, v.e) : 0.0f;
        for (int x = 0; x < w; ++x) {
            const size_t i = 3 * ((size_t)y * (size_t)w + (size_t)x);
            const unsigned short *src = v.run.source + i;
            unsigned short *dst = v.run.dest + i;
            const float rx = 0.5f - fabsf((W - 1.0f - (float)x) / W - 0.5f) - wx;
            int kind; // 0 border, 1 source, 2 mixed
            float a = 0.0f;
            if (!rowIn || !(rx >= 0.0f && rx <= 1.0f)) {
                kind = 0;
            } else if (hard) {
                kind = 1;
            } else {
                kind = 2;
                const float L = E + MP_temp_table[MP_EffectTrunc(rx * 65535.0f, 0, 65535)];
                if (L < 0.0f)
                    a = 0.0f;
                else if (L > 1.0f)
                    a = 1.0f;
                else {
                    const float l2 = L * L, l4 = l2 * l2;
                    a = l4 * l4;
                }
            }
            if (Full) {
                MP_FullPassPixel(v.run.tail, src, dst, x, y, [&](MP_RGBf s) {
                    if (kind == 0)
                        return colour;
                    if (kind == 1)
                        return s;
                    return MP_RGBf{s.r * a + colour.r * (1.0f - a), s.g * a + colour.g * (1.0f - a),
                                   s.b * a + colour.b * (1.0f - a)};
                });
            } else if (kind == 0) {
                for (int ch = 0; ch < 3; ++ch)
                    dst[ch] = toSample(v.c[ch] * 65535.0f);
            } else if (kind == 1) {
                dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
            } else {
                for (int ch = 0; ch < 3; ++ch)
                    dst[ch] = toSample((float)src[ch] * a + v.c[ch] * 65535.0f * (1.0f - a));
            }
        }
    }
}

// --- Tilted fog -------------------------------------------------------------------

struct FogVars {
    MP_EffectRun run;
    float c = 4.0f; // band width term: 4 - 4 x slider
    float D = 0.0f, P = 0.0f;
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    float col[3] = {0.0f, 0.0f, 0.0f};
    MP_EffectTexture texture;
};
FogVars s_fog;

// Fog amount: densest on the (unbounded) line, falling with the square of
// the relative distance, modulated by the texture's green channel (one tile
// stretched over the picture), spared where the source is bright.
template <bool Full> void fogRows(const TaskFuncParams &tp)
{
    const FogVars &v = *static_cast<const FogVars *>(tp.vars);
    const MP_Params *params = v.run.params;
    const int w = (int)v.run.width;
    const float W = (float)v.run.width, H = (float)v.run.height;
    const int TW = v.texture.width, TH = v.texture.height;
    const unsigned char *tex = static_cast<const unsigned char *>(v.texture.pixels);
    const float dx = v.x2 - v.x1, dy = v.y2 - v.y1;
    float n = dx * dx + dy * dy;
    if (n <= 0.0f)
        n = 0.001f;
    const float base = v.x1 * dx + v.y1 * dy;
    const MP_RGBf fog{v.col[0], v.col[1], v.col[2]};
    for (int y = tp.starty; y < tp.endy; ++y) {
        const float vy = (float)y / H;
        for (int x = 0; x < w; ++x) {
            const size_t i = 3 * ((size_t)y * (size_t)w + (size_t)x);
            const unsigned short *src = v.run.source + i;
            unsigned short *dst = v.run.dest + i;
            const float u = (float)x / W;
            const float t = (dx * u + dy * vy - base) / n;
            const float ex = u - (v.x1 + t * dx), ey = vy - (v.y1 + t * dy);
            const float dist = sqrtf(ex * ex + ey * ey) * 2.0f * v.c;
            const float b = dist <= 1.0f ? 1.0f - dist * dist : 0.0f;
            const float f = MP_tex2D8intBilinearSeemlessG(TW, TH, tex, (float)x * (float)TW / W,
                                                          (float)y * (float)TH / H);
            const float l = params->lumr * (float)src[0] * MP_SAMPLE_TO_UNIT +
                            params->lumg * (float)src[1] * MP_SAMPLE_TO_UNIT +
                            params->lumb * (float)src[2] * MP_SAMPLE_TO_UNIT;
            const float a = b * v.D * (1.0f - l * v.P) * f;
            if (Full) {
                MP_FullPassPixel(v.run.tail, src, dst, x, y, [&](MP_RGBf s) {
                    return MP_RGBf{s.r * (1.0f - a) + fog.r * a, s.g * (1.0f - a) + fog.g * a,
                                   s.b * (1.0f - a) + fog.b * a};
                });
            } else {
                for (int ch = 0; ch < 3; ++ch)
                    dst[ch] = toSample((float)src[ch] * (1.0f - a) + v.col[ch] * 65535.0f * a);
            }
        }
    }
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelBorder(TaskFuncParams p) { borderTable(p); }
void MP_Task_calcPixelBorder(TaskFuncParams p) { borderRows<true>(p); }
void MP_Task_calcPixelBorderReduced(TaskFuncParams p) { borderRows<false>(p); }
void MP_Task_calcPixelTiltFog(TaskFuncParams p) { fogRows<true>(p); }
void MP_Task_calcPixelTiltFogReduced(TaskFuncParams p) { fogRows<false>(p); }

// Slots: softness p[0], width p[1], colour p[2][2..4]; layer slot 3;
// geometry slot 4. No scratch image: 0, or -1 when the geometry tables
// cannot be had (nothing written).
int MP_calcPixelBorder(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                       unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    BorderVars &v = s_border;
    v.e = 0.25f * MP_EffectSlider(params, 0) + 0.1f;
    v.w = 0.32f * MP_EffectSlider(params, 1) + 0.001f;
    for (int ch = 0; ch < 3; ++ch)
        v.c[ch] = MP_EffectSlider(params, 2, 2 + ch);
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, 4) != 0)
        return -1;
    MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelBorder, &v);
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelBorder, MP_Task_calcPixelBorderReduced, &v, 64, 8);
    return 0;
}

// Slots: texture p[0] (520..527), band width p[1], density p[2], protection
// of bright areas p[3], line p[4][0..3], colour p[5][2..4]; layer slot 6;
// geometry slot 7. Without its texture: 0 and nothing written.
int MP_calcPixelTiltFog(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                        unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    FogVars &v = s_fog;
    if (MP_EffectFindTexture(520, 7, MP_EffectSlider(params, 0), 3, v.texture) != 0)
        return 0;
    v.c = 4.0f - 4.0f * MP_EffectSlider(params, 1);
    v.D = MP_EffectSlider(params, 2);
    v.P = MP_EffectSlider(params, 3);
    v.x1 = params->p[4][0], v.y1 = params->p[4][1];
    v.x2 = params->p[4][2], v.y2 = params->p[4][3];
    for (int ch = 0; ch < 3; ++ch)
        v.col[ch] = MP_EffectSlider(params, 5, 2 + ch);
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, 7) != 0)
        return -1;
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelTiltFog, MP_Task_calcPixelTiltFogReduced, &v, 64, 8);
    return 0;
}

} // extern "C"
