// Median-threshold bitmaps: conversion, smoothing and congruence.
#include "MP_align.h"

#include "MP_series_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

constexpr int kBins = 16384;
constexpr int kLastSearchedBin = kBins - 2;
// The single-precision constant just below 1 / 16383.
constexpr float kLevelPerBin = 6.103888e-05f;

// One member of the conversion family: its percentiles (in rising order),
// which of them separate classes, which three are reported, and whether
// its histogram is sampled on the 400 x 400 grid.
struct MtbKind {
    int count;
    int percent[11];
    unsigned separating; // bit i: percentile i is a class bound
    int lower, median, upper;
    bool sampled;
};

constexpr MtbKind kMtb2 = {3, {17, 50, 95}, 0x4, 0, 1, 2, false};
constexpr MtbKind kMtb4 = {3, {17, 50, 83}, 0x7, 0, 1, 2, true};
constexpr MtbKind kMtb6 = {5, {17, 33, 50, 66, 83}, 0x1F, 0, 2, 4, true};
constexpr MtbKind kMtb12 = {11, {8, 17, 25, 33, 42, 50, 58, 66, 74, 83, 92}, 0x7FF, 1, 5, 9, true};

void convert(const MtbKind &kind, const unsigned short *image, unsigned char *bitmap, int width,
             int height, float *lower, float *median, float *upper)
{
    if (!image || !bitmap || width <= 0 || height <= 0)
        return;
    const mp_series::LumIndex lum = mp_series::LumIndex::current();

    // Histogram on the sampling grid (every pixel when both steps are 1).
    int64_t cumulative[kBins];
    int colStep = 1, rowStep = 1;
    if (kind.sampled) {
        colStep = std::max(1, width / 400);
        rowStep = std::max(1, height / 400);
    }
    const int64_t n = mp_series::cumulativeLumHistogram(image, width, height, colStep, rowStep, lum, cumulative);

    // Each level is searched from the previous level's bin on.
    float levels[11];
    int bounds[11];
    int from = 0;
    for (int i = 0; i < kind.count; ++i) {
        const int64_t target = n * kind.percent[i] / 100;
        int found = -1;
        if (from >= 0)
            for (int b = from; b <= kLastSearchedBin; ++b)
                if (cumulative[b] > target) {
                    found = b;
                    break;
                }
        from = found;
        levels[i] = found < 0 ? 1.0f : (float)found * kLevelPerBin;
        bounds[i] = found < 0 ? kBins - 1 : (int)(levels[i] * 16383.0f);
    }

    // Class table: the number of separating bounds at or below the index.
    unsigned char table[kBins];
    for (int idx = 0; idx < kBins; ++idx) {
        int cls = 0;
        for (int i = 0; i < kind.count; ++i)
            cls += (kind.separating >> i & 1u) && bounds[i] <= idx;
        table[idx] = (unsigned char)cls;
    }

    const size_t pixels = (size_t)width * (size_t)height;
    for (size_t i = 0; i < pixels; ++i)
        bitmap[i] = table[lum(image + 3 * i)];

    if (lower)
        *lower = levels[kind.lower];
    if (median)
        *median = levels[kind.median];
    if (upper)
        *upper = levels[kind.upper];
}

inline int clampIndex(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

// The 2n x 2n box from x - n + 1 to x + n (edges replicated): horizontal
// sums into scratch, vertical 8-bit sums back into the bitmap, each scaled
// by trunc(1048576 / 2n) >> 20.
void smoothBox(int n, int width, int height, unsigned char *bitmap, unsigned char *scratch)
{
    if (!bitmap || !scratch || width <= 0 || height <= 0 || n < 1)
        return;
    auto sums = mp_series::allocate<unsigned char>((size_t)width);
    if (!sums)
        return;
    const unsigned factor = 1048576u / (unsigned)(2 * n);
    const int wl = width - 1, hl = height - 1;

    for (int y = 0; y < height; ++y) {
        const unsigned char *in = bitmap + (size_t)y * width;
        unsigned char *out = scratch + (size_t)y * width;
        unsigned sum = 0;
        for (int i = -n + 1; i <= n; ++i)
            sum += in[clampIndex(i, wl)];
        for (int x = 0; x < width; ++x) {
            out[x] = (unsigned char)((sum * factor) >> 20);
            sum += in[clampIndex(x + n + 1, wl)];
            sum -= in[clampIndex(x - n + 1, wl)];
        }
    }

    unsigned char *col = sums.get();
    std::memset(col, 0, (size_t)width);
    for (int j = -n + 1; j <= n; ++j) {
        const unsigned char *in = scratch + (size_t)clampIndex(j, hl) * width;
        for (int x = 0; x < width; ++x)
            col[x] = (unsigned char)(col[x] + in[x]);
    }
    for (int y = 0; y < height; ++y) {
        unsigned char *out = bitmap + (size_t)y * width;
        const unsigned char *add = scratch + (size_t)clampIndex(y + n + 1, hl) * width;
        const unsigned char *sub = scratch + (size_t)clampIndex(y - n + 1, hl) * width;
        for (int x = 0; x < width; ++x) {
            out[x] = (unsigned char)(((unsigned)col[x] * factor) >> 20);
            col[x] = (unsigned char)(col[x] + add[x] - sub[x]);
        }
    }
}

inline void sort3(int &a, int &b, int &c)
{
    if (a > b)
        std::swap(a, b);
    if (b > c)
        std::swap(b, c);
    if (a > b)
        std::swap(a, b);
}

inline int median3(int a, int b, int c)
{
    sort3(a, b, c);
    return b;
}

} // namespace

namespace mp_series {

int64_t cumulativeLumHistogram(const unsigned short *image, int width, int height, int colStep,
                               int rowStep, const LumIndex &lum, int64_t *cumulative)
{
    std::fill(cumulative, cumulative + kBins, 0);
    int64_t n = 0;
    for (int y = 0; y < height; y += rowStep) {
        const unsigned short *r = row(image, width, y);
        for (int x = 0; x < width; x += colStep)
            ++cumulative[lum(r + 3 * (size_t)x)];
        n += (width + colStep - 1) / colStep;
    }
    for (int b = 1; b < kBins; ++b)
        cumulative[b] += cumulative[b - 1];
    return n;
}

LumIndex LumIndex::current()
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    auto weight = [](float v) {
        const int w = (int)(v * 16384.0f);
        return (unsigned)(w < 0 ? 0 : (w > 16384 ? 16384 : w));
    };
    return LumIndex{weight(r), weight(g), weight(b)};
}

} // namespace mp_series

namespace {

// Pass variables of the parallel full congruence.
struct CongruenceVars {
    const unsigned char *a = nullptr, *b = nullptr;
    int width = 0;
    int64_t *slots = nullptr;
};
CongruenceVars g_congruence;

inline int64_t countEqual(const unsigned char *a, const unsigned char *b, size_t n)
{
    int64_t count = 0;
    for (size_t i = 0; i < n; ++i)
        count += a[i] == b[i];
    return count;
}

} // namespace

extern "C" {

void MP_convertToMTB(const unsigned short *image, unsigned char *bitmap, int width, int height,
                     float *lower, float *median, float *upper)
{
    convert(kMtb4, image, bitmap, width, height, lower, median, upper);
}

void MP_convertToMTB2(const unsigned short *image, unsigned char *bitmap, int width, int height,
                      float *lower, float *median, float *upper)
{
    convert(kMtb2, image, bitmap, width, height, lower, median, upper);
}

void MP_convertToMTB4(const unsigned short *image, unsigned char *bitmap, int width, int height,
                      float *lower, float *median, float *upper)
{
    convert(kMtb4, image, bitmap, width, height, lower, median, upper);
}

void MP_convertToMTB6(const unsigned short *image, unsigned char *bitmap, int width, int height,
                      float *lower, float *median, float *upper)
{
    convert(kMtb6, image, bitmap, width, height, lower, median, upper);
}

void MP_convertToMTB12(const unsigned short *image, unsigned char *bitmap, int width, int height,
                       float *lower, float *median, float *upper)
{
    convert(kMtb12, image, bitmap, width, height, lower, median, upper);
}

void MP_smoothMTB(int n, int width, int height, unsigned char *bitmap, void *scratch)
{
    if (n == 2 && width > 4 && height > 4)
        MP_smoothMTB4x4(width, height, bitmap, scratch);
    else
        MP_smoothMTBNxN(n, width, height, bitmap, scratch);
}

void MP_smoothMTB4x4(int width, int height, unsigned char *bitmap, void *scratch)
{
    // The n = 2 box: (sum * 262144) >> 20 is the sum >> 2 of each direction.
    smoothBox(2, width, height, bitmap, static_cast<unsigned char *>(scratch));
}

void MP_smoothMTBNxN(int n, int width, int height, unsigned char *bitmap, void *scratch)
{
    smoothBox(std::min(n, width - 1), width, height, bitmap, static_cast<unsigned char *>(scratch));
}

void MP_smoothmedianMTB3x3(int width, int height, unsigned char *bitmap, void *scratch)
{
    auto *out = static_cast<unsigned char *>(scratch);
    if (!bitmap || !out || width <= 0 || height <= 0)
        return;
    const int wl = width - 1, hl = height - 1;
    for (int y = 0; y < height; ++y) {
        const unsigned char *rows[3] = {bitmap + (size_t)clampIndex(y - 1, hl) * width,
                                        bitmap + (size_t)y * width,
                                        bitmap + (size_t)clampIndex(y + 1, hl) * width};
        for (int x = 0; x < width; ++x) {
            const int xl = clampIndex(x - 1, wl), xr = clampIndex(x + 1, wl);
            int lo[3], mid[3], hi[3];
            for (int r = 0; r < 3; ++r) {
                int a = rows[r][xl], b = rows[r][x], c = rows[r][xr];
                sort3(a, b, c);
                lo[r] = a;
                mid[r] = b;
                hi[r] = c;
            }
            const int maxOfMins = std::max(lo[0], std::max(lo[1], lo[2]));
            const int minOfMaxs = std::min(hi[0], std::min(hi[1], hi[2]));
            out[(size_t)y * width + x] =
                (unsigned char)median3(maxOfMins, median3(mid[0], mid[1], mid[2]), minOfMaxs);
        }
    }
    std::memcpy(bitmap, out, (size_t)width * (size_t)height);
}

float MP_calcMTBcongruence(const unsigned char *a, const unsigned char *b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    int64_t count = 0;
    for (int y = 0; y < height; y += 4) {
        const size_t o = (size_t)y * width;
        for (int x = 0; x < width; x += 4)
            count += a[o + x] == b[o + x];
    }
    return (float)count / ((float)((int64_t)width * height) * 0.0625f);
}

float MP_calcMTBcongruenceFull(const unsigned char *a, const unsigned char *b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    const size_t n = (size_t)width * (size_t)height;
    return (float)countEqual(a, b, n) / (float)n;
}

void MP_task_calcMTBcongruenceFull(TaskFuncParams p)
{
    const CongruenceVars &v = *static_cast<const CongruenceVars *>(p.vars);
    const size_t o = (size_t)p.starty * v.width;
    v.slots[p.part] = countEqual(v.a + o, v.b + o, (size_t)(p.endy - p.starty) * v.width);
}

float MP_MT_calcMTBcongruenceFull(const unsigned char *a, const unsigned char *b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    const int tasks = MP_TaskCount();
    auto slots = mp_series::allocate<int64_t>((size_t)tasks, true);
    if (!slots)
        return 0.0f;
    CongruenceVars &v = g_congruence;
    v.a = a;
    v.b = b;
    v.width = width;
    v.slots = slots.get();
    TaskFuncParams t{};
    t.vars = &v;
    MP_QueueNumberedRowBands(MP_task_calcMTBcongruenceFull, t, 0, height, tasks);
    C_WaitTasks();
    v = CongruenceVars{};
    int64_t count = 0;
    for (int i = 0; i < tasks; ++i)
        count += slots[i];
    return (float)count / (float)((size_t)width * (size_t)height);
}

float MP_calcRGBcongruenceFull(const unsigned short *a, const unsigned short *b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    double total = 0.0;
    for (int y = 0; y < height; ++y) {
        const unsigned short *ra = mp_series::row(a, width, y), *rb = mp_series::row(b, width, y);
        float sum = 0.0f;
        for (int x = 0; x < width; ++x) {
            const unsigned short *pa = ra + 3 * x, *pb = rb + 3 * x;
            const MP_RGBf ua = MP_normalize(
                MP_RGBf{pa[0] / 65535.0f, pa[1] / 65535.0f, pa[2] / 65535.0f});
            const MP_RGBf ub = MP_normalize(
                MP_RGBf{pb[0] / 65535.0f, pb[1] / 65535.0f, pb[2] / 65535.0f});
            sum += MP_length(MP_RGBf{ua.r - ub.r, ua.g - ub.g, ua.b - ub.b});
        }
        total += sum;
    }
    return (float)(1.0 - total / ((double)width * (double)height));
}

float MP_UI_CalcImageCongruence(const unsigned short *a, const unsigned short *b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    const size_t n = (size_t)width * (size_t)height;
    auto buffers = mp_series::allocate<unsigned char>(3 * n);
    if (!buffers)
        return 0.0f;
    unsigned char *ba = buffers.get(), *bb = ba + n, *scratch = bb + n;
    MP_convertToMTB4(a, ba, width, height, nullptr, nullptr, nullptr);
    MP_convertToMTB4(b, bb, width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, width, height, ba, scratch);
    MP_smoothMTB(2, width, height, bb, scratch);
    return MP_calcMTBcongruenceFull(ba, bb, width, height);
}

float MP_UI_CalcImageCongruenceConstantSrc(const unsigned char *reference, unsigned char *scratch,
                                           unsigned char *bitmap, const unsigned short *image,
                                           int width, int height)
{
    if (!reference || !scratch || !bitmap || !image || width <= 0 || height <= 0)
        return 0.0f;
    MP_convertToMTB4(image, bitmap, width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, width, height, bitmap, scratch);
    return MP_calcMTBcongruenceFull(reference, bitmap, width, height);
}

int MP_UI_CalcImageCongruencePossible(const unsigned short *image, int width, int height)
{
    if (!image || width <= 0 || height <= 0)
        return 0;
    auto bitmap = mp_series::allocate<unsigned char>((size_t)width * (size_t)height);
    if (!bitmap)
        return 0;
    float lower = 1.0f, median = 1.0f, upper = 1.0f;
    MP_convertToMTB4(image, bitmap.get(), width, height, &lower, &median, &upper);
    return lower <= 0.97f && upper >= 0.03f ? 1 : 0;
}

} // extern "C"
