// The bilateral filter family: edge-preserving smoothing, colour-selective
// and per-channel smoothing, colour noise, banding, colour clouds, flattening,
// detail recovery and variance denoise, run through the dispatcher.
#include "MP_calc.h"
#include "kernelparams.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using TestPicture::Image;

class BilateralTest : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_Init("", 4); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_Release();
    }
};

// A record for one of the family's kernels with its controls at typical
// values: radius fraction `radius`, strength / sharpness `strength`, flat
// mask curve, layer mode 0 at 100 %.
std::unique_ptr<MP_Params> familyParams(const std::string &kernel, const Image &img, float radius, float strength)
{
    auto p = TestKernel::makeParams(img.width, img.height);
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    if (kernel == "MP_calcPixelChannelSmooth") {
        p->p[2][0] = strength;
        p->p[3][0] = strength;
        TestKernel::setLayer(*p, 4);
    } else {
        if (kernel == "MP_calcPixelSkySmooth" || kernel == "MP_calcPixelColorSmooth") {
            p->p[2][2] = p->p[2][3] = p->p[2][4] = 1.0f; // grey: matches neutral pictures
        } else {
            TestKernel::setFlatCurve(*p, 2, 1.0f);
        }
        TestKernel::setLayer(*p, 3);
    }
    return p;
}

// Runs a kernel into a copy of the source (the detail recovery reads its
// current image from the destination).
Image runKernel(const std::string &kernel, Image &src, MP_Params &p)
{
    Image out = src;
    EXPECT_EQ(TestKernel::run(kernel.c_str(), src, out, p), 0);
    return out;
}

int maxDiff(const Image &a, const Image &b)
{
    int m = 0;
    for (size_t i = 0; i < a.data.size(); ++i)
        m = std::max(m, std::abs((int)a.data[i] - (int)b.data[i]));
    return m;
}

// Two flat halves (left dark, right bright) with seeded Gaussian noise.
Image twoHalves(int w, int h, uint16_t left, uint16_t right, float sigma, uint32_t seed)
{
    Image img{w, h, std::vector<uint16_t>((size_t)w * h * 3)};
    std::mt19937 rng(seed);
    std::normal_distribution<float> noise(0.0f, sigma);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)std::clamp((x < w / 2 ? left : right) + noise(rng), 0.0f, 65535.0f);
    return img;
}

// Standard deviation of channel c over a rectangle after a filter, as a
// fraction of the one before.
double noiseRatio(const Image &before, const Image &after, int c, int x0, int y0, int x1, int y1)
{
    double m0, s0, m1, s1;
    TestPicture::stats(before, c, x0, y0, x1, y1, m0, s0);
    TestPicture::stats(after, c, x0, y0, x1, y1, m1, s1);
    return s1 / s0;
}

int sample(const Image &img, int x, int y, int c) { return img.data[((size_t)y * img.width + x) * 3 + c]; }

float luminance(const Image &img, int x, int y, const MP_Params &p)
{
    return p.lumr * sample(img, x, y, 0) + p.lumg * sample(img, x, y, 1) + p.lumb * sample(img, x, y, 2);
}

const char *const kFamily[] = {"MP_calcPixelImageSmooth", "MP_calcPixelSkySmooth",   "MP_calcPixelColorSmooth",
                               "MP_calcPixelChannelSmooth", "MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseBanding",
                               "MP_calcPixelColorClouds", "MP_calcPixelDeNoiseFlatten", "MP_calcPixelDeNoiseRecover",
                               "MP_calcPixelDeNoiseVariance"};

// ---------------------------------------------------------------------------
// Edge-preserving smoothing and variance denoise on a step edge
// ---------------------------------------------------------------------------

class BilateralSmooth : public BilateralTest {};
class ColourNoise : public BilateralTest {};
class Banding : public BilateralTest {};
class Flatten : public BilateralTest {};
class ChannelSmooth : public BilateralTest {};

class BilateralEdge : public BilateralTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(BilateralEdge, HalvesNoiseAndKeepsBothSidesOfTheEdge)
{
    const int w = 96, h = 64;
    Image src = twoHalves(w, h, 16000, 46000, 900.0f, 7);
    const std::string kernel = GetParam();
    // Radius about 6 px for either radius scale.
    auto p = familyParams(kernel, src, kernel == "MP_calcPixelImageSmooth" ? 0.025f : 0.25f, 0.5f);
    Image out = runKernel(kernel, src, *p);

    for (int c = 0; c < 3; ++c) {
        // Away from the edge and the image border.
        EXPECT_LT(noiseRatio(src, out, c, 8, 8, w / 2 - 10, h - 8), 0.5) << "left, channel " << c;
        EXPECT_LT(noiseRatio(src, out, c, w / 2 + 10, 8, w - 8, h - 8), 0.5) << "right, channel " << c;

        // The columns next to the edge stay on their own side's level.
        double ml, sl, mr, sr;
        TestPicture::stats(out, c, w / 2 - 1, 0, w / 2, h, ml, sl);
        TestPicture::stats(out, c, w / 2, 0, w / 2 + 1, h, mr, sr);
        EXPECT_NEAR(ml, 16000.0, 3000.0) << "channel " << c;
        EXPECT_NEAR(mr, 46000.0, 3000.0) << "channel " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(BilateralSmooth, BilateralEdge, ::testing::Values("MP_calcPixelImageSmooth"));
INSTANTIATE_TEST_SUITE_P(VarianceDenoise, BilateralEdge, ::testing::Values("MP_calcPixelDeNoiseVariance"));

// ---------------------------------------------------------------------------
// Properties every member shares
// ---------------------------------------------------------------------------

class BilateralFamily : public BilateralTest, public ::testing::WithParamInterface<const char *> {
protected:
    // Radius fraction giving a window of a few pixels for every radius scale.
    static float smallRadius(const std::string &k)
    {
        if (k == "MP_calcPixelDeNoiseColor" || k == "MP_calcPixelDeNoiseFlatten" ||
            k == "MP_calcPixelDeNoiseRecover" || k == "MP_calcPixelDeNoiseVariance")
            return 0.5f;
        return 0.03f;
    }
};

// A uniform picture comes back within one unit; the members that rescale to
// the pixel's luminance with a 0.001 guard (L / (L + 0.001)) or read the
// fixed-point luminance buffer may lower it by that relative amount.
TEST_P(BilateralFamily, UniformPictureComesBack)
{
    const std::string kernel = GetParam();
    const bool rescales = kernel == "MP_calcPixelDeNoiseColor" || kernel == "MP_calcPixelColorClouds" ||
                          kernel == "MP_calcPixelDeNoiseFlatten";
    for (uint16_t level : {(uint16_t)30000, (uint16_t)50000}) {
        Image src = TestPicture::uniform(64, 48, level);
        auto p = familyParams(kernel, src, smallRadius(kernel), 0.5f);
        Image out = runKernel(kernel, src, *p);
        const int tol = rescales ? 2 + (int)(level * 0.0025f) : 1;
        EXPECT_LE(maxDiff(src, out), tol) << kernel << " level " << level;
    }
}

// Running a member after other members (which leave their tables, a larger
// spatial table and a scratch buffer behind) gives the same image as before.
TEST_P(BilateralFamily, ResultDoesNotDependOnEarlierFilters)
{
    const std::string kernel = GetParam();
    Image src = TestPicture::natural(80, 56, 11, 1500.0f);
    auto p = familyParams(kernel, src, smallRadius(kernel), 0.5f);
    Image first = runKernel(kernel, src, *p);

    // Earlier filters with much larger windows and other tables.
    for (const char *other : {"MP_calcPixelDeNoiseVariance", "MP_calcPixelDeNoiseBanding", "MP_calcPixelSkySmooth"}) {
        auto q = familyParams(other, src, other == std::string("MP_calcPixelDeNoiseVariance") ? 0.6f : 0.06f, 0.9f);
        runKernel(other, src, *q);
        auto again = familyParams(kernel, src, smallRadius(kernel), 0.5f);
        Image second = runKernel(kernel, src, *again);
        EXPECT_EQ(maxDiff(first, second), 0) << kernel << " after " << other;
    }
}

// Source and destination may be one buffer. (The destination starts as a
// copy of the source: the recovery reads its current image from there.)
TEST_P(BilateralFamily, InPlaceEqualsSeparateBuffers)
{
    const std::string kernel = GetParam();
    Image src = TestPicture::natural(70, 50, 5, 1500.0f);
    Image separate = src, inPlace = src;
    for (Image *dst : {&separate, &inPlace}) {
        auto p = familyParams(kernel, src, smallRadius(kernel), 0.5f);
        TestKernel::buildWindow(kernel.c_str(), *p);
        uint16_t *from = dst == &inPlace ? inPlace.pixels() : src.pixels();
        ASSERT_EQ(MP_UI_executeKernel(kernel.c_str(), 70, 50, from, dst->pixels(), 6, 6, p.get(), -1, 0, 1), 0);
    }
    EXPECT_GT(maxDiff(src, separate), 0);
    EXPECT_EQ(maxDiff(separate, inPlace), 0);
}

// The full pass (layer blending and geometry per pixel) computes the same
// effect as the reduced pass; an opacity a hair below 100 % selects it. The
// members whose two forms differ by definition (the 0.001 guard on another
// scale, the float or buffer luminance of the centre) get a relative margin.
TEST_P(BilateralFamily, FullPassMatchesReducedPass)
{
    const std::string kernel = GetParam();
    Image src = TestPicture::natural(72, 52, 3, 1500.0f);
    auto p = familyParams(kernel, src, smallRadius(kernel), 0.5f);
    Image reduced = runKernel(kernel, src, *p);
    auto q = familyParams(kernel, src, smallRadius(kernel), 0.5f);
    q->p[kernel == "MP_calcPixelChannelSmooth" ? 4 : 3][1] = 99.9999f;
    Image full = runKernel(kernel, src, *q);

    const bool relative = kernel == "MP_calcPixelDeNoiseColor" || kernel == "MP_calcPixelColorClouds" ||
                          kernel == "MP_calcPixelDeNoiseFlatten" || kernel == "MP_calcPixelDeNoiseBanding";
    for (size_t i = 0; i < src.data.size(); ++i) {
        // The full forms add the 0.001 guard to a 0..1 luminance.
        const float v = reduced.data[i], guard = v * 0.001f / (v / 65535.0f + 0.001f);
        const int tol = relative ? 3 + (int)(v * 0.004f + guard) : 2;
        ASSERT_NEAR(full.data[i], reduced.data[i], tol) << kernel << " sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Bilateral, BilateralFamily, ::testing::ValuesIn(kFamily));

// ---------------------------------------------------------------------------
// Windows without samples, radii beyond the table, panorama, layer
// ---------------------------------------------------------------------------

// A pixel whose window holds no sample keeps its colour: the recovery's
// radius 1 at step 4 leaves the first row without a sample, and a step of 2
// with radius 1 leaves every pixel of a one-row picture without one.
TEST_F(BilateralSmooth, EmptyWindowKeepsThePixel)
{
    {
        Image src = TestPicture::natural(40, 20, 2, 2000.0f);
        Image cur = TestPicture::natural(40, 20, 9, 2000.0f);
        Image before = cur;
        auto p = familyParams("MP_calcPixelDeNoiseRecover", src, 0.01f, 1.0f);
        TestKernel::buildWindow("MP_calcPixelDeNoiseRecover", *p);
        ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelDeNoiseRecover", 40, 20, src.pixels(), cur.pixels(), 6, 6, p.get(),
                                      -1, 0, 1),
                  0);
        for (int x = 0; x < 40; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(cur.at(x, 0, c), before.at(x, 0, c)) << "column " << x;
    }
    {
        MP_UI_SetLoopstep(2);
        Image src = TestPicture::natural(50, 1, 4, 2000.0f);
        auto p = familyParams("MP_calcPixelImageSmooth", src, 0.0f, 0.5f);
        Image out = runKernel("MP_calcPixelImageSmooth", src, *p);
        EXPECT_EQ(maxDiff(src, out), 0);
    }
}

// Radii that would leave the 1001 x 1001 spatial table are limited to it:
// a calculation quality of 2 or 4 at full radius gives the same image.
TEST_F(BilateralSmooth, RadiusBeyondTheTableIsLimited)
{
    Image src = TestPicture::natural(64, 48, 8, 1500.0f);
    Image out[2];
    const float quality[2] = {2.0f, 4.0f};
    for (int i = 0; i < 2; ++i) {
        auto p = familyParams("MP_calcPixelImageSmooth", src, 1.0f, 0.5f);
        p->unit_kernel_multiplier = quality[i];
        MP_setKernelSuperquadricTable(40, p.get());
        ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelImageSmooth", 64, 48, src.pixels(), (out[i] = src).pixels(), 6, 6,
                                      p.get(), -1, 0, 1),
                  0);
    }
    EXPECT_EQ(maxDiff(out[0], out[1]), 0);
    EXPECT_GT(maxDiff(src, out[0]), 0);
}

// In panorama mode column 0 takes neighbours from the last columns.
TEST_F(BilateralSmooth, PanoramaWrapsColumns)
{
    Image src = TestPicture::uniform(60, 20, 30000);
    for (int y = 0; y < 20; ++y)
        for (int x = 57; x < 60; ++x)
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = 32000;
    auto p = familyParams("MP_calcPixelImageSmooth", src, 0.02f, 1.0f);
    Image flat = runKernel("MP_calcPixelImageSmooth", src, *p);
    EXPECT_LE(std::abs((int)flat.at(0, 10, 1) - 30000), 1);

    MP_UI_SetPanoramaMode(1);
    auto q = familyParams("MP_calcPixelImageSmooth", src, 0.02f, 1.0f);
    Image wrapped = runKernel("MP_calcPixelImageSmooth", src, *q);
    EXPECT_GT(wrapped.at(0, 10, 1), 30100);
    EXPECT_LE(std::abs((int)wrapped.at(30, 10, 1) - 30000), 1);
}

// Layer opacity 50 % mixes the effect half into the source.
TEST_F(BilateralSmooth, LayerOpacityMixesWithSource)
{
    Image src = TestPicture::natural(64, 40, 21, 2500.0f);
    auto p = familyParams("MP_calcPixelImageSmooth", src, 0.03f, 0.8f);
    Image effect = runKernel("MP_calcPixelImageSmooth", src, *p);
    auto q = familyParams("MP_calcPixelImageSmooth", src, 0.03f, 0.8f);
    q->p[3][1] = 50.0f;
    Image half = runKernel("MP_calcPixelImageSmooth", src, *q);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(half.data[i], 0.5 * (src.data[i] + effect.data[i]), 2.0) << i;
}

// A mask curve at 0 leaves the picture as it is.
TEST_F(BilateralSmooth, MaskCurveAtZeroKeepsThePicture)
{
    Image src = TestPicture::natural(64, 40, 13, 2500.0f);
    for (const char *k : {"MP_calcPixelImageSmooth", "MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseBanding"}) {
        auto p = familyParams(k, src, 0.2f, 0.8f);
        TestKernel::setFlatCurve(*p, 2, 0.0f);
        Image out = runKernel(k, src, *p);
        EXPECT_LE(maxDiff(src, out), 1) << k;
    }
}

// ---------------------------------------------------------------------------
// Colour noise reduction
// ---------------------------------------------------------------------------

// Patches of colour with strong chroma noise that leaves the luminance (the
// engine's default weights are equal) unchanged.
Image chromaNoise(int w, int h, uint32_t seed, float sigma = 2000.0f)
{
    Image img{w, h, std::vector<uint16_t>((size_t)w * h * 3)};
    std::mt19937 rng(seed);
    std::normal_distribution<float> noise(0.0f, sigma);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float base[3] = {x < w / 2 ? 30000.0f : 20000.0f, 28000.0f, y < h / 2 ? 26000.0f : 36000.0f};
            const float dr = noise(rng), db = noise(rng);
            img.at(x, y, 0) = (uint16_t)(base[0] + dr);
            img.at(x, y, 1) = (uint16_t)(base[1] - dr - db);
            img.at(x, y, 2) = (uint16_t)(base[2] + db);
        }
    return img;
}

class ColourNoiseLuminance : public BilateralTest, public ::testing::WithParamInterface<float> {};

// Each pixel keeps its luminance up to the rescaling guard L / (L + 0.001)
// and the 14-bit luminance weights, while the colour noise is averaged away.
TEST_P(ColourNoiseLuminance, KeepsLuminanceAndRemovesColourNoise)
{
    Image src = chromaNoise(80, 60, 17);
    auto p = familyParams("MP_calcPixelDeNoiseColor", src, 1.0f, 1.0f);
    p->p[3][1] = GetParam(); // 100: reduced pass, just below: full pass
    Image out = runKernel("MP_calcPixelDeNoiseColor", src, *p);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const float lin = luminance(src, x, y, *p), lout = luminance(out, x, y, *p);
            const float guard = lin * 0.001f / (lin / 65535.0f + 0.001f);
            ASSERT_NEAR(lout, lin, guard + lin * 0.0003f + 3.0f) << x << "," << y;
        }
    // R - B spread inside one patch.
    auto spread = [](const Image &img) {
        double s = 0, s2 = 0;
        int n = 0;
        for (int y = 4; y < 26; ++y)
            for (int x = 4; x < 36; ++x) {
                const double d = (double)sample(img, x, y, 0) - sample(img, x, y, 2);
                s += d, s2 += d * d, ++n;
            }
        return std::sqrt(s2 / n - (s / n) * (s / n));
    };
    EXPECT_LT(spread(out), 0.5 * spread(src));
}

INSTANTIATE_TEST_SUITE_P(ColourNoise, ColourNoiseLuminance, ::testing::Values(100.0f, 99.9999f));

// Strength 0 and black: the picture stays (black stays black at any strength).
TEST_F(ColourNoise, ColourNoiseStrengthZeroAndBlack)
{
    Image src = chromaNoise(48, 32, 5);
    auto p = familyParams("MP_calcPixelDeNoiseColor", src, 1.0f, 0.0f);
    EXPECT_LE(maxDiff(src, runKernel("MP_calcPixelDeNoiseColor", src, *p)), 1);

    Image black = TestPicture::uniform(48, 32, 0);
    auto q = familyParams("MP_calcPixelDeNoiseColor", black, 1.0f, 1.0f);
    EXPECT_EQ(maxDiff(black, runKernel("MP_calcPixelDeNoiseColor", black, *q)), 0);
}

// ---------------------------------------------------------------------------
// Banding and colour clouds
// ---------------------------------------------------------------------------

// A horizontal gradient quantised into steps of 48 levels every 12 columns.
Image banded(int w, int h)
{
    Image img{w, h, std::vector<uint16_t>((size_t)w * h * 3)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)(20000 + 48 * (x / 12) + 1000 * c);
    return img;
}

int largestColumnJump(const Image &img, int c)
{
    int m = 0;
    const int y = img.height / 2;
    for (int x = 16; x + 1 < img.width - 16; ++x)
        m = std::max(m, std::abs(sample(img, x + 1, y, c) - sample(img, x, y, c)));
    return m;
}

TEST_F(Banding, BandingStepsAreSmoothed)
{
    Image src = banded(120, 40);
    auto p = familyParams("MP_calcPixelDeNoiseBanding", src, 0.02f, 1.0f);
    Image out = runKernel("MP_calcPixelDeNoiseBanding", src, *p);
    for (int c = 0; c < 3; ++c)
        EXPECT_LT(largestColumnJump(out, c), largestColumnJump(src, c) / 2) << "channel " << c;
}

// Strong texture (a weighted mean difference beyond 2048 levels) is left
// alone by both detail-adaptive members.
TEST_F(Banding, StrongTextureIsKept)
{
    Image src{64, 48, std::vector<uint16_t>(64 * 48 * 3)};
    std::mt19937 rng(12);
    std::uniform_int_distribution<int> level(0, 65535);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const int v = level(rng);
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = (uint16_t)v;
        }
    for (const char *k : {"MP_calcPixelDeNoiseBanding", "MP_calcPixelColorClouds"}) {
        auto p = familyParams(k, src, 0.02f, 0.5f);
        Image out = runKernel(k, src, *p);
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_NEAR(out.data[i], src.data[i], 2 + src.data[i] * 0.002) << k << " sample " << i;
    }
}

// Colour clouds: colour noise at one luminance is averaged away, the
// luminance stays.
TEST_F(Banding, ColourCloudsAreRemovedAtTheirLuminance)
{
    Image src = chromaNoise(80, 60, 3, 600.0f);
    auto p = familyParams("MP_calcPixelColorClouds", src, 0.02f, 1.0f);
    Image out = runKernel("MP_calcPixelColorClouds", src, *p);
    EXPECT_LT(noiseRatio(src, out, 0, 4, 4, 36, 26), 0.5);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_NEAR(luminance(out, x, y, *p), luminance(src, x, y, *p), 100.0f) << x << "," << y;
}

// ---------------------------------------------------------------------------
// Flattening and recovery
// ---------------------------------------------------------------------------

// A noisy flat area takes its mean luminance while each pixel keeps its
// chromaticity (the ratio of its channels).
TEST_F(Flatten, FlattenEvensLuminanceAndKeepsChromaticity)
{
    Image src{64, 48, std::vector<uint16_t>(64 * 48 * 3)};
    std::mt19937 rng(4);
    std::normal_distribution<float> noise(0.0f, 0.01f);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const float gain = 1.0f + noise(rng);
            src.at(x, y, 0) = (uint16_t)(36000 * gain);
            src.at(x, y, 1) = (uint16_t)(30000 * gain);
            src.at(x, y, 2) = (uint16_t)(20000 * gain);
        }
    auto p = familyParams("MP_calcPixelDeNoiseFlatten", src, 0.1f, 0.5f);
    Image out = runKernel("MP_calcPixelDeNoiseFlatten", src, *p);
    EXPECT_LT(noiseRatio(src, out, 1, 6, 6, 58, 42), 0.5);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_NEAR((float)out.at(x, y, 0) / out.at(x, y, 1), 1.2f, 0.004f) << x << "," << y;
}

TEST_F(Flatten, RecoverFollowsTheReferenceOnlyWhereThereIsDetail)
{
    // Current image: flat left half, a strongly textured right half.
    Image cur{64, 48, std::vector<uint16_t>(64 * 48 * 3)};
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                cur.at(x, y, c) = x < 32 ? 30000 : (((x / 2 + y / 2) % 2) ? 45000 : 15000);
    // Reference: brighter everywhere.
    Image ref = cur;
    for (uint16_t &s : ref.data)
        s = (uint16_t)std::min(65535, s + 6000);

    auto run = [&](float intensity) {
        Image out = cur;
        auto p = familyParams("MP_calcPixelDeNoiseRecover", ref, 0.2f, intensity);
        TestKernel::buildWindow("MP_calcPixelDeNoiseRecover", *p);
        EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelDeNoiseRecover", 64, 48, ref.pixels(), out.pixels(), 6, 6, p.get(),
                                      -1, 0, 1),
                  0);
        return out;
    };
    Image out = run(1.0f);
    EXPECT_LE(std::abs((int)out.at(10, 24, 1) - 30000), 1); // flat: stays
    double mc, sc, mo, so;
    TestPicture::stats(cur, 1, 40, 8, 56, 40, mc, sc);
    TestPicture::stats(out, 1, 40, 8, 56, 40, mo, so);
    EXPECT_GT(mo, mc + 500.0); // textured: moves towards the brighter reference
    EXPECT_LE(maxDiff(cur, run(0.0f)), 1);
}

// ---------------------------------------------------------------------------
// Colour-selective and per-channel smoothing
// ---------------------------------------------------------------------------

TEST_F(ChannelSmooth, ChannelSmoothTouchesOnlyItsChannels)
{
    Image src = TestPicture::flatNoisy(64, 48, 30000, 1500.0f, 6);
    auto p = familyParams("MP_calcPixelChannelSmooth", src, 0.02f, 0.0f);
    p->p[1][0] = 1.0f; // red only
    Image out = runKernel("MP_calcPixelChannelSmooth", src, *p);
    EXPECT_LT(noiseRatio(src, out, 0, 6, 6, 58, 42), 0.5);
    for (size_t i = 0; i < src.data.size(); i += 3) {
        ASSERT_LE(std::abs((int)out.data[i + 1] - (int)src.data[i + 1]), 1);
        ASSERT_LE(std::abs((int)out.data[i + 2] - (int)src.data[i + 2]), 1);
    }
}

// Colour-tone smoothing with the grey colour smooths a neutral area and
// leaves a saturated one; sky smoothing smooths its default sky blue.
TEST_F(ChannelSmooth, ColourSelectiveSmoothingFollowsThePickedColour)
{
    Image src{80, 40, std::vector<uint16_t>(80 * 40 * 3)};
    std::mt19937 rng(8);
    std::normal_distribution<float> noise(0.0f, 1200.0f);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            const float base[3] = {x < 40 ? 30000.0f : 50000.0f, x < 40 ? 30000.0f : 4000.0f,
                                   x < 40 ? 30000.0f : 4000.0f};
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = (uint16_t)std::clamp(base[c] + noise(rng), 0.0f, 65535.0f);
        }
    auto p = familyParams("MP_calcPixelColorSmooth", src, 0.02f, 1.0f);
    Image out = runKernel("MP_calcPixelColorSmooth", src, *p);
    EXPECT_LT(noiseRatio(src, out, 0, 6, 6, 32, 34), 0.5) << "neutral area";
    EXPECT_GT(noiseRatio(src, out, 0, 48, 6, 74, 34), 0.9) << "saturated area";

    Image sky{64, 40, std::vector<uint16_t>(64 * 40 * 3)};
    const float blue[3] = {0.39f * 65535, 0.50f * 65535, 0.74f * 65535};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                sky.at(x, y, c) = (uint16_t)std::clamp(blue[c] + noise(rng) * 0.5f, 0.0f, 65535.0f);
    auto q = familyParams("MP_calcPixelSkySmooth", sky, 0.02f, 1.0f);
    q->p[2][2] = 0.39f, q->p[2][3] = 0.50f, q->p[2][4] = 0.74f;
    Image skyOut = runKernel("MP_calcPixelSkySmooth", sky, *q);
    EXPECT_LT(noiseRatio(sky, skyOut, 2, 6, 6, 58, 34), 0.5) << "sky";
}


// ---------------------------------------------------------------------------
// Fixed results
// ---------------------------------------------------------------------------
//
// The exact 16-bit output of the members on one seeded picture, held as a
// 64-bit FNV-1a hash of the output buffer: a change of the neighbour walk or
// of the order of the weighted sums shows up here as a changed hash.

uint64_t fnv1a(const Image &img)
{
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint16_t s : img.data)
        for (int b = 0; b < 2; ++b) {
            h ^= (uint8_t)(s >> (8 * b));
            h *= 0x100000001b3ull;
        }
    return h;
}

// Wide: the benchmark's controls (a large window sampled on a coarse grid)
// on a 300 x 200 picture, reduced and full pass.
enum class FixedPass { Reduced, Full70, Panorama, Step2, Wide, WideFull70 };

struct FixedCase {
    const char *kernel;
    float radius;
    FixedPass pass;
    uint64_t hash;
};

const FixedCase kFixed[] = {
    {"MP_calcPixelImageSmooth", 0.03f, FixedPass::Reduced, 0xad9cac976ef53554ull},
    {"MP_calcPixelImageSmooth", 0.03f, FixedPass::Full70, 0x5570e1884991e785ull},
    {"MP_calcPixelImageSmooth", 0.03f, FixedPass::Panorama, 0xc043c7fa9d17dffull},
    {"MP_calcPixelImageSmooth", 0.03f, FixedPass::Step2, 0xeb3a24dd0e1b23dcull},
    {"MP_calcPixelImageSmooth", 0.5f, FixedPass::Wide, 0x4ff7ef3ae392cb0full},
    {"MP_calcPixelImageSmooth", 0.5f, FixedPass::WideFull70, 0x80af2dbdbb59b745ull},
    {"MP_calcPixelDeNoiseVariance", 0.5f, FixedPass::Reduced, 0xf593e16dff4a9214ull},
    {"MP_calcPixelDeNoiseVariance", 0.5f, FixedPass::Full70, 0xcb3fd7dae1c2c5d8ull},
    {"MP_calcPixelDeNoiseVariance", 0.5f, FixedPass::Panorama, 0x665e29c2732928bdull},
    {"MP_calcPixelDeNoiseColor", 0.5f, FixedPass::Reduced, 0x4087e0d7d27ac976ull},
    {"MP_calcPixelDeNoiseColor", 0.5f, FixedPass::Full70, 0x947c9ef95cac7a9full},
    {"MP_calcPixelDeNoiseColor", 0.5f, FixedPass::Panorama, 0x70055cd276ebd91aull},
    {"MP_calcPixelChannelSmooth", 0.03f, FixedPass::Reduced, 0x8c097a0c0b4c9c58ull},
    {"MP_calcPixelChannelSmooth", 0.03f, FixedPass::Full70, 0xae17b9db74e70b33ull},
    {"MP_calcPixelSkySmooth", 0.03f, FixedPass::Reduced, 0x60a1816d1b2c268ull},
    {"MP_calcPixelSkySmooth", 0.03f, FixedPass::Full70, 0x3cc02de7e8c05c33ull},
};

class BilateralFixed : public BilateralTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(BilateralFixed, OutputIsUnchanged)
{
    const FixedCase &fc = GetParam();
    if (fc.pass == FixedPass::Panorama)
        MP_UI_SetPanoramaMode(1);
    if (fc.pass == FixedPass::Step2)
        MP_UI_SetLoopstep(2);
    const bool wide = fc.pass == FixedPass::Wide || fc.pass == FixedPass::WideFull70;
    Image src = wide ? TestPicture::natural(300, 200, 78, 1500.0f) : TestPicture::natural(150, 100, 77, 1500.0f);
    auto p = familyParams(fc.kernel, src, fc.radius, wide ? 0.25f : 0.5f);
    if (fc.pass == FixedPass::Full70 || fc.pass == FixedPass::WideFull70)
        p->p[std::string(fc.kernel) == "MP_calcPixelChannelSmooth" ? 4 : 3][1] = 70.0f;
    Image out = runKernel(fc.kernel, src, *p);
    EXPECT_GT(maxDiff(src, out), 0);
    EXPECT_EQ(fnv1a(out), fc.hash) << fc.kernel << " pass " << (int)fc.pass << " hash 0x" << std::hex << fnv1a(out);
}

INSTANTIATE_TEST_SUITE_P(Bilateral, BilateralFixed, ::testing::ValuesIn(kFixed));

} // namespace
