// De-ghosting: the three-valued bitmaps, the search for disagreeing blocks
// and its painting, the motion map and the two row-band tasks.
#include "MP_fusion.h"
#include "MP_tonetables.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using TestPicture::Image;

namespace {

using Bitmap = std::vector<unsigned char>;
using Map = std::vector<short>;

class DeGhost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testing::internal::CaptureStdout();
        MP_ResetSettingsToInitialValues();
        MP_ApplySettingsStartValues(4);
        // Luminance index = R >> 2, 8-bit luminance = R >> 8.
        MP_UI_SetLuminanzConvRGB(1.0f, 0.0f, 0.0f);
        MP_UI_SetDeGhostLocalMode(0);
        MP_UI_SetDeGhostLocalMethod(0);
        MP_UI_SetPreviewScalingFactor(0.5f);
    }
    void TearDown() override
    {
        testing::internal::GetCapturedStdout();
        MP_ApplySettingsStartValues(4);
        MP_UI_SetBrushTypeMode(0);
        MP_UI_SetLuminanzConvRGB(0.2125f, 0.7154f, 0.0721f);
    }
};

// Grey picture with red = 256 * the given 8-bit level.
Image greyLevels(int w, int h, const std::vector<int> &levels)
{
    Image img = TestPicture::uniform(w, h, 0);
    for (size_t i = 0; i < levels.size(); ++i)
        img.data[i * 3] = (uint16_t)(levels[i] * 256);
    return img;
}

// 40 % dark, 20 % middle, 40 % bright (by (x + y) mod 5): the global
// thresholds fall just below the middle level, so every pixel is 0 or 1.
Image threeLevels(int w, int h)
{
    std::vector<int> levels((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int k = (x + y) % 5;
            levels[(size_t)y * w + x] = k < 2 ? 15 : (k == 2 ? 125 : 235);
        }
    return greyLevels(w, h, levels);
}

Bitmap globalBitmap(const Image &img, float *lower = nullptr, float *upper = nullptr)
{
    Bitmap b((size_t)img.width * img.height);
    MP_convertToDeGhostMTB(img.data.data(), b.data(), img.width, img.height, lower, upper);
    return b;
}

TEST_F(DeGhost, GlobalBitmapThresholdsAtTheQuantiles)
{
    const Image img = threeLevels(64, 64);
    float lower = 0, upper = 0;
    const Bitmap b = globalBitmap(img, &lower, &upper);
    // The middle level is luminance index 125 * 64; the thresholds lie one
    // bin below where the 45 % and 55 % counts are reached.
    EXPECT_EQ(lower, (float)(125 * 64 - 1) / 16383.0f);
    EXPECT_EQ(upper, lower);
    for (size_t i = 0; i < b.size(); ++i)
        ASSERT_EQ(b[i], img.data[i * 3] <= 15 * 256 ? 0 : 1) << i;
}

TEST_F(DeGhost, OneDifferingBlockIsPaintedOnce)
{
    const Image img = threeLevels(64, 64);
    Bitmap reference = globalBitmap(img);
    for (int y = 16; y < 32; ++y)
        for (int x = 16; x < 32; ++x)
            reference[(size_t)y * 64 + x] ^= 1;

    // The expected strokes: disc radius 66, strength -1 at the block
    // centre, and at twice the coordinates in the full map.
    Map preview(64 * 64, 0), full(128 * 128, 0);
    Map expectedPreview = preview, expectedFull = full;
    MP_UI_BrushPaint(64, 64, expectedPreview.data(), 24.0f, 24.0f, 66.0f, -1.0f);
    MP_UI_BrushPaint(128, 128, expectedFull.data(), 48.0f, 48.0f, 132.0f, -1.0f);

    MP_UI_SetBrushTypeMode(4);
    EXPECT_EQ(MP_CalcDeGhost(64, 64, 128, 128, img.data.data(), reference.data(), 1.0f, preview.data(), full.data()), 1);
    EXPECT_EQ(MP_UI_GetBrushTypeMode(), 4);
    EXPECT_EQ(preview, expectedPreview);
    EXPECT_EQ(full, expectedFull);

    // A preview scaling factor of 0 (a project can hold it) takes w / W.
    MP_UI_SetPreviewScalingFactor(0.0f);
    Map preview2(64 * 64, 0), full2(128 * 128, 0);
    EXPECT_EQ(MP_CalcDeGhost(64, 64, 128, 128, img.data.data(), reference.data(), 1.0f, preview2.data(), full2.data()), 1);
    EXPECT_EQ(full2, expectedFull);
}

TEST_F(DeGhost, NothingToPaint)
{
    const Image img = threeLevels(64, 64);
    const Bitmap same = globalBitmap(img);
    const Map zero(64 * 64, 0), zeroFull(128 * 128, 0);
    Map preview = zero, full = zeroFull;
    EXPECT_EQ(MP_CalcDeGhost(64, 64, 128, 128, img.data.data(), same.data(), 1.0f, preview.data(), full.data()), 0);
    // A black picture: its thresholds lie at the bottom.
    const Image black = TestPicture::uniform(64, 64, 0);
    Bitmap differs = same;
    for (auto &v : differs)
        v ^= 1;
    EXPECT_EQ(MP_CalcDeGhost(64, 64, 128, 128, black.data.data(), differs.data(), 1.0f, preview.data(), full.data()), 0);
    // Blocks of mostly uncertain pixels are never painted, however much the
    // rest differs (here one pixel in 16 is certain, and differs).
    Bitmap uncertain = same;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            unsigned char &v = uncertain[(size_t)y * 64 + x];
            v = x % 4 == 0 && y % 4 == 0 ? (unsigned char)(v ^ 1) : (unsigned char)2;
        }
    EXPECT_EQ(MP_CalcDeGhost(64, 64, 128, 128, img.data.data(), uncertain.data(), 1.0f, preview.data(), full.data()), 0);
    EXPECT_EQ(preview, zero);
    EXPECT_EQ(full, zeroFull);
}

// The local class of pixel (x, y) by its definition: 256-bin histogram of
// the diamond, lower and upper bins from the 45 % and 55 % counts.
int localClassByDefinition(const std::vector<int> &grey, int w, int h, int x, int y, int method)
{
    const int K = method == 1 ? 6 : (method == 2 ? 5 : 4);
    int hist[256] = {}, u = 0;
    for (int dy = -K; dy <= K; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= h)
            continue;
        const int reach = K - std::abs(dy);
        for (int xx = std::max(0, x - reach); xx <= std::min(w - 1, x + reach); ++xx) {
            ++hist[grey[(size_t)yy * w + xx]];
            ++u;
        }
    }
    const int M = u * 45 / 100, N = u * 55 / 100;
    int b = 0, cum = hist[0];
    while (M >= cum && b < 255)
        cum += hist[++b];
    const int lower = b;
    while (N >= cum && b < 255)
        cum += hist[++b];
    const int upper = b, a = grey[(size_t)y * w + x];
    int cls;
    if (method == 0) {
        cls = a < lower && a > 8 ? 0 : 2;
        if (a > upper && a <= 247)
            cls = 1;
    } else {
        cls = a < lower ? 0 : 2;
        if (a > upper)
            cls = 1;
    }
    return cls;
}

TEST_F(DeGhost, LocalBitmapClassesWithinTheDiamond)
{
    // A field of luminance 100 with single pixels of 5, 9, 250 and 240.
    std::vector<int> levels(20 * 20, 100);
    levels[5 * 20 + 5] = 5;
    levels[5 * 20 + 14] = 9;
    levels[14 * 20 + 5] = 250;
    levels[14 * 20 + 14] = 240;
    const Image field = greyLevels(20, 20, levels);
    Bitmap b(400);
    float lower = 0, upper = 0;
    for (int method : {0, 7}) { // a method outside 0..3 counts as 0
        MP_UI_SetDeGhostLocalMethod(method);
        MP_convertToDeGhostMTBlocal(field.data.data(), b.data(), 20, 20, &lower, &upper);
        EXPECT_EQ(lower, 0.45f);
        EXPECT_EQ(upper, 0.55f);
        EXPECT_EQ(b[5 * 20 + 5], 2);
        EXPECT_EQ(b[5 * 20 + 14], 0);
        EXPECT_EQ(b[14 * 20 + 5], 2);
        EXPECT_EQ(b[14 * 20 + 14], 1);
        EXPECT_EQ(b[10 * 20 + 10], 2);
    }

    // Random colours against the definition, every method.
    const int w = 23, h = 17;
    std::mt19937 rng(3);
    Image img = TestPicture::uniform(w, h, 0);
    for (auto &s : img.data)
        s = (uint16_t)(rng() % 65536);
    for (int method = 0; method < 4; ++method) {
        MP_UI_SetDeGhostLocalMethod(method);
        std::vector<int> grey((size_t)w * h);
        for (size_t i = 0; i < grey.size(); ++i) {
            const uint16_t *p = &img.data[i * 3];
            const int mx = std::max({p[0], p[1], p[2]}), mn = std::min({p[0], p[1], p[2]});
            grey[i] = method == 0 ? p[0] >> 8 : method == 1 ? (p[0] + 2 * p[1] + p[2]) >> 10
                                          : method == 2 ? mx >> 8 : (mx - mn) >> 8;
        }
        Bitmap out((size_t)w * h);
        MP_convertToDeGhostMTBlocal(img.data.data(), out.data(), w, h, nullptr, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(out[(size_t)y * w + x], localClassByDefinition(grey, w, h, x, y, method))
                    << "method " << method << " at " << x << "," << y;
    }
}

TEST_F(DeGhost, MotionMapColoursTheBrightnessSpread)
{
    Image a = TestPicture::uniform(2, 1, 0), b = a, out = a;
    a.at(1, 0, 0) = a.at(1, 0, 1) = a.at(1, 0, 2) = 65535;
    MP_HDR_DATA d{};
    d.sizex = 2;
    d.sizey = 1;
    d.source[0] = a.pixels();
    d.source[1] = b.pixels();
    d.dest = out.pixels();
    MP_UI_calcMotionMap(&d, 0, 1);
    // Agreement: the first stop (0.7, 0.5, 0.7).
    EXPECT_EQ(out.at(0, 0, 0), 45874);
    EXPECT_EQ(out.at(0, 0, 1), 32767);
    EXPECT_EQ(out.at(0, 0, 2), 45874);
    // White against black: red.
    EXPECT_EQ(out.at(1, 0, 0), 65535);
    EXPECT_LT(out.at(1, 0, 1), 5000);
    EXPECT_LT(out.at(1, 0, 2), 1000);
}

TEST_F(DeGhost, WeightSumAndLuminanceBalanceTasks)
{
    MP_Pre_calcPixelMWtable(1.0f); // entry of m: clamp(2m / 32768, -1, 1) * 32767
    Map c0{-16384, -16384, 0}, c1{8192, -16384, 0}, sum(3, 7);
    MP_HDR_DATA d{};
    d.correctionmap[0] = c0.data();
    d.correctionmap[2] = c1.data();
    MP_DeGhostTaskVars vars{3, &d, nullptr, nullptr, sum.data()};
    TaskFuncParams t{};
    t.vars = &vars;
    t.starty = 0;
    t.endy = 1;
    MP_task_CalcDeGhostSumManualWeights(t);
    EXPECT_EQ(sum, (Map{0, 32766, 0}));

    std::vector<unsigned short> picture{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 0, 0, 0};
    const std::vector<unsigned short> reference(12, 2000);
    Map amount{16383, 32767, 8191, 16383};
    MP_DeGhostTaskVars balance{4, nullptr, picture.data(), reference.data(), amount.data()};
    t.vars = &balance;
    MP_task_CalcDeGhostLuminanceBalance(t);
    EXPECT_EQ(picture[0], 2000);
    EXPECT_EQ(picture[3], 2000);
    EXPECT_EQ(picture[6], 1499);
    EXPECT_EQ(picture[9], 0);
}

} // namespace
