// The panorama viewer: a modal tool window that shows the current result as
// a 360-degree panorama. The result is taken as a full sphere and a
// perspective view into it is rendered many times a second, steered by
// dragging (the farther from the press point, the faster the view turns), the
// mouse wheel (zoom), an automatic tour and a reset.
//
// The main window builds one viewer, runs it modally and calls resetClicked()
// when a new project starts. The result picture comes from the widget host;
// the engine renders the view. Each show makes the view's pixel buffer, runs
// a first frame, measures it and starts a timer at 1.5 times that time plus
// 1 ms; done() stops the timer. A frame takes the engine lock with a
// try-lock: while another thread runs the engine, the frame is skipped.
//
// The two mouse inversion switches are kept in panorama.ini in the per-user
// folder (keys mousevertikalinvert, mousehorizontalinvert).
#ifndef TAVINOR_UI_SETTINGS_PANORAMAVIEW_H
#define TAVINOR_UI_SETTINGS_PANORAMAVIEW_H

#include "ui/widgets/infodialog.h"

#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QSize>

#include <memory>

class QPushButton;
class QTimer;

// The frame of the view: turns mouse drags and the wheel into signals.
class panoviewQScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    using QScrollArea::QScrollArea;

signals:
    // The wheel delta (120 per notch); not sent while the left button is held.
    void wheelZoom(qint32 delta);
    // Press position minus pointer position, on every move while a button is held.
    void cursorDrag(qint32 dx, qint32 dy);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPoint m_PressPos;
    bool m_bPressed = false;
};

// Shows the rendered view, scaled, replacing what was there.
class panoviewQLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Milliseconds of the last rendered frame.
    float m_fRenderTime = 1000.0f;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class HDRPanoramaView : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRPanoramaView(QWidget *parent = nullptr);
    ~HDRPanoramaView() override;

    // The view for a screen of that size: the widest multiple of 32 at 90 %,
    // 85 %, ... of the screen width whose half (also a multiple of 32) is
    // lower than the screen.
    static QSize ViewSizeForScreen(const QSize &screen);
    // The zoom a wheel turn of delta aims at from zoom, within 0.5 .. 5.
    static float WheelZoomTarget(float zoom, int delta);

    void SetPixmap(const QPixmap &pixmap);
    void CloseControlled();

    void MouseInvertFromSettings();
    void MouseInvertToSettings();

    // The view's state, for the main window and tests.
    int ViewWidth() const { return m_iViewWidth; }
    int ViewHeight() const { return m_iViewHeight; }
    float Yaw() const { return m_fYaw; }
    float Pitch() const { return m_fPitch; }
    float YawSpeed() const { return m_fYawSpeed; }
    float PitchSpeed() const { return m_fPitchSpeed; }
    float Zoom() const { return m_fZoom; }
    float ZoomTarget() const { return m_fZoomTarget; }
    float FrameTime() const { return m_fFrameTime; }
    bool IsAutoTour() const { return m_bAutoTour; }
    bool IsMouseVertikalInvert() const { return m_bMouseVertikalInvert; }
    bool IsMouseHorizontalInvert() const { return m_bMouseHorizontalInvert; }
    // The frame timer exists (between a show and done()).
    bool IsRunning() const { return m_pTimer != nullptr; }

    panoviewQScrollArea *m_pViewScrollArea = nullptr;
    panoviewQLabel *m_pViewLabel = nullptr;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pInvertVerticalButton = nullptr;
    QPushButton *m_pInvertHorizontalButton = nullptr;
    QPushButton *m_pAutoButton = nullptr;
    QPushButton *m_pExitButton = nullptr;

public slots:
    void resetClicked();
    void autoClicked();
    void exitClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void cursorDrag(int dx, int dy);
    void wheelZoom(int delta);
    void calcView();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void StopTour();

    QTimer *m_pTimer = nullptr;
    // The view's pixels (0xFFRRGGBB), made at each show and freed by done().
    std::unique_ptr<quint32[]> m_pViewBuffer;

    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fYaw = 0.0f;
    float m_fPitch = 0.0f;
    float m_fYawSpeed = 0.0f;
    float m_fPitchSpeed = 0.0f;
    float m_fZoom = 1.0f;
    float m_fZoomTarget = 1.0f;
    bool m_bForceRedraw = false;
    bool m_bAutoTour = false;
    int m_iTourStep = 0;
    bool m_bMouseVertikalInvert = false;
    bool m_bMouseHorizontalInvert = false;
    float m_fFrameTime = 1.0f;
};

#endif
