// Non-local-means detail sharpening: luminance (HD, UHD), masked and
// per-channel. The drivers are declared in MP_kernels.h; this header gives
// the passes they queue. The passes are those of the non-local-means denoise
// (kernels/denoise/MP_nlm.h) with the sharpening effect: the pixel moves
// away from the weighted mean of its window instead of towards it.
#ifndef TAVINOR_MP_NLMSHARPEN_H
#define TAVINOR_MP_NLMSHARPEN_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Luminance filters (pass variables MP_NlmVars). Table pass over [starty,
// endy) of [0, 65536): weight table exp(-(i/65535)^2 / h^2) into
// MP_temp_table, the blend curve of slot splineindex into MP_temp2_table.
void MP_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams tp);
// Rows [starty, endy) of the source into the float working image (R, G, B,
// luminance).
void MP_TaskPre1_calcPixelHDLumSharpen(TaskFuncParams tp);
// Main passes of patch radius 1 and 2: columns startx, startx + parts, ...
// below endx over rows [starty, endy); each pixel becomes
// o + 1.2 u (o - M) with M the weighted mean of its window and u the blend
// curve at its luminance. The full form adds layer blend and geometry.
void MP_Task_calcPixelHDLumSharpenk1(TaskFuncParams tp);
void MP_Task_calcPixelHDLumSharpenk1Reduced(TaskFuncParams tp);
void MP_Task_calcPixelHDLumSharpenk2(TaskFuncParams tp);
void MP_Task_calcPixelHDLumSharpenk2Reduced(TaskFuncParams tp);

// Masked filter: the table pass with the blend curve of slot 7, and the
// blend of the sharpened image through the mask (MP_MaskBlendVars).
void MP_TaskPre2_calcPixelMaskHDLumSharpen(TaskFuncParams tp);
void MP_TaskBlend_calcPixelMaskHDLumSharpen(TaskFuncParams tp);

// Per-channel filter: table pass (curve of slot 2), rows of the source into
// the float working image (R, G, B), and the main passes over rows [starty,
// endy): each channel becomes o + u (o - M) with M the channel's own
// weighted mean.
void MP_TaskPre2_calcPixelHDSharpen(TaskFuncParams tp);
void MP_TaskPre1_calcPixelHDSharpen(TaskFuncParams tp);
void MP_Task_calcPixelHDSharpen(TaskFuncParams tp);
void MP_Task_calcPixelHDSharpenReduced(TaskFuncParams tp);

#ifdef __cplusplus
}
#endif

#endif
