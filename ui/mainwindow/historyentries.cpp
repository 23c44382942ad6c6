#include "ui/mainwindow/historyentries.h"

#include "core/settingsvalue.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>

namespace HistoryEntries {

namespace {

QVariant Value(const QString &entry, const QString &key)
{
    const QSettings settings(entry, QSettings::IniFormat);
    return settings.value(key);
}

int IntValue(const QString &entry, const QString &key, int fallback)
{
    qint64 v = 0;
    if (!SettingsValueToInt64(Value(entry, key), &v) || v < INT_MIN || v > INT_MAX)
        return fallback;
    return int(v);
}

QString TextValue(const QString &entry, const QString &key)
{
    QString text;
    return SettingsValueToString(Value(entry, key), &text) ? text : QString();
}

} // namespace

QString HistoryPath()
{
    QString folder = Platform::userFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("History/");
}

QString EntryPath(int number) { return HistoryPath() + QString::asprintf("hist_%09d.ini", number); }

void CreateHistoryLists(QStringList *projects, QStringList *images)
{
    const QDir folder(HistoryPath());
    QStringList names = folder.entryList({QStringLiteral("hist_?????????.ini")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        (GetHistoryEntryIsProject(path) ? projects : images)->append(path);
    }
}

int GetHistoryEntryJulianDay(const QString &entry) { return IntValue(entry, QStringLiteral("NumberOfDay"), kNoDay); }

bool GetHistoryEntryIsProject(const QString &entry)
{
    bool project = false;
    return SettingsValueToBool(Value(entry, QStringLiteral("IsProject")), &project) && project;
}

QString GetHistoryEntryProjectPath(const QString &entry) { return TextValue(entry, QStringLiteral("ProjectPath")); }

int GetHistoryEntryImages(const QString &entry)
{
    return std::clamp(IntValue(entry, QStringLiteral("Images"), 0), 0, kMaxImages);
}

QStringList GetHistoryEntryFilePaths(const QString &entry)
{
    QStringList paths;
    const int count = GetHistoryEntryImages(entry);
    for (int i = 0; i < count; ++i)
        paths << TextValue(entry, QString::asprintf("ImagePath_%05d", i));
    return paths;
}

int GetHistoryEntryWidth(const QString &entry) { return IntValue(entry, QStringLiteral("Width"), -1); }

int GetHistoryEntryHeight(const QString &entry) { return IntValue(entry, QStringLiteral("Height"), -1); }

QString GetHistoryEntryCameraData(const QString &entry) { return TextValue(entry, QStringLiteral("CameraData")); }

QString GetHistoryEntryTimeDate(const QString &entry)
{
    return TextValue(entry, QStringLiteral("Date")) + QStringLiteral(", ") + TextValue(entry, QStringLiteral("Time"));
}

QString ThumbnailPath(const QString &entry)
{
    const qsizetype slash = entry.lastIndexOf(QLatin1Char('/'));
    QString name = entry.mid(slash + 1);
    name.replace(QStringLiteral("hist"), QStringLiteral("image"));
    name.replace(QStringLiteral(".ini"), QStringLiteral(".png"));
    return entry.left(slash + 1) + name;
}

bool HistoryClearAll()
{
    QDir folder(HistoryPath());
    bool ok = true;
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        ok = folder.remove(name) && ok;
    return ok;
}

QString PathLine(const QString &projectPath, const QStringList &images, int imageCount, int width)
{
    QString text = projectPath;
    if (text.isEmpty()) {
        text = images.isEmpty() ? QString() : images.first();
        if (imageCount > 1)
            text += QString::asprintf(" (+%d)", imageCount - 1);
    }
    if (text.size() > width / 14) {
        const int keep = std::max(3, width / 28 - 2);
        text = text.left(keep) + QStringLiteral(" ... ") + text.right(keep);
    }
    return text;
}

} // namespace HistoryEntries
