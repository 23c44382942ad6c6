// Statistics of small pictures against hand-computed values.
#include "MP_calc.h"
#include "MP_colortemp.h"
#include "MP_stats.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using TestPicture::Image;

Image picture(int w, int h, std::initializer_list<uint16_t> rgb)
{
    Image img;
    img.width = w;
    img.height = h;
    img.data.assign(rgb.begin(), rgb.end());
    img.data.resize((size_t)w * h * 3, 0);
    return img;
}

class ImageStats : public ::testing::Test
{
protected:
    void SetUp() override { MP_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f); } // 1/3 each
    void TearDown() override
    {
        MP_ResetSettingsToInitialValues();
        MP_UI_SetIdealThreadCount(4);
    }
};

TEST_F(ImageStats, SampledMeanUsesTheEveryFourthGridAndEightBitWeights)
{
    Image grey = TestPicture::uniform(5, 5, 32768);
    // 85 * 32768 * 3 >> 8 = 32640, / 65536
    EXPECT_FLOAT_EQ(MP_UI_GetAverageLuminance(grey.pixels(), 5, 5), 0.498046875f);

    // Only columns/rows 0 and 4 are sampled: white elsewhere does not count.
    Image img = TestPicture::uniform(5, 5, 65535);
    for (int y : {0, 4})
        for (int x : {0, 4})
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = 0;
    EXPECT_EQ(MP_UI_GetAverageLuminance(img.pixels(), 5, 5), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(nullptr, 5, 5), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(img.pixels(), 0, 5), 0.0f);
}

TEST_F(ImageStats, FullMeanSingleAndThreadedAgree)
{
    MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
    // (65535, 0, 0) and black: 0.25 * 1 / 2
    Image two = picture(2, 1, {65535, 0, 0, 0, 0, 0});
    EXPECT_FLOAT_EQ(MP_UI_GetAverageLuminanceFull(two.pixels(), 2, 1), 0.125f);
    EXPECT_FLOAT_EQ(MP_MT_GetAverageLuminanceFull(two.pixels(), 2, 1), 0.125f);

    Image nat = TestPicture::natural(67, 45, 3);
    double ref = 0.0;
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 67; ++x)
            ref += 0.25 * nat.at(x, y, 0) + 0.5 * nat.at(x, y, 1) + 0.25 * nat.at(x, y, 2);
    ref /= 65535.0 * 67 * 45;
    for (int threads : {1, 3, 8, 64}) {
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_NEAR(MP_MT_GetAverageLuminanceFull(nat.pixels(), 67, 45), ref, 1e-5) << threads;
    }
    EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(nat.pixels(), 67, 45), ref, 1e-5);
    EXPECT_EQ(MP_UI_GetAverageLuminanceFull(nullptr, 67, 45), 0.0f);
    EXPECT_EQ(MP_MT_GetAverageLuminanceFull(nullptr, 67, 45), 0.0f);
    EXPECT_EQ(MP_MT_GetAverageLuminanceFull(nat.pixels(), 67, 0), 0.0f);
}

TEST_F(ImageStats, MeanColourPerChannel)
{
    Image img = picture(2, 2, {65535, 0, 32768, 65535, 0, 32768, 0, 13107, 32768, 0, 13107, 32768});
    float r = -1, g = -1, b = -1;
    MP_UI_GetAverageRGBFull(img.pixels(), &r, &g, &b, 2, 2);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_NEAR(g, 0.1f, 1e-6);
    EXPECT_NEAR(b, 32768.0f / 65535.0f, 1e-6);
    MP_UI_GetAverageRGBFull(img.pixels(), nullptr, &g, nullptr, 2, 2);
    MP_UI_GetAverageRGBFull(nullptr, &r, &g, &b, 2, 2);
    EXPECT_EQ(r + g + b, 0.0f);
}

TEST_F(ImageStats, MeanColourOfALargerPictureKeepsItsPrecision)
{
    // 1000 x 300 of one value: a plain running float sum would drift.
    Image img = TestPicture::uniform(1000, 300, 40000);
    float r;
    MP_UI_GetAverageRGBFull(img.pixels(), &r, nullptr, nullptr, 1000, 300);
    EXPECT_NEAR(r, 40000.0f / 65535.0f, 1e-6);
}

TEST_F(ImageStats, LuminanceRange)
{
    Image two = picture(2, 1, {65535, 65535, 65535, 0, 0, 0});
    float lo = -1, hi = -1;
    MP_UI_GetMinMaxLuminance(two.pixels(), &lo, &hi, 2, 1);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_NEAR(hi, 1.0f, 1e-4);
    MP_UI_GetMinMaxLuminanceNoBlack(two.pixels(), &lo, &hi, 2, 1);
    EXPECT_NEAR(lo, 1.0f, 1e-4);
    EXPECT_NEAR(hi, 1.0f, 1e-4);
    MP_UI_GetMinMaxLuminance(two.pixels(), &lo, &hi, 0, 0);
    EXPECT_NEAR(lo, 2.00003f, 1e-5);
    EXPECT_EQ(hi, 0.0f);

    // Greys 0, 0.05, 0.5, 0.95, 1: with fraction 0.1 both ends land on 0.5.
    Image greys = picture(5, 1, {});
    const uint16_t levels[5] = {0, 3277, 32768, 62258, 65535};
    for (int x = 0; x < 5; ++x)
        for (int c = 0; c < 3; ++c)
            greys.at(x, 0, c) = levels[x];
    MP_UI_GetMinMaxLuminancePercent(greys.pixels(), &lo, &hi, 0.1f, 5, 1);
    EXPECT_NEAR(lo, 0.5f, 1e-4);
    EXPECT_NEAR(hi, 0.5f, 1e-4);
    MP_UI_GetMinMaxLuminancePercent(greys.pixels(), &lo, &hi, 0.01f, 5, 1);
    EXPECT_NEAR(lo, 0.05f, 1e-4);
    EXPECT_NEAR(hi, 0.95f, 1e-4);

    Image red = picture(2, 1, {65535, 0, 0, 65535, 65535, 0});
    MP_UI_EstimateMinMaxLuminance(red.pixels(), &lo, &hi, 2, 1);
    EXPECT_FLOAT_EQ(lo, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(hi, 2.0f / 3.0f);

    const std::vector<float> rgb = {0.2f, 0.2f, 0.2f, 0.9f, 0.6f, 0.3f};
    EXPECT_NEAR(MP_GetMinLuminance(rgb.data(), 2, 1), 0.2f, 1e-6);
    EXPECT_NEAR(MP_GetMaxLuminance(rgb.data(), 2, 1), 0.6f, 1e-6);
    EXPECT_EQ(MP_GetMinLuminance(rgb.data(), 0, 1), 1e8f);
    EXPECT_EQ(MP_GetMaxLuminance(nullptr, 2, 1), 0.0f);
}

TEST_F(ImageStats, WhiteValueFromPictureOrTemperature)
{
    Image grey = TestPicture::uniform(9, 7, 32768);
    float r, g, b;
    MP_UI_GetWhiteValue(grey.pixels(), &r, &g, &b, -1.0f, 9, 7);
    const float m = 32768.0f / 65535.0f;
    for (float v : {r, g, b})
        EXPECT_NEAR(v, m * m, 1e-6);

    float tr, tg, tb;
    MP_UI_GetRGBFromTemperatur(&tr, &tg, &tb, 2000.0f);
    MP_UI_GetWhiteValue(grey.pixels(), &r, &g, &b, 2000.0f, 9, 7);
    EXPECT_EQ(r, tr);
    EXPECT_EQ(g, tg);
    EXPECT_EQ(b, tb);

    // Only the grid counts: white at the grid, black elsewhere, means 1.
    Image img = TestPicture::uniform(5, 5, 0);
    for (int y : {0, 4})
        for (int x : {0, 4})
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = 65535;
    MP_GetWhiteValueFromPicture(img.pixels(), &r, &g, &b, 5, 5);
    EXPECT_FLOAT_EQ(r, 1.0f);
    MP_GetWhiteValueFromPicture(nullptr, &r, &g, &b, 5, 5);
    EXPECT_EQ(r + g + b, 0.0f);
}

TEST_F(ImageStats, LuminanceSpreadAboutAReference)
{
    Image grey = TestPicture::uniform(9, 9, 32768);
    const float l = (32768.0f / 65535.0f);
    EXPECT_NEAR(MP_UI_GetAverageLuminanceDistance(grey.pixels(), 9, 9, 0.0f), l, 1e-6);
    EXPECT_NEAR(MP_UI_GetAverageLuminanceDistance(grey.pixels(), 9, 9, l), 0.0f, 1e-6);
    // Grid of 3 x 3 samples: two thirds of them black, one third white.
    Image rows = TestPicture::uniform(9, 9, 0);
    for (int x = 0; x < 9; ++x)
        for (int c = 0; c < 3; ++c)
            rows.at(x, 8, c) = 65535;
    EXPECT_NEAR(MP_UI_GetAverageLuminanceDistance(rows.pixels(), 9, 9, 0.0f), std::sqrt(1.0f / 3.0f), 1e-5);
    EXPECT_EQ(MP_UI_GetAverageLuminanceDistance(grey.pixels(), 0, 0, 0.5f), 0.0f);
}

TEST_F(ImageStats, BorderColourOfTheBorderBand)
{
    // 100 x 100: bands of 4 rows and 4 columns. Top band black, rest white.
    // Visits: top 4 x 25 black, bottom 4 x 25 white, left and right columns
    // 4 x 25 each, of which row 0 (4 per side) is black: 108 of 400 black.
    std::vector<unsigned int> buf(100 * 100, 0xFFFFFFFFu);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 100; ++x)
            buf[y * 100 + x] = 0xFF000000u;
    unsigned char r = 0, g = 0, b = 0;
    MP_UI_GetBorderColorFromBuffer(100, 100, buf.data(), &r, &g, &b);
    EXPECT_EQ(r, 292 * 255 / 400);
    EXPECT_EQ(g, r);
    EXPECT_EQ(b, r);

    // Only the band is read: a different interior does not count.
    std::vector<unsigned int> framed(100 * 100, 0xFF102030u);
    for (int y = 4; y < 96; ++y)
        for (int x = 4; x < 96; ++x)
            framed[y * 100 + x] = 0xFFFFFFFFu;
    MP_UI_GetBorderColorFromBuffer(100, 100, framed.data(), &r, &g, &b);
    EXPECT_EQ(r, 0x10);
    EXPECT_EQ(g, 0x20);
    EXPECT_EQ(b, 0x30);

    // Both sides below 25 pixels: nothing visited, black, no division by zero.
    std::vector<unsigned int> small(20 * 20, 0xFFFFFFFFu);
    MP_UI_GetBorderColorFromBuffer(20, 20, small.data(), &r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
    r = 7;
    MP_UI_GetBorderColorFromBuffer(20, 20, nullptr, &r, nullptr, nullptr);
    EXPECT_EQ(r, 0);
}

TEST_F(ImageStats, Percentiles)
{
    // Uniform grey 32768: 14-bit luminance 16383 * 32768 >> 16 = bin 8191.
    // 200 pixels, so that even 1 % is a count above 0.
    Image grey = TestPicture::uniform(20, 10, 32768);
    float a = -1, b = -1, c = -1;
    MP_UI_CalcHistogramPercentil(grey.pixels(), 20, 10, &a, &b, &c, 0.01f, 0.5f, 0.99f);
    EXPECT_EQ(a, 8191.0f / 16384.0f);
    EXPECT_EQ(b, a);
    EXPECT_EQ(c, a);

    // Half black, half white: 0.25 is reached in bin 0 and so reported one
    // bin later; 0.75 at the top bin; a fraction above 1 never.
    Image half = TestPicture::uniform(8, 6, 0);
    for (int y = 3; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            for (int k = 0; k < 3; ++k)
                half.at(x, y, k) = 65535;
    MP_UI_CalcHistogramPercentil(half.pixels(), 8, 6, &a, &b, &c, 0.25f, 0.75f, 2.0f);
    EXPECT_EQ(a, 1.0f / 16384.0f);
    EXPECT_EQ(b, 16382.0f / 16384.0f); // 16383 * 65535 >> 16
    EXPECT_EQ(c, 0.0f);
}

TEST_F(ImageStats, LuminanceWeightsFromThePicture)
{
    float r, g, b;
    for (uint16_t v : {uint16_t(0), uint16_t(65535)}) {
        MP_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
        Image flat = TestPicture::uniform(16, 12, v);
        MP_UI_SetLuminanceRGBFromBuffer(flat.pixels(), 16, 12, 1);
        MP_UI_GetLuminanzConvRGB(&r, &g, &b);
        EXPECT_NEAR(r, 1.0f / 3.0f, 1e-6) << v;
        EXPECT_NEAR(g, 1.0f / 3.0f, 1e-6) << v;
        EXPECT_NEAR(b, 1.0f / 3.0f, 1e-6) << v;
    }

    // A reddish picture: (0.5, 0.25, 0.25) pushed apart until the weakest
    // falls just below 0.2; threaded and unthreaded forms agree on it.
    Image reddish = TestPicture::uniform(16, 12, 19661);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            reddish.at(x, y, 0) = 39322;
    float ur, ug, ub;
    MP_UI_SetLuminanceRGBFromBuffer(reddish.pixels(), 16, 12, 0);
    MP_UI_GetLuminanzConvRGB(&ur, &ug, &ub);
    MP_UI_SetIdealThreadCount(3);
    MP_UI_SetLuminanceRGBFromBuffer(reddish.pixels(), 16, 12, 1);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(r, ur, 1e-6);
    EXPECT_NEAR(g, ug, 1e-6);
    EXPECT_NEAR(b, ub, 1e-6);
    EXPECT_NEAR(r + g + b, 1.0f, 1e-5);
    EXPECT_EQ(g, b);
    EXPECT_LE(g, 0.2f);
    EXPECT_GT(g, 0.19f);
    EXPECT_GT(r, 0.6f);

    MP_UI_SetLuminanceRGBFromBuffer(nullptr, 16, 12, 1);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(r, 1.0f / 3.0f, 1e-6);
}

} // namespace
