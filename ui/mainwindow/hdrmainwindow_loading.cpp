// Bringing image files into the document: one image, a series of up to three,
// or a series chosen in the image browser or the batch window.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "MP_runtime.h"
#include "core/hdrprogresswindow.h"
#include "document/freeimageio.h"
#include "document/imageloader.h"
#include "ui/raw/rawdevelopmentwindow.h"
#include "ui/settings/optionswindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QSettings>
#include <QStandardPaths>

#include <utility>

namespace {

const QString kLastDialogPathKey = QStringLiteral("lastDialogPath");
const QString kButtonStyle = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");

void ReleaseRequests(VecSExp &requests)
{
    for (SExposure &request : requests)
        ReleaseFreeImageBitmap(std::exchange(request.pBitmap, nullptr));
}

// Decodes the requests that bring no picture yet with the parallel loader
// (each failure is reported in the progress window) and keeps, in order,
// those that have their picture.
void DecodeRequests(VecSExp &requests)
{
    CImageLoader loader;
    for (const SExposure &request : requests)
        if (!request.pBitmap && !request.strFilePath.isEmpty())
            loader.Enqueue(request.strFilePath, true);
    loader.Load();
    VecSExp decoded;
    size_t next = 0;
    for (SExposure request : requests) {
        if (!request.pBitmap && !request.strFilePath.isEmpty() && next < loader.m_vecBitmaps.size()) {
            request.pBitmap = std::exchange(loader.m_vecBitmaps[next], nullptr);
            request.fAvgLuminance = loader.m_vecAvgLuminance[next];
            ++next;
        }
        if (request.pBitmap)
            decoded.append(request);
    }
    requests = decoded;
}

} // namespace

QString HDRMainWindow::DialogStartFolder(int settingsPath, const QString &fallback)
{
    QString folder = pathfromFolderSettings(kLastDialogPathKey);
    const QString fixed =
        m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::EPaths(settingsPath)) : QString();
    if (!fixed.isEmpty())
        folder = fixed;
    // A folder that does not exist (deleted since, or on a drive no longer
    // attached) would reach the dialog as the name of a file to open in its
    // parent; so would a pictures folder the home does not have.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    if (!fallback.isEmpty())
        return fallback;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

void HDRMainWindow::RememberDialogFolder(int settingsPath, const QString &file)
{
    const QString fixed =
        m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::EPaths(settingsPath)) : QString();
    if (fixed.isEmpty())
        pathToFolderSettings(file, kLastDialogPathKey, true);
}

void HDRMainWindow::ShowFilterPluginModeInformation(int code)
{
    static const char *const kTexts[] = {
        QT_TR_NOOP("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
        QT_TR_NOOP("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
        QT_TR_NOOP("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
        QT_TR_NOOP("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
        QT_TR_NOOP("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                   "schließen Sie den Stand-Alone-Modus."),
        QT_TR_NOOP("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt "
                   "werden."),
    };
    if (code < 0 || code >= int(std::size(kTexts)))
        return;
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"), tr(kTexts[code]), QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    ExecMessageBox(box);
}

static bool IsFilterMode(const QString &pluginType) { return pluginType == QLatin1String("FILTER"); }

void HDRMainWindow::loadImageFromAction(QString path, bool bNewProject)
{
    if (IsFilterMode(m_strPluginType)) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    loadImage(path, bNewProject);
}

void HDRMainWindow::loadImage(QString path, bool bNewProject)
{
    if (IsFilterMode(m_strPluginType)) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    // The file is chosen first: the open document stays until the person has
    // both picked another picture and answered the save question.
    if (path.isEmpty()) {
        QString filter = fileFilterFromSettings();
        path = GetOpenFileName(this, tr("Tavinor Einzelbild laden"), DialogStartFolder(HDROptionsWindow::PATH_SINGLE),
                               m_strOpenFileFilter, &filter);
        fileFilterToSettings(filter);
        if (!path.isEmpty())
            RememberDialogFolder(HDROptionsWindow::PATH_SINGLE, path);
    }
    if (path.isEmpty())
        return;
    ReportStatistic("m_iSingleImagesLoaded", 1);
    loadExposureLatitude(QStringList{path}, bNewProject);
}

void HDRMainWindow::loadExposureLatitudeFromAction(QStringList files, bool bNewProject)
{
    if (IsFilterMode(m_strPluginType)) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    loadExposureLatitude(files, bNewProject);
}

void HDRMainWindow::loadExposureLatitude(QStringList files, bool bNewProject)
{
    if (files.isEmpty()) {
        QString filter = fileFilterFromSettings();
        files = GetOpenFileNames(this, tr("Bildsequenz laden"), DialogStartFolder(HDROptionsWindow::PATH_SERIES),
                                 m_strOpenFileFilter, &filter);
        fileFilterToSettings(filter);
        if (!files.isEmpty()) {
            RememberDialogFolder(HDROptionsWindow::PATH_SERIES, files.first());
            // Only series picked here count; lists given by a caller do not.
            const int count = int(files.size());
            ReportStatistic("m_iExposureSeriesLoaded", 1);
            ReportStatistic("m_iExposureSeriesImagesLoaded", count);
            ReportStatistic("m_iSeriesHighestImageAmount", count);
        }
    }
    if (files.isEmpty())
        return;
    if (files.size() > kMaxImages) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Hinweis"),
                          tr("Es können maximal %1 Bilder geladen werden.").arg(kMaxImages), QString(), tr("Ok"));
        box.setStyleSheet(kButtonStyle);
        ExecMessageBox(box);
        files = files.mid(0, kMaxImages);
    }
    VecSExp exposures;
    for (const QString &file : files) {
        SExposure request;
        request.strFilePath = file;
        exposures.append(request);
    }
    loadExposureLatitudeVecSExp(exposures, bNewProject);
}

bool HDRMainWindow::ConfirmRawDevelopment()
{
    if (MP_UI_GetRawDevOnLoadMode() != 1 || !m_pRAWDevelopmentWindow
        || !m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->isChecked())
        return true;
    rawDevelopment();
    return m_pRAWDevelopmentWindow->m_bConfirmed;
}

void HDRMainWindow::loadExposureLatitudeVecSExp(VecSExp &exposures, bool bNewProject)
{
    // The open document stays until the new pictures are in memory and the
    // person has let it go: first the RAW development options of a new
    // document (they decide how pictures decode), then the decoding, then
    // the save question. A cancel, or files that do not decode, keep it.
    const bool replaces = bNewProject && m_pExposureSeries;
    if ((replaces || !m_pExposureSeries) && !ConfirmRawDevelopment()) {
        ReleaseRequests(exposures);
        if (!m_pExposureSeries)
            newProject();
        return;
    }
    {
        HDRProgressThread progress(1, 1000);
        DecodeRequests(exposures);
    }
    if (exposures.isEmpty())
        return;
    if (replaces && !newProject()) {
        ReleaseRequests(exposures);
        return;
    }
    prepareExposureSeries(false);
    // Images loaded into a document are never aligned: the alignment group
    // of the RAW development options is off while they are added.
    QGroupBox *alignment = m_pRAWDevelopmentWindow ? m_pRAWDevelopmentWindow->m_pAlignmentGroupBox : nullptr;
    const bool alignmentChecked = alignment && alignment->isChecked();
    if (alignment)
        alignment->setChecked(false);
    unsigned int categories = 3;
    if (m_pRAWDevelopmentWindow) {
        categories += m_pRAWDevelopmentWindow->m_pOptimizeGroupBox->isChecked() ? 1 : 0;
        categories += m_pRAWDevelopmentWindow->m_pDeGhostGroupBox->isChecked() ? 1 : 0;
    }
    {
        HDRProgressThread progress(categories, 0);
        m_pExposureSeries->RememberState();
        m_pExposureSeries->AddSeries(exposures);
        if (alignment)
            alignment->setChecked(alignmentChecked);
    }
    if (m_pExposureSeries->GetNumExposures() == 0) {
        delete m_pExposureSeries;
        m_pExposureSeries = nullptr;
        return;
    }
    const int imageType = m_pRAWDevelopmentWindow ? m_pRAWDevelopmentWindow->getImageTypeIndex() : 0;
    ReportStatistic(QByteArray("m_iRawDevMotiv" + QByteArray::number(imageType)).constData(), 1);
    postLoad(false, false, bNewProject);
    HistoryCreateEntry(false);
}

void HDRMainWindow::exposureSeriesBrowse()
{
    if (IsFilterMode(m_strPluginType)) {
        ShowFilterPluginModeInformation(3);
        return;
    }
    if (m_pExposureSeries && !newProject())
        return;
    // The image browser comes with the batch window; without it the command
    // ends after the new-document step.
    MP_ClearBuffer();
    if (m_pSaveProjectAct)
        m_pSaveProjectAct->setEnabled(false);
    newProject();
}

void HDRMainWindow::batchProcessing()
{
    if (IsFilterMode(m_strPluginType)) {
        ShowFilterPluginModeInformation(2);
        return;
    }
    if (m_pExposureSeries && !newProject())
        return;
    rawDevelopment();
    MP_ClearBuffer();
    if (m_pSaveProjectAct)
        m_pSaveProjectAct->setEnabled(false);
    newProject();
}

void HDRMainWindow::batchProcessingHDR32() { batchProcessing(); }
