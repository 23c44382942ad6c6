// Automatic de-ghosting, source and colour noise, latitude optimisation.
#include "app/document/series_fixture.h"

#include "MP_stats.h"

#include <QCoreApplication>
#include <QThread>

#include <thread>

using namespace SeriesFixture;

namespace {

class OptimizeTest : public Base
{
protected:
    static bool allZero(const short *map, size_t n)
    {
        return std::all_of(map, map + n, [](short v) { return v == 0; });
    }
    static short minimum(const short *map, size_t n) { return *std::min_element(map, map + n); }
};

// The same scene with a bright square at another place in each picture.
Image withSquare(int x0, int y0)
{
    Image img = TestPicture::natural(320, 256, 51, 300.0f);
    for (int y = y0; y < y0 + 48; ++y)
        for (int x = x0; x < x0 + 48; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = 64000;
    return img;
}

TEST_F(OptimizeTest, AMovedSquareIsMarkedInTheOtherExposuresOnly)
{
    record({8});
    CExposureSeries series;
    add(series, withSquare(20, 20), QStringLiteral("a.tif"));
    add(series, withSquare(130, 100), QStringLiteral("b.tif"));
    add(series, withSquare(240, 180), QStringLiteral("c.tif"));
    series.SetMaster(series.m_vecExposures[1]);
    series.CalcDeGhostWeights(0.8f);
    const size_t full = (size_t)series.m_iWidth * series.m_iHeight;
    const size_t prev = (size_t)series.m_iPreviewWidth * series.m_iPreviewHeight;
    for (int i : {0, 2}) {
        const CExposure *e = series.m_vecExposures[(size_t)i];
        EXPECT_LT(minimum(e->m_psMWeightBuffer, full), 0) << i;
        EXPECT_LT(minimum(e->m_psMWeightBufferPreview, prev), 0) << i;
        // Smoothed: the correction reaches beyond the square's own pixels.
        size_t marked = (size_t)std::count_if(e->m_psMWeightBuffer, e->m_psMWeightBuffer + full,
                                              [](short v) { return v < 0; });
        EXPECT_GT(marked, (size_t)48 * 48) << i;
    }
    EXPECT_TRUE(allZero(series.m_pMaster->m_psMWeightBuffer, full));
    EXPECT_TRUE(allZero(series.m_pMaster->m_psMWeightBufferPreview, prev));
    EXPECT_EQ(count(QStringLiteral("Glätte Geisterbildbereiche")), 1);
}

TEST_F(OptimizeTest, AMasterAloneIsNotCompared)
{
    CExposureSeries series;
    add(series, withSquare(20, 20), QStringLiteral("a.tif"));
    series.UpdateMaster();
    auto *synthetic = new CExposure;
    ASSERT_TRUE(synthetic->Synthetic(series.m_pMaster, 0.8f));
    series.m_vecExposures.push_back(synthetic);
    testing::internal::CaptureStdout();
    MP_UI_SetShowExecuteKernelOutput(1);
    series.CalcDeGhostWeights(1.0f);
    MP_UI_SetShowExecuteKernelOutput(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("DeGhost MinError"), std::string::npos)
        << "no comparison job is queued";
    const size_t full = (size_t)series.m_iWidth * series.m_iHeight;
    for (const CExposure *e : series.m_vecExposures)
        EXPECT_TRUE(allZero(e->m_psMWeightBuffer, full));
    CExposureSeries empty;
    empty.CalcDeGhostWeights(0.5f); // nothing to compare, nothing to crash
}

TEST(NoiseText, PercentagesAreClampedAndFormatted)
{
    EXPECT_EQ(CExposureSeries::NoisePercentText(1.5f * 100.0f * 0.666f, false), QStringLiteral("99.9%"));
    EXPECT_EQ(CExposureSeries::NoisePercentText(2.0f * 100.0f * 0.666f, false), QStringLiteral("99.9%"));
    EXPECT_EQ(CExposureSeries::NoisePercentText(0.0f, false), QStringLiteral(" 0.0%"));
    EXPECT_EQ(CExposureSeries::NoisePercentText(100.0f, true), QStringLiteral(" 99.9%"));
    EXPECT_EQ(CExposureSeries::NoisePercentText(-3.0f, true), QStringLiteral("  0.0%"));
}

TEST_F(OptimizeTest, SourceNoiseReachesTheDockOnTheGuiThreadAlsoFromABatchThread)
{
    CExposureSeries series(true);
    add(series, TestPicture::natural(300, 260, 61, 2500.0f), QStringLiteral("noisy.tif"));
    series.UpdateMaster();
    series.m_pMaster->m_iISOSpeedRatings = 800;
    series.SetDenoiseSourceValue();
    ASSERT_GT(host.sourceNoise, 0.0f);
    const float noise = host.sourceNoise;
    EXPECT_EQ(host.sourceLabel, CExposureSeries::NoisePercentText(noise * 100.0f * 0.666f, false));
    EXPECT_EQ(host.resultLabel, host.sourceLabel);
    EXPECT_EQ(host.sourceIcon, noise);
    EXPECT_EQ(host.resultIcon, noise);
    EXPECT_EQ(host.iso, 800);
    EXPECT_FALSE(host.colorLabel.isEmpty());

    host.sourceNoise = -1.0f;
    host.iso = -2;
    std::thread batch([&] { series.SetDenoiseSourceValue(); });
    batch.join();
    EXPECT_EQ(host.sourceNoise, -1.0f) << "nothing touches the dock from the batch thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(host.sourceNoise, noise);
    EXPECT_EQ(host.iso, 800);
}

TEST_F(OptimizeTest, ColourNoiseOfAPictureWithoutColourDifferencesIsNil)
{
    EXPECT_EQ(CExposureSeries::CalcColorNoiseValue(nullptr, 10, 10), 0.0f);
    Image grey = TestPicture::uniform(64, 64, 20000);
    EXPECT_LT(CExposureSeries::CalcColorNoiseValue(grey.pixels(), 64, 64), 1e-6f);
}

TEST_F(OptimizeTest, LatitudeSpreadsTheRealExposuresOverTheWidenedRange)
{
    MP_UI_SetLatitudeOptimizeExponent(1.0f);
    CExposureSeries series;
    for (float l : {0.40f, 0.45f, 0.48f})
        add(series, TestPicture::uniform(300, 260, (uint16_t)std::lround(l * 65535.0f)),
            QStringLiteral("l%1.tif").arg(l));
    testing::internal::CaptureStdout();
    series.OptimizeLatitudeExpose();
    const std::string out = testing::internal::GetCapturedStdout();
    for (const char *target : {"dlum: 0.2172", "dlum: 0.4305", "dlum: 0.6438"})
        EXPECT_NE(out.find(target), std::string::npos) << target;
    const CExposure *brightest = series.m_vecExposures[2];
    EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(brightest->m_pusPreviewBuffer, 300.0f, 260.0f), 0.6438f, 0.02f);
    EXPECT_NE(MP_UI_GetShowExecuteKernelOutput(), 0) << "the kernel output is on afterwards";

    // Two real exposures and a synthetic one: nothing is re-exposed.
    CExposureSeries two;
    add(two, TestPicture::uniform(300, 260, 20000), QStringLiteral("x.tif"));
    add(two, TestPicture::uniform(300, 260, 30000), QStringLiteral("y.tif"));
    auto *synthetic = new CExposure;
    ASSERT_TRUE(synthetic->Synthetic(two.m_vecExposures[0], 0.8f));
    two.m_vecExposures.push_back(synthetic);
    const auto before = pixels(two.m_vecExposures[1]->m_pusBuffer, 300, 260);
    testing::internal::CaptureStdout();
    two.OptimizeLatitudeExpose();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(pixels(two.m_vecExposures[1]->m_pusBuffer, 300, 260), before);
    MP_UI_SetShowExecuteKernelOutput(0);
}

} // namespace
