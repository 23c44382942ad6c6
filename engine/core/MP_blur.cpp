// Separable box blurs: one running-sum engine, instantiated per buffer layout.
//
// A pass is a horizontal phase (rows of the source into the intermediate,
// cut into row bands) followed by a vertical phase (the intermediate into the
// destination, cut into column bands that walk the rows with a row of
// accumulators). Window sums are 64-bit: 32-bit sums overflow for radii of
// 16,384 and more on full-scale data.
#include "MP_blur.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

namespace {

// How a window sum becomes an output sample.
enum class Rule {
    Fixed16,    // ((S >> 8) * F) >> 8 in both directions (16-bit data)
    Fixed8,     // (S * F + 32768) >> 16 in both directions (8-bit data)
    FloatSum,   // horizontal: raw sums; vertical: A * (1/(2r+1)) / (2r+1)
    FloatMean,  // both directions: S * 1/(2r+1); vertical results below 0 become 0
};

// Pass variables of the running blur (one blur runs at a time).
struct BlurPassVars {
    const void *in;
    void *out;
    void *acc;      // one accumulator row of width * channels entries
    int width, height;
    int lo, hi;     // window: lo samples before, hi samples after
    int64_t F;      // 16.16 reciprocal of the window length
    float hscale, vscale;
};

BlurPassVars TaskParamsV;

template <typename T, int C, int Mask, bool Wrap, Rule R>
struct Layout {
    using Elem = T;
    using Acc = std::conditional_t<std::is_floating_point_v<T>, float, int64_t>;
    static constexpr int channels = C;
    static constexpr int mask = Mask;
    static constexpr bool full = Mask == (1 << C) - 1;
    static constexpr bool wrap = Wrap;
    static constexpr Rule rule = R;

    static inline Acc hout(Acc s, const BlurPassVars &v)
    {
        if constexpr (R == Rule::Fixed16)
            return ((s >> 8) * v.F) >> 8;
        else if constexpr (R == Rule::Fixed8)
            return (s * v.F + 32768) >> 16;
        else if constexpr (R == Rule::FloatSum)
            return s;
        else
            return s * v.hscale;
    }
    static inline Acc vout(Acc s, const BlurPassVars &v)
    {
        if constexpr (R == Rule::Fixed16)
            return ((s >> 8) * v.F) >> 8;
        else if constexpr (R == Rule::Fixed8)
            return (s * v.F + 32768) >> 16;
        else if constexpr (R == Rule::FloatSum)
            return s * v.vscale;
        else
            return std::max(0.0f, s * v.vscale);
    }
};

inline int wrapIndex(long long i, int n)
{
    long long m = i % n;
    return (int)(m < 0 ? m + n : m);
}

// Horizontal phase over the rows [y0, y1).
template <class L>
void horizontalRows(const BlurPassVars &v, int y0, int y1)
{
    using T = typename L::Elem;
    using Acc = typename L::Acc;
    constexpr int C = L::channels;
    const int W = v.width, lo = v.lo, hi = v.hi;
    for (int y = y0; y < y1; ++y) {
        const T *p = static_cast<const T *>(v.in) + (size_t)y * W * C;
        T *o = static_cast<T *>(v.out) + (size_t)y * W * C;
        Acc S[C];
        if constexpr (L::wrap) {
            // Sum of the window of x = 0 without its last sample; indices
            // wrap modulo the width, also when the window is wider.
            for (int c = 0; c < C; ++c) {
                S[c] = 0;
                for (long long k = -lo; k < hi; ++k)
                    S[c] += (Acc)p[(size_t)wrapIndex(k, W) * C + c];
            }
            int in = wrapIndex(hi, W), out = wrapIndex(-(long long)lo, W);
            for (int x = 0; x < W; ++x) {
                for (int c = 0; c < C; ++c) {
                    if (!(L::mask & (1 << c)))
                        continue;
                    S[c] += (Acc)p[(size_t)in * C + c];
                    o[(size_t)x * C + c] = (T)L::hout(S[c], v);
                    S[c] -= (Acc)p[(size_t)out * C + c];
                }
                if (++in == W)
                    in = 0;
                if (++out == W)
                    out = 0;
            }
            continue;
        }
        // One channel at a time keeps the running sum in a register.
        // Left run (leaving sample clamped), middle run without clamping,
        // right run (entering sample clamped); one clamped run when the
        // window is wider than the row.
        const int left = std::min(lo, W), right = std::max(W - hi, 0);
        for (int c = 0; c < C; ++c) {
            if (!(L::mask & (1 << c)))
                continue;
            const T *__restrict pc = p + c;
            T *__restrict oc = o + c;
            Acc s = (Acc)lo * (Acc)pc[0];
            for (int j = 0; j < hi; ++j)
                s += (Acc)pc[(size_t)std::min(j, W - 1) * C];
            if (left < right) {
                for (int x = 0; x < left; ++x) {
                    s += (Acc)pc[(size_t)std::min(x + hi, W - 1) * C];
                    oc[(size_t)x * C] = (T)L::hout(s, v);
                    s -= (Acc)pc[0];
                }
                for (int x = left; x < right; ++x) {
                    s += (Acc)pc[(size_t)(x + hi) * C];
                    oc[(size_t)x * C] = (T)L::hout(s, v);
                    s -= (Acc)pc[(size_t)(x - lo) * C];
                }
                for (int x = right; x < W; ++x) {
                    s += (Acc)pc[(size_t)(W - 1) * C];
                    oc[(size_t)x * C] = (T)L::hout(s, v);
                    s -= (Acc)pc[(size_t)std::max(x - lo, 0) * C];
                }
            } else {
                for (int x = 0; x < W; ++x) {
                    s += (Acc)pc[(size_t)std::min(x + hi, W - 1) * C];
                    oc[(size_t)x * C] = (T)L::hout(s, v);
                    s -= (Acc)pc[(size_t)std::max(x - lo, 0) * C];
                }
            }
        }
    }
}

// Vertical phase over the pixel columns [x0, x1), walking the rows with a
// row of accumulators (contiguous, vectorisable inner loops).
template <class L>
void verticalColumns(const BlurPassVars &v, int x0, int x1)
{
    using T = typename L::Elem;
    using Acc = typename L::Acc;
    constexpr int C = L::channels;
    if (x1 <= x0)
        return;
    const int W = v.width, H = v.height, lo = v.lo, hi = v.hi;
    const size_t rowLen = (size_t)W * C;
    const size_t s0 = (size_t)x0 * C, s1 = (size_t)x1 * C;
    const T *q = static_cast<const T *>(v.in);
    T *dst = static_cast<T *>(v.out);
    Acc *__restrict A = static_cast<Acc *>(v.acc);

    auto forSamples = [&](auto &&body) {
        if constexpr (L::full) {
            for (size_t i = s0; i < s1; ++i)
                body(i);
        } else {
            for (int c = 0; c < C; ++c)
                if (L::mask & (1 << c))
                    for (size_t i = s0 + c; i < s1; i += C)
                        body(i);
        }
    };
    auto rowOf = [&](long long j) -> const T * {
        const int r = L::wrap ? wrapIndex(j, H) : (int)std::clamp<long long>(j, 0, H - 1);
        return q + (size_t)r * rowLen;
    };

    // Initial window of row 0. Windows taller than the image are summed as
    // multiples of rows instead of row by row.
    auto addRow = [&](const T *__restrict r, Acc times) {
        forSamples([&](size_t i) { A[i] += times * (Acc)r[i]; });
    };
    forSamples([&](size_t i) { A[i] = 0; });
    if constexpr (L::wrap) {
        const long long count = (long long)lo + hi + 1;
        const long long full = count / H, rem = count % H;
        if (full > 0)
            for (int j = 0; j < H; ++j)
                addRow(q + (size_t)j * rowLen, (Acc)full);
        for (long long j = -lo; j < -lo + rem; ++j)
            addRow(rowOf(j), (Acc)1);
    } else {
        addRow(q, (Acc)lo);
        const int last = std::min(hi, H - 1);
        for (int j = 0; j <= last; ++j)
            addRow(q + (size_t)j * rowLen, (Acc)1);
        if (hi > last)
            addRow(q + (size_t)(H - 1) * rowLen, (Acc)(hi - last));
    }
    for (int y = 0; y < H; ++y) {
        T *__restrict o = dst + (size_t)y * rowLen;
        forSamples([&](size_t i) { o[i] = (T)L::vout(A[i], v); });
        const T *__restrict in = rowOf((long long)y + hi + 1);
        const T *__restrict out = rowOf((long long)y - lo);
        forSamples([&](size_t i) { A[i] += (Acc)in[i] - (Acc)out[i]; });
    }
}

template <class L>
void horTask(TaskFuncParams p)
{
    horizontalRows<L>(*static_cast<const BlurPassVars *>(p.vars), p.starty, p.endy);
}

template <class L>
void vertTask(TaskFuncParams p)
{
    const auto &v = *static_cast<const BlurPassVars *>(p.vars);
    const long long W = v.width, k = p.part, n = p.parts > 0 ? p.parts : 1;
    const int x0 = (int)std::max(0LL, k * W / n);
    const int x1 = (int)std::min(W, (k + 1) * W / n);
    verticalColumns<L>(v, x0, x1);
}

enum class Window { Odd, Even };

// Runs the passes of one blur. radiusOf(k) gives the radius of pass k (0 or
// less skips it). intermediate may be the caller's (then not freed). All
// scratch is obtained before anything is written.
template <class L, class RadiusOf>
int runBlur(int W, int H, const typename L::Elem *src, typename L::Elem *dst,
            typename L::Elem *intermediate, int bytesPerPixel, int passes, RadiusOf radiusOf,
            bool threaded, MP_TaskFunc hor, MP_TaskFunc vert, Window window = Window::Odd)
{
    using T = typename L::Elem;
    using Acc = typename L::Acc;
    constexpr int C = L::channels;
    if (W <= 0 || H <= 0)
        return 0;
    bool any = false;
    for (int k = 0; k < passes && !any; ++k)
        any = radiusOf(k) > 0;
    if (!any)
        return 0;

    T *own = nullptr;
    if (!intermediate) {
        // bytesPerPixel sizes the intermediate, but never below the layout's
        // own pixel size.
        const size_t bpp = std::max<size_t>(bytesPerPixel > 0 ? (size_t)bytesPerPixel : 0,
                                            sizeof(T) * C);
        own = static_cast<T *>(std::malloc((size_t)W * (size_t)H * bpp));
        if (!own)
            return -1;
        intermediate = own;
    }
    Acc *acc = static_cast<Acc *>(std::malloc((size_t)W * C * sizeof(Acc)));
    if (!acc) {
        std::free(own);
        return -1;
    }

    TaskFuncParams tmpl{};
    tmpl.vars = &TaskParamsV;
    for (int k = 0; k < passes; ++k) {
        int r = radiusOf(k);
        if (r <= 0)
            continue;
        r = std::min(r, W - 1);
        BlurPassVars &v = TaskParamsV;
        v.width = W;
        v.height = H;
        v.acc = acc;
        if (window == Window::Odd) {
            v.lo = v.hi = r;
            v.F = 65536 / (2 * (int64_t)r + 1);
            v.hscale = v.vscale = 1.0f / (float)(2 * r + 1);
            if constexpr (L::rule == Rule::FloatSum)
                v.vscale = (1.0f / (float)(2 * r + 1)) / (float)(2 * r + 1);
        } else {
            if (r <= 0)
                continue; // an even window of a one-pixel row holds nothing
            v.lo = r - 1;
            v.hi = r;
            v.F = 65536 / (2 * (int64_t)r);
        }

        v.in = src;
        v.out = intermediate;
        if (threaded)
            MP_RunRowBands(hor, tmpl, 0, H);
        else
            horizontalRows<L>(v, 0, H);

        v.in = intermediate;
        v.out = dst;
        if (threaded)
            MP_RunColumnSplit(vert, tmpl);
        else
            verticalColumns<L>(v, 0, W);
    }
    std::free(acc);
    std::free(own);
    return 0;
}

// Radius shares over n passes of a total radius r.
struct EqualShare {
    int r;
    int operator()(int) const { return r; }
};
struct SpreadShare {
    int total, step;
    int operator()(int k) const
    {
        const long long remaining = std::max(0LL, (long long)total - (long long)k * step);
        return (int)std::min<long long>(remaining, step);
    }
};

using U16x3 = Layout<unsigned short, 3, 7, false, Rule::Fixed16>;
using U16RB = Layout<unsigned short, 3, 5, false, Rule::Fixed16>;
using U16x1 = Layout<unsigned short, 1, 1, false, Rule::Fixed16>;
using U16x1Wrap = Layout<unsigned short, 1, 1, true, Rule::Fixed16>;
using S16x1 = Layout<short, 1, 1, false, Rule::Fixed16>;
using S16x1Wrap = Layout<short, 1, 1, true, Rule::Fixed16>;
using U8x1 = Layout<unsigned char, 1, 1, false, Rule::Fixed8>;
using F32x3Sum = Layout<float, 3, 7, false, Rule::FloatSum>;
using F32x3 = Layout<float, 3, 7, false, Rule::FloatMean>;
using F32x1 = Layout<float, 1, 1, false, Rule::FloatMean>;

// The task functions of the threaded members, one pair per layout.
void MP_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p) { horTask<U16x3>(p); }
void MP_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p) { vertTask<U16x3>(p); }
void MP_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p) { horTask<U16RB>(p); }
void MP_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p) { vertTask<U16RB>(p); }
void MP_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams p) { horTask<U16x1>(p); }
void MP_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams p) { vertTask<U16x1>(p); }
void MP_hor_BlurSignedShortBufferKernelSize(TaskFuncParams p) { horTask<S16x1>(p); }
void MP_vert_BlurSignedShortBufferKernelSize(TaskFuncParams p) { vertTask<S16x1>(p); }
void MP_hor_BlurUnsignedCharBufferKernelSize(TaskFuncParams p) { horTask<U8x1>(p); }
void MP_vert_BlurUnsignedCharBufferKernelSize(TaskFuncParams p) { vertTask<U8x1>(p); }
void MP_hor_BlurFloat3BufferKernelSize(TaskFuncParams p) { horTask<F32x3Sum>(p); }
void MP_vert_BlurFloat3BufferKernelSize(TaskFuncParams p) { vertTask<F32x3Sum>(p); }
void MP_hor_BlurColmap(TaskFuncParams p) { horTask<U16x3>(p); }
void MP_vert_BlurColmap(TaskFuncParams p) { vertTask<U16x3>(p); }

// Equal share of an explicit radius; 0 passes or a zero share blur nothing.
template <class L>
int equalShare(int radius, int passes, int W, int H, const typename L::Elem *src,
               typename L::Elem *dst, typename L::Elem *inter, int bpp, bool threaded,
               MP_TaskFunc hor = nullptr, MP_TaskFunc vert = nullptr)
{
    if (!src || !dst)
        return -1;
    if (passes < 1)
        return 0;
    return runBlur<L>(W, H, src, dst, inter, bpp, passes, EqualShare{radius / passes}, threaded,
                      hor, vert);
}

template <class L>
int spreadShare(int radius, int passes, int W, int H, const typename L::Elem *src,
                typename L::Elem *dst, typename L::Elem *inter, int bpp, bool threaded,
                MP_TaskFunc hor = nullptr, MP_TaskFunc vert = nullptr)
{
    if (!src || !dst)
        return -1;
    if (passes < 1)
        return 0;
    const int step = (int)(((long long)radius + passes - 1) / passes);
    return runBlur<L>(W, H, src, dst, inter, bpp, passes, SpreadShare{radius, step}, threaded, hor,
                      vert);
}

// Radius and passes from a parameter record: trunc(p[1][0]) passes of
// trunc(p[0][0] / p[1][0]) each, on the calling thread.
template <class L>
int fromParams(int W, int H, const typename L::Elem *src, typename L::Elem *dst, int bpp,
               const MP_Params *params)
{
    if (!src || !dst || !params)
        return -1;
    const float p0 = params->p[0][0], p1 = params->p[1][0];
    if (!(p1 >= 1.0f))
        return 0;
    const int passes = (int)std::min(p1, 1.0e6f);
    const float share = p0 / p1;
    const int r = share >= 1.0f ? (int)std::min(share, 2.0e9f) : 0;
    return runBlur<L>(W, H, src, dst, nullptr, bpp, passes, EqualShare{r}, false, nullptr, nullptr);
}

} // namespace

extern "C" {

int MP_MT_BlurUnsignedShort3BufferKernelSize(int radius, int passes, int width, int height,
                                             unsigned short *source, unsigned short *dest,
                                             int, int bytesPerPixel)
{
    if (width <= 0 || height <= 0)
        return -99;
    return equalShare<U16x3>(radius, passes, width, height, source, dest, nullptr, bytesPerPixel,
                             true, MP_hor_BlurUnsignedShort3BufferKernelSize,
                             MP_vert_BlurUnsignedShort3BufferKernelSize);
}

int MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(int radius, int passes, int width, int height,
                                                    unsigned short *source, unsigned short *dest,
                                                    int, int, unsigned short *intermediate)
{
    if (width < 1 || height < 1)
        return -99;
    if (!intermediate)
        return -1;
    return equalShare<U16x3>(radius, passes, width, height, source, dest, intermediate, 6, true,
                             MP_hor_BlurUnsignedShort3BufferKernelSize,
                             MP_vert_BlurUnsignedShort3BufferKernelSize);
}

int MP_BlurUnsignedShort3BufferKernelSize(int radius, int passes, int width, int height,
                                          unsigned short *source, unsigned short *dest, int,
                                          int bytesPerPixel)
{
    return equalShare<U16x3>(radius, passes, width, height, source, dest, nullptr, bytesPerPixel,
                             false);
}

int MP_MT_BlurUnsignedShort3RBBufferKernelSize(int radius, int passes, int width, int height,
                                               unsigned short *source, unsigned short *dest, int,
                                               int bytesPerPixel)
{
    return equalShare<U16RB>(radius, passes, width, height, source, dest, nullptr, bytesPerPixel,
                             true, MP_hor_BlurUnsignedShort3RBBufferKernelSize,
                             MP_vert_BlurUnsignedShort3RBBufferKernelSize);
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height,
                                            unsigned short *source, unsigned short *dest, int,
                                            int bytesPerPixel)
{
    return spreadShare<U16x1>(radius, passes, width, height, source, dest, nullptr, bytesPerPixel,
                              true, MP_hor_BlurUnsignedShortBufferKernelSize,
                              MP_vert_BlurUnsignedShortBufferKernelSize);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int radius, int passes, int width, int height,
                                                   unsigned short *source, unsigned short *dest,
                                                   int, int)
{
    if (!source || !dest)
        return -1;
    if (passes < 1 || radius / passes <= 0 || width <= 0 || height <= 0)
        return 0;
    auto *inter = static_cast<unsigned short *>(
        MP_UpdateBuffer((size_t)width * (size_t)height * sizeof(unsigned short)));
    if (!inter)
        return -1;
    return equalShare<U16x1>(radius, passes, width, height, source, dest, inter, 2, true,
                             MP_hor_BlurUnsignedShortBufferKernelSize,
                             MP_vert_BlurUnsignedShortBufferKernelSize);
}

int MP_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height,
                                         unsigned short *source, unsigned short *dest, int,
                                         int bytesPerPixel)
{
    return equalShare<U16x1>(radius, passes, width, height, source, dest, nullptr, bytesPerPixel,
                             false);
}

int MP_BlurUnsignedShortBuffer(int width, int height, unsigned short *source, unsigned short *dest,
                               int, int bytesPerPixel, MP_Params *params)
{
    return fromParams<U16x1>(width, height, source, dest, bytesPerPixel, params);
}

int MP_BlurUnsignedShortBufferNoClip(int width, int height, unsigned short *source,
                                     unsigned short *dest, int, int bytesPerPixel,
                                     MP_Params *params)
{
    if (!source || !dest || !params)
        return -1;
    const float p0 = params->p[0][0], p1 = params->p[1][0];
    if (!(p1 >= 1.0f) || !(p0 >= 1.0f))
        return 0;
    const int r = (int)std::min(p0, 2.0e9f), n = (int)std::min(p1, 1.0e6f);
    const int step = (int)(((long long)r + 1) / n);
    return runBlur<U16x1Wrap>(width, height, source, dest, nullptr, bytesPerPixel, n,
                              SpreadShare{r, step}, false, nullptr, nullptr);
}

int MP_MT_BlurSignedShortBufferKernelSize(int radius, int passes, int width, int height,
                                          short *source, short *dest, int, int bytesPerPixel)
{
    return equalShare<S16x1>(radius, passes, width, height, source, dest, nullptr, bytesPerPixel,
                             true, MP_hor_BlurSignedShortBufferKernelSize,
                             MP_vert_BlurSignedShortBufferKernelSize);
}

int MP_BlurSignedShortBuffer(int width, int height, short *source, short *dest, int,
                             int bytesPerPixel, MP_Params *params)
{
    return fromParams<S16x1>(width, height, source, dest, bytesPerPixel, params);
}

int MP_BlurSignedShortBufferNoClip(int width, int height, short *source, short *dest, int,
                                   int bytesPerPixel, MP_Params *params)
{
    return fromParams<S16x1Wrap>(width, height, source, dest, bytesPerPixel, params);
}

int MP_MT_BlurUnsignedCharBufferKernelSize(int radius, int passes, int width, int height,
                                           unsigned char *source, unsigned char *dest, int,
                                           int bytesPerPixel)
{
    return spreadShare<U8x1>(radius, passes, width, height, source, dest, nullptr, bytesPerPixel,
                             true, MP_hor_BlurUnsignedCharBufferKernelSize,
                             MP_vert_BlurUnsignedCharBufferKernelSize);
}

int MP_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(int radius, int passes, int width, int height,
                                                  unsigned char *source, unsigned char *dest, int,
                                                  int, unsigned char *intermediate)
{
    if (!intermediate)
        return -1;
    return spreadShare<U8x1>(radius, passes, width, height, source, dest, intermediate, 1, true,
                             MP_hor_BlurUnsignedCharBufferKernelSize,
                             MP_vert_BlurUnsignedCharBufferKernelSize);
}

int MP_MT_BlurFloat3BufferKernelSize(int radius, int passes, int width, int height, float *source,
                                     float *dest, int, int bytesPerPixel)
{
    return equalShare<F32x3Sum>(radius, passes, width, height, source, dest, nullptr,
                                bytesPerPixel, true, MP_hor_BlurFloat3BufferKernelSize,
                                MP_vert_BlurFloat3BufferKernelSize);
}

int MP_BlurFloat3BufferKernelSize(int radius, int passes, int width, int height, float *source,
                                  float *dest, int, int bytesPerPixel)
{
    return equalShare<F32x3>(radius, passes, width, height, source, dest, nullptr, bytesPerPixel,
                             false);
}

int MP_BlurFloatBufferKernelSize(int radius, int passes, int width, int height, float *source,
                                 float *dest, int, int bytesPerPixel)
{
    return equalShare<F32x1>(radius, passes, width, height, source, dest, nullptr, bytesPerPixel,
                             false);
}

int MP_MT_BlurColmap(int radius, int passes, int width, int height, unsigned short *source,
                     unsigned short *dest, int, int bytesPerPixel)
{
    if (!source || !dest)
        return -1;
    if (passes < 1 || width <= 1 || height <= 0)
        return 0; // a one-pixel row leaves no window of 2r samples
    return runBlur<U16x3>(width, height, source, dest, nullptr, bytesPerPixel, passes,
                          EqualShare{radius / passes}, true, MP_hor_BlurColmap, MP_vert_BlurColmap,
                          Window::Even);
}

} // extern "C"
