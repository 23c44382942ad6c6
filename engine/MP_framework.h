// Kernel framework shared by every filter: geometry masks, layer blending
// and spline tables, and the per-pixel tail of full main passes.
#ifndef TAVINOR_MP_FRAMEWORK_H
#define TAVINOR_MP_FRAMEWORK_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// A float RGB colour, nominally 0..1 per channel.
typedef struct MP_RGBf {
    float r, g, b;
} MP_RGBf;

// --- Geometry masks --------------------------------------------------------
// Converts the geometry slot in place, fills the set lists and
// geometry_needed, and builds the tables for this image size. Returns 0, or
// -1 when the tables cannot be allocated (the driver then returns -1).
int MP_calcPrepareGeometry(unsigned int width, unsigned int height, int slot, MP_Params *params);
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int slot, MP_Params *params);
MP_RGBf MP_calcGeometryMethodBlend(MP_RGBf colour0, MP_RGBf colourE, float g);
MP_RGBf MP_calcGeometryMethod(MP_RGBf colour0, MP_RGBf colourE, int x, int y, int width, int height,
                              int slot, MP_Params *params);
int MP_geometryAllocBuffers(unsigned int width, unsigned int height);
void MP_geometryFreeBuffers(void);

// --- Layer blending --------------------------------------------------------
MP_RGBf MP_calcLayerMethodOpacity(int mode, MP_RGBf colour0, MP_RGBf colourE, float opacity);
MP_RGBf MP_calcLayerMethod(int mode, MP_RGBf colour0, MP_RGBf colourE);

// --- Splines and curves ----------------------------------------------------
void MP_cubicSplineTable(int start, int end, float *table, float x1, float x2, float x3, float x4,
                         float x5, float x6, float y1, float y2, float y3, float y4, float y5, float y6);
void MP_cubicSplineTableUShort(int start, int end, unsigned short *table, float x1, float x2, float x3,
                               float x4, float x5, float x6, float y1, float y2, float y3, float y4,
                               float y5, float y6);
void MP_cubicSplineCoefficients(MP_Params *params, float x1, float x2, float x3, float x4, float x5,
                                float x6, float y1, float y2, float y3, float y4, float y5, float y6);
float MP_cubicSpline(int limit, float x, float x1, float x2, float x3, float x4, float x5, float x6,
                     float y1, float y2, float y3, float y4, float y5, float y6);
float MP_lagrangePolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                         float y2, float y3, float y4, float y5, float y6);
float MP_NptLagrangePolynom(int n, const float *xs, const float *ys, float x);
float MP_parabelPolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                        float y2, float y3, float y4, float y5, float y6);

#ifdef __cplusplus
}
#endif

#endif
