// Oil paint and psychedelic colours: the darker-count rule on a 3 x 3
// window, the neutral and identity curves of the colour turn, and missing
// buffers.
#include "artistic_testing.h"

#include <algorithm>
#include <vector>

namespace {

using namespace ArtisticTesting;

class OilpaintTest : public ArtisticTest
{
};

// A 3 x 3 picture whose centre is 30000 and whose first `darker` neighbours
// are 10000, the others 50000.
Image neighbourhood(int darker)
{
    return picture(3, 3, [darker](int x, int y, int) {
        if (x == 1 && y == 1)
            return 30000;
        const int k = y * 3 + x - (y * 3 + x > 4 ? 1 : 0);
        return k < darker ? 10000 : 50000;
    });
}

TEST_F(OilpaintTest, CentreTakesMeanUnlessInMiddleQuarters)
{
    // Slider 0: the 3 x 3 window, nine samples: the middle is 3..5 darker.
    const struct {
        int darker;
        int centre;
    } cases[] = {{0, 47777}, {2, 38888}, {3, 30000}, {5, 30000}, {6, 21111}, {8, 12222}};
    for (const auto &c : cases) {
        MP_Params p = record(1);
        const Image out = apply("MP_calcPixelOilpaint", neighbourhood(c.darker), p);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(out.at(1, 1, ch), c.centre) << c.darker << " darker";
    }
}

TEST_F(OilpaintTest, FlatAreaKeepsItsColour)
{
    const Image flat = TestPicture::uniform(20, 15, 23456);
    MP_Params p = record(1);
    p.p[0][0] = 0.05f;
    EXPECT_EQ(firstDifference(apply("MP_calcPixelOilpaint", flat, p), flat), -1);
}

// Psycho with the mixing curve at 0 keeps every pixel whatever the other
// controls; with the curve at 1 and the neutral controls every pixel keeps
// its hue, saturation and value; black stays black.
TEST_F(OilpaintTest, PsychoNeutralCurves)
{
    Image src = TestPicture::natural(23, 17, 4);
    src.at(0, 0, 0) = src.at(0, 0, 1) = src.at(0, 0, 2) = 0;
    const struct {
        float curve, hue, saturation, turn;
        int tolerance;
    } cases[] = {{0.0f, 0.9f, 1.0f, 0.7f, 1}, {0.0f, 0.1f, 0.0f, 0.0f, 1}, {1.0f, 0.5f, 0.5f, 0.0f, 3}};
    for (const auto &c : cases) {
        MP_Params p = record(4);
        p.p[0][0] = c.hue, p.p[1][0] = c.saturation, p.p[2][0] = c.turn;
        TestKernel::setFlatCurve(p, 3, c.curve);
        const Image out = apply("MP_calcPixelPsycho", src, p);
        for (size_t i = 0; i < src.data.size(); ++i) {
            if (c.tolerance == 1)
                ASSERT_TRUE(out.data[i] == src.data[i] || out.data[i] + 1 == src.data[i])
                    << i << ": " << out.data[i] << " vs " << src.data[i];
            else
                ASSERT_NEAR(out.data[i], src.data[i], c.tolerance) << i;
        }
        EXPECT_EQ(out.at(0, 0, 0) + out.at(0, 0, 1) + out.at(0, 0, 2), 0);
    }
}

// A grey pixel at full saturation change takes the hue of its luminance
// turn: mid grey with no turn and no shift becomes pure red.
TEST_F(OilpaintTest, PsychoSaturatesGreyToTurnedHue)
{
    const Image grey = TestPicture::uniform(4, 3, 40000);
    MP_Params p = record(4);
    p.p[0][0] = 0.5f, p.p[1][0] = 1.0f, p.p[2][0] = 0.0f;
    TestKernel::setFlatCurve(p, 3, 1.0f);
    const Image out = apply("MP_calcPixelPsycho", grey, p);
    EXPECT_NEAR(out.at(2, 1, 0), 40000, 1);
    EXPECT_EQ(out.at(2, 1, 1), 0);
    EXPECT_EQ(out.at(2, 1, 2), 0);
}

TEST_F(OilpaintTest, MissingScratchLeavesDestination)
{
    const Image src = TestPicture::natural(31, 19, 8);
    for (const char *kernel : {"MP_calcPixelOilpaint", "MP_calcPixelPsycho"}) {
        const Image dst = TestPicture::uniform(31, 19, 999);
        Image in = src, out = dst;
        MP_Params p = record(kernel[12] == 'O' ? 1 : 4);
        MP_ClearBuffer();
        FailingAlloc::Scope fail((size_t)31 * 19 * 6);
        EXPECT_EQ(MP_UI_executeKernel(kernel, 31, 19, in.pixels(), out.pixels(), 6, 6, &p, -1, 0, 1), -1) << kernel;
        EXPECT_TRUE(FailingAlloc::fired());
        EXPECT_EQ(firstDifference(out, dst), -1);
    }
}

} // namespace
