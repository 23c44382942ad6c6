// Point-spread-function sharpening (KernelSharpen, KernelRGBSharpen) and the
// PSF picture.
//
// For a sequence of shrinking radii the driver measures a PSF on a 16-bit
// plane of the image: the entry of offset (dx, dy) is 1 minus the root mean
// square difference between the plane (and/or its detail map) and the plane
// shifted by (dx, dy), over a sparse grid of about 53 samples across the
// shorter side. The PSF is stretched to 0..1, raised to a power and cut at
// the threshold that keeps the wanted share of entries, then applied as an
// integer kernel of 0..255: every pixel is multiplied by a gain that pushes
// it away from its PSF-weighted surroundings, moderated by its detail and by
// a limit on the luminance change. Blend mode and geometry are applied at the
// end over an unchanged copy of the source.
#include "MP_calc.h"
#include "MP_detailmask.h"
#include "MP_imagepasses.h"
#include "MP_runtime.h"
#include "MP_tonetables.h"
#include "kernels/sharpen/MP_psfsharpen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

constexpr int kSide = MP_PSF_SIDE;
constexpr int kCentre = MP_PSF_MAX_RADIUS;
constexpr int kMaxScales = 64;

struct PsfVars {
    int width, height;
    int e;                        // PSF radius
    int sigma;                    // step of the PSF sample grid
    float mu;                     // 0: measure on the plane, 1: on the detail map
    float detailWeight;           // table pass
    float f, lambda;              // gain amount, limit weight
    int channel;                  // colour variant: channel of the plane and the gain
    const unsigned short *image;  // the channel pass reads this image
    const unsigned short *source; // the gain multiplies this image
    unsigned short *dest;
    const unsigned short *copy;   // layer pass: unchanged copy of the source
    unsigned short *plane, *detail;
    MP_DetailMaskVars lum;        // luminance pass (source, plane, colour-weight image)
    MP_PixelTail tail;
};

PsfVars TaskParamsV;
TaskFuncParams TaskParams;

// The PSF of the running scale, its integer form and the first and last dx
// of every row's non-zero integer entries (indexed dy + 50).
float g_psf[kSide * kSide];
int g_ipsf[kSide * kSide];
int g_firstdx[kSide], g_lastdx[kSide];

inline int at(int dx, int dy) { return (kCentre + dy) * kSide + kCentre + dx; }

const PsfVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const PsfVars *>(tp.vars); }

// The heap buffers of a run, freed on every path.
struct Buffers {
    unsigned short *plane = nullptr, *detail = nullptr, *colourWeights = nullptr;
    Buffers(size_t pixels, bool colourWeightImage)
    {
        plane = static_cast<unsigned short *>(std::malloc(pixels * 2));
        detail = static_cast<unsigned short *>(std::malloc(pixels * 2));
        if (colourWeightImage)
            colourWeights = static_cast<unsigned short *>(std::malloc(pixels * 6));
    }
    bool ok(bool colourWeightImage) const { return plane && detail && (colourWeights || !colourWeightImage); }
    ~Buffers()
    {
        std::free(plane);
        std::free(detail);
        std::free(colourWeights);
    }
    Buffers(const Buffers &) = delete;
    Buffers &operator=(const Buffers &) = delete;
};

// The PSF radius of a scale: at least 1, at most a quarter of either side
// (0 for pictures under 4 pixels) and at most the size of the PSF arrays.
int psfRadius(int g, int width, int height)
{
    return std::min({std::max(1, g), width / 4, height / 4, MP_PSF_MAX_RADIUS});
}

// Fills the pass variables and the task template for a run on a plane of
// width x height.
void startRun(int width, int height, MP_Params *params, unsigned short *plane, unsigned short *detail,
           const unsigned short *colourWeights, const unsigned short *lumSource)
{
    PsfVars &v = TaskParamsV;
    v = PsfVars{};
    v.width = width;
    v.height = height;
    v.sigma = std::max(1, std::min(width, height) / 53);
    v.plane = plane;
    v.detail = detail;
    v.lum.width = width;
    v.lum.height = height;
    v.lum.source = lumSource;
    v.lum.lumpic = plane;
    v.lum.colmap = colourWeights;
    TaskParams = TaskFuncParams{};
    TaskParams.endx = width;
    TaskParams.params = params;
    TaskParams.vars = &v;
}

// The PSF pass over the rows -e .. e in blocks of T tasks, waiting after
// every block; the array is cleared first.
void measurePsf()
{
    std::fill(std::begin(g_psf), std::end(g_psf), 0.0f);
    const int e = TaskParamsV.e, n = 2 * e + 1, T = MP_TaskCount();
    const int blocks = std::max(1, n / T);
    TaskFuncParams tp = TaskParams;
    int start = -e;
    for (int k = 0; k < blocks; ++k) {
        for (int t = 1; t <= T; ++t) {
            const int end = std::min(
                e, -e + (int)((float)(t * n) / (float)(T * blocks) + (float)(k * n) / (float)blocks));
            if (end < start)
                continue;
            tp.starty = start;
            tp.endy = end;
            C_AddTask(MP_Task_calcPixelCreatePSF, tp);
            start = end + 1;
        }
        C_WaitTasks();
    }
}

// Shapes the measured PSF of radius e: stretched to 0..1 and raised to the
// power, cut at the threshold that keeps at least the share phi of the
// entries, then the integer PSF and the row extents. Returns the number of
// entries kept.
int shapePsf(int e, float power, float phi)
{
    const int n = 2 * e + 1;
    float lo = 1.0f, hi = 0.0f;
    for (int dy = -e; dy <= e; ++dy)
        for (int dx = -e; dx <= e; ++dx) {
            const float v = g_psf[at(dx, dy)];
            if (v > 0.0f && v < lo)
                lo = v;
            hi = std::max(hi, v);
        }
    float span = hi - lo;
    if (!(span > 0.0f))
        span = 1.0f;
    // An entry of exactly 0 lies below lo: its base is taken as 0, as a
    // negative base has no real power.
    for (int dy = -e; dy <= e; ++dy)
        for (int dx = -e; dx <= e; ++dx) {
            float &v = g_psf[at(dx, dy)];
            const float base = (v - lo) / span;
            v = powf(base > 0.0f ? base : 0.0f, power);
        }
    const float entries = (float)(n * n);
    float theta = 1.0f;
    int kept = 0;
    for (int lowered = 0; lowered < 200; ++lowered) {
        theta = theta * 0.95f;
        kept = 0;
        for (int dy = -e; dy <= e; ++dy)
            for (int dx = -e; dx <= e; ++dx)
                kept += g_psf[at(dx, dy)] >= theta;
        if ((float)kept / entries >= phi)
            break;
    }
    for (int dy = -e; dy <= e; ++dy) {
        int first = e, last = -e;
        for (int dx = -e; dx <= e; ++dx) {
            float &v = g_psf[at(dx, dy)];
            if (v < theta)
                v = 0.0f;
            const int iv = (int)(255.0f * v);
            g_ipsf[at(dx, dy)] = iv;
            if (iv > 0) {
                first = std::min(first, dx);
                last = std::max(last, dx);
            }
        }
        g_firstdx[kCentre + dy] = first;
        g_lastdx[kCentre + dy] = last;
    }
    return kept;
}

// The plane (by planePass) and its detail map, in row bands.
void buildPlane(MP_TaskFunc planePass)
{
    MP_RunRowBands(planePass, TaskParams, 0, TaskParamsV.height);
    MP_RunRowBands(MP_TaskPre3_calcPixelKernelSharpen, TaskParams, 0, TaskParamsV.height);
}

// Gain pass in row blocks: 2 trunc(height / (T 64)) blocks (at least 1),
// the T tasks of a block sharing its rows, each with its own run of columns.
// progress(end row) after every block.
template <class Progress> void runGainBlocks(MP_TaskFunc pass, Progress progress)
{
    const int W = TaskParamsV.width, H = TaskParamsV.height, T = MP_TaskCount();
    int blocks = 2 * (H / (T * 64));
    if (blocks == 0)
        blocks = 1;
    TaskFuncParams tp = TaskParams;
    for (int m = 1; m <= blocks; ++m) {
        const int y0 = std::min(H, (int)((float)(m - 1) / (float)blocks * (float)H));
        const int y1 = std::min(H, (int)((float)m / (float)blocks * (float)H));
        if (y1 <= y0)
            continue;
        tp.starty = y0;
        tp.endy = y1;
        for (int t = 0; t < T; ++t) {
            tp.startx = (int)((long long)W * t / T);
            tp.endx = (int)((long long)W * (t + 1) / T);
            if (tp.endx > tp.startx)
                C_AddTask(pass, tp);
        }
        C_WaitTasks();
        progress(y1);
    }
}

// The integer PSF as the gain passes apply it: the rows from the first to
// the last that hold entries, the sum of their entries, the number of
// entries within the rows' extents, and the non-zero entries of every row
// (zero entries add nothing to the integer sums).
struct GainKernel {
    int top, bottom;            // top > bottom: empty
    uint32_t sum;
    int spans;
    int rowStart[kSide + 1];    // entries of row dy: rowStart[dy + 50] .. rowStart[dy + 51]
    int dx[kSide * kSide];
    uint16_t k[kSide * kSide];
};

GainKernel g_kernel;

void prepareGainKernel(int e)
{
    GainKernel &g = g_kernel;
    g.top = e + 1;
    g.bottom = -e - 1;
    g.sum = 0;
    g.spans = 0;
    int n = 0;
    for (int row = 0; row < kSide; ++row) {
        g.rowStart[row] = n;
        const int dy = row - kCentre;
        if (dy < -e || dy > e || g_lastdx[row] < g_firstdx[row])
            continue;
        g.top = std::min(g.top, dy);
        g.bottom = std::max(g.bottom, dy);
        g.spans += g_lastdx[row] - g_firstdx[row] + 1;
        for (int dx = g_firstdx[row]; dx <= g_lastdx[row]; ++dx) {
            const int k = g_ipsf[at(dx, dy)];
            g.sum += (uint32_t)k;
            if (k > 0) {
                g.dx[n] = dx;
                g.k[n++] = (uint16_t)k;
            }
        }
    }
    g.rowStart[kSide] = n;
}

// sum[i] += the window row's entries times the plane row from pr + i, for
// i < n (runs of columns, vectorised; the wider form chosen at run time).
#define MP_PSF_CLONES __attribute__((target_clones("avx2", "default"), noinline))
MP_PSF_CLONES void accumulateRow(const unsigned short *pr, const int *dx, const uint16_t *k, int entries,
                                 uint32_t *__restrict sum, int n)
{
    for (int j = 0; j < entries; ++j) {
        const unsigned short *__restrict q = pr + dx[j];
        const uint32_t kj = k[j];
        for (int i = 0; i < n; ++i)
            sum[i] += (uint32_t)q[i] * kj;
    }
}

// The gain of pixel i from its window sum Sw and kernel sum Z.
inline float pixelGain(const PsfVars &v, size_t i, float Sw, uint32_t Z)
{
    const unsigned V = v.plane[i];
    const float w = MP_temp_table[v.detail[i]];
    const float ratio = Sw / ((float)Z * (float)(V + 1));
    const float G = (1.0f - w) + w * (1.0f - (ratio - 1.0f) * v.f);
    const float z = 1.0f - fabsf((float)V * MP_SAMPLE_TO_UNIT * (G - 1.0f));
    float z16 = z * z;
    z16 = z16 * z16;
    z16 = z16 * z16;
    z16 = z16 * z16;
    const float omega = (1.0f - v.lambda) + z16 * v.lambda;
    const float gain = (1.0f - omega) + omega * G;
    return gain > 0.0f ? gain : 0.0f;
}

// Gain of every pixel of the task; apply(index of the pixel's first sample,
// gain) writes it. 256 products of 16-bit values and 8-bit entries fit 32
// bits; a kernel whose rows span more entries is summed row by row and the
// rows added in float. Pixels more than 50 from every border are summed in
// runs of columns with the precomputed kernel sum; the others clip the
// window at the border.
template <class Apply> void gainRows(const TaskFuncParams &tp, Apply apply)
{
    const PsfVars &v = varsOf(tp);
    const GainKernel &g = g_kernel;
    const int W = v.width, H = v.height;
    if (g.top > g.bottom)
        return;
    const bool rowsInFloat = g.spans > 255;

    const auto clipped = [&](int x, int y) {
        uint32_t whole = 0, Z = 0;
        float rows = 0.0f;
        for (int dy = std::max(g.top, -y); dy <= std::min(g.bottom, H - 1 - y); ++dy) {
            const unsigned short *pr = v.plane + (size_t)(y + dy) * (size_t)W + (size_t)x;
            uint32_t s = 0;
            for (int j = g.rowStart[kCentre + dy]; j < g.rowStart[kCentre + dy + 1]; ++j)
                if (g.dx[j] >= -x && g.dx[j] <= W - 1 - x) {
                    s += (uint32_t)pr[g.dx[j]] * (uint32_t)g.k[j];
                    Z += (uint32_t)g.k[j];
                }
            if (rowsInFloat)
                rows = rows + (float)s;
            else
                whole += s;
        }
        const size_t i = (size_t)y * (size_t)W + (size_t)x;
        apply(3 * i, pixelGain(v, i, rowsInFloat ? rows : (float)whole, Z));
    };

    constexpr int kRun = 64;
    const auto inside = [&](int x0, int n, int y) {
        uint32_t whole[kRun] = {}, acc[kRun];
        float rows[kRun] = {};
        for (int dy = g.top; dy <= g.bottom; ++dy) {
            const int j0 = g.rowStart[kCentre + dy], j1 = g.rowStart[kCentre + dy + 1];
            if (j0 == j1)
                continue;
            const unsigned short *pr = v.plane + (size_t)(y + dy) * (size_t)W + (size_t)x0;
            uint32_t *sum = rowsInFloat ? acc : whole;
            if (rowsInFloat)
                std::fill(acc, acc + n, 0u);
            accumulateRow(pr, g.dx + j0, g.k + j0, j1 - j0, sum, n);
            if (rowsInFloat)
                for (int i = 0; i < n; ++i)
                    rows[i] = rows[i] + (float)acc[i];
        }
        for (int i = 0; i < n; ++i) {
            const size_t p = (size_t)y * (size_t)W + (size_t)(x0 + i);
            apply(3 * p, pixelGain(v, p, rowsInFloat ? rows[i] : (float)whole[i], g.sum));
        }
    };

    for (int y = tp.starty; y < tp.endy; ++y) {
        const bool rowInside = y > 50 && y < H - 50;
        const int in0 = rowInside ? std::max(tp.startx, 51) : tp.endx;
        const int in1 = rowInside ? std::min(tp.endx, W - 50) : tp.endx;
        if (in0 >= in1) {
            for (int x = tp.startx; x < tp.endx; ++x)
                clipped(x, y);
            continue;
        }
        for (int x = tp.startx; x < in0; ++x)
            clipped(x, y);
        for (int x = in0; x < in1; x += kRun)
            inside(x, std::min(kRun, in1 - x), y);
        for (int x = in1; x < tp.endx; ++x)
            clipped(x, y);
    }
}

inline void scaleSample(const unsigned short *src, unsigned short *dst, float gain)
{
    const float value = (float)*src * gain;
    *dst = value > 65535.0f ? (unsigned short)65535 : (unsigned short)(int)value;
}

template <class Mode> void psfRows(const TaskFuncParams &tp, Mode difference)
{
    const PsfVars &v = varsOf(tp);
    const int W = v.width, e = v.e, s = v.sigma;
    const int hw = v.width / 2 - e - 1, hh = v.height / 2 - e - 1;
    const int nc = hw < 0 || hh < 0 ? 0 : 2 * hw / s + 1;
    const int nr = hw < 0 || hh < 0 ? 0 : 2 * hh / s + 1;
    const float inv = 1.0f / std::max(0.001f, (float)((long long)nc * nr));
    for (int dy = tp.starty; dy <= tp.endy; ++dy)
        for (int dx = -e; dx <= e; ++dx) {
            const ptrdiff_t shift = (ptrdiff_t)dy * W + dx;
            float sum = 0.0f;
            for (int l = 0; l < nr; ++l) {
                const size_t row = (size_t)(e + 1 + l * s) * (size_t)W;
                for (int k = 0; k < nc; ++k) {
                    const size_t p = row + (size_t)(e + 1 + k * s);
                    const float d = difference(p, (size_t)((ptrdiff_t)p + shift));
                    sum = sum + d * d;
                }
            }
            g_psf[at(dx, dy)] = 1.0f - sqrtf(sum * inv);
        }
}

} // namespace

extern "C" {

// ---------------------------------------------------------------------------
// Passes
// ---------------------------------------------------------------------------

void MP_TaskPre4_calcPixelKernelSharpen(TaskFuncParams tp)
{
    const float b = varsOf(tp).detailWeight;
    for (int i = tp.starty; i < tp.endy; ++i)
        MP_temp_table[i] = (1.0f - b) + sqrtf((float)i * MP_SAMPLE_TO_UNIT) * b;
}

void MP_TaskPre2_calcPixelKernelSharpen(TaskFuncParams tp)
{
    tp.vars = &TaskParamsV.lum;
    MP_TaskPreLumPic_calcPixelMask(tp);
}

void MP_TaskPre2_calcPixelKernelRGBSharpen(TaskFuncParams tp)
{
    const PsfVars &v = varsOf(tp);
    const size_t W = (size_t)v.width;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const unsigned short *in = v.image + (size_t)y * W * 3 + v.channel;
        unsigned short *out = v.plane + (size_t)y * W;
        for (size_t x = 0; x < W; ++x)
            out[x] = in[3 * x];
    }
}

void MP_TaskPre3_calcPixelKernelSharpen(TaskFuncParams tp)
{
    const PsfVars &v = varsOf(tp);
    const int W = v.width, H = v.height;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const unsigned short *rows[3] = {v.plane + (size_t)std::max(y - 1, 0) * W, v.plane + (size_t)y * W,
                                         v.plane + (size_t)std::min(y + 1, H - 1) * W};
        unsigned short *out = v.detail + (size_t)y * W;
        for (int x = 0; x < W; ++x) {
            // A one-pixel-wide plane takes the pixel itself as its left and
            // right neighbour.
            const int cols[3] = {std::max(x - 1, 0), x, std::min(x + 1, W - 1)};
            const int c = rows[1][x];
            int sum = 0;
            for (const unsigned short *r : rows)
                for (int col : cols)
                    sum += std::abs(c - (int)r[col]);
            out[x] = (unsigned short)(sum >> 3);
        }
    }
}

void MP_Task_calcPixelCreatePSF(TaskFuncParams tp)
{
    const PsfVars &v = varsOf(tp);
    const unsigned short *P = v.plane, *D = v.detail;
    const float mu = v.mu;
    if (mu < 0.001f)
        psfRows(tp, [P](size_t p, size_t q) { return (float)((int)P[q] - (int)P[p]) * MP_SAMPLE_TO_UNIT; });
    else if (mu > 0.999f)
        psfRows(tp, [D](size_t p, size_t q) { return (float)((int)D[q] - (int)D[p]) * MP_SAMPLE_TO_UNIT; });
    else
        psfRows(tp, [P, D, mu](size_t p, size_t q) {
            return (float)((int)P[q] - (int)P[p]) * (1.0f - mu) * MP_SAMPLE_TO_UNIT +
                   (float)((int)D[q] - (int)D[p]) * mu * MP_SAMPLE_TO_UNIT;
        });
}

void MP_Task_calcPixelKernelSharpen_reduced(TaskFuncParams tp)
{
    const PsfVars &v = varsOf(tp);
    gainRows(tp, [&v](size_t i, float gain) {
        for (int c = 0; c < 3; ++c)
            scaleSample(v.source + i + c, v.dest + i + c, gain);
    });
}

void MP_Task_calcPixelKernelRGBSharpen_reduced(TaskFuncParams tp)
{
    const PsfVars &v = varsOf(tp);
    const int c = v.channel;
    gainRows(tp, [&v, c](size_t i, float gain) { scaleSample(v.source + i + c, v.dest + i + c, gain); });
}

void MP_TaskLayer_calcPixelKernelSharpen(TaskFuncParams tp)
{
    const PsfVars &v = varsOf(tp);
    MP_BlendEffectRows(v.tail, v.copy, v.dest, v.dest, v.width, tp.starty, tp.endy);
}

// ---------------------------------------------------------------------------
// Scales, drivers and the PSF picture
// ---------------------------------------------------------------------------

int MP_PSFScaleRadii(float r0, float ratio, int width, int height, int *radii, int capacity, int *iterations)
{
    float r = r0;
    int previous = -1, scales = 0, n = 0;
    do {
        const int g = (int)r;
        if (g > 0 && g != previous) {
            if (radii && scales < capacity)
                radii[scales] = psfRadius(g, width, height);
            ++scales;
        }
        ++n;
        previous = g;
        r = r * ratio;
    } while (r >= 1.4f && n < 4096); // the bound only guards a ratio of 1 or more
    if (iterations)
        *iterations = n;
    return scales;
}

} // extern "C"

namespace {

// Both drivers. Slots: 0 start radius, 1 mix and shaping exponent, 2 amount,
// 3 scale ratio, 4 support fraction, 5 limit weight, 6 detail weight,
// 7 layer, 8 geometry; every slider limited to 0..1.
int runPsfDriver(bool perChannel, unsigned int width, unsigned int height, unsigned short *source,
                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const int W = (int)width, H = (int)height;
    const size_t pixels = (size_t)width * (size_t)height;
    float c[7];
    for (int k = 0; k < 7; ++k)
        c[k] = MP_Clamp01(params->p[k][0]);

    Buffers buffers(pixels, !perChannel);
    auto *copy = static_cast<unsigned short *>(MP_UpdateBuffer(pixels * 6));
    if (!buffers.ok(!perChannel) || !copy || MP_geometryAllocBuffers(width, height) != 0)
        return -1;
    MP_Params saved = *params;

    const float r0 = 1.0f + c[0] * 49.0f * MP_Clamp01(params->previewscalingfactor);
    const float ratio = 0.6f * c[3] + 0.2f;
    const float power = 1.0f + (1.0f + (1.0f - c[1]) * 3.0f) * 0.5f;
    const float phi = c[4] * c[4] * 0.2f + 0.05f;
    int radii[kMaxScales], iterations = 0;
    const int S = MP_PSFScaleRadii(r0, ratio, W, H, radii, kMaxScales, &iterations);

    startRun(W, H, params, buffers.plane, buffers.detail, buffers.colourWeights, source);
    PsfVars &v = TaskParamsV;
    v.mu = c[1];
    v.f = (1.0f / (float)S) * c[2] * 15.0f;
    v.lambda = c[5];
    v.detailWeight = c[6];
    v.source = source;
    v.dest = dest;
    v.image = dest;
    v.copy = copy;
    MP_RunTableRanges(MP_TaskPre4_calcPixelKernelSharpen, TaskParams, 65536);

    std::memcpy(copy, source, pixels * 6);
    if (dest != source)
        std::memcpy(dest, source, pixels * 6);

    const int runs = std::min(S, kMaxScales);
    const float fS = (float)S, fH = (float)H;
    for (int channel = 0; channel < (perChannel ? 3 : 1); ++channel)
        for (int scale = 1; scale <= runs; ++scale) {
            v.e = radii[scale - 1];
            v.channel = channel;
            if (perChannel) {
                buildPlane(MP_TaskPre2_calcPixelKernelRGBSharpen);
            } else {
                if (MP_UI_GetAdaptiveLumPerPixelMode() > 0)
                    MP_calcTMcalcColmap(source, buffers.colourWeights, W, H, (int)bytesPerPixelIn,
                                        (int)bytesPerPixelOut, c[0]);
                buildPlane(MP_TaskPre2_calcPixelKernelSharpen);
            }
            measurePsf();
            const int kept = shapePsf(v.e, power, phi);
            prepareGainKernel(v.e);
            // An empty PSF has no surroundings to push away from; a lone
            // centre changes nothing in place.
            if (kept == 0 || (kept == 1 && dest == source))
                continue;
            const float done = (float)(scale - 1) / fS;
            if (perChannel)
                runGainBlocks(MP_Task_calcPixelKernelRGBSharpen_reduced, [&](int end) {
                    MP_ReportProgress(((float)channel + done + (float)end / (fH * fS)) / 3.0f);
                });
            else
                runGainBlocks(MP_Task_calcPixelKernelSharpen_reduced,
                              [&](int end) { MP_ReportProgress(done + (float)end / (fH * fS)); });
        }

    *params = saved;
    MP_KernelRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, 8) != 0)
        return -1;
    v.tail = run.tail;
    if (run.full)
        MP_RunMainRowBlocks(MP_TaskLayer_calcPixelKernelSharpen, TaskParams, H, 64, 0);
    return 0;
}

} // namespace

extern "C" {

int MP_calcPixelKernelSharpen(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return runPsfDriver(false, width, height, source, dest, bytesPerPixelIn, bytesPerPixelOut, params);
}

int MP_calcPixelKernelRGBSharpen(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                 MP_Params *params)
{
    return runPsfDriver(true, width, height, source, dest, bytesPerPixelIn, bytesPerPixelOut, params);
}

float MP_calcPixelKernelSharpenPSFtobuffer(int colourFlag, int width, int height, const unsigned short *image,
                                           unsigned int *picture, MP_Params *params)
{
    if (!image || !params || width <= 0 || height <= 0)
        return -2.0f;
    const double started = MP_UI_GetActualTime();
    const size_t pixels = (size_t)width * (size_t)height;
    Buffers buffers(pixels, true);
    if (!buffers.ok(true))
        return -1.0f;
    if (picture)
        std::fill(picture, picture + kSide * kSide, 0xFF000000u);

    const float p0 = MP_Clamp01(params->p[0][0]), p1 = MP_Clamp01(params->p[1][0]),
                p4 = MP_Clamp01(params->p[4][0]);
    const int e = psfRadius((int)(1.0f + p0 * 49.0f * MP_Clamp01(params->previewscalingfactor)), width, height);
    const float power = 1.0f + (1.0f + (1.0f - p1) * 3.0f) * 0.5f;
    const float phi = 0.2f + p4 * p4 * 0.2f;

    startRun(width, height, params, buffers.plane, buffers.detail, buffers.colourWeights, image);
    PsfVars &v = TaskParamsV;
    v.e = e;
    v.mu = p1;
    v.image = image;
    if (colourFlag)
        for (int c = 0; c < 3; ++c) {
            v.channel = c;
            buildPlane(MP_TaskPre2_calcPixelKernelRGBSharpen);
            measurePsf();
            shapePsf(e, power, phi);
            if (picture)
                for (int dy = -e; dy <= e; ++dy)
                    for (int dx = -e; dx <= e; ++dx)
                        picture[at(dx, dy)] |= (unsigned int)g_ipsf[at(dx, dy)] << (16 - 8 * c);
        }
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0)
        MP_calcTMcalcColmap(image, buffers.colourWeights, width, height, 6, 6, p0);
    buildPlane(MP_TaskPre2_calcPixelKernelSharpen);
    measurePsf();
    shapePsf(e, power, phi);

    long long sum = 0;
    for (int dy = -e; dy <= e; ++dy)
        for (int dx = -e; dx <= e; ++dx) {
            const int iv = g_ipsf[at(dx, dy)];
            sum += iv;
            if (picture && !colourFlag)
                picture[at(dx, dy)] = 0xFF000000u + 0x010101u * (unsigned int)iv;
        }
    const int n = 2 * e + 1;
    const float r = (float)sum / (float)(255 * n * n);
    std::printf("%11.4f ms Create PSF Kernel - %f \r\n", MP_UI_CalcTimeDifference(started), (double)r);
    std::fflush(stdout);
    return r;
}

} // extern "C"
