// Glow structures (glow, light border, light leak, firework) and the spot
// light: their pass functions. The drivers are declared with the kernel
// list in MP_kernels.h; all of them run in the effect frame
// (kernels/MP_effectframe.h).
#ifndef TAVINOR_MP_GLOWSTRUCTURES_H
#define TAVINOR_MP_GLOWSTRUCTURES_H

#include "MP_calc.h"

#ifdef __cplusplus
#include "kernels/MP_effectframe.h"
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The glow family. One look-up pass (tone curve J of the spline slot where
// the member has one, then the power curve T) and one glow pass (the light
// turned in hue and saturation, weighted by J and added through T) serve
// all four members.
void MP_TaskPre1_calcPixelStructureGlow(TaskFuncParams p);
void MP_Task_calcPixelStructureGlow(TaskFuncParams p);
void MP_Task_calcPixelStructureGlowReduced(TaskFuncParams p);
// The light leak draws its texture in row bands: only the row coordinate is
// tested against the texture, the columns are clamped by the sampler.
void MP_TaskPre2_calcPixelFaultExposure(TaskFuncParams p);

// Spot light: the brightness curve (integer table), then the spot layer
// added to the picture as coloured light.
void MP_TaskPre1_calcPixelStructureSpot(TaskFuncParams p);
void MP_Task_calcPixelStructureSpot(TaskFuncParams p);
void MP_Task_calcPixelStructureSpotReduced(TaskFuncParams p);

#ifdef __cplusplus
}

// What the footprints of the glow and spot drivers share: an edge on the
// picture from a float position (far positions held at +-1e9, so that
// differences of edges stay in int range), an edge clamped to 0..size, and
// an effect colour limited to at most 1 (no lower limit) before the
// blending tail.
inline int MP_StructureEdge(float v) { return MP_EffectTrunc(v, -1000000000, 1000000000); }
inline int MP_StructureClampEdge(int v, int size) { return v < 0 ? 0 : (v > size ? size : v); }
inline MP_RGBf MP_StructureAtMostOne(MP_RGBf e)
{
    return MP_RGBf{e.r < 1.0f ? e.r : 1.0f, e.g < 1.0f ? e.g : 1.0f, e.b < 1.0f ? e.b : 1.0f};
}
#endif

#endif
