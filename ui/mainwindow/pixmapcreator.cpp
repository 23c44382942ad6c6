#include "ui/mainwindow/pixmapcreator.h"

#include "ui/mainwindow/hdrmainwindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QThread>

HDRPixmapCreator::HDRPixmapCreator(QImage *image) { Create(image); }

void HDRPixmapCreator::Create(QImage *image)
{
    m_pImage = image;
    m_Pixmap = QPixmap();
    if (g_pHDRMainWindow) {
        g_pHDRMainWindow->CreatePixmapThreadSafe(this);
        return;
    }
    const QCoreApplication *app = QCoreApplication::instance();
    if (image && app && QThread::currentThread() == app->thread())
        m_Pixmap = QPixmap::fromImage(*image);
}
