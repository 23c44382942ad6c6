// Chalk drawing and brush painting: flat pictures and neutral controls,
// empty slots and missing buffers, and the same picture for any banding.
#include "artistic_testing.h"

namespace {

using namespace ArtisticTesting;

class ChalkBrushTest : public ArtisticTest
{
};

MP_Params chalk(float image)
{
    MP_Params p = record(6);
    p.p[1][0] = 0.6f, p.p[2][0] = 0.5f, p.p[3][0] = 0.3f, p.p[4][0] = image;
    p.p[5][2] = 0.9f, p.p[5][3] = 0.7f, p.p[5][4] = 0.2f; // paper
    return p;
}

MP_Params brush(float colourWeight)
{
    MP_Params p = record(7);
    p.p[1][0] = 0.02f, p.p[2][0] = 0.1f, p.p[3][0] = colourWeight, p.p[4][0] = 0.01f;
    return p;
}

// A chalk texture with grain and a round brush of 16-bit samples.
std::function<int(int, int, int)> chalkTexels()
{
    return [](int x, int y, int) { return 120 + (x * 37 + y * 91) % 130; };
}
std::function<int(int, int, int)> brushTexels()
{
    return [](int x, int y, int) {
        const int dx = x - 8, dy = y - 8;
        return dx * dx + dy * dy < 49 ? 250 * 256 : 2 * 256;
    };
}

// A flat picture has no edges, so no chalk: the background is the paper
// colour (no picture in it) or the picture itself.
TEST_F(ChalkBrushTest, ChalkOfFlatPictureIsItsBackground)
{
    TextureSlot texture(510, 16, 16, 3, chalkTexels());
    const Image flat = picture(21, 13, [](int, int, int c) { return 12000 + 9000 * c; });
    const Image paper = apply("MP_calcPixelChalkPaint", flat, chalk(0.0f));
    const int want[3] = {(int)(0.9f * 65535.0f), (int)(0.7f * 65535.0f), (int)(0.2f * 65535.0f)};
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 21; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(paper.at(x, y, c), want[c]) << x << "," << y;
    EXPECT_EQ(firstDifference(apply("MP_calcPixelChalkPaint", flat, chalk(1.0f)), flat), -1);
    // Edges draw chalk in the picture's colours over the paper.
    const Image edge = TestPicture::stepEdge(21, 13, 10, 8000, 50000);
    EXPECT_NE(firstDifference(apply("MP_calcPixelChalkPaint", edge, chalk(1.0f)), edge), -1);
}

// Colour weight 0 mixes every stroke with the paint already there; weight 1
// paints over the picture.
TEST_F(ChalkBrushTest, BrushWithoutColourWeightKeepsPicture)
{
    TextureSlot texture(440, 16, 16, 6, brushTexels());
    const Image src = TestPicture::natural(33, 25, 9);
    EXPECT_EQ(firstDifference(apply("MP_calcPixelPaintbrush", src, brush(0.0f)), src), -1);
    EXPECT_NE(firstDifference(apply("MP_calcPixelPaintbrush", src, brush(1.0f)), src), -1);
}

// Dabs of many tasks meet in the chalk map; strokes average across task
// rows: the same picture for any number of tasks, in place and with the
// relief on.
TEST_F(ChalkBrushTest, SamePictureForAnyTaskCount)
{
    TextureSlot chalkTexture(513, 16, 16, 3, chalkTexels());
    TextureSlot brushTexture(471, 16, 16, 6, brushTexels());
    MP_Params c = chalk(0.3f);
    c.p[0][0] = 1.0f, c.p[2][0] = 0.0f; // the largest dabs
    MP_Params b = brush(0.8f);
    b.p[0][0] = 1.0f, b.p[5][0] = 0.5f, b.p[6][0] = 0.3f, b.p[6][1] = 0.6f;
    const Image src = TestPicture::natural(47, 39, 4);
    for (const auto &k : {std::make_pair("MP_calcPixelChalkPaint", c), std::make_pair("MP_calcPixelPaintbrush", b)})
        for (int full = 0; full < 2; ++full) {
            SCOPED_TRACE(testing::Message() << k.first << (full ? " full" : ""));
            MP_Params p = k.second;
            if (full)
                TestKernel::setLayer(p, k.first == std::string("MP_calcPixelChalkPaint") ? 6 : 7, 9.0f, 60.0f);
            const Image one = apply(k.first, src, p, 1);
            EXPECT_NE(firstDifference(one, src), -1);
            EXPECT_EQ(firstDifference(apply(k.first, src, p, 8), one), -1);
            EXPECT_EQ(firstDifference(apply(k.first, src, p, 3, true), one), -1);
        }
}

TEST_F(ChalkBrushTest, EmptySlotOrMissingBufferLeavesDestination)
{
    TextureSlot chalkTexture(510, 16, 16, 3, chalkTexels());
    TextureSlot brushTexture(440, 16, 16, 6, brushTexels());
    TextureSlot wrongFormat(441, 16, 16, 3, chalkTexels());
    const Image src = TestPicture::natural(19, 14, 6);
    const size_t pixels = 19 * 14;
    MP_Params otherChalk = chalk(0.5f), otherBrush = brush(0.5f), eightBitBrush = brush(0.5f);
    otherChalk.p[0][0] = 0.4f;          // slot 511, empty
    otherBrush.p[0][0] = 0.1f;          // slot 443, empty
    eightBitBrush.p[0][0] = 1.0f / 31.0f; // slot 441, 8-bit
    const struct {
        const char *kernel;
        MP_Params params;
        size_t bytes; // 0: no allocation fails
    } cases[] = {
        {"MP_calcPixelChalkPaint", otherChalk, 0},
        {"MP_calcPixelChalkPaint", chalk(0.5f), pixels * 6},
        {"MP_calcPixelChalkPaint", chalk(0.5f), pixels * 2},
        {"MP_calcPixelChalkPaint", chalk(0.5f), sizeof(MP_Params)},
        {"MP_calcPixelPaintbrush", otherBrush, 0},
        {"MP_calcPixelPaintbrush", eightBitBrush, 0},
        {"MP_calcPixelPaintbrush", brush(0.5f), pixels * 6},
        {"MP_calcPixelPaintbrush", brush(0.5f), 65536 * 4},
    };
    for (const auto &c : cases) {
        const Image dst = TestPicture::uniform(19, 14, 3131);
        Image in = src, out = dst;
        MP_Params p = c.params;
        TestKernel::buildWindow(c.kernel, p);
        MP_ClearBuffer();
        FailingAlloc::Scope fail(c.bytes ? c.bytes : 1, c.bytes ? 1 : 1000000);
        EXPECT_EQ(MP_UI_executeKernel(c.kernel, 19, 14, in.pixels(), out.pixels(), 6, 6, &p, -1, 0, 1), -1)
            << c.kernel << " " << c.bytes;
        EXPECT_EQ(FailingAlloc::fired(), c.bytes != 0);
        EXPECT_EQ(firstDifference(out, dst), -1);
        EXPECT_EQ(firstDifference(in, src), -1);
    }
}

} // namespace
