#include "ui/widgets/hdrslider.h"

#include "ui/widgets/helpermath.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include "MP_calc.h"
#include "MP_runtime.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>

namespace GUI {

namespace {

WallClockFunction g_pfnWallClock = nullptr;

} // namespace

double WallClockMs() { return g_pfnWallClock ? g_pfnWallClock() : MP_UI_GetActualTime(); }

void SetWallClock(WallClockFunction clock) { g_pfnWallClock = clock; }

} // namespace GUI

namespace {

constexpr double kDoubleClickMs = 200.0;

const char kHiddenArrowsStyle[] = "QSpinBox::up-button { width: 0px; height: 0px; } "
                                  "QSpinBox::down-button { width: 0px; height: 0px; }";

// Relative position of v in min..max; 0 on an empty range.
float relativePosition(int v, int min, int max)
{
    const int64_t span = int64_t(max) - min;
    if (span == 0)
        return 0.0f;
    return float(int64_t(v) - min) / float(span);
}

int saturate(int64_t v)
{
    return int(Helper::MathClamp<int64_t>(v, INT_MIN, INT_MAX));
}

// Writes v into a widget with its signals blocked.
template <typename W>
void setSilently(W *widget, int v)
{
    if (!widget)
        return;
    const bool blocked = widget->blockSignals(true);
    widget->setValue(v);
    widget->blockSignals(blocked);
}

} // namespace

// --- _QSlider --------------------------------------------------------------

void _QSlider::mousePressEvent(QMouseEvent *event) { QSlider::mousePressEvent(event); }

void _QSlider::mouseReleaseEvent(QMouseEvent *event)
{
    // A press beside the handle: the value follows the released place; the
    // outermost 1 / (range + 2) of the groove at each end selects that end.
    if (!isSliderDown() && width() > 0) {
        const float x = float(event->position().x());
        const float span = float(int64_t(maximum()) - minimum() + 2);
        const float v = float(int64_t(minimum()) - 1) + span * x / float(width());
        setValue(int(v));
    }
    QSlider::mouseReleaseEvent(event);
}

void _QSlider::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QSlider::wheelEvent(event);
    else
        event->ignore();
}

void _QSlider::keyPressEvent(QKeyEvent *event)
{
    const double now = GUI::WallClockMs();
    if (now - m_dLastKeyTime < m_dKeyInterval) {
        // Dropped; accepted so that the outer widget does not step instead.
        event->accept();
        return;
    }
    m_dLastKeyTime = now;
    QSlider::keyPressEvent(event);
}

// --- HDRSlider: construction -----------------------------------------------

HDRSlider::HDRSlider(QWidget *parent, const QString &left, const QString &right) : QAbstractSlider(parent)
{
    Construct(QStringLiteral("UNDEFINED"), left, right, QStringLiteral("UNDEFINED"), 0, 100, kAutomaticStep, 1, false,
              QStringLiteral(" "), false, false);
}

HDRSlider::HDRSlider(QWidget *parent, const QString &left, const QString &right, int min, int max)
    : QAbstractSlider(parent)
{
    Construct(QStringLiteral("UNDEFINED"), left, right, QStringLiteral("UNDEFINED"), min, max, kAutomaticStep, 1,
              false, QStringLiteral(" "), false, false);
}

HDRSlider::HDRSlider(QWidget *parent, const QString &name, const QString &left, const QString &right, bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, left, right, tr("%"), 0, 100, kAutomaticStep, 1, false, QStringLiteral(" "), true, centred);
}

HDRSlider::HDRSlider(QWidget *parent, const QString &name, const QString &left, const QString &right,
                     const QString &unit, int min, int max, bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, left, right, unit, min, max, kAutomaticStep, 1, false, QStringLiteral(" "), true, centred);
}

HDRSlider::HDRSlider(QWidget *parent, const QString &name, const QString &left, const QString &right,
                     const QString &unit, int min, int max, int stepCode, unsigned int snap, bool smooth,
                     const QString &stops, bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, left, right, unit, min, max, stepCode, snap, smooth, stops, true, centred);
}

void HDRSlider::Construct(const QString &name, const QString &left, const QString &right, const QString &unit,
                          int min, int max, int stepCode, unsigned int snap, bool smooth, const QString &stops,
                          bool midVisible, bool centred)
{
    setRange(min, max);
    m_bConstantStylesApplied = false;
    m_dLastPressTime = 0.0;
    m_iLastReported = INT_MAX;
    m_iInitialMinimum = min;
    m_iInitialMaximum = max;
    m_bRadiusMode = false;
    m_bSmoothUpdate = smooth;
    m_bDoubleClickReset = true;
    m_strName = name;
    m_strUnit = unit;

    setSingleStep(stepCode == kAutomaticStep ? AutomaticStep() : stepCode);
    setPageStep(0);
    SetCenterValueF(0.5f);
    m_uiSnap = snap == 0 ? 1 : snap;

    auto *column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    column->addLayout(top);
    m_pLeftLabel = new QLabel(left, this);
    m_pRightLabel = new QLabel(right, this);
    m_pNameLabel = new QLabel(name, this);
    m_pUnitLabel = new QLabel(unit, this);
    top->addWidget(m_pLeftLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    if (centred)
        CreateMidAreaCentered(top);
    else
        CreateMidArea(top);
    top->addWidget(m_pRightLabel, 0, Qt::AlignRight | Qt::AlignBottom);
    if (!midVisible)
        SetMidAreaVisible(false);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->setContentsMargins(0, 0, 0, 0);
    column->addLayout(bottom);
    m_pSlider = new _QSlider(this);
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(min, max);
    m_pSlider->setSingleStep(singleStep());
    m_pSlider->setPageStep(pageStep());
    m_pSlider->setTracking(true);
    bottom->addWidget(m_pSlider);

    if (stops.size() > 1)
        SetStyleSheet(stops);

    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

void HDRSlider::SetUpValueBox()
{
    m_pValueBox = new GUI::CSpinBox(this);
    m_pValueBox->setFixedWidth(40);
    m_pValueBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pValueBox->setRange(minimum(), maximum());
    m_pValueBox->setKeyboardTracking(false);
    connect(m_pValueBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);
}

void HDRSlider::CreateMidArea(QHBoxLayout *row)
{
    m_pNameLabel->setMinimumWidth(90);
    row->addWidget(m_pNameLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    row->addSpacing(2);
    SetUpValueBox();
    row->addWidget(m_pValueBox);
    row->addSpacing(2);
    row->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

void HDRSlider::CreateMidAreaCentered(QHBoxLayout *row)
{
    auto *mid = new QHBoxLayout;
    row->addLayout(mid);
    mid->addStretch(8);
    mid->addWidget(m_pNameLabel, 0, Qt::AlignVCenter);
    m_pSpacerBeforeValue = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addSpacerItem(m_pSpacerBeforeValue);
    SetUpValueBox();
    m_pValueBox->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pValueBox);
    m_pSpacerAfterValue = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addSpacerItem(m_pSpacerAfterValue);
    mid->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
    mid->addStretch(8);
}

int HDRSlider::AutomaticStep() const
{
    const int q = int(float(int64_t(maximum()) - minimum()) / 20.0f + 0.1f);
    if (q <= 1)
        return 1;
    if (q == 2)
        return 2;
    if (q <= 7)
        return 5;
    if (q <= 15)
        return 10;
    if (q <= 36)
        return 25;
    if (q <= 74)
        return 50;
    if (q <= 174)
        return 100;
    if (q <= 374)
        return 250;
    if (q <= 749)
        return 500;
    return 1000;
}

// --- values ----------------------------------------------------------------

float HDRSlider::GetValueF() const { return relativePosition(value(), minimum(), maximum()); }

float HDRSlider::GetValueFloat() const
{
    if (int64_t(maximum()) - minimum() <= 0)
        return 0.0f;
    return Helper::MathClamp(GetValueF(), 0.0f, 1.0f);
}

void HDRSlider::SetValueInt(int v)
{
    // The nearest multiple of the snap step; half-way goes to the larger one.
    const int64_t s = m_uiSnap;
    if (s > 1) {
        const int64_t shifted = int64_t(v) + s / 2;
        int64_t q = shifted / s;
        if (shifted % s != 0 && shifted < 0)
            --q;
        v = saturate(q * s);
    }
    setSilently(static_cast<QAbstractSlider *>(this), v);
    setSilently(m_pValueBox, v);
    setSilently(static_cast<QSlider *>(m_pSlider), v);
}

void HDRSlider::SetValueF(float x)
{
    x = Helper::MathClamp(x, 0.0f, 1.0f);
    const float span = float(int64_t(maximum()) - minimum() + 1);
    SetValueInt(saturate(int64_t(minimum()) + int64_t(span * x)));
}

void HDRSlider::SetValueFloat(float x)
{
    const float span = float(int64_t(maximum()) - minimum());
    const int64_t v = int64_t(minimum()) + Helper::MathRound(span * x);
    SetValueInt(int(Helper::MathClamp<int64_t>(v, minimum(), maximum())));
}

void HDRSlider::SetResetToValueF(float x)
{
    SetValueF(x);
    m_iLastReported = m_pSlider->value();
}

void HDRSlider::SetCenterValueInt(int v) { m_iCenterValue = Helper::MathClamp(v, minimum(), maximum()); }

float HDRSlider::GetCenterValueF() const { return relativePosition(m_iCenterValue, minimum(), maximum()); }

float HDRSlider::GetCenterValueFloat() const
{
    if (int64_t(maximum()) - minimum() <= 0)
        return 0.0f;
    return Helper::MathClamp(GetCenterValueF(), 0.0f, 1.0f);
}

void HDRSlider::SetCenterValueF(float x)
{
    x = Helper::MathClamp(x, 0.0f, 1.0f);
    const float span = float(int64_t(maximum()) - minimum());
    SetCenterValueInt(saturate(int64_t(minimum()) + int64_t(span * x)));
}

void HDRSlider::SetCenterValueFloat(float x)
{
    const float span = float(int64_t(maximum()) - minimum());
    const int64_t v = int64_t(minimum()) + Helper::MathRound(span * x);
    SetCenterValueInt(int(Helper::MathClamp<int64_t>(v, minimum(), maximum())));
}

void HDRSlider::SetToCenterValue()
{
    SetValueInt(m_iCenterValue);
    m_iLastReported = INT_MAX;
}

// --- looks -----------------------------------------------------------------

void HDRSlider::SetName(const QString &name)
{
    m_strName = name;
    m_pNameLabel->setText(name);
}

void HDRSlider::SetValueWidth(int width)
{
    if (m_pValueBox)
        m_pValueBox->setFixedWidth(width);
}

void HDRSlider::SetValueVisible(bool visible)
{
    if (m_pValueBox)
        m_pValueBox->setVisible(visible);
    m_pUnitLabel->setVisible(visible);
    const int gap = visible ? 4 : 0;
    if (m_pSpacerBeforeValue)
        m_pSpacerBeforeValue->changeSize(gap, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (m_pSpacerAfterValue)
        m_pSpacerAfterValue->changeSize(gap, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (layout())
        layout()->invalidate();
}

void HDRSlider::SetMidAreaVisible(bool visible)
{
    m_pNameLabel->setVisible(visible);
    SetValueVisible(visible);
}

void HDRSlider::SetStyleSheet(const QString &stops)
{
    if (!m_pSlider || stops.size() <= 1)
        return;
    const QString sheet = QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, "
                                         "y2:0, ")
                          + stops + QStringLiteral("); }");
    if (m_pSlider->styleSheet() != sheet)
        m_pSlider->setStyleSheet(sheet);
}

void HDRSlider::SetEnabled(bool enabled)
{
    const bool blocked = blockSignals(true);
    setEnabled(enabled);
    blockSignals(blocked);
    SetValueFontStyle();
}

void HDRSlider::SetValueFontStyle()
{
    if (!m_pValueBox)
        return;
    QString sheet = QLatin1String(kHiddenArrowsStyle);
    if (!isEnabled()) {
        // The number takes the box's background colour: it disappears while
        // the box keeps its place.
        const QColor c = m_pValueBox->palette().color(m_pValueBox->backgroundRole());
        sheet += QStringLiteral(" ")
                 + QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }", c.red(), c.green(), c.blue(),
                                     c.alpha());
    }
    if (m_pValueBox->styleSheet() != sheet)
        m_pValueBox->setStyleSheet(sheet);
}

void HDRSlider::SetConstantStyleSheets()
{
    if (!m_pSlider)
        return;
    m_pNameLabel->setStyleSheet(QStringLiteral("font: 10px;"));
    if (m_pValueBox)
        m_pValueBox->setStyleSheet(QLatin1String(kHiddenArrowsStyle));
    m_pUnitLabel->setStyleSheet(QStringLiteral("font: 11px;"));
    m_pLeftLabel->setStyleSheet(QStringLiteral("font: 9px;"));
    m_pRightLabel->setStyleSheet(QStringLiteral("font: 9px;"));
}

void HDRSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    if (isEnabled())
        m_pSlider->triggerAction(action);
}

// --- reactions -------------------------------------------------------------

void HDRSlider::EmitValueUpdated()
{
    const int v = m_pSlider->value();
    if (v == m_iLastReported)
        return;
    m_iLastReported = v;
    emit valueUpdated();
}

void HDRSlider::updateSpinBoxValue(int v) { setSilently(m_pValueBox, v); }

void HDRSlider::sliderUpdated()
{
    const bool held = m_pSlider->isSliderDown();
    if (!held || m_bSmoothUpdate) {
        SetValueInt(m_pSlider->value());
        EmitValueUpdated();
    }
    if (held) {
        if (m_bSmoothUpdate)
            emit controlUpdated();
    } else {
        emit controlFinished();
    }
}

void HDRSlider::spinboxUpdated()
{
    SetValueInt(m_pValueBox->value());
    const bool blocked = m_pValueBox->blockSignals(true);
    EmitValueUpdated();
    emit controlFinished();
    m_pValueBox->blockSignals(blocked);
}

void HDRSlider::sliderClicked()
{
    if (!m_bDoubleClickReset)
        return;
    const double now = GUI::WallClockMs();
    if (now - m_dLastPressTime <= kDoubleClickMs)
        SetToCenterValue();
    m_dLastPressTime = now;
}

void HDRSlider::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QAbstractSlider::wheelEvent(event);
    else
        event->ignore();
}

void HDRSlider::FollowCalculationQuality()
{
    const int oldMax = maximum();
    const int newMax = int(2.0f * float(m_iInitialMaximum) * MP_UI_GetCalculationQuality() + 0.5f);
    if (newMax == oldMax)
        return;
    GUI::LogLine(QStringLiteral("SliderMax from %1 to %2").arg(oldMax).arg(newMax));
    const bool blockedSelf = blockSignals(true);
    const bool blockedSlider = m_pSlider->blockSignals(true);
    const bool blockedBox = m_pValueBox ? m_pValueBox->blockSignals(true) : false;
    const float t = GetValueF();
    const int centre = m_iCenterValue;
    setRange(m_iInitialMinimum, newMax);
    if (oldMax > 0) {
        const float moved = float(int64_t(centre) - m_iInitialMinimum) * float(newMax) / float(oldMax)
                            + float(m_iInitialMinimum) + 0.5f;
        SetCenterValueInt(int(moved));
    }
    m_pSlider->setRange(m_iInitialMinimum, newMax);
    if (m_pValueBox)
        m_pValueBox->setRange(m_iInitialMinimum, newMax);
    SetValueF(t);
    if (m_pValueBox)
        m_pValueBox->blockSignals(blockedBox);
    m_pSlider->blockSignals(blockedSlider);
    blockSignals(blockedSelf);
}

void HDRSlider::paintEvent(QPaintEvent *event)
{
    if (m_bRadiusMode) {
        FollowCalculationQuality();
        GetWidgetHost()->SetRadiusText(m_strName);
        MP_UI_SetActualRadiusSize(float(minimum()) + GetValueF() * float(int64_t(maximum()) - minimum()));
    }
    QAbstractSlider::paintEvent(event);
}

void HDRSlider::showEvent(QShowEvent *event)
{
    if (!m_bConstantStylesApplied) {
        SetConstantStyleSheets();
        m_bConstantStylesApplied = true;
    }
    QAbstractSlider::showEvent(event);
}
