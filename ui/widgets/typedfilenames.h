// The names a person types into a file dialog's name field, read the way
// the dialog shows them, and the box that names the files that are not
// there. The open dialogs of the widget host and the commands that take
// their answers check with these, so that a name that finds nothing is
// reported instead of being dropped.
#ifndef TAVINOR_UI_WIDGETS_TYPEDFILENAMES_H
#define TAVINOR_UI_WIDGETS_TYPEDFILENAMES_H

#include <QString>
#include <QStringList>

class QWidget;

struct STypedFileNames {
    QStringList files;   // existing files, absolute and clean, each once, in the order typed
    QStringList folders; // existing folders named (the dialog moves into them)
    QStringList missing; // the names as typed that find neither
};

// Reads text: one name, or several in double quotes ("a.tif" "b.tif"), where
// what stands between the quotes other than blanks, commas and semicolons
// counts as a name too. Each name is taken as it is when absolute, from the
// home folder when it starts with "~/", else from folder.
STypedFileNames ResolveTypedFileNames(const QString &text, const QString &folder);

// The paths of the list that are no existing file, in the list's order.
QStringList MissingFiles(const QStringList &paths);

// Tells in a warning box (through the widget host, titled title) which of
// the names were not found and asks to choose again.
void ShowFilesNotFound(QWidget *parent, const QString &title, const QStringList &names);

#endif
