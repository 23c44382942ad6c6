// Glow structures (glow, light border, light leak, firework) and the spot
// light: unchanged pictures where no light is added (one round trip per
// stage), the light's colour and amount, where it is drawn, the firework's
// repeatable scatter, geometry, and missing or unusable textures.
#include "artistic_testing.h"

#include <algorithm>
#include <vector>

namespace {

using namespace ArtisticTesting;

constexpr const char *kGlow = "MP_calcPixelStructureGlow";
constexpr const char *kBorder = "MP_calcPixelLightBorder";
constexpr const char *kLeak = "MP_calcPixelFaultExposure";
constexpr const char *kFirework = "MP_calcPixelStructureFirework";
constexpr const char *kSpot = "MP_calcPixelStructureSpot";

// Glow: size, turn (0.5 upright), strength, hue and saturation (0.5: kept),
// centre, tone curve flat at `tone`; layer slot 8.
MP_Params glow(float size, float strength, float tone, float x = 0.5f, float y = 0.5f)
{
    MP_Params p = record(8);
    TestKernel::setSliders(p, {0.0f, size, 0.5f, strength, 0.5f, 0.5f});
    p.p[6][0] = x, p.p[6][1] = y;
    TestKernel::setFlatCurve(p, 7, tone);
    return p;
}

// Light border and light leak: zoom 0, upright, strength, halo, hue and
// saturation, tone curve flat at `tone`; layer slot 8.
MP_Params border(float strength, float halo, float tone, float hue = 0.5f, float saturation = 0.5f)
{
    MP_Params p = record(8);
    TestKernel::setSliders(p, {0.0f, 0.0f, 0.0f, strength, halo, hue, saturation});
    TestKernel::setFlatCurve(p, 7, tone);
    return p;
}

// Firework: size, upright, strength, hue and saturation kept, scatter, centre;
// layer slot 8.
MP_Params firework(float size, float strength, float scatter)
{
    MP_Params p = record(8);
    TestKernel::setSliders(p, {0.0f, size, 0.5f, strength, 0.5f, 0.5f, scatter});
    p.p[7][0] = p.p[7][1] = 0.5f;
    return p;
}

// Spot: size, turn (0.375 upright), strength, curve, centre, colour; layer
// slot 7.
MP_Params spot(float size, float turn, float strength, float r, float g, float b, float x = 0.5f, float y = 0.5f)
{
    MP_Params p = record(7);
    TestKernel::setSliders(p, {0.0f, size, turn, strength, 0.0f});
    p.p[5][0] = x, p.p[5][1] = y;
    p.p[6][2] = r, p.p[6][3] = g, p.p[6][4] = b;
    return p;
}

// The texture slot ranges of the five kernels.
struct Slots {
    const char *kernel;
    int first, last;
};
const Slots kSlots[] = {
    {kGlow, 600, 611}, {kBorder, 630, 639}, {kLeak, 680, 689}, {kFirework, 720, 737}, {kSpot, 760, 767}};

int uniformTexel(int, int, int c) { return c == 0 ? 255 : 200; }

class GlowStructureTest : public ArtisticTest
{
protected:
    // A uniform 8-bit texture in the first slot of every kernel.
    void SetUp() override
    {
        ArtisticTest::SetUp();
        for (const Slots &s : kSlots)
            m_textures.push_back(std::make_unique<TextureSlot>(s.first, 40, 30, 3, uniformTexel));
    }
    void TearDown() override
    {
        m_textures.clear();
        ArtisticTest::TearDown();
    }

    std::vector<std::unique_ptr<TextureSlot>> m_textures;
};

Image trips(const Image &src, int n)
{
    Image out = src;
    for (uint16_t &v : out.data)
        for (int i = 0; i < n; ++i)
            v = roundTrip(v);
    return out;
}

// Where no light is added every stage still takes the picture through the
// normalised domain once: the tone curve at 0 for the two-stage members, the
// firework at strength 0 (three stages), the spot at strength 0 or in black
// (one), and a glow too small to cover a whole texel.
TEST_F(GlowStructureTest, WithoutLightEveryStageIsOneRoundTrip)
{
    struct Case {
        const char *name;
        const char *kernel;
        MP_Params params;
        int stages;
    };
    const Case cases[] = {
        {"glow, tone 0", kGlow, glow(0.6f, 1.0f, 0.0f), 2},
        {"glow, size 0", kGlow, glow(0.0f, 1.0f, 1.0f), 2},
        {"border, tone 0", kBorder, border(1.0f, 1.0f, 0.0f), 2},
        {"leak, tone 0", kLeak, border(1.0f, 1.0f, 0.0f), 2},
        {"firework, strength 0", kFirework, firework(1.0f, 0.0f, 0.5f), 3},
        {"spot, strength 0", kSpot, spot(0.5f, 0.375f, 0.0f, 1.0f, 1.0f, 1.0f), 1},
        {"spot, black", kSpot, spot(0.5f, 0.375f, 1.0f, 0.0f, 0.0f, 0.0f), 1},
    };
    const Image src = TestPicture::natural(90, 64, 3);
    for (const Case &c : cases)
        for (int threads : {1, 8})
            EXPECT_EQ(firstDifference(apply(c.kernel, src, c.params, threads, threads == 8), trips(src, c.stages)), -1)
                << c.name << ", threads " << threads;
}

// Light border with halo 0 (stage 2 adds nothing): inside the footprint the
// texture's light is added as x + a (T(x) + 1 - x), with a = strength x
// light and T(x) = x^(1 + 1.2 strength); the hue and saturation sliders turn
// the light first.
TEST_F(GlowStructureTest, LightIsTurnedInHueAndAddedThroughThePowerCurve)
{
    const float red = 65280.0f * kUnit, green = 51200.0f * kUnit;
    const uint16_t source = 20000;
    struct Case {
        const char *name;
        float hue, saturation;
        float light[3];
        int tolerance;
    };
    // The texture's light (255, 200, 200) x 256: hue 0, saturation 0.216.
    // Half a turn gives the complementary (green-blue) colour of the same
    // value; the saturation at 0 leaves it grey but for 0.001.
    const float complement = red * (1.0f - (red - green) / red);
    const Case cases[] = {
        {"kept", 0.5f, 0.5f, {red, green, green}, 1},
        {"half turn", 1.0f, 0.5f, {complement, red, red}, 2},
        {"quarter turn", 0.75f, 0.5f, {red * (1.0f - 0.5f * (red - green) / red), red, complement}, 2},
        {"grey", 0.5f, 0.0f, {red, red * 0.999f, red * 0.999f}, 2},
    };
    const Image src = picture(40, 30, [](int, int, int) { return source; });
    for (const Case &c : cases) {
        const float strength = 0.6f;
        const Image out = apply(kBorder, src, border(strength, 0.0f, 1.0f, c.hue, c.saturation));
        const float x = (float)source * kUnit;
        const float e = 1.0f + 1.2f * strength;
        for (int ch = 0; ch < 3; ++ch) {
            const float a = strength * c.light[ch];
            const float once = x + a * (powf(x, e) + 1.0f - x);
            EXPECT_NEAR(out.at(20, 15, ch), roundTrip((uint16_t)(int)(once * 65535.0f)), c.tolerance)
                << c.name << ", channel " << ch;
        }
    }
}

// The firework adds its light whatever the luminance (no tone curve) three
// times with s = 1.9 x strength; on a picture this small neither blur acts,
// so every stage adds the same sharp light.
TEST_F(GlowStructureTest, FireworkAddsItsLightThreeTimes)
{
    const uint16_t source = 10000;
    const Image src = picture(60, 60, [&](int, int, int) { return source; });
    const Image out = apply(kFirework, src, firework(1.0f, 0.1f, 0.0f));
    const float s = 1.9f * 0.1f, e = 1.0f + 1.2f * s;
    const float light[3] = {65280.0f * kUnit, 51200.0f * kUnit, 51200.0f * kUnit};
    for (int c = 0; c < 3; ++c) {
        uint16_t v = source;
        for (int stage = 0; stage < 3; ++stage) {
            const float x = (float)v * kUnit, a = s * light[c];
            v = (uint16_t)(int)(std::min(1.0f, x + a * (powf(x, e) + 1.0f - x)) * 65535.0f);
        }
        EXPECT_NEAR(out.at(30, 30, c), v, 2) << c;
    }
}

// The halo stage of the light border and the light leak runs at full
// opacity: with no light in stage 1, half opacity gives what full opacity
// gives.
TEST_F(GlowStructureTest, BorderHaloIgnoresTheLayerOpacity)
{
    const Image src = TestPicture::natural(64, 48, 4);
    for (const char *kernel : {kBorder, kLeak}) {
        MP_Params half = border(0.0f, 1.0f, 1.0f);
        TestKernel::setLayer(half, 8, 0.0f, 50.0f);
        const Image full = apply(kernel, src, border(0.0f, 1.0f, 1.0f));
        EXPECT_NE(firstDifference(full, trips(src, 2)), -1) << kernel;
        EXPECT_EQ(firstDifference(apply(kernel, src, half), full), -1) << kernel;
    }
}

// The light border's first column lies at texture coordinate 0 and stays
// dark; the light leak tests only the row and lights it. Both leave the
// first row dark.
TEST_F(GlowStructureTest, LeakLightsTheFirstColumnTheBorderDoesNot)
{
    const Image src = picture(40, 30, [](int, int, int) { return 8000; });
    const Image dark = trips(src, 2);
    const Image bordered = apply(kBorder, src, border(1.0f, 0.0f, 1.0f));
    const Image leaked = apply(kLeak, src, border(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(bordered.at(0, 15, 1), dark.at(0, 15, 1));
    EXPECT_GT(leaked.at(0, 15, 1), dark.at(0, 15, 1) + 10000);
    EXPECT_EQ(leaked.at(1, 15, 1), bordered.at(1, 15, 1));
    EXPECT_GT(bordered.at(1, 15, 1), dark.at(1, 15, 1) + 10000);
    for (const Image *out : {&bordered, &leaked})
        EXPECT_EQ(out->at(20, 0, 1), dark.at(20, 0, 1));
}

// A small glow placed off-centre lights its own place most, and the halo of
// stage 2 reaches beyond it.
TEST_F(GlowStructureTest, GlowLightsItsPlaceAndSpreadsAHalo)
{
    const Image src = picture(120, 80, [](int, int, int) { return 4000; });
    const Image out = apply(kGlow, src, glow(0.1f, 1.0f, 1.0f, 0.25f, 0.5f));
    const Image dark = trips(src, 2);
    EXPECT_GT(out.at(30, 40, 0), 40000);
    EXPECT_GT(out.at(30, 40, 0), out.at(60, 40, 0));
    EXPECT_GT(out.at(60, 40, 0), dark.at(60, 40, 0));
    EXPECT_GT(out.at(60, 40, 0), out.at(110, 40, 0));
}

// The scatter comes from the engine generator reseeded with a constant, so
// the picture does not depend on the seed found, the thread count or
// buffers; another scatter amount gives another picture. The generator is
// left where the field left it.
TEST_F(GlowStructureTest, FireworkScatterIsRepeatable)
{
    TextureSlot sparks(720, 48, 48, 3, [](int x, int y, int c) { return (x * 7 + y * 13 + c * 50) % 256; });
    const Image src = TestPicture::natural(100, 90, 6);
    MP_UI_SetRandomSeed(1);
    const Image reference = apply(kFirework, src, firework(1.0f, 0.8f, 0.5f), 1);
    const int seedAfter = MP_UI_GetRandomSeed();
    EXPECT_NE(firstDifference(reference, trips(src, 3)), -1);
    for (int threads : {1, 8})
        for (bool inPlace : {false, true}) {
            MP_UI_SetRandomSeed(777 + threads);
            EXPECT_EQ(firstDifference(apply(kFirework, src, firework(1.0f, 0.8f, 0.5f), threads, inPlace), reference),
                      -1)
                << threads << (inPlace ? " in place" : "");
            EXPECT_EQ(MP_UI_GetRandomSeed(), seedAfter);
        }
    EXPECT_NE(firstDifference(apply(kFirework, src, firework(1.0f, 0.8f, 0.6f)), reference), -1);
}

// The spot's texture ends at the canvas's lower right: upright, the light
// falls on the lower right of its square; a quarter turn moves it to another
// corner. On a bright picture the light saturates.
TEST_F(GlowStructureTest, SpotIsPlacedTurnedAndSaturates)
{
    TextureSlot small(760, 100, 100, 3, [](int, int, int) { return 255; });
    const int w = 120, h = 120;
    const Image src = picture(w, h, [](int, int, int) { return 30000; });
    const float side = (1.0f - 0.01f) / 2.99f; // the square covers the picture
    const Image upright = apply(kSpot, src, spot(side, 0.375f, 0.5f, 1.0f, 0.5f, 0.0f));
    const uint16_t plain = roundTrip(30000);
    EXPECT_EQ(upright.at(5, 5, 0), plain);
    EXPECT_EQ(upright.at(5, 114, 0), plain);
    EXPECT_EQ(upright.at(114, 5, 0), plain);
    // 255 through the curve of exponent 1 is 65280, then x colour x strength.
    const float s = 30000.0f * kUnit;
    for (int c = 0; c < 3; ++c) {
        const float colour[3] = {1.0f, 0.5f, 0.0f};
        EXPECT_NEAR(upright.at(110, 110, c), (int)((65280.0f * kUnit * colour[c] * 0.5f + s) * 65535.0f), 1) << c;
    }

    const Image turned = apply(kSpot, src, spot(side, 0.625f, 0.5f, 1.0f, 0.5f, 0.0f));
    EXPECT_EQ(turned.at(110, 110, 0), plain);
    const auto lit = [&](int x, int y) { return turned.at(x, y, 0) > plain + 10000; };
    EXPECT_TRUE(lit(110, 9) || lit(9, 110) || lit(9, 9));

    const Image bright = apply(kSpot, picture(w, h, [](int, int, int) { return 60000; }),
                               spot(side, 0.375f, 1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(bright.at(110, 110, 1), 65535);
}

// With a geometry set the pixels outside it keep the source after one round
// trip per stage; inside them the light acts.
TEST_F(GlowStructureTest, PixelsOutsideTheGeometryKeepTheSource)
{
    struct Case {
        const char *kernel;
        MP_Params params;
        int geometrySlot, stages;
    };
    const Case cases[] = {
        {kGlow, glow(1.0f, 1.0f, 1.0f), 9, 2},
        {kBorder, border(1.0f, 1.0f, 1.0f), 9, 2},
        {kLeak, border(1.0f, 0.5f, 1.0f), 9, 2},
        {kFirework, firework(1.0f, 1.0f, 0.3f), 9, 3},
        {kSpot, spot(0.3238f, 0.375f, 1.0f, 1.0f, 1.0f, 1.0f, 0.1f, 0.5f), 8, 1},
    };
    // A spot texture of the catalogue's size: its light spans x = 3..63.
    TextureSlot spotTexture(760, 600, 600, 3, uniformTexel);
    const Image src = TestPicture::natural(120, 80, 9);
    const float set[8] = {1.0f, 0.2f, 0.9f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f};
    for (const Case &c : cases) {
        MP_Params p = c.params;
        std::copy(set, set + 8, p.p[c.geometrySlot]);
        const Image out = apply(c.kernel, src, p, 8, true);
        const Image kept = trips(src, c.stages);
        bool changedInside = false;
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    if (x >= 75)
                        ASSERT_EQ(out.at(x, y, ch), kept.at(x, y, ch)) << c.kernel << " " << x << "," << y;
                    else if (x > 30 && x < 45)
                        changedInside |= out.at(x, y, ch) != kept.at(x, y, ch);
                }
        EXPECT_TRUE(changedInside) << c.kernel;

        // Every stage prepares the geometry from the slot as the caller
        // filled it: a hard set over the whole picture changes next to
        // nothing in its middle.
        MP_Params covered = c.params;
        const float whole[8] = {1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 10.0f, 0.5f, 0.5f};
        std::copy(whole, whole + 8, covered.p[c.geometrySlot]);
        const Image a = apply(c.kernel, src, covered), b = apply(c.kernel, src, c.params);
        for (int y = 20; y < 60; ++y)
            for (int x = 30; x < 90; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(a.at(x, y, ch), b.at(x, y, ch)) << c.kernel << " " << x << "," << y;
    }
}

// An empty slot, a 16-bit texture or (spot) a texture larger than its
// canvas: -1 with the destination untouched. A texture slider beyond 1 acts
// as 1 (the last slot of the range).
TEST_F(GlowStructureTest, UnusableTexturesLeaveTheDestination)
{
    const MP_Params records[] = {glow(0.5f, 1.0f, 1.0f), border(1.0f, 1.0f, 1.0f), border(1.0f, 1.0f, 1.0f),
                                 firework(0.5f, 1.0f, 0.5f), spot(0.5f, 0.375f, 1.0f, 1.0f, 1.0f, 1.0f)};
    const Image src = TestPicture::natural(48, 40, 2);
    const Image untouched = TestPicture::uniform(48, 40, 77);
    const auto refused = [&](const char *kernel, MP_Params p, const char *why) {
        Image in = src, out = untouched;
        EXPECT_EQ(MP_UI_executeKernel(kernel, 48, 40, in.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f, 1.0f), -1)
            << kernel << ": " << why;
        EXPECT_EQ(firstDifference(out, untouched), -1) << kernel << ": " << why;
    };
    for (size_t k = 0; k < std::size(kSlots); ++k) {
        const Slots &s = kSlots[k];
        MP_UI_FreeTextureData(s.first);
        refused(s.kernel, records[k], "empty slot");
        {
            TextureSlot deep(s.first, 40, 30, 6, [](int, int, int) { return 50000; });
            refused(s.kernel, records[k], "16-bit texture");
        }
        MP_Params last = records[k];
        last.p[0][0] = 7.0f;
        refused(s.kernel, last, "last slot empty");
        TextureSlot lastSlot(s.last, 40, 30, 3, uniformTexel);
        int result = -1;
        const Image lit = apply(s.kernel, src, last, 4, false, &result);
        EXPECT_EQ(result, 0) << s.kernel;
        EXPECT_NE(firstDifference(lit, src), -1) << s.kernel;
    }
    TextureSlot huge(760, 1200, 1200, 3, uniformTexel);
    refused(kSpot, records[4], "1200 x 1200 texture");
    TextureSlot tall(760, 600, 1100, 3, uniformTexel);
    refused(kSpot, records[4], "600 x 1100 texture");
}

} // namespace
