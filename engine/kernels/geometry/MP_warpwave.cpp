// Warp streaks (the picture averaged along lines towards a centre, as in a
// zoom at high speed, with a glow) and the wave distortion (crossed moving
// sine waves, a zoom about the middle and caustic highlights). Both mix
// their effect in by a curve over the luminance.
#include "MP_calc.h"
#include "MP_interpol.h"
#include "kernels/MP_effectframe.h"
#include "kernels/geometry/MP_coordmap.h"
#include "kernels/geometry/MP_geometrykernels.h"

#include <cmath>

namespace {

// --- Warp -------------------------------------------------------------------------

// Samples of a streak: at most 1 + 500 (the length slider at 1).
constexpr int kMaxStreak = 501;

struct WarpVars : MP_CoordMapVars {
    float length = 1.0f; // L = 1 + 500 x slider
    float glow = 0.0f;
    float cx = 0.0f, cy = 0.0f;
    float lum[3] = {0.0f, 0.0f, 0.0f};
};

WarpVars s_warp;

// A centre coordinate limited to the picture: from above to size - 1 and
// from below to 0 (not a number gives 0), so that every streak stays inside.
inline float clampCentre(float c, float size)
{
    if (!(c >= 0.0f))
        return 0.0f;
    return c >= size ? size - 1.0f : c;
}

template <bool Full> void warpRows(const TaskFuncParams &tp)
{
    const WarpVars &v = MP_CoordVarsOf<WarpVars>(tp);
    const int w = (int)v.run.width;
    const float W = (float)v.run.width, H = (float)v.run.height;
    const float cx = clampCentre(v.cx, W), cy = clampCentre(v.cy, H);
    const int nL = MP_EffectTrunc(v.length, 1, kMaxStreak);
    const float D = sqrtf(W * W + H * H);
    const float invD = 1.0f / D;
    const float reducedScale = powf(invD, 0.6f) * (float)nL;
    const unsigned short *src = v.run.source;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const float Y = (float)y;
        const size_t row = (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x) {
            const float X = (float)x;
            const size_t i = 3 * (row + (size_t)x);
            const auto effect = [&]() {
                const MP_RGBf s = MP_LoadRGB16(src + i);
                const float ddx = cx - X, ddy = cy - Y;
                const float count = Full ? powf(sqrtf(ddx * ddx + ddy * ddy) * invD, 0.6f) * (float)nL
                                         : powf(ddx * ddx + ddy * ddy, 0.3f) * reducedScale;
                const int n = MP_EffectTrunc(count, 1, nL);
                const float step = ((float)nL * 0.003f) / (float)n;
                float px = X, py = Y;
                int sr = 0, sg = 0, sb = 0;
                for (int k = 0; k < n; ++k) {
                    const unsigned short *q = src + 3 * ((size_t)(int)py * (size_t)w + (size_t)(int)px);
                    sr += q[0], sg += q[1], sb += q[2];
                    px = px + (cx - px) * step;
                    py = py + (cy - py) * step;
                }
                const float scale = MP_SAMPLE_TO_UNIT / (float)n;
                const MP_RGBf a{(float)sr * scale, (float)sg * scale, (float)sb * scale};
                const float lum = v.lum[0] * s.r + v.lum[1] * s.g + v.lum[2] * s.b;
                const float wt = MP_temp_table[MP_CoordIndex16(lum * 65535.0f)];
                const auto mix = [&](float sc, float ac) {
                    const float g = MP_min(1.0f, (sc * sc + ac * ac) * 0.707f);
                    return sc * (1.0f - wt) + (ac * (1.0f - v.glow) + g * v.glow) * wt;
                };
                return MP_RGBf{mix(s.r, a.r), mix(s.g, a.g), mix(s.b, a.b)};
            };
            MP_EffectStorePixel(v.run, src + i, v.target + i, x, y, effect);
        }
    }
}

// --- Wave -------------------------------------------------------------------------

struct WaveVars : MP_CoordMapVars {
    float fx = 0.0f, fy = 0.0f; // radians per width / height
    float ax = 0.0f, ay = 0.0f; // amplitudes as fractions of width / height
    float scale = 1.0f;         // 1 / (1 + zoom)
    float lum[3] = {0.0f, 0.0f, 0.0f};
};

WaveVars s_wave;

inline float waveSin(float a) { return MP_temp2_table[MP_CoordIndex16(a)]; }
inline float waveCos(float a) { return MP_temp3_table[MP_CoordIndex16(a)]; }

// Both variants: the run decides between the full and the reduced store.
void waveRows(const TaskFuncParams &tp)
{
    const WaveVars &v = MP_CoordVarsOf<WaveVars>(tp);
    const int w = (int)v.run.width, h = (int)v.run.height;
    const float W = (float)w, H = (float)h;
    const float invW = 1.0f / W, invH = 1.0f / H;
    const float t = tp.params->anim_count;
    const float kX = 65535.0f * (invW * v.fx / 6.2831855f);
    const float kY = 65535.0f * (invH * v.fy / 6.2831855f);
    const float kX3 = 65535.0f * (3.0f * invW * v.fx / 6.2831855f);
    const float kY3 = 65535.0f * (3.0f * invH * v.fy / 6.2831855f);
    const float kX17 = 65535.0f * (1.7f * invW * v.fx / 6.2831855f);
    const float kY21 = 65535.0f * (2.1f * invH * v.fy / 6.2831855f);
    const float WaX = W * v.ax, HaY = H * v.ay;
    const float s = v.scale;
    const unsigned short *src = v.run.source;
    // Zoom about the middle of a coordinate given as a fraction of the side.
    const auto zoomed = [s](float u, float size) { return ((u - 0.5f) * s + 0.5f) * size; };
    for (int y = tp.starty; y < tp.endy; ++y) {
        const float Y = (float)y;
        const size_t row = (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x) {
            const float X = (float)x;
            const size_t i = 3 * (row + (size_t)x);
            const auto effect = [&]() {
                const float wy = waveCos(((float)(y - x) + (-6.7f * t)) * kY);
                const float sx = zoomed((WaX * waveSin(((float)(x + y) + 5.0f * t) * kX) + X) * invW, W);
                if (!(sx >= 0.0f && sx < W))
                    return MP_RGBf{0.0f, 0.0f, 0.0f};
                const float sy = zoomed((wy * HaY + Y) * invH, H);
                if (!(sy >= 0.0f && sy < H))
                    return MP_RGBf{0.0f, 0.0f, 0.0f};
                const MP_RGBf c = MP_tex2D16intBilinear(w, h, src, sx, sy);
                const float lum = v.lum[0] * c.r + v.lum[1] * c.g + v.lum[2] * c.b;
                const float u = W * lum * 0.1f + X;
                const float vv = H * lum * -0.1f + Y;
                const float x2 = zoomed((WaX * waveSin((u + vv + 2.1f * t) * kX3) * 1.5f + u) * invW, W);
                const float y2 = zoomed((HaY * waveCos((vv - u + (-2.5f * t)) * kY3) * 1.5f + vv) * invH, H);
                const float m = waveSin((x2 + y2 + (-1.3f * t)) * kX17) + waveCos((y2 - x2 + 1.9f * t) * kY21);
                const float b = fabsf(m) * -0.5f + 1.0f;
                const float b2 = b * b;
                const float gain = b2 * b2 * 0.5f + 0.001f + 1.0f;
                const float k = MP_temp_table[MP_EffectTrunc(lum * 65535.0f, 0, 65535)];
                const auto mix = [&](float cc) { return cc * (1.0f - k) + cc * gain * k; };
                return MP_RGBf{mix(c.r), mix(c.g), mix(c.b)};
            };
            MP_EffectStorePixel(v.run, src + i, v.target + i, x, y, effect);
        }
    }
}

} // namespace

extern "C" {

// The luminance curve p[3] into MP_temp_table.
void MP_TaskPre1_calcPixelWarp(TaskFuncParams p)
{
    MP_cubicSplineTableCurve(p.starty, p.endy, MP_temp_table, p.params->p[3]);
}

// The highlight curve p[5] into MP_temp_table; one period of the sine and
// the cosine over 65,535 entries into MP_temp2_table and MP_temp3_table.
void MP_TaskPre1_calcPixelWaveDistort(TaskFuncParams p)
{
    MP_cubicSplineTableCurve(p.starty, p.endy, MP_temp_table, p.params->p[5]);
    for (int i = p.starty; i < p.endy; ++i) {
        const float a = (float)i * (1.0f / 65535.0f) * 3.1415927f * 2.0f;
        MP_temp2_table[i] = sinf(a);
        MP_temp3_table[i] = cosf(a);
    }
}

void MP_Task_calcPixelWarp(TaskFuncParams p) { warpRows<true>(p); }
void MP_Task_calcPixelWarpReduced(TaskFuncParams p) { warpRows<false>(p); }
void MP_Task_calcPixelWaveDistort(TaskFuncParams p) { waveRows(p); }
void MP_Task_calcPixelWaveDistortReduced(TaskFuncParams p) { waveRows(p); }

// Slots: streak length p[0], glow p[1], centre p[2], luminance curve p[3];
// layer slot 4; geometry slot 5.
int MP_calcPixelWarp(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                     unsigned int, unsigned int, MP_Params *params)
{
    WarpVars &v = s_warp;
    v.length = 1.0f + MP_EffectSlider(params, 0) * 500.0f;
    v.glow = MP_EffectSlider(params, 1);
    v.cx = (float)width * params->p[2][0];
    v.cy = (float)height * params->p[2][1];
    v.lum[0] = params->lumr, v.lum[1] = params->lumg, v.lum[2] = params->lumb;
    return MP_RunCoordMap(v, width, height, source, dest, params, 5, MP_TaskPre1_calcPixelWarp,
                          MP_Task_calcPixelWarp, MP_Task_calcPixelWarpReduced, 1);
}

// Slots: wave frequencies p[0] (across) and p[1] (down), amplitudes p[2] and
// p[3], zoom p[4], highlight curve p[5]; layer slot 6; geometry slot 7. The
// phase is the record's animation counter.
int MP_calcPixelWaveDistort(unsigned int width, unsigned int height, unsigned short *source,
                            unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    WaveVars &v = s_wave;
    v.fx = MP_EffectSlider(params, 0) * 3.0f * 2.0f * 3.1415927f;
    v.fy = 3.0f * MP_EffectSlider(params, 1) * 2.0f * 3.1415927f;
    v.ax = MP_EffectSlider(params, 2) * 0.1f;
    v.ay = 0.1f * MP_EffectSlider(params, 3);
    v.scale = 1.0f / (MP_EffectSlider(params, 4) + 1.0f);
    v.lum[0] = params->lumr, v.lum[1] = params->lumg, v.lum[2] = params->lumb;
    return MP_RunCoordMap(v, width, height, source, dest, params, 7, MP_TaskPre1_calcPixelWaveDistort,
                          MP_Task_calcPixelWaveDistort, MP_Task_calcPixelWaveDistortReduced, 4);
}

} // extern "C"
