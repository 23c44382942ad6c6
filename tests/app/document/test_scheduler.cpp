// The worker scheduler: waves, single runs, the engine lock held for its
// jobs, and the jobs that write, read and rebuild exposure data.
#include "app/document/series_fixture.h"
#include "document/alignmentscheduler.h"

#include "core/enginelock.h"

#include "MP_compress.h"

#include <QDir>
#include <QFile>


using namespace SeriesFixture;

namespace {

class SchedulerTest : public Base
{
};

TEST_F(SchedulerTest, JobsRunInWavesOfAtMost32)
{
    for (const bool multithreading : {true, false}) {
        MP_UI_SetUseMultithreadingMode(multithreading ? 1 : 0);
        CAlignmentScheduler scheduler(4); // the hint does not change the limit
        EXPECT_EQ(scheduler.m_iMaxRunning, multithreading ? 32 : 1);
        for (int i = 0; i < 40; ++i)
            scheduler.Enqueue(eALIGN_NONE)->m_iIndex = i;
        EXPECT_TRUE(scheduler.Process());
        EXPECT_TRUE(scheduler.AllFinished());
        const std::vector<int> waves = multithreading ? std::vector<int>{32, 8} : std::vector<int>(40, 1);
        EXPECT_EQ(scheduler.m_vecWaveSizes, waves);
        // A second run starts nothing again.
        scheduler.Process();
        EXPECT_EQ(scheduler.m_vecWaveSizes.size(), multithreading ? 2u : 40u);
    }
    MP_UI_SetUseMultithreadingMode(1);
    CAlignmentScheduler empty(32);
    EXPECT_TRUE(empty.Process());
    EXPECT_TRUE(empty.m_vecWaveSizes.empty());
}

TEST_F(SchedulerTest, JobsOfALockHolderDoNotWaitForTheLock)
{
    CExposureSeries series(true);
    add(series, TestPicture::natural(300, 260, 3), QStringLiteral("a.tif"));
    CEngineLocker caller; // the series' operations hold it around their jobs
    CAlignmentScheduler scheduler(1);
    CAlignmentThread *job = scheduler.Enqueue(eRESIZE_WITH_PREVIEW);
    job->m_pExposure = series.m_vecExposures[0];
    job->m_iLeft = 10;
    job->m_iTop = 20;
    job->m_iRight = 290;
    job->m_iBottom = 250;
    scheduler.Process(); // the crop takes the engine lock inside: no deadlock
    EXPECT_EQ(series.m_vecExposures[0]->m_iWidth, 280);
    EXPECT_EQ(series.m_vecExposures[0]->m_iHeight, 230);
}

TEST_F(SchedulerTest, PreviewJobRebuildsPictureAndCorrectionMap)
{
    COptions::getInstance()->m_bPreviewMode = true;
    MP_UI_SetPreviewSize(0.02f); // a preview smaller than the picture
    CExposureSeries series(true);
    add(series, TestPicture::natural(400, 300, 5), QStringLiteral("a.tif"));
    CExposure *e = series.m_vecExposures[0];
    ASSERT_LT(e->m_iPreviewWidth, e->m_iWidth);
    const size_t full = (size_t)e->m_iWidth * e->m_iHeight, prev = (size_t)e->m_iPreviewWidth * e->m_iPreviewHeight;
    std::fill(e->m_psMWeightBuffer, e->m_psMWeightBuffer + full, (short)-1200);
    std::fill(e->m_pusPreviewBuffer, e->m_pusPreviewBuffer + prev * 3, (unsigned short)0);
    CAlignmentScheduler scheduler(1);
    scheduler.Enqueue(ePREVIEW)->m_pExposure = e;
    scheduler.Process();
    EXPECT_TRUE(std::all_of(e->m_psMWeightBufferPreview, e->m_psMWeightBufferPreview + prev,
                            [](short v) { return v == -1200; }));
    EXPECT_GT(*std::max_element(e->m_pusPreviewBuffer, e->m_pusPreviewBuffer + prev * 3), 1000);
}

TEST_F(SchedulerTest, BufferJobsWriteAndReadAndReportFailure)
{
    std::vector<uint16_t> data(64 * 32 * 3);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (uint16_t)(i * 37);
    std::vector<uint16_t> back(data.size(), 0);
    const QString good = file(QStringLiteral("buffer.dat"));
    // A folder that cannot be written, even by the superuser: its parent is a file.
    LoadingFixture::writeBytes(file(QStringLiteral("plain")), "x");
    const QString bad = file(QStringLiteral("plain/buffer.dat"));
    CAlignmentScheduler scheduler(32);
    for (const QString &path : {good, bad}) {
        CAlignmentThread *job = scheduler.Enqueue(eSAVE_BUFFER);
        job->m_pScratch = data.data();
        job->m_iWidth = 64;
        job->m_iHeight = 32;
        job->m_iBytesPerPixel = 6;
        job->m_strFile = path;
    }
    scheduler.Process();
    EXPECT_EQ(scheduler.m_vecThreads[0]->m_iResult, 0);
    EXPECT_NE(scheduler.m_vecThreads[1]->m_iResult, 0);

    CAlignmentScheduler reader(32);
    CAlignmentThread *job = reader.Enqueue(eLOAD_BUFFER);
    job->m_pScratch = back.data();
    job->m_iWidth = 64;
    job->m_iHeight = 32;
    job->m_iBytesPerPixel = 6;
    job->m_strFile = good;
    reader.Process();
    EXPECT_EQ(back, data);
}

TEST_F(SchedulerTest, SaveJobOfSyntheticExposureWritesOnlyItsMapAndLeavesPicturesAlone)
{
    MP_UI_SetBufferCompressionMode(1);
    CExposureSeries series(true);
    add(series, TestPicture::natural(300, 260, 9), QStringLiteral("a.tif"));
    add(series, TestPicture::natural(300, 260, 10), QStringLiteral("b.tif"));
    series.m_vecExposures[1]->m_bSynthetic = true;
    const auto before = pixels(series.m_vecExposures[0]->m_pusBuffer, 300, 260);
    CAlignmentScheduler scheduler(2);
    for (int i = 0; i < 2; ++i) {
        CAlignmentThread *job = scheduler.Enqueue(eSAVE_EXPOSURE);
        job->m_pExposure = series.m_vecExposures[(size_t)i];
        job->m_strPictureFile = file(QStringLiteral("CMap%1.dat").arg(i));
        job->m_strMapFile = file(QStringLiteral("MWMap%1.dat").arg(i));
        job->m_iValue1 = 8;
    }
    scheduler.Process();
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("CMap0.dat"))));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("MWMap0.dat"))));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("CMap1.dat"))));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("MWMap1.dat"))));
    EXPECT_EQ(pixels(series.m_vecExposures[0]->m_pusBuffer, 300, 260), before);
}

} // namespace
