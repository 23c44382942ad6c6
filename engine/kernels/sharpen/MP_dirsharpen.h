// Directional sharpening: DirSharpen sharpens against the mean of the image
// along a drawn line's direction (a motion blur). The driver is declared in
// MP_kernels.h; this header gives the passes.
#ifndef TAVINOR_MP_DIRSHARPEN_H
#define TAVINOR_MP_DIRSHARPEN_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Tables over [starty, endy) of [0, 65536): (i / 65535)^0.65 into
// MP_temp2_table, the luminance curve of slot 2 into MP_temp_table.
void MP_TaskPre1_calcPixelDirSharpen(TaskFuncParams tp);
// Main pass over rows [starty, endy), all columns, into the output buffer;
// layer blend and geometry (there is no reduced form).
void MP_Task_calcPixelDirSharpen(TaskFuncParams tp);

#ifdef __cplusplus
}
#endif

#endif
