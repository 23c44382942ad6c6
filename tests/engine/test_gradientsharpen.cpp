// Gradient sharpening (GradientSharpen, GradientHDSharpen) and gradient
// softening (GradientSoften). The two map drivers reach the local-contrast
// kernel through the kernel table; the tests bind a recording driver there.
#include "MP_calc.h"
#include "MP_runtime.h"
#include "failing_alloc.h"
#include "kernelparams.h"
#include "MP_imagepasses.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using TestPicture::Image;
using TestPicture::roundTrip;

const char *const kSharpen = "MP_calcPixelGradientSharpen";
const char *const kHD = "MP_calcPixelGradientHDSharpen";
const char *const kSoften = "MP_calcPixelGradientSoften";
const char *const kMapDrivers[] = {kHD, kSoften};

// ---------------------------------------------------------------------------
// A recording local-contrast kernel
// ---------------------------------------------------------------------------

struct LocalContrastCall {
    int calls = 0;
    int result = 0;              // what the kernel answers
    MP_Params seen;              // the record it was given
    float progressStart = 0, progressDelta = 0;
};
LocalContrastCall g_contrast;

// Writes the source with its contrast around mid grey doubled, or nothing
// when told to fail.
int recordingLocalContrast(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    ++g_contrast.calls;
    g_contrast.seen = *params;
    g_contrast.progressStart = _progressstart;
    g_contrast.progressDelta = _progressdelta;
    if (g_contrast.result != 0)
        return g_contrast.result;
    for (size_t i = 0; i < (size_t)width * height * 3; ++i)
        dest[i] = (unsigned short)std::clamp(2 * (int)source[i] - 32768, 0, 65535);
    return 0;
}

class GradientSharpenTest : public FailingAlloc::Test
{
protected:
    void SetUp() override
    {
        FailingAlloc::Test::SetUp();
        g_contrast = LocalContrastCall{};
        previous_ = MP_SetKernelDriver("MP_calcPixelLocalContrast", recordingLocalContrast);
    }
    void TearDown() override
    {
        MP_SetKernelDriver("MP_calcPixelLocalContrast", previous_);
        FailingAlloc::Test::TearDown();
    }
    MP_KernelDriver previous_ = nullptr;
};

// GradientSharpen: slots 0 radius, 1 amount, 2 blur, 3 limit, 4 detail,
// 5 colour, layer 6, geometry 7.
MP_Params sharpenRecord(const Image &img, std::initializer_list<float> controls)
{
    MP_Params p = *TestKernel::makeParams(img.width, img.height);
    int k = 0;
    for (float c : controls)
        p.p[k++][0] = c;
    TestKernel::setLayer(p, 6);
    return p;
}

// The map drivers at their catalogue defaults: radius 0.125, contours 0.5,
// strength 0.75, quality 0.223, a rising mask curve, layer 5.
MP_Params mapRecord(const Image &img)
{
    MP_Params p = *TestKernel::makeParams(img.width, img.height);
    p.p[0][0] = 0.125f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.75f;
    p.p[3][0] = 0.223f;
    for (int i = 0; i < 6; ++i) {
        p.p[4][2 * i] = 0.2f * (float)i;
        p.p[4][2 * i + 1] = 0.3f + 0.1f * (float)i;
    }
    TestKernel::setLayer(p, 5);
    return p;
}

Image run(const char *kernel, Image src, MP_Params p, int expected = 0)
{
    Image dst = TestPicture::uniform(src.width, src.height, 0);
    EXPECT_EQ(TestKernel::run(kernel, src, dst, p), expected) << kernel;
    return dst;
}

Image runInPlace(const char *kernel, Image img, MP_Params p)
{
    EXPECT_EQ(TestKernel::run(kernel, img, img, p), 0) << kernel;
    return img;
}

Image roundTrip(const Image &img)
{
    Image out = img;
    for (auto &s : out.data)
        s = roundTrip(s);
    return out;
}

// A picture with a vertical step edge in the middle and faint texture.
Image edgeAndTexture(int width, int height)
{
    Image img = TestPicture::flatNoisy(width, height, 12000, 300.0f, 17);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (unsigned short)(img.at(x, y, c) + 45000);
    return img;
}

// ---------------------------------------------------------------------------
// GradientSharpen
// ---------------------------------------------------------------------------

TEST_F(GradientSharpenTest, SharpenWithoutEffectReturnsTheRoundTrip)
{
    const Image flat = TestPicture::uniform(30, 20, 30001);
    const Image textured = TestPicture::natural(40, 30, 21, 2000.0f);
    struct Case {
        const char *what;
        const Image &src;
        MP_Params p;
    } cases[] = {
        {"flat picture", flat, sharpenRecord(flat, {0.5f, 0.8f, 0.5f, 0.0f, 0.0f, 0.0f})},
        {"amount 0", textured, sharpenRecord(textured, {0.5f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f})},
    };
    for (const Case &c : cases)
        EXPECT_EQ(run(kSharpen, c.src, c.p).data, roundTrip(c.src).data) << c.what;
}

TEST_F(GradientSharpenTest, SharpenStepEdgeGainsContrast)
{
    const Image src = TestPicture::stepEdge(48, 24, 24, 20000, 40000);
    const Image out = run(kSharpen, src, sharpenRecord(src, {0.3f, 0.6f, 0.05f, 0.0f, 0.0f, 0.0f}));
    Image o = out;
    for (int y = 0; y < src.height; ++y) {
        ASSERT_LT(o.at(23, y, 1), 20000) << y;
        ASSERT_GT(o.at(24, y, 1), 40000) << y;
        ASSERT_EQ(o.at(2, y, 1), roundTrip(20000)) << y;
    }
}

TEST_F(GradientSharpenTest, SharpenInPlaceEqualsSeparateBuffersOnAnyThreadCount)
{
    const Image src = TestPicture::natural(70, 45, 22, 1500.0f);
    const MP_Params p = sharpenRecord(src, {0.3f, 0.6f, 0.1f, 0.5f, 0.5f, 0.5f});
    MP_UI_SetIdealThreadCount(1);
    const Image one = run(kSharpen, src, p);
    EXPECT_NE(one.data, roundTrip(src).data);
    for (int threads : {3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(runInPlace(kSharpen, src, p).data, one.data) << threads;
    }
}

// ---------------------------------------------------------------------------
// The map drivers
// ---------------------------------------------------------------------------

// The record apart from what the geometry preparation converts.
void expectRecordKept(MP_Params after, const MP_Params &before, const std::string &what)
{
    std::memcpy(after.p[6], before.p[6], sizeof(after.p[6]));
    after.geometry_needed = before.geometry_needed;
    after.geometry_addam = before.geometry_addam;
    after.geometry_subam = before.geometry_subam;
    std::memcpy(after.geometry_addidx, before.geometry_addidx, sizeof(after.geometry_addidx));
    std::memcpy(after.geometry_subidx, before.geometry_subidx, sizeof(after.geometry_subidx));
    EXPECT_EQ(std::memcmp(&after, &before, sizeof(MP_Params)), 0) << what;
}

TEST_F(GradientSharpenTest, MapDriversAtStrengthZeroReturnTheSourceAndTheRecord)
{
    const Image src = TestPicture::natural(50, 40, 23);
    for (const char *k : kMapDrivers) {
        MP_Params p = mapRecord(src);
        p.p[2][0] = 0.0f;
        TestKernel::buildWindow(k, p);
        const MP_Params before = p;
        Image in = src, dst = TestPicture::uniform(src.width, src.height, 0);
        ASSERT_EQ(MP_UI_executeKernel(k, src.width, src.height, in.pixels(), dst.pixels(), 6, 6, &p, -1, 0.2f, 0.6f),
                  0);
        EXPECT_EQ(dst.data, src.data) << k;
        expectRecordKept(p, before, k);
        // Half the span for the map, the other half for the local contrast.
        EXPECT_FLOAT_EQ(_progressdelta, 0.3f) << k;
        EXPECT_FLOAT_EQ(_progressstart, 0.5f) << k;
    }
}

TEST_F(GradientSharpenTest, MapDriversHandTheLocalContrastItsRecord)
{
    const Image src = TestPicture::natural(50, 40, 24);
    for (const char *k : kMapDrivers) {
        MP_Params p = mapRecord(src);
        p.p[4][20] = 0.77f; // the whole curve row travels
        p.p[6][0] = 1.0f;   // a geometry set of the operator's own
        g_contrast = LocalContrastCall{};
        run(k, src, p);
        ASSERT_EQ(g_contrast.calls, 1) << k;
        const MP_Params &seen = g_contrast.seen;
        EXPECT_EQ(seen.p[0][0], 0.1f) << k;
        EXPECT_EQ(seen.p[1][0], k == kHD ? 1.0f : 0.0f) << k;
        EXPECT_EQ(std::memcmp(seen.p[2], p.p[4], sizeof(seen.p[2])), 0) << k;
        EXPECT_EQ(seen.p[3][0], 0.0f) << k;
        EXPECT_EQ(seen.p[3][1], 100.0f) << k;
        EXPECT_TRUE(std::all_of(seen.p[4], seen.p[4] + MP_PARAM_VALUES, [](float v) { return v == 0.0f; })) << k;
        // Window of 50 x preview scale x calculation quality 0.5.
        MP_Params window = p;
        MP_setKernelSuperquadricTable(25, &window);
        EXPECT_EQ(std::memcmp(seen.lx, window.lx, sizeof(seen.lx)), 0) << k;
        EXPECT_EQ(seen.lx_max, window.lx_max) << k;
        EXPECT_FLOAT_EQ(g_contrast.progressStart, 0.5f) << k;
        EXPECT_FLOAT_EQ(g_contrast.progressDelta, 0.5f) << k;
    }
}

TEST_F(GradientSharpenTest, MapDriversDoNotReadStaleSpatialWeights)
{
    // Radius 0.1: R = 2, with a window table whose centre row reaches 3.
    const Image src = TestPicture::natural(40, 30, 25, 2000.0f);
    for (const char *k : kMapDrivers) {
        MP_Params p = mapRecord(src);
        p.p[0][0] = 0.1f;
        std::fill(localexp, localexp + 2 * MP_LOCALEXP_SIDE, 1.0e6f);
        const Image rubbish = run(k, src, p);
        std::fill(localexp, localexp + 2 * MP_LOCALEXP_SIDE, 0.0f);
        EXPECT_EQ(run(k, src, p).data, rubbish.data) << k;
        EXPECT_NE(rubbish.data, src.data) << k;
    }
}

TEST_F(GradientSharpenTest, MapDriversInPlaceEqualSeparateBuffers)
{
    const Image src = TestPicture::natural(60, 40, 26, 2000.0f);
    for (const char *k : kMapDrivers)
        for (float mode : {0.0f, 9.0f}) {
            MP_Params p = mapRecord(src);
            p.p[5][0] = mode;
            const Image separate = run(k, src, p);
            EXPECT_NE(separate.data, src.data) << k;
            EXPECT_EQ(runInPlace(k, src, p).data, separate.data) << k << " mode " << mode;
        }
}

TEST_F(GradientSharpenTest, FailingLocalContrastLeavesTheDestinationAndTheRecord)
{
    const Image src = TestPicture::natural(30, 20, 27);
    for (const char *k : kMapDrivers) {
        g_contrast.result = -1;
        MP_Params p = mapRecord(src);
        TestKernel::buildWindow(k, p);
        const MP_Params before = p;
        Image in = src, dst = TestPicture::uniform(src.width, src.height, 4321);
        EXPECT_EQ(MP_UI_executeKernel(k, src.width, src.height, in.pixels(), dst.pixels(), 6, 6, &p, -1, 0.0f, 1.0f),
                  -1)
            << k;
        EXPECT_EQ(dst.data, TestPicture::uniform(src.width, src.height, 4321).data) << k;
        EXPECT_EQ(std::memcmp(&p, &before, sizeof(MP_Params)), 0) << k;
    }
}

TEST_F(GradientSharpenTest, MissingBufferReturnsMinusOneAndLeavesTheDestination)
{
    const Image src = TestPicture::natural(30, 20, 28);
    const size_t px = (size_t)src.width * src.height;
    struct Case {
        const char *kernel;
        size_t size;
        int nth;
    } cases[] = {
        {kSharpen, px * 2, 1}, {kSharpen, px * 2, 2}, {kSharpen, px * 6, 1},
        {kHD, px * 4, 1},      {kHD, px * 2, 1},      {kHD, px * 6, 1},
        {kSoften, px * 4, 1},
    };
    const Image untouched = TestPicture::uniform(src.width, src.height, 4321);
    for (const Case &c : cases) {
        MP_ClearBuffer();
        Image in = src, dst = untouched;
        MP_Params p = c.kernel == kSharpen ? sharpenRecord(src, {0.3f, 0.6f, 0.1f}) : mapRecord(src);
        FailingAlloc::Scope fail(c.size, c.nth);
        EXPECT_EQ(TestKernel::run(c.kernel, in, dst, p), -1) << c.kernel << " " << c.size << " #" << c.nth;
        EXPECT_TRUE(FailingAlloc::fired()) << c.kernel << " " << c.size << " #" << c.nth;
        EXPECT_EQ(dst.data, untouched.data) << c.kernel << " " << c.size << " #" << c.nth;
    }
    EXPECT_EQ(g_contrast.calls, 0);
}

TEST_F(GradientSharpenTest, GeometryKeepsTheRestOfThePicture)
{
    // An additive set over the left half: the right quarter keeps its input
    // (GradientSharpen through the float round trip), the set's centre gets
    // the effect.
    const Image src = TestPicture::natural(60, 40, 29, 2000.0f);
    struct Case {
        const char *kernel;
        MP_Params p;
        int geometry;
    } cases[] = {
        {kSharpen, sharpenRecord(src, {0.3f, 0.6f, 0.1f, 0.5f, 0.5f, 0.5f}), 7},
        {kHD, mapRecord(src), 6},
        {kSoften, mapRecord(src), 6},
    };
    for (const Case &c : cases) {
        const Image effect = run(c.kernel, src, c.p);
        MP_Params p = c.p;
        const float set[8] = {1.0f, 0.25f, 2.0f, 1.0f, 0.0f, 1.0f, 0.25f, 0.5f};
        std::copy(set, set + 8, p.p[c.geometry]);
        Image masked = run(c.kernel, src, p), in = src, e = effect;
        for (int y = 0; y < src.height; ++y)
            for (int x = 3 * src.width / 4; x < src.width; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(masked.at(x, y, ch), roundTrip(in.at(x, y, ch))) << c.kernel << " " << x << "," << y;
        const int cx = src.width / 4, cy = src.height / 2;
        EXPECT_NE(e.at(cx, cy, 1), in.at(cx, cy, 1)) << c.kernel;
        EXPECT_NEAR(masked.at(cx, cy, 1), e.at(cx, cy, 1), 1) << c.kernel;
    }
}

int changedPixels(const Image &a, const Image &b)
{
    int n = 0;
    for (size_t i = 0; i < a.data.size(); i += 3)
        n += a.data[i] != b.data[i] || a.data[i + 1] != b.data[i + 1] || a.data[i + 2] != b.data[i + 2];
    return n;
}

TEST_F(GradientSharpenTest, ContoursChooseHowFarFromEdgesTheContrastCopyReaches)
{
    const Image src = edgeAndTexture(60, 40);
    const int all = src.width * src.height;
    MP_Params p = mapRecord(src);
    p.p[1][0] = 1.0f;
    EXPECT_GT(changedPixels(run(kHD, src, p), src), all * 95 / 100);
    p.p[1][0] = 0.0f;
    const Image edgesOnly = run(kHD, src, p);
    EXPECT_LT(changedPixels(edgesOnly, src), all * 20 / 100);
    Image e = edgesOnly, s = src;
    for (int y = 0; y < src.height; ++y)
        EXPECT_NE(e.at(src.width / 2, y, 1), s.at(src.width / 2, y, 1)) << y;
}

TEST_F(GradientSharpenTest, SoftenMixesTheCopyInWhereThePictureIsFlat)
{
    // Luminance from red alone: a flat picture has the inverted map 65535
    // everywhere, so the copy comes in by the strength alone. A steep edge
    // (a slope above 1) keeps its pixels.
    const Image flat = TestPicture::uniform(30, 20, 30000);
    MP_Params p = mapRecord(flat);
    p.lumr = 1.0f, p.lumg = p.lumb = 0.0f;
    const int e = ((65535 >> 2) * (int)(16384.0f * 0.75f)) >> 14;
    const unsigned short copy = (unsigned short)(2 * 30000 - 32768);
    for (unsigned short v : run(kSoften, flat, p).data)
        ASSERT_EQ(v, (30000 * (16384 - e) + copy * e) >> 14);

    const Image src = edgeAndTexture(60, 40);
    const Image soft = run(kSoften, src, mapRecord(src));
    Image o = soft, s = src;
    for (int y = 0; y < src.height; ++y) {
        EXPECT_EQ(o.at(src.width / 2, y, 1), s.at(src.width / 2, y, 1)) << y;
        EXPECT_NE(o.at(5, y, 1), s.at(5, y, 1)) << y;
    }
}

} // namespace
