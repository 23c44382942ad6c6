// The geometry of the original/processed compare window's picture area as
// plain arithmetic, without a widget: where the picture sits in the view, how
// far it may slide, which part of it is visible, where the radar (overview)
// and its viewport lie, and which source window the zoom frame magnifies.
//
// Terms: W x H is the processed image, P the picture width (W in the split
// layout, 2W side by side, where both images stand next to each other at the
// processed image's scale); vw x vh is the view, the part of the main frame
// the picture may use, zw x zh the zoom frame's content. Rectangles are
// inclusive widget pixels; a null rectangle is QRect().
#ifndef TAVINOR_UI_EDITORS_SRCOMPAREGEOMETRY_H
#define TAVINOR_UI_EDITORS_SRCOMPAREGEOMETRY_H

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <utility>

// A part of the picture relative to it: x, y, width, height.
struct SSuRe_Range {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

class CSuRe_Geometry
{
public:
    static constexpr int iFRAME_INSET = 6;  // main frame inside the widget, radar and zoom borders
    static constexpr int iRADAR_MARGIN = 42; // radar to the widget's bottom and side edge
    static constexpr int iZOOM_FACTOR = 3;
    static constexpr float fRADAR_NEEDED_BELOW = 0.95f;

    // --- inputs ---------------------------------------------------------------------
    // The processed image's size; display mode 0..3 (0, 1 split; 2, 3 side by side).
    void SetSource(int width, int height) { m_iWidth = width, m_iHeight = height; }
    void SetDisplayMode(unsigned mode) { m_uiDisplayMode = mode; }
    static int sDisplayModeType(unsigned mode) { return (mode == 2 || mode == 3) ? 1 : 0; }
    bool IsSideBySide() const { return sDisplayModeType(m_uiDisplayMode) == 1; }
    // The radar sits on the original's side: left in modes 1 and 3.
    bool IsRadarLeft() const { return m_uiDisplayMode == 1 || m_uiDisplayMode == 3; }
    int PictureWidth() const { return IsSideBySide() ? 2 * m_iWidth : m_iWidth; }

    // Widget rectangle, main frame (inset 6) and zoom area (a fifth of the frame).
    void SetWidgetSize(const QSize &size);

    // --- picture ---------------------------------------------------------------------
    // Everything null, the centre c, translation and zoom state reset.
    void Reset(const QPointF &c);
    void ResetPicTranslation();
    void ResetZoom();
    // Builds picture and view for the current source and layout and centres
    // the picture on c (relative to the processed image).
    void InitPicTranslation(const QPointF &c);
    // The view point under which the picture centre sits.
    QPoint Anchor() const;
    // Lower and upper picture translation; (0,0) twice for an empty picture or view.
    std::pair<QPoint, QPoint> PicTranslationLimit() const;
    void CommitPicTranslation(const QPoint &t);
    // Moves the picture so that c sits at the anchor, as far as the limits
    // allow; the stored centre is the one reached.
    void SetPicCenterPos(const QPointF &c);
    // One drag step to pos: the picture follows the pointer pixel for pixel.
    void SetDragPicTranslation(const QPoint &pos);
    void SetDragStart(const QPoint &pos) { m_ptLastDrag = pos; }
    // Centres on the point of the radar image under pos.
    void SetRadarPicTranslation(const QPoint &pos);
    // The part of the picture visible with the picture placed at r; with
    // bInclusive false the last column and row are left out of the extent.
    SSuRe_Range ViewRange(const QRect &r, bool bInclusive) const;
    // Widget offset of view pixel (0,0): the view centred in the main frame.
    QPoint ImageDrawTranslation() const;

    // Radar image and frame for the current widget, source and mode.
    void PlaceRadar();
    // Placed picture and visible part; false when picture or view is empty.
    bool PlacePicture();
    // Radar needed when the view shows less than 95 % of the picture range.
    void UpdateRadarNeeded();
    // Before the main bitmap is rendered: split column, view range and radar
    // viewport; false when there is nothing to render.
    bool PrepareImage();

    // --- zoom -------------------------------------------------------------------------
    // Places the zoom frame for the pointer at pos; bShowRadar tells whether
    // the radar is shown (no zoom over its image). See the Part's rules in the
    // implementation. True when a frame is placed, else whether one was hidden.
    bool UpdateZoom(const QPoint &pos, bool bShowRadar, unsigned zoomMode);
    // True when it hid a shown zoom frame.
    bool HideZoomFrame();

    // --- hit tests: strictly inside, never for an empty rectangle -----------------------
    static bool sIsStrictlyInside(const QRect &r, const QPoint &p);
    bool IsHittingMainFrame(const QPoint &p) const { return sIsStrictlyInside(m_rcMainFrame, p); }
    bool IsHittingImage(const QPoint &p) const;
    bool IsHittingRadar(const QPoint &p) const { return sIsStrictlyInside(m_rcRadarFrame, p); }
    bool IsHittingRadarImage(const QPoint &p) const { return sIsStrictlyInside(m_rcRadarImage, p); }

    // --- state --------------------------------------------------------------------------
    int SourceWidth() const { return m_iWidth; }
    int SourceHeight() const { return m_iHeight; }
    unsigned DisplayMode() const { return m_uiDisplayMode; }
    const QRect &WidgetRect() const { return m_rcWidget; }
    const QRect &MainFrame() const { return m_rcMainFrame; }
    const QRect &Picture() const { return m_rcPicture; }
    const QRect &PlacedPicture() const { return m_rcPlacedPicture; }
    const QRect &View() const { return m_rcView; }
    const QRect &VisiblePart() const { return m_rcVisible; }
    const QRect &RadarFrame() const { return m_rcRadarFrame; }
    const QRect &RadarImage() const { return m_rcRadarImage; }
    const QRect &RadarViewport() const { return m_rcRadarViewport; }
    const QRect &ZoomFrame() const { return m_rcZoomFrame; }
    const QRect &ZoomArea() const { return m_rcZoomArea; }
    const QRect &ZoomImage() const { return m_rcZoomImage; }
    const SSuRe_Range &CurrentViewRange() const { return m_ViewRange; }
    const SSuRe_Range &ZoomRange() const { return m_ZoomRange; }
    const QPoint &PicTranslation() const { return m_ptTranslation; }
    const QPointF &PicCenter() const { return m_ptCenter; }
    QPoint ZoomSide() const { return QPoint(m_iZoomSideX, m_iZoomSideY); }
    bool IsRadarNeeded() const { return m_bRadarNeeded; }
    bool IsZoomFrameShown() const { return m_bZoomFrameShown; }
    int SplitColumn() const { return m_iSplitColumn; }
    int ZoomSplitColumn() const { return m_iZoomSplitColumn; }

private:
    int m_iWidth = 0;
    int m_iHeight = 0;
    unsigned m_uiDisplayMode = 1;

    QRect m_rcWidget;
    QRect m_rcMainFrame;
    QRect m_rcPicture;
    QRect m_rcPlacedPicture;
    QRect m_rcView;
    QRect m_rcVisible;
    QRect m_rcRadarFrame;
    QRect m_rcRadarImage;
    QRect m_rcRadarViewport;
    QRect m_rcZoomFrame;
    QRect m_rcZoomArea;
    QRect m_rcZoomImage;
    SSuRe_Range m_ViewRange;
    SSuRe_Range m_ZoomRange;
    QPoint m_ptLastDrag;
    QPoint m_ptTranslation;
    int m_iZoomSideX = 1;
    int m_iZoomSideY = 1;
    QPointF m_ptCenter;
    bool m_bRadarNeeded = false;
    bool m_bZoomFrameShown = false;
    int m_iSplitColumn = 0;
    int m_iZoomSplitColumn = 0;
};

#endif
