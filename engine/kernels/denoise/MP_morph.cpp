// The error-diffusion scan shared by dithering and artefact removal.
#include "kernels/denoise/MP_morph.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

namespace {

// Quantisation of one work sample to `levels` levels: the level as a
// fraction, and the error scaled by errorScale, truncated, zero if negative.
struct Quantiser {
    float levels, invLevels, errorScale;

    float unit(uint32_t sample) const { return (float)sample * MP_SAMPLE_TO_UNIT; }
    float level(float u) const { return (float)(int)(levels * u) * invLevels; }
    uint32_t error(uint32_t sample) const
    {
        const float u = unit(sample);
        const float d = (u - level(u)) * errorScale;
        return d > 0.0f ? (uint32_t)(int)d : 0u;
    }
};

struct ScanBlend {
    int width;
    uint16_t *image;
    const uint16_t *work;  // final work copy: no share reaches a pixel after its turn
    Quantiser quant;
    const MP_PixelTail *tail;
};

void scanBlendRows(TaskFuncParams p)
{
    const ScanBlend &b = *static_cast<const ScanBlend *>(p.vars);
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t i = 3 * ((size_t)y * (size_t)b.width + (size_t)x);
            uint16_t *px = b.image + i;
            const MP_RGBf o = MP_LoadRGB16(px);
            const float g = MP_PixelGeometryOpacity(*b.tail, x, y);
            if (!(g > 0.0f)) {
                MP_StoreRGB16(px, o);
                continue;
            }
            const Quantiser &qz = b.quant;
            const MP_RGBf q{qz.level(qz.unit(b.work[i])), qz.level(qz.unit(b.work[i + 1])),
                            qz.level(qz.unit(b.work[i + 2]))};
            MP_StoreRGB16(px, MP_ApplyLayerAndGeometry(*b.tail, o, q, g));
        }
}

} // namespace

void MP_ErrorDiffusionScan(int width, int height, uint16_t *image, uint16_t *work, const uint16_t *receiverWeight,
                           int receiverChannels, float levels, float errorScale, const MP_PixelTail &tail)
{
    const Quantiser quant{levels, 1.0f / levels, errorScale};
    const size_t w = (size_t)width;
    // The error of every possible work sample, computed once; without the
    // table each error is computed where it is needed.
    auto *errorTable = static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * 65536));
    if (errorTable)
        for (uint32_t sample = 0; sample < 65536; ++sample)
            errorTable[sample] = quant.error(sample);
    // The scan proper: spreads the error of every pixel, pixel after pixel.
    // It is written once for each receiver weight layout (one weight per
    // pixel or per channel) so the layout is fixed inside the loop.
    auto scan = [&](auto weightChannels) {
        // Receiver weight of pixel index i, channel c.
        auto weight = [&](size_t i, int c) -> uint32_t {
            return weightChannels() == 3 ? receiverWeight[3 * i + (size_t)c] : receiverWeight[i];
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
                const float g = MP_PixelGeometryOpacity(tail, x, y);
                if (!(g > 0.0f))
                    continue;
                for (int c = 0; c < 3; ++c) {
                    const uint16_t sample = work[3 * i + (size_t)c];
                    // A zero error adds nothing; spreading it anyway keeps the
                    // loop free of a branch that depends on the picture.
                    const uint32_t e = errorTable ? errorTable[sample] : quant.error(sample);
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
            }
            if (y % 1024 == 0)
                MP_ReportProgress(0.7f + 0.3f * (float)y / (float)height);
        }
    };
    if (receiverChannels == 3)
        scan(std::integral_constant<int, 3>{});
    else
        scan(std::integral_constant<int, 1>{});

    std::free(errorTable);

    // The quantised colours are blended over the picture through the layer
    // slot and the geometry, rows in parallel. The image is left unchanged
    // during the scan (it may be the receiver weight).
    ScanBlend blend{width, image, work, quant, &tail};
    TaskFuncParams tmpl{};
    tmpl.vars = &blend;
    MP_RunRowBands(scanBlendRows, tmpl, 0, height);
}
