// Colour transfer onto a target's brightness and the intensity fade.
#include "MP_blendhsl.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

using TestPicture::Image;

namespace {

class BlendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_UI_SetIdealThreadCount(4);
    }
    void TearDown() override { MP_UI_SetIdealThreadCount(4); }
};

using ColourTransfer = BlendTest;
using IntensityBlend = BlendTest;
using Blends = BlendTest;

// Every sample drawn from [lo, hi].
Image randomPicture(int w, int h, int lo, int hi, uint32_t seed)
{
    Image img = TestPicture::uniform(w, h, 0);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    for (uint16_t &v : img.data)
        v = (uint16_t)d(rng);
    return img;
}

Image onePixel(uint16_t r, uint16_t g, uint16_t b)
{
    Image img = TestPicture::uniform(1, 1, 0);
    img.data = {r, g, b};
    return img;
}

double length(double r, double g, double b) { return std::sqrt(r * r + g * g + b * b); }

// ---------------------------------------------------------------------------
// Colour transfer
// ---------------------------------------------------------------------------

TEST_F(ColourTransfer, AmountZeroGivesTheTargetBackInEveryType)
{
    const Image source = randomPicture(23, 17, 0, 65535, 1);
    const Image target = randomPicture(23, 17, 0, 65535, 2);
    for (int type = 0; type <= 4; ++type) {
        Image out = target;
        MP_UI_HslBlend(out.width, out.height, source.data.data(), out.pixels(), type, 0.0f);
        for (size_t i = 0; i < out.data.size(); ++i)
            ASSERT_NEAR(out.data[i], target.data[i], 1) << "type " << type << ", sample " << i;
    }
}

TEST_F(ColourTransfer, TypesOutsideTheListAndMissingPicturesChangeNothing)
{
    const Image source = randomPicture(8, 5, 0, 65535, 3);
    const Image target = randomPicture(8, 5, 0, 65535, 4);
    for (int type : {5, 6, -1}) {
        Image out = target;
        MP_UI_HslBlend(out.width, out.height, source.data.data(), out.pixels(), type, 1.0f);
        EXPECT_EQ(out.data, target.data) << "type " << type;
    }
    Image out = target;
    MP_UI_HslBlend(out.width, out.height, nullptr, out.pixels(), 0, 1.0f);
    EXPECT_EQ(out.data, target.data);
}

TEST_F(ColourTransfer, HueAndSaturationWithTheSourcesOwnValueGiveTheSourceBack)
{
    // Every hue sector: the target's green carries the source's maximum.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> d(0, 65535);
    for (int n = 0; n < 400; ++n) {
        const uint16_t r = (uint16_t)d(rng), g = (uint16_t)d(rng), b = (uint16_t)d(rng);
        if (std::max({r, g, b}) - std::min({r, g, b}) < 2000)
            continue; // nearly grey: the saturation floor of 0.001 would show
        const uint16_t v = std::max({r, g, b});
        const Image source = onePixel(r, g, b);
        Image out = onePixel(0, v, 0);
        MP_UI_HslBlend(1, 1, source.data.data(), out.pixels(), 0, 1.0f);
        EXPECT_NEAR(out.data[0], r, 2) << r << " " << g << " " << b;
        EXPECT_NEAR(out.data[1], g, 2) << r << " " << g << " " << b;
        EXPECT_NEAR(out.data[2], b, 2) << r << " " << g << " " << b;
    }
}

TEST_F(ColourTransfer, GreySourceGivesNearlyGreyAtTheTargetsGreen)
{
    for (uint16_t grey : {0, 30000, 65535}) {
        const Image source = onePixel(grey, grey, grey);
        Image out = onePixel(10000, 40000, 20000);
        MP_UI_HslBlend(1, 1, source.data.data(), out.pixels(), 0, 1.0f);
        for (int c = 0; c < 3; ++c) {
            EXPECT_LE(out.data[c], 40000) << grey;
            EXPECT_GE(out.data[c], 39800) << grey; // saturation 0.001 / value
        }
    }
}

TEST_F(ColourTransfer, ScalingTypesCarryTheTargetsBrightness)
{
    // Targets darker than the sources, so no channel is clipped.
    const Image source = randomPicture(16, 16, 5000, 65535, 5);
    const Image target = randomPicture(16, 16, 100, 4000, 6);
    struct Case {
        int type;
        // (brightness measured on the result, the one expected), in 16-bit units
        std::function<std::pair<double, double>(const uint16_t *s, const uint16_t *t, const uint16_t *o)> measure;
    } cases[] = {
        {1, [](auto s, auto t, auto o) { return std::pair{(o[0] + o[1] + o[2]) / 3.0, (double)t[1]}; }},
        {2, [](auto s, auto t, auto o) {
             return std::pair{0.2126 * o[0] + 0.7152 * o[1] + 0.0722 * o[2], (double)t[1]};
         }},
        {3, [](auto s, auto t, auto o) {
             const double lt = length(t[0], t[1], t[2]);
             return std::pair{length(o[0], o[1], o[2]), lt * lt / length(s[0], s[1], s[2])};
         }},
        {4, [](auto s, auto t, auto o) { return std::pair{length(o[0], o[1], o[2]), length(t[0], t[1], t[2])}; }},
    };
    for (const Case &c : cases) {
        Image out = target;
        MP_UI_HslBlend(out.width, out.height, source.data.data(), out.pixels(), c.type, 1.0f);
        for (size_t i = 0; i < out.data.size(); i += 3) {
            const auto [got, want] = c.measure(&source.data[i], &target.data[i], &out.data[i]);
            ASSERT_NEAR(got, want, 2.0) << "type " << c.type << ", pixel " << i / 3;
            // The hue of the source: the result is the source scaled, so
            // out / source agrees between channels up to the truncation.
            const double s0 = source.data[i], s1 = source.data[i + 1];
            ASSERT_NEAR(out.data[i + 1] * s0, out.data[i] * s1, 1.5 * (s0 + s1)) << "pixel " << i / 3;
        }
    }
}

TEST_F(ColourTransfer, BlackSourceScalesTheTargetByOneMinusTheAmount)
{
    const Image black = onePixel(0, 0, 0);
    for (float amount : {0.25f, 0.5f, 1.0f}) {
        Image out = onePixel(20000, 40000, 60000);
        MP_UI_HslBlend(1, 1, black.data.data(), out.pixels(), 1, amount);
        EXPECT_NEAR(out.data[0], (1 - amount) * 20000, 1) << amount;
        EXPECT_NEAR(out.data[1], (1 - amount) * 40000, 1) << amount;
        EXPECT_NEAR(out.data[2], (1 - amount) * 60000, 1) << amount;
    }
}

TEST_F(ColourTransfer, AmountsOutsideZeroToOneClipInsteadOfWrapping)
{
    const Image black = onePixel(0, 0, 0);
    Image out = onePixel(20000, 40000, 60000);
    MP_UI_HslBlend(1, 1, black.data.data(), out.pixels(), 1, 2.0f); // -1 x target
    EXPECT_EQ(out.data, (std::vector<uint16_t>{0, 0, 0}));
    out = onePixel(20000, 40000, 60000);
    MP_UI_HslBlend(1, 1, black.data.data(), out.pixels(), 1, -1.0f); // 2 x target
    EXPECT_EQ(out.data[1], 65535);
    EXPECT_EQ(out.data[2], 65535);
    EXPECT_NEAR(out.data[0], 40000, 1);
}

// ---------------------------------------------------------------------------
// Intensity fade
// ---------------------------------------------------------------------------

TEST_F(IntensityBlend, FadesBetweenSourceAndEdit)
{
    const Image source = randomPicture(19, 11, 0, 65535, 8);
    const Image edited = randomPicture(19, 11, 0, 65535, 9);
    struct Case {
        float intensity;
        std::function<int(int s, int e)> expected;
    } cases[] = {
        {0.0f, [](int s, int) { return s; }},
        {1.0f, [](int, int e) { return e; }},
        {0.5f, [](int s, int e) { return (int)std::floor((s + e) / 2.0); }}, // towards minus infinity
        {2.0f, [](int s, int e) { return std::clamp(2 * e - s, 0, 65535); }},
        {-1.0f, [](int s, int e) { return std::clamp(2 * s - e, 0, 65535); }},
    };
    for (const Case &c : cases) {
        Image out = edited;
        MP_blendBufferIntensity(source.data.data(), out.pixels(), out.width, out.height, c.intensity);
        for (size_t i = 0; i < out.data.size(); ++i)
            ASSERT_EQ(out.data[i], c.expected(source.data[i], edited.data[i]))
                << "intensity " << c.intensity << ", sample " << i;
    }
}

TEST_F(Blends, OneAndEightThreadsGiveIdenticalPictures)
{
    const Image source = randomPicture(37, 29, 0, 65535, 10);
    const Image edited = randomPicture(37, 29, 0, 65535, 11);
    auto run = [&](int threads, bool colour) {
        MP_UI_SetIdealThreadCount(threads);
        Image out = edited;
        if (colour)
            MP_UI_HslBlend(out.width, out.height, source.data.data(), out.pixels(), 0, 0.7f);
        else
            MP_blendBufferIntensity(source.data.data(), out.pixels(), out.width, out.height, 0.37f);
        return out.data;
    };
    for (bool colour : {false, true}) {
        const auto one = run(1, colour);
        EXPECT_EQ(one, run(8, colour)) << (colour ? "colour transfer" : "intensity");
        EXPECT_NE(one, edited.data);
    }
}

} // namespace
