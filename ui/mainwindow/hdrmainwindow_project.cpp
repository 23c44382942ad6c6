// Documents as project files: starting a new document (with the question
// whether to keep unsaved changes), saving under the current or a new name,
// opening a project with its undo timeline, the example documents and the
// crash guard's save.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "MP_runtime.h"
#include "core/hdrprogresswindow.h"
#include "core/iproject.h"
#include "core/options.h"
#include "core/projectfile.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/infodock.h"
#include "ui/raw/rawformatwindow.h"
#include "ui/mainwindow/timelinedock.h"
#include "ui/settings/optionswindow.h"
#include "ui/settings/panoramaview.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/savefilename.h"
#include "ui/windows/shortcutwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include <iostream>

namespace {

const QString kProjectSuffix = QStringLiteral(".tavinorProject");
const QString kDataSuffix = QStringLiteral(".tavinordata");
const QString kLastDialogPathKey = QStringLiteral("lastDialogPath");
// The example folder of this variant of the program.
const QString kExampleVariant = QStringLiteral("pro");

QString progressTitle(const char *text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// The data folder beside a project file: the name up to its last dot.
QString DataFolderOf(const QString &projectPath)
{
    const int slash = projectPath.lastIndexOf(QLatin1Char('/'));
    const QString folder = projectPath.left(std::max(slash, 0));
    QString base = projectPath.mid(slash + 1);
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        base.truncate(dot);
    return folder + QLatin1Char('/') + base + kDataSuffix;
}

} // namespace

// --- new document -------------------------------------------------------------------------------

bool HDRMainWindow::newProject()
{
    const double start = MP_UI_GetActualTime();
    // Tool windows that exist close; the others join as their windows land.
    if (m_pOptionsWindow && m_pOptionsWindow->isVisible())
        m_pOptionsWindow->CloseControlled();
    if (m_pPanoramaView && m_pPanoramaView->isVisible())
        m_pPanoramaView->CloseControlled();
    if (m_pRawformatWindow && m_pRawformatWindow->isVisible())
        m_pRawformatWindow->CloseControlled();
    if (m_pShortcutWindow && m_pShortcutWindow->isVisible())
        m_pShortcutWindow->CloseControlled();
    CloseBrowsersControlled();
    if (!m_pExposureSeries)
        return true;

    SetLuminanceRGBBySliderValues();
    MP_UI_SetDisplayGammaHDRMode(0);
    if (MP_UI_GetAskForSaveProjectMode() && m_pSaveProjectAct && m_pSaveProjectAct->isEnabled()) {
        if (askToSaveProject(true) == -1)
            return false;
    }

    m_bExampleProject = false;
    m_strSourcePath.clear();
    m_strExportImage.clear();
    m_strPluginType.clear();
    m_strImportPath.clear();
    m_strExportPath.clear();
    m_strImportApplication = QStringLiteral("none");
    std::cout << "Set ImportApplication: none" << std::endl;
    ResetPostProcessingForNewDocument();

    m_bFirstCalculation = true;
    ClearSeriesDockSelection();
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    ++m_uiDocumentsClosed;
    m_uiChangeCounter = 0;
    hideAllSubWindows();
    setupToolBar(false);
    MP_ClearBuffer();
    COptions::getInstance()->init();
    if (m_pImagePreview) {
        m_pImagePreview->Clear();
        m_pImagePreview->SetInitialButtonState();
    }
    if (m_pFrameColorAct)
        m_pFrameColorAct->setEnabled(false);
    ResetDocksForNewDocument();
    if (m_pPanoramaView)
        m_pPanoramaView->resetClicked();
    ResetPainterWindows();
    resetPostProcessingDockForNewProject();
    // The resets above may have brought a stage dock back (a new merge preset
    // shows the exposure stage); the start page has none.
    updateDockWidgets(0);

    for (QAction *action :
         {m_pSaveProjectAct, m_pSaveProjectAsAct, m_pSaveResultImageAct, m_pSetUndoAct, m_pGetUndoAct, m_pTimelineWindowAct})
        if (action)
            action->setEnabled(false);
    m_strProjectPath.clear();
    if (m_pTimelineDock)
        m_pTimelineDock->Reset();
    SetTimelineVisibleByEntryAmount();
    setUndoLevel(-1);
    m_iUndoCount = 0;

    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->EnableFixedSize(false);
        m_pInfoDockWidget->setVisible(false);
        m_pInfoDockWidget->UpdateText(m_strStartText);
    }
    if (m_pInfoAct)
        m_pInfoAct->setEnabled(false);
    if (m_pInfoDockWidgetStart) {
        m_pInfoDockWidgetStart->UpdateText(m_strStartText);
        m_pInfoDockWidgetStart->setVisible(true);
    }
    updateWindowTitle();
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "newProject() - " << int(MP_UI_GetActualTime() - start) << " ms" << std::endl;
    return true;
}

bool HDRMainWindow::newProjectFromAction()
{
    if (m_strPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return false;
    }
    return newProject();
}

// --- the save question ----------------------------------------------------------------------------

int HDRMainWindow::askToSaveProject(bool withCancel)
{
    if (m_bExampleProject)
        return 0;
    int result = 0;
    if (withCancel) {
        HDRMessageBox box(nullptr, QMessageBox::Question, QString(), tr("Warnung"), tr("Ja"), tr("Nein"));
        box.setInformativeText(tr("Projekt nicht gespeichert. Speichern?"));
        QPushButton *cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
        // Enter keeps the work (saves it), Escape keeps the document open.
        box.SetYesIsStandardButton();
        box.setEscapeButton(cancel);
        box.setStyleSheet(ReplaceStyleSheetCodes(QuestionBoxStyleSheet(85, 20), 2147483647));
        ExecMessageBox(box);
        if (box.clickedButton() == cancel)
            return -1;
        result = box.YesClicked() ? 1 : 0;
    } else {
        HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"), tr("Projekt nicht gespeichert. Speichern?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.SetYesIsStandardButton();
        ExecMessageBox(box);
        result = box.YesClicked() ? 1 : 0;
    }
    // "Ja" that ends without a written project (dialog cancelled, write
    // failed) keeps the document: the caller must not throw it away.
    if (result == 1) {
        saveProject();
        if (m_pSaveProjectAct && m_pSaveProjectAct->isEnabled())
            return -1;
    }
    return result;
}

// --- saving ------------------------------------------------------------------------------------------

void HDRMainWindow::saveProject()
{
    if (m_strProjectPath.isEmpty()) {
        saveProjectAs();
        return;
    }
    if (m_bExampleProject) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                          tr("Beispielprojekte können nicht überschrieben werden."), QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
        ExecMessageBox(box);
        return;
    }
    if (saveProjectFile())
        HistoryCreateEntry(true);
}

void HDRMainWindow::saveProjectAs()
{
    const QString fixed = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_PROJECTS) : QString();
    const QString folder = fixed.isEmpty() ? pathfromFolderSettings(kLastDialogPathKey) : fixed;
    QString name = m_pExposureSeries ? m_pExposureSeries->GetMergedFilename(30, false) : QString();
    if (name.isEmpty())
        name = tr("MyProject");
    const QString path =
        GetSaveFileNameWithEnding(this, tr("Projekt speichern"), folder + QLatin1Char('/') + name, m_strProjectFileFilter);
    if (path.isEmpty())
        return;
    if (fixed.isEmpty())
        pathToFolderSettings(path, kLastDialogPathKey, true);
    const QString previous = m_strProjectPath;
    m_strProjectPath = path.endsWith(kProjectSuffix) ? path : path + kProjectSuffix;
    ReportStatistic("m_iProjectsSaved", 1);
    if (saveProjectFile()) {
        HistoryCreateEntry(true);
    } else {
        // A project that was never written is not the document's file.
        m_strProjectPath = previous;
    }
    updateWindowTitle();
}

bool HDRMainWindow::SaveProjectFromFilePath(const QString &path)
{
    if (!m_pSaveProjectAsAct || !m_pSaveProjectAsAct->isEnabled())
        return false;
    m_strProjectPath = path;
    const bool example = m_bExampleProject;
    m_bExampleProject = false; // the recovery copy is no example
    saveProject();
    m_bExampleProject = example;
    return m_pSaveProjectAct && !m_pSaveProjectAct->isEnabled();
}

// --- opening --------------------------------------------------------------------------------------------

void HDRMainWindow::openProjectFromAction(QString path)
{
    if (m_strPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    openProject(path);
}

void HDRMainWindow::openProject(QString path)
{
    // The open document stays until the new project has been chosen and
    // read, pictures included, and the person has answered the save question.
    if (path.isEmpty()) {
        const QString fixed = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_PROJECTS) : QString();
        const QString folder = fixed.isEmpty() ? pathfromFolderSettings(kLastDialogPathKey) : fixed;
        path = GetOpenFileName(this, tr("Projekt laden"), folder, m_strProjectFileFilter);
        if (!path.isEmpty() && fixed.isEmpty())
            pathToFolderSettings(path, kLastDialogPathKey, true);
        // Every run of the open dialog counts, also a cancelled one.
        ReportStatistic("m_iProjectsLoaded", 1);
        if (path.isEmpty())
            return;
    }
    OpenReadProject(path, false);
}

void HDRMainWindow::OpenReadProject(const QString &path, bool example)
{
    ProjectFile::SHeader header;
    std::unique_ptr<CExposureSeries::SProjectPictures> pictures = ReadProject(path, &header);
    if (!pictures || (m_pExposureSeries && !newProject()))
        return;
    m_bExampleProject = example;
    m_strProjectPath = path;
    LoadProjectFile(header, std::move(pictures));
    // A project that left no document leaves no example behind either.
    m_bExampleProject = example && m_pExposureSeries != nullptr;
}

std::unique_ptr<CExposureSeries::SProjectPictures> HDRMainWindow::ReadProject(const QString &path,
                                                                              ProjectFile::SHeader *header)
{
    if (!ReadProjectHeader(path, header))
        return nullptr;
    // The pictures are the part that is large and can be damaged: they are
    // decoded once, here, and the load takes them over.
    QSettings project(path, QSettings::IniFormat);
    std::unique_ptr<CExposureSeries::SProjectPictures> pictures;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(10, false);
        HDRProgressThread::SetTitle(progressTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Projekt laden")));
        HDRProgressThread::AddMessage(10, 0.001f);
        pictures = CExposureSeries::ReadProjectPictures(project, DataFolderOf(path), int(header->iSaveMode));
    }
    // The program never writes a project without a picture: one that holds
    // none was cut short before its pictures and would leave no document.
    if (pictures && pictures->exposures.empty()) {
        ShowProjectIncomplete();
        return nullptr;
    }
    return pictures;
}

bool HDRMainWindow::ReadProjectHeader(const QString &path, ProjectFile::SHeader *header)
{
    // A save that a crash cut off is undone first.
    ProjectFile::Recover(path);
    if (!QFileInfo(path).isFile() || !QFileInfo(DataFolderOf(path)).isDir()) {
        ShowProjectIncomplete();
        return false;
    }
    const QSettings project(path, QSettings::IniFormat);
    const bool readable = ProjectFile::ReadHeader(project, header) && project.status() == QSettings::NoError;
    // A file cut short would open with the settings after the cut at their
    // defaults, looking like the project it is not: it is refused before the
    // open document is asked about, whatever its header holds.
    if (header->bEndsEarly) {
        ShowProjectIncomplete();
        return false;
    }
    // A compression mode the reader does not know would turn the pictures
    // into noise: such a file is refused like one of a newer version.
    if (!readable || !IsKnownSaveMode(int(std::clamp<qint64>(header->iSaveMode, -1, 16)))) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Projektdateien sind nicht kompatibel."),
                          QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        ExecMessageBox(box);
        return false;
    }
    return true;
}

void HDRMainWindow::ShowProjectIncomplete()
{
    HDRMessageBox warning(this, QMessageBox::Warning, tr("Warnung"), tr("Projektdateien unvollständig."), QString(),
                          tr("Ok"));
    ExecMessageBox(warning);
}

void HDRMainWindow::openProjectFile()
{
    ProjectFile::SHeader header;
    std::unique_ptr<CExposureSeries::SProjectPictures> pictures = ReadProject(m_strProjectPath, &header);
    if (!pictures) {
        m_strProjectPath.clear();
        updateWindowTitle();
        return;
    }
    LoadProjectFile(header, std::move(pictures));
}

void HDRMainWindow::LoadProjectFile(const ProjectFile::SHeader &header,
                                    std::unique_ptr<CExposureSeries::SProjectPictures> pictures)
{
    const QString dataFolder = DataFolderOf(m_strProjectPath);
    QSettings project(m_strProjectPath, QSettings::IniFormat);
    m_iSaveMode = int(header.iSaveMode);
    std::cout << "Loading with Mode: " << m_iSaveMode << std::endl;
    const bool postProcessing = header.bPostProcessing;

    m_pExposureSeries = new CExposureSeries;
    m_pExposureSeries->UseProjectPictures(std::move(pictures));
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(10, false);
        HDRProgressThread::SetTitle(progressTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Projekt laden")));
        HDRProgressThread::AddMessage(10, 0.001f);
        IProject::Load(project, dataFolder);
    }
    // The merge kernel and its parameters come from the HDR operator dock once it exists.
    if (m_pExposureSeries->ProjectLoadFailed() || m_pExposureSeries->GetNumExposures() == 0) {
        newProject();
        return;
    }
    {
        HDRProgressThread progress(1, 0);
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(false, true);
    }
    postLoad(true, postProcessing, false);
    if (m_pSaveProjectAct)
        m_pSaveProjectAct->setEnabled(false);

    if (QFileInfo(dataFolder + QStringLiteral("/timeline.ini")).isFile()) {
        const int level = ProjectFile::TimelineLevel(dataFolder);
        setUndoLevel(level);
        if (level >= 0 && m_pTimelineWindowAct)
            m_pTimelineWindowAct->setEnabled(true);
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(16, false);
        HDRProgressThread::SetTitle(tr("Undo recovery"));
        HDRProgressThread::AddMessage(16, 0.0f);
        for (int i = 0; i <= level; ++i) {
            const QString source = dataFolder + QStringLiteral("/temp%1").arg(i);
            const QString target = UndoFolder(i);
            std::cout << "copyDir: " << source.toStdString() << " -> " << target.toStdString() << std::endl;
            removeDir(target);
            copyDir(source, target, true);
            RememberUndoFolder(target);
            HDRProgressThread::AddMessage(16, float(i + 1) / float(level + 1) * 0.8f);
        }
        if (m_pTimelineDock) {
            // The entries from the folders that arrived, none of an earlier
            // document beyond them; the level follows them.
            setUndoLevel(m_pTimelineDock->RebuildFromFolders(level) - 1);
            SetTimelineVisibleByEntryAmount();
        }
        HDRProgressThread::AddMessage(16, 1.0f);
        AutoDeleteTimeline(false);
    }
    updateWindowTitle();
}

// --- example documents ---------------------------------------------------------------------------------

QString HDRMainWindow::ExampleProjectPath(int number)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../examples/") + kExampleVariant +
           QLatin1Char('/') + QString::number(number) + kProjectSuffix;
}

void HDRMainWindow::exampleProject()
{
    const QObject *action = sender();
    const QAction *const examples[] = {m_pExample1Act, m_pExample2Act, m_pExample3Act};
    for (int i = 0; i < 3; ++i)
        if (action && action == examples[i])
            openExampleProject(i + 1);
}

void HDRMainWindow::openExampleProject(int number)
{
    if (m_strPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    OpenReadProject(ExampleProjectPath(number), true);
}
