// Stars and moon: the same bytes in place and with two buffers at any
// thread count, stars only in dark sky-coloured parts above the horizon,
// the moon's disc, phase, glow and panorama wrap, the controls that leave
// the picture alone, and a missing moon texture.
#include "artistic_testing.h"
#include "particle_testing.h"

#include <algorithm>
#include <memory>

namespace {

using namespace ArtisticTesting;
using namespace ParticleTesting;

constexpr const char *kStars = "MP_calcPixelStars";
constexpr const char *kMoon = "MP_calcPixelMoon";

// Stars: number, size, mask sharpness, horizon height, sky colour; layer
// slot 5.
MP_Params stars(float number, float size, float sharpness, float horizon, float sky)
{
    MP_Params p = record(5);
    TestKernel::setSliders(p, {number, size, sharpness});
    p.p[3][1] = horizon;
    p.p[4][2] = p.p[4][3] = p.p[4][4] = sky;
    return p;
}

// Moon: size, phase, strength, colour temperature, glow, centre; layer
// slot 6.
MP_Params moon(float size, float phase, float strength, float temperature, float glow, float cx = 0.5f,
               float cy = 0.5f)
{
    MP_Params p = record(6);
    TestKernel::setSliders(p, {size, phase, strength, temperature, glow});
    p.p[5][0] = cx;
    p.p[5][1] = cy;
    return p;
}

class SkyTest : public ArtisticTest
{
protected:
    void SetUp() override
    {
        ArtisticTest::SetUp();
        m_surface = moonSurface([](int, int, int) { return 255; });
    }
    void TearDown() override
    {
        m_surface.reset();
        ArtisticTest::TearDown();
    }
    // The moon's surface: every texel white (255).
    std::unique_ptr<TextureSlot> m_surface;
};

struct SkyRun {
    const char *name;
    MP_Params record;
    int layer;
};

TEST_F(SkyTest, SameBytesInPlaceWithTwoBuffersAndAtAnyThreadCount)
{
    const auto craterSurface = moonSurface(craters);
    const Image src = TestPicture::natural(90, 140, 3);
    for (const SkyRun &k : {SkyRun{kStars, stars(0.3f, 0.6f, 0.2f, 0.8f, 0.3f), 5},
                            SkyRun{kMoon, moon(0.6f, 0.4f, 0.7f, 0.4f, 0.3f, 0.4f, 0.45f), 6}})
        for (int stage = 0; stage < 3; ++stage) {
            MP_Params p = k.record;
            if (stage == 1)
                p.p[k.layer][1] = 40.0f;
            if (stage == 2) {
                const float set[8] = {1.0f, 0.3f, 2.0f, 1.0f, 1.0f, 1.0f, 0.3f, 0.5f};
                std::copy(set, set + 8, p.p[k.layer + 1]);
            }
            const Image reference = apply(k.name, src, p, 1, true);
            EXPECT_NE(firstDifference(reference, src), -1) << k.name;
            for (int threads : {1, 8})
                for (bool inPlace : {false, true}) {
                    Image sourceAfter = src;
                    const Image out = apply(k.name, src, p, threads, inPlace, nullptr, &sourceAfter);
                    EXPECT_EQ(firstDifference(out, reference), -1)
                        << k.name << " stage " << stage << ", threads " << threads;
                    EXPECT_EQ(firstDifference(sourceAfter, src), -1) << k.name;
                }
        }
}

// With the horizon at the top no row lies above it: every sample comes
// back through the unit domain, whatever the stars.
TEST_F(SkyTest, StarsBelowTheHorizonLeaveThePictureInTheUnitDomain)
{
    const Image src = TestPicture::natural(64, 48, 4);
    for (int threads : {1, 8}) {
        const Image out = apply(kStars, src, stars(1.0f, 1.0f, 0.0f, 0.0f, 0.1f), threads);
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_EQ(out.data[i], roundTrip(src.data[i])) << i;
    }
}

// Stars show where the sky is dark and of the sky colour, above the
// horizon: a black sky (left) takes them; pure red (right, far from the
// grey sky colour under a sharp mask) and everything below the horizon
// keep the picture.
TEST_F(SkyTest, StarsShowOnlyInDarkSkyColouredPartsAboveTheHorizon)
{
    const Image src = picture(200, 100, [](int x, int, int c) { return x >= 100 && c == 0 ? 65535 : 0; });
    const Image out = apply(kStars, src, stars(1.0f, 0.5f, 1.0f, 0.5f, 0.5f), 8);
    int lit = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            for (int c = 0; c < 3; ++c) {
                if (x >= 100 || y >= 50)
                    ASSERT_EQ(out.at(x, y, c), roundTrip(src.at(x, y, c))) << x << "," << y;
                else
                    lit += out.at(x, y, c) > 0;
            }
    EXPECT_GT(lit, 1000);
}

// Moon at strength 0, and new moon (phase 0 or 1) at full strength: the
// picture exactly.
TEST_F(SkyTest, MoonWithoutStrengthOrAsNewMoonReturnsThePicture)
{
    const Image src = TestPicture::natural(80, 60, 5);
    for (const MP_Params &p : {moon(0.6f, 0.5f, 0.0f, 0.5f, 0.5f), moon(0.6f, 0.0f, 1.0f, 0.5f, 0.5f),
                               moon(0.6f, 1.0f, 1.0f, 0.5f, 0.5f)})
        for (bool inPlace : {false, true})
            EXPECT_EQ(firstDifference(apply(kMoon, src, p, 8, inPlace), src), -1) << p.p[1][0];
}

// Size 0 gives a radius of 1: of a full moon only the centre pixel lies in
// the disc; lit head-on its shade is 1, so the pixel is the white texel
// (65280 of 65535) tinted by the colour temperature, added at strength 1.
TEST_F(SkyTest, SmallestFullMoonLightsOnlyItsCentrePixel)
{
    const Image black = TestPicture::uniform(40, 30, 0);
    const float texel = 65280.0f * kUnit;
    struct Tint {
        float temperature;
        float colour[3];
    };
    for (const Tint &t : {Tint{0.0f, {1.0f, 1.0f, 1.0f}}, Tint{1.0f, {1.0f, 96.0f / 255.0f, 32.0f / 255.0f}}}) {
        const Image out = apply(kMoon, black, moon(0.0f, 0.5f, 1.0f, t.temperature, 0.0f), 4);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                for (int c = 0; c < 3; ++c) {
                    if (x == 20 && y == 15)
                        EXPECT_NEAR(out.at(x, y, c), (int)(65535.0f * t.colour[c] * texel), 1) << c;
                    else
                        ASSERT_EQ(out.at(x, y, c), 0) << x << "," << y;
                }
    }
}

// Phase 0.25 lights the left half of the disc; the glow reaches beyond the
// disc on the lit side only.
TEST_F(SkyTest, HalfMoonLightsItsLeftHalfAndItsGlowFollows)
{
    const Image black = TestPicture::uniform(200, 160, 0);
    // Radius 0.4 x 160 / 2 + 1 = 33 about (100, 80).
    const Image plain = apply(kMoon, black, moon(0.4f, 0.25f, 1.0f, 0.0f, 0.0f), 4);
    const Image glow = apply(kMoon, black, moon(0.4f, 0.25f, 1.0f, 0.0f, 0.5f), 4);
    EXPECT_GT(plain.at(85, 80, 1), 20000);
    EXPECT_EQ(plain.at(115, 80, 1), 0);
    EXPECT_EQ(plain.at(40, 80, 1), 0);
    EXPECT_GT(glow.at(40, 80, 1), 0);
    EXPECT_EQ(glow.at(160, 80, 1), 0);
    EXPECT_GE(glow.at(85, 80, 1), plain.at(85, 80, 1));
}

// A moon centred on the right edge is cut off there, and continues at the
// left edge only in panorama mode.
TEST_F(SkyTest, MoonCrossesTheSideEdgesOnlyInPanoramaMode)
{
    const Image black = TestPicture::uniform(120, 80, 0);
    const MP_Params p = moon(0.5f, 0.5f, 1.0f, 0.0f, 0.3f, 1.0f, 0.5f);
    const Image cut = apply(kMoon, black, p, 4);
    MP_UI_SetPanoramaMode(1);
    const Image joined = apply(kMoon, black, p, 4);
    bool leftCut = false, leftJoined = false;
    for (int y = 0; y < 80; ++y) {
        leftCut |= cut.at(0, y, 0) != 0;
        leftJoined |= joined.at(0, y, 0) != 0;
    }
    EXPECT_FALSE(leftCut);
    EXPECT_TRUE(leftJoined);
    EXPECT_GT(cut.at(119, 40, 0), 0);
    EXPECT_EQ(joined.at(119, 40, 0), cut.at(119, 40, 0));
}

// Without the moon's surface (or with a 16-bit picture in its slot): -1,
// the destination untouched.
TEST_F(SkyTest, MoonWithoutItsSurfaceAnswersMinusOne)
{
    m_surface.reset();
    for (bool wrongKind : {false, true}) {
        const auto slot = wrongKind ? std::make_unique<TextureSlot>(kMoonSlot, 8, 8, 6, [](int, int, int) { return 1; })
                                    : nullptr;
        int result = 0;
        const Image out = apply(kMoon, TestPicture::uniform(40, 30, 9), moon(0.5f, 0.5f, 1.0f, 0.0f, 0.0f), 4, false,
                                &result);
        EXPECT_EQ(result, -1) << wrongKind;
        EXPECT_EQ(firstDifference(out, TestPicture::uniform(40, 30, 9)), -1) << wrongKind;
    }
}

} // namespace
