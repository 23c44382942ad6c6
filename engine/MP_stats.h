// Measurements taken from working images (interleaved 16-bit RGB): mean
// luminance and colour, luminance range, white value, border colour,
// percentiles, and the luminance weights derived from a picture.
//
// The "every-fourth grid" is the set of pixels at columns 0, 4, 8, ... and
// rows 0, 4, 8, ...; sizes given as floats are truncated to whole pixels.
// Null out-pointers are skipped everywhere.
#ifndef TAVINOR_MP_STATS_H
#define TAVINOR_MP_STATS_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Mean luminance 0..1 on the every-fourth grid with 8-bit weights; 0
// without a buffer or without samples.
float MP_UI_GetAverageLuminance(const unsigned short *image, float width, float height);
// Mean luminance 0..1 over all pixels; 0 without a buffer or pixels.
float MP_UI_GetAverageLuminanceFull(const unsigned short *image, float width, float height);
// The same on the task pool; 0 when its partial sums cannot be allocated.
float MP_MT_GetAverageLuminanceFull(void *image, float width, float height);
// Mean of each channel 0..1 over all pixels (0 without a buffer or pixels).
void MP_UI_GetAverageRGBFull(const unsigned short *image, float *outR, float *outG, float *outB,
                             float width, float height);

// Smallest and largest luminance 0..1 with 14-bit weights (not clamped;
// without pixels about 2.00003 and 0).
void MP_UI_GetMinMaxLuminance(const unsigned short *image, float *outMin, float *outMax, float width,
                              float height);
// As above, the minimum taken over luminances above 0 only.
void MP_UI_GetMinMaxLuminanceNoBlack(const unsigned short *image, float *outMin, float *outMax,
                                     float width, float height);
// Smallest luminance at or above fraction, largest at or below 1 - fraction.
void MP_UI_GetMinMaxLuminancePercent(const unsigned short *image, float *outMin, float *outMax,
                                     float fraction, float width, float height);
// Smallest and largest R + G + B, divided by 3 x 65535.
void MP_UI_EstimateMinMaxLuminance(const unsigned short *image, float *outMin, float *outMax,
                                   float width, float height);
// Float RGB buffers: smallest (1e8 without pixels) and largest (0) luminance.
float MP_GetMinLuminance(const float *rgb, float width, float height);
float MP_GetMaxLuminance(const float *rgb, float width, float height);

// Mean of each channel 0..1 on the every-fourth grid, not clamped (0
// without a buffer or samples).
void MP_GetWhiteValueFromPicture(const unsigned short *image, float *outR, float *outG, float *outB,
                                 float width, float height);
// White-balance factors: those of the colour temperature when it is at
// least 0, otherwise the squared channel means of the picture.
void MP_UI_GetWhiteValue(const unsigned short *image, float *outR, float *outG, float *outB,
                         float temperature, float width, float height);
// Root mean square of (reference - luminance) on the every-fourth grid (0
// without samples).
float MP_UI_GetAverageLuminanceDistance(const unsigned short *image, float width, float height,
                                        float reference);
// Mean 8-bit colour of the border band of an ARGB buffer (pitch = width);
// 0 in every channel when no border pixel is visited.
void MP_UI_GetBorderColorFromBuffer(int width, int height, const unsigned int *argb,
                                    unsigned char *outR, unsigned char *outG, unsigned char *outB);
// Luminance levels (0..1, 16,384 steps) below which the fractions pA, pB and
// pC of the pixels lie; 0 for a fraction never reached.
void MP_UI_CalcHistogramPercentil(const unsigned short *image, int width, int height, float *outA,
                                  float *outB, float *outC, float pA, float pB, float pC);
// Derives the engine's luminance weights from the picture and stores them
// (1/3 each without a buffer or when the picture gives no usable weights).
void MP_UI_SetLuminanceRGBFromBuffer(const unsigned short *image, int width, int height, int threaded);

// Task functions of the two threaded measurements: partial sums of the
// band's rows, written into the band's own slot of the pass variables.
void MP_task_GetAverageLuminanceFull(TaskFuncParams p);
void MP_task_SetLuminanceRGBFromBuffer(TaskFuncParams p);

#ifdef __cplusplus
}
#endif

#endif
