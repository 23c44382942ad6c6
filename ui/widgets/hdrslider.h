// The labelled integer slider most panels are built from.
//
// Two rows: a small left end text, the mid area (name, editable value box,
// unit), a small right end text; below them the slider, whose groove can be
// painted as a colour gradient. The value is an integer in a range, snapped
// to a step; the rest of the system reads and sets it as a relative value
// 0..1. A centre value is restored by two handle presses within 200 ms.
//
// Signals: valueUpdated() when the settled value changed, controlUpdated()
// for each step of a drag in smooth mode, controlFinished() when an
// interaction ends. Without smooth update a drag changes nothing but the
// slider and the value box until the handle is released.
//
// In radius mode the range follows the engine's calculation quality at every
// repaint and the slider publishes its name as the preview's radius text.
#ifndef TAVINOR_UI_WIDGETS_HDRSLIDER_H
#define TAVINOR_UI_WIDGETS_HDRSLIDER_H

#include <QAbstractSlider>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QSlider>
#include <QSpinBox>
#include <QString>
#include <QWheelEvent>

#include <climits>

class QHBoxLayout;
class QLabel;
class QSpacerItem;

namespace GUI {

// Milliseconds of the wall clock that double clicks and key repeats are
// measured on: the engine's time of day. Tests install a clock of their own
// (null restores the engine's).
using WallClockFunction = double (*)();
double WallClockMs();
void SetWallClock(WallClockFunction clock);

// A spin box that takes the wheel only while it has focus (so that a
// scrolling panel scrolls instead) and accepts the wheel focus only while it
// holds the focus.
template <typename T>
class CSpinBoxBase : public T
{
public:
    explicit CSpinBoxBase(QWidget *parent = nullptr) : T(parent)
    {
        T::setContextMenuPolicy(Qt::NoContextMenu);
        T::setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        T::setKeyboardTracking(false);
        T::setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (T::hasFocus())
            T::wheelEvent(event);
        else
            event->ignore();
    }
    void focusInEvent(QFocusEvent *event) override
    {
        T::setFocusPolicy(Qt::WheelFocus);
        T::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        T::setFocusPolicy(Qt::StrongFocus);
        T::focusOutEvent(event);
    }
};

class CSpinBox : public CSpinBoxBase<QSpinBox>
{
public:
    using CSpinBoxBase<QSpinBox>::CSpinBoxBase;
};

} // namespace GUI

// The visible slider of HDRSlider: a click beside the handle jumps to the
// clicked place, keys repeat at most every 100 ms, the wheel only with focus.
class _QSlider : public QSlider
{
public:
    explicit _QSlider(QWidget *parent = nullptr) : QSlider(Qt::Horizontal, parent) {}
    // Shortest time between two key steps, in milliseconds.
    void SetKeyInterval(double ms) { m_dKeyInterval = ms; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    double m_dKeyInterval = 100.0;
    double m_dLastKeyTime = 0.0;
};

class HDRSlider : public QAbstractSlider
{
    Q_OBJECT

public:
    // Step code 5 chooses the single step from the range; any other code is
    // the single step itself.
    static constexpr int kAutomaticStep = 5;

    // Mid area hidden, range 0..100 or min..max.
    HDRSlider(QWidget *parent, const QString &left, const QString &right);
    HDRSlider(QWidget *parent, const QString &left, const QString &right, int min, int max);
    // Mid area shown; the unit is "%".
    HDRSlider(QWidget *parent, const QString &name, const QString &left, const QString &right,
              bool centred = false);
    HDRSlider(QWidget *parent, const QString &name, const QString &left, const QString &right, const QString &unit,
              int min, int max, bool centred = false);
    // stops: the groove's gradient stops; one character or less sets none.
    HDRSlider(QWidget *parent, const QString &name, const QString &left, const QString &right, const QString &unit,
              int min, int max, int stepCode, unsigned int snap, bool smooth, const QString &stops,
              bool centred);

    int GetValueInt() const { return value(); }
    // (value - minimum) / (maximum - minimum), not clamped.
    float GetValueF() const;
    // The same clamped to 0..1; 0 on an empty range.
    float GetValueFloat() const;
    // Snaps v and writes it silently into the widget, value box and slider.
    void SetValueInt(int v);
    // x limited to 0..1, then range + 1 buckets: min + trunc((range + 1) * x).
    void SetValueF(float x);
    // min + round((max - min) * x), clamped.
    void SetValueFloat(float x);
    // As SetValueF(), counting the result as already reported.
    void SetResetToValueF(float x);

    int GetCenterValueInt() const { return m_iCenterValue; }
    void SetCenterValueInt(int v);
    float GetCenterValueF() const;
    float GetCenterValueFloat() const;
    // x limited to 0..1, then min + trunc((max - min) * x).
    void SetCenterValueF(float x);
    void SetCenterValueFloat(float x);
    // Goes to the centre; the next settled value is always reported.
    void SetToCenterValue();

    void SetName(const QString &name);
    void SetValueWidth(int width);
    void SetValueVisible(bool visible);
    void SetMidAreaVisible(bool visible);
    // Gradient stops of the groove (longer than one character).
    void SetStyleSheet(const QString &stops);
    // Enables or disables silently; a disabled value box hides its number.
    void SetEnabled(bool enabled);
    void SetValueFontStyle();
    void SetConstantStyleSheets();
    // Performs the action on the slider as a key or wheel would, while enabled.
    void TriggerAction(QAbstractSlider::SliderAction action);

    GUI::CSpinBox *ValueBox() const { return m_pValueBox; }
    QSlider *InnerSlider() const { return m_pSlider; }

    // Values are taken and reported while the handle is dragged.
    bool m_bSmoothUpdate = false;
    // Two handle presses within 200 ms return to the centre.
    bool m_bDoubleClickReset = true;
    // The range follows the calculation quality; the preview shows the radius.
    bool m_bRadiusMode = false;

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();
    void updateSpinBoxValue(int value);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Construct(const QString &name, const QString &left, const QString &right, const QString &unit, int min,
                   int max, int stepCode, unsigned int snap, bool smooth, const QString &stops, bool midVisible,
                   bool centred);
    void CreateMidArea(QHBoxLayout *row);
    void CreateMidAreaCentered(QHBoxLayout *row);
    void SetUpValueBox();
    int AutomaticStep() const;
    void EmitValueUpdated();
    void FollowCalculationQuality();

    GUI::CSpinBox *m_pValueBox = nullptr;
    _QSlider *m_pSlider = nullptr;
    bool m_bConstantStylesApplied = false;
    double m_dLastPressTime = 0.0;
    int m_iCenterValue = 0;
    unsigned int m_uiSnap = 1;
    QLabel *m_pLeftLabel = nullptr;
    QLabel *m_pRightLabel = nullptr;
    QLabel *m_pNameLabel = nullptr;
    QLabel *m_pUnitLabel = nullptr;
    QString m_strName;
    QString m_strUnit;
    QSpacerItem *m_pSpacerBeforeValue = nullptr;
    QSpacerItem *m_pSpacerAfterValue = nullptr;
    int m_iInitialMinimum = 0;
    int m_iInitialMaximum = 0;
    int m_iLastReported = INT_MAX;
};

#endif
