// N-point spline tables and curve diagrams.
#include "MP_calc.h"
#include "MP_splinediagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(SplineDiagramCubic, StraightLineAndSymmetricArch)
{
    float lx[] = {0, 1}, ly[] = {0, 1};
    EXPECT_FLOAT_EQ(MP_CubicNPtSpline(2, lx, ly, 0.5f), 0.5f);

    float ax[] = {0, 0.5f, 1}, ay[] = {0, 1, 0};
    EXPECT_FLOAT_EQ(MP_CubicNPtSpline(3, ax, ay, 0.5f), 1.0f);
    EXPECT_NEAR(MP_CubicNPtSpline(3, ax, ay, 0.2f), MP_CubicNPtSpline(3, ax, ay, 0.8f), 1e-6);
    EXPECT_GT(MP_CubicNPtSpline(3, ax, ay, 0.2f), 0.2f / 0.5f); // curved above the chord

    float one[] = {3}, oney[] = {0.7f};
    EXPECT_FLOAT_EQ(MP_CubicNPtSpline(1, one, oney, 10.0f), 0.7f);
    EXPECT_EQ(MP_CubicNPtSpline(0, one, oney, 10.0f), 0.0f);
}

TEST(SplineDiagramCubic, EndsClampingAndOvershoot)
{
    float x[] = {0, 1, 2, 3}, y[] = {1, 2, 2, 0.5f};
    // At and beyond the last knot exactly the last y.
    EXPECT_EQ(MP_CubicNPtSpline(4, x, y, 3.0f), 0.5f);
    EXPECT_EQ(MP_CubicNPtSpline(4, x, y, 7.0f), 0.5f);
    // Below the first knot the first segment is extended (here falling).
    EXPECT_LT(MP_CubicNPtSpline(4, x, y, -0.1f), 1.0f);
    // Between two equal neighbours the curve rises above them, unclamped.
    EXPECT_GT(MP_CubicNPtSpline(4, x, y, 1.5f), 2.0f);

    // Two zero knots between rises: the curve dips below zero there and
    // is raised to exactly 0.
    float dx[] = {0, 1, 2, 3, 4}, dy[] = {0, 1, 0, 0, 1};
    bool sawZero = false;
    for (float t = 0.0f; t <= 4.0f; t += 0.05f) {
        const float v = MP_CubicNPtSpline(5, dx, dy, t);
        ASSERT_GE(v, 0.0f) << t;
        if (t > 2.05f && t < 2.95f && v == 0.0f)
            sawZero = true;
    }
    EXPECT_TRUE(sawZero);
}

TEST(SplineDiagramCubic, TableMatchesPointEvaluation)
{
    float lx[] = {0, 1}, ly[] = {0, 1};
    std::vector<float> out(6, -7.0f);
    MP_CubicNPtSplineTable(4, out.data(), 2, lx, ly, 0.0f, 1.0f);
    const float expected[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    EXPECT_EQ(out[5], -7.0f); // count + 1 entries only

    std::vector<float> untouched(3, -7.0f);
    MP_CubicNPtSplineTable(-1, untouched.data(), 2, lx, ly, 0.0f, 1.0f);
    EXPECT_EQ(untouched, std::vector<float>(3, -7.0f));

    // A ten-point tone curve tabulated over a range wider than its knots.
    float x[10], y[10];
    for (int i = 0; i < 10; ++i) {
        x[i] = (float)i / 9.0f;
        y[i] = x[i] * x[i] + 0.1f * std::sin(5.0f * x[i]);
    }
    std::vector<float> tab(257);
    MP_CubicNPtSplineTable(256, tab.data(), 10, x, y, -0.1f, 1.1f);
    for (int i = 0; i <= 256; i += 8) {
        const float a = -0.1f + 1.2f * (float)i / 256.0f;
        EXPECT_NEAR(tab[i], MP_CubicNPtSpline(10, x, y, a), 2e-4) << i;
    }
}

TEST(SplineDiagramCubic, EqualKnotsAndTooManyPointsStayFinite)
{
    float x[] = {0, 1, 1, 2}, y[] = {0, 1, 0.5f, 1};
    for (float t : {0.5f, 1.0f, 1.5f, 3.0f}) {
        EXPECT_TRUE(std::isfinite(MP_CubicNPtSpline(4, x, y, t))) << t;
        EXPECT_TRUE(std::isfinite(MP_LagrangeNPtSpline(4, x, y, t))) << t;
    }
    std::vector<float> tab(11);
    MP_CubicNPtSplineTable(10, tab.data(), 4, x, y, 0.0f, 2.0f);
    for (float v : tab)
        EXPECT_TRUE(std::isfinite(v));

    // Points beyond the capacity are ignored.
    std::vector<float> bx(600), by(600);
    for (int i = 0; i < 600; ++i) {
        bx[i] = (float)i;
        by[i] = (float)(i % 7);
    }
    EXPECT_EQ(MP_CubicNPtSpline(600, bx.data(), by.data(), 250.5f),
              MP_CubicNPtSpline(MP_NPT_SPLINE_MAX, bx.data(), by.data(), 250.5f));
}

TEST(SplineDiagramLagrange, ParabolaAndEmptyTable)
{
    float x[] = {0, 1, 2}, y[] = {1, 2, 5}; // x^2 + 1
    EXPECT_NEAR(MP_LagrangeNPtSpline(3, x, y, 1.5f), 3.25f, 1e-6);
    float nx[] = {0, 1}, ny[] = {1, -1};
    EXPECT_EQ(MP_LagrangeNPtSpline(2, nx, ny, 2.0f), 0.0f); // -3 raised to 0

    std::vector<float> out(5, -7.0f);
    MP_LagrangeNPtSplineTable(3, out.data(), 0, x, y, 0.0f, 1.0f);
    EXPECT_EQ(out, (std::vector<float>{0, 0, 0, 0, -7.0f}));
    MP_LagrangeNPtSplineTable(2, out.data(), 3, x, y, 0.0f, 2.0f);
    EXPECT_NEAR(out[1], 2.0f, 1e-6);
    EXPECT_NEAR(out[2], 5.0f, 1e-6);
}

TEST(SplineDiagramEdgeProtect, ExponentFromSlider)
{
    MP_UI_SetTMEdgeProtectExponentBySliderValue(0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 1.0f);
    MP_UI_SetTMEdgeProtectExponentBySliderValue(1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 0.3f);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectExponentSlider(), 1.0f);
    MP_ResetSettingsToInitialValues();
}

TEST(SplineDiagramPaint, LatitudeExponentArea)
{
    const int w = 10, h = 10, pitch = 12;
    std::vector<unsigned int> argb((size_t)pitch * h, 0x11u);
    ASSERT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(argb.data(), w, h, pitch, 1.0f), 0);
    for (int r = 0; r < h; ++r) {
        EXPECT_EQ(argb[(size_t)r * pitch + 0], 0xFF2E2E2Eu) << r; // u = 0: nothing
        // u = 0.5: area from row 5, grey 127
        EXPECT_EQ(argb[(size_t)r * pitch + 5], r >= 5 ? 0xFF7F7F7Fu : 0xFF2E2E2Eu) << r;
        EXPECT_EQ(argb[(size_t)r * pitch + w], 0x11u) << "padding";
    }

    std::vector<unsigned short> rgb((size_t)pitch * h * 3, 1);
    ASSERT_EQ(MP_UI_paintOptimizeLatitudeExponent(rgb.data(), w, h, pitch, 1.0f), 0);
    for (int r = 0; r < h; ++r) {
        EXPECT_EQ(rgb[((size_t)r * pitch + 5) * 3 + 1], r >= 5 ? 32767 : 1) << r;
        EXPECT_EQ(rgb[((size_t)r * pitch + 0) * 3], 1) << r;
    }
    EXPECT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(nullptr, w, h, pitch, 1.0f), -2);
    EXPECT_EQ(MP_UI_paintOptimizeLatitudeExponent(nullptr, w, h, pitch, 1.0f), -2);
    // A negative exponent must not write outside the buffer.
    ASSERT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(argb.data(), w, h, pitch, -2.0f), 0);
    EXPECT_EQ(argb[w], 0x11u);
}

TEST(SplineDiagramPaint, SigmoidCurveOverDottedGrid)
{
    const int w = 41, h = 21;
    const int saved = MP_UI_GetBackgroundColor();
    MP_UI_SetBackgroundColor(0x102030);
    std::vector<unsigned int> buf((size_t)w * h, 0);
    ASSERT_EQ(MP_UI_argb_paintHDRsigmoidCurve(buf.data(), w, h, w, 0.5f), 0);
    const unsigned int bg = 0xFF102030u;
    // Leftmost column: filled 0 rows high, so only the dotted grid column
    // and the ends of the grid rows 20, 15, 10, 5 and 0.
    for (int r = 0; r < h; ++r)
        EXPECT_EQ(buf[(size_t)r * w], r % 2 == 0 || r % 5 == 0 ? 0xFF808080u : bg) << r;
    // Rightmost column: filled the full height.
    const unsigned int grey = 0xFF000000u + (unsigned)(int)(40.0f / 41.0f * 255.0f) * 0x010101u;
    for (int r = 0; r < h; ++r)
        EXPECT_EQ(buf[(size_t)r * w + w - 1], grey) << r;
    // Top grid row, dotted, where the curve does not reach.
    EXPECT_EQ(buf[2], 0xFF808080u);
    EXPECT_EQ(buf[3], bg);
    // The curve rises: filled heights grow from left to right.
    int prev = 0;
    for (int j = 0; j < w; ++j) {
        int filled = 0;
        for (int r = h - 1; r >= 0; --r) {
            const unsigned int px = buf[(size_t)r * w + j];
            if (px == bg || px == 0xFF808080u)
                break;
            ++filled;
        }
        EXPECT_GE(filled, prev) << j;
        prev = filled;
    }
    MP_UI_SetBackgroundColor(saved);
    EXPECT_EQ(MP_UI_argb_paintHDRsigmoidCurve(nullptr, w, h, w, 0.5f), -2);
}

TEST(SplineDiagramPaint, SuperquadricWindowWithAxes)
{
    const int w = 40, h = 30;
    std::vector<unsigned int> buf((size_t)w * h, 0);
    ASSERT_EQ(MP_UI_argb_paintSuperquadricKernel(buf.data(), w, h, w, 2.0f), 0);
    // Middle row: the ellipse touches both borders.
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(buf[(size_t)(h / 2) * w + x], 0xFFFFFFFFu) << x;
    // Top row: only the vertical axis.
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(buf[x], x == w / 2 ? 0xFFFFFFFFu : 0xFF2E2E2Eu) << x;
    // Row 7: q = 8/15, half width 20 * (1 - q) = 9.33 -> columns 11..28.
    EXPECT_EQ(buf[(size_t)7 * w + 10], 0xFF2E2E2Eu);
    EXPECT_EQ(buf[(size_t)7 * w + 11], 0xFFFFFFFFu);
    EXPECT_EQ(buf[(size_t)7 * w + 28], 0xFFFFFFFFu);
    EXPECT_EQ(buf[(size_t)7 * w + 29], 0xFF2E2E2Eu);

    std::vector<unsigned short> rgb((size_t)w * h * 3, 1);
    ASSERT_EQ(MP_UI_paintSuperquadricKernel(rgb.data(), w, h, w, 2.0f), 0);
    EXPECT_EQ(rgb[((size_t)(h / 2) * w + 0) * 3], 0xFFFF);
    EXPECT_EQ(rgb[(size_t)(w / 2) * 3], 1); // no axes in the RGB48 form

    EXPECT_EQ(MP_UI_argb_paintSuperquadricKernel(nullptr, w, h, w, 2.0f), -2);
    EXPECT_EQ(MP_UI_paintSuperquadricKernel(nullptr, w, h, w, 2.0f), -2);
    // Degenerate exponents paint without writing outside the buffer.
    for (float p : {0.0f, -1.0f})
        EXPECT_EQ(MP_UI_argb_paintSuperquadricKernel(buf.data(), w, h, w, p), 0);
}

} // namespace
