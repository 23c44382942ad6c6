// The hand-off file ("Data.lif") that the filter plug-in writes beside the
// image it exports, and the texts that reach the program from outside
// (command line, the document inbox, drops): reading them and the rules a
// hand-off file must keep before anything it names is opened.
//
// A hand-off file is outside input. Every element text is read once by the
// XML reader (entities decoded, blanks kept). Before it is used the file must
// name its own folder as the import folder (and, for a filter, as the export
// folder); images and the result file are plain names in that folder.
#ifndef TAVINOR_DOCUMENT_HANDOFFFILE_H
#define TAVINOR_DOCUMENT_HANDOFFFILE_H

#include <QString>
#include <QStringList>

namespace HandOff {

// A hand-off file longer than this is not read.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

// The image endings the program opens, lower case, in the order a received
// message tries them (the plug-in's two exchange formats first).
const QStringList &KnownImageExtensions();
bool HasKnownImageExtension(const QString &name);

struct SHandOffFile {
    QString strSourceApplication;
    QString strPluginType;
    int iImageCount = 3;
    QString strImportPath;
    QString strSourcePath; // "NA" read as empty, otherwise with "/" appended
    QString strExportPath;
    QString strExportImage;
    // The image elements' texts in file order, and ImportPath + "/" + text.
    QStringList lstImageNames;
    QStringList lstImagePaths;
    bool bInvalidToken = false; // the XML stopped being readable somewhere

    bool IsFilter() const { return strPluginType == QLatin1String("FILTER"); }
};

// The values of a hand-off file's text; what cannot be read keeps its default.
SHandOffFile Parse(const QString &text);

// Reads the file at path. An unreadable file gives the defaults; false (with
// the reason) only for a file too long to be a hand-off file.
bool Read(const QString &path, SHandOffFile *file, QString *reason);

// Applies the rules against the folder of the hand-off file at lifPath.
// Accepted: empty result, and the file's values in the form the program
// uses (folders canonical, image paths inside the folder, SourcePath only
// when it is a folder, export values only for a filter). Refused: the
// reason, one line, translated.
QString Check(const QString &lifPath, SHandOffFile *file);

// The image paths of a received message: the first known ending (in list
// order, letter case ignored) that the message ends with and holds once
// makes it one image; one it holds several times cuts it into that many
// paths (each separated from the next by one character). Back slashes
// become slashes. False when no ending fits.
struct SReceivedImages {
    QStringList lstPaths;
    QString strExtension;
    bool bSeries = false;
};
bool SplitReceivedImages(const QString &message, SReceivedImages *images);

} // namespace HandOff

#endif
