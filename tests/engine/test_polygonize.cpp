// Polygonize: exact polygon means, the picture without a whole cell, the
// border drawn between polygons of triangles and of quadrilaterals, merging,
// the structure step, and missing buffers.
#include "artistic_testing.h"

#include <cstdint>
#include <set>

namespace {

using namespace ArtisticTesting;

class PolygonizeTest : public ArtisticTest
{
};

// Cells from p[1] (0: five along the longer side); no relief, border,
// structure or merging unless set.
MP_Params polygonize(float cells)
{
    MP_Params p = record(8);
    p.p[0][0] = 0.2f;
    p.p[1][0] = cells;
    return p;
}

uint16_t truncatedMean(const Image &img, int c)
{
    uint64_t sum = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            sum += img.at(x, y, c);
    return (uint16_t)(sum / ((uint64_t)img.width * img.height));
}

void expectEverywhere(const Image &out, const uint16_t rgb[3])
{
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.at(x, y, c), rgb[c]) << x << "," << y << "," << c;
}

// A uniform picture stays exact (with cells, and as one polygon when the
// shorter side has no whole cell: 300 x 40 with 5 cells gives none down);
// without cells the picture takes its truncated mean.
TEST_F(PolygonizeTest, PolygonsTakeExactMeans)
{
    const uint16_t level[3] = {30001, 30001, 30001};
    expectEverywhere(apply("MP_calcPixelPolygonize", TestPicture::uniform(300, 40, 30001), polygonize(0.0f)), level);
    expectEverywhere(apply("MP_calcPixelPolygonize", TestPicture::uniform(64, 48, 30001), polygonize(0.5f)), level);

    const Image ramp = picture(60, 8, [](int x, int y, int c) { return 1000 * x + 7 * y + 3 * c; });
    const uint16_t mean[3] = {truncatedMean(ramp, 0), truncatedMean(ramp, 1), truncatedMean(ramp, 2)};
    expectEverywhere(apply("MP_calcPixelPolygonize", ramp, polygonize(0.0f)), mean);
}

// A red border at full opacity over a grey picture: only the two colours.
// The quadrilaterals drop the diagonals, so fewer border samples; merging
// the equal polygons leaves no border at all.
TEST_F(PolygonizeTest, BorderBetweenPolygons)
{
    const Image grey = TestPicture::uniform(64, 48, 30000);
    const auto borderSamples = [&](float shape, float merge) {
        MP_Params p = polygonize(0.1f);
        p.p[3][0] = shape;
        p.p[4][0] = 1.0f;
        p.p[6][0] = merge;
        p.p[7][2] = 1.0f, p.p[7][3] = 0.0f, p.p[7][4] = 0.0f;
        const Image out = apply("MP_calcPixelPolygonize", grey, p);
        int border = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool red = out.at(x, y, 0) == 65535 && out.at(x, y, 1) == 0 && out.at(x, y, 2) == 0;
                const bool kept = out.at(x, y, 0) == 30000 && out.at(x, y, 1) == 30000 && out.at(x, y, 2) == 30000;
                EXPECT_TRUE(red || kept) << x << "," << y;
                border += red;
            }
        return border;
    };
    const int triangles = borderSamples(0.0f, 0.0f), quads = borderSamples(1.0f, 0.0f);
    EXPECT_GT(quads, 0);
    EXPECT_LT(quads, triangles);
    EXPECT_EQ(borderSamples(0.0f, 0.01f), 0);
}

// Two halves 2000 apart under a tolerance of 2457: every polygon joins the
// first one, so the picture takes its overall truncated mean.
TEST_F(PolygonizeTest, MergingJoinsPolygonsWithinTolerance)
{
    const Image halves = picture(40, 30, [](int x, int, int c) { return (x < 20 ? 20000 : 22000) + 100 * c; });
    MP_Params p = polygonize(0.2f);
    p.p[6][0] = 0.6f;
    const uint16_t mean[3] = {truncatedMean(halves, 0), truncatedMean(halves, 1), truncatedMean(halves, 2)};
    expectEverywhere(apply("MP_calcPixelPolygonize", halves, p), mean);
    // A tolerance below the step keeps the halves apart.
    p.p[6][0] = 0.1f;
    const Image apart = apply("MP_calcPixelPolygonize", halves, p);
    EXPECT_LT(apart.at(0, 0, 0), 21000);
    EXPECT_GT(apart.at(39, 29, 0), 21000);
}

// Full structure on a grey picture: each flat polygon takes the luminance
// of the picture under it, which is the picture again (or one lower).
TEST_F(PolygonizeTest, FullStructureBringsBackGreyPicture)
{
    const Image natural = TestPicture::natural(41, 29, 6);
    const Image grey = picture(41, 29, [&](int x, int y, int) { return natural.at(x, y, 1); });
    MP_Params p = polygonize(0.3f);
    p.p[5][0] = 1.0f;
    const Image out = apply("MP_calcPixelPolygonize", grey, p);
    for (size_t i = 0; i < grey.data.size(); ++i)
        ASSERT_TRUE(out.data[i] + 1 >= grey.data[i] && out.data[i] <= grey.data[i] + 1)
            << i << ": " << out.data[i] << " vs " << grey.data[i];
}

TEST_F(PolygonizeTest, MissingBufferLeavesDestination)
{
    const Image src = TestPicture::natural(23, 17, 2);
    const size_t pixels = 23 * 17;
    // Effect image, luminance plane (and labels), gradient plane, polygon
    // sums, the relief's record.
    const size_t sizes[] = {pixels * 6, pixels * 4, pixels * 2, 88000 * 32, sizeof(MP_Params)};
    for (size_t bytes : sizes) {
        MP_Params p = polygonize(0.4f);
        p.p[2][0] = 0.5f;
        TestKernel::buildWindow("MP_calcPixelPolygonize", p);
        const Image dst = TestPicture::uniform(23, 17, 999);
        Image in = src, out = dst;
        MP_ClearBuffer();
        FailingAlloc::Scope fail(bytes);
        EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelPolygonize", 23, 17, in.pixels(), out.pixels(), 6, 6, &p, -1, 0, 1),
                  -1)
            << bytes;
        EXPECT_TRUE(FailingAlloc::fired());
        EXPECT_EQ(firstDifference(out, dst), -1);
        EXPECT_EQ(firstDifference(in, src), -1);
    }
}

} // namespace
