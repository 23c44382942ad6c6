// Planar reshapes that do not turn the picture: a shrunken picture inside a
// black frame (AddFrame), a cyclic shift (Offset), a tilted plane
// (Perspective) and keystone corrections with one-sided stretches (Trapez).
// Each maps every output pixel back to the source position it shows
// (kernels/geometry/MP_coordmap.h); Offset wraps around instead of going
// black.
#include "MP_calc.h"
#include "kernels/MP_effectframe.h"
#include "kernels/geometry/MP_coordmap.h"

#include <cmath>

namespace {

// --- AddFrame ---------------------------------------------------------------------

struct FrameVars : MP_CoordMapVars {
    float k = 1.0f; // picture scale 0.5..1
    float cx = 0.0f, cy = 0.0f;
};
FrameVars s_frame;

template <bool Full> void frameRows(const TaskFuncParams &tp)
{
    const FrameVars &v = MP_CoordVarsOf<FrameVars>(tp);
    const float q = (1.0f / v.k) * 0.9995f;
    MP_CoordMapRows<Full>(tp, v, [&](int y) {
        const float sy = ((float)y - v.cy) * q + v.cy;
        return [&v, q, sy](int x) { return MP_SourcePos{((float)x - v.cx) * q + v.cx, sy}; };
    });
}

// --- Offset -----------------------------------------------------------------------

struct OffsetVars : MP_CoordMapVars {
    float ox = 0.0f, oy = 0.0f; // shifts -0.5..0.5 of width and height
};
OffsetVars s_offset;

template <bool Full> void offsetRows(const TaskFuncParams &tp)
{
    const OffsetVars &v = MP_CoordVarsOf<OffsetVars>(tp);
    const float dx = v.ox * (float)v.run.width;
    const float dy = v.oy * (float)v.run.height;
    MP_CoordWrapRows<Full>(tp, v, [&](int y) {
        const float sy = (float)y + dy;
        return [dx, sy](int x) { return MP_SourcePos{(float)x + dx, sy}; };
    });
}

// --- Perspective --------------------------------------------------------------------

// A plane seen at an angle: the row factor u (a logarithm of the row's
// distance from the centre) scales rows and the distances within them, the
// column factor e the distances and the row offset of each column. A
// logarithm of 0 or less gives an infinite or undefined position, which
// the inside test turns black.
struct PerspectiveVars : MP_CoordMapVars {
    float kv = 0.0f, kh = 0.0f; // tilts -0.5..0.5
    float s = 1.0f;             // 1 / (zoom + 1)
    float cx = 0.0f, cy = 0.0f;
};
PerspectiveVars s_perspective;

template <bool Full> void perspectiveRows(const TaskFuncParams &tp)
{
    const PerspectiveVars &v = MP_CoordVarsOf<PerspectiveVars>(tp);
    const float invW = 1.0f / (float)v.run.width, invH = 1.0f / (float)v.run.height;
    MP_CoordMapRows<Full>(tp, v, [&](int y) {
        const float y1 = ((float)y - v.cy) * v.s + v.cy;
        const float u = logf(invH * v.kv * (y1 - v.cy) + 1.0f);
        const float y2 = y1 - (y1 - v.cy) * u;
        const float dY = y2 - v.cy;
        return [&v, invW, u, y2, dY](int x) {
            const float x1 = ((float)x - v.cx) * v.s + v.cx;
            const float x2 = x1 - (x1 - v.cx) * u;
            const float e = logf(invW * v.kh * (x2 - v.cx) + 1.0f);
            return MP_SourcePos{x2 - (x2 - v.cx) * e, y2 - e * dY};
        };
    });
}

// --- Trapez -----------------------------------------------------------------------

// Keystone along rows, then along columns (the same with the axes
// exchanged), then one-sided stretches. At 0 every term is the identity.
struct TrapezVars : MP_CoordMapVars {
    float kv = 0.0f, kh = 0.0f; // keystones -1..1
    float sv = 0.0f, sh = 0.0f; // stretches -1..1
};
TrapezVars s_trapez;

template <bool Full> void trapezRows(const TaskFuncParams &tp)
{
    const TrapezVars &v = MP_CoordVarsOf<TrapezVars>(tp);
    const float W = (float)v.run.width, H = (float)v.run.height;
    MP_CoordMapRows<Full>(tp, v, [&](int y) {
        const float Y = (float)y;
        // Row terms of the keystone along rows: the row sampled (yR), the
        // inset on both sides (gR) and the width between (wR).
        float yR = Y, gR = 0.0f;
        if (v.kv < 0.0f) {
            yR = (1.0f / (2.0f - Y / H) * 2.0f - 1.0f) * (-v.kv) * H + (1.0f + v.kv) * Y;
            gR = -v.kv * (W * 0.25f) * (1.0f - yR / H);
        } else if (v.kv > 0.0f) {
            yR = (1.0f - (1.0f / (Y / H + 1.0f) * 2.0f - 1.0f)) * v.kv * H + (1.0f - v.kv) * Y;
            gR = yR / H * (W * 0.25f * v.kv);
        }
        const float wR = W - gR - gR;
        return [&v, W, H, yR, gR, wR](int x) {
            const float X = (float)x;
            float x1 = X, y1 = yR;
            if (v.kv < 0.0f)
                x1 = X / W * wR + gR;
            else if (v.kv > 0.0f)
                x1 = gR + X / W * wR;
            float x2 = x1, y2 = y1;
            if (v.kh < 0.0f) {
                x2 = (1.0f / (2.0f - x1 / W) * 2.0f - 1.0f) * (-v.kh) * W + (v.kh + 1.0f) * x1;
                const float g = -v.kh * (H * 0.25f) * (1.0f - x2 / W);
                y2 = g + y1 / H * (H - g - g);
            } else if (v.kh > 0.0f) {
                x2 = (1.0f - (1.0f / (x1 / W + 1.0f) * 2.0f - 1.0f)) * v.kh * W + (1.0f - v.kh) * x1;
                const float g = x2 / W * (H * 0.25f * v.kh);
                y2 = g + y1 / H * (H - g - g);
            }
            float sy = y2;
            if (v.sv < 0.0f)
                sy = H - (H - y2) * (1.0f - v.sv * -0.5f);
            else if (v.sv > 0.0f)
                sy = y2 * (v.sv * -0.5f + 1.0f);
            float sx = x2;
            if (v.sh < 0.0f)
                sx = W - (W - x2) * (1.0f - v.sh * -0.5f);
            else if (v.sh > 0.0f)
                sx = x2 * (v.sh * -0.5f + 1.0f);
            return MP_SourcePos{sx, sy};
        };
    });
}

} // namespace

extern "C" {

void MP_Task_calcPixelAddFrame(TaskFuncParams p) { frameRows<true>(p); }
void MP_Task_calcPixelAddFrameReduced(TaskFuncParams p) { frameRows<false>(p); }
void MP_Task_calcPixelOffset(TaskFuncParams p) { offsetRows<true>(p); }
void MP_Task_calcPixelOffsetReduced(TaskFuncParams p) { offsetRows<false>(p); }
void MP_Task_calcPixelPerspective(TaskFuncParams p) { perspectiveRows<true>(p); }
void MP_Task_calcPixelPerspectiveReduced(TaskFuncParams p) { perspectiveRows<false>(p); }
void MP_Task_calcPixelTrapez(TaskFuncParams p) { trapezRows<true>(p); }
void MP_Task_calcPixelTrapezReduced(TaskFuncParams p) { trapezRows<false>(p); }

// Slots: picture size p[0], centre p[1]; layer slot 2; geometry slot 3.
int MP_calcPixelAddFrame(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         unsigned int, unsigned int, MP_Params *params)
{
    FrameVars &v = s_frame;
    v.k = 0.5f + MP_EffectSlider(params, 0) * 0.5f;
    v.cx = (float)width * params->p[1][0];
    v.cy = (float)height * params->p[1][1];
    return MP_RunCoordMap(v, width, height, source, dest, params, 3, nullptr, MP_Task_calcPixelAddFrame,
                          MP_Task_calcPixelAddFrameReduced, 8);
}

// Slots: horizontal shift p[0], vertical shift p[1] (0.5 none); layer slot
// 2; geometry slot 3.
int MP_calcPixelOffset(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                       unsigned int, unsigned int, MP_Params *params)
{
    OffsetVars &v = s_offset;
    v.ox = MP_EffectSlider(params, 0) - 0.5f;
    v.oy = MP_EffectSlider(params, 1) - 0.5f;
    return MP_RunCoordMap(v, width, height, source, dest, params, 3, nullptr, MP_Task_calcPixelOffset,
                          MP_Task_calcPixelOffsetReduced, 8);
}

// Slots: tilt along rows p[0], along columns p[1] (0.5 none), zoom p[2],
// centre p[3]; layer slot 4; geometry slot 5.
int MP_calcPixelPerspective(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int, unsigned int, MP_Params *params)
{
    PerspectiveVars &v = s_perspective;
    v.kv = -(MP_EffectSlider(params, 0) - 0.5f);
    v.kh = -(MP_EffectSlider(params, 1) - 0.5f);
    v.s = 1.0f / (MP_EffectSlider(params, 2) + 1.0f);
    v.cx = (float)width * params->p[3][0];
    v.cy = (float)height * params->p[3][1];
    return MP_RunCoordMap(v, width, height, source, dest, params, 5, nullptr, MP_Task_calcPixelPerspective,
                          MP_Task_calcPixelPerspectiveReduced, 8);
}

// Slots: keystone along rows p[0], along columns p[1], vertical stretch
// p[2], horizontal stretch p[3] (0.5 none each); layer slot 4; geometry
// slot 5.
int MP_calcPixelTrapez(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                       unsigned int, unsigned int, MP_Params *params)
{
    TrapezVars &v = s_trapez;
    v.kv = (MP_EffectSlider(params, 0) - 0.5f) * 2.0f;
    v.kh = (MP_EffectSlider(params, 1) - 0.5f) * 2.0f;
    v.sv = (MP_EffectSlider(params, 2) - 0.5f) * 2.0f;
    v.sh = (MP_EffectSlider(params, 3) - 0.5f) * 2.0f;
    return MP_RunCoordMap(v, width, height, source, dest, params, 5, nullptr, MP_Task_calcPixelTrapez,
                          MP_Task_calcPixelTrapezReduced, 8);
}

} // extern "C"
