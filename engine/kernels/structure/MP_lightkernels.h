// Painted light kernels: light paint, rainbow, lens glow and lens flare,
// lightning flash and polar light. Their pass functions are declared here;
// the drivers are declared with the kernel list in MP_kernels.h. Every
// driver runs in the effect frame (kernels/MP_effectframe.h).
#ifndef TAVINOR_MP_LIGHTKERNELS_H
#define TAVINOR_MP_LIGHTKERNELS_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Light paint: edge image, glow layers added onto the glow, and the blend
// of the glow over the photograph (columns part, part + parts, ... of the
// task's rows).
void MP_TaskSobel_calcPixelLightPaint(TaskFuncParams p);
void MP_TaskAdd_calcPixelLightPaint(TaskFuncParams p);
void MP_TaskBlend_calcPixelLightPaint(TaskFuncParams p);

// Rainbow: the band profile's power table, then the arc added onto the
// source.
void MP_TaskPre1_calcPixelRegenbogen(TaskFuncParams p);
void MP_Task_calcPixelRegenbogen(TaskFuncParams p);
void MP_Task_calcPixelRegenbogenReduced(TaskFuncParams p);

// Lens glow and lens flare: the light elements added onto the source, then
// (when blending is asked for) the result blended over the kept source.
void MP_Task_calcPixelLensGlow(TaskFuncParams p);
void MP_Task_calcPixelLensFlare(TaskFuncParams p);
void MP_Task_blendPixelLensGlow(TaskFuncParams p);
void MP_Task_blendPixelLensFlare(TaskFuncParams p);

// Lightning flash: one bolt with its branches drawn into the float light
// buffer (on the calling thread), the light added onto a picture, and the
// layer blend of the effect image over the source.
void MP_calcFlash(float *light, int mainBolt, int width, int height, MP_Params *params, float J, float T, float L,
                  float dL, float N0, float dN, float x, float y, float dx, float dy, float cR, float cG, float cB);
void MP_TaskAddGlow_calcPixelFlash(TaskFuncParams p);
void MP_TaskLayer_calcPixelFlash(TaskFuncParams p);

// Polar light: the curtains added into the destination, then (when blending
// is asked for) the destination blended over the kept source.
void MP_Task_calcPixelPolarLight(TaskFuncParams p);
void MP_TaskLayer_calcPixelPolarLight(TaskFuncParams p);

#ifdef __cplusplus
}
#endif

#endif
