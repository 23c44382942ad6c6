// The project writer with its undo timeline, the parallel buffer files, and
// the undo timeline dock with its limits.
#include "mainwindowfixture.h"

#include "core/hdrprogresswindow.h"
#include "core/iproject.h"
#include "core/progressservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "filetree.h"
#include "ui/mainwindow/timelinedock.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/controls.h"

#include "MP_calc.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QSettings>
#include <QTextEdit>

#include <map>
#include <vector>

namespace {

class RecordingServices : public NullProgressServices
{
public:
    RecordingServices() { ProgressServices::set(this); }
    ~RecordingServices() override { ProgressServices::set(nullptr); }
    int progressBarSetting() const override { return eProgressAlways; }
    void waitingForContinue(HDRProgressWindow &window) override
    {
        errorLogs << window.Log()->toPlainText();
        window.ContinueButton()->click();
    }
    QStringList errorLogs;
};

// A participant whose save can be made to fail.
class Participant : public IProject
{
public:
    void SaveProject(QSettings &settings, const QString &) const override
    {
        settings.setValue(QStringLiteral("Test/Value"), value);
    }
    void LoadProject(QSettings &, const QString &) override {}
    bool ProjectSaveFailed() const override { return fail; }
    int value = 1;
    bool fail = false;
};

class ProjectTimelineTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_timeline = MP_UI_GetSaveTimeLineMode();
        m_compression = MP_UI_GetBufferCompressionMode();
        build();
        dock = m_window->m_pTimelineDock;
        ASSERT_NE(dock, nullptr);
    }
    void TearDown() override
    {
        HDRTimelineDockWidget::SetDiskQueries({}, {});
        MP_UI_SetSaveTimeLineMode(m_timeline);
        MP_UI_SetBufferCompressionMode(m_compression);
        MainWindowTest::TearDown();
    }
    // Undo point folders temp0 .. count-1 in the per-user folder, titled "point <n>".
    void makePoints(int count)
    {
        for (int n = 0; n < count; ++n) {
            const QString folder = userFolder() + QStringLiteral("temp%1/").arg(n);
            QDir().mkpath(folder + QStringLiteral("undo.tavinordata"));
            QFile data(folder + QStringLiteral("undo.dat"));
            ASSERT_TRUE(data.open(QIODevice::WriteOnly));
            data.write(QByteArray(int(HDRTimelineDockWidget::kThumbBytes), char(n)));
            QSettings(folder + QStringLiteral("datetime.ini"), QSettings::IniFormat)
                .setValue(QStringLiteral("datetime"), QStringLiteral("point %1").arg(n));
        }
        m_window->setUndoLevel(dock->RebuildFromFolders(count - 1) - 1);
        m_window->SetTimelineVisibleByEntryAmount();
    }
    QStringList titles() const
    {
        QStringList list;
        for (QGroupBox *box : dock->m_vecGroupBoxes)
            list << box->title();
        return list;
    }
    QString pointTitle(int n) const
    {
        return QSettings(userFolder() + QStringLiteral("temp%1/datetime.ini").arg(n), QSettings::IniFormat)
            .value(QStringLiteral("datetime"))
            .toString();
    }
    // Used space of 0.2 GiB per point and the given free space.
    void diskFigures(double freeGiB)
    {
        HDRTimelineDockWidget::SetDiskQueries([](const QString &) { return qint64(214748365); },
                                              [freeGiB](const QString &) { return freeGiB; });
    }

    HDRTimelineDockWidget *dock = nullptr;
    RecordingServices m_services;
    int m_timeline = 0, m_compression = 1;
};

TEST_F(ProjectTimelineTest, SaveCarriesTheTimelineAndRemovesItAgain)
{
    MP_UI_SetSaveTimeLineMode(1);
    makePoints(2);
    QDir().mkpath(m_home.path() + QStringLiteral("/a"));
    m_window->m_strProjectPath = m_home.path() + QStringLiteral("/a/b");
    ASSERT_TRUE(m_window->saveProjectFile());
    const QString data = m_home.path() + QStringLiteral("/a/b.tavinordata/");
    QSettings project(m_window->m_strProjectPath, QSettings::IniFormat);
    EXPECT_EQ(project.value(QStringLiteral("Version")).toInt(), 300);
    EXPECT_EQ(project.value(QStringLiteral("SaveMode")).toInt(), 8);
    EXPECT_TRUE(project.contains(QStringLiteral("PostProcessing")));
    EXPECT_FALSE(project.value(QStringLiteral("IsActualProjectUndo")).toBool());
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("temp0/undo.dat")));
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("temp1/datetime.ini")));
    EXPECT_EQ(QSettings(data + QStringLiteral("timeline.ini"), QSettings::IniFormat).value(QStringLiteral("undolevel")).toInt(), 1);

    // With the setting off the earlier timeline is kept as it was.
    MP_UI_SetSaveTimeLineMode(0);
    m_window->setUndoLevel(-1);
    ASSERT_TRUE(m_window->saveProjectFile());
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("temp1/datetime.ini")));
    EXPECT_EQ(QSettings(data + QStringLiteral("timeline.ini"), QSettings::IniFormat).value(QStringLiteral("undolevel")).toInt(), 1);

    // With it on at level -1 the points go.
    MP_UI_SetSaveTimeLineMode(1);
    ASSERT_TRUE(m_window->saveProjectFile());
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("temp0")));
    EXPECT_EQ(QSettings(data + QStringLiteral("timeline.ini"), QSettings::IniFormat).value(QStringLiteral("undolevel")).toInt(), -1);
}

TEST_F(ProjectTimelineTest, FailedSaveKeepsTheEarlierProjectAndTheSaveAction)
{
    Participant participant;
    MP_UI_SetSaveTimeLineMode(0);
    const QString path = m_home.path() + QStringLiteral("/p.tavinorProject");
    m_window->m_strProjectPath = path;
    ASSERT_TRUE(m_window->saveProjectFile());
    const auto before = FileTree::snapshot(m_home.path() + QStringLiteral("/p.tavinordata"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray project = file.readAll();
    file.close();

    participant.value = 2;
    participant.fail = true;
    m_window->m_pSaveProjectAct->setEnabled(true);
    EXPECT_FALSE(m_window->saveProjectFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), project);
    EXPECT_EQ(FileTree::snapshot(m_home.path() + QStringLiteral("/p.tavinordata")), before);
    EXPECT_TRUE(m_window->m_pSaveProjectAct->isEnabled());
    ASSERT_EQ(m_services.errorLogs.size(), 1);
    EXPECT_TRUE(m_services.errorLogs.first().contains(QStringLiteral("konnte nicht erstellt werden")));
}

TEST_F(ProjectTimelineTest, BufferFilesReportEveryFailure)
{
    const int w = 7, h = 5;
    std::vector<unsigned char> a(w * h * 6, 11), b(w * h * 2, 22), c(w * h * 6, 33);
    const QString folder = m_home.path() + QLatin1Char('/');
    QString names[3] = {folder + QStringLiteral("a.dat"), folder + QStringLiteral("missing/b.dat"),
                        folder + QStringLiteral("c.dat")};
    unsigned char *buffers[3] = {a.data(), b.data(), c.data()};
    int widths[3] = {w, w, w}, heights[3] = {h, h, h}, bytes[3] = {6, 2, 6};

    MP_UI_SetBufferCompressionMode(0);
    EXPECT_EQ(m_window->MT_SaveDataBuffer(3, names, buffers, widths, heights, bytes), 1);
    EXPECT_EQ(QFileInfo(names[0]).size(), w * h * 6);
    EXPECT_EQ(QFileInfo(names[2]).size(), w * h * 6);
    EXPECT_EQ(m_window->MT_SaveDataBuffer(3, nullptr, buffers, widths, heights, bytes), -2);
    EXPECT_EQ(m_window->MT_SaveDataBuffer(0, names, buffers, widths, heights, bytes), 0);

    // Reading back: fine without the missing one, non-zero with it or a cut file.
    std::fill(a.begin(), a.end(), 0);
    unsigned char *only[3] = {a.data(), nullptr, c.data()};
    EXPECT_EQ(m_window->MT_LoadDataBuffer(3, names, only, widths, heights, bytes), 0);
    EXPECT_EQ(a[0], 11);
    EXPECT_NE(m_window->MT_LoadDataBuffer(3, names, buffers, widths, heights, bytes), 0);
    QFile::resize(names[2], w * h * 6 - 1);
    EXPECT_NE(m_window->MT_LoadDataBuffer(3, names, only, widths, heights, bytes), 0);

    // Compressed: the length first, big-endian.
    MP_UI_SetBufferCompressionMode(1);
    EXPECT_EQ(m_window->MT_SaveDataBuffer(3, names, only, widths, heights, bytes), 0);
    QFile packed(names[0]);
    ASSERT_TRUE(packed.open(QIODevice::ReadOnly));
    const QByteArray head = packed.read(4);
    EXPECT_EQ(head, QByteArray::fromHex("000000d2")); // 7 * 5 * 6 = 210
}

TEST_F(ProjectTimelineTest, DeletingAnEntryRenumbersTheFoldersInOrder)
{
    makePoints(4);
    EXPECT_TRUE(m_window->m_pTimelineWindowAct->isChecked());
    dock->DeleteItem(1);
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("point 0"), QStringLiteral("point 2"), QStringLiteral("point 3")}));
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(pointTitle(n), titles()[n]);
    EXPECT_FALSE(QFileInfo::exists(userFolder() + QStringLiteral("temp3")));
    EXPECT_EQ(m_window->m_iUndoLevel, 2);
    EXPECT_EQ(dock->m_iLastIndex, 2);
    // The tooltips follow the new numbers.
    EXPECT_TRUE(dock->m_vecLabels[2]->toolTip().contains(QStringLiteral("temp2/undo.jpg")));

    // The last entry goes: the action unchecks and the dock hides.
    dock->DeleteItem(0);
    dock->DeleteItem(0);
    dock->DeleteItem(0);
    EXPECT_EQ(dock->GetEntryAmount(), 0);
    EXPECT_FALSE(m_window->m_pTimelineWindowAct->isChecked());
    EXPECT_FALSE(dock->isVisibleTo(m_window.get()));
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Timeline Window"));
}

TEST_F(ProjectTimelineTest, FailedRenameRebuildsTheEntriesFromTheFolders)
{
    makePoints(3);
    // The newest folder vanished behind the dock's back: moving it down fails.
    ASSERT_TRUE(QDir(userFolder() + QStringLiteral("temp2")).removeRecursively());
    dock->DeleteItem(0);
    // The entries are those of the folders present, each naming its own folder.
    EXPECT_EQ(titles(), QStringList{QStringLiteral("point 1")});
    EXPECT_EQ(pointTitle(0), QStringLiteral("point 1"));
    EXPECT_EQ(m_window->m_iUndoLevel, 0);
    EXPECT_EQ(dock->m_iLastIndex, 0);
}

TEST_F(ProjectTimelineTest, AutoDeleteFollowsTheEntryAndSpaceLimits)
{
    makePoints(10);
    diskFigures(0.5);
    EXPECT_EQ(dock->GetAutoDeleteAmount(20, 1.0), 2); // (1 - 0.5) / (2 / 10)
    diskFigures(100.0);
    EXPECT_EQ(dock->GetAutoDeleteAmount(20, 1.0), -1);
    EXPECT_EQ(dock->GetAutoDeleteAmount(5, 1.0), 5); // entries 5 .. 9 beyond the limit

    // Limit 5 ("5" in the list) with seven entries: the two oldest go, after the question.
    while (dock->GetEntryAmount() > 7)
        dock->DeleteItem(dock->GetEntryAmount() - 1);
    m_window->m_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(1);
    m_window->m_pOptionsWindow->m_pUndoSafetySpinBox->setValue(1.0);
    m_window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    m_host.answerYes = true;
    m_window->AutoDeleteTimeline(true);
    EXPECT_EQ(m_host.texts.size(), 1);
    EXPECT_EQ(titles().first(), QStringLiteral("point 2"));
    EXPECT_EQ(dock->GetEntryAmount(), 5);

    // One entry is never deleted, whatever the disk says.
    while (dock->GetEntryAmount() > 1)
        dock->DeleteItem(0);
    diskFigures(0.01);
    EXPECT_EQ(dock->GetAutoDeleteAmount(1, 5.0), -1);
}

TEST_F(ProjectTimelineTest, OpenedProjectListsOnlyItsOwnUndoPoints)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    for (const char *name : {"/morgen.png", "/abend.png"})
        ASSERT_TRUE(image.save(m_home.path() + QLatin1String(name)));

    // An earlier document of this run left four undo points behind.
    m_window->loadImage(m_home.path() + QStringLiteral("/morgen.png"), true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    makePoints(4);
    m_window->m_pSaveProjectAct->setEnabled(false);
    ASSERT_TRUE(m_window->newProject());
    ASSERT_EQ(m_window->m_iUndoLevel, -1);

    // This document: a photo with two undo points, saved with its timeline.
    m_window->loadImage(m_home.path() + QStringLiteral("/abend.png"), true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    m_window->setUndo();
    m_window->setUndo();
    ASSERT_EQ(m_window->m_iUndoLevel, 1);
    MP_UI_SetSaveTimeLineMode(1);
    const QString project = m_home.path() + QStringLiteral("/abend.tavinorProject");
    m_window->m_strProjectPath = project;
    ASSERT_TRUE(m_window->saveProjectFile());
    m_window->m_pSaveProjectAct->setEnabled(false);
    m_window->newProject();
    ASSERT_TRUE(QFileInfo(userFolder() + QStringLiteral("temp3")).isDir());

    m_window->openProject(project);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(m_window->m_iUndoLevel, 1);
    EXPECT_EQ(dock->GetEntryAmount(), 2);
    EXPECT_FALSE(titles().contains(QStringLiteral("point 2")));
    EXPECT_FALSE(titles().contains(QStringLiteral("point 3")));
    for (int n = 0; n < dock->GetEntryAmount(); ++n)
        EXPECT_EQ(titles()[n],
                  QSettings(m_home.path() + QStringLiteral("/abend.tavinordata/temp%1/datetime.ini").arg(n),
                            QSettings::IniFormat)
                      .value(QStringLiteral("datetime"))
                      .toString());

    // "Get undo" brings back this document's newest point.
    m_window->getUndo();
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    ASSERT_EQ(m_window->m_pExposureSeries->GetNumExposures(), 1);
    EXPECT_TRUE(m_window->m_pExposureSeries->m_vecExposures[0]->m_strFileName.contains(QStringLiteral("abend")));
    EXPECT_EQ(m_window->m_iUndoLevel, 0);
    EXPECT_EQ(dock->GetEntryAmount(), 1);
}

TEST_F(ProjectTimelineTest, ClosingRemovesOnlyThisRunsUndoFolders)
{
    QDir().mkpath(userFolder() + QStringLiteral("tempest"));
    QDir().mkpath(userFolder() + QStringLiteral("temp7"));
    makePoints(2);
    m_window->RemoveUndoFoldersOfThisRun();
    EXPECT_FALSE(QFileInfo::exists(userFolder() + QStringLiteral("temp0")));
    EXPECT_FALSE(QFileInfo::exists(userFolder() + QStringLiteral("temp1")));
    EXPECT_TRUE(QFileInfo::exists(userFolder() + QStringLiteral("tempest")));
    EXPECT_TRUE(QFileInfo::exists(userFolder() + QStringLiteral("temp7")));
    EXPECT_EQ(dock->GetEntryAmount(), 0);
}

TEST_F(ProjectTimelineTest, UndoActionIconCountsThePoints)
{
    struct Case {
        int level;
        const char *icon;
        bool enabled;
    } cases[] = {{-5, "UndoLaden", false}, {0, "UndoLaden01", true}, {9, "UndoLaden10", true}, {12, "UndoLaden10p", true}};
    for (const Case &c : cases) {
        m_window->setUndoLevel(c.level);
        EXPECT_EQ(m_window->m_iUndoLevel, std::max(c.level, -1));
        EXPECT_EQ(m_window->m_pGetUndoAct->property("iconName").toString(), QLatin1String(c.icon)) << c.level;
        EXPECT_EQ(m_window->m_pGetUndoAct->isEnabled(), c.enabled) << c.level;
    }
}

} // namespace
