// The finishing areas of the dock: the information assistant, the export
// buttons of the title bar, the painter and stencil groups with their engine
// modes, the hidden optimiser group, and the magnifier's radar label.
#include "dockfixture.h"

#include "icons/icontheme.h"
#include "ui/panels/radarlabel.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include "MP_calc.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

class FinishingAreasTest : public DockTest
{
protected:
    void SetUp() override
    {
        DockTest::SetUp();
        IconTheme::install();
        MP_UI_SetPPSelectiveCalcMode(0);
        MP_UI_SetPPStencilCopyMode(1);
        build();
        edit();
    }
    void TearDown() override
    {
        MP_UI_SetPPSelectiveCalcMode(0);
        MP_UI_SetPPStencilCopyMode(1);
        MP_UI_SetAskForSaveProjectMode(0);
    }
    QStringList visibleInfoTexts() const
    {
        QStringList texts;
        for (QLabel *label : dock->m_pInfoAreaGroupBox->findChildren<QLabel *>())
            if (!label->isHidden())
                texts << label->text();
        return texts;
    }
};

// Records what the export buttons ask of the main window.
class ExportHost : public FakeMainWindow
{
public:
    void SetButtonStyleGreen(QPushButton *b) override { styles << b->text().trimmed() + QStringLiteral(":green"); }
    void SetButtonStyleRed(QPushButton *b) override { styles << b->text().trimmed() + QStringLiteral(":red"); }
    void SendToImportApplication() override { calls << QStringLiteral("send"); }
    void ExitMainWindow() override
    {
        calls << QStringLiteral("exit ask=%1").arg(MP_UI_GetAskForSaveProjectMode());
    }
    QStringList styles, calls;
};

TEST_F(FinishingAreasTest, InformationAreaRowsAndWhatTheyShow)
{
    QList<QHBoxLayout *> rows;
    auto *layout = dock->m_pInfoAreaGroupBox->layout();
    for (int i = 0; i < layout->count(); ++i)
        if (auto *row = qobject_cast<QHBoxLayout *>(layout->itemAt(i)->layout()))
            rows << row;
    ASSERT_EQ(rows.size(), 8); // seven rows and the "none" line
    const QList<QPushButton *> clears = {dock->m_pInfoAreaColorFilterClearButton,
                                         dock->m_pInfoAreaFilmTypeClearButton,
                                         dock->m_pInfoAreaOptimizerClearButton, dock->m_pInfoAreaHSLBlendClearButton,
                                         dock->m_pInfoAreaColorToneClearButton,
                                         dock->m_pInfoAreaGrainAnalogClearButton,
                                         dock->m_pInfoAreaGrainFraktalClearButton};
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(rows[i]->count(), 3) << i;
        auto *function = qobject_cast<QPushButton *>(rows[i]->itemAt(0)->widget());
        ASSERT_NE(function, nullptr);
        EXPECT_EQ(function->size(), QSize(20, 20));
        EXPECT_NE(qobject_cast<QLabel *>(rows[i]->itemAt(1)->widget()), nullptr);
        EXPECT_EQ(rows[i]->itemAt(2)->widget(), clears[i]);
        EXPECT_EQ(clears[i]->icon().name(),
                  i == 2 ? QStringLiteral("InfoArea_Clear") : QStringLiteral("InfoArea_Default"));
    }
    EXPECT_EQ(dock->m_pInfoAreaNoneActiveLabel->text(), QStringLiteral("keine Sonderfunktionen aktiv"));
    EXPECT_TRUE(dock->m_pInfoAreaGroupBox->isHidden()); // finish mode at start

    dock->m_pSplittedModeExpertButton->click();
    EXPECT_FALSE(dock->m_pInfoAreaGroupBox->isHidden());
    EXPECT_TRUE(dock->m_pGrainGroupBox->isHidden());
    EXPECT_EQ(visibleInfoTexts(), QStringList{QStringLiteral("keine Sonderfunktionen aktiv")});

    // Natural grain off, then expert mode: its row; the clear button restores it.
    dock->m_pSplittedModeFinishButton->click();
    dock->m_pGrainAnalogButton->click();
    dock->m_pSplittedModeExpertButton->click();
    EXPECT_EQ(visibleInfoTexts(), QStringList{QStringLiteral("Natürliches Korn aktiv")});
    const int before = host.recomputes;
    dock->m_pInfoAreaGrainAnalogClearButton->click();
    EXPECT_TRUE(dock->m_pGrainAnalogButton->isChecked());
    EXPECT_EQ(host.recomputes, before + 1);
    EXPECT_EQ(visibleInfoTexts(), QStringList{QStringLiteral("keine Sonderfunktionen aktiv")});

    // A function button goes back to finish mode.
    dock->m_pInfoAreaGrainFraktalButton->click();
    EXPECT_FALSE(dock->IsExpertMode());
    EXPECT_TRUE(dock->m_pInfoAreaGroupBox->isHidden());
    EXPECT_FALSE(dock->m_pGrainGroupBox->isHidden());
}

TEST(FinishingAreasExport, ButtonsSitInTheTitleLayoutAndFollowTheHost)
{
    TemporaryHome home;
    ExportHost host;
    host.userFolder = home.path() + QStringLiteral("/Tavinor/");
    HDRPostProcessingDockWidget dock(QStringLiteral("Expertenmodus"), nullptr);
    QPushButton *buttons[4] = {dock.m_pExportLRButton, dock.m_pExportPSButton, dock.m_pExportPSEButton,
                               dock.m_pExportCancelButton};
    const int heights[4] = {46, 46, 46, 36};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(buttons[i]->isHidden()) << i;
        EXPECT_EQ(buttons[i]->height(), heights[i]) << i;
        EXPECT_EQ(buttons[i]->minimumHeight(), heights[i]) << i;
        // In the title layout, below the row of mode buttons.
        QVBoxLayout *title = nullptr;
        for (QVBoxLayout *l : dock.findChildren<QVBoxLayout *>())
            if (l->indexOf(buttons[i]) >= 0)
                title = l;
        ASSERT_NE(title, nullptr) << i;
        ASSERT_NE(title->itemAt(0)->layout(), nullptr);
        EXPECT_GE(title->itemAt(0)->layout()->indexOf(dock.m_pSplittedModeFinishButton), 0);
    }
    EXPECT_TRUE(host.styles.contains(QStringLiteral("Export -> Lightroom:green")));
    EXPECT_TRUE(host.styles.contains(QStringLiteral("Abbrechen:red")));

    struct Case {
        const char *app, *type;
        bool visible[4];
    };
    const Case cases[] = {
        {"Photoshop", "FILTER", {false, true, false, true}},
        {"Lightroom", "", {true, false, false, false}},
        {"Photoshop Elements", "AUTOMATE", {false, false, true, false}},
        {"photoshop", "filter", {false, false, false, false}},
        {"", "", {false, false, false, false}},
    };
    for (const Case &c : cases) {
        dock.SetExportAreaByImportApplication(QLatin1String(c.app), QLatin1String(c.type));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(!buttons[i]->isHidden(), c.visible[i]) << c.app << " " << i;
    }

    host.styles.clear();
    dock.SetDynamicStyleSheets();
    EXPECT_EQ(host.styles.size(), 5); // the automatic denoise button too
    EXPECT_TRUE(host.styles.contains(dock.m_pDeNoiseAutoButton->text().trimmed() + QStringLiteral(":green")));
    MP_UI_SetAskForSaveProjectMode(1);
    dock.m_pExportPSButton->click();
    dock.m_pExportCancelButton->click();
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("send"), QStringLiteral("exit ask=0")}));
}

TEST_F(FinishingAreasTest, PainterAndStencilButtonsMirrorTheEngineModes)
{
    EXPECT_TRUE(dock->m_pSelectivePainterActiveButton->isChecked());
    EXPECT_TRUE(dock->m_pStencilActiveButton->isChecked());
    EXPECT_FALSE(dock->m_pSelectivePainterOptimizerButton->isChecked());
    EXPECT_TRUE(dock->m_pSelectivePainterOptimizerButton->isHidden());
    EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);
    EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 1);
    EXPECT_FALSE(dock->IsSelectivePainterOptimize());

    dock->m_pSelectivePainterActiveButton->click();
    EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 0);
    dock->m_pStencilActiveButton->click();
    EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 0);
    EXPECT_EQ(host.recomputes, 2);

    dock->m_pSelectivePainterOptimizerButton->click(); // checks the active button too
    EXPECT_TRUE(dock->IsSelectivePainterOptimize());
    EXPECT_TRUE(dock->m_pSelectivePainterActiveButton->isChecked());
    EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);
    EXPECT_EQ(host.recomputes, 3);
}

TEST_F(FinishingAreasTest, OptimiserGroupIsBuiltHiddenInBothModes)
{
    EXPECT_TRUE(dock->m_pOptimizerGroupBox->isHidden());
    EXPECT_TRUE(dock->m_pOptimizeTypBrowserButton->isHidden());
    EXPECT_TRUE(dock->m_pOptimizeTypComboBox->isHidden());
    EXPECT_EQ(dock->m_pOptimizeTypComboBox->count(), 8);
    EXPECT_EQ(dock->m_pOptimizeTypComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pOptimizeOpacitySlider->GetValueInt(), 100);
    EXPECT_EQ(dock->m_pOptimizeOpacitySlider->GetCenterValueInt(), 100);
    EXPECT_EQ(dock->m_pOptimizeSharpenSlider->GetValueInt(), 50);
    EXPECT_FALSE(dock->m_pOptimizeResetButton->isEnabled());
    dock->m_pSplittedModeExpertButton->click();
    EXPECT_TRUE(dock->m_pOptimizerGroupBox->isHidden());
    EXPECT_EQ(host.recomputes, 0);
}

TEST(RadarLabel, EveryPressIsOneClickAndNothingElseIs)
{
    _QRadarLabel label;
    label.resize(262, 196);
    QSignalSpy spy(&label, &_QRadarLabel::clicked);
    QTest::mousePress(&label, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    QTest::mouseRelease(&label, Qt::LeftButton);
    QTest::mouseMove(&label, QPoint(10, 10));
    EXPECT_EQ(spy.count(), 1);
    QTest::mousePress(&label, Qt::RightButton);
    QTest::mouseRelease(&label, Qt::RightButton);
    EXPECT_EQ(spy.count(), 2);
    // A double click arrives as press, release, double click, release.
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton);
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 4);
}

} // namespace
