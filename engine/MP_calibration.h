// Dark-frame and flat-field calibration of working images (interleaved RGB,
// three unsigned 16-bit samples per pixel, row pitch width * 3 samples).
#ifndef TAVINOR_MP_CALIBRATION_H
#define TAVINOR_MP_CALIBRATION_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Repairs, in place, the pixels of the picture that are hot in the dark frame
// (a sample strictly above threshold) and their four neighbours, with the mean
// of their healthy neighbours blended by the pixel's own brightness.
// method 1: 3 x 3 window; method >= 2: square of radius method. iterations
// below 1 count as 1. Without working memory the picture stays unchanged.
void MP_UI_CalibrateDarkFrame(int iterations, unsigned short *picture, const unsigned short *darkframe,
                              int width, int height, int method, int threshold);

// Divides the picture by the flat frame's grey brightness relative to its
// average luminance; strength 0 (mild) .. 1 (full correction).
void MP_UI_CalibrateFlatFrame(unsigned short *picture, const unsigned short *flatframe, int width,
                              int height, float strength);

// Divides each channel of the picture by the flat frame's own channel relative
// to that channel's average (also removes a colour cast of the flat frame).
void MP_UI_CalibrateFlatFrameColored(unsigned short *picture, const unsigned short *flatframe,
                                     int width, int height);

#ifdef __cplusplus
}
#endif

#endif
