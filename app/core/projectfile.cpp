#include "core/projectfile.h"

#include "core/iproject.h"
#include "core/settingsfile.h"
#include "core/settingsvalue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstdio>

namespace ProjectFile {

QString FolderOf(const QString &projectPath)
{
    const int slash = projectPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : projectPath.left(slash);
}

QString BaseNameOf(const QString &projectPath)
{
    QString name = projectPath.mid(projectPath.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

QString DataFolderOf(const QString &projectPath)
{
    return FolderOf(projectPath) + QLatin1Char('/') + BaseNameOf(projectPath) + QStringLiteral(".tavinordata");
}

bool CopyDir(const QString &source, const QString &destination, bool replace)
{
    const QDir from(source);
    if (!QFileInfo(source).isDir() || !QDir().mkpath(destination))
        return false;
    bool ok = true;
    const QDir::Filters hidden = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo &entry : from.entryInfoList(QDir::Dirs | hidden)) {
        if (entry.isSymLink())
            continue;
        ok = CopyDir(entry.absoluteFilePath(), destination + QLatin1Char('/') + entry.fileName(), replace) && ok;
    }
    for (const QFileInfo &entry : from.entryInfoList(QDir::Files | hidden)) {
        if (entry.isSymLink())
            continue;
        const QString target = destination + QLatin1Char('/') + entry.fileName();
        if (replace && QFileInfo(target).exists())
            QFile::remove(target);
        ok = QFile::copy(entry.absoluteFilePath(), target) && ok;
    }
    return ok;
}

bool RemoveDir(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists())
        return true;
    if (!info.isDir())
        return false;
    const QDir folder(path);
    const QFileInfoList entries = folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                           | QDir::NoDotAndDotDot,
                                                       QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        const bool removed = entry.isDir() && !entry.isSymLink() ? RemoveDir(entry.absoluteFilePath())
                                                                : QFile::remove(entry.absoluteFilePath());
        if (!removed)
            return false;
    }
    return QDir().rmdir(path);
}

namespace {

// The writer's count of the keys in its file.
const char kKeyCountKey[] = "KeyCount";

bool Rename(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool Taken(const QString &path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

// A name beside `path` that nothing holds yet, nor the lock file that the
// settings writer keeps beside a file it writes.
QString FreeName(const QString &path, const char *tag)
{
    for (int i = 0;; ++i) {
        const QString candidate = path + QLatin1Char('.') + QLatin1String(tag) + (i ? QString::number(i) : QString());
        if (!Taken(candidate) && !Taken(candidate + QStringLiteral(".lock")))
            return candidate;
    }
}

} // namespace

void Recover(const QString &path)
{
    const QString dataFolder = DataFolderOf(path);
    const QString oldFile = path + QStringLiteral(".old");
    const QString oldData = dataFolder + QStringLiteral(".old");
    if (!Taken(path) && QFileInfo(oldFile).isFile()) {
        // Cut off in the swap: the old project goes back in place (the new
        // data folder, when it had arrived, goes).
        bool back = true;
        if (Taken(oldData)) {
            if (Taken(dataFolder))
                back = RemoveDir(dataFolder);
            back = back && Rename(oldData, dataFolder);
        }
        if (!back || !Rename(oldFile, path))
            return; // everything stays as found rather than lose the old project
    }
    // What is left under these names belongs to no project any more.
    QFile::remove(oldFile);
    RemoveDir(oldData);
    const QString stagedFile = path + QStringLiteral(".saving");
    QFile::remove(stagedFile);
    QFile::remove(stagedFile + QStringLiteral(".lock"));
    RemoveDir(dataFolder + QStringLiteral(".saving"));
}

bool Write(const QString &path, const SWriteRequest &request, QString *errorPath)
{
    auto fail = [errorPath](const QString &what) {
        if (errorPath)
            *errorPath = what;
        return false;
    };
    const QString folder = FolderOf(path);
    const QString dataFolder = DataFolderOf(path);
    if (!QFileInfo(folder).isDir())
        return fail(folder);
    Recover(path);
    const QString stagedFile = FreeName(path, "saving");
    const QString stagedData = FreeName(dataFolder, "saving");
    auto discard = [&] {
        QFile::remove(stagedFile);
        RemoveDir(stagedData);
    };
    if (!QDir().mkdir(stagedData))
        return fail(folder);

    bool ok;
    {
        QSettings settings(stagedFile, QSettings::IniFormat);
        settings.clear();
        settings.setValue(QStringLiteral("Version"), kVersion);
        settings.setValue(QStringLiteral("PostProcessing"), request.bPostProcessing);
        settings.setValue(QStringLiteral("SaveMode"), request.iSaveMode);
        settings.setValue(QStringLiteral("IsActualProjectUndo"), request.bIsUndo);
        IProject::Save(settings, stagedData);
        settings.setValue(QLatin1String(kKeyCountKey), settings.allKeys().size() + 1);
        settings.sync();
        ok = settings.status() == QSettings::NoError && QFileInfo(stagedFile).isFile()
             && SettingsFileWhole(settings, stagedFile) && !IProject::SaveFailed();
    }
    if (ok && request.fnFinish)
        ok = request.fnFinish(stagedData, dataFolder);
    if (!ok) {
        discard();
        return fail(path);
    }

    // The swap: old ones aside, new ones in, old ones gone.
    const bool hadFile = QFileInfo(path).exists();
    const bool hadData = QFileInfo(dataFolder).exists() || QFileInfo(dataFolder).isSymLink();
    const QString oldFile = FreeName(path, "old");
    const QString oldData = FreeName(dataFolder, "old");
    if (hadFile && !Rename(path, oldFile)) {
        discard();
        return fail(path);
    }
    if (hadData && !Rename(dataFolder, oldData)) {
        if (hadFile)
            Rename(oldFile, path);
        discard();
        return fail(dataFolder);
    }
    if (!Rename(stagedData, dataFolder) || !Rename(stagedFile, path)) {
        // Put everything back as it was.
        if (QFileInfo(dataFolder).exists() && !QFileInfo(stagedData).exists())
            Rename(dataFolder, stagedData);
        if (hadData)
            Rename(oldData, dataFolder);
        if (hadFile)
            Rename(oldFile, path);
        discard();
        return fail(path);
    }
    if (hadFile)
        QFile::remove(oldFile);
    if (hadData)
        RemoveDir(oldData);
    return true;
}

bool ReadHeader(const QSettings &settings, SHeader *header)
{
    *header = SHeader();
    // Whether the file is whole is known even when its keys are not numbers
    // (a cut inside the header leaves a key half written).
    qint64 keys = -1;
    if (settings.contains(QLatin1String(kKeyCountKey))
        && SettingsValueToInt64(settings.value(QLatin1String(kKeyCountKey)), &keys) && keys >= 0)
        header->iKeyCount = keys;
    header->bEndsEarly = !SettingsFileLastLineWhole(settings.fileName())
                         || (settings.status() == QSettings::NoError && settings.allKeys().size() < header->iKeyCount);
    auto number = [&settings](const char *key, qint64 *out) {
        return !settings.contains(QLatin1String(key)) || SettingsValueToInt64(settings.value(QLatin1String(key)), out);
    };
    if (!number("SaveMode", &header->iSaveMode) || !number("Version", &header->iVersion))
        return false;
    SettingsValueToBool(settings.value(QStringLiteral("PostProcessing")), &header->bPostProcessing);
    return header->iVersion <= kVersion;
}

int TimelineLevel(const QString &dataFolder)
{
    const QString file = dataFolder + QStringLiteral("/timeline.ini");
    if (!QFileInfo(file).isFile())
        return -1;
    const QSettings timeline(file, QSettings::IniFormat);
    qint64 stored = -1;
    if (!SettingsValueToInt64(timeline.value(QStringLiteral("undolevel"), -1), &stored))
        stored = -1;
    // Only the points whose folders are there, from temp0 on without a gap.
    int present = 0;
    while (present <= std::min<qint64>(stored, 9999) &&
           QFileInfo(dataFolder + QStringLiteral("/temp%1").arg(present)).isDir())
        ++present;
    const qint64 level = std::min<qint64>(stored, present - 1);
    return level < 0 ? -1 : int(level);
}

} // namespace ProjectFile
