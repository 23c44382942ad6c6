// Noise grid, automatic denoise value, display of the measured areas and the
// automatic optimisation measures.
#include "MP_noise.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using TestPicture::Image;

namespace {

// R = G = B = base + amp on one colour of a per-pixel checkerboard, base - amp on the other.
Image checkerboard(int w, int h, int base, int amp)
{
    Image img = TestPicture::uniform(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)(((x + y) & 1) ? base + amp : base - amp);
    return img;
}

void setPixel(Image &img, int x, int y, int v)
{
    for (int c = 0; c < 3; ++c)
        img.at(x, y, c) = (uint16_t)v;
}

class NoiseEstimateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
        NoiseGridam = 0;
    }
    void TearDown() override { NoiseGridam = 0; }

    std::string findGrid(Image &img)
    {
        testing::internal::CaptureStdout();
        MP_UI_FindBestDeNoiseRectangles(img.width, img.height, img.pixels());
        return testing::internal::GetCapturedStdout();
    }
    float autoValue(Image &img, std::string *out = nullptr)
    {
        testing::internal::CaptureStdout();
        const float v = MP_MT_GetOptimizeDeNoiseValue(img.width, img.height, img.pixels(), 1);
        const std::string text = testing::internal::GetCapturedStdout();
        if (out)
            *out = text;
        return v;
    }
};

// ---------------------------------------------------------------------------
// Grid search
// ---------------------------------------------------------------------------

TEST_F(NoiseEstimateTest, GridOfCheckerboardFindsEveryCellInClassOne)
{
    Image img = checkerboard(1000, 700, 30000, 100);
    const std::string out = findGrid(img);
    // 49 x 34 cells of step 20, every one flat (range 200) and mid-bright.
    EXPECT_NE(out.find("NoiseGridkspread: 0 - Count: 1666\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" ms Best Rectangles of 20x20 - Found: 1666 - Min.Category: 1\r\n"),
              std::string::npos)
        << out;
    ASSERT_EQ(NoiseGridam, 1666);
    EXPECT_EQ(NoiseGridkmin, 1);
    EXPECT_EQ(NoiseGridkspread, 0);
    for (int i = 0; i < NoiseGridam; ++i)
        ASSERT_EQ(NoiseGridk[i], 1);
    // Reading order: first cell top left, the 49th starts the second row; the
    // last 20 columns and rows stay uncovered.
    EXPECT_FLOAT_EQ(NoiseGridx1[0], 0.0f);
    EXPECT_FLOAT_EQ(NoiseGridx2[0], 20.0f / 1000.0f);
    EXPECT_FLOAT_EQ(NoiseGridy2[0], 20.0f / 700.0f);
    EXPECT_FLOAT_EQ(NoiseGridy1[49], 20.0f / 700.0f);
    EXPECT_FLOAT_EQ(NoiseGridx2[1665], 980.0f / 1000.0f);
    EXPECT_FLOAT_EQ(NoiseGridy2[1665], 680.0f / 700.0f);
}

// One cell (window columns and rows 1..19 of a 200 x 200 picture) of base
// level with one pixel raised by range; all other cells perfectly flat.
struct CellCase {
    int base, range, expectedClass; // 0 = no class, the centre fallback is used
};

class NoiseEstimateCellClass : public NoiseEstimateTest, public ::testing::WithParamInterface<CellCase>
{
};

TEST_P(NoiseEstimateCellClass, RangeAndBrightnessChooseTheClass)
{
    const CellCase c = GetParam();
    Image img = TestPicture::uniform(200, 200, (uint16_t)c.base);
    setPixel(img, 10, 10, c.base + c.range);
    findGrid(img);
    ASSERT_EQ(NoiseGridam, 1);
    if (c.expectedClass == 0) {
        // Fallback: class 1, centred, half-size = the step (20).
        EXPECT_EQ(NoiseGridk[0], 1);
        EXPECT_FLOAT_EQ(NoiseGridx1[0], 80.0f / 200.0f);
        EXPECT_FLOAT_EQ(NoiseGridx2[0], 120.0f / 200.0f);
    } else {
        EXPECT_EQ(NoiseGridk[0], c.expectedClass);
        EXPECT_FLOAT_EQ(NoiseGridx1[0], 0.0f);
        EXPECT_EQ(NoiseGridkmin, c.expectedClass);
    }
}

INSTANTIATE_TEST_SUITE_P(NoiseEstimateTable, NoiseEstimateCellClass,
                         ::testing::Values(CellCase{30000, 1, 1}, CellCase{30000, 6399, 1},
                                           CellCase{30000, 6400, 2}, CellCase{30000, 13567, 2},
                                           CellCase{30000, 13568, 3}, CellCase{30000, 29952, 5},
                                           // too dark for class 1, still too dark for class 2
                                           CellCase{900, 100, 0},
                                           // mean 1280 after the 8-bit rounding: class 1 only
                                           CellCase{1400, 6399, 1},
                                           // mean 64512 is not below 65536 - 1024
                                           CellCase{64600, 100, 0}));

TEST_F(NoiseEstimateTest, FlatPictureGetsTheCentreEntryAndValueZero)
{
    Image img = TestPicture::uniform(400, 300, 30000);
    findGrid(img);
    ASSERT_EQ(NoiseGridam, 1);
    EXPECT_EQ(NoiseGridk[0], 1);
    EXPECT_FLOAT_EQ(NoiseGridy1[0], (150.0f - 20.0f) / 300.0f);
    EXPECT_EQ(autoValue(img), 0.0f);
}

TEST_F(NoiseEstimateTest, PictureTooSmallForACellGetsTheFallback)
{
    Image img = checkerboard(15, 12, 30000, 100);
    findGrid(img);
    ASSERT_EQ(NoiseGridam, 1);
    EXPECT_EQ(NoiseGridk[0], 1);
}

TEST_F(NoiseEstimateTest, ClassWindowSpreadsUntilMoreThanFifteenEntries)
{
    // 200 x 200: 9 x 9 cells. 5 cells of class 3, 20 of class 4.
    Image img = TestPicture::uniform(200, 200, 30000);
    int n = 0;
    for (int j = 0; j < 9 && n < 25; ++j)
        for (int i = 0; i < 9 && n < 25; ++i, ++n)
            setPixel(img, i * 20 + 10, j * 20 + 10, 30000 + (n < 5 ? 15000 : 25000));
    const std::string out = findGrid(img);
    EXPECT_EQ(NoiseGridam, 25);
    EXPECT_EQ(NoiseGridkmin, 3);
    EXPECT_EQ(NoiseGridkspread, 1);
    EXPECT_NE(out.find("NoiseGridkspread: 0 - Count: 5\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("NoiseGridkspread: 1 - Count: 25\r\n"), std::string::npos) << out;

    // Three entries only: the spread ends one above the one that covers them all.
    Image few = TestPicture::uniform(200, 200, 30000);
    for (int i = 0; i < 3; ++i)
        setPixel(few, i * 20 + 10, 10, 30100);
    findGrid(few);
    EXPECT_EQ(NoiseGridam, 3);
    EXPECT_EQ(NoiseGridkspread, 1);
}

// ---------------------------------------------------------------------------
// Automatic value
// ---------------------------------------------------------------------------

TEST_F(NoiseEstimateTest, AutomaticValueOfCheckerboardMatchesTheMaskResponse)
{
    Image img = checkerboard(1000, 700, 30000, 100);
    findGrid(img);
    std::string out;
    const float v = autoValue(img, &out);
    // |M| = 48 * 100 at every pixel; the measured rectangles are 20 x 20 or
    // one pixel smaller where the fraction rounds down, so compare loosely.
    const double perCell = 48.0 * 100 * 400 * 0.33333 / 65535 * 1.2533141 / (16.0 * 96) * 10;
    const double expected = perCell * std::sqrt(700000.0 / 1102500.0) * 0.5;
    EXPECT_NEAR(v, expected, expected * 0.15);
    EXPECT_NE(out.find("Estimate DeNoise (100%) - "), std::string::npos);
    EXPECT_EQ(out.find("Estimate DeNoise ( 33%)"), std::string::npos); // too small for the third
    EXPECT_NE(out.find(" ms Estimate DeNoise (All) - "), std::string::npos);
}

TEST_F(NoiseEstimateTest, AutomaticValueDoublesWithTheNoise)
{
    Image a = checkerboard(1000, 700, 30000, 100);
    Image b = checkerboard(1000, 700, 30000, 200);
    findGrid(a);
    const float va = autoValue(a);
    findGrid(b);
    const float vb = autoValue(b);
    ASSERT_GT(va, 0.0f);
    EXPECT_NEAR(vb / va, 2.0f, 0.02f);
}

TEST_F(NoiseEstimateTest, SizeFactorQuartersTheValueOfAQuarterPicture)
{
    Image img = checkerboard(525, 525, 30000, 100);
    findGrid(img);
    const float v = autoValue(img);
    float wsum = 0, vsum = 0;
    for (int i = 0; i < NoiseGridam; ++i) {
        const float w = std::exp((float)(7 - NoiseGridk[i]));
        wsum += w;
        vsum += w * NoiseGridv[i];
    }
    EXPECT_NEAR(v, vsum / wsum * 0.25f, 1e-6f);
}

TEST_F(NoiseEstimateTest, VeryNoisyPictureClampsAt1999)
{
    Image img = checkerboard(300, 200, 32768, 32767);
    findGrid(img);
    EXPECT_FLOAT_EQ(autoValue(img), 1.999f);
}

TEST_F(NoiseEstimateTest, OneThirdPassNeedsWidthAbove1049AndHeightAbove1050)
{
    struct Size { int w, h; bool third; };
    for (Size s : {Size{1050, 1051, true}, Size{1051, 1050, false}, Size{1049, 1100, false}}) {
        Image img = TestPicture::flatNoisy(s.w, s.h, 30000, 300.0f, 7);
        findGrid(img);
        std::string out;
        autoValue(img, &out);
        EXPECT_EQ(out.find("Estimate DeNoise ( 33%)") != std::string::npos, s.third)
            << s.w << "x" << s.h << "\n" << out;
    }
}

TEST_F(NoiseEstimateTest, WithoutGridTheWholePictureMeasureIsUsed)
{
    Image img = TestPicture::flatNoisy(300, 200, 30000, 800.0f, 3);
    std::string out;
    const float v = autoValue(img, &out);
    EXPECT_GT(v, 0.0f);
    EXPECT_NE(out.find("Estimate DeNoise (3x3) - "), std::string::npos) << out;
    Image flat = TestPicture::uniform(300, 200, 20000);
    EXPECT_EQ(autoValue(flat), 0.0f);
}

// ---------------------------------------------------------------------------
// Whole-picture measures and the rectangle measure
// ---------------------------------------------------------------------------

TEST_F(NoiseEstimateTest, WholePictureMeasuresTrackGaussianNoise)
{
    // For channel noise sigma the measure is about sigma / (sqrt(3) 65535) x 10.
    for (float sigma : {500.0f, 1500.0f}) {
        Image img = TestPicture::flatNoisy(300, 200, 30000, sigma, 11);
        const float expected = sigma / (std::sqrt(3.0f) * 65535.0f) * 10.0f;
        testing::internal::CaptureStdout();
        const float a = MP_UI_CalcOptimizeDeNoiseValue(img.width, img.height, img.pixels(), 1);
        const float b = MP_MT_CalcOptimizeDeNoiseValue(img.width, img.height, img.pixels(), 1, 3);
        const float c = MP_CalcOptimizeDeNoiseValuePattern3x3(0, 300, 0, 200, 300, 200, 1, img.pixels());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NEAR(a, expected, expected * 0.03f) << sigma;
        EXPECT_NEAR(b, expected, expected * 0.03f) << sigma;
        // The rectangle sums 298 x 198 pixels over a normaliser of 294 x 196.
        EXPECT_NEAR(c, expected * 1.024f, expected * 0.03f) << sigma;
        EXPECT_NE(out.find(" ms Estimate DeNoise - "), std::string::npos);
    }
}

TEST_F(NoiseEstimateTest, SelectableMaskSizes)
{
    Image img = TestPicture::flatNoisy(200, 150, 30000, 1000.0f, 5);
    testing::internal::CaptureStdout();
    const float m3 = MP_MT_CalcOptimizeDeNoiseValue(200, 150, img.pixels(), 1, 3);
    const float m4 = MP_MT_CalcOptimizeDeNoiseValue(200, 150, img.pixels(), 1, 4);
    const float m5 = MP_MT_CalcOptimizeDeNoiseValue(200, 150, img.pixels(), 1, 5);
    const float m7 = MP_MT_CalcOptimizeDeNoiseValue(200, 150, img.pixels(), 1, 7);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(m4, m3); // any other size counts as 3
    // For white noise the 5 x 5 mask answers sqrt(168) / 6 x 0.6 = 1.296 times
    // the 3 x 3 mask, the 7 x 7 mask sqrt(588) / 6 x 0.32 = 1.293 times, on
    // 196 and 194 of the 198 columns the 3 x 3 mask sums.
    EXPECT_NEAR(m5 / m3, 1.296f * 196 / 198, 0.03f);
    EXPECT_NEAR(m7 / m3, 1.293f * 194 / 198, 0.03f);
    EXPECT_NE(out.find("Estimate DeNoise (7x7) - "), std::string::npos);
    // The same call twice gives the same total, whatever order the tasks ran in.
    testing::internal::CaptureStdout();
    const float again = MP_MT_CalcOptimizeDeNoiseValue(200, 150, img.pixels(), 1, 5);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(again, m5);
}

TEST_F(NoiseEstimateTest, MeasuresOfTinyPicturesAndRectanglesAreZero)
{
    Image img = TestPicture::flatNoisy(8, 8, 30000, 1000.0f, 5);
    testing::internal::CaptureStdout();
    const float whole = MP_UI_CalcOptimizeDeNoiseValue(4, 4, img.pixels(), 1);
    const float mask7 = MP_MT_CalcOptimizeDeNoiseValue(8, 8, img.pixels(), 1, 7);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(whole, 0.0f);
    EXPECT_EQ(mask7, 0.0f);
    // 4 x 4 rectangle: the normaliser is 0.
    EXPECT_EQ(MP_CalcOptimizeDeNoiseValuePattern3x3(1, 5, 1, 5, 8, 8, 1, img.pixels()), 0.0f);
    EXPECT_GT(MP_CalcOptimizeDeNoiseValuePattern3x3(1, 7, 1, 7, 8, 8, 1, img.pixels()), 0.0f);
    // Step 2 halves the sampled pixels and the normaliser alike.
    Image big = TestPicture::flatNoisy(200, 200, 30000, 1000.0f, 5);
    const float s1 = MP_CalcOptimizeDeNoiseValuePattern3x3(0, 200, 0, 200, 200, 200, 1, big.pixels());
    const float s2 = MP_CalcOptimizeDeNoiseValuePattern3x3(0, 200, 0, 200, 200, 200, 2, big.pixels());
    EXPECT_NEAR(s2, s1, s1 * 0.05f);
}

// ---------------------------------------------------------------------------
// Display of the measured areas
// ---------------------------------------------------------------------------

TEST_F(NoiseEstimateTest, DisplayKeepsTheSelectedAreaAndGreysTheRest)
{
    // 300 x 200, flat except a noisy square of cells at 100..200 x 60..140.
    Image img = TestPicture::uniform(300, 200, 20000);
    for (int y = 60; y < 140; ++y)
        for (int x = 100; x < 200; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)(((x + y) & 1) ? 20400 : 19600);
    findGrid(img);
    ASSERT_GT(NoiseGridam, 4);
    Image shown = img;
    testing::internal::CaptureStdout();
    MP_UI_ShowDeNoiseRectangles(shown.width, shown.height, shown.pixels());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" ms MP_UI_ShowDeNoiseRectangles\r\n"), std::string::npos);

    // Far outside: grey 32767 + floor((20000 - 32767) / 4) = 29575.
    EXPECT_EQ(shown.at(10, 10, 0), 29575);
    EXPECT_EQ(shown.at(290, 190, 2), 29575);
    // Deep inside the measured area: untouched.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(shown.at(150, 100, c), img.at(150, 100, c));
    // A light frame runs around the area.
    int frame = 0;
    for (int x = 0; x < 300; ++x)
        frame += shown.at(x, 100, 0) == 0xD1EB;
    EXPECT_GE(frame, 2);
    int frameV = 0;
    for (int y = 0; y < 200; ++y)
        frameV += shown.at(150, y, 1) == 0xD1EB;
    EXPECT_GE(frameV, 2);
}

TEST_F(NoiseEstimateTest, DisplayOfASmallPictureNeedsNoBlur)
{
    // One cell: window 1..19 x 6..24, entry 0..20 x 5..25; the blur size
    // max(w, h) / 50 is 0, so the mask keeps its hard edge.
    Image img = checkerboard(40, 30, 30000, 100);
    findGrid(img);
    ASSERT_EQ(NoiseGridam, 1);
    testing::internal::CaptureStdout();
    MP_UI_ShowDeNoiseRectangles(40, 30, img.pixels());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(img.at(10, 15, 0), 30100);    // inside
    EXPECT_EQ(img.at(20, 15, 0), 0xD1EB);   // frame at the right edge
    EXPECT_EQ(img.at(35, 2, 0), (uint16_t)(32767 + ((30100 - 32767) >> 2))); // greyed
}

// ---------------------------------------------------------------------------
// Automatic optimisation measures
// ---------------------------------------------------------------------------

class OptimiseMeasures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetShowExecuteKernelOutput(1);
    }
    static void capture() { testing::internal::CaptureStdout(); }
    static std::string output() { return testing::internal::GetCapturedStdout(); }
};

TEST_F(OptimiseMeasures, UniformGreyIsMidBrightColourlessAndFlat)
{
    capture();
    Image img = TestPicture::uniform(300, 200, 32768);
    const float gamma = MP_UI_CalcOptimizeGammaValue(300, 200, img.pixels());
    const float colour = MP_UI_CalcOptimizeColorValue(300, 200, img.pixels());
    const float sharp = MP_UI_CalcOptimizeSharpenValue(300, 200, 3, img.pixels());
    const float texture = MP_UI_CalcOptimizeContrastValue(300, 200, img.pixels());
    const float detail = MP_UI_CalcDetailValue(300, 200, img.pixels(), 1);
    const std::string out = output();
    EXPECT_NEAR(gamma, 0.5f, 0.001f);
    // m = 98304 x 0.33333 truncates to 32767: one unit off grey per channel.
    EXPECT_NEAR(colour, 0.0f, 1e-4f);
    EXPECT_EQ(sharp, 0.0f);
    EXPECT_EQ(texture, 0.0f);
    EXPECT_EQ(detail, 0.0f);
    for (const char *line : {" ms Estimate Gamma - ", " ms Estimate Color - ", " ms Estimate Sharpen - ",
                             " ms Estimate Contrast - ", " ms MP_UI_CalcDetailValue - "})
        EXPECT_NE(out.find(line), std::string::npos) << line;
}

TEST_F(OptimiseMeasures, TimingLinesFollowTheKernelOutputSwitchAndAnimation)
{
    capture();
    Image img = TestPicture::uniform(60, 40, 1000);
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_CalcOptimizeGammaValue(60, 40, img.pixels());
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_UI_SetAnimMode(1);
    MP_UI_CalcOptimizeColorValue(60, 40, img.pixels());
    MP_UI_SetAnimMode(0);
    EXPECT_EQ(output(), "");
}

TEST_F(OptimiseMeasures, PureRedIsAboutOneAndAThirdColourful)
{
    capture();
    Image img = TestPicture::uniform(300, 300, 0);
    for (int i = 0; i < 300 * 300; ++i)
        img.data[3 * i] = 65535;
    const float colour = MP_UI_CalcOptimizeColorValue(300, 300, img.pixels());
    output();
    // Each sampled pixel adds (43691 + 21844 + 21844) / 21844.78, about 4.
    EXPECT_NEAR(colour, 4.0f * 0.33333f, 0.002f);
}

TEST_F(OptimiseMeasures, SharpnessAndTextureRiseWithDetail)
{
    capture();
    Image soft = TestPicture::flatNoisy(300, 200, 30000, 200.0f, 1);
    Image hard = TestPicture::flatNoisy(300, 200, 30000, 2000.0f, 1);
    const float s1 = MP_UI_CalcOptimizeSharpenValue(300, 200, 3, soft.pixels());
    const float s2 = MP_UI_CalcOptimizeSharpenValue(300, 200, 3, hard.pixels());
    const float t1 = MP_UI_CalcOptimizeContrastValue(300, 200, soft.pixels());
    const float t2 = MP_UI_CalcOptimizeContrastValue(300, 200, hard.pixels());
    const float d1 = MP_UI_CalcDetailValue(300, 200, soft.pixels(), 2);
    const float d2 = MP_UI_CalcDetailValue(300, 200, hard.pixels(), 2);
    output();
    EXPECT_NEAR(s2 / s1, 10.0f, 0.5f);
    EXPECT_NEAR(t2 / t1, 10.0f, 0.5f);
    EXPECT_NEAR(d2 / d1, 10.0f, 0.5f);
    // Tiny pictures visit no pixel.
    capture();
    const float tinyDetail = MP_UI_CalcDetailValue(5, 2, soft.pixels(), 1);
    const float tinySharp = MP_UI_CalcOptimizeSharpenValue(4, 4, 1, soft.pixels());
    output();
    EXPECT_EQ(tinyDetail, 0.0f);
    EXPECT_EQ(tinySharp, 0.0f);
}

TEST_F(OptimiseMeasures, TextureWorksOnACopyBelowFourHundredThousandPixels)
{
    MP_ClearBuffer();
    Image img = TestPicture::flatNoisy(1000, 1000, 30000, 500.0f, 2);
    capture();
    const float t = MP_UI_CalcOptimizeContrastValue(1000, 1000, img.pixels());
    output();
    EXPECT_GT(t, 0.0f);
    // Nine steps of 0.95: 630 x 630.
    EXPECT_EQ(MP_GetBufferSize(), (size_t)630 * 630 * 6);
    MP_ClearBuffer();
}

// ---------------------------------------------------------------------------
// Re-exposure and latitude optimisation
// ---------------------------------------------------------------------------

TEST_F(OptimiseMeasures, ReExposeNeutralLeavesEverySampleAndBrightensAboveHalf)
{
    Image img = TestPicture::uniform(256, 256, 0);
    for (int i = 0; i < 65536; ++i)
        img.data[3 * i] = img.data[3 * i + 1] = img.data[3 * i + 2] = (uint16_t)i;
    MP_Params params{};
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.5f;
    Image out = TestPicture::uniform(256, 256, 7);
    ASSERT_EQ(MP_calcOptimizeReExposePicture(256, 256, img.pixels(), out.pixels(), 0, 0, &params), 0);
    EXPECT_EQ(out.data, img.data);

    params.p[1][0] = 1.0f; // e = 0.5^1.3, about 0.406
    ASSERT_EQ(MP_calcOptimizeReExposePicture(256, 256, img.pixels(), img.pixels(), 0, 0, &params), 0);
    const double e = std::pow(0.5, 1.3);
    EXPECT_NEAR(img.data[3 * 16384], 65535.0 * std::pow(16384 / 65535.0, e), 2.0);
    EXPECT_EQ(img.data[0], 0);
    EXPECT_EQ(img.data[3 * 65535], 65535);
    EXPECT_EQ(MP_calcOptimizeReExposePicture(256, 256, img.pixels(), img.pixels(), 0, 0, nullptr), -1);
}

TEST_F(OptimiseMeasures, LatitudeSearchMovesTheMeanTowardsTheTarget)
{
    MP_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
    Image p2 = TestPicture::flatNoisy(160, 120, 16000, 400.0f, 9); // mean about 0.244
    Image p1 = TestPicture::flatNoisy(80, 60, 16000, 400.0f, 4);
    const Image p2Before = p2, p1Before = p1;
    auto mean = [](const Image &img) {
        double s = 0;
        for (uint16_t v : img.data)
            s += v;
        return s / img.data.size() / 65535.0;
    };
    const float current = (float)mean(p2);

    // Equal target: nothing happens.
    EXPECT_EQ(MP_UI_OptimizeSingleExpose(80, 60, 160, 120, p1.pixels(), nullptr, current, current,
                                         p2.pixels()),
              0);
    EXPECT_EQ(p2.data, p2Before.data);

    for (float target : {0.45f, 0.12f}) {
        p1 = p1Before;
        p2 = p2Before;
        ASSERT_EQ(MP_UI_OptimizeSingleExpose(80, 60, 160, 120, p1.pixels(), nullptr, current, target,
                                             p2.pixels()),
                  0);
        // Seven positions of the curve: within a few percent of the target.
        EXPECT_NEAR(mean(p2), target, 0.02) << target;
        EXPECT_NEAR(mean(p1), target, 0.02) << target;
    }
}

} // namespace
