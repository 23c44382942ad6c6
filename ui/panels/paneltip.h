// Tool tips of the finishing panels: the key translated in the dock's
// context, wrapped as "<H3><p>" + text + "</p></H3><p></p>".
#ifndef TAVINOR_UI_PANELS_PANELTIP_H
#define TAVINOR_UI_PANELS_PANELTIP_H

#include <QString>

QString PanelTip(const char *key);

class QPushButton;
// A button of a fixed size with a theme icon (none when icon is null) and a panel tool tip.
QPushButton *PanelButton(const char *icon, const char *tip, int width, int height);

#endif
