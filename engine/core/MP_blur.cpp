// Separable box blurs: one running-sum engine, instantiated per buffer layout.
//
// A pass is a horizontal phase (rows of the source into the intermediate,
// cut into row bands) followed by a vertical phase (the intermediate into the
// destination, cut into column bands that walk the rows with a row of
// accumulators).
//
// Window sums of the integer layouts are exact, so their order is free: a
// row is padded with its edge samples, turned into differences (vectorised),
// summed up in one register chain per channel, and scaled (vectorised).
// They are 32-bit while the window holds fewer than 32,000 samples (the sum
// of full-scale 16-bit data then stays below 2^31) and 64-bit beyond. Float
// sums keep their running order sample by sample, since rounding depends on
// it.
//
// The intermediate and the row scratch come from one block that is kept
// between calls and only grows (up to kKeepLimit), so repeated blurs of the
// same picture do not fault in fresh pages every time.
#include "MP_blur.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <type_traits>

namespace {

// How a window sum becomes an output sample.
enum class Rule {
    Fixed16,    // ((S >> 8) * F) >> 8 in both directions (16-bit data)
    Fixed8,     // (S * F + 32768) >> 16 in both directions (8-bit data)
    FloatSum,   // horizontal: raw sums; vertical: A * (1/(2r+1)) / (2r+1)
    FloatMean,  // both directions: S * 1/(2r+1); vertical results below 0 become 0
};

// Windows up to this many samples use 32-bit sums.
constexpr int64_t kNarrowWindow = 32000;
// Passes whose window spans at most this many rows beyond the centre row
// stream through a ring of rows instead of a full intermediate.
constexpr int kStreamSpan = 48;

// Pass variables of the running threaded blur (one such blur runs at a time).
struct BlurPassVars {
    const void *in;
    void *out;
    void *acc;        // one accumulator row of width * channels entries
    char *rowScratch; // per task: a padded row, a row of sums (and stream rows)
    size_t rowScratchBytes, paddedBytes, rowBytes;
    int width, height, channels;
    bool streaming;   // row bands with a ring of horizontal rows
    int lo, hi;       // window: lo samples before, hi samples after
    bool wide;        // 64-bit sums
    int64_t F;        // 16.16 reciprocal of the window length
    float hscale, vscale;
};

BlurPassVars TaskParamsV;

template <typename T, int C, int Mask, bool Wrap, Rule R>
struct Layout {
    using Elem = T;
    static constexpr bool isFloat = std::is_floating_point_v<T>;
    static constexpr int channels = C;
    static constexpr int mask = Mask;
    static constexpr bool full = Mask == (1 << C) - 1;
    static constexpr bool wrap = Wrap;
    static constexpr Rule rule = R;

    template <typename Acc>
    static inline Acc hout(Acc s, Acc F, float hscale)
    {
        if constexpr (R == Rule::Fixed16)
            return ((s >> 8) * F) >> 8;
        else if constexpr (R == Rule::Fixed8)
            return (s * F + 32768) >> 16;
        else if constexpr (R == Rule::FloatSum)
            return s;
        else
            return s * hscale;
    }
    template <typename Acc>
    static inline Acc vout(Acc s, Acc F, float vscale)
    {
        if constexpr (R == Rule::Fixed16)
            return ((s >> 8) * F) >> 8;
        else if constexpr (R == Rule::Fixed8)
            return (s * F + 32768) >> 16;
        else if constexpr (R == Rule::FloatSum)
            return s * vscale;
        else
            return std::max(0.0f, s * vscale);
    }
};

inline int wrapIndex(long long i, int n)
{
    long long m = i % n;
    return (int)(m < 0 ? m + n : m);
}

constexpr size_t alignUp(size_t n) { return (n + 63) & ~(size_t)63; }

// The scratch block kept between calls. A call that finds it busy (a blur
// started from another thread) or needs more than kKeepLimit bytes gets a
// block of its own, freed when the call ends.
constexpr size_t kKeepLimit = (size_t)384 << 20;
std::mutex keptLock;
void *keptBlock = nullptr;
size_t keptSize = 0;

class BlurScratch
{
public:
    explicit BlurScratch(size_t bytes)
    {
        if (bytes <= kKeepLimit && keptLock.try_lock()) {
            if (keptSize < bytes) {
                // Growing keeps the pages already faulted in (the contents
                // do not matter); on failure the old block goes too.
                void *grown = std::realloc(keptBlock, bytes);
                if (!grown) {
                    std::free(keptBlock);
                    keptBlock = nullptr;
                    keptSize = 0;
                    keptLock.unlock();
                    return;
                }
                keptBlock = grown;
                keptSize = bytes;
            }
            p_ = static_cast<char *>(keptBlock);
            kept_ = true;
            return;
        }
        p_ = static_cast<char *>(std::malloc(bytes));
    }
    ~BlurScratch()
    {
        if (kept_)
            keptLock.unlock();
        else
            std::free(p_);
    }
    BlurScratch(const BlurScratch &) = delete;
    BlurScratch &operator=(const BlurScratch &) = delete;
    char *data() const { return p_; }

private:
    char *p_ = nullptr;
    bool kept_ = false;
};

void releaseKeptScratch()
{
    std::lock_guard<std::mutex> lock(keptLock);
    std::free(keptBlock);
    keptBlock = nullptr;
    keptSize = 0;
}

// Horizontal pass of one integer row p into o. padded (wrapped rows only)
// holds W + lo + hi samples per channel, sums W * C entries.
template <class L, typename Acc>
void horizontalRowExact(const BlurPassVars &v, const typename L::Elem *p,
                        typename L::Elem *__restrict o, typename L::Elem *__restrict padded,
                        Acc *__restrict sums)
{
    using T = typename L::Elem;
    constexpr int C = L::channels;
    const int W = v.width, lo = v.lo, hi = v.hi;
    const size_t n = (size_t)W * C;

    // Window of x = 0 in s, then in sums[x] the change from x - 1 to x:
    // the window gains sample x + hi and loses sample x - 1 - lo (indices
    // clamped into the row or wrapped).
    Acc s[C] = {};
    if constexpr (L::wrap) {
        // padded[j] = p[(j - lo) mod W]
        const size_t paddedLen = (size_t)W + lo + hi;
        size_t pos = (size_t)wrapIndex(-(long long)lo, W);
        for (size_t j = 0; j < paddedLen;) {
            const size_t run = std::min(paddedLen - j, (size_t)W - pos);
            std::memcpy(padded + j * C, p + pos * C, run * C * sizeof(T));
            j += run;
            pos = 0;
        }
        const size_t span = (size_t)lo + hi;
        for (size_t j = 0; j <= span; ++j)
            for (int c = 0; c < C; ++c)
                s[c] += (Acc)padded[j * C + c];
        const T *__restrict gain = padded + span * C;
        const T *__restrict lose = padded;
        for (size_t i = C; i < n; ++i)
            sums[i] = (Acc)gain[i] - (Acc)lose[i - C];
    } else {
        (void)padded;
        for (int c = 0; c < C; ++c) {
            s[c] = (Acc)lo * (Acc)p[c];
            for (int j = 0; j <= hi; ++j)
                s[c] += (Acc)p[(size_t)std::min(j, W - 1) * C + c];
        }
        // Middle run [a, b) without clamping.
        const int a = std::min(W, lo + 1), b = std::max(a, W - hi);
        auto clamped = [&](int x) {
            const size_t g = (size_t)std::min(x + hi, W - 1) * C;
            const size_t l = (size_t)std::max(x - 1 - lo, 0) * C;
            for (int c = 0; c < C; ++c)
                sums[(size_t)x * C + c] = (Acc)p[g + c] - (Acc)p[l + c];
        };
        for (int x = 1; x < a; ++x)
            clamped(x);
        const T *__restrict gain = p + (size_t)hi * C;
        const T *__restrict lose = p - (size_t)(lo + 1) * C;
        for (size_t i = (size_t)a * C; i < (size_t)b * C; ++i)
            sums[i] = (Acc)gain[i] - (Acc)lose[i];
        for (int x = std::max(b, 1); x < W; ++x)
            clamped(x);
    }
    for (int c = 0; c < C; ++c)
        sums[c] = s[c];
    for (size_t i = C; i < n; i += C)
        for (int c = 0; c < C; ++c) {
            s[c] += sums[i + c];
            sums[i + c] = s[c];
        }
    const Acc F = (Acc)v.F;
    for (size_t i = 0; i < n; ++i)
        o[i] = (T)L::template hout<Acc>(sums[i], F, v.hscale);
}

// Horizontal pass of float rows, in the running order: the sum gains the
// entering sample, gives the output, then loses the leaving sample. The
// channels of a pixel run side by side as independent chains.
template <class L>
void horizontalRowsFloat(const BlurPassVars &v, int y0, int y1)
{
    using T = typename L::Elem;
    constexpr int C = L::channels;
    static_assert(!L::wrap, "float layouts clamp their edges");
    const int W = v.width, lo = v.lo, hi = v.hi;
    const float hs = v.hscale;
    const int left = std::min(lo, W), right = std::max(W - hi, 0);
    for (int y = y0; y < y1; ++y) {
        const T *__restrict p = static_cast<const T *>(v.in) + (size_t)y * W * C;
        T *__restrict o = static_cast<T *>(v.out) + (size_t)y * W * C;
        T s[C];
        for (int c = 0; c < C; ++c) {
            s[c] = (T)lo * p[c];
            for (int j = 0; j < hi; ++j)
                s[c] += p[(size_t)std::min(j, W - 1) * C + c];
        }
        auto step = [&](int x, size_t in, size_t out) {
            for (int c = 0; c < C; ++c) {
                if (!(L::mask & (1 << c)))
                    continue;
                s[c] += p[in * C + c];
                o[(size_t)x * C + c] = L::template hout<float>(s[c], 0.0f, hs);
                s[c] -= p[out * C + c];
            }
        };
        if (left < right) {
            for (int x = 0; x < left; ++x)
                step(x, (size_t)std::min(x + hi, W - 1), 0);
            for (int x = left; x < right; ++x)
                step(x, (size_t)(x + hi), (size_t)(x - lo));
            for (int x = right; x < W; ++x)
                step(x, (size_t)(W - 1), (size_t)std::max(x - lo, 0));
        } else {
            for (int x = 0; x < W; ++x)
                step(x, (size_t)std::min(x + hi, W - 1), (size_t)std::max(x - lo, 0));
        }
    }
}

// Horizontal phase over the rows [y0, y1) with the row scratch of one task.
template <class L>
void horizontalRows(const BlurPassVars &v, int y0, int y1, int slot)
{
    using T = typename L::Elem;
    if constexpr (L::isFloat) {
        (void)slot;
        horizontalRowsFloat<L>(v, y0, y1);
    } else {
        char *scratch = v.rowScratch + (size_t)slot * v.rowScratchBytes;
        T *padded = reinterpret_cast<T *>(scratch);
        void *sums = scratch + v.paddedBytes;
        const size_t n = (size_t)v.width * L::channels;
        const T *in = static_cast<const T *>(v.in);
        T *out = static_cast<T *>(v.out);
        for (int y = y0; y < y1; ++y) {
            if (v.wide)
                horizontalRowExact<L, int64_t>(v, in + (size_t)y * n, out + (size_t)y * n, padded,
                                               static_cast<int64_t *>(sums));
            else
                horizontalRowExact<L, int32_t>(v, in + (size_t)y * n, out + (size_t)y * n, padded,
                                               static_cast<int32_t *>(sums));
        }
    }
}

// The samples [s0, s1) of a row that the layout blurs: one contiguous run
// when every channel is blurred, else one strided run per channel.
template <class L, class Body>
inline void forLayoutSamples(size_t s0, size_t s1, Body &&body)
{
    constexpr int C = L::channels;
    if constexpr (L::full) {
        for (size_t i = s0; i < s1; ++i)
            body(i);
    } else {
        for (int c = 0; c < C; ++c)
            if (L::mask & (1 << c))
                for (size_t i = s0 + c; i < s1; i += C)
                    body(i);
    }
}

// Writes the samples [s0, s1) of the rows [y0, y1) from the window sums A
// (holding the window of row y0), moving the window down by adding
// rowAt(y + hi + 1) and subtracting rowAt(y - lo).
template <class L, typename Acc, class RowAt>
void emitRows(const BlurPassVars &v, Acc *__restrict A, size_t s0, size_t s1, int y0, int y1,
              RowAt &&rowAt)
{
    using T = typename L::Elem;
    const size_t rowLen = (size_t)v.width * L::channels;
    T *dst = static_cast<T *>(v.out);
    const Acc F = (Acc)v.F;
    const float vs = v.vscale;
    for (int y = y0; y < y1; ++y) {
        T *__restrict o = dst + (size_t)y * rowLen;
        if (y == y1 - 1) {
            forLayoutSamples<L>(s0, s1, [&](size_t i) { o[i] = (T)L::template vout<Acc>(A[i], F, vs); });
            break;
        }
        const T *__restrict enter = rowAt((long long)y + v.hi + 1);
        const T *__restrict leave = rowAt((long long)y - v.lo);
        forLayoutSamples<L>(s0, s1, [&](size_t i) {
            const Acc a = A[i];
            o[i] = (T)L::template vout<Acc>(a, F, vs);
            A[i] = a + ((Acc)enter[i] - (Acc)leave[i]);
        });
    }
}

// Vertical phase over the pixel columns [x0, x1), walking the rows with a
// row of accumulators (contiguous, vectorisable inner loops).
template <class L, typename Acc>
void verticalColumnsAcc(const BlurPassVars &v, int x0, int x1)
{
    using T = typename L::Elem;
    constexpr int C = L::channels;
    const int W = v.width, H = v.height, lo = v.lo, hi = v.hi;
    const size_t rowLen = (size_t)W * C;
    const size_t s0 = (size_t)x0 * C, s1 = (size_t)x1 * C;
    const T *q = static_cast<const T *>(v.in);
    Acc *__restrict A = static_cast<Acc *>(v.acc);
    auto forSamples = [&](auto &&body) { forLayoutSamples<L>(s0, s1, body); };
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
    emitRows<L, Acc>(v, A, s0, s1, 0, H, rowOf);
}

template <class L>
void verticalColumns(const BlurPassVars &v, int x0, int x1)
{
    if (x1 <= x0)
        return;
    if constexpr (L::isFloat)
        verticalColumnsAcc<L, float>(v, x0, x1);
    else if (v.wide)
        verticalColumnsAcc<L, int64_t>(v, x0, x1);
    else
        verticalColumnsAcc<L, int32_t>(v, x0, x1);
}

// Streaming pass of the integer layouts for small windows: task k of n owns
// the rows of its band and keeps only a ring of lo + hi + 2 horizontal rows,
// so the intermediate stays in cache. The rows the window takes from outside
// the band (lo above, hi below, clamped or wrapped) are read first, by every
// task, before any task writes: source and destination may be one buffer.
// Per task scratch: padded row, row of sums, accumulator row, ring, outside
// rows.
struct StreamSlot {
    char *padded, *sums, *acc, *ring, *outside;
};

inline StreamSlot streamSlot(const BlurPassVars &v, int k)
{
    char *base = v.rowScratch + (size_t)k * v.rowScratchBytes;
    const size_t sumBytes = alignUp((size_t)v.width * v.channels * sizeof(int64_t));
    StreamSlot s;
    s.padded = base;
    s.sums = s.padded + v.paddedBytes;
    s.acc = s.sums + sumBytes;
    s.ring = s.acc + sumBytes;
    s.outside = s.ring + (size_t)(v.lo + v.hi + 2) * v.rowBytes;
    return s;
}

inline int bandEdge(int i, int n, int H)
{
    return i <= 0 ? 0 : std::min(H, (int)((float)i * (float)H / (float)n));
}

template <class L, typename Acc>
void streamOutsideRows(const BlurPassVars &v, int k, int n)
{
    using T = typename L::Elem;
    const int H = v.height, lo = v.lo, hi = v.hi;
    const int y0 = bandEdge(k, n, H), y1 = bandEdge(k + 1, n, H);
    if (y1 <= y0)
        return;
    const StreamSlot s = streamSlot(v, k);
    const size_t rowLen = (size_t)v.width * L::channels;
    const T *in = static_cast<const T *>(v.in);
    auto rowIndex = [&](long long j) {
        return L::wrap ? wrapIndex(j, H) : (int)std::clamp<long long>(j, 0, H - 1);
    };
    for (int j = 0; j < lo + hi; ++j) {
        const long long row = j < lo ? (long long)y0 - lo + j : (long long)y1 + (j - lo);
        horizontalRowExact<L, Acc>(v, in + (size_t)rowIndex(row) * rowLen,
                                   reinterpret_cast<T *>(s.outside + (size_t)j * v.rowBytes),
                                   reinterpret_cast<T *>(s.padded), reinterpret_cast<Acc *>(s.sums));
    }
}

template <class L, typename Acc>
void streamBand(const BlurPassVars &v, int k, int n)
{
    using T = typename L::Elem;
    constexpr int C = L::channels;
    const int H = v.height, lo = v.lo, hi = v.hi;
    const int y0 = bandEdge(k, n, H), y1 = bandEdge(k + 1, n, H);
    if (y1 <= y0)
        return;
    const StreamSlot s = streamSlot(v, k);
    const size_t rowLen = (size_t)v.width * C;
    const T *in = static_cast<const T *>(v.in);
    Acc *__restrict A = reinterpret_cast<Acc *>(s.acc);
    const int ringRows = lo + hi + 2;

    // Horizontal row j of the window: outside the band from the rows read
    // beforehand; inside from the ring, filled on demand (source row j is
    // read before destination row j is written).
    int next = y0;
    auto row = [&](long long j) -> const T * {
        if (j < y0)
            return reinterpret_cast<const T *>(s.outside + (size_t)(j - (y0 - lo)) * v.rowBytes);
        if (j >= y1)
            return reinterpret_cast<const T *>(s.outside + (size_t)(lo + (j - y1)) * v.rowBytes);
        for (; next <= j; ++next)
            horizontalRowExact<L, Acc>(
                v, in + (size_t)next * rowLen,
                reinterpret_cast<T *>(s.ring + (size_t)((next - y0) % ringRows) * v.rowBytes),
                reinterpret_cast<T *>(s.padded), reinterpret_cast<Acc *>(s.sums));
        return reinterpret_cast<const T *>(s.ring + (size_t)((j - y0) % ringRows) * v.rowBytes);
    };
    auto forSamples = [&](auto &&body) { forLayoutSamples<L>(0, rowLen, body); };

    forSamples([&](size_t i) { A[i] = 0; });
    for (long long j = (long long)y0 - lo; j <= (long long)y0 + hi; ++j) {
        const T *__restrict r = row(j);
        forSamples([&](size_t i) { A[i] += (Acc)r[i]; });
    }
    emitRows<L, Acc>(v, A, 0, rowLen, y0, y1, row);
}

// Horizontal task k of n: the k-th row band (bands cut in single precision),
// with the k-th row scratch; in a streaming pass the rows outside that band.
template <class L>
void horTask(TaskFuncParams p)
{
    const auto &v = *static_cast<const BlurPassVars *>(p.vars);
    const int n = p.parts > 0 ? p.parts : 1, k = p.part;
    if constexpr (!L::isFloat) {
        if (v.streaming) {
            if (v.wide)
                streamOutsideRows<L, int64_t>(v, k, n);
            else
                streamOutsideRows<L, int32_t>(v, k, n);
            return;
        }
    }
    const int y0 = bandEdge(k, n, v.height), y1 = bandEdge(k + 1, n, v.height);
    if (y1 > y0)
        horizontalRows<L>(v, y0, y1, k);
}

// Vertical task k of n: its column band; in a streaming pass its row band.
template <class L>
void vertTask(TaskFuncParams p)
{
    const auto &v = *static_cast<const BlurPassVars *>(p.vars);
    if constexpr (!L::isFloat) {
        if (v.streaming) {
            const int n = p.parts > 0 ? p.parts : 1;
            if (v.wide)
                streamBand<L, int64_t>(v, p.part, n);
            else
                streamBand<L, int32_t>(v, p.part, n);
            return;
        }
    }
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
    constexpr int C = L::channels;
    if (W <= 0 || H <= 0)
        return 0;
    bool any = false;
    for (int k = 0; k < passes && !any; ++k)
        any = radiusOf(k) > 0;
    if (!any)
        return 0;

    // Window span lo + hi of the widest pass (the radius is at most W - 1).
    int maxSpan = 0;
    for (int k = 0; k < passes; ++k) {
        const int r = std::min(radiusOf(k), W - 1);
        if (r > 0)
            maxSpan = std::max(maxSpan, window == Window::Odd ? 2 * r : 2 * r - 1);
    }
    const int tasks = threaded ? MP_TaskCount() : 1;
    // Integer layouts stream while the window is small and the rows every
    // task reads twice (its band's outside rows) stay a small share.
    const bool streaming = !L::isFloat && maxSpan <= kStreamSpan &&
                           (int64_t)tasks * maxSpan * 4 <= (int64_t)H;

    // One block: the intermediate (classic passes, unless the caller gives
    // one; sized by bytesPerPixel, but never below the layout's own pixel
    // size), the accumulator row, and per task a padded row, a row of sums
    // (integer layouts) and in streaming passes an accumulator row, the ring
    // and the outside rows.
    const size_t rowSamples = (size_t)W * C;
    const size_t rowBytes = alignUp(rowSamples * sizeof(T));
    size_t interBytes = 0;
    if (!intermediate && !streaming) {
        const size_t bpp = std::max<size_t>(bytesPerPixel > 0 ? (size_t)bytesPerPixel : 0,
                                            sizeof(T) * C);
        interBytes = alignUp((size_t)W * (size_t)H * bpp);
    }
    const size_t accBytes = alignUp(rowSamples * sizeof(int64_t));
    const size_t paddedBytes = L::isFloat ? 0 : alignUp(3 * rowSamples * sizeof(T));
    size_t slotBytes = L::isFloat ? 0 : paddedBytes + accBytes;
    if (streaming)
        slotBytes += accBytes + (size_t)(2 * maxSpan + 2) * rowBytes;
    BlurScratch scratch(interBytes + accBytes + (size_t)tasks * slotBytes);
    if (!scratch.data())
        return -1;
    if (!intermediate && !streaming)
        intermediate = reinterpret_cast<T *>(scratch.data());
    char *const acc = scratch.data() + interBytes;

    // Threaded blurs share the file's pass variables with their tasks; a
    // blur on the calling thread keeps its own, so strokes in several worker
    // jobs may blur at once.
    BlurPassVars own{};
    BlurPassVars &vars = threaded ? TaskParamsV : own;
    TaskFuncParams tmpl{};
    tmpl.vars = &vars;
    for (int k = 0; k < passes; ++k) {
        int r = radiusOf(k);
        if (r <= 0)
            continue;
        r = std::min(r, W - 1);
        BlurPassVars &v = vars;
        v.width = W;
        v.height = H;
        v.channels = C;
        v.acc = acc;
        v.rowScratch = acc + accBytes;
        v.rowScratchBytes = slotBytes;
        v.paddedBytes = paddedBytes;
        v.rowBytes = rowBytes;
        v.streaming = streaming;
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
        v.wide = (int64_t)v.lo + v.hi + 1 > kNarrowWindow;

        if (streaming) {
            v.in = src;
            v.out = dst;
            TaskFuncParams t = tmpl;
            t.parts = tasks;
            if (threaded) {
                MP_RunColumnSplit(hor, tmpl);
                MP_RunColumnSplit(vert, tmpl);
            } else {
                t.part = 0;
                horTask<L>(t);
                vertTask<L>(t);
            }
            continue;
        }

        v.in = src;
        v.out = intermediate;
        if (threaded)
            MP_RunColumnSplit(hor, tmpl);
        else
            horizontalRows<L>(v, 0, H, 0);

        v.in = intermediate;
        v.out = dst;
        if (threaded)
            MP_RunColumnSplit(vert, tmpl);
        else
            verticalColumns<L>(v, 0, W);
    }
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

int MP_BlurUnsignedShortPlaneByMode(float radius, int passes, int width, int height, unsigned short *plane)
{
    if (MP_UI_GetPanoramaMode() != 0) {
        MP_Params blur{};
        blur.p[0][0] = radius;
        blur.p[1][0] = (float)passes;
        return MP_BlurUnsignedShortBufferNoClip(width, height, plane, plane, 2, 2, &blur);
    }
    return MP_MT_BlurUnsignedShortBufferKernelSize((int)radius, passes, width, height, plane, plane, 2, 2);
}

int MP_BlurSignedShortPlaneByMode(float radius, int passes, int width, int height, short *plane)
{
    if (MP_UI_GetPanoramaMode() != 0) {
        MP_Params blur{};
        blur.p[0][0] = radius;
        blur.p[1][0] = (float)passes;
        return MP_BlurSignedShortBufferNoClip(width, height, plane, plane, 2, 2, &blur);
    }
    return MP_MT_BlurSignedShortBufferKernelSize((int)radius, passes, width, height, plane, plane, 2, 2);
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

extern "C" void MP_BlurReleaseScratch(void) { releaseKeptScratch(); }
