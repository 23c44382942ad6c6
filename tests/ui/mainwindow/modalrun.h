// Acting inside a modal run of the real window: `act` runs once `window` is
// visible (polled from the event loop that the modal run spins); a window
// that never shows within about five seconds fails the test and gets no act.
#ifndef TAVINOR_TESTS_MODALRUN_H
#define TAVINOR_TESTS_MODALRUN_H

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

inline void WhenShown(QWidget *window, std::function<void()> act, int tries = 500)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QPointer<QWidget> watched(window);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, watched, act, tries]() mutable {
        if (watched && watched->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act();
        } else if (--tries <= 0 || !watched) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the window was not shown";
        }
    });
    timer->start();
}

#endif
