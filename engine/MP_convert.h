// Conversions of the working image (interleaved 16-bit RGB) to display
// buffers, in-place channel views, and FreeImage bitmaps in and out.
//
// ARGB buffers hold one 32-bit word 0xAARRGGBB per pixel. Display samples
// are the high byte of a 16-bit sample (no rounding); 8-bit samples enter
// the working image shifted left by 8 (255 becomes 65280). FreeImage's
// scanline 0 is the bottom row, the working image's row 0 the top row.
//
// Every operation cuts its rows into one band per engine task and returns
// when all bands are done; one engine operation runs at a time.
#ifndef TAVINOR_MP_CONVERT_H
#define TAVINOR_MP_CONVERT_H

#include "MP_calc.h"

struct FIBITMAP;

#ifdef __cplusplus
extern "C" {
#endif

// --- Display buffers (nothing happens for a null buffer or a size < 1) ---------
void MP_UI_ConvertRGB48toARGB8888(int width, int height, const unsigned short *src, void *dst);
void MP_UI_ConvertRGB48toRGB888(int width, int height, const unsigned short *src,
                                unsigned char *dst);
// Renders [x0, x1) x [y0, y1) of a one-channel 16-bit buffer into dst (rows
// dstWidth pixels apart) through a 256-entry gamma table of the high byte:
// opaque grey, or with alphaFromValue a premultiplied overlay; each colour
// byte is then scaled by tint / 256.
void MP_MT_ConvertGrey16toARGB8888(int width, int height, int x0, int y0, int x1, int y1,
                                   float gamma, int dstWidth, int dstHeight,
                                   const unsigned short *src, void *dst, int alphaFromValue,
                                   int tintRed, int tintGreen, int tintBlue);
// The same rectangle through the two-segment (yellow to red) colour map ...
void MP_MT_ConvertRGB16toARGB8888_Hi(int width, int height, int x0, int y0, int x1, int y1,
                                     int dstWidth, int dstHeight, const unsigned short *src,
                                     void *dst, int alphaFromIndex);
// ... or the four-segment signed map (blue below the middle, yellow above).
void MP_MT_ConvertRGB16toARGB8888_HiLo(int width, int height, int x0, int y0, int x1, int y1,
                                       int dstWidth, int dstHeight, const unsigned short *src,
                                       void *dst, int alphaFromIndex);

// --- Grey conversion and channel views ------------------------------------------
// Hue-selective grey: hue 0..6 picks the channel weights on the colour
// circle, strength blends them with equal weights. src may equal dst.
void MP_UI_calcGreyConversion(const unsigned short *src, unsigned short *dst, int width,
                              int height, float hue, float strength);
void MP_UI_ChannelConvertLuminance(unsigned short *buffer, int width, int height);
void MP_UI_ChannelConvertRedLuminance(unsigned short *buffer, int width, int height);
void MP_UI_ChannelConvertGreenLuminance(unsigned short *buffer, int width, int height);
void MP_UI_ChannelConvertBlueLuminance(unsigned short *buffer, int width, int height);
// Every pixel's RGB vector scaled to length 65535 (black becomes 37836 grey).
void MP_UI_ChannelConvertColorMap(unsigned short *buffer, int width, int height);
// buffer becomes 32767 + (curved reference - buffer) / 2 per sample.
void MP_UI_ChannelConvertDifference(unsigned short *buffer, const unsigned short *reference,
                                    int width, int height, float strength);

// --- FreeImage bitmaps ------------------------------------------------------------
// Nothing happens when a pointer is null, a size is below 1, the bitmap is
// smaller than width x height or of another type. Rows are reached through
// FreeImage's scanline access, which knows the bitmap's real pitch.
// FIT_BITMAP with 24 or 32 bits: each byte shifted left by 8.
void MP_own_FreeImage_frombitmap(int width, int height, FIBITMAP *bitmap, int pitch,
                                 unsigned short *dst);
// FIT_RGB16: samples copied unchanged.
void MP_own_FreeImage_fromrgb16(int width, int height, FIBITMAP *bitmap, int pitch,
                                unsigned short *dst);
// FIT_RGBF: normalised to the bitmap's range and gamma-encoded with
// 1 / (HDR gamma + ln(ln(range) + 1)); negative (and NaN) samples are set
// to 0 in the bitmap itself.
void MP_own_FreeImage_fromrgbf(int width, int height, FIBITMAP *bitmap, int pitch,
                               unsigned short *dst);
// Into a FIT_RGBF bitmap: (sample / 65535) ^ HDR gamma.
void MP_own_FreeImage_torgbf(int width, int height, FIBITMAP *bitmap, const unsigned short *src);

// The range step of every float bitmap conversion (grey, RGB and RGBA
// floats alike): over width x height pixels of `stride` floats, whose first
// `channels` are samples, negative (and NaN) samples are set to 0 in the
// bitmap itself; *min receives the smallest sample and *range the range
// (at least 0.001). Returns the exponent 1 / (HDR gamma + add), add =
// ln(ln(range) + 1) for a range above 1, else 0; the range is printed with
// the kernel output on. The caller checks the bitmap's type and size.
float MP_FreeImage_NormaliseFloatRange(FIBITMAP *bitmap, int width, int height, int stride, int channels,
                                       float *min, float *range);

#ifdef __cplusplus
}

#include <cmath>

// One normalised float sample: ((v - min) / range) ^ exponent x 65535, above
// 65535 gives 65535, below 0 and NaN give 0, otherwise truncated.
inline unsigned short MP_NormalisedFloatSample(float v, float min, float range, float exponent)
{
    const float val = std::pow((v - min) / range, exponent) * 65535.0f;
    return val > 65535.0f ? 65535 : (val >= 0.0f ? (unsigned short)(int)val : 0);
}
#endif

#endif
