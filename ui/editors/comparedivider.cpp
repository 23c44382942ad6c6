#include "ui/editors/comparedivider.h"

#include "MP_calc.h"

#include <QPainter>

#include <cfloat>
#include <cmath>

// --- CCompareDivider -------------------------------------------------------------

void CCompareDivider::SetImageFrame(const Rect &rect)
{
    m_Frame = Rect();
    if (rect.Width() <= 9 || rect.Height() <= 9)
        return;
    m_Frame = rect;
    m_Frame.SetRight(rect.Right() - 1);
    m_Frame.SetBottom(rect.Bottom() - 1);
    m_Frame.InheritRange();
}

void CCompareDivider::SetOrientation(EOrientation eOrientation)
{
    m_eOrientation = eOrientation;
    m_Position = 0.5f;
}

void CCompareDivider::Reset()
{
    m_bHovered = false;
    m_bActive = false;
    m_eOrientation = eNONE;
    m_Offset = QPoint();
    m_Position = 0.0f;
    m_Frame = Rect();
}

QLineF CCompareDivider::GetDividerBase() const
{
    if (!IsAvailable())
        return QLineF();
    const float L = float(m_Frame.Left()), T = float(m_Frame.Top());
    const float R = float(m_Frame.Right()), B = float(m_Frame.Bottom());
    const float W = R - L, H = B - T;
    switch (m_eOrientation) {
    case eVERTICAL:
        return QLineF(L + 0.5f * W, T, L + 0.5f * W, B);
    case eHORIZONTAL:
        return QLineF(L, T + 0.5f * H, R, T + 0.5f * H);
    case eDIAGONAL1:
        return QLineF(R, T, L, B);
    case eDIAGONAL2:
        return QLineF(L, T, R, B);
    default:
        return QLineF();
    }
}

float CCompareDivider::GetDividerRailLen() const
{
    if (!IsAvailable())
        return 0.0f;
    const float W = float(m_Frame.Width()), H = float(m_Frame.Height());
    switch (m_eOrientation) {
    case eVERTICAL:
        return W;
    case eHORIZONTAL:
        return H;
    case eDIAGONAL1:
    case eDIAGONAL2:
        return (W > 0.0f && H > 0.0f) ? 2.0f * W * H / std::sqrt(W * W + H * H) : 0.0f;
    default:
        return 0.0f;
    }
}

QLine CCompareDivider::GetDividerPoints() const
{
    if (!IsAvailable())
        return QLine();
    const QLineF base = GetDividerBase();
    const float dx = float(base.dx()), dy = float(base.dy());
    const float length = std::sqrt(dx * dx + dy * dy);
    QPointF shift;
    if (length > 0.0f) {
        const float R = GetDividerRailLen();
        const float m = (m_eOrientation == eDIAGONAL1 || m_eOrientation == eDIAGONAL2) ? 20.0f : 10.0f;
        const float t =
            R > 2.0f * m ? Helper::MathClamp(m_Position.Get() * R, m, Helper::MathMax(R - m, m)) : R * 0.5f;
        const float along = t - R * 0.5f;
        shift = QPointF(along * dy / length, along * -dx / length);
    }
    const QPointF p1 = base.p1() + shift, p2 = base.p2() + shift;
    const QLine rounded(Helper::MathRound(float(p1.x())), Helper::MathRound(float(p1.y())),
                        Helper::MathRound(float(p2.x())), Helper::MathRound(float(p2.y())));
    return ClipToRect(rounded, m_Frame);
}

QLine CCompareDivider::ClipToRect(const QLine &line, const Rect &rect)
{
    const float dx = float(line.dx()), dy = float(line.dy());
    const float e = dy != 0.0f ? dx / dy : 0.0f;
    const float f = dx != 0.0f ? dy / dx : 0.0f;
    auto clip = [&](QPoint p) {
        int x = p.x(), y = p.y();
        if (x < rect.Left()) {
            y -= int(float(x - rect.Left()) * f);
            x = rect.Left();
        }
        if (y < rect.Top()) {
            x -= int(float(y - rect.Top()) * e);
            y = rect.Top();
        }
        if (x > rect.Right()) {
            y -= int(float(x - rect.Right()) * f);
            x = rect.Right();
        }
        if (y > rect.Bottom()) {
            x -= int(float(y - rect.Bottom()) * e);
            y = rect.Bottom();
        }
        return QPoint(x, y);
    };
    return QLine(clip(line.p1()), clip(line.p2()));
}

QLineF CCompareDivider::GetDividerPointsRel() const
{
    const float W = float(m_Frame.Width()), H = float(m_Frame.Height());
    if (!IsAvailable() || W <= 0.0f || H <= 0.0f)
        return QLineF();
    const QLine points = GetDividerPoints();
    const float L = float(m_Frame.Left()), T = float(m_Frame.Top());
    return QLineF((float(points.x1()) - L) / W, (float(points.y1()) - T) / H, (float(points.x2()) - L) / W,
                  (float(points.y2()) - T) / H);
}

QPoint CCompareDivider::GetDividerCenterPos() const
{
    const QLine points = GetDividerPoints();
    return QPoint(Helper::MathRound(float(points.x1() + points.x2()) / 2.0f),
                  Helper::MathRound(float(points.y1() + points.y2()) / 2.0f));
}

float CCompareDivider::GetDistance(const QPoint &p) const
{
    const QLine d = GetDividerPoints();
    const float x1 = float(d.x1()), y1 = float(d.y1()), x2 = float(d.x2()), y2 = float(d.y2());
    const float length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (length == 0.0f)
        return FLT_MAX;
    return ((y1 - float(p.y())) * (x1 - x2) - (y1 - y2) * (x1 - float(p.x()))) / length;
}

bool CCompareDivider::IsHittingFrame(const QPoint &p) const
{
    return IsAvailable() && m_Frame.Left() <= p.x() && p.x() <= m_Frame.Right() && m_Frame.Top() <= p.y() &&
           p.y() <= m_Frame.Bottom();
}

bool CCompareDivider::IsHittingDivider(const QPoint &p) const
{
    return IsHittingFrame(p) && int(std::fabs(GetDistance(p))) < iHIT_DISTANCE;
}

void CCompareDivider::Activate(const QPoint &p)
{
    if (!m_bHovered)
        return;
    m_Offset = p - GetDividerCenterPos();
    m_bActive = true;
}

// The divider's line moves through p.
void CCompareDivider::MoveTowards(const QPoint &p)
{
    const float R = GetDividerRailLen();
    if (R > 0.0f)
        m_Position = m_Position.Get() - GetDistance(p) / R;
}

void CCompareDivider::OnMouseMove(const QPoint &p, bool bButtonHeld)
{
    if (!IsAvailable())
        return;
    if (m_bActive)
        MoveTowards(p - m_Offset);
    else if (!bButtonHeld)
        m_bHovered = IsHittingDivider(p);
}

void CCompareDivider::OnMousePressEvent(const QPoint &p, Qt::MouseButton button)
{
    if (!IsAvailable() || button != Qt::LeftButton || !IsHittingFrame(p))
        return;
    if (!m_bHovered) {
        // Away from the divider: it jumps under the pointer and is taken there.
        MoveTowards(p);
        m_bHovered = IsHittingDivider(p);
    }
    Activate(p);
}

void CCompareDivider::OnMouseReleaseEvent(const QPoint &p, Qt::MouseButton button)
{
    if (!IsAvailable() || button != Qt::LeftButton)
        return;
    m_bHovered = false;
    m_bActive = false;
    m_Offset = QPoint();
    m_bHovered = IsHittingDivider(p);
}

void CCompareDivider::OnLeaveEvent()
{
    m_bHovered = false;
    m_bActive = false;
    m_Offset = QPoint();
}

void CCompareDivider::OnPaint(QPainter &painter) const
{
    if (!IsAvailable())
        return;
    painter.save();
    painter.setClipRect(QRect(m_Frame));
    DrawDivider(painter);
    painter.restore();
}

void CCompareDivider::DrawDivider(QPainter &painter) const
{
    auto colour = [](int type) { return QColor(QRgb(MP_UI_GetLineColor(type))); };
    auto pen = [](const QColor &c, int width) {
        QPen p(c);
        p.setWidth(width);
        p.setStyle(Qt::SolidLine);
        p.setCapStyle(Qt::FlatCap);
        return p;
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QLine line = GetDividerPoints();
    painter.setPen(pen(colour(m_bHovered ? 1 : 0), 3));
    painter.drawLine(line);
    painter.setPen(pen(colour(m_bHovered ? 2 : 1), 1));
    painter.drawLine(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const int L = m_Frame.Left(), T = m_Frame.Top(), R = m_Frame.Right(), B = m_Frame.Bottom();
    painter.setPen(pen(colour(0), 1));
    painter.drawRect(QRect(QPoint(L + 1, T + 1), QPoint(R - 2, B - 2)));
    painter.setPen(pen(colour(1), 1));
    painter.drawRect(QRect(QPoint(L, T), QPoint(R - 1, B - 1)));
    painter.restore();
}

// --- CLuminanceHandle / CLuminanceRange ---------------------------------------------

void CLuminanceHandle::Reset()
{
    m_bHovered = false;
    m_bActive = false;
    m_iOffset = 0;
}

void CLuminanceRange::Reset()
{
    for (int i = 0; i < 2; ++i) {
        m_Handles[i].Reset();
        m_Handles[i].SetPosRel(pfHANDLE_DEFAULT_POS[i]);
    }
}

float CLuminanceRange::GetPosRel(unsigned int uiIdx) const { return uiIdx <= 1 ? m_Handles[uiIdx].Pos() : 0.0f; }

void CLuminanceRange::SetHandlePos(unsigned int uiIdx, float v)
{
    v = Helper::MathClamp(v, 0.0f, 1.0f);
    if (uiIdx == 0) {
        m_Handles[0].SetPosRel(v);
        m_Handles[1].SetPosRel(Helper::MathClamp(m_Handles[1].Pos(), v + fHANDLE_MIN_DIST_REL, 1.0f));
    } else if (uiIdx == 1) {
        m_Handles[1].SetPosRel(v);
        m_Handles[0].SetPosRel(Helper::MathClamp(m_Handles[0].Pos(), 0.0f, v - fHANDLE_MIN_DIST_REL));
    }
}

int CLuminanceRange::GetPos(float fPosition) const
{
    const int x = Helper::MathRound(float(m_iX1) + float(m_iX2 - m_iX1 + 1) * fPosition);
    return Helper::MathClamp(x, m_iX1, m_iX2);
}

float CLuminanceRange::GetXPosRel(int x) const
{
    const int width = m_iX2 - m_iX1 + 1;
    if (width <= 0)
        return 0.0f;
    return float(Helper::MathClamp(x, m_iX1, m_iX2) - m_iX1) / float(width);
}

int CLuminanceRange::GetMouseOverHandle() const
{
    for (int i = 0; i < 2; ++i)
        if (m_Handles[i].m_bHovered)
            return i;
    return -1;
}

int CLuminanceRange::GetActiveHandle() const
{
    for (int i = 0; i < 2; ++i)
        if (m_Handles[i].m_bActive)
            return i;
    return -1;
}

void CLuminanceRange::UpdateHover(int x, bool bButtonHeld)
{
    for (CLuminanceHandle &handle : m_Handles)
        if (!handle.m_bActive && !bButtonHeld)
            handle.m_bHovered = std::abs(x - GetPos(handle.Pos())) < iHIT_DISTANCE;
}

void CLuminanceRange::OnMouseMove(int x, bool bButtonHeld)
{
    const int active = GetActiveHandle();
    if (active < 0) {
        UpdateHover(x, bButtonHeld);
        return;
    }
    const float p = GetXPosRel(x + m_Handles[active].m_iOffset);
    if (active == 0)
        SetHandlePos(0, Helper::MathClamp(p, 0.0f, 0.95f));
    else
        SetHandlePos(1, Helper::MathClamp(p, fHANDLE_MIN_DIST_REL, 1.0f));
}

void CLuminanceRange::OnMousePress(int x, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    for (CLuminanceHandle &handle : m_Handles) {
        if (!handle.m_bHovered)
            continue;
        handle.m_iOffset = GetPos(handle.Pos()) - x;
        handle.m_bActive = true;
    }
}

void CLuminanceRange::OnMouseRelease(int x, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    OnLeave();
    UpdateHover(x, false);
}

bool CLuminanceRange::OnMouseDoubleClick()
{
    const int hovered = GetMouseOverHandle();
    if (hovered < 0)
        return false;
    SetHandlePos(unsigned(hovered), pfHANDLE_DEFAULT_POS[hovered]);
    return true;
}

void CLuminanceRange::OnLeave()
{
    for (CLuminanceHandle &handle : m_Handles)
        handle.Reset();
}
