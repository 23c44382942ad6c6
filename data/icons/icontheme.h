// The embedded icon theme "silk" (built from data/icons/silk.map).
//
// How a program enables it: link tavinor_icons and call IconTheme::install()
// once, after the QGuiApplication/QApplication exists and before the first
// window is built. From then on QIcon::fromTheme(name) gives the theme's
// picture for every name of the map, and a null icon for any other name.
#ifndef TAVINOR_DATA_ICONTHEME_H
#define TAVINOR_DATA_ICONTHEME_H

#include <QString>

namespace IconTheme {

// The theme's name, as QIcon::themeName() reports it once installed.
QString name();

// Registers the embedded resource and selects the theme. The resource's
// ":/icons" is put first among the theme search paths, so a system folder of
// the same theme name cannot shadow the program's own pictures.
void install();

} // namespace IconTheme

#endif
