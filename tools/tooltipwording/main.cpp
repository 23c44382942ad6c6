// Words the English tool tips of the effect operators and their controls
// from the German ones, with the names the English catalogue shows.
//
// The tool tips are translation keys of the catalogue's context ("tooltip
// <kernel>" for the catalogue entry, "tooltip <kernel> <n>" for the control
// that carries that key). Their German wording is the source; it quotes the
// operator's and the control's German names, and the English wording must
// quote them as the English catalogue shows them (the catalogue's names
// looked up in the names file of the same context). The tool writes the
// English entries of that context again, in the order of the German file:
//
//  - the generated German forms become the English ones:
//      Der Operator „O“ wirkt in der Reihenfolge des Stapels auf das Bild.
//        -> The operator “O'” acts on the picture in stack order.
//      Stellt „C“ des Operators „O“ ein.
//        -> Sets the “C'” control of the operator “O'”.
//  - a control whose German wording goes on after "ein" with words of its own
//    (": bei 0 % ...") gets the English head with the English names and keeps
//    the words after the head of its English wording;
//  - any other entry is written by hand: its English wording stays, and only
//    the catalogue names quoted in it (“…”) become the English ones.
//
// A generated German form that quotes names other than the catalogue's (the
// catalogue renamed something), a name without English wording, or an entry
// that needs English words of its own and has none stops the run with exit
// code 1, and nothing is written. The other contexts of the English file stay
// as they are, byte for byte.
//
//   tavinor_tooltipwording --catalogue <PPOperators.xml> --names <operators_en_GB.ts>
//                          --german <stackeditor_de_DE.ts> --english <stackeditor_en_GB.ts> [--check]
//
// With --check nothing is written: every entry whose English wording differs
// from what the tool makes is named, and the run ends with 1 when there is one.
#include "tsupdate/tsfile.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <cstdio>

namespace {

// The names a tool tip key belongs to: the operator's, and the control's for
// the key of a control.
struct SNames {
    QString op;
    QString control;
};

const QString kGermanOperator = QStringLiteral("Der Operator „%1“ wirkt in der Reihenfolge des Stapels auf das Bild.");
const QString kGermanControlHead = QStringLiteral("Stellt „%1“ des Operators „%2“ ein");
const QString kEnglishOperator = QStringLiteral("The operator “%1” acts on the picture in stack order.");
const QString kEnglishControlHead = QStringLiteral("Sets the “%1” control of the operator “%2”");

// The context of that name in the file; null when the file has none.
const SContext *findContext(const STsFile &file, const QString &name)
{
    for (const SContext &c : file.contexts)
        if (c.name == name)
            return &c;
    return nullptr;
}

// The messages of one context, in file order; the wording of an unfinished
// one is empty.
QList<SMessage> messagesOf(const STsFile &file, const QString &name)
{
    const SContext *context = findContext(file, name);
    QList<SMessage> messages = context ? context->messages : QList<SMessage>();
    for (SMessage &m : messages)
        if (!m.finished)
            m.wording.clear();
    return messages;
}

// Every tool tip key of the catalogue that names an operator or a control.
bool readCatalogue(const QString &path, QHash<QString, SNames> *keys)
{
    QFile file(path);
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    QString message;
    int line = 0;
    if (!doc.setContent(&file, &message, &line)) {
        std::fprintf(stderr, "%s:%d: %s\n", qPrintable(path), line, qPrintable(message));
        return false;
    }
    for (QDomElement op = doc.documentElement().firstChildElement(QStringLiteral("operator")); !op.isNull();
         op = op.nextSiblingElement(QStringLiteral("operator"))) {
        const QString name = op.attribute(QStringLiteral("name"));
        keys->insert(QStringLiteral("tooltip ") + op.attribute(QStringLiteral("kernel")), {name, QString()});
        // A control without a name shares its key with others ("tooltip layer mode").
        for (QDomElement c = op.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            const QString key = c.attribute(QStringLiteral("tooltip"));
            const QString control = c.attribute(QStringLiteral("name"));
            if (!key.isEmpty() && !control.isEmpty() && !keys->contains(key))
                keys->insert(key, {name, control});
        }
    }
    return true;
}

QString escaped(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            out += QStringLiteral("&gt;");
        else if (c == QLatin1Char('"'))
            out += QStringLiteral("&quot;");
        else
            out += c;
    }
    return out;
}

// The context as lupdate writes it.
QString contextText(const QString &context, const QList<SMessage> &messages)
{
    QString out = QStringLiteral("<context>\n    <name>") + escaped(context) + QStringLiteral("</name>\n");
    for (const SMessage &m : messages) {
        out += QStringLiteral("    <message>\n        <source>") + escaped(m.source) + QStringLiteral("</source>\n");
        if (!m.comment.isEmpty())
            out += QStringLiteral("        <comment>") + escaped(m.comment) + QStringLiteral("</comment>\n");
        out += QStringLiteral("        <translation>") + escaped(m.wording)
               + QStringLiteral("</translation>\n    </message>\n");
    }
    return out + QStringLiteral("</context>\n");
}

// The file text with the context's block replaced (or added in front of the
// first context when the file has none of that name).
QString replaceContext(const STsFile &file, const QString &context, const QString &block)
{
    if (const SContext *c = findContext(file, context))
        return file.text.left(c->begin) + block + file.text.mid(c->end);
    const qsizetype at = file.contexts.isEmpty() ? file.text.lastIndexOf(QStringLiteral("</TS>"))
                                                 : file.contexts.first().begin;
    return file.text.left(at) + block + file.text.mid(at);
}

class CWording
{
public:
    CWording(const QHash<QString, SNames> &keys, const QHash<QString, QString> &english)
        : m_keys(keys), m_english(english)
    {
    }

    // The English wording of one German entry; `before` is its English
    // wording so far (empty when it has none). Empty and a message on error.
    QString Word(const SMessage &german, const QString &before, QString *error) const
    {
        const auto found = m_keys.constFind(german.source);
        if (found == m_keys.cend())
            return byHand(before, error);
        const SNames &names = *found;
        const QString op = englishName(names.op, error);
        if (op.isEmpty())
            return QString();
        if (names.control.isEmpty()) {
            if (german.wording == kGermanOperator.arg(names.op))
                return kEnglishOperator.arg(op);
            if (german.wording.startsWith(kGermanOperator.section(QLatin1Char('%'), 0, 0))) {
                *error = QStringLiteral("the German wording does not name the catalogue's operator „%1“").arg(names.op);
                return QString();
            }
            return byHand(before, error);
        }
        const QString control = englishName(names.control, error);
        if (control.isEmpty())
            return QString();
        const QString head = kGermanControlHead.arg(names.control, names.op);
        if (!german.wording.startsWith(head)) {
            if (german.wording.startsWith(kGermanControlHead.section(QLatin1Char('%'), 0, 0))) {
                *error = QStringLiteral("the German wording does not name the catalogue's control „%1“ of „%2“")
                             .arg(names.control, names.op);
                return QString();
            }
            return byHand(before, error);
        }
        const QString englishHead = kEnglishControlHead.arg(control, op);
        if (german.wording.mid(head.size()) == QLatin1String("."))
            return englishHead + QLatin1Char('.');
        // Words of its own after the names: kept from the English wording.
        const QString tail = englishTail(before);
        if (tail.isEmpty() || tail == QLatin1String(".")) {
            *error = QStringLiteral("the German wording goes on after the names; the English wording must start "
                                    "with \"%1\" and go on too")
                         .arg(englishHead);
            return QString();
        }
        return englishHead + tail;
    }

private:
    QString englishName(const QString &name, QString *error) const
    {
        const QString english = m_english.value(name);
        if (english.isEmpty())
            *error = QStringLiteral("„%1“ has no English name").arg(name);
        return english;
    }

    // The English wording after the head of the generated form: after the
    // operator's name, which follows the control's.
    static QString englishTail(const QString &before)
    {
        const QString start = kEnglishControlHead.section(QLatin1Char('%'), 0, 0);
        const QString middle = kEnglishControlHead.section(QLatin1Char('%'), 1, 1).mid(1);
        if (!before.startsWith(start))
            return QString();
        const qsizetype between = before.indexOf(middle, start.size());
        const qsizetype close = between < 0 ? -1 : before.indexOf(QChar(0x201d), between + middle.size());
        return close < 0 ? QString() : before.mid(close + 1);
    }

    // Wording written by hand: the quoted German names of the catalogue become English.
    QString byHand(const QString &before, QString *error) const
    {
        if (before.isEmpty()) {
            *error = QStringLiteral("written by hand and without English wording");
            return QString();
        }
        QString wording;
        qsizetype from = 0;
        for (qsizetype open; (open = before.indexOf(QChar(0x201c), from)) >= 0;) {
            const qsizetype close = before.indexOf(QChar(0x201d), open + 1);
            if (close < 0)
                break;
            const QString quoted = before.mid(open + 1, close - open - 1);
            wording += before.mid(from, open + 1 - from) + m_english.value(quoted, quoted) + QChar(0x201d);
            from = close + 1;
        }
        return wording + before.mid(from);
    }

    const QHash<QString, SNames> &m_keys;
    const QHash<QString, QString> &m_english;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString cataloguePath, namesPath, germanPath, englishPath;
    bool check = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        QString *value = a == QLatin1String("--catalogue") ? &cataloguePath
                         : a == QLatin1String("--names")   ? &namesPath
                         : a == QLatin1String("--german")  ? &germanPath
                         : a == QLatin1String("--english") ? &englishPath
                                                           : nullptr;
        if (a == QLatin1String("--check")) {
            check = true;
        } else if (value && i + 1 < args.size()) {
            *value = args[++i];
        } else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(a));
            return 2;
        }
    }
    if (cataloguePath.isEmpty() || namesPath.isEmpty() || germanPath.isEmpty() || englishPath.isEmpty()) {
        std::fprintf(stderr, "usage: tavinor_tooltipwording --catalogue <xml> --names <ts> --german <ts> "
                             "--english <ts> [--check]\n");
        return 2;
    }

    // The catalogue's texts are looked up in the context named as its file.
    const QString context = QFileInfo(cataloguePath).fileName();
    QHash<QString, SNames> keys;
    STsFile namesFile, germanFile, englishFile;
    if (!readCatalogue(cataloguePath, &keys) || !readTs(namesPath, namesFile) || !readTs(germanPath, germanFile)
        || !readTs(englishPath, englishFile))
        return 1;
    const QList<SMessage> names = messagesOf(namesFile, context), german = messagesOf(germanFile, context),
                          english = messagesOf(englishFile, context);
    const QString &text = englishFile.text;
    QHash<QString, QString> englishNames;
    for (const SMessage &m : names)
        if (m.comment.isEmpty() && !m.wording.isEmpty())
            englishNames.insert(m.source, m.wording);
    QHash<QString, QString> before;
    QStringList order; // of the English entries, for the report
    for (const SMessage &m : english) {
        before.insert(m.source + QChar(0x1f) + m.comment, m.wording);
        order << m.source + QChar(0x1f) + m.comment;
    }

    const CWording wording(keys, englishNames);
    QList<SMessage> made;
    int errors = 0, changed = 0;
    for (const SMessage &m : german) {
        const QString key = m.source + QChar(0x1f) + m.comment;
        QString error;
        const QString now = before.value(key);
        const bool known = before.contains(key);
        SMessage entry = m;
        entry.wording = wording.Word(m, now, &error);
        before.remove(key);
        if (entry.wording.isEmpty()) {
            std::fprintf(stderr, "%s | %s: %s\n", qPrintable(context), qPrintable(m.source), qPrintable(error));
            ++errors;
            continue;
        }
        if (entry.wording != now || !known) {
            ++changed;
            if (check)
                std::printf("stale %s | %s\n  is:        %s\n  should be: %s\n", qPrintable(context),
                            qPrintable(m.source), qPrintable(now), qPrintable(entry.wording));
        }
        made << entry;
    }
    for (const QString &key : order) {
        if (!before.contains(key))
            continue;
        ++changed;
        if (check)
            std::printf("stale %s | %s: the German file has no such entry\n", qPrintable(context),
                        qPrintable(key.section(QChar(0x1f), 0, 0)));
    }
    if (errors) {
        std::fprintf(stderr, "%d entries cannot be worded; nothing written.\n", errors);
        return 1;
    }

    const QString result = replaceContext(englishFile, context, contextText(context, made));
    if (check) {
        if (result == text)
            return 0;
        std::printf("%s is out of date: build the target update_tooltip_wording.\n", qPrintable(englishPath));
        return 1;
    }
    if (result == text) {
        std::printf("%s: up to date\n", qPrintable(englishPath));
        return 0;
    }
    QSaveFile out(englishPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(result.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(englishPath));
        return 1;
    }
    std::printf("%s: %d entries worded anew\n", qPrintable(englishPath), changed);
    return 0;
}
