// Lens correction and chromatic move: a pixel's offset from the picture's
// middle scaled by a factor that the distance from the centre decides.
#include "artistic_testing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace ArtisticTesting;

constexpr const char *kLens = "MP_calcPixelLensCorrection";
constexpr const char *kMove = "MP_calcPixelChromaticMove";

MP_Params lens(float strength, float cx = 0.5f, float cy = 0.5f)
{
    MP_Params p = record(2);
    p.p[0][0] = strength;
    p.p[1][0] = cx;
    p.p[1][1] = cy;
    return p;
}

MP_Params move(float overall, float red, float green, float blue)
{
    MP_Params p = record(5);
    TestKernel::setSliders(p, {overall, red, green, blue});
    p.p[4][0] = p.p[4][1] = 0.5f;
    return p;
}

// Every channel the same ramp across the width: 100 + 300 x.
Image ramp(int w, int h)
{
    return picture(w, h, [](int x, int, int) { return 100 + 300 * x; });
}

class LensCorrectionTest : public ArtisticTest
{
};

// The neutral setting gives the picture back exactly, its last row and
// column included, wherever the centre lies.
TEST_F(LensCorrectionTest, MiddleSettingReturnsThePictureExactly)
{
    const Image src = TestPicture::natural(61, 43, 7);
    for (auto [cx, cy] : {std::pair{0.5f, 0.5f}, {0.1f, 0.9f}, {-2.0f, 3.0f}})
        for (auto [threads, inPlace] : {std::pair{1, false}, {8, true}})
            EXPECT_EQ(firstDifference(apply(kLens, src, lens(0.5f, cx, cy), threads, inPlace), src), -1)
                << cx << "," << cy;
}

// Above the middle the middle is magnified by E = 1.4 at the top setting and
// the factor falls outwards; below it the picture shrinks by 1/1.4 there and
// grows outwards, black where a position leaves the source.
TEST_F(LensCorrectionTest, StrengthPullsOrPushesAboutTheMiddle)
{
    const Image src = ramp(200, 200);
    const Image barrel = apply(kLens, src, lens(1.0f));
    EXPECT_EQ(barrel.at(100, 100, 0), src.at(100, 100, 0));
    EXPECT_NEAR(barrel.at(102, 100, 0), 100.0 + 300.0 * (100.0 + 2.0 * 1.4), 6.0);
    // At the corner (n = 199/200 - 0.5 in both directions) the factor is
    // 1.4 x 0.5 / sqrt(0.25 + 2 n^2).
    const double n = 199.0 / 200.0 - 0.5;
    EXPECT_NEAR(barrel.at(199, 199, 0), 100.0 + 300.0 * (100.0 + 99.0 * 1.4 * 0.5 / std::sqrt(0.25 + 2 * n * n)), 30.0);

    const Image pincushion = apply(kLens, src, lens(0.0f));
    EXPECT_NEAR(pincushion.at(102, 100, 0), 100.0 + 300.0 * (100.0 + 2.0 / 1.4), 6.0);
    for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 199}, {199, 199}})
        EXPECT_EQ(pincushion.at(x, y, 0), 0) << x << "," << y;
    for (auto [threads, inPlace] : {std::pair{1, true}, {8, false}})
        EXPECT_EQ(firstDifference(apply(kLens, src, lens(0.0f), threads, inPlace), pincushion), -1);
}

class ChromaticMoveTest : public ArtisticTest
{
};

// All sliders at 0: the three channels move together (grey stays grey),
// all pulled towards the middle by 0.997 at half the shorter side.
TEST_F(ChromaticMoveTest, ChannelsAtZeroMoveTogether)
{
    const Image grey = picture(120, 80, [](int x, int y, int) { return (x * 397 + y * 911) % 60000; });
    const Image out = apply(kMove, grey, move(0.0f, 0.0f, 0.0f, 0.0f));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            ASSERT_EQ(out.at(x, y, 0), out.at(x, y, 1)) << x << "," << y;
            ASSERT_EQ(out.at(x, y, 0), out.at(x, y, 2)) << x << "," << y;
        }
    const Image r = apply(kMove, ramp(120, 80), move(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(r.at(100, 40, 1), 100.0 + 300.0 * (60.0 + 40.0 * 0.99717), 4.0);
}

// The photo style's values: red sampled at 0.976 of the offset at half the
// shorter side, green and blue at 0.970; red comes apart from the others.
TEST_F(ChromaticMoveTest, HolgaValuesPullRedApartFromGreenAndBlue)
{
    const Image src = ramp(120, 80);
    const MP_Params holga = move(1.0f, 1.0f, 0.0f, 0.0f);
    const Image out = apply(kMove, src, holga);
    EXPECT_NEAR(out.at(100, 40, 0), 100.0 + 300.0 * (60.0 + 40.0 * 0.97617), 6.0);
    EXPECT_NEAR(out.at(100, 40, 1), 100.0 + 300.0 * (60.0 + 40.0 * 0.97012), 6.0);
    EXPECT_EQ(out.at(100, 40, 1), out.at(100, 40, 2));
    EXPECT_GT(out.at(100, 40, 0), out.at(100, 40, 1) + 50);
    for (auto [threads, inPlace] : {std::pair{1, true}, {8, false}, {8, true}})
        EXPECT_EQ(firstDifference(apply(kMove, src, holga, threads, inPlace), out), -1);
}

// Full pass: outside an additive geometry set over the left part the source
// stays (through the unit round trip); the layer opacity mixes inside it.
TEST_F(ChromaticMoveTest, GeometryAndLayerLimitTheMove)
{
    const Image src = ramp(256, 64);
    MP_Params p = move(1.0f, 1.0f, 0.0f, 0.0f);
    TestKernel::setLayer(p, 5, 0.0f, 60.0f);
    const float set[8] = {1.0f, 0.2f, 0.9f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f};
    std::copy(set, set + 8, p.p[6]);
    const Image out = apply(kMove, src, p);
    const Image plain = apply(kMove, src, move(1.0f, 1.0f, 0.0f, 0.0f));
    for (int y = 0; y < 64; ++y)
        for (int x = 160; x < 256; ++x)
            ASSERT_EQ(out.at(x, y, 0), roundTrip(src.at(x, y, 0))) << x << "," << y;
    // Inside, the moved colour is mixed in.
    EXPECT_GT(std::abs((int)out.at(30, 32, 0) - (int)src.at(30, 32, 0)), 50);
    EXPECT_LT(std::abs((int)out.at(30, 32, 0) - (int)src.at(30, 32, 0)),
              std::abs((int)plain.at(30, 32, 0) - (int)src.at(30, 32, 0)));
    EXPECT_EQ(firstDifference(apply(kMove, src, p, 8, true), out), -1);
}

} // namespace
