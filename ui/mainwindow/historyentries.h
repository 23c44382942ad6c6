// Reading the history store: one INI file per worked document in the
// history folder ("hist_%09d.ini"), with its thumbnail beside it
// ("image_%09d.png"). Entries are the program's own files but are read as
// input: absent keys give defaults and counts are bounded.
#ifndef TAVINOR_UI_MAINWINDOW_HISTORYENTRIES_H
#define TAVINOR_UI_MAINWINDOW_HISTORYENTRIES_H

#include <QString>
#include <QStringList>

namespace HistoryEntries {

constexpr int kNoDay = 134217727;
constexpr int kMaxImages = 1000;

// The history folder of the per-user folder, with its trailing slash.
QString HistoryPath();
QString EntryPath(int number);
// The entries of the folder in ascending number, by kind.
void CreateHistoryLists(QStringList *projects, QStringList *images);

int GetHistoryEntryJulianDay(const QString &entry);   // kNoDay when absent
bool GetHistoryEntryIsProject(const QString &entry);
QString GetHistoryEntryProjectPath(const QString &entry);
int GetHistoryEntryImages(const QString &entry);      // 0..kMaxImages
// Images paths, a missing key giving an empty text.
QStringList GetHistoryEntryFilePaths(const QString &entry);
int GetHistoryEntryWidth(const QString &entry);       // -1 when absent
int GetHistoryEntryHeight(const QString &entry);      // -1 when absent
QString GetHistoryEntryCameraData(const QString &entry);
QString GetHistoryEntryTimeDate(const QString &entry); // "date, time"
QString ThumbnailPath(const QString &entry);
// Deletes every file of the history folder; false when one stayed.
bool HistoryClearAll();

// The carousel's path line of an entry: the project path, else the first
// image path with " (+n)" for further images; shortened around " ... " when
// longer than width / 14 characters.
QString PathLine(const QString &projectPath, const QStringList &images, int imageCount, int width);

} // namespace HistoryEntries

#endif
