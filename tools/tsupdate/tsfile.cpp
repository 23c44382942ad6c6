#include "tsfile.h"

#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// Widens [begin, end) to whole lines: the indentation before and the line end after.
void wholeLines(const QString &text, qsizetype &begin, qsizetype &end)
{
    qsizetype b = begin;
    while (b > 0 && (text[b - 1] == QLatin1Char(' ') || text[b - 1] == QLatin1Char('\t')))
        --b;
    if (b == 0 || text[b - 1] == QLatin1Char('\n'))
        begin = b;
    if (end < text.size() && text[end] == QLatin1Char('\n'))
        ++end;
}

// The reader's offset lies at or just behind the tag it has read: the tag's
// own position in the text.
qsizetype tagStart(const QString &text, const QXmlStreamReader &reader, QStringView tag)
{
    return text.lastIndexOf(tag, qMin(qsizetype(reader.characterOffset()), text.size() - 1));
}

qsizetype tagEnd(const QString &text, const QXmlStreamReader &reader, QStringView tag)
{
    return text.lastIndexOf(tag, qMin(qsizetype(reader.characterOffset()), text.size() - 1)) + tag.size();
}

} // namespace

QString messageKey(const QString &context, const QString &source, const QString &comment)
{
    return context + QChar(0x1f) + source + QChar(0x1f) + comment;
}

STsFile parseTs(const QString &text)
{
    STsFile file;
    file.text = text;
    QXmlStreamReader reader(text);
    SContext context;
    SMessage message;
    QString contextName;
    bool inMessage = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            if (name == u"context") {
                context = SContext();
                context.begin = tagStart(text, reader, u"<context");
                contextName.clear();
            } else if (name == u"name" && !inMessage) {
                contextName = reader.readElementText();
                context.name = contextName;
            } else if (name == u"message") {
                message = SMessage();
                message.begin = tagStart(text, reader, u"<message");
                inMessage = true;
            } else if (inMessage && name == u"source") {
                message.source = reader.readElementText();
            } else if (inMessage && name == u"comment") {
                message.comment = reader.readElementText();
            } else if (inMessage && name == u"translation") {
                const QString type = reader.attributes().value(QStringLiteral("type")).toString();
                // Plural forms live in <numerusform> children: wording when any is filled.
                const QString wording = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                message.wording = wording;
                message.finished = type.isEmpty() && !wording.trimmed().isEmpty();
            }
        } else if (reader.isEndElement()) {
            if (reader.name() == u"message") {
                message.end = tagEnd(text, reader, u"</message>");
                message.context = contextName;
                message.key = messageKey(contextName, message.source, message.comment);
                wholeLines(text, message.begin, message.end);
                context.messages << message;
                inMessage = false;
            } else if (reader.name() == u"context") {
                context.end = tagEnd(text, reader, u"</context>");
                wholeLines(text, context.begin, context.end);
                file.contexts << context;
            }
        }
    }
    if (reader.hasError())
        file.error = reader.errorString() + QStringLiteral(" (line %1)").arg(reader.lineNumber());
    return file;
}

bool readTs(const QString &path, STsFile &file)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(path));
        return false;
    }
    file = parseTs(QString::fromUtf8(f.readAll()));
    if (!file.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.error));
        return false;
    }
    return true;
}

