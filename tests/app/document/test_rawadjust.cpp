// The RAW adjustment chain on a buffer and on the series.
#include "app/document/series_fixture.h"
#include "document/rawmoduledata.h"

#include <cmath>

using namespace SeriesFixture;

namespace {

using R = SRawModuleData;

// Every kernel of the chain, in chain order.
const char *const kChain[] = {
    "MP_calcPixelDeNoiseLumHD",  "MP_calcPixelColorClouds",         "MP_calcPixelDeNoiseBanding",
    "MP_calcPixelLocalContrast", "MP_calcPixelDeNoiseMedian",       "MP_calcPixelColorTemperature",
    "MP_calcPixelWhitebalance",  "MP_calcPixelChromaticZoom",       "MP_calcPixelChromaticAberration",
    "MP_calcPixelColorBalance",  "MP_calcPixelBWcorrection",        "MP_calcPixelWeighedBW",
    "MP_calcPixelHighlightRecover", "MP_calcPixelBasicTools",       "MP_calcPixelDynamicLuminance",
    "MP_calcPixelLightShadow",   "MP_calcPixelmanualbwpoint",       "MP_calcPixelColorVibrance",
    "MP_calcPixelColorIntensity", "MP_calcPixelColorPalette",       "MP_calcPixelColorLightShadow",
    "MP_calcPixelVignette",      "MP_calcPixelRAWGeometry",         "MP_calcPixelReduceFog",
    "MP_calcPixelSepia",         "MP_calcPixelAddGrain",            "MP_calcPixelTiltGamma",
    "MP_calcPixelHDLumSharpen",
};

class RawChainTest : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        for (const char *k : kChain)
            recorder.bind(k);
        add(series, TestPicture::natural(W, H, 71), QStringLiteral("raw.tif"));
        source = pixels(series.m_vecExposures[0]->m_pusBuffer, W, H);
        dest.assign(source.size(), 0);
    }
    void run(const MP_RAWADJUST_DATA &data)
    {
        Recorder::runs().clear();
        series.CalcRAWAdjustOnBuffer(data, W, H, source.data(), dest.data(), -1, 0.0f, 1.0f, 1.0f);
    }
    static MP_RAWADJUST_DATA with(std::initializer_list<std::pair<R::EValueFloat, float>> values)
    {
        MP_RAWADJUST_DATA d = R::NeutralBlock();
        for (const auto &[value, v] : values)
            R::SetValue(d, value, v);
        return d;
    }
    static constexpr int W = 320, H = 256;
    Recorder recorder;
    CExposureSeries series;
    std::vector<uint16_t> source, dest;
};

TEST_F(RawChainTest, ANeutralBlockCopiesAndRunsNothing)
{
    run(R::NeutralBlock());
    EXPECT_TRUE(Recorder::runs().empty());
    EXPECT_EQ(dest, source);
    // Values at the edge of their neutral band run nothing either.
    run(with({{R::eDETAIL_CLARITY, 0.2509f},
              {R::eWHITEBALANCE_TEMPERATURE, 0.3481481f},
              {R::eWHITEBALANCE_RED, 1.0f},
              {R::eWHITEBALANCE_GREEN, 1.0f},
              {R::eWHITEBALANCE_BLUE, 1.0f}}));
    EXPECT_TRUE(Recorder::runs().empty());
}

TEST_F(RawChainTest, EveryStepRunsInChainOrder)
{
    MP_RAWADJUST_DATA d = R::NeutralBlock();
    for (int v = 0; v < R::eVALUE_FLOAT_COUNT; ++v)
        R::SetValue(d, (R::EValueFloat)v, 0.8f);
    R::SetValue(d, R::eWHITEBALANCE_RED, 0.3f);
    run(d);
    const std::vector<std::string> expected = {
        "MP_calcPixelDeNoiseLumHD",  "MP_calcPixelDeNoiseLumHD",        "MP_calcPixelColorClouds",
        "MP_calcPixelDeNoiseBanding", "MP_calcPixelLocalContrast",      "MP_calcPixelLocalContrast",
        "MP_calcPixelDeNoiseMedian", "MP_calcPixelColorTemperature",    "MP_calcPixelWhitebalance",
        "MP_calcPixelChromaticZoom", "MP_calcPixelChromaticAberration", "MP_calcPixelColorBalance",
        "MP_calcPixelBWcorrection",  "MP_calcPixelWeighedBW",           "MP_calcPixelHighlightRecover",
        "MP_calcPixelBasicTools",    "MP_calcPixelDynamicLuminance",    "MP_calcPixelLightShadow",
        "MP_calcPixelmanualbwpoint", "MP_calcPixelLocalContrast",       "MP_calcPixelLocalContrast",
        "MP_calcPixelColorVibrance", "MP_calcPixelColorIntensity",      "MP_calcPixelColorPalette",
        "MP_calcPixelColorLightShadow", "MP_calcPixelVignette",         "MP_calcPixelRAWGeometry",
        "MP_calcPixelReduceFog",     "MP_calcPixelSepia",               "MP_calcPixelAddGrain",
        "MP_calcPixelTiltGamma",     "MP_calcPixelTiltGamma",           "MP_calcPixelTiltGamma",
        "MP_calcPixelTiltGamma",     "MP_calcPixelHDLumSharpen",
    };
    EXPECT_EQ(Recorder::order(), expected);
    for (const KernelRun &r : Recorder::runs()) {
        EXPECT_EQ(r.source, dest.data()) << r.kernel << ": the chain works on dest in place";
        EXPECT_EQ(r.dest, dest.data());
    }
    // Progress: every run starts where the ones before ended, the last ends at 1.
    const KernelRun &lastRun = Recorder::runs().back();
    EXPECT_NEAR(lastRun.start + lastRun.span, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Recorder::runs().front().start, 0.0f);
}

TEST_F(RawChainTest, StepValues)
{
    run(with({{R::eDETAIL_CLARITY, 0.3f}}));
    ASSERT_EQ(Recorder::runs().size(), 1u);
    EXPECT_EQ(Recorder::runs()[0].kernel, "MP_calcPixelLocalContrast");
    EXPECT_NEAR(Recorder::runs()[0].params->p[1][0], 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(Recorder::runs()[0].params->p[0][0], 1.0f);
    run(with({{R::eDETAIL_CLARITY, 0.2f}}));
    EXPECT_FLOAT_EQ(Recorder::runs().at(0).params->p[1][0], 0.2f);

    run(with({{R::eEXPOSE_DYN_BRIGHTNESS, 0.75f}}));
    ASSERT_EQ(Recorder::order(), std::vector<std::string>{"MP_calcPixelDynamicLuminance"});
    EXPECT_FLOAT_EQ(Recorder::runs()[0].params->p[2][1], 50.0f);

    run(with({{R::eDENOISE_NOISE, 0.5f}, {R::eDENOISE_QUALITY, 0.9995f}}));
    const auto denoise = Recorder::of("MP_calcPixelDeNoiseLumHD");
    ASSERT_EQ(denoise.size(), 2u);
    EXPECT_FLOAT_EQ(denoise[0].params->p[1][0], 1.0f);
    EXPECT_FLOAT_EQ(denoise[1].params->p[1][0], 0.5f);
    EXPECT_NEAR(denoise[0].span, 0.75f, 1e-6f);
    EXPECT_NEAR(denoise[1].start, 0.75f, 1e-6f);

    // Values from a damaged profile are clamped (or neutral) before a kernel sees them.
    run(with({{R::eFX_FOG, 7.0f}, {R::eFX_GRAIN, std::nanf("")}}));
    ASSERT_EQ(Recorder::order(), std::vector<std::string>{"MP_calcPixelReduceFog"});
    EXPECT_FLOAT_EQ(Recorder::runs()[0].params->p[0][0], 1.0f);
}

TEST_F(RawChainTest, EngineSettingsAreRestoredAndBrillianceIsMixed)
{
    // The brilliance kernel paints white; the chain mixes it in by sqrt(v).
    Recorder white;
    white.bind("MP_calcPixelWeighedBW", [](unsigned w, unsigned h, unsigned short *, unsigned short *d, MP_Params *) {
        std::fill(d, d + (size_t)w * h * 3, (unsigned short)65535);
    });
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_UI_SetPanoramaMode(0);
    MP_RAWADJUST_DATA d = with({{R::eEXPOSE_BRILLIANCE, 0.25f}});
    R::SetFlag(d, R::ePANORAMA_MODE, true);
    testing::internal::CaptureStdout();
    run(d);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(Recorder::runs().size(), 1u);
    EXPECT_EQ(Recorder::runs()[0].panorama, 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
    EXPECT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
    for (size_t i : {0, 1000, 50000})
        EXPECT_EQ(dest[i], (uint16_t)((source[i] * 8192 + 65535 * 8192) >> 14)) << i;
    MP_UI_SetShowExecuteKernelOutput(0);
}

TEST_F(RawChainTest, SeriesPicturesAreAdjustedAndSyntheticsFollow)
{
    record({22});
    QStringList titles;
    QObject::connect(scope.get(), &HDRProgressThread::updateWindowTitle, scope.get(),
                     [&](const QString &t) { titles << t; }, Qt::DirectConnection);
    Recorder reExpose;
    reExpose.bind("MP_calcPixelReExposePicture");
    series.UpdateMaster();
    for (float ev : {0.8f, 0.2f}) {
        auto *synthetic = new CExposure;
        ASSERT_TRUE(synthetic->Synthetic(series.m_pMaster, ev));
        series.m_vecExposures.push_back(synthetic);
    }
    std::vector<unsigned short> mask(100 * 80, 300);
    host.masks.iWidth = 100;
    host.masks.iHeight = 80;
    host.masks.pMasks[0] = mask.data();
    Recorder::runs().clear();
    testing::internal::CaptureStdout();
    series.CalcRAWAdjust(with({{R::eFX_GRAIN, 0.5f}}));
    testing::internal::GetCapturedStdout();
    const std::vector<std::string> expected = {"MP_calcPixelAddGrain", "MP_calcPixelReExposePicture",
                                               "MP_calcPixelReExposePicture"};
    EXPECT_EQ(Recorder::order(), expected) << "the real picture is adjusted, then the synthetic ones recomputed";
    EXPECT_EQ(Recorder::runs()[0].dest, series.m_vecExposures[0]->m_pusBuffer);
    EXPECT_EQ(Recorder::runs()[0].category, 22);
    ASSERT_FALSE(titles.isEmpty());
    for (const QString &t : titles)
        EXPECT_TRUE(t.endsWith(QStringLiteral(" 1/1"))) << t.toStdString() << ": synthetic exposures do not count";
    // Without an active geometry the masks stay as they are and the last
    // exposure brings the progress to its end.
    EXPECT_TRUE(std::all_of(mask.begin(), mask.end(), [](unsigned short v) { return v == 300; }));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().uiCategory, 22u);
    EXPECT_FLOAT_EQ(progress.back().fProgress, 1.0f);
}

TEST_F(RawChainTest, OneRecordServesTheWholeChainScaledToTheBuffer)
{
    // Steps write only their own slots: what an earlier step left stays.
    run(with({{R::eCOLORBALANCE_BLACK, 0.7f}, {R::eEXPOSE_BRILLIANCE, 0.25f}}));
    ASSERT_EQ(Recorder::order(), (std::vector<std::string>{"MP_calcPixelBWcorrection", "MP_calcPixelWeighedBW"}));
    const MP_Params &brilliance = *Recorder::runs()[1].params;
    EXPECT_FLOAT_EQ(brilliance.p[4][0], 0.7f);
    EXPECT_FLOAT_EQ(brilliance.p[8][1], 100.0f);
    EXPECT_FLOAT_EQ(brilliance.p[1][1], 100.0f);

    // A buffer of half the series' size: s = 0.5 scales denoise and sharpening.
    std::vector<uint16_t> small((size_t)(W / 2) * (H / 2) * 3, 1000), smallDest(small.size(), 0);
    Recorder::runs().clear();
    series.CalcRAWAdjustOnBuffer(with({{R::eDENOISE_NOISE, 0.5f}, {R::eDENOISE_SHARPEN, 0.4f}}), W / 2, H / 2,
                                 small.data(), smallDest.data(), -1, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(smallDest, small);
    const auto denoise = Recorder::of("MP_calcPixelDeNoiseLumHD");
    const auto sharpen = Recorder::of("MP_calcPixelHDLumSharpen");
    ASSERT_EQ(denoise.size(), 2u);
    ASSERT_EQ(sharpen.size(), 1u);
    EXPECT_NEAR(denoise[0].params->p[0][0], std::pow(0.5f, 1.2f) * std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(denoise[1].params->p[0][0], std::pow(0.5f, 1.2f) * 0.33333f * std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(sharpen[0].params->p[0][0], 0.4f * std::sqrt(0.5f), 1e-5f);

    // Formulas of single steps.
    struct Case {
        std::vector<std::pair<R::EValueFloat, float>> values;
        const char *kernel;
        int slot, index;
        float expected;
    };
    const Case cases[] = {
        {{{R::eDISTORTION_VIGNETTE, 0.75f}}, "MP_calcPixelVignette", 0, 0, 0.5f + 0.35f * std::pow(0.5f, 1.5f)},
        {{{R::eDISTORTION_VIGNETTE, 0.25f}}, "MP_calcPixelVignette", 0, 0, 0.5f - 0.35f * std::pow(0.5f, 1.5f)},
        {{{R::eCOLORBALANCE_MG, 0.7f}}, "MP_calcPixelColorBalance", 1, 0, 0.6f},
        {{{R::eEXPOSE_GAMMA, 0.3f}}, "MP_calcPixelBasicTools", 2, 0, 0.4f},
        {{{R::eDENOISE_SMOOTH, 1.0f}}, "MP_calcPixelLocalContrast", 1, 0, 0.0625f},
        {{{R::eDISTORTION_ZOOM, 0.7f}}, "MP_calcPixelRAWGeometry", 4, 0, 0.2f},
        {{{R::eDISTORTION_ROTATE, 0.6f}, {R::eDISTORTION_STRETCHH, 0.25f}}, "MP_calcPixelRAWGeometry", 9, 3, 0.75f},
        {{{R::eFX_ND_LEFT, 0.8f}}, "MP_calcPixelTiltGamma", 2, 3, 0.75f},
        // Micro detail: radius 0.1 and its tone curve from shadows 0.2, midtones 0.5, lights 0.9.
        {{{R::eDETAIL_MICRODETAIL, 0.5f}}, "MP_calcPixelLocalContrast", 0, 0, 0.1f},
        {{{R::eDETAIL_MICRODETAIL, 0.5f}}, "MP_calcPixelLocalContrast", 1, 0, 0.5f},
        {{{R::eDETAIL_MICRODETAIL, 0.5f}}, "MP_calcPixelLocalContrast", 2, 3, 0.325f},
        {{{R::eDETAIL_MICRODETAIL, 0.5f}}, "MP_calcPixelLocalContrast", 2, 9, 1.0f},
        {{{R::eDETAIL_MICRODETAIL, 0.5f}}, "MP_calcPixelLocalContrast", 2, 11, 0.9f},
    };
    for (const Case &c : cases) {
        MP_RAWADJUST_DATA d = R::NeutralBlock();
        R::SetValue(d, R::eDETAIL_MICRODETAIL_SHADOWS, 0.2f);
        R::SetValue(d, R::eDETAIL_MICRODETAIL_MIDTONES, 0.5f);
        R::SetValue(d, R::eDETAIL_MICRODETAIL_LIGHTS, 0.9f);
        for (const auto &[value, v] : c.values)
            R::SetValue(d, value, v);
        run(d);
        ASSERT_FALSE(Recorder::of(c.kernel).empty()) << c.kernel;
        EXPECT_NEAR(Recorder::of(c.kernel)[0].params->p[c.slot][c.index], c.expected, 1e-5f)
            << c.kernel << " p[" << c.slot << "][" << c.index << "]";
    }
}

TEST_F(RawChainTest, PainterMasksFollowTheGeometry)
{
    std::vector<unsigned short> mask(100 * 80, 300);
    host.masks.iWidth = 100;
    host.masks.iHeight = 80;
    host.masks.pMasks[3] = mask.data();
    series.CalcRAWAdjustSelectivePainterMasks(R::NeutralBlock());
    EXPECT_TRUE(Recorder::runs().empty()) << "no geometry, no warp";
    series.CalcRAWAdjustSelectivePainterMasks(with({{R::eDISTORTION_ROTATE, 0.6f}}));
    ASSERT_EQ(Recorder::order(), std::vector<std::string>{"MP_calcPixelRAWGeometry"}) << "one mask in use";
    EXPECT_EQ(Recorder::runs()[0].width, 100u);
}

} // namespace
