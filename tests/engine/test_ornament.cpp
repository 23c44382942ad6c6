// Ornament: soft dots on rings of sine curves, mirrored eight ways into a
// shared mask, tinting the picture.
#include "artistic_testing.h"

namespace {

using namespace ArtisticTesting;

MP_Params ornament(float density, float extent, float variant = 0.1f)
{
    MP_Params p = record(8);
    TestKernel::setSliders(p, {density, 0.4f, extent, 0.2f, 0.5f, 0.3f, variant});
    p.p[7][2] = 1.0f, p.p[7][3] = 0.5f, p.p[7][4] = 0.2f;
    return p;
}

class OrnamentTest : public ArtisticTest
{
};

TEST_F(OrnamentTest, FlatPictureGetsASymmetricOrnamentForAnyThreadCount)
{
    for (auto [W, H] : {std::pair{60, 40}, {48, 48}, {30, 70}}) {
        SCOPED_TRACE(W * 1000 + H);
        const Image flat = TestPicture::uniform(W, H, 20000);
        const MP_Params p = ornament(0.02f, 0.7f);
        const Image out = apply("MP_calcPixelOrnament", flat, p, 1);
        EXPECT_NE(firstDifference(out, flat), -1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    ASSERT_EQ(out.at(x, y, c), out.at(W - 1 - x, y, c)) << x << "," << y;
                    ASSERT_EQ(out.at(x, y, c), out.at(x, H - 1 - y, c)) << x << "," << y;
                    if (W == H)
                        ASSERT_EQ(out.at(x, y, c), out.at(y, x, c)) << x << "," << y;
                }
        for (auto [threads, inPlace] : {std::pair{3, false}, {8, true}, {8, false}})
            EXPECT_EQ(firstDifference(apply("MP_calcPixelOrnament", flat, p, threads, inPlace), out), -1);
    }
}

// The variant slider picks other frequencies; the same settings always
// give the same ornament, whatever the random stream held before.
TEST_F(OrnamentTest, VariantChoosesTheOrnament)
{
    const Image flat = TestPicture::uniform(64, 48, 20000);
    const Image a = apply("MP_calcPixelOrnament", flat, ornament(0.02f, 0.7f, 0.0f));
    MP_UI_SetRandomSeed(12345);
    EXPECT_EQ(firstDifference(apply("MP_calcPixelOrnament", flat, ornament(0.02f, 0.7f, 0.0f)), a), -1);
    EXPECT_NE(firstDifference(apply("MP_calcPixelOrnament", flat, ornament(0.02f, 0.7f, 0.5f)), a), -1);
}

TEST_F(OrnamentTest, WithoutDotsThePictureStays)
{
    const Image src = TestPicture::natural(50, 30, 6);
    for (const MP_Params &p : {ornament(0.0f, 0.7f), ornament(0.6f, 0.0f)})
        EXPECT_EQ(firstDifference(apply("MP_calcPixelOrnament", src, p), src), -1);
}

// A mask or dot table that cannot be had: -1 before the destination or the
// random stream is touched.
TEST_F(OrnamentTest, MissingBufferLeavesEverythingAsItWas)
{
    const Image src = TestPicture::natural(53, 41, 1);
    for (size_t bytes : {(size_t)53 * 41 * 2, (size_t)100000 * sizeof(float)}) {
        Image in = src, out = TestPicture::uniform(53, 41, 77);
        MP_Params p = ornament(0.3f, 0.7f);
        MP_UI_SetRandomSeed(4242);
        MP_ClearBuffer();
        FailingAlloc::Scope fail(bytes);
        EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelOrnament", 53, 41, in.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f,
                                      1.0f),
                  -1);
        EXPECT_TRUE(FailingAlloc::fired());
        EXPECT_EQ(firstDifference(out, TestPicture::uniform(53, 41, 77)), -1);
        EXPECT_EQ(MP_UI_GetRandomSeed(), 4242);
    }
}

} // namespace
