#include "ui/editors/srcompareimage.h"

#include "MP_calc.h"
#include "MP_colortemp.h"
#include "MP_convert.h"
#include "MP_display.h"
#include "MP_zoom.h"
#include "ui/editors/srcomparewindow.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helpermath.h"
#include "ui/widgets/widgetlog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace {

QColor Opaque(int rgb) { return QColor(QRgb(0xFF000000u | (unsigned(rgb) & 0xFFFFFFu))); }

void DrawBevel(QPainter &painter, const QRect &r) { GUI::DrawRectangle(painter, r, Qt::gray, Qt::darkGray); }

} // namespace

const QPointF CSuRe_Image::fINITIAL_PIC_CENTER_POS(0.5, 0.5);

CSuRe_Image::CSuRe_Image(CSRCompareWindow *pOwner) : GUI::CBaseLabel(pOwner), m_pOwner(pOwner)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    Reset();
}

CSuRe_Image::~CSuRe_Image() { Exit(); }

void CSuRe_Image::Reset()
{
    m_Geometry.Reset(fINITIAL_PIC_CENTER_POS);
    m_ptLastPointer = QPoint(-1, -1);
    m_iMouseMode = eIDLE;
}

void CSuRe_Image::ResetPicTranslation()
{
    m_Geometry.ResetPicTranslation();
    m_iMouseMode = eIDLE;
}

void CSuRe_Image::Exit()
{
    m_imgMainCheckerboard = QImage();
    m_MainCheckerboardBuffer.Destroy();
    m_imgMain = QImage();
    m_MainBuffer.Destroy();
    m_imgRadar = QImage();
    m_RadarBuffer.Destroy();
    m_imgZoom = QImage();
    m_ZoomBuffer.Destroy();
    m_imgZoomCheckerboard = QImage();
    m_ZoomCheckerboardBuffer.Destroy();
}

bool CSuRe_Image::ShowRadar() const { return IsRadarNeeded() && m_pOwner->TopControls()->IsRadarEnabled(); }

bool CSuRe_Image::ShowZoom() const { return m_pOwner->TopControls()->IsZoomEnabled(); }

void CSuRe_Image::Update(unsigned uiUpdateFlags)
{
    const MP_SRCOMPARE_DATA &record = m_pOwner->Record();
    m_Geometry.SetSource(record.processedWidth, record.processedHeight);
    m_Geometry.SetDisplayMode(m_pOwner->TopControls()->DisplayMode());
    m_Geometry.SetWidgetSize(size());

    if (uiUpdateFlags & SuRe::uiCHECKERBOARD) {
        CreateCheckerboard(m_Geometry.MainFrame(), iMAIN_CHECKERBOARD_LEVEL, m_MainCheckerboardBuffer,
                           m_imgMainCheckerboard);
        CreateCheckerboard(m_Geometry.ZoomArea(), iZOOM_CHECKERBOARD_LEVEL, m_ZoomCheckerboardBuffer,
                           m_imgZoomCheckerboard);
    }
    if (uiUpdateFlags & SuRe::uiGEOMETRY) {
        const QPointF centre = (uiUpdateFlags & SuRe::uiINITIAL_CENTER)
                                   ? QPointF(record.initialCentreX, record.initialCentreY)
                                   : m_Geometry.PicCenter();
        InitPicTranslation(centre);
    }
    if (uiUpdateFlags & SuRe::uiZOOM_RESET)
        ResetZoom();

    bool bRepaint = (uiUpdateFlags & SuRe::uiREPAINT) != 0;
    if (!m_Geometry.MainFrame().isEmpty()) {
        m_Geometry.PlaceRadar();
        if ((uiUpdateFlags & SuRe::uiRADAR) && UpdateRadarImage())
            bRepaint = true;
    }
    if (m_Geometry.PlacePicture()) {
        if ((uiUpdateFlags & SuRe::uiIMAGE) && UpdateImage())
            bRepaint = true;
        m_Geometry.UpdateRadarNeeded();
    }
    if ((uiUpdateFlags & SuRe::uiZOOM) && UpdateZoom(m_ptLastPointer) && UpdateZoomImage())
        bRepaint = true;
    if (bRepaint)
        repaint();
}

// --- rendering -----------------------------------------------------------------------------------

unsigned int *CSuRe_Image::GrowBitmap(Helper::CGrowingBuffer<unsigned int> &buffer, QImage &image, int width,
                                      int height)
{
    if (width < 1 || height < 1)
        return nullptr;
    if (!buffer.Data() || buffer.Count() < std::size_t(width) * std::size_t(height))
        image = QImage(); // it wraps the memory that is about to go
    return buffer.Get(width, height);
}

QImage CSuRe_Image::WrapBitmap(unsigned int *pixels, int width, int height)
{
    // Every pixel is opaque, so the premultiplied form holds the same words
    // and paints without a conversion.
    return QImage(reinterpret_cast<uchar *>(pixels), width, height, 4 * width, QImage::Format_ARGB32_Premultiplied);
}

bool CSuRe_Image::RenderRecord(unsigned int *pixels, int width, int height, int splitColumn,
                               const SSuRe_Range &range, double widthFactor)
{
    MP_SRCOMPARE_DATA &record = m_pOwner->Record();
    const CSuRe_TopControls *controls = m_pOwner->TopControls();
    record.output = pixels;
    record.outputWidth = width;
    record.outputHeight = height;
    record.splitColumn = splitColumn;
    record.top = float(range.y);
    record.left = float(widthFactor * range.x);
    record.bottom = float(range.y + range.height);
    record.right = float(widthFactor * (range.x + range.width));
    record.mode = int(controls->DisplayMode());
    record.quality = controls->Quality() == 1 ? 1 : 0;
    return MP_UI_CalcSRCompareViewBitmap(&record) == 0;
}

bool CSuRe_Image::UpdateImage()
{
    if (!m_Geometry.PrepareImage())
        return false;
    const QRect visible = m_Geometry.VisiblePart();
    unsigned int *pixels = GrowBitmap(m_MainBuffer, m_imgMain, visible.width(), visible.height());
    if (!pixels)
        return false;
    const double factor = m_Geometry.IsSideBySide() ? 2.0 : 1.0;
    if (!RenderRecord(pixels, visible.width(), visible.height(), m_Geometry.SplitColumn(),
                      m_Geometry.CurrentViewRange(), factor))
        return false;
    m_imgMain = WrapBitmap(pixels, visible.width(), visible.height());
    return true;
}

bool CSuRe_Image::UpdateRadarImage()
{
    const QRect radar = m_Geometry.RadarImage();
    const MP_SRCOMPARE_DATA &record = m_pOwner->Record();
    if (radar.isEmpty() || !record.processed || record.processedWidth < 1 || record.processedHeight < 1)
        return false;
    const int w = radar.width(), h = radar.height();
    Helper::CRGB48Buffer scaled;
    scaled.Create(w, h);
    MP_MT_zoomPreviewPicture(record.processed, scaled.Buffer(), float(w), float(h), float(w),
                             float(record.processedWidth), float(record.processedHeight), 0.0f, 0.0f,
                             float(record.processedWidth), float(record.processedHeight));
    unsigned int *pixels = GrowBitmap(m_RadarBuffer, m_imgRadar, w, h);
    if (!pixels)
        return false;
    MP_UI_ConvertRGB48toARGB8888(w, h, scaled.Buffer(), pixels);
    m_imgRadar = WrapBitmap(pixels, w, h);
    scaled.Destroy();
    return true;
}

bool CSuRe_Image::UpdateZoom(const QPoint &pos)
{
    return m_Geometry.UpdateZoom(pos, ShowRadar(), m_pOwner->TopControls()->ZoomMode());
}

bool CSuRe_Image::UpdateZoomImage()
{
    const QRect zoom = m_Geometry.ZoomImage();
    if (m_Geometry.ZoomArea().isEmpty() || zoom.isEmpty())
        return false;
    unsigned int *pixels = GrowBitmap(m_ZoomBuffer, m_imgZoom, zoom.width(), zoom.height());
    if (!pixels)
        return false;
    if (!RenderRecord(pixels, zoom.width(), zoom.height(), m_Geometry.ZoomSplitColumn(), m_Geometry.ZoomRange(), 1.0))
        return false;
    m_imgZoom = WrapBitmap(pixels, zoom.width(), zoom.height());
    return true;
}

bool CSuRe_Image::CreateCheckerboard(const QRect &rect, int level, Helper::CARGB32Buffer &buffer, QImage &image)
{
    if (rect.isEmpty())
        return false;
    image = QImage();
    buffer.Create(rect.width(), rect.height());
    Helper::MemFill<unsigned int>(buffer.Buffer(), unsigned(buffer.ElementCount()), 0u);
    image = WrapBitmap(buffer.Buffer(), rect.width(), rect.height());
    if (image.isNull())
        return false;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), Opaque(MP_UI_GetCheckerBoardColor(level - 10)));
    const QColor cell = Opaque(MP_UI_GetCheckerBoardColor(level));
    for (int row = 0; row * iCHECKERBOARD_CELL < image.height(); ++row) {
        // Row 0 begins with a base-coloured cell, row 1 with a cell-coloured one.
        for (int x = (1 - row % 2) * iCHECKERBOARD_CELL; x < image.width(); x += 2 * iCHECKERBOARD_CELL)
            painter.fillRect(QRect(x, row * iCHECKERBOARD_CELL, iCHECKERBOARD_CELL, iCHECKERBOARD_CELL), cell);
    }
    return true;
}

void CSuRe_Image::DrawSeparator(QPainter &painter, const QRect &r)
{
    if (r.isEmpty())
        return;
    const int x = r.left() + r.width() / 2;
    painter.save();
    painter.setPen(QPen(Opaque(MP_UI_GetLineColor(1)), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(x, r.top(), x, r.bottom() + 1);
    painter.setPen(QPen(Opaque(MP_UI_GetLineColor(2)), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(x, r.top(), x, r.bottom() + 1);
    painter.restore();
}

// --- painting ------------------------------------------------------------------------------------

void CSuRe_Image::paintEvent(QPaintEvent *)
{
    const CSuRe_Geometry &g = m_Geometry;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor dark = Opaque(MP_UI_GetBackgroundColor()).darker(300);
    painter.fillRect(g.WidgetRect(), dark);
    if (!m_imgMainCheckerboard.isNull() && !g.MainFrame().isEmpty())
        painter.drawImage(g.MainFrame().topLeft(), m_imgMainCheckerboard);

    if (!g.VisiblePart().isEmpty() && !m_imgMain.isNull()) {
        painter.drawImage(g.VisiblePart().topLeft() + ImageDrawTranslation(), m_imgMain);
        DrawSeparator(painter, g.WidgetRect());
        DrawBevel(painter, g.WidgetRect());
    }

    if (!g.RadarImage().isEmpty() && !g.RadarViewport().isEmpty() && !m_imgRadar.isNull() && ShowRadar()) {
        painter.fillRect(g.RadarFrame(), dark);
        painter.drawImage(g.RadarImage().topLeft(), m_imgRadar);
        // Half the brightness outside the visible rectangle.
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.setClipRegion(QRegion(g.RadarFrame()).subtracted(QRegion(g.RadarViewport())));
        painter.fillRect(g.RadarFrame(), QColor(128, 128, 128, 255));
        painter.restore();
        GUI::DrawRectangle(painter, g.RadarViewport(), Qt::white);
        DrawBevel(painter, g.RadarFrame());
    }

    if (!g.ZoomFrame().isEmpty() && !g.ZoomImage().isEmpty() && !m_imgZoom.isNull() && ShowZoom()
        && g.IsZoomFrameShown() && m_iMouseMode == eIDLE) {
        painter.save();
        painter.setClipRect(g.MainFrame());
        const QPoint inset(CSuRe_Geometry::iFRAME_INSET, CSuRe_Geometry::iFRAME_INSET);
        painter.fillRect(g.ZoomFrame(), dark);
        if (!m_imgZoomCheckerboard.isNull())
            painter.drawImage(g.ZoomFrame().topLeft() + inset, m_imgZoomCheckerboard);
        painter.drawImage(g.ZoomImage().topLeft() + inset, m_imgZoom);
        DrawSeparator(painter, g.ZoomFrame());
        DrawBevel(painter, g.ZoomFrame());
        painter.restore();
    }
}

// --- pointer -------------------------------------------------------------------------------------

void CSuRe_Image::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_ptLastPointer = pos;
    if (IsHittingMainFrame(pos)) {
        if (ShowRadar() && IsHittingRadar(pos)) {
            // Only the radar's picture counts; its border starts nothing.
            if (IsHittingRadarImage(pos)) {
                SetRadarPicTranslation(pos);
                Update(SuRe::uiIMAGE);
                m_iMouseMode = eDRAG_RADAR;
            }
        } else if (IsHittingImage(pos)) {
            m_Geometry.SetDragStart(pos);
            m_iMouseMode = eDRAG_PICTURE;
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_ptLastPointer = pos;
    unsigned flags = 0;
    if (m_iMouseMode == eDRAG_PICTURE) {
        SetDragPicTranslation(pos);
        flags |= SuRe::uiIMAGE;
    } else if (m_iMouseMode == eDRAG_RADAR) {
        SetRadarPicTranslation(pos);
        flags |= SuRe::uiIMAGE;
    }
    if (ShowZoom() && m_iMouseMode == eIDLE)
        flags |= SuRe::uiZOOM;
    if (flags)
        Update(flags);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent *event)
{
    m_ptLastPointer = event->position().toPoint();
    unsigned flags = 0;
    if (m_iMouseMode != eIDLE) {
        m_iMouseMode = eIDLE;
        flags = SuRe::uiIMAGE;
    }
    if (ShowZoom())
        flags |= SuRe::uiZOOM;
    Update(flags);
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_ptLastPointer = pos;
    if (IsHittingMainFrame(pos) && !(ShowRadar() && IsHittingRadar(pos))) {
        SetPicCenterPos(fINITIAL_PIC_CENTER_POS);
        Update(SuRe::uiIMAGE);
    }
    QWidget::mouseDoubleClickEvent(event);
}

void CSuRe_Image::leaveEvent(QEvent *event)
{
    GUI::LogLine(QStringLiteral("CSuRe_Image::leaveEvent()"));
    if (ShowZoom() && HideZoomFrame())
        Update(SuRe::uiREPAINT);
    GUI::CBaseLabel::leaveEvent(event);
}
