// Masked luminance denoise: denoise through a detail mask of the source; the
// run the masked sharpening shares.
#include "MP_calc.h"
#include "failing_alloc.h"
#include "kernelparams.h"
#include "kernels/denoise/MP_masknlm.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using TestPicture::Image;

constexpr const char *kKernel = "MP_calcPixelMaskDeNoiseLumHD";
// Same slots and the same run with the sharpening filter.
constexpr const char *kSharpenKernel = "MP_calcPixelMaskHDLumSharpen";

class MaskNlmTest : public FailingAlloc::Test
{
protected:

    // The operator's defaults: strength 0.3, quality 0.223, details 0.5,
    // mask blur 0.1 (5 px), no brightness term, inverted mask, no overlay.
    static MP_Params defaults(const Image &img)
    {
        MP_Params p = *TestKernel::makeParams(img.width, img.height);
        p.p[0][0] = 0.3f;
        p.p[1][0] = 0.223f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.1f;
        p.p[4][0] = 0.5f;
        p.p[5][0] = 1.0f;
        p.p[6][0] = 0.0f;
        TestKernel::setFlatCurve(p, 7);
        TestKernel::setLayer(p, 8);
        return p;
    }

    static Image run(Image src, MP_Params p, int expected = 0)
    {
        Image dst = TestPicture::uniform(src.width, src.height, 0);
        EXPECT_EQ(TestKernel::run(kKernel, src, dst, p), expected);
        return dst;
    }
};

// A noisy flat picture with a vertical step edge at x = 80.
Image edgePicture()
{
    Image img = TestPicture::flatNoisy(160, 100, 20000, 1500.0f, 11);
    for (int y = 0; y < img.height; ++y)
        for (int x = 80; x < img.width; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)(img.at(x, y, c) + 25000);
    return img;
}

// Mean absolute change of channel 1 over columns [x0, x1).
double meanChange(const Image &a, const Image &b, int x0, int x1)
{
    double sum = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = x0; x < x1; ++x)
            sum += std::abs((int)a.data[((size_t)y * a.width + x) * 3 + 1] - (int)b.data[((size_t)y * b.width + x) * 3 + 1]);
    return sum / ((double)a.height * (x1 - x0));
}

double columnsMean(const Image &img, int x0, int x1)
{
    double m, s;
    TestPicture::stats(img, 1, x0, 0, x1, img.height, m, s);
    return m;
}

TEST_F(MaskNlmTest, DenoisesFlatAreasAndKeepsEdgesSharp)
{
    const Image src = edgePicture();
    const Image out = run(src, defaults(src));

    // The flat half loses most of its noise and keeps its level.
    double m0, s0, m1, s1;
    TestPicture::stats(src, 1, 10, 10, 60, 90, m0, s0);
    TestPicture::stats(out, 1, 10, 10, 60, 90, m1, s1);
    EXPECT_LT(s1, 0.35 * s0);
    EXPECT_NEAR(m1, m0, 0.01 * m0);

    // Along the edge the mask keeps the source: far less change than in
    // the flat area, and the step keeps its height.
    const double flatChange = meanChange(src, out, 10, 60);
    EXPECT_LT(meanChange(src, out, 79, 81), 0.15 * flatChange);
    const double stepSrc = columnsMean(src, 80, 81) - columnsMean(src, 79, 80);
    const double stepOut = columnsMean(out, 80, 81) - columnsMean(out, 79, 80);
    EXPECT_NEAR(stepOut, stepSrc, 0.02 * stepSrc);
}

TEST_F(MaskNlmTest, UninvertedMaskDenoisesTheDetailInstead)
{
    const Image src = edgePicture();
    MP_Params p = defaults(src);
    const Image inverted = run(src, p);
    p.p[5][0] = 0.5f; // below 0.6: not inverted
    const Image plain = run(src, p);
    EXPECT_LT(meanChange(src, plain, 10, 60), 0.5 * meanChange(src, inverted, 10, 60));
    EXPECT_GT(meanChange(src, plain, 79, 81), 2.0 * meanChange(src, inverted, 79, 81));
}

// A uniform picture has one mask value everywhere: the stretch makes it 0,
// the inversion 65535, and every pixel takes the full blend with gain
// 0.75 * strength + 1 towards the value of the HD luminance filter.
TEST_F(MaskNlmTest, UniformPictureTakesTheFullBlendTowardsTheHdFilter)
{
    struct Case {
        float strength;
        unsigned short level;
    } cases[] = {{0.0f, 30001}, {0.3f, 30001}, {1.0f, 30001}, {0.3f, 65535}, {0.3f, 0}};
    for (const Case &c : cases) {
        Image src = TestPicture::uniform(64, 48, c.level);
        MP_Params p = defaults(src);
        p.p[0][0] = c.strength;
        const Image out = run(src, p);

        MP_Params hd = *TestKernel::makeParams(src.width, src.height);
        hd.p[0][0] = c.strength;
        hd.p[1][0] = p.p[1][0];
        TestKernel::setFlatCurve(hd, 2);
        TestKernel::setLayer(hd, 3);
        Image denoised;
        ASSERT_EQ(TestKernel::run("MP_calcPixelDeNoiseLumHD", src, denoised, hd), 0);

        const int m = ((int)(256.0f * (0.75f * c.strength + 1.0f)) * 65535) >> 10;
        for (size_t i = 0; i < out.data.size(); ++i) {
            const int expected = std::clamp(c.level + ((m * (denoised.data[i] - c.level)) >> 14), 0, 65535);
            ASSERT_EQ(out.data[i], expected) << "strength " << c.strength << " level " << c.level << " at " << i;
        }
    }
}

TEST_F(MaskNlmTest, BlendPassMovesBySourceMaskAndGain)
{
    // One pixel per row: (source, denoised, mask, gain) -> expected sample.
    struct Row {
        unsigned short src, den, mask;
        float gain;
        int expected;
    } rows[] = {
        {1000, 2000, 65535, 1.0f, 1000 + ((16383 * 1000) >> 14)},
        {2000, 1000, 65535, 1.0f, 2000 + ((16383 * -1000) >> 14)}, // arithmetic shift rounds down
        {1000, 2000, 0, 1.75f, 1000},
        {1000, 2000, 32768, 1.75f, 1000 + ((((448 * 32768) >> 10) * 1000) >> 14)},
        {65000, 65535, 65535, 1.75f, 65535}, // beyond the denoised value, limited
        {500, 0, 65535, 1.75f, 0},
    };
    for (const Row &r : rows) {
        unsigned short src[3] = {r.src, r.src, r.src}, den[3] = {r.den, r.den, r.den}, out[3] = {};
        MP_MaskBlendVars v{1, 1, src, den, &r.mask, out, r.gain};
        TaskFuncParams tp{};
        tp.starty = 0;
        tp.endy = 1;
        tp.vars = &v;
        MP_TaskBlend_calcPixelMaskDeNoiseLumHD(tp);
        for (unsigned short o : out)
            EXPECT_EQ(o, r.expected) << r.src << " -> " << r.den << " mask " << r.mask << " gain " << r.gain;
    }
}

TEST_F(MaskNlmTest, ShowMaskOverlaysTheGreyMask)
{
    const Image src = edgePicture();
    MP_Params p = defaults(src);
    const Image hidden = run(src, p);
    p.p[6][0] = 0.0001f; // d = 1: no overlay
    EXPECT_EQ(run(src, p).data, hidden.data);

    p.p[6][0] = 1.0f; // d = 16384: only the mask
    Image shown = run(src, p);
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            ASSERT_EQ(shown.at(x, y, 0), shown.at(x, y, 1)) << x << "," << y;
            ASSERT_EQ(shown.at(x, y, 0), shown.at(x, y, 2)) << x << "," << y;
        }
    // The inverted mask is bright in the flat area and dark at the edge.
    EXPECT_GT(columnsMean(shown, 10, 60), 40000);
    EXPECT_LT(columnsMean(shown, 79, 81), 10000);
}

TEST_F(MaskNlmTest, InPlaceRunEqualsSeparateBuffersOnAnyThreadCount)
{
    for (const char *kernel : {kKernel, kSharpenKernel}) {
        const Image src = edgePicture();
        const MP_Params p = defaults(src);
        MP_UI_SetIdealThreadCount(1);
        Image separate = TestPicture::uniform(src.width, src.height, 0), in = src;
        MP_Params q = p;
        ASSERT_EQ(TestKernel::run(kernel, in, separate, q), 0);
        for (int threads : {4, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            Image inPlace = src;
            q = p;
            TestKernel::buildWindow(kernel, q);
            ASSERT_EQ(MP_UI_executeKernel(kernel, inPlace.width, inPlace.height, inPlace.pixels(), inPlace.pixels(),
                                          6, 6, &q, -1, 0, 1),
                      0);
            EXPECT_EQ(inPlace.data, separate.data) << kernel << " on " << threads << " threads";
        }
    }
}

TEST_F(MaskNlmTest, MissingColourMapFallsBackToFixedWeights)
{
    const Image src = TestPicture::natural(61, 47, 4);
    const MP_Params p = defaults(src);
    const Image fixed = run(src, p);
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    const Image adaptive = run(src, p);
    EXPECT_NE(adaptive.data, fixed.data) << "the colour map changes the luminance picture";
    // Denoised image and colour map have the same size: the second
    // allocation of it is the map.
    Image in = src, without = src;
    MP_Params q = p;
    TestKernel::buildWindow(kKernel, q);
    FailingAlloc::Scope fail((size_t)src.width * src.height * 6, 2);
    EXPECT_EQ(MP_UI_executeKernel(kKernel, in.width, in.height, in.pixels(), without.pixels(), 6, 6, &q, -1, 0, 1), 0);
    EXPECT_TRUE(FailingAlloc::fired());
    EXPECT_EQ(without.data, fixed.data);
}

TEST_F(MaskNlmTest, FailedAllocationReturnsMinusOneAndLeavesTheDestination)
{
    const Image src = TestPicture::natural(61, 47, 5);
    const size_t px = (size_t)src.width * src.height;
    struct Case {
        const char *what;
        size_t size;
        int nth;
    } cases[] = {{"float working image", px * 16, 1},
                 {"filtered image", px * 6, 1},
                 {"luminance picture", px * 2, 1},
                 {"mask", px * 2, 2}};
    for (const char *kernel : {kKernel, kSharpenKernel})
        for (const Case &c : cases) {
            Image dst = TestPicture::uniform(src.width, src.height, 4321);
            Image in = src;
            MP_Params p = defaults(src);
            TestKernel::buildWindow(kernel, p);
            FailingAlloc::failNth(c.size, c.nth);
            EXPECT_EQ(MP_UI_executeKernel(kernel, in.width, in.height, in.pixels(), dst.pixels(), 6, 6, &p, -1, 0, 1),
                      -1)
                << kernel << ": " << c.what;
            EXPECT_TRUE(FailingAlloc::fired()) << kernel << ": " << c.what;
            FailingAlloc::disarm();
            EXPECT_EQ(dst.data, TestPicture::uniform(src.width, src.height, 4321).data) << kernel << ": " << c.what;
            EXPECT_EQ(in.data, src.data) << kernel << ": " << c.what;
        }
}

} // namespace
