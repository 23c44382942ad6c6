// Small helpers shared by the exposure-series tools of this folder: the
// noise-mask response, whole-picture mean luminance and mean colour, and the
// row-band pass with one partial sum per band.
#ifndef TAVINOR_MP_SERIES_COMMON_H
#define TAVINOR_MP_SERIES_COMMON_H

#include "MP_calc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace mp_series {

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

// Mean luminance 0..1 of all pixels with the engine's luminance weights:
// per row, the channel sums (32-bit integers) weighted into a single-precision
// total; rows wider than 29,999 pixels accumulate per pixel.
inline float averageLuminanceFull(const unsigned short *picture, int width, int height)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    float wr, wg, wb;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    const float inv = 1.0f / 65535.0f;
    float total = 0.0f;
    for (int y = 0; y < height; ++y) {
        const unsigned short *p = row(picture, width, y);
        if (width <= 29999) {
            uint32_t r = 0, g = 0, b = 0;
            for (int x = 0; x < width; ++x) {
                r += p[3 * x];
                g += p[3 * x + 1];
                b += p[3 * x + 2];
            }
            total += (float)r * inv * wr + (float)g * inv * wg + (float)b * inv * wb;
        } else {
            for (int x = 0; x < width; ++x)
                total += wr * (float)p[3 * x] + wg * (float)p[3 * x + 1] + wb * (float)p[3 * x + 2];
        }
    }
    const float area = (float)width * (float)height;
    float mean = width <= 29999 ? total / area : total * inv / area;
    return mean < 0.0f ? 0.0f : (mean > 1.0f ? 1.0f : mean);
}

// Mean of each channel 0..1 over all pixels, each clamped into 0..1.
inline void averageRGBFull(const unsigned short *picture, int width, int height, float *r, float *g,
                           float *b)
{
    float s[3] = {0.0f, 0.0f, 0.0f};
    if (picture && width > 0 && height > 0) {
        const size_t n = (size_t)width * (size_t)height;
        for (size_t i = 0; i < n; ++i) {
            s[0] += (float)picture[3 * i];
            s[1] += (float)picture[3 * i + 1];
            s[2] += (float)picture[3 * i + 2];
        }
        const float area = (float)width * (float)height;
        for (float &v : s) {
            v = v * (1.0f / 65535.0f) / area;
            v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        }
    }
    if (r) *r = s[0];
    if (g) *g = s[1];
    if (b) *b = s[2];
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

} // namespace mp_series

#endif
