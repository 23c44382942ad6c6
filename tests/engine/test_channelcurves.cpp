// Channel curve and exposure kernels: neutral settings over every sample
// value, the worked values of their curves, clamped file values and
// allocation failures (with the highlight kernels').
#include "tone_testing.h"

#include <functional>

namespace {

using namespace ToneTesting;

class ChannelCurvesTest : public ToneTest
{
};

// Every 16-bit value once in each channel (256 x 256 grey pixels, red
// running the other way).
Image allValues()
{
    Image img{256, 256, std::vector<uint16_t>((size_t)256 * 256 * 3)};
    for (int v = 0; v < 65536; ++v) {
        img.data[3 * (size_t)v] = (uint16_t)(65535 - v);
        img.data[3 * (size_t)v + 1] = (uint16_t)v;
        img.data[3 * (size_t)v + 2] = (uint16_t)v;
    }
    return img;
}

struct NeutralCase {
    const char *kernel;
    int tolerance; // 0: exactly trunc(v / 65535 * 65535)
    std::function<void(MP_Params &)> controls;
};

void sliders(MP_Params &p, std::initializer_list<float> values)
{
    int k = 0;
    for (float v : values)
        p.p[k++][0] = v;
}

TEST_F(ChannelCurvesTest, NeutralSettingsKeepEverySample)
{
    const NeutralCase cases[] = {
        {"MP_calcPixelColorBalance", 0, [](MP_Params &p) { sliders(p, {0.5f, 0.5f, 0.5f}), TestKernel::setLayer(p, 3); }},
        {"MP_calcPixelGammaColor", 0, [](MP_Params &p) { sliders(p, {0.5f, 0.5f, 0.5f}), TestKernel::setLayer(p, 3); }},
        {"MP_calcPixelRGBTransform", 0,
         [](MP_Params &p) { sliders(p, {0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 1}), TestKernel::setLayer(p, 9); }},
        {"MP_calcPixelManualRGBpoint", 0,
         [](MP_Params &p) { sliders(p, {0, 1, 0, 1, 0, 1}), TestKernel::setLayer(p, 6); }},
        {"MP_calcPixelSyntheticExposePicture", 0, [](MP_Params &p) { sliders(p, {0.5f}); }},
        {"MP_calcPixelReExposePicture", 0, [](MP_Params &p) { sliders(p, {0.5f, 0.5f}); }},
        {"MP_calcPixelBasicTools", 2,
         [](MP_Params &p) {
             sliders(p, {0.5f, 0.5f, 0.5f});
             TestKernel::setFlatCurve(p, 3, 1.0f);
             TestKernel::setLayer(p, 4);
         }},
        {"MP_calcPixelTiltGamma", 2,
         [](MP_Params &p) {
             sliders(p, {0.5f, 0.3f});
             p.p[2][0] = 0.1f, p.p[2][1] = 0.2f, p.p[2][2] = 0.7f, p.p[2][3] = 0.9f;
             TestKernel::setLayer(p, 3);
         }},
    };
    const Image src = allValues();
    for (const NeutralCase &c : cases) {
        auto p = record();
        c.controls(*p);
        const Image out = apply(c.kernel, src, *p);
        int lower = 0;
        for (size_t i = 0; i < src.data.size(); ++i) {
            ASSERT_NEAR(out.data[i], roundTrip(src.data[i]), c.tolerance) << c.kernel << " sample " << i;
            ASSERT_LE(out.data[i], src.data[i]) << c.kernel << " sample " << i;
            lower += i % 3 == 1 && out.data[i] != src.data[i];
        }
        if (c.tolerance == 0)
            EXPECT_EQ(lower, 512) << c.kernel;
    }
}

struct PixelCase {
    const char *what;
    const char *kernel;
    std::function<void(MP_Params &)> controls;
    std::vector<int> in, out; // one pixel each
    int tolerance = 0;
};

TEST_F(ChannelCurvesTest, WorkedValues)
{
    const PixelCase cases[] = {
        {"darken white at 0", "MP_calcPixelSyntheticExposePicture", [](MP_Params &p) { sliders(p, {0.0f}); },
         {65535, 65535, 65535}, {57343, 57343, 57343}},
        {"darken white at 0.25", "MP_calcPixelSyntheticExposePicture", [](MP_Params &p) { sliders(p, {0.25f}); },
         {65535, 65535, 65535}, {61439, 61439, 61439}},
        {"brighten black at 1", "MP_calcPixelSyntheticExposePicture", [](MP_Params &p) { sliders(p, {1.0f}); },
         {0, 0, 0}, {32767, 32767, 32767}},
        {"brighten white at 1", "MP_calcPixelSyntheticExposePicture", [](MP_Params &p) { sliders(p, {1.0f}); },
         {65535, 65535, 65535}, {65535, 65535, 65535}},
        {"red exponent clamped to 0", "MP_calcPixelColorBalance",
         [](MP_Params &p) { sliders(p, {1.0f, 0.0f, 0.5f}), TestKernel::setLayer(p, 3); }, {0, 30000, 65535},
         {65535, (int)(powf(30000 * kUnit, 1.4975f) * 65535.0f), 65535}, 1},
        {"white balance of white, reduced", "MP_calcPixelWhitebalance",
         [](MP_Params &p) { p.p[0][2] = p.p[0][3] = p.p[0][4] = 1.0f, TestKernel::setLayer(p, 1); },
         {65535, 65535, 65535}, {65533, 65533, 65533}},
        {"re-exposure keeps black and white", "MP_calcPixelReExposePicture", [](MP_Params &p) { sliders(p, {0.5f, 1.0f}); },
         {0, 65535, 0}, {0, 65535, 0}},
        {"re-exposure brightens", "MP_calcPixelReExposePicture", [](MP_Params &p) { sliders(p, {0.5f, 1.0f}); },
         {16384, 16384, 16384},
         {(int)(powf(16384 * kUnit, powf(0.5f, 1.3f)) * 65535.0f), (int)(powf(16384 * kUnit, powf(0.5f, 1.3f)) * 65535.0f),
          (int)(powf(16384 * kUnit, powf(0.5f, 1.3f)) * 65535.0f)},
         1},
        {"black point 1 and white point 0", "MP_calcPixelRGBTransform",
         [](MP_Params &p) { sliders(p, {1, 0.5f, 0, 0, 0.5f, 1, 0, 0.5f, 1}), TestKernel::setLayer(p, 9); },
         {66, 30000, 30000}, {65535, roundTrip(30000), roundTrip(30000)}},
        {"dark point 1 and light point 0", "MP_calcPixelManualRGBpoint",
         [](MP_Params &p) { sliders(p, {1, 0, 0, 1, 0, 1}), TestKernel::setLayer(p, 6); },
         {32600, 30000, 30000}, {0, roundTrip(30000), roundTrip(30000)}},
        {"sigmoid defaults bend quarter tones", "MP_calcPixelSigmoidColor",
         [](MP_Params &p) { sliders(p, {0.5f, 0, 0.5f, 0, 0.5f, 0}), TestKernel::setLayer(p, 6); },
         {16384, 32768, 49151}, {15401, 32768, 50134}, 5},
        {"gradation: luminance index 0 is black", "MP_calcPixelColorGradation",
         [](MP_Params &p) {
             setDiagonalCurve(p, 0), setDiagonalCurve(p, 1), setDiagonalCurve(p, 2);
             TestKernel::setLayer(p, 3);
         },
         {3, 0, 0}, {0, 0, 0}},
        {"tilt gamma: no effect on the line", "MP_calcPixelTiltGamma",
         [](MP_Params &p) {
             sliders(p, {0.0f, 0.0f});
             p.p[2][0] = 0.0f, p.p[2][1] = 0.25f, p.p[2][2] = 0.0f, p.p[2][3] = 0.75f;
             TestKernel::setLayer(p, 3);
         },
         {12345, 30000, 50000}, {12345, 30000, 50000}},
        {"basic tools: a mask of 0 keeps the sample", "MP_calcPixelBasicTools",
         [](MP_Params &p) {
             sliders(p, {1.0f, 1.0f, 0.0f});
             TestKernel::setFlatCurve(p, 3, 0.0f);
             TestKernel::setLayer(p, 4);
         },
         {12345, 30000, 50000}, {roundTrip(12345), roundTrip(30000), roundTrip(50000)}},
    };
    for (const PixelCase &c : cases) {
        Image px{1, 1, {(uint16_t)c.in[0], (uint16_t)c.in[1], (uint16_t)c.in[2]}};
        auto p = record();
        c.controls(*p);
        const Image out = apply(c.kernel, px, *p);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out.data[ch], c.out[ch], c.tolerance) << c.what << " channel " << ch;
    }
}

TEST_F(ChannelCurvesTest, ManualPointsStayInTheRecordAndLogPointsAreSquared)
{
    const Image src = TestPicture::natural(8, 8, 1);
    auto p = record();
    sliders(*p, {0.2f, 0.8f, 0.4f, 0.6f, 0.1f, 0.9f});
    TestKernel::setLayer(*p, 6);
    Image in = src, out = src;
    ASSERT_EQ(run("MP_calcPixelManualRGBpoint", in, out, *p), 0);
    EXPECT_FLOAT_EQ(p->lummin, 0.499f * 0.1f);
    EXPECT_FLOAT_EQ(p->lummax, 0.501f + 0.499f * 0.9f);

    auto q = record();
    setDiagonalCurve(*q, 0), setDiagonalCurve(*q, 1), setDiagonalCurve(*q, 2);
    TestKernel::setLayer(*q, 3);
    ASSERT_EQ(run("MP_calcPixelLogColorGradation", in, out, *q), 0);
    EXPECT_FLOAT_EQ(q->p[1][2], 0.04f);
    ASSERT_EQ(run("MP_calcPixelLogColorGradation", in, out, *q), 0);
    EXPECT_FLOAT_EQ(q->p[1][2], 0.0016f);
}

// Values a file could hold outside the controls' range.
TEST_F(ChannelCurvesTest, OutOfRangeValuesActAsTheirLimits)
{
    const Image src = TestPicture::natural(30, 20, 6);
    auto exposure = [&](float now, float wanted) {
        auto p = record();
        sliders(*p, {now, wanted});
        return apply("MP_calcPixelReExposePicture", src, *p).data;
    };
    EXPECT_EQ(exposure(0.5f, 2.0f), exposure(0.5f, 1.0f));
    EXPECT_EQ(exposure(-3.0f, 0.5f), exposure(0.0f, 0.5f));
    EXPECT_EQ(exposure(NAN, 0.7f), exposure(0.5f, 0.7f));
}

struct FailureCase {
    const char *kernel;
    size_t bytes; // of the allocation that fails, for a 20 x 10 picture
    int adaptive;
};

TEST_F(ChannelCurvesTest, AllocationFailureLeavesTheDestinationUntouched)
{
    const size_t image = 20 * 10 * 6, plane = 20 * 10 * 2;
    const FailureCase cases[] = {
        {"MP_calcPixelReExposePicture", 131072, 0},
        {"MP_calcPixelManualRGBpoint", 393216, 0},
        {"MP_calcPixelColorGradation", 786432, 0},
        {"MP_calcPixelLogColorGradation", 786432, 0},
        {"MP_calcPixelRGBTransform", image, 0},
        {"MP_calcPixelLightShadow", image, 0x100},
        {"MP_calcPixelHighlightRecover", plane, 0},
        {"MP_calcPixelHighlightRecover", image, 0x100}, // the colour map
        {"MP_calcPixelHighlightRecover", image, 0},     // the working copy
    };
    const Image src = TestPicture::natural(20, 10, 8);
    for (const FailureCase &c : cases) {
        MP_UI_SetAdaptiveLumPerPixelMode(c.adaptive);
        MP_ClearBuffer();
        auto p = record();
        sliders(*p, {0.3f, 0.7f, 0.4f, 0.6f});
        const Image before = TestPicture::uniform(20, 10, 99);
        Image in = src, out = before;
        const MP_KernelDriver driver = MP_GetKernelDriver(c.kernel);
        ASSERT_NE(driver, nullptr);
        {
            FailingAlloc::Scope fail(c.bytes);
            EXPECT_EQ(driver(20, 10, in.pixels(), out.pixels(), 6, 6, p.get()), -1) << c.kernel << " " << c.bytes;
            EXPECT_TRUE(FailingAlloc::fired()) << c.kernel << " " << c.bytes;
        }
        EXPECT_EQ(out.data, before.data) << c.kernel << " " << c.bytes;
    }
}

} // namespace
