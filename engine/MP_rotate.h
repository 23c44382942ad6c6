// Flip, mirror and rotate whole buffers on the task pool.
#ifndef TAVINOR_MP_ROTATE_H
#define TAVINOR_MP_ROTATE_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// In place: the flip swaps row y with row height - 1 - y, the mirror
// reverses every row. Working images (three 16-bit samples per pixel) and
// 8-bit single-channel bitmaps (pitch = width). The tasks do nothing while
// the engine's cancel request is set; a null buffer does nothing.
void MP_MT_FlipImageBuffer_ushort3(unsigned short *buffer, int width, int height);
void MP_MT_MirrorImageBuffer_ushort3(unsigned short *buffer, int width, int height);
void MP_MT_FlipImageBuffer_uchar(unsigned char *buffer, int width, int height);
void MP_MT_MirrorImageBuffer_uchar(unsigned char *buffer, int width, int height);

// Rotates src about (centreX, centreY) (fractions of the picture) into dst,
// with a zoom and a swirl: angle 0.5, swirl 0.5 and zoom 0 keep the picture
// (scaled by 0.9995). Positions outside the picture are black, or with
// seamless the picture repeated. dst may be src. Returns 0; -1 when the
// scratch image cannot be allocated (dst untouched).
int MP_UI_RotateBuffer(int width, int height, const unsigned short *src, unsigned short *dst, int seamless,
                       float angle, float swirl, float zoom, float centreX, float centreY);

#ifdef __cplusplus
}
#endif

#endif
