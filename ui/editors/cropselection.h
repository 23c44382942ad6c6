// The crop selection and its nine grips, as plain classes: the geometry of
// the crop canvas without the widget. Coordinates are widget pixels, x to the
// right and y downwards; the selection and the frame (where the image lies)
// are inclusive rectangles.
//
// The selection reads its sizes, the crop settings and the aspect preset
// through ICropCanvas, which the canvas widget implements (tests give their
// own). With the handle size s: grips are drawn 2 s thick with arms 3 s long,
// the mouse reaches a grip within 3 s, and a drag never leaves the selection
// narrower or lower than 12 s + 4 pixels while the frame allows it.
#ifndef TAVINOR_UI_EDITORS_CROPSELECTION_H
#define TAVINOR_UI_EDITORS_CROPSELECTION_H

#include "ui/editors/cropdata.h"
#include "ui/widgets/helpertypes.h"

#include <QPoint>
#include <QVector>

class QMouseEvent;
class QPainter;
class CCropSelection;

class ICropCanvas
{
public:
    virtual ~ICropCanvas() = default;
    virtual int HandleSize() const = 0;
    virtual const SCropData *GetCropData() const = 0;
    virtual const CAspectRatio *AspectRatio() const = 0;
};

// One grip of the selection: a corner, an edge midpoint or the move grip in
// the centre.
class CCropHandle
{
public:
    enum EAlignment : unsigned int {
        eLEFT = 1,
        eTOP = 2,
        eRIGHT = 4,
        eBOTTOM = 8,
        eMOVE = 16,
    };

    explicit CCropHandle(CCropSelection *pOwner);

    // Not enabled, hovered or active; position and offset zero. The alignment stays.
    void Reset();
    void SetEnable(bool bEnable) { m_bEnabled = bEnable; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetAlignment(unsigned int uiAlignment) { m_uiAlignment = uiAlignment; }
    unsigned int GetAlignment() const { return m_uiAlignment; }
    void SetPos(const QPoint &pos) { m_Pos = pos; }
    const QPoint &GetPos() const { return m_Pos; }
    const QPoint &GetOffset() const { return m_Offset; }
    bool IsHovered() const { return m_bHovered; }
    // Active (being dragged) and enabled.
    bool IsActive() const { return m_bActive && m_bEnabled; }
    bool IsCorner() const;
    // The move grip: anywhere inside the selection; the others: within the
    // hit distance of their position.
    bool IsHitting(const QPoint &pos) const;
    int HitDistance() const;

    void OnMousePressEvent(QMouseEvent *event);
    void OnMouseMoveEvent(QMouseEvent *event);
    void OnMouseReleaseEvent(QMouseEvent *event);
    void OnLeaveEvent();
    void OnPaint(QPainter &painter) const;

private:
    void UpdateHover(const QPoint &pos, Qt::MouseButtons buttons);
    void Release();
    void DrawCorner(QPainter &painter, int iSx, int iSy) const;
    void DrawSide(QPainter &painter, bool bHorizontal) const;

    CCropSelection *m_pOwner;
    bool m_bEnabled = false;
    bool m_bHovered = false;
    bool m_bActive = false;
    unsigned int m_uiAlignment = 0;
    QPoint m_Pos;
    QPoint m_Offset;
};

class CCropSelection
{
public:
    using Rect = Helper::SRangedRect<int>;
    static constexpr int iNUM_HANDLES = 9;
    static constexpr int iMOVE_HANDLE = 8;
    static constexpr float fSPIRAL_FLIP_MARGIN = 0.05f;
    static constexpr float fSPIRAL_SEGMENT_MIN = 5.0f;

    explicit CCropSelection(const ICropCanvas *pCanvas);
    ~CCropSelection();
    CCropSelection(const CCropSelection &) = delete;
    CCropSelection &operator=(const CCropSelection &) = delete;

    // Sizes derived from the canvas's handle size s.
    int HandleSize() const;
    int HandleSizeLarge() const { return 3 * HandleSize(); }
    int SizeMin() const { return 12 * HandleSize() + 4; }

    // The dialog enables the selection when the image is large enough; the
    // selection itself never reads it.
    void SetSelectionEnabled(bool bEnabled) { m_bSelectionEnabled = bEnabled; }
    bool IsSelectionEnabled() const { return m_bSelectionEnabled; }

    // Takes rect (exclusive right and bottom) as the frame, once after each
    // reset, and puts the selection on the default selection.
    void SetFrame(const Rect &rect);
    Rect GetDefaultSelection() const;
    // Grip positions and enabling.
    void Update();
    // Frame, default selection and selection empty; grips reset.
    void Reset();

    void OnMousePressEvent(QMouseEvent *event);
    void OnMouseMoveEvent(QMouseEvent *event);
    void OnMouseReleaseEvent(QMouseEvent *event);
    void OnLeaveEvent();
    // Moves the selection by delta, keeping its size, flush against the frame.
    void OnMoveSelection(const QPoint &delta);

    // A selection exists and pos lies inside it (edges included).
    bool IsHitting(const QPoint &pos) const;
    // The selection relative to the frame; 0, 0, 1, 1 without a selection.
    Helper::SRangedRectRel GetRel() const;
    bool HasSelection() const;
    bool HasDefaultSelection() const;
    bool KeepAspect() const;
    // Lowest index among the active grips; -1 for none.
    int GetActiveHandle() const;
    bool IsHandleActive() const { return GetActiveHandle() >= 0; }
    const CCropHandle &Handle(int i) const { return *m_pHandles[i]; }

    const Rect &Frame() const { return m_Frame; }
    const Rect &Selection() const { return m_Selection; }
    const Rect &DefaultSelection() const { return m_DefaultSelection; }
    float RatioMin() const { return m_fRatioMin; }
    float RatioMax() const { return m_fRatioMax; }
    int SpiralDirection() const { return m_iSpiralDirection; }
    const SCropData *CropData() const;

    // The spiral's start direction after direction d meets width:height r:
    // 1 (upright) or 0 (landscape), switching only beyond r 0.95 and 1.05.
    static int sNextSpiralDirection(int d, float r);

    void OnPaint(QPainter &painter);

private:
    void DragEdges(const QPoint &p, unsigned int uiAlign);
    void DragEdgesLocked(const QPoint &p, unsigned int uiAlign, float fAspect);
    void DrawHelper(QPainter &painter);
    void DrawCenter(QPainter &painter) const;
    void DrawHelpLines(QPainter &painter) const;
    void DrawHelpSpiral(QPainter &painter);
    void DrawSpiralSegment(QPainter &painter, int d, const QRect &r, int iDepth);
    void DrawSpiralArc(QPainter &painter, const QRect &a, int q) const;
    void DrawSegmentFrame(QPainter &painter, const QRect &r);
    // The parts left and right of x (both hold column x), top and bottom of y.
    static void GetVerticalPortion(const QRect &r, int x, QRect &left, QRect &right);
    static void GetHorizontalPortion(const QRect &r, int y, QRect &top, QRect &bottom);

    const ICropCanvas *m_pCanvas;
    bool m_bSelectionEnabled = false;
    Rect m_Frame;
    Rect m_DefaultSelection;
    Rect m_Selection;
    CCropHandle *m_pHandles[iNUM_HANDLES];
    int m_iSpiralDirection = -1;
    float m_fRatioMin = 1.0f;
    float m_fRatioMax = 1.0f;
    QVector<int> m_vHorizontalLines;
    QVector<int> m_vVerticalLines;
};

#endif
