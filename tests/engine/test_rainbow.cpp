// Rainbow: nothing without radius or strength, nothing below the centre
// row, the spectrum from violet inside to red outside, the ends of the arc
// fading to nothing (never to black), and the same bytes in every run.
#include "light_testing.h"

namespace {

using namespace LightTesting;

constexpr const char *kKernel = "MP_calcPixelRegenbogen";

// Strength, radius, band width, left cut, right extent; centre (0.5, 0.2),
// which on the 200 x 120 picture below is pixel (100, 60); layer slot 6.
MP_Params rainbow(float strength, float radius, float band, float cut, float extent)
{
    MP_Params p = record(6);
    TestKernel::setSliders(p, {strength, radius, band, cut, extent});
    p.p[5][0] = 0.5f;
    p.p[5][1] = 0.2f;
    return p;
}

const Image &grey()
{
    static const Image img = picture(200, 120, [](int, int, int) { return 8000 + 257; });
    return img;
}

class RainbowTest : public ArtisticTest
{
};

TEST_F(RainbowTest, NoRadiusOrNoStrengthIsTheRoundTrip)
{
    const Image src = TestPicture::natural(200, 120, 3);
    for (auto [strength, radius] : {std::pair{1.0f, 0.0f}, {0.0f, 0.3f}}) {
        const Image out = sameForEveryRun(kKernel, src, rainbow(strength, radius, 0.5f, 0.0f, 1.0f));
        EXPECT_EQ(firstDifference(out, roundTripped(src)), -1) << strength << " " << radius;
    }
}

// The whole upper half circle (radius 40, band 30..50 pixels): rows below
// the centre row keep the picture; on the centre row itself both ends of
// the arc fade to nothing, the right end included, where the fade's base
// rounds just below 0.
TEST_F(RainbowTest, ArcStaysAboveTheCentreRowAndFadesOutAtBothEnds)
{
    const Image out = apply(kKernel, grey(), rainbow(1.0f, 0.2f, 1.0f, 0.0f, 1.0f));
    const uint16_t kept = roundTrip(grey().at(0, 0, 0));
    for (int y = 60; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.at(x, y, c), kept) << x << "," << y;
    EXPECT_GT(out.at(100, 20, 1), 20000);
    EXPECT_GT(out.at(65, 58, 2), kept);
    EXPECT_GT(out.at(135, 58, 2), kept);
}

// Across the band at the top of the arc: blue gains most near the inner
// edge, green in the middle, red near the outer edge.
TEST_F(RainbowTest, SpectrumRunsFromVioletInsideToRedOutside)
{
    const Image out = apply(kKernel, grey(), rainbow(1.0f, 0.2f, 1.0f, 0.0f, 1.0f));
    const auto gain = [&](int y, int c) { return (int)out.at(100, y, c) - (int)grey().at(100, y, c); };
    const auto strongest = [&](int y) {
        int best = 0;
        for (int c = 1; c < 3; ++c)
            best = gain(y, c) > gain(y, best) ? c : best;
        return best;
    };
    EXPECT_EQ(strongest(60 - 33), 2);
    EXPECT_EQ(strongest(60 - 40), 1);
    EXPECT_EQ(strongest(60 - 47), 0);
    EXPECT_LT(gain(60 - 33, 0), gain(60 - 33, 2));
}

// The reduced pass, the full pass by layer mode and by geometry: the same
// bytes with 1 and 8 tasks, in place or not; outside the geometry the
// picture is kept.
TEST_F(RainbowTest, EveryVariantGivesTheSameBytesInEveryRun)
{
    const Image src = TestPicture::natural(200, 120, 8);
    MP_Params layered = rainbow(0.7f, 0.25f, 0.6f, 0.1f, 0.8f);
    TestKernel::setLayer(layered, 6, 5.0f, 60.0f);
    MP_Params shaped = rainbow(0.7f, 0.25f, 0.6f, 0.1f, 0.8f);
    setGeometryEllipse(shaped, 7, 0.15f, 0.9f, 0.25f, 0.5f);
    for (const MP_Params &p : {rainbow(0.7f, 0.25f, 0.6f, 0.1f, 0.8f), layered, shaped})
        EXPECT_NE(firstDifference(sameForEveryRun(kKernel, src, p), roundTripped(src)), -1);

    const Image out = apply(kKernel, src, shaped);
    for (int y = 0; y < 120; ++y)
        for (int x = 120; x < 200; ++x)
            ASSERT_EQ(out.at(x, y, 0), roundTrip(src.at(x, y, 0))) << x << "," << y;
}

} // namespace
