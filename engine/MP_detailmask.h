// Detail masks of the masked filters: a luminance picture of the working
// image, a 3 x 3 local-detail measure, the stretch of the mask to its full
// range, its inversion, and an overlay that shows the mask on the result.
//
// Every pass is a task over the rows [starty, endy) that reads its inputs
// from an MP_DetailMaskVars record (TaskFuncParams.vars) and writes only its
// own rows (the statistics pass only its own entry of the band arrays). The
// driver of a masked filter decides the order; the usual one is: luminance
// picture, local detail, MP_StretchDetailMask, an optional box blur of the
// mask, MP_StretchDetailMask again, optional inversion, the filter's own
// pass through the mask, and the overlay when its weight is above 2.
#ifndef TAVINOR_MP_DETAILMASK_H
#define TAVINOR_MP_DETAILMASK_H

#include "MP_calc.h"

#ifdef __cplusplus
#include <cmath>
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Entries of the band arrays of the statistics pass (at most this many bands).
#define MP_DETAILMASK_BANDS 32

typedef struct MP_DetailMaskVars {
    int width, height;
    const unsigned short *source;  // working image (3 samples per pixel)
    unsigned short *dest;          // working image the overlay is drawn on
    unsigned short *lumpic;        // luminance picture, 1 value per pixel
    unsigned short *mask;          // detail mask, 1 value per pixel
    const unsigned short *colmap;  // colour map (3 values per pixel) or null
    float detail;                  // brightness term e, -1..1: > 0 highlights, < 0 shadows
    float noisefloor;              // s, 0..1: shapes the detail curve
    float invert;                  // < 0: the local-detail pass stores the mask inverted
    int lo, hi;                    // mask bounds of the stretch
    int bandmin[MP_DETAILMASK_BANDS]; // smallest non-zero mask value per band (65535: none)
    int bandmax[MP_DETAILMASK_BANDS]; // largest non-zero mask value per band (0: none)
    int overlay;                   // overlay weight 0..16384
    const float *curve;            // mask curve of the overlay, 65,536 entries by luminance
    int geometryindex;             // geometry slot of the running kernel
} MP_DetailMaskVars;

// Luminance picture: the pixel's own chromaticity as weights when a colour
// map is given and the adaptive-luminance mode is above 0
// ((mR R + mG G + mB B) >> 15), otherwise the record's 14-bit weights.
void MP_TaskPreLumPic_calcPixelMask(TaskFuncParams tp);
// Local detail of the luminance picture (weighted 3 x 3 variance around the
// plain mean, raised to a power shaped by noisefloor) plus the brightness
// term, capped at 65535; stored inverted when invert < 0.
void MP_TaskPreDetf323x3_calcPixelMask(TaskFuncParams tp);
// The same measure with the mean divided by 9 (the framework's pass
// multiplies by 0.11111111): the local contrast kernels' own detail pass.
void MP_TaskPreDetf323x3_calcPixelLocalContrast(TaskFuncParams tp);
// Statistics of band `part`: smallest and largest non-zero mask value.
void MP_TaskPreDetMinMax_calcPixelMask(TaskFuncParams tp);
// Stretch of [lo, hi] to 0..65532 (values below lo become 0).
void MP_TaskPreDetNorm_calcPixelMask(TaskFuncParams tp);
// v -> 65535 - v.
void MP_TaskPreDetInvert_calcPixelMask(TaskFuncParams tp);
// Overlay of the curve-weighted mask on dest by the overlay weight, mixed by
// the geometry opacity of the prepared geometry sets.
void MP_TaskPreDetShow_calcPixelMask(TaskFuncParams tp);

// The statistics pass over at most MP_DETAILMASK_BANDS numbered row bands,
// then the stretch over row bands of [0, height): sets vars->lo and
// vars->hi (65535 and 0 when the mask has no non-zero value) and stretches
// vars->mask in place. tmpl carries the record and vars.
void MP_StretchDetailMask(TaskFuncParams tmpl);

// The whole mask from the luminance picture: detailPass over row bands (one
// of the two detail passes above), stretch, box blur of radius blurRadius
// (none below 1; 2 passes above 1; wrapped edges in panorama mode; a blur
// that cannot get its memory leaves the mask unblurred), stretch again, and
// the inversion when invert is non-zero. With progress non-zero it posts the
// running kernel's progress at 0.4 after the first stretch and at 0.45 after
// the blur.
void MP_BuildDetailMask(TaskFuncParams tmpl, MP_TaskFunc detailPass, float blurRadius, int invert, int progress);

#ifdef __cplusplus
}

// Floor t0 of the mask curves for a strength s: ((1 - s) x 0.99 + 0.01) x 0.0001.
inline float MP_MaskCurveFloor(float s) { return ((1.0f - s) * 0.99f + 0.01f) * 0.0001f; }

// A criterion x (about 0..1) through a mask curve: trunc(65535 x powf(t0 +
// x (1 - t0), power)).
inline int MP_MaskCurveValue(float t0, float x, float power)
{
    return (int)(65535.0f * powf(t0 + x * (1.0f - t0), power));
}

// What a pixel of luminance L gains from a brightness term e: with e > 0
// trunc(2 max(0, L - 32768) x e) (the bright half), with e < 0
// trunc(-(65534 - 2 min(32767, L)) x e) (the dark half), else 0.
inline int MP_MaskLuminanceTerm(int L, float e)
{
    if (e > 0.0f)
        return (int)((float)(2 * (L > 32768 ? L - 32768 : 0)) * e);
    if (e < 0.0f)
        return (int)((float)(-(65534 - 2 * (L < 32767 ? L : 32767))) * e);
    return 0;
}

// The brightness term of a "Luminanz addieren" slider p (limited to 0..1):
// sign(p - 0.5) * (2 (p - 0.5))^2, -1..1, 0 at 0.5.
inline float MP_DetailBrightnessTerm(float p)
{
    const float v = p > 0.0f ? (p < 1.0f ? p : 1.0f) : 0.0f;
    const float t = 2.0f * (v - 0.5f);
    return t < 0.0f ? -(t * t) : t * t;
}
#endif

#endif
