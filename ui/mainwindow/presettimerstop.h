// Pauses the presets dock's thumbnail timer for the lifetime of the object.
// Pauses nest: the timer stops when the first one starts and restarts with
// 20 ms when the last one ends (also when it ends by an exception).
#ifndef TAVINOR_UI_MAINWINDOW_PRESETTIMERSTOP_H
#define TAVINOR_UI_MAINWINDOW_PRESETTIMERSTOP_H

class IPresetsDock;

class HDRPresetTimerStopHelper
{
public:
    explicit HDRPresetTimerStopHelper(IPresetsDock *dock);
    ~HDRPresetTimerStopHelper();
    HDRPresetTimerStopHelper(const HDRPresetTimerStopHelper &) = delete;
    HDRPresetTimerStopHelper &operator=(const HDRPresetTimerStopHelper &) = delete;

    static unsigned int m_uiRefCnt;

private:
    IPresetsDock *m_pDock;
};

#endif
