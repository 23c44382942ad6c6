// The bilateral filter family: one skeleton shared by the edge-preserving
// smoothing, colour-selective and per-channel smoothing, colour noise,
// banding, colour-cloud, flattening, detail-recovery and variance filters.
//
// Every member compares each pixel with a window of neighbours. A neighbour
// weighs with a spatial Gaussian (the table `localexp`) times a range weight
// read from a lookup table by the luminance difference; the filter then mixes
// the weighted mean (or a detail measure) with the pixel's own colour.
//
// What a member file supplies: its radius and step rule, its table pass, and
// a small "filter" type with the neighbour accumulator and the per-pixel
// formulas. The edge enhancers of the sharpening family use the same
// skeleton. Everything else (buffers, geometry, pass cutting, the window
// walk with its border zones, the full and reduced main passes, the copy to
// the destination) lives here.
#ifndef TAVINOR_MP_BILATERAL_H
#define TAVINOR_MP_BILATERAL_H

#include "MP_calc.h"
#include "MP_imagepasses.h"
#include "MP_windowwalk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Centre index of the mirrored difference tables (MP_temp_table,
// MP_temp4_table): a difference d = q - c is read at 0x10000 + d.
constexpr int MP_BL_MIRROR = 0x10000;

// Pass variables of one run, owned by the driver and handed to every task
// through TaskFuncParams::vars.
struct MP_BilateralVars : MP_WindowVars {
    float spatialFactor = 32767.5f; // 65535 / (2 r^2)
    float exponent = 0.0f;     // edge exponent (table passes)
    float strength = 0.0f;     // strength / intensity of the member
    float colour[3] = {0, 0, 0};   // picked colour, normalised (sky and colour smoothing)
    float channel[3] = {0, 0, 0};  // per-channel strengths (channel smoothing)
    float lum[3] = {0, 0, 0};  // luminance weights lumr, lumg, lumb
    MP_PixelTail tail{};       // layer slot and geometry of the full pass
    const MP_Params *params = nullptr;
    const uint16_t *reference = nullptr; // detail recovery: the image before denoising
    uint16_t *result = nullptr;          // rows written by the main pass
};

// ---------------------------------------------------------------------------
// Small shared helpers
// ---------------------------------------------------------------------------

// 16-bit luminance of an 0..1 luminance: trunc(65535 x L), limited to 0..65535.
inline int MP_BilateralLumIndex(float l)
{
    const float v = l * 65535.0f;
    return v > 0.0f ? (v < 65535.0f ? (int)v : 65535) : 0;
}
// A 16-bit result: trunc(v), 65535 above, 0 below (or not a number).
inline uint16_t MP_BilateralSample(float v)
{
    return v > 0.0f ? (v < 65535.0f ? (uint16_t)(int)v : (uint16_t)65535) : (uint16_t)0;
}
// A detail index trunc(v) limited to 0..65535.
inline int MP_BilateralIndex(float v) { return v > 0.0f ? (v < 65535.0f ? (int)v : 65535) : 0; }

inline float MP_BilateralLuminance(const MP_BilateralVars &v, MP_RGBf c)
{
    return v.lum[0] * c.r + v.lum[1] * c.g + v.lum[2] * c.b;
}

// Writes F(k) into 0x10000 + k and 0xFFFF - k of a 131,200-entry table, so a
// negative difference d reads F(|d| - 1).
inline void MP_BilateralMirror(float *table, int k, float value)
{
    table[MP_BL_MIRROR + k] = value;
    table[0xFFFF - k] = value;
}

// The mask curve of a spline slot (six x/y pairs) into MP_temp2_table[a, b).
inline void MP_BilateralMaskCurve(int a, int b, const MP_Params *params, int slot)
{
    MP_cubicSplineTableCurve(a, b, MP_temp2_table, params->p[slot]);
}

// ---------------------------------------------------------------------------
// Neighbourhood walk: MP_WindowWalk (MP_windowwalk.h)
// ---------------------------------------------------------------------------

// Accumulator of the smoothing members: w = spatial x range weight
// (MP_temp4_table, mirrored); W, the weighted colour sums and, when Edge,
// the weighted edge term E (MP_temp_table, mirrored).
template <bool Edge> struct MP_BilateralRangeAcc {
    int c;
    float W = 0, E = 0, R = 0, G = 0, B = 0;
    explicit MP_BilateralRangeAcc(int centre) : c(centre) {}
    void row(const float *sp, const uint16_t *lq, const uint16_t *px, int xo, int p0, int p1, int s)
    {
        const float *range = MP_temp4_table + MP_BL_MIRROR - c;
        const float *edge = MP_temp_table + MP_BL_MIRROR - c;
        float w_ = W, e_ = E, r_ = R, g_ = G, b_ = B;
        for (int P = p0; P <= p1; P += s) {
            const int col = xo + P;
            const int q = lq[col];
            const float w = sp[P] * range[q];
            w_ += w;
            if (Edge)
                e_ += w * edge[q];
            const uint16_t *n = px + 3 * (size_t)col;
            r_ += w * (float)n[0];
            g_ += w * (float)n[1];
            b_ += w * (float)n[2];
        }
        W = w_, E = e_, R = r_, G = g_, B = b_;
    }
};

// ---------------------------------------------------------------------------
// Main passes
// ---------------------------------------------------------------------------
//
// A filter type F supplies:
//   using Acc = ...;                         // neighbour accumulator
//   static int centre(const V &, const uint16_t *pix, int index);  // centre luminance c
//   static bool empty(const Acc &);          // no neighbour weighed
//   static MP_RGBf effect(const V &, const Acc &, const uint16_t *pix, MP_RGBf c0, int c);
//   static void reduced(const V &, const Acc &, const uint16_t *pix, int c, uint16_t *out);
// and, optionally, its own way of filling the accumulator of pixel (x, y)
// in place of one MP_WindowWalk (several sweeps, or none for a pixel it
// leaves alone):
//   template <bool Clamp> static void gather(const V &, int x, int y, Acc &);
// A pixel whose accumulator stays empty keeps its own colour.

// The pass variables a task was queued with.
inline const MP_BilateralVars &MP_BilateralVarsOf(const TaskFuncParams &p)
{
    return *static_cast<const MP_BilateralVars *>(p.vars);
}

namespace MP_bilateral_detail {
inline int columnEnd(const TaskFuncParams &p, int width) { return p.endx > p.startx ? std::min(p.endx, width) : width; }

// The accumulator of pixel (x, y): the filter's own gather, or one walk.
template <class F, bool Clamp> inline void gather(const MP_BilateralVars &v, int x, int y, typename F::Acc &acc)
{
    if constexpr (requires { F::template gather<Clamp>(v, x, y, acc); })
        F::template gather<Clamp>(v, x, y, acc);
    else
        MP_WindowWalk<Clamp>(v, x, y, acc);
}

// Whether a filter's accumulator is the range accumulator, which the lane
// walk below can fill for several pixels at once.
template <class Acc> struct IsRangeAcc {
    static constexpr bool value = false;
};
// The lane walk is written for SSE2; elsewhere every pixel walks alone.
template <bool Edge> struct IsRangeAcc<MP_BilateralRangeAcc<Edge>> {
#if defined(__SSE2__)
    static constexpr bool value = true;
#else
    static constexpr bool value = false;
#endif
};

// Pixels handled together by the lane walk.
constexpr int kLanes = 8;

// The range accumulators of the kLanes pixels x .. x + kLanes - 1 of row y,
// whose windows all lie inside the row. Every lane walks its own window in
// the same order as MP_WindowWalk and adds its own sums in that order, so
// each pixel gets exactly the sums of the one-pixel walk; the lanes only let
// the independent sums of neighbouring pixels run side by side.
template <bool Edge>
inline void rangeLanes(const MP_BilateralVars &v, int x, int y, const int *centre, MP_BilateralRangeAcc<Edge> *acc)
{
#if defined(__SSE2__)
    const int s = v.step, w = v.width;
    const int k0 = MP_window_detail::firstRow(v, y), k1 = std::min(v.radius, v.height - 1 - y);
    int base[kLanes];
    for (int j = 0; j < kLanes; ++j)
        base[j] = MP_BL_MIRROR - centre[j];
    const float *range = MP_temp4_table;
    const float *edge = MP_temp_table;
    // Four lanes per register; the colour sums stay in the pixels' own
    // interleaved order (r0 g0 b0 r1 | g1 b1 r2 g2 | ...), each sample
    // multiplied by its lane's weight. Element-wise single-precision
    // operations: the same arithmetic as the scalar walk for each lane.
    const __m128i zero = _mm_setzero_si128();
    const __m128i base0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(base));
    const __m128i base1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(base + 4));
    __m128 W0 = _mm_setzero_ps(), W1 = W0, E0 = W0, E1 = W0;
    __m128 A[6] = {W0, W0, W0, W0, W0, W0};
    for (int K = k0; K <= k1; K += s) {
        const int M = v.halfWidth[MP_LX_CENTER + K];
        const float *sp = MP_LocalexpRow(K);
        const size_t row = (size_t)(y + K) * (size_t)w + (size_t)x;
        const uint16_t *lumRow = v.luminance + row;
        const uint16_t *pixRow = v.image + row * 3;
        for (int P = -M; P <= M; P += s) {
            const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i *>(lumRow + P));
            alignas(16) int q[kLanes];
            _mm_store_si128(reinterpret_cast<__m128i *>(q), _mm_add_epi32(_mm_unpacklo_epi16(l, zero), base0));
            _mm_store_si128(reinterpret_cast<__m128i *>(q + 4), _mm_add_epi32(_mm_unpackhi_epi16(l, zero), base1));
            const __m128 sw = _mm_set1_ps(sp[P]);
            const __m128 wt0 = _mm_mul_ps(sw, _mm_setr_ps(range[q[0]], range[q[1]], range[q[2]], range[q[3]]));
            const __m128 wt1 = _mm_mul_ps(sw, _mm_setr_ps(range[q[4]], range[q[5]], range[q[6]], range[q[7]]));
            W0 = _mm_add_ps(W0, wt0);
            W1 = _mm_add_ps(W1, wt1);
            if (Edge) {
                E0 = _mm_add_ps(E0, _mm_mul_ps(wt0, _mm_setr_ps(edge[q[0]], edge[q[1]], edge[q[2]], edge[q[3]])));
                E1 = _mm_add_ps(E1, _mm_mul_ps(wt1, _mm_setr_ps(edge[q[4]], edge[q[5]], edge[q[6]], edge[q[7]])));
            }
            const __m128i *n = reinterpret_cast<const __m128i *>(pixRow + 3 * (ptrdiff_t)P);
            const __m128i n0 = _mm_loadu_si128(n), n1 = _mm_loadu_si128(n + 1), n2 = _mm_loadu_si128(n + 2);
            const __m128 f[6] = {_mm_cvtepi32_ps(_mm_unpacklo_epi16(n0, zero)), _mm_cvtepi32_ps(_mm_unpackhi_epi16(n0, zero)),
                                 _mm_cvtepi32_ps(_mm_unpacklo_epi16(n1, zero)), _mm_cvtepi32_ps(_mm_unpackhi_epi16(n1, zero)),
                                 _mm_cvtepi32_ps(_mm_unpacklo_epi16(n2, zero)), _mm_cvtepi32_ps(_mm_unpackhi_epi16(n2, zero))};
            // Each sample's lane weight: w0 w0 w0 w1 | w1 w1 w2 w2 | w2 w3 w3 w3.
            const __m128 x[6] = {_mm_shuffle_ps(wt0, wt0, _MM_SHUFFLE(1, 0, 0, 0)),
                                 _mm_shuffle_ps(wt0, wt0, _MM_SHUFFLE(2, 2, 1, 1)),
                                 _mm_shuffle_ps(wt0, wt0, _MM_SHUFFLE(3, 3, 3, 2)),
                                 _mm_shuffle_ps(wt1, wt1, _MM_SHUFFLE(1, 0, 0, 0)),
                                 _mm_shuffle_ps(wt1, wt1, _MM_SHUFFLE(2, 2, 1, 1)),
                                 _mm_shuffle_ps(wt1, wt1, _MM_SHUFFLE(3, 3, 3, 2))};
            for (int i = 0; i < 6; ++i)
                A[i] = _mm_add_ps(A[i], _mm_mul_ps(x[i], f[i]));
        }
    }
    alignas(16) float Wv[kLanes], Ev[kLanes], rgb[3 * kLanes];
    _mm_store_ps(Wv, W0), _mm_store_ps(Wv + 4, W1);
    _mm_store_ps(Ev, E0), _mm_store_ps(Ev + 4, E1);
    for (int i = 0; i < 6; ++i)
        _mm_store_ps(rgb + 4 * i, A[i]);
    for (int j = 0; j < kLanes; ++j) {
        acc[j].W = Wv[j], acc[j].E = Ev[j];
        acc[j].R = rgb[3 * j], acc[j].G = rgb[3 * j + 1], acc[j].B = rgb[3 * j + 2];
    }
#else
    (void)v, (void)x, (void)y, (void)centre, (void)acc;
#endif
}

// Accumulators of the kLanes pixels from x on, with their centre luminances.
template <class F> struct LaneBlock {
    int c[kLanes];
    typename F::Acc acc[kLanes] = {typename F::Acc(0), typename F::Acc(0), typename F::Acc(0), typename F::Acc(0),
                                   typename F::Acc(0), typename F::Acc(0), typename F::Acc(0), typename F::Acc(0)};
    void fill(const MP_BilateralVars &v, int x, int y)
    {
        const size_t i0 = (size_t)y * v.width + x;
        for (int j = 0; j < kLanes; ++j) {
            c[j] = F::centre(v, v.image + 3 * (i0 + j), (int)(i0 + j));
            acc[j].c = c[j];
        }
        rangeLanes(v, x, y, c, acc);
    }
};
static_assert(kLanes == 8, "LaneBlock initialises eight accumulators");

} // namespace MP_bilateral_detail

// Full main pass: layer blending and geometry per pixel; rows [starty, endy),
// columns [startx, endx) (the whole row when endx is not above startx).
template <class F> void MP_BilateralFullPass(TaskFuncParams p)
{
    using namespace MP_bilateral_detail;
    const MP_BilateralVars &v = MP_BilateralVarsOf(p);
    const int x0 = std::max(0, p.startx), x1 = columnEnd(p, v.width);
    auto pixel = [&](int x, int y, const typename F::Acc *ready) {
        const size_t i = (size_t)y * v.width + x;
        const uint16_t *pix = v.image + 3 * i;
        MP_FullPassPixel(v.tail, pix, v.result + 3 * i, x, y, [&](MP_RGBf c0) {
            if (ready)
                return F::empty(*ready) ? c0 : F::effect(v, *ready, pix, c0, ready->c);
            const int c = F::centre(v, pix, (int)i);
            typename F::Acc acc(c);
            gather<F, true>(v, x, y, acc);
            return F::empty(acc) ? c0 : F::effect(v, acc, pix, c0, c);
        });
    };
    for (int y = p.starty; y < p.endy; ++y) {
        int x = x0;
        if constexpr (IsRangeAcc<typename F::Acc>::value) {
            int m0, m1;
            MP_WindowInterior(v, x0, x1, m0, m1);
            for (; x < m0; ++x)
                pixel(x, y, nullptr);
            for (; x + kLanes <= m1; x += kLanes) {
                LaneBlock<F> b;
                b.fill(v, x, y);
                for (int j = 0; j < kLanes; ++j)
                    pixel(x + j, y, &b.acc[j]);
            }
        }
        for (; x < x1; ++x)
            pixel(x, y, nullptr);
    }
}

namespace MP_bilateral_detail {
template <class F>
inline void reducedPixel(const MP_BilateralVars &v, size_t i, int c, const typename F::Acc &acc)
{
    const uint16_t *pix = v.image + 3 * i;
    uint16_t *out = v.result + 3 * i;
    if (F::empty(acc)) {
        out[0] = pix[0], out[1] = pix[1], out[2] = pix[2];
    } else {
        F::reduced(v, acc, pix, c, out);
    }
}

template <class F, bool Clamp> inline void reducedSpan(const MP_BilateralVars &v, int y, int x0, int x1)
{
    int x = x0;
    if constexpr (!Clamp && IsRangeAcc<typename F::Acc>::value) {
        for (; x + kLanes <= x1; x += kLanes) {
            LaneBlock<F> b;
            b.fill(v, x, y);
            for (int j = 0; j < kLanes; ++j)
                reducedPixel<F>(v, (size_t)y * v.width + x + j, b.c[j], b.acc[j]);
        }
    }
    for (; x < x1; ++x) {
        const size_t i = (size_t)y * v.width + x;
        const int c = F::centre(v, v.image + 3 * i, (int)i);
        typename F::Acc acc(c);
        gather<F, Clamp>(v, x, y, acc);
        reducedPixel<F>(v, i, c, acc);
    }
}
} // namespace MP_bilateral_detail

// Reduced main pass: the effect written directly, each row in three column
// zones; the middle zone's windows lie inside the row and need no border
// tests.
template <class F> void MP_BilateralReducedPass(TaskFuncParams p)
{
    using namespace MP_bilateral_detail;
    const MP_BilateralVars &v = MP_BilateralVarsOf(p);
    const int w = v.width, L = v.zone;
    const int x0 = std::max(0, p.startx), x1 = columnEnd(p, w);
    const int midStart = std::min(L, w);
    const int midEnd = std::max(midStart, w - L);
    for (int y = p.starty; y < p.endy; ++y) {
        reducedSpan<F, true>(v, y, x0, std::min(x1, midStart));
        reducedSpan<F, false>(v, y, std::max(x0, midStart), std::min(x1, midEnd));
        reducedSpan<F, true>(v, y, std::max(x0, midEnd), x1);
    }
}

// Centre luminance read from the luminance buffer.
struct MP_BilateralCentreFromBuffer {
    static int centre(const MP_BilateralVars &v, const uint16_t *, int index) { return v.luminance[index]; }
};
// Centre luminance from the pixel's own float samples.
struct MP_BilateralCentreFromPixel {
    static int centre(const MP_BilateralVars &v, const uint16_t *pix, int)
    {
        return MP_BilateralLumIndex(MP_BilateralLuminance(v, MP_LoadRGB16(pix)));
    }
};

// ---------------------------------------------------------------------------
// Driver skeleton
// ---------------------------------------------------------------------------

// The skeleton's own pre-passes: the rows starty - r .. endy - r - 1 of the
// spatial table localexp (columns -r..r), and the 16-bit luminance of the
// rows [starty, endy) of `image` into `luminance`, (R x wr + G x wg + B x wb)
// >> 14 with wr = trunc(16384 lumr) and so on.
void MP_BilateralSpatialPass(TaskFuncParams p);
void MP_BilateralLuminancePass(TaskFuncParams p);

struct MP_BilateralPlan {
    MP_BilateralPlan(MP_TaskFunc table, MP_TaskFunc full, MP_TaskFunc reduced)
        : tablePass(table), fullPass(full), reducedPass(reduced)
    {
    }
    MP_TaskFunc tablePass;         // fills the member's tables over [starty, endy) of 0..65535
    MP_TaskFunc fullPass;
    MP_TaskFunc reducedPass;
    MP_TaskFunc spatialPass = MP_BilateralSpatialPass;     // a member may run them under its own names
    MP_TaskFunc luminancePass = MP_BilateralLuminancePass;
    int layerSlot = 3;
    int geometrySlot = 4;
    bool spatial = true;           // fill localexp for the radius
    bool spatialInverseSquare = false; // spatial index (P^2 + K^2) / r^2 instead of 65535 (P^2 + K^2) / (2 r^2)
    bool luminanceOfDest = false;  // the destination is the processed image (detail recovery)
    bool inPlace = false;          // luminance in the scratch buffer, result straight into the destination
    bool panorama = true;          // window columns wrap around in panorama mode (false: always clipped)
    int progressEvery = 1;         // progress after every n-th block of the main pass
};

// Runs one member: vars must hold radius, step and the member's own values;
// the skeleton fills size, luminance weights, window, buffers and tail.
// Returns 0, or -1 when a buffer cannot be had (the destination untouched).
int MP_BilateralRun(const MP_BilateralPlan &plan, MP_BilateralVars &vars, unsigned int width, unsigned int height,
                    unsigned short *source, unsigned short *dest, MP_Params *params);

#endif
