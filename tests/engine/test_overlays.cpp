// Motif, flag and cube overlays: slot choice and empty slots, strength 0 and
// 1, the cube relief's tone curve and shading, and textures of the wrong
// size or sample format.
#include "artistic_testing.h"

#include <vector>

namespace {

using namespace ArtisticTesting;

class OverlaysTest : public ArtisticTest
{
};

MP_Params overlay(float choice, float strength)
{
    MP_Params p = record(2);
    p.p[0][0] = choice, p.p[1][0] = strength;
    return p;
}

void expectSampleOrLower(const Image &out, const Image &src, int lower = 1)
{
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_TRUE(out.data[i] <= src.data[i] && out.data[i] + lower >= src.data[i])
            << i << ": " << out.data[i] << " vs " << src.data[i];
}

// Slot 480 black, 481 white, 482 empty: p[0] picks base + int(17 p + 0.05).
TEST_F(OverlaysTest, MotifSlotChoiceAndStrength)
{
    TextureSlot black(480, 4, 4, 3, [](int, int, int) { return 0; });
    TextureSlot white(481, 4, 4, 3, [](int, int, int) { return 255; });
    const Image src = TestPicture::natural(20, 14, 3);

    const Image dark = apply("MP_calcPixelHWMotiv", src, overlay(0.0f, 1.0f));
    for (uint16_t v : dark.data)
        ASSERT_EQ(v, 0);
    const Image lit = apply("MP_calcPixelHWMotiv", src, overlay(1.0f / 17.0f, 1.0f));
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(lit.data[i], (int)(src.data[i] * (65280.0 / 65535.0)), 1) << i;

    const Image dst = TestPicture::uniform(20, 14, 555);
    Image in = src, out = dst;
    MP_Params p = overlay(2.0f / 17.0f, 1.0f);
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelHWMotiv", 20, 14, in.pixels(), out.pixels(), 6, 6, &p, -1, 0, 1), -1);
    EXPECT_EQ(firstDifference(out, dst), -1);
}

// Strength 0 keeps the picture (257 becomes 256 through the float round
// trip); a flag at strength 1 is its texel colour.
TEST_F(OverlaysTest, StrengthZeroKeepsPictureAndFlagShowsTexel)
{
    TextureSlot motif(480, 8, 6, 3, [](int x, int y, int c) { return 40 * c + 3 * x + 5 * y; });
    TextureSlot picture420(420, 8, 6, 3, [](int x, int, int c) { return 200 - 20 * c - x; });
    TextureSlot flag(360, 3, 2, 3, [](int, int, int c) { return c == 0 ? 10 : c == 1 ? 128 : 250; });
    Image src = TestPicture::natural(17, 11, 8);
    src.at(0, 0, 0) = 257;
    for (const char *k : {"MP_calcPixelHWMotiv", "MP_calcPixelMotiv", "MP_calcPixelFlags"}) {
        SCOPED_TRACE(k);
        const Image out = apply(k, src, overlay(0.0f, 0.0f));
        expectSampleOrLower(out, src);
        EXPECT_EQ(out.at(0, 0, 0), 256);
    }
    const Image flagged = apply("MP_calcPixelFlags", src, overlay(0.0f, 1.0f));
    const int texel[3] = {10, 128, 250};
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 17; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(flagged.at(x, y, c), texel[c] * 256 - 0.5, 0.5) << x << "," << y << "," << c;
}

// A cube picture of the minimal size, every texel `value` (0: outside).
std::function<int(int, int, int)> cubeTexels(int value)
{
    return [value](int, int, int) { return value; };
}

MP_Params cubify(float curve, float detail)
{
    MP_Params p = record(4);
    p.p[0][0] = 0.4f, p.p[1][0] = detail, p.p[2][0] = 0.3f;
    TestKernel::setFlatCurve(p, 3, curve);
    return p;
}

TEST_F(OverlaysTest, CubifyToneCurveAndShading)
{
    const Image src = TestPicture::natural(37, 29, 5);
    {
        TextureSlot outside(3, 50, 498, 6, cubeTexels(0));
        expectSampleOrLower(apply("MP_calcPixelCubify", src, cubify(0.0f, 0.5f)), src);
        for (uint16_t v : apply("MP_calcPixelCubify", src, cubify(1.0f, 0.5f)).data)
            ASSERT_EQ(v, 0);
    }
    // Inside everywhere, unshaded, keeping each pixel's own colour.
    TextureSlot inside(3, 50, 498, 6, cubeTexels(43690));
    expectSampleOrLower(apply("MP_calcPixelCubify", src, cubify(1.0f, 1.0f)), src, 2);
    // Detail 0: one flat colour per cube, so the picture changes.
    EXPECT_NE(firstDifference(apply("MP_calcPixelCubify", src, cubify(1.0f, 0.0f)), src), -1);
}

// Every pixel is its own: the same picture for any task count, in place,
// and in the full variant.
TEST_F(OverlaysTest, SamePictureForAnyTaskCount)
{
    TextureSlot motif(480, 9, 7, 3, [](int x, int y, int c) { return (30 * x + 50 * y + 70 * c) % 256; });
    TextureSlot picture420(420, 9, 7, 3, [](int x, int y, int c) { return (90 * x + 20 * y + 10 * c) % 256; });
    TextureSlot flag(360, 5, 3, 3, [](int x, int y, int c) { return (60 * x + 100 * y + 40 * c) % 256; });
    TextureSlot cubes(3, 50, 498, 6, [](int x, int y, int c) { return (x + y) % 7 ? 30000 + 9000 * c : 0; });
    const struct {
        const char *kernel;
        int layer;
        MP_Params params;
    } cases[] = {{"MP_calcPixelHWMotiv", 2, overlay(0.0f, 0.7f)},
                 {"MP_calcPixelMotiv", 2, overlay(0.0f, 0.7f)},
                 {"MP_calcPixelFlags", 2, overlay(0.0f, 0.7f)},
                 {"MP_calcPixelCubify", 4, cubify(0.8f, 0.3f)}};
    const Image src = TestPicture::natural(43, 31, 7);
    for (const auto &c : cases)
        for (int full = 0; full < 2; ++full) {
            SCOPED_TRACE(testing::Message() << c.kernel << (full ? " full" : ""));
            MP_Params p = c.params;
            if (full)
                TestKernel::setLayer(p, c.layer, 9.0f, 60.0f);
            const Image one = apply(c.kernel, src, p, 1);
            EXPECT_NE(firstDifference(one, src), -1);
            EXPECT_EQ(firstDifference(apply(c.kernel, src, p, 8), one), -1);
            EXPECT_EQ(firstDifference(apply(c.kernel, src, p, 3, true), one), -1);
        }
}

// Empty slots and textures the drivers would read out of bounds or in the
// wrong sample format: -1 with the destination untouched.
TEST_F(OverlaysTest, UnusableTextureLeavesDestination)
{
    const Image src = TestPicture::natural(15, 9, 2);
    const struct {
        const char *kernel;
        int slot, width, height, itemSize;
        MP_Params params;
    } cases[] = {
        {"MP_calcPixelHWMotiv", -1, 0, 0, 0, overlay(0.0f, 1.0f)},
        {"MP_calcPixelHWMotiv", 480, 4, 4, 6, overlay(0.0f, 1.0f)},
        {"MP_calcPixelMotiv", -1, 0, 0, 0, overlay(1.0f, 1.0f)},
        {"MP_calcPixelFlags", 391, 4, 4, 6, overlay(1.0f, 1.0f)},
        {"MP_calcPixelCubify", -1, 0, 0, 0, cubify(1.0f, 0.5f)},
        {"MP_calcPixelCubify", 3, 16, 16, 6, cubify(1.0f, 0.5f)},
        {"MP_calcPixelCubify", 3, 50, 497, 6, cubify(1.0f, 0.5f)},
        {"MP_calcPixelCubify", 3, 50, 498, 3, cubify(1.0f, 0.5f)},
    };
    for (const auto &c : cases) {
        std::unique_ptr<TextureSlot> slot;
        if (c.slot >= 0)
            slot = std::make_unique<TextureSlot>(c.slot, c.width, c.height, c.itemSize, cubeTexels(100));
        const Image dst = TestPicture::uniform(15, 9, 4242);
        Image in = src, out = dst;
        MP_Params p = c.params;
        EXPECT_EQ(MP_UI_executeKernel(c.kernel, 15, 9, in.pixels(), out.pixels(), 6, 6, &p, -1, 0, 1), -1)
            << c.kernel << " " << c.width << "x" << c.height << "x" << c.itemSize;
        EXPECT_EQ(firstDifference(out, dst), -1);
        EXPECT_EQ(firstDifference(in, src), -1);
    }
}

} // namespace
