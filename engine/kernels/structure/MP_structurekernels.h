// Structure, overlay and light kernels: their pass functions (the drivers
// themselves are declared with the kernel list in MP_kernels.h) and the
// stages they share. Every driver runs in the effect frame
// (kernels/MP_effectframe.h).
#ifndef TAVINOR_MP_STRUCTUREKERNELS_H
#define TAVINOR_MP_STRUCTUREKERNELS_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Gauss aura: the power-curve table, then the screen blend of the curved
// image with a blurred copy.
void MP_TaskPre1_calcPixelGaussAura(TaskFuncParams p);
void MP_Task_calcPixelGaussAura(TaskFuncParams p);
void MP_Task_calcPixelGaussAuraReduced(TaskFuncParams p);

#ifdef __cplusplus
}
#endif

// The automatic black and white point as the last stage of a driver, in
// place on `image`: every slot of the record cleared, blend mode `mode` at
// `opacity` percent in slot 0, the caller's geometry slot (as it was filled, before its
// conversion) in slot 1, the darkest and brightest luminance of `image` in
// lummin and lummax; then the kernel MP_calcPixelautomaticbwpoint of the
// kernel list runs on it. The record stays so changed.
void MP_RunAutoBlackWhiteFinish(unsigned int width, unsigned int height, unsigned short *image,
                                unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params,
                                const float *geometry, int mode = 0, float opacity = 100.0f);

#endif
