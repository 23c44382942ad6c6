// The second labelled slider of the widget library (RAW adjustment, selective
// painter, stencil retouch), built on the opacity widgets so that the whole
// control can be faded. It keeps its own integer value with an optional
// grating (the accepted values are minimum + k * grating) and reports through
// SigValueChanged() and SigControlFinished(): a change is passed on once, and
// each passed change is finished once.
//
// CSpinBoxExt is its value box and is also used alone: no arrow buttons, a
// reset and a neutral value, the number coloured while away from the neutral
// value, the wheel only with focus, a report only for a real change.
#ifndef TAVINOR_UI_WIDGETS_COMPOUNDSLIDER_H
#define TAVINOR_UI_WIDGETS_COMPOUNDSLIDER_H

#include "ui/widgets/hdrslider.h"
#include "ui/widgets/opacitywidgets.h"

#include <QColor>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>
#include <QWidget>

namespace GUI {

class CSpinBoxExt : public CSpinBoxBase<QSpinBox>
{
    Q_OBJECT

public:
    CSpinBoxExt(QWidget *parent, int min, int max);

    int GetValue() const { return value(); }
    // v clamped and set silently, then reported unless silent.
    void SetValue(int v, bool silent);
    void Reset(bool silent);
    bool HasResetValue() const { return value() == m_iResetValue; }
    void SetResetValue(int v);
    void SetNeutralValue(int v);
    int GetNeutralValue() const { return m_iNeutralValue; }
    void SetNeutralValueEnabled(bool enabled) { m_bNeutralMarking = enabled; }
    bool HasNeutralValue() const { return m_bNeutralMarking && value() == m_iNeutralValue; }
    void SetModifiedColor(const QColor &color) { m_ModifiedColor = color; }
    // Replaces the style template; the next restyle uses it.
    void SetStyleSheet(const QString &sheet) { m_strStyleTemplate = sheet; }
    QString GetModifiedStyle() const;
    void UpdateStyleSheet();

signals:
    void SigValueChanged();

public slots:
    void ValueChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void EmitSigValueChanged(bool silent);

    int m_iResetValue = 0;
    int m_iNeutralValue = 0;
    int m_iLastEmitted = 0;
    bool m_bNeutralMarking = false;
    QColor m_ModifiedColor;
    QString m_strStyleTemplate;
};

// The floating-point twin of CSpinBox.
class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox>
{
public:
    using CSpinBoxBase<QDoubleSpinBox>::CSpinBoxBase;
};

class CSlider : public QWidget
{
    Q_OBJECT

public:
    // "Name", "Weak", "Strong", 0..100, no value box.
    explicit CSlider(QWidget *parent = nullptr);
    // 0..100, no unit, no value box.
    CSlider(QWidget *parent, const QString &name, const QString &left, const QString &right);
    // With a value box; boxWidth above 0 fixes the box's width.
    CSlider(QWidget *parent, const QString &name, const QString &left, const QString &right, const QString &unit,
            int min, int max, int boxWidth);

    int GetValue() const { return m_iValue; }
    float GetValueFloat() const;
    void SetValue(int v, bool silent);
    void SetValueFloat(float t, bool silent);
    void SetSmoothUpdate(bool smooth) { m_bSmoothUpdate = smooth; }
    // Grating clamped to 1..1000; the single step follows it.
    void SetGrating(int grating);
    int GetGrating() const { return m_iGrating; }
    // s <= 0 selects the automatic step; the grating returns to 1.
    void SetSingleStep(int step);
    int GetSingleStep() const;
    void TriggerAction(QAbstractSlider::SliderAction action);
    void SetNeutralValue(int v);
    void SetNeutralValueFloat(float t);
    void SetNeutralValueEnabled(bool enabled);
    bool HasNeutralValue() const;
    void SetQuantisationEnabled(bool enabled);
    void SetResetValue(int v);
    void SetResetValueFloat(float t);
    void SetStyleSheet(const QString &stops);
    void SetModifiedColor(const QColor &color);
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    // Fades the labels and the slider; a control with a value box stays opaque.
    void SetOpacity(float opacity);

    COpacitySlider *InnerSlider() const { return m_pSlider; }
    CSpinBoxExt *ValueBox() const { return m_pValueBox; }

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent *event) override;

private:
    void Construct(const QString &name, const QString &left, const QString &right, const QString &unit, int min,
                   int max, bool withValueBox, int boxWidth);
    int CalcSingleStep() const;
    int ApplyGrating(int v) const;
    void CommitValue(int v);
    void EmitSigValueChanged(bool silent);
    void EmitSigControlFinished(bool silent);

    int m_iMinimum = 0;
    int m_iMaximum = 100;
    int m_iGrating = 1;
    int m_iValue = 0;
    int m_iLastEmitted = 0;
    bool m_bWithValueBox = false;
    bool m_bSmoothUpdate = false;
    bool m_bFinishPending = false;
    COpacitySlider *m_pSlider = nullptr;
    CSpinBoxExt *m_pValueBox = nullptr;
    COpacityLabel *m_pLeftLabel = nullptr;
    COpacityLabel *m_pNameLabel = nullptr;
    COpacityLabel *m_pRightLabel = nullptr;
    COpacityLabel *m_pUnitLabel = nullptr;
};

} // namespace GUI

#endif
