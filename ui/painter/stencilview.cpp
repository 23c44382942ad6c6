#include "ui/painter/stencilview.h"

#include "ui/painter/stencilpainter.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helpermath.h"

#include "painter/MP_stencil.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

QPen StencilPen(QRgb colour)
{
    QPen pen(QColor::fromRgb(colour));
    pen.setWidth(1);
    pen.setStyle(Qt::SolidLine);
    return pen;
}

} // namespace

// --- CStencilElement ----------------------------------------------------------------

void CStencilElement::Reset()
{
    m_bMouseOver = false;
    m_bGrabbed = false;
    m_GrabOffset = QPointF();
}

QPointF CStencilElement::PosRel() const
{
    const SStencilData &d = m_pOwner->GetData();
    return m_eType == eDESTINATION ? d.DstPosRel : d.SrcPosRel;
}

QPointF CStencilElement::Pos() const { return m_pOwner->Owner()->GetImagePos(PosRel()); }

void CStencilElement::SetPosRel(const QPointF &p)
{
    if (m_eType == eDESTINATION)
        m_pOwner->SetDstPosRel(p);
    else
        m_pOwner->SetSrcPosRel(p);
}

float CStencilElement::Radius() const { return m_pOwner->Radius(); }

QPen CStencilElement::Pen() const { return m_pOwner->LinePen(); }

void CStencilElement::OnMousePress(const QPointF &imagePos, bool grab)
{
    if (!m_bMouseOver) {
        m_bGrabbed = false;
        m_GrabOffset = QPointF();
    } else if (grab) {
        m_bGrabbed = true;
        m_GrabOffset = imagePos - PosRel();
    }
}

void CStencilElement::OnMouseMove(const QPointF &mouse, const QPointF &imagePos, bool actionPressed)
{
    const CStencilLabel *view = m_pOwner->Owner();
    if (m_bGrabbed && actionPressed)
        SetPosRel(imagePos - m_GrabOffset);
    const bool considered = (view->ImagePos().IsHittingImage() && m_eType == eDESTINATION) || view->ShowSources()
                            || m_pOwner->IsSelected();
    if (considered && Helper::MathDist(mouse, Pos()) <= Radius())
        m_bMouseOver = true;
}

void CStencilElement::OnPaint(QPainter &painter) const
{
    painter.setPen(Pen());
    const QPointF centre = Pos();
    if (!m_pOwner->Owner()->IsStencilEditEnabled()) {
        GUI::DrawShadowedCross(painter, centre, fCROSS_SIZE, 2);
        return;
    }
    const QPoint c(Helper::MathRound(float(centre.x())), Helper::MathRound(float(centre.y())));
    const int r = int(Radius());
    if (m_eType == eDESTINATION) {
        GUI::DrawShadowedEllipse(painter, c, r, 2);
        return;
    }
    for (int i = 0; i < 8; ++i)
        GUI::DrawShadowedArc(painter, c, r, -11 + 45 * i, 22, 2);
    if (!m_pOwner->GetData().bFindBestMatch) {
        static const int kDirections[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
        for (const auto &d : kDirections) {
            const QPoint outer(c.x() + d[0] * r, c.y() + d[1] * r);
            const QPoint half(c.x() + d[0] * r / 2, c.y() + d[1] * r / 2);
            GUI::DrawShadowedLine(painter, QLine(outer, half), 2);
        }
    }
}

void CStencilElement::OnLeaveEvent()
{
    m_bMouseOver = false;
    m_GrabOffset = QPointF();
}

// --- CStencil -----------------------------------------------------------------------

CStencil::CStencil(CStencilLabel *owner) : m_pOwner(owner)
{
    m_apElements[0] = new CStencilElement(this, CStencilElement::eDESTINATION);
    m_apElements[1] = new CStencilElement(this, CStencilElement::eSOURCE);
}

CStencil::~CStencil()
{
    delete m_apElements[0];
    delete m_apElements[1];
}

void CStencil::Reset()
{
    Lock lock(m_pOwner->SlotMutex());
    m_bValid = false;
    m_Data.Reset();
    m_apElements[0]->Reset();
    m_apElements[1]->Reset();
}

void CStencil::SetData(const SStencilData &data)
{
    Lock lock(m_pOwner->SlotMutex());
    m_Data = data;
    m_bValid = true;
}

void CStencil::CopyData(const CStencil &other)
{
    Lock lock(m_pOwner->SlotMutex());
    Reset();
    m_Data = other.m_Data;
    m_bValid = other.m_bValid;
}

bool CStencil::Select(bool select)
{
    if (!m_bValid)
        return false;
    m_apElements[0]->SetGrabbed(select);
    m_apElements[1]->SetGrabbed(false);
    return true;
}

bool CStencil::IsSelected() const
{
    return m_bValid && (m_apElements[0]->IsGrabbed() || m_apElements[1]->IsGrabbed());
}

bool CStencil::IsMouseOver() const
{
    return m_bValid && (m_apElements[0]->IsMouseOver() || m_apElements[1]->IsMouseOver());
}

int CStencil::MouseOverElement() const
{
    if (!m_bValid)
        return 0;
    if (m_apElements[1]->IsMouseOver())
        return CStencilElement::eSOURCE;
    if (m_apElements[0]->IsMouseOver())
        return CStencilElement::eDESTINATION;
    return 0;
}

void CStencil::ClrMouseOver()
{
    m_apElements[0]->SetMouseOver(false);
    m_apElements[1]->SetMouseOver(false);
}

void CStencil::Move(const QPoint &d)
{
    const Helper::SImageMetric &image = m_pOwner->Dialog()->Image();
    if (!image.IsValid())
        return;
    Lock lock(m_pOwner->SlotMutex());
    m_Data.DstPosRel += QPointF(double(d.x()) / image.m_Size.width(), double(d.y()) / image.m_Size.height());
}

void CStencil::SetDstPosRel(const QPointF &p)
{
    Lock lock(m_pOwner->SlotMutex());
    m_Data.DstPosRel = p;
}

void CStencil::SetSrcPosRel(const QPointF &p)
{
    Lock lock(m_pOwner->SlotMutex());
    m_Data.SrcPosRel = p;
    m_Data.bFindBestMatch = false;
}

void CStencil::SetSrcPosRelFound(const QPointF &p)
{
    Lock lock(m_pOwner->SlotMutex());
    m_Data.SrcPosRel = p;
}

QPointF CStencil::DstPos() const { return m_pOwner->GetImagePos(m_Data.DstPosRel); }

QPointF CStencil::SrcPos() const { return m_pOwner->GetImagePos(m_Data.SrcPosRel); }

float CStencil::Radius() const { return m_pOwner->RadiusRelToRadius(m_Data.fRadiusRel); }

void CStencil::Update(int width, int height)
{
    if (!m_bValid)
        return;
    const double w = std::max(width, 1);
    const double h = std::max(height, 1);
    Lock lock(m_pOwner->SlotMutex());
    const float r = Helper::MathClamp(m_Data.fRadiusRel, SStencilData::fRADIUS_REL_MIN, SStencilData::fRADIUS_REL_MAX);
    m_Data.fRadiusRel = r;
    m_Data.DstPosRel.setX(Helper::MathClamp(m_Data.DstPosRel.x(), 0.0, (w - 1.0) / w));
    m_Data.DstPosRel.setY(Helper::MathClamp(m_Data.DstPosRel.y(), 0.0, (h - 1.0) / h));
    double rx = r;
    double ry = r;
    if (h > w)
        ry = r * w / h;
    else
        rx = r * h / w;
    m_Data.SrcPosRel.setX(Helper::MathClamp(m_Data.SrcPosRel.x(), rx, 1.0 - rx));
    m_Data.SrcPosRel.setY(Helper::MathClamp(m_Data.SrcPosRel.y(), ry, 1.0 - ry));
}

bool CStencil::DetectCollision(const CStencil &other) const
{
    return m_bValid && other.m_bValid && Helper::MathDist(SrcPos(), other.DstPos()) <= Radius() + other.Radius();
}

void CStencil::OnMousePress(const QPointF &imagePos, bool grab)
{
    if (!m_bValid)
        return;
    m_apElements[0]->OnMousePress(imagePos, grab);
    if (!m_pOwner->IsSelected())
        m_apElements[1]->OnMousePress(imagePos, grab);
}

void CStencil::OnMouseMove(const QPointF &mouse, const QPointF &imagePos, bool actionPressed)
{
    if (!m_bValid)
        return;
    m_apElements[0]->OnMouseMove(mouse, imagePos, actionPressed);
    m_apElements[1]->OnMouseMove(mouse, imagePos, actionPressed);
}

QPen CStencil::LinePen() const
{
    const bool edit = m_pOwner->IsStencilEditEnabled();
    if (edit && IsSelected())
        return StencilPen(RGB_SELECTED);
    if (edit && IsMouseOver())
        return StencilPen(RGB_MOUSE_OVER);
    return StencilPen(RGB_IDLE);
}

void CStencil::OnPaint(QPainter &painter) const
{
    if (!m_bValid)
        return;
    const QPointF src = SrcPos();
    const QPointF dst = DstPos();
    QLineF line(src, dst);
    if (m_pOwner->IsStencilEditEnabled()) {
        const float radius = Radius();
        const double length = line.length();
        const QPointF unit = length > 0.0 ? (dst - src) / length : QPointF();
        const QPointF start = src + unit * radius;
        const double rest = std::max(QLineF(start, dst).length() - radius, 0.0);
        line = QLineF(start, start + unit * rest);
    }
    if (m_pOwner->ShowSources() || IsMouseOver() || IsSelected()) {
        painter.setPen(LinePen());
        GUI::DrawShadowedLine(painter, line.toLine(), 2);
        m_apElements[1]->OnPaint(painter);
    }
    m_apElements[0]->OnPaint(painter);
}

void CStencil::OnLeaveEvent()
{
    m_apElements[0]->OnLeaveEvent();
    m_apElements[1]->OnLeaveEvent();
}

// --- CStencilLabel: slots and records ----------------------------------------------------

CStencilLabel::CStencilLabel(CStencilPainter *dialog, QWidget *parent) : GUI::CBaseLabel(parent), m_pDialog(dialog)
{
    SetBorderSize(fBORDER_SIZE);
    setMouseTracking(true);
    for (auto &slot : m_apSlots)
        slot = std::make_unique<CStencil>(this);
    Reset();
}

CStencilLabel::~CStencilLabel() = default;

void CStencilLabel::Clear()
{
    Lock lock(m_SlotMutex);
    for (auto &slot : m_apSlots)
        slot->Reset();
}

void CStencilLabel::Reset()
{
    m_bPanning = false;
    m_bMouseInView = false;
    m_fZoomFactor = 1.0f;
    m_Centre = QPointF(0.5, 0.5);
    m_AspectTransform = QPointF(1.0, 1.0);
    m_MousePosRel = QPointF();
    m_LastMousePosRel = QPointF();
    m_MousePos = QPointF();
    m_ImageSize = QRectF();
    m_ImageArea = QRectF();
    m_XLimit = QPointF();
    m_YLimit = QPointF();
    m_ImagePos.Reset();
}

void CStencilLabel::Update()
{
    CalcParam();
    // Without a picture there is nothing to clamp against: the records stay
    // as they are until the dialog is shown on one.
    const Helper::SImageMetric &image = m_pDialog->Image();
    if (image.IsValid())
        for (auto &slot : m_apSlots)
            slot->Update(image.m_Size.width(), image.m_Size.height());
    update();
}

unsigned CStencilLabel::GetNumStencils() const
{
    Lock lock(m_SlotMutex);
    unsigned n = 0;
    for (const auto &slot : m_apSlots)
        n += slot->IsValid() ? 1 : 0;
    return n;
}

const SStencilData &CStencilLabel::GetStencilData(unsigned index)
{
    if (IsStencilValid(index))
        return m_apSlots[index]->GetData();
    m_DefaultData.Reset();
    return m_DefaultData;
}

void CStencilLabel::SetStencilData(unsigned index, const SStencilData &data)
{
    if (index < kSlots)
        m_apSlots[index]->SetData(data);
}

SStencilRawData CStencilLabel::GetStencilRawData() const
{
    SStencilRawData raw;
    Lock lock(m_SlotMutex);
    for (const auto &slot : m_apSlots) {
        if (!slot->IsValid())
            continue;
        const SStencilData &d = slot->GetData();
        const unsigned i = raw.uiCount++;
        raw.afDstX[i] = float(d.DstPosRel.x());
        raw.afDstY[i] = float(d.DstPosRel.y());
        raw.afSrcX[i] = float(d.SrcPosRel.x());
        raw.afSrcY[i] = float(d.SrcPosRel.y());
        raw.afRadiusRel[i] = d.fRadiusRel;
    }
    return raw;
}

bool CStencilLabel::IsStencilValid(unsigned index) const { return index < kSlots && m_apSlots[index]->IsValid(); }

unsigned CStencilLabel::AddStencil(const QPointF &posRel)
{
    const unsigned n = GetNumStencils();
    if (n >= kSlots)
        return kSlots;
    SStencilData data;
    const SStencilData &tmpl = m_pDialog->NewStencilTemplate();
    data.bFindBestMatch = tmpl.bFindBestMatch;
    data.fRadiusRel = tmpl.fRadiusRel;
    data.fOpacity = tmpl.fOpacity;
    data.SrcPosRel = tmpl.SrcPosRel;
    data.DstPosRel = posRel;
    m_apSlots[n]->SetData(data);
    UpdateStencilData(n, true);
    return n;
}

void CStencilLabel::DeleteSelected()
{
    const unsigned a = SelectedIdx();
    if (a == kNone)
        return;
    {
        Lock lock(m_SlotMutex);
        for (unsigned i = a; i + 1 < kSlots; ++i)
            m_apSlots[i]->CopyData(*m_apSlots[i + 1]);
        m_apSlots[kSlots - 1]->Reset();
    }
    SelectOther(a, false);
    emit SigCreatePixmap();
}

bool CStencilLabel::Select(unsigned index)
{
    Deselect();
    return IsStencilValid(index) && m_apSlots[index]->Select(true);
}

void CStencilLabel::Deselect()
{
    for (auto &slot : m_apSlots)
        slot->Select(false);
}

void CStencilLabel::SelectOther(unsigned index, bool next)
{
    unsigned i = index;
    for (unsigned n = 0; n < kSlots; ++n) {
        if (next)
            i = (i == kNone || i >= kSlots - 1) ? 0 : i + 1;
        else
            i = (i == 0 || i >= kSlots) ? kSlots - 1 : i - 1;
        if (Select(i))
            return;
    }
}

unsigned CStencilLabel::SelectedIdx() const
{
    for (unsigned i = 0; i < kSlots; ++i)
        if (m_apSlots[i]->IsSelected())
            return i;
    return kNone;
}

unsigned CStencilLabel::MouseOverIdx() const
{
    for (unsigned i = 0; i < kSlots; ++i)
        if (m_apSlots[i]->IsMouseOver())
            return i;
    return kNone;
}

void CStencilLabel::MoveSelected(const QPoint &d)
{
    const unsigned a = SelectedIdx();
    if (a == kNone)
        return;
    m_apSlots[a]->Move(d);
    UpdateStencilData(a, false);
}

bool CStencilLabel::UpdateStencilData(unsigned index, bool sort)
{
    if (!IsStencilValid(index))
        return false;
    FindBestMatch(index);
    DetectCollisions(index);
    if (sort)
        SortStencils();
    return true;
}

void CStencilLabel::FindBestMatch(unsigned index)
{
    const Helper::SImageMetric &image = m_pDialog->Image();
    if (!IsStencilValid(index) || !image.IsValid() || !m_apSlots[index]->GetData().bFindBestMatch)
        return;
    SStencilRawData raw = GetStencilRawData();
    if (index >= raw.uiCount)
        return;
    float x = 0.0f;
    float y = 0.0f;
    const int result =
        MP_MT_StencilFindBestMatch(int(raw.uiCount), int(index), raw.afDstX, raw.afDstY, raw.afRadiusRel,
                                   image.m_Size.width(), 1.0f, image.m_Size.height(), image.m_pBuffer, &x, &y);
    SStencilData data = m_apSlots[index]->GetData();
    if (result == 0)
        data.SrcPosRel = QPointF(x, y);
    else
        data.bFindBestMatch = false;
    m_apSlots[index]->SetData(data);
    emit SigCreatePixmap();
}

void CStencilLabel::DetectCollisions(unsigned index)
{
    if (!IsStencilValid(index))
        return;
    for (unsigned i = 0; i < kSlots; ++i)
        if (i != index && m_apSlots[i]->DetectCollision(*m_apSlots[index]))
            FindBestMatch(i);
}

void CStencilLabel::SortStencils()
{
    Lock lock(m_SlotMutex);
    for (unsigned i = 0; i + 1 < kSlots; ++i) {
        if (!m_apSlots[i]->IsValid())
            continue;
        for (unsigned j = i + 1; j < kSlots; ++j)
            if (m_apSlots[j]->IsValid() && m_apSlots[j]->GetData().fRadiusRel > m_apSlots[i]->GetData().fRadiusRel)
                std::swap(m_apSlots[i], m_apSlots[j]);
    }
}

bool CStencilLabel::ShowSources() const { return m_pDialog->IsShowSources(); }

bool CStencilLabel::IsStencilEditEnabled() const
{
    return RadiusRelToRadius(SStencilData::fRADIUS_REL_MIN) >= fRADIUS_MIN;
}

// --- CStencilLabel: geometry and zoom ----------------------------------------------------

void CStencilLabel::CalcParam()
{
    m_ImageSize = QRectF();
    m_ImageArea = QRectF();
    const QRectF c = fSafeContentsRect();
    const Helper::SImageMetric &image = m_pDialog->Image();
    if (c.isEmpty() || !image.IsValid() || m_fZoomFactor <= 0.0f)
        return;
    const double iw = image.m_Size.width();
    const double ih = image.m_Size.height();
    m_ImageSize = QRectF(0.0, 0.0, iw, ih);
    const QSizeF fit = Helper::MathAdjustAspect(c.size(), QSizeF(iw, ih));
    if (fit.isEmpty())
        return;
    m_AspectTransform = QPointF(c.width() / fit.width(), c.height() / fit.height());
    const double aw = fit.width() * m_fZoomFactor;
    const double ah = fit.height() * m_fZoomFactor;
    const auto limit = [](double view, double area, double *centre) {
        if (view - area >= 0.0) {
            *centre = 0.5;
            return QPointF(0.5, 0.0);
        }
        const double low = 0.5 * view / area;
        *centre = Helper::MathClamp(*centre, low, 1.0 - low);
        return QPointF(low, 1.0 - 2.0 * low);
    };
    double cx = m_Centre.x();
    double cy = m_Centre.y();
    m_XLimit = limit(c.width(), aw, &cx);
    m_YLimit = limit(c.height(), ah, &cy);
    m_Centre = QPointF(cx, cy);
    m_ImageArea = QRectF(c.x() + 0.5 * c.width() - aw * cx, c.y() + 0.5 * c.height() - ah * cy, aw, ah);
}

QPointF CStencilLabel::GetImagePosRel(const QPoint &point) const
{
    const QRectF c = fSafeContentsRect();
    if (c.isEmpty() || m_ImageArea.isEmpty())
        return QPointF(-1.0, -1.0);
    const QRect contents = contentsRect();
    const double x = Helper::MathClamp(point.x(), contents.left(), contents.right());
    const double y = Helper::MathClamp(point.y(), contents.top(), contents.bottom());
    return QPointF((x - m_ImageArea.x()) / m_ImageArea.width(), (y - m_ImageArea.y()) / m_ImageArea.height());
}

QPointF CStencilLabel::GetImagePos(const QPointF &rel) const
{
    return QPointF(m_ImageArea.x() + m_ImageArea.width() * rel.x(), m_ImageArea.y() + m_ImageArea.height() * rel.y());
}

float CStencilLabel::RadiusRelToRadius(float r) const
{
    if (m_ImageArea.isEmpty())
        return 0.0f;
    return r * float(std::min(m_ImageArea.width(), m_ImageArea.height()));
}

QRectF CStencilLabel::GetZoomRect() const
{
    const QRectF c = fSafeContentsRect();
    if (c.isEmpty() || m_ImageArea.isEmpty())
        return QRectF();
    const auto span = [](double areaPos, double viewPos, double view, double area, double *pos, double *len) {
        const double d = areaPos - viewPos;
        if (d >= 0.0) {
            *pos = 0.0;
            *len = (view - 2.0 * d) / area;
        } else {
            *pos = -d / area;
            *len = view / area;
        }
    };
    double x, w, y, h;
    span(m_ImageArea.x(), c.x(), c.width(), m_ImageArea.width(), &x, &w);
    span(m_ImageArea.y(), c.y(), c.height(), m_ImageArea.height(), &y, &h);
    return QRectF(x, y, w, h);
}

void CStencilLabel::SetZoomFactor(float zoom) { m_fZoomFactor = Helper::MathClamp(zoom, 1.0f, GetZoomFactorMax()); }

float CStencilLabel::GetZoomFactorMax() const
{
    const QRectF c = fSafeContentsRect();
    const Helper::SImageMetric &image = m_pDialog->Image();
    if (c.isEmpty() || !image.IsValid())
        return 1.0f;
    return std::max({1.0f, float(image.m_Size.width() / c.width() * fZOOM_MAX),
                     float(image.m_Size.height() / c.height() * fZOOM_MAX)});
}

void CStencilLabel::Zoom(float factor)
{
    if (fSafeContentsRect().isEmpty() || m_ImageSize.isEmpty() || m_ImageArea.isEmpty())
        return;
    SetZoomFactor(factor * m_fZoomFactor);
    CalcParam();
}

float CStencilLabel::GetZoomStrengthRel() const
{
    const float max = GetZoomFactorMax();
    if (max <= 1.0f)
        return 0.0f;
    return Helper::MathClamp(Helper::MathLogB(fZOOM_DELTA, m_fZoomFactor) / Helper::MathLogB(fZOOM_DELTA, max), 0.0f,
                             1.0f);
}

void CStencilLabel::SetZoomStrengthRel(float strength)
{
    SetZoomFactor(std::pow(fZOOM_DELTA, strength * Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax())));
}

float CStencilLabel::CalcEnableZoomFactor() const
{
    const QRectF c = fSafeContentsRect();
    const Helper::SImageMetric &image = m_pDialog->Image();
    if (c.isEmpty() || !image.IsValid())
        return 0.0f;
    const QSizeF fit = Helper::MathAdjustAspect(c.size(), QSizeF(image.m_Size.width(), image.m_Size.height()));
    const double shorter = std::min(fit.width(), fit.height());
    return shorter > 0.0 ? float(666.6667 / shorter) : 0.0f;
}

void CStencilLabel::SetInitialZoom()
{
    const float f = CalcEnableZoomFactor();
    SetZoomFactor(f > 1.0f ? f * fZOOM_DELTA : 1.0f);
    CalcParam();
}

// --- CStencilLabel: input ----------------------------------------------------------------

void CStencilLabel::TakeMousePos(const QPoint &pos)
{
    m_MousePos = QPointF(pos);
    m_MousePosRel = MousePosToRel(pos);
    m_ImagePos = GetImagePosRel(pos);
}

void CStencilLabel::HandleMouseMove(bool actionPressed)
{
    if (!IsStencilEditEnabled() || m_bPanning)
        return;
    for (auto &slot : m_apSlots)
        slot->ClrMouseOver();
    const unsigned selected = SelectedIdx();
    if (selected != kNone)
        m_apSlots[selected]->OnMouseMove(m_MousePos, m_ImagePos, actionPressed);
    for (unsigned i = kSlots; i-- > 0;) {
        if (IsMouseOver())
            break;
        m_apSlots[i]->OnMouseMove(m_MousePos, m_ImagePos, actionPressed);
    }
}

void CStencilLabel::OnSetZoomCenter(QPointF rfPosRel)
{
    m_Centre = rfPosRel;
    emit SigUpdate();
}

void CStencilLabel::OnWheel(int iDelta, QPoint rPos)
{
    Zoom(iDelta >= 0 ? fZOOM_DELTA : 0.9090909f);
    TakeMousePos(rPos);
    if (!IsStencilEditEnabled())
        emit SigSetNewStencil(false);
    emit SigUpdate();
}

void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::mousePressEvent(QMouseEvent *event)
{
    TakeMousePos(event->position().toPoint());
    const bool action = GUI::IsActionButton(event->button());
    Deselect();
    if (m_ImagePos.IsHittingImage()) {
        const bool edit = IsStencilEditEnabled();
        if (m_pDialog->IsNewStencilMode()) {
            emit SigSetNewStencil(false);
            const unsigned n = GetNumStencils();
            if (edit && action && n < kSlots) {
                // The slot object moves with the ordering, so it is kept by
                // identity rather than by slot number.
                CStencil *added = m_apSlots[n].get();
                AddStencil(m_ImagePos);
                HandleMouseMove(true);
                for (auto &slot : m_apSlots)
                    slot->ClrMouseOver();
                added->Element(0)->SetMouseOver(true);
                added->OnMousePress(m_ImagePos, true);
            }
        } else if (IsMouseOver() && edit) {
            m_apSlots[MouseOverIdx()]->OnMousePress(m_ImagePos, action);
        } else if (!IsSelected() && action) {
            m_bPanning = true;
            m_LastMousePosRel = m_MousePosRel;
        }
    }
    emit SigUpdate();
}

void CStencilLabel::mouseMoveEvent(QMouseEvent *event)
{
    TakeMousePos(event->position().toPoint());
    if (m_bPanning && m_fZoomFactor > 0.0f) {
        m_Centre.rx() -= (m_MousePosRel.x() - m_LastMousePosRel.x()) * m_AspectTransform.x() / m_fZoomFactor;
        m_Centre.ry() -= (m_MousePosRel.y() - m_LastMousePosRel.y()) * m_AspectTransform.y() / m_fZoomFactor;
        m_LastMousePosRel = m_MousePosRel;
    } else if (IsStencilEditEnabled()) {
        HandleMouseMove(GUI::IsActionButtonPressed(event->buttons()));
    }
    emit SigUpdate();
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_bPanning) {
        const unsigned selected = SelectedIdx();
        if (selected != kNone)
            UpdateStencilData(selected, false);
        emit SigCreatePixmap();
    }
    m_bPanning = false;
    m_LastMousePosRel = QPointF();
    emit SigUpdate();
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (IsStencilEditEnabled() && IsMouseOver() && m_apSlots[MouseOverIdx()]->MouseOverElement() == CStencilElement::eSOURCE) {
        emit SigToggleBestMatch();
        return;
    }
    m_fZoomFactor = 1.0f;
    emit SigUpdate();
}

void CStencilLabel::wheelEvent(QWheelEvent *event) { OnWheel(event->angleDelta().y(), event->position().toPoint()); }

void CStencilLabel::enterEvent(QEnterEvent *event)
{
    m_bMouseInView = true;
    GUI::CBaseLabel::enterEvent(event);
}

void CStencilLabel::leaveEvent(QEvent *event)
{
    m_bMouseInView = false;
    GUI::CBaseLabel::leaveEvent(event);
}

// --- CStencilLabel: painting -------------------------------------------------------------

void CStencilLabel::paintEvent(QPaintEvent *)
{
    const QRectF c = fSafeContentsRect();
    if (c.isEmpty() || m_ImageArea.isEmpty() || m_ImageSize.isEmpty())
        return;
    QPixmap *pixmap = m_pDialog->GetPixmap(0);
    if (!GUI::IsPixmapValid(pixmap))
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(contentsRect(), BackgroundColor());
    DrawBorder(painter);
    painter.setClipRect(c);
    painter.drawPixmap(m_ImageArea, *pixmap, m_ImageSize);
    if (!m_pDialog->IsMouseInside())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(c & m_ImageArea);
    DrawStencils(painter);
    DrawNewStencilCursor(painter);
}

void CStencilLabel::DrawStencils(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto &slot : m_apSlots)
        if (!slot->IsMouseOver() && !slot->IsSelected())
            slot->OnPaint(painter);
    for (const auto &slot : m_apSlots)
        if (slot->IsMouseOver() && !slot->IsSelected())
            slot->OnPaint(painter);
    for (const auto &slot : m_apSlots)
        if (slot->IsSelected())
            slot->OnPaint(painter);
    painter.restore();
}

void CStencilLabel::DrawNewStencilCursor(QPainter &painter) const
{
    if (!m_pDialog->IsNewStencilMode() || !m_bMouseInView || !m_ImagePos.IsHittingImage())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(StencilPen(CStencil::RGB_NEW));
    const QPointF p = GetImagePos(m_ImagePos);
    GUI::DrawShadowedEllipse(painter, QPoint(Helper::MathRound(float(p.x())), Helper::MathRound(float(p.y()))),
                             int(RadiusRelToRadius(m_pDialog->NewStencilTemplate().fRadiusRel)), 2);
    painter.restore();
}

void CStencilLabel::DBG_Print(QPainter &painter) const
{
    painter.save();
    painter.setClipping(false);
    painter.setPen(QPen(Qt::white));
    const QRectF c = fSafeContentsRect();
    const QString lines[] = {
        QString::asprintf("ImageSize: w=%6.1f  h=%6.1f", m_ImageSize.width(), m_ImageSize.height()),
        QString::asprintf("RectContent: x=%6.1f  y=%6.1f  w=%6.1f  h=%6.1f", c.x(), c.y(), c.width(), c.height()),
        QString::asprintf("RectImageAera: x=%6.1f  y=%6.1f  w=%6.1f  h=%6.1f", m_ImageArea.x(), m_ImageArea.y(),
                          m_ImageArea.width(), m_ImageArea.height()),
        QString::asprintf("AspectTransform: w=%4.3f  h=%4.3f", m_AspectTransform.x(), m_AspectTransform.y()),
        QString::asprintf("Center: x=%4.3f  y=%4.3f", m_Centre.x(), m_Centre.y()),
        QString::asprintf("XLimit: l=%4.3f  r=%4.3f", m_XLimit.x(), m_XLimit.x() + m_XLimit.y()),
        QString::asprintf("YLimit: t=%4.3f  b=%4.3f", m_YLimit.x(), m_YLimit.x() + m_YLimit.y()),
        QString::asprintf("MousePosRel: x=%4.3f  y=%4.3f", m_MousePosRel.x(), m_MousePosRel.y()),
        QString::asprintf("LastMousePosRel: x=%4.3f  y=%4.3f", m_LastMousePosRel.x(), m_LastMousePosRel.y()),
        QString::asprintf("ImagePosRel: x=%4.3f  y=%4.3f", m_ImagePos.x(), m_ImagePos.y()),
    };
    static const int kLineY[] = {20, 30, 40, 50, 70, 80, 90, 110, 120, 130};
    for (int i = 0; i < 10; ++i)
        GUI::DrawShadowedText(painter, 20, kLineY[i], lines[i]);
    int y = 140;
    for (unsigned i = 0; i < kSlots; ++i) {
        const CStencil &s = *m_apSlots[i];
        if (!s.IsValid())
            continue;
        const SStencilData &d = s.GetData();
        GUI::DrawShadowedText(
            painter, 20, y,
            QString::asprintf("Stencil%i -> Dest: %4.3f/%4.3f - Source: %4.3f/%4.3f - Radius: %4.3f - Flags: %s%s",
                              int(i), d.DstPosRel.x(), d.DstPosRel.y(), d.SrcPosRel.x(), d.SrcPosRel.y(),
                              double(d.fRadiusRel), s.IsMouseOver() ? "*" : "-", s.IsSelected() ? "*" : "-"));
        y += 10;
    }
    painter.restore();
}

// --- CStencilPainterRadarLabel ---------------------------------------------------------------

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter *dialog, QWidget *parent)
    : GUI::CBaseLabel(parent), m_pDialog(dialog)
{
    setMouseTracking(true);
    Reset();
}

void CStencilPainterRadarLabel::Reset()
{
    m_bDragging = false;
    m_ContentsRect = QRectF();
    m_ImageSize = QRectF();
    m_ImageArea = QRectF();
}

void CStencilPainterRadarLabel::CalcParam()
{
    m_ContentsRect = fContentsRect();
    m_ImageSize = QRectF();
    m_ImageArea = QRectF();
    const Helper::SImageMetric &image = m_pDialog->Image();
    if (m_ContentsRect.isEmpty() || !image.IsValid())
        return;
    const double iw = image.m_Size.width();
    const double ih = image.m_Size.height();
    m_ImageSize = QRectF(0.0, 0.0, iw, ih);
    const double cw = m_ContentsRect.width();
    const double ch = m_ContentsRect.height();
    const QSizeF area = Helper::MathAdjustAspect(QSizeF(cw - 2.0 * fBORDER, ch - 2.0 * fBORDER), QSizeF(iw, ih));
    m_ImageArea = QRectF(0.5 * std::max(0.0, cw - area.width()), 0.5 * std::max(0.0, ch - area.height()),
                         area.width(), area.height());
}

void CStencilPainterRadarLabel::Update()
{
    CalcParam();
    update();
}

QPointF CStencilPainterRadarLabel::MapToImageAera(const QPointF &p) const
{
    return QPointF(m_ImageArea.width() * p.x() + m_ImageArea.x(), m_ImageArea.height() * p.y() + m_ImageArea.y());
}

QRectF CStencilPainterRadarLabel::MapToImageAera(const QRectF &r) const
{
    return QRectF(MapToImageAera(r.topLeft()), MapToImageAera(r.bottomRight()));
}

QPointF CStencilPainterRadarLabel::GetImagePosRel(const QPoint &point) const
{
    if (m_ImageArea.isEmpty())
        return QPointF(-1.0, -1.0);
    const QRect contents = contentsRect();
    const double x = Helper::MathClamp(point.x(), contents.left(), contents.right());
    const double y = Helper::MathClamp(point.y(), contents.top(), contents.bottom());
    return QPointF((x - m_ImageArea.x()) / m_ImageArea.width(), (y - m_ImageArea.y()) / m_ImageArea.height());
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent *event)
{
    m_bDragging = true;
    emit SigSetZoomCenter(GetImagePosRel(event->position().toPoint()));
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragging)
        emit SigSetZoomCenter(GetImagePosRel(event->position().toPoint()));
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent *) { m_bDragging = false; }

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent *event)
{
    emit SigWheel(event->angleDelta().y(), event->position().toPoint());
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent *)
{
    if (m_ContentsRect.isEmpty() || m_ImageSize.isEmpty() || m_ImageArea.isEmpty())
        return;
    QPixmap *pixmap = m_pDialog->GetPixmap(1);
    if (!GUI::IsPixmapValid(pixmap))
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(contentsRect(), BackgroundColor());
    painter.drawPixmap(m_ImageArea, *pixmap, m_ImageSize);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QRectF zoom = MapToImageAera(m_pDialog->GetZoomRect());
    zoom.setWidth(zoom.width() - 1.0);
    zoom.setHeight(zoom.height() - 1.0);
    painter.setPen(QPen(Qt::white, 1));
    if (zoom.width() >= fZOOM_RECT_MIN_SIZE && zoom.height() >= fZOOM_RECT_MIN_SIZE)
        painter.drawRect(zoom);
    else
        GUI::DrawCross(painter, zoom.center(), fCROSS_SIZE);
}
