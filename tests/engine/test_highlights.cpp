// Highlight and shadow kernels: the clip and curves of LightShadow, the
// repeated runs of HighlightProtect and HighlightRecover on its destination.
#include "tone_testing.h"

#include <cmath>

namespace {

using namespace ToneTesting;

class HighlightsTest : public ToneTest
{
};

MP_Params lightShadow(float hiClip, float loClip, float hiAdjust, float loAdjust)
{
    auto p = record();
    p->p[0][0] = hiClip, p->p[1][0] = loClip, p->p[2][0] = hiAdjust, p->p[3][0] = loAdjust;
    TestKernel::setLayer(*p, 4);
    return *p;
}

TEST_F(HighlightsTest, LightShadowDefaultsOnlyLiftByTheShadowOffset)
{
    const Image src = TestPicture::natural(40, 30, 3);
    const Image out = apply("MP_calcPixelLightShadow", src, lightShadow(1.0f, 0.0f, 0.5f, 0.5f));
    auto p = record();
    for (size_t i = 0; i < src.data.size(); i += 3) {
        const float L = p->lumr * (src.data[i] * kUnit) + p->lumg * (src.data[i + 1] * kUnit) +
                        p->lumb * (src.data[i + 2] * kUnit);
        const float N = (1.0f - L) * 0.5f;
        for (int c = 0; c < 3; ++c) {
            const float X = src.data[i + c];
            const float expected = X * (1.0f - N) + N * (X * kUnit * 0.999f + 0.001f) * 65535.0f;
            // The highlight curve of exponent 1 loses at most a step.
            ASSERT_NEAR(out.data[i + c], expected, 2.0f) << "sample " << i + c;
        }
    }
}

TEST_F(HighlightsTest, LightShadowCutsBrightPixelsToTheLimitKeepingTheirHue)
{
    const Image px = row({{60000, 50000, 40000}, {1000, 800, 600}});
    const Image out = apply("MP_calcPixelLightShadow", px, lightShadow(0.5f, 0.2f, 0.5f, 0.5f));
    // Above the limit 0.75: cut to it, the ratios kept, the shadow lift added.
    EXPECT_NEAR((double)out.data[0] / out.data[2], 1.5, 0.01);
    EXPECT_NEAR((double)out.data[1] / out.data[2], 1.25, 0.01);
    EXPECT_LT(out.data[0], 60000 * 0.75 / 0.77 + 1500);
    // Below the shadow limit 0.1: every channel N * (0.999 * 0 + 0.001).
    for (int c = 3; c < 6; ++c)
        EXPECT_NEAR(out.data[c], 0.5f * (1.0f - 0.0138f) * 0.001f * 65535.0f, 1.0f);
}

TEST_F(HighlightsTest, HighlightProtectRunsOneToTenTimes)
{
    // More rows than one block of the main pass.
    const Image src = TestPicture::natural(90, 150, 5, 300.0f);
    // Curve strength 0 gives every run count the same curve, so the counts
    // can be compared: in place each run takes the one before; with a
    // destination of its own each run starts from the source again.
    auto with = [&](float runs, float curve, bool inPlace) {
        auto p = record();
        p->p[0][0] = runs, p->p[1][0] = 0.8f, p->p[2][0] = curve;
        TestKernel::setLayer(*p, 3);
        return (inPlace ? applyInPlace("MP_calcPixelHighlightProtect", src, *p)
                        : apply("MP_calcPixelHighlightProtect", src, *p))
            .data;
    };
    struct SRun {
        float runs;
        bool inPlace;
    };
    struct SCase {
        const char *name;
        SRun a, b;
        float curve;
        bool equal;
    } const cases[] = {
        {"ten runs from the source equal one", {1.0f, false}, {0.0f, false}, 0.0f, true},
        {"five runs from the source equal one", {0.5f, false}, {0.0f, false}, 0.0f, true},
        {"ten runs in place differ from one", {1.0f, true}, {0.0f, true}, 0.0f, false},
        {"one run in place equals one from the source", {0.0f, true}, {0.0f, false}, 0.7f, true},
        {"counts beyond ten are ten", {5.0f, true}, {1.0f, true}, 0.7f, true},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(with(c.a.runs, c.curve, c.a.inPlace) == with(c.b.runs, c.curve, c.b.inPlace), c.equal);
    }
    // Black and white stay (through the float round trip).
    const Image ends = row({{0, 0, 0}, {65535, 65535, 65535}});
    auto p = record();
    p->p[0][0] = 1.0f, p->p[1][0] = 1.0f, p->p[2][0] = 1.0f;
    TestKernel::setLayer(*p, 3);
    EXPECT_EQ(apply("MP_calcPixelHighlightProtect", ends, *p).data, ends.data);
}

TEST_F(HighlightsTest, HighlightRecoverWorksOnTheDestination)
{
    const Image picture = TestPicture::natural(48, 32, 7);
    const Image garbage = TestPicture::flatNoisy(48, 32, 30000, 20000.0f, 9);
    auto recover = [&](float strength) {
        auto p = record();
        p->p[0][0] = strength, p->p[1][0] = 0.3f, p->p[2][0] = 1.0f;
        TestKernel::setLayer(*p, 3);
        Image s = garbage, d = picture;
        EXPECT_EQ(run("MP_calcPixelHighlightRecover", s, d, *p), 0);
        return d;
    };
    EXPECT_EQ(recover(0.0f).data, picture.data);
    const Image darker = recover(1.0f);
    double before, after, sd;
    TestPicture::stats(picture, 0, 0, 0, 48, 32, before, sd);
    TestPicture::stats(darker, 0, 0, 0, 48, 32, after, sd);
    EXPECT_LT(after, before - 100.0);
    for (size_t i = 0; i < picture.data.size(); ++i)
        ASSERT_LE(darker.data[i], picture.data[i]) << i;
}

} // namespace
