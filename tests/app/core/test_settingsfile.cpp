// Settings files replaced whole and read back as they are on disk.
#include "core/settingsfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

int valueOf(const QSettings &settings) { return settings.value(QStringLiteral("value")).toInt(); }

TEST(SettingsFile, ReadingSeesAReplacementThatLooksLikeTheOldFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("state.ini"));
    ASSERT_TRUE(WriteSettingsFile(path, [](QSettings &s) { s.setValue(QStringLiteral("value"), 1); }));
    QFile first(path);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QDateTime stamp = first.fileTime(QFileDevice::FileModificationTime);
    first.close();
    EXPECT_EQ(valueOf(QSettings(path, QSettings::IniFormat)), 1);

    // The same size and, as within one tick of the file system's clock, the
    // same modification time.
    ASSERT_TRUE(WriteSettingsFile(path, [](QSettings &s) { s.setValue(QStringLiteral("value"), 2); }));
    QFile second(path);
    ASSERT_TRUE(second.open(QIODevice::ReadWrite));
    ASSERT_TRUE(second.setFileTime(stamp, QFileDevice::FileModificationTime));
    second.close();

    int read = 0;
    EXPECT_TRUE(ReadSettingsFile(path, [&read](const QSettings &s) { read = valueOf(s); }));
    EXPECT_EQ(read, 2);
    // The copy it read is gone.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("state.ini")});
    EXPECT_FALSE(ReadSettingsFile(folder.filePath(QStringLiteral("missing.ini")), [](const QSettings &) { FAIL(); }));
}

} // namespace
