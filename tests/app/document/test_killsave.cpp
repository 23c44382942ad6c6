// Saves cut off by a crash: the project writer and the result writer run in
// a child process that is killed (SIGKILL) at random moments, again and
// again. After each kill the file under the final name (once recovered as
// the program does when it opens or saves a project) is whole: the last
// completed save or the one that was running, never a mix and never less.
#include "app/document/killsave_content.h"

#include "core/iproject.h"
#include "core/projectfile.h"
#include "document/freeimageio.h"

#include "MP_calc.h"
#include "MP_tables.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

#if defined(__SANITIZE_THREAD__)
// Under the thread sanitizer every forked writer starts its shadow memory
// afresh: a few kills look for races, the normal build does the counting.
constexpr int kKills = 20;
#else
constexpr int kKills = 200;
#endif

// The writer process: each request forks a writer that it kills at the
// moment asked for.
class Writer
{
public:
    Writer(const char *mode, const QString &folder)
    {
        m_process.start(QStringLiteral(TAVINOR_KILLSAVE_WRITER), {QLatin1String(mode), folder});
        m_process.waitForStarted(10000);
    }
    ~Writer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    // The last generation the writer finished when it was killed `delayUs`
    // after its first one (which is `first`); -2 when it did not answer.
    long RunAndKill(long first, int delayUs)
    {
        m_process.write(QByteArray::number(qlonglong(first)) + ' ' + QByteArray::number(delayUs) + '\n');
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(20000))
                return -2;
        return m_process.readLine().trimmed().toLong();
    }

private:
    QProcess m_process;
};

long ProjectGeneration(const QString &path)
{
    QSettings project(path, QSettings::IniFormat);
    ProjectFile::SHeader header;
    if (!QFile::exists(path) || project.status() != QSettings::NoError || !ProjectFile::ReadHeader(project, &header))
        return -1;
    CExposureSeries series;
    IProject::Load(project, ProjectFile::DataFolderOf(path));
    return KillSave::GenerationOf(series);
}

long ResultGeneration(const QString &path)
{
    EDecodeResult result = EDecodeResult::Failed;
    FIBITMAP *bitmap = DecodeImageFile(path, nullptr, &result);
    if (!bitmap)
        return -1;
    long generation = -1;
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16 && w == unsigned(KillSave::kWidth)
        && h == unsigned(KillSave::kHeight)) {
        std::vector<unsigned short> rgb;
        for (unsigned y = 0; y < h; ++y) {
            const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(bitmap, h - 1 - y));
            for (unsigned x = 0; x < w; ++x)
                rgb.insert(rgb.end(), {row[x].red, row[x].green, row[x].blue});
        }
        generation = KillSave::GenerationOf(rgb.data(), rgb.size());
    }
    ReleaseFreeImageBitmap(bitmap);
    return generation;
}

class KillSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        MP_UI_Init("", 2);
        ASSERT_TRUE(dir.isValid());
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetBufferCompressionMode(0);
    }
    void TearDown() override { MP_ResetSettingsToInitialValues(); }

    // Kills the writer kKills times; `read` gives the generation of what the
    // final name holds afterwards (-1 for nothing whole).
    template <typename Read>
    void Run(const char *mode, Read read)
    {
        std::mt19937 random(142);
        std::uniform_int_distribution<int> delay(0, 8000);
        Writer writer(mode, dir.path());
        long next = 0, confirmed = -1;
        for (int kill = 0; kill < kKills; ++kill) {
            const int us = delay(random);
            const long last = writer.RunAndKill(next, us);
            ASSERT_GE(last, next) << "the writer did not run (kill " << kill << ")";
            confirmed = last;
            const long found = read();
            ASSERT_GE(found, confirmed) << "kill " << kill << " after " << us << " us";
            ASSERT_LE(found, confirmed + 1) << "kill " << kill << " after " << us << " us";
            next = confirmed + 2;
        }
    }

    // Memory-backed when the system has such a folder: a kill is about the
    // process, not the disk, and the writes go faster there.
    QTemporaryDir dir{QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/tavinor-killsave-XXXXXX")
                                                                : QDir::tempPath() + QStringLiteral("/tavinor-killsave-XXXXXX")};
};

TEST_F(KillSaveTest, ProjectStaysWholeWhateverMomentTheWriterIsKilled)
{
    const QString path = KillSave::ProjectPath(dir.path());
    int interrupted = 0;
    Run("project", [&] {
        // A project file under its name is whole even before any recovery.
        if (QFile::exists(path))
            EXPECT_GE(ProjectGeneration(path), 0);
        else
            ++interrupted;
        ProjectFile::Recover(path);
        return ProjectGeneration(path);
    });
    // The recovery leaves nothing of the cut-off saves behind.
    ProjectFile::Recover(path);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name).join(' '),
              QStringLiteral("kill.tavinorProject kill.tavinordata"));
    std::printf("kills that found the project between its two halves: %d of %d\n", interrupted, kKills);
}

TEST_F(KillSaveTest, ResultImageStaysWholeWhateverMomentTheWriterIsKilled)
{
    const QString path = KillSave::ResultPath(dir.path());
    Run("result", [&] { return ResultGeneration(path); });
}

} // namespace
