// Mirrors about a column or a row, and the water reflection below a horizon.
#include "light_testing.h"

#include <cmath>

namespace {

using namespace LightTesting;

MP_Params mirror(float strength, float axisX, float axisY)
{
    MP_Params p = record(2);
    p.p[0][0] = strength;
    p.p[1][0] = axisX;
    p.p[1][1] = axisY;
    return p;
}

MP_Params reflection(float d, float stretch, float waves, float horizon)
{
    MP_Params p = record(4);
    TestKernel::setSliders(p, {d, stretch, waves});
    p.p[3][0] = 0.5f;
    p.p[3][1] = horizon;
    return p;
}

class MirrorTest : public ArtisticTest
{
};

TEST_F(MirrorTest, FullStrengthReplacesOneSideByTheMirrorOfTheOther)
{
    const Image src = TestPicture::natural(64, 48, 11);
    for (int threads : {1, 8}) {
        // s = 1, axis column 32: columns after it show column 64 - x.
        const Image hor = apply("MP_calcPixelHorMirror", src, mirror(1.0f, 0.5f, 0.9f), threads);
        // s = -1, axis row 12: rows before it show row 24 - y.
        const Image ver = apply("MP_calcPixelVerMirror", src, mirror(0.0f, 0.9f, 0.25f), threads, true);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                for (int c = 0; c < 3; ++c) {
                    ASSERT_EQ(hor.at(x, y, c), roundTrip(src.at(x > 32 ? 64 - x : x, y, c))) << x << "," << y;
                    ASSERT_EQ(ver.at(x, y, c), roundTrip(src.at(x, y < 12 ? 24 - y : y, c))) << x << "," << y;
                }
    }
}

TEST_F(MirrorTest, HalfStrengthMixesEvenly)
{
    const Image src = picture(16, 4, [](int x, int, int) { return x < 8 ? 10000 : 50000; });
    const Image out = apply("MP_calcPixelHorMirror", src, mirror(0.25f, 0.5f, 0.5f));
    EXPECT_NEAR(out.at(2, 1, 0), 30000, 1);  // mixed with column 14
    EXPECT_EQ(out.at(12, 1, 0), roundTrip(50000));
}

// No strength, an axis beyond either edge, or a horizon at the bottom:
// nothing but the round trip through the scaling.
TEST_F(MirrorTest, NeutralSettingsOnlyRoundTrip)
{
    const Image src = TestPicture::natural(40, 30, 2);
    const Image expected = roundTripped(src);
    const struct {
        const char *kernel;
        MP_Params params;
    } cases[] = {
        {"MP_calcPixelHorMirror", mirror(0.5f, 0.5f, 0.5f)},
        {"MP_calcPixelHorMirror", mirror(1.0f, 1.5f, 0.5f)},
        {"MP_calcPixelHorMirror", mirror(0.0f, 1.5f, 0.5f)},
        {"MP_calcPixelHorMirror", mirror(1.0f, -0.5f, 0.5f)},
        {"MP_calcPixelHorMirror", mirror(0.0f, -1e30f, 0.5f)},
        {"MP_calcPixelHorMirror", mirror(1.0f, NAN, 0.5f)},
        {"MP_calcPixelVerMirror", mirror(0.5f, 0.5f, 0.5f)},
        {"MP_calcPixelVerMirror", mirror(1.0f, 0.5f, 3.0f)},
        {"MP_calcPixelVerMirror", mirror(0.0f, 0.5f, -2.0f)},
        {"MP_calcPixelReflection", reflection(1.0f, 0.25f, 0.7f, 1.0f)},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.kernel);
        EXPECT_EQ(firstDifference(apply(k.kernel, src, k.params), expected), -1);
    }
}

// Without waves, stretch 1 and full strength, row yh + r shows row yh - r
// weighted by 1 - sqrt(r / H), clamped at row 0; rows above stay.
TEST_F(MirrorTest, ReflectionMirrorsRowsBelowTheHorizon)
{
    const int W = 8, H = 40;
    const Image src = picture(W, H, [](int x, int y, int c) { return 1000 * y + 50 * x + 7 * c; });
    const Image out = apply("MP_calcPixelReflection", src, reflection(1.0f, 0.25f, 0.0f, 0.25f));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (y < 10) {
                ASSERT_EQ(out.at(x, y, 1), roundTrip(src.at(x, y, 1)));
                continue;
            }
            const int r = y - 10;
            const int from = std::max(0, 10 - r);
            const double expected = src.at(x, from, 1) * (1.0 - std::sqrt((double)r / H));
            ASSERT_NEAR(out.at(x, y, 1), expected, 2.0) << x << "," << y;
        }
}

// Waves and a wide picture (more columns than 64 per task): the column split
// gives the same bytes for any thread count, in place or not; the full pass
// at 100 % opacity with mode 0 equals the reduced one.
TEST_F(MirrorTest, ReflectionIsTheSameForAnyColumnSplit)
{
    const Image src = TestPicture::natural(700, 24, 9);
    const MP_Params p = reflection(0.8f, 0.6f, 0.9f, 0.4f);
    const Image one = apply("MP_calcPixelReflection", src, p, 1);
    EXPECT_NE(firstDifference(one, roundTripped(src)), -1);
    for (auto [threads, inPlace] : {std::pair{3, false}, {8, true}})
        EXPECT_EQ(firstDifference(apply("MP_calcPixelReflection", src, p, threads, inPlace), one), -1);
    // A tall picture: several blocks of column bands (counted from the height).
    const Image tall = TestPicture::natural(20, 1100, 4);
    const Image tallOne = apply("MP_calcPixelReflection", tall, p, 1);
    EXPECT_EQ(firstDifference(apply("MP_calcPixelReflection", tall, p, 8), tallOne), -1);
    MP_Params full = p;
    full.geometry_needed = 0;
    TestKernel::setLayer(full, 4, 0.0f, 99.999f);
    const Image blended = apply("MP_calcPixelReflection", src, full, 8);
    for (size_t i = 0; i < one.data.size(); ++i)
        ASSERT_NEAR(blended.data[i], one.data[i], 2) << i;
}

} // namespace
