// Tone curve kernels: a curve over the luminance carried to the channels by
// one gain, its logarithmic and slider forms, the S-curve composite and the
// histogram equalisation.
#include "tone_testing.h"

#include <cmath>

namespace {

using namespace ToneTesting;

class ToneCurveTest : public ToneTest
{
protected:
    // GradationLagrange's record: curve p[0], layer p[1].
    std::unique_ptr<MP_Params> gradation(float mode = 0.0f, float opacity = 100.0f)
    {
        auto p = record();
        setDiagonalCurve(*p, 0);
        TestKernel::setLayer(*p, 1, mode, opacity);
        return p;
    }
};

TEST_F(ToneCurveTest, OneGainKeepsTheChannelRatios)
{
    auto p = gradation();
    // y = x / 2 at the inner points: mid-tones halved.
    for (int i = 1; i < 5; ++i)
        p->p[0][2 * i + 1] = 0.1f * (float)i;
    const Image src = row({{10000, 20000, 40000}, {30000, 30000, 30000}, {0, 0, 3}, {0, 0, 0}});
    for (float opacity : {100.0f, 99.999f}) { // reduced and full pass
        TestKernel::setLayer(*p, 1, 0.0f, opacity);
        const Image out = apply("MP_calcPixelGradationLagrange", src, *p);
        EXPECT_NEAR(out.at(0, 0, 1) / (double)out.at(0, 0, 0), 2.0, 0.002) << opacity;
        EXPECT_NEAR(out.at(0, 0, 2) / (double)out.at(0, 0, 0), 4.0, 0.002) << opacity;
        EXPECT_NEAR(out.at(1, 0, 0), 15000, 500) << opacity;
        // A luminance index of 0 has the gain 0.
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(out.at(2, 0, c), 0) << opacity;
            EXPECT_EQ(out.at(3, 0, c), 0) << opacity;
        }
    }
}

TEST_F(ToneCurveTest, ReducedPassLimitsEachChannel)
{
    // A curve lifted to 1 doubles a luminance of 0.5 and more: a saturated
    // channel stays at 65535.
    auto p = gradation();
    for (int i = 1; i < 6; ++i)
        p->p[0][2 * i + 1] = 1.0f;
    p->lumr = 0.5f, p->lumg = 0.5f, p->lumb = 0.0f;
    const Image out = apply("MP_calcPixelGradationLagrange", row({{65535, 0, 40000}, {20000, 20000, 20000}}), *p);
    EXPECT_EQ(out.at(0, 0, 0), 65535);
    EXPECT_EQ(out.at(0, 0, 1), 0);
    EXPECT_EQ(out.at(0, 0, 2), 65535);
    EXPECT_GT(out.at(1, 0, 0), 60000);
}

TEST_F(ToneCurveTest, LogCurveSquaresThePointsInTheBlock)
{
    const Image src = TestPicture::natural(40, 30, 21);
    auto p = gradation();
    const float ys[6] = {0.0f, 0.3f, 0.55f, 0.7f, 0.85f, 1.0f};
    for (int i = 0; i < 6; ++i)
        p->p[0][2 * i + 1] = ys[i];
    const MP_Params original = *p;

    Image in = src, once, twice;
    ASSERT_EQ(run("MP_calcPixelLogGradationLagrange", in, once, *p), 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(p->p[0][i], original.p[0][i] * original.p[0][i]) << i;
    auto squared = std::make_unique<MP_Params>(original);
    for (int i = 0; i < 12; ++i)
        squared->p[0][i] = original.p[0][i] * original.p[0][i];
    EXPECT_EQ(apply("MP_calcPixelGradationLagrange", src, *squared).data, once.data);

    // Run again with the same block: the fourth powers.
    ASSERT_EQ(run("MP_calcPixelLogGradationLagrange", in, twice, *p), 0);
    for (int i = 0; i < 12; ++i)
        squared->p[0][i] = squared->p[0][i] * squared->p[0][i];
    EXPECT_EQ(apply("MP_calcPixelGradationLagrange", src, *squared).data, twice.data);
    EXPECT_NE(once.data, twice.data);
}

TEST_F(ToneCurveTest, SlidersSetTheTenPointCurve)
{
    auto p = record();
    const float defaults[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = defaults[k];
    TestKernel::setLayer(*p, 8);
    const Image src = row({{20000, 30000, 40000}, {32768, 32768, 32768}, {65535, 65535, 65535}});
    const Image neutral = apply("MP_calcPixelAdjustLuminance", src, *p);
    EXPECT_NEAR(neutral.at(1, 0, 0), 32768, 200);
    EXPECT_NEAR(neutral.at(2, 0, 0), 65535, 2);
    EXPECT_NEAR(neutral.at(0, 0, 2) / (double)neutral.at(0, 0, 0), 2.0, 0.002);

    // The middle sliders raised: mid-tones brighter, white still white.
    p->p[3][0] = 0.6f;
    p->p[4][0] = 0.7f;
    const Image raised = apply("MP_calcPixelAdjustLuminance", src, *p);
    EXPECT_GT(raised.at(1, 0, 0), neutral.at(1, 0, 0) + 5000);
    EXPECT_NEAR(raised.at(2, 0, 1), 65535, 2);
    // The full pass writes the same curve through its layer slot.
    TestKernel::setLayer(*p, 8, 0.0f, 99.999f);
    const Image full = apply("MP_calcPixelAdjustLuminance", src, *p);
    for (size_t i = 0; i < src.data.size(); ++i)
        EXPECT_NEAR(full.data[i], raised.data[i], 2) << i;
}

TEST_F(ToneCurveTest, AdaptiveLuminanceWeighsEachPixelByItsColour)
{
    auto p = gradation();
    for (int i = 1; i < 5; ++i)
        p->p[0][2 * i + 1] = 0.1f * (float)i;
    p->lumr = 1.0f, p->lumg = 0.0f, p->lumb = 0.0f; // the record counts red only
    Image picture = TestPicture::uniform(16, 12, 30000);
    for (int y = 0; y < 12; ++y)
        for (int x = 8; x < 16; ++x)
            picture.at(x, y, 0) = picture.at(x, y, 1) = 0, picture.at(x, y, 2) = 50000;
    const Image plain = apply("MP_calcPixelGradationLagrange", picture, *p);
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    const Image adaptive = apply("MP_calcPixelGradationLagrange", picture, *p);
    // A grey pixel's own weights are a third each (a little less after the
    // map's fixed-point blur): nearly the same luminance.
    EXPECT_NEAR(adaptive.at(2, 6, 1), plain.at(2, 6, 1), plain.at(2, 6, 1) * 0.01);
    // A blue pixel has no red: black by the record's weights, lit by its own.
    EXPECT_EQ(plain.at(14, 6, 2), 0);
    EXPECT_NEAR(adaptive.at(14, 6, 2), 25000, 2500);
}

TEST_F(ToneCurveTest, DynamicLuminanceChainsTheCurveAndTheStretch)
{
    const Image src = TestPicture::natural(48, 36, 22);
    auto p = record();
    p->p[0][0] = 0.7f;
    p->p[1][0] = 0.8f;
    TestKernel::setLayer(*p, 2);
    const MP_Params before = *p;
    Image in = src, out;
    ASSERT_EQ(run("MP_calcPixelDynamicLuminance", in, out, *p), 0);

    // The same chain by hand: the S-curve of f = 0.4, a = 0.32, then the
    // stretch with the clip fraction of slider 0.
    const float f = (0.7f - 0.5f) * 2.0f, a = std::fabs(0.7f - 0.5f) * 2.0f * 0.8f;
    auto step = record();
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.2f + 0.16f * a + 0.16f * f, 0.4f, 0.4f + 0.08f * a + 0.21f * f,
                             0.6f, 0.6f - 0.08f * a + 0.19f * f, 0.8f, 0.8f - 0.16f * a + 0.14f * f, 1.0f, 1.0f};
    std::copy(curve, curve + 12, step->p[0]);
    TestKernel::setLayer(*step, 1);
    Image expected = apply("MP_calcPixelGradationLagrange", src, *step);
    auto stretch = record();
    TestKernel::setLayer(*stretch, 1);
    expected = applyInPlace("MP_calcPixelWeighedBW", expected, *stretch);
    EXPECT_EQ(out.data, expected.data);
    // The caller's block keeps its values (the steps ran on a copy).
    EXPECT_EQ(p->p[0][0], before.p[0][0]);
    EXPECT_EQ(p->lummin, before.lummin);

    // Its own layer slot merges the chain over the source.
    TestKernel::setLayer(*p, 2, 0.0f, 50.0f);
    const Image half = apply("MP_calcPixelDynamicLuminance", src, *p);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(half.data[i], (src.data[i] + expected.data[i]) / 2.0, 1.0) << i;
}

TEST_F(ToneCurveTest, HistogramEqualizeWritesItsCurveIntoTheBlock)
{
    auto p = record();
    TestKernel::setLayer(*p, 1, 0.7f, 100.0f);
    auto expectDiagonal = [&](const char *what) {
        const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(p->p[0][2 * i], xs[i]) << what << " " << i;
            EXPECT_FLOAT_EQ(p->p[0][2 * i + 1], xs[i]) << what << " " << i;
        }
    };
    // Strength 0: the diagonal, whatever the picture.
    p->p[0][0] = 0.0f;
    Image dark = TestPicture::flatNoisy(30, 30, 8000, 500.0f, 24), out;
    ASSERT_EQ(run("MP_calcPixelHistogramEqualize", dark, out, *p), 0);
    expectDiagonal("strength 0");
    EXPECT_EQ(p->p[1][0], 0.0f); // the blend mode as a whole number

    // An all-black picture has no pixel between the extremes.
    p->p[0][0] = 1.0f;
    Image black = TestPicture::uniform(30, 30, 0);
    ASSERT_EQ(run("MP_calcPixelHistogramEqualize", black, out, *p), 0);
    expectDiagonal("black");
    for (uint16_t v : out.data)
        ASSERT_EQ(v, 0);

    // A dark picture at strength 1: the curve lifts its dark tones.
    p->p[0][0] = 1.0f;
    ASSERT_EQ(run("MP_calcPixelHistogramEqualize", dark, out, *p), 0);
    EXPECT_GT(p->p[0][3], 0.2f + 0.3f * 0.35f);
    EXPECT_GT(out.at(15, 15, 1), dark.at(15, 15, 1));
}

// ---------------------------------------------------------------------------
// Out of memory
// ---------------------------------------------------------------------------

constexpr size_t kGainTableBytes = 262144;

TEST_F(ToneCurveTest, RefusedBuffersWriteNothing)
{
    const Image src = TestPicture::natural(20, 14, 25);
    const Image before = TestPicture::uniform(20, 14, 99);
    struct Case {
        const char *kernel;
        size_t bytes;
        int adaptive;
    } cases[] = {
        {"MP_calcPixelGradationLagrange", kGainTableBytes, 0},
        {"MP_calcPixelAdjustLuminance", kGainTableBytes, 0},
        {"MP_calcPixelLogGradationLagrange", kGainTableBytes, 0},
        {"MP_calcPixelHistogramEqualize", kGainTableBytes, 0},
        {"MP_calcPixelGradationLagrange", (size_t)20 * 14 * 6, 0x100}, // the colour map
        // The composite: its effect buffer, and its first step's table.
        {"MP_calcPixelDynamicLuminance", (size_t)20 * 14 * 6, 0},
        {"MP_calcPixelDynamicLuminance", kGainTableBytes, 0},
    };
    for (const Case &c : cases) {
        auto p = record();
        setDiagonalCurve(*p, 0);
        p->p[0][0] = 0.6f;
        p->p[1][0] = 0.5f;
        MP_UI_SetAdaptiveLumPerPixelMode(c.adaptive);
        MP_ClearBuffer();
        Image in = src, out = before;
        FailingAlloc::Scope fail(c.bytes);
        EXPECT_EQ(run(c.kernel, in, out, *p), -1) << c.kernel << " " << c.bytes;
        EXPECT_TRUE(FailingAlloc::fired()) << c.kernel;
        EXPECT_EQ(out.data, before.data) << c.kernel;
    }
}

} // namespace
