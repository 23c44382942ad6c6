// Distortion, lens and blur kernels: their pass functions (the drivers
// themselves are declared with the kernel list in MP_kernels.h). Every
// driver runs in the effect frame (kernels/MP_effectframe.h).
#ifndef TAVINOR_MP_GEOMETRYKERNELS_H
#define TAVINOR_MP_GEOMETRYKERNELS_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Chromatic correction: each channel scaled about the centre by its own
// radial factor, all three by a common zoom.
void MP_Task_calcPixelChromaticZoom(TaskFuncParams p);
void MP_Task_calcPixelChromaticZoomReduced(TaskFuncParams p);

// Lens geometry of the RAW adjustment: the main pass, and the coordinate
// pass of the automatic zoom fit, which counts the border pixels of its
// rows that map outside the source.
void MP_Task_calcPixelRAWGeometry(TaskFuncParams p);
void MP_Coord_calcPixelRAWGeometry(TaskFuncParams p);

#ifdef __cplusplus
}
#endif

#endif
