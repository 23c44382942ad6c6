// Pieces shared by the denoise filters that work on the 3 x 3 neighbourhood
// of every pixel (average, median, gap fill): fixed-point luminance, the
// neighbourhood's rows and columns with clamped or wrapped edges, sums and
// exact medians of the nine samples, and the mask curve table.
#ifndef TAVINOR_MP_DENOISE3X3_H
#define TAVINOR_MP_DENOISE3X3_H

#include "MP_calc.h"

#include <cstdint>
#include <cstring>

namespace MP_denoise3x3 {

// Integer luminance weights trunc(weight x scale) (scale 16383 or 16384);
// luminance = (wr R + wg G + wb B) >> 14 of 16-bit samples.
struct LumWeights {
    int64_t r, g, b;
    int64_t of(const unsigned short *px) const { return (r * px[0] + g * px[1] + b * px[2]) >> 14; }
};

inline LumWeights lumWeights(const MP_Params *p, float scale)
{
    return LumWeights{(int64_t)(p->lumr * scale), (int64_t)(p->lumg * scale), (int64_t)(p->lumb * scale)};
}

// trunc(65535 x luminance) of a normalised colour, with the record's weights.
inline int lumFloat(const MP_Params *p, MP_RGBf c)
{
    return (int)(65535.0f * (p->lumr * c.r + p->lumg * c.g + p->lumb * c.b));
}

// The three rows and three columns (sample offsets) of a pixel's window in
// an image of `channels` samples per pixel (3 for a working image, 1 for a
// luminance plane). Rows repeat the edge row; columns repeat the edge
// column, or wrap around in panorama mode.
struct Window {
    const unsigned short *rows[3];
    size_t cols[3];
    const unsigned short *at(int dy, int dx) const { return rows[dy] + cols[dx]; }
};

inline void windowRows(Window &w, const unsigned short *image, int width, int height, int y, int channels = 3)
{
    const size_t pitch = (size_t)width * (size_t)channels;
    w.rows[0] = image + (size_t)(y > 0 ? y - 1 : 0) * pitch;
    w.rows[1] = image + (size_t)y * pitch;
    w.rows[2] = image + (size_t)(y + 1 < height ? y + 1 : height - 1) * pitch;
}

inline void windowColumns(Window &w, int width, int x, bool wrap, int channels = 3)
{
    const int left = x > 0 ? x - 1 : (wrap ? width - 1 : 0);
    const int right = x + 1 < width ? x + 1 : (wrap ? 0 : width - 1);
    w.cols[0] = (size_t)left * (size_t)channels;
    w.cols[1] = (size_t)x * (size_t)channels;
    w.cols[2] = (size_t)right * (size_t)channels;
}

// Sum of the nine samples of channel c.
inline int sum9(const Window &w, int c)
{
    int s = 0;
    for (int dy = 0; dy < 3; ++dy)
        s += w.rows[dy][w.cols[0] + c] + w.rows[dy][w.cols[1] + c] + w.rows[dy][w.cols[2] + c];
    return s;
}

inline void sort2(unsigned short &a, unsigned short &b)
{
    const unsigned short lo = a < b ? a : b, hi = a < b ? b : a;
    a = lo;
    b = hi;
}

// Exact median of the nine samples of channel c: each window row sorted by
// three exchanges, then the median of the largest row minimum, the median
// of the row medians and the smallest row maximum.
inline unsigned short median9(const Window &w, int c)
{
    unsigned short v[3][3];
    for (int dy = 0; dy < 3; ++dy) {
        v[dy][0] = w.rows[dy][w.cols[0] + c];
        v[dy][1] = w.rows[dy][w.cols[1] + c];
        v[dy][2] = w.rows[dy][w.cols[2] + c];
        sort2(v[dy][0], v[dy][1]);
        sort2(v[dy][1], v[dy][2]);
        sort2(v[dy][0], v[dy][1]);
    }
    unsigned short lo = v[0][0] > v[1][0] ? v[0][0] : v[1][0];
    lo = lo > v[2][0] ? lo : v[2][0];
    unsigned short hi = v[0][2] < v[1][2] ? v[0][2] : v[1][2];
    hi = hi < v[2][2] ? hi : v[2][2];
    unsigned short a = v[0][1], b = v[1][1], m = v[2][1];
    sort2(a, b);
    sort2(b, m);
    sort2(a, b);
    unsigned short x = lo, y = b, z = hi;
    sort2(x, y);
    sort2(y, z);
    sort2(x, y);
    return y;
}

// Fills [start, end) of a 65,536-entry table with the six-point curve of a
// parameter slot (x and y alternating), limited to 0..1.
inline void fillCurveTable(float *table, int start, int end, const float *s)
{
    MP_cubicSplineTableCurve(start, end, table, s);
}

// Copies a finished result into the destination.
inline void copyImage(unsigned short *dest, const unsigned short *from, unsigned int width, unsigned int height)
{
    std::memcpy(dest, from, (size_t)width * (size_t)height * 3 * sizeof(unsigned short));
}

} // namespace MP_denoise3x3

#endif
