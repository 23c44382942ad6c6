// The compare dock offscreen over fake buffers: which stages the view shows
// and where, what it keeps when the buffers do not fit, the luminance bar,
// the mode cycle, Reset and the dock's sizing.
#include "ui/editors/comparedock.h"
#include "ui/widgets/fakewidgethost.h"

#include "MP_calc.h"
#include "testpicture.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window's stages: master, series result and post-processed result.
struct CompareHost : FakeWidgetHost {
    const unsigned short *GetActualMasterBuffer(int *width, int *height) const override
    {
        return Answer(master, width, height);
    }
    const unsigned short *GetActualHDRBuffer(int *width, int *height) const override
    {
        return Answer(hdr, width, height);
    }
    const unsigned short *GetActualPPBuffer(int *width, int *height) const override
    {
        return Answer(pp, width, height);
    }
    bool IsPostProcessingStageChecked() const override { return stage; }

    static const unsigned short *Answer(const TestPicture::Image *image, int *width, int *height)
    {
        *width = image ? image->width : 0;
        *height = image ? image->height : 0;
        return image ? image->data.data() : nullptr;
    }

    TestPicture::Image *master = nullptr;
    TestPicture::Image *hdr = nullptr;
    TestPicture::Image *pp = nullptr;
    bool stage = false;
};

QRgb Grey(int g) { return qRgb(g, g, g); }

class CompareViewTest : public ::testing::Test
{
protected:
    CompareViewTest()
    {
        host.master = &dark;
        host.hdr = &middle;
        host.pp = &bright;
        view.resize(300, 300);
    }
    QImage Render(bool flip = false)
    {
        view.Update(0, flip, false, nullptr);
        return view.pixmap().toImage();
    }

    CompareHost host;
    TestPicture::Image dark = TestPicture::uniform(400, 300, 0x2000);
    TestPicture::Image middle = TestPicture::uniform(400, 300, 0x8000);
    TestPicture::Image bright = TestPicture::uniform(400, 300, 0xE000);
    CCompareLabel view{nullptr};
};

TEST_F(CompareViewTest, ImageFillsTheWidthBetweenBackgroundRows)
{
    view.SetOrientation(CCompareDivider::eVERTICAL);
    const QImage shot = Render();
    ASSERT_EQ(shot.size(), QSize(300, 300));
    const QRgb background = 0xFF000000u | (unsigned)MP_UI_GetBackgroundColor();
    int imageRows = 0, firstImageRow = -1;
    for (int y = 0; y < 300; ++y) {
        const bool image = shot.pixel(0, y) != background;
        if (image && firstImageRow < 0)
            firstImageRow = y;
        imageRows += image;
        // Master on the left of the divider, series result on the right.
        EXPECT_EQ(shot.pixel(0, y), image ? Grey(0x20) : background) << y;
        EXPECT_EQ(shot.pixel(299, y), image ? Grey(0x80) : background) << y;
    }
    EXPECT_EQ(firstImageRow, 37);
    EXPECT_EQ(imageRows, 225);
    EXPECT_TRUE(view.IsCompareAvailable());

    // Flipped, the right stage shows on the left.
    const QImage flipped = Render(true);
    EXPECT_EQ(flipped.pixel(0, 150), Grey(0x80));
    EXPECT_EQ(flipped.pixel(299, 150), Grey(0x20));

    // In the post-processing stage: series result against post-processed result.
    host.stage = true;
    const QImage staged = Render();
    EXPECT_EQ(staged.pixel(0, 150), Grey(0x80));
    EXPECT_EQ(staged.pixel(299, 150), Grey(0xE0));
}

TEST_F(CompareViewTest, MissingOrMismatchedBuffersKeepThePreviousPicture)
{
    view.SetOrientation(CCompareDivider::eVERTICAL);
    Render();
    const qint64 key = view.pixmap().cacheKey();
    const QRect frame = QRect(view.Divider().Frame());

    host.master = nullptr;
    Render();
    EXPECT_EQ(view.pixmap().cacheKey(), key);
    TestPicture::Image other = TestPicture::uniform(200, 300, 0x1000);
    host.master = &other;
    Render();
    EXPECT_EQ(view.pixmap().cacheKey(), key);
    EXPECT_EQ(QRect(view.Divider().Frame()), frame);

    // Without a main window there is nothing to compare.
    CCompareLabel fresh(nullptr);
    SetWidgetHost(nullptr);
    fresh.resize(300, 300);
    fresh.Update(0, false, false, nullptr);
    EXPECT_TRUE(fresh.pixmap().isNull());
    EXPECT_FALSE(fresh.IsCompareAvailable());
    SetWidgetHost(&host);
}

class CompareDockTest : public ::testing::Test
{
protected:
    CompareDockTest()
    {
        host.master = &dark;
        host.hdr = &middle;
    }
    template <typename T>
    T *Child(const char *name)
    {
        T *child = dock.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    CompareHost host;
    TestPicture::Image dark = TestPicture::uniform(400, 300, 0x2000);
    TestPicture::Image middle = TestPicture::uniform(400, 300, 0x8000);
    CCompareDockWidget dock{nullptr};
};

TEST_F(CompareDockTest, RefreshRendersOnlyWhileVisible)
{
    EXPECT_FALSE(dock.Refresh());
    EXPECT_TRUE(dock.View()->pixmap().isNull());
    dock.show();
    EXPECT_TRUE(dock.Refresh());
    EXPECT_FALSE(dock.View()->pixmap().isNull());
    EXPECT_TRUE(Child<QPushButton>("orientation0")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>("flip")->isEnabled());
}

TEST_F(CompareDockTest, ModeCyclesAndTheMarkingSwitchesTheBar)
{
    dock.show();
    auto *toggle = Child<QPushButton>("luminanceToggle");
    auto *mode = Child<QPushButton>("luminanceMode");
    CLuminanceLabel *bar = dock.Bar();
    EXPECT_FALSE(mode->isEnabled());
    EXPECT_FALSE(bar->isEnabled());
    // Marking off: the ramp is dimmed to g / 4 + 63.
    const QImage dimmed = bar->pixmap().toImage();
    const int column = dimmed.width() / 2 + 3;
    const int g = 255 * column / dimmed.width();
    EXPECT_EQ(dimmed.pixel(column, 0), Grey(g / 4 + 63));
    EXPECT_EQ(dimmed.pixel(0, 0), Grey(63));

    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(mode->isEnabled());
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->pixmap().toImage().pixel(column, 0), Grey(g));
    for (int expected : {1, 2, 0, 1}) {
        QTest::mouseClick(mode, Qt::LeftButton);
        EXPECT_EQ(dock.LuminanceMode(), expected);
    }
}

TEST_F(CompareDockTest, ResetBringsBackTheDefaults)
{
    dock.show();
    QTest::mouseClick(Child<QPushButton>("orientation2"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>("flip"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>("luminanceToggle"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>("luminanceMode"), Qt::LeftButton);
    dock.Bar()->SetHandlePos(0, 0.5f);
    EXPECT_EQ(dock.View()->Divider().Orientation(), CCompareDivider::eDIAGONAL1);

    dock.Reset();
    EXPECT_EQ(dock.View()->Divider().Orientation(), CCompareDivider::eVERTICAL);
    EXPECT_FLOAT_EQ(dock.View()->Divider().Position(), 0.5f);
    EXPECT_TRUE(Child<QPushButton>("orientation0")->isChecked());
    EXPECT_FALSE(Child<QPushButton>("flip")->isChecked());
    EXPECT_FALSE(Child<QPushButton>("luminanceToggle")->isChecked());
    EXPECT_EQ(dock.LuminanceMode(), 0);
    EXPECT_NEAR(dock.Bar()->GetPosRel(0), 1.0f / 22.0f, 1e-6f);
    EXPECT_NEAR(dock.Bar()->GetPosRel(1), 21.0f / 22.0f, 1e-6f);
    dock.Refresh();
    const QImage shot = dock.View()->pixmap().toImage();
    const QRect frame = QRect(dock.View()->Divider().Frame());
    EXPECT_EQ(shot.pixel(frame.left() + 2, frame.center().y()), Grey(0x20)); // not flipped: master on the left
}

TEST(CompareDockSizing, DockedFixedFloatingGrows)
{
    QMainWindow window;
    auto *dock = new CCompareDockWidget(&window);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    window.resize(900, 700);
    window.show();
    dock->SetDefaultSizing(true);
    EXPECT_EQ(dock->minimumSize(), QSize(312, 312));
    EXPECT_EQ(dock->maximumSize(), QSize(312, 312));

    dock->setFloating(true);
    dock->SetDefaultSizing(true);
    EXPECT_EQ(dock->minimumSize(), QSize(312, 312));
    EXPECT_GT(dock->maximumWidth(), 10000);
    EXPECT_GT(dock->maximumHeight(), 10000);
    dock->resize(500, 400);
    EXPECT_EQ(dock->size(), QSize(500, 400));

    int closed = 0;
    QObject::connect(dock, &CCompareDockWidget::SigClosed, [&]() { ++closed; });
    dock->close();
    EXPECT_EQ(closed, 1);
}

} // namespace
