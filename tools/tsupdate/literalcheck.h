// Finds the translation calls whose text lupdate cannot read.
//
// lupdate takes a text from tr(...), Tr(...), trUtf8(...) and from
// QCoreApplication::translate(context, ...) (also through QApplication,
// QGuiApplication or qApp) only when the argument is a string literal; any
// other argument it passes over without a word, and the text then has no
// wording. An argument is fine when it is one or more string literals, or a
// QT_TR_NOOP / QT_TRANSLATE_NOOP marker (which lupdate reads); for our own
// Tr wrappers only a marker, since lupdate does not know them. A parameter
// declaration (the wrapper's own "tr(const char *text)") is no call.
//
// A variable is fine too when its texts carry markers where they are
// defined (a table, a parameter that callers fill with marked texts): such
// lookups by key are allowed one by one in a list, lines of
//     <path of the file, or its end> | <the argument as the check prints it>
// with "#" starting a comment. An argument that holds a string literal among
// other things (a conditional, a sum) can never be allowed: its texts are
// nowhere to be read. An allowance that matches no call is reported too, so
// that the list stays true.
#ifndef TAVINOR_TSUPDATE_LITERALCHECK_H
#define TAVINOR_TSUPDATE_LITERALCHECK_H

#include <QString>
#include <QStringList>

struct STranslationArgument {
    QString file;
    int line = 0;
    QString call;     // "tr", "Tr", "trUtf8" or "translate"
    QString argument; // as written, without comments, on one line
    bool holdsLiteral = false;
};

// The arguments of one file's translation calls that are not literals or markers.
QList<STranslationArgument> NonLiteralTranslationArguments(const QString &file, const QString &code);

// Checks the C++ files under the given folders and files against the list of
// allowed lookups (empty: none); prints every finding and returns their number.
int CheckTranslationLiterals(const QStringList &sources, const QString &allowedList);

// lupdate's own complaints in its output: a tr() outside any class (a free
// function) or on an object, whose text it drops. Prints and counts them.
int LupdateContextWarnings(const QByteArray &output);

#endif
