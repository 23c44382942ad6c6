// The panels built hidden: the optimizer's trends, groove and reset, and the
// light effect's mode buttons and edge-protection exponent.
#include "dockfixture.h"

#include "ui/panels/presetbrowserlink.h"
#include "ui/widgets/hdrslider.h"

#include "MP_calc.h"
#include "MP_splinediagram.h"
#include "core/programsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>

namespace {

class PreviewRecorder : public NullPresetBrowserLink
{
public:
    explicit PreviewRecorder(FakeMainWindow *host) : m_host(host) { SetPresetBrowserLink(this); }
    ~PreviewRecorder() override { SetPresetBrowserLink(nullptr); }
    void StopAllPreviews() override { log << QStringLiteral("stop"); }
    void CreateAllPreviews(bool) override { log << QStringLiteral("create after %1").arg(m_host->recomputes); }
    QStringList log;

private:
    FakeMainWindow *m_host;
};

class StageHost : public FakeMainWindow
{
public:
    bool IsPostProcessingStageChecked() const override { return stage; }
    bool stage = false;
};

class HiddenPanelsTest : public DockTest
{
protected:
    void SetUp() override
    {
        DockTest::SetUp();
        MP_UI_SetTonemappingMultipleMode(3);
        build();
        edit();
    }
    void TearDown() override
    {
        MP_UI_SetTonemappingMultipleMode(0);
        MP_UI_SetTMEdgeProtectExponentBySliderValue(0.0f);
    }
};

TEST_F(HiddenPanelsTest, OptimizerGrooveMarksComputedAndCurrentValue)
{
    EXPECT_EQ(HDRPostProcessingDockWidget::CalcOptimizeSliderStylesheet(0.5f, 0.7f),
              QStringLiteral("stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.700000 #bfbfbf, "
                             "stop:0.701000 #5f5f5f, stop:1 #5f5f5f"));
    EXPECT_EQ(HDRPostProcessingDockWidget::CalcOptimizeSliderStylesheet(0.7f, 0.5f),
              QStringLiteral("stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #9f9f9f, stop:0.700000 #9f9f9f, "
                             "stop:0.701000 #5f5f5f, stop:1 #5f5f5f"));
    EXPECT_EQ(HDRPostProcessingDockWidget::CalcOptimizeSliderStylesheet(0.5f, 0.5f),
              QStringLiteral("stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, "
                             "stop:1 #5f5f5f"));
}

TEST_F(HiddenPanelsTest, OptimizerTrendsFollowSlidersAndButtons)
{
    dock->m_pOptimizeGammaSlider->SetValueF(0.8f);
    dock->optimizeGammaSliderChanged();
    EXPECT_NEAR(dock->m_fOptimizeGammaTrend, 0.3f, 1e-6f);
    dock->SetOptimizeGammaSliderValueF(0.5f);
    EXPECT_EQ(dock->m_pOptimizeGammaSlider->GetValueInt(), 80);
    dock->SetOptimizeGammaSliderValueF(0.9f); // pushed past the end: clamped
    EXPECT_EQ(dock->m_pOptimizeGammaSlider->GetValueInt(), 100);
    EXPECT_EQ(dock->m_pOptimizeGammaSlider->GetCenterValueInt(), 90);

    dock->m_fOptimizeGammaTrendStored = 0.1f;
    dock->m_pOptimizeGammaButton->click();
    EXPECT_EQ(dock->m_fOptimizeGammaTrend, 0.1f);
    EXPECT_EQ(host.recomputes, 2);
}

TEST(HiddenPanelsReset, DeletesOnlyTheRegularFileAndRecomputesInTheStage)
{
    TemporaryHome home;
    StageHost host;
    host.userFolder = home.path() + QStringLiteral("/Tavinor/");
    QDir().mkpath(host.userFolder);
    HDRPostProcessingDockWidget dock(QStringLiteral("Expertenmodus"), nullptr);
    CPostProcessing stack;
    dock.SetCurrentPostProcessing(&stack);
    PreviewRecorder previews(&host);
    host.recomputes = 0;

    QFile file(host.userFolder + QStringLiteral("optimizer.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    dock.m_fOptimizeSharpenTrend = 0.2f;
    dock.m_fOptimizeSharpenTrendStored = 0.2f;
    dock.OptimizeReset(); // no settings dialog: no question
    EXPECT_FALSE(QFile::exists(file.fileName()));
    EXPECT_EQ(dock.m_fOptimizeSharpenTrend, 0.0f);
    EXPECT_EQ(dock.m_fOptimizeSharpenTrendStored, 0.0f);
    EXPECT_EQ(dock.m_pOptimizeSharpenSlider->GetValueInt(), 50);
    EXPECT_EQ(host.recomputes, 0);

    QDir().mkpath(host.userFolder + QStringLiteral("optimizer.ini")); // a folder stays
    host.stage = true;
    dock.OptimizeReset();
    EXPECT_TRUE(QFileInfo(host.userFolder + QStringLiteral("optimizer.ini")).isDir());
    EXPECT_EQ(previews.log, (QStringList{QStringLiteral("stop"), QStringLiteral("create after 1")}));
}

TEST_F(HiddenPanelsTest, LightEffectModesAndExponent)
{
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 1.0f);
    EXPECT_TRUE(dock->m_pTonemappingMultipleGroupBox->isHidden());

    PreviewRecorder previews(&host);
    dock->m_pTonemappingMultipleButton1->click(); // already checked: nothing
    EXPECT_EQ(host.recomputes, 0);
    dock->m_pTonemappingMultipleButton3->click();
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
    EXPECT_EQ(host.recomputes, 1);
    EXPECT_EQ(previews.log, (QStringList{QStringLiteral("stop"), QStringLiteral("create after 1")}));

    dock->m_pTonemappingEdgeProtectSlider->SetValueInt(50);
    dock->tonemappingEdgeProtectSliderClicked();
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 0.4694992f); // powf on the path
    EXPECT_EQ(host.recomputes, 2);

    MP_UI_SetTonemappingMultipleMode(7);
    dock->setTonemappingMultipleButtonStateByMode();
    EXPECT_TRUE(dock->m_pTonemappingMultipleButton1->isChecked());
    EXPECT_FALSE(dock->m_pTonemappingMultipleButton3->isChecked());
    dock->setTonemappingMultipleModeByButtonState();
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
}

TEST_F(HiddenPanelsTest, GreyConversionFiltersReachEveryStack)
{
    struct Recorder : PreviewRecorder {
        using PreviewRecorder::PreviewRecorder;
        void SetAllGreyScale(float c, float s) override { log << QStringLiteral("all %1 %2").arg(c).arg(s); }
    } previews(&host);
    EXPECT_FALSE(dock->m_pColorFilterResetButton->isEnabled());
    EXPECT_TRUE(dock->m_pGreyGroupBox->isHidden());

    dock->m_pColorFilterCyanButton->click(); // 0 degrees at 100 %: not neutral
    EXPECT_EQ(dock->m_pGreyScaleColorSlider->GetValueInt(), 180);
    EXPECT_EQ(dock->m_pGreyScaleIntensitySlider->GetValueInt(), 100);
    EXPECT_TRUE(dock->m_pColorFilterResetButton->isEnabled());
    ASSERT_EQ(previews.log.size(), 3);
    EXPECT_TRUE(previews.log[0].startsWith(QStringLiteral("all 0.5 0.333")));
    EXPECT_EQ(previews.log[2], QStringLiteral("create after 1"));

    dock->m_pColorFilterOrangeButton->click();
    EXPECT_EQ(dock->m_pGreyScaleColorSlider->GetValueInt(), 30);
    dock->m_pColorFilterWhiteButton->click(); // same as the reset
    EXPECT_FALSE(dock->m_pColorFilterResetButton->isEnabled());
    EXPECT_EQ(host.recomputes, 3);
}

TEST_F(HiddenPanelsTest, ColourTonesGrooveAndColours)
{
    dock->SetColorTonesSaturationSliderStylesheet();
    const QString stops = dock->m_pColorTonesSaturationSlider->InnerSlider()->styleSheet();
    EXPECT_TRUE(stops.contains(QStringLiteral("stop:0.0 #959292, stop:1.0 #fc1818"))) << stops.toStdString();
    dock->m_pColorTonesAngleSlider->SetValueF(0.5f);
    dock->SetColorTonesSaturationSliderStylesheet();
    EXPECT_TRUE(dock->m_pColorTonesSaturationSlider->InnerSlider()->styleSheet().contains(
        QStringLiteral("stop:1.0 #11b3b3")));

    float r = -1, g = -1, b = -1;
    HDRPostProcessingDockWidget::SaturateColorTones(0, 0, 0, 0.5f, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0f);

    dock->m_pColorTonesButton[3]->click();
    EXPECT_EQ(dock->GetColorTonesMode(), 4);
    EXPECT_FALSE(dock->m_pColorTonesAngleSlider->isHidden());
    EXPECT_TRUE(dock->m_pColorTonesResetButton->isEnabled());
    dock->m_pColorTonesButton[3]->click(); // checked again, values again
    EXPECT_TRUE(dock->m_pColorTonesButton[3]->isChecked());
    float r2 = 0, g2 = 0, b2 = 0;
    dock->GetColorTonesColors(nullptr, nullptr, nullptr, &r2, &g2, &b2); // angle 0.5: complement red
    EXPECT_FLOAT_EQ(r2, 1.0f);
    EXPECT_FLOAT_EQ(g2, 0.1f);
    dock->m_pColorTonesResetButton->click();
    EXPECT_EQ(dock->GetColorTonesMode(), 0);
    EXPECT_TRUE(dock->m_pColorTonesAngleSlider->isHidden());
    EXPECT_FALSE(dock->m_pColorTonesResetButton->isEnabled());
}

} // namespace
