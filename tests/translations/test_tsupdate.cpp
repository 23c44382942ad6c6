// The translation update and check tool on a small code base of its own: the
// split of the sources by area survives, new texts land in the general file,
// and the check names every entry without finished wording.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// (The macro's name is split so that the build's moc leaves this file alone.)
const char kCode[] = R"(#include <QObject>
class Window : public QObject
{
    Q_)" "OBJECT" R"(
public:
    void build()
    {
        tr("Fenster");
        tr("Neuer Text");
        QObject::tr("Größe ändern");
    }
};
)";

QByteArray ts(const char *locale, const QByteArray &contexts)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\""
           + QByteArray(locale) + "\">\n" + contexts + "</TS>\n";
}

QByteArray message(const QByteArray &source, const QByteArray &translation, bool finished = true)
{
    return "    <message>\n        <source>" + source + "</source>\n        <translation"
           + (finished ? "" : " type=\"unfinished\"") + ">" + translation + "</translation>\n    </message>\n";
}

QByteArray context(const QByteArray &name, const QByteArray &messages)
{
    return "<context>\n    <name>" + name + "</name>\n" + messages + "</context>\n";
}

class TsUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(code()) && QDir().mkpath(catalogues()));
        write(code() + "/window.cpp", kCode);
        // Area file: one text of the code with wording, one the code no longer has.
        write(catalogues() + "/window_de_DE.ts",
              ts("de_DE", context("Window", message("Fenster", "Fenster") + message("Alter Text", "Alter Text"))));
        write(catalogues() + "/window_en_GB.ts",
              ts("en_GB", "<!-- The window's texts. -->\n"
                              + context("Window", message("Fenster", "Window") + message("Alter Text", "Old text"))));
        write(catalogues() + "/brelmont_de_DE.ts",
              ts("de_DE", context("Program", message("VERSION_NAME TAVIN", "Tavinor"))));
        // No brelmont_en_GB.ts: the update starts one.
    }

    QString code() const { return m_dir.filePath("code"); }
    QString catalogues() const { return m_dir.filePath("translations"); }

    static void write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs the tool; its exit code and standard output.
    int run(const QStringList &options, QByteArray *output = nullptr)
    {
        QProcess tool;
        tool.start(QStringLiteral(TAVINOR_TSUPDATE),
                   QStringList{"--lupdate", TAVINOR_LUPDATE, "--catalogues", catalogues()} + options
                       + QStringList{"--", code()});
        EXPECT_TRUE(tool.waitForFinished(60000));
        if (output)
            *output = tool.readAllStandardOutput();
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }

    QTemporaryDir m_dir;
};

TEST_F(TsUpdateTest, UpdateKeepsTheAreasAndPutsNewTextsIntoTheGeneralFile)
{
    ASSERT_EQ(run({}), 0);

    const QByteArray areaDe = read(catalogues() + "/window_de_DE.ts");
    const QByteArray areaEn = read(catalogues() + "/window_en_GB.ts");
    EXPECT_TRUE(areaEn.contains("<translation>Window</translation>")) << areaEn.constData();
    EXPECT_TRUE(areaEn.contains("<TS version=\"2.1\" language=\"en_GB\">\n<!-- The window's texts. -->\n<context>"))
        << "the file's comment is lost";
    EXPECT_TRUE(areaDe.contains("<source>Fenster</source>"));
    for (const QByteArray &area : {areaDe, areaEn}) {
        EXPECT_FALSE(area.contains("Alter Text")) << "a text the code no longer has stays";
        EXPECT_FALSE(area.contains("Neuer Text")) << "a new text went into an area file";
    }

    const QByteArray generalDe = read(catalogues() + "/brelmont_de_DE.ts");
    const QByteArray generalEn = read(catalogues() + "/brelmont_en_GB.ts");
    EXPECT_TRUE(generalEn.contains("language=\"en_GB\"")) << generalEn.constData();
    for (const QByteArray &general : {generalDe, generalEn}) {
        EXPECT_TRUE(general.contains("<source>Neuer Text</source>")) << general.constData();
        EXPECT_TRUE(general.contains("<source>Größe ändern</source>"));
        EXPECT_FALSE(general.contains("<source>Fenster</source>")) << "an area's text doubled";
        EXPECT_FALSE(general.contains("<location")) << "no source locations";
    }
    // The proof text is no text of this code base: dropped like any other.
    EXPECT_FALSE(generalDe.contains("VERSION_NAME TAVIN"));

    // A second run finds nothing to do and leaves the files as they are.
    const QByteArray before = read(catalogues() + "/brelmont_de_DE.ts");
    QByteArray output;
    ASSERT_EQ(run({}, &output), 0);
    EXPECT_FALSE(output.contains(" new, ")) << output.constData();
    EXPECT_EQ(read(catalogues() + "/brelmont_de_DE.ts"), before);
}

TEST_F(TsUpdateTest, CheckNamesEveryEntryWithoutWordingAndTouchesNothing)
{
    // Wording marked unfinished counts as missing too.
    write(catalogues() + "/window_en_GB.ts",
          ts("en_GB", context("Window", message("Fenster", "Window", false))));
    const QByteArray areaBefore = read(catalogues() + "/window_en_GB.ts");

    QByteArray output;
    EXPECT_EQ(run({"--check"}, &output), 1);
    const QString text = QString::fromUtf8(output);
    for (const char *miss : {"unfinished de_DE Window | Neuer Text", "unfinished en_GB Window | Neuer Text",
                             "unfinished de_DE QObject | Größe ändern", "unfinished en_GB Window | Fenster",
                             "unseen de_DE Window | Alter Text"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(miss))) << miss << "\n" << qPrintable(text);
    EXPECT_FALSE(text.contains("de_DE Window | Fenster")) << "finished German wording reported";
    // Each half of the check alone.
    EXPECT_EQ(run({"--check-unseen"}, &output), 1);
    EXPECT_TRUE(output.contains("unseen de_DE Window | Alter Text")) << output.constData();
    EXPECT_FALSE(output.contains("unfinished"));
    EXPECT_EQ(run({"--check-wording"}, &output), 1);
    EXPECT_FALSE(output.contains("unseen")) << output.constData();
    EXPECT_EQ(read(catalogues() + "/window_en_GB.ts"), areaBefore);
    EXPECT_FALSE(QFile::exists(catalogues() + "/brelmont_en_GB.ts"));

    // Every text worded: the check passes.
    write(catalogues() + "/window_de_DE.ts",
          ts("de_DE", context("Window", message("Fenster", "Fenster") + message("Neuer Text", "Neuer Text"))));
    write(catalogues() + "/window_en_GB.ts",
          ts("en_GB", context("Window", message("Fenster", "Window") + message("Neuer Text", "New text"))));
    const QByteArray qobject = context("QObject", message("Größe ändern", "Größe ändern"));
    write(catalogues() + "/brelmont_de_DE.ts", ts("de_DE", qobject));
    write(catalogues() + "/brelmont_en_GB.ts",
          ts("en_GB", context("QObject", message("Größe ändern", "Resize"))));
    EXPECT_EQ(run({"--check"}, &output), 0) << output.constData();
}

// Translation calls of every kind, good and bad (the macro's name split as above).
const char kLookups[] = R"code(#include <QCoreApplication>
namespace {
const char *const kNames[] = {QT_TRANSLATE_NOOP("Window", "Rot"), QT_TRANSLATE_NOOP("Window", "Grün")};
QString Tr(const char *text) { return QCoreApplication::translate("Window", text); }
void outside() { tr("ohne Kontext"); }
}
class Lookups : public QObject
{
    Q_)code" "OBJECT" R"code(
public:
    void build(bool on, int i)
    {
        tr(on ? "an" : "aus");
        tr(kNames[i]);
        tr(m_name);
        Tr("Hülle");
        Tr(QT_TRANSLATE_NOOP("Window", "Gut"));
        tr("Fenster " "zu");
        QCoreApplication::translate("Window", "Größe");
        QCoreApplication::translate(m_context, "Breite");
        // tr(comment) is no call, nor are the texts below
        const char *s = "tr(text)";
        auto t = R"x(tr(raw) ")x";
        painter.translate(dx, dy);
        const QPoint tl(1, 2), tr(3, 4);
    }
};
)code";

TEST_F(TsUpdateTest, LiteralCheckNamesEveryTextLupdateCannotRead)
{
    write(code() + "/lookups.cpp", kLookups);
    const QString list = m_dir.filePath("keyed.txt");
    write(list, "# lookups by key\n"
                "lookups.cpp | kNames[i]\n"
                "code/lookups.cpp | text   # the wrapper\n"
                "lookups.cpp | m_gone\n"
                "lookups.cpp | 3\n");
    QByteArray output;
    EXPECT_EQ(run({"--check-literals", "--keyed", list}, &output), 1);
    const QString text = QString::fromUtf8(output);
    for (const char *finding : {"not extractable", "tr(... on ? \"an\" : \"aus\" ...)",
                                "not a literal", "tr(... m_name ...)",
                                "Tr(... \"Hülle\" ...)",
                                "translate(... m_context ...)",
                                "allowed but not found", "| m_gone",
                                "tr() cannot be called without context"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(finding))) << finding << "\n" << qPrintable(text);
    for (const char *fine : {"kNames", "... text ...", "\"Gut\"", "\"Fenster \"", "\"Größe\"", "tr(comment", "tr(text",
                             "tr(raw", "dx, dy", "| 3"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(fine))) << fine << "\n" << qPrintable(text);

    // The calls mended: the check passes, and --check runs it too.
    QString mended = QString::fromUtf8(kLookups);
    mended.replace("void outside() { tr(\"ohne Kontext\"); }", "");
    mended.replace("tr(on ? \"an\" : \"aus\");", "on ? tr(\"an\") : tr(\"aus\");");
    mended.replace("tr(m_name);", "");
    mended.replace("Tr(\"Hülle\");", "Tr(QT_TRANSLATE_NOOP(\"Window\", \"Hülle\"));");
    mended.replace("QCoreApplication::translate(m_context, \"Breite\");", "");
    write(code() + "/lookups.cpp", mended.toUtf8());
    write(list, "lookups.cpp | kNames[i]\nlookups.cpp | text\nlookups.cpp | 3\n");
    EXPECT_EQ(run({"--check-literals", "--keyed", list}, &output), 0) << output.constData();
    EXPECT_EQ(run({"--check", "--keyed", list}, &output), 1) << "the new texts have no wording";
    EXPECT_FALSE(output.contains("not a literal")) << output.constData();
}

// Names of a data file (markers of its context) and texts that quote them.
const char kCatalogueCode[] = R"code(#include <QtGlobal>
static const char *const kTexts[] = {
    QT_TRANSLATE_NOOP("Catalogue.xml", "Schärfe"),
    QT_TRANSLATE_NOOP("Catalogue.xml", "Rot"),
    QT_TRANSLATE_NOOP("Catalogue.xml", "Radius"),
    QT_TRANSLATE_NOOP("Catalogue.xml", "Local Contrast"),
    QT_TRANSLATE_NOOP("Catalogue.xml", "Local Contrast (Mask)"),
    QT_TRANSLATE_NOOP("Catalogue.xml", "tooltip sharpen"),
    QT_TRANSLATE_NOOP("Catalogue.xml", "tooltip mask"),
    QT_TRANSLATE_NOOP("Window", "Drehung"),
};
)code";

TEST_F(TsUpdateTest, WordingCheckNamesDataNamesLeftInTheSourceLanguage)
{
    QFile::remove(code() + "/window.cpp");
    write(code() + "/catalogue.cpp", kCatalogueCode);
    for (const char *name : {"/window_de_DE.ts", "/window_en_GB.ts", "/brelmont_de_DE.ts"})
        QFile::remove(catalogues() + name);
    // German wording may spell a name otherwise ("Bildschärfe"): no foreign word there.
    const QByteArray german = context("Catalogue.xml",
                                      message("Schärfe", "Bildschärfe") + message("Rot", "Rot")
                                          + message("Radius", "Radius") + message("Local Contrast", "Lokaler Kontrast")
                                          + message("Local Contrast (Mask)", "Lokaler Kontrast (Maske)")
                                          + message("tooltip sharpen", "Stellt „Schärfe“ ein.")
                                          + message("tooltip mask", "Stellt „Local Contrast (Mask)“ ein."))
                              + context("Window", message("Drehung", "Drehung"));
    write(catalogues() + "/names_de_DE.ts", ts("de_DE", german));
    const auto english = [](const QByteArray &sharpen, const QByteArray &mask) {
        return ts("en_GB", context("Catalogue.xml",
                                   message("Schärfe", "Sharpness") + message("Rot", "Red")
                                       + message("Radius", "Radius") + message("Local Contrast", "Local contrast")
                                       + message("Local Contrast (Mask)", "Local contrast (mask)")
                                       + message("tooltip sharpen", sharpen) + message("tooltip mask", mask))
                               + context("Window", message("Drehung", "Rotation of the Radius")));
    };
    write(catalogues() + "/names_en_GB.ts",
          english("Sets “Schärfe” (Schärfe).", "Sets “Local Contrast (Mask)”."));
    const QStringList names{"--check-wording", "--names", "Catalogue.xml", "--source-locale", "de_DE"};

    QByteArray output;
    EXPECT_EQ(run(names, &output), 1);
    const QString text = QString::fromUtf8(output);
    // Each name once per wording, the longer name in place of its part.
    EXPECT_EQ(text.count("unworded name"), 2) << qPrintable(text);
    for (const char *finding : {"unworded name en_GB Catalogue.xml | tooltip sharpen | Schärfe (Sharpness)",
                                "unworded name en_GB Catalogue.xml | tooltip mask | Local Contrast (Mask) "
                                "(Local contrast (mask))"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(finding))) << finding << "\n" << qPrintable(text);
    // Without the contexts of names, or with the German file counted as foreign.
    EXPECT_EQ(run({"--check-wording"}, &output), 0) << output.constData();
    EXPECT_EQ(run({"--check-wording", "--names", "Catalogue.xml"}, &output), 1);
    EXPECT_TRUE(output.contains("unworded name de_DE Catalogue.xml | tooltip sharpen | Schärfe (Bildschärfe)"))
        << output.constData();

    write(catalogues() + "/names_en_GB.ts",
          english("Sets “Sharpness” (sharpness).", "Sets “Local contrast (mask)”."));
    EXPECT_EQ(run(names, &output), 0) << output.constData();
}

TEST_F(TsUpdateTest, BrokenSourceFileStopsTheRun)
{
    write(catalogues() + "/window_de_DE.ts", "<TS><context><name>Window</name><message>");
    const QByteArray before = read(catalogues() + "/window_en_GB.ts");
    EXPECT_EQ(run({}), 2);
    EXPECT_EQ(read(catalogues() + "/window_en_GB.ts"), before);
}

} // namespace
