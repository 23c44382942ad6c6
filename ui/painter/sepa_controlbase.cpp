#include "ui/painter/sepa_controlbase.h"

#include "core/stylesheetcodes.h"
#include "ui/painter/selectivepainter.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/helpermath.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include <QGroupBox>
#include <QScrollBar>
#include <QVBoxLayout>

QString SePa_RGBToHexString(int r, int g, int b, float factor) { return StyleSheetCodes::RGBToHexString(r, g, b, factor); }

bool SePa_IsInputPossible(const CSelectivePainter *dialog)
{
    return dialog && !dialog->Painter()->IsPickMaskMode() && dialog->IsImageActive();
}

template <typename T>
CSePa_ControlBase<T>::CSePa_ControlBase(CSelectivePainter *dialog) : T(dialog), m_pSelectivePainter(dialog)
{
}

template class CSePa_ControlBase<GUI::CSectionFrame>;
template class CSePa_ControlBase<CSePa_ScrollArea>;

// --- scroll area -----------------------------------------------------------------------------------

CSePa_ScrollArea::CSePa_ScrollArea(QWidget *parent) : QScrollArea(parent)
{
    ClearVisibleRegion();
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

void CSePa_ScrollArea::StoreVisibleRegion() { m_iVisibleRegion = verticalScrollBar()->value(); }

void CSePa_ScrollArea::VerticalRangeChanged(int, int)
{
    GUI::LogLine(QStringLiteral("CSePa_ScrollArea::VerticalRangeChanged()"));
    ClearVisibleRegion();
}

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    GUI::LogLine(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion()"));
    QScrollBar *bar = verticalScrollBar();
    if (!IsVisibleRegionAvailable() || m_iVisibleRegion < bar->minimum() || m_iVisibleRegion > bar->maximum()
        || m_iVisibleRegion == bar->value())
        return;
    bar->setValue(m_iVisibleRegion);
    GUI::LogLine(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored."));
}

void CSePa_ScrollArea::setEnabled(bool enabled)
{
    if (isEnabled() == enabled)
        return;
    GUI::LogLine(QStringLiteral("CSePa_ScrollArea::setEnabled(): %1").arg(enabled ? 1 : 0));
    if (!enabled)
        StoreVisibleRegion();
    QScrollArea::setEnabled(enabled);
    RestoreVisibleRegion();
}

// --- kind pages ------------------------------------------------------------------------------------

CSePa_TypeControlStack::CNestedTypeControl::CNestedTypeControl(QGroupBox *groupBox)
    : QWidget(groupBox), m_pGroupBox(groupBox)
{
}

void CSePa_TypeControlStack::CNestedTypeControl::resizeEvent(QResizeEvent *event)
{
    SetBackground();
    QWidget::resizeEvent(event);
}

void CSePa_TypeControlStack::CNestedTypeControl::showEvent(QShowEvent *event)
{
    SetBackground();
    QWidget::showEvent(event);
}

void CSePa_TypeControlStack::CNestedTypeControl::SetBackground()
{
    if (!m_pGroupBox)
        return;
    m_pGroupBox->adjustSize();
    const int H = m_pGroupBox->height();
    if (H <= 0)
        return;
    const int y = mapTo(m_pGroupBox, QPoint(0, 0)).y();
    const double t0 = double(y) / H, t1 = double(y + height()) / H;
    bool ok1 = false, ok0 = false;
    const QColor top(QRgb(GetWidgetHost()->ReplaceStyleSheetCodes(QStringLiteral("STYLE_BOXCOLOR+1")).toUInt(&ok1, 16)));
    const QColor bottom(QRgb(GetWidgetHost()->ReplaceStyleSheetCodes(QStringLiteral("STYLE_BOXCOLOR")).toUInt(&ok0, 16)));
    if (!ok0 || !ok1)
        return;
    const QColor start = Helper::MathLerp<QColor>(top, bottom, float(t0)).darker(115);
    const QColor end = Helper::MathLerp<QColor>(top, bottom, float(t1)).darker(115);
    QString sheet = QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                                   "#ColorStart, stop: 1 #ColorEnd); }");
    sheet.replace(QStringLiteral("ColorStart"), SePa_RGBToHexString(start.red(), start.green(), start.blue(), 1.0f));
    sheet.replace(QStringLiteral("ColorEnd"), SePa_RGBToHexString(end.red(), end.green(), end.blue(), 1.0f));
    setStyleSheet(sheet);
}

CSePa_TypeControlStack::CSePa_TypeControlStack(QWidget *parent) : QStackedWidget(parent)
{
    auto *page = new CNestedTypeControl(nullptr);
    page->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    page->setObjectName(QStringLiteral("TypeControl"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    addWidget(page);
}

void CSePa_TypeControlStack::ShowCurrentIndex(bool show)
{
    const int page = show ? m_iCurrentIndex + 1 : 0;
    if (page == currentIndex() || page < 0 || page >= count())
        return;
    setCurrentIndex(page);
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding, i == page ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

void CSePa_TypeControlStack::enterEvent(QEnterEvent *event)
{
    if (m_iCurrentIndex == 3)
        emit SigEnter();
    QStackedWidget::enterEvent(event);
}

void CSePa_TypeControlStack::leaveEvent(QEvent *event)
{
    if (m_iCurrentIndex == 3)
        emit SigLeave();
    QStackedWidget::leaveEvent(event);
}
