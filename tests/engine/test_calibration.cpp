// Dark-frame repair of hot pixels and flat-field correction.
#include "MP_calibration.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

using TestPicture::Image;

namespace {

void setPixel(Image &img, int x, int y, int r, int g, int b)
{
    img.at(x, y, 0) = (uint16_t)r;
    img.at(x, y, 1) = (uint16_t)g;
    img.at(x, y, 2) = (uint16_t)b;
}

std::set<std::pair<int, int>> changedPixels(const Image &a, const Image &b)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c)
                if (a.data[((size_t)y * a.width + x) * 3 + c] != b.data[((size_t)y * a.width + x) * 3 + c])
                    out.insert({x, y});
    return out;
}

class CalibrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetLuminanzConvRGB(0.2125f, 0.7154f, 0.0721f);
    }
    // Runs the repair with its standard-output line captured.
    static std::string darkFrame(int iterations, Image &picture, const Image &dark, int method,
                                 int threshold)
    {
        testing::internal::CaptureStdout();
        MP_UI_CalibrateDarkFrame(iterations, picture.pixels(), dark.data.data(), picture.width,
                                 picture.height, method, threshold);
        return testing::internal::GetCapturedStdout();
    }
    static void flatFrame(Image &picture, const Image &flat, float strength)
    {
        testing::internal::CaptureStdout();
        MP_UI_CalibrateFlatFrame(picture.pixels(), flat.data.data(), picture.width, picture.height,
                                 strength);
        testing::internal::GetCapturedStdout();
    }
};

using DarkFrameRepair = CalibrationTest;
using FlatFieldCorrection = CalibrationTest;

// ---------------------------------------------------------------------------
// Dark frame
// ---------------------------------------------------------------------------

TEST_F(DarkFrameRepair, QuietDarkFrameLeavesThePictureUnchanged)
{
    Image picture = TestPicture::natural(120, 80, 3);
    const Image before = picture;
    Image dark = TestPicture::flatNoisy(120, 80, 600, 100.0f, 4); // all at most 1024
    for (uint16_t &s : dark.data)
        s = std::min<uint16_t>(s, 1024);
    const std::string out = darkFrame(3, picture, dark, 1, 1024);
    EXPECT_EQ(picture.data, before.data);
    EXPECT_NE(out.find("MP_UI_CalibrateDarkFrame: s=1, It=3, sigma=1024 - "), std::string::npos) << out;
    EXPECT_NE(out.find(" ms \r\n"), std::string::npos);
}

TEST_F(DarkFrameRepair, RepairsExactlyTheHotPixelsAndTheirNeighbours)
{
    Image picture = TestPicture::natural(150, 100, 5);
    const Image before = picture;
    Image dark = TestPicture::uniform(150, 100, 300);
    const std::vector<std::pair<int, int>> hot = {{20, 30}, {100, 50}, {149, 99}, {0, 10}};
    for (auto [x, y] : hot)
        setPixel(dark, x, y, 5000, 300, 300);
    dark.at(60, 70, 2) = 1025; // blue only, just above the threshold
    dark.at(61, 20, 1) = 1024; // exactly the threshold: not hot
    darkFrame(1, picture, dark, 1, 1024);

    std::set<std::pair<int, int>> allowed;
    auto addCross = [&](int x, int y) {
        allowed.insert({x, y});
        if (x > 0) allowed.insert({x - 1, y});
        if (x < 149) allowed.insert({x + 1, y});
        if (y > 0) allowed.insert({x, y - 1});
        if (y < 99) allowed.insert({x, y + 1});
    };
    for (auto [x, y] : hot)
        addCross(x, y);
    addCross(60, 70);
    const auto changed = changedPixels(before, picture);
    for (const auto &p : changed)
        EXPECT_TRUE(allowed.count(p)) << p.first << "," << p.second;
    // The noisy picture makes every repaired pixel move.
    EXPECT_GE(changed.size(), allowed.size() - 2);
    EXPECT_FALSE(changed.count({61, 20}));
}

TEST_F(DarkFrameRepair, HotRedSampleLeavesTheMeanButItsGreenAndBlueTakePart)
{
    // 3 x 3 interior window around the hot pixel; all pixels 1000 except the
    // hot one at (5, 5) with 50000 in every channel; the dark frame is hot in red only.
    Image picture = TestPicture::uniform(11, 11, 1000);
    setPixel(picture, 5, 5, 50000, 50000, 50000);
    Image dark = TestPicture::uniform(11, 11, 0);
    dark.at(5, 5, 0) = 4000;
    darkFrame(1, picture, dark, 1, 1024);

    const int wr = (int)(0.2125f * 16384), wg = (int)(0.7154f * 16384), wb = (int)(0.0721f * 16384);
    auto blend = [&](int mean, int own, int hOwn) {
        const int h = (wr * hOwn + wg * hOwn + wb * hOwn) >> 16;
        return (mean * (16384 - h) + own * h) >> 14;
    };
    // Red: eight clean samples of 1000 -> 1000. Green: all nine samples,
    // (58000 >> 4) x (16384 / 9) >> 10 = 6442.
    const int greenMean = ((58000 >> 4) * (16384 / 9)) >> 10;
    EXPECT_EQ(picture.at(5, 5, 0), blend(1000, 50000, 50000));
    EXPECT_EQ(picture.at(5, 5, 1), blend(greenMean, 50000, 50000));
    // A neighbour: red of the hot pixel is left out, its green counts.
    EXPECT_EQ(picture.at(4, 5, 0), blend(1000, 1000, 1000));
    EXPECT_EQ(picture.at(4, 5, 1), blend(greenMean, 1000, 1000));
    // A diagonal pixel is no neighbour: unchanged.
    EXPECT_EQ(picture.at(4, 4, 1), 1000);
}

TEST_F(DarkFrameRepair, WindowWithoutCleanSampleTakesThePlainMean)
{
    Image picture = TestPicture::uniform(9, 9, 0);
    for (int y = 3; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x)
            setPixel(picture, x, y, 900 + 10 * (3 * (y - 3) + (x - 3)), 0, 0);
    setPixel(picture, 4, 4, 0, 0, 0); // black: h = 0, the result is the mean itself
    Image dark = TestPicture::uniform(9, 9, 0);
    for (int y = 3; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x)
            dark.at(x, y, 0) = 3000;
    darkFrame(1, picture, dark, 1, 1024);
    int sum = 0;
    for (int y = 3; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x)
            sum += (x == 4 && y == 4) ? 0 : 900 + 10 * (3 * (y - 3) + (x - 3));
    EXPECT_EQ(picture.at(4, 4, 0), sum / 9);
}

TEST_F(DarkFrameRepair, MethodThreeUsesASevenBySevenWindowCutInTheCorner)
{
    // Within radius 3 of the corner everything is 1000, beyond it 60000.
    Image picture = TestPicture::uniform(20, 20, 60000);
    for (int y = 0; y <= 3; ++y)
        for (int x = 0; x <= 3; ++x)
            setPixel(picture, x, y, 1000, 1000, 1000);
    setPixel(picture, 0, 0, 0, 0, 0);
    Image dark = TestPicture::uniform(20, 20, 0);
    dark.at(0, 0, 0) = 2000;
    const std::string out = darkFrame(1, picture, dark, 3, 1024);
    EXPECT_EQ(picture.at(0, 0, 0), 1000);              // 15 clean reds of 1000
    EXPECT_EQ(picture.at(0, 0, 1), 15 * 1000 / 16);    // 16 greens, one of them 0
    EXPECT_NE(out.find("s=3, It=1"), std::string::npos);
}

TEST_F(DarkFrameRepair, IterationsChainOnTheirOwnResults)
{
    // Repairs of 2 and 3 iterations equal 1 iteration applied 2 and 3 times
    // (the flags come from the same dark frame every time).
    Image dark = TestPicture::uniform(64, 48, 0);
    for (int i = 0; i < 12; ++i)
        setPixel(dark, (i * 23) % 64, (i * 17) % 48, i % 3 ? 3000 : 0, i % 3 == 1 ? 0 : 3000, 2000);
    setPixel(dark, 30, 30, 3000, 3000, 3000);
    setPixel(dark, 31, 30, 3000, 3000, 3000); // a cluster: repaired pixels feed each other
    const Image start = TestPicture::natural(64, 48, 8);
    for (int method : {1, 2}) {
        Image once = start;
        for (int n = 1; n <= 3; ++n) {
            darkFrame(1, once, dark, method, 1024); // once now holds n single repairs
            Image direct = start;
            darkFrame(n, direct, dark, method, 1024);
            EXPECT_EQ(direct.data, once.data) << "method " << method << ", iterations " << n;
        }
    }
    // Iterations below 1 count as 1.
    Image zero = start, one = start;
    darkFrame(0, zero, dark, 1, 1024);
    darkFrame(1, one, dark, 1, 1024);
    EXPECT_EQ(zero.data, one.data);
}

TEST_F(DarkFrameRepair, ResultDoesNotDependOnTheThreadCount)
{
    Image dark = TestPicture::flatNoisy(90, 70, 500, 400.0f, 12); // a scatter of hot samples
    Image a = TestPicture::natural(90, 70, 13);
    Image b = a;
    MP_UI_SetIdealThreadCount(1);
    darkFrame(2, a, dark, 2, 1200);
    MP_UI_SetIdealThreadCount(7);
    darkFrame(2, b, dark, 2, 1200);
    EXPECT_EQ(a.data, b.data);
}

// ---------------------------------------------------------------------------
// Flat field
// ---------------------------------------------------------------------------

// A radial fall-off to 60 % in the corners.
float vignette(int x, int y, int w, int h)
{
    const float dx = (x - 0.5f * (w - 1)) / (0.5f * w), dy = (y - 0.5f * (h - 1)) / (0.5f * h);
    return 1.0f - 0.2f * (dx * dx + dy * dy);
}

TEST_F(FlatFieldCorrection, VignettedFlatPictureBecomesEven)
{
    const int w = 160, h = 120;
    Image flat = TestPicture::uniform(w, h, 0), picture = TestPicture::uniform(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = vignette(x, y, w, h);
            setPixel(flat, x, y, (int)(40000 * v), (int)(40000 * v), (int)(40000 * v));
            setPixel(picture, x, y, (int)(30000 * v), (int)(26000 * v), (int)(20000 * v));
        }
    flatFrame(picture, flat, 1.0f);
    for (int c = 0; c < 3; ++c) {
        double mean, sd;
        TestPicture::stats(picture, c, 0, 0, w, h, mean, sd);
        for (int y = 0; y < h; y += 7)
            for (int x = 0; x < w; x += 5)
                ASSERT_NEAR(picture.at(x, y, c), mean, mean * 0.01) << x << "," << y << " c" << c;
    }
}

TEST_F(FlatFieldCorrection, UniformGreyFlatChangesNothingButTruncation)
{
    Image picture = TestPicture::natural(80, 60, 2);
    const Image before = picture;
    flatFrame(picture, TestPicture::uniform(80, 60, 30000), 1.0f);
    for (size_t i = 0; i < picture.data.size(); ++i)
        ASSERT_NEAR(picture.data[i], before.data[i], 1) << i;
}

TEST_F(FlatFieldCorrection, StrengthSetsTheFactor)
{
    // Half the flat at luminance 0.25, half at 0.75: the average is 0.5.
    const int w = 40, h = 20;
    Image flat = TestPicture::uniform(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = x < w / 2 ? 16384 : 49151;
            setPixel(flat, x, y, v, v, v);
        }
    struct Case { float strength; float factor; };
    // s = 1: a / l = 2; s = 0: (a + 1) / (l + 1) = 1.2.
    for (Case c : {Case{1.0f, 2.0f}, Case{0.0f, 1.2f}}) {
        Image picture = TestPicture::uniform(w, h, 20000);
        flatFrame(picture, flat, c.strength);
        EXPECT_NEAR(picture.at(3, 3, 0), 20000 * c.factor, 20000 * c.factor * 0.001) << c.strength;
    }
    // Results above white saturate.
    Image bright = TestPicture::uniform(w, h, 50000);
    flatFrame(bright, flat, 1.0f);
    EXPECT_EQ(bright.at(3, 3, 1), 65535);
    // A strength beyond 1 is held at 1 (the factor's divisor would reach 0).
    Image beyond = TestPicture::uniform(w, h, 20000);
    flatFrame(beyond, flat, 1.5f);
    EXPECT_NEAR(beyond.at(3, 3, 0), 40000, 40);
}

TEST_F(FlatFieldCorrection, BlackFlatPixelSaturates)
{
    Image flat = TestPicture::uniform(30, 20, 30000);
    setPixel(flat, 5, 5, 0, 0, 0);
    Image picture = TestPicture::uniform(30, 20, 1000);
    flatFrame(picture, flat, 1.0f);
    EXPECT_EQ(picture.at(5, 5, 0), 65535);
    EXPECT_NEAR(picture.at(6, 5, 0), 1000, 2);
}

TEST_F(FlatFieldCorrection, ColouredFormCorrectsEachChannelByItsOwnRatio)
{
    // Red: the flat is twice its red average on the right half; green and
    // blue are even.
    const int w = 40, h = 20;
    Image flat = TestPicture::uniform(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setPixel(flat, x, y, x < w / 2 ? 10000 : 30000, 20000, 40000); // red average 20000
    Image picture = TestPicture::uniform(w, h, 30000);
    MP_UI_CalibrateFlatFrameColored(picture.pixels(), flat.data.data(), w, h);
    EXPECT_NEAR(picture.at(30, 5, 0), 20000, 2); // 30000 x 20000 / 30000
    EXPECT_NEAR(picture.at(5, 5, 0), 60000, 4);  // 30000 x 20000 / 10000
    EXPECT_NEAR(picture.at(30, 5, 1), 30000, 2);
    EXPECT_NEAR(picture.at(30, 5, 2), 30000, 2);
    // A black flat sample: the gain is the average / 0.001.
    setPixel(flat, 0, 0, 0, 20000, 40000);
    Image dim = TestPicture::uniform(w, h, 10);
    MP_UI_CalibrateFlatFrameColored(dim.pixels(), flat.data.data(), w, h);
    EXPECT_GT(dim.at(0, 0, 0), 2000);
}

} // namespace
