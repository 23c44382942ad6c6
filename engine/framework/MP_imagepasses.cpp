// Image passes shared by several filter families.
#include "MP_imagepasses.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

float localexp[MP_LOCALEXP_SIDE * MP_LOCALEXP_SIDE];

extern "C" void MP_FillLocalexpRows(int K0, int K1, int radius, float factor)
{
    for (int K = K0; K <= K1; ++K) {
        float *row = MP_LocalexpRow(K);
        for (int P = -radius; P <= radius; ++P) {
            // Limited before the conversion: the far columns of a wide
            // window with a large factor would not fit an int.
            const float n = (float)(K * K + P * P) * factor;
            row[P] = MP_exp_table[n < 65535.0f ? (int)n : 65535];
        }
    }
}

extern "C" void MP_FillSlopeWeightRows(int R, int shape)
{
    R = std::clamp(R, 1, MP_MAX_LT_KERNELSIZE);
    float *w = localexp + MP_MAX_LT_KERNELSIZE;
    float *aw = localexp + MP_LOCALEXP_SIDE + MP_MAX_LT_KERNELSIZE;
    const float v = (float)(R * R);
    for (int d = -R; d <= R; ++d) {
        const float sign = d > 0 ? 1.0f : (d < 0 ? -1.0f : 0.0f);
        w[d] = shape == MP_SLOPE_WEIGHTS_BELL ? sign * expf(-(float)(d * d) / v) / (3.1415927f * v)
                                              : sign * (float)R / (float)(std::abs(d) + 1);
        aw[d] = fabsf(w[d]);
    }
}

void MP_LuminanceRows(const uint16_t *image, uint16_t *plane, int width, int y0, int y1, const MP_Params *params)
{
    const MP_LumWeights14 w = MP_MakeLumWeights14(params);
    const size_t n0 = (size_t)y0 * (size_t)width, n1 = (size_t)y1 * (size_t)width;
    for (size_t i = n0; i < n1; ++i)
        plane[i] = (uint16_t)MP_FixedLuminance(w, image + 3 * i);
}

void MP_LuminanceFloatRows(const uint16_t *image, float *plane, int width, int y0, int y1, const MP_Params *params)
{
    const MP_LumWeights14 w = MP_MakeLumWeights14(params);
    const size_t n0 = (size_t)y0 * (size_t)width, n1 = (size_t)y1 * (size_t)width;
    for (size_t i = n0; i < n1; ++i)
        plane[i] = (float)MP_FixedLuminance(w, image + 3 * i) * MP_SAMPLE_TO_UNIT;
}

void MP_BlendEffectRows(const MP_PixelTail &tail, const uint16_t *source, const uint16_t *effect, uint16_t *dest,
                        int width, int y0, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = 3 * ((size_t)y * width + x);
            const MP_RGBf c0 = MP_LoadRGB16(source + i);
            MP_StoreRGB16(dest + i, MP_ApplyLayerAndGeometry(tail, x, y, c0, MP_LoadRGB16(effect + i)));
        }
}
