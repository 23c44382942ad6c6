// Local min-max sharpening: Sharpen and SubSharpen stretch each pixel
// between limits taken from the darkest and brightest luminance of its 3 x 3
// neighbourhood, scaling its three channels by one factor so the hue stays.
// The drivers are declared in MP_kernels.h; this header gives the passes.
#ifndef TAVINOR_MP_MINMAXSHARPEN_H
#define TAVINOR_MP_MINMAXSHARPEN_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Rows [starty, endy) of the source into the 16-bit luminance buffer,
// (R x wr + G x wg + B x wb) >> 14 with wr = trunc(16384 lumr) and so on.
void MP_TaskPre2_calcPixelSharpen(TaskFuncParams tp);
void MP_TaskPre2_calcPixelSubSharpen(TaskFuncParams tp);
// Sharpen's luminance curve (slot 1) into MP_temp2_table over [starty, endy).
void MP_TaskPre1_calcPixelSharpen(TaskFuncParams tp);
// Main passes over rows [starty, endy), all columns. The full forms add
// layer blending (Sharpen) and the geometry mask.
void MP_Task_calcPixelSharpen(TaskFuncParams tp);
void MP_Task_calcPixelSharpenReduced(TaskFuncParams tp);
void MP_Task_calcPixelSubSharpen(TaskFuncParams tp);
void MP_Task_calcPixelSubSharpenReduced(TaskFuncParams tp);

#ifdef __cplusplus
}
#endif

#endif
