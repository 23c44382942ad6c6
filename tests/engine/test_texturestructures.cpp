// Texture structure kernels: lit reliefs, displacements, stretched
// overlays, and the tone, light and double-exposure structures. One table
// runs what they share (neutral settings, texture slots, threads, in place,
// geometry); the rest checks what each adds.
#include "MP_stats.h"
#include "artistic_testing.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace ArtisticTesting;

// A texture of the kind a kernel reads with some relief in every channel.
int pattern(int x, int y, int c) { return (x * 29 + y * 53 + c * 71 + (x * y) % 17) % 256; }
int pattern16(int x, int y, int c) { return pattern(x, y, c) * 257; }

struct Structure {
    const char *name;
    int first, last; // the slots p[0][0] = 0 and 1 choose
    int itemSize;
    int layer; // layer slot; the geometry slot follows it
    // Settings under which the photograph comes back (through the float
    // round trip, or exactly), null when the kernel has none.
    void (*neutral)(MP_Params &);
    bool neutralExact;
    void (*strong)(MP_Params &);
    bool stretched; // ends with the automatic black and white point
};

void sliders(MP_Params &p, std::initializer_list<std::pair<int, float>> values)
{
    for (auto [slot, v] : values)
        p.p[slot][0] = v;
}
void position(MP_Params &p, int slot, float x, float y) { p.p[slot][0] = x, p.p[slot][1] = y; }

const Structure kStructures[] = {
    {"MP_calcPixelStructurePuzzle", 33, 39, 3, 4, nullptr, false,
     [](MP_Params &p) { sliders(p, {{1, 0.6f}, {2, 0.8f}}), position(p, 3, 0.2f, 0.7f); }},
    {"MP_calcPixelStructureWave", 400, 403, 3, 4,
     [](MP_Params &p) { sliders(p, {{1, 0.0f}, {2, 0.0f}}), position(p, 3, 0.9f, 0.1f); }, false,
     [](MP_Params &p) { sliders(p, {{1, 1.0f}, {2, 0.05f}}), position(p, 3, 0.2f, 0.7f); }},
    {"MP_calcPixelStructureMetal", 25, 31, 3, 5,
     [](MP_Params &p) { sliders(p, {{1, 0.7f}, {2, 0.0f}, {3, 0.0f}}), position(p, 4, 0.9f, 0.1f); }, false,
     [](MP_Params &p) { sliders(p, {{1, 0.5f}, {2, 1.0f}, {3, 0.5f}}), position(p, 4, 0.3f, 0.6f); }},
    {"MP_calcPixelGlasStruct", 2, 2, 6, 3,
     [](MP_Params &p) { sliders(p, {{0, 0.5f}, {1, 0.0f}}), position(p, 2, 0.9f, 0.1f); }, false,
     [](MP_Params &p) { sliders(p, {{0, 0.5f}, {1, 1.0f}}), position(p, 2, 0.2f, 0.8f); }},
    {"MP_calcPixelStructurePaper", 18, 24, 3, 4,
     [](MP_Params &p) { sliders(p, {{1, 0.3f}, {2, 0.0f}}), p.p[3][2] = 1.0f, p.p[3][4] = 0.4f; }, false,
     [](MP_Params &p) { sliders(p, {{1, 0.3f}, {2, 1.0f}}), p.p[3][2] = 1.0f, p.p[3][3] = 0.5f; }},
    {"MP_calcPixelStructureCrack", 11, 17, 3, 4, [](MP_Params &p) { sliders(p, {{1, 0.4f}, {2, 0.0f}, {3, 0.0f}}); },
     false, [](MP_Params &p) { sliders(p, {{1, 0.4f}, {2, 1.0f}, {3, 1.0f}}); }},
    {"MP_calcPixelStructureLinen", 46, 52, 3, 4, [](MP_Params &p) { sliders(p, {{1, 0.4f}, {2, 0.0f}, {3, 0.0f}}); },
     false, [](MP_Params &p) { sliders(p, {{1, 0.4f}, {2, 1.0f}, {3, 1.0f}}); }},
    {"MP_calcPixelStructureCloth", 4, 10, 3, 4, [](MP_Params &p) { sliders(p, {{1, 0.4f}, {2, 0.0f}, {3, 0.0f}}); },
     false, [](MP_Params &p) { sliders(p, {{1, 0.4f}, {2, 1.0f}, {3, 1.0f}}); }},
    {"MP_calcPixelStructureStone", 200, 227, 3, 6,
     [](MP_Params &p) { sliders(p, {{1, 0.5f}, {2, 0.0f}, {3, 0.0f}, {4, 0.3f}}), position(p, 5, 0.2f, 0.9f); },
     false,
     [](MP_Params &p) { sliders(p, {{1, 0.5f}, {2, 1.0f}, {3, 1.0f}, {4, 0.3f}}), position(p, 5, 0.2f, 0.9f); }},
    {"MP_calcPixelStructureVignette", 240, 260, 3, 4,
     [](MP_Params &p) { sliders(p, {{1, 0.5f}, {2, 0.7f}}), position(p, 3, 0.3f, 0.6f); }, true,
     [](MP_Params &p) { sliders(p, {{1, 1.0f}, {2, 0.5f}}), position(p, 3, 0.4f, 0.6f); }},
    {"MP_calcPixelStructureProjection", 340, 345, 3, 4, nullptr, false,
     [](MP_Params &p) { sliders(p, {{1, 0.5f}, {2, 0.3f}, {3, 1.0f}}); }},
    {"MP_calcPixelStructureFilmframe", 300, 329, 3, 2, [](MP_Params &p) { sliders(p, {{1, 0.0f}}); }, false,
     [](MP_Params &p) { sliders(p, {{1, 1.0f}}); }},
    {"MP_calcPixelStructureTone", 140, 171, 6, 8,
     [](MP_Params &p) {
         sliders(p, {{1, 0.8f}, {2, 0.375f}, {3, 0.3f}, {4, 0.7f}, {5, 0.3f}, {6, 0.6f}});
         TestKernel::setFlatCurve(p, 7, 0.0f);
     },
     false,
     [](MP_Params &p) {
         sliders(p, {{1, 0.8f}, {2, 0.375f}, {3, 0.3f}, {4, 0.7f}, {5, 0.3f}, {6, 0.6f}});
         TestKernel::setSCurve(p, 7);
     }},
    {"MP_calcPixelStructureLight", 110, 139, 6, 6, nullptr, false,
     [](MP_Params &p) {
         sliders(p, {{1, 0.7f}, {2, 0.6f}, {3, 0.8f}}), position(p, 4, 0.4f, 0.6f);
         TestKernel::setSCurve(p, 5);
     },
     true},
    {"MP_calcPixelStructureDouble", 280, 291, 3, 6,
     [](MP_Params &p) {
         sliders(p, {{1, 0.8f}, {2, 0.9f}, {3, 0.3f}}), position(p, 4, 0.3f, 0.5f);
         TestKernel::setFlatCurve(p, 5, 0.0f);
     },
     false,
     [](MP_Params &p) {
         sliders(p, {{1, 0.8f}, {2, 0.9f}, {3, 0.3f}}), position(p, 4, 0.3f, 0.5f);
         TestKernel::setSCurve(p, 5);
     }},
};

// The record of a kernel: layer slot at mode 0 and 100 %, p[0][0] and the
// settings of `set`.
MP_Params recordOf(const Structure &k, float texture, void (*set)(MP_Params &))
{
    MP_Params p = record(k.layer);
    p.p[0][0] = texture;
    set(p);
    return p;
}

// The slot filled with the pattern in the kernel's own texel kind.
std::unique_ptr<TextureSlot> fill(const Structure &k, int slot, int size = 16)
{
    return std::make_unique<TextureSlot>(slot, size, size, k.itemSize, k.itemSize == 3 ? pattern : pattern16);
}

Image roundTripped(const Image &src)
{
    Image out = src;
    for (uint16_t &v : out.data)
        v = roundTrip(v);
    return out;
}

class TextureStructureTest : public ArtisticTest
{
};

// Zero strength and shift (a tone curve at 0 for Tone and Double; Vignette
// at its middle strength) give the photograph back whatever the texture.
TEST_F(TextureStructureTest, NeutralSettingsGiveThePhotographBack)
{
    const Image src = TestPicture::natural(57, 43, 3);
    for (const Structure &k : kStructures) {
        if (!k.neutral)
            continue;
        const auto tex = fill(k, k.first);
        const Image expected = k.neutralExact ? src : roundTripped(src);
        for (int threads : {1, 8}) {
            const Image out = apply(k.name, src, recordOf(k, 0.0f, k.neutral), threads, threads == 8);
            EXPECT_EQ(firstDifference(out, expected), -1) << k.name << ", threads " << threads;
        }
    }
}

// An empty slot, or one holding texels of the other kind, is answered with
// -1 and the destination as it was.
TEST_F(TextureStructureTest, MissingOrWrongKindOfTextureLeavesTheDestination)
{
    Image in = TestPicture::natural(31, 23, 5);
    const Image before = TestPicture::uniform(31, 23, 4321);
    for (const Structure &k : kStructures) {
        MP_UI_FreeTextureData(k.first);
        for (bool wrongKind : {false, true}) {
            std::unique_ptr<TextureSlot> tex;
            if (wrongKind)
                tex = std::make_unique<TextureSlot>(k.first, 16, 16, k.itemSize == 3 ? 6 : 3, pattern);
            Image out = before;
            MP_Params p = recordOf(k, 0.0f, k.strong);
            EXPECT_EQ(MP_UI_executeKernel(k.name, 31, 23, in.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f, 1.0f), -1)
                << k.name << (wrongKind ? ", wrong kind" : ", empty");
            EXPECT_EQ(firstDifference(out, before), -1) << k.name;
        }
    }
}

// A texture slider beyond 1 chooses the last texture of the range.
TEST_F(TextureStructureTest, TextureSliderAboveOneActsAsOne)
{
    const Image src = TestPicture::natural(40, 30, 6);
    for (const Structure &k : kStructures) {
        const auto tex = fill(k, k.last);
        int result = -2;
        const Image beyond = apply(k.name, src, recordOf(k, 7.0f, k.strong), 4, false, &result);
        EXPECT_EQ(result, 0) << k.name;
        EXPECT_EQ(firstDifference(beyond, apply(k.name, src, recordOf(k, 1.0f, k.strong))), -1) << k.name;
    }
}

// The strong settings change the picture, and the bytes are the same with
// 1 and 8 tasks, in place and into a second buffer.
TEST_F(TextureStructureTest, SameBytesWithAnyThreadCountInPlaceOrNot)
{
    const Image src = TestPicture::natural(61, 150, 7);
    for (const Structure &k : kStructures) {
        const auto tex = fill(k, k.first, 24);
        // Double's slot 280 takes the photograph: run it twice the same way.
        const Image reference = apply(k.name, src, recordOf(k, 0.0f, k.strong), 1, false);
        EXPECT_NE(firstDifference(reference, roundTripped(src)), -1) << k.name;
        for (int threads : {1, 8})
            for (bool inPlace : {false, true})
                EXPECT_EQ(firstDifference(apply(k.name, src, recordOf(k, 0.0f, k.strong), threads, inPlace), reference),
                          -1)
                    << k.name << ", threads " << threads << (inPlace ? ", in place" : "");
    }
}

// With a geometry set the pixels outside it keep the source (through the
// round trip; twice for a kernel that ends with the stretch), the pixels
// inside change.
TEST_F(TextureStructureTest, OutsideTheGeometryTheSourceStays)
{
    const Image src = TestPicture::natural(120, 80, 9);
    const float set[8] = {1.0f, 0.2f, 0.9f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f};
    for (const Structure &k : kStructures) {
        const auto tex = fill(k, k.first);
        MP_Params p = recordOf(k, 0.0f, k.strong);
        std::copy(set, set + 8, p.p[k.layer + 1]);
        const Image out = apply(k.name, src, p, 8, true);
        bool changedInside = false;
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x)
                for (int c = 0; c < 3; ++c) {
                    uint16_t kept = roundTrip(src.at(x, y, c));
                    if (k.stretched)
                        kept = roundTrip(kept);
                    if (x >= 75)
                        ASSERT_EQ(out.at(x, y, c), kept) << k.name << " at " << x << "," << y;
                    else if (x > 10 && x < 45)
                        changedInside |= out.at(x, y, c) != kept;
                }
        EXPECT_TRUE(changedInside) << k.name;
    }
}

// A flat puzzle texel under a light from straight above has cosine 1: every
// sample becomes min(65535, trunc(1.2 v)), whatever the strength. 0.49
// chooses trunc(6 x 0.49 + 0.05) = 2, texture 35 (the only one filled).
TEST_F(TextureStructureTest, FlatPuzzleLitFromAboveBrightensByAFifth)
{
    MP_UI_FreeTextureData(33);
    TextureSlot flat(35, 16, 16, 3, [](int x, int y, int c) { return c == 1 ? (x * 7 + y) % 256 : 128; });
    const Image src = TestPicture::natural(50, 40, 8);
    for (float strength : {0.0f, 0.5f, 1.0f}) {
        MP_Params p = record(4);
        sliders(p, {{0, 0.49f}, {1, 0.7f}, {2, strength}});
        position(p, 3, 0.5f, 0.5f);
        const Image out = apply("MP_calcPixelStructurePuzzle", src, p);
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_EQ(out.data[i], (uint16_t)std::min(65535, (int)((float)src.data[i] * 1.2f)))
                << "sample " << i << ", strength " << strength;
    }
}

// Over a black mask the vignette factor is 1 - s: 3 at the brightening end
// (10000 becomes 30000), -1 at the darkening end (0).
TEST_F(TextureStructureTest, VignetteOverBlackMaskSpansBrightToBlack)
{
    TextureSlot black(240, 16, 16, 3, [](int, int, int) { return 0; });
    const Image src = TestPicture::uniform(30, 20, 10000);
    for (auto [strength, expected] : {std::pair{0.0f, 30000}, {1.0f, 0}, {0.25f, 20000}}) {
        MP_Params p = record(4);
        sliders(p, {{1, strength}, {2, 0.4f}});
        position(p, 3, 0.5f, 0.5f);
        const Image out = apply("MP_calcPixelStructureVignette", src, p);
        EXPECT_EQ(firstDifference(out, TestPicture::uniform(30, 20, (uint16_t)expected)), -1) << strength;
    }
}

// With zoom offset 0 and a texture of zeros the projection reads the
// photograph at its own place (0.9 of it at mix 1); the switch shows it
// turned by half a turn.
TEST_F(TextureStructureTest, ProjectionShowsThePhotographTurnedByTheSwitch)
{
    TextureSlot zero(340, 16, 16, 3, [](int, int, int) { return 0; });
    const Image src = TestPicture::natural(40, 30, 10);
    MP_Params p = record(4);
    sliders(p, {{1, 1.0f}, {2, 1.0f}, {3, 0.0f}});
    const Image upright = apply("MP_calcPixelStructureProjection", src, p);
    p.p[3][0] = 1.0f;
    const Image turned = apply("MP_calcPixelStructureProjection", src, p);
    for (int y = 1; y < src.height; ++y)
        for (int x = 1; x < src.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const float s = (float)src.at(x, y, c) * kUnit;
                // The positions pass through (t - 0.5) A + 0.5 and 1 - c,
                // so they may lie a hair beside the pixel (a few units of
                // the integer bilinear weights).
                ASSERT_NEAR(upright.at(x, y, c), (int)((s * 0.9f) * 65535.0f), 4) << x << "," << y;
                ASSERT_NEAR(turned.at(src.width - x, src.height - y, c), upright.at(x, y, c), 4) << x << "," << y;
            }
}

// When the turn of the texture cannot get its working image, Stone and
// Tone answer -1 and leave the destination as it was.
TEST_F(TextureStructureTest, FailedTextureTurnLeavesTheDestination)
{
    Image in = TestPicture::natural(30, 20, 11);
    const Image before = TestPicture::uniform(30, 20, 999);
    struct Case {
        const char *name;
        int slot, itemSize, layer;
        int nth; // the turn's own image is the n-th allocation of the texture's size
    };
    for (const Case &c : {Case{"MP_calcPixelStructureStone", 200, 3, 6, 3}, Case{"MP_calcPixelStructureTone", 140, 6, 8, 2}}) {
        TextureSlot tex(c.slot, 17, 13, c.itemSize, pattern);
        Image out = before;
        MP_Params p = record(c.layer);
        sliders(p, {{1, 0.5f}, {2, 0.7f}, {3, 0.5f}, {4, 0.3f}});
        FailingAlloc::Scope fail((size_t)17 * 13 * 6, c.nth);
        EXPECT_EQ(MP_UI_executeKernel(c.name, 30, 20, in.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f, 1.0f), -1)
            << c.name;
        EXPECT_TRUE(FailingAlloc::fired()) << c.name;
        EXPECT_EQ(firstDifference(out, before), -1) << c.name;
    }
}

// Tone with strength 0, no pulls and a curve at 1: the pixel only passes
// the pull, (s + 0.001) x 0.999.
TEST_F(TextureStructureTest, ToneWithoutStrengthOnlyPullsTowardGrey)
{
    TextureSlot tex(140, 16, 16, 6, pattern16);
    const Image src = TestPicture::natural(40, 30, 12);
    MP_Params p = record(8);
    sliders(p, {{1, 0.0f}, {2, 0.5f}, {3, 0.7f}, {4, 0.2f}, {5, 0.0f}, {6, 0.0f}});
    TestKernel::setFlatCurve(p, 7, 1.0f);
    const Image out = apply("MP_calcPixelStructureTone", src, p);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(out.data[i], (int)(((float)src.data[i] * kUnit + 0.001f) * 0.999f * 65535.0f), 1) << i;
}

// Double with texture 280 resamples the photograph to the slot's size and
// leaves the high bytes there: of every pixel when the sizes agree, of the
// one grey of a flat photograph otherwise.
TEST_F(TextureStructureTest, DoubleLeavesThePhotographInSlot280)
{
    struct Case {
        int texW, texH;
        Image photo;
    };
    Case cases[] = {{32, 24, TestPicture::natural(32, 24, 13)}, {16, 16, TestPicture::uniform(40, 30, 0x9A37)}};
    for (Case &c : cases) {
        TextureSlot tex(280, c.texW, c.texH, 3, [](int, int, int) { return 7; });
        MP_Params p = record(6);
        sliders(p, {{0, 0.0f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}});
        TestKernel::setSCurve(p, 5);
        apply("MP_calcPixelStructureDouble", c.photo, p);
        const auto *bytes = static_cast<const uint8_t *>(MP_UI_GetTexturePointer(280));
        for (int y = 0; y < c.texH; ++y)
            for (int x = 0; x < c.texW; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const int expected = c.photo.width == c.texW ? c.photo.at(x, y, ch) >> 8 : 0x9A;
                    ASSERT_EQ(bytes[3 * (y * c.texW + x) + ch], expected) << x << "," << y;
                }
    }
}

// Light ends with the stretch: with the curve at 0 the light adds nothing,
// so a flat grey stays and two greys become (nearly) black and white. The
// stretch runs in place on the result, in the layer slot's mode and
// opacity, over the caller's geometry slot as it was filled.
TEST_F(TextureStructureTest, LightEndsWithTheBlackAndWhitePoint)
{
    TextureSlot tex(110, 16, 16, 6, pattern16);
    MP_Params p = record(6);
    sliders(p, {{1, 0.8f}, {2, 0.3f}, {3, 0.9f}});
    TestKernel::setFlatCurve(p, 5, 0.0f);
    const Image flat = TestPicture::uniform(30, 20, 20000);
    EXPECT_EQ(firstDifference(apply("MP_calcPixelStructureLight", flat, p), roundTripped(flat)), -1);

    const Image twoGreys = picture(30, 20, [](int x, int, int) { return x < 15 ? 20000 : 40000; });
    const Image out = apply("MP_calcPixelStructureLight", twoGreys, p);
    // The integer luminance weights sum to a little less than 1.
    EXPECT_LE(out.at(3, 5, 1), 16);
    EXPECT_EQ(out.at(25, 5, 1), 65535);

    const float set[8] = {1.0f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f};
    std::copy(set, set + 8, p.p[7]);
    p.p[6][0] = 3.0f, p.p[6][1] = 80.0f;
    Image in = twoGreys, dst = twoGreys;
    FinishRecorder finish;
    ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelStructureLight", 30, 20, in.pixels(), dst.pixels(), 6, 6, &p, -1, 0.0f,
                                  1.0f),
              0);
    EXPECT_EQ(finish.source, dst.pixels());
    EXPECT_EQ(finish.dest, dst.pixels());
    EXPECT_EQ(finish.params.p[0][0], 3.0f);
    EXPECT_FLOAT_EQ(finish.params.p[0][1], 80.0f);
    EXPECT_EQ(std::memcmp(finish.params.p[1], set, sizeof set), 0);
    EXPECT_LT(finish.params.lummin, finish.params.lummax);
}

} // namespace
