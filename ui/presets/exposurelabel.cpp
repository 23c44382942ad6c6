#include "ui/presets/exposurelabel.h"

#include <QMouseEvent>

HDRExposureLabel::HDRExposureLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    UpdateStyle(false);
}

void HDRExposureLabel::SetChecked(bool checked)
{
    if (!m_bCheckable)
        return;
    m_bChecked = checked;
    UpdateStyle(checked);
}

void HDRExposureLabel::SetBorder(int border)
{
    m_iBorder = border;
    UpdateStyle(m_bChecked);
}

void HDRExposureLabel::UpdateStyle(bool highlighted)
{
    // Restyling is costly and a dock clears every tile's highlight per click:
    // only a change of the drawn frame is applied.
    const int width = m_iBorder + 2;
    if (m_iStyledWidth == width && m_bDrawnHighlighted == highlighted)
        return;
    m_iStyledWidth = width;
    m_bDrawnHighlighted = highlighted;
    setStyleSheet(highlighted ? QStringLiteral("QLabel { border: %1px solid #f0a020; }").arg(width)
                              : QStringLiteral("QLabel { border: %1px solid transparent; }").arg(width));
}

void HDRExposureLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    const bool wasChecked = m_bChecked;
    emit clicked();
    SetChecked(wasChecked && m_bKeepChecked ? true : !wasChecked);
}
