// Draws the application's fourteen mouse cursors as 32 x 32 PNG files and the
// resource list (cursors.qrc, prefix "/cursor") that embeds them.
//
//   tavinor_cursorgen --out FOLDER
//
// Every shape is drawn with QPainter from fixed coordinates, so every run
// writes the same files. A shape is filled in its colour and outlined in
// black on a white rim, which keeps it visible on any picture. The hot spot of
// each cursor is set by HDRCursor::Init(); the shapes are drawn to match it.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

constexpr int kSize = 32;

const QColor kInk(0, 0, 0);
const QColor kRim(255, 255, 255);
const QColor kWhite(255, 255, 255);
const QColor kGrey(200, 200, 200);
const QColor kGlass(170, 210, 240);
const QColor kWood(200, 140, 70);
const QColor kMetal(160, 160, 170);
const QColor kPink(240, 150, 170);
const QColor kBlue(80, 120, 200);
const QColor kPaint(60, 120, 220);

// Rim, fill and outline of one closed shape.
void shape(QPainter &p, const QPainterPath &path, const QColor &fill)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kRim, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// Rim and ink of an open line.
void line(QPainter &p, const QPainterPath &path, qreal width = 1.5)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kRim, width + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius = 0.0)
{
    QPainterPath path;
    if (radius > 0.0)
        path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

// The pointer arrow with its tip at (x, y), scaled.
void arrow(QPainter &p, qreal x, qreal y, qreal scale)
{
    p.save();
    p.translate(x, y);
    p.scale(scale, scale);
    shape(p, polygon({{0.5, 0.5}, {0.5, 19}, {5, 14.5}, {8, 21}, {11, 19.5}, {8, 13.5}, {14, 13.5}}), kWhite);
    p.restore();
}

// The small stamp mark of the stamp variants, in the lower right corner.
void stampMark(QPainter &p)
{
    shape(p, rect(21.5, 21.5, 9, 9, 1.5), kGrey);
    shape(p, rect(24.5, 24.5, 3, 3), kInk);
}

void drawArrow(QPainter &p) { arrow(p, 0.0, 0.0, 1.0); }

// An eyedropper from the lower left (its tip) to the upper right.
void drawPipette(QPainter &p)
{
    p.translate(0.5, 31.0);
    p.rotate(-45.0);
    shape(p, polygon({{0, 0}, {4, -1.5}, {4, 1.5}}), kGlass);
    shape(p, rect(4, -2, 16, 4), kGlass);
    shape(p, rect(20, -4, 3, 8), kMetal);
    shape(p, rect(23, -3.5, 10, 7, 3.5), kInk);
}

// A hand seen from the back, centred on (8, 8).
void drawOpenHand(QPainter &p)
{
    p.translate(1.0, 0.0);
    shape(p, rect(2.5, 6.5, 10, 9, 3), kWhite);
    for (int i = 0; i < 4; ++i)
        shape(p, rect(2.5 + i * 2.5, 0.5 + (i == 0 || i == 3 ? 1.5 : 0.0), 2.5, 9, 1.2), kWhite);
    shape(p, polygon({{2.5, 10}, {-0.5, 6.5}, {0.5, 5.5}, {3.5, 8.5}}), kWhite);
}

void drawClosedHand(QPainter &p)
{
    p.translate(1.0, 0.0);
    shape(p, rect(2.5, 5.5, 10, 9, 3), kWhite);
    for (int i = 0; i < 4; ++i)
        shape(p, rect(2.5 + i * 2.5, 3.5, 2.5, 4, 1.2), kWhite);
    shape(p, polygon({{2.5, 9}, {0.5, 7.5}, {1.5, 6.5}, {3.5, 7.5}}), kWhite);
}

// Horizontal and vertical strokes around (c, c), from gap to reach away from it.
void crossLines(QPainter &p, qreal c, qreal gap, qreal reach)
{
    QPainterPath path;
    for (const qreal side : {-1.0, 1.0}) {
        path.moveTo(c + side * gap, c);
        path.lineTo(c + side * reach, c);
        path.moveTo(c, c + side * gap);
        path.lineTo(c, c + side * reach);
    }
    line(p, path);
}

// Cross hairs through the centre with a gap around it.
void drawCross(QPainter &p)
{
    crossLines(p, 16.0, 4.0, 14.0);
    shape(p, rect(15, 15, 2, 2), kInk);
}

// A brush whose bristles point to the upper left corner.
void drawPaint(QPainter &p)
{
    p.translate(0.5, 0.5);
    p.rotate(45.0);
    shape(p, polygon({{0, 0}, {8, -3}, {8, 3}}), kPaint);
    shape(p, rect(8, -3, 4, 6), kMetal);
    shape(p, rect(12, -2, 18, 4, 1.5), kWood);
}

// The arrow with a smoothing wave beside it.
void drawSmooth(QPainter &p)
{
    arrow(p, 0.0, 0.0, 0.7);
    QPainterPath wave;
    wave.moveTo(12, 22);
    wave.cubicTo(15, 16, 18, 28, 21, 22);
    wave.cubicTo(24, 16, 27, 28, 30, 22);
    line(p, wave, 2.0);
}

void drawSmoothStamp(QPainter &p)
{
    arrow(p, 0.0, 0.0, 0.7);
    QPainterPath wave;
    wave.moveTo(10, 17);
    wave.cubicTo(12.5, 12, 15.5, 22, 18, 17);
    line(p, wave, 2.0);
    stampMark(p);
}

// The arrow with a small ghost.
void drawDeGhost(QPainter &p)
{
    arrow(p, 0.0, 0.0, 0.7);
    QPainterPath ghost;
    ghost.moveTo(12.5, 29.5);
    ghost.lineTo(12.5, 18);
    ghost.arcTo(QRectF(12.5, 10.5, 16, 15), 180.0, -180.0);
    ghost.lineTo(28.5, 29.5);
    ghost.lineTo(25.8, 27);
    ghost.lineTo(23.1, 29.5);
    ghost.lineTo(20.5, 27);
    ghost.lineTo(17.9, 29.5);
    ghost.lineTo(15.2, 27);
    ghost.closeSubpath();
    shape(p, ghost, kWhite);
    shape(p, rect(16.5, 16.5, 2.5, 3), kInk);
    shape(p, rect(22, 16.5, 2.5, 3), kInk);
}

// An eraser whose edge touches the upper left corner.
void drawClear(QPainter &p)
{
    p.translate(0.5, 0.5);
    p.rotate(45.0);
    shape(p, rect(0, -5, 8, 10, 1), kPink);
    shape(p, rect(8, -5, 16, 10, 1), kBlue);
}

// A tool with the stamp mark.
template <void (*Draw)(QPainter &)>
void drawWithStamp(QPainter &p)
{
    p.save();
    Draw(p);
    p.restore();
    stampMark(p);
}

// Arrows into the four directions around (8, 8).
void drawDragDirection(QPainter &p)
{
    crossLines(p, 8.0, 0.0, 5.5);
    shape(p, polygon({{8, 0.5}, {10.5, 3.5}, {5.5, 3.5}}), kInk);
    shape(p, polygon({{8, 15.5}, {10.5, 12.5}, {5.5, 12.5}}), kInk);
    shape(p, polygon({{0.5, 8}, {3.5, 5.5}, {3.5, 10.5}}), kInk);
    shape(p, polygon({{15.5, 8}, {12.5, 5.5}, {12.5, 10.5}}), kInk);
}

// A tipped paint bucket pouring; the drop ends at (10, 21).
void drawFill(QPainter &p)
{
    p.save();
    p.translate(19.0, 13.0);
    p.rotate(-35.0);
    shape(p, rect(-6, -7, 12, 14, 1.5), kMetal);
    shape(p, rect(-7, -8.5, 14, 3, 1), kGrey);
    p.restore();
    QPainterPath pour;
    pour.moveTo(13, 7);
    pour.cubicTo(9, 9, 9, 14, 10, 17);
    line(p, pour, 2.0);
    QPainterPath drop;
    drop.moveTo(10, 15);
    drop.cubicTo(12.5, 18, 12.5, 21.5, 10, 21.5);
    drop.cubicTo(7.5, 21.5, 7.5, 18, 10, 15);
    shape(p, drop, kPaint);
}

struct SCursorShape {
    const char *name;
    void (*draw)(QPainter &);
};

const SCursorShape kShapes[] = {
    {"Cursor_Arrow.png", drawArrow},
    {"Cursor_Pipette.png", drawPipette},
    {"Cursor_ClosedHand.png", drawClosedHand},
    {"Cursor_OpenHand.png", drawOpenHand},
    {"Cursor_Cross.png", drawCross},
    {"Cursor_Paint.png", drawPaint},
    {"Cursor_PaintStamp.png", drawWithStamp<drawPaint>},
    {"Cursor_Smooth.png", drawSmooth},
    {"Cursor_SmoothStamp.png", drawSmoothStamp},
    {"Cursor_DeGhost.png", drawDeGhost},
    {"Cursor_Clear.png", drawClear},
    {"Cursor_ClearStamp.png", drawWithStamp<drawClear>},
    {"Cursor_DragDirection.png", drawDragDirection},
    {"Cursor_Fill.png", drawFill},
};

bool writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        std::fprintf(stderr, "tavinor_cursorgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || QString::fromLocal8Bit(argv[1]) != QLatin1String("--out")) {
        std::fprintf(stderr, "usage: tavinor_cursorgen --out FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "tavinor_cursorgen: cannot create %s\n", qPrintable(folder));
        return 1;
    }

    QByteArray qrc("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/cursor\">\n");
    for (const SCursorShape &s : kShapes) {
        QImage image(kSize, kSize, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            s.draw(painter);
        }
        const QString path = folder + QLatin1Char('/') + QLatin1String(s.name);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
            std::fprintf(stderr, "tavinor_cursorgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        qrc += QByteArray("  <file>") + s.name + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    return writeFile(folder + QStringLiteral("/cursors.qrc"), qrc) ? 0 : 1;
}
