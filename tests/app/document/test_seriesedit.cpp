// Editing the series: removals, synthetic exposures, turning and cropping.
#include "app/document/series_fixture.h"

using namespace SeriesFixture;

namespace {

class EditTest : public Base
{
protected:
    void three(CExposureSeries &series)
    {
        add(series, level(300, 260, 8000, 1), QStringLiteral("a.tif"));
        add(series, TestPicture::natural(300, 260, 81), QStringLiteral("b.tif"));
        add(series, level(300, 260, 50000, 3), QStringLiteral("c.tif"));
        series.SetMaster(series.m_vecExposures[1]);
    }
};

TEST_F(EditTest, TheMainWindowCannotRemoveTheMasterTheBatchWindowCan)
{
    CExposureSeries series;
    three(series);
    CExposure *master = series.m_pMaster;
    series.Remove(master, true, false);
    EXPECT_EQ(series.GetNumExposures(), 3);
    series.Remove(master, true, true);
    EXPECT_EQ(series.GetNumExposures(), 2);
    ASSERT_NE(series.m_pMaster, nullptr);
    EXPECT_TRUE(series.Exists(series.m_pMaster));
    EXPECT_EQ(host.changeCounter, 1) << "the removal re-merged";
    // Removing the last ones leaves an empty series without master or merge.
    series.Remove(series.m_vecExposures[0], true, true);
    series.Remove(series.m_vecExposures[0], true, true);
    EXPECT_EQ(series.GetNumExposures(), 0);
    EXPECT_EQ(series.m_pMaster, nullptr);
}

TEST_F(EditTest, EveryDarkFrameIsRemovedWithAMergeEach)
{
    CExposureSeries series;
    three(series);
    series.m_vecExposures[0]->m_bDark = true;
    series.m_vecExposures[2]->m_bDark = true;
    series.m_pMaster->m_bDark = true; // the master stays whatever its flags
    CExposure *master = series.m_pMaster;
    series.RemoveDarkFrames();
    ASSERT_EQ(series.GetNumExposures(), 1);
    EXPECT_EQ(series.m_vecExposures[0], master);
    EXPECT_EQ(host.changeCounter, 2);
    series.RemoveFlatFrames(); // none: nothing happens
    EXPECT_EQ(series.GetNumExposures(), 1);
}

TEST_F(EditTest, SyntheticExposures)
{
    CExposureSeries series;
    add(series, TestPicture::natural(300, 260, 82), QStringLiteral("a.tif"));
    series.UpdateMaster();
    EXPECT_FALSE(series.AddSynthetic(nullptr, 0.7f, true, false));
    ASSERT_EQ(series.GetNumExposures(), 2);
    CExposure *synthetic = series.m_vecExposures[1];
    EXPECT_TRUE(synthetic->m_bSynthetic);
    EXPECT_EQ(synthetic->m_fExposureValue, 0.7f);
    EXPECT_FALSE(synthetic->m_bMaster);
    EXPECT_EQ(series.m_iDummyRefCnt, 0) << "the reserve is given back";
    EXPECT_TRUE(series.AddSynthetic(nullptr, 0.3f, false, false));
    EXPECT_EQ(series.m_vecExposures[0]->m_fExposureValue, 0.3f) << "put in front";
    EXPECT_TRUE(series.AddSynthetic(nullptr, 0.9f, true, false)) << "a full series takes no fourth";
    EXPECT_EQ(series.GetNumExposures(), 3);

    // A synthetic exposure that was never loaded from a file cannot become
    // real: it leaves the series.
    record({1});
    EXPECT_FALSE(series.AddSynthetic(synthetic, -1.0f, true, false));
    EXPECT_EQ(series.GetNumExposures(), 2);
    EXPECT_FALSE(series.Exists(synthetic));
    // The master is never toggled.
    EXPECT_FALSE(series.AddSynthetic(series.m_pMaster, -1.0f, true, false));
    EXPECT_FALSE(series.m_pMaster->m_bSynthetic);
}

// A picture whose every pixel tells its position.
Image positions(int w, int h)
{
    Image img;
    img.width = w;
    img.height = h;
    img.data.resize((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            img.at(x, y, 0) = (uint16_t)x;
            img.at(x, y, 1) = (uint16_t)y;
            img.at(x, y, 2) = (uint16_t)(x * 7 + y);
        }
    return img;
}

TEST_F(EditTest, TurningTwiceToTheRightIsAHalfTurn)
{
    CExposureSeries series;
    const Image original = positions(3000, 2000);
    add(series, original, QStringLiteral("big.tif"));
    series.IExposure::CreateBuffer();
    unsigned short *result = series.m_pusBuffer;
    const int previewW = series.m_iPreviewWidth, previewH = series.m_iPreviewHeight;
    EXPECT_EQ(series.RotateRight(), 0);
    EXPECT_EQ(series.m_iWidth, 2000);
    EXPECT_EQ(series.m_iHeight, 3000);
    EXPECT_EQ(series.m_iPreviewWidth, previewH);
    series.RotateRight();
    EXPECT_EQ(series.m_iWidth, 3000);
    EXPECT_EQ(series.m_iHeight, 2000);
    EXPECT_EQ(series.m_iPreviewWidth, previewW);
    EXPECT_EQ(series.m_pusBuffer, result) << "the result buffers are kept";
    const CExposure *e = series.m_vecExposures[0];
    EXPECT_EQ(e->m_iWidth, 3000);
    for (const auto &[x, y] : std::vector<std::pair<int, int>>{{0, 0}, {2999, 0}, {17, 1999}, {1500, 1000}})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(e->m_pusBuffer[((size_t)y * 3000 + x) * 3 + c], original.at(2999 - x, 1999 - y, c)) << x << "," << y;
}

TEST_F(EditTest, CropResizesTheSeriesAndItsExposures)
{
    CExposureSeries series;
    add(series, positions(400, 300), QStringLiteral("a.tif"));
    add(series, positions(400, 300), QStringLiteral("b.tif"));
    series.IExposure::CreateBuffer();
    EXPECT_EQ(series.Resize(10, 20, 110, 220, true), 0);
    EXPECT_EQ(series.m_iWidth, 100);
    EXPECT_EQ(series.m_iHeight, 200);
    for (const CExposure *e : series.m_vecExposures) {
        EXPECT_EQ(e->m_iWidth, 100);
        EXPECT_EQ(e->m_iPreviewWidth, series.m_iPreviewWidth);
        EXPECT_EQ(e->m_pusBuffer[0], 10);
        EXPECT_EQ(e->m_pusBuffer[1], 20);
    }
    EXPECT_NE(series.m_pusBuffer, nullptr);
    EXPECT_GE(IExposure::DisplayScratchPixels(), (size_t)400 * 300) << "the shared scratch never shrinks";

    // A rectangle beyond the picture is clipped as the exposures clip it.
    series.Resize(-30, 50, 500, 9000, true);
    EXPECT_EQ(series.m_iWidth, 100);
    EXPECT_EQ(series.m_iHeight, 150);
    EXPECT_EQ(series.m_vecExposures[0]->m_iHeight, 150);
    series.Resize(50, 50, 50, 80, true); // empty: nothing changes
    EXPECT_EQ(series.m_iWidth, 100);
}

} // namespace
