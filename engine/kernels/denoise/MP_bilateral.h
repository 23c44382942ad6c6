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
// formulas. Everything else (buffers, geometry, pass cutting, the window
// walk with its border zones, the full and reduced main passes, the copy to
// the destination) lives here.
#ifndef TAVINOR_MP_BILATERAL_H
#define TAVINOR_MP_BILATERAL_H

#include "MP_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// Largest window radius: the spatial table holds offsets -500..500.
#define MP_MAX_BL_KERNELSIZE 500
#define MP_LOCALEXP_SIDE 1001

// Spatial weights: entry (K + 500) * 1001 + (P + 500) for row offset K and
// column offset P. Refilled for |K|, |P| <= r by every run that reads it.
extern float localexp[MP_LOCALEXP_SIDE * MP_LOCALEXP_SIDE];

// Centre index of the mirrored difference tables (MP_temp_table,
// MP_temp4_table): a difference d = q - c is read at 0x10000 + d.
constexpr int MP_BL_MIRROR = 0x10000;

// Pass variables of one run, owned by the driver and handed to every task
// through TaskFuncParams::vars.
struct MP_BilateralVars {
    int width = 0, height = 0;
    int radius = 1;            // r, 1..500
    int step = 1;              // s >= 1
    float spatialFactor = 32767.5f; // 65535 / (2 r^2)
    float exponent = 0.0f;     // edge exponent (table passes)
    float strength = 0.0f;     // strength / intensity of the member
    float colour[3] = {0, 0, 0};   // picked colour, normalised (sky and colour smoothing)
    float channel[3] = {0, 0, 0};  // per-channel strengths (channel smoothing)
    float lum[3] = {0, 0, 0};  // luminance weights lumr, lumg, lumb
    int panorama = 0;          // columns wrap around
    int zone = 0;              // border zone width of the reduced pass
    MP_PixelTail tail{};       // layer slot and geometry of the full pass
    const MP_Params *params = nullptr;
    const uint16_t *image = nullptr;     // pixels processed and read as neighbours
    const uint16_t *reference = nullptr; // detail recovery: the image before denoising
    uint16_t *result = nullptr;          // rows written by the main pass
    const uint16_t *luminance = nullptr; // 16-bit luminance of `image`
    int halfWidth[MP_LX_SIZE] = {};      // column half-width per row offset, within 0..r
};

// ---------------------------------------------------------------------------
// Small shared helpers
// ---------------------------------------------------------------------------

// trunc(size x previewscalingfactor x unit_kernel_multiplier) for a window
// size (the radius scale times the slider), limited to 0..500: a larger
// radius would leave the spatial table.
int MP_BilateralRadius(float size, const MP_Params *params);
// A radius rounded down to a multiple of the step, at least 1.
inline int MP_BilateralGridRadius(int r0, int step) { return std::max(1, r0 - r0 % step); }
// The loop step for a radius, at least 1.
int MP_BilateralLoopstep(int r0, MP_Params *params);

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
void MP_BilateralMaskCurve(int a, int b, const MP_Params *params, int slot);

// ---------------------------------------------------------------------------
// Neighbourhood walk
// ---------------------------------------------------------------------------
//
// Calls acc.row(sp, lumRow, pixRow, xo, p0, p1, s) for every run of window
// samples of pixel (x, y): the neighbours are the columns xo + P for P = p0,
// p0 + s, ... up to p1, of the row whose luminance and pixels start at lumRow
// and pixRow; sp points at the spatial weight of column offset 0 of that row,
// so sp[P] is the neighbour's spatial weight. Rows and columns lie on a grid
// of step s that starts at the window's edge; neighbours outside the image are
// dropped (columns wrap in panorama mode). Clamp = false is for columns whose
// whole window lies inside the row.
template <bool Clamp, class Acc>
inline void MP_BilateralWalk(const MP_BilateralVars &v, int x, int y, Acc &acc)
{
    const int r = v.radius, s = v.step, w = v.width;
    int k0 = -r;
    if (y < r)
        k0 = v.panorama ? -y : -r + ((r - y + s - 1) / s) * s;
    const int k1 = std::min(r, v.height - 1 - y);
    for (int K = k0; K <= k1; K += s) {
        const int M = v.halfWidth[MP_LX_CENTER + K];
        const float *sp = localexp + (size_t)(K + MP_MAX_BL_KERNELSIZE) * MP_LOCALEXP_SIDE + MP_MAX_BL_KERNELSIZE;
        const size_t row = (size_t)(y + K) * (size_t)w;
        const uint16_t *lumRow = v.luminance + row;
        const uint16_t *pixRow = v.image + row * 3;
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
// A pixel whose accumulator stays empty keeps its own colour.

// The pass variables a task was queued with.
inline const MP_BilateralVars &MP_BilateralVarsOf(const TaskFuncParams &p)
{
    return *static_cast<const MP_BilateralVars *>(p.vars);
}

namespace MP_bilateral_detail {
inline int columnEnd(const TaskFuncParams &p, int width) { return p.endx > p.startx ? std::min(p.endx, width) : width; }
} // namespace MP_bilateral_detail

// Full main pass: layer blending and geometry per pixel; rows [starty, endy),
// columns [startx, endx) (the whole row when endx is not above startx).
template <class F> void MP_BilateralFullPass(TaskFuncParams p)
{
    const MP_BilateralVars &v = MP_BilateralVarsOf(p);
    const int x1 = MP_bilateral_detail::columnEnd(p, v.width);
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = std::max(0, p.startx); x < x1; ++x) {
            const size_t i = (size_t)y * v.width + x;
            const uint16_t *pix = v.image + 3 * i;
            MP_FullPassPixel(v.tail, pix, v.result + 3 * i, x, y, [&](MP_RGBf c0) {
                const int c = F::centre(v, pix, (int)i);
                typename F::Acc acc(c);
                MP_BilateralWalk<true>(v, x, y, acc);
                return F::empty(acc) ? c0 : F::effect(v, acc, pix, c0, c);
            });
        }
}

namespace MP_bilateral_detail {
template <class F, bool Clamp> inline void reducedSpan(const MP_BilateralVars &v, int y, int x0, int x1)
{
    for (int x = x0; x < x1; ++x) {
        const size_t i = (size_t)y * v.width + x;
        const uint16_t *pix = v.image + 3 * i;
        uint16_t *out = v.result + 3 * i;
        const int c = F::centre(v, pix, (int)i);
        typename F::Acc acc(c);
        MP_BilateralWalk<Clamp>(v, x, y, acc);
        if (F::empty(acc)) {
            out[0] = pix[0], out[1] = pix[1], out[2] = pix[2];
        } else {
            F::reduced(v, acc, pix, c, out);
        }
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

struct MP_BilateralPlan {
    MP_BilateralPlan(MP_TaskFunc table, MP_TaskFunc full, MP_TaskFunc reduced)
        : tablePass(table), fullPass(full), reducedPass(reduced)
    {
    }
    MP_TaskFunc tablePass;         // fills the member's tables over [starty, endy) of 0..65535
    MP_TaskFunc fullPass;
    MP_TaskFunc reducedPass;
    int layerSlot = 3;
    int geometrySlot = 4;
    bool spatial = true;           // fill localexp for the radius
    bool luminanceOfDest = false;  // the destination is the processed image (detail recovery)
    bool inPlace = false;          // luminance in the scratch buffer, result straight into the destination
    int progressEvery = 1;         // progress after every n-th block of the main pass
};

// Radius and step of the members that sample their window on the loop-step
// grid: r0 = MP_BilateralRadius(size), step from the loop step, radius
// rounded down to the grid.
void MP_BilateralSetGridWindow(MP_BilateralVars &v, float size, MP_Params *params);

// Runs one member: vars must hold radius, step and the member's own values;
// the skeleton fills size, luminance weights, window, buffers and tail.
// Returns 0, or -1 when a buffer cannot be had (the destination untouched).
int MP_BilateralRun(const MP_BilateralPlan &plan, MP_BilateralVars &vars, unsigned int width, unsigned int height,
                    unsigned short *source, unsigned short *dest, MP_Params *params);

#endif
