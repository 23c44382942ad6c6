// The geometry of the before/after compare dock as plain classes: the
// divider that splits the compare view into its two stages, and the two
// threshold handles of the luminance bar. Coordinates are view pixels, x to
// the right and y downwards; the image frame is an inclusive rectangle.
#ifndef TAVINOR_UI_EDITORS_COMPAREDIVIDER_H
#define TAVINOR_UI_EDITORS_COMPAREDIVIDER_H

#include "ui/widgets/helpertypes.h"

#include <QLine>
#include <QLineF>
#include <QPoint>

class QPainter;

// The divider line: an orientation, a position 0..1 along the rail across
// it, and its hover and drag state. Without an image frame (no picture, or
// an image area 9 pixels or less wide or high) it is neither drawn nor
// interactive.
class CCompareDivider
{
public:
    enum EOrientation { eNONE = 0, eVERTICAL = 1, eHORIZONTAL = 2, eDIAGONAL1 = 3, eDIAGONAL2 = 4 };
    using Rect = Helper::SRangedRect<int>;

    // A pointer this close (whole pixels) hovers the divider.
    static constexpr int iHIT_DISTANCE = 13;

    CCompareDivider() { Reset(); }

    // rect has exclusive right and bottom edges.
    void SetImageFrame(const Rect &rect);
    // The orientation, centred (position 0.5).
    void SetOrientation(EOrientation eOrientation);
    // No frame, no orientation, position 0, idle.
    void Reset();
    bool IsAvailable() const { return !m_Frame.IsEmpty(); }

    EOrientation Orientation() const { return m_eOrientation; }
    float Position() const { return m_Position.Get(); }
    void SetPosition(float fPosition) { m_Position = fPosition; }
    const Rect &Frame() const { return m_Frame; }
    bool IsHovered() const { return m_bHovered; }
    bool IsActive() const { return m_bActive; }

    // The line through the frame's centre in the orientation (zero without one).
    QLineF GetDividerBase() const;
    // How far the divider can travel across its base line.
    float GetDividerRailLen() const;
    // The divider at its position, kept 10 (diagonals 20) pixels from the
    // rail's ends, rounded and clipped into the frame.
    QLine GetDividerPoints() const;
    // The end points relative to the frame.
    QLineF GetDividerPointsRel() const;
    QPoint GetDividerCenterPos() const;
    static QLine ClipToRect(const QLine &line, const Rect &rect);
    // Signed distance of p from the divider line; positive on the side a
    // falling position moves it to. FLT_MAX when the end points coincide.
    float GetDistance(const QPoint &p) const;
    bool IsHittingDivider(const QPoint &p) const;
    bool IsHittingFrame(const QPoint &p) const;

    // Starts a drag when the divider is hovered.
    void Activate(const QPoint &p);
    // A pointer move: drags while active, else hovers (not while a button is held).
    void OnMouseMove(const QPoint &p, bool bButtonHeld);
    void OnMousePressEvent(const QPoint &p, Qt::MouseButton button);
    void OnMouseReleaseEvent(const QPoint &p, Qt::MouseButton button);
    void OnLeaveEvent();

    void OnPaint(QPainter &painter) const;

private:
    void DrawDivider(QPainter &painter) const;
    void MoveTowards(const QPoint &p);

    bool m_bHovered = false;
    bool m_bActive = false;
    EOrientation m_eOrientation = eNONE;
    QPoint m_Offset;
    Helper::SRangedValueRel m_Position;
    Rect m_Frame;
};

// One threshold handle of the luminance bar.
class CLuminanceHandle
{
public:
    void Reset();
    float Pos() const { return m_Position.Get(); }
    void SetPosRel(float fPosition) { m_Position = fPosition; }

    Helper::SRangedValueRel m_Position;
    bool m_bHovered = false;
    bool m_bActive = false;
    int m_iOffset = 0; // handle x minus press x
};

// The two handles of the luminance bar over the gradient's columns x1..x2:
// the lower and the upper threshold, kept at least 0.05 apart.
class CLuminanceRange
{
public:
    static constexpr float fHANDLE_OFFSET = 0.0454545f;
    static constexpr float fHANDLE_MIN_DIST_REL = 0.05f;
    static constexpr float pfHANDLE_DEFAULT_POS[2] = {0.0454545f, 0.954545f};
    // A pointer this close (pixels) hovers a handle.
    static constexpr int iHIT_DISTANCE = 9;

    CLuminanceRange() { Reset(); }

    void SetColumns(int x1, int x2)
    {
        m_iX1 = x1;
        m_iX2 = x2;
    }
    // Both handles at their defaults, idle.
    void Reset();
    // 0 for an index above 1.
    float GetPosRel(unsigned int uiIdx) const;
    // Stores v (clamped to 0..1) and pushes the other threshold 0.05 away.
    void SetHandlePos(unsigned int uiIdx, float v);
    // The column of a position, and the position of a column.
    int GetPos(float fPosition) const;
    float GetXPosRel(int x) const;
    // Index of the hovered (active) handle, the lower first; -1 for none.
    int GetMouseOverHandle() const;
    int GetActiveHandle() const;
    const CLuminanceHandle &Handle(int i) const { return m_Handles[i]; }

    void OnMouseMove(int x, bool bButtonHeld);
    void OnMousePress(int x, Qt::MouseButton button);
    void OnMouseRelease(int x, Qt::MouseButton button);
    // True when a hovered handle went back to its default.
    bool OnMouseDoubleClick();
    void OnLeave();

private:
    void UpdateHover(int x, bool bButtonHeld);

    CLuminanceHandle m_Handles[2];
    int m_iX1 = 0;
    int m_iX2 = 0;
};

#endif
