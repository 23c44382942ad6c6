// Masked luminance denoise: the blend of the denoised image into the
// destination through the detail mask. The driver MP_calcPixelMaskDeNoiseLumHD
// is declared in MP_kernels.h.
#ifndef TAVINOR_MP_MASKNLM_H
#define TAVINOR_MP_MASKNLM_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Pass variables of the blend pass.
typedef struct MP_MaskBlendVars {
    int width, height;
    const unsigned short *source;   // working image before the filter
    const unsigned short *denoised; // the filtered image
    const unsigned short *mask;     // detail mask, 1 value per pixel
    unsigned short *dest;           // result (may be source)
    float gain;                     // blend gain, 1 .. 1.75
} MP_MaskBlendVars;

// Rows [starty, endy): with k = trunc(256 * gain) and m = (k * mask) >> 10,
// every channel becomes src + ((m * (denoised - src)) >> 14), limited to
// 0..65535.
void MP_TaskBlend_calcPixelMaskDeNoiseLumHD(TaskFuncParams tp);

#ifdef __cplusplus
}
#endif

#endif
