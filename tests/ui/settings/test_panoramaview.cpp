#include "ui/settings/panoramaview.h"

#include "core/enginelock.h"
#include "temporaryhome.h"
#include "testpicture.h"
#include "ui/widgets/fakewidgethost.h"

#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr float kHalfPi = 1.5707963f;

TEST(PanoramaViewSize, FollowsTheScreen)
{
    struct {
        QSize screen;
        QSize view;
    } const cases[] = {
        {{1920, 1080}, {1728, 864}}, // first try
        {{2560, 1000}, {2016, 992}}, // third try, the factor just below 0.8
        {{1000, 10}, {96, 32}},      // never fits: the last try stands
        {{0, 0}, {0, 0}},            // no screen
    };
    for (const auto &c : cases)
        EXPECT_EQ(HDRPanoramaView::ViewSizeForScreen(c.screen), c.view) << c.screen.width() << "x" << c.screen.height();
}

TEST(PanoramaViewZoom, WheelAimsWithinLimits)
{
    struct {
        float zoom;
        int delta;
        float target;
    } const cases[] = {
        {1.0f, 120, 1.48f}, {4.0f, 120, 5.0f}, {1.0f, -120, 0.52f}, {0.6f, -120, 0.5f}, {2.0f, 0, 2.0f},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(HDRPanoramaView::WheelZoomTarget(c.zoom, c.delta), c.target, 1e-6f) << c.zoom << " " << c.delta;
}

class PanoramaViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        host.result = picture.data.data();
        host.resultWidth = picture.width;
        host.resultHeight = picture.height;
    }

    static void Show(HDRPanoramaView &viewer)
    {
        viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    }
    static QImage Shown(const HDRPanoramaView &viewer) { return viewer.m_pViewLabel->pixmap().toImage(); }
    // A wheel turn over target as the window system delivers it (so that it
    // travels up to the widget that takes it).
    static void Wheel(QWidget *target, int delta, Qt::MouseButtons buttons = Qt::NoButton)
    {
        const QPointF pos(20, 20);
        QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), buttons, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(target, &event);
    }

    TemporaryHome home;
    FakeWidgetHost host;
    TestPicture::Image picture = TestPicture::natural(512, 256, 7);
};

TEST_F(PanoramaViewTest, ShownViewerRendersAndDragTurnsIt)
{
    HDRPanoramaView viewer;
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(QSize(viewer.ViewWidth(), viewer.ViewHeight()),
              HDRPanoramaView::ViewSizeForScreen(screen->geometry().size()));
    Show(viewer);
    EXPECT_TRUE(viewer.IsRunning());

    const QImage first = Shown(viewer);
    ASSERT_EQ(first.size(), QSize(viewer.ViewWidth(), viewer.ViewHeight()));
    EXPECT_NE(first.pixel(10, 10), first.pixel(first.width() / 2, first.height() / 2));

    QTest::mouseClick(viewer.m_pAutoButton, Qt::LeftButton);
    ASSERT_TRUE(viewer.IsAutoTour());

    QLabel *view = viewer.m_pViewLabel;
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(600, 300));
    QTest::mouseMove(view, QPoint(20, 100));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 100));
    EXPECT_FALSE(viewer.IsAutoTour());
    EXPECT_FALSE(viewer.m_pAutoButton->isChecked());
    EXPECT_GT(viewer.YawSpeed(), 0.0f);   // pointer went left
    EXPECT_LT(viewer.PitchSpeed(), 0.0f); // and up

    const QImage before = Shown(viewer);
    const float yaw = viewer.Yaw();
    for (int frame = 0; frame < 5; ++frame)
        viewer.calcView();
    EXPECT_GT(viewer.Yaw(), yaw);
    EXPECT_NE(Shown(viewer), before);
}

TEST_F(PanoramaViewTest, WheelZoomsAndStopsTheTour)
{
    HDRPanoramaView viewer;
    Show(viewer);
    QTest::mouseClick(viewer.m_pAutoButton, Qt::LeftButton);
    ASSERT_TRUE(viewer.IsAutoTour());

    Wheel(viewer.m_pViewLabel, 120);
    EXPECT_FLOAT_EQ(viewer.ZoomTarget(), HDRPanoramaView::WheelZoomTarget(viewer.Zoom(), 120));
    EXPECT_GT(viewer.ZoomTarget(), viewer.Zoom());
    EXPECT_FALSE(viewer.IsAutoTour());
    EXPECT_FALSE(viewer.m_pAutoButton->isChecked());

    // While the left button is held the wheel does nothing.
    const float target = viewer.ZoomTarget();
    Wheel(viewer.m_pViewLabel, -120, Qt::LeftButton);
    EXPECT_EQ(viewer.ZoomTarget(), target);
}

TEST_F(PanoramaViewTest, MotionEasesAndStopsAtThePoles)
{
    HDRPanoramaView viewer; // not shown: one frame is 1 ms, nothing is drawn
    EXPECT_FLOAT_EQ(viewer.Zoom(), 1.3f);
    viewer.calcView();
    EXPECT_NEAR(viewer.Zoom(), 1.3f - 0.3f * 0.1f / 30.0f, 1e-6f);

    for (int dy : {-900000, 900000}) {
        viewer.cursorDrag(0, dy);
        viewer.calcView();
        EXPECT_EQ(viewer.Pitch(), dy < 0 ? kHalfPi : -kHalfPi) << dy;
        EXPECT_EQ(viewer.PitchSpeed(), 0.0f) << dy;
    }
}

TEST_F(PanoramaViewTest, InvertSwitchesPersistForTheNextViewer)
{
    {
        HDRPanoramaView viewer;
        Show(viewer);
        viewer.cursorDrag(0, 30);
        EXPECT_LT(viewer.PitchSpeed(), 0.0f);
        QTest::mouseClick(viewer.m_pInvertVerticalButton, Qt::LeftButton);
        EXPECT_TRUE(viewer.IsMouseVertikalInvert());
        viewer.cursorDrag(0, 30);
        EXPECT_GT(viewer.PitchSpeed(), 0.0f);
        viewer.done(0);
    }
    const QDir folder(home.path() + QStringLiteral("/Tavinor"));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("panorama.ini")});
    {
        QSettings file(folder.filePath(QStringLiteral("panorama.ini")), QSettings::IniFormat);
        EXPECT_EQ(file.allKeys().size(), 2);
        EXPECT_EQ(file.value(QStringLiteral("mousevertikalinvert")).toString(), QStringLiteral("true"));
        EXPECT_EQ(file.value(QStringLiteral("mousehorizontalinvert")).toString(), QStringLiteral("false"));
    }

    HDRPanoramaView next;
    EXPECT_FALSE(next.IsMouseVertikalInvert());
    Show(next);
    EXPECT_TRUE(next.IsMouseVertikalInvert());
    EXPECT_TRUE(next.m_pInvertVerticalButton->isChecked());
    EXPECT_FALSE(next.IsMouseHorizontalInvert());
    EXPECT_FALSE(next.m_pInvertHorizontalButton->isChecked());
}

TEST_F(PanoramaViewTest, ExitStopsTheTimer)
{
    HDRPanoramaView viewer;
    Show(viewer);
    ASSERT_TRUE(viewer.IsRunning());
    const QImage last = Shown(viewer);
    QTest::mouseClick(viewer.m_pExitButton, Qt::LeftButton);
    EXPECT_FALSE(viewer.IsRunning());
    EXPECT_FALSE(viewer.isVisible());
    // The last picture stays intact after the view's pixels are freed.
    EXPECT_EQ(Shown(viewer), last);
    QTest::qWait(10);

    // A second run starts its own timer.
    Show(viewer);
    EXPECT_TRUE(viewer.IsRunning());
    viewer.CloseControlled();
    EXPECT_FALSE(viewer.IsRunning());
}

TEST_F(PanoramaViewTest, FrameIsSkippedWhileAnotherThreadRunsTheEngine)
{
    HDRPanoramaView viewer;
    Show(viewer);
    viewer.resetClicked();
    const qint64 shown = viewer.m_pViewLabel->pixmap().cacheKey();

    std::mutex m;
    std::condition_variable cv;
    bool held = false;
    bool release = false;
    std::thread engineUser([&] {
        std::lock_guard<std::recursive_mutex> engine(EngineLock::mutex());
        std::unique_lock<std::mutex> lock(m);
        held = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
    });
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return held; });
    }
    viewer.calcView();
    EXPECT_FLOAT_EQ(viewer.Zoom(), 1.3f);
    EXPECT_EQ(viewer.m_pViewLabel->pixmap().cacheKey(), shown);
    {
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();
    engineUser.join();

    viewer.calcView();
    EXPECT_LT(viewer.Zoom(), 1.3f);
    EXPECT_NE(viewer.m_pViewLabel->pixmap().cacheKey(), shown);
}

TEST_F(PanoramaViewTest, WithoutDocumentNothingIsDrawnAndButtonsWork)
{
    host.result = nullptr;
    host.resultWidth = host.resultHeight = 0;
    HDRPanoramaView viewer;
    Show(viewer);
    EXPECT_TRUE(viewer.m_pViewLabel->pixmap().isNull());

    QTest::mouseClick(viewer.m_pAutoButton, Qt::LeftButton);
    EXPECT_TRUE(viewer.IsAutoTour());
    viewer.calcView();
    QTest::mouseClick(viewer.m_pResetButton, Qt::LeftButton);
    EXPECT_FALSE(viewer.IsAutoTour());
    EXPECT_FALSE(viewer.m_pAutoButton->isChecked());
    EXPECT_FLOAT_EQ(viewer.ZoomTarget(), 1.0f);
    EXPECT_TRUE(viewer.m_pViewLabel->pixmap().isNull());
}

} // namespace
