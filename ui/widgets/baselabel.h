// The base of the image labels of the tool windows and editors: a QLabel
// that shows a pixmap inside a frame and turns mouse positions into
// positions relative to its contents (0..1), so that the editors work in
// picture-relative terms whatever the label's size. The border width only
// reserves room for what the derived labels draw; the border itself is a
// one-pixel line around the contents rectangle.
//
// Background and border colours come from the application's colour scheme
// (the style tokens STYLE_BACKGROUND and STYLE_BORDERCOLOR).
//
// CBaseLabel works in floating point, iCBaseLabel (the base of the selective
// painter's labels) in whole pixels. Neither handles an event itself: the
// derived labels override the paint and mouse events and call these.
#ifndef TAVINOR_UI_WIDGETS_BASELABEL_H
#define TAVINOR_UI_WIDGETS_BASELABEL_H

#include <QColor>
#include <QLabel>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QPainter;

namespace GUI {

class CBaseLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CBaseLabel(QWidget *parent = nullptr);

    // Negative widths count as 0.
    void SetBorderSize(float border);
    float BorderSize() const { return m_fBorderSize; }

    QRectF fContentsRect() const;
    // The contents rectangle shrunk by the border on every side; the zero
    // rectangle when the border leaves nothing.
    QRectF fSafeContentsRect() const;
    // (0, 0, pixmap size) while the label holds a pixmap, else the zero rectangle.
    QRectF fPixmapRect() const;
    // The position divided by the contents size, each clamped to 0..1 (the
    // contents origin is not subtracted); (0, 0) for empty contents.
    QPointF MousePosToRel(const QPoint &pos) const;
    // The scheme's background; black when its code cannot be read.
    QColor BackgroundColor() const;
    // The one-pixel border around the contents rectangle in the scheme's border
    // colour; nothing for empty contents or an unreadable colour code. The
    // painter's state is kept.
    void DrawBorder(QPainter &painter) const;

private:
    float m_fBorderSize = 0.0f;
};

class iCBaseLabel : public QLabel
{
    Q_OBJECT

public:
    explicit iCBaseLabel(QWidget *parent = nullptr);

    void iSetBorderSize(int border);
    int iBorderSize() const { return m_iBorderSize; }

    QRect iContentsRect() const;
    // As the floating-point form, but the null rectangle when nothing is left.
    QRect iSafeContentsRect() const;
    // (0, 0, pixmap size) while the label holds a pixmap, else the null rectangle.
    QRect iPixmapRect() const;
    QPointF iMousePosToRel(const QPoint &pos) const;
    QColor iBackgroundColor() const;
    void iDrawBorder(QPainter &painter) const;

private:
    int m_iBorderSize = 0;
};

} // namespace GUI

#endif
