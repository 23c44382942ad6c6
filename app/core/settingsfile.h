// Writing a settings file whole and safely: the content goes through
// QSettings into a new file beside the target, whose status is checked after
// sync(); only a file written without error replaces the target, by an atomic
// rename. On any failure the old file stays as it was and the new one is
// removed.
#ifndef TAVINOR_SETTINGSFILE_H
#define TAVINOR_SETTINGSFILE_H

#include <QString>

#include <functional>

class QSettings;

// fill writes every key into the empty settings it is given. Returns false
// with a reason in *error (when given) if the file could not be written.
bool WriteSettingsFile(const QString &path, const std::function<void(QSettings &)> &fill, QString *error = nullptr);

// Reads the file as it is on disk now: read is given settings on a private
// copy of it. (QSettings keeps the files it has read and trusts its copy while
// size and modification time look unchanged, which a file replaced by
// WriteSettingsFile within one tick of the file system's clock can.) Returns
// false, without calling read, when the file cannot be read.
bool ReadSettingsFile(const QString &path, const std::function<void(const QSettings &)> &read);

// Whether the ini file at path holds everything `written` (the settings that
// wrote it) holds: a full disk cuts the file short while the settings still
// report no error.
bool SettingsFileWhole(const QSettings &written, const QString &path);
// Whether the ini file at path ends in a line feed (as every file of the
// settings writer does) or is empty; false when it cannot be read.
bool SettingsFileLastLineWhole(const QString &path);

// The rename step, replaceable by tests; null restores the system's.
using SettingsFileReplace = bool (*)(const QString &from, const QString &to);
void SetSettingsFileReplace(SettingsFileReplace replace);

#endif
