// Neighbourhood HDR weights that compute every window sample directly, on
// the caller's thread, and report their progress row by row.
#include "kernels/weightmap/MP_hdrweights.h"

namespace {

// Progress before every P-th row, P = max(1, trunc(100000 / (height + 1))).
void rowProgress(int y, int height)
{
    const int P = std::max(1, 100000 / (height + 1));
    if (y % P == 0)
        C_AddMessage((unsigned int)_category, (float)y / (float)height * _progressdelta + _progressstart);
}

inline float pixelLuminance(const MP_HDRVars &v, const uint16_t *px)
{
    return (float)px[0] / 65535.0f * v.lum[0] + (float)px[1] / 65535.0f * v.lum[1] +
           (float)px[2] / 65535.0f * v.lum[2];
}

// The float luminance plane of the distance and entropy members.
inline float planeLuminance(const MP_HDRVars &v, const uint16_t *px)
{
    return ((float)px[0] * v.lum[0] + (float)px[1] * v.lum[1] + (float)px[2] * v.lum[2]) * (1.0f / 65535.0f);
}

// The per-sample spatial factor expf(-(kx^2 + ky^2) t).
inline float spatial(const MP_HDRVars &v, int kx, int ky) { return expf(-(float)(kx * kx + ky * ky) * v.t); }

// Runs weight(x, y, i) for every pixel, with progress before each row.
template <class F> void pixelPass(MP_HDRVars &v, F weight)
{
    for (int y = 0; y < v.height; ++y) {
        rowProgress(y, v.height);
        for (int x = 0; x < v.width; ++x) {
            const size_t i = (size_t)y * (size_t)v.width + (size_t)x;
            v.dest[i] = MP_HDRWeightCode(MP_Clamp01(weight(x, y, i)));
        }
    }
}

void begin(MP_HDRVars &v, unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
           MP_Params *params)
{
    MP_HDRBegin(v, width, height, source, dest, params, 16384.0f);
    const MP_HDRWindow w = MP_HDRWindowOf(params);
    v.radius = w.radius;
    v.step = w.step;
    v.t = w.t;
}

// The luminance plane in the scratch, or null.
float *luminancePlane(const MP_HDRVars &v)
{
    const size_t n = (size_t)v.width * (size_t)v.height;
    if (n > SIZE_MAX / sizeof(float))
        return nullptr;
    return static_cast<float *>(MP_UpdateBuffer(std::max<size_t>(n * sizeof(float), 1)));
}

} // namespace

extern "C" {

int MP_calcPixelHDRdistance(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    begin(v, width, height, source, dest, params);
    v.b = 1.99f * params->p[1][0] + 0.001f;
    float *L = luminancePlane(v);
    if (!L)
        return -1;
    if (v.height < 1)
        return 0;
    MP_HDRFillSpatial(v);
    MP_temp_table[0] = 0.0f;
    for (int i = 1; i < 65536; ++i)
        MP_temp_table[i] = (float)i * MP_pow(1.0f - (float)i / 65535.0f, v.b) / 65535.0f;
    const size_t n = (size_t)v.width * (size_t)v.height;
    for (size_t i = 0; i < n; ++i)
        L[i] = planeLuminance(v, v.source + 3 * i);
    pixelPass(v, [&](int x, int y, size_t i) {
        const float l0 = L[i];
        float N = 0.0f, D = 0.0f;
        MP_HDRWalk(v, x, y, v.step, [&](const float *sp, size_t row, int kx, int) {
            const float l = L[row + kx];
            const float u = sp[kx] / (fabsf(l0 - l) + 0.001f);
            N += u * MP_temp_table[std::clamp(MP_HDRTruncInt(l * 65535.0f), 0, 65535)];
            D += u;
        });
        return (1.0f - fabsf(v.d - l0)) * N / D * v.W;
    });
    return 0;
}

int MP_calcPixelHDRrgrbgb(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    begin(v, width, height, source, dest, params);
    v.b = (1.0f - params->p[1][0]) * 1.99f + 0.001f;
    pixelPass(v, [&](int x, int y, size_t i) {
        const float l0 = pixelLuminance(v, v.source + 3 * i);
        float N = 0.0f, D = 0.0f;
        MP_HDRWalk(v, x, y, v.step, [&](const float *, size_t row, int kx, int ky) {
            const uint16_t *px = v.source + 3 * (row + kx);
            const float e = spatial(v, kx, ky) / (fabsf(l0 - pixelLuminance(v, px)) + 0.001f);
            const float r = (float)px[0] / 65535.0f, g = (float)px[1] / 65535.0f, b = (float)px[2] / 65535.0f;
            const float U = MP_pow(fabsf(r - g) * v.lum[2] + fabsf(r - b) * v.lum[1] + fabsf(g - b) * v.lum[0], v.b);
            N += U * e;
            D += e;
        });
        return (1.0f - fabsf(v.d - l0)) * N / D * v.W;
    });
    return 0;
}

int MP_calcPixelHDRgradient(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    begin(v, width, height, source, dest, params);
    pixelPass(v, [&](int x, int y, size_t i) {
        const uint16_t *p0 = v.source + 3 * i;
        const float l0 = pixelLuminance(v, p0);
        float D = 0.0f, G[3] = {0.0f, 0.0f, 0.0f};
        MP_HDRWalk(v, x, y, v.step, [&](const float *, size_t row, int kx, int ky) {
            const uint16_t *px = v.source + 3 * (row + kx);
            const float e = spatial(v, kx, ky) / (fabsf(l0 - pixelLuminance(v, px)) + 0.001f);
            D += e;
            for (int c = 0; c < 3; ++c)
                G[c] += (float)std::abs((int)px[c] - (int)p0[c]) / 65535.0f * e;
        });
        return (1.0f - fabsf(v.d - l0)) * (G[0] / D * v.lum[0] + G[1] / D * v.lum[1] + G[2] / D * v.lum[2]) * v.W;
    });
    return 0;
}

int MP_calcPixelHDRentropy(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    begin(v, width, height, source, dest, params);
    float *L = luminancePlane(v);
    if (!L)
        return -1;
    for (int y = 0; y < v.height; ++y) {
        rowProgress(y, v.height);
        const size_t row = (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x)
            L[row + x] = planeLuminance(v, v.source + 3 * (row + x));
    }
    pixelPass(v, [&](int x, int y, size_t i) {
        const float l0 = L[i];
        float N = 0.0f, D = 0.0f;
        MP_HDRWalk(v, x, y, v.step, [&](const float *, size_t row, int kx, int ky) {
            const float l = L[row + kx];
            const float e = spatial(v, kx, ky) / (fabsf(l0 - l) + 0.001f);
            N += MP_log2(0.999f * l + 0.001f) * l * e;
            D += e;
        });
        return (1.0f - fabsf(v.d - l0)) * -N / D * v.W;
    });
    return 0;
}

} // extern "C"
