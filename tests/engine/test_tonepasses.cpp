// The passes shared by the tone and colour kernels, and the composite frame.
#include "kernels/tone/MP_tone.h"
#include "tone_testing.h"

#include <cmath>
#include <cstring>

namespace {

using namespace ToneTesting;

class TonePassesTest : public ToneTest
{
};

TEST_F(TonePassesTest, TablePassesFillTheirTargetTables)
{
    auto p = record();
    setDiagonalCurve(*p, 3);
    p->p[3][11] = 0.9f; // the curve ends at 0.9: entries near 1 stay within 0..1
    MP_RunSplineTablePass(p.get(), 3, MP_temp4_table);
    EXPECT_NEAR(MP_temp4_table[0], 0.0f, 0.01f); // the curve starts at -0.01
    EXPECT_NEAR(MP_temp4_table[13107], 0.2f, 1e-4f);
    EXPECT_NEAR(MP_temp4_table[26214], 0.4f, 1e-3f);
    for (int i = 0; i < MP_TONE_TABLE; ++i)
        ASSERT_TRUE(MP_temp4_table[i] >= 0.0f && MP_temp4_table[i] <= 1.0f) << i;

    MP_RunPowerTablePass(2.0f);
    EXPECT_EQ(MP_temp_table[32768], powf(32768.0f * kUnit, 2.0f));
    MP_RunPowerTablesPass(0.5f, 1.0f, 3.0f);
    EXPECT_EQ(MP_temp_table[1000], powf(1000.0f * kUnit, 0.5f));
    EXPECT_EQ(MP_temp2_table[1000], 1000.0f * kUnit);
    EXPECT_EQ(MP_temp3_table[65535], 1.0f);

    // Normalised log curve: entry 65535 is 1, entry 0 is 0.
    const float e = 1.25f, k = 1.0f / powf(logf(2.0f), e);
    MP_RunLogPowerTablePass(e, k, MP_temp2_table);
    EXPECT_EQ(MP_temp2_table[0], 0.0f);
    EXPECT_NEAR(MP_temp2_table[65535], 1.0f, 1e-6f);
    EXPECT_EQ(MP_temp2_table[20000], powf(logf(1.0f + 20000.0f * kUnit), e) * k);
}

TEST_F(TonePassesTest, LuminancePassUsesTruncatedFixedPointWeights)
{
    Image img = row({{65535, 65535, 65535}, {1000, 2000, 3000}, {0, 0, 0}});
    std::vector<uint16_t> plane(3, 1);
    auto p = record();
    p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f; // 4898, 9617, 1867: sum 16382
    MP_RunLuminancePass(img.pixels(), plane.data(), 3, 1, p.get());
    EXPECT_EQ(plane[0], 65527);
    EXPECT_EQ(plane[1], (1000 * 4898 + 2000 * 9617 + 3000 * 1867) >> 14);
    EXPECT_EQ(plane[2], 0);
    // Weights summing to more than 1 stay within the 16-bit range.
    p->lumr = p->lumg = p->lumb = 0.9f;
    MP_RunLuminancePass(img.pixels(), plane.data(), 3, 1, p.get());
    EXPECT_EQ(plane[0], 65535);
}

TEST_F(TonePassesTest, WindowWeightsFollowTheGaussianOfTheRadius)
{
    for (int threads : {1, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        MP_RunWindowWeightPass(1, 65535.0f / 2.0f);
        EXPECT_EQ(MP_LocalexpRow(0)[0], 1.0f);
        EXPECT_NEAR(MP_LocalexpRow(0)[1], 0.6065f, 1e-4f);
        EXPECT_EQ(MP_LocalexpRow(-1)[0], MP_exp_table[32767]);
        EXPECT_NEAR(MP_LocalexpRow(1)[-1], 0.3679f, 1e-4f);
        EXPECT_EQ(MP_LocalexpRow(-1)[1], MP_exp_table[65535]);
    }
    // A larger window: every row and column offset is filled, the exponent
    // limited at the corners.
    MP_UI_SetIdealThreadCount(7);
    std::fill(localexp, localexp + MP_LOCALEXP_SIDE * MP_LOCALEXP_SIDE, -1.0f);
    MP_RunWindowWeightPass(40, 65535.0f / 3200.0f);
    for (int i = -40; i <= 40; ++i)
        for (int j = -40; j <= 40; ++j)
            ASSERT_EQ(MP_LocalexpRow(i)[j], MP_exp_table[std::min(65535, (int)((float)(i * i + j * j) * (65535.0f / 3200.0f)))])
                << i << "," << j;
    EXPECT_EQ(MP_LocalexpRow(41)[0], -1.0f);
    EXPECT_EQ(MP_LocalexpRow(0)[41], -1.0f);
}

// ---------------------------------------------------------------------------
// Composite frame
// ---------------------------------------------------------------------------

// Two listed kernel names bound to test steps for the run of a test.
const char *const kStepA = "MP_calcPixelMaskGradation";
const char *const kStepB = "MP_calcPixelMaskRemove";

int g_stepCalls = 0;

// Step: the inverse of every sample.
int invertStep(unsigned int w, unsigned int h, unsigned short *src, unsigned short *dst, unsigned int, unsigned int,
               MP_Params *)
{
    ++g_stepCalls;
    for (size_t i = 0; i < (size_t)w * h * 3; ++i)
        dst[i] = (unsigned short)(65535 - src[i]);
    return 0;
}

// Step: a failure for memory after writing half its output.
int failingStep(unsigned int w, unsigned int h, unsigned short *, unsigned short *dst, unsigned int, unsigned int,
                MP_Params *)
{
    ++g_stepCalls;
    std::memset(dst, 0x5a, (size_t)w * h * 3);
    return -1;
}

// A composite of two steps (the second run on the effect buffer in place)
// with its layer slot 1 and geometry slot 2.
int testComposite(Image &src, Image &dst, MP_Params &params, int progressSteps = 2)
{
    MP_Composite c((unsigned)src.width, (unsigned)src.height, src.pixels(), dst.pixels(), &params, 1, 2);
    if (c.begin(progressSteps) != 0)
        return -1;
    MP_Params &b = c.block();
    MP_SetNeutralLayer(b, 1);
    MP_ClearParamSlot(b, 2);
    if (const int r = c.step(kStepA))
        return r;
    c.restore();
    if (const int r = c.step(kStepB))
        return r;
    return c.finish();
}

class CompositeFrameTest : public ToneTest
{
protected:
    void SetUp() override
    {
        ToneTest::SetUp();
        g_stepCalls = 0;
        m_oldA = MP_SetKernelDriver(kStepA, invertStep);
        m_oldB = MP_SetKernelDriver(kStepB, nullptr);
    }
    void TearDown() override
    {
        MP_SetKernelDriver(kStepA, m_oldA);
        MP_SetKernelDriver(kStepB, m_oldB);
        ToneTest::TearDown();
    }
    MP_KernelDriver m_oldA = nullptr, m_oldB = nullptr;
};

TEST_F(CompositeFrameTest, CopiesTheEffectWhenNothingIsBlended)
{
    // Values that the float round trip of a merge would change (257) come
    // through unchanged; the unbound second step leaves the effect alone.
    Image src = TestPicture::natural(32, 20, 3);
    src.at(0, 0, 0) = 65535 - 257;
    Image dst = TestPicture::uniform(32, 20, 1);
    auto p = record();
    TestKernel::setLayer(*p, 1, 0.0f, 100.0f);
    _progressstart = 0.2f;
    _progressdelta = 0.4f;
    ASSERT_EQ(testComposite(src, dst, *p), 0);
    EXPECT_EQ(g_stepCalls, 1);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_EQ(dst.data[i], 65535 - src.data[i]) << i;
    EXPECT_EQ(dst.at(0, 0, 0), 257);
    // Each step took half the range; both are left so changed.
    EXPECT_FLOAT_EQ(_progressdelta, 0.2f);
    EXPECT_FLOAT_EQ(_progressstart, 0.6f);

    // A chain whose steps all run nothing copies the source.
    MP_SetKernelDriver(kStepA, nullptr);
    Image plain = TestPicture::uniform(32, 20, 1);
    ASSERT_EQ(testComposite(src, plain, *p, 0), 0);
    EXPECT_EQ(plain.data, src.data);
    EXPECT_FLOAT_EQ(_progressdelta, 0.2f);
}

TEST_F(CompositeFrameTest, MergesThroughItsLayerAndGeometrySlots)
{
    Image src = TestPicture::natural(32, 20, 4);
    auto p = record();
    TestKernel::setLayer(*p, 1, 0.0f, 99.0f);
    Image dst = TestPicture::uniform(32, 20, 1);
    ASSERT_EQ(testComposite(src, dst, *p), 0);
    const float o = 99.0f * 0.01f;
    for (size_t i = 0; i < src.data.size(); ++i) {
        const float s = (float)src.data[i] * kUnit, e = (float)(65535 - src.data[i]) * kUnit;
        ASSERT_EQ(dst.data[i], (uint16_t)(int)((e * o + s * (1.0f - o)) * 65535.0f)) << i;
    }
    // The steps ran with a neutral layer slot: their block is a copy, the
    // caller's layer slot is untouched.
    EXPECT_EQ(p->p[1][1], 99.0f);

    // Outside the geometry set the source stays (through the round trip).
    TestKernel::setLayer(*p, 1, 0.0f, 100.0f);
    setLeftGeometry(*p, 2);
    Image inPlace = src;
    ASSERT_EQ(testComposite(inPlace, inPlace, *p), 0);
    EXPECT_EQ(inPlace.at(31, 10, 1), roundTrip(src.at(31, 10, 1)));
    EXPECT_EQ(inPlace.at(8, 10, 1), 65535 - src.at(8, 10, 1));
}

TEST_F(CompositeFrameTest, FailuresLeaveTheDestinationUntouched)
{
    Image src = TestPicture::natural(30, 22, 5);
    auto p = record();
    TestKernel::setLayer(*p, 1, 0.0f, 100.0f);
    const Image before = TestPicture::uniform(30, 22, 4321);

    // A step fails for memory: the chain stops, nothing is merged.
    MP_SetKernelDriver(kStepA, failingStep);
    MP_SetKernelDriver(kStepB, invertStep);
    Image dst = before;
    EXPECT_EQ(testComposite(src, dst, *p), -1);
    EXPECT_EQ(g_stepCalls, 1);
    EXPECT_EQ(dst.data, before.data);

    // The effect buffer cannot be allocated: no step runs.
    g_stepCalls = 0;
    FailingAlloc::Scope fail((size_t)30 * 22 * 6);
    EXPECT_EQ(testComposite(src, dst, *p), -1);
    EXPECT_TRUE(FailingAlloc::fired());
    EXPECT_EQ(g_stepCalls, 0);
    EXPECT_EQ(dst.data, before.data);
}

} // namespace
