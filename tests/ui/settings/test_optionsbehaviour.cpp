// What the settings dialog does while the user edits it, and what the rest
// of the program reads from it.
#include "optionsfixture.h"

#include "ui/widgets/controls.h"
#include "ui/widgets/dialogbase.h"
#include "ui/widgets/hdrslider.h"

#include "core/progressservices.h"
#include "stack/processinghost.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

class OptionsBehaviourTest : public OptionsWindowTest
{
protected:
    void SetUp() override
    {
        OptionsWindowTest::SetUp();
        HDROptionsWindow &dialog = build();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        host.boxes.clear();
    }
    HDROptionsWindow &dialog() { return *window; }

    // Types a value into a labelled slider's box and confirms it.
    static void typeValue(HDRSlider *slider, int value)
    {
        slider->ValueBox()->selectAll();
        QTest::keyClicks(slider->ValueBox(), QString::number(value));
        QTest::keyClick(slider->ValueBox(), Qt::Key_Return);
    }
    std::array<float, 3> weights()
    {
        return {dialog().m_pLuminanceRSlider->GetValueF(), dialog().m_pLuminanceGSlider->GetValueF(),
                dialog().m_pLuminanceBSlider->GetValueF()};
    }
};

TEST_F(OptionsBehaviourTest, ExportNamesAreCleanedAndPreviewed)
{
    HDROptionsWindow &d = dialog();
    d.m_pTabWidget->setCurrentIndex(1);
    ASSERT_TRUE(d.m_pExportPrefixLineEdit->isVisible());
    d.m_pExportPrefixLineEdit->setFocus();
    QTest::keyClicks(d.m_pExportPrefixLineEdit, QStringLiteral("Bild/01"));
    QTest::sendKeyEvent(QTest::Click, d.m_pExportPrefixLineEdit, Qt::Key_Adiaeresis, QStringLiteral("ä"),
                        Qt::NoModifier);
    EXPECT_EQ(d.m_pExportPrefixLineEdit->text(), "Bild_01_");
    EXPECT_EQ(d.m_pSuffixInfoLabel->text(), "-> <b>Bild_01__Dateiname_Tavinor.tiff</b>");
    EXPECT_TRUE(d.m_pApplyButton->isEnabled());

    d.m_pExportPrefixLineEdit->clear();
    d.m_pExportSuffixLineEdit->clear();
    EXPECT_EQ(d.m_pSuffixInfoLabel->text(), "-> <b>Dateiname.tiff</b>");
    d.m_pExportPrefixLineEdit->setText("A (1)+#");
    d.m_pExportSuffixLineEdit->setText("Tavinor");
    d.m_pExportFormatComboBox->setCurrentIndex(1);
    EXPECT_EQ(d.m_pSuffixInfoLabel->text(), "-> <b>A (1)+#_Dateiname_Tavinor.jpg</b>");

    d.m_pUseOriginalPathCheckBox->click();
    for (QWidget *w : std::initializer_list<QWidget *>{d.m_pExportPrefixLabel, d.m_pExportPrefixLineEdit,
                                                       d.m_pExportSuffixLabel, d.m_pExportSuffixLineEdit,
                                                       d.m_pSuffixInfoLabel})
        EXPECT_FALSE(w->isVisible());
}

TEST_F(OptionsBehaviourTest, LuminanceWeightsKeepTheirSum)
{
    HDROptionsWindow &d = dialog();
    EXPECT_EQ(weights(), (std::array<float, 3>{0.21f, 0.72f, 0.07f})); // "HDTV" as the defaults chose it

    d.m_pLuminanceRSlider->InnerSlider()->setFocus();
    QTest::keyClick(d.m_pLuminanceRSlider->InnerSlider(), Qt::Key_End);
    EXPECT_EQ(weights(), (std::array<float, 3>{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(d.m_pLuminancePresetsComboBox->currentText(), "Benutzer");

    typeValue(d.m_pLuminanceRSlider, 40);
    EXPECT_EQ(weights(), (std::array<float, 3>{0.4f, 0.3f, 0.3f}));

    // The other two share the rest in their proportion.
    typeValue(d.m_pLuminanceBSlider, 70); // 0.3 * 0.4 / 0.7 and 0.3 * 0.3 / 0.7, truncated to the slider
    EXPECT_EQ(weights(), (std::array<float, 3>{0.17f, 0.12f, 0.71f}));

    const QImage before = d.m_pLuminanceGrayLabel->pixmap().toImage();
    d.m_pLuminancePresetsComboBox->setCurrentIndex(3);
    EXPECT_EQ(weights(), (std::array<float, 3>{0.21f, 0.72f, 0.07f}));
    EXPECT_NE(d.m_pLuminanceGrayLabel->pixmap().toImage(), before);
    d.m_pLuminancePresetsComboBox->setCurrentIndex(0);
    EXPECT_EQ(weights(), (std::array<float, 3>{0.21f, 0.72f, 0.07f}));

    // What the engine gets is what the sliders hold.
    d.SetLuminanceRGBSliderValues(0.5f, 0.25f, 0.25f);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.25f);
    EXPECT_EQ(d.m_pLuminancePresetsComboBox->currentIndex(), 0);
    MP_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
    GetProcessingHost()->SetLuminanceRGBBySliderValues(); // the default host asks the dialog
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
}

TEST_F(OptionsBehaviourTest, OneEditorBoxStaysTicked)
{
    HDROptionsWindow &d = dialog();
    d.m_pTabWidget->setCurrentIndex(1);
    d.m_pExternalCheckBoxes[2]->click();
    EXPECT_EQ(d.m_uiExternalIndex, 2u);
    EXPECT_FALSE(d.m_pExternalCheckBoxes[1]->isChecked());
    d.m_pExternalCheckBoxes[2]->click(); // the ticked one: back to slot 0
    EXPECT_EQ(d.m_uiExternalIndex, 0u);
    for (int k = 0; k < HDROptionsWindow::kExternalCount; ++k)
        EXPECT_EQ(d.m_pExternalCheckBoxes[k]->isChecked(), k == 0) << k;

    d.SetExternalCheckboxByIndex(4);
    EXPECT_EQ(d.m_uiExternalIndex, 0u);
    d.SetExternalCheckboxByIndex(3);
    EXPECT_EQ(d.m_uiExternalIndex, 3u);
    EXPECT_TRUE(d.m_pExternalCheckBoxes[3]->isChecked());
    EXPECT_EQ(d.GetExternal(HDROptionsWindow::EXTERNAL_EDITOR_ELE11), "com.adobe.photoshopelements");
}

TEST_F(OptionsBehaviourTest, PickingAnEditorKeepsAnIdOrAnExecutable)
{
    HDROptionsWindow &d = dialog();
    d.m_pTabWidget->setCurrentIndex(1);
    QTemporaryDir programs;
    auto write = [&programs](const QString &name, const QByteArray &content, bool executable) {
        QFile file(programs.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        return file.fileName();
    };
    const QString entry = write("org.example.Bild.desktop", "[Desktop Entry]\nType=Application\nExec=bild %F\n", false);
    const QString tool = write("bild-tool", "#!/bin/sh\n", true);
    const QString text = write("notiz.txt", "nichts", false);

    host.chosenPath = entry;
    d.m_pExternalButtons[2]->click();
    EXPECT_EQ(d.m_pExternalLineEdits[2]->text(), "org.example.Bild.desktop");
    EXPECT_EQ(host.dialogStarts.value(0), "Programm auswählen|com.adobe.lightroom6");

    host.chosenPath = tool;
    d.m_pExternalButtons[0]->click();
    EXPECT_EQ(d.m_pExternalLineEdits[0]->text(), tool);

    host.chosenPath = text;
    d.m_pExternalButtons[0]->click();
    EXPECT_EQ(d.m_pExternalLineEdits[0]->text(), tool);
    EXPECT_EQ(host.boxes, QStringList({"Warnung|BundleIndentifier nicht gefuneden"}));

    host.chosenPath.clear(); // nothing chosen
    d.m_pExternalButtons[0]->click();
    EXPECT_EQ(d.m_pExternalLineEdits[0]->text(), tool);
    EXPECT_EQ(host.boxes.size(), 1);

    EXPECT_TRUE(HDROptionsWindow::IsValidExternalEditor("com.adobe.photoshop"));
    EXPECT_FALSE(HDROptionsWindow::IsValidExternalEditor("a;b"));
    EXPECT_FALSE(HDROptionsWindow::IsValidExternalEditor("rm -rf ~"));
    EXPECT_FALSE(HDROptionsWindow::IsValidExternalEditor(text));
}

TEST_F(OptionsBehaviourTest, FoldersFromTheFolderDialogAndGetPath)
{
    HDROptionsWindow &d = dialog();
    QTemporaryDir folder;
    host.chosenPath = folder.path();
    d.m_pPathButtons[HDROptionsWindow::PATH_RESULTS]->click();
    EXPECT_EQ(d.m_pPathLineEdits[HDROptionsWindow::PATH_RESULTS]->text(), folder.path());
    EXPECT_EQ(d.GetPath(HDROptionsWindow::PATH_RESULTS), folder.path());
    host.chosenPath.clear();
    d.m_pPathButtons[HDROptionsWindow::PATH_RESULTS]->click();
    EXPECT_EQ(d.m_pPathLineEdits[HDROptionsWindow::PATH_RESULTS]->text(), folder.path());

    const QString gone = folder.path();
    folder.remove();
    EXPECT_EQ(d.GetPath(HDROptionsWindow::PATH_RESULTS), QDir::currentPath());
    EXPECT_EQ(d.GetPath(HDROptionsWindow::PATH_PROJECTS), QString()); // empty: the current folder
}

TEST_F(OptionsBehaviourTest, ExclusiveButtonsAndTheirWarnings)
{
    HDROptionsWindow &d = dialog();
    d.m_pSampleRateButtons[5]->click();
    EXPECT_EQ(host.boxes, QStringList({"|Achtung: Abtastdichte Stufe 6"}));
    for (int i = 0; i < HDROptionsWindow::kSampleRateCount; ++i)
        EXPECT_EQ(d.m_pSampleRateButtons[i]->isChecked(), i == 5) << i;
    d.m_pSampleRateButtons[4]->click();
    EXPECT_EQ(host.boxes.last(), "|Achtung: Abtastdichte Stufe 5");
    d.m_pSampleRateButtons[2]->click();
    EXPECT_EQ(host.boxes.size(), 2);

    d.m_pPreviewOneToOneButton->click();
    EXPECT_FALSE(d.m_pPreviewSizeSpinBox->isEnabled());
    d.m_pPreviewFastButton->click();
    EXPECT_FALSE(d.m_pPreviewOneToOneButton->isChecked());
    d.m_pPreviewFastButton->click();
    EXPECT_TRUE(d.m_pPreviewSizeSpinBox->isEnabled());
}

TEST_F(OptionsBehaviourTest, SlidersHandTheirValueOnAtOnce)
{
    HDROptionsWindow &d = dialog();
    typeValue(d.m_pCompressionSlider, 4);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 4);
    typeValue(d.m_pTM3dRSlider, 7);
    EXPECT_EQ(MP_UI_GetTM3dIterations(), 7);
}

TEST_F(OptionsBehaviourTest, LanguageAndSafetyChangesWarn)
{
#ifndef TAVINOR_TEST_QM_DIR
    GTEST_SKIP() << "Qt translation tools not available";
#endif
    HDROptionsWindow &d = dialog();
    d.m_pTabWidget->setCurrentIndex(3);
    d.m_pAutoSafeBoxCheckBox->click();
    EXPECT_EQ(host.boxes, QStringList({"|Das Abschalten der Sicherheitsabfragen ist gefährlich."}));
    d.m_pAutoSafeBoxCheckBox->click(); // ticking again says nothing
    EXPECT_EQ(host.boxes.size(), 1);

    window.reset();
    ASSERT_TRUE(installTranslation("de_DE"));
    ASSERT_TRUE(installTranslation("en_GB"));
    HDROptionsWindow &again = build();
    host.boxes.clear();
    // The first dialog's apply stored "en_GB", its only language.
    ASSERT_EQ(again.m_pLanguageComboBox->count(), 2);
    EXPECT_EQ(again.m_pLanguageComboBox->currentIndex(), 1);
    again.m_pLanguageComboBox->setCurrentIndex(0);
    EXPECT_EQ(host.boxes, QStringList({"|Messagebox Erfordert einen Neustart des Programms."}));
}

TEST_F(OptionsBehaviourTest, TheLayersBelowAskTheDialog)
{
    HDROptionsWindow &d = dialog();
    d.m_pProgressBarComboBox->setCurrentIndex(1);
    EXPECT_EQ(ProgressServices::get().progressBarSetting(), 1);
    d.m_pGammaViewCheckBox->setChecked(true);
    EXPECT_TRUE(GetProcessingHost()->IsDisplayGammaChecked());

    d.m_pAutoSafeBoxCheckBox->setChecked(false);
    host.boxes.clear();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "Korrektur löschen", "Frage", "Ja", "Nein"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::SecurityQuery() -> Security query suppressed.\n");
    EXPECT_TRUE(host.boxes.isEmpty());

    window.reset();
    EXPECT_EQ(ProgramSettings::get(), nullptr);
    EXPECT_EQ(ProgressServices::get().progressBarSetting(), IProgressServices::eNoSettingsDialog);
    EXPECT_FALSE(GetProcessingHost()->IsDisplayGammaChecked());
}

} // namespace
