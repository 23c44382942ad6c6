// The curve and image file dialogs the main window offers other windows:
// they start in one remembered folder ("lastDialogPath") unless the settings
// dialog fixes a folder of their kind, which then is never overwritten.
#include "ui/mainwindow/hdrmainwindow.h"

#include "ui/settings/optionswindow.h"
#include "ui/widgets/savefilename.h"

namespace {

void Remember(HDRMainWindow &window, HDROptionsWindow::EPaths kind, const QString &path)
{
    if (!path.isEmpty())
        window.RememberDialogFolder(kind, path);
}

} // namespace

QString HDRMainWindow::SplineSaveFileDialog()
{
    const QString path = GetSaveFileNameWithEnding(this, tr("Kurvendatei speichern"),
                                                   DialogStartFolder(HDROptionsWindow::PATH_PRESETS, m_strUserFolder),
                                                   tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
    Remember(*this, HDROptionsWindow::PATH_PRESETS, path);
    return path;
}

QString HDRMainWindow::SplineLoadFileDialog()
{
    const QString path = GetOpenFileName(this, tr("Kurvendatei einladen"),
                                         DialogStartFolder(HDROptionsWindow::PATH_PRESETS, m_strUserFolder),
                                         tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
    Remember(*this, HDROptionsWindow::PATH_PRESETS, path);
    return path;
}

QString HDRMainWindow::ImageFileDialog()
{
    QString start = DialogStartFolder(HDROptionsWindow::PATH_SINGLE);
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
                                               DialogStartFolder(HDROptionsWindow::PATH_SINGLE),
                                               m_strOpenFileFilter);
    if (!paths.isEmpty())
        Remember(*this, HDROptionsWindow::PATH_SINGLE, paths.first());
    return paths;
}

QStringList HDRMainWindow::ImageFilesDialog()
{
    return GetOpenFileNames(this, tr("Bilder auswählen"),
                            DialogStartFolder(HDROptionsWindow::PATH_SINGLE), m_strOpenFileFilter);
}
