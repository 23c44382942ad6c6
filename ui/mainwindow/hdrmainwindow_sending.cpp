// Handing the result to other applications: a sibling application of the
// family, one of the external programs of the settings, or back to the host
// whose filter plug-in started the program.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "core/options.h"
#include "platform/paths.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <iostream>

namespace {

bool isFilterMode(const QString &pluginType) { return pluginType == QLatin1String("FILTER"); }

QString slashes(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

} // namespace

QString HDRMainWindow::SendExportFolder()
{
    return Platform::userFolder() + QStringLiteral("/Export/");
}

void HDRMainWindow::TogglePreviewModeForSending()
{
    if (m_pImagePreview && m_pImagePreview->m_pPreviewModeButton)
        m_pImagePreview->m_pPreviewModeButton->toggle();
    else
        previewModeToggled(!COptions::getInstance()->m_bPreviewMode);
}

QString HDRMainWindow::SendExtension() const
{
    const int format = m_pOptionsWindow && m_pOptionsWindow->m_pExportFormatComboBox
                           ? m_pOptionsWindow->m_pExportFormatComboBox->currentIndex()
                           : -1;
    switch (format) {
    case 0:
        return QStringLiteral(".tif");
    case 1:
        return QStringLiteral(".jpg");
    default:
        return QStringLiteral(".tiff");
    }
}

bool HDRMainWindow::SendBesideSource() const
{
    return m_pOptionsWindow && m_pOptionsWindow->m_pUseOriginalPathCheckBox
           && m_pOptionsWindow->m_pUseOriginalPathCheckBox->isChecked();
}

int HDRMainWindow::SelectedSiblingIndex() const
{
    return m_pSelectedOrbavineComboBox ? m_pSelectedOrbavineComboBox->currentIndex() : -1;
}

bool HDRMainWindow::RefuseExampleExport()
{
    if (!m_bExampleProject)
        return false;
    HDRMessageBox box(this, QMessageBox::Information, tr("Export nicht möglich"),
                      tr("Beispielprojekte können nicht exportiert werden."), QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    ExecMessageBox(box);
    return true;
}

namespace {

// A menu entry's or a label's text as a step of the way to a setting:
// without the dots that announce a dialog.
QString StepName(QString text)
{
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026)))
        text.chop(1);
    return text.trimmed();
}

} // namespace

bool HDRMainWindow::RefuseMissingExternalProgram(const QString &program, const QString &title)
{
    HDROptionsWindow *options = m_pOptionsWindow;
    if (!program.trimmed().isEmpty() || !options)
        return false;
    // The way there with the names the menu and the settings dialog show.
    const unsigned int slot = std::min(options->m_uiExternalIndex, unsigned(HDROptionsWindow::kExternalCount - 1));
    QCheckBox *slotBox = options->m_pExternalCheckBoxes[slot];
    QStringList way = {StepName(m_pExtrasMenu->title()), StepName(m_pPropertiesAct->text()),
                       StepName(options->m_pTabWidget->tabText(options->m_pTabWidget->indexOf(options->m_pExportPage)))};
    for (QWidget *w = slotBox; w; w = w->parentWidget())
        if (const auto *group = qobject_cast<QGroupBox *>(w)) {
            way << StepName(group->title());
            break;
        }
    HDRMessageBox box(this, QMessageBox::Information,
                      title.isEmpty() ? StepName(m_pSendResultImageToAct->text()) : title,
                      tr("Für „%1“ ist noch kein Programm gewählt.\nWählen Sie es unter %2 aus.")
                          .arg(StepName(slotBox->text()), way.join(QStringLiteral(" > "))),
                      QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    ExecMessageBox(box);
    std::cout << "SendTo: no program chosen for slot " << slot << std::endl;
    return true;
}

void HDRMainWindow::ClearSendExportFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        std::cout << "Export folder is no folder of its own: " << folder.toStdString() << std::endl;
        return;
    }
    if (!info.exists() && !QDir().mkpath(folder))
        return;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Earlier hand-overs only: regular files of the two result kinds.
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.ti*"), QStringLiteral("*.jp*")},
                                                          QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &file : files) {
        std::cout << "Remove File: " << file.absoluteFilePath().toStdString() << std::endl;
        QFile::remove(file.absoluteFilePath());
    }
}

void HDRMainWindow::saveResultImageAndSendTo(QString program, bool besideSource, QString extension)
{
    const bool filter = isFilterMode(m_strPluginType);
    QString name = m_pExposureSeries ? m_pExposureSeries->GetMergedFilename(30, false) : QString();
    if (name.isEmpty())
        name = tr("MyImage");
    QString folder = SendExportFolder();

    if (besideSource) {
        QString source = m_strSourcePath;
        if (source.isEmpty() && m_pExposureSeries && m_pExposureSeries->m_pMaster)
            source = m_pExposureSeries->m_pMaster->m_strFilePath;
        source = slashes(source);
        folder = source.left(source.lastIndexOf(QLatin1Char('/')) + 1);
        std::cout << "MasterPath: " << folder.toStdString() << std::endl;
        const QString prefix = m_pOptionsWindow && m_pOptionsWindow->m_pExportPrefixLineEdit
                                   ? m_pOptionsWindow->m_pExportPrefixLineEdit->text()
                                   : QString();
        const QString suffix = m_pOptionsWindow && m_pOptionsWindow->m_pExportSuffixLineEdit
                                   ? m_pOptionsWindow->m_pExportSuffixLineEdit->text()
                                   : QString();
        if (!prefix.isEmpty())
            name = prefix + QLatin1Char('_') + name;
        if (!suffix.isEmpty())
            name = name + QLatin1Char('_') + suffix;
        std::cout << "MasterName: " << name.toStdString() << std::endl;
    } else {
        ClearSendExportFolder(folder);
    }

    if (filter) {
        folder = slashes(m_strExportPath + QLatin1Char('\\'));
        const qsizetype dot = m_strExportImage.lastIndexOf(QLatin1Char('.'));
        name = m_strExportImage.left(dot);
        extension = dot >= 0 ? m_strExportImage.mid(dot) : QString();
    }

    const QString lookedFor = extension == QLatin1String(".tif32") ? QStringLiteral(".tif") : extension;
    QString target = folder + name + extension;
    if (!filter && QFileInfo::exists(folder + name + lookedFor))
        target = folder + name + QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMdd_HHmmss")) + extension;

    bool saved = false;
    if (filter) {
        // The host takes the picture back only at its own size.
        if (!m_strExportPath.isEmpty()) {
            const bool wasPreview = COptions::getInstance()->m_bPreviewMode;
            if (wasPreview)
                TogglePreviewModeForSending();
            saveResultImage(target, true);
            saved = m_bLastSaveSucceeded;
            if (!saved && COptions::getInstance()->m_bPreviewMode != wasPreview)
                TogglePreviewModeForSending();
        } else {
            saved = true; // nothing to hand back: the program just ends
        }
    } else {
        saveResultImage(target, true);
        saved = m_bLastSaveSucceeded;
    }
    target.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
    ReportStatistic("m_iImagesExported", 1);

    if (!saved) {
        // The writer reported the failure; the document stays open.
        std::cout << "SendTo: nothing written to " << target.toStdString() << std::endl;
        return;
    }
    if (filter) {
        MP_UI_SetAskForSaveProjectMode(0);
        exit();
        return;
    }
    startExternalProgram(QDir::toNativeSeparators(program), {QDir::toNativeSeparators(target)});
}

void HDRMainWindow::sendResultImageToOrbavine()
{
    if (isFilterMode(m_strPluginType)) {
        ShowFilterPluginModeInformation(5);
        return;
    }
    if (RefuseExampleExport())
        return;
    const int index = SelectedSiblingIndex();
    if (index < 0 || index >= m_lstrSeriesApplications.size()) {
        std::cout << "sendResultImageToOrbavine: no sibling application chosen" << std::endl;
        return;
    }
    saveResultImageAndSendTo(m_lstrSeriesApplications.at(index), SendBesideSource(), SendExtension());
}

void HDRMainWindow::sendResultImageTo()
{
    if (RefuseExampleExport())
        return;
    const QString program =
        m_pOptionsWindow ? m_pOptionsWindow->GetExternal(HDROptionsWindow::EExternals(m_pOptionsWindow->m_uiExternalIndex))
                         : QString();
    // In filter mode the result goes back to the host, whatever the slot holds.
    if (!isFilterMode(m_strPluginType) && RefuseMissingExternalProgram(program))
        return;
    saveResultImageAndSendTo(program, SendBesideSource(), SendExtension());
}

void HDRMainWindow::SendToExternal(unsigned int slot)
{
    if (m_pOptionsWindow)
        m_pOptionsWindow->SetExternalCheckboxByIndex(slot);
    sendResultImageTo();
}

void HDRMainWindow::SendToExternalAction(unsigned int slot)
{
    if (isFilterMode(m_strPluginType)) {
        ShowFilterPluginModeInformation(5);
        return;
    }
    SendToExternal(slot);
}

void HDRMainWindow::SendToImportApplication()
{
    static const QStringList kHosts = {QStringLiteral("Photoshop"), QStringLiteral("Lightroom"),
                                       QStringLiteral("Photoshop Elements")};
    const qsizetype host = kHosts.indexOf(m_strImportApplication);
    if (host < 0)
        return;
    // At full size: leaving preview mode recomputes the document first, so
    // the writer is not asked to recompute.
    const bool wasPreview = COptions::getInstance()->m_bPreviewMode;
    if (wasPreview)
        TogglePreviewModeForSending();
    SendToExternal(unsigned(host + 1)); // the host slots 1, 2 and 3 of the settings
    if (COptions::getInstance()->m_bPreviewMode != wasPreview)
        TogglePreviewModeForSending();
}
