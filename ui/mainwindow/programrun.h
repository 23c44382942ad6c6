// The program's run from the application object to the end of the event
// loop: the family registry entry, the hand-off settings of the filter
// plug-in, the installer switch, the start-up log, the start page, language,
// splash screen, engine, main window, event loop and the shut-down in a fixed
// order. main() only calls RunProgram.
#ifndef TAVINOR_UI_MAINWINDOW_PROGRAMRUN_H
#define TAVINOR_UI_MAINWINDOW_PROGRAMRUN_H

#include <QString>

// The whole run; the process's exit code (0 after the installer switch).
int RunProgram(int &argc, char **argv);

// --- the pieces of the run ---------------------------------------------------------------
// "Tavinor_2_3_FBC348A0".
QString ApplicationIdentifier();
// The operating-system name handed to the main window (the same on every
// system version): "Linux (x64 Client)".
QString OperatingSystemName();
// The locale of a language switch after "-InitializeAndExit": "-Lang_DE",
// "-Lang_EN" and "-Lang_FR" (exactly, case-sensitive) give "de_DE", "en_GB"
// and "fr_FR"; anything else an empty string.
QString LocaleOfLanguageSwitch(const QString &argument);
// plugin.ini in the per-user folder as the filter plug-in reads it:
// "[General]", "ApplicationPath=<folder>", "MaxImages=3", each line ending in
// CR LF. False when it could not be written (the old file stays).
bool WritePluginIni(const QString &userFolder, const QString &applicationFolder);
// language.ini with "locale"; false when it could not be written.
bool WriteLanguageIni(const QString &file, const QString &locale);
// The start page of the link settings file ("openbrowserpage"), opened
// through the desktop opener on the first two starts that name one: the
// start counter "loaded" in oemFile grows by one on each such start. Only an
// http or https address is opened. True when the page was opened.
bool OpenStartPageIfDue(const QString &linkFile, const QString &oemFile);

#endif
