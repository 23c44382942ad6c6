// A file that replaces its target whole: what killed writers leave is cleared
// by the next writer of the same target, what living writers hold is not.
#include "core/replacementfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ReplacementFileTest : public ::testing::Test
{
protected:
    void TearDown() override { ReplacementFile::AllowUnnamed(true); }

    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    void write(const QString &name, const QByteArray &content)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                          QDir::Name);
    }
    static bool fill(ReplacementFile &file, const QByteArray &content)
    {
        return ::write(file.handle(), content.constData(), size_t(content.size())) == content.size();
    }

    QTemporaryDir dir;
};

TEST_F(ReplacementFileTest, CommitReplacesTheTargetInBothForms)
{
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        ReplacementFile::AllowUnnamed(unnamed);
        write(QStringLiteral("bild.tif"), "alt");
        ASSERT_EQ(::chmod(QFile::encodeName(path(QStringLiteral("bild.tif"))).constData(), 0600), 0);
        {
            ReplacementFile file(path(QStringLiteral("bild.tif")), QStringLiteral(".bild."), QStringLiteral(".tif"));
            ASSERT_TRUE(file.open());
            EXPECT_EQ(file.isUnnamed(), unnamed);
            ASSERT_TRUE(fill(file, "neu"));
            // While it is written the target is the old file.
            EXPECT_EQ(read(QStringLiteral("bild.tif")), "alt");
            ASSERT_TRUE(file.commit());
        }
        EXPECT_EQ(read(QStringLiteral("bild.tif")), "neu");
        struct stat info;
        ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("bild.tif"))).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u) << "a replaced file keeps its mode";
        EXPECT_EQ(entries(), QStringList{QStringLiteral("bild.tif")});

        // One not committed leaves the target and nothing else.
        {
            ReplacementFile file(path(QStringLiteral("bild.tif")), QStringLiteral(".bild."), QStringLiteral(".tif"));
            ASSERT_TRUE(file.open());
            ASSERT_TRUE(fill(file, "verworfen"));
        }
        EXPECT_EQ(read(QStringLiteral("bild.tif")), "neu");
        EXPECT_EQ(entries(), QStringList{QStringLiteral("bild.tif")});
        QFile::remove(path(QStringLiteral("bild.tif")));
    }
}

TEST_F(ReplacementFileTest, ClearsOnlyUnheldFilesOfItsPattern)
{
    write(QStringLiteral("draussen.txt"), "draussen");
    struct SCase {
        const char *name;
        enum { File, Held, Link, Folder } kind;
        bool cleared;
    };
    const SCase cases[] = {
        {".bild.Ab3xYz.tif", SCase::File, true},     // a killed writer's
        {".bild.abcdef.tif", SCase::File, true},     //
        {".bild.Held01.tif", SCase::Held, false},    // a living writer's
        {".bild.Ab3xY.tif", SCase::File, false},     // five characters
        {".bild.Ab3xYz7.tif", SCase::File, false},   // seven
        {".bild.Ab-xYz.tif", SCase::File, false},    // not a letter or digit
        {".bild.Ab3xYz.png", SCase::File, false},    // another ending
        {".bilder.Ab3xYz.tif", SCase::File, false},  // another name
        {"bild.Ab3xYz.tif", SCase::File, false},     // not hidden
        {".bild.Link01.tif", SCase::Link, false},    // links are not followed
        {".bild.Dir001.tif", SCase::Folder, false},
    };
    int held = -1;
    for (const SCase &c : cases) {
        const QString name = QLatin1String(c.name);
        switch (c.kind) {
        case SCase::File: write(name, "halb"); break;
        case SCase::Held:
            write(name, "halb");
            held = ::open(QFile::encodeName(path(name)).constData(), O_RDWR | O_CLOEXEC);
            ASSERT_EQ(::flock(held, LOCK_EX), 0);
            break;
        case SCase::Link: ASSERT_TRUE(QFile::link(path(QStringLiteral("draussen.txt")), path(name))); break;
        case SCase::Folder: ASSERT_TRUE(QDir().mkdir(path(name))); break;
        }
    }

    {
        ReplacementFile file(path(QStringLiteral("bild.tif")), QStringLiteral(".bild."), QStringLiteral(".tif"));
        ASSERT_TRUE(file.open());
    }
    for (const SCase &c : cases)
        EXPECT_NE(QFileInfo(path(QLatin1String(c.name))).exists() || QFileInfo(path(QLatin1String(c.name))).isSymLink(),
                  c.cleared)
            << c.name;
    EXPECT_EQ(read(QStringLiteral("draussen.txt")), "draussen");
    ::close(held);
}

TEST_F(ReplacementFileTest, TwoWritersOfOneTargetLeaveEachOtherAlone)
{
    // The named form shows it: each writer's clearing meets the other's file.
    ReplacementFile::AllowUnnamed(false);
    const QString target = path(QStringLiteral("bild.tif"));
    ReplacementFile first(target, QStringLiteral(".bild."), QStringLiteral(".tif"));
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(fill(first, "erster"));
    ReplacementFile second(target, QStringLiteral(".bild."), QStringLiteral(".tif"));
    ASSERT_TRUE(second.open());
    ASSERT_TRUE(QFileInfo::exists(first.path()));
    ASSERT_TRUE(fill(second, "zweiter"));
    EXPECT_TRUE(first.commit());
    EXPECT_EQ(read(QStringLiteral("bild.tif")), "erster");
    EXPECT_TRUE(second.commit());
    EXPECT_EQ(read(QStringLiteral("bild.tif")), "zweiter");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("bild.tif")});
}

} // namespace
