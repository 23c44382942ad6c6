#include "ui/widgets/compoundslider.h"

#include "sliderdrive.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Records both signals in the order they come.
class SignalLog
{
public:
    explicit SignalLog(GUI::CSlider &slider)
    {
        QObject::connect(&slider, &GUI::CSlider::SigValueChanged, [this] { names << "value"; });
        QObject::connect(&slider, &GUI::CSlider::SigControlFinished, [this] { names << "finish"; });
    }
    QStringList names;
};

TEST(CSliderTest, AutomaticStepFollowsTheRange)
{
    struct Case {
        int min, max, step, start;
    };
    const Case cases[] = {{0, 100, 5, 50}, {-100, 100, 10, 0}, {0, 15000, 1000, 7500}, {0, 29, 1, 14}, {0, 30, 2, 15}};
    for (const Case &c : cases) {
        GUI::CSlider slider(nullptr, "n", "l", "r", "u", c.min, c.max, 0);
        EXPECT_EQ(slider.GetSingleStep(), c.step) << c.min << ".." << c.max;
        EXPECT_EQ(slider.GetValue(), c.start);
        EXPECT_EQ(slider.ValueBox()->GetValue(), c.start);
    }
}

TEST(CSliderTest, GratingCommitsTheNearestGridPoint)
{
    struct Case {
        int min, max, grating, in, out;
    };
    const Case cases[] = {{3, 100, 5, 10, 8}, {3, 100, 5, 11, 13}, {0, 100, 30, 100, 90}, {0, 100, 30, 105, 100},
                          {0, 100, 1, 47, 47}};
    for (const Case &c : cases) {
        GUI::CSlider slider(nullptr, "n", "l", "r", "u", c.min, c.max, 0);
        slider.SetGrating(c.grating);
        slider.SetValue(c.in, true);
        EXPECT_EQ(slider.GetValue(), c.out) << "grating " << c.grating << " of " << c.in;
        EXPECT_EQ(slider.InnerSlider()->GetValue(), c.out);
        EXPECT_EQ(slider.ValueBox()->GetValue(), c.out);
    }

    GUI::CSlider slider(nullptr, "n", "l", "r", "u", 0, 100, 0);
    slider.SetGrating(30);
    EXPECT_EQ(slider.GetSingleStep(), 30);
    slider.SetGrating(0);
    EXPECT_EQ(slider.GetGrating(), 1);
    slider.SetGrating(5);
    slider.SetSingleStep(7);
    EXPECT_EQ(slider.GetSingleStep(), 7);
    EXPECT_EQ(slider.GetGrating(), 1);
}

TEST(CSliderTest, ChangesArePassedOnAndFinishedOnce)
{
    GUI::CSlider slider(nullptr, "n", "l", "r", "u", 0, 100, 0);
    SignalLog log(slider);
    slider.SetValue(70, false);
    EXPECT_EQ(log.names, QStringList({"value", "finish"}));
    slider.SetValue(70, false);
    EXPECT_EQ(log.names.size(), 2);

    // A silent change leaves nothing pending, and a user change back to
    // that value is no change.
    log.names.clear();
    slider.SetValue(40, true);
    QTest::keyClick(slider.InnerSlider(), Qt::Key_Right);
    EXPECT_EQ(slider.GetValue(), 45);
    EXPECT_EQ(log.names, QStringList({"value", "finish"}));
    slider.SetValueFloat(0.4f, true);
    EXPECT_EQ(slider.GetValue(), 40);
    EXPECT_FLOAT_EQ(slider.GetValueFloat(), 0.4f);
}

TEST(CSliderTest, DragReportsAtReleaseUnlessSmooth)
{
    for (bool smooth : {false, true}) {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *slider = new GUI::CSlider(&window, "n", "l", "r", "u", 0, 100, 0);
        slider->setFixedWidth(420);
        slider->SetSingleStep(1);
        layout->addWidget(slider);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        slider->SetSmoothUpdate(smooth);
        SignalLog log(*slider);

        SliderDrive::grabAndMove(slider->InnerSlider(), 70);
        EXPECT_EQ(slider->GetValue(), 70);
        EXPECT_EQ(log.names, smooth ? QStringList({"value"}) : QStringList()) << smooth;
        SliderDrive::release(slider->InnerSlider(), SliderDrive::handleCentreAt(slider->InnerSlider(), 70));
        EXPECT_EQ(log.names, QStringList({"value", "finish"})) << smooth;
    }
}

TEST(CSliderTest, ReturnInTheValueBoxConfirmsAndMovesFocus)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *slider = new GUI::CSlider(&window, "n", "l", "r", "u", 0, 100, 60);
    layout->addWidget(slider);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(slider->ValueBox()->width(), 60);
    SignalLog log(*slider);

    slider->ValueBox()->setFocus();
    ASSERT_TRUE(slider->ValueBox()->hasFocus());
    slider->ValueBox()->selectAll();
    QTest::keyClicks(slider->ValueBox(), "73");
    EXPECT_TRUE(log.names.isEmpty()); // confirmed only by Return
    QTest::keyClick(slider->ValueBox(), Qt::Key_Return);
    EXPECT_EQ(slider->GetValue(), 73);
    EXPECT_EQ(slider->InnerSlider()->GetValue(), 73);
    EXPECT_EQ(log.names, QStringList({"value", "finish"}));
    EXPECT_TRUE(slider->InnerSlider()->hasFocus());
}

TEST(CSliderTest, OpacityFadesOnlyAControlWithoutValueBox)
{
    GUI::CSlider boxed(nullptr, "n", "l", "r", "u", 0, 100, 0);
    boxed.SetOpacity(0.3f);
    EXPECT_EQ(boxed.InnerSlider()->GetOpacity(), 1.0f);

    GUI::CSlider plain(nullptr, "n", "l", "r");
    plain.SetOpacity(0.3f);
    EXPECT_EQ(plain.InnerSlider()->GetOpacity(), 0.3f);
    EXPECT_EQ(plain.ValueBox(), nullptr);
    for (GUI::COpacityLabel *label : plain.findChildren<GUI::COpacityLabel *>())
        EXPECT_EQ(label->GetOpacity(), 0.3f) << label->text().toStdString();
}

TEST(CSpinBoxExtTest, StartsInTheMiddleAndClampsItsValues)
{
    GUI::CSpinBoxExt box(nullptr, 0, 200);
    EXPECT_EQ(box.GetValue(), 100);
    EXPECT_TRUE(box.HasResetValue());
    box.SetNeutralValue(500);
    EXPECT_EQ(box.GetNeutralValue(), 200);
    EXPECT_EQ(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_FALSE(box.keyboardTracking());

    QSignalSpy changed(&box, &GUI::CSpinBoxExt::SigValueChanged);
    box.SetValue(300, false);
    EXPECT_EQ(box.GetValue(), 200);
    box.Reset(false);
    EXPECT_EQ(box.GetValue(), 100);
    box.Reset(false);
    EXPECT_EQ(changed.count(), 2);
}

TEST(CSpinBoxExtTest, NumberIsColouredAwayFromTheNeutralValue)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new GUI::CSpinBoxExt(&window, -10, 10);
    layout->addWidget(box);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString base = "QSpinBox::up-button { width: 0px; height: 0px; } "
                         "QSpinBox::down-button { width: 0px; height: 0px; }";
    box->SetValue(5, true);
    EXPECT_EQ(box->styleSheet(), base); // marking off
    box->SetNeutralValueEnabled(true);
    box->SetModifiedColor(QColor("#0000ff"));
    EXPECT_EQ(box->styleSheet(), base); // takes effect with the next change
    box->SetValue(6, true);
    EXPECT_EQ(box->styleSheet(), base + "QSpinBox { color: #0000ff; }");
    box->SetValue(0, true);
    EXPECT_EQ(box->styleSheet(), base);

    window.setFocus();
    SliderDrive::wheel(box, box->rect().center());
    EXPECT_EQ(box->GetValue(), 0);
}

} // namespace
