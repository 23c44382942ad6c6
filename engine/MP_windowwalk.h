// The window walk of the windowed kernels (bilateral smoothing, edge
// enhancement, local contrast and the kernels built on its local mean).
//
// A pixel's window covers the row offsets -r..r and, in the row at offset K,
// the column offsets -halfWidth[K]..halfWidth[K]; both are sampled on a grid
// of the loop step s that starts at the window's edge. Rows never wrap: a
// window clipped at the top starts at the first grid row inside the image
// (exactly at row 0 in panorama mode), one clipped at the bottom ends at the
// last image row. Columns beyond an edge are dropped (the start moves up the
// grid, the end is cut exactly), or wrap around the width in panorama mode.
// Every member walks its window rows top to bottom and columns left to
// right, so float sums come out the same whoever walks.
#ifndef TAVINOR_MP_WINDOWWALK_H
#define TAVINOR_MP_WINDOWWALK_H

#include "MP_calc.h"
#include "MP_imagepasses.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// What the walk needs of a run.
struct MP_WindowVars {
    int width = 0, height = 0;
    int radius = 1;            // r, 1..500
    int step = 1;              // s >= 1
    int panorama = 0;          // columns wrap around
    int zone = 0;              // widest half-width: columns zone..width-zone-1 see no edge
    const uint16_t *image = nullptr;     // pixels read as neighbours (3 samples each)
    const uint16_t *luminance = nullptr; // one value per pixel
    int halfWidth[MP_LX_SIZE] = {};      // column half-width per row offset, within 0..r
};

// trunc(size x previewscalingfactor x unit_kernel_multiplier), the product
// taken from the left, for a window size (the radius scale times the
// slider), limited to 0..500: a larger radius would leave the spatial table.
inline int MP_WindowRadius(float size, const MP_Params *params)
{
    const float v = size * params->previewscalingfactor * params->unit_kernel_multiplier;
    if (!(v > 0.0f))
        return 0;
    return v < (float)MP_MAX_BL_KERNELSIZE ? (int)v : MP_MAX_BL_KERNELSIZE;
}
// A radius rounded down to a multiple of the step, at least 1.
inline int MP_WindowGridRadius(int r0, int step) { return std::max(1, r0 - r0 % step); }
// The loop step for a radius (MP_calcLoopstep), at least 1.
inline int MP_WindowLoopstep(int r0, MP_Params *params)
{
    return std::max(1, MP_calcLoopstep(params->loopstep, r0, params));
}
// Radius and step of a window sampled on the loop-step grid: r0 =
// MP_WindowRadius(size), the step from the loop step, the radius rounded
// down to the grid.
inline void MP_SetGridWindow(MP_WindowVars &v, float size, MP_Params *params)
{
    const int r0 = MP_WindowRadius(size, params);
    v.step = MP_WindowLoopstep(r0, params);
    v.radius = MP_WindowGridRadius(r0, v.step);
}
// Exponent factor of the Gaussian spatial weights of radius r: 65535 / (2 r^2),
// so that the window's corners reach the exponent's limit.
inline float MP_WindowSpatialFactor(int r) { return 65535.0f / (float)(r * 2 * r); }

// Takes the column half-widths from the record's kernel window, each limited
// to 0..radius: the caller builds the window for a size that is not rounded
// down to the loop step, and columns beyond the radius would read spatial
// weights that another run left in `localexp`. Sets zone to the widest.
inline void MP_SetWindowHalfWidths(MP_WindowVars &v, const MP_Params *params)
{
    int zone = 0;
    for (int i = 0; i < MP_LX_SIZE; ++i) {
        v.halfWidth[i] = std::clamp((int)params->lx[i], 0, v.radius);
        zone = std::max(zone, v.halfWidth[i]);
    }
    v.zone = zone;
}

namespace MP_window_detail {
// The first row offset of the window of a pixel in row y: -r, or the first
// grid row inside the image (row 0 in panorama mode).
inline int firstRow(const MP_WindowVars &v, int y)
{
    const int r = v.radius, s = v.step;
    if (y >= r)
        return -r;
    return v.panorama ? -y : -r + ((r - y + s - 1) / s) * s;
}
} // namespace MP_window_detail

// Calls acc.row(sp, lumRow, pixRow, xo, p0, p1, s) for every run of window
// samples of pixel (x, y): the neighbours are the columns xo + P for P = p0,
// p0 + s, ... up to p1, of the row whose luminance and pixels start at lumRow
// and pixRow; sp points at the spatial weight of column offset 0 of that row,
// so sp[P] is the neighbour's spatial weight. Clamp = false is for columns
// whose whole window lies inside the row (the interior zone).
template <bool Clamp, class Acc>
inline void MP_WindowWalk(const MP_WindowVars &v, int x, int y, Acc &acc)
{
    const int s = v.step, w = v.width;
    const int k0 = MP_window_detail::firstRow(v, y), k1 = std::min(v.radius, v.height - 1 - y);
    for (int K = k0; K <= k1; K += s) {
        const int M = v.halfWidth[MP_LX_CENTER + K];
        const float *sp = MP_LocalexpRow(K);
        const size_t row = (size_t)(y + K) * (size_t)w;
        const uint16_t *lumRow = v.luminance + row;
        const uint16_t *pixRow = v.image ? v.image + row * 3 : nullptr;
        if (!Clamp) {
            acc.row(sp, lumRow, pixRow, x, -M, M, s);
        } else if (!v.panorama) {
            int p0 = -M;
            if (x + p0 < 0)
                p0 += ((-(x + p0)) + s - 1) / s * s;
            const int p1 = std::min(M, w - 1 - x);
            if (p0 <= p1)
                acc.row(sp, lumRow, pixRow, x, p0, p1, s);
        } else {
            // Cut -M..M into runs that stay inside one copy of the row.
            for (int P = -M; P <= M;) {
                const int col = x + P;
                const int k = col >= 0 ? col / w : -((-col + w - 1) / w);
                const int end = std::min(M, (k + 1) * w - 1 - x);
                acc.row(sp, lumRow, pixRow, x - k * w, P, end, s);
                P += ((end - P) / s + 1) * s;
            }
        }
    }
}

// Accumulator of the windowed local mean of the luminance: each sample
// weighs its spatial weight times a range weight read by its difference to
// the centre, range[q - centre]; W sums the weights, S the weighted values.
// range points at the entry of difference 0 of a mirrored table (index
// 0x10000 + d of a 131,072-entry table). No sample weighed leaves W at 0.
struct MP_LocalMeanAcc {
    const float *range;
    float W = 0.0f, S = 0.0f;
    MP_LocalMeanAcc() : range(nullptr) {}
    MP_LocalMeanAcc(const float *table, int centre) : range(table + 0x10000 - centre) {}
    void row(const float *sp, const uint16_t *lq, const uint16_t *, int xo, int p0, int p1, int s)
    {
        float w_ = W, s_ = S;
        for (int P = p0; P <= p1; P += s) {
            const int q = lq[xo + P];
            const float w = sp[P] * range[q];
            w_ += w;
            s_ += w * (float)q;
        }
        W = w_, S = s_;
    }
};

// Pixels whose local means MP_LocalMeanLanes computes together.
constexpr int MP_LOCALMEAN_LANES = 8;

// The local means of the pixels x .. x + 7 of row y, whose windows all lie
// inside the row (the interior zone), into acc[0..7] (each with its range
// pointer set for its centre). Every lane adds its own samples in the order
// of MP_WindowWalk, so each pixel gets exactly the sums of its own walk; the
// lanes only let the independent sums of neighbouring pixels run side by side.
inline void MP_LocalMeanLanes(const MP_WindowVars &v, int x, int y, MP_LocalMeanAcc *acc)
{
#if defined(__SSE2__)
    const int s = v.step, w = v.width;
    const int k0 = MP_window_detail::firstRow(v, y), k1 = std::min(v.radius, v.height - 1 - y);
    const float *range[MP_LOCALMEAN_LANES];
    for (int j = 0; j < MP_LOCALMEAN_LANES; ++j)
        range[j] = acc[j].range;
    const __m128i zero = _mm_setzero_si128();
    __m128 W0 = _mm_setzero_ps(), W1 = W0, S0 = W0, S1 = W0;
    for (int K = k0; K <= k1; K += s) {
        const int M = v.halfWidth[MP_LX_CENTER + K];
        const float *sp = MP_LocalexpRow(K);
        const uint16_t *lumRow = v.luminance + (size_t)(y + K) * (size_t)w + (size_t)x;
        for (int P = -M; P <= M; P += s) {
            const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i *>(lumRow + P));
            const __m128i lo = _mm_unpacklo_epi16(l, zero), hi = _mm_unpackhi_epi16(l, zero);
            alignas(16) int q[MP_LOCALMEAN_LANES];
            _mm_store_si128(reinterpret_cast<__m128i *>(q), lo);
            _mm_store_si128(reinterpret_cast<__m128i *>(q + 4), hi);
            const __m128 sw = _mm_set1_ps(sp[P]);
            const __m128 w0 = _mm_mul_ps(sw, _mm_setr_ps(range[0][q[0]], range[1][q[1]], range[2][q[2]], range[3][q[3]]));
            const __m128 w1 = _mm_mul_ps(sw, _mm_setr_ps(range[4][q[4]], range[5][q[5]], range[6][q[6]], range[7][q[7]]));
            W0 = _mm_add_ps(W0, w0);
            W1 = _mm_add_ps(W1, w1);
            S0 = _mm_add_ps(S0, _mm_mul_ps(w0, _mm_cvtepi32_ps(lo)));
            S1 = _mm_add_ps(S1, _mm_mul_ps(w1, _mm_cvtepi32_ps(hi)));
        }
    }
    alignas(16) float Wv[MP_LOCALMEAN_LANES], Sv[MP_LOCALMEAN_LANES];
    _mm_store_ps(Wv, W0), _mm_store_ps(Wv + 4, W1);
    _mm_store_ps(Sv, S0), _mm_store_ps(Sv + 4, S1);
    for (int j = 0; j < MP_LOCALMEAN_LANES; ++j)
        acc[j].W = Wv[j], acc[j].S = Sv[j];
#else
    for (int j = 0; j < MP_LOCALMEAN_LANES; ++j)
        MP_WindowWalk<false>(v, x + j, y, acc[j]);
#endif
}

// The interior zone [m0, m1) of a column range [x0, x1): the columns whose
// windows lie inside the row.
inline void MP_WindowInterior(const MP_WindowVars &v, int x0, int x1, int &m0, int &m1)
{
    const int midStart = std::min(v.zone, v.width);
    const int midEnd = std::max(midStart, v.width - v.zone);
    m0 = std::max(x0, midStart);
    m1 = std::max(m0, std::min(x1, midEnd));
}

// Calls pixel.template operator()<Clamp>(x) for the columns [x0, x1) of a
// row in three zones: the left border, the interior (Clamp = false) and the
// right border.
template <class Pixel> inline void MP_WindowZones(const MP_WindowVars &v, int x0, int x1, Pixel &&pixel)
{
    int m0, m1;
    MP_WindowInterior(v, x0, x1, m0, m1);
    int x = x0;
    for (; x < m0; ++x)
        pixel.template operator()<true>(x);
    for (; x < m1; ++x)
        pixel.template operator()<false>(x);
    for (; x < x1; ++x)
        pixel.template operator()<true>(x);
}

#endif
