// Doppler, neon light and pop-art: flat pictures, the glow of neutral and
// saturated colours, the tiling of pop-art, and missing buffers.
#include "artistic_testing.h"

#include <cmath>
#include <vector>

namespace {

using namespace ArtisticTesting;

class RecolourTest : public ArtisticTest
{
};

void expectSampleOrOneLower(const Image &out, const Image &src)
{
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_TRUE(out.data[i] == src.data[i] || out.data[i] + 1 == src.data[i])
            << i << ": " << out.data[i] << " vs " << src.data[i];
}

// Every neighbour of a flat area has the same colour, so the mix is the
// pixel's own colour whatever the curve asks for.
TEST_F(RecolourTest, DopplerKeepsFlatPicture)
{
    const Image flat = picture(15, 11, [](int, int, int c) { return 20000 + 9000 * c; });
    for (float curve : {0.0f, 0.5f, 1.0f})
        for (float radius : {0.0f, 1.0f}) {
            MP_Params p = record(3);
            p.p[0][0] = radius, p.p[1][0] = 0.6f;
            TestKernel::setFlatCurve(p, 2, curve);
            expectSampleOrOneLower(apply("MP_calcPixelDoppler", flat, p), flat);
        }
}

// Doppler pulls a pixel at an edge towards the other side.
TEST_F(RecolourTest, DopplerMixesAcrossEdge)
{
    const Image edge = TestPicture::stepEdge(12, 5, 6, 10000, 50000);
    MP_Params p = record(3);
    p.p[0][0] = 0.2f, p.p[1][0] = 0.5f; // r = 2
    TestKernel::setFlatCurve(p, 2, 1.0f);
    const Image out = apply("MP_calcPixelDoppler", edge, p);
    EXPECT_GT(out.at(5, 2, 1), 20000);
    EXPECT_LT(out.at(6, 2, 1), 40000);
    EXPECT_NEAR(out.at(0, 2, 1), 10000, 1); // no neighbour differs
}

MP_Params neon(float strength, float darkening, MP_RGBf colour)
{
    MP_Params p = record(4);
    p.p[0][0] = strength, p.p[1][0] = 0.3f, p.p[2][0] = darkening;
    p.p[3][2] = colour.r, p.p[3][3] = colour.g, p.p[3][4] = colour.b;
    return p;
}

TEST_F(RecolourTest, NeonLightGlowsWhereColourIsNear)
{
    const Image natural = TestPicture::natural(19, 13, 2);
    // No glow and no darkening: the picture itself.
    expectSampleOrOneLower(apply("MP_calcPixelNeonLight", natural, neon(0.0f, 0.0f, {0.2f, 0.9f, 0.4f})), natural);
    // Under a grey glow a grey picture turns white and a saturated red one stays.
    const MP_RGBf grey{0.5f, 0.5f, 0.5f};
    for (uint16_t out : apply("MP_calcPixelNeonLight", TestPicture::uniform(19, 13, 30000), neon(1.0f, 0.0f, grey)).data)
        ASSERT_EQ(out, 65535);
    const Image red = picture(19, 13, [](int, int, int c) { return c == 0 ? 60000 : 0; });
    expectSampleOrOneLower(apply("MP_calcPixelNeonLight", red, neon(1.0f, 0.0f, grey)), red);
    // Darkening alone: (v / 65535)^k, k = 1 + 10 x 0.5^2.
    const Image dark = apply("MP_calcPixelNeonLight", TestPicture::uniform(5, 4, 52000), neon(0.0f, 0.5f, grey));
    EXPECT_NEAR(dark.at(2, 2, 0), std::pow(52000.0 / 65535.0, 3.5) * 65535.0, 2);
}

// Two tiles per side: each half of a row shows the whole row squeezed.
TEST_F(RecolourTest, PopartTilesShowWholePicture)
{
    const Image row = picture(4, 1, [](int x, int, int) { return 10000 * (x + 1); });
    MP_Params p = record(5);
    p.p[0][0] = 0.12f; // two tiles
    p.p[2][0] = 0.0f;  // saturation down: greys stay grey
    p.p[4][0] = 1.0f;  // finest posterisation
    const Image out = apply("MP_calcPixelPopart", row, p);
    // Each grey moved down to its posterisation step of 0.005.
    const auto poster = [](double v) {
        const double e = v / 65535.0;
        return v * ((e - std::fmod(e, 0.005)) / e * 0.99 + 0.005);
    };
    // Columns 0 and 2 sample column 0; columns 1 and 3 sample column 2.
    for (int x = 0; x < 4; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out.at(x, 0, c), poster(x % 2 ? 30000 : 10000), 40) << x;
}

TEST_F(RecolourTest, MissingBufferLeavesDestination)
{
    const Image src = TestPicture::natural(23, 17, 1);
    const struct {
        const char *kernel;
        int layer;
        size_t bytes;
    } cases[] = {{"MP_calcPixelDoppler", 3, 23 * 17 * 2},
                 {"MP_calcPixelDoppler", 3, 23 * 17 * 6},
                 {"MP_calcPixelNeonLight", 4, 23 * 17 * 6},
                 {"MP_calcPixelPopart", 5, 23 * 17 * 6}};
    for (const auto &c : cases) {
        const Image dst = TestPicture::uniform(23, 17, 1234);
        Image in = src, out = dst;
        MP_Params p = record(c.layer);
        MP_ClearBuffer();
        FailingAlloc::Scope fail(c.bytes);
        EXPECT_EQ(MP_UI_executeKernel(c.kernel, 23, 17, in.pixels(), out.pixels(), 6, 6, &p, -1, 0, 1), -1)
            << c.kernel << " " << c.bytes;
        EXPECT_TRUE(FailingAlloc::fired());
        EXPECT_EQ(firstDifference(out, dst), -1);
    }
}

} // namespace
