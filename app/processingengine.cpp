// Engine services of the operator stack. Built engine groups are called
// through their headers. The effect mask store's creation and getters, the
// mask blend and the geometry mask renderings belong to engine groups that
// are not built yet: they are declared here weakly under their engine names
// and signatures, so they bind as soon as the engine defines them (a
// different declaration in an engine header then fails to compile rather
// than binding wrongly); until then their references are null and the
// services answer neutrally.
#include "processingengine.h"

#include "MP_calibration.h"
#include "MP_convert.h"
#include "MP_masks.h"
#include "MP_noise.h"
#include "MP_stats.h"
#include "MP_zoom.h"

extern "C" {
void MP_FXMaskBufferCreate(unsigned int width, unsigned int height) __attribute__((weak));
unsigned short *MP_FXMaskBufferGetImage(void) __attribute__((weak));
unsigned short *MP_FXMaskBufferGetMask(void) __attribute__((weak));
int MP_FXMaskBufferGetWidth(void) __attribute__((weak));
int MP_FXMaskBufferGetHeight(void) __attribute__((weak));
void MP_MT_BlendMaskToImage(int width, int height, const unsigned short *image, unsigned short *destination,
                            const unsigned short *mask) __attribute__((weak));
int MP_UI_calcPixelGeomtries(int width, int height, unsigned short *source, unsigned short *destination,
                             int bytesPerPixelIn, int bytesPerPixelOut, MP_Params *params) __attribute__((weak));
int MP_UI_calcPixelGeomtriesBorder(int width, int height, unsigned short *image, const unsigned short *mask)
    __attribute__((weak));
}

namespace EngineServices {

void ZoomPicture(const unsigned short *src, int sw, int sh, unsigned short *dst, int dw, int dh)
{
    if (!src || !dst || sw < 1 || sh < 1 || dw < 1 || dh < 1)
        return;
    MP_MT_zoomPreviewPicture(src, dst, (float)dw, (float)dh, (float)dw, (float)sw, (float)sh, 0.0f, 0.0f, (float)sw,
                             (float)sh);
}

void GetMinMaxLuminance(const unsigned short *buffer, int width, int height, float *min, float *max)
{
    MP_UI_GetMinMaxLuminance(buffer, min, max, (float)width, (float)height);
}

void SetLuminanceRGBFromBuffer(const unsigned short *buffer, int width, int height)
{
    MP_UI_SetLuminanceRGBFromBuffer(buffer, width, height, 1);
}

void ChannelConvert(int mode, unsigned short *buffer, int width, int height)
{
    void (*convert)(unsigned short *, int, int) = nullptr;
    switch (mode) {
    case 1: convert = MP_UI_ChannelConvertLuminance; break;
    case 2: convert = MP_UI_ChannelConvertColorMap; break;
    case 3: convert = MP_UI_ChannelConvertRedLuminance; break;
    case 4: convert = MP_UI_ChannelConvertGreenLuminance; break;
    case 5: convert = MP_UI_ChannelConvertBlueLuminance; break;
    default: break;
    }
    if (convert && buffer)
        convert(buffer, width, height);
}

void ChannelConvertDifference(unsigned short *buffer, const unsigned short *other, int width, int height,
                              float contrast)
{
    if (buffer && other)
        MP_UI_ChannelConvertDifference(buffer, other, width, height, contrast);
}

bool GetOptimizeDeNoiseValue(int width, int height, unsigned short *picture, float *value)
{
    if (!picture)
        return false;
    *value = MP_MT_GetOptimizeDeNoiseValue(width, height, picture, 1);
    return true;
}

void ShowDeNoiseRectangles(int width, int height, unsigned short *picture)
{
    if (picture)
        MP_UI_ShowDeNoiseRectangles(width, height, picture);
}

void CalibrateDarkFrame(int passes, unsigned short *picture, const unsigned short *darkframe, int width,
                        int height, int method, int threshold)
{
    if (picture && darkframe)
        MP_UI_CalibrateDarkFrame(passes, picture, darkframe, width, height, method, threshold);
}

void FXMaskBufferCreate(int width, int height)
{
    if (MP_FXMaskBufferCreate && width > 0 && height > 0)
        MP_FXMaskBufferCreate((unsigned int)width, (unsigned int)height);
}

void FXMaskBufferFree()
{
    MP_FXMaskBufferFree();
}

unsigned short *FXMaskBufferGetImage() { return MP_FXMaskBufferGetImage ? MP_FXMaskBufferGetImage() : nullptr; }
unsigned short *FXMaskBufferGetMask() { return MP_FXMaskBufferGetMask ? MP_FXMaskBufferGetMask() : nullptr; }
int FXMaskBufferGetWidth() { return MP_FXMaskBufferGetWidth ? MP_FXMaskBufferGetWidth() : 0; }
int FXMaskBufferGetHeight() { return MP_FXMaskBufferGetHeight ? MP_FXMaskBufferGetHeight() : 0; }

void BlendMaskToImage(int width, int height, const unsigned short *first, unsigned short *second,
                      const unsigned short *mask)
{
    if (MP_MT_BlendMaskToImage && first && second && mask)
        MP_MT_BlendMaskToImage(width, height, first, second, mask);
}

bool CalcPixelGeometries(int width, int height, unsigned short *mask, MP_Params *params)
{
    if (!MP_UI_calcPixelGeomtries || !mask)
        return false;
    MP_UI_calcPixelGeomtries(width, height, mask, mask, 2, 2, params);
    return true;
}

void CalcPixelGeometriesBorder(int width, int height, unsigned short *image, const unsigned short *mask)
{
    if (MP_UI_calcPixelGeomtriesBorder && image && mask)
        MP_UI_calcPixelGeomtriesBorder(width, height, image, mask);
}

} // namespace EngineServices
