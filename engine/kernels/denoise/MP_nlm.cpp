// Non-local-means denoise: pass variables, passes and drivers.
//
// Every pixel becomes a weighted average of the pixels of a diamond search
// window around it; a candidate's weight is looked up from the distance
// between the small diamond patch around it and the patch around the pixel.
// The luminance filters measure the patch distance on luminance and average
// R, G and B with the same weights; the colour filter measures and averages
// each channel on its own. A blend curve over the pixel's luminance decides
// how much of the average replaces the pixel. The same passes serve the
// non-local-means sharpening, which pushes the pixel away from the average
// instead (MP_NLM_SHARPEN); each effect keeps its own arithmetic.
//
// Speed: pixels whose window lies inside the image take the interior route,
// which computes up to kLanes neighbouring pixels of one image line at once:
// pixels of a column in the luminance passes (whose tasks own interleaved
// columns, so the scratch planes are stored column by column), pixels of a
// row in the colour passes (row bands). For every candidate offset the loop
// over the lanes is straight-line code over a few line pointers, which the
// compiler vectorises. Every lane performs exactly the single-precision
// operations of the scalar definition in the same order, so the result does
// not depend on the route, the vector width or the cutting into tasks.
#include "MP_calc.h"
#include "kernels/denoise/MP_nlm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kLumMaxL = 40;
constexpr int kColourMaxK = 20;
constexpr int kColourMaxL = 20;

// Patch weight table: w(dy, dx) at [(dy + kWC) * kWS + dx + kWC].
constexpr int kWC = 20;
constexpr int kWS = 2 * kWC + 1;

// Pixels per call of the interior route.
constexpr int kLanes = 128;

// Candidates whose weights the interior route adds to the lanes' sums in
// one pass over the lanes.
constexpr int kGroup = 4;

// Quality index -> patch radius of the HD tables (UHD and HD iter fix it).
constexpr int kPatchTable[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};

inline int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Weight-table index of a patch distance already scaled to 0..65535. The
// luminance weights sum to 1, so valid input never leaves the table; the
// bound keeps odd weights from reading outside it.
inline int tableIndex(float s)
{
    const int d = (int)s;
    return d < 0 ? 0 : (d > 65535 ? 65535 : d);
}

inline float blendMask(const MP_Params *params, float r, float g, float b)
{
    const float lum = params->lumr * r + params->lumg * g + params->lumb * b;
    return MP_temp2_table[(unsigned)(int)(65535.0f * lum) & 0xFFFFu];
}

inline float sq(float v) { return v * v; }

struct Offset {
    int dy, dx;
};

// Diamond |dy| + |dx| <= K in patch order (rows top to bottom, columns left
// to right); every sum over a patch runs in this order.
template <int K> constexpr std::array<Offset, 2 * K * K + 2 * K + 1> diamond()
{
    std::array<Offset, 2 * K * K + 2 * K + 1> a{};
    int n = 0;
    for (int dy = -K; dy <= K; ++dy) {
        const int r = K - (dy < 0 ? -dy : dy);
        for (int dx = -r; dx <= r; ++dx)
            a[n++] = Offset{dy, dx};
    }
    return a;
}

// Patch weights exp(-(dx^2 + dy^2) / a^2) for |dy|, |dx| <= K, and the
// factor 65535 / (sum over the full diamond) of the interior route.
struct PatchWeights {
    float w[kWS * kWS];
    float norm;

    PatchWeights(int K, float a)
    {
        for (int dy = -K; dy <= K; ++dy)
            for (int dx = -K; dx <= K; ++dx)
                w[(dy + kWC) * kWS + dx + kWC] = expf(-(float)(dx * dx + dy * dy) / (a * a));
        float sum;
        if (K == 1) {
            sum = at(0, 0) + 4.0f * at(1, 0);
        } else if (K == 2) {
            sum = at(0, 0) + 4.0f * at(1, 0) + 4.0f * at(1, 1) + 4.0f * at(2, 0);
        } else {
            sum = 0.0f;
            for (int dy = -K; dy <= K; ++dy) {
                const int r = K - std::abs(dy);
                for (int dx = -r; dx <= r; ++dx)
                    sum = sum + at(dy, dx);
            }
        }
        norm = 65535.0f / sum;
    }
    float at(int dy, int dx) const { return w[(dy + kWC) * kWS + dx + kWC]; }

    // Normalised weights of the full diamond, in patch order.
    template <int K> std::array<float, 2 * K * K + 2 * K + 1> normalised() const
    {
        constexpr auto offs = diamond<K>();
        std::array<float, offs.size()> nw{};
        for (size_t o = 0; o < offs.size(); ++o)
            nw[o] = at(offs[o].dy, offs[o].dx) * norm;
        return nw;
    }
};

// Where pixel (x, y) lies in a plane of the working image: x * sx + y * sy.
struct Layout {
    size_t sx, sy;
    size_t at(int x, int y) const { return (size_t)x * sx + (size_t)y * sy; }
};

// ---------------------------------------------------------------------------
// General route: any pixel, patch and window clipped by the image.
// ---------------------------------------------------------------------------

// The patch of (x, y) clipped by the image, as plane offsets with weights,
// and the search window that keeps the same offsets inside the image around
// every candidate.
struct ClippedPatch {
    static constexpr int kMax = 2 * kColourMaxK * kColourMaxK + 2 * kColourMaxK + 1;
    ptrdiff_t off[kMax];
    float w[kMax];
    int n = 0;
    float sumw = 0.0f;
    float scale; // 65535 / sumw
    int KyS, KyE, KxS, KxE;

    ClippedPatch(const PatchWeights &pw, int K, int x, int y, int W, int H, Layout lay)
    {
        KyS = std::max(-K, -y);
        KyE = std::min(K, H - 1 - y);
        KxS = std::max(-K, -x);
        KxE = std::min(K, W - 1 - x);
        for (int dy = KyS; dy <= KyE; ++dy) {
            const int r = K - std::abs(dy);
            const int x0 = std::max(-r, KxS), x1 = std::min(r, KxE);
            for (int dx = x0; dx <= x1; ++dx) {
                off[n] = (ptrdiff_t)dy * (ptrdiff_t)lay.sy + (ptrdiff_t)dx * (ptrdiff_t)lay.sx;
                w[n] = pw.at(dy, dx);
                sumw = sumw + w[n];
                ++n;
            }
        }
        scale = 65535.0f / sumw;
    }
};

// Calls visit(plane index) for every candidate of the window of (x, y) in
// window order (rows top to bottom, columns left to right).
template <typename Visit>
inline void forEachCandidate(const ClippedPatch &cp, int L, int x, int y, int W, int H, Layout lay,
                             Visit visit)
{
    const int cy0 = std::max(0, y + cp.KyS - L) - cp.KyS;
    const int cy1 = std::min(H - 1, y + cp.KyE + L) - cp.KyE;
    for (int cy = cy0; cy <= cy1; ++cy) {
        const int m = L - std::abs(cy - y);
        const int cx0 = x + std::max(-m, -(x + cp.KxS));
        const int cx1 = x + std::min(m, W - 1 - x - cp.KxE);
        for (int cx = cx0; cx <= cx1; ++cx)
            visit(lay.at(cx, cy));
    }
}

// Weight-table index of a candidate from D = sum of w * diff^2: the denoise
// takes D * 65535 / (sum of w), the sharpening (65535 / sum of w) * D.
template <MP_NlmEffect E>
inline int clippedIndex(const ClippedPatch &cp, const float *plane, size_t q, const float *centre)
{
    float D = 0.0f;
    for (int o = 0; o < cp.n; ++o) {
        const float diff = plane[q + cp.off[o]] - centre[o];
        D = D + cp.w[o] * (diff * diff);
    }
    if constexpr (E == MP_NLM_DENOISE)
        return tableIndex(D * 65535.0f / cp.sumw);
    else
        return tableIndex(cp.scale * D);
}

// ---------------------------------------------------------------------------
// Interior route: kLanes neighbouring pixels of one image line at once.
// ---------------------------------------------------------------------------

// A patch term as a step across lines and a step along a line. Lines are
// the columns of column-major planes or the rows of row-major planes; the
// terms keep patch order either way.
struct Term {
    int line, along;
};
template <int K, bool ColumnLines> constexpr std::array<Term, 2 * K * K + 2 * K + 1> lineTerms()
{
    const auto d = diamond<K>();
    std::array<Term, d.size()> t{};
    for (size_t o = 0; o < d.size(); ++o)
        t[o] = ColumnLines ? Term{d[o].dx, d[o].dy} : Term{d[o].dy, d[o].dx};
    return t;
}

// The terms of a patch distance share their squared differences: term
// (line, along) of lane i is nw * sq(cand - cen) at position i + along of
// that line, the same square that lane i + 1 needs at along - 1. For each
// candidate the squares of the 2K + 1 lines are formed once per position;
// each lane then adds its terms nw * square in patch order. Every term is
// the same single-precision product as before and the additions keep their
// order, so the sums do not change. The sum starts with the first term
// itself: 0 + t == t for every term, which is never -0 (the weights are
// positive, a square is never -0).

// Squares of the 2K + 1 lines at positions -K .. kLanes + K - 1, stored
// from index 0.
template <int K> using SquareRows = float[2 * K + 1][kLanes + 2 * K];

// Squares of line l for positions -K .. n + K - 1; cand and cen point to
// position 0 of the line.
template <int K>
__attribute__((always_inline)) inline void lineSquares(const float *cand, const float *cen, float *row, int n)
{
    for (int j = 0; j < n + 2 * K; ++j)
        row[j] = sq(cand[j - K] - cen[j - K]);
}

// Normalised patch distance of lane i from the squares, in patch order.
template <int K, bool ColumnLines, size_t N, size_t... I>
__attribute__((always_inline)) inline float lineIndexSum(const SquareRows<K> &S, const std::array<float, N> &nw,
                                                         int i, std::index_sequence<I...>)
{
    constexpr auto t = lineTerms<K, ColumnLines>();
    float s = nw[0] * S[t[0].line + K][i + K + t[0].along];
    ((s = s + nw[I + 1] * S[t[I + 1].line + K][i + K + t[I + 1].along]), ...);
    return s;
}

// Weights of the candidate at (candLine, candAlong) for the lanes at
// positions along0 + i (i < n, n <= kLanes) of image line `line`: the
// table entries of the normalised patch distances, into w[i].
template <int K, bool ColumnLines, size_t N>
__attribute__((always_inline)) inline void laneWeights(const float *D, size_t stride, int line, int along0,
                                                       int candLine, int candAlong, int n,
                                                       const std::array<float, N> &nw, SquareRows<K> &S,
                                                       float *__restrict w)
{
    const float *Wt = MP_temp_table;
    for (int l = 0; l <= 2 * K; ++l)
        lineSquares<K>(D + (size_t)(candLine + l - K) * stride + candAlong,
                       D + (size_t)(line + l - K) * stride + along0, S[l], n);
    for (int i = 0; i < n; ++i)
        w[i] = Wt[tableIndex(lineIndexSum<K, ColumnLines>(S, nw, i, std::make_index_sequence<N - 1>()))];
}

// Adds G consecutive candidates of the window to the sums of the lanes,
// one after the other: the candidate at (candLine[g], candAlong[g]) (those
// of lane 0) with the lanes' weights w[g]. Each lane's sums take the
// candidates in the given order, so a group changes no sum; it only keeps
// the sums in registers across G candidates.
template <int NV, int G>
__attribute__((always_inline)) inline void addCandidates(const float *const *V, size_t stride,
                                                         const float *const *w, const int *candLine,
                                                         const int *candAlong, int n,
                                                         float (*__restrict acc)[kLanes])
{
    const float *value[G][NV];
    for (int g = 0; g < G; ++g)
        for (int v = 0; v < NV; ++v)
            value[g][v] = V[v] + (size_t)candLine[g] * stride + candAlong[g];
    for (int i = 0; i < n; ++i) {
        float a = acc[0][i];
        for (int g = 0; g < G; ++g)
            a += w[g][i];
        acc[0][i] = a;
        for (int v = 0; v < NV; ++v) {
            float c = acc[1 + v][i];
            for (int g = 0; g < G; ++g)
                c += w[g][i] * value[g][v][i];
            acc[1 + v][i] = c;
        }
    }
}

// For the pixels at positions along0 + i (i < n) of image line `line`: the
// weight sum and the weighted sums of NV value planes over every candidate
// of the window of radius L (L <= MaxL), in window order, added G at a
// time. Distances are measured on plane D; lines are columns (ColumnLines,
// column-major planes) or rows (row-major planes), `stride` floats apart.
// acc[0] receives the weight sums, acc[1 + v] the sums of value plane v.
//
// A patch distance is symmetric: the terms of pixel p with candidate q are
// those of pixel q with candidate p, each sq(a - b) == sq(b - a), added in
// the same patch order. So the candidates on the pixels' own line are
// weighed once: the weights at step +d along the line, worked out for the
// lanes -d .. n - 1, give those at step -d shifted by d lanes. The pixel
// itself has distance 0 and weight Wt[0].
template <int K, bool ColumnLines, int NV, int G, int MaxL>
__attribute__((always_inline)) inline void accumulateLines(const float *D, const float *const *V, size_t stride,
                                                           int line, int along0, int n, int L, const float *nwIn,
                                                           float (*__restrict acc)[kLanes])
{
    constexpr size_t N = 2 * K * K + 2 * K + 1;
    std::array<float, N> nw;
    std::copy(nwIn, nwIn + N, nw.begin());
    SquareRows<K> S;
    L = std::min(L, MaxL);

    // own[d - 1][d + i]: lane i's weight of the candidate d steps on along
    // its line, for i = -d .. n - 1.
    float own[MaxL > 0 ? MaxL : 1][kLanes + MaxL];
    for (int d = 1; d <= L; ++d) {
        laneWeights<K, ColumnLines>(D, stride, line, along0 - d, line, along0, d, nw, S, own[d - 1]);
        laneWeights<K, ColumnLines>(D, stride, line, along0, line, along0 + d, n, nw, S, own[d - 1] + d);
    }
    float self[kLanes];
    for (int i = 0; i < n; ++i)
        self[i] = MP_temp_table[0];

    for (int v = 0; v <= NV; ++v)
        for (int i = 0; i < n; ++i)
            acc[v][i] = 0.0f;
    float weighed[G][kLanes];
    const float *w[G];
    int candLine[G], candAlong[G], k = 0;
    for (int oy = -L; oy <= L; ++oy) {
        const int m = L - std::abs(oy);
        for (int ox = -m; ox <= m; ++ox) {
            const int across = ColumnLines ? ox : oy, step = ColumnLines ? oy : ox;
            candLine[k] = line + across;
            candAlong[k] = along0 + step;
            if (across != 0) {
                laneWeights<K, ColumnLines>(D, stride, line, along0, candLine[k], candAlong[k], n, nw, S, weighed[k]);
                w[k] = weighed[k];
            } else {
                w[k] = step == 0 ? self : step > 0 ? own[step - 1] + step : own[-step - 1];
            }
            if (++k == G) {
                addCandidates<NV, G>(V, stride, w, candLine, candAlong, n, acc);
                k = 0;
            }
        }
    }
    for (int r = 0; r < k; ++r)
        addCandidates<NV, 1>(V, stride, w + r, candLine + r, candAlong + r, n, acc);
}

// Out-of-line entry points of the hot loops, compiled for AVX2 and for the
// baseline and chosen at run time. Every clone performs the same
// single-precision operations (no contraction), so their results agree.
#define MP_NLM_CLONES __attribute__((target_clones("avx2", "default"), noinline))
#define MP_NLM_LINE_ARGS                                                                                    \
    const float *D, const float *const *V, size_t stride, int line, int along0, int n, int L, const float *nw, \
        float (*acc)[kLanes]
#define MP_NLM_LINE_CALL D, V, stride, line, along0, n, L, nw, acc

// Luminance filter: columns, distances on Y, R, G and B averaged.
MP_NLM_CLONES void columnK1(MP_NLM_LINE_ARGS) { accumulateLines<1, true, 3, kGroup, kLumMaxL>(MP_NLM_LINE_CALL); }
MP_NLM_CLONES void columnK2(MP_NLM_LINE_ARGS) { accumulateLines<2, true, 3, kGroup, kLumMaxL>(MP_NLM_LINE_CALL); }
MP_NLM_CLONES void columnK3(MP_NLM_LINE_ARGS) { accumulateLines<3, true, 3, kGroup, kLumMaxL>(MP_NLM_LINE_CALL); }
// Colour filter: rows of one channel, distances and average on that channel.
MP_NLM_CLONES void rowK1(MP_NLM_LINE_ARGS) { accumulateLines<1, false, 1, kGroup, kColourMaxL>(MP_NLM_LINE_CALL); }
MP_NLM_CLONES void rowK2(MP_NLM_LINE_ARGS) { accumulateLines<2, false, 1, kGroup, kColourMaxL>(MP_NLM_LINE_CALL); }

// ---------------------------------------------------------------------------
// Main-pass context and per-pixel tail
// ---------------------------------------------------------------------------

// One channel of the effect from the window's sums: o the pixel, sum / wsum
// the weighted mean M, u the blend curve at the pixel's luminance.
//   denoise:                 o (1 - u) + M u
//   sharpen, luminance:      S = 2 o - M, o (1 - u) + (S + 0.2 (S - o)) u,
//                            with M = (1 / wsum) sum
//   sharpen, per channel:    o (1 - u) + (2 o - M) u
template <MP_NlmEffect E, bool Lum> inline float effectChannel(float o, float sum, float wsum, float u)
{
    if constexpr (E == MP_NLM_DENOISE) {
        return o * (1.0f - u) + (sum / wsum) * u;
    } else if constexpr (Lum) {
        const float S = 2.0f * o - (1.0f / wsum) * sum;
        return o * (1.0f - u) + (S + (S - o) * 0.2f) * u;
    } else {
        return o * (1.0f - u) + (2.0f * o - sum / wsum) * u;
    }
}

// What every pixel of a main-pass task reads: sizes, planes of the working
// image and their layout, patch weights, radii and the per-pixel tail.
struct PassContext {
    const MP_NlmVars &v;
    int W, H, K, L;
    Layout lay;
    const float *plane[4]; // R, G, B and, for the luminance filters, Y
    PatchWeights pw;
    MP_PixelTail tail;

    PassContext(const TaskFuncParams &tp, const MP_NlmVars &vars, int k, int l, int planes, Layout layout)
        : v(vars), W(vars.sizex), H(vars.sizey), K(k), L(l), lay(layout), pw(k, vars.a),
          tail{tp.params, vars.layertype, vars.layeropa, tp.params->geometry_needed != 0}
    {
        const size_t size = (size_t)W * (size_t)H;
        for (int c = 0; c < 4; ++c)
            plane[c] = c < planes ? vars.fsource + c * size : nullptr;
    }
    MP_RGBf colour(size_t q) const { return MP_RGBf{plane[0][q], plane[1][q], plane[2][q]}; }
    unsigned short *out(int x, int y) const { return v.dest + 3 * ((size_t)y * W + x); }

    // Full passes: the geometry opacity of (x, y); a pixel at opacity 0 or
    // less is written back unchanged and false is returned.
    template <bool Full> bool opacity(int x, int y, float &g) const
    {
        g = 1.0f;
        if (!Full)
            return true;
        g = MP_PixelGeometryOpacity(tail, x, y);
        if (g > 0.0f)
            return true;
        MP_StoreRGB16(out(x, y), colour(lay.at(x, y)));
        return false;
    }

    // The effect from the weighted sums of the window (wsum: their weight
    // sums), by the blend curve; full passes add the layer blend and the
    // geometry mask; write the pixel.
    template <bool Full, MP_NlmEffect E, bool Lum> void finish(int x, int y, MP_RGBf sum, MP_RGBf wsum, float g) const
    {
        const MP_RGBf c0 = colour(lay.at(x, y));
        const float m = blendMask(tail.params, c0.r, c0.g, c0.b);
        write<Full>(x, y, c0,
                    MP_RGBf{effectChannel<E, Lum>(c0.r, sum.r, wsum.r, m), effectChannel<E, Lum>(c0.g, sum.g, wsum.g, m),
                            effectChannel<E, Lum>(c0.b, sum.b, wsum.b, m)},
                    g);
    }

    // Writes the effect e of pixel (x, y) (colour c0); full passes add the
    // layer blend and the geometry mask.
    template <bool Full> void write(int x, int y, MP_RGBf c0, MP_RGBf e, float g) const
    {
        if (Full)
            e = MP_ApplyLayerAndGeometry(tail, c0, e, g);
        MP_StoreRGB16(out(x, y), e);
    }
};

// ---------------------------------------------------------------------------
// Luminance main pass
// ---------------------------------------------------------------------------

template <bool Full, MP_NlmEffect E>
void lumGeneralPixel(const PassContext &c, int x, int y)
{
    float g;
    if (!c.opacity<Full>(x, y, g))
        return;
    const float *Y = c.plane[3];
    const size_t p = c.lay.at(x, y);
    const ClippedPatch cp(c.pw, c.K, x, y, c.W, c.H, c.lay);
    float centre[ClippedPatch::kMax];
    for (int o = 0; o < cp.n; ++o)
        centre[o] = Y[p + cp.off[o]];
    float sW = 0.0f, sR = 0.0f, sG = 0.0f, sB = 0.0f;
    forEachCandidate(cp, c.L, x, y, c.W, c.H, c.lay, [&](size_t q) {
        const float w = MP_temp_table[clippedIndex<E>(cp, Y, q, centre)];
        sW += w;
        sR += w * c.plane[0][q];
        sG += w * c.plane[1][q];
        sB += w * c.plane[2][q];
    });
    c.finish<Full, E, true>(x, y, MP_RGBf{sR, sG, sB}, MP_RGBf{sW, sW, sW}, g);
}

// Rows [ya, ya + n) of the interior column x. The effect of every lane is
// formed in one loop over the lanes (which the compiler vectorises, with
// the operations of PassContext::finish for each lane), then the pixels
// are written one by one.
template <int K, bool Full, MP_NlmEffect E>
void lumInteriorRun(const PassContext &c, const float *nw, int x, int ya, int n)
{
    float acc[4][kLanes];
    const float *const rgb[3] = {c.plane[0], c.plane[1], c.plane[2]};
    (K == 1 ? columnK1 : K == 2 ? columnK2 : columnK3)(c.plane[3], rgb, (size_t)c.H, x, ya, n, c.L, nw, acc);
    const size_t p0 = c.lay.at(x, ya);
    const float *R = c.plane[0] + p0, *G = c.plane[1] + p0, *B = c.plane[2] + p0;
    float e[3][kLanes];
    for (int i = 0; i < n; ++i) {
        const float m = blendMask(c.tail.params, R[i], G[i], B[i]);
        e[0][i] = effectChannel<E, true>(R[i], acc[1][i], acc[0][i], m);
        e[1][i] = effectChannel<E, true>(G[i], acc[2][i], acc[0][i], m);
        e[2][i] = effectChannel<E, true>(B[i], acc[3][i], acc[0][i], m);
    }
    for (int i = 0; i < n; ++i) {
        float g;
        if (c.opacity<Full>(x, ya + i, g))
            c.write<Full>(x, ya + i, MP_RGBf{R[i], G[i], B[i]}, MP_RGBf{e[0][i], e[1][i], e[2][i]}, g);
    }
}

template <int K, bool Full, MP_NlmEffect E>
void lumMainPass(TaskFuncParams tp)
{
    const MP_NlmVars &v = *static_cast<const MP_NlmVars *>(tp.vars);
    if (v.sizex <= 0 || v.sizey <= 0 || !v.fsource || !v.dest || !tp.params)
        return;
    const PassContext c(tp, v, K, clampInt(v.L, 0, kLumMaxL), 4, Layout{(size_t)v.sizey, 1});
    const int W = c.W, H = c.H, LK = c.L + K;
    const int step = tp.parts > 0 ? tp.parts : 1;
    const int y0 = std::max(0, tp.starty), y1 = std::min(H, tp.endy);
    const int x0 = std::max(0, tp.startx), x1 = std::min(W, tp.endx);
    const auto nw = c.pw.normalised<K>();

    // Interior rows: the whole window with its patches inside.
    const int iy0 = std::max(y0, LK), iy1 = std::max(iy0, std::min(y1, H - LK));

    for (int x = x0; x < x1; x += step) {
        const bool interior = x - LK >= 0 && x + LK < W && iy0 < iy1;
        const int ya = interior ? iy0 : y1, yb = interior ? iy1 : y1;
        for (int y = y0; y < ya; ++y)
            lumGeneralPixel<Full, E>(c, x, y);
        for (int y = ya; y < yb; y += kLanes)
            lumInteriorRun<K, Full, E>(c, nw.data(), x, y, std::min(kLanes, yb - y));
        for (int y = yb; y < y1; ++y)
            lumGeneralPixel<Full, E>(c, x, y);
    }
}

// ---------------------------------------------------------------------------
// Colour (per-channel) main pass
// ---------------------------------------------------------------------------

template <bool Full, MP_NlmEffect E>
void colourGeneralPixel(const PassContext &c, int x, int y)
{
    float g;
    if (!c.opacity<Full>(x, y, g))
        return;
    const size_t p = c.lay.at(x, y);
    const ClippedPatch cp(c.pw, c.K, x, y, c.W, c.H, c.lay);
    float sum[3], wsum[3];
    for (int ch = 0; ch < 3; ++ch) {
        const float *P = c.plane[ch];
        float centre[ClippedPatch::kMax];
        for (int o = 0; o < cp.n; ++o)
            centre[o] = P[p + cp.off[o]];
        float sW = 0.0f, sC = 0.0f;
        forEachCandidate(cp, c.L, x, y, c.W, c.H, c.lay, [&](size_t q) {
            const float w = MP_temp_table[clippedIndex<E>(cp, P, q, centre)];
            sW += w;
            sC += w * P[q];
        });
        sum[ch] = sC;
        wsum[ch] = sW;
    }
    c.finish<Full, E, false>(x, y, MP_RGBf{sum[0], sum[1], sum[2]}, MP_RGBf{wsum[0], wsum[1], wsum[2]}, g);
}

// Columns [xa, xa + n) of the interior row y, channel by channel.
template <bool Full, MP_NlmEffect E>
void colourInteriorRun(const PassContext &c, const float *nw, int y, int xa, int n)
{
    float acc[3][2][kLanes];
    for (int ch = 0; ch < 3; ++ch)
        (c.K == 1 ? rowK1 : rowK2)(c.plane[ch], &c.plane[ch], (size_t)c.W, y, xa, n, c.L, nw, acc[ch]);
    for (int i = 0; i < n; ++i) {
        float g;
        if (c.opacity<Full>(xa + i, y, g))
            c.finish<Full, E, false>(xa + i, y, MP_RGBf{acc[0][1][i], acc[1][1][i], acc[2][1][i]},
                                     MP_RGBf{acc[0][0][i], acc[1][0][i], acc[2][0][i]}, g);
    }
}

template <bool Full, MP_NlmEffect E>
void colourMainPass(TaskFuncParams tp)
{
    const MP_NlmVars &v = *static_cast<const MP_NlmVars *>(tp.vars);
    if (v.sizex <= 0 || v.sizey <= 0 || !v.fsource || !v.dest || !tp.params)
        return;
    const PassContext c(tp, v, clampInt(v.K, 0, kColourMaxK), clampInt(v.L, 0, kColourMaxL), 3,
                        Layout{1, (size_t)v.sizex});
    const int W = c.W, H = c.H, LK = c.L + c.K;

    // The interior route is written out for the patch radii the driver uses.
    float nw[13] = {};
    if (c.K == 1) {
        const auto n1 = c.pw.normalised<1>();
        std::copy(n1.begin(), n1.end(), nw);
    } else if (c.K == 2) {
        const auto n2 = c.pw.normalised<2>();
        std::copy(n2.begin(), n2.end(), nw);
    }
    const bool fastK = c.K == 1 || c.K == 2;

    for (int y = std::max(0, tp.starty); y < std::min(H, tp.endy); ++y) {
        const bool interior = fastK && y - LK >= 0 && y + LK < H && 2 * LK < W;
        const int xa = interior ? LK : W, xb = interior ? W - LK : W;
        for (int x = 0; x < xa; ++x)
            colourGeneralPixel<Full, E>(c, x, y);
        for (int x = xa; x < xb; x += kLanes)
            colourInteriorRun<Full, E>(c, nw, y, x, std::min(kLanes, xb - x));
        for (int x = xb; x < W; ++x)
            colourGeneralPixel<Full, E>(c, x, y);
    }
}

// ---------------------------------------------------------------------------
// Drivers
// ---------------------------------------------------------------------------

MP_NlmVars TaskParamsV;
TaskFuncParams TaskParams;

// Filter strength h from s = p[0][0] and the preview scale f, c = 0.09 for
// the luminance filters and 0.27 for the colour filters. Each effect keeps
// its own order of the single-precision operations:
//   denoise:  1e-6 + c * s^2 * f * (1 - (1 - f)^0.5)
//   sharpen:  (1 - (1 - f)^0.5) * (s * s * f * c) + 1e-6
float filterStrength(MP_NlmEffect effect, float c, const MP_Params *params)
{
    const float s = MP_Clamp01(params->p[0][0]);
    const float f = MP_Clamp01(params->previewscalingfactor);
    if (effect == MP_NLM_SHARPEN)
        return (1.0f - powf(1.0f - f, 0.5f)) * (s * s * f * c) + 0.000001f;
    return 0.000001f + c * (s * s) * f * (1.0f - powf(1.0f - f, 0.5f));
}

int qualityIndex(const MP_Params *params)
{
    return clampInt((int)(MP_Clamp01(params->p[1][0]) * 9.0f + 0.1f), 0, 9);
}

int slotIndex(int s) { return clampInt(s, 0, MP_PARAM_SLOTS - 1); }

// Common start of every driver: working image, geometry, both tables, the
// scratch pass, and the pass variables of the main pass except the radii.
// Returns 0 when the main pass is to run; otherwise the driver returns the
// result: 1 for an empty image (answered with 0), -1 without memory.
// fsource is the caller's working image, or null for the engine scratch
// buffer.
int startDriver(const MP_NlmDriver &d, float strength, int planes, unsigned int width, unsigned int height,
                const unsigned short *source, unsigned short *dest, float *fsource, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 1;
    if (width > 0x7FFFFFFFu / 4 || height > 0x7FFFFFFFu / 4)
        return -1;
    const int geometrySlot = slotIndex(d.geometrySlot), layerSlot = slotIndex(d.layerSlot);
    if (!fsource)
        fsource = static_cast<float *>(MP_UpdateBuffer((size_t)width * planes * (size_t)height * 4));
    if (!fsource || MP_calcPrepareGeometry(width, height, geometrySlot, params) != 0)
        return -1;

    MP_NlmVars &v = TaskParamsV;
    v = MP_NlmVars{};
    v.h = filterStrength(d.effect, strength, params);
    v.splineindex = slotIndex(d.splineSlot);
    TaskParams = TaskFuncParams{};
    TaskParams.params = params;
    TaskParams.vars = &v;
    MP_RunTableRanges(d.table, TaskParams, 65536);

    v.sizex = (int)width;
    v.sizey = (int)height;
    v.source = source;
    v.fsource = fsource;
    MP_RunRowBands(d.scratch, TaskParams, 0, (int)height);

    v.a = 1.0f;
    v.dest = dest;
    v.geometryindex = geometrySlot;
    v.layertype = (int)params->p[layerSlot][0];
    v.layeropa = params->p[layerSlot][1] * 0.01f;
    return 0;
}

// The drivers of this file as data.
constexpr MP_NlmDriver kLumPasses{MP_NLM_DENOISE, MP_NLM_RADII_HD, 2, 3, 4, 1,
                                  MP_TaskPre2_calcPixelDeNoiseLumHD, MP_TaskPre1_calcPixelDeNoiseLumHD,
                                  {MP_Task_calcPixelDeNoiseLumHDk1, MP_Task_calcPixelDeNoiseLumHDk2},
                                  {MP_Task_calcPixelDeNoiseLumHDk1Reduced, MP_Task_calcPixelDeNoiseLumHDk2Reduced}};

MP_NlmDriver lumDriver(MP_NlmRadii radii, int firstSlot, int blockMultiplier)
{
    MP_NlmDriver d = kLumPasses;
    d.radii = radii;
    d.splineSlot = firstSlot;
    d.layerSlot = firstSlot + 1;
    d.geometrySlot = firstSlot + 2;
    d.blockMultiplier = blockMultiplier;
    return d;
}

} // namespace

extern "C" {

// ---------------------------------------------------------------------------
// Passes
// ---------------------------------------------------------------------------

static void fillTables(TaskFuncParams tp, int splineSlot)
{
    const MP_NlmVars &v = *static_cast<const MP_NlmVars *>(tp.vars);
    const int start = std::max(0, tp.starty), end = std::min(65536, tp.endy);
    if (start >= end)
        return;
    const float invh2 = 1.0f / (v.h * v.h);
    for (int i = start; i < end; ++i) {
        const float fi = (float)i;
        MP_temp_table[i] = expf(-(fi * MP_SAMPLE_TO_UNIT * fi * MP_SAMPLE_TO_UNIT) * invh2);
    }
    MP_cubicSplineTableCurve(start, end, MP_temp2_table, tp.params->p[splineSlot]);
}

void MP_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams tp)
{
    const MP_NlmVars &v = *static_cast<const MP_NlmVars *>(tp.vars);
    fillTables(tp, clampInt(v.splineindex, 0, MP_PARAM_SLOTS - 1));
}

void MP_TaskPre2_calcPixelDeNoiseHD(TaskFuncParams tp) { fillTables(tp, 2); }

void MP_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams tp)
{
    // Column-major planes, written in blocks of 256 rows x 16 columns: each
    // block fills whole cache lines and touches few memory pages.
    const MP_NlmVars &v = *static_cast<const MP_NlmVars *>(tp.vars);
    const size_t W = (size_t)v.sizex, H = (size_t)v.sizey;
    const size_t plane = W * H;
    float *R = v.fsource, *G = R + plane, *B = R + 2 * plane, *Y = R + 3 * plane;
    const float lr = tp.params->lumr, lg = tp.params->lumg, lb = tp.params->lumb;
    for (int ya = tp.starty; ya < tp.endy; ya += 256) {
        const int yb = std::min(tp.endy, ya + 256);
        for (size_t xa = 0; xa < W; xa += 16) {
            const size_t xb = std::min(W, xa + 16);
            for (size_t x = xa; x < xb; ++x) {
                const size_t col = x * H;
                for (int y = ya; y < yb; ++y) {
                    const unsigned short *s = v.source + ((size_t)y * W + x) * 3;
                    const float r = (float)s[0] * MP_SAMPLE_TO_UNIT;
                    const float g = (float)s[1] * MP_SAMPLE_TO_UNIT;
                    const float b = (float)s[2] * MP_SAMPLE_TO_UNIT;
                    R[col + y] = r;
                    G[col + y] = g;
                    B[col + y] = b;
                    Y[col + y] = lr * r + lg * g + lb * b;
                }
            }
        }
    }
}

void MP_TaskPre1_calcPixelDeNoiseHD(TaskFuncParams tp)
{
    const MP_NlmVars &v = *static_cast<const MP_NlmVars *>(tp.vars);
    const size_t W = (size_t)v.sizex;
    const size_t plane = W * (size_t)v.sizey;
    float *R = v.fsource, *G = R + plane, *B = R + 2 * plane;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const unsigned short *s = v.source + (size_t)y * W * 3;
        const size_t row = (size_t)y * W;
        for (size_t x = 0; x < W; ++x) {
            R[row + x] = (float)s[3 * x] * MP_SAMPLE_TO_UNIT;
            G[row + x] = (float)s[3 * x + 1] * MP_SAMPLE_TO_UNIT;
            B[row + x] = (float)s[3 * x + 2] * MP_SAMPLE_TO_UNIT;
        }
    }
}

void MP_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams tp) { lumMainPass<1, true, MP_NLM_DENOISE>(tp); }
void MP_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams tp) { lumMainPass<2, true, MP_NLM_DENOISE>(tp); }
void MP_Task_calcPixelDeNoiseLumHDk3(TaskFuncParams tp) { lumMainPass<3, true, MP_NLM_DENOISE>(tp); }
void MP_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams tp) { lumMainPass<1, false, MP_NLM_DENOISE>(tp); }
void MP_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams tp) { lumMainPass<2, false, MP_NLM_DENOISE>(tp); }
void MP_Task_calcPixelDeNoiseLumHDk3Reduced(TaskFuncParams tp) { lumMainPass<3, false, MP_NLM_DENOISE>(tp); }

void MP_Task_calcPixelDeNoiseHD(TaskFuncParams tp) { colourMainPass<true, MP_NLM_DENOISE>(tp); }
void MP_Task_calcPixelDeNoiseHDReduced(TaskFuncParams tp) { colourMainPass<false, MP_NLM_DENOISE>(tp); }

void MP_NlmLumMainPass(TaskFuncParams tp, int K, int full, MP_NlmEffect effect)
{
    using Pass = void (*)(TaskFuncParams);
    // [effect][full][K - 1]
    static constexpr Pass passes[2][2][3] = {
        {{lumMainPass<1, false, MP_NLM_DENOISE>, lumMainPass<2, false, MP_NLM_DENOISE>,
          lumMainPass<3, false, MP_NLM_DENOISE>},
         {lumMainPass<1, true, MP_NLM_DENOISE>, lumMainPass<2, true, MP_NLM_DENOISE>,
          lumMainPass<3, true, MP_NLM_DENOISE>}},
        {{lumMainPass<1, false, MP_NLM_SHARPEN>, lumMainPass<2, false, MP_NLM_SHARPEN>,
          lumMainPass<3, false, MP_NLM_SHARPEN>},
         {lumMainPass<1, true, MP_NLM_SHARPEN>, lumMainPass<2, true, MP_NLM_SHARPEN>,
          lumMainPass<3, true, MP_NLM_SHARPEN>}}};
    passes[effect == MP_NLM_SHARPEN][full != 0][clampInt(K, 1, 3) - 1](tp);
}

void MP_NlmColourMainPass(TaskFuncParams tp, int full, MP_NlmEffect effect)
{
    if (effect == MP_NLM_SHARPEN)
        (full ? colourMainPass<true, MP_NLM_SHARPEN> : colourMainPass<false, MP_NLM_SHARPEN>)(tp);
    else
        (full ? colourMainPass<true, MP_NLM_DENOISE> : colourMainPass<false, MP_NLM_DENOISE>)(tp);
}

// ---------------------------------------------------------------------------
// Drivers
// ---------------------------------------------------------------------------

int MP_RunNlmLumDriver(const MP_NlmDriver *d, unsigned int width, unsigned int height, const unsigned short *source,
                       unsigned short *dest, float *fsource, MP_Params *params)
{
    if (!d || !params || !source || !dest)
        return -2;
    if (const int r = startDriver(*d, 0.09f, 4, width, height, source, dest, fsource, params))
        return r > 0 ? 0 : r;

    MP_NlmVars &v = TaskParamsV;
    const int q = qualityIndex(params);
    switch (d->radii) {
    case MP_NLM_RADII_HD: v.K = kPatchTable[q]; v.L = q + 1; break;
    case MP_NLM_RADII_UHD: v.K = 2; v.L = q + 11; break;
    case MP_NLM_RADII_ITERHD: v.K = 1; v.L = q + 1; break;
    }
    const bool full = MP_UseFullPass(params, slotIndex(d->layerSlot)) != 0;
    const MP_TaskFunc task = (full ? d->main : d->reduced)[v.K == 1 ? 0 : 1];
    MP_RunMainColumnBlocks(task, TaskParams, (int)width, (int)height, d->blockMultiplier, 1);
    return 0;
}

int MP_RunNlmColourDriver(const MP_NlmDriver *d, unsigned int width, unsigned int height,
                          const unsigned short *source, unsigned short *dest, MP_Params *params)
{
    if (!d || !params || !source || !dest)
        return -2;
    if (const int r = startDriver(*d, 0.27f, 3, width, height, source, dest, nullptr, params))
        return r > 0 ? 0 : r;

    MP_NlmVars &v = TaskParamsV;
    const int q = qualityIndex(params);
    v.K = kPatchTable[q];
    v.L = q + 1;
    const bool full = MP_UseFullPass(params, slotIndex(d->layerSlot)) != 0;
    MP_RunMainRowBlocks(full ? d->main[0] : d->reduced[0], TaskParams, (int)height, 16, q > 4 ? 1 : 4);
    return 0;
}

int MP_calcPixelDeNoiseLumHD(unsigned int width, unsigned int height, unsigned short *source,
                             unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    const MP_NlmDriver d = lumDriver(MP_NLM_RADII_HD, 2, 1);
    return MP_RunNlmLumDriver(&d, width, height, source, dest, nullptr, params);
}

// UHD and HD iter search far larger windows: five times as many blocks keep
// the progress bar moving.
int MP_calcPixelDeNoiseLumUHD(unsigned int width, unsigned int height, unsigned short *source,
                              unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    const MP_NlmDriver d = lumDriver(MP_NLM_RADII_UHD, 2, 5);
    return MP_RunNlmLumDriver(&d, width, height, source, dest, nullptr, params);
}

int MP_calcPixelDeNoiseLumIterHD(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    const MP_NlmDriver d = lumDriver(MP_NLM_RADII_ITERHD, 3, 5);
    return MP_RunNlmLumDriver(&d, width, height, source, dest, nullptr, params);
}

int MP_calcPixelDeNoiseHD(unsigned int width, unsigned int height, unsigned short *source,
                          unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    static constexpr MP_NlmDriver d{MP_NLM_DENOISE, MP_NLM_RADII_HD, 2, 3, 4, 1,
                                    MP_TaskPre2_calcPixelDeNoiseHD, MP_TaskPre1_calcPixelDeNoiseHD,
                                    {MP_Task_calcPixelDeNoiseHD, nullptr},
                                    {MP_Task_calcPixelDeNoiseHDReduced, nullptr}};
    return MP_RunNlmColourDriver(&d, width, height, source, dest, params);
}

} // extern "C"
