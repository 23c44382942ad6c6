// Distortions about a centre point: turn with swirl and zoom (Rotate), a
// turn of at most ten degrees (Horizon), a swirled disc (Twirl), a pushed or
// pulled ring (Magnet) and an outward bulge (Airbag). Each maps every output
// pixel back to the source position it shows (kernels/geometry/MP_coordmap.h).
#include "MP_calc.h"
#include "kernels/MP_effectframe.h"
#include "kernels/geometry/MP_coordmap.h"
#include "kernels/geometry/MP_geometrykernels.h"

#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;

// The centre of a position slot in pixels.
inline void centreOf(const MP_Params *params, int slot, unsigned int width, unsigned int height, float &cx,
                     float &cy)
{
    cx = (float)width * params->p[slot][0];
    cy = (float)height * params->p[slot][1];
}

// --- Rotate and Horizon -----------------------------------------------------------

// A turn by angle0 plus twist x radius about the centre, the radius pulled
// towards the centre by q. Horizon has no twist and forms its radius as
// sqrt x (1/z) x 0.9995 from the left.
struct TurnVars : MP_CoordMapVars {
    float angle0 = 0.0f, twist = 0.0f;
    float invZ = 1.0f;
    float cx = 0.0f, cy = 0.0f;
};

TurnVars s_rotate, s_horizon;

template <bool Full, bool Horizon> void turnRows(const TaskFuncParams &tp)
{
    const TurnVars &v = MP_CoordVarsOf<TurnVars>(tp);
    const float q = v.invZ * 0.9995f;
    MP_CoordMapRows<Full>(tp, v, [&](int y) {
        const float dy = (float)y - v.cy;
        return [&v, q, dy](int x) {
            const float dx = (float)x - v.cx;
            const float a = atan2f(dy, dx);
            float r;
            int k;
            if (Horizon) {
                r = sqrtf(dx * dx + dy * dy) * v.invZ * 0.9995f;
                k = MP_SineIndex(a + v.angle0);
            } else {
                r = sqrtf(dx * dx + dy * dy) * q;
                k = MP_SineIndex(v.twist * r + (a + v.angle0));
            }
            return MP_SourcePos{v.cx - MP_CoordSin(k) * r, MP_CoordCos(k) * r + v.cy};
        };
    });
}

// --- Twirl ------------------------------------------------------------------------

struct TwirlVars : MP_CoordMapVars {
    float radius = 0.001f; // slider + 0.001
    float twist = 0.0f;
    float invZ = 1.0f;
    float cx = 0.0f, cy = 0.0f;
};

TwirlVars s_twirl;

template <bool Full> void twirlRows(const TaskFuncParams &tp)
{
    const TwirlVars &v = MP_CoordVarsOf<TwirlVars>(tp);
    const float R = MP_min((float)v.run.width, (float)v.run.height) * v.radius * 0.5f;
    const float m = v.invZ * 0.9995f;
    MP_CoordMapRows<Full>(tp, v, [&](int y) {
        const float dy = (float)y - v.cy;
        return [&v, R, m, dy](int x) {
            const float dx = (float)x - v.cx;
            float a = atan2f(dy, dx) - 1.5707964f;
            const float r = sqrtf(dx * dx + dy * dy);
            if (R > r) {
                const float t = 1.0f - r / R;
                a = a + v.twist * r * t * t;
            }
            const int k = MP_SineIndex(a);
            return MP_SourcePos{-MP_CoordSin(k) * r * m + v.cx, MP_CoordCos(k) * r * m + v.cy};
        };
    });
}

// --- Magnet -----------------------------------------------------------------------

struct MagnetVars : MP_CoordMapVars {
    float strength = 0.0f; // sigma, -0.05..0.05
    float radius = 0.0f;   // fraction of the shorter side
    float invZ = 1.0f;
    float cx = 0.0f, cy = 0.0f;
};

MagnetVars s_magnet;

template <bool Full> void magnetRows(const TaskFuncParams &tp)
{
    const MagnetVars &v = MP_CoordVarsOf<MagnetVars>(tp);
    const float R = MP_min((float)v.run.width, (float)v.run.height) * v.radius;
    const float A = R * v.strength;
    const float invR = 1.0f / R;
    MP_CoordMapRows<Full>(tp, v, [&](int y) {
        const float Y = (float)y;
        return [&v, R, A, invR, Y](int x) {
            const float X = (float)x;
            const float ux = v.cx - X, uy = v.cy - Y;
            const float d2 = ux * ux + uy * uy;
            float px = X, py = Y;
            if (d2 <= R * R) {
                const float d = sqrtf(d2);
                if (d > 0.0f) {
                    const float t = fabsf((d * invR - 0.5f) * 2.0f);
                    const float t2 = t * t, t4 = t2 * t2;
                    const float shift = A * (1.0f - t4 * t4);
                    px = X + (ux / d) * shift;
                    py = Y + (uy / d) * shift;
                }
            }
            return MP_SourcePos{(px - v.cx) * v.invZ + v.cx, (py - v.cy) * v.invZ + v.cy};
        };
    });
}

// --- Airbag -----------------------------------------------------------------------

struct AirbagVars : MP_CoordMapVars {
    float exponent = 1.0f;
    float invZ = 1.0f;
    float rx = 0.5f, ry = 0.5f; // centre as fractions of width and height
};

AirbagVars s_airbag;

template <bool Full> void airbagRows(const TaskFuncParams &tp)
{
    const AirbagVars &v = MP_CoordVarsOf<AirbagVars>(tp);
    const float W = (float)v.run.width, H = (float)v.run.height;
    const float invW = 1.0f / W, invH = 1.0f / H;
    const float ox = W * v.rx, oy = H * v.ry;
    MP_CoordMapRows<Full>(tp, v, [&](int y) {
        const float ny = ((float)y - oy) * invH;
        return [=](int x) {
            const float nx = ((float)x - ox) * invW;
            const float r = sqrtf(nx * nx + ny * ny);
            const float f = MP_temp_table[MP_CoordIndex16(32767.0f * r)] / (r + 0.0001f);
            return MP_SourcePos{nx * f * W + ox, f * ny * H + oy};
        };
    });
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelAirbag(TaskFuncParams p)
{
    const AirbagVars &v = MP_CoordVarsOf<AirbagVars>(p);
    for (int i = p.starty; i < p.endy; ++i)
        MP_temp_table[i] = powf((float)i * 2.0f * (1.0f / 65535.0f), v.exponent) * v.invZ;
}

void MP_Task_calcPixelRotate(TaskFuncParams p) { turnRows<true, false>(p); }
void MP_Task_calcPixelRotateReduced(TaskFuncParams p) { turnRows<false, false>(p); }
void MP_Task_calcPixelHorizon(TaskFuncParams p) { turnRows<true, true>(p); }
void MP_Task_calcPixelHorizonReduced(TaskFuncParams p) { turnRows<false, true>(p); }
void MP_Task_calcPixelTwirl(TaskFuncParams p) { twirlRows<true>(p); }
void MP_Task_calcPixelTwirlReduced(TaskFuncParams p) { twirlRows<false>(p); }
void MP_Task_calcPixelMagnet(TaskFuncParams p) { magnetRows<true>(p); }
void MP_Task_calcPixelMagnetReduced(TaskFuncParams p) { magnetRows<false>(p); }
void MP_Task_calcPixelAirbag(TaskFuncParams p) { airbagRows<true>(p); }
void MP_Task_calcPixelAirbagReduced(TaskFuncParams p) { airbagRows<false>(p); }

// Slots: turn p[0] (0.5 upright), twist p[1] (0.5 none), zoom p[2], centre
// p[3]; layer slot 4; geometry slot 5.
int MP_calcPixelRotate(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                       unsigned int, unsigned int, MP_Params *params)
{
    TurnVars &v = s_rotate;
    v.angle0 = (1.0f - MP_EffectSlider(params, 0) - 0.75f) * 2.0f * kPi;
    v.twist = (1.0f - MP_EffectSlider(params, 1) - 0.5f) * 0.01f / MP_EffectPreviewFactor(params);
    v.invZ = 1.0f / (1.0f + MP_EffectSlider(params, 2));
    centreOf(params, 3, width, height, v.cx, v.cy);
    return MP_RunCoordMap(v, width, height, source, dest, params, 5, MP_CoordSineTableStep,
                          MP_Task_calcPixelRotate, MP_Task_calcPixelRotateReduced, 8);
}

// Slots: angle p[0] (0.5 upright, +-10 degrees at the ends), zoom p[1],
// centre p[2]; layer slot 3; geometry slot 4.
int MP_calcPixelHorizon(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                        unsigned int, unsigned int, MP_Params *params)
{
    TurnVars &v = s_horizon;
    v.angle0 = ((MP_EffectSlider(params, 0) - 0.5f) / -18.0f + 1.0f + 0.5f - 0.75f) * 2.0f * kPi;
    v.twist = 0.0f;
    v.invZ = 1.0f / (1.0f + MP_EffectSlider(params, 1));
    centreOf(params, 2, width, height, v.cx, v.cy);
    return MP_RunCoordMap(v, width, height, source, dest, params, 4, MP_CoordSineTableTurn,
                          MP_Task_calcPixelHorizon, MP_Task_calcPixelHorizonReduced, 8);
}

// Slots: radius p[0], twist p[1] (0.5 none), zoom p[2], centre p[3]; layer
// slot 4; geometry slot 5.
int MP_calcPixelTwirl(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                      unsigned int, unsigned int, MP_Params *params)
{
    TwirlVars &v = s_twirl;
    v.radius = MP_EffectSlider(params, 0) + 0.001f;
    v.twist = (1.0f - MP_EffectSlider(params, 1) - 0.5f) * 0.01f / MP_EffectPreviewFactor(params);
    v.invZ = 1.0f / (1.0f + MP_EffectSlider(params, 2));
    centreOf(params, 3, width, height, v.cx, v.cy);
    return MP_RunCoordMap(v, width, height, source, dest, params, 5, MP_CoordSineTableTurn,
                          MP_Task_calcPixelTwirl, MP_Task_calcPixelTwirlReduced, 8);
}

// Slots: strength p[0] (0.5 none), radius p[1], zoom p[2], centre p[3];
// layer slot 4; geometry slot 5.
int MP_calcPixelMagnet(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                       unsigned int, unsigned int, MP_Params *params)
{
    MagnetVars &v = s_magnet;
    v.strength = (MP_EffectSlider(params, 0) * 2.0f - 1.0f) * 0.05f;
    v.radius = MP_EffectSlider(params, 1);
    v.invZ = 1.0f / (1.0f + MP_EffectSlider(params, 2));
    centreOf(params, 3, width, height, v.cx, v.cy);
    return MP_RunCoordMap(v, width, height, source, dest, params, 5, nullptr, MP_Task_calcPixelMagnet,
                          MP_Task_calcPixelMagnetReduced, 8);
}

// Slots: exponent p[0], zoom p[1], centre p[2] (kept as fractions); layer
// slot 3; geometry slot 4.
int MP_calcPixelAirbag(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                       unsigned int, unsigned int, MP_Params *params)
{
    AirbagVars &v = s_airbag;
    v.exponent = 1.0f + MP_EffectSlider(params, 0) * 0.5f;
    v.invZ = 1.0f / (1.0f + MP_EffectSlider(params, 1));
    v.rx = params->p[2][0];
    v.ry = params->p[2][1];
    return MP_RunCoordMap(v, width, height, source, dest, params, 4, MP_TaskPre1_calcPixelAirbag,
                          MP_Task_calcPixelAirbag, MP_Task_calcPixelAirbagReduced, 8);
}

} // extern "C"
