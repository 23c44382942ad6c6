// The engine services that the operator stack and the image holders' displays
// use beside the kernels: picture zoom, luminance statistics, channel views,
// noise measurement, frame calibration and geometry outlines. (Display
// previews and histograms are drawn by the engine's display renderings,
// MP_display.h, and the effect mask store is driven through MP_masks.h,
// directly.)
#ifndef TAVINOR_PROCESSINGENGINE_H
#define TAVINOR_PROCESSINGENGINE_H

#include "MP_calc.h"

namespace EngineServices {

// Scales a whole sw x sh working image into dw x dh (a copy for equal sizes).
void ZoomPicture(const unsigned short *src, int sw, int sh, unsigned short *dst, int dw, int dh);
// Smallest and largest luminance 0..1 of a working image.
void GetMinMaxLuminance(const unsigned short *buffer, int width, int height, float *min, float *max);
// Derives the engine's luminance weights from the picture.
void SetLuminanceRGBFromBuffer(const unsigned short *buffer, int width, int height);
// Channel views, in place (mode 1 luminance, 2 colour map, 3..5 red, green,
// blue); nothing for other modes.
void ChannelConvert(int mode, unsigned short *buffer, int width, int height);
void ChannelConvertDifference(unsigned short *buffer, const unsigned short *other, int width, int height,
                              float contrast);

// Automatic denoise estimate of the picture; false for a null picture
// (nothing measured).
bool GetOptimizeDeNoiseValue(int width, int height, unsigned short *picture, float *value);
void ShowDeNoiseRectangles(int width, int height, unsigned short *picture);
void CalibrateDarkFrame(int passes, unsigned short *picture, const unsigned short *darkframe, int width,
                        int height, int method, int threshold);

// Geometry mask of parameter row 0 into a 16-bit mask, and its outline drawn
// into a working image. False when there is no mask or the geometry cannot
// be prepared (the mask is then unwritten).
bool CalcPixelGeometries(int width, int height, unsigned short *mask, MP_Params *params);
void CalcPixelGeometriesBorder(int width, int height, unsigned short *image, const unsigned short *mask);

} // namespace EngineServices

#endif
