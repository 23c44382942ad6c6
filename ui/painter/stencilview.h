// The interactive half of the stencil retouch window: the zoomable, pannable
// image view that owns the 200 stencil slots, and the small overview ("radar")
// of the whole uncorrected picture with the visible part outlined.
//
// The view keeps valid stencils in the lowest slots without gaps, clamps every
// record into the picture on each of its updates, starts the best-match
// search whenever a stencil changes and keeps the stencils ordered by radius
// (larger ones first, so they are applied first and painted below).
//
// Everything here runs on the GUI thread except GetStencilRawData(), which
// the post-processing run may call from its own thread (batch processing):
// it returns a copy built under the slot mutex, and every change of a slot's
// validity or record takes the same mutex.
#ifndef TAVINOR_UI_PAINTER_STENCILVIEW_H
#define TAVINOR_UI_PAINTER_STENCILVIEW_H

#include "stack/stencildata.h"
#include "ui/widgets/baselabel.h"

#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QRgb>

#include <array>
#include <climits>
#include <memory>
#include <mutex>

class CStencil;
class CStencilLabel;
class CStencilPainter;
class QPainter;

// A position relative to the picture (x to the width, y to the height).
class CImagePosRel : public QPointF
{
public:
    CImagePosRel() = default;
    CImagePosRel(const QPointF &p) : QPointF(p) {}
    CImagePosRel &operator=(const QPointF &p)
    {
        QPointF::operator=(p);
        return *this;
    }
    void Reset() { QPointF::operator=(QPointF(0.0, 0.0)); }
    bool IsHittingImage() const { return x() >= 0.0 && x() < 1.0 && y() >= 0.0 && y() < 1.0; }
};

// One handle of a stencil: its destination or its source circle.
class CStencilElement
{
public:
    enum EType { eDESTINATION = 1, eSOURCE = 2 };
    static constexpr float fCROSS_SIZE = 6.0f;

    CStencilElement(CStencil *owner, EType type) : m_pOwner(owner), m_eType(type) {}

    void Reset();
    EType Type() const { return m_eType; }
    QPointF PosRel() const;
    QPointF Pos() const; // view pixels
    void SetPosRel(const QPointF &p);
    float Radius() const; // view pixels
    QPen Pen() const;

    bool IsMouseOver() const { return m_bMouseOver; }
    void SetMouseOver(bool over) { m_bMouseOver = over; }
    bool IsGrabbed() const { return m_bGrabbed; }
    void SetGrabbed(bool grabbed) { m_bGrabbed = grabbed; }
    QPointF GrabOffset() const { return m_GrabOffset; }

    void OnMousePress(const QPointF &imagePos, bool grab);
    void OnMouseMove(const QPointF &mouse, const QPointF &imagePos, bool actionPressed);
    void OnPaint(QPainter &painter) const;
    void OnLeaveEvent();

private:
    CStencil *m_pOwner;
    EType m_eType;
    bool m_bMouseOver = false;
    bool m_bGrabbed = false;
    QPointF m_GrabOffset;
};

// One slot of the view: validity, record and the two handles.
class CStencil
{
public:
    static constexpr QRgb RGB_IDLE = 0xA0A0A0;
    static constexpr QRgb RGB_MOUSE_OVER = 0xE0E064;
    static constexpr QRgb RGB_SELECTED = 0xFFFFFF;
    static constexpr QRgb RGB_NEW = 0xFFFFFF;

    explicit CStencil(CStencilLabel *owner);
    ~CStencil();
    CStencil(const CStencil &) = delete;
    CStencil &operator=(const CStencil &) = delete;

    CStencilLabel *Owner() const { return m_pOwner; }
    void Reset();
    bool IsValid() const { return m_bValid; }
    void SetData(const SStencilData &data);
    const SStencilData &GetData() const { return m_Data; }
    // Reset, then the record and validity of other (not its selection).
    void CopyData(const CStencil &other);

    // Only a valid stencil: the destination grabbed as given, the source not.
    bool Select(bool select);
    bool IsSelected() const;
    bool IsMouseOver() const;
    // 2 source hovered, 1 destination hovered, 0 none (or invalid).
    int MouseOverElement() const;
    void ClrMouseOver();
    // Moves the destination by whole picture pixels; the source stays.
    void Move(const QPoint &d);
    void SetDstPosRel(const QPointF &p);
    // Placing the source by hand switches the automatic best match off.
    void SetSrcPosRel(const QPointF &p);
    void SetSrcPosRelFound(const QPointF &p);
    QPointF DstPos() const;
    QPointF SrcPos() const;
    float Radius() const;
    // Clamps the record into the picture of W x H pixels.
    void Update(int width, int height);
    bool DetectCollision(const CStencil &other) const;

    CStencilElement *Element(int i) const { return m_apElements[i]; }
    void OnMousePress(const QPointF &imagePos, bool grab);
    void OnMouseMove(const QPointF &mouse, const QPointF &imagePos, bool actionPressed);
    void OnPaint(QPainter &painter) const;
    QPen LinePen() const;
    void OnLeaveEvent();

private:
    CStencilLabel *m_pOwner;
    bool m_bValid = false;
    SStencilData m_Data;
    CStencilElement *m_apElements[2];
};

class CStencilLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static constexpr unsigned kSlots = SStencilRawData::kCapacity;
    static constexpr unsigned kNone = UINT_MAX;
    static constexpr float fBORDER_SIZE = 3.0f;
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_MAX = 10.0f;
    static constexpr float fRADIUS_MIN = 6.0f;

    CStencilLabel(CStencilPainter *dialog, QWidget *parent);
    ~CStencilLabel() override;

    CStencilPainter *Dialog() const { return m_pDialog; }
    void Clear();
    void Reset();
    void Update();
    void CalcParam();

    unsigned GetNumStencils() const;
    const SStencilData &GetStencilData(unsigned index);
    void SetStencilData(unsigned index, const SStencilData &data);
    SStencilRawData GetStencilRawData() const;
    bool IsStencilValid(unsigned index) const;
    CStencil *Stencil(unsigned index) const { return index < kSlots ? m_apSlots[index].get() : nullptr; }

    // The slot count before adding; kSlots when full.
    unsigned AddStencil(const QPointF &posRel);
    void DeleteSelected();
    bool Select(unsigned index);
    void Deselect();
    void SelectOther(unsigned index, bool next);
    unsigned SelectedIdx() const;
    unsigned MouseOverIdx() const;
    bool IsSelected() const { return SelectedIdx() != kNone; }
    bool IsMouseOver() const { return MouseOverIdx() != kNone; }
    void MoveSelected(const QPoint &d);
    bool UpdateStencilData(unsigned index, bool sort);
    void FindBestMatch(unsigned index);
    void DetectCollisions(unsigned index);
    void SortStencils();

    bool ShowSources() const;
    bool IsStencilEditEnabled() const;
    bool IsMouseInView() const { return m_bMouseInView; }
    const CImagePosRel &ImagePos() const { return m_ImagePos; }
    QPointF GetImagePosRel(const QPoint &point) const;
    QPointF GetImagePos(const QPointF &rel) const;
    float RadiusRelToRadius(float r) const;
    QRectF GetZoomRect() const;
    QRectF ImageArea() const { return m_ImageArea; }

    float GetZoomFactor() const { return m_fZoomFactor; }
    void SetZoomFactor(float zoom);
    float GetZoomFactorMax() const;
    void Zoom(float factor);
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float strength);
    // The zoom from which on the smallest stencil is fRADIUS_MIN pixels in
    // radius; 0 without a geometry.
    float CalcEnableZoomFactor() const;
    void SetInitialZoom();
    QPointF Centre() const { return m_Centre; }
    bool IsPanning() const { return m_bPanning; }

    std::recursive_mutex &SlotMutex() const { return m_SlotMutex; }
    void DBG_Print(QPainter &painter) const;

signals:
    void SigUpdate();
    void SigSetNewStencil(bool);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(QPointF rfPosRel);
    void OnWheel(int iDelta, QPoint rPos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void TakeMousePos(const QPoint &pos);
    void HandleMouseMove(bool actionPressed);
    void DrawStencils(QPainter &painter) const;
    void DrawNewStencilCursor(QPainter &painter) const;

    CStencilPainter *m_pDialog;
    bool m_bPanning = false;
    bool m_bMouseInView = false;
    float m_fZoomFactor = 1.0f;
    QPointF m_Centre{0.5, 0.5};
    QPointF m_AspectTransform{1.0, 1.0};
    QPointF m_MousePosRel;
    QPointF m_LastMousePosRel;
    QPointF m_MousePos; // view pixels
    QRectF m_ImageSize;
    QRectF m_ImageArea;
    QPointF m_XLimit; // low end, span
    QPointF m_YLimit;
    CImagePosRel m_ImagePos;
    SStencilData m_DefaultData;
    std::array<std::unique_ptr<CStencil>, kSlots> m_apSlots;
    mutable std::recursive_mutex m_SlotMutex;
};

class CStencilPainterRadarLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static constexpr float fBORDER = 3.0f;
    static constexpr float fCROSS_SIZE = 6.0f;
    static constexpr float fZOOM_RECT_MIN_SIZE = 5.0f;

    CStencilPainterRadarLabel(CStencilPainter *dialog, QWidget *parent);

    void Reset();
    void CalcParam();
    void Update();
    QPointF MapToImageAera(const QPointF &p) const;
    QRectF MapToImageAera(const QRectF &r) const;
    QPointF GetImagePosRel(const QPoint &point) const;
    QRectF ImageArea() const { return m_ImageArea; }
    bool IsDragging() const { return m_bDragging; }

signals:
    void SigUpdate();
    void SigSetZoomCenter(QPointF);
    void SigWheel(int, QPoint);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CStencilPainter *m_pDialog;
    bool m_bDragging = false;
    QRectF m_ContentsRect;
    QRectF m_ImageSize;
    QRectF m_ImageArea;
};

#endif
