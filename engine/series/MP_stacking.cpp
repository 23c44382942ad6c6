// Stacking of aligned frames: plain addition into an accumulator and the
// sigma clipping of a strip of frames.
#include "MP_align.h"
#include "MP_series_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

// Pass variables of the stacking passes (one runs at a time).
struct StackVars {
    int width = 0;
    unsigned int *accumulator = nullptr;
    const unsigned short *frame = nullptr;
};
StackVars g_stack;

struct ClipVars {
    int mode = 1, count = 0, firstRow = 0, width = 0;
    const unsigned short *const *frames = nullptr;
    float kLow = 0.0f, kHigh = 0.0f;
    unsigned int *output = nullptr;
    int *slots[3] = {nullptr, nullptr, nullptr};
    const struct SortNetwork *network = nullptr; // null: each sample sorts its own list
};
ClipVars g_clip;

// A band bound as an integer; values far outside the 16-bit range (or not a
// number) are held where they cannot change which samples are accepted.
inline int bound(float f)
{
    f = f > -1.0e9f ? f : -1.0e9f;
    f = f < 1.0e9f ? f : 1.0e9f;
    return (int)f;
}

void sortValues(unsigned short *v, int n)
{
    if (n > 32) {
        MP_UI_quickSortInsertion_ushort_single(v, 0, n - 1);
        return;
    }
    for (int i = 1; i < n; ++i) {
        const unsigned short x = v[i];
        int j = i - 1;
        for (; j >= 0 && v[j] > x; --j)
            v[j + 1] = v[j];
        v[j + 1] = x;
    }
}

// Up to this many frames the values of a row are sorted as whole rows by a
// sorting network (compare-exchange of two frame rows, sample by sample);
// beyond it each sample's list is sorted on its own.
constexpr int kNetworkFrames = 64;

// Batcher's odd-even merge sorting network for n values: the pairs (a, b),
// a < b, to compare-exchange in order.
struct SortNetwork {
    mp_series::Buffer<std::pair<short, short>> pairs;
    int count = 0;

    bool build(int n)
    {
        count = 0;
        for (int pass = 0; pass < 2; ++pass) {
            int k2 = 0;
            for (int p = 1; p < n; p += p)
                for (int k = p; k > 0; k /= 2)
                    for (int j = k % p; j + k < n; j += k + k)
                        for (int i = 0; i < k && i < n - j - k; ++i)
                            if ((i + j) / (p + p) == (i + j + k) / (p + p)) {
                                if (pass == 1)
                                    pairs[k2] = {(short)(i + j), (short)(i + j + k)};
                                ++k2;
                            }
            if (pass == 0) {
                count = k2;
                pairs = mp_series::allocate<std::pair<short, short>>((size_t)count + 1);
                if (!pairs)
                    return false;
            }
        }
        return true;
    }
};

// Working memory of one clipping task: one entry per sample of a row, and
// a list of the frame values of one sample.
struct ClipRow {
    mp_series::Buffer<unsigned char> block;
    int64_t *sum = nullptr, *acceptedSum = nullptr;
    float *centre = nullptr, *dev = nullptr;
    int *low = nullptr, *high = nullptr, *accepted = nullptr;
    unsigned short *list = nullptr;
    unsigned short *sorted = nullptr; // n rows of samples, with the network

    bool allocate(int samples, int n, bool network)
    {
        const size_t S = (size_t)samples;
        const size_t bytes = S * (2 * sizeof(int64_t) + 2 * sizeof(float) + 3 * sizeof(int)) +
                             (size_t)n * sizeof(unsigned short) +
                             (network ? (size_t)n * S * sizeof(unsigned short) : 0);
        block = mp_series::allocate<unsigned char>(bytes);
        if (!block)
            return false;
        unsigned char *p = block.get();
        auto take = [&](auto *&ptr, size_t count) {
            ptr = reinterpret_cast<std::remove_reference_t<decltype(ptr)>>(p);
            p += count * sizeof(*ptr);
        };
        take(sum, S);
        take(acceptedSum, S);
        take(centre, S);
        take(dev, S);
        take(low, S);
        take(high, S);
        take(accepted, S);
        take(list, (size_t)n);
        if (network)
            take(sorted, (size_t)n * S);
        return true;
    }
};

// Mode 3 for one sample: the centre of each sorted value is the mean of
// its sorted neighbours (four below, four above); integerLocalMean divides
// their sum in integers.
void clipLocal(ClipRow &w, size_t i, int n, float s, float kLow, float kHigh, bool integerLocalMean)
{
    unsigned short *v = w.list;
    sortValues(v, n);
    int64_t acceptedSum = 0;
    int accepted = 0;
    for (int j = 0; j < n; ++j) {
        const int lo = std::max(0, j - 4), hi = std::min(n, j + 5);
        int64_t windowSum = 0;
        for (int k = lo; k < hi; ++k)
            windowSum += v[k];
        const float centre = integerLocalMean ? (float)(windowSum / (hi - lo))
                                              : (float)windowSum / (float)(hi - lo);
        const int low = bound(centre - 65535.0f * kLow * s);
        const int high = bound(centre + 65535.0f * kHigh * s);
        if (low <= v[j] && v[j] <= high) {
            acceptedSum += v[j];
            ++accepted;
        }
    }
    w.acceptedSum[i] = acceptedSum;
    w.accepted[i] = accepted;
}

// Clips the strip rows [rowStart, rowEnd) of n frames (all present), a
// row at a time so that every step runs along the row's samples; adds the
// rejections per channel. Per sample: mean m = sum / n / 65535, population
// deviation s about m, band from the centre (m, the median, or the local
// mean) k low deviations down to k high up.
void clipRows(const ClipVars &v, const unsigned short *const *frames, int n, int rowStart,
              int rowEnd, ClipRow &w, const SortNetwork *network, bool integerLocalMean,
              int64_t rejected[3])
{
    const int S = v.width * 3;
    const float fn = (float)n;
    for (int ry = rowStart; ry < rowEnd; ++ry) {
        const size_t at = (size_t)ry * S;
        for (int i = 0; i < S; ++i)
            w.sum[i] = 0;
        for (int f = 0; f < n; ++f) {
            const unsigned short *p = frames[f] + at;
            for (int i = 0; i < S; ++i)
                w.sum[i] += p[i];
        }
        for (int i = 0; i < S; ++i) {
            w.centre[i] = (float)w.sum[i] / fn / 65535.0f;
            w.dev[i] = 0.0f;
        }
        for (int f = 0; f < n; ++f) {
            const unsigned short *p = frames[f] + at;
            for (int i = 0; i < S; ++i) {
                const float d = (float)p[i] / 65535.0f - w.centre[i];
                w.dev[i] += d * d;
            }
        }
        for (int i = 0; i < S; ++i)
            w.dev[i] = std::sqrt(w.dev[i] / fn);

        const bool sorting = v.mode == 2 || v.mode == 3;
        if (sorting && network) {
            // Sort the row's frame values sample by sample, all samples at once.
            for (int f = 0; f < n; ++f)
                std::memcpy(w.sorted + (size_t)f * S, frames[f] + at, (size_t)S * sizeof(unsigned short));
            for (int k = 0; k < network->count; ++k) {
                unsigned short *a = w.sorted + (size_t)network->pairs[k].first * S;
                unsigned short *b = w.sorted + (size_t)network->pairs[k].second * S;
                for (int i = 0; i < S; ++i) {
                    const unsigned short x = a[i], y = b[i];
                    a[i] = x < y ? x : y;
                    b[i] = x < y ? y : x;
                }
            }
        }
        auto sortedRow = [&](int j) { return w.sorted + (size_t)j * S; };

        if (v.mode == 3 && network) {
            for (int i = 0; i < S; ++i) {
                w.acceptedSum[i] = 0;
                w.accepted[i] = 0;
            }
            const float kl = 65535.0f * v.kLow, kh = 65535.0f * v.kHigh;
            for (int j = 0; j < n; ++j) {
                const int lo = std::max(0, j - 4), hi = std::min(n, j + 5), size = hi - lo;
                const unsigned short *value = sortedRow(j);
                for (int i = 0; i < S; ++i) {
                    int windowSum = 0;
                    for (int k = lo; k < hi; ++k)
                        windowSum += sortedRow(k)[i];
                    const float centre = integerLocalMean ? (float)(windowSum / size)
                                                          : (float)windowSum / (float)size;
                    const int low = bound(centre - kl * w.dev[i]);
                    const int high = bound(centre + kh * w.dev[i]);
                    const int x = value[i];
                    const bool in = low <= x && x <= high;
                    w.acceptedSum[i] += in ? x : 0;
                    w.accepted[i] += in;
                }
            }
        } else if (v.mode == 3) {
            for (int i = 0; i < S; ++i) {
                for (int f = 0; f < n; ++f)
                    w.list[f] = frames[f][at + i];
                clipLocal(w, (size_t)i, n, w.dev[i], v.kLow, v.kHigh, integerLocalMean);
            }
        } else {
            if (v.mode == 2) {
                if (network) {
                    const unsigned short *middle = sortedRow(n / 2);
                    for (int i = 0; i < S; ++i)
                        w.centre[i] = (float)middle[i] / 65535.0f;
                } else {
                    for (int i = 0; i < S; ++i) {
                        for (int f = 0; f < n; ++f)
                            w.list[f] = frames[f][at + i];
                        std::nth_element(w.list, w.list + n / 2, w.list + n);
                        w.centre[i] = (float)w.list[n / 2] / 65535.0f;
                    }
                }
            }
            for (int i = 0; i < S; ++i) {
                w.low[i] = bound((w.centre[i] - v.kLow * w.dev[i]) * 65535.0f);
                w.high[i] = bound((w.centre[i] + v.kHigh * w.dev[i]) * 65535.0f);
                w.acceptedSum[i] = 0;
                w.accepted[i] = 0;
            }
            for (int f = 0; f < n; ++f) {
                const unsigned short *p = frames[f] + at;
                for (int i = 0; i < S; ++i) {
                    const int value = p[i];
                    const bool in = w.low[i] <= value && value <= w.high[i];
                    w.acceptedSum[i] += in ? value : 0;
                    w.accepted[i] += in;
                }
            }
        }

        unsigned int *out = v.output + (size_t)(v.firstRow + ry) * S;
        for (int i = 0; i < S; ++i) {
            out[i] = w.accepted[i] > 0 ? (unsigned)(w.acceptedSum[i] / w.accepted[i]) : 0u;
            rejected[i % 3] += n - w.accepted[i];
        }
    }
}

inline bool usesNetwork(int mode, int n) { return (mode == 2 || mode == 3) && n <= kNetworkFrames; }

inline void addTo(int *counter, int64_t amount)
{
    if (counter)
        *counter = (int)((int64_t)*counter + amount);
}

inline bool validStrip(int count, int firstRow, int endRow, int width,
                       const unsigned short *const *frames, const unsigned int *output)
{
    return count > 0 && width > 0 && width <= (1 << 28) && endRow > firstRow && firstRow >= 0 && frames && output;
}

} // namespace

extern "C" {

void MP_Task_calcPixelAddToStack(TaskFuncParams p)
{
    const StackVars &v = *static_cast<const StackVars *>(p.vars);
    const size_t from = (size_t)p.starty * v.width * 3, to = (size_t)p.endy * v.width * 3;
    unsigned int *acc = v.accumulator;
    const unsigned short *frame = v.frame;
    for (size_t i = from; i < to; ++i)
        acc[i] += frame[i];
}

int MP_UI_calcAddToStack(int width, int height, unsigned int *accumulator, const unsigned short *frame)
{
    if (!accumulator || !frame || width <= 0 || height <= 0)
        return 0;
    StackVars &v = g_stack;
    v.width = width;
    v.accumulator = accumulator;
    v.frame = frame;
    TaskFuncParams t{};
    t.vars = &v;
    MP_RunRowBands(MP_Task_calcPixelAddToStack, t, 0, height);
    v = StackVars{};
    return 0;
}

void MP_task_CalcSigmaClipping(TaskFuncParams p)
{
    const ClipVars &v = *static_cast<const ClipVars *>(p.vars);
    for (int f = 0; f < v.count; ++f)
        if (!v.frames[f])
            return;
    ClipRow w;
    if (!w.allocate(v.width * 3, v.count, v.network != nullptr))
        return;
    int64_t rejected[3] = {0, 0, 0};
    clipRows(v, v.frames, v.count, p.starty, p.endy, w, v.network, false, rejected);
    for (int c = 0; c < 3; ++c)
        v.slots[c][p.part] = (int)rejected[c];
}

int MP_MT_CalcSigmaClipping(int mode, int count, int firstRow, int endRow, int width,
                            const unsigned short *const *frames, float kLow, float kHigh,
                            unsigned int *output, int *rejectedRed, int *rejectedGreen,
                            int *rejectedBlue)
{
    if (!validStrip(count, firstRow, endRow, width, frames, output))
        return 0;
    const int bands = 2 * MP_TaskCount();
    auto slots = mp_series::allocate<int>((size_t)bands * 3, true);
    if (!slots)
        return 0;
    ClipVars &v = g_clip;
    v.mode = mode;
    v.count = count;
    v.firstRow = firstRow;
    v.width = width;
    v.frames = frames;
    v.kLow = kLow;
    v.kHigh = kHigh;
    v.output = output;
    for (int c = 0; c < 3; ++c)
        v.slots[c] = slots.get() + (size_t)c * bands;
    SortNetwork network;
    if (usesNetwork(mode, count) && network.build(count))
        v.network = &network;
    TaskFuncParams t{};
    t.vars = &v;
    MP_QueueNumberedRowBands(MP_task_CalcSigmaClipping, t, 0, endRow - firstRow, bands);
    C_WaitTasks();
    v = ClipVars{};

    int *counters[3] = {rejectedRed, rejectedGreen, rejectedBlue};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < bands; ++i)
            addTo(counters[c], slots[(size_t)c * bands + i]);
    return 0;
}

int MP_UI_CalcSigmaClipping(int mode, int count, int firstRow, int endRow, int width,
                            const unsigned short *const *frames, float kLow, float kHigh,
                            unsigned int *output, int *rejectedRed, int *rejectedGreen,
                            int *rejectedBlue)
{
    if (!validStrip(count, firstRow, endRow, width, frames, output))
        return 0;
    // A missing frame takes no part at all: not in the mean, the deviation,
    // the band test or the rejection count.
    auto present = mp_series::allocate<const unsigned short *>((size_t)count);
    if (!present)
        return 0;
    int n = 0;
    for (int f = 0; f < count; ++f)
        if (frames[f])
            present[n++] = frames[f];
    ClipVars v;
    v.mode = mode;
    v.firstRow = firstRow;
    v.width = width;
    v.kLow = kLow;
    v.kHigh = kHigh;
    v.output = output;
    if (n == 0) {
        std::fill(output + (size_t)firstRow * width * 3, output + (size_t)endRow * width * 3, 0u);
        return 0;
    }
    ClipRow w;
    SortNetwork network;
    const bool useNetwork = usesNetwork(mode, n) && network.build(n);
    if (!w.allocate(width * 3, n, useNetwork))
        return 0;
    int64_t rejected[3] = {0, 0, 0};
    clipRows(v, present.get(), n, 0, endRow - firstRow, w, useNetwork ? &network : nullptr, true,
             rejected);
    addTo(rejectedRed, rejected[0]);
    addTo(rejectedGreen, rejected[1]);
    addTo(rejectedBlue, rejected[2]);
    return 0;
}

} // extern "C"
