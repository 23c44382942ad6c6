// Draws the pictures of the start page into a folder: the start picture
// (a grainy photograph-like gradient that turns clean from left to right, the
// program's job in one glance) and the page background. Deterministic: the
// grain comes from a fixed-seed generator, no fonts are used.
//
//   tavinor_startimages --out <folder>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// A small linear congruential generator: the same grain on every build.
class Grain
{
public:
    int next(int amplitude)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<int>((m_state >> 8) % static_cast<uint32_t>(2 * amplitude + 1)) - amplitude;
    }

private:
    uint32_t m_state = 20240611u;
};

int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

QImage startPicture()
{
    const int w = 520, h = 180;
    QImage image(w, h, QImage::Format_RGB32);
    Grain grain;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // An evening sky over a dark hill line.
            const double fy = double(y) / h;
            const double hill = 0.70 + 0.08 * std::sin(x * 0.021) + 0.04 * std::sin(x * 0.057 + 1.3);
            int r, g, b;
            if (fy < hill) {
                r = int(40 + 170 * fy);
                g = int(60 + 90 * fy);
                b = int(150 - 40 * fy);
            } else {
                r = 28;
                g = 34;
                b = 40;
            }
            // Noise fades out towards the right: the denoised side.
            const double fade = x < w / 3 ? 1.0 : (x > 2 * w / 3 ? 0.0 : 2.0 - 3.0 * x / w);
            const int amplitude = int(46 * fade);
            const int n = amplitude > 0 ? grain.next(amplitude) : 0;
            const int c = amplitude > 0 ? grain.next(amplitude / 2 + 1) : 0;
            image.setPixel(x, y, qRgb(clampByte(r + n + c), clampByte(g + n), clampByte(b + n - c)));
        }
    }
    return image;
}

QImage backgroundPicture()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(qRgb(0x2e, 0x2e, 0x2e));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--out"));
    if (at < 0 || at + 1 >= args.size()) {
        std::fprintf(stderr, "usage: tavinor_startimages --out <folder>\n");
        return 2;
    }
    const QString folder = args.at(at + 1);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    if (!startPicture().save(folder + QStringLiteral("/tavinstartuppro.png"))
        || !backgroundPicture().save(folder + QStringLiteral("/tavinbackpro.png"))) {
        std::fprintf(stderr, "cannot write the pictures into %s\n", qPrintable(folder));
        return 1;
    }
    return 0;
}
