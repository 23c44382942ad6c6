#include "ui/shell/globalstate.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Records what it is told; answers through `finish`.
class Receiver : public IGlobalStateReceiver
{
public:
    void eventActivate() override { ++activated; }
    void eventDeactivate() override { ++deactivated; }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        types << event->type();
        return finish ? finish(event) : false;
    }

    std::function<bool(QEvent *)> finish;
    QList<QEvent::Type> types;
    int activated = 0;
    int deactivated = 0;
};

// A widget that counts the mouse moves reaching it.
class MoveCounter : public QWidget
{
public:
    MoveCounter() { setMouseTracking(true); }
    int moves = 0;

protected:
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
};

class GlobalStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        button = new QPushButton(QStringLiteral("Knopf"));
        edit = new QLineEdit;
        mover = new MoveCounter;
        mover->setFixedSize(50, 50);
        layout->addWidget(button);
        layout->addWidget(edit);
        layout->addWidget(mover);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { CGlobalState::DeleteInstance(); }

    void moveOver(QWidget *widget)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), widget->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    QWidget window;
    QPushButton *button = nullptr;
    QLineEdit *edit = nullptr;
    MoveCounter *mover = nullptr;
};

TEST_F(GlobalStateTest, CaptureEatsButtonsAndKeysButNotMoves)
{
    Receiver receiver;
    QSignalSpy clicked(button, &QPushButton::clicked);
    CGlobalState::Activate(&receiver);
    EXPECT_EQ(receiver.activated, 1);

    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A);
    moveOver(mover);

    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(receiver.types.contains(QEvent::MouseButtonPress));
    EXPECT_TRUE(receiver.types.contains(QEvent::MouseButtonRelease));
    EXPECT_TRUE(receiver.types.contains(QEvent::KeyPress));
    EXPECT_TRUE(receiver.types.contains(QEvent::KeyRelease));
    EXPECT_FALSE(receiver.types.contains(QEvent::MouseMove));
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(mover->moves, 1);
    EXPECT_EQ(receiver.deactivated, 0);
}

TEST_F(GlobalStateTest, FinishingPressEndsCaptureAndReachesItsTarget)
{
    Receiver receiver;
    receiver.finish = [](QEvent *event) { return event->type() == QEvent::MouseButtonPress; };
    QSignalSpy clicked(button, &QPushButton::clicked);
    CGlobalState::Activate(&receiver);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(receiver.deactivated, 1);
    EXPECT_EQ(receiver.types, QList<QEvent::Type>{QEvent::MouseButtonPress});
    // The instance stays, no longer filtering: later input is not captured.
    EXPECT_NE(CGlobalState::Instance(), nullptr);
    QTest::keyClick(edit, Qt::Key_B);
    EXPECT_EQ(edit->text(), QStringLiteral("b"));
    EXPECT_EQ(receiver.types.size(), 1);
}

TEST_F(GlobalStateTest, ActivateReplacesWithoutTellingTheFirst)
{
    Receiver first;
    Receiver second;
    CGlobalState::Activate(&first);
    CGlobalState::Activate(&second);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(first.deactivated, 0);
    EXPECT_TRUE(first.types.isEmpty());
    EXPECT_FALSE(second.types.isEmpty());

    CGlobalState::DeleteInstance();
    EXPECT_EQ(CGlobalState::Instance(), nullptr);
    CGlobalState::Deactivate(); // nothing to end
    EXPECT_EQ(second.deactivated, 0);
}

// A receiver that hands the capture to another from inside its own filter.
TEST_F(GlobalStateTest, ReceiverMayStartNextCaptureFromItsFilter)
{
    Receiver next;
    Receiver first;
    first.finish = [&next](QEvent *event) {
        if (event->type() == QEvent::MouseButtonPress)
            CGlobalState::Activate(&next);
        return false;
    };
    QSignalSpy clicked(button, &QPushButton::clicked);
    CGlobalState::Activate(&first);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(first.types, QList<QEvent::Type>{QEvent::MouseButtonPress});
    EXPECT_EQ(next.activated, 1);
    EXPECT_TRUE(next.types.contains(QEvent::MouseButtonRelease));
}

} // namespace
