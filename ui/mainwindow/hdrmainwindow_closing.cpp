// Closing the window: refused while an animation or a calculation runs;
// otherwise the unsaved document is offered for saving, the interface goes
// back to its normal state, the window state is stored and the undo folders
// of this run are removed.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "core/hdrprogresswindow.h"
#include "ui/mainwindow/timelinedock.h"
#include "ui/panels/postprocessingdock.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <iostream>

void HDRMainWindow::RememberUndoFolder(const QString &folder)
{
    const QString name = QDir(folder).dirName();
    if (!m_lstRunUndoFolders.contains(name))
        m_lstRunUndoFolders << name;
    TakeUndoFolderLock(name);
}

void HDRMainWindow::closeEvent(QCloseEvent *event)
{
    if (MP_UI_GetAnimMode() == 1 || MP_UI_GetIsCalculatingMode() == 1) {
        event->ignore();
        return;
    }
    // Unsaved work is offered for saving when the setting asks for it;
    // "Abbrechen", or a save that did not happen, keeps the window open.
    if (m_pExposureSeries && MP_UI_GetAskForSaveProjectMode() && m_pSaveProjectAct && m_pSaveProjectAct->isEnabled()
        && askToSaveProject(true) == -1) {
        event->ignore();
        return;
    }
    m_uiClosingTime = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    const uint32_t running = m_uiStartTime < m_uiClosingTime ? m_uiClosingTime - m_uiStartTime : 0;
    std::cout << "Starting Time: " << m_uiStartTime << std::endl;
    std::cout << "Closing  Time: " << m_uiClosingTime << std::endl;
    std::cout << "Difference   : " << running << " sec" << std::endl;
    if (m_pPostProcessingAct && m_pPostProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    if (m_pPostProcessingDock)
        m_pPostProcessingDock->CollapsiblesToSettings();
    if (m_pShowFullscreenAct && m_pShowFullscreenAct->isChecked())
        m_pShowFullscreenAct->trigger();
    CloseBenchmarkControlled();
    clearUndo();
    HDRProgressThread::ForcedQuit();
    event->accept();
    persistentWindowState(true);
    QMainWindow::closeEvent(event);
}

void HDRMainWindow::clearUndo()
{
    // Only this run's undo folders go: "temp" and a number, directly in the
    // per-user folder, never through a link; everything else stays.
    static const QRegularExpression undoName(QStringLiteral("^temp[0-9]+$"));
    const QString folder = m_strUserFolder;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(17, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
        const int n = int(entries.size());
        for (int i = 0; i < n; ++i) {
            const QFileInfo &entry = entries.at(i);
            const QString name = entry.fileName();
            // A folder another living run holds now stays.
            if (!entry.isSymLink() && undoName.match(name).hasMatch() && m_lstRunUndoFolders.contains(name)
                && TakeUndoFolderLock(name)) {
                const QString path = folder + name;
                removeDir(path);
                std::cout << "removeDir: " << path.toLatin1().constData() << std::endl;
            }
            HDRProgressThread::AddMessage(17, float(i + 1) / float(n));
        }
    }
    m_lstRunUndoFolders.clear();
    m_UndoFolderLocks.clear(); // releases the locks and removes their files
    // The timeline keeps no point any more.
    if (m_pTimelineDock)
        m_pTimelineDock->Reset();
    setUndoLevel(-1);
    m_iHighestUndoLevel = -1;
    if (m_pGetUndoAct)
        m_pGetUndoAct->setEnabled(false);
}
