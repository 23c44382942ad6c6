// Strict conversion of values read through QSettings from files written by
// any version of the program: plain text ("12", "0.5", "true") as Qt 6 writes
// it, the @Variant(...) binary form older files hold for floats (Qt decodes
// it to a float, a double or a list of them), and one-element lists. Anything
// else (a broken @Variant, text that is no number, NaN, another type) is
// refused so that the caller can reject the file instead of reading zeros.
#ifndef TAVINOR_SETTINGSVALUE_H
#define TAVINOR_SETTINGSVALUE_H

#include <QVariant>
#include <QVector>

// An integer; a floating value is truncated toward zero.
bool SettingsValueToInt64(const QVariant &value, qint64 *out);
// A finite floating value.
bool SettingsValueToDouble(const QVariant &value, double *out);
// "true"/"false" (any case) or a number (non-zero is true).
bool SettingsValueToBool(const QVariant &value, bool *out);
// A list of finite floating values (a single value gives a list of one).
bool SettingsValueToDoubleList(const QVariant &value, QVector<double> *out);
// A text (an INI value with an unquoted comma reads as a list and is refused).
bool SettingsValueToString(const QVariant &value, QString *out);

#endif
