// Directional blur along a drawn line and radial blur along circles about
// the middle.
#include "artistic_testing.h"

namespace {

using namespace ArtisticTesting;

constexpr const char *kDir = "MP_calcPixelDirBlur";
constexpr const char *kRadial = "MP_calcPixelRadialBlur";

// Line from (x1, y1) to (x2, y2) in relative coordinates.
MP_Params dirBlur(float glow, float x1, float y1, float x2, float y2, float curve = 1.0f)
{
    MP_Params p = record(3);
    p.p[0][0] = glow;
    p.p[1][0] = x1, p.p[1][1] = y1, p.p[1][2] = x2, p.p[1][3] = y2;
    TestKernel::setFlatCurve(p, 2, curve);
    return p;
}

MP_Params radialBlur(float samples, float turn)
{
    MP_Params p = record(2);
    TestKernel::setSliders(p, {samples, turn});
    return p;
}

class MotionBlurTest : public ArtisticTest
{
};

// A blur of a flat picture is the picture again (within the rounding of the
// unit scale), wherever its paths leave the picture.
TEST_F(MotionBlurTest, FlatPictureStaysFlat)
{
    const Image flat = picture(70, 50, [](int, int, int c) { return 20000 + 9000 * c; });
    const struct {
        const char *kernel;
        MP_Params params;
    } cases[] = {
        {kDir, dirBlur(0.0f, 0.1f, 0.2f, 0.9f, 0.7f)},
        {kDir, dirBlur(0.0f, -3.0f, 0.5f, 4.0f, 0.5f)}, // a line far longer than the picture
        {kRadial, radialBlur(0.5f, 0.2f)},
        {kRadial, radialBlur(1.0f, 1.0f)},
    };
    for (const auto &k : cases) {
        const Image out = apply(k.kernel, flat, k.params);
        for (size_t i = 0; i < flat.data.size(); ++i)
            ASSERT_NEAR(out.data[i], flat.data[i], 2) << k.kernel << " sample " << i;
    }
}

// Settings without a path: a radial blur with no samples stores
// trunc(65535 v / 65535) of every value; a directional blur on a line of
// length 0 averages the pixel with itself.
TEST_F(MotionBlurTest, NoPathKeepsThePicture)
{
    const Image src = picture(64, 48, [](int x, int y, int c) { return ((y * 64 + x) * 21 + c * 7919) & 0xFFFF; });
    const Image radial = apply(kRadial, src, radialBlur(0.0f, 0.1f));
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_EQ(radial.data[i], roundTrip(src.data[i])) << i;
    const Image dir = apply(kDir, src, dirBlur(0.0f, 0.4f, 0.4f, 0.4f, 0.4f));
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(dir.data[i], src.data[i], 1) << i;
}

// A horizontal line smears a bright column sideways only, by an eighth of
// the line's length to either side. Across the picture's left and right
// edges it continues only in panorama mode. Threads and a shared buffer
// change nothing.
TEST_F(MotionBlurTest, DirectionalBlurFollowsTheLine)
{
    const Image src = picture(80, 40, [](int x, int, int) { return x == 0 || x == 40 ? 60000 : 4000; });
    const MP_Params p = dirBlur(0.0f, 0.2f, 0.5f, 0.6f, 0.5f); // 32 px long: samples x - 4 .. x + 3
    const Image out = apply(kDir, src, p);
    for (int y = 0; y < 40; ++y) {
        EXPECT_GT(out.at(37, y, 0), 9000) << y;
        EXPECT_GT(out.at(43, y, 0), 9000) << y;
        EXPECT_EQ(out.at(30, y, 0), out.at(30, 0, 0)) << y; // every row alike: nothing moves vertically
        EXPECT_NEAR(out.at(30, y, 0), 4000, 1) << y;
        EXPECT_NEAR(out.at(78, y, 0), 4000, 1) << y; // the clamped path never reaches column 0
    }
    for (auto [threads, inPlace] : {std::pair{1, true}, {8, false}, {8, true}})
        EXPECT_EQ(firstDifference(apply(kDir, src, p, threads, inPlace), out), -1);

    MP_UI_SetPanoramaMode(1);
    const Image pano = apply(kDir, src, p);
    EXPECT_GT(pano.at(78, 20, 0), 9000); // column 0 reached through the right edge
    EXPECT_EQ(pano.at(37, 20, 0), out.at(37, 20, 0));
}

// The luminance curve decides who blurs: with a curve at 0 nothing moves,
// with the glow at 1 bright pixels brighten (the glow term exceeds the mean).
TEST_F(MotionBlurTest, DirectionalBlurCurveAndGlow)
{
    const Image src = TestPicture::natural(60, 40, 3);
    const Image still = apply(kDir, src, dirBlur(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f));
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_EQ(still.data[i], roundTrip(src.data[i])) << i;

    const Image bright = picture(40, 30, [](int, int, int) { return 60000; });
    const Image glow = apply(kDir, bright, dirBlur(1.0f, 0.0f, 0.5f, 1.0f, 0.5f));
    EXPECT_GT(glow.at(20, 15, 0), 65000); // 0.707 x 2 x 0.92^2, limited to 1
}

// Radial samples follow the circle through the pixel: a bright dot below
// the middle spreads sideways (along its circle), not towards the middle;
// the middle pixel averages itself; results do not depend on threads.
TEST_F(MotionBlurTest, RadialBlurFollowsCircles)
{
    const Image src = picture(80, 80, [](int x, int y, int) {
        return (std::abs(x - 40) <= 1 && y >= 68 && y <= 70) || (x == 40 && y == 40) ? 60000 : 3000;
    });
    const MP_Params p = radialBlur(0.6f, 0.0f);
    const Image out = apply(kRadial, src, p);
    EXPECT_EQ(out.at(40, 40, 0), roundTrip(60000));
    int along = 0, across = 0;
    for (int x = 20; x < 60; ++x)
        along += out.at(x, 69, 0) > 4000;
    for (int y = 50; y < 66; ++y)
        across += out.at(40, y, 0) > 4000;
    EXPECT_GE(along, 6);
    EXPECT_EQ(across, 0);
    for (auto [threads, inPlace] : {std::pair{1, true}, {8, false}, {8, true}})
        EXPECT_EQ(firstDifference(apply(kRadial, src, p, threads, inPlace), out), -1);
}

} // namespace
