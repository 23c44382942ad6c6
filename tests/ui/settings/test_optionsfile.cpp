// options.ini: the first start, reading stored and damaged values, the
// whole-file write and its failure, and Cancel.
#include "optionsfixture.h"

#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include "core/settingsfile.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

const QStringList kAllKeys = {
    "paths/projects", "paths/series", "paths/single", "paths/results", "paths/presets",
    "external/useoriginalpath", "external/saveformat", "external/editor", "external/editor_cs6",
    "external/editor_lr4", "external/editor_ele11", "external/index", "external/exportprefix",
    "external/exportsuffix", "gamma/value", "gamma/view", "OpenCL/activated", "compression/undosave",
    "compression/undoamountindex", "compression/undosafetymem", "ToolTips/enabled",
    "ProgressBar/m_pProgressBarComboBox", "fileformat/m_pFFjpgQualitySlider",
    "fileformat/m_pFFjpgProgressiveCheckBox", "fileformat/m_pFFjpgOptimizeCheckBox",
    "fileformat/m_pFFtifCompressionComboBox", "fileformat/m_pFFpngCompressionComboBox",
    "fileformat/m_pFFpngInterlaceCheckBox", "automatics/m_pAutoFirstImageComboBox",
    "automatics/m_pResetGrainEngineCheckBox", "automatics/m_pAutoDenoiseCheckBox",
    "automatics/m_pAutoSafeBoxCheckBox", "automatics/m_pAutoInfoBoxCheckBox", "automatics/m_pAutoUndoRAWCheckBox",
    "automatics/m_pAutoUndoHDRpaintCheckBox", "automatics/m_pAutoUndoStencilCheckBox",
    "automatics/m_pAutoUndoSelectivePaintCheckBox", "automatics/m_pAutoRawDevOnImportCheckBox",
    "automatics/m_pAutoSaveImageCropWindowCheckBox", "automatics/m_pBatchRecsursiveCheckBox",
    "automatics/m_pBatchAutoLoadCheckBox"};

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

class OptionsFileTest : public OptionsWindowTest
{
protected:
    void writeStored(const QByteArray &content)
    {
        QDir().mkpath(home.path() + "/Tavinor");
        QFile file(userFile("options.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray stored() const
    {
        QFile file(userFile("options.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QVariant storedValue(const char *key) const
    {
        return QSettings(userFile("options.ini"), QSettings::IniFormat).value(key);
    }
};

TEST_F(OptionsFileTest, FirstStartWritesTheDefaults)
{
    ASSERT_FALSE(QFile::exists(userFile("options.ini")));
    HDROptionsWindow &dialog = build();
    QSettings file(userFile("options.ini"), QSettings::IniFormat);
    EXPECT_EQ(sorted(file.allKeys()), sorted(kAllKeys));

    const std::pair<const char *, QVariant> expected[] = {
        {"paths/results", ""},
        {"external/useoriginalpath", true},
        {"external/saveformat", 2},
        {"external/editor", ""},
        {"external/editor_cs6", "com.adobe.photoshop"},
        {"external/editor_lr4", "com.adobe.lightroom6"},
        {"external/editor_ele11", "com.adobe.photoshopelements"},
        {"external/index", 1},
        {"external/exportprefix", ""},
        {"external/exportsuffix", "Tavinor"},
        {"gamma/value", 2.2},
        {"gamma/view", false},
        {"OpenCL/activated", 0},
        {"compression/undosave", true},
        {"compression/undoamountindex", 5},
        {"ToolTips/enabled", 2},
        {"ProgressBar/m_pProgressBarComboBox", 3},
        {"fileformat/m_pFFjpgQualitySlider", double(float(85) / float(90))},
        {"fileformat/m_pFFtifCompressionComboBox", 3},
        {"fileformat/m_pFFpngCompressionComboBox", 2},
        {"automatics/m_pAutoFirstImageComboBox", 1},
        {"automatics/m_pAutoDenoiseCheckBox", true},
        {"automatics/m_pAutoSafeBoxCheckBox", true},
        {"automatics/m_pAutoUndoRAWCheckBox", false},
        {"automatics/m_pAutoSaveImageCropWindowCheckBox", true},
        {"automatics/m_pBatchRecsursiveCheckBox", false},
    };
    for (const auto &[key, value] : expected) {
        const QVariant read = file.value(key);
        if (value.metaType().id() == QMetaType::Double)
            EXPECT_NEAR(read.toDouble(), value.toDouble(), 1e-6) << key;
        else
            EXPECT_EQ(read.toString(), value.toString()) << key;
    }

    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 2.2f);
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 1);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    EXPECT_TRUE(host.boxes.isEmpty());
    EXPECT_FALSE(dialog.m_pApplyButton->isEnabled());
    EXPECT_EQ(dialog.m_uiExternalIndex, 1u);
    EXPECT_TRUE(dialog.m_pExternalCheckBoxes[1]->isChecked());
    EXPECT_EQ(dialog.m_pFFjpgQualitySlider->GetValueInt(), 95);
    EXPECT_EQ(dialog.m_pLuminancePresetsComboBox->currentIndex(), 3);
    EXPECT_TRUE(dialog.m_pSampleRateButtons[1]->isChecked());
    EXPECT_FALSE(dialog.m_pQualityLabel->pixmap().isNull());
    EXPECT_FALSE(dialog.m_pLuminanceGrayLabel->pixmap().isNull());
    EXPECT_EQ(host.autoDenoise.value(0), true);
    // No scratch file is left beside it.
    EXPECT_EQ(QDir(home.path() + "/Tavinor").entryList({"options.ini*"}, QDir::Files), QStringList({"options.ini"}));
}

TEST_F(OptionsFileTest, StoredValuesWinAndDamagedOnesAreRefused)
{
    writeStored("[external]\n"
                "index=7\n"
                "saveformat=9\n"
                "editor=\"a;b\"\n"
                "editor_cs6=org.gimp.GIMP.desktop\n"
                "exportprefix=Bild\n"
                "[fileformat]\n"
                "m_pFFjpgQualitySlider=@Variant(\\0\\0\\0\\x87?\\0\\0\\0)\n"
                "[automatics]\n"
                "m_pAutoSafeBoxCheckBox=false\n"
                "m_pBatchAutoLoadCheckBox=true\n"
                "[gamma]\n"
                "value=nan\n"
                "[paths]\n"
                "projects=/tmp/projekte\n"
                "single=a, b\n"
                "[fremd]\n"
                "schluessel=1\n");
    HDROptionsWindow &dialog = build();

    EXPECT_EQ(dialog.m_uiExternalIndex, 0u);
    for (int k = 0; k < HDROptionsWindow::kExternalCount; ++k)
        EXPECT_EQ(dialog.m_pExternalCheckBoxes[k]->isChecked(), k == 0) << k;
    EXPECT_EQ(dialog.m_pExportFormatComboBox->currentIndex(), 2);
    EXPECT_TRUE(dialog.m_pExternalLineEdits[0]->text().isEmpty());
    EXPECT_EQ(dialog.m_pExternalLineEdits[1]->text(), "org.gimp.GIMP.desktop");
    EXPECT_EQ(dialog.m_pExternalLineEdits[2]->text(), "com.adobe.lightroom6"); // absent: the default stays
    EXPECT_EQ(dialog.m_pExportPrefixLineEdit->text(), "Bild");
    EXPECT_EQ(dialog.m_pFFjpgQualitySlider->GetValueInt(), 55);
    EXPECT_FALSE(dialog.m_pAutoSafeBoxCheckBox->isChecked());
    EXPECT_TRUE(dialog.m_pBatchAutoLoadCheckBox->isChecked());
    EXPECT_DOUBLE_EQ(dialog.m_pGammaSpinBox->value(), 2.2);
    EXPECT_EQ(dialog.m_pPathLineEdits[HDROptionsWindow::PATH_PROJECTS]->text(), "/tmp/projekte");
    EXPECT_TRUE(dialog.m_pPathLineEdits[HDROptionsWindow::PATH_SINGLE]->text().isEmpty());
    EXPECT_EQ(host.boxes, QStringList({"|Das Abschalten der Sicherheitsabfragen ist gefährlich."}));

    // The write at the end of the build: 41 keys, the index mended.
    QSettings file(userFile("options.ini"), QSettings::IniFormat);
    EXPECT_EQ(sorted(file.allKeys()), sorted(kAllKeys));
    EXPECT_EQ(file.value("external/index").toInt(), 0);
    EXPECT_EQ(file.value("external/saveformat").toInt(), 2);
    EXPECT_NEAR(file.value("fileformat/m_pFFjpgQualitySlider").toDouble(), 0.5, 1e-6);
}

TEST_F(OptionsFileTest, AbsentKeysFollowTheirRules)
{
    writeStored("[external]\nexportsuffix=\n[gamma]\nview=true\n");
    {
        HDROptionsWindow &dialog = build();
        EXPECT_TRUE(dialog.m_pExportSuffixLineEdit->text().isEmpty());
        EXPECT_TRUE(dialog.m_pGammaViewCheckBox->isChecked());
    }
    window.reset();
    writeStored("[paths]\nseries=/x\n[automatics]\nm_pAutoDenoiseCheckBox=false\nm_pAutoInfoBoxCheckBox=false\n"
                "[ProgressBar]\nm_pProgressBarComboBox=1\n");
    HDROptionsWindow &first = build();
    first.m_pPathLineEdits[HDROptionsWindow::PATH_RESULTS]->setText("/ergebnisse");
    first.m_pProgressBarComboBox->setCurrentIndex(0);
    EXPECT_FALSE(first.m_pAutoDenoiseCheckBox->isChecked());
    EXPECT_EQ(first.m_pPathLineEdits[HDROptionsWindow::PATH_SERIES]->text(), "/x");
    window.reset();

    writeStored("[ProgressBar]\nm_pProgressBarComboBox=1\n");
    HDROptionsWindow &dialog = build();
    EXPECT_TRUE(dialog.m_pPathLineEdits[HDROptionsWindow::PATH_RESULTS]->text().isEmpty());
    EXPECT_EQ(dialog.m_pExportSuffixLineEdit->text(), "Tavinor");
    EXPECT_TRUE(dialog.m_pAutoDenoiseCheckBox->isChecked());
    EXPECT_TRUE(dialog.m_pAutoInfoBoxCheckBox->isChecked());
    EXPECT_FALSE(dialog.m_pGammaViewCheckBox->isChecked());
    EXPECT_EQ(dialog.m_pProgressBarComboBox->currentIndex(), 1);
    window.reset();

    writeStored("[gamma]\nvalue=3.5\n");
    HDROptionsWindow &last = build();
    EXPECT_EQ(last.m_pProgressBarComboBox->currentIndex(), 3);
    EXPECT_DOUBLE_EQ(last.m_pGammaSpinBox->value(), 3.5);
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 3.5f);
}

TEST_F(OptionsFileTest, StoredOpenCLIsIgnoredInProcessorMode)
{
    writeStored("[OpenCL]\nactivated=2\n");
    HDROptionsWindow &dialog = build();
    EXPECT_FALSE(dialog.m_pOpenCLCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    EXPECT_EQ(storedValue("OpenCL/activated").toInt(), 0);
}

TEST_F(OptionsFileTest, ApplyHandsOnAndStores)
{
    HDROptionsWindow &dialog = build();
    dialog.m_pUndoSaveCheckBox->click(); // handed on at once
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 0);
    EXPECT_TRUE(dialog.m_pApplyButton->isEnabled());
    dialog.m_pGammaSpinBox->setValue(1.8);
    dialog.m_pAutoDenoiseCheckBox->setChecked(false);
    dialog.m_pApplyButton->click();
    EXPECT_TRUE(dialog.m_bSettingsApplied);
    EXPECT_FALSE(dialog.m_pApplyButton->isEnabled());
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 1.8f);
    EXPECT_EQ(storedValue("compression/undosave").toBool(), false);
    EXPECT_EQ(host.autoDenoise.last(), false);
    EXPECT_EQ(COptions::getInstance()->m_strLocale, "en_GB");
}

bool failingRename(const QString &, const QString &) { return false; }

TEST_F(OptionsFileTest, FailedWriteIsReportedAndKeepsTheOldFile)
{
    HDROptionsWindow &dialog = build();
    const QByteArray before = stored();
    ASSERT_FALSE(before.isEmpty());

    SetSettingsFileReplace(&failingRename);
    dialog.m_pExportPrefixLineEdit->setText("Neu");
    testing::internal::CaptureStdout();
    dialog.applyClicked();
    const std::string out = testing::internal::GetCapturedStdout();
    SetSettingsFileReplace(nullptr);

    EXPECT_EQ(stored(), before);
    EXPECT_NE(out.find("HDROptionsWindow::applyClicked() -> Cannot write "), std::string::npos) << out;
    EXPECT_EQ(host.boxes, QStringList({"Warnung|Die Einstellungen konnten nicht gespeichert werden."}));
    EXPECT_TRUE(dialog.m_pApplyButton->isEnabled());
    EXPECT_EQ(QDir(home.path() + "/Tavinor").entryList({"options.ini*"}, QDir::Files), QStringList({"options.ini"}));
}

TEST_F(OptionsFileTest, CancelRestoresEveryStoredControl)
{
    writeStored("[external]\nexportprefix=Alt\nindex=2\n[compression]\nundoamountindex=1\n"
                "[fileformat]\nm_pFFjpgQualitySlider=0.25\n[automatics]\nm_pAutoUndoRAWCheckBox=true\n");
    HDROptionsWindow &dialog = build();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const int jpg = dialog.m_pFFjpgQualitySlider->GetValueInt();

    dialog.m_pPathLineEdits[0]->setText("/anders");
    dialog.m_pExportPrefixLineEdit->setText("Neu");
    dialog.m_pExternalCheckBoxes[3]->click();
    dialog.m_pUndoMaxAmount->setCurrentIndex(4);
    dialog.m_pFFjpgQualitySlider->SetValueInt(70);
    dialog.m_pAutoUndoRAWCheckBox->setChecked(false);
    dialog.m_pFFtifCompressionComboBox->setCurrentIndex(0);
    ASSERT_EQ(dialog.m_uiExternalIndex, 3u);

    dialog.m_pCancelButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.m_pPathLineEdits[0]->text().isEmpty());
    EXPECT_EQ(dialog.m_pExportPrefixLineEdit->text(), "Alt");
    EXPECT_EQ(dialog.m_uiExternalIndex, 2u);
    EXPECT_TRUE(dialog.m_pExternalCheckBoxes[2]->isChecked());
    EXPECT_FALSE(dialog.m_pExternalCheckBoxes[3]->isChecked());
    EXPECT_EQ(dialog.m_pUndoMaxAmount->currentIndex(), 1);
    EXPECT_EQ(dialog.m_pFFjpgQualitySlider->GetValueInt(), jpg);
    EXPECT_TRUE(dialog.m_pAutoUndoRAWCheckBox->isChecked());
    EXPECT_EQ(dialog.m_pFFtifCompressionComboBox->currentIndex(), 3);
    EXPECT_FALSE(dialog.m_bSettingsApplied);
    EXPECT_EQ(storedValue("external/exportprefix").toString(), "Alt");
}

TEST_F(OptionsFileTest, DefaultsResetOnlyTheShownTab)
{
    HDROptionsWindow &dialog = build();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.m_pTabWidget->setCurrentIndex(1);
    for (GUI::QLineEditExt *edit : dialog.m_pExternalLineEdits)
        edit->clear();
    dialog.m_pExportSuffixLineEdit->setText("X");
    dialog.m_pFFtifCompressionComboBox->setCurrentIndex(0);

    dialog.m_pDefaultButton->click();
    EXPECT_EQ(dialog.m_pExternalLineEdits[1]->text(), "com.adobe.photoshop");
    EXPECT_EQ(dialog.m_uiExternalIndex, 1u);
    EXPECT_EQ(dialog.m_pExportSuffixLineEdit->text(), "Tavinor");
    EXPECT_EQ(dialog.m_pFFtifCompressionComboBox->currentIndex(), 0); // another tab
    EXPECT_EQ(storedValue("external/exportsuffix").toString(), "Tavinor"); // nothing written yet either
    EXPECT_TRUE(dialog.m_pApplyButton->isEnabled());
}

} // namespace
