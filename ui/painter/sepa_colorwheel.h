// The colour wheel page of the selective painter's central area: a hue and
// saturation disc (smooth, or quantised in a grating), a marker at the given
// colour's position and a pipette that announces the picked colour with the
// id the page was opened for.
//
// A disc too small to draw (a side below 1 px) is refused where it would be
// drawn: the previous picture stays and one trace line says so.
#ifndef TAVINOR_UI_PAINTER_SEPA_COLORWHEEL_H
#define TAVINOR_UI_PAINTER_SEPA_COLORWHEEL_H

#include "ui/widgets/baselabel.h"
#include "ui/widgets/growingbuffer.h"

#include <QColor>
#include <QImage>
#include <QWidget>

class QPushButton;
class CSePa_ColorWheel;

class CSePa_ColorWheelLabel : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    enum EMode : std::int32_t { eSMOOTH = 0, eGRATING = 1 };

    explicit CSePa_ColorWheelLabel(CSePa_ColorWheel *wheel);
    ~CSePa_ColorWheelLabel() override;

    void EnableMode(int mode);
    int Mode() const { return m_iMode; }
    // Throws Helper::CExceptionInvalidParameter for a side below 1 px.
    void CreateImages();
    void SetCurrentColorPos();
    // Paints the disc of radius around centre into image (pixels replaced);
    // nothing for a negative radius.
    static void sDrawDisc(QImage &image, int radius, const QPoint &centre, bool grating);
    QColor GetColor(const QPoint &p) const;
    bool IsHittingImage(const QPoint &p) const;
    static void SetPixel(QPainter &painter, const QPoint &p, const QColor &a, const QColor &b, const QColor &w,
                         float t, float s);
    void UpdateCursor();

    int Radius() const { return m_iRadius; }
    QPoint Marker() const { return m_ptMarker; }
    const QImage &Image(int mode) const { return m_Images[mode == 1 ? 1 : 0]; }

signals:
    void SigColorSelect(QColor color);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // CreateImages inside an event handler: a refusal keeps the old picture.
    void CreateImagesGuarded(const char *where);
    static void SetCursor(const QCursor &cursor);

    CSePa_ColorWheel *m_pWheel;
    QPoint m_ptMarker{0, 0};
    int m_iRadius = 0;
    int m_iMode = 0;
    bool m_bHover = false;
    Helper::CARGB32Buffer m_Buffers[2];
    QImage m_Images[2];
    QPoint m_ptCenter{0, 0};
};

class CSePa_ColorWheel : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_ColorWheel(QWidget *parent = nullptr);
    ~CSePa_ColorWheel() override;

    void Init(int colorId, const QColor &color);
    void EnableMode(int mode) { m_pLabel->EnableMode(mode); }
    const QColor &CurrentColor() const { return m_Color; }
    CSePa_ColorWheelLabel *Label() const { return m_pLabel; }
    QPushButton *GratingButton() const { return m_pGrating; }
    QPushButton *CloseButton() const { return m_pClose; }

signals:
    void SigColorSelect(int colorId, QColor color);
    void SigClose();

public slots:
    void OnClose();
    void OnGrating();
    void OnColorSelect(QColor color);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void AdjustImageSize();

    int m_iColorId = 0;
    QColor m_Color{0, 0, 0, 0};
    CSePa_ColorWheelLabel *m_pLabel;
    QPushButton *m_pGrating;
    QPushButton *m_pClose;
};

#endif
