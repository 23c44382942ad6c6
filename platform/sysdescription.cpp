#include "platform/sysdescription.h"

#include <QSysInfo>

#include <sys/utsname.h>

namespace Platform {

QString systemDescription()
{
    QString text = QSysInfo::prettyProductName();
    utsname names{};
    if (uname(&names) == 0) {
        const QString kernel = QString::fromLocal8Bit(names.sysname) + QLatin1Char(' ')
                             + QString::fromLocal8Bit(names.release);
        text = text.isEmpty() ? kernel : text + QStringLiteral(", ") + kernel;
    }
    return text;
}

} // namespace Platform
