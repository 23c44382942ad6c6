// Edge enhancers: Enhance, ColorEnhance and ArtworkEnhance raise local
// contrast by a bilateral measure of how the pixel's luminance deviates from
// its window, scaling the pixel's channels by one factor. They run on the
// bilateral family's skeleton (kernels/denoise/MP_bilateral.h). The drivers
// are declared in MP_kernels.h; this header gives the passes.
#ifndef TAVINOR_MP_ENHANCE_H
#define TAVINOR_MP_ENHANCE_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// For each kernel: the luminance pre-pass over rows [starty, endy), the
// spatial table pass over the row offsets starty - r .. endy - r - 1, the
// value table pass over [starty, endy) of [0, 65536), and the main passes
// over rows [starty, endy) (the reduced one in three column zones).
void MP_TaskPre2_calcPixelEnhance(TaskFuncParams tp);
void MP_TaskPre3_calcPixelEnhance(TaskFuncParams tp);
void MP_TaskPre1_calcPixelEnhance(TaskFuncParams tp);
void MP_Task_calcPixelEnhance(TaskFuncParams tp);
void MP_Task_calcPixelEnhanceReduced_split(TaskFuncParams tp);

void MP_TaskPre2_calcPixelColorEnhance(TaskFuncParams tp);
void MP_TaskPre3_calcPixelColorEnhance(TaskFuncParams tp);
void MP_TaskPre1_calcPixelColorEnhance(TaskFuncParams tp);
void MP_Task_calcPixelColorEnhance(TaskFuncParams tp);
void MP_Task_calcPixelColorEnhanceReduced_split(TaskFuncParams tp);

void MP_TaskPre2_calcPixelArtworkEnhance(TaskFuncParams tp);
void MP_TaskPre3_calcPixelArtworkEnhance(TaskFuncParams tp);
void MP_TaskPre1_calcPixelArtworkEnhance(TaskFuncParams tp);
void MP_Task_calcPixelArtworkEnhance(TaskFuncParams tp);
void MP_Task_calcPixelArtworkEnhanceReduced_split(TaskFuncParams tp);

#ifdef __cplusplus
}
#endif

#endif
