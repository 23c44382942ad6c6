#include "ui/raw/rawmoduleimage.h"

#include "ui/raw/rawmodule.h"
#include "ui/raw/rawmodulepanel.h"
#include "ui/raw/rawmoduletop.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/cursor.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helpermath.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

Helper::CGrowingBuffer<unsigned short> CRawModuleImage::g_usImageBuffer;

namespace {

const CRawModuleControls *RawPanel() { return g_pRawModule ? g_pRawModule->pControls : nullptr; }

} // namespace

CRawModuleImage::CRawModuleImage(QWidget *parent) : CRawModuleLabel(parent, false)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetBorderSize(fBORDER_SIZE);
    Init();
}

void CRawModuleImage::Init()
{
    Exit();
    CRawModuleLabel::Init();
    iMouseMode = 0;
    bOverImage = false;
    bResetZoom = false;
    bGridDrawn = false;
    fZoom = 1.0f;
    dCentreX = dCentreY = 0.5;
    dScaleX = dScaleY = 1.0;
    dAnchorX = dAnchorY = 0.0;
    targetRect = QRectF();
}

void CRawModuleImage::Exit()
{
    imgBuffer = QImage();
    setPixmap(QPixmap());
}

void CRawModuleImage::Update(bool bCalc, unsigned int uiSourceIdx, const SRawModuleData &data)
{
    if (bCalc) {
        SetNeedsCalc(true);
        StartCalc(uiSourceIdx, data);
        return;
    }
    if (NeedsCalc()) {
        StartCalc(uiSourceIdx, data);
        return;
    }
    repaint();
    if (iMouseMode == 2)
        QApplication::changeOverrideCursor(bOverImage ? HDRCursor::Pipette.cursor() : QCursor(Qt::ForbiddenCursor));
}

namespace {

const std::pair<const char *, void (CRawModuleImage::*)()> kZoomKeys[] = {
    {"zoomIn", &CRawModuleImage::OnZoomIn},
    {"zoomOut", &CRawModuleImage::OnZoomOut},
};

} // namespace

void CRawModuleImage::CreateShortcuts(CShortcutHelper *pShortcuts)
{
    if (!pShortcuts)
        return;
    for (const auto &[name, slot] : kZoomKeys)
        if (QShortcut *key = pShortcuts->CreateShortcut(this, QLatin1String(name)))
            connect(key, &QShortcut::activated, this, slot);
}

void CRawModuleImage::RecordShortcuts(CShortcutHelper *pShortcuts)
{
    if (!pShortcuts)
        return;
    for (const auto &key : kZoomKeys)
        pShortcuts->GetShortcut(QLatin1String(key.first));
}

// --- geometry ------------------------------------------------------------------------------

bool CRawModuleImage::HasLayout() const
{
    const QRectF c = fSafeContentsRect(), p = fPixmapRect();
    return c.width() > 0 && c.height() > 0 && p.width() > 0 && p.height() > 0;
}

QPointF CRawModuleImage::GetImagePosRel(const QPoint &pos) const
{
    const QRectF c = fSafeContentsRect();
    const QRectF &t = targetRect;
    if (c.width() <= 0 || c.height() <= 0 || t.width() <= 0 || t.height() <= 0)
        return QPointF(-1.0, -1.0);
    const QPointF r = MousePosToRel(pos);
    const float fullW = float(c.width() + 2.0 * BorderSize()), fullH = float(c.height() + 2.0 * BorderSize());
    const float x = Helper::MathLerp(float(-t.x()), float(-t.x()) + fullW, float(r.x())) / float(t.width());
    const float y = Helper::MathLerp(float(-t.y()), float(-t.y()) + fullH, float(r.y())) / float(t.height());
    return QPointF(x, y);
}

bool CRawModuleImage::PickColor(QColor &colour, const QPointF &p) const
{
    colour = QColor(0, 0, 0);
    const QPixmap shown = pixmap();
    if (shown.isNull() || shown.width() < 1 || shown.height() < 1)
        return false;
    const int x = std::clamp(Helper::MathRound(float(shown.width()) * float(p.x())), 0, shown.width() - 1);
    const int y = std::clamp(Helper::MathRound(float(shown.height()) * float(p.y())), 0, shown.height() - 1);
    const QImage pixel = shown.copy(x, y, 1, 1).toImage();
    if (pixel.width() != 1 || pixel.height() != 1)
        return false;
    colour = pixel.pixelColor(0, 0);
    colour.setAlpha(255);
    return true;
}

float CRawModuleImage::GetZoomFactorMax() const
{
    if (!HasLayout())
        return 0.0f;
    const QRectF c = fSafeContentsRect(), p = fPixmapRect();
    return Helper::MathMax(float(p.width() / c.width()) * fZOOM_SIZE_MAX, float(p.height() / c.height()) * fZOOM_SIZE_MAX,
                           fZOOM_FACTOR_MIN);
}

void CRawModuleImage::SetZoomFactor(float f)
{
    if (HasLayout())
        fZoom = Helper::MathClamp(f, fZOOM_FACTOR_MIN, GetZoomFactorMax());
}

void CRawModuleImage::Zoom(float f) { SetZoomFactor(f * fZoom); }

void CRawModuleImage::SetZoom(const QPointF &p, float fSize)
{
    if (!HasLayout())
        return;
    const QRectF c = fSafeContentsRect(), pix = fPixmapRect();
    SetZoomFactor(std::max(float(pix.width() / c.width()) * fSize, float(pix.height() / c.height()) * fSize));
    dCentreX = p.x();
    dCentreY = p.y();
}

float CRawModuleImage::GetZoomStrengthRel() const
{
    if (!HasLayout())
        return 0.0f;
    return Helper::MathPos(0.0f, Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax()), Helper::MathLogB(fZOOM_DELTA, fZoom));
}

void CRawModuleImage::SetZoomStrengthRel(float s)
{
    if (!HasLayout())
        return;
    SetZoomFactor(std::pow(fZOOM_DELTA, Helper::MathLerp(0.0f, Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax()), s)));
}

bool CRawModuleImage::IsZoomEnabled() const
{
    if (!HasLayout())
        return false;
    const QRectF c = fSafeContentsRect(), p = fPixmapRect();
    return std::min(c.width() / p.width(), c.height() / p.height()) < 7.5;
}

int CRawModuleImage::GridStep(const QSize &contents, float gridSize)
{
    const float t = Helper::MathLerp(0.15f, 1.0f, gridSize);
    const int d = std::min(contents.width(), contents.height());
    return Helper::MathLerp(std::max(d / 60, 3), std::max(d / 5, 3), t * t);
}

void CRawModuleImage::CalcParam()
{
    targetRect = QRectF();
    const QRectF c = fSafeContentsRect(), p = fPixmapRect();
    if (!HasLayout() || fZoom <= 0.0f)
        return;
    const QSizeF fitted = Helper::MathAdjustAspect(c.size(), p.size());
    dScaleX = c.width() / fitted.width();
    dScaleY = c.height() / fitted.height();
    QRectF t(c.x(), c.y(), fZoom * fitted.width(), fZoom * fitted.height());
    auto centreRange = [](double view, double picture, double &centre) {
        float lo = 0.5f, hi = 0.5f;
        if (view - picture < 0) {
            lo = Helper::MathPos(0.0f, float(picture), float(view / 2));
            hi = 1.0f - Helper::MathPos(0.0f, float(picture), float(view / 2));
        }
        centre = Helper::MathClamp(float(centre), lo, hi);
    };
    centreRange(c.width(), t.width(), dCentreX);
    centreRange(c.height(), t.height(), dCentreY);
    t.moveLeft(t.x() + Helper::MathLerp(float(c.width() / 2 - t.width()), float(c.width() / 2), float(1.0 - dCentreX)));
    t.moveTop(t.y() + Helper::MathLerp(float(c.height() / 2 - t.height()), float(c.height() / 2), float(1.0 - dCentreY)));
    targetRect = t;
}

// --- painting ----------------------------------------------------------------------------------

void CRawModuleImage::paintEvent(QPaintEvent *event)
{
    CalcParam();
    const QRect contents = contentsRect();
    if (imgBuffer.isNull() || imgBuffer.size() != contents.size()) {
        imgBuffer = QImage(contents.size(), QImage::Format_RGB32);
        imgBuffer.fill(BackgroundColor());
    }
    if (!imgBuffer.isNull()) {
        QPainter painter(&imgBuffer);
        painter.translate(-contents.topLeft());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        DrawBorder(painter);
        bGridDrawn = false;
        const QRectF c = fSafeContentsRect();
        if (!NeedsCalc() && HasLayout()) {
            painter.fillRect(c, BackgroundColor());
            const QPixmap shown = pixmap();
            painter.setClipRect(c);
            if (!shown.isNull())
                painter.drawPixmap(targetRect, shown, QRectF(shown.rect()));
            DrawGrid(painter);
        }
    }
    {
        QPainter screen(this);
        screen.drawImage(contents.topLeft(), imgBuffer);
    }
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleImage::DrawGrid(QPainter &painter)
{
    const QRect contents = contentsRect();
    const CRawModuleControls *panel = RawPanel();
    if (!contents.isValid() || !panel || !panel->IsGridEnabled())
        return;
    painter.save();
    const int step = std::max(GridStep(contents.size(), panel->m_fGridSize), 1);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(panel->m_fGridOpacity);

    const int cx = contents.x() + contents.width() / 2, cy = contents.y() + contents.height() / 2;
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    GUI::DrawShadowedLine(painter, QLine(cx, contents.top(), cx, contents.bottom()), -1);
    GUI::DrawShadowedLine(painter, QLine(contents.left(), cy, contents.right(), cy), -1);

    const int h = step / 2;
    for (const auto &[colour, offset] : {std::pair{QColor(0x2E, 0x2E, 0x2E), 1}, {QColor(Qt::white), 0}}) {
        painter.setPen(QPen(colour, 1, Qt::SolidLine));
        for (int x = cx - h; x >= contents.left(); x -= step)
            painter.drawLine(x + offset, contents.top() + offset, x + offset, contents.bottom() + offset);
        for (int x = cx + h; x <= contents.right(); x += step)
            painter.drawLine(x + offset, contents.top() + offset, x + offset, contents.bottom() + offset);
        for (int y = cy - h; y >= contents.top(); y -= step)
            painter.drawLine(contents.left() + offset, y + offset, contents.right() + offset, y + offset);
        for (int y = cy + h; y <= contents.bottom(); y += step)
            painter.drawLine(contents.left() + offset, y + offset, contents.right() + offset, y + offset);
    }
    bGridDrawn = true;
    painter.restore();
}

void CRawModuleImage::SpecialUpdate(const SRawModuleImageParam &image)
{
    if (g_pRawModule && g_pRawModule->pTopControls)
        g_pRawModule->pTopControls->UpdateHistogramm(image);
    if (bResetZoom) {
        SetZoom(QPointF(0.5, 0.5), fDOUBLE_CLICK_ZOOM_SIZE);
        bResetZoom = false;
    }
}

// --- mouse, wheel and pipette ------------------------------------------------------------------

void CRawModuleImage::OnWheel(int iDelta)
{
    if (iMouseMode != 0)
        return;
    Zoom(iDelta < 0 ? 1.0f / fZOOM_DELTA : fZOOM_DELTA);
    emit SigUpdate(4);
}

void CRawModuleImage::OnPipette(bool bState)
{
    if (bState) {
        if (iMouseMode != 0 || !g_pRawModule || !g_pRawModule->DisableControls(this))
            return;
        iMouseMode = 2;
        return;
    }
    if (g_pRawModule)
        g_pRawModule->EnableControls();
    if (QWidget *under = QApplication::widgetAt(QCursor::pos()))
        under->update();
    iMouseMode = 0;
}

void CRawModuleImage::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = GetImagePosRel(event->position().toPoint());
    if (IsOnImage(p) && GUI::IsActionButton(event->button())) {
        if (iMouseMode == 0) {
            const QPointF r = MousePosToRel(event->position().toPoint());
            dAnchorX = r.x();
            dAnchorY = r.y();
            iMouseMode = 1;
        } else if (iMouseMode == 2) {
            QColor colour;
            if (PickColor(colour, p)) {
                emit SigPipette(false);
                emit SigSetColor(colour);
            }
        }
    }
    if (GUI::IsContextButton(event->button()) && iMouseMode == 0)
        ShowSourceImage();
    emit SigUpdate(4);
    CRawModuleLabel::mousePressEvent(event);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (GUI::IsContextButton(event->button()) && iShownImage != 2)
        ShowCalcImage();
    iMouseMode = 0;
    dAnchorX = dAnchorY = 0.0;
    emit SigUpdate(4);
    CRawModuleLabel::mouseReleaseEvent(event);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    bOverImage = IsOnImage(GetImagePosRel(pos));
    if (iMouseMode == 1 && fZoom > 0.0f) {
        const QPointF r = MousePosToRel(pos);
        dCentreY -= (r.y() - dAnchorY) * dScaleY / fZoom;
        dCentreX -= (r.x() - dAnchorX) * dScaleX / fZoom;
        dAnchorX = r.x();
        dAnchorY = r.y();
    }
    emit SigUpdate(0);
    CRawModuleLabel::mouseMoveEvent(event);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (GUI::IsActionButton(event->button())) {
        if (Helper::MathIsEqualFlt(fZoom, 1.0f)) {
            const QPointF p = GetImagePosRel(event->position().toPoint());
            if (IsOnImage(p))
                SetZoom(p, fDOUBLE_CLICK_ZOOM_SIZE);
        } else {
            SetZoomFactor(1.0f);
        }
        emit SigUpdate(4);
    }
    CRawModuleLabel::mouseDoubleClickEvent(event);
}

void CRawModuleImage::wheelEvent(QWheelEvent *event)
{
    OnWheel(event->angleDelta().y());
    CRawModuleLabel::wheelEvent(event);
}

void CRawModuleImage::leaveEvent(QEvent *event)
{
    bOverImage = false;
    emit SigUpdate(0);
    CRawModuleLabel::leaveEvent(event);
}
