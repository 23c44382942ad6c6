#include "ui/widgets/baselabel.h"

#include "core/progressservices.h"
#include "ui/widgets/helpermath.h"

#include <QPainter>
#include <QPixmap>

namespace GUI {

namespace {

// The colour the scheme gives a token, read as hexadecimal RGB digits.
bool SchemeColour(const char *token, QColor &colour)
{
    bool ok = false;
    const uint rgb =
        ProgressServices::get().replaceStyleSheetCodes(QString::fromLatin1(token)).trimmed().toUInt(&ok, 16);
    if (!ok)
        return false;
    colour = QColor(QRgb(rgb)); // full opacity
    return true;
}

QColor BackgroundOf()
{
    QColor colour(Qt::black);
    SchemeColour("STYLE_BACKGROUND", colour);
    return colour;
}

QPointF RelativePosition(const QRect &contents, const QPoint &pos)
{
    const int w = contents.width();
    const int h = contents.height();
    if (w <= 0 || h <= 0)
        return QPointF(0.0, 0.0);
    return QPointF(Helper::MathClamp(float(pos.x()) / float(w), 0.0f, 1.0f),
                   Helper::MathClamp(float(pos.y()) / float(h), 0.0f, 1.0f));
}

void DrawBorderOf(const QRect &contents, QPainter &painter)
{
    painter.save();
    QColor colour;
    if (!contents.isEmpty() && SchemeColour("STYLE_BORDERCOLOR", colour)) {
        painter.setPen(QPen(colour, 1, Qt::SolidLine));
        painter.drawLine(contents.bottomRight(), contents.bottomLeft());
        painter.drawLine(contents.bottomRight(), contents.topRight());
        painter.drawLine(contents.topLeft(), contents.topRight());
        painter.drawLine(contents.topLeft(), contents.bottomLeft());
    }
    painter.restore();
}

} // namespace

CBaseLabel::CBaseLabel(QWidget *parent) : QLabel(parent) {}

void CBaseLabel::SetBorderSize(float border) { m_fBorderSize = Helper::MathMax(border, 0.0f); }

QRectF CBaseLabel::fContentsRect() const { return QRectF(contentsRect()); }

QRectF CBaseLabel::fSafeContentsRect() const
{
    const QRectF r = fContentsRect();
    const qreal b = m_fBorderSize;
    if (r.width() > 2 * b && r.height() > 2 * b)
        return QRectF(r.x() + b, r.y() + b, r.width() - 2 * b, r.height() - 2 * b);
    return QRectF(0, 0, 0, 0);
}

QRectF CBaseLabel::fPixmapRect() const
{
    const QPixmap shown = pixmap();
    return shown.isNull() ? QRectF(0, 0, 0, 0) : QRectF(QPointF(0, 0), QSizeF(shown.size()));
}

QPointF CBaseLabel::MousePosToRel(const QPoint &pos) const { return RelativePosition(contentsRect(), pos); }

QColor CBaseLabel::BackgroundColor() const { return BackgroundOf(); }

void CBaseLabel::DrawBorder(QPainter &painter) const { DrawBorderOf(contentsRect(), painter); }

iCBaseLabel::iCBaseLabel(QWidget *parent) : QLabel(parent) {}

void iCBaseLabel::iSetBorderSize(int border) { m_iBorderSize = Helper::MathMax(border, 0); }

QRect iCBaseLabel::iContentsRect() const { return contentsRect(); }

QRect iCBaseLabel::iSafeContentsRect() const
{
    const QRect r = iContentsRect();
    const int b = m_iBorderSize;
    if (r.width() > 2 * qint64(b) && r.height() > 2 * qint64(b))
        return r.adjusted(b, b, -b, -b);
    return QRect();
}

QRect iCBaseLabel::iPixmapRect() const
{
    const QPixmap shown = pixmap();
    return shown.isNull() ? QRect() : QRect(QPoint(0, 0), shown.size());
}

QPointF iCBaseLabel::iMousePosToRel(const QPoint &pos) const { return RelativePosition(contentsRect(), pos); }

QColor iCBaseLabel::iBackgroundColor() const { return BackgroundOf(); }

void iCBaseLabel::iDrawBorder(QPainter &painter) const { DrawBorderOf(contentsRect(), painter); }

} // namespace GUI
