#include "ui/widgets/guihelpers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include <vector>

namespace {

// --- texts and sizes ---------------------------------------------------------

TEST(GuiTextTest, MemorySizeSwitchesToGigabytesBeforeRounding)
{
    const quint64 MiB = 1ull << 20;
    const struct {
        quint64 bytes;
        const char *text;
    } cases[] = {
        {512 * MiB, "512 MB"}, {1536 * MiB, "1.5 GB"},   {999 * MiB + MiB / 2, "999.5 MB"},
        {1023 * MiB, "1 GB"},  {0, "0 MB"},               {8ull << 40, "8192 GB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GUI::CreateMemorySizeString(c.bytes).toStdString(), c.text) << c.bytes;
}

TEST(GuiTextTest, SplitStringShortensInTheMiddle)
{
    const struct {
        const char *text;
        int n;
        const char *result;
    } cases[] = {
        {"abcdef", 6, "abcdef"}, {"abcdef", 9, "abcdef"}, {"abcdef", 1, ""},
        {"abcdef", -4, ""},      {"abcdef", 4, "ab...ef"}, {"abcdefgh", 5, "ab...fgh"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(GUI::SplitString(QString::fromLatin1(c.text), QStringLiteral("..."), c.n).toStdString(), c.result)
            << c.text << " " << c.n;
    }
}

TEST(GuiTextTest, TruncateStringKeepsTheLongestFittingForm)
{
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral("/home/user/Bilder/Urlaub/Sonnenuntergang.tif");
    const QString dots = QStringLiteral("...");
    const int margin = 2 * metrics.averageCharWidth();

    EXPECT_EQ(GUI::TruncateString(text, dots, font, margin), QString());
    EXPECT_EQ(GUI::TruncateString(text, dots, font, margin + metrics.horizontalAdvance(text)), text);

    const int available = metrics.horizontalAdvance(text) / 2;
    const QString shortened = GUI::TruncateString(text, dots, font, margin + available);
    ASSERT_FALSE(shortened.isEmpty());
    EXPECT_LE(metrics.horizontalAdvance(shortened), available);
    // The next longer form would not have fitted.
    const int n = int(shortened.size() - dots.size());
    EXPECT_EQ(shortened, GUI::SplitString(text, dots, n));
    EXPECT_GT(metrics.horizontalAdvance(GUI::SplitString(text, dots, n + 1)), available);
}

// Translates "A" and "B" in the context "Ctx" only.
class TestTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "Ctx") != 0)
            return QString();
        if (qstrcmp(source, "A") == 0)
            return QStringLiteral("Eins");
        if (qstrcmp(source, "B") == 0)
            return QStringLiteral("Zwei");
        return QString();
    }
};

TEST(GuiTextTest, TranslateStringTranslatesEveryPart)
{
    TestTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const struct {
        const char *context, *text, *separator, *joiner, *result;
    } cases[] = {
        {"Ctx", "A|B", "|", " / ", "Eins / Zwei"},
        {"Ctx", "A||B", "|", "+", "Eins++Zwei"}, // the empty part stays empty
        {"Ctx", "A|B", "|", "", "EinsZwei"},
        {"Ctx", "A|b", "|", "+", "Eins+b"},      // split and matched case-sensitively
        {"Other", "A|B", "|", "+", "A+B"},
        {"Ctx", "A|B", "", "+", ""},
        {"", "A|B", "|", "+", ""},
        {"Ctx", "", "|", "+", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(GUI::TranslateString(QString::fromLatin1(c.context), QString::fromLatin1(c.text),
                                       QString::fromLatin1(c.separator), QString::fromLatin1(c.joiner))
                      .toStdString(),
                  c.result)
            << c.context << " " << c.text;
    }
    QCoreApplication::removeTranslator(&translator);
}

TEST(GuiTextTest, ControlSizesAndButtons)
{
    EXPECT_EQ(GUI::AdjustWidth(100), 136);
    EXPECT_EQ(GUI::AdjustHeight(20), 26);
    EXPECT_EQ(GUI::AdjustHeight(0), 0);

    EXPECT_TRUE(GUI::IsActionButton(Qt::LeftButton));
    EXPECT_FALSE(GUI::IsActionButton(Qt::RightButton));
    EXPECT_TRUE(GUI::IsContextButton(Qt::RightButton));
    EXPECT_TRUE(GUI::IsActionButtonPressed(Qt::LeftButton | Qt::RightButton));
    EXPECT_FALSE(GUI::IsContextButtonPressed(Qt::LeftButton | Qt::MiddleButton));

    const QPixmap empty;
    EXPECT_FALSE(GUI::IsPixmapValid(nullptr));
    EXPECT_FALSE(GUI::IsPixmapValid(&empty));
}

TEST(StrPrintFTest, WritesAtMostTheBufferAndTellsTheFullLength)
{
    char buffer[8];
    EXPECT_EQ(Helper::StrPrintF(buffer, sizeof buffer, "%s-%d", "abcdef", 12), 9);
    EXPECT_STREQ(buffer, "abcdef-");
    EXPECT_EQ(Helper::StrPrintF(nullptr, 0, "%d", 12345), 5);
    EXPECT_EQ(Helper::StrPrintF(buffer, sizeof buffer, nullptr), -1);
}

// --- painting ----------------------------------------------------------------

const QRgb kWhite = 0xFFFFFFFF;
const QRgb kShadow = 0xFF2E2E2E;

QImage Canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

TEST(CheckerboardTest, CellsAreAtLeastSixteenPixels)
{
    const QColor a(0x585858), b(0xA8A8A8);
    QImage small = Canvas(100, 50);
    ASSERT_TRUE(Helper::DrawCheckerboard(small, 24, a, b));
    EXPECT_EQ(small.pixel(5, 5), a.rgb());
    EXPECT_EQ(small.pixel(15, 15), a.rgb());
    EXPECT_EQ(small.pixel(20, 5), b.rgb());
    EXPECT_EQ(small.pixel(5, 20), b.rgb());
    EXPECT_EQ(small.pixel(99, 49), b.rgb()); // the seventh column, fourth row

    QImage large = Canvas(960, 480);
    ASSERT_TRUE(Helper::DrawCheckerboard(large, 24, a, b));
    EXPECT_EQ(large.pixel(39, 39), a.rgb());
    EXPECT_EQ(large.pixel(40, 5), b.rgb());
    EXPECT_EQ(large.pixel(959, 439), b.rgb()); // last column, eleventh row
    EXPECT_EQ(large.pixel(959, 479), a.rgb());
}

TEST(CheckerboardTest, RefusesWithoutDrawing)
{
    const QColor a(Qt::black), b(Qt::gray);
    QImage null;
    EXPECT_FALSE(Helper::DrawCheckerboard(null, 24, a, b));
    QImage image = Canvas(20, 20);
    EXPECT_FALSE(Helper::DrawCheckerboard(image, 0, a, b));
    EXPECT_FALSE(Helper::DrawCheckerboard(image, 24, QColor(), b));
    EXPECT_FALSE(Helper::DrawCheckerboard(image, 24, a, QColor()));
    EXPECT_EQ(image, Canvas(20, 20));
}

TEST(CheckerboardTest, SixteenBitBufferGetsTheGreyBoard)
{
    const Helper::CSize size(40, 20);
    std::vector<unsigned short> samples(size_t(40) * 20 * 3, 7);
    ASSERT_TRUE(Helper::FillRGB48Checkerboard(size, samples.data()));
    auto sample = [&](int x, int y, int c) { return samples[(size_t(y) * 40 + x) * 3 + c]; };
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(sample(0, 0, c), 0x5858);
        EXPECT_EQ(sample(20, 0, c), 0xA8A8);
        EXPECT_EQ(sample(39, 19, c), 0xA8A8);
    }

    std::vector<unsigned short> untouched(3, 7);
    EXPECT_FALSE(Helper::FillRGB48Checkerboard(Helper::CSize(0, 5), untouched.data()));
    EXPECT_FALSE(Helper::FillRGB48Checkerboard(Helper::CSize(1, 1), nullptr));
    EXPECT_EQ(untouched, std::vector<unsigned short>(3, 7));
}

TEST(CheckerboardTest, ConvertsEightBitChannelsByRepeatingTheByte)
{
    const unsigned int source[2] = {0x80123456, 0xFF00FFFE};
    unsigned short destination[6] = {};
    Helper::ConvertRGB888toRGB48(Helper::CSize(2, 1), destination, source);
    const unsigned short expected[6] = {0x1212, 0x3434, 0x5656, 0x0000, 0xFFFF, 0xFEFE};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(destination[i], expected[i]) << i;
}

TEST(OverlayPainterTest, RectanglesCoverExactlyTheirPixels)
{
    QImage image = Canvas(12, 12);
    const QColor a(Qt::red), b(Qt::blue);
    {
        QPainter painter(&image);
        GUI::DrawRectangle(painter, QRect(QPoint(0, 0), QPoint(9, 9)), a, b);
        GUI::DrawRectangle(painter, QRect(9, 0, 0, 5), b, b); // invalid: nothing
    }
    EXPECT_EQ(image.pixel(9, 0), a.rgb());
    EXPECT_EQ(image.pixel(0, 9), a.rgb());
    EXPECT_EQ(image.pixel(0, 0), a.rgb());
    EXPECT_EQ(image.pixel(9, 9), b.rgb());
    EXPECT_EQ(image.pixel(9, 5), b.rgb());
    EXPECT_EQ(image.pixel(5, 5), kWhite);
    EXPECT_EQ(image.pixel(10, 10), kWhite);

    image = Canvas(12, 12);
    {
        QPainter painter(&image);
        painter.setBrush(Qt::green);
        GUI::DrawRectangle(painter, QRect(2, 2, 5, 5), a);
        EXPECT_EQ(painter.pen(), QPen()); // the caller's pen is back
    }
    EXPECT_EQ(image.pixel(2, 2), a.rgb());
    EXPECT_EQ(image.pixel(6, 6), a.rgb());
    EXPECT_EQ(image.pixel(4, 4), QColor(Qt::green).rgb());
    EXPECT_EQ(image.pixel(7, 7), kWhite);
    EXPECT_EQ(image.pixel(7, 4), kWhite);
}

TEST(OverlayPainterTest, ShadowSitsOnePixelDownRightAndPenIsKept)
{
    QImage image = Canvas(16, 8);
    const QPen pen(QColor(Qt::red), 1);
    {
        QPainter painter(&image);
        painter.setPen(pen);
        GUI::DrawShadowedLine(painter, QLine(0, 0, 10, 0), -1);
        EXPECT_EQ(painter.pen(), pen);
        GUI::DrawShadowedLine(painter, QLine(0, 5, 10, 5), 2);
        EXPECT_EQ(painter.pen(), pen);
    }
    EXPECT_EQ(image.pixel(5, 1), kShadow);
    EXPECT_EQ(image.pixel(11, 1), kShadow);
    EXPECT_EQ(image.pixel(5, 0), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixel(5, 2), kWhite);
    // A broader shadow: two pixels wide under the one-pixel line.
    EXPECT_EQ(image.pixel(5, 5), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixel(5, 6), kShadow);
}

TEST(OverlayPainterTest, EllipseCoversCentrePlusMinusRadius)
{
    auto drawn = [](int r) {
        QImage image = Canvas(20, 20);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        GUI::DrawEllipse(painter, QPoint(10, 10), r);
        painter.end();
        QRect box;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (image.pixel(x, y) != kWhite)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    EXPECT_TRUE(drawn(0).isNull());
    EXPECT_EQ(drawn(1), QRect(QPoint(9, 9), QPoint(11, 11)));
    EXPECT_EQ(drawn(4), QRect(QPoint(6, 6), QPoint(14, 14)));
}

TEST(OverlayPainterTest, PolygonFillStaysInsideItsOutline)
{
    QImage image = Canvas(12, 12);
    const QPoint square[4] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    const QPen pen(Qt::red);
    {
        QPainter painter(&image);
        painter.setPen(pen);
        painter.setBrush(Qt::blue);
        GUI::DrawPolygon(painter, square, 4);
        GUI::DrawPolygon(painter, square, 0);
        EXPECT_EQ(painter.pen(), pen);
        EXPECT_EQ(painter.brush(), QBrush(Qt::blue));
    }
    const QRgb red = QColor(Qt::red).rgb(), blue = QColor(Qt::blue).rgb();
    for (int i = 2; i <= 8; ++i) {
        EXPECT_EQ(image.pixel(i, 2), red) << i;
        EXPECT_EQ(image.pixel(2, i), red) << i;
        EXPECT_EQ(image.pixel(8, i), red) << i;
    }
    EXPECT_EQ(image.pixel(3, 3), blue);
    EXPECT_EQ(image.pixel(7, 7), blue);
    EXPECT_EQ(image.pixel(9, 9), kWhite);
    EXPECT_EQ(image.pixel(1, 5), kWhite);
}

// --- copying -----------------------------------------------------------------

class CopyPathTest : public ::testing::Test
{
protected:
    QString path(const QString &relative) const { return dir.path() + QLatin1Char('/') + relative; }
    void write(const QString &relative, const QByteArray &contents)
    {
        QFileInfo info(path(relative));
        QDir().mkpath(info.absolutePath());
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QByteArray read(const QString &relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // No temporary files left beside the targets.
    QStringList entries(const QString &relative) const
    {
        return QDir(path(relative)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
    }

    QTemporaryDir dir;
};

TEST_F(CopyPathTest, CopiesAFolderTreeIntoANewFolder)
{
    write(QStringLiteral("src/a.txt"), "alpha");
    write(QStringLiteral("src/.hidden"), "secret");
    write(QStringLiteral("src/sub/b.txt"), "beta");
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("src/sub/empty"))));
    write(QStringLiteral("outside.txt"), "outside");
    ASSERT_TRUE(QFile::link(QStringLiteral("../outside.txt"), path(QStringLiteral("src/link"))));

    ASSERT_TRUE(Helper::CopyPath(path(QStringLiteral("src")), path(QStringLiteral("copy")), false));
    EXPECT_EQ(read(QStringLiteral("copy/a.txt")), "alpha");
    EXPECT_EQ(read(QStringLiteral("copy/.hidden")), "secret");
    EXPECT_EQ(read(QStringLiteral("copy/sub/b.txt")), "beta");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("copy/sub/empty"))).isDir());
    // The link is made anew with its own (relative) target.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("copy/link"))).isSymLink());
    EXPECT_EQ(std::filesystem::read_symlink(QFile::encodeName(path(QStringLiteral("copy/link"))).toStdString()),
              "../outside.txt");
    EXPECT_EQ(entries(QStringLiteral("copy")), entries(QStringLiteral("src")));

    // The destination's parent must exist.
    EXPECT_FALSE(Helper::CopyPath(path(QStringLiteral("src")), path(QStringLiteral("missing/copy")), false));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing"))));
}

TEST_F(CopyPathTest, ExistingFilesStayUnlessOverwrittenAndSurviveAFailedOverwrite)
{
    write(QStringLiteral("new.txt"), "new");
    write(QStringLiteral("dst/old.txt"), "old");
    const QString target = path(QStringLiteral("dst/old.txt"));

    EXPECT_TRUE(Helper::CopyPath(path(QStringLiteral("new.txt")), target, false));
    EXPECT_EQ(read(QStringLiteral("dst/old.txt")), "old");

    EXPECT_FALSE(Helper::CopyPath(path(QStringLiteral("absent.txt")), target, true));
    EXPECT_EQ(read(QStringLiteral("dst/old.txt")), "old");

    // A copy killed half-way before left its hidden file: this one clears it.
    write(QStringLiteral("dst/.copy-Kx7Qa2"), "half");
    EXPECT_TRUE(Helper::CopyPath(path(QStringLiteral("new.txt")), target, true));
    EXPECT_EQ(read(QStringLiteral("dst/old.txt")), "new");
    EXPECT_EQ(entries(QStringLiteral("dst")), QStringList{QStringLiteral("old.txt")});

    EXPECT_FALSE(Helper::CopyPath(path(QStringLiteral("absent.txt")), path(QStringLiteral("dst/fresh.txt")), false));
}

TEST_F(CopyPathTest, OverwritingReplacesALinkInsteadOfWritingThroughIt)
{
    write(QStringLiteral("victim.txt"), "keep me");
    write(QStringLiteral("src/entry"), "copied");
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("dst"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("victim.txt")), path(QStringLiteral("dst/entry"))));

    ASSERT_TRUE(Helper::CopyPath(path(QStringLiteral("src")), path(QStringLiteral("dst")), true));
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("dst/entry"))).isSymLink());
    EXPECT_EQ(read(QStringLiteral("dst/entry")), "copied");
    EXPECT_EQ(read(QStringLiteral("victim.txt")), "keep me");
}

TEST_F(CopyPathTest, RefusesADestinationInsideTheSourceAndSpecialFiles)
{
    write(QStringLiteral("src/sub/b.txt"), "beta");
    EXPECT_FALSE(Helper::CopyPath(path(QStringLiteral("src")), path(QStringLiteral("src/sub/copy")), false));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("src/sub/copy"))));
    // Also when the way in leads through a link.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("src/sub")), path(QStringLiteral("way"))));
    EXPECT_FALSE(Helper::CopyPath(path(QStringLiteral("src")), path(QStringLiteral("way/copy")), false));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("src/sub/copy"))));
    // And by a relative path from inside the source.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path(QStringLiteral("src"))));
    const bool copied = Helper::CopyPath(path(QStringLiteral("src")), QStringLiteral("copy"), false);
    QDir::setCurrent(saved);
    EXPECT_FALSE(copied);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("src/copy"))));

    // A pipe has nothing to copy; reading it would wait for a writer.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("pipes"))));
    ASSERT_EQ(mkfifo(QFile::encodeName(path(QStringLiteral("pipes/fifo"))).constData(), 0600), 0);
    EXPECT_FALSE(Helper::CopyPath(path(QStringLiteral("pipes")), path(QStringLiteral("pipes copy")), false));
}

} // namespace
