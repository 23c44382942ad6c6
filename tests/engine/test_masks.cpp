// The effect mask store, its blend and the mask operators: a fresh store
// lets everything through, the blend's integer weights, each operator's
// criterion and slots, the shaping steps and the failure answers.
#include "MP_calc.h"
#include "MP_masks.h"
#include "failing_alloc.h"
#include "kernelparams.h"
#include "kernels/masks/MP_calc_mask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using TestPicture::Image;

namespace {

using U16 = std::vector<unsigned short>;
using RGB = std::array<unsigned short, 3>;

const char *const kMaskKernels[] = {
    "MP_calcPixelMaskDetail",     "MP_calcPixelMaskLuminance", "MP_calcPixelMaskSaturation",
    "MP_calcPixelMaskColor",      "MP_calcPixelMaskHighlights", "MP_calcPixelMaskShadows",
    "MP_calcPixelMaskChannelR",   "MP_calcPixelMaskChannelG",  "MP_calcPixelMaskChannelB",
    "MP_calcPixelMaskMinMax",     "MP_calcPixelMaskGradation"};

// Vertical bands of equal width, one colour each.
Image bands(int width, int height, const std::vector<RGB> &colours)
{
    Image img;
    img.width = width;
    img.height = height;
    img.data.resize((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = colours[(size_t)x * colours.size() / width][c];
    return img;
}

RGB grey(unsigned short v) { return RGB{v, v, v}; }

class MaskTest : public FailingAlloc::Test
{
protected:
    void TearDown() override
    {
        MP_FXMaskBufferFree();
        MP_UI_SetPanoramaMode(0);
        FailingAlloc::Test::TearDown();
    }

    // A record for the picture with the given slot values at entry 0.
    std::unique_ptr<MP_Params> record(const Image &img, std::vector<float> slots)
    {
        auto p = TestKernel::makeParams(img.width, img.height);
        for (size_t k = 0; k < slots.size(); ++k)
            p->p[k][0] = slots[k];
        return p;
    }
    // Runs a kernel in place as the operator stack does.
    static int run(const char *kernel, Image &img, MP_Params *p)
    {
        return MP_UI_executeKernel(kernel, (unsigned)img.width, (unsigned)img.height, img.pixels(), img.pixels(), 6,
                                   6, p, -1, 0.0f, 1.0f);
    }
    // A fresh store for the picture, the kernel run in place, the mask read back.
    U16 freshMask(const char *kernel, Image &img, MP_Params *p)
    {
        MP_FXMaskBufferFree();
        MP_FXMaskBufferCreate((unsigned)img.width, (unsigned)img.height);
        EXPECT_EQ(run(kernel, img, p), 0) << kernel;
        return mask(img.width, img.height);
    }
    static U16 mask(int w, int h)
    {
        const unsigned short *m = MP_FXMaskBufferGetMask();
        return m ? U16(m, m + (size_t)w * h) : U16();
    }
};

// ---------------------------------------------------------------------------
// Store
// ---------------------------------------------------------------------------

TEST_F(MaskTest, StoreLetsEverythingThroughKeepsAnActiveStoreAndFreesTwice)
{
    MP_FXMaskBufferCreate(64, 48);
    EXPECT_EQ(MP_FXMaskBufferGetWidth(), 64);
    EXPECT_EQ(MP_FXMaskBufferGetHeight(), 48);
    ASSERT_NE(MP_FXMaskBufferGetImage(), nullptr);
    ASSERT_NE(MP_FXMaskBufferGetCalcBuffer(), nullptr);
    U16 m = mask(64, 48);
    EXPECT_TRUE(std::all_of(m.begin(), m.end(), [](unsigned short v) { return v == 65535; }));

    // A second create keeps the store, its size and its narrowed mask.
    unsigned short *image = MP_FXMaskBufferGetImage();
    MP_FXMaskBufferGetMask()[100] = 7;
    MP_FXMaskBufferCreate(32, 32);
    EXPECT_EQ(MP_FXMaskBufferGetImage(), image);
    EXPECT_EQ(MP_FXMaskBufferGetWidth(), 64);
    EXPECT_EQ(MP_FXMaskBufferGetHeight(), 48);
    EXPECT_EQ(MP_FXMaskBufferGetMask()[100], 7);

    for (int i = 0; i < 2; ++i) {
        MP_FXMaskBufferFree();
        EXPECT_EQ(MP_FXMaskBufferGetImage(), nullptr);
        EXPECT_EQ(MP_FXMaskBufferGetMask(), nullptr);
        EXPECT_EQ(MP_FXMaskBufferGetCalcBuffer(), nullptr);
        EXPECT_EQ(MP_FXMaskBufferGetWidth(), 0);
        EXPECT_EQ(MP_FXMaskBufferGetHeight(), 0);
    }
}

TEST_F(MaskTest, SizesThatCannotBeHeldLeaveTheStoreEmpty)
{
    const unsigned big = std::numeric_limits<int>::max(); // bytes beyond the address space
    const struct {
        unsigned w, h;
        size_t failBytes; // a malloc of this size is refused (0: none)
    } cases[] = {
        {0, 10, 0}, {10, 0, 0}, {0x80000000u, 1, 0}, {big, big, 0},
        {64, 48, 64 * 48 * 6},     // image buffer
        {64, 48, 64 * 48 * 2},     // mask buffer (the first of its size)
    };
    for (const auto &c : cases) {
        if (c.failBytes)
            FailingAlloc::failNth(c.failBytes);
        MP_FXMaskBufferCreate(c.w, c.h);
        FailingAlloc::disarm();
        EXPECT_EQ(MP_FXMaskBufferGetImage(), nullptr) << c.w << "x" << c.h;
        EXPECT_EQ(MP_FXMaskBufferGetMask(), nullptr);
        EXPECT_EQ(MP_FXMaskBufferGetCalcBuffer(), nullptr);
        EXPECT_EQ(MP_FXMaskBufferGetWidth(), 0);
        EXPECT_EQ(MP_FXMaskBufferGetHeight(), 0);
    }
    // The calc buffer, the second plane of that size.
    FailingAlloc::Scope fail(64 * 48 * 2, 2);
    MP_FXMaskBufferCreate(64, 48);
    EXPECT_TRUE(FailingAlloc::fired());
    EXPECT_EQ(MP_FXMaskBufferGetMask(), nullptr);
    EXPECT_EQ(MP_FXMaskBufferGetWidth(), 0);
}

TEST_F(MaskTest, BlendWeighsTheImageByTheMaskInFourteenBits)
{
    const int w = 7, h = 37; // rows over several bands
    std::mt19937 rng(5);
    U16 image((size_t)w * h * 3), dest(image.size()), mask((size_t)w * h);
    for (auto &v : image)
        v = (unsigned short)rng();
    const struct {
        unsigned short mask, image, dest, expected;
    } cases[] = {
        {0, 12345, 54321, 12345},  // no effect: the image exactly
        {65535, 0, 65535, 65531},  // full effect, a slight pull toward the image
        {32768, 1001, 2000, 1500}, // m = 8192: the floor of the mean
        {3, 100, 60000, 100},      // below one step of the weight
    };
    for (const auto &c : cases) {
        std::fill(mask.begin(), mask.end(), c.mask);
        std::fill(dest.begin(), dest.end(), c.dest);
        U16 img(image.size(), c.image);
        MP_MT_BlendMaskToImage(w, h, img.data(), dest.data(), mask.data());
        EXPECT_TRUE(std::all_of(dest.begin(), dest.end(), [&](unsigned short v) { return v == c.expected; }))
            << "mask " << c.mask;
    }
    // Every row of every band: mask 0 restores a varied image exactly.
    std::fill(mask.begin(), mask.end(), 0);
    std::fill(dest.begin(), dest.end(), 9);
    MP_MT_BlendMaskToImage(w, h, image.data(), dest.data(), mask.data());
    EXPECT_EQ(dest, image);
}

TEST_F(MaskTest, BlendIgnoresMissingBuffersAndTheStoreAtAnotherSize)
{
    U16 image(16 * 16 * 3, 0), dest(image.size(), 500), mask(16 * 16, 0);
    MP_MT_BlendMaskToImage(16, 16, nullptr, dest.data(), mask.data());
    MP_MT_BlendMaskToImage(16, 16, image.data(), dest.data(), nullptr);
    MP_MT_BlendMaskToImage(16, 16, image.data(), nullptr, mask.data());
    EXPECT_TRUE(std::all_of(dest.begin(), dest.end(), [](unsigned short v) { return v == 500; }));

    // The store's own buffers hold 8 x 8 pixels: a 16 x 16 blend would read
    // past them.
    MP_FXMaskBufferCreate(8, 8);
    MP_MT_BlendMaskToImage(16, 16, MP_FXMaskBufferGetImage(), dest.data(), MP_FXMaskBufferGetMask());
    MP_MT_BlendMaskToImage(16, 16, image.data(), dest.data(), MP_FXMaskBufferGetMask());
    EXPECT_TRUE(std::all_of(dest.begin(), dest.end(), [](unsigned short v) { return v == 500; }));
}

// ---------------------------------------------------------------------------
// Operators
// ---------------------------------------------------------------------------

// "Maske - Luminanz": strength, "Maske glätten", "Luminanz addieren",
// "Maske invertieren", "Maske anzeigen".
TEST_F(MaskTest, LuminanceMaskSelectsTheBrightHalfInvertsAndShows)
{
    const Image halves = bands(16, 6, {grey(8000), grey(50000)});
    const auto expectHalves = [](const U16 &m, unsigned short left, unsigned short right) {
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(m[(size_t)y * 16 + x], x < 8 ? left : right) << x << "," << y;
    };

    Image img = halves;
    auto p = record(img, {0.5f, 0.0f, 0.5f, 0.0f, 0.0f});
    expectHalves(freshMask("MP_calcPixelMaskLuminance", img, p.get()), 0, 65532);
    EXPECT_EQ(img.data, halves.data);

    p->p[3][0] = 0.59f;
    expectHalves(freshMask("MP_calcPixelMaskLuminance", img, p.get()), 0, 65532);
    p->p[3][0] = 0.6f;
    expectHalves(freshMask("MP_calcPixelMaskLuminance", img, p.get()), 65532, 0);
    EXPECT_EQ(img.data, halves.data);

    // Shown at 1.0: every channel carries the mask's overlay value (65532
    // comes out of the single-precision write unchanged).
    p->p[3][0] = 0.0f;
    p->p[4][0] = 1.0f;
    freshMask("MP_calcPixelMaskLuminance", img, p.get());
    for (int x = 0; x < 16; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(img.at(x, 3, c), x < 8 ? 0 : 65532) << x;
}

TEST_F(MaskTest, MinMaxWithWhiteBelowBlackSelectsABandOfOneThousandth)
{
    Image img = bands(9, 4, {grey(30000), grey(32768), grey(35000)});
    // "Schwarzpunkt", "Weißpunkt", "Maske glätten", "Luminanz addieren".
    auto p = record(img, {0.5f, 0.2f, 0.0f, 0.5f, 0.0f, 0.0f});
    const U16 m = freshMask("MP_calcPixelMaskMinMax", img, p.get());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(m[(size_t)y * 9 + x], x >= 3 && x < 6 ? 65532 : 0) << x;
}

// Each operator, its slots read from their own places (the others hold
// values that would visibly change the result if read in their stead),
// selects the right half of a two-part picture.
TEST_F(MaskTest, EachOperatorSelectsThePartItsCriterionFavours)
{
    const RGB red{60000, 5000, 5000}, green{0, 60000, 0}, blue{0, 0, 60000}, pureRed{60000, 0, 0};
    std::vector<RGB> checker;
    const struct {
        const char *kernel;
        std::vector<float> slots;
        RGB left, right;
        bool checkerRight; // right half a 20000 / 40000 checker board
        unsigned short rightMin;
    } cases[] = {
        {"MP_calcPixelMaskLuminance", {0.5f, 0.0f, 0.5f, 0.0f, 0.0f}, grey(8000), grey(50000), false, 65532},
        {"MP_calcPixelMaskHighlights", {0.5f, 0.0f, 0.5f, 0.0f, 0.0f}, grey(20000), grey(60000), false, 65532},
        {"MP_calcPixelMaskShadows", {0.5f, 0.0f, 0.5f, 0.0f, 0.0f}, grey(60000), grey(5000), false, 65532},
        {"MP_calcPixelMaskSaturation", {0.5f, 0.0f, 0.5f, 0.0f, 0.0f}, grey(30000), red, false, 65532},
        {"MP_calcPixelMaskColor", {0.5f, 0.0f, 0.5f, 0.0f, 0.0f}, pureRed, blue, false, 65532},
        {"MP_calcPixelMaskChannelR", {0.5f, 0.0f, 0.5f, 0.0f, 0.0f}, green, pureRed, false, 65532},
        {"MP_calcPixelMaskChannelG", {0.5f, 0.0f, 0.5f, 0.0f, 0.0f}, pureRed, green, false, 65532},
        {"MP_calcPixelMaskChannelB", {0.5f, 0.0f, 0.5f, 0.0f, 0.0f}, pureRed, blue, false, 65532},
        {"MP_calcPixelMaskMinMax", {0.6f, 0.9f, 0.0f, 0.5f, 0.0f, 0.0f}, grey(20000), grey(50000), false, 65532},
        {"MP_calcPixelMaskGradation", {0.0f, 0.5f, 0.0f, 0.0f}, grey(8000), grey(50000), false, 65532},
        {"MP_calcPixelMaskDetail", {0.5f, 0.0f, 0.5f, 0.0f, 0.0f}, grey(30000), grey(0), true, 60000},
    };
    const int w = 12, h = 6;
    for (const auto &c : cases) {
        Image img = bands(w, h, {c.left, c.right});
        if (c.checkerRight)
            for (int y = 0; y < h; ++y)
                for (int x = w / 2; x < w; ++x)
                    for (int ch = 0; ch < 3; ++ch)
                        img.at(x, y, ch) = (x + y) % 2 ? 20000 : 40000;
        auto p = record(img, c.slots);
        p->p[5][2] = 0.0f; // colour "Farbton": blue
        p->p[5][3] = 0.0f;
        p->p[5][4] = 1.0f;
        for (int i = 0; i < 6; ++i) { // gradation curve y = x
            p->p[4][2 * i] = 0.2f * (float)i;
            p->p[4][2 * i + 1] = 0.2f * (float)i;
        }
        const Image before = img;
        const U16 m = freshMask(c.kernel, img, p.get());
        ASSERT_EQ(m.size(), (size_t)w * h);
        EXPECT_EQ(m[2 * w + 1], 0) << c.kernel;
        EXPECT_GE(m[2 * w + 9], c.rightMin) << c.kernel;
        EXPECT_LE(*std::max_element(m.begin(), m.end()), 65532) << c.kernel;
        EXPECT_EQ(img.data, before.data) << c.kernel;
    }
}

// The strength curve, the brightness term and the integer normalising,
// to the unit, against the defined single-precision arithmetic.
TEST_F(MaskTest, LuminanceCriterionIsExactThroughCurveBrightnessTermAndNormalising)
{
    const std::vector<unsigned short> levels{4000, 21000, 33000, 47000, 64000};
    std::vector<RGB> cols;
    for (unsigned short v : levels)
        cols.push_back(grey(v));
    for (const float s : {0.2f, 0.5f, 0.9f})
        for (const float a : {0.0f, 0.5f, 0.8f, 1.0f}) {
            Image img = bands(5, 3, cols);
            auto p = record(img, {s, 0.0f, a, 0.0f, 0.0f});
            const U16 m = freshMask("MP_calcPixelMaskLuminance", img, p.get());

            const int wr = (int)(p->lumr * 16384.0f), wg = (int)(p->lumg * 16384.0f), wb = (int)(p->lumb * 16384.0f);
            const float t0 = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
            const float q = s >= 0.5f ? (s - 0.5f) * 1.999f : (0.5f - s) * 1.999f;
            const float power = s >= 0.5f ? 1.0f - q * q : 1.0f + 4.0f * (q * q);
            const float d = (a - 0.5f) * 2.0f;
            const float e = a > 0.5f ? d * d : (a < 0.5f ? -(d * d) : 0.0f);
            std::vector<int> crit;
            for (unsigned short v : levels) {
                const int L = (v * wr + v * wg + v * wb) >> 14;
                const float l = (float)L * 1.5259022e-05f;
                int value = (int)(65535.0f * powf(t0 + l * (1.0f - t0), power));
                const int o = e > 0.0f ? 2 * std::max(0, L - 32768) : -(65534 - 2 * std::min(32767, L));
                if (e != 0.0f)
                    value += (int)((float)o * e);
                crit.push_back(std::min(65535, value));
            }
            const int lo = *std::min_element(crit.begin(), crit.end());
            const int hi = *std::max_element(crit.begin(), crit.end());
            for (size_t x = 0; x < levels.size(); ++x) {
                const int expected = 4 * ((crit[x] - lo) * 16383 / (hi - lo));
                EXPECT_EQ(m[x], expected) << "s " << s << " a " << a << " column " << x;
            }
        }
}

TEST_F(MaskTest, ShowOverlaysTheMaskInGreyWithTheSinglePrecisionWrite)
{
    const U16 mask{257, 0, 65535, 40000};
    const U16 image{1000, 2000, 3000, 500, 600, 700, 0, 10, 20, 65535, 0, 30000};
    const struct {
        int show;
        U16 expected;
    } cases[] = {
        {16384, {256, 256, 256, 0, 0, 0, 65535, 65535, 65535, 40000, 40000, 40000}},
        {8192, {628, 1128, 1628, 250, 300, 350, 32767, 32772, 32777, 52767, 20000, 35000}},
        {2, image}, // at most 2: nothing
    };
    for (const auto &c : cases) {
        U16 img = image;
        MP_Mask_Show(img.data(), mask.data(), 4, 1, c.show, nullptr);
        EXPECT_EQ(img, c.expected) << "show " << c.show;
    }
}

TEST_F(MaskTest, SecondOperatorNarrowsTheMaskOfTheFirst)
{
    Image img = bands(12, 3, {grey(10000), grey(40000), grey(60000)});
    MP_FXMaskBufferCreate(12, 3);
    auto upper = record(img, {0.5f, 1.0f, 0.0f, 0.5f, 0.0f, 0.0f}); // the two brighter thirds
    auto lower = record(img, {0.0f, 0.7f, 0.0f, 0.5f, 0.0f, 0.0f}); // the two darker thirds
    ASSERT_EQ(run("MP_calcPixelMaskMinMax", img, upper.get()), 0);
    ASSERT_EQ(run("MP_calcPixelMaskMinMax", img, lower.get()), 0);
    const U16 m = mask(12, 3);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(m[(size_t)12 + x], x >= 4 && x < 8 ? 65532 : 0) << x;
}

// A one-colour picture gives a flat criterion: every normalising leaves it,
// so the mask of a first operator is that flat value.
TEST_F(MaskTest, FlatPictureGivesAFlatMask)
{
    for (const char *kernel : kMaskKernels) {
        Image img = TestPicture::uniform(9, 5, 20000);
        auto p = record(img, {0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f});
        const U16 m = freshMask(kernel, img, p.get());
        ASSERT_FALSE(m.empty());
        EXPECT_TRUE(std::all_of(m.begin(), m.end(), [&](unsigned short v) { return v == m[0]; })) << kernel;
    }
}

// Out-of-range slot values act as the nearest end of their range, not a
// number as 0; a radius below one pixel and a show weight of 1 do nothing.
TEST_F(MaskTest, SlotValuesOutsideTheirRangeActAsTheirNearestEnd)
{
    const Image picture = TestPicture::natural(40, 30, 3, 4000.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        int slot;
        float value, same;
    } cases[] = {
        {1, 1.0e6f, 1.0f},    // smoothing: radius at most 50 x the scale
        {1, nan, 0.0f},
        {1, 0.0198f, 0.0f},   // radius 0.99: no blur
        {4, 5.0f, 1.0f},      // show weight at most 16384
        {4, -3.0f, 0.0f},
        {4, 0.0001f, 0.0f},   // weight 1: nothing shown
        {0, 7.0f, 1.0f},      // strength
        {2, nan, 0.0f},       // brightness term
    };
    for (const auto &c : cases) {
        Image a = picture, b = picture;
        auto pa = record(a, {0.3f, 0.2f, 0.7f, 0.0f, 0.5f});
        auto pb = record(b, {0.3f, 0.2f, 0.7f, 0.0f, 0.5f});
        pa->p[c.slot][0] = c.value;
        pb->p[c.slot][0] = c.same;
        const U16 ma = freshMask("MP_calcPixelMaskLuminance", a, pa.get());
        const U16 mb = freshMask("MP_calcPixelMaskLuminance", b, pb.get());
        EXPECT_EQ(ma, mb) << "slot " << c.slot << " value " << c.value;
        EXPECT_EQ(a.data, b.data) << "slot " << c.slot << " value " << c.value;
    }
}

TEST_F(MaskTest, SmoothingWrapsAroundTheSidesInPanoramaMode)
{
    // Only the last columns are bright: smoothing reaches the first column
    // only when the picture wraps around.
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        Image img = bands(40, 8, {grey(5000), grey(5000), grey(5000), grey(5000), grey(5000), grey(5000),
                                  grey(5000), grey(60000)});
        auto p = record(img, {0.5f, 0.06f, 0.5f, 0.0f, 0.0f}); // radius 3
        const U16 m = freshMask("MP_calcPixelMaskLuminance", img, p.get());
        EXPECT_EQ(m[4 * 40 + 20], 0);
        if (panorama)
            EXPECT_GT(m[4 * 40 + 0], 0);
        else
            EXPECT_EQ(m[4 * 40 + 0], 0);
    }
}

TEST_F(MaskTest, DetailEdgeColumnsSeeTheOppositeSideOnlyInPanoramaMode)
{
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        Image img = bands(8, 5, {grey(1000), grey(1000), grey(1000), grey(1000), grey(1000), grey(1000),
                                 grey(1000), grey(60000)});
        auto p = record(img, {0.5f, 0.0f, 0.5f, 0.0f, 0.0f});
        const U16 m = freshMask("MP_calcPixelMaskDetail", img, p.get());
        const int row = 2 * 8;
        EXPECT_EQ(m[row + 3], 0);
        if (panorama) // the same neighbourhood as column 6, by the edge rule
            EXPECT_NEAR(m[row + 0], m[row + 6], 8);
        else
            EXPECT_EQ(m[row + 0], 0);
        EXPECT_GT(m[row + 6], 30000);
    }
}

TEST_F(MaskTest, DetailOnNarrowPicturesComputesEveryColumnAsAnEdge)
{
    for (int w : {1, 2}) {
        Image img = TestPicture::natural(w, 20, 9, 3000.0f);
        auto p = record(img, {0.5f, 0.0f, 0.5f, 0.0f, 0.0f});
        const U16 m = freshMask("MP_calcPixelMaskDetail", img, p.get());
        ASSERT_EQ(m.size(), (size_t)w * 20);
        EXPECT_EQ(*std::max_element(m.begin(), m.end()), 65532) << w;
        EXPECT_EQ(*std::min_element(m.begin(), m.end()), 0) << w;
    }
}

// ---------------------------------------------------------------------------
// Failures
// ---------------------------------------------------------------------------

TEST_F(MaskTest, WithoutAStoreOrAtAnotherSizeEveryOperatorAnswersMinusTwo)
{
    for (const bool otherSize : {false, true}) {
        MP_FXMaskBufferFree();
        if (otherSize)
            MP_FXMaskBufferCreate(16, 16);
        for (const char *kernel : kMaskKernels) {
            Image img = TestPicture::natural(12, 8, 4);
            const Image before = img;
            auto p = record(img, {0.5f, 0.1f, 0.5f, 1.0f, 1.0f, 1.0f});
            EXPECT_EQ(run(kernel, img, p.get()), -2) << kernel;
            EXPECT_EQ(img.data, before.data) << kernel;
        }
        if (otherSize) {
            const U16 m = mask(16, 16);
            EXPECT_TRUE(std::all_of(m.begin(), m.end(), [](unsigned short v) { return v == 65535; }));
        }
    }
}

TEST_F(MaskTest, RemoveEmptiesTheStoreAndLeavesThePicture)
{
    Image img = TestPicture::natural(12, 8, 4);
    const Image before = img;
    for (int i = 0; i < 2; ++i) { // with a store, then without one
        if (i == 0)
            MP_FXMaskBufferCreate(12, 8);
        EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelMaskRemove", 12, 8, img.pixels(), img.pixels(), 6, 6, nullptr, -1,
                                      0.0f, 1.0f),
                  0);
        EXPECT_EQ(MP_FXMaskBufferGetImage(), nullptr);
        EXPECT_EQ(MP_FXMaskBufferGetWidth(), 0);
    }
    EXPECT_EQ(img.data, before.data);
}

TEST_F(MaskTest, WithoutMemoryForTheLuminancePlaneNothingChanges)
{
    Image img = TestPicture::natural(24, 16, 4);
    const Image before = img;
    MP_FXMaskBufferCreate(24, 16);
    auto p = record(img, {0.5f, 0.1f, 0.5f, 1.0f, 1.0f});
    FailingAlloc::Scope fail(24 * 16 * 2);
    EXPECT_EQ(run("MP_calcPixelMaskLuminance", img, p.get()), -1);
    EXPECT_TRUE(FailingAlloc::fired());
    EXPECT_EQ(img.data, before.data);
    const U16 m = mask(24, 16);
    EXPECT_TRUE(std::all_of(m.begin(), m.end(), [](unsigned short v) { return v == 65535; }));
}

} // namespace
