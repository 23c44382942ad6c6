// Saturation, blend and tint kernels: point kernels that change each
// pixel's colourfulness or colour from the pixel alone.
#include "kernels/colour/MP_colour.h"
#include "tone_testing.h"

#include <cmath>

namespace {

using namespace ToneTesting;

// A record with the strength p[0][0], a flat mask of height `mask` in the
// spline slot p[1] and the layer slot p[2] (the layout of most of these
// kernels).
std::unique_ptr<MP_Params> withMask(float strength, float mask = 1.0f, float opacity = 100.0f)
{
    auto p = record();
    p->p[0][0] = strength;
    TestKernel::setFlatCurve(*p, 1, mask);
    TestKernel::setLayer(*p, 2, 0.0f, opacity);
    return p;
}

// trunc(65535 x (v / 65535 x 0.999 + 0.001)): the floored sample stored.
uint16_t floored(int v) { return (uint16_t)(int)(((float)v * kUnit * 0.999f + 0.001f) * 65535.0f); }

class SaturationTest : public ToneTest
{
};

TEST_F(SaturationTest, StrengthSliderPicksTheExponentOfTheLogCurve)
{
    // The log curve is normalised to end at 1; its middle entry is
    // log2(1.5) raised to the exponent.
    const struct {
        float slider, exponent;
    } cases[] = {{0.0f, 0.0f}, {0.5f, 1.25f}, {0.5625f, 1.875f}, {1.0f, 6.25f}};
    for (const auto &c : cases) {
        apply("MP_calcPixelColorIntensity", row({{1, 2, 3}}), *withMask(c.slider));
        EXPECT_NEAR(MP_temp_table[65535], 1.0f, 2e-6f) << c.slider;
        EXPECT_NEAR(MP_temp_table[32768], std::pow(std::log2(1.0 + 32768.0 / 65535.0), c.exponent), 2e-6)
            << c.slider;
    }
}

TEST_F(SaturationTest, IntensityRedistributesTheChannelSum)
{
    const Image src = row({{10000, 30000, 50000}, {30000, 30000, 30000}, {0, 0, 0}, {65535, 65535, 65535}});
    // Exponent 0 with a full mask: each channel the mean of the three.
    const Image grey = apply("MP_calcPixelColorIntensity", src, *withMask(0.0f));
    const float mean = ((10000.0f * kUnit * 0.999f + 0.001f) + (30000.0f * kUnit * 0.999f + 0.001f) +
                        (50000.0f * kUnit * 0.999f + 0.001f)) / 3.0f;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(grey.at(0, 0, c), mean * 65535.0f, 1.0f) << c;

    for (float strength : {0.0f, 0.5625f, 1.0f}) {
        for (const char *kernel : {"MP_calcPixelColorIntensity", "MP_calcPixelColorVibrance"}) {
            for (float opacity : {100.0f, 50.0f}) {
                const Image out = apply(kernel, src, *withMask(strength, 1.0f, opacity));
                for (int c = 0; c < 3; ++c) {
                    // A grey pixel keeps its (floored) value; black becomes 65.
                    EXPECT_NEAR(out.at(1, 0, c), floored(30000), 1) << kernel << strength << " " << opacity;
                    EXPECT_EQ(out.at(2, 0, c), 65) << kernel << strength << " " << opacity;
                    EXPECT_EQ(out.at(3, 0, c), 65535) << kernel << strength << " " << opacity;
                }
            }
        }
        // Black stays 65 whatever the mask.
        const Image unmasked = apply("MP_calcPixelColorIntensity", src, *withMask(strength, 0.0f));
        EXPECT_EQ(unmasked.at(2, 0, 1), 65);
    }

    // More strength spreads the channels further.
    const Image strong = apply("MP_calcPixelColorIntensity", src, *withMask(1.0f));
    EXPECT_GT(strong.at(0, 0, 2) - strong.at(0, 0, 0), 40000 - 2);
    EXPECT_LE(strong.at(0, 0, 2), 65535);
}

TEST_F(SaturationTest, HueSaturationAndValue)
{
    const struct {
        MP_RGBf c;
        float hue, sat;
    } cases[] = {
        {{1, 0, 0}, 0, 1},     {{1, 1, 0}, 60, 1},       {{1, 0.5f, 0}, 30, 1},   {{0, 1, 0}, 120, 1},
        {{0, 1, 1}, 180, 1},   {{0, 0.5f, 1}, 210, 1},   {{0, 0, 1}, 240, 1},     {{1, 0, 1}, 300, 1},
        {{1, 0, 0.5f}, 330, 1}, {{0.5f, 0.5f, 0.5f}, 0, 0.002f}, {{0, 0, 0}, 0, 0},
    };
    for (const auto &c : cases) {
        const MP_HSV hsv = MP_RGBToHSV(c.c);
        EXPECT_NEAR(hsv.h, c.hue, 1e-3f) << c.c.r << "," << c.c.g << "," << c.c.b;
        EXPECT_NEAR(hsv.s, c.sat, 1e-6f) << c.c.r << "," << c.c.g << "," << c.c.b;
    }
}

TEST_F(SaturationTest, VibranceSparesSaturatedWarmTones)
{
    // Fully saturated orange has hue weight 1: no change beyond the floor.
    // Saturated azure (weight 0) and a pale pixel change.
    const Image src = row({{65535, 32767, 0}, {0, 32767, 65535}, {30000, 34000, 40000}});
    const Image out = apply("MP_calcPixelColorVibrance", src, *withMask(1.0f));
    // (The floor leaves its saturation at 0.999: a trace of change.)
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out.at(0, 0, c), floored(src.at(0, 0, c)), 40) << c;
    EXPECT_GT(std::abs(out.at(1, 0, 1) - floored(32767)), 1000);
    EXPECT_GT(out.at(2, 0, 2) - out.at(2, 0, 0), 10000 + 100);
    // Below 0.5 the slider lowers the saturation.
    const Image low = apply("MP_calcPixelColorVibrance", src, *withMask(0.0f));
    EXPECT_LT(low.at(2, 0, 2) - low.at(2, 0, 0), 10000);
}

TEST_F(SaturationTest, LightShadowColoursFromMidGreyOutward)
{
    auto p = record();
    p->p[0][0] = 1.0f;
    p->p[1][0] = 1.0f;
    TestKernel::setLayer(*p, 2);
    p->lumr = p->lumg = p->lumb = 1.0f / 3.0f; // 5461 each: grey 32767 has luminance 32765
    const Image src = row({{65535, 65535, 65535}, {0, 0, 0}, {32769, 32769, 32769}, {60000, 50000, 40000},
                           {9000, 6000, 3000}});
    const Image out = apply("MP_calcPixelColorLightShadow", src, *p);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(out.at(0, 0, c), 65535, 1);
        EXPECT_EQ(out.at(1, 0, c), 0);
        // Mid-grey: the fade is practically 0.
        EXPECT_NEAR(out.at(2, 0, c), 32769, 1);
    }
    // Bright and dark colours gain saturation.
    EXPECT_GT(out.at(3, 0, 0) - out.at(3, 0, 2), 20000 + 1000);
    EXPECT_GT(out.at(4, 0, 0) - out.at(4, 0, 2), 6000 + 500);
}

TEST_F(SaturationTest, MixMovesTowardTheTintAtTheOwnLuminance)
{
    const Image src = row({{10000, 30000, 50000}, {257, 261, 65152}, {60000, 1000, 1000}});
    auto p = record();
    TestKernel::setLayer(*p, 2);
    p->p[1][2] = 1.0f; // red tint
    p->p[0][0] = 0.0f;
    const Image same = apply("MP_calcPixelColorMix", src, *p);
    for (size_t i = 0; i < src.data.size(); ++i)
        EXPECT_EQ(same.data[i], roundTrip(src.data[i])) << i;

    // A black tint colour stands for grey: full strength gives the pixel's
    // luminance (times L(grey) / (L(grey) + 0.001)) in every channel.
    p->p[1][2] = 0.0f;
    p->p[0][0] = 1.0f;
    const Image grey = apply("MP_calcPixelColorMix", src, *p);
    const float L = p->lumr * 10000.0f + p->lumg * 30000.0f + p->lumb * 50000.0f;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(grey.at(0, 0, c), L * 0.57735f / 0.57835f, 2.0f) << c;

    // A negative strength moves away from the tint and is limited.
    p->p[1][2] = 1.0f;
    p->p[0][0] = -2.0f;
    const Image away = apply("MP_calcPixelColorMix", src, *p);
    EXPECT_EQ(away.at(0, 0, 0), 0);
    EXPECT_EQ(away.at(0, 0, 2), 65535);
}

TEST_F(SaturationTest, TintLiftsTowardWhite)
{
    const Image src = TestPicture::natural(20, 10, 31);
    for (float opacity : {100.0f, 99.999f}) {
        const Image white = apply("MP_calcPixelColorTint", src, *withMask(1.0f, 1.0f, opacity));
        for (uint16_t v : white.data)
            ASSERT_GE(v, 65534) << opacity;
    }
    // Half strength: halfway to white.
    const Image half = apply("MP_calcPixelColorTint", src, *withMask(0.5f));
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(half.data[i], (src.data[i] + 65535) / 2.0, 1.0) << i;
    // No mask, no change.
    EXPECT_EQ(apply("MP_calcPixelColorTint", src, *withMask(1.0f, 0.0f)).data, src.data);
}

TEST_F(SaturationTest, OriginalBlendMovesTheDestinationTowardTheSource)
{
    const Image reference = TestPicture::natural(24, 16, 32);
    const Image worked = TestPicture::natural(24, 16, 33, 9000.0f);
    auto blend = [&](float amount, float opacity = 100.0f) {
        Image src = reference, dst = worked;
        auto p = withMask(amount, 1.0f, opacity);
        EXPECT_EQ(run("MP_calcPixelOriginalBlend", src, dst, *p), 0);
        return dst;
    };
    EXPECT_EQ(blend(0.5f).data, worked.data);
    EXPECT_EQ(blend(1.0f).data, reference.data);
    const Image doubled = blend(0.0f);
    for (size_t i = 0; i < worked.data.size(); ++i)
        ASSERT_EQ(doubled.data[i], std::clamp(2 * worked.data[i] - reference.data[i], 0, 65535)) << i;
    // The full pass takes the destination as its base.
    const Image fullHalf = blend(1.0f, 50.0f);
    for (size_t i = 0; i < worked.data.size(); ++i)
        ASSERT_NEAR(fullHalf.data[i], (worked.data[i] + reference.data[i]) / 2.0, 1.0) << i;

    // In place at 0.5 the picture stays as it is.
    auto p = withMask(0.5f);
    EXPECT_EQ(applyInPlace("MP_calcPixelOriginalBlend", worked, *p).data, worked.data);
}

TEST_F(SaturationTest, TiltTintGrowsWithTheDistanceFromTheLine)
{
    const Image src = TestPicture::uniform(21, 21, 32768);
    auto p = record();
    p->p[0][0] = 1.0f;          // W = 4 x distance
    p->p[1][0] = 0.0f;          // no luminance keeping
    p->p[2][0] = p->p[2][2] = 0.5f; // both line points at the centre
    p->p[2][1] = p->p[2][3] = 0.5f;
    p->p[3][2] = 1.0f;          // red
    TestKernel::setLayer(*p, 4);
    for (float opacity : {100.0f, 99.999f}) {
        TestKernel::setLayer(*p, 4, 0.0f, opacity);
        const Image out = apply("MP_calcPixelTiltColor", src, *p);
        // Near the centre hardly any tint; at a corner the luminance in red.
        EXPECT_NEAR(out.at(10, 10, 1), 32768 * (1.0 - 4.0 * std::hypot(10.0 / 21 - 0.5, 10.0 / 21 - 0.5)), 3);
        EXPECT_NEAR(out.at(0, 0, 0), 32768, 2) << opacity;
        EXPECT_EQ(out.at(0, 0, 1), 0) << opacity;
        EXPECT_EQ(out.at(0, 0, 2), 0) << opacity;
    }
    // Without gradient only the luminance keeping acts: x (0.5 / 0.501).
    p->p[0][0] = 0.0f;
    p->p[1][0] = 1.0f;
    const Image kept = apply("MP_calcPixelTiltColor", src, *p);
    EXPECT_NEAR(kept.at(5, 5, 0), 32768 * 0.998, 2);
}

} // namespace
