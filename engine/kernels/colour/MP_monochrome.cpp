// Monochrome, colour-key and film-look kernels.
//
// - Greyscale: grey from the channel mean, weighted by the pixel's hue in
//   proportion to its saturation.
// - ColorFilter: monochrome or tinted picture through a photographic filter
//   colour chosen on a six-colour wheel.
// - BlackWhite: hard black and white by a local threshold: the quantile of
//   the 8-bit luminance histogram of the pixel's window.
// - Sepia: the luminance toned with a colour, mixed in by a tone curve.
// - SinCity / InvSinCity: colour key: pixels whose colour direction matches
//   the key keep (or lose) their colour, the rest turn grey.
// - BleachBypass: a contrast S-curve as a luminance gain, with desaturation.
// - UnderWater: red, then green, then blue absorbed with depth and towards
//   the bottom of the picture.
#include "kernels/colour/MP_colour.h"
#include "kernels/denoise/MP_bilateral.h"
#include "MP_runtime.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// Filter colours of the six hues red, yellow, green, cyan, blue, magenta.
constexpr float kFilterColours[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                        {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

struct MonoVars : MP_ImageVars {
    float hueWeight[7] = {};      // Greyscale: 2 p[k][0], the first repeated at the end
    MP_RGBf filter{};             // ColorFilter: the filter's channel weights
    float mono = 0.0f;            // ColorFilter: monochrome share m
    MP_RGBf tint{};               // Sepia: tone colour relative to its mean, + 1
    int tint14[3] = {0, 0, 0};    // Sepia: trunc(16383 tint)
    MP_RGBf key{};                // colour key: unit direction of the key colour
    float keep = 0.0f;            // BleachBypass: colour kept
    float depth = 0.0f;           // UnderWater
};

MonoVars TaskParamsV;

const MonoVars &vars(const TaskFuncParams &p) { return MP_PassVars<MonoVars>(p); }

// A pass over the rows: effect(s, x, y, i) of the source pixel in 0..1 through
// layer and geometry (Full), or stored limited to 0..1.
template <bool Full, class Effect> inline void unitRows(const MonoVars &v, const TaskFuncParams &p, Effect &&effect)
{
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        if (Full)
            MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y, [&](MP_RGBf s) { return effect(s, x, y, i); });
        else
            MP_StoreRGB16(v.dest + i, effect(MP_LoadRGB16(v.source + i), x, y, i));
    });
}

inline MP_RGBf grey3(float g) { return MP_RGBf{g, g, g}; }

// --- Greyscale -----------------------------------------------------------------

// Grey value of a pixel in the units of its samples.
inline float greyValue(const float *w, MP_RGBf c)
{
    const MP_HSV hsv = MP_RGBToHSV(c);
    if (!(hsv.v > 0.0f))
        return 0.0f;
    const int k = std::clamp((int)floorf(hsv.h / 60.0f), 0, 5);
    const float lo = 60.0f * (float)k;
    const float W = ((lo + 60.0f - hsv.h) * w[k] + (hsv.h - lo) * w[k + 1]) * (1.0f / 60.0f);
    return (hsv.s * W + (1.0f - hsv.s)) * (c.r + c.g + c.b) * 0.3333f;
}

void greyscaleFull(TaskFuncParams p)
{
    const MonoVars &v = vars(p);
    unitRows<true>(v, p, [&](MP_RGBf, int, int, size_t i) {
        const uint16_t *px = v.source + i;
        return grey3(MP_Clamp01(greyValue(v.hueWeight, MP_RGBf{(float)px[0], (float)px[1], (float)px[2]}) *
                                MP_SAMPLE_TO_UNIT));
    });
}

void greyscaleReduced(TaskFuncParams p)
{
    const MonoVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        const uint16_t *px = v.source + i;
        const uint16_t g = MP_BilateralSample(greyValue(v.hueWeight, MP_RGBf{(float)px[0], (float)px[1], (float)px[2]}));
        v.dest[i] = v.dest[i + 1] = v.dest[i + 2] = g;
    });
}

// --- ColorFilter ---------------------------------------------------------------

// The filtered colour in the units of the samples, `one` being full scale.
inline MP_RGBf filtered(const MonoVars &v, MP_RGBf c, float one)
{
    const MP_RGBf F = v.filter;
    const float sum = F.r + F.g + F.b;
    const float Y = std::min(one, (F.r * c.r + F.g * c.g + F.b * c.b) * (sum > 0.0f ? 1.0f / sum : 1.0f));
    const float mean = std::max(0.001f, (c.r + c.g + c.b) * 0.33333f);
    const float k = Y / mean * (1.0f - v.mono);
    const float m = v.mono;
    return MP_RGBf{c.r * k + m * Y, c.g * k + m * Y, c.b * k + m * Y};
}

void colorFilterFull(TaskFuncParams p)
{
    const MonoVars &v = vars(p);
    unitRows<true>(v, p, [&](MP_RGBf s, int, int, size_t) {
        const MP_RGBf e = filtered(v, s, 1.0f);
        return MP_RGBf{MP_Clamp01(e.r), MP_Clamp01(e.g), MP_Clamp01(e.b)};
    });
}

void colorFilterReduced(TaskFuncParams p)
{
    const MonoVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        const uint16_t *px = v.source + i;
        const MP_RGBf e = filtered(v, MP_RGBf{(float)px[0], (float)px[1], (float)px[2]}, 65535.0f);
        v.dest[i] = MP_BilateralSample(e.r);
        v.dest[i + 1] = MP_BilateralSample(e.g);
        v.dest[i + 2] = MP_BilateralSample(e.b);
    });
}

// --- Sepia ---------------------------------------------------------------------

void sepiaFull(TaskFuncParams p)
{
    const MonoVars &v = vars(p);
    const MP_RGBf t = v.tint;
    unitRows<true>(v, p, [&](MP_RGBf s, int, int, size_t) {
        const float L = MP_Luminance(p.params, s);
        const float E = MP_temp_table[MP_WrappedIndex(L * 65535.0f)];
        const float keep = 1.0f - E;
        return MP_RGBf{s.r * keep + t.r * L * E, s.g * keep + t.g * L * E, s.b * keep + t.b * L * E};
    });
}

// 14-bit fixed point; the luminance index is limited to 65535 (weights
// summing above 1 would pass the table), the result to 0..65535.
void sepiaReduced(TaskFuncParams p)
{
    const MonoVars &v = vars(p);
    const MP_LumWeights14 w = MP_MakeLumWeights14(p.params);
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        const uint16_t *px = v.source + i;
        const int64_t L = MP_FixedLuminance(w, px);
        const int64_t E = (int64_t)(MP_temp_table[L] * 16384.0f);
        for (int c = 0; c < 3; ++c) {
            const int64_t o = ((int64_t)px[c] * (16384 - E) + ((L * v.tint14[c]) >> 14) * E) >> 14;
            v.dest[i + c] = (uint16_t)std::clamp<int64_t>(o, 0, 65535);
        }
    });
}

// --- SinCity / InvSinCity --------------------------------------------------------

template <bool Inverse> inline MP_RGBf keyed(const MonoVars &v, const MP_Params *params, MP_RGBf s)
{
    const float G = MP_temp_table[MP_WrappedIndex(MP_Luminance(params, s) * 65535.0f)];
    const float Tr = MP_temp2_table[MP_WrappedIndex(s.r * 65535.0f)];
    const float Tg = MP_temp2_table[MP_WrappedIndex(s.g * 65535.0f)];
    const float Tb = MP_temp2_table[MP_WrappedIndex(s.b * 65535.0f)];
    const float Tsum = Tr + Tg + Tb;
    const float O = Tsum > 0.0f ? (s.r + s.g + s.b) / Tsum : 1.0f;
    const MP_RGBf K{std::min(1.0f, Tr * O), std::min(1.0f, Tg * O), std::min(1.0f, Tb * O)};
    const MP_RGBf d = MP_normalize(MP_RGBf{s.r + 0.001f, s.g + 0.001f, s.b + 0.001f});
    const float D = (std::fabs(v.key.r - d.r) + std::fabs(v.key.g - d.g) + std::fabs(v.key.b - d.b)) * 0.333333f;
    if (!Inverse) {
        // The colour part's share (1 - D)^8.
        const float t = 1.0f - D, t2 = t * t, t4 = t2 * t2, a = t4 * t4, g = 1.0f - a;
        return MP_RGBf{K.r * a + g * G, K.g * a + g * G, K.b * a + g * G};
    }
    const float dd = D * 1.2f - 0.2f;
    if (dd < 0.0f)
        return grey3(G);
    // The grey share (1 - d)^4.
    const float t = 1.0f - dd, t2 = t * t, P = t2 * t2, a = 1.0f - P;
    return MP_RGBf{K.r * a + P * G, K.g * a + P * G, K.b * a + P * G};
}

template <bool Inverse, bool Full> void keyRows(TaskFuncParams p)
{
    const MonoVars &v = vars(p);
    unitRows<Full>(v, p, [&](MP_RGBf s, int, int, size_t) { return keyed<Inverse>(v, p.params, s); });
}

// --- BleachBypass ----------------------------------------------------------------

void bleachFull(TaskFuncParams p)
{
    const MonoVars &v = vars(p);
    const float keep = v.keep, grey = 1.0f - v.keep;
    unitRows<true>(v, p, [&](MP_RGBf s, int, int, size_t) {
        const int i = MP_WrappedIndex(MP_Luminance(p.params, s) * 65535.0f);
        const float gain = MP_temp_table[i], E = MP_temp2_table[i];
        const MP_RGBf c{std::min(1.0f, s.r * gain), std::min(1.0f, s.g * gain), std::min(1.0f, s.b * gain)};
        const float H = MP_Luminance(p.params, c) * grey;
        const float own = 1.0f - E;
        return MP_RGBf{s.r * own + (c.r * keep + H) * E, s.g * own + (c.g * keep + H) * E,
                       s.b * own + (c.b * keep + H) * E};
    });
}

// In sample units; the luminance index is limited to 65535.
void bleachReduced(TaskFuncParams p)
{
    const MonoVars &v = vars(p);
    const float keep = v.keep, grey = 1.0f - v.keep;
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        const uint16_t *px = v.source + i;
        const MP_RGBf s{(float)px[0], (float)px[1], (float)px[2]};
        const int l = MP_SampleIndex(MP_Luminance(p.params, s));
        const float gain = MP_temp_table[l], E = MP_temp2_table[l];
        const MP_RGBf c{std::min(65535.0f, s.r * gain), std::min(65535.0f, s.g * gain),
                        std::min(65535.0f, s.b * gain)};
        const float H = MP_Luminance(p.params, c) * grey;
        const float own = 1.0f - E;
        v.dest[i] = MP_BilateralSample(s.r * own + (c.r * keep + H) * E);
        v.dest[i + 1] = MP_BilateralSample(s.g * own + (c.g * keep + H) * E);
        v.dest[i + 2] = MP_BilateralSample(s.b * own + (c.b * keep + H) * E);
    });
}

// --- UnderWater --------------------------------------------------------------------

// 14-bit keep factors of row y: red, green and blue absorbed in turn as the
// depth grows.
inline void waterFactors(const MonoVars &v, int y, int f[3])
{
    const float g = ((float)y / (float)v.height) * 0.2f + v.depth;
    const float a[3] = {MP_Clamp01(1.5f * g), MP_Clamp01(1.5f * (g - 0.25f)), MP_Clamp01(1.5f * (g - 0.5f))};
    for (int c = 0; c < 3; ++c)
        f[c] = 16384 - (int)(a[c] * 16384.0f);
}

void waterReduced(TaskFuncParams p)
{
    const MonoVars &v = vars(p);
    for (int y = p.starty; y < p.endy; ++y) {
        int f[3];
        waterFactors(v, y, f);
        const size_t i0 = 3 * (size_t)y * v.width, i1 = i0 + 3 * (size_t)v.width;
        for (size_t i = i0; i < i1; i += 3)
            for (int c = 0; c < 3; ++c)
                v.dest[i + c] = (uint16_t)(((int)v.source[i + c] * f[c]) >> 14);
    }
}

void waterFull(TaskFuncParams p)
{
    const MonoVars &v = vars(p);
    int f[3] = {16384, 16384, 16384};
    int row = -1;
    unitRows<true>(v, p, [&](MP_RGBf, int, int y, size_t i) {
        if (y != row)
            waterFactors(v, row = y, f);
        const uint16_t *px = v.source + i;
        return MP_RGBf{(float)((px[0] * f[0]) >> 14) * MP_SAMPLE_TO_UNIT,
                       (float)((px[1] * f[1]) >> 14) * MP_SAMPLE_TO_UNIT,
                       (float)((px[2] * f[2]) >> 14) * MP_SAMPLE_TO_UNIT};
    });
}


// --- BlackWhite ----------------------------------------------------------------------
//
// Runs on the bilateral family's skeleton without spatial weights: the
// window only counts the 8-bit luminances of its samples.

struct BlackWhiteVars : MP_BilateralVars {
    float q = 0.0f; // threshold quantile
};

BlackWhiteVars BlackWhiteParamsV;

struct BlackWhite : MP_BilateralCentreFromBuffer {
    struct Acc {
        int c;
        int n = 0;
        int hist[256];
        explicit Acc(int centre) : c(centre) { std::memset(hist, 0, sizeof(hist)); }
        void row(const float *, const uint16_t *lq, const uint16_t *, int xo, int p0, int p1, int s)
        {
            for (int P = p0; P <= p1; P += s)
                ++hist[lq[xo + P]];
            n += (p1 - p0) / s + 1;
        }
    };
    // Every window gives a threshold, an empty one too.
    static bool empty(const Acc &) { return false; }

    // The threshold: (b + 1) / 256 for the first bin b at which the samples
    // in bins 0..b outnumber trunc(n q); 0 when that count is negative, 1
    // when no bin gets there (q of 1 or more, or no samples).
    static float threshold(const Acc &a, float q)
    {
        const float kf = (float)a.n * q;
        if (!(kf > -1.0f))
            return 0.0f;
        const int k = kf < (float)INT_MAX ? (int)kf : INT_MAX;
        int sum = 0;
        for (int b = 0; b < 256; ++b) {
            sum += a.hist[b];
            if (sum > k)
                return (float)(b + 1) / 256.0f;
        }
        return 1.0f;
    }
    static MP_RGBf effect(const MP_BilateralVars &bv, const Acc &a, const uint16_t *, MP_RGBf s, int)
    {
        const float A = threshold(a, static_cast<const BlackWhiteVars &>(bv).q);
        const float lum = MP_BilateralLuminance(bv, s);
        const float bw = lum >= A ? 1.0f : 0.0f;
        const float C = MP_temp2_table[MP_WrappedIndex(lum * 65535.0f)];
        const float keep = 1.0f - C;
        return MP_RGBf{s.r * keep + bw * C, s.g * keep + bw * C, s.b * keep + bw * C};
    }
    static void reduced(const MP_BilateralVars &bv, const Acc &a, const uint16_t *pix, int c, uint16_t *out)
    {
        MP_StoreRGB16(out, effect(bv, a, pix, MP_LoadRGB16(pix), c));
    }
};

} // namespace

extern "C" {

void MP_Task_calcPixelGreyscale(TaskFuncParams p) { greyscaleFull(p); }
void MP_Task_calcPixelGreyscaleReduced(TaskFuncParams p) { greyscaleReduced(p); }
void MP_Task_calcPixelColorFilter(TaskFuncParams p) { colorFilterFull(p); }
void MP_Task_calcPixelColorFilterReduced(TaskFuncParams p) { colorFilterReduced(p); }
void MP_Task_calcPixelSepia(TaskFuncParams p) { sepiaFull(p); }
void MP_Task_calcPixelSepiaReduced(TaskFuncParams p) { sepiaReduced(p); }
void MP_Task_calcPixelSinCity(TaskFuncParams p) { keyRows<false, true>(p); }
void MP_Task_calcPixelSinCityReduced(TaskFuncParams p) { keyRows<false, false>(p); }
void MP_Task_calcPixelInvSinCity(TaskFuncParams p) { keyRows<true, true>(p); }
void MP_Task_calcPixelInvSinCityReduced(TaskFuncParams p) { keyRows<true, false>(p); }
void MP_Task_calcPixelBleachBypass(TaskFuncParams p) { bleachFull(p); }
void MP_Task_calcPixelBleachBypassReduced(TaskFuncParams p) { bleachReduced(p); }
void MP_Task_calcPixelUnderWater(TaskFuncParams p) { waterFull(p); }
void MP_Task_calcPixelUnderWaterReduced(TaskFuncParams p) { waterReduced(p); }

// The colour key's grey curve p[0] into MP_temp_table and the channel curve
// ln(x + 1)^3 / ln(2)^3 into MP_temp2_table.
void MP_TaskPre1_calcPixelSinCity(TaskFuncParams p)
{
    static const float kNorm = 1.0f / (float)std::pow(std::log(2.0), 3.0);
    MP_cubicSplineTableCurve(p.starty, p.endy, MP_temp_table, p.params->p[0]);
    for (int i = p.starty; i < p.endy; ++i)
        MP_temp2_table[i] = powf(logf((float)i * MP_SAMPLE_TO_UNIT + 1.0f), 3.0f) * kNorm;
}
void MP_TaskPre1_calcPixelInvSinCity(TaskFuncParams p) { MP_TaskPre1_calcPixelSinCity(p); }

// The contrast curve through (0, 0), (0.2, y1), (0.4, y2), (0.6, 1 - y2),
// (0.8, 1 - y1), (1, 1) as a gain (divided by x) into MP_temp_table, the
// tone curve p[2] into MP_temp2_table.
void MP_TaskPre1_calcPixelBleachBypass(TaskFuncParams p)
{
    const float a = 1.0f + p.params->p[0][0];
    const float y1 = MP_pow(0.2f, a), y2 = MP_pow(0.4f, a);
    MP_cubicSplineTable(p.starty, p.endy, MP_temp_table, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, y1, y2,
                        1.0f - y2, 1.0f - y1, 1.0f);
    for (int i = p.starty; i < p.endy; ++i)
        MP_temp_table[i] /= (float)std::max(i, 1) / 65535.0f;
    MP_cubicSplineTableCurve(p.starty, p.endy, MP_temp2_table, p.params->p[2]);
}

int MP_calcPixelGreyscale(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(
        TaskParamsV, width, height, source, dest, params, 7, MP_Task_calcPixelGreyscale,
        MP_Task_calcPixelGreyscaleReduced,
        [&](MonoVars &v) {
            for (int k = 0; k < 6; ++k)
                v.hueWeight[k] = 2.0f * params->p[k][0];
            v.hueWeight[6] = v.hueWeight[0];
        },
        4);
}

// The wheel position 6 p[0][0] picks two neighbouring filter colours by its
// whole part taken modulo 6 (never negative: -0.5 picks cyan like 0.5) and
// mixes them by its fraction.
int MP_calcPixelColorFilter(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(
        TaskParamsV, width, height, source, dest, params, 4, MP_Task_calcPixelColorFilter,
        MP_Task_calcPixelColorFilterReduced,
        [&](MonoVars &v) {
            float x = 6.0f * params->p[0][0];
            if (!(std::fabs(x) < 1.0e6f))
                x = 0.0f;
            const int whole = (int)x;
            const int i0 = ((whole % 6) + 6) % 6, i1 = (((whole + 1) % 6) + 6) % 6;
            const float t = x - floorf(x);
            const float w = 4.0f * params->p[1][0];
            const float rest = (1.0f - w) * 0.5f;
            float F[3];
            for (int c = 0; c < 3; ++c)
                F[c] = (kFilterColours[i0][c] * (1.0f - t) + kFilterColours[i1][c] * t) * w + rest;
            v.filter = MP_RGBf{F[0], F[1], F[2]};
            v.mono = params->p[2][0];
        },
        4);
}

int MP_calcPixelSepia(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                      unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(TaskParamsV, width, height, source, dest, params, 3, MP_Task_calcPixelSepia,
                                 MP_Task_calcPixelSepiaReduced, [&](MonoVars &v) {
                                     const float *c = &params->p[1][2];
                                     const float mean = (c[0] + c[1] + c[2]) / 3.0f;
                                     v.tint = MP_RGBf{c[0] - mean + 1.0f, c[1] - mean + 1.0f, c[2] - mean + 1.0f};
                                     v.tint14[0] = (int)(v.tint.r * 16383.0f);
                                     v.tint14[1] = (int)(v.tint.g * 16383.0f);
                                     v.tint14[2] = (int)(v.tint.b * 16383.0f);
                                     MP_RunSplineTablePass(params, 0, MP_temp_table);
                                 });
}

namespace {
int runKey(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest, MP_Params *params,
           MP_TaskFunc table, MP_TaskFunc full, MP_TaskFunc reduced)
{
    return MP_RunPointKernelVars(TaskParamsV, width, height, source, dest, params, 3, full, reduced, [&](MonoVars &v) {
        const float *c = &params->p[1][2];
        v.key = MP_normalize(MP_RGBf{c[0] + 0.001f, c[1] + 0.001f, c[2] + 0.001f});
        MP_RunTableRanges(table, MP_PassTemplate(params, &v, width), MP_TONE_TABLE);
    });
}
} // namespace

int MP_calcPixelSinCity(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                        unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return runKey(width, height, source, dest, params, MP_TaskPre1_calcPixelSinCity, MP_Task_calcPixelSinCity,
                  MP_Task_calcPixelSinCityReduced);
}

int MP_calcPixelInvSinCity(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return runKey(width, height, source, dest, params, MP_TaskPre1_calcPixelInvSinCity, MP_Task_calcPixelInvSinCity,
                  MP_Task_calcPixelInvSinCityReduced);
}

int MP_calcPixelBleachBypass(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(
        TaskParamsV, width, height, source, dest, params, 4, MP_Task_calcPixelBleachBypass,
        MP_Task_calcPixelBleachBypassReduced,
        [&](MonoVars &v) {
            v.keep = 1.0f - params->p[1][0];
            MP_RunTableRanges(MP_TaskPre1_calcPixelBleachBypass, MP_PassTemplate(params, &v, width), MP_TONE_TABLE);
        },
        4);
}

int MP_calcPixelUnderWater(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(TaskParamsV, width, height, source, dest, params, 2, MP_Task_calcPixelUnderWater,
                                 MP_Task_calcPixelUnderWaterReduced, [&](MonoVars &v) { v.depth = params->p[0][0]; });
}

// The 8-bit luminance (14-bit weights, >> 8) of the rows of the source into
// the skeleton's plane.
void MP_TaskPre2_calcPixelBlackWhite(TaskFuncParams p)
{
    const MP_BilateralVars &v = MP_BilateralVarsOf(p);
    MP_LuminanceRows(v.image, const_cast<uint16_t *>(v.luminance), v.width, p.starty, p.endy, p.params);
    uint16_t *row = const_cast<uint16_t *>(v.luminance) + (size_t)p.starty * v.width;
    const size_t n = (size_t)(p.endy - p.starty) * v.width;
    for (size_t i = 0; i < n; ++i)
        row[i] >>= 8;
}
void MP_TaskPre1_calcPixelBlackWhite(TaskFuncParams p) { MP_BilateralMaskCurve(p.starty, p.endy, p.params, 2); }
void MP_Task_calcPixelBlackWhite(TaskFuncParams p) { MP_BilateralFullPass<BlackWhite>(p); }
void MP_Task_calcPixelBlackWhiteReduced(TaskFuncParams p) { MP_BilateralReducedPass<BlackWhite>(p); }

// The window of the radius slider p[0][0] on the loop-step grid; the
// luminance plane in the scratch buffer, the result straight into the
// destination (the window reads only the plane).
int MP_calcPixelBlackWhite(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    BlackWhiteVars &v = BlackWhiteParamsV;
    v = BlackWhiteVars{};
    MP_SetGridWindow(v, 500.0f * params->p[0][0], params);
    v.q = params->p[1][0];
    MP_BilateralPlan plan(MP_TaskPre1_calcPixelBlackWhite, MP_Task_calcPixelBlackWhite,
                          MP_Task_calcPixelBlackWhiteReduced);
    plan.luminancePass = MP_TaskPre2_calcPixelBlackWhite;
    plan.spatial = false;
    plan.inPlace = true;
    plan.layerSlot = 3;
    plan.geometrySlot = 4;
    plan.progressEvery = 4;
    return MP_BilateralRun(plan, v, width, height, source, dest, params);
}

} // extern "C"
