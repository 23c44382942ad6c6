// The compare dock's geometry without a window: the divider's base line,
// rail, end points with their margins, clipping, signed distance and mouse
// handling, and the luminance bar's two thresholds.
#include "ui/editors/comparedivider.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using Rect = Helper::SRangedRect<int>;
using E = CCompareDivider::EOrientation;

// An image area with exclusive right and bottom edges inside a 0..1000 view.
Rect Area(int l, int t, int r, int b)
{
    Rect rect;
    rect.SetRange(Helper::SRange<int>(0, 1000), Helper::SRange<int>(0, 1000));
    rect.Set(l, t, r, b);
    return rect;
}

CCompareDivider Divider(const Rect &area, E orientation, float position)
{
    CCompareDivider divider;
    divider.SetImageFrame(area);
    divider.SetOrientation(orientation);
    divider.SetPosition(position);
    return divider;
}

TEST(CompareDivider, EndPointsKeepTheirMarginsFromTheRail)
{
    struct Case {
        const char *what;
        Rect area;
        E orientation;
        float position;
        QLine expected;
    };
    // Frame (0, 0)-(299, 199).
    const Case cases[] = {
        {"vertical at 0: 10 right of the left edge", Area(0, 0, 300, 200), E::eVERTICAL, 0.0f, QLine(10, 0, 10, 199)},
        {"vertical at 1: 10 left of the right edge", Area(0, 0, 300, 200), E::eVERTICAL, 1.0f,
         QLine(289, 0, 289, 199)},
        {"vertical centred", Area(0, 0, 300, 200), E::eVERTICAL, 0.5f, QLine(150, 0, 150, 199)},
        {"horizontal at 0 sits at the bottom", Area(0, 0, 300, 200), E::eHORIZONTAL, 0.0f, QLine(0, 189, 299, 189)},
        {"horizontal at 1 sits at the top", Area(0, 0, 300, 200), E::eHORIZONTAL, 1.0f, QLine(0, 10, 299, 10)},
        {"diagonal clipped into the frame", Area(0, 0, 300, 200), E::eDIAGONAL2, 0.0f, QLine(0, 174, 37, 199)},
        {"rail of 20 keeps the middle at 0", Area(0, 0, 21, 100), E::eVERTICAL, 0.0f, QLine(10, 0, 10, 99)},
        {"rail of 20 keeps the middle at 1", Area(0, 0, 21, 100), E::eVERTICAL, 1.0f, QLine(10, 0, 10, 99)},
        {"offset frame", Area(50, 37, 350, 262), E::eVERTICAL, 0.0f, QLine(60, 37, 60, 261)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Divider(c.area, c.orientation, c.position).GetDividerPoints(), c.expected) << c.what;

    // A diagonal at 0 keeps 20 pixels from the rail's end, the frame corner.
    const CCompareDivider diagonal = Divider(Area(0, 0, 300, 200), E::eDIAGONAL2, 0.0f);
    EXPECT_NEAR(std::fabs(diagonal.GetDistance(QPoint(0, 199))), 20.0f, 1.5f);
    EXPECT_NEAR(diagonal.GetDividerRailLen(), 2.0f * 299 * 199 / std::sqrt(299.0f * 299 + 199.0f * 199), 1e-3f);
}

TEST(CompareDivider, SmallAreasAndNoOrientationGiveNoDivider)
{
    for (const Rect &area : {Area(0, 0, 9, 100), Area(0, 0, 100, 9), Area(0, 0, 0, 0)}) {
        const CCompareDivider divider = Divider(area, E::eVERTICAL, 0.5f);
        EXPECT_FALSE(divider.IsAvailable());
        EXPECT_EQ(divider.GetDividerPoints(), QLine());
        EXPECT_FLOAT_EQ(divider.GetDividerRailLen(), 0.0f);
    }
    EXPECT_TRUE(Divider(Area(0, 0, 11, 11), E::eVERTICAL, 0.5f).IsAvailable());
    const CCompareDivider none = Divider(Area(0, 0, 300, 200), E::eNONE, 0.5f);
    EXPECT_EQ(none.GetDividerBase(), QLineF());
    EXPECT_FLOAT_EQ(none.GetDistance(QPoint(5, 5)), 3.4028235e38f);
}

TEST(CompareDivider, ClipAndSignedDistance)
{
    struct ClipCase {
        QLine line, expected;
    };
    const Rect frame = Divider(Area(0, 0, 101, 101), E::eVERTICAL, 0.5f).Frame(); // (0, 0)-(100, 100)
    const ClipCase clips[] = {
        {QLine(10, 10, 90, 90), QLine(10, 10, 90, 90)},
        {QLine(-20, -20, 120, 120), QLine(0, 0, 100, 100)},
        {QLine(50, -30, 50, 130), QLine(50, 0, 50, 100)},
        {QLine(-10, 50, 110, 50), QLine(0, 50, 100, 50)},
    };
    for (const ClipCase &c : clips)
        EXPECT_EQ(CCompareDivider::ClipToRect(c.line, frame), c.expected);

    const CCompareDivider vertical = Divider(Area(0, 0, 301, 200), E::eVERTICAL, 0.5f); // x = 150
    EXPECT_FLOAT_EQ(vertical.GetDistance(QPoint(100, 50)), 50.0f);
    EXPECT_FLOAT_EQ(vertical.GetDistance(QPoint(200, 50)), -50.0f);
    EXPECT_EQ(vertical.GetDividerCenterPos(), QPoint(150, 100));
    const QLineF rel = vertical.GetDividerPointsRel();
    EXPECT_FLOAT_EQ(float(rel.x1()), 0.5f);
    EXPECT_FLOAT_EQ(float(rel.y1()), 0.0f);
    EXPECT_FLOAT_EQ(float(rel.y2()), 1.0f);
}

TEST(CompareDivider, PressAwayJumpsAndDragsInTheSamePress)
{
    CCompareDivider divider = Divider(Area(0, 50, 301, 250), E::eVERTICAL, 0.5f); // x 150, rows 50..249
    // Outside the image area nothing happens.
    divider.OnMousePressEvent(QPoint(220, 10), Qt::LeftButton);
    EXPECT_FALSE(divider.IsActive());
    EXPECT_FLOAT_EQ(divider.Position(), 0.5f);
    // Away from the divider: it comes under the pointer and is taken.
    divider.OnMouseMove(QPoint(220, 150), false);
    EXPECT_FALSE(divider.IsHovered());
    divider.OnMousePressEvent(QPoint(220, 150), Qt::LeftButton);
    EXPECT_TRUE(divider.IsActive());
    EXPECT_EQ(divider.GetDividerPoints().x1(), 220);
    divider.OnMouseMove(QPoint(250, 170), true);
    EXPECT_EQ(divider.GetDividerPoints().x1(), 250);
    // Only a left release ends the drag; then the hover follows the pointer.
    divider.OnMouseReleaseEvent(QPoint(250, 170), Qt::RightButton);
    EXPECT_TRUE(divider.IsActive());
    divider.OnMouseReleaseEvent(QPoint(250, 170), Qt::LeftButton);
    EXPECT_FALSE(divider.IsActive());
    EXPECT_TRUE(divider.IsHovered());
    divider.OnMouseMove(QPoint(270, 170), false);
    EXPECT_FALSE(divider.IsHovered());

    // A diagonal stopped by its margin 20 pixels short of a corner press is not taken.
    CCompareDivider diagonal = Divider(Area(0, 0, 300, 200), E::eDIAGONAL2, 0.5f);
    diagonal.OnMousePressEvent(QPoint(0, 199), Qt::LeftButton);
    EXPECT_FLOAT_EQ(diagonal.Position(), 0.0f);
    EXPECT_FALSE(diagonal.IsActive());
}

TEST(LuminanceRange, ThresholdsStayApartWhileDragged)
{
    CLuminanceRange range;
    range.SetColumns(4, 295);
    EXPECT_NEAR(range.GetPosRel(0), 1.0f / 22.0f, 1e-6f);
    EXPECT_NEAR(range.GetPosRel(1), 21.0f / 22.0f, 1e-6f);
    EXPECT_FLOAT_EQ(range.GetPosRel(2), 0.0f);
    EXPECT_EQ(range.GetPos(0.0f), 4);
    EXPECT_EQ(range.GetPos(1.0f), 295);
    EXPECT_FLOAT_EQ(range.GetXPosRel(500), 291.0f / 292.0f);

    struct Case {
        int handle;
        float value, lower, upper;
    };
    const Case cases[] = {{0, 0.93f, 0.93f, 0.98f}, {0, 0.2f, 0.2f, 0.98f}, {1, 0.1f, 0.05f, 0.1f},
                          {1, 0.0f, 0.0f, 0.0f},    {0, -1.0f, 0.0f, 0.05f}};
    for (const Case &c : cases) {
        range.SetHandlePos(unsigned(c.handle), c.value);
        EXPECT_NEAR(range.GetPosRel(0), c.lower, 1e-6f) << c.handle << " " << c.value;
        EXPECT_NEAR(range.GetPosRel(1), c.upper, 1e-6f) << c.handle << " " << c.value;
    }

    // Dragging the lower handle to the right end pushes the upper one ahead;
    // the lower one stops at 0.95.
    range.Reset();
    const int lowerX = range.GetPos(range.GetPosRel(0));
    range.OnMouseMove(lowerX + 2, false);
    EXPECT_EQ(range.GetMouseOverHandle(), 0);
    range.OnMousePress(lowerX + 2, Qt::LeftButton);
    EXPECT_EQ(range.GetActiveHandle(), 0);
    range.OnMouseMove(range.GetPos(0.93f) + 2, true);
    EXPECT_NEAR(range.GetPosRel(1) - range.GetPosRel(0), 0.05f, 1e-5f);
    range.OnMouseMove(400, true);
    EXPECT_FLOAT_EQ(range.GetPosRel(0), 0.95f);
    EXPECT_FLOAT_EQ(range.GetPosRel(1), 1.0f);
    range.OnMouseRelease(400, Qt::LeftButton);
    EXPECT_EQ(range.GetActiveHandle(), -1);

    // A double click on a hovered handle restores its default.
    range.OnMouseMove(range.GetPos(0.95f), false);
    ASSERT_EQ(range.GetMouseOverHandle(), 0);
    EXPECT_TRUE(range.OnMouseDoubleClick());
    EXPECT_NEAR(range.GetPosRel(0), 1.0f / 22.0f, 1e-6f);
    range.OnMouseMove(150, false);
    EXPECT_FALSE(range.OnMouseDoubleClick());
}

} // namespace
