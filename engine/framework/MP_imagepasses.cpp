// Image passes shared by several filter families.
#include "MP_imagepasses.h"

#include <algorithm>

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

void MP_LuminanceRows(const uint16_t *image, uint16_t *plane, int width, int y0, int y1, const MP_Params *params)
{
    const MP_LumWeights14 w = MP_MakeLumWeights14(params);
    const size_t n0 = (size_t)y0 * (size_t)width, n1 = (size_t)y1 * (size_t)width;
    for (size_t i = n0; i < n1; ++i)
        plane[i] = (uint16_t)MP_FixedLuminance(w, image + 3 * i);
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
