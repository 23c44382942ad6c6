#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace Platform {

QString contentsFolder()
{
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    return dir.absolutePath();
}

static QString ensureHomeFolder(const QString &name)
{
    const QString path = QDir::homePath() + QLatin1Char('/') + name;
    QDir dir;
    if (!dir.exists(path) && dir.mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString userFolder() { return ensureHomeFolder(QStringLiteral("Tavinor")); }

QString familyFolder() { return ensureHomeFolder(QStringLiteral("Orbavine Series")); }

} // namespace Platform
