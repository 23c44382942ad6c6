// Selective painter tools: brush shapes and their edge stopping, mask
// operations through the brush, colour and luminance picks with their cached
// copy, the flood fill, mask morphology and the filters' geometry masks.
#include "MP_calc.h"
#include "MP_blur.h"
#include "morph_testing.h"
#include "painter/MP_paintertools.h"
#include "painter_testing.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using TestPicture::Image;

namespace {

using PainterTesting::Plane;
using PainterTesting::randomPlane;
constexpr int kC = 512; // brush centre in the window

class PainterTools : public PainterTesting::Fixture
{
protected:
    static unsigned short brush(int k, int r) { return MP_UI_GetSPBrushPointer()[(size_t)r * 1024 + k]; }
    static Plane brushPlane()
    {
        const unsigned short *b = MP_UI_GetSPBrushPointer();
        return Plane(b, b + 1024 * 1024);
    }
};

// A picture grey 20000 left of column `edge` and 60000 from it on.
Image stepPicture(int w, int h, int edge)
{
    Image img = TestPicture::uniform(w, h, 20000);
    for (int y = 0; y < h; ++y)
        for (int x = edge; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = 60000;
    return img;
}

// --- Brush ------------------------------------------------------------------------------

TEST_F(PainterTools, BrushSizesFollowTheImageSize)
{
    EXPECT_FLOAT_EQ(MP_UI_MatchSPBrushSizeToReferenceSize(3000, 2000, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(MP_UI_MatchSPBrushSizeToReferenceSize(6000, 4000, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_MatchSPBrushSizeToReferenceSize(12000, 8000, 0.5f), 0.5f);
    const struct {
        int w, h, radius;
    } cases[] = {{4000, 2000, 5}, {3000, 2000, 4}, {6000, 5500, 6}, {5000, 6600, 6}};
    for (const auto &c : cases)
        EXPECT_EQ(MP_CalcBlurBrushSizeFromImageSize(c.w, c.h), c.radius) << c.w << "x" << c.h;
}

TEST_F(PainterTools, DiscBrushWithoutEdgeStoppingFillsTheWholeDisc)
{
    // Size 0.02: radius int(0.02 * 510) = 10. The picture is small; the
    // window repeats its border, and the corner brush sees no edge either.
    Image flat = TestPicture::uniform(40, 30, 30000);
    for (const auto &at : {std::pair{20, 15}, std::pair{0, 0}}) {
        MP_UI_CalcSPBrush(2, at.first, at.second, 40, 30, flat.pixels(), 0.02f, 1.0f, 0.0f, 0.0f);
        int wrong = 0;
        for (int r = kC - 12; r <= kC + 12; ++r)
            for (int k = kC - 12; k <= kC + 12; ++k) {
                const int d2 = (k - kC) * (k - kC) + (r - kC) * (r - kC);
                wrong += (brush(k, r) != 0) != (d2 < 100);
            }
        EXPECT_EQ(wrong, 0) << "brush at " << at.first << "," << at.second;
        EXPECT_GE(brush(kC, kC), 65534);
        EXPECT_GT(brush(kC + 3, kC), brush(kC + 6, kC)) << "weight falls towards the rim";
        for (int k = 0; k < 1024; k += 97)
            EXPECT_EQ(brush(k, 100), 0);
    }
}

TEST_F(PainterTools, BrushesStopAtEdgesOfThePicture)
{
    // Brush at (32, 32), radius 15; the picture steps up at column 40, that
    // is window column 520.
    Image img = stepPicture(64, 64, 40);
    for (int type : {1, 2}) {
        MP_UI_CalcSPBrush(type, 32, 32, 64, 64, img.pixels(), 0.03f, 1.0f, 0.0f, 0.0f);
        const Plane free = brushPlane();
        MP_UI_CalcSPBrush(type, 32, 32, 64, 64, img.pixels(), 0.03f, 1.0f, 1.0f, 0.0f);
        EXPECT_GT(free[(size_t)kC * 1024 + 525], 0) << "type " << type;
        EXPECT_EQ(brush(525, kC), 0) << "type " << type << ": nothing beyond the edge";
        EXPECT_GT(brush(505, kC), 0) << "type " << type;
        EXPECT_EQ(brush(505, kC), free[(size_t)kC * 1024 + 505]) << "type " << type << ": unchanged before it";
    }
}

TEST_F(PainterTools, RayCastBrushIsTheSameOnAnyThreadCount)
{
    Image img = TestPicture::natural(300, 200, 5);
    MP_UI_SetIdealThreadCount(1);
    MP_UI_CalcSPBrush(1, 150, 100, 300, 200, img.pixels(), 0.3f, 0.9f, 0.5f, 0.3f);
    const Plane one = brushPlane();
    MP_UI_SetIdealThreadCount(8);
    MP_UI_CalcSPBrush(1, 150, 100, 300, 200, img.pixels(), 0.3f, 0.9f, 0.5f, 0.3f);
    EXPECT_EQ(brushPlane(), one);
    EXPECT_GT(brush(kC, kC), 0);
}

TEST_F(PainterTools, BrushInputsOutsideTheirRangesAreLimited)
{
    Image flat = TestPicture::uniform(40, 30, 30000);
    MP_UI_CalcSPBrush(2, 20, 15, 40, 30, flat.pixels(), 0.001f, 1.0f, 0.0f, 0.0f);
    const Plane smallest = brushPlane();
    // Radius 1: the centre and its four neighbours (at weight 0).
    EXPECT_GT(brush(kC, kC), 0);
    EXPECT_EQ(brush(kC + 1, kC), 0);
    const float nan = std::nanf("");
    MP_UI_CalcSPBrush(2, 20, 15, 40, 30, flat.pixels(), nan, 7.0f, nan, -3.0f);
    EXPECT_EQ(brushPlane(), smallest) << "size NaN as 0, opacity 7 as 1";
    MP_UI_CalcSPBrush(1, 20, 15, 40, 30, flat.pixels(), 1e9f, 1.0f, 0.0f, nan);
    EXPECT_GT(brush(kC + 500, kC), 0) << "size above 1 as 1";

    // No picture, or no size: a cleared plane.
    for (const auto &c : {std::tuple{flat.pixels(), 0, 30}, std::tuple{flat.pixels(), 40, 0},
                          std::tuple{(uint16_t *)nullptr, 40, 30}}) {
        MP_UI_CalcSPBrush(2, 20, 15, 40, 30, flat.pixels(), 0.02f, 1.0f, 0.0f, 0.0f);
        MP_UI_CalcSPBrush(2, 20, 15, std::get<1>(c), std::get<2>(c), std::get<0>(c), 0.02f, 1.0f, 0.0f, 0.0f);
        EXPECT_EQ(brush(kC, kC), 0);
    }
}

TEST_F(PainterTools, BrushBlendsTheMaskTwiceWhereItsWeightCounts)
{
    constexpr int W = 200, H = 120;
    Image flat = TestPicture::uniform(64, 64, 30000);
    MP_UI_CalcSPBrush(2, 32, 32, 64, 64, flat.pixels(), 0.02f, 0.7f, 0.0f, 0.3f);
    // Near the middle and at a corner, where the window is clipped.
    for (const auto &at : {std::pair{100, 60}, std::pair{197, 2}}) {
        Plane mask((size_t)W * H, 0);
        MP_UI_AddSPBrushToMask(at.first, at.second, W, H, mask.data());
        int changed = 0, wrong = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int k = x - at.first + kC, r = y - at.second + kC;
                const int o = (k >= 0 && k < 1024 && r >= 0 && r < 1024) ? brush(k, r) >> 3 : 0;
                int v = 0;
                for (int pass = 0; pass < 2; ++pass)
                    v = ((16384 - o) * v + 65535 * o) >> 14;
                wrong += mask[(size_t)y * W + x] != v;
                changed += o > 0;
            }
        EXPECT_EQ(wrong, 0) << at.first << "," << at.second;
        EXPECT_GT(changed, 0);
    }

    // Up to a level: values at or above it stay; the others rise towards it.
    Plane mask((size_t)W * H);
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = (unsigned short)(i * 37 % 65536);
    const Plane before = mask;
    MP_UI_AddSPBrushToMaskClip(100, 60, W, H, mask.data(), 40000);
    int raised = 0;
    for (size_t i = 0; i < mask.size(); ++i) {
        if (before[i] >= 40000)
            EXPECT_EQ(mask[i], before[i]) << i;
        else {
            EXPECT_GE(mask[i], before[i]);
            EXPECT_LE(mask[i], 40000);
            raised += mask[i] > before[i];
        }
    }
    EXPECT_GT(raised, 0);
    // Down to a level: the mirror image.
    mask = before;
    MP_UI_SubSPBrushToMaskClip(100, 60, W, H, mask.data(), 20000);
    for (size_t i = 0; i < mask.size(); ++i)
        EXPECT_TRUE(before[i] <= 20000 ? mask[i] == before[i] : (mask[i] >= 20000 && mask[i] <= before[i])) << i;
    // Other modes and no mask change nothing.
    mask = before;
    MP_UI_ClrSPBrushToMask(100, 60, W, H, mask.data(), 65535, 0);
    EXPECT_EQ(mask, before);
    MP_UI_AddSPBrushToMask(100, 60, W, H, nullptr);
}

TEST_F(PainterTools, BlurBrushPullsTheMaskToItsLocalMean)
{
    constexpr int W = 60, H = 40;
    Image flat = TestPicture::uniform(64, 64, 30000);
    MP_UI_CalcSPBrush(2, 32, 32, 64, 64, flat.pixels(), 0.02f, 1.0f, 0.0f, 0.0f);
    Plane mask((size_t)W * H, 1000);
    mask[(size_t)20 * W + 30] = 65535;
    MP_UI_BlurSPBrushToMask(30, 20, W, H, mask.data());
    // Mean of the 9 x 9 window around the spike (radius 4 for small masks).
    const int mean = (80 * 1000 + 65535) / 81;
    const int o = brush(kC, kC) >> 3;
    EXPECT_EQ(mask[(size_t)20 * W + 30], (mean * o + (16384 - o) * 65535) >> 14);
    EXPECT_EQ(mask[(size_t)20 * W + 45], 1000) << "beyond the brush";
    EXPECT_GT(mask[(size_t)20 * W + 32], 1000) << "the spike spreads";
}

// --- Picks ------------------------------------------------------------------------------

// Three bands of grey: 10000, 10400 and 50000.
Image bandPicture(int w, int h)
{
    Image img = TestPicture::uniform(w, h, 10000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 3; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = x < 2 * w / 3 ? 10400 : 50000;
    return img;
}

TEST_F(PainterTools, SolidLuminancePickFallsLinearlyWithTheDifference)
{
    constexpr int W = 48, H = 20, X = 5, Y = 9;
    Image img = bandPicture(W, H);
    Plane mask((size_t)W * H, 12345);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 0, X, Y, W, H, 0.5f, mask.data(), img.pixels()), 0);

    // The pick reads the picture blurred with radius 2 in 2 passes; the
    // reference is the 7 x 7 mean around the click.
    Image copy = img;
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(2, 2, W, H, copy.pixels(), copy.pixels(), 0, 6), 0);
    long long sum[3] = {};
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            for (int c = 0; c < 3; ++c)
                sum[c] += copy.at(std::clamp(X + dx, 0, W - 1), std::clamp(Y + dy, 0, H - 1), c);
    auto lum = [](long long r, long long g, long long b) { return (int)((r + b + 2 * g) >> 2); };
    const int refLum = lum(sum[0] / 49, sum[1] / 49, sum[2] / 49);
    const int T = 4095; // int(0.5^2 * 16383)
    int wrong = 0, ones = 0, zeros = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int d = std::abs(refLum - lum(copy.at(x, y, 0), copy.at(x, y, 1), copy.at(x, y, 2))) >> 2;
            const int expected = d < T ? 65535 * (T - d) / T : 0;
            wrong += mask[(size_t)y * W + x] != expected;
            ones += expected == 65535;
            zeros += expected == 0;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(ones, 0);
    EXPECT_GT(zeros, 0) << "the bright band lies beyond the tolerance";
}

TEST_F(PainterTools, AdditivePickNeverLowersAValue)
{
    constexpr int W = 48, H = 20;
    Image img = bandPicture(W, H);
    for (int kind : {0, 1}) {
        Plane mask = randomPlane(W, H, 3 + kind);
        const Plane before = mask;
        ASSERT_EQ(MP_UI_CreateMaskAtPos(kind, 1, 5, 9, W, H, 0.3f, mask.data(), img.pixels()), 0);
        int raised = 0;
        for (size_t i = 0; i < mask.size(); ++i) {
            EXPECT_GE(mask[i], before[i]);
            raised += mask[i] > before[i];
        }
        EXPECT_GT(raised, 0) << "kind " << kind;
    }
}

TEST_F(PainterTools, ColourPickSeesDirectionsLuminancePickBrightness)
{
    // Dark and bright grey of one direction: alike to a colour pick.
    constexpr int W = 40, H = 16;
    Image img = TestPicture::uniform(W, H, 8000);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = 56000;
    for (int kind : {1, 0}) {
        Plane mask((size_t)W * H, 0);
        ASSERT_EQ(MP_UI_CreateMaskAtPos(kind, 0, 3, 8, W, H, 0.2f, mask.data(), img.pixels()), 0);
        EXPECT_EQ(mask[8 * W + 3], 65535);
        if (kind == 1)
            EXPECT_EQ(mask[8 * W + 36], 65535) << "colour pick";
        else
            EXPECT_EQ(mask[8 * W + 36], 0) << "luminance pick";
    }
}

TEST_F(PainterTools, PicksReuseThePreparedCopyUntilItIsReleased)
{
    constexpr int W = 48, H = 20;
    Image first = bandPicture(W, H);
    Image second = TestPicture::natural(W, H, 9);
    Plane a((size_t)W * H), b((size_t)W * H), c((size_t)W * H);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 0, 5, 9, W, H, 0.5f, a.data(), first.pixels()), 0);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 0, 5, 9, W, H, 0.5f, b.data(), second.pixels()), 0);
    EXPECT_EQ(a, b) << "the second picture is not looked at";
    MP_UI_ReleaseCreateMaskBuffer();
    EXPECT_EQ(MP_SP_CreateMaskBuffer, nullptr);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 0, 5, 9, W, H, 0.5f, c.data(), second.pixels()), 0);
    EXPECT_NE(a, c);
    // Another mode builds a new copy.
    ASSERT_EQ(MP_UI_CreateMaskAtPos(1, 0, 5, 9, W, H, 0.5f, c.data(), first.pixels()), 0);
    EXPECT_EQ(MP_SP_CreateMaskBufferMode, 1);
}

TEST_F(PainterTools, PickErrorsLeaveTheMaskUnchanged)
{
    constexpr int W = 16, H = 8;
    Image img = bandPicture(W, H);
    Plane mask((size_t)W * H, 777);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 0, 1, 1, W, H, 0.5f, mask.data(), img.pixels()), -99);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(0, 0, 1, 1, W, H, 0.5f, nullptr, img.pixels()), -2);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 1, 1, W, H, 0.5f, mask.data(), nullptr), -2);
    {
        FailingAlloc::Scope fail((size_t)W * H * 6);
        EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 1, 1, W, H, 0.5f, mask.data(), img.pixels()), -1);
    }
    EXPECT_EQ(mask, Plane((size_t)W * H, 777));
}

// --- Flood fill -----------------------------------------------------------------------------

class PainterFill : public PainterTools
{
protected:
    static constexpr int W = 20, H = 20;
    // A ring of 65535 around [5, 14] x [5, 14]; its corner at (15, 15) is
    // open, a gap the fill may cross only diagonally.
    Plane ring()
    {
        Plane m((size_t)W * H, 0);
        for (int i = 4; i <= 15; ++i)
            m[4 * W + i] = m[15 * W + i] = m[(size_t)i * W + 4] = m[(size_t)i * W + 15] = 65535;
        m[15 * W + 15] = 0;
        return m;
    }
};

TEST_F(PainterFill, FillsTheInsideOfARingOnly)
{
    Plane mask = ring();
    MP_UI_FillMaskAtPos(8, 9, W, H, mask.data(), 40000);
    const Plane before = ring();
    int wrong = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool inside = x >= 5 && x <= 14 && y >= 5 && y <= 14;
            wrong += mask[(size_t)y * W + x] != (inside ? 39808 : before[(size_t)y * W + x]);
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(PainterFill, SeedsAndLevelsThatFillNothing)
{
    const Plane before = ring();
    Plane mask = before;
    for (const auto &seed : {std::pair{-1, 5}, std::pair{5, -1}, std::pair{W, 5}, std::pair{5, H}})
        MP_UI_FillMaskAtPos(seed.first, seed.second, W, H, mask.data(), 40000);
    EXPECT_EQ(mask, before) << "a seed outside the mask";

    // A level of 191 or less fills with 0: every pixel is blocked, only the
    // seed is written.
    MP_UI_FillMaskAtPos(4, 9, W, H, mask.data(), 150);
    Plane expected = before;
    expected[9 * W + 4] = 0;
    EXPECT_EQ(mask, expected);

    // Without room for its point lists the fill changes nothing.
    mask = before;
    {
        FailingAlloc::Scope fail((size_t)(W + H + 1) * 4 * 2 * sizeof(int));
        MP_UI_FillMaskAtPos(8, 9, W, H, mask.data(), 40000);
        EXPECT_TRUE(FailingAlloc::fired());
    }
    EXPECT_EQ(mask, before);
}

TEST_F(PainterFill, TracePrintsTheMaskAsAPointer)
{
    Plane mask = ring();
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    MP_UI_FillMaskAtPos(8, 9, W, H, mask.data(), 40000);
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetShowExecuteKernelOutput(0);
    char pointer[64];
    std::snprintf(pointer, sizeof pointer, "*mask=%p,", (void *)mask.data());
    EXPECT_NE(out.find(pointer), std::string::npos) << out;
    EXPECT_NE(out.find("Flood fill...... "), std::string::npos) << out;
    EXPECT_NE(out.find("Free Memory..... "), std::string::npos) << out;
}

// --- Morphology ---------------------------------------------------------------------------

TEST_F(PainterTools, ErosionAndDilationOfASinglePixel)
{
    constexpr int W = 7, H = 7;
    Plane spike((size_t)W * H, 0);
    spike[3 * W + 3] = 65535;

    Plane mask = spike;
    ASSERT_EQ(MP_MT_CalcSPGrey16Dilate(1, W, H, mask.data()), 0);
    EXPECT_EQ(mask[3 * W + 3], 65535);
    for (const auto &n : {std::pair{3, 2}, std::pair{2, 3}, std::pair{4, 3}, std::pair{3, 4}})
        EXPECT_EQ(mask[(size_t)n.second * W + n.first], 61680);
    for (const auto &n : {std::pair{2, 2}, std::pair{4, 2}, std::pair{2, 4}, std::pair{4, 4}})
        EXPECT_EQ(mask[(size_t)n.second * W + n.first], 58253);
    EXPECT_EQ(mask[0], 0);

    mask = spike;
    ASSERT_EQ(MP_MT_CalcSPGrey16Erode(1, W, H, mask.data()), 0);
    Plane eroded((size_t)W * H, 0);
    eroded[3 * W + 3] = 675;
    EXPECT_EQ(mask, eroded);

    mask = spike;
    ASSERT_EQ(MP_MT_CalcSPGrey16Erode(0, W, H, mask.data()), 0);
    EXPECT_EQ(mask, spike);
    unsigned short one = 4242;
    ASSERT_EQ(MP_MT_CalcSPGrey16Dilate(5, 1, 1, &one), 0);
    EXPECT_EQ(one, 4242);
}

TEST_F(PainterTools, MorphologyChecksItsArguments)
{
    unsigned short m[4] = {};
    for (auto fn : {MP_MT_CalcSPGrey16Erode, MP_MT_CalcSPGrey16Dilate}) {
        EXPECT_EQ(fn(1, 0, 2, nullptr), -2) << "a null mask before a size";
        EXPECT_EQ(fn(1, 0, 2, m), -7);
        EXPECT_EQ(fn(1, 2, -1, m), -7);
    }
    EXPECT_EQ(MP_MT_CalcSPGrey16Smooth(1, 2, 2, nullptr), -2);
    EXPECT_EQ(MP_MT_CalcSPGrey16Smooth(1, 0, 2, m), -7);
    {
        std::vector<unsigned short> plane((size_t)97 * 61);
        MP_ClearBuffer();
        FailingAlloc::Scope fail(97 * 61 * 2);
        EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(1, 97, 61, plane.data()), -1) << "no scratch plane";
        EXPECT_TRUE(FailingAlloc::fired());
    }
}

TEST_F(PainterTools, MorphologyStepsAreTheSameOnAnyThreadCount)
{
    constexpr int W = 90, H = 61;
    const Plane start = randomPlane(W, H, 8);
    for (auto fn : {MP_MT_CalcSPGrey16Erode, MP_MT_CalcSPGrey16Dilate}) {
        Plane a = start, b = start;
        MP_UI_SetIdealThreadCount(1);
        ASSERT_EQ(fn(5, W, H, a.data()), 0);
        MP_UI_SetIdealThreadCount(8);
        ASSERT_EQ(fn(5, W, H, b.data()), 0);
        EXPECT_EQ(a, b);
        EXPECT_NE(a, start);
    }
}

TEST_F(PainterTools, SmoothingRadiusFollowsTheMaskSize)
{
    constexpr int W = 1000, H = 700;
    const Plane start = randomPlane(W, H, 12);
    const struct {
        int strong, radius, passes;
    } cases[] = {{0, 6, 2}, {1, 18, 3}};
    for (const auto &c : cases) {
        Plane mask = start, expected = start;
        ASSERT_EQ(MP_MT_CalcSPGrey16Smooth(c.strong, W, H, mask.data()), 0);
        MP_MT_BlurUnsignedShortBufferKernelSize(c.radius, c.passes, W, H, expected.data(), expected.data(), 0, 2);
        EXPECT_EQ(mask, expected) << "strong " << c.strong;
    }
}

// --- Geometry masks ---------------------------------------------------------------------------

TEST_F(PainterTools, GeometryMaskRendersTheSetsOfSlotZero)
{
    constexpr int W = 80, H = 50;
    auto params = MorphTesting::record();
    Plane mask((size_t)W * H, 7);
    // No set: the whole plane is inside, and it has no outline.
    ASSERT_EQ(MP_UI_calcPixelGeomtries(W, H, mask.data(), mask.data(), 2, 2, params.get()), 0);
    EXPECT_EQ(mask, Plane((size_t)W * H, 65535));
    Image img = TestPicture::natural(W, H, 3);
    const Image before = img;
    ASSERT_EQ(MP_UI_calcPixelGeomtriesBorder(W, H, img.pixels(), mask.data()), 0);
    EXPECT_EQ(img.data, before.data);

    // A set around the left quarter: inside there, outside on the right.
    for (int threads : {1, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        auto p = MorphTesting::record();
        MorphTesting::leftGeometry(*p, 0);
        ASSERT_EQ(MP_UI_calcPixelGeomtries(W, H, mask.data(), mask.data(), 2, 2, p.get()), 0);
        EXPECT_EQ(mask[25 * W + 10], 65535) << threads;
        EXPECT_EQ(mask[25 * W + 60], 0) << threads;
    }
}

TEST_F(PainterTools, GeometryMaskFailsWithoutItsTables)
{
    constexpr int W = 37, H = 23;
    auto p = MorphTesting::record();
    MorphTesting::leftGeometry(*p, 0);
    Plane mask((size_t)W * H, 7);
    MP_geometryFreeBuffers();
    {
        FailingAlloc::Scope fail((size_t)W * 2 * sizeof(int));
        EXPECT_EQ(MP_UI_calcPixelGeomtries(W, H, mask.data(), mask.data(), 2, 2, p.get()), -1);
    }
    EXPECT_EQ(mask, Plane((size_t)W * H, 7));
    EXPECT_EQ(MP_UI_calcPixelGeomtries(W, H, mask.data(), nullptr, 2, 2, p.get()), -2);
}

TEST_F(PainterTools, OutlineOfAHalfMaskIsFourColumnsHalfwayToWhite)
{
    constexpr int W = 30, H = 12;
    Plane mask((size_t)W * H, 0);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2; x < W; ++x)
            mask[(size_t)y * W + x] = 65535;
    Image img = TestPicture::natural(W, H, 4);
    const Image before = img;
    ASSERT_EQ(MP_UI_calcPixelGeomtriesBorder(W, H, img.pixels(), mask.data()), 0);
    int wrong = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const int was = before.data[((size_t)y * W + x) * 3 + c];
                const bool line = x >= W / 2 - 2 && x < W / 2 + 2;
                wrong += img.at(x, y, c) != (line ? (was + 65535) >> 1 : was);
            }
    EXPECT_EQ(wrong, 0);
}

} // namespace
