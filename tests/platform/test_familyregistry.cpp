#include "platform/familyregistry.h"

#include "temporaryhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(FamilyRegistry, WritesTheEntryFromTheIdentityFile)
{
    struct SCase {
        const char *name;
        QByteArray identity;  // empty: no identity file
        QByteArray earlier;   // registry file left by an earlier start
        QString application;  // expected "Application" (empty: none)
        QString displayName;  // expected "Display_Name" (empty: none)
    };
    const SCase cases[] = {
        {"first start", "CFBundleDisplayName=Tavinor\nCFBundleIdentifier=com.korvane.Tavinor\n", "",
         QStringLiteral("com.korvane.Tavinor"), QStringLiteral("Tavinor")},
        {"no identifier keeps the earlier one", "CFBundleDisplayName=Tavinor\n",
         "[General]\nApplication=com.korvane.old\nPath=/old\n", QStringLiteral("com.korvane.old"),
         QStringLiteral("Tavinor")},
        {"no identity file", "", "", QString(), QString()},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        const QString registry = home.filePath(QStringLiteral("Orbavine Series/Tavinor.ini"));
        const QString identity = home.filePath(QStringLiteral("info.ini"));
        if (!c.identity.isEmpty())
            writeText(identity, c.identity);
        if (!c.earlier.isEmpty()) {
            QDir().mkpath(home.filePath(QStringLiteral("Orbavine Series")));
            writeText(registry, c.earlier);
        }
        // An application folder named like a bundle's keeps its name whole.
        const QString appFolder = home.filePath(QStringLiteral("MacOS Programme/bin"));
        ASSERT_TRUE(Platform::writeFamilyRegistryEntry(registry, appFolder, identity));

        QSettings entry(registry, QSettings::IniFormat);
        EXPECT_EQ(entry.value(QStringLiteral("Path")).toString(), appFolder);
        EXPECT_EQ(entry.value(QStringLiteral("Application")).toString(), c.application);
        EXPECT_EQ(entry.contains(QStringLiteral("Display_Name")), !c.displayName.isEmpty());
        EXPECT_EQ(entry.value(QStringLiteral("Display_Name")).toString(), c.displayName);
        const std::pair<const char *, int> versions[] = {{"Version_Family", 5}, {"Version_Version", 3},
                                                         {"Version_Major", 2},  {"Version_Minor", 27},
                                                         {"Version_Build", 2713}};
        for (const auto &[key, value] : versions)
            EXPECT_EQ(entry.value(QLatin1String(key)).toInt(), value) << key;
    }
}

TEST(FamilyRegistry, WriteVersionIniNamesTheRunningProgram)
{
    TemporaryHome home;
    ASSERT_TRUE(home.isValid());
    WriteVersionIni();
    QSettings entry(home.path() + QStringLiteral("/Orbavine Series/Tavinor.ini"), QSettings::IniFormat);
    EXPECT_EQ(entry.value(QStringLiteral("Path")).toString(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(entry.value(QStringLiteral("Version_Build")).toInt(), 2713);
    EXPECT_EQ(Platform::versionText(), QStringLiteral("2.27.2713"));
}

} // namespace
