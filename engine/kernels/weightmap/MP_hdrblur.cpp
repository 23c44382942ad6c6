// Box blur of a 16-bit weight map: a horizontal running sum into an
// intermediate plane, then a vertical one into the destination, repeated.
// Runs on the caller's thread; in panorama mode the left and right borders
// are neighbours.
#include "kernels/weightmap/MP_hdrweights.h"

#include <cstring>

namespace {

// trunc(v) limited to the int range; 0 for a value that is not a number.
inline int64_t truncCount(float v) { return MP_HDRTruncInt(v); }

// The box result of a sum over 2r entries, q = trunc(65536 / 2r).
inline uint16_t boxOf(uint64_t sum, uint64_t q) { return (uint16_t)(((sum >> 8) * q) >> 8); }

// Row by row: out[x] = box over the columns x - r + 1 .. x + r, columns
// clamped to the row or (panorama) wrapped around.
void horizontalPass(const uint16_t *src, uint16_t *out, int width, int height, int r, uint64_t q, bool wrap)
{
    auto column = [&](int x) {
        if (wrap)
            return ((x % width) + width) % width;
        return std::clamp(x, 0, width - 1);
    };
    for (int y = 0; y < height; ++y) {
        const uint16_t *row = src + (size_t)y * (size_t)width;
        uint16_t *dst = out + (size_t)y * (size_t)width;
        uint64_t sum = 0;
        for (int o = -r; o < r; ++o)
            sum += row[column(o)];
        for (int x = 0; x < width; ++x) {
            sum += row[column(x + r)];
            sum -= row[column(x - r)];
            dst[x] = boxOf(sum, q);
        }
    }
}

// Column by column (one row of running column sums): rows clamped.
void verticalPass(const uint16_t *src, uint16_t *out, uint64_t *columns, int width, int height, int r, uint64_t q)
{
    auto row = [&](int y) { return src + (size_t)std::clamp(y, 0, height - 1) * (size_t)width; };
    for (int x = 0; x < width; ++x)
        columns[x] = (uint64_t)r * row(0)[x];
    for (int y = 0; y < r; ++y) {
        const uint16_t *s = row(y);
        for (int x = 0; x < width; ++x)
            columns[x] += s[x];
    }
    for (int y = 0; y < height; ++y) {
        const uint16_t *add = row(y + r), *remove = row(y - r);
        uint16_t *dst = out + (size_t)y * (size_t)width;
        for (int x = 0; x < width; ++x) {
            columns[x] = columns[x] + add[x] - remove[x];
            dst[x] = boxOf(columns[x], q);
        }
    }
}

} // namespace

extern "C" int MP_calcPixelHDRlinBlurHorVer(unsigned int width, unsigned int height, unsigned short *source,
                                            unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const size_t pixels = (size_t)width * height;
    // The column sums are 64-bit (a box of more than 32,768 entries passes
    // 2^31); the intermediate plane holds 16-bit entries whatever the
    // output format says.
    uint64_t *columns = MP_HDRAlloc<uint64_t>(width);
    uint16_t *plane = columns ? MP_HDRAlloc<uint16_t>(pixels) : nullptr;
    if (!plane) {
        std::free(columns);
        return -1;
    }
    int64_t r = truncCount(params->p[0][0] / params->p[1][0]);
    const int64_t passes = truncCount(params->p[1][0]);
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    for (int64_t n = 0; r > 0 && n < passes; ++n) {
        if ((int64_t)width <= r)
            r = (int64_t)width - 1;
        if (r == 0) {
            // One column: no box to divide by; the map stays as it is.
            if (dest != source)
                std::memcpy(dest, source, pixels * sizeof(uint16_t));
            break;
        }
        const uint64_t q = (uint64_t)(65536 / (2 * r));
        horizontalPass(source, plane, (int)width, (int)height, (int)r, q, wrap);
        verticalPass(plane, dest, columns, (int)width, (int)height, (int)r, q);
    }
    std::free(plane);
    std::free(columns);
    return 0;
}
