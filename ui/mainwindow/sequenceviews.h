// The two views of the sequence player: the frame at the play position,
// rendered at the size it is shown, with the dominant image's file name
// while the pointer is over the player; and the film strip of the whole
// series with a line at the play position, which turns presses and drags
// into play positions.
#ifndef TAVINOR_UI_MAINWINDOW_SEQUENCEVIEWS_H
#define TAVINOR_UI_MAINWINDOW_SEQUENCEVIEWS_H

#include "ui/widgets/baselabel.h"
#include "ui/widgets/growingbuffer.h"

#include <QRectF>

#include <cstdint>

class CSequencePlayer;

class CSequenceImageLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CSequenceImageLabel(CSequencePlayer *player);
    void Reset();
    void Update();
    void DrawFileName(QPainter &painter);
    // The file name the overlay shows for the current pair, or empty.
    QString ShownFileName() const;

    CSequencePlayer *m_pPlayer;
    bool m_bShowFileName = false;
    QRectF m_rcImage;
    Helper::CGrowingBuffer<uint32_t> m_Buffer;

public slots:
    void OnShowFileName(bool on);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

class CSequenceTimelineLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CSequenceTimelineLabel(CSequencePlayer *player);
    void Reset();
    void Update();
    float GetTimelinePos() const;
    void DrawTimePos(QPainter &painter);
    float GetTimelinePosRel(const QPoint &p) const;
    bool IsHitting(const QPoint &p) const;

    CSequencePlayer *m_pPlayer;
    bool m_bUpdateTimeline = false;
    bool m_bDragging = false;
    QRectF m_rcImage;
    Helper::CGrowingBuffer<uint32_t> m_Buffer;

signals:
    void SigShowFileName(bool on);
    void SigSequencePosRel(float r);

public slots:
    void OnUpdateTimeline() { m_bUpdateTimeline = true; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

#endif
