#include "ui/widgets/exposurelabel.h"

#include "core/progressservices.h"

#include <QEnterEvent>
#include <QMouseEvent>

HDRExposureLabel::HDRExposureLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setFixedSize(kWidth, kHeight);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

QString HDRExposureLabel::StyleTemplate(bool checked, int borderWidth)
{
    if (checked)
        return QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: outset; border-width: %1px; "
                              "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
            .arg(borderWidth + 2);
    return QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                          "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                          "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
        .arg(1);
}

void HDRExposureLabel::SetChecked(bool checked)
{
    if (!m_bCheckable)
        return;
    UpdateStyle(checked);
    m_bChecked = checked;
}

void HDRExposureLabel::UpdateStyle(bool checked)
{
    // Restyling is costly and a dock clears every tile's highlight per
    // click: only a change of the drawn frame is applied.
    const QString sheet = ProgressServices::get().replaceStyleSheetCodes(StyleTemplate(checked, m_iBorderWidth));
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void HDRExposureLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (m_bIgnoreClicks)
        return;
    const bool wasChecked = m_bChecked;
    emit clicked();
    SetChecked(wasChecked && m_bKeepChecked ? true : !wasChecked);
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent *event)
{
    emit entered();
    QLabel::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent *event)
{
    emit left();
    QLabel::leaveEvent(event);
}
