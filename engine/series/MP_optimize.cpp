// Whole-picture measures for the automatic settings (brightness, texture,
// colourfulness, sharpness, detail), the re-exposure curve and the latitude
// optimisation of one exposure.
#include "MP_noise.h"

#include "MP_stats.h"
#include "MP_zoom.h"

#include "MP_series_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

using mp_series::addRowResponse;
using mp_series::runBandSums;
using mp_series::row;

namespace {

// Pass variables of the multi-task measures; one pass runs at a time.
struct MeasureVars {
    int width = 0, height = 0, step = 1;
    const unsigned short *picture = nullptr;
    float *slots = nullptr; // per-band partial sums, keyed by the band's first row
};
MeasureVars g_measure;

bool timingWanted() { return MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1; }

// Runs one row-band pass of a measure and returns the total of its band sums
// (0 when the picture is missing or the sums cannot be held).
float runMeasure(MP_TaskFunc task, int w, int h, int step, const unsigned short *picture)
{
    if (!picture || w <= 0 || h <= 0)
        return 0.0f;
    g_measure = MeasureVars{};
    g_measure.width = w;
    g_measure.height = h;
    g_measure.step = step;
    g_measure.picture = picture;
    float total = 0.0f;
    return runBandSums(task, g_measure, h, total) ? total : 0.0f;
}

float divideOrZero(float value, float divisor) { return divisor > 0.0f ? value / divisor : 0.0f; }

// Power curve e = (1.5 - b)^1.3 / (1.5 - a)^1.3 as a 65536-entry table.
void fillReExposeTable(unsigned short *table, float a, float b)
{
    const float e = MP_pow(1.5f - b, 1.3f) / MP_pow(1.5f - a, 1.3f);
    for (int i = 0; i < 65536; ++i)
        table[i] = (unsigned short)(int)(65535.0f * MP_pow((float)i / 65535.0f, e));
}

void applyTable(const unsigned short *table, int width, int height, const unsigned short *source,
                unsigned short *target)
{
    if (!source || !target || width <= 0 || height <= 0)
        return;
    const size_t n = (size_t)width * (size_t)height * 3;
    for (size_t i = 0; i < n; ++i)
        target[i] = table[source[i]];
}

} // namespace

extern "C" {

// --- Brightness ------------------------------------------------------------------

static void MP_task_CalcOptimizeGammaValue(TaskFuncParams p)
{
    const MeasureVars &v = *static_cast<const MeasureVars *>(p.vars);
    float sum = 0.0f;
    for (int y = p.starty; y < p.endy; y += 2) {
        const unsigned short *r = row(v.picture, v.width, y);
        for (int x = 0; x < v.width; x += 2)
            sum += (float)(r[3 * x] + r[3 * x + 1] + r[3 * x + 2]);
    }
    v.slots[p.starty] = sum;
}

float MP_UI_CalcOptimizeGammaValue(int width, int height, unsigned short *picture)
{
    const double start = MP_UI_GetActualTime();
    const float sum = runMeasure(MP_task_CalcOptimizeGammaValue, width, height, 2, picture);
    const float value =
        divideOrZero(sum * 0.33333f * (1.0f / 65535.0f), (float)(((width / 2) * height) / 2));
    if (timingWanted())
        printf("%11.4f ms Estimate Gamma - %f\r\n", MP_UI_CalcTimeDifference(start), value);
    return value;
}

// --- Colourfulness ---------------------------------------------------------------

static void MP_task_CalcOptimizeColorValue(TaskFuncParams p)
{
    const MeasureVars &v = *static_cast<const MeasureVars *>(p.vars);
    float sum = 0.0f;
    for (int y = p.starty; y < p.endy; y += 3) {
        const unsigned short *r = row(v.picture, v.width, y);
        for (int x = 0; x < v.width; x += 3) {
            const int R = r[3 * x], G = r[3 * x + 1], B = r[3 * x + 2];
            const float m = (float)(R + G + B) * 0.33333f;
            const int t = (int)m;
            sum += (float)(std::abs(t - R) + std::abs(t - G) + std::abs(t - B)) / (m + 0.001f);
        }
    }
    v.slots[p.starty] = sum;
}

float MP_UI_CalcOptimizeColorValue(int width, int height, unsigned short *picture)
{
    const double start = MP_UI_GetActualTime();
    const float sum = runMeasure(MP_task_CalcOptimizeColorValue, width, height, 3, picture);
    const long long samples = ((long long)width * height) / 9;
    const float value = divideOrZero(sum * 0.33333f, (float)samples);
    if (timingWanted())
        printf("%11.4f ms Estimate Color - %f\r\n", MP_UI_CalcTimeDifference(start), value);
    return value;
}

// --- Sharpness -------------------------------------------------------------------

static void MP_task_CalcOptimizeSharpenValue(TaskFuncParams p)
{
    const MeasureVars &v = *static_cast<const MeasureVars *>(p.vars);
    float sum = 0.0f;
    const int yEnd = std::min(p.endy, v.height - 1);
    for (int y = std::max(p.starty, 1); y < yEnd; y += v.step) {
        const unsigned short *rm = row(v.picture, v.width, y - 1);
        const unsigned short *r0 = row(v.picture, v.width, y);
        const unsigned short *rp = row(v.picture, v.width, y + 1);
        auto S = [](const unsigned short *r, int x) { return r[3 * x] + r[3 * x + 1] + r[3 * x + 2]; };
        for (int x = 1; x < v.width - 1; x += v.step) {
            const int around = S(rm, x - 1) + S(rm, x) + S(rm, x + 1) + S(r0, x - 1) + S(r0, x + 1) +
                               S(rp, x - 1) + S(rp, x) + S(rp, x + 1);
            sum += (float)std::abs(8 * S(r0, x) - around);
        }
    }
    v.slots[p.starty] = sum;
}

float MP_UI_CalcOptimizeSharpenValue(int width, int height, int step, unsigned short *picture)
{
    const double start = MP_UI_GetActualTime();
    step = std::max(step, 1);
    const float sum = runMeasure(MP_task_CalcOptimizeSharpenValue, width, height, step, picture);
    const int n = (((height - 2) / step) - 2) * (((width - 2) / step) * 6 - 12);
    const float value =
        n > 0 ? sum * 0.33333f * (1.0f / 65535.0f) * 1.2533141f / (float)n : 0.0f;
    if (timingWanted())
        printf("%11.4f ms Estimate Sharpen - %f\r\n", MP_UI_CalcTimeDifference(start), value);
    return value;
}

// --- Texture ---------------------------------------------------------------------

float MP_UI_CalcOptimizeContrastValue(int width, int height, unsigned short *picture)
{
    const double start = MP_UI_GetActualTime();
    float fw = (float)width, fh = (float)height;
    while (fw * fh > 400000.0f) {
        fw *= 0.95f;
        fh *= 0.95f;
    }
    const int W = (int)fw, H = (int)fh;
    float value = 0.01f;
    unsigned short *copy = nullptr;
    if (picture && W > 0 && H > 0)
        copy = static_cast<unsigned short *>(MP_UpdateBuffer((size_t)W * (size_t)H * 6));
    if (copy) {
        MP_MT_zoomPreviewPicture(picture, copy, (float)W, (float)H, (float)W, (float)width,
                                 (float)height, 0.0f, 0.0f, (float)width, (float)height);
        float sum = 0.0f;
        for (int y = 1; y <= H - 2; ++y)
            sum = addRowResponse(copy, W, y, 1, W - 1, 1, sum);
        const int n = (H - 4) * (6 * W - 24);
        value = n > 0 ? sum * 0.33333f * (1.0f / 65535.0f) * 1.2533141f / (float)n : 0.0f;
    }
    if (timingWanted())
        printf("%11.4f ms Estimate Contrast - %f\r\n", MP_UI_CalcTimeDifference(start), value);
    return value;
}

// --- Detail ----------------------------------------------------------------------

float MP_UI_CalcDetailValue(int width, int height, unsigned short *picture, int step)
{
    const double start = MP_UI_GetActualTime();
    step = std::max(step, 1);
    float D = 0.0f, B = 0.0f;
    int n = 0;
    if (picture && height > 2) {
        for (int y = 1; y < height - 1; y += step) {
            const unsigned short *rm = row(picture, width, y - 1);
            const unsigned short *r0 = row(picture, width, y);
            const unsigned short *rp = row(picture, width, y + 1);
            for (int x = 1; x < width - 1; x += step) {
                D += (float)std::abs(mp_series::noiseResponse(rm, r0, rp, x));
                B += (float)(r0[3 * x] + r0[3 * x + 1] + r0[3 * x + 2]);
                ++n;
            }
        }
    }
    D = D / 196605.0f;
    float L = B / 3.0f / 65535.0f;
    if (n >= 1) {
        D /= (float)n;
        L /= (float)n;
    }
    printf("%11.4f ms MP_UI_CalcDetailValue - %f L:%f -> %f\r\n", MP_UI_CalcTimeDifference(start), D, L,
           D / (0.5f - std::fabs(0.5f - L) + 0.5f));
    return D;
}

// --- Re-exposure -----------------------------------------------------------------

int MP_calcOptimizeReExposePicture(int width, int height, unsigned short *source,
                                   unsigned short *target, int unused1, int unused2,
                                   MP_Params *params)
{
    if (!params)
        return -1;
    std::unique_ptr<unsigned short[]> table(new (std::nothrow) unsigned short[65536]);
    if (!table)
        return -1;
    fillReExposeTable(table.get(), params->p[0][0], params->p[1][0]);
    applyTable(table.get(), width, height, source, target);
    return 0;
}

// --- Latitude optimisation --------------------------------------------------------

int MP_UI_OptimizeSingleExpose(int width1, int height1, int width2, int height2,
                               unsigned short *picture1, unsigned short *unused, float current,
                               float target, unsigned short *picture2)
{
    const int W = std::max(width2 / 4, 2), H = std::max(height2 / 4, 2);
    const size_t samples = (size_t)W * (size_t)H * 3;
    std::unique_ptr<unsigned short[]> reference(new (std::nothrow) unsigned short[samples]);
    std::unique_ptr<unsigned short[]> trial(new (std::nothrow) unsigned short[samples]);
    if (!reference || !trial)
        return -1;
    if (!picture2)
        return 0;
    MP_UI_zoomPreviewPicture(picture2, reference.get(), (float)W, (float)H, (float)W, (float)width2,
                             (float)height2, 0.0f, 0.0f, (float)width2, (float)height2);

    MP_Params params{}; // only p[0][0] and p[1][0] are read
    params.p[0][0] = 0.5f;
    float bestBrightness = current, bestB = 0.5f;
    int h = 64, l = 64;
    float g = current - target;
    while (std::fabs(g) > 0.001f) {
        std::memcpy(trial.get(), reference.get(), samples * sizeof(unsigned short));
        float b = 0.5f;
        if (target < current)
            b = 0.5f - (float)l / 128.0f;
        else if (target > current)
            b = 0.5f + (float)l / 128.0f;
        params.p[1][0] = b;
        if (MP_calcOptimizeReExposePicture(W, H, trial.get(), trial.get(), 0, 0, &params) != 0)
            return -1;
        const float m = MP_UI_GetAverageLuminanceFull(trial.get(), (float)W, (float)H);
        g = m - target;
        if (std::fabs(bestBrightness - target) > std::fabs(g)) {
            bestB = b;
            bestBrightness = m;
        }
        const int o = std::abs(h) == 1 ? 0 : std::abs(h) / 2;
        h = target <= m ? -o : o;
        l = target < current ? l - h : l + h;
        if (h == 0)
            break;
    }
    if (bestB != 0.5f) {
        // One table for both pictures, so that they change together or not at all.
        std::unique_ptr<unsigned short[]> table(new (std::nothrow) unsigned short[65536]);
        if (!table)
            return -1;
        fillReExposeTable(table.get(), 0.5f, bestB);
        applyTable(table.get(), width1, height1, picture1, picture1);
        applyTable(table.get(), width2, height2, picture2, picture2);
    }
    return 0;
}

} // extern "C"
