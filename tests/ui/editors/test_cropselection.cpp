// The crop selection's geometry without a window: default selections, drags
// with and without the aspect lock, keyboard moves, the relative selection
// and the spiral's start direction. Handle size 3: grips reach 9 pixels, the
// smallest selection is 40 pixels wide and high.
#include "ui/editors/cropselection.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using Rect = Helper::SRangedRect<int>;

struct FakeCanvas : ICropCanvas {
    int HandleSize() const override { return 3; }
    const SCropData *GetCropData() const override { return &data; }
    const CAspectRatio *AspectRatio() const override { return &aspect; }
    SCropData data;
    CAspectRatio aspect;
};

struct Edges {
    int l, t, r, b;
};

Edges EdgesOf(const Rect &r) { return {r.Left(), r.Top(), r.Right(), r.Bottom()}; }

bool operator==(const Edges &a, const Edges &b) { return a.l == b.l && a.t == b.t && a.r == b.r && a.b == b.b; }

std::ostream &operator<<(std::ostream &os, const Edges &e)
{
    return os << "(" << e.l << ", " << e.t << ", " << e.r << ", " << e.b << ")";
}

// The label's image frame: exclusive right and bottom, inside a 0..1000 area.
Rect Area(int l, int t, int r, int b)
{
    Rect rect;
    rect.SetRange(Helper::SRange<int>(0, 1000), Helper::SRange<int>(0, 1000));
    rect.Set(l, t, r, b);
    return rect;
}

void Send(CCropSelection &sel, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(pos), button, buttons, Qt::NoModifier);
    if (type == QEvent::MouseMove)
        sel.OnMouseMoveEvent(&event);
    else if (type == QEvent::MouseButtonPress)
        sel.OnMousePressEvent(&event);
    else
        sel.OnMouseReleaseEvent(&event);
}

void Hover(CCropSelection &sel, QPoint pos) { Send(sel, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton); }

void Drag(CCropSelection &sel, QPoint from, QPoint to)
{
    Hover(sel, from);
    Send(sel, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Send(sel, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Send(sel, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Frame (10, 10)-(409, 309): 399 x 299 pixels.
class CropSelectionTest : public ::testing::Test
{
protected:
    void Place(float aspect = -1.0f)
    {
        canvas.data.fAspectRatio = aspect;
        sel.Reset();
        sel.SetFrame(Area(10, 10, 410, 310));
        sel.Update();
    }
    void Shrink(int l, int t, int r, int b)
    {
        Drag(sel, {10, 10}, {l, t});
        Drag(sel, {409, 309}, {r, b});
        ASSERT_EQ(EdgesOf(sel.Selection()), (Edges{l, t, r, b}));
    }

    FakeCanvas canvas;
    CCropSelection sel{&canvas};
};

TEST_F(CropSelectionTest, DefaultSelectionIsTheLargestCentredRectangle)
{
    struct Case {
        float aspect;
        Edges expected;
    };
    const Case cases[] = {
        {-1.0f, {10, 10, 409, 309}},     // free: the whole frame
        {1.0f, {60, 10, 359, 309}},      // square, full height
        {16.0f / 9.0f, {10, 47, 409, 272}}, // wider than the frame, full width
        {0.5f, {135, 10, 284, 309}},     // upright
    };
    for (const Case &c : cases) {
        Place(c.aspect);
        EXPECT_EQ(EdgesOf(sel.Frame()), (Edges{10, 10, 409, 309}));
        EXPECT_EQ(EdgesOf(sel.Selection()), c.expected) << c.aspect;
        EXPECT_TRUE(sel.HasDefaultSelection());
    }
    EXPECT_FLOAT_EQ(sel.RatioMin(), 40.0f / 300.0f);
    EXPECT_FLOAT_EQ(sel.RatioMax(), 400.0f / 40.0f);

    // Later frames are ignored until a reset.
    sel.SetFrame(Area(0, 0, 100, 100));
    EXPECT_EQ(EdgesOf(sel.Frame()), (Edges{10, 10, 409, 309}));
}

TEST_F(CropSelectionTest, FreeDragsMoveTheirEdgesWithinLimits)
{
    struct Case {
        const char *what;
        QPoint from, to;
        Edges expected;
    };
    const Case cases[] = {
        {"left edge past the right stops 40 short", {10, 159}, {500, 159}, {369, 10, 409, 309}},
        {"top-left corner", {10, 10}, {100, 50}, {100, 50, 409, 309}},
        {"bottom-right corner keeps the grab offset", {405, 305}, {300, 200}, {10, 10, 304, 204}},
        {"bottom edge past the top", {209, 309}, {0, 0}, {10, 10, 409, 50}},
        {"right edge beyond the frame", {409, 159}, {900, 900}, {10, 10, 409, 309}},
    };
    for (const Case &c : cases) {
        Place();
        Drag(sel, c.from, c.to);
        EXPECT_EQ(EdgesOf(sel.Selection()), c.expected) << c.what;
        EXPECT_FALSE(sel.IsHandleActive()) << c.what;
    }
}

TEST_F(CropSelectionTest, LockedDragsFollowTheRatioAboutTheCentre)
{
    Place(1.0f);
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_FALSE(sel.Handle(corner).IsEnabled()) << corner;
    // Bottom edge up: the width follows, centred on x 209.
    Drag(sel, {209, 309}, {209, 209});
    EXPECT_EQ(EdgesOf(sel.Selection()), (Edges{109, 10, 309, 211}));
    // Right edge out to the frame: the room above the centre (100) caps the
    // height, and the edge lands 2 * 100 + 1 pixels from the left one.
    Drag(sel, {309, 110}, {409, 110});
    EXPECT_EQ(EdgesOf(sel.Selection()), (Edges{109, 10, 310, 210}));
    // A press on a corner takes the body instead: moved, not resized.
    Drag(sel, {109, 10}, {300, 300});
    EXPECT_EQ(EdgesOf(sel.Selection()), (Edges{208, 109, 409, 309}));
}

TEST_F(CropSelectionTest, NarrowFramesDisableTheirGrips)
{
    struct Case {
        Rect area;
        bool sides, topBottom;
    };
    const Case cases[] = {{Area(10, 10, 40, 310), false, true}, {Area(10, 10, 410, 40), true, false}};
    for (const Case &c : cases) {
        sel.Reset();
        sel.SetFrame(c.area);
        sel.Update();
        for (int i : {6, 7})
            EXPECT_EQ(sel.Handle(i).IsEnabled(), c.sides) << i;
        for (int i : {4, 5})
            EXPECT_EQ(sel.Handle(i).IsEnabled(), c.topBottom) << i;
        for (int i : {0, 1, 2, 3})
            EXPECT_FALSE(sel.Handle(i).IsEnabled()) << i;
        EXPECT_TRUE(sel.Handle(CCropSelection::iMOVE_HANDLE).IsEnabled());
    }
}

TEST_F(CropSelectionTest, MovesKeepTheSizeAndStopFlushAtTheFrame)
{
    struct Case {
        QPoint delta;
        Edges expected;
    };
    const Case cases[] = {
        {{0, 0}, {100, 50, 300, 200}},     {{-5, 0}, {95, 50, 295, 200}},    {{-200, 0}, {10, 50, 210, 200}},
        {{0, 500}, {100, 159, 300, 309}},  {{500, -500}, {209, 10, 409, 160}}, {{1, 1}, {101, 51, 301, 201}},
    };
    for (const Case &c : cases) {
        Place();
        Shrink(100, 50, 300, 200);
        sel.OnMoveSelection(c.delta);
        EXPECT_EQ(EdgesOf(sel.Selection()), c.expected) << c.delta.x() << "," << c.delta.y();
    }
    // The move grip drags the body, clamped to the frame.
    Place();
    Shrink(100, 50, 300, 200);
    sel.Update();
    Drag(sel, {200, 125}, {150, 0});
    EXPECT_EQ(EdgesOf(sel.Selection()), (Edges{50, 10, 250, 160}));
}

TEST_F(CropSelectionTest, CornerWinsOverTheMoveGripAndOnlyTheLeftButtonOrLeavingEndsADrag)
{
    Place();
    Shrink(100, 50, 300, 200);
    Hover(sel, {103, 53});
    EXPECT_TRUE(sel.Handle(0).IsHovered());
    EXPECT_TRUE(sel.Handle(CCropSelection::iMOVE_HANDLE).IsHovered());
    Send(sel, QEvent::MouseButtonPress, {103, 53}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(sel.GetActiveHandle(), 0);
    Send(sel, QEvent::MouseMove, {150, 80}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(EdgesOf(sel.Selection()), (Edges{147, 77, 300, 200}));

    Send(sel, QEvent::MouseButtonRelease, {150, 80}, Qt::RightButton, Qt::LeftButton);
    EXPECT_EQ(sel.GetActiveHandle(), 0);
    sel.OnLeaveEvent();
    EXPECT_FALSE(sel.IsHandleActive());
    Send(sel, QEvent::MouseMove, {300, 300}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(EdgesOf(sel.Selection()), (Edges{147, 77, 300, 200}));
}

TEST_F(CropSelectionTest, RelativeSelectionAndWhatCountsAsASelection)
{
    Place();
    EXPECT_FALSE(sel.HasSelection());
    Helper::SRangedRectRel rel = sel.GetRel();
    EXPECT_FLOAT_EQ(rel.Left(), 0.0f);
    EXPECT_FLOAT_EQ(rel.Bottom(), 1.0f);

    Shrink(100, 50, 300, 200);
    EXPECT_TRUE(sel.HasSelection());
    rel = sel.GetRel();
    EXPECT_FLOAT_EQ(rel.Left(), 90.0f / 399.0f);
    EXPECT_FLOAT_EQ(rel.Top(), 40.0f / 299.0f);
    EXPECT_FLOAT_EQ(rel.Right(), 290.0f / 399.0f);
    EXPECT_FLOAT_EQ(rel.Bottom(), 190.0f / 299.0f);

    // The image's own ratio: its untouched default is no selection; any
    // other preset's default counts once it is smaller than the frame.
    canvas.aspect.SetFixedAB(1.5f, 1.0f);
    canvas.aspect.Set(CAspectRatio::eIMAGE);
    Place(canvas.aspect.Ratio());
    EXPECT_FALSE(sel.HasSelection());
    EXPECT_FALSE(sel.IsHitting({200, 150}));
    canvas.aspect.Set(CAspectRatio::eMONITOR_16_9);
    Place(canvas.aspect.Ratio());
    EXPECT_TRUE(sel.HasSelection());
    EXPECT_TRUE(sel.IsHitting({200, 150}));

    sel.Reset();
    EXPECT_FALSE(sel.HasSelection());
    EXPECT_FALSE(sel.HasDefaultSelection());
}

TEST(CropSpiral, StartDirectionSwitchesWithAMargin)
{
    struct Case {
        int from;
        float ratio;
        int to;
    };
    const Case cases[] = {{-1, 1.2f, 0}, {-1, 0.99f, 1}, {0, 0.97f, 0}, {0, 0.94f, 1},
                          {1, 1.04f, 1}, {1, 1.05f, 1},  {1, 1.06f, 0}, {0, 1.5f, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(CCropSelection::sNextSpiralDirection(c.from, c.ratio), c.to) << c.from << " " << c.ratio;
}

TEST_F(CropSelectionTest, PaintingTheSpiralFollowsTheSelectionShape)
{
    canvas.data.iHelperType = 2;
    canvas.data.fHelperRatio = 0.381966f;
    QImage image(500, 400, QImage::Format_ARGB32);
    image.fill(Qt::black);
    auto paint = [&]() {
        QPainter painter(&image);
        sel.OnPaint(painter);
    };
    Place();
    Shrink(10, 10, 250, 210); // 240 x 200: ratio 1.2
    paint();
    EXPECT_EQ(sel.SpiralDirection(), 0);
    Drag(sel, {250, 110}, {204, 110}); // 194 x 200: 0.97
    paint();
    EXPECT_EQ(sel.SpiralDirection(), 0);
    Drag(sel, {204, 110}, {196, 110}); // 186 x 200: 0.93
    paint();
    EXPECT_EQ(sel.SpiralDirection(), 1);
    Drag(sel, {196, 110}, {220, 110}); // 1.05
    paint();
    EXPECT_EQ(sel.SpiralDirection(), 1);
    Drag(sel, {220, 110}, {240, 110}); // 1.15
    paint();
    EXPECT_EQ(sel.SpiralDirection(), 0);
    // Something of the spiral was drawn inside the selection.
    int drawn = 0;
    for (int y = 11; y < 210; ++y)
        for (int x = 11; x < 240; ++x)
            drawn += image.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_GT(drawn, 200);
}

} // namespace
