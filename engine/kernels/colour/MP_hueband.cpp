// Hue band kernels: each pixel changes through its hue, saturation and
// value.
//
// - HSL: hue, saturation and value shifted by global amounts, faded by a
//   curve over the luminance.
// - AdjustHSL: the same changes for colours near a picked colour, weighted
//   by closeness in hue (with a tolerance), saturation and value.
// - HueShift / HueExpose: each of six hue bands (red, yellow, green, cyan,
//   blue, violet) rotated or brightened by its own amount; hue and
//   saturation are measured on the squared samples.
// - ColorPalette / ColorSpectrum: saturation raised or lowered by eight
//   amounts, each steered by the closeness to a reference colour; the
//   spectrum also darkens what gains saturation.
//
// A rebuild whose hue sector lies outside 0..5 (a hue offset that is not a
// number or far out of range) keeps the pixel.
#include "kernels/colour/MP_colour.h"

#include <algorithm>
#include <cmath>

namespace {

struct HueVars : MP_ImageVars {
    float hue = 0.0f, sat = 0.0f, val = 0.0f; // HSL and AdjustHSL offsets
    float tolerance = 0.0f;                   // AdjustHSL
    MP_HSV picked{};                          // AdjustHSL: the picked colour
    float band[6] = {};                       // HueShift angles, HueExpose exposures
    float amount[8] = {};                     // ColorPalette / ColorSpectrum
};

HueVars TaskParamsV;

const HueVars &vars(const TaskFuncParams &p) { return MP_PassVars<HueVars>(p); }

// A pass over the rows: effect(s) of the source pixel in 0..1 through layer
// and geometry (Full), or stored as trunc(65535 x) without a limit (the
// reduced passes' values stay in range by construction).
template <bool Full, class Effect> inline void hueRows(const HueVars &v, const TaskFuncParams &p, Effect &&effect)
{
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        if (Full) {
            MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y, effect);
        } else {
            const MP_RGBf e = effect(MP_LoadRGB16(v.source + i));
            v.dest[i] = (uint16_t)(int)(e.r * 65535.0f);
            v.dest[i + 1] = (uint16_t)(int)(e.g * 65535.0f);
            v.dest[i + 2] = (uint16_t)(int)(e.b * 65535.0f);
        }
    });
}

// The rebuild, or `keep` when its sector is out of range.
inline MP_RGBf rebuilt(float a, float S, float V, MP_RGBf keep)
{
    MP_RGBf out;
    return MP_HSVToRGB(a, S, V, out) ? out : keep;
}

// --- HSL ---------------------------------------------------------------------------

inline MP_RGBf hslEffect(const HueVars &v, const MP_Params *params, MP_RGBf s)
{
    const MP_HSV h = MP_RGBToHSV(s);
    const MP_RGBf w =
        rebuilt(MP_WrapHue(h.h + v.hue), std::clamp(h.s + v.sat, 0.001f, 1.0f), std::clamp(h.v + v.val, 0.0f, 1.0f), s);
    const float M = MP_temp2_table[MP_WrappedIndex(MP_Luminance(params, s) * 65535.0f)];
    const float keep = 1.0f - M;
    return MP_RGBf{s.r * keep + w.r * M, s.g * keep + w.g * M, s.b * keep + w.b * M};
}

template <bool Full> void hslRows(TaskFuncParams p)
{
    const HueVars &v = vars(p);
    hueRows<Full>(v, p, [&](MP_RGBf s) { return hslEffect(v, p.params, s); });
}

// --- AdjustHSL ------------------------------------------------------------------------

template <bool Full> void adjustRows(TaskFuncParams p)
{
    const HueVars &v = vars(p);
    const MP_HSV c = v.picked;
    const float T = v.tolerance;
    hueRows<Full>(v, p, [&](MP_RGBf s) {
        const MP_HSV h = MP_RGBToHSV(s);
        const float diff = std::fabs(c.h - h.h);
        const float d = MP_min(diff, 360.0f - diff);
        const float closeness = MP_max(0.0f, 1.0f - d / 360.0f - T) / (1.0f - T);
        const float G = (1.0f - std::fabs(c.v - h.v)) * (1.0f - std::fabs(c.s - h.s)) * closeness;
        return rebuilt(MP_WrapHue(h.h + v.hue * G), std::clamp(h.s + v.sat * G * h.s * 2.0f, 0.001f, 1.0f),
                       std::clamp(h.v + v.val * G * 0.25f, 0.0f, 1.0f), s);
    });
}

// --- HueShift and HueExpose --------------------------------------------------------------

// The band of an angle (0 red, 1 yellow, 2 green, 3 cyan, 4 blue, 5 violet),
// each reaching 30 degrees either side of its centre, and the distance to
// that centre (0..30).
inline int bandOf(float a, float &distance)
{
    if (!(a >= 30.0f && a < 330.0f)) {
        distance = a >= 330.0f ? 360.0f - a : (a > 0.0f ? a : 0.0f);
        return 0;
    }
    const int b = std::clamp((int)((a + 30.0f) / 60.0f), 1, 5);
    distance = std::fabs(60.0f * (float)b - a);
    return b;
}

inline MP_HSV squaredHSV(MP_RGBf s) { return MP_RGBToHSV(MP_RGBf{s.r * s.r, s.g * s.g, s.b * s.b}); }

// The band weight from the band position: n (red, yellow), n^0.8 (green),
// n^0.6 (cyan, violet), sqrt(n) (blue); tables read at `index`.
inline float bandWeight(int band, float n, float sqrtN, int index)
{
    switch (band) {
    case 2: return MP_temp3_table[index];
    case 3:
    case 5: return MP_temp2_table[index];
    case 4: return sqrtN;
    default: return n;
    }
}

template <bool Full> inline MP_RGBf shifted(const HueVars &v, MP_RGBf s)
{
    const MP_HSV h = squaredHSV(s);
    float dist;
    const int band = bandOf(h.h, dist);
    float n, sqrtN;
    int index;
    if (Full) {
        n = 1.0f - dist * 0.033333335f;
        index = MP_UnitIndex(n);
        sqrtN = sqrtf(n);
    } else {
        index = MP_SampleIndex(65535.0f - dist * 2184.5f);
        n = (float)index * MP_SAMPLE_TO_UNIT;
        sqrtN = MP_temp4_table[index];
    }
    const float a = MP_WrapHue(h.h + v.band[band]);
    float S = h.s;
    int sIndex;
    if (S > 1.0f) {
        S = 1.0f;
        sIndex = 65535;
    } else if (S < 0.001f) {
        S = 0.001f;
        sIndex = 65;
    } else {
        sIndex = (int)(S * 65535.0f);
    }
    const float W = bandWeight(band, n, sqrtN, index) * MP_temp_table[sIndex];
    MP_RGBf z;
    if (!MP_HSVToRGB(a, S, h.v, z))
        return s;
    const float keep = 1.0f - W;
    return MP_RGBf{s.r * keep + W * MP_temp4_table[MP_UnitIndex(z.r)],
                   s.g * keep + W * MP_temp4_table[MP_UnitIndex(z.g)],
                   s.b * keep + W * MP_temp4_table[MP_UnitIndex(z.b)]};
}

template <bool Full> void hueShiftRows(TaskFuncParams p)
{
    const HueVars &v = vars(p);
    hueRows<Full>(v, p, [&](MP_RGBf s) { return shifted<Full>(v, s); });
}

// s F, F = (sqrt(n) S e + 1) lambda / (lambda + 0.001), limited to 0..1.
inline MP_RGBf exposed(const HueVars &v, const MP_Params *params, MP_RGBf s)
{
    // A black pixel has hue 0 and saturation 0: the red band's centre.
    const MP_HSV h = squaredHSV(s);
    float dist;
    const int band = bandOf(h.h, dist);
    const float n = 1.0f - dist * 0.0333333f;
    const float lambda = MP_Luminance(params, s);
    const float F = (sqrtf(n) * h.s * v.band[band] + 1.0f) * lambda / (lambda + 0.001f);
    return MP_RGBf{MP_Clamp01(s.r * F), MP_Clamp01(s.g * F), MP_Clamp01(s.b * F)};
}

template <bool Full> void hueExposeRows(TaskFuncParams p)
{
    const HueVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        if (Full)
            MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y,
                             [&](MP_RGBf s) { return exposed(v, p.params, s); });
        else
            MP_StoreRGB16(v.dest + i, exposed(v, p.params, MP_LoadRGB16(v.source + i)));
    });
}

// --- ColorPalette and ColorSpectrum --------------------------------------------------------

constexpr MP_RGBf kReferences[8] = {{1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f}, {1.0f, 1.0f, 0.01f},
                                    {0.01f, 1.0f, 0.01f}, {0.01f, 1.0f, 1.0f}, {0.01f, 0.01f, 1.0f},
                                    {1.0f, 0.01f, 1.0f},  {1.0f, 0.05f, 0.5f}};
// The power of each reference's closeness.
constexpr int kClosenessPower[8] = {4, 12, 12, 3, 7, 2, 12, 12};

inline float ipow(float x, int n)
{
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= x;
    return r;
}

template <bool Spectrum> inline MP_RGBf paletted(const HueVars &v, const MP_RGBf *refs, MP_RGBf s)
{
    const MP_RGBf u = MP_normalize(MP_RGBf{s.r + 0.001f, s.g + 0.001f, s.b + 0.001f});
    float A = 0.0f;
    for (int k = 0; k < 8; ++k) {
        const MP_RGBf &r = refs[k];
        const float sim = 1.0f - 0.3333f * (std::fabs(u.r - r.r) + std::fabs(u.g - r.g) + std::fabs(u.b - r.b));
        A += v.amount[k] * ipow(sim, kClosenessPower[k]);
    }
    const MP_HSV h = MP_RGBToHSV(s);
    const float S = std::clamp(h.s + sqrtf(h.s) * A, 0.001f, 1.0f);
    const float V = Spectrum ? std::clamp(h.v - 0.5f * A, 0.001f, 1.0f) : h.v;
    return rebuilt(h.h, S, V, s);
}

template <bool Spectrum, bool Full> void paletteRows(TaskFuncParams p)
{
    const HueVars &v = vars(p);
    MP_RGBf refs[8];
    for (int k = 0; k < 8; ++k)
        refs[k] = MP_normalize(kReferences[k]);
    hueRows<Full>(v, p, [&](MP_RGBf s) { return paletted<Spectrum>(v, refs, s); });
}

// Hue, saturation and value offsets of the first three sliders.
void readOffsets(HueVars &v, const MP_Params *params)
{
    v.hue = 360.0f * (params->p[0][0] - 0.5f);
    v.sat = 2.0f * params->p[1][0] - 1.0f;
    v.val = 2.0f * params->p[2][0] - 1.0f;
}

} // namespace

extern "C" {

void MP_Task_calcPixelHSL(TaskFuncParams p) { hslRows<true>(p); }
void MP_Task_calcPixelHSLReduced(TaskFuncParams p) { hslRows<false>(p); }
void MP_Task_calcPixelAdjustHSL(TaskFuncParams p) { adjustRows<true>(p); }
void MP_Task_calcPixelAdjustHSLReduced(TaskFuncParams p) { adjustRows<false>(p); }
void MP_Task_calcPixelHueShift(TaskFuncParams p) { hueShiftRows<true>(p); }
void MP_Task_calcPixelHueShiftReduced(TaskFuncParams p) { hueShiftRows<false>(p); }
void MP_Task_calcPixelHueExpose(TaskFuncParams p) { hueExposeRows<true>(p); }
void MP_Task_calcPixelHueExposeReduced(TaskFuncParams p) { hueExposeRows<false>(p); }
void MP_Task_calcPixelColorPalette(TaskFuncParams p) { paletteRows<false, true>(p); }
void MP_Task_calcPixelColorPaletteReduced(TaskFuncParams p) { paletteRows<false, false>(p); }
void MP_Task_calcPixelColorSpectrum(TaskFuncParams p) { paletteRows<true, true>(p); }
void MP_Task_calcPixelColorSpectrumReduced(TaskFuncParams p) { paletteRows<true, false>(p); }

// x^0.1, x^0.6, x^0.8 and sqrt(x) into MP_temp_table .. MP_temp4_table.
void MP_TaskPre2_calcPixelHueShift(TaskFuncParams p)
{
    for (int i = p.starty; i < p.endy; ++i) {
        const float x = (float)i * MP_SAMPLE_TO_UNIT;
        MP_temp_table[i] = powf(x, 0.1f);
        MP_temp2_table[i] = powf(x, 0.6f);
        MP_temp3_table[i] = powf(x, 0.8f);
        MP_temp4_table[i] = sqrtf(x);
    }
}

int MP_calcPixelHSL(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                    unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(TaskParamsV, width, height, source, dest, params, 5, MP_Task_calcPixelHSL,
                                 MP_Task_calcPixelHSLReduced, [&](HueVars &v) {
                                     readOffsets(v, params);
                                     MP_RunSplineTablePass(params, 3, MP_temp2_table);
                                 });
}

int MP_calcPixelAdjustHSL(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(TaskParamsV, width, height, source, dest, params, 6, MP_Task_calcPixelAdjustHSL,
                                 MP_Task_calcPixelAdjustHSLReduced, [&](HueVars &v) {
                                     readOffsets(v, params);
                                     v.tolerance = powf(params->p[3][0], 0.1f) * 0.4f + 0.55f;
                                     v.picked = MP_RGBToHSV(MP_RGBf{params->p[4][2], params->p[4][3], params->p[4][4]});
                                 });
}

int MP_calcPixelHueShift(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(TaskParamsV, width, height, source, dest, params, 7, MP_Task_calcPixelHueShift,
                                 MP_Task_calcPixelHueShiftReduced, [&](HueVars &v) {
                                     for (int b = 0; b < 6; ++b)
                                         v.band[b] = 360.0f * params->p[b][0] - 180.0f;
                                     MP_RunTableRanges(MP_TaskPre2_calcPixelHueShift,
                                                       MP_PassTemplate(params, &v, width), MP_TONE_TABLE);
                                 });
}

int MP_calcPixelHueExpose(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(TaskParamsV, width, height, source, dest, params, 7, MP_Task_calcPixelHueExpose,
                                 MP_Task_calcPixelHueExposeReduced, [&](HueVars &v) {
                                     for (int b = 0; b < 6; ++b)
                                         v.band[b] = 2.0f * params->p[b][0] - 1.0f;
                                 });
}

namespace {
int runPalette(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest, MP_Params *params,
               MP_TaskFunc full, MP_TaskFunc reduced)
{
    return MP_RunPointKernelVars(
        TaskParamsV, width, height, source, dest, params, 9, full, reduced,
        [&](HueVars &v) {
            for (int k = 0; k < 8; ++k)
                v.amount[k] = 2.0f * params->p[k][0] - 1.0f;
        },
        4);
}
} // namespace

int MP_calcPixelColorPalette(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return runPalette(width, height, source, dest, params, MP_Task_calcPixelColorPalette,
                      MP_Task_calcPixelColorPaletteReduced);
}

int MP_calcPixelColorSpectrum(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return runPalette(width, height, source, dest, params, MP_Task_calcPixelColorSpectrum,
                      MP_Task_calcPixelColorSpectrumReduced);
}

} // extern "C"
