// Crop, geometry and texture views, the caption shadow, and the radar and
// super-resolution compare views.
#include "MP_display.h"
#include "display_support.h"

#include <cstring>

using namespace display_test;

namespace {

constexpr unsigned int kSentinel = 0x12345678u;

// ---------------------------------------------------------------------------
// Crop view
// ---------------------------------------------------------------------------

class CropViewTest : public EngineTest
{
protected:
    static constexpr int V = 100;
    Argb out = Argb((size_t)V * V, kSentinel);
    unsigned int at(int x, int y) const { return out[(size_t)y * V + x]; }
};

TEST_F(CropViewTest, OutsideTheCropIsGrey)
{
    const Image src = solid(V, V, 0xFF00, 0x8000, 0x0000);
    float t = -5, r = -5, b = -5;
    ASSERT_EQ(MP_UI_previewCropView(V, V, out.data(), V, V, src.data(), 0, 0, 1, 1, nullptr, &t, &r, &b), 1);
    // Crop edges 0, 0, 1, 1: cl = ct = 0, cr = cb = 99; only 1..98 are inside.
    const unsigned int colour = rgb(0xFF, 0x80, 0x00);
    const unsigned int dim = grey((((0xFF + 2 * 0x80 + 0) >> 2) + 32) >> 1);
    for (int k : {0, 99}) {
        EXPECT_EQ(at(k, 50), dim);
        EXPECT_EQ(at(50, k), dim);
    }
    EXPECT_EQ(at(1, 1), colour);
    EXPECT_EQ(at(98, 98), colour);
    // Rendered: the given results are the image area, not the crop.
    EXPECT_FLOAT_EQ(t, 0.0f);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(CropViewTest, DimmedGreyRangeAndTheMiddleEdge)
{
    const Image black = solid(V, V, 0, 0, 0), white = solid(V, V, 0xFFFF, 0xFFFF, 0xFFFF);
    ASSERT_EQ(MP_UI_previewCropView(V, V, out.data(), V, V, black.data(), 0.5f, 0, 1, 1, nullptr, nullptr, nullptr,
                                    nullptr),
              1);
    EXPECT_EQ(at(10, 50), grey(16));
    ASSERT_EQ(MP_UI_previewCropView(V, V, out.data(), V, V, white.data(), 0.5f, 0, 1, 1, nullptr, nullptr, nullptr,
                                    nullptr),
              1);
    EXPECT_EQ(at(10, 50), grey(143));
    // Crop left 0.5: cl = f2int(49.5) - 1 = 49 is dimmed, 50 is in colour.
    EXPECT_EQ(at(49, 50), grey(143));
    EXPECT_EQ(at(50, 50), 0xFFFFFFFFu);
}

TEST_F(CropViewTest, AreaOnlyModeAndMissingBuffers)
{
    const Image src = solid(200, 100, 0x8000, 0x8000, 0x8000);
    float l = -5, t = -5, r = -5, b = -5;
    ASSERT_EQ(MP_UI_previewCropView(V, V, out.data(), 200, 100, src.data(), 0, 0, 1, 1, &l, &t, &r, &b), 1);
    EXPECT_FLOAT_EQ(l, 0.0f);
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    EXPECT_EQ(at(50, 50), kSentinel); // nothing rendered

    ASSERT_EQ(MP_UI_previewCropView(V, V, out.data(), 200, 100, src.data(), 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                    nullptr),
              1);
    EXPECT_EQ(at(50, 10), 0xFF2E2E2Eu); // background above the image
    EXPECT_EQ(at(50, 50), grey(128));

    ASSERT_EQ(MP_UI_previewCropView(V, V, nullptr, 200, 100, src.data(), 0, 0, 1, 1, &l, &t, &r, &b), 0);
    EXPECT_FLOAT_EQ(l, -1.0f);
    EXPECT_FLOAT_EQ(b, -1.0f);
    t = 3;
    ASSERT_EQ(MP_UI_previewCropView(V, V, out.data(), 200, 100, nullptr, 0, 0, 1, 1, nullptr, &t, nullptr, nullptr),
              0);
    EXPECT_FLOAT_EQ(t, -1.0f);
}

// ---------------------------------------------------------------------------
// Caption shadow
// ---------------------------------------------------------------------------

TEST_F(CropViewTest, CaptionShadowDarkensAroundTheText)
{
    // A 20 x 20 mask with a 5 x 5 block of text at (5..9, 5..9), placed at
    // (10, 10) of a 40 x 40 image: the text covers image pixels 15..19.
    const int iw = 40, mw = 20;
    Image image = solid(iw, iw, 0x8000, 0x8000, 0x8000);
    Image mask = solid(mw, mw, 0, 0, 0);
    for (int y = 5; y < 10; ++y)
        for (int x = 5; x < 10; ++x)
            mask[((size_t)y * mw + x) * 3] = 1;
    MP_UI_calcCropViewShadowedText(image.data(), mask.data(), iw, mw, mw, 15, 20, 15, 20, 10, 30, 10, 30);
    auto sample = [&](int x, int y) { return image[((size_t)y * iw + x) * 3]; };
    // (12, 12): window rows and columns 0..7 of the mask, 9 of its 64 pixels text.
    EXPECT_EQ(sample(12, 12), (0x8000 * (int)(55.0f / 64.0f * 256.0f)) >> 8);
    // (24, 24): window 9..19 (121 pixels), one text pixel.
    EXPECT_EQ(sample(24, 24), (0x8000 * (int)(120.0f / 121.0f * 256.0f)) >> 8);
    EXPECT_EQ(sample(17, 17), 0x8000); // text itself
    EXPECT_EQ(sample(25, 25), 0x8000); // beyond text + 5
    EXPECT_EQ(sample(5, 12), 0x8000);  // outside the region
    // A region larger than the mask: pixels beyond the mask count as no text.
    Image wide = solid(iw, iw, 0x8000, 0x8000, 0x8000);
    MP_UI_calcCropViewShadowedText(wide.data(), mask.data(), iw, mw, mw, 15, 36, 15, 20, 10, 40, 10, 40);
    EXPECT_EQ(wide[((size_t)12 * iw + 35) * 3], 0x8000); // window beyond the mask: nothing to count
}

// ---------------------------------------------------------------------------
// Geometry view
// ---------------------------------------------------------------------------

TEST(CropViewGeometry, CalcValuesFitInSinglePrecision)
{
    struct Case {
        int W, H, w, h;
        float l, t, r, b;
    } cases[] = {
        {100, 100, 200, 100, 0.0f, 0.25f, 1.0f, 0.75f},
        {200, 100, 100, 100, 0.25f, 0.0f, 0.75f, 1.0f},
        {90, 60, 3, 2, 0.0f, 0.0f, 1.0f, 1.0f},
    };
    for (const Case &c : cases) {
        float l, t, r, b;
        EXPECT_EQ(MP_UI_previewGeometryViewCalcValues(c.W, c.H, c.w, c.h, &l, &t, &r, &b), 1);
        EXPECT_FLOAT_EQ(l, c.l);
        EXPECT_FLOAT_EQ(t, c.t);
        EXPECT_FLOAT_EQ(r, c.r);
        EXPECT_FLOAT_EQ(b, c.b);
    }
    float l = 7;
    EXPECT_EQ(MP_UI_previewGeometryViewCalcValues(100, 100, 0, 0, &l, nullptr, nullptr, nullptr), 1);
    EXPECT_FLOAT_EQ(l, 0.0f);
}

class CropViewGeometryTest : public EngineTest
{
protected:
    static constexpr int V = 32;
    Argb out = Argb((size_t)V * V, kSentinel);
    Image src = solid(V, V, 0x8000, 0x8000, 0x8000);
    float sets[256] = {};
    unsigned int at(int x, int y) const { return out[(size_t)y * V + x]; }
    void TearDown() override
    {
        MP_UI_SetIsCalculatingMode(0);
        EngineTest::TearDown();
    }
};

TEST_F(CropViewGeometryTest, HalfBrightnessBlendedTowardTheMask)
{
    // Without a list: the image itself.
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(V, V, out.data(), V, V, src.data(), 1.0f, nullptr, 0), 1);
    EXPECT_EQ(at(16, 16), grey(0x80));
    // A full-strength additive set around the centre.
    const float set[8] = {1, 0.4f, 0.4f, 0, 0.5f, 1.0f, 0.5f, 0.5f};
    std::memcpy(sets, set, sizeof set);
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(V, V, out.data(), V, V, src.data(), 1.0f, sets, 8), 1);
    EXPECT_EQ(at(16, 16), grey(0x7F));
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(V, V, out.data(), V, V, src.data(), 0.0f, sets, 8), 1);
    EXPECT_EQ(at(16, 16), grey(0x8000 >> 9));
    // A list without an active set: ((256 - 128) * c) >> 17.
    std::memset(sets, 0, sizeof sets);
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(V, V, out.data(), V, V, src.data(), 0.5f, sets, 8), 1);
    EXPECT_EQ(at(16, 16), grey((128 * 0x8000) >> 17));
}

TEST_F(CropViewGeometryTest, RefusedWhileCalculatingOrWithoutBuffers)
{
    MP_UI_SetIsCalculatingMode(1);
    EXPECT_EQ(MP_UI_previewGeometryViewGeometries(V, V, out.data(), V, V, src.data(), 1.0f, nullptr, 0), 0);
    EXPECT_EQ(at(0, 0), kSentinel);
    MP_UI_SetIsCalculatingMode(0);
    EXPECT_EQ(MP_UI_previewGeometryViewGeometries(V, V, nullptr, V, V, src.data(), 1.0f, nullptr, 0), 0);
    EXPECT_EQ(MP_UI_previewGeometryViewGeometries(V, V, out.data(), V, V, nullptr, 1.0f, nullptr, 0), 0);
    // A list longer than one parameter set is cut to it.
    std::vector<float> longList(1000, 0.0f);
    EXPECT_EQ(MP_UI_previewGeometryViewGeometries(V, V, out.data(), V, V, src.data(), 1.0f, longList.data(), 1000),
              1);
}

// ---------------------------------------------------------------------------
// Texture view
// ---------------------------------------------------------------------------

class CropViewTextureTest : public EngineTest
{
protected:
    static constexpr int V = 32, kSlot = 17;
    Argb out = Argb((size_t)V * V, kSentinel);
    unsigned int at(int x, int y) const { return out[(size_t)y * V + x]; }

    void texture16(int w, int h, int kind, unsigned short r, unsigned short g, unsigned short b)
    {
        ASSERT_EQ(MP_UI_AllocTextureData(kSlot, w, h, 6, kind), 0);
        auto *p = static_cast<unsigned short *>(MP_UI_GetTexturePointer(kSlot));
        for (int i = 0; i < w * h; ++i) {
            p[i * 3] = r;
            p[i * 3 + 1] = g;
            p[i * 3 + 2] = b;
        }
    }
    void texture8(int w, int h, int kind, unsigned char r, unsigned char g, unsigned char b)
    {
        ASSERT_EQ(MP_UI_AllocTextureData(kSlot, w, h, 3, kind), 0);
        auto *p = static_cast<unsigned char *>(MP_UI_GetTexturePointer(kSlot));
        for (int i = 0; i < w * h; ++i) {
            p[i * 3] = r;
            p[i * 3 + 1] = g;
            p[i * 3 + 2] = b;
        }
    }
};

TEST_F(CropViewTextureTest, MagentaKeyShowsTheViewAlignedCheckerboard)
{
    texture16(4, 4, 1, 0xFFFF, 0, 0xFFFF);
    ASSERT_EQ(MP_UI_previewTextureView(V, V, out.data(), kSlot), 1);
    EXPECT_EQ(at(0, 0), grey(0x2F));
    EXPECT_EQ(at(8, 0), grey(0x4F));
    EXPECT_EQ(at(8, 8), grey(0x2F));
    EXPECT_EQ(at(15, 3), grey(0x4F));
    texture16(4, 4, 1, 0xFFFF, 0x0100, 0xFFFF); // not the key colour
    ASSERT_EQ(MP_UI_previewTextureView(V, V, out.data(), kSlot), 1);
    EXPECT_EQ(at(8, 0), rgb(0xFF, 0x01, 0xFF));
}

TEST_F(CropViewTextureTest, KindsOfEightAndSixteenBitTextures)
{
    texture8(4, 4, 0, 10, 200, 30);
    ASSERT_EQ(MP_UI_previewTextureView(V, V, out.data(), kSlot), 1);
    EXPECT_EQ(at(5, 5), grey(200));
    texture8(4, 4, 2, 255, 0, 128);
    ASSERT_EQ(MP_UI_previewTextureView(V, V, out.data(), kSlot), 1);
    EXPECT_EQ(at(5, 5), rgb((65280 + 0x7FFF) >> 9, 0x7FFF >> 9, (32768 + 0x7FFF) >> 9));
    texture16(4, 4, 3, 0x8000, 0x8000, 0xFFFF);
    ASSERT_EQ(MP_UI_previewTextureView(V, V, out.data(), kSlot), 1);
    EXPECT_EQ(at(5, 5), grey(128));
}

TEST_F(CropViewTextureTest, UnknownKindKeepsTheAreaAndEmptySlotsAnswerZero)
{
    texture16(4, 2, 9, 1, 2, 3);
    ASSERT_EQ(MP_UI_previewTextureView(V, V, out.data(), kSlot), 1);
    EXPECT_EQ(at(5, 2), 0xFF2E2E2Eu); // background above the 32 x 16 area
    EXPECT_EQ(at(5, 16), kSentinel);
    EXPECT_EQ(MP_UI_previewTextureView(V, V, nullptr, kSlot), 0);
    EXPECT_EQ(MP_UI_previewTextureView(V, V, out.data(), kSlot + 1), 0);
    EXPECT_EQ(MP_UI_previewTextureView(V, V, out.data(), -3), 0);
}

// ---------------------------------------------------------------------------
// Radar compare
// ---------------------------------------------------------------------------

class RadarTest : public EngineTest
{
protected:
    static constexpr int W = 20, H = 10, SW = 100, SH = 50;
    Image a = coded(SW, SH, 0), b = coded(SW, SH, 0xFF00);
    Argb out = Argb((size_t)W * H, 0xFF808080u);
    unsigned int at(int x, int y) const { return out[(size_t)y * W + x]; }
    static unsigned int half(unsigned int p) { return 0xFF000000u | ((p >> 1) & 0x7F7F7Fu); }
    static unsigned int centreMix(unsigned int p)
    {
        const unsigned int l = (unsigned int)MP_UI_GetLineColor(2);
        auto ch = [&](int s) { return ((l >> s) & 0xFF) / 2 + ((p >> s) & 0xFF) / 2; };
        return rgb(ch(16), ch(8), ch(0));
    }
    int paint(float cx, float cy, int mode, int frame = 0)
    {
        return MP_UI_argb_paintRadarCompare(out.data(), W, H, W, SW, SH, cx, cy, a.data(), b.data(), mode, frame);
    }
};

TEST_F(RadarTest, SplitWindowClampedIntoTheImage)
{
    ASSERT_EQ(paint(0, 0, 0), 0);
    EXPECT_EQ(at(2, 2), rgb(2, 2, 0));
    EXPECT_EQ(at(12, 2), rgb(12, 2, 0xFF));
    EXPECT_EQ(at(0, 5), half(rgb(0, 5, 0)));
    EXPECT_EQ(at(0, 0), half(half(rgb(0, 0, 0))));
    EXPECT_EQ(at(10, 5), centreMix(rgb(10, 5, 0xFF)));
    // Centre (1, 1): the window ends at the bottom-right corner.
    ASSERT_EQ(paint(1, 1, 0), 0);
    EXPECT_EQ(at(2, 2), rgb(82, 42, 0));
    EXPECT_EQ(at(18, 8), rgb(98, 48, 0xFF));
    EXPECT_EQ(at(19, 9), half(half(rgb(99, 49, 0xFF))));
}

TEST_F(RadarTest, SideBySideShowsTheSameRegion)
{
    ASSERT_EQ(paint(0.5f, 0.5f, 1), 0);
    // l = (int)(50 - 5) = 45, t = (int)(25 - 5) = 20.
    EXPECT_EQ(at(3, 3), rgb(48, 23, 0));
    EXPECT_EQ(at(13, 3), rgb(48, 23, 0xFF));
}

TEST_F(RadarTest, NarrowSourceShowsBlackOutside)
{
    a = coded(10, SH, 0);
    b = coded(10, SH, 0xFF00);
    ASSERT_EQ(MP_UI_argb_paintRadarCompare(out.data(), W, H, W, 10, SH, 0.5f, 0.5f, a.data(), b.data(), 0, 0), 0);
    // l = 0, then at most 10 - 20 = -10.
    EXPECT_EQ(at(3, 3), 0xFF000000u);
    EXPECT_EQ(at(12, 3), rgb(2, 23, 0xFF));
}

TEST_F(RadarTest, FrameOtherModesAndClear)
{
    ASSERT_EQ(paint(0.5f, 0.5f, 7, 1), 0);
    const unsigned int frame = 0xFF000000u | (unsigned int)MP_UI_GetLineColor(3);
    EXPECT_EQ(at(5, 5), 0xFF808080u);         // no image in mode 7
    EXPECT_EQ(at(0, 3), frame);               // (0 + 3) & 4 == 0: a dash
    EXPECT_EQ(at(0, 5), half(0xFF808080u));   // (0 + 5) & 4 != 0: a gap, the darkened border
    EXPECT_EQ(at(19, 8), frame);              // (19 + 8) & 4 == 0

    std::fill(out.begin(), out.end(), 0u);
    ASSERT_EQ(MP_UI_argb_clearRadarCompare(out.data(), W, H, W), 0);
    EXPECT_EQ(at(3, 3), 0xFF2E2E2Eu);
    EXPECT_EQ(at(10, 3), centreMix(0xFF2E2E2Eu));
    EXPECT_EQ(MP_UI_argb_clearRadarCompare(nullptr, W, H, W), -2);
    EXPECT_EQ(MP_UI_argb_paintRadarCompare(nullptr, W, H, W, SW, SH, 0, 0, a.data(), b.data(), 0, 0), -2);
}

// ---------------------------------------------------------------------------
// Super-resolution compare
// ---------------------------------------------------------------------------

class RadarSRCompareTest : public EngineTest
{
protected:
    Image original = coded(4, 4, 0), processed = coded(8, 8, 0xFF00);
    Argb out = Argb(8 * 4, kSentinel);
    MP_SRCOMPARE_DATA rec{};
    void SetUp() override
    {
        EngineTest::SetUp();
        rec.original = original.data();
        rec.originalWidth = rec.originalHeight = 4;
        rec.processed = processed.data();
        rec.processedWidth = rec.processedHeight = 8;
        rec.output = out.data();
        rec.outputWidth = 8;
        rec.outputHeight = 4;
        rec.splitColumn = 4;
        rec.top = rec.left = 0.0f;
        rec.bottom = rec.right = 1.0f;
    }
    unsigned int at(int x, int y) const { return out[(size_t)y * 8 + x]; }
};

TEST_F(RadarSRCompareTest, ModesSplitOrPlaceSideBySide)
{
    // Output row i samples row i / 4 of both: original row i, processed row 2i.
    struct Case {
        int mode, j;
        unsigned int expected;
    } cases[] = {
        {0, 1, rgb(1, 2, 0xFF)}, {0, 6, rgb(3, 1, 0)},   // split: processed left
        {1, 1, rgb(0, 1, 0)},    {1, 6, rgb(6, 2, 0xFF)}, // split: processed right
        {2, 1, rgb(1, 2, 0xFF)}, {2, 6, rgb(1, 1, 0)},   // side by side, right part restarts
        {3, 1, rgb(0, 1, 0)},    {3, 6, rgb(2, 2, 0xFF)},
    };
    for (const Case &c : cases) {
        rec.mode = c.mode;
        ASSERT_EQ(MP_UI_CalcSRCompareViewBitmap(&rec), 0);
        EXPECT_EQ(at(c.j, 1), c.expected) << "mode " << c.mode << " column " << c.j;
    }
}

TEST_F(RadarSRCompareTest, BilinearOtherModesAndMissingBuffers)
{
    original = solid(4, 4, 0x4000, 0x4000, 0x4000);
    processed = solid(8, 8, 0xC000, 0xC000, 0xC000);
    rec.original = original.data();
    rec.processed = processed.data();
    rec.quality = 1;
    ASSERT_EQ(MP_UI_CalcSRCompareViewBitmap(&rec), 0);
    EXPECT_EQ(at(0, 3), grey(0xC0));
    EXPECT_EQ(at(7, 3), grey(0x40));

    std::fill(out.begin(), out.end(), kSentinel);
    rec.mode = 4;
    EXPECT_EQ(MP_UI_CalcSRCompareViewBitmap(&rec), 0);
    EXPECT_EQ(at(0, 0), kSentinel);
    rec.processed = nullptr;
    EXPECT_EQ(MP_UI_CalcSRCompareViewBitmap(&rec), -2);
    EXPECT_EQ(MP_UI_CalcSRCompareViewBitmap(nullptr), -2);
}

} // namespace
