// The start-up log: while the program starts, standard output is written into
// startup.log in the per-user folder instead of the terminal.
#ifndef TAVINOR_UI_MAINWINDOW_STARTUPLOG_H
#define TAVINOR_UI_MAINWINDOW_STARTUPLOG_H

#include <fstream>
#include <streambuf>

// Standard output's own buffer while the log has it; null otherwise.
extern std::streambuf *consolebuffer;
// The log file; closed while no log runs.
extern std::ofstream filestr;

// Opens the log (truncating it) and gives it standard output's place; false
// when the file cannot be opened (output stays where it was).
bool StartLogging();
// Puts standard output back and closes the log; nothing when none runs.
void StopLogging();

// Registers the project file extension with the operating system. Nothing on
// this platform (the desktop's MIME database is the installer's business), and
// the start-up sequence does not call it.
void RegisterProjectExtension();

#endif
