// The program launcher: starts another program detached with an argument
// list (never through a shell, so every argument arrives as it is). Tests
// replace it so that nothing starts.
#ifndef TAVINOR_PLATFORM_LAUNCHER_H
#define TAVINOR_PLATFORM_LAUNCHER_H

#include <QString>
#include <QStringList>

#include <functional>

namespace Platform {

using ProgramStarter = std::function<bool(const QString &program, const QStringList &arguments)>;

// Starts program with the arguments; true when it started.
bool startProgram(const QString &program, const QStringList &arguments);
// Installs starter in place of the real launcher; an empty one brings it back.
void setProgramStarter(ProgramStarter starter);

// The command of the desktop entry with that desktop-file id (looked up in
// the applications folders of the data directories) for opening files: its
// Exec line split into program and arguments as the entry format quotes
// them, %f, %F, %u and %U replaced by the files (each one argument), %% by
// "%", other field codes dropped; the files are appended when the line has
// no file code. False when no such entry or Exec line exists.
bool desktopEntryCommand(const QString &desktopId, const QStringList &files, QString *program,
                         QStringList *arguments);
// The same from an Exec value.
bool splitDesktopExec(const QString &exec, const QStringList &files, QString *program, QStringList *arguments);

} // namespace Platform

#endif
