// Documents that reach the running program from outside: the start document,
// messages of the document inbox (command line and second starts), the
// filter plug-in's hand-off file and files dropped onto the window.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "core/addonstore.h"
#include "core/hdrprogresswindow.h"
#include "document/handofffile.h"
#include "ui/batch/batchwindow.h"
#include "ui/raw/rawdevelopmentwindow.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/infodialog.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMimeData>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

#include <iostream>
#include <string>
#include <utility>

namespace {

const QString kRefusalStyle = QStringLiteral("QPushButton {min-width:60px; min-height: 25px}");
const QString kQuestionStyle = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
const char kRawDevelopmentPrefix[] = "-rawdevelopment ";

} // namespace

void HDRMainWindow::ShowLoadRefusal(const QString &text)
{
    HDRMessageBox box(this, QMessageBox::Information, tr("Ladevorgang abgelehnt"), text, QString(), tr("Ok"));
    box.setStyleSheet(kRefusalStyle);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    ExecMessageBox(box);
}

void HDRMainWindow::OpenReceivedProject(const QString &path)
{
    if (m_fnReceivedOpenProject)
        m_fnReceivedOpenProject(path);
    else
        openProject(path);
}

void HDRMainWindow::LoadReceivedImages(const QStringList &paths, bool series)
{
    if (m_fnReceivedLoad)
        m_fnReceivedLoad(paths, series);
    else if (series)
        loadExposureLatitude(paths, true);
    else
        loadImage(paths.value(0), true);
}

bool HDRMainWindow::IsAutoRawDevelopmentOnImport() const
{
    return m_pOptionsWindow && m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox
           && m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->isChecked();
}

void HDRMainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_strPendingStartDocument.isEmpty() || event->spontaneous())
        return;
    // Queued, so that the window is on the screen before the document opens.
    QTimer::singleShot(0, this, [this] {
        const QString document = std::exchange(m_strPendingStartDocument, QString());
        if (!document.isEmpty())
            InterpretReceivedMessage(document, true);
    });
}

void HDRMainWindow::receiveMessage(const QString &text)
{
    std::cout << "Message received: " << text.toLatin1().constData() << std::endl;
    InterpretReceivedMessage(text, false);
}

void HDRMainWindow::InterpretReceivedMessage(const QString &received, bool bStartDocument)
{
    QElapsedTimer timer;
    timer.start();

    if (m_pBatchWindow && m_pBatchWindow->isVisible()) {
        ShowLoadRefusal(tr("Der Ladevorgang konnte nicht während des Batch ausgeführt werden."));
        return;
    }
    if (HDRProgressThread::Instance()) {
        ShowLoadRefusal(tr("Während einer Berechnung können keine neue Bilddaten geladen werden."));
        return;
    }
    if (m_strPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return;
    }

    // A document from outside replaces the open one only as the File menu
    // would: the save question stays on, so unsaved work is asked about.
    const int rawDevelopment = MP_UI_GetRawDevOnLoadMode();

    QString message = received;
    if (!message.isEmpty()) {
        const int suppressSynthetics = MP_UI_GetSuppressAutoSyntheticsMode();
        MP_UI_SetSuppressAutoSyntheticsMode(1);
        // Without "Bildvorbereitung bei Import anzeigen" a single image from
        // outside loads without the option groups of the RAW development
        // dialog; hand-off files and several images load with them.
        const bool autoRawDevelopment = IsAutoRawDevelopmentOnImport();
        HDRRAWDevelopmentWindow *raw = autoRawDevelopment ? nullptr : m_pRAWDevelopmentWindow;
        if (raw)
            raw->rememberGroupboxStates();
        bool groupsSwitchedOff = false;
        if (message.contains(QLatin1String(kRawDevelopmentPrefix))) {
            MP_UI_SetRawDevOnLoadMode(1);
            message.remove(QLatin1String(kRawDevelopmentPrefix));
        } else if (autoRawDevelopment) {
            MP_UI_SetRawDevOnLoadMode(1);
        } else {
            MP_UI_SetRawDevOnLoadMode(0);
            if (raw)
                raw->disableAllGroupboxStates();
            groupsSwitchedOff = true;
        }
        std::cout << message.toStdString() << std::endl;

        bool recognised = false;
        if (message.endsWith(QLatin1String(".tavinorProject"))) {
            message.replace(QLatin1Char('\\'), QLatin1Char('/'));
            std::cout << "OpenProject: " << message.toStdString() << std::endl;
            pushToFront();
            m_iWelcomeShown = 1;
            OpenReceivedProject(message);
            message.clear();
            recognised = true;
        }
        std::cout << "Command Line Load:" << message.toStdString() << std::endl;
        std::cout << "Command Line Lower:" << message.toLower().toStdString() << std::endl;

        if (message.endsWith(QLatin1String(".lif"))) {
            if (raw)
                raw->recoverGroupboxStates();
            OpenHandOffFile(message, bStartDocument);
            message.clear();
            recognised = true;
        }

        HandOff::SReceivedImages images;
        if (!recognised && !message.isEmpty() && HandOff::SplitReceivedImages(message, &images)) {
            if (images.bSeries && raw)
                raw->recoverGroupboxStates();
            pushToFront();
            m_iWelcomeShown = 1;
            LoadReceivedImages(images.lstPaths, images.bSeries);
            // The filter plug-in's exchange formats.
            if (!images.bSeries
                && (images.strExtension == QLatin1String(".ppm") || images.strExtension == QLatin1String(".pfm")))
                ReportStatistic("m_iImagesFromPlugin", 1);
        }
        MP_UI_SetSuppressAutoSyntheticsMode(suppressSynthetics);
        if (raw && groupsSwitchedOff)
            raw->recoverGroupboxStates();
    }

    MP_UI_SetRawDevOnLoadMode(rawDevelopment);
    std::cout << "InterpretReceivedMessage: " << QString::number(double(timer.nsecsElapsed()) / 1e6, 'f', 3).toStdString()
              << " ms" << std::endl;
}

void HDRMainWindow::OpenHandOffFile(const QString &path, bool bStartDocument)
{
    const std::string line(63, '-');
    std::cout << line << std::endl << "Open .lif File: " << path.toStdString() << std::endl;

    HandOff::SHandOffFile file;
    QString reason;
    const bool read = HandOff::Read(path, &file, &reason);
    if (file.bInvalidToken)
        std::cout << "Invalid token found" << std::endl;
    std::cout << "SourceApplication: " << file.strSourceApplication.toStdString() << std::endl
              << "ImageCount: " << file.iImageCount << std::endl
              << "ImportPath: " << file.strImportPath.toStdString() << std::endl
              << "ExportPath: " << file.strExportPath.toStdString() << std::endl
              << "SourcePath: " << file.strSourcePath.toStdString() << std::endl
              << "PluginType: " << file.strPluginType.toStdString() << std::endl
              << "ExportFile: " << file.strExportImage.toStdString() << std::endl;
    for (int i = 0; i < file.lstImagePaths.size(); ++i)
        std::cout << "Path of Image " << i << ": " << file.lstImagePaths.at(i).toStdString() << std::endl;
    std::cout << line << std::endl;
    pushToFront();

    // A filter hand-off belongs to a program the plug-in starts for it.
    if (read && file.IsFilter() && !bStartDocument) {
        ShowFilterPluginModeInformation(4);
        return;
    }
    if (read)
        reason = HandOff::Check(path, &file);
    if (!reason.isEmpty()) {
        std::cout << "Hand-off file refused: " << reason.toStdString() << std::endl;
        ShowLoadRefusal(tr("Die Übergabedatei ist ungültig.") + QStringLiteral("\n\n") + reason);
        return;
    }

    m_iWelcomeShown = 1;
    ReportStatistic("m_iLIFImports", 1);
    ReportStatistic("m_iLIFImagesLoaded", int(file.lstImagePaths.size()));
    // Filter mode holds from here on, before the images load.
    const QString pluginType = std::exchange(m_strPluginType, file.strPluginType);
    const bool hadDocument = m_pExposureSeries != nullptr;
    const uint64_t closed = m_uiDocumentsClosed;
    LoadReceivedImages(file.lstImagePaths, true);
    // The person kept the open document (or the pictures did not decode):
    // it stays as it was, without the hand-off's values.
    if (hadDocument && m_uiDocumentsClosed == closed) {
        m_strPluginType = pluginType;
        return;
    }
    m_strSourcePath = file.strSourcePath;
    m_strExportImage = file.strExportImage;
    m_strImportPath = file.strImportPath;
    m_strExportPath = file.strExportPath;
    SetImportApplication(file.strSourceApplication, file.strPluginType);
    updateWindowTitle();
}

void HDRMainWindow::dropEvent(QDropEvent *event)
{
    if (m_strPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasUrls())
        return;
    event->acceptProposedAction();
    pushToFront();
    QStringList paths;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (paths.isEmpty())
        return;

    if (paths.size() >= 2) {
        const int count = int(paths.size());
        ReportStatistic("m_iDragDropLoadSeries", 1);
        ReportStatistic("m_iExposureSeriesImagesLoaded", count);
        ReportStatistic("m_iSeriesHighestImageAmount", count);
        LoadReceivedImages(paths, true);
        return;
    }
    const QString path = paths.first();
    std::cout << path.toStdString() << std::endl;
    if (path.endsWith(QLatin1String(".tavinorProject"))) {
        ReportStatistic("m_iDragDropLoadProject", 1);
        OpenReceivedProject(path);
    } else if (path.endsWith(QLatin1String(AddonStore::kPackageSuffix))) {
        ImportDroppedAddon(path);
    } else if (path.endsWith(QLatin1String(".lif"))) {
        InterpretReceivedMessage(path, false);
    } else if (QFileInfo(path).isDir()) {
        ReportStatistic("m_iDragDropLoadFolder", 1);
        openBatchDragDropFolder(path);
    } else {
        ReportStatistic("m_iDragDropLoadImage", 1);
        LoadReceivedImages({path}, false);
    }
}

void HDRMainWindow::ImportDroppedAddon(const QString &path)
{
    // A package installs files into the per-user folder: only on request.
    HDRMessageBox box(this, QMessageBox::Question, tr("Addon importieren"),
                      tr("Soll das Addon \"%1\" importiert werden?").arg(QFileInfo(path).fileName()), tr("Ja"),
                      tr("Nein"));
    box.setStyleSheet(kQuestionStyle);
    ExecMessageBox(box);
    if (box.YesClicked())
        AddonImport(path);
}
