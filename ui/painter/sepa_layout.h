// The sections that frame the selective painter's work: the central area (a
// stack of the canvas, the texture selector and the colour wheel), the
// navigation section (the radar overview with the canvas's visible part, a
// 1:1 button and a zoom slider) and the bottom section with the close button.
#ifndef TAVINOR_UI_PAINTER_SEPA_LAYOUT_H
#define TAVINOR_UI_PAINTER_SEPA_LAYOUT_H

#include "ui/painter/sepa_controlbase.h"
#include "ui/painter/sepa_selector.h"
#include "ui/widgets/baselabel.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/helpertypes.h"

#include <QColor>

class CSePa_ColorWheel;
class CSePa_Image;
class CShortcutHelper;
class QPushButton;
class QShortcut;
class QStackedWidget;
namespace GUI {
class CSlider;
}

class CSePa_CentralControls : public GUI::CSectionFrame
{
    Q_OBJECT

public:
    enum EArea { eIMAGE = 0, eSELECTOR = 1, eCOLORWHEEL = 2 };

    explicit CSePa_CentralControls(CSelectivePainter *dialog);
    void Init();
    void Exit();
    void Update(quint32 flags);
    void CreateShortcuts(CShortcutHelper *helper);
    void ShowArea(int area);
    bool IsImageActive() const;
    CSePa_Image *Canvas() const { return m_pCanvas; }
    CSePa_Selector *Selector() const { return m_pSelector; }
    CSePa_ColorWheel *ColorWheel() const { return m_pColorWheel; }
    QShortcut *EscapeShortcut() const { return m_pEscape; }

signals:
    void SigStopPainting();
    void SigUpdate(quint32 flags);

public slots:
    void OnOpenSelector(int iSelectedTextureIdx);
    void OnOpenColorWheel(int iColorId, QColor colCurrent);
    void OnCloseCentralControls();

private:
    CSelectivePainter *m_pDialog;
    QStackedWidget *m_pStack;
    QWidget *m_pImagePage;
    CSePa_Selector *m_pSelector;
    CSePa_ColorWheel *m_pColorWheel;
    CSePa_Image *m_pCanvas;
    QShortcut *m_pEscape;
};

class CSePa_Radar : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    explicit CSePa_Radar(CSelectivePainter *dialog, QWidget *parent = nullptr);
    void Init();
    void Exit();
    void Reset();
    void Update(quint32 flags);
    // Throws Helper::CExceptionInvalidParameter when the fitted overview is empty.
    void UpdateImage();
    void CalcParam();
    QPoint iMapToImageAera(const QPointF &f) const;
    QRect iMapToImageAera(const Helper::CRectF &r) const;
    QPointF GetImagePosRel(const QPoint &p) const;
    const QRect &ImageRect() const { return m_rcImage; }
    const Helper::CRectF &ZoomArea() const { return m_ZoomArea; }

signals:
    void SigUpdate(quint32 flags);
    void SigSetZoomCenter(const QPointF &centre);
    void SigWheel(int delta);

public slots:
    void OnSetZoomAera(const Helper::CRectF &area) { m_ZoomArea = area; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    CSelectivePainter *m_pDialog;
    bool m_bDragging = false;
    QRect m_rcImage;
    Helper::CRectF m_ZoomArea{0, 0, 1, 1};
};

class CSePa_MainControls : public CSePa_ControlBase<GUI::CSectionFrame>
{
    Q_OBJECT

public:
    explicit CSePa_MainControls(CSelectivePainter *dialog);
    void Init();
    void Exit();
    void Update(quint32 flags);
    CSePa_Radar *Radar() const { return m_pRadar; }
    QPushButton *OneToOneButton() const { return m_p1To1; }
    GUI::CSlider *ZoomSlider() const { return m_pZoom; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnZoom();

private:
    CSePa_Radar *m_pRadar;
    QPushButton *m_p1To1;
    GUI::CSlider *m_pZoom;
};

class CSePa_PageControls : public CSePa_ControlBase<GUI::CSectionFrame>
{
    Q_OBJECT

public:
    explicit CSePa_PageControls(CSelectivePainter *dialog);
    QPushButton *CloseButton() const { return m_pClose; }

private:
    QPushButton *m_pClose;
};

#endif
