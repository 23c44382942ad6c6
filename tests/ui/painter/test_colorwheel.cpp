// The colour wheel page and its disc.
#include "painter_fixture.h"

#include "ui/painter/sepa_colorwheel.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

void Press(QWidget *w, const QPoint &p)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

TEST(SePaColorWheel, DiscColoursAndPick)
{
    CSePa_ColorWheel wheel;
    CSePa_ColorWheelLabel *label = wheel.Label();
    label->setFixedSize(300, 300);
    label->CreateImages();
    EXPECT_EQ(label->Radius(), 134);
    const QImage &img = label->Image(0);
    EXPECT_EQ(QColor::fromRgba(img.pixel(150, 16)), QColor(255, 0, 0));
    EXPECT_EQ(qAlpha(img.pixel(150, 15)), 0);
    EXPECT_EQ(qAlpha(img.pixel(2, 2)), 0);
    EXPECT_EQ(QColor::fromRgba(img.pixel(150, 150)), QColor(Qt::white));

    QSignalSpy picked(&wheel, &CSePa_ColorWheel::SigColorSelect);
    QSignalSpy closed(&wheel, &CSePa_ColorWheel::SigClose);
    wheel.Init(7, QColor());
    Press(label, QPoint(150, 20));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 7);
    EXPECT_EQ(picked.at(0).at(1).value<QColor>().alpha(), 255);
    EXPECT_EQ(closed.count(), 1);
    Press(label, QPoint(2, 2)); // outside the disc
    EXPECT_EQ(picked.count(), 1);
}

TEST(SePaColorWheel, SmallDiscDrawsNothingAndTooSmallKeepsThePicture)
{
    CSePa_ColorWheel wheel;
    CSePa_ColorWheelLabel *label = wheel.Label();
    QSignalSpy picked(label, &CSePa_ColorWheelLabel::SigColorSelect);
    label->setFixedSize(30, 30);
    label->CreateImages();
    EXPECT_EQ(label->Radius(), -1);
    const QImage &img = label->Image(0);
    bool any = false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            any = any || qAlpha(img.pixel(x, y)) != 0;
    EXPECT_FALSE(any);
    Press(label, QPoint(15, 15));
    EXPECT_EQ(picked.count(), 0);

    // No side at all: refused, the old picture stays, one trace line.
    StdoutCapture out;
    label->setFixedSize(0, 0);
    EXPECT_THROW(label->CreateImages(), Helper::CExceptionInvalidParameter);
    QResizeEvent resize(QSize(0, 0), QSize(30, 30));
    QApplication::sendEvent(label, &resize);
    EXPECT_TRUE(out.Take().contains(QLatin1String("resizeEvent() -> Invalid parameter detected")));
    EXPECT_EQ(label->Image(0).width(), 30);
}

TEST(SePaColorWheel, GratingMarkerOfADarkColour)
{
    CSePa_ColorWheel wheel;
    wheel.Init(1, QColor(80, 0, 0));
    CSePa_ColorWheelLabel *label = wheel.Label();
    label->setFixedSize(120, 120);
    label->CreateImages();
    wheel.GratingButton()->click();
    EXPECT_EQ(label->Mode(), 1);
    const QPoint m = label->Marker();
    EXPECT_NE(m, QPoint(0, 0));
    EXPECT_NEAR(m.x(), 60, 2);
    EXPECT_LT(m.y(), 60);
    // Unscaled in the smooth disc: dark red is nearest to other pixels.
    wheel.GratingButton()->click();
    EXPECT_EQ(label->Mode(), 0);
}

} // namespace
