#include "ui/mainwindow/browserview.h"

#include "MP_calc.h"
#include "ui/widgets/cursor.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <cmath>
#include <iostream>

namespace BrowserView {

QSize PictureSize(const QSize &screen)
{
    float g = 0.9f;
    int w = int(g * float(screen.width()));
    int h = int(g * float(screen.width()) * 0.5f);
    for (int i = 0; i < 17 && h >= screen.height(); ++i) {
        g -= 0.05f;
        w = int(g * float(screen.width()));
        h = int(g * float(screen.width()) * 0.5f);
    }
    return QSize(w, h);
}

QSize ScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1920, 1080);
}

float FrameInterval(float m)
{
    if (m < 16.0f)
        return 16.66f;
    if (m < 32.0f)
        return 33.33f;
    if (m < 49.0f)
        return 50.0f;
    if (m < 65.0f)
        return 66.66f;
    return 100.0f; // also for NaN, which compares false everywhere
}

float CalibrateFrames(const std::function<void()> &render, const BrowserLabel *label, int untimed)
{
    for (int i = 0; i < untimed; ++i)
        render();
    float sum = 0.0f;
    for (int i = 0; i < 5; ++i) {
        render();
        sum += label->m_fLastRenderTime;
    }
    const float m = sum / 5.0f * 1.5f;
    const float interval = FrameInterval(m);
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "Synctime " << m << " to " << interval << std::endl;
    return interval;
}

BrowserScrollArea *CreateView(QWidget *parent, bool leftOnly, const QSize &size, BrowserLabel **label)
{
    auto *view = new BrowserScrollArea(leftOnly, parent);
    view->setAlignment(Qt::AlignCenter);
    view->setCursor(HDRCursor::OpenHand);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFixedSize(size);
    view->setMouseTracking(true);
    auto *picture = new BrowserLabel;
    picture->setScaledContents(true);
    picture->setFixedSize(size);
    picture->setMouseTracking(true);
    view->setWidget(picture);
    *label = picture;
    return view;
}

} // namespace BrowserView

void BrowserScrollArea::mousePressEvent(QMouseEvent *event)
{
    if (m_bLeftOnly && event->button() != Qt::LeftButton)
        return;
    m_PreviousPos = event->position().toPoint();
    m_bPressed = true;
    emit mousePressed(m_PreviousPos.x(), m_PreviousPos.y());
}

void BrowserScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_bLeftOnly && event->button() != Qt::LeftButton)
        return;
    m_bPressed = false;
}

void BrowserScrollArea::mouseDoubleClickEvent(QMouseEvent *) { emit doubleClick(); }

void BrowserScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    m_CurrentPos = event->position().toPoint();
    if (m_bPressed) {
        emit cursorDrag(m_PreviousPos.x() - m_CurrentPos.x(), m_PreviousPos.y() - m_CurrentPos.y());
        emit mousePressed(m_CurrentPos.x(), m_CurrentPos.y());
    }
    m_PreviousPos = m_CurrentPos;
}

void BrowserScrollArea::wheelEvent(QWheelEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        return;
    emit wheelZoom(event->angleDelta().y());
}

void BrowserLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap shown = pixmap();
    if (!shown.isNull())
        painter.drawPixmap(rect(), shown);
}
