// Noise estimate and automatic denoise value; display of the measured areas.
//
// The measure is the fast noise variance estimate: the absolute response of
// the mask (1, -2, 1 / -2, 4, -2 / 1, -2, 1) on R + G + B, summed, times
// sqrt(pi / 2), over a normaliser of the form 6 (W - 2)(H - 2).
#include "MP_noise.h"
#include "MP_poolbytes.h"

#include "MP_blur.h"
#include "MP_zoom.h"

#include "MP_runtime.h"
#include "MP_series_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

using mp_series::addRowResponse;
using mp_series::runBandSums;
using mp_series::row;

int NoiseGridam = 0;
int NoiseGridk[MP_NOISEGRID_MAX];
float NoiseGridv[MP_NOISEGRID_MAX];
float NoiseGridx1[MP_NOISEGRID_MAX];
float NoiseGridx2[MP_NOISEGRID_MAX];
float NoiseGridy1[MP_NOISEGRID_MAX];
float NoiseGridy2[MP_NOISEGRID_MAX];
int NoiseGridkmin = 0;
int NoiseGridkspread = 1;
float VarianceSum = 0.0f;

namespace {

// Sum of |M| -> noise measure: one third of the channel sum, normalised to
// 0..1, times sqrt(pi / 2), over the normaliser. A normaliser of 0 or below
// (a rectangle or picture too small for the mask) gives 0.
inline float toMeasure(float sum, int normaliser)
{
    if (normaliser <= 0)
        return 0.0f;
    return sum * 0.33333f * (1.0f / 65535.0f) * 1.2533141f / (float)normaliser;
}

// Pass variables of this file; one pass runs at a time.
struct PassVars {
    int width = 0, height = 0, step = 1;
    const unsigned short *picture = nullptr;
    float *slots = nullptr;     // per-band partial sums, keyed by the band's first row
    int size = 3;               // mask size of the selectable-mask measure
    const short *mask = nullptr; // display mask
    unsigned short *target = nullptr;
    int frame = 0;              // display frame half-width d
};
PassVars g_vars;

// Pass variables of a whole-picture measure.
void setPicturePass(int w, int h, int step, const unsigned short *picture)
{
    g_vars = PassVars{};
    g_vars.width = w;
    g_vars.height = h;
    g_vars.step = step;
    g_vars.picture = picture;
}

TaskFuncParams passTemplate()
{
    TaskFuncParams t{};
    t.vars = &g_vars;
    return t;
}

// Flatness classes 1..7: largest brightness range still counted as flat.
const int kFlatPercent[8] = {0, 10, 21, 33, 46, 60, 75, 91};

double now() { return MP_UI_GetActualTime(); }
double since(double start) { return MP_UI_CalcTimeDifference(start); }

float measureRectangle(int x1, int x2, int y1, int y2, int w, int h, int step,
                       const unsigned short *picture)
{
    x1 = std::max(x1, 1);
    x2 = std::min(x2, w - 1);
    y1 = std::max(y1, 1);
    y2 = std::min(y2, h - 1);
    step = std::max(step, 1);
    float sum = 0.0f;
    for (int y = y1; y < y2; y += step)
        sum = addRowResponse(picture, w, y, x1, x2, step, sum);
    const int n = ((y2 - y1 - 2) / step - 2) * (((x2 - x1 - 2) / step) * 6 - 12);
    return toMeasure(sum, n) * 10.0f;
}

} // namespace

extern "C" {

// Measures one grid entry: rectangle in the column and row range, entry index in part.
static void MP_MT_CalcOptimizeDeNoiseValuePattern3x3(TaskFuncParams p)
{
    const PassVars &v = *static_cast<const PassVars *>(p.vars);
    NoiseGridv[p.part] =
        measureRectangle(p.startx, p.endx, p.starty, p.endy, v.width, v.height, v.step, v.picture);
}

float MP_CalcOptimizeDeNoiseValuePattern3x3(int x1, int x2, int y1, int y2, int width, int height,
                                            int step, unsigned short *picture)
{
    if (!picture)
        return 0.0f;
    return measureRectangle(x1, x2, y1, y2, width, height, step, picture);
}

} // extern "C"

namespace {

// Measures every entry of the grid on a picture of w x h; tasks are awaited in
// groups of the thread count. Rewrites NoiseGridv.
void measureGrid(int w, int h, int step, const unsigned short *picture)
{
    setPicturePass(w, h, step, picture);
    const int group = MP_TaskCount();
    const float fw = (float)w, fh = (float)h;
    int queued = 0;
    for (int i = 0; i < NoiseGridam; ++i) {
        if (NoiseGridk[i] > 0) {
            TaskFuncParams t = passTemplate();
            t.startx = (int)(fw * NoiseGridx1[i]);
            t.endx = (int)(fw * NoiseGridx2[i]);
            t.starty = (int)(fh * NoiseGridy1[i]);
            t.endy = (int)(fh * NoiseGridy2[i]);
            t.part = i;
            C_AddTask(MP_MT_CalcOptimizeDeNoiseValuePattern3x3, t);
            ++queued;
        }
        if (queued >= group || (i == NoiseGridam - 1 && queued > 0)) {
            C_WaitTasks();
            queued = 0;
        }
    }
    C_WaitTasks();
}

// Weighted mean of the entries' measures, weights e^(sharpness * (7 - k)).
float weightedGridMeasure(float sharpness)
{
    float wsum = 0.0f, vsum = 0.0f;
    for (int i = 0; i < NoiseGridam; ++i) {
        if (NoiseGridk[i] <= 0)
            continue;
        const float weight = MP_exp(sharpness * (float)(7 - NoiseGridk[i]));
        wsum += weight;
        vsum += weight * NoiseGridv[i];
    }
    return wsum > 0.0f ? vsum / wsum : 0.0f;
}

// A copy of the picture scaled to one third, or null when it cannot be had.
std::unique_ptr<unsigned short[], decltype(&std::free)> thirdCopy(int w, int h, const unsigned short *picture,
                                                                   int &w3, int &h3)
{
    w3 = (int)((float)w * 0.333f);
    h3 = (int)((float)h * 0.333f);
    if (w3 < 1 || h3 < 1)
        return {nullptr, &std::free};
    std::unique_ptr<unsigned short[], decltype(&std::free)> copy(
        static_cast<unsigned short *>(MP_MallocLarge((size_t)w3 * (size_t)h3 * 6)), &std::free);
    if (!copy)
        return {nullptr, &std::free};
    MP_MT_zoomPreviewPicture(picture, copy.get(), (float)w3, (float)h3, (float)w3, (float)w, (float)h,
                             0.0f, 0.0f, (float)w, (float)h);
    return copy;
}

// Mean brightness (16-bit) and range of (R + G + B) / 3 over a window.
void cellStatistics(const unsigned short *picture, int w, int x0, int x1, int y0, int y1, int &mean,
                    int &range)
{
    int sum = 0, lo = 65535, hi = 0;
    for (int y = y0; y <= y1; ++y) {
        const unsigned short *r = row(picture, w, y);
        for (int x = x0; x <= x1; ++x) {
            const int s = r[3 * x] + r[3 * x + 1] + r[3 * x + 2];
            sum += s >> 8;
            const int v = s / 3;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    const int count = (x1 - x0 + 1) * (y1 - y0 + 1);
    mean = count > 0 ? ((sum / 3) / count) << 8 : 0;
    range = hi - lo;
}

int flatnessClass(int mean, int range)
{
    if (range <= 0)
        return 0;
    for (int c = 1; c <= 7; ++c) {
        const int limit = ((kFlatPercent[c] * 256) / 100) * 256;
        const int margin = 1024 * c;
        if (range < limit && mean >= margin && mean < 65536 - margin)
            return c;
    }
    return 0;
}

void addEntry(int k, int x1, int x2, int y1, int y2, int w, int h)
{
    const float iw = 1.0f / (float)w, ih = 1.0f / (float)h;
    const int i = NoiseGridam++;
    NoiseGridk[i] = k;
    NoiseGridx1[i] = (float)x1 * iw;
    NoiseGridx2[i] = (float)x2 * iw;
    NoiseGridy1[i] = (float)y1 * ih;
    NoiseGridy2[i] = (float)y2 * ih;
}

} // namespace

extern "C" {

void MP_UI_FindBestDeNoiseRectangles(int width, int height, unsigned short *picture)
{
    const double start = now();
    NoiseGridam = 0;
    const int w = width, h = height;
    int s = std::max(w, h) / 50;
    int half;
    if (s <= 19) {
        s = 20;
        half = 10;
    } else {
        half = s / 2;
    }
    if (picture && w > 0 && h > 0) {
        const int mx = (w % s) / 2, my = (h % s) / 2;
        for (int cy = my + half; cy < h - half + my && NoiseGridam < MP_NOISEGRID_MAX; cy += s) {
            for (int cx = mx + half; cx < w - half + mx && NoiseGridam < MP_NOISEGRID_MAX; cx += s) {
                // The window of (2 half - 1)^2 pixels lies inside the picture
                // by the cell layout; the clamp only guards odd sizes.
                const int x0 = std::max(cx - half + 1, 0), x1 = std::min(cx + half - 1, w - 1);
                const int y0 = std::max(cy - half + 1, 0), y1 = std::min(cy + half - 1, h - 1);
                int mean, range;
                cellStatistics(picture, w, x0, x1, y0, y1, mean, range);
                const int k = flatnessClass(mean, range);
                if (k > 0)
                    addEntry(k, cx - half, cx + half, cy - half, cy + half, w, h);
            }
        }
    }
    if (NoiseGridam == 0 && w > 0 && h > 0)
        addEntry(1, w / 2 - s, w / 2 + s, h / 2 - s, h / 2 + s, w, h);

    NoiseGridkmin = 7;
    for (int i = 0; i < NoiseGridam; ++i)
        if (NoiseGridk[i] >= 1 && NoiseGridk[i] <= 7)
            NoiseGridkmin = std::min(NoiseGridkmin, NoiseGridk[i]);

    NoiseGridkspread = 0;
    for (;;) {
        int count = 0;
        for (int i = 0; i < NoiseGridam; ++i)
            if (NoiseGridk[i] >= NoiseGridkmin && NoiseGridk[i] <= NoiseGridkmin + NoiseGridkspread)
                ++count;
        printf("NoiseGridkspread: %d - Count: %d\r\n", NoiseGridkspread, count);
        if (count > 15)
            break;
        ++NoiseGridkspread;
        if (NoiseGridkspread > 7 || count == NoiseGridam)
            break;
    }
    printf("%11.4f ms Best Rectangles of %dx%d - Found: %d - Min.Category: %d\r\n", since(start), s,
           s, NoiseGridam, NoiseGridkmin);
}

float MP_MT_GetOptimizeDeNoiseValue(int width, int height, unsigned short *picture, int step)
{
    const double start = now();
    const int w = width, h = height;
    if (!picture || w <= 0 || h <= 0)
        return 0.0f;
    float g;
    if (NoiseGridam != 0) {
        measureGrid(w, h, step, picture);
        g = weightedGridMeasure(1.0f);
        printf("Estimate DeNoise (100%%) - %f\r\n", g * 100.0f * 0.5f);
        if (w > 1049 && h > 1050) {
            int w3, h3;
            auto copy = thirdCopy(w, h, picture, w3, h3);
            if (copy) {
                measureGrid(w3, h3, step, copy.get());
                const float g33 = weightedGridMeasure(1.25f);
                printf("Estimate DeNoise ( 33%%) - %f\r\n", g33 * 50.0f);
                if (g33 > 2.0f * g) {
                    printf("Adapting Noise value from %f to ", g * 50.0f);
                    g = g + (g33 - 2.0f * g) * 0.333f;
                    printf("%f\n", g * 50.0f);
                }
            }
        }
    } else {
        g = MP_MT_CalcOptimizeDeNoiseValue(w, h, picture, step, 3);
        int w3, h3;
        auto copy = thirdCopy(w, h, picture, w3, h3);
        if (copy) {
            const float g33 = MP_MT_CalcOptimizeDeNoiseValue(w3, h3, copy.get(), step, 3);
            if (g33 > g)
                g = 0.5f * g33 + 0.5f * g;
        }
    }
    const float area = std::clamp((float)((long long)w * h) / 1102500.0f, 0.0f, 1.0f);
    const float f = std::sqrt(area);
    const float result = std::clamp(g * f * 0.5f, 0.0f, 1.999f);
    printf("%11.4f ms Estimate DeNoise (All) - %f\r\n", since(start), result * 100.0f);
    return result;
}

// --- Whole-picture measures ----------------------------------------------------

static void MP_task_CalcOptimizeDeNoiseValue(TaskFuncParams p)
{
    const PassVars &v = *static_cast<const PassVars *>(p.vars);
    float sum = 0.0f;
    const int yEnd = std::min(p.endy, v.height - 1);
    for (int y = std::max(p.starty, 1); y < yEnd; y += v.step)
        sum = addRowResponse(v.picture, v.width, y, 1, v.width - 1, v.step, sum);
    v.slots[p.starty] = sum;
}

float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, unsigned short *picture, int step)
{
    const double start = now();
    const int w = width, h = height;
    step = std::max(step, 1);
    if (!picture || w <= 0 || h <= 0)
        return 0.0f;
    setPicturePass(w, h, step, picture);
    float sum = 0.0f;
    if (!runBandSums(MP_task_CalcOptimizeDeNoiseValue, g_vars, h, sum))
        return 0.0f;
    const float value = toMeasure(sum, (((w - 2) / step) * 6 - 12) * ((h - 2) / step - 2));
    if (MP_UI_GetShowExecuteKernelOutput() && MP_UI_GetAnimMode() != 1)
        printf("%11.4f ms Estimate DeNoise - %f\r\n", since(start), value);
    return value * 10.0f;
}

} // extern "C"

namespace {

// The 5 x 5 and 7 x 7 masks of the selectable-mask measure, rows top to bottom.
const int kMask5[5][5] = {{0, -1, 2, -1, 0},
                          {-1, 2, -4, 2, -1},
                          {2, -4, 8, -4, 2},
                          {-1, 2, -4, 2, -1},
                          {0, -1, 2, -1, 0}};
const int kMask7[7][7] = {{0, 0, 1, -2, 1, 0, 0},
                          {0, 1, -2, 4, -2, 1, 0},
                          {1, -2, 4, -8, 4, -2, 1},
                          {-2, 4, -8, 12, -8, 4, -2},
                          {1, -2, 4, -8, 4, -2, 1},
                          {0, 1, -2, 4, -2, 1, 0},
                          {0, 0, 1, -2, 1, 0, 0}};

template <int N>
float maskBandSum(const PassVars &v, int y0, int y1, const int (&mask)[N][N])
{
    constexpr int r = N / 2;
    float sum = 0.0f;
    const int yEnd = std::min(y1, v.height - 3);
    for (int y = std::max(y0, 3); y < yEnd; y += v.step) {
        const unsigned short *rows[N];
        for (int j = 0; j < N; ++j)
            rows[j] = row(v.picture, v.width, y - r + j);
        for (int x = r; x < v.width - r; x += v.step) {
            int m = 0;
            for (int j = 0; j < N; ++j) {
                const unsigned short *q = rows[j] + 3 * (x - r);
                for (int i = 0; i < N; ++i)
                    m += mask[j][i] * (q[3 * i] + q[3 * i + 1] + q[3 * i + 2]);
            }
            sum += (float)std::abs(m);
        }
    }
    return sum;
}

float mask3BandSum(const PassVars &v, int y0, int y1)
{
    float sum = 0.0f;
    const int yEnd = std::min(y1, v.height - 3);
    for (int y = std::max(y0, 3); y < yEnd; y += v.step)
        sum = addRowResponse(v.picture, v.width, y, 1, v.width - 1, v.step, sum);
    return sum;
}

} // namespace

extern "C" {

static void MP_task3x3_CalcOptimizeDeNoiseValue(TaskFuncParams p)
{
    const PassVars &v = *static_cast<const PassVars *>(p.vars);
    v.slots[p.starty] = mask3BandSum(v, p.starty, p.endy) * 1.0f;
}

static void MP_task5x5_CalcOptimizeDeNoiseValue(TaskFuncParams p)
{
    const PassVars &v = *static_cast<const PassVars *>(p.vars);
    v.slots[p.starty] = maskBandSum<5>(v, p.starty, p.endy, kMask5) * 0.6f;
}

static void MP_task7x7_CalcOptimizeDeNoiseValue(TaskFuncParams p)
{
    const PassVars &v = *static_cast<const PassVars *>(p.vars);
    v.slots[p.starty] = maskBandSum<7>(v, p.starty, p.endy, kMask7) * 0.32f;
}

float MP_MT_CalcOptimizeDeNoiseValue(int width, int height, unsigned short *picture, int step,
                                     int size)
{
    const double start = now();
    const int w = width, h = height;
    if (size != 5 && size != 7)
        size = 3;
    step = std::max(step, 1);
    VarianceSum = 0.0f;
    if (!picture || w <= 0 || h <= 0)
        return 0.0f;
    setPicturePass(w, h, step, picture);
    g_vars.size = size;
    MP_TaskFunc task = size == 7   ? MP_task7x7_CalcOptimizeDeNoiseValue
                       : size == 5 ? MP_task5x5_CalcOptimizeDeNoiseValue
                                   : MP_task3x3_CalcOptimizeDeNoiseValue;
    // The band sums join in band order, so the total does not depend on
    // which task finished first.
    if (!runBandSums(task, g_vars, h, VarianceSum))
        return 0.0f;
    const float value =
        toMeasure(VarianceSum, (((w - 6) / step) * 6 - 12) * ((h - 6) / step - 2)) *
        10.0f;
    if (MP_UI_GetAnimMode() != 1)
        printf("%11.4f ms Estimate DeNoise (%dx%d) - %f\r\n", since(start), size, size, value * 50.0f);
    return value;
}

// --- Display of the measured areas ---------------------------------------------

static void MP_task1_ShowDeNoiseRectangles(TaskFuncParams p)
{
    const PassVars &v = *static_cast<const PassVars *>(p.vars);
    for (int y = p.starty; y < p.endy; ++y) {
        unsigned short *r = v.target + (size_t)y * v.width * 3;
        const short *m = v.mask + (size_t)y * v.width;
        for (int x = 0; x < v.width; ++x) {
            if (m[x] > 0x2FFF)
                continue;
            const int q = (r[3 * x] + 2 * r[3 * x + 1] + r[3 * x + 2]) / 4;
            const unsigned short grey = (unsigned short)(32767 + ((q - 32767) >> 2));
            r[3 * x] = r[3 * x + 1] = r[3 * x + 2] = grey;
        }
    }
}

// Paints the frame squares that reach into the rows of its own band, so that
// no two tasks write the same pixel.
static void MP_task2_ShowDeNoiseRectangles(TaskFuncParams p)
{
    const PassVars &v = *static_cast<const PassVars *>(p.vars);
    const int w = v.width, h = v.height, d = v.frame;
    const int reach = 1 + d;
    const int yFirst = std::max(1, p.starty - reach), yLast = std::min(h - 2, p.endy - 1 + reach);
    for (int y = yFirst; y <= yLast; ++y) {
        const short *m0 = v.mask + (size_t)y * w;
        const short *mu = m0 - w, *md = m0 + w;
        const int py0 = std::max(std::max(y - reach, 0), p.starty);
        const int py1 = std::min(std::min(y + reach, h - 1), p.endy - 1);
        if (py0 > py1)
            continue;
        for (int x = 1; x <= w - 2; ++x) {
            const int count = (m0[x] >= 0x3000) + (m0[x - 1] >= 0x3000) + (m0[x + 1] >= 0x3000) +
                              (mu[x] >= 0x3000) + (md[x] >= 0x3000);
            if (count < 1 || count > 4)
                continue;
            const int px0 = std::max(x - reach, 0), px1 = std::min(x + reach, w - 1);
            for (int py = py0; py <= py1; ++py) {
                unsigned short *r = v.target + (size_t)py * w * 3;
                for (int px = px0; px <= px1; ++px)
                    r[3 * px] = r[3 * px + 1] = r[3 * px + 2] = 0xD1EB;
            }
        }
    }
}

void MP_UI_ShowDeNoiseRectangles(int width, int height, unsigned short *picture)
{
    const double start = now();
    const int w = width, h = height;
    std::unique_ptr<short[]> mask;
    if (picture && w > 0 && h > 0)
        mask.reset(new (std::nothrow) short[(size_t)w * (size_t)h]());
    if (mask) {
        const int lo = NoiseGridkmin, hi = NoiseGridkmin + NoiseGridkspread;
        for (int i = 0; i < NoiseGridam; ++i) {
            if (NoiseGridk[i] < lo || NoiseGridk[i] > hi)
                continue;
            const int x1 = std::clamp((int)((float)w * NoiseGridx1[i]), 0, w - 1);
            const int x2 = std::clamp((int)((float)w * NoiseGridx2[i]), 0, w - 1);
            const int y1 = std::clamp((int)((float)h * NoiseGridy1[i]), 0, h - 1);
            const int y2 = std::clamp((int)((float)h * NoiseGridy2[i]), 0, h - 1);
            for (int y = y1; y <= y2; ++y)
                std::fill(mask.get() + (size_t)y * w + x1, mask.get() + (size_t)y * w + x2 + 1,
                          (short)0x7FFF);
        }
        // Small pictures get no blur (a kernel size below 1 would mean no passes).
        const int k = std::max(w, h) / 50;
        const int passes = std::min(2, k);
        if (passes >= 1)
            MP_MT_BlurSignedShortBufferKernelSize(k, passes, w, h, mask.get(), mask.get(), 2, 2);

        g_vars = PassVars{};
        g_vars.width = w;
        g_vars.height = h;
        g_vars.mask = mask.get();
        g_vars.target = picture;
        g_vars.frame = std::max(w, h) / 2000;
        MP_RunRowBands(MP_task1_ShowDeNoiseRectangles, passTemplate(), 0, h);
        MP_RunRowBands(MP_task2_ShowDeNoiseRectangles, passTemplate(), 0, h);
        mask.reset();
    }
    printf("%11.4f ms MP_UI_ShowDeNoiseRectangles\r\n", since(start));
}

} // extern "C"
