// The local tone-mapping family: its shared state, the curve functions, the
// builders of the luminance picture and kernel weight table, the driver set-up
// and the members with their kernel drivers.
#include "kernels/tonemap/MP_tonemap.h"

MP_TMPassVars MP_tm::TaskParamsV;
TaskFuncParams MP_tm::TaskParams;

// ===========================================================================
// Curves computed directly
// ===========================================================================

MP_RGBf MP_calcTMtonecompression(MP_RGBf x, float l0, float c)
{
    const float v = c * 0.99f + 0.01f;
    float s = l0 - (1.0f - v);
    if (!(s > 0.0f))
        return x;
    s = s / v;
    const float q = c * 0.999f + 1.0f + 0.001f;
    const float k = 1.0f - s;
    return MP_RGBf{k * x.r + s * powf(x.r, q), k * x.g + s * powf(x.g, q), k * x.b + s * powf(x.b, q)};
}

MP_RGBf MP_calcTMdarkcompression(MP_RGBf b, MP_RGBf a, float l0)
{
    const float z = (0.5f - l0) * 2.0f;
    float t6 = z * z * z;
    t6 = t6 * t6;
    return MP_TMMix(b, a, 1.0f - t6);
}

MP_RGBf MP_calcTMdampbrightness(MP_RGBf b, MP_RGBf a, MP_RGBf w, float d)
{
    return MP_TMMix(b, a, 1.0f - MP_Clamp01(a.r * w.r + a.g * w.g + a.b * w.b) * d);
}

MP_RGBf MP_calcTMedgeprotect(MP_RGBf b, MP_RGBf a, float g, float t, float exponent, float multiplier)
{
    return MP_TMMix(b, a, MP_Clamp01(1.0f - powf(g * t, exponent) * multiplier));
}

namespace {
// Detail factor of a colour: macro detail scales by 1 + 1.3 h, micro detail
// adds 5 h along the colour's direction.
float detailFactor(MP_RGBf a, float h, float macro, float micro)
{
    const float n = 1.0f / sqrtf(MP_TMLength2(a));
    return (1.0f - macro) + macro * ((n * 5.0f * h + 1.0f) * micro + (h * 1.3f + 1.0f) * (1.0f - micro));
}
} // namespace

MP_RGBf MP_calcTMdetail(MP_RGBf a, float h, float macro, float micro)
{
    return MP_TMScale(a, detailFactor(a, h, macro, micro));
}

MP_RGBf MP_calcTMdampdetdark(MP_RGBf b, MP_RGBf a, MP_RGBf w, float d, float h, float macro, float micro, float l0)
{
    const float p = 1.0f - MP_Clamp01(a.r * w.r + a.g * w.g + a.b * w.b) * d;
    const float z = (0.5f - l0) * 2.0f;
    float t6 = z * z * z;
    t6 = t6 * t6;
    const float f = detailFactor(a, h, macro, micro);
    const float kb = (1.0f - p) * f * (1.0f - t6) + t6;
    const float ka = p * f * (1.0f - t6);
    return MP_RGBf{b.r * kb + a.r * ka, b.g * kb + a.g * ka, b.b * kb + a.b * ka};
}

// ===========================================================================
// Builders
// ===========================================================================

namespace {

void MP_Task_calcPixelTMlumtab(TaskFuncParams p)
{
    const MP_TMPassVars &v = MP_TMVarsOf(p);
    MP_LuminanceRows(v.source, v.lumpic, v.width, p.starty, p.endy, p.params);
}

// Rows starty - r .. endy - r - 1 of the kernel weight table, in the columns
// the run's window reaches.
void MP_Task_calcPixelTMkernelexptable(TaskFuncParams p)
{
    const MP_TMPassVars &v = MP_TMVarsOf(p);
    const int r = v.kernelsize;
    const int m = std::min(MP_MAX_BL_KERNELSIZE, std::max(r, p.params ? (int)p.params->lx_max : r));
    MP_FillLocalexpRows(p.starty - r, p.endy - r - 1, m, v.kernelexpfactor);
}

} // namespace

void MP_calcPixelTMlumpic(int width, int height, const uint16_t *source, uint16_t *lumpic, MP_Params *params)
{
    MP_TMPassVars &v = MP_tm::TaskParamsV;
    v.width = width;
    v.source = source;
    v.lumpic = lumpic;
    MP_tm::TaskParams.params = params;
    MP_tm::TaskParams.vars = &v;
    MP_RunRowBands(MP_Task_calcPixelTMlumtab, MP_tm::TaskParams, 0, height);
}

void MP_calcPixelTMkernelexptable(int r, float f)
{
    MP_TMPassVars &v = MP_tm::TaskParamsV;
    v.kernelsize = std::clamp(r, 1, MP_MAX_BL_KERNELSIZE);
    v.kernelexpfactor = f;
    MP_tm::TaskParams.vars = &v;
    MP_RunTableRanges(MP_Task_calcPixelTMkernelexptable, MP_tm::TaskParams, 2 * v.kernelsize + 1);
}

void MP_TMSplineTable(int first, int end, const MP_Params *params)
{
    MP_cubicSplineTableCurve(first, end, MP_temp3_table, params->p[5]);
}

// ===========================================================================
// Driver
// ===========================================================================

namespace {
// Blend mode of the layer slot: trunc(p), 0 outside 0..42 (or not a number).
int layerMode(float p) { return (p >= 0.0f && p < 43.0f) ? (int)p : 0; }
} // namespace

int MP_TMSetup(MP_TMPassVars &v, MP_TMRunSetup &setup, MP_TMWeight weight, int width, int height,
               MP_Params *params)
{
    // Raw radius limited to 0..500 before the loop step is taken from it.
    const int r0 = MP_WindowRadius(500.0f * params->p[0][0], params);
    const int mode = layerMode(params->p[6][0]);
    const float opacity = params->p[6][1] * 0.01f;
    if (MP_calcPrepareGeometry((unsigned)width, (unsigned)height, 7, params) != 0)
        return -1;

    setup.step = MP_WindowLoopstep(r0, params);
    const int r = r0 - r0 % setup.step;
    const bool gaussian = weight == MP_TMWeight::Gaussian;
    if (r <= 0) {
        setup.radius = 1;
        setup.factor = gaussian ? 32767.5f : 1.0f;
    } else {
        setup.radius = r;
        setup.factor = gaussian ? 65535.0f / (float)(r * 2 * r) : 1.0f / (float)(r * r);
    }
    setup.full = mode > 0 || opacity < 1.0f || params->geometry_needed != 0;

    v.width = width;
    v.height = height;
    v.kernelsize = setup.radius;
    v.loopstep = setup.step;
    v.licomp = params->p[2][0];
    v.detail = params->p[3][0];
    v.microdetail = params->p[4][0];
    v.layertype = mode;
    v.layeropa = opacity;
    v.effect = nullptr;
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    v.edgeProtect = params->tmedgeprotectmul >= 0.001f;
    v.lum = MP_RGBf{params->lumr, params->lumg, params->lumb};
    v.tail = MP_PixelTail{params, mode, opacity, params->geometry_needed != 0};
    // Half widths beyond the weight table's last column count as 500.
    int zone = 0;
    for (int i = 0; i < MP_LX_SIZE; ++i) {
        v.halfWidth[i] = std::min((int)params->lx[i], MP_MAX_BL_KERNELSIZE);
        if (std::abs(i - MP_LX_CENTER) <= setup.radius)
            zone = std::max(zone, v.halfWidth[i]);
    }
    v.zone = zone;
    return 0;
}

void MP_TMPrepareTables(MP_TMPassVars &v, const MP_TMRunSetup &setup, MP_Params *params, bool edgeTable)
{
    MP_calcPixelTMlumpic(v.width, v.height, v.source, v.lumpic, params);
    MP_calcPixelTMkernelexptable(setup.radius, setup.factor);
    MP_Pre_calcPixelLItable(v.licomp);
    if (edgeTable || v.edgeProtect)
        MP_Pre_calcPixelEPtable(params->tmedgeprotectexp, params->tmedgeprotectmul);
    MP_tm::TaskParams.params = params;
    MP_tm::TaskParams.vars = &v;
}

// ===========================================================================
// Members
// ===========================================================================

namespace {

// Inverse mean luminance plus (or minus, for a negative mean difference) the
// difference raised to 1 - t / 2.
struct Lummeangrad : MP_TMMember {
    static constexpr unsigned sums = MP_TMSumSL | MP_TMSumSD | MP_TMSumSA;
    static void tableStep(const MP_TMPassVars &v, const MP_Params *, int first, int end)
    {
        const float k = 1.0f - 0.5f * v.strength;
        for (int i = first; i < end; ++i)
            MP_temp4_table[i] = powf((float)i * MP_SAMPLE_TO_UNIT, k);
    }
    template <MP_TMVariant> static MP_RGBf adapt(const MP_TMPassVars &v, const MP_TMPixel &p)
    {
        const float t = v.strength;
        const float P = MP_temp4_table[MP_BilateralLumIndex(fabsf(p.d))];
        const float inv = 1.0f / (p.m + 0.01f);
        const float G = p.d >= 0.0f ? inv + P : inv - P;
        return MP_TMScale(p.c0b, (1.0f - t) + t * G);
    }
};

// Inverse mean luminance, held back by the fourth root of the mean absolute
// difference.
struct Constgradlum : MP_TMMember {
    static constexpr unsigned sums = MP_TMSumSL | MP_TMSumSA;
    template <MP_TMVariant> static MP_RGBf adapt(const MP_TMPassVars &v, const MP_TMPixel &p)
    {
        const float t = v.strength;
        const float q = sqrtf(sqrtf(p.e));
        return MP_TMScale(p.c0b, (1.0f - t) + t * (q + 0.75f * (1.0f - q) / (p.m + 0.01f)));
    }
};

// Inverse pixel luminance, turned toward the colour's direction where mean
// luminance and difference are large.
struct Gradlum : MP_TMMember {
    static constexpr unsigned sums = MP_TMSumSL | MP_TMSumSA;
    template <MP_TMVariant> static MP_RGBf adapt(const MP_TMPassVars &v, const MP_TMPixel &p)
    {
        const float g = 0.99f * v.strength;
        const float Q = 1.0f / (p.l0 + 0.01f);
        const float q = p.m * Q * p.e;
        const float F = ((1.0f - g) + 0.75f * g * Q) * (1.0f - q) + q / sqrtf(MP_TMLength2(p.c0b) + 0.001f);
        return MP_TMScale(p.c0b, F);
    }
    template <MP_TMVariant V> static int splineIndex(const MP_TMPixel &p)
    {
        return V == MP_TMVariant::Size1 ? p.L0 : (int)(p.l0 * 65535.0f);
    }
};

// Each channel reshaped by a power of the pixel's luminance; the window only
// feeds the edge value.
struct Intense : MP_TMMember {
    static constexpr unsigned sums = MP_TMSumSA;
    template <MP_TMVariant> static MP_RGBf adapt(const MP_TMPassVars &v, const MP_TMPixel &p)
    {
        const float q = p.l0 > 0.0f ? 1.5f * (0.4f * v.strength + 0.1f) / p.l0 : 0.0f;
        const float k = 1.5f - p.l0;
        return MP_RGBf{powf(q * p.c0b.r, k), powf(q * p.c0b.g, k), powf(q * p.c0b.b, k)};
    }
};

// A sigmoid of the mean signed difference against the logarithmic luminance.
struct Sigmoid : MP_TMMember {
    static constexpr unsigned sums = MP_TMSumSD | MP_TMSumSA;
    template <MP_TMVariant> static MP_RGBf adapt(const MP_TMPassVars &v, const MP_TMPixel &p)
    {
        const float t = v.strength;
        const float k = 0.5f * t * (1.0f + 1.0f / sqrtf(MP_TMLength2(p.c0b) + 0.001f));
        const float lambda = MP_log2_table[p.L0];
        const float u = expf(16.0f * p.d - (8.0f * lambda - 4.0f));
        return MP_TMScale(p.c0b, (1.0f - t) + k * (u + 1.0f) * p.l0);
    }
};

// The Fattal members compute the centre luminance Q from the pixel's colour
// (limited to 0..1, so that the window's differences stay within the range
// table) and take the spline weight there; the 3 x 3 pass keeps the
// luminance picture's.
struct FattalCentre : MP_TMMember {
    static constexpr unsigned sums = MP_TMSumSL | MP_TMSumSA;
    static constexpr MP_TMBuffers buffers = MP_TMBuffers::OwnLuminance;
    static void centre(const MP_TMPassVars &v, MP_TMPixel &p)
    {
        p.lc = MP_Clamp01(v.lum.r * p.c0.r + v.lum.g * p.c0.g + v.lum.b * p.c0.b);
        p.Lc = (int)(65535.0f * p.lc);
    }
    template <MP_TMVariant V> static int splineIndex(const MP_TMPixel &p)
    {
        return V == MP_TMVariant::Size1 ? p.L0 : p.Lc;
    }
};

// Gradient-domain compression: the mean luminance raised to 0.05 + e
// relative to the strength.
struct Fattal : FattalCentre {
    template <MP_TMVariant V> static MP_RGBf adapt(const MP_TMPassVars &v, const MP_TMPixel &p)
    {
        const float t = v.strength;
        float F = 1.0f - t;
        if (p.m > 0.0f) {
            const float q = powf((1.0f / t) * p.m, 0.05f + p.e);
            if constexpr (V == MP_TMVariant::Size1)
                F = (t * t / p.m) * q + (1.0f - t);
            else
                F = (1.0f - t) + ((t / p.m) * q) * t;
        }
        return MP_TMScale(p.c0b, F);
    }
};

// The Fattal adaptation of the iterative operators: exponent fixed at
// 0.0625, read from a gain table by the 16-bit mean. Its 3 x 3 pass has
// constant weights and, without edge protection, sums W and SL only.
struct IterFattal : FattalCentre {
    static constexpr MP_TMBuffers buffers = MP_TMBuffers::CallerLuminance;
    static float strength(float u) { return u * 0.999f + 0.001f; }
    static constexpr bool edgeTableAlways = false;
    static constexpr bool size1SignedLoop = true;
    static void size1Weights(float &centre, float &side, float &corner)
    {
        centre = 1.0f; // times the range weight of no difference: 999.99994
        side = 0.999985f;
        corner = 0.999969f;
    }
    // The signed range-weight copy and the gain table.
    static void tableStep(const MP_TMPassVars &v, const MP_Params *, int first, int end)
    {
        const float t = v.strength;
        for (int i = first; i < end; ++i) {
            MP_temp4_table[65536 + i] = MP_temp_table[i];
            MP_temp4_table[65536 - i] = MP_temp_table[i];
            const float y = (float)i * MP_SAMPLE_TO_UNIT;
            MP_temp5_table[i] = i == 0 ? 1.0f - t : (t * t / y) * powf(y / t, 0.0625f) + (1.0f - t);
        }
    }
    template <MP_TMVariant V> static MP_RGBf adapt(const MP_TMPassVars &v, const MP_TMPixel &p)
    {
        int idx = MP_TMIndex(p.m);
        if (V == MP_TMVariant::Size1 && !v.edgeProtect)
            idx = (int)(p.s.SL / p.s.W) & 0xFFFF;
        return MP_TMScale(p.c0b, MP_temp5_table[idx]);
    }
};

// Members with the Gaussian window whose full pass takes the spline weight
// at trunc(l0 x 65535), the others at L0.
struct GaussianMean : MP_TMMember {
    static constexpr MP_TMWeight weight = MP_TMWeight::Gaussian;
    template <MP_TMVariant V> static int splineIndex(const MP_TMPixel &p)
    {
        return V == MP_TMVariant::Full ? (int)(p.l0 * 65535.0f) : p.L0;
    }
};

// The pixel's luminance against the mean, raised to a power of the
// strength.
struct Meanexp : GaussianMean {
    static constexpr unsigned sums = MP_TMSumSL | MP_TMSumSA;
    template <MP_TMVariant> static MP_RGBf adapt(const MP_TMPassVars &v, const MP_TMPixel &p)
    {
        const float q = 0.999f * v.strength;
        const float F = p.m > 0.0f ? powf((p.l0 + q) * 0.75f / p.m, q * 1.5f) : 1.0f;
        return MP_TMScale(p.c0b, F);
    }
};

// The colour brought to a common length, held back by the mean luminance
// less the mean signed square-root difference.
struct Meanlin : GaussianMean {
    static constexpr unsigned sums = MP_TMSumSL | MP_TMSumSA | MP_TMSumSQ;
    template <MP_TMVariant> static MP_RGBf adapt(const MP_TMPassVars &v, const MP_TMPixel &p)
    {
        const float t = v.strength;
        const float g = p.m - p.s.SQ / p.s.W;
        const float k = g < 0.0f ? 1.0f : (g > 1.0f ? 2.0f : 1.0f + g);
        const float F = (p.l0 + 1.0f) * (1.0f / sqrtf(MP_TMLength2(p.c0b) + 0.001f)) / k * t + (1.0f - t);
        return MP_TMScale(p.c0b, F);
    }
};

// A logarithmic gain by the mean luminance, read from a table.
struct Meanlog : GaussianMean {
    static constexpr unsigned sums = MP_TMSumSL | MP_TMSumSA;
    // Entry k: log2(1 + K / 65535)^s / log2(1 + k / 65535)^s with s = 0.999 t
    // and K the low 16 bits of trunc(s x 65535).
    static void tableStep(const MP_TMPassVars &v, const MP_Params *, int first, int end)
    {
        const float s = 0.999f * v.strength;
        const float c = powf(MP_log2_table[(int)(s * 65535.0f) & 0xFFFF], s);
        for (int i = first; i < end; ++i)
            MP_temp4_table[i] = c / powf(MP_log2_table[i], s);
    }
    template <MP_TMVariant V> static MP_RGBf adapt(const MP_TMPassVars &, const MP_TMPixel &p)
    {
        const int idx = V == MP_TMVariant::Full ? MP_TMIndex(p.m) : (int)(p.s.SL / p.s.W) & 0xFFFF;
        return MP_TMScale(p.c0b, MP_temp4_table[idx]);
    }
};

// Range weights alone; the spline pre-pass follows once every range is
// filled.
void MP_TaskPre2_calcPixelTMmeandiff(TaskFuncParams p)
{
    for (int i = p.starty; i < p.endy; ++i)
        MP_temp_table[i] = 1.0f / ((float)i * MP_SAMPLE_TO_UNIT + 0.001f);
}

void MP_TaskPre1_calcPixelTMmeandiff(TaskFuncParams p) { MP_TMSplineTable(p.starty, p.endy, p.params); }

// The strength's share of the colour replaced by the window's mean colour,
// normalised by the fourth root of its channels' product and scaled by the
// pixel's luminance against the mean. Reads colours across the window, so
// it writes an intermediate image.
struct Meandiff : MP_TMMember {
    static constexpr unsigned sums = MP_TMSumSL | MP_TMSumSA | MP_TMSumRGB;
    static constexpr MP_TMBuffers buffers = MP_TMBuffers::ScratchResult;
    static float strength(float u) { return 0.01f + 0.99f * u; }
    template <class> static void runTables(TaskFuncParams tmpl)
    {
        MP_RunTableRanges(MP_TaskPre2_calcPixelTMmeandiff, tmpl, 65536);
        MP_RunTableRanges(MP_TaskPre1_calcPixelTMmeandiff, tmpl, 65536);
    }
    template <MP_TMVariant> static MP_RGBf adapt(const MP_TMPassVars &v, const MP_TMPixel &p)
    {
        const float t = v.strength;
        const float mR = p.s.SR * p.n, mG = p.s.SG * p.n, mB = p.s.SB * p.n;
        const float k = 1.0f / sqrtf(sqrtf(mR * mG * mB + 0.001f));
        const float M = (p.l0 + 0.001f) / (p.m + 0.001f) * t;
        const float keep = 1.0f - t;
        return MP_RGBf{keep * p.c0b.r + mR * k * M, keep * p.c0b.g + mG * k * M, keep * p.c0b.b + mB * k * M};
    }
};

} // namespace

MP_TM_DRIVER(TMlummeangrad, Lummeangrad)
MP_TM_DRIVER(TMconstgradlum, Constgradlum)
MP_TM_DRIVER(TMgradlum, Gradlum)
MP_TM_DRIVER(TMintense, Intense)
MP_TM_DRIVER(TMsigmoid, Sigmoid)
MP_TM_DRIVER(TMfattal, Fattal)
MP_TM_DRIVER(TMmeanexp, Meanexp)
MP_TM_DRIVER(TMmeanlin, Meanlin)
MP_TM_DRIVER(TMmeanlog, Meanlog)
MP_TM_DRIVER(TMmeandiff, Meandiff)

extern "C" int MP_ITER_calcPixelTMfattal(unsigned int width, unsigned int height, unsigned short *source,
                                         unsigned short *dest, unsigned int, unsigned int, MP_Params *params,
                                         unsigned short *work, unsigned short *colour)
{
    return MP_TMRun<IterFattal>(width, height, source, dest, params, colour ? work : nullptr, false);
}
