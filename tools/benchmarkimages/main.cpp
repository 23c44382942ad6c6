// Draws the benchmark window's pictures and the resource list (benchmark.qrc,
// prefix "/images") that embeds them:
//
//   tavinor_benchmarkimages --out FOLDER
//
//   Benchmark1.png   2560 x 512 RGB test scene in five 512-wide panels
//                    (gradients, shapes, fine texture, colour areas, a mix),
//                    with seeded luminance and colour noise on top
//   Tacho.png        63 x 63 speedometer dial
//   Star000..Star100 16 x 16 stars, empty to full in quarter steps
//
// Everything comes from fixed coordinates and one seeded generator, so every
// run writes the same files.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QString>
#include <QtMath>

#include <cstdint>
#include <cstdio>

namespace {

constexpr int kPanel = 512;
constexpr int kWidth = 5 * kPanel;
constexpr int kHeight = 512;

// A small xorshift generator: the same sequence on every platform.
class Rng
{
public:
    explicit Rng(uint32_t seed) : m_state(seed ? seed : 1u) {}
    uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Roughly normal, in [-1, 1], mean 0 (sum of four uniforms).
    int noise(int amplitude)
    {
        int sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += int(next() & 0xFFu) - 128;
        return sum * amplitude / 512;
    }

private:
    uint32_t m_state;
};

void panelGradients(QPainter &p, int x0)
{
    QLinearGradient h(x0, 0, x0 + kPanel, 0);
    h.setColorAt(0.0, QColor(20, 30, 60));
    h.setColorAt(0.5, QColor(140, 150, 170));
    h.setColorAt(1.0, QColor(240, 230, 200));
    p.fillRect(x0, 0, kPanel, kHeight / 2, h);
    QLinearGradient v(0, kHeight / 2, 0, kHeight);
    v.setColorAt(0.0, QColor(250, 200, 120));
    v.setColorAt(1.0, QColor(30, 20, 10));
    p.fillRect(x0, kHeight / 2, kPanel, kHeight / 2, v);
    QRadialGradient r(x0 + 384, 384, 100);
    r.setColorAt(0.0, QColor(255, 255, 255, 220));
    r.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(x0 + 284, 284, 200, 200, r);
}

void panelShapes(QPainter &p, int x0)
{
    p.fillRect(x0, 0, kPanel, kHeight, QColor(90, 100, 110));
    p.setPen(QPen(QColor(10, 10, 10), 3));
    for (int i = 0; i < 8; ++i) {
        p.setBrush(QColor::fromHsv((i * 45) % 360, 160, 200));
        p.drawEllipse(QPoint(x0 + 64 + (i % 4) * 128, 128 + (i / 4) * 256), 40 + i * 3, 40 + i * 3);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(240, 240, 240), 2));
    for (int i = 0; i < 16; ++i)
        p.drawLine(x0 + i * 32, 0, x0 + kPanel - i * 32, kHeight);
    p.setBrush(QColor(30, 30, 40));
    p.drawRect(x0 + 200, 200, 112, 112);
}

void panelTexture(QImage &img, int x0)
{
    // Fine detail: stripes and checks of 1 to 4 pixels plus a fabric-like weave.
    for (int y = 0; y < kHeight; ++y) {
        uchar *row = img.scanLine(y);
        for (int x = 0; x < kPanel; ++x) {
            int v;
            if (y < 128)
                v = ((x >> (1 + y / 32)) & 1) ? 200 : 60;
            else if (y < 256)
                v = (((x >> 2) ^ (y >> 2)) & 1) ? 180 : 80;
            else
                v = 128 + int(60.0 * qSin(x * 0.35) * qCos(y * 0.29)) + int(30.0 * qSin((x + y) * 0.9));
            uchar *px = row + 3 * (x0 + x);
            px[0] = uchar(qBound(0, v, 255));
            px[1] = uchar(qBound(0, v - 10, 255));
            px[2] = uchar(qBound(0, v - 25, 255));
        }
    }
}

void panelColours(QPainter &p, int x0)
{
    static const QColor areas[] = {QColor(200, 40, 40), QColor(40, 170, 60), QColor(40, 70, 200),
                                   QColor(220, 200, 40), QColor(170, 50, 170), QColor(40, 190, 190),
                                   QColor(120, 80, 40), QColor(230, 230, 230), QColor(25, 25, 25)};
    for (int i = 0; i < 9; ++i)
        p.fillRect(x0 + (i % 3) * 171, (i / 3) * 171, 171, 171, areas[i]);
}

void panelMix(QPainter &p, int x0)
{
    QConicalGradient c(x0 + 256, 256, 0);
    for (int i = 0; i <= 6; ++i)
        c.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 200, 220));
    p.fillRect(x0, 0, kPanel, kHeight, c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20, 160));
    p.drawRect(x0 + 40, 380, 432, 90);
    p.setBrush(QColor(250, 250, 250));
    for (int i = 0; i < 12; ++i)
        p.drawRect(x0 + 56 + i * 34, 400, 20, 50);
}

QImage testScene()
{
    QImage img(kWidth, kHeight, QImage::Format_RGB888);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        panelGradients(p, 0);
        panelShapes(p, kPanel);
    }
    panelTexture(img, 2 * kPanel);
    {
        QPainter p(&img);
        panelColours(p, 3 * kPanel);
        panelMix(p, 4 * kPanel);
    }
    // Luminance noise everywhere, colour noise stronger in the right half.
    Rng rng(0x12345678u);
    for (int y = 0; y < kHeight; ++y) {
        uchar *row = img.scanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            const int lum = rng.noise(24);
            const int chroma = x >= kWidth / 2 ? 20 : 8;
            uchar *px = row + 3 * x;
            for (int c = 0; c < 3; ++c)
                px[c] = uchar(qBound(0, int(px[c]) + lum + rng.noise(chroma), 255));
        }
    }
    return img;
}

QImage dial()
{
    QImage img(63, 63, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(QColor(235, 235, 235, 200));
    p.drawEllipse(QRectF(1.5, 1.5, 60, 60));
    // Scale from -120 (left, slow) to +120 degrees (right, fast).
    p.translate(31.5, 31.5);
    for (int i = 0; i <= 12; ++i) {
        p.save();
        p.rotate(-120.0 + i * 20.0);
        const QColor ink = i < 4 ? QColor(200, 30, 30) : (i < 8 ? QColor(200, 170, 0) : QColor(30, 160, 30));
        p.setPen(QPen(ink, i % 2 ? 1.0 : 2.0));
        p.drawLine(QPointF(0, -28), QPointF(0, i % 2 ? -24 : -21));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(0, 0), 3, 3);
    return img;
}

QPainterPath starPath()
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 3.2 : 7.5;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(8 + r * qCos(a), 8.3 + r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// A star filled from the left up to fraction (0, 0.25, 0.5, 0.75 or 1).
QImage star(double fraction)
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = starPath();
    p.fillPath(path, QColor(200, 200, 200));
    if (fraction > 0.0) {
        p.save();
        p.setClipRect(QRectF(0, 0, 16.0 * fraction, 16));
        p.fillPath(path, QColor(250, 190, 20));
        p.restore();
    }
    p.setPen(QPen(QColor(90, 70, 20), 1.0));
    p.drawPath(path);
    return img;
}

bool save(const QImage &img, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !img.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || QString::fromLocal8Bit(argv[1]) != QLatin1String("--out")) {
        std::fprintf(stderr, "usage: %s --out FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(out.path()))
        return 1;

    QStringList files;
    auto put = [&](const QImage &img, const QString &name) {
        files << name;
        return save(img, out.filePath(name));
    };
    bool ok = put(testScene(), QStringLiteral("Benchmark1.png")) && put(dial(), QStringLiteral("Tacho.png"));
    static const struct { const char *name; double fraction; } stars[] = {
        {"Star000.png", 0.0}, {"Star025.png", 0.25}, {"Star050.png", 0.5}, {"Star075.png", 0.75}, {"Star100.png", 1.0}};
    for (const auto &s : stars)
        ok = ok && put(star(s.fraction), QString::fromLatin1(s.name));
    if (!ok)
        return 1;

    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/images\">\n");
    for (const QString &name : files)
        qrc += QStringLiteral("  <file>%1</file>\n").arg(name);
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    QSaveFile file(out.filePath(QStringLiteral("benchmark.qrc")));
    if (!file.open(QIODevice::WriteOnly) || file.write(qrc.toUtf8()) < 0 || !file.commit())
        return 1;
    return 0;
}
