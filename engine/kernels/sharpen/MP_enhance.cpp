// Edge enhancers.
//
// Each walks the window of radius r around a pixel on the loop-step grid
// (the bilateral family's walk), weighs every sample by its spatial weight W
// and a range weight N = 1 / (|L1 - Lc| / 65535 + 0.001) that favours
// samples of similar luminance, and forms the weighted mean of a signed
// deviation S of the sample's luminance L1 from the reference Lc: negative
// for brighter samples, positive for darker ones. The pixel is then scaled
// by one factor built from that deviation:
//
// - Enhance: S = sqrt of the difference; a macro boost 1 + 1.3 d and a micro
//   boost 1 + 5 d / |O|, mixed by the microdetail control, applied by the
//   detail control and masked by a luminance curve.
// - ColorEnhance: S = the difference to a power, only for pixels whose hue
//   lies near a chosen colour.
// - ArtworkEnhance: two sweeps, the first for a range-weighted mean
//   luminance, the second for the deviations from that mean.
//
// Range weights, deviations and the curves are tables filled before the
// main pass; the walk reads one luminance and three table entries per
// sample.
#include "MP_calc.h"
#include "kernels/denoise/MP_bilateral.h"
#include "kernels/sharpen/MP_enhance.h"

namespace {

// Pass variables: the skeleton's, with u in `strength`, the deviation power
// in `exponent` and ColorEnhance's unit colour in `colour`, plus the
// microdetail share.
struct EnhanceVars : MP_BilateralVars {
    float micro = 0.0f; // m
};

const EnhanceVars &enhanceVars(const MP_BilateralVars &v) { return static_cast<const EnhanceVars &>(v); }

// One sweep over the window: w = sum of W N and d = sum of W N S, N and S
// read at 0x10000 + L1 - c. RangeInTemp4 picks the tables: range weights in
// MP_temp4_table and deviations in MP_temp_table, or the other way round.
template <bool RangeInTemp4> struct Sweep {
    int c;
    float w = 0.0f, d = 0.0f;
    explicit Sweep(int centre) : c(centre) {}
    void row(const float *sp, const uint16_t *lq, const uint16_t *, int xo, int p0, int p1, int s)
    {
        const float *N = (RangeInTemp4 ? MP_temp4_table : MP_temp_table) + MP_BL_MIRROR - c;
        const float *S = (RangeInTemp4 ? MP_temp_table : MP_temp4_table) + MP_BL_MIRROR - c;
        float w_ = w, d_ = d;
        for (int P = p0; P <= p1; P += s) {
            const int q = lq[xo + P];
            const float t = sp[P] * N[q];
            w_ += t;
            d_ += t * S[q];
        }
        w = w_, d = d_;
    }
};

// Range weight and signed deviation of difference i at both entries of the
// mirrored tables.
inline void fillValue(float *range, float *dev, int i, float deviation)
{
    const float x = (float)i * MP_SAMPLE_TO_UNIT;
    MP_BilateralMirror(range, i, 1.0f / (x + 0.001f));
    dev[MP_BL_MIRROR + i] = -deviation;
    dev[0xFFFF - i] = deviation;
}

inline MP_RGBf scale(MP_RGBf o, float k) { return MP_RGBf{o.r * k, o.g * k, o.b * k}; }

// --- Enhance -------------------------------------------------------------------

struct Enhance : MP_BilateralCentreFromBuffer {
    using Acc = Sweep<false>;
    static bool empty(const Acc &a) { return !(a.w > 0.0f); }

    // E = O (1 - v) + O J v with the curve value v.
    static MP_RGBf enhanced(const MP_BilateralVars &bv, const Acc &a, MP_RGBf o, float v)
    {
        const EnhanceVars &ev = enhanceVars(bv);
        const float u = ev.strength, m = ev.micro;
        const float d = (1.0f / a.w) * a.d;
        const float f = 1.0f + 1.3f * d;
        const float g = 1.0f + 5.0f * d / (sqrtf(o.r * o.r + o.g * o.g + o.b * o.b) + 0.001f);
        const float J = 1.0f - u + u * ((1.0f - m) * f + m * g);
        const float keep = 1.0f - v;
        return MP_RGBf{o.r * keep + o.r * J * v, o.g * keep + o.g * J * v, o.b * keep + o.b * J * v};
    }
    // The full pass reads the curve at trunc(65535 (L0 / 65535)), which can
    // be one entry below L0.
    static MP_RGBf effect(const MP_BilateralVars &bv, const Acc &a, const uint16_t *, MP_RGBf o, int c)
    {
        return enhanced(bv, a, o, MP_temp3_table[(int)(65535.0f * ((float)c * MP_SAMPLE_TO_UNIT)) & 0xFFFF]);
    }
    static void reduced(const MP_BilateralVars &bv, const Acc &a, const uint16_t *pix, int c, uint16_t *out)
    {
        MP_StoreRGB16(out, enhanced(bv, a, MP_LoadRGB16(pix), MP_temp3_table[c]));
    }
};

// --- ColorEnhance --------------------------------------------------------------

struct ColorEnhance : MP_BilateralCentreFromBuffer {
    // The window's sums and the pixel's colour weight tw.
    struct Acc : Sweep<true> {
        float tw = 0.0f;
        explicit Acc(int centre) : Sweep<true>(centre) {}
    };
    static bool empty(const Acc &) { return false; }

    // Colour weight of a pixel: how near its hue lies to the chosen unit
    // colour n, through (1 - dist / 3)^24; not above 0 for far colours
    // (black included).
    static float colourWeight(const MP_BilateralVars &v, MP_RGBf o, float &Dn)
    {
        Dn = 1.0f / (sqrtf(o.r * o.r + o.g * o.g + o.b * o.b) + 0.001f);
        const float dist =
            fabsf(v.colour[0] - o.r * Dn) + fabsf(v.colour[1] - o.g * Dn) + fabsf(v.colour[2] - o.b * Dn);
        const int idx = (int)((1.0f - 0.333333f * dist) * 65535.0f) & 0xFFFF;
        return (MP_temp2_table[idx] - 0.1f) / 0.9f;
    }
    // Pixels far from the chosen colour skip the window.
    template <bool Clamp> static void gather(const MP_BilateralVars &v, int x, int y, Acc &a)
    {
        float Dn;
        a.tw = colourWeight(v, MP_LoadRGB16(v.image + 3 * ((size_t)y * v.width + x)), Dn);
        if (!(a.tw > 0.0f))
            return;
        a.w = 0.0001f;
        MP_WindowWalk<Clamp>(v, x, y, a);
    }
    static MP_RGBf effect(const MP_BilateralVars &bv, const Acc &a, const uint16_t *, MP_RGBf o, int)
    {
        const float tw = a.tw;
        if (!(tw > 0.0f))
            return o;
        float Dn;
        colourWeight(bv, o, Dn);
        const float m = enhanceVars(bv).micro;
        const float J = (1.0f / a.w) * a.d;
        return scale(o, 1.0f - tw + tw * (m * (1.0f + 5.0f * J * Dn) + (1.0f - m) * (1.0f + J)));
    }
    static void reduced(const MP_BilateralVars &bv, const Acc &a, const uint16_t *pix, int c, uint16_t *out)
    {
        MP_StoreRGB16(out, effect(bv, a, pix, MP_LoadRGB16(pix), c));
    }
};

// --- ArtworkEnhance ------------------------------------------------------------

struct ArtworkEnhance : MP_BilateralCentreFromBuffer {
    using Acc = Sweep<true>;
    static bool empty(const Acc &a) { return !(a.w > 0.0f); }

    // First sweep: the range-weighted mean luminance of the window.
    struct Mean {
        int c;
        float A = 0.0f, B = 0.0f;
        explicit Mean(int centre) : c(centre) {}
        void row(const float *sp, const uint16_t *lq, const uint16_t *, int xo, int p0, int p1, int s)
        {
            const float *N = MP_temp4_table + MP_BL_MIRROR - c;
            float A_ = A, B_ = B;
            for (int P = p0; P <= p1; P += s) {
                const int q = lq[xo + P];
                const float t = sp[P] * N[q];
                A_ += t * (float)q;
                B_ += t;
            }
            A = A_, B = B_;
        }
    };
    // Second sweep around the truncated mean.
    template <bool Clamp> static void gather(const MP_BilateralVars &v, int x, int y, Acc &a)
    {
        Mean mean(a.c);
        MP_WindowWalk<Clamp>(v, x, y, mean);
        if (!(mean.B > 0.0f))
            return;
        const int c = (int)(mean.A * MP_SAMPLE_TO_UNIT / mean.B * 65535.0f);
        a.c = c < 0 ? 0 : (c > 65535 ? 65535 : c);
        MP_WindowWalk<Clamp>(v, x, y, a);
    }
    static MP_RGBf effect(const MP_BilateralVars &, const Acc &a, const uint16_t *, MP_RGBf o, int)
    {
        return scale(o, a.d / a.w + 1.0f);
    }
    static void reduced(const MP_BilateralVars &bv, const Acc &a, const uint16_t *pix, int c, uint16_t *out)
    {
        MP_StoreRGB16(out, effect(bv, a, pix, MP_LoadRGB16(pix), c));
    }
};

// An enhancer's passes: luminance in the engine scratch buffer, result
// straight into the destination; geometry in the slot after the layer's.
MP_BilateralPlan enhancerPlan(MP_TaskFunc luminance, MP_TaskFunc spatial, MP_TaskFunc table, MP_TaskFunc full,
                              MP_TaskFunc reduced, int layerSlot)
{
    MP_BilateralPlan plan(table, full, reduced);
    plan.luminancePass = luminance;
    plan.spatialPass = spatial;
    plan.layerSlot = layerSlot;
    plan.geometrySlot = layerSlot + 1;
    plan.inPlace = true;
    return plan;
}

// Runs one enhancer with its window from the radius control p[0][0] on the
// loop-step grid.
int run(const MP_BilateralPlan &plan, EnhanceVars &v, unsigned int width, unsigned int height,
        unsigned short *source, unsigned short *dest, MP_Params *params)
{
    MP_SetGridWindow(v, 500.0f * MP_Clamp01(params->p[0][0]), params);
    return MP_BilateralRun(plan, v, width, height, source, dest, params);
}

} // namespace

extern "C" {

// Value tables: range weight 1 / (i / 65535 + 0.001) in MP_temp_table,
// deviation sqrt(i / 65535) in MP_temp4_table, the curve of slot 3 in
// MP_temp3_table.
void MP_TaskPre1_calcPixelEnhance(TaskFuncParams tp)
{
    for (int i = tp.starty; i < tp.endy; ++i)
        fillValue(MP_temp_table, MP_temp4_table, i, sqrtf((float)i * MP_SAMPLE_TO_UNIT));
    const float *c = tp.params->p[3];
    MP_cubicSplineTable(tp.starty, tp.endy, MP_temp3_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

// Range weight in MP_temp4_table, deviation (i / 65535)^power in
// MP_temp_table, the colour weight curve (i / 65535)^24 in MP_temp2_table.
void MP_TaskPre1_calcPixelColorEnhance(TaskFuncParams tp)
{
    const MP_BilateralVars &v = MP_BilateralVarsOf(tp);
    for (int i = tp.starty; i < tp.endy; ++i) {
        const float x = (float)i * MP_SAMPLE_TO_UNIT;
        fillValue(MP_temp4_table, MP_temp_table, i, powf(x, v.exponent));
        MP_temp2_table[i] = powf(x, 24.0f);
    }
}

// Range weight in MP_temp4_table, deviation (i / 65535)^power in
// MP_temp_table.
void MP_TaskPre1_calcPixelArtworkEnhance(TaskFuncParams tp)
{
    const MP_BilateralVars &v = MP_BilateralVarsOf(tp);
    for (int i = tp.starty; i < tp.endy; ++i)
        fillValue(MP_temp4_table, MP_temp_table, i, powf((float)i * MP_SAMPLE_TO_UNIT, v.exponent));
}

void MP_TaskPre2_calcPixelEnhance(TaskFuncParams tp) { MP_BilateralLuminancePass(tp); }
void MP_TaskPre2_calcPixelColorEnhance(TaskFuncParams tp) { MP_BilateralLuminancePass(tp); }
void MP_TaskPre2_calcPixelArtworkEnhance(TaskFuncParams tp) { MP_BilateralLuminancePass(tp); }
void MP_TaskPre3_calcPixelEnhance(TaskFuncParams tp) { MP_BilateralSpatialPass(tp); }
void MP_TaskPre3_calcPixelColorEnhance(TaskFuncParams tp) { MP_BilateralSpatialPass(tp); }
void MP_TaskPre3_calcPixelArtworkEnhance(TaskFuncParams tp) { MP_BilateralSpatialPass(tp); }

void MP_Task_calcPixelEnhance(TaskFuncParams tp) { MP_BilateralFullPass<Enhance>(tp); }
void MP_Task_calcPixelEnhanceReduced_split(TaskFuncParams tp) { MP_BilateralReducedPass<Enhance>(tp); }
void MP_Task_calcPixelColorEnhance(TaskFuncParams tp) { MP_BilateralFullPass<ColorEnhance>(tp); }
void MP_Task_calcPixelColorEnhanceReduced_split(TaskFuncParams tp) { MP_BilateralReducedPass<ColorEnhance>(tp); }
void MP_Task_calcPixelArtworkEnhance(TaskFuncParams tp) { MP_BilateralFullPass<ArtworkEnhance>(tp); }
void MP_Task_calcPixelArtworkEnhanceReduced_split(TaskFuncParams tp)
{
    MP_BilateralReducedPass<ArtworkEnhance>(tp);
}

// Slots: 0 radius, 1 detail u, 2 microdetail m, 3 luminance curve, 4 layer,
// 5 geometry.
int MP_calcPixelEnhance(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                        unsigned int, unsigned int, MP_Params *params)
{
    const MP_BilateralPlan plan =
        enhancerPlan(MP_TaskPre2_calcPixelEnhance, MP_TaskPre3_calcPixelEnhance, MP_TaskPre1_calcPixelEnhance,
                     MP_Task_calcPixelEnhance, MP_Task_calcPixelEnhanceReduced_split, 4);
    EnhanceVars v;
    v.strength = MP_Clamp01(params->p[1][0]);
    v.micro = MP_Clamp01(params->p[2][0]);
    return run(plan, v, width, height, source, dest, params);
}

// Slots: 0 radius, 1 power control e, 2 microcontrast m, 3 colour (red,
// green, blue in values 2 to 4), 4 layer, 5 geometry.
int MP_calcPixelColorEnhance(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int, unsigned int, MP_Params *params)
{
    const MP_BilateralPlan plan = enhancerPlan(MP_TaskPre2_calcPixelColorEnhance, MP_TaskPre3_calcPixelColorEnhance,
                                               MP_TaskPre1_calcPixelColorEnhance, MP_Task_calcPixelColorEnhance,
                                               MP_Task_calcPixelColorEnhanceReduced_split, 4);
    EnhanceVars v;
    v.exponent = 1.0f - 0.5f * MP_Clamp01(params->p[1][0]);
    v.micro = MP_Clamp01(params->p[2][0]);
    const float *c = params->p[3];
    const MP_RGBf n =
        MP_normalize(MP_RGBf{MP_Clamp01(c[2]) + 0.001f, MP_Clamp01(c[3]) + 0.001f, MP_Clamp01(c[4]) + 0.001f});
    v.colour[0] = n.r, v.colour[1] = n.g, v.colour[2] = n.b;
    return run(plan, v, width, height, source, dest, params);
}

// Slots: 0 radius, 1 power control e, 2 layer, 3 geometry. Spatial weights
// over (P^2 + K^2) / r^2, so they stay close to 1 inside the window.
int MP_calcPixelArtworkEnhance(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                               unsigned int, unsigned int, MP_Params *params)
{
    MP_BilateralPlan plan = enhancerPlan(MP_TaskPre2_calcPixelArtworkEnhance, MP_TaskPre3_calcPixelArtworkEnhance,
                                         MP_TaskPre1_calcPixelArtworkEnhance, MP_Task_calcPixelArtworkEnhance,
                                         MP_Task_calcPixelArtworkEnhanceReduced_split, 2);
    plan.spatialInverseSquare = true;
    EnhanceVars v;
    v.exponent = 0.5f - 0.5f * MP_Clamp01(params->p[1][0]) + 0.001f;
    return run(plan, v, width, height, source, dest, params);
}

} // extern "C"
