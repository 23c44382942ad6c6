// Border (a coloured frame fading into the picture) and tilted fog (a band
// of textured fog along a line); both write the destination directly.
#include "artistic_testing.h"

namespace {

using namespace ArtisticTesting;

MP_Params border(float softness, float width, float r, float g, float b)
{
    MP_Params p = record(3);
    TestKernel::setSliders(p, {softness, width});
    p.p[2][2] = r, p.p[2][3] = g, p.p[2][4] = b;
    return p;
}

// Fog along the line (x1, y1)-(x2, y2), white unless told.
MP_Params fog(float band, float density, float protection, std::initializer_list<float> line, float grey = 1.0f)
{
    MP_Params p = record(6);
    TestKernel::setSliders(p, {0.0f, band, density, protection});
    int k = 0;
    for (float v : line)
        p.p[4][k++] = v;
    p.p[5][2] = p.p[5][3] = p.p[5][4] = grey;
    return p;
}

class BorderFogTest : public ArtisticTest
{
};

TEST_F(BorderFogTest, BorderFillsTheEdgesWithItsColour)
{
    const float C[3] = {0.3f, 0.6f, 0.9f};
    const Image src = TestPicture::natural(80, 50, 4);
    const Image wide = apply("MP_calcPixelBorder", src, border(0.5f, 1.0f, C[0], C[1], C[2]));
    for (int x = 0; x < 80; ++x)
        for (int c = 0; c < 3; ++c) {
            ASSERT_EQ(wide.at(x, 0, c), (int)(C[c] * 65535.0f)) << x;
            ASSERT_EQ(wide.at(x, 49, c), (int)(C[c] * 65535.0f)) << x;
        }
    // The thinnest border keeps the middle; a hard one (softness 0) keeps
    // every pixel inside and paints the outermost rows and columns.
    const Image thin = apply("MP_calcPixelBorder", src, border(0.5f, 0.0f, C[0], C[1], C[2]));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(thin.at(40, 25, c), src.at(40, 25, c));
    const Image hard = apply("MP_calcPixelBorder", src, border(0.0f, 0.05f, C[0], C[1], C[2]));
    // 0.05 x 0.32 + 0.001 of the longer side: about 1.4 pixels.
    for (auto [x, y] : {std::pair{0, 25}, {79, 25}, {40, 0}, {40, 49}})
        EXPECT_EQ(hard.at(x, y, 1), (int)(C[1] * 65535.0f)) << x << "," << y;
    for (auto [x, y] : {std::pair{3, 25}, {76, 25}, {40, 3}, {40, 46}, {40, 25}})
        EXPECT_EQ(hard.at(x, y, 1), src.at(x, y, 1)) << x << "," << y;
    // The fade lies between: soft border, pixels a few steps in are mixed.
    const Image soft = apply("MP_calcPixelBorder", TestPicture::uniform(80, 50, 0), border(1.0f, 0.1f, 1, 1, 1));
    EXPECT_GT(soft.at(2, 25, 0), 0);
    EXPECT_LT(soft.at(2, 25, 0), 65535);
    EXPECT_EQ(soft.at(8, 25, 0), 0);
    for (auto [threads, inPlace] : {std::pair{1, true}, {8, false}})
        EXPECT_EQ(firstDifference(apply("MP_calcPixelBorder", src, border(0.5f, 1.0f, C[0], C[1], C[2]), threads,
                                        inPlace),
                                  wide),
                  -1);
    // At half opacity the border colour is blended with the source.
    MP_Params half = border(0.5f, 1.0f, 1.0f, 1.0f, 1.0f);
    TestKernel::setLayer(half, 3, 0.0f, 50.0f);
    const Image blended = apply("MP_calcPixelBorder", TestPicture::uniform(80, 50, 20000), half);
    EXPECT_NEAR(blended.at(5, 0, 0), (20000 + 65535) / 2, 2);
}

TEST_F(BorderFogTest, FogLiesAlongItsLine)
{
    TextureSlot texture(520, 16, 16, 3, [](int, int, int) { return 255; });
    const Image src = TestPicture::uniform(64, 48, 10000);
    // A horizontal line through the middle; the fog ends at a relative
    // distance of 0.125 from it.
    const Image band = apply("MP_calcPixelTiltFog", src, fog(0.0f, 1.0f, 0.0f, {0.0f, 0.5f, 1.0f, 0.5f}));
    // The 8-bit sampler reads 255 as 65280/65535.
    const double f = 65280.0 / 65535.0;
    EXPECT_NEAR(band.at(30, 24, 0), 10000 * (1 - f) + 65535 * f, 2);
    EXPECT_EQ(band.at(30, 5, 0), 10000);
    EXPECT_EQ(band.at(30, 42, 0), 10000);
    EXPECT_GT(band.at(30, 22, 0), band.at(30, 20, 0));
    EXPECT_GT(band.at(30, 20, 0), 10000);
    EXPECT_EQ(band.at(30, 17, 0), 10000);
    // Band width 1 covers everything; protection spares bright pixels.
    const Image all = apply("MP_calcPixelTiltFog", src, fog(1.0f, 1.0f, 0.0f, {0.0f, 0.0f, 0.0f, 0.0f}, 0.0f));
    EXPECT_LE(all.at(0, 47, 0), 40);
    Image bright = TestPicture::uniform(64, 48, 65535);
    MP_Params spare = fog(1.0f, 1.0f, 1.0f, {0.0f, 0.0f, 0.0f, 0.0f}, 0.0f);
    spare.lumr = 0.3f, spare.lumg = 0.59f, spare.lumb = 0.11f;
    EXPECT_GT(apply("MP_calcPixelTiltFog", bright, spare).at(10, 10, 0), 65000);
    // Density 0: the picture exactly.
    const Image natural = TestPicture::natural(64, 48, 8);
    for (int threads : {1, 8})
        EXPECT_EQ(firstDifference(apply("MP_calcPixelTiltFog", natural, fog(0.4f, 0.0f, 0.3f, {0, 0, 1, 1}), threads,
                                        true),
                                  natural),
                  -1);
}

// Without its byte texture the fog answers 0 and writes nothing.
TEST_F(BorderFogTest, FogWithoutItsTextureWritesNothing)
{
    const Image src = TestPicture::natural(20, 10, 1);
    const MP_Params p = fog(1.0f, 1.0f, 0.0f, {0.0f, 0.5f, 1.0f, 0.5f});
    auto run = [&] {
        Image in = src, out = TestPicture::uniform(20, 10, 77);
        MP_Params q = p;
        EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelTiltFog", 20, 10, in.pixels(), out.pixels(), 6, 6, &q, -1, 0.0f,
                                      1.0f),
                  0);
        EXPECT_EQ(firstDifference(out, TestPicture::uniform(20, 10, 77)), -1);
    };
    MP_UI_FreeTextureData(520);
    run();
    TextureSlot wide(520, 4, 4, 6, [](int, int, int) { return 60000; });
    run();
}

} // namespace
