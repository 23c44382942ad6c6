// Radial resampling about the picture's middle: lens correction (barrel and
// pincushion with one strength) and the chromatic move (the three channels
// pulled towards the middle by different amounts, for coloured fringes).
// The distance from a chosen centre, in units of the shorter side, decides
// the factor by which a pixel's offset from the middle is scaled.
#include "MP_calc.h"
#include "MP_interpol.h"
#include "kernels/MP_effectframe.h"
#include "kernels/geometry/MP_coordmap.h"
#include "kernels/geometry/MP_geometrykernels.h"

#include <cmath>

namespace {

// The normalised offset of pixel (x, y) from the centre (cxr, cyr, fractions
// of width and height): the offset in pixels divided by the shorter side.
struct RadialFrame {
    float W, H, invW, invH, sx, sy; // sx = W / m, sy = H / m
    float cxr, cyr;
    RadialFrame(unsigned int width, unsigned int height, float cx, float cy)
    {
        W = (float)width, H = (float)height;
        invW = 1.0f / W, invH = 1.0f / H;
        const float m = MP_min(W, H);
        sx = W / m, sy = H / m;
        cxr = cx, cyr = cy;
    }
    float nx(int x) const { return ((float)x * invW - cxr) * sx; }
    float ny(int y) const { return ((float)y * invH - cyr) * sy; }
};

// --- Lens correction --------------------------------------------------------------

struct LensVars : MP_CoordMapVars {
    float cxr = 0.5f, cyr = 0.5f;
    float strength = 0.5f; // the slider p[0][0]
    float k = 0.0f;        // K, 0..9.5
};

LensVars s_lens;

// Inside up to the last column and row themselves: the sampler clamps a
// position of exactly W - 1 to that column, so a neutral setting gives the
// picture back whole.
struct LensInside {
    bool operator()(float sx, float sy, float W, float H) const
    {
        return sx >= 0.0f && sx <= W - 1.0f && sy >= 0.0f && sy <= H - 1.0f;
    }
};

template <bool Full> void lensRows(const TaskFuncParams &tp)
{
    const LensVars &v = MP_CoordVarsOf<LensVars>(tp);
    const RadialFrame f(v.run.width, v.run.height, v.cxr, v.cyr);
    const float kk = 10.0f - v.k;
    const float s = 2.0f * fabsf(v.strength - 0.5f);
    const float F = 1.0f / (powf(s, 4.0f) * 0.4f + 1.0f);
    const float E = v.strength > 0.5f ? 1.0f / F : F;
    const float sign = MP_sign(v.strength - 0.5f);
    const float hw = f.W / 2.0f, hh = f.H / 2.0f;
    MP_CoordMapRows<Full, LensInside>(tp, v, [&](int y) {
        const float ny = f.ny(y);
        const float oy = (float)y - hh;
        return [&, ny, oy](int x) {
            float g = 1.0f;
            if (sign != 0.0f) {
                const float nx = f.nx(x);
                const float rho = sqrtf(nx * nx + ny * ny + kk * kk);
                g = sign > 0.0f ? kk / rho : rho / kk;
            }
            const float m = g * E;
            return MP_SourcePos{((float)x - hw) * m + hw, oy * m + hh};
        };
    });
}

// --- Chromatic move ---------------------------------------------------------------

struct MoveVars : MP_CoordMapVars {
    float cxr = 0.5f, cyr = 0.5f;
    float c = 0.0f;                  // overall strength, 3.37..8.001
    float kR = 0.0f, kG = 0.0f, kB = 0.0f;
};

MoveVars s_move;

template <bool Full> void moveRows(const TaskFuncParams &tp)
{
    const MoveVars &v = MP_CoordVarsOf<MoveVars>(tp);
    const int w = (int)v.run.width, h = (int)v.run.height;
    const RadialFrame f(v.run.width, v.run.height, v.cxr, v.cyr);
    const float hw = f.W / 2.0f, hh = f.H / 2.0f;
    const float q[3] = {(v.kR + 10.0f) - v.c, (v.kG + 10.0f) - v.c, (v.kB + 10.0f) - v.c};
    const unsigned short *src = v.run.source;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const float ny = f.ny(y);
        const float oy = (float)y - hh;
        const size_t row = (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x) {
            const size_t i = 3 * (row + (size_t)x);
            const float nx = f.nx(x);
            const float d2 = nx * nx + ny * ny;
            const float ox = (float)x - hw;
            // Channel c sampled from its own channel at its own position; a
            // position is converted only once known to lie in the picture.
            int out[3];
            for (int c = 0; c < 3; ++c) {
                const float m = q[c] / sqrtf(q[c] * q[c] + d2);
                const float sx = ox * m + hw, sy = oy * m + hh;
                out[c] = sx >= 0.0f && sx < f.W && sy >= 0.0f && sy < f.H
                             ? MP_interp::lerp16(src, MP_interp::clampedTaps(w, h, sx, sy), c)
                             : 0;
            }
            unsigned short *dst = v.target + i;
            if (Full) {
                MP_FullPassPixel(v.run.tail, src + i, dst, x, y, [&](MP_RGBf) {
                    return MP_RGBf{(float)out[0] * MP_interp::kInv65535, (float)out[1] * MP_interp::kInv65535,
                                   (float)out[2] * MP_interp::kInv65535};
                });
            } else {
                dst[0] = (unsigned short)out[0];
                dst[1] = (unsigned short)out[1];
                dst[2] = (unsigned short)out[2];
            }
        }
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelLensCorrection(TaskFuncParams p) { lensRows<true>(p); }
void MP_Task_calcPixelLensCorrectionReduced(TaskFuncParams p) { lensRows<false>(p); }
void MP_Task_calcPixelChromaticMove(TaskFuncParams p) { moveRows<true>(p); }
void MP_Task_calcPixelChromaticMoveReduced(TaskFuncParams p) { moveRows<false>(p); }

// Slots: strength p[0] (0.5 none; above barrel is pulled in, below pushed
// out), centre p[1]; layer slot 2; geometry slot 3.
int MP_calcPixelLensCorrection(unsigned int width, unsigned int height, unsigned short *source,
                               unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    LensVars &v = s_lens;
    const float p0 = MP_EffectSlider(params, 0);
    const float s = 2.0f * fabsf(p0 - 0.5f);
    v.strength = p0;
    v.k = 9.5f * powf(2.0f * fabsf(0.5f + 0.5f * MP_sign(p0 - 0.5f) * powf(s, 0.5f) - 0.5f), 0.25f);
    v.cxr = params->p[1][0];
    v.cyr = params->p[1][1];
    return MP_RunCoordMap(v, width, height, source, dest, params, 3, nullptr, MP_Task_calcPixelLensCorrection,
                          MP_Task_calcPixelLensCorrectionReduced, 8);
}

// Slots: overall strength p[0], red p[1], green p[2], blue p[3], centre
// p[4]; layer slot 5; geometry slot 6.
int MP_calcPixelChromaticMove(unsigned int width, unsigned int height, unsigned short *source,
                              unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    MoveVars &v = s_move;
    const float r = powf(MP_EffectSlider(params, 0) + 0.001f, 0.125f);
    v.c = 8.0f * r;
    const float r1 = v.c * 0.125f;
    v.kR = MP_EffectSlider(params, 1) * 0.25f / r1;
    v.kG = MP_EffectSlider(params, 2) * 0.25f / r1;
    v.kB = 0.25f * MP_EffectSlider(params, 3) / r1;
    v.cxr = params->p[4][0];
    v.cyr = params->p[4][1];
    return MP_RunCoordMap(v, width, height, source, dest, params, 6, nullptr, MP_Task_calcPixelChromaticMove,
                          MP_Task_calcPixelChromaticMoveReduced, 8);
}

} // extern "C"
