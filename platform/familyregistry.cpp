#include "platform/familyregistry.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace Platform {

QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionBuild);
}

QString applicationInfoFile() { return contentsFolder() + QStringLiteral("/info.ini"); }

QString familyRegistryFile() { return familyFolder() + QStringLiteral("/Tavinor.ini"); }

bool writeFamilyRegistryEntry(const QString &registryFile, const QString &applicationFolder, const QString &infoFile)
{
    QSettings entry(registryFile, QSettings::IniFormat);
    entry.setValue(QStringLiteral("Path"), applicationFolder);
    if (QFileInfo(infoFile).isFile()) {
        const QSettings info(infoFile, QSettings::IniFormat);
        const QString displayName = QStringLiteral("CFBundleDisplayName");
        const QString identifier = QStringLiteral("CFBundleIdentifier");
        if (info.contains(displayName))
            entry.setValue(QStringLiteral("Display_Name"), info.value(displayName).toString());
        if (info.contains(identifier))
            entry.setValue(QStringLiteral("Application"), info.value(identifier).toString());
    }
    entry.setValue(QStringLiteral("Version_Family"), kVersionFamily);
    entry.setValue(QStringLiteral("Version_Version"), kVersionVersion);
    entry.setValue(QStringLiteral("Version_Major"), kVersionMajor);
    entry.setValue(QStringLiteral("Version_Minor"), kVersionMinor);
    entry.setValue(QStringLiteral("Version_Build"), kVersionBuild);
    entry.sync();
    return entry.status() == QSettings::NoError;
}

} // namespace Platform

void WriteVersionIni()
{
    const QString file = Platform::familyRegistryFile();
    if (!Platform::writeFamilyRegistryEntry(file, QCoreApplication::applicationDirPath(),
                                            Platform::applicationInfoFile()))
        std::fprintf(stderr, "The family registry entry could not be written: %s\n", qPrintable(file));
}
