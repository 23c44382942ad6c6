// Engine services of the operator stack: thin calls into the engine through
// its headers.
#include "stack/processingengine.h"

#include "MP_calibration.h"
#include "MP_convert.h"
#include "MP_masks.h"
#include "MP_noise.h"
#include "MP_stats.h"
#include "MP_zoom.h"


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

bool CalcPixelGeometries(int width, int height, unsigned short *mask, MP_Params *params)
{
    if (!mask)
        return false;
    // A geometry that cannot be prepared leaves the mask unwritten: no outline then.
    return MP_UI_calcPixelGeomtries(width, height, mask, mask, 2, 2, params) == 0;
}

void CalcPixelGeometriesBorder(int width, int height, unsigned short *image, const unsigned short *mask)
{
    if (image && mask)
        MP_UI_calcPixelGeomtriesBorder(width, height, image, mask);
}

} // namespace EngineServices
