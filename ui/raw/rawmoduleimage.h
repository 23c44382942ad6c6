// The large preview of the RAW adjustment window: the adjusted picture of
// the selected exposure at full resolution, fitted into the view or zoomed
// up to ten screen pixels per picture pixel, panned with the left button,
// compared with the unadjusted source while the right button is held,
// sampled by the colour pipette and overlaid with an optional alignment grid.
// Every newly shown picture also redraws the histogram.
#ifndef TAVINOR_UI_RAW_RAWMODULEIMAGE_H
#define TAVINOR_UI_RAW_RAWMODULEIMAGE_H

#include "ui/raw/rawmodulepreview.h"

#include <QColor>
#include <QImage>
#include <QRectF>

class CShortcutHelper;

class CRawModuleImage : public CRawModuleLabel
{
    Q_OBJECT

public:
    static constexpr float fBORDER_SIZE = 3.0f;
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_FACTOR_MIN = 1.0f;
    static constexpr float fZOOM_SIZE_MAX = 10.0f;
    static constexpr float fDOUBLE_CLICK_ZOOM_SIZE = 1.0f;

    explicit CRawModuleImage(QWidget *parent);

    void Init();
    void Exit();
    void Update(bool bCalc, unsigned int uiSourceIdx, const SRawModuleData &data);
    void CreateShortcuts(CShortcutHelper *pShortcuts);
    // Records the same keys in the current category without creating them.
    static void RecordShortcuts(CShortcutHelper *pShortcuts);

    // The position relative to the drawn picture (0..1 inside it); (-1, -1)
    // while nothing is laid out.
    QPointF GetImagePosRel(const QPoint &pos) const;
    static bool IsOnImage(const QPointF &p) { return p.x() >= 0 && p.x() < 1 && p.y() >= 0 && p.y() < 1; }
    bool PickColor(QColor &colour, const QPointF &p) const;

    float GetZoomFactorMax() const;
    void SetZoomFactor(float f);
    void Zoom(float f);
    void SetZoom(const QPointF &p, float fSize);
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float s);
    bool IsZoomEnabled() const;
    // The distance of the grid lines on contents of this size at a relative grid size.
    static int GridStep(const QSize &contents, float gridSize);

    Helper::CGrowingBuffer<unsigned short> *GetCalcBuffer() override { return &g_usImageBuffer; }
    void SpecialUpdate(const SRawModuleImageParam &image) override;

    QSize sizeHint() const override { return QSize(640, 480); }
    QSize minimumSizeHint() const override { return QSize(64, 48); }

    int iMouseMode = 0; // 0 none, 1 panning, 2 pipette
    bool bOverImage = false;
    bool bResetZoom = false;
    bool bGridDrawn = false;
    float fZoom = 1.0f;
    double dCentreX = 0.5, dCentreY = 0.5;
    double dScaleX = 1.0, dScaleY = 1.0;
    double dAnchorX = 0.0, dAnchorY = 0.0;
    QRectF targetRect;
    QImage imgBuffer;

    static Helper::CGrowingBuffer<unsigned short> g_usImageBuffer;

signals:
    void SigSetColor(QColor colour);
    void SigPipette(bool bState);

public slots:
    void OnWheel(int iDelta);
    void OnZoomIn() { OnWheel(1); }
    void OnZoomOut() { OnWheel(-1); }
    void OnPipette(bool bState);
    void OnResetZoom() { bResetZoom = true; }
    void OnAbort() { emit SigPipette(false); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool HasLayout() const;
    void CalcParam();
    void DrawGrid(QPainter &painter);
};

#endif
