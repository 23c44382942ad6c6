// The shipped translation sources of the RAW adjustment window, read as
// context -> source text -> translation.
#ifndef TAVINOR_TESTS_RAWTEXTS_H
#define TAVINOR_TESTS_RAWTEXTS_H

#include <QFile>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>

namespace RawFixture {

using TranslationTable = QMap<QString, QMap<QString, QString>>;

inline TranslationTable ReadTranslations(const QString &path)
{
    TranslationTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            table[context][source] = xml.readElementText();
    }
    return xml.hasError() ? TranslationTable() : table;
}

} // namespace RawFixture

#endif
