#include "ui/panels/paneltip.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>

QString PanelTip(const char *key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("HDRPostProcessingDockWidget", key)
        + QStringLiteral("</p></H3><p></p>");
}

QPushButton *PanelButton(const char *icon, const char *tip, int width, int height)
{
    auto *b = new QPushButton;
    if (icon)
        b->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    b->setToolTip(PanelTip(tip));
    b->setFixedSize(width, height);
    return b;
}
