// Every file below a folder with its content, keyed by the path relative to
// the folder: compare two snapshots to see that a failed write changed nothing.
#ifndef TAVINOR_TESTSUPPORT_FILETREE_H
#define TAVINOR_TESTSUPPORT_FILETREE_H

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <map>

namespace FileTree {

inline std::map<QString, QByteArray> snapshot(const QString &root)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files[QDir(root).relativeFilePath(path)] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

} // namespace FileTree

#endif
