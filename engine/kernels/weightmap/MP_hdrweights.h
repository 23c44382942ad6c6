// HDR weight maps and focus-stack weights.
//
// Every weight kernel turns one exposure (a working image) into one weight
// map of the same size: one 16-bit code per pixel that says how much the
// exposure contributes there when a series is fused or stacked. A weight v
// of 0..1 is stored as trunc(v * 65534 + 1), so the code 0 never occurs.
//
// The kernels run by name through the dispatcher with the common driver
// call. Their controls: p[0][0] radius, p[1][0] range exponent, p[2][0]
// exposure weight ((2 p)^3), p[3][0] day/night centre or focus threshold,
// p[5][0] luminance exponent. The detail-removal drivers and the sorts with
// satellite arrays at the end of this header are engine entry points of
// their own that compare the exposures of a whole series.
//
// The kernels share the engine's scratch buffer, the global tables and the
// spatial table `localexp`: only one of them runs at a time.
#ifndef TAVINOR_MP_HDRWEIGHTS_H
#define TAVINOR_MP_HDRWEIGHTS_H

#include "MP_calc.h"
#include "MP_fusion.h"
#include "MP_imagepasses.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// ---------------------------------------------------------------------------
// Shared conventions
// ---------------------------------------------------------------------------

// Centre of the mirrored difference tables: a difference D is read at
// MP_HDR_MIRROR + D; entries MP_HDR_MIRROR + k and MP_HDR_MIRROR - 1 - k
// both hold f(k), so a difference of -m reads f(m - 1).
constexpr int MP_HDR_MIRROR = 65536;

// The code of a weight v: 65535 above 1, 1 below 0 (and for a value that is
// not a number), otherwise trunc(v * 65534 + 1).
inline uint16_t MP_HDRWeightCode(float v)
{
    if (v > 1.0f)
        return 65535;
    if (!(v >= 0.0f))
        return 1;
    return (uint16_t)(int)(v * 65534.0f + 1.0f);
}

// trunc(v) of a table value, 0 for a value that is not a number, limited to
// the int range.
inline int MP_HDRTruncInt(float v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483520.0f)
        return 2147483647;
    if (v <= -2147483648.0f)
        return -2147483647 - 1;
    return (int)v;
}

template <class T> inline void MP_HDRMirror(T *table, int k, T value)
{
    table[MP_HDR_MIRROR + k] = value;
    table[MP_HDR_MIRROR - 1 - k] = value;
}

// Radius, loop step and spatial scale of the neighbourhood kernels:
// r0 = trunc(50 p[0][0] previewscalingfactor unit_kernel_multiplier),
// limited to 0..500 (a value that is not a number counts 0); the step from
// MP_calcLoopstep (at least 1); the radius cut to a multiple of the step,
// and 1 with t = 1 when that leaves nothing, else t = 1 / r^2.
struct MP_HDRWindow {
    int r0 = 0;
    int step = 1;
    int radius = 1;
    float t = 1.0f;
};
MP_HDRWindow MP_HDRWindowOf(MP_Params *params);

// Pass variables of one weight kernel run, handed to every task through
// TaskFuncParams::vars.
struct MP_HDRVars {
    int width = 0, height = 0;
    int radius = 1, step = 1;
    float t = 1.0f;
    float W = 0.0f;         // exposure weight (2 p[2][0])^3
    float b = 0.0f;         // range exponent
    float d = 0.0f;         // day/night centre
    float g = 0.0f;         // luminance exponent
    float threshold = 0.0f; // focus threshold
    int dLevel = 0;         // trunc(65535 d)
    uint16_t fill = 0;      // the one code of the average member
    MP_LumWeights14 lw{};   // integer luminance weights (K = 16383 or 16384)
    float lum[3] = {0, 0, 0};
    const uint16_t *source = nullptr;
    uint16_t *dest = nullptr;
    void *plane = nullptr;  // per-pixel values of the row pre-pass
    void *plane2 = nullptr; // a second per-pixel plane
    float *table = nullptr; // a private table
    uint16_t *codes = nullptr; // the code table of the fast members
    unsigned int *sum = nullptr; // accumulator of the pyramid members
    int halfWidth[MP_LX_SIZE] = {}; // window half-width per row offset, 0..500
};

inline const MP_HDRVars &MP_HDRVarsOf(const TaskFuncParams &p) { return *static_cast<const MP_HDRVars *>(p.vars); }

// Size, luminance weights (K = lumScale), exposure weight, window table and
// buffers of a run over `source` into `dest`.
void MP_HDRBegin(MP_HDRVars &v, unsigned int width, unsigned int height, const unsigned short *source,
                 unsigned short *dest, const MP_Params *params, float lumScale);

// The pass schedules: a table pass over [0, size), a row pre-pass in one
// block of bands, the main row pass in blocks of about 64 rows per task.
// Each waits for its tasks.
void MP_HDRRunTable(MP_TaskFunc task, MP_HDRVars &v, int size = 65536);
void MP_HDRRunPrePass(MP_TaskFunc task, MP_HDRVars &v);
void MP_HDRRunMain(MP_TaskFunc task, MP_HDRVars &v);

// Fills localexp for the offsets of the window: rows -r..r and columns out
// to the widest half-width, exp(-trunc((kx^2 + ky^2) t) / 65535).
void MP_HDRFillSpatial(const MP_HDRVars &v);

// Calls f(localexpRow, rowIndex, kx, ky) for every sample of the window of
// pixel (x, y): rows y + ky for ky from max(-r, -y) to min(r, height-1-y),
// columns x + kx from max(-L, -x) to min(L, width-1-x) with the row's
// half-width L, both advancing by `step`. rowIndex is the plane index of
// (x, y + ky), so the sample lies at rowIndex + kx.
template <class F> inline void MP_HDRWalk(const MP_HDRVars &v, int x, int y, int step, F &&f)
{
    const int k0 = std::max(-v.radius, -y), k1 = std::min(v.radius, v.height - 1 - y);
    for (int ky = k0; ky <= k1; ky += step) {
        const int L = v.halfWidth[MP_LX_CENTER + ky];
        const int c0 = std::max(-L, -x), c1 = std::min(L, v.width - 1 - x);
        const float *sp = MP_LocalexpRow(ky);
        const size_t row = (size_t)(y + ky) * (size_t)v.width + (size_t)x;
        for (int kx = c0; kx <= c1; kx += step)
            f(sp, row, kx, ky);
    }
}

// Row pre-pass: the 16-bit luminance index of every pixel of the task's rows
// (with the run's integer weights) into the 16-bit plane `plane`.
inline void MP_HDRLuminanceRows(const TaskFuncParams &p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    uint16_t *plane = static_cast<uint16_t *>(v.plane);
    const size_t n0 = (size_t)p.starty * (size_t)v.width, n1 = (size_t)p.endy * (size_t)v.width;
    for (size_t i = n0; i < n1; ++i)
        plane[i] = (uint16_t)MP_FixedLuminance(v.lw, v.source + 3 * i);
}

// Column range [c0, c1] (inclusive, absolute) of window row ky of pixel x,
// for the passes that add whole row spans.
inline void MP_HDRRowSpan(const MP_HDRVars &v, int x, int ky, int &c0, int &c1)
{
    const int L = v.halfWidth[MP_LX_CENTER + ky];
    c0 = std::max(x - L, 0);
    c1 = std::min(x + L, v.width - 1);
}

// Sum of E[c0..c1] of one row, four entries at a time from the four-sum
// plane F (F[x] = E[x] + E[x+1] + E[x+2] + E[x+3] for x < width - 3).
inline float MP_HDRSpanSum(const float *E, const float *F, int c0, int c1, float sum)
{
    int c = c0;
    for (; c + 3 <= c1; c += 4)
        sum += F[c];
    for (; c <= c1; ++c)
        sum += E[c];
    return sum;
}

// F[x] = E[x] + E[x+1] + E[x+2] + E[x+3] for x < width - 3 of one row.
inline void MP_HDRFourSums(const float *E, float *F, int width)
{
    for (int x = 0; x + 3 < width; ++x)
        F[x] = E[x] + E[x + 1] + E[x + 2] + E[x + 3];
}

// Neighbour indices of the small-radius passes and the pre-passes: rows and
// columns clamped to the image.
struct MP_HDRNeighbours {
    size_t up, down, left, right;
};
inline MP_HDRNeighbours MP_HDRNeighboursOf(const MP_HDRVars &v, int x, int y)
{
    const size_t w = (size_t)v.width;
    const size_t i = (size_t)y * w + (size_t)x;
    return MP_HDRNeighbours{(size_t)std::max(y - 1, 0) * w + (size_t)x,
                            (size_t)std::min(y + 1, v.height - 1) * w + (size_t)x,
                            i - (size_t)(x > 0), i + (size_t)(x < v.width - 1)};
}

// A private buffer of n elements of T (sized in 64 bits), or null.
template <class T> inline T *MP_HDRAlloc(size_t n)
{
    if (n > SIZE_MAX / sizeof(T))
        return nullptr;
    return static_cast<T *>(std::malloc(n * sizeof(T) + (n == 0)));
}

// Threshold of the focus members adjusted to the image size (megapixels
// above 1 divide it by mp^exponent) and to the radius slider.
extern "C" float CalcThresholdByResolution(int width, int height, float threshold, float exponent, float radius);
// Processing scale of the focus maps: 1 for any input.
extern "C" float CalcFocusScaling(int width, int height, float a, float b);

// ---------------------------------------------------------------------------
// Detail-removal weights of an exposure series
// ---------------------------------------------------------------------------
//
// Each driver fills the weight maps of the first `count` exposures of the
// record (1 to 3) by comparing the exposures' box means around every pixel:
// the removal drivers give 65535 to the exposures that agree with the others
// (or hold the chosen extreme) and 0 elsewhere, then clean each map with a
// 3 x 3 majority filter `radius` times; the sigma pass grades its weights;
// the reveal driver gives 0 to the agreeing group and a weight growing with
// the distance from it to the others. Drivers take strength (shape A) or
// tolerance (shape B), the box radius, the count, the compression of the
// brightness curve and the progress category, start and span.
//
// Results: 0; -1 for a count outside 1..3, a radius below 0 or above 51,
// twice the radius above the width, or when the pass buffers cannot be had;
// -2 for a null record or a null exposure or map among the first `count`;
// -7 for a width or height below 1. Nothing is written unless the result is 0.

// Pass variables of the detail-removal passes (TaskFuncParams::vars).
struct MP_HDRDetailVars {
    MP_HDR_DATA *data = nullptr;
    float strength = 0.0f;
    int radius = 0;
    int count = 0;
    int tolerance = 0;
    float compression = 0.0f;
    const uint16_t *erodeSource = nullptr; // majority pass: the map read
    uint16_t *erodeDest = nullptr;         // majority pass: the map written
    // Per task slot (TaskFuncParams::part): a block of the pass's integer
    // buffers, each count x width entries.
    int **buffers = nullptr;
};

extern "C" {

int MP_calcPixelHDRDetailCreateSaturationMaximum(MP_HDR_DATA *data, float strength, int radius, int count,
                                                  float compression, int category, float start, float span);
int MP_calcPixelHDRDetailCreateBright(MP_HDR_DATA *data, float strength, int radius, int count, float compression,
                                      int category, float start, float span);
int MP_calcPixelHDRDetailCreateDark(MP_HDR_DATA *data, float strength, int radius, int count, float compression,
                                    int category, float start, float span);
int MP_calcPixelHDRDetailSimpleMedian(MP_HDR_DATA *data, float strength, int radius, int count, float compression,
                                      int category, float start, float span);
int MP_calcPixelHDRDetailSigma(MP_HDR_DATA *data, float strength, int radius, int count, float compression,
                               int category, float start, float span);
int MP_calcPixelHDRDetailMultiMedian(MP_HDR_DATA *data, int tolerance, int radius, int count, float compression,
                                     int category, float start, float span);
int MP_calcPixelHDRDetailLumBubble(MP_HDR_DATA *data, int tolerance, int radius, int count, float compression,
                                   int category, float start, float span);
int MP_calcPixelHDRDetailRGBMedian(MP_HDR_DATA *data, int tolerance, int radius, int count, float compression,
                                   int category, float start, float span);
int MP_calcPixelHDRDetailMedian(MP_HDR_DATA *data, int tolerance, int radius, int count, float compression,
                                int category, float start, float span);
int MP_calcPixelHDRDetailRevealLum(MP_HDR_DATA *data, int tolerance, int radius, int count, float compression,
                                   int category, float start, float span);

// The compression curve in MP_itemp_table[0..65535], filled by one task:
// trunc(65535 clamp(h S + i (1 - h) / 65535, 0, 1)) with h = -1.7
// compression and S the sine step 0.5 + 0.5 sin((2 i / 65535 - 1) pi / 2).
void MP_calcDetailCompressionTable(float compression);
void MP_TaskPre_calcDetailCompressionTable(TaskFuncParams p);
// One majority pass over the task's rows, erodeSource into erodeDest: 65535
// where at least five of the nine pixels of the 3 x 3 neighbourhood (edges
// repeated) are set, else 0.
void MP_TaskErode_calcPixelHDRDetailMedian(TaskFuncParams p);
// The reveal pass on colour means (box clipped at the left and right edges,
// no compression curve) over the task's rows; uses four buffers of its slot.
// Run by no driver.
void MP_Task_calcPixelHDRDetailRevealRGB(TaskFuncParams p);

// ---------------------------------------------------------------------------
// Sorts of integer keys that move one or four satellite arrays along
// ---------------------------------------------------------------------------
// Ascending. Ranges are first..last inclusive, except the insertion sorts
// (first..end, end exclusive) and MP_quickSortSingle (count entries from
// index 0); an empty range moves nothing. The insertion sorts and the quick
// sorts with insertion cut-off keep equal keys in order for ranges of 16
// entries or fewer; the other quick sorts do not.

int MP_partition(int *keys, int *sat, int first, int last);
void MP_quickSort(int *keys, int *sat, int first, int last);
void MP_quickSortSingle(int *keys, int *sat, int count);
void MP_quickSortSingle2(int *keys, int *sat, int first, int last);
void MP_insertionSort(int *keys, int *sat, int first, int end);
void MP_quickSortInsertion(int *keys, int *sat, int first, int last);
int MP_partitionRGB(int *keys, int *r, int *g, int *b, unsigned int *n, int first, int last);
void MP_quickSortRGB(int *keys, int *r, int *g, int *b, unsigned int *n, int first, int last);
void MP_insertionSortRGB(int *keys, int *r, int *g, int *b, unsigned int *n, int first, int end);
void MP_quickSortInsertionRGB(int *keys, int *r, int *g, int *b, unsigned int *n, int first, int last);

} // extern "C"

#endif
