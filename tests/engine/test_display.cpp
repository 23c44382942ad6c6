// Display previews, the view fit, the compare view, its luminance bar and
// the pixel magnifier.
#include "MP_display.h"
#include "MP_poolbytes.h"
#include "display_support.h"

#include <cmath>

using namespace display_test;

namespace {

class DisplayPreviewTest : public EngineTest
{
protected:
    // One pixel through MP_UI_previewColor.
    unsigned int render1(unsigned short r, unsigned short g, unsigned short b, int gammaFlag = 0)
    {
        const Image src = solid(1, 1, r, g, b);
        unsigned int out = 0;
        MP_UI_previewColor(src.data(), &out, gammaFlag, 1, 1, 1, 1, 0, 0, 0, 1, 1);
        return out;
    }
    static unsigned int gammaEntry(unsigned short v, float gamma)
    {
        return (unsigned int)(int)(powf((float)v / 65535.0f, gamma) * 65535.0f) >> 8;
    }
};

TEST_F(DisplayPreviewTest, ClippingFalseColours)
{
    MP_UI_SetLimitPixelMode(1);
    struct Case {
        unsigned short r, g, b;
        unsigned int expected;
    } cases[] = {
        {65535, 65535, 65535, 0xFFFF0000u}, // full white: red
        {57344, 57344, 57344, 0xFFFFFF00u}, // just above the limit: yellow
        {32768, 32768, 32768, grey(128)},   // mid grey
        {0, 0, 0, 0xFF0000FFu},             // black: blue
        {8191, 8191, 8191, 0xFFFF00FFu},    // top of the shadow range: magenta
    };
    for (const Case &c : cases)
        EXPECT_EQ(render1(c.r, c.g, c.b, 1), c.expected) << c.r;
    // The simple renderer ignores the clipping mode.
    const Image src = solid(1, 1, 65535, 65535, 65535);
    unsigned int out = 0;
    MP_UI_previewColorSimple(src.data(), &out, 1, 1, 1, 1, 0, 0, 0, 1, 1);
    EXPECT_EQ(out, 0xFFFFFFFFu);
}

TEST_F(DisplayPreviewTest, GammaFollowsTheSetting)
{
    EXPECT_EQ(render1(32768, 16384, 65535, 0), rgb(128, 64, 255));
    EXPECT_EQ(render1(32768, 16384, 65535, 1),
              rgb(gammaEntry(32768, 2.2f), gammaEntry(16384, 2.2f), gammaEntry(65535, 2.2f)));
    // A changed gamma setting is used at once (the table is not stale).
    MP_UI_SetHDRGammaValue(1.0f);
    EXPECT_EQ(render1(32768, 16384, 65535, 1), rgb(128, 64, 255));
    MP_UI_SetHDRGammaValue(0.5f);
    EXPECT_EQ(render1(32768, 0, 0, 1), rgb(gammaEntry(32768, 0.5f), 0, 0));
}

TEST_F(DisplayPreviewTest, SamplesTheSourceRectangleWithPitches)
{
    const Image src = coded(8, 6);
    Argb out(5 * 3, 0x12345678u);
    // Rectangle (2, 1)-(8, 5) into 3 x 2 pixels, destination pitch 5,
    // source pitch 8: columns 2, 4, 6 and rows 1, 3.
    MP_UI_previewColor(src.data(), out.data(), 0, 3, 2, 5, 8, 0, 2, 1, 8, 5);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(out[i * 5 + j], rgb(2 + 2 * j, 1 + 2 * i, 0)) << j << "," << i;
        EXPECT_EQ(out[i * 5 + 3], 0x12345678u); // beyond the output width
    }
}

TEST_F(DisplayPreviewTest, SplitTakesTheLeftHalfFromTheSecondSource)
{
    const Image a = solid(4, 1, 0x1000, 0, 0), b = solid(4, 1, 0x2000, 0, 0);
    Argb out(5, 0);
    MP_UI_previewColorSplit(a.data(), b.data(), out.data(), 0, 5, 1, 5, 4, 0, 0, 0, 4, 1);
    // (int)5 / 2 = 2 columns from B.
    EXPECT_EQ(out[0], rgb(0x20, 0, 0));
    EXPECT_EQ(out[1], rgb(0x20, 0, 0));
    EXPECT_EQ(out[2], rgb(0x10, 0, 0));
    EXPECT_EQ(out[4], rgb(0x10, 0, 0));
}

TEST_F(DisplayPreviewTest, MissingBuffersAndEmptySizesWriteNothing)
{
    const Image src = solid(2, 2, 0xFFFF, 0xFFFF, 0xFFFF);
    unsigned int out = 7;
    MP_UI_previewColor(nullptr, &out, 0, 1, 1, 1, 2, 0, 0, 0, 1, 1);
    MP_UI_previewColor(src.data(), nullptr, 0, 1, 1, 1, 2, 0, 0, 0, 1, 1);
    MP_UI_previewColor(src.data(), &out, 0, 0, 1, 1, 2, 0, 0, 0, 1, 1);
    MP_UI_previewColorSimple(src.data(), &out, 1, -1, 1, 2, 0, 0, 0, 1, 1);
    MP_UI_previewColorSplit(src.data(), nullptr, &out, 0, 1, 1, 1, 2, 0, 0, 0, 1, 1);
    EXPECT_EQ(out, 7u);
}

TEST(DisplayPreviewFit, ImageAreaAsFractionsOfTheView)
{
    struct Case {
        int W, H, w, h;
        float l, t, r, b;
    } cases[] = {
        {100, 100, 200, 100, 0.0f, 0.25f, 1.0f, 0.75f},
        {100, 100, 100, 200, 0.25f, 0.0f, 0.75f, 1.0f},
        {100, 100, 100, 100, 0.0f, 0.0f, 1.0f, 1.0f},
        {100, 100, 0, 100, 0.0f, 0.0f, 0.0f, 0.0f}, // an image without pixels has no area
    };
    for (const Case &c : cases) {
        float l = -1, t = -1, r = -1, b = -1;
        EXPECT_EQ(MP_UI_previewCompareViewCalcValues(c.W, c.H, c.w, c.h, &l, &t, &r, &b), 1);
        EXPECT_FLOAT_EQ(l, c.l);
        EXPECT_FLOAT_EQ(t, c.t);
        EXPECT_FLOAT_EQ(r, c.r);
        EXPECT_FLOAT_EQ(b, c.b);
    }
    float t = -1;
    EXPECT_EQ(MP_UI_previewCompareViewCalcValues(100, 100, 200, 100, nullptr, &t, nullptr, nullptr), 1);
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_EQ(MP_UI_previewCompareViewCalcValues(0, 0, 200, 100, nullptr, &t, nullptr, nullptr), 1);
    EXPECT_FLOAT_EQ(t, 0.0f);
}

class DisplayPreviewCompareTest : public EngineTest
{
protected:
    static constexpr int N = 20;
    Image first = solid(N, N, 0x4000, 0x4000, 0x4000);  // grey 64
    Image second = solid(N, N, 0xC000, 0xC000, 0xC000); // grey 192
    Argb out = Argb((size_t)N * N, 0);

    unsigned int at(int x, int y) const { return out[(size_t)y * N + x]; }
    int render(float dx0, float dy0, float dx1, float dy1, int swap = 0)
    {
        return MP_UI_previewCompareViewLumMode(N, N, out.data(), N, N, first.data(), dx0, dy0, dx1, dy1, 0, 0,
                                               second.data(), 0, 0, swap, 0, 1);
    }
};

TEST_F(DisplayPreviewCompareTest, LevelDividerShowsFirstAboveAndSecondBelow)
{
    ASSERT_EQ(render(0.2f, 0.5f, 0.8f, 0.5f), 1);
    // r0 = (int)(19 * 0.5) = 9.
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const bool firstSide = y < 9 && x < N - 1; // the last column always shows the right side
            EXPECT_EQ(at(x, y), firstSide ? grey(0x40) : grey(0xC0)) << x << "," << y;
        }
    ASSERT_EQ(render(0.2f, 0.5f, 0.8f, 0.5f, 1), 1);
    EXPECT_EQ(at(0, 0), grey(0xC0));
    EXPECT_EQ(at(0, 15), grey(0x40));
}

TEST_F(DisplayPreviewCompareTest, UprightAndSlantedDividers)
{
    // Points given bottom first are exchanged; upright: c0 = (int)(19 * 0.5) = 9.
    ASSERT_EQ(render(0.5f, 1.0f, 0.5f, 0.0f), 1);
    for (int y = 0; y < N; ++y) {
        EXPECT_EQ(at(8, y), grey(0x40));
        EXPECT_EQ(at(9, y), grey(0xC0));
    }
    // Slanted from (0, 0) to (1, 1): c0 = 0 at r0 = 0, c1 = 19 at r1 - 1 = 18.
    ASSERT_EQ(render(0.0f, 0.0f, 1.0f, 1.0f), 1);
    EXPECT_EQ(at(0, 0), grey(0xC0));
    EXPECT_EQ(at(8, 9), grey(0x40));  // split (int)(9 * 19 / 18) = 9
    EXPECT_EQ(at(9, 9), grey(0xC0));
    EXPECT_EQ(at(18, 18), grey(0x40)); // split 19: only the last column shows the right side
    EXPECT_EQ(at(19, 18), grey(0xC0));
}

TEST_F(DisplayPreviewCompareTest, BackgroundOutsideTheImageArea)
{
    MP_UI_SetBackgroundColor(0x102030);
    // A 40 x 20 image in the 20 x 20 view: rows [5, 15).
    const Image wideA = solid(40, 20, 0x4000, 0x4000, 0x4000), wideB = solid(40, 20, 0xC000, 0xC000, 0xC000);
    ASSERT_EQ(MP_UI_previewCompareViewLumMode(N, N, out.data(), 40, 20, wideA.data(), 0.5f, 0.0f, 0.5f, 1.0f, 0, 0,
                                              wideB.data(), 0, 0, 0, 0, 1),
              1);
    EXPECT_EQ(at(3, 4), 0xFF102030u);
    EXPECT_EQ(at(3, 5), grey(0x40));
    EXPECT_EQ(at(3, 14), grey(0x40));
    EXPECT_EQ(at(3, 15), 0xFF102030u);
}

TEST_F(DisplayPreviewCompareTest, BandModesHatchMarkedLuminances)
{
    // Luminance exactly at the low mark: band mode 2 includes it.
    first = solid(N, N, 32767, 32767, 32767);
    second = first;
    auto renderMode = [&](int mode, float low, float high, int colour) {
        return MP_UI_previewCompareViewLumMode(N, N, out.data(), N, N, first.data(), 0.5f, 0.0f, 0.5f, 1.0f, low,
                                               high, second.data(), 0, 0, 0, mode, colour);
    };
    ASSERT_EQ(renderMode(2, 0.5f, 0.9f, 0), 1);
    EXPECT_EQ(at(0, 0), grey(128)); // (x & 3) == (y & 3): inverted 255 - 127
    EXPECT_EQ(at(2, 0), grey(128)); // (x + y + 2) & 3 == 0
    EXPECT_EQ(at(1, 0), grey(127)); // off the hatch
    ASSERT_EQ(renderMode(3, 0.6f, 0.9f, 0), 1);
    EXPECT_EQ(at(0, 0), grey(128)); // below the low mark: outside the band
    ASSERT_EQ(renderMode(1, 0.2f, 0.8f, 0), 1);
    EXPECT_EQ(at(0, 0), grey(127)); // far from both marks
    ASSERT_EQ(renderMode(1, 0.47f, 0.8f, 0), 1);
    EXPECT_EQ(at(0, 0), grey(128));
    ASSERT_EQ(renderMode(0, 0.0f, 1.0f, 0), 1);
    EXPECT_EQ(at(0, 0), grey(127));
}

TEST_F(DisplayPreviewCompareTest, ColourFlagAndGreyMean)
{
    first = solid(N, N, 0x3000, 0x6000, 0x9000);
    second = first;
    ASSERT_EQ(MP_UI_previewCompareViewLumMode(N, N, out.data(), N, N, first.data(), 0.5f, 0, 0.5f, 1, 0, 0,
                                              second.data(), 0, 0, 0, 0, 1),
              1);
    EXPECT_EQ(at(4, 4), rgb(0x30, 0x60, 0x90));
    ASSERT_EQ(MP_UI_previewCompareViewLumMode(N, N, out.data(), N, N, first.data(), 0.5f, 0, 0.5f, 1, 0, 0,
                                              second.data(), 0, 0, 0, 0, 0),
              1);
    EXPECT_EQ(at(4, 4), grey((0x30 + 0x60 + 0x90) / 3));
}

TEST_F(DisplayPreviewCompareTest, BandCountMarksChosenSlices)
{
    // Two slices; mask bit 1 marks the upper half of the luminance range.
    first = solid(N, N, 0xC000, 0xC000, 0xC000);
    second = solid(N, N, 0x4000, 0x4000, 0x4000);
    ASSERT_EQ(MP_UI_previewCompareView(N, N, out.data(), N, N, first.data(), 0.5f, 0, 0.5f, 1, second.data(), 0, 0,
                                       0, 2, 0b10, 1),
              1);
    EXPECT_EQ(at(0, 0), grey(255 - 0xC0)); // first image, upper half: hatched
    EXPECT_EQ(at(12, 12), grey(0x40));     // second image, lower half: plain
    EXPECT_EQ(at(1, 0), grey(0xC0));
}

TEST_F(DisplayPreviewCompareTest, MissingBuffersAnswerZero)
{
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(N, N, nullptr, N, N, first.data(), 0, 0, 1, 1, 0, 0, second.data(), 0,
                                              0, 0, 0, 1),
              0);
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(N, N, out.data(), N, N, nullptr, 0, 0, 1, 1, 0, 0, second.data(), 0,
                                              0, 0, 0, 1),
              0);
    EXPECT_EQ(MP_UI_previewCompareView(N, N, out.data(), N, N, first.data(), 0, 0, 1, 1, nullptr, 0, 0, 0, 1, 1, 1),
              0);
}

TEST_F(DisplayPreviewCompareTest, GammaPerSide)
{
    first = solid(N, N, 32768, 32768, 32768);
    second = first;
    ASSERT_EQ(MP_UI_previewCompareViewLumMode(N, N, out.data(), N, N, first.data(), 0.5f, 0, 0.5f, 1, 0, 0,
                                              second.data(), 1, 0, 0, 0, 1),
              1);
    const unsigned int g = (unsigned int)(int)(powf(32768.0f / 65535.0f, 2.2f) * 65535.0f) >> 8;
    EXPECT_EQ(at(2, 5), grey(g));
    EXPECT_EQ(at(15, 5), grey(128));
    // swap moves the first image's gamma with it to the right.
    ASSERT_EQ(MP_UI_previewCompareViewLumMode(N, N, out.data(), N, N, first.data(), 0.5f, 0, 0.5f, 1, 0, 0,
                                              second.data(), 1, 0, 1, 0, 1),
              1);
    EXPECT_EQ(at(2, 5), grey(128));
    EXPECT_EQ(at(15, 5), grey(g));
}

class DisplayPreviewBarTest : public EngineTest
{
protected:
    static constexpr int W = 256, H = 12;
    Argb out = Argb((size_t)W * H, 0);
    unsigned int at(int x, int y) const { return out[(size_t)y * W + x]; }
};

TEST_F(DisplayPreviewBarTest, BandModeTwoExcludesTheLowLevel)
{
    ASSERT_EQ(MP_UI_previewCompareViewBarLumMode(W, H, out.data(), 2, 2, 0.5f, 0.9f), 1);
    // Column 129 has level 129 * 255 / 256 = 128, inside the band: on its
    // hatch rows ((2 + j) % 6 equal to 129 % 6 = 3 or to 5 - 130 % 6 = 1) the
    // mix (128 * 176 + 127 * 80) >> 8 = 127, elsewhere its plain grey.
    EXPECT_EQ(at(129, 1), grey(127));
    EXPECT_EQ(at(129, 5), grey(127));
    EXPECT_EQ(at(129, 0), grey(128));
    // Column 128 has level 127 = (int)(0.5 * 255), the low mark: not marked.
    for (int j = 0; j < H; ++j)
        EXPECT_EQ(at(128, j), grey(127)) << j;
}

TEST_F(DisplayPreviewBarTest, DimmedBarAndTicks)
{
    ASSERT_EQ(MP_UI_previewCompareViewBarLumMode(W, H, out.data(), 0, 2, 0.0f, 1.0f), 1);
    EXPECT_EQ(at(100, 1), grey((99 >> 2) + 63)); // level 100 * 255 / 256 = 99
    // Tick column (int)(1 * 256 / 11) = 23 (level 22) off the hatch: (303 - 22) >> 1.
    EXPECT_EQ(at(23, 1), grey(140));
    EXPECT_EQ(at(0, 1), grey(63));
}

TEST_F(DisplayPreviewBarTest, RefusesMissingBufferAndEmptySizes)
{
    EXPECT_EQ(MP_UI_previewCompareViewBarLumMode(W, H, nullptr, 0, 2, 0, 1), 0);
    EXPECT_EQ(MP_UI_previewCompareViewBarLumMode(0, H, out.data(), 0, 2, 0, 1), 0);
    EXPECT_EQ(MP_UI_previewCompareViewBarLumMode(W, -1, out.data(), 0, 2, 0, 1), 0);
}

TEST(DisplayPreviewPixelGrid, CellsBordersAndCentre)
{
    const Argb src = {0x00000001u, 0x00000002u, 0x00000003u, 0x00000004u, 0x00000005u,
                      0x00000006u, 0x00000007u, 0x00000008u, 0x00000009u};
    Argb out(32 * 32, 0x11111111u);
    MP_UI_previewPixelGrid(32, 32, 3, 3, src.data(), out.data());
    auto at = [&](int x, int y) { return out[(size_t)y * 32 + x]; };
    EXPECT_EQ(at(5, 5), 0xFF000001u);   // inside cell (0, 0)
    EXPECT_EQ(at(25, 5), 0xFF000003u);  // inside cell (2, 0)
    EXPECT_EQ(at(15, 15), 0xFF000005u); // inside the centre cell
    EXPECT_EQ(at(9, 5), 0xFF2E2E2Eu);   // border of cell (0, 0)
    EXPECT_EQ(at(0, 5), 0xFFFFFFFFu);   // on the view's first column
    EXPECT_EQ(at(10, 15), 0xFFFFFFFFu); // border of the centre cell
    EXPECT_EQ(at(31, 5), 0x11111111u);  // beyond 3 * 10 columns: not written
    Argb untouched(4, 0x22u);
    MP_UI_previewPixelGrid(2, 2, 0, 1, src.data(), untouched.data());
    MP_UI_previewPixelGrid(2, 2, 1, 1, nullptr, untouched.data());
    EXPECT_EQ(untouched[0], 0x22u);
}

} // namespace

// The whole-picture rendering on the task pool gives the serial rendering's
// pixels in every mode, with row bands that do not divide the height.
TEST_F(DisplayPreviewTest, PoolRenderingEqualsTheSerialRendering)
{
    const int w = 731, h = 517; // above the pool's threshold once scaled
    Image src((size_t)w * h * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (unsigned short)((i * 2654435761u) >> 7);
    const int outW = 1100, outH = 701, pitch = 1103;
    for (int limit : {0, 1})
        for (int gamma : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "limit " << limit << " gamma " << gamma);
            MP_UI_SetLimitPixelMode(limit);
            Argb serial((size_t)pitch * outH, 0x0u), pooled((size_t)pitch * outH, 0x0u);
            MP_UI_previewColor(src.data(), serial.data(), gamma, outW, outH, pitch, w, 0, 3, 2, w, h);
            MP_MT_previewColor(src.data(), pooled.data(), gamma, outW, outH, pitch, w, 0, 3, 2, w, h);
            EXPECT_EQ(serial, pooled);
        }
    MP_UI_SetLimitPixelMode(0);
}
