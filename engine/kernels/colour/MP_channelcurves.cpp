// Channel curve kernels: each colour channel through a curve of its own.
// ColorBalance and GammaColor use three power tables, RGBTransform levels and
// a power per pixel, ManualRGBpoint three linear stretch tables,
// ColorGradation (and LogColorGradation, on squared points) three gains of
// spline curves over the pixel's luminance, SigmoidColor a normalised
// logistic curve per pixel and Whitebalance gains from a picked colour.
#include "kernels/colour/MP_colour.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct CurveVars : MP_ImageVars {
    float e[3] = {1, 1, 1};          // exponents (RGBTransform, SigmoidColor)
    float k[3] = {1, 1, 1};          // steepness (SigmoidColor)
    float lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1}; // levels (RGBTransform)
    float colour[3] = {0, 0, 0};     // picked colour (Whitebalance)
    const float *gain[3] = {};       // gain tables (ColorGradation)
    uint16_t *points[3] = {};        // stretch tables (ManualRGBpoint)
    int channel = 0;                 // the stretch table being filled
};

CurveVars TaskParamsV;

const CurveVars &vars(const TaskFuncParams &p) { return MP_PassVars<CurveVars>(p); }

TaskFuncParams passTemplate(MP_Params *params, unsigned int width)
{
    return MP_PassTemplate(params, &TaskParamsV, width);
}

// A full pass: effect(s, i) -> MP_RGBf of the pixel at sample offset i
// through the layer and geometry step.
template <class Effect> inline void fullRows(const TaskFuncParams &p, Effect &&effect)
{
    const CurveVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y, [&](MP_RGBf s) { return effect(s, i); });
    });
}

// ---------------------------------------------------------------------------
// ColorBalance and GammaColor: three power tables
// ---------------------------------------------------------------------------

void threeTableFull(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    fullRows(p, [&](MP_RGBf, size_t i) {
        const uint16_t *px = v.source + i;
        return MP_RGBf{MP_temp_table[px[0]], MP_temp2_table[px[1]], MP_temp3_table[px[2]]};
    });
}

void threeTableReduced(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        const uint16_t *px = v.source + i;
        MP_StoreRGB16(v.dest + i, MP_RGBf{MP_temp_table[px[0]], MP_temp2_table[px[1]], MP_temp3_table[px[2]]});
    });
}

void MP_Task_calcPixelColorBalance(TaskFuncParams p) { threeTableFull(p); }
void MP_Task_calcPixelColorBalanceReduced(TaskFuncParams p) { threeTableReduced(p); }
void MP_Task_calcPixelGammaColor(TaskFuncParams p) { threeTableFull(p); }
void MP_Task_calcPixelGammaColorReduced(TaskFuncParams p) { threeTableReduced(p); }

// Exponent of a slider: 1.995 at 0, 1 at 0.5, 0.005 at 1.
inline float sliderExponent(float s) { return (1.0f - s) * 1.99f + 0.005f; }

int runThreeTables(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                   MP_Params *params, MP_TaskFunc full, MP_TaskFunc reduced, const float (&e)[3])
{
    MP_KernelRun run;
    return MP_RunPointKernel(run, width, height, source, dest, params, 4, full, reduced, &TaskParamsV, [&] {
        TaskParamsV.take(run);
        MP_RunPowerTablesPass(e[0], e[1], e[2]);
    });
}

// ---------------------------------------------------------------------------
// RGBTransform
// ---------------------------------------------------------------------------

// Levels and power per pixel, into the effect buffer or the destination.
void MP_Task_calcPixelRGBTransform_reduced(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    float base[3], scale[3];
    for (int c = 0; c < 3; ++c) {
        base[c] = 0.975f * v.lo[c];
        scale[c] = 1.0f / (v.hi[c] - base[c]);
    }
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        const MP_RGBf s = MP_LoadRGB16(v.source + i);
        const float ch[3] = {s.r, s.g, s.b};
        for (int c = 0; c < 3; ++c) {
            const float u = MP_Clamp01((ch[c] - base[c]) * scale[c]);
            v.dest[i + c] = (uint16_t)(int)(powf(u, v.e[c]) * 65535.0f);
        }
    });
}

// ---------------------------------------------------------------------------
// ManualRGBpoint
// ---------------------------------------------------------------------------

// The stretch table of the current channel between the record's lummin and
// lummax.
void MP_TaskPre1_calcPixelManualRGBpoint(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    const float lo = p.params->lummin, d = p.params->lummax - lo;
    const float q = d > 0.0f ? 1.0f / d : 1.0f;
    uint16_t *table = v.points[v.channel];
    for (int i = p.starty; i < p.endy; ++i) {
        const float u = ((float)i * MP_SAMPLE_TO_UNIT - lo) * q;
        table[i] = u < 0.0f ? (uint16_t)0 : (u > 1.0f ? (uint16_t)65535 : (uint16_t)(int)(u * 65535.0f));
    }
}

void MP_Task_calcPixelManualRGBpoint(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    fullRows(p, [&](MP_RGBf, size_t i) {
        const uint16_t *px = v.source + i;
        return MP_RGBf{(float)v.points[0][px[0]] * MP_SAMPLE_TO_UNIT, (float)v.points[1][px[1]] * MP_SAMPLE_TO_UNIT,
                       (float)v.points[2][px[2]] * MP_SAMPLE_TO_UNIT};
    });
}

void MP_Task_calcPixelManualRGBpointReduced(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    const size_t n0 = 3 * (size_t)p.starty * v.width, n1 = 3 * (size_t)p.endy * v.width;
    for (size_t i = n0; i < n1; i += 3) {
        v.dest[i] = v.points[0][v.source[i]];
        v.dest[i + 1] = v.points[1][v.source[i + 1]];
        v.dest[i + 2] = v.points[2][v.source[i + 2]];
    }
}

// ---------------------------------------------------------------------------
// ColorGradation and LogColorGradation
// ---------------------------------------------------------------------------

// The three spline curves of p[0], p[1], p[2] as gains: curve(x) / x, 0 at 0.
void gradationTables(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    for (int c = 0; c < 3; ++c) {
        float *table = const_cast<float *>(v.gain[c]);
        MP_cubicSplineTableCurve(p.starty, p.endy, table, p.params->p[c]);
        for (int i = p.starty; i < p.endy; ++i)
            table[i] = i > 0 ? table[i] * (1.0f / ((float)i * MP_SAMPLE_TO_UNIT)) : 0.0f;
    }
}

void gradationFull(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    fullRows(p, [&](MP_RGBf s, size_t) {
        const int j = MP_WrappedIndex(MP_Luminance(p.params, s) * 65535.0f);
        return MP_RGBf{std::min(1.0f, s.r * v.gain[0][j]), std::min(1.0f, s.g * v.gain[1][j]),
                       std::min(1.0f, s.b * v.gain[2][j])};
    });
}

void gradationReduced(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    const MP_Params *q = p.params;
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        const uint16_t *px = v.source + i;
        const float R = px[0], G = px[1], B = px[2];
        const int j = MP_WrappedIndex(q->lumr * R + q->lumg * G + q->lumb * B);
        const float out[3] = {R * v.gain[0][j], G * v.gain[1][j], B * v.gain[2][j]};
        for (int c = 0; c < 3; ++c)
            v.dest[i + c] = out[c] > 65535.0f ? (uint16_t)65535 : (uint16_t)(int)out[c];
    });
}

void MP_TaskPre1_calcPixelColorGradation(TaskFuncParams p) { gradationTables(p); }
void MP_Task_calcPixelColorGradation(TaskFuncParams p) { gradationFull(p); }
void MP_Task_calcPixelColorGradationReduced(TaskFuncParams p) { gradationReduced(p); }
void MP_TaskPre1_calcPixelLogColorGradation(TaskFuncParams p) { gradationTables(p); }
void MP_Task_calcPixelLogColorGradation(TaskFuncParams p) { gradationFull(p); }
void MP_Task_calcPixelLogColorGradationReduced(TaskFuncParams p) { gradationReduced(p); }

// Three gain tables of 65,536 floats in the engine scratch buffer: -1 when
// it cannot be had, before the geometry slot is prepared.
int runGradation(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                 MP_Params *params, MP_TaskFunc tables, MP_TaskFunc full, MP_TaskFunc reduced)
{
    auto *gain = static_cast<float *>(MP_UpdateBuffer((size_t)3 * MP_TONE_TABLE * sizeof(float)));
    if (!gain)
        return -1;
    MP_KernelRun run;
    return MP_RunPointKernel(run, width, height, source, dest, params, 4, full, reduced, &TaskParamsV, [&] {
        TaskParamsV.take(run);
        for (int c = 0; c < 3; ++c)
            TaskParamsV.gain[c] = gain + (size_t)c * MP_TONE_TABLE;
        MP_RunTableRanges(tables, passTemplate(params, width), MP_TONE_TABLE);
    });
}

// ---------------------------------------------------------------------------
// SigmoidColor
// ---------------------------------------------------------------------------

// The logistic curve of each channel, scaled so that 0 and 1 stay.
struct Sigmoid {
    float a[3], k[3], lo[3], span[3];
    explicit Sigmoid(const CurveVars &v)
    {
        for (int c = 0; c < 3; ++c) {
            a[c] = v.e[c];
            k[c] = v.k[c];
            lo[c] = 1.0f / (expf(k[c]) + 1.0f);
            span[c] = 1.0f / (expf(-k[c]) + 1.0f) - lo[c];
        }
    }
    float operator()(int c, float s) const
    {
        const float x = powf(s, a[c]);
        const float z = expf((2.0f * x - 1.0f) * -k[c]);
        return (1.0f / (z + 1.0f) - lo[c]) / span[c];
    }
};

void MP_Task_calcPixelSigmoidColor(TaskFuncParams p)
{
    const Sigmoid f(vars(p));
    fullRows(p, [&](MP_RGBf s, size_t) { return MP_RGBf{f(0, s.r), f(1, s.g), f(2, s.b)}; });
}

void MP_Task_calcPixelSigmoidColorReduced(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    const Sigmoid f(v);
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        const MP_RGBf s = MP_LoadRGB16(v.source + i);
        MP_StoreRGB16(v.dest + i, MP_RGBf{f(0, s.r), f(1, s.g), f(2, s.b)});
    });
}

// ---------------------------------------------------------------------------
// Whitebalance
// ---------------------------------------------------------------------------

// Gains (mean + 1 - colour)^2 per channel.
inline MP_RGBf whiteGains(const CurveVars &v, float mean)
{
    const float m = mean + 1.0f;
    const float d[3] = {m - v.colour[0], m - v.colour[1], m - v.colour[2]};
    return MP_RGBf{d[0] * d[0], d[1] * d[1], d[2] * d[2]};
}

void MP_Task_calcPixelWhitebalance(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    const MP_RGBf G = whiteGains(v, (v.colour[0] + v.colour[1] + v.colour[2]) / 3.0f);
    fullRows(p, [&](MP_RGBf s, size_t) { return MP_RGBf{s.r * G.r, s.g * G.g, s.b * G.b}; });
}

void MP_Task_calcPixelWhitebalanceReduced(TaskFuncParams p)
{
    const CurveVars &v = vars(p);
    const MP_RGBf G = whiteGains(v, (v.colour[0] + v.colour[1] + v.colour[2]) * 0.33333f);
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        const MP_RGBf s = MP_LoadRGB16(v.source + i);
        MP_StoreRGB16(v.dest + i, MP_RGBf{s.r * G.r, s.g * G.g, s.b * G.b});
    });
}

} // namespace

extern "C" {

int MP_calcPixelColorBalance(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    const float d[3] = {sliderExponent(params->p[0][0]), sliderExponent(params->p[1][0]),
                        sliderExponent(params->p[2][0])};
    const float a[3] = {std::fabs(1.0f - d[0]), std::fabs(1.0f - d[1]), std::fabs(1.0f - d[2])};
    const float e[3] = {std::clamp(d[0] - 0.5f * (a[1] - a[2]), 0.0f, 4.0f),
                        std::clamp(d[1] - 0.5f * (a[0] - a[2]), 0.0f, 4.0f),
                        std::clamp(d[2] - 0.5f * (a[0] - a[1]), 0.0f, 4.0f)};
    return runThreeTables(width, height, source, dest, params, MP_Task_calcPixelColorBalance,
                          MP_Task_calcPixelColorBalanceReduced, e);
}

int MP_calcPixelGammaColor(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    const float e[3] = {sliderExponent(params->p[0][0]), sliderExponent(params->p[1][0]),
                        sliderExponent(params->p[2][0])};
    return runThreeTables(width, height, source, dest, params, MP_Task_calcPixelGammaColor,
                          MP_Task_calcPixelGammaColorReduced, e);
}

int MP_calcPixelRGBTransform(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    CurveVars &v = TaskParamsV;
    for (int c = 0; c < 3; ++c) {
        const float b = params->p[3 * c][0], g = params->p[3 * c + 1][0], w = params->p[3 * c + 2][0];
        v.lo[c] = 0.999f * b;
        v.hi[c] = 0.001f + 0.999f * w;
        if (v.hi[c] < v.lo[c])
            v.lo[c] = v.hi[c] - 0.001f;
        const float t = (1.0f - g) * 2.0f - 1.0f;
        v.e[c] = 1.0f + powf(std::fabs(t), 1.5f) * 0.99f * MP_sign(t);
    }
    // Three samples per pixel, whatever the output size says.
    const size_t bytes = (size_t)width * height * 6;
    auto *effect = static_cast<uint16_t *>(std::malloc(bytes ? bytes : 1));
    if (!effect) {
        MP_ReportProgress(1.0f);
        return -1;
    }
    MP_KernelRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, 10) != 0) {
        std::free(effect);
        return -1;
    }
    TaskParamsV.take(run);
    v.dest = run.full ? effect : dest;
    TaskFuncParams t = passTemplate(params, width);
    MP_RunMainRowBlocks(MP_Task_calcPixelRGBTransform_reduced, t, (int)height, 64, 8);
    if (run.full)
        MP_RunCompositeMerge(params, 9, source, effect, dest, (int)width, (int)height);
    MP_ReportProgress(1.0f);
    std::free(effect);
    return 0;
}

int MP_calcPixelManualRGBpoint(unsigned int width, unsigned int height, unsigned short *source,
                               unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                               MP_Params *params)
{
    auto *tables = static_cast<uint16_t *>(MP_UpdateBuffer((size_t)3 * MP_TONE_TABLE * sizeof(uint16_t)));
    if (!tables)
        return -1;
    MP_KernelRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, 7) != 0)
        return -1;
    TaskParamsV.take(run);
    CurveVars &v = TaskParamsV;
    const TaskFuncParams t = passTemplate(params, width);
    for (int c = 0; c < 3; ++c) {
        v.points[c] = tables + (size_t)c * MP_TONE_TABLE;
        v.channel = c;
        // The channel's points go into the caller's record, which keeps
        // the blue channel's afterwards.
        params->lummin = 0.499f * params->p[2 * c][0];
        params->lummax = 0.501f + 0.499f * params->p[2 * c + 1][0];
        MP_RunTableRanges(MP_TaskPre1_calcPixelManualRGBpoint, t, MP_TONE_TABLE);
    }
    // One batch of n tasks, the empty ones queued too; no progress.
    const MP_TaskFunc main = run.full ? MP_Task_calcPixelManualRGBpoint : MP_Task_calcPixelManualRGBpointReduced;
    const int n = MP_TaskCount();
    TaskFuncParams band = t;
    int start = 0;
    for (int k = 1; k <= n; ++k) {
        const int end = std::min((int)height, (int)((float)k * (float)height / (float)n));
        band.starty = start;
        band.endy = std::max(start, end);
        C_AddTask(main, band);
        start = band.endy;
    }
    C_WaitTasks();
    return 0;
}

int MP_calcPixelColorGradation(unsigned int width, unsigned int height, unsigned short *source,
                               unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                               MP_Params *params)
{
    return runGradation(width, height, source, dest, params, MP_TaskPre1_calcPixelColorGradation,
                        MP_Task_calcPixelColorGradation, MP_Task_calcPixelColorGradationReduced);
}

int MP_calcPixelLogColorGradation(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                  MP_Params *params)
{
    // The points are squared in the caller's record, where they stay.
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 12; ++i)
            params->p[c][i] = params->p[c][i] * params->p[c][i];
    return runGradation(width, height, source, dest, params, MP_TaskPre1_calcPixelLogColorGradation,
                        MP_Task_calcPixelLogColorGradation, MP_Task_calcPixelLogColorGradationReduced);
}

int MP_calcPixelSigmoidColor(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_KernelRun run;
    return MP_RunPointKernel(run, width, height, source, dest, params, 7, MP_Task_calcPixelSigmoidColor,
                             MP_Task_calcPixelSigmoidColorReduced, &TaskParamsV, [&] {
                                 TaskParamsV.take(run);
                                 CurveVars &v = TaskParamsV;
                                 for (int c = 0; c < 3; ++c) {
                                     v.e[c] = 1.0f - params->p[2 * c][0] + 0.5f;
                                     v.k[c] = params->p[2 * c + 1][0] * 3.0f + 1.0f;
                                 }
                             });
}

int MP_calcPixelWhitebalance(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_KernelRun run;
    return MP_RunPointKernel(run, width, height, source, dest, params, 2, MP_Task_calcPixelWhitebalance,
                             MP_Task_calcPixelWhitebalanceReduced, &TaskParamsV, [&] {
                                 TaskParamsV.take(run);
                                 for (int c = 0; c < 3; ++c)
                                     TaskParamsV.colour[c] = params->p[0][2 + c];
                             });
}

} // extern "C"
