// Saving the document's result as an image file: file name and format
// (remembered per user), the offer to recompute at full size, and the
// hand-over to the result writer.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "core/hdrprogresswindow.h"
#include "core/options.h"
#include "core/settingsvalue.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/widgets/dockwidget.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/savefilename.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

#include <cmath>
#include <iterator>

namespace {

struct SSaveFormat {
    const char *filter;
    const char *ending;
};

// In index order: the index is what "lastSavedFormat" stores.
constexpr SSaveFormat kSaveFormats[] = {
    {"TIF 8-Bit (*.tif)", ".tif"},
    {"Jpeg 8-Bit (*.jpg)", ".jpg"},
    {"TIFF 16-Bit (*.tiff)", ".tiff"},
    {"Radiance RGBE (*.hdr)", ".hdr"},
    {"Open EXR (*.exr)", ".exr"},
    {"TIFF 32-Bit (*.tif32 *.tif)", ".tif32"},
    {"Portable Floatmap 32-Bit (*.pfm)", ".pfm"},
    {"PNG 16-Bit (*.png)", ".png"},
    {"Jpeg 16-Bit (*.jp2)", ".jp2"},
    {"PPM 16-Bit (*.ppm)", ".ppm"},
};

const QString kLastSavedFormatKey = QStringLiteral("lastSavedFormat");

} // namespace

QString HDRMainWindow::SaveFormatFilter(unsigned index)
{
    return index < std::size(kSaveFormats) ? QLatin1String(kSaveFormats[index].filter) : QString();
}

int HDRMainWindow::SaveFormatOfPath(const QString &path)
{
    // Every ending is compared in index order; the last match counts (".tif"
    // and ".tif32" never both match, nor ".tif" and ".tiff").
    const QString lower = path.toLower();
    int found = -1;
    for (int i = 0; i < int(std::size(kSaveFormats)); ++i)
        if (lower.endsWith(QLatin1String(kSaveFormats[i].ending)))
            found = i;
    return found;
}

void HDRMainWindow::saveResultImage(QString path, bool forSendTo)
{
    m_bLastSaveSucceeded = false;
    // The presets dock's previews pause here once that dock exists.
    const QString settingsFile = m_strUserFolder + QStringLiteral("lastsaveformat.ini");
    qint64 stored = 1;
    if (QFileInfo::exists(settingsFile)) {
        QSettings settings(settingsFile, QSettings::IniFormat);
        stored = 0;
        if (!SettingsValueToInt64(settings.value(kLastSavedFormatKey, 0), &stored) || stored < 0)
            stored = -1;
    }

    SCropSelection crop;
    if (path.isEmpty()) {
        // From the post-processing stage the crop dialog comes first, when the
        // settings ask for it; cancelling it saves nothing.
        const QCheckBox *showCrop = m_pOptionsWindow ? m_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox : nullptr;
        if (m_pCropWindow && showCrop && showCrop->isChecked() && m_pPostProcessingDockWidget
            && m_pPostProcessingDockWidget->Widget()->isVisible() && !m_pCropWindow->Show(&crop))
            return;
        QString selected = stored >= 0 ? SaveFormatFilter(unsigned(stored)) : QString();
        QString folder = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
        const QString results =
            m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS) : QString();
        if (!results.isEmpty())
            folder = results;
        QString name = m_pExposureSeries ? m_pExposureSeries->GetMergedFilename(30, false) : QString();
        if (name.isEmpty())
            name = tr("MyImage");
        path = GetSaveFileNameWithEnding(this, tr("Ergebnisbild speichern"), folder + QLatin1Char('/') + name,
                               m_strSaveFileFilter, &selected);
        if (!path.isEmpty() && results.isEmpty() && !forSendTo)
            pathToFolderSettings(path, QStringLiteral("lastDialogPath"), true);
        if (path.isEmpty())
            return;
    }

    if (!forSendTo) {
        const int format = SaveFormatOfPath(path);
        if (format >= 0) {
            QSettings settings(settingsFile, QSettings::IniFormat);
            settings.setValue(kLastSavedFormatKey, format);
            settings.sync();
            if (settings.status() != QSettings::NoError)
                std::fprintf(stderr, "lastsaveformat.ini could not be written\n");
        }
    }

    bool toggled = false;
    const float scaling = MP_UI_GetPreviewScalingFactor();
    if (COptions::getInstance()->m_bPreviewMode && !std::isnan(scaling) && scaling < 1.0f) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"),
                          forSendTo ? tr("Preview-Modus! Neu berechnen für SendTo?") : tr("Preview-Modus! Neu berechnen?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.SetYesIsStandardButton();
        ExecMessageBox(box);
        if (box.YesClicked()) {
            if (m_pImagePreview && m_pImagePreview->m_pPreviewModeButton)
                m_pImagePreview->m_pPreviewModeButton->toggle();
            else
                previewModeToggled(false);
            toggled = true;
        }
    }

    int width = 0, height = 0;
    const unsigned short *buffer = GetActualResultBuffer(&width, &height);
    const bool fromSeries = IsExposureStage();
    ReportStatistic("m_iImagesSaved", 1);
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(4, false);
        HDRProgressThread::AddMessage(4, tr("Speichern wird vorbereitet."), 0);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
        const QString master = m_pExposureSeries && m_pExposureSeries->m_pMaster
                                   ? m_pExposureSeries->m_pMaster->m_strFilePath
                                   : QString();
        m_bLastSaveSucceeded = SaveImageFileWithSelection(path, buffer, 100, fromSeries, width, height, master,
                                                          crop.IsUsed() ? &crop : nullptr);
    }
    if (toggled) {
        if (m_pImagePreview && m_pImagePreview->m_pPreviewModeButton)
            m_pImagePreview->m_pPreviewModeButton->toggle();
        else
            previewModeToggled(true);
    }
}
