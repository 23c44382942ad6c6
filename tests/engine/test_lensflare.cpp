// Lens glow and lens flare: nothing without size or strength, the light at
// its centre, the glow's fractional ray count with its seam, and the blend
// over the kept source (in place too), by opacity and geometry.
#include "light_testing.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace LightTesting;

constexpr const char *kGlow = "MP_calcPixelLensGlow";
constexpr const char *kFlare = "MP_calcPixelLensFlare";

// Strength, size, shape, rays, ray depth; light at (lx, ly) relative to the
// picture, colour black (equal weights); layer slot 7.
MP_Params lens(float strength, float size, float shape, float rays, float depth, float lx = 0.5f, float ly = 0.5f)
{
    MP_Params p = record(7);
    TestKernel::setSliders(p, {strength, size, shape, rays, depth});
    p.p[5][0] = lx;
    p.p[5][1] = ly;
    return p;
}

Image dark(uint16_t level) { return picture(160, 120, [=](int, int, int) { return level; }); }

class LensLightTest : public ArtisticTest
{
};

TEST_F(LensLightTest, NoSizeOrNoFlareStrengthIsTheRoundTrip)
{
    const Image src = TestPicture::natural(160, 120, 6);
    const struct {
        const char *kernel;
        MP_Params params;
    } cases[] = {
        {kGlow, lens(1.0f, 0.0f, 0.5f, 0.5f, 1.0f, 0.3f, 0.4f)},
        {kFlare, lens(1.0f, 0.0f, 0.5f, 0.5f, 1.0f, 0.3f, 0.4f)},
        {kFlare, lens(0.0f, 0.6f, 0.5f, 0.5f, 1.0f, 0.3f, 0.4f)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(firstDifference(sameForEveryRun(c.kernel, src, c.params), roundTripped(src)), -1) << c.kernel;
}

// At the light the glow adds its cone at half strength (no ray yet at angle
// 0) and its full core: (0.25 + 1) x S / sqrt(3) in every channel for a
// black colour control. Every flare element placed on the light leaves its
// exact centre alone, so with the light at the image centre that pixel
// keeps the picture while its neighbour brightens.
TEST_F(LensLightTest, LightCentreOfGlowAndFlare)
{
    const Image src = dark(8257);
    const Image glow = apply(kGlow, src, lens(0.4f, 0.25f, 0.5f, 0.5f, 1.0f));
    const double expected = std::floor(65535.0 * (8257.0 / 65535.0 + 1.25 * 0.4 / std::sqrt(3.0)));
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(glow.at(80, 60, c), expected, 2) << c;

    const Image flare = apply(kFlare, src, lens(0.4f, 0.25f, 0.5f, 0.5f, 1.0f));
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(flare.at(80, 60, c), roundTrip(8257)) << c;
        EXPECT_GT(flare.at(81, 60, c), 9000) << c;
    }
}

// The glow keeps its ray count fractional: with 26.5 rays the rays do not
// close up where the angle jumps from pi to -pi, so right of the light the
// rows just above and below its level differ sharply; with 26 rays they
// differ no more than the rays' own slope gives.
TEST_F(LensLightTest, FractionalRayCountLeavesASeamRightOfTheLight)
{
    const Image src = dark(2000);
    const auto jump = [&](float rays) {
        const Image out = apply(kGlow, src, lens(0.4f, 1.0f, 0.5f, rays, 1.0f));
        return std::abs((int)out.at(155, 60, 1) - (int)out.at(155, 61, 1));
    };
    const int seam = jump(0.5f);                   // 26.5 rays
    const int closed = jump(23.0f / 47.0f);        // 26 rays
    EXPECT_GT(seam, 3 * closed);
    EXPECT_GT(seam, 2000);
}

// Blending mixes the effect with the source kept before the effect pass:
// at 50 % every sample is the mean of the source and the full effect, in
// place as well; outside a geometry set the picture is kept.
TEST_F(LensLightTest, BlendUsesTheKeptSource)
{
    const Image src = TestPicture::natural(160, 120, 2);
    for (const char *kernel : {kGlow, kFlare}) {
        const MP_Params full = lens(0.8f, 0.3f, 0.3f, 0.7f, 0.6f, 0.3f, 0.35f);
        const Image effect = apply(kernel, src, full);
        MP_Params half = full;
        TestKernel::setLayer(half, 7, 0.0f, 50.0f);
        const Image mixed = sameForEveryRun(kernel, src, half);
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_NEAR(mixed.data[i], (src.data[i] + effect.data[i]) / 2.0, 1.5) << kernel << " sample " << i;

        MP_Params shaped = full;
        TestKernel::setLayer(shaped, 7, 4.0f, 100.0f);
        setGeometryEllipse(shaped, 8, 0.15f, 0.9f, 0.25f, 0.5f);
        const Image out = sameForEveryRun(kernel, src, shaped);
        for (int y = 0; y < 120; ++y)
            for (int x = 100; x < 160; ++x)
                ASSERT_EQ(out.at(x, y, 2), roundTrip(src.at(x, y, 2))) << kernel << " " << x << "," << y;
        EXPECT_NE(firstDifference(out, roundTripped(src)), -1) << kernel;
    }
}

} // namespace
