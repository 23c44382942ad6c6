// Textures of the particle and sky kernels for tests: a dust atlas with a
// dark speck in every cell, six ring-shaped bubble pictures, a flake atlas
// (round shapes beside soft masks) and an 8-bit moon surface, installed in
// their slots for the life of the holder.
#ifndef TAVINOR_TESTS_PARTICLE_TESTING_H
#define TAVINOR_TESTS_PARTICLE_TESTING_H

#include "artistic_testing.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace ParticleTesting {

using ArtisticTesting::TextureSlot;

constexpr int kDustSlot = 61, kFlakeSlot = 32, kBubbleSlot = 40, kMoonSlot = 1;

inline float distanceTo(int x, int y, float cx, float cy)
{
    return std::sqrt(((float)x - cx) * ((float)x - cx) + ((float)y - cy) * ((float)y - cy));
}

// A dust atlas of 512 x 512 texels: `speck` gives the texel of cell-local
// (x, y), 0..127.
inline std::unique_ptr<TextureSlot> dustAtlas(const std::function<int(int, int)> &speck, int size = 512)
{
    return std::make_unique<TextureSlot>(kDustSlot, size, size, 6,
                                         [speck](int x, int y, int) { return speck(x & 127, y & 127); });
}

// A dark disc of radius 40 in the middle of each cell, white around it.
inline int roundSpeck(int x, int y) { return distanceTo(x, y, 64.0f, 64.0f) < 40.0f ? 9000 : 65535; }

// Bubble pictures 40..45 of size x size texels: a bright ring, brighter
// toward the top, a little different in each picture.
inline void bubblePictures(std::vector<std::unique_ptr<TextureSlot>> &slots, int size = 32)
{
    for (int i = 0; i < 6; ++i)
        slots.push_back(std::make_unique<TextureSlot>(kBubbleSlot + i, size, size, 6, [=](int x, int y, int c) {
            const float d = distanceTo(x, y, size * 0.5f, size * 0.5f) / (size * 0.5f);
            return d > 0.6f && d < 0.95f ? 20000 + 3000 * i + 400 * c + 600 * (size - y) : 0;
        }));
}

// The flake atlas (576 x 640): round shapes of radius 6 + variant in every
// 64 x 64 tile, and beside them, from column 512, masks falling from the
// tile's middle.
inline std::unique_ptr<TextureSlot> flakeAtlas(int width = 576, int height = 640)
{
    return std::make_unique<TextureSlot>(kFlakeSlot, width, height, 6, [](int x, int y, int) {
        const float d = distanceTo(x & 63, y & 63, 32.0f, 32.0f);
        if (x >= 512)
            return d < 32.0f ? (int)(65535.0f * (1.0f - d / 32.0f)) : 0;
        return d < 6.0f + (float)(x >> 6) ? 65535 : 0;
    });
}

// The moon's surface: 8-bit texels `value(x, y, c)` on 64 x 64.
inline std::unique_ptr<TextureSlot> moonSurface(const std::function<int(int, int, int)> &value)
{
    return std::make_unique<TextureSlot>(kMoonSlot, 64, 64, 3, value);
}

inline int craters(int x, int y, int c) { return 170 + (x * 7 + y * 3) % 60 + 8 * c; }

// Every texture above, held until the holder is released.
inline std::shared_ptr<void> installAll()
{
    auto slots = std::make_shared<std::vector<std::unique_ptr<TextureSlot>>>();
    slots->push_back(dustAtlas(roundSpeck));
    slots->push_back(flakeAtlas());
    slots->push_back(moonSurface(craters));
    bubblePictures(*slots);
    return slots;
}

} // namespace ParticleTesting

#endif
