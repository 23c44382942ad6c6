// The original/processed compare window offscreen over generated images: the
// record check, title, defaults and captions, the flags the controls send,
// what the bitmaps show, pointer gestures on the picture and the radar, the
// zoom frame, the shortcut, and how the dialog ends.
#include "ui/editors/srcomparewindow.h"
#include "ui/shell/shortcuthelper.h"

#include "MP_calc.h"
#include "MP_colortemp.h"
#include "testpicture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

constexpr unsigned kRED = 0xFFFF0000u;
constexpr unsigned kBLUE = 0xFF0000FFu;

// A picture of one colour (16-bit samples).
TestPicture::Image Flat(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    TestPicture::Image img = TestPicture::uniform(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            img.at(x, y, 0) = r;
            img.at(x, y, 1) = g;
            img.at(x, y, 2) = b;
        }
    return img;
}

class SRCompareTest : public ::testing::Test
{
protected:
    // A red original and a blue processed image twice its size.
    void SetImages(int processedWidth, int processedHeight)
    {
        original = Flat(processedWidth / 2, processedHeight / 2, 0xFFFF, 0, 0);
        processed = Flat(processedWidth, processedHeight, 0, 0, 0xFFFF);
        record = MP_SRCOMPARE_DATA{};
        record.original = original.pixels();
        record.originalWidth = original.width;
        record.originalHeight = original.height;
        record.processed = processed.pixels();
        record.processedWidth = processed.width;
        record.processedHeight = processed.height;
        record.initialCentreX = 0.5f;
        record.initialCentreY = 0.5f;
    }

    // Runs the dialog; body sees it shown and ends it (rejected when it
    // does not). Returns Show()'s result.
    int Run(const std::function<void()> &body)
    {
        bool ran = false;
        QTimer::singleShot(0, &window, [&]() {
            ran = true;
            body();
            if (window.isVisible())
                window.reject();
        });
        const int result = window.Show(record);
        EXPECT_TRUE(ran);
        return result;
    }

    CSuRe_Image *Picture() const { return window.Image(); }
    CSuRe_TopControls *Top() const { return window.TopControls(); }

    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton,
               Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent event(type, QPointF(pos), Picture()->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(Picture(), &event);
    }
    void Press(QPoint pos) { Mouse(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton); }
    void DragTo(QPoint pos) { Mouse(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton); }
    void Release(QPoint pos) { Mouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton); }

    // The widget point over picture column x, row y of the visible part.
    QPoint OnPicture(int x, int y) const
    {
        return Picture()->Geometry().VisiblePart().topLeft() + Picture()->ImageDrawTranslation() + QPoint(x, y);
    }

    TestPicture::Image original;
    TestPicture::Image processed;
    MP_SRCOMPARE_DATA record{};
    CSRCompareWindow window{nullptr};
};

TEST_F(SRCompareTest, RecordsWithoutBothImagesAreRefusedWithoutAWindow)
{
    SetImages(400, 300);
    const std::function<void(MP_SRCOMPARE_DATA &)> spoil[] = {
        [](MP_SRCOMPARE_DATA &d) { d.processed = nullptr; },
        [](MP_SRCOMPARE_DATA &d) { d.original = nullptr; },
        [](MP_SRCOMPARE_DATA &d) { d.processedWidth = 0; },
        [](MP_SRCOMPARE_DATA &d) { d.originalHeight = -3; },
    };
    for (const auto &f : spoil) {
        MP_SRCOMPARE_DATA bad = record;
        f(bad);
        bool shown = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&]() {
            shown = shown || window.isVisible();
            window.reject();
        });
        watch.start(0);
        testing::internal::CaptureStdout();
        EXPECT_EQ(window.Show(bad), 1);
        const std::string out = testing::internal::GetCapturedStdout();
        watch.stop();
        EXPECT_FALSE(shown);
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
        EXPECT_EQ(out.rfind("CSRCompareWindow::Show()-> ", 0), 0u) << out;
    }
}

TEST_F(SRCompareTest, ShowStartsInModeOneWithTitleCaptionsAndRadarOnTheLeft)
{
    SetImages(400, 300);
    EXPECT_EQ(Run([&]() {
                  EXPECT_EQ(window.windowTitle(), QStringLiteral("Compare view"));
                  EXPECT_EQ(Top()->DisplayMode(), 1u);
                  for (int id = 0; id < 4; ++id)
                      EXPECT_EQ(Top()->DisplayModeButton(id)->isChecked(), id == 1) << id;
                  EXPECT_EQ(window.InfoArea()->LeftCaption()->text(), CSuRe_InfoAera::GetOriginalText());
                  EXPECT_EQ(window.InfoArea()->RightCaption()->text(), CSuRe_InfoAera::GetResultText());
                  const QRect radar = Picture()->Geometry().RadarImage();
                  EXPECT_EQ(radar.left(), 42);
                  EXPECT_EQ(radar.bottom(), Picture()->height() - 43);
                  EXPECT_FALSE(Top()->ZoomButton()->isChecked());
                  EXPECT_TRUE(Top()->RadarButton()->isChecked());
                  EXPECT_FALSE(Top()->ZoomModeButton(0)->isEnabled());
                  EXPECT_TRUE(window.PageControls()->DiscardButton()->isHidden());
                  EXPECT_FALSE(Picture()->MainBitmap().isNull());
                  EXPECT_FALSE(Picture()->MainCheckerboard().isNull());
              }),
              1);
    // The dialog's end releases the bitmaps.
    EXPECT_TRUE(Picture()->MainBitmap().isNull());
    EXPECT_TRUE(Picture()->RadarBitmap().isNull());
    EXPECT_TRUE(Picture()->MainCheckerboard().isNull());
    EXPECT_EQ(window.Record().output, nullptr);
    EXPECT_EQ(window.Record().processedWidth, 400) << "the record copy stays until the next showing";

    const wchar_t title[] = L"Vergrößerung ×2";
    record.title = title;
    Run([&]() { EXPECT_EQ(window.windowTitle(), QString::fromWCharArray(title)); });
}

TEST_F(SRCompareTest, ControlsSendTheirUpdateFlags)
{
    SetImages(400, 300);
    Run([&]() {
        QSignalSpy spy(Top(), &CSuRe_TopControls::SigUpdate);
        auto last = [&]() { return spy.isEmpty() ? 0u : spy.takeLast().at(0).value<quint32>(); };
        const QPoint translation = Picture()->Geometry().PicTranslation();

        Top()->DisplayModeButton(0)->click();
        EXPECT_EQ(last(), 0x10u);
        EXPECT_EQ(Picture()->Geometry().PicTranslation(), translation) << "same layout: the picture stays";
        EXPECT_EQ(window.InfoArea()->LeftCaption()->text(), CSuRe_InfoAera::GetResultText());
        EXPECT_EQ(Picture()->Geometry().RadarImage().right(), Picture()->width() - 43);
        Top()->DisplayModeButton(1)->click();
        EXPECT_EQ(last(), 0x10u);
        const QPointF centre = Picture()->Geometry().PicCenter();
        Top()->DisplayModeButton(2)->click();
        EXPECT_EQ(last(), 0x12u);
        EXPECT_TRUE(Picture()->Geometry().IsSideBySide());
        EXPECT_NEAR(Picture()->Geometry().PicCenter().x(), centre.x(), 1.0 / 400);
        EXPECT_EQ(window.InfoArea()->LeftCaption()->text(), CSuRe_InfoAera::GetResultText());

        Top()->ZoomButton()->click();
        EXPECT_EQ(last(), 0xC0u);
        EXPECT_TRUE(Top()->ZoomModeButton(0)->isEnabled());
        EXPECT_TRUE(Top()->ZoomModeButton(0)->isChecked());
        Top()->ZoomModeButton(1)->click();
        EXPECT_TRUE(spy.isEmpty()) << "a zoom-mode change sends nothing";
        EXPECT_EQ(Top()->ZoomMode(), 1u);
        Top()->ZoomButton()->click();
        EXPECT_EQ(last(), 0x01u);

        Top()->QualityButton()->click();
        EXPECT_EQ(last(), 0x10u);
        EXPECT_EQ(Top()->Quality(), 1u);
    });
    // The next showing starts from the defaults again.
    Run([&]() {
        EXPECT_EQ(Top()->DisplayMode(), 1u);
        EXPECT_EQ(Top()->Quality(), 0u);
        EXPECT_EQ(Top()->ZoomMode(), 0u);
    });
}

TEST_F(SRCompareTest, AcceptReturnsZeroAndEscapeOne)
{
    SetImages(400, 300);
    EXPECT_EQ(Run([&]() { window.PageControls()->AcceptButton()->click(); }), 0);
    EXPECT_EQ(Run([&]() { QTest::keyClick(&window, Qt::Key_Escape); }), 1);
    // Return presses Accept, never a mode button.
    EXPECT_EQ(Run([&]() {
                  window.activateWindow();
                  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
              }),
              0);
    EXPECT_EQ(Top()->DisplayMode(), 1u);
}

TEST_F(SRCompareTest, TheSplitShowsEachImageOnItsSideOfTheDivider)
{
    SetImages(400, 300);
    Run([&]() {
        for (const unsigned mode : {1u, 0u, 3u, 2u}) {
            SCOPED_TRACE(mode);
            Top()->DisplayModeButton(int(mode))->click();
            for (const bool bilinear : {false, true}) {
                if (Top()->QualityButton()->isChecked() != bilinear)
                    Top()->QualityButton()->click();
                const QImage bitmap = Picture()->MainBitmap();
                ASSERT_FALSE(bitmap.isNull());
                const int split = Picture()->Geometry().SplitColumn();
                ASSERT_GT(split, 2);
                ASSERT_LT(split, bitmap.width() - 2);
                const bool originalLeft = mode == 1 || mode == 3;
                EXPECT_EQ(unsigned(bitmap.pixel(split - 2, bitmap.height() / 2)), originalLeft ? kRED : kBLUE);
                EXPECT_EQ(unsigned(bitmap.pixel(split + 1, bitmap.height() / 2)), originalLeft ? kBLUE : kRED);
            }
        }
    });
}

TEST_F(SRCompareTest, DraggingThePictureAndTheRadar)
{
    // Larger than the picture area: the radar is needed and shown.
    SetImages(3000, 2000);
    Run([&]() {
        const CSuRe_Geometry &g = Picture()->Geometry();
        ASSERT_TRUE(g.IsRadarNeeded());
        EXPECT_TRUE(Top()->RadarButton()->isEnabled());
        ASSERT_TRUE(Picture()->ShowRadar());
        EXPECT_FALSE(Picture()->RadarBitmap().isNull());

        // The picture follows a drag pixel for pixel.
        const QPoint t0 = g.PicTranslation();
        const QPoint from = OnPicture(g.VisiblePart().width() / 2, 40);
        Press(from);
        EXPECT_EQ(Picture()->MouseMode(), CSuRe_Image::eDRAG_PICTURE);
        DragTo(from + QPoint(-30, 12));
        EXPECT_EQ(g.PicTranslation(), t0 + QPoint(-30, 12));
        Release(from + QPoint(-30, 12));
        EXPECT_EQ(Picture()->MouseMode(), CSuRe_Image::eIDLE);

        // A press on the radar's border starts nothing.
        const QRect radar = g.RadarImage();
        const QPoint t1 = g.PicTranslation();
        Press(QPoint(radar.left() - 3, radar.center().y()));
        EXPECT_EQ(Picture()->MouseMode(), CSuRe_Image::eIDLE);
        EXPECT_EQ(g.PicTranslation(), t1);
        Release(QPoint(radar.left() - 3, radar.center().y()));

        // Inside its picture it jumps there and drags.
        const QPoint inRadar = radar.topLeft() + QPoint(radar.width() / 4, radar.height() / 4);
        Press(inRadar);
        EXPECT_EQ(Picture()->MouseMode(), CSuRe_Image::eDRAG_RADAR);
        EXPECT_NEAR(g.PicCenter().x(), double(radar.width() / 4) / radar.width(), 0.002);
        EXPECT_NEAR(g.PicCenter().y(), double(radar.height() / 4) / radar.height(), 0.002);
        EXPECT_TRUE(g.RadarViewport().intersects(QRect(inRadar, QSize(1, 1))));
        DragTo(radar.center());
        EXPECT_NEAR(g.PicCenter().x(), double(radar.center().x() - radar.left()) / radar.width(), 0.002);
        Release(radar.center());
        EXPECT_EQ(Picture()->MouseMode(), CSuRe_Image::eIDLE);

        // A double click outside the radar re-centres on the middle.
        Mouse(QEvent::MouseButtonDblClick, from + QPoint(100, 0), Qt::LeftButton, Qt::LeftButton);
        EXPECT_NEAR(g.PicCenter().x(), 0.5, 1e-3);
        EXPECT_NEAR(g.PicCenter().y(), 0.5, 1e-3);

        // Switched off, the radar is neither drawn nor pressed.
        Top()->RadarButton()->click();
        EXPECT_FALSE(Picture()->ShowRadar());
        Press(radar.center());
        EXPECT_EQ(Picture()->MouseMode(), CSuRe_Image::eDRAG_PICTURE);
        Release(radar.center());
    });
}

TEST_F(SRCompareTest, TheZoomFrameFollowsThePointerOverThePicture)
{
    SetImages(400, 300);
    Run([&]() {
        const CSuRe_Geometry &g = Picture()->Geometry();
        const QPoint over = OnPicture(g.VisiblePart().width() / 2, g.VisiblePart().height() / 2);
        Mouse(QEvent::MouseMove, over);
        EXPECT_FALSE(g.IsZoomFrameShown()) << "zoom is off";
        Top()->ZoomButton()->click();
        Mouse(QEvent::MouseMove, over);
        ASSERT_TRUE(g.IsZoomFrameShown());
        const QImage zoom = Picture()->ZoomBitmap();
        ASSERT_FALSE(zoom.isNull());
        EXPECT_EQ(zoom.size(), g.ZoomImage().size());
        // Split at the frame's centre: original left, processed right (mode 1).
        const int split = g.ZoomSplitColumn();
        EXPECT_EQ(unsigned(zoom.pixel(split - 2, zoom.height() / 2)), kRED);
        EXPECT_EQ(unsigned(zoom.pixel(split + 2, zoom.height() / 2)), kBLUE);
        const QPoint centred = over - QPoint(g.ZoomFrame().width() / 2, g.ZoomFrame().height() / 2);
        EXPECT_EQ(g.ZoomFrame().topLeft(), centred);

        // Zoom mode 1 puts it beside the pointer from the next move on.
        Top()->ZoomModeButton(1)->click();
        EXPECT_EQ(g.ZoomFrame().topLeft(), centred);
        Mouse(QEvent::MouseMove, over + QPoint(1, 0));
        EXPECT_EQ(g.ZoomFrame().topLeft(), over + QPoint(21, 20));

        // Leaving the picture area hides it; a grab shows no frame.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Picture(), &leave);
        EXPECT_FALSE(g.IsZoomFrameShown());
        // Off the picture no frame appears.
        Mouse(QEvent::MouseMove, QPoint(2, 2));
        EXPECT_FALSE(g.IsZoomFrameShown());
    });
}

TEST_F(SRCompareTest, TheToggleZoomShortcutClicksTheZoomButton)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[SRCompareWindow]\ntoggleZoom=Qt::Key_Space\n[Other]\nzoomIn=Z\n");
    file.close();

    window.CreateShortcuts(nullptr);
    EXPECT_EQ(Top()->ToggleZoomShortcut(), nullptr);
    CShortcutHelper empty(dir.filePath(QStringLiteral("missing.ini")));
    window.CreateShortcuts(&empty);
    EXPECT_EQ(Top()->ToggleZoomShortcut(), nullptr);

    CShortcutHelper helper(path);
    window.CreateShortcuts(&helper);
    window.CreateShortcuts(&helper); // a second call replaces, never doubles
    ASSERT_NE(Top()->ToggleZoomShortcut(), nullptr);
    EXPECT_EQ(Top()->ToggleZoomShortcut()->key(), QKeySequence(Qt::Key_Space));
    EXPECT_EQ(window.findChildren<QShortcut *>().size(), 1);
    SetImages(400, 300);
    Run([&]() {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Space);
        EXPECT_TRUE(Top()->IsZoomEnabled());
        EXPECT_TRUE(Top()->ZoomButton()->isChecked());
        QTest::keyClick(&window, Qt::Key_Space);
        EXPECT_FALSE(Top()->IsZoomEnabled());
    });
}

TEST_F(SRCompareTest, CheckerboardAndSeparator)
{
    Helper::CARGB32Buffer buffer;
    QImage image;
    EXPECT_FALSE(CSuRe_Image::CreateCheckerboard(QRect(), 60, buffer, image));
    ASSERT_TRUE(CSuRe_Image::CreateCheckerboard(QRect(5, 5, 35, 25), 60, buffer, image));
    EXPECT_EQ(image.size(), QSize(35, 25));
    const unsigned base = 0xFF000000u | unsigned(MP_UI_GetCheckerBoardColor(50));
    const unsigned cell = 0xFF000000u | unsigned(MP_UI_GetCheckerBoardColor(60));
    ASSERT_NE(base, cell);
    EXPECT_EQ(unsigned(image.pixel(0, 0)), base);
    EXPECT_EQ(unsigned(image.pixel(10, 0)), cell);
    EXPECT_EQ(unsigned(image.pixel(0, 10)), cell);
    EXPECT_EQ(unsigned(image.pixel(10, 10)), base);
    EXPECT_EQ(unsigned(image.pixel(34, 24)), cell);

    QImage canvas(21, 10, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        CSuRe_Image::DrawSeparator(painter, QRect(0, 0, 21, 10));
    }
    EXPECT_EQ(unsigned(canvas.pixel(10, 5)), 0xFF000000u | unsigned(MP_UI_GetLineColor(2)));
    EXPECT_EQ(unsigned(canvas.pixel(9, 5)), 0xFF000000u | unsigned(MP_UI_GetLineColor(1)));
    EXPECT_EQ(unsigned(canvas.pixel(12, 5)), 0xFF000000u);
}

} // namespace
