// Home-computer palette: block means, the nearest entry with ties to the
// lower index, cut-off edge blocks and the blend of the full variant.
#include "artistic_testing.h"

namespace {

using namespace ArtisticTesting;

class PaletteTest : public ArtisticTest
{
};

TEST_F(PaletteTest, BlocksTakeNearestEntry)
{
    // Blocks of 1 x 2 pixels (slider 0); one row per case, the expected
    // grey level of every pixel.
    const struct {
        std::vector<int> row;
        std::vector<int> want;
    } cases[] = {
        {{65535, 65535}, {65280, 65280}},
        {{22528, 22528}, {17408, 17408}},             // entries 11 and 12 tie: 11
        {{0, 65535}, {27648, 27648}},                 // mean 32767: entry 12
        {{0, 65535, 0}, {27648, 27648, 0}},           // the last block holds one pixel
        {{38400, 38400, 0, 0}, {38144, 38144, 0, 0}}, // 150: entry 15
    };
    for (const auto &c : cases) {
        const int w = (int)c.row.size();
        const Image src = picture(w, 1, [&](int x, int, int) { return c.row[x]; });
        const Image out = apply("MP_calcPixelC64", src, record(1));
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(out.at(x, 0, ch), c.want[x]) << "pixel " << x;
    }
}

TEST_F(PaletteTest, ColouredBlockAndBlockSize)
{
    // Slider 0.12: blocks 2 high and 4 wide; a 5 x 3 picture of a dark red
    // (104, 55, 43) block, cut at the right and bottom edges.
    const Image src = picture(5, 3, [](int, int, int c) { return (c == 0 ? 104 : c == 1 ? 55 : 43) * 256 + 100; });
    MP_Params p = record(1);
    p.p[0][0] = 0.12f;
    const Image out = apply("MP_calcPixelC64", src, p);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(out.at(x, y, 0), 104 * 256);
            EXPECT_EQ(out.at(x, y, 2), 43 * 256);
        }
}

TEST_F(PaletteTest, HalfOpacityBlendsPaletteOverSource)
{
    const Image src = TestPicture::uniform(6, 4, 60000);
    MP_Params p = record(1);
    TestKernel::setLayer(p, 1, 0.0f, 50.0f);
    const Image out = apply("MP_calcPixelC64", src, p);
    EXPECT_NEAR(out.at(3, 2, 1), (60000 + 65280) / 2, 1);
}

} // namespace
