// The main window's result image writer.
#include "ui/mainwindow/hdrmainwindow.h"

#include "core/hdrprogresswindow.h"

void HDRMainWindow::SaveImageFile(const QString &path, unsigned short *buffer, int jpegQuality, bool seriesResult,
                                  int width, int height, const QString &masterPath, SCropData *crop)
{
    // The writer itself follows; until then every save is reported as failed.
    HDRProgressThread::AddMessage(4, tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ')
                                         + tr("konnte nicht erstellt werden"),
                                  2);
}

void HDRMainWindow::SaveSuperResolutionImageFile(const QString &path, unsigned short *buffer, int jpegQuality,
                                                 bool seriesResult, int width, int height,
                                                 const QString &masterPath, SCropData *crop)
{
    SaveImageFile(path, buffer, jpegQuality, seriesResult, width, height, masterPath, crop);
}
