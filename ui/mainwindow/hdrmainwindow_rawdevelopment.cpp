// The RAW development options dialog as the main window builds and runs it.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "ui/raw/rawdevelopmentwindow.h"

#include <iostream>

void HDRMainWindow::createRAWDevelopmentWindow()
{
    m_pRAWDevelopmentWindow = new HDRRAWDevelopmentWindow(this);
    m_pRAWDevelopmentWindow->setObjectName(QStringLiteral("raw_development_window"));
}

void HDRMainWindow::rawDevelopment()
{
    if (!m_pRAWDevelopmentWindow)
        return;
    m_pRAWDevelopmentWindow->exec();
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::cout << "rawDevelopment: " << (m_pRAWDevelopmentWindow->m_bConfirmed ? 1 : 0) << std::endl;
}
