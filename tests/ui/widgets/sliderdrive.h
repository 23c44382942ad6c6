// Drives a QSlider as a user would: the handle's rectangle as the style
// places it, the point that puts the handle on a value, presses, moves and
// releases as window-system events, and wheel turns that travel up the
// parent chain when a widget ignores them.
#ifndef TAVINOR_TESTS_SLIDERDRIVE_H
#define TAVINOR_TESTS_SLIDERDRIVE_H

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace SliderDrive {

inline QStyleOptionSlider options(const QSlider *slider)
{
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = slider->orientation();
    opt.maximum = slider->maximum();
    opt.minimum = slider->minimum();
    opt.tickPosition = slider->tickPosition();
    opt.tickInterval = slider->tickInterval();
    opt.upsideDown = slider->invertedAppearance();
    opt.direction = slider->layoutDirection();
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return opt;
}

inline QRect handleRect(const QSlider *slider)
{
    const QStyleOptionSlider opt = options(slider);
    return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
}

// Where the handle's centre is when the slider shows value.
inline QPoint handleCentreAt(const QSlider *slider, int value)
{
    const QStyleOptionSlider opt = options(slider);
    const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, slider);
    const QRect handle = handleRect(slider);
    const int span = groove.width() - handle.width();
    const int x = groove.x()
                  + QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span, false)
                  + handle.width() / 2;
    return QPoint(x, handle.center().y());
}

inline void send(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons,
                 Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event); // sendEvent() would clear the spontaneous flag
}

inline void press(QWidget *w, QPoint p) { send(w, QEvent::MouseButtonPress, p, Qt::LeftButton); }
inline void move(QWidget *w, QPoint p) { send(w, QEvent::MouseMove, p, Qt::LeftButton, Qt::NoButton); }
inline void release(QWidget *w, QPoint p) { send(w, QEvent::MouseButtonRelease, p, Qt::NoButton); }
inline void doubleClick(QWidget *w, QPoint p) { send(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton); }

// A full double click as the window system delivers it.
inline void doubleClickSequence(QWidget *w, QPoint p)
{
    press(w, p);
    release(w, p);
    doubleClick(w, p);
    release(w, p);
}

// Presses the handle where it is, moves it onto value and keeps it held.
inline void grabAndMove(QSlider *slider, int value)
{
    const QPoint from = handleCentreAt(slider, slider->value());
    press(slider, from);
    move(slider, handleCentreAt(slider, value));
}

inline void dragTo(QSlider *slider, int value)
{
    grabAndMove(slider, value);
    release(slider, handleCentreAt(slider, value));
}

// One notch of the wheel (downwards) over pos, delivered as the window
// system does, so that an ignored turn travels on to the parents.
inline void wheel(QWidget *widget, QPoint pos)
{
    QWheelEvent event(QPointF(pos), QPointF(widget->mapToGlobal(pos)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
}

} // namespace SliderDrive

#endif
