#include "ui/widgets/opacitywidgets.h"

#include "ui/widgets/helpermath.h"
#include "ui/widgets/widgetlog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QTextOption>
#include <QTimer>

namespace GUI {

namespace {

// Sets a widget's style sheet only when it differs, so that an unchanged
// sheet causes no re-polish.
void applyStyleSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

} // namespace

// --- COpacitySlider --------------------------------------------------------

COpacitySlider::COpacitySlider(int min, int max, QWidget *parent) : COpacityBase<QSlider>(parent)
{
    m_ModifiedColor = QColor(Qt::red);
    const int mean = Helper::MathMean(min, max);
    m_iResetValue = mean;
    m_iNeutralValue = mean;
    m_iLastReported = mean;
    setRange(min, max);
    setValue(mean);
    setOrientation(Qt::Horizontal);
    setSingleStep(1);
    setPageStep(0);
    setAttribute(Qt::WA_Hover);
    m_pInputDelayTimer = new QTimer(this);
    m_pInputDelayTimer->setSingleShot(true);
    SetInputDelay(100);
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

void COpacitySlider::SetValue(int v, bool bSuppress)
{
    v = Helper::MathClamp(v, minimum(), maximum());
    const bool blocked = blockSignals(true);
    setValue(v);
    blockSignals(blocked);
    EmitSigValueChanged(bSuppress);
    if (isVisible())
        UpdateStyleSheet();
}

void COpacitySlider::SetResetValue(int v) { m_iResetValue = Helper::MathClamp(v, minimum(), maximum()); }

void COpacitySlider::SetNeutralValue(int v) { m_iNeutralValue = Helper::MathClamp(v, minimum(), maximum()); }

bool COpacitySlider::HasNeutralValue() const { return m_bNeutralValueEnabled && value() == m_iNeutralValue; }

void COpacitySlider::SetInputDelay(int ms) { m_pInputDelayTimer->setInterval(Helper::MathClamp(ms, 0, 1000)); }

int COpacitySlider::GetInputDelay() const { return m_pInputDelayTimer->interval(); }

void COpacitySlider::SetStyleSheet(const QString &stops)
{
    if (stops.isEmpty())
        m_strBaseStyleSheet.clear();
    else
        m_strBaseStyleSheet = QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, "
                                             "x2:1, y2:0, ")
                              + stops + QStringLiteral("); }");
    if (isVisible())
        UpdateStyleSheet();
}

void COpacitySlider::EmitSigValueChanged(bool bSuppress)
{
    if (value() == m_iLastReported)
        return;
    m_iLastReported = value();
    if (!bSuppress)
        emit SigValueChanged();
}

void COpacitySlider::EmitSigSliderReleased(bool bSuppress)
{
    if (!bSuppress)
        emit SigSliderReleased();
}

bool COpacitySlider::IsOnHandle(const QPoint &point) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).contains(point);
}

void COpacitySlider::UpdateActiveSubconstrols(const QPoint &point)
{
    const int active = IsOnHandle(point) ? int(QStyle::SC_SliderHandle) : 0;
    if (active == m_iActiveSubControls)
        return;
    m_iActiveSubControls = active;
    repaint();
}

QString COpacitySlider::GetModifiedStyle() const
{
    QString style = QStringLiteral("QSlider::handle:horizontal { background: COLOR_TAG0; }"
                                   "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }");
    style.replace(QStringLiteral("COLOR_TAG0"), m_ModifiedColor.name());
    style.replace(QStringLiteral("COLOR_TAG1"), m_ModifiedColor.lighter(130).name());
    return style;
}

void COpacitySlider::UpdateStyleSheet()
{
    QString sheet = m_strBaseStyleSheet;
    if (m_bNeutralValueEnabled && value() != m_iNeutralValue)
        sheet += GetModifiedStyle();
    applyStyleSheet(this, sheet);
}

void COpacitySlider::SingleStepPlus()
{
    if (!isEnabled())
        return;
    LogLine(QStringLiteral("GUI::COpacitySlider::SingleStepPlus() -> Quantisation: ")
            + (m_bQuantisationEnabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled")));
    const int step = singleStep();
    int next = value() + step;
    // From the minimum the first step lands on the step grid.
    if (m_bQuantisationEnabled && step != 0 && value() == minimum() && next % step != 0) {
        next = (next / step) * step;
        LogLine(QStringLiteral("GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised."));
    }
    SetValue(next, false);
}

void COpacitySlider::SingleStepMinus()
{
    if (!isEnabled())
        return;
    LogLine(QStringLiteral("GUI::COpacitySlider::SingleStepMinus()"));
    SetValue(value() - singleStep(), false);
}

void COpacitySlider::ValueChanged()
{
    UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void COpacitySlider::SliderReleased()
{
    UpdateStyleSheet();
    EmitSigSliderReleased(false);
}

bool COpacitySlider::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        UpdateActiveSubconstrols(static_cast<QHoverEvent *>(event)->position().toPoint());
        break;
    default:
        break;
    }
    return QSlider::event(event);
}

void COpacitySlider::mousePressEvent(QMouseEvent *event)
{
    // The press that follows a reset double click must not move the handle.
    if (m_bDoubleClickGuard) {
        event->ignore();
        return;
    }
    QSlider::mousePressEvent(event);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDoubleClickGuard = false;
    QSlider::mouseReleaseEvent(event);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (IsOnHandle(pos)) {
        setValue(m_iResetValue);
        UpdateActiveSubconstrols(pos);
        m_bDoubleClickGuard = true;
    }
    QSlider::mouseDoubleClickEvent(event);
}

void COpacitySlider::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QSlider::wheelEvent(event);
    else
        event->ignore();
}

void COpacitySlider::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        SingleStepMinus();
        event->accept();
        return;
    case Qt::Key_Right:
        SingleStepPlus();
        event->accept();
        return;
    default:
        break;
    }
    if (m_pInputDelayTimer->isActive()) {
        event->accept();
        return;
    }
    QSlider::keyPressEvent(event);
    m_pInputDelayTimer->start();
}

void COpacitySlider::focusInEvent(QFocusEvent *event)
{
    setFocusPolicy(Qt::WheelFocus);
    QSlider::focusInEvent(event);
}

void COpacitySlider::focusOutEvent(QFocusEvent *event)
{
    setFocusPolicy(Qt::StrongFocus);
    QSlider::focusOutEvent(event);
}

void COpacitySlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = QStyle::SubControls(m_iActiveSubControls);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void COpacitySlider::showEvent(QShowEvent *event)
{
    UpdateStyleSheet();
    QSlider::showEvent(event);
}

// --- push button, group box, label -----------------------------------------

void COpacityPushButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionButton option;
    initStyleOption(&option);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

void COpacityGroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

void COpacityLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent *event)
{
    if (!m_strStyleSheet.isEmpty())
        applyStyleSheet(this, m_strStyleSheet);
    QLabel::showEvent(event);
}

// --- CCheckBox -------------------------------------------------------------

CCheckBox::CCheckBox(QWidget *parent) : QCheckBox(parent)
{
    m_ModifiedColor = QColor(Qt::red);
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    Update();
}

void CCheckBox::SetValue(bool b, bool bSuppress)
{
    const bool blocked = blockSignals(true);
    setChecked(b);
    blockSignals(blocked);
    EmitSigValueChanged(bSuppress);
    Update();
}

bool CCheckBox::HasNeutralValue() const { return m_bNeutralValueEnabled && isChecked() == m_bNeutralValue; }

void CCheckBox::EmitSigValueChanged(bool bSuppress)
{
    if (isChecked() == m_bLastReported)
        return;
    m_bLastReported = isChecked();
    if (!bSuppress)
        emit SigValueChanged();
}

void CCheckBox::Toggled(bool)
{
    Update();
    EmitSigValueChanged(false);
}

QString CCheckBox::GetModifiedStyle() const
{
    QString style = QStringLiteral("QCheckBox::indicator:checked { background: COLOR_TAG; }"
                                   "QCheckBox::indicator:unchecked { background: COLOR_TAG; }");
    style.replace(QStringLiteral("COLOR_TAG"), m_ModifiedColor.name());
    return style;
}

void CCheckBox::Update()
{
    QString sheet = m_strBaseStyleSheet;
    if (m_bNeutralValueEnabled && isChecked() != m_bNeutralValue)
        sheet += GetModifiedStyle();
    applyStyleSheet(this, sheet);
}

// --- CContextMenuPushButton ------------------------------------------------

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent *event)
{
    if (isEnabled() && m_iContextMenuId != -1 && (!m_bCheckedOnly || isChecked()))
        emit SigContextMenu(m_iContextMenuId, event->globalPos());
    // Left unaccepted, so that the parent may handle it as well.
    QPushButton::contextMenuEvent(event);
}

} // namespace GUI
