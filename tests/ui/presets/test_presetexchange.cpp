// Presets between installations (the import check, the report, export) and
// the combination window.
#include "presetfixture.h"

#include "ui/presets/hdrpresetcombinewindow.h"
#include "ui/widgets/controls.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

const QByteArray kOperator = "\n[Operator_000000]\nKernel=MP_calcPixelColorVibrance\neType=4\nbActive=true\n";

class PresetExchange : public PresetBrowser
{
protected:
    void SetUp() override
    {
        PresetBrowser::SetUp();
        ASSERT_TRUE(outside.isValid());
        writePreset(shipped("tavinpp_v3_a.ini"), "Eins", "web", {}, 100);
        writePreset(userFile("tavinpp_vu_000000.ini"), "Mein", "user", {}, 200);
    }
    QString outsideFile(const QString &name) const { return outside.filePath(name); }
    QTemporaryDir outside;
};

TEST_F(PresetExchange, ImportCheckGivesItsCodes)
{
    struct Case {
        const char *name;
        QByteArray text;
        int code;
    };
    const Case cases[] = {
        {"no_stamp_no_category.ini", "[General]\nDisplayName=X\n" + kOperator, 3},
        {"no_stamp.ini", "[General]\nDisplayName=X\nCategory=web\n" + kOperator, 1},
        {"no_name.ini", "[General]\nTimeStamp=5\nCategory=web\n" + kOperator, 2},
        {"own_version.ini",
         "[General]\nTimeStamp=5\nDisplayName=X\nCategory=web\nVersionMajor=2\nVersionMinor=27\nVersionBuild=2713\n"
         "VersionFamily=5\n" + kOperator, 0},
        {"newer_build.ini",
         "[General]\nTimeStamp=5\nDisplayName=X\nCategory=web\nVersionMajor=2\nVersionMinor=27\nVersionBuild=2714\n"
         "VersionFamily=5\n" + kOperator, 4},
        {"huge_version.ini",
         "[General]\nTimeStamp=5\nDisplayName=X\nCategory=web\nVersionMajor=2147483647\nVersionMinor=0\n"
         "VersionBuild=0\nVersionFamily=5\n" + kOperator, 4},
        {"some_version_keys.ini",
         "[General]\nTimeStamp=5\nDisplayName=X\nCategory=web\nVersionMajor=9\nVersionBuild=9999\n" + kOperator, 0},
        {"other_family.ini",
         "[General]\nTimeStamp=5\nDisplayName=X\nVersionMajor=2\nVersionMinor=27\nVersionBuild=2713\n"
         "VersionFamily=4\n" + kOperator, 4},
        {"tavinpp_va_addon.ini", "[General]\nTimeStamp=5\nDisplayName=X\nCategory=web\n" + kOperator, 6},
        {"installed.ini", "[General]\nTimeStamp=200\nDisplayName=Mein\nCategory=user\n" + kOperator, 5},
        {"cut_off.ini", "[General]\nTimeStamp=5\nDisplayName=X\nCategory=web\n[Operator_000000]\nKernel=MP_calcPix",
         3},
    };
    makeDock();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeText(outsideFile(c.name), c.text);
        EXPECT_EQ(dock->CheckSettingsImportable(outsideFile(c.name)), c.code);
    }
}

TEST_F(PresetExchange, ImportReportsEachFileAndCopiesOnlyGoodOnes)
{
    writeText(outsideFile("good.ini"), "[General]\nTimeStamp=77\nDisplayName=Gut\nCategory=user\n" + kOperator);
    writeText(outsideFile("bad.ini"), "[General]\nDisplayName=Schlecht\n" + kOperator);
    makeDock();
    widgets.openFilesAnswer = {outsideFile("good.ini"), outsideFile("bad.ini")};
    dock->importButtonClicked();
    ASSERT_EQ(widgets.boxTexts.size(), 1);
    // The colours are the scheme's, asked of the host (this one leaves the tokens).
    EXPECT_EQ(widgets.boxTexts[0], QStringLiteral("<font color=\"#STYLE_GREENTEXT\">Importierte Presets:<br/> - good.ini</font>"
                                                  "<br/><br/><font color=\"#STYLE_REDTEXT\">Fehlerhafte Presets:<br/> - "
                                                  "bad.ini</font>"));
    EXPECT_EQ(readFile(userFile("tavinpp_vu_000001.ini")), readFile(outsideFile("good.ini")));
    EXPECT_EQ(dock->GetPresetCount(), 3);
    EXPECT_EQ(host.statistics.value("m_iPresetsImported"), 1);

    writeText(outsideFile("a<b>.ini"), "[General]\nDisplayName=X\n" + kOperator);
    widgets.openFilesAnswer = {outsideFile("good.ini"), outsideFile("a<b>.ini")};
    dock->importButtonClicked();
    EXPECT_EQ(widgets.boxTexts[1],
              QStringLiteral("<font color=\"#STYLE_REDTEXT\">Bereits vorhandene Presets:<br/> - good.ini</font><br/><br/>"
                             "<font color=\"#STYLE_REDTEXT\">Fehlerhafte Presets:<br/> - a&lt;b&gt;.ini</font>"));
    EXPECT_EQ(dock->GetPresetCount(), 3);
    EXPECT_FALSE(QFile::exists(userFile("tavinpp_vu_000002.ini")));
}

TEST_F(PresetExchange, ExportedShippedPresetImportsAsANewUserPreset)
{
    makeDock();
    dock->LabelClicked(dock->GetPresetGroupBox(0));
    widgets.saveFileAnswer = outsideFile("export.ini");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    dock->exportButtonClicked();
    EXPECT_TRUE(widgets.lastSuggested.endsWith("/web Eins"));
    QSettings exported(outsideFile("export.ini"), QSettings::IniFormat);
    EXPECT_EQ(exported.value("Category").toString(), QStringLiteral("user"));
    EXPECT_GE(exported.value("TimeStamp").toLongLong(), now);
    EXPECT_EQ(dock->GetPresetGroupBox(0)->m_pPostProcessing->GetCategory(), QStringLiteral("web"));
    EXPECT_EQ(dock->CheckSettingsImportable(outsideFile("export.ini")), 0);

    // A name with separators is never offered as a path elsewhere.
    dock->GetPresetGroupBox(0)->m_pPostProcessing->SetDisplayName("../../etc/x:y");
    dock->exportButtonClicked();
    EXPECT_TRUE(widgets.lastSuggested.endsWith("/web .._.._etc_x_y"));

    // A write that fails is reported.
    widgets.saveFileAnswer = outsideFile("missing/folder/x.ini");
    dock->exportButtonClicked();
    ASSERT_FALSE(widgets.boxTexts.isEmpty());
    EXPECT_TRUE(widgets.boxTexts.last().contains("nicht exportiert"));
}

class CombineWindow : public PresetExchange
{
protected:
    void TearDown() override
    {
        window.reset();
        PresetExchange::TearDown();
    }
    HDRPresetCombineWindow *open()
    {
        window = std::make_unique<HDRPresetCombineWindow>(nullptr, dock.get());
        window->show();
        return window.get();
    }
    std::unique_ptr<HDRPresetCombineWindow> window;
};

TEST_F(CombineWindow, SamePresetTwiceCancelLeavesNoFile)
{
    writeText(shipped("tavinpp_v3_z.ini"),
              "[General]\nDisplayName=Kaputt\nCategory=web\n[Operator_000000]\nKernel=MP_calcPixelNoSuchThing\n");
    makeDock();
    const QStringList before = userFiles();
    open();
    ASSERT_EQ(window->ComboBoxA()->count(), 2);      // the preset with a missing operator is not offered
    EXPECT_EQ(window->ComboBoxA()->itemText(0), QStringLiteral("web Eins"));
    EXPECT_EQ(window->ComboBoxA()->itemText(1), QStringLiteral("user Mein"));
    CPostProcessing *result = window->ResultGroupBox()->m_pPostProcessing;
    EXPECT_EQ(result->GetDisplayName(), QStringLiteral("Eins + Eins"));
    EXPECT_EQ(result->m_vecOperators.size(), 2);
    EXPECT_EQ(result->GetCategory(), QStringLiteral("user"));

    window->ComboBoxB()->setCurrentIndex(1);
    EXPECT_EQ(result->GetDisplayName(), QStringLiteral("Eins + Mein"));
    window->cancelClicked();
    EXPECT_EQ(userFiles(), before);
    EXPECT_EQ(dock->GetPresetCount(), 3);
}

TEST_F(CombineWindow, ConfirmedWithAnEmptyNameGetsAnUnusedTimeStamp)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < 5; ++i)
        writePreset(userFile(QStringLiteral("tavinpp_vu_00001%1.ini").arg(i)), "U", "user", {},
                    unsigned(now - 1 + i));
    makeDock();
    open();
    const QString path = window->ResultPath();
    host.inputText = QString();
    window->confirmClicked();
    EXPECT_FALSE(window->isVisible());
    QSettings stored(path, QSettings::IniFormat);
    EXPECT_EQ(stored.value("DisplayName").toString(), QString());
    const unsigned int stamp = stored.value("TimeStamp").toUInt();
    for (int i = 0; i < dock->GetPresetCount() - 1; ++i)
        EXPECT_NE(dock->GetPresetGroupBox(i)->m_pPostProcessing->GetTimeStamp(), stamp) << i;
    EXPECT_EQ(dock->GetPresetGroupBox(unsigned(dock->GetPresetCount() - 1))->m_pPostProcessing->GetSettingsPath(), path);
    EXPECT_FALSE(QFile::exists(userFile("_tempA.ini")));
    EXPECT_FALSE(QFile::exists(userFile("_tempB.ini")));
    EXPECT_EQ(host.statistics.value("m_iPresetCreated"), 1);
}

} // namespace
