#include "literalcheck.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstdio>

namespace {

struct SToken {
    enum Kind { Identifier, String, Number, Punct } kind;
    QString text;
    int line;
};

bool isIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// C++ tokens without comments; string and character literals whole (raw
// strings included), so that nothing inside them counts as code.
QList<SToken> tokenize(const QString &code)
{
    QList<SToken> tokens;
    const qsizetype n = code.size();
    int line = 1;
    qsizetype i = 0;
    auto countLines = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (code[k] == u'\n')
                ++line;
    };
    // A quoted literal from i (at the opening quote) to its end.
    auto quoted = [&](qsizetype start, QChar quote) {
        qsizetype k = start + 1;
        while (k < n && code[k] != quote && code[k] != u'\n') {
            if (code[k] == u'\\')
                ++k;
            ++k;
        }
        return qMin(k + 1, n);
    };
    while (i < n) {
        const QChar c = code[i];
        if (c.isSpace()) {
            if (c == u'\n')
                ++line;
            ++i;
        } else if (c == u'/' && i + 1 < n && code[i + 1] == u'/') {
            while (i < n && code[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && code[i + 1] == u'*') {
            const qsizetype end = code.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            countLines(i, stop);
            i = stop;
        } else if (isIdentStart(c)) {
            qsizetype k = i;
            while (k < n && isIdentChar(code[k]))
                ++k;
            const QString word = code.mid(i, k - i);
            static const QSet<QString> prefixes{QStringLiteral("L"),  QStringLiteral("u"),  QStringLiteral("U"),
                                                QStringLiteral("u8"), QStringLiteral("R"),  QStringLiteral("LR"),
                                                QStringLiteral("uR"), QStringLiteral("UR"), QStringLiteral("u8R")};
            if (k < n && (code[k] == u'"' || code[k] == u'\'') && prefixes.contains(word)) {
                qsizetype end;
                if (word.endsWith(u'R') && code[k] == u'"') {
                    const qsizetype open = code.indexOf(u'(', k);
                    const QString close = u')' + code.mid(k + 1, open - k - 1) + u'"';
                    const qsizetype found = open < 0 ? -1 : code.indexOf(close, open);
                    end = found < 0 ? n : found + close.size();
                } else {
                    end = quoted(k, code[k]);
                }
                const int first = line;
                countLines(i, end);
                tokens.append({code[k] == u'"' ? SToken::String : SToken::Number, code.mid(i, end - i), first});
                i = end;
            } else {
                tokens.append({SToken::Identifier, word, line});
                i = k;
            }
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && code[i + 1].isDigit())) {
            // Digit separators (1'000) and exponents stay inside the number.
            qsizetype k = i + 1;
            while (k < n) {
                const QChar d = code[k];
                if (isIdentChar(d) || d == u'.' || (d == u'\'' && k + 1 < n && isIdentChar(code[k + 1])))
                    ++k;
                else if ((d == u'+' || d == u'-') && QStringLiteral("eEpP").contains(code[k - 1]))
                    ++k;
                else
                    break;
            }
            tokens.append({SToken::Number, code.mid(i, k - i), line});
            i = k;
        } else if (c == u'"' || c == u'\'') {
            const qsizetype end = quoted(i, c);
            tokens.append({c == u'"' ? SToken::String : SToken::Number, code.mid(i, end - i), line});
            i = end;
        } else {
            const QString two = code.mid(i, 2);
            if (two == QLatin1String("::") || two == QLatin1String("->")) {
                tokens.append({SToken::Punct, two, line});
                i += 2;
            } else {
                tokens.append({SToken::Punct, QString(c), line});
                ++i;
            }
        }
    }
    return tokens;
}

bool isPunct(const QList<SToken> &tokens, qsizetype i, QStringView text)
{
    return i >= 0 && i < tokens.size() && tokens[i].kind == SToken::Punct && tokens[i].text == text;
}

bool isIdentifier(const QList<SToken> &tokens, qsizetype i, QStringView text)
{
    return i >= 0 && i < tokens.size() && tokens[i].kind == SToken::Identifier && tokens[i].text == text;
}

// The call's arguments as token ranges [begin, end), from the opening
// parenthesis at `open`; empty when it is not closed.
QList<std::pair<qsizetype, qsizetype>> arguments(const QList<SToken> &tokens, qsizetype open)
{
    QList<std::pair<qsizetype, qsizetype>> list;
    int depth = 0;
    qsizetype begin = open + 1;
    for (qsizetype k = open; k < tokens.size(); ++k) {
        if (tokens[k].kind != SToken::Punct)
            continue;
        const QString &t = tokens[k].text;
        if (t == u"(" || t == u"[" || t == u"{") {
            ++depth;
        } else if (t == u")" || t == u"]" || t == u"}") {
            if (--depth == 0) {
                if (k > begin || !list.isEmpty())
                    list.append({begin, k});
                return list;
            }
        } else if (t == u"," && depth == 1) {
            list.append({begin, k});
            begin = k + 1;
        }
    }
    return {};
}

QString spelled(const QList<SToken> &tokens, qsizetype begin, qsizetype end)
{
    QString text;
    for (qsizetype k = begin; k < end; ++k) {
        const bool word = tokens[k].kind != SToken::Punct;
        if (k > begin && word && tokens[k - 1].kind != SToken::Punct)
            text += u' ';
        else if (k > begin && (tokens[k].text == u"?" || tokens[k].text == u":" || tokens[k - 1].text == u"?"
                               || tokens[k - 1].text == u":" || tokens[k].text == u"+" || tokens[k - 1].text == u"+"
                               || tokens[k - 1].text == u","))
            text += u' ';
        text += tokens[k].text;
    }
    return text;
}

bool onlyLiterals(const QList<SToken> &tokens, qsizetype begin, qsizetype end)
{
    if (begin >= end)
        return false;
    for (qsizetype k = begin; k < end; ++k)
        if (tokens[k].kind != SToken::String)
            return false;
    return true;
}

bool isMarker(const QList<SToken> &tokens, qsizetype begin, qsizetype end)
{
    static const QSet<QString> markers{QStringLiteral("QT_TR_NOOP"),         QStringLiteral("QT_TRANSLATE_NOOP"),
                                       QStringLiteral("QT_TRANSLATE_NOOP3"), QStringLiteral("QT_TR_NOOP_UTF8"),
                                       QStringLiteral("QT_TRANSLATE_NOOP_UTF8"), QStringLiteral("QT_TR_N_NOOP"),
                                       QStringLiteral("QT_TRANSLATE_N_NOOP"), QStringLiteral("QT_TRANSLATE_N_NOOP3")};
    if (end - begin < 3 || tokens[begin].kind != SToken::Identifier || !markers.contains(tokens[begin].text)
        || !isPunct(tokens, begin + 1, u"("))
        return false;
    const auto inner = arguments(tokens, begin + 1);
    return !inner.isEmpty() && inner.last().second + 1 == end;
}

// "const char *text", "const char *key = nullptr": types and a name only,
// two words in a row (which no expression has).
bool isDeclaration(const QList<SToken> &tokens, qsizetype begin, qsizetype end)
{
    static const QSet<QString> typeSigns{QStringLiteral("*"), QStringLiteral("&"), QStringLiteral("::"),
                                         QStringLiteral("<"), QStringLiteral(">")};
    bool twoWords = false;
    for (qsizetype k = begin; k < end; ++k) {
        const SToken &t = tokens[k];
        if (t.kind == SToken::Punct && t.text == u"=")
            break;
        if (t.kind == SToken::Identifier)
            twoWords = twoWords || (k > begin && tokens[k - 1].kind == SToken::Identifier);
        else if (t.kind != SToken::Punct || !typeSigns.contains(t.text))
            return false;
    }
    return twoWords;
}

bool holdsLiteral(const QList<SToken> &tokens, qsizetype begin, qsizetype end)
{
    for (qsizetype k = begin; k < end; ++k)
        if (tokens[k].kind == SToken::String)
            return true;
    return false;
}

struct SAllowance {
    QString file;
    QString argument;
    int line = 0;
    bool used = false;
};

bool readAllowances(const QString &path, QList<SAllowance> &list)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::printf("Cannot read the list of lookups by key %s\n", qPrintable(path));
        return false;
    }
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        QString line = QString::fromUtf8(file.readLine());
        const qsizetype hash = line.indexOf(u'#');
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype bar = line.indexOf(u'|');
        if (bar < 0) {
            std::printf("%s:%d: no \"|\" between file and argument\n", qPrintable(path), number);
            return false;
        }
        list.append({line.left(bar).trimmed(), line.mid(bar + 1).trimmed(), number});
    }
    return true;
}

bool fileMatches(const QString &file, const QString &pattern)
{
    return file == pattern || file.endsWith(u'/' + pattern);
}

} // namespace

QList<STranslationArgument> NonLiteralTranslationArguments(const QString &file, const QString &code)
{
    static const QSet<QString> trNames{QStringLiteral("tr"), QStringLiteral("Tr"), QStringLiteral("trUtf8")};
    static const QSet<QString> applications{QStringLiteral("QCoreApplication"), QStringLiteral("QApplication"),
                                            QStringLiteral("QGuiApplication")};
    const QList<SToken> tokens = tokenize(code);
    QList<STranslationArgument> found;
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind != SToken::Identifier || !isPunct(tokens, i + 1, u"("))
            continue;
        const QString &name = tokens[i].text;
        int textIndex;
        if (trNames.contains(name))
            textIndex = 0;
        else if (name == u"translate"
                 && ((isPunct(tokens, i - 1, u"::") && i >= 2 && tokens[i - 2].kind == SToken::Identifier
                      && applications.contains(tokens[i - 2].text))
                     || (isPunct(tokens, i - 1, u"->") && isIdentifier(tokens, i - 2, u"qApp"))))
            textIndex = 1;
        else
            continue;
        const auto args = arguments(tokens, i + 1);
        if (args.size() <= textIndex || isDeclaration(tokens, args[0].first, args[0].second))
            continue;
        // translate() needs its context as a literal too.
        for (int a = textIndex == 1 ? 0 : textIndex; a <= textIndex; ++a) {
            const auto [begin, end] = args[a];
            // lupdate knows tr and translate, not our Tr: it reads only its markers.
            if ((onlyLiterals(tokens, begin, end) && name != u"Tr") || (a == textIndex && isMarker(tokens, begin, end)))
                continue;
            found.append({file, tokens[i].line, name, spelled(tokens, begin, end), holdsLiteral(tokens, begin, end)});
        }
    }
    return found;
}

int CheckTranslationLiterals(const QStringList &sources, const QString &allowedList)
{
    QList<SAllowance> allowances;
    if (!allowedList.isEmpty() && !readAllowances(allowedList, allowances))
        return 1;
    QStringList files;
    for (const QString &source : sources) {
        const QFileInfo info(source);
        if (info.isFile()) {
            files << info.absoluteFilePath();
        } else if (info.isDir()) {
            QDirIterator it(info.absoluteFilePath(),
                            {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.hpp"),
                             QStringLiteral("*.cc"), QStringLiteral("*.cxx")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        }
    }
    files.sort();
    int findings = 0;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::printf("Cannot read %s\n", qPrintable(path));
            ++findings;
            continue;
        }
        for (const STranslationArgument &a : NonLiteralTranslationArguments(path, QString::fromUtf8(file.readAll()))) {
            bool allowed = false;
            for (SAllowance &allowance : allowances)
                if (!a.holdsLiteral && allowance.argument == a.argument && fileMatches(path, allowance.file)) {
                    allowance.used = true;
                    allowed = true;
                }
            if (allowed)
                continue;
            std::printf("%s %s:%d %s(... %s ...)\n", a.holdsLiteral ? "not extractable" : "not a literal",
                        qPrintable(path), a.line, qPrintable(a.call), qPrintable(a.argument));
            ++findings;
        }
    }
    for (const SAllowance &allowance : allowances)
        if (!allowance.used) {
            std::printf("allowed but not found %s:%d %s | %s\n", qPrintable(allowedList), allowance.line,
                        qPrintable(allowance.file), qPrintable(allowance.argument));
            ++findings;
        }
    if (findings)
        std::printf("\n%d translation calls whose text lupdate cannot read, or allowances that match none.\n"
                    "Write the text as a literal, or mark the texts where they are defined and allow the lookup in "
                    "%s.\n",
                    findings, qPrintable(allowedList.isEmpty() ? QStringLiteral("the list of lookups by key") : allowedList));
    return findings;
}

int LupdateContextWarnings(const QByteArray &output)
{
    int findings = 0;
    for (const QByteArray &line : output.split('\n'))
        if (line.contains("cannot be called without context") || line.contains("Cannot invoke tr() like this")) {
            std::printf("no context %s\n", line.constData());
            ++findings;
        }
    if (findings)
        std::printf("\n%d translation calls for which lupdate finds no context: name it "
                    "(QCoreApplication::translate or a QT_TRANSLATE_NOOP marker).\n",
                    findings);
    return findings;
}
