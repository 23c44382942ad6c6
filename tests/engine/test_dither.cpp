// Floyd-Steinberg dithering: the levels written, the error spread scaled by
// the receiver's value, and the layer slot.
#include "MP_calc.h"
#include "morph_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace MorphTesting;
using TestPicture::Image;

namespace {

constexpr int W = 80;
constexpr int H = 60;

class DitherTest : public EngineFixture
{
protected:
    std::unique_ptr<MP_Params> params(float intensity, int mode = 0, float opacity = 100.0f)
    {
        auto p = record();
        p->p[0][0] = intensity;
        setLayer(*p, 1, mode, opacity);
        return p;
    }
    // Runs in place, as the operator stack does; the source argument is not read.
    Image run(Image img, MP_Params &p)
    {
        EXPECT_EQ(MP_calcPixelDitherFS(img.width, img.height, nullptr, img.pixels(), 6, 6, &p), 0);
        return img;
    }
};

// The values trunc(65535 x trunc(Q x u) / Q) can take.
std::set<int> allowedLevels(float Q)
{
    std::set<int> s;
    const float inv = 1.0f / Q;
    for (int k = 0; k <= (int)Q; ++k)
        s.insert((int)(65535.0f * std::min(1.0f, (float)k * inv)));
    return s;
}

// A horizontal ramp over the left part and black on the right quarter.
Image rampWithBlack()
{
    Image img = TestPicture::uniform(W, H, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W * 3 / 4; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (unsigned short)(300 + x * 800 + c * 1500 + y * 7);
    return img;
}

TEST_F(DitherTest, WritesOnlyTheAllowedLevelsAndKeepsBlackBlack)
{
    const struct {
        float z;
        float Q;
    } cases[] = {{1.0f, 32.0f}, {0.5f, (1.0f - powf(0.5f, 0.001f)) * 65503.0f + 32.0f}};
    for (const auto &c : cases) {
        const Image src = rampWithBlack();
        auto p = params(c.z);
        Image out = run(src, *p);
        const std::set<int> allowed = allowedLevels(c.Q);
        std::set<int> used;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const int v = out.at(x, y, ch);
                    ASSERT_TRUE(allowed.count(v)) << "z " << c.z << " value " << v << " at " << x << "," << y;
                    used.insert(v);
                    if (x >= W * 3 / 4)
                        ASSERT_EQ(v, 0) << x << "," << y; // black receives no error
                }
        EXPECT_GT(used.size(), 10u) << "z " << c.z;
    }
}

TEST_F(DitherTest, FlatAreaBetweenLevelsIsDitheredAroundItsValue)
{
    // 32 levels; a value 40 % of the way from level 8 to 9. At a quarter of
    // the full scale a receiver takes about the Floyd-Steinberg share.
    const float level = 65535.0f / 32.0f;
    Image src = TestPicture::uniform(W, H, (unsigned short)(8.4f * level));
    auto p = params(1.0f);
    Image out = run(src, *p);
    const int lo = (int)(65535.0f * (8.0f * (1.0f / 32.0f)));
    const int hi = (int)(65535.0f * (9.0f * (1.0f / 32.0f)));
    int upper = 0;
    double sum = 0.0;
    for (unsigned short v : out.data) {
        ASSERT_GE(v, lo);
        upper += v >= hi;
        sum += v;
    }
    const double n = (double)out.data.size();
    EXPECT_GT(upper, n * 0.2);
    EXPECT_LT(upper, n * 0.8);
    EXPECT_NEAR(sum / n / level, 8.4, 0.25);
}

TEST_F(DitherTest, ZeroIntensityAndZeroOpacityKeepThePicture)
{
    const Image src = TestPicture::natural(W, H, 21);
    auto none = params(0.0f);
    EXPECT_LE(maxAbsDiff(run(src, *none), src), 1);
    auto hidden = params(1.0f, 0, 0.0f);
    EXPECT_LE(maxAbsDiff(run(src, *hidden), src), 1);
}

TEST_F(DitherTest, GeometryLimitsTheEffect)
{
    const Image src = TestPicture::natural(W, H, 22);
    auto p = params(1.0f);
    leftGeometry(*p, 2);
    Image out = run(src, *p);
    Image outCopy = out;
    Image srcCopy = src;
    for (int y = 0; y < H; ++y)
        for (int x = W / 2 + 4; x < W; ++x)
            ASSERT_NEAR(outCopy.at(x, y, 0), srcCopy.at(x, y, 0), 1) << x << "," << y;
    const std::set<int> allowed = allowedLevels(32.0f);
    EXPECT_TRUE(allowed.count(outCopy.at(16, 30, 0)));
}

} // namespace
