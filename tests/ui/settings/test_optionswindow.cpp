// The settings dialog's window: tabs, pages, their entries and hidden
// groups, the buttons and the help that follows the tab.
#include "optionsfixture.h"

#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include "platform/system.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

QStringList entries(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QVariantList entryData(const QComboBox *combo)
{
    QVariantList data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i);
    return data;
}

QGroupBox *groupOf(const QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget())
        if (auto *group = qobject_cast<QGroupBox *>(w))
            return group;
    return nullptr;
}

TEST_F(OptionsWindowTest, FourTabsAndNeverTheCalculationPage)
{
    HDROptionsWindow &dialog = build();
    EXPECT_EQ(g_pOptionsWindow, &dialog);
    EXPECT_EQ(dialog.windowTitle(), "Einstellungen");
    QTabWidget *tabs = dialog.m_pTabWidget;
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "Programm");
    EXPECT_EQ(tabs->tabText(1), "Export");
    EXPECT_EQ(tabs->tabText(2), "Speicherformate");
    EXPECT_EQ(tabs->tabText(3), "Automatiken");
    EXPECT_EQ(tabs->widget(0), dialog.m_pProgramPage);
    EXPECT_EQ(tabs->widget(3), dialog.m_pAutomaticsPage);
    EXPECT_EQ(dialog.m_pPathLabels[0]->parentWidget()->width(), 798);

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QList<QWidget *> calcControls = {dialog.m_pQualitySlider,     dialog.m_pSuperquadricSlider,
                                           dialog.m_pBlurModeComboBox,  dialog.m_pOptimizeSlider,
                                           dialog.m_pTM3dRSlider,       dialog.m_pLuminanceRSlider,
                                           dialog.m_pLuminanceGrayLabel, dialog.m_pSampleRateButtons[0]};
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        for (QWidget *control : calcControls) {
            ASSERT_NE(control, nullptr);
            EXPECT_FALSE(control->isVisible()) << "tab " << tab;
            EXPECT_FALSE(dialog.isAncestorOf(control));
        }
    }
    EXPECT_EQ(dialog.m_pCalcPage->parent(), nullptr);
}

TEST_F(OptionsWindowTest, ProgramTabShowsFourFolderRowsAndHidesItsSpareGroups)
{
    HDROptionsWindow &dialog = build();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    QStringList shown;
    for (QLabel *label : dialog.m_pPathLabels)
        if (label->isVisible())
            shown << label->text();
    EXPECT_EQ(shown, QStringList({"Projekte", "Einzelbilder", "Ergebnisbilder", "Voreinstellungen"}));
    ASSERT_NE(dialog.m_pPathLineEdits[HDROptionsWindow::PATH_SERIES], nullptr);
    EXPECT_TRUE(dialog.m_pPathLineEdits[HDROptionsWindow::PATH_SERIES]->isHidden());
    EXPECT_TRUE(dialog.m_pPathButtons[HDROptionsWindow::PATH_SERIES]->isHidden());
    EXPECT_EQ(dialog.m_pPathButtons[0]->text(), "...");
    EXPECT_TRUE(dialog.m_pPathButtons[0]->isFlat());
    EXPECT_EQ(dialog.m_pPathLineEdits[0]->size(), QSize(400, 24));

    // Built, connected and hidden with their groups.
    const QList<QWidget *> spare = {dialog.m_pGammaSpinBox, dialog.m_pOpenCLCheckBox, dialog.m_pCompressionSlider,
                                    dialog.m_pPreviewSizeSpinBox, dialog.m_pAutoFirstImageComboBox};
    for (QWidget *control : spare) {
        ASSERT_NE(control, nullptr);
        ASSERT_NE(groupOf(control), nullptr);
        EXPECT_TRUE(groupOf(control)->isHidden());
    }
    EXPECT_EQ(groupOf(dialog.m_pAutoFirstImageComboBox)->title(), "Primäre Anzeige");
    EXPECT_TRUE(dialog.m_pGammaViewCheckBox->isHidden());
    EXPECT_TRUE(dialog.m_pAutoUndoHDRpaintCheckBox->isHidden());
    EXPECT_FALSE(groupOf(dialog.m_pLanguageComboBox)->isHidden());
    EXPECT_FALSE(groupOf(dialog.m_pToolTipsCheckBox)->isHidden());
}

TEST_F(OptionsWindowTest, OpenCLIsUnavailableInProcessorMode)
{
    HDROptionsWindow &dialog = build();
    EXPECT_FALSE(dialog.m_pOpenCLCheckBox->isEnabled());
    EXPECT_EQ(groupOf(dialog.m_pOpenCLCheckBox)->title(), "GPU Beschleunigung (OpenCL nicht verfügbar)");
    EXPECT_EQ(dialog.m_pOpenCLCheckBox->toolTip(), "<H3><p>OpenCL aktivieren/deaktivieren</p></H3><p></p>");
}

TEST_F(OptionsWindowTest, LanguageBoxListsTheUsableTranslations)
{
#ifndef TAVINOR_TEST_QM_DIR
    GTEST_SKIP() << "Qt translation tools not available";
#endif
    ASSERT_TRUE(installTranslation("de_DE"));
    HDROptionsWindow &dialog = build();
    EXPECT_EQ(entries(dialog.m_pLanguageComboBox), QStringList({"Deutsch"}));
    EXPECT_EQ(entryData(dialog.m_pLanguageComboBox), QVariantList({"de_DE"}));
    EXPECT_EQ(dialog.m_pLanguageComboBox->currentIndex(), 0);

    window.reset();
    ASSERT_TRUE(installTranslation("fr_FR"));
    ASSERT_TRUE(installTranslation("en_GB"));
    COptions::getInstance()->m_strLocale = QStringLiteral("fr_FR");
    HDROptionsWindow &again = build();
    // Table order, without gaps.
    EXPECT_EQ(entries(again.m_pLanguageComboBox), QStringList({"Deutsch", "English GB", "French"}));
    EXPECT_EQ(again.m_pLanguageComboBox->currentIndex(), 2);
}

TEST_F(OptionsWindowTest, LanguageBoxFallsBackToBritishEnglish)
{
    HDROptionsWindow &dialog = build();
    EXPECT_EQ(entries(dialog.m_pLanguageComboBox), QStringList({"English GB"}));
    EXPECT_EQ(entryData(dialog.m_pLanguageComboBox), QVariantList({"en_GB"}));
}

TEST_F(OptionsWindowTest, EntriesAndTheirData)
{
    HDROptionsWindow &dialog = build();
    EXPECT_EQ(entries(dialog.m_pExportFormatComboBox),
              QStringList({"TIF 8-Bit (*.tif)", "Jpeg 8-Bit (*.jpg)", "TIFF 16-Bit (*.tiff)"}));
    EXPECT_EQ(entryData(dialog.m_pExportFormatComboBox), QVariantList({".tif", ".jpg", ".tiff"}));
    EXPECT_EQ(dialog.m_pExportFormatComboBox->currentIndex(), 2);
    EXPECT_EQ(entryData(dialog.m_pBlurModeComboBox), QVariantList({0, 1, 2, 3}));
    EXPECT_EQ(entries(dialog.m_pLuminancePresetsComboBox), QStringList({"Benutzer", "Linear", "SDTV", "HDTV"}));
    EXPECT_EQ(entryData(dialog.m_pLuminancePresetsComboBox), QVariantList({-1, 1, 3, 2}));
    EXPECT_EQ(entries(dialog.m_pProgressBarComboBox).size(), 4);
    EXPECT_EQ(dialog.m_pProgressBarComboBox->itemData(0), QVariant());
    EXPECT_EQ(dialog.m_pProgressBarComboBox->currentIndex(), 3);
    EXPECT_EQ(entries(dialog.m_pUndoMaxAmount), QStringList({"1", "5", "10", "20", "50", "beliebig"}));
    EXPECT_EQ(entries(dialog.m_pFFtifCompressionComboBox).size(), 4);
    EXPECT_EQ(entries(dialog.m_pAutoFirstImageComboBox).size(), 2);

    for (int i = 0; i < HDROptionsWindow::kSampleRateCount; ++i) {
        EXPECT_TRUE(dialog.m_pSampleRateButtons[i]->isCheckable());
        EXPECT_EQ(dialog.m_pSampleRateButtons[i]->isHidden(), i >= 4) << i;
    }
    EXPECT_EQ(dialog.m_pSampleRateButtons[5]->text(), "ultimativ");
    EXPECT_EQ(dialog.m_pExternalCheckBoxes[1]->text(), "Bildbearbeiter CS6");
    EXPECT_EQ(dialog.m_pExternalLineEdits[0]->toolTip(), "<H3><p>EXTERNAL_EDITOR</p></H3><p></p>");
    EXPECT_TRUE(dialog.m_pExternalLineEdits[1]->toolTip().isEmpty());
    EXPECT_TRUE(dialog.m_pExternalCheckBoxes[0]->toolTip().isEmpty());
    EXPECT_EQ(dialog.m_pBatchRecsursiveCheckBox->text(),
              "im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren");

    // Ranges and centres of the labelled sliders.
    EXPECT_EQ(dialog.m_pFFjpgQualitySlider->minimum(), 10);
    EXPECT_EQ(dialog.m_pFFjpgQualitySlider->GetCenterValueInt(), 95);
    EXPECT_EQ(dialog.m_pQualitySlider->maximum(), 200);
    EXPECT_EQ(dialog.m_pTM3dRSlider->GetCenterValueInt(), 0);
    EXPECT_EQ(dialog.m_pCompressionSlider->GetCenterValueInt(), 2);
    EXPECT_TRUE(dialog.m_pQualitySlider->m_bSmoothUpdate);

    // The free-space box ranges over the whole gigabytes of HOME's volume.
    Platform::FileSystemStats stats;
    ASSERT_EQ(Platform::fileSystemStats(QFile::encodeName(home.path()).constData(), &stats), 0);
    const double totalGB = double(stats.fragmentSize) * double(stats.totalBlocks) / double(1 << 30);
    EXPECT_EQ(dialog.m_pUndoSafetySpinBox->minimum(), 1.0);
    EXPECT_EQ(dialog.m_pUndoSafetySpinBox->maximum(), totalGB >= 1.0 ? std::floor(totalGB) : 1.0);
    EXPECT_EQ(dialog.m_pUndoSafetySpinBox->decimals(), 0);
}

TEST_F(OptionsWindowTest, PreviewSquaresUseTheSchemeColours)
{
    HDROptionsWindow &dialog = build();
    EXPECT_EQ(dialog.m_pQualityLabel->styleSheet(),
              "border-style: inset; border-width: 2px; border-color: #191919; background: rgb(46,46,46);");
    EXPECT_EQ(dialog.m_pQualityLabel->size(), QSize(101, 101));
    EXPECT_EQ(dialog.m_pOptimizeLabel->size(), QSize(101, 51));
    EXPECT_EQ(dialog.m_pLuminanceArrowLabel->size(), QSize(34, 101));
}

TEST_F(OptionsWindowTest, ShowingSavesTheDockTextAndClosingRestoresIt)
{
    host.dockHtml = QStringLiteral("<p>Hilfe</p>");
    HDROptionsWindow &dialog = build();
    dialog.m_pTabWidget->setCurrentIndex(2); // left on another tab last time
    host.dockText = QStringLiteral("vorher");

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.m_pApplyButton->isEnabled());
    EXPECT_EQ(dialog.m_pTabWidget->currentIndex(), 0);
    EXPECT_EQ(host.savedText, "vorher");
    EXPECT_EQ(host.dockText, "HDROptionsWindow Programm tavinHDROptionsWindow ToolTipsHDROptionsWindow Undo");
    EXPECT_TRUE(dialog.findChild<QTextBrowser *>()->toHtml().contains("Hilfe"));

    dialog.m_pTabWidget->setCurrentIndex(1);
    EXPECT_EQ(host.dockText, "HDROptionsWindow Programm tavinHDROptionsWindow ToolTipsHDROptionsWindow Undo");
    dialog.m_pTabWidget->setCurrentIndex(3);
    EXPECT_EQ(host.dockText, "HDROptionsWindow Automatics");
    dialog.tabChanged(7); // no such tab: the dock keeps its text
    EXPECT_EQ(host.dockText, "HDROptionsWindow Automatics");

    dialog.done(QDialog::Rejected);
    EXPECT_EQ(host.dockText, "vorher");
    EXPECT_FALSE(dialog.m_bSettingsApplied);
}

TEST_F(OptionsWindowTest, ButtonRow)
{
    HDROptionsWindow &dialog = build();
    EXPECT_EQ(dialog.m_pConfirmButton->text(), "OK");
    EXPECT_EQ(dialog.m_pCancelButton->text(), "Abbrechen");
    EXPECT_EQ(dialog.m_pApplyButton->text(), "Übernehmen");
    EXPECT_EQ(dialog.m_pDefaultButton->size(), QSize(34, 34));
    EXPECT_EQ(dialog.m_pApplyButton->size(), QSize(106, 34));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.focusWidget(), dialog.m_pConfirmButton);
}

TEST_F(OptionsWindowTest, DestroyingTheDialogClearsTheGlobal)
{
    build();
    QPointer<QWidget> calcPage = window->m_pCalcPage;
    window.reset();
    EXPECT_EQ(g_pOptionsWindow, nullptr);
    EXPECT_TRUE(calcPage.isNull());
}

} // namespace
