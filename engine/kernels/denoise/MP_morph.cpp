// Pieces shared by the neighbourhood denoise and smoothing filters: the
// fixed-point luminance plane, the blend of an effect image and the
// error-diffusion scan.
#include "kernels/denoise/MP_morph.h"

#include <algorithm>

void MP_MorphLuminanceRows(const uint16_t *image, uint16_t *plane, int width, int y0, int y1,
                           const MP_Params *params)
{
    const uint32_t wr = (uint32_t)(int)(params->lumr * 16384.0f);
    const uint32_t wg = (uint32_t)(int)(params->lumg * 16384.0f);
    const uint32_t wb = (uint32_t)(int)(params->lumb * 16384.0f);
    const size_t n0 = (size_t)y0 * (size_t)width, n1 = (size_t)y1 * (size_t)width;
    for (size_t i = n0; i < n1; ++i) {
        const uint16_t *px = image + 3 * i;
        plane[i] = (uint16_t)((px[0] * wr + px[1] * wg + px[2] * wb) >> 14);
    }
}

void MP_MorphBlendRows(const MP_PixelTail &tail, const uint16_t *source, const uint16_t *effect, uint16_t *dest,
                       int width, int y0, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = 3 * ((size_t)y * width + x);
            const MP_RGBf c0 = MP_LoadRGB16(source + i);
            MP_StoreRGB16(dest + i, MP_ApplyLayerAndGeometry(tail, x, y, c0, MP_LoadRGB16(effect + i)));
        }
}

void MP_ErrorDiffusionScan(int width, int height, uint16_t *image, uint16_t *work, const uint16_t *receiverWeight,
                           int receiverChannels, float levels, float errorScale, const MP_PixelTail &tail)
{
    const float invLevels = 1.0f / levels;
    const size_t w = (size_t)width;
    // Receiver weight of pixel index i, channel c.
    auto weight = [&](size_t i, int c) -> uint32_t {
        return receiverChannels == 3 ? receiverWeight[3 * i + (size_t)c] : receiverWeight[i];
    };
    // Adds one share of the error to the work copy, limited to 65535.
    auto spread = [&](size_t i, int c, uint32_t e, uint32_t share) {
        uint16_t &s = work[3 * i + (size_t)c];
        const uint32_t v = (uint32_t)s + ((e * share * weight(i, c)) >> 11);
        s = (uint16_t)std::min<uint32_t>(v, 65535u);
    };

    for (int y = 0; y < height; ++y) {
        const bool below = y < height - 1;
        for (int x = 0; x < width; ++x) {
            const size_t i = (size_t)y * w + (size_t)x;
            uint16_t *px = image + 3 * i;
            const MP_RGBf o = MP_LoadRGB16(px);
            const float g = MP_PixelGeometryOpacity(tail, x, y);
            if (!(g > 0.0f)) {
                MP_StoreRGB16(px, o);
                continue;
            }
            float q[3];
            for (int c = 0; c < 3; ++c) {
                const float u = (float)work[3 * i + (size_t)c] * MP_SAMPLE_TO_UNIT;
                q[c] = (float)(int)(levels * u) * invLevels;
                const float d = (u - q[c]) * errorScale;
                const uint32_t e = d > 0.0f ? (uint32_t)(int)d : 0u;
                if (e == 0)
                    continue;
                if (x < width - 1)
                    spread(i + 1, c, e, 7);
                if (below) {
                    if (x >= 2)
                        spread(i + w - 1, c, e, 3);
                    spread(i + w, c, e, 5);
                    if (x < width - 1)
                        spread(i + w + 1, c, e, 1);
                }
            }
            MP_StoreRGB16(px, MP_ApplyLayerAndGeometry(tail, o, MP_RGBf{q[0], q[1], q[2]}, g));
        }
        if (y % 1024 == 0)
            MP_ReportProgress(0.7f + 0.3f * (float)y / (float)height);
    }
}
