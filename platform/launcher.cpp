#include "platform/launcher.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace Platform {

namespace {

ProgramStarter &starter()
{
    static ProgramStarter installed;
    return installed;
}

constexpr qint64 kMaxEntryBytes = 1 << 20;

// The Exec value of the [Desktop Entry] group, or empty.
QString execOfEntry(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > kMaxEntryBytes)
        return QString();
    bool inEntry = false;
    for (const QString &raw : QString::fromUtf8(file.read(kMaxEntryBytes)).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0 && line.left(equals).trimmed() == QLatin1String("Exec"))
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

// Splits an Exec value into words: blanks separate, double quotes group, and
// inside quotes a backslash escapes ", `, $ and \.
bool splitWords(const QString &exec, QStringList *words)
{
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                word += exec.at(++i);
            } else {
                word += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord)
                *words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return false;
    if (inWord)
        *words << word;
    return true;
}

} // namespace

bool startProgram(const QString &program, const QStringList &arguments)
{
    if (starter())
        return starter()(program, arguments);
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

void setProgramStarter(ProgramStarter installed) { starter() = std::move(installed); }

bool splitDesktopExec(const QString &exec, const QStringList &files, QString *program, QStringList *arguments)
{
    QStringList words;
    if (!splitWords(exec, &words) || words.isEmpty())
        return false;
    QStringList result;
    bool filesPlaced = false;
    for (const QString &word : words) {
        if (word == QLatin1String("%f") || word == QLatin1String("%F") || word == QLatin1String("%u")
            || word == QLatin1String("%U")) {
            if (!filesPlaced)
                result << files;
            filesPlaced = true;
            continue;
        }
        // Field codes inside a word are dropped; %% stands for a percent sign.
        QString text;
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (word.at(i) == QLatin1Char('%') && i + 1 < word.size()) {
                if (word.at(++i) == QLatin1Char('%'))
                    text += QLatin1Char('%');
                continue;
            }
            text += word.at(i);
        }
        if (!text.isEmpty())
            result << text;
    }
    if (result.isEmpty())
        return false;
    if (!filesPlaced)
        result << files;
    *program = result.takeFirst();
    *arguments = result;
    return true;
}

bool desktopEntryCommand(const QString &desktopId, const QStringList &files, QString *program,
                         QStringList *arguments)
{
    if (desktopId.isEmpty() || desktopId.contains(QLatin1Char('/')))
        return false;
    // An id "a-b.desktop" may name applications/a/b.desktop.
    QStringList candidates{desktopId};
    QString nested = desktopId;
    for (qsizetype dash = nested.indexOf(QLatin1Char('-')); dash > 0; dash = nested.indexOf(QLatin1Char('-'), dash + 1)) {
        nested[dash] = QLatin1Char('/');
        candidates << nested;
    }
    for (const QString &candidate : candidates) {
        const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, candidate);
        if (path.isEmpty())
            continue;
        const QString exec = execOfEntry(path);
        if (!exec.isEmpty())
            return splitDesktopExec(exec, files, program, arguments);
    }
    return false;
}

} // namespace Platform
