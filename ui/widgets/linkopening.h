// Opening a link the person asked for: the address goes to the desktop (a web
// address to the browser, a local file to its application). When nothing
// there can open it, a message names the address as selectable text, so that
// the person can copy it and open it elsewhere.
#ifndef TAVINOR_UI_WIDGETS_LINKOPENING_H
#define TAVINOR_UI_WIDGETS_LINKOPENING_H

#include <QUrl>

class QColor;
class QTextBrowser;
class QWidget;

namespace GUI {

// True when the desktop accepted url; false after the message was shown.
bool OpenLinkOrShowAddress(const QUrl &url, QWidget *parent = nullptr);
// The same for a link of a page: only a web address (http or https with a
// host) is opened; anything else (a local file, another scheme) is ignored
// and gives false.
bool OpenWebLinkOrShowAddress(const QUrl &url, QWidget *parent = nullptr);
// The links of a text pane: web addresses go through OpenWebLinkOrShowAddress
// (the message names the address when no browser starts), nothing is ever
// opened inside the pane itself.
void SendPageLinksToDesktop(QTextBrowser *browser, QWidget *parent);
// The colour of links in the current colour scheme. Rich text takes the
// colour of its links from the application palette when its text is set:
// the colour goes there, and the links of every text pane already showing
// take it as well.
void SetLinkColour(const QColor &colour);

} // namespace GUI

#endif
