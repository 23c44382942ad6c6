// Point-spread-function sharpening: KernelSharpen (one gain per pixel from
// the luminance) and KernelRGBSharpen (a PSF and a gain per colour channel)
// undo a blur estimated from the image itself, scale by scale. For every
// scale a PSF is measured by how little the image changes when shifted by
// each small offset, shaped into an integer kernel, and every pixel is pushed
// away from its PSF-weighted surroundings. The drivers are declared in
// MP_kernels.h; this header gives the passes, the scale sequence and the PSF
// picture.
#ifndef TAVINOR_MP_PSFSHARPEN_H
#define TAVINOR_MP_PSFSHARPEN_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// The PSF arrays are 101 x 101, offset (dx, dy) at (50 + dy) * 101 + 50 + dx;
// a PSF radius is at most 50.
#define MP_PSF_MAX_RADIUS 50
#define MP_PSF_SIDE 101

// Detail-weight table over [starty, endy) of [0, 65536) into MP_temp_table:
// (1 - b) + sqrt(i / 65535) b with the detail weight b.
void MP_TaskPre4_calcPixelKernelSharpen(TaskFuncParams tp);
// Rows [starty, endy) of the plane: the 16-bit luminance of the source (with
// the colour-weight image while the adaptive luminance setting is on), or
// one channel of the image.
void MP_TaskPre2_calcPixelKernelSharpen(TaskFuncParams tp);
void MP_TaskPre2_calcPixelKernelRGBSharpen(TaskFuncParams tp);
// Rows [starty, endy) of the detail map: the sum of the absolute differences
// to the 8 neighbours (clamped at the border) shifted right by 3.
void MP_TaskPre3_calcPixelKernelSharpen(TaskFuncParams tp);
// PSF rows starty .. endy, BOTH included (offsets -e .. e, not image rows):
// 1 - the root mean square difference of the plane and/or detail map to
// itself shifted by (dx, dy), over a sparse grid of sample points.
void MP_Task_calcPixelCreatePSF(TaskFuncParams tp);
// Gain passes over rows [starty, endy) and columns [startx, endx) with the
// PSF of the running scale: every channel (or channel c) of the destination
// becomes the source's times the pixel's gain.
void MP_Task_calcPixelKernelSharpen_reduced(TaskFuncParams tp);
void MP_Task_calcPixelKernelRGBSharpen_reduced(TaskFuncParams tp);
// Layer blend and geometry of the destination over the unchanged copy of
// the source, rows [starty, endy).
void MP_TaskLayer_calcPixelKernelSharpen(TaskFuncParams tp);

// The scales of a run from the start radius r0 and the ratio: radii r0,
// r0 ratio, ... as long as they stay at least 1.4 (the first always counts).
// Returns the number of distinct scales (radii whose integer part differs
// from the one before) and writes the PSF radius of each, min(trunc(r),
// width / 4, height / 4, 50) and at least 1 unless the picture is under 4
// pixels, into radii (at most `capacity`); *iterations gets the number of
// radii.
int MP_PSFScaleRadii(float r0, float ratio, int width, int height, int *radii, int capacity, int *iterations);

// Estimates the luminance PSF of a working image with the controls of
// KernelSharpen (slots 0, 1 and 4) and paints it into a 101 x 101 picture
// (0xAARRGGBB, or null): an opaque grey per entry, or with colourFlag the
// PSFs of red, green and blue in their bytes. Returns the mean kept value
// of the luminance PSF (0..1); -1 with the picture untouched when a buffer
// cannot be had, -2 for a missing image or an empty size.
float MP_calcPixelKernelSharpenPSFtobuffer(int colourFlag, int width, int height, const unsigned short *image,
                                           unsigned int *picture, MP_Params *params);

#ifdef __cplusplus
}
#endif

#endif
