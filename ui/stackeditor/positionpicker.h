// The picker that edits every operator control that is not a slider or a
// blend box: a point on the image, a line through two points, a tone curve
// of six points, a colour on the colour circle (or picked from the image) and
// the 32 geometry masks of an operator.
//
// It holds its values itself as 128 points (256 floats, the layout of an
// operator's parameter set) and draws itself through the engine's picker
// box. Values reach the operator through valueUpdated(): once per drag at the
// release, once per spin-box edit, pick or curve preset.
#ifndef TAVINOR_UI_STACKEDITOR_POSITIONPICKER_H
#define TAVINOR_UI_STACKEDITOR_POSITIONPICKER_H

#include "ui/shell/globalstate.h"

#include <QLabel>
#include <QWidget>

class CPostProcessing;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace GUI {
class CComboBox;
}

using f32 = float;

// The drawing and mouse area: positions as fractions 0..1 of its size.
class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void relative(const QMouseEvent *event, f32 *fx, f32 *fy) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver
{
    Q_OBJECT

public:
    enum EMode { ePosition = 0, eLine = 1, eSpline = 3, eColor = 4, eGeometry = 5 };
    enum ESplineMode { eSplGradation = 0, eSplEffect = 1 };

    static constexpr int kValues = 256;
    static constexpr int kPoints = 128;
    static constexpr int kGeometries = 32;

    HDRPositionPicker(EMode mode, const QString &title, QWidget *parent, ESplineMode splineMode = eSplGradation);

    EMode Mode() const { return m_eMode; }

    void SetDefaultValue(float x, float y, unsigned int i);
    void SetDefaultValue(int r, int g, int b);
    void SetDefaultValue(float r, float g, float b);
    void GetDefaultValues(float *p) const;
    void GetValues(float *p) const;
    void GetPos(float *x, float *y, unsigned int i) const;
    // Silent, no clamping, no redraw. Colour mode: the colour at (x, y).
    void SetPos(float x, float y, unsigned int i);
    void SetColor(int r, int g, int b);
    void SetColor(float r, float g, float b);
    void GetGeometry(float *x1, float *y1, float *x2, float *y2, float *x3, float *y3, float *x4, float *y4,
                     unsigned int n) const;
    // Geometries 32 and beyond are left alone.
    void SetGeometry(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                     unsigned int n);
    void ResetToDefaultValues(bool updateDisplay);
    void ForceValueUpdate();
    void UpdateDisplay();
    void RefreshComboBox();
    void SetSplineMode(ESplineMode family, unsigned int preset);
    void SetDisplayColorMode(unsigned int mode) { m_uiDisplayColorMode = mode; }
    void SetPositionType(unsigned int type) { m_uiPositionType = type; }
    void SetPostProcessing(CPostProcessing *stack) { m_pPostProcessing = stack; }
    void UpdateExposureSeries();

    // Writes / reads the curve (values [0..11]) as a curve file. Reading
    // refuses a file with a value that is no finite number (false, curve and
    // combo unchanged); otherwise the points the file gives are set, the
    // curve is put in order of x and the combo shows the custom entry.
    bool SplineToSettings(const QString &path, QString *error = nullptr);
    bool SplineFromSettings(const QString &path, QString *error = nullptr);

    void PosToColor(float x, float y, int &r, int &g, int &b) const;
    void ColorToPos(int r, int g, int b, float &x, float &y) const;

    // The display, the spline combo box (null outside spline mode) and the
    // pick buttons (null in spline and geometry modes), for the dock and tests.
    HDRPositionPickerLabel *Display() const { return m_pDisplay; }
    GUI::CComboBox *SplineComboBox() const;
    QPushButton *PipetteButton() const { return m_pPipetteButton; }
    QPushButton *PositionButton() const { return m_pPositionButton; }
    QSpinBox *SpinBox(int i) const { return i >= 0 && i < 3 ? m_ppSpinBoxes[i] : nullptr; }
    QPushButton *CurveButton(int i) const;

    // -1 idle, ePosition or eColor while a picker picks from the preview.
    static int s_ePickingMode;

    // IGlobalStateReceiver
    bool eventFilter(QObject *watched, QEvent *event) override;
    void eventActivate() override;
    void eventDeactivate() override;

signals:
    void valueUpdated();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

private:
    void SetMode(EMode mode);
    void CreateSplineWidgets();
    void ClampMinDist(float &x, float &y, unsigned int i) const;
    void setPos(float x, float y, unsigned int i);
    void setColor(int r, int g, int b);
    void SetSpinBoxValue(int i, int value);
    void SetPresetCurve(int family, int preset);
    void PickColour(const QLabel *label, const QPointF &at);
    void ReportCurveFileError(const QString &error);
    QString ClipboardPath() const;

    bool m_bLayoutAdjusted = false;
    EMode m_eMode = EMode(-1);
    float m_pfValues[kValues] = {};
    float m_pfDefaultValues[kValues] = {};
    ESplineMode m_eSplineMode = eSplGradation;
    unsigned int m_uiSplinePreset = 1;
    unsigned int m_uiDisplayColorMode = 0;
    unsigned int m_uiPositionType = 0;
    int m_iActivePoint = -1;
    CPostProcessing *m_pPostProcessing = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QStackedWidget *m_pValueStack = nullptr;
    QPushButton *m_pPipetteButton = nullptr;
    QPushButton *m_pPositionButton = nullptr;
    QLabel *m_ppSpinLabels[3] = {};
    QSpinBox *m_ppSpinBoxes[3] = {};
    GUI::CComboBox *m_ppSplineCombos[2] = {};
    QPushButton *m_pToClipboardButton = nullptr;
    QPushButton *m_pFromClipboardButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;
    QPushButton *m_pLoadButton = nullptr;
    HDRPositionPickerLabel *m_pDisplay = nullptr;
    QWidget *m_pButtonPage = nullptr;
    bool m_bPickPressed = false;
    bool m_bPipetteEndedUnderMouse = false;
    bool m_bPositionEndedUnderMouse = false;
    // A redraw asked for while the engine computes waits for the next one.
    bool m_bRedrawPending = false;
    // The values changed while the picker was out of sight.
    bool m_bDisplayStale = true;
};

#endif
