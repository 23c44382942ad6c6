// Kirlian and streak effects: a gradient image gives every pixel a slope
// direction and an edge strength; streaks start where the edge is strong
// enough and travel along the slope, and a merge lays them over the picture.
// Kirlian, smoke and fire scatter glow along their streaks; the soft and
// fluid Kirlian gather the picture along theirs.
//
// The scattered glow is summed in 64-bit fixed point with atomic integer
// additions, so the sums do not depend on how the streaks are shared out
// among tasks, and converted to floats once when the streaks are done.
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_imagepasses.h"
#include "kernels/artistic/MP_artistic.h"
#include "kernels/artistic/MP_slopewindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" {
void MP_TaskPre2_calcPixelKirlian(TaskFuncParams tp);
void MP_Task_calcPixelKirlianData(TaskFuncParams tp);
void MP_TaskRotate1_calcPixelFluidKirlian(TaskFuncParams tp);
void MP_Task_calcPixelKirlianStreaks(TaskFuncParams tp);
void MP_Task_calcPixelSoftKirlian(TaskFuncParams tp);
void MP_Task_calcPixelFluidKirlian(TaskFuncParams tp);
void MP_Task_calcPixelSmokeStreaks(TaskFuncParams tp);
void MP_Task_calcPixelFireStreaks(TaskFuncParams tp);
void MP_Task_calcPixelKirlianMergeAdditive(TaskFuncParams tp);
void MP_Task_calcPixelKirlianMergeAdditiveReduced(TaskFuncParams tp);
void MP_Task_calcPixelSoftKirlianMergeReduced(TaskFuncParams tp);
void MP_Task_calcPixelFluidKirlianMergeReduced(TaskFuncParams tp);
void MP_Task_calcPixelKirlianMergeDarkenReduced(TaskFuncParams tp);
void MP_Task_calcPixelKirlianMergeAlpha(TaskFuncParams tp);
void MP_Task_calcPixelKirlianMergeAlphaReduced(TaskFuncParams tp);
}

namespace {

// One glow unit in fixed point: 2^32.
constexpr double kGlowScale = 4294967296.0;
constexpr double kGlowUnit = 1.0 / 4294967296.0;

struct KirlianVars {
    MP_EffectRun run;
    int width = 0, height = 0;
    // Gradient stages
    const unsigned short *input = nullptr; // picture the gradient is measured on
    float *plane = nullptr;                // its luminance
    unsigned short *grad = nullptr;        // gradient image (transposed for some streak passes)
    int gradTransposed = 0;
    MP_SlopeWindow window;
    // Transposition: rows of `from` (width x height) into columns of `to`.
    const unsigned short *from = nullptr;
    unsigned short *to = nullptr;
    // Streaks
    float a0 = 0.0f, q = 0.0f;
    int nmax = 0;
    float quart = 1.0f;                   // fourth root of width x height
    float dm = 0.0f, gf = 0.0f, ra = 0.0f; // Kirlian direction, gradient following, wobble
    float wind = 0.0f;                    // smoke and fire
    MP_RGBf target{};                     // normalised target colour
    int maxLength = 1;                    // soft and fluid streaks
    float turn = 0.0f;                    // soft and fluid direction factor
    const unsigned short *colours = nullptr; // colours a streak starts with (or gathers)
    int coloursTransposed = 0;
    const short *field = nullptr;         // Kirlian random vector field
    const float *alldata = nullptr;       // smoke vector field, four per pixel
    int64_t *glow = nullptr;              // fixed-point glow sums
    int glowChannels = 3;
    float *glowf = nullptr;               // the glow as floats (same memory)
    float *streak = nullptr;              // gathered colours, three per pixel
    // Merges
    const unsigned short *lc = nullptr;   // local-contrast picture
    float imageWeight = 0.0f;
    MP_RGBf colour{};                     // smoke colour as stored
    float weight = 0.0f;                  // fire merge weight d
};

KirlianVars TaskParamsV;

const KirlianVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const KirlianVars *>(tp.vars); }

inline size_t pixelIndex(const KirlianVars &v, int x, int y) { return (size_t)y * (size_t)v.width + (size_t)x; }
inline size_t gradIndex(const KirlianVars &v, int x, int y)
{
    return v.gradTransposed ? (size_t)x * (size_t)v.height + (size_t)y : pixelIndex(v, x, y);
}
inline size_t colourIndex(const KirlianVars &v, int x, int y)
{
    return v.coloursTransposed ? (size_t)x * (size_t)v.height + (size_t)y : pixelIndex(v, x, y);
}

inline void addGlow(const KirlianVars &v, size_t pixel, int channel, float value)
{
    __atomic_fetch_add(v.glow + pixel * (size_t)v.glowChannels + (size_t)channel,
                       (int64_t)((double)value * kGlowScale), __ATOMIC_RELAXED);
}

// --- Gradient image -------------------------------------------------------------

void luminanceRows(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    MP_LuminanceFloatRows(v.input, v.plane, v.width, tp.starty, tp.endy, tp.params);
}

struct GradientAcc {
    float D;
    const float *w = MP_SlopeWeights(), *aw = MP_SlopeWeightsAbs();
    float Ex = 0.0f, Wx = 0.0f, Sy = 0.0f, Ey = 0.0f, Wy = 0.0f, C = 0.0f;
    int n = 0;
    void sample(float m, int kx, int)
    {
        const float d = D - m;
        Ex += d * w[kx];
        Wx += aw[kx];
        Sy += d;
    }
    void endRow(int ky, int count)
    {
        Ey += Sy * w[ky];
        Wy += (float)count * aw[ky];
        C += Sy;
        n += count;
        Sy = 0.0f;
    }
};

struct GradientLanes {
    MP_f8 D;
    const float *w = MP_SlopeWeights(), *aw = MP_SlopeWeightsAbs();
    MP_f8 Ex{}, Sy{}, Ey{}, C{};
    float Wx = 0.0f, Wy = 0.0f; // the same for every lane
    int n = 0;
    void sample(MP_f8 m, int kx, int)
    {
        const MP_f8 d = D - m;
        Ex += d * w[kx];
        Wx += aw[kx];
        Sy += d;
    }
    void endRow(int ky, int count)
    {
        Ey += Sy * w[ky];
        Wy += (float)count * aw[ky];
        C += Sy;
        n += count;
        Sy = MP_f8{};
    }
};

inline unsigned short gradientSample(float v) { return MP_UnitToSample(v); }

inline void storeGradient(unsigned short *g, float D, float Ex, float Wx, float Ey, float Wy, float C, int n)
{
    g[0] = gradientSample(Wx == 0.0f ? 0.5f : 10.0f * Ex / Wx + 0.5f);
    g[1] = gradientSample(C / (D + 0.001f) / (float)n * 0.5f + 0.5f);
    g[2] = gradientSample(Wy == 0.0f ? 0.5f : 10.0f * Ey / Wy + 0.5f);
}

inline float inputLuminance(const KirlianVars &v, const MP_Params *params, size_t i)
{
    const unsigned short *px = v.input + 3 * i;
    return (float)px[0] * MP_SAMPLE_TO_UNIT * params->lumr + (float)px[1] * MP_SAMPLE_TO_UNIT * params->lumg +
           (float)px[2] * MP_SAMPLE_TO_UNIT * params->lumb;
}

void gradientRows(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    const MP_Params *params = tp.params;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t row = pixelIndex(v, 0, y);
        MP_SlopeRow(
            v.window,
            [&](int x) {
                GradientAcc acc{inputLuminance(v, params, row + x)};
                MP_SlopeWalk(v.window, x, y, acc);
                storeGradient(v.grad + 3 * (row + x), acc.D, acc.Ex, acc.Wx, acc.Ey, acc.Wy, acc.C, acc.n);
            },
            [&](int x) {
                MP_f8 D;
                for (int j = 0; j < MP_SLOPE_LANES; ++j)
                    D[j] = inputLuminance(v, params, row + x + j);
                GradientLanes acc{D};
                MP_SlopeWalkLanes(v.window, x, y, acc);
                for (int j = 0; j < MP_SLOPE_LANES; ++j)
                    storeGradient(v.grad + 3 * (row + x + j), D[j], acc.Ex[j], acc.Wx, acc.Ey[j], acc.Wy, acc.C[j],
                                  acc.n);
            });
    }
}

// Pixel (x, y) of `from` to pixel (y, x) of `to`, for the rows of the task.
void transposeRows(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    const size_t W = (size_t)v.width, H = (size_t)v.height;
    for (size_t y = (size_t)tp.starty; y < (size_t)tp.endy; ++y)
        for (size_t x = 0; x < W; ++x) {
            const unsigned short *s = v.from + 3 * (y * W + x);
            unsigned short *d = v.to + 3 * (x * H + y);
            d[0] = s[0], d[1] = s[1], d[2] = s[2];
        }
}

// --- Streaks ------------------------------------------------------------------------

inline float unit(unsigned short s) { return (float)s * MP_SAMPLE_TO_UNIT; }
// A position whose truncation lies within 0 .. n - 1.
inline bool inside(float p, int n) { return p > -1.0f && p < (float)n; }

// Kirlian: coloured glow from (x, y) along the slope, bending with the
// gradient and the random field.
void kirlianStreak(const KirlianVars &v, int x, int y)
{
    const unsigned short *g = v.grad + 3 * gradIndex(v, x, y);
    float L = (2.0f * fabsf(unit(g[1]) - 0.5f) - 0.005f) * 0.5f * v.quart * 5000.0f;
    if (L < 1.0f)
        return;
    L = std::min(L, (float)v.nmax);
    const int n = (int)L;
    float dx = (unit(g[0]) - 0.5f) * v.dm * 2.0f, dy = (unit(g[2]) - 0.5f) * v.dm * 2.0f;
    const unsigned short *lc = v.lc + 3 * pixelIndex(v, x, y);
    MP_RGBf c{unit(lc[0]), unit(lc[1]), unit(lc[2])};
    const MP_RGBf dc{(v.target.r - c.r) / L, (v.target.g - c.g) / L, (v.target.b - c.b) / L};
    const bool bend = fabsf(v.gf) >= 0.001f || v.ra >= 0.001f;
    float px = (float)x, py = (float)y, a = v.a0;
    for (int s = 0; s < n; ++s) {
        if (!inside(px, v.width) || !inside(py, v.height))
            return;
        const int ix = (int)px, iy = (int)py;
        const size_t i = pixelIndex(v, ix, iy);
        addGlow(v, i, 0, c.r * a);
        addGlow(v, i, 1, c.g * a);
        addGlow(v, i, 2, c.b * a);
        a = a * v.q;
        c = MP_RGBf{c.r + dc.r, c.g + dc.g, c.b + dc.b};
        if (s + 1 == n)
            return;
        if (bend) {
            const unsigned short *gi = v.grad + 3 * gradIndex(v, ix, iy);
            const short *f = v.field + 2 * i;
            dx = dx + (float)f[0] * v.ra / 65535.0f + (float)(gi[0] - 32767) * v.gf / 65535.0f;
            dy = dy + (float)f[1] * v.ra / 65535.0f + (float)(gi[2] - 32767) * v.gf / 65535.0f;
        }
        px += dx;
        py += dy;
    }
}

// Soft and fluid Kirlian: the average colour along the pixel's streak.
template <bool Fluid> void gatherStreak(const KirlianVars &v, int x, int y)
{
    const float opacity = MP_PixelGeometryOpacity(v.run.tail, x, y);
    const int n = std::max(1, (int)(opacity * (float)v.maxLength));
    float px = (float)x + 0.5f, py = (float)y + 0.5f, vx = 0.0f, vy = 0.0f;
    uint32_t sr = 0, sg = 0, sb = 0;
    int j = 0;
    for (;;) {
        const int ix = (int)px, iy = (int)py;
        const unsigned short *c = v.colours + 3 * colourIndex(v, ix, iy);
        sr += c[0], sg += c[1], sb += c[2];
        if (++j == n)
            break;
        const unsigned short *g = v.grad + 3 * gradIndex(v, ix, iy);
        if (Fluid)
            vx += 2.0f * (float)(g[0] - 32767) * v.turn / 65535.0f;
        else
            vx += (float)(g[0] - 32767) * v.turn / 65535.0f;
        px += vx;
        if (!inside(px, v.width))
            break;
        if (Fluid)
            vy += (float)(g[2] - 32767) * v.turn / 65535.0f - 0.15f;
        else
            vy += (float)(g[2] - 32767) * v.turn / 65535.0f;
        py += vy;
        if (!inside(py, v.height))
            break;
    }
    float *out = v.streak + 3 * pixelIndex(v, x, y);
    out[0] = (float)sr / (float)j;
    out[1] = (float)sg / (float)j;
    out[2] = (float)sb / (float)j;
}

// Smoke: density piled up along a rising, swirling streak.
void smokeStreak(const KirlianVars &v, int x, int y)
{
    const unsigned short *g = v.grad + 3 * gradIndex(v, x, y);
    const float opacity = MP_PixelGeometryOpacity(v.run.tail, x, y);
    float L = (2.0f * fabsf(unit(g[1]) - 0.5f) - 0.001f) * v.quart * (float)v.width * opacity;
    if (L < 1.0f)
        return;
    L = std::min(L, (float)v.nmax);
    const int n = (int)L;
    if (n <= 0)
        return;
    float px = (float)x + 0.5f, py = (float)y + 0.5f;
    float vx = (unit(g[0]) - 0.5f) + v.wind, vy = -0.8f, a = v.a0, e = 0.0f;
    for (int s = 0; s < n; ++s) {
        const size_t i = pixelIndex(v, (int)px, (int)py);
        addGlow(v, i, 0, e * a);
        a = a * v.q;
        if (s + 1 == n)
            return;
        const float *V = v.alldata + 4 * i;
        const float e2 = e * e;
        vy = (1.0f - e2) * (-0.008f) + (V[3] * (e2 * e2) + V[1] + vy) * 0.998f;
        py += vy;
        if (py < 0.0f || py >= (float)v.height)
            return;
        vx = (V[2] * (e2 * e2) + V[0] + vx) * 0.998f;
        px += vx;
        if (px < 0.0f || px >= (float)v.width)
            return;
        e = e + 1.0f / L;
    }
}

// Fire: coloured flames from (x, y), rising and following the gradient.
void fireStreak(const KirlianVars &v, int x, int y)
{
    const unsigned short *g = v.grad + 3 * gradIndex(v, x, y);
    const float opacity = MP_PixelGeometryOpacity(v.run.tail, x, y);
    float L = (2.0f * fabsf(unit(g[1]) - 0.5f) - 0.005f) * v.quart * (float)v.width * opacity;
    if (L < 1.0f)
        return;
    L = std::min(L, (float)v.nmax);
    const int n = (int)L;
    float px = (float)x, py = (float)y;
    float vx = (unit(g[0]) - 0.5f) + v.wind, vy = -0.8f, a = v.a0;
    const unsigned short *s0 = v.colours + 3 * pixelIndex(v, x, y);
    MP_RGBf c{unit(s0[0]), unit(s0[1]), unit(s0[2])};
    const MP_RGBf dc{(v.target.r - c.r) / L, (v.target.g - c.g) / L, (v.target.b - c.b) / L};
    for (int s = 0; s < n; ++s) {
        const int ix = (int)px, iy = (int)py;
        const size_t i = pixelIndex(v, ix, iy);
        addGlow(v, i, 0, c.r * a);
        addGlow(v, i, 1, c.g * a);
        addGlow(v, i, 2, c.b * a);
        a = a * v.q;
        c = MP_RGBf{c.r + dc.r, c.g + dc.g, c.b + dc.b};
        if (s + 1 == n)
            return;
        const unsigned short *gi = v.grad + 3 * gradIndex(v, ix, iy);
        vy += (float)(gi[2] - 32767) * v.gf / 65535.0f;
        py += vy;
        if (!inside(py, v.height))
            return;
        vx += (float)(gi[0] - 32767) * v.gf / 65535.0f;
        px += vx;
        if (!inside(px, v.width))
            return;
    }
}

// Streak tasks: the band (rows, or image columns for the column-banded
// passes) in starty..endy, task `part` of `parts` taking every parts-th
// position across it.
void kirlianStreakTask(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = tp.part; x < v.width; x += tp.parts)
            kirlianStreak(v, x, y);
}

void softStreakTask(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = tp.part; x < v.width; x += tp.parts)
            gatherStreak<false>(v, x, y);
}

void fluidStreakTask(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    for (int x = tp.starty; x < tp.endy; ++x)
        for (int y = tp.part; y < v.height; y += tp.parts)
            gatherStreak<true>(v, x, y);
}

// Smoke streaks start at every second pixel both ways: the even columns of
// the band (even in the picture, so that the start pixels do not depend on
// where the task count cuts the bands) and the even rows.
void smokeStreakTask(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    for (int x = tp.starty + (tp.starty & 1); x < tp.endy; x += 2)
        for (int y = 2 * tp.part; y < v.height; y += 2 * tp.parts)
            smokeStreak(v, x, y);
}

void fireStreakTask(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    for (int x = tp.starty; x < tp.endy; ++x)
        for (int y = tp.part; y < v.height; y += tp.parts)
            fireStreak(v, x, y);
}

// The streak pass over `lines` rows (or image columns) in bands of about
// T x D lines, every task of a band spread over the whole band; progress
// after every band.
void runStreakBands(KirlianVars &v, MP_TaskFunc task, int lines, int D)
{
    const int T = MP_TaskCount();
    const int B = std::max(1, (int)((float)lines / (float)(T * D)));
    TaskFuncParams tmpl = MP_EffectTaskTemplate(v.run, &v);
    int start = 0;
    for (int k = 1; k <= B; ++k) {
        const int end = std::min(lines, (int)((float)k / (float)B * (float)lines));
        if (end > start) {
            tmpl.starty = start;
            tmpl.endy = end;
            for (int j = 0; j < T; ++j) {
                tmpl.part = j;
                tmpl.parts = T;
                C_AddTask(task, tmpl);
            }
        }
        C_WaitTasks();
        MP_ReportProgress((float)end / (float)lines);
        start = std::max(start, end);
    }
}

// Number of multiplications by q that take a0 below 0.0001, at most cap.
int streakLimit(float a0, float q, int cap)
{
    int n = 0;
    for (float a = a0; a >= 0.0001f && n < cap; a = a * q)
        ++n;
    return n;
}

// The fixed-point glow sums as floats, in the same memory; returns the
// largest value (at least 0).
float convertGlow(KirlianVars &v)
{
    const size_t count = (size_t)v.width * (size_t)v.height * (size_t)v.glowChannels;
    unsigned char *bytes = reinterpret_cast<unsigned char *>(v.glow);
    float m = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        int64_t s;
        std::memcpy(&s, bytes + 8 * i, sizeof s);
        const float f = (float)((double)s * kGlowUnit);
        std::memcpy(bytes + 4 * i, &f, sizeof f);
        m = f > m ? f : m;
    }
    v.glowf = reinterpret_cast<float *>(v.glow);
    return m;
}

void scaleGlowRows(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    const size_t n = (size_t)v.width * (size_t)v.glowChannels;
    for (size_t i = (size_t)tp.starty * n; i < (size_t)tp.endy * n; ++i)
        v.glowf[i] = v.glowf[i] * v.weight;
}

// --- Merges ------------------------------------------------------------------------------

template <class Effect> void mergeRows(const TaskFuncParams &tp, bool blend, Effect effect)
{
    const KirlianVars &v = varsOf(tp);
    const size_t W = (size_t)v.width;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (size_t x = 0; x < W; ++x) {
            const size_t i = pixelIndex(v, (int)x, y);
            const unsigned short *src = v.run.source + 3 * i;
            unsigned short *dst = v.run.dest + 3 * i;
            if (blend)
                MP_FullPassPixel(v.run.tail, src, dst, (int)x, y, [&](MP_RGBf c0) { return effect(c0, i); });
            else
                MP_StoreRGB16(dst, effect(MP_LoadRGB16(src), i));
        }
}

// min(1, local contrast x image weight + glow) per channel.
MP_RGBf additive(const KirlianVars &v, size_t i)
{
    const unsigned short *lc = v.lc + 3 * i;
    const float *g = v.glowf + 3 * i;
    return MP_RGBf{std::min(1.0f, unit(lc[0]) * v.imageWeight + g[0]), std::min(1.0f, unit(lc[1]) * v.imageWeight + g[1]),
                   std::min(1.0f, unit(lc[2]) * v.imageWeight + g[2])};
}

// The layer mode and opacity of the run over c0, without geometry.
MP_RGBf layered(const KirlianVars &v, MP_RGBf c0, MP_RGBf ce)
{
    return MP_LayerBlendOpacity(v.run.tail.mode, c0, ce, v.run.tail.opacity);
}

MP_RGBf streakColour(const KirlianVars &v, size_t i)
{
    const float *s = v.streak + 3 * i;
    return MP_RGBf{s[0] * MP_SAMPLE_TO_UNIT, s[1] * MP_SAMPLE_TO_UNIT, s[2] * MP_SAMPLE_TO_UNIT};
}

MP_RGBf darken(const KirlianVars &v, MP_RGBf c0, size_t i)
{
    const float d = std::min(1.0f, sqrtf(3.0f * v.glowf[i]));
    const float k = 1.0f - d;
    return layered(v, c0, MP_RGBf{c0.r * k + v.colour.r * d, c0.g * k + v.colour.g * d, c0.b * k + v.colour.b * d});
}

// Fire: the base colour s lit by its glow g: s + d g w per channel.
MP_RGBf alpha(const KirlianVars &v, MP_RGBf s, size_t i)
{
    const float *g = v.glowf + 3 * i;
    const float d = v.weight;
    const float w = (d * (g[0] + g[1] + g[2]) + 1.0f) / (s.r + s.g + s.b + 1.0f);
    return MP_RGBf{s.r + d * g[0] * w, s.g + d * g[1] * w, s.b + d * g[2] * w};
}

// Fire's merges take their base colour from dest (the source, or the base
// merge's result).
void alphaRows(const TaskFuncParams &tp, bool layer)
{
    const KirlianVars &v = varsOf(tp);
    const size_t n0 = (size_t)tp.starty * (size_t)v.width, n1 = (size_t)tp.endy * (size_t)v.width;
    for (size_t i = n0; i < n1; ++i) {
        const MP_RGBf s = MP_LoadRGB16(v.colours + 3 * i);
        const MP_RGBf c = alpha(v, s, i);
        MP_StoreRGB16(v.run.dest + 3 * i, layer ? layered(v, s, c) : c);
    }
}

// --- Drivers ---------------------------------------------------------------------------------

enum class Streaks { Kirlian, Soft, Fluid, Smoke, Fire };

// psf limited to 0.01..1, so that the decay q stays below 1.
float streakScale(const MP_Params *params) { return std::clamp(params->previewscalingfactor, 0.01f, 1.0f); }

MP_RGBf normalisedColour(const MP_Params *params, int slot)
{
    const MP_RGBf c{MP_EffectSlider(params, slot, 2), MP_EffectSlider(params, slot, 3),
                    MP_EffectSlider(params, slot, 4)};
    const float l = sqrtf(std::max(c.r * c.r + c.g * c.g + c.b * c.b, 0.001f));
    return MP_RGBf{c.r / l, c.g / l, c.b / l};
}

// The local-contrast picture: a copy of the source with its local contrast
// strongly reduced (left as the copy when the stage fails).
void reduceLocalContrast(unsigned int width, unsigned int height, unsigned short *source, unsigned short *lc,
                         const MP_Params *params)
{
    std::memcpy(lc, source, MP_EffectSamples(width, height) * sizeof(unsigned short));
    MP_Params stage = *params;
    stage.p[0][0] = 0.2f;
    stage.p[1][0] = 0.0f;
    for (int i = 0; i < 6; ++i) {
        stage.p[2][2 * i] = 0.2f * (float)i;
        stage.p[2][2 * i + 1] = 1.0f;
    }
    stage.p[3][0] = 0.0f;
    stage.p[3][1] = 100.0f;
    std::fill(stage.p[4], stage.p[4] + MP_PARAM_VALUES, 0.0f);
    if (MP_KernelDriver driver = MP_GetKernelDriver("MP_calcPixelLocalContrast"))
        driver(width, height, source, lc, 6, 6, &stage);
}

// S2 to S5: luminance plane, window weights, gradient image of v.input,
// smoothing with radius s.
void gradientStages(KirlianVars &v, MP_Params *params, MP_EffectStepTimer &timer)
{
    const float psf = params->previewscalingfactor;
    const float rs = 25.0f * psf * params->unit_kernel_multiplier;
    const int r = rs >= 1.0f ? (int)std::min(rs, (float)MP_MAX_LT_KERNELSIZE) : 1;
    MP_EffectRowPass(v.run, MP_TaskPre2_calcPixelKirlian, &v);
    MP_FillSlopeWeightRows(r, MP_SLOPE_WEIGHTS_HARMONIC);
    MP_SetSlopeWindow(v.window, v.width, v.height, r, 0, v.plane, params);
    timer.step("create tables");
    MP_EffectBandedPass(v.run, MP_Task_calcPixelKirlianData, &v, 64, 0);
    timer.step("create gradient data");
    const int s = (int)(25.0f * MP_EffectSlider(params, 0) * sqrtf(streakScale(params)));
    if (s > 0)
        MP_MT_BlurUnsignedShort3RBBufferKernelSize(5 * s, 5, v.width, v.height, v.grad, v.grad, 6, 6);
    timer.step("smooth gradient data");
}

// Transposes `image` into `to` (width x height into height x width).
void transpose(KirlianVars &v, const unsigned short *image, unsigned short *to)
{
    v.from = image;
    v.to = to;
    MP_EffectRowPass(v.run, MP_TaskRotate1_calcPixelFluidKirlian, &v);
}

// The gradient image transposed in its own buffer through `temp`.
void transposeGradient(KirlianVars &v, unsigned short *temp)
{
    std::memcpy(temp, v.grad, MP_EffectSamples(v.run.width, v.run.height) * sizeof(unsigned short));
    transpose(v, temp, v.grad);
    v.gradTransposed = 1;
}

int runStreaks(Streaks kind, unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
               MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const size_t pixels = (size_t)width * (size_t)height;
    const size_t samples = MP_EffectSamples(width, height);
    const bool withLocalContrast = kind == Streaks::Kirlian || kind == Streaks::Smoke || kind == Streaks::Fire;
    const int geometrySlot = withLocalContrast ? 9 : 4;
    MP_EffectStepTimer timer(kind != Streaks::Fluid);

    MP_EffectBuffer<unsigned short> lc;
    if (withLocalContrast) {
        lc = MP_EffectAlloc<unsigned short>(samples);
        if (!lc)
            return -1;
        reduceLocalContrast(width, height, source, lc.get(), params);
        timer.step("reduce LocalContrast");
    }
    float *plane = static_cast<float *>(MP_UpdateBuffer(pixels * sizeof(float)));
    MP_EffectBuffer<unsigned short> grad = MP_EffectAlloc<unsigned short>(samples);
    if (!plane || !grad)
        return -1;
    MP_EffectBuffer<int64_t> glow;
    MP_EffectBuffer<float> streak, table;
    MP_EffectBuffer<unsigned short> temp;
    switch (kind) {
    case Streaks::Kirlian:
    case Streaks::Fire:
        glow = MP_EffectAlloc<int64_t>(3 * pixels);
        if (!glow)
            return -1;
        break;
    case Streaks::Smoke:
        glow = MP_EffectAlloc<int64_t>(pixels);
        table = MP_EffectAlloc<float>(6 * ((size_t)width + height));
        if (!glow || !table)
            return -1;
        break;
    case Streaks::Fluid:
        temp = MP_EffectAlloc<unsigned short>(samples);
        if (!temp)
            return -1;
        [[fallthrough]];
    case Streaks::Soft:
        streak = MP_EffectAlloc<float>(3 * pixels);
        if (!streak)
            return -1;
        break;
    }

    KirlianVars &v = TaskParamsV;
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, geometrySlot) != 0)
        return -1;
    v.width = (int)width;
    v.height = (int)height;
    v.input = withLocalContrast ? lc.get() : source;
    v.plane = plane;
    v.grad = grad.get();
    v.gradTransposed = 0;
    v.coloursTransposed = 0;
    v.lc = lc.get();
    v.glow = glow.get();
    v.glowf = nullptr;
    v.streak = streak.get();
    v.quart = sqrtf(sqrtf((float)width * (float)height));
    gradientStages(v, params, timer);

    const float psf = streakScale(params);
    const auto slider = [&](int slot) { return MP_EffectSlider(params, slot); };

    if (kind == Streaks::Smoke) {
        // The vector field replaces the luminance plane in the scratch buffer.
        float *alldata = static_cast<float *>(MP_UpdateBuffer(pixels * 4 * sizeof(float)));
        if (!alldata)
            return -1;
        const float ta = 0.1f + slider(5);
        const int N = (int)width + (int)height;
        const float f0 = 3.1415927f / (float)N * ta;
        const float gp = 0.2f * (slider(4) + 0.1f);
        MP_UI_SetRandomSeed(305419896);
        for (int k = (int)(100.0f * slider(6) + 9.0f); k > 0; --k) {
            const int a = MP_rand(), b = MP_rand();
            MP_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
        }
        const float cf[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
        float F[6];
        for (int k = 0; k < 6; ++k)
            F[k] = (1.5f + (float)(MP_rand() % 32767) / 32767.0f) * cf[k] * f0;
        float *T = table.get();
        for (int k = 0; k < N; ++k) {
            const float fk = (float)k;
            T[6 * k + 0] = -sinf(F[0] * fk);
            T[6 * k + 1] = cosf(F[1] * fk);
            T[6 * k + 2] = sinf(F[2] * fk);
            T[6 * k + 3] = cosf(F[3] * fk);
            T[6 * k + 4] = sinf(F[4] * fk);
            T[6 * k + 5] = cosf(F[5] * fk);
        }
        for (int y = 0; y < (int)height; ++y)
            for (int x = 0; x < (int)width; ++x) {
                const size_t i = pixelIndex(v, x, y);
                const unsigned short *g = v.grad + 3 * i;
                const float *Tu = T + 6 * (x + y), *Tw = T + 6 * ((int)height - y + x);
                float *V = alldata + 4 * i;
                V[0] = (unit(g[0]) - 0.5f) * gp;
                V[1] = (unit(g[2]) - 0.5f) * gp;
                V[2] = (Tu[0] + Tw[1] + Tw[2]) * 0.333f * ta * 1.4f;
                V[3] = ((Tw[3] + Tu[4] + Tu[5]) * 0.333f - 0.2f) * ta * 1.4f;
            }
        v.alldata = alldata;
        timer.step("create alldata vector field");
        timer.step("Rotate Buffer");
        v.a0 = (1.2f * slider(2)) * (1.2f * slider(2)) / sqrtf(psf) * 2.0f * 0.006f + 0.001f;
        v.q = sqrtf(psf) * 0.70710677f * 0.01f + 0.989f;
        v.nmax = streakLimit(v.a0, v.q, (int)width);
        v.wind = 1.5f * (slider(3) * 2.0f - 1.0f);
        v.glowChannels = 1;
        std::fill(v.glow, v.glow + pixels, (int64_t)0);
        runStreakBands(v, MP_Task_calcPixelSmokeStreaks, (int)width, 8);
        timer.step("calc streaks");
        convertGlow(v);
        timer.step("rotate Back");
        MP_BlurFloatBufferKernelSize(2 * (int)(25.0f * slider(0) * sqrtf(psf)) + 6, 3, (int)width, (int)height, v.glowf,
                                     v.glowf, 4, 4);
        timer.step("soften");
        v.colour = MP_RGBf{MP_EffectSlider(params, 7, 2), MP_EffectSlider(params, 7, 3),
                           MP_EffectSlider(params, 7, 4)};
        MP_EffectRowPass(v.run, MP_Task_calcPixelKirlianMergeDarkenReduced, &v);
        timer.step("merge");
        return 0;
    }

    if (kind == Streaks::Soft || kind == Streaks::Fluid) {
        v.maxLength = std::max(1, (int)(sqrtf(psf) * slider(1) * 100.0f));
        v.turn = (slider(2) - 0.5f) * 2.0f;
        v.colours = source;
        if (kind == Streaks::Soft) {
            runStreakBands(v, MP_Task_calcPixelSoftKirlian, (int)height, 8);
            timer.step("calc streaks");
            MP_EffectRowPass(v.run, MP_Task_calcPixelSoftKirlianMergeReduced, &v);
            timer.step("merge");
        } else {
            transposeGradient(v, temp.get());
            transpose(v, source, temp.get());
            v.colours = temp.get();
            v.coloursTransposed = 1;
            runStreakBands(v, MP_Task_calcPixelFluidKirlian, (int)width, 32);
            MP_EffectRowPass(v.run, MP_Task_calcPixelFluidKirlianMergeReduced, &v);
        }
        return 0;
    }

    MP_RGBf target = normalisedColour(params, 7);
    v.target = target;
    v.a0 = slider(2) / sqrtf(psf) * 2.0f * 0.006f + 0.001f;
    v.q = sqrtf(slider(1)) * sqrtf(psf) * 0.01f + 0.989f;
    v.glowChannels = 3;
    std::fill(v.glow, v.glow + 3 * pixels, (int64_t)0);
    float normaliser;
    if (kind == Streaks::Kirlian) {
        // Random vector field in the scratch buffer (the plane is no longer needed).
        short *field = static_cast<short *>(MP_UpdateBuffer(pixels * 2 * sizeof(short)));
        if (!field)
            return -1;
        MP_UI_SetRandomSeed(305419896);
        for (size_t i = 0; i < 2 * pixels; ++i)
            field[i] = (short)(2 * MP_rand() - 32767);
        v.field = field;
        timer.step("create random vector field");
        const float dm = (1.0f - slider(4)) * 2.0f - 1.0f;
        v.dm = dm;
        v.gf = -MP_sign(dm) * (slider(5) * 2.0f - 1.0f) * 0.02f;
        v.ra = 0.02f * slider(6);
        v.nmax = streakLimit(v.a0, v.q, 5000);
        runStreakBands(v, MP_Task_calcPixelKirlianStreaks, (int)height, 8);
        grad.reset();
        timer.step("calc streaks");
        normaliser = 12.0f * slider(2) * slider(2) * (1.0f + psf) + 0.25f;
    } else {
        timer.step("create random vector field");
        // The local-contrast picture is done with: it carries the transposition.
        transposeGradient(v, lc.get());
        v.lc = nullptr;
        timer.step("Rotate Buffer");
        v.gf = 0.1f * (slider(5) + 0.1f);
        v.wind = 1.5f * (slider(4) * 2.0f - 1.0f);
        v.nmax = streakLimit(v.a0, v.q, (int)width);
        v.colours = source;
        runStreakBands(v, MP_Task_calcPixelFireStreaks, (int)width, 8);
        timer.step("calc streaks");
        timer.step("rotate Back");
        normaliser = 10.0f * slider(2) * slider(2) * (1.0f + psf) + 0.25f;
    }
    const float m = convertGlow(v);
    v.weight = m > 0.0f ? normaliser / m : m;
    MP_EffectRowPass(v.run, scaleGlowRows, &v);
    timer.stepValue("normalize glow - ", v.weight);

    if (kind == Streaks::Kirlian) {
        v.imageWeight = slider(3);
        MP_EffectRowPass(v.run,
                           v.run.full ? MP_Task_calcPixelKirlianMergeAdditive
                                      : MP_Task_calcPixelKirlianMergeAdditiveReduced,
                           &v);
        timer.step("merge");
        return 0;
    }
    // Fire: the base merge, then the softened glow merged once more.
    const int H = (int)((float)(width + height) * 0.2f * sqrtf(psf));
    v.weight = 1.0f - 0.5f * slider(3);
    v.colours = source;
    MP_EffectRowPass(v.run, H > 0 ? MP_Task_calcPixelKirlianMergeAlphaReduced : MP_Task_calcPixelKirlianMergeAlpha,
                       &v);
    timer.step("merge base");
    if (H <= 0)
        return 0;
    MP_MT_BlurFloat3BufferKernelSize(H, 5, (int)width, (int)height, v.glowf, v.glowf, 12, 12);
    timer.step("soften");
    v.weight = 2.0f * slider(3);
    v.colours = dest;
    MP_EffectRowPass(v.run, MP_Task_calcPixelKirlianMergeAlpha, &v);
    timer.step("merge");
    return 0;
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelKirlian(TaskFuncParams tp) { luminanceRows(tp); }
void MP_Task_calcPixelKirlianData(TaskFuncParams tp) { gradientRows(tp); }
void MP_TaskRotate1_calcPixelFluidKirlian(TaskFuncParams tp) { transposeRows(tp); }
void MP_Task_calcPixelKirlianStreaks(TaskFuncParams tp) { kirlianStreakTask(tp); }
void MP_Task_calcPixelSoftKirlian(TaskFuncParams tp) { softStreakTask(tp); }
void MP_Task_calcPixelFluidKirlian(TaskFuncParams tp) { fluidStreakTask(tp); }
void MP_Task_calcPixelSmokeStreaks(TaskFuncParams tp) { smokeStreakTask(tp); }
void MP_Task_calcPixelFireStreaks(TaskFuncParams tp) { fireStreakTask(tp); }

void MP_Task_calcPixelKirlianMergeAdditive(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    mergeRows(tp, true, [&](MP_RGBf, size_t i) { return additive(v, i); });
}
void MP_Task_calcPixelKirlianMergeAdditiveReduced(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    mergeRows(tp, false, [&](MP_RGBf, size_t i) { return additive(v, i); });
}
void MP_Task_calcPixelSoftKirlianMergeReduced(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    mergeRows(tp, false, [&](MP_RGBf c0, size_t i) { return layered(v, c0, streakColour(v, i)); });
}
void MP_Task_calcPixelFluidKirlianMergeReduced(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    mergeRows(tp, true, [&](MP_RGBf, size_t i) { return streakColour(v, i); });
}
void MP_Task_calcPixelKirlianMergeDarkenReduced(TaskFuncParams tp)
{
    const KirlianVars &v = varsOf(tp);
    mergeRows(tp, false, [&](MP_RGBf c0, size_t i) { return darken(v, c0, i); });
}
void MP_Task_calcPixelKirlianMergeAlpha(TaskFuncParams tp) { alphaRows(tp, true); }
void MP_Task_calcPixelKirlianMergeAlphaReduced(TaskFuncParams tp) { alphaRows(tp, false); }

int MP_calcPixelKirlian(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                        unsigned int, unsigned int, MP_Params *params)
{
    return runStreaks(Streaks::Kirlian, width, height, source, dest, params);
}

int MP_calcPixelSoftKirlian(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int, unsigned int, MP_Params *params)
{
    return runStreaks(Streaks::Soft, width, height, source, dest, params);
}

int MP_calcPixelFluidKirlian(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int, unsigned int, MP_Params *params)
{
    return runStreaks(Streaks::Fluid, width, height, source, dest, params);
}

int MP_calcPixelSmoke(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                      unsigned int, unsigned int, MP_Params *params)
{
    return runStreaks(Streaks::Smoke, width, height, source, dest, params);
}

int MP_calcPixelFire(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                     unsigned int, unsigned int, MP_Params *params)
{
    return runStreaks(Streaks::Fire, width, height, source, dest, params);
}

} // extern "C"
