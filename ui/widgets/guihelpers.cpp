#include "ui/widgets/guihelpers.h"

#include "core/replacementfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QRandomGenerator>
#include <QThread>
#include <QVBoxLayout>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace GUI {

// The magnifier sits once at the left, in the field's left text margin; a
// background image would otherwise be tiled across the whole field.
const char *const kFilterSearchFieldStyle =
    "QLineEdit { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-3; background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+5, stop:1 #STYLE_BACKGROUND+4); "
    "background-image: url(:/FilterSearch.png); background-repeat: no-repeat; background-position: left center; "
    "color: #STYLE_TEXTCOLOR; font-weight: bold; }       "
    "QLineEdit::hover { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-3; background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 #STYLE_BACKGROUND+5); "
    "background-image: url(:/FilterSearch.png); background-repeat: no-repeat; background-position: left center; "
    "color: #STYLE_TEXTCOLOR; font-weight: bold; }";


namespace {

constexpr QRgb kShadowColour = 0x2E2E2E;

// Draws a shape twice: moved by (1, 1) in the shadow pen, then in place in
// the painter's own pen. draw receives the offset.
template <typename Draw>
void DrawShadowed(QPainter &painter, int width, Draw draw)
{
    painter.save();
    const QPen pen = painter.pen();
    QPen shadow(pen);
    shadow.setColor(QColor(kShadowColour));
    if (width > 0)
        shadow.setWidth(width);
    painter.setPen(shadow);
    draw(1);
    painter.setPen(pen);
    draw(0);
    painter.restore();
}

// The square of a circle (or the box of an ellipse) as Qt's centre and radii
// form lays it out: the outline covers centre - r .. centre + r.
QRect RadiusBox(const QPoint &centre, int rx, int ry)
{
    return QRect(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
}

} // namespace

bool IsActionButton(Qt::MouseButton button) { return button == Qt::LeftButton; }

bool IsContextButton(Qt::MouseButton button) { return button == Qt::RightButton; }

bool IsActionButtonPressed(Qt::MouseButtons buttons) { return buttons.testFlag(Qt::LeftButton); }

bool IsContextButtonPressed(Qt::MouseButtons buttons) { return buttons.testFlag(Qt::RightButton); }

bool IsPixmapValid(const QPixmap *pixmap) { return pixmap && !pixmap->isNull(); }

int AdjustHeight(int h) { return Helper::MathRound(float(h) * 1.3f); }

int AdjustWidth(int w) { return Helper::MathRound(float(w) * 1.3f) + 6; }

void AdjustLayout(QGridLayout *layout)
{
    if (layout)
        layout->setSpacing(20);
}

void AdjustLayout(QHBoxLayout *layout)
{
    if (layout)
        layout->setSpacing(20);
}

void AdjustLayout(QVBoxLayout *layout)
{
    if (layout)
        layout->setSpacing(4);
}

void DrawCross(QPainter &painter, const QPointF &centre, float size)
{
    const float cx = float(Helper::MathRound(float(centre.x())));
    const float cy = float(Helper::MathRound(float(centre.y())));
    const float h = size / 2.0f;
    painter.drawLine(QLineF(cx - h, cy - h, cx + h, cy + h));
    painter.drawLine(QLineF(cx + h, cy - h, cx - h, cy + h));
}

void DrawCross2(QPainter &painter, const QPointF &centre, float size)
{
    const float cx = float(Helper::MathRound(float(centre.x())));
    const float cy = float(Helper::MathRound(float(centre.y())));
    const float h = size / 2.0f;
    painter.drawLine(QLineF(cx - h, cy, cx + h, cy));
    painter.drawLine(QLineF(cx, cy - h, cx, cy + h));
}

void DrawEllipse(QPainter &painter, const QPoint &centre, int rx, int ry)
{
    if (rx < 1 || ry < 1)
        return;
    painter.drawEllipse(RadiusBox(centre, rx, ry));
}

void DrawEllipse(QPainter &painter, const QPoint &centre, int r) { DrawEllipse(painter, centre, r, r); }

void DrawArc(QPainter &painter, const QPoint &centre, int r, int start, int span)
{
    if (r < 1)
        return;
    painter.drawArc(RadiusBox(centre, r, r), start * 16, span * 16);
}

void DrawRectangle(QPainter &painter, const QRect &rect, const QColor &colour)
{
    if (!rect.isValid())
        return;
    painter.save();
    painter.setPen(QPen(colour, 1));
    // A one-pixel outline adds one pixel on the right and at the bottom.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawRectangle(QPainter &painter, const QRect &rect, const QColor &a, const QColor &b)
{
    if (!rect.isValid())
        return;
    painter.save();
    painter.setPen(QPen(b, 1));
    painter.drawLine(rect.bottomRight(), rect.topRight());
    painter.drawLine(rect.bottomRight(), rect.bottomLeft());
    painter.setPen(QPen(a, 1));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.restore();
}

void DrawPolygon(QPainter &painter, const QPoint *points, unsigned int count)
{
    if (!points || count == 0)
        return;
    painter.save();
    const QPolygon outline(QList<QPoint>(points, points + count));
    // The fill moves one pixel down and right wherever that keeps it inside
    // the outline, so its upper and left edges hide under the outline.
    QPolygon fill = outline.translated(1, 1);
    for (QPoint &p : fill) {
        if (!outline.containsPoint(p, Qt::OddEvenFill))
            p -= QPoint(1, 1);
    }
    const QPen pen = painter.pen();
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(fill, Qt::OddEvenFill);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline, Qt::OddEvenFill);
    painter.restore();
}

void DrawShadowedCross(QPainter &painter, const QPointF &centre, float size, int width)
{
    DrawShadowed(painter, width, [&](int d) { DrawCross(painter, centre + QPointF(d, d), size); });
}

void DrawShadowedCross2(QPainter &painter, const QPointF &centre, float size, int width)
{
    DrawShadowed(painter, width, [&](int d) { DrawCross2(painter, centre + QPointF(d, d), size); });
}

void DrawShadowedEllipse(QPainter &painter, const QPoint &centre, int r, int width)
{
    DrawShadowed(painter, width, [&](int d) { DrawEllipse(painter, centre + QPoint(d, d), r); });
}

void DrawShadowedArc(QPainter &painter, const QPoint &centre, int r, int start, int span, int width)
{
    DrawShadowed(painter, width, [&](int d) { DrawArc(painter, centre + QPoint(d, d), r, start, span); });
}

void DrawShadowedArc(QPainter &painter, const QRect &rect, int start, int span, int width)
{
    DrawShadowed(painter, width,
                 [&](int d) { painter.drawArc(QRectF(rect.translated(d, d)), start * 16, span * 16); });
}

void DrawShadowedLine(QPainter &painter, const QLine &line, int width)
{
    DrawShadowed(painter, width, [&](int d) { painter.drawLine(line.translated(d, d)); });
}

void DrawShadowedText(QPainter &painter, int x, int y, const QString &text)
{
    DrawShadowed(painter, -1, [&](int d) { painter.drawText(x + d, y + d, text); });
}

QString SplitString(const QString &text, const QString &separator, int n)
{
    if (n >= text.size())
        return text;
    if (n <= 1)
        return QString();
    return text.left(n / 2) + separator + text.right(n - n / 2);
}

QString TruncateString(const QString &text, const QString &separator, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    const int available = width - 2 * metrics.averageCharWidth();
    if (available <= 0)
        return QString();
    for (qsizetype n = text.size(); n >= 0; --n) {
        const QString candidate = SplitString(text, separator, int(n));
        if (metrics.horizontalAdvance(candidate) <= available)
            return candidate;
    }
    return QString();
}

QString TranslateString(const QString &context, const QString &text, const QString &separator,
                        const QString &joiner)
{
    if (context.isEmpty() || text.isEmpty() || separator.isEmpty())
        return QString();
    const QByteArray latinContext = context.toLatin1();
    QStringList parts = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (QString &part : parts)
        part = QCoreApplication::translate(latinContext.constData(), part.toLatin1().constData());
    return parts.join(joiner);
}

QString CreateMemorySizeString(quint64 bytes)
{
    const float mb = float(bytes) / 1048576.0f;
    // The unit is chosen before the rounding: 1023 MB show as "1 GB".
    const bool gigabytes = mb >= 1000.0f;
    const float value = gigabytes ? mb / 1024.0f : mb;
    return QStringLiteral("%1 %2")
        .arg(QString::number(double(Helper::MathRound(value, 1)), 'g', 6),
             gigabytes ? QStringLiteral("GB") : QStringLiteral("MB"));
}

} // namespace GUI

namespace Helper {

bool DrawCheckerboard(QImage &image, int n, const QColor &a, const QColor &b)
{
    if (image.isNull() || n < 1 || !a.isValid() || !b.isValid())
        return false;
    QPainter painter;
    if (!painter.begin(&image))
        return false;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int width = image.width();
    const int height = image.height();
    painter.fillRect(QRect(0, 0, width, height), a);
    const float cell = MathMax(float(MathMax(width, height)) / float(n), 16.0f);
    // Cells that start beyond the picture are skipped; rows and columns grow
    // monotonically, so the loops end at the first one.
    for (int i = 0; i < n; ++i) {
        const float y = float(i) * cell;
        if (y >= float(height))
            break;
        for (int j = 0; j < n; ++j) {
            const float x = float(j) * cell;
            if (x >= float(width))
                break;
            if (((i + j) & 1) == 0)
                continue;
            const float w = cell + (j == n - 1 ? 1.0f : 0.0f);
            const float h = cell + (i == n - 1 ? 1.0f : 0.0f);
            painter.fillRect(QRectF(x, y, w, h), b);
        }
    }
    painter.end();
    return true;
}

void ConvertRGB888toRGB48(const CSize &size, unsigned short *destination, const unsigned int *source)
{
    if (!destination || !source || size.width() <= 0 || size.height() <= 0)
        return;
    const std::size_t count = std::size_t(size.width()) * std::size_t(size.height());
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned int p = source[i];
        destination[3 * i + 0] = static_cast<unsigned short>(((p >> 16) & 0xFF) * 257);
        destination[3 * i + 1] = static_cast<unsigned short>(((p >> 8) & 0xFF) * 257);
        destination[3 * i + 2] = static_cast<unsigned short>((p & 0xFF) * 257);
    }
}

bool FillRGB48Checkerboard(const CSize &size, unsigned short *samples)
{
    if (!samples || size.width() <= 0 || size.height() <= 0)
        return false;
    QImage image(size, QImage::Format_RGB32);
    if (!DrawCheckerboard(image, 24, QColor(0x585858), QColor(0xA8A8A8)))
        return false;
    // 32-bit rows carry no padding, so the picture is one run of pixels.
    ConvertRGB888toRGB48(size, samples, reinterpret_cast<const unsigned int *>(image.constBits()));
    return true;
}

int StrPrintF(char *buffer, std::size_t size, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = StrPrintFV(buffer, size, format, args);
    va_end(args);
    return result;
}

int StrPrintFV(char *buffer, std::size_t size, const char *format, va_list args)
{
    if (!format || (!buffer && size > 0))
        return -1;
    return std::vsnprintf(buffer, size, format, args);
}

namespace {

namespace fs = std::filesystem;

fs::path FsPath(const QString &path) { return fs::path(QFile::encodeName(path).toStdString()); }

// The type of the entry itself (a link is a link, whatever it points to).
fs::file_type EntryType(const QString &path)
{
    std::error_code ec;
    return fs::symlink_status(FsPath(path), ec).type();
}

bool EntryExists(const QString &path)
{
    const fs::file_type type = EntryType(path);
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

// A free name beside path for an entry that then replaces it.
QString NameBeside(const QString &path)
{
    return QFileInfo(path).absolutePath() + QStringLiteral("/.link-") +
           QString::number(QRandomGenerator::global()->generate64(), 16);
}

// True when destination lies inside the folder source, also through links
// and once the parts of destination that do not exist yet are made.
bool IsInsideFolder(const QString &source, const QString &destination)
{
    std::error_code ec;
    const fs::path folder = fs::canonical(FsPath(source), ec);
    if (ec)
        return false;
    // Absolute first: a relative path whose first part is missing would
    // otherwise stay relative.
    const fs::path absolute = fs::absolute(FsPath(destination), ec);
    if (ec)
        return false;
    const fs::path target = fs::weakly_canonical(absolute, ec);
    if (ec)
        return false;
    std::string prefix = folder.string();
    if (prefix.empty() || prefix.back() != '/')
        prefix += '/';
    return target.string().compare(0, prefix.size(), prefix) == 0;
}

// Writes the copy beside the target and renames it over the target, so that
// the old target stays whole until the copy is; a copy killed half-way
// leaves nothing for good (see ReplacementFile).
bool ReplaceByCopy(const QString &source, const QString &destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    ReplacementFile out(destination, QStringLiteral(".copy-"), QString());
    QFile writer;
    if (!out.open() || !writer.open(out.handle(), QIODevice::WriteOnly | QIODevice::Unbuffered,
                                    QFileDevice::DontCloseHandle))
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(chunk.data(), chunk.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (writer.write(chunk.constData(), n) != n)
            return false;
    }
    struct stat info;
    if (::fstat(in.handle(), &info) == 0)
        out.setMode(info.st_mode & 07777);
    return out.commit();
}

bool CopyFile(const QString &source, const QString &destination, bool bOverwrite)
{
    if (EntryExists(destination))
        return bOverwrite ? ReplaceByCopy(source, destination) : true;
    return QFile::copy(source, destination);
}

bool CopyLink(const QString &source, const QString &destination, bool bOverwrite)
{
    std::error_code ec;
    const fs::path target = fs::read_symlink(FsPath(source), ec);
    if (ec)
        return false;
    if (!EntryExists(destination)) {
        fs::create_symlink(target, FsPath(destination), ec);
        return !ec;
    }
    if (!bOverwrite)
        return true;
    const fs::path temporary = FsPath(NameBeside(destination));
    fs::create_symlink(target, temporary, ec);
    if (ec)
        return false;
    fs::rename(temporary, FsPath(destination), ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

bool CopyEntry(const QString &source, const QString &destination, bool bOverwrite, bool bFollowLink);

bool CopyFolder(const QString &source, const QString &destination, bool bOverwrite)
{
    const fs::file_type type = EntryType(destination);
    if (type != fs::file_type::directory) {
        const QFileInfo info(destination);
        if (EntryExists(destination) || !QDir(info.absolutePath()).mkdir(info.fileName()))
            return false;
    }
    const QStringList names = QDir(source).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : names) {
        if (!CopyEntry(source + QLatin1Char('/') + name, destination + QLatin1Char('/') + name, bOverwrite, false))
            return false;
    }
    return true;
}

// Links inside a tree are recreated; the path the caller names is followed.
bool CopyEntry(const QString &source, const QString &destination, bool bOverwrite, bool bFollowLink)
{
    std::error_code ec;
    const fs::path path = FsPath(source);
    const fs::file_type type = (bFollowLink ? fs::status(path, ec) : fs::symlink_status(path, ec)).type();
    switch (type) {
    case fs::file_type::directory:
        return CopyFolder(source, destination, bOverwrite);
    case fs::file_type::symlink:
        return CopyLink(source, destination, bOverwrite);
    case fs::file_type::regular:
    case fs::file_type::not_found:
    case fs::file_type::none:
        // A missing source still answers true onto an existing target
        // without bOverwrite: nothing is to be copied then.
        return CopyFile(source, destination, bOverwrite);
    default:
        // Pipes, sockets and devices have no contents to copy (reading a
        // pipe would wait for a writer).
        return false;
    }
}

} // namespace

bool CopyPath(const QString &source, const QString &destination, bool bOverwrite)
{
    const QString from = QDir::cleanPath(source);
    const QString to = QDir::cleanPath(destination);
    if (from.isEmpty() || to.isEmpty())
        return false;
    // Copying a folder into itself would never end.
    if (QFileInfo(from).isDir() && IsInsideFolder(from, to))
        return false;
    return CopyEntry(from, to, bOverwrite, true);
}

void CSleep::msleep(unsigned long ms) { QThread::msleep(ms); }

QString GetAppDataPath() { return QString(); }

} // namespace Helper
