// Focus blur: a round area about a centre stays sharp, the picture goes soft
// with growing distance from it, like a lens with a shallow depth of field.
// Every pixel gets one edge-preserving (bilateral) mean over a window of
// fixed radius; the distance from the centre decides how much of it
// replaces the pixel's own colour. A member of the bilateral skeleton
// (luminance plane, spatial table, window walk, main passes, copy).
#include "MP_calc.h"
#include "kernels/MP_effectframe.h"
#include "kernels/denoise/MP_bilateral.h"
#include "kernels/geometry/MP_geometrykernels.h"

#include <cmath>

namespace {

struct FocusVars : MP_BilateralVars {
    float vignette = 0.0f;             // 1.99 (1 - sharp area)^0.33
    float centerx = 0.5f, centery = 0.5f; // sharp centre, fractions of width and height
};

// The weight of the pixel's own colour at (x, y): 1 at the centre, falling
// with the distance in units of the shorter side.
inline float sharpWeight(const FocusVars &v, int x, int y)
{
    const float W = (float)v.width, H = (float)v.height;
    const float s = MP_min(W, H);
    const float ex = ((float)x * (1.0f / W) - v.centerx) * W / s;
    const float ey = ((float)y * (1.0f / H) - v.centery) * H / s;
    const float g = 2.0f - fabsf(v.vignette);
    const float g2 = g * g;
    const float d = ex * ex + ey * ey + g2;
    return (g2 * g2) / (d * d);
}

// The sharp weight of the pixel whose samples start at pix.
inline float sharpWeightAt(const FocusVars &v, const uint16_t *pix)
{
    const size_t index = (size_t)(pix - v.image) / 3;
    return sharpWeight(v, (int)(index % (size_t)v.width), (int)(index / (size_t)v.width));
}

struct FocusBlur : MP_BilateralCentreFromBuffer {
    using Acc = MP_BilateralRangeAcc<false>;
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }
    static MP_RGBf effect(const MP_BilateralVars &bv, const Acc &a, const uint16_t *pix, MP_RGBf c0, int)
    {
        const FocusVars &v = static_cast<const FocusVars &>(bv);
        const float alpha = sharpWeightAt(v, pix), rest = 1.0f - alpha;
        const auto mix = [&](float own, float sum) { return alpha * own + rest * (sum / a.W * MP_SAMPLE_TO_UNIT); };
        return MP_RGBf{mix(c0.r, a.R), mix(c0.g, a.G), mix(c0.b, a.B)};
    }
    static void reduced(const MP_BilateralVars &bv, const Acc &a, const uint16_t *pix, int, uint16_t *out)
    {
        const FocusVars &v = static_cast<const FocusVars &>(bv);
        const float alpha = sharpWeightAt(v, pix), rest = 1.0f - alpha;
        out[0] = MP_BilateralSample(alpha * (float)pix[0] + rest * (a.R / a.W));
        out[1] = MP_BilateralSample(alpha * (float)pix[1] + rest * (a.G / a.W));
        out[2] = MP_BilateralSample(alpha * (float)pix[2] + rest * (a.B / a.W));
    }
};

} // namespace

extern "C" {

// Range weight by the luminance difference d: 1 / (d / 65535 + 0.25),
// mirrored so that a negative difference reads the entry of |d| - 1.
void MP_TaskPre1_calcPixelFocus(TaskFuncParams p)
{
    for (int i = p.starty; i < p.endy; ++i)
        MP_BilateralMirror(MP_temp4_table, i, 1.0f / ((float)i * (1.0f / 65535.0f) + 0.25f));
}

void MP_Task_calcPixelFocus(TaskFuncParams p) { MP_BilateralFullPass<FocusBlur>(p); }
void MP_Task_calcPixelFocusReduced_split(TaskFuncParams p) { MP_BilateralReducedPass<FocusBlur>(p); }

// Slots: blur radius p[0] (500 x slider, 1..500 pixels), sharp area p[1],
// centre p[2]; layer slot 3; geometry slot 4. The window's row half-widths
// come from the record (lx), each limited to the radius of this run.
int MP_calcPixelFocus(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                      unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    FocusVars v;
    MP_SetGridWindow(v, 500.0f * MP_EffectSlider(params, 0), params);
    v.vignette = 1.99f * MP_pow(1.0f - MP_EffectSlider(params, 1), 0.33f);
    v.centerx = params->p[2][0];
    v.centery = params->p[2][1];
    MP_BilateralPlan plan(MP_TaskPre1_calcPixelFocus, MP_Task_calcPixelFocus, MP_Task_calcPixelFocusReduced_split);
    plan.layerSlot = 3;
    plan.geometrySlot = 4;
    plan.progressEvery = 1;
    plan.panorama = false;
    return MP_BilateralRun(plan, v, width, height, source, dest, params);
}

} // extern "C"
