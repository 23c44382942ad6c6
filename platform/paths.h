// Folders of the installed program and of the user.
#ifndef TAVINOR_PLATFORM_PATHS_H
#define TAVINOR_PLATFORM_PATHS_H

#include <QString>

namespace Platform {

// The parent of the executable's folder: settings/, textures/, translations/,
// images/, help/ and examples/ live there.
QString contentsFolder();
// The per-user folder ~/Tavinor/ (created 0700 on demand).
QString userFolder();
// The family registry folder ~/Orbavine Series/.
QString familyFolder();

} // namespace Platform

#endif
