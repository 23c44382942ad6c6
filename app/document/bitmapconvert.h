// The one entry of decoded pictures into the working image: a FreeImage
// bitmap of any supported type and depth becomes interleaved 16-bit RGB,
// top row first. 8-bit samples enter as value x 256 (255 becomes 65280);
// 16-bit samples are copied; float pictures are normalised to their range
// and gamma-encoded.
#ifndef TAVINOR_BITMAPCONVERT_H
#define TAVINOR_BITMAPCONVERT_H

#include <FreeImage.h>

// Writes the bitmap into destination (width x height x 3 samples, owned by
// the caller and not checked). multithreaded: 8-bit colour, 48-bit colour
// and float colour run as row bands on the task pool; everything else runs
// on the calling thread. Sets the engine's loaded-is-HDR flag (1 for float
// types) before the pixels are written and re-applies the luminance weights
// of the settings dialog afterwards (through the processing host). Returns false, leaving destination and engine
// untouched, for a bitmap without pixels or of a type it does not convert
// (FIT_INT16, FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX, unknown).
// Float conversions set negative and NaN samples of the bitmap to 0.
bool ConvertFreeImageToRGB16(FIBITMAP *bitmap, unsigned short *destination, bool multithreaded);
// True for a bitmap with pixels of a type ConvertFreeImageToRGB16 takes.
bool IsConvertibleFreeImage(FIBITMAP *bitmap);

#endif
