// Local colour correction.
//
// - LocalWhitebalance: each pixel's channels are scaled so that the colour
//   of its edge-preserving neighbourhood mean moves towards neutral grey.
// - ChromaticAberration: a pixel whose colour differs strongly from the
//   colours of its neighbours of similar luminance is mixed towards its own
//   luminance (colour fringes are desaturated).
// - BalanceChroma: iterated steps pull the channels together at constant
//   luminance, then a logarithmic power curve spreads them again; mixed
//   with the source by a curve over the luminance.
//
// The two windowed kernels run on the bilateral family's skeleton: they
// write into a scratch picture and copy it at the end, so source and
// destination may be one buffer.
#include "kernels/colour/MP_colour.h"
#include "kernels/denoise/MP_bilateral.h"

#include <algorithm>
#include <cmath>

namespace {

MP_BilateralVars TaskParamsV;

// --- LocalWhitebalance --------------------------------------------------------

struct Whitebalance : MP_BilateralCentreFromBuffer {
    using Acc = MP_BilateralRangeAcc<false>;
    // A window without a sample keeps the pixel, as one without rows does.
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }

    // Channel factors from the integer means m: (O - k)^2 u + 1 - u with k the
    // means' squares relative to the largest and O their average + 1.
    static MP_RGBf factors(float u, const int m[3])
    {
        const float q[3] = {MP_temp_table[m[0]], MP_temp_table[m[1]], MP_temp_table[m[2]]};
        const float qmax = std::max(q[0], std::max(q[1], q[2]));
        float k[3] = {0.0f, 0.0f, 0.0f};
        if (qmax > 0.0f) {
            const float inv = 1.0f / qmax;
            for (int c = 0; c < 3; ++c)
                k[c] = q[c] * inv;
        }
        const float O = (k[0] + k[1] + k[2]) * 0.33333f + 1.0f;
        auto f = [&](float kc) {
            const float d = O - kc;
            return d * d * u + (1.0f - u);
        };
        return MP_RGBf{f(k[0]), f(k[1]), f(k[2])};
    }
    static MP_RGBf effect(const MP_BilateralVars &bv, const Acc &a, const uint16_t *, MP_RGBf s, int)
    {
        const float f = MP_SAMPLE_TO_UNIT / a.W;
        const int m[3] = {MP_SampleIndex(a.R * f * 65535.0f), MP_SampleIndex(a.G * f * 65535.0f),
                          MP_SampleIndex(a.B * f * 65535.0f)};
        const MP_RGBf F = factors(bv.strength, m);
        return MP_RGBf{s.r * F.r, s.g * F.g, s.b * F.b};
    }
    static void reduced(const MP_BilateralVars &bv, const Acc &a, const uint16_t *pix, int, uint16_t *out)
    {
        const float inv = 1.0f / a.W;
        const int m[3] = {MP_SampleIndex(a.R * inv), MP_SampleIndex(a.G * inv), MP_SampleIndex(a.B * inv)};
        const MP_RGBf F = factors(bv.strength, m);
        const MP_RGBf s = MP_LoadRGB16(pix);
        MP_StoreRGB16(out, MP_RGBf{s.r * F.r, s.g * F.g, s.b * F.b});
    }
};

// --- ChromaticAberration --------------------------------------------------------
//
// The full pass compares the neighbours with the centre's samples as
// trunc(65535 (v / 65535)), the reduced pass with the samples themselves.

template <bool Full> struct Aberration : MP_BilateralCentreFromBuffer {
    // Weighted sum of the colour distances |dR| + |dG| + |dB| to the centre;
    // range weights in MP_temp_table.
    struct Acc {
        int c;
        int centre[3] = {0, 0, 0};
        float W = 0.0f, D = 0.0f;
        explicit Acc(int lum) : c(lum) {}
        void row(const float *sp, const uint16_t *lq, const uint16_t *px, int xo, int p0, int p1, int s)
        {
            const float *range = MP_temp_table + MP_BL_MIRROR - c;
            float w_ = W, d_ = D;
            for (int P = p0; P <= p1; P += s) {
                const int col = xo + P;
                const float w = sp[P] * range[lq[col]];
                const uint16_t *n = px + 3 * (size_t)col;
                const int d = std::abs(centre[0] - n[0]) + std::abs(centre[1] - n[1]) + std::abs(centre[2] - n[2]);
                w_ += w;
                d_ += w * (float)d;
            }
            W = w_, D = d_;
        }
    };
    template <bool Clamp> static void gather(const MP_BilateralVars &v, int x, int y, Acc &a)
    {
        const uint16_t *pix = v.image + 3 * ((size_t)y * v.width + x);
        for (int ch = 0; ch < 3; ++ch)
            a.centre[ch] = Full ? (int)((float)pix[ch] * MP_SAMPLE_TO_UNIT * 65535.0f) : pix[ch];
        MP_WindowWalk<Clamp>(v, x, y, a);
    }
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }
    // Share of the luminance grey: the mean distance beyond 0.02 times the gain.
    static float share(const MP_BilateralVars &bv, const Acc &a)
    {
        return MP_Clamp01((5.085832e-6f * a.D / a.W - 0.02f) * bv.strength);
    }
    static MP_RGBf effect(const MP_BilateralVars &bv, const Acc &a, const uint16_t *, MP_RGBf s, int L)
    {
        const float t = share(bv, a), keep = 1.0f - t;
        const float g = (float)L * MP_SAMPLE_TO_UNIT * t;
        return MP_RGBf{s.r * keep + g, s.g * keep + g, s.b * keep + g};
    }
    static void reduced(const MP_BilateralVars &bv, const Acc &a, const uint16_t *pix, int L, uint16_t *out)
    {
        const float t = share(bv, a), keep = 1.0f - t;
        const float g = (float)L * t;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = MP_BilateralSample((float)pix[ch] * keep + g);
    }
};

// --- BalanceChroma ------------------------------------------------------------------

struct BalanceVars : MP_ImageVars {
    float w = 0.0f; // step strength
    int n = 1;      // iterations
};

BalanceVars BalanceParamsV;

inline MP_RGBf balanced(const BalanceVars &v, const MP_Params *params, MP_RGBf s)
{
    const float L0 = MP_Luminance(params, s);
    const float a = MP_min(1.0f, 15.0f * L0);
    MP_RGBf x = s;
    for (int it = 0; it < v.n; ++it) {
        const float Lx = MP_Luminance(params, x);
        const MP_RGBf q{x.r * x.r + 0.001f, x.g * x.g + 0.001f, x.b * x.b + 0.001f};
        const float N = sqrtf((1.0f - Lx) / (q.r * q.r + q.g * q.g + q.b * q.b)) * v.w;
        const MP_RGBf y{std::max(0.001f, x.r - q.r * N), std::max(0.001f, x.g - q.g * N),
                        std::max(0.001f, x.b - q.b * N)};
        const float gain = a * Lx / MP_Luminance(params, y);
        const float keep = 1.0f - a;
        x = MP_RGBf{std::min(1.0f, x.r * keep + y.r * gain), std::min(1.0f, x.g * keep + y.g * gain),
                    std::min(1.0f, x.b * keep + y.b * gain)};
    }
    const float Tr = MP_temp_table[MP_UnitIndex(x.r)], Tg = MP_temp_table[MP_UnitIndex(x.g)],
                Tb = MP_temp_table[MP_UnitIndex(x.b)];
    const float Tsum = Tr + Tg + Tb;
    const float M = Tsum > 0.0f ? (x.r + x.g + x.b) / Tsum : 1.0f;
    const MP_RGBf b{std::min(1.0f, M * Tr), std::min(1.0f, M * Tg), std::min(1.0f, M * Tb)};
    // The mask index is limited to 65535 (weights summing above 1).
    const float D = MP_temp2_table[MP_UnitIndex(L0)];
    const float keep = 1.0f - D;
    return MP_RGBf{s.r * keep + b.r * D, s.g * keep + b.g * D, s.b * keep + b.b * D};
}

template <bool Full> void balanceRows(TaskFuncParams p)
{
    const BalanceVars &v = MP_PassVars<BalanceVars>(p);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        if (Full)
            MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y,
                             [&](MP_RGBf s) { return balanced(v, p.params, s); });
        else
            MP_StoreRGB16(v.dest + i, balanced(v, p.params, MP_LoadRGB16(v.source + i)));
    });
}

MP_BilateralPlan windowPlan(MP_TaskFunc luminance, MP_TaskFunc spatial, MP_TaskFunc table, MP_TaskFunc full,
                            MP_TaskFunc reduced)
{
    MP_BilateralPlan p(table, full, reduced);
    p.luminancePass = luminance;
    p.spatialPass = spatial;
    p.layerSlot = 2;
    p.geometrySlot = 3;
    return p;
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelLocalWhitebalance(TaskFuncParams p) { MP_BilateralLuminancePass(p); }
void MP_TaskPre3_calcPixelLocalWhitebalance(TaskFuncParams p) { MP_BilateralSpatialPass(p); }
// Squares (i / 65535)^2 into MP_temp_table, range weights
// 1 / (d / 65535 + 0.001) mirrored in MP_temp4_table.
void MP_TaskPre1_calcPixelLocalWhitebalance(TaskFuncParams p)
{
    for (int i = p.starty; i < p.endy; ++i) {
        const float x = (float)i * MP_SAMPLE_TO_UNIT;
        MP_temp_table[i] = x * x;
        MP_BilateralMirror(MP_temp4_table, i, 1.0f / (x + 0.001f));
    }
}
void MP_Task_calcPixelLocalWhitebalance(TaskFuncParams p) { MP_BilateralFullPass<Whitebalance>(p); }
void MP_Task_calcPixelLocalWhitebalanceReduced_split(TaskFuncParams p) { MP_BilateralReducedPass<Whitebalance>(p); }

void MP_TaskPre2_calcPixelChromaticAberration(TaskFuncParams p) { MP_BilateralLuminancePass(p); }
void MP_TaskPre3_calcPixelChromaticAberration(TaskFuncParams p) { MP_BilateralSpatialPass(p); }
// Range weights 1 / (d / 65535 + 0.05) mirrored in MP_temp_table.
void MP_TaskPre1_calcPixelChromaticAberration(TaskFuncParams p)
{
    for (int i = p.starty; i < p.endy; ++i)
        MP_BilateralMirror(MP_temp_table, i, 1.0f / ((float)i * MP_SAMPLE_TO_UNIT + 0.05f));
}
void MP_Task_calcPixelChromaticAberration(TaskFuncParams p) { MP_BilateralFullPass<Aberration<true>>(p); }
void MP_Task_calcPixelChromaticAberrationReduced_split(TaskFuncParams p)
{
    MP_BilateralReducedPass<Aberration<false>>(p);
}

void MP_Task_calcPixelBalanceChroma(TaskFuncParams p) { balanceRows<true>(p); }
void MP_Task_calcPixelBalanceChromaReduced(TaskFuncParams p) { balanceRows<false>(p); }

int MP_calcPixelLocalWhitebalance(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                  MP_Params *params)
{
    MP_BilateralVars &v = TaskParamsV;
    v = MP_BilateralVars{};
    MP_SetGridWindow(v, 500.0f * params->p[0][0], params);
    v.strength = 0.45f * params->p[1][0];
    return MP_BilateralRun(windowPlan(MP_TaskPre2_calcPixelLocalWhitebalance, MP_TaskPre3_calcPixelLocalWhitebalance,
                                      MP_TaskPre1_calcPixelLocalWhitebalance, MP_Task_calcPixelLocalWhitebalance,
                                      MP_Task_calcPixelLocalWhitebalanceReduced_split),
                           v, width, height, source, dest, params);
}

// Every pixel of the window counts (step 1); the window is flat (spatial
// index (i^2 + j^2) / r^2), so only the range weight tells samples apart.
int MP_calcPixelChromaticAberration(unsigned int width, unsigned int height, unsigned short *source,
                                   unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                   MP_Params *params)
{
    MP_BilateralVars &v = TaskParamsV;
    v = MP_BilateralVars{};
    v.radius = std::max(1, MP_WindowRadius(30.0f * params->p[0][0], params));
    v.step = 1;
    v.strength = 20.0f * params->p[1][0];
    MP_BilateralPlan plan = windowPlan(MP_TaskPre2_calcPixelChromaticAberration,
                                       MP_TaskPre3_calcPixelChromaticAberration,
                                       MP_TaskPre1_calcPixelChromaticAberration, MP_Task_calcPixelChromaticAberration,
                                       MP_Task_calcPixelChromaticAberrationReduced_split);
    plan.spatialInverseSquare = true;
    return MP_BilateralRun(plan, v, width, height, source, dest, params);
}

// Iterations 1..20 from p[1][0] (limited to 0..1: a value from a file must
// not set off an endless loop).
int MP_calcPixelBalanceChroma(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    BalanceVars &v = BalanceParamsV;
    v = BalanceVars{};
    MP_KernelRun run;
    return MP_RunPointKernel(
        run, width, height, source, dest, params, 4, MP_Task_calcPixelBalanceChroma,
        MP_Task_calcPixelBalanceChromaReduced, &v,
        [&] {
            v.take(run);
            v.w = 0.1f * params->p[0][0];
            v.n = (int)(0.1f + 19.0f * MP_Clamp01(params->p[1][0])) + 1;
            const float E = ((v.w * 1.5f * (float)v.n) / 20.0f + 0.5f - 0.375f) * 10.0f;
            MP_RunLogPowerTablePass(E, 1.0f / powf(logf(2.0f), E), MP_temp_table);
            MP_RunSplineTablePass(params, 2, MP_temp2_table);
        },
        1);
}

} // extern "C"
