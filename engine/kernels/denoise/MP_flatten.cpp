// Area flattening and detail recovery: the two members that work on
// luminance detail rather than on colour means.
#include "kernels/denoise/MP_bilateral.h"

namespace {

// ---------------------------------------------------------------------------
// Area flattening
// ---------------------------------------------------------------------------

// Unweighted window count N, luminance sum U and absolute difference sum V.
struct CountAcc {
    int c;
    int64_t N = 0, U = 0, V = 0;
    explicit CountAcc(int centre) : c(centre) {}
    void row(const float *, const uint16_t *lq, const uint16_t *, int xo, int p0, int p1, int s)
    {
        int64_t n = 0, u = 0, d = 0;
        for (int P = p0; P <= p1; P += s) {
            const int q = lq[xo + P];
            ++n;
            u += q;
            d += std::abs(c - q);
        }
        N += n, U += u, V += d;
    }
};

// Factor that moves a pixel's luminance L to the window mean in flat areas.
inline float flattenFactor(const CountAcc &a, float l, int c)
{
    const float perSample = MP_SAMPLE_TO_UNIT / (float)a.N;
    const float mean = (float)a.U * perSample;
    const float t = MP_temp_table[MP_BilateralIndex((float)a.V * perSample * 1048560.0f)];
    const float k = MP_temp2_table[c];
    return 1.0f - k + k * (mean / (l + 0.001f) * (1.0f - t) + t);
}

struct Flatten {
    using Acc = CountAcc;
    static bool empty(const Acc &a) { return a.N == 0; }
};
// The full pass measures the centre from its float samples.
struct FlattenFull : Flatten, MP_BilateralCentreFromPixel {
    static MP_RGBf effect(const MP_BilateralVars &v, const Acc &a, const uint16_t *, MP_RGBf c0, int c)
    {
        const float phi = flattenFactor(a, MP_BilateralLuminance(v, c0), c);
        return MP_RGBf{std::min(1.0f, c0.r * phi), std::min(1.0f, c0.g * phi), std::min(1.0f, c0.b * phi)};
    }
};
// The reduced pass reads the centre from the luminance buffer.
struct FlattenReduced : Flatten, MP_BilateralCentreFromBuffer {
    static void reduced(const MP_BilateralVars &, const Acc &a, const uint16_t *pix, int c, uint16_t *out)
    {
        const float phi = flattenFactor(a, (float)c / 65535.0f, c);
        out[0] = MP_BilateralSample((float)pix[0] * phi);
        out[1] = MP_BilateralSample((float)pix[1] * phi);
        out[2] = MP_BilateralSample((float)pix[2] * phi);
    }
};

// Mask curve and flatness response.
void MP_TaskPre1_calcPixelDeNoiseFlatten(TaskFuncParams p)
{
    const MP_BilateralVars &v = MP_BilateralVarsOf(p);
    MP_BilateralMaskCurve(p.starty, p.endy, p.params, 2);
    for (int k = p.starty; k < p.endy; ++k)
        MP_temp_table[k] = powf((float)k * MP_SAMPLE_TO_UNIT, v.exponent);
}

void MP_Task_calcPixelDeNoiseFlatten(TaskFuncParams p) { MP_BilateralFullPass<FlattenFull>(p); }
void MP_Task_calcPixelDeNoiseFlattenReduced_split(TaskFuncParams p) { MP_BilateralReducedPass<FlattenReduced>(p); }

// ---------------------------------------------------------------------------
// Detail recovery
// ---------------------------------------------------------------------------

// Spatial weight sum W and the weighted absolute luminance difference D.
struct SpatialDetailAcc {
    int c;
    float W = 0, D = 0;
    explicit SpatialDetailAcc(int centre) : c(centre) {}
    void row(const float *sp, const uint16_t *lq, const uint16_t *, int xo, int p0, int p1, int s)
    {
        float w_ = W, d_ = D;
        for (int P = p0; P <= p1; P += s) {
            const float w = sp[P];
            w_ += w;
            d_ += w * (float)std::abs(c - (int)lq[xo + P]);
        }
        W = w_, D = d_;
    }
};

// The processed image is the denoised one (the destination); the reference
// is the image before denoising (the source).
struct Recover : MP_BilateralCentreFromPixel {
    using Acc = SpatialDetailAcc;
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }
    static MP_RGBf effect(const MP_BilateralVars &v, const Acc &a, const uint16_t *pix, MP_RGBf c0, int c)
    {
        const float e = MP_BilateralLuminance(v, c0);
        const float h = MP_Clamp01(4.0f * a.D / (a.W * 65535.0f)) * v.strength;
        const float s = MP_BilateralLuminance(v, MP_LoadRGB16(v.reference + (pix - v.image)));
        const float ratio = e > 0.0f ? s / e : s;
        const float k = MP_temp2_table[c];
        const float keep = 1.0f - k;
        auto mix = [&](float x) {
            const float xh = x * h;
            return x * keep + std::min(1.0f, x * (1.0f - xh) + x * ratio * xh) * k;
        };
        return MP_RGBf{mix(c0.r), mix(c0.g), mix(c0.b)};
    }
    static void reduced(const MP_BilateralVars &v, const Acc &a, const uint16_t *pix, int c, uint16_t *out)
    {
        MP_StoreRGB16(out, effect(v, a, pix, MP_LoadRGB16(pix), c));
    }
};

// Mask curve only.
void MP_TaskPre1_calcPixelDeNoiseRecover(TaskFuncParams p) { MP_BilateralMaskCurve(p.starty, p.endy, p.params, 2); }
void MP_Task_calcPixelDeNoiseRecover(TaskFuncParams p) { MP_BilateralFullPass<Recover>(p); }
void MP_Task_calcPixelDeNoiseRecoverReduced(TaskFuncParams p) { MP_BilateralReducedPass<Recover>(p); }

} // namespace

extern "C" int MP_calcPixelDeNoiseFlatten(unsigned int width, unsigned int height, unsigned short *source,
                                          unsigned short *dest, unsigned int bytesPerPixelIn,
                                          unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_BilateralVars v;
    MP_SetGridWindow(v, 50.0f * params->p[0][0], params);
    v.exponent = 1.49f * params->p[1][0] + 0.01f;

    MP_BilateralPlan plan(MP_TaskPre1_calcPixelDeNoiseFlatten, MP_Task_calcPixelDeNoiseFlatten,
                          MP_Task_calcPixelDeNoiseFlattenReduced_split);
    plan.spatial = false;
    plan.inPlace = true;
    return MP_BilateralRun(plan, v, width, height, source, dest, params);
}

extern "C" int MP_calcPixelDeNoiseRecover(unsigned int width, unsigned int height, unsigned short *source,
                                          unsigned short *dest, unsigned int bytesPerPixelIn,
                                          unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_BilateralVars v;
    // Every fourth row and column of the window, whatever the loop step setting.
    v.radius = MP_WindowGridRadius(MP_WindowRadius(50.0f * params->p[0][0], params), 4);
    v.step = 4;
    v.strength = params->p[1][0];

    MP_BilateralPlan plan(MP_TaskPre1_calcPixelDeNoiseRecover, MP_Task_calcPixelDeNoiseRecover,
                          MP_Task_calcPixelDeNoiseRecoverReduced);
    plan.luminanceOfDest = true;
    return MP_BilateralRun(plan, v, width, height, source, dest, params);
}
