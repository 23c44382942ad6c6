// De-ghosting: three-valued bitmaps of an exposure, the search for areas
// that disagree with the reference exposure, and the motion map.
#include "MP_fusion.h"

#include "MP_series_common.h"
#include "MP_tonetables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

constexpr int kBins = 16384;

// The local bitmap's neighbourhood radius by local method.
constexpr int kLocalRadius[4] = {4, 6, 5, 4};

inline int localMethod()
{
    const int m = MP_UI_GetDeGhostLocalMethod();
    return m >= 0 && m <= 3 ? m : 0;
}

// Grey value 0..255 of a pixel for the local method.
inline int greyOf(const unsigned short *p, int method, const mp_series::LumIndex &lum)
{
    switch (method) {
    case 1:
        return (p[0] + 2 * p[1] + p[2]) >> 10;
    case 2:
        return std::max(p[0], std::max(p[1], p[2])) >> 8;
    case 3:
        return (std::max(p[0], std::max(p[1], p[2])) - std::min(p[0], std::min(p[1], p[2]))) >> 8;
    default:
        return (int)(lum.sum(p) >> 22);
    }
}

// Histogram of 256 grey values in 16 groups of 16, for the k-th smallest
// value of a sliding window.
struct SlidingHistogram {
    int fine[256];
    int coarse[16];
    int count;

    void clear()
    {
        std::fill(std::begin(fine), std::end(fine), 0);
        std::fill(std::begin(coarse), std::end(coarse), 0);
        count = 0;
    }
    void add(int v, int d)
    {
        fine[v] += d;
        coarse[v >> 4] += d;
        count += d;
    }
    // The first bin whose cumulative count exceeds k.
    int firstAbove(int k) const
    {
        int cum = 0, g = 0;
        while (g < 15 && cum + coarse[g] <= k)
            cum += coarse[g++];
        int b = g * 16;
        while (b < 255 && cum + fine[b] <= k)
            cum += fine[b++];
        return b;
    }
};

} // namespace

extern "C" {

void MP_convertToDeGhostMTB(const unsigned short *picture, unsigned char *bitmap, int width, int height,
                            float *lower, float *upper)
{
    if (!picture || !bitmap || width <= 0 || height <= 0)
        return;
    const mp_series::LumIndex lum = mp_series::LumIndex::current();
    auto cumulative = mp_series::allocate<int64_t>(kBins);
    if (!cumulative)
        return;
    const int64_t n = mp_series::cumulativeLumHistogram(picture, width, height, std::max(1, width / 400),
                                                        std::max(1, height / 400), lum, cumulative.get());

    const int64_t a45 = n * 45 / 100, a55 = n * 55 / 100;
    float lo = 0.0f, up = 1.0f;
    for (int i = 0; i < kBins - 1; ++i) {
        if (cumulative[i] < a45 && a45 <= cumulative[i + 1])
            lo = (float)i / 16383.0f;
        if (cumulative[i] < a55 && a55 <= cumulative[i + 1])
            up = (float)i / 16383.0f;
    }
    const int L = (int)(16383.0f * lo), U = (int)(16383.0f * up);
    unsigned char table[kBins];
    for (int i = 0; i < kBins; ++i)
        table[i] = i > U ? 1 : (i >= L ? 2 : 0);
    const size_t pixels = (size_t)width * (size_t)height;
    for (size_t i = 0; i < pixels; ++i)
        bitmap[i] = table[lum(picture + 3 * i)];
    if (lower)
        *lower = lo;
    if (upper)
        *upper = up;
}

void MP_convertToDeGhostMTBlocal(const unsigned short *picture, unsigned char *bitmap, int width, int height,
                                 float *lower, float *upper)
{
    if (!picture || !bitmap || width <= 0 || height <= 0)
        return;
    const int method = localMethod(), K = kLocalRadius[method];
    const mp_series::LumIndex lum = mp_series::LumIndex::current();
    // The grey values once; without room for them each window computes
    // them from the picture.
    auto greys = mp_series::allocate<unsigned short>((size_t)width * (size_t)height);
    if (greys)
        for (size_t i = 0; i < (size_t)width * (size_t)height; ++i)
            greys[i] = (unsigned short)greyOf(picture + 3 * i, method, lum);
    auto grey = [&](int x, int y) {
        const size_t i = (size_t)y * width + x;
        return greys ? (int)greys[i] : greyOf(picture + 3 * i, method, lum);
    };

    SlidingHistogram hist;
    for (int y = 0; y < height; ++y) {
        hist.clear();
        for (int dy = -K; dy <= K; ++dy) {
            const int yy = y + dy;
            if (yy < 0 || yy >= height)
                continue;
            const int reach = K - std::abs(dy);
            for (int xx = 0; xx <= std::min(width - 1, reach); ++xx)
                hist.add(grey(xx, yy), 1);
        }
        for (int x = 0; x < width; ++x) {
            const int u = hist.count;
            const int lowerBin = hist.firstAbove(u * 45 / 100), upperBin = hist.firstAbove(u * 55 / 100);
            const int a = grey(x, y);
            int cls;
            if (method == 0) {
                cls = a < lowerBin && a > 8 ? 0 : 2;
                if (a > upperBin && a <= 247)
                    cls = 1;
            } else {
                cls = a < lowerBin ? 0 : 2;
                if (a > upperBin)
                    cls = 1;
            }
            bitmap[(size_t)y * width + x] = (unsigned char)cls;

            // Slide the diamond one column to the right.
            for (int dy = -K; dy <= K; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= height)
                    continue;
                const int reach = K - std::abs(dy);
                if (x - reach >= 0)
                    hist.add(grey(x - reach, yy), -1);
                if (x + 1 + reach < width)
                    hist.add(grey(x + 1 + reach, yy), 1);
            }
        }
    }
    if (lower)
        *lower = 0.45f;
    if (upper)
        *upper = 0.55f;
}

int MP_CalcDeGhost(int width, int height, int fullWidth, int fullHeight, const unsigned short *picture,
                   const unsigned char *reference, float strength, short *map, short *fullMap)
{
    if (!picture || !reference || width <= 0 || height <= 0)
        return 0;
    const size_t pixels = (size_t)width * (size_t)height;
    auto own = mp_series::allocate<unsigned char>(pixels);
    if (!own)
        return -1;
    unsigned char *b = own.get();

    const bool local = MP_UI_GetDeGhostLocalMode() != 0;
    float lower = 0.0f, upper = 1.0f;
    if (local)
        MP_convertToDeGhostMTBlocal(picture, b, width, height, &lower, &upper);
    else
        MP_convertToDeGhostMTB(picture, b, width, height, &lower, &upper);
    const float minError = (local ? 0.18f : 0.14f) - 0.06f * strength;
    std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", minError, lower, upper);
    if (lower <= 0.02f || lower >= 0.98f || upper <= 0.02f || upper >= 0.98f)
        return 0;

    static const int kSizes[9] = {16, 14, 12, 10, 8, 6, 4, 2, 1};
    const int sizes = localMethod() == 3 ? 9 : 7;
    const bool panorama = MP_UI_GetPainterPanoramaMode() == 1;
    float f = MP_UI_GetPreviewScalingFactor();
    if (!(f > 0.0f))
        f = fullWidth > 0 ? (float)width / (float)fullWidth : 1.0f;
    int result = 0;
    for (int si = 0; si < sizes; ++si) {
        const int s = kSizes[si];
        const float radius = 66.0f * std::pow((float)s / 16.0f, 0.8f);
        for (int by = 0; by < height; by += s)
            for (int bx = 0; bx < width; bx += s) {
                const int ey = std::min(height, by + s), ex = std::min(width, bx + s);
                int d = 0, q = 0;
                for (int y = by; y < ey; ++y)
                    for (int x = bx; x < ex; ++x) {
                        const size_t i = (size_t)y * width + x;
                        const unsigned char own1 = b[i], ref = reference[i];
                        if (own1 == 2 || ref == 2)
                            ++q;
                        else
                            d += own1 != ref;
                    }
                const int t = (ey - by) * (ex - bx);
                if (t <= 0 || !((float)d / (float)t > minError) || !((float)q / (float)t < 0.65f))
                    continue;
                for (int y = by; y < ey; ++y)
                    std::fill(b + (size_t)y * width + bx, b + (size_t)y * width + ex, (unsigned char)2);
                const float p = -strength * std::pow((float)d / (float)t, 0.25f);
                const float cx = (float)(bx + s / 2), cy = (float)(by + s / 2);
                mp_series::paintBrush(0, width, height, map, cx, cy, radius, p);
                if (panorama) {
                    mp_series::paintBrush(0, width, height, map, cx + (float)width, cy, radius, p);
                    mp_series::paintBrush(0, width, height, map, cx - (float)width, cy, radius, p);
                }
                mp_series::paintBrush(0, fullWidth, fullHeight, fullMap, cx / f, cy / f, radius / f, p);
                if (panorama) {
                    mp_series::paintBrush(0, fullWidth, fullHeight, fullMap, cx / f + (float)fullWidth, cy / f,
                                          radius / f, p);
                    mp_series::paintBrush(0, fullWidth, fullHeight, fullMap, cx / f - (float)fullWidth, cy / f,
                                          radius / f, p);
                }
                result = 1;
            }
    }
    return result;
}

void MP_UI_calcMotionMap(MP_HDR_DATA *data, int first, int end)
{
    if (!data || !data->dest || data->sizex <= 0)
        return;
    static const float kStops[6][3] = {{0.7f, 0.5f, 0.7f}, {0.4f, 0.4f, 0.8f}, {0.3f, 0.9f, 0.9f},
                                       {0.2f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.1f}, {1.0f, 0.0f, 0.0f}};
    unsigned short ramp[256][3];
    mp_series::buildRamp(kStops, ramp);
    int n = 0;
    while (n < 3 && data->source[n])
        ++n;
    first = std::max(0, first);
    end = std::min(data->sizey, end);
    const int w = data->sizex;
    for (int y = first; y < end; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = ((size_t)y * w + x) * 3;
            int largest = 0, smallest = 0;
            for (int k = 0; k < n; ++k) {
                const unsigned short *p = data->source[k] + i;
                const int sum = p[0] + p[1] + p[2];
                largest = k == 0 ? sum : std::max(largest, sum);
                smallest = k == 0 ? sum : std::min(smallest, sum);
            }
            const float v = (float)(largest - smallest) / 65535.0f * 0.33333f;
            const int index = std::min(255, std::max(0, (int)(255.0f * std::sqrt(v))));
            unsigned short *out = data->dest + i;
            out[0] = ramp[index][0];
            out[1] = ramp[index][1];
            out[2] = ramp[index][2];
        }
}

int MP_CalcDeGhostLuminanceBalance(void) { return 0; }

void MP_task_CalcDeGhostSumManualWeights(TaskFuncParams p)
{
    const MP_DeGhostTaskVars &v = *static_cast<const MP_DeGhostTaskVars *>(p.vars);
    if (!v.data || !v.map)
        return;
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = (size_t)y * v.width + x;
            int positive = 0, negative = 0;
            for (int k = 0; k < 3; ++k) {
                const short *m = v.data->correctionmap[k];
                if (!m)
                    continue;
                const int t = MP_mwtemp_table[m[i] + 32768];
                if (t >= 0)
                    positive = std::max(positive, t);
                else
                    negative += (-t) >> 1;
            }
            v.map[i] = (short)std::max(0, std::min(negative, 32767) - positive);
        }
}

void MP_task_CalcDeGhostLuminanceBalance(TaskFuncParams p)
{
    const MP_DeGhostTaskVars &v = *static_cast<const MP_DeGhostTaskVars *>(p.vars);
    if (!v.picture || !v.reference || !v.map)
        return;
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = (size_t)y * v.width + x;
            unsigned short *px = v.picture + 3 * i;
            const unsigned short *q = v.reference + 3 * i;
            const int sp = px[0] + px[1] + px[2];
            if (sp == 0)
                continue;
            const float ratio = (float)(q[0] + q[1] + q[2]) / (float)sp;
            const float l = (float)v.map[i] / 16383.0f;
            const float factor = l > 1.0f ? ratio : l * ratio + (1.0f - l);
            for (int c = 0; c < 3; ++c) {
                const float value = (float)px[c] * factor;
                px[c] = value > 65535.0f ? 65535 : (value > 0.0f ? (unsigned short)(int)value : 0);
            }
        }
}

} // extern "C"
