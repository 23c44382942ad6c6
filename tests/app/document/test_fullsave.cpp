// Saves whose writes fail part way (the disk is full): the writers report
// the failure, the file saved before stays byte for byte, and nothing of the
// failed save is left beside it. The process's file size limit stands in for
// the full disk: every write past it fails with EFBIG.
#include "app/document/killsave_content.h"
#include "app/loading_fixture.h"

#include "core/iproject.h"
#include "core/projectfile.h"
#include "core/settingsfile.h"
#include "core/wholesavefile.h"
#include "document/historystore.h"
#include "document/imagewriter.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <csignal>

#include <sys/resource.h>

namespace {

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything in a folder, hidden entries and sub-folders included, with contents.
QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> all;
    const QDir dir(folder);
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir()) {
            const auto inner = Snapshot(entry.absoluteFilePath());
            for (auto it = inner.begin(); it != inner.end(); ++it)
                all.insert(entry.fileName() + QLatin1Char('/') + it.key(), it.value());
            all.insert(entry.fileName() + QLatin1Char('/'), QByteArray());
        } else {
            all.insert(entry.fileName(), Bytes(entry.absoluteFilePath()));
        }
    }
    return all;
}

// Writes past `bytes` fail while it lives (no signal, an error from write()).
class DiskFull
{
public:
    explicit DiskFull(rlim_t bytes)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~DiskFull()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    bool active() const { return m_active; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_active = false;
};

// Below every file the writers make here, above nothing.
constexpr rlim_t kLimit = 2000;

class FullSaveTest : public LoadingFixture::Base
{
protected:
    void SetUp() override
    {
        LoadingFixture::Base::SetUp();
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetBufferCompressionMode(0);
    }
    void TearDown() override
    {
        series.reset();
        LoadingFixture::Base::TearDown();
    }
    bool WriteProject(long generation)
    {
        series = std::make_unique<CExposureSeries>();
        KillSave::FillSeries(*series, generation);
        return ProjectFile::Write(KillSave::ProjectPath(dir.path()), ProjectFile::SWriteRequest());
    }

    std::unique_ptr<CExposureSeries> series;
};

TEST_F(FullSaveTest, ProjectSaveThatRunsOutOfSpaceKeepsTheSavedProject)
{
    ASSERT_TRUE(WriteProject(1));
    const auto before = Snapshot(dir.path());
    {
        DiskFull full(kLimit);
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(WriteProject(2));
    }
    EXPECT_EQ(Snapshot(dir.path()), before);
    // And it still opens as the first one.
    series.reset();
    CExposureSeries loaded;
    QSettings project(KillSave::ProjectPath(dir.path()), QSettings::IniFormat);
    IProject::Load(project, ProjectFile::DataFolderOf(KillSave::ProjectPath(dir.path())));
    EXPECT_EQ(KillSave::GenerationOf(loaded), 1);
}

TEST_F(FullSaveTest, ResultSaveThatRunsOutOfSpaceKeepsTheSavedFileInEveryFormat)
{
    const std::vector<unsigned short> first = KillSave::Picture(1), second = KillSave::Picture(2);
    for (const char *ending : {".tif", ".pn8", ".jpg", ".tiff", ".png", ".jp2", ".ppm", ".hdr", ".exr", ".tif32", ".pfm"}) {
        SCOPED_TRACE(ending);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("result") + QLatin1String(ending));
        ASSERT_TRUE(WriteResultImage(SResultWriteContext(), path, first.data(), 90, false, KillSave::kWidth,
                                     KillSave::kHeight, QString(), nullptr));
        const auto before = Snapshot(folder.path());
        ASSERT_EQ(before.size(), 1);
        ASSERT_GT(before.first().size(), qsizetype(kLimit));
        bool written = true;
        {
            DiskFull full(kLimit);
            written = WriteResultImage(SResultWriteContext(), path, second.data(), 90, false, KillSave::kWidth,
                                       KillSave::kHeight, QString(), nullptr);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(Snapshot(folder.path()), before);
    }
}

TEST_F(FullSaveTest, SettingsFileThatRunsOutOfSpaceKeepsTheSavedFile)
{
    const QString path = dir.filePath(QStringLiteral("options.ini"));
    auto fill = [](const QString &value) {
        return [value](QSettings &s) {
            for (int i = 0; i < 200; ++i)
                s.setValue(QStringLiteral("Key%1").arg(i), value);
        };
    };
    ASSERT_TRUE(WriteSettingsFile(path, fill(QStringLiteral("first"))));
    const auto before = Snapshot(dir.path());
    ASSERT_GT(before.first().size(), qsizetype(kLimit));
    QString error;
    {
        DiskFull full(kLimit);
        EXPECT_FALSE(WriteSettingsFile(path, fill(QStringLiteral("second")), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Snapshot(dir.path()), before);
}

// A one-key file (the history's index) cut by a full disk: QSettings alone
// would have reported nothing and put the cut file in place of the good one.
TEST_F(FullSaveTest, SmallSettingsFileThatRunsOutOfSpaceKeepsItsValue)
{
    const QString folder = dir.filePath(QStringLiteral("history")) + QLatin1Char('/');
    CHistoryStore store(folder);
    store.SetIndex(5);
    ASSERT_EQ(store.GetIndex(), 5);
    const auto before = Snapshot(folder);
    {
        DiskFull full(8);
        ASSERT_TRUE(full.active());
        store.SetIndex(6);
    }
    EXPECT_EQ(Snapshot(folder), before);
    EXPECT_EQ(store.GetIndex(), 5);
    store.SetIndex(7);
    EXPECT_EQ(store.GetIndex(), 7);
}

// The file of most small writers (presets, pages, the movie container ...):
// many small writes, which a plain QSaveFile buffers and commits cut off, and
// one large one, which it commits after writing part of it.
TEST_F(FullSaveTest, SaveFileThatRunsOutOfSpaceIsNotCommitted)
{
    const QString path = dir.filePath(QStringLiteral("page.html"));
    for (const qint64 chunk : {qint64(100), qint64(40000)}) {
        SCOPED_TRACE(chunk);
        {
            WholeSaveFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            ASSERT_EQ(old.write("alter Inhalt"), 12);
            ASSERT_TRUE(old.commit());
        }
        const auto before = Snapshot(dir.path());
        bool committed = true;
        {
            DiskFull full(kLimit);
            WholeSaveFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            const QByteArray bytes(int(chunk), 'x');
            for (qint64 done = 0; done < 40000; done += chunk)
                file.write(bytes);
            committed = file.commit();
        }
        EXPECT_FALSE(committed);
        EXPECT_EQ(Snapshot(dir.path()), before);
    }
}

} // namespace
