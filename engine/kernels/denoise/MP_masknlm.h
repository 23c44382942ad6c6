// Masked luminance filters: a non-local-means luminance filter blended into
// the destination through a detail mask of the source. The drivers
// (MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskHDLumSharpen) are declared
// in MP_kernels.h.
#ifndef TAVINOR_MP_MASKNLM_H
#define TAVINOR_MP_MASKNLM_H

#include "MP_calc.h"
#include "kernels/denoise/MP_nlm.h"

#ifdef __cplusplus
extern "C" {
#endif

// Pass variables of the blend pass.
typedef struct MP_MaskBlendVars {
    int width, height;
    const unsigned short *source;   // working image before the filter
    const unsigned short *filtered; // the filtered image
    const unsigned short *mask;     // detail mask, 1 value per pixel
    unsigned short *dest;           // result (may be source)
    float gain;                     // blend gain, 1 .. 1.75
} MP_MaskBlendVars;

// Rows [starty, endy): with k = trunc(256 * gain) and m = (k * mask) >> 10,
// every channel becomes src + ((m * (filtered - src)) >> 14), limited to
// 0..65535.
void MP_TaskBlend_calcPixelMaskDeNoiseLumHD(TaskFuncParams tp);

// A masked driver's run. Slots of both operators: 0 strength s, 2 detail
// sensitivity, 3 mask smoothing (0..50 px at full size), 4 brightness term,
// 5 inversion (from 0.6 on), 6 overlay amount; the filter's own slots hold
// the blend curve (which also weights the overlay), the layer and the
// geometry. Order: `filter` into a buffer of its own through a float working
// image of its own, the detail mask of the source (luminance picture, local
// detail, stretch, smoothing, stretch, inversion), the pass `blend` (with
// MP_MaskBlendVars, gain 0.75 s + 1) into dest over row blocks, and the
// overlay when trunc(16384 p[6][0]) > 2. Source and dest may be one buffer.
// Returns 0; -1 when a buffer cannot be had (dest untouched).
int MP_RunMaskedNlmLum(const MP_NlmDriver *filter, MP_TaskFunc blend, unsigned int width, unsigned int height,
                       unsigned short *source, unsigned short *dest, unsigned int bytesPerPixelIn,
                       unsigned int bytesPerPixelOut, MP_Params *params);

#ifdef __cplusplus
}
#endif

#endif
