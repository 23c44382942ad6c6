// The histogram image: grid, areas, curves and the failure answers.
#include "MP_display.h"
#include "display_support.h"

using namespace display_test;

namespace {

constexpr unsigned int kBg = 0xFF202020u;
constexpr unsigned int kGrid = 0xFF606060u;

class HistogramImageTest : public EngineTest
{
protected:
    int W = 256, H = 100, pitch = 260;
    Argb out;
    unsigned int at(int x, int y) const { return out[(size_t)y * pitch + x]; }
    int paint(const unsigned short *src, int sw, int sh, int lum, int r, int g, int b, int cumulative, int full)
    {
        out.assign((size_t)pitch * H, 0x12345678u);
        return MP_UI_calcHistogram(src, out.data(), pitch, sw, sh, W, H, lum, r, g, b, cumulative, full);
    }
};

TEST_F(HistogramImageTest, GridOfFifthsWithoutSource)
{
    ASSERT_EQ(paint(nullptr, 0, 0, 1, 1, 1, 1, 0, 1), -2);
    // Rows 99, 79, 59, 39, 19 (row 0 not reached); columns 0, 51, ..., 255.
    for (int y : {99, 79, 59, 39, 19}) {
        EXPECT_EQ(at(2, y), kGrid) << y;
        EXPECT_EQ(at(3, y), kBg) << y; // dotted
    }
    EXPECT_EQ(at(2, 0), kBg);
    for (int x : {0, 51, 102, 153, 204, 255}) {
        EXPECT_EQ(at(x, 4), kGrid) << x;
        EXPECT_EQ(at(x, 5), kBg) << x;
    }
    EXPECT_EQ(at(256, 4), 0x12345678u); // beyond the histogram width

    ASSERT_EQ(paint(nullptr, 0, 0, 1, 1, 1, 1, 0, 0), -2);
    EXPECT_EQ(at(2, 99), kGrid);
    EXPECT_EQ(at(2, 79), kBg);
    EXPECT_EQ(at(0, 4), kGrid);
    EXPECT_EQ(at(255, 4), kGrid); // 255 is a multiple of the step 51
    EXPECT_EQ(at(51, 4), kBg);
}

TEST_F(HistogramImageTest, NullDestinationPaintsNothing)
{
    const Image src = solid(8, 8, 0, 0, 0);
    EXPECT_EQ(MP_UI_calcHistogram(src.data(), nullptr, 16, 8, 8, 16, 16, 1, 1, 1, 1, 0, 1), -2);
}

TEST_F(HistogramImageTest, TinyHistogramGetsItsBorder)
{
    W = 4;
    H = 3;
    pitch = 4;
    const Image src = solid(8, 8, 0x8000, 0x8000, 0x8000);
    ASSERT_EQ(paint(src.data(), 8, 8, 1, 1, 1, 1, 1, 1), 0);
    ASSERT_EQ(paint(nullptr, 0, 0, 1, 1, 1, 1, 0, 1), -2);
    EXPECT_EQ(at(0, 1), kBg);
    EXPECT_EQ(at(0, 0), kGrid);
    EXPECT_EQ(at(2, 2), kGrid);
    EXPECT_EQ(at(3, 2), kGrid);
    EXPECT_EQ(at(1, 1), kBg);
}

TEST_F(HistogramImageTest, BlackImageFillsOnlyTheFirstColumn)
{
    // Width 40: no smoothing. All counts in bin 0, outside the scale range.
    W = 40;
    H = 40;
    pitch = 40;
    const Image src = solid(48, 48, 0, 0, 0);
    ASSERT_EQ(paint(src.data(), 48, 48, 1, 1, 1, 1, 0, 1), 0);
    EXPECT_EQ(at(0, 11), 0xFF000000u); // grey level 0 up to row 0
    EXPECT_EQ(at(0, 1), 0xFF000000u);
    EXPECT_EQ(at(0, 10), kGrid);       // the grid drawn again on top
    EXPECT_EQ(at(5, 11), kBg);
    EXPECT_EQ(at(20, 21), kBg);
}

TEST_F(HistogramImageTest, AreasAndCurveOfThreeRedLevels)
{
    // 48 x 48 picture sampled every 4th pixel: 12 x 12 samples; red levels
    // 33000, 35000, 37000 in three stripes of 48 samples fall into bins 20,
    // 21, 22 of a 40-bin histogram (green and blue into bin 0).
    W = 40;
    H = 40;
    pitch = 40;
    Image src = solid(48, 48, 0, 0, 0);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            src[((size_t)y * 48 + x) * 3] = x < 16 ? 33000 : (x < 32 ? 35000 : 37000);
    ASSERT_EQ(paint(src.data(), 48, 48, 0, 1, 0, 0, 0, 1), 0);
    // Column 21: the red area from row 1 down, red byte 0x20 + (int)(21 / 40 * 255).
    EXPECT_EQ(at(21, 20), rgb(0x20 + 133, 0x20, 0x20));
    EXPECT_EQ(at(21, 37), rgb(0x20 + 133, 0x20, 0x20));
    // The red curve runs along row 40 - (int)(40 - 0.9) = 1 between bins 20 and 22.
    EXPECT_EQ(at(21, 1), 0xFFFF0000u);
    EXPECT_EQ(at(25, 20), kBg);
    // With the luminance curve on, bin 7 holds 96 samples (luminances
    // (85 * 35000) >> 8 and (85 * 37000) >> 8) and sets the scale: the red
    // area of column 21 starts below row 40 - 48 / 96 * 40 = 20.
    ASSERT_EQ(paint(src.data(), 48, 48, 1, 1, 0, 0, 0, 1), 0);
    EXPECT_EQ(at(21, 30), rgb(0x20 + 133, 0x20, 0x20));
    EXPECT_EQ(at(21, 19), kBg);
    EXPECT_EQ(at(21, 21), 0xFFFF0000u); // the curve: 40 - (int)(20 - 0.9)
}

TEST_F(HistogramImageTest, CumulativeLuminanceRisesToTheTop)
{
    // A horizontal ramp: the cumulative luminance area grows from column to
    // column and reaches the top at the right end.
    W = 60;
    H = 30;
    pitch = 60;
    Image src(64 * 64 * 3);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * 64 + x) * 3 + c] = (unsigned short)(x * 1024);
    ASSERT_EQ(paint(src.data(), 64, 64, 1, 0, 0, 0, 1, 0), 0);
    auto areaRows = [&](int x) {
        const unsigned int level = (unsigned int)(int)((float)x / (float)W * 255.0f);
        int n = 0;
        for (int y = 0; y < H; ++y)
            n += at(x, y) == grey(level) ? 1 : 0;
        return n;
    };
    EXPECT_LE(areaRows(11), areaRows(31));
    EXPECT_LT(areaRows(5), areaRows(55));
    EXPECT_LE(areaRows(31), areaRows(55));
    EXPECT_GE(areaRows(57), H - 3);
}

} // namespace
