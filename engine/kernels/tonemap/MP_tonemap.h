// The local tone-mapping family: the pass variables its kernels share (the
// Retinex kernels use them too), the tone curves every pass ends with, the
// luminance picture and kernel weight table builders, and the one driver and
// pass skeleton all members run.
//
// Every member adapts each pixel's tone-compressed colour by weighted
// statistics of the luminance in a window around it: spatial weight
// (`localexp`) times a range weight read by the luminance difference
// (MP_temp_table). A member says only what is its own: the sums it keeps,
// its local adaptation, and where it departs from the common driver (weight
// factor, strength term, buffers, table pre-pass, centre luminance, spline
// index). Everything else lives here, written once.
#ifndef TAVINOR_MP_TONEMAP_H
#define TAVINOR_MP_TONEMAP_H

#include "MP_calc.h"
#include "MP_tonetables.h"
#include "kernels/denoise/MP_bilateral.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The per-pixel helpers of the passes are inlined into their loops.
#define MP_TM_INLINE inline __attribute__((always_inline))

// ---------------------------------------------------------------------------
// Pass variables
// ---------------------------------------------------------------------------

// One record shared by every kernel of the family; a driver fills it before
// it queues tasks, the tasks only read it.
struct MP_TMPassVars {
    int width = 0, height = 0;
    int kernelsize = 1;          // window radius r, 1..500
    int loopstep = 1;            // sample stride s of the window, at least 1
    float kernelexpfactor = 1.0f;
    float strength = 0.0f;       // strength term t
    float microdetail = 0.0f;    // stored, read by no pass
    float detail = 0.0f;         // stored, read by no pass
    float licomp = 0.0f;         // light compression c
    float layeropa = 1.0f;       // layer opacity 0..1
    int layertype = 0;           // layer blend mode 0..42
    const uint16_t *source = nullptr;
    uint16_t *dest = nullptr;
    uint16_t *effect = nullptr;  // tone-mapped image of the iterative operators
    uint16_t *lumpic = nullptr;  // luminance picture, one sample per pixel

    // Read once per run for the passes.
    int panorama = 0;            // columns wrap around
    int zone = 0;                // widest column half width of the window
    bool edgeProtect = false;    // tmedgeprotectmul >= 0.001
    MP_RGBf lum{};               // luminance weights lumr, lumg, lumb
    MP_PixelTail tail{};         // layer slot and geometry of the full pass
    int halfWidth[MP_LX_SIZE] = {}; // lx of the run, limited to 500

    // Retinex: the multiscale stage and the mixing passes.
    int channels = 3;            // samples per source pixel
    int channel = 0;             // channel being prepared and summed
    int lineLength = 0;          // samples of a smoothed line
    int lineStep = 0;            // floats between the first samples of two lines
    int stride = 1;              // floats between two samples of a line
    float *planeA = nullptr, *planeB = nullptr;
    float *accumulator = nullptr; // width x height x 3 sums of logarithms
    float *workLines = nullptr;   // per band two blocks of workLineLength x MP_RX_LINES
    int workLineLength = 0;
    const struct MP_RXCoefs *coefs = nullptr;
    bool firstScale = true;
    float scaleWeight = 1.0f;    // 1 / number of scales
    float windowStart = 0.0f;    // finalize: 20 - 3 d
    float windowRange = 1.0f;    // finalize: 6 d
    float curveStrength = 0.0f;
    uint16_t *retinex = nullptr;  // Retinex result: written by the stage, read by the mixing
};

namespace MP_tm {
extern MP_TMPassVars TaskParamsV;   // the family's pass variables
extern TaskFuncParams TaskParams;   // task template: params and vars set by the drivers
} // namespace MP_tm

inline const MP_TMPassVars &MP_TMVarsOf(const TaskFuncParams &p)
{
    return *static_cast<const MP_TMPassVars *>(p.vars);
}

// ---------------------------------------------------------------------------
// Tone curves
// ---------------------------------------------------------------------------

// Table index of a value v in 0..1: trunc(v x 65535), its low 16 bits. A
// value beyond the int range (or not a number) reads entry 0.
MP_TM_INLINE int MP_TMIndex(float v)
{
    const float f = v * 65535.0f;
    if (!(f > -2147483648.0f && f < 2147483648.0f))
        return 0;
    return (int)f & 0xFFFF;
}

// (1 - w) x b + w x a per channel.
MP_TM_INLINE MP_RGBf MP_TMMix(MP_RGBf b, MP_RGBf a, float w)
{
    const float k = 1.0f - w;
    return MP_RGBf{k * b.r + w * a.r, k * b.g + w * a.g, k * b.b + w * a.b};
}

inline MP_RGBf MP_TMScale(MP_RGBf c, float f) { return MP_RGBf{c.r * f, c.g * f, c.b * f}; }

inline float MP_TMLength2(MP_RGBf c) { return c.r * c.r + c.g * c.g + c.b * c.b; }

// Compresses the tones of pixels whose luminance l0 lies in the top part
// c x 0.99 + 0.01 of the range toward x^(1.001 + 0.999 c), increasingly
// toward white (MP_litemp_table holds the powers).
MP_TM_INLINE MP_RGBf MP_calcTMtonecompressionfromtable(MP_RGBf x, float l0, float c)
{
    const float v = c * 0.99f + 0.01f;
    float s = l0 - (1.0f - v);
    if (!(s > 0.0f))
        return x;
    s = s / v;
    const float k = 1.0f - s;
    return MP_RGBf{s * MP_litemp_table[MP_TMIndex(x.r)] + k * x.r, s * MP_litemp_table[MP_TMIndex(x.g)] + k * x.g,
                   s * MP_litemp_table[MP_TMIndex(x.b)] + k * x.b};
}

inline void MP_calcTMtonecompressionfromtable_Pointer(const MP_RGBf *x, MP_RGBf *result, float l0, float c)
{
    *result = MP_calcTMtonecompressionfromtable(*x, l0, c);
}

// Pulls the adapted colour a back toward the compressed colour b where a is
// bright (strength d) and where l0 is near black or white.
MP_TM_INLINE MP_RGBf MP_calcTMdampdark(MP_RGBf b, MP_RGBf a, MP_RGBf w, float d, float l0)
{
    const float y = MP_Clamp01(a.r * w.r + a.g * w.g + a.b * w.b);
    const float p = 1.0f - y * d;
    const float z = (0.5f - l0) * 2.0f;
    float t6 = z * z * z;
    t6 = t6 * t6;
    const float kb = (1.0f - p) * (1.0f - t6) + t6;
    const float ka = p * (1.0f - t6);
    return MP_RGBf{b.r * kb + a.r * ka, b.g * kb + a.g * ka, b.b * kb + a.b * ka};
}

inline void MP_calcTMdampdark_Pointer(const MP_RGBf *b, MP_RGBf *a, const MP_RGBf *w, float d, float l0)
{
    *a = MP_calcTMdampdark(*b, *a, *w, d, l0);
}

// Pulls a back toward b where the edge value g (times strength t) is large.
MP_TM_INLINE MP_RGBf MP_calcTMedgeprotect_table(MP_RGBf b, MP_RGBf a, float g, float t)
{
    return MP_TMMix(b, a, MP_eptemp_table[MP_TMIndex(g * t)]);
}

// The same curves computed with powers instead of tables, and the two detail
// functions; no pass uses them.
MP_RGBf MP_calcTMtonecompression(MP_RGBf x, float l0, float c);
MP_RGBf MP_calcTMdarkcompression(MP_RGBf b, MP_RGBf a, float l0);
MP_RGBf MP_calcTMdampbrightness(MP_RGBf b, MP_RGBf a, MP_RGBf w, float d);
MP_RGBf MP_calcTMedgeprotect(MP_RGBf b, MP_RGBf a, float g, float t, float exponent, float multiplier);
MP_RGBf MP_calcTMdetail(MP_RGBf a, float h, float macro, float micro);
MP_RGBf MP_calcTMdampdetdark(MP_RGBf b, MP_RGBf a, MP_RGBf w, float d, float h, float macro, float micro, float l0);

// ---------------------------------------------------------------------------
// Builders every driver runs before its passes
// ---------------------------------------------------------------------------

// Fills the luminance picture: (wR x R + wG x G + wB x B) >> 14 with the
// 14-bit weights trunc(lumr x 16384) ... (MP_LuminanceRows). Sets width,
// source, lumpic and the task template's record and variables.
void MP_calcPixelTMlumpic(int width, int height, const uint16_t *source, uint16_t *lumpic, MP_Params *params);
// Fills `localexp` in the rows -r..r and the columns the window reaches (the
// larger of r and lx_max of the template's record, at most 500) with
// MP_exp_table[min(65535, trunc((kx^2 + ky^2) x f))]; sets kernelsize and
// kernelexpfactor.
void MP_calcPixelTMkernelexptable(int r, float f);

// The slot-5 spline into MP_temp3_table[first, end).
void MP_TMSplineTable(int first, int end, const MP_Params *params);

// ---------------------------------------------------------------------------
// Window statistics
// ---------------------------------------------------------------------------

// The sums a member keeps: W always, the others by flag.
enum : unsigned {
    MP_TMSumSL = 1,  // weighted luminance
    MP_TMSumSD = 2,  // weighted signed difference
    MP_TMSumSA = 4,  // weighted absolute difference
    MP_TMSumSQ = 8,  // weighted signed square-root difference
    MP_TMSumRGB = 16, // weighted colour (samples of the source)
    // Range weight read by the signed difference from the signed copy
    // MP_temp4_table[65536 + D] instead of by |D| from MP_temp_table.
    MP_TMRangeSigned = 32
};

struct MP_TMSums {
    float W = 0, SL = 0, SD = 0, SA = 0, SQ = 0, SR = 0, SG = 0, SB = 0;
};

// What a member's adaptation sees of one pixel.
struct MP_TMPixel {
    MP_RGBf c0{}, c0b{};    // source colour; tone-compressed colour
    int L0 = 0;             // luminance picture sample
    int Lc = 0;             // centre luminance of the window (16-bit)
    float l0 = 0.0f;        // L0 x 1/65535
    float lc = 0.0f;        // centre luminance of the curves (l0 unless the member computes it)
    float n = 0.0f;         // (1 / W) x 1/65535
    float m = 0.0f, d = 0.0f, e = 0.0f; // weighted mean luminance, signed and absolute difference
    MP_TMSums s;
};

enum class MP_TMVariant { Full, Reduced, Size1 };

// Adds one window sample: luminance Ln at weight ws x range weight; pix is
// the sample's source pixel (read for the colour sums only).
template <unsigned S>
MP_TM_INLINE void MP_TMAddSample(MP_TMSums &s, int Lc, int Ln, float ws, const uint16_t *pix)
{
    const int D = Lc - Ln;
    const int a = D < 0 ? -D : D;
    float r;
    if constexpr ((S & MP_TMRangeSigned) != 0)
        r = MP_temp4_table[65536 + D];
    else
        r = MP_temp_table[a];
    const float w = ws * r;
    s.W += w;
    if constexpr ((S & MP_TMSumSL) != 0)
        s.SL += (float)Ln * w;
    if constexpr ((S & MP_TMSumSD) != 0)
        s.SD += (float)D * w;
    if constexpr ((S & MP_TMSumSA) != 0)
        s.SA += (float)a * w;
    if constexpr ((S & MP_TMSumSQ) != 0) {
        const float q = MP_temp2_table[a];
        s.SQ += (D < 0 ? -q : q) * w;
    }
    if constexpr ((S & MP_TMSumRGB) != 0) {
        s.SR += (float)pix[0] * w;
        s.SG += (float)pix[1] * w;
        s.SB += (float)pix[2] * w;
    }
}

namespace MP_tm_detail {

// Pixels of one row whose windows are walked side by side.
constexpr int kLanes = 8;

// The samples kx = k0, k0 + s, ... k1 of one window row for N pixels at
// once: lane j reads column base + j + kx. Each lane adds its samples in the
// order a single pixel would, so lanes change no result.
template <unsigned S, int N>
MP_TM_INLINE void accumulate(const float *sp, const uint16_t *lrow, const uint16_t *prow, int base, int k0, int k1,
                       int step, const int *Lc, MP_TMSums *sums)
{
    MP_TMSums s[N];
    for (int j = 0; j < N; ++j)
        s[j] = sums[j];
    for (int kx = k0; kx <= k1; kx += step) {
        const float ws = sp[kx];
        for (int j = 0; j < N; ++j) {
            const int col = base + j + kx;
            MP_TMAddSample<S>(s[j], Lc[j], lrow[col], ws, prow + 3 * (ptrdiff_t)col);
        }
    }
    for (int j = 0; j < N; ++j)
        sums[j] = s[j];
}

// First row offset of the window of row y: -r, else the first offset of the
// lattice -r, -r + s, ... inside the image; in panorama mode exactly -y.
inline int firstRow(const MP_TMPassVars &v, int y)
{
    const int r = v.kernelsize, s = v.loopstep;
    if (y - r >= 0)
        return -r;
    return v.panorama ? -y : -r + (r - y + s - 1) / s * s;
}

inline int lastRow(const MP_TMPassVars &v, int y)
{
    return y + v.kernelsize < v.height - 1 ? v.kernelsize : v.height - 1 - y;
}

inline const float *weightRow(int ky) { return MP_LocalexpRow(ky); }

// The window of pixel (x, y) at any column: columns clipped to the image on
// the offset lattice, or wrapped modulo the width in panorama mode.
template <unsigned S>
inline void walkEdge(const MP_TMPassVars &v, int x, int y, int Lc, MP_TMSums &sums)
{
    const int s = v.loopstep, w = v.width;
    const int k1 = lastRow(v, y);
    for (int ky = firstRow(v, y); ky <= k1; ky += s) {
        const int hw = v.halfWidth[MP_LX_CENTER + ky];
        const float *sp = weightRow(ky);
        const size_t row = (size_t)(y + ky) * (size_t)w;
        const uint16_t *lrow = v.lumpic + row;
        const uint16_t *prow = v.source + 3 * row;
        if (!v.panorama) {
            int kx0 = -hw;
            if (x + kx0 < 0)
                kx0 += (-(x + kx0) + s - 1) / s * s;
            const int kx1 = x + hw < w - 1 ? hw : w - 1 - x;
            if (kx0 <= kx1)
                accumulate<S, 1>(sp, lrow, prow, x, kx0, kx1, s, &Lc, &sums);
            continue;
        }
        // Cut -hw..hw into runs that stay inside one copy of the row; the
        // sample column is (x + kx) modulo the width.
        for (int kx = -hw; kx <= hw;) {
            const int col = x + kx;
            const int copy = col >= 0 ? col / w : -((-col + w - 1) / w);
            const int end = std::min(hw, (copy + 1) * w - 1 - x);
            accumulate<S, 1>(sp, lrow, prow, x - copy * w, kx, end, s, &Lc, &sums);
            kx += ((end - kx) / s + 1) * s;
        }
    }
}

// The windows of the N pixels x .. x + N - 1, which all lie inside the row.
template <unsigned S, int N>
MP_TM_INLINE void walkInside(const MP_TMPassVars &v, int x, int y, const int *Lc, MP_TMSums *sums)
{
    const int s = v.loopstep, w = v.width;
    const int k1 = lastRow(v, y);
    for (int ky = firstRow(v, y); ky <= k1; ky += s) {
        const int hw = v.halfWidth[MP_LX_CENTER + ky];
        const size_t row = (size_t)(y + ky) * (size_t)w;
        accumulate<S, N>(weightRow(ky), v.lumpic + row, v.source + 3 * row, x, -hw, hw, s, Lc, sums);
    }
}

// Normalises the sums (a window without a sample takes the pixel alone).
MP_TM_INLINE void normalise(MP_TMPixel &p, unsigned sumsKept)
{
    if (!(p.s.W > 0.0f)) {
        const float start = p.s.SR; // the colour sums' start value
        p.s = MP_TMSums{};
        p.s.W = 1.0f;
        p.s.SL = (float)p.Lc;
        if (sumsKept & MP_TMSumRGB) {
            p.s.SR = start + p.c0.r * 65535.0f;
            p.s.SG = start + p.c0.g * 65535.0f;
            p.s.SB = start + p.c0.b * 65535.0f;
        }
    }
    p.n = (1.0f / p.s.W) * MP_SAMPLE_TO_UNIT;
    p.m = p.s.SL * p.n;
    p.d = p.s.SD * p.n;
    p.e = p.s.SA * p.n;
}

} // namespace MP_tm_detail

// ---------------------------------------------------------------------------
// Members
// ---------------------------------------------------------------------------

// Kernel weight factor of the window: 1 / r^2 (every weight 1 or just below)
// or the Gaussian 65535 / (2 r^2).
enum class MP_TMWeight { Box, Gaussian };

// Where the luminance picture (and an intermediate result) come from.
enum class MP_TMBuffers {
    ScratchLuminance, // luminance picture in the engine's scratch buffer
    OwnLuminance,     // luminance picture allocated for the run
    ScratchResult,    // intermediate result in the scratch buffer, luminance allocated;
                      // the result is copied into the destination at the end
    CallerLuminance   // luminance picture in a buffer the caller hands in
};

template <class M> void MP_TMTaskPre1(TaskFuncParams p);

// Defaults of a member; a member derives from it and declares what differs.
struct MP_TMMember {
    static constexpr MP_TMWeight weight = MP_TMWeight::Box;
    static constexpr MP_TMBuffers buffers = MP_TMBuffers::ScratchLuminance;
    // Colour sums start at 0.01 in the window walk (0 in the 3 x 3 pass).
    static constexpr float colourSumStart = 0.01f;
    // Strength term t of a strength slider value u.
    static float strength(float u) { return u + 0.001f; }
    // Member step of the table pre-pass over [first, end), after the common
    // tables.
    static void tableStep(const MP_TMPassVars &, const MP_Params *, int, int) {}
    // The table pre-passes of a run (all ranges, then a wait).
    template <class M> static void runTables(TaskFuncParams tmpl) { MP_RunTableRanges(MP_TMTaskPre1<M>, tmpl, 65536); }
    // Centre luminance of the window and of the curves in the full and
    // reduced passes; the 3 x 3 pass always takes the luminance picture's.
    static void centre(const MP_TMPassVars &, MP_TMPixel &p)
    {
        p.Lc = p.L0;
        p.lc = p.l0;
    }
    // Index of the spline weight.
    template <MP_TMVariant V> static int splineIndex(const MP_TMPixel &p) { return p.L0; }
    // The edge-protection table is refilled on every run, also when no pass
    // reads it.
    static constexpr bool edgeTableAlways = true;
    // Spatial weights of the 3 x 3 pass: centre, side and corner.
    static void size1Weights(float &centre, float &side, float &corner)
    {
        centre = MP_LocalexpRow(0)[0];
        side = MP_LocalexpRow(-1)[0];
        corner = MP_LocalexpRow(-1)[-1];
    }
    // The 3 x 3 pass without edge protection keeps only W and SL and reads
    // the range weight by the signed difference.
    static constexpr bool size1SignedLoop = false;
};

// Table pre-pass over [starty, endy) of the 65,536 entries: range weight,
// square root, the slot-5 spline, then the member's step.
template <class M> void MP_TMTaskPre1(TaskFuncParams p)
{
    for (int i = p.starty; i < p.endy; ++i) {
        const float x = (float)i * MP_SAMPLE_TO_UNIT;
        MP_temp_table[i] = 1.0f / (x + 0.001f);
        MP_temp2_table[i] = sqrtf(x);
    }
    MP_TMSplineTable(p.starty, p.endy, p.params);
    M::tableStep(MP_TMVarsOf(p), p.params, p.starty, p.endy);
}

// ---------------------------------------------------------------------------
// Passes
// ---------------------------------------------------------------------------

namespace MP_tm_detail {

// Steps after the window: tone compression, the member's adaptation, dark
// damping and edge protection. Returns the damped colour cd.
template <class M, MP_TMVariant V> MP_TM_INLINE MP_RGBf finish(const MP_TMPassVars &v, MP_TMPixel &p)
{
    normalise(p, M::sums);
    p.c0b = MP_calcTMtonecompressionfromtable(p.c0, p.lc, v.licomp);
    const MP_RGBf ce = M::template adapt<V>(v, p);
    MP_RGBf cd = MP_calcTMdampdark(p.c0b, ce, v.lum, 0.7f, p.lc);
    if (v.edgeProtect)
        cd = MP_calcTMedgeprotect_table(p.c0b, cd, p.e, v.strength);
    return cd;
}

template <class M> MP_TM_INLINE void startSums(MP_TMSums &s, bool window)
{
    if constexpr ((M::sums & MP_TMSumRGB) != 0) {
        const float z = window ? M::colourSumStart : 0.0f;
        s.SR = s.SG = s.SB = z;
    }
}

// A pixel of the full or reduced pass with its sums taken; writes it.
template <class M, MP_TMVariant V>
MP_TM_INLINE void writeWindowPixel(const MP_TMPassVars &v, MP_TMPixel &p, uint16_t *out, float J)
{
    const MP_RGBf cd = finish<M, V>(v, p);
    const float k = MP_temp3_table[M::template splineIndex<V>(p) & 0xFFFF];
    const float keep = 1.0f - k;
    const MP_RGBf cm{p.c0.r * keep + cd.r * k, p.c0.g * keep + cd.g * k, p.c0.b * keep + cd.b * k};
    if constexpr (V == MP_TMVariant::Full)
        MP_StoreRGB16(out, MP_ApplyLayerAndGeometry(v.tail, p.c0, cm, J));
    else
        MP_StoreRGB16(out, cm);
}

template <class M> MP_TM_INLINE void loadPixel(const MP_TMPassVars &v, size_t i, MP_TMPixel &p)
{
    p = MP_TMPixel{};
    p.c0 = MP_LoadRGB16(v.source + 3 * i);
    p.L0 = v.lumpic[i];
    p.l0 = (float)p.L0 * MP_SAMPLE_TO_UNIT;
    M::centre(v, p);
}

// Full and reduced pass over the rows [starty, endy).
template <class M, MP_TMVariant V> void windowPass(TaskFuncParams tp)
{
    const MP_TMPassVars &v = MP_TMVarsOf(tp);
    const int w = v.width;
    // Columns whose windows lie inside the row are walked kLanes at a time.
    const int midStart = std::min(v.zone, w);
    const int midEnd = std::max(midStart, w - v.zone);
    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t rowStart = (size_t)y * (size_t)w;
        auto single = [&](int x) {
            const size_t i = rowStart + (size_t)x;
            float J = 1.0f;
            if constexpr (V == MP_TMVariant::Full) {
                J = MP_PixelGeometryOpacity(v.tail, x, y);
                if (!(J > 0.0f)) {
                    MP_StoreRGB16(v.dest + 3 * i, MP_LoadRGB16(v.source + 3 * i));
                    return;
                }
            }
            MP_TMPixel p;
            loadPixel<M>(v, i, p);
            startSums<M>(p.s, true);
            walkEdge<M::sums>(v, x, y, p.Lc, p.s);
            writeWindowPixel<M, V>(v, p, v.dest + 3 * i, J);
        };
        int x = 0;
        for (; x < midStart; ++x)
            single(x);
        if (V == MP_TMVariant::Reduced || !v.tail.geometry) {
            for (; x + kLanes <= midEnd; x += kLanes) {
                MP_TMPixel p[kLanes];
                int Lc[kLanes];
                MP_TMSums s[kLanes];
                for (int j = 0; j < kLanes; ++j) {
                    loadPixel<M>(v, rowStart + (size_t)(x + j), p[j]);
                    startSums<M>(p[j].s, true);
                    Lc[j] = p[j].Lc;
                    s[j] = p[j].s;
                }
                walkInside<M::sums, kLanes>(v, x, y, Lc, s);
                for (int j = 0; j < kLanes; ++j) {
                    p[j].s = s[j];
                    writeWindowPixel<M, V>(v, p[j], v.dest + 3 * (rowStart + (size_t)(x + j)), 1.0f);
                }
            }
        }
        for (; x < w; ++x)
            single(x);
    }
}

// One pixel of the 3 x 3 pass: the centre at column x of row rc, its
// neighbours in the columns xl and xr and the rows ra and rb (offsets of
// the rows' first pixels); the spline mix in the 16-bit range.
template <class M, unsigned S>
MP_TM_INLINE void size1Pixel(const MP_TMPassVars &v, const float *weights, size_t ra, size_t rc, size_t rb, int x,
                             int xl, int xr)
{
    MP_TMPixel p;
    p.c0 = MP_LoadRGB16(v.source + 3 * (rc + x));
    p.L0 = p.Lc = v.lumpic[rc + x];
    p.l0 = p.lc = (float)p.L0 * MP_SAMPLE_TO_UNIT;
    startSums<M>(p.s, false);
    const size_t at[9] = {rc + x, rc + xl, rc + xr, ra + x, rb + x, ra + xl, ra + xr, rb + xl, rb + xr};
    for (int k = 0; k < 9; ++k)
        MP_TMAddSample<S>(p.s, p.L0, v.lumpic[at[k]], weights[k], v.source + 3 * at[k]);
    const MP_RGBf cd = finish<M, MP_TMVariant::Size1>(v, p);
    const float V = 65535.0f * MP_temp3_table[M::template splineIndex<MP_TMVariant::Size1>(p) & 0xFFFF];
    const float keep = 65535.0f - V;
    uint16_t *out = v.dest + 3 * (rc + x);
    out[0] = MP_BilateralSample(keep * p.c0.r + V * cd.r);
    out[1] = MP_BilateralSample(keep * p.c0.g + V * cd.g);
    out[2] = MP_BilateralSample(keep * p.c0.b + V * cd.b);
}

// 3 x 3 pass (radius 1) over the rows [starty, endy) keeping the sums S:
// nine samples with fixed spatial weights (centre, four sides, four
// corners).
template <class M, unsigned S> void size1Rows(const TaskFuncParams &tp)
{
    const MP_TMPassVars &v = MP_TMVarsOf(tp);
    const int w = v.width, h = v.height;
    float centre, side, corner;
    M::size1Weights(centre, side, corner);
    const float weights[9] = {centre, side, side, side, side, corner, corner, corner, corner};
    // Neighbour columns of the first and the last column: wrapped in
    // panorama mode, else the column itself.
    const int leftOfFirst = v.panorama ? w - 1 : 0;
    const int rightOfLast = v.panorama ? 0 : w - 1;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t rc = (size_t)y * w, ra = (size_t)std::max(y - 1, 0) * w, rb = (size_t)std::min(y + 1, h - 1) * w;
        // The first and the last column first (once when they coincide),
        // then the inner columns without bounds tests.
        size1Pixel<M, S>(v, weights, ra, rc, rb, 0, leftOfFirst, w > 1 ? 1 : rightOfLast);
        if (w > 1)
            size1Pixel<M, S>(v, weights, ra, rc, rb, w - 1, w - 2, rightOfLast);
        for (int x = 1; x < w - 1; ++x)
            size1Pixel<M, S>(v, weights, ra, rc, rb, x, x - 1, x + 1);
    }
}

// The 3 x 3 pass; a member with a loop of its own for runs without edge
// protection takes it, chosen once per task.
template <class M> void size1Pass(TaskFuncParams tp)
{
    if constexpr (M::size1SignedLoop) {
        if (!MP_TMVarsOf(tp).edgeProtect) {
            size1Rows<M, MP_TMSumSL | MP_TMRangeSigned>(tp);
            return;
        }
    }
    size1Rows<M, M::sums>(tp);
}

} // namespace MP_tm_detail

template <class M> void MP_TMTaskFull(TaskFuncParams p) { MP_tm_detail::windowPass<M, MP_TMVariant::Full>(p); }
template <class M> void MP_TMTaskReduced(TaskFuncParams p) { MP_tm_detail::windowPass<M, MP_TMVariant::Reduced>(p); }
template <class M> void MP_TMTaskReducedSize1(TaskFuncParams p) { MP_tm_detail::size1Pass<M>(p); }

// ---------------------------------------------------------------------------
// Driver
// ---------------------------------------------------------------------------

// What the driver decides before the member's tables and passes.
struct MP_TMRunSetup {
    int radius = 1;       // r after trimming to the loop step
    int step = 1;         // loop step s
    float factor = 1.0f;  // kernel weight factor f
    bool full = false;    // the full pass is needed (layer or geometry)
};

// Reads the controls and fills the pass variables that do not depend on the
// member: radius, loop step, weight factor, layer slot, geometry (prepared
// here), luminance weights, window and the pass choice. Returns -1 when the
// geometry tables cannot be had.
int MP_TMSetup(MP_TMPassVars &v, MP_TMRunSetup &setup, MP_TMWeight weight, int width, int height,
               MP_Params *params);
// Luminance picture, kernel weight table and the tone tables after the
// member's strength is stored (the edge-protection table only when
// edgeTable is set or the run protects edges); then the member's table
// pre-pass runs.
void MP_TMPrepareTables(MP_TMPassVars &v, const MP_TMRunSetup &setup, MP_Params *params, bool edgeTable);

// Runs one member: 0 when the image was processed, -1 when a buffer is
// missing (the destination untouched). A member whose luminance picture the
// caller holds takes it from callerLum; progress after every band when
// progress is set.
template <class M>
int MP_TMRun(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
             MP_Params *params, uint16_t *callerLum = nullptr, bool progress = true)
{
    if (!source || !dest || !params)
        return -1;
    if (width == 0 || height == 0)
        return 0;
    MP_TMPassVars &v = MP_tm::TaskParamsV;
    MP_TMRunSetup setup;
    if (MP_TMSetup(v, setup, M::weight, (int)width, (int)height, params) != 0)
        return -1;

    const size_t pixels = (size_t)width * height;
    uint16_t *lum = nullptr;
    uint16_t *result = dest;
    if constexpr (M::buffers == MP_TMBuffers::ScratchLuminance) {
        lum = static_cast<uint16_t *>(MP_UpdateBuffer(pixels * 2));
    } else if constexpr (M::buffers == MP_TMBuffers::CallerLuminance) {
        lum = callerLum;
    } else {
        lum = static_cast<uint16_t *>(std::malloc(pixels * 2));
        if constexpr (M::buffers == MP_TMBuffers::ScratchResult)
            result = static_cast<uint16_t *>(MP_UpdateBuffer(pixels * 6));
    }
    constexpr bool owned = M::buffers == MP_TMBuffers::OwnLuminance || M::buffers == MP_TMBuffers::ScratchResult;
    auto release = [&] {
        if constexpr (owned)
            std::free(lum);
    };
    if (!lum || !result) {
        release();
        return -1;
    }

    v.source = source;
    v.dest = result;
    v.lumpic = lum;
    v.strength = M::strength(params->p[1][0]);
    MP_TMPrepareTables(v, setup, params, M::edgeTableAlways);
    M::template runTables<M>(MP_tm::TaskParams);

    const MP_TaskFunc pass = setup.full ? MP_TMTaskFull<M>
                                        : (setup.radius == 1 ? MP_TMTaskReducedSize1<M> : MP_TMTaskReduced<M>);
    MP_RunMainRowBlocks(pass, MP_tm::TaskParams, (int)height, 64, progress ? 1 : 0);

    if constexpr (M::buffers == MP_TMBuffers::ScratchResult)
        std::memcpy(dest, result, pixels * 6);
    release();
    return 0;
}

// The iterative Fattal step: the Fattal member with a gain table of fixed
// exponent, on the caller's buffers (the luminance picture in `work`;
// `colour` is only checked), without progress messages. Source and dest
// may be one image. 0, or -1 when a buffer is missing (the geometry of slot
// 7 is prepared by then).
extern "C" int MP_ITER_calcPixelTMfattal(unsigned int width, unsigned int height, unsigned short *source,
                                         unsigned short *dest, unsigned int bytesPerPixelIn,
                                         unsigned int bytesPerPixelOut, MP_Params *params, unsigned short *work,
                                         unsigned short *colour);
// Mixes the working image toward the source by the slot-5 curve of params
// over the source's luminance (14-bit weights, in place in `working`); does
// nothing when every point of the curve lies above 0.999.
extern "C" void MP_TMiterSplineBlend(int width, int height, const unsigned short *source, unsigned short *working,
                                     MP_Params *params);

// ---------------------------------------------------------------------------
// Multiscale Retinex
// ---------------------------------------------------------------------------

// Coefficients of the recursive Gaussian of one scale.
struct MP_RXCoefs {
    float B = 1.0f, b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, b3 = 0.0f;
};

// Scales (i / count)^2 x spread / 2 + 2 for i = 1..count.
void MP_RX_retinex_scales_distribution(float *scales, int count, int spread);
// The recursive Gaussian's coefficients for a sigma.
void MP_RX_compute_coefs3(MP_RXCoefs *c, float sigma);

// Smooths K lines of n samples each, in -> out: line j starts lineStep floats
// after line j - 1, its samples lie `stride` floats apart. Forward and
// backward recursions, each end extended by repeating its value. w1 and w2
// hold (n + 3) x K floats each. Every line gets the arithmetic of a line
// smoothed alone; K > 1 only lets the independent recursions run side by
// side. in and out may be the same lines.
template <int K>
MP_TM_INLINE void MP_RX_gausssmoothLines(const float *in, float *out, float *w1, float *w2, int n, int stride,
                                         ptrdiff_t lineStep, const MP_RXCoefs *c)
{
    if (n <= 0)
        return;
    const float B = c->B, b1 = c->b1, b2 = c->b2, b3 = c->b3, inv = 1.0f / c->b0;
    float *f = w1 + 3 * K; // f[-3..n-1], K values each
    for (int j = 0; j < K; ++j)
        f[-3 * K + j] = f[-2 * K + j] = f[-K + j] = in[j * lineStep];
    for (int i = 0; i < n; ++i) {
        const float *x = in + (ptrdiff_t)i * stride;
        float *fi = f + (ptrdiff_t)i * K;
        for (int j = 0; j < K; ++j)
            fi[j] = B * x[j * lineStep] + (b1 * fi[j - K] + b2 * fi[j - 2 * K] + b3 * fi[j - 3 * K]) * inv;
    }
    float *y = w2; // y[0..n+2], K values each
    for (int j = 0; j < K; ++j)
        y[(ptrdiff_t)n * K + j] = y[(ptrdiff_t)(n + 1) * K + j] = y[(ptrdiff_t)(n + 2) * K + j] =
            f[(ptrdiff_t)(n - 1) * K + j];
    for (int i = n - 1; i >= 0; --i) {
        float *yi = y + (ptrdiff_t)i * K;
        const float *fi = f + (ptrdiff_t)i * K;
        float *o = out + (ptrdiff_t)i * stride;
        for (int j = 0; j < K; ++j) {
            yi[j] = B * fi[j] + (b1 * yi[j + K] + b2 * yi[j + 2 * K] + b3 * yi[j + 3 * K]) * inv;
            o[j * lineStep] = yi[j];
        }
    }
}

// Lines smoothed side by side by the smoothing passes.
constexpr int MP_RX_LINES = 8;

// One line of n samples `stride` floats apart; w1 and w2 hold n + 3 floats.
MP_TM_INLINE void MP_RX_gausssmooth(const float *in, float *out, float *w1, float *w2, int n, int stride,
                                    const MP_RXCoefs *c)
{
    MP_RX_gausssmoothLines<1>(in, out, w1, w2, n, stride, 0, c);
}

MP_TM_INLINE void MP_RX_gausssmooth_hor(const float *in, float *out, float *w1, float *w2, int n, const MP_RXCoefs *c)
{
    MP_RX_gausssmooth(in, out, w1, w2, n, 1, c);
}

// The Retinex of a working image into `result` (a working image of the same
// size): every channel (or the luminance) smoothed at growing scales, the
// mean logarithm subtracted from the pixel's, colour restored, and the
// window [20 - 3 d, 20 + 3 d] stretched to 0..65535. Returns 0, or -1 when
// the accumulator, the planes or the work lines cannot be had (then nothing
// is written and every block obtained is released).
int MP_MultiscaleRetinex(const uint16_t *source, uint16_t *result, int width, int height, int channels, int scales,
                         float dynamic, float progressStart, float progressDelta, int category);
int MP_MultiscaleLumRetinex(const uint16_t *source, uint16_t *result, int width, int height, int channels,
                            int scales, float spread, float dynamic, float progressStart, float progressDelta,
                            int category, MP_Params *params);

// One member row: the kernel driver MP_calcPixel<Name> running Member.
#define MP_TM_DRIVER(Name, Member)                                                                            \
    extern "C" int MP_calcPixel##Name(unsigned int width, unsigned int height, unsigned short *source,       \
                                      unsigned short *dest, unsigned int, unsigned int, MP_Params *params) \
    {                                                                                                         \
        return MP_TMRun<Member>(width, height, source, dest, params);                                        \
    }

#endif
