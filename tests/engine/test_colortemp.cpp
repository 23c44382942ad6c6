// Colour temperature model and colour fields.
#include "MP_calc.h"
#include "MP_colortemp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct TemperatureCase {
    float kelvin;
    float r, g, b;
};

class ColourTempFactors : public ::testing::TestWithParam<TemperatureCase>
{
};

TEST_P(ColourTempFactors, KnownTemperatures)
{
    const auto c = GetParam();
    float r = -1, g = -1, b = -1;
    MP_UI_GetRGBFromTemperatur(&r, &g, &b, c.kelvin);
    EXPECT_NEAR(r, c.r, 2e-4) << c.kelvin;
    EXPECT_NEAR(g, c.g, 2e-4) << c.kelvin;
    EXPECT_NEAR(b, c.b, 2e-4) << c.kelvin;
}

// 6500 K takes the logarithmic green branch, 6501 K the power branch; below
// 800 K red comes from the (negative) logarithmic branch.
INSTANTIATE_TEST_SUITE_P(ColourTemp, ColourTempFactors,
                         ::testing::Values(TemperatureCase{6500, 1.0f, 0.9977f, 1.0f},
                                           TemperatureCase{6501, 1.0f, 0.9701f, 1.0f},
                                           TemperatureCase{799, 0.0f, 0.03115f, 0.0f},
                                           TemperatureCase{800, 1.0f, 0.03132f, 0.0f},
                                           TemperatureCase{2000, 1.0f, 0.2878f, 0.0115f},
                                           TemperatureCase{10000, 0.6406f, 0.7389f, 1.0f}));

TEST(ColourTempFactorsEdges, NullPointersAreSkippedAndNonPositiveTemperaturesStayFinite)
{
    float g = -1;
    MP_UI_GetRGBFromTemperatur(nullptr, &g, nullptr, 10000);
    EXPECT_NEAR(g, 0.7389f, 2e-4);
    for (float t : {0.0f, -100.0f}) {
        float r, gg, b;
        MP_UI_GetRGBFromTemperatur(&r, &gg, &b, t);
        for (float v : {r, gg, b}) {
            EXPECT_FALSE(std::isnan(v)) << t;
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
    }
}

unsigned int expectedStripPixel(float t, int marker /* -1 none, 0 centre, -2/-1 left, 1/2 right */)
{
    float f[3];
    MP_UI_GetRGBFromTemperatur(&f[0], &f[1], &f[2], t);
    for (float &v : f) {
        if (marker == 0)
            v = 1.0f - v;
        else if (marker == -2 || marker == -1)
            v = (0.7f + v) * 0.5f;
        else if (marker == 1 || marker == 2)
            v = (0.3f + v) * 0.5f;
    }
    return 0xFF000000u + ((unsigned)(int)(255 * f[0]) << 16) + ((unsigned)(int)(255 * f[1]) << 8) +
           (unsigned)(int)(255 * f[2]);
}

TEST(ColourTempStrip, MarkerAtTheLeftAndRightEnds)
{
    const int w = 100, h = 3, pitch = 104;
    std::vector<unsigned int> buf((size_t)pitch * h, 0x12345678u);

    EXPECT_FLOAT_EQ(MP_UI_paintColorTemperatur(buf.data(), w, h, pitch, 2000, 10000, 0.0f), 2000.0f);
    const auto temp = [&](int i) { return (float)i / (float)w * 8000.0f + 2000.0f; };
    for (int row = 0; row < h; ++row) {
        const unsigned int *p = buf.data() + (size_t)row * pitch;
        EXPECT_EQ(p[0], expectedStripPixel(temp(0), 0));
        EXPECT_EQ(p[1], expectedStripPixel(temp(1), 1));
        EXPECT_EQ(p[2], expectedStripPixel(temp(2), 2));
        EXPECT_EQ(p[3], expectedStripPixel(temp(3), 99));
        EXPECT_EQ(p[50], expectedStripPixel(temp(50), 99));
        EXPECT_EQ(p[w], 0x12345678u) << "pitch padding written";
    }

    EXPECT_FLOAT_EQ(MP_UI_paintColorTemperatur(buf.data(), w, h, pitch, 2000, 10000, 1.0f), 10000.0f);
    EXPECT_EQ(buf[99], expectedStripPixel(temp(99), 0));
    EXPECT_EQ(buf[98], expectedStripPixel(temp(98), -1));
    EXPECT_EQ(buf[97], expectedStripPixel(temp(97), -2));
    EXPECT_EQ(buf[96], expectedStripPixel(temp(96), 99));
    EXPECT_EQ(buf[0], expectedStripPixel(temp(0), 99));

    EXPECT_FLOAT_EQ(MP_UI_paintColorTemperatur(nullptr, w, h, pitch, 2000, 10000, 0.5f), -2.0f);
}

TEST(ColourTempStyleField, ColoursMarkerAndClipping)
{
    const int w = 60, h = 20, pitch = 64;
    std::vector<unsigned int> buf((size_t)pitch * (h + 1), 0xABCDEFu);

    // Top-left: hue red (100, 54, 54)/256 -> bytes 99, 53, 53. The marker at
    // (0, 0) is clipped to the field; the colour is read before it is drawn.
    EXPECT_EQ(MP_UI_paintStyleColorSelect(buf.data(), w, h, pitch, 0, 0.0f, 0.0f), 0x633535);
    EXPECT_EQ(buf[0], 0xFFE5E5E5u);
    EXPECT_EQ(buf[3], 0xFF191919u);
    EXPECT_EQ(buf[(size_t)3 * pitch + 2], 0xFF191919u);
    // (4, 0): u = 0.4 between red and yellow -> bytes 99, 72, 53.
    EXPECT_EQ(buf[4], 0xFF634835u);
    for (int row = 0; row < h; ++row)
        for (int x = w; x < pitch; ++x)
            ASSERT_EQ(buf[(size_t)row * pitch + x], 0xABCDEFu);
    for (int x = 0; x < pitch; ++x)
        ASSERT_EQ(buf[(size_t)h * pitch + x], 0xABCDEFu) << "row below the field written";

    // Bottom row fades towards grey 0.4 (0.76 bright).
    MP_UI_paintStyleColorSelect(buf.data(), w, h, pitch, 1, 0.5f, 0.1f);
    const unsigned int bottom = buf[(size_t)(h - 1) * pitch + 10];
    const int r = (bottom >> 16) & 0xFF, g = (bottom >> 8) & 0xFF, b = bottom & 0xFF;
    EXPECT_NEAR(r, 193, 12);
    EXPECT_NEAR(g, 193, 12);
    EXPECT_NEAR(b, 193, 12);

    EXPECT_EQ(MP_UI_paintStyleColorSelect(nullptr, w, h, pitch, 0, 0.5f, 0.5f), 0x5F5F5F);
    EXPECT_EQ(MP_UI_paintStyleColorSelect(buf.data(), w, h, pitch, 0, 1.5f, 0.5f), 0x5F5F5F);
}

TEST(ColourTempStyleField, SearchFindsThePositionOfAFieldColour)
{
    const int w = 60, h = 20;
    std::vector<unsigned int> buf((size_t)w * h);
    const int colour = MP_UI_paintStyleColorSelect(buf.data(), w, h, w, 0, 0.25f, 0.3f);
    float x = -1, y = -1;
    MP_UI_getStyleColorSelectPos(w, h, colour, 0, &x, &y);
    EXPECT_NEAR(x, 0.25f, 0.04f);
    EXPECT_NEAR(y, 0.3f, 0.15f);

    // A null result pointer: nothing is written.
    float px = -1;
    MP_UI_getStyleColorSelectPos(w, h, colour, 0, &px, nullptr);
    EXPECT_EQ(px, -1.0f);
}

TEST(ColourTempCheckerBoard, LevelsAgainstTheBackgroundColour)
{
    const int saved = MP_UI_GetBackgroundColor();
    MP_UI_SetBackgroundColor(0x2E2E2E);
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(100), 0x353535);
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(2000), 0xFFFFFF);
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(-5), 0);
    MP_UI_SetBackgroundColor(0x408020);
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(100), (32 + 30) << 16 | (64 + 30) << 8 | (16 + 30));
    MP_UI_SetBackgroundColor(saved);
}

} // namespace
