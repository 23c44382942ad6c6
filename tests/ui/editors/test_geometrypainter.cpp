// The geometry-mask editor offscreen over a fake result picture, with a real
// position picker in geometry mode: the exchange of sets with the picker, the
// pool commands, the handle rules, pointer gestures on the canvas, the
// dialog's buttons, shortcuts and intensity menu while Show() runs (driven
// from a zero-time timer).
#include "ui/editors/geometrylabel.h"
#include "ui/editors/geometrypainter.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/stackeditor/positionpicker.h"
#include "ui/widgets/fakewidgethost.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/opacitywidgets.h"

#include "testpicture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

namespace {

using V = SGeometryData;

class GeometryTest : public ::testing::Test
{
protected:
    GeometryTest() : picker(HDRPositionPicker::eGeometry, QString(), nullptr)
    {
        static TestPicture::Image image = TestPicture::uniform(600, 400, 0x8000);
        host.result = image.data.data();
        host.resultWidth = 600;
        host.resultHeight = 400;
        // As the main window does: every reported change is recomputed and
        // the editor refreshed.
        QObject::connect(&picker, &HDRPositionPicker::valueUpdated, &dialog, &CGeometryPainter::Refresh);
    }

    // Runs the dialog; body sees it shown (pointer inside) and ends it
    // (rejected when it does not). Returns Show()'s result.
    bool Run(const std::function<void()> &body, bool enter = true)
    {
        QTimer::singleShot(0, &dialog, [&]() {
            if (enter) {
                QEnterEvent event(QPointF(10, 10), QPointF(10, 10), dialog.mapToGlobal(QPointF(10, 10)));
                QApplication::sendEvent(&dialog, &event);
            }
            body();
            if (dialog.isVisible())
                dialog.reject();
        });
        return dialog.Show(&picker, QStringLiteral("<b>Kontrast</b>"));
    }

    template <typename T>
    T *Child(const char *name)
    {
        T *child = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget *canvas = dialog.Canvas();
        QMouseEvent event(type, QPointF(pos), canvas->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
    void Drag(QPoint from, QPoint to)
    {
        Mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    void SetSet(unsigned int s, int type, float value = 0.3f)
    {
        picker.SetGeometry(float(type), value, value, value, value, value, value, value, s);
    }
    std::array<float, 8> GetSet(unsigned int s) const
    {
        std::array<float, 8> f{};
        picker.GetGeometry(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], s);
        return f;
    }

    FakeWidgetHost host;
    HDRPositionPicker picker;
    CGeometryPainter dialog{nullptr};
};

TEST(GeometryDataTest, SetsReadTypeByRoundingAndClampValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float code;
        int type;
    };
    for (const Case &c : {Case{1.4f, V::ePOSITIVE}, Case{1.6f, V::eNEGATIVE}, Case{2.5f, V::eUNUSED},
                          Case{-1.0f, V::eUNUSED}, Case{nan, V::eUNUSED}, Case{0.5f, V::ePOSITIVE}}) {
        const float set[8] = {c.code, 1.5f, -0.2f, nan, inf, 0.25f, -inf, 1.0f};
        SGeometryData data;
        data.FromSet(set);
        EXPECT_EQ(data.iType, c.type) << c.code;
        // Values are read whatever the type: clamped, non-finite ones 0.
        const float expected[7] = {1.0f, 0.0f, 0.0f, 0.0f, 0.25f, 0.0f, 1.0f};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(data.Value(V::EValue(i)), expected[i]) << c.code << " value " << i;
    }
}

TEST_F(GeometryTest, DeletingCompactsTheSlotsAndWritesUnusedSetsAsZero)
{
    SetSet(0, 1, 0.1f);
    SetSet(1, 2, 0.2f);
    SetSet(2, 1, 0.3f);
    SetSet(5, 7, 0.9f); // not a type: unused
    Run([&]() {
        CGeometryLabel *canvas = dialog.Canvas();
        EXPECT_EQ(canvas->GetNumGeometries(), 3u);
        canvas->SelectGeometry(0);
        dialog.Refresh();
        QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
        Child<QPushButton>("deleteButton")->click();
        EXPECT_EQ(updated.count(), 1);
        // The highest remaining shape is selected, not a neighbour.
        EXPECT_EQ(canvas->GetSelectedGeometry(), 1u);
    });
    EXPECT_EQ(GetSet(0)[0], 2.0f);
    EXPECT_FLOAT_EQ(GetSet(0)[1], 0.2f);
    EXPECT_EQ(GetSet(1)[0], 1.0f);
    EXPECT_FLOAT_EQ(GetSet(1)[7], 0.3f);
    for (unsigned int s = 2; s < 32; ++s)
        EXPECT_EQ(GetSet(s)[0], 0.0f) << s;
}

TEST_F(GeometryTest, NextAndPreviousWrapOverTheUsedSlots)
{
    for (unsigned int s = 0; s < 3; ++s)
        SetSet(s, 1);
    struct Case {
        unsigned int selected; // above 31: none
        bool next;
        unsigned int expected;
    };
    const unsigned int none = CGeometryLabel::uiNONE;
    Run([&]() {
        CGeometryLabel *canvas = dialog.Canvas();
        for (const Case &c : {Case{2, true, 0}, Case{0, false, 2}, Case{none, true, 0}, Case{none, false, 2},
                              Case{1, true, 2}, Case{1, false, 0}}) {
            canvas->DeselectGeometries();
            canvas->SelectGeometry(c.selected);
            canvas->SelectOther(c.next);
            EXPECT_EQ(canvas->GetSelectedGeometry(), c.expected) << c.selected << " " << c.next;
        }
    });
}

TEST_F(GeometryTest, DuplicateAndInvertKeepTheValues)
{
    picker.SetGeometry(2.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.9f, 0.8f, 0);
    Run([&]() {
        CGeometryLabel *canvas = dialog.Canvas();
        canvas->SelectGeometry(0);
        dialog.Refresh();
        Child<QPushButton>("duplicateButton")->click();
        EXPECT_EQ(canvas->GetSelectedGeometry(), 1u);
        Child<QPushButton>("invertAllButton")->click();
    });
    const auto copy = GetSet(1);
    EXPECT_EQ(copy[0], 1.0f); // both inverted from negative
    EXPECT_EQ(GetSet(0)[0], 1.0f);
    const float expected[8] = {1.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.5f, 0.5f};
    for (int i = 1; i < 8; ++i)
        EXPECT_FLOAT_EQ(copy[i], expected[i]) << i;
}

TEST_F(GeometryTest, OpensWithOnlyAddDisplayAndFinishEnabled)
{
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    testing::internal::CaptureStdout();
    const bool result = Run([&]() {
        for (const char *name : {"resetButton", "invertButton", "duplicateButton", "deleteButton",
                                 "invertAllButton", "selectNextButton", "selectPreviousButton"})
            EXPECT_FALSE(Child<QPushButton>(name)->isEnabled()) << name;
        for (const char *name : {"addPositiveButton", "addNegativeButton", "displayNoneButton",
                                 "displaySingleButton", "displayAllButton", "finishButton"})
            EXPECT_TRUE(Child<QPushButton>(name)->isEnabled()) << name;
        for (const char *name : {"shapeSlider", "sharpnessSlider", "intensitySlider"})
            EXPECT_FALSE(Child<HDRSlider>(name)->isEnabled()) << name;
        // The title is plain text.
        EXPECT_EQ(Child<QLabel>("geometryTitle")->textFormat(), Qt::PlainText);

        Child<QPushButton>("addPositiveButton")->click();
        EXPECT_EQ(updated.count(), 1);
        EXPECT_EQ(dialog.Canvas()->GetSelectedGeometry(), 0u);
        EXPECT_EQ(Child<HDRSlider>("shapeSlider")->GetValueInt(), 50);
        EXPECT_EQ(Child<HDRSlider>("sharpnessSlider")->GetValueInt(), 50);
        EXPECT_EQ(Child<HDRSlider>("intensitySlider")->GetValueInt(), 100);
        EXPECT_TRUE(Child<HDRSlider>("shapeSlider")->isEnabled());
        // The window's close button rejects the dialog.
        dialog.close();
    });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(result);
    EXPECT_NE(out.find("CGeometryPainter::Show() -> Return value: 1"), std::string::npos);
    EXPECT_EQ(GetSet(0)[0], 1.0f);
    // Without a picker nothing is shown.
    EXPECT_FALSE(dialog.Show(nullptr, QString()));
}

TEST_F(GeometryTest, SideHandlesNeedAHalfExtentAbove42Pixels)
{
    SetSet(0, 1);
    Run([&]() {
        CGeometryLabel *canvas = dialog.Canvas();
        CGeometry *g = canvas->Geometry(0);
        ASSERT_FALSE(canvas->GetImageFrame().IsEmpty());
        g->SetPos(QPoint((canvas->GetImageFrame().Left() + canvas->GetImageFrame().Right()) / 2,
                         (canvas->GetImageFrame().Top() + canvas->GetImageFrame().Bottom()) / 2));
        struct Case {
            int halfWidth;
            bool topShown;
        };
        for (const Case &c : {Case{42, false}, Case{43, true}}) {
            g->SetRadius(QPoint(c.halfWidth, 60));
            ASSERT_EQ(g->GetRadius().x(), c.halfWidth);
            canvas->Update();
            // Handles 5 and 7 are top and bottom, 4 and 6 left and right.
            EXPECT_EQ(g->SizeControl()->Handle(5)->IsShown(), c.topShown) << c.halfWidth;
            EXPECT_EQ(g->SizeControl()->Handle(7)->IsShown(), c.topShown) << c.halfWidth;
            EXPECT_TRUE(g->SizeControl()->Handle(4)->IsShown());
            EXPECT_TRUE(g->SizeControl()->Handle(0)->IsShown());
        }
    });
}

TEST_F(GeometryTest, ACornerDraggedAcrossTheCentreStopsAt11Pixels)
{
    SetSet(0, 1, 0.5f);
    picker.SetGeometry(1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0);
    Run([&]() {
        CGeometryLabel *canvas = dialog.Canvas();
        CGeometry *g = canvas->Geometry(0);
        const QPoint c = g->GetCenter();
        // Hover and press the centre: selected, then moved by nothing.
        Drag(c, c);
        ASSERT_EQ(g->State(), CGeometry::eSELECTED);
        const QPoint corner = g->SizeControl()->Handle(0)->GetPos(); // top-left
        ASSERT_TRUE(g->SizeControl()->Handle(0)->IsShown());
        QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
        Drag(corner, c + QPoint(40, 30));
        EXPECT_EQ(g->GetRadius(), QPoint(11, 11));
        EXPECT_EQ(g->GetCenter(), c);
        const Helper::SRangedRect<int> box = g->GetDimension();
        EXPECT_EQ(box.Right() - c.x(), c.x() - box.Left());
        EXPECT_EQ(updated.count(), 1); // once per gesture
        // The body drags the centre.
        Drag(c, c + QPoint(20, -10));
        EXPECT_EQ(g->GetCenter(), c + QPoint(20, -10));
    });
}

TEST_F(GeometryTest, MoveShortcutsActOnceAndOnlyWithThePointerInside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[GeometryPainter]\nmoveLeft=Qt::Key_Left\nmoveRight=Qt::Key_Right\nmoveUp=Qt::Key_Up\n"
               "moveDown=Qt::Key_Down\ndeleteSelected=QKeySequence::Delete\n");
    file.close();
    CShortcutHelper helper(path);
    dialog.CreateShortcuts(&helper);
    // Six named keys without an entry give no shortcut.
    EXPECT_EQ(dialog.Shortcut(1), nullptr);
    EXPECT_EQ(dialog.Shortcut(5), nullptr);
    QShortcut *shiftLeft = dialog.Shortcut(6 + 4);
    ASSERT_NE(shiftLeft, nullptr);
    EXPECT_FALSE(shiftLeft->autoRepeat());
    EXPECT_EQ(shiftLeft->key(), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    SetSet(0, 1, 0.5f);
    Run([&]() {
        CGeometryLabel *canvas = dialog.Canvas();
        canvas->SelectGeometry(0);
        const QPoint c = canvas->Geometry(0)->GetCenter();
        emit shiftLeft->activated();
        EXPECT_EQ(canvas->Geometry(0)->GetCenter(), c - QPoint(5, 0));
        // The pointer leaves: the shortcuts are blocked.
        QCursor::setPos(dialog.geometry().bottomRight() + QPoint(200, 200));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&dialog, &leave);
        EXPECT_FALSE(dialog.ShowGeometries());
        emit shiftLeft->activated();
        EXPECT_EQ(canvas->Geometry(0)->GetCenter(), c - QPoint(5, 0));
    });
}

TEST_F(GeometryTest, TheMaskPreviewShowsOnlyWithThePointerInside)
{
    SetSet(0, 1, 0.5f);
    auto centrePixel = [&]() {
        const QImage image = dialog.Canvas()->pixmap().toImage();
        return image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF;
    };
    Run([&]() {
        Child<QPushButton>("displayAllButton")->click();
        EXPECT_EQ(dialog.DisplayGeometriesMode(), 2);
        EXPECT_NE(centrePixel(), 0x808080u);
        QCursor::setPos(dialog.geometry().bottomRight() + QPoint(200, 200));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&dialog, &leave);
        EXPECT_EQ(centrePixel(), 0x808080u);
    });
}

TEST_F(GeometryTest, IdleMarkerFlashes)
{
    SetSet(0, 1, 0.5f);
    Run([&]() {
        CGeometryLabel *canvas = dialog.Canvas();
        CGeometry *g = canvas->Geometry(0);
        QColor inner, outer;
        canvas->OnTimer(1000.0f);
        g->MarkerColours(&inner, &outer);
        EXPECT_EQ(inner, QColor(128, 255, 128));
        EXPECT_EQ(outer, QColor(0, 0, 0));
        canvas->OnTimer(1500.0f); // wraps to 500 ms
        EXPECT_FLOAT_EQ(canvas->FlashPhase(), 500.0f);
        g->MarkerColours(&inner, &outer);
        EXPECT_NEAR(inner.red(), 96, 1);
        EXPECT_NEAR(inner.green(), 160, 1);
        EXPECT_NEAR(outer.red(), 64, 1);
        // A selected marker is steady.
        canvas->SelectGeometry(0);
        g->MarkerColours(&inner, &outer);
        EXPECT_EQ(inner, QColor(128, 255, 128));
        EXPECT_EQ(outer, QColor(0, 0, 0));
    });
}

TEST_F(GeometryTest, IntensityMenuOnlyOnTheCheckedDisplayButton)
{
    Run([&]() {
        auto *single = Child<GUI::CContextMenuPushButton>("displaySingleButton");
        auto rightClick = [&]() {
            QWidget *seen = nullptr;
            QStringList checked;
            QTimer::singleShot(0, [&]() {
                if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                    seen = menu;
                    for (QAction *a : menu->actions())
                        if (a->isChecked())
                            checked << a->text();
                    menu->close();
                }
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), single->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(single, &event);
            QCoreApplication::processEvents();
            return std::make_pair(seen != nullptr, checked);
        };
        EXPECT_FALSE(rightClick().first);
        single->click();
        EXPECT_EQ(dialog.DisplayGeometriesMode(), 1);
        const auto [shown, checked] = rightClick();
        EXPECT_TRUE(shown);
        EXPECT_EQ(checked, QStringList{QStringLiteral("Darstellung normal")});
    });
}

TEST_F(GeometryTest, ResetAsksAndClearsEveryShape)
{
    SetSet(0, 1);
    SetSet(3, 2);
    Run([&]() {
        host.answerYes = false;
        Child<QPushButton>("resetButton")->click();
        EXPECT_EQ(dialog.Canvas()->GetNumGeometries(), 2u);
        host.answerYes = true;
        Child<QPushButton>("resetButton")->click();
        EXPECT_EQ(dialog.Canvas()->GetNumGeometries(), 0u);
    });
    for (unsigned int s = 0; s < 32; ++s)
        EXPECT_EQ(GetSet(s)[0], 0.0f);
}

} // namespace
