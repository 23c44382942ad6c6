// Gradient sharpening and softening. GradientSharpen averages the colours
// along a cross of two short paths, along and across the luminance slope,
// and pushes the pixel away from that average. GradientHDSharpen and
// GradientSoften mix a copy of the image with raised (sharpening) or lowered
// (softening) local contrast into the image through a gradient map (the
// passes of MP_gradient.h): the sharpening where the luminance is steep, the
// softening where it is flat. The drivers are declared in MP_kernels.h; this
// header gives GradientSharpen's passes.
#ifndef TAVINOR_MP_GRADIENTSHARPEN_H
#define TAVINOR_MP_GRADIENTSHARPEN_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Rows [starty, endy) of the source into the 16-bit luminance plane.
void MP_TaskPre2_calcPixelGradientSharpen(TaskFuncParams tp);
// Main passes over rows [starty, endy), all columns, into the driver's
// output buffer; the full form adds layer blend and geometry.
void MP_Task_calcPixelGradientSharpen(TaskFuncParams tp);
void MP_Task_calcPixelGradientSharpenReduced(TaskFuncParams tp);

#ifdef __cplusplus
}
#endif

#endif
