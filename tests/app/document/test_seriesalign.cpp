// Aligning the series onto its master.
#include "app/document/series_fixture.h"

#include "MP_stats.h"

#include <regex>
#include <tuple>

using namespace SeriesFixture;

namespace {

constexpr int W = 400, H = 300;

// A window of the photograph whose top-left corner is (20 + dx, 20 + dy).
Image crop(const Image &photo, int dx, int dy)
{
    Image img;
    img.width = W;
    img.height = H;
    img.data.resize((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = photo.at(x + 20 + dx, y + 20 + dy, c);
    return img;
}

class AlignTest : public Base
{
protected:
    // The master's window and two moved ones: (+7, -4) and (-5, +3).
    void crops(CExposureSeries &series)
    {
        const Image photo = TestPicture::natural(W + 40, H + 40, 91, 400.0f);
        add(series, crop(photo, 0, 0), QStringLiteral("master.tif"));
        add(series, crop(photo, 7, -4), QStringLiteral("right.tif"));
        add(series, crop(photo, -5, 3), QStringLiteral("left.tif"));
        series.SetMaster(series.m_vecExposures[0]);
    }
    static double meanDifference(const CExposure &a, const CExposure &b, int x0, int y0, int x1, int y1)
    {
        double sum = 0.0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = ((size_t)y * a.m_iWidth + x) * 3 + c;
                    sum += std::abs((int)a.m_pusBuffer[i] - (int)b.m_pusBuffer[i]);
                }
        return sum / ((double)(x1 - x0) * (y1 - y0) * 3.0 * 65535.0);
    }
    static std::vector<std::string> passLines(const std::string &out)
    {
        std::vector<std::string> lines;
        const std::regex pass("Alignment Pass [0-9]+ - [^\n]*");
        for (auto it = std::sregex_iterator(out.begin(), out.end(), pass); it != std::sregex_iterator(); ++it)
            lines.push_back(it->str());
        return lines;
    }
};

TEST_F(AlignTest, ShiftedCropsAreAlignedAndCutToTheCommonArea)
{
    record({6});
    for (const bool cut : {false, true}) {
        messages.clear();
        CExposureSeries series;
        crops(series);
        testing::internal::CaptureStdout();
        series.Align(2, true, false, false, false, false, 0.5f, 0.5f, cut, 1, false, nullptr, false);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(count(QStringLiteral("wurde erfolgreich ausgerichtet")), 2) << cut;
        const CExposure &master = *series.m_pMaster;
        if (!cut) {
            // The common area of the three windows.
            for (int i : {1, 2})
                EXPECT_LT(meanDifference(master, *series.m_vecExposures[(size_t)i], 5, 4, W - 7, H - 3), 0.01) << i;
            EXPECT_EQ(series.m_iWidth, W);
        } else {
            EXPECT_EQ(series.m_iWidth, W - 12);
            EXPECT_EQ(series.m_iHeight, H - 7);
            for (const CExposure *e : series.m_vecExposures) {
                EXPECT_EQ(e->m_iWidth, W - 12);
                EXPECT_LT(meanDifference(master, *e, 0, 0, W - 12, H - 7), 0.01);
            }
        }
    }
}

TEST_F(AlignTest, SinglePassHasNoFineSearchesAndMultiPassStopsBySix)
{
    CExposureSeries series;
    crops(series);
    MP_UI_SetShowExecuteKernelOutput(0);
    testing::internal::CaptureStdout();
    series.Align(2, true, false, false, true, true, 0.5f, 0.5f, false, 0, false, nullptr, false);
    const auto single = passLines(testing::internal::GetCapturedStdout());
    ASSERT_EQ(single.size(), 1u);
    EXPECT_NE(single[0].find("D:0.0000 M:0.0000"), std::string::npos) << single[0];
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 0) << "the kernel output is back as it was";

    testing::internal::CaptureStdout();
    series.Align(2, true, false, false, true, false, 0.5f, 0.5f, false, 0, true, nullptr, false);
    const auto multi = passLines(testing::internal::GetCapturedStdout());
    EXPECT_GE(multi.size(), 2u);
    EXPECT_LE(multi.size(), 6u);
    EXPECT_EQ(MP_UI_GetAlignMultiPassMode(), 1) << "the multi-pass mode stays set";
}

TEST_F(AlignTest, ExtremeExposuresAreReExposedForTheSearchAndRestored)
{
    Recorder recorder;
    recorder.bind("MP_calcPixelReExposePicture");
    CExposureSeries series;
    add(series, TestPicture::natural(W, H, 92), QStringLiteral("master.tif"));
    add(series, TestPicture::uniform(W, H, 655), QStringLiteral("dark.tif")); // luminance 0.01
    add(series, TestPicture::natural(W, H, 93), QStringLiteral("normal.tif"));
    series.SetMaster(series.m_vecExposures[0]);
    const float m = MP_UI_GetAverageLuminance(series.m_pMaster->m_pusBuffer, (float)W, (float)H);
    testing::internal::CaptureStdout();
    series.Align(2, true, false, false, false, false, 0.5f, 0.5f, false, 0, false, nullptr, false);
    testing::internal::GetCapturedStdout();
    std::vector<std::tuple<unsigned short *, float, float>> calls;
    for (const KernelRun &r : Recorder::runs())
        calls.emplace_back(r.dest, r.params->p[0][0], r.params->p[1][0]);
    unsigned short *dark = series.m_vecExposures[1]->m_pusBuffer, *master = series.m_pMaster->m_pusBuffer;
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], std::make_tuple(master, 0.5f, 1.0f - m));
    EXPECT_EQ(std::get<0>(calls[1]), dark);
    EXPECT_NEAR(std::get<2>(calls[1]), 0.9801f, 3e-4f); // (1 - 0.01)^2
    EXPECT_EQ(std::get<0>(calls[2]), dark);
    EXPECT_EQ(std::get<1>(calls[2]), std::get<2>(calls[1]));
    EXPECT_EQ(std::get<2>(calls[2]), 0.5f);
    EXPECT_EQ(calls[3], std::make_tuple(master, 1.0f - m, 0.5f));
}

TEST_F(AlignTest, TheDialogSettingsDecideWhatRuns)
{
    record({6, 7, 8});
    CExposureSeries series;
    crops(series);
    SLoadDevelopmentOptions o;
    SetLoadDevelopmentOptions(o);
    series.AlignAndOptimizeFromDialog(nullptr, true);
    EXPECT_EQ(count(QStringLiteral("Berechne Bildausrichtung")), 0) << "alignment off";
    o.bAlignment = true;
    o.bAlignDisplacement = true;
    o.bDeGhost = true;
    o.fDeGhost = 0.4f;
    SetLoadDevelopmentOptions(o);
    testing::internal::CaptureStdout();
    series.AlignAndOptimizeFromDialog(nullptr, true);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(count(QStringLiteral("Berechne Verschiebungs-Bildausrichtung")), 1);
    EXPECT_EQ(count(QStringLiteral("Ermittle Geisterbilder")), 1);
    messages.clear();
    testing::internal::CaptureStdout();
    series.AlignAndOptimizeFromDialog(series.m_vecExposures[1], true);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(count(QStringLiteral("Ermittle Geisterbilder")), 0) << "one exposure only: no de-ghosting";
}

} // namespace
