// Colour-space conversion of a working image through CIE XYZ: a matrix into
// XYZ (p[3], row by row) and one out of it (p[4]), in fixed point. Used at
// load time on full-size images, in place.
#include "kernels/colour/MP_colour.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

struct ConversionVars {
    int width = 0;
    const uint16_t *source = nullptr;
    uint16_t *dest = nullptr;
};

ConversionVars TaskParamsV;

// trunc(v * 1024). The magnitude is limited to 2^24 (a matrix value of
// 16384), far beyond any colour space, so that no sum below leaves 64 bits.
inline int64_t coefficient(float v)
{
    constexpr float kLimit = 16777216.0f;
    const float x = v * 1024.0f;
    if (!(x == x))
        return 0;
    return (int64_t)(int)(x < -kLimit ? -kLimit : (x > kLimit ? kLimit : x));
}

template <class T> inline uint16_t toSample(T v) { return (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v)); }

// Whether every sum of the two stages stays below 2^31 in magnitude.
bool fitsIn32Bits(const int64_t *a, const int64_t *b)
{
    constexpr int64_t kMax = 0x7fffffff;
    int64_t xyz = 0;
    for (int r = 0; r < 3; ++r) {
        const int64_t sum = (std::abs(a[3 * r]) + std::abs(a[3 * r + 1]) + std::abs(a[3 * r + 2])) * 65535;
        if (sum > kMax)
            return false;
        xyz = std::max(xyz, (sum >> 8) + 1);
    }
    for (int r = 0; r < 3; ++r)
        if ((std::abs(b[3 * r]) + std::abs(b[3 * r + 1]) + std::abs(b[3 * r + 2])) * xyz > kMax)
            return false;
    return true;
}

template <class T>
inline void convertPixel(const T *a, const T *b, const uint16_t *s, uint16_t *d)
{
    const T R = s[0], G = s[1], B = s[2];
    const T X = (a[0] * R + a[1] * G + a[2] * B) >> 8;
    const T Y = (a[3] * R + a[4] * G + a[5] * B) >> 8;
    const T Z = (a[6] * R + a[7] * G + a[8] * B) >> 8;
    d[0] = toSample((b[0] * X + b[1] * Y + b[2] * Z) >> 12);
    d[1] = toSample((b[3] * X + b[4] * Y + b[5] * Z) >> 12);
    d[2] = toSample((b[6] * X + b[7] * Y + b[8] * Z) >> 12);
}

// n pixels from s to d (the same buffer or disjoint ones).
template <class T>
__attribute__((target_clones("avx2", "default"), noinline)) void convertPixels(const T *a, const T *b,
                                                                              const uint16_t *s, uint16_t *d,
                                                                              size_t n)
{
    for (size_t i = 0; i < n; ++i)
        convertPixel(a, b, s + 3 * i, d + 3 * i);
}

} // namespace

extern "C" {

// The sums are formed in 64 bits, so larger matrices cannot wrap; where
// every sum of a matrix pair provably stays within 32 bits (all standard
// spaces) the same arithmetic runs in 32 bits, which vectorises. Right
// shifts round toward minus infinity.
void MP_Task_calcPixelColorSpaceConversion(TaskFuncParams p)
{
    const ConversionVars &v = *static_cast<const ConversionVars *>(p.vars);
    int64_t a[9], b[9];
    for (int i = 0; i < 9; ++i) {
        a[i] = coefficient(p.params->p[3][i]);
        b[i] = coefficient(p.params->p[4][i]);
    }
    const size_t n0 = (size_t)p.starty * (size_t)v.width, n1 = (size_t)p.endy * (size_t)v.width;
    if (fitsIn32Bits(a, b)) {
        int32_t a32[9], b32[9];
        for (int i = 0; i < 9; ++i) {
            a32[i] = (int32_t)a[i];
            b32[i] = (int32_t)b[i];
        }
        convertPixels<int32_t>(a32, b32, v.source + 3 * n0, v.dest + 3 * n0, n1 - n0);
    } else {
        convertPixels<int64_t>(a, b, v.source + 3 * n0, v.dest + 3 * n0, n1 - n0);
    }
}

int MP_calcPixelColorSpaceConversion(unsigned int width, unsigned int height, unsigned short *source,
                                     unsigned short *dest, unsigned int bytesPerPixelIn,
                                     unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    ConversionVars &v = TaskParamsV;
    v.width = (int)width;
    v.source = source;
    v.dest = dest;
    TaskFuncParams tmpl{};
    tmpl.params = params;
    tmpl.vars = &v;
    MP_RunMainRowBlocks(MP_Task_calcPixelColorSpaceConversion, tmpl, (int)height, 64, 0);
    return 0;
}

} // extern "C"
