// Drawing primitives and the position picker box.
#include "MP_display.h"
#include "display_support.h"

#include <cmath>

using namespace display_test;

namespace {

struct Canvas {
    int w, h;
    Image px;
    Canvas(int w_, int h_, unsigned short v = 0) : w(w_), h(h_), px(solid(w_, h_, v, v, v)) {}
    unsigned short *data() { return px.data(); }
    unsigned short at(int x, int y, int c = 0) const { return px[((size_t)y * w + x) * 3 + c]; }
    int countNonZero() const
    {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                n += at(x, y) != 0 ? 1 : 0;
        return n;
    }
};

TEST(DrawPoint, MarkerIsMovedInsideAndClipped)
{
    Canvas c(10, 10);
    MP_paintPoint(0, 0, 10, 10, 10, 4, c.data());
    // Centre (1, 1): rows and columns -3..5, the ring at 5 inside the buffer.
    for (int y = 0; y <= 5; ++y)
        for (int x = 0; x <= 5; ++x) {
            const bool ring = x == 5 || y == 5;
            EXPECT_EQ(c.at(x, y), ring ? 0x3FFF : 0xFFFF) << x << "," << y;
        }
    EXPECT_EQ(c.at(6, 0), 0);
    EXPECT_EQ(c.at(0, 6), 0);
    // At the far corner the centre moves to (width - 2, height - 2).
    Canvas d(10, 10);
    MP_paintPoint(50, 50, 10, 10, 10, 1, d.data());
    EXPECT_EQ(d.at(8, 8), 0xFFFF);
    EXPECT_EQ(d.at(9, 9), 0x3FFF);
    EXPECT_EQ(d.at(6, 6), 0);
    MP_paintPoint(3, 3, 10, 10, 10, 1, nullptr); // nothing, no crash
}

TEST(DrawPoint, OpacityBlendsTowardTheMarker)
{
    Canvas c(10, 10, 0x1000);
    MP_paintPointOpacity(5, 5, 10, 10, 10, 2, 0.5f, c.data());
    EXPECT_EQ(c.at(5, 5), (128 * 0xFFFF + 0x1000 * 128) >> 8);
    EXPECT_EQ(c.at(3, 5), (128 * 0x3FFF + 0x1000 * 128) >> 8);
    EXPECT_EQ(c.at(2, 5), 0x1000);
}

TEST(DrawPoint, PixelOnlyInside)
{
    Canvas c(4, 4);
    MP_paintPixel(3, 3, 4, 4, 4, c.data(), 1, 2, 3);
    MP_paintPixel(4, 0, 4, 4, 4, c.data(), 9, 9, 9);
    MP_paintPixel(-1, 0, 4, 4, 4, c.data(), 9, 9, 9);
    EXPECT_EQ(c.at(3, 3, 0), 1);
    EXPECT_EQ(c.at(3, 3, 2), 3);
    EXPECT_EQ(c.countNonZero(), 1);
}

TEST(DrawLine, SamplesAtStepMiddles)
{
    struct Case {
        float x0, y0, x1, y1;
        int count;
    } cases[] = {
        {0.2f, 0.2f, 0.7f, 0.2f, 0}, // shorter than one pixel: nothing
        {5, 5, 5, 5, 1},             // zero length: the start point
        {0, 0, 10, 0, 10},           // pixels 0..9
        {-5, 2, 30, 2, 16},          // clipped to the buffer
        {NAN, 0, 5, 5, 0},           // not a number: nothing
    };
    for (const Case &k : cases) {
        Canvas c(16, 8);
        EXPECT_EQ(MP_lineToBuffer(c.data(), 16, 8, 0xFFFF, 0x8000, 1, k.x0, k.y0, k.x1, k.y1), 0);
        EXPECT_EQ(c.countNonZero(), k.count) << k.x0 << "," << k.y0;
    }
    Canvas c(16, 8);
    MP_lineToBuffer(c.data(), 16, 8, 0xFFFF, 0x8000, 1, 0, 0, 10, 0);
    EXPECT_EQ(c.at(9, 0, 1), 0x8000);
    EXPECT_EQ(c.at(10, 0), 0);
    Canvas z(16, 8);
    MP_lineToBuffer(z.data(), 16, 8, 7, 7, 7, 5, 5, 5, 5);
    EXPECT_EQ(z.at(5, 5), 7);
}

TEST(DrawLine, OpacityAndThickVariants)
{
    Canvas c(16, 8, 1000);
    MP_lineToBufferOpacity(c.data(), 16, 8, 3000, 3000, 3000, 0, 2, 4, 2, 0.25f);
    EXPECT_EQ(c.at(1, 2), (int)(1000.0f * 0.75f + 3000.0f * 0.25f));
    EXPECT_EQ(c.at(1, 3), 1000);

    Canvas t(16, 8);
    MP_lineToBuffer3x3(t.data(), 16, 8, 9, 9, 9, 0, 0, 3, 0);
    // Samples at columns 0..2 of row 0, each a 3 x 3 block clipped at the top and left.
    EXPECT_EQ(t.countNonZero(), 4 * 2);
    EXPECT_EQ(t.at(3, 1), 9);
    EXPECT_EQ(t.at(4, 0), 0);
}

TEST(DrawLine, ArgbLineIsCutAtTheBufferHeight)
{
    Argb buf(200 * 10, 0);
    EXPECT_EQ(MP_lineToArgbPitchBuffer(buf.data(), 200, 200, 10, 255, 128, 0, 0, 5, 199, 5), 0);
    int n = 0;
    for (unsigned int p : buf)
        n += p != 0;
    EXPECT_EQ(n, 10);
    EXPECT_EQ(buf[5 * 200 + 9], 0xFFFF8000u);
    Argb one(4 * 4, 0);
    MP_lineToArgbPitchBuffer(one.data(), 4, 4, 4, 1, 2, 3, 2, 1, 2, 1);
    EXPECT_EQ(one[1 * 4 + 2], 0xFF010203u);
}

TEST(DrawLine, NullBuffersAnswerMinusTwo)
{
    EXPECT_EQ(MP_lineToBuffer(nullptr, 4, 4, 0, 0, 0, 0, 0, 3, 3), -2);
    EXPECT_EQ(MP_lineToBufferOpacity(nullptr, 4, 4, 0, 0, 0, 0, 0, 3, 3, 0.5f), -2);
    EXPECT_EQ(MP_lineToBuffer3x3(nullptr, 4, 4, 0, 0, 0, 0, 0, 3, 3), -2);
    EXPECT_EQ(MP_lineToArgbPitchBuffer(nullptr, 4, 4, 4, 0, 0, 0, 0, 0, 3, 3), -2);
    EXPECT_EQ(MP_UI_paintGradationsSpline(nullptr, 4, 4, 4, nullptr, 0), -2);
}

TEST(DrawGrid, FourDivisionsOn101Pixels)
{
    Canvas c(101, 101);
    MP_UI_paintGrid(c.data(), 101, 101, 101, 4);
    for (int k : {25, 50, 75}) {
        EXPECT_EQ(c.at(2, k), 24575);       // halfway toward about 49151
        EXPECT_EQ(c.at(3, k), 0);           // every second pixel only
        EXPECT_EQ(c.at(k, 2), 24575);
        EXPECT_EQ(c.at(k, 3), 0);
    }
    // Outer rows and columns: 0xBFFF; the outer column over the inner row
    // 50 (an even row), the inner lines over row 25 (odd) keep their tone.
    EXPECT_EQ(c.at(0, 50), 0xBFFF);
    EXPECT_EQ(c.at(0, 25), 24575);
    EXPECT_EQ(c.at(4, 0), 0xBFFF);
    EXPECT_EQ(c.at(4, 100), 0xBFFF);
    EXPECT_EQ(c.at(100, 4), 0xBFFF);
    EXPECT_EQ(c.at(4, 24), 0);
    // No division: the bottom row and the first column; negative: nothing.
    Canvas z(8, 8);
    MP_UI_paintGrid(z.data(), 8, 8, 8, 0);
    EXPECT_EQ(z.at(2, 7), 0xBFFF);
    EXPECT_EQ(z.at(0, 2), 0xBFFF);
    EXPECT_EQ(z.at(2, 2), 0);
    Canvas n(8, 8);
    MP_UI_paintGrid(n.data(), 8, 8, 8, -1);
    EXPECT_EQ(n.countNonZero(), 0);
}

TEST(DrawCircle, DashPeriodLeavesGaps)
{
    Canvas full(64, 64), dashed(64, 64);
    MP_paintCircle(1, 64, 64, full.data(), 255, 255, 255, 0.5f, 0.5f, 0.8f);
    MP_paintCircle(4, 64, 64, dashed.data(), 255, 255, 255, 0.5f, 0.5f, 0.8f);
    // Radius 64 * 0.5 * 0.8 = 25.6 pixels around (32, 32).
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (full.at(x, y)) {
                EXPECT_EQ(full.at(x, y), 255 * 256);
                EXPECT_NEAR(std::hypot(x - 32.0, y - 32.0), 25.6, 1.5) << x << "," << y;
            }
    EXPECT_EQ(full.at(32, 57), 255 * 256); // sample 0: angle 0, straight down
    const int nf = full.countNonZero(), nd = dashed.countNonZero();
    EXPECT_GT(nf, 100);
    EXPECT_LT(nd, nf);
    EXPECT_GT(nd, nf / 2);
}

TEST(DrawGradation, CurveColoursAndOvershoot)
{
    const int W = 100, H = 100;
    const float straight[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    Canvas c(W, H);
    ASSERT_EQ(MP_UI_paintGradationsSpline(c.data(), W, H, W, straight, 2), 0);
    // Column 30: e = 0.3, o = 100 - 30 = 70; kind 2 halves red and blue.
    int rows = 0;
    for (int y = 0; y < H; ++y)
        if (c.at(30, y, 0) == 26000 && c.at(30, y, 1) == 52000 && c.at(30, y, 2) == 26000) {
            EXPECT_NEAR(y, 70, 2);
            ++rows;
        }
    EXPECT_EQ(rows, 3);

    const float overshoot[12] = {0, 0, 0.2f, 0.6f, 0.4f, 1.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    Canvas o(W, H);
    ASSERT_EQ(MP_UI_paintGradationsSpline(o.data(), W, H, W, overshoot, 0), 0);
    // Above 1 the curve is orange, pinned to the top rows.
    EXPECT_EQ(o.at(46, 1, 0), 52000);
    EXPECT_EQ(o.at(46, 1, 1), 22000);
    EXPECT_EQ(o.at(46, 1, 2), 16000);
}

class DrawPositionBoxTest : public EngineTest
{
protected:
    static constexpr int W = 64, H = 64;
    Argb out = Argb((size_t)W * H, 0);
    float values[256] = {};
    unsigned int at(int x, int y) const { return out[(size_t)y * W + x]; }
    int box(int point, int line, int three, int curve, int colour, int marker = 0, int kind = 0)
    {
        return MP_UI_positionBox(0, 0, nullptr, W, H, out.data(), values, 0x2E00, 0x2E00, 0x2E00, 1, 0, point,
                                 line, three, curve, colour, marker, kind, 0);
    }
};

TEST_F(DrawPositionBoxTest, PointModeCrosshair)
{
    values[0] = 0.5f;
    values[1] = 0.5f;
    ASSERT_EQ(box(1, 0, 0, 0, 0), 0);
    EXPECT_EQ(at(32, 32), 0xFFFFFFFFu); // marker inside
    EXPECT_EQ(at(32, 28), 0xFF3F3F3Fu); // marker ring (size 4)
    EXPECT_EQ(at(32, 25), 0xFFFFFFFFu); // vertical crosshair arm
    EXPECT_EQ(at(25, 32), 0xFFFFFFFFu); // horizontal arm
    EXPECT_EQ(at(10, 11), 0xFF2E2E2Eu); // background
    // Grid of 4 divisions: row (int)(63 - 63 / 4) = 47, every second pixel.
    EXPECT_EQ(at(10, 47), grey((int)(0x2E00 * 0.5f + 24575.625f) >> 8));
}

TEST_F(DrawPositionBoxTest, LineModeWithIdenticalPointsDrawsOnlyTheMarkers)
{
    values[0] = values[2] = 0.25f;
    values[1] = values[3] = 0.75f;
    ASSERT_EQ(box(0, 1, 0, 0, 0), 0);
    EXPECT_EQ(at(16, 48), 0xFFFFFFFFu);
    EXPECT_EQ(at(2, 48), 0xFF2E2E2Eu);
    // Two distinct points: the line runs through the whole box.
    values[2] = 0.75f;
    ASSERT_EQ(box(0, 1, 0, 0, 0), 0);
    EXPECT_EQ(at(1, 48), grey(52000 >> 8));
    EXPECT_EQ(at(63, 48), grey(52000 >> 8));
}

TEST_F(DrawPositionBoxTest, CurveModeRamp)
{
    const float straight[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    std::copy(straight, straight + 12, values);
    ASSERT_EQ(box(0, 0, 0, 1, 0, 0, 0), 0);
    // Column 33: a = (int)(33 / 64 * 65535) = 33791.
    EXPECT_EQ(at(33, 62), grey((255 * 33791 >> 8) >> 8)); // white ramp
    EXPECT_EQ(at(33, 52), grey(((77823 - 33791) >> 1) >> 8)); // first ramp row
    // Kind 1 ramps in the red channel colour (255, 96, 64).
    ASSERT_EQ(box(0, 0, 0, 1, 0, 0, 1), 0);
    EXPECT_EQ(at(33, 62), rgb((255 * 33791 >> 8) >> 8, (96 * 33791 >> 8) >> 8, (64 * 33791 >> 8) >> 8));
}

TEST_F(DrawPositionBoxTest, ColourModeCornerSwatches)
{
    values[0] = values[1] = 0.5f;
    values[2] = 1.0f;
    values[3] = 0.5f;
    values[4] = 0.0f;
    ASSERT_EQ(box(0, 0, 0, 0, 1), 0);
    const unsigned int swatch = rgb(255, 0x7F, 0);
    EXPECT_EQ(at(0, 0), swatch);
    EXPECT_EQ(at(29, 0), swatch);
    EXPECT_EQ(at(63, 63), swatch);
    EXPECT_EQ(at(0, 63), swatch);
    EXPECT_NE(at(31, 0), swatch); // outside the diamonds of radius 30
    EXPECT_NE(at(20, 20), swatch);
}

TEST_F(DrawPositionBoxTest, DemonstrationPicturesFillTheBox)
{
    // Boxes of the pictures' own sizes show them pixel for pixel.
    auto high = [](const unsigned short *pic, int side, int x, int y) {
        const unsigned short *p = pic + ((size_t)y * side + x) * 3;
        return rgb(p[0] >> 8, p[1] >> 8, p[2] >> 8);
    };
    values[0] = values[1] = 0.5f;
    const int c = MP_PIC_COLORCICLE_SIZE, m = MP_PIC_MANDELBROT_SIZE;
    Argb circle((size_t)c * c);
    ASSERT_EQ(MP_UI_positionBox(0, 0, nullptr, c, c, circle.data(), values, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0),
              0);
    EXPECT_EQ(circle[60 * c + 40], high(MP_pic_colorcicle, c, 40, 60));
    EXPECT_NE(circle[60 * c + 40], 0xFF000000u);
    EXPECT_EQ(circle[40 * c + 40], 0xFFFFFFFFu); // crosshair marker
    Argb fractal((size_t)m * m);
    ASSERT_EQ(MP_UI_positionBox(0, 0, nullptr, m, m, fractal.data(), values, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 2, 0, 0),
              0);
    EXPECT_EQ(fractal[200 * m + 100], high(MP_pic_mandelbrot, m, 100, 200));
    EXPECT_NE(fractal[200 * m + 100], 0xFF000000u);
    EXPECT_EQ(fractal[125 * m + 125], 0xFFFFFFFFu);
}

TEST_F(DrawPositionBoxTest, NullDestinationAnswersMinusTwo)
{
    EXPECT_EQ(MP_UI_positionBox(0, 0, nullptr, W, H, nullptr, values, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0), -2);
}

} // namespace
