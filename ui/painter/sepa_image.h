// The selective painter's canvas: shows the destination picture with the
// selected mask and the pick preview over it, zooms and pans, shows the brush
// under the cursor and turns mouse actions into the painter's blocks. It
// reports the visible part of the picture to the radar and follows the
// radar's zoom centre and wheel.
#ifndef TAVINOR_UI_PAINTER_SEPA_IMAGE_H
#define TAVINOR_UI_PAINTER_SEPA_IMAGE_H

#include "ui/widgets/baselabel.h"
#include "ui/widgets/growingbuffer.h"
#include "ui/widgets/helpertypes.h"

#include <QImage>
#include <QPointF>

class CSelectivePainter;
class CShortcutHelper;
class QCursor;

class CSePa_Image : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_FACTOR_MIN = 1.0f;
    static constexpr float fZOOM_SIZE_MAX = 10.0f;
    static constexpr float fZOOM_SIZE_1TO1 = 1.0f;

    explicit CSePa_Image(CSelectivePainter *owner, QWidget *parent = nullptr);
    ~CSePa_Image() override;

    void Init();
    void Exit();
    void Reset();
    void Update(quint32 flags);

    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float rel);
    bool Is1To1Zoom() const;
    float GetZoomFactorMax() const;
    float SizeToZoomFactor(float size) const;
    void SetZoom(const QPointF &centre, float size);
    void SetZoomParam(const QPointF &centre, float zoom);
    float Zoom() const { return m_fZoom; }
    QPointF ZoomCenter() const { return m_ptZoomCenter; }
    const Helper::CRectF &VisibleArea() const { return m_VisibleArea; }
    bool IsCompareActive() const { return m_bCompare; }
    const QImage &Picture() const { return m_Picture; }

    QPointF GetImagePosRel(const QPoint &p) const;
    QPoint GetImagePos(const QPoint &p) const;
    static bool IsOnImage(const QPointF &rel);
    QRect iPaintingRect() const;
    QRect PaintingRect() const { return m_rcPainting; }
    QPoint BrushPosition() const { return m_ptBrush; }
    QRegion GetPartialRepaintRegion() const;

    void CreateShortcuts(CShortcutHelper *helper);

    // Hooks for on-canvas mask controls (none in this program).
    bool OnMaskControlsAvailable() const { return false; }
    bool IsHittingOnMaskControls(const QPoint &) const { return false; }
    void SetOnMaskControlsVisible(bool visible);

public slots:
    void OnSetZoomCenter(const QPointF &centreRel);
    void OnDoubleClick(const QPointF &imageRel);
    void OnWheel(int delta);
    void OnZoomIn() { OnWheel(1); }
    void OnZoomOut() { OnWheel(-1); }
    void OnZoom1To1();
    void OnHideOnMaskControls() { SetOnMaskControlsVisible(false); }
    void OnShowOnMaskControls() { SetOnMaskControlsVisible(true); }

signals:
    void SigImageEntered();
    void SigUpdate(quint32 flags);
    void SigSetZoomAera(const Helper::CRectF &area);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void CalcParam();
    float CalcProjectionScale(const QSize &size) const;
    void SetBrushPosition(const QPoint &p);
    void UpdateImage();
    void UpdateCursor();
    void UpdatePartialRepaint();
    void ClearPartialRepaint();
    static void SetOverrideCursor(const QCursor &cursor);
    static void RestoreOverrideCursor();
    QSize PictureSize() const { return m_Picture.size(); }

    CSelectivePainter *m_pOwner;
    bool m_bPanning = false;
    bool m_bMoved = false;
    bool m_bCompare = false;
    float m_fZoom = 1.0f;
    float m_fProjectionScale = 1.0f;
    float m_fProjectionScaleFitted = 1.0f;
    QPoint m_ptBrush{-1, -1};
    QPoint m_ptPress{0, 0};
    QPointF m_ptLastRel{0.0, 0.0};
    QPointF m_ptZoomCenter{0.5, 0.5};
    QPointF m_PanFactor{1.0, 1.0};
    QPoint m_ptOffset{0, 0};
    QPoint m_ptLastPress{-1, -1};
    QRect m_rcPainting;
    Helper::CRectF m_VisibleArea;
    QRect m_rcRepaintPrev;
    QRect m_rcRepaintCur;
    QImage m_Picture;
    Helper::CARGB32Buffer m_PictureBuffer;
};

#endif
