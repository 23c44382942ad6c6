// Min/max denoise and the iterative denoise built on it: flat noise evens
// out, edges and black stay, the variance stage's record and result.
#include "MP_calc.h"
#include "morph_testing.h"
#include "core/openclmanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace MorphTesting;
using TestPicture::Image;

namespace {

constexpr int W = 72;
constexpr int H = 54;

// A flat noisy picture with a hard vertical edge in the middle.
Image noisyWithEdge()
{
    Image img = TestPicture::flatNoisy(W, H, 8000, 600.0f, 17);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (unsigned short)(img.at(x, y, c) + 52000);
    return img;
}

// Standard deviation of the luminance over the columns [x0, x1): the filters
// even out luminance and keep each pixel's colour proportions.
double noise(Image &img, int x0, int x1)
{
    float wr, wg, wb;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    double sum = 0.0, sum2 = 0.0;
    int n = 0;
    for (int y = 2; y < H - 2; ++y)
        for (int x = x0; x < x1; ++x) {
            const double l = wr * img.at(x, y, 0) + wg * img.at(x, y, 1) + wb * img.at(x, y, 2);
            sum += l, sum2 += l * l, ++n;
        }
    const double m = sum / n;
    return std::sqrt(sum2 / n - m * m);
}

class MinMaxDenoiseTest : public EngineFixture
{
protected:
    std::unique_ptr<MP_Params> params(float strength, int mode = 0, float opacity = 100.0f)
    {
        auto p = record();
        p->p[0][0] = strength;
        setFlatCurve(*p, 1, 1.0f);
        setLayer(*p, 2, mode, opacity);
        return p;
    }
    Image run(Image src, MP_Params &p)
    {
        Image out = TestPicture::uniform(W, H, 999);
        EXPECT_EQ(MP_calcPixelDeNoiseMinMax(W, H, src.pixels(), out.pixels(), 6, 6, &p), 0);
        return out;
    }
};

TEST_F(MinMaxDenoiseTest, ZeroStrengthReturnsThePicture)
{
    const Image src = TestPicture::natural(W, H, 1);
    auto p = params(0.0f);
    EXPECT_EQ(maxAbsDiff(run(src, *p), src), 0);
}

TEST_F(MinMaxDenoiseTest, EvensFlatNoiseAndKeepsTheEdge)
{
    Image src = noisyWithEdge();
    auto p = params(1.0f);
    Image out = run(src, *p);
    EXPECT_LT(noise(out, 2, W / 2 - 2), noise(src, 2, W / 2 - 2) * 0.75);
    EXPECT_LT(noise(out, W / 2 + 2, W - 2), noise(src, W / 2 + 2, W - 2) * 0.75);
    // Across the edge the 3 x 3 range is above 47,011 (r = 1 at full
    // strength): the two columns beside it keep their pixels.
    for (int y = 0; y < H; ++y)
        for (int x : {W / 2 - 1, W / 2})
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.at(x, y, c), src.at(x, y, c)) << x << "," << y;
}

TEST_F(MinMaxDenoiseTest, BlackAndUniformPixelsStay)
{
    Image src = TestPicture::flatNoisy(W, H, 9000, 400.0f, 4);
    for (int c = 0; c < 3; ++c)
        src.at(10, 10, c) = 0;
    Image flat = TestPicture::uniform(W, H, 31000);
    auto p = params(1.0f);
    Image out = run(src, *p);
    EXPECT_EQ(out.at(10, 10, 0), 0);
    EXPECT_EQ(out.at(10, 10, 2), 0);
    EXPECT_EQ(maxAbsDiff(run(flat, *p), flat), 0);
}

TEST_F(MinMaxDenoiseTest, MaskCurveAndLayerSlot)
{
    const Image src = noisyWithEdge();
    auto off = params(1.0f);
    setFlatCurve(*off, 1, 0.0f);
    EXPECT_EQ(maxAbsDiff(run(src, *off), src), 0);

    auto plain = params(1.0f);
    Image full = run(src, *plain);
    auto half = params(1.0f, 0, 50.0f);
    Image mixed = run(src, *half);
    expectHalfway(mixed, src, full);
}

TEST_F(MinMaxDenoiseTest, PanoramaModeComparesTheFirstAndLastColumns)
{
    // Flat grey with a bright last column: the first column sees it only when
    // columns wrap, and then keeps its pixels (large range).
    Image src = TestPicture::flatNoisy(W, H, 10000, 500.0f, 8);
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < 3; ++c)
            src.at(W - 1, y, c) = 65535;
    auto p = params(1.0f);
    Image clamped = run(src, *p);
    MP_UI_SetPanoramaMode(1);
    Image wrapped = run(src, *p);
    int keptClamped = 0, keptWrapped = 0;
    for (int y = 1; y < H - 1; ++y) {
        keptClamped += clamped.at(0, y, 1) == src.at(0, y, 1);
        keptWrapped += wrapped.at(0, y, 1) == src.at(0, y, 1);
    }
    EXPECT_EQ(keptWrapped, H - 2);
    EXPECT_LT(keptClamped, (H - 2) / 2);
}

// --- Iterative denoise ------------------------------------------------------

struct StageCall {
    int calls = 0;
    MP_Params record{};
    float progressDelta = 0.0f;
    int result = 0;
};
StageCall g_stage;

// Stands in for the variance stage: copies its source and records its call.
int stageStub(unsigned width, unsigned height, unsigned short *source, unsigned short *dest, unsigned, unsigned,
              MP_Params *p)
{
    ++g_stage.calls;
    g_stage.record = *p;
    g_stage.progressDelta = _progressdelta;
    if (g_stage.result == 0)
        std::memcpy(dest, source, (size_t)width * height * 6);
    return g_stage.result;
}

class IterativeDenoiseTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        g_stage = StageCall{};
        previous = MP_SetKernelDriver("MP_calcPixelDeNoiseVariance", stageStub);
    }
    void TearDown() override
    {
        MP_SetKernelDriver("MP_calcPixelDeNoiseVariance", previous);
        EngineFixture::TearDown();
    }
    std::unique_ptr<MP_Params> params(float repetitions, float strength, float opacity = 100.0f)
    {
        auto p = record();
        p->p[0][0] = 0.1f;
        p->p[1][0] = repetitions;
        p->p[2][0] = strength;
        setFlatCurve(*p, 3, 1.0f);
        setLayer(*p, 4, 0, opacity);
        return p;
    }
    Image run(Image src, MP_Params &p, int expect = 0)
    {
        Image out = TestPicture::uniform(W, H, 999);
        EXPECT_EQ(MP_calcPixelDeNoiseIterative(W, H, src.pixels(), out.pixels(), 6, 6, &p), expect);
        return out;
    }
    MP_KernelDriver previous = nullptr;
};

TEST_F(IterativeDenoiseTest, VarianceStageGetsItsOwnRecordAndHalfTheProgress)
{
    auto p = params(0.0f, 0.7f);
    p->p[3][5] = 0.25f;
    for (int i = 0; i < 8; ++i)
        p->p[4][i] = 0.0f;
    p->p[5][0] = 0.0f;
    p->p[4][20] = 3.0f; // beyond the layer slot's two values; must not reach the stage
    _progressdelta = 0.8f;
    run(TestPicture::natural(W, H, 2), *p);
    ASSERT_EQ(g_stage.calls, 1);
    const MP_Params &s = g_stage.record;
    EXPECT_EQ(s.p[0][0], 0.1f);
    EXPECT_EQ(s.p[1][0], 0.7f);
    EXPECT_EQ(std::memcmp(s.p[2], p->p[3], sizeof(s.p[2])), 0);
    EXPECT_EQ(s.p[3][0], 0.0f);
    EXPECT_EQ(s.p[3][1], 100.0f);
    for (int i = 0; i < MP_PARAM_VALUES; ++i)
        ASSERT_EQ(s.p[4][i], 0.0f) << i;
    EXPECT_FLOAT_EQ(g_stage.progressDelta, 0.4f);
    EXPECT_FLOAT_EQ(_progressstart, 0.4f);
}

TEST_F(IterativeDenoiseTest, MoreRepetitionsSmoothMoreAndKeepTheEdge)
{
    Image src = noisyWithEdge();
    auto once = params(0.0f, 1.0f);
    auto ten = params(1.0f, 1.0f);
    Image a = run(src, *once);
    Image b = run(src, *ten);
    const double n0 = noise(src, 2, W / 2 - 3), n1 = noise(a, 2, W / 2 - 3), n10 = noise(b, 2, W / 2 - 3);
    EXPECT_LT(n1, n0 * 0.8);
    EXPECT_LT(n10, n1 * 0.8);
    double mSrc, mOut, s;
    TestPicture::stats(src, 1, 2, 2, W / 2 - 3, H - 2, mSrc, s);
    TestPicture::stats(b, 1, 2, 2, W / 2 - 3, H - 2, mOut, s);
    EXPECT_NEAR(mOut, mSrc, 200.0);
    for (int y = 0; y < H; ++y)
        for (int x : {W / 2 - 1, W / 2})
            ASSERT_NEAR(b.at(x, y, 1), src.at(x, y, 1), 1) << x << "," << y;
}

TEST_F(IterativeDenoiseTest, ZeroOpacityReturnsTheSource)
{
    const Image src = TestPicture::natural(W, H, 9);
    auto p = params(0.5f, 1.0f, 0.0f);
    EXPECT_LE(maxAbsDiff(run(src, *p), src), 1);
}

TEST_F(IterativeDenoiseTest, FailingVarianceStageFailsTheRunAndWritesNothing)
{
    g_stage.result = -1;
    auto p = params(0.5f, 1.0f);
    const Image untouched = TestPicture::uniform(W, H, 999);
    Image out = run(TestPicture::natural(W, H, 9), *p, -1);
    EXPECT_EQ(maxAbsDiff(out, untouched), 0);

    // Without a variance stage at all the run fails the same way.
    MP_SetKernelDriver("MP_calcPixelDeNoiseVariance", nullptr);
    out = run(TestPicture::natural(W, H, 9), *p, -1);
    EXPECT_EQ(maxAbsDiff(out, untouched), 0);
}

// With the real variance stage, run as the application runs it.
TEST_F(MinMaxDenoiseTest, IterativeDenoiseWithTheVarianceStageThroughTheExecutionEntry)
{
    Image src = noisyWithEdge();
    Image out = src;
    auto p = record();
    p->p[0][0] = 0.05f;
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.8f;
    setFlatCurve(*p, 3, 1.0f);
    setLayer(*p, 4, 0, 100.0f);
    ASSERT_EQ(OpenCLManager::getInstance()->executeKernel("MP_calcPixelDeNoiseIterative", W, H, out.pixels(),
                                                          out.pixels(), 6, 6, p.get(), -1, 0.0f, 1.0f),
              0);
    EXPECT_LT(noise(out, 2, W / 2 - 3), noise(src, 2, W / 2 - 3) * 0.5);
    for (int y = 0; y < H; ++y) {
        ASSERT_LT(out.at(W / 2 - 1, y, 1), 20000) << y;
        ASSERT_GT(out.at(W / 2, y, 1), 50000) << y;
    }
}

} // namespace
