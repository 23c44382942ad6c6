// Engine services of the operator stack. Each engine function is referenced
// weakly under its engine name: a group that is linked in answers, one that
// is not built yet leaves its reference null and the service falls back.
#include "processingengine.h"

#include "MP_calibration.h"
#include "MP_convert.h"
#include "MP_noise.h"
#include "MP_stats.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// Weak references to the engine functions (the engine library is linked whole).
#define ENGINE_REF(ret, local, symbol, args) ret local args __asm__(#symbol) __attribute__((weak));

extern "C" {
ENGINE_REF(void, tv_fxCreate, MP_FXMaskBufferCreate, (int, int))
ENGINE_REF(void, tv_fxFree, MP_FXMaskBufferFree, (void))
ENGINE_REF(unsigned short *, tv_fxImage, MP_FXMaskBufferGetImage, (void))
ENGINE_REF(unsigned short *, tv_fxMask, MP_FXMaskBufferGetMask, (void))
ENGINE_REF(int, tv_fxWidth, MP_FXMaskBufferGetWidth, (void))
ENGINE_REF(int, tv_fxHeight, MP_FXMaskBufferGetHeight, (void))
ENGINE_REF(void, tv_blendmask, MP_MT_BlendMaskToImage,
           (int, int, const unsigned short *, unsigned short *, const unsigned short *))
ENGINE_REF(void, tv_geom, MP_UI_calcPixelGeomtries,
           (int, int, unsigned short *, unsigned short *, int, int, MP_Params *))
ENGINE_REF(void, tv_geomborder, MP_UI_calcPixelGeomtriesBorder,
           (int, int, unsigned short *, const unsigned short *))
}

#undef ENGINE_REF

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
    if (tv_fxCreate)
        tv_fxCreate(width, height);
}

void FXMaskBufferFree()
{
    if (tv_fxFree)
        tv_fxFree();
}

unsigned short *FXMaskBufferGetImage() { return tv_fxImage ? tv_fxImage() : nullptr; }
unsigned short *FXMaskBufferGetMask() { return tv_fxMask ? tv_fxMask() : nullptr; }
int FXMaskBufferGetWidth() { return tv_fxWidth ? tv_fxWidth() : 0; }
int FXMaskBufferGetHeight() { return tv_fxHeight ? tv_fxHeight() : 0; }

void BlendMaskToImage(int width, int height, const unsigned short *first, unsigned short *second,
                      const unsigned short *mask)
{
    if (tv_blendmask && first && second && mask)
        tv_blendmask(width, height, first, second, mask);
}

bool CalcPixelGeometries(int width, int height, unsigned short *mask, MP_Params *params)
{
    if (!tv_geom || !mask)
        return false;
    tv_geom(width, height, mask, mask, 2, 2, params);
    return true;
}

void CalcPixelGeometriesBorder(int width, int height, unsigned short *image, const unsigned short *mask)
{
    if (tv_geomborder && image && mask)
        tv_geomborder(width, height, image, mask);
}

} // namespace EngineServices
