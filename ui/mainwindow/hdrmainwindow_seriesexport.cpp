// Writing the document's exposures out for an external editor: the
// exposures themselves as RGBA TIFF files whose alpha carries their weight
// maps, or a synthetic bracketed series made from the result with power
// curves. Both write numbered files beside the chosen target and hand the
// files written to the external editor of the settings.
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/mainwindow/imagepreview.h"

#include "MP_calc.h"
#include "MP_runtime.h"
#include "core/hdrprogresswindow.h"
#include "core/options.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/freeimageio.h"
#include "document/imagewriter.h"
#include "document/seriesexport.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/savefilename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <iostream>
#include <memory>
#include <new>

namespace {

QString TrSeries(const char *text) { return QCoreApplication::translate("CExposureSeries", text); }
QString TrTitle(const char *text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

const char kSeriesFilter[] = "TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)";
const char kSixteenBitFilter[] = "TIFF 16-Bit (*.tiff)";

// The choices of the synthetic series: images, first exponent, factor.
struct SSeriesChoice {
    const char *pText;
    int iImages;
    float fFirst, fFactor;
};
const SSeriesChoice kSeriesChoices[] = {
    {QT_TRANSLATE_NOOP("CExposureSeries", "Drei (-2, 0 EV, +2)"), 3, 4.0f, 0.25f},
    {QT_TRANSLATE_NOOP("CExposureSeries", "Fünf (-2 .. 0 EV .. +2)"), 5, 4.0f, 0.5f},
    {QT_TRANSLATE_NOOP("CExposureSeries", "Neun (-4 .. 0 EV .. +4)"), 9, 16.0f, 0.5f},
};

} // namespace

// --- shared by the exports ---------------------------------------------------------------------

QString HDRMainWindow::AskExportFileName(const QString &caption, const QString &filter, QString *selectedFilter,
                                         const QString &suffix, bool fromSourcePath)
{
    QString folder = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS) : QString();
    if (!results.isEmpty())
        folder = results;
    if (fromSourcePath && !m_strSourcePath.isEmpty())
        folder = m_strSourcePath;
    QString name = m_pExposureSeries ? m_pExposureSeries->GetMergedFilename(30, false) : QString();
    if (name.isEmpty())
        name = tr("MyImage");
    const QString path =
        GetSaveFileNameWithEnding(this, caption, folder + QLatin1Char('/') + name + suffix, filter, selectedFilter);
    if (!path.isEmpty() && results.isEmpty())
        pathToFolderSettings(path, QStringLiteral("lastDialogPath"), true);
    return path;
}

bool HDRMainWindow::SwitchToFullSizeForExport()
{
    const float scaling = MP_UI_GetPreviewScalingFactor();
    if (!COptions::getInstance()->m_bPreviewMode || std::isnan(scaling) || scaling >= 1.0f)
        return false;
    if (m_pImagePreview && m_pImagePreview->m_pPreviewModeButton)
        m_pImagePreview->m_pPreviewModeButton->toggle();
    else
        previewModeToggled(false);
    return true;
}

void HDRMainWindow::ReturnToPreviewAfterExport()
{
    if (m_pImagePreview && m_pImagePreview->m_pPreviewModeButton)
        m_pImagePreview->m_pPreviewModeButton->toggle();
    else
        previewModeToggled(true);
}

void HDRMainWindow::OpenInExternalEditor(const QStringList &files)
{
    const unsigned slot = m_pOptionsWindow ? m_pOptionsWindow->m_uiExternalIndex : 0u;
    const QString editor =
        m_pOptionsWindow ? m_pOptionsWindow->GetExternal(HDROptionsWindow::EExternals(slot)) : QString();
    ReportStatistic("m_iExposureSeriesExported", 1);
    // The files are written; without a chosen editor the person learns where to choose one.
    if (RefuseMissingExternalProgram(editor, tr("Automatisch öffnen")))
        return;
    startExternalProgram(QDir::toNativeSeparators(editor), files);
}

bool HDRMainWindow::ChooseSeriesTarget(const QString &path, int count, SSeriesTarget *target)
{
    QString selected = QString::fromLatin1(kSixteenBitFilter);
    const QString chosen = path.isEmpty() ? AskExportFileName(tr("Belichtungsreihe exportieren"),
                                                              QString::fromLatin1(kSeriesFilter), &selected,
                                                              QString(), false)
                                          : path;
    if (chosen.isEmpty())
        return false;
    *target = SplitSeriesTarget(chosen, FilterExtension(selected));
    bool exists = false;
    for (int k = 1; k <= count && !exists; ++k)
        exists = QFileInfo::exists(target->FileName(k));
    if (!exists)
        return true;
    HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"),
                      tr("Dateien der Belichtungsreihe existieren bereits. Ersetzen?"), tr("Ja"), tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    ExecMessageBox(box);
    return box.YesClicked();
}

// --- one exposure as a TIFF file ---------------------------------------------------------------

bool HDRMainWindow::ExportExposureFile(const QString &path, unsigned short *rgb, unsigned short *weight,
                                       short *correction, int width, int height, int index,
                                       const QString &masterPath)
{
    MP_ClearBuffer();
    const QString lower = path.toLower();
    const bool eightBit = lower.endsWith(QLatin1String(".tif"));
    const bool sixteenBit = lower.endsWith(QLatin1String(".tiff"));
    if (!eightBit && !sixteenBit)
        return false;

    FIBITMAP *master = nullptr;
    if (!masterPath.isEmpty()) {
        FREE_IMAGE_FORMAT format = MP_FreeImage_GetFileType(masterPath, 0);
        if (format == FIF_UNKNOWN)
            format = MP_FreeImage_GetFIFFromFilename(masterPath);
        if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format))
            master = MP_FreeImage_Load(format, masterPath, format == FIF_RAW ? 1 : 0);
        const bool log = MP_UI_GetShowExecuteKernelOutput() != 0;
        if (master && log)
            std::cout << "Load Master to CloneMetaData: " << masterPath.toStdString() << std::endl;
        FIICCPROFILE *profile = master ? FreeImage_GetICCProfile(master) : nullptr;
        if (profile && profile->data && log)
            std::cout << "ICC Profile in " << masterPath.toStdString() << " -> Size: " << profile->size << std::endl;
    }

    bool written = false;
    FIBITMAP *bitmap = ExposureFileBitmap(rgb, weight, correction, width, height, index, sixteenBit);
    if (!bitmap) {
        HDRProgressThread::AddMessage(4, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
    } else {
        if (master) {
            FreeImage_CloneMetadata(bitmap, master);
            SetFreeImageDpi(bitmap, 300);
            if (m_pExposureSeries && m_pExposureSeries->m_pMaster)
                SetFreeImageDpi(bitmap, m_pExposureSeries->m_pMaster->m_iDestDPIValue);
            add_tags(bitmap);
        }
        written = MP_FreeImage_Save(FIF_TIFF, bitmap, path, TIFF_NONE);
        FreeImage_Unload(bitmap);
        if (!written)
            HDRProgressThread::AddMessage(
                4, tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') + tr("konnte nicht erstellt werden"),
                2);
    }
    if (master)
        FreeImage_Unload(master);
    return written;
}

// --- the document's exposures ----------------------------------------------------------------------

void HDRMainWindow::exportExposureSeries(QString path)
{
    CExposureSeries *series = m_pExposureSeries;
    if (!series || series->GetNumExposures() < 1)
        return;
    const int count = series->GetNumExposures();
    SSeriesTarget target;
    if (!ChooseSeriesTarget(path, count, &target))
        return;
    const bool switched = SwitchToFullSizeForExport();

    QStringList files;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(4, false);
        HDRProgressThread::AddMessage(4, tr("Belichtungsreihe wird exportiert."), 0);
        HDRProgressThread::SetTitle(TrTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Belichtungsreihe exportieren")));
        HDRProgressThread::AddMessage(4, 0.0f);
        // With a reduced preview the full-size buffers hold the document;
        // otherwise the preview buffers are the full size.
        const float scaling = MP_UI_GetPreviewScalingFactor();
        const bool full = !std::isnan(scaling) && scaling < 1.0f;
        const QString master = series->m_pMaster ? series->m_pMaster->m_strFilePath : QString();
        for (int i = 0; i < count; ++i) {
            CExposure *e = series->m_vecExposures[size_t(i)];
            const QString name = target.FileName(i + 1);
            if (ExportExposureFile(name, full ? e->m_pusBuffer : e->m_pusPreviewBuffer,
                                   full ? e->m_pusAWeightBuffer : e->m_pusAWeightBufferPreview,
                                   full ? e->m_psMWeightBuffer : e->m_psMWeightBufferPreview, series->m_iWidth,
                                   series->m_iHeight, i, master))
                files << QDir::toNativeSeparators(name);
            std::cout << "Exportiere " << name.toStdString() << std::endl;
            HDRProgressThread::AddMessage(4, float(i + 1) / float(count));
        }
        HDRProgressThread::AddMessage(4, 1.0f);
    }
    if (switched)
        ReturnToPreviewAfterExport();
    // Only files actually written go to the editor.
    if (!files.isEmpty())
        OpenInExternalEditor(files);
}

// --- a synthetic series from the result ------------------------------------------------------------

void HDRMainWindow::createExposureSeries(QString path)
{
    if (!m_pExposureSeries || m_pExposureSeries->GetNumExposures() < 1)
        return;
    QStringList buttons;
    for (const SSeriesChoice &c : kSeriesChoices)
        buttons << TrSeries(c.pText);
    QString answer;
    if (m_fnSeriesCountChoice) {
        answer = m_fnSeriesCountChoice(buttons);
    } else {
        QMessageBox box;
        box.setIcon(QMessageBox::Question);
        box.setText(TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihe erzeugen")));
        box.setInformativeText(TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Wie viele Belichtungen soll die Belichtungsreihe beinhalten?")));
        box.setStyleSheet(ReplaceStyleSheetCodes(QuestionBoxStyleSheet(160, 20), 2147483647));
        QList<QAbstractButton *> choices;
        for (const QString &text : buttons)
            choices << box.addButton(text, QMessageBox::ActionRole);
        box.addButton(TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen")), QMessageBox::RejectRole);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            box.move(area.left() + area.width() / 2 - 428, area.top() + area.height() / 2 - 50);
        }
        box.exec();
        const qsizetype chosen = choices.indexOf(box.clickedButton());
        if (chosen >= 0)
            answer = buttons[chosen];
    }
    const qsizetype choice = buttons.indexOf(answer);
    if (choice < 0)
        return;
    const SSeriesChoice &c = kSeriesChoices[choice];

    SSeriesTarget target;
    if (!ChooseSeriesTarget(path, c.iImages, &target))
        return;
    const bool switched = SwitchToFullSizeForExport();

    QStringList files;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(18, true);
        HDRProgressThread::SetTitle(TrTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Belichtungsreihe erzeugen")));
        HDRProgressThread::AddMessage(18, tr("Belichtungsreihe wird erzeugt."), 0, 0.0f);
        int width = 0, height = 0;
        const unsigned short *result = GetActualResultBuffer(&width, &height);
        const size_t samples = result && width > 0 && height > 0 ? size_t(width) * size_t(height) * 3u : 0u;
        std::unique_ptr<unsigned short[]> working(samples ? new (std::nothrow) unsigned short[samples] : nullptr);
        std::unique_ptr<unsigned short[]> curve(new (std::nothrow) unsigned short[kExposureCurveSize]);
        if (!working || !curve) {
            // Untouched copies of the result would not be a series: nothing is written.
            HDRProgressThread::AddMessage(18, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
        } else {
            float exponent = c.fFirst;
            for (int k = 1; k <= c.iImages; ++k) {
                const QString name = target.FileName(k);
                BuildExposureCurve(exponent, curve.get());
                MapThroughExposureCurve(result, working.get(), width, height, curve.get());
                if (SaveImageFile(name, working.get(), 100, false, width, height, QString(), nullptr))
                    files << QDir::toNativeSeparators(name);
                std::cout << "Exportiere " << name.toStdString() << std::endl;
                HDRProgressThread::AddMessage(18, float(k) / float(c.iImages));
                if (k < c.iImages)
                    exponent *= c.fFactor;
            }
        }
        HDRProgressThread::AddMessage(18, 1.0f);
    }
    if (switched)
        ReturnToPreviewAfterExport();
    if (files.isEmpty())
        return;

    HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch öffnen"),
                      tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"), tr("Ja"),
                      tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    ExecMessageBox(box);
    if (box.YesClicked())
        OpenInExternalEditor(files);
}
