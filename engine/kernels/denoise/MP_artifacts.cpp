// Removal of blocking and banding artefacts from flat areas. A parallel pass
// replaces every pixel of a flat area by a multi-scale mean of its
// surroundings and records the flatness in a mask; an error-diffusion scan
// then quantises the smoothed image and dithers it where the mask says the
// area is flat, so flat areas get a fine dither instead of bands.
#include "kernels/denoise/MP_morph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaxScales = 10; // N = trunc(1 + 8 b) is at most 9 for b <= 1
constexpr float kLumFactor = 5.085832e-6f;

// One scale of the multi-scale mean: samples at -D, -D + step, ... up to D
// in both directions, `count` of them, weighted by `weight`.
struct ArtefactLevel {
    int D = 0, step = 1, count = 1;
    float weight = 0.0f;
};

struct ArtefactVars {
    int width = 0, height = 0;
    int levelCount = 0;
    ArtefactLevel levels[kMaxScales + 1];
    float weightSum = 0.0f;          // omega, summed scale by scale
    long long sampleCount = 0;       // C
    int reach = 0;                   // D of the widest scale
    const uint16_t *input = nullptr;
    float *lum = nullptr;            // luminance of every input pixel
    uint16_t *smoothed = nullptr;    // S
    uint16_t *flatness = nullptr;    // F
    const int *column = nullptr;     // clamp(x + dx) at x + dx + 2 x width
};

ArtefactVars TaskParamsV;

// Sampling step of a scale of half-size D.
inline int samplingStep(int D)
{
    if (D <= 3)
        return 1;
    int s = 2;
    for (int limit = 7; D > limit && s < 256; limit = 2 * limit + 1)
        s *= 2;
    return s;
}

inline float luminance(const uint16_t *px) { return (float)(px[0] + px[1] + px[2]) * kLumFactor; }

// The per-pixel work is inlined into each clone of smoothRows, so the AVX2
// clone runs it with AVX2 instructions.
#define MP_ARTEFACT_INLINE inline __attribute__((always_inline))

// Flatness and smoothed colour of L pixels from their summed squared
// luminance differences V and weighted scale means M.
template <int L>
MP_ARTEFACT_INLINE void finishBlock(const ArtefactVars &v, size_t i0, const float *V, const float (*M)[L])
{
    const float omega = v.weightSum;
    const float C = (float)v.sampleCount;
    for (int j = 0; j < L; ++j) {
        const size_t i = i0 + j;
        const uint16_t *px = v.input + 3 * i;
        const float sigma2 = V[j] / C;
        v.flatness[i] = (uint16_t)(int)std::clamp((1.0f - sigma2) * 65535.0f, 0.0f, 65535.0f);
        const float alpha = std::min(1.0f, 1.5f * sqrtf(sigma2));
        uint16_t *out = v.smoothed + 3 * i;
        for (int c = 0; c < 3; ++c)
            out[c] = (uint16_t)(int)((float)px[c] * alpha + (M[c][j] / omega) * (1.0f - alpha));
    }
}

// L neighbouring pixels x .. x + L - 1 of row y at once. Every pixel keeps
// its own sums, added in the same order as one pixel alone would add them;
// the lanes only let the independent sums of neighbours run side by side.
// Samples are read through the clamped column table, so this serves the
// blocks near the left and right edge and the last pixels of a row.
template <int L>
MP_ARTEFACT_INLINE void smoothBlock(const ArtefactVars &v, const int *column, int x, int y)
{
    const int w = v.width, h = v.height;
    const size_t i0 = (size_t)y * w + x;
    float l0[L], V[L], M[3][L];
    for (int j = 0; j < L; ++j) {
        l0[j] = v.lum[i0 + j];
        V[j] = 0.0f;
        M[0][j] = M[1][j] = M[2][j] = 0.0f;
    }
    for (int k = 0; k < v.levelCount; ++k) {
        const ArtefactLevel &lv = v.levels[k];
        const int D = lv.D, s = lv.step;
        int sum0[L] = {}, sum1[L] = {}, sum2[L] = {};
        for (int dy = -D; dy <= D; dy += s) {
            const size_t rowStart = (size_t)std::clamp(y + dy, 0, h - 1) * w;
            const uint16_t *row = v.input + 3 * rowStart;
            const float *lrow = v.lum + rowStart;
            for (int dx = -D; dx <= D; dx += s) {
                for (int j = 0; j < L; ++j) {
                    const int cx = column[x + j + dx];
                    const uint16_t *q = row + 3 * (size_t)cx;
                    sum0[j] += q[0];
                    sum1[j] += q[1];
                    sum2[j] += q[2];
                    const float d = lrow[cx] - l0[j];
                    V[j] += d * d;
                }
            }
        }
        const float wk = lv.weight;
        const float count = (float)lv.count;
        for (int j = 0; j < L; ++j) {
            M[0][j] += wk * ((float)sum0[j] / count);
            M[1][j] += wk * ((float)sum1[j] / count);
            M[2][j] += wk * ((float)sum2[j] / count);
        }
    }
    finishBlock<L>(v, i0, V, M);
}

constexpr int kLanes = 8;

// Eight lanes; the default clone splits them into two SSE halves. The
// vectors never cross a call boundary (everything below is inlined into one
// function), so the ABI note about AVX return values does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"
using Float8 = float __attribute__((vector_size(32)));
using Int8 = int __attribute__((vector_size(32)));
using Ushort8 = uint16_t __attribute__((vector_size(16)));

MP_ARTEFACT_INLINE Int8 loadWidened(const uint16_t *p)
{
    Ushort8 u;
    std::memcpy(&u, p, sizeof u);
    return __builtin_convertvector(u, Int8);
}

MP_ARTEFACT_INLINE Float8 loadFloats(const float *p)
{
    Float8 f;
    std::memcpy(&f, p, sizeof f);
    return f;
}

// An inner block of kLanes pixels: the samples of the block lie side by side
// in memory, 3 x kLanes channel values and kLanes luminances per offset.
// Lane j of the vectors is pixel x + j; every lane adds exactly what
// smoothBlock adds for that pixel, in the same order, with the same
// single-precision operations.
MP_ARTEFACT_INLINE void smoothInner(const ArtefactVars &v, int x, int y)
{
    const int w = v.width, h = v.height;
    const size_t i0 = (size_t)y * w + x;
    const Float8 l0 = loadFloats(v.lum + i0);
    Float8 Vv = {};
    Float8 Mv[3] = {};
    for (int k = 0; k < v.levelCount; ++k) {
        const ArtefactLevel &lv = v.levels[k];
        const int D = lv.D, s = lv.step;
        // Interleaved sums: element t of the three vectors holds channel
        // t % 3 of pixel x + t / 3.
        Int8 acc[3] = {};
        for (int dy = -D; dy <= D; dy += s) {
            const size_t rowStart = (size_t)std::clamp(y + dy, 0, h - 1) * w + x;
            const uint16_t *row = v.input + 3 * rowStart;
            const float *lrow = v.lum + rowStart;
            for (int dx = -D; dx <= D; dx += s) {
                const uint16_t *q = row + 3 * (ptrdiff_t)dx;
                acc[0] += loadWidened(q);
                acc[1] += loadWidened(q + 8);
                acc[2] += loadWidened(q + 16);
                const Float8 d = loadFloats(lrow + dx) - l0;
                Vv += d * d;
            }
        }
        int flat[3 * kLanes];
        std::memcpy(flat, acc, sizeof flat);
        Int8 sum[3];
        for (int j = 0; j < kLanes; ++j)
            for (int c = 0; c < 3; ++c)
                sum[c][j] = flat[3 * j + c];
        const Float8 wk = Float8{} + lv.weight;
        const Float8 count = Float8{} + (float)lv.count;
        for (int c = 0; c < 3; ++c)
            Mv[c] += wk * (__builtin_convertvector(sum[c], Float8) / count);
    }
    float V[kLanes], M[3][kLanes];
    std::memcpy(V, &Vv, sizeof V);
    std::memcpy(M, Mv, sizeof M);
    finishBlock<kLanes>(v, i0, V, M);
}

#define MP_ARTEFACT_CLONES __attribute__((target_clones("avx2", "default"), noinline))

MP_ARTEFACT_CLONES void smoothRows(const ArtefactVars &v, int y0, int y1)
{
    const int w = v.width;
    const int *column = v.column + 2 * (size_t)w;
    // Blocks starting in [innerBegin, innerEnd] never leave the row.
    const int innerBegin = v.reach;
    const int innerEnd = w - 1 - v.reach - (kLanes - 1);
    for (int y = y0; y < y1; ++y) {
        int x = 0;
        for (; x + kLanes <= w; x += kLanes) {
            if (x >= innerBegin && x <= innerEnd)
                smoothInner(v, x, y);
            else
                smoothBlock<kLanes>(v, column, x, y);
        }
        for (; x < w; ++x)
            smoothBlock<1>(v, column, x, y);
    }
}

} // namespace

extern "C" {

void MP_TaskLayer_calcPixelRemoveArtifacts(TaskFuncParams p)
{
    smoothRows(*static_cast<const ArtefactVars *>(p.vars), p.starty, p.endy);
}

} // extern "C"

namespace {

void luminanceRows(TaskFuncParams p)
{
    const ArtefactVars &v = *static_cast<const ArtefactVars *>(p.vars);
    const size_t begin = (size_t)p.starty * v.width, end = (size_t)p.endy * v.width;
    for (size_t i = begin; i < end; ++i)
        v.lum[i] = luminance(v.input + 3 * i);
}

} // namespace

extern "C" {

int MP_calcPixelRemoveArtifacts(unsigned int width, unsigned int height, unsigned short *source,
                                unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const float a = params->p[0][0];
    const float b = params->p[1][0];
    const float z = params->p[2][0];
    const int scales = std::clamp((int)(1.0f + 8.0f * b), 1, kMaxScales - 1);

    const size_t pixels = (size_t)width * height;
    auto *smoothed = static_cast<uint16_t *>(std::malloc(pixels * 6));
    auto *flatness = static_cast<uint16_t *>(std::malloc(pixels * 2));
    // One read-only column table for every task, built before the pass.
    auto *column = static_cast<int *>(std::malloc(sizeof(int) * 5 * (size_t)width));
    auto *lum = static_cast<float *>(std::malloc(sizeof(float) * pixels));
    auto release = [&] {
        std::free(lum);
        std::free(smoothed);
        std::free(flatness);
        std::free(column);
    };
    if (!smoothed || !flatness || !column || !lum || MP_calcPrepareGeometry(width, height, 4, params) != 0) {
        release();
        return -1;
    }
    const int w = (int)width;
    for (int j = 0; j < 5 * w; ++j)
        column[j] = std::clamp(j - 2 * w, 0, w - 1);

    ArtefactVars &v = TaskParamsV;
    v = ArtefactVars{};
    v.width = w;
    v.height = (int)height;
    const float exponent = 1.0f + 8.0f * (1.0f - a);
    // The scales are the same for every pixel: D grows by 2^k while it stays
    // within 2^N and below the width.
    const long long limit = 1LL << scales;
    int D = 0;
    for (int k = 0; k <= kMaxScales; ++k) {
        const int s = samplingStep(D);
        const int side = 2 * D / s + 1;
        ArtefactLevel &lv = v.levels[v.levelCount++];
        lv.D = D;
        lv.step = s;
        lv.count = side * side;
        lv.weight = k <= scales ? powf(1.0f - (float)k / (float)(2 * scales + 1), exponent) : 0.0f;
        v.weightSum += lv.weight;
        v.sampleCount += lv.count;
        v.reach = D;
        const long long next = (long long)D + (1LL << k);
        if (!(limit >= next && (long long)w > next))
            break;
        D = (int)next;
    }
    v.input = dest;
    v.lum = lum;
    v.smoothed = smoothed;
    v.flatness = flatness;
    v.column = column;
    const TaskFuncParams tmpl = MP_MorphTemplate(params, &v);
    MP_RunRowBands(luminanceRows, tmpl, 0, (int)height);
    // The smoothing pass reports over the first 70 % of the kernel's range.
    const float delta = _progressdelta;
    _progressdelta = 0.7f * delta;
    MP_RunMainRowBlocks(MP_TaskLayer_calcPixelRemoveArtifacts, tmpl, (int)height, 64, 1);
    _progressdelta = delta;

    const float levels = (1.0f - powf(z, 0.001f)) * 65521.0f + 14.0f;
    MP_ErrorDiffusionScan(w, (int)height, dest, smoothed, flatness, 1, levels, 128.0f, MP_MakePixelTail(params, 3));
    release();
    return 0;
}

} // extern "C"
