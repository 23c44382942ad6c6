// Seeded synthetic pictures for tests and benchmarks.
#ifndef TAVINOR_TESTPICTURE_H
#define TAVINOR_TESTPICTURE_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TestPicture {

// A working image: interleaved 16-bit RGB, width * height * 3 samples.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> data;
    uint16_t *pixels() { return data.data(); }
    uint16_t &at(int x, int y, int c) { return data[((size_t)y * width + x) * 3 + c]; }
    uint16_t at(int x, int y, int c) const { return data[((size_t)y * width + x) * 3 + c]; }
};

// Smooth gradients plus texture plus Gaussian noise of the given sigma
// (in 16-bit units); the same seed always gives the same picture.
Image natural(int width, int height, uint32_t seed, float noiseSigma = 1200.0f);
// A flat picture of one level with Gaussian noise.
Image flatNoisy(int width, int height, uint16_t level, float noiseSigma, uint32_t seed);
// Every sample set to one value.
Image uniform(int width, int height, uint16_t value);
// Grey, `dark` left of column `edge` and `bright` from it on.
Image stepEdge(int width, int height, int edge, uint16_t dark, uint16_t bright);

// A sample through the engine's float conversion and back:
// trunc(65535 (v x 1/65535)) in single precision (v - 1 for 512 values).
uint16_t roundTrip(uint16_t v);

// Mean and standard deviation of one channel (c = 0..2) over a rectangle.
void stats(const Image &img, int c, int x0, int y0, int x1, int y1, double &mean, double &stddev);

} // namespace TestPicture

#endif
