// Small building blocks of the editors' and panels' controls.
//
// COpacityBase gives a standard widget a drawing opacity so that a whole
// control can be faded where it does not apply (slider, push button, label,
// group box). COpacitySlider is also the inner slider of GUI::CSlider: it
// marks a departure from its neutral value by colouring the handle, returns to
// its reset value on a double click on the handle, steps by the arrow keys
// (optionally snapping the first step from the minimum onto the step grid),
// limits held keys to one step per input delay, and takes the wheel only while
// it has focus so that a scrolling panel scrolls instead. CCheckBox carries
// the same neutral marking; CContextMenuPushButton reports a right click with
// an identifier.
#ifndef TAVINOR_UI_WIDGETS_OPACITYWIDGETS_H
#define TAVINOR_UI_WIDGETS_OPACITYWIDGETS_H

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QString>

class QTimer;

namespace GUI {

template <typename T>
class COpacityBase : public T
{
public:
    using T::T;

    // Stores the opacity and repaints at once when it changed.
    void SetOpacity(float opacity)
    {
        if (opacity == m_fOpacity)
            return;
        m_fOpacity = opacity;
        T::repaint();
    }
    float GetOpacity() const { return m_fOpacity; }

protected:
    float m_fOpacity = 1.0f;
};

class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT

public:
    // Range min..max, value, reset and neutral value (min + max) / 2.
    COpacitySlider(int min, int max, QWidget *parent = nullptr);

    // v clamped into the range, set silently, then reported unless bSuppress.
    void SetValue(int v, bool bSuppress);
    int GetValue() const { return value(); }
    void SetResetValue(int v);
    int GetResetValue() const { return m_iResetValue; }
    // The look follows with the next value change, show or SetValue().
    void SetNeutralValue(int v);
    int GetNeutralValue() const { return m_iNeutralValue; }
    void SetNeutralValueEnabled(bool enabled) { m_bNeutralValueEnabled = enabled; }
    bool HasNeutralValue() const;
    void SetQuantisationEnabled(bool enabled) { m_bQuantisationEnabled = enabled; }
    // Held keys move at most once per delay; ms clamped into 0..1000.
    void SetInputDelay(int ms);
    int GetInputDelay() const;
    void SetModifiedColor(const QColor &color) { m_ModifiedColor = color; }
    // t is the list of gradient stops of the groove; empty clears it.
    void SetStyleSheet(const QString &stops);

    // Reports the value when it differs from the last reported one (the
    // signal only unless bSuppress; the value is taken over in both cases).
    void EmitSigValueChanged(bool bSuppress);
    void EmitSigSliderReleased(bool bSuppress);
    // The point lies on the handle as the style places it.
    bool IsOnHandle(const QPoint &point) const;
    void UpdateActiveSubconstrols(const QPoint &point);
    // Applies the groove and, while away from the neutral value, the
    // modified handle; only when the sheet differs from the current one.
    void UpdateStyleSheet();
    QString GetModifiedStyle() const;

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void ValueChanged();
    void SliderReleased();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_bQuantisationEnabled = false;
    bool m_bDoubleClickGuard = false;
    bool m_bNeutralValueEnabled = false;
    int m_iResetValue = 0;
    int m_iNeutralValue = 0;
    int m_iLastReported = 0;
    QTimer *m_pInputDelayTimer = nullptr;
    int m_iActiveSubControls = 0;
    QColor m_ModifiedColor;
    QString m_strBaseStyleSheet;
};

class COpacityPushButton : public COpacityBase<QPushButton>
{
public:
    explicit COpacityPushButton(QWidget *parent = nullptr) : COpacityBase<QPushButton>(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};

class COpacityGroupBox : public COpacityBase<QGroupBox>
{
public:
    explicit COpacityGroupBox(QWidget *parent = nullptr) : COpacityBase<QGroupBox>(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Draws only its text (left aligned, word wrap); alignment, pixmap and frame
// are not drawn.
class COpacityLabel : public COpacityBase<QLabel>
{
public:
    COpacityLabel(const QString &text, QWidget *parent = nullptr) : COpacityBase<QLabel>(text, parent) {}

    // Stored; applied when the label is shown.
    void SetStyleSheet(const QString &sheet) { m_strStyleSheet = sheet; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_strStyleSheet;
};

class CCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CCheckBox(QWidget *parent = nullptr);

    void SetValue(bool b, bool bSuppress);
    bool GetValue() const { return isChecked(); }
    void SetNeutralValue(bool b) { m_bNeutralValue = b; }
    void SetNeutralValueEnabled(bool enabled) { m_bNeutralValueEnabled = enabled; }
    void SetModifiedColor(const QColor &color) { m_ModifiedColor = color; }
    bool HasNeutralValue() const;
    void EmitSigValueChanged(bool bSuppress);
    void Update();
    QString GetModifiedStyle() const;

signals:
    void SigValueChanged();

public slots:
    void Toggled(bool bState);

private:
    bool m_bNeutralValueEnabled = false;
    bool m_bNeutralValue = false;
    bool m_bLastReported = false;
    QColor m_ModifiedColor;
    QString m_strBaseStyleSheet;
};

class CContextMenuPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CContextMenuPushButton(QWidget *parent = nullptr) : QPushButton(parent) {}

    void SetContextMenuId(int id) { m_iContextMenuId = id; }
    // Report only while the button is checked.
    void SetCheckedOnly(bool checkedOnly) { m_bCheckedOnly = checkedOnly; }

signals:
    void SigContextMenu(int id, QPoint globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int m_iContextMenuId = -1;
    bool m_bCheckedOnly = false;
};

} // namespace GUI

#endif
