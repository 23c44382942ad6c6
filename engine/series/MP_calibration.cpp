// Dark-frame repair of hot pixels and flat-field correction of vignetting.
#include "MP_calibration.h"

#include "MP_stats.h"

#include "MP_series_common.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Hot-pixel flags, one word per pixel: the pixel's own R, G, B sample is hot
// (bits 0..2); the pixel is repaired when one of bits 4..6 is set (it is hot
// itself, or a neighbour's R, G or B sample is).
constexpr unsigned short kOwnHot[3] = {0x1, 0x2, 0x4};
constexpr unsigned short kRepairR = 0x10, kRepairG = 0x20, kRepairB = 0x40;
constexpr unsigned short kRepair = kRepairR | kRepairG | kRepairB;

// Pass variables of the dark-frame passes; one pass runs at a time.
struct DarkVars {
    int width = 0, height = 0, method = 1, threshold = 0;
    const unsigned short *dark = nullptr;
    unsigned short *flags = nullptr;
    // The pixels to repair, row by row: the columns of row y are
    // repairColumns[rowStart[y] .. rowStart[y + 1]).
    size_t *rowStart = nullptr;
    int *repairColumns = nullptr;
    const unsigned short *source = nullptr;
    unsigned short *target = nullptr;
    int wr = 0, wg = 0, wb = 0;          // luminance weights x 16384
    bool copyUnflagged = false;          // first iteration: the target holds no copy yet
};
DarkVars g_dark;

// 16384 / n for the interior means of the 3 x 3 window.
constexpr int kReciprocal[10] = {0, 16384, 8192, 5461, 4096, 3276, 2730, 2340, 2048, 1820};

inline const unsigned short *pixelAt(const unsigned short *p, int w, int x, int y)
{
    return p + ((size_t)y * (size_t)w + (size_t)x) * 3;
}

} // namespace

extern "C" {

// Bits 0..2: the R, G, B sample of the dark-frame pixel x is hot.
static inline unsigned hotBits(const unsigned short *row, int x, int t)
{
    const unsigned short *q = row + 3 * x;
    return (unsigned)(q[0] > t) | (unsigned)(q[1] > t) << 1 | (unsigned)(q[2] > t) << 2;
}

// Flag of a pixel from its own hot bits and those of its four neighbours:
// bit 4 also when the pixel itself is hot in any channel.
static inline unsigned short flagOf(unsigned own, unsigned neighbours)
{
    return (unsigned short)(own | neighbours << 4 | (unsigned)(own != 0) << 4);
}

static void MP_taskpre_CalibrateDarkFrame(TaskFuncParams p)
{
    const DarkVars &v = *static_cast<const DarkVars *>(p.vars);
    const int w = v.width, h = v.height, t = v.threshold;
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *r0 = v.dark + (size_t)y * w * 3;
        const unsigned short *ru = v.dark + (size_t)std::max(y - 1, 0) * w * 3;
        const unsigned short *rd = v.dark + (size_t)std::min(y + 1, h - 1) * w * 3;
        unsigned short *f = v.flags + (size_t)y * w;
        // Missing neighbours at the edges are the pixel itself.
        auto edge = [&](int x) {
            const unsigned own = hotBits(r0, x, t);
            const unsigned nb = hotBits(r0, std::max(x - 1, 0), t) | hotBits(r0, std::min(x + 1, w - 1), t) |
                                hotBits(ru, x, t) | hotBits(rd, x, t);
            f[x] = flagOf(own, nb);
        };
        edge(0);
        for (int x = 1; x < w - 1; ++x) {
            const unsigned own = hotBits(r0, x, t);
            const unsigned nb = hotBits(r0, x - 1, t) | hotBits(r0, x + 1, t) | hotBits(ru, x, t) |
                                hotBits(rd, x, t);
            f[x] = flagOf(own, nb);
        }
        if (w > 1)
            edge(w - 1);
        size_t count = 0;
        for (int x = 0; x < w; ++x)
            count += (f[x] & kRepair) != 0;
        v.rowStart[y + 1] = count; // turned into offsets once all rows are counted
    }
}

// Lists the columns to repair of every row of the band.
static void MP_taskpre_ListDarkFramePixels(TaskFuncParams p)
{
    const DarkVars &v = *static_cast<const DarkVars *>(p.vars);
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *f = v.flags + (size_t)y * v.width;
        size_t k = v.rowStart[y];
        for (int x = 0; x < v.width; ++x)
            if (f[x] & kRepair)
                v.repairColumns[k++] = x;
    }
}

} // extern "C"

namespace {

// Window sums of one channel: samples whose own channel bit is clear, their
// count, and the sum of all samples of the window.
struct WindowSums {
    long long clean[3] = {0, 0, 0};
    int count[3] = {0, 0, 0};
    long long all[3] = {0, 0, 0};

    void add(const unsigned short *s, unsigned short flag)
    {
        for (int c = 0; c < 3; ++c) {
            all[c] += s[c];
            if (!(flag & kOwnHot[c])) {
                clean[c] += s[c];
                ++count[c];
            }
        }
    }
};

inline void blendInto(const DarkVars &v, const unsigned short *own, const int mean[3],
                      unsigned short *out)
{
    const int h = (v.wr * own[0] + v.wg * own[1] + v.wb * own[2]) >> 16;
    for (int c = 0; c < 3; ++c)
        out[c] = (unsigned short)((mean[c] * (16384 - h) + own[c] * h) >> 14);
}

// 3 x 3 window: rows clamped (the edge row counts twice), columns cut.
void repair3x3(const DarkVars &v, int x, int y)
{
    const int w = v.width, h = v.height;
    const int rows[3] = {std::max(y - 1, 0), y, std::min(y + 1, h - 1)};
    const int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, w - 1);
    WindowSums s;
    for (int yy : rows)
        for (int xx = x0; xx <= x1; ++xx)
            s.add(pixelAt(v.source, w, xx, yy), v.flags[(size_t)yy * w + xx]);
    const int pixels = 3 * (x1 - x0 + 1);
    const bool interior = x >= 1 && x <= w - 2;
    int mean[3];
    for (int c = 0; c < 3; ++c) {
        if (s.count[c] == 0)
            mean[c] = (int)(s.all[c] / pixels);
        else if (interior)
            mean[c] = (int)(((s.clean[c] >> 4) * kReciprocal[s.count[c]]) >> 10);
        else
            mean[c] = (int)(s.clean[c] / s.count[c]);
    }
    blendInto(v, pixelAt(v.source, w, x, y), mean,
              v.target + ((size_t)y * (size_t)w + (size_t)x) * 3);
}

// Square window of radius method, cut at the picture edges.
void repairSquare(const DarkVars &v, int x, int y)
{
    const int w = v.width, h = v.height, d = v.method;
    const int y0 = std::max(0, y - d), y1 = std::min(h - 1, y + d);
    const int x0 = std::max(0, x - d), x1 = std::min(w - 1, x + d);
    WindowSums s;
    for (int yy = y0; yy <= y1; ++yy)
        for (int xx = x0; xx <= x1; ++xx)
            s.add(pixelAt(v.source, w, xx, yy), v.flags[(size_t)yy * w + xx]);
    const long long pixels = (long long)(y1 - y0 + 1) * (x1 - x0 + 1);
    int mean[3];
    for (int c = 0; c < 3; ++c)
        mean[c] = s.count[c] ? (int)(s.clean[c] / s.count[c]) : (int)(s.all[c] / pixels);
    blendInto(v, pixelAt(v.source, w, x, y), mean,
              v.target + ((size_t)y * (size_t)w + (size_t)x) * 3);
}

// One repair iteration over a band. Pixels without repair bits are copied;
// after the first iteration both buffers hold the same unflagged pixels, so
// only the listed ones are written.
template <void (*Repair)(const DarkVars &, int, int)>
void repairBand(const DarkVars &v, int y0, int y1)
{
    const size_t rowSamples = (size_t)v.width * 3;
    for (int y = y0; y < y1; ++y) {
        if (v.copyUnflagged)
            std::memcpy(v.target + (size_t)y * rowSamples, v.source + (size_t)y * rowSamples,
                        rowSamples * sizeof(unsigned short));
        for (size_t i = v.rowStart[y]; i < v.rowStart[y + 1]; ++i)
            Repair(v, v.repairColumns[i], y);
    }
}

} // namespace

extern "C" {

static void MP_task1_CalibrateDarkFrame(TaskFuncParams p)
{
    repairBand<repair3x3>(*static_cast<const DarkVars *>(p.vars), p.starty, p.endy);
}

static void MP_task2_CalibrateDarkFrame(TaskFuncParams p)
{
    repairBand<repairSquare>(*static_cast<const DarkVars *>(p.vars), p.starty, p.endy);
}

// Copies the listed pixels of the band from source to target (the only
// pixels in which the two buffers differ after a repair).
static void MP_task_CopyRepairedDarkFrame(TaskFuncParams p)
{
    const DarkVars &v = *static_cast<const DarkVars *>(p.vars);
    for (int y = p.starty; y < p.endy; ++y)
        for (size_t i = v.rowStart[y]; i < v.rowStart[y + 1]; ++i) {
            const size_t at = ((size_t)y * v.width + v.repairColumns[i]) * 3;
            std::memcpy(v.target + at, v.source + at, 3 * sizeof(unsigned short));
        }
}

} // extern "C"

namespace {

// The repair itself; returns early, picture untouched, when working memory
// is missing.
void repairDarkFrame(int iterations, unsigned short *picture, const unsigned short *darkframe, int w,
                     int h, int method, int threshold)
{
    if (!picture || !darkframe || w <= 0 || h <= 0)
        return;
    const size_t pixels = (size_t)w * (size_t)h;
    std::unique_ptr<unsigned short[]> second(new (std::nothrow) unsigned short[pixels * 3]);
    std::unique_ptr<unsigned short[]> flags(new (std::nothrow) unsigned short[pixels]);
    std::unique_ptr<size_t[]> rowStart(new (std::nothrow) size_t[(size_t)h + 1]());
    if (!second || !flags || !rowStart)
        return;
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    g_dark = DarkVars{};
    g_dark.width = w;
    g_dark.height = h;
    g_dark.method = method;
    g_dark.threshold = threshold;
    g_dark.dark = darkframe;
    g_dark.flags = flags.get();
    g_dark.rowStart = rowStart.get();
    g_dark.wr = (int)(lr * 16384.0f);
    g_dark.wg = (int)(lg * 16384.0f);
    g_dark.wb = (int)(lb * 16384.0f);
    TaskFuncParams t{};
    t.vars = &g_dark;
    MP_RunRowBands(MP_taskpre_CalibrateDarkFrame, t, 0, h);
    for (int y = 0; y < h; ++y)
        rowStart[y + 1] += rowStart[y];
    std::unique_ptr<int[]> columns(new (std::nothrow) int[std::max<size_t>(rowStart[h], 1)]);
    if (!columns)
        return;
    g_dark.repairColumns = columns.get();
    MP_RunRowBands(MP_taskpre_ListDarkFramePixels, t, 0, h);

    const MP_TaskFunc repair = method == 1 ? MP_task1_CalibrateDarkFrame : MP_task2_CalibrateDarkFrame;
    for (int r = 1; r <= iterations; ++r) {
        const bool odd = (r & 1) != 0;
        g_dark.source = odd ? picture : second.get();
        g_dark.target = odd ? second.get() : picture;
        g_dark.copyUnflagged = r == 1;
        MP_RunRowBands(repair, t, 0, h);
    }
    if (iterations & 1) {
        g_dark.source = second.get();
        g_dark.target = picture;
        MP_RunRowBands(MP_task_CopyRepairedDarkFrame, t, 0, h);
    }
}

} // namespace

extern "C" {

void MP_UI_CalibrateDarkFrame(int iterations, unsigned short *picture, const unsigned short *darkframe,
                              int width, int height, int method, int threshold)
{
    const double start = MP_UI_GetActualTime();
    iterations = std::max(iterations, 1);
    method = std::max(method, 0); // a negative radius would leave an empty window
    repairDarkFrame(iterations, picture, darkframe, width, height, method, threshold);
    printf("MP_UI_CalibrateDarkFrame: s=%d, It=%d, sigma=%d - %f ms \r\n", method, iterations, threshold,
           MP_UI_CalcTimeDifference(start));
}

} // extern "C"

// --- Flat field --------------------------------------------------------------------

namespace {

struct FlatVars {
    int width = 0, height = 0;
    float average = 0.0f;            // grey form: the flat frame's mean luminance
    float averages[3] = {0, 0, 0};   // coloured form: the flat frame's channel means
    float strength = 1.0f;
    unsigned short *picture = nullptr;
    const unsigned short *flat = nullptr;
};
FlatVars g_flat;

// Runs a flat-field pass over the row bands; the averages are already set.
void runFlatPass(MP_TaskFunc task, unsigned short *picture, const unsigned short *flat, int width,
                 int height)
{
    g_flat.width = width;
    g_flat.height = height;
    g_flat.picture = picture;
    g_flat.flat = flat;
    TaskFuncParams t{};
    t.vars = &g_flat;
    MP_RunRowBands(task, t, 0, height);
}

inline unsigned short scaled(unsigned short c, float v)
{
    const float out = (float)c / 65535.0f * v;
    return out > 1.0f ? (unsigned short)65535 : (unsigned short)(int)(out * 65535.0f);
}

} // namespace

extern "C" {

static void MP_task_CalibrateFlatFrame(TaskFuncParams p)
{
    const FlatVars &v = *static_cast<const FlatVars *>(p.vars);
    const float s = v.strength, top = v.average + 1.0f - s;
    for (int y = p.starty; y < p.endy; ++y) {
        unsigned short *q = v.picture + (size_t)y * v.width * 3;
        const unsigned short *f = v.flat + (size_t)y * v.width * 3;
        for (int x = 0; x < v.width; ++x, q += 3, f += 3) {
            const float l = (float)(f[0] + f[1] + f[2]) / 65535.0f * (1.0f / 3.0f);
            const float xl = l < 0.001f ? 1.001f : l + 1.0f;
            const float factor = top / (xl - s);
            q[0] = scaled(q[0], factor);
            q[1] = scaled(q[1], factor);
            q[2] = scaled(q[2], factor);
        }
    }
}

static void MP_task_CalibrateFlatFrameColored(TaskFuncParams p)
{
    const FlatVars &v = *static_cast<const FlatVars *>(p.vars);
    for (int y = p.starty; y < p.endy; ++y) {
        unsigned short *q = v.picture + (size_t)y * v.width * 3;
        const unsigned short *f = v.flat + (size_t)y * v.width * 3;
        for (int i = 0; i < v.width * 3; ++i) {
            const int c = i % 3;
            const float factor = v.averages[c] / std::max((float)f[i] / 65535.0f, 0.001f);
            q[i] = scaled(q[i], factor);
        }
    }
}

void MP_UI_CalibrateFlatFrame(unsigned short *picture, const unsigned short *flatframe, int width,
                              int height, float strength)
{
    if (!picture || !flatframe || width <= 0 || height <= 0)
        return;
    // The strength is 0..1; from 1.001 on the factor's divisor could reach 0.
    strength = std::clamp(strength, 0.0f, 1.0f);
    g_flat = FlatVars{};
    g_flat.average = MP_UI_GetAverageLuminanceFull(flatframe, (float)width, (float)height);
    const double start = MP_UI_GetActualTime();
    g_flat.strength = strength;
    runFlatPass(MP_task_CalibrateFlatFrame, picture, flatframe, width, height);
    printf("MP_UI_CalibrateFlatFrame: %f - %f ms \r\n", strength, MP_UI_CalcTimeDifference(start));
}

void MP_UI_CalibrateFlatFrameColored(unsigned short *picture, const unsigned short *flatframe,
                                     int width, int height)
{
    if (!picture || !flatframe || width <= 0 || height <= 0)
        return;
    g_flat = FlatVars{};
    MP_UI_GetAverageRGBFull(flatframe, &g_flat.averages[0], &g_flat.averages[1], &g_flat.averages[2],
                            (float)width, (float)height);
    runFlatPass(MP_task_CalibrateFlatFrameColored, picture, flatframe, width, height);
}

} // extern "C"
