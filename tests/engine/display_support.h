// Small helpers of the display-rendering tests: an engine set up with four
// threads, working images of one colour or of coded pixels, and readable
// display pixels.
#ifndef TAVINOR_TESTS_DISPLAY_SUPPORT_H
#define TAVINOR_TESTS_DISPLAY_SUPPORT_H

#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace display_test {

using Image = std::vector<unsigned short>;
using Argb = std::vector<unsigned int>;

class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override { MP_UI_Init("", 4); }
    void TearDown() override { MP_UI_Release(); }
};

inline Image solid(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    Image img((size_t)w * h * 3);
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        img[i * 3] = r;
        img[i * 3 + 1] = g;
        img[i * 3 + 2] = b;
    }
    return img;
}

// Pixel (x, y) has the high bytes x, y and `blue`: a display pixel tells
// where it was read.
inline Image coded(int w, int h, unsigned short blue = 0)
{
    Image img((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *p = &img[((size_t)y * w + x) * 3];
            p[0] = (unsigned short)(x << 8);
            p[1] = (unsigned short)(y << 8);
            p[2] = blue;
        }
    return img;
}

inline unsigned int grey(unsigned int v) { return 0xFF000000u | v * 0x010101u; }
inline unsigned int rgb(unsigned int r, unsigned int g, unsigned int b) { return 0xFF000000u | r << 16 | g << 8 | b; }

} // namespace display_test

#endif
