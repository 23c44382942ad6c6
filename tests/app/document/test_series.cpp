// The exposure series as a document: adding, sorting, master and frames,
// accessors, memory reserve, change snapshot, batch series.
#include "app/document/series_fixture.h"

#include "core/iproject.h"

#include "MP_noise.h"

#include <QSettings>

#include <cmath>

#include <sys/stat.h>

using namespace SeriesFixture;

namespace {

class SeriesTest : public Base
{
protected:
    // A series of exposures built directly with the given luminances.
    static CExposure *bare(float luminance, bool synthetic = false)
    {
        auto *e = new CExposure;
        e->m_fAvgLuminance = luminance;
        e->m_bSynthetic = synthetic;
        return e;
    }
};

TEST_F(SeriesTest, AddChecksSizesAndStopsAtThree)
{
    record({0, 1, 2});
    CExposureSeries series;
    FIBITMAP *narrow = toBitmap(level(249, 1000, 20000));
    EXPECT_FALSE(series.Add(SExposure{QStringLiteral("/p/narrow.tif"), narrow, -1.0f}));
    EXPECT_EQ(series.GetNumExposures(), 0);
    EXPECT_EQ(count(QStringLiteral("narrow.tif: Die geladene Bilddatei hat eine zu geringe Auflösung.")), 1);
    FreeImage_Unload(narrow); // a refused bitmap stays the caller's

    EXPECT_FALSE(add(series, level(250, 250, 20000), QStringLiteral("a.tif")));
    EXPECT_EQ(series.m_iWidth, 250);
    EXPECT_EQ(series.m_iHeight, 250);
    FIBITMAP *wider = toBitmap(level(251, 250, 20000));
    EXPECT_FALSE(series.Add(SExposure{QStringLiteral("/p/wider.tif"), wider, -1.0f}));
    EXPECT_EQ(count(QStringLiteral("wider.tif: Die geladene Bilddatei hat nicht die passene Auflösung.")), 1);
    FreeImage_Unload(wider);
    EXPECT_EQ(series.GetNumExposures(), 1);

    EXPECT_FALSE(add(series, level(250, 250, 30000), QStringLiteral("b.tif")));
    EXPECT_TRUE(add(series, level(250, 250, 40000), QStringLiteral("c.tif")));
    FIBITMAP *fourth = toBitmap(level(250, 250, 50000));
    EXPECT_TRUE(series.Add(SExposure{QStringLiteral("/p/d.tif"), fourth, -1.0f}));
    FreeImage_Unload(fourth);
    EXPECT_EQ(series.GetNumExposures(), 3);
    EXPECT_EQ(count(QStringLiteral("Die maximale Anzahl ladbarer Bilddateien ist erreicht.")), 1);
    // Every exposure has the series' sizes.
    for (const CExposure *e : series.m_vecExposures) {
        EXPECT_EQ(e->m_iWidth, series.m_iWidth);
        EXPECT_EQ(e->m_iPreviewWidth, series.m_iPreviewWidth);
    }
}

TEST_F(SeriesTest, AddWithoutBitmapAddsNothing)
{
    CExposureSeries series;
    EXPECT_FALSE(series.Add(SExposure{QStringLiteral("/p/missing.jpg"), nullptr, -1.0f}));
    EXPECT_EQ(series.GetNumExposures(), 0);
}

TEST_F(SeriesTest, SortIsStableAndDarkestFirst)
{
    CExposureSeries series;
    CExposure *a = bare(0.5f), *b = bare(0.2f), *c = bare(0.5f);
    series.m_vecExposures = {a, b, c};
    series.Sort();
    EXPECT_EQ(series.m_vecExposures, (std::vector<CExposure *>{b, a, c}));
}

TEST_F(SeriesTest, SingleExposureBecomesMasterWithoutFrames)
{
    CExposureSeries series;
    add(series, level(300, 250, 30000), QStringLiteral("one.tif"));
    testing::internal::CaptureStdout();
    series.UpdateMaster();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Master: 0 - Dark: -1 - Flat: -1"), std::string::npos);
    CExposure *e = series.m_vecExposures[0];
    EXPECT_EQ(series.m_pMaster, e);
    EXPECT_TRUE(e->m_bMaster);
    EXPECT_FALSE(e->m_bDark || e->m_bFlat);
    EXPECT_EQ(host.darkFlatButtons, 1);
    EXPECT_EQ(host.loadButtons, 1);
}

TEST_F(SeriesTest, MasterIsTheMostDetailedAndFramesAreRecognised)
{
    CExposureSeries series;
    // A black frame (dark), a detailed picture and a flat bright one.
    add(series, TestPicture::uniform(300, 250, 100), QStringLiteral("dark.tif"));
    add(series, TestPicture::natural(300, 250, 7), QStringLiteral("detail.tif"));
    add(series, TestPicture::flatNoisy(300, 250, 50000, 10.0f, 3), QStringLiteral("flat.tif"));
    series.Sort();
    series.UpdateMaster();
    CExposure *dark = nullptr, *detail = nullptr, *flat = nullptr;
    for (CExposure *e : series.m_vecExposures)
        (e->m_strFileName == QLatin1String("dark.tif") ? dark : e->m_strFileName == QLatin1String("detail.tif") ? detail : flat) = e;
    EXPECT_EQ(series.m_pMaster, detail);
    EXPECT_TRUE(dark->m_bDark);
    EXPECT_TRUE(flat->m_bFlat);
    EXPECT_EQ(series.GetDarkFrame(), dark);
    EXPECT_EQ(series.GetFlatFrame(), flat);
}

TEST_F(SeriesTest, SyntheticExposuresNeverBecomeMaster)
{
    CExposureSeries series;
    add(series, level(300, 250, 30000), QStringLiteral("real.tif"));
    CExposure *synthetic = bare(0.4f, true);
    series.m_vecExposures.insert(series.m_vecExposures.begin(), synthetic);
    series.UpdateMaster();
    EXPECT_EQ(series.m_pMaster, series.m_vecExposures[1]);
    EXPECT_FALSE(synthetic->m_bMaster);
    // Its picture now comes from the master.
    EXPECT_EQ(synthetic->m_iWidth, 300);
}

TEST_F(SeriesTest, AccessorsClampTheIndex)
{
    CExposureSeries series;
    EXPECT_TRUE(series.GetFileName(0).isEmpty());
    EXPECT_EQ(series.GetExposureBuffer(2), nullptr);
    add(series, level(300, 250, 10000), QStringLiteral("a.tif"));
    add(series, level(300, 250, 20000), QStringLiteral("b.tif"));
    add(series, level(300, 250, 30000), QStringLiteral("c.tif"));
    EXPECT_EQ(series.GetFileName(-5), QStringLiteral("a.tif"));
    EXPECT_EQ(series.GetFileName(7), QStringLiteral("c.tif"));
    EXPECT_EQ(series.GetExposureBuffer(7), series.m_vecExposures[2]->m_pusBuffer);
    COptions::getInstance()->m_bPreviewMode = true;
    EXPECT_EQ(series.GetExposureBuffer(-1), series.m_vecExposures[0]->m_pusPreviewBuffer);
    EXPECT_EQ(series.GetMWeightBuffer(1), series.m_vecExposures[1]->m_psMWeightBufferPreview);
    series.ExchangeExposures(0, 2);
    EXPECT_EQ(series.GetFileName(0), QStringLiteral("c.tif"));
    series.ExchangeExposures(0, 9); // outside: nothing
    EXPECT_EQ(series.GetFileName(0), QStringLiteral("c.tif"));
}

int littleMemory(uint64_t *bytes)
{
    *bytes = 1000;
    return 0;
}

TEST_F(SeriesTest, MemoryReserveCountsTakesAndAsksTheSystem)
{
    CExposureSeries series;
    series.ClearDummyBuffer(); // without a take: nothing
    EXPECT_EQ(series.m_iDummyRefCnt, 0);
    EXPECT_TRUE(series.CreateDummyBuffer());
    EXPECT_TRUE(series.CreateDummyBuffer());
    series.ClearDummyBuffer();
    EXPECT_NE(series.m_pDummyBuffer, nullptr);
    series.ClearDummyBuffer();
    EXPECT_EQ(series.m_pDummyBuffer, nullptr);

    // Over-committed memory would hand out the block anyway: the system's
    // report decides, and the failed take still counts.
    CExposureSeries::SetMemoryQuery(littleMemory);
    EXPECT_FALSE(series.CreateDummyBuffer());
    EXPECT_EQ(series.m_iDummyRefCnt, 1);
    series.ClearDummyBuffer();
    EXPECT_EQ(series.m_iDummyRefCnt, 0);
    CExposureSeries::SetMemoryQuery(nullptr);
}

TEST_F(SeriesTest, ChangeSnapshot)
{
    CExposureSeries series;
    add(series, level(300, 250, 10000), QStringLiteral("a.tif"));
    add(series, level(300, 250, 20000), QStringLiteral("b.tif"));
    add(series, level(300, 250, 30000), QStringLiteral("c.tif"));
    series.RememberState();
    EXPECT_FALSE(series.HasStateChanged(false));
    // Dropping the last exposure is no change by itself.
    CExposure *last = series.m_vecExposures.back();
    series.m_vecExposures.pop_back();
    EXPECT_FALSE(series.HasStateChanged(false));
    series.m_vecExposures.push_back(last);

    series.m_vecExposures[0]->m_fGlobalWeight = 0.7f;
    EXPECT_TRUE(series.HasStateChanged(false));
    series.RememberState();
    series.m_strHDRKernel = QStringLiteral("MP_calcPixelHDRFusion");
    EXPECT_TRUE(series.HasStateChanged(false));
    series.RememberState();
    series.m_pfHDRParameters[3][7] = 0.25f;
    EXPECT_TRUE(series.HasStateChanged(false));
    series.RememberState();
    series.m_vecExposures[1]->m_fExposureValue = std::nanf("");
    series.RememberState();
    EXPECT_TRUE(series.HasStateChanged(false)) << "a value that is not a number never equals";
    series.m_vecExposures[1]->m_fExposureValue = 0.5f;

    series.RememberState();
    EXPECT_FALSE(series.HasStateChanged(true));
    EXPECT_TRUE(series.HasStateChanged(true)) << "the first call cleared the snapshot";
}

TEST_F(SeriesTest, BatchSeriesIsNeitherCurrentNorParticipant)
{
    {
        CExposureSeries document;
        EXPECT_EQ(g_pExposureSeries, &document);
        EXPECT_GE(IProject::SlotOf(&document), 0);
        {
            CExposureSeries batch(true);
            EXPECT_TRUE(batch.IsBatch());
            EXPECT_EQ(g_pExposureSeries, &document);
            EXPECT_EQ(IProject::SlotOf(&batch), -1);
        }
        EXPECT_EQ(g_pExposureSeries, &document) << "a batch series leaves the document current";

        // An older series going away leaves a newer current one alone.
        auto *older = new CExposureSeries;
        CExposureSeries newer;
        delete older;
        EXPECT_EQ(g_pExposureSeries, &newer);
    }
    EXPECT_EQ(g_pExposureSeries, nullptr);
}

TEST_F(SeriesTest, RemoveFullSizeBufferOnlyInPreviewMode)
{
    CExposureSeries series;
    add(series, level(300, 250, 10000), QStringLiteral("a.tif"));
    ASSERT_TRUE(series.IExposure::CreateBuffer());
    series.RemoveFullSizeBuffer();
    EXPECT_NE(series.m_pusBuffer, nullptr);
    COptions::getInstance()->m_bPreviewMode = true;
    series.RemoveFullSizeBuffer();
    EXPECT_EQ(series.m_pusBuffer, nullptr);
    EXPECT_NE(series.m_pusPreviewBuffer, nullptr);
}

TEST_F(SeriesTest, AStoredPathIsReloadedOnlyWhenItIsARegularFile)
{
    record({1});
    // A pipe would block the loader for good.
    const QByteArray fifo = QFile::encodeName(file(QStringLiteral("pipe.jpg")));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    CExposure e;
    e.SetFilePath(QFile::decodeName(fifo));
    e.m_bSynthetic = true;
    EXPECT_FALSE(e.Synthetic(nullptr, -1.0f));
    EXPECT_EQ(count(QStringLiteral("pipe.jpg: Die Bilddatei konnte nicht neu geladen werden")), 1);
}

} // namespace
