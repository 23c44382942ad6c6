// The other installed applications of the family, external programs started
// with files, and the host application a document came from.
#include "ui/mainwindow/hdrmainwindow.h"

#include "platform/launcher.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/infodialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <iostream>

namespace {

// This application's own registry entry (family, version).
constexpr int kOwnFamily = 5;
constexpr int kOwnVersion = 3;

} // namespace

void HDRMainWindow::LoadAllOrbavineSeriesIniInformation()
{
    struct SEntry {
        QString file;
        QString application;
        QString path;
        QString displayName;
        int family = 0;
        int version = 0;
    };
    const QString folder = QDir::homePath() + QStringLiteral("/Orbavine Series/");
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    std::vector<SEntry> entries;
    for (const QString &file : files) {
        QSettings settings(folder + file, QSettings::IniFormat);
        SEntry entry;
        entry.file = file;
        entry.application = settings.value(QStringLiteral("Application")).toString();
        entry.path = settings.value(QStringLiteral("Path")).toString();
        entry.displayName = settings.value(QStringLiteral("Display_Name")).toString();
        entry.family = settings.value(QStringLiteral("Version_Family"), 0).toInt();
        entry.version = settings.value(QStringLiteral("Version_Version"), 0).toInt();
        // Families below 0 and versions outside 0..4 are never listed.
        if (entry.family < 0 || entry.version < 0 || entry.version > 4)
            continue;
        if (entry.family == kOwnFamily && entry.version == kOwnVersion)
            continue;
        entries.push_back(entry);
    }
    // Family ascending, version descending, then registry file name (files
    // come sorted by name, and the sort keeps that order).
    std::stable_sort(entries.begin(), entries.end(), [](const SEntry &a, const SEntry &b) {
        if (a.family != b.family)
            return a.family < b.family;
        return a.version > b.version;
    });
    const std::string line(61, '_');
    std::cout << line << std::endl << "Looking for installed Orbavine products" << std::endl;
    for (const SEntry &entry : entries) {
        const QString executable = entry.path + QStringLiteral("/") + entry.displayName;
        if (!QFileInfo::exists(executable))
            continue;
        m_lstrSeriesDisplayNames << entry.displayName;
        m_lstrSeriesApplications << entry.application;
        m_lstrSeriesExecutables << executable;
        std::cout << entry.displayName.toStdString() << std::endl;
    }
    std::cout << line << std::endl;
}

void HDRMainWindow::startExternalProgram(QString application, QStringList files)
{
    application.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only programs the user chose are started: a listed sibling, or an
    // external editor as the settings keep it (a desktop entry or an
    // absolute executable). Each file is one argument; no shell is involved.
    QString program;
    QStringList arguments;
    const qsizetype sibling = m_lstrSeriesApplications.indexOf(application);
    const QFileInfo executable(application);
    if (!application.isEmpty() && sibling >= 0) {
        program = m_lstrSeriesExecutables.value(sibling);
        arguments = files;
    } else if (executable.isAbsolute()) {
        if (executable.isFile() && executable.isExecutable()) {
            program = executable.absoluteFilePath();
            arguments = files;
        }
    } else if (HDROptionsWindow::IsValidExternalEditor(application)
               && application.endsWith(QLatin1String(".desktop"))) {
        Platform::desktopEntryCommand(application, files, &program, &arguments);
    }
    if (!program.isEmpty() && Platform::startProgram(program, arguments))
        return;
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                      application + QStringLiteral(": ") + tr("App konnte nicht gestartet werden."), QString(),
                      tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    ExecMessageBox(box);
}

void HDRMainWindow::SetImportApplication(const QString &application, const QString &pluginType)
{
    m_strImportApplication = application;
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetExportAreaByImportApplication(m_strImportApplication, pluginType);
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetExportAreaByImportApplication(m_strImportApplication, pluginType);
    std::cout << "Set ImportApplication: " << application.toStdString() << std::endl;
}
