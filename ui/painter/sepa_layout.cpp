#include "ui/painter/sepa_layout.h"

#include "MP_convert.h"
#include "MP_zoom.h"
#include "ui/painter/selectivepainter.h"
#include "ui/painter/sepa_colorwheel.h"
#include "ui/painter/sepa_image.h"
#include "ui/widgets/compoundslider.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helperexceptions.h"
#include "ui/widgets/helpermath.h"
#include "ui/widgets/widgetlog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <vector>

namespace {

QString ToolTip(const char *context, const char *key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate(context, key) + QStringLiteral("</p></H3><p></p>");
}

} // namespace

// --- central area -------------------------------------------------------------------------------

CSePa_CentralControls::CSePa_CentralControls(CSelectivePainter *dialog) : GUI::CSectionFrame(dialog), m_pDialog(dialog)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *layout = new QVBoxLayout(this);
    m_pStack = new QStackedWidget(this);
    layout->addWidget(m_pStack);
    m_pImagePage = new QWidget(m_pStack);
    m_pImagePage->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *imageLayout = new QVBoxLayout(m_pImagePage);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    m_pCanvas = new CSePa_Image(dialog, m_pImagePage);
    imageLayout->addWidget(m_pCanvas);
    m_pStack->addWidget(m_pImagePage);
    m_pSelector = new CSePa_Selector(m_pStack);
    m_pStack->addWidget(m_pSelector);
    m_pColorWheel = new CSePa_ColorWheel(m_pStack);
    m_pStack->addWidget(m_pColorWheel);
    connect(m_pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
    connect(m_pColorWheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
    m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pEscape->setContext(Qt::WindowShortcut);
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
}

void CSePa_CentralControls::Init()
{
    ShowArea(eIMAGE);
    m_pCanvas->Init();
}

void CSePa_CentralControls::Exit() { m_pCanvas->Exit(); }

void CSePa_CentralControls::Update(quint32 flags) { m_pCanvas->Update(flags); }

void CSePa_CentralControls::CreateShortcuts(CShortcutHelper *helper)
{
    if (helper)
        m_pCanvas->CreateShortcuts(helper);
}

void CSePa_CentralControls::ShowArea(int area)
{
    m_pEscape->setEnabled(area == eSELECTOR || area == eCOLORWHEEL);
    m_pStack->setCurrentIndex(area);
}

bool CSePa_CentralControls::IsImageActive() const { return m_pStack->currentIndex() == eIMAGE; }

void CSePa_CentralControls::OnOpenSelector(int index)
{
    m_pSelector->Init(index);
    ShowArea(eSELECTOR);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnOpenColorWheel(int id, QColor colour)
{
    GUI::LogLine(QStringLiteral("CSePa_CentralControls::OnOpenColorWheel(): %1 -> %2").arg(id).arg(colour.rgba(), 0, 16));
    m_pColorWheel->Init(id, colour);
    ShowArea(eCOLORWHEEL);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnCloseCentralControls()
{
    GUI::LogLine(QStringLiteral("CSePa_CentralControls::OnCloseCentralControls()"));
    ShowArea(eIMAGE);
    emit SigUpdate(0);
}

// --- radar ---------------------------------------------------------------------------------------

CSePa_Radar::CSePa_Radar(CSelectivePainter *dialog, QWidget *parent) : GUI::iCBaseLabel(parent), m_pDialog(dialog)
{
    setMouseTracking(true);
    iSetBorderSize(3);
    Reset();
}

void CSePa_Radar::Init()
{
    Exit();
    Reset();
}

void CSePa_Radar::Exit() { setPixmap(QPixmap()); }

void CSePa_Radar::Reset()
{
    m_bDragging = false;
    m_rcImage = QRect();
    m_ZoomArea = Helper::CRectF(0, 0, 1, 1);
}

void CSePa_Radar::Update(quint32 flags)
{
    if (flags & 0x02) {
        try {
            UpdateImage();
        } catch (const Helper::CExceptionInvalidParameter &e) {
            GUI::LogLine(QStringLiteral("CSePa_Radar::Update() -> ") + QLatin1String(e.what())
                         + QStringLiteral(": the previous overview stays."));
        }
    }
    update();
}

void CSePa_Radar::UpdateImage()
{
    const Helper::SImageMetric src = m_pDialog->GetSourceImage();
    const QRect contents = iContentsRect();
    if (!src.IsValid() || contents.isEmpty())
        return;
    const QSize size = Helper::MathAdjustAspect(contents.size(), QSize(src.m_Size));
    if (size.width() < 1 || size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    const std::size_t n = std::size_t(size.width()) * size.height();
    std::vector<unsigned short> rgb(n * 3);
    QImage image(size, QImage::Format_ARGB32);
    MP_MT_zoomPreviewPicture(src.m_pBuffer, rgb.data(), float(size.width()), float(size.height()), float(size.width()),
                             float(src.m_Size.width()), float(src.m_Size.height()), 0.0f, 0.0f,
                             float(src.m_Size.width()), float(src.m_Size.height()));
    MP_UI_ConvertRGB48toARGB8888(size.width(), size.height(), rgb.data(), image.bits());
    setPixmap(QPixmap::fromImage(image));
}

void CSePa_Radar::CalcParam()
{
    m_rcImage = QRect();
    const QRect safe = iSafeContentsRect();
    const QRect pix = iPixmapRect();
    if (safe.isEmpty() || pix.isEmpty())
        return;
    const QSize size = Helper::MathAdjustAspect(safe.size(), pix.size());
    const int dx = Helper::MathRound(float(std::max(0, safe.width() - size.width())) * 0.5f);
    const int dy = Helper::MathRound(float(std::max(0, safe.height() - size.height())) * 0.5f);
    m_rcImage = QRect(safe.topLeft() + QPoint(dx, dy), size);
}

QPoint CSePa_Radar::iMapToImageAera(const QPointF &f) const
{
    if (m_rcImage.width() <= 1 || m_rcImage.height() <= 1)
        return QPoint(0, 0);
    return QPoint(m_rcImage.left() + Helper::MathRound(float(m_rcImage.right() - m_rcImage.left()) * float(f.x())),
                  m_rcImage.top() + Helper::MathRound(float(m_rcImage.bottom() - m_rcImage.top()) * float(f.y())));
}

QRect CSePa_Radar::iMapToImageAera(const Helper::CRectF &r) const
{
    return QRect(iMapToImageAera(QPointF(r.x(), r.y())), iMapToImageAera(QPointF(r.x() + r.width(), r.y() + r.height())));
}

QPointF CSePa_Radar::GetImagePosRel(const QPoint &p) const
{
    const QRect contents = iContentsRect();
    if (m_rcImage.isEmpty() || contents.isEmpty())
        return QPointF(-1, -1);
    const QPointF uv = iMousePosToRel(p);
    const int x = Helper::MathClamp(Helper::MathRound(float(-m_rcImage.left()) + float(contents.width() - 1) * float(uv.x())),
                                    -m_rcImage.left(), contents.width() - 1 - m_rcImage.left());
    const int y = Helper::MathClamp(Helper::MathRound(float(-m_rcImage.top()) + float(contents.height() - 1) * float(uv.y())),
                                    -m_rcImage.top(), contents.height() - 1 - m_rcImage.top());
    return QPointF(double(x) / m_rcImage.width(), double(y) / m_rcImage.height());
}

void CSePa_Radar::paintEvent(QPaintEvent *)
{
    CalcParam();
    const QRect contents = iContentsRect();
    if (m_rcImage.isEmpty() || contents.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(contents, iBackgroundColor());
    const QPixmap pix = pixmap();
    if (!pix.isNull())
        painter.drawPixmap(m_rcImage, pix);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    const QRect area = iMapToImageAera(m_ZoomArea);
    if (area.width() >= 5 && area.height() >= 5)
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    else
        GUI::DrawCross(painter, QPointF((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2), 6.0f);
}

void CSePa_Radar::mousePressEvent(QMouseEvent *event)
{
    m_bDragging = true;
    emit SigSetZoomCenter(GetImagePosRel(event->position().toPoint()));
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragging)
        emit SigSetZoomCenter(GetImagePosRel(event->position().toPoint()));
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_Radar::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDragging = false;
    GUI::iCBaseLabel::mouseReleaseEvent(event);
}

void CSePa_Radar::wheelEvent(QWheelEvent *event)
{
    emit SigWheel(event->angleDelta().y());
    QWidget::wheelEvent(event);
}

// --- navigation section -------------------------------------------------------------------------------

CSePa_MainControls::CSePa_MainControls(CSelectivePainter *dialog) : CSePa_ControlBase<GUI::CSectionFrame>(dialog)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);
    m_pRadar = new CSePa_Radar(dialog, this);
    m_pRadar->setFixedSize(324, 243);
    layout->addWidget(m_pRadar, 4);
    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    row->addSpacing(6);
    m_p1To1 = new QPushButton(this);
    m_p1To1->setFixedSize(30, 30);
    m_p1To1->setIcon(QIcon::fromTheme(QStringLiteral("SP_1zu1"), QIcon()));
    m_p1To1->setToolTip(ToolTip("CSePa_MainControls", QT_TRANSLATE_NOOP("CSePa_MainControls", "tooltip Selective Painter Window 1-Zu-1 Zoom")));
    row->addWidget(m_p1To1, 0, Qt::AlignLeft);
    m_pZoom = new GUI::CSlider(this, QCoreApplication::translate("CSePa_MainControls", "Zoom"), QStringLiteral("-"),
                               QStringLiteral("+"));
    m_pZoom->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pZoom->setFixedWidth(276);
    m_pZoom->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoom->setToolTip(ToolTip("CSePa_MainControls", QT_TRANSLATE_NOOP("CSePa_MainControls", "tooltip Selective Painter Window Zoom")));
    m_pZoom->SetResetValueFloat(0.0f);
    m_pZoom->SetSmoothUpdate(true);
    row->addWidget(m_pZoom, 0, Qt::AlignRight);
    row->addSpacing(2);
    connect(m_p1To1, &QPushButton::pressed, dialog->Canvas(), &CSePa_Image::OnZoom1To1);
    connect(m_pZoom, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
}

void CSePa_MainControls::Init()
{
    Exit();
    m_pRadar->Init();
}

void CSePa_MainControls::Exit() { m_pRadar->Exit(); }

void CSePa_MainControls::OnZoom() { m_pSelectivePainter->Canvas()->SetZoomStrengthRel(m_pZoom->GetValueFloat()); }

void CSePa_MainControls::Update(quint32 flags)
{
    m_pRadar->Update(flags);
    CSePa_Image *canvas = m_pSelectivePainter->Canvas();
    m_pZoom->SetValueFloat(canvas->GetZoomStrengthRel(), true);
    m_p1To1->setEnabled(!canvas->Is1To1Zoom());
    CSePa_ControlBase<GUI::CSectionFrame>::Update();
}

// --- bottom section -----------------------------------------------------------------------------------------

CSePa_PageControls::CSePa_PageControls(CSelectivePainter *dialog) : CSePa_ControlBase<GUI::CSectionFrame>(dialog)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 14, 12, 18);
    m_pClose = new QPushButton(QCoreApplication::translate("CSePa_PageControls", "Schließen"), this);
    m_pClose->setFixedSize(330, 34);
    m_pClose->setToolTip(ToolTip("CSePa_PageControls", QT_TRANSLATE_NOOP("CSePa_PageControls", "tooltip Selective Painter Window Close")));
    layout->addWidget(m_pClose, 0, Qt::AlignHCenter);
    connect(m_pClose, &QPushButton::clicked, dialog, &CSelectivePainter::OnClose);
}
