#include "core/settingsvalue.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace {

// Unwraps a one-element list (how a single value may come back).
QVariant unwrapSingle(const QVariant &value)
{
    const int id = value.metaType().id();
    if (id == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        return list.size() == 1 ? list.first() : QVariant();
    }
    if (id == QMetaType::QStringList) {
        const QStringList list = value.toStringList();
        return list.size() == 1 ? QVariant(list.first()) : QVariant();
    }
    return value;
}

bool textToDouble(const QString &text, double *out)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    *out = d;
    return true;
}

} // namespace

bool SettingsValueToDouble(const QVariant &raw, double *out)
{
    const QVariant value = unwrapSingle(raw);
    double d = 0.0;
    switch (value.metaType().id()) {
    case QMetaType::Float: d = value.toFloat(); break;
    case QMetaType::Double: d = value.toDouble(); break;
    case QMetaType::Int: d = value.toInt(); break;
    case QMetaType::UInt: d = value.toUInt(); break;
    case QMetaType::LongLong: d = double(value.toLongLong()); break;
    case QMetaType::ULongLong: d = double(value.toULongLong()); break;
    case QMetaType::QString:
        return textToDouble(value.toString(), out);
    default:
        return false;
    }
    if (!std::isfinite(d))
        return false;
    *out = d;
    return true;
}

bool SettingsValueToInt64(const QVariant &raw, qint64 *out)
{
    const QVariant value = unwrapSingle(raw);
    switch (value.metaType().id()) {
    case QMetaType::Int: *out = value.toInt(); return true;
    case QMetaType::UInt: *out = value.toUInt(); return true;
    case QMetaType::LongLong: *out = value.toLongLong(); return true;
    case QMetaType::ULongLong: {
        const qulonglong u = value.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return false;
        *out = qint64(u);
        return true;
    }
    case QMetaType::QString: {
        bool ok = false;
        const QString text = value.toString().trimmed();
        const qint64 i = text.toLongLong(&ok);
        if (ok) {
            *out = i;
            return true;
        }
        break;
    }
    default:
        break;
    }
    double d = 0.0;
    if (!SettingsValueToDouble(value, &d) || std::fabs(d) >= 9.2e18)
        return false;
    *out = qint64(std::trunc(d));
    return true;
}

bool SettingsValueToBool(const QVariant &raw, bool *out)
{
    const QVariant value = unwrapSingle(raw);
    if (value.metaType().id() == QMetaType::Bool) {
        *out = value.toBool();
        return true;
    }
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            *out = true;
            return true;
        }
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            *out = false;
            return true;
        }
    }
    double d = 0.0;
    if (!SettingsValueToDouble(value, &d))
        return false;
    *out = d != 0.0;
    return true;
}

bool SettingsValueToDoubleList(const QVariant &value, QVector<double> *out)
{
    QVariantList items;
    const int id = value.metaType().id();
    if (id == QMetaType::QVariantList) {
        items = value.toList();
    } else if (id == QMetaType::QStringList) {
        for (const QString &s : value.toStringList())
            items.append(s);
    } else {
        items.append(value);
    }
    QVector<double> result;
    result.reserve(items.size());
    for (const QVariant &item : items) {
        double d = 0.0;
        if (!SettingsValueToDouble(item, &d))
            return false;
        result.append(d);
    }
    *out = std::move(result);
    return true;
}

bool SettingsValueToString(const QVariant &raw, QString *out)
{
    const QVariant value = unwrapSingle(raw);
    if (value.metaType().id() != QMetaType::QString)
        return false;
    *out = value.toString();
    return true;
}
