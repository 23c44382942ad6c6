#include "platform/desktopentry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

TEST(PlatformDesktopEntry, ApplicationEntriesGiveTheirId)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray app = "[Desktop Entry]\nName=Bild\nType=Application\nExec=bild %F\n";
    EXPECT_EQ(Platform::applicationDesktopId(write(dir.filePath("applications/org.example.Bild.desktop"), app)),
              "org.example.Bild.desktop");
    EXPECT_EQ(Platform::applicationDesktopId(write(dir.filePath("applications/kde/edit.desktop"), app)),
              "kde-edit.desktop");
    EXPECT_EQ(Platform::applicationDesktopId(write(dir.filePath("elsewhere/tool.desktop"), app)), "tool.desktop");

    struct Case {
        const char *what;
        QByteArray content;
    };
    const Case refused[] = {
        {"a link", "[Desktop Entry]\nType=Link\nURL=https://example.org\nExec=x\n"},
        {"no Exec", "[Desktop Entry]\nType=Application\nName=x\n"},
        {"Exec of another group", "[Desktop Entry]\nType=Application\n[Desktop Action New]\nExec=x\n"},
        {"no entry group", "Type=Application\nExec=x\n"},
    };
    for (const Case &c : refused)
        EXPECT_TRUE(Platform::applicationDesktopId(write(dir.filePath("applications/bad.desktop"), c.content)).isEmpty())
            << c.what;
    EXPECT_TRUE(Platform::applicationDesktopId(write(dir.filePath("applications/bild.txt"), app)).isEmpty());
    EXPECT_TRUE(Platform::applicationDesktopId(dir.filePath("missing.desktop")).isEmpty());
}

} // namespace
