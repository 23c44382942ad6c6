// Writes the translation markers of the texts the program reads from its data
// files: the names, captions and tool tips of the operator catalogues and the
// categories, search tags and names of the shipped presets, those the build
// makes for the sensor sizes included. The program looks them up with the
// context given below; lupdate cannot see them in the code, so it reads them
// from the marker file this tool writes. The marker file is checked in and
// never compiled.
//
//   tavinor_trmarkers --pp PPOperators.xml --hdr HDROperators.xml
//                     --presets <folder of tavinpp_v3_*.ini> --out <file.cpp>
//
// The output depends on the data alone (document order, each text once per
// context), so a test can regenerate it and compare.
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QVector>

#include <cstdio>

namespace {

struct SMarker {
    const char *context;
    QString text;
};

class CMarkers
{
public:
    void Add(const char *context, const QString &text)
    {
        if (text.trimmed().isEmpty())
            return;
        const QString key = QLatin1String(context) + QChar(0) + text;
        if (m_seen.contains(key))
            return;
        m_seen.insert(key);
        m_list.append({context, text});
    }
    const QVector<SMarker> &List() const { return m_list; }

private:
    QSet<QString> m_seen;
    QVector<SMarker> m_list;
};

bool readDocument(const QString &path, QDomDocument *doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    QString message;
    int line = 0;
    if (!doc->setContent(&file, &message, &line)) {
        std::fprintf(stderr, "%s:%d: %s\n", qPrintable(path), line, qPrintable(message));
        return false;
    }
    return true;
}

bool isOne(const QDomElement &e) { return e.attribute(QStringLiteral("visible")) == QLatin1String("1"); }
int version(const QDomElement &e) { return e.attribute(QStringLiteral("version")).toInt(); }

// The effect operators: every operator the catalogue accepts with the texts of
// all its controls (a hidden control is still built and looked up), and the
// tool tip of the catalogue entry, "tooltip " and the kernel name.
bool addEffectOperators(const QString &path, CMarkers *markers)
{
    const char *context = "PPOperators.xml";
    QDomDocument doc;
    if (!readDocument(path, &doc))
        return false;
    for (QDomElement op = doc.documentElement().firstChildElement(QStringLiteral("operator")); !op.isNull();
         op = op.nextSiblingElement(QStringLiteral("operator"))) {
        if (!isOne(op) || version(op) > 3)
            continue;
        markers->Add(context, op.attribute(QStringLiteral("name")));
        markers->Add(context, QStringLiteral("tooltip ") + op.attribute(QStringLiteral("kernel")));
        for (QDomElement c = op.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            for (const char *attribute : {"name", "low", "high", "tooltip", "style"})
                markers->Add(context, c.attribute(QLatin1String(attribute)));
        }
    }
    return true;
}

// The merge operators: the names, the visible sliders' texts and the list's
// tool tip, "tooltip " and the kernel name.
bool addMergeOperators(const QString &path, CMarkers *markers)
{
    const char *context = "HDROperators.xml";
    QDomDocument doc;
    if (!readDocument(path, &doc))
        return false;
    for (QDomElement op = doc.documentElement().firstChildElement(QStringLiteral("operator")); !op.isNull();
         op = op.nextSiblingElement(QStringLiteral("operator"))) {
        if (!isOne(op) || version(op) > 300)
            continue;
        markers->Add(context, op.attribute(QStringLiteral("name")));
        markers->Add(context, QStringLiteral("tooltip ") + op.attribute(QStringLiteral("kernel")));
        for (QDomElement p = op.firstChildElement(QStringLiteral("parameter")); !p.isNull();
             p = p.nextSiblingElement(QStringLiteral("parameter"))) {
            if (!isOne(p) || p.attribute(QStringLiteral("type")) != QLatin1String("slider"))
                continue;
            for (const char *attribute : {"name", "low", "high", "tooltip", "style"}) {
                const QString text = p.attribute(QLatin1String(attribute));
                // A style of one character stands for "none" and is not shown.
                if (qstrcmp(attribute, "style") != 0 || text.size() > 1)
                    markers->Add(context, text);
            }
        }
    }
    return true;
}

// The presets the build makes from the ISO ladder for the sensor-size
// categories (data/settings/sensorsteps.txt: "<category> <camera ISO> <step>"
// per line): their categories, and their names "ISO <camera ISO>" for `names`.
bool addSensorPresets(const QString &path, CMarkers *markers, QVector<QString> *names)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() != 3) {
            std::fprintf(stderr, "%s: cannot read the line \"%s\"\n", qPrintable(path), qPrintable(line));
            return false;
        }
        markers->Add("PPPresetCategory", fields[0]);
        names->append(QStringLiteral("ISO ") + fields[1]);
    }
    return true;
}

// The shipped presets: category and search tag (context "PPPresetCategory")
// and the display name (context "PPPreset").
bool addPresets(const QString &folder, CMarkers *markers)
{
    QDir dir(folder);
    const QStringList files =
        dir.entryList({QStringLiteral("tavinpp_v3_*.ini")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no presets in %s\n", qPrintable(folder));
        return false;
    }
    QVector<QString> names;
    for (const QString &name : files) {
        QSettings s(dir.filePath(name), QSettings::IniFormat);
        if (s.status() != QSettings::NoError) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(dir.filePath(name)));
            return false;
        }
        markers->Add("PPPresetCategory", s.value(QStringLiteral("Category")).toString());
        markers->Add("PPPresetCategory", s.value(QStringLiteral("SearchTag")).toString());
        names.append(s.value(QStringLiteral("DisplayName")).toString());
    }
    if (!addSensorPresets(dir.filePath(QStringLiteral("sensorsteps.txt")), markers, &names))
        return false;
    for (const QString &name : names)
        markers->Add("PPPreset", name);
    return true;
}

// The film types beside the presets: every name the film-type list shows
// (context "FilmTypes"); the separators are lines, not texts.
bool addFilmTypes(const QString &folder, CMarkers *markers)
{
    QDomDocument doc;
    if (!readDocument(QDir(folder).filePath(QStringLiteral("filmtypes_tavin.xml")), &doc))
        return false;
    for (QDomElement op = doc.documentElement().firstChildElement(QStringLiteral("operator")); !op.isNull();
         op = op.nextSiblingElement(QStringLiteral("operator"))) {
        const QString name = op.attribute(QStringLiteral("name"));
        if (isOne(op) && version(op) <= 300 && !name.contains(QLatin1String("Separator")))
            markers->Add("FilmTypes", name);
    }
    return true;
}

QString cLiteral(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

QByteArray render(const CMarkers &markers)
{
    QString out = QStringLiteral(
        "// Generated by tools/trmarkers from data/operators, the shipped presets and film types:\n"
        "// do not edit. Build the target update_translation_markers after changing\n"
        "// the data. Read by lupdate, never compiled.\n"
        "#include <QtGlobal>\n\n"
        "static const char *const kDataTexts[] = {\n");
    for (const SMarker &m : markers.List())
        out += QStringLiteral("    QT_TRANSLATE_NOOP(\"%1\", %2),\n").arg(QLatin1String(m.context), cLiteral(m.text));
    out += QStringLiteral("};\n");
    return out.toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString pp, hdr, presets, outPath;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &key = args[i];
        if (key == QLatin1String("--pp"))
            pp = args[i + 1];
        else if (key == QLatin1String("--hdr"))
            hdr = args[i + 1];
        else if (key == QLatin1String("--presets"))
            presets = args[i + 1];
        else if (key == QLatin1String("--out"))
            outPath = args[i + 1];
    }
    if (pp.isEmpty() || hdr.isEmpty() || presets.isEmpty() || outPath.isEmpty()) {
        std::fprintf(stderr, "usage: tavinor_trmarkers --pp <xml> --hdr <xml> --presets <folder> --out <file>\n");
        return 2;
    }
    CMarkers markers;
    if (!addEffectOperators(pp, &markers) || !addMergeOperators(hdr, &markers) || !addPresets(presets, &markers)
        || !addFilmTypes(presets, &markers))
        return 1;
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(render(markers)) < 0 || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(outPath));
        return 1;
    }
    return 0;
}
