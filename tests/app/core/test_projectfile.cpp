// Project files on disk: the derived names, the write that swaps a complete
// project in or leaves the old one untouched, and folder copy and removal
// that never follow links.
#include "core/projectfile.h"

#include "core/iproject.h"
#include "filetree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

// A participant that writes one key and one data file, or fails.
class FileParticipant : public IProject
{
public:
    void SaveProject(QSettings &settings, const QString &folder) const override
    {
        settings.setValue(QStringLiteral("Part/Value"), value);
        QFile file(folder + QStringLiteral("/part.dat"));
        written = file.open(QIODevice::WriteOnly) && file.write(value.toUtf8()) > 0;
    }
    void LoadProject(QSettings &, const QString &) override {}
    bool ProjectSaveFailed() const override { return fail || !written; }
    QString value = QStringLiteral("one");
    bool fail = false;
    mutable bool written = false;
};

// Every file below a folder with its content.
void touch(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

class ProjectFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(ProjectFileTest, NamesFollowTheLastSlashAndDot)
{
    EXPECT_EQ(ProjectFile::DataFolderOf(QStringLiteral("a/b")), QStringLiteral("a/b.tavinordata"));
    EXPECT_EQ(ProjectFile::DataFolderOf(QStringLiteral("/x/p.q/n.tavinorProject")), QStringLiteral("/x/p.q/n.tavinordata"));
    EXPECT_EQ(ProjectFile::DataFolderOf(QStringLiteral("/x/a.b.c")), QStringLiteral("/x/a.b.tavinordata"));
}

TEST_F(ProjectFileTest, WriteCreatesFileAndDataFolderWithTheFourKeys)
{
    FileParticipant participant;
    ProjectFile::SWriteRequest request;
    request.bPostProcessing = true;
    ASSERT_TRUE(ProjectFile::Write(path(QStringLiteral("b")), request));
    QSettings project(path(QStringLiteral("b")), QSettings::IniFormat);
    EXPECT_EQ(project.value(QStringLiteral("Version")).toInt(), 300);
    EXPECT_EQ(project.value(QStringLiteral("SaveMode")).toInt(), 8);
    EXPECT_TRUE(project.value(QStringLiteral("PostProcessing")).toBool());
    EXPECT_FALSE(project.value(QStringLiteral("IsActualProjectUndo")).toBool());
    EXPECT_EQ(project.value(QStringLiteral("Part/Value")).toString(), QStringLiteral("one"));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("b.tavinordata/part.dat"))));
    // Nothing temporary stays beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("b"), QStringLiteral("b.tavinordata")}));
}

TEST_F(ProjectFileTest, SecondSaveReplacesTheWholeDataFolder)
{
    FileParticipant participant;
    const QString project = path(QStringLiteral("p.tavinorProject"));
    ASSERT_TRUE(ProjectFile::Write(project, {}));
    touch(path(QStringLiteral("p.tavinordata/stale.ini")));
    participant.value = QStringLiteral("two");
    ASSERT_TRUE(ProjectFile::Write(project, {}));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("p.tavinordata/stale.ini"))));
    EXPECT_EQ(FileTree::snapshot(path(QStringLiteral("p.tavinordata"))).at(QStringLiteral("part.dat")), QByteArray("two"));
}

TEST_F(ProjectFileTest, FailedSaveLeavesTheEarlierProjectByteIdentical)
{
    FileParticipant participant;
    const QString project = path(QStringLiteral("p.tavinorProject"));
    ASSERT_TRUE(ProjectFile::Write(project, {}));
    const auto before = FileTree::snapshot(dir.path());

    struct Case {
        const char *what;
        bool participantFails;
        bool finishFails;
    } cases[] = {{"participant fails", true, false}, {"finishing step fails", false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        participant.value = QStringLiteral("changed");
        participant.fail = c.participantFails;
        ProjectFile::SWriteRequest request;
        request.fnFinish = [&](const QString &, const QString &) { return !c.finishFails; };
        QString failed;
        EXPECT_FALSE(ProjectFile::Write(project, request, &failed));
        EXPECT_FALSE(failed.isEmpty());
        EXPECT_EQ(FileTree::snapshot(dir.path()), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
    }
}

// A second save cut off after each step of its swap (the program ended
// there): after the recovery the folder holds the first project or the
// second, whole, and nothing else.
TEST_F(ProjectFileTest, RecoverPutsAProjectCutOffInItsSwapBackTogether)
{
    auto move = [](const QString &from, const QString &to) {
        return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    };
    // The writer's steps after staging: old file aside, old data aside, new
    // data in, new file in, old ones removed (cut off half way).
    const std::vector<std::function<bool(const QString &, const QString &)>> steps = {
        [&](const QString &p, const QString &) { return move(p, p + QStringLiteral(".old")); },
        [&](const QString &, const QString &d) { return move(d, d + QStringLiteral(".old")); },
        [&](const QString &, const QString &d) { return move(d + QStringLiteral(".saving"), d); },
        [&](const QString &p, const QString &) { return move(p + QStringLiteral(".saving"), p); },
        [&](const QString &p, const QString &d) {
            return QFile::remove(p + QStringLiteral(".old")) && QFile::remove(d + QStringLiteral(".old/part.dat"));
        },
    };
    for (size_t done = 0; done <= steps.size(); ++done) {
        QTemporaryDir scratch;
        const QString p = scratch.filePath(QStringLiteral("p.tavinorProject"));
        const QString d = ProjectFile::DataFolderOf(p);
        FileParticipant participant;
        ASSERT_TRUE(ProjectFile::Write(p, ProjectFile::SWriteRequest()));
        // The second save as the writer stages it, with the lock file of the
        // settings writer that a kill leaves behind.
        participant.value = QStringLiteral("two");
        const QString staged = scratch.filePath(QStringLiteral("s.tavinorProject"));
        ASSERT_TRUE(ProjectFile::Write(staged, ProjectFile::SWriteRequest()));
        ASSERT_TRUE(move(staged, p + QStringLiteral(".saving")));
        ASSERT_TRUE(move(ProjectFile::DataFolderOf(staged), d + QStringLiteral(".saving")));
        touch(p + QStringLiteral(".saving.lock"), "");
        for (size_t i = 0; i < done; ++i)
            ASSERT_TRUE(steps[i](p, d)) << done;

        ProjectFile::Recover(p);
        const QString expected = done >= 4 ? QStringLiteral("two") : QStringLiteral("one");
        EXPECT_EQ(QSettings(p, QSettings::IniFormat).value(QStringLiteral("Part/Value")).toString(), expected) << done;
        QFile data(d + QStringLiteral("/part.dat"));
        EXPECT_TRUE(data.open(QIODevice::ReadOnly)) << done;
        EXPECT_EQ(QString::fromUtf8(data.readAll()), expected) << done;
        EXPECT_EQ(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                  (QStringList{QStringLiteral("p.tavinorProject"), QStringLiteral("p.tavinordata")}))
            << done;
    }
}

// What a killed save leaves under the staged and old names (the staged
// file's settings lock among them) is gone after the next save.
TEST_F(ProjectFileTest, LeftoversOfACutOffSaveGoWithTheNextSave)
{
    FileParticipant participant;
    const QString p = path(QStringLiteral("p.tavinorProject"));
    const QString d = ProjectFile::DataFolderOf(p);
    ASSERT_TRUE(ProjectFile::Write(p, ProjectFile::SWriteRequest()));
    touch(p + QStringLiteral(".saving.lock"), "");
    touch(d + QStringLiteral(".saving/part.dat"));
    touch(p + QStringLiteral(".old"), "[General]\nVersion=300\n");
    touch(d + QStringLiteral(".old/part.dat"));
    ASSERT_TRUE(ProjectFile::Write(p, ProjectFile::SWriteRequest()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("p.tavinorProject"), QStringLiteral("p.tavinordata")}));
}

TEST_F(ProjectFileTest, ReadOnlyFolderFailsAndKeepsTheOldProject)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    FileParticipant participant;
    const QString folder = path(QStringLiteral("ro"));
    QDir().mkpath(folder);
    const QString project = folder + QStringLiteral("/p.tavinorProject");
    ASSERT_TRUE(ProjectFile::Write(project, {}));
    const auto before = FileTree::snapshot(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    participant.value = QStringLiteral("changed");
    EXPECT_FALSE(ProjectFile::Write(project, {}));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(FileTree::snapshot(folder), before);
}

TEST_F(ProjectFileTest, CopyAndRemoveNeverFollowLinks)
{
    const QString outside = path(QStringLiteral("outside"));
    touch(outside + QStringLiteral("/keep.txt"), "precious");
    const QString source = path(QStringLiteral("src"));
    touch(source + QStringLiteral("/a.txt"), "a");
    touch(source + QStringLiteral("/sub/.hidden"), "h");
    ASSERT_TRUE(QFile::link(outside, source + QStringLiteral("/linkdir")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/keep.txt"), source + QStringLiteral("/linkfile")));

    const QString copy = path(QStringLiteral("copy"));
    EXPECT_TRUE(ProjectFile::CopyDir(source, copy, true));
    EXPECT_EQ(FileTree::snapshot(copy), (std::map<QString, QByteArray>{{QStringLiteral("a.txt"), "a"},
                                                             {QStringLiteral("sub/.hidden"), "h"}}));
    EXPECT_FALSE(QFileInfo(copy + QStringLiteral("/linkdir")).exists());
    // Copying again without replace leaves the copies and reports it.
    touch(source + QStringLiteral("/a.txt"), "new");
    EXPECT_FALSE(ProjectFile::CopyDir(source, copy, false));
    EXPECT_EQ(FileTree::snapshot(copy).at(QStringLiteral("a.txt")), QByteArray("a"));
    EXPECT_FALSE(ProjectFile::CopyDir(path(QStringLiteral("missing")), copy, true));

    EXPECT_TRUE(ProjectFile::RemoveDir(source));
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(FileTree::snapshot(outside).at(QStringLiteral("keep.txt")), QByteArray("precious"));
    EXPECT_TRUE(ProjectFile::RemoveDir(path(QStringLiteral("missing"))));
}

} // namespace
