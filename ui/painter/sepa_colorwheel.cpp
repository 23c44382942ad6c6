#include "ui/painter/sepa_colorwheel.h"

#include "ui/widgets/cursor.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helperexceptions.h"
#include "ui/widgets/helpermath.h"
#include "ui/widgets/widgetlog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

namespace {

QString ToolTip(const char *key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("CSePa_ColorWheel", key)
           + QStringLiteral("</p></H3><p></p>");
}

float wrapDegrees(float a) { return Helper::MathNormalizeAngleDeg(a); }

} // namespace

// --- disc --------------------------------------------------------------------------------------

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel *wheel) : GUI::iCBaseLabel(wheel), m_pWheel(wheel)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
}

CSePa_ColorWheelLabel::~CSePa_ColorWheelLabel()
{
    for (int i = 0; i < 2; ++i) {
        m_Images[i] = QImage();
        m_Buffers[i].Destroy();
    }
}

void CSePa_ColorWheelLabel::EnableMode(int mode)
{
    const int index = mode == eGRATING ? 1 : 0;
    if (index == m_iMode)
        return;
    m_iMode = index;
    CreateImagesGuarded("CSePa_ColorWheelLabel::EnableMode()");
    update();
}

void CSePa_ColorWheelLabel::SetPixel(QPainter &painter, const QPoint &p, const QColor &a, const QColor &b,
                                     const QColor &w, float t, float s)
{
    QColor c = Helper::MathLerp<QColor>(a, b, t);
    c = Helper::MathNormalizeColorMax(c);
    c = Helper::MathLerp<QColor>(c, w, s);
    painter.setPen(c);
    painter.drawPoint(p);
}

void CSePa_ColorWheelLabel::sDrawDisc(QImage &image, int radius, const QPoint &centre, bool grating)
{
    if (radius < 0)
        return;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(Qt::white);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const float dx = float(x - centre.x()), dy = float(y - centre.y());
            const float d = std::sqrt(dx * dx + dy * dy);
            float s = 1.0f - d / float(radius);
            if (!(s >= 0.0f))
                continue;
            if (grating)
                s = float(int(5.5f * s)) / 5.0f;
            float a = wrapDegrees(std::atan2(float(centre.y() - y), float(x - centre.x())) * 57.295776f);
            a = wrapDegrees(a - 90.0f);
            if (grating)
                a = float(Helper::MathQuantise(int(a), 12));
            const float h = a / 120.0f;
            if (h < 1.0f)
                SetPixel(painter, QPoint(x, y), red, blue, white, h, s);
            else if (h < 2.0f)
                SetPixel(painter, QPoint(x, y), blue, green, white, h - 1.0f, s);
            else
                SetPixel(painter, QPoint(x, y), green, red, white, h - 2.0f, s);
        }
    }
}

void CSePa_ColorWheelLabel::CreateImages()
{
    GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::CreateImage()"));
    const int side = std::min(width(), height());
    if (side < 1)
        throw Helper::CExceptionInvalidParameter();
    for (int i = 0; i < 2; ++i) {
        Helper::CARGB32Buffer &buffer = m_Buffers[i];
        if (buffer.HasData() && buffer.Capacity() >= std::size_t(side) * side) {
            buffer.Create(side, side);
            continue;
        }
        buffer.Destroy();
        buffer.Create(side, side);
        m_Images[i] = QImage(reinterpret_cast<uchar *>(buffer.Buffer()), side, side, qsizetype(side) * 4,
                             QImage::Format_ARGB32);
        m_iRadius = side / 2 - 16;
        m_ptCenter = QPoint(width() / 2, height() / 2);
        sDrawDisc(m_Images[i], m_iRadius, m_ptCenter, i == 1);
    }
    SetCurrentColorPos();
}

void CSePa_ColorWheelLabel::CreateImagesGuarded(const char *where)
{
    try {
        CreateImages();
    } catch (const Helper::CExceptionInvalidParameter &e) {
        GUI::LogLine(QLatin1String(where) + QStringLiteral(" -> ") + QLatin1String(e.what()) +
                     QStringLiteral(": the previous picture stays."));
    }
}

QColor CSePa_ColorWheelLabel::GetColor(const QPoint &p) const
{
    if (m_iMode != 0 && m_iMode != 1)
        return QColor(0, 0, 0, 0);
    const QImage &img = m_Images[m_iMode];
    if (img.isNull() || !img.rect().contains(p))
        return QColor(0, 0, 0, 0);
    return QColor::fromRgba(img.pixel(p));
}

bool CSePa_ColorWheelLabel::IsHittingImage(const QPoint &p) const { return GetColor(p).alpha() > 0; }

void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    m_ptMarker = QPoint(0, 0);
    QColor c = m_pWheel->CurrentColor();
    if (c.red() == 0 && c.green() == 0 && c.blue() == 0)
        return;
    if (m_iMode != 0 && m_iMode != 1)
        return;
    if (m_iMode == 1)
        c = Helper::MathNormalizeColorMax(c);
    const QImage &img = m_Images[m_iMode];
    int best = INT_MAX;
    qint64 count = 0, sx = 0, sy = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (!IsHittingImage(QPoint(x, y)))
                continue;
            const int d = Helper::MathDist(c, GetColor(QPoint(x, y)));
            if (d < best) {
                best = d;
                count = 1;
                sx = x;
                sy = y;
            } else if (d == best) {
                ++count;
                sx += x;
                sy += y;
            }
        }
    }
    if (count > 0) {
        m_ptMarker = QPoint(int(std::floor(double(sx) / count + 0.5)), int(std::floor(double(sy) / count + 0.5)));
        GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: %1")
                         .arg(best));
    }
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if ((m_iMode == 0 || m_iMode == 1) && !m_Images[m_iMode].isNull())
        painter.drawImage(QPoint(0, 0), m_Images[m_iMode]);
    if (m_ptMarker != QPoint(0, 0)) {
        painter.setPen(QColor(Qt::white));
        GUI::DrawShadowedCross2(painter, QPointF(m_ptMarker), 16.0f, -1);
    }
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent *event)
{
    GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::resizeEvent()"));
    CreateImagesGuarded("CSePa_ColorWheelLabel::resizeEvent()");
    GUI::iCBaseLabel::resizeEvent(event);
}

void CSePa_ColorWheelLabel::showEvent(QShowEvent *event)
{
    GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::showEvent()"));
    CreateImagesGuarded("CSePa_ColorWheelLabel::showEvent()");
    GUI::iCBaseLabel::showEvent(event);
}

void CSePa_ColorWheelLabel::mouseMoveEvent(QMouseEvent *event)
{
    m_bHover = IsHittingImage(event->position().toPoint());
    UpdateCursor();
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_ColorWheelLabel::leaveEvent(QEvent *event)
{
    GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::leaveEvent()"));
    m_bHover = false;
    UpdateCursor();
    GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent *event)
{
    GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::mousePressEvent()"));
    if (m_bHover && (m_iMode == 0 || m_iMode == 1)) {
        QColor c = GetColor(event->position().toPoint());
        c.setAlpha(255);
        emit SigColorSelect(c);
    }
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_ColorWheelLabel::SetCursor(const QCursor &cursor)
{
    const QCursor *active = QApplication::overrideCursor();
    if (active) {
        if (active->shape() == cursor.shape() && active->pixmap().cacheKey() == cursor.pixmap().cacheKey())
            return;
        QApplication::changeOverrideCursor(cursor);
        GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor changed."));
    } else {
        QApplication::setOverrideCursor(cursor);
        GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor set."));
    }
}

void CSePa_ColorWheelLabel::UpdateCursor()
{
    if (m_bHover) {
        SetCursor(HDRCursor::Pipette);
    } else if (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
        GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor restored."));
    }
}

// --- page ------------------------------------------------------------------------------------------

CSePa_ColorWheel::CSePa_ColorWheel(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacerItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    auto *discRow = new QHBoxLayout();
    discRow->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new CSePa_ColorWheelLabel(this);
    discRow->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    layout->addLayout(discRow);
    layout->addSpacerItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    auto *bottom = new QHBoxLayout();
    bottom->setContentsMargins(0, 0, 0, 0);
    m_pGrating = new QPushButton(this);
    m_pGrating->setFixedSize(34, 34);
    m_pGrating->setIcon(QIcon::fromTheme(QStringLiteral("SP_3D_ColorCircle")));
    m_pGrating->setCheckable(true);
    m_pGrating->setChecked(false);
    m_pGrating->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CSePa_ColorWheel", "tooltip Selective Painter Window Color Wheel Grating")));
    bottom->addWidget(m_pGrating, 0, Qt::AlignLeft);
    m_pClose = new QPushButton(QCoreApplication::translate("CSePa_ColorWheel", "Schließen"), this);
    m_pClose->setFixedSize(212, 34);
    m_pClose->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CSePa_ColorWheel", "tooltip Selective Painter Window Close Color Wheel")));
    bottom->addWidget(m_pClose, 0, Qt::AlignRight);
    layout->addLayout(bottom);
    connect(m_pGrating, &QPushButton::clicked, this, &CSePa_ColorWheel::OnGrating);
    connect(m_pClose, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
    connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
}

CSePa_ColorWheel::~CSePa_ColorWheel()
{
    delete m_pLabel;
    m_pLabel = nullptr;
}

void CSePa_ColorWheel::Init(int colorId, const QColor &color)
{
    m_iColorId = colorId;
    m_Color = color;
}

void CSePa_ColorWheel::AdjustImageSize()
{
    const int side = int(float(std::min(width(), height())) * 0.75f);
    m_pLabel->setFixedSize(side, side);
}

void CSePa_ColorWheel::resizeEvent(QResizeEvent *event)
{
    AdjustImageSize();
    QWidget::resizeEvent(event);
}

void CSePa_ColorWheel::showEvent(QShowEvent *event)
{
    AdjustImageSize();
    QWidget::showEvent(event);
}

void CSePa_ColorWheel::OnGrating()
{
    GUI::LogLine(QStringLiteral("CSePa_ColorWheel::OnGrating()"));
    EnableMode(m_pGrating->isChecked() ? CSePa_ColorWheelLabel::eGRATING : CSePa_ColorWheelLabel::eSMOOTH);
}

void CSePa_ColorWheel::OnColorSelect(QColor color)
{
    GUI::LogLine(QStringLiteral("CSePa_ColorWheel::OnColorSelect()"));
    emit SigColorSelect(m_iColorId, color);
    emit SigClose();
}

void CSePa_ColorWheel::OnClose()
{
    GUI::LogLine(QStringLiteral("CSePa_ColorWheel::OnClose()"));
    emit SigClose();
}
