// Local contour, colour contrast, glare and bloom; the monochrome, colour
// key and film looks; local white balance, chromatic aberration and chroma
// balance: neutral settings, known pixels, empty windows, limits of the
// controls, and the same bytes with any thread count and buffers.
#include "tone_testing.h"

#include <functional>
#include <vector>

namespace {

using namespace ToneTesting;

struct LookCase {
    const char *kernel;
    int layerSlot, geometrySlot;
    std::function<void(MP_Params &)> controls;
    int adaptive = 0;
    int panorama = 0;
};

using TestKernel::setSCurve;

void colour(MP_Params &p, int slot, float r, float g, float b)
{
    p.p[slot][2] = r, p.p[slot][3] = g, p.p[slot][4] = b;
}

const LookCase kCases[] = {
    {"MP_calcPixelLocalContour", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.02f, p.p[1][0] = 0.8f, setSCurve(p, 2); }},
    {"MP_calcPixelColorContrast", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.02f, p.p[1][0] = 0.7f, setSCurve(p, 2); }},
    {"MP_calcPixelVeilingGlare", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.02f, p.p[1][0] = 0.7f, setSCurve(p, 2); }},
    {"MP_calcPixelImageBloom", 4, 5,
     [](MP_Params &p) { p.p[0][0] = 0.02f, p.p[1][0] = 0.7f, p.p[2][0] = 0.3f, setSCurve(p, 3); }},
    {"MP_calcPixelImageBloom", 4, 5,
     [](MP_Params &p) { p.p[0][0] = 0.02f, p.p[1][0] = 0.7f, p.p[2][0] = 0.3f, setSCurve(p, 3); }, 0x200},
    {"MP_calcPixelGreyscale", 6, 7,
     [](MP_Params &p) {
         for (int k = 0; k < 6; ++k)
             p.p[k][0] = 0.2f + 0.12f * (float)k;
     }},
    {"MP_calcPixelColorFilter", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.2f, p.p[2][0] = 0.4f; }},
    {"MP_calcPixelBlackWhite", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.02f, p.p[1][0] = 0.5f, setSCurve(p, 2); }},
    {"MP_calcPixelBlackWhite", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.02f, p.p[1][0] = 0.5f, setSCurve(p, 2); }, 0, 1},
    {"MP_calcPixelSepia", 2, 3, [](MP_Params &p) { setSCurve(p, 0), colour(p, 1, 0.8f, 0.6f, 0.3f); }},
    {"MP_calcPixelSinCity", 2, 3, [](MP_Params &p) { setSCurve(p, 0), colour(p, 1, 0.9f, 0.2f, 0.1f); }},
    {"MP_calcPixelInvSinCity", 2, 3, [](MP_Params &p) { setSCurve(p, 0), colour(p, 1, 0.9f, 0.2f, 0.1f); }},
    {"MP_calcPixelBleachBypass", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.4f, setSCurve(p, 2); }},
    {"MP_calcPixelUnderWater", 1, 2, [](MP_Params &p) { p.p[0][0] = 0.3f; }},
    {"MP_calcPixelLocalWhitebalance", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.02f, p.p[1][0] = 0.8f; }},
    {"MP_calcPixelChromaticAberration", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.5f; }},
    {"MP_calcPixelBalanceChroma", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.3f, setSCurve(p, 2); }},
};

class ContourLooksTest : public ToneTest
{
protected:
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        ToneTest::TearDown();
    }
};

TEST_F(ContourLooksTest, ThreadCountsAndInPlaceAgree)
{
    // Tall enough for several row blocks with one thread.
    const Image src = TestPicture::natural(40, 300, 41);
    for (const LookCase &c : kCases) {
        MP_UI_SetAdaptiveLumPerPixelMode(c.adaptive);
        MP_UI_SetPanoramaMode(c.panorama);
        expectSameBytesAnyThreadsOrBuffers({c.kernel, c.layerSlot, c.geometrySlot, c.controls}, src,
                                           std::string(c.adaptive ? " adaptive" : "") +
                                               (c.panorama ? " panorama" : ""));
    }
}

// ---------------------------------------------------------------------------
// Neutral settings and known pixels
// ---------------------------------------------------------------------------

// At these strengths the effect is the source: only the float round trip of
// the store remains.
TEST_F(ContourLooksTest, NeutralStrengthKeepsEverySample)
{
    const struct {
        const char *kernel;
        int layerSlot, curveSlot; // -1: no masking curve
        float strength;
    } cases[] = {
        {"MP_calcPixelLocalContour", 3, 2, 0.5f},      {"MP_calcPixelVeilingGlare", 3, 2, 0.0f},
        {"MP_calcPixelImageBloom", 4, 3, 0.0f},        {"MP_calcPixelLocalWhitebalance", 2, -1, 0.0f},
        {"MP_calcPixelChromaticAberration", 2, -1, 0.0f},
    };
    const Image src = TestPicture::natural(37, 29, 5);
    for (const auto &c : cases)
        for (bool full : {false, true}) {
            auto p = record();
            p->p[0][0] = 0.03f;
            p->p[1][0] = c.strength;
            if (c.curveSlot >= 0)
                TestKernel::setFlatCurve(*p, c.curveSlot, 1.0f);
            TestKernel::setLayer(*p, c.layerSlot, 0.0f, full ? 99.9f : 100.0f);
            EXPECT_TRUE(keptWithinOneStep(src, applyWindowed(c.kernel, src, *p)))
                << c.kernel << (full ? " full" : " reduced");
        }
}

Image uniformColour(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image img = TestPicture::uniform(w, h, 0);
    for (size_t i = 0; i < img.data.size(); i += 3)
        img.data[i] = r, img.data[i + 1] = g, img.data[i + 2] = b;
    return img;
}

// Every colour difference in the window is 0, so no pixel turns grey.
TEST_F(ContourLooksTest, ChromaticAberrationLeavesOneColourUnchanged)
{
    const Image flat = uniformColour(23, 17, 30000, 21000, 9000);
    for (float sharpness : {0.0f, 0.25f, 1.0f}) {
        auto p = record();
        p->p[0][0] = 0.3f;
        p->p[1][0] = sharpness;
        TestKernel::setLayer(*p, 2);
        EXPECT_EQ(applyWindowed("MP_calcPixelChromaticAberration", flat, *p).data, flat.data) << sharpness;
    }
}

// A red neighbourhood mean (k = 1, 0.25, 0.25) at full strength scales red
// by (1.5 - 1)^2 0.45 + 0.55 and green and blue by (1.5 - 0.25)^2 0.45 + 0.55.
TEST_F(ContourLooksTest, LocalWhitebalanceMovesTheMeanTowardsGrey)
{
    const Image src = uniformColour(21, 15, 40000, 20000, 20000);
    auto p = record();
    p->p[0][0] = 0.01f;
    p->p[1][0] = 1.0f;
    TestKernel::setLayer(*p, 2);
    const Image out = applyWindowed("MP_calcPixelLocalWhitebalance", src, *p);
    for (size_t i = 0; i < out.data.size(); i += 3) {
        EXPECT_NEAR(out.data[i], 40000 * 0.6625, 3) << i / 3;
        EXPECT_NEAR(out.data[i + 1], 20000 * 1.2531, 3) << i / 3;
        EXPECT_NEAR(out.data[i + 2], 20000 * 1.2531, 3) << i / 3;
    }
}

// A radius raised to 1 with a loop step of 3 leaves the windows of the first
// row without a sample: those pixels keep the source, the others change.
TEST_F(ContourLooksTest, EmptyWindowsKeepTheSource)
{
    const struct {
        const char *kernel;
        float strength;
        int curveSlot;
    } cases[] = {
        {"MP_calcPixelLocalContour", 1.0f, 2},  {"MP_calcPixelColorContrast", 1.0f, 2},
        {"MP_calcPixelVeilingGlare", 1.0f, 2},  {"MP_calcPixelImageBloom", 1.0f, 3},
        {"MP_calcPixelLocalWhitebalance", 1.0f, -1},
    };
    const Image src = TestPicture::natural(30, 12, 8);
    const size_t firstRow = 3 * (size_t)src.width;
    for (const auto &c : cases) {
        auto p = record();
        p->loopstep = 3;
        p->p[0][0] = 0.0f;
        p->p[1][0] = c.strength;
        if (c.curveSlot >= 0)
            TestKernel::setFlatCurve(*p, c.curveSlot, 1.0f);
        TestKernel::setLayer(*p, c.curveSlot == 3 ? 4 : (c.curveSlot < 0 ? 2 : 3));
        const Image out = applyWindowed(c.kernel, src, *p);
        EXPECT_TRUE(std::equal(src.data.begin(), src.data.begin() + firstRow, out.data.begin())) << c.kernel;
        EXPECT_FALSE(std::equal(src.data.begin() + firstRow, src.data.end(), out.data.begin() + firstRow))
            << c.kernel;
    }
}

TEST_F(ContourLooksTest, GreyscaleAtNeutralWeightsTakesAThirdOfTheSum)
{
    auto p = record();
    for (int k = 0; k < 6; ++k)
        p->p[k][0] = 0.5f;
    TestKernel::setLayer(*p, 6);
    const Image out = apply("MP_calcPixelGreyscale", row({{65535, 65535, 65535}, {0, 0, 0}, {30000, 30000, 30000}}), *p);
    const uint16_t expected[3] = {65528, 0, 29997};
    for (int x = 0; x < 3; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out.at(x, 0, c), expected[x]) << x;
}

// Depth 1: red and green are gone everywhere, blue keeps a quarter in the
// top row and nothing below five sixths of the height.
TEST_F(ContourLooksTest, UnderWaterAbsorbsRedThenGreenThenBlue)
{
    const Image src = TestPicture::natural(9, 30, 6);
    auto p = record();
    p->p[0][0] = 1.0f;
    TestKernel::setLayer(*p, 1);
    const Image out = apply("MP_calcPixelUnderWater", src, *p);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            EXPECT_EQ(out.at(x, y, 0), 0);
            EXPECT_EQ(out.at(x, y, 1), 0);
            if (y == 0)
                EXPECT_EQ(out.at(x, y, 2), src.at(x, y, 2) >> 2);
            if (y > 25)
                EXPECT_EQ(out.at(x, y, 2), 0) << y;
        }
}

// With a tone curve of 1 the picture is the bare threshold: a negative
// quantile puts it at 0 (all white); a quantile of 1 is never reached, the
// threshold is 1 and only pure white stays white.
TEST_F(ContourLooksTest, BlackWhiteThresholdAtTheQuantileLimits)
{
    Image src = TestPicture::natural(31, 23, 12);
    for (int x = 0; x < src.width; x += 5)
        for (int c = 0; c < 3; ++c)
            src.at(x, 7, c) = 65535;
    for (float q : {-0.5f, 1.0f}) {
        auto p = record();
        p->p[0][0] = 0.01f;
        p->p[1][0] = q;
        TestKernel::setFlatCurve(*p, 2, 1.0f);
        TestKernel::setLayer(*p, 3);
        const Image out = applyWindowed("MP_calcPixelBlackWhite", src, *p);
        for (size_t i = 0; i < src.data.size(); i += 3) {
            const bool white = src.data[i] == 65535 && src.data[i + 1] == 65535 && src.data[i + 2] == 65535;
            const uint16_t expected = q < 0.0f || white ? 65535 : 0;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.data[i + c], expected) << "q " << q << " pixel " << i / 3;
        }
    }
}

// The wheel position's whole part is taken modulo 6 without going negative.
TEST_F(ContourLooksTest, ColorFilterWheelWrapsAround)
{
    const Image src = TestPicture::natural(20, 10, 13);
    auto filter = [&](float hue) {
        auto p = record();
        p->p[0][0] = hue;
        p->p[1][0] = 0.25f;
        p->p[2][0] = 0.3f;
        TestKernel::setLayer(*p, 3);
        return apply("MP_calcPixelColorFilter", src, *p).data;
    };
    EXPECT_EQ(filter(-0.5f), filter(0.5f));
    EXPECT_EQ(filter(1.0f), filter(0.0f));
    EXPECT_NE(filter(0.5f), filter(0.0f));
}

// Luminance weights summing above 1 (outside the data model) take the
// luminance index past the last table entry; it stays at the last.
TEST_F(ContourLooksTest, HeavyLuminanceWeightsStayInsideTheTables)
{
    const Image white = TestPicture::uniform(8, 8, 65535);
    auto p = record();
    p->lumr = p->lumg = p->lumb = 1.0f;
    TestKernel::setFlatCurve(*p, 0, 1.0f);
    colour(*p, 1, 0.5f, 0.5f, 0.5f);
    TestKernel::setLayer(*p, 2);
    // Curve 1, neutral tone colour: the luminance 65535 in 14-bit fixed point.
    EXPECT_EQ(apply("MP_calcPixelSepia", white, *p).data, TestPicture::uniform(8, 8, 65531).data);
    for (const char *kernel : {"MP_calcPixelBleachBypass", "MP_calcPixelBalanceChroma"}) {
        auto q = record();
        q->lumr = q->lumg = q->lumb = 1.0f;
        TestKernel::setFlatCurve(*q, 2, 1.0f);
        TestKernel::setLayer(*q, 3);
        apply(kernel, TestPicture::natural(8, 8, 3), *q);
    }
}

} // namespace
