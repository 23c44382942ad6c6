// Non-local-means denoise: pass variables, passes and drivers.
//
// Every pixel becomes a weighted average of the pixels of a diamond search
// window around it; a candidate's weight is looked up from the distance
// between the small diamond patch around it and the patch around the pixel.
// The luminance filters measure the patch distance on luminance and average
// R, G and B with the same weights; the colour filter measures and averages
// each channel on its own. A blend curve over the pixel's luminance decides
// how much of the average replaces the pixel.
//
// Speed: pixels whose window lies inside the image take the interior route.
// Their neighbourhood is first copied into a small per-task tile with a
// compile-time row stride, so that the per-candidate loop runs over 64
// neighbouring pixels at once in straight-line code the compiler
// vectorises. Every lane performs exactly the single-precision operations
// of the scalar definition in the same order, so the result does not depend
// on the route, the vector width or the cutting into tasks.
#include "MP_calc.h"
#include "kernels/denoise/MP_nlm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr int kLumMaxK = 5;
constexpr int kLumMaxL = 40;
constexpr int kColourMaxK = 20;
constexpr int kColourMaxL = 20;

// Patch weight table: w(dy, dx) at [(dy + kWC) * kWS + dx + kWC].
constexpr int kWC = 20;
constexpr int kWS = 2 * kWC + 1;

// Interior route: lanes per chunk and tile strides. The luminance tile is
// transposed (one tile row per image column, pixels of a column
// contiguous); the colour tile keeps image rows.
constexpr int kLanes = 64;
constexpr int kLumTileStride = kLanes + 2 * (kLumMaxL + 3); // K <= 3 in the luminance passes
constexpr int kColourTileStride = kLanes + 2 * (kColourMaxL + 2); // route taken for K <= 2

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
// normalised weights 65535 / (sum over the full diamond) * w of the interior
// route.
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
    float normalised(int dy, int dx) const { return at(dy, dx) * norm; }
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
    int KyS, KyE, KxS, KxE;

    ClippedPatch(const PatchWeights &pw, int K, int x, int y, int W, int H)
    {
        KyS = std::max(-K, -y);
        KyE = std::min(K, H - 1 - y);
        KxS = std::max(-K, -x);
        KxE = std::min(K, W - 1 - x);
        for (int dy = KyS; dy <= KyE; ++dy) {
            const int r = K - std::abs(dy);
            const int x0 = std::max(-r, KxS), x1 = std::min(r, KxE);
            for (int dx = x0; dx <= x1; ++dx) {
                off[n] = (ptrdiff_t)dy * W + dx;
                w[n] = pw.at(dy, dx);
                sumw = sumw + w[n];
                ++n;
            }
        }
    }
};

// Calls visit(candidate plane index) for every candidate of the window of
// (x, y) in window order (rows top to bottom, columns left to right).
template <typename Visit>
inline void forEachCandidate(const ClippedPatch &cp, int L, int x, int y, int W, int H, Visit visit)
{
    const int cy0 = std::max(0, y + cp.KyS - L) - cp.KyS;
    const int cy1 = std::min(H - 1, y + cp.KyE + L) - cp.KyE;
    for (int cy = cy0; cy <= cy1; ++cy) {
        const int m = L - std::abs(cy - y);
        const int cx0 = x + std::max(-m, -(x + cp.KxS));
        const int cx1 = x + std::min(m, W - 1 - x - cp.KxE);
        const size_t row = (size_t)cy * W;
        for (int cx = cx0; cx <= cx1; ++cx)
            visit(row + cx);
    }
}

// Weight-table index of a candidate: (sum of w * diff^2) * 65535 / sum of w.
inline int clippedIndex(const ClippedPatch &cp, const float *plane, size_t q, const float *centre)
{
    float D = 0.0f;
    for (int o = 0; o < cp.n; ++o) {
        const float diff = plane[q + cp.off[o]] - centre[o];
        D = D + cp.w[o] * (diff * diff);
    }
    return tableIndex(D * 65535.0f / cp.sumw);
}

// ---------------------------------------------------------------------------
// Interior route: 64 neighbouring pixels of one tile at once.
// ---------------------------------------------------------------------------

inline float sq(float v) { return v * v; }

// Normalised patch distance of one lane: the terms of the full diamond in
// patch order, written out at compile time. SY and SX are the tile strides
// of a step in y and in x.
template <int K, int SY, int SX, size_t N, size_t... I>
__attribute__((always_inline)) inline float interiorIndexSum(const float *cand, const float *cen,
                                                             const std::array<float, N> &nw,
                                                             std::index_sequence<I...>)
{
    constexpr auto offs = diamond<K>();
    float s = 0.0f;
    ((s = s + nw[I] * sq(cand[offs[I].dy * SY + offs[I].dx * SX] - cen[offs[I].dy * SY + offs[I].dx * SX])),
     ...);
    return s;
}

// Luminance filter: for lanes [0, n) accumulates the weights and weighted
// R, G, B of every candidate of the window of radius L. The tiles hold Y, R,
// G, B with lane stride 1; `centre` is the tile position of lane 0's pixel.
template <int K, int SY, int SX>
inline void accumulateLum(const float *__restrict tY, const float *__restrict tR,
                          const float *__restrict tG, const float *__restrict tB, int centre,
                          int n, int L, const float *nwIn, float *__restrict sW,
                          float *__restrict sR, float *__restrict sG, float *__restrict sB)
{
    constexpr size_t N = 2 * K * K + 2 * K + 1;
    std::array<float, N> nw;
    std::copy(nwIn, nwIn + N, nw.begin());
    const float *Wt = MP_temp_table;
    const float *cen = tY + centre;
    for (int i = 0; i < n; ++i)
        sW[i] = sR[i] = sG[i] = sB[i] = 0.0f;
    for (int oy = -L; oy <= L; ++oy) {
        const int m = L - std::abs(oy);
        for (int ox = -m; ox <= m; ++ox) {
            const int c = centre + oy * SY + ox * SX;
            const float *cand = tY + c;
            const float *vr = tR + c;
            const float *vg = tG + c;
            const float *vb = tB + c;
            for (int i = 0; i < n; ++i) {
                const float w =
                    Wt[tableIndex(interiorIndexSum<K, SY, SX, N>(cand + i, cen + i, nw, std::make_index_sequence<N>()))];
                sW[i] += w;
                sR[i] += w * vr[i];
                sG[i] += w * vg[i];
                sB[i] += w * vb[i];
            }
        }
    }
}

// Colour filter, one channel: distances and averages from the same tile.
template <int K, int SY, int SX>
inline void accumulateChannel(const float *__restrict t, int centre, int n, int L, const float *nwIn,
                              float *__restrict sW, float *__restrict sC)
{
    constexpr size_t N = 2 * K * K + 2 * K + 1;
    std::array<float, N> nw;
    std::copy(nwIn, nwIn + N, nw.begin());
    const float *Wt = MP_temp_table;
    const float *cen = t + centre;
    for (int i = 0; i < n; ++i)
        sW[i] = sC[i] = 0.0f;
    for (int oy = -L; oy <= L; ++oy) {
        const int m = L - std::abs(oy);
        for (int ox = -m; ox <= m; ++ox) {
            const float *cand = t + centre + oy * SY + ox * SX;
            for (int i = 0; i < n; ++i) {
                const float w =
                    Wt[tableIndex(interiorIndexSum<K, SY, SX, N>(cand + i, cen + i, nw, std::make_index_sequence<N>()))];
                sW[i] += w;
                sC[i] += w * cand[i];
            }
        }
    }
}

// Out-of-line entry points of the hot loops, compiled for AVX2 and for the
// baseline and chosen at run time. Every clone performs the same
// single-precision operations (no contraction), so their results agree.
#define MP_NLM_CLONES __attribute__((target_clones("avx2", "default"), noinline))

MP_NLM_CLONES void lumInteriorK1(const float *tY, const float *tR, const float *tG, const float *tB,
                                 int centre, int n, int L, const float *nw, float *sW, float *sR,
                                 float *sG, float *sB)
{
    accumulateLum<1, 1, kLumTileStride>(tY, tR, tG, tB, centre, n, L, nw, sW, sR, sG, sB);
}
MP_NLM_CLONES void lumInteriorK2(const float *tY, const float *tR, const float *tG, const float *tB,
                                 int centre, int n, int L, const float *nw, float *sW, float *sR,
                                 float *sG, float *sB)
{
    accumulateLum<2, 1, kLumTileStride>(tY, tR, tG, tB, centre, n, L, nw, sW, sR, sG, sB);
}
MP_NLM_CLONES void lumInteriorK3(const float *tY, const float *tR, const float *tG, const float *tB,
                                 int centre, int n, int L, const float *nw, float *sW, float *sR,
                                 float *sG, float *sB)
{
    accumulateLum<3, 1, kLumTileStride>(tY, tR, tG, tB, centre, n, L, nw, sW, sR, sG, sB);
}
MP_NLM_CLONES void colourInteriorK1(const float *t, int centre, int n, int L, const float *nw, float *sW,
                                    float *sC)
{
    accumulateChannel<1, kColourTileStride, 1>(t, centre, n, L, nw, sW, sC);
}
MP_NLM_CLONES void colourInteriorK2(const float *t, int centre, int n, int L, const float *nw, float *sW,
                                    float *sC)
{
    accumulateChannel<2, kColourTileStride, 1>(t, centre, n, L, nw, sW, sC);
}

// ---------------------------------------------------------------------------
// Luminance main pass
// ---------------------------------------------------------------------------

// What every pixel of a main-pass task reads: sizes, planes of the working
// image, patch weights, radii and the per-pixel tail.
struct PassContext {
    const MP_NlmVars &v;
    int W, H, K, L;
    const float *plane[4]; // R, G, B and, for the luminance filters, Y
    PatchWeights pw;
    MP_PixelTail tail;

    PassContext(const TaskFuncParams &tp, const MP_NlmVars &vars, int k, int l, int planes)
        : v(vars), W(vars.sizex), H(vars.sizey), K(k), L(l), pw(k, vars.a),
          tail{tp.params, vars.layertype, vars.layeropa, tp.params->geometry_needed != 0}
    {
        const size_t size = (size_t)W * (size_t)H;
        for (int c = 0; c < 4; ++c)
            plane[c] = c < planes ? vars.fsource + c * size : nullptr;
    }
    MP_RGBf colour(size_t p) const { return MP_RGBf{plane[0][p], plane[1][p], plane[2][p]}; }
    unsigned short *out(size_t p) const { return v.dest + 3 * p; }

    // Full passes: the geometry opacity of (x, y); a pixel at opacity 0 or
    // less is written back unchanged and false is returned.
    template <bool Full> bool opacity(int x, int y, size_t p, float &g) const
    {
        g = 1.0f;
        if (!Full)
            return true;
        g = MP_PixelGeometryOpacity(tail, x, y);
        if (g > 0.0f)
            return true;
        MP_StoreRGB16(out(p), colour(p));
        return false;
    }

    // Mix with the pixel by the blend curve; full passes add the layer blend
    // and the geometry mask; write the pixel.
    template <bool Full> void finish(size_t p, MP_RGBf avg, float g) const
    {
        const MP_RGBf c0 = colour(p);
        const float m = blendMask(tail.params, c0.r, c0.g, c0.b);
        MP_RGBf e{c0.r * (1.0f - m) + avg.r * m, c0.g * (1.0f - m) + avg.g * m, c0.b * (1.0f - m) + avg.b * m};
        if (Full)
            e = MP_ApplyLayerAndGeometry(tail, c0, e, g);
        MP_StoreRGB16(out(p), e);
    }
};

// Per-task tiles of the luminance interior route: Y, R, G, B, each
// (2 (L + K) + 1) tile rows (image columns) of kLumTileStride floats.
struct LumTiles {
    float *mem = nullptr;
    float *Y = nullptr, *R = nullptr, *G = nullptr, *B = nullptr;
    explicit LumTiles(int cols)
    {
        if (cols <= 0)
            return;
        const size_t one = (size_t)cols * kLumTileStride;
        mem = (float *)std::malloc(4 * one * sizeof(float));
        if (mem) {
            Y = mem;
            R = mem + one;
            G = mem + 2 * one;
            B = mem + 3 * one;
        }
    }
    ~LumTiles() { std::free(mem); }
    LumTiles(const LumTiles &) = delete;
    LumTiles &operator=(const LumTiles &) = delete;
};

template <bool Full>
void lumGeneralPixel(const PassContext &c, int x, int y)
{
    const size_t p = (size_t)y * c.W + x;
    float g;
    if (!c.opacity<Full>(x, y, p, g))
        return;
    const float *Y = c.plane[3];
    const ClippedPatch cp(c.pw, c.K, x, y, c.W, c.H);
    float centre[ClippedPatch::kMax];
    for (int o = 0; o < cp.n; ++o)
        centre[o] = Y[p + cp.off[o]];
    float sW = 0.0f, sR = 0.0f, sG = 0.0f, sB = 0.0f;
    forEachCandidate(cp, c.L, x, y, c.W, c.H, [&](size_t q) {
        const float w = MP_temp_table[clippedIndex(cp, Y, q, centre)];
        sW += w;
        sR += w * c.plane[0][q];
        sG += w * c.plane[1][q];
        sB += w * c.plane[2][q];
    });
    c.finish<Full>(p, MP_RGBf{sR / sW, sG / sW, sB / sW}, g);
}

template <int K>
void lumInterior(const LumTiles &t, int centre, int n, int L, const float *nw, float *sW, float *sR,
                 float *sG, float *sB)
{
    if (K == 1)
        lumInteriorK1(t.Y, t.R, t.G, t.B, centre, n, L, nw, sW, sR, sG, sB);
    else if (K == 2)
        lumInteriorK2(t.Y, t.R, t.G, t.B, centre, n, L, nw, sW, sR, sG, sB);
    else
        lumInteriorK3(t.Y, t.R, t.G, t.B, centre, n, L, nw, sW, sR, sG, sB);
}

// Rows [ya, ya + n) of the interior column x through the tiles.
template <int K, bool Full>
void lumInteriorChunk(const PassContext &c, const LumTiles &t, const float *nw, int x, int ya, int n)
{
    const int LK = c.L + K;
    const int rows = n + 2 * LK;
    // Tile row e holds image column x - LK + e, entry r image row ya - LK + r.
    for (int r = 0; r < rows; ++r) {
        const size_t src = (size_t)(ya - LK + r) * c.W + (x - LK);
        for (int e = 0; e <= 2 * LK; ++e)
            t.Y[e * kLumTileStride + r] = c.plane[3][src + e];
    }
    // Colours are read at candidate centres only: columns and rows within L.
    for (int r = K; r < rows - K; ++r) {
        const size_t src = (size_t)(ya - LK + r) * c.W + (x - LK);
        for (int e = K; e <= 2 * LK - K; ++e) {
            t.R[e * kLumTileStride + r] = c.plane[0][src + e];
            t.G[e * kLumTileStride + r] = c.plane[1][src + e];
            t.B[e * kLumTileStride + r] = c.plane[2][src + e];
        }
    }
    float sW[kLanes], sR[kLanes], sG[kLanes], sB[kLanes];
    lumInterior<K>(t, LK * kLumTileStride + LK, n, c.L, nw, sW, sR, sG, sB);
    for (int i = 0; i < n; ++i) {
        const int y = ya + i;
        const size_t p = (size_t)y * c.W + x;
        float g;
        if (c.opacity<Full>(x, y, p, g))
            c.finish<Full>(p, MP_RGBf{sR[i] / sW[i], sG[i] / sW[i], sB[i] / sW[i]}, g);
    }
}

template <int K, bool Full>
void lumMainPass(TaskFuncParams tp)
{
    const MP_NlmVars &v = *static_cast<const MP_NlmVars *>(tp.vars);
    if (v.sizex <= 0 || v.sizey <= 0 || !v.fsource || !v.dest || !tp.params)
        return;
    const PassContext c(tp, v, K, clampInt(v.L, 0, kLumMaxL), 4);
    const int W = c.W, H = c.H, LK = c.L + K;
    const int step = tp.parts > 0 ? tp.parts : 1;
    const int y0 = std::max(0, tp.starty), y1 = std::min(H, tp.endy);
    const int x0 = std::max(0, tp.startx), x1 = std::min(W, tp.endx);

    constexpr auto offs = diamond<K>();
    float nw[offs.size()];
    for (size_t o = 0; o < offs.size(); ++o)
        nw[o] = c.pw.normalised(offs[o].dy, offs[o].dx);

    // Interior rows and columns: the whole window with its patches inside.
    // Without tile memory every pixel takes the general route (same result).
    const int iy0 = std::max(y0, LK), iy1 = std::min(y1, H - LK);
    const LumTiles tiles(iy0 < iy1 && W > 2 * LK ? 2 * LK + 1 : 0);

    for (int x = x0; x < x1; x += step) {
        const bool interior = x - LK >= 0 && x + LK < W && iy0 < iy1 && tiles.mem;
        const int ya = interior ? iy0 : y1, yb = interior ? iy1 : y1;
        for (int y = y0; y < ya; ++y)
            lumGeneralPixel<Full>(c, x, y);
        for (int y = ya; y < yb; y += kLanes)
            lumInteriorChunk<K, Full>(c, tiles, nw, x, y, std::min(kLanes, yb - y));
        for (int y = yb; y < y1; ++y)
            lumGeneralPixel<Full>(c, x, y);
    }
}

// ---------------------------------------------------------------------------
// Colour (per-channel) main pass
// ---------------------------------------------------------------------------

template <bool Full>
void colourGeneralPixel(const PassContext &c, int x, int y)
{
    const size_t p = (size_t)y * c.W + x;
    float g;
    if (!c.opacity<Full>(x, y, p, g))
        return;
    const ClippedPatch cp(c.pw, c.K, x, y, c.W, c.H);
    float avg[3];
    for (int ch = 0; ch < 3; ++ch) {
        const float *P = c.plane[ch];
        float centre[ClippedPatch::kMax];
        for (int o = 0; o < cp.n; ++o)
            centre[o] = P[p + cp.off[o]];
        float sW = 0.0f, sC = 0.0f;
        forEachCandidate(cp, c.L, x, y, c.W, c.H, [&](size_t q) {
            const float w = MP_temp_table[clippedIndex(cp, P, q, centre)];
            sW += w;
            sC += w * P[q];
        });
        avg[ch] = sC / sW;
    }
    c.finish<Full>(p, MP_RGBf{avg[0], avg[1], avg[2]}, g);
}

// Columns [xa, xa + n) of the interior row y, channel by channel through one
// tile of image rows y - LK .. y + LK.
template <bool Full>
void colourInteriorChunk(const PassContext &c, const float *nw, float *tile, int y, int xa, int n)
{
    const int LK = c.L + c.K;
    const int cols = n + 2 * LK;
    const int centre = LK * kColourTileStride + LK;
    float sW[3][kLanes], sC[3][kLanes];
    for (int ch = 0; ch < 3; ++ch) {
        for (int s = 0; s <= 2 * LK; ++s)
            std::memcpy(tile + s * kColourTileStride, c.plane[ch] + (size_t)(y - LK + s) * c.W + (xa - LK),
                        (size_t)cols * sizeof(float));
        if (c.K == 1)
            colourInteriorK1(tile, centre, n, c.L, nw, sW[ch], sC[ch]);
        else
            colourInteriorK2(tile, centre, n, c.L, nw, sW[ch], sC[ch]);
    }
    for (int i = 0; i < n; ++i) {
        const int x = xa + i;
        const size_t p = (size_t)y * c.W + x;
        float g;
        if (c.opacity<Full>(x, y, p, g))
            c.finish<Full>(p, MP_RGBf{sC[0][i] / sW[0][i], sC[1][i] / sW[1][i], sC[2][i] / sW[2][i]}, g);
    }
}

template <int K> void normalisedWeights(const PatchWeights &pw, float *nw)
{
    constexpr auto offs = diamond<K>();
    for (size_t o = 0; o < offs.size(); ++o)
        nw[o] = pw.normalised(offs[o].dy, offs[o].dx);
}

template <bool Full>
void colourMainPass(TaskFuncParams tp)
{
    const MP_NlmVars &v = *static_cast<const MP_NlmVars *>(tp.vars);
    if (v.sizex <= 0 || v.sizey <= 0 || !v.fsource || !v.dest || !tp.params)
        return;
    const PassContext c(tp, v, clampInt(v.K, 0, kColourMaxK), clampInt(v.L, 0, kColourMaxL), 3);
    const int W = c.W, H = c.H, LK = c.L + c.K;

    // The interior route is written out for the patch radii the driver uses.
    float nw[13];
    if (c.K == 1)
        normalisedWeights<1>(c.pw, nw);
    else if (c.K == 2)
        normalisedWeights<2>(c.pw, nw);
    const bool fastK = c.K == 1 || c.K == 2;
    float tile[(2 * (kColourMaxL + 2) + 1) * kColourTileStride];

    for (int y = std::max(0, tp.starty); y < std::min(H, tp.endy); ++y) {
        const bool interior = fastK && y - LK >= 0 && y + LK < H && 2 * LK < W;
        const int xa = interior ? LK : W, xb = interior ? W - LK : W;
        for (int x = 0; x < xa; ++x)
            colourGeneralPixel<Full>(c, x, y);
        for (int x = xa; x < xb; x += kLanes)
            colourInteriorChunk<Full>(c, nw, tile, y, x, std::min(kLanes, xb - x));
        for (int x = xb; x < W; ++x)
            colourGeneralPixel<Full>(c, x, y);
    }
}

// ---------------------------------------------------------------------------
// Drivers
// ---------------------------------------------------------------------------

MP_NlmVars TaskParamsV;
TaskFuncParams TaskParams;

// h = 1e-6 + c * s^2 * f * (1 - (1 - f)^0.5)
float filterStrength(float c, const MP_Params *params)
{
    const float s = MP_Clamp01(params->p[0][0]);
    const float f = MP_Clamp01(params->previewscalingfactor);
    return 0.000001f + c * (s * s) * f * (1.0f - powf(1.0f - f, 0.5f));
}

int qualityIndex(const MP_Params *params)
{
    return clampInt((int)(MP_Clamp01(params->p[1][0]) * 9.0f + 0.1f), 0, 9);
}

enum class LumVariant { HD, UHD, IterHD };

int runLumDriver(LumVariant variant, unsigned int width, unsigned int height, unsigned short *source,
                 unsigned short *dest, MP_Params *params)
{
    const int splineSlot = variant == LumVariant::IterHD ? 3 : 2;
    const int layerSlot = splineSlot + 1;
    const int geometrySlot = splineSlot + 2;
    if (!params || !source || !dest)
        return -2;
    if (width == 0 || height == 0)
        return 0;
    if (width > 0x7FFFFFFFu / 4 || height > 0x7FFFFFFFu / 4)
        return -1;

    float *fsource = static_cast<float *>(MP_UpdateBuffer((size_t)width * 4 * (size_t)height * 4));
    if (!fsource)
        return -1;
    if (MP_calcPrepareGeometry(width, height, geometrySlot, params) != 0)
        return -1;

    MP_NlmVars &v = TaskParamsV;
    v = MP_NlmVars{};
    v.h = filterStrength(0.09f, params);
    v.splineindex = splineSlot;
    TaskParams = TaskFuncParams{};
    TaskParams.params = params;
    TaskParams.vars = &v;
    MP_RunTableRanges(MP_TaskPre2_calcPixelDeNoiseLumHD, TaskParams, 65536);

    v.sizex = (int)width;
    v.sizey = (int)height;
    v.source = source;
    v.fsource = fsource;
    MP_RunRowBands(MP_TaskPre1_calcPixelDeNoiseLumHD, TaskParams, 0, (int)height);

    const int q = qualityIndex(params);
    const bool full = MP_UseFullPass(params, layerSlot) != 0;
    v.a = 1.0f;
    switch (variant) {
    case LumVariant::HD: v.K = kPatchTable[q]; v.L = q + 1; break;
    case LumVariant::UHD: v.K = 2; v.L = q + 11; break;
    case LumVariant::IterHD: v.K = 1; v.L = q + 1; break;
    }
    v.dest = dest;
    v.geometryindex = geometrySlot;
    v.layertype = (int)params->p[layerSlot][0];
    v.layeropa = params->p[layerSlot][1] * 0.01f;

    MP_TaskFunc task;
    if (v.K == 1)
        task = full ? MP_Task_calcPixelDeNoiseLumHDk1 : MP_Task_calcPixelDeNoiseLumHDk1Reduced;
    else
        task = full ? MP_Task_calcPixelDeNoiseLumHDk2 : MP_Task_calcPixelDeNoiseLumHDk2Reduced;
    MP_RunMainColumnBlocks(task, TaskParams, (int)width, (int)height, 1);
    return 0;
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
    const float *s = tp.params->p[splineSlot];
    MP_cubicSplineTable(start, end, MP_temp2_table, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                        s[7], s[9], s[11]);
}

void MP_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams tp)
{
    const MP_NlmVars &v = *static_cast<const MP_NlmVars *>(tp.vars);
    fillTables(tp, clampInt(v.splineindex, 0, MP_PARAM_SLOTS - 1));
}

void MP_TaskPre2_calcPixelDeNoiseHD(TaskFuncParams tp) { fillTables(tp, 2); }

void MP_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams tp)
{
    const MP_NlmVars &v = *static_cast<const MP_NlmVars *>(tp.vars);
    const size_t W = (size_t)v.sizex;
    const size_t plane = W * (size_t)v.sizey;
    float *R = v.fsource, *G = R + plane, *B = R + 2 * plane, *Y = R + 3 * plane;
    const float lr = tp.params->lumr, lg = tp.params->lumg, lb = tp.params->lumb;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const unsigned short *s = v.source + (size_t)y * W * 3;
        const size_t row = (size_t)y * W;
        for (size_t x = 0; x < W; ++x) {
            const float r = (float)s[3 * x] * MP_SAMPLE_TO_UNIT;
            const float g = (float)s[3 * x + 1] * MP_SAMPLE_TO_UNIT;
            const float b = (float)s[3 * x + 2] * MP_SAMPLE_TO_UNIT;
            R[row + x] = r;
            G[row + x] = g;
            B[row + x] = b;
            Y[row + x] = lr * r + lg * g + lb * b;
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

void MP_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams tp) { lumMainPass<1, true>(tp); }
void MP_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams tp) { lumMainPass<2, true>(tp); }
void MP_Task_calcPixelDeNoiseLumHDk3(TaskFuncParams tp) { lumMainPass<3, true>(tp); }
void MP_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams tp) { lumMainPass<1, false>(tp); }
void MP_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams tp) { lumMainPass<2, false>(tp); }
void MP_Task_calcPixelDeNoiseLumHDk3Reduced(TaskFuncParams tp) { lumMainPass<3, false>(tp); }

void MP_Task_calcPixelDeNoiseHD(TaskFuncParams tp) { colourMainPass<true>(tp); }
void MP_Task_calcPixelDeNoiseHDReduced(TaskFuncParams tp) { colourMainPass<false>(tp); }

// ---------------------------------------------------------------------------
// Drivers
// ---------------------------------------------------------------------------

int MP_calcPixelDeNoiseLumHD(unsigned int width, unsigned int height, unsigned short *source,
                             unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    return runLumDriver(LumVariant::HD, width, height, source, dest, params);
}

int MP_calcPixelDeNoiseLumUHD(unsigned int width, unsigned int height, unsigned short *source,
                              unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    return runLumDriver(LumVariant::UHD, width, height, source, dest, params);
}

int MP_calcPixelDeNoiseLumIterHD(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    return runLumDriver(LumVariant::IterHD, width, height, source, dest, params);
}

int MP_calcPixelDeNoiseHD(unsigned int width, unsigned int height, unsigned short *source,
                          unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    if (!params || !source || !dest)
        return -2;
    if (width == 0 || height == 0)
        return 0;
    if (width > 0x7FFFFFFFu / 4 || height > 0x7FFFFFFFu / 4)
        return -1;
    float *fsource = static_cast<float *>(MP_UpdateBuffer((size_t)width * 3 * (size_t)height * 4));
    if (!fsource)
        return -1;
    if (MP_calcPrepareGeometry(width, height, 4, params) != 0)
        return -1;

    MP_NlmVars &v = TaskParamsV;
    v = MP_NlmVars{};
    v.h = filterStrength(0.27f, params);
    v.splineindex = 2;
    TaskParams = TaskFuncParams{};
    TaskParams.params = params;
    TaskParams.vars = &v;
    MP_RunTableRanges(MP_TaskPre2_calcPixelDeNoiseHD, TaskParams, 65536);

    v.sizex = (int)width;
    v.sizey = (int)height;
    v.source = source;
    v.fsource = fsource;
    MP_RunRowBands(MP_TaskPre1_calcPixelDeNoiseHD, TaskParams, 0, (int)height);

    const int q = qualityIndex(params);
    const bool full = MP_UseFullPass(params, 3) != 0;
    v.a = 1.0f;
    v.K = kPatchTable[q];
    v.L = q + 1;
    v.dest = dest;
    v.geometryindex = 4;
    v.layertype = (int)params->p[3][0];
    v.layeropa = params->p[3][1] * 0.01f;
    MP_RunMainRowBlocks(full ? MP_Task_calcPixelDeNoiseHD : MP_Task_calcPixelDeNoiseHDReduced, TaskParams,
                        (int)height, 16, q > 4 ? 1 : 4);
    return 0;
}

} // extern "C"
