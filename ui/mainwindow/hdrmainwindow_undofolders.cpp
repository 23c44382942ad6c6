// Ownership of the undo folders: every "tempN" folder a run writes is held by
// a lock file beside it ("tempN.lock") for as long as the run lives. A run
// that ends without cleaning up (a crash) leaves a lock that no living
// process holds; the next start removes such folders. Folders that a living
// run holds stay, and links are never followed.
#include "ui/mainwindow/hdrmainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <iostream>

namespace {

const QRegularExpression &UndoFolderName()
{
    static const QRegularExpression name(QStringLiteral("^temp[0-9]+$"));
    return name;
}

} // namespace

bool HDRMainWindow::TakeUndoFolderLock(const QString &name)
{
    std::unique_ptr<QLockFile> &lock = m_UndoFolderLocks[name];
    if (lock && lock->isLocked())
        return true;
    lock = std::make_unique<QLockFile>(m_strUserFolder + name + QStringLiteral(".lock"));
    // A lock is stale only when its process is gone, however long a run lasts.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return true;
    m_UndoFolderLocks.erase(name);
    return false;
}

void HDRMainWindow::RemoveDeadRunUndoFolders()
{
    const QFileInfoList entries =
        QDir(m_strUserFolder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (entry.isSymLink() || !UndoFolderName().match(name).hasMatch())
            continue;
        QLockFile lock(m_strUserFolder + name + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue; // a living run owns it
        const QString path = m_strUserFolder + name;
        removeDir(path);
        std::cout << "removeDir: " << path.toLatin1().constData() << std::endl;
    }
}
