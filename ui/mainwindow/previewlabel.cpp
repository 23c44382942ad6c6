#include "ui/mainwindow/previewlabel.h"

#include "MP_calc.h"
#include "MP_display.h"
#include "document/iexposure.h"
#include "ui/widgets/cursor.h"
#include "ui/widgets/pickingmode.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <vector>

_QPreviewLabel *g_pPreviewImage = nullptr;

namespace PreviewMath {

int ZoomIn(int v) { return (v / 25) * 25 + 25; }

int ZoomOut(int v)
{
    const int step = (v / 25) * 25;
    return step == v ? step - 25 : step;
}

int WheelZoom(int v, int delta)
{
    const float d = delta / 120.0f;
    if (d < 0.0f) {
        const int z = static_cast<int>(v * 0.90909088f);
        return z == v ? z - 1 : z;
    }
    if (d > 0.0f) {
        const int z = static_cast<int>(v * 1.101f);
        return z == v ? z + 1 : z;
    }
    return v;
}

int FitZoom(float aW, float aH, float pW, float pH)
{
    if (aW <= 0.0f || aH <= 0.0f || pW <= 0.0f || pH <= 0.0f)
        return 100;
    const float factor = aW / aH >= pW / pH ? aH / pH : aW / pW;
    return static_cast<int>(factor * 99.0f);
}

QString RemainingTimeText(float p, float t)
{
    const auto Tr = [](const char *text) { return QCoreApplication::translate("_QPreviewLabel", text); };
    const int r = static_cast<int>(t * 1.1f / 1000.0f * (1.0f - p) / p) + 1;
    const int minutes = r / 60;
    const int seconds = r % 60;
    const QString secondsText = QString::asprintf("%d", seconds) + QStringLiteral(" ") + Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Sekunden"));
    if (minutes > 1)
        return QString::asprintf("%d", minutes) + QStringLiteral(" ") + Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Minuten")) + QStringLiteral(" ") + secondsText;
    if (minutes == 1)
        return QString::asprintf("%d", minutes) + QStringLiteral(" ") + Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Minute")) + QStringLiteral(" ") + secondsText;
    return secondsText;
}

} // namespace PreviewMath

// --- scroll area ----------------------------------------------------------------------------

_QScrollArea::_QScrollArea(QWidget *parent) : QScrollArea(parent) {}

void _QScrollArea::mousePressEvent(QMouseEvent *event)
{
    setCursor(HDRCursor::ClosedHand);
    m_PressPosition = event->position().toPoint();
    m_iDragDistance = 0;
    m_bLeftPress = event->button() == Qt::LeftButton;
    m_iScrollStartX = horizontalScrollBar()->value();
    m_iScrollStartY = verticalScrollBar()->value();
    if (!m_bDragging) {
        m_bDragging = true;
        if (widget())
            widget()->update();
    }
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(true);
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!QApplication::overrideCursor()) {
        const QPoint position = event->position().toPoint();
        const qint32 dX = m_PressPosition.x() - position.x();
        const qint32 dY = m_PressPosition.y() - position.y();
        m_iDragDistance = dX * dX + dY * dY;
        emit cursorDrag(dX, dY, quint32(m_iScrollStartX), quint32(m_iScrollStartY));
    }
    QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    setCursor(HDRCursor::OpenHand);
    if (m_bDragging) {
        m_bDragging = false;
        if (widget())
            widget()->update();
    }
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::resizeEvent(QResizeEvent *event)
{
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}

// --- preview label ----------------------------------------------------------------------------

_QPreviewLabel::_QPreviewLabel(_QScrollArea *scrollArea, QWidget *loupeParent)
    : QLabel(scrollArea), m_pScrollArea(scrollArea)
{
    setMouseTracking(true);
    setScaledContents(true);
    m_pLoupe = new QLabel(loupeParent);
    m_pLoupe->setFixedSize(kLoupeSize, kLoupeSize);
    m_pLoupe->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pLoupe->hide();
}

_QPreviewLabel::~_QPreviewLabel()
{
    if (g_pPreviewImage == this)
        g_pPreviewImage = nullptr;
    // The loupe lives in the main window, which may outlive the label.
    delete m_pLoupe;
}

QPoint _QPreviewLabel::PixmapPosition(const QPointF &labelPoint) const
{
    const QPixmap picture = pixmap();
    const float s = width() > 0 && !picture.isNull() ? float(picture.width()) / float(width()) : 1.0f;
    return QPoint(static_cast<int>(labelPoint.x() * s), static_cast<int>(labelPoint.y() * s));
}

bool _QPreviewLabel::PipetteActive()
{
    return QApplication::overrideCursor() && Picker::PickingMode() == Picker::kPickingModePipette;
}

void _QPreviewLabel::mousePressEvent(QMouseEvent *event) { QLabel::mousePressEvent(event); }

void _QPreviewLabel::mouseReleaseEvent(QMouseEvent *event) { QLabel::mouseReleaseEvent(event); }

void _QPreviewLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = PixmapPosition(event->position());
    QRgb colour = 0;
    const QPixmap picture = pixmap();
    if (!picture.isNull() && QRect(QPoint(0, 0), picture.size()).contains(position))
        colour = picture.copy(position.x(), position.y(), 1, 1).toImage().pixel(0, 0);
    emit moveSignal(position, colour);
    if (PipetteActive())
        UpdateLoupe(position, event->globalPosition().toPoint());
    else
        m_pLoupe->hide();
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::wheelEvent(QWheelEvent *event)
{
    emit wheelZoom(event->angleDelta().y(), PixmapPosition(event->position()));
    event->accept();
}

void _QPreviewLabel::enterEvent(QEnterEvent *event)
{
    m_bPointerInside = true;
    m_pLoupe->setVisible(PipetteActive());
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent *event)
{
    m_bPointerInside = false;
    emit leaveSignal();
    m_pLoupe->hide();
    QLabel::leaveEvent(event);
}

void _QPreviewLabel::UpdateLoupe(const QPoint &p, const QPoint &globalPosition)
{
    const QPixmap picture = pixmap();
    if (!picture.isNull() && picture.width() >= 7 && picture.height() >= 7) {
        const int cx = std::clamp(p.x(), 3, picture.width() - 4);
        const int cy = std::clamp(p.y(), 3, picture.height() - 4);
        const QImage block = picture.copy(cx - 3, cy - 3, 7, 7).toImage().convertToFormat(QImage::Format_ARGB32);
        std::vector<unsigned int> source(49);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                source[size_t(y) * 7 + size_t(x)] = block.pixel(x, y);
        QImage grid(kLoupeSize, kLoupeSize, QImage::Format_ARGB32);
        if (!grid.isNull()) {
            MP_UI_previewPixelGrid(kLoupeSize, kLoupeSize, 7, 7, source.data(),
                                   reinterpret_cast<unsigned int *>(grid.bits()));
            m_pLoupe->setPixmap(QPixmap::fromImage(grid));
        }
    }
    if (QWidget *host = m_pLoupe->parentWidget())
        m_pLoupe->move(host->mapFromGlobal(globalPosition + QPoint(10, 10)));
    m_pLoupe->raise();
    m_pLoupe->show();
}

void _QPreviewLabel::paintEvent(QPaintEvent *)
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetDisplayQualityMode() == 1);
    painter.drawPixmap(QRect(0, 0, width(), height()), picture, QRect(0, 0, picture.width(), picture.height()));
    PaintNavigator(painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PaintTexts(painter);
}

void _QPreviewLabel::PaintNavigator(QPainter &painter)
{
    const int W = m_pScrollArea->width();
    const int H = m_pScrollArea->height();
    const int w = width();
    const int h = height();
    const QPixmap picture = pixmap();
    const int pw = picture.width();
    const int ph = picture.height();
    const bool larger = w > W || h > H;
    if (!m_pScrollArea->IsDragging() || !larger
        || !(m_bNavigator || m_pScrollArea->IsLeftPress() || m_pScrollArea->DragDistance() > 24)) {
        m_bNavigator = false;
        return;
    }
    m_bNavigator = true;
    int nw = std::clamp(static_cast<int>(W * 0.3), 0, pw);
    int nh = std::clamp(static_cast<int>(H * 0.3), 0, ph);
    IExposure::GetScaledSize(nw, nh, unsigned(pw), unsigned(ph));
    if (nw <= 0 || nh <= 0)
        return;

    QWidget *viewport = m_pScrollArea->viewport();
    const QPoint m = mapFrom(viewport, QPoint(25, H - nh - 25));
    const int x = m.x() < 0 ? 25 : m.x();
    const int y = m.y() <= h - nh - 22 ? m.y() : h - nh - 25;

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen(Qt::gray, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(x - 6, y - 6), QPoint(x + nw + 4, y + nh + 4)).adjusted(0, 0, -1, -1));
    pen.setColor(Qt::darkGray);
    painter.setPen(pen);
    const QRect frame(QPoint(x - 5, y - 5), QPoint(x + nw + 4, y + nh + 4));
    painter.fillRect(frame, QColor(QRgb(unsigned(MP_UI_GetBackgroundColor()))).darker(300));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    const QPixmap thumbnail = picture.scaled(2 * nw, 2 * nh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  .scaled(nw, nh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(x, y, thumbnail);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(QRect(QPoint(x, y), QPoint(x + nw - 1, y + nh - 1)), QColor(0, 0, 0, 128));

    const QPoint v = mapFrom(viewport, QPoint(0, 0));
    const QPoint e = mapFrom(viewport, QPoint(W, H));
    const int vx = std::max(0, v.x());
    const int vy = std::max(0, v.y());
    const int left = static_cast<int>(float(vx) / w * nw);
    const int top = static_cast<int>(float(vy) / h * nh);
    const int right = static_cast<int>(float(std::min(e.x(), w)) / w * nw);
    const int bottom = static_cast<int>(float(std::min(e.y(), h)) / h * nh);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(x + left, y + top, right - left, bottom - top), thumbnail,
                       QRect(left, top, right - left, bottom - top));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setPen(QPen(QColor(224, 224, 255), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(x + left, y + top), QPoint(x + right - 1, y + bottom - 1)));
}

void _QPreviewLabel::PaintTextLine(QPainter &painter, const QString &text, int pointSize, int band,
                                   const QColor &colour)
{
    const int W = m_pScrollArea->width();
    const int H = m_pScrollArea->height();
    const int extra = std::max(0, H - height());
    const QPoint topLeft = mapFrom(m_pScrollArea->viewport(), QPoint(0, 30));
    const QRect rect(topLeft, QSize(W, band + extra));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    painter.setFont(font);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::black);
    painter.drawText(rect.translated(2, 2), Qt::AlignCenter, text);
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignCenter, text);
}

void _QPreviewLabel::PaintTexts(QPainter &painter)
{
    const auto Tr = [](const char *text) { return QCoreApplication::translate("_QPreviewLabel", text); };
    const int smart = MP_UI_GetShowSmartNoiseTextMode();
    if (smart > 0) {
        QString text = Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Optimale Entrauschung wird ermittelt"));
        for (int i = 0; i < smart; ++i)
            text = QStringLiteral(".") + text + QStringLiteral(".");
        PaintTextLine(painter, text, 18, 72, Qt::white);
    }
    const int mode = MP_UI_GetShowPreviewGenerationMode();
    if (mode <= 0)
        return;
    const float progress = MP_UI_GetPreviewGenerationProgress();
    const float time = MP_UI_GetPreviewGenerationProgressTime();
    QString line1;
    QString line2;
    if (mode == 1) {
        line1 = Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Vorschaubilder werden erzeugt"));
        line2 = Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Bitte einen Moment Geduld"));
    } else if (mode == 2) {
        line1 = Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Galerie wird erstellt"));
        line2 = Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "ESC zum abbrechen"));
    }
    if (mode == 1 || mode == 2)
        line1 += QString::asprintf(" ... %3.0f%%", progress * 100.0f);
    const int dots = static_cast<int>(progress * 10.0f);
    for (int i = 0; i < dots; ++i)
        line2 = QStringLiteral(". ") + line2 + QStringLiteral(" .");
    PaintTextLine(painter, line1, 18, 30, Qt::white);
    PaintTextLine(painter, line2, 12, 72, QColor(255, 255, 192));
    if (progress > 0.0f && time > 0.0f)
        PaintTextLine(painter,
                      Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "verbleibende Berechnungszeit")) + QStringLiteral(": ")
                          + PreviewMath::RemainingTimeText(progress, time),
                      11, 114, Qt::white);
}
