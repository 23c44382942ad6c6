// What the tool windows that show a generated HTML page share: the size of
// the page view for the screen, the page's version line, and the export of
// the page into the per-user folder for the web browser.
#ifndef TAVINOR_UI_WIDGETS_HTMLPAGE_H
#define TAVINOR_UI_WIDGETS_HTMLPAGE_H

#include <QSize>
#include <QString>

namespace GUI {

// The page view is twice as wide as high and takes 70 % of the screen width,
// less in steps of 5 % while it would be at least as high as the screen
// (13 tries at most; the last one stays). Single-precision products, truncated.
QSize PageViewSize(const QSize &screen);
// PageViewSize of the primary screen's geometry (1920 x 1080 without a screen).
QSize PageViewSizeOfPrimaryScreen();

// "<center><p><font size=5>" product, edition, " - " and the version "</font></p></center>".
QString PageVersionLine();

// Writes "<font face=Arial,Verdana>", the page and a line end as UTF-8 with a
// byte-order mark (the page declares no encoding) to fileName in the per-user
// folder, through a temporary file that replaces the old one at once, and
// hands its address to the desktop opener. A failed write keeps the old file,
// opens nothing, writes one line to standard output and answers false.
bool ExportPageToBrowser(const QString &fileName, const QString &page);

} // namespace GUI

#endif
