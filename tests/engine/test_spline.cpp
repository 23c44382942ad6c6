// Six-point curve tables: natural cubic spline, Lagrange and parabola blend.
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using Points = std::array<float, 6>;

// Reference natural cubic spline in double precision, built from the second
// derivatives (a different route than the engine's coefficient recurrence).
double referenceSpline(const Points &xin, const Points &y, double x)
{
    double xs[6];
    for (int i = 0; i < 6; ++i)
        xs[i] = xin[i];
    xs[0] = -0.01;
    xs[5] = 1.01;
    double m[6] = {0, 0, 0, 0, 0, 0};
    double sub[6], diag[6], sup[6], rhs[6];
    for (int i = 1; i <= 4; ++i) {
        const double h0 = xs[i] - xs[i - 1], h1 = xs[i + 1] - xs[i];
        sub[i] = h0;
        diag[i] = 2.0 * (h0 + h1);
        sup[i] = h1;
        rhs[i] = 6.0 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
    }
    for (int i = 2; i <= 4; ++i) {
        const double f = sub[i] / diag[i - 1];
        diag[i] -= f * sup[i - 1];
        rhs[i] -= f * rhs[i - 1];
    }
    for (int i = 4; i >= 1; --i)
        m[i] = (rhs[i] - (i < 4 ? sup[i] * m[i + 1] : 0.0)) / diag[i];
    if (x >= xs[5])
        return y[5];
    int i = 0;
    while (i < 4 && x >= xs[i + 1])
        ++i;
    const double h = xs[i + 1] - xs[i], a = (xs[i + 1] - x) / h, b = (x - xs[i]) / h;
    return a * y[i] + b * y[i + 1] + ((a * a * a - a) * m[i] + (b * b * b - b) * m[i + 1]) * h * h / 6.0;
}

std::vector<float> table(const Points &x, const Points &y)
{
    std::vector<float> t(65536, -1.0f);
    MP_cubicSplineTable(0, 65536, t.data(), x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5]);
    return t;
}

const Points kDiagonal = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

TEST(SplineTable, DiagonalCurveIsNearlyTheIdentity)
{
    const auto t = table(kDiagonal, kDiagonal);
    // The forced ends (-0.01 and 1.01) bend the curve slightly at both ends.
    EXPECT_NEAR(t[0], 0.0094f, 0.0002f);
    EXPECT_NEAR(t[65535], 0.9906f, 0.0002f);
    EXPECT_NEAR(t[32768], 0.5f, 0.0005f);
    EXPECT_NE(t[0], 0.0f);
}

TEST(SplineTable, MatchesReferenceSplineAndIsLimited)
{
    const Points x = {0.0f, 0.15f, 0.35f, 0.5f, 0.85f, 1.0f};
    const Points y = {0.1f, 0.9f, 0.2f, 1.0f, 0.0f, 0.6f}; // overshoots both limits
    const auto t = table(x, y);
    for (int i = 0; i < 65536; i += 97) {
        const double ref = std::clamp(referenceSpline(x, y, i / 65535.0), 0.0, 1.0);
        ASSERT_NEAR(t[i], ref, 2e-4) << "entry " << i;
    }
    EXPECT_EQ(*std::min_element(t.begin(), t.end()), 0.0f);
    EXPECT_EQ(*std::max_element(t.begin(), t.end()), 1.0f);

    // Filled in task ranges it is the same table.
    std::vector<float> parts(65536, -1.0f);
    for (int start = 0; start < 65536; start += 16384)
        MP_cubicSplineTable(start, start + 16384, parts.data(), x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1],
                            y[2], y[3], y[4], y[5]);
    EXPECT_EQ(parts, t);

    std::vector<unsigned short> u(65536);
    MP_cubicSplineTableUShort(0, 65536, u.data(), x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4],
                              y[5]);
    for (int i = 0; i < 65536; i += 61) {
        const float v = MP_cubicSpline(0, (float)i * (1.0f / 65535.0f), x[0], x[1], x[2], x[3], x[4], x[5], y[0],
                                       y[1], y[2], y[3], y[4], y[5]);
        const int expected = v > 1.0f ? 65535 : (v > 0.0f ? (int)(v * 65535.0f) : 0);
        ASSERT_EQ(u[i], expected) << "entry " << i;
    }
}

TEST(SplineCoefficients, RecordHoldsTheCurveThroughItsPoints)
{
    const Points x = {0.3f, 0.2f, 0.45f, 0.6f, 0.7f, 0.5f}; // first and last x are replaced
    const Points y = {0.0f, 0.3f, 0.5f, 0.4f, 0.9f, 1.0f};
    MP_Params p{};
    MP_cubicSplineCoefficients(&p, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5]);
    EXPECT_FLOAT_EQ(p.xp[1], -0.01f);
    EXPECT_FLOAT_EQ(p.xp[6], 1.01f);
    EXPECT_EQ(p.b[6], 0.0f);
    EXPECT_EQ(p.c[6], 0.0f);
    EXPECT_EQ(p.d[6], 0.0f);
    EXPECT_EQ(p.c[1], 0.0f); // natural end: no curvature at the first knot
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(p.a[i], y[i - 1]);
    // Each interval ends where the next begins.
    for (int i = 1; i <= 5; ++i) {
        const float t = p.xp[i + 1] - p.xp[i];
        EXPECT_NEAR(((p.d[i] * t + p.c[i]) * t + p.b[i]) * t + p.a[i], p.a[i + 1], 1e-5f) << "interval " << i;
    }
    for (float v : {0.1f, 0.33f, 0.55f, 0.95f})
        EXPECT_NEAR(MP_cubicSpline(0, v, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5]),
                    referenceSpline(x, y, v), 2e-4);
}

TEST(SplineCoefficients, FlatCurveAndRepeatedKnots)
{
    // All y equal: y1 itself, unlimited even when limiting is asked for.
    EXPECT_EQ(MP_cubicSpline(1, 0.3f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f), 1.5f);
    const auto flat = table(kDiagonal, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f});
    for (int i = 0; i < 65536; i += 1001)
        ASSERT_NEAR(flat[i], 0.25f, 1e-6f);

    // Two equal inner x: an interval of width 0 must leave the curve finite.
    MP_Params p{};
    MP_cubicSplineCoefficients(&p, 0, 0.4f, 0.4f, 0.6f, 0.8f, 1, 0, 0.2f, 0.7f, 0.6f, 0.8f, 1);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(std::isfinite(p.b[i]) && std::isfinite(p.c[i]) && std::isfinite(p.d[i])) << i;
    }
    const auto t = table({0, 0.4f, 0.4f, 0.6f, 0.8f, 1}, {0, 0.2f, 0.7f, 0.6f, 0.8f, 1});
    for (int i = 0; i < 65536; ++i)
        ASSERT_TRUE(t[i] >= 0.0f && t[i] <= 1.0f) << i;
    // Entry 65535 evaluates at 1.0, inside the fifth interval.
    EXPECT_NEAR(t[65535], MP_cubicSpline(1, 1.0f, 0, 0.4f, 0.4f, 0.6f, 0.8f, 1, 0, 0.2f, 0.7f, 0.6f, 0.8f, 1), 0.0f);
}

TEST(SplinePolynomials, LagrangeAndParabolaOnKnownPoints)
{
    // Points on y = x^2: every parabola through three of them is x^2 itself,
    // so the blend and the Lagrange polynomial give x^2 everywhere.
    Points y;
    for (int i = 0; i < 6; ++i)
        y[i] = kDiagonal[i] * kDiagonal[i];
    const Points &x = kDiagonal;
    for (float v : {0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f}) {
        EXPECT_NEAR(MP_parabelPolynom(v, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5]), v * v,
                    1e-5f)
            << v;
        EXPECT_NEAR(MP_lagrangePolynom(v, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5]),
                    v * v, 1e-5f)
            << v;
    }
    // Outside x1..x6 the parabola blend is 0; Lagrange is limited to 0..1.
    EXPECT_EQ(MP_parabelPolynom(1.2f, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5]), 0.0f);
    EXPECT_EQ(MP_lagrangePolynom(1.5f, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5]), 1.0f);

    const float xs[3] = {0.0f, 1.0f, 2.0f}, ys[3] = {1.0f, 3.0f, 7.0f}; // x^2 + x + 1, unlimited
    EXPECT_NEAR(MP_NptLagrangePolynom(3, xs, ys, 3.0f), 13.0f, 1e-4f);
    EXPECT_EQ(MP_NptLagrangePolynom(0, xs, ys, 3.0f), 0.0f);
    // A repeated x is left out instead of dividing by zero.
    const float dx[4] = {0.0f, 1.0f, 1.0f, 2.0f}, dy[4] = {1.0f, 3.0f, 3.0f, 7.0f};
    EXPECT_NEAR(MP_NptLagrangePolynom(4, dx, dy, 3.0f), 13.0f, 1e-4f);
}

} // namespace
