// The grain engine area and its panel: start state, the ISO groove, the reset
// rules, exclusive buttons, new random patterns, defaults from the measured
// noise, and the settings the operator stack hands to the grain kernel.
#include "dockfixture.h"

#include "ui/widgets/hdrslider.h"

#include "MP_calc.h"
#include "MP_kernels.h"
#include "core/options.h"
#include "stack/processinghost.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

class GrainTest : public DockTest
{
protected:
    void SetUp() override
    {
        DockTest::SetUp();
        build();
        edit();
    }
};

TEST_F(GrainTest, StartsWithNaturalGrainAtItsDefaultsAndFractalOff)
{
    QPushButton *forms[6] = {dock->m_pGrainAnalogFormButton1, dock->m_pGrainAnalogFormButton2,
                             dock->m_pGrainAnalogFormButton3, dock->m_pGrainAnalogFormButton4,
                             dock->m_pGrainAnalogFormButton5, dock->m_pGrainAnalogFormButton6};
    QPushButton *masks[4] = {dock->m_pGrainAnalogMaskButton1, dock->m_pGrainAnalogMaskButton2,
                             dock->m_pGrainAnalogMaskButton3, dock->m_pGrainAnalogMaskButton4};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(forms[i]->isChecked(), i == 0) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(masks[i]->isChecked(), i == 0) << i;
    EXPECT_TRUE(dock->m_pGrainAnalogButton->isChecked());
    EXPECT_FALSE(dock->m_pGrainFraktalButton->isChecked());
    EXPECT_EQ(dock->m_pGrainAnalogRandomValue, 0.5f);
    EXPECT_EQ(dock->m_pGrainFraktalRandomValue, 0.5f);
    EXPECT_EQ(dock->m_pGrainAnalogISOSlider->GetValueInt(), 100);
    EXPECT_EQ(dock->m_pGrainAnalogISOSlider->GetCenterValueInt(), 100);
    EXPECT_EQ(dock->m_pGrainFraktalISOSlider->GetValueInt(), 200);
    EXPECT_EQ(dock->m_pGrainAnalogSizeSlider->GetValueInt(), 5);
    EXPECT_EQ(dock->m_pGrainFraktalIterationSlider->GetValueInt(), 50);
    EXPECT_FALSE(dock->m_pGrainAnalogResetButton->isEnabled());
    EXPECT_FALSE(dock->m_pGrainFraktalResetButton->isEnabled());
    EXPECT_TRUE(dock->m_pGrainAnalogRandomButton->isEnabled());
    EXPECT_FALSE(dock->m_pGrainFraktalRandomButton->isEnabled());
    EXPECT_TRUE(dock->m_pGrainAnalogFormLabel->isHidden());
    EXPECT_TRUE(dock->m_pGrainAnalogMaskLabel->isHidden());
    EXPECT_FALSE(dock->m_pGrainAnalogISOSlider->isHidden());
    EXPECT_TRUE(dock->m_pGrainFraktalISOSlider->isHidden());
    EXPECT_EQ(dock->m_pGrainGroupBox->title(), QStringLiteral("Filmkorn FAMILY_TAVIN"));
    EXPECT_EQ(host.recomputes, 0);
}

TEST_F(GrainTest, IsoGrooveHasTwentyAlternatingBands)
{
    const QString stops = HDRPostProcessingDockWidget::GrainIsoGrooveStops();
    EXPECT_TRUE(stops.startsWith(QStringLiteral("stop:0 #7f7f7f, stop:0.049 #7f7f7f, stop:0.051 #7b7b7b")));
    EXPECT_TRUE(stops.endsWith(QStringLiteral("stop:0.951 #575757, stop:0.999 #575757")));
    EXPECT_TRUE(stops.contains(QStringLiteral("#a4a4a4")));
    EXPECT_EQ(stops.count(QStringLiteral("stop:")), 40);
}

TEST_F(GrainTest, ResetButtonsFollowTheRules)
{
    // 0.001 of the 0..6400 range is 6.4 ISO.
    dock->m_pGrainAnalogISOSlider->SetValueInt(106);
    dock->GrainAreaUpdate();
    EXPECT_FALSE(dock->m_pGrainAnalogResetButton->isEnabled());
    dock->m_pGrainAnalogISOSlider->SetValueInt(107);
    dock->GrainAreaUpdate();
    EXPECT_TRUE(dock->m_pGrainAnalogResetButton->isEnabled());
    dock->m_pGrainAnalogISOSlider->SetToCenterValue();

    dock->m_pGrainAnalogMaskButton3->click(); // the tonal range does not count
    EXPECT_FALSE(dock->m_pGrainAnalogResetButton->isEnabled());
    EXPECT_EQ(host.recomputes, 1);

    dock->m_pGrainAnalogButton->click(); // off: offered, controls hidden
    EXPECT_TRUE(dock->m_pGrainAnalogResetButton->isEnabled());
    EXPECT_FALSE(dock->m_pGrainAnalogRandomButton->isEnabled());
    EXPECT_TRUE(dock->m_pGrainAnalogFormButton2->isHidden());
    EXPECT_TRUE(dock->m_pGrainAnalogSizeSlider->isHidden());
    EXPECT_EQ(host.recomputes, 2);
    dock->m_pGrainAnalogResetButton->click();
    EXPECT_TRUE(dock->m_pGrainAnalogButton->isChecked());
    EXPECT_TRUE(dock->m_pGrainAnalogMaskButton1->isChecked());
    EXPECT_FALSE(dock->m_pGrainAnalogResetButton->isEnabled());
    EXPECT_EQ(host.recomputes, 3);

    // The fractal reset recomputes only when the fractal grain was on.
    dock->m_pGrainFraktalISOSlider->SetValueInt(3000);
    dock->GrainAreaUpdate();
    ASSERT_TRUE(dock->m_pGrainFraktalResetButton->isEnabled());
    dock->m_pGrainFraktalResetButton->click();
    EXPECT_EQ(dock->m_pGrainFraktalISOSlider->GetValueInt(), 200);
    EXPECT_FALSE(dock->m_pGrainFraktalResetButton->isEnabled());
    EXPECT_EQ(host.recomputes, 3);
    dock->m_pGrainFraktalButton->click();
    EXPECT_TRUE(dock->m_pGrainFraktalResetButton->isEnabled());
    EXPECT_FALSE(dock->m_pGrainFraktalISOSlider->isHidden());
    dock->m_pGrainFraktalResetButton->click();
    EXPECT_FALSE(dock->m_pGrainFraktalButton->isChecked());
    EXPECT_EQ(host.recomputes, 5);
}

TEST_F(GrainTest, ExclusiveButtonsRecomputeOnlyOnAChange)
{
    dock->m_pGrainAnalogFormButton1->click();
    EXPECT_TRUE(dock->m_pGrainAnalogFormButton1->isChecked());
    EXPECT_EQ(host.recomputes, 0);
    dock->m_pGrainAnalogFormButton4->click();
    EXPECT_TRUE(dock->m_pGrainAnalogFormButton4->isChecked());
    EXPECT_FALSE(dock->m_pGrainAnalogFormButton1->isChecked());
    EXPECT_TRUE(dock->m_pGrainAnalogResetButton->isEnabled());
    EXPECT_EQ(host.recomputes, 1);
    dock->m_pGrainAnalogMaskButton1->click();
    EXPECT_TRUE(dock->m_pGrainAnalogMaskButton1->isChecked());
    EXPECT_EQ(host.recomputes, 1);
}

TEST_F(GrainTest, RandomPatternsFromTheEngineGenerator)
{
    struct Case {
        float from;
        float expected;
    };
    const Case cases[] = {
        {0.5f, 28798.0f / 32767.0f},
        {0.0f, 26623.0f / 32767.0f},
        {1.0f, 30974.0f / 32767.0f},
        {5.0f, 30974.0f / 32767.0f}, // out of range: taken as 1
        {std::numeric_limits<float>::quiet_NaN(), 28798.0f / 32767.0f},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(HDRPostProcessingDockWidget::NextGrainRandomValue(c.from), c.expected) << c.from;
    EXPECT_NEAR(HDRPostProcessingDockWidget::NextGrainRandomValue(0.5f), 0.878872f, 1e-6f);

    dock->m_pGrainAnalogRandomButton->click();
    EXPECT_NEAR(dock->m_pGrainAnalogRandomValue, 0.878872f, 1e-6f);
    EXPECT_EQ(host.recomputes, 1);
    EXPECT_FALSE(dock->m_pGrainFraktalRandomButton->isEnabled()); // off: no new pattern
}

TEST_F(GrainTest, IsoDefaultsFollowTheMeasuredNoise)
{
    struct Case {
        float noise;
        int analog, fractal;
    };
    for (const Case &c : {Case{1.0f, 805, 431}, Case{0.5f, 431, 231}, Case{0.0f, 0, 0}, Case{50.0f, 6400, 6400}}) {
        dock->m_fDeNoiseSourceValue = c.noise;
        dock->m_pGrainFraktalIterationSlider->SetValueInt(10);
        dock->SetDeNoiseAutoGrainValues(true);
        EXPECT_EQ(dock->m_pGrainAnalogISOSlider->GetValueInt(), c.analog) << c.noise;
        EXPECT_EQ(dock->m_pGrainAnalogISOSlider->GetCenterValueInt(), c.analog) << c.noise;
        EXPECT_EQ(dock->m_pGrainFraktalISOSlider->GetValueInt(), c.fractal) << c.noise;
        EXPECT_EQ(dock->m_pGrainFraktalIterationSlider->GetValueInt(), 50);
        EXPECT_FALSE(dock->m_pGrainAnalogResetButton->isEnabled());
    }
    EXPECT_EQ(host.recomputes, 0);
}

// The operator stack reading the dock's grain through a host that forwards.
class DockGrainHost : public NullProcessingHost
{
public:
    explicit DockGrainHost(HDRPostProcessingDockWidget *dock) : m_dock(dock) {}
    bool HasDock() const override { return true; }
    SGrainSettings GetGrainSettings() const override { return m_dock->GetGrainSettings(); }

private:
    HDRPostProcessingDockWidget *m_dock;
};

std::unique_ptr<MP_Params> g_analogRecord;
int RecordAnalogGrain(unsigned int, unsigned int, unsigned short *, unsigned short *, unsigned int, unsigned int,
                      MP_Params *p)
{
    g_analogRecord = std::make_unique<MP_Params>(*p);
    return 0;
}

TEST_F(GrainTest, OperatorStackRunsTheNaturalGrainWithThePanelsChoice)
{
    dock->m_pGrainAnalogFormButton3->click();
    dock->m_pGrainAnalogMaskButton4->click();
    const SGrainSettings settings = dock->GetGrainSettings();
    EXPECT_TRUE(settings.bAnalog);
    EXPECT_FALSE(settings.bFractal);
    EXPECT_FLOAT_EQ(settings.fAnalogISO, 100.0f / 6400.0f);

    MP_UI_Init("", 2);
    MP_UI_SetShowExecuteKernelOutput(0);
    COptions::getInstance()->m_bPreviewMode = false;
    DockGrainHost grainHost(dock.get());
    SetProcessingHost(&grainHost);
    const MP_KernelDriver old = MP_SetKernelDriver("MP_calcPixelAnalogGrain", RecordAnalogGrain);
    std::vector<unsigned short> pixels(16 * 12 * 3, 20000);
    CPostProcessing::InitBuffer(pixels.data(), QSize(16, 12), QSize(0, 0), false);
    CPostProcessing plain;
    plain.Process(16, 12, false);
    MP_SetKernelDriver("MP_calcPixelAnalogGrain", old);
    SetProcessingHost(nullptr);
    CPostProcessing::DeleteBuffer();
    MP_UI_Release();
    MP_ResetSettingsToInitialValues();

    ASSERT_TRUE(g_analogRecord);
    const MP_Params &p = *g_analogRecord;
    EXPECT_FLOAT_EQ(p.p[0][0], 6.0f / 17.0f + 0.000001f);
    const float curve[12] = {0.0f, 1.0f, 0.2f, 0.7f, 0.4f, 0.1f, 0.6f, 0.1f, 0.8f, 0.7f, 1.0f, 1.0f};
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(p.p[4][i], curve[i]) << i;
    EXPECT_EQ(p.p[5][2], 1.0f);
    EXPECT_EQ(p.p[5][3], 1.0f);
    EXPECT_EQ(p.p[5][4], 1.0f);
    EXPECT_EQ(p.p[6][0], 0.0f);
    EXPECT_EQ(p.p[6][1], 100.0f);
    g_analogRecord.reset();
}

} // namespace
