// The curve and image file dialogs the main window offers other windows:
// they start in one remembered folder ("lastDialogPath") unless the settings
// dialog fixes a folder of their kind, which then is never overwritten.
#include "ui/mainwindow/hdrmainwindow.h"

#include "ui/settings/optionswindow.h"

#include <QStandardPaths>

namespace {

const QString kLastDialogPath = QStringLiteral("lastDialogPath");

QString FixedFolder(const HDRMainWindow &window, HDROptionsWindow::EPaths kind)
{
    return window.m_pOptionsWindow ? window.m_pOptionsWindow->GetPath(kind) : QString();
}

// The remembered folder, the fixed one over it, the fallback when both are empty.
QString StartFolder(HDRMainWindow &window, HDROptionsWindow::EPaths kind, const QString &fallback)
{
    QString folder = window.pathfromFolderSettings(kLastDialogPath);
    const QString fixed = FixedFolder(window, kind);
    if (!fixed.isEmpty())
        folder = fixed;
    return folder.isEmpty() ? fallback : folder;
}

QString PicturesFolder() { return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation); }

void Remember(HDRMainWindow &window, HDROptionsWindow::EPaths kind, const QString &path)
{
    if (!path.isEmpty() && FixedFolder(window, kind).isEmpty())
        window.pathToFolderSettings(path, kLastDialogPath, true);
}

} // namespace

QString HDRMainWindow::SplineSaveFileDialog()
{
    const QString path = GetSaveFileName(this, tr("Kurvendatei speichern"),
                                         StartFolder(*this, HDROptionsWindow::PATH_PRESETS, m_strUserFolder),
                                         tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
    Remember(*this, HDROptionsWindow::PATH_PRESETS, path);
    return path;
}

QString HDRMainWindow::SplineLoadFileDialog()
{
    const QString path = GetOpenFileName(this, tr("Kurvendatei einladen"),
                                         StartFolder(*this, HDROptionsWindow::PATH_PRESETS, m_strUserFolder),
                                         tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
    Remember(*this, HDROptionsWindow::PATH_PRESETS, path);
    return path;
}

QString HDRMainWindow::ImageFileDialog()
{
    QString start = StartFolder(*this, HDROptionsWindow::PATH_SINGLE, PicturesFolder());
    // A picture handed over by the filter plug-in: its folder first.
    if (!m_strSourcePath.isEmpty())
        start = m_strSourcePath;
    const QString path = GetOpenFileName(this, tr("Bild einladen"), start, m_strOpenFileFilter);
    Remember(*this, HDROptionsWindow::PATH_SINGLE, path);
    return path;
}

QStringList HDRMainWindow::ImageFilesDialogSRTrainImages()
{
    const QStringList paths = GetOpenFileNames(this, tr("Bilder auswählen"),
                                               StartFolder(*this, HDROptionsWindow::PATH_SINGLE, PicturesFolder()),
                                               m_strOpenFileFilter);
    if (!paths.isEmpty())
        Remember(*this, HDROptionsWindow::PATH_SINGLE, paths.first());
    return paths;
}

QStringList HDRMainWindow::ImageFilesDialog()
{
    return GetOpenFileNames(this, tr("Bilder auswählen"),
                            StartFolder(*this, HDROptionsWindow::PATH_SINGLE, PicturesFolder()), m_strOpenFileFilter);
}
