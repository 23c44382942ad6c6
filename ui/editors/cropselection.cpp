#include "ui/editors/cropselection.h"

#include "MP_calc.h"
#include "ui/widgets/guihelpers.h"

#include <QLine>
#include <QMouseEvent>
#include <QPainter>

namespace {

using Helper::MathClamp;
using Helper::MathRound;

// The nine grips in index order: corners, edge midpoints, the move grip.
constexpr unsigned int kHANDLE_ALIGNMENT[CCropSelection::iNUM_HANDLES] = {
    CCropHandle::eLEFT | CCropHandle::eTOP,     CCropHandle::eTOP | CCropHandle::eRIGHT,
    CCropHandle::eRIGHT | CCropHandle::eBOTTOM, CCropHandle::eLEFT | CCropHandle::eBOTTOM,
    CCropHandle::eTOP,                          CCropHandle::eBOTTOM,
    CCropHandle::eLEFT,                         CCropHandle::eRIGHT,
    CCropHandle::eMOVE,
};

constexpr unsigned int kHORIZONTAL_EDGES = CCropHandle::eLEFT | CCropHandle::eRIGHT;
constexpr unsigned int kVERTICAL_EDGES = CCropHandle::eTOP | CCropHandle::eBOTTOM;

QPoint EventPos(const QMouseEvent *event) { return event->position().toPoint(); }

QPen HelperPen(Qt::PenStyle style, const QColor &colour)
{
    QPen pen(colour);
    pen.setWidth(1);
    pen.setStyle(style);
    return pen;
}

} // namespace

// --- CCropHandle -----------------------------------------------------------------

CCropHandle::CCropHandle(CCropSelection *pOwner) : m_pOwner(pOwner) {}

void CCropHandle::Reset()
{
    m_bEnabled = false;
    m_bHovered = false;
    m_bActive = false;
    m_Pos = QPoint();
    m_Offset = QPoint();
}

bool CCropHandle::IsCorner() const
{
    return (m_uiAlignment & kHORIZONTAL_EDGES) && (m_uiAlignment & kVERTICAL_EDGES);
}

int CCropHandle::HitDistance() const { return m_pOwner->HandleSizeLarge(); }

bool CCropHandle::IsHitting(const QPoint &pos) const
{
    if (m_uiAlignment & eMOVE)
        return m_pOwner->IsHitting(pos);
    return Helper::MathDist(QPointF(m_Pos), QPointF(pos)) <= float(HitDistance());
}

void CCropHandle::UpdateHover(const QPoint &pos, Qt::MouseButtons buttons)
{
    if (!m_bEnabled || m_bActive || buttons != Qt::NoButton)
        return;
    m_bHovered = IsHitting(pos);
}

void CCropHandle::Release()
{
    m_bHovered = false;
    m_bActive = false;
    m_Offset = QPoint();
}

void CCropHandle::OnMousePressEvent(QMouseEvent *event)
{
    if (!m_bEnabled || !m_bHovered || !GUI::IsActionButton(event->button()))
        return;
    m_bActive = true;
    m_Offset = EventPos(event) - m_Pos;
}

void CCropHandle::OnMouseMoveEvent(QMouseEvent *event) { UpdateHover(EventPos(event), event->buttons()); }

void CCropHandle::OnMouseReleaseEvent(QMouseEvent *event)
{
    if (!m_bEnabled || !GUI::IsActionButton(event->button()))
        return;
    Release();
    UpdateHover(EventPos(event), event->buttons());
}

void CCropHandle::OnLeaveEvent()
{
    if (m_bEnabled)
        Release();
}

void CCropHandle::OnPaint(QPainter &painter) const
{
    if (!m_bEnabled || (m_uiAlignment & eMOVE))
        return;
    painter.save();
    if (m_bHovered) {
        painter.setPen(QPen(QColor(64, 64, 64), 1));
        painter.setBrush(QBrush(Qt::white));
    } else {
        painter.setPen(QPen(QColor(32, 32, 32), 1));
        painter.setBrush(QBrush(QColor(160, 160, 160)));
    }
    if (IsCorner())
        DrawCorner(painter, (m_uiAlignment & eLEFT) ? 1 : -1, (m_uiAlignment & eTOP) ? 1 : -1);
    else
        DrawSide(painter, (m_uiAlignment & kVERTICAL_EDGES) != 0);
    painter.restore();
}

void CCropHandle::DrawCorner(QPainter &painter, int iSx, int iSy) const
{
    const int s = m_pOwner->HandleSize();
    const int L = m_pOwner->HandleSizeLarge();
    const QPoint shape[11] = {{-(s - 2), -s}, {L - 2, -s}, {L, -(s - 2)}, {L, s - 2}, {L - 2, s},     {s, s},
                              {s, L - 2},     {s - 2, L},  {-(s - 2), L}, {-s, L - 2}, {-s, -(s - 2)}};
    QPoint points[11];
    for (int i = 0; i < 11; ++i)
        points[i] = m_Pos + QPoint(iSx * shape[i].x(), iSy * shape[i].y());
    GUI::DrawPolygon(painter, points, 11);
}

void CCropHandle::DrawSide(QPainter &painter, bool bHorizontal) const
{
    const int s = m_pOwner->HandleSize();
    const int L = m_pOwner->HandleSizeLarge();
    const QPoint shape[8] = {{-L, -(s - 2)}, {-(L - 2), -s}, {L - 2, -s},     {L, -(s - 2)},
                             {L, s - 2},     {L - 2, s},     {-(L - 2), s},   {-L, s - 2}};
    QPoint points[8];
    for (int i = 0; i < 8; ++i)
        points[i] = m_Pos + (bHorizontal ? shape[i] : QPoint(shape[i].y(), shape[i].x()));
    GUI::DrawPolygon(painter, points, 8);
}

// --- CCropSelection ----------------------------------------------------------------

CCropSelection::CCropSelection(const ICropCanvas *pCanvas) : m_pCanvas(pCanvas)
{
    for (int i = 0; i < iNUM_HANDLES; ++i) {
        m_pHandles[i] = new CCropHandle(this);
        m_pHandles[i]->SetAlignment(kHANDLE_ALIGNMENT[i]);
    }
    Reset();
}

CCropSelection::~CCropSelection()
{
    for (CCropHandle *handle : m_pHandles)
        delete handle;
}

int CCropSelection::HandleSize() const { return m_pCanvas->HandleSize(); }

const SCropData *CCropSelection::CropData() const { return m_pCanvas->GetCropData(); }

bool CCropSelection::KeepAspect() const
{
    const SCropData *data = CropData();
    return data && data->fAspectRatio > 0.0f;
}

void CCropSelection::Reset()
{
    m_Frame = Rect();
    m_DefaultSelection = Rect();
    m_Selection = Rect();
    m_iSpiralDirection = -1;
    m_fRatioMin = 1.0f;
    m_fRatioMax = 1.0f;
    m_vHorizontalLines.clear();
    m_vVerticalLines.clear();
    for (CCropHandle *handle : m_pHandles)
        handle->Reset();
}

void CCropSelection::SetFrame(const Rect &rect)
{
    if (!m_Frame.IsEmpty())
        return;
    m_Frame = rect;
    m_Frame.SetRight(rect.Right() - 1);
    m_Frame.SetBottom(rect.Bottom() - 1);
    m_Frame.InheritRange();
    m_DefaultSelection = GetDefaultSelection();
    m_Selection = m_DefaultSelection;
    if (rect.Width() > 0 && rect.Height() > 0) {
        m_fRatioMin = float(SizeMin()) / float(rect.Height());
        m_fRatioMax = float(rect.Width()) / float(SizeMin());
    }
}

CCropSelection::Rect CCropSelection::GetDefaultSelection() const
{
    if (!KeepAspect())
        return m_Frame;
    const float a = CropData()->fAspectRatio;
    const float W = float(m_Frame.Width());
    const float H = float(m_Frame.Height());
    float width = W;
    float height = W / a;
    if (W / H >= a) {
        height = H;
        width = H * a;
    }
    const float xo = Helper::MathMax((W - width) * 0.5f, 0.0f);
    const float yo = Helper::MathMax((H - height) * 0.5f, 0.0f);
    Rect r;
    r.CopyRange(m_Frame);
    const float left = float(m_Frame.Left());
    const float top = float(m_Frame.Top());
    r.Set(MathRound(left + xo), MathRound(top + yo), MathRound(left + width + xo), MathRound(top + height + yo));
    return r;
}

void CCropSelection::Update()
{
    if (m_Frame.IsEmpty())
        return;
    const int L = m_Selection.Left(), T = m_Selection.Top(), R = m_Selection.Right(), B = m_Selection.Bottom();
    const int cx = (L + R) / 2, cy = (T + B) / 2;
    const QPoint positions[iNUM_HANDLES] = {{L, T}, {R, T}, {R, B}, {L, B}, {cx, T}, {cx, B}, {L, cy}, {R, cy}, {cx, cy}};
    const bool bWidthOk = m_Selection.Width() >= SizeMin();
    const bool bHeightOk = m_Selection.Height() >= SizeMin();
    const bool bLocked = KeepAspect();
    for (int i = 0; i < iNUM_HANDLES; ++i) {
        CCropHandle *handle = m_pHandles[i];
        handle->SetPos(positions[i]);
        const unsigned int align = handle->GetAlignment();
        if (align & CCropHandle::eMOVE)
            handle->SetEnable(true);
        else if (handle->IsCorner())
            handle->SetEnable(bWidthOk && bHeightOk && !bLocked);
        else if (align & kHORIZONTAL_EDGES)
            handle->SetEnable(bWidthOk);
        else
            handle->SetEnable(bHeightOk);
    }
}

int CCropSelection::GetActiveHandle() const
{
    for (int i = 0; i < iNUM_HANDLES; ++i)
        if (m_pHandles[i]->IsActive())
            return i;
    return -1;
}

void CCropSelection::OnMousePressEvent(QMouseEvent *event)
{
    if (m_Frame.IsEmpty())
        return;
    for (CCropHandle *handle : m_pHandles)
        handle->OnMousePressEvent(event);
}

void CCropSelection::OnMouseReleaseEvent(QMouseEvent *event)
{
    if (m_Frame.IsEmpty())
        return;
    for (CCropHandle *handle : m_pHandles)
        handle->OnMouseReleaseEvent(event);
}

void CCropSelection::OnLeaveEvent()
{
    if (m_Frame.IsEmpty())
        return;
    for (CCropHandle *handle : m_pHandles)
        handle->OnLeaveEvent();
}

void CCropSelection::OnMouseMoveEvent(QMouseEvent *event)
{
    if (m_Frame.IsEmpty())
        return;
    const int active = GetActiveHandle();
    if (active < 0) {
        for (CCropHandle *handle : m_pHandles)
            handle->OnMouseMoveEvent(event);
        return;
    }
    const CCropHandle &handle = *m_pHandles[active];
    const QPoint p = Helper::MathClamp(EventPos(event) - handle.GetOffset(), QPoint(m_Frame.Left(), m_Frame.Top()),
                                       QPoint(m_Frame.Right(), m_Frame.Bottom()));
    const unsigned int align = handle.GetAlignment();
    if (align & CCropHandle::eMOVE)
        OnMoveSelection(p - handle.GetPos());
    else if (KeepAspect())
        DragEdgesLocked(p, align, CropData()->fAspectRatio);
    else
        DragEdges(p, align);
    // The grips follow each step, so that the next step starts from them.
    Update();
}

void CCropSelection::DragEdges(const QPoint &p, unsigned int uiAlign)
{
    const int maxLeft = MathClamp(m_Selection.Right() - SizeMin(), m_Frame.Left(), m_Frame.Right());
    const int maxTop = MathClamp(m_Selection.Bottom() - SizeMin(), m_Frame.Top(), m_Frame.Bottom());
    const int minRight = MathClamp(m_Selection.Left() + SizeMin(), m_Frame.Left(), m_Frame.Right());
    const int minBottom = MathClamp(m_Selection.Top() + SizeMin(), m_Frame.Top(), m_Frame.Bottom());
    if (uiAlign & CCropHandle::eLEFT)
        m_Selection.SetLeft(MathClamp(p.x(), m_Frame.Left(), maxLeft));
    if (uiAlign & CCropHandle::eTOP)
        m_Selection.SetTop(MathClamp(p.y(), m_Frame.Top(), maxTop));
    if (uiAlign & CCropHandle::eRIGHT)
        m_Selection.SetRight(MathClamp(p.x(), minRight, m_Frame.Right()));
    if (uiAlign & CCropHandle::eBOTTOM)
        m_Selection.SetBottom(MathClamp(p.y(), minBottom, m_Frame.Bottom()));
}

// The dragged edge drives; the perpendicular size follows, centred on the
// selection's centre, and the room around that centre wins over the mouse.
void CCropSelection::DragEdgesLocked(const QPoint &p, unsigned int uiAlign, float a)
{
    const bool bHorizontal = (uiAlign & kHORIZONTAL_EDGES) && !(uiAlign & kVERTICAL_EDGES);
    const bool bVertical = (uiAlign & kVERTICAL_EDGES) && !(uiAlign & kHORIZONTAL_EDGES);
    if (!bHorizontal && !bVertical)
        return;
    const int fL = m_Frame.Left(), fT = m_Frame.Top(), fR = m_Frame.Right(), fB = m_Frame.Bottom();
    const int maxLeft = MathClamp(m_Selection.Right() - SizeMin(), fL, fR);
    const int maxTop = MathClamp(m_Selection.Bottom() - SizeMin(), fT, fB);
    const int minRight = MathClamp(m_Selection.Left() + SizeMin(), fL, fR);
    const int minBottom = MathClamp(m_Selection.Top() + SizeMin(), fT, fB);
    int x1 = m_Selection.Left(), y1 = m_Selection.Top(), x2 = m_Selection.Right(), y2 = m_Selection.Bottom();
    if (uiAlign & CCropHandle::eLEFT)
        x1 = MathClamp(p.x(), fL, maxLeft);
    if (uiAlign & CCropHandle::eTOP)
        y1 = MathClamp(p.y(), fT, maxTop);
    if (uiAlign & CCropHandle::eRIGHT)
        x2 = MathClamp(p.x(), minRight, fR);
    if (uiAlign & CCropHandle::eBOTTOM)
        y2 = MathClamp(p.y(), minBottom, fB);

    if (bHorizontal) {
        const int cy = (m_Selection.Top() + m_Selection.Bottom()) / 2;
        const int room = Helper::MathMin(cy - fT, fB - cy);
        const int w = x2 - x1 + 1;
        const int half = MathClamp(MathRound(float(w) / (2.0f * a)), SizeMin() / 2, room);
        y1 = cy - half;
        y2 = cy + half;
        const int g = MathRound(float(2 * half + 1) * a);
        if (uiAlign & CCropHandle::eLEFT)
            x1 = x2 - g;
        else
            x2 = x1 + g;
    } else {
        const int cx = (m_Selection.Left() + m_Selection.Right()) / 2;
        const int room = Helper::MathMin(cx - fL, fR - cx);
        const int h = y2 - y1 + 1;
        const int half = MathClamp(MathRound(0.5f * a * float(h)), SizeMin() / 2, room);
        x1 = cx - half;
        x2 = cx + half;
        const int g = MathRound(float(2 * half + 1) / a);
        if (uiAlign & CCropHandle::eTOP)
            y1 = y2 - g;
        else
            y2 = y1 + g;
    }
    m_Selection.SetLeft(MathClamp(x1, fL, maxLeft));
    m_Selection.SetTop(MathClamp(y1, fT, maxTop));
    m_Selection.SetRight(MathClamp(x2, minRight, fR));
    m_Selection.SetBottom(MathClamp(y2, minBottom, fB));
}

void CCropSelection::OnMoveSelection(const QPoint &delta)
{
    if (delta.isNull() || m_Selection.IsEmpty() || m_Frame.IsEmpty())
        return;
    const int w = m_Selection.Right() - m_Selection.Left();
    const int h = m_Selection.Bottom() - m_Selection.Top();
    int L = m_Selection.Left() + delta.x(), R = m_Selection.Right() + delta.x();
    if (L < m_Frame.Left()) {
        L = m_Frame.Left();
        R = L + w;
    }
    int T = m_Selection.Top() + delta.y(), B = m_Selection.Bottom() + delta.y();
    if (T < m_Frame.Top()) {
        T = m_Frame.Top();
        B = T + h;
    }
    if (R > m_Frame.Right()) {
        R = m_Frame.Right();
        L = R - w;
    }
    if (B > m_Frame.Bottom()) {
        B = m_Frame.Bottom();
        T = B - h;
    }
    m_Selection.Set(L, T, R, B);
}

bool CCropSelection::IsHitting(const QPoint &pos) const
{
    return HasSelection() && m_Selection.Left() <= pos.x() && pos.x() <= m_Selection.Right() &&
           m_Selection.Top() <= pos.y() && pos.y() <= m_Selection.Bottom();
}

bool CCropSelection::HasDefaultSelection() const { return !m_Frame.IsEmpty() && m_Selection == m_DefaultSelection; }

bool CCropSelection::HasSelection() const
{
    if (m_Frame.IsEmpty())
        return false;
    const CAspectRatio *aspect = m_pCanvas->AspectRatio();
    if (aspect && aspect->eRatio == CAspectRatio::eIMAGE)
        return !(m_Selection == m_DefaultSelection);
    return !(m_Selection == m_Frame);
}

Helper::SRangedRectRel CCropSelection::GetRel() const
{
    Helper::SRangedRectRel rel;
    rel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    const int W = m_Frame.Width(), H = m_Frame.Height();
    if (!HasSelection() || W <= 0 || H <= 0)
        return rel;
    const int fL = m_Frame.Left(), fT = m_Frame.Top();
    rel.Set(float(Helper::MathMax(m_Selection.Left() - fL, 0)) / float(W),
            float(Helper::MathMax(m_Selection.Top() - fT, 0)) / float(H),
            float(Helper::MathMax(m_Selection.Right() - fL, 0)) / float(W),
            float(Helper::MathMax(m_Selection.Bottom() - fT, 0)) / float(H));
    return rel;
}

int CCropSelection::sNextSpiralDirection(int d, float r)
{
    if (d == 0)
        return r < 1.0f - fSPIRAL_FLIP_MARGIN ? 1 : 0;
    if (d == 1)
        return r <= 1.0f + fSPIRAL_FLIP_MARGIN ? 1 : 0;
    return r < 1.0f ? 1 : 0;
}

// --- painting ------------------------------------------------------------------------

void CCropSelection::OnPaint(QPainter &painter)
{
    if (m_Frame.IsEmpty())
        return;
    const int L = m_Selection.Left(), T = m_Selection.Top(), R = m_Selection.Right(), B = m_Selection.Bottom();
    painter.save();
    painter.setPen(HelperPen(Qt::DashDotLine, QColor(QRgb(MP_UI_GetLineColor(1)))));
    painter.drawLine(L, T, R, T);
    painter.drawLine(L, T, L, B);
    painter.drawLine(R, B, R, T);
    painter.drawLine(R, B, L, B);
    painter.restore();
    DrawHelper(painter);
    if (!IsHandleActive())
        for (const CCropHandle *handle : m_pHandles)
            handle->OnPaint(painter);
}

void CCropSelection::DrawHelper(QPainter &painter)
{
    const SCropData *data = CropData();
    if (!data)
        return;
    if (data->bShowCenter)
        DrawCenter(painter);
    if (data->iHelperType == 1)
        DrawHelpLines(painter);
    else if (data->iHelperType == 2)
        DrawHelpSpiral(painter);
}

void CCropSelection::DrawCenter(QPainter &painter) const
{
    const int L = m_Selection.Left(), T = m_Selection.Top(), R = m_Selection.Right(), B = m_Selection.Bottom();
    const int extent = Helper::MathMin(Helper::MathAbs(B - T), Helper::MathAbs(R - L));
    if (CropData()->iHelperType != 0 && extent <= 95)
        return;
    const QPoint centre(MathRound(float(L + R) / 2.0f), MathRound(float(T + B) / 2.0f));
    painter.save();
    painter.setPen(HelperPen(Qt::SolidLine, Qt::lightGray));
    GUI::DrawShadowedEllipse(painter, centre, 6, 2);
    painter.restore();
}

void CCropSelection::DrawHelpLines(QPainter &painter) const
{
    const float fraction = CropData()->fHelperRatio;
    if (fraction <= 0.0f)
        return;
    const float f = MathClamp(fraction, 0.1f, 0.9f);
    const float f2 = MathClamp(1.0f - fraction, 0.1f, 0.9f);
    const int L = m_Selection.Left(), T = m_Selection.Top(), R = m_Selection.Right(), B = m_Selection.Bottom();
    const float W = float(Helper::MathMax(R - L, 0));
    const float H = float(Helper::MathMax(B - T, 0));
    painter.save();
    painter.setPen(HelperPen(Qt::DashLine, Qt::lightGray));
    for (const float part : {f, f2}) {
        const int x = L + MathRound(part * W);
        GUI::DrawShadowedLine(painter, QLine(x, T, x, B), 1);
    }
    for (const float part : {f, f2}) {
        const int y = T + MathRound(part * H);
        GUI::DrawShadowedLine(painter, QLine(L, y, R, y), 1);
    }
    painter.restore();
}

void CCropSelection::DrawHelpSpiral(QPainter &painter)
{
    const int w = m_Selection.Width(), h = m_Selection.Height();
    if (w < 1 || h < 1)
        return;
    m_iSpiralDirection = sNextSpiralDirection(m_iSpiralDirection, float(w) / float(h));
    m_vHorizontalLines.clear();
    m_vVerticalLines.clear();
    const QRect r(QPoint(m_Selection.Left(), m_Selection.Top()), QPoint(m_Selection.Right(), m_Selection.Bottom()));
    DrawSpiralSegment(painter, m_iSpiralDirection, r, 0);
}

void CCropSelection::GetVerticalPortion(const QRect &r, int x, QRect &left, QRect &right)
{
    x = MathClamp(x, r.left(), r.right());
    left = QRect(QPoint(r.left(), r.top()), QPoint(x, r.bottom()));
    right = QRect(QPoint(x, r.top()), QPoint(r.right(), r.bottom()));
}

void CCropSelection::GetHorizontalPortion(const QRect &r, int y, QRect &top, QRect &bottom)
{
    y = MathClamp(y, r.top(), r.bottom());
    top = QRect(QPoint(r.left(), r.top()), QPoint(r.right(), y));
    bottom = QRect(QPoint(r.left(), y), QPoint(r.right(), r.bottom()));
}

// One cell of the golden spiral: cut r into the cell a and the rest b, draw
// the quarter arc in a, go on in b with the next direction.
void CCropSelection::DrawSpiralSegment(QPainter &painter, int d, const QRect &r, int iDepth)
{
    const SCropData *data = CropData();
    const float fraction = data->fHelperRatio;
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    if (x1 > x2 || y1 > y2 || fraction <= 0.0f || iDepth >= 32)
        return;
    if (float(Helper::MathMin(x2 - x1 + 1, y2 - y1 + 1)) < fSPIRAL_SEGMENT_MIN)
        return;
    const float g = MathClamp(fraction, 0.1f, 0.9f);
    const float h = MathClamp(1.0f - fraction, 0.1f, 0.9f);
    const float W = float(Helper::MathMax(x2 - x1, 0));
    const float H = float(Helper::MathMax(y2 - y1, 0));
    const bool bFlip = (d == 0 || d == 2) ? data->bHelperFlipX : data->bHelperFlipY;
    QRect a, b;
    switch (d) {
    case 0:
        if (!bFlip)
            GetVerticalPortion(r, x1 + MathRound(W * h), a, b);
        else
            GetVerticalPortion(r, x1 + MathRound(W * g), b, a);
        break;
    case 1:
        if (!bFlip)
            GetHorizontalPortion(r, y1 + MathRound(H * h), a, b);
        else
            GetHorizontalPortion(r, y1 + MathRound(H * g), b, a);
        break;
    case 2:
        if (!bFlip)
            GetVerticalPortion(r, x1 + MathRound(W * g), b, a);
        else
            GetVerticalPortion(r, x1 + MathRound(W * h), a, b);
        break;
    default:
        if (!bFlip)
            GetHorizontalPortion(r, y1 + MathRound(H * g), b, a);
        else
            GetHorizontalPortion(r, y1 + MathRound(H * h), a, b);
        break;
    }
    if (a.left() > a.right() || a.top() > a.bottom())
        return;
    if (data->bSpiralFrames) {
        DrawSegmentFrame(painter, b);
        DrawSegmentFrame(painter, a);
    }
    // The quarter turns with the mirrors: X and Y each shift it by one, in
    // opposite senses for the horizontal and the vertical cuts.
    int k = 0;
    if (data->bHelperFlipX && data->bHelperFlipY)
        k = 2;
    else if (data->bHelperFlipX)
        k = (d == 0 || d == 2) ? 1 : -1;
    else if (data->bHelperFlipY)
        k = (d == 0 || d == 2) ? -1 : 1;
    DrawSpiralArc(painter, a, Helper::MathLoop(d + k, 0, 3));
    DrawSpiralSegment(painter, Helper::MathLoop(d + 1, 0, 3), b, iDepth + 1);
}

void CCropSelection::DrawSpiralArc(QPainter &painter, const QRect &a, int q) const
{
    const int w = a.right() - a.left() + 1;
    const int h = a.bottom() - a.top() + 1;
    const int x1 = a.left(), y1 = a.top();
    static constexpr int kSTART[4] = {90, 0, 270, 180};
    const QPoint topLeft[4] = {{x1, y1}, {x1 - w, y1}, {x1 - w, y1 - h}, {x1, y1 - h}};
    painter.save();
    painter.setPen(HelperPen(Qt::DashLine, Qt::lightGray));
    GUI::DrawShadowedArc(painter, QRect(topLeft[q], QSize(2 * w - 1, 2 * h - 1)), kSTART[q], 90, 1);
    painter.restore();
}

void CCropSelection::DrawSegmentFrame(QPainter &painter, const QRect &r)
{
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    painter.save();
    painter.setPen(HelperPen(Qt::DotLine, Qt::gray));
    auto edge = [&](QVector<int> &drawn, int coordinate, const QLine &line) {
        if (drawn.contains(coordinate))
            return;
        painter.drawLine(line);
        drawn.append(coordinate);
    };
    edge(m_vHorizontalLines, y1, QLine(x1, y1, x2, y1));
    edge(m_vVerticalLines, x2, QLine(x2, y1, x2, y2));
    edge(m_vHorizontalLines, y2, QLine(x2, y2, x1, y2));
    edge(m_vVerticalLines, x1, QLine(x1, y2, x1, y1));
    painter.restore();
}
