// Tool tips of the finishing panels: the key translated in the dock's
// context, wrapped as "<H3><p>" + text + "</p></H3><p></p>".
#ifndef TAVINOR_UI_PANELS_PANELTIP_H
#define TAVINOR_UI_PANELS_PANELTIP_H

#include <QString>

QString PanelTip(const char *key);

#endif
