// Single-channel 16-bit maps written as grey image files: a mask of the
// selective painter and the series' depth map. Both widen the map to three
// equal samples and hand it to the result writer, which picks the format
// from the chosen name.
#include "ui/mainwindow/hdrmainwindow.h"

#include "core/hdrprogresswindow.h"
#include "document/exposureseries.h"

#include <QCoreApplication>

#include <memory>
#include <new>

namespace {

// The captions below also title the progress window, in its own context.
[[maybe_unused]] const char *const kProgressTitles[] = {
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Maske speichern"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Tiefenkarte speichern"),
};

} // namespace

void HDRMainWindow::SaveGreyMap(int width, int height, const unsigned short *values, int stride,
                                const QString &suffix, const char *caption, const char *message, bool fromSourcePath)
{
    QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const QString path = AskExportFileName(
        tr(caption),
        QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"), &selected,
        suffix, fromSourcePath);
    if (path.isEmpty())
        return;

    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(4, false);
    HDRProgressThread::AddMessage(4, tr(message), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", caption));
    HDRProgressThread::AddMessage(4, 0.0f);
    const size_t pixels = values && width > 0 && height > 0 ? size_t(width) * size_t(height) : 0u;
    std::unique_ptr<unsigned short[]> grey(pixels ? new (std::nothrow) unsigned short[pixels * 3u] : nullptr);
    if (pixels && !grey) {
        HDRProgressThread::AddMessage(4, tr("Nicht genug RAM zum Speichern verfügbar."), 2);
    } else {
        for (size_t i = 0; i < pixels; ++i)
            grey[i * 3u] = grey[i * 3u + 1u] = grey[i * 3u + 2u] = values[i * size_t(stride)];
        // No master file: the map carries no photo's metadata.
        SaveImageFile(path, grey.get(), 100, false, pixels ? width : 0, pixels ? height : 0, QString(), nullptr);
    }
    HDRProgressThread::AddMessage(4, 1.0f);
}

void HDRMainWindow::SaveGrey16BufferToImage(int width, int height, const unsigned short *buffer)
{
    if (!m_pExposureSeries || !buffer || width <= 0 || height <= 0)
        return;
    SaveGreyMap(width, height, buffer, 1, QStringLiteral("_mask"), QT_TR_NOOP("Maske speichern"),
                QT_TR_NOOP("Maske wird gespeichert"), true);
}

void HDRMainWindow::SaveDepthMap()
{
    const CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return;
    // The depth value is the second sample of each pixel.
    SaveGreyMap(series->m_iDepthMapWidth, series->m_iDepthMapHeight,
                series->m_pusDepthMap ? series->m_pusDepthMap + 1 : nullptr, 3, QStringLiteral("_depthmap"),
                QT_TR_NOOP("Tiefenkarte speichern"), QT_TR_NOOP("Tiefenkarte wird gespeichert"), false);
}
