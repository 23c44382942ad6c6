// Project files with their data folders: the writer's keys, the series'
// keys and per-exposure data files (raw or compressed pictures and maps) and
// the timeline's index. The input holds the project file, then the six data
// files CMap0000.dat, MWMap0000.dat .. MWMap0002.dat, then timeline.ini.
#include "fuzzsupport.h"

#include "core/iproject.h"
#include "core/projectfile.h"
#include "document/exposureseries.h"
#include "document/freeimageio.h"
#include "stack/processinghost.h"
#include "ui/mainwindow/hdrmainwindow.h"

#include <QDir>
#include <QSettings>

#include <algorithm>

namespace {

const char *const kDataFiles[] = {"CMap0000.dat", "MWMap0000.dat", "CMap0001.dat",
                                  "MWMap0001.dat", "CMap0002.dat", "MWMap0002.dat"};

// The save mode the project file names reaches the series as the main
// window hands it on.
class Host : public NullProcessingHost
{
public:
    int GetProjectSaveMode() const override { return iSaveMode; }
    int iSaveMode = 8;
};
Host g_host;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::Start();
    // Pictures of a few megapixels would only measure the allocator.
    SetMaxImagePixels(256 * 256);
    SetProcessingHost(&g_host);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<QByteArray> parts = FuzzSupport::Parts(data, size, 8);
    const QString folder = FuzzSupport::Scratch();
    const QString path = folder + QStringLiteral("/fuzz.tavinorProject");
    const QString dataFolder = ProjectFile::DataFolderOf(path);
    QDir().mkpath(dataFolder);
    FuzzSupport::Write(path, parts[0]);
    for (size_t i = 1; i < parts.size() && i <= 6; ++i)
        FuzzSupport::Write(dataFolder + QLatin1Char('/') + QLatin1String(kDataFiles[i - 1]), parts[i]);
    if (parts.size() > 7) {
        FuzzSupport::Write(dataFolder + QStringLiteral("/timeline.ini"), parts[7]);
        // Undo points 0 and 1, then a gap.
        QDir().mkpath(dataFolder + QStringLiteral("/temp0"));
        QDir().mkpath(dataFolder + QStringLiteral("/temp1"));
        QDir().mkpath(dataFolder + QStringLiteral("/temp3"));
    }

    QSettings project(path, QSettings::IniFormat);
    ProjectFile::SHeader header;
    if (project.status() != QSettings::NoError || !ProjectFile::ReadHeader(project, &header))
        return 0;
    FUZZ_CHECK(header.iVersion <= ProjectFile::kVersion);
    // Modes the main window does not know are refused before the series reads.
    if (!HDRMainWindow::IsKnownSaveMode(int(std::clamp<qint64>(header.iSaveMode, -1, 16))))
        return 0;
    g_host.iSaveMode = int(header.iSaveMode);
    {
        CExposureSeries series;
        IProject::Load(project, dataFolder);
        if (!series.ProjectLoadFailed()) {
            FUZZ_CHECK(series.GetNumExposures() <= CExposureSeries::kMaxExposures);
            for (const CExposure *e : series.m_vecExposures) {
                FUZZ_CHECK(e->m_iWidth == series.m_iWidth && e->m_iHeight == series.m_iHeight);
                FUZZ_CHECK((long long)e->m_iWidth * e->m_iHeight <= MaxImagePixels());
                FUZZ_CHECK(e->m_iPreviewWidth <= e->m_iWidth && e->m_iPreviewHeight <= e->m_iHeight);
            }
        } else {
            FUZZ_CHECK(series.GetNumExposures() == 0);
        }
    }
    const int level = ProjectFile::TimelineLevel(dataFolder);
    FUZZ_CHECK(level >= -1 && level <= 1);
    return 0;
}
