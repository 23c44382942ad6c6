// Gaussian smoothing: the blur radius follows the image size, the reduced
// pass writes the blurred copy, the full pass blends it.
#include "MP_calc.h"
#include "morph_testing.h"

#include <gtest/gtest.h>

using namespace MorphTesting;
using TestPicture::Image;

namespace {

constexpr int W = 96;
constexpr int H = 64;

class GaussSmoothTest : public EngineFixture
{
protected:
    std::unique_ptr<MP_Params> params(float radius, int mode = 0, float opacity = 100.0f)
    {
        auto p = record();
        p->p[0][0] = radius;
        setLayer(*p, 1, mode, opacity);
        return p;
    }
    Image run(Image src, MP_Params &p)
    {
        Image out = TestPicture::uniform(W, H, 4321);
        EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelGaussSmooth", W, H, src.pixels(), out.pixels(), 6, 6, &p, -1,
                                      0.0f, 1.0f),
                  0);
        return out;
    }
};

// The engine's round trip of a sample through 0..1.
using TestPicture::roundTrip;

TEST_F(GaussSmoothTest, TinyRadiusReturnsTheSourceThroughTheRoundTrip)
{
    // r = trunc(0.01^1.3 x 64 x 0.48) = 0: no blur takes place.
    Image src = TestPicture::natural(W, H, 11);
    src.at(0, 0, 0) = 257; // comes back one lower
    auto p = params(0.01f);
    Image out = run(src, *p);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_EQ(out.data[i], roundTrip(src.data[i])) << i;
    EXPECT_EQ(out.at(0, 0, 0), 256);
}

TEST_F(GaussSmoothTest, BlurSmoothsNoiseAndSoftensAnEdge)
{
    Image src = TestPicture::flatNoisy(W, H, 20000, 2000.0f, 3);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = (unsigned short)(src.at(x, y, c) + 30000);
    auto p = params(0.4f); // r = trunc(0.4^1.3 x 64 x 0.48) = 9: four passes of radius 2
    Image out = run(src, *p);
    double m0, s0, m1, s1;
    TestPicture::stats(src, 0, 4, 4, 36, 60, m0, s0);
    TestPicture::stats(out, 0, 4, 4, 36, 60, m1, s1);
    // The box blur's integer means truncate a little on each of its passes.
    EXPECT_NEAR(m1, m0, 0.02 * m0);
    EXPECT_LT(s1, s0 * 0.6);
    // The edge is spread over a few pixels on either side.
    EXPECT_GT(out.at(W / 2 - 1, 30, 1), 26000);
    EXPECT_LT(out.at(W / 2, 30, 1), 44000);
    EXPECT_LT(out.at(W / 2 - 8, 30, 1), 24000);
}

TEST_F(GaussSmoothTest, LayerSlotBlendsTheBlurOverTheSource)
{
    Image src = TestPicture::natural(W, H, 12);
    auto plain = params(0.3f);
    Image blurred = run(src, *plain);

    auto half = params(0.3f, 0, 50.0f);
    Image mixed = run(src, *half);
    expectHalfway(mixed, src, blurred);

    // Darken (mode 2) never brightens.
    auto darken = params(0.3f, 2, 100.0f);
    Image dark = run(src, *darken);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_LE(dark.data[i], std::min(src.data[i], blurred.data[i]) + 1) << i;

    // Outside the geometry set the source stays.
    auto geo = params(0.3f);
    leftGeometry(*geo, 2);
    Image limited = run(src, *geo);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2 + 4; x < W; ++x)
            ASSERT_EQ(limited.at(x, y, 2), roundTrip(src.at(x, y, 2))) << x << "," << y;
    EXPECT_NEAR(limited.at(15, 30, 2), blurred.at(15, 30, 2), 1);
}

} // namespace
