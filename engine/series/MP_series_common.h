// Small helpers shared by the exposure-series tools of this folder: the
// noise-mask response and the row-band pass with one partial sum per band.
#ifndef TAVINOR_MP_SERIES_COMMON_H
#define TAVINOR_MP_SERIES_COMMON_H

#include "MP_calc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace mp_series {

// A block from the C allocator (what the engine's passes allocate with),
// freed with the owner; null when it cannot be had or count * sizeof(T)
// does not fit. For plain element types only: nothing is constructed.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <class T>
using Buffer = std::unique_ptr<T[], FreeDeleter>;
template <class T>
Buffer<T> allocate(size_t count, bool zeroed = false)
{
    if (count > (size_t)-1 / sizeof(T))
        return Buffer<T>();
    const size_t n = count > 0 ? count : 1;
    return Buffer<T>(static_cast<T *>(zeroed ? std::calloc(n, sizeof(T)) : std::malloc(n * sizeof(T))));
}

// Noise-mask response (1, -2, 1 / -2, 4, -2 / 1, -2, 1) on R + G + B of the
// pixel x of row r0 with the rows rm above and rp below.
inline int noiseResponse(const unsigned short *rm, const unsigned short *r0,
                         const unsigned short *rp, int x)
{
    const int l = 3 * (x - 1), c = 3 * x, r = 3 * (x + 1);
    const int sUL = rm[l] + rm[l + 1] + rm[l + 2], sU = rm[c] + rm[c + 1] + rm[c + 2],
              sUR = rm[r] + rm[r + 1] + rm[r + 2];
    const int sL = r0[l] + r0[l + 1] + r0[l + 2], sC = r0[c] + r0[c + 1] + r0[c + 2],
              sR = r0[r] + r0[r + 1] + r0[r + 2];
    const int sDL = rp[l] + rp[l + 1] + rp[l + 2], sD = rp[c] + rp[c + 1] + rp[c + 2],
              sDR = rp[r] + rp[r + 1] + rp[r + 2];
    return sUL + sUR + sDL + sDR - 2 * (sU + sL + sR + sD) + 4 * sC;
}

// The 14-bit luminance index of a pixel with the engine's luminance weights
// (each x 16384, truncated): (R * wr + G * wg + B * wb) >> 16, limited to
// 16383.
struct LumIndex {
    unsigned wr, wg, wb;
    static LumIndex current();
    unsigned sum(const unsigned short *p) const { return p[0] * wr + p[1] * wg + p[2] * wb; }
    unsigned operator()(const unsigned short *p) const
    {
        const unsigned v = sum(p) >> 16;
        return v > 16383u ? 16383u : v;
    }
};

// Cumulative histogram (16384 bins, cumulative[b] = pixels with an index up
// to b) of the luminance index over the pixels at x = 0, colStep, ... and
// y = 0, rowStep, ...; gives the number of pixels counted.
int64_t cumulativeLumHistogram(const unsigned short *image, int width, int height, int colStep,
                               int rowStep, const LumIndex &lum, int64_t *cumulative);

// The weight-map brush's paint stroke with the brush type given (the
// engine's brush type setting is not read or written).
void paintBrush(int type, int width, int height, short *map, float cx, float cy, float radius,
                float strength);

// Colour ramp of 256 RGB48 entries through six key colours (0..1): entry i
// at t = i / 256 * 5 between keys trunc(t) and trunc(t) + 1.
void buildRamp(const float keys[6][3], unsigned short ramp[256][3]);

inline const unsigned short *row(const unsigned short *picture, int width, int y)
{
    return picture + (size_t)y * (size_t)width * 3;
}

// Sum of |M| over x = x0, x0 + step, ... < x1 of one row, added in order to sum.
inline float addRowResponse(const unsigned short *picture, int width, int y, int x0, int x1,
                            int step, float sum)
{
    const unsigned short *rm = row(picture, width, y - 1);
    const unsigned short *r0 = row(picture, width, y);
    const unsigned short *rp = row(picture, width, y + 1);
    for (int x = x0; x < x1; x += step)
        sum += (float)std::abs(noiseResponse(rm, r0, rp, x));
    return sum;
}

// Per-band partial sums of a row-band pass. The engine's band cutting gives
// every band a distinct first row, so each task keeps its sum in the slot of
// that row; adding all slots in row order adds the bands in order (the empty
// slots add exact zeros).
struct BandSums {
    std::unique_ptr<float[]> slots;
    int rows = 0;

    bool allocate(int height)
    {
        rows = height > 0 ? height : 0;
        slots.reset(new (std::nothrow) float[(size_t)rows + 1]());
        return slots != nullptr;
    }
    float total() const
    {
        float sum = 0.0f;
        for (int i = 0; i < rows; ++i)
            sum += slots[i];
        return sum;
    }
};

// Runs task over the row bands of [0, height) with vars.slots pointing at one
// partial sum per band, and gives the total of the band sums. false (and no
// pass) when the sums cannot be held.
template <class Vars>
bool runBandSums(MP_TaskFunc task, Vars &vars, int height, float &total)
{
    BandSums sums;
    if (!sums.allocate(height))
        return false;
    vars.slots = sums.slots.get();
    TaskFuncParams t{};
    t.vars = &vars;
    MP_RunRowBands(task, t, 0, height);
    vars.slots = nullptr;
    total = sums.total();
    return true;
}

} // namespace mp_series

#endif
