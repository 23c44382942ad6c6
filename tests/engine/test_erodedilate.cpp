// Erosion and dilation: growth per step, the sense of the luminance test,
// the mask curve, the layer pass and wrapped columns in panorama mode.
#include "MP_calc.h"
#include "morph_testing.h"

#include <gtest/gtest.h>

using namespace MorphTesting;
using TestPicture::Image;

namespace {

constexpr int W = 64;
constexpr int H = 48;

class ErodeDilateTest : public EngineFixture
{
protected:
    // Quality (steps), full mask curve, plain layer.
    std::unique_ptr<MP_Params> params(float quality)
    {
        auto p = record();
        p->p[0][0] = quality;
        p->p[1][0] = 0.75f;
        setFlatCurve(*p, 2, 1.0f);
        setLayer(*p, 3, 0, 100.0f);
        return p;
    }
    Image run(const char *kernel, Image src, MP_Params &p, int expect = 0)
    {
        Image out = TestPicture::uniform(src.width, src.height, 1234);
        const auto driver = MP_GetKernelDriver(kernel);
        EXPECT_NE(driver, nullptr);
        EXPECT_EQ(driver(src.width, src.height, src.pixels(), out.pixels(), 6, 6, &p), expect);
        return out;
    }
};

// Pixels that are not black, as a bounding box and a count.
struct Footprint {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, count = 0;
};
Footprint footprint(Image &img)
{
    Footprint f;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y, 0) || img.at(x, y, 1) || img.at(x, y, 2)) {
                f.x0 = std::min(f.x0, x), f.y0 = std::min(f.y0, y);
                f.x1 = std::max(f.x1, x), f.y1 = std::max(f.y1, y);
                ++f.count;
            }
    return f;
}

TEST_F(ErodeDilateTest, DilationGrowsAWhitePixelByOnePixelPerStep)
{
    // Quality slider -> steps: 0 -> 1, default 0.112 -> 2, 1 -> 10.
    const struct {
        float quality;
        int reach;
    } cases[] = {{0.0f, 1}, {0.112f, 2}, {1.0f, 10}};
    for (const auto &c : cases) {
        Image src = whitePixel(W, H, 30, 20);
        auto p = params(c.quality);
        Image out = run("MP_calcPixelDilate", src, *p);
        const Footprint f = footprint(out);
        const int side = 2 * c.reach + 1;
        EXPECT_EQ(f.count, side * side) << "quality " << c.quality;
        EXPECT_EQ(f.x0, 30 - c.reach);
        EXPECT_EQ(f.x1, 30 + c.reach);
        EXPECT_EQ(f.y0, 20 - c.reach);
        EXPECT_EQ(f.y1, 20 + c.reach);
        // One step with the full mask: every neighbour takes the white pixel's
        // colour, which itself has no brighter neighbour and stays.
        if (c.reach == 1)
            for (int y = 19; y <= 21; ++y)
                for (int x = 29; x <= 31; ++x)
                    EXPECT_GE(out.at(x, y, 1), 65534) << x << "," << y;
    }
}

TEST_F(ErodeDilateTest, ErosionDarkensOnlyTheWhitePixel)
{
    Image src = whitePixel(W, H, 30, 20);
    auto p = params(0.0f);
    Image out = run("MP_calcPixelErode", src, *p);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x != 30 || y != 20)
                ASSERT_EQ(out.at(x, y, 0), 0) << x << "," << y;
    // The centre's own plane luminance lies just below its floating-point
    // luminance, so it counts among the darker positions with the largest
    // weight: darker, but not black.
    EXPECT_LT(out.at(30, 20, 0), 65535);
    EXPECT_GT(out.at(30, 20, 0), 0);
    EXPECT_EQ(out.at(30, 20, 0), out.at(30, 20, 2));
}

TEST_F(ErodeDilateTest, FlatAreasAndAZeroMaskStayUnchanged)
{
    const Image natural = TestPicture::natural(W, H, 7);
    for (const char *kernel : {"MP_calcPixelErode", "MP_calcPixelDilate"}) {
        auto p = params(0.5f);
        Image flat = TestPicture::uniform(W, H, 23456);
        flat.at(5, 5, 0) = 23456;
        EXPECT_EQ(maxAbsDiff(run(kernel, flat, *p), flat), 0) << kernel;

        setFlatCurve(*p, 2, 0.0f);
        EXPECT_EQ(maxAbsDiff(run(kernel, natural, *p), natural), 0) << kernel;
    }
}

TEST_F(ErodeDilateTest, ErosionDarkensAndDilationBrightensATexture)
{
    Image src = TestPicture::natural(W, H, 3);
    auto p = params(0.112f);
    Image eroded = run("MP_calcPixelErode", src, *p);
    Image dilated = run("MP_calcPixelDilate", src, *p);
    double ms, md, me, sd;
    TestPicture::stats(src, 1, 0, 0, W, H, ms, sd);
    TestPicture::stats(eroded, 1, 0, 0, W, H, me, sd);
    TestPicture::stats(dilated, 1, 0, 0, W, H, md, sd);
    EXPECT_LT(me, ms - 200.0);
    EXPECT_GT(md, ms + 200.0);
    // Every pixel moves towards darker (brighter) neighbours: its luminance
    // never rises (falls); the channels may move either way.
    auto lum = [&](Image &img, int x, int y) {
        return p->lumr * img.at(x, y, 0) + p->lumg * img.at(x, y, 1) + p->lumb * img.at(x, y, 2);
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            ASSERT_LE(lum(eroded, x, y), lum(src, x, y) + 2.0) << x << "," << y;
            ASSERT_GE(lum(dilated, x, y) + 2.0, lum(src, x, y)) << x << "," << y;
        }
}

TEST_F(ErodeDilateTest, LayerPassBlendsOverTheSourceInPlace)
{
    Image src = TestPicture::natural(W, H, 5);
    auto plain = params(0.112f);
    Image full = run("MP_calcPixelDilate", src, *plain);

    // Half opacity, in place (source and destination the same buffer).
    auto half = params(0.112f);
    setLayer(*half, 3, 0, 50.0f);
    Image inPlace = src;
    ASSERT_EQ(MP_calcPixelDilate(W, H, inPlace.pixels(), inPlace.pixels(), 6, 6, half.get()), 0);
    expectHalfway(inPlace, src, full);

    // Geometry: the right half lies outside the set and keeps the source.
    auto geo = params(0.112f);
    leftGeometry(*geo, 4);
    Image limited = run("MP_calcPixelDilate", src, *geo);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2 + 4; x < W; ++x)
            ASSERT_NEAR(limited.at(x, y, 1), src.at(x, y, 1), 1) << x << "," << y;
    EXPECT_EQ(limited.at(12, 20, 1), full.at(12, 20, 1));
}

TEST_F(ErodeDilateTest, PanoramaModeWrapsColumnsButNotRows)
{
    Image src = whitePixel(W, H, 0, 0);
    auto p = params(0.0f);
    Image clipped = run("MP_calcPixelDilate", src, *p);
    EXPECT_EQ(clipped.at(W - 1, 0, 0), 0);
    EXPECT_EQ(footprint(clipped).count, 4);

    MP_UI_SetPanoramaMode(1);
    Image wrapped = run("MP_calcPixelDilate", src, *p);
    EXPECT_GT(wrapped.at(W - 1, 0, 0), 60000);
    EXPECT_GT(wrapped.at(W - 1, 1, 0), 60000);
    EXPECT_EQ(wrapped.at(W - 1, H - 1, 0), 0);
    EXPECT_EQ(footprint(wrapped).count, 6);
}

TEST_F(ErodeDilateTest, EmptyPictureRunsNothing)
{
    auto p = params(0.5f);
    unsigned short px[3] = {1, 2, 3};
    EXPECT_EQ(MP_calcPixelErode(0, 5, px, px, 6, 6, p.get()), 0);
    EXPECT_EQ(px[0], 1);
}

} // namespace
