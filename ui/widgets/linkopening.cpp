#include "ui/widgets/linkopening.h"

#include "platform/desktopopener.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

namespace GUI {

namespace {

// The address as a person reads it: a local file by its path.
QString ReadableAddress(const QUrl &url)
{
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}

// Gives every link of the document the colour, as a change nobody can undo
// (the document is a pane's read-only text).
void RecolourLinks(QTextDocument *document, const QColor &colour)
{
    // The links first, then their new colour: a format change may join
    // fragments while they are walked.
    QList<std::pair<int, int>> links;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor() && !fragment.charFormat().anchorHref().isEmpty())
                links.append({fragment.position(), fragment.position() + fragment.length()});
        }
    if (links.isEmpty())
        return;
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCharFormat format;
    format.setForeground(colour);
    for (const auto &[start, end] : links) {
        QTextCursor cursor(document);
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    document->setUndoRedoEnabled(undo);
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

void SetLinkColour(const QColor &colour)
{
    QPalette palette = QApplication::palette();
    if (palette.color(QPalette::Link) == colour && palette.color(QPalette::LinkVisited) == colour)
        return;
    palette.setColor(QPalette::Link, colour);
    palette.setColor(QPalette::LinkVisited, colour);
    QApplication::setPalette(palette);
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *pane = qobject_cast<QTextBrowser *>(widget))
            RecolourLinks(pane->document(), colour);
}

} // namespace GUI
