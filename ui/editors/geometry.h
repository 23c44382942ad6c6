// One shape of an operator's geometry mask and its eight resize handles.
//
// A shape is a soft box around a centre; its record (SGeometryData) is kept
// relative to the image, and the canvas (CGeometryLabel) owns a fixed pool of
// 32 shapes, slot i holding geometry set i of the operator's geometry control.
// A geometry set is 8 floats: the type code (1 positive, 2 negative, 0 unused)
// and the seven values of the record in the order of EValue.
#ifndef TAVINOR_UI_EDITORS_GEOMETRY_H
#define TAVINOR_UI_EDITORS_GEOMETRY_H

#include "ui/widgets/helpertypes.h"

#include <QColor>
#include <QObject>
#include <QPoint>

class CGeometry;
class CGeometryLabel;
class HDRPositionPicker;
class QMouseEvent;
class QPainter;

struct SGeometryData {
    enum EType { eUNUSED = 0, ePOSITIVE = 1, eNEGATIVE = 2 };
    enum EValue { eRADIUS_X = 0, eRADIUS_Y, eSHARPNESS, eSHAPE_EXPONENT, eINTENSITY, eCENTER_X, eCENTER_Y };
    static constexpr int iNUM_VALUES = 7;
    static constexpr int iSET_SIZE = 8;

    SGeometryData() { Reset(); }
    // Type unused, every value 0.
    void Reset();
    // The type code of a set: 1 or 2 when its first float rounds (half away
    // from zero) to it, else unused; NaN counts as unused.
    static int sTypeFromCode(float code);
    // A value read from a set: clamped to 0..1, a non-finite one 0.
    static float sSanitise(float value);

    float Value(EValue v) const { return vValue[v].Get(); }
    void SetValue(EValue v, float x) { vValue[v] = sSanitise(x); }
    // The 8 floats of the set.
    void ToSet(float *set) const;
    void FromSet(const float *set);

    int iType = eUNUSED;
    Helper::SRangedValueRel vValue[iNUM_VALUES];
};

class CSizeControl;

// One handle; the alignment bits are 1 left, 2 top, 4 right, 8 bottom.
class CSizeHandle
{
public:
    enum { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8 };

    CSizeHandle(CSizeControl *pControl, unsigned int uiAlignment);

    void Reset();
    // Places the handle on the shape's box; shown only where there is room.
    void Update();
    bool IsShown() const { return m_bShown; }
    bool IsActive() const { return m_bShown && m_bActive; }
    bool IsMouseOver() const { return m_bShown && m_bMouseOver; }
    unsigned int GetAlignment() const { return m_bShown ? m_uiAlignment : 0; }
    QPoint GetPos() const { return m_bShown ? m_Pos : QPoint(); }
    // Half the distance to the nearest neighbour handle (or the centre for a
    // side handle) less one, within 10..30.
    int GetHitDistance() const;
    bool IsHit(const QPoint &p) const;

    void OnMousePressEvent(const QMouseEvent *event);
    void OnMouseMoveEvent(const QMouseEvent *event);
    void OnMouseReleaseEvent(const QMouseEvent *event);
    void OnLeaveEvent() { m_bMouseOver = false; }
    void Draw(QPainter &painter) const;

private:
    CSizeControl *m_pControl;
    unsigned int m_uiAlignment;
    bool m_bShown = false;
    bool m_bMouseOver = false;
    bool m_bActive = false;
    QPoint m_Pos;
    QPoint m_GrabOffset;
};

class CSizeControl
{
public:
    static constexpr int iNUM_HANDLES = 8;

    explicit CSizeControl(CGeometry *pGeometry);
    ~CSizeControl();
    CSizeControl(const CSizeControl &) = delete;
    CSizeControl &operator=(const CSizeControl &) = delete;

    CGeometry *Geometry() const { return m_pGeometry; }
    CSizeHandle *Handle(int i) const { return m_pHandles[i]; }

    void Reset();
    void Update();
    void OnMousePressEvent(const QMouseEvent *event);
    void OnMouseMoveEvent(const QMouseEvent *event);
    void OnMouseReleaseEvent(const QMouseEvent *event);
    void OnLeaveEvent();
    void Draw(QPainter &painter) const;
    bool IsActive() const;
    bool IsMouseOver() const;

private:
    CGeometry *m_pGeometry;
    CSizeHandle *m_pHandles[iNUM_HANDLES];
};

class CGeometry : public QObject
{
    Q_OBJECT

public:
    enum EState { eIDLE = 0, eHOVERED = 1, eSELECTED = 2, eMOVING = 3, eRESIZING = 4 };
    static constexpr int iCENTER_HIT_RADIUS = 30;
    static constexpr int iMIN_HANDLE_RADIUS = 11;

    CGeometry(CGeometryLabel *pCanvas, unsigned int uiIndex);
    ~CGeometry() override;

    unsigned int Index() const { return m_uiIndex; }
    CGeometryLabel *Canvas() const { return m_pCanvas; }
    CSizeControl *SizeControl() const { return m_pSizeControl; }
    int State() const { return m_iState; }

    void Reset();
    void SetDefaults(bool bPositive);
    void SetDefaultPosition();
    void CopyData(const CGeometry &other);
    void SetData(const SGeometryData &data);
    const SGeometryData &GetData() const { return m_Data; }
    void SetData(const HDRPositionPicker *pPicker);
    void GetData(HDRPositionPicker *pPicker) const;
    // Into an array of 32 sets, for the mask preview (display mode 2, or this
    // shape hovered or selected).
    void GetData(float *pSets) const;

    bool IsInUse() const { return m_Data.iType != SGeometryData::eUNUSED; }
    bool IsSelected() const { return m_iState >= eSELECTED; }
    bool IsCenterHitEnabled() const { return m_iState <= eHOVERED; }
    void Select(bool bSelect);
    void Select();
    void Deselect();
    void Move(const QPoint &delta);
    void Invert();

    QPoint GetCenter() const;
    QPoint GetRadius() const;
    Helper::SRangedRect<int> GetDimension() const;
    void SetPos(const QPoint &p);
    void SetRadius(const QPoint &r);
    bool IsHittingCenter(const QPoint &p) const;
    bool IsHittingDimension(const QPoint &p) const;
    bool IsHitting(const QPoint &p) const;

    void OnMousePressEvent(const QMouseEvent *event, bool bForce);
    void OnMouseMoveEvent(const QMouseEvent *event);
    void OnMouseReleaseEvent(const QMouseEvent *event);
    void OnLeaveEvent();
    void Update();
    void OnPaint(QPainter &painter) const;
    // The centre marker's inner disc and outer ring colours.
    void MarkerColours(QColor *inner, QColor *outer) const;

signals:
    void SigUpdateGeometry();
    void SigSelectionChanged();

private:
    void Drag(bool bStart, const QPoint &p);
    void Resizing(bool bStart);
    void PaintOutline(QPainter &painter, const QColor &colour) const;
    void PaintDimension(QPainter &painter, const QColor &colour) const;
    void PaintCenter(QPainter &painter) const;

    unsigned int m_uiIndex;
    CGeometryLabel *m_pCanvas;
    int m_iState = eIDLE;
    QPoint m_DragOffset;
    CSizeControl *m_pSizeControl;
    SGeometryData m_Data;
};

#endif
