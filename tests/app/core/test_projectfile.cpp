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

#include <map>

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
