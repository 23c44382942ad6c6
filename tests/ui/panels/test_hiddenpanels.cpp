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

class PreviewRecorder : public IPresetBrowserLink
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

} // namespace
