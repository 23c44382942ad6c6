// Selective painter effect pass: gates and region, the standard effects at
// full weight, nearest-pixel mask reads, composites and textures, limits of
// values read from files, and equal results for any thread count and buffer
// layout.
#include "MP_calc.h"
#include "painter/MP_painter.h"
#include "painter_testing.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using TestPicture::Image;

namespace {

using PainterTesting::Plane;

class PainterEffects : public PainterTesting::Fixture
{
protected:
    // A record over reference, source and destination of one size with
    // masks of another.
    static SSePa_Data record(Image &ref, Image &src, Image &dst, int maskW, int maskH)
    {
        SSePa_Data d;
        d.uiImageWidth = (unsigned)src.width;
        d.uiImageHeight = (unsigned)src.height;
        d.pusReference = ref.pixels();
        d.pusSource = src.pixels();
        d.pusDestination = dst.pixels();
        d.uiMaskWidth = (unsigned)maskW;
        d.uiMaskHeight = (unsigned)maskH;
        return d;
    }
    static void enableStd(SSePa_Data &d, int slot, Plane &mask, float intensity = 1.0f)
    {
        d.apusStdMask[slot] = mask.data();
        d.aiStdActive[slot] = 1;
        d.afStdIntensity[slot] = intensity;
    }
    static void setPixel(Image &img, int x, int y, int r, int g, int b)
    {
        img.at(x, y, 0) = (uint16_t)r;
        img.at(x, y, 1) = (uint16_t)g;
        img.at(x, y, 2) = (uint16_t)b;
    }
};

Plane fullMask(int w, int h) { return Plane((size_t)w * h, 65535); }

TEST_F(PainterEffects, MissingPointersAnswerZeroPointerAndChangeNothing)
{
    SSePa_Data reset;
    EXPECT_EQ(MP_UI_CalcSPEffects(&reset), -2);
    EXPECT_EQ(MP_UI_CalcSPEffects(nullptr), -2);

    Image ref = TestPicture::uniform(8, 8, 100), src = TestPicture::uniform(8, 8, 200),
          dst = TestPicture::uniform(8, 8, 300);
    Plane mask = fullMask(8, 8);
    for (int missing = 0; missing < 3; ++missing) {
        SSePa_Data d = record(ref, src, dst, 8, 8);
        enableStd(d, 10, mask);
        (missing == 0 ? d.pusReference : missing == 1 ? d.pusSource : d.pusDestination) = nullptr;
        EXPECT_EQ(MP_UI_CalcSPEffects(&d), -2);
        EXPECT_EQ(dst.data, TestPicture::uniform(8, 8, 300).data);
    }
}

TEST_F(PainterEffects, WithEverySlotOffOnlyTheRegionIsCopied)
{
    constexpr int W = 64, H = 48;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        int maskW, maskH, bx, by;
        float size;
        int x0, y0, x1, y1; // expected copied region
    } cases[] = {
        {W, H, -1, -1, 0.5f, 0, 0, W, H},        // no brush: whole image
        {W, H, -1, 5, 0.02f, 0, 0, W, H},
        {W, H, 5, -1, 0.02f, 0, 0, W, H},
        {W, H, 20, 15, 0.02f, 10, 5, 30, 25},    // r = int(0.02 * 512) = 10
        {W, H, 2, 45, 0.02f, 0, 35, 12, H},      // clamped at the corner
        {W, H, 20, 15, 0.0f, 0, 0, 0, 0},        // size 0: nothing
        {W, H, 20, 15, -0.5f, 0, 0, 0, 0},
        {W, H, 20, 15, nan, 0, 0, 0, 0},         // not finite: nothing
        {W, H, 20, 15, std::numeric_limits<float>::infinity(), 0, 0, 0, 0},
        {W, H, 20, 15, 1e30f, 0, 0, W, H},       // huge: the whole image
        {32, 24, 8, 8, 0.01f, 6, 6, 26, 26},     // mask [3, 13) scaled by 2
    };
    Image ref = TestPicture::natural(W, H, 3);
    Image src = TestPicture::natural(W, H, 7);
    for (const auto &c : cases) {
        Image dst = TestPicture::uniform(W, H, 4321);
        SSePa_Data d = record(ref, src, dst, c.maskW, c.maskH);
        d.iBrushX = c.bx;
        d.iBrushY = c.by;
        d.fBrushSizeRel = c.size;
        ASSERT_EQ(MP_UI_CalcSPEffects(&d), 0);
        int wrong = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                for (int ch = 0; ch < 3; ++ch)
                    wrong += dst.at(x, y, ch) != (inside ? src.at(x, y, ch) : 4321);
            }
        EXPECT_EQ(wrong, 0) << "brush " << c.bx << "," << c.by << " size " << c.size;
    }
}

TEST_F(PainterEffects, EmptySizesProcessNothing)
{
    Image ref = TestPicture::natural(16, 16, 1), src = TestPicture::natural(16, 16, 2);
    Image dst = TestPicture::uniform(16, 16, 777);
    Plane mask = fullMask(16, 16);

    // A mask side of 0 has no pixel to read: the region is copied, no slot runs.
    for (const auto &side : {std::pair{0, 16}, std::pair{16, 0}}) {
        dst = TestPicture::uniform(16, 16, 777);
        SSePa_Data d = record(ref, src, dst, side.first, side.second);
        enableStd(d, 0, mask);
        enableStd(d, 10, mask);
        EXPECT_EQ(MP_UI_CalcSPEffects(&d), 0);
        EXPECT_EQ(dst.data, src.data);
    }

    // An image of size 0: nothing touched, success.
    dst = TestPicture::uniform(16, 16, 777);
    SSePa_Data d = record(ref, src, dst, 16, 16);
    enableStd(d, 10, mask);
    d.uiImageWidth = 0;
    EXPECT_EQ(MP_UI_CalcSPEffects(&d), 0);
    EXPECT_EQ(dst.data, TestPicture::uniform(16, 16, 777).data);
}

TEST_F(PainterEffects, FailedAllocationChangesNothing)
{
    constexpr int W = 40, H = 30;
    Image ref = TestPicture::natural(W, H, 1), src = TestPicture::natural(W, H, 2);
    Plane mask = fullMask(W, H);
    const struct {
        size_t bytes;
        const char *what;
    } cases[] = {{W * sizeof(int), "column map"}, {H * sizeof(int), "row map"}, {(size_t)W * H * 6, "work buffer"}};
    for (const auto &c : cases) {
        Image dst = TestPicture::uniform(W, H, 99);
        SSePa_Data d = record(ref, src, dst, W, H);
        enableStd(d, 0, mask);
        FailingAlloc::Scope fail(c.bytes);
        EXPECT_EQ(MP_UI_CalcSPEffects(&d), -1) << c.what;
        EXPECT_TRUE(FailingAlloc::fired()) << c.what;
        EXPECT_EQ(dst.data, TestPicture::uniform(W, H, 99).data) << c.what;
    }
}

TEST_F(PainterEffects, StandardEffectsAtFullWeight)
{
    const struct {
        int slot;
        int in[3], ref[3], out[3];
    } cases[] = {
        {0, {0, 0, 0}, {65535, 65535, 65535}, {65531, 65531, 65531}},  // leaves 1/16384 of c
        {0, {65535, 65535, 65535}, {0, 0, 0}, {3, 3, 3}},
        {10, {40000, 20000, 60000}, {0, 0, 0}, {47232, 7233, 65535}},   // distance from 32767 doubled
        {11, {40000, 20000, 60000}, {0, 0, 0}, {32767, 32766, 32768}},  // 1/16384 of it left, floored
        {3, {30000, 20000, 10000}, {0, 0, 0}, {49998, 20000, 0}},
        {4, {30000, 20000, 10000}, {0, 0, 0}, {20000, 20000, 19999}},
    };
    for (const auto &c : cases) {
        // Intensity 1, a value from a file above 1 counts as 1; NaN is off,
        // and so is any active value other than 1.
        const struct {
            float intensity;
            int active;
            bool applies;
        } gates[] = {{1.0f, 1, true}, {7.5f, 1, true}, {std::nanf(""), 1, false}, {1.0f, 2, false}};
        for (const auto &g : gates) {
            Image ref = TestPicture::uniform(1, 1, 0), img = TestPicture::uniform(1, 1, 0);
            setPixel(ref, 0, 0, c.ref[0], c.ref[1], c.ref[2]);
            setPixel(img, 0, 0, c.in[0], c.in[1], c.in[2]);
            Plane mask = fullMask(1, 1);
            SSePa_Data d = record(ref, img, img, 1, 1);
            enableStd(d, c.slot, mask, g.intensity);
            d.aiStdActive[c.slot] = g.active;
            ASSERT_EQ(MP_UI_CalcSPEffects(&d), 0);
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(img.at(0, 0, ch), g.applies ? c.out[ch] : c.in[ch])
                    << "slot " << c.slot << " intensity " << g.intensity << " active " << g.active;
        }
    }
}

// Measures of a picture: mean level, spread of the levels, mean difference
// of neighbouring pixels and mean distance of the channels from their mean.
struct Measures {
    double mean = 0, spread = 0, local = 0, colour = 0;
};
Measures measure(const Image &img)
{
    Measures m;
    const size_t n = img.data.size() / 3;
    for (size_t i = 0; i < n; ++i) {
        const double r = img.data[3 * i], g = img.data[3 * i + 1], b = img.data[3 * i + 2], a = (r + g + b) / 3;
        m.mean += a;
        m.colour += std::abs(r - a) + std::abs(g - a) + std::abs(b - a);
        if (i + 1 < n)
            m.local += std::abs((double)img.data[3 * i + 4] - img.data[3 * i + 1]);
    }
    m.mean /= n, m.colour /= n, m.local /= n;
    for (size_t i = 0; i < n; ++i) {
        const double a = (img.data[3 * i] + img.data[3 * i + 1] + img.data[3 * i + 2]) / 3.0 - m.mean;
        m.spread += a * a;
    }
    m.spread = std::sqrt(m.spread / n);
    return m;
}

TEST_F(PainterEffects, EachStandardEffectWorksInItsDirection)
{
    constexpr int W = 96, H = 64;
    const struct {
        int slot;
        double Measures::*measure;
        int sign; // +1 raised, -1 lowered
    } cases[] = {
        {1, &Measures::mean, -1},  {2, &Measures::mean, +1},    {3, &Measures::colour, +1},
        {4, &Measures::colour, -1}, {6, &Measures::local, +1},  {7, &Measures::local, -1},
        {8, &Measures::local, +1},  {9, &Measures::local, -1},  {10, &Measures::spread, +1},
        {11, &Measures::spread, -1},
    };
    const Image original = TestPicture::natural(W, H, 41, 300.0f);
    const Measures before = measure(original);
    Plane mask = fullMask(W, H);
    for (const auto &c : cases) {
        Image ref = original, img = original;
        SSePa_Data d = record(ref, img, img, W, H);
        enableStd(d, c.slot, mask, 0.8f);
        ASSERT_EQ(MP_UI_CalcSPEffects(&d), 0);
        const double change = measure(img).*c.measure - before.*c.measure;
        EXPECT_GT(c.sign * change, 0.02 * std::abs(before.*c.measure)) << "slot " << c.slot;
    }
}

TEST_F(PainterEffects, SharpenLeavesBlackPixelsBlackBesideBrighterOnes)
{
    // (1, 0, 1) has luminance 0; its neighbour is bright, so the local range
    // is not empty and the gain would divide 0 by 0.
    Image img = TestPicture::uniform(3, 1, 0);
    setPixel(img, 0, 0, 1, 0, 1);
    setPixel(img, 1, 0, 20000, 20000, 20000);
    setPixel(img, 2, 0, 20000, 20000, 20000);
    Image ref = img;
    Plane mask = fullMask(3, 1);
    SSePa_Data d = record(ref, img, img, 3, 1);
    enableStd(d, 6, mask);
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), 0);
    EXPECT_EQ(img.at(0, 0, 0), 0);
    EXPECT_EQ(img.at(0, 0, 1), 0);
    EXPECT_EQ(img.at(0, 0, 2), 0);
}

TEST_F(PainterEffects, MasksAreReadAtTheNearestMaskPixel)
{
    constexpr int W = 64, H = 64, MW = 20, MH = 30;
    Plane mask((size_t)MW * MH);
    for (int my = 0; my < MH; ++my)
        for (int mx = 0; mx < MW; ++mx)
            mask[(size_t)my * MW + mx] = ((mx + my) & 1) ? 65535 : 0;
    Image ref = TestPicture::uniform(W, H, 65535), img = TestPicture::uniform(W, H, 0);
    SSePa_Data d = record(ref, img, img, MW, MH);
    enableStd(d, 0, mask);
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), 0);
    int wrong = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int mx = x * MW / W, my = y * MH / H;
            wrong += img.at(x, y, 1) != (((mx + my) & 1) ? 65531 : 0);
        }
    EXPECT_EQ(wrong, 0);
}

// --- Composites -----------------------------------------------------------------

class PainterComposite : public PainterEffects
{
protected:
    static constexpr int W = 64, H = 64, M = 48;
    Image ref = TestPicture::uniform(W, H, 1000);
    Image picture = TestPicture::natural(M, M, 11);
    Plane mask = fullMask(M, M);

    SSePa_Data composite(Image &img)
    {
        SSePa_Data d = record(ref, img, img, M, M);
        d.apusCOM_Mask[1] = mask.data();
        d.apusCOM_Image[1] = picture.pixels();
        d.aiCOM_Active[1] = 1;
        d.afCOM_Intensity[1] = 1.0f;
        d.afCOM_Zoom[1] = 1.0f;
        d.afCOM_Aspect[1] = 1.0f;
        d.afCOM_Luminance[1] = 1.0f;
        return d;
    }
};

TEST_F(PainterComposite, WithoutTilingPixelsBeyondThePictureKeepTheirValue)
{
    for (int tiling = 0; tiling <= 1; ++tiling) {
        Image img = TestPicture::uniform(W, H, 1000);
        SSePa_Data d = composite(img);
        d.aiCOM_Tiling[1] = tiling;
        ASSERT_EQ(MP_UI_CalcSPEffects(&d), 0);
        int lastChanged = 0;
        for (int i = 0; i < W; ++i)
            lastChanged += (img.at(W - 1, i, 0) != 1000) + (img.at(i, H - 1, 0) != 1000);
        if (tiling)
            EXPECT_GT(lastChanged, 0) << "tiling wraps the picture to the edges";
        else
            EXPECT_EQ(lastChanged, 0);
        // Inside, a full mask lays the picture over the image: column x shows
        // picture column x * 48 / 64, here at a whole pixel.
        EXPECT_NEAR(img.at(32, 16, 0), picture.at(24, 12, 0), 4);
    }
}

TEST_F(PainterComposite, ValuesOutsideTheirRangesCountAsTheNearestEnd)
{
    const float nan = std::nanf("");
    // Each pair: a value as a file may hold it, and the value it must act as.
    struct Case {
        float *(*field)(SSePa_Data &);
        float raw, same;
    };
    const Case table[] = {
        {[](SSePa_Data &d) { return &d.afCOM_Zoom[1]; }, 0.0f, 0.5f},
        {[](SSePa_Data &d) { return &d.afCOM_Zoom[1]; }, 9.0f, 1.5f},
        {[](SSePa_Data &d) { return &d.afCOM_Zoom[1]; }, nan, 1.0f},
        {[](SSePa_Data &d) { return &d.afCOM_Aspect[1]; }, -1.0f, 0.1f},
        {[](SSePa_Data &d) { return &d.afCOM_Aspect[1]; }, nan, 1.0f},
        {[](SSePa_Data &d) { return &d.afCOM_Luminance[1]; }, 5.0f, 1.9f},
        {[](SSePa_Data &d) { return &d.afCOM_Luminance[1]; }, nan, 1.0f},
        {[](SSePa_Data &d) { return &d.afCOM_Intensity[1]; }, 3.0f, 1.0f},
    };
    for (const auto &c : table) {
        Image a = TestPicture::natural(W, H, 5), b = a;
        SSePa_Data da = composite(a), db = composite(b);
        da.aiCOM_Tiling[1] = db.aiCOM_Tiling[1] = 1;
        *c.field(da) = c.raw;
        *c.field(db) = c.same;
        ASSERT_EQ(MP_UI_CalcSPEffects(&da), 0);
        ASSERT_EQ(MP_UI_CalcSPEffects(&db), 0);
        EXPECT_EQ(a.data, b.data) << c.raw << " as " << c.same;
    }
}

// --- Textures ------------------------------------------------------------------------

class PainterTexture : public PainterEffects
{
protected:
    static constexpr int kSlot = 901;
    void TearDown() override
    {
        MP_UI_FreeTextureData(kSlot);
        PainterEffects::TearDown();
    }
    // A texture of one grey level, or of two halves differing by `step`.
    static void makeTexture(int w, int h, int level, int step = 0)
    {
        ASSERT_EQ(MP_UI_AllocTextureData(kSlot, w, h, 3, 0), 0);
        auto *t = static_cast<unsigned char *>(MP_UI_GetTexturePointer(kSlot));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    t[((size_t)y * w + x) * 3 + c] = (unsigned char)(level + (x >= w / 2 ? step : 0));
    }
    static void enableTexture(SSePa_Data &d, int slot, Plane &mask, int index)
    {
        d.apusTXT_Mask[slot] = mask.data();
        d.aiTXT_Active[slot] = 1;
        d.afTXT_Intensity[slot] = 1.0f;
        d.aiTXT_TextureIdx[slot] = index;
        d.afTXT_Scale[slot] = 1.0f;
        d.afTXT_Specularity[slot] = 1.0f;
        d.afTXT_Luminance[slot] = 1.0f;
        d.afTXT_ImageStructure[slot] = 1.0f;
        d.afTXT_DistortV[slot] = 0.5f;
        d.afTXT_ColorSource[slot] = 0.5f;
    }
};

TEST_F(PainterTexture, SlotsWithoutATextureChangeNothing)
{
    Image ref = TestPicture::natural(32, 32, 1), img = TestPicture::natural(32, 32, 2);
    const Image before = img;
    Plane mask = fullMask(32, 32);
    for (int index : {-1, kSlot, 1024}) {
        SSePa_Data d = record(ref, img, img, 32, 32);
        enableTexture(d, 3, mask, index);
        ASSERT_EQ(MP_UI_CalcSPEffects(&d), 0);
        EXPECT_EQ(img.data, before.data) << "index " << index;
    }
}

TEST_F(PainterTexture, FlatTextureOnAFlatImageLightsWithTheFlatEntry)
{
    // Image 32768 in every channel (R = G = B = 0.5), texture grey 128 (0.5),
    // colour source 0.5, luminance 1, specularity 1 (1/2048). The blurred
    // luminance is 32766, so S = 32766/65535 * 1.5 + 1/2048 + 0.5 = 1.25048;
    // the mixed texture colour is 0.5 * S = 0.62524; flat relief lights with
    // 1.5 at full weight: 0.62524 * 1.5 * 65535 = 61463.
    makeTexture(16, 16, 128);
    Image ref = TestPicture::uniform(40, 40, 32768), img = ref;
    Plane mask = fullMask(40, 40);
    SSePa_Data d = record(ref, img, img, 40, 40);
    enableTexture(d, 0, mask, kSlot);
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), 0);
    for (int y : {0, 20, 39})
        for (int x : {0, 20, 39})
            EXPECT_NEAR(img.at(x, y, 1), 61463, 2) << x << "," << y;
}

TEST_F(PainterTexture, ReliefWindowFollowsTheTextureWidth)
{
    // A step of 10 grey levels: the column left of it sums 7 rows of 3 x 10
    // (narrow texture, >> 4) or 9 rows of 4 x 10 (500 texels and wider, >> 5).
    const struct {
        int width;
        int relief;
    } cases[] = {{16, 128 + (7 * 30 >> 4)}, {512, 128 + (9 * 40 >> 5)}};
    for (const auto &c : cases) {
        makeTexture(c.width, 12, 100, 10);
        SSePa_Data d;
        d.aiTXT_TextureIdx[0] = kSlot;
        const unsigned char *relief = MPPreUV_CalcSPEffects_Texture(&d, 0);
        ASSERT_NE(relief, nullptr);
        const size_t left = (size_t)(c.width / 2 - 1) * 3, flat = (size_t)(c.width / 4) * 3;
        EXPECT_EQ(relief[left], c.relief) << c.width;
        EXPECT_EQ(relief[left + 1], 100) << "luminance byte";
        EXPECT_EQ(relief[left + 2], 128) << "no vertical step";
        EXPECT_EQ(relief[flat], 128) << "flat inside a half";
        MP_UI_FreeTextureData(kSlot);
    }
}

TEST_F(PainterTexture, TextureValuesOutsideTheirRangesCountAsTheNearestEnd)
{
    makeTexture(16, 16, 90, 60);
    Plane mask = fullMask(24, 24);
    struct Case {
        float *(*field)(SSePa_Data &);
        float raw, same;
    };
    const Case table[] = {
        {[](SSePa_Data &d) { return &d.afTXT_Scale[2]; }, 0.0f, 1.0f},
        {[](SSePa_Data &d) { return &d.afTXT_Scale[2]; }, std::nanf(""), 1.0f},
        {[](SSePa_Data &d) { return &d.afTXT_Specularity[2]; }, 0.0f, 1.0f},
        {[](SSePa_Data &d) { return &d.afTXT_Specularity[2]; }, 1e9f, 256.0f},
    };
    for (const auto &c : table) {
        Image ref = TestPicture::natural(24, 24, 4), a = ref, b = ref;
        SSePa_Data da = record(ref, a, a, 24, 24), db = record(ref, b, b, 24, 24);
        enableTexture(da, 2, mask, kSlot);
        enableTexture(db, 2, mask, kSlot);
        *c.field(da) = c.raw;
        *c.field(db) = c.same;
        ASSERT_EQ(MP_UI_CalcSPEffects(&da), 0);
        ASSERT_EQ(MP_UI_CalcSPEffects(&db), 0);
        EXPECT_EQ(a.data, b.data) << c.raw << " as " << c.same;
        EXPECT_NE(a.data, ref.data);
    }
}

// --- The whole pass ---------------------------------------------------------------------

TEST_F(PainterTexture, ThreadsAndBufferLayoutGiveIdenticalResults)
{
    constexpr int W = 97, H = 71, MW = 50, MH = 37;
    makeTexture(20, 14, 70, 90);
    Image ref = TestPicture::natural(W, H, 21), src = TestPicture::natural(W, H, 22);
    Image picture = TestPicture::natural(MW, MH, 23);
    std::vector<Plane> masks;
    for (int i = 0; i < 14; ++i)
        masks.push_back(PainterTesting::randomPlane(MW, MH, 100 + i, true));

    auto run = [&](int threads, bool inPlace, int brushX, bool layers) {
        MP_UI_SetIdealThreadCount(threads);
        Image dst = inPlace ? src : TestPicture::uniform(W, H, 0);
        SSePa_Data d = record(ref, inPlace ? dst : src, dst, MW, MH);
        for (int s = 0; s < SEPA_STD_SLOTS; ++s)
            enableStd(d, s, masks[s], 0.3f + 0.06f * s);
        if (layers) {
            d.apusCOM_Mask[0] = masks[12].data();
            d.apusCOM_Image[0] = picture.pixels();
            d.aiCOM_Active[0] = 1;
            d.afCOM_Intensity[0] = 0.8f;
            d.afCOM_Zoom[0] = 0.9f;
            d.afCOM_Aspect[0] = 1.2f;
            d.afCOM_Luminance[0] = 1.3f;
            d.afCOM_ScrollH[0] = 0.2f;
            enableTexture(d, 5, masks[13], kSlot);
        }
        d.iBrushX = brushX;
        d.iBrushY = 20;
        d.fBrushSizeRel = 0.03f;
        EXPECT_EQ(MP_UI_CalcSPEffects(&d), 0);
        return dst;
    };
    // The twelve standard slots over the whole image: threads and buffer
    // layout do not matter.
    const Image base = run(1, false, -1, false);
    EXPECT_NE(base.data, src.data);
    EXPECT_EQ(run(8, false, -1, false).data, base.data);
    EXPECT_EQ(run(1, true, -1, false).data, base.data);
    EXPECT_EQ(run(8, true, -1, false).data, base.data);
    // With a composite and a texture, and around a brush: threads do not matter.
    for (int brushX : {-1, 25})
        for (bool inPlace : {false, true}) {
            const Image one = run(1, inPlace, brushX, true);
            EXPECT_EQ(run(8, inPlace, brushX, true).data, one.data) << brushX << " " << inPlace;
        }
    MP_UI_SetIdealThreadCount(4);
}

TEST_F(PainterEffects, TimingLinesOnlyWhileKernelOutputIsOn)
{
    Image ref = TestPicture::natural(8, 8, 1), img = TestPicture::natural(8, 8, 2);
    Plane mask = fullMask(8, 8);
    for (int on = 0; on <= 1; ++on) {
        MP_UI_SetShowExecuteKernelOutput(on);
        SSePa_Data d = record(ref, img, img, 8, 8);
        enableStd(d, 0, mask);
        enableStd(d, 10, mask);
        testing::internal::CaptureStdout();
        MP_UI_CalcSPEffects(&d);
        const std::string out = testing::internal::GetCapturedStdout();
        if (!on) {
            EXPECT_EQ(out, "");
            continue;
        }
        EXPECT_NE(out.find(" ms - MP_CalcSPEffects_OriginalBlend \r\n"), std::string::npos) << out;
        EXPECT_NE(out.find(" ms - MP_UI_CalcSPEffects Full \r\n"), std::string::npos) << out;
        EXPECT_EQ(out.find("Contrast"), std::string::npos) << out;
    }
}

} // namespace
