// Local contour, colour contrast, veiling glare and bloom.
//
// - LocalContour: each channel s becomes s + w s^2, w growing with the
//   distance between the pixel's luminance and the edge-preserving mean of
//   the luminance around it.
// - ColorContrast: each channel is pushed away from its own edge-preserving
//   local mean by a power curve of the difference, then rescaled by the
//   pixel's luminance.
// - VeilingGlare: each channel's difference to its own edge-preserving local
//   mean is raised to a power between 0.5 and 1, which strengthens small
//   differences.
// - ImageBloom: a plain windowed mean of the luminance, tinted by a colour
//   temperature, squared and blended over the picture.
//
// The edge-preserving means weigh a sample by its spatial weight times
// 1 / (|luminance difference| / 65535 + 0.01). Every effect is mixed with
// the source by the masking curve over the pixel's luminance. A pixel whose
// window holds no sample (the radius raised to 1 with a coarse loop step)
// keeps the source as its effect.
#include "kernels/tone/MP_localcontour.h"
#include "kernels/denoise/MP_bilateral.h"
#include "kernels/tone/MP_tone.h"
#include "MP_colortemp.h"
#include "MP_detailmask.h"
#include "MP_tables.h"
#include "MP_tonetables.h"

#include <cmath>
#include <cstdlib>

namespace {

// The float one step above 0.01: the offset of the range weights.
constexpr float kRangeOffset = 0.0100000007f;

struct ContourVars : MP_BilateralVars {
    float S = 0.0f;          // the kernel's strength
    float S20 = 0.0f;        // LocalContour: 20 S
    float t = 0.0f;          // ColorContrast: S / 7
    float base = 0.0f;       // ImageBloom: mean temperature factor + 1
    MP_RGBf tint{};          // ImageBloom: temperature factors
    MP_DetailMaskVars lum{}; // ImageBloom's luminance pass (source and colour map)
};

ContourVars TaskParamsV;

const ContourVars &cv(const MP_BilateralVars &v) { return static_cast<const ContourVars &>(v); }

inline float maskMix(float s, float e, float N) { return s * (1.0f - N) + N * e; }
inline MP_RGBf maskMix(MP_RGBf s, MP_RGBf e, float N)
{
    return MP_RGBf{maskMix(s.r, e.r, N), maskMix(s.g, e.g, N), maskMix(s.b, e.b, N)};
}

// Range weight of the edge-preserving means at difference i.
inline void fillRange(float *table, int i)
{
    MP_BilateralMirror(table, i, 1.0f / ((float)i * MP_SAMPLE_TO_UNIT + kRangeOffset));
}

// The range-weighted mean of the luminance plane (range weights in
// MP_temp4_table).
struct LumMeanAcc : MP_LocalMeanAcc {
    int c;
    explicit LumMeanAcc(int centre) : MP_LocalMeanAcc(MP_temp4_table, centre), c(centre) {}
};

// --- LocalContour ---------------------------------------------------------------

struct Contour : MP_BilateralCentreFromBuffer {
    using Acc = LumMeanAcc;
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }
    static MP_RGBf effect(const MP_BilateralVars &bv, const Acc &a, const uint16_t *, MP_RGBf s, int K)
    {
        const float L = (float)K * MP_SAMPLE_TO_UNIT;
        const float m = a.S * MP_SAMPLE_TO_UNIT / a.W;
        const float w = 1.0f - (1.0f - std::fabs(L - m) * cv(bv).S20);
        auto e = [w](float x) { return MP_Clamp01(x + w * x * x); };
        return maskMix(s, MP_RGBf{e(s.r), e(s.g), e(s.b)}, MP_temp2_table[K]);
    }
    static void reduced(const MP_BilateralVars &bv, const Acc &a, const uint16_t *pix, int K, uint16_t *out)
    {
        MP_StoreRGB16(out, effect(bv, a, pix, MP_LoadRGB16(pix), K));
    }
};

// --- ColorContrast -------------------------------------------------------------
//
// The full pass takes the centre luminance from the pixel's float samples,
// the reduced pass from the 14-bit luminance plane; the two differ slightly.

template <bool Full> struct ColourContrast {
    using Acc = MP_BilateralRangeAcc<false>;
    static int centre(const MP_BilateralVars &v, const uint16_t *pix, int index)
    {
        if (Full)
            return MP_BilateralLumIndex(MP_BilateralLuminance(v, MP_LoadRGB16(pix)));
        return v.luminance[index];
    }
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }
    // The contrast of each channel before the mask; P from the contrast
    // table MP_temp_table.
    static MP_RGBf contrast(const MP_BilateralVars &bv, const Acc &a, MP_RGBf s, float L0)
    {
        const float t = cv(bv).t;
        const float inv = 1.0f / (0.001f + L0);
        auto e = [&](float x, float sum) {
            const float m = sum * MP_SAMPLE_TO_UNIT / a.W;
            const float d = x - m;
            const float P = MP_temp_table[MP_WrappedIndex(std::fabs(d) * 65535.0f)];
            const float base = m * t + (1.0f - t) * L0;
            const float c = d >= 0.0f ? base + P : base - P;
            return MP_Clamp01(c * x * inv);
        };
        return MP_RGBf{e(s.r, a.R), e(s.g, a.G), e(s.b, a.B)};
    }
    static MP_RGBf effect(const MP_BilateralVars &bv, const Acc &a, const uint16_t *, MP_RGBf s, int K0)
    {
        return maskMix(s, contrast(bv, a, s, MP_BilateralLuminance(bv, s)), MP_temp2_table[K0]);
    }
    static void reduced(const MP_BilateralVars &bv, const Acc &a, const uint16_t *pix, int K, uint16_t *out)
    {
        const MP_RGBf s = MP_LoadRGB16(pix);
        const MP_RGBf e = contrast(bv, a, s, (float)K * MP_SAMPLE_TO_UNIT);
        const float N = MP_temp2_table[K];
        const float keep = 65535.0f - 65535.0f * N, take = 65535.0f * N;
        out[0] = MP_BilateralSample(s.r * keep + e.r * take);
        out[1] = MP_BilateralSample(s.g * keep + e.g * take);
        out[2] = MP_BilateralSample(s.b * keep + e.b * take);
    }
};

// --- VeilingGlare ----------------------------------------------------------------

struct Glare : MP_BilateralCentreFromBuffer {
    using Acc = MP_BilateralRangeAcc<false>;
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }
    static MP_RGBf effect(const MP_BilateralVars &bv, const Acc &a, const uint16_t *, MP_RGBf s, int K)
    {
        const float S = cv(bv).S;
        auto e = [&](float x, float sum) {
            const float m = sum * MP_SAMPLE_TO_UNIT / a.W;
            const float g = m > x ? x - MP_temp_table[MP_SampleIndex((m - x) * 65535.0f)]
                                  : x + MP_temp_table[MP_SampleIndex((x - m) * 65535.0f)];
            return MP_Clamp01(g * S + x * (1.0f - S));
        };
        return maskMix(s, MP_RGBf{e(s.r, a.R), e(s.g, a.G), e(s.b, a.B)}, MP_temp2_table[K]);
    }
    // In sample units, the mean kept at 16 bits.
    static void reduced(const MP_BilateralVars &bv, const Acc &a, const uint16_t *pix, int K, uint16_t *out)
    {
        const float S = cv(bv).S, N = MP_temp2_table[K];
        const float inv = 1.0f / a.W;
        auto e = [&](int c, float sum) {
            const float v = (float)pix[c], m = sum * inv;
            const float g = m > v ? v - 65535.0f * MP_temp_table[MP_SampleIndex(m - v)]
                                  : v + 65535.0f * MP_temp_table[MP_SampleIndex(v - m)];
            const float e = std::clamp(g * S + v * (1.0f - S), 0.0f, 65535.0f);
            out[c] = MP_BilateralSample(v * (1.0f - N) + N * e);
        };
        e(0, a.R), e(1, a.G), e(2, a.B);
    }
};

// --- ImageBloom -------------------------------------------------------------------

struct Bloom : MP_BilateralCentreFromBuffer {
    // Plain spatial mean of the luminance plane.
    struct Acc {
        int c;
        float W = 0.0f, S = 0.0f;
        explicit Acc(int centre) : c(centre) {}
        void row(const float *sp, const uint16_t *lq, const uint16_t *, int xo, int p0, int p1, int s)
        {
            float w_ = W, s_ = S;
            for (int P = p0; P <= p1; P += s) {
                w_ += sp[P];
                s_ += sp[P] * (float)lq[xo + P];
            }
            W = w_, S = s_;
        }
    };
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }
    // Not limited: the layer step or the store limits it.
    static MP_RGBf effect(const MP_BilateralVars &bv, const Acc &a, const uint16_t *, MP_RGBf s, int K)
    {
        const ContourVars &v = cv(bv);
        const float L = (float)K * MP_SAMPLE_TO_UNIT;
        const float M = MP_sqrt_table[K];
        const float q = 1.0f / (L + 0.001f);
        const float m = a.S * MP_SAMPLE_TO_UNIT / a.W;
        const float k = v.S;
        auto e = [&](float x, float t) {
            const float g = (x * m * q * M + (1.0f - M) * m) * (v.base - t);
            return x * (1.0f - k) + 1.7f * g * g * k;
        };
        return maskMix(s, MP_RGBf{e(s.r, v.tint.r), e(s.g, v.tint.g), e(s.b, v.tint.b)}, MP_temp2_table[K]);
    }
    static void reduced(const MP_BilateralVars &bv, const Acc &a, const uint16_t *pix, int K, uint16_t *out)
    {
        MP_StoreRGB16(out, effect(bv, a, pix, MP_LoadRGB16(pix), K));
    }
};

// The plan of one of the four: the kernel's own passes, layer and geometry
// slots.
MP_BilateralPlan plan(MP_TaskFunc luminance, MP_TaskFunc spatial, MP_TaskFunc table, MP_TaskFunc full,
                      MP_TaskFunc reduced, int layerSlot)
{
    MP_BilateralPlan p(table, full, reduced);
    p.luminancePass = luminance;
    p.spatialPass = spatial;
    p.layerSlot = layerSlot;
    p.geometrySlot = layerSlot + 1;
    return p;
}

// Fresh pass variables with the window of the radius slider p[0][0] on the
// loop-step grid.
ContourVars &freshVars(MP_Params *params)
{
    ContourVars &v = TaskParamsV;
    v = ContourVars{};
    MP_SetGridWindow(v, 500.0f * params->p[0][0], params);
    return v;
}

} // namespace

extern "C" {

// Spline p[2] into MP_temp2_table, range weights into MP_temp4_table.
void MP_TaskPre1_calcPixelLocalContour(TaskFuncParams p)
{
    MP_BilateralMaskCurve(p.starty, p.endy, p.params, 2);
    for (int i = p.starty; i < p.endy; ++i)
        fillRange(MP_temp4_table, i);
}

// Spline p[2] into MP_temp2_table, range weights into MP_temp4_table, the
// contrast S x^(1 + 4x) into MP_temp_table.
void MP_TaskPre1_calcPixelColorContrast(TaskFuncParams p)
{
    const float S = cv(MP_BilateralVarsOf(p)).S;
    MP_BilateralMaskCurve(p.starty, p.endy, p.params, 2);
    for (int i = p.starty; i < p.endy; ++i) {
        const float x = (float)i * MP_SAMPLE_TO_UNIT;
        fillRange(MP_temp4_table, i);
        MP_temp_table[i] = S * powf(x, 1.0f + 4.0f * x);
    }
}

// Spline p[2] into MP_temp2_table, the glare x^(1 - S / 2) into
// MP_temp_table, range weights into MP_temp4_table.
void MP_TaskPre1_calcPixelVeilingGlare(TaskFuncParams p)
{
    const float e = 1.0f - 0.5f * cv(MP_BilateralVarsOf(p)).S;
    MP_BilateralMaskCurve(p.starty, p.endy, p.params, 2);
    for (int i = p.starty; i < p.endy; ++i) {
        MP_temp_table[i] = powf((float)i * MP_SAMPLE_TO_UNIT, e);
        fillRange(MP_temp4_table, i);
    }
}

// Spline p[3] into MP_temp2_table.
void MP_TaskPre1_calcPixelImageBloom(TaskFuncParams p) { MP_BilateralMaskCurve(p.starty, p.endy, p.params, 3); }

void MP_TaskPre2_calcPixelLocalContour(TaskFuncParams p) { MP_BilateralLuminancePass(p); }
void MP_TaskPre2_calcPixelColorContrast(TaskFuncParams p) { MP_BilateralLuminancePass(p); }
void MP_TaskPre2_calcPixelVeilingGlare(TaskFuncParams p) { MP_BilateralLuminancePass(p); }
// The framework's luminance picture pass into the skeleton's plane.
void MP_TaskPre2_calcPixelBloom(TaskFuncParams p)
{
    const ContourVars &v = cv(MP_BilateralVarsOf(p));
    MP_DetailMaskVars m = v.lum;
    m.lumpic = const_cast<uint16_t *>(v.luminance);
    TaskFuncParams q = p;
    q.vars = &m;
    MP_TaskPreLumPic_calcPixelMask(q);
}
void MP_TaskPre3_calcPixelLocalContour(TaskFuncParams p) { MP_BilateralSpatialPass(p); }
void MP_TaskPre3_calcPixelColorContrast(TaskFuncParams p) { MP_BilateralSpatialPass(p); }
void MP_TaskPre3_calcPixelVeilingGlare(TaskFuncParams p) { MP_BilateralSpatialPass(p); }
void MP_TaskPre3_calcPixelImageBloom(TaskFuncParams p) { MP_BilateralSpatialPass(p); }

void MP_Task_calcPixelLocalContour(TaskFuncParams p) { MP_BilateralFullPass<Contour>(p); }
void MP_Task_calcPixelLocalContourReduced_split(TaskFuncParams p) { MP_BilateralReducedPass<Contour>(p); }
void MP_Task_calcPixelColorContrast(TaskFuncParams p) { MP_BilateralFullPass<ColourContrast<true>>(p); }
void MP_Task_calcPixelColorContrastReduced_split(TaskFuncParams p)
{
    MP_BilateralReducedPass<ColourContrast<false>>(p);
}
void MP_Task_calcPixelVeilingGlare(TaskFuncParams p) { MP_BilateralFullPass<Glare>(p); }
void MP_Task_calcPixelVeilingGlareReduced_split(TaskFuncParams p) { MP_BilateralReducedPass<Glare>(p); }
void MP_Task_calcPixelImageBloom(TaskFuncParams p) { MP_BilateralFullPass<Bloom>(p); }
void MP_Task_calcPixelImageBloomReduced_split(TaskFuncParams p) { MP_BilateralReducedPass<Bloom>(p); }

// Reads only the luminance plane and the pixel's own samples: the result
// goes straight into the destination, the plane into the scratch buffer.
int MP_calcPixelLocalContour(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    ContourVars &v = freshVars(params);
    v.S = (params->p[1][0] - 0.5f) * 3.0f;
    v.S20 = 20.0f * v.S;
    MP_BilateralPlan p = plan(MP_TaskPre2_calcPixelLocalContour, MP_TaskPre3_calcPixelLocalContour,
                              MP_TaskPre1_calcPixelLocalContour, MP_Task_calcPixelLocalContour,
                              MP_Task_calcPixelLocalContourReduced_split, 3);
    p.inPlace = true;
    return MP_BilateralRun(p, v, width, height, source, dest, params);
}

int MP_calcPixelColorContrast(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    ContourVars &v = freshVars(params);
    v.S = (params->p[1][0] - 0.25f) * 8.0f;
    v.t = v.S / 7.0f;
    return MP_BilateralRun(plan(MP_TaskPre2_calcPixelColorContrast, MP_TaskPre3_calcPixelColorContrast,
                                MP_TaskPre1_calcPixelColorContrast, MP_Task_calcPixelColorContrast,
                                MP_Task_calcPixelColorContrastReduced_split, 3),
                           v, width, height, source, dest, params);
}

int MP_calcPixelVeilingGlare(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    ContourVars &v = freshVars(params);
    v.S = params->p[1][0];
    return MP_BilateralRun(plan(MP_TaskPre2_calcPixelVeilingGlare, MP_TaskPre3_calcPixelVeilingGlare,
                                MP_TaskPre1_calcPixelVeilingGlare, MP_Task_calcPixelVeilingGlare,
                                MP_Task_calcPixelVeilingGlareReduced_split, 3),
                           v, width, height, source, dest, params);
}

// The window is flat (spatial index (i^2 + j^2) / r^2). The colour map of
// the adaptive luminance mode is allocated only in that mode.
int MP_calcPixelImageBloom(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    uint16_t *colmap = nullptr;
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
        colmap = static_cast<uint16_t *>(std::malloc((size_t)width * height * 6));
        if (!colmap)
            return -1;
        MP_calcTMcalcColmap(source, colmap, (int)width, (int)height, (int)bytesPerPixelIn, (int)bytesPerPixelOut,
                            params->p[0][0]);
    }
    ContourVars &v = freshVars(params);
    v.S = params->p[1][0] * 0.5f;
    float tr = 0.0f, tg = 0.0f, tb = 0.0f;
    MP_UI_GetRGBFromTemperatur(&tr, &tg, &tb, params->p[2][0] * 15500.0f + 1000.0f);
    v.tint = MP_RGBf{tr, tg, tb};
    v.base = (tr + tg + tb) * 0.33333f + 1.0f;
    v.lum.width = (int)width;
    v.lum.height = (int)height;
    v.lum.source = source;
    v.lum.colmap = colmap;
    MP_BilateralPlan p = plan(MP_TaskPre2_calcPixelBloom, MP_TaskPre3_calcPixelImageBloom,
                              MP_TaskPre1_calcPixelImageBloom, MP_Task_calcPixelImageBloom,
                              MP_Task_calcPixelImageBloomReduced_split, 4);
    p.spatialInverseSquare = true;
    const int result = MP_BilateralRun(p, v, width, height, source, dest, params);
    std::free(colmap);
    return result;
}

} // extern "C"
