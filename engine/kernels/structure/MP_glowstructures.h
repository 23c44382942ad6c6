// Glow structures (glow, light border, light leak, firework) and the spot
// light: their pass functions. The drivers are declared with the kernel
// list in MP_kernels.h; all of them run in the effect frame
// (kernels/MP_effectframe.h).
#ifndef TAVINOR_MP_GLOWSTRUCTURES_H
#define TAVINOR_MP_GLOWSTRUCTURES_H

#include "MP_calc.h"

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
#endif

#endif
