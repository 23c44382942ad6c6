// The page of the web animation: "Web.html" beside the folder "ImageSequence"
// with the fourteen frames "0000.jpg" .. "0013.jpg". Its script preloads the
// frames and shows them in turn, 1000 ms apart, in an endless loop; a heading
// holds the title and author the user typed.
//
// Texts from the user and the translations are HTML-escaped; characters
// outside ASCII are written as character references, so the page reads the
// same whatever encoding a browser assumes.
#ifndef TAVINOR_APP_DOCUMENT_WEBANIMATIONPAGE_H
#define TAVINOR_APP_DOCUMENT_WEBANIMATIONPAGE_H

#include <QString>
#include <QStringList>

namespace WebAnimationPage {

struct SPage {
    QString strPageTitle;  // the program's name and version
    QString strTitle;      // typed by the user; may be empty
    QString strAuthor;     // typed by the user; may be empty
    QString strDate;       // of the export, as text
    QString strTime;
    QString strCreatedWith; // the translated "Erstellt mit"
    QString strHomepage;    // host and path, without a scheme
};

// The page's lines in order (84, or 83 without title and author).
QStringList Lines(const SPage &page);

// Writes the lines, each ended by a line feed, to path through a temporary
// file and a rename; false with *error set when it could not be written.
bool Write(const QString &path, const SPage &page, QString *error = nullptr);

} // namespace WebAnimationPage

#endif
