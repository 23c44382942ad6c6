// Planar reshapes (frame, cyclic shift, tilted plane, keystones): inverse
// mapping, black outside the picture, wrap-around for the shift.
#include "artistic_testing.h"

#include <limits>

namespace {

using namespace ArtisticTesting;

MP_Params controls(int layer, std::initializer_list<float> sliders)
{
    MP_Params p = record(layer);
    TestKernel::setSliders(p, sliders);
    return p;
}

class PlanarMappingTest : public ArtisticTest
{
};

// At the middle of their sliders the mappings sample every pixel at itself
// and return the picture exactly, whatever the thread count, in place or
// not, and wherever Perspective's centre lies.
TEST_F(PlanarMappingTest, NeutralSettingsReturnThePictureExactly)
{
    MP_Params perspective = controls(4, {0.5f, 0.5f, 0.0f});
    perspective.p[3][0] = 0.2f, perspective.p[3][1] = 0.9f;
    const struct {
        const char *kernel;
        MP_Params params;
    } cases[] = {
        {"MP_calcPixelTrapez", controls(4, {0.5f, 0.5f, 0.5f, 0.5f})},
        {"MP_calcPixelPerspective", perspective},
        {"MP_calcPixelOffset", controls(2, {0.5f, 0.5f})},
    };
    const Image src = TestPicture::natural(61, 43, 7);
    for (const auto &k : cases) {
        SCOPED_TRACE(k.kernel);
        for (auto [threads, inPlace] : {std::pair{1, false}, {8, true}, {3, false}})
            EXPECT_EQ(firstDifference(apply(k.kernel, src, k.params, threads, inPlace), src), -1);
    }
}

TEST_F(PlanarMappingTest, OffsetShiftsCyclically)
{
    const Image src = TestPicture::natural(64, 48, 3);
    for (int threads : {1, 8}) {
        // Half the width to the right, half the height up (the source lies
        // above, so negative positions wrap to the bottom).
        const Image out = apply("MP_calcPixelOffset", src, controls(2, {1.0f, 0.0f}), threads);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out.at(x, y, c), src.at((x + 32) % 64, (y + 24) % 48, c)) << x << "," << y;
    }
    // A shift by a fraction of a pixel blends the last and the first column
    // at the seam; no pixel goes black.
    const Image edges = picture(10, 4, [](int x, int, int) { return x == 9 ? 60000 : (x == 0 ? 20000 : 1000); });
    const Image out = apply("MP_calcPixelOffset", edges, controls(2, {0.5f + 0.95f / 10.0f, 0.5f}));
    EXPECT_NEAR(out.at(9, 1, 0), 60000 * 0.05 + 20000 * 0.95, 8.0);
    EXPECT_NEAR(out.at(8, 1, 0), 1000 * 0.05 + 60000 * 0.95, 8.0);
}

// AddFrame at 0 halves the picture about its centre: the middle stays, a
// black frame surrounds it. With the centre at the top-left corner the
// frame lies right and below. At 50 % opacity the black is blended.
TEST_F(PlanarMappingTest, AddFrameSurroundsTheShrunkenPictureWithBlack)
{
    const Image src = TestPicture::natural(64, 48, 5);
    MP_Params p = controls(2, {0.0f});
    p.p[1][0] = p.p[1][1] = 0.5f;
    for (int threads : {1, 8}) {
        const Image out = apply("MP_calcPixelAddFrame", src, p, threads);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(out.at(32, 24, c), src.at(32, 24, c));
            for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 47}, {63, 47}, {10, 24}, {32, 5}})
                EXPECT_EQ(out.at(x, y, c), 0) << x << "," << y;
            EXPECT_NE(out.at(20, 15, c), 0);
        }
    }
    MP_Params corner = controls(2, {0.0f});
    const Image out = apply("MP_calcPixelAddFrame", src, corner);
    EXPECT_EQ(out.at(0, 0, 0), src.at(0, 0, 0));
    EXPECT_NE(out.at(25, 15, 0), 0);
    EXPECT_EQ(out.at(40, 10, 0), 0);
    EXPECT_EQ(out.at(10, 30, 0), 0);

    const Image flat = TestPicture::uniform(64, 48, 40000);
    TestKernel::setLayer(p, 2, 0.0f, 50.0f);
    const Image half = apply("MP_calcPixelAddFrame", flat, p);
    EXPECT_NEAR(half.at(0, 0, 0), 20000, 2);
    EXPECT_NEAR(half.at(32, 24, 0), 40000, 2);
}

// A centre far outside makes the logarithms' arguments 0 or negative: the
// positions are infinite or not a number and those pixels come out black
// (reduced and full pass), without any conversion fault.
TEST_F(PlanarMappingTest, PerspectiveTurnsUndefinedPositionsBlack)
{
    const Image src = TestPicture::uniform(64, 48, 30000);
    for (float opacity : {100.0f, 99.0f}) {
        MP_Params p = controls(4, {0.0f, 1.0f, 0.0f});
        p.p[3][0] = -3.0f, p.p[3][1] = 4.0f;
        TestKernel::setLayer(p, 4, 0.0f, opacity);
        const Image out = apply("MP_calcPixelPerspective", src, p);
        EXPECT_LE(out.at(0, 0, 0), 300);
        for (float c : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
            p.p[3][0] = p.p[3][1] = c;
            apply("MP_calcPixelPerspective", src, p);
        }
    }
    // A moderate tilt keeps the centre and moves the rest.
    MP_Params tilt = controls(4, {0.2f, 0.5f, 0.0f});
    tilt.p[3][0] = tilt.p[3][1] = 0.5f;
    const Image ramp = picture(64, 48, [](int x, int y, int) { return 1000 + 300 * x + 900 * y; });
    const Image out = apply("MP_calcPixelPerspective", ramp, tilt);
    EXPECT_EQ(out.at(32, 24, 0), ramp.at(32, 24, 0));
    EXPECT_NE(out.at(32, 5, 0), ramp.at(32, 5, 0));
}

// Keystone along rows > 0: the top row is sampled across its whole width,
// lower rows from a band narrowed on both sides (the lower part widens); the
// stretch keeps its fixed edge.
TEST_F(PlanarMappingTest, TrapezNarrowsTheSampledBandTowardsTheBottom)
{
    const Image ramp = picture(64, 48, [](int x, int, int) { return 1000 * x; });
    const Image out = apply("MP_calcPixelTrapez", ramp, controls(4, {1.0f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(out.at(0, 0, 0), 0);
    EXPECT_GT(out.at(0, 47, 0), 10000);  // left edge samples a quarter in
    EXPECT_LT(out.at(63, 47, 0), 53000); // right edge likewise
    // Below 0 the same with the narrow band at the top.
    const Image top = apply("MP_calcPixelTrapez", ramp, controls(4, {0.0f, 0.5f, 0.5f, 0.5f}));
    EXPECT_NEAR(top.at(0, 0, 0), 16000, 2);
    EXPECT_LT(top.at(0, 47, 0), 1000);
    // Horizontal stretch > 0 keeps the left edge and magnifies to the right.
    const Image stretched = apply("MP_calcPixelTrapez", ramp, controls(4, {0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(stretched.at(0, 10, 0), 0);
    EXPECT_EQ(stretched.at(40, 10, 0), 20000);
}

} // namespace
