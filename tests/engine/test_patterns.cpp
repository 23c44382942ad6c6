// Dot and stroke patterns and the mosaics: the dissolve against its random
// streams written out plainly, the halftone and hatching pictures in place
// and for any number of threads, pointillism's spreading of the dominant
// colour, the mosaics' tile choice, and every driver's answer to a missing
// buffer or texture.
#include "artistic_testing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace ArtisticTesting;

class PatternsTest : public ArtisticTest
{
};

// --- Dissolve written out plainly ------------------------------------------------

struct Lcg {
    uint32_t s;
    int next()
    {
        s = s * 214013u + 2531011u;
        return (int)((s >> 16) & 0x7fff);
    }
};

int seedOf(int a, int b) { return (int)(((uint32_t)(a & 0x7fff) << 16) + (uint32_t)(b & 0x7fff)); }

Image plainDissolve(const Image &src, int sweeps, int reseeds, int w)
{
    const int W = src.width, H = src.height;
    static const int T[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    Lcg global{305419896u};
    Image in = src;
    for (int i = 0; i < sweeps; ++i) {
        uint32_t slot[16];
        for (int j = 0; j < 16; ++j) {
            const int a = global.next(), b = global.next();
            Lcg stream{(uint32_t)seedOf(a, b)};
            for (int r = 0; r < reseeds; ++r) {
                const int ra = stream.next(), rb = stream.next();
                stream.s = (uint32_t)seedOf(ra, rb);
            }
            slot[j] = stream.s;
        }
        Image out = in;
        int start = 0;
        for (int j = 0; j < 16; ++j) {
            const int end = std::min(H, (int)((float)(j + 1) * (float)H * 0.0625f));
            uint32_t s = slot[j];
            for (int y = start; y < end; ++y)
                for (int x = 0; x < W; ++x) {
                    s = s * 214013u + 2531011u;
                    const int dx = T[(s >> 16) & 7];
                    s = s * 214013u + 2531011u;
                    const int dy = T[(s >> 16) & 7];
                    const int sx = std::clamp(x + dx, 0, W - 1), sy = std::clamp(y + dy, 0, H - 1);
                    for (int c = 0; c < 3; ++c)
                        out.at(x, y, c) = w == 0 ? in.at(sx, sy, c)
                                                 : (uint16_t)((in.at(sx, sy, c) * (256 - w) + w * in.at(x, y, c)) >> 8);
                }
            start = std::max(start, end);
        }
        in = out;
    }
    return in;
}

TEST_F(PatternsTest, DissolveFollowsItsSixteenStreams)
{
    const Image src = TestPicture::natural(37, 29, 5);
    const struct {
        float sweeps;
        int sweepCount;
        float variation;
        int reseeds;
        float self;
        int w;
    } cases[] = {
        {0.0f, 1, 0.0f, 0, 0.0f, 0},
        {0.0f, 1, 0.05f, 5, 1.0f, 64},
        {1.5f / 49.0f, 2, 0.0f, 0, 1.0f, 64},
        {1.5f / 49.0f, 2, 0.05f, 5, 0.0f, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sweepCount << " sweeps, " << c.reseeds << " reseeds, w " << c.w);
        MP_Params p = record(3);
        p.p[0][0] = c.sweeps, p.p[1][0] = c.variation, p.p[2][0] = c.self;
        const Image want = plainDissolve(src, c.sweepCount, c.reseeds, c.w);
        EXPECT_NE(firstDifference(want, src), -1);
        for (int threads : {1, 3, 8})
            EXPECT_EQ(firstDifference(apply("MP_calcPixelDissolve", src, p, threads), want), -1) << threads;
        EXPECT_EQ(firstDifference(apply("MP_calcPixelDissolve", src, p, 4, true), want), -1);
    }
}

// --- Halftone ------------------------------------------------------------------------

MP_Params halftone(float size, float strength, float gradation)
{
    MP_Params p = record(3);
    p.p[0][0] = size, p.p[1][0] = strength, p.p[2][0] = gradation;
    return p;
}

TEST_F(PatternsTest, HalftoneStrengthAndWhite)
{
    const Image src = TestPicture::natural(61, 47, 3);
    EXPECT_EQ(firstDifference(apply("MP_calcPixelHalftone", src, halftone(0.3f, 0.0f, 0.2f)), src), -1);
    const Image white = TestPicture::uniform(61, 47, 65535);
    EXPECT_EQ(firstDifference(apply("MP_calcPixelHalftone", white, halftone(0.3f, 1.0f, 0.0f)), white), -1);
    const Image dotted = apply("MP_calcPixelHalftone", src, halftone(0.3f, 1.0f, 0.0f));
    EXPECT_NE(firstDifference(dotted, src), -1);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_LE(dotted.data[i], src.data[i]) << i; // dots only darken
}

// Large dots on a dark picture overlap; every dot averages the unchanged
// picture, so drawing in place gives the same picture as separate buffers.
TEST_F(PatternsTest, HalftoneInPlaceEqualsSeparateBuffers)
{
    const Image dark = picture(120, 90, [](int x, int y, int c) { return 3000 + 40 * x + 30 * y + 500 * c; });
    for (float opacity : {100.0f, 70.0f}) {
        MP_Params p = halftone(1.0f, 0.8f, 0.0f);
        TestKernel::setLayer(p, 3, 0.0f, opacity);
        const Image separate = apply("MP_calcPixelHalftone", dark, p, 4);
        EXPECT_NE(firstDifference(separate, dark), -1);
        EXPECT_EQ(firstDifference(apply("MP_calcPixelHalftone", dark, p, 4, true), separate), -1) << opacity;
        EXPECT_EQ(firstDifference(apply("MP_calcPixelHalftone", dark, p, 1), separate), -1) << opacity;
    }
}

// --- Hatching ------------------------------------------------------------------------

TEST_F(PatternsTest, HatchingIsTheSameForAnyThreadCount)
{
    const Image src = TestPicture::natural(80, 64, 9);
    for (float opacity : {100.0f, 60.0f}) {
        MP_Params p = record(4);
        p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.8f, p.p[3][0] = 1.0f;
        TestKernel::setLayer(p, 4, 0.0f, opacity);
        const Image one = apply("MP_calcPixelHatching", src, p, 1);
        EXPECT_NE(firstDifference(one, src), -1);
        EXPECT_EQ(firstDifference(apply("MP_calcPixelHatching", src, p, 2), one), -1) << opacity;
        EXPECT_EQ(firstDifference(apply("MP_calcPixelHatching", src, p, 8), one), -1) << opacity;
        EXPECT_EQ(firstDifference(apply("MP_calcPixelHatching", src, p, 3, true), one), -1) << opacity;
    }
}

// --- Pointillism -----------------------------------------------------------------

MP_Params pointilize(float sweeps, float spreading)
{
    MP_Params p = record(2);
    p.p[0][0] = sweeps, p.p[1][0] = spreading;
    return p;
}

TEST_F(PatternsTest, PointilizeSpreadsTheDominantColour)
{
    Image src = TestPicture::uniform(15, 15, 8000);
    for (int c = 0; c < 3; ++c)
        src.at(7, 7, c) = (uint16_t)(60000 - 20000 * c);
    const Image one = apply("MP_calcPixelPointilize", src, pointilize(0.0f, 0.0f));
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            const bool spread = std::abs(x - 7) <= 1 && std::abs(y - 7) <= 1;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(one.at(x, y, c), spread ? src.at(7, 7, c) : 8000) << x << "," << y;
        }
    // A share of its own colour kept: (bright x (256 - w) + own x w) >> 8.
    const int w = (int)(powf(0.5f, 0.9f) * 0.98f * 256.0f);
    const Image mixed = apply("MP_calcPixelPointilize", src, pointilize(0.0f, 0.5f));
    EXPECT_EQ(mixed.at(6, 7, 0), (60000 * (256 - w) + w * 8000) >> 8);
    EXPECT_EQ(mixed.at(7, 7, 0), 60000);
    // Later sweeps carry the colour on; the same picture for any task count and in place.
    const MP_Params more = pointilize(0.1f, 0.0f);
    const Image many = apply("MP_calcPixelPointilize", src, more, 1);
    EXPECT_EQ(many.at(5, 7, 0), 60000);
    EXPECT_EQ(firstDifference(apply("MP_calcPixelPointilize", src, more, 8, true), many), -1);
}

TEST_F(PatternsTest, PointilizeLeavesALineUnchanged)
{
    for (const Image &line : {TestPicture::natural(40, 1, 2), TestPicture::natural(1, 40, 2)})
        EXPECT_EQ(firstDifference(apply("MP_calcPixelPointilize", line, pointilize(0.5f, 0.2f)), line), -1);
}

// --- Mosaics -----------------------------------------------------------------------

TEST_F(PatternsTest, UniformPictureComesBackFromEitherMosaic)
{
    const Image src = TestPicture::uniform(90, 70, 23456);
    MP_Params foto = record(3);
    foto.p[0][0] = 0.4f, foto.p[1][0] = 0.2f, foto.p[2][0] = 0.0f;
    const Image fromFoto = apply("MP_calcPixelFotoMosaik", src, foto);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(fromFoto.data[i], 23456, 1) << i;

    TextureSlot theme(540, 36, 36, 6, [](int, int, int) { return 23456; });
    for (float f : {0.0f, 1.0f}) {
        MP_Params p = record(3);
        p.p[1][0] = 0.5f, p.p[2][0] = f;
        const Image got = apply("MP_calcPixelThemeMosaik", src, p);
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_NEAR(got.data[i], 23456, 1) << i << " f " << f;
    }
}

// Blocks of the theme's tile colours find their tiles: with no colour
// adaptation the picture comes back from the theme. The last blocks stick
// out of the picture and are matched over their visible part.
TEST_F(PatternsTest, ThemeMosaicPicksTheClosestTile)
{
    const auto tileColour = [](int tile, int c) { return 4000 + ((tile * 7919 + c * 104729) % 57000); };
    TextureSlot theme(540, 36, 36, 6, [&](int x, int y, int c) { return tileColour((y / 6) * 6 + x / 6, c); });
    // 102 x 98 pixels: blocks of 5 x 5, the last column and row cut short.
    const Image src = picture(102, 98, [&](int x, int y, int c) { return tileColour(((x / 5) * 5 + (y / 5) * 11) % 36, c); });
    MP_Params p = record(3);
    p.p[1][0] = 0.0f, p.p[2][0] = 0.0f;
    const Image got = apply("MP_calcPixelThemeMosaik", src, p);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(got.data[i], src.data[i], 1) << i;
    // In place and for any task count alike.
    EXPECT_EQ(firstDifference(apply("MP_calcPixelThemeMosaik", src, p, 1, true), got), -1);
}

TEST_F(PatternsTest, BlackBlockStaysBlackWithFullAdaptation)
{
    Image src = TestPicture::natural(60, 60, 4);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = 0;
    MP_Params p = record(3);
    p.p[0][0] = 1.0f, p.p[1][0] = 1.0f, p.p[2][0] = 1.0f; // blocks of 5, 10 x 10 crops
    const Image got = apply("MP_calcPixelFotoMosaik", src, p);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(got.at(x, y, 0) + got.at(x, y, 1) + got.at(x, y, 2), 0) << x << "," << y;
    EXPECT_EQ(firstDifference(apply("MP_calcPixelFotoMosaik", src, p, 8, true), got), -1);
}

// --- Missing buffers and textures ------------------------------------------------

TEST_F(PatternsTest, MissingBufferOrThemeLeavesDestination)
{
    const Image src = TestPicture::natural(23, 17, 6);
    const Image dst = TestPicture::uniform(23, 17, 4321);
    const size_t image = 23 * 17 * 6;
    const struct {
        const char *kernel;
        int layer;
        size_t bytes; // 0: no failure armed
    } cases[] = {
        {"MP_calcPixelHalftone", 3, image},
        {"MP_calcPixelHatching", 4, image},
        {"MP_calcPixelBubble", 3, image},
        {"MP_calcPixelBubble", 3, 23 * 17 * 4},
        {"MP_calcPixelPointilize", 2, 23 * 17 * 2},
        {"MP_calcPixelPointilize", 2, image},
        {"MP_calcPixelDissolve", 3, image},
        {"MP_calcPixelFotoMosaik", 3, image},
        {"MP_calcPixelThemeMosaik", 3, 0}, // the theme slot is empty
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kernel << " " << c.bytes);
        Image in = src, out = dst;
        MP_Params p = record(c.layer);
        p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[3][0] = 0.5f;
        TestKernel::buildWindow(c.kernel, p);
        MP_ClearBuffer();
        if (c.bytes)
            FailingAlloc::failNth(c.bytes);
        EXPECT_EQ(MP_UI_executeKernel(c.kernel, 23, 17, in.pixels(), out.pixels(), 6, 6, &p, -1, 0, 1), -1);
        if (c.bytes)
            EXPECT_TRUE(FailingAlloc::fired());
        FailingAlloc::disarm();
        EXPECT_EQ(firstDifference(out, dst), -1);
    }
    // A theme too small to cut into 6 x 6 tiles.
    TextureSlot small(540, 5, 5, 6, [](int, int, int) { return 1000; });
    Image in = src, out = dst;
    MP_Params p = record(3);
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelThemeMosaik", 23, 17, in.pixels(), out.pixels(), 6, 6, &p, -1, 0, 1),
              -1);
    EXPECT_EQ(firstDifference(out, dst), -1);
}

} // namespace
