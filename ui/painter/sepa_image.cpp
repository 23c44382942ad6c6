#include "ui/painter/sepa_image.h"

#include "MP_convert.h"
#include "ui/painter/selectivepainter.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/cursor.h"
#include "ui/widgets/helpermath.h"
#include "ui/widgets/widgetlog.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <cmath>

namespace {
int roundI(double v) { return Helper::MathRound(float(v)); }
} // namespace

CSePa_Image::CSePa_Image(CSelectivePainter *owner, QWidget *parent) : GUI::iCBaseLabel(parent), m_pOwner(owner)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    iSetBorderSize(0);
    Reset();
}

CSePa_Image::~CSePa_Image() { Exit(); }

void CSePa_Image::Init()
{
    Exit();
    Reset();
}

void CSePa_Image::Exit()
{
    m_Picture = QImage();
    m_PictureBuffer.Destroy();
}

void CSePa_Image::Reset()
{
    m_bPanning = m_bMoved = m_bCompare = false;
    m_fZoom = 1.0f;
    m_fProjectionScale = m_fProjectionScaleFitted = 1.0f;
    m_ptBrush = QPoint(-1, -1);
    m_ptPress = QPoint(0, 0);
    m_ptLastRel = QPointF(0, 0);
    m_ptZoomCenter = QPointF(0.5, 0.5);
    m_PanFactor = QPointF(1.0, 1.0);
    m_ptOffset = QPoint(0, 0);
    m_ptLastPress = QPoint(-1, -1);
    m_rcPainting = QRect();
    m_VisibleArea = Helper::CRectF(0, 0, 0, 0);
    ClearPartialRepaint();
}

void CSePa_Image::SetOnMaskControlsVisible(bool visible)
{
    GUI::LogLine(QStringLiteral("CSePa_Image::SetOnMaskControlsVisible(): %1").arg(visible ? 1 : 0));
}

// --- view geometry ----------------------------------------------------------------------

float CSePa_Image::CalcProjectionScale(const QSize &size) const
{
    const QSize pic = PictureSize();
    if (size.isEmpty() || pic.isEmpty())
        return 1.0f;
    return (float(size.width()) / float(pic.width()) + float(size.height()) / float(pic.height())) * 0.5f;
}

void CSePa_Image::CalcParam()
{
    m_rcPainting = QRect();
    m_PanFactor = QPointF(1.0, 1.0);
    m_fProjectionScale = m_fProjectionScaleFitted = 1.0f;
    m_VisibleArea = Helper::CRectF(0, 0, 0, 0);
    const QRect C = iSafeContentsRect();
    const QSize pic = PictureSize();
    if (C.isEmpty() || pic.isEmpty() || !(m_fZoom > 0.0f))
        return;
    const QSize F = Helper::MathAdjustAspect(C.size(), pic);
    if (F.isEmpty())
        return;
    m_PanFactor = QPointF(float(C.width()) / float(F.width()), float(C.height()) / float(F.height()));
    const QSize S(roundI(m_fZoom * F.width()), roundI(m_fZoom * F.height()));
    const int c[2] = {C.width(), C.height()};
    const int s[2] = {S.width(), S.height()};
    double centre[2] = {m_ptZoomCenter.x(), m_ptZoomCenter.y()};
    int offset[2];
    for (int a = 0; a < 2; ++a) {
        const int D = c[a] - s[a];
        const int lo = D + roundI(-0.5 * c[a]);
        const int hi = roundI(0.5 * c[a]);
        if (D < 0)
            centre[a] = Helper::MathClamp<double>(centre[a], Helper::MathPos(lo, hi, D), Helper::MathPos(lo, hi, 0));
        else
            centre[a] = 0.5;
        offset[a] = Helper::MathLerp<int>(lo, hi, float(1.0 - centre[a]));
    }
    m_ptZoomCenter = QPointF(centre[0], centre[1]);
    m_ptOffset = QPoint(offset[0], offset[1]);
    m_rcPainting = QRect(C.topLeft() + m_ptOffset, S);

    const int start[2] = {m_rcPainting.left() - C.left(), m_rcPainting.top() - C.top()};
    double vs[2], vz[2];
    for (int a = 0; a < 2; ++a) {
        const int d = start[a];
        int far = (a == 0 ? C.right() : C.bottom());
        const int cs = (a == 0 ? C.left() : C.top());
        if (d < 0) {
            vs[a] = double(-d) / s[a];
        } else {
            vs[a] = 0.0;
            far -= 2 * d;
        }
        vz[a] = double(far - cs + 1) / s[a];
    }
    m_VisibleArea = Helper::CRectF(vs[0], vs[1], vz[0], vz[1]);
    m_fProjectionScale = CalcProjectionScale(S);
    m_fProjectionScaleFitted = CalcProjectionScale(F);
}

float CSePa_Image::GetZoomFactorMax() const
{
    const QRect C = iSafeContentsRect();
    const QSize pic = PictureSize();
    if (C.isEmpty() || pic.isEmpty())
        return 0.0f;
    return std::max({float(pic.width()) / float(C.width()) * fZOOM_SIZE_MAX,
                     float(pic.height()) / float(C.height()) * fZOOM_SIZE_MAX, fZOOM_FACTOR_MIN});
}

float CSePa_Image::SizeToZoomFactor(float size) const
{
    const QRect C = iSafeContentsRect();
    const QSize pic = PictureSize();
    if (C.isEmpty() || pic.isEmpty())
        return 1.0f;
    return std::max(std::max(float(pic.width()) / float(C.width()) * size, float(pic.height()) / float(C.height()) * size),
                    fZOOM_FACTOR_MIN);
}

bool CSePa_Image::Is1To1Zoom() const { return Helper::MathIsEqualFlt(m_fZoom, SizeToZoomFactor(fZOOM_SIZE_1TO1)); }

void CSePa_Image::SetZoomParam(const QPointF &centre, float zoom)
{
    m_ptZoomCenter = centre;
    m_fZoom = Helper::MathClamp(zoom, fZOOM_FACTOR_MIN, std::max(GetZoomFactorMax(), fZOOM_FACTOR_MIN));
    CalcParam();
    emit SigSetZoomAera(m_VisibleArea);
    CSePa_Painter *painter = m_pOwner->Painter();
    emit SigUpdate(painter->IsDrawMode() ? 0x04u : painter->IsPickMode() ? 0x08u : 0u);
}

void CSePa_Image::SetZoom(const QPointF &centre, float size) { SetZoomParam(centre, SizeToZoomFactor(size)); }

float CSePa_Image::GetZoomStrengthRel() const
{
    return Helper::MathPos(0.0f, Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax()), Helper::MathLogB(fZOOM_DELTA, m_fZoom));
}

void CSePa_Image::SetZoomStrengthRel(float rel)
{
    const float top = Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax());
    SetZoomParam(m_ptZoomCenter, std::pow(fZOOM_DELTA, Helper::MathLerp<float>(0.0f, top, rel)));
}

void CSePa_Image::OnWheel(int delta)
{
    if (!isVisible())
        return;
    SetZoomParam(m_ptZoomCenter, m_fZoom * (delta < 0 ? 0.9090909f : fZOOM_DELTA));
}

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible())
        return;
    SetZoom(IsOnImage(m_ptZoomCenter) ? m_ptZoomCenter : QPointF(0.5, 0.5), fZOOM_SIZE_1TO1);
}

void CSePa_Image::OnDoubleClick(const QPointF &imageRel)
{
    if (!isVisible())
        return;
    if (!Helper::MathIsEqualFlt(m_fZoom, 1.0f))
        SetZoomParam(m_ptZoomCenter, 1.0f);
    else if (IsOnImage(imageRel))
        SetZoom(imageRel, fZOOM_SIZE_1TO1);
}

void CSePa_Image::OnSetZoomCenter(const QPointF &centreRel)
{
    if (isVisible())
        SetZoomParam(centreRel, m_fZoom);
}

// --- positions ------------------------------------------------------------------------------

bool CSePa_Image::IsOnImage(const QPointF &rel) { return rel.x() >= 0 && rel.x() < 1 && rel.y() >= 0 && rel.y() < 1; }

QRect CSePa_Image::iPaintingRect() const
{
    const QRect C = iSafeContentsRect();
    if (m_rcPainting.isEmpty() || C.isEmpty())
        return QRect();
    return m_rcPainting.intersected(C);
}

QPointF CSePa_Image::GetImagePosRel(const QPoint &p) const
{
    const QRect C = iSafeContentsRect();
    if (p.x() < 0 || p.y() < 0 || m_rcPainting.isEmpty() || C.isEmpty())
        return QPointF(-1, -1);
    const QPointF r = iMousePosToRel(p);
    const QRect &R = m_rcPainting;
    const double x = double(Helper::MathLerp<int>(-R.left(), -R.left() + C.width() - 1, float(r.x()))) / R.width();
    const double y = double(Helper::MathLerp<int>(-R.top(), -R.top() + C.height() - 1, float(r.y()))) / R.height();
    return QPointF(x, y);
}

QPoint CSePa_Image::GetImagePos(const QPoint &p) const
{
    const QSize pic = PictureSize();
    if (p.x() < 0 || p.y() < 0 || pic.isEmpty())
        return QPoint(-1, -1);
    const QPointF rel = GetImagePosRel(p);
    return QPoint(Helper::MathClamp(roundI(pic.width() * rel.x()), 0, pic.width() - 1),
                  Helper::MathClamp(roundI(pic.height() * rel.y()), 0, pic.height() - 1));
}

void CSePa_Image::SetBrushPosition(const QPoint &p)
{
    m_ptBrush = QPoint(-1, -1);
    m_ptLastPress = QPoint(-1, -1);
    const QRect r = iPaintingRect();
    if (!m_pOwner->Painter()->IsDrawBlockOpen() && !r.contains(p))
        return;
    if (r.isEmpty())
        return;
    m_ptBrush = QPoint(Helper::MathClamp(p.x(), r.left(), r.right()), Helper::MathClamp(p.y(), r.top(), r.bottom()));
}

// --- updates ----------------------------------------------------------------------------------

void CSePa_Image::Update(quint32 flags)
{
    CSePa_Painter *painter = m_pOwner->Painter();
    if (painter->IsDrawMode() && (flags & 0x04)) {
        painter->GenerateBrush(m_ptBrush, GetImagePos(m_ptBrush));
        painter->CommitBrush();
    }
    if (painter->IsPickMode() && (flags & 0x08))
        painter->Pick(GetImagePos(m_ptBrush), true);
    if (flags & 0x01)
        UpdateImage();
    UpdateCursor();
    UpdatePartialRepaint();
    if ((flags & 0x20) && !(flags & 0x01)) {
        const QRegion region = GetPartialRepaintRegion();
        if (!region.isEmpty())
            repaint(region);
    } else {
        repaint();
    }
}

void CSePa_Image::UpdateImage()
{
    const Helper::SImageMetric src = m_bCompare ? m_pOwner->GetSourceImage() : m_pOwner->Painter()->GetDestImage();
    if (!src.IsValid())
        return;
    const int w = src.m_Size.width(), h = src.m_Size.height();
    m_PictureBuffer.Create(w, h);
    MP_UI_ConvertRGB48toARGB8888(w, h, src.m_pBuffer, m_PictureBuffer.Buffer());
    m_Picture = QImage(reinterpret_cast<const uchar *>(m_PictureBuffer.Buffer()), w, h, qsizetype(w) * 4,
                       QImage::Format_RGB32);
    CalcParam();
}

void CSePa_Image::ClearPartialRepaint()
{
    m_rcRepaintPrev = QRect();
    m_rcRepaintCur = QRect();
}

void CSePa_Image::UpdatePartialRepaint()
{
    CSePa_Painter *painter = m_pOwner->Painter();
    const SSePa_Brush &brush = painter->GetBrush();
    if (!painter->IsDrawMode() || !brush.IsValid()) {
        ClearPartialRepaint();
        return;
    }
    m_rcRepaintPrev = m_rcRepaintCur;
    const int a = roundI((brush.iBrushSize + 40) * m_fProjectionScale);
    const int h = roundI(0.5 * (brush.iBrushSize + 40) * m_fProjectionScale);
    m_rcRepaintCur = QRect(brush.ptStart - QPoint(h, h), QSize(a, a));
}

QRegion CSePa_Image::GetPartialRepaintRegion() const
{
    QRegion region;
    for (const QRect &r : {m_rcRepaintPrev, m_rcRepaintCur})
        if (!r.isEmpty())
            region += r.adjusted(-2, -2, 2, 2);
    return region;
}

void CSePa_Image::SetOverrideCursor(const QCursor &cursor)
{
    const QCursor *active = QApplication::overrideCursor();
    if (active) {
        const bool same = active->shape() == cursor.shape()
                          && active->pixmap().cacheKey() == cursor.pixmap().cacheKey();
        if (same)
            return;
        QApplication::changeOverrideCursor(cursor);
        GUI::LogLine(QStringLiteral("CSePa_Image::UpdateCursor() -> Cursor changed."));
    } else {
        QApplication::setOverrideCursor(cursor);
        GUI::LogLine(QStringLiteral("CSePa_Image::UpdateCursor() -> Cursor set."));
    }
}

void CSePa_Image::RestoreOverrideCursor()
{
    if (!QApplication::overrideCursor())
        return;
    QApplication::restoreOverrideCursor();
    GUI::LogLine(QStringLiteral("CSePa_Image::UpdateCursor() -> Cursor restored."));
}

void CSePa_Image::UpdateCursor()
{
    CSePa_Painter *painter = m_pOwner->Painter();
    const bool picking = painter->IsPickMode() || painter->IsPickMaskMode();
    if ((picking || painter->IsFillMode()) && iPaintingRect().contains(mapFromGlobal(QCursor::pos())))
        SetOverrideCursor(picking ? static_cast<const QCursor &>(HDRCursor::Pipette)
                                  : static_cast<const QCursor &>(HDRCursor::Fill));
    else
        RestoreOverrideCursor();
}

void CSePa_Image::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper)
        return;
    if (QShortcut *s = helper->CreateShortcut(this, QStringLiteral("zoomIn")))
        connect(s, &QShortcut::activated, this, &CSePa_Image::OnZoomIn);
    if (QShortcut *s = helper->CreateShortcut(this, QStringLiteral("zoomOut")))
        connect(s, &QShortcut::activated, this, &CSePa_Image::OnZoomOut);
    if (QShortcut *s = helper->CreateShortcut(this, QStringLiteral("zoom1To1")))
        connect(s, &QShortcut::activated, this, &CSePa_Image::OnZoom1To1);
}

// --- events ----------------------------------------------------------------------------------------

void CSePa_Image::mousePressEvent(QMouseEvent *event)
{
    if (m_bPanning)
        return;
    const QPoint pos = event->position().toPoint();
    if (!iPaintingRect().contains(pos)) {
        m_ptLastPress = pos;
        emit SigUpdate(0);
        return;
    }
    CSePa_Painter *painter = m_pOwner->Painter();
    auto startPan = [&] {
        m_ptPress = pos;
        m_ptLastRel = iMousePosToRel(pos);
        m_bPanning = true;
    };
    const bool right = GUI::IsContextButton(event->button());
    if (GUI::IsActionButton(event->button())) {
        const bool repeated = pos == m_ptLastPress;
        if (painter->IsDrawMode()) {
            painter->BeginDrawBlock();
            painter->CommitBrush();
        } else if (painter->IsPickMode()) {
            if (!repeated)
                painter->BeginPickBlock();
        } else if (painter->IsPickMaskMode()) {
            if (!repeated)
                painter->BeginPickMaskBlock();
        } else if (painter->IsFillMode()) {
            if (!repeated)
                painter->BeginFillBlock();
        } else {
            startPan();
        }
    } else if (right) {
        m_bCompare = true;
        startPan();
    }
    m_ptLastPress = pos;
    emit SigUpdate(right ? 1u : 0u);
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    SetBrushPosition(pos);
    CSePa_Painter *painter = m_pOwner->Painter();
    if (!m_bPanning) {
        if (painter->IsDrawMode())
            emit SigUpdate(0x24);
        else if (painter->IsPickMode())
            emit SigUpdate(0x08);
        else if (painter->IsPickMaskMode() || painter->IsFillMode())
            emit SigUpdate(0);
        return;
    }
    if (!(m_fZoom > 0.0f))
        return;
    if (painter->IsDrawMode()) {
        const QPoint d = pos - m_ptPress;
        if (d.x() * d.x() + d.y() * d.y() > 8)
            m_bMoved = true;
    }
    const QPointF rel = iMousePosToRel(pos);
    const QPointF delta = rel - m_ptLastRel;
    m_ptLastRel = rel;
    SetZoomParam(QPointF(m_ptZoomCenter.x() - delta.x() * m_PanFactor.x() / m_fZoom,
                         m_ptZoomCenter.y() - delta.y() * m_PanFactor.y() / m_fZoom),
                 m_fZoom);
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    CSePa_Painter *painter = m_pOwner->Painter();
    quint32 flags = 0;
    if (m_bPanning) {
        m_bPanning = m_bMoved = false;
        flags = 0x04;
    } else if (painter->IsDrawMode()) {
        if (painter->IsDrawBlockOpen() && painter->EndDrawBlock())
            flags = 0x01;
    } else if (painter->BlockState() != 0) {
        const bool in = iPaintingRect().contains(pos);
        if (painter->IsPickMode()) {
            if (in)
                painter->Pick(GetImagePos(pos), false);
            painter->EndPickBlock();
            flags = 0x01;
        } else if (painter->IsPickMaskMode()) {
            if (in)
                painter->PickMask(GetImagePos(pos));
            painter->EndPickMaskBlock();
            flags = 0x01;
        } else if (painter->IsFillMode()) {
            if (in)
                painter->Fill(GetImagePos(pos));
            painter->EndFillBlock();
            flags = 0x01;
        }
    }
    if (m_bCompare) {
        m_bCompare = false;
        flags |= 0x01;
    }
    emit SigUpdate(flags);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent *event)
{
    CSePa_Painter *painter = m_pOwner->Painter();
    const bool restricted = painter->IsDrawMode() || painter->IsPickMode() || painter->IsPickMaskMode();
    const bool right = GUI::IsContextButton(event->button());
    if (right || (!restricted && GUI::IsActionButton(event->button())))
        OnDoubleClick(GetImagePosRel(event->position().toPoint()));
}

void CSePa_Image::wheelEvent(QWheelEvent *event)
{
    SetBrushPosition(event->position().toPoint());
    OnWheel(event->angleDelta().y());
}

void CSePa_Image::enterEvent(QEnterEvent *event)
{
    OnShowOnMaskControls();
    emit SigImageEntered();
    GUI::iCBaseLabel::enterEvent(event);
}

void CSePa_Image::leaveEvent(QEvent *event)
{
    OnHideOnMaskControls();
    CSePa_Painter *painter = m_pOwner->Painter();
    if (painter->IsPickMode())
        m_pOwner->MaskContainer()->ClearOverlayMask();
    if (!painter->IsDrawBlockOpen()) {
        m_ptBrush = QPoint(-1, -1);
        emit SigUpdate(0x04);
    }
    RestoreOverrideCursor();
    GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_Image::hideEvent(QHideEvent *event)
{
    RestoreOverrideCursor();
    GUI::iCBaseLabel::hideEvent(event);
}

void CSePa_Image::paintEvent(QPaintEvent *)
{
    const QRect C = iSafeContentsRect();
    if (contentsRect().isEmpty())
        return;
    QPainter painter(this);
    CSePa_MaskContainer *masks = m_pOwner->MaskContainer();
    CSePa_Painter *sp = m_pOwner->Painter();
    if (!m_rcPainting.isEmpty() && !C.isEmpty()) {
        painter.setClipRect(C);
        if (!m_Picture.isNull()) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setOpacity(1.0);
            painter.drawImage(m_rcPainting, m_Picture, m_Picture.rect());
        }
        const QImage &mask = masks->GetSelectedMaskImage();
        if (!mask.isNull() && mask.size() == m_Picture.size()) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setOpacity(m_pOwner->GetMaskOpacity());
            painter.drawImage(m_rcPainting, mask, mask.rect());
        }
        if (sp->IsPickMode()) {
            const QImage &overlay = masks->GetOverlayMaskImage();
            if (!overlay.isNull() && overlay.size() == m_Picture.size()) {
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                painter.setOpacity(1.0);
                painter.drawImage(m_rcPainting, overlay, overlay.rect());
            }
        }
        painter.setClipping(false);
    }
    const SSePa_Brush &brush = sp->GetBrush();
    const QRect paintRect = iPaintingRect();
    if (sp->IsDrawMode() && !m_bMoved && !m_rcPainting.isEmpty() && !paintRect.isEmpty() && !m_Picture.isNull()
        && brush.IsValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setClipRect(paintRect);
        const int r = roundI(brush.iBrushSize * 0.5 * m_fProjectionScale);
        painter.setOpacity(0.25);
        painter.setPen(QColor(210, 210, 210, 255));
        painter.setBrush(QColor(0x2E2E2E));
        painter.drawEllipse(QRect(brush.ptStart - QPoint(r, r), QSize(2 * r, 2 * r)));
        painter.setOpacity(1.0);
        const int side = roundI(1024.0 * m_fProjectionScale);
        const int half = roundI(0.5 * 1024.0 * m_fProjectionScale);
        painter.drawImage(QRect(brush.ptStart - QPoint(half, half), QSize(side, side)), brush.imgBrush);
        painter.setClipping(false);
    }
}
