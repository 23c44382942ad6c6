// Colour-selective smoothing (sky and colour-tone smoothing) and per-channel
// smoothing: edge-preserving bilateral smoothing whose share of the mean is
// set by a colour match or by one strength per channel.
#include "kernels/denoise/MP_bilateral.h"

namespace {

// v / |v|; the zero vector gives the grey direction.
void normalise(float v[3])
{
    const float len = sqrtf(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len > 0.0f) {
        v[0] /= len, v[1] /= len, v[2] /= len;
    } else {
        v[0] = v[1] = v[2] = 0.57735f;
    }
}

// ---------------------------------------------------------------------------
// Sky and colour-tone smoothing
// ---------------------------------------------------------------------------

// SkyIndex: the reduced sky pass reads the colour-match curve at
// (3 - dist) x 21845, the other forms at (1 - 0.33333 dist) x 65535.
template <bool SkyIndex> struct ColourMatchSmooth : MP_BilateralCentreFromBuffer {
    using Acc = MP_BilateralRangeAcc<true>;
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }
    static MP_RGBf effect(const MP_BilateralVars &v, const Acc &a, const uint16_t *, MP_RGBf c0, int)
    {
        const float lm = a.E / a.W;
        const float hold = 1.0f - lm;
        const float scale = a.W * 65535.0f;
        float n[3] = {a.R + 0.001f, a.G + 0.001f, a.B + 0.001f};
        normalise(n);
        const float dist = fabsf(v.colour[0] - n[0]) + fabsf(v.colour[1] - n[1]) + fabsf(v.colour[2] - n[2]);
        const int k = SkyIndex ? (int)((3.0f - dist) * 21845.0f) : (int)((1.0f - 0.33333f * dist) * 65535.0f);
        const float h = MP_temp2_table[std::clamp(k, 0, 65535)];
        const float keep = 1.0f - h;
        auto mix = [&](float x, float sum) { return x * keep + (x * lm + sum * hold / scale) * h; };
        return MP_RGBf{mix(c0.r, a.R), mix(c0.g, a.G), mix(c0.b, a.B)};
    }
    static void reduced(const MP_BilateralVars &v, const Acc &a, const uint16_t *pix, int c, uint16_t *out)
    {
        MP_StoreRGB16(out, effect(v, a, pix, MP_LoadRGB16(pix), c));
    }
};

// Edge term, colour-match curve (i / 65535)^24 and range weight.
void colourMatchTables(TaskFuncParams p)
{
    const MP_BilateralVars &v = MP_BilateralVarsOf(p);
    for (int k = p.starty; k < p.endy; ++k) {
        const float d = (float)k * MP_SAMPLE_TO_UNIT;
        MP_BilateralMirror(MP_temp_table, k, powf(d, v.exponent));
        MP_temp2_table[k] = powf(d, 24.0f);
        MP_BilateralMirror(MP_temp4_table, k, 1.0f / (d + 0.05f));
    }
}

void MP_TaskPre1_calcPixelSkySmooth(TaskFuncParams p) { colourMatchTables(p); }
void MP_Task_calcPixelSkySmooth(TaskFuncParams p) { MP_BilateralFullPass<ColourMatchSmooth<false>>(p); }
void MP_Task_calcPixelSkySmoothReduced_split(TaskFuncParams p) { MP_BilateralReducedPass<ColourMatchSmooth<true>>(p); }

void MP_TaskPre1_calcPixelColorSmooth(TaskFuncParams p) { colourMatchTables(p); }
void MP_Task_calcPixelColorSmooth(TaskFuncParams p) { MP_BilateralFullPass<ColourMatchSmooth<false>>(p); }
void MP_Task_calcPixelColorSmoothReduced_split(TaskFuncParams p)
{
    MP_BilateralReducedPass<ColourMatchSmooth<false>>(p);
}

int runColourMatch(MP_BilateralPlan plan, unsigned int width, unsigned int height, unsigned short *source,
                   unsigned short *dest, MP_Params *params)
{
    MP_BilateralVars v;
    MP_SetGridWindow(v, 500.0f * params->p[0][0], params);
    v.exponent = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    for (int i = 0; i < 3; ++i)
        v.colour[i] = params->p[2][2 + i] + 0.001f;
    normalise(v.colour);
    return MP_BilateralRun(plan, v, width, height, source, dest, params);
}

// ---------------------------------------------------------------------------
// Per-channel smoothing
// ---------------------------------------------------------------------------

struct ChannelSmooth : MP_BilateralCentreFromBuffer {
    using Acc = MP_BilateralRangeAcc<false>;
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }
    static MP_RGBf effect(const MP_BilateralVars &v, const Acc &a, const uint16_t *, MP_RGBf c0, int)
    {
        const float inv = (1.0f / a.W) * MP_SAMPLE_TO_UNIT;
        auto mix = [&](float x, float sum, float s) { return (1.0f - s) * x + sum * inv * s; };
        return MP_RGBf{mix(c0.r, a.R, v.channel[0]), mix(c0.g, a.G, v.channel[1]), mix(c0.b, a.B, v.channel[2])};
    }
    static void reduced(const MP_BilateralVars &v, const Acc &a, const uint16_t *pix, int, uint16_t *out)
    {
        const float sum[3] = {a.R, a.G, a.B};
        for (int ch = 0; ch < 3; ++ch) {
            const float s = v.channel[ch];
            out[ch] = MP_BilateralSample((float)pix[ch] * (1.0f - s) + s * sum[ch] / a.W);
        }
    }
};

// Range weight only.
void MP_TaskPre1_calcPixelChannelSmooth(TaskFuncParams p)
{
    for (int k = p.starty; k < p.endy; ++k)
        MP_BilateralMirror(MP_temp4_table, k, 1.0f / ((float)k * MP_SAMPLE_TO_UNIT + 0.05f));
}

void MP_Task_calcPixelChannelSmooth(TaskFuncParams p) { MP_BilateralFullPass<ChannelSmooth>(p); }
void MP_Task_calcPixelChannelSmoothReduced_split(TaskFuncParams p) { MP_BilateralReducedPass<ChannelSmooth>(p); }

} // namespace

extern "C" int MP_calcPixelSkySmooth(unsigned int width, unsigned int height, unsigned short *source,
                                     unsigned short *dest, unsigned int bytesPerPixelIn,
                                     unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_BilateralPlan plan(MP_TaskPre1_calcPixelSkySmooth, MP_Task_calcPixelSkySmooth,
                          MP_Task_calcPixelSkySmoothReduced_split);
    return runColourMatch(plan, width, height, source, dest, params);
}

extern "C" int MP_calcPixelColorSmooth(unsigned int width, unsigned int height, unsigned short *source,
                                       unsigned short *dest, unsigned int bytesPerPixelIn,
                                       unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_BilateralPlan plan(MP_TaskPre1_calcPixelColorSmooth, MP_Task_calcPixelColorSmooth,
                          MP_Task_calcPixelColorSmoothReduced_split);
    return runColourMatch(plan, width, height, source, dest, params);
}

extern "C" int MP_calcPixelChannelSmooth(unsigned int width, unsigned int height, unsigned short *source,
                                         unsigned short *dest, unsigned int bytesPerPixelIn,
                                         unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_BilateralVars v;
    MP_SetGridWindow(v, 500.0f * params->p[0][0], params);
    v.channel[0] = params->p[1][0];
    v.channel[1] = params->p[2][0];
    v.channel[2] = params->p[3][0];

    MP_BilateralPlan plan(MP_TaskPre1_calcPixelChannelSmooth, MP_Task_calcPixelChannelSmooth,
                          MP_Task_calcPixelChannelSmoothReduced_split);
    plan.layerSlot = 4;
    plan.geometrySlot = 5;
    return MP_BilateralRun(plan, v, width, height, source, dest, params);
}
