// Mask operators: kernels that compute a per-pixel criterion (luminance,
// shadows, highlights, saturation, a colour, a channel's share, a luminance
// range, a gradation curve or local detail) into the effect mask store's
// calc plane, shape and normalise it and narrow the store's mask with it, so
// that the operator stack limits every later operator to the masked area.
// Their drivers are declared with the kernel list (MP_kernels.h); this
// header holds the steps they share and their passes.
//
// Every step cuts its pass into row bands on the task pool and waits; the
// passes read the pass variables of the mask source file, which the store's
// blend (MP_masks.h) shares: one mask kernel or blend runs at a time.
#ifndef TAVINOR_MP_CALC_MASK_H
#define TAVINOR_MP_CALC_MASK_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// At most this many bands gather the minimum and maximum of a plane.
#define MP_MASK_BANDS 32

// --- Steps -------------------------------------------------------------------
// Luminance plane of a working image: (R wr + G wg + B wb) >> 14 with the
// record's weights as 14-bit integers.
void MP_Mask_LuminanceMap(const unsigned short *source, unsigned short *luminance, int width, int height,
                          MP_Params *params);
// Stretches a plane from its minimum..maximum to 0..65532:
// 4 x ((v - min) x 16383 / (max - min)); a flat plane stays as it is.
void MP_Mask_Normalize(unsigned short *plane, int width, int height, MP_Params *params);
// Box blur of a plane in place, nothing for a radius below 1; two passes for
// a radius above 1. Wraps around the edges in panorama mode.
void MP_Mask_Blur(unsigned short *plane, int width, int height, float radius);
// v -> 65535 - v when flag is not 0.
void MP_Mask_Invert(unsigned short *plane, int width, int height, int flag, MP_Params *params);
// mask = min(mask, calc) per pixel.
void MP_Mask_ToFinal(unsigned short *mask, const unsigned short *calc, int width, int height, MP_Params *params);
// Grey overlay of the mask on a working image with weight show (0..16384):
// t = (show x mask + c x (16384 - show)) >> 14 per channel, stored as
// trunc(t / 65535 x 65535) in single precision; nothing for show <= 2.
void MP_Mask_Show(unsigned short *destination, const unsigned short *mask, int width, int height, int show,
                  MP_Params *params);

// --- Passes --------------------------------------------------------------------
void MP_Mask_TaskPreLumPic_calcPixelMask(TaskFuncParams params);
void MP_Mask_TaskPreMinMax_calcPixelMask(TaskFuncParams params);
void MP_Mask_TaskPreNorm_calcPixelMask(TaskFuncParams params);
void MP_Mask_TaskPreInvert_calcPixelMask(TaskFuncParams params);
void MP_Mask_TaskPreToFinal_calcPixelMask(TaskFuncParams params);
void MP_Mask_TaskPreShow_calcPixelMask(TaskFuncParams params);

// Criterion passes: one per kernel, each writing the calc plane's rows of
// its band, the brightness term included. The kernels whose criterion
// depends on the luminance alone (luminance, shadows, highlights, min/max,
// gradation) first fill a table by luminance level and then read it.
void MP_Mask_TaskPre_Details(TaskFuncParams params);
void MP_Mask_TaskPre_Luminance(TaskFuncParams params);
void MP_Mask_TaskPre_Saturation(TaskFuncParams params);
void MP_Mask_TaskPre_Color(TaskFuncParams params);
void MP_Mask_TaskPre_Highlights(TaskFuncParams params);
void MP_Mask_TaskPre_Shadows(TaskFuncParams params);
void MP_Mask_TaskPre_ChannelR(TaskFuncParams params);
void MP_Mask_TaskPre_ChannelG(TaskFuncParams params);
void MP_Mask_TaskPre_ChannelB(TaskFuncParams params);
void MP_Mask_TaskPre_MinMax(TaskFuncParams params);
void MP_Mask_TaskPre_Gradation(TaskFuncParams params);

#ifdef __cplusplus
}
#endif

#endif
