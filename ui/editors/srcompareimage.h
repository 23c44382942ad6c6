// The picture area of the original/processed compare window: shows the
// processed and the original image against each other in the window's
// display mode, moves the picture by dragging it or through the radar (an
// overview of the processed image with the visible rectangle), magnifies the
// region under the pointer three times in the zoom frame, and paints the
// checkerboards, bitmaps, divider and frames. Every bitmap is rendered by the
// engine into a buffer that only grows; the images wrap those buffers.
//
// It reads the compare record and the top controls' settings through its
// owner window and writes the record's output fields before each rendering.
// The geometry is CSuRe_Geometry's; this class renders, paints and handles
// the pointer.
#ifndef TAVINOR_UI_EDITORS_SRCOMPAREIMAGE_H
#define TAVINOR_UI_EDITORS_SRCOMPAREIMAGE_H

#include "ui/editors/srcomparegeometry.h"
#include "ui/widgets/baselabel.h"
#include "ui/widgets/growingbuffer.h"

#include <QImage>

class CSRCompareWindow;

// The update flags of the compare window, carried out by the picture area.
namespace SuRe {
constexpr quint32 uiREPAINT = 0x01;
constexpr quint32 uiGEOMETRY = 0x02;       // rebuild picture and view, re-centre on the current centre
constexpr quint32 uiINITIAL_CENTER = 0x04; // with uiGEOMETRY: on the record's initial centre
constexpr quint32 uiCHECKERBOARD = 0x08;
constexpr quint32 uiIMAGE = 0x10;          // main bitmap and radar viewport
constexpr quint32 uiRADAR = 0x20;          // radar bitmap
constexpr quint32 uiZOOM_RESET = 0x40;
constexpr quint32 uiZOOM = 0x80;           // zoom frame at the last pointer position
} // namespace SuRe

class CSuRe_Image : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    enum EMouseMode { eIDLE = 0, eDRAG_PICTURE = 1, eDRAG_RADAR = 2 };
    static const QPointF fINITIAL_PIC_CENTER_POS;
    static constexpr int iMAIN_CHECKERBOARD_LEVEL = 60;
    static constexpr int iZOOM_CHECKERBOARD_LEVEL = 45;
    static constexpr int iCHECKERBOARD_CELL = 10;

    explicit CSuRe_Image(CSRCompareWindow *pOwner);
    ~CSuRe_Image() override;

    void Init() { Reset(); }
    void Reset();
    // Releases the five images and their buffers.
    void Exit();
    void Update(unsigned uiUpdateFlags);

    // Geometry (see CSuRe_Geometry).
    void ResetPicTranslation();
    void ResetZoom() { m_Geometry.ResetZoom(); }
    void InitPicTranslation(const QPointF &c)
    {
        m_iMouseMode = eIDLE;
        m_Geometry.InitPicTranslation(c);
    }
    void SetPicCenterPos(const QPointF &c) { m_Geometry.SetPicCenterPos(c); }
    std::pair<QPoint, QPoint> PicTranslationLimit() const { return m_Geometry.PicTranslationLimit(); }
    void CommitPicTranslation(const QPoint &t) { m_Geometry.CommitPicTranslation(t); }
    void SetDragPicTranslation(const QPoint &pos) { m_Geometry.SetDragPicTranslation(pos); }
    void SetRadarPicTranslation(const QPoint &pos) { m_Geometry.SetRadarPicTranslation(pos); }
    SSuRe_Range ViewRange(const QRect &r, bool bInclusive) const { return m_Geometry.ViewRange(r, bInclusive); }
    QPoint ImageDrawTranslation() const { return m_Geometry.ImageDrawTranslation(); }
    bool IsHittingMainFrame(const QPoint &p) const { return m_Geometry.IsHittingMainFrame(p); }
    bool IsHittingImage(const QPoint &p) const { return m_Geometry.IsHittingImage(p); }
    bool IsHittingRadar(const QPoint &p) const { return m_Geometry.IsHittingRadar(p); }
    bool IsHittingRadarImage(const QPoint &p) const { return m_Geometry.IsHittingRadarImage(p); }
    bool IsRadarNeeded() const { return m_Geometry.IsRadarNeeded(); }
    bool ShowRadar() const;
    bool ShowZoom() const;
    bool HideZoomFrame() { return m_Geometry.HideZoomFrame(); }

    // Renderers: true when they produced a new image.
    bool UpdateImage();
    bool UpdateRadarImage();
    bool UpdateZoom(const QPoint &pos);
    bool UpdateZoomImage();
    // The checkerboard of 10 px cells over rect (colour levels of the engine);
    // false for an empty rectangle.
    static bool CreateCheckerboard(const QRect &rect, int level, Helper::CARGB32Buffer &buffer, QImage &image);
    // The divider: a vertical line through the centre column of r.
    static void DrawSeparator(QPainter &painter, const QRect &r);

    const CSuRe_Geometry &Geometry() const { return m_Geometry; }
    int MouseMode() const { return m_iMouseMode; }
    const QPoint &LastPointerPos() const { return m_ptLastPointer; }
    const QImage &MainBitmap() const { return m_imgMain; }
    const QImage &RadarBitmap() const { return m_imgRadar; }
    const QImage &ZoomBitmap() const { return m_imgZoom; }
    const QImage &MainCheckerboard() const { return m_imgMainCheckerboard; }
    const QImage &ZoomCheckerboard() const { return m_imgZoomCheckerboard; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Room for a bitmap of width x height; the image over the buffer is
    // dropped first when the buffer must move.
    static unsigned int *GrowBitmap(Helper::CGrowingBuffer<unsigned int> &buffer, QImage &image, int width,
                                    int height);
    static QImage WrapBitmap(unsigned int *pixels, int width, int height);
    // Renders the record into pixels (width x height) with the given part and split.
    bool RenderRecord(unsigned int *pixels, int width, int height, int splitColumn, const SSuRe_Range &range,
                      double widthFactor);

    CSRCompareWindow *m_pOwner;
    CSuRe_Geometry m_Geometry;
    int m_iMouseMode = eIDLE;
    QPoint m_ptLastPointer{-1, -1};

    Helper::CARGB32Buffer m_MainCheckerboardBuffer;
    Helper::CGrowingBuffer<unsigned int> m_MainBuffer;
    Helper::CGrowingBuffer<unsigned int> m_RadarBuffer;
    Helper::CGrowingBuffer<unsigned int> m_ZoomBuffer;
    Helper::CARGB32Buffer m_ZoomCheckerboardBuffer;
    // Declared after the buffers, so that each goes before its buffer.
    QImage m_imgMainCheckerboard;
    QImage m_imgMain;
    QImage m_imgRadar;
    QImage m_imgZoom;
    QImage m_imgZoomCheckerboard;
};

#endif
