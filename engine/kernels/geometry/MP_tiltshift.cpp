// Tilt-shift: a band along a line through the picture stays sharp, the
// picture blurs more and more with the distance from that line, so that a
// scene looks like a model. The blur is the plain mean of the focus blur's
// window (same radius rule, loop-step grid, row half-widths and edge
// limits); a colour curve that keeps each pixel's channel sum then moves
// the saturation.
#include "MP_calc.h"
#include "MP_windowwalk.h"
#include "kernels/MP_effectframe.h"
#include "kernels/geometry/MP_coordmap.h"
#include "kernels/geometry/MP_geometrykernels.h"

#include <cmath>
#include <cstdint>

namespace {

struct TiltShiftVars : MP_CoordMapVars {
    MP_WindowVars window;
    float sharpness = 1.0f; // exponent of the blur ramp
    float colortemp = 1.0f; // exponent of the colour curve
    float p1x = 0.0f, p1y = 0.0f, p2x = 1.0f, p2y = 1.0f; // the focus line, relative
};

TiltShiftVars s_tiltShift;

// Below this blur share a pixel is left sharp.
constexpr float kSharpShare = 0.025f;

// Plain sums of the window samples (no weights).
struct PlainAcc {
    uint64_t r = 0, g = 0, b = 0;
    uint32_t n = 0;
    void row(const float *, const uint16_t *, const uint16_t *pix, int xo, int p0, int p1, int s)
    {
        for (int P = p0; P <= p1; P += s) {
            const uint16_t *q = pix + 3 * (ptrdiff_t)(xo + P);
            r += q[0], g += q[1], b += q[2];
            ++n;
        }
    }
};

// Blur share of pixel (x, y): (min(1, 2 dist))^sharpness, dist the distance
// from the focus line in relative coordinates.
inline float blurShare(const TiltShiftVars &v, int x, int y)
{
    const float px = (float)x * (1.0f / (float)v.window.width), py = (float)y / (float)v.window.height;
    const float dx = v.p2x - v.p1x, dy = v.p2y - v.p1y;
    float L = dx * dx + dy * dy;
    if (!(L > 0.0f))
        L = 0.001f;
    const float lambda = ((px - v.p1x) * dx + (py - v.p1y) * dy) / L;
    const float fx = px - (v.p1x + lambda * dx), fy = py - (v.p1y + lambda * dy);
    const float d2 = 2.0f * sqrtf(fx * fx + fy * fy);
    return MP_temp2_table[d2 > 1.0f ? 65535 : MP_EffectTrunc(d2 * 65535.0f, 0, 65535)];
}

// The effect colour of pixel (x, y) of colour c.
template <bool Clamp> MP_RGBf tiltShiftColour(const TiltShiftVars &v, int x, int y, MP_RGBf c)
{
    const float k = blurShare(v, x, y);
    if (k > kSharpShare) {
        PlainAcc acc;
        MP_WindowWalk<Clamp>(v.window, x, y, acc);
        if (acc.n > 0) {
            const float scale = MP_SAMPLE_TO_UNIT / (float)acc.n;
            const MP_RGBf m{(float)acc.r * scale, (float)acc.g * scale, (float)acc.b * scale};
            for (int i = 0; i < 3; ++i) {
                c.r = c.r * (1.0f - k) + k * m.r;
                c.g = c.g * (1.0f - k) + k * m.g;
                c.b = c.b * (1.0f - k) + k * m.b;
            }
        }
    }
    const float t0 = MP_temp_table[MP_CoordIndex16(65535.0f * c.r)];
    const float t1 = MP_temp_table[MP_CoordIndex16(65535.0f * c.g)];
    const float t2 = MP_temp_table[MP_CoordIndex16(65535.0f * c.b)];
    const float sum = t0 + t1 + t2;
    const float q = sum > 0.0f ? (c.r + c.g + c.b) / sum : 1.0f;
    return MP_RGBf{q * t0, q * t1, q * t2};
}

template <bool Full> void tiltShiftRows(const TaskFuncParams &tp)
{
    const TiltShiftVars &v = MP_CoordVarsOf<TiltShiftVars>(tp);
    const int w = v.window.width;
    const unsigned short *src = v.run.source;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t row = (size_t)y * (size_t)w;
        MP_WindowZones(v.window, 0, w, [&]<bool Clamp>(int x) {
            const size_t i = 3 * (row + (size_t)x);
            if (Full) {
                MP_FullPassPixel(v.run.tail, src + i, v.target + i, x, y, [&](MP_RGBf c) {
                    const MP_RGBf e = tiltShiftColour<Clamp>(v, x, y, c);
                    return MP_RGBf{MP_min(1.0f, e.r), MP_min(1.0f, e.g), MP_min(1.0f, e.b)};
                });
            } else {
                MP_StoreRGB16(v.target + i, tiltShiftColour<Clamp>(v, x, y, MP_LoadRGB16(src + i)));
            }
        });
    }
}

} // namespace

extern "C" {

// The colour curve (log2(1 + i/65535))^colortemp into MP_temp_table and the
// blur ramp (i/65535)^sharpness into MP_temp2_table.
void MP_TaskPre1_calcPixelTiltShift(TaskFuncParams p)
{
    const TiltShiftVars &v = MP_CoordVarsOf<TiltShiftVars>(p);
    const float norm = 1.0f / powf(logf(2.0f), v.colortemp);
    for (int i = p.starty; i < p.endy; ++i) {
        const float u = (float)i * (1.0f / 65535.0f);
        MP_temp_table[i] = norm * powf(logf(u + 1.0f), v.colortemp);
        MP_temp2_table[i] = powf(u, v.sharpness);
    }
}

void MP_Task_calcPixelTiltShift(TaskFuncParams p) { tiltShiftRows<true>(p); }
void MP_Task_calcPixelTiltShiftReduced(TaskFuncParams p) { tiltShiftRows<false>(p); }

// Slots: blur radius p[0] (500 x slider, 1..500 pixels), sharpness p[1],
// colour curve p[2], focus line p[3][0..3]; layer slot 4; geometry slot 5.
// The window's row half-widths come from the record (lx), each limited to
// the radius of this run.
int MP_calcPixelTiltShift(unsigned int width, unsigned int height, unsigned short *source,
                          unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    TiltShiftVars &v = s_tiltShift;
    MP_WindowVars &win = v.window;
    win = MP_WindowVars{};
    win.width = (int)width, win.height = (int)height;
    MP_SetGridWindow(win, 500.0f * MP_EffectSlider(params, 0), params);
    MP_SetWindowHalfWidths(win, params);
    win.panorama = 0; // window columns are clipped at the edges, also in panorama mode
    win.image = source;
    win.luminance = source; // the walk's luminance rows are not read by the plain sums
    const float ct = MP_EffectSlider(params, 2);
    v.colortemp = ct < 0.5f ? 2.5f * ct : 10.0f * (ct - 0.375f);
    v.sharpness = 3.99f * MP_EffectSlider(params, 1) + 0.001f;
    v.p1x = params->p[3][0], v.p1y = params->p[3][1];
    v.p2x = params->p[3][2], v.p2y = params->p[3][3];
    return MP_RunCoordMap(v, width, height, source, dest, params, 5, MP_TaskPre1_calcPixelTiltShift,
                          MP_Task_calcPixelTiltShift, MP_Task_calcPixelTiltShiftReduced, 1);
}

} // extern "C"
