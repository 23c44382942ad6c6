// Channel mixing, inversion and red eyes; hue bands; brightness flattening
// and fog reduction: known pixels, neutral settings, the black levels of
// WeighedRGB, the composites' chains and progress, and the same bytes with
// any thread count and buffers.
#include "tone_testing.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace ToneTesting;

class ChannelHueTest : public ToneTest
{
};

using TestKernel::setSliders;
using TestKernel::setSCurve;

// ---------------------------------------------------------------------------
// Known pixels (reduced pass)
// ---------------------------------------------------------------------------

TEST_F(ChannelHueTest, KnownPixels)
{
    const struct {
        const char *what, *kernel;
        int layerSlot;
        std::function<void(MP_Params &)> controls;
        int in[3], out[3];
        int tolerance;
    } cases[] = {
        {"exchange nothing", "MP_calcPixelColorExchange", 3, [](MP_Params &p) { setSliders(p, {0, 0, 0}); },
         {1000, 20000, 50000}, {1000, 20000, 50000}, 0},
        {"exchange red-green", "MP_calcPixelColorExchange", 3, [](MP_Params &p) { setSliders(p, {1, 0, 0}); },
         {1000, 20000, 50000}, {20000, 1000, 50000}, 0},
        {"exchange all three", "MP_calcPixelColorExchange", 3, [](MP_Params &p) { setSliders(p, {1, 1, 1}); },
         {1000, 20000, 50000}, {50000, 20000, 1000}, 0},
        {"negative", "MP_calcPixelNegative", 0, [](MP_Params &) {}, {1000, 2000, 65535}, {64535, 63535, 0}, 0},
        {"red eye pure red", "MP_calcPixelRedEyes", 1, [](MP_Params &p) { setSliders(p, {1}); }, {65535, 0, 0},
         {0, 0, 0}, 0},
        {"red eye to the mean", "MP_calcPixelRedEyes", 1, [](MP_Params &p) { setSliders(p, {1}); },
         {30000, 20000, 10000}, {15000, 20000, 10000}, 0},
        {"solarize white", "MP_calcPixelColorSolarize", 1, [](MP_Params &p) { setSliders(p, {0}); },
         {65535, 65535, 65535}, {65469, 65469, 65469}, 1},
        {"solarize black", "MP_calcPixelColorSolarize", 1, [](MP_Params &p) { setSliders(p, {0}); }, {0, 0, 0},
         {0, 0, 0}, 0},
        {"hue half a turn", "MP_calcPixelHSL", 4,
         [](MP_Params &p) { setSliders(p, {1, 0.5f, 0.5f}), TestKernel::setFlatCurve(p, 3, 1.0f); }, {65535, 0, 0},
         {0, 65535, 65535}, 1},
        // A grey has hue 0 and saturation 0.001 / V: a faint red cast.
        {"grey rebuilt", "MP_calcPixelHSL", 4,
         [](MP_Params &p) { setSliders(p, {0.5f, 0.5f, 0.5f}), TestKernel::setFlatCurve(p, 3, 1.0f); },
         {32768, 32768, 32768}, {32768, 32702, 32702}, 2},
    };
    for (const auto &c : cases) {
        auto p = record();
        c.controls(*p);
        TestKernel::setLayer(*p, c.layerSlot);
        const Image out = apply(c.kernel, row({{c.in[0], c.in[1], c.in[2]}}), *p);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out.data[ch], c.out[ch], c.tolerance) << c.what << " channel " << ch;
    }
}

TEST_F(ChannelHueTest, NegativeTwiceGivesTheInputBack)
{
    const Image src = TestPicture::natural(30, 20, 2);
    auto p = record();
    TestKernel::setLayer(*p, 0);
    EXPECT_EQ(apply("MP_calcPixelNegative", apply("MP_calcPixelNegative", src, *p), *p).data, src.data);
}

// All exposures 0: every pixel is scaled by its luminance L / (L + 0.001).
TEST_F(ChannelHueTest, HueExposeAtNeutralExposuresScalesByTheLuminanceRatio)
{
    const Image src = TestPicture::natural(30, 20, 3);
    auto p = record();
    setSliders(*p, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    TestKernel::setLayer(*p, 6);
    const Image out = apply("MP_calcPixelHueExpose", src, *p);
    for (size_t i = 0; i < src.data.size(); i += 3) {
        const float s[3] = {src.data[i] * kUnit, src.data[i + 1] * kUnit, src.data[i + 2] * kUnit};
        const float L = p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2];
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out.data[i + c], s[c] * L / (L + 0.001f) * 65535.0f, 1.0) << i / 3;
    }
}

// Weights summing to 3 take white's luminance index far past the table: it
// stays at the last entry, the gain of full luminance.
TEST_F(ChannelHueTest, PosterizeWithHeavyWeightsReadsTheLastGain)
{
    auto p = record();
    setSliders(*p, {0.7f});
    TestKernel::setLayer(*p, 1);
    p->lumr = p->lumg = p->lumb = 1.0f;
    const float step = (-0.3f * 0.7f + 0.3f) * 0.99f + 0.005f;
    const float gain = (1.0f - fmodf(1.0f, step)) * 0.99f + 0.005f;
    const Image out = apply("MP_calcPixelPosterize", TestPicture::uniform(8, 8, 65535), *p);
    EXPECT_EQ(out.data, TestPicture::uniform(8, 8, (int)(65535.0f * gain)).data);
}

// A hue offset that is not a number cannot be rebuilt: the pixel is kept.
TEST_F(ChannelHueTest, HueThatIsNotANumberKeepsThePixel)
{
    const Image src = TestPicture::natural(20, 10, 4);
    auto p = record();
    setSliders(*p, {std::numeric_limits<float>::quiet_NaN(), 0.7f, 0.6f});
    TestKernel::setFlatCurve(*p, 3, 1.0f);
    TestKernel::setLayer(*p, 4);
    EXPECT_TRUE(keptWithinOneStep(src, apply("MP_calcPixelHSL", src, *p)));
}

// Red and green ramp through 0..59400 in 100 pixels: a share q of 0.2501
// puts red's black level at the 25th darkest sample; at slider 0 (q =
// 0.0001) the darkest green sample alone holds more than q, so green is only
// converted.
TEST_F(ChannelHueTest, WeighedRGBSetsTheDarkestShareToBlack)
{
    Image src = TestPicture::uniform(100, 1, 30000);
    for (int x = 0; x < 100; ++x)
        src.at(x, 0, 0) = src.at(x, 0, 1) = (uint16_t)(600 * x);
    auto p = record();
    setSliders(*p, {1.0f, 0.0f, 0.0f});
    TestKernel::setLayer(*p, 3);
    const Image out = apply("MP_calcPixelWeighedRGB", src, *p);
    for (int x = 0; x < 100; ++x) {
        if (x <= 24)
            EXPECT_EQ(out.at(x, 0, 0), 0) << x;
        else
            EXPECT_GT(out.at(x, 0, 0), out.at(x - 1, 0, 0)) << x;
        EXPECT_EQ(out.at(x, 0, 1), roundTrip(src.at(x, 0, 1))) << x;
    }
}

// ---------------------------------------------------------------------------
// Composites
// ---------------------------------------------------------------------------

// Strength 0 gives every pixel the replacement weight 0: the destination is
// the source although ColorIntensity and SoftDetail ran on the effect buffer.
TEST_F(ChannelHueTest, FlattenLuminanceAtStrengthZeroWritesTheSource)
{
    const Image src = TestPicture::natural(40, 30, 5);
    auto p = record();
    setSliders(*p, {0.0f, 0.6f, 0.3f});
    p->p[3][2] = 0.5f, p->p[3][3] = 0.4f, p->p[3][4] = 0.3f;
    TestKernel::setLayer(*p, 4);
    EXPECT_EQ(applyWindowed("MP_calcPixelFlattenLuminance", src, *p).data, src.data);
}

// Strength 0: WeighedBW at opacity 0 and LightShadow at its neutral
// highlights; no local contrast step.
TEST_F(ChannelHueTest, ReduceFogAtStrengthZeroIsLightShadowAlone)
{
    const Image src = TestPicture::natural(40, 30, 6);
    auto fog = record();
    fog->p[0][0] = 0.0f;
    TestKernel::setLayer(*fog, 1);
    auto shadow = record();
    setSliders(*shadow, {1.0f, 0.0f, 0.5f, 0.5f});
    TestKernel::setLayer(*shadow, 4);
    EXPECT_EQ(applyWindowed("MP_calcPixelReduceFog", src, *fog).data,
              apply("MP_calcPixelLightShadow", src, *shadow).data);
}

// Three shares of the range; the local contrast step reports in the second
// half of the third and leaves its values.
TEST_F(ChannelHueTest, ReduceFogLeavesTheProgressOfItsLastStep)
{
    const Image src = TestPicture::natural(24, 16, 7);
    for (float s : {0.0f, 0.5f}) {
        Image in = src, out = src;
        auto p = record();
        p->p[0][0] = s;
        TestKernel::setLayer(*p, 1);
        TestKernel::buildWindow("MP_calcPixelReduceFog", *p);
        _progressstart = 0.0f;
        _progressdelta = 1.0f;
        ASSERT_EQ(MP_calcPixelReduceFog(24, 16, in.pixels(), out.pixels(), 6, 6, p.get()), 0);
        EXPECT_NEAR(_progressstart, 1.0f, 1e-6f) << s;
        EXPECT_NEAR(_progressdelta, s > 0.0f ? 1.0f / 6.0f : 1.0f / 3.0f, 1e-6f) << s;
    }
}

// ---------------------------------------------------------------------------
// Threads and buffers
// ---------------------------------------------------------------------------

TEST_F(ChannelHueTest, ThreadCountsAndInPlaceAgree)
{
    const KernelCase cases[] = {
        {"MP_calcPixelColorExchange", 3, 4, [](MP_Params &p) { setSliders(p, {0.3f, 0.6f, 0.2f}); }},
        {"MP_calcPixelWeighedRGB", 3, 4, [](MP_Params &p) { setSliders(p, {0.3f, 0.6f, 0.2f}); }},
        {"MP_calcPixelNegative", 0, 1, [](MP_Params &) {}},
        {"MP_calcPixelPosterize", 1, 2, [](MP_Params &p) { setSliders(p, {0.4f}); }},
        {"MP_calcPixelColorSolarize", 1, 2, [](MP_Params &p) { setSliders(p, {0.6f}); }},
        {"MP_calcPixelRedEyes", 1, 2, [](MP_Params &p) { setSliders(p, {0.9f}); }},
        {"MP_calcPixelHSL", 4, 5, [](MP_Params &p) { setSliders(p, {0.7f, 0.6f, 0.45f}), setSCurve(p, 3); }},
        {"MP_calcPixelAdjustHSL", 5, 6,
         [](MP_Params &p) {
             setSliders(p, {0.7f, 0.6f, 0.45f, 0.2f});
             p.p[4][2] = 0.8f, p.p[4][3] = 0.5f, p.p[4][4] = 0.3f;
         }},
        {"MP_calcPixelHueShift", 6, 7, [](MP_Params &p) { setSliders(p, {0.6f, 0.3f, 0.8f, 0.4f, 0.7f, 0.2f}); }},
        {"MP_calcPixelHueExpose", 6, 7, [](MP_Params &p) { setSliders(p, {0.6f, 0.3f, 0.8f, 0.4f, 0.7f, 0.2f}); }},
        {"MP_calcPixelColorPalette", 8, 9,
         [](MP_Params &p) { setSliders(p, {0.6f, 0.3f, 0.8f, 0.4f, 0.7f, 0.2f, 0.9f, 0.1f}); }},
        {"MP_calcPixelColorSpectrum", 8, 9,
         [](MP_Params &p) { setSliders(p, {0.6f, 0.3f, 0.8f, 0.4f, 0.7f, 0.2f, 0.9f, 0.1f}); }},
        {"MP_calcPixelFlattenLuminance", 4, 5,
         [](MP_Params &p) {
             setSliders(p, {0.8f, 0.5f, 0.3f});
             p.p[3][2] = 0.5f, p.p[3][3] = 0.4f, p.p[3][4] = 0.3f;
         }},
        {"MP_calcPixelReduceFog", 1, 2, [](MP_Params &p) { setSliders(p, {0.6f}); }},
    };
    const Image src = TestPicture::natural(40, 300, 43);
    for (const auto &c : cases)
        expectSameBytesAnyThreadsOrBuffers(c, src);
}

} // namespace
