// Opening the history browser and loading the document an entry names,
// through the ordinary project and image loaders, without writing a new
// history entry for it.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "ui/mainwindow/historyentries.h"
#include "ui/mainwindow/historyview.h"

#include <QAction>

void HDRMainWindow::LoadFromHistoryEntry(const QString &entry)
{
    MP_UI_SetCreateHistoryMode(0);
    if (HistoryEntries::GetHistoryEntryIsProject(entry))
        openProject(HistoryEntries::GetHistoryEntryProjectPath(entry));
    else
        loadExposureLatitude(HistoryEntries::GetHistoryEntryFilePaths(entry), true);
    MP_UI_SetCreateHistoryMode(1);
}

void HDRMainWindow::LoadFromHistoryEntry(int number) { LoadFromHistoryEntry(HistoryEntries::EntryPath(number)); }

void HDRMainWindow::historyShow()
{
    if (m_strPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(3);
        return;
    }
    if (!m_pHistoryView)
        return;
    ReportStatistic("m_iHistoryBrowserOpened", 1);
    const bool postStage = m_pPostProcessingAct && m_pPostProcessingAct->isChecked() && m_pPresetsDockWidget;
    if (postStage)
        m_pPresetsDockWidget->StopAllPreviews();
    if (m_fnRunHistoryView)
        m_fnRunHistoryView(m_pHistoryView);
    else
        m_pHistoryView->exec();
    const QString entry = m_pHistoryView->m_strSelectedEntry;
    if (entry.isEmpty()) {
        if (postStage)
            m_pPresetsDockWidget->CreateAllPreviews(true);
        return;
    }
    LoadFromHistoryEntry(entry);
}
