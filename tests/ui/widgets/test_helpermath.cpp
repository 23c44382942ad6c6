#include "ui/widgets/helpermath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace Helper;

namespace {

TEST(HelperMath, RoundHalvesAwayFromZeroAndSaturates)
{
    struct Case {
        float x;
        int expected;
    };
    const float justBelowHalf = std::nextafter(0.5f, 0.0f);
    const Case cases[] = {
        {2.5f, 3},          {-2.5f, -3},         {0.5f, 1},      {-0.5f, -1},
        {justBelowHalf, 1}, // + 0.5 already rounds up in single precision
        {2.4f, 2},          {-2.4f, -2},         {0.0f, 0},      {-0.0f, 0},
        {3.0e9f, INT_MAX},  {-3.0e9f, INT_MIN},  {INFINITY, INT_MAX}, {-INFINITY, INT_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MathRound(c.x), c.expected) << c.x;
}

TEST(HelperMath, RoundToDecimals)
{
    EXPECT_FLOAT_EQ(MathRound(1.25f, 1), 1.3f);
    EXPECT_FLOAT_EQ(MathRound(-1.25f, 1), -1.3f);
    EXPECT_EQ(MathRound(2.6f, 0), 3.0f);
    EXPECT_FLOAT_EQ(MathRound(3.14159f, 2), 3.14f);
    EXPECT_EQ(MathRound(3.14159f, 9), 3.14159f); // more than 8 decimals: unchanged
    // x * 10^n outside int: unchanged instead of an undefined conversion.
    EXPECT_EQ(MathRound(5.0e6f, 3), 5.0e6f);
    EXPECT_EQ(MathRound(-5.0e6f, 3), -5.0e6f);
    EXPECT_TRUE(std::isnan(MathRound(std::numeric_limits<float>::quiet_NaN(), 2)));
}

TEST(HelperMath, ClampMinMaxAbsMean)
{
    EXPECT_EQ(MathClamp(7, 10, 0), 7); // bounds the wrong way round
    EXPECT_EQ(MathClamp(-5, 10, 0), 0);
    EXPECT_EQ(MathClamp(15, 10, 0), 10);
    EXPECT_EQ(MathClamp(5u, 1u, 3u), 3u);
    EXPECT_DOUBLE_EQ(MathClamp(-0.5, 0.0, 1.0), 0.0);
    EXPECT_EQ(MathClamp(QSize(50, -4), QSize(0, 0), QSize(10, 10)), QSize(10, 0));
    EXPECT_EQ(MathClamp(QPoint(-1, 20), QPoint(0, 0), QPoint(9, 9)), QPoint(0, 9));
    EXPECT_EQ(MathClamp(QPointF(0.5, 2.0), QPointF(1, 0), QPointF(0, 1)), QPointF(0.5, 1.0));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(MathMin(nan, 2.0f), 2.0f);
    EXPECT_EQ(MathMax(nan, 2.0f), 2.0f);
    EXPECT_EQ(MathMax(1.0f, 3.0f, 2.0f), 3.0f);
    EXPECT_EQ(MathMin(QSize(3, 9), QSize(5, 4)), QSize(3, 4));
    EXPECT_EQ(MathMax(QPoint(3, 9), QPoint(5, 4)), QPoint(5, 9));

    EXPECT_EQ(MathAbs(-7), 7);
    EXPECT_EQ(MathAbs(INT_MIN), INT_MAX);
    EXPECT_FALSE(std::signbit(MathAbs(-0.0f)));
    EXPECT_EQ(MathMean(-3, 0), -1);
    EXPECT_EQ(MathMean(INT_MAX, INT_MAX), INT_MAX); // no overflow
    EXPECT_FLOAT_EQ(MathMean(1.0f, 2.0f), 1.5f);
}

TEST(HelperMath, ComparisonsAndIndices)
{
    EXPECT_TRUE(MathIsEqualFlt(1.0f, 1.000001f));
    EXPECT_FALSE(MathIsEqualFlt(1.0f, 1.000002f));
    EXPECT_TRUE(MathIsEqualFlt(QPointF(1.0, 2.0), QPointF(1.0000005, 2.0)));
    EXPECT_FALSE(MathIsEqualFlt(QPointF(1.0, 2.0), QPointF(1.0, 2.00001)));

    EXPECT_FALSE(MathIsInRange(5, 9, 1));
    EXPECT_TRUE(MathIsInRange(5, 5, 5));
    EXPECT_FALSE(MathIsIndexValid(0, 0));
    EXPECT_TRUE(MathIsIndexValid(3, 4));
    EXPECT_FALSE(MathIsIndexValid(4, 4));
    EXPECT_FALSE(MathIsIndexValid(0, INT_MIN));
    EXPECT_TRUE(MathIsIndexValid(QPoint(2, 0), QSize(3, 1)));
    EXPECT_FALSE(MathIsIndexValid(QPoint(2, 1), QSize(3, 1)));

    EXPECT_EQ(MathQuantise(7, 0), 7);
    EXPECT_EQ(MathQuantise(7, 5), 5);
    EXPECT_EQ(MathQuantise(8, 5), 10);
    EXPECT_EQ(MathQuantise(-15, 10), -20); // halves away from zero
    EXPECT_EQ(MathQuantise(INT_MAX, 2), INT_MAX); // saturates
}

TEST(HelperMath, InterpolationAndPosition)
{
    EXPECT_EQ(MathLerp<int>(10, 20, 1.5f), 20);
    EXPECT_EQ(MathLerp<int>(20, 10, 0.25f), 18); // 17.5 away from zero
    EXPECT_EQ(MathLerp<int>(20, 10, -1.0f), 20);
    EXPECT_EQ(MathLerp<int>(INT_MIN, INT_MAX, 1.0f), INT_MAX); // span beyond int
    EXPECT_EQ(MathLerp<unsigned short>(0, 65535, 0.5f), 32768);
    EXPECT_FLOAT_EQ(MathLerp<float>(1.0f, 3.0f, 0.25f), 1.5f);
    EXPECT_FLOAT_EQ(MathLerp<float>(1.0f, 3.0f, 2.0f), 3.0f);
    const QColor mixed = MathLerp<QColor>(QColor(0, 100, 200, 0), QColor(255, 0, 100, 255), 0.5f);
    EXPECT_EQ(mixed, QColor(128, 50, 150, 128));

    EXPECT_EQ(MathPos(10, 10, 12), 0.0f);
    EXPECT_EQ(MathPos(0, 4, 5), 1.0f);
    EXPECT_FLOAT_EQ(MathPos(0, 4, 1), 0.25f);
    EXPECT_FLOAT_EQ(MathPos(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(MathPos(4.0f, 2.0f, 3.0f), 0.0f);

    EXPECT_EQ(MathCycle(0, 100, 0.25f), 50);
    EXPECT_EQ(MathCycle(0, 100, 0.5f), 100);
    EXPECT_EQ(MathCycle(0, 100, 0.75f), 50);
    EXPECT_EQ(MathCycle(0, 100, 3.0f), 0);
    EXPECT_EQ(MathCycle(QColor(0, 0, 0), QColor(200, 100, 50), 0.5f), QColor(200, 100, 50));

    EXPECT_FLOAT_EQ(MathLimitToMax(3, 2, 0), 1.0f);
    EXPECT_FLOAT_EQ(MathLimitToMax(3, 2, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(MathLimitToMax(3, 2, 0.75f), 0.25f);
    EXPECT_EQ(MathLimitToMax(-3, 2, 0.75f), 0.0f);
}

TEST(HelperMath, LoopWrapsIntoTheInterval)
{
    struct Case {
        int v, lo, hi, expected;
    };
    const Case cases[] = {
        {10, 0, 9, 0},  {25, 0, 9, 5},   {-1, 0, 9, 9},  {-10, 0, 9, 0}, {4, 0, 9, 4},
        {-11, 0, 9, 9}, {7, 5, 7, 7},    {8, 5, 7, 5},   {3, 9, 0, 3},   {12, 9, 0, 9}, // hi < lo: clamp only
        {INT_MAX, INT_MIN, INT_MAX, INT_MAX},                                          // period beyond int
    };
    for (const Case &c : cases)
        EXPECT_EQ(MathLoop(c.v, c.lo, c.hi), c.expected) << c.v << " in " << c.lo << ".." << c.hi;
    for (int v = -1000; v <= 1000; v += 37) {
        const int r = MathLoop(v, -3, 4);
        EXPECT_TRUE(r >= -3 && r <= 4 && (r - v) % 8 == 0) << v;
    }
}

TEST(HelperMath, DistancesAnglesLogarithms)
{
    EXPECT_EQ(MathDist(QColor(255, 0, 0, 0), QColor(0, 0, 255, 255)), 510);
    EXPECT_FLOAT_EQ(MathDist(QPointF(0, 0), QPointF(3, 4)), 5.0f);
    EXPECT_EQ(MathDist(QPoint(0, 0), QPoint(1, 1)), 1);

    EXPECT_FLOAT_EQ(MathAngle(QPointF(0, 0), QPointF(0, 10)), 270.0f); // down the screen
    EXPECT_FLOAT_EQ(MathAngle(QPointF(0, 0), QPointF(10, 0)), 0.0f);
    EXPECT_FLOAT_EQ(MathAngle(QPointF(0, 0), QPointF(-10, 0)), 180.0f);
    EXPECT_FLOAT_EQ(MathAngle(QPointF(0, 0), QPointF(10, -10)), 45.0f);

    EXPECT_EQ(MathNormalizeAngleDeg(725.0f), 365.0f); // wraps once only
    EXPECT_EQ(MathNormalizeAngleDeg(-400.0f), -40.0f);
    EXPECT_EQ(MathNormalizeAngleDeg(360.0f), 0.0f);

    EXPECT_EQ(MathLogB(1.0f, 8.0f), 0.0f);
    EXPECT_EQ(MathLogB(2.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(MathLogB(2.0f, 8.0f), 3.0f);
}

TEST(HelperMath, NormaliseColourAndAdjustAspect)
{
    const QColor n = MathNormalizeColorMax(QColor(128, 64, 0, 77));
    EXPECT_EQ(n.red(), 255);
    EXPECT_NEAR(n.green(), 128, 1);
    EXPECT_EQ(n.blue(), 0);
    EXPECT_EQ(n.alpha(), 77);
    EXPECT_EQ(MathNormalizeColorMax(QColor(0, 0, 0)), QColor(0, 0, 0));
    const QColor hsv = QColor::fromHsv(120, 100, 100);
    EXPECT_EQ(MathNormalizeColorMax(hsv), hsv);

    EXPECT_EQ(MathAdjustAspect(QSize(200, 100), QSize(1, 1)), QSize(100, 100));
    EXPECT_EQ(MathAdjustAspect(QSize(100, 200), QSize(2, 1)), QSize(100, 50));
    EXPECT_EQ(MathAdjustAspect(QSize(100, 0), QSize(1, 1)), QSize(100, 0));
    EXPECT_EQ(MathAdjustAspect(QSize(100, 100), QSize(3, 2)), QSize(100, 67)); // 66.67 rounds up
    EXPECT_EQ(MathAdjustAspect(QSizeF(30, 20), QSizeF(3, 2)), QSizeF(30, 20));
    // Never larger than the available size, for awkward ratios as well.
    for (int w = 1; w < 60; w += 7) {
        for (int h = 1; h < 60; h += 5) {
            const QSizeF r = MathAdjustAspect(QSizeF(w, h), QSizeF(7, 3));
            EXPECT_LE(r.width(), w);
            EXPECT_LE(r.height(), h);
        }
    }
}

TEST(HelperMath, FillAndSwap)
{
    float line[5] = {};
    ArrFill(line, 2.5f);
    for (float v : line)
        EXPECT_EQ(v, 2.5f);
    unsigned short grid[3][4] = {};
    ArrFill(grid, static_cast<unsigned short>(9));
    for (const auto &row : grid)
        for (unsigned short v : row)
            EXPECT_EQ(v, 9);
    MemFill<int>(nullptr, 10, 1); // nothing happens
    int a = 1, b = 2;
    Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

} // namespace
