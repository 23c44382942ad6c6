#include "ui/panels/radarlabel.h"

_QRadarLabel::~_QRadarLabel() = default;

void _QRadarLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}
