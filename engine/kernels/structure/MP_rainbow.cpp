// Rainbow: a circular band of spectral colours, seen as an arc over a centre
// point, added onto the photograph. The band's profile is a tent raised to
// the power 0.85 (from a table), its colours come from a fixed spectrum,
// its position across the band wobbles a little along the arc, and both
// ends of the arc fade out.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "MP_runtime.h"
#include "kernels/MP_effectframe.h"
#include "kernels/structure/MP_lightkernels.h"

#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kSpectrum = 23;

// The spectrum from the inner edge of the band (violet) to the outer edge
// (red), in 1/256.
constexpr unsigned char kSpectrumRGB[kSpectrum][3] = {
    {0, 0, 0},       {135, 2, 127},   {125, 6, 182},   {69, 21, 228},   {18, 57, 244},  {8, 118, 249},
    {4, 183, 238},   {5, 229, 203},   {9, 248, 143},   {27, 253, 78},   {70, 254, 31},  {135, 254, 10},
    {196, 252, 5},   {235, 247, 4},   {250, 234, 4},   {253, 209, 4},   {254, 172, 5},  {254, 126, 11},
    {253, 83, 19},   {253, 49, 25},   {250, 26, 21},   {176, 12, 12},   {0, 0, 0},
};

inline float spectrum(int k, int c) { return (float)kSpectrumRGB[k][c] * 0.00390625f; }

struct RainbowVars {
    MP_EffectRun run;
    float strength = 0.0f;                  // S
    float cx = 0.0f, cy = 0.0f;             // centre in pixels
    float rin2 = 0.0f, rout2 = 0.0f;        // inner and outer radius squared
    float invRout2 = 1.0f, invWidth = 1.0f;
    float ri = 0.0f, ro = 0.0f;             // inner and outer ratio
    float a0 = 0.0f, a1 = 1.0f;             // arc limits
    float fadeIn = 0.1f, fadeOut = 0.9f;    // fade limits
};

RainbowVars TaskParamsV;

const RainbowVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const RainbowVars *>(tp.vars); }

// The colour of pixel (x, y) with the rainbow added, or false when the
// pixel is off the rainbow.
inline bool rainbowAt(const RainbowVars &v, float x, float y, MP_RGBf &c)
{
    const float dx = v.cx - x, dy = v.cy - y;
    const float m = dx * dx + dy * dy;
    if (!(v.rin2 < m && m < v.rout2))
        return false;
    const float a = atan2f(dy, dx) / kPi;
    if (a < v.a0 || a > v.a1)
        return false;

    // Position across the band (0 inner edge, 1 outer edge), warped by a
    // wobble exponent around the band's middle.
    const float s = (sqrtf(m * v.invRout2) * v.ro - v.ri) * v.invWidth;
    const float e = (sinf(6.35f * a * kPi) + cosf(5.39f * a * kPi)) * 0.03f + 1.0f;
    const float u = s - 0.5f > 0.0f ? powf((s - 0.5f) * 2.0f, e) * 0.5f + 0.5f
                                    : powf((0.5f - s) * 2.0f, e) * -0.5f + 0.5f;
    const float vpos = 22.0f * u;
    float P = MP_temp2_table[(unsigned short)(int)((fabsf(vpos - 11.0f) * -0.0909091f + 1.0f) * 65535.0f)];

    int k = (int)vpos;
    k = k < 0 ? 0 : k;
    const float f = vpos - (float)k;
    float T[3];
    for (int ch = 0; ch < 3; ++ch)
        T[ch] = k >= kSpectrum - 1 ? spectrum(kSpectrum - 1, ch)
                                   : spectrum(k, ch) * (1.0f - f) + spectrum(k + 1, ch) * f;

    // End fades. Their bases are kept at 0 or above: at the very end of the
    // arc they can round just below 0, where the power has no value.
    if (a < v.fadeIn) {
        const float base = (a - v.a0) * 10.0f;
        P = powf(base > 0.0f ? base : 0.0f, 0.75f) * P;
    }
    if (a > v.fadeOut) {
        const float base = (a - v.fadeOut) * -10.0f + 1.0f;
        P = powf(base > 0.0f ? base : 0.0f, 0.75f) * P;
    }
    const float W = ((cosf(5.73f * a * kPi) + sinf(7.31f * a * kPi)) * 0.5f * 0.29f + 0.3f) * P;
    const float light = v.strength * P;
    c.r = c.r + light * (T[0] * (1.0f - W) + 0.5f * W);
    c.g = c.g + light * (T[1] * (1.0f - W) + 0.5f * W);
    c.b = c.b + light * (T[2] * (1.0f - W) + 0.5f * W);
    return true;
}

inline unsigned short saturated(float c) { return c > 1.0f ? (unsigned short)65535 : (unsigned short)(int)(c * 65535.0f); }

template <bool Full> void rainbowRows(const TaskFuncParams &tp)
{
    const RainbowVars &v = varsOf(tp);
    const size_t w = v.run.width;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t row = 3 * w * (size_t)y;
        const unsigned short *src = v.run.source + row;
        unsigned short *dst = v.run.dest + row;
        const float fy = (float)y, dy = v.cy - fy;
        // No pixel of a row at least the outer radius from the centre row
        // lies on the rainbow.
        const bool rowOff = !(dy * dy < v.rout2);
        for (size_t x = 0; x < w; ++x) {
            const size_t i = 3 * x;
            if (Full) {
                MP_FullPassPixel(v.run.tail, src + i, dst + i, (int)x, y, [&](MP_RGBf c0) {
                    MP_RGBf c = c0;
                    if (rowOff || !rainbowAt(v, (float)x, fy, c))
                        return c0;
                    return MP_RGBf{MP_min(c.r, 1.0f), MP_min(c.g, 1.0f), MP_min(c.b, 1.0f)};
                });
                continue;
            }
            MP_RGBf c = MP_LoadRGB16(src + i);
            if (rowOff || !rainbowAt(v, (float)x, fy, c)) {
                MP_StoreRGB16(dst + i, c);
                continue;
            }
            dst[i] = saturated(c.r);
            dst[i + 1] = saturated(c.g);
            dst[i + 2] = saturated(c.b);
        }
    }
}

} // namespace

extern "C" {

// Profile table entries [starty, endy): (i x 1/65535)^0.85.
void MP_TaskPre1_calcPixelRegenbogen(TaskFuncParams p) { MP_EffectPowerCurve(MP_temp2_table, p, 0.85f); }

void MP_Task_calcPixelRegenbogen(TaskFuncParams p) { rainbowRows<true>(p); }
void MP_Task_calcPixelRegenbogenReduced(TaskFuncParams p) { rainbowRows<false>(p); }

// Slots: strength p[0], radius p[1], band width p[2], cut at the left end
// p[3], extent at the right end p[4] (sliders 0..1), centre p[5][0..1]
// (free), layer slot 6, geometry slot 7. The main pass reads the source and
// writes dest pixel by pixel, so source and dest may be one buffer.
int MP_calcPixelRegenbogen(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const float S = MP_EffectSlider(params, 0);
    const float F = MP_EffectSlider(params, 1);
    const float ri = 1.0f - (0.01f + 0.24f * MP_EffectSlider(params, 2));
    const float aL = 0.4f * MP_EffectSlider(params, 3);
    const float aR = 0.5f - (0.4f * MP_EffectSlider(params, 4) + 0.1f);
    const float px = params->p[5][0], py = params->p[5][1];

    RainbowVars &v = TaskParamsV;
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, 7) != 0)
        return -1;
    MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelRegenbogen, &v);

    const float W = (float)width, H = (float)height;
    const float D = MP_max(W, H);
    v.strength = S;
    v.ri = ri;
    v.ro = 1.0f - ri + 1.0f;
    v.cx = px * W;
    v.cy = (0.3f + py) * H;
    const float rin = 0.5f * D * ri * (F * 2.0f), rout = F * 2.0f * (0.5f * D * v.ro);
    v.rin2 = rin * rin;
    v.rout2 = rout * rout;
    v.invRout2 = v.rout2 > 0.0f ? 1.0f / v.rout2 : 1.0f;
    v.invWidth = v.ro - ri > 0.0f ? 1.0f / (v.ro - ri) : 1.0f;
    v.a0 = 0.0f + aL;
    v.a1 = 1.0f - aR;
    v.fadeIn = v.a0 + 0.1f;
    v.fadeOut = 0.9f - aR;
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelRegenbogen, MP_Task_calcPixelRegenbogenReduced, &v, 64, 8);
    return 0;
}

} // extern "C"
