#include "ui/widgets/controls.h"

#include "sliderdrive.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class CButtonGroupTest : public ::testing::Test
{
protected:
    void build(bool allowUncheck)
    {
        group = std::make_unique<GUI::CButtonGroup>(allowUncheck);
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new GUI::CPushButton(&parent);
            buttons[i]->setCheckable(true);
            group->AddButton(buttons[i], 10 + i);
        }
        pressed = std::make_unique<QSignalSpy>(group.get(), &GUI::CButtonGroup::SigButtonPressed);
    }

    QWidget parent;
    GUI::CPushButton *buttons[3] = {};
    std::unique_ptr<GUI::CButtonGroup> group;
    std::unique_ptr<QSignalSpy> pressed;
};

TEST_F(CButtonGroupTest, ClickChecksOnlyThatButton)
{
    build(false);
    buttons[1]->click();
    EXPECT_EQ(group->GetEnabledId(), 11);
    EXPECT_EQ(group->GetEnabledIdx(), 1);
    buttons[2]->click();
    EXPECT_FALSE(buttons[1]->isChecked());
    EXPECT_TRUE(buttons[2]->isChecked());
    ASSERT_EQ(pressed->count(), 2);
    EXPECT_EQ(pressed->at(1).at(0).toInt(), 12);
}

TEST_F(CButtonGroupTest, CheckedButtonStaysCheckedWithoutUncheck)
{
    build(false);
    buttons[0]->click();
    pressed->clear();
    testing::internal::CaptureStdout();
    buttons[0]->click();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_EQ(pressed->count(), 0);
    EXPECT_EQ(out, "CButtonGroup::OnButtonClicked(): -1\n"
                   "CButtonGroup::OnButtonClicked(): -> Button cannot be disabled.\n");
}

TEST_F(CButtonGroupTest, CheckedButtonUnchecksWithUncheck)
{
    build(true);
    buttons[0]->click();
    buttons[0]->click();
    EXPECT_FALSE(buttons[0]->isChecked());
    EXPECT_EQ(group->GetEnabledId(), -1);
    ASSERT_EQ(pressed->count(), 2);
    EXPECT_EQ(pressed->at(1).at(0).toInt(), -1);
}

TEST_F(CButtonGroupTest, AddButtonRefusesDuplicatesAndBadIds)
{
    build(false);
    GUI::CPushButton extra(&parent);
    group->AddButton(&extra, 11);      // id in use
    group->AddButton(&extra, -1);      // negative id
    group->AddButton(nullptr, 20);     // no button
    group->AddButton(buttons[0], 20);  // button already held
    EXPECT_EQ(group->FindButtonByPtr(&extra), -1);
    EXPECT_EQ(group->FindButtonById(20), -1);
    EXPECT_FALSE(group->IsIndexValid(3));
}

TEST_F(CButtonGroupTest, ProgrammaticSelection)
{
    build(false);
    buttons[2]->click();
    pressed->clear();
    group->SetEnabledButtonById(7, false); // no such id: all unchecked, still reported
    EXPECT_EQ(group->GetEnabledIdx(), -1);
    ASSERT_EQ(pressed->count(), 1);
    EXPECT_EQ(pressed->at(0).at(0).toInt(), 7);

    group->SetEnabledButtonByIdx(7, false); // out of range: nothing
    EXPECT_EQ(pressed->count(), 1);
    group->SetEnabledButtonByIdx(1, true);
    EXPECT_EQ(group->GetEnabledId(), 11);
    EXPECT_EQ(pressed->count(), 1);
}

TEST(CComboBoxTest, SelectionByDataAndListClosing)
{
    GUI::CComboBox combo;
    EXPECT_EQ(combo.focusPolicy(), Qt::StrongFocus);
    combo.addItem("a", 1);
    combo.addItem("b", QStringLiteral("x"));
    combo.addItem("c");
    EXPECT_EQ(combo.NumSelectableItems(), 2);

    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
    combo.SetCurrentIndexByData(QStringLiteral("x"), true);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(changed.count(), 0);
    combo.SetCurrentIndexByData(QStringLiteral("X"), false); // exact match only
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.SetCurrentIndex(0, false);
    EXPECT_EQ(changed.count(), 1);

    QSignalSpy closed(&combo, &GUI::CComboBox::SigListClosed);
    combo.hidePopup();
    EXPECT_EQ(closed.count(), 0);
    combo.showPopup();
    combo.hidePopup();
    combo.hidePopup();
    EXPECT_EQ(closed.count(), 1);
}

TEST(CComboBoxTest, EnableEntryOnlyForStandardModels)
{
    GUI::CComboBox combo;
    combo.addItems({"a", "b"});
    combo.EnableEntry(1, false);
    combo.EnableEntry(5, false);
    auto *model = qobject_cast<QStandardItemModel *>(combo.model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(1)->isSelectable());
    EXPECT_TRUE(model->item(0)->isSelectable());

    GUI::CComboBox other;
    QStringListModel list({"a"});
    other.setModel(&list);
    other.EnableEntry(0, false);
    EXPECT_TRUE(list.flags(list.index(0)).testFlag(Qt::ItemIsSelectable));
}

TEST(CComboBoxTest, WheelWithoutFocusLeavesTheSelection)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *combo = new GUI::CComboBox(&window);
    combo->addItems({"a", "b", "c"});
    layout->addWidget(combo);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setFocus();
    SliderDrive::wheel(combo, combo->rect().center());
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST(CPushButtonTest, ModifiedBorder)
{
    GUI::CPushButton button;
    button.SetModifiedColor(QColor("#00ff00"));
    button.SetModified(true);
    EXPECT_EQ(button.styleSheet(), "QPushButton { border: 2px solid #00ff00; }");
    button.setStyleSheet("QPushButton { color: red; }");
    button.SetModified(false);
    EXPECT_TRUE(button.styleSheet().isEmpty());

    button.setCheckable(true);
    QSignalSpy toggled(&button, &QPushButton::toggled);
    button.SetChecked(true, true);
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_FALSE(button.signalsBlocked());
}

TEST(QLineEditExtTest, ReturnAndTabFinishOnceAClickElsewhereNever)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new GUI::QLineEditExt(&window);
    auto *other = new GUI::QLineEditExt(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    QSignalSpy finished(edit, &GUI::QLineEditExt::SigEditingFinished);

    edit->setFocus();
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);

    QTest::keyClicks(edit, "d");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(finished.count(), 2);
    EXPECT_TRUE(other->hasFocus());

    edit->setFocus();
    QTest::keyClicks(edit, "e");
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(finished.count(), 2);
}

TEST(CHideCapsuleTest, ShowsOneObjectAndDisablesTheOthers)
{
    GUI::CSliderHideCapsule capsule;
    GUI::CSlider *sliders[3];
    for (auto &slider : sliders) {
        slider = new GUI::CSlider(nullptr, "n", "l", "r");
        EXPECT_EQ(capsule.AddObject(slider), &slider - sliders);
    }
    EXPECT_EQ(capsule.AddObject(sliders[1]), 1);
    EXPECT_EQ(capsule.AddObject(nullptr), -1);
    EXPECT_EQ(capsule.count(), 4); // the placeholder and three pages

    capsule.SetActiveObject(2);
    EXPECT_EQ(capsule.currentIndex(), 3);
    EXPECT_TRUE(sliders[2]->IsEnabled());
    EXPECT_FALSE(sliders[0]->IsEnabled());
    EXPECT_FALSE(sliders[1]->IsEnabled());

    capsule.SetActiveObject(-1);
    EXPECT_EQ(capsule.currentIndex(), 0);
    for (GUI::CSlider *slider : sliders)
        EXPECT_FALSE(slider->IsEnabled());

    testing::internal::CaptureStdout();
    EXPECT_EQ(capsule.GetObject(5), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n");
}

TEST(CSectionFrameTest, BorderInTheSchemeColourWhenShown)
{
    GUI::CSectionFrame frame;
    EXPECT_EQ(frame.objectName(), "Frame");
    EXPECT_TRUE(frame.styleSheet().isEmpty());
    frame.show();
    EXPECT_EQ(frame.styleSheet(), "#Frame { border: 1px solid; border-color: #191919; }");
}

} // namespace
