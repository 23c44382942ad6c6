#include "ui/widgets/compoundslider.h"

#include "ui/widgets/helpermath.h"
#include "ui/widgets/widgetlog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace GUI {

namespace {

const char kHiddenArrowsStyle[] = "QSpinBox::up-button { width: 0px; height: 0px; } "
                                  "QSpinBox::down-button { width: 0px; height: 0px; }";

QHBoxLayout *newRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

} // namespace

// --- CSpinBoxExt -----------------------------------------------------------

CSpinBoxExt::CSpinBoxExt(QWidget *parent, int min, int max) : CSpinBoxBase<QSpinBox>(parent)
{
    m_ModifiedColor = QColor(Qt::red);
    m_strStyleTemplate = QLatin1String(kHiddenArrowsStyle);
    const int mean = Helper::MathMean(min, max);
    m_iResetValue = mean;
    m_iNeutralValue = mean;
    m_iLastEmitted = mean;
    setRange(min, max);
    setValue(mean);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

void CSpinBoxExt::SetValue(int v, bool silent)
{
    v = Helper::MathClamp(v, minimum(), maximum());
    const bool blocked = blockSignals(true);
    setValue(v);
    blockSignals(blocked);
    EmitSigValueChanged(silent);
    if (isVisible())
        UpdateStyleSheet();
}

void CSpinBoxExt::Reset(bool silent)
{
    if (value() != m_iResetValue)
        SetValue(m_iResetValue, silent);
}

void CSpinBoxExt::SetResetValue(int v) { m_iResetValue = Helper::MathClamp(v, minimum(), maximum()); }

void CSpinBoxExt::SetNeutralValue(int v) { m_iNeutralValue = Helper::MathClamp(v, minimum(), maximum()); }

QString CSpinBoxExt::GetModifiedStyle() const
{
    QString style = QStringLiteral("QSpinBox { color: COLOR_TAG; }");
    style.replace(QStringLiteral("COLOR_TAG"), m_ModifiedColor.name());
    return style;
}

void CSpinBoxExt::UpdateStyleSheet()
{
    QString sheet = m_strStyleTemplate;
    if (m_bNeutralMarking && value() != m_iNeutralValue)
        sheet += GetModifiedStyle();
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

void CSpinBoxExt::EmitSigValueChanged(bool silent)
{
    if (value() == m_iLastEmitted)
        return;
    m_iLastEmitted = value();
    if (!silent)
        emit SigValueChanged();
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible())
        UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void CSpinBoxExt::showEvent(QShowEvent *event)
{
    UpdateStyleSheet();
    QSpinBox::showEvent(event);
}

// --- CSlider: construction -------------------------------------------------

CSlider::CSlider(QWidget *parent) : QWidget(parent)
{
    Construct(QStringLiteral("Name"), QStringLiteral("Weak"), QStringLiteral("Strong"), QStringLiteral("Unit"), 0, 100,
              false, 0);
}

CSlider::CSlider(QWidget *parent, const QString &name, const QString &left, const QString &right) : QWidget(parent)
{
    Construct(name, left, right, QString(), 0, 100, false, 0);
}

CSlider::CSlider(QWidget *parent, const QString &name, const QString &left, const QString &right,
                 const QString &unit, int min, int max, int boxWidth)
    : QWidget(parent)
{
    Construct(name, left, right, unit, min, max, true, boxWidth);
}

void CSlider::Construct(const QString &name, const QString &left, const QString &right, const QString &unit, int min,
                        int max, bool withValueBox, int boxWidth)
{
    m_iMinimum = min;
    m_iMaximum = max;
    m_iValue = Helper::MathMean(min, max);
    m_iLastEmitted = m_iValue;
    m_iGrating = 1;
    m_bWithValueBox = withValueBox;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(4);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    column->addLayout(grid);
    QHBoxLayout *leftColumn = newRow();
    QHBoxLayout *midColumn = newRow();
    QHBoxLayout *rightColumn = newRow();
    grid->addLayout(leftColumn, 0, 0);
    grid->addLayout(midColumn, 0, 1);
    grid->addLayout(rightColumn, 0, 2);
    QHBoxLayout *sliderRow = newRow();
    column->addLayout(sliderRow);

    m_pLeftLabel = new COpacityLabel(left, this);
    m_pRightLabel = new COpacityLabel(right, this);
    m_pNameLabel = new COpacityLabel(name, this);
    m_pLeftLabel->SetStyleSheet(QStringLiteral("font: 9px;"));
    m_pRightLabel->SetStyleSheet(QStringLiteral("font: 9px;"));
    m_pNameLabel->SetStyleSheet(QStringLiteral("font: 10px;"));

    leftColumn->addWidget(m_pLeftLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    leftColumn->addStretch();

    if (withValueBox) {
        midColumn->addSpacing(2);
        m_pUnitLabel = new COpacityLabel(unit, this);
        m_pUnitLabel->SetStyleSheet(QStringLiteral("font: 10px;"));
        leftColumn->addWidget(m_pNameLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pValueBox = new CSpinBoxExt(this, min, max);
        if (boxWidth > 0)
            m_pValueBox->setFixedWidth(boxWidth);
        m_pValueBox->SetValue(m_iValue, true);
        rightColumn->addWidget(m_pValueBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        rightColumn->addSpacing(2);
        rightColumn->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        connect(m_pValueBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
    } else {
        midColumn->addWidget(m_pNameLabel, 0, Qt::AlignCenter);
    }

    rightColumn->addStretch();
    rightColumn->addWidget(m_pRightLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(min, max, this);
    m_pSlider->SetValue(m_iValue, true);
    sliderRow->addWidget(m_pSlider);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);

    SetSingleStep(-1);
    SetOpacity(1.0f);
}

// --- steps and grating -----------------------------------------------------

int CSlider::CalcSingleStep() const
{
    const int64_t d = int64_t(m_iMaximum) - m_iMinimum;
    if (d < 30)
        return 1;
    if (d < 60)
        return 2;
    if (d < 150)
        return 5;
    if (d < 300)
        return 10;
    if (d < 750)
        return 25;
    if (d < 1500)
        return 50;
    if (d < 3000)
        return 100;
    if (d < 7500)
        return 250;
    if (d < 15000)
        return 500;
    return 1000;
}

void CSlider::SetGrating(int grating)
{
    m_iGrating = Helper::MathClamp(grating, 1, 1000);
    if (!m_pSlider)
        return;
    const int step = Helper::MathMax(Helper::MathQuantise(CalcSingleStep(), m_iGrating), m_iGrating);
    m_pSlider->setSingleStep(Helper::MathClamp(step, 1, 1000));
}

void CSlider::SetSingleStep(int step)
{
    if (m_pSlider) {
        if (step <= 0)
            step = CalcSingleStep();
        m_pSlider->setSingleStep(Helper::MathClamp(step, 1, 1000));
    }
    m_iGrating = 1;
}

int CSlider::GetSingleStep() const { return m_pSlider ? m_pSlider->singleStep() : 0; }

int CSlider::ApplyGrating(int v) const
{
    if (m_iGrating <= 1)
        return v;
    // The nearest point of the grid minimum + k * grating.
    const int offset = Helper::MathQuantise(m_iMinimum, m_iGrating) - m_iMinimum;
    return Helper::MathQuantise(v + offset, m_iGrating) - offset;
}

// --- values and reports ----------------------------------------------------

float CSlider::GetValueFloat() const { return Helper::MathPos(m_iMinimum, m_iMaximum, m_iValue); }

void CSlider::CommitValue(int v)
{
    v = Helper::MathClamp(ApplyGrating(v), m_iMinimum, m_iMaximum);
    if (m_pSlider)
        m_pSlider->SetValue(v, true);
    if (m_pValueBox)
        m_pValueBox->SetValue(v, true);
    m_iValue = v;
}

void CSlider::EmitSigValueChanged(bool silent)
{
    if (m_iValue == m_iLastEmitted)
        return;
    m_iLastEmitted = m_iValue;
    m_bFinishPending = true;
    if (!silent)
        emit SigValueChanged();
}

void CSlider::EmitSigControlFinished(bool silent)
{
    if (!m_bFinishPending)
        return;
    m_bFinishPending = false;
    if (!silent)
        emit SigControlFinished();
}

void CSlider::SetValue(int v, bool silent)
{
    CommitValue(v);
    EmitSigValueChanged(silent);
    EmitSigControlFinished(silent);
}

void CSlider::SetValueFloat(float t, bool silent) { SetValue(Helper::MathLerp<int>(m_iMinimum, m_iMaximum, t), silent); }

void CSlider::SliderUpdated()
{
    CommitValue(m_pSlider->GetValue());
    if (m_pSlider->isSliderDown()) {
        if (m_bSmoothUpdate)
            EmitSigValueChanged(false);
        return;
    }
    EmitSigValueChanged(false);
    EmitSigControlFinished(false);
}

void CSlider::SpinBoxUpdated()
{
    CommitValue(m_pValueBox->GetValue());
    EmitSigValueChanged(false);
    EmitSigControlFinished(false);
}

void CSlider::SingleStepMinus()
{
    if (m_pSlider)
        m_pSlider->SingleStepMinus();
}

void CSlider::SingleStepPlus()
{
    if (m_pSlider)
        m_pSlider->SingleStepPlus();
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    if (m_pSlider)
        m_pSlider->triggerAction(action);
}

// --- pass-through settings -------------------------------------------------

void CSlider::SetNeutralValue(int v)
{
    if (m_pSlider)
        m_pSlider->SetNeutralValue(v);
}

void CSlider::SetNeutralValueFloat(float t) { SetNeutralValue(Helper::MathLerp<int>(m_iMinimum, m_iMaximum, t)); }

void CSlider::SetNeutralValueEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->SetNeutralValueEnabled(enabled);
}

bool CSlider::HasNeutralValue() const { return m_pSlider && m_pSlider->HasNeutralValue(); }

void CSlider::SetQuantisationEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->SetQuantisationEnabled(enabled);
}

void CSlider::SetResetValue(int v)
{
    if (m_pSlider)
        m_pSlider->SetResetValue(v);
}

void CSlider::SetResetValueFloat(float t) { SetResetValue(Helper::MathLerp<int>(m_iMinimum, m_iMaximum, t)); }

void CSlider::SetStyleSheet(const QString &stops)
{
    if (m_pSlider)
        m_pSlider->SetStyleSheet(stops);
}

void CSlider::SetModifiedColor(const QColor &color)
{
    if (m_pSlider)
        m_pSlider->SetModifiedColor(color);
}

void CSlider::SetEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->setEnabled(enabled);
    if (m_pValueBox)
        m_pValueBox->setEnabled(enabled);
}

bool CSlider::IsEnabled() const
{
    return (m_pValueBox && m_pValueBox->isEnabled()) || (m_pSlider && m_pSlider->isEnabled());
}

void CSlider::SetOpacity(float opacity)
{
    if (m_bWithValueBox)
        opacity = 1.0f;
    for (COpacityLabel *label : {m_pLeftLabel, m_pRightLabel, m_pNameLabel, m_pUnitLabel})
        if (label)
            label->SetOpacity(opacity);
    if (m_pSlider)
        m_pSlider->SetOpacity(opacity);
}

bool CSlider::event(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::event(event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false; // travels on to the parent
    if (m_pValueBox && m_pSlider && m_pValueBox->hasFocus()) {
        m_pSlider->setFocus(Qt::OtherFocusReason);
        LogLine(QStringLiteral("GUI::CSlider::event() -> Focus of spinbox removed."));
    }
    event->accept();
    return true;
}

} // namespace GUI
