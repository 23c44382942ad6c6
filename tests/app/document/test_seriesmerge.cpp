// The merge of the series: passes at both sizes, the base picture, the
// preview sharpening, the heat map and the dark-frame calibration.
#include "app/document/series_fixture.h"

#include "MP_fusion.h"

using namespace SeriesFixture;

namespace {

struct Run {
    std::string kernel;
    unsigned width;
    float p00;
};
std::vector<Run> g_runs;

int recordSharpen(unsigned w, unsigned, unsigned short *, unsigned short *, unsigned, unsigned, MP_Params *p)
{
    g_runs.push_back({"MP_calcPixelSharpen", w, p->p[0][0]});
    return 0;
}

class MergeTest : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        g_runs.clear();
        MP_UI_SetPreviewSize(0.1f); // previews smaller than the 400 x 300 pictures
        bind("MP_calcPixelSharpen", recordSharpen);
    }
    // Three exposures darkest first; the middle one becomes master.
    void three(CExposureSeries &series)
    {
        add(series, TestPicture::natural(W, H, 31, 800.0f), QStringLiteral("a.tif"));
        add(series, TestPicture::natural(W, H, 32, 800.0f), QStringLiteral("b.tif"));
        add(series, TestPicture::natural(W, H, 33, 800.0f), QStringLiteral("c.tif"));
        const float lum[3] = {0.2f, 0.45f, 0.7f};
        for (int i = 0; i < 3; ++i)
            series.m_vecExposures[(size_t)i]->m_fAvgLuminance = lum[i];
        series.SetMaster(series.m_vecExposures[1]);
    }
    static constexpr int W = 400, H = 300;
};

TEST_F(MergeTest, OutsidePreviewModeBothSizesAreMergedAndMessagesPostedOnce)
{
    record({3});
    CExposureSeries series;
    three(series);
    ASSERT_LT(series.m_iPreviewWidth, W);
    EXPECT_TRUE(series.HDR(true, true));
    EXPECT_FALSE(COptions::getInstance()->m_bPreviewMode) << "the preview flag ends as it was";
    EXPECT_EQ(pixels(series.m_pusBuffer, W, H), pixels(series.m_pMaster->m_pusBuffer, W, H));
    ASSERT_EQ(g_runs.size(), 1u) << "only the preview is sharpened";
    EXPECT_EQ(g_runs[0].width, (unsigned)series.m_iPreviewWidth);
    EXPECT_FLOAT_EQ(g_runs[0].p00, 0.4f);
    EXPECT_EQ(count(QStringLiteral("Berechne HDR-Bild")), 1);
    EXPECT_EQ(count(QStringLiteral("Erzeuge Gewichtungsmaps")), 1);
    EXPECT_EQ(count(QStringLiteral("HDR-Berechnung abgeschlossen")), 1);
    EXPECT_EQ(host.saveEnabled, 1);
    EXPECT_EQ(host.changeCounter, 1);
    EXPECT_EQ(host.compareUpdates, 0) << "the compare window follows only while the dock is hidden";
    EXPECT_EQ(MP_UI_GetIsCalculatingMode(), 0);

    // In preview mode one pass: the preview only.
    COptions::getInstance()->m_bPreviewMode = true;
    host.dockVisible = false;
    g_runs.clear();
    EXPECT_TRUE(series.HDR(true, true));
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode);
    EXPECT_EQ(g_runs.size(), 1u);
    EXPECT_EQ(host.compareUpdates, 1);
}

TEST_F(MergeTest, WithoutAChangeNothingIsMerged)
{
    record({3});
    CExposureSeries series;
    three(series);
    ASSERT_TRUE(series.HDR(true, true));
    std::fill(series.m_pusBuffer, series.m_pusBuffer + (size_t)W * H * 3, (unsigned short)7);
    messages.clear();
    series.RememberState();
    EXPECT_FALSE(series.HDR(false, true));
    EXPECT_TRUE(std::all_of(series.m_pusBuffer, series.m_pusBuffer + (size_t)W * H * 3,
                            [](unsigned short v) { return v == 7; }));
    EXPECT_TRUE(messages.empty());
    // A changed weight is a change.
    series.RememberState();
    series.m_vecExposures[0]->m_fGlobalWeight = 0.9f;
    EXPECT_TRUE(series.HDR(false, true));
}

TEST_F(MergeTest, BaseIsTheMasterOrTheBrightestActiveBelowHalf)
{
    CExposureSeries series;
    three(series);
    series.m_pMaster->m_bActive = false;
    series.HDR(true, true);
    EXPECT_EQ(pixels(series.m_pusBuffer, W, H), pixels(series.m_vecExposures[0]->m_pusBuffer, W, H));
    for (CExposure *e : series.m_vecExposures)
        e->m_fAvgLuminance = 0.6f;
    series.HDR(true, true);
    EXPECT_EQ(pixels(series.m_pusBuffer, W, H), pixels(series.m_vecExposures[2]->m_pusBuffer, W, H))
        << "slot n / 2 of the two active ones";
}

TEST_F(MergeTest, WithoutActiveExposureTheResultStaysAndTheMergeEndsInOrder)
{
    record({3});
    CExposureSeries series;
    three(series);
    ASSERT_TRUE(series.HDR(true, true));
    std::fill(series.m_pusBuffer, series.m_pusBuffer + (size_t)W * H * 3, (unsigned short)9);
    for (CExposure *e : series.m_vecExposures)
        e->m_bActive = false;
    messages.clear();
    EXPECT_TRUE(series.HDR(true, true));
    EXPECT_TRUE(std::all_of(series.m_pusBuffer, series.m_pusBuffer + (size_t)W * H * 3,
                            [](unsigned short v) { return v == 9; }));
    EXPECT_EQ(count(QStringLiteral("HDR-Berechnung abgeschlossen")), 1);
    EXPECT_FALSE(COptions::getInstance()->m_bPreviewMode);
}

TEST_F(MergeTest, AFullSizeResultFreedInPreviewModeIsMadeAgain)
{
    CExposureSeries series;
    three(series);
    COptions::getInstance()->m_bPreviewMode = true;
    ASSERT_TRUE(series.HDR(true, true));
    series.RemoveFullSizeBuffer();
    ASSERT_EQ(series.m_pusBuffer, nullptr);
    COptions::getInstance()->m_bPreviewMode = false;
    ASSERT_TRUE(series.HDR(true, true));
    EXPECT_EQ(pixels(series.m_pusBuffer, W, H), pixels(series.m_pMaster->m_pusBuffer, W, H));
    EXPECT_EQ(host.fatalCalls, 0);
}

TEST_F(MergeTest, HeatMapReplacesTheBaseCopy)
{
    CExposureSeries series;
    three(series);
    MP_UI_SetHeatmapMode(1);
    series.HDR(true, true);
    MP_UI_SetHeatmapMode(0);
    MP_HDR_DATA data;
    std::memset(&data, 0, sizeof(data));
    data.sizex = W;
    data.sizey = H;
    for (int i = 0; i < 3; ++i)
        data.source[i] = series.m_vecExposures[(size_t)i]->m_pusBuffer;
    std::vector<uint16_t> expected((size_t)W * H * 3);
    data.dest = expected.data();
    MP_UI_calcHDRLuminanceMap(&data, 0, H);
    EXPECT_EQ(pixels(series.m_pusBuffer, W, H), expected);
}

TEST_F(MergeTest, DarkFrameRepairsHotPixelsInTheFullPassOnly)
{
    CExposureSeries series;
    // A dark picture: the repair is weighed by the pixel's own brightness.
    Image picture = level(W, H, 6000, 4);
    Image dark = TestPicture::uniform(W, H, 0);
    for (int c = 0; c < 3; ++c) {
        picture.at(120, 100, c) = 30000;
        dark.at(120, 100, c) = 65535;
    }
    add(series, picture, QStringLiteral("light.tif"));
    add(series, dark, QStringLiteral("dark.tif"));
    series.Sort();
    series.UpdateMaster();
    ASSERT_TRUE(series.GetDarkFrame() && series.GetDarkFrame()->m_strFileName == QLatin1String("dark.tif"));
    ASSERT_EQ(series.m_pMaster->m_strFileName, QStringLiteral("light.tif"));

    series.HDR(true, true);
    const auto previewPlain = pixels(series.m_pusPreviewBuffer, series.m_iPreviewWidth, series.m_iPreviewHeight);
    EXPECT_EQ(series.m_pusBuffer[((size_t)100 * W + 120) * 3], 30000);

    host.frames.bDarkActive = true;
    series.HDR(true, true);
    EXPECT_LT(series.m_pusBuffer[((size_t)100 * W + 120) * 3], 25000) << "the hot pixel is repaired";
    EXPECT_EQ(pixels(series.m_pusPreviewBuffer, series.m_iPreviewWidth, series.m_iPreviewHeight), previewPlain)
        << "the reduced preview is not calibrated outside preview mode";
}

} // namespace
