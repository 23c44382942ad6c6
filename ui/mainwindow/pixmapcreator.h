// Turns a QImage into a QPixmap on the GUI thread, from any thread: directly
// on the GUI thread, otherwise through the main window's bridge while the
// calling thread waits. Without a main window a worker gets a null pixmap.
#ifndef TAVINOR_UI_MAINWINDOW_PIXMAPCREATOR_H
#define TAVINOR_UI_MAINWINDOW_PIXMAPCREATOR_H

#include <QPixmap>

class QImage;

class HDRPixmapCreator
{
public:
    HDRPixmapCreator() = default;
    // Makes the pixmap at once; the image must stay valid until then.
    explicit HDRPixmapCreator(QImage *image);
    void Create(QImage *image);

    QImage *m_pImage = nullptr; // not owned
    QPixmap m_Pixmap;
};

#endif
