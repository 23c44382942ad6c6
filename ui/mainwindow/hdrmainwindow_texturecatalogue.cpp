// The built-in texture catalogue.
#include "ui/mainwindow/hdrmainwindow.h"

void HDRMainWindow::LoadAllTexturesIfNeeded()
{
    m_bAllTexturesLoaded = true;
}

