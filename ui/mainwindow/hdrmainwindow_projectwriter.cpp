// The project writer: the project file with its data folder, written beside
// the target and swapped in only when complete (core/projectfile.h), the
// undo timeline that goes with it, and the parallel buffer files of the
// project participants.
#include "ui/mainwindow/hdrmainwindow.h"

#include "core/hdrprogresswindow.h"
#include "core/projectfile.h"
#include "core/settingsfile.h"
#include "document/bufferfiles.h"

#include "MP_calc.h"
#include "MP_runtime.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <iostream>

namespace {

const QString kTimelineFile = QStringLiteral("/timeline.ini");

QString TimelinePoint(const QString &dataFolder, int n) { return dataFolder + QStringLiteral("/temp%1").arg(n); }

// The undo points of the per-user folder 0 .. level into the new data folder.
bool CopyTimeline(const HDRMainWindow &window, int level, const QString &dataFolder)
{
    for (int n = 0; n <= level; ++n) {
        const QString source = window.UndoFolder(n);
        const QString target = TimelinePoint(dataFolder, n);
        std::cout << "copyDir: " << source.toStdString() << " -> " << target.toStdString() << std::endl;
        if (!ProjectFile::CopyDir(source, target, true))
            return false;
        HDRProgressThread::AddMessage(9, 0.75f + 0.25f * float(n + 1) / float(level + 1));
    }
    return WriteSettingsFile(dataFolder + kTimelineFile,
                             [level](QSettings &timeline) { timeline.setValue(QStringLiteral("undolevel"), level); });
}

// The timeline of the earlier save, kept as it was while the setting is off.
bool CarryTimelineOver(const QString &oldDataFolder, const QString &dataFolder)
{
    if (!QFileInfo(oldDataFolder).isDir())
        return true;
    for (int n = 0; n < 50000 && QFileInfo(TimelinePoint(oldDataFolder, n)).isDir(); ++n)
        if (!ProjectFile::CopyDir(TimelinePoint(oldDataFolder, n), TimelinePoint(dataFolder, n), true))
            return false;
    if (QFileInfo(oldDataFolder + kTimelineFile).isFile())
        return QFile::copy(oldDataFolder + kTimelineFile, dataFolder + kTimelineFile);
    return true;
}

} // namespace

bool HDRMainWindow::IsKnownSaveMode(int mode) { return mode >= 0 && mode <= 15 && (mode & 12) != 12; }

bool HDRMainWindow::WriteProjectFile(const QString &path, int saveMode, bool postProcessing, bool isUndo)
{
    ProjectFile::SWriteRequest request;
    request.iSaveMode = saveMode;
    request.bPostProcessing = postProcessing;
    request.bIsUndo = isUndo;
    return ProjectFile::Write(path, request);
}

bool HDRMainWindow::saveProjectFile()
{
    m_iSaveMode = 8;
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(9, true);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
    HDRProgressThread::AddMessage(9, 0.001f);

    ProjectFile::SWriteRequest request;
    request.iSaveMode = m_iSaveMode;
    request.bPostProcessing = !IsExposureStage();
    request.bIsUndo = m_bIsActualProjectUndo;
    const bool withTimeline = MP_UI_GetSaveTimeLineMode() != 0;
    const int level = m_iUndoLevel;
    request.fnFinish = [this, withTimeline, level](const QString &staged, const QString &old) {
        return withTimeline ? CopyTimeline(*this, level, staged) : CarryTimelineOver(old, staged);
    };
    QString failed;
    if (!ProjectFile::Write(m_strProjectPath, request, &failed)) {
        HDRProgressThread::AddMessage(9, tr("Dateifehler:") + QLatin1Char(' ') + failed + QLatin1Char(' ') +
                                             tr("konnte nicht erstellt werden"),
                                      2);
        if (m_pSaveProjectAct)
            m_pSaveProjectAct->setEnabled(true);
        return false;
    }
    HDRProgressThread::AddMessage(9, 1.0f);
    if (m_pSaveProjectAct)
        m_pSaveProjectAct->setEnabled(false);
    updateWindowTitle();
    return true;
}

bool HDRMainWindow::copyDir(const QString &source, const QString &target, bool replace)
{
    return ProjectFile::CopyDir(source, target, replace);
}

// --- buffer files of the participants ------------------------------------------------------------

int HDRMainWindow::MT_SaveDataBuffer(int count, QString *fileNames, unsigned char **buffers, int *widths, int *heights,
                                     int *bytesPerPixel)
{
    return BufferFiles::Save(count, fileNames, buffers, widths, heights, bytesPerPixel);
}

int HDRMainWindow::MT_LoadDataBuffer(int count, QString *fileNames, unsigned char **buffers, int *widths, int *heights,
                                     int *bytesPerPixel)
{
    return BufferFiles::Load(count, fileNames, buffers, widths, heights, bytesPerPixel);
}
