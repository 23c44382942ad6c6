// Local contour, colour contrast, veiling glare and bloom: four kernels that
// compare each pixel with a windowed mean of its surroundings (the window
// walk of the local contrast kernels) and change it by the difference. They
// run on the bilateral family's skeleton (kernels/denoise/MP_bilateral.h).
// The drivers are declared with the kernel list (MP_kernels.h).
#ifndef TAVINOR_MP_LOCALCONTOUR_H
#define TAVINOR_MP_LOCALCONTOUR_H

#include "MP_calc.h"

extern "C" {
// For each kernel: the luminance pass over rows [starty, endy), the spatial
// weight pass over the row offsets starty - r .. endy - r - 1, the table
// pass over the entries [starty, endy), and the full and reduced main passes
// over rows [starty, endy) (the reduced one in three column zones).
void MP_TaskPre2_calcPixelLocalContour(TaskFuncParams p);
void MP_TaskPre3_calcPixelLocalContour(TaskFuncParams p);
void MP_TaskPre1_calcPixelLocalContour(TaskFuncParams p);
void MP_Task_calcPixelLocalContour(TaskFuncParams p);
void MP_Task_calcPixelLocalContourReduced_split(TaskFuncParams p);

void MP_TaskPre2_calcPixelColorContrast(TaskFuncParams p);
void MP_TaskPre3_calcPixelColorContrast(TaskFuncParams p);
void MP_TaskPre1_calcPixelColorContrast(TaskFuncParams p);
void MP_Task_calcPixelColorContrast(TaskFuncParams p);
void MP_Task_calcPixelColorContrastReduced_split(TaskFuncParams p);

void MP_TaskPre2_calcPixelVeilingGlare(TaskFuncParams p);
void MP_TaskPre3_calcPixelVeilingGlare(TaskFuncParams p);
void MP_TaskPre1_calcPixelVeilingGlare(TaskFuncParams p);
void MP_Task_calcPixelVeilingGlare(TaskFuncParams p);
void MP_Task_calcPixelVeilingGlareReduced_split(TaskFuncParams p);

// The bloom's luminance pass takes the colour map's weights in adaptive
// luminance mode.
void MP_TaskPre2_calcPixelBloom(TaskFuncParams p);
void MP_TaskPre3_calcPixelImageBloom(TaskFuncParams p);
void MP_TaskPre1_calcPixelImageBloom(TaskFuncParams p);
void MP_Task_calcPixelImageBloom(TaskFuncParams p);
void MP_Task_calcPixelImageBloomReduced_split(TaskFuncParams p);
}

#endif
