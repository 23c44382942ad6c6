// What the tool windows that show a generated HTML page share: the size of
// the page view for the screen, the page's version line, and the export of
// the page into the per-user folder for the web browser.
#ifndef TAVINOR_UI_WIDGETS_HTMLPAGE_H
#define TAVINOR_UI_WIDGETS_HTMLPAGE_H

#include <QSize>
#include <QString>

class QPushButton;
class QTextBrowser;
class QVBoxLayout;
class QWidget;

namespace GUI {

// The page view is twice as wide as high and takes 70 % of the screen width,
// less in steps of 5 % while it would be at least as high as the screen
// (13 tries at most; the last one stays). Single-precision products, truncated.
QSize PageViewSize(const QSize &screen);
// PageViewSize of the primary screen's geometry (1920 x 1080 without a screen).
QSize PageViewSizeOfPrimaryScreen();

// The view and buttons of such a window.
struct SPageWidgets {
    QTextBrowser *pView = nullptr;
    QPushButton *pBrowserButton = nullptr;
    QPushButton *pCloseButton = nullptr;
};
// Appends to layout the read-only page view of the given size (no context
// menus, also on its scroll bars) and below it the browser button
// on the left and the close button on the right, 156 x 34 each, with their
// texts and tooltip texts (given translated; set in the tooltip form).
SPageWidgets AddPageWidgets(QWidget *window, QVBoxLayout *layout, const QSize &viewSize, const QString &browserText,
                            const QString &browserTip, const QString &closeText, const QString &closeTip);
// The tooltip form of the tool windows: "<H3><p>" text "</p></H3><p></p>".
QString PageToolTip(const QString &text);

// "<center><p><font size=5>" product, edition, " - " and the version "</font></p></center>".
QString PageVersionLine();

// Writes "<font face=Arial,Verdana>", the page and a line end as UTF-8 with a
// byte-order mark (the page declares no encoding) to fileName in the per-user
// folder, through a temporary file that replaces the old one at once, and
// opens it in the browser (a message over parent names the file when no
// browser starts). A failed write keeps the old file, opens nothing, writes
// one line to standard output and answers false.
bool ExportPageToBrowser(const QString &fileName, const QString &page, QWidget *parent = nullptr);

} // namespace GUI

#endif
