// Polar light: no light at brightness 0 or on a line of no length, light
// only ever added (also into a separate destination that held garbage),
// a vertical line stacking its curtains on one column, and the blend over
// the kept source.
#include "light_testing.h"

namespace {

using namespace LightTesting;

constexpr const char *kKernel = "MP_calcPixelPolarLight";

// Brightness, curtain height, waviness, variant; line from (x1, y1) to
// (x2, y2); a green light; layer slot 6.
MP_Params polar(float brightness, float x1 = 0.1f, float y1 = 0.3f, float x2 = 0.9f, float y2 = 0.25f)
{
    MP_Params p = record(6);
    TestKernel::setSliders(p, {brightness, 0.5f, 0.6f, 0.3f});
    p.p[4][0] = x1, p.p[4][1] = y1, p.p[4][2] = x2, p.p[4][3] = y2;
    p.p[5][2] = 0.2f, p.p[5][3] = 1.0f, p.p[5][4] = 0.4f;
    return p;
}

// Runs into a separate destination that holds garbage.
Image intoGarbage(const Image &src, const MP_Params &params, int threads)
{
    Image in = src;
    Image out = picture(src.width, src.height, [](int x, int y, int c) { return (x * 7919 + y * 104729 + c) & 0xFFFF; });
    MP_Params p = params;
    MP_UI_SetIdealThreadCount(threads);
    EXPECT_EQ(MP_UI_executeKernel(kKernel, (unsigned)src.width, (unsigned)src.height, in.pixels(), out.pixels(), 6, 6,
                                  &p, -1, 0.0f, 1.0f),
              0);
    MP_UI_SetIdealThreadCount(4);
    return out;
}

class PolarLightTest : public ArtisticTest
{
};

TEST_F(PolarLightTest, NoBrightnessOrNoLineLeavesThePictureExactly)
{
    const Image src = TestPicture::natural(200, 120, 7);
    for (const MP_Params &p : {polar(0.0f), polar(1.0f, 0.4f, 0.4f, 0.4f, 0.4f)}) {
        EXPECT_EQ(firstDifference(sameForEveryRun(kKernel, src, p), src), -1);
        EXPECT_EQ(firstDifference(intoGarbage(src, p, 8), src), -1);
    }
}

// Light is only added; a separate destination, garbage before, ends with
// the same bytes as the picture worked in place, with 1 and 8 tasks.
TEST_F(PolarLightTest, LightIsAddedAndAnyDestinationGetsTheSameBytes)
{
    const Image src = TestPicture::natural(200, 120, 7);
    const Image inPlace = sameForEveryRun(kKernel, src, polar(0.8f));
    for (int threads : {1, 8})
        EXPECT_EQ(firstDifference(intoGarbage(src, polar(0.8f), threads), inPlace), -1) << threads;
    long brighter = 0;
    for (size_t i = 0; i < src.data.size(); ++i) {
        ASSERT_GE(inPlace.data[i], src.data[i]) << "sample " << i;
        brighter += inPlace.data[i] > src.data[i];
    }
    EXPECT_GT(brighter, 1000);
}

// A vertical line puts every curtain on the same column, whole pixels
// there (the right column of the sub-pixel split gets nothing).
TEST_F(PolarLightTest, VerticalLineStacksTheCurtainsOnOneColumn)
{
    const Image src = picture(200, 120, [](int, int, int) { return 4000; });
    const Image out = apply(kKernel, src, polar(0.8f, 0.5f, 0.2f, 0.5f, 0.7f));
    long lit = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            if (out.at(x, y, 1) != 4000) {
                ASSERT_EQ(x, 100) << y;
                ++lit;
            }
    EXPECT_GT(lit, 20);
}

// At 50 % opacity every sample is the mean of the source and the light
// added at full opacity; outside a geometry set the picture is kept.
TEST_F(PolarLightTest, BlendMixesWithTheKeptSource)
{
    const Image src = TestPicture::natural(200, 120, 3);
    const Image lit = apply(kKernel, src, polar(0.9f));
    MP_Params half = polar(0.9f);
    TestKernel::setLayer(half, 6, 0.0f, 50.0f);
    const Image mixed = sameForEveryRun(kKernel, src, half);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(mixed.data[i], (src.data[i] + lit.data[i]) / 2.0, 1.5) << "sample " << i;

    MP_Params shaped = polar(0.9f);
    setGeometryEllipse(shaped, 7, 0.15f, 0.9f, 0.25f, 0.5f);
    const Image out = sameForEveryRun(kKernel, src, shaped);
    for (int y = 0; y < 120; ++y)
        for (int x = 120; x < 200; ++x)
            ASSERT_EQ(out.at(x, y, 1), roundTrip(src.at(x, y, 1))) << x << "," << y;
    EXPECT_NE(firstDifference(out, roundTripped(src)), -1);
}

} // namespace
