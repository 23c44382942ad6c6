// Whole-picture blends of an edited working image with another picture of
// the same size (interleaved RGB, three unsigned 16-bit samples per pixel):
// the colour transfer onto a target's brightness, and the intensity fade.
#ifndef TAVINOR_MP_BLENDHSL_H
#define TAVINOR_MP_BLENDHSL_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Puts the colour of `source` onto the brightness of `target` and mixes the
// result with the target: out = amount * result + (1 - amount) * target.
//   0  hue and saturation of the source, value = the target's green (HSV)
//   1  source scaled by target green / source mean
//   2  source scaled by target green / source Rec. 709 luminance
//   3  source scaled by the ratio of the squared lengths (target / source)
//   4  source scaled by the ratio of the lengths
// Results above 1 become 65535, below 0 become 0, others trunc(x * 65535).
// A type outside 0..4 (or a missing picture) changes nothing.
void MP_UI_HslBlend(int width, int height, const unsigned short *source, unsigned short *target, int type,
                    float amount);

// edited = source + intensity * (edited - source), in 13-bit fixed point
// (k = floor(intensity * 8192), the product shifted with rounding towards
// minus infinity), limited to 0..65535.
void MP_blendBufferIntensity(const unsigned short *source, unsigned short *edited, int width, int height,
                             float intensity);

#ifdef __cplusplus
}
#endif

#endif
