// The file name a save dialog's answer stands for.
//
// Every writer of the program chooses the file format by the name's ending,
// and Qt's own dialog adds none: a name typed without an ending would be
// refused by the writer. So every save dialog of the program goes through
// GetSaveFileNameWithEnding, which completes the answer the way platform
// dialogs do.
#ifndef TAVINOR_UI_WIDGETS_SAVEFILENAME_H
#define TAVINOR_UI_WIDGETS_SAVEFILENAME_H

#include <QString>

class QWidget;

// path, completed: a file name without an ending of the filter list (";;"
// between filters, the patterns of each in its last parentheses) gets the
// first ending of the selected filter, or of the list's first filter when
// the selection is none of the list's. An ending the person typed stays, also
// one the list does not name (1 to 5 ASCII letters or digits after the last
// dot, at least one a letter: "Urlaub 12.05.2024" has none). A selected filter
// without an ending pattern ("(*)") adds nothing; folders are never looked at.
QString CompleteSaveFileName(const QString &path, const QString &filters, const QString &selectedFilter);

// The host's save dialog (IWidgetHost::GetSaveFileName) with its answer
// completed by CompleteSaveFileName. The dialog asked about replacing the
// name as typed only, so when the completed name exists the person is asked
// here; "Nein" opens the dialog again on the completed name. Empty when the
// dialog is cancelled. selectedFilter as for IWidgetHost::GetSaveFileName.
QString GetSaveFileNameWithEnding(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                  const QString &filter, QString *selectedFilter = nullptr);

#endif
