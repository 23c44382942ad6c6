#include "platform/desktopentry.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace Platform {

namespace {

// Desktop entries are small; anything larger is not one.
constexpr qint64 kMaxEntryBytes = 1 << 20;

} // namespace

QString applicationDesktopId(const QString &path)
{
    const QFileInfo info(path);
    if (info.suffix() != QLatin1String("desktop") || !info.isFile() || info.size() > kMaxEntryBytes)
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QString content = QString::fromUtf8(file.read(kMaxEntryBytes));

    bool inEntry = false;
    bool application = false;
    bool exec = false;
    for (const QString &rawLine : content.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Type"))
            application = value == QLatin1String("Application");
        else if (key == QLatin1String("Exec"))
            exec = !value.isEmpty();
    }
    if (!application || !exec)
        return QString();

    // The id: relative to the enclosing "applications" folder.
    const QStringList parts = info.absoluteFilePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const qsizetype root = parts.lastIndexOf(QStringLiteral("applications"), parts.size() - 2);
    if (root < 0)
        return info.fileName();
    return parts.mid(root + 1).join(QLatin1Char('-'));
}

} // namespace Platform
