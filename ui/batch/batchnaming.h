// The batch window's text rules, free of widgets: the file-type groups and
// the name filter of the source scan, series titles, result file names, the
// rename mask of the re-sort mode, the copy that re-sorting makes, and the
// run's status line.
//
// Names built from source file names never leave the chosen folder: path
// separators and control characters become "_", and a name that would
// still resolve outside the folder is refused.
#ifndef TAVINOR_UI_BATCH_BATCHNAMING_H
#define TAVINOR_UI_BATCH_BATCHNAMING_H

#include <QString>
#include <QStringList>

#include <functional>

namespace BatchNaming {

// The file-name endings (lower case, with the dot) of a file-type bit set.
QStringList EndingsForTypes(int bits);
// True when the path ends with one of the endings (any case) and, with a
// filter text, the file name taken with its leading "/" contains it (any case).
bool PassesFilter(const QString &path, const QStringList &endings, const QString &filterText);
// Descending, case-insensitive order of the scan.
bool caseInsensitiveGreaterThan(const QString &a, const QString &b);

// The title of a series from its first file: base name, "_", extension
// ("IMG_4711.CR2" gives "IMG_4711_CR2"; a name without "." gives name_name).
QString SeriesTitle(const QString &filePath);
// One path component made safe: "/", "\" and control characters become
// "_"; an empty text, "." and ".." become "_".
QString SafeComponent(const QString &text);
// The extension the result writer finally writes for an output extension
// (".tif32" is written as ".tif").
QString WrittenExtension(const QString &extension);

// The result path of a series: folder/title + extension, or, while a file
// of the written name exists, folder/title_k + extension for k = 0, 1, ...
// Never the name of an existing file. Empty when the folder is missing or
// the name would leave it. exists defaults to QFileInfo::exists.
QString OutputPath(const QString &folder, const QString &title, const QString &extension,
                   const std::function<bool(const QString &)> &exists = {});

// The characters a rename mask may hold.
extern const char kMaskCharacters[];
// Every character outside kMaskCharacters replaced by "_".
QString SanitizeMask(const QString &mask);
// The default mask.
extern const char kDefaultMask[];
// The mask filled in: each run of n "#" becomes a number zero-padded to n
// digits (wider numbers keep every digit): the first run the series, the
// second the image, further runs 0. Without a run "_###_##" is appended
// first, with one run "_##".
QString FormatMask(const QString &mask, int series, int image);

// Copies source into folder under newName through a temporary file and a
// rename; never replaces an existing file and leaves nothing behind on
// failure. With deleteSource the source is removed only after the copy is
// complete (same size, rename done) and when the paths differ. True when
// the copy exists afterwards.
bool CopyForResort(const QString &source, const QString &folder, const QString &newName, bool deleteSource);

// The status line after `done` of `total` series with `remainingMs` left.
QString StatusLine(int done, int total, double remainingMs);

} // namespace BatchNaming

#endif
