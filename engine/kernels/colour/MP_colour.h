// Colour kernels: colour-space conversion, saturation, blend and tint, and
// what the colour file groups share. The drivers are declared with the
// kernel list (MP_kernels.h); the passes every tone and colour kernel shares
// are in kernels/tone/MP_tone.h.
#ifndef TAVINOR_MP_COLOUR_H
#define TAVINOR_MP_COLOUR_H

#include "kernels/tone/MP_tone.h"

#include <algorithm>
#include <cmath>

// Hue (degrees, 0..360), saturation and value of a colour: V the largest
// channel, D = V - min (0.001 when that is not above 0), S = D / V; the hue
// from the channel that holds V (ties go to red, then green). Black gives
// all three 0.
struct MP_HSV {
    float h, s, v;
};
inline MP_HSV MP_RGBToHSV(MP_RGBf c)
{
    const float V = std::max(c.r, std::max(c.g, c.b));
    if (V == 0.0f)
        return MP_HSV{0.0f, 0.0f, 0.0f};
    const float m = std::min(c.r, std::min(c.g, c.b));
    const float D = V - m > 0.0f ? V - m : 0.001f;
    // All three sectors are computed and one is picked: no branch to
    // mispredict in pixel loops.
    const float ur = (c.g - c.b) / D, ug = (c.b - c.r) / D + 2.0f, ub = (c.r - c.g) / D + 4.0f;
    const float u = V == c.r ? ur : (V == c.g ? ug : ub);
    const float h = 60.0f * u;
    return MP_HSV{h < 0.0f ? h + 360.0f : h, D / V, V};
}

// An angle brought into 0..360 by one step each way: +360 below 0, then
// -360 at 360 or more.
inline float MP_WrapHue(float a)
{
    if (a < 0.0f)
        a += 360.0f;
    if (a >= 360.0f)
        a -= 360.0f;
    return a;
}

// The hexcone rebuild of hue a (degrees), saturation S and value V: sector
// k = floor(a / 60) with fraction f, P = V (1 - S), Q = V (1 - S f),
// T = V (1 - S (1 - f)); sectors 0..5 give (V, T, P), (Q, V, P), (P, V, T),
// (P, Q, V), (T, P, V), (V, P, Q). False, with `out` untouched, when the
// sector lies outside 0..5 (a hue that is not a number or far out of range).
inline bool MP_HSVToRGB(float a, float S, float V, MP_RGBf &out)
{
    const float h = a * 0.016666666f;
    const float kf = floorf(h);
    if (!(kf >= 0.0f && kf <= 5.0f))
        return false;
    const int k = (int)kf;
    const float f = h - kf;
    const float P = V * (1.0f - S), Q = V * (1.0f - S * f), T = V * (1.0f - S * (1.0f - f));
    switch (k) {
    case 0: out = MP_RGBf{V, T, P}; break;
    case 1: out = MP_RGBf{Q, V, P}; break;
    case 2: out = MP_RGBf{P, V, T}; break;
    case 3: out = MP_RGBf{P, Q, V}; break;
    case 4: out = MP_RGBf{T, P, V}; break;
    default: out = MP_RGBf{V, P, Q}; break;
    }
    return true;
}

extern "C" {
// Colour-space conversion of the rows [starty, endy): XYZ = p[3] x RGB and
// RGB' = p[4] x XYZ in fixed point (coefficients x 1024, shifts by 8 and 12),
// each result limited to 0..65535. Reads each pixel before writing it.
void MP_Task_calcPixelColorSpaceConversion(TaskFuncParams p);

// Saturation, blend and tint: the full pass (layer and geometry) and the
// reduced pass of each kernel over the rows [starty, endy).
void MP_Task_calcPixelColorIntensity(TaskFuncParams p);
void MP_Task_calcPixelColorIntensityReduced(TaskFuncParams p);
void MP_Task_calcPixelColorVibrance(TaskFuncParams p);
void MP_Task_calcPixelColorVibranceReduced(TaskFuncParams p);
void MP_Task_calcPixelColorLightShadow(TaskFuncParams p);
void MP_Task_calcPixelColorLightShadowReduced(TaskFuncParams p);
void MP_Task_calcPixelColorMix(TaskFuncParams p);
void MP_Task_calcPixelColorMixReduced(TaskFuncParams p);
void MP_Task_calcPixelColorTint(TaskFuncParams p);
void MP_Task_calcPixelColorTintReduced(TaskFuncParams p);
void MP_Task_calcPixelOriginalBlend(TaskFuncParams p);
void MP_Task_calcPixelOriginalBlendReduced(TaskFuncParams p);
void MP_Task_calcPixelTiltColor(TaskFuncParams p);
void MP_Task_calcPixelTiltColorReduced(TaskFuncParams p);

// Monochrome, colour key and film looks: the table passes over the entries
// [starty, endy), BlackWhite's 8-bit luminance pass, and the full and
// reduced passes over the rows [starty, endy).
void MP_TaskPre1_calcPixelSinCity(TaskFuncParams p);
void MP_TaskPre1_calcPixelInvSinCity(TaskFuncParams p);
void MP_TaskPre1_calcPixelBleachBypass(TaskFuncParams p);
void MP_TaskPre1_calcPixelBlackWhite(TaskFuncParams p);
void MP_TaskPre2_calcPixelBlackWhite(TaskFuncParams p);
void MP_Task_calcPixelGreyscale(TaskFuncParams p);
void MP_Task_calcPixelGreyscaleReduced(TaskFuncParams p);
void MP_Task_calcPixelColorFilter(TaskFuncParams p);
void MP_Task_calcPixelColorFilterReduced(TaskFuncParams p);
void MP_Task_calcPixelBlackWhite(TaskFuncParams p);
void MP_Task_calcPixelBlackWhiteReduced(TaskFuncParams p);
void MP_Task_calcPixelSepia(TaskFuncParams p);
void MP_Task_calcPixelSepiaReduced(TaskFuncParams p);
void MP_Task_calcPixelSinCity(TaskFuncParams p);
void MP_Task_calcPixelSinCityReduced(TaskFuncParams p);
void MP_Task_calcPixelInvSinCity(TaskFuncParams p);
void MP_Task_calcPixelInvSinCityReduced(TaskFuncParams p);
void MP_Task_calcPixelBleachBypass(TaskFuncParams p);
void MP_Task_calcPixelBleachBypassReduced(TaskFuncParams p);
void MP_Task_calcPixelUnderWater(TaskFuncParams p);
void MP_Task_calcPixelUnderWaterReduced(TaskFuncParams p);

// Local colour correction: the windowed kernels' luminance, spatial weight
// and table passes, and the main passes of all three.
void MP_TaskPre1_calcPixelLocalWhitebalance(TaskFuncParams p);
void MP_TaskPre2_calcPixelLocalWhitebalance(TaskFuncParams p);
void MP_TaskPre3_calcPixelLocalWhitebalance(TaskFuncParams p);
void MP_Task_calcPixelLocalWhitebalance(TaskFuncParams p);
void MP_Task_calcPixelLocalWhitebalanceReduced_split(TaskFuncParams p);
void MP_TaskPre1_calcPixelChromaticAberration(TaskFuncParams p);
void MP_TaskPre2_calcPixelChromaticAberration(TaskFuncParams p);
void MP_TaskPre3_calcPixelChromaticAberration(TaskFuncParams p);
void MP_Task_calcPixelChromaticAberration(TaskFuncParams p);
void MP_Task_calcPixelChromaticAberrationReduced_split(TaskFuncParams p);
void MP_Task_calcPixelBalanceChroma(TaskFuncParams p);
void MP_Task_calcPixelBalanceChromaReduced(TaskFuncParams p);

// Channel mixing, inversion and red eyes: the full and reduced passes over
// the rows [starty, endy); Posterize's gain table over the entries
// [starty, endy); WeighedRGB's stretch of one channel into its effect
// buffer.
void MP_Task_calcPixelColorExchange(TaskFuncParams p);
void MP_Task_calcPixelColorExchangeReduced(TaskFuncParams p);
void MP_Task_calcPixelNegative(TaskFuncParams p);
void MP_Task_calcPixelNegativeReduced(TaskFuncParams p);
void MP_TaskPre1_calcPixelPosterize(TaskFuncParams p);
void MP_Task_calcPixelPosterize(TaskFuncParams p);
void MP_Task_calcPixelPosterizeReduced(TaskFuncParams p);
void MP_Task_calcPixelColorSolarize(TaskFuncParams p);
void MP_Task_calcPixelColorSolarizeReduced(TaskFuncParams p);
void MP_Task_calcPixelRedEyes(TaskFuncParams p);
void MP_Task_calcPixelRedEyesReduced(TaskFuncParams p);
void MP_TaskPre_calcPixelWeighedRGB(TaskFuncParams p);

// Hue bands: HueShift's power tables over the entries [starty, endy), and
// the full and reduced passes over the rows [starty, endy).
void MP_TaskPre2_calcPixelHueShift(TaskFuncParams p);
void MP_Task_calcPixelHSL(TaskFuncParams p);
void MP_Task_calcPixelHSLReduced(TaskFuncParams p);
void MP_Task_calcPixelAdjustHSL(TaskFuncParams p);
void MP_Task_calcPixelAdjustHSLReduced(TaskFuncParams p);
void MP_Task_calcPixelHueShift(TaskFuncParams p);
void MP_Task_calcPixelHueShiftReduced(TaskFuncParams p);
void MP_Task_calcPixelHueExpose(TaskFuncParams p);
void MP_Task_calcPixelHueExposeReduced(TaskFuncParams p);
void MP_Task_calcPixelColorPalette(TaskFuncParams p);
void MP_Task_calcPixelColorPaletteReduced(TaskFuncParams p);
void MP_Task_calcPixelColorSpectrum(TaskFuncParams p);
void MP_Task_calcPixelColorSpectrumReduced(TaskFuncParams p);

// Colour temperature and daylight: the full and reduced passes over the rows
// [starty, endy); Daytime's mask, daylight and exposure tables over the
// entries [starty, endy).
void MP_Task_calcPixelColorTemperature(TaskFuncParams p);
void MP_Task_calcPixelColorTemperatureReduced(TaskFuncParams p);
void MP_TaskPre1_calcPixelDaytime(TaskFuncParams p);
void MP_Task_calcPixelDaytime(TaskFuncParams p);
void MP_Task_calcPixelDaytimeReduced(TaskFuncParams p);
// The red, green and blue exponents of a temperature position T (0..1,
// 0.353851855 neutral), each limited to 0..4.
void MP_ColorTemperatureExponents(float T, float e[3]);

// ToneCalibrate's curve for a value I (0.01..0.99) and a slider (0.5
// neutral) with the smoothing: six points x0, y0, ..., x5, y5 into slot.
void MP_ToneCalibrateCurve(float I, float slider, float smoothing, float *slot);

// IndianSummer's map of the whole picture on the calling thread: hue shift
// A of yellow-green and green tones, saturation offset B, value offset C.
void MP_TaskMap_calcPixelStyleIndianSummer(unsigned int width, unsigned int height, const unsigned short *source,
                                           unsigned short *dest, float A, float B, float C);
}

#endif
