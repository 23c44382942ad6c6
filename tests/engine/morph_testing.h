// Helpers of the tests of the neighbourhood denoise and smoothing filters.
#ifndef TAVINOR_TESTS_MORPH_TESTING_H
#define TAVINOR_TESTS_MORPH_TESTING_H

#include "MP_calc.h"
#include "kernelparams.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace MorphTesting {

// A record as the execution entry completes it (see kernelparams.h).
inline std::unique_ptr<MP_Params> record() { return TestKernel::makeParams(0, 0); }
using TestKernel::setFlatCurve;
using TestKernel::setLayer;

// One hard additive geometry set around the left quarter of the picture,
// all rows high; the right half lies outside it.
inline void leftGeometry(MP_Params &p, int slot)
{
    const float set[8] = {1.0f, 0.2f, 2.0f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f};
    for (int i = 0; i < 8; ++i)
        p.p[slot][i] = set[i];
}

class EngineFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 4);
        MP_UI_SetPanoramaMode(0);
        _category = -1;
        _progressstart = 0.0f;
        _progressdelta = 1.0f;
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

inline int maxAbsDiff(const TestPicture::Image &a, const TestPicture::Image &b)
{
    int m = 0;
    for (size_t i = 0; i < a.data.size(); ++i)
        m = std::max(m, std::abs((int)a.data[i] - (int)b.data[i]));
    return m;
}

// A black picture with one white pixel.
inline TestPicture::Image whitePixel(int width, int height, int x, int y)
{
    TestPicture::Image img = TestPicture::uniform(width, height, 0);
    for (int c = 0; c < 3; ++c)
        img.at(x, y, c) = 65535;
    return img;
}

// Every sample of `mixed` halfway between `a` and `b` (half opacity).
inline void expectHalfway(const TestPicture::Image &mixed, const TestPicture::Image &a, const TestPicture::Image &b)
{
    for (size_t i = 0; i < a.data.size(); ++i)
        ASSERT_NEAR(mixed.data[i], (a.data[i] + b.data[i]) / 2.0, 1.5) << i;
}

} // namespace MorphTesting

#endif
