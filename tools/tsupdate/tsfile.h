// A translation source (.ts) read as its text with the places of its
// contexts and messages in it, so that a tool can cut, keep or replace them
// and leave every other byte of the file as it was.
#ifndef TAVINOR_TOOLS_TSFILE_H
#define TAVINOR_TOOLS_TSFILE_H

#include <QList>
#include <QString>

struct SMessage {
    QString key; // context, source and disambiguation
    QString context;
    QString source;
    QString comment; // the disambiguation
    QString wording;
    bool finished = true;
    qsizetype begin = 0; // the message's lines in the file text
    qsizetype end = 0;
};

struct SContext {
    QString name;
    qsizetype begin = 0; // the context's lines in the file text
    qsizetype end = 0;
    QList<SMessage> messages;
};

struct STsFile {
    QString text;
    QList<SContext> contexts;
    QString error;
};

// The key of a message: context, source and disambiguation.
QString messageKey(const QString &context, const QString &source, const QString &comment);

// The file's contexts and messages; `error` names what the XML reader found wrong.
STsFile parseTs(const QString &text);

// Reads and parses the file; false, with the reason on standard error, when
// it cannot be read or parsed.
bool readTs(const QString &path, STsFile &file);

#endif
