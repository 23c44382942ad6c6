// Colour kernels: colour-space conversion, saturation, blend and tint, and
// what the colour file groups share. The drivers are declared with the
// kernel list (MP_kernels.h); the passes every tone and colour kernel shares
// are in kernels/tone/MP_tone.h.
#ifndef TAVINOR_MP_COLOUR_H
#define TAVINOR_MP_COLOUR_H

#include "kernels/tone/MP_tone.h"

#include <algorithm>

// Hue (degrees, 0..360), saturation and value of a colour: V the largest
// channel, D = V - min (0.001 when that is not above 0), S = D / V; the hue
// from the channel that holds V (ties go to red, then green). Black gives
// all three 0.
struct MP_HSV {
    float h, s, v;
};
inline MP_HSV MP_RGBToHSV(MP_RGBf c)
{
    const float V = std::max(c.r, std::max(c.g, c.b));
    if (V == 0.0f)
        return MP_HSV{0.0f, 0.0f, 0.0f};
    const float m = std::min(c.r, std::min(c.g, c.b));
    const float D = V - m > 0.0f ? V - m : 0.001f;
    // All three sectors are computed and one is picked: no branch to
    // mispredict in pixel loops.
    const float ur = (c.g - c.b) / D, ug = (c.b - c.r) / D + 2.0f, ub = (c.r - c.g) / D + 4.0f;
    const float u = V == c.r ? ur : (V == c.g ? ug : ub);
    const float h = 60.0f * u;
    return MP_HSV{h < 0.0f ? h + 360.0f : h, D / V, V};
}

extern "C" {
// Colour-space conversion of the rows [starty, endy): XYZ = p[3] x RGB and
// RGB' = p[4] x XYZ in fixed point (coefficients x 1024, shifts by 8 and 12),
// each result limited to 0..65535. Reads each pixel before writing it.
void MP_Task_calcPixelColorSpaceConversion(TaskFuncParams p);

// Saturation, blend and tint: the full pass (layer and geometry) and the
// reduced pass of each kernel over the rows [starty, endy).
void MP_Task_calcPixelColorIntensity(TaskFuncParams p);
void MP_Task_calcPixelColorIntensityReduced(TaskFuncParams p);
void MP_Task_calcPixelColorVibrance(TaskFuncParams p);
void MP_Task_calcPixelColorVibranceReduced(TaskFuncParams p);
void MP_Task_calcPixelColorLightShadow(TaskFuncParams p);
void MP_Task_calcPixelColorLightShadowReduced(TaskFuncParams p);
void MP_Task_calcPixelColorMix(TaskFuncParams p);
void MP_Task_calcPixelColorMixReduced(TaskFuncParams p);
void MP_Task_calcPixelColorTint(TaskFuncParams p);
void MP_Task_calcPixelColorTintReduced(TaskFuncParams p);
void MP_Task_calcPixelOriginalBlend(TaskFuncParams p);
void MP_Task_calcPixelOriginalBlendReduced(TaskFuncParams p);
void MP_Task_calcPixelTiltColor(TaskFuncParams p);
void MP_Task_calcPixelTiltColorReduced(TaskFuncParams p);
}

#endif
