// The effect frame: how drivers read their controls (sliders, preview
// factor, conversions to int, sine-table angles, layer modes), find their
// textures, and the answers every effect driver shares (empty pictures, no
// memory, progress rhythm).
#include "artistic_testing.h"
#include "kernels/MP_effectframe.h"
#include "particle_testing.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using namespace ArtisticTesting;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(EffectControls, SlidersPreviewFactorAndConversionsStayBounded)
{
    MP_Params p{};
    for (auto [stored, read] : {std::pair{kNaN, 0.0f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {kInf, 1.0f}, {0.3f, 0.3f}}) {
        p.p[2][5] = stored;
        EXPECT_EQ(MP_EffectSlider(&p, 2, 5), read) << stored;
    }
    for (auto [stored, read] : {std::pair{0.0f, 1.0f}, {-0.5f, 1.0f}, {kNaN, 1.0f}, {kInf, 1.0f}, {0.25f, 0.25f}}) {
        p.previewscalingfactor = stored;
        EXPECT_EQ(MP_EffectPreviewFactor(&p), read) << stored;
    }
    for (auto [v, t] : {std::pair{kNaN, -5}, {1e30f, 5}, {-1e30f, -5}, {3.7f, 3}, {-3.7f, -3}, {5.0f, 5}})
        EXPECT_EQ(MP_EffectTrunc(v, -5, 5), t) << v;
    for (auto [v, mode] : {std::pair{kNaN, 0}, {-3.0f, 0}, {0.9f, 0}, {3.9f, 3}, {42.0f, 42}, {1e30f, 43}})
        EXPECT_EQ(MP_LayerModeOf(v), mode) << v;
}

// The low 16 bits of trunc(a x 10430.378), negative angles included; angles
// beyond 64 bits and NaN read entry 0.
TEST(EffectControls, SineIndexWrapsThroughSixtyFourBits)
{
    for (float a : {0.0f, 1.0f, -1.0e-4f, -3.0f, 1.0e6f, -2.5e7f}) {
        const int64_t t = (int64_t)(a * 10430.378f);
        EXPECT_EQ(MP_SineIndex(a), (int)(t & 0xFFFF)) << a;
    }
    EXPECT_EQ(MP_SineIndex(-1.0e-4f), 65535);
    for (float a : {kNaN, kInf, -kInf, 1.0e30f})
        EXPECT_EQ(MP_SineIndex(a), 0) << a;
}

class EffectTextureTest : public ArtisticTest
{
};

// Slot base + trunc(n x slider + 0.05) with the slider limited; a slot
// counts as missing unless it holds the size and item size asked for.
TEST_F(EffectTextureTest, LookupChecksSlotSizeAndItemSize)
{
    TextureSlot small(903, 4, 2, 3, [](int x, int, int c) { return x + c; });
    TextureSlot wide(904, 16, 8, 6, [](int x, int, int) { return 1000 * x; });
    MP_EffectTexture t;
    EXPECT_EQ(MP_EffectFindTexture(900, 4, 0.74999f, 3, t), 0);
    EXPECT_EQ(t.slot, 903);
    EXPECT_EQ(t.width, 4);
    EXPECT_EQ(t.height, 2);
    EXPECT_EQ(MP_EffectFindTexture(900, 4, 2.0f, 6, t), 0);
    EXPECT_EQ(t.slot, 904);
    EXPECT_EQ(MP_EffectFindTexture(900, 4, 2.0f, 6, t, 16, 8), 0);

    struct Missing {
        float slider;
        int itemSize, minWidth, minHeight;
    };
    for (const Missing &m : {Missing{kNaN, 3, 1, 1},  // slot 900 is empty
                             Missing{0.75f, 6, 1, 1}, // 8-bit texels read as 16-bit
                             Missing{1.0f, 3, 1, 1},  // 16-bit texels read as 8-bit
                             Missing{0.75f, 3, 5, 1}, // narrower than the driver reads
                             Missing{1.0f, 6, 1, 9}}) {
        EXPECT_EQ(MP_EffectFindTexture(900, 4, m.slider, m.itemSize, t, m.minWidth, m.minHeight), -1) << m.slider;
        EXPECT_EQ(t.pixels, nullptr);
    }
}

// What every effect driver answers alike: the table names each kernel with a
// record that runs it, its progress rhythm (messages after every first,
// fourth or eighth block, 1 also for multi-stage drivers that end at their
// whole share; 0 for a driver that posts none) and whether it reports a
// failed allocation; where they differ from the rule, its last
// progress message, whether it still answers without memory for the picture
// and the textures it reads.
struct EffectKernel {
    const char *name;
    MP_Params (*record)();
    int rhythm;
    bool allocatesPicture = true;
    // The last message as a share of the kernel's progress, for drivers that
    // do not report by blocks (negative: by the rhythm).
    float lastReport = -1.0f;
    // Draws into the destination without the kept copy and answers 0.
    bool drawsWithoutMemory = false;
    // Installs the kernel's textures for as long as the holder lives.
    std::shared_ptr<void> (*textures)() = nullptr;
};

float expectedProgress(const EffectKernel &k, float start, float span)
{
    if (k.lastReport >= 0.0f)
        return start + span * k.lastReport;
    if (k.rhythm == 0)
        return 0.0f;
    return start + span * (k.rhythm == 1 ? 1.0f : 0.5f);
}

MP_Params chromaticRecord()
{
    MP_Params p = record(5);
    p.p[0][0] = 0.3f, p.p[1][0] = 0.8f, p.p[2][0] = 0.6f, p.p[4][0] = 0.5f, p.p[4][1] = 0.5f;
    return p;
}
MP_Params lensRecord()
{
    auto p = TestKernel::makeParams(0, 0);
    for (int slot : {0, 1, 2, 3, 5, 6, 7})
        p->p[slot][0] = p->p[slot][1] = 0.5f;
    p->p[0][0] = 0.4f;
    p->p[8][0] = 1.0f;
    for (int i = 0; i < 4; ++i)
        p->p[9][i] = 0.5f;
    return *p;
}
MP_Params auraRecord()
{
    MP_Params p = record(3);
    p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.125f;
    return p;
}

// A record with the layer slot at `layer`, sliders from the list and the
// position slot `centre` (if any) in the middle.
template <int Layer, int Centre> MP_Params mappingRecord()
{
    MP_Params p = record(Layer);
    for (int k = 0; k < Layer; ++k)
        p.p[k][0] = 0.3f + 0.1f * (float)k;
    if (Centre >= 0)
        p.p[Centre][0] = p.p[Centre][1] = 0.5f;
    return p;
}
MP_Params warpRecord()
{
    MP_Params p = mappingRecord<4, 2>();
    TestKernel::setSCurve(p, 3);
    return p;
}
MP_Params waveRecord()
{
    MP_Params p = mappingRecord<6, -1>();
    TestKernel::setSCurve(p, 5);
    p.anim_count = 3.0f;
    return p;
}

// Texture structures: the slot their p[0][0] = 0 chooses gets a small
// texture of the kind they read when it holds none (the Tone texture has
// the picture's size, so that its turned copy is the refused allocation).
// The slots filled here are emptied when the test ends (releaseTextures):
// the next test's engine start forgets the table without freeing it.
std::vector<int> g_filledSlots;
void ensureTexture(int slot, int width, int height, int itemSize)
{
    if (MP_UI_GetTexturePointer(slot) && MP_UI_GetTextureItemsize(slot) == itemSize &&
        MP_UI_GetTextureSizeX(slot) == width && MP_UI_GetTextureSizeY(slot) == height)
        return;
    MP_UI_FreeTextureData(slot);
    ASSERT_EQ(MP_UI_AllocTextureData(slot, width, height, itemSize, 0), 0);
    g_filledSlots.push_back(slot);
    const size_t bytes = (size_t)width * height * itemSize;
    auto *data = static_cast<uint8_t *>(MP_UI_GetTexturePointer(slot));
    for (size_t i = 0; i < bytes; ++i)
        data[i] = (uint8_t)(i * 37 + 11);
}
template <int Slot, int ItemSize, int Layer, int Width = 16, int Height = 16> MP_Params structureRecord()
{
    ensureTexture(Slot, Width, Height, ItemSize);
    MP_Params p = record(Layer);
    for (int slot = 1; slot < Layer; ++slot)
        p.p[slot][0] = p.p[slot][1] = 0.5f;
    return p;
}
MP_Params lightPaintRecord()
{
    MP_Params p = record(5);
    p.p[0][0] = 0.6f, p.p[1][0] = 0.1f, p.p[2][0] = 0.4f, p.p[3][0] = 0.3f, p.p[4][0] = 0.8f;
    return p;
}
MP_Params rainbowRecord()
{
    MP_Params p = record(6);
    p.p[0][0] = 0.8f, p.p[1][0] = 0.4f, p.p[2][0] = 0.5f, p.p[5][0] = 0.5f, p.p[5][1] = 0.3f;
    return p;
}
MP_Params lensLightRecord()
{
    MP_Params p = record(7);
    p.p[0][0] = 0.7f, p.p[1][0] = 0.3f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f, p.p[4][0] = 0.6f;
    p.p[5][0] = 0.3f, p.p[5][1] = 0.4f, p.p[6][2] = 1.0f, p.p[6][3] = 0.8f, p.p[6][4] = 0.5f;
    return p;
}
MP_Params dirBlurRecord()
{
    MP_Params p = record(3);
    p.p[1][0] = 0.1f, p.p[1][1] = 0.2f, p.p[1][2] = 0.8f, p.p[1][3] = 0.6f;
    TestKernel::setFlatCurve(p, 2, 1.0f);
    return p;
}
MP_Params tiltShiftRecord()
{
    MP_Params p = record(4);
    p.p[0][0] = 0.02f, p.p[1][0] = 0.5f, p.p[2][0] = 0.7f;
    p.p[3][0] = 0.0f, p.p[3][1] = 0.5f, p.p[3][2] = 1.0f, p.p[3][3] = 0.5f;
    return p;
}
template <int Slot> MP_Params bokehRecord()
{
    ensureTexture(Slot, 24, 20, 6);
    MP_Params p = record(6);
    p.p[1][0] = 0.5f, p.p[3][0] = 0.5f, p.p[4][0] = 0.3f, p.p[5][0] = 0.5f;
    return p;
}
MP_Params flashRecord()
{
    MP_Params p = record(8);
    p.p[0][0] = 0.2f, p.p[1][0] = 0.6f, p.p[2][0] = 0.5f, p.p[3][0] = 0.1f, p.p[4][0] = 0.5f;
    p.p[6][0] = 0.1f, p.p[6][1] = 0.1f, p.p[6][2] = 0.8f, p.p[6][3] = 0.9f;
    p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
    return p;
}
MP_Params polarLightRecord()
{
    MP_Params p = record(6);
    p.p[0][0] = 0.8f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.2f;
    p.p[4][0] = 0.1f, p.p[4][1] = 0.3f, p.p[4][2] = 0.9f, p.p[4][3] = 0.25f;
    p.p[5][2] = 0.2f, p.p[5][3] = 1.0f, p.p[5][4] = 0.5f;
    return p;
}
MP_Params glowRecord()
{
    ensureTexture(600, 24, 20, 3);
    MP_Params p = record(8);
    p.p[1][0] = 0.5f, p.p[3][0] = 0.7f, p.p[6][0] = p.p[6][1] = 0.5f;
    TestKernel::setFlatCurve(p, 7, 1.0f);
    return p;
}
MP_Params borderRecord(int slot)
{
    ensureTexture(slot, 24, 20, 3);
    MP_Params p = record(8);
    p.p[3][0] = 0.7f, p.p[4][0] = 0.5f;
    TestKernel::setFlatCurve(p, 7, 1.0f);
    return p;
}
MP_Params lightBorderRecord() { return borderRecord(630); }
MP_Params lightLeakRecord() { return borderRecord(680); }
MP_Params fireworkRecord()
{
    ensureTexture(720, 24, 20, 3);
    MP_Params p = record(8);
    p.p[1][0] = 0.5f, p.p[3][0] = 0.7f, p.p[6][0] = 0.5f, p.p[7][0] = p.p[7][1] = 0.5f;
    return p;
}
MP_Params spotRecord()
{
    ensureTexture(760, 24, 20, 3);
    MP_Params p = record(7);
    p.p[1][0] = 0.5f, p.p[2][0] = 0.375f, p.p[3][0] = 0.7f, p.p[5][0] = p.p[5][1] = 0.5f;
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
    return p;
}

MP_Params dustRecord()
{
    MP_Params p = record(6);
    p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[3][0] = 0.9f;
    return p;
}
// Bubbles: all 1000 of them; snow: its ten layers.
MP_Params bubbleRecord()
{
    MP_Params p = record(5);
    p.p[0][0] = 1.0f, p.p[1][0] = 0.2f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f;
    p.p[4][0] = p.p[4][1] = 0.5f;
    p.p[5][1] = 60.0f;
    return p;
}
MP_Params snowRecord()
{
    MP_Params p = record(3);
    p.p[0][0] = 0.0f, p.p[1][0] = 1.0f, p.p[2][0] = 1.0f;
    p.p[3][1] = 60.0f;
    return p;
}
// Rain through its layer stage (progress after every eighth block).
MP_Params rainRecord()
{
    MP_Params p = record(4);
    p.p[0][0] = 0.1f, p.p[1][0] = 0.5f, p.p[2][0] = 0.7f;
    p.p[4][1] = 60.0f;
    return p;
}
MP_Params starsRecord()
{
    MP_Params p = record(5);
    p.p[0][0] = 0.2f, p.p[1][0] = 0.3f, p.p[2][0] = 0.1f, p.p[3][1] = 0.7f;
    p.p[4][2] = p.p[4][3] = p.p[4][4] = 0.2f;
    return p;
}
MP_Params moonRecord()
{
    MP_Params p = record(6);
    p.p[0][0] = 0.5f, p.p[1][0] = 0.4f, p.p[2][0] = 0.8f, p.p[3][0] = 0.3f, p.p[4][0] = 0.2f;
    p.p[5][0] = p.p[5][1] = 0.5f;
    return p;
}

using ParticleTesting::installAll;

const EffectKernel kKernels[] = {
    {"MP_calcPixelChromaticZoom", chromaticRecord, 8},
    {"MP_calcPixelRAWGeometry", lensRecord, 1},
    {"MP_calcPixelGaussAura", auraRecord, 4},
    {"MP_calcPixelRotate", mappingRecord<4, 3>, 8},
    {"MP_calcPixelHorizon", mappingRecord<3, 2>, 8},
    {"MP_calcPixelTwirl", mappingRecord<4, 3>, 8},
    {"MP_calcPixelMagnet", mappingRecord<4, 3>, 8},
    {"MP_calcPixelAirbag", mappingRecord<3, 2>, 8},
    {"MP_calcPixelLensCorrection", mappingRecord<2, 1>, 8},
    {"MP_calcPixelChromaticMove", mappingRecord<5, 4>, 8},
    {"MP_calcPixelWarp", warpRecord, 1},
    {"MP_calcPixelWaveDistort", waveRecord, 4},
    {"MP_calcPixelFocus", mappingRecord<3, 2>, 1},
    {"MP_calcPixelDirBlur", dirBlurRecord, 1},
    {"MP_calcPixelTiltShift", tiltShiftRecord, 1},
    {"MP_calcPixelKaleidoskop", mappingRecord<5, 4>, 1},
    {"MP_calcPixelBokehBlur", bokehRecord<68>, 1, false},
    {"MP_calcPixelBokehLight", bokehRecord<660>, 1, false},
    {"MP_calcPixelRadialBlur", mappingRecord<2, -1>, 1},
    {"MP_calcPixelStructurePuzzle", structureRecord<33, 3, 4>, 4},
    {"MP_calcPixelStructureWave", structureRecord<400, 3, 4>, 4},
    {"MP_calcPixelStructureMetal", structureRecord<25, 3, 5>, 4},
    {"MP_calcPixelGlasStruct", structureRecord<2, 6, 3>, 4},
    {"MP_calcPixelStructurePaper", structureRecord<18, 3, 4>, 4},
    {"MP_calcPixelStructureCrack", structureRecord<11, 3, 4>, 4},
    {"MP_calcPixelStructureLinen", structureRecord<46, 3, 4>, 4},
    {"MP_calcPixelStructureCloth", structureRecord<4, 3, 4>, 4},
    {"MP_calcPixelStructureStone", structureRecord<200, 3, 6>, 4},
    {"MP_calcPixelStructureVignette", structureRecord<240, 3, 4>, 4},
    {"MP_calcPixelStructureProjection", structureRecord<340, 3, 4>, 4},
    {"MP_calcPixelStructureFilmframe", structureRecord<300, 3, 2>, 4},
    {"MP_calcPixelStructureTone", structureRecord<140, 6, 8, 53, 41>, 4},
    {"MP_calcPixelStructureLight", structureRecord<110, 6, 6>, 4},
    {"MP_calcPixelStructureDouble", structureRecord<280, 3, 6>, 4},
    {"MP_calcPixelLightPaint", lightPaintRecord, 1},
    {"MP_calcPixelRegenbogen", rainbowRecord, 8, false},
    {"MP_calcPixelLensGlow", lensLightRecord, 1},
    {"MP_calcPixelLensFlare", lensLightRecord, 1},
    {"MP_calcPixelFlash", flashRecord, 1},
    {"MP_calcPixelPolarLight", polarLightRecord, 0},
    {"MP_calcPixelStructureGlow", glowRecord, 1},
    {"MP_calcPixelLightBorder", lightBorderRecord, 1},
    {"MP_calcPixelFaultExposure", lightLeakRecord, 1},
    {"MP_calcPixelStructureFirework", fireworkRecord, 1},
    {"MP_calcPixelStructureSpot", spotRecord, 1},
    {"MP_calcPixelStructureDust", dustRecord, 0, true, -1.0f, false, installAll},
    {"MP_calcPixelSoapBubbles", bubbleRecord, 0, true, 0.896f, true, installAll},
    {"MP_calcPixelAirBubbles", bubbleRecord, 0, true, 0.768f, true, installAll},
    {"MP_calcPixelSnow", snowRecord, 0, true, 1.0f, true, installAll},
    {"MP_calcPixelRain", rainRecord, 8, true, -1.0f, true},
    {"MP_calcPixelStars", starsRecord, 8},
    {"MP_calcPixelMoon", moonRecord, 8, true, -1.0f, false, installAll},
    {"MP_calcPixelAddFrame", mappingRecord<2, 1>, 8},
    {"MP_calcPixelOffset", mappingRecord<2, -1>, 8},
    {"MP_calcPixelPerspective", mappingRecord<4, 3>, 8},
    {"MP_calcPixelTrapez", mappingRecord<4, -1>, 8},
    {"MP_calcPixelHorMirror", mappingRecord<2, 1>, 8},
    {"MP_calcPixelVerMirror", mappingRecord<2, 1>, 8},
    // Column bands: the first of the two blocks ends at the middle column.
    {"MP_calcPixelReflection", mappingRecord<4, 3>, 8},
    {"MP_calcPixelBorder", mappingRecord<3, -1>, 8, false},
    {"MP_calcPixelTiltFog", structureRecord<520, 3, 6>, 8, false},
    {"MP_calcPixelOrnament", mappingRecord<8, -1>, 1, false},
};

void releaseTextures()
{
    for (int slot : g_filledSlots)
        MP_UI_FreeTextureData(slot);
    g_filledSlots.clear();
}

class EffectKernelTest : public ArtisticTest
{
protected:
    void TearDown() override
    {
        releaseTextures();
        ArtisticTest::TearDown();
    }
};

TEST_F(EffectKernelTest, EmptyPictureIsAnsweredWithoutWriting)
{
    Image in = TestPicture::natural(8, 8, 1), out = TestPicture::uniform(8, 8, 77);
    for (const EffectKernel &k : kKernels)
        for (auto [w, h] : {std::pair{8u, 0u}, {0u, 8u}, {(unsigned)-8, 8u}, {8u, (unsigned)-1}}) {
            MP_Params p = k.record();
            EXPECT_EQ(MP_UI_executeKernel(k.name, w, h, in.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f, 1.0f), 0)
                << k.name;
            EXPECT_EQ(firstDifference(out, TestPicture::uniform(8, 8, 77)), -1) << k.name;
        }
}

// The image-sized allocation (the scratch image, or the aura's copy) is
// refused: -1 with the destination as it was. A driver that draws straight
// from the source into the destination has none; one that draws particles
// into the destination keeps them there and answers 0. The source stays.
TEST_F(EffectKernelTest, NoMemoryForThePictureLeavesTheDestination)
{
    const Image src = TestPicture::natural(53, 41, 1);
    for (const EffectKernel &k : kKernels) {
        if (!k.allocatesPicture)
            continue;
        const auto textures = k.textures ? k.textures() : nullptr;
        Image in = src, out = TestPicture::uniform(53, 41, 77);
        MP_Params p = k.record();
        MP_ClearBuffer();
        FailingAlloc::Scope fail((size_t)53 * 41 * 6);
        EXPECT_EQ(MP_UI_executeKernel(k.name, 53, 41, in.pixels(), out.pixels(), 6, 2, &p, -1, 0.0f, 1.0f),
                  k.drawsWithoutMemory ? 0 : -1)
            << k.name;
        EXPECT_TRUE(FailingAlloc::fired()) << k.name;
        EXPECT_EQ(firstDifference(in, src), -1) << k.name;
        if (!k.drawsWithoutMemory)
            EXPECT_EQ(firstDifference(out, TestPicture::uniform(53, 41, 77)), -1) << k.name;
    }
}

// 1080 rows with 8 tasks make two blocks: a driver of rhythm 1 reports after
// both (the end of its share), one of rhythm 4 or 8 after the first only
// (half of it). Particle drivers that report per bubble or snow layer end
// at their last message; a driver without messages leaves the progress at 0.
// The bytes-per-pixel arguments do not change the sizes.
TEST_F(EffectKernelTest, ProgressFollowsTheRhythmOfTheDriver)
{
    const Image src = TestPicture::natural(16, 1080, 1);
    for (const EffectKernel &k : kKernels) {
        const auto textures = k.textures ? k.textures() : nullptr;
        Image in = src, out = src;
        MP_Params p = k.record();
        MP_UI_SetIdealThreadCount(8);
        MP_UI_ResetGlobalCalculationProgress();
        ASSERT_EQ(MP_UI_executeKernel(k.name, 16, 1080, in.pixels(), out.pixels(), 2, 3, &p, 0, 0.2f, 0.4f), 0)
            << k.name;
        EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), expectedProgress(k, 0.2f, 0.4f)) << k.name;
    }
}

} // namespace
