// Distortions about a centre point (rotate, horizon, twirl, magnet, airbag):
// inverse mapping with black where the source position leaves the picture.
#include "artistic_testing.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace ArtisticTesting;

// A gentle linear gradient: value(x, y, c) = 20000 + 60 x + 40 y + 500 c.
double gradientAt(double x, double y, int c) { return 20000.0 + 60.0 * x + 40.0 * y + 500.0 * c; }
Image gradient(int w, int h)
{
    return picture(w, h, [](int x, int y, int c) { return (int)gradientAt(x, y, c); });
}

// Sliders into p[0].. and the centre position into slot `centre`.
MP_Params controls(int layer, std::initializer_list<float> sliders, int centre, float cx = 0.5f, float cy = 0.5f)
{
    MP_Params p = record(layer);
    TestKernel::setSliders(p, sliders);
    p.p[centre][0] = cx;
    p.p[centre][1] = cy;
    return p;
}

class CentreMappingTest : public ArtisticTest
{
};

// At their neutral settings the kernels only magnify by 1/0.9995 about the
// centre (Magnet not even that): a flat picture stays flat, with no black
// corner, and a gradient matches that zoom.
TEST_F(CentreMappingTest, NeutralSettingsOnlyZoomAboutTheCentre)
{
    struct Case {
        const char *kernel;
        MP_Params params;
        double scale; // source offset / output offset
        double tolerance;
    };
    const Case cases[] = {
        {"MP_calcPixelRotate", controls(4, {0.5f, 0.5f, 0.0f}, 3), 0.9995, 4.0},
        {"MP_calcPixelHorizon", controls(3, {0.5f, 0.0f}, 2), 0.9995, 4.0},
        {"MP_calcPixelTwirl", controls(4, {0.0f, 0.5f, 0.0f}, 3), 0.9995, 4.0},
        {"MP_calcPixelMagnet", controls(4, {0.5f, 0.6f, 0.0f}, 3), 1.0, 0.0},
        {"MP_calcPixelAirbag", controls(3, {0.0f, 0.0f}, 2), 1.0, 4.0},
    };
    const Image flat = picture(64, 48, [](int, int, int c) { return 30000 + 1000 * c; });
    const Image ramp = gradient(64, 48);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.kernel);
        EXPECT_EQ(firstDifference(apply(k.kernel, flat, k.params), flat), -1);
        const Image out = apply(k.kernel, ramp, k.params);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double expected = gradientAt(32.0 + (x - 32.0) * k.scale, 24.0 + (y - 24.0) * k.scale, c);
                    ASSERT_NEAR(out.at(x, y, c), expected, k.tolerance) << x << "," << y;
                }
        for (auto [threads, inPlace] : {std::pair{1, true}, {8, false}, {8, true}})
            EXPECT_EQ(firstDifference(apply(k.kernel, ramp, k.params, threads, inPlace), out), -1);
    }
}

// A quarter turn of a landscape picture: the corners (whose sources lie
// beyond the short side) are black, the middle is not. With 50 % opacity
// the black is blended with the source like any effect colour.
TEST_F(CentreMappingTest, QuarterTurnBlackensTheCorners)
{
    const Image flat = picture(64, 48, [](int, int, int) { return 40000; });
    MP_Params p = controls(4, {0.25f, 0.5f, 0.0f}, 3);
    const Image out = apply("MP_calcPixelRotate", flat, p);
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 47}, {63, 47}, {2, 24}, {61, 24}})
        EXPECT_EQ(out.at(x, y, 0), 0) << x << "," << y;
    EXPECT_EQ(out.at(32, 24, 0), 40000);
    EXPECT_EQ(out.at(32, 2, 1), 40000);

    TestKernel::setLayer(p, 4, 0.0f, 50.0f);
    const Image half = apply("MP_calcPixelRotate", flat, p);
    EXPECT_NEAR(half.at(0, 0, 0), 20000, 2);
    EXPECT_NEAR(half.at(32, 24, 0), 40000, 1);
}

// Horizon turns by exactly ten degrees at either end of its slider, one way
// and the other: the source position of a pixel right of the centre is read
// back from a picture whose channels code the position.
TEST_F(CentreMappingTest, HorizonTurnsByTenDegreesAtMost)
{
    const Image coords = picture(200, 150, [](int x, int y, int c) { return c == 0 ? 100 * x : c == 1 ? 100 * y : 0; });
    double angles[2];
    for (int end = 0; end < 2; ++end) {
        const Image out = apply("MP_calcPixelHorizon", coords, controls(3, {(float)end, 0.0f}, 2));
        const double sx = out.at(160, 75, 0) / 100.0 - 100.0, sy = out.at(160, 75, 1) / 100.0 - 75.0;
        angles[end] = std::atan2(sy, sx) * 180.0 / 3.14159265358979;
        EXPECT_NEAR(std::fabs(angles[end]), 10.0, 0.1);
    }
    EXPECT_LT(angles[0] * angles[1], 0.0);
}

// The twist is a turn per pixel of radius at preview size: halving the
// preview factor doubles it; a factor of 0 or less counts as 1.
TEST_F(CentreMappingTest, TwistFollowsThePreviewFactor)
{
    const Image src = TestPicture::natural(80, 60, 3);
    for (const char *kernel : {"MP_calcPixelRotate", "MP_calcPixelTwirl"}) {
        SCOPED_TRACE(kernel);
        const float radius = std::strcmp(kernel, "MP_calcPixelTwirl") == 0 ? 1.0f : 0.5f;
        MP_Params strong = controls(4, {radius, 0.7f, 0.0f}, 3), weak = controls(4, {radius, 0.6f, 0.0f}, 3);
        weak.previewscalingfactor = 1.0f;
        strong.previewscalingfactor = 2.0f;
        const Image a = apply(kernel, src, strong), b = apply(kernel, src, weak);
        int far = 0;
        for (size_t i = 0; i < a.data.size(); ++i)
            far += std::abs((int)a.data[i] - (int)b.data[i]) > 300;
        EXPECT_LT(far, (int)a.data.size() / 200);
        EXPECT_NE(firstDifference(a, apply(kernel, src, controls(4, {radius, 0.7f, 0.0f}, 3))), -1);
        strong.previewscalingfactor = -1.0f;
        EXPECT_EQ(firstDifference(apply(kernel, src, strong), apply(kernel, src, controls(4, {radius, 0.7f, 0.0f}, 3))),
                  -1);
    }
}

// Magnet above the middle samples nearer the centre, most (5 % of the radius
// R) on the ring R/2; the centre and the field beyond R stay.
TEST_F(CentreMappingTest, MagnetMovesTheRingAndLeavesCentreAndFarField)
{
    const Image src = gradient(100, 100);
    const Image out = apply("MP_calcPixelMagnet", src, controls(4, {1.0f, 0.4f, 0.0f}, 3));
    // R = 40 px about (50, 50): (70, 50) lies on the ring R/2 and is sampled
    // 2 px nearer the centre; the centre and the corners stay.
    EXPECT_NEAR(out.at(70, 50, 0), gradientAt(68.0, 50.0, 0), 2.0);
    for (auto [x, y] : {std::pair{50, 50}, {0, 0}, {99, 99}, {50, 5}})
        EXPECT_EQ(out.at(x, y, 0), src.at(x, y, 0)) << x << "," << y;
}

} // namespace
