// The batch run with the calculations replaced: order of the series,
// progress and status lines with an injected clock, results that never
// replace a file (ordinary and 32-bit mode), cancelling, failed writes,
// closing during a run, and the re-sort mode.
#include "core/options.h"
#include "core/progressservices.h"
#include "document/imagewriter.h"

#include "batchfiles.h"
#include "batchwindowtest.h"
#include "fakebatchhost.h"
#include "ui/widgets/fakewidgethost.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QTemporaryDir>
#include <QTranslator>

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

namespace {

class NoProgressWindow : public NullProgressServices
{
public:
    NoProgressWindow() { ProgressServices::set(this); }
    ~NoProgressWindow() override { ProgressServices::set(nullptr); }
    int progressBarSetting() const override { return eProgressNever; }
};

// A window with three scanned series IMG_3, IMG_2, IMG_1 and a target folder.
struct RunFixture {
    NoProgressWindow progress;
    FakeWidgetHost widgets;
    FakeBatchHost host;
    QTemporaryDir source, target;
    HDRBatchWindow w{nullptr};
    BatchWindowTest t{w};
    QMutex mutex;
    QStringList messages;
    QList<float> progressValues;
    QStringList calculated; // titles, in order (written by the processing thread, under mutex)
    std::vector<unsigned short> picture = std::vector<unsigned short>(300 * 300 * 3, 30000);

    void record(const QString &title)
    {
        QMutexLocker lock(&mutex);
        calculated << title;
    }
    qsizetype calculatedCount()
    {
        QMutexLocker lock(&mutex);
        return calculated.size();
    }

    explicit RunFixture(int hdrMode = 0, bool scanFirst = true)
    {
        for (int i = 1; i <= 3; ++i)
            writePicture(source.path() + QString("/IMG_%1.JPG").arg(i), 300, 300, 60 * i);
        SetBatchMessageSink([this](const QString &text, int type, float value) {
            QMutexLocker lock(&mutex);
            if (value < 0.0f)
                messages << QString::number(type) + QLatin1Char(':') + text;
            else
                progressValues << value;
        });
        HDRBatchProcessThread::SetCalculations(
            [this](CBatchSeriesJob &job, const SBatchCalcSnapshot &, int *w, int *h, QString *master) {
                record(job.m_strTitle);
                onSeries(job.m_strTitle);
                *w = 300;
                *h = 300;
                *master = job.m_vecFiles.value(0).strFilePath;
                return picture.data();
            },
            [this](CBatchSeriesJob &job, const SBatchCalcSnapshot &) {
                record(job.m_strTitle);
                onSeries(job.m_strTitle);
                return FreeImage_AllocateT(FIT_RGBF, 300, 300);
            });
        w.setHDRMode(hdrMode);
        w.show();
        t.target()->setText(target.path());
        t.source()->setText(source.path());
        if (scanFirst)
            EXPECT_TRUE(t.waitForScan());
    }
    ~RunFixture()
    {
        w.close();
        SetBatchMessageSink({});
        HDRBatchProcessThread::SetCalculations({}, {});
        HDRBatchProcessThread::SetClock({});
        SetFreeImageSaver({});
    }
    std::function<void(const QString &)> onSeries = [](const QString &) {};
    void runToEnd()
    {
        t.startButton()->click();
        EXPECT_TRUE(t.waitFor([this] { return !w.IsRunning(); }));
    }
    QStringList targetFiles() const
    {
        return QDir(target.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

} // namespace

TEST(BatchRun, SeriesFromTheLastSlotNeverReplacingAFile)
{
    RunFixture f;
    ASSERT_EQ(f.w.NumSlots(), 3);
    writeBytes(f.target.path() + "/IMG_1_JPG.jpg", "existing");
    f.runToEnd();
    EXPECT_EQ(f.calculated, (QStringList{"IMG_1_JPG", "IMG_2_JPG", "IMG_3_JPG"}));
    ASSERT_EQ(f.progressValues.size(), 3);
    EXPECT_NEAR(f.progressValues[0], 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(f.progressValues[1], 2.0 / 3.0, 1e-6);
    EXPECT_FLOAT_EQ(f.progressValues[2], 1.0f);
    EXPECT_EQ(readBytes(f.target.path() + "/IMG_1_JPG.jpg"), "existing");
    EXPECT_EQ(f.targetFiles(), (QStringList{"IMG_1_JPG.jpg", "IMG_1_JPG_0.jpg", "IMG_2_JPG.jpg", "IMG_3_JPG.jpg"}));
    EXPECT_FALSE(QImage(f.target.path() + "/IMG_1_JPG_0.jpg").isNull());
    // The defaults are back.
    EXPECT_EQ(f.t.startButton()->text(), "Starten");
    EXPECT_TRUE(f.t.startButton()->isEnabled());
    EXPECT_TRUE(f.t.target()->text().isEmpty());
}

TEST(BatchRun, StartDuringTheScanWaitsForThePreviews)
{
    RunFixture f(0, false);
    ASSERT_TRUE(f.w.IsScanning() || f.w.IsLoading());
    f.t.startButton()->click();
    EXPECT_FALSE(f.t.startButton()->isEnabled());
    EXPECT_EQ(f.t.startButton()->text(), "starte...");
    ASSERT_TRUE(f.t.waitFor([&] { return f.calculatedCount() == 3 && !f.w.IsRunning(); }));
    EXPECT_EQ(f.targetFiles(), (QStringList{"IMG_1_JPG.jpg", "IMG_2_JPG.jpg", "IMG_3_JPG.jpg"}));
}

TEST(BatchRun, HdrModeUsesTheCounterToo)
{
    RunFixture f(1);
    writeBytes(f.target.path() + "/IMG_1_JPG.exr", "existing");
    f.runToEnd();
    EXPECT_EQ(readBytes(f.target.path() + "/IMG_1_JPG.exr"), "existing");
    EXPECT_EQ(f.targetFiles(), (QStringList{"IMG_1_JPG.exr", "IMG_1_JPG_0.exr", "IMG_2_JPG.exr", "IMG_3_JPG.exr"}));
}

TEST(BatchRun, StatusLinesFromTheInjectedClock)
{
    RunFixture f;
    QList<qint64> ticks{0, 90000, 90000, 122000, 122000, 130000};
    HDRBatchProcessThread::SetClock([&ticks] { return ticks.isEmpty() ? 0 : ticks.takeFirst(); });
    f.runToEnd();
    QStringList status;
    for (const QString &m : f.messages)
        if (m.contains("abgeschlossen"))
            status << m;
    EXPECT_EQ(status, (QStringList{"1:1/3 abgeschlossen - geschätze Restzeit: 3 Minuten ",
                                   "1:2/3 abgeschlossen - geschätze Restzeit: 1 Minute 1 Sekunde",
                                   "1:3/3 abgeschlossen"}));
}

TEST(BatchRun, StopPressedTwiceFinishesTheSeriesInHand)
{
    RunFixture f;
    std::atomic<bool> inSecond{false}, release{false};
    f.onSeries = [&](const QString &title) {
        if (title == "IMG_2_JPG") {
            inSecond = true;
            while (!release.load())
                QThread::msleep(2);
        }
    };
    f.t.startButton()->click();
    ASSERT_TRUE(f.t.waitFor([&] { return inSecond.load(); }));
    // While the run lasts the window refuses new scans and starts.
    f.t.source()->setText(f.target.path());
    EXPECT_EQ(f.w.NumSlots(), 3);
    f.t.cancelRun();
    f.t.cancelRun();
    release = true;
    ASSERT_TRUE(f.t.waitFor([&] { return !f.w.IsRunning(); }));
    EXPECT_EQ(f.messages.count("1:Wird abgebrochen"), 1);
    EXPECT_EQ(f.calculated, (QStringList{"IMG_1_JPG", "IMG_2_JPG"}));
    EXPECT_EQ(f.targetFiles(), (QStringList{"IMG_1_JPG.jpg", "IMG_2_JPG.jpg"}));
}

TEST(BatchRun, ClosingDuringARunCancelsAndWaits)
{
    RunFixture f;
    std::atomic<bool> started{false};
    f.onSeries = [&](const QString &) {
        started = true;
        QThread::msleep(50);
    };
    f.t.startButton()->click();
    ASSERT_TRUE(f.t.waitFor([&] { return started.load(); }));
    f.w.close();
    EXPECT_FALSE(f.w.IsRunning());
    EXPECT_LT(f.calculated.size(), 3);
}

// Every save fails: each is reported, nothing is left behind, and the count
// under the errors says the pictures were handled, not that they were saved,
// in each shipped language.
TEST(BatchRun, FailedWritesAreReportedAndLeaveNothing)
{
    struct SCase {
        const char *locale;
        const char *lastLine;
    };
    for (const SCase &c : {SCase{"de_DE", "1:3/3 abgeschlossen"}, SCase{"en_GB", "1:3/3 processed"}}) {
        SCOPED_TRACE(c.locale);
        QTranslator shipped;
        ASSERT_TRUE(shipped.load(COptions::translationsFolder() + "/brelmont_" + c.locale));
        QCoreApplication::installTranslator(&shipped);
        RunFixture f;
        SetFreeImageSaver([](FREE_IMAGE_FORMAT, FIBITMAP *, const QString &path, int) {
            writeBytes(path, "partial");
            return false;
        });
        f.runToEnd();
        QCoreApplication::removeTranslator(&shipped);
        EXPECT_EQ(f.calculated.size(), 3);
        int errors = 0;
        for (const QString &m : f.messages)
            errors += m.startsWith("2:");
        EXPECT_EQ(errors, 3);
        EXPECT_TRUE(f.targetFiles().isEmpty()) << f.targetFiles().join(",").toStdString();
        ASSERT_FALSE(f.messages.isEmpty());
        EXPECT_EQ(f.messages.last().toStdString(), c.lastLine) << f.messages.join("|").toStdString();
    }
}

TEST(BatchRun, ResortCopiesUnderTheMaskAndDeletesAfterwards)
{
    NoProgressWindow progress;
    FakeWidgetHost widgets;
    FakeBatchHost host;
    QTemporaryDir source, target;
    writePicture(source.path() + "/IMG_4711.CR2", 300, 300, 40);
    writePicture(source.path() + "/IMG_4712.CR2", 300, 300, 200);
    HDRBatchWindow w(nullptr);
    BatchWindowTest t(w);
    w.show();
    t.matchMode()->setCurrentIndex(t.matchMode()->findData(2));
    t.source()->setText(source.path());
    ASSERT_TRUE(t.waitForScan());
    ASSERT_EQ(w.NumSlots(), 1);
    const QString title = w.SeriesWidget(0)->title();
    t.target()->setText(target.path());
    t.resort()->setChecked(true);
    t.mask()->setText("Name_###_##");
    t.deleteOriginals()->setChecked(true);
    t.startButton()->click();
    ASSERT_TRUE(t.waitFor([&] { return !w.IsRunning(); }));
    const QString folder = target.path() + "/" + title;
    const QStringList copied = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(copied, (QStringList{"Name_001_01.CR2", "Name_001_02.CR2"}));
    EXPECT_TRUE(QDir(source.path()).entryList(QDir::Files).isEmpty());
    w.close();
}

TEST(BatchRun, ACorruptSourceIsReportedAndTheRunGoesOn)
{
    NoProgressWindow progress;
    FakeWidgetHost widgets;
    FakeBatchHost host; // no presets: each result is the series' merged picture
    QTemporaryDir source, target;
    writePicture(source.path() + "/IMG_1.JPG", 300, 300, 90);
    writePicture(source.path() + "/IMG_2.JPG", 300, 300, 150);
    QMutex mutex;
    QStringList messages;
    SetBatchMessageSink([&](const QString &text, int type, float value) {
        QMutexLocker lock(&mutex);
        if (value < 0.0f)
            messages << QString::number(type) + QLatin1Char(':') + text;
    });
    {
        HDRBatchWindow w(nullptr);
        BatchWindowTest t(w);
        w.show();
        t.source()->setText(source.path());
        ASSERT_TRUE(t.waitForScan());
        ASSERT_EQ(w.NumSlots(), 2);
        // The first series handled (the last slot) breaks after the scan.
        writeBytes(source.path() + "/IMG_1.JPG", QByteArray("\xFF\xD8\xFF\xE0 truncated", 15));
        t.target()->setText(target.path());
        t.startButton()->click();
        ASSERT_TRUE(t.waitFor([&] { return !w.IsRunning(); }, 3 * BatchWindowTest::kWaitMs));
        w.close();
    }
    SetBatchMessageSink({});
    EXPECT_TRUE(messages.contains("1:Belichtungsreihe konnte nicht geladen werden.")) << messages.join("|").toStdString();
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"IMG_2_JPG.jpg"});
    const QImage result(target.path() + "/IMG_2_JPG.jpg");
    ASSERT_EQ(result.size(), QSize(300, 300));
    EXPECT_NEAR(qGray(result.pixel(150, 150)), 150, 12);
}
