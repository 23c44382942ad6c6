// Engine-core services the series tools call beyond MP_calc.h: preview zoom
// and the signed 16-bit box blur.
#ifndef TAVINOR_MP_SERIES_SERVICES_H
#define TAVINOR_MP_SERIES_SERVICES_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

void MP_MT_zoomPreviewPicture(const unsigned short *src, unsigned short *dst, float dstWidth,
                              float dstHeight, float dstPitch, float srcWidth, float srcHeight,
                              float x0, float y0, float x1, float y1);
void MP_UI_zoomPreviewPicture(const unsigned short *src, unsigned short *dst, float dstWidth,
                              float dstHeight, float dstPitch, float srcWidth, float srcHeight,
                              float x0, float y0, float x1, float y1);

int MP_MT_BlurSignedShortBufferKernelSize(int size, int passes, int width, int height, short *source,
                                          short *dest, int unused, int bytesPerPixel);

#ifdef __cplusplus
}
#endif

#endif
