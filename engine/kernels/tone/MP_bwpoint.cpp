// Black and white point kernels: the linear stretch of lummin..lummax to the
// full range (plain, with layer and geometry, from two sliders, or from the
// clipped histogram of all samples), and a two-piece tone curve between
// luminance percentiles.
#include "kernels/tone/MP_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr size_t kTableBytes = MP_TONE_TABLE * sizeof(uint16_t);
constexpr int kHistogramTasks = 8;

struct BwVars {
    int width = 0;
    const uint16_t *source = nullptr;
    uint16_t *dest = nullptr;
    uint16_t *table = nullptr;      // the stretch of every 16-bit value
    float lummin = 0.0f, lummax = 0.0f;
    MP_PixelTail tail{};
    // Histogram pass of WeighedBW: one histogram per task.
    uint32_t *histograms = nullptr;
    // Opacity merge of WeighedBW: the stretched copy and the opacity.
    const uint16_t *copy = nullptr;
    float opacity = 1.0f;
    // Tone curve of percentbwpoint: black, middle and white luminance.
    float b = 0.0f, m = 0.0f, w = 0.0f;
};

BwVars TaskParamsV;

const BwVars &vars(const TaskFuncParams &p) { return *static_cast<const BwVars *>(p.vars); }

TaskFuncParams passTemplate(MP_Params *params)
{
    TaskFuncParams tmpl{};
    tmpl.params = params;
    tmpl.vars = &TaskParamsV;
    return tmpl;
}

// trunc(v) as a 64-bit count, saturated; not a number gives 0.
int64_t truncCount(float v)
{
    constexpr float kLimit = 9.0e18f;
    if (!(v == v))
        return 0;
    return (int64_t)std::clamp(v, -kLimit, kLimit);
}

// The lookup of every sample of the rows in the stretch table.
void lookupRows(TaskFuncParams p)
{
    const BwVars &v = vars(p);
    const size_t n0 = 3 * (size_t)p.starty * v.width, n1 = 3 * (size_t)p.endy * v.width;
    const uint16_t *table = v.table;
    for (size_t i = n0; i < n1; ++i)
        v.dest[i] = table[v.source[i]];
}

// Full pass of the stretch: the stretched pixel through layer and geometry.
void stretchRowsFull(TaskFuncParams p)
{
    const BwVars &v = vars(p);
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * ((size_t)y * v.width + x);
            const uint16_t *s = v.source + i;
            MP_FullPassPixel(v.tail, s, v.dest + i, x, y, [&](MP_RGBf) {
                return MP_RGBf{(float)v.table[s[0]] * MP_SAMPLE_TO_UNIT, (float)v.table[s[1]] * MP_SAMPLE_TO_UNIT,
                               (float)v.table[s[2]] * MP_SAMPLE_TO_UNIT};
            });
        }
}

// The stretch table for lummin..lummax (the identity when the range is
// empty or not a number), filled over the run's table and waited for.
void fillStretchTable(MP_Params *params, uint16_t *table)
{
    BwVars &v = TaskParamsV;
    v.table = table;
    v.lummin = params->lummin;
    v.lummax = params->lummax;
    MP_RunTableRanges(MP_TaskPre1_calcPixelbwpoint, passTemplate(params), MP_TONE_TABLE);
}

// The main pass of the table drivers: one band per task, one wait, no progress.
void runBands(MP_TaskFunc pass, MP_Params *params, int height) { MP_RunRowBands(pass, passTemplate(params), 0, height); }

// automaticbwpoint and manualbwpoint: the stretch through the layer slot
// before the geometry slot; manual writes its black and white point into the
// block first. Without its table neither does anything, and both answer 0.
int stretchWithLayer(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                     MP_Params *params, int geometrySlot, bool fromSliders)
{
    if (width == 0 || height == 0)
        return 0;
    auto *table = static_cast<uint16_t *>(MP_UpdateBuffer(kTableBytes));
    if (!table)
        return 0;
    MP_KernelRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, geometrySlot) != 0)
        return -1;
    if (fromSliders) {
        params->lummin = params->p[0][0] * 0.499f;
        params->lummax = 0.499f * params->p[1][0] + 0.501f;
    }
    fillStretchTable(params, table);
    BwVars &v = TaskParamsV;
    v.width = (int)width;
    v.source = source;
    v.dest = dest;
    v.tail = run.tail;
    runBands(run.full ? stretchRowsFull : lookupRows, params, (int)height);
    return 0;
}

// ---------------------------------------------------------------------------
// WeighedBW
// ---------------------------------------------------------------------------

// Counts the samples of the task's rows into histogram `part`.
void histogramRows(TaskFuncParams p)
{
    const BwVars &v = vars(p);
    uint32_t *h = v.histograms + (size_t)p.part * MP_TONE_TABLE;
    std::fill(h, h + MP_TONE_TABLE, 0u);
    const size_t n0 = 3 * (size_t)p.starty * v.width, n1 = 3 * (size_t)p.endy * v.width;
    for (size_t i = n0; i < n1; ++i)
        ++h[v.source[i]];
}

// (s (16384 - a) + t a) >> 14 per sample, a = trunc(16384 opacity).
void opacityRows(TaskFuncParams p)
{
    const BwVars &v = vars(p);
    // The opacity of this merge lies below 1; a value outside 0..1 would
    // leave the 16-bit range.
    const uint32_t a = MP_LumWeight14(v.opacity);
    const uint32_t keep = 16384 - a;
    const size_t n0 = 3 * (size_t)p.starty * v.width, n1 = 3 * (size_t)p.endy * v.width;
    for (size_t i = n0; i < n1; ++i)
        v.dest[i] = (uint16_t)((v.source[i] * keep + v.copy[i] * a) >> 14);
}

// Black and white point of the clipped histogram: at most the fraction clip
// of all samples at or below black, less than a quarter of it above white.
void histogramPoints(const uint32_t *histograms, size_t samples, float clip, float &black, float &white)
{
    const float f = 1.0f / (float)samples;
    const float top = 1.0f - 0.25f * clip;
    int lastBelow = -1, firstAbove = -1;
    uint64_t H = 0;
    for (int j = 0; j < MP_TONE_TABLE; ++j) {
        for (int t = 0; t < kHistogramTasks; ++t)
            H += histograms[(size_t)t * MP_TONE_TABLE + j];
        const float u = (float)H * f;
        if (u <= clip)
            lastBelow = j;
        if (firstAbove < 0 && u > top)
            firstAbove = j;
    }
    black = lastBelow >= 0 ? (float)lastBelow / 65535.0f : 0.0f;
    white = firstAbove >= 0 ? (float)firstAbove / 65535.0f : 1.0f;
}

// ---------------------------------------------------------------------------
// percentbwpoint
// ---------------------------------------------------------------------------

uint32_t g_percentHistogram[MP_TONE_TABLE];

inline MP_RGBf percentCurve(const BwVars &v, float lr, float lg, float lb, float invUpper, float invLower, MP_RGBf s)
{
    const float L = lr * s.r + lg * s.g + lb * s.b;
    float y;
    if (L >= v.w) {
        const float t = 1.0f - (L - v.w + 1.0f);
        y = (1.0f - t * t) * 0.5f + 0.5f;
    } else if (L >= v.m) {
        const float t = 1.0f - (L - v.m) * invUpper;
        y = (1.0f - t * t) * 0.5f + 0.5f;
    } else if (L >= v.b) {
        const float t = (L - v.b) * invLower;
        y = t * t * 0.5f;
    } else {
        return MP_RGBf{0.0f, 0.0f, 0.0f};
    }
    const float k = y / (L + 0.001f);
    return MP_RGBf{s.r * k, s.g * k, s.b * k};
}

template <bool Full> void percentRows(TaskFuncParams p)
{
    const BwVars &v = vars(p);
    const MP_Params *prm = p.params;
    const float lr = prm->lumr, lg = prm->lumg, lb = prm->lumb;
    const float invUpper = 1.0f / (v.w - v.m + 0.001f), invLower = 1.0f / (v.m - v.b + 0.001f);
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * ((size_t)y * v.width + x);
            if (Full)
                MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y,
                                 [&](MP_RGBf s) { return percentCurve(v, lr, lg, lb, invUpper, invLower, s); });
            else
                MP_StoreRGB16(v.dest + i,
                              percentCurve(v, lr, lg, lb, invUpper, invLower, MP_LoadRGB16(v.source + i)));
        }
}

} // namespace

extern "C" {

// Stretch table entries [starty, endy): 0 below lummin, 65535 above lummax,
// trunc(65535 t) between; the identity when lummax is not above lummin.
void MP_TaskPre1_calcPixelbwpoint(TaskFuncParams p)
{
    const BwVars &v = vars(p);
    uint16_t *table = v.table;
    const float lo = v.lummin, d = v.lummax - v.lummin;
    if (d > 0.0f) {
        const float r = 1.0f / d;
        for (int i = p.starty; i < p.endy; ++i) {
            const float t = ((float)i * MP_SAMPLE_TO_UNIT - lo) * r;
            table[i] = t > 1.0f ? 65535 : (t >= 0.0f ? (uint16_t)(int)(t * 65535.0f) : 0);
        }
    } else {
        for (int i = p.starty; i < p.endy; ++i)
            table[i] = (uint16_t)i;
    }
}

void MP_Task_calcPixelbwpoint(TaskFuncParams p) { lookupRows(p); }
void MP_Task_calcPixelautomaticbwpoint(TaskFuncParams p) { stretchRowsFull(p); }
void MP_Task_calcPixelmanualbwpoint(TaskFuncParams p) { stretchRowsFull(p); }
void MP_Taskpre_calcPixelWeighedBW(TaskFuncParams p) { histogramRows(p); }
void MP_TaskOpacity_calcPixelWeighedBW(TaskFuncParams p) { opacityRows(p); }
void MP_Task_calcPixelpercentbwpoint(TaskFuncParams p) { percentRows<true>(p); }
void MP_Task_calcPixelpercentbwpointReduced(TaskFuncParams p) { percentRows<false>(p); }

int MP_calcPixelbwpoint(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                        unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    auto *table = static_cast<uint16_t *>(MP_UpdateBuffer(kTableBytes));
    if (!table)
        return -1;
    fillStretchTable(params, table);
    BwVars &v = TaskParamsV;
    v.width = (int)width;
    v.source = source;
    v.dest = dest;
    runBands(MP_Task_calcPixelbwpoint, params, (int)height);
    return 0;
}

int MP_calcPixelautomaticbwpoint(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                 MP_Params *params)
{
    return stretchWithLayer(width, height, source, dest, params, 1, false);
}

int MP_calcPixelmanualbwpoint(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return stretchWithLayer(width, height, source, dest, params, 3, true);
}

int MP_calcPixelWeighedBW(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const float clip = MP_clamp(params->p[0][0] * params->p[0][0] * 0.25f + 0.00001f, 0.0f, 1.0f);
    auto *histograms =
        static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * MP_TONE_TABLE * (size_t)kHistogramTasks));
    if (!histograms)
        return -1;

    // Exactly eight histogram tasks, whatever the thread count.
    BwVars &v = TaskParamsV;
    v.width = (int)width;
    v.source = source;
    v.histograms = histograms;
    TaskFuncParams tmpl = passTemplate(params);
    int start = 0;
    for (int t = 0; t < kHistogramTasks; ++t) {
        // The last task ends at the last row, also where a single-precision
        // cut of a very tall image would stop short of it.
        const int end = t == kHistogramTasks - 1
                            ? (int)height
                            : std::min((int)height, (int)((float)(t + 1) * 0.125f * (float)height));
        tmpl.starty = start;
        tmpl.endy = std::max(start, end);
        tmpl.part = t;
        C_AddTask(MP_Taskpre_calcPixelWeighedBW, tmpl);
        start = tmpl.endy;
    }
    C_WaitTasks();
    float black = 0.0f, white = 1.0f;
    histogramPoints(histograms, (size_t)width * height * 3, clip, black, white);
    MP_ReportProgress(0.5f);

    auto done = [&](int result) {
        MP_ReportProgress(1.0f);
        std::free(histograms);
        return result;
    };
    if (MP_calcPrepareGeometry(width, height, 2, params) != 0)
        return done(-1);
    const int mode = (int)params->p[1][0];
    const float opacity = params->p[1][1] * 0.01f;
    params->lummin = black;
    params->lummax = white;

    if (mode <= 0 && opacity >= 1.0f && params->geometry_needed == 0)
        return done(MP_calcPixelbwpoint(width, height, source, dest, bytesPerPixelIn, bytesPerPixelOut, params));

    const size_t bytes = (size_t)width * height * 6;
    auto *copy = static_cast<uint16_t *>(std::malloc(bytes));
    if (!copy)
        return done(-1);
    // A stretch that fails leaves the copy unwritten: nothing is merged.
    if (MP_calcPixelbwpoint(width, height, source, copy, bytesPerPixelIn, bytesPerPixelOut, params) != 0) {
        std::free(copy);
        return done(-1);
    }
    if (params->geometry_needed != 0 || mode != 0) {
        MP_RunCompositeMerge(params, 1, source, copy, dest, (int)width, (int)height);
    } else {
        v.width = (int)width;
        v.source = source;
        v.dest = dest;
        v.copy = copy;
        v.opacity = opacity;
        MP_RunMainRowBlocks(MP_TaskOpacity_calcPixelWeighedBW, passTemplate(params), (int)height, 64, 0);
    }
    std::free(copy);
    return done(0);
}

int MP_calcPixelpercentbwpoint(unsigned int width, unsigned int height, unsigned short *source,
                               unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                               MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    MP_KernelRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, 4) != 0)
        return -1;

    // Luminance histogram with weights trunc(w x 16383), every index
    // limited to the table.
    const int64_t wr = (int64_t)(params->lumr * 16383.0f), wg = (int64_t)(params->lumg * 16383.0f),
                  wb = (int64_t)(params->lumb * 16383.0f);
    uint32_t *hist = g_percentHistogram;
    std::fill(hist, hist + MP_TONE_TABLE, 0u);
    const size_t pixels = (size_t)width * height;
    for (size_t i = 0; i < pixels; ++i) {
        const uint16_t *px = source + 3 * i;
        const int64_t l = (px[0] * wr + px[1] * wg + px[2] * wb) >> 14;
        ++hist[std::clamp<int64_t>(l, 0, MP_TONE_TABLE - 1)];
    }

    const float N = (float)pixels;
    const int64_t Tb = truncCount(powf(params->p[0][0], 4.0f) * 0.33f * N);
    const int64_t Tm = truncCount(((1.0f - params->p[1][0]) * 0.33f + 0.335f) * N);
    const int64_t Tw = truncCount((0.33f * powf(params->p[2][0], 0.25f) + 0.67f) * N);
    int B = -1, M = -1, W = -1;
    uint64_t C = 0;
    for (int j = 0; j < MP_TONE_TABLE; ++j) {
        C += hist[j];
        const int64_t c = (int64_t)C;
        if (B < 0 && c >= Tb)
            B = j;
        if (M < 0 && c >= Tm)
            M = j;
        if (W < 0 && c >= Tw)
            W = j;
    }

    BwVars &v = TaskParamsV;
    v.width = (int)width;
    v.source = source;
    v.dest = dest;
    v.tail = run.tail;
    v.b = (float)B / 65536.0f;
    v.m = (float)M / 65536.0f;
    v.w = (float)W / 65536.0f;
    runBands(run.full ? MP_Task_calcPixelpercentbwpoint : MP_Task_calcPixelpercentbwpointReduced, params,
             (int)height);
    return 0;
}

} // extern "C"
