// What artistic drivers offer each other: the wax relief as a final stage
// of the painting drivers, colour-space and panorama helpers, and (from
// MP_imagepasses.h) the slope weights that the relief, streak and polygon
// drivers share. The frame they run in is the effect frame.
#ifndef TAVINOR_MP_ARTISTIC_H
#define TAVINOR_MP_ARTISTIC_H

#include "MP_calc.h"
#include "MP_imagepasses.h"
#include "kernels/MP_effectframe.h"

#include <cmath>

// Column c (any offset) wrapped into 0..w-1, as panorama pictures join their
// left and right edges.
inline int MP_WrapColumn(int c, int w)
{
    if ((unsigned)c < (unsigned)w)
        return c;
    const int m = c % w;
    return m < 0 ? m + w : m;
}

// Hue (degrees 0..360), saturation and value of a colour 0..1: V the
// largest channel, chroma C = V - min (0.001 when not above 0), S = C / V,
// the hue from the largest channel (red first, then green); V limited to
// 0..1. Black (V = 0) gives 0, 0, 0.
struct MP_ArtisticHSV {
    float h, s, v;
};
inline MP_ArtisticHSV MP_ArtisticToHSV(MP_RGBf c)
{
    const float V = c.r > c.g ? (c.r > c.b ? c.r : c.b) : (c.g > c.b ? c.g : c.b);
    const float mn = c.r < c.g ? (c.r < c.b ? c.r : c.b) : (c.g < c.b ? c.g : c.b);
    if (V == 0.0f)
        return MP_ArtisticHSV{0.0f, 0.0f, 0.0f};
    float C = V - mn;
    if (!(C > 0.0f))
        C = 0.001f;
    float H;
    if (c.r == V)
        H = 60.0f * ((c.g - c.b) / C);
    else if (c.g == V)
        H = 60.0f * ((c.b - c.r) / C + 2.0f);
    else
        H = 60.0f * ((c.r - c.g) / C + 4.0f);
    if (H < 0.0f)
        H += 360.0f;
    return MP_ArtisticHSV{H, C / V, MP_Clamp01(V)};
}
// A hue brought into 0 <= h < 360 by whole turns (NaN gives 0).
inline float MP_ArtisticWrapHue(float h)
{
    if (!(h == h) || fabsf(h) > 1.0e6f)
        return 0.0f;
    while (h >= 360.0f)
        h -= 360.0f;
    while (h < 0.0f)
        h += 360.0f;
    return h;
}
// The colour of hue h (0..360), saturation s and value v: sector
// floor(h x 0.016666666) and its fraction; `other` for a sector outside 0..5.
inline MP_RGBf MP_ArtisticFromHSV(float h, float s, float v, MP_RGBf other)
{
    const float t = h * 0.016666666f;
    const float fi = floorf(t);
    const float f = t - fi;
    const float a = v * (1.0f - s), b = v * (1.0f - s * f), d = v * (1.0f - s * (1.0f - f));
    switch ((int)fi) {
    case 0: return MP_RGBf{v, d, a};
    case 1: return MP_RGBf{b, v, a};
    case 2: return MP_RGBf{a, v, d};
    case 3: return MP_RGBf{a, b, v};
    case 4: return MP_RGBf{d, a, v};
    case 5: return MP_RGBf{v, a, b};
    default: return other;
    }
}

// The wax relief run in place on `image` (width x height working image) as
// a stage of another driver. A private copy of `run` (the caller's record:
// window table lx, previewscalingfactor, unit_kernel_multiplier and
// luminance weights) gets the radius control p[0][0], the exponent control
// p[1][0], the light position p[2][0], p[2][1], the layer slot p[3] (mode,
// opacity in percent) and geometry slot 4: the 256 values of `geometry`
// (sets as the caller had them before its own geometry preparation) or
// none. The stage overwrites the scratch buffer, the shared tables and the
// pass variables of the relief; the caller holds nothing there across it.
// 0, or -1 with the image unchanged when a buffer cannot be had.
struct MP_WaxPaintStage {
    float radius = 0.0f;
    float exponent = 0.0f;
    float lightX = 0.5f, lightY = 0.5f;
    float layerMode = 0.0f, layerOpacity = 100.0f;
    const float *geometry = nullptr;
};
int MP_RunWaxPaintStage(unsigned int width, unsigned int height, unsigned short *image, const MP_Params &run,
                        const MP_WaxPaintStage &stage);

#endif
