#include "ui/editors/srcomparegeometry.h"

#include "ui/widgets/helpermath.h"

#include <algorithm>

using Helper::MathClamp;
using Helper::MathRound;

void CSuRe_Geometry::SetWidgetSize(const QSize &size)
{
    m_rcWidget = QRect(QPoint(0, 0), size);
    m_rcMainFrame = m_rcWidget.adjusted(iFRAME_INSET, iFRAME_INSET, -iFRAME_INSET, -iFRAME_INSET);
    if (m_rcMainFrame.isEmpty()) {
        m_rcZoomArea = QRect();
        return;
    }
    m_rcZoomArea = QRect(0, 0, MathRound(0.2f * float(m_rcMainFrame.width())),
                         MathRound(0.2f * float(m_rcMainFrame.height())));
}

void CSuRe_Geometry::Reset(const QPointF &c)
{
    m_rcWidget = QRect();
    m_rcMainFrame = QRect();
    m_rcRadarFrame = QRect();
    m_rcRadarImage = QRect();
    m_rcZoomArea = QRect();
    m_rcZoomImage = QRect();
    m_ZoomRange = SSuRe_Range();
    m_ptCenter = c;
    ResetPicTranslation();
    ResetZoom();
}

void CSuRe_Geometry::ResetPicTranslation()
{
    m_rcPicture = QRect();
    m_rcPlacedPicture = QRect();
    m_rcView = QRect();
    m_rcVisible = QRect();
    m_rcRadarViewport = QRect();
    m_ViewRange = SSuRe_Range();
    m_ptLastDrag = QPoint(0, 0);
    m_ptTranslation = QPoint(0, 0);
    m_bRadarNeeded = false;
    m_iSplitColumn = 0;
}

void CSuRe_Geometry::ResetZoom()
{
    m_bZoomFrameShown = false;
    m_rcZoomFrame = QRect();
    m_iZoomSideX = 1;
    m_iZoomSideY = 1;
    m_iZoomSplitColumn = 0;
}

void CSuRe_Geometry::InitPicTranslation(const QPointF &c)
{
    ResetPicTranslation();
    if (m_rcMainFrame.isEmpty() || m_iWidth < 0 || m_iHeight < 0)
        return;
    m_rcPicture = QRect(0, 0, PictureWidth(), m_iHeight);
    // Twice the image width in both layouts: split, the picture can then
    // slide to either side of the divider.
    m_rcView = QRect(0, 0, std::min(2 * m_iWidth, m_rcMainFrame.width()), std::min(m_iHeight, m_rcMainFrame.height()));
    SetPicCenterPos(c);
}

QPoint CSuRe_Geometry::Anchor() const
{
    const int vw = m_rcView.width(), vh = m_rcView.height();
    return IsSideBySide() ? QPoint(vw / 4, vh / 2) : QPoint(vw / 2, vh / 2);
}

std::pair<QPoint, QPoint> CSuRe_Geometry::PicTranslationLimit() const
{
    if (m_rcPicture.isEmpty() || m_rcView.isEmpty())
        return {QPoint(0, 0), QPoint(0, 0)};
    const int vw = m_rcView.width(), vh = m_rcView.height();
    const QPoint lower(vw / 2 - m_iWidth, vh - m_iHeight);
    if (IsSideBySide())
        return {lower, QPoint(0, 0)};
    return {lower, QPoint(vw / 2, 0)};
}

void CSuRe_Geometry::CommitPicTranslation(const QPoint &t)
{
    const auto [lower, upper] = PicTranslationLimit();
    m_ptTranslation = QPoint(MathClamp(t.x(), lower.x(), upper.x()), MathClamp(t.y(), lower.y(), upper.y()));
}

void CSuRe_Geometry::SetPicCenterPos(const QPointF &c)
{
    if (m_rcPicture.isEmpty() || m_rcView.isEmpty() || m_iWidth <= 0 || m_iHeight <= 0)
        return;
    const QPoint anchor = Anchor();
    if (anchor.x() == 0 && anchor.y() == 0)
        return;
    const int W = m_iWidth, H = m_iHeight;
    const QPoint p(MathClamp(MathRound(float(W) * float(c.x())), 0, W - 1),
                   MathClamp(MathRound(float(H) * float(c.y())), 0, H - 1));
    CommitPicTranslation(anchor - p);
    const QPoint reached = anchor - m_ptTranslation;
    m_ptCenter = QPointF(double(MathClamp(reached.x(), 0, W - 1)) / double(W),
                         double(MathClamp(reached.y(), 0, H - 1)) / double(H));
}

void CSuRe_Geometry::SetDragPicTranslation(const QPoint &pos)
{
    const QPoint d = m_ptLastDrag - pos;
    m_ptLastDrag = pos;
    if (d.isNull() || m_rcPicture.isEmpty())
        return;
    SetPicCenterPos(m_ptCenter + QPointF(double(d.x()) / double(m_iWidth), double(d.y()) / double(m_iHeight)));
}

void CSuRe_Geometry::SetRadarPicTranslation(const QPoint &pos)
{
    if (m_rcRadarImage.isEmpty())
        return;
    SetPicCenterPos(QPointF(double(pos.x() - m_rcRadarImage.left()) / double(m_rcRadarImage.width()),
                            double(pos.y() - m_rcRadarImage.top()) / double(m_rcRadarImage.height())));
}

SSuRe_Range CSuRe_Geometry::ViewRange(const QRect &r, bool bInclusive) const
{
    if (r.isEmpty() || m_rcPicture.isEmpty())
        return SSuRe_Range();
    const int a = bInclusive ? 0 : -1;
    const int P = PictureWidth(), H = m_iHeight;
    const int lastX = P + a, lastY = H + a;
    const int x0 = MathClamp(-std::min(r.left(), 0), 0, lastX);
    const int y0 = MathClamp(-std::min(r.top(), 0), 0, lastY);
    const int x1 = MathClamp(m_rcVisible.width() + a + x0, 0, lastX);
    const int y1 = MathClamp(m_rcVisible.height() + a + y0, 0, lastY);
    const double fx0 = MathClamp(double(x0) / P, 0.0, 1.0), fx1 = MathClamp(double(x1) / P, 0.0, 1.0);
    const double fy0 = MathClamp(double(y0) / H, 0.0, 1.0), fy1 = MathClamp(double(y1) / H, 0.0, 1.0);
    return SSuRe_Range{fx0, fy0, fx1 - fx0, fy1 - fy0};
}

QPoint CSuRe_Geometry::ImageDrawTranslation() const
{
    return QPoint(std::max((m_rcMainFrame.width() - m_rcView.width()) / 2 + iFRAME_INSET, 0),
                  std::max((m_rcMainFrame.height() - m_rcView.height()) / 2 + iFRAME_INSET, 0));
}

void CSuRe_Geometry::PlaceRadar()
{
    if (m_rcMainFrame.isEmpty())
        return;
    const QSize box(MathRound(float(m_rcMainFrame.width()) / 4.0f), MathRound(float(m_rcMainFrame.height()) / 4.0f));
    const QSize size = Helper::MathAdjustAspect(box, QSize(m_iWidth, m_iHeight));
    const int w = m_rcWidget.width(), h = m_rcWidget.height();
    const int left = IsRadarLeft() ? iRADAR_MARGIN : w - iRADAR_MARGIN - size.width();
    m_rcRadarImage = QRect(QPoint(left, h - iRADAR_MARGIN - size.height()), size);
    m_rcRadarFrame = m_rcRadarImage.adjusted(-iFRAME_INSET, -iFRAME_INSET, iFRAME_INSET, iFRAME_INSET);
}

bool CSuRe_Geometry::PlacePicture()
{
    if (m_rcPicture.isEmpty() || m_rcView.isEmpty())
        return false;
    m_rcPlacedPicture = m_rcPicture.translated(m_ptTranslation);
    m_rcVisible = m_rcPlacedPicture & m_rcView;
    return true;
}

void CSuRe_Geometry::UpdateRadarNeeded()
{
    const auto [lower, upper] = PicTranslationLimit();
    const SSuRe_Range a = ViewRange(m_rcPicture.translated(lower), false);
    const SSuRe_Range b = ViewRange(m_rcPicture.translated(upper), false);
    const double smallest = std::min({a.width, a.height, b.width, b.height});
    m_bRadarNeeded = smallest < double(fRADAR_NEEDED_BELOW);
}

bool CSuRe_Geometry::PrepareImage()
{
    if (m_rcView.isEmpty() || m_rcVisible.isEmpty() || m_rcPicture.isEmpty())
        return false;
    const int P = PictureWidth();
    // The divider sits at the view's centre column.
    m_iSplitColumn = MathClamp((m_rcView.left() + m_rcView.right()) / 2 - m_rcVisible.left(), 0, P - 1);
    m_ViewRange = ViewRange(m_rcPlacedPicture, false);
    const double f = IsSideBySide() ? 2.0 : 1.0;
    const SSuRe_Range r = ViewRange(m_rcPlacedPicture, true);
    const int rw = m_rcRadarImage.width(), rh = m_rcRadarImage.height();
    const QSize size(MathRound(float(rw * r.width)), MathRound(float(rh * r.height)));
    const QPoint offset(MathClamp(MathRound(float(rw * r.x * f)), 0, rw - size.width()),
                        MathClamp(MathRound(float(rh * r.y)), 0, rh - size.height()));
    m_rcRadarViewport = QRect(m_rcRadarImage.topLeft() + offset, size);
    return true;
}

bool CSuRe_Geometry::HideZoomFrame()
{
    const bool wasShown = m_bZoomFrameShown;
    m_bZoomFrameShown = false;
    return wasShown;
}

bool CSuRe_Geometry::UpdateZoom(const QPoint &pos, bool bShowRadar, unsigned zoomMode)
{
    const bool wasShown = HideZoomFrame();
    if (m_rcWidget.isEmpty() || m_rcZoomArea.isEmpty() || !IsHittingImage(pos)
        || (bShowRadar && IsHittingRadarImage(pos)))
        return wasShown;

    const int zw = m_rcZoomArea.width(), zh = m_rcZoomArea.height();
    // The source window: a third of the zoom area.
    const int sw = MathRound(float(zw) / float(iZOOM_FACTOR)), sh = MathRound(float(zh) / float(iZOOM_FACTOR));
    const int hw = MathRound(float(sw) / 2.0f), hh = MathRound(float(sh) / 2.0f);
    const QPoint draw = ImageDrawTranslation();

    // Side by side the window spans both halves' columns: shift it so that
    // each half of the zoom is centred on the pointer's column, and keep it
    // whole (moved inside) at the edges.
    int shift = 0, extra = 0;
    bool bShrink = true;
    if (IsSideBySide()) {
        const int q = zw / 12;
        const int centre = (m_rcWidget.left() + m_rcWidget.right()) / 2;
        shift = pos.x() < centre ? -q : centre - (m_rcVisible.left() + draw.x()) - q;
        extra = 2 * q;
        bShrink = false;
    }
    const int W = m_iWidth, H = m_iHeight;
    const int leftCol = MathRound(float(double(PictureWidth()) * m_ViewRange.x));
    const int topRow = MathRound(float(double(H) * m_ViewRange.y));
    int x0 = pos.x() - (m_rcVisible.left() + draw.x()) + leftCol - hw - shift;
    int y0 = pos.y() - (m_rcVisible.top() + draw.y()) + topRow - hh;
    const int L = W + extra;
    int ew = std::min(sw, L), eh = std::min(sh, H);
    int x1 = x0 + sw - 1, y1 = y0 + sh - 1;
    int leftMargin = 0, topMargin = 0;

    // At the left and top edge the split-layout window shrinks and is padded
    // so that its content stays under the pointer.
    if (x0 < 0) {
        if (bShrink) {
            ew = std::min(sw + x0, L);
            leftMargin = iZOOM_FACTOR * -x0;
        }
        x1 = ew - 1;
        x0 = 0;
    }
    if (x1 > L - 1) {
        if (bShrink)
            ew = std::min(sw - (x1 - (L - 1)), L);
        x0 = L - ew;
        x1 = L - 1;
    }
    if (y0 < 0) {
        eh = std::min(sh + y0, H);
        topMargin = iZOOM_FACTOR * -y0;
        y1 = eh - 1;
        y0 = 0;
    }
    if (y1 > H - 1) {
        eh = std::min(sh - (y1 - (H - 1)), H);
        y0 = H - eh;
        y1 = H - 1;
    }
    m_rcZoomImage = QRect(0, 0, MathRound(float(iZOOM_FACTOR * ew)), MathRound(float(iZOOM_FACTOR * eh)));

    if (IsSideBySide()) {
        m_iZoomSplitColumn = m_rcZoomImage.width() / 2;
        if (m_rcZoomImage.width() < zw)
            leftMargin = (zw - m_rcZoomImage.width()) / 2;
    } else {
        m_iZoomSplitColumn = (m_rcZoomArea.left() + m_rcZoomArea.right()) / 2 - leftMargin;
    }

    m_ZoomRange.x = double(x0) / double(W);
    m_ZoomRange.y = double(y0) / double(H);
    m_ZoomRange.width = double(x1) / double(W) - m_ZoomRange.x;
    m_ZoomRange.height = double(y1) / double(H) - m_ZoomRange.y;

    const int fw = zw + 2 * iFRAME_INSET, fh = zh + 2 * iFRAME_INSET;
    QPoint offset(0, 0);
    if (zoomMode == 0) {
        offset = QPoint(-fw / 2, -fh / 2);
    } else if (zoomMode == 1) {
        // Beside the pointer: change sides only when the room on the current
        // side becomes too small.
        constexpr int kROOM = 50, kGAP = 20;
        if (m_iZoomSideX > 0 && m_rcWidget.right() - pos.x() < fw + kROOM)
            m_iZoomSideX = -1;
        else if (m_iZoomSideX < 0 && pos.x() - m_rcWidget.left() < fw + kROOM)
            m_iZoomSideX = 1;
        if (m_iZoomSideY > 0 && m_rcWidget.bottom() - pos.y() < fh + kROOM)
            m_iZoomSideY = -1;
        else if (m_iZoomSideY < 0 && pos.y() - m_rcWidget.top() < fh + kROOM)
            m_iZoomSideY = 1;
        offset = QPoint(m_iZoomSideX > 0 ? kGAP : -fw - kGAP, m_iZoomSideY > 0 ? kGAP : -fh - kGAP);
    }
    m_rcZoomFrame = QRect(pos + offset, QSize(fw, fh));
    m_rcZoomImage.translate(pos + offset + QPoint(leftMargin, topMargin));
    m_bZoomFrameShown = true;
    return true;
}

bool CSuRe_Geometry::sIsStrictlyInside(const QRect &r, const QPoint &p)
{
    return !r.isEmpty() && p.x() > r.left() && p.x() < r.right() && p.y() > r.top() && p.y() < r.bottom();
}

bool CSuRe_Geometry::IsHittingImage(const QPoint &p) const
{
    return sIsStrictlyInside(m_rcVisible.translated(ImageDrawTranslation()), p);
}
