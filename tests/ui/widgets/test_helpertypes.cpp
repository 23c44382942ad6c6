#include "ui/widgets/helpertypes.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QObject>
#include <QVariant>

#include <gtest/gtest.h>

#include <climits>

using namespace Helper;

namespace {

SRangedRect<int> rectInRange(int l, int t, int r, int b, int lo, int hi)
{
    SRangedRect<int> rect;
    rect.SetRange(SRange<int>(lo, hi), SRange<int>(lo, hi));
    rect.Set(l, t, r, b);
    return rect;
}

TEST(HelperTypes, RangeKeepsItsBoundsAsGiven)
{
    SRange<int> range(5, 1);
    EXPECT_EQ(range.Min(), 5);
    EXPECT_EQ(range.Max(), 1);
    SRangedValue<int> value;
    value.SetRange(range);
    value.Set(0);
    EXPECT_EQ(value.Get(), 1);
    value.Set(9);
    EXPECT_EQ(value.Get(), 5);
    range.Clr();
    EXPECT_EQ(range.Min(), 0);
    EXPECT_EQ(range.Max(), 0);
}

TEST(HelperTypes, RangedValueClampsOnEveryWrite)
{
    SRangedValue<int> value;
    value.Set(7);
    EXPECT_EQ(value.Get(), 0); // fresh range 0..0
    value.SetRange(SRange<int>(0, 10));
    EXPECT_EQ(value.Get(), 0); // widening does not undo the clamp
    EXPECT_EQ(value = 7, 7);
    EXPECT_EQ(value = 80, 10); // the stored value is returned
    value.Set(8);
    value.SetRange(SRange<int>(0, 5));
    EXPECT_EQ(static_cast<int>(value), 5);
    value.SetRange(SRange<int>(3, 5));
    value.Clr();
    EXPECT_EQ(value.Get(), 3); // 0 clamped into the range

    SRangedValue<float> f;
    f.SetRange(SRange<float>(-1.0f, 1.0f));
    f = 0.25f;
    EXPECT_EQ(f.Get(), 0.25f);
    f = -4.0f;
    EXPECT_EQ(f.Get(), -1.0f);
}

TEST(HelperTypes, RangedPointHasOneRangePerAxis)
{
    SRangedPoint<int> p;
    p.SetRange(0, 10, -5, 5);
    p.Set(20, -20);
    EXPECT_EQ(QPoint(p), QPoint(10, -5));
    p.SetYRange(SRange<int>(0, 3));
    EXPECT_EQ(p.Y().Get(), 0);

    SRangedPoint<int> q;
    q.SetRange(SRange2D<int>(SRange<int>(10, 20), SRange<int>(0, 100)));
    q.Set(10, 0);
    EXPECT_TRUE(p == q); // ranges are not compared
    q.SetY(1);
    EXPECT_TRUE(p != q);
}

TEST(HelperTypes, RangedRectKeepsItsCornersApartFromEachOther)
{
    SRangedRect<int> rect = rectInRange(60, 10, 40, 20, 0, 100);
    EXPECT_EQ(rect.Left(), 60); // nothing reorders the corners
    EXPECT_EQ(rect.Right(), 40);
    EXPECT_EQ(rect.Width(), 0);
    EXPECT_EQ(rect.Height(), 10);
    EXPECT_TRUE(rect.IsEmpty());

    SRangedRect<int> wide;
    wide.SetRange(SRange<int>(INT_MIN, INT_MAX), SRange<int>(0, 1));
    wide.Set(-2, 0, INT_MAX, 1);
    EXPECT_EQ(wide.Width(), INT_MAX); // no overflow in the difference

    rect = rectInRange(10, 20, 30, 40, 0, 100);
    EXPECT_EQ(QRect(rect), QRect(QPoint(10, 20), QPoint(30, 40)));
    EXPECT_EQ(QRect(rect).width(), rect.Width() + 1);
    rect.InheritRange();
    EXPECT_EQ(rect.GetXRange().Min(), 10);
    EXPECT_EQ(rect.GetXRange().Max(), 30);
    EXPECT_EQ(rect.GetYRange().Min(), 20);
    EXPECT_EQ(rect.GetYRange().Max(), 40);
    rect.SetRight(50);
    EXPECT_EQ(rect.Right(), 30);
    rect.SetLeft(0);
    EXPECT_EQ(rect.Left(), 10);

    SRangedRect<int> other = rectInRange(1, 1, 2, 2, 0, 100);
    other.CopyRange(rect);
    EXPECT_EQ(other.Left(), 10); // re-clamped into the copied range
    other.Maximise();
    EXPECT_EQ(QRect(other), QRect(QPoint(10, 20), QPoint(30, 40)));
    EXPECT_TRUE(other == rect);
    other.Clr();
    EXPECT_TRUE(other != rect);
    EXPECT_EQ(other.Left(), 10);
}

TEST(HelperTypes, RelativeFormsStayBetweenZeroAndOne)
{
    SRangedValueRel v(1.5f);
    EXPECT_EQ(v.Get(), 1.0f);
    v = -0.5f;
    EXPECT_EQ(v.Get(), 0.0f);
    v = 0.25f;
    EXPECT_EQ(static_cast<float>(v), 0.25f);

    SRangedPointRel p(0.5f, 2.0f);
    EXPECT_EQ(p.X().Get(), 0.5f);
    EXPECT_EQ(p.Y().Get(), 1.0f);

    SRangedRectRel r;
    EXPECT_EQ(r.Right(), 0.0f);
    r.Set(-1.0f, 0.25f, 3.0f, 0.75f);
    EXPECT_EQ(r.Left(), 0.0f);
    EXPECT_EQ(r.Right(), 1.0f);
    EXPECT_EQ(r.Top(), 0.25f);
}

TEST(HelperTypes, CombineRectsPlacesRelativeInAbsolute)
{
    const SRangedRect<int> abs = rectInRange(10, 20, 110, 70, 0, 200);
    SRangedRectRel rel;
    rel.Set(0.25f, 0.5f, 1.0f, 1.0f);
    const SRangedRect<int> out = CombineRects<int>(abs, rel);
    EXPECT_EQ(QRect(out), QRect(QPoint(35, 45), QPoint(110, 70)));
    EXPECT_EQ(out.GetXRange().Max(), 200);

    // 0.5 x width 3 = 1.5 rounds away from zero to 2.
    const SRangedRect<int> narrow = rectInRange(0, 0, 3, 3, 0, 10);
    rel.Set(0.5f, 0.5f, 1.0f, 1.0f);
    const SRangedRect<int> half = CombineRects<int>(narrow, rel);
    EXPECT_EQ(half.Left(), 2);
    EXPECT_EQ(half.Top(), 2);

}

TEST(HelperTypes, ToolkitExtensions)
{
    const CRect square(QPoint(0, 0), QPoint(9, 9));
    EXPECT_FALSE(square.IsGreater(CSize(10, 10)));
    EXPECT_TRUE(square.IsGreaterOrEqual(CSize(10, 10)));
    EXPECT_TRUE(square.IsGreater(CSize(9, 9)));
    const CRect inverted(QPoint(5, 0), QPoint(1, 9));
    EXPECT_FALSE(inverted.IsGreater(CSize(0, 0)));
    EXPECT_FALSE(inverted.IsGreaterOrEqual(CSize(0, 0)));

    CRect clamped(QPoint(-5, 3), QPoint(50, 200));
    clamped.Clamp(QRect(QPoint(0, 0), QPoint(20, 20)));
    EXPECT_EQ(QRect(clamped), QRect(QPoint(0, 3), QPoint(20, 20)));

    const CSizeF size(2.5, -2.5);
    EXPECT_EQ(size.ToCSize(true), CSize(3, -3));
    EXPECT_EQ(size.ToCSize(false), CSize(2, -2));
    EXPECT_EQ(CSizeF(1e12, 1.0).ToCSize(false), CSize(INT_MAX, 1));
    EXPECT_TRUE(CSizeF(3, 3).IsGreater(QSizeF(2, 2)));
    EXPECT_FALSE(CSizeF(3, 2).IsGreater(QSizeF(2, 2)));
    EXPECT_TRUE(CSizeF(3, 2).IsGreaterOrEqual(QSizeF(2, 2)));
    EXPECT_EQ(MathMax(CSize(1, 8), CSize(4, 2)), CSize(4, 8));
}

TEST(HelperTypes, ImageMetric)
{
    unsigned short pixels[12] = {};
    EXPECT_FALSE(SImageMetric().IsValid());
    EXPECT_FALSE(SImageMetric(nullptr, CSize(640, 480)).IsValid());
    EXPECT_FALSE(SImageMetric(pixels, CSize(2, 0)).IsValid());
    SImageMetric a(pixels, CSize(2, 2));
    EXPECT_TRUE(a.IsValid());
    EXPECT_TRUE(a == SImageMetric(pixels, CSize(2, 2)));
    EXPECT_TRUE(a != SImageMetric(pixels, CSize(2, 1)));
    a.Reset();
    EXPECT_TRUE(a == SImageMetric());
}

class RectSender : public QObject
{
    Q_OBJECT
signals:
    void rect(Helper::CRectF r);
};

class RectReceiver : public QObject
{
    Q_OBJECT
public slots:
    void take(Helper::CRectF r) { received = r; }

public:
    Helper::CRectF received;
};

TEST(HelperTypes, RectFTravelsInQueuedSignalsUnderItsQualifiedName)
{
    RegisterMetaTypes();
    EXPECT_STREQ(QMetaType::fromType<CRectF>().name(), "Helper::CRectF");
    EXPECT_TRUE(QMetaType::fromName("Helper::CRectF").isValid());

    // A connection made by signature looks the type up by its name.
    RectSender sender;
    RectReceiver receiver;
    ASSERT_TRUE(QObject::connect(&sender, SIGNAL(rect(Helper::CRectF)), &receiver, SLOT(take(Helper::CRectF)),
                                 Qt::QueuedConnection));
    emit sender.rect(CRectF(1.5, 2.5, 3, 4));
    EXPECT_TRUE(receiver.received.isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(QRectF(receiver.received), QRectF(1.5, 2.5, 3, 4));
}

} // namespace

#include "test_helpertypes.moc"
