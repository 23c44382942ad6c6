// Conversion of FreeImage bitmaps into the working image.
#include "document/bitmapconvert.h"

#include "MP_calc.h"
#include "MP_convert.h"

#include "stack/processinghost.h"

#include <cstdio>
#include <cstring>

namespace {

inline unsigned short *destRow(unsigned short *dst, unsigned width, unsigned height, unsigned scanline)
{
    return dst + (size_t)(height - 1 - scanline) * width * 3;
}

// 8-bit colour, 3 or 4 bytes per pixel in FreeImage's byte order.
void fromBitmapRows(FIBITMAP *bitmap, unsigned short *dst, unsigned width, unsigned height)
{
    const unsigned bpp = FreeImage_GetLine(bitmap) / width;
    for (unsigned i = 0; i < height; ++i) {
        const BYTE *s = FreeImage_GetScanLine(bitmap, (int)i);
        unsigned short *o = destRow(dst, width, height, i);
        for (unsigned x = 0; x < width; ++x, s += bpp, o += 3) {
            o[0] = (unsigned short)(s[FI_RGBA_RED] << 8);
            o[1] = (unsigned short)(s[FI_RGBA_GREEN] << 8);
            o[2] = (unsigned short)(s[FI_RGBA_BLUE] << 8);
        }
    }
}

// 16-bit samples: `stride` samples per pixel, `channels` (1 or 3) of them read.
void fromUint16Rows(FIBITMAP *bitmap, unsigned short *dst, unsigned width, unsigned height, int stride,
                    int channels)
{
    for (unsigned i = 0; i < height; ++i) {
        const unsigned short *s = reinterpret_cast<const unsigned short *>(FreeImage_GetScanLine(bitmap, (int)i));
        unsigned short *o = destRow(dst, width, height, i);
        if (stride == 3) {
            std::memcpy(o, s, (size_t)width * 6);
            continue;
        }
        for (unsigned x = 0; x < width; ++x, s += stride, o += 3) {
            o[0] = s[0];
            o[1] = s[channels == 1 ? 0 : 1];
            o[2] = s[channels == 1 ? 0 : 2];
        }
    }
}

// Float pictures: negative samples become 0 in the bitmap, then the range of
// the samples is stretched to 0..65535 through the gamma of the engine.
void fromFloatRowsNormalised(FIBITMAP *bitmap, unsigned short *dst, unsigned width, unsigned height,
                             int stride, int channels)
{
    float m = 0.0f, range = 0.0f;
    const float e = MP_FreeImage_NormaliseFloatRange(bitmap, (int)width, (int)height, stride, channels, &m, &range);
    for (unsigned i = 0; i < height; ++i) {
        const float *s = reinterpret_cast<const float *>(FreeImage_GetScanLine(bitmap, (int)i));
        unsigned short *o = destRow(dst, width, height, i);
        for (unsigned x = 0; x < width; ++x, s += stride, o += 3)
            for (int c = 0; c < 3; ++c)
                o[c] = MP_NormalisedFloatSample(s[channels == 1 ? 0 : c], m, range, e);
    }
}

// Float colour on the calling thread: gamma only, the bitmap stays as it is.
void fromRgbfRowsGamma(FIBITMAP *bitmap, unsigned short *dst, unsigned width, unsigned height)
{
    const float e = 1.0f / MP_UI_GetHDRGammaValue();
    for (unsigned i = 0; i < height; ++i) {
        const float *s = reinterpret_cast<const float *>(FreeImage_GetScanLine(bitmap, (int)i));
        unsigned short *o = destRow(dst, width, height, i);
        for (size_t k = 0; k < (size_t)width * 3; ++k)
            o[k] = s[k] > 0.0f ? MP_NormalisedFloatSample(s[k], 0.0f, 1.0f, e) : 0; // v ^ e x 65535
    }
}

} // namespace

bool IsConvertibleFreeImage(FIBITMAP *bitmap)
{
    if (!bitmap || !FreeImage_HasPixels(bitmap))
        return false;
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP: case FIT_UINT16: case FIT_RGB16: case FIT_RGBA16:
    case FIT_FLOAT: case FIT_RGBF: case FIT_RGBAF:
        return true;
    default:
        return false;
    }
}

bool ConvertFreeImageToRGB16(FIBITMAP *bitmap, unsigned short *destination, bool multithreaded)
{
    if (!destination || !IsConvertibleFreeImage(bitmap))
        return false;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);

    // 8-bit pictures other than 24/32-bit colour (palette, grey, 1/4 bits,
    // CMYK, and 16-bit 5-5-5 / 5-6-5 colour) go through a 24-bit copy.
    FIBITMAP *copy = nullptr;
    FIBITMAP *src = bitmap;
    if (type == FIT_BITMAP) {
        const FREE_IMAGE_COLOR_TYPE ct = FreeImage_GetColorType(bitmap);
        const unsigned bpp = FreeImage_GetBPP(bitmap);
        if (!((ct == FIC_RGB || ct == FIC_RGBALPHA) && (bpp == 24 || bpp == 32))) {
            copy = FreeImage_ConvertTo24Bits(bitmap);
            if (!copy)
                return false;
            src = copy;
        }
    }

    const unsigned width = FreeImage_GetWidth(src);
    const unsigned height = FreeImage_GetHeight(src);
    const int pitch = (int)FreeImage_GetPitch(src);
    const bool hdr = type == FIT_FLOAT || type == FIT_RGBF || type == FIT_RGBAF;
    MP_UI_SetLoadedIsHDRMode(hdr ? 1 : 0);

    switch (type) {
    case FIT_BITMAP:
        if (multithreaded)
            MP_own_FreeImage_frombitmap((int)width, (int)height, src, pitch, destination);
        else
            fromBitmapRows(src, destination, width, height);
        break;
    case FIT_UINT16:
        fromUint16Rows(src, destination, width, height, 1, 1);
        break;
    case FIT_RGB16:
        if (multithreaded)
            MP_own_FreeImage_fromrgb16((int)width, (int)height, src, pitch, destination);
        else
            fromUint16Rows(src, destination, width, height, 3, 3);
        break;
    case FIT_RGBA16:
        fromUint16Rows(src, destination, width, height, 4, 3);
        break;
    case FIT_FLOAT:
        fromFloatRowsNormalised(src, destination, width, height, 1, 1);
        break;
    case FIT_RGBF:
        if (MP_UI_GetShowExecuteKernelOutput()) {
            std::printf("Image Type: FIT_RGBF - MT: %d\n", multithreaded ? 1 : 0);
            std::fflush(stdout);
        }
        if (multithreaded)
            MP_own_FreeImage_fromrgbf((int)width, (int)height, src, pitch, destination);
        else
            fromRgbfRowsGamma(src, destination, width, height);
        break;
    case FIT_RGBAF:
        fromFloatRowsNormalised(src, destination, width, height, 4, 3);
        break;
    default:
        break;
    }

    if (copy)
        FreeImage_Unload(copy);

    GetProcessingHost()->SetLuminanceRGBBySliderValues();
    return true;
}
