// What the history view and the variant browser share: the window size
// taken from the screen, the frame interval quantised from measured render
// times, a scroll area that reports pointer gestures as signals, and a label
// that shows the rendered frame.
#ifndef TAVINOR_UI_MAINWINDOW_BROWSERVIEW_H
#define TAVINOR_UI_MAINWINDOW_BROWSERVIEW_H

#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QSize>

#include <functional>

class BrowserLabel;

namespace BrowserView {

// The picture size for a screen: W = g x width, H = g x width / 2, g from 0.9
// down by 0.05 while H is not below the screen height (at most 17 times).
QSize PictureSize(const QSize &screen);
// The primary screen's size (a default when there is none).
QSize ScreenSize();
// The frame interval in milliseconds for a calibration value (mean render
// time x 1.5): 16.66, 33.33, 50, 66.66 or 100 (also for a NaN).
float FrameInterval(float calibration);
// Renders `untimed` frames, then five timed ones (the label records each
// frame's time); the frame interval of their mean x 1.5, written to standard
// output with the kernel-output switch on.
float CalibrateFrames(const std::function<void()> &render, const BrowserLabel *label, int untimed);

} // namespace BrowserView

// Turns pointer gestures into signals; with leftOnly, only the left button
// starts and ends a drag.
class BrowserScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit BrowserScrollArea(bool leftOnly, QWidget *parent = nullptr) : QScrollArea(parent), m_bLeftOnly(leftOnly) {}

    QPoint m_CurrentPos;
    QPoint m_PreviousPos;
    bool m_bPressed = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_bLeftOnly;
};

// Draws its pixmap stretched over the whole label, replacing what was there.
class BrowserLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
    // The duration of the last rendered frame in milliseconds.
    float m_fLastRenderTime = 1000.0f;

protected:
    void paintEvent(QPaintEvent *event) override;
};

namespace BrowserView {

// The picture view of a browser window: a scroll area of `size` without
// scroll bars, with the open-hand cursor and mouse tracking, a child of
// `parent`, holding a label of the same size that stretches its frame
// (returned through `label`). The caller connects the view's signals.
BrowserScrollArea *CreateView(QWidget *parent, bool leftOnly, const QSize &size, BrowserLabel **label);

} // namespace BrowserView

using historyviewQScrollArea = BrowserScrollArea;
using historyviewQLabel = BrowserLabel;
using algorithmviewQScrollArea = BrowserScrollArea;
using algorithmviewQLabel = BrowserLabel;

#endif
