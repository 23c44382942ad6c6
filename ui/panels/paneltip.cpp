#include "ui/panels/paneltip.h"

#include <QCoreApplication>

QString PanelTip(const char *key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("HDRPostProcessingDockWidget", key)
        + QStringLiteral("</p></H3><p></p>");
}
