// The pointer work and painting of the central image view: the scroll area
// that pans the picture and swaps to the source picture while the right
// button is held, and the label that paints the picture, the navigator while
// a zoomed picture is panned, the progress texts of long jobs, reports the
// pixel under the pointer and turns the wheel into zoom requests.
#ifndef TAVINOR_UI_MAINWINDOW_PREVIEWLABEL_H
#define TAVINOR_UI_MAINWINDOW_PREVIEWLABEL_H

#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QString>

class QPainter;

namespace PreviewMath {

// Zoom steps on the slider's percent value (the slider clamps and snaps).
int ZoomIn(int v);
int ZoomOut(int v);
// One wheel event of delta (120 per notch): about 10 % per notch, at least 1.
int WheelZoom(int v, int delta);
// The zoom that fits a pW x pH picture into an aW x aH area, less 1 %.
int FitZoom(float aW, float aH, float pW, float pH);
// "10 Sekunden", "1 Minute 5 Sekunden", ...: the time left of a job at
// progress p (0..1) that has run t milliseconds.
QString RemainingTimeText(float p, float t);

} // namespace PreviewMath

class _QScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit _QScrollArea(QWidget *parent = nullptr);

    bool IsDragging() const { return m_bDragging; }
    bool IsLeftPress() const { return m_bLeftPress; }
    qint32 DragDistance() const { return m_iDragDistance; }

signals:
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    void drawQuit();
    void doubleClick();
    void SigSwapImage(bool bOriginal);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPoint m_PressPosition;
    qint32 m_iScrollStartX = 0;
    qint32 m_iScrollStartY = 0;
    bool m_bDragging = false;
    qint32 m_iDragDistance = 0;
    bool m_bLeftPress = false;
};

class _QPreviewLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kLoupeSize = 105;

    // loupeParent: the window the loupe floats in (the main window); the
    // loupe is a child overlay placed at the pointer.
    _QPreviewLabel(_QScrollArea *scrollArea, QWidget *loupeParent);
    ~_QPreviewLabel() override;

    bool IsPointerInside() const { return m_bPointerInside; }
    bool IsNavigatorShown() const { return m_bNavigator; }
    QLabel *Loupe() const { return m_pLoupe; }
    // Pixmap coordinates of a label point.
    QPoint PixmapPosition(const QPointF &labelPoint) const;

signals:
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static bool PipetteActive();
    void UpdateLoupe(const QPoint &pixmapPosition, const QPoint &globalPosition);
    void PaintNavigator(QPainter &painter);
    void PaintTexts(QPainter &painter);
    void PaintTextLine(QPainter &painter, const QString &text, int pointSize, int band, const QColor &colour);

    _QScrollArea *m_pScrollArea = nullptr;
    QLabel *m_pLoupe = nullptr;
    bool m_bPointerInside = false;
    bool m_bNavigator = false;
};

extern _QPreviewLabel *g_pPreviewImage;

#endif
