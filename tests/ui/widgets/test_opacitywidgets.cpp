#include "ui/widgets/opacitywidgets.h"

#include "sliderdrive.h"

#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

GUI::COpacitySlider *shownSlider(QWidget &window, int min, int max)
{
    auto *layout = new QVBoxLayout(&window);
    auto *slider = new GUI::COpacitySlider(min, max, &window);
    slider->setFixedWidth(420);
    layout->addWidget(slider);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return slider;
}

TEST(COpacitySliderTest, StartsInTheMiddleTruncatingTowardZero)
{
    GUI::COpacitySlider slider(0, 100);
    EXPECT_EQ(slider.GetValue(), 50);
    EXPECT_EQ(slider.GetResetValue(), 50);
    EXPECT_EQ(slider.GetNeutralValue(), 50);
    EXPECT_EQ(slider.orientation(), Qt::Horizontal);
    GUI::COpacitySlider negative(-5, 0);
    EXPECT_EQ(negative.GetValue(), -2);
}

TEST(COpacitySliderTest, SetValueClampsAndReportsRealChangesOnly)
{
    GUI::COpacitySlider slider(0, 100);
    QSignalSpy changed(&slider, &GUI::COpacitySlider::SigValueChanged);
    slider.SetValue(150, false);
    EXPECT_EQ(slider.GetValue(), 100);
    EXPECT_EQ(changed.count(), 1);
    slider.SetValue(100, false);
    EXPECT_EQ(changed.count(), 1);
    slider.SetValue(30, true);
    slider.SetValue(30, false); // already taken over silently
    EXPECT_EQ(changed.count(), 1);
}

TEST(COpacitySliderTest, DoubleClickOnTheHandleReturnsToTheResetValue)
{
    QWidget window;
    GUI::COpacitySlider *slider = shownSlider(window, 0, 100);
    SliderDrive::dragTo(slider, 80);
    ASSERT_EQ(slider->GetValue(), 80);

    QSignalSpy changed(slider, &GUI::COpacitySlider::SigValueChanged);
    SliderDrive::doubleClickSequence(slider, SliderDrive::handleCentreAt(slider, 80));
    EXPECT_EQ(slider->GetValue(), 50);
    EXPECT_EQ(changed.count(), 1);

    // A double click beside the handle is only a press.
    const QPoint beside(slider->width() - 2, slider->height() / 2);
    SliderDrive::doubleClickSequence(slider, beside);
    EXPECT_EQ(slider->GetValue(), 50);
    EXPECT_EQ(changed.count(), 1);
}

TEST(COpacitySliderTest, ArrowKeysStepAndTheFirstStepFromTheMinimumSnaps)
{
    GUI::COpacitySlider slider(1, 100);
    slider.setSingleStep(10);
    slider.SetQuantisationEnabled(true);
    slider.SetValue(1, true);
    QSignalSpy changed(&slider, &GUI::COpacitySlider::SigValueChanged);

    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.GetValue(), 10);
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.GetValue(), 20);
    slider.SetValue(15, true);
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.GetValue(), 25);
    QTest::keyClick(&slider, Qt::Key_Left);
    EXPECT_EQ(slider.GetValue(), 15);
    EXPECT_EQ(changed.count(), 4);

    slider.setEnabled(false);
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_Left);
    EXPECT_EQ(slider.GetValue(), 15);
}

TEST(COpacitySliderTest, OtherKeysRepeatOncePerInputDelay)
{
    GUI::COpacitySlider slider(0, 100);
    slider.SetInputDelay(5000);
    EXPECT_EQ(slider.GetInputDelay(), 1000);
    slider.SetInputDelay(-1);
    EXPECT_EQ(slider.GetInputDelay(), 0);
    slider.SetInputDelay(1000);

    QTest::keyClick(&slider, Qt::Key_Up);
    QTest::keyClick(&slider, Qt::Key_Up); // dropped while the delay runs
    EXPECT_EQ(slider.GetValue(), 51);
}

TEST(COpacitySliderTest, HandleTakesTheModifiedColourAwayFromNeutral)
{
    QWidget window;
    GUI::COpacitySlider *slider = shownSlider(window, 0, 100);
    slider->SetNeutralValueEnabled(true);
    slider->SetModifiedColor(QColor("#00ff00"));
    slider->SetStyleSheet("stop:0 #000000, stop:1 #ffffff");
    const QString groove = "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                           "stop:0 #000000, stop:1 #ffffff); }";
    EXPECT_EQ(slider->styleSheet(), groove);

    slider->SetValue(60, false);
    EXPECT_EQ(slider->styleSheet(), groove + "QSlider::handle:horizontal { background: #00ff00; }"
                                             "QSlider::handle:horizontal:hover { background: "
                                             + QColor("#00ff00").lighter(130).name() + "; }");
    EXPECT_FALSE(slider->HasNeutralValue());
    slider->SetValue(50, false);
    EXPECT_EQ(slider->styleSheet(), groove);
    EXPECT_TRUE(slider->HasNeutralValue());
}

TEST(COpacitySliderTest, WheelWithoutFocusLeavesTheValue)
{
    QWidget window;
    GUI::COpacitySlider *slider = shownSlider(window, 0, 100);
    window.setFocus();
    SliderDrive::wheel(slider, slider->rect().center());
    EXPECT_EQ(slider->GetValue(), 50);
}

TEST(CCheckBoxTest, SetValueReportsOnce)
{
    GUI::CCheckBox box;
    QSignalSpy changed(&box, &GUI::CCheckBox::SigValueChanged);
    box.SetValue(true, false);
    EXPECT_TRUE(box.GetValue());
    EXPECT_EQ(changed.count(), 1);
    box.click();
    EXPECT_FALSE(box.GetValue());
    EXPECT_EQ(changed.count(), 2);

    box.SetNeutralValueEnabled(true);
    box.SetModifiedColor(QColor("#123456"));
    box.SetValue(true, true);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(box.styleSheet(), "QCheckBox::indicator:checked { background: #123456; }"
                                "QCheckBox::indicator:unchecked { background: #123456; }");
}

TEST(CContextMenuPushButtonTest, ReportsOnlyWithAnIdAndWhileCheckedWhenAsked)
{
    GUI::CContextMenuPushButton button;
    button.setCheckable(true);
    QSignalSpy menu(&button, &GUI::CContextMenuPushButton::SigContextMenu);
    auto rightClick = [&button] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(40, 30));
        QApplication::sendEvent(&button, &event);
        return event.isAccepted();
    };
    EXPECT_FALSE(rightClick()); // left for the parent
    EXPECT_EQ(menu.count(), 0);

    button.SetContextMenuId(3);
    button.SetCheckedOnly(true);
    rightClick();
    EXPECT_EQ(menu.count(), 0);
    button.setChecked(true);
    rightClick();
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toInt(), 3);
    EXPECT_EQ(menu.at(0).at(1).toPoint(), QPoint(40, 30));
}

} // namespace
