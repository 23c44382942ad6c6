// The crop dialog and its canvas offscreen, over the fake main window's
// result picture: the controls read back while Show() runs (driven from a
// zero-time timer), the outcome it hands back, and the caption layout.
#include "ui/editors/croplabel.h"
#include "ui/editors/cropwindow.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/fakewidgethost.h"

#include "testpicture.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

const TestPicture::Image &Picture(int width, int height)
{
    static TestPicture::Image landscape = TestPicture::uniform(3000, 2000, 0x8000);
    static TestPicture::Image portrait = TestPicture::uniform(2000, 3000, 0x8000);
    return width >= height ? landscape : portrait;
}

class CropWindowTest : public ::testing::Test
{
protected:
    void SetPicture(int width, int height)
    {
        host.result = Picture(width, height).data.data();
        host.resultWidth = width;
        host.resultHeight = height;
    }

    // Runs the dialog; body sees it shown and ends it (rejected when it does not).
    SCropResult Run(CCropWindow &dialog, const std::function<void()> &body)
    {
        QTimer::singleShot(0, &dialog, [&]() {
            body();
            if (dialog.isVisible())
                dialog.OnReject();
        });
        return dialog.Show();
    }

    template <typename T>
    static T *Child(const CCropWindow &dialog, const char *name)
    {
        T *child = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static int ListIndex(const CCropWindow &dialog, CAspectRatio::ERatios preset)
    {
        auto *list = Child<GUI::CComboBox>(dialog, "aspectList");
        for (int i = 0; i < list->count(); ++i) {
            const QVariant data = list->itemData(i);
            if (data.isValid() && data.value<CAspectRatio::ERatios>() == preset)
                return i;
        }
        return -1;
    }

    static void Mouse(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    static void Drag(QWidget *canvas, QPoint from, QPoint to)
    {
        Mouse(canvas, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Mouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(canvas, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(canvas, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    FakeWidgetHost host;
};

TEST_F(CropWindowTest, OpensOnTheImageOwnRatioWithTheValueFieldsOff)
{
    struct Case {
        int width, height;
        float ratio;
    };
    for (const Case &c : {Case{3000, 2000, 1.5f}, Case{2000, 3000, 2000.0f / 3000.0f}}) {
        SetPicture(c.width, c.height);
        CCropWindow dialog(nullptr, CCropWindow::eMODE_RESULT);
        const SCropResult result = Run(dialog, [&]() {
            EXPECT_EQ(dialog.HandleSize(), 3);
            auto *list = Child<GUI::CComboBox>(dialog, "aspectList");
            EXPECT_EQ(list->currentIndex(), 1);
            EXPECT_TRUE(list->isEnabled());
            EXPECT_EQ(dialog.AspectRatio().eRatio, CAspectRatio::eIMAGE);
            EXPECT_NEAR(dialog.GetCropData()->fAspectRatio, c.ratio, 1e-4f);
            for (const char *name : {"valueA", "valueB"}) {
                auto *field = Child<QDoubleSpinBox>(dialog, name);
                EXPECT_FALSE(field->isEnabled());
                EXPECT_EQ(field->text(), QStringLiteral("----"));
            }
            // 72 entries and 8 separators, which carry no preset.
            int entries = 0, separators = 0;
            for (int i = 0; i < list->count(); ++i)
                (list->itemData(i).isValid() ? entries : separators)++;
            EXPECT_EQ(entries, 72);
            EXPECT_EQ(separators, 8);
        });
        EXPECT_TRUE(result.bRejected);
        EXPECT_FALSE(result.sCropData.bCropUsed);
        EXPECT_FLOAT_EQ(result.sCropData.fAspectRatio, -1.0f);
    }
}

TEST_F(CropWindowTest, EditingAMovesTheListToTheUserRatioAndKeepsTheFocus)
{
    SetPicture(3000, 2000);
    CCropWindow dialog(nullptr, CCropWindow::eMODE_RESULT);
    Run(dialog, [&]() {
        auto *list = Child<GUI::CComboBox>(dialog, "aspectList");
        auto *a = Child<QDoubleSpinBox>(dialog, "valueA");
        auto *b = Child<QDoubleSpinBox>(dialog, "valueB");
        list->setCurrentIndex(ListIndex(dialog, CAspectRatio::eMONITOR_16_9));
        EXPECT_EQ(a->text(), QStringLiteral("16.00"));
        EXPECT_EQ(b->text(), QStringLiteral("9.00"));
        EXPECT_TRUE(a->isEnabled());
        EXPECT_NEAR(dialog.GetCropData()->fAspectRatio, 16.0f / 9.0f, 1e-4f);

        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        a->setFocus();
        a->selectAll();
        QTest::keyClicks(a, QStringLiteral("20"));
        EXPECT_EQ(list->currentIndex(), ListIndex(dialog, CAspectRatio::eUSER));
        EXPECT_EQ(dialog.AspectRatio().eRatio, CAspectRatio::eMONITOR_16_9); // no new preset applied
        EXPECT_FLOAT_EQ(dialog.AspectRatio().GetValue(0), 20.0f);
        EXPECT_FLOAT_EQ(dialog.AspectRatio().GetValue(1), 9.0f);
        EXPECT_DOUBLE_EQ(b->value(), 9.0);
        EXPECT_NEAR(dialog.GetCropData()->fAspectRatio, 20.0f / 9.0f, 1e-4f);
        EXPECT_TRUE(a->hasFocus());
    });
}

TEST_F(CropWindowTest, ReturnDoesNothingAndAnUntouchedAcceptCarriesNoCrop)
{
    SetPicture(3000, 2000);
    CCropWindow dialog(nullptr, CCropWindow::eMODE_RESULT);
    const SCropResult result = Run(dialog, [&]() {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
        QTest::keyClick(Child<QPushButton>(dialog, "accept"), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        Child<QLineEdit>(dialog, "caption")->setText(QStringLiteral("Caption"));
        QTest::mouseClick(Child<QPushButton>(dialog, "accept"), Qt::LeftButton);
    });
    EXPECT_FALSE(result.bRejected);
    EXPECT_FALSE(result.sCropData.bCropUsed);
    EXPECT_FLOAT_EQ(result.sCropData.fAspectRatio, 1.5f);
    EXPECT_EQ(result.sCropData.strText, QStringLiteral("Caption"));
    EXPECT_FLOAT_EQ(result.sCropData.rcSelection.Right(), 1.0f);
}

TEST_F(CropWindowTest, HelperButtonsSetTheHelperAndEnableTheFlips)
{
    SetPicture(3000, 2000);
    CCropWindow dialog(nullptr, CCropWindow::eMODE_RESULT);
    Run(dialog, [&]() {
        struct Case {
            const char *button;
            int type;
            float ratio;
            bool flips;
        };
        const Case cases[] = {{"helper2", 1, 0.333333f, false},
                              {"helper3", 2, 0.381966f, true},
                              {"helper1", 1, 0.381966f, false},
                              {"helper0", 0, -1.0f, false}};
        for (const Case &c : cases) {
            QTest::mouseClick(Child<QPushButton>(dialog, c.button), Qt::LeftButton);
            EXPECT_EQ(dialog.GetCropData()->iHelperType, c.type) << c.button;
            EXPECT_FLOAT_EQ(dialog.GetCropData()->fHelperRatio, c.ratio) << c.button;
            EXPECT_EQ(Child<QPushButton>(dialog, "flipX")->isEnabled(), c.flips) << c.button;
            EXPECT_EQ(Child<QPushButton>(dialog, "flipY")->isEnabled(), c.flips) << c.button;
        }
    });
}

TEST_F(CropWindowTest, SeriesModeAcceptsOnlyAChangedSelection)
{
    SetPicture(3000, 2000);
    CCropWindow dialog(nullptr, CCropWindow::eMODE_EXPOSURE_SERIES);
    const SCropResult result = Run(dialog, [&]() {
        auto *canvas = Child<CCropLabel>(dialog, "canvas");
        auto *accept = Child<QPushButton>(dialog, "accept");
        EXPECT_FALSE(Child<QWidget>(dialog, "captionRow")->isVisible());
        EXPECT_FALSE(accept->isEnabled());
        // Preset 0 (free): the left edge dragged past the right stops 40 short.
        auto *list = Child<GUI::CComboBox>(dialog, "aspectList");
        list->setCurrentIndex(ListIndex(dialog, CAspectRatio::eFREE));
        const CCropSelection *sel = canvas->Selection();
        const int right = sel->Selection().Right();
        Drag(canvas, sel->Handle(6).GetPos(), QPoint(right + 100, sel->Handle(6).GetPos().y()));
        EXPECT_EQ(sel->Selection().Left(), right - 40);
        EXPECT_TRUE(accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
    });
    EXPECT_FALSE(result.bRejected);
    EXPECT_TRUE(result.sCropData.bCropUsed);
    EXPECT_GT(result.sCropData.rcSelection.Left(), 0.8f);
    EXPECT_FLOAT_EQ(result.sCropData.rcSelection.Right(), 1.0f);
    EXPECT_FLOAT_EQ(result.sCropData.fAspectRatio, -1.0f);
}

TEST_F(CropWindowTest, UnderALockTheCornersAreOffAndEdgeDragsStayCentred)
{
    SetPicture(3000, 2000);
    CCropWindow dialog(nullptr, CCropWindow::eMODE_RESULT);
    Run(dialog, [&]() {
        auto *canvas = Child<CCropLabel>(dialog, "canvas");
        Child<GUI::CComboBox>(dialog, "aspectList")->setCurrentIndex(ListIndex(dialog, CAspectRatio::eMONITOR_16_9));
        const CCropSelection *sel = canvas->Selection();
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_FALSE(sel->Handle(corner).IsEnabled());
        const int centre = (sel->Selection().Left() + sel->Selection().Right()) / 2;
        const QPoint bottom = sel->Handle(5).GetPos();
        Drag(canvas, bottom, bottom - QPoint(0, 80));
        EXPECT_LT(sel->Selection().Bottom(), bottom.y() - 60);
        EXPECT_LE(std::abs((sel->Selection().Left() + sel->Selection().Right()) / 2 - centre), 1);
        const float ratio = float(sel->Selection().Width() + 1) / float(sel->Selection().Height() + 1);
        EXPECT_NEAR(ratio, 16.0f / 9.0f, 0.03f);
    });
}

TEST_F(CropWindowTest, KeysMoveTheSelectionAndADoubleClickRestoresTheDefault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[CropWindow]\nmoveLeft=Qt::Key_Left\nmoveRight=Qt::Key_Right\nmoveUp=Qt::Key_Up\n"
               "moveDown=Qt::Key_Down\n");
    file.close();
    CShortcutHelper shortcuts(path);

    SetPicture(3000, 2000);
    CCropWindow dialog(nullptr, CCropWindow::eMODE_RESULT);
    dialog.CreateShortcuts(&shortcuts);
    Run(dialog, [&]() {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto *canvas = Child<CCropLabel>(dialog, "canvas");
        Child<GUI::CComboBox>(dialog, "aspectList")
            ->setCurrentIndex(ListIndex(dialog, CAspectRatio::eMEDIUM_SMALLEST_UPRIGHT));
        const CCropSelection *sel = canvas->Selection();
        const Helper::SRangedRect<int> start = sel->Selection();
        const int width = start.Width();
        QTest::keyClick(canvas, Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(sel->Selection().Left(), start.Left() - 5);
        EXPECT_EQ(sel->Selection().Width(), width);
        QTest::keyClick(canvas, Qt::Key_Right);
        EXPECT_EQ(sel->Selection().Left(), start.Left() - 4);
        for (int i = 0; i < 100; ++i)
            QTest::keyClick(canvas, Qt::Key_Left, Qt::ControlModifier);
        EXPECT_EQ(sel->Selection().Left(), sel->Frame().Left());
        EXPECT_EQ(sel->Selection().Width(), width);

        // A double click outside the selection does nothing, inside it
        // brings the default back.
        const QPoint outside(sel->Frame().Right() - 2, sel->Frame().Top() + 50);
        Mouse(canvas, QEvent::MouseButtonDblClick, outside, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(sel->Selection().Left(), sel->Frame().Left());
        const QPoint inside = sel->Handle(CCropSelection::iMOVE_HANDLE).GetPos();
        Mouse(canvas, QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
        EXPECT_TRUE(sel->Selection() == start);
        EXPECT_TRUE(sel->HasDefaultSelection());
    });
}

TEST_F(CropWindowTest, WithoutAPictureOnlyTheFreePresetIsOffered)
{
    CCropWindow dialog(nullptr, CCropWindow::eMODE_RESULT);
    const SCropResult result = Run(dialog, [&]() {
        auto *list = Child<GUI::CComboBox>(dialog, "aspectList");
        EXPECT_EQ(list->count(), 1);
        EXPECT_FALSE(list->isEnabled());
        EXPECT_FALSE(Child<QDoubleSpinBox>(dialog, "valueA")->isEnabled());
        EXPECT_FALSE(Child<CCropLabel>(dialog, "canvas")->HasSelection());
        QTest::mouseClick(Child<QPushButton>(dialog, "accept"), Qt::LeftButton);
    });
    EXPECT_FALSE(result.bRejected);
    EXPECT_FALSE(result.sCropData.bCropUsed);

    CCropWindow series(nullptr, CCropWindow::eMODE_EXPOSURE_SERIES);
    Run(series, [&]() { EXPECT_FALSE(Child<QPushButton>(series, "accept")->isEnabled()); });
}

TEST_F(CropWindowTest, CanvasDrawsTheCaptionBoxWhenAsked)
{
    SetPicture(3000, 2000);
    CCropWindow dialog(nullptr, CCropWindow::eMODE_RESULT);
    Run(dialog, [&]() {
        auto *canvas = Child<CCropLabel>(dialog, "canvas");
        Child<QLineEdit>(dialog, "caption")->setText(QStringLiteral("Caption text"));
        // The picture is grey 128: the box over it gives 96.
        auto boxPixels = [&]() {
            const QImage shot = canvas->grab().toImage();
            int n = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    n += shot.pixel(x, y) == qRgb(96, 96, 96);
            return n;
        };
        EXPECT_EQ(boxPixels(), 0);
        QTest::mouseClick(Child<QPushButton>(dialog, "background"), Qt::LeftButton);
        EXPECT_TRUE(dialog.GetCropData()->bTextBackground);
        EXPECT_GT(boxPixels(), 100);
    });
}

// --- caption layout --------------------------------------------------------------

QImage CaptionImage(int dpi, const SCropData &data)
{
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    QPainter painter(&image);
    CCropWindow::DrawText(painter, data);
    return image;
}

TEST(CropCaption, SameOnEveryResolutionInsideTheMarginsWithoutABox)
{
    SCropData data;
    data.strText = QStringLiteral("Tavinor Caption Wg");
    data.bTextBackground = true; // asks for a box, which this form never draws
    for (bool bottom : {true, false}) {
        data.bTextBottom = bottom;
        const QImage at96 = CaptionImage(96, data);
        const QImage at300 = CaptionImage(300, data);
        EXPECT_TRUE(at96 == at300) << bottom;
        // Every drawn pixel is white (antialiased edges only vary alpha).
        int first = -1, last = -1, drawn = 0;
        const QImage plain = at96.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const QRgb p = plain.pixel(x, y);
                if (qAlpha(p) == 0)
                    continue;
                EXPECT_EQ(p & 0xFFFFFFu, 0xFFFFFFu) << x << "," << y;
                ++drawn;
                if (first < 0)
                    first = y;
                last = y;
            }
        EXPECT_GT(drawn, 50);
        ASSERT_GE(first, 0);
        EXPECT_GE(first, 15);
        EXPECT_LE(last, 284);
        // Text about 10 pixels high at the chosen edge.
        if (bottom)
            EXPECT_GE(first, 284 - 14);
        else
            EXPECT_LE(last, 15 + 14);
    }
}

TEST(CropCaption, NothingForAnUnknownSizeAndABoxOnlyWhereAllowed)
{
    SCropData data;
    data.strText = QStringLiteral("Caption");
    data.iTextSize = 3;
    EXPECT_TRUE(CaptionImage(96, data) == CaptionImage(96, SCropData()));
    data.iTextSize = -1;
    EXPECT_TRUE(CaptionImage(96, data) == CaptionImage(96, SCropData()));

    data.iTextSize = 1;
    data.bTextBackground = true;
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        Helper::SRangedRect<int> rect;
        rect.SetRange(Helper::SRange<int>(0, 400), Helper::SRange<int>(0, 300));
        rect.Set(0, 0, 400, 300);
        CCropLabel::DrawText(painter, rect, data, true);
    }
    int box = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            box += image.pixel(x, y) == qRgba(64, 64, 64, 128);
    EXPECT_GT(box, 100);
}

} // namespace
