// The weight-map brush: paint, flat and smooth strokes and the cursor.
#include "MP_fusion.h"
#include "MP_masks.h"
#include "failing_alloc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Map = std::vector<short>;

class WeightBrush : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_ApplySettingsStartValues(4);
        MP_UI_SetBrushTypeMode(0);
    }
    void TearDown() override
    {
        MP_ApplySettingsStartValues(4);
        MP_UI_SetBrushTypeMode(0);
        MP_UI_SetPainterPanoramaMode(0);
    }
    static short at(const Map &m, int w, int x, int y) { return m[(size_t)y * w + x]; }
};

TEST_F(WeightBrush, DiscFallsOffFromTheCentreToTheRim)
{
    Map m(32 * 32, 0);
    MP_UI_BrushPaint(32, 32, m.data(), 16.0f, 16.0f, 8.0f, 1.0f);
    EXPECT_EQ(at(m, 32, 16, 16), 32767);
    EXPECT_EQ(at(m, 32, 20, 16), 24575);
    EXPECT_EQ(at(m, 32, 24, 16), 0);
    EXPECT_EQ(at(m, 32, 20, 17), 24063); // (64 - 16 - 1) * 32767 / 64
    EXPECT_EQ(at(m, 32, 20, 15), 24063);
    EXPECT_EQ(at(m, 32, 24, 17), 0);     // outside the disc
    // A strength of 3 acts as 1.
    Map n(32 * 32, 0);
    MP_UI_BrushPaint(32, 32, n.data(), 16.0f, 16.0f, 8.0f, 3.0f);
    EXPECT_EQ(n, m);
}

TEST_F(WeightBrush, PaintSaturatesAndNeverWritesTheLowestValue)
{
    MP_UI_SetBrushTypeMode(2);
    Map m(16 * 16, -20000);
    MP_UI_BrushPaint(16, 16, m.data(), 8.0f, 8.0f, 3.0f, -1.0f);
    EXPECT_EQ(at(m, 16, 8, 8), -20000 - 8191);
    MP_UI_BrushPaint(16, 16, m.data(), 8.0f, 8.0f, 3.0f, -1.0f);
    EXPECT_EQ(at(m, 16, 8, 8), -32767);
    EXPECT_EQ(at(m, 16, 11, 11), -32767);
    EXPECT_EQ(at(m, 16, 12, 8), -20000);

    Map low(16 * 16, -32768);
    MP_UI_BrushPaint(16, 16, low.data(), 8.0f, 8.0f, 3.0f, -1.0f);
    EXPECT_EQ(at(low, 16, 8, 8), -32767);
    Map high(16 * 16, 32000);
    MP_UI_BrushPaint(16, 16, high.data(), 8.0f, 8.0f, 3.0f, 1.0f);
    EXPECT_EQ(at(high, 16, 8, 8), 32767);
}

TEST_F(WeightBrush, DegenerateArgumentsPaintNothing)
{
    const Map zero(16 * 16, 0);
    for (float radius : {NAN, -1.0f}) {
        Map m = zero;
        MP_UI_BrushPaint(16, 16, m.data(), 8.0f, 8.0f, radius, 1.0f);
        EXPECT_EQ(m, zero) << radius;
    }
    Map m = zero;
    MP_UI_BrushPaint(16, 16, m.data(), NAN, 8.0f, 4.0f, 1.0f);
    MP_UI_BrushPaint(16, 16, m.data(), 8.0f, 8.0f, 4.0f, NAN); // strength NaN counts 0
    EXPECT_EQ(m, zero);
    MP_UI_BrushPaint(16, 16, nullptr, 8.0f, 8.0f, 4.0f, 1.0f);
    // Radius 0: the centre pixel alone, the falloff ratio counts 0.
    MP_UI_SetBrushTypeMode(1);
    MP_UI_BrushPaint(16, 16, m.data(), 8.0f, 8.0f, 0.0f, 0.5f);
    EXPECT_EQ(at(m, 16, 8, 8), 16383);
    EXPECT_EQ(at(m, 16, 9, 8), 0);
}

TEST_F(WeightBrush, ShapesCoverTheirPixelsClippedToTheMap)
{
    // Flat strokes on a map of ones show what each type covers.
    const int r = 8, c = 20;
    auto covers = [&](int type, int dx, int dy) {
        const int ax = std::abs(dx), ay = std::abs(dy), y = c + dy;
        if (ax > r || ay > r)
            return false;
        switch (type) {
        case 0: return ax * ax + ay * ay <= r * r;
        case 1:
        case 2: return true;
        case 3: return ax + ay < r;
        case 4: return ay <= r / 2;
        case 5: return ax <= r / 2;
        case 6: return y >= c - r / 2 && y < c + r / 2 && ax <= y - (c - r / 2);
        case 7: return y >= c - r / 2 && y < c + r / 2 && ax <= (c + r / 2) - y;
        case 8: return ay <= r / 8;
        case 9: return ax <= r / 8;
        }
        return false;
    };
    for (int type = 0; type <= 10; ++type) {
        MP_UI_SetBrushTypeMode(type);
        Map m(40 * 40, 1);
        MP_UI_BrushFlat(40, 40, m.data(), 20.5f, 20.9f, 8.7f);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(at(m, 40, x, y) == 0, covers(type, x - c, y - c)) << "type " << type << " at " << x << "," << y;
    }
    // A square that only touches the corner changes the overlap alone; one
    // wholly outside changes nothing.
    MP_UI_SetBrushTypeMode(2);
    Map m(10 * 10, 1);
    MP_UI_BrushFlat(10, 10, m.data(), -2.0f, -2.0f, 3.0f);
    EXPECT_EQ(at(m, 10, 0, 0), 0);
    EXPECT_EQ(at(m, 10, 1, 1), 0);
    EXPECT_EQ(at(m, 10, 2, 0), 1);
    const Map before = m;
    MP_UI_BrushFlat(10, 10, m.data(), 14.0f, 5.0f, 3.0f);
    MP_UI_BrushPaint(10, 10, m.data(), 5.0f, -4.0f, 3.0f, 1.0f);
    EXPECT_EQ(m, before);
}

TEST_F(WeightBrush, SmoothBlendsTowardsTheBlurredSurroundings)
{
    // A constant map stays as near constant as the blur's fixed point
    // allows, and the same at the edge as inside (edge values repeat).
    MP_UI_SetBrushTypeMode(2);
    Map flat(60 * 40, 1000);
    MP_UI_BrushSmooth(60, 40, flat.data(), 2.0f, 2.0f, 6.0f);
    EXPECT_NEAR(at(flat, 60, 4, 4), 1000, 5);
    EXPECT_EQ(at(flat, 60, 0, 0), at(flat, 60, 4, 4));
    EXPECT_EQ(at(flat, 60, 8, 8), 1000);

    // 0 left of column 40, 10000 from it on: at the left edge only a
    // panorama wraps the bright part into the window.
    auto halves = [] {
        Map m(60 * 40, 0);
        for (int y = 0; y < 40; ++y)
            for (int x = 40; x < 60; ++x)
                m[(size_t)y * 60 + x] = 10000;
        return m;
    };
    Map clamped = halves();
    MP_UI_SetBrushTypeMode(2);
    MP_UI_BrushSmooth(60, 40, clamped.data(), 2.0f, 20.0f, 4.0f);
    EXPECT_EQ(at(clamped, 60, 0, 20), 0);
    Map wrapped = halves();
    MP_UI_SetPainterPanoramaMode(1);
    MP_UI_BrushSmooth(60, 40, wrapped.data(), 2.0f, 20.0f, 4.0f);
    EXPECT_GT(at(wrapped, 60, 0, 20), 0);
    EXPECT_LT(at(wrapped, 60, 0, 20), 10000);
    // The flat square blends half way and stops before its last row and column.
    EXPECT_EQ(at(wrapped, 60, 6, 20), 0);

    // At the step between the halves the values move towards each other.
    MP_UI_SetPainterPanoramaMode(0);
    Map step = halves();
    MP_UI_BrushSmooth(60, 40, step.data(), 40.0f, 20.0f, 3.0f);
    EXPECT_GT(at(step, 60, 39, 20), 0);
    EXPECT_LT(at(step, 60, 40, 20), 10000);
}

TEST_F(WeightBrush, StrokesInSeveralJobsAtOnce)
{
    // Each stroke blurs with memory of its own: four maps smoothed at once
    // end as when smoothed one after another.
    auto make = [](int seed) {
        Map m(120 * 90);
        for (size_t i = 0; i < m.size(); ++i)
            m[i] = (short)((i * 7919 + seed * 104729) % 20001 - 10000);
        return m;
    };
    auto strokes = [](Map &m) {
        for (int k = 0; k < 20; ++k)
            MP_UI_BrushSmooth(120, 90, m.data(), 10.0f + 5.0f * k, 45.0f, 9.0f);
    };
    std::vector<Map> alone, together;
    for (int i = 0; i < 4; ++i)
        alone.push_back(make(i));
    together = alone;
    for (Map &m : alone)
        strokes(m);
    std::vector<std::thread> threads;
    for (Map &m : together)
        threads.emplace_back([&strokes, &m] { strokes(m); });
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(together, alone);
}

TEST_F(WeightBrush, CursorIsDrawnOncePerKey)
{
    FailingAlloc::disarm();
    MP_UI_SetBrushTypeMode(2);
    MP_UI_BrushGenerateToBuffer(129, 129, 0x12, 0x34, 0x56, 1.0f);
    ASSERT_NE(MP_Brush_buffer, nullptr);
    EXPECT_EQ(MP_Brush_buffer[0], 0x10123456u);
    const unsigned int *first = MP_Brush_buffer;
    {
        FailingAlloc::Scope fail((size_t)129 * 129 * sizeof(unsigned int));
        MP_UI_BrushGenerateToBuffer(129, 129, 0x12, 0x34, 0x56, 1.0f);
        EXPECT_FALSE(FailingAlloc::fired());
    }
    EXPECT_EQ(MP_Brush_buffer, first);

    MP_UI_SetBrushTypeMode(0);
    MP_UI_BrushGenerateToBuffer(129, 129, 255, 0, 0, 1.0f);
    ASSERT_NE(MP_Brush_buffer, nullptr);
    EXPECT_EQ(MP_Brush_buffer[64 * 129 + 64], 0x1FFF0000u); // (255 >> 3) at the centre
    EXPECT_EQ(MP_Brush_buffer[0], 0u);                      // outside the disc
    EXPECT_EQ(MP_Brush_type, 0);
}

} // namespace
