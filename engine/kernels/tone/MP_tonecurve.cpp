// Tone curve kernels: a curve applied to each pixel's luminance and carried
// over to the three channels by one common gain, so that the ratios between
// red, green and blue stay. The curve is a six-point spline (of the points
// or of their squares), a ten-point curve of eight sliders, an S-shaped
// curve of two values followed by a stretch (a composite), or an equalising
// curve from a sampled histogram.
#include "kernels/tone/MP_tone.h"
#include "MP_splinediagram.h"
#include "MP_tonetables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr size_t kGainTableBytes = MP_TONE_TABLE * sizeof(float);
// The single-precision value nearest 1/32767: the unit of the colour map.
constexpr float kColmapUnit = 3.0518509e-5f;

struct CurveVars {
    int width = 0;
    const uint16_t *source = nullptr;
    uint16_t *dest = nullptr;
    float *gain = nullptr;            // curve(x) / x for every 16-bit x
    const uint16_t *colmap = nullptr; // per-pixel luminance weights, or null
    MP_PixelTail tail{};
};

CurveVars TaskParamsV;

const CurveVars &vars(const TaskFuncParams &p) { return *static_cast<const CurveVars *>(p.vars); }

// Luminance weights of pixel i: the record's, or the colour map's in the
// adaptive luminance mode.
struct PixelWeights {
    const CurveVars &v;
    float r, g, b;
    PixelWeights(const CurveVars &vars, const MP_Params *params)
        : v(vars), r(params->lumr), g(params->lumg), b(params->lumb)
    {
    }
    // Sum of the weighted channels from the left.
    float luminance(size_t i, float R, float G, float B) const
    {
        if (v.colmap) {
            const uint16_t *m = v.colmap + 3 * i;
            return (float)m[0] * kColmapUnit * R + (float)m[1] * kColmapUnit * G + (float)m[2] * kColmapUnit * B;
        }
        return r * R + g * G + b * B;
    }
};

// Entry i of the gain table: curve(i / 65535) / (i / 65535), and 0 at 0.
inline void toGain(float *table, int i)
{
    table[i] = i > 0 ? table[i] / ((float)i * MP_SAMPLE_TO_UNIT) : 0.0f;
}

void gainTableFromSpline(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    MP_cubicSplineTableCurve(p.starty, p.endy, v.gain, p.params->p[0]);
    for (int i = p.starty; i < p.endy; ++i)
        toGain(v.gain, i);
}

// Full pass of every curve kernel: min(1, channel x gain of the luminance).
void curveRowsFull(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    const PixelWeights w(v, p.params);
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = (size_t)y * v.width + x;
            MP_FullPassPixel(v.tail, v.source + 3 * i, v.dest + 3 * i, x, y, [&](MP_RGBf s) {
                const float gain = v.gain[MP_WrappedIndex(w.luminance(i, s.r, s.g, s.b) * 65535.0f)];
                return MP_RGBf{std::min(1.0f, s.r * gain), std::min(1.0f, s.g * gain), std::min(1.0f, s.b * gain)};
            });
        }
}

inline uint16_t scaledSample(float v) { return v > 65535.0f ? 65535 : (uint16_t)(int)v; }

// Reduced pass of the spline curves, on raw sample values.
void splineRowsReduced(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    const PixelWeights w(v, p.params);
    const size_t n0 = (size_t)p.starty * v.width, n1 = (size_t)p.endy * v.width;
    for (size_t i = n0; i < n1; ++i) {
        const uint16_t *s = v.source + 3 * i;
        const float R = s[0], G = s[1], B = s[2];
        const float gain = v.gain[MP_WrappedIndex(w.luminance(i, R, G, B))];
        uint16_t *d = v.dest + 3 * i;
        d[0] = scaledSample(R * gain);
        d[1] = scaledSample(G * gain);
        d[2] = scaledSample(B * gain);
    }
}

inline uint16_t unitSample(float v) { return v > 1.0f ? 65535 : (uint16_t)(int)(v * 65535.0f); }

// Reduced pass of AdjustLuminance, on normalised samples.
void sliderRowsReduced(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    const PixelWeights w(v, p.params);
    const size_t n0 = (size_t)p.starty * v.width, n1 = (size_t)p.endy * v.width;
    for (size_t i = n0; i < n1; ++i) {
        const MP_RGBf s = MP_LoadRGB16(v.source + 3 * i);
        const float gain = v.gain[MP_WrappedIndex(w.luminance(i, s.r, s.g, s.b) * 65535.0f)];
        uint16_t *d = v.dest + 3 * i;
        d[0] = unitSample(s.r * gain);
        d[1] = unitSample(s.g * gain);
        d[2] = unitSample(s.b * gain);
    }
}

enum class CurveKind { Spline, LogSpline, Sliders };

// The frame of the three curve drivers: gain table in the scratch buffer,
// colour map in the adaptive luminance mode, geometry, the table, the main
// pass in row blocks with progress after every eighth block.
int runCurve(CurveKind kind, unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
             MP_Params *params, int geometrySlot)
{
    if (width == 0 || height == 0)
        return 0;
    auto *gain = static_cast<float *>(MP_UpdateBuffer(kGainTableBytes));
    if (!gain)
        return -1;
    // The colour map is only read in the adaptive mode, so only then is it
    // allocated.
    uint16_t *colmap = nullptr;
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
        colmap = static_cast<uint16_t *>(std::malloc((size_t)width * height * 6));
        if (!colmap)
            return -1;
        MP_calcTMcalcColmap(source, colmap, (int)width, (int)height, 6, 6, 0.25f);
    }
    MP_KernelRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, geometrySlot) != 0) {
        std::free(colmap);
        return -1;
    }
    CurveVars &v = TaskParamsV;
    v.width = (int)width;
    v.source = source;
    v.dest = dest;
    v.gain = gain;
    v.colmap = colmap;
    v.tail = run.tail;
    TaskFuncParams tmpl{};
    tmpl.params = params;
    tmpl.vars = &v;
    if (kind == CurveKind::Sliders) {
        // Ten points at k / 9: 0, the eight sliders (as their offsets from
        // the catalogue defaults), 1.
        static const float defaults[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
        float xs[10], ys[10];
        for (int k = 0; k < 10; ++k)
            xs[k] = (float)k / 9.0f;
        ys[0] = 0.0f;
        ys[9] = 1.0f;
        for (int k = 1; k <= 8; ++k)
            ys[k] = defaults[k - 1] + (params->p[k - 1][0] - defaults[k - 1]);
        MP_CubicNPtSplineTable(MP_TONE_TABLE - 1, gain, 10, xs, ys, 0.0f, 1.0f);
        for (int i = 0; i < MP_TONE_TABLE; ++i)
            toGain(gain, i);
    } else {
        MP_RunTableRanges(MP_TaskPre1_calcPixelGradationLagrange, tmpl, MP_TONE_TABLE);
    }
    const MP_TaskFunc reduced = kind == CurveKind::Sliders ? MP_Task_calcPixelAdjustLuminanceReduced
                                                           : MP_Task_calcPixelGradationLagrangeReduced;
    MP_RunKernelMainPass(run, MP_Task_calcPixelGradationLagrange, reduced, &v, 64, 8);
    std::free(colmap);
    return 0;
}

// Equalisation histogram of HistogramEqualize.
int64_t g_equaliseHistogram[MP_SAMPLED_LUMINANCE_BINS];

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelGradationLagrange(TaskFuncParams p) { gainTableFromSpline(p); }
void MP_Task_calcPixelGradationLagrange(TaskFuncParams p) { curveRowsFull(p); }
void MP_Task_calcPixelGradationLagrangeReduced(TaskFuncParams p) { splineRowsReduced(p); }
void MP_Task_calcPixelAdjustLuminanceReduced(TaskFuncParams p) { sliderRowsReduced(p); }

int MP_calcPixelGradationLagrange(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                  MP_Params *params)
{
    return runCurve(CurveKind::Spline, width, height, source, dest, params, 2);
}

// The block keeps the squared points: a caller that runs it again refills
// them first.
int MP_calcPixelLogGradationLagrange(unsigned int width, unsigned int height, unsigned short *source,
                                     unsigned short *dest, unsigned int bytesPerPixelIn,
                                     unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    for (int i = 0; i < 12; ++i)
        params->p[0][i] = params->p[0][i] * params->p[0][i];
    return runCurve(CurveKind::LogSpline, width, height, source, dest, params, 2);
}

int MP_calcPixelAdjustLuminance(unsigned int width, unsigned int height, unsigned short *source,
                                unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                MP_Params *params)
{
    return runCurve(CurveKind::Sliders, width, height, source, dest, params, 9);
}

// An S-shaped or flattening curve through GradationLagrange, then the
// histogram stretch of WeighedBW, merged through the layer slot p[2] and
// geometry slot 3. The steps post their own progress over the whole range.
int MP_calcPixelDynamicLuminance(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                 MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    MP_Composite c(width, height, source, dest, params, 2, 3);
    if (c.begin(0) != 0)
        return -1;

    const float f = (params->p[0][0] - 0.5f) * 2.0f;
    const float a = std::fabs(params->p[0][0] - 0.5f) * 2.0f * params->p[1][0];
    float y[4];
    if (f >= 0.0f) {
        y[0] = 0.2f + 0.16f * a + 0.16f * f;
        y[1] = 0.4f + 0.08f * a + 0.21f * f;
        y[2] = 0.6f - 0.08f * a + 0.19f * f;
        y[3] = 0.8f - 0.16f * a + 0.14f * f;
    } else {
        y[0] = 0.2f + 0.16f * a + 0.15f * f;
        y[1] = 0.4f + 0.08f * a + 0.24f * f;
        y[2] = 0.6f - 0.08f * a + 0.26f * f;
        y[3] = 0.8f - 0.16f * a + 0.19f * f;
    }
    const float curve[12] = {0.0f, 0.0f, 0.2f, y[0], 0.4f, y[1], 0.6f, y[2], 0.8f, y[3], 1.0f, 1.0f};

    MP_Params &b = c.block();
    std::copy(curve, curve + 12, b.p[0]);
    MP_SetNeutralLayer(b, 1);
    MP_ClearParamSlot(b, 2);
    if (const int r = c.step("MP_calcPixelGradationLagrange"))
        return r;

    MP_Params &s = c.restore();
    s.p[0][0] = 0.0f;
    MP_SetNeutralLayer(s, 1);
    MP_ClearParamSlot(s, 2);
    if (const int r = c.step("MP_calcPixelWeighedBW"))
        return r;
    return c.finish();
}

// Writes an equalising curve from a histogram of every ninth pixel into p[0]
// of the block and runs GradationLagrange with it.
int MP_calcPixelHistogramEqualize(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                  MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const float t = params->p[0][0];
    int64_t *H = g_equaliseHistogram;
    MP_SampledLuminanceHistogram(source, width, height, params, H);
    // Running sums over the bins 10..16374: the extremes take no part.
    for (int j = 11; j <= 16374; ++j)
        H[j] += H[j - 1];
    const int64_t T = H[16374];

    float *curve = params->p[0];
    const float xs[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    const int bins[4] = {3276, 6553, 9830, 13107};
    const float moves[4] = {-0.35f * t, -0.7f * t, -0.7f * t, -0.35f * t};
    curve[0] = curve[1] = 0.0f;
    curve[10] = curve[11] = 1.0f;
    for (int k = 0; k < 4; ++k) {
        curve[2 + 2 * k] = xs[k];
        // No sampled pixel between the extremes (an all-black picture, say):
        // the diagonal curve.
        const float q = T > 0 ? (float)H[bins[k]] / (float)T : xs[k];
        curve[3 + 2 * k] = (xs[k] - q) * moves[k] + xs[k];
    }
    params->p[1][0] = std::trunc(params->p[1][0]);
    params->p[1][1] = params->p[1][1] * 0.01f * 100.0f;
    return MP_calcPixelGradationLagrange(width, height, source, dest, bytesPerPixelIn, bytesPerPixelOut, params);
}

} // extern "C"
