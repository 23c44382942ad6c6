// Photo styles: composites that give a picture a complete look from a few
// controls. Each style is a table of steps (the kernel, the values written
// into the style's own block, the kernel window prepared for it, a run
// condition) that one runner works through on the composite frame: the
// first step reads the source, every later one works on the effect buffer
// in place, and the effect buffer is merged through the style's layer and
// geometry slots at the end.
//
// The own block is copied once and never restored: what a step writes stays
// for the later steps. A step with a window prepares the own block's window
// for W full-size pixels; the others use the window the block holds (the
// caller's, until a step prepares its own).
//
// IndianSummer's first step is a map pass of its own (a hue shift of yellow
// and green tones) on the calling thread.
#include "kernels/colour/MP_colour.h"

#include <cmath>
#include <iterator>

namespace {

inline float a(const MP_Params &c, int k) { return c.p[k][0]; }

using Curve = float[6];
constexpr Curve kBell = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
constexpr Curve kFlat = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

// The six points (0, y0), (0.2, y1), ..., (1, y5).
void setCurve(MP_Params &b, int slot, const Curve &y)
{
    for (int n = 0; n < 6; ++n) {
        b.p[slot][2 * n] = 0.2f * (float)n;
        b.p[slot][2 * n + 1] = y[n];
    }
}

// A layer slot of blend mode `mode` and `opacity` percent.
void setLayer(MP_Params &b, int slot, float mode, float opacity)
{
    b.p[slot][0] = mode;
    b.p[slot][1] = opacity;
}

// The layer slot (0, 100) and the cleared geometry slot after it.
void neutral(MP_Params &b, int layerSlot)
{
    MP_SetNeutralLayer(b, layerSlot);
    MP_ClearParamSlot(b, layerSlot + 1);
}

// Two values of the caller's block into a slot of the own block.
void copyPair(MP_Params &b, int slot, const MP_Params &c, int from, int index = 0)
{
    b.p[slot][index] = c.p[from][0];
    b.p[slot][index + 1] = c.p[from][1];
}

// The colour p[from][2..4] of the caller's block into p[slot][2..4].
void copyColour(MP_Params &b, int slot, const MP_Params &c, int from)
{
    for (int i = 2; i <= 4; ++i)
        b.p[slot][i] = c.p[from][i];
}

using MapPass = void (*)(unsigned int width, unsigned int height, const uint16_t *source, uint16_t *dest,
                         const MP_Params &caller);

struct StyleStep {
    const char *kernel;      // null: the style's map pass
    float window;            // W in full-size pixels, 0: the block's window
    int onlyAbove;           // -1, or the control that must exceed 0.001
    void (*write)(MP_Params &b, const MP_Params &caller);
};

struct Style {
    int layerSlot, geometrySlot;
    const StyleStep *steps;
    int count;
    MapPass map = nullptr;
};

template <size_t N> constexpr Style style(int layerSlot, int geometrySlot, const StyleStep (&steps)[N],
                                           MapPass map = nullptr)
{
    return Style{layerSlot, geometrySlot, steps, (int)N, map};
}

int runStyle(const Style &s, unsigned int width, unsigned int height, unsigned short *source,
             unsigned short *dest, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    MP_Composite c(width, height, source, dest, params, s.layerSlot, s.geometrySlot);
    if (c.begin(s.count) != 0)
        return -1;
    MP_Params &b = c.block();
    for (int i = 0; i < s.count; ++i) {
        const StyleStep &step = s.steps[i];
        unsigned short *from = i == 0 ? source : c.effect();
        if (step.onlyAbove >= 0 && !(a(*params, step.onlyAbove) > 0.001f)) {
            c.skip();
            continue;
        }
        if (!step.kernel) {
            s.map(width, height, from, c.effect(), *params);
            c.skip();
            continue;
        }
        step.write(b, *params);
        if (step.window > 0.0f)
            MP_setKernelSuperquadricTable((int)(step.window * b.previewscalingfactor * b.unit_kernel_multiplier), &b);
        if (const int r = c.step(step.kernel, from, c.effect()))
            return r;
    }
    return c.finish();
}

// --- Cross ----------------------------------------------------------------------------

// Each channel's curve lifts its shadows and lowers its highlights by its
// shift against the mean of the other two.
void crossCurves(MP_Params &b, const MP_Params &c)
{
    float k[3];
    for (int ch = 0; ch < 3; ++ch)
        k[ch] = (2.0f * a(c, ch) - 1.0f) * 0.5f;
    for (int ch = 0; ch < 3; ++ch) {
        const float d = k[ch] - (k[(ch + 1) % 3] + k[(ch + 2) % 3]) * 0.25f;
        setCurve(b, ch, {0.0f, 0.2f + 0.195f * d, 0.4f + 0.095f * d, 0.6f - 0.095f * d, 0.8f - 0.195f * d, 1.0f});
    }
    neutral(b, 3);
}

// Dynamic luminance at brightness a_k.
template <int K> void brightness(MP_Params &b, const MP_Params &c)
{
    b.p[0][0] = a(c, K);
    b.p[1][0] = 0.0f;
    neutral(b, 2);
}

// Grain a_k through the curve y.
template <int K, const Curve &Y> void grain(MP_Params &b, const MP_Params &c)
{
    b.p[0][0] = a(c, K);
    b.p[1][0] = 0.1f;
    setCurve(b, 2, Y);
    neutral(b, 3);
}

const StyleStep kCross[] = {
    {"MP_calcPixelColorGradation", 0, -1, crossCurves},
    {"MP_calcPixelDynamicLuminance", 0, -1, brightness<3>},
    {"MP_calcPixelAddGrain", 0, -1, grain<4, kBell>},
    {"MP_calcPixelSoftBorderlight", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.75f;
         b.p[1][0] = 0.05f;
         for (int k = 2; k <= 5; ++k)
             b.p[k][0] = a(c, 5);
         setCurve(b, 6, kFlat);
         neutral(b, 7);
     }},
};

// --- Lomo and Holga ---------------------------------------------------------------------

// Focus blur of radius r around the caller's position, screened in at 100 a0.
template <const float &R> void focus(MP_Params &b, const MP_Params &c)
{
    b.p[0][0] = R;
    b.p[1][0] = 0.7f;
    copyPair(b, 2, c, 3);
    setLayer(b, 3, 6.0f, 100.0f * a(c, 0));
    MP_ClearParamSlot(b, 4);
}

constexpr float kLomoFocus = 0.2f, kHolgaFocus = 0.16f;

const StyleStep kLomo[] = {
    {"MP_calcPixelCenterLight", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.5f + 0.15f * a(c, 0);
         b.p[1][0] = 0.5f - 0.5f * a(c, 0);
         b.p[2][0] = 1.0f;
         copyPair(b, 3, c, 3);
         neutral(b, 4);
     }},
    {"MP_calcPixelBasicTools", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.5f - 0.05f * a(c, 0);
         b.p[1][0] = 0.5f + 0.25f * a(c, 0);
         b.p[2][0] = 0.5f;
         setCurve(b, 3, kBell);
         neutral(b, 4);
     }},
    {"MP_calcPixelFocus", 0, -1, focus<kLomoFocus>},
    {"MP_calcPixelGammaColor", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.5f + 0.15f * a(c, 0);
         b.p[1][0] = 0.5f + 0.1f * a(c, 0);
         b.p[2][0] = 0.5f - 0.075f * a(c, 0);
         neutral(b, 3);
     }},
    {"MP_calcPixelGradationLagrange", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         setCurve(b, 0, {0.0f, 0.2f + 0.04f * a(c, 0), 0.4f + 0.03f * a(c, 0), 0.6f, 0.8f, 1.0f});
         neutral(b, 1);
     }},
    {"MP_calcPixelDynamicLuminance", 0, -1, brightness<1>},
    {"MP_calcPixelAddGrain", 0, -1, grain<2, kBell>},
};

const StyleStep kHolga[] = {
    {"MP_calcPixelChromaticMove", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 1.0f;
         b.p[1][0] = 1.0f;
         b.p[2][0] = 0.0f;
         b.p[3][0] = 0.0f;
         copyPair(b, 4, c, 3);
         setLayer(b, 5, 1.0f, 100.0f * a(c, 0));
         MP_ClearParamSlot(b, 6);
     }},
    {"MP_calcPixelFocus", 0, -1, focus<kHolgaFocus>},
    {"MP_calcPixelLightShadow", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 1.0f;
         b.p[1][0] = 0.0f;
         b.p[2][0] = 0.5f - 0.3f * a(c, 0);
         b.p[3][0] = 0.5f + 0.25f * a(c, 0);
         neutral(b, 4);
     }},
    {"MP_calcPixelCenterLight", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.5f + 0.25f * a(c, 0);
         b.p[1][0] = 0.5f - 0.4f * a(c, 0);
         b.p[2][0] = 1.0f;
         copyPair(b, 3, c, 3);
         neutral(b, 4);
     }},
    {"MP_calcPixelDynamicLuminance", 0, -1, brightness<1>},
    {"MP_calcPixelAddGrain", 0, -1, grain<2, kBell>},
};

// --- IndianSummer -----------------------------------------------------------------------

constexpr Curve kGlow = {0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f};
constexpr Curve kSoftBell = {0.3f, 0.8f, 1.0f, 1.0f, 0.8f, 0.3f};

void indianSummerMap(unsigned int width, unsigned int height, const uint16_t *source, uint16_t *dest,
                     const MP_Params &c)
{
    MP_TaskMap_calcPixelStyleIndianSummer(width, height, source, dest, a(c, 0), 0.2f * 2.0f * (a(c, 2) - 0.5f),
                                          0.2f * 2.0f * (a(c, 1) - 0.5f));
}

// Bloom of radius r, strength k a_K, at about 6396 K through the glow curve.
template <int K, const float &R, const float &Strength> void glow(MP_Params &b, const MP_Params &c)
{
    b.p[0][0] = R;
    b.p[1][0] = Strength * a(c, K);
    b.p[2][0] = 0.348148f;
    setCurve(b, 3, kGlow);
    neutral(b, 4);
}

constexpr float kSummerGlowRadius = 0.05f, kSummerGlow = 0.75f;

const StyleStep kIndianSummer[] = {
    {nullptr, 0, -1, nullptr},
    {"MP_calcPixelImageBloom", 25, 4, glow<4, kSummerGlowRadius, kSummerGlow>},
    {"MP_calcPixelAddGrain", 0, 3, grain<3, kSoftBell>},
};

// --- Orton and Buttercream ----------------------------------------------------------------

const StyleStep kOrton[] = {
    {"MP_calcPixelBasicTools", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.5f;
         b.p[1][0] = 0.5f;
         b.p[2][0] = 0.5f + 0.1f * a(c, 0);
         setCurve(b, 3, kBell);
         neutral(b, 4);
     }},
    {"MP_calcPixelImageSmooth", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.2f;
         b.p[1][0] = 0.5f;
         setCurve(b, 2, kBell);
         setLayer(b, 3, 0.0f, 100.0f * a(c, 0));
         MP_ClearParamSlot(b, 4);
     }},
    {"MP_calcPixelLocalContrast", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.2f;
         b.p[1][0] = 0.25f + 0.5f * a(c, 0);
         setCurve(b, 2, kBell);
         neutral(b, 3);
     }},
    {"MP_calcPixelSoftRGBContrast", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.5f;
         b.p[1][0] = a(c, 0);
         setCurve(b, 2, {0.0f, 0.8f, 1.0f, 0.9f, 0.5f, 0.0f});
         neutral(b, 3);
     }},
    {"MP_calcPixelDynamicLuminance", 0, -1, brightness<1>},
    {"MP_calcPixelAddGrain", 0, -1, grain<2, kBell>},
};

const StyleStep kButtercream[] = {
    {"MP_calcPixelLightShadow", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 1.0f;
         b.p[1][0] = 0.0f;
         b.p[2][0] = 0.5f - 0.25f * a(c, 0);
         b.p[3][0] = 0.5f + 0.25f * a(c, 0);
         neutral(b, 4);
     }},
    {"MP_calcPixelColorMix", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.8f * a(c, 0);
         copyColour(b, 1, c, 3);
         neutral(b, 2);
     }},
    {"MP_calcPixelSepia", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         setCurve(b, 0, {1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f});
         b.p[1][2] = 0.1f;
         b.p[1][3] = 0.1f;
         b.p[1][4] = 0.8f;
         setLayer(b, 2, 0.0f, 100.0f * a(c, 0));
         MP_ClearParamSlot(b, 3);
     }},
    {"MP_calcPixelLocalContrast", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.1f;
         b.p[1][0] = 0.25f - 0.25f * a(c, 0);
         setCurve(b, 2, kBell);
         neutral(b, 3);
     }},
    {"MP_calcPixelBasicTools", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.5f;
         b.p[1][0] = 0.5f;
         b.p[2][0] = 0.5f + 0.25f * a(c, 0);
         setCurve(b, 3, kFlat);
         neutral(b, 4);
     }},
    {"MP_calcPixelDynamicLuminance", 0, -1, brightness<1>},
    {"MP_calcPixelAddGrain", 0, -1, grain<2, kBell>},
};

// --- LowKey and HighKey -------------------------------------------------------------------

// Local contrast of radius r and strength s through the curve y.
void localContrast(MP_Params &b, float r, float s, const Curve &y)
{
    b.p[0][0] = r;
    b.p[1][0] = s;
    setCurve(b, 2, y);
    neutral(b, 3);
}

inline float fineContrast(const MP_Params &c) { return 0.25f - 0.2f * a(c, 3); }
inline float broadContrast(const MP_Params &c) { return 0.25f + 0.5f * a(c, 1); }

constexpr Curve kShadows = {0.0f, 1.0f, 0.35f, 0.1f, 0.05f, 0.0f};
constexpr Curve kHighlights = {0.0f, 0.1f, 0.25f, 0.65f, 1.0f, 0.0f};

// LowKey darkens through its tone curve and weights its broad contrast to
// the shadows; HighKey brightens and weights it to the highlights.
template <bool High> void keyTone(MP_Params &b, const MP_Params &c)
{
    const float t = a(c, 0);
    if (High)
        setCurve(b, 0, {0.0f, 0.2f + 0.08f * t, 0.4f + 0.24f * t, 0.6f + 0.22f * t, 0.8f + 0.13f * t, 1.0f});
    else
        setCurve(b, 0, {0.0f, 0.2f - 0.13f * t, 0.4f - 0.22f * t, 0.6f - 0.24f * t, 0.8f - 0.08f * t, 1.0f});
    neutral(b, 1);
}

template <bool High, const float &R> void keyContrast(MP_Params &b, const MP_Params &c)
{
    localContrast(b, R, broadContrast(c), High ? kHighlights : kShadows);
}

template <const float &R> void keyFineContrast(MP_Params &b, const MP_Params &c)
{
    localContrast(b, R, fineContrast(c), kFlat);
}

constexpr float kR005 = 0.05f, kR01 = 0.1f, kR02 = 0.2f, kR03 = 0.3f;

template <bool High> constexpr StyleStep kKeySteps[] = {
    {"MP_calcPixelColorIntensity", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.5f * a(c, 2);
         setCurve(b, 1, kFlat);
         neutral(b, 2);
     }},
    {"MP_calcPixelLocalContrast", 25, -1, keyFineContrast<kR005>},
    {"MP_calcPixelLocalContrast", 50, -1, keyContrast<High, kR01>},
    {"MP_calcPixelGradationLagrange", 0, -1, keyTone<High>},
    {"MP_calcPixelLocalContrast", 100, -1, keyContrast<High, kR02>},
    {"MP_calcPixelGradationLagrange", 0, -1, keyTone<High>},
    {"MP_calcPixelLocalContrast", 150, -1, keyContrast<High, kR03>},
    {"MP_calcPixelGradationLagrange", 0, -1, keyTone<High>},
    {"MP_calcPixelLocalContrast", 50, -1, keyFineContrast<kR01>},
    {"MP_calcPixelWeighedBW", 0, -1,
     [](MP_Params &b, const MP_Params &) {
         b.p[0][0] = 0.0f;
         neutral(b, 1);
     }},
    // HighKey only: a tint of 0.5 a4.
    {"MP_calcPixelColorTint", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.5f * a(c, 4);
         setCurve(b, 1, kFlat);
         neutral(b, 2);
     }},
};

// --- Infrared, LithPrint and Dragan -----------------------------------------------------------

constexpr float kInfraredGlow = 0.3f;

const StyleStep kInfrared[] = {
    {"MP_calcPixelLocalContrast", 50, -1,
     [](MP_Params &b, const MP_Params &c) { localContrast(b, 0.1f, 0.25f - 0.25f * a(c, 0), kFlat); }},
    {"MP_calcPixelDynamicLuminance", 0, -1, brightness<1>},
    {"MP_calcPixelColorFilter", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.0f;
         b.p[1][0] = 0.5f * a(c, 0);
         b.p[2][0] = 0.0f;
         neutral(b, 3);
     }},
    {"MP_calcPixelColorFilter", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.291f;
         b.p[1][0] = 0.95f * a(c, 0);
         b.p[2][0] = 1.0f;
         neutral(b, 3);
     }},
    {"MP_calcPixelImageBloom", 50, -1, glow<0, kR01, kInfraredGlow>},
    {"MP_calcPixelAddGrain", 0, -1, grain<2, kBell>},
};

const StyleStep kLithPrint[] = {
    {"MP_calcPixelGradationLagrange", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         const float t = a(c, 0);
         setCurve(b, 0, {0.0f, 0.2f - 0.18f * t, 0.4f - 0.12f * t, 0.6f + 0.05f * t, 0.8f + 0.1f * t, 1.0f});
         neutral(b, 1);
     }},
    {"MP_calcPixelLocalContrast", 50, -1,
     [](MP_Params &b, const MP_Params &c) { localContrast(b, 0.1f, 0.25f - 0.25f * a(c, 0), kBell); }},
    {"MP_calcPixelLocalContrast", 500, -1,
     [](MP_Params &b, const MP_Params &c) { localContrast(b, 1.0f, 0.25f + 0.5f * a(c, 0), kBell); }},
    {"MP_calcPixelSepia", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         setCurve(b, 0, kFlat);
         copyColour(b, 1, c, 3);
         neutral(b, 2);
     }},
    {"MP_calcPixelImageBloom", 75, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.15f;
         b.p[1][0] = a(c, 0);
         b.p[2][0] = 0.35385185f;
         setCurve(b, 3, {0.0f, 0.04f, 0.1f, 0.6f, 0.8f, 1.0f});
         neutral(b, 4);
     }},
    {"MP_calcPixelDynamicLuminance", 0, -1, brightness<1>},
    {"MP_calcPixelAddGrain", 0, -1, grain<2, kBell>},
};

// Sharpening or averaging of strength a0.
void detailStrength(MP_Params &b, const MP_Params &c)
{
    b.p[0][0] = a(c, 0);
    setCurve(b, 1, kFlat);
    neutral(b, 2);
}

inline float draganContrast(const MP_Params &c) { return 0.25f + 0.5f * a(c, 0); }

const StyleStep kDragan[] = {
    {"MP_calcPixelBleachBypass", 0, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.3f * a(c, 0);
         b.p[1][0] = 1.0f - a(c, 3);
         setCurve(b, 2, kBell);
         neutral(b, 3);
     }},
    {"MP_calcPixelLocalContrast", 50, -1,
     [](MP_Params &b, const MP_Params &c) { localContrast(b, 0.1f, 0.25f - 0.125f * a(c, 0), kFlat); }},
    {"MP_calcPixelEnhance", 50, -1,
     [](MP_Params &b, const MP_Params &c) {
         b.p[0][0] = 0.1f;
         b.p[1][0] = 0.1f * a(c, 0) + 0.5f * a(c, 2);
         b.p[2][0] = a(c, 0);
         setCurve(b, 3, kFlat);
         neutral(b, 4);
     }},
    {"MP_calcPixelLocalContrast", 150, -1,
     [](MP_Params &b, const MP_Params &c) { localContrast(b, 0.3f, draganContrast(c), kBell); }},
    {"MP_calcPixelLocalContrast", 500, -1,
     [](MP_Params &b, const MP_Params &c) { localContrast(b, 1.0f, draganContrast(c), kBell); }},
    {"MP_calcPixelSharpen", 0, -1, detailStrength},
    {"MP_calcPixelDeNoiseAverage", 0, -1, detailStrength},
    {"MP_calcPixelSharpen", 0, -1, detailStrength},
    {"MP_calcPixelDynamicLuminance", 0, -1, brightness<1>},
};

const Style kCrossStyle = style(6, 7, kCross);
const Style kLomoStyle = style(4, 5, kLomo);
const Style kHolgaStyle = style(4, 5, kHolga);
const Style kIndianSummerStyle = style(5, 6, kIndianSummer, indianSummerMap);
const Style kOrtonStyle = style(3, 4, kOrton);
const Style kButtercreamStyle = style(4, 5, kButtercream);
const Style kLowKeyStyle{4, 5, kKeySteps<false>, 10};
const Style kHighKeyStyle{5, 6, kKeySteps<true>, 11};
const Style kInfraredStyle = style(3, 4, kInfrared);
const Style kLithPrintStyle = style(4, 5, kLithPrint);
const Style kDraganStyle = style(4, 5, kDragan);

} // namespace

extern "C" {

// Yellow-green and green tones turned towards yellow, orange and red (more
// in the darker tones) with offsets of saturation B and value C; greys,
// near-greys and pixels led by blue are copied exactly.
void MP_TaskMap_calcPixelStyleIndianSummer(unsigned int width, unsigned int height, const unsigned short *source,
                                           unsigned short *dest, float A, float B, float C)
{
    const size_t samples = 3 * (size_t)width * height;
    for (size_t i = 0; i < samples; i += 3) {
        const uint16_t *px = source + i;
        uint16_t *out = dest + i;
        const float r = (float)px[0] * MP_SAMPLE_TO_UNIT, g = (float)px[1] * MP_SAMPLE_TO_UNIT,
                    b = (float)px[2] * MP_SAMPLE_TO_UNIT;
        float V = r > g ? r : g;
        if (b >= V || V < 0.001f ||
            (std::fabs(r - g) < 0.05f && std::fabs(r - b) < 0.05f && std::fabs(g - b) < 0.05f)) {
            out[0] = px[0], out[1] = px[1], out[2] = px[2];
            continue;
        }
        float D = V - (b < (r < g ? r : g) ? b : (r < g ? r : g));
        if (!(D > 0.0f))
            D = 0.001f;
        float S = D / V;
        float H = r == V ? 60.0f * (g - b) / D : 60.0f * ((b - r) / D + 2.0f);
        if (H < 0.0f)
            H += 360.0f;
        if (S > 0.1f && H >= 50.0f && H < 130.0f) {
            float shift = A * H;
            if (H < 75.0f)
                shift *= (75.0f - H) / -25.0f + 1.0f;
            shift *= sqrtf(1.0f - V);
            H = MP_WrapHue(H - shift);
            V = MP_Clamp01(V + C);
            S = S + B;
            S = S > 1.0f ? 1.0f : (S < 0.001f ? 0.001f : S);
        }
        MP_RGBf o{r, g, b};
        MP_HSVToRGB(H, S, V, o);
        out[0] = (uint16_t)(int)(o.r * 65535.0f);
        out[1] = (uint16_t)(int)(o.g * 65535.0f);
        out[2] = (uint16_t)(int)(o.b * 65535.0f);
    }
}

#define MP_STYLE_DRIVER(Name)                                                                                    \
    int MP_calcPixelStyle##Name(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest, \
                           unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)       \
    {                                                                                                            \
        return runStyle(k##Name##Style, width, height, source, dest, params);                                    \
    }

MP_STYLE_DRIVER(Cross)
MP_STYLE_DRIVER(Lomo)
MP_STYLE_DRIVER(Holga)
MP_STYLE_DRIVER(IndianSummer)
MP_STYLE_DRIVER(Orton)
MP_STYLE_DRIVER(Buttercream)
MP_STYLE_DRIVER(LowKey)
MP_STYLE_DRIVER(HighKey)
MP_STYLE_DRIVER(Infrared)
MP_STYLE_DRIVER(LithPrint)
MP_STYLE_DRIVER(Dragan)

} // extern "C"
