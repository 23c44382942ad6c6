// The main window's side of the original/processed compare window: built
// once as the window's child and given its shortcut by createShortcuts().
// The window is opened by whoever holds an original and a processed image
// in memory, through CSRCompareWindow::Show().
#include "ui/editors/srcomparewindow.h"
#include "ui/mainwindow/hdrmainwindow.h"

void HDRMainWindow::createSRCompareWindow()
{
    m_pSRCompareWindow = new CSRCompareWindow(this);
    m_pSRCompareWindow->setObjectName(QStringLiteral("super_resolution_compare_window"));
}
