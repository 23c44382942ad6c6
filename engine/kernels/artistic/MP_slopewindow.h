// The slope window of the relief and streak drivers: around every pixel the
// rows -R..R (clipped at the top and bottom) and, in the row at offset ky,
// the columns -h(ky)..h(ky) of the kernel window, h limited to R because the
// slope weights end at R. Columns beyond the left and right edges are
// dropped, or wrap around the width in panorama mode.
//
// A walk hands every sample to an accumulator, rows top to bottom and
// columns left to right: acc.sample(value, kx, ky) per sample and
// acc.endRow(ky, count) after each row. The lane walk does the same for
// eight neighbouring pixels at once whose windows lie inside the row; every
// lane adds its own samples in the order of the single walk, so each pixel
// gets exactly the sums of its own walk.
#ifndef TAVINOR_MP_SLOPEWINDOW_H
#define TAVINOR_MP_SLOPEWINDOW_H

#include "MP_calc.h"
#include "MP_imagepasses.h"
#include "kernels/artistic/MP_artistic.h"

#include <algorithm>
#include <cstring>

// Eight single-precision lanes.
typedef float MP_f8 __attribute__((vector_size(32)));
constexpr int MP_SLOPE_LANES = 8;

struct MP_SlopeWindow {
    int width = 0, height = 0;
    int radius = 1;              // R, 1..50
    int panorama = 0;            // columns wrap around
    int zone = 0;                // widest half-width of the rows in use
    const float *plane = nullptr; // one value per pixel
    int half[2 * MP_MAX_LT_KERNELSIZE + 1] = {}; // h(ky) at half[ky + 50]
};

// The window of radius R (limited to 1..50) over `plane`, half-widths from
// the record's kernel window table.
inline void MP_SetSlopeWindow(MP_SlopeWindow &v, int width, int height, int R, int panorama, const float *plane,
                              const MP_Params *params)
{
    v.width = width;
    v.height = height;
    v.radius = std::clamp(R, 1, MP_MAX_LT_KERNELSIZE);
    v.panorama = panorama != 0;
    v.plane = plane;
    v.zone = 0;
    for (int ky = -v.radius; ky <= v.radius; ++ky) {
        const int h = std::clamp((int)params->lx[MP_LX_CENTER + ky], 0, v.radius);
        v.half[ky + MP_MAX_LT_KERNELSIZE] = h;
        v.zone = std::max(v.zone, h);
    }
}

// The window of pixel (x, y), one sample at a time.
template <class Acc> inline void MP_SlopeWalk(const MP_SlopeWindow &v, int x, int y, Acc &acc)
{
    const int W = v.width;
    const int k0 = std::max(-v.radius, -y), k1 = std::min(v.radius, v.height - 1 - y);
    for (int ky = k0; ky <= k1; ++ky) {
        const int h = v.half[ky + MP_MAX_LT_KERNELSIZE];
        const float *row = v.plane + (size_t)(y + ky) * (size_t)W;
        if (!v.panorama || (x - h >= 0 && x + h < W)) {
            const int a = std::max(-h, -x), b = std::min(h, W - 1 - x);
            for (int kx = a; kx <= b; ++kx)
                acc.sample(row[x + kx], kx, ky);
            acc.endRow(ky, b - a + 1);
        } else {
            for (int kx = -h; kx <= h; ++kx)
                acc.sample(row[MP_WrapColumn(x + kx, W)], kx, ky);
            acc.endRow(ky, 2 * h + 1);
        }
    }
}

// The windows of pixels x .. x + 7 of row y, all inside the row.
template <class Acc> inline void MP_SlopeWalkLanes(const MP_SlopeWindow &v, int x, int y, Acc &acc)
{
    const int k0 = std::max(-v.radius, -y), k1 = std::min(v.radius, v.height - 1 - y);
    for (int ky = k0; ky <= k1; ++ky) {
        const int h = v.half[ky + MP_MAX_LT_KERNELSIZE];
        const float *row = v.plane + (size_t)(y + ky) * (size_t)v.width + (size_t)x;
        for (int kx = -h; kx <= h; ++kx) {
            MP_f8 m;
            std::memcpy(&m, row + kx, sizeof m);
            acc.sample(m, kx, ky);
        }
        acc.endRow(ky, 2 * h + 1);
    }
}

// Runs one row: pixel(x) for the border columns, lanes(x) for groups of
// eight interior columns (windows inside the row), pixel(x) for the rest.
template <class Pixel, class Lanes> inline void MP_SlopeRow(const MP_SlopeWindow &v, Pixel &&pixel, Lanes &&lanes)
{
    const int W = v.width;
    const int m0 = std::min(v.zone, W), m1 = std::max(m0, W - v.zone);
    int x = 0;
    for (; x < m0; ++x)
        pixel(x);
    for (; x + MP_SLOPE_LANES <= m1; x += MP_SLOPE_LANES)
        lanes(x);
    for (; x < W; ++x)
        pixel(x);
}

#endif
