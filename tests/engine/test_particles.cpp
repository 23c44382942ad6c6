// Particle kernels (dust, soap and air bubbles, snow, rain): the same bytes
// in place and with two buffers (the source never written) at any thread
// count, the layer stage over the untouched photograph, the controls that
// leave the picture alone, missing textures, speck shape and placement, and
// particles crossing the edges.
#include "artistic_testing.h"
#include "particle_testing.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ArtisticTesting;
using namespace ParticleTesting;

// A particle kernel with a record that draws something, and its layer slot
// (the geometry slot follows it).
struct Particle {
    const char *name;
    int layer;
    void (*controls)(MP_Params &);
};

const Particle kParticles[] = {
    {"MP_calcPixelStructureDust", 6, [](MP_Params &p) { TestKernel::setSliders(p, {0.0f, 0.5f, 0.3f, 0.9f}); }},
    {"MP_calcPixelSoapBubbles", 5,
     [](MP_Params &p) {
         TestKernel::setSliders(p, {0.3f, 0.3f, 0.6f, 0.6f});
         p.p[4][0] = p.p[4][1] = 0.5f;
     }},
    {"MP_calcPixelAirBubbles", 5,
     [](MP_Params &p) {
         TestKernel::setSliders(p, {0.3f, 0.5f, 0.6f, 0.6f});
         p.p[4][0] = 0.5f, p.p[4][1] = 0.9f;
     }},
    {"MP_calcPixelSnow", 3, [](MP_Params &p) { TestKernel::setSliders(p, {0.0f, 1.0f, 1.0f}); }},
    {"MP_calcPixelRain", 4, [](MP_Params &p) { TestKernel::setSliders(p, {0.2f, 0.5f, 0.8f, 0.0f}); }},
};

enum class Stage { Plain, HalfOpacity, Geometry };

MP_Params particleRecord(const Particle &k, Stage stage = Stage::Plain)
{
    MP_Params p = record(k.layer);
    k.controls(p);
    if (stage == Stage::HalfOpacity)
        p.p[k.layer][1] = 50.0f;
    if (stage == Stage::Geometry) {
        const float set[8] = {1.0f, 0.25f, 2.0f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f};
        std::copy(set, set + 8, p.p[k.layer + 1]);
    }
    return p;
}

class ParticleTest : public ArtisticTest
{
protected:
    void SetUp() override
    {
        ArtisticTest::SetUp();
        m_textures = installAll();
    }
    void TearDown() override
    {
        m_textures.reset();
        ArtisticTest::TearDown();
    }

private:
    std::shared_ptr<void> m_textures;
};

TEST_F(ParticleTest, SameBytesInPlaceWithTwoBuffersAndAtAnyThreadCount)
{
    const Image src = TestPicture::natural(96, 72, 5);
    for (const Particle &k : kParticles)
        for (Stage stage : {Stage::Plain, Stage::HalfOpacity, Stage::Geometry}) {
            const MP_Params p = particleRecord(k, stage);
            const Image reference = apply(k.name, src, p, 1, true);
            EXPECT_NE(firstDifference(reference, src), -1) << k.name << " draws nothing";
            for (int threads : {1, 8})
                for (bool inPlace : {false, true}) {
                    Image sourceAfter;
                    const Image out = apply(k.name, src, p, threads, inPlace, nullptr, &sourceAfter);
                    EXPECT_EQ(firstDifference(out, reference), -1)
                        << k.name << " stage " << (int)stage << ", threads " << threads << ", in place " << inPlace;
                    if (!inPlace)
                        EXPECT_EQ(firstDifference(sourceAfter, src), -1) << k.name << " wrote its source";
                }
        }
}

// The layer stage blends the particle picture over the photograph as it
// was before the particles were drawn, also when both are one buffer.
TEST_F(ParticleTest, HalfOpacityMixesThePhotographWithTheParticlePicture)
{
    const Image src = TestPicture::natural(96, 72, 6);
    for (const Particle &k : kParticles) {
        const Image particles = apply(k.name, src, particleRecord(k), 4, true);
        const Image half = apply(k.name, src, particleRecord(k, Stage::HalfOpacity), 4, true);
        for (size_t i = 0; i < src.data.size(); ++i) {
            const float e = (float)particles.data[i] * kUnit * 0.5f + (float)src.data[i] * kUnit * 0.5f;
            ASSERT_EQ(half.data[i], (uint16_t)(int)(std::min(1.0f, e) * 65535.0f)) << k.name << " sample " << i;
        }
    }
}

// Without memory for the kept photograph the particles stay in the
// destination as drawn (the layer stage is skipped), the answer is 0.
TEST_F(ParticleTest, WithoutMemoryForTheKeptCopyTheParticlesStayAsDrawn)
{
    const Image src = TestPicture::natural(53, 41, 7);
    for (const Particle &k : kParticles) {
        if (k.name == std::string("MP_calcPixelStructureDust"))
            continue; // answers -1 (see the effect frame's table)
        const Image plain = apply(k.name, src, particleRecord(k), 4, false);
        Image in = src, out = TestPicture::uniform(53, 41, 77);
        MP_Params p = particleRecord(k, Stage::HalfOpacity);
        MP_ClearBuffer();
        FailingAlloc::Scope fail((size_t)53 * 41 * 6);
        EXPECT_EQ(MP_UI_executeKernel(k.name, 53, 41, in.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
        EXPECT_TRUE(FailingAlloc::fired()) << k.name;
        EXPECT_EQ(firstDifference(out, plain), -1) << k.name;
        EXPECT_EQ(firstDifference(in, src), -1) << k.name;
    }
}

// Dust at strength 0.5, bubbles and snow at intensity 0: the picture
// exactly, in place and with two buffers.
TEST_F(ParticleTest, NeutralControlsReturnThePictureExactly)
{
    const Image src = TestPicture::natural(96, 72, 8);
    struct Neutral {
        const char *name;
        int slot;
        float value;
    };
    for (const Neutral &n : {Neutral{"MP_calcPixelStructureDust", 3, 0.5f}, Neutral{"MP_calcPixelSoapBubbles", 2, 0.0f},
                             Neutral{"MP_calcPixelAirBubbles", 2, 0.0f}, Neutral{"MP_calcPixelSnow", 2, 0.0f}}) {
        const Particle &k = *std::find_if(std::begin(kParticles), std::end(kParticles),
                                          [&](const Particle &q) { return q.name == std::string(n.name); });
        MP_Params p = particleRecord(k);
        p.p[1][0] = 1.0f; // many specks, big bubbles
        p.p[n.slot][0] = n.value;
        for (bool inPlace : {false, true})
            EXPECT_EQ(firstDifference(apply(n.name, src, p, 8, inPlace), src), -1) << n.name;
    }
}

// A picture whose samples all lie in 1000..51000.
Image ramp(int width, int height)
{
    return picture(width, height, [](int x, int y, int c) { return 1000 + (x * 700 + y * 310 + c * 1000) % 50000; });
}

// One speck (the first draws of the seed place it at column 32, row 42 of
// 80 x 60) of 8 x 8 pixels, over an atlas whose cells are black in their
// left half and white in their right half: the speck's left four columns
// are dusted, the rest of the picture keeps every sample.
TEST_F(ParticleTest, OneSpeckCoversItsSquareWhereTheAtlasIsDark)
{
    const auto atlas = dustAtlas([](int x, int) { return x < 64 ? 0 : 65535; });
    const Image src = ramp(80, 60);
    MP_Params p = record(6);
    TestKernel::setSliders(p, {0.0f, 0.0f, 0.5f, 1.0f});
    const Image dark = apply("MP_calcPixelStructureDust", src, p, 8, false);
    p.p[3][0] = 0.0f;
    const Image light = apply("MP_calcPixelStructureDust", src, p, 8, true);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            for (int c = 0; c < 3; ++c) {
                const bool dusted = x >= 28 && x < 32 && y >= 38 && y < 46;
                ASSERT_EQ(dark.at(x, y, c), dusted ? 0 : src.at(x, y, c)) << x << "," << y;
                ASSERT_EQ(light.at(x, y, c), dusted ? 65535 : src.at(x, y, c)) << x << "," << y;
            }
    // The variant reseeds: another place.
    p.p[4][0] = 0.001f;
    EXPECT_EQ(apply("MP_calcPixelStructureDust", src, p, 8, true).at(28, 38, 0), src.at(28, 38, 0));
}

// Over an all-black atlas many overlapping specks turn whole pixels black
// at strength 1 and white at strength 0 (the same pixels); every other
// sample stays.
TEST_F(ParticleTest, BlackAtlasTurnsWholePixelsBlackOrWhite)
{
    const auto atlas = dustAtlas([](int, int) { return 0; });
    const Image src = ramp(120, 90);
    MP_Params p = record(6);
    TestKernel::setSliders(p, {0.0f, 1.0f, 0.4f, 1.0f});
    const Image dark = apply("MP_calcPixelStructureDust", src, p, 4, false);
    p.p[3][0] = 0.0f;
    const Image light = apply("MP_calcPixelStructureDust", src, p, 4, false);
    int dusted = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool black = dark.at(x, y, 0) == 0;
            dusted += black;
            for (int c = 0; c < 3; ++c) {
                ASSERT_EQ(dark.at(x, y, c), black ? 0 : src.at(x, y, c)) << x << "," << y;
                ASSERT_EQ(light.at(x, y, c), black ? 65535 : src.at(x, y, c)) << x << "," << y;
            }
        }
    EXPECT_GT(dusted, 500);
    EXPECT_LT(dusted, 120 * 90);
}

// No atlas, or one smaller than the 16 cells of 128 x 128 texels: -1 and
// the destination untouched.
TEST_F(ParticleTest, DustWithoutAFullAtlasAnswersMinusOne)
{
    const Image src = TestPicture::natural(40, 30, 9);
    const MP_Params p = particleRecord(kParticles[0]);
    for (int size : {0, 511}) {
        MP_UI_FreeTextureData(kDustSlot);
        const auto atlas = size ? dustAtlas(roundSpeck, size) : nullptr;
        int result = 0;
        const Image out = apply("MP_calcPixelStructureDust", src, p, 4, false, &result);
        EXPECT_EQ(result, -1) << size;
        EXPECT_EQ(firstDifference(out, src), -1) << size;
    }
}

// Without all six bubble pictures of one size, or without a full flake
// atlas, nothing is drawn: the picture is copied and the answer is 0.
TEST_F(ParticleTest, BubblesAndSnowWithoutTheirTexturesCopyThePicture)
{
    const Image src = TestPicture::natural(60, 40, 10);
    const auto check = [&](const char *what) {
        for (const Particle &k : kParticles) {
            if (k.name == std::string("MP_calcPixelStructureDust") || k.name == std::string("MP_calcPixelRain"))
                continue;
            EXPECT_EQ(firstDifference(apply(k.name, src, particleRecord(k), 4, false), src), -1) << k.name << what;
        }
    };
    MP_UI_FreeTextureData(kFlakeSlot);
    MP_UI_FreeTextureData(kBubbleSlot + 5);
    check(" without textures");
    TextureSlot odd(kBubbleSlot + 5, 31, 32, 6, [](int, int, int) { return 60000; });
    const auto small = flakeAtlas(575, 640);
    check(" with textures of the wrong size");
}

// Soap bubbles about the right edge: cut off there, and continued from the
// left edge only in panorama mode; the rest of the picture is the same.
TEST_F(ParticleTest, BubblesCrossTheSideEdgesOnlyInPanoramaMode)
{
    const Image src = TestPicture::natural(96, 72, 11);
    MP_Params p = record(5);
    TestKernel::setSliders(p, {0.2f, 0.5f, 0.8f, 0.0f});
    p.p[4][0] = 1.0f, p.p[4][1] = 0.5f;
    const Image cut = apply("MP_calcPixelSoapBubbles", src, p, 4, false);
    MP_UI_SetPanoramaMode(1);
    const Image joined = apply("MP_calcPixelSoapBubbles", src, p, 4, false);
    bool rightChanged = false, leftJoined = false;
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 96; ++x)
            for (int c = 0; c < 3; ++c) {
                if (x < 33) {
                    ASSERT_EQ(cut.at(x, y, c), src.at(x, y, c)) << x << "," << y;
                    leftJoined |= joined.at(x, y, c) != src.at(x, y, c);
                } else {
                    ASSERT_EQ(joined.at(x, y, c), cut.at(x, y, c)) << x << "," << y;
                    rightChanged |= cut.at(x, y, c) != src.at(x, y, c);
                }
            }
    EXPECT_TRUE(rightChanged);
    EXPECT_TRUE(leftJoined);
}

// Snow is white: every channel of a pixel rises by the same amount. Flakes
// larger than the picture wrap around it again and again.
TEST_F(ParticleTest, SnowFlakesAreWhiteAndWrapAroundTinyPictures)
{
    const Image src = TestPicture::uniform(24, 16, 1000);
    MP_Params p = record(3);
    TestKernel::setSliders(p, {0.0f, 1.0f, 1.0f});
    const Image out = apply("MP_calcPixelSnow", src, p, 4, false);
    bool snowed = false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            ASSERT_EQ(out.at(x, y, 0), out.at(x, y, 1)) << x << "," << y;
            ASSERT_EQ(out.at(x, y, 0), out.at(x, y, 2)) << x << "," << y;
            snowed |= out.at(x, y, 0) > 1000;
        }
    EXPECT_TRUE(snowed);
}

// Rain on black: the streaks blend toward the grey of 80 % white, grey
// themselves. 1000 x 1000 pixels at full density make 100,000 drops drawn
// in two chunks, the second starting at drop 65,536.
TEST_F(ParticleTest, RainDrawsGreyStreaksInChunksOfDrops)
{
    const Image src = TestPicture::uniform(1000, 1000, 0);
    MP_Params p = record(4);
    TestKernel::setSliders(p, {1.0f, 0.3f, 0.6f, 0.0f});
    Image out = src;
    MP_UI_ResetGlobalCalculationProgress();
    ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelRain", 1000, 1000, out.pixels(), out.pixels(), 6, 6, &p, 0, 0.2f, 0.4f),
              0);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.2f + 0.4f * (65536.0f / 100000.0f));
    size_t wet = 0;
    for (size_t i = 0; i < out.data.size(); i += 3) {
        ASSERT_EQ(out.data[i], out.data[i + 1]);
        ASSERT_EQ(out.data[i], out.data[i + 2]);
        ASSERT_LE(out.data[i], 52428);
        wet += out.data[i] > 0;
    }
    EXPECT_GT(wet, out.data.size() / 3 / 4);
}

} // namespace
