// Neighbourhood denoise and smoothing filters: the min/max and iterative
// luminance-ratio denoise, erosion and dilation, Gaussian smoothing, artefact
// removal and error-diffusion dithering. Their drivers are declared with the
// kernel list (MP_kernels.h); this header holds their pass functions and the
// pieces the files of the group share.
#ifndef TAVINOR_MP_MORPH_H
#define TAVINOR_MP_MORPH_H

#include "MP_calc.h"
#include "MP_imagepasses.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// --- Min/max and iterative denoise ----------------------------------------
void MP_TaskPre1_calcPixelDeNoiseMinMax(TaskFuncParams p);
void MP_TaskPre2_calcPixelDeNoiseMinMax(TaskFuncParams p);
void MP_Task_calcPixelDeNoiseMinMax(TaskFuncParams p);
void MP_Task_calcPixelDeNoiseMinMaxReduced(TaskFuncParams p);
void MP_TaskPre1_calcPixelDeNoiseIterative(TaskFuncParams p);
void MP_TaskPre2_calcPixelDeNoiseIterative(TaskFuncParams p);
void MP_Task_calcPixelDeNoiseIterative(TaskFuncParams p);
void MP_Task_blendPixelDeNoiseIterative(TaskFuncParams p);

// --- Erosion and dilation --------------------------------------------------
void MP_TaskPre1_calcPixelErode(TaskFuncParams p);
void MP_TaskPre2_calcPixelErode(TaskFuncParams p);
void MP_Task_calcPixelErodeReduced(TaskFuncParams p);
void MP_TaskLayer_calcPixelErode(TaskFuncParams p);
void MP_TaskPre1_calcPixelDilate(TaskFuncParams p);
void MP_TaskPre2_calcPixelDilate(TaskFuncParams p);
void MP_Task_calcPixelDilateReduced(TaskFuncParams p);
void MP_TaskLayer_calcPixelDilate(TaskFuncParams p);

// --- Gaussian smoothing ----------------------------------------------------
void MP_Task_calcPixelGaussSmooth(TaskFuncParams p);
void MP_Task_calcPixelGaussSmoothReduced(TaskFuncParams p);

// --- Artefact removal --------------------------------------------------------
void MP_TaskLayer_calcPixelRemoveArtifacts(TaskFuncParams p);

#ifdef __cplusplus
}

// --- Shared pieces of the group ---------------------------------------------

// Task template of a pass: the kernel's record and the pass variables.
inline TaskFuncParams MP_MorphTemplate(MP_Params *params, void *vars)
{
    TaskFuncParams tmpl{};
    tmpl.params = params;
    tmpl.vars = vars;
    return tmpl;
}

// Error-diffusion scan shared by dithering and artefact removal. Scans the
// rows top to bottom, each left to right, on the calling thread; the final
// blend into the image then runs in row bands on the task pool. For each
// pixel: o = image pixel x 1/65535 (still the input there); where a geometry
// set gives opacity 0 the pixel is written back as o and spreads nothing.
// Otherwise, per channel, u = work sample x 1/65535, q = trunc(levels x u) /
// levels and e = trunc((u - q) x errorScale); e is added to the work copy of
// the four unprocessed neighbours with the Floyd-Steinberg weights 7, 3, 5, 1,
// each share (e x weight x W) >> 11, W being the receiver's value in
// `receiverWeight` (one value per pixel, or one per channel when
// receiverChannels is 3), each sum limited to 65535. The quantised colour is
// blended over o through the layer slot and the geometry of `tail` and
// written to the image. After every row that is a multiple of 1024 the
// progress 0.7 + 0.3 x y / height is reported.
void MP_ErrorDiffusionScan(int width, int height, uint16_t *image, uint16_t *work, const uint16_t *receiverWeight,
                           int receiverChannels, float levels, float errorScale, const MP_PixelTail &tail);
#endif

#endif
