// Multiscale Retinex with colour restoration, on the three colour channels
// (MP_calcPixelRetinex) or on the luminance (MP_calcPixelLumRetinex).
//
// The Retinex of the whole source is computed into a result image of its
// own; a mixing pass then replaces the source by it as far as a curve over
// the pixel's brightness says, limited by the layer slot and the geometry
// mask.
#include "kernels/tonemap/MP_tonemap.h"

#include <cstdio>

namespace {

using MP_tm::TaskParams;
using MP_tm::TaskParamsV;

// Gaussian scales (sigma in pixels) of the current run.
float RetinexScales[16];
MP_RXCoefs RetinexCoefs;

constexpr int kMaxBands = 32;

// n numbered bands of [y0, y1) (band k uses the work lines of slot k); waits.
void runBands(MP_TaskFunc task, TaskFuncParams tmpl, int y0, int y1, int n)
{
    MP_QueueNumberedRowBands(task, tmpl, y0, y1, n);
    C_WaitTasks();
}

// ---------------------------------------------------------------------------
// Passes of the multiscale stage. Pixel passes cover the rows [starty, endy);
// the column smoothing covers the columns [starty, endy).
// ---------------------------------------------------------------------------

size_t firstPixel(const MP_TMPassVars &v, const TaskFuncParams &p) { return (size_t)p.starty * (size_t)v.width; }
size_t endPixel(const MP_TMPassVars &v, const TaskFuncParams &p) { return (size_t)p.endy * (size_t)v.width; }

// A[i] = sample / 256 + 1 for the current channel.
void MP_RX_task_preparebuffer(TaskFuncParams p)
{
    const MP_TMPassVars &v = MP_TMVarsOf(p);
    const uint16_t *src = v.source + v.channel;
    for (size_t i = firstPixel(v, p), e = endPixel(v, p); i < e; ++i)
        v.planeA[i] = (float)src[(size_t)v.channels * i] * 0.00390625f + 1.0f;
}

// A[i] = luminance / 256 + 1 with the float weights of the record.
void MP_RXlum_task_preparebuffer(TaskFuncParams p)
{
    const MP_TMPassVars &v = MP_TMVarsOf(p);
    const float wr = p.params->lumr, wg = p.params->lumg, wb = p.params->lumb;
    for (size_t i = firstPixel(v, p), e = endPixel(v, p); i < e; ++i) {
        const uint16_t *s = v.source + (size_t)v.channels * i;
        v.planeA[i] = ((float)s[0] * wr + (float)s[1] * wg + (float)s[2] * wb) * 0.00390625f + 1.0f;
    }
}

// Smooths the lines [starty, endy) of planeA into planeB (or back) with the
// band's own work lines.
void MP_RX_task_gausssmooth(TaskFuncParams p)
{
    const MP_TMPassVars &v = MP_TMVarsOf(p);
    const float *in = static_cast<const float *>(p.source);
    float *out = static_cast<float *>(p.dest);
    const size_t block = (size_t)v.workLineLength * MP_RX_LINES;
    float *w1 = v.workLines + (size_t)p.part * 2 * block;
    float *w2 = w1 + block;
    int l = p.starty;
    for (; l + MP_RX_LINES <= p.endy; l += MP_RX_LINES) {
        const size_t at = (size_t)l * (size_t)v.lineStep;
        MP_RX_gausssmoothLines<MP_RX_LINES>(in + at, out + at, w1, w2, v.lineLength, v.stride, v.lineStep, v.coefs);
    }
    for (; l < p.endy; ++l) {
        const size_t at = (size_t)l * (size_t)v.lineStep;
        if (v.stride == 1)
            MP_RX_gausssmooth_hor(in + at, out + at, w1, w2, v.lineLength, v.coefs);
        else
            MP_RX_gausssmooth(in + at, out + at, w1, w2, v.lineLength, v.stride, v.coefs);
    }
}

// Sum of the logarithms of the smoothed plane into one accumulator channel.
template <bool First> void sumPass(TaskFuncParams p)
{
    const MP_TMPassVars &v = MP_TMVarsOf(p);
    float *acc = v.accumulator + v.channel;
    for (size_t i = firstPixel(v, p), e = endPixel(v, p); i < e; ++i) {
        const float l = logf(v.planeA[i]);
        if (First)
            acc[3 * i] = l;
        else
            acc[3 * i] += l;
    }
}
void MP_RX_task_sumfirst(TaskFuncParams p) { sumPass<true>(p); }
void MP_RX_task_sum(TaskFuncParams p) { sumPass<false>(p); }
// The luminance stage sums into the last channel.
void MP_RXlum_task_sumfirst(TaskFuncParams p) { sumPass<true>(p); }
void MP_RXlum_task_sum(TaskFuncParams p) { sumPass<false>(p); }

// Colour restoration: (ln(128 c) - ln(R + G + B + 3)) x (ln(c) - mean
// logarithm of the smoothed channel), c = sample + 1. Against the smoothed
// luminance (Lum) every channel takes the luminance's mean logarithm and
// samples below 7 count as 7.
template <bool Lum> void saturatePass(TaskFuncParams p)
{
    const MP_TMPassVars &v = MP_TMVarsOf(p);
    const float w = v.scaleWeight;
    for (size_t i = firstPixel(v, p), e = endPixel(v, p); i < e; ++i) {
        const uint16_t *s = v.source + (size_t)v.channels * i;
        float *acc = v.accumulator + 3 * i;
        const float lsum = logf((float)((int)s[0] + s[1] + s[2] + 3));
        const float T = w * acc[2];
        for (int c = 0; c < 3; ++c) {
            const int k = (!Lum || s[c] + 1 > 7) ? s[c] + 1 : 8;
            acc[c] = (logf((float)(128 * k)) - lsum) * (logf((float)k) - (Lum ? T : w * acc[c]));
        }
    }
}
void MP_RX_task_saturate(TaskFuncParams p) { saturatePass<false>(p); }
void MP_RXlum_task_saturate(TaskFuncParams p) { saturatePass<true>(p); }

// The fixed window of accumulator values stretched to 0..65535.
void MP_RX_task_finalize(TaskFuncParams p)
{
    const MP_TMPassVars &v = MP_TMVarsOf(p);
    const float mini = v.windowStart, scale = 65535.0f / v.windowRange;
    for (size_t i = 3 * firstPixel(v, p), e = 3 * endPixel(v, p); i < e; ++i)
        v.retinex[i] = MP_BilateralSample((v.accumulator[i] - mini) * scale);
}

// ---------------------------------------------------------------------------
// The multiscale stage
// ---------------------------------------------------------------------------

void report(int category, float value)
{
    if (category >= 0)
        C_AddMessage((unsigned int)category, value);
}

// The blocks of one run of the stage; releases what it holds.
struct StageBuffers {
    float *acc = nullptr, *a = nullptr, *b = nullptr, *lines = nullptr;
    int bands = 1;
    int lineLength = 0;
    bool obtain(int width, int height)
    {
        const size_t pixels = (size_t)width * (size_t)height;
        bands = std::clamp(MP_idealThreadCount, 1, kMaxBands);
        lineLength = std::max(width, height) + 3;
        acc = static_cast<float *>(MP_UpdateBuffer(pixels * 3 * sizeof(float)));
        if (!acc)
            return false;
        a = static_cast<float *>(std::malloc(pixels * sizeof(float)));
        b = a ? static_cast<float *>(std::malloc(pixels * sizeof(float))) : nullptr;
        const size_t lineFloats = (size_t)bands * 2 * MP_RX_LINES * (size_t)lineLength;
        lines = b ? static_cast<float *>(std::malloc(lineFloats * sizeof(float))) : nullptr;
        return lines != nullptr;
    }
    void release()
    {
        std::free(a);
        std::free(b);
        std::free(lines);
        a = b = lines = nullptr;
    }
    ~StageBuffers() { release(); }
};

// Pass variables of the stage and the task template.
void setStage(MP_TMPassVars &v, const StageBuffers &buf, const uint16_t *source, uint16_t *result, int width,
              int height, int channels, MP_Params *params)
{
    v.width = width;
    v.height = height;
    v.source = source;
    v.channels = std::max(3, channels);
    v.accumulator = buf.acc;
    v.planeA = buf.a;
    v.planeB = buf.b;
    v.workLines = buf.lines;
    v.workLineLength = buf.lineLength;
    v.coefs = &RetinexCoefs;
    v.retinex = result;
    TaskParams = TaskFuncParams{};
    TaskParams.params = params;
    TaskParams.vars = &v;
}

// One scale: rows of A into B, columns of B back into A.
void smoothScale(MP_TMPassVars &v, int bands, float sigma)
{
    MP_RX_compute_coefs3(&RetinexCoefs, sigma);
    TaskFuncParams t = TaskParams;
    v.lineLength = v.width;
    v.lineStep = v.width;
    v.stride = 1;
    t.source = v.planeA;
    t.dest = v.planeB;
    runBands(MP_RX_task_gausssmooth, t, 0, v.height, bands);
    v.lineLength = v.height;
    v.lineStep = 1;
    v.stride = v.width;
    t.source = v.planeB;
    t.dest = v.planeA;
    runBands(MP_RX_task_gausssmooth, t, 0, v.width, bands);
}

void finalize(MP_TMPassVars &v, int bands, float dynamic)
{
    v.windowStart = 20.0f - 3.0f * dynamic;
    v.windowRange = (20.0f + 3.0f * dynamic) - (20.0f - 3.0f * dynamic);
    if (v.windowRange == 0.0f)
        v.windowRange = 1.0f;
    runBands(MP_RX_task_finalize, TaskParams, 0, v.height, bands);
}

int spreadOf(int width, int height) { return std::clamp(std::max(width, height) / 20, 20, 250); }

} // namespace

void MP_RX_retinex_scales_distribution(float *scales, int count, int spread)
{
    // (i / count)^2 as i^2 / count^2: whole scales stay whole.
    for (int i = 1; i <= count; ++i)
        scales[i - 1] = (float)(i * i) / (float)(count * count) * ((float)spread * 0.5f) + 2.0f;
}

void MP_RX_compute_coefs3(MP_RXCoefs *c, float sigma)
{
    float q;
    if (sigma >= 2.5f) {
        q = 0.98711f * sigma - 0.96330f;
    } else if (sigma >= 0.5f) {
        q = 3.97156f - 4.14554f * (float)std::sqrt((double)(1.0f - 0.26891f * sigma));
    } else {
        c->b0 = 1.8782136f;
        c->b1 = 0.3200514f;
        c->b2 = -0.020726161f;
        c->b3 = 0.0006382844f;
        c->B = 1.0f - (c->b1 + c->b2 + c->b3) / c->b0;
        return;
    }
    const float q2 = q * q, q3 = q * q * q;
    c->b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
    c->b1 = 2.44413f * q + 2.85619f * q2 + 1.26661f * q3;
    c->b2 = -(1.4281f * q2 + 1.26661f * q3);
    c->b3 = 0.422205f * q3;
    c->B = 1.0f - (c->b1 + c->b2 + c->b3) / c->b0;
}

int MP_MultiscaleRetinex(const uint16_t *source, uint16_t *result, int width, int height, int channels, int scales,
                         float dynamic, float progressStart, float progressDelta, int category)
{
    double t = MP_UI_GetActualTime();
    StageBuffers buf;
    if (!buf.obtain(width, height)) {
        std::printf("FreeMem: %f ms \r\n", MP_UI_CalcTimeDifference(t));
        return -1;
    }
    MP_TMPassVars &v = TaskParamsV;
    setStage(v, buf, source, result, width, height, channels, nullptr);
    const int n = buf.bands;
    const int S = std::clamp(scales, 1, 16);
    MP_RX_retinex_scales_distribution(RetinexScales, S, spreadOf(width, height));
    std::printf("memset: %f ms \r\n", MP_UI_CalcTimeDifference(t));

    t = MP_UI_GetActualTime();
    int step = 0;
    for (int c = 0; c < 3; ++c) {
        v.channel = c;
        runBands(MP_RX_task_preparebuffer, TaskParams, 0, height, n);
        for (int k = 0; k < S; ++k) {
            smoothScale(v, n, RetinexScales[k]);
            runBands(k == 0 ? MP_RX_task_sumfirst : MP_RX_task_sum, TaskParams, 0, height, n);
            ++step;
            report(category, progressStart + (float)step * 0.7f * progressDelta / (float)(3 * S));
        }
    }
    std::printf("Smooth&Sum: %f ms \r\n", MP_UI_CalcTimeDifference(t));
    report(category, progressStart + 0.7f * progressDelta);

    t = MP_UI_GetActualTime();
    v.scaleWeight = 1.0f / (float)S;
    runBands(MP_RX_task_saturate, TaskParams, 0, height, n);
    std::printf("Saturate: %f ms \r\n", MP_UI_CalcTimeDifference(t));
    report(category, progressStart + 0.8f * progressDelta);
    t = MP_UI_GetActualTime();
    std::printf("Variance: %f ms \r\n", MP_UI_CalcTimeDifference(t));

    t = MP_UI_GetActualTime();
    finalize(v, n, dynamic);
    std::printf("Finalize: %f ms \r\n", MP_UI_CalcTimeDifference(t));
    report(category, progressStart + 0.9f * progressDelta);

    t = MP_UI_GetActualTime();
    buf.release();
    std::printf("FreeMem: %f ms \r\n", MP_UI_CalcTimeDifference(t));
    return 0;
}

int MP_MultiscaleLumRetinex(const uint16_t *source, uint16_t *result, int width, int height, int channels,
                            int scales, float spread, float dynamic, float progressStart, float progressDelta,
                            int category, MP_Params *params)
{
    StageBuffers buf;
    if (!buf.obtain(width, height))
        return -1;
    MP_TMPassVars &v = TaskParamsV;
    setStage(v, buf, source, result, width, height, channels, params);
    const int n = buf.bands;
    const int S = std::clamp(scales, 1, 16);
    const float g = (float)std::max(width, height) * spread / 20.0f;
    const int G = std::clamp(g > 0.0f && g < 1.0e6f ? (int)g : 0, 20, 250);
    MP_RX_retinex_scales_distribution(RetinexScales, S, G);

    v.channel = 2;
    runBands(MP_RXlum_task_preparebuffer, TaskParams, 0, height, n);
    for (int k = 0; k < S; ++k) {
        smoothScale(v, n, RetinexScales[k]);
        runBands(k == 0 ? MP_RXlum_task_sumfirst : MP_RXlum_task_sum, TaskParams, 0, height, n);
        report(category, progressStart + (float)(k + 1) * 0.7f * progressDelta / (float)S);
    }
    report(category, progressStart + 0.7f * progressDelta);
    v.scaleWeight = 1.0f / (float)S;
    runBands(MP_RXlum_task_saturate, TaskParams, 0, height, n);
    report(category, progressStart + 0.8f * progressDelta);
    finalize(v, n, dynamic);
    report(category, progressStart + 0.9f * progressDelta);
    return 0;
}

// ===========================================================================
// Kernels
// ===========================================================================

namespace {

// Mixing curve over 0..65535 times the curve strength.
void MP_TaskPre1_calcPixelRetinex(TaskFuncParams p)
{
    MP_BilateralMaskCurve(p.starty, p.endy, p.params, 5);
    const float k = MP_TMVarsOf(p).curveStrength;
    for (int i = p.starty; i < p.endy; ++i)
        MP_temp2_table[i] *= k;
}

// Mixing without layer or geometry, in 16-bit units.
void MP_Task_calcPixelRetinex_Reduced(TaskFuncParams p)
{
    const MP_TMPassVars &v = MP_TMVarsOf(p);
    for (size_t i = firstPixel(v, p), e = endPixel(v, p); i < e; ++i) {
        const uint16_t *s = v.source + 3 * i;
        const uint16_t *rx = v.retinex + 3 * i;
        const float A = MP_temp2_table[(int)((float)((int)s[0] + s[1] + s[2]) * 0.33333f) & 0xFFFF];
        const float keep = 1.0f - A;
        uint16_t *out = v.dest + 3 * i;
        const float r = (float)s[0] * keep + (float)rx[0] * A, g = (float)s[1] * keep + (float)rx[1] * A,
                    b = (float)s[2] * keep + (float)rx[2] * A;
        out[0] = MP_BilateralSample(r);
        out[1] = MP_BilateralSample(g);
        out[2] = MP_BilateralSample(b);
    }
}

// Mixing with the layer slot and the geometry mask.
void MP_Task_calcPixelRetinex(TaskFuncParams p)
{
    const MP_TMPassVars &v = MP_TMVarsOf(p);
    for (int y = p.starty; y < p.endy; ++y) {
        for (int x = 0; x < v.width; ++x) {
            const size_t i = (size_t)y * (size_t)v.width + (size_t)x;
            MP_FullPassPixel(v.tail, v.source + 3 * i, v.dest + 3 * i, x, y, [&](MP_RGBf s) {
                const float A = MP_temp2_table[MP_TMIndex((s.r + s.g + s.b) * 0.33333f)];
                const MP_RGBf rx = MP_LoadRGB16(v.retinex + 3 * i);
                const float keep = 1.0f - A;
                return MP_RGBf{s.r * keep + rx.r * A, s.g * keep + rx.g * A, s.b * keep + rx.b * A};
            });
        }
    }
}

// Controls of one Retinex run, read from the record.
struct RetinexControls {
    float p0, p1, p2;   // limited to 0..1 (not a number: 0)
    int mode;           // layer blend mode 0..42
    float opacity;
};

RetinexControls readControls(const MP_Params *params)
{
    const float mode = params->p[6][0];
    return RetinexControls{MP_Clamp01(params->p[0][0]), MP_Clamp01(params->p[1][0]), MP_Clamp01(params->p[2][0]),
                           (mode >= 0.0f && mode < 43.0f) ? (int)mode : 0, params->p[6][1] * 0.01f};
}

// The common frame of both kernels around their multiscale stage.
template <class Stage>
int runRetinex(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
               MP_Params *params, float curveStrength, const RetinexControls &ctl, Stage &&stage)
{
    if (!source || !dest || !params)
        return -1;
    if (width == 0 || height == 0)
        return 0;
    const float start = _progressstart, delta = _progressdelta;
    const size_t bytes = (size_t)width * height * 6;
    uint16_t *result = static_cast<uint16_t *>(std::malloc(bytes));
    auto fail = [&] {
        std::free(result);
        report(_category, start + delta);
        return -1;
    };
    if (!result)
        return fail();

    MP_TMPassVars &v = TaskParamsV;
    v.curveStrength = curveStrength;
    TaskParams = TaskFuncParams{};
    TaskParams.params = params;
    TaskParams.vars = &v;
    MP_RunTableRanges(MP_TaskPre1_calcPixelRetinex, TaskParams, 65536);

    // A stage that cannot run leaves the result unwritten: nothing is mixed.
    if (stage(result, start, delta) != 0)
        return fail();
    if (MP_calcPrepareGeometry(width, height, 7, params) != 0)
        return fail();

    v.width = (int)width;
    v.height = (int)height;
    v.source = source;
    v.dest = dest;
    v.retinex = result;
    v.layertype = ctl.mode;
    v.layeropa = ctl.opacity;
    v.tail = MP_PixelTail{params, ctl.mode, ctl.opacity, params->geometry_needed != 0};
    TaskParams = TaskFuncParams{};
    TaskParams.params = params;
    TaskParams.vars = &v;
    const bool full = ctl.mode > 0 || ctl.opacity < 1.0f || params->geometry_needed != 0;
    MP_RunMainRowBlocks(full ? MP_Task_calcPixelRetinex : MP_Task_calcPixelRetinex_Reduced, TaskParams, (int)height,
                        64, 0);
    report(_category, start + delta);
    std::free(result);
    return 0;
}

} // namespace

extern "C" int MP_calcPixelRetinex(unsigned int width, unsigned int height, unsigned short *source,
                                   unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    if (!params)
        return -1;
    const RetinexControls ctl = readControls(params);
    const int scales = (int)(1.0f + 4.0f * ctl.p0);
    const float dynamic = 1.0f + 1.5f * ctl.p2;
    return runRetinex(width, height, source, dest, params, ctl.p1, ctl, [&](uint16_t *result, float start, float delta) {
        return MP_MultiscaleRetinex(source, result, (int)width, (int)height, 3, scales, dynamic, start, delta,
                                    _category);
    });
}

extern "C" int MP_calcPixelLumRetinex(unsigned int width, unsigned int height, unsigned short *source,
                                      unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    if (!params)
        return -1;
    const RetinexControls ctl = readControls(params);
    const float spread = 1.75f * powf(ctl.p0, 1.5f) + 0.25f;
    const float dynamic = 2.25f * ctl.p2 + 1.25f;
    return runRetinex(width, height, source, dest, params, powf(ctl.p1, 0.8f), ctl,
                      [&](uint16_t *result, float start, float delta) {
                          return MP_MultiscaleLumRetinex(source, result, (int)width, (int)height, 3, 2, spread,
                                                         dynamic, start, delta, _category, params);
                      });
}
