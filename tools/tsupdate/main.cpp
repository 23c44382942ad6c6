// Brings the translation sources of data/translations up to date with the
// code, or checks that they are complete.
//
// The sources are split by area: <area>_<locale>.ts holds the texts of one
// window family, brelmont_<locale>.ts everything no area file holds. lupdate
// alone would write every text of the program into every file it is given, so
// the work is done on copies:
//
//  1. every .ts file of the folder is copied into a work folder (a missing
//     brelmont_<locale>.ts is started empty for each locale found);
//  2. one lupdate run (-locations none -no-obsolete, plus the sources and
//     include paths given after "--") updates all copies at once: existing
//     entries keep their wording, texts the code no longer has are dropped,
//     every text of the code is added to every copy;
//  3. each area copy is cut back to the entries it held before, and the
//     brelmont copy to the entries that no area file of its locale holds, so
//     new texts land there and nowhere else;
//  4. update: the copies whose content changed are written back;
//     check, nothing is written back:
//       --check-wording: every entry of every copy must be finished and carry
//         wording ("unfinished <locale> <context> | <source>" for each that
//         is not, new texts included); with --names <context> (repeatable)
//         the sources of that context are names of the data (operators,
//         controls), and no wording may hold one of them in its source
//         language where its locale words it otherwise: an English tooltip
//         that quotes a German operator name ("unworded name <locale>
//         <context> | <source> | <name> (<its wording>)"); the files of the
//         locale given with --source-locale (the sources' own language) are
//         left out, their names are no foreign words there;
//       --check-unseen: no entry of the sources may be one that lupdate
//         dropped, since the next update would lose its wording: the code
//         looks the text up where lupdate cannot see it (a marker is missing)
//         or not at all ("unseen <locale> <context> | <source>");
//       --check-literals: every translation call of the sources names its
//         text so that lupdate reads it, or is a lookup by key allowed in
//         the list given with --keyed (literalcheck.h); this one needs no
//         lupdate run;
//       --check: all three.
//     A check that finds anything ends the run with exit code 1.
//
// Usage: tavinor_tsupdate --lupdate <lupdate> --catalogues <folder> [--into <folder>]
//                         [--check | --check-wording | --check-unseen | --check-literals]
//                         [--keyed <list of lookups by key>] [--names <context>]...
//                         [--source-locale <locale>]
//                         -- <lupdate arguments: -I paths, source folders and files>
#include "literalcheck.h"
#include "tsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

const char kGeneralPrefix[] = "brelmont_";

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size()) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QSet<QString> keysOf(const STsFile &file)
{
    QSet<QString> keys;
    for (const SContext &c : file.contexts)
        for (const SMessage &m : c.messages)
            keys.insert(m.key);
    return keys;
}

// The file text without the messages `keep` refuses; contexts left empty go too.
template <typename Keep> QString filtered(const STsFile &file, Keep keep)
{
    QList<std::pair<qsizetype, qsizetype>> cuts;
    for (const SContext &c : file.contexts) {
        QList<std::pair<qsizetype, qsizetype>> dropped;
        for (const SMessage &m : c.messages)
            if (!keep(m))
                dropped.append({m.begin, m.end});
        if (dropped.size() == c.messages.size())
            cuts.append({c.begin, c.end});
        else
            cuts.append(dropped);
    }
    QString text = file.text;
    for (qsizetype i = cuts.size() - 1; i >= 0; --i)
        text.remove(cuts[i].first, cuts[i].second - cuts[i].first);
    return text;
}

struct SCatalogueFile {
    QString name;   // file name in the catalogue folder
    QString locale;
    bool general = false;
    bool existed = true;
    QSet<QString> keysBefore;
    QList<SMessage> messagesBefore;
    QString headComment; // the file's comment before its first context
};

// The lines between the <TS> element's start and its first context when they
// hold a comment (what the file is about); lupdate does not keep them.
QString headComment(const QString &text)
{
    const qsizetype ts = text.indexOf(QLatin1String("<TS"));
    const qsizetype lineEnd = ts < 0 ? -1 : text.indexOf(QLatin1Char('\n'), ts);
    const qsizetype first = text.indexOf(QLatin1String("<context>"));
    if (lineEnd < 0 || first < lineEnd)
        return QString();
    const QString between = text.mid(lineEnd + 1, first - lineEnd - 1);
    return between.contains(QLatin1String("<!--")) ? between : QString();
}

QString withHeadComment(const QString &text, const QString &comment)
{
    if (comment.isEmpty() || !headComment(text).isEmpty())
        return text;
    const qsizetype ts = text.indexOf(QLatin1String("<TS"));
    const qsizetype lineEnd = ts < 0 ? -1 : text.indexOf(QLatin1Char('\n'), ts);
    return lineEnd < 0 ? text : text.left(lineEnd + 1) + comment + text.mid(lineEnd + 1);
}

// Whether `text` holds `word` with no letter or digit joined to it on either side.
bool containsWord(const QString &text, const QString &word)
{
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        if ((at == 0 || !text[at - 1].isLetterOrNumber()) && (end == text.size() || !text[end].isLetterOrNumber()))
            return true;
    }
    return false;
}

// The wordings of one locale that hold a name of the data (a source of one of
// `contexts`) in its source language although the locale words the name
// otherwise. Prints each and counts them by locale and context.
int unwordedNames(const QString &locale, const QList<SMessage> &messages, const QStringList &contexts,
                  QMap<QString, int> &byContext)
{
    QMap<QString, QString> names; // source -> wording
    for (const SMessage &m : messages) {
        const bool word = std::any_of(m.source.cbegin(), m.source.cend(), [](QChar c) { return c.isLetter(); });
        if (word && m.finished && m.wording != m.source && contexts.contains(m.context))
            names.insert(m.source, m.wording);
    }
    int found = 0;
    for (const SMessage &m : messages) {
        if (!m.finished)
            continue;
        QStringList held;
        for (auto name = names.cbegin(); name != names.cend(); ++name)
            if (name.key() != m.source && containsWord(m.wording, name.key()))
                held << name.key();
        for (const QString &name : held) {
            // "Local Contrast" in "Local Contrast (Mask)" is the longer name's part.
            if (std::any_of(held.cbegin(), held.cend(),
                            [&](const QString &other) { return other != name && other.contains(name); }))
                continue;
            std::printf("unworded name %s %s | %s | %s (%s)\n", qPrintable(locale), qPrintable(m.context),
                        qPrintable(m.source), qPrintable(name), qPrintable(names.value(name)));
            ++found;
            ++byContext[locale + QLatin1Char(' ') + m.context];
        }
    }
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString lupdate, catalogueFolder, into, keyed, sourceLocale;
    QStringList nameContexts;
    bool checkWording = false, checkUnseen = false, checkLiterals = false;
    QStringList lupdateArgs;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--")) {
            lupdateArgs = args.mid(i + 1);
            break;
        }
        if (a == QLatin1String("--check")) {
            checkWording = checkUnseen = checkLiterals = true;
        } else if (a == QLatin1String("--check-literals")) {
            checkLiterals = true;
        } else if (a == QLatin1String("--keyed") && i + 1 < args.size()) {
            keyed = args[++i];
        } else if (a == QLatin1String("--names") && i + 1 < args.size()) {
            nameContexts << args[++i];
        } else if (a == QLatin1String("--source-locale") && i + 1 < args.size()) {
            sourceLocale = args[++i];
        } else if (a == QLatin1String("--check-wording")) {
            checkWording = true;
        } else if (a == QLatin1String("--check-unseen")) {
            checkUnseen = true;
        } else if (a == QLatin1String("--lupdate") && i + 1 < args.size()) {
            lupdate = args[++i];
        } else if (a == QLatin1String("--catalogues") && i + 1 < args.size()) {
            catalogueFolder = args[++i];
        } else if (a == QLatin1String("--into") && i + 1 < args.size()) {
            into = args[++i];
        } else {
            std::fprintf(stderr, "Unknown argument %s\n", qPrintable(a));
            return 2;
        }
    }
    if (lupdate.isEmpty() || catalogueFolder.isEmpty() || lupdateArgs.isEmpty()) {
        std::fprintf(stderr, "usage: tavinor_tsupdate --lupdate <lupdate> --catalogues <folder> [--into <folder>] "
                             "[--check | --check-wording | --check-unseen | --check-literals] [--keyed <list>] "
                             "[--names <context>]... [--source-locale <locale>] -- <sources>\n");
        return 2;
    }

    // The translation calls of the sources (the arguments that are no options).
    int literalFindings = 0;
    if (checkLiterals) {
        QStringList sources;
        for (int i = 0; i < lupdateArgs.size(); ++i) {
            if (lupdateArgs[i] == QLatin1String("-I"))
                ++i;
            else if (!lupdateArgs[i].startsWith(QLatin1Char('-')))
                sources << lupdateArgs[i];
        }
        literalFindings = CheckTranslationLiterals(sources, keyed);
        if (!checkWording && !checkUnseen) {
            // lupdate alone into a scratch catalogue, for its complaints.
            QTemporaryDir scratch;
            QProcess run;
            run.setProcessChannelMode(QProcess::MergedChannels);
            run.start(lupdate, QStringList{QStringLiteral("-locations"), QStringLiteral("none")} + lupdateArgs
                                   + QStringList{QStringLiteral("-ts"), scratch.filePath(QStringLiteral("scan.ts"))});
            if (!scratch.isValid() || !run.waitForFinished(300000) || run.exitStatus() != QProcess::NormalExit
                || run.exitCode() != 0) {
                std::fprintf(stderr, "lupdate failed:\n%s\n", run.readAll().constData());
                return 2;
            }
            literalFindings += LupdateContextWarnings(run.readAll());
            return literalFindings ? 1 : 0;
        }
    }
    const bool check = checkWording || checkUnseen;

    // 1. The catalogue files, by locale; copies in the work folder.
    static const QRegularExpression tsName(QStringLiteral("^(.+)_([a-z][a-z]_[A-Z][A-Z])\\.ts$"));
    QList<SCatalogueFile> files;
    QSet<QString> locales;
    const QDir source(catalogueFolder);
    for (const QString &name : source.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = tsName.match(name);
        if (!match.hasMatch())
            continue;
        SCatalogueFile f;
        f.name = name;
        f.locale = match.captured(2);
        f.general = QString(match.captured(1) + QLatin1Char('_')) == QLatin1String(kGeneralPrefix);
        files << f;
        locales.insert(f.locale);
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "No translation sources in %s\n", qPrintable(catalogueFolder));
        return 2;
    }
    for (const QString &locale : locales) {
        const QString general = QLatin1String(kGeneralPrefix) + locale + QStringLiteral(".ts");
        bool found = false;
        for (const SCatalogueFile &f : files)
            found = found || f.name == general;
        if (!found) {
            SCatalogueFile f;
            f.name = general;
            f.locale = locale;
            f.general = true;
            f.existed = false;
            files << f;
        }
    }

    QTemporaryDir temporary;
    const QString work = into.isEmpty() ? temporary.path() : into;
    if ((into.isEmpty() && !temporary.isValid()) || !QDir().mkpath(work)) {
        std::fprintf(stderr, "No work folder\n");
        return 2;
    }
    QStringList copies;
    for (SCatalogueFile &f : files) {
        const QString copy = work + QLatin1Char('/') + f.name;
        QFile::remove(copy);
        if (f.existed) {
            if (!QFile::copy(source.filePath(f.name), copy)) {
                std::fprintf(stderr, "Cannot copy %s\n", qPrintable(f.name));
                return 2;
            }
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            STsFile before;
            if (!readTs(copy, before))
                return 2;
            f.keysBefore = keysOf(before);
            for (const SContext &c : before.contexts)
                f.messagesBefore << c.messages;
            f.headComment = headComment(before.text);
        } else if (!writeFile(copy, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\""
                                        + f.locale.toUtf8() + "\">\n</TS>\n")) {
            return 2;
        }
        copies << copy;
    }

    // 2. One lupdate run over all copies.
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(lupdate, QStringList{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete")}
                           + lupdateArgs + QStringList{QStringLiteral("-ts")} + copies);
    if (!run.waitForFinished(300000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        std::fprintf(stderr, "lupdate failed:\n%s\n", run.readAll().constData());
        return 2;
    }
    const QByteArray lupdateOutput = run.readAll();
    if (!check)
        std::fputs(lupdateOutput.constData(), stdout);
    if (checkLiterals)
        literalFindings += LupdateContextWarnings(lupdateOutput);

    // 3. Every entry back to the file it belongs to.
    QMap<QString, QSet<QString>> areaKeys; // by locale
    for (const SCatalogueFile &f : files)
        if (!f.general)
            areaKeys[f.locale].unite(f.keysBefore);

    int misses = 0, unseen = 0;
    QMap<QString, int> missesByContext, unseenByContext;
    QMap<QString, QList<SMessage>> messagesByLocale; // for the names of the data
    for (const SCatalogueFile &f : files) {
        const QString copy = work + QLatin1Char('/') + f.name;
        STsFile updated;
        if (!readTs(copy, updated))
            return 2;
        // Entries lupdate dropped: texts the code does not show it (any more).
        const QSet<QString> seen = keysOf(updated);
        for (const SMessage &m : f.messagesBefore) {
            if (seen.contains(m.key) || (check && !checkUnseen))
                continue;
            std::printf("%s %s %s | %s\n", check ? "unseen" : "dropped", qPrintable(f.locale), qPrintable(m.context),
                        qPrintable(m.source));
            ++unseen;
            ++unseenByContext[f.locale + QLatin1Char(' ') + m.context];
        }
        const QSet<QString> &others = areaKeys[f.locale];
        const QString text = withHeadComment(filtered(updated, [&](const SMessage &m) {
                                                 return f.general ? !others.contains(m.key)
                                                                  : f.keysBefore.contains(m.key);
                                             }),
                                             f.headComment);
        const QByteArray content = text.toUtf8();
        if (!writeFile(copy, content))
            return 2;

        STsFile result = parseTs(text);
        const QSet<QString> keysAfter = keysOf(result);
        if (check) {
            for (const SContext &c : result.contexts)
                messagesByLocale[f.locale] << c.messages;
            for (const SContext &c : result.contexts)
                for (const SMessage &m : c.messages)
                    if (checkWording && !m.finished) {
                        std::printf("unfinished %s %s | %s\n", qPrintable(f.locale), qPrintable(m.context),
                                    qPrintable(m.source));
                        ++misses;
                        ++missesByContext[f.locale + QLatin1Char(' ') + m.context];
                    }
            continue;
        }
        // 4. Write back what changed.
        const int added = int((keysAfter - f.keysBefore).size());
        const int removed = int((f.keysBefore - keysAfter).size());
        if (!added && !removed && f.existed) {
            QFile original(source.filePath(f.name));
            if (original.open(QIODevice::ReadOnly) && original.readAll() == content)
                continue;
        }
        if (!f.existed && keysAfter.isEmpty())
            continue;
        if (!writeFile(source.filePath(f.name), content))
            return 2;
        std::printf("%s: %d new, %d dropped\n", qPrintable(f.name), added, removed);
    }

    int names = 0;
    QMap<QString, int> namesByContext;
    if (checkWording && !nameContexts.isEmpty())
        for (auto it = messagesByLocale.cbegin(); it != messagesByLocale.cend(); ++it)
            if (it.key() != sourceLocale)
                names += unwordedNames(it.key(), it.value(), nameContexts, namesByContext);

    if (check) {
        if (!misses && !unseen && !names && !literalFindings) {
            std::printf("All entries of %lld locales are finished.\n", static_cast<long long>(locales.size()));
            return 0;
        }
        if (misses) {
            std::printf("\n%d entries without finished wording:\n", misses);
            for (auto it = missesByContext.cbegin(); it != missesByContext.cend(); ++it)
                std::printf("%6d %s\n", it.value(), qPrintable(it.key()));
        }
        if (names) {
            std::printf("\n%d wordings hold a name of the data in its source language:\n", names);
            for (auto it = namesByContext.cbegin(); it != namesByContext.cend(); ++it)
                std::printf("%6d %s\n", it.value(), qPrintable(it.key()));
        }
        if (unseen) {
            // The update would drop their wording: the code looks them up
            // where lupdate cannot see it (a marker is missing) or no more.
            std::printf("\n%d entries with wording that lupdate does not find in the code:\n", unseen);
            for (auto it = unseenByContext.cbegin(); it != unseenByContext.cend(); ++it)
                std::printf("%6d %s\n", it.value(), qPrintable(it.key()));
        }
        return 1;
    }
    return 0;
}
