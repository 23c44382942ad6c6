// Builds the embedded icon theme "silk" from the icon map: one PNG per icon
// name in icons/silk/16x16/, the theme index beside it, and the Qt resource
// file that lists them.
//
//   tavinor_icontheme --map silk.map --index index.theme --silk DIR --out DIR
//
// Pictures of the famfamfam-silk set (--silk) are copied byte for byte or
// derived from (greyed, mirrored, numbered); the rest is drawn here. Nothing
// depends on fonts or on the time, so every build gives the same pictures.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace {

struct Failure
{
    QString message;
};

[[noreturn]] void fail(const QString &message) { throw Failure{message}; }

// --- A 3 x 5 pixel font for numbers and the few letters the pictures need ---

const std::map<QChar, const char *> &glyphs()
{
    static const std::map<QChar, const char *> table = {
        {u'0', "111101101101111"}, {u'1', "010110010010111"}, {u'2', "111001111100111"},
        {u'3', "111001111001111"}, {u'4', "101101111001001"}, {u'5', "111100111001111"},
        {u'6', "111100111101111"}, {u'7', "111001010010010"}, {u'8', "111101111101111"},
        {u'9', "111101111001111"}, {u'I', "111010010010111"}, {u'S', "011100010001110"},
        {u'O', "010101101101010"}, {u'M', "101111111101101"}, {u'+', "000010111010000"},
    };
    return table;
}

int textWidth(const QString &text, int scale) { return text.isEmpty() ? 0 : (int(text.size()) * 4 - 1) * scale; }

void drawText(QPainter &p, int x, int y, const QString &text, int scale, const QColor &colour)
{
    for (QChar ch : text) {
        const auto it = glyphs().find(ch);
        if (it == glyphs().end())
            fail(QStringLiteral("no glyph for '%1'").arg(ch));
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (it->second[row * 3 + col] == '1')
                    p.fillRect(x + col * scale, y + row * scale, scale, scale, colour);
        x += 4 * scale;
    }
}

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// --- Pictures -------------------------------------------------------------------

QImage silkPicture(const QString &silkDir, const QString &picture)
{
    QImage image(silkDir + QLatin1Char('/') + picture + QStringLiteral(".png"));
    if (image.isNull())
        fail(QStringLiteral("silk picture '%1' not found in %2").arg(picture, silkDir));
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage greyed(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
        }
    }
    return image;
}

QImage badge(QImage image, const QString &text)
{
    QPainter p(&image);
    const int w = textWidth(text, 1) + 2, h = 7;
    const int x = image.width() - w, y = image.height() - h;
    p.fillRect(x, y, w, h, QColor(0x20, 0x20, 0x20));
    drawText(p, x + 1, y + 1, text, 1, Qt::white);
    return image;
}

QImage swatch(const QString &rgb)
{
    bool ok = false;
    const uint value = rgb.toUInt(&ok, 16);
    if (!ok || rgb.size() != 6)
        fail(QStringLiteral("bad colour '%1'").arg(rgb));
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = QColor::fromRgb(value);
    p.setPen(QPen(colour.darker(160), 1.0));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13.0, 13.0), 2.5, 2.5);
    return image;
}

// A magnifying glass for search fields: a light lens ring with a faint
// glass and a handle to the lower right, readable on dark fields.
QImage searchGlass()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 200, 200), 1.6));
    p.setBrush(QColor(200, 220, 255, 60));
    p.drawEllipse(QPointF(6.5, 6.5), 4.2, 4.2);
    p.setPen(QPen(QColor(200, 200, 200), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.8, 9.8), QPointF(13.8, 13.8));
    return image;
}

// The mark of a tool bar's overflow button: a double chevron pointing right,
// light strokes on a dark outline, so that it stands out on dark and on
// bright bars alike. 10 x 16: the button is too narrow for a square picture,
// and a picture that fits is shown without scaling.
QImage overflowChevrons()
{
    QImage image = canvas(10, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath chevrons;
    for (double x : {1.5, 5.0}) {
        chevrons.moveTo(x, 4.0);
        chevrons.lineTo(x + 3.5, 8.0);
        chevrons.lineTo(x, 12.0);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 20), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevrons);
    p.setPen(QPen(QColor(245, 245, 245), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevrons);
    return image;
}

// An ISO step: the value on a field whose colour runs from green (ISO 50)
// to red (ISO 4,000,000).
QImage isoStep(const QString &valueText)
{
    bool ok = false;
    const qint64 value = valueText.toLongLong(&ok);
    if (!ok || value <= 0)
        fail(QStringLiteral("bad ISO value '%1'").arg(valueText));
    const double t = std::clamp(std::log(double(value) / 50.0) / std::log(4000000.0 / 50.0), 0.0, 1.0);
    QImage image = canvas(64, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsvF(float(0.33 * (1.0 - t)), 0.8f, 0.62f));
    p.drawRoundedRect(QRectF(0.5, 0.5, 63.0, 19.0), 4.0, 4.0);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QString digits = value % 1000000 == 0 ? QString::number(value / 1000000) + QLatin1Char('M')
                                                : QString::number(value);
    drawText(p, 2, 8, QStringLiteral("ISO"), 1, QColor(255, 255, 255, 200));
    drawText(p, 62 - textWidth(digits, 2), 5, digits, 2, Qt::white);
    return image;
}

// One geometry shape as the masks draw it: a superellipse around its centre
// (shape 0 a diamond, 0.5 an ellipse, 1 nearly a rectangle) with a soft edge;
// an adding shape lights the area, a subtracting one darkens it.
QImage maskShape(const QStringList &a)
{
    if (a.size() != 8)
        fail(QStringLiteral("@mask needs SIZE CX CY HW HH SOFT SHAPE add|sub"));
    double v[7];
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        v[i] = a[i].toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("bad number '%1'").arg(a[i]));
    }
    const int size = int(v[0]);
    const double cx = v[1], cy = v[2], hw = std::max(1e-3, v[3]), hh = std::max(1e-3, v[4]);
    const double soft = std::max(0.02, v[5]), power = std::min(12.0, 1.0 / std::max(1e-3, 1.0 - v[6]));
    const bool adds = a[7] == QLatin1String("add");
    if (size < 4 || size > 128 || (!adds && a[7] != QLatin1String("sub")))
        fail(QStringLiteral("bad @mask arguments"));
    QImage image = canvas(size, size);
    for (int y = 0; y < size; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size, w = (y + 0.5) / size;
            const double dx = std::fabs(u - cx) / hw, dy = std::fabs(w - cy) / hh;
            const double r = std::pow(std::pow(dx, power) + std::pow(dy, power), 1.0 / power);
            const double t = std::clamp((r - (1.0 - soft)) / (2.0 * soft), 0.0, 1.0);
            const double inside = 1.0 - t * t * (3.0 - 2.0 * t);
            const double light = adds ? inside : 1.0 - inside;
            const int g = int(std::lround(40.0 + 200.0 * light));
            const bool border = x == 0 || y == 0 || x == size - 1 || y == size - 1;
            line[x] = border ? qRgb(110, 110, 110) : qRgb(g, g, g);
        }
    }
    return image;
}

// The maker's logo: a rounded blue mark with a white chevron and three bars;
// the news variant carries a red dot.
QImage logo(bool news)
{
    QImage image = canvas(64, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x8c));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    QPainterPath mark;
    mark.moveTo(9, 7);
    mark.lineTo(13, 7);
    mark.lineTo(13, 14);
    mark.lineTo(20, 7);
    mark.lineTo(25, 7);
    mark.lineTo(17, 16);
    mark.lineTo(25, 25);
    mark.lineTo(20, 25);
    mark.lineTo(13, 18);
    mark.lineTo(13, 25);
    mark.lineTo(9, 25);
    mark.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(mark);
    p.setBrush(QColor(0x1f, 0x4e, 0x8c));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(35, 8 + i * 6, 26 - i * 6, 3.5), 1.5, 1.5);
    if (news) {
        p.setBrush(QColor(0xd0, 0x20, 0x20));
        p.drawEllipse(QRectF(53, 1, 10, 10));
    }
    return image;
}

// --- The map ------------------------------------------------------------------

struct Icon
{
    QString name;
    QStringList source; // picture name, or a directive and its arguments
    int line;
    QString alias;      // a second place in the resources (":/FilterSearch.png"), or empty
};

std::vector<Icon> readMap(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1").arg(path));
    std::vector<Icon> icons;
    std::set<QString> seen;
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++number;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 2)
            fail(QStringLiteral("%1:%2: an icon name needs a picture").arg(path).arg(number));
        const QString name = fields.takeFirst();
        static const QString allowed = QStringLiteral("+-_");
        for (QChar ch : name)
            if (!ch.isLetterOrNumber() && !allowed.contains(ch))
                fail(QStringLiteral("%1:%2: '%3' is no usable file name").arg(path).arg(number).arg(name));
        if (!seen.insert(name).second)
            fail(QStringLiteral("%1:%2: '%3' is bound twice").arg(path).arg(number).arg(name));
        // A last field ":/path" also places the picture there (style sheets name some by path).
        QString alias;
        if (fields.last().startsWith(QLatin1String(":/"))) {
            alias = fields.takeLast().mid(2);
            if (fields.isEmpty() || alias.isEmpty() || alias.contains(QLatin1String("..")))
                fail(QStringLiteral("%1:%2: '%3' needs a picture and a resource path").arg(path).arg(number).arg(name));
        }
        icons.push_back({name, fields, number, alias});
    }
    return icons;
}

QImage draw(const Icon &icon, const QString &silkDir)
{
    const QString &what = icon.source.first();
    const QStringList args = icon.source.mid(1);
    auto need = [&](int n) {
        if (args.size() != n)
            fail(QStringLiteral("%1 takes %2 argument(s)").arg(what).arg(n));
    };
    if (what == QLatin1String("@grey")) {
        need(1);
        return greyed(silkPicture(silkDir, args[0]));
    }
    if (what == QLatin1String("@mirror")) {
        need(1);
        return silkPicture(silkDir, args[0]).mirrored(true, false);
    }
    if (what == QLatin1String("@badge")) {
        need(2);
        return badge(silkPicture(silkDir, args[0]), args[1]);
    }
    if (what == QLatin1String("@swatch")) {
        need(1);
        return swatch(args[0]);
    }
    if (what == QLatin1String("@iso")) {
        need(1);
        return isoStep(args[0]);
    }
    if (what == QLatin1String("@search")) {
        need(0);
        return searchGlass();
    }
    if (what == QLatin1String("@mask"))
        return maskShape(args);
    if (what == QLatin1String("@chevrons")) {
        need(0);
        return overflowChevrons();
    }
    if (what == QLatin1String("@logo")) {
        if (args.size() > 1 || (args.size() == 1 && args[0] != QLatin1String("news")))
            fail(QStringLiteral("@logo takes nothing or 'news'"));
        return logo(!args.isEmpty());
    }
    fail(QStringLiteral("unknown directive '%1'").arg(what));
}

void writeText(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

void build(const QString &mapPath, const QString &indexPath, const QString &silkDir, const QString &outDir)
{
    const std::vector<Icon> icons = readMap(mapPath);
    const QString themeDir = outDir + QStringLiteral("/icons/silk");
    const QString pictureDir = themeDir + QStringLiteral("/16x16");
    QDir(pictureDir).removeRecursively();
    if (!QDir().mkpath(pictureDir))
        fail(QStringLiteral("cannot create %1").arg(pictureDir));

    QFile index(indexPath);
    if (!index.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(indexPath));
    writeText(themeDir + QStringLiteral("/index.theme"), index.readAll());

    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n"
                     "  <file>icons/silk/index.theme</file>\n";
    for (const Icon &icon : icons) {
        const QString target = pictureDir + QLatin1Char('/') + icon.name + QStringLiteral(".png");
        try {
            if (!icon.source.first().startsWith(QLatin1Char('@'))) {
                if (icon.source.size() != 1)
                    fail(QStringLiteral("a silk picture takes no arguments"));
                const QString source = silkDir + QLatin1Char('/') + icon.source.first() + QStringLiteral(".png");
                if (!QFile::exists(source))
                    fail(QStringLiteral("silk picture '%1' not found in %2").arg(icon.source.first(), silkDir));
                if (!QFile::copy(source, target))
                    fail(QStringLiteral("cannot copy %1").arg(source));
            } else if (!draw(icon, silkDir).save(target, "PNG")) {
                fail(QStringLiteral("cannot write %1").arg(target));
            }
        } catch (const Failure &f) {
            fail(QStringLiteral("%1:%2: %3: %4").arg(mapPath).arg(icon.line).arg(icon.name, f.message));
        }
        qrc += "  <file>icons/silk/16x16/" + icon.name.toUtf8() + ".png</file>\n";
        if (!icon.alias.isEmpty())
            qrc += "  <file alias=\"" + icon.alias.toUtf8() + "\">icons/silk/16x16/" + icon.name.toUtf8() + ".png</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    writeText(outDir + QStringLiteral("/silk.qrc"), qrc);
}

} // namespace

int main(int argc, char **argv)
{
    QString map, index, silk, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (!std::strcmp(argv[i], "--map"))
            map = value;
        else if (!std::strcmp(argv[i], "--index"))
            index = value;
        else if (!std::strcmp(argv[i], "--silk"))
            silk = value;
        else if (!std::strcmp(argv[i], "--out"))
            out = value;
    }
    if (map.isEmpty() || index.isEmpty() || silk.isEmpty() || out.isEmpty() || argc != 9) {
        std::fprintf(stderr, "usage: tavinor_icontheme --map FILE --index FILE --silk DIR --out DIR\n");
        return 2;
    }
    try {
        build(map, index, silk, out);
    } catch (const Failure &f) {
        std::fprintf(stderr, "tavinor_icontheme: %s\n", qPrintable(f.message));
        if (f.message.contains(QLatin1String("silk picture")))
            std::fprintf(stderr, "tavinor_icontheme: the pictures come from Debian's famfamfam-silk package "
                                 "(scripts/install-deps.sh installs it)\n");
        return 1;
    }
    return 0;
}
