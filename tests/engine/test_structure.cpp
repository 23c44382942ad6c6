// Structure detection by scene type: the structure buffer, the scene passes,
// the smoothing of the planes, and the blend and display of the planes.
#include "MP_blur.h"
#include "MP_structure.h"
#include "failing_alloc.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using TestPicture::Image;

namespace {

using Plane = std::vector<short>;

struct Planes {
    std::array<Plane, 4> p;
    Planes(const Image &img, short fill = 0)
    {
        for (Plane &q : p)
            q.assign((size_t)img.width * img.height, fill);
    }
};

Image filled(int width, int height, uint16_t r, uint16_t g, uint16_t b)
{
    Image img = TestPicture::uniform(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            img.at(x, y, 0) = r;
            img.at(x, y, 1) = g;
            img.at(x, y, 2) = b;
        }
    return img;
}

int detect(int scene, Image &img, Planes &planes, float smoothing)
{
    return MP_calcStructureDetection(scene, img.pixels(), nullptr, img.width, img.height, planes.p[0].data(),
                                     smoothing, planes.p[1].data(), planes.p[2].data(), planes.p[3].data());
}

class StructureTest : public FailingAlloc::Test
{
};

using StructureBuffer = StructureTest;
using SceneClassification = StructureTest;
using StructureSmoothing = StructureTest;
using StructureBlend = StructureTest;
using StructureDisplay = StructureTest;

// ---------------------------------------------------------------------------
// Structure buffer
// ---------------------------------------------------------------------------

TEST_F(StructureBuffer, LuminanceDetailAndDirectionWithWrappedNeighbours)
{
    const int w = 9, h = 7;
    Image img = TestPicture::uniform(w, h, 0);
    img.at(0, 0, 0) = img.at(0, 0, 1) = img.at(0, 0, 2) = 65535; // white corner pixel
    img.at(4, 3, 0) = 1000, img.at(4, 3, 1) = 2001, img.at(4, 3, 2) = 3;
    img.at(6, 5, 0) = 65535; // pure red
    std::vector<unsigned short> s((size_t)w * h * MP_STRUCTURE_VALUES, 1);
    MP_calcStructureBuffer(img.pixels(), w, h, s.data());
    auto at = [&](int x, int y, int k) { return (int)s[((size_t)y * w + x) * MP_STRUCTURE_VALUES + k]; };

    EXPECT_EQ(at(0, 0, 0), 65535);
    EXPECT_GE(at(0, 0, 1), 65534); // all eight neighbours differ fully
    EXPECT_EQ(at(4, 3, 0), 1251);  // (1000 + 2 * 2001 + 3) >> 2
    // The white pixel is a side neighbour (weight 2) of (1, 0), and through
    // the wrapped borders of (w - 1, 0) and (0, h - 1); a corner neighbour of
    // (w - 1, h - 1). Detail = sqrt(S / (12 * 65535)) * 65535.
    for (auto [x, y] : {std::pair{1, 0}, {w - 1, 0}, {0, h - 1}, {0, 1}})
        EXPECT_NEAR(at(x, y, 1), 26754, 1) << x << "," << y;
    EXPECT_NEAR(at(w - 1, h - 1, 1), 18918, 1);
    EXPECT_NEAR(at(1, 1, 1), 18918, 1);
    EXPECT_EQ(at(2, 2, 1), 0) << "no mark among the neighbours";

    for (int k = 2; k < 5; ++k) {
        EXPECT_EQ(at(2, 2, k), 37836) << "black takes the grey direction";
        EXPECT_EQ(at(0, 0, k), 37836) << "white has the grey direction";
    }
    EXPECT_EQ(at(6, 5, 2), 65535);
    EXPECT_EQ(at(6, 5, 3), 0);
    EXPECT_EQ(at(6, 5, 4), 0);
}

TEST_F(StructureBuffer, DisplaysWriteTheChosenValues)
{
    const int w = 5, h = 3;
    std::vector<unsigned short> s((size_t)w * h * MP_STRUCTURE_VALUES);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = (unsigned short)(i * 7 + 1);
    std::vector<unsigned short> out((size_t)w * h * 3);
    const auto expectEach = [&](int first, int step) {
        for (size_t i = 0; i < (size_t)w * h; ++i)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[i * 3 + c], s[i * MP_STRUCTURE_VALUES + first + c * step]) << i << " " << c;
    };
    MP_showStructureLuminance(nullptr, out.data(), w, h, s.data());
    expectEach(0, 0);
    MP_showStructureDetail(nullptr, out.data(), w, h, s.data());
    expectEach(1, 0);
    MP_showStructureChrominance(nullptr, out.data(), w, h, s.data());
    expectEach(2, 1);
}

// ---------------------------------------------------------------------------
// Scene classification (smoothing 0 keeps the planes hard)
// ---------------------------------------------------------------------------

struct SceneCase {
    const char *what;
    int scene;
    uint16_t r, g, b;
    std::array<short, 4> expected;
};

TEST_F(SceneClassification, UniformPicturesLandInTheirPlanes)
{
    constexpr short M = 32767;
    const SceneCase cases[] = {
        {"mid grey in Landscape: clouds", MP_SCENE_LANDSCAPE, 32768, 32768, 32768, {0, 0, M, 0}},
        {"black in Landscape: the rest", MP_SCENE_LANDSCAPE, 0, 0, 0, {0, 0, 0, M}},
        {"leaf green in Landscape: vegetation", MP_SCENE_LANDSCAPE, 144 * 257, 190 * 257, 55 * 257, {M, 0, 0, 0}},
        {"pure blue in Landscape: sky", MP_SCENE_LANDSCAPE, 0, 0, 65535, {0, M, 0, 0}},
        {"pure blue in Schneeberg: sky", MP_SCENE_SCHNEEBERG, 0, 0, 65535, {0, M, 0, 0}},
        {"light grey in Schneeberg: snow", MP_SCENE_SCHNEEBERG, 50000, 50000, 50000, {M, 0, 0, 0}},
        {"sand in Beach", MP_SCENE_BEACH, 190 * 257, 135 * 257, 105 * 257, {M, 0, 0, 0}},
        {"brick red in Altstadt: stone", MP_SCENE_ALTSTADT, 188 * 257, 134 * 257, 107 * 257, {0, M, 0, 0}},
        {"blossom red in Blumen", MP_SCENE_BLUMEN, 254 * 257, 23 * 257, 14 * 257, {0, M, 0, 0}},
        {"autumn orange in Wald", MP_SCENE_WALD, 215 * 257, 116 * 257, 75 * 257, {0, M, 0, 0}},
        {"sky blue in Wuste", MP_SCENE_WUSTE, 10 * 257, 121 * 257, 222 * 257, {0, 0, M, 0}},
        {"mid grey by luminance: midtones", MP_SCENE_LUMINANCE, 32768, 32768, 32768, {0, M, 0, 0}},
        {"bright grey by luminance: highlights", MP_SCENE_LUMINANCE, 52000, 52000, 52000, {M, 0, 0, 0}},
        {"flat grey by sharpness: low", MP_SCENE_SHARPNESS, 32768, 32768, 32768, {0, 0, M, 0}},
        {"grey by saturation: weak", MP_SCENE_SATURATION, 32768, 32768, 32768, {0, 0, M, 0}},
        {"pure red by saturation: strong", MP_SCENE_SATURATION, 65535, 0, 0, {M, 0, 0, 0}},
    };
    for (const SceneCase &c : cases) {
        Image img = filled(12, 8, c.r, c.g, c.b);
        Planes planes(img, 1234);
        ASSERT_EQ(detect(c.scene, img, planes, 0.0f), 0) << c.what;
        for (int k = 0; k < 4; ++k)
            for (short v : planes.p[k])
                ASSERT_EQ(v, c.expected[k]) << c.what << ", plane " << k;
    }
}

TEST_F(SceneClassification, SceneTypesOutsideTheListClearThePlanes)
{
    for (int scene : {0, 11, -3}) {
        Image img = TestPicture::natural(40, 30, 5);
        Planes planes(img, 1234);
        ASSERT_EQ(detect(scene, img, planes, 0.5f), 0);
        for (int k = 0; k < 4; ++k)
            for (short v : planes.p[k])
                ASSERT_EQ(v, 0) << "scene " << scene << ", plane " << k;
    }
}

TEST_F(SceneClassification, ScoredScenesMarkExactlyOnePlanePerPixel)
{
    Image img = TestPicture::natural(48, 32, 9);
    for (int scene = MP_SCENE_LANDSCAPE; scene <= MP_SCENE_SCHNEEBERG; ++scene) {
        Planes planes(img, 1234);
        ASSERT_EQ(detect(scene, img, planes, 0.0f), 0);
        for (size_t i = 0; i < planes.p[0].size(); ++i) {
            int marked = 0;
            for (const Plane &q : planes.p) {
                ASSERT_TRUE(q[i] == 0 || q[i] == 32767);
                marked += q[i] != 0;
            }
            ASSERT_EQ(marked, 1) << "scene " << scene << ", pixel " << i;
        }
    }
}

TEST_F(SceneClassification, NothingHappensWithoutScratchMemoryOrInput)
{
    Image img = TestPicture::natural(40, 30, 5);
    Planes planes(img, 1234);
    MP_ClearBuffer();
    {
        FailingAlloc::Scope fail((size_t)img.width * img.height * 10);
        EXPECT_EQ(detect(MP_SCENE_LANDSCAPE, img, planes, 0.5f), -1);
        EXPECT_TRUE(FailingAlloc::fired());
    }
    EXPECT_EQ(MP_calcStructureDetection(MP_SCENE_LANDSCAPE, nullptr, nullptr, img.width, img.height,
                                        planes.p[0].data(), 0.5f, planes.p[1].data(), planes.p[2].data(),
                                        planes.p[3].data()),
              -1);
    EXPECT_EQ(MP_calcStructureDetection(MP_SCENE_LANDSCAPE, img.pixels(), nullptr, img.width, img.height,
                                        planes.p[0].data(), 0.5f, nullptr, planes.p[2].data(), planes.p[3].data()),
              -1);
    for (const Plane &q : planes.p)
        for (short v : q)
            ASSERT_EQ(v, 1234);
}

// ---------------------------------------------------------------------------
// Smoothing
// ---------------------------------------------------------------------------

// Left half leaf green, right half sky blue, a grey band below.
Image regions(int w, int h)
{
    Image img = filled(w, h, 144 * 257, 190 * 257, 55 * 257);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (y >= h * 3 / 4)
                img.at(x, y, 0) = img.at(x, y, 1) = img.at(x, y, 2) = 32768;
            else if (x >= w / 2)
                img.at(x, y, 0) = 2570, img.at(x, y, 1) = 31097, img.at(x, y, 2) = 57054;
        }
    return img;
}

TEST_F(StructureSmoothing, PlanesAreTheHardPlanesBlurredTwiceWithHalfTheRadius)
{
    // 64 x 48 at smoothing 0.5: radius 64 * 0.48 * (0.5^1.5 * 0.5) = 5.43,
    // two passes of radius 2.
    struct Case {
        int panorama;
        int (*blur)(int, int, short *, short *, int, int, MP_Params *);
    } cases[] = {{0, MP_BlurSignedShortBuffer}, {1, MP_BlurSignedShortBufferNoClip}};
    for (const Case &c : cases) {
        MP_UI_SetPanoramaMode(c.panorama);
        Image img = regions(64, 48);
        Planes hard(img), soft(img);
        ASSERT_EQ(detect(MP_SCENE_LANDSCAPE, img, hard, 0.0f), 0);
        ASSERT_EQ(detect(MP_SCENE_LANDSCAPE, img, soft, 0.5f), 0);
        MP_Params params{};
        params.p[0][0] = 4.0f;
        params.p[1][0] = 2.0f;
        for (int k = 0; k < 3; ++k) {
            Plane expected = hard.p[k];
            ASSERT_EQ(c.blur(img.width, img.height, expected.data(), expected.data(), 2, 2, &params), 0);
            EXPECT_EQ(soft.p[k], expected) << "panorama " << c.panorama << ", plane " << k;
            EXPECT_NE(soft.p[k], hard.p[k]);
        }
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(StructureSmoothing, OneAndEightThreadsGiveTheSamePlanes)
{
    Image img = TestPicture::natural(96, 64, 11);
    Planes one(img), eight(img);
    MP_UI_SetIdealThreadCount(1);
    ASSERT_EQ(detect(MP_SCENE_WALD, img, one, 0.4f), 0);
    MP_UI_SetIdealThreadCount(8);
    ASSERT_EQ(detect(MP_SCENE_WALD, img, eight, 0.4f), 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(one.p[k], eight.p[k]) << "plane " << k;
}

// ---------------------------------------------------------------------------
// Blend and display
// ---------------------------------------------------------------------------

struct BlendCase {
    const char *what;
    std::array<float, 4> strengths;
    std::array<short, 4> planes;
    uint16_t source, edited, expected;
};

TEST_F(StructureBlend, MixesByTheWeightedPlanes)
{
    constexpr short M = 32767;
    const BlendCase cases[] = {
        {"strength 1 on a marked pixel: k = 16383", {1, 0, 0, 0}, {M, 0, 0, 0}, 1000, 3000, 2999},
        {"strength 1 where another plane is marked: source", {1, 0, 0, 0}, {0, M, 0, 0}, 1000, 3000, 1000},
        {"strength 0.5", {0, 0.5f, 0, 0}, {0, M, 0, 0}, 1000, 3000, 1999},
        {"two half planes at strength 1: k = 16384", {1, 1, 0, 0}, {16384, 16384, 0, 0}, 1000, 3000, 3000},
        {"strength 2 extrapolates", {0, 0, 2, 0}, {0, 0, M, 0}, 1000, 3000, 4999},
        {"k limited to 32767", {2, 2, 0, 0}, {M, M, 0, 0}, 1000, 3000, 4999},
        {"extrapolation limited above", {0, 0, 0, 2}, {0, 0, 0, M}, 10000, 60000, 65535},
        {"extrapolation limited below", {0, 0, 0, 2}, {0, 0, 0, M}, 60000, 10000, 0},
    };
    for (const BlendCase &c : cases) {
        Image source = filled(3, 2, c.source, c.source, c.source);
        Image edited = filled(3, 2, c.edited, c.edited, c.edited);
        Planes planes(source);
        for (int k = 0; k < 4; ++k)
            planes.p[k].assign(6, c.planes[k]);
        MP_blendStructureDetection(source.pixels(), edited.pixels(), 3, 2, planes.p[0].data(), planes.p[1].data(),
                                   c.strengths[0], c.strengths[1], c.strengths[2], c.strengths[3],
                                   planes.p[2].data(), planes.p[3].data());
        for (uint16_t v : edited.data)
            ASSERT_EQ(v, c.expected) << c.what;
    }
}

TEST_F(StructureBlend, StrengthOneOnDetectedPlaneGivesTheEditThere)
{
    Image img = regions(32, 24);
    Planes planes(img);
    ASSERT_EQ(detect(MP_SCENE_LANDSCAPE, img, planes, 0.0f), 0);
    const Image source = TestPicture::natural(32, 24, 3);
    Image edited = TestPicture::natural(32, 24, 4);
    const Image before = edited;
    MP_blendStructureDetection(source.data.data(), edited.pixels(), 32, 24, planes.p[0].data(), planes.p[1].data(),
                               1.0f, 0.0f, 0.0f, 0.0f, planes.p[2].data(), planes.p[3].data());
    for (size_t i = 0; i < planes.p[0].size(); ++i)
        for (int c = 0; c < 3; ++c) {
            const int e = before.data[i * 3 + c], s = source.data[i * 3 + c], got = edited.data[i * 3 + c];
            if (planes.p[0][i])
                ASSERT_NEAR(got, e, 4) << i;
            else
                ASSERT_EQ(got, s) << i;
        }
}

TEST_F(StructureDisplay, PaintsPlanesInTheirColours)
{
    Image out = TestPicture::uniform(2, 1, 7);
    // Pixel 0: plane 0 full (orange); pixel 1: plane 1 half (blue) plus
    // plane 2 and 3 full in white, which saturates.
    Plane p0 = {32767, 0}, p1 = {0, 16384}, p2 = {0, 32767}, p3 = {0, 32767};
    MP_showStructureDetection(nullptr, out.pixels(), 2, 1, p0.data(), p1.data(), 1.0f, 1.0f, 1.0f, 1.0f, p2.data(),
                              p3.data(), 0xFF8000, 0x0000FF, 0xFFFFFF, 0xFFFFFF);
    EXPECT_EQ(out.at(0, 0, 0), 65535);
    EXPECT_EQ(out.at(0, 0, 1), 128 * 257);
    EXPECT_EQ(out.at(0, 0, 2), 0);
    EXPECT_EQ(out.at(1, 0, 0), 65535);
    EXPECT_EQ(out.at(1, 0, 2), 65535);

    Plane half = {16384, 0}, none = {0, 0};
    MP_showStructureDetection(nullptr, out.pixels(), 2, 1, half.data(), none.data(), 1.0f, 0.0f, 0.0f, 0.0f,
                              none.data(), none.data(), 0x0000FF, 0, 0, 0);
    EXPECT_EQ(out.at(0, 0, 2), 128 * 255); // trunc(65536 * 16384 / (255 * 32767)) = 128
    EXPECT_EQ(out.at(1, 0, 2), 0);
}

} // namespace
