// Banding and colour-cloud removal: bilateral averaging only where the
// neighbourhood has little luminance detail.
#include "kernels/denoise/MP_bilateral.h"

namespace {

// w = spatial weight x range weight of the absolute difference
// (MP_temp3_table); W, the weighted difference sum A and the colour sums.
struct DetailAcc {
    int c;
    float W = 0, A = 0, R = 0, G = 0, B = 0;
    explicit DetailAcc(int centre) : c(centre) {}
    void row(const float *sp, const uint16_t *lq, const uint16_t *px, int xo, int p0, int p1, int s)
    {
        float w_ = W, a_ = A, r_ = R, g_ = G, b_ = B;
        for (int P = p0; P <= p1; P += s) {
            const int col = xo + P;
            const int d = std::abs(c - (int)lq[col]);
            const float w = sp[P] * MP_temp3_table[d];
            w_ += w;
            a_ += w * (float)d;
            const uint16_t *n = px + 3 * (size_t)col;
            r_ += w * (float)n[0];
            g_ += w * (float)n[1];
            b_ += w * (float)n[2];
        }
        W = w_, A = a_, R = r_, G = g_, B = b_;
    }
};

// Detail response t of the weighted mean difference, amplified 32 times.
inline float detail(const DetailAcc &a) { return MP_temp_table[MP_BilateralIndex(32.0f * a.A / a.W)]; }

// The full passes take the centre luminance from the float samples, the
// reduced ones from the luminance buffer.
template <class Centre> struct Banding : Centre {
    using Acc = DetailAcc;
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }
    static MP_RGBf effect(const MP_BilateralVars &, const Acc &a, const uint16_t *, MP_RGBf c0, int c)
    {
        const float t = detail(a);
        const float mask = MP_temp2_table[c];
        const float inv = (1.0f / a.W) * MP_SAMPLE_TO_UNIT;
        const float keep = 1.0f - mask, hold = 1.0f - t;
        auto mix = [&](float x, float sum) { return x * keep + (sum * inv * hold + x * t) * mask; };
        return MP_RGBf{mix(c0.r, a.R), mix(c0.g, a.G), mix(c0.b, a.B)};
    }
    static void reduced(const MP_BilateralVars &, const Acc &a, const uint16_t *pix, int c, uint16_t *out)
    {
        const float t = detail(a);
        const float mask = MP_temp2_table[c];
        const float own = 1.0f - mask + mask * t, hold = 1.0f - t;
        out[0] = MP_BilateralSample((float)pix[0] * own + a.R * hold * mask / a.W);
        out[1] = MP_BilateralSample((float)pix[1] * own + a.G * hold * mask / a.W);
        out[2] = MP_BilateralSample((float)pix[2] * own + a.B * hold * mask / a.W);
    }
};

template <class Centre> struct ColourClouds : Centre {
    using Acc = DetailAcc;
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }
    static MP_RGBf effect(const MP_BilateralVars &v, const Acc &a, const uint16_t *, MP_RGBf c0, int c)
    {
        const float t = detail(a);
        const float mask = MP_temp2_table[c];
        const float inv = (1.0f / a.W) * MP_SAMPLE_TO_UNIT;
        const float hold = 1.0f - t;
        const MP_RGBf y{a.R * inv * hold + c0.r * t, a.G * inv * hold + c0.g * t, a.B * inv * hold + c0.b * t};
        const float ratio = MP_BilateralLuminance(v, c0) / (MP_BilateralLuminance(v, y) + 0.001f);
        const float keep = 1.0f - mask;
        auto mix = [&](float x, float yx) { return x * keep + std::min(1.0f, yx * ratio) * mask; };
        return MP_RGBf{mix(c0.r, y.r), mix(c0.g, y.g), mix(c0.b, y.b)};
    }
    static void reduced(const MP_BilateralVars &v, const Acc &a, const uint16_t *pix, int c, uint16_t *out)
    {
        const float t = detail(a);
        const float mask = MP_temp2_table[c];
        const float hold = 1.0f - t;
        const MP_RGBf y{a.R * hold / a.W + (float)pix[0] * t, a.G * hold / a.W + (float)pix[1] * t,
                        a.B * hold / a.W + (float)pix[2] * t};
        const float ratio = (float)c * mask / (MP_BilateralLuminance(v, y) + 0.001f);
        const float keep = 1.0f - mask;
        out[0] = MP_BilateralSample((float)pix[0] * keep + y.r * ratio);
        out[1] = MP_BilateralSample((float)pix[1] * keep + y.g * ratio);
        out[2] = MP_BilateralSample((float)pix[2] * keep + y.b * ratio);
    }
};

// Mask curve, range weight of the absolute difference and the detail
// response with the exponent in vars.exponent (squared for colour clouds).
template <bool Squared> void detailTables(TaskFuncParams p)
{
    const MP_BilateralVars &v = MP_BilateralVarsOf(p);
    MP_BilateralMaskCurve(p.starty, p.endy, p.params, 2);
    for (int k = p.starty; k < p.endy; ++k) {
        const float d = (float)k * MP_SAMPLE_TO_UNIT;
        MP_temp3_table[k] = 1.0f / (d + 0.01f);
        const float t = powf(d, v.exponent);
        MP_temp_table[k] = Squared ? t * t : t;
    }
}

void MP_TaskPre1_calcPixelDeNoiseBanding(TaskFuncParams p) { detailTables<false>(p); }
void MP_Task_calcPixelDeNoiseBanding(TaskFuncParams p) { MP_BilateralFullPass<Banding<MP_BilateralCentreFromPixel>>(p); }
void MP_Task_calcPixelDeNoiseBandingReduced_split(TaskFuncParams p)
{
    MP_BilateralReducedPass<Banding<MP_BilateralCentreFromBuffer>>(p);
}

void MP_TaskPre1_calcPixelColorClouds(TaskFuncParams p) { detailTables<true>(p); }
void MP_Task_calcPixelColorClouds(TaskFuncParams p)
{
    MP_BilateralFullPass<ColourClouds<MP_BilateralCentreFromPixel>>(p);
}
void MP_Task_calcPixelColorCloudsReduced_split(TaskFuncParams p)
{
    MP_BilateralReducedPass<ColourClouds<MP_BilateralCentreFromBuffer>>(p);
}

int runDetail(MP_BilateralPlan plan, float exponentScale, unsigned int width, unsigned int height,
              unsigned short *source, unsigned short *dest, MP_Params *params)
{
    MP_BilateralVars v;
    MP_SetGridWindow(v, 500.0f * params->p[0][0], params);
    v.strength = params->p[1][0];
    v.exponent = exponentScale * v.strength + 0.05f;
    return MP_BilateralRun(plan, v, width, height, source, dest, params);
}

} // namespace

extern "C" int MP_calcPixelDeNoiseBanding(unsigned int width, unsigned int height, unsigned short *source,
                                          unsigned short *dest, unsigned int bytesPerPixelIn,
                                          unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_BilateralPlan plan(MP_TaskPre1_calcPixelDeNoiseBanding, MP_Task_calcPixelDeNoiseBanding,
                          MP_Task_calcPixelDeNoiseBandingReduced_split);
    return runDetail(plan, 1.45f, width, height, source, dest, params);
}

extern "C" int MP_calcPixelColorClouds(unsigned int width, unsigned int height, unsigned short *source,
                                       unsigned short *dest, unsigned int bytesPerPixelIn,
                                       unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_BilateralPlan plan(MP_TaskPre1_calcPixelColorClouds, MP_Task_calcPixelColorClouds,
                          MP_Task_calcPixelColorCloudsReduced_split);
    return runDetail(plan, 1.95f, width, height, source, dest, params);
}
