// Finishing passes after the operators: frame displays, grain records,
// painters, the result-noise label and the change flag.
#include "app/processing_fixture.h"

using namespace ProcessingTest;

namespace {

class FinishingPasses : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        stubs.bind("MP_calcPixelAnalogGrain");
        stubs.bind("MP_calcPixelFractalGrain");
        img = TestPicture::natural(64, 48, 8);
        prepare(img);
    }
    void runMain()
    {
        CPostProcessing stack;
        stack.Process(64, 48, false);
    }
    TestPicture::Image img;
};

TEST_F(FinishingPasses, AnalogGrainFormAndMaskFromTheHighestCheckedButton)
{
    struct Case {
        std::vector<int> forms, masks;
        float row0;
        float curve[6];
    };
    const Case cases[] = {
        {{2, 4}, {2, 3}, 9.0f / 17.0f + 0.000001f, {1, 0.85f, 0.4f, 0.15f, 0.05f, 0}},
        {{6, 1}, {4, 1}, 0.88235396f, {1, 0.7f, 0.1f, 0.1f, 0.7f, 1}},
        {{1}, {1}, 0.000001f, {1, 1, 1, 1, 1, 1}},
        {{5}, {2}, 12.0f / 17.0f + 0.000001f, {0, 0.05f, 0.15f, 0.4f, 0.85f, 1}},
    };
    for (const Case &c : cases) {
        calls.clear();
        host.grain = SGrainSettings();
        host.grain.bAnalog = true;
        for (int f : c.forms)
            host.grain.bAnalogForm[f - 1] = true;
        for (int m : c.masks)
            host.grain.bAnalogMask[m - 1] = true;
        host.grain.fAnalogISO = 0.4f;
        host.grain.fAnalogSize = 0.3f;
        host.grain.fAnalogRandom = 0.77f;
        runMain();
        ASSERT_EQ(calls.size(), 1u);
        const MP_Params &p = *calls[0].params;
        EXPECT_FLOAT_EQ(p.p[0][0], c.row0);
        for (int i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(p.p[4][2 * i + 1], c.curve[i]) << i;
        EXPECT_FLOAT_EQ(p.p[1][0], 0.4f);
        EXPECT_FLOAT_EQ(p.p[3][0], 0.77f);
        EXPECT_FLOAT_EQ(p.p[5][3], 1.0f);
        EXPECT_FLOAT_EQ(p.p[6][1], 100.0f);
        EXPECT_EQ(calls[0].category, 5);
        EXPECT_FLOAT_EQ(calls[0].start, 0.25f);
        EXPECT_FLOAT_EQ(calls[0].span, 0.25f);
    }
}

TEST_F(FinishingPasses, FractalGrainWithNoiseAreaGeometry)
{
    host.grain.bFractal = true;
    host.grain.fFractalISO = 0.6f;
    host.grain.fFractalRandom = 0.1f;
    host.grain.fFractalIteration = 0.9f;
    host.area.iMode = 1;
    host.area.fSize = 0.5f;
    runMain();
    ASSERT_EQ(calls.size(), 1u);
    const MP_Params &p = *calls[0].params;
    EXPECT_EQ(calls[0].kernel, "MP_calcPixelFractalGrain");
    EXPECT_FLOAT_EQ(p.p[2][0], 0.9f);
    EXPECT_FLOAT_EQ(p.p[3][11], 1.0f);
    EXPECT_FLOAT_EQ(p.p[5][0], 1.0f) << "area geometry in row 5";
    EXPECT_FLOAT_EQ(p.p[5][1], 0.38f);
}

TEST_F(FinishingPasses, ShownNoiseAreaIsOutlinedOnTheResult)
{
    host.area.iMode = 1;
    host.area.fSize = 0.5f;
    runMain();
    const std::vector<unsigned short> plain = mainBuffer();

    prepare(img);
    host.area.bShowArea = true;
    runMain();
    const std::vector<unsigned short> shown = mainBuffer();
    int outlined = 0, wrong = 0;
    for (size_t i = 0; i < plain.size(); ++i)
        if (shown[i] != plain[i]) {
            ++outlined;
            wrong += shown[i] != ((plain[i] + 65535) >> 1);
        }
    EXPECT_GT(outlined, 0);
    EXPECT_EQ(wrong, 0) << "outline pixels lie halfway to white";
    const size_t centre = (24 * 64 + 32) * 3;
    EXPECT_EQ(shown[centre], plain[centre]) << "inside the area nothing changes";
}

TEST_F(FinishingPasses, GrainAndPainterOnlyInMainRunsStencilsInBoth)
{
    MP_UI_SetPPStencilCopyMode(1);
    MP_UI_SetPPSelectiveCalcMode(1);
    host.grain.bAnalog = true;
    prepare(img, true);
    CPostProcessing stack;
    stack.Process(64, 48, true);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(host.stencilCalls, 1);
    EXPECT_EQ(host.painterCalls, 0);
    stack.Process(64, 48, false);
    EXPECT_EQ(host.stencilCalls, 2);
    EXPECT_EQ(host.painterCalls, 1);
    EXPECT_EQ(calls.size(), 1u);

    MP_UI_SetIsBatchMode(1);
    stack.Process(64, 48, false);
    EXPECT_EQ(host.painterCalls, 1) << "no painter in batch work";
}

TEST_F(FinishingPasses, FrameDisplayCopiesAFrameOfTheResultSizeOnly)
{
    auto dark = TestPicture::uniform(64, 48, 900);
    auto wrong = TestPicture::uniform(32, 24, 700);
    host.frames.bShowDark = true;

    host.dark = {wrong.pixels(), 32, 24};
    runMain();
    EXPECT_EQ(mainBuffer(), img.data) << "a frame of another size is refused";

    host.dark = {dark.pixels(), 64, 48};
    runMain();
    EXPECT_EQ(mainBuffer(), dark.data);
}

TEST_F(FinishingPasses, ResultNoiseLabel)
{
    EXPECT_EQ(CPostProcessing::ResultNoiseText(0.5f), QStringLiteral("33.3%"));
    EXPECT_EQ(CPostProcessing::ResultNoiseText(2.0f), QStringLiteral("99.9%"));
    EXPECT_EQ(CPostProcessing::ResultNoiseText(0.01f), QStringLiteral(" 0.7%"));
    EXPECT_EQ(CPostProcessing::ResultNoiseText(-1.0f), QStringLiteral(" 0.0%"));

    COptions::getInstance()->m_bPreviewMode = true;
    runMain();
    EXPECT_EQ(host.resultLabel, QStringLiteral("---"));
    EXPECT_EQ(host.iconClears, 1);
}

TEST_F(FinishingPasses, MainRunClearsTheChangeFlag)
{
    CPostProcessing stack;
    stack.m_bChanged = true;
    prepare(img, true);
    stack.Process(64, 48, true);
    EXPECT_TRUE(stack.m_bChanged);
    stack.Process(64, 48, false);
    EXPECT_FALSE(stack.m_bChanged);
}

} // namespace
