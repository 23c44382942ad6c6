// The compare window's picture geometry as arithmetic: translation limits and
// centring, the visible range, radar placement and viewport, when a radar is
// needed, and the zoom frame's source window and sides.
#include "ui/editors/srcomparegeometry.h"

#include <gtest/gtest.h>

namespace {

// A geometry of a W x H processed image in display mode m inside a widget of
// the given size (main frame 12 px smaller), centred on c.
CSuRe_Geometry Make(int W, int H, unsigned m, QSize widget, QPointF c = QPointF(0.5, 0.5))
{
    CSuRe_Geometry g;
    g.Reset(QPointF(0.5, 0.5));
    g.SetSource(W, H);
    g.SetDisplayMode(m);
    g.SetWidgetSize(widget);
    g.InitPicTranslation(c);
    g.PlaceRadar();
    g.PlacePicture();
    g.PrepareImage();
    g.UpdateRadarNeeded();
    return g;
}

TEST(SRCompareGeometry, CentringStaysWithinTheTranslationLimits)
{
    struct Case {
        int W, H;
        unsigned mode;
        QSize widget;
        QPointF centre;
        QPoint lower, upper, translation;
        QPointF reached;
    };
    const Case cases[] = {
        // Split, view 800 x 300: x from vw/2 - W to vw/2, no vertical play.
        {400, 300, 1, {1012, 412}, {0.5, 0.5}, {0, 0}, {400, 0}, {200, 0}, {0.5, 0.5}},
        {400, 300, 1, {1012, 412}, {0.25, 0.9}, {0, 0}, {400, 0}, {300, 0}, {0.25, 0.5}},
        // Centre 0 puts the left edge on the divider; the far edge stops one short.
        {400, 300, 0, {1012, 412}, {0.0, 0.5}, {0, 0}, {400, 0}, {400, 0}, {0.0, 0.5}},
        {400, 300, 0, {1012, 412}, {1.0, 0.5}, {0, 0}, {400, 0}, {1, 0}, {399.0 / 400, 0.5}},
        // Split with a frame narrower than 2W (view 600 x 200).
        {400, 300, 1, {612, 212}, {0.9, 0.1}, {-100, -100}, {300, 0}, {-60, 0}, {0.9, 100.0 / 300}},
        // Side by side, view 600 x 200, anchor (150, 100): x from vw/2 - W to 0.
        {400, 300, 3, {612, 212}, {0.5, 0.5}, {-100, -100}, {0, 0}, {-50, -50}, {0.5, 0.5}},
        {400, 300, 2, {612, 212}, {0.0, 0.0}, {-100, -100}, {0, 0}, {0, 0}, {150.0 / 400, 100.0 / 300}},
        {400, 300, 3, {612, 212}, {1.0, 1.0}, {-100, -100}, {0, 0}, {-100, -100}, {250.0 / 400, 200.0 / 300}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " mode " << c.mode << " centre " << c.centre.x()
                                        << "," << c.centre.y());
        const CSuRe_Geometry g = Make(c.W, c.H, c.mode, c.widget, c.centre);
        const auto [lower, upper] = g.PicTranslationLimit();
        EXPECT_EQ(lower, c.lower);
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(g.PicTranslation(), c.translation);
        EXPECT_NEAR(g.PicCenter().x(), c.reached.x(), 1e-9);
        EXPECT_NEAR(g.PicCenter().y(), c.reached.y(), 1e-9);
    }
}

TEST(SRCompareGeometry, DraggingFollowsThePointerUpToTheLimits)
{
    for (const int frameWidth : {1000, 600, 300}) {
        SCOPED_TRACE(frameWidth);
        CSuRe_Geometry g = Make(400, 300, 1, QSize(frameWidth + 12, 412));
        const int vw = g.View().width();
        const QPoint start = g.PicTranslation();
        g.SetDragStart(QPoint(500, 100));
        g.SetDragPicTranslation(QPoint(530, 100));
        EXPECT_EQ(g.PicTranslation(), QPoint(std::min(start.x() + 30, vw / 2), 0)) << "a drag moves pixel for pixel";
        for (int x = 530; x >= -2000; x -= 97) {
            g.SetDragPicTranslation(QPoint(x, 100));
            ASSERT_GE(g.PicTranslation().x(), vw / 2 - 400);
            ASSERT_LE(g.PicTranslation().x(), vw / 2);
        }
        for (int x = -2000; x <= 3000; x += 89) {
            g.SetDragPicTranslation(QPoint(x, 100));
            ASSERT_GE(g.PicTranslation().x(), vw / 2 - 400);
            ASSERT_LE(g.PicTranslation().x(), vw / 2);
        }
        EXPECT_EQ(g.PicTranslation().x(), vw / 2) << "the picture's left edge reaches the divider";
        // A stroke back starts moving at once: the centre is the one reached.
        g.SetDragPicTranslation(QPoint(2974, 100));
        EXPECT_EQ(g.PicTranslation().x(), vw / 2 - 10);
    }
}

TEST(SRCompareGeometry, ViewRangeRadarViewportAndSplitColumn)
{
    // Split, view 800 x 300, picture at 200..599: all of it visible, the
    // divider at view column 399, i.e. picture column 199.
    CSuRe_Geometry split = Make(400, 300, 1, QSize(1012, 412));
    EXPECT_EQ(split.VisiblePart(), QRect(200, 0, 400, 300));
    EXPECT_EQ(split.SplitColumn(), 199);
    const SSuRe_Range exclusive = split.CurrentViewRange();
    EXPECT_DOUBLE_EQ(exclusive.x, 0.0);
    EXPECT_DOUBLE_EQ(exclusive.width, 399.0 / 400);
    EXPECT_DOUBLE_EQ(exclusive.height, 299.0 / 300);
    const SSuRe_Range whole = split.ViewRange(split.PlacedPicture(), true);
    EXPECT_DOUBLE_EQ(whole.width, 1.0);
    EXPECT_DOUBLE_EQ(whole.height, 1.0);
    EXPECT_EQ(split.ImageDrawTranslation(), QPoint(106, 56));

    // Side by side, view 600 x 200 over the 800 x 300 picture placed at
    // (-50, -50): the view shows picture columns 50..649, rows 50..249.
    CSuRe_Geometry side = Make(400, 300, 3, QSize(612, 212));
    EXPECT_EQ(side.VisiblePart(), QRect(0, 0, 600, 200));
    const SSuRe_Range r = side.ViewRange(side.PlacedPicture(), true);
    EXPECT_DOUBLE_EQ(r.x, 50.0 / 800);
    EXPECT_DOUBLE_EQ(r.y, 50.0 / 300);
    EXPECT_DOUBLE_EQ(r.width, 600.0 / 800);
    EXPECT_DOUBLE_EQ(r.height, 200.0 / 300);
    EXPECT_DOUBLE_EQ(side.CurrentViewRange().width, 599.0 / 800);
    EXPECT_EQ(side.SplitColumn(), 299);
    // Radar: box (150, 50) fitted to 4:3 is 67 x 50, left in mode 3; the
    // viewport covers each half's 300 of 400 columns from column 50.
    EXPECT_EQ(side.RadarImage(), QRect(42, 212 - 42 - 50, 67, 50));
    EXPECT_EQ(side.RadarFrame(), side.RadarImage().adjusted(-6, -6, 6, 6));
    EXPECT_EQ(side.RadarViewport(), QRect(42 + 8, 120 + 8, 50, 33));

    // Empty pictures give nothing to show.
    EXPECT_FALSE(Make(0, 300, 1, QSize(1012, 412)).PlacePicture());
    EXPECT_TRUE(Make(-5, 300, 1, QSize(1012, 412)).Picture().isNull());
    const SSuRe_Range none = Make(0, 300, 1, QSize(1012, 412)).ViewRange(QRect(0, 0, 10, 10), true);
    EXPECT_EQ(none.width, 0.0);
}

TEST(SRCompareGeometry, RadarSitsOnTheOriginalsSideAndIsNeededBelowTheWholeRange)
{
    for (unsigned mode = 0; mode < 4; ++mode) {
        const CSuRe_Geometry g = Make(400, 300, mode, QSize(1012, 412));
        const QRect radar = g.RadarImage();
        EXPECT_EQ(radar.bottom(), 411 - 42) << mode;
        if (mode == 1 || mode == 3)
            EXPECT_EQ(radar.left(), 42) << mode;
        else
            EXPECT_EQ(radar.right(), 1011 - 42) << mode;
    }
    struct Case {
        QSize frame;
        bool needed;
    };
    const Case cases[] = {
        {{800, 300}, false}, {{1200, 500}, false}, {{790, 300}, false},
        {{700, 300}, true},  {{800, 284}, true},   {{800, 280}, true},
    };
    for (const Case &c : cases) {
        const CSuRe_Geometry g = Make(400, 300, 1, c.frame + QSize(12, 12));
        EXPECT_EQ(g.IsRadarNeeded(), c.needed) << c.frame.width() << "x" << c.frame.height();
    }
}

TEST(SRCompareGeometry, HitTestsExcludeTheBorder)
{
    const QRect r(10, 10, 20, 20);
    EXPECT_FALSE(CSuRe_Geometry::sIsStrictlyInside(r, QPoint(10, 15)));
    EXPECT_FALSE(CSuRe_Geometry::sIsStrictlyInside(r, QPoint(29, 15)));
    EXPECT_TRUE(CSuRe_Geometry::sIsStrictlyInside(r, QPoint(11, 28)));
    EXPECT_FALSE(CSuRe_Geometry::sIsStrictlyInside(QRect(), QPoint(0, 0)));
}

TEST(SRCompareGeometry, ZoomWindowShrinksAtTheEdgesOfTheSplitPicture)
{
    // 400 x 300 split in a 1000 x 400 frame: zoom area 200 x 80, source
    // window 67 x 27 around the pointer; the picture shows at widget 306..705.
    struct Case {
        QPoint pos;
        QRect zoomImage;
        double x, width;
        int split;
    };
    const Case cases[] = {
        // Left edge: 33 columns are missing; the rest is padded to stay under the pointer.
        {{307, 150}, QRect(307 - 106 + 99, 150 - 46, 102, 81), 0.0, 33.0 / 400, 0},
        {{506, 150}, QRect(506 - 106, 150 - 46, 201, 81), 166.0 / 400, 66.0 / 400, 99},
        // Right edge: the window ends at the last column.
        {{704, 150}, QRect(704 - 106, 150 - 46, 108, 81), 364.0 / 400, 35.0 / 400, 99},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pos.x());
        CSuRe_Geometry g = Make(400, 300, 0, QSize(1012, 412));
        ASSERT_TRUE(g.UpdateZoom(c.pos, false, 0));
        EXPECT_EQ(g.ZoomImage(), c.zoomImage);
        EXPECT_EQ(g.ZoomFrame(), QRect(c.pos - QPoint(106, 46), QSize(212, 92)));
        EXPECT_DOUBLE_EQ(g.ZoomRange().x, c.x);
        EXPECT_NEAR(g.ZoomRange().width, c.width, 1e-12);
        EXPECT_EQ(g.ZoomSplitColumn(), c.split);
    }
    // At the top edge the rows shrink the same way.
    CSuRe_Geometry g = Make(400, 300, 0, QSize(1012, 412));
    ASSERT_TRUE(g.UpdateZoom(QPoint(506, 60), false, 0));
    EXPECT_EQ(g.ZoomImage().height(), 3 * (27 - 10));
    EXPECT_EQ(g.ZoomImage().top(), 60 - 46 + 30);
    // Outside the picture no frame; a shown one is reported as hidden.
    EXPECT_TRUE(g.UpdateZoom(QPoint(100, 150), false, 0));
    EXPECT_FALSE(g.IsZoomFrameShown());
    EXPECT_FALSE(g.UpdateZoom(QPoint(100, 150), false, 0));
}

TEST(SRCompareGeometry, SideBySideZoomCentresBothHalvesOnThePointersColumn)
{
    // 400 x 300 side by side in a 1000 x 400 frame: view 800 x 300 at
    // widget 106..905, the right half from 506; q = 16.
    CSuRe_Geometry g = Make(400, 300, 3, QSize(1012, 412));
    ASSERT_TRUE(g.UpdateZoom(QPoint(306, 150), false, 0));
    const double left = g.ZoomRange().x;
    EXPECT_DOUBLE_EQ(left, 182.0 / 400);
    EXPECT_EQ(g.ZoomSplitColumn(), g.ZoomImage().width() / 2);
    ASSERT_TRUE(g.UpdateZoom(QPoint(706, 150), false, 0));
    EXPECT_NEAR(g.ZoomRange().x, left, 1.5 / 400);
    // At the picture's edge the window keeps its size and moves inside.
    ASSERT_TRUE(g.UpdateZoom(QPoint(107, 150), false, 0));
    EXPECT_DOUBLE_EQ(g.ZoomRange().x, 0.0);
    EXPECT_EQ(g.ZoomImage().width(), 3 * 67);
}

TEST(SRCompareGeometry, ZoomBesideThePointerChangesSidesOnlyWhenRoomRunsOut)
{
    // 600 x 300 split in a 1012 x 412 widget: the picture spans widget x
    // 206..805, y 56..355; the frame is 212 x 92, so a side needs 262 and 142 px.
    CSuRe_Geometry g = Make(600, 300, 1, QSize(1012, 412));
    struct Step {
        QPoint pos;
        QPoint side;
    };
    const Step steps[] = {
        {{500, 150}, {1, 1}},  {{790, 150}, {-1, 1}}, {{600, 150}, {-1, 1}}, {{250, 150}, {1, 1}},
        {{500, 300}, {1, -1}}, {{500, 150}, {1, -1}}, {{500, 100}, {1, 1}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(testing::Message() << s.pos.x() << "," << s.pos.y());
        ASSERT_TRUE(g.UpdateZoom(s.pos, false, 1));
        EXPECT_EQ(g.ZoomSide(), s.side);
        const QPoint offset(s.side.x() > 0 ? 20 : -212 - 20, s.side.y() > 0 ? 20 : -92 - 20);
        EXPECT_EQ(g.ZoomFrame().topLeft(), s.pos + offset);
    }
}

TEST(SRCompareGeometry, NoZoomOverTheRadarsPictureWhileTheRadarIsShown)
{
    // 1000 x 600 fills the whole 1000 x 400 view, so the radar lies over it.
    CSuRe_Geometry g = Make(1000, 600, 1, QSize(1012, 412));
    const QPoint overRadar = g.RadarImage().center();
    ASSERT_TRUE(g.IsHittingImage(overRadar));
    EXPECT_FALSE(g.UpdateZoom(overRadar, true, 0));
    EXPECT_FALSE(g.IsZoomFrameShown());
    EXPECT_TRUE(g.UpdateZoom(overRadar, false, 0));
}

} // namespace
