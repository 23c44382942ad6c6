#include "ui/widgets/hdrslider.h"

#include "fakewidgethost.h"
#include "sliderdrive.h"

#include "MP_calc.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <climits>

namespace {

double g_now = 0.0;
double fakeClock() { return g_now; }

// Installs a clock the test moves by hand.
class FakeClock
{
public:
    explicit FakeClock(double start = 10000.0)
    {
        g_now = start;
        GUI::SetWallClock(&fakeClock);
    }
    ~FakeClock() { GUI::SetWallClock(nullptr); }
    void advance(double ms) { g_now += ms; }
};

// Records the three signals in the order they come.
class SignalLog
{
public:
    explicit SignalLog(HDRSlider &slider)
    {
        QObject::connect(&slider, &HDRSlider::valueUpdated, [this] { names << "value"; });
        QObject::connect(&slider, &HDRSlider::controlUpdated, [this] { names << "update"; });
        QObject::connect(&slider, &HDRSlider::controlFinished, [this] { names << "finish"; });
    }
    QStringList names;
};

HDRSlider *shownSlider(QWidget &window, int min, int max, bool smooth = false, unsigned snap = 1)
{
    auto *layout = new QVBoxLayout(&window);
    // No groove gradient: a groove style without a handle style leaves the
    // handle without a size, and the test grabs the handle the style draws.
    auto *slider = new HDRSlider(&window, "Name", "links", "rechts", "%", min, max, HDRSlider::kAutomaticStep, snap,
                                 smooth, " ", false);
    slider->setFixedWidth(420);
    layout->addWidget(slider);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return slider;
}

TEST(HDRSliderTest, AutomaticStepAndCentreFollowTheRange)
{
    struct Case {
        int min, max, step, centre;
    };
    const Case cases[] = {{0, 100, 5, 50}, {-100, 100, 10, 0}, {0, 1000, 50, 500}, {1, 100, 5, 50}, {0, 5, 1, 2}};
    for (const Case &c : cases) {
        HDRSlider slider(nullptr, "n", "l", "r", "u", c.min, c.max);
        EXPECT_EQ(slider.singleStep(), c.step) << c.min << ".." << c.max;
        EXPECT_EQ(slider.InnerSlider()->singleStep(), c.step);
        EXPECT_EQ(slider.GetCenterValueInt(), c.centre) << c.min << ".." << c.max;
    }
    // Any other step code is the step itself.
    HDRSlider fixed(nullptr, "n", "l", "r", "u", 0, 100, 1, 1, false, " ", false);
    EXPECT_EQ(fixed.singleStep(), 1);
}

TEST(HDRSliderTest, RelativeSettersUseTheirOwnRounding)
{
    HDRSlider slider(nullptr, "n", "l", "r", "u", 0, 100);
    struct Case {
        float x;
        int expected;
    };
    // Range + 1 buckets, truncated; the input limited to 0..1.
    for (const Case &c : {Case{0.5f, 50}, Case{1.0f, 100}, Case{0.999f, 100}, Case{0.0f, 0}, Case{1.7f, 100},
                          Case{-3.0f, 0}}) {
        slider.SetValueF(c.x);
        EXPECT_EQ(slider.GetValueInt(), c.expected) << c.x;
        EXPECT_EQ(slider.InnerSlider()->value(), c.expected);
        EXPECT_EQ(slider.ValueBox()->value(), c.expected);
    }
    slider.SetValueFloat(0.125f); // 12.5 rounded away from zero
    EXPECT_EQ(slider.GetValueInt(), 13);

    HDRSlider shifted(nullptr, "n", "l", "r", "u", 1, 100);
    shifted.SetValueF(0.5f);
    EXPECT_EQ(shifted.GetValueInt(), 51);
    shifted.SetCenterValueF(0.5f);
    EXPECT_EQ(shifted.GetCenterValueInt(), 50);

    HDRSlider empty(nullptr, "n", "l", "r", "u", 7, 7);
    EXPECT_EQ(empty.GetValueFloat(), 0.0f);
}

TEST(HDRSliderTest, RelativeValueRoundTripsEveryValue)
{
    for (const auto &[min, max] : {std::pair{0, 100}, std::pair{-100, 100}, std::pair{1, 200}, std::pair{10, 100}}) {
        HDRSlider slider(nullptr, "n", "l", "r", "u", min, max);
        for (int v = min; v <= max; ++v) {
            slider.SetValueInt(v);
            slider.SetValueF(slider.GetValueF());
            ASSERT_EQ(slider.GetValueInt(), v) << min << ".." << max;
        }
    }
}

TEST(HDRSliderTest, SnapGoesToTheNearestMultipleHalvesUp)
{
    struct Case {
        unsigned snap;
        int in, out;
    };
    const Case cases[] = {{5, 12, 10}, {5, 13, 15}, {10, 14, 10}, {10, 15, 20}, {10, -14, -10},
                          {10, -15, -10}, {10, -16, -20}, {1, 7, 7}, {0, 7, 7}};
    for (const Case &c : cases) {
        HDRSlider slider(nullptr, "n", "l", "r", "u", -100, 100, 1, c.snap, false, " ", false);
        slider.SetValueInt(c.in);
        EXPECT_EQ(slider.GetValueInt(), c.out) << "snap " << c.snap << " of " << c.in;
        EXPECT_EQ(slider.InnerSlider()->value(), c.out);
    }
}

TEST(HDRSliderTest, ProgrammaticSettersNeverReport)
{
    HDRSlider slider(nullptr, "n", "l", "r", "u", 0, 100);
    SignalLog log(slider);
    slider.SetValueInt(30);
    slider.SetValueF(0.7f);
    slider.SetResetToValueF(0.2f);
    slider.SetToCenterValue();
    EXPECT_TRUE(log.names.isEmpty());
}

TEST(HDRSliderTest, DragWithoutSmoothUpdateReportsOnceAtRelease)
{
    QWidget window;
    HDRSlider *slider = shownSlider(window, 0, 100);
    slider->SetValueInt(20);
    SignalLog log(*slider);

    SliderDrive::grabAndMove(slider->InnerSlider(), 70);
    EXPECT_TRUE(slider->InnerSlider()->isSliderDown());
    EXPECT_EQ(slider->InnerSlider()->value(), 70);
    EXPECT_EQ(slider->ValueBox()->value(), 70); // the box follows
    EXPECT_EQ(slider->GetValueInt(), 20);       // the value does not
    EXPECT_TRUE(log.names.isEmpty());

    SliderDrive::release(slider->InnerSlider(), SliderDrive::handleCentreAt(slider->InnerSlider(), 70));
    EXPECT_EQ(slider->GetValueInt(), 70);
    EXPECT_EQ(log.names, QStringList({"value", "finish"}));
}

TEST(HDRSliderTest, DragWithSmoothUpdateReportsEveryStep)
{
    QWidget window;
    HDRSlider *slider = shownSlider(window, 0, 100, true);
    slider->SetResetToValueF(0.2f);
    SignalLog log(*slider);

    SliderDrive::grabAndMove(slider->InnerSlider(), 40);
    EXPECT_EQ(slider->GetValueInt(), 40);
    SliderDrive::move(slider->InnerSlider(), SliderDrive::handleCentreAt(slider->InnerSlider(), 60));
    EXPECT_EQ(slider->GetValueInt(), 60);
    EXPECT_EQ(log.names, QStringList({"value", "update", "value", "update"}));

    log.names.clear();
    SliderDrive::release(slider->InnerSlider(), SliderDrive::handleCentreAt(slider->InnerSlider(), 60));
    EXPECT_EQ(log.names, QStringList({"finish"}));
}

TEST(HDRSliderTest, TwoQuickHandlePressesReturnToTheCentre)
{
    FakeClock clock;
    QWidget window;
    HDRSlider *slider = shownSlider(window, 0, 100);
    QSlider *inner = slider->InnerSlider();
    slider->SetCenterValueInt(30);
    slider->SetValueInt(80);
    SignalLog log(*slider);

    const QPoint at80 = SliderDrive::handleCentreAt(inner, 80);
    SliderDrive::press(inner, at80);
    SliderDrive::release(inner, at80);
    EXPECT_EQ(slider->GetValueInt(), 80);

    log.names.clear();
    clock.advance(50);
    SliderDrive::press(inner, at80);
    EXPECT_EQ(slider->GetValueInt(), 30);
    SliderDrive::release(inner, SliderDrive::handleCentreAt(inner, 30));
    EXPECT_EQ(slider->GetValueInt(), 30);
    EXPECT_EQ(log.names, QStringList({"value", "finish"}));

    // Presses 201 ms apart are two single presses.
    const QPoint at30 = SliderDrive::handleCentreAt(inner, 30);
    slider->SetValueInt(30);
    clock.advance(500);
    SliderDrive::press(inner, at30);
    SliderDrive::release(inner, at30);
    slider->SetCenterValueInt(90);
    clock.advance(201);
    SliderDrive::press(inner, at30);
    SliderDrive::release(inner, at30);
    EXPECT_EQ(slider->GetValueInt(), 30);

    // Without double-click reset nothing happens.
    slider->m_bDoubleClickReset = false;
    clock.advance(10);
    SliderDrive::press(inner, at30);
    SliderDrive::release(inner, at30);
    EXPECT_EQ(slider->GetValueInt(), 30);
}

TEST(HDRSliderTest, KeyPressesRepeatAtMostEveryHundredMilliseconds)
{
    FakeClock clock;
    QWidget window;
    HDRSlider *slider = shownSlider(window, 0, 100);
    slider->SetValueInt(50);
    SignalLog log(*slider);
    slider->InnerSlider()->setFocus();

    QTest::keyClick(slider->InnerSlider(), Qt::Key_Right);
    QTest::keyClick(slider->InnerSlider(), Qt::Key_Right);
    EXPECT_EQ(slider->GetValueInt(), 55);
    EXPECT_EQ(log.names, QStringList({"value", "finish"}));

    clock.advance(99);
    QTest::keyClick(slider->InnerSlider(), Qt::Key_Right);
    EXPECT_EQ(slider->GetValueInt(), 55);
    clock.advance(1);
    QTest::keyClick(slider->InnerSlider(), Qt::Key_Right);
    EXPECT_EQ(slider->GetValueInt(), 60);
}

TEST(HDRSliderTest, ClickBesideTheHandleJumpsToThePlace)
{
    QWidget window;
    HDRSlider *slider = shownSlider(window, 0, 100);
    slider->SetValueInt(50);
    SignalLog log(*slider);
    QSlider *inner = slider->InnerSlider();
    const int y = inner->height() / 2;

    SliderDrive::press(inner, QPoint(inner->width() - 1, y));
    SliderDrive::release(inner, QPoint(inner->width() - 1, y));
    EXPECT_EQ(slider->GetValueInt(), 100);
    EXPECT_EQ(log.names, QStringList({"value", "finish"}));

    // trunc(-1 + 102 * x / w): the quarter lands on 24.
    const int quarter = inner->width() / 4;
    SliderDrive::press(inner, QPoint(quarter, y));
    SliderDrive::release(inner, QPoint(quarter, y));
    EXPECT_EQ(slider->GetValueInt(), int(-1.0f + 102.0f * float(quarter) / float(inner->width())));
}

TEST(HDRSliderTest, WheelOverAnUnfocusedSliderScrollsThePanel)
{
    QScrollArea area;
    area.resize(480, 120);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *slider = new HDRSlider(content, "Name", "l", "r", "%", 0, 100);
    layout->addWidget(slider);
    layout->addSpacing(2000);
    area.setWidget(content);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    slider->SetValueInt(50);
    ASSERT_EQ(area.verticalScrollBar()->value(), 0);
    area.setFocus(); // the value box took the focus when the window showed
    ASSERT_FALSE(slider->ValueBox()->hasFocus());

    SliderDrive::wheel(slider->InnerSlider(), slider->InnerSlider()->rect().center());
    SliderDrive::wheel(slider->ValueBox(), slider->ValueBox()->rect().center());
    EXPECT_EQ(slider->GetValueInt(), 50);
    EXPECT_EQ(slider->ValueBox()->value(), 50);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
}

TEST(HDRSliderTest, DisabledValueBoxHidesItsNumber)
{
    QWidget window;
    HDRSlider *slider = shownSlider(window, 0, 100);
    slider->SetEnabled(false);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_TRUE(slider->ValueBox()->styleSheet().contains("QSpinBox { color : rgba("));
    slider->SetEnabled(true);
    EXPECT_FALSE(slider->ValueBox()->styleSheet().contains("color"));
}

TEST(HDRSliderTest, HiddenMidAreaKeepsTheEndTexts)
{
    HDRSlider plain(nullptr, "links", "rechts");
    plain.show();
    EXPECT_FALSE(plain.ValueBox()->isVisible());
    EXPECT_EQ(plain.minimum(), 0);
    EXPECT_EQ(plain.maximum(), 100);
}

TEST(HDRSliderTest, RadiusModeFollowsTheCalculationQuality)
{
    FakeWidgetHost host;
    const float savedQuality = MP_UI_GetCalculationQuality();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *slider = new HDRSlider(&window, "Radius", "l", "r", "px", 1, 500);
    layout->addWidget(slider);
    slider->m_bRadiusMode = true;
    slider->SetValueInt(250);
    slider->SetCenterValueInt(100);

    MP_UI_SetCalculationQuality(0.5f);
    testing::internal::CaptureStdout();
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    slider->repaint();
    EXPECT_EQ(slider->maximum(), 500);

    MP_UI_SetCalculationQuality(1.0f);
    slider->repaint();
    slider->repaint();
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetCalculationQuality(savedQuality);

    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 1000);
    EXPECT_EQ(slider->InnerSlider()->maximum(), 1000);
    EXPECT_EQ(slider->ValueBox()->maximum(), 1000);
    EXPECT_NEAR(slider->GetValueF(), 249.0f / 499.0f, 1.0f / 999.0f);
    EXPECT_EQ(slider->GetCenterValueInt(), 199); // (100 - 1) * 1000 / 500 + 1, rounded
    EXPECT_EQ(out, "SliderMax from 500 to 1000\n");
    EXPECT_EQ(host.radiusTexts.value(0), QStringLiteral("Radius"));
    EXPECT_FLOAT_EQ(MP_UI_GetActualRadiusSize(), 1.0f + slider->GetValueF() * 999.0f);
}

} // namespace
