// Painting and the oil-painting look: pictures that come back unchanged,
// exact region means on large regions, regions across the panorama seam,
// the oil painting's relief stage, and missing buffers.
#include "MP_imagepasses.h"
#include "artistic_testing.h"

#include <algorithm>

namespace {

using namespace ArtisticTesting;

class RegionPaintTest : public ArtisticTest
{
};

MP_Params painting(float regionSize, float tolerance)
{
    MP_Params p = record(2);
    p.p[0][0] = regionSize, p.p[1][0] = tolerance;
    return p;
}

// One region per pixel (region size 0), or only pixels of exactly the seed's
// colour joining (tolerance 0, and noise has no two alike).
TEST_F(RegionPaintTest, PaintingKeepsPictureWhenNothingJoins)
{
    const Image noise = TestPicture::flatNoisy(37, 23, 30000, 4000.0f, 7);
    const struct {
        float regionSize, tolerance;
    } cases[] = {{0.0f, 0.8f}, {0.8f, 0.0f}};
    for (const auto &c : cases) {
        EXPECT_EQ(firstDifference(apply("MP_calcPixelPainting", noise, painting(c.regionSize, c.tolerance)), noise),
                  -1)
            << c.regionSize << " " << c.tolerance;
    }
}

// Regions of up to a thousand pixels: the mean is the exact truncated
// quotient (single-precision sums would drift by a few units).
TEST_F(RegionPaintTest, LargeRegionsKeepTheirExactMean)
{
    const Image flat = TestPicture::uniform(300, 40, 30001);
    for (uint16_t v : apply("MP_calcPixelPainting", flat, painting(1.0f, 0.3f)).data)
        ASSERT_EQ(v, 30001);
    // Two levels a region spans: every pixel gets the truncated mean.
    const Image two = picture(6, 1, [](int x, int, int) { return x < 3 ? 30000 : 30001; });
    for (uint16_t v : apply("MP_calcPixelPainting", two, painting(1.0f, 0.3f)).data)
        ASSERT_EQ(v, 30000);
}

// The first and last columns are alike, the middle far from both: only in
// panorama mode does a region join them across the seam.
TEST_F(RegionPaintTest, PaintingRegionsCrossThePanoramaSeam)
{
    const Image src = picture(9, 6, [](int x, int, int) { return x == 0 ? 30000 : x == 8 ? 31000 : 60000; });
    const MP_Params p = painting(1.0f, 0.1f);
    const Image plain = apply("MP_calcPixelPainting", src, p);
    EXPECT_EQ(firstDifference(plain, src), -1);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = apply("MP_calcPixelPainting", src, p);
    for (int y = 0; y < 6; ++y)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(wrapped.at(0, y, c), 30500);
            EXPECT_EQ(wrapped.at(8, y, c), 30500);
            EXPECT_EQ(wrapped.at(4, y, c), 60000);
        }
}

MP_Params oelbild(float tolerance)
{
    MP_Params p = record(4);
    p.p[0][0] = 0.3f;                   // relief radius
    p.p[1][0] = 0.6f;                   // region size
    p.p[2][0] = tolerance;              // luminance tolerance
    p.p[3][0] = 0.2f, p.p[3][1] = 0.8f; // light position
    return p;
}

// With tolerance 0 every region is its seed, so only the relief acts: the
// wax relief with exponent 0.5 and the light moved into 0.35..0.65.
TEST_F(RegionPaintTest, OelbildWithoutToleranceIsTheWaxRelief)
{
    const Image src = TestPicture::natural(31, 22, 4);
    MP_Params wax = record(3);
    wax.p[0][0] = 0.3f;
    wax.p[1][0] = 0.5f;
    wax.p[2][0] = 0.2f * 0.3f + 0.35f, wax.p[2][1] = 0.8f * 0.3f + 0.35f;
    const Image want = apply("MP_calcPixelWaxPaint", src, wax);
    EXPECT_NE(firstDifference(want, src), -1);
    EXPECT_EQ(firstDifference(apply("MP_calcPixelOelbild", src, oelbild(0.0f)), want), -1);
    // A tolerance lets regions form: the painting differs from the relief alone.
    EXPECT_NE(firstDifference(apply("MP_calcPixelOelbild", src, oelbild(0.5f)), want), -1);
}

TEST_F(RegionPaintTest, MissingBufferLeavesDestination)
{
    const Image src = TestPicture::natural(23, 17, 1);
    const size_t pixels = 23 * 17;
    const struct {
        const char *kernel;
        size_t bytes;
        int nth;
    } cases[] = {{"MP_calcPixelPainting", pixels * 4, 1},  // labels
                 {"MP_calcPixelPainting", pixels * 4, 2},  // counts (one region per pixel)
                 {"MP_calcPixelPainting", pixels * 24, 1}, // sums
                 {"MP_calcPixelOelbild", pixels * 4, 1},
                 {"MP_calcPixelOelbild", pixels * 2, 1},
                 {"MP_calcPixelOelbild", pixels * 24, 1},
                 {"MP_calcPixelOelbild", sizeof(MP_Params), 1}};
    for (const auto &c : cases) {
        const bool paint = std::string(c.kernel) == "MP_calcPixelPainting";
        MP_Params p = paint ? painting(0.0f, 0.5f) : oelbild(0.0f);
        TestKernel::buildWindow(c.kernel, p);
        const Image dst = TestPicture::uniform(23, 17, 4321);
        Image in = src, out = dst;
        MP_ClearBuffer();
        FailingAlloc::Scope fail(c.bytes, c.nth);
        EXPECT_EQ(MP_UI_executeKernel(c.kernel, 23, 17, in.pixels(), out.pixels(), 6, 6, &p, -1, 0, 1), -1)
            << c.kernel << " " << c.bytes << " #" << c.nth;
        EXPECT_TRUE(FailingAlloc::fired());
        EXPECT_EQ(firstDifference(out, dst), -1);
        EXPECT_EQ(firstDifference(in, src), -1);
    }
}

} // namespace
