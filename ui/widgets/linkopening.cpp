#include "ui/widgets/linkopening.h"

#include "platform/desktopopener.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextBrowser>

namespace GUI {

namespace {

// The address as a person reads it: a local file by its path.
QString ReadableAddress(const QUrl &url)
{
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}

} // namespace

bool OpenLinkOrShowAddress(const QUrl &url, QWidget *parent)
{
    if (Platform::openUrl(url))
        return true;
    const QString text =
        QCoreApplication::translate("GUI", "Es konnte kein Programm gestartet werden, das diese Adresse öffnet. "
                                           "Sie können die Adresse kopieren und selbst öffnen:")
        + QStringLiteral("\n\n") + ReadableAddress(url);
    HDRMessageBox box(parent, QMessageBox::Information, QCoreApplication::translate("GUI", "Link öffnen"), text,
                      QString(), QCoreApplication::translate("GUI", "Ok"));
    // The address comes from files and links: shown as text, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    GetWidgetHost()->ExecMessageBox(box);
    return false;
}

bool OpenWebLinkOrShowAddress(const QUrl &url, QWidget *parent)
{
    return Platform::isWebAddress(url) && OpenLinkOrShowAddress(url, parent);
}

void SendPageLinksToDesktop(QTextBrowser *browser, QWidget *parent)
{
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, parent,
                     [parent](const QUrl &url) { OpenWebLinkOrShowAddress(url, parent); });
}

} // namespace GUI
