#include "ui/mainwindow/sequenceviews.h"

#include "MP_views.h"
#include "core/options.h"
#include "document/exposureseries.h"
#include "ui/mainwindow/sequenceplayer.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helpermath.h"

#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The series' working size (preview or full size by the preview mode).
QSize WorkingSize()
{
    const CExposureSeries *s = g_pExposureSeries;
    if (!s)
        return QSize();
    return COptions::getInstance()->m_bPreviewMode ? QSize(s->m_iPreviewWidth, s->m_iPreviewHeight)
                                                   : QSize(s->m_iWidth, s->m_iHeight);
}

int RoundHalfUp(double v) { return int(std::floor(v + 0.5)); }

QPixmap PixmapOf(const uint32_t *pixels, int w, int h)
{
    const QImage image(reinterpret_cast<const uchar *>(pixels), w, h, w * 4, QImage::Format_ARGB32);
    return QPixmap::fromImage(image.copy());
}

bool Positive(const QRectF &r) { return r.width() > 0.0 && r.height() > 0.0; }

QRect Rounded(const QRectF &r)
{
    return QRect(RoundHalfUp(r.x()), RoundHalfUp(r.y()), RoundHalfUp(r.width()), RoundHalfUp(r.height()));
}

// Paints a label's pixmap into its image rectangle over the border, then
// what the label adds; nothing while it holds no picture.
void PaintFrame(GUI::CBaseLabel *label, const QRectF &image, const std::function<void(QPainter &)> &overlay)
{
    const QPixmap shown = label->pixmap();
    if (!GUI::IsPixmapValid(&shown))
        return;
    QPainter painter(label);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    label->DrawBorder(painter);
    if (Positive(image))
        painter.drawPixmap(Rounded(image), shown);
    overlay(painter);
}

} // namespace

// --- frame ----------------------------------------------------------------------------------------

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer *player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetBorderSize(3.0f);
    setMouseTracking(true);
    Reset();
}

void CSequenceImageLabel::Reset()
{
    m_bShowFileName = false;
    m_rcImage = QRectF();
}

void CSequenceImageLabel::Update()
{
    m_rcImage = QRectF();
    const QRectF c = fSafeContentsRect();
    if (!(c.width() > 0.0 && c.height() > 0.0))
        return;
    const QSize source = WorkingSize();
    if (source.width() <= 0 || source.height() <= 0)
        return;
    const QSizeF fitted = Helper::MathAdjustAspect(c.size(), QSizeF(source));
    m_rcImage = QRectF(c.x() + std::max(c.width() - fitted.width(), 0.0) / 2.0,
                       c.y() + std::max(c.height() - fitted.height(), 0.0) / 2.0, fitted.width(), fitted.height());
    const int dw = RoundHalfUp(fitted.width()), dh = RoundHalfUp(fitted.height());
    uint32_t *pixels = m_Buffer.Get(dw, dh);
    const SSequenceMetric &metric = m_pPlayer->m_Metric;
    const SPlayParam &param = m_pPlayer->m_PlayParam;
    if (!pixels || !metric.IsValid() || !g_pExposureSeries)
        return;
    const CExposureSeries *s = g_pExposureSeries;
    const int a = int(metric.uiIdx0), b = int(metric.uiIdx1);
    const unsigned short *imageA = s->GetExposureBuffer(a), *imageB = s->GetExposureBuffer(b);
    const unsigned short *weightA = s->GetAWeightBuffer(a), *weightB = s->GetAWeightBuffer(b);
    const short *correctionA = s->GetMWeightBuffer(a), *correctionB = s->GetMWeightBuffer(b);
    if (!imageA || !imageB || !weightA || !weightB || !correctionA || !correctionB)
        return;
    if (MP_UI_previewSequenceBlend(source.width(), source.height(), imageA, weightA, correctionA, imageB, metric.fBlend,
                                   param.fWeightBlend, weightB, correctionB, dw, dh, pixels, 1,
                                   param.bImageBlend ? 1 : 0)
        != 0)
        return;
    setPixmap(PixmapOf(pixels, dw, dh));
}

QString CSequenceImageLabel::ShownFileName() const
{
    const SSequenceMetric &metric = m_pPlayer->m_Metric;
    if (!metric.IsValid() || !g_pExposureSeries)
        return QString();
    return g_pExposureSeries->GetFileName(int(metric.fBlend < 0.5f ? metric.uiIdx0 : metric.uiIdx1));
}

void CSequenceImageLabel::DrawFileName(QPainter &painter)
{
    const QRect contents = contentsRect();
    if (!contents.isValid() || !m_pPlayer->m_Metric.IsValid())
        return;
    painter.save();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(16);
    painter.setFont(font);
    const QRect text = contents.adjusted(16, 16, -16, -16);
    const QString name = ShownFileName();
    painter.setPen(QColor(0x2E2E2E));
    painter.drawText(text.translated(1, 1), Qt::AlignBottom | Qt::AlignHCenter, name);
    painter.setPen(Qt::white);
    painter.drawText(text, Qt::AlignBottom | Qt::AlignHCenter, name);
    painter.restore();
}

void CSequenceImageLabel::OnShowFileName(bool on)
{
    if (on == m_bShowFileName)
        return;
    m_bShowFileName = on;
    repaint();
}

void CSequenceImageLabel::enterEvent(QEnterEvent *event)
{
    OnShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent *event)
{
    OnShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSequenceImageLabel::paintEvent(QPaintEvent *)
{
    PaintFrame(this, m_rcImage, [this](QPainter &painter) {
        if (m_bShowFileName)
            DrawFileName(painter);
    });
}

// --- film strip -----------------------------------------------------------------------------------

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer *player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetBorderSize(3.0f);
    Reset();
}

void CSequenceTimelineLabel::Reset()
{
    m_bUpdateTimeline = false;
    m_bDragging = false;
    m_rcImage = QRectF();
}

void CSequenceTimelineLabel::Update()
{
    m_rcImage = QRectF();
    const QRectF c = fSafeContentsRect();
    if (!(c.width() > 0.0 && c.height() > 0.0))
        return;
    m_rcImage = c;
    const int dw = RoundHalfUp(c.width()), dh = RoundHalfUp(c.height());
    uint32_t *pixels = m_Buffer.Get(dw, dh);
    if (m_bUpdateTimeline && pixels && g_pExposureSeries && g_pExposureSeries->GetNumExposures() >= 2) {
        const CExposureSeries *s = g_pExposureSeries;
        const QSize source = WorkingSize();
        const unsigned short *frames[3] = {};
        const int n = std::min(3, s->GetNumExposures());
        for (int i = 0; i < n; ++i)
            frames[i] = s->GetExposureBuffer(i);
        if (MP_UI_previewSequenceTimeline(source.width(), source.height(), dw, dh, n, frames, pixels,
                                          m_pPlayer->m_PlayParam.bImageBlend ? 1 : 0)
            == 0) {
            setPixmap(PixmapOf(pixels, dw, dh));
        } else if (source.width() > 0 && source.height() > 0 && source.width() * dh / source.height() == 0) {
            // Too narrow for a single thumbnail: the grey ground alone, under
            // the position line.
            std::fill_n(pixels, size_t(dw) * size_t(dh), 0xFF2E2E2Eu);
            setPixmap(PixmapOf(pixels, dw, dh));
        }
    }
    m_bUpdateTimeline = false;
    repaint();
}

float CSequenceTimelineLabel::GetTimelinePos() const
{
    if (!Positive(m_rcImage))
        return -1.0f;
    const float x = float(m_rcImage.x() + m_pPlayer->m_PlayParam.fPosRel * m_rcImage.width());
    return std::clamp(x, float(m_rcImage.x()), float(m_rcImage.x() + m_rcImage.width()));
}

void CSequenceTimelineLabel::DrawTimePos(QPainter &painter)
{
    const float x = GetTimelinePos();
    if (x < 0.0f)
        return;
    painter.save();
    QPen pen(QColor(255, 255, 255, 255));
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLine(QPointF(x, m_rcImage.y()), QPointF(x, m_rcImage.y() + m_rcImage.height()));
    painter.restore();
}

float CSequenceTimelineLabel::GetTimelinePosRel(const QPoint &p) const
{
    if (!Positive(m_rcImage))
        return 0.0f;
    return std::clamp(float((p.x() - m_rcImage.x()) / m_rcImage.width()), 0.0f, 1.0f);
}

bool CSequenceTimelineLabel::IsHitting(const QPoint &p) const
{
    if (!Positive(m_rcImage))
        return false;
    const QRect r = Rounded(m_rcImage);
    return r.x() <= p.x() && p.x() < r.x() + r.width() - 1 && r.y() <= p.y() && p.y() < r.y() + r.height() - 1;
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (IsHitting(pos)) {
        m_bDragging = true;
        emit SigSequencePosRel(GetTimelinePosRel(pos));
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragging)
        emit SigSequencePosRel(GetTimelinePosRel(event->position().toPoint()));
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDragging = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSequenceTimelineLabel::enterEvent(QEnterEvent *event)
{
    emit SigShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent *event)
{
    emit SigShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent *)
{
    PaintFrame(this, m_rcImage, [this](QPainter &painter) { DrawTimePos(painter); });
}
