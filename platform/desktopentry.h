// Desktop entries (freedesktop.org) in place of application bundles: the
// user names an external program by picking its desktop entry, and the
// program is later started by that entry's id.
#ifndef TAVINOR_PLATFORM_DESKTOPENTRY_H
#define TAVINOR_PLATFORM_DESKTOPENTRY_H

#include <QString>

namespace Platform {

// The desktop-file id of an application's entry: the path relative to the
// nearest enclosing "applications" folder with '/' replaced by '-' (just the
// file name outside such a folder). Empty unless the file is a readable
// ".desktop" file whose [Desktop Entry] group says Type=Application and has
// an Exec line.
QString applicationDesktopId(const QString &path);

} // namespace Platform

#endif
