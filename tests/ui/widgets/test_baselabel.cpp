#include "ui/widgets/baselabel.h"

#include "core/progressservices.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// A colour scheme whose codes are no hexadecimal numbers.
class UnreadableScheme : public NullProgressServices
{
public:
    UnreadableScheme() { ProgressServices::set(this); }
    ~UnreadableScheme() override { ProgressServices::set(nullptr); }
    QString replaceStyleSheetCodes(const QString &) const override { return QStringLiteral("kein Code"); }
};

// Both label forms with contents of 100 x 50 at the origin.
class BaseLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        label.resize(100, 50);
        ilabel.resize(100, 50);
    }

    GUI::CBaseLabel label;
    GUI::iCBaseLabel ilabel;
};

TEST_F(BaseLabelTest, SafeRectangleShrinksByTheBorderWhileSomethingRemains)
{

    label.SetBorderSize(-3);
    ilabel.iSetBorderSize(-3);
    EXPECT_EQ(label.BorderSize(), 0.0f);
    EXPECT_EQ(ilabel.iBorderSize(), 0);
    EXPECT_EQ(label.fSafeContentsRect(), QRectF(0, 0, 100, 50));
    EXPECT_EQ(ilabel.iSafeContentsRect(), QRect(0, 0, 100, 50));

    label.SetBorderSize(24);
    ilabel.iSetBorderSize(24);
    EXPECT_EQ(label.fSafeContentsRect(), QRectF(24, 24, 52, 2));
    EXPECT_EQ(ilabel.iSafeContentsRect(), QRect(24, 24, 52, 2));

    label.SetBorderSize(25);
    ilabel.iSetBorderSize(25);
    EXPECT_EQ(label.fSafeContentsRect(), QRectF(0, 0, 0, 0));
    EXPECT_TRUE(ilabel.iSafeContentsRect().isNull());

    // The frame's inner rectangle is the contents.
    ilabel.setFrameStyle(QFrame::Box | QFrame::Plain);
    ilabel.setLineWidth(5);
    ilabel.iSetBorderSize(10);
    EXPECT_EQ(ilabel.iSafeContentsRect(), QRect(15, 15, 70, 20));
}

TEST_F(BaseLabelTest, MousePositionsBecomeClampedFractionsOfTheContents)
{
    const struct {
        QPoint pos;
        QPointF rel;
    } cases[] = {
        {{150, -10}, {1, 0}},
        {{50, 25}, {0.5, 0.5}},
        {{25, 40}, {0.25, 0.8f}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(label.MousePosToRel(c.pos), c.rel) << c.pos.x() << "," << c.pos.y();
        EXPECT_EQ(ilabel.iMousePosToRel(c.pos), c.rel) << c.pos.x() << "," << c.pos.y();
    }
    label.resize(0, 50);
    EXPECT_EQ(label.MousePosToRel(QPoint(10, 10)), QPointF(0, 0));
}

TEST_F(BaseLabelTest, PixmapRectangleOnlyWithAPixmap)
{
    EXPECT_EQ(label.fPixmapRect(), QRectF(0, 0, 0, 0));
    EXPECT_TRUE(ilabel.iPixmapRect().isNull());

    QPixmap pixmap(30, 20);
    pixmap.fill(Qt::gray);
    label.setPixmap(pixmap);
    ilabel.setPixmap(pixmap);
    EXPECT_EQ(label.fPixmapRect(), QRectF(0, 0, 30, 20));
    EXPECT_EQ(ilabel.iPixmapRect(), QRect(0, 0, 30, 20));
}

TEST_F(BaseLabelTest, SchemeColoursDrawTheBorderOnTheContentsRectangle)
{
    label.SetBorderSize(10); // reserves room only: the border stays outside

    // The standard scheme without a main window ("StyleSheet 3", dark).
    EXPECT_EQ(label.BackgroundColor(), QColor(0x282828));
    EXPECT_EQ(ilabel.iBackgroundColor(), QColor(0x282828));

    const QRgb border = QColor(0x191919).rgb();
    for (bool integer : {false, true}) {
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QPen pen(Qt::red);
        painter.setPen(pen);
        integer ? ilabel.iDrawBorder(painter) : label.DrawBorder(painter);
        EXPECT_EQ(painter.pen(), pen);
        painter.end();
        for (const QPoint p : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 49), QPoint(99, 49), QPoint(50, 49)})
            EXPECT_EQ(image.pixel(p), border) << integer << " " << p.x() << "," << p.y();
        EXPECT_EQ(image.pixel(1, 1), QColor(Qt::white).rgb());
        EXPECT_EQ(image.pixel(10, 10), QColor(Qt::white).rgb());
    }
}

TEST_F(BaseLabelTest, UnreadableSchemeGivesBlackAndNoBorder)
{
    UnreadableScheme scheme;
    EXPECT_EQ(label.BackgroundColor(), QColor(Qt::black));
    EXPECT_EQ(ilabel.iBackgroundColor(), QColor(Qt::black));

    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    QImage untouched = image;
    {
        QPainter painter(&image);
        label.DrawBorder(painter);
        ilabel.iDrawBorder(painter);
    }
    EXPECT_EQ(image, untouched);
}

} // namespace
