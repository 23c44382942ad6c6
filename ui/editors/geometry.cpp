#include "ui/editors/geometry.h"

#include "ui/editors/geometrylabel.h"
#include "ui/stackeditor/positionpicker.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helpermath.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <climits>
#include <cmath>

namespace {

// Euclidean distance, truncated.
int TruncDist(const QPoint &a, const QPoint &b)
{
    const double dx = double(a.x()) - double(b.x());
    const double dy = double(a.y()) - double(b.y());
    const double d = std::sqrt(dx * dx + dy * dy);
    return d >= double(INT_MAX) ? INT_MAX : int(d);
}

bool IsInverted(const Helper::SRangedRect<int> &r) { return r.Left() > r.Right() || r.Top() > r.Bottom(); }

const QColor kPOSITIVE(128, 255, 128);
const QColor kNEGATIVE(255, 128, 128);

} // namespace

// --- record --------------------------------------------------------------------------------

void SGeometryData::Reset()
{
    iType = eUNUSED;
    for (auto &v : vValue)
        v = 0.0f;
}

int SGeometryData::sTypeFromCode(float code)
{
    const int rounded = Helper::MathRound(code); // NaN gives 0
    return (rounded == ePOSITIVE || rounded == eNEGATIVE) ? rounded : eUNUSED;
}

float SGeometryData::sSanitise(float value)
{
    if (!std::isfinite(value))
        return 0.0f;
    return Helper::MathClamp(value, 0.0f, 1.0f);
}

void SGeometryData::ToSet(float *set) const
{
    set[0] = float(iType);
    for (int i = 0; i < iNUM_VALUES; ++i)
        set[i + 1] = vValue[i].Get();
}

void SGeometryData::FromSet(const float *set)
{
    iType = sTypeFromCode(set[0]);
    for (int i = 0; i < iNUM_VALUES; ++i)
        vValue[i] = sSanitise(set[i + 1]);
}

// --- handles -------------------------------------------------------------------------------

CSizeHandle::CSizeHandle(CSizeControl *pControl, unsigned int uiAlignment)
    : m_pControl(pControl), m_uiAlignment(uiAlignment)
{
}

void CSizeHandle::Reset()
{
    m_bShown = m_bMouseOver = m_bActive = false;
    m_Pos = QPoint();
    m_GrabOffset = QPoint();
}

void CSizeHandle::Update()
{
    m_bShown = false;
    const CGeometry *geometry = m_pControl->Geometry();
    const Helper::SRangedRect<int> box = geometry->GetDimension();
    const Helper::SRangedRect<int> &image = geometry->Canvas()->GetImageFrame();
    if (IsInverted(box) || IsInverted(image))
        return;
    const QPoint c = geometry->GetCenter();
    // An edge axis needs room from the centre to that edge (more where the
    // box is cut off by the image border); a centred axis a half extent
    // above 42 px.
    auto edgePasses = [](int distance, bool onBorder) { return distance >= (onBorder ? 22 : 10); };
    bool xPasses = false;
    bool yPasses = false;
    int x = c.x();
    int y = c.y();
    if (m_uiAlignment & eLEFT) {
        x = box.Left();
        xPasses = edgePasses(c.x() - box.Left(), box.Left() == image.Left());
    } else if (m_uiAlignment & eRIGHT) {
        x = box.Right();
        xPasses = edgePasses(box.Right() - c.x(), box.Right() == image.Right());
    } else {
        xPasses = std::max(c.x() - box.Left(), box.Right() - c.x()) > 42;
    }
    if (m_uiAlignment & eTOP) {
        y = box.Top();
        yPasses = edgePasses(c.y() - box.Top(), box.Top() == image.Top());
    } else if (m_uiAlignment & eBOTTOM) {
        y = box.Bottom();
        yPasses = edgePasses(box.Bottom() - c.y(), box.Bottom() == image.Bottom());
    } else {
        yPasses = std::max(c.y() - box.Top(), box.Bottom() - c.y()) > 42;
    }
    m_Pos = QPoint(x, y);
    m_bShown = xPasses && yPasses;
}

int CSizeHandle::GetHitDistance() const
{
    long long d = INT_MAX;
    if (m_bShown) {
        const QPoint c = m_pControl->Geometry()->GetCenter();
        if (m_uiAlignment == eLEFT || m_uiAlignment == eRIGHT)
            d = std::min<long long>(d, std::llabs((long long)m_Pos.x() - c.x()));
        else if (m_uiAlignment == eTOP || m_uiAlignment == eBOTTOM)
            d = std::min<long long>(d, std::llabs((long long)m_Pos.y() - c.y()));
    }
    for (int i = 0; i < CSizeControl::iNUM_HANDLES; ++i) {
        const CSizeHandle *other = m_pControl->Handle(i);
        if (other == this || !other->IsShown())
            continue;
        const unsigned int a = m_uiAlignment;
        const unsigned int b = other->m_uiAlignment;
        if ((a & (eTOP | eBOTTOM)) == (b & (eTOP | eBOTTOM)))
            d = std::min<long long>(d, std::llabs((long long)other->m_Pos.x() - m_Pos.x()));
        if ((a & (eLEFT | eRIGHT)) == (b & (eLEFT | eRIGHT)))
            d = std::min<long long>(d, std::llabs((long long)other->m_Pos.y() - m_Pos.y()));
    }
    d = std::max<long long>(d, 0);
    return int(Helper::MathClamp<long long>(d / 2 - 1, 10, 30));
}

bool CSizeHandle::IsHit(const QPoint &p) const { return TruncDist(p, m_Pos) <= GetHitDistance(); }

void CSizeHandle::OnMousePressEvent(const QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (!m_bShown || !GUI::IsActionButton(event->button()) || !IsHit(p))
        return;
    m_GrabOffset = p - m_Pos;
    m_bActive = true;
}

void CSizeHandle::OnMouseMoveEvent(const QMouseEvent *event)
{
    CGeometry *geometry = m_pControl->Geometry();
    if (!m_bShown || IsInverted(geometry->Canvas()->GetImageFrame()))
        return;
    const QPoint q = event->position().toPoint() - m_GrabOffset;
    if (m_bActive) {
        const QPoint c = geometry->GetCenter();
        QPoint r = geometry->GetRadius();
        const int minimum = CGeometry::iMIN_HANDLE_RADIUS;
        if (m_uiAlignment & eLEFT)
            r.setX(std::max(c.x() - q.x(), minimum));
        else if (m_uiAlignment & eRIGHT)
            r.setX(std::max(q.x() - c.x(), minimum));
        if (m_uiAlignment & eTOP)
            r.setY(std::max(c.y() - q.y(), minimum));
        else if (m_uiAlignment & eBOTTOM)
            r.setY(std::max(q.y() - c.y(), minimum));
        geometry->SetRadius(r);
    } else if (event->buttons() == Qt::NoButton) {
        m_bMouseOver = geometry->Canvas()->IsHittingFrame(q) && IsHit(q);
    }
}

void CSizeHandle::OnMouseReleaseEvent(const QMouseEvent *event)
{
    if (!m_bShown || !GUI::IsActionButton(event->button()))
        return;
    m_bMouseOver = m_bActive = false;
    m_GrabOffset = QPoint();
}

void CSizeHandle::Draw(QPainter &painter) const
{
    if (!m_bShown)
        return;
    static const int kCORNER_X[11] = {-1, 7, 9, 9, 7, 3, 3, 1, -1, -3, -3};
    static const int kCORNER_Y[11] = {-3, -3, -1, 1, 3, 3, 7, 9, 9, 7, -1};
    static const int kHBAR_X[8] = {-9, -7, 7, 9, 9, 7, -7, -9};
    static const int kHBAR_Y[8] = {-1, -3, -3, -1, 1, 3, 3, 1};
    static const int kVBAR_X[8] = {-3, -1, 1, 3, 3, 1, -1, -3};
    static const int kVBAR_Y[8] = {-7, -9, -9, -7, 7, 9, 9, 7};
    QPoint points[11];
    unsigned int count = 0;
    const bool horizontal = (m_uiAlignment & (eLEFT | eRIGHT)) != 0;
    const bool vertical = (m_uiAlignment & (eTOP | eBOTTOM)) != 0;
    if (horizontal && vertical) {
        const int dx = (m_uiAlignment & eLEFT) ? 1 : -1;
        const int dy = (m_uiAlignment & eTOP) ? 1 : -1;
        for (int k = 0; k < 11; ++k)
            points[k] = m_Pos + QPoint(dx * kCORNER_X[k], dy * kCORNER_Y[k]);
        count = 11;
    } else {
        const int *xs = vertical ? kHBAR_X : kVBAR_X;
        const int *ys = vertical ? kHBAR_Y : kVBAR_Y;
        for (int k = 0; k < 8; ++k)
            points[k] = m_Pos + QPoint(xs[k], ys[k]);
        count = 8;
    }
    painter.save();
    painter.setBrush(QBrush(m_bMouseOver ? QColor(255, 255, 255) : QColor(160, 160, 160)));
    painter.setPen(QPen(QBrush(QColor(32, 32, 32)), 1, Qt::SolidLine));
    GUI::DrawPolygon(painter, points, count);
    painter.restore();
}

CSizeControl::CSizeControl(CGeometry *pGeometry) : m_pGeometry(pGeometry)
{
    static const unsigned int kALIGN[iNUM_HANDLES] = {3, 6, 12, 9, 1, 2, 4, 8};
    for (int i = 0; i < iNUM_HANDLES; ++i)
        m_pHandles[i] = new CSizeHandle(this, kALIGN[i]);
}

CSizeControl::~CSizeControl()
{
    for (CSizeHandle *h : m_pHandles)
        delete h;
}

void CSizeControl::Reset()
{
    for (CSizeHandle *h : m_pHandles)
        h->Reset();
}
void CSizeControl::Update()
{
    for (CSizeHandle *h : m_pHandles)
        h->Update();
}
void CSizeControl::OnMousePressEvent(const QMouseEvent *e)
{
    for (CSizeHandle *h : m_pHandles)
        h->OnMousePressEvent(e);
}
void CSizeControl::OnMouseMoveEvent(const QMouseEvent *e)
{
    for (CSizeHandle *h : m_pHandles)
        h->OnMouseMoveEvent(e);
}
void CSizeControl::OnMouseReleaseEvent(const QMouseEvent *e)
{
    for (CSizeHandle *h : m_pHandles)
        h->OnMouseReleaseEvent(e);
}
void CSizeControl::OnLeaveEvent()
{
    for (CSizeHandle *h : m_pHandles)
        h->OnLeaveEvent();
}
void CSizeControl::Draw(QPainter &painter) const
{
    for (CSizeHandle *h : m_pHandles)
        h->Draw(painter);
}
bool CSizeControl::IsActive() const
{
    for (CSizeHandle *h : m_pHandles)
        if (h->IsActive())
            return true;
    return false;
}
bool CSizeControl::IsMouseOver() const
{
    for (CSizeHandle *h : m_pHandles)
        if (h->IsMouseOver())
            return true;
    return false;
}

// --- shape ---------------------------------------------------------------------------------

CGeometry::CGeometry(CGeometryLabel *pCanvas, unsigned int uiIndex)
    : QObject(nullptr), m_uiIndex(uiIndex), m_pCanvas(pCanvas), m_pSizeControl(new CSizeControl(this))
{
    Reset();
}

CGeometry::~CGeometry() { delete m_pSizeControl; }

void CGeometry::Reset()
{
    m_iState = eIDLE;
    m_DragOffset = QPoint();
    m_Data.Reset();
    m_pSizeControl->Reset();
}

void CGeometry::SetDefaults(bool bPositive)
{
    Reset();
    m_Data.iType = bPositive ? SGeometryData::ePOSITIVE : SGeometryData::eNEGATIVE;
    m_Data.vValue[SGeometryData::eRADIUS_X] = 0.25f;
    m_Data.vValue[SGeometryData::eRADIUS_Y] = 0.25f;
    m_Data.vValue[SGeometryData::eSHARPNESS] = 0.5f;
    m_Data.vValue[SGeometryData::eSHAPE_EXPONENT] = 0.5f;
    m_Data.vValue[SGeometryData::eINTENSITY] = 1.0f;
    SetDefaultPosition();
}

void CGeometry::SetDefaultPosition()
{
    m_Data.vValue[SGeometryData::eCENTER_X] = 0.5f;
    m_Data.vValue[SGeometryData::eCENTER_Y] = 0.5f;
}

void CGeometry::CopyData(const CGeometry &other)
{
    Reset();
    m_Data = other.m_Data;
}

void CGeometry::SetData(const SGeometryData &data) { m_Data = data; }

void CGeometry::SetData(const HDRPositionPicker *pPicker)
{
    Reset();
    if (!pPicker)
        return;
    float set[SGeometryData::iSET_SIZE] = {};
    pPicker->GetGeometry(&set[0], &set[1], &set[2], &set[3], &set[4], &set[5], &set[6], &set[7], m_uiIndex);
    m_Data.FromSet(set);
}

void CGeometry::GetData(HDRPositionPicker *pPicker) const
{
    if (!pPicker)
        return;
    float s[SGeometryData::iSET_SIZE];
    m_Data.ToSet(s);
    pPicker->SetGeometry(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], m_uiIndex);
}

void CGeometry::GetData(float *pSets) const
{
    if (!pSets)
        return;
    if (m_pCanvas->DisplayGeometriesMode() != 2 && m_iState == eIDLE)
        return;
    m_Data.ToSet(pSets + SGeometryData::iSET_SIZE * m_uiIndex);
}

void CGeometry::Select(bool bSelect)
{
    if (bSelect) {
        m_iState = eSELECTED;
        emit SigSelectionChanged();
    } else {
        m_iState = eIDLE;
    }
}

void CGeometry::Select()
{
    if (m_iState == eIDLE)
        Select(true);
}

void CGeometry::Deselect()
{
    if (m_iState != eIDLE)
        Select(false);
}

void CGeometry::Move(const QPoint &delta)
{
    if (m_iState == eSELECTED)
        SetPos(GetCenter() + delta);
}

void CGeometry::Invert()
{
    if (m_Data.iType == SGeometryData::ePOSITIVE)
        m_Data.iType = SGeometryData::eNEGATIVE;
    else if (m_Data.iType == SGeometryData::eNEGATIVE)
        m_Data.iType = SGeometryData::ePOSITIVE;
}

QPoint CGeometry::GetCenter() const
{
    const Helper::SRangedRect<int> &f = m_pCanvas->GetImageFrame();
    if (f.IsEmpty())
        return QPoint();
    const int x = Helper::MathRound(m_Data.Value(SGeometryData::eCENTER_X) * float(f.Width())) + f.Left();
    const int y = Helper::MathRound(m_Data.Value(SGeometryData::eCENTER_Y) * float(f.Height())) + f.Top();
    return QPoint(Helper::MathClamp(x, f.Left(), f.Right()), Helper::MathClamp(y, f.Top(), f.Bottom()));
}

QPoint CGeometry::GetRadius() const
{
    const Helper::SRangedRect<int> &f = m_pCanvas->GetImageFrame();
    if (f.IsEmpty())
        return QPoint();
    const int rx = Helper::MathRound(m_Data.Value(SGeometryData::eRADIUS_X) * float(f.Width()));
    const int ry = Helper::MathRound(m_Data.Value(SGeometryData::eRADIUS_Y) * float(f.Height()));
    return QPoint(Helper::MathClamp(rx, 0, f.Width()), Helper::MathClamp(ry, 0, f.Height()));
}

Helper::SRangedRect<int> CGeometry::GetDimension() const
{
    const Helper::SRangedRect<int> &f = m_pCanvas->GetImageFrame();
    Helper::SRangedRect<int> box;
    box.CopyRange(f);
    if (f.IsEmpty()) {
        box.Clr();
        return box;
    }
    const QPoint c = GetCenter();
    const QPoint r = GetRadius();
    box.Set(c.x() - r.x(), c.y() - r.y(), c.x() + r.x(), c.y() + r.y());
    return box;
}

void CGeometry::SetPos(const QPoint &p)
{
    const Helper::SRangedRect<int> &f = m_pCanvas->GetImageFrame();
    if (f.IsEmpty())
        return;
    m_Data.vValue[SGeometryData::eCENTER_X] = float(p.x() - f.Left()) / float(f.Width());
    m_Data.vValue[SGeometryData::eCENTER_Y] = float(p.y() - f.Top()) / float(f.Height());
}

void CGeometry::SetRadius(const QPoint &r)
{
    const Helper::SRangedRect<int> &f = m_pCanvas->GetImageFrame();
    if (f.IsEmpty())
        return;
    m_Data.vValue[SGeometryData::eRADIUS_X] = std::max(float(r.x()) / float(f.Width()), 0.0f);
    m_Data.vValue[SGeometryData::eRADIUS_Y] = std::max(float(r.y()) / float(f.Height()), 0.0f);
}

bool CGeometry::IsHittingCenter(const QPoint &p) const
{
    return m_pCanvas->IsHittingFrame(p) && IsCenterHitEnabled() && TruncDist(p, GetCenter()) <= iCENTER_HIT_RADIUS;
}

bool CGeometry::IsHittingDimension(const QPoint &p) const
{
    const Helper::SRangedRect<int> box = GetDimension();
    if (IsInverted(box))
        return false;
    return p.x() >= box.Left() && p.x() <= box.Right() && p.y() >= box.Top() && p.y() <= box.Bottom();
}

bool CGeometry::IsHitting(const QPoint &p) const { return m_pSizeControl->IsMouseOver() || IsHittingDimension(p); }

void CGeometry::Drag(bool bStart, const QPoint &p)
{
    if (bStart) {
        m_iState = eMOVING;
        m_DragOffset = p - GetCenter();
    } else {
        m_iState = eSELECTED;
        m_DragOffset = QPoint();
    }
}

void CGeometry::Resizing(bool bStart) { m_iState = bStart ? eRESIZING : eSELECTED; }

void CGeometry::OnMousePressEvent(const QMouseEvent *event, bool bForce)
{
    if (!IsInUse() || !GUI::IsActionButton(event->button()))
        return;
    const QPoint p = event->position().toPoint();
    if (m_iState == eHOVERED) {
        m_pCanvas->DeselectGeometries();
        Select(true);
        OnMousePressEvent(event, true);
    } else if (m_iState == eSELECTED) {
        if (IsHitting(p) || bForce) {
            m_pSizeControl->OnMousePressEvent(event);
            if (m_pSizeControl->IsActive())
                Resizing(true);
            else
                Drag(true, p);
        } else {
            m_iState = eIDLE; // deselected silently
        }
    }
}

void CGeometry::OnMouseMoveEvent(const QMouseEvent *event)
{
    if (!IsInUse())
        return;
    const QPoint p = event->position().toPoint();
    switch (m_iState) {
    case eIDLE:
    case eHOVERED:
        if (event->buttons() == Qt::NoButton)
            m_iState = IsHittingCenter(p) ? eHOVERED : eIDLE;
        break;
    case eSELECTED:
    case eRESIZING:
        m_pSizeControl->OnMouseMoveEvent(event);
        break;
    case eMOVING:
        SetPos(p - m_DragOffset);
        break;
    default:
        break;
    }
}

void CGeometry::OnMouseReleaseEvent(const QMouseEvent *event)
{
    if (!IsInUse())
        return;
    m_pSizeControl->OnMouseReleaseEvent(event);
    const bool left = GUI::IsActionButton(event->button());
    if (left && (m_iState == eMOVING || m_iState == eRESIZING)) {
        if (m_iState == eMOVING)
            Drag(false, QPoint());
        else
            Resizing(false);
        OnMouseMoveEvent(event);
        emit SigUpdateGeometry();
        return;
    }
    OnMouseMoveEvent(event);
}

void CGeometry::OnLeaveEvent()
{
    if (IsInUse())
        m_pSizeControl->OnLeaveEvent();
}

void CGeometry::Update()
{
    if (IsInUse())
        m_pSizeControl->Update();
}

void CGeometry::PaintOutline(QPainter &painter, const QColor &colour) const
{
    const Helper::SRangedRect<int> box = GetDimension();
    if (IsInverted(box))
        return;
    const QPoint tl(box.Left(), box.Top()), tr(box.Right(), box.Top());
    const QPoint br(box.Right(), box.Bottom()), bl(box.Left(), box.Bottom());
    auto dashed = [&](const QPoint &a, const QPoint &b, qreal length) {
        QPen pen(colour);
        pen.setWidth(1);
        // Dash and gap in pen widths; kept above zero for tiny boxes.
        pen.setDashPattern({std::max<qreal>(length / 64.0, 0.5), std::max<qreal>(length / 32.0, 0.5)});
        painter.setPen(pen);
        painter.drawLine(a, b);
    };
    const qreal horizontal = box.Right() - box.Left();
    const qreal vertical = box.Bottom() - box.Top();
    dashed(tl, tr, horizontal);
    dashed(br, bl, horizontal);
    dashed(tl, bl, vertical);
    dashed(br, tr, vertical);
}

void CGeometry::PaintDimension(QPainter &painter, const QColor &colour) const
{
    if (m_pCanvas->GetImageFrame().IsEmpty())
        return;
    const Helper::SRangedRect<int> box = GetDimension();
    const QPoint c = GetCenter();
    painter.setPen(QPen(QBrush(colour), 1, Qt::DotLine));
    painter.drawLine(c, QPoint(box.Left(), c.y()));
    painter.drawLine(c, QPoint(box.Right(), c.y()));
    painter.drawLine(c, QPoint(c.x(), box.Top()));
    painter.drawLine(c, QPoint(c.x(), box.Bottom()));
}

void CGeometry::MarkerColours(QColor *inner, QColor *outer) const
{
    const QColor shape = m_Data.iType == SGeometryData::ePOSITIVE   ? kPOSITIVE
                         : m_Data.iType == SGeometryData::eNEGATIVE ? kNEGATIVE
                                                                    : QColor(0, 0, 0);
    *inner = shape;
    *outer = QColor(0, 0, 0);
    if (m_iState != eIDLE)
        return;
    // An idle marker flashes: the inner disc between dark grey and the shape
    // colour, the outer ring half a cycle later between black and mid grey.
    const float phase = m_pCanvas->FlashPhase();
    const float t = phase / CGeometryLabel::fFLASH_TIME;
    const float t2 = phase == 0.0f ? 0.0f : (t + 0.5f) - std::floor(t + 0.5f);
    *inner = Helper::MathCycle(QColor(64, 64, 64), shape, t);
    *outer = Helper::MathCycle(QColor(0, 0, 0), QColor(128, 128, 128), t2);
}

void CGeometry::PaintCenter(QPainter &painter) const
{
    QColor inner;
    QColor outer;
    MarkerColours(&inner, &outer);
    const QPoint c = GetCenter();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(outer);
    GUI::DrawEllipse(painter, c, 6);
    painter.setBrush(inner);
    GUI::DrawEllipse(painter, c, 5);
    painter.setBrush(inner.lighter(120));
    GUI::DrawEllipse(painter, c, 3);

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(0.4);
    painter.setPen(QPen(QBrush(QColor(0, 0, 0)), 1, Qt::SolidLine));
    painter.drawLine(c - QPoint(3, 0), c + QPoint(3, 0));
    if (m_Data.iType == SGeometryData::ePOSITIVE)
        painter.drawLine(c - QPoint(0, 3), c + QPoint(0, 3));
}

void CGeometry::OnPaint(QPainter &painter) const
{
    if (!IsInUse() || !m_pCanvas->ShowGeometries())
        return;
    const bool active = m_iState != eIDLE;
    const QColor line = active ? QColor(255, 255, 255) : QColor(0, 0, 0);
    if (active) {
        const QPainter::CompositionMode mode =
            m_iState >= eSELECTED ? QPainter::CompositionMode_Difference : painter.compositionMode();
        painter.save();
        painter.setCompositionMode(mode);
        PaintOutline(painter, line);
        painter.restore();
        painter.save();
        painter.setCompositionMode(mode);
        PaintDimension(painter, line);
        painter.restore();
    }
    painter.save();
    PaintCenter(painter);
    painter.restore();
    if (m_iState == eSELECTED || m_iState == eRESIZING) {
        painter.save();
        m_pSizeControl->Draw(painter);
        painter.restore();
    }
}
