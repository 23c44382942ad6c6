#include "ui/mainwindow/presettimerstop.h"

#include "ui/mainwindow/windowinterfaces.h"

unsigned int HDRPresetTimerStopHelper::m_uiRefCnt = 0;

HDRPresetTimerStopHelper::HDRPresetTimerStopHelper(IPresetsDock *dock) : m_pDock(dock)
{
    if (m_uiRefCnt == 0 && m_pDock)
        m_pDock->StopPreviewTimer();
    ++m_uiRefCnt;
}

HDRPresetTimerStopHelper::~HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt != 0) {
        --m_uiRefCnt;
        if (m_uiRefCnt != 0)
            return;
    }
    if (m_pDock)
        m_pDock->StartPreviewTimer(20);
}
