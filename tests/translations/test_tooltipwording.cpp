// The English tool tips of the operator catalogue, worded from the German
// ones with the English names: on a small catalogue of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace tooltipwordingtest {

const char kCatalogue[] = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<operators>
  <operator visible="1" version="3" name="Entrauschen (soften)" kernel="K_soften">
    <slider name="Schärfe" tooltip="tooltip K_soften 0"/>
    <slider name="Licht &amp; &quot;Schatten&quot;" tooltip="tooltip K_soften 1"/>
    <slider name="Intensität" tooltip="tooltip K_soften 2"/>
    <combo tooltip="tooltip layer mode"/>
  </operator>
  <operator visible="1" version="3" name="Vignettierung" kernel="K_vignette">
    <slider name="Radius" tooltip="tooltip K_vignette 0"/>
  </operator>
</operators>
)xml";

QByteArray tsFile(const char *locale, const QByteArray &contexts)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\""
           + QByteArray(locale) + "\">\n" + contexts + "</TS>\n";
}

QByteArray entry(const QByteArray &source, const QByteArray &translation)
{
    return "    <message>\n        <source>" + source + "</source>\n        <translation>" + translation
           + "</translation>\n    </message>\n";
}

QByteArray block(const QByteArray &name, const QByteArray &messages)
{
    return "<context>\n    <name>" + name + "</name>\n" + messages + "</context>\n";
}

const QByteArray kPicker = block("HDRPositionPicker", entry("Pipette", "Pick a colour &amp; more"));

class TooltipWordingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        write("PPOperators.xml", kCatalogue);
        write("names_en_GB.ts",
              tsFile("en_GB", block("PPOperators.xml", entry("Entrauschen (soften)", "Denoise (soften)")
                                                          + entry("Schärfe", "Sharpness")
                                                          + entry("Licht &amp; &quot;Schatten&quot;",
                                                                  "Light &amp; &quot;shadow&quot;")
                                                          + entry("Intensität", "Intensity")
                                                          + entry("Vignettierung", "Vignetting")
                                                          + entry("Radius", "Radius"))));
        write("tips_de_DE.ts",
              tsFile("de_DE",
                     block("PPOperators.xml",
                           entry("tooltip K_soften",
                                 "Der Operator „Entrauschen (soften)“ wirkt in der Reihenfolge des Stapels auf das Bild.")
                               + entry("tooltip K_soften 0", "Stellt „Schärfe“ des Operators „Entrauschen (soften)“ ein.")
                               + entry("tooltip K_soften 1", "Stellt „Licht &amp; &quot;Schatten&quot;“ des Operators "
                                                             "„Entrauschen (soften)“ ein.")
                               + entry("tooltip K_soften 2", "Stellt „Intensität“ des Operators „Entrauschen (soften)“ "
                                                             "ein: unter 50 % dunkler.")
                               + entry("tooltip layer mode", "Wie das Ergebnis verrechnet wird.")
                               + entry("tooltip K_vignette",
                                       "Der Operator „Vignettierung“ wirkt in der Reihenfolge des Stapels auf das Bild.")
                               + entry("tooltip K_vignette 0", "Stellt „Radius“ des Operators „Vignettierung“ ein."))
                         + kPicker));
        // English as the German names left it: the picker's context first,
        // an entry the German file no longer has, a new control and operator missing.
        write("tips_en_GB.ts",
              tsFile("en_GB",
                     kPicker
                         + block("PPOperators.xml",
                                 entry("tooltip K_soften", "The operator “Entrauschen (soften)” acts on the picture in stack order.")
                                     + entry("tooltip gone", "Gone.")
                                     + entry("tooltip K_soften 0",
                                             "Sets the “Schärfe” control of the operator “Entrauschen (soften)”.")
                                     + entry("tooltip K_soften 2", "Sets the “Intensität” control of the operator "
                                                                   "“Entrauschen (soften)”: below 50 % darker.")
                                     + entry("tooltip layer mode",
                                             "How the result of “Entrauschen (soften)” is combined with “Rot”."))));
    }

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    void write(const char *name, const QByteArray &content)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray read(const char *name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs the tool; its exit code, standard output and error.
    int run(bool check, QByteArray *output = nullptr, QByteArray *errors = nullptr)
    {
        QProcess tool;
        QStringList args{"--catalogue", path("PPOperators.xml"), "--names", path("names_en_GB.ts"),
                         "--german",    path("tips_de_DE.ts"),   "--english", path("tips_en_GB.ts")};
        if (check)
            args << "--check";
        tool.start(QStringLiteral(TAVINOR_TOOLTIPWORDING), args);
        EXPECT_TRUE(tool.waitForFinished(30000));
        if (output)
            *output = tool.readAllStandardOutput();
        if (errors)
            *errors = tool.readAllStandardError();
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }

    QTemporaryDir m_dir;
};

TEST_F(TooltipWordingTest, WordsTheEnglishTipsWithTheEnglishNames)
{
    const QByteArray before = read("tips_en_GB.ts");
    QByteArray output;
    EXPECT_EQ(run(true, &output), 1);
    EXPECT_EQ(read("tips_en_GB.ts"), before) << "the check wrote";
    for (const char *stale : {"stale PPOperators.xml | tooltip K_soften\n", "stale PPOperators.xml | tooltip K_soften 1\n",
                              "stale PPOperators.xml | tooltip gone: the German file has no such entry"})
        EXPECT_TRUE(output.contains(stale)) << stale << "\n" << output.constData();

    ASSERT_EQ(run(false, &output), 0) << output.constData();
    // In the German order; the other context stays in front, byte for byte.
    const QByteArray expected = tsFile(
        "en_GB",
        kPicker
            + block("PPOperators.xml",
                    entry("tooltip K_soften", "The operator “Denoise (soften)” acts on the picture in stack order.")
                        + entry("tooltip K_soften 0", "Sets the “Sharpness” control of the operator “Denoise (soften)”.")
                        + entry("tooltip K_soften 1", "Sets the “Light &amp; &quot;shadow&quot;” control of the "
                                                      "operator “Denoise (soften)”.")
                        + entry("tooltip K_soften 2",
                                "Sets the “Intensity” control of the operator “Denoise (soften)”: below 50 % darker.")
                        + entry("tooltip layer mode", "How the result of “Denoise (soften)” is combined with “Rot”.")
                        + entry("tooltip K_vignette", "The operator “Vignetting” acts on the picture in stack order.")
                        + entry("tooltip K_vignette 0", "Sets the “Radius” control of the operator “Vignetting”.")));
    EXPECT_EQ(QString::fromUtf8(read("tips_en_GB.ts")), QString::fromUtf8(expected));

    // Done: the check passes and a second run changes nothing.
    EXPECT_EQ(run(true, &output), 0) << output.constData();
    EXPECT_EQ(run(false, &output), 0);
    EXPECT_TRUE(output.contains("up to date")) << output.constData();
    EXPECT_EQ(read("tips_en_GB.ts"), expected);
}

// Each of these stops the run before anything is written.
TEST_F(TooltipWordingTest, EntriesThatCannotBeWordedStopTheRun)
{
    const struct {
        const char *file;
        QByteArray from, to;
        const char *message;
    } cases[] = {
        {"names_en_GB.ts", entry("Intensität", "Intensity"), "",
         "tooltip K_soften 2: „Intensität“ has no English name"},
        {"tips_de_DE.ts", "Stellt „Schärfe“", "Stellt „Schärfen“",
         "tooltip K_soften 0: the German wording does not name the catalogue's control „Schärfe“"},
        {"tips_de_DE.ts", "Der Operator „Vignettierung“", "Der Operator „Vignette“",
         "tooltip K_vignette: the German wording does not name the catalogue's operator „Vignettierung“"},
        {"tips_en_GB.ts", ": below 50 % darker.", ".", "tooltip K_soften 2: the German wording goes on after the names"},
        {"tips_en_GB.ts", "How the result of “Entrauschen (soften)” is combined with “Rot”.", "",
         "tooltip layer mode: written by hand and without English wording"},
    };
    const QByteArray english = read("tips_en_GB.ts");
    for (const auto &c : cases) {
        const QByteArray original = read(c.file);
        QByteArray changed = original;
        changed.replace(c.from, c.to);
        ASSERT_NE(changed, original) << c.message;
        write(c.file, changed);

        QByteArray errors;
        EXPECT_EQ(run(false, nullptr, &errors), 1) << c.message;
        EXPECT_TRUE(errors.contains(c.message)) << c.message << "\n" << errors.constData();
        if (qstrcmp(c.file, "tips_en_GB.ts") != 0)
            EXPECT_EQ(read("tips_en_GB.ts"), english) << c.message;
        else
            EXPECT_EQ(read("tips_en_GB.ts"), changed) << c.message;
        write(c.file, original);
    }
}

} // namespace tooltipwordingtest
