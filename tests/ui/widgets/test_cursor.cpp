#include "ui/widgets/cursor.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

namespace {

struct SCursorCase {
    const char *name;
    const HDRCursorMember *member;
    QPoint hotSpot;
};

const SCursorCase kCursors[] = {
    {"Arrow", &HDRCursor::Arrow, {0, 0}},
    {"Pipette", &HDRCursor::Pipette, {0, 31}},
    {"ClosedHand", &HDRCursor::ClosedHand, {8, 8}},
    {"OpenHand", &HDRCursor::OpenHand, {8, 8}},
    {"Cross", &HDRCursor::Cross, {16, 16}},
    {"Paint", &HDRCursor::Paint, {0, 0}},
    {"PaintStamp", &HDRCursor::PaintStamp, {0, 0}},
    {"Smooth", &HDRCursor::Smooth, {0, 0}},
    {"SmoothStamp", &HDRCursor::SmoothStamp, {0, 0}},
    {"DeGhost", &HDRCursor::DeGhost, {0, 0}},
    {"Clear", &HDRCursor::Clear, {0, 0}},
    {"ClearStamp", &HDRCursor::ClearStamp, {0, 0}},
    {"DragDirection", &HDRCursor::DragDirection, {8, 8}},
    {"Fill", &HDRCursor::Fill, {10, 21}},
};

// Some pixel within two pixels of p is drawn.
bool drawnNear(const QImage &image, QPoint p)
{
    for (int y = p.y() - 2; y <= p.y() + 2; ++y)
        for (int x = p.x() - 2; x <= p.x() + 2; ++x)
            if (image.valid(x, y) && qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

TEST(HDRCursorTest, InitGivesEveryCursorItsPictureAndHotSpot)
{
    for (const SCursorCase &c : kCursors)
        EXPECT_EQ((*c.member)->shape(), Qt::ArrowCursor) << c.name << " before Init";

    HDRCursor::Init();

    std::set<QByteArray> pictures;
    for (const SCursorCase &c : kCursors) {
        SCOPED_TRACE(c.name);
        // As a view sets it.
        QWidget view;
        view.setCursor(*c.member);
        const QCursor cursor = view.cursor();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(32, 32));
        EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
        // The shape reaches the point it acts on.
        EXPECT_TRUE(drawnNear(image, c.hotSpot));
        pictures.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), std::size(kCursors)) << "two cursors share one picture";
}

// The embedded pictures are the generator's, and a second run draws the same bytes.
TEST(HDRCursorTest, GeneratorIsDeterministic)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(TAVINOR_CURSORGEN), {QStringLiteral("--out"), out.path()});
    ASSERT_TRUE(generator.waitForFinished(30000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().constData();

    HDRCursor::Init();
    for (const SCursorCase &c : kCursors) {
        const QString file = QStringLiteral("Cursor_%1.png").arg(QLatin1String(c.name));
        QFile embedded(QStringLiteral(":/cursor/") + file);
        QFile fresh(out.filePath(file));
        ASSERT_TRUE(embedded.open(QIODevice::ReadOnly)) << c.name;
        ASSERT_TRUE(fresh.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(embedded.readAll(), fresh.readAll()) << c.name;
    }
}

} // namespace
