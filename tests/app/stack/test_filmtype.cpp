// The film-type recipe: which kernels run with which rows for a record,
// intensity and graining, and where the pass sits in a run.
#include "app/processing_fixture.h"

using namespace ProcessingTest;

namespace {

const char *const kRecipe[] = {"MP_calcPixelHueExpose",        "MP_calcPixelColorPalette", "MP_calcPixelColorMix",
                               "MP_calcPixelVignette",         "MP_calcPixelGradationLagrange",
                               "MP_calcPixelBasicTools",       "MP_calcPixelDeNoiseAverage", "MP_calcPixelSharpen",
                               "MP_calcPixelColorIntensity",   "MP_calcPixelColorTemperature",
                               "MP_calcPixelAddGrain",         "MP_calcPixelGaussAura", "MP_calcPixelmanualbwpoint"};

// Neutral record: every kernel would leave the picture alone.
void neutralRecord(float *f)
{
    std::fill(f, f + kFilmTypeValues, 0.0f);
    f[1] = f[2] = f[4] = 0.5f; // brightness, contrast, saturation
    f[5] = 0.36f;              // temperature
    for (int i = 8; i <= 15; ++i)
        f[i] = 0.5f;           // palette
    f[24] = 1.0f;              // white point
}

class FilmTypePass : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        for (const char *k : kRecipe)
            stubs.bind(k);
        neutralRecord(host.filmRecord);
        img = TestPicture::natural(64, 48, 5);
        prepare(img);
        prepare(img, true);
    }
    void run(int type, float intensity, float graining)
    {
        host.film = {type, intensity, graining};
        CPostProcessing stack;
        stack.Process(64, 48, false);
    }
    TestPicture::Image img;
};

TEST_F(FilmTypePass, FilmTypeZeroLeavesTheBufferAlone)
{
    host.filmRecord[0] = 0.4f;
    run(0, 1.0f, 0.5f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(mainBuffer(), img.data);
}

TEST_F(FilmTypePass, IntensityZeroRunsOnlyGrainAndBlackWhitePoint)
{
    host.filmRecord[0] = 0.4f;  // gradation: scaled away
    host.filmRecord[16] = 0.8f; // infrared: scaled away
    host.filmRecord[7] = 0.3f;  // grain size, not scaled
    run(3, 0.0f, 0.5f);
    ASSERT_EQ(kernelOrder(), std::vector<std::string>{"MP_calcPixelAddGrain"});
    EXPECT_FLOAT_EQ(calls[0].params->p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(calls[0].params->p[1][0], 0.3f);
    EXPECT_FLOAT_EQ(calls[0].params->p[2][11], 0.31f);
    EXPECT_FLOAT_EQ(calls[0].params->p[3][1], 100.0f);
    EXPECT_EQ(calls[0].category, -1);

    calls.clear();
    host.filmRecord[23] = 0.05f; // black point: not scaled
    run(3, 0.0f, 0.5f);
    const std::vector<std::string> order = {"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"};
    EXPECT_EQ(kernelOrder(), order);
}

TEST_F(FilmTypePass, ThresholdsAndScaledRows)
{
    host.filmRecord[16] = 0.004f; // infrared below the strict 0.005 threshold
    host.filmRecord[3] = -0.3f;   // denoisesharp
    host.filmRecord[8] = 0.6f;    // palette red
    run(2, 0.5f, 0.0f);
    const std::vector<std::string> order = {"MP_calcPixelColorPalette", "MP_calcPixelDeNoiseAverage"};
    ASSERT_EQ(kernelOrder(), order);
    EXPECT_FLOAT_EQ(calls[1].params->p[0][0], 0.15f);
    EXPECT_FLOAT_EQ(calls[1].params->p[1][1], 1.0f) << "flat curve";
    EXPECT_NEAR(calls[0].params->p[0][0], 0.5f + std::pow(0.05f, 0.75f), 1e-6f);
    EXPECT_FLOAT_EQ(calls[0].params->p[1][0], 0.5f) << "neutral palette entries stay 0.5";

    calls.clear();
    run(2, 1.0f, 0.0f);
    ASSERT_GE(calls.size(), 1u);
    EXPECT_EQ(calls[0].kernel, "MP_calcPixelColorPalette") << "0.004 x 1 is still no hue pass";
    EXPECT_NEAR(calls[0].params->p[0][0], 0.6778f, 1e-4f);
    EXPECT_EQ(calls.back().kernel, "MP_calcPixelDeNoiseAverage");
    EXPECT_FLOAT_EQ(calls.back().params->p[0][0], 0.3f);
}

TEST_F(FilmTypePass, FullRecipeOrderAndRows)
{
    float *f = host.filmRecord;
    f[0] = 0.2f;  f[1] = 0.6f; f[2] = 0.7f; f[3] = 0.4f; f[4] = 0.8f; f[5] = 0.5f; f[7] = 0.2f;
    f[9] = 0.3f;  f[16] = 0.5f; f[17] = 0.4f; f[18] = 0.9f; f[19] = 0.1f; f[20] = 0.2f; f[21] = 0.6f;
    f[22] = -0.4f; f[23] = 0.02f; f[24] = 0.95f;
    run(1, 1.0f, 0.25f);
    const std::vector<std::string> order = {
        "MP_calcPixelHueExpose",      "MP_calcPixelColorPalette", "MP_calcPixelColorMix",
        "MP_calcPixelVignette",       "MP_calcPixelGradationLagrange", "MP_calcPixelBasicTools",
        "MP_calcPixelSharpen",        "MP_calcPixelColorIntensity", "MP_calcPixelColorTemperature",
        "MP_calcPixelAddGrain",       "MP_calcPixelGaussAura",    "MP_calcPixelmanualbwpoint"};
    ASSERT_EQ(kernelOrder(), order);
    const MP_Params &hue = *calls[0].params;
    EXPECT_FLOAT_EQ(hue.p[0][0], 0.25f);
    EXPECT_FLOAT_EQ(hue.p[2][0], 0.75f);
    EXPECT_FLOAT_EQ(hue.p[6][1], 100.0f);
    EXPECT_FLOAT_EQ(calls[2].params->p[1][2], 0.9f);
    EXPECT_FLOAT_EQ(calls[3].params->p[0][0], 0.3f);
    EXPECT_FLOAT_EQ(calls[3].params->p[4][4], 1.0f);
    EXPECT_FLOAT_EQ(calls[4].params->p[0][3], 0.0f) << "(0.2, 0.2 - g)";
    EXPECT_FLOAT_EQ(calls[4].params->p[0][9], 1.0f);
    EXPECT_FLOAT_EQ(calls[5].params->p[1][0], 0.7f);
    EXPECT_FLOAT_EQ(calls[10].params->p[2][0], 0.15f);
    EXPECT_FLOAT_EQ(calls[11].params->p[1][0], 0.95f);
    // Every pass of the recipe reports nothing and works in place.
    for (const Call &c : calls) {
        EXPECT_EQ(c.category, -1) << c.kernel;
        EXPECT_TRUE(c.sourceIsDest) << c.kernel;
    }
}

TEST_F(FilmTypePass, RunsBeforeOrAfterTheOperatorsByTheEngineMode)
{
    stubs.bind("MP_calcPixelDeNoiseLumHD");
    host.filmRecord[0] = 0.3f;
    for (int after : {0, 1}) {
        calls.clear();
        MP_UI_SetFilmTypeAfterPPMode(after);
        host.film = {1, 1.0f, 0.0f};
        CPostProcessing stack;
        stack.m_vecOperators.push_back(lumHD(0.5f, 0.5f));
        stack.Process(64, 48, true); // a thumbnail run: one denoise pass

        const std::vector<std::string> before = {"MP_calcPixelGradationLagrange", "MP_calcPixelDeNoiseLumHD"};
        const std::vector<std::string> last = {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelGradationLagrange"};
        EXPECT_EQ(kernelOrder(), after ? last : before);
        EXPECT_EQ(stack.GetFilmTyp(), 1) << "taken from the dock";
    }
}

TEST_F(FilmTypePass, WithoutDockTheStackKeepsItsFilmType)
{
    host.dock = false;
    host.film = {4, 1.0f, 0.5f};
    CPostProcessing stack;
    stack.SetFilmTyp(0);
    stack.Process(64, 48, false);
    EXPECT_EQ(stack.GetFilmTyp(), 0);
    EXPECT_TRUE(calls.empty());
}

} // namespace
