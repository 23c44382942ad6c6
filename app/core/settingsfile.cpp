#include "core/settingsfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

SettingsFileReplace g_pfnReplace = nullptr;

bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool SettingsFileLastLineWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    char last = '\n';
    if (size > 0 && (!file.seek(size - 1) || !file.getChar(&last)))
        return false;
    return last == '\n';
}

bool SettingsFileWhole(const QSettings &written, const QString &path)
{
    // Every line of the file ends in a line feed: a file cut short ends
    // inside a line, or between lines with keys missing.
    if (!SettingsFileLastLineWhole(path))
        return false;
    const QSettings reread(path, QSettings::IniFormat);
    return reread.status() == QSettings::NoError && reread.allKeys().size() == written.allKeys().size();
}

void SetSettingsFileReplace(SettingsFileReplace replace) { g_pfnReplace = replace; }

bool ReadSettingsFile(const QString &path, const std::function<void(const QSettings &)> &read)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // The copy lies beside the file, in the same (private) folder.
    QTemporaryFile copy(path + QStringLiteral(".XXXXXX"));
    if (!copy.open() || copy.write(source.readAll()) < 0 || !copy.flush())
        return false;
    copy.close();
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    read(settings);
    return true;
}

bool WriteSettingsFile(const QString &path, const std::function<void(QSettings &)> &fill, QString *error)
{
    // A unique name beside the target, so that the rename stays on one volume.
    QTemporaryFile reserve(path + QStringLiteral(".XXXXXX"));
    reserve.setAutoRemove(false);
    if (!reserve.open())
        return fail(error, reserve.errorString());
    const QString scratch = reserve.fileName();
    reserve.close();

    {
        QSettings settings(scratch, QSettings::IniFormat);
        settings.clear();
        fill(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError || !SettingsFileWhole(settings, scratch)) {
            QFile::remove(scratch);
            return fail(error, QStringLiteral("the settings could not be written"));
        }
    }

    const bool replaced = g_pfnReplace ? g_pfnReplace(scratch, path) : renameOver(scratch, path);
    if (!replaced) {
        const QString reason = g_pfnReplace ? QStringLiteral("the file could not be replaced")
                                            : QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(scratch);
        return fail(error, reason);
    }
    return true;
}
