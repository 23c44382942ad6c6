// The DeNoise panel: start state, the three button groups and their
// recompute requests, the area size handed to the geometry, the noise
// ladder and ISO label, and the correction-frame controls against a series.
#include "dockfixture.h"

#include "ui/widgets/hdrslider.h"

#include "MP_calc.h"
#include "document/exposure.h"
#include "document/exposureseries.h"

#include <QLabel>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

class DeNoisePanelTest : public DockTest
{
protected:
    void SetUp() override
    {
        DockTest::SetUp();
        MP_UI_SetIsBatchMode(0);
        build();
        edit();
    }
    void TearDown() override
    {
        MP_UI_SetIsBatchMode(0);
        MP_UI_SetShowNoiseAreaMode(0);
    }
    void click(QPushButton *b)
    {
        b->show(); // clicks reach only visible widgets
        QTest::mouseClick(b, Qt::LeftButton);
    }
    bool autoButtonsEnabled() const
    {
        return dock->m_pDeNoiseAutoButton->isEnabled() && dock->m_pDeNoiseSharpenAutoButton->isEnabled()
            && dock->m_pDeNoiseOriginalButton->isEnabled() && dock->m_pDeNoiseAutoLevel1Button->isEnabled()
            && dock->m_pDeNoiseAutoLevel2Button->isEnabled() && dock->m_pDeNoiseAutoLevel3Button->isEnabled();
    }
};

TEST_F(DeNoisePanelTest, NewPanelStartsWithEyeReferenceWholeAreaAndDisplaysOff)
{
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3f);
    EXPECT_FLOAT_EQ(g, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.2f);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(dock->m_pDeNoiseRGBButton[i]->isChecked(), i == 9) << i;
    EXPECT_FALSE(dock->IsDenoiseRGBBFromImage());

    EXPECT_TRUE(dock->m_pDeNoiseAutoLevel2Button->isChecked());
    EXPECT_TRUE(dock->m_pDeNoiseAutoLevel1Button->isHidden());
    EXPECT_TRUE(dock->m_pDeNoiseAutoLevel3Button->isHidden());
    EXPECT_TRUE(dock->m_pDeNoiseColorNoiseCaption->isHidden());
    EXPECT_EQ(dock->m_pDeNoiseSourceValueLabel->text(), QStringLiteral("---"));
    EXPECT_TRUE(dock->m_pDeNoiseExifIsoLabel->text().isEmpty());

    EXPECT_EQ(dock->GetDeNoiseChannelShowMode(), 0);
    EXPECT_TRUE(dock->m_pDeNoiseChannelDifferenceSlider->isHidden());
    EXPECT_EQ(dock->GetDeNoiseAreaMode(), 0);
    EXPECT_TRUE(dock->m_pDeNoiseAreaSlider->isHidden());
    EXPECT_TRUE(dock->m_pDeNoiseShowAreaButton->isHidden());
    EXPECT_TRUE(dock->m_pDeNoiseShowAreaButton->isChecked());
    EXPECT_EQ(MP_UI_GetShowNoiseAreaMode(), 0);
    EXPECT_TRUE(autoButtonsEnabled());

    // Correction frames without a document: use and delete disabled, load enabled, sliders hidden.
    EXPECT_FALSE(dock->m_pDeNoiseDarkButton->isEnabled());
    EXPECT_FALSE(dock->m_pDeNoiseFlatDeleteButton->isEnabled());
    EXPECT_TRUE(dock->m_pDeNoiseDarkFlatLoadButton->isEnabled());
    EXPECT_TRUE(dock->m_pDeNoiseDarkFlatSigmaSlider->isHidden());
    EXPECT_EQ(dock->m_pDeNoiseDarkFlatSigmaSlider->GetValueInt(), 50);
    EXPECT_EQ(host.recomputes, 0);
}

TEST_F(DeNoisePanelTest, AreaButtonsSwitchModeOutlineAndAutomaticButtons)
{
    click(dock->m_pDeNoiseAreaButton[2]);
    EXPECT_EQ(dock->GetDeNoiseAreaMode(), 2);
    EXPECT_FALSE(dock->m_pDeNoiseAreaSlider->isHidden());
    EXPECT_FALSE(dock->m_pDeNoiseShowAreaButton->isHidden());
    EXPECT_FALSE(dock->m_pDeNoiseAutoButton->isEnabled());
    EXPECT_FALSE(dock->m_pDeNoiseAutoLevel3Button->isEnabled());
    EXPECT_EQ(host.recomputes, 1);
    EXPECT_EQ(host.flags, QStringList{QStringLiteral("11")});

    click(dock->m_pDeNoiseAreaButton[2]); // the checked one again: back to the whole image
    EXPECT_EQ(dock->GetDeNoiseAreaMode(), 0);
    EXPECT_TRUE(dock->m_pDeNoiseAreaButton[0]->isChecked());
    EXPECT_TRUE(dock->m_pDeNoiseAreaSlider->isHidden());
    EXPECT_TRUE(autoButtonsEnabled());
    EXPECT_EQ(host.recomputes, 2);

    click(dock->m_pDeNoiseAreaButton[0]); // checked whole image: stays, no recompute
    EXPECT_TRUE(dock->m_pDeNoiseAreaButton[0]->isChecked());
    EXPECT_EQ(host.recomputes, 2);
}

TEST_F(DeNoisePanelTest, AreaSliderScalesTheGeometryHandedToTheOperators)
{
    const struct {
        int value;
        float half;
    } cases[] = {{150, 0.57f}, {100, 0.38f}, {50, 0.19f}};
    click(dock->m_pDeNoiseAreaButton[1]);
    for (const auto &c : cases) {
        dock->m_pDeNoiseAreaSlider->SetValueInt(c.value);
        const SNoiseAreaSettings area = dock->GetDeNoiseAreaSettings();
        ASSERT_EQ(area.iMode, 1);
        MP_Params params{};
        CPostProcessing::SetGeometryModeToParams(&params, 0, area.iMode, area.fSize + 0.5f);
        EXPECT_NEAR(params.p[0][1], c.half, 1e-6f) << c.value;
        EXPECT_NEAR(params.p[0][2], c.half, 1e-6f) << c.value;
    }
}

TEST_F(DeNoisePanelTest, ColourReferenceRecomputesOnlyWhenItChanges)
{
    click(dock->m_pDeNoiseRGBButton[9]); // already checked
    EXPECT_TRUE(dock->m_pDeNoiseRGBButton[9]->isChecked());
    EXPECT_EQ(host.recomputes, 0);
    EXPECT_EQ(host.merges, 0);

    click(dock->m_pDeNoiseRGBButton[2]);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(dock->m_pDeNoiseRGBButton[i]->isChecked(), i == 2) << i;
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.7f);
    EXPECT_FLOAT_EQ(g, 0.15f);
    EXPECT_EQ(host.merges, 1);
    EXPECT_EQ(host.recomputes, 1);

    click(dock->m_pDeNoiseRGBButton[0]);
    EXPECT_TRUE(dock->IsDenoiseRGBBFromImage());
}

TEST_F(DeNoisePanelTest, ChannelButtonsAndMeasuringDisplay)
{
    click(dock->m_pDeNoiseShowRGBButton); // checked RGB: no recompute, stays checked
    EXPECT_TRUE(dock->m_pDeNoiseShowRGBButton->isChecked());
    EXPECT_EQ(host.recomputes, 0);

    click(dock->m_pDeNoiseShowDifferenceButton);
    EXPECT_EQ(dock->GetDeNoiseChannelShowMode(), 6);
    EXPECT_FALSE(dock->m_pDeNoiseChannelDifferenceSlider->isHidden());
    EXPECT_FALSE(dock->m_pDeNoiseAutoButton->isEnabled());
    dock->m_pDeNoiseChannelDifferenceSlider->SetValueInt(200);
    EXPECT_FLOAT_EQ(dock->GetDeNoiseDifferenceContrast(), 1.0f);
    click(dock->m_pDeNoiseShowDifferenceButton); // checked one again: back to RGB
    EXPECT_EQ(dock->GetDeNoiseChannelShowMode(), 0);
    EXPECT_TRUE(dock->m_pDeNoiseChannelDifferenceSlider->isHidden());
    EXPECT_EQ(host.recomputes, 2);

    click(dock->m_pDeNoiseShowRedButton);
    click(dock->m_pDeNoiseShowButton);
    EXPECT_EQ(MP_UI_GetShowNoiseAreaMode(), 1);
    EXPECT_EQ(dock->GetDeNoiseChannelShowMode(), 0);
    EXPECT_FALSE(dock->m_pDeNoiseColorNoiseCaption->isHidden());
    EXPECT_FALSE(autoButtonsEnabled());
    click(dock->m_pDeNoiseShowButton);
    EXPECT_EQ(MP_UI_GetShowNoiseAreaMode(), 0);
    EXPECT_TRUE(dock->m_pDeNoiseColorNoiseCaption->isHidden());
    EXPECT_TRUE(autoButtonsEnabled());
}

TEST_F(DeNoisePanelTest, NoiseLadderChoosesIsoStepAndIcon)
{
    const struct {
        float noise;
        float iso;
        const char *icon;
    } cases[] = {{0.0f, 50, "iso000000"},
                 {0.0037f, 80, "iso000080"},
                 {0.0644f, 1000, "iso001000"},
                 {1.25f, 4000000, "iso4million"},
                 {std::numeric_limits<float>::quiet_NaN(), 4000000, "iso4million"}};
    for (const auto &c : cases) {
        float iso = 0;
        const char *icon = nullptr;
        HDRPostProcessingDockWidget::DeNoiseIsoStep(c.noise, &iso, &icon);
        EXPECT_EQ(iso, c.iso) << c.noise;
        EXPECT_STREQ(icon, c.icon) << c.noise;
        dock->SetDeNoiseIconByValue(true, c.noise);
        EXPECT_EQ(dock->m_fDeNoiseBeforeIso, c.iso) << c.noise;
    }
    EXPECT_STREQ(HDRPostProcessingDockWidget::DeNoiseIconByIso(300), "iso4million");
    EXPECT_STREQ(HDRPostProcessingDockWidget::DeNoiseIconByIso(2000000), "iso2million");

    // Batch mode stores the step but draws nothing.
    dock->ClearDeNoiseIcon(false);
    MP_UI_SetIsBatchMode(1);
    dock->SetDeNoiseIconByValue(false, 0.0037f);
    EXPECT_EQ(dock->m_fDeNoiseAfterIso, 80.0f);
    EXPECT_TRUE(dock->m_pDeNoiseResultIsoIcon->pixmap().isNull());
}

TEST_F(DeNoisePanelTest, CameraIsoLabel)
{
    const std::pair<int, const char *> cases[] = {
        {-1, "unbekannt  "}, {65535, "ISO > 60000  "}, {800, "ISO 800  "}, {0, "ISO 0  "}};
    for (const auto &[iso, text] : cases) {
        dock->SetDeNoiseExifToLabel(iso);
        EXPECT_EQ(dock->m_pDeNoiseExifIsoLabel->text(), QString::fromUtf8(text)) << iso;
    }
}

class CorrectionFrameTest : public DeNoisePanelTest
{
protected:
    void SetUp() override
    {
        DeNoisePanelTest::SetUp();
        series = std::make_unique<CExposureSeries>();
        for (int kind = 0; kind < 3; ++kind) {
            auto *e = new CExposure;
            e->m_bMaster = kind == 0;
            e->m_bDark = kind == 1;
            e->m_bFlat = kind == 2;
            series->m_vecExposures.push_back(e); // no loading, no merge
        }
        g_pExposureSeries = series.get();
        host.onMerge = [this] { dock->SetDeNoiseDarkFlatLoadButtonEnabled(); };
    }
    void TearDown() override
    {
        g_pExposureSeries = nullptr;
        DeNoisePanelTest::TearDown();
    }
    std::unique_ptr<CExposureSeries> series;
};

TEST_F(CorrectionFrameTest, BothFramesDisableLoadingUntilOneIsDeleted)
{
    dock->SetDeNoiseDarkFlatButtonsEnabled();
    dock->SetDeNoiseDarkFlatLoadButtonEnabled();
    EXPECT_FALSE(dock->m_pDeNoiseDarkFlatLoadButton->isEnabled());
    EXPECT_TRUE(dock->m_pDeNoiseFlatButton->isEnabled());

    click(dock->m_pDeNoiseFlatButton);
    EXPECT_TRUE(dock->IsDeNoiseFlatFrameActive());
    EXPECT_FALSE(dock->m_pDeNoiseDarkFlatIntensitySlider->isHidden());
    EXPECT_TRUE(dock->m_pDeNoiseDarkFlatSigmaSlider->isHidden());
    EXPECT_EQ(host.merges, 1);
    EXPECT_EQ(host.recomputes, 1);

    // Removing an exposure rebuilds the real series, so the test stands in
    // for the series' removal: no document during the click, then the merge
    // finds the series without its flat frame.
    host.answerYes = true;
    g_pExposureSeries = nullptr;
    host.onMerge = [this] {
        auto &v = series->m_vecExposures;
        delete v.back();
        v.pop_back();
        g_pExposureSeries = series.get();
        dock->SetDeNoiseDarkFlatButtonsEnabled();
        dock->SetDeNoiseDarkFlatLoadButtonEnabled();
    };
    click(dock->m_pDeNoiseFlatDeleteButton);
    EXPECT_EQ(host.questions, QStringList{QStringLiteral("Flatframe entfernen?")});
    EXPECT_EQ(series->GetFlatFrame(), nullptr);
    EXPECT_FALSE(dock->IsDeNoiseFlatFrameActive());
    EXPECT_TRUE(dock->m_pDeNoiseDarkFlatIntensitySlider->isHidden());
    EXPECT_FALSE(dock->m_pDeNoiseFlatButton->isEnabled());
    EXPECT_TRUE(dock->m_pDeNoiseDarkFlatLoadButton->isEnabled());
    EXPECT_EQ(host.recomputes, 2);
}

TEST_F(CorrectionFrameTest, DeclinedDeleteKeepsTheFrame)
{
    dock->SetDeNoiseDarkFlatButtonsEnabled();
    host.answerYes = false;
    click(dock->m_pDeNoiseDarkDeleteButton);
    EXPECT_NE(series->GetDarkFrame(), nullptr);
    EXPECT_TRUE(dock->m_pDeNoiseDarkButton->isEnabled());
    EXPECT_EQ(host.recomputes, 0);
}

TEST_F(CorrectionFrameTest, ThresholdSliderReachesTheMergeAsSixteenBitLevel)
{
    const std::pair<int, int> cases[] = {{1, 1024}, {50, 3051}, {100, 5120}};
    for (const auto &[value, level] : cases) {
        dock->m_pDeNoiseDarkFlatSigmaSlider->SetValueInt(value);
        // The merge's conversion of the threshold fraction.
        EXPECT_EQ(1024 + (int)(4096.0f * dock->GetDeNoiseFrameSettings().fSigma), level) << value;
    }
}

TEST_F(CorrectionFrameTest, ShowingOneFrameHidesTheOtherAndLoadAsksTheMainWindow)
{
    dock->SetDeNoiseDarkFlatButtonsEnabled();
    click(dock->m_pDeNoiseDarkShowButton);
    click(dock->m_pDeNoiseFlatShowButton);
    const SFrameSettings f = dock->GetDeNoiseFrameSettings();
    EXPECT_FALSE(f.bShowDark);
    EXPECT_TRUE(f.bShowFlat);
    EXPECT_FALSE(dock->m_pDeNoiseAutoButton->isEnabled());
    click(dock->m_pDeNoiseShowLumButton);
    EXPECT_FALSE(dock->GetDeNoiseFrameSettings().bShowFlat);

    click(dock->m_pDeNoiseDarkFlatLoadButton);
    EXPECT_EQ(host.loads, QStringList{QStringLiteral("-")});
}

} // namespace
