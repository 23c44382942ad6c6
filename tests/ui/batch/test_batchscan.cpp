// The source scan and the grouping: file order and filters over real
// decoded pictures, the fixed and automatic grouping rules, a folder walk
// that blocks, re-scans during loading, and the series widget's thumbnail
// geometry, menus and hand-back of a series.
#include "document/exposure.h"

#include "batchfiles.h"
#include "batchwindowtest.h"
#include "fakebatchhost.h"
#include "ui/widgets/fakewidgethost.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>

#include <gtest/gtest.h>

namespace {

QStringList titles(const HDRBatchWindow &w)
{
    QStringList out;
    for (int i = 0; i < w.NumSlots(); ++i)
        if (HDRBatchExposureWidget *s = w.SeriesWidget(i))
            out << s->title();
    return out;
}

struct Hosts {
    FakeWidgetHost widgets;
    FakeBatchHost batch;
};

} // namespace

TEST(BatchScan, SingleImagesInDescendingOrderSmallOnesDropped)
{
    Hosts h;
    QTemporaryDir dir;
    for (const char *name : {"a.jpg", "B.jpg", "c.jpg"})
        writePicture(dir.path() + "/" + name, 300, 300);
    writePicture(dir.path() + "/d.jpg", 200, 300);
    HDRBatchWindow w(nullptr);
    BatchWindowTest t(w);
    testing::internal::CaptureStdout();
    t.source()->setText(dir.path());
    ASSERT_TRUE(t.waitForScan());
    const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_EQ(titles(w), (QStringList{"c_jpg", "B_jpg", "a_jpg"}));
    EXPECT_EQ(t.images()->title(), "Bilder: 3");
    EXPECT_TRUE(out.contains("LoadPath: " + dir.path()));
    EXPECT_TRUE(out.contains("Batchfiles before Extension Filter: 4"));
    EXPECT_EQ(t.status()->text(), "Bilder anpassen oder Berechnung starten");

    // An empty folder, and a relative path.
    QTemporaryDir empty;
    t.source()->setText(empty.path());
    ASSERT_TRUE(t.waitFor([&] { return !w.IsScanning(); }));
    EXPECT_EQ(t.status()->text(), "Der Quellordner enthält keine Bilddateien.");
    EXPECT_EQ(w.NumSlots(), 0);
    t.source()->setText("relative/path");
    EXPECT_EQ(t.status()->text(), "Bitte gültigen Quell & Zielordner wählen...");
}

TEST(BatchScan, FixedPairsKeepSizesApart)
{
    Hosts h;
    QTemporaryDir dir;
    writePicture(dir.path() + "/a.png", 400, 300);
    writePicture(dir.path() + "/b.png", 300, 400);
    writePicture(dir.path() + "/c.png", 400, 300);
    writePicture(dir.path() + "/d.png", 300, 400);
    HDRBatchWindow w(nullptr);
    BatchWindowTest t(w);
    t.matchMode()->setCurrentIndex(t.matchMode()->findData(2));
    t.source()->setText(dir.path());
    ASSERT_TRUE(t.waitForScan());
    ASSERT_EQ(w.NumSlots(), 2);
    for (int i = 0; i < 2; ++i) {
        CExposureSeries *s = w.SeriesWidget(i)->Series();
        ASSERT_EQ(s->GetNumExposures(), 2);
        EXPECT_EQ(s->m_vecExposures[0]->m_iWidth, s->m_vecExposures[1]->m_iWidth);
    }
}

TEST(BatchScan, AutomaticGroupingThresholds)
{
    using P = QPair<int, float>;
    struct Case {
        float L;
        QVector<P> series;
        int expected;
    } cases[] = {
        {0.005f, {}, -2},                        // too dark
        {0.97f, {}, -2},                         // too bright
        {NAN, {}, -2},                           // not a number
        {0.9f, {P{1, 0.45f}}, 0},                // T = 0.4
        {0.9f, {P{1, 0.35f}}, -1},
        {0.5f, {P{1, 0.5f}}, -1},                // exactly the threshold starts a series
        {0.5f, {P{1, 0.51f}}, 0},
        {0.5f, {P{1, 0.7f}, P{1, 0.7f}}, 1},     // a tie: the later series
        {0.5f, {P{3, 1.0f}, P{1, 0.6f}}, 1},     // a full series is never chosen
        {0.5f, {P{1, 0.995f}, P{1, 0.98f}}, 0},  // 0.99 or more wins at once
        {0.1f, {P{1, 0.45f}}, 0},                // T = 0.4 at the dark end
    };
    for (const Case &c : cases)
        EXPECT_EQ(HDRBatchWindow::ChooseAutomaticSeries(c.L, c.series), c.expected) << c.L;
}

TEST(BatchScan, BlockingWalkKeepsTheWindowResponsiveAndIsDroppedWhenSuperseded)
{
    Hosts h;
    QTemporaryDir slow, fast;
    writePicture(slow.path() + "/s.jpg", 300, 300);
    writePicture(fast.path() + "/f1.jpg", 300, 300);
    writePicture(fast.path() + "/f2.jpg", 300, 300);
    std::atomic<bool> release{false};
    const QString slowPath = slow.path();
    HDRBatchWindow::SetFolderWalker([&, slowPath](const QString &folder, bool recursive,
                                                  const std::atomic<bool> &cancel) {
        if (folder == slowPath)
            while (!release.load())
                QThread::msleep(2);
        return HDRBatchWindow::WalkFolder(folder, recursive, cancel);
    });
    {
        HDRBatchWindow w(nullptr);
        BatchWindowTest t(w);
        t.source()->setText(slow.path());
        bool ticked = false;
        QTimer::singleShot(20, [&] { ticked = true; });
        EXPECT_TRUE(t.waitFor([&] { return ticked; }, 2000)); // events flow while the walk blocks
        EXPECT_TRUE(w.IsScanning());
        t.source()->setText(fast.path());
        ASSERT_TRUE(t.waitForScan());
        EXPECT_EQ(titles(w), (QStringList{"f2_jpg", "f1_jpg"}));
        release = true;
        QThread::msleep(30);
        t.waitFor([] { return false; }, 100);
        EXPECT_EQ(titles(w), (QStringList{"f2_jpg", "f1_jpg"}));
    }
    HDRBatchWindow::SetFolderWalker({});
}

TEST(BatchScan, RescanDuringLoadingLeavesNoThreads)
{
    Hosts h;
    QTemporaryDir dir;
    for (int i = 0; i < 6; ++i)
        writePicture(dir.path() + QString("/p%1.jpg").arg(i), 300, 300, 40 * i);
    HDRBatchWindow w(nullptr);
    BatchWindowTest t(w);
    t.source()->setText(dir.path());
    ASSERT_TRUE(t.waitFor([&] { return w.IsLoading(); }));
    w.reloadClicked();
    EXPECT_TRUE(w.IsScanning());
    EXPECT_EQ(t.loadThreads(), 0);
    ASSERT_TRUE(t.waitForScan());
    EXPECT_EQ(w.NumSlots(), 6);
}

// The series' pictures are exposure labels, but a click only reports
// itself: it neither checks the label nor replaces the batch style.
TEST(BatchSeriesWidget, ThumbnailClicksReportWithoutRestyling)
{
    HDRBatchExposureWidget series(0);
    HDRExposureLabelBase *thumb = series.Thumbnail(0);
    ASSERT_NE(qobject_cast<HDRExposureLabel *>(thumb), nullptr);
    EXPECT_EQ(thumb->size(), QSize(44, 34));
    thumb->setStyleSheet(QStringLiteral("QLabel { border: 3px solid red; }"));
    const QString style = thumb->styleSheet();
    QSignalSpy clicks(thumb, &HDRExposureLabel::clicked);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(thumb, &press);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(thumb->IsChecked());
    EXPECT_EQ(thumb->styleSheet(), style);
    EXPECT_EQ(series.PreviewLabel()->size(), QSize(84, 68));
}

TEST(BatchSeriesWidget, ThumbnailGeometryMenusAndHandBack)
{
    EXPECT_EQ(_HDRExposureLabel::PictureRect(QSize(200, 100), QSize(44, 34)), QRect(1, 6, 42, 21));

    HDRBatchExposureWidget browser(1);
    EXPECT_FALSE(browser.isCheckable());
    browser.m_bReady = true;
    ASSERT_EQ(browser.MenuActions().size(), 1);
    EXPECT_EQ(browser.MenuActions()[0]->text(), "Als Projekt öffnen");
    HDRBatchExposureWidget batch(0);
    EXPECT_TRUE(batch.isCheckable());
    ASSERT_EQ(batch.MenuActions().size(), 1);
    EXPECT_EQ(batch.MenuActions()[0]->text(), "Bild deaktivieren");

    Hosts h;
    QTemporaryDir dir;
    writePicture(dir.path() + "/one.jpg", 300, 300);
    HDRBatchWindow w(nullptr);
    BatchWindowTest t(w);
    w.setWindowMode(1);
    w.show();
    t.source()->setText(dir.path());
    ASSERT_TRUE(t.waitForScan());
    EXPECT_EQ(t.status()->text(), "Bildersuche abgeschlossen");
    ASSERT_EQ(w.NumSlots(), 1);
    HDRBatchExposureWidget *s = w.SeriesWidget(0);
    ASSERT_TRUE(s->m_bReady);
    s->MenuActions().first()->trigger();
    ASSERT_TRUE(t.waitFor([&] { return !w.isVisible(); }));
    ASSERT_EQ(w.m_vSeriesToOpen.size(), 1);
    EXPECT_EQ(w.m_vSeriesToOpen[0].strFilePath, dir.path() + "/one.jpg");
    EXPECT_EQ(w.m_vSeriesToOpen[0].fAvgLuminance, -1.0f);
    EXPECT_EQ(w.m_vSeriesToOpen[0].pBitmap, nullptr);
}

TEST(BatchScan, SingleImageOperations)
{
    Hosts h;
    QTemporaryDir dir;
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        writePicture(dir.path() + "/" + name, 300, 300);
    HDRBatchWindow w(nullptr);
    BatchWindowTest t(w);
    t.source()->setText(dir.path());
    ASSERT_TRUE(t.waitForScan());
    ASSERT_EQ(w.NumSlots(), 3);
    HDRBatchExposureWidget *c = w.SeriesWidget(0), *b = w.SeriesWidget(1), *a = w.SeriesWidget(2);

    // Cut from c, paste into b: c is emptied and disabled, b holds two.
    emit c->cutExposure(c->Thumbnail(0));
    EXPECT_FALSE(c->Thumbnail(0)->isEnabled());
    emit b->pasteExposure();
    EXPECT_EQ(b->Series()->GetNumExposures(), 2);
    EXPECT_TRUE(c->isHidden());
    EXPECT_EQ(c->Series(), nullptr);
    EXPECT_EQ(HDRBatchWindow::s_pCurrentlyCutBatchExposure, nullptr);

    // Moving one of b's images into a series of its own.
    emit b->createNewSeries(b->Thumbnail(1));
    EXPECT_EQ(b->Series()->GetNumExposures(), 1);
    ASSERT_EQ(w.NumSlots(), 4);
    EXPECT_EQ(w.SeriesWidget(3)->Series()->GetNumExposures(), 1);
    EXPECT_TRUE(w.SeriesWidget(3)->m_bReady);

    // Removing a's only image disables a; a thumbnail without an image is ignored.
    emit a->removeExposure(a->Thumbnail(5));
    EXPECT_EQ(a->Series()->GetNumExposures(), 1);
    emit a->removeExposure(a->Thumbnail(0));
    EXPECT_TRUE(a->isHidden());
    EXPECT_EQ(t.images()->title(), "Bilder: 2");
}

TEST(BatchSeriesWidget, HoverPictureOnlyWhenReady)
{
    Hosts h;
    QTemporaryDir dir;
    writePicture(dir.path() + "/a.jpg", 300, 300);
    HDRBatchWindow w(nullptr);
    BatchWindowTest t(w);
    t.source()->setText(dir.path());
    ASSERT_TRUE(t.waitForScan());
    HDRBatchExposureWidget *s = w.SeriesWidget(0);
    ASSERT_NE(HDRBatchWindow::s_pPreviewLabel, nullptr);
    const QSize picture = s->Thumbnail(0)->pixmap().size();
    ASSERT_FALSE(picture.isEmpty());

    s->m_bReady = false;
    emit s->Thumbnail(0)->entered();
    EXPECT_EQ(HDRBatchWindow::s_pPreviewLabel->size(), QSize(1, 1));
    QSignalSpy open(s, &HDRBatchExposureWidget::openSeriesAsProject);
    s->OnPreviewDoubleClicked();
    EXPECT_EQ(open.count(), 0);

    s->m_bReady = true;
    emit s->Thumbnail(0)->entered();
    EXPECT_EQ(HDRBatchWindow::s_pPreviewLabel->size(), picture);
    emit s->Thumbnail(1)->entered(); // no image behind it: nothing changes
    EXPECT_EQ(HDRBatchWindow::s_pCurrentExposureLabel, s->Thumbnail(0));
    emit s->Thumbnail(0)->left();
    EXPECT_EQ(HDRBatchWindow::s_pPreviewLabel->size(), QSize(1, 1));
    s->OnPreviewDoubleClicked();
    EXPECT_EQ(open.count(), 1);
}

TEST(BatchScan, RecursiveWalkSkipsHiddenEntriesAndFolderLinks)
{
    QTemporaryDir dir, outside;
    QDir(dir.path()).mkpath("sub/deeper");
    QDir(dir.path()).mkpath(".hidden");
    writeBytes(dir.path() + "/top.jpg", "x");
    writeBytes(dir.path() + "/sub/deeper/A.jpg", "x");
    writeBytes(dir.path() + "/sub/.secret.jpg", "x");
    writeBytes(dir.path() + "/.hidden/h.jpg", "x");
    writeBytes(outside.path() + "/far.jpg", "x");
    ASSERT_TRUE(QFile::link(outside.path(), dir.path() + "/link"));
    std::atomic<bool> cancel{false};
    EXPECT_EQ(HDRBatchWindow::WalkFolder(dir.path(), true, cancel),
              (QStringList{dir.path() + "/top.jpg", dir.path() + "/sub/deeper/A.jpg"}));
    EXPECT_EQ(HDRBatchWindow::WalkFolder(dir.path(), false, cancel), QStringList{dir.path() + "/top.jpg"});
    cancel = true;
    EXPECT_TRUE(HDRBatchWindow::WalkFolder(dir.path(), true, cancel).isEmpty());
}
