// Colour kernels: colour-space conversion, saturation, blend and tint, and
// what the colour file groups share. The drivers are declared with the
// kernel list (MP_kernels.h); the passes every tone and colour kernel shares
// are in kernels/tone/MP_tone.h.
#ifndef TAVINOR_MP_COLOUR_H
#define TAVINOR_MP_COLOUR_H

#include "kernels/tone/MP_tone.h"

extern "C" {
// Colour-space conversion of the rows [starty, endy): XYZ = p[3] x RGB and
// RGB' = p[4] x XYZ in fixed point (coefficients x 1024, shifts by 8 and 12),
// each result limited to 0..65535. Reads each pixel before writing it.
void MP_Task_calcPixelColorSpaceConversion(TaskFuncParams p);
}

#endif
