// The undo level, the undo action's icon, the timeline dock's visibility and
// the limits the user sets for the undo timeline.
#include "ui/mainwindow/hdrmainwindow.h"

#include "core/hdrprogresswindow.h"
#include "core/projectfile.h"
#include "ui/mainwindow/timelinedock.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/infodialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include <algorithm>

void HDRMainWindow::createTimelineDock()
{
    m_pTimelineDock = new HDRTimelineDockWidget(tr("Timeline Window"), this);
    m_pTimelineDock->setObjectName(QStringLiteral("timeline_window"));
    m_pTimelineDock->setVisible(false);
    connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
    if (m_pTimelineWindowAct)
        connect(m_pTimelineWindowAct, &QAction::triggered, this, &HDRMainWindow::OnTimelineWindowAct,
                Qt::UniqueConnection);
}

QString HDRMainWindow::UndoIconName(int level)
{
    if (level < 0)
        return QStringLiteral("UndoLaden");
    if (level >= 10)
        return QStringLiteral("UndoLaden10p");
    return QStringLiteral("UndoLaden%1").arg(level + 1, 2, 10, QLatin1Char('0'));
}

void HDRMainWindow::setUndoLevel(int level)
{
    m_iUndoLevel = level < 0 ? -1 : level;
    m_iHighestUndoLevel = std::max(m_iHighestUndoLevel, m_iUndoLevel);
    if (m_pGetUndoAct) {
        m_pGetUndoAct->setEnabled(m_iUndoLevel >= 0);
        m_pGetUndoAct->setIcon(QIcon::fromTheme(UndoIconName(m_iUndoLevel)));
        m_pGetUndoAct->setProperty("iconName", UndoIconName(m_iUndoLevel));
    }
}

int HDRMainWindow::UndoEntryLimit() const
{
    static const int kLimits[] = {1, 5, 10, 20, 50, 0x7FFFFFF};
    const int index = m_pOptionsWindow && m_pOptionsWindow->m_pUndoMaxAmount
                          ? m_pOptionsWindow->m_pUndoMaxAmount->currentIndex()
                          : 5;
    return index >= 0 && index < int(std::size(kLimits)) ? kLimits[index] : 1;
}

double HDRMainWindow::UndoMinimumFreeGiB() const
{
    return m_pOptionsWindow && m_pOptionsWindow->m_pUndoSafetySpinBox ? m_pOptionsWindow->m_pUndoSafetySpinBox->value()
                                                                      : 0.0;
}

void HDRMainWindow::AutoDeleteTimeline(bool ask)
{
    if (!m_pTimelineDock)
        return;
    const int amount = m_pTimelineDock->GetAutoDeleteAmount(UndoEntryLimit(), UndoMinimumFreeGiB());
    if (amount < 1)
        return;
    if (ask && m_pOptionsWindow && m_pOptionsWindow->AskSafetyQuestions()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Undo-Speicherplatz"),
                          tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die "
                             "Undo-Punkte automatisch bereinigen lassen?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.SetYesIsStandardButton();
        ExecMessageBox(box);
        if (!box.YesClicked())
            return;
    }
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(17, true);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    m_pTimelineDock->AutoDeleteCheck(UndoEntryLimit(), UndoMinimumFreeGiB(), amount);
}

void HDRMainWindow::SetTimelineVisibleByEntryAmount()
{
    if (!m_pTimelineDock || !m_pTimelineWindowAct)
        return;
    const bool entries = m_pTimelineDock->GetEntryAmount() > 0;
    if (entries != m_pTimelineWindowAct->isChecked()) {
        // As a click would: the action toggles and shows or hides the dock.
        const bool enabled = m_pTimelineWindowAct->isEnabled();
        m_pTimelineWindowAct->setEnabled(true);
        m_pTimelineWindowAct->trigger();
        m_pTimelineWindowAct->setEnabled(enabled || entries);
    }
}

void HDRMainWindow::GetTimeLineImageSize(int *width, int *height) const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int w = screen ? screen->geometry().width() / 3 : 0;
    *width = w;
    *height = w * 3 / 4;
}

void HDRMainWindow::OnTimelineWindowAct()
{
    if (m_pTimelineDock && m_pTimelineWindowAct)
        m_pTimelineDock->setVisible(m_pTimelineWindowAct->isChecked());
}

void HDRMainWindow::OnTimelineWindowClosed()
{
    if (m_pTimelineWindowAct)
        m_pTimelineWindowAct->setChecked(false);
}

void HDRMainWindow::TimelineSetAllUnselected()
{
    ++m_iTimelineUnselectRequests;
    if (m_pTimelineDock)
        m_pTimelineDock->SetAllUnselected();
}

void HDRMainWindow::TimelineDeleteItem(int level)
{
    if (level < 0)
        return;
    if (m_pTimelineDock && level < m_pTimelineDock->GetEntryAmount()) {
        m_pTimelineDock->DeleteItem(level);
        return;
    }
    // No entry for it: the folders alone, stopping at the first failure.
    // Folders beyond the undo level are an earlier document's: they stay
    // where they are.
    if (!ProjectFile::RemoveDir(UndoFolder(level)))
        return;
    for (int i = level + 1; i <= m_iUndoLevel && QDir(UndoFolder(i)).exists(); ++i)
        if (!QDir().rename(UndoFolder(i), UndoFolder(i - 1)))
            break;
    setUndoLevel(m_iUndoLevel - 1);
}

void HDRMainWindow::RemoveUndoFoldersOfThisRun()
{
    if (m_pTimelineDock) {
        m_pTimelineDock->m_bRestoring = false;
        m_pTimelineDock->Reset();
    }
    for (int n = 0; n <= m_iHighestUndoLevel; ++n)
        ProjectFile::RemoveDir(UndoFolder(n));
    m_iHighestUndoLevel = -1;
    setUndoLevel(-1);
}
