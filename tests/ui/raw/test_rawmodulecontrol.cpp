// The value controls of the RAW adjustment panel: the mapping between the
// block's relative values and the widgets' integer positions, and controls
// of inactive values that never show.
#include "raw_fixture.h"
#include "ui/raw/rawmodulecontrol.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using R = SRawModuleData;
using namespace RawFixture;

const SRawModuleSliderDesc &Row(const CRawModuleValueContainer &c, R::EValueFloat v)
{
    for (int i = 0; i < c.m_SliderDescs.GetNum(); ++i)
        if (c.m_SliderDescs.Get(i).eValue == v)
            return c.m_SliderDescs.Get(i);
    return c.m_SliderDescs.Get(-1);
}

TEST(RawModuleControl, SliderPositionsFollowTheRowRange)
{
    CRawModuleValueContainer container;
    CRawModuleSlider temperature(nullptr, Row(container, R::eWHITEBALANCE_TEMPERATURE));
    const struct {
        float value;
        int shown;
    } temperatures[] = {{0.0f, 1000}, {1.0f, 14500}, {0.348148f, 5700}, {-0.5f, 1000}, {1.5f, 14500}};
    for (const auto &c : temperatures) {
        temperature.SetValueFloat(c.value, true);
        EXPECT_EQ(temperature.GetValue(), c.shown) << c.value;
        EXPECT_EQ(temperature.ValueBox()->GetValue(), c.shown) << c.value;
    }
    temperature.SetValue(5700, true);
    EXPECT_NEAR(temperature.GetValueFloat(), 0.348148f, 1e-6);

    CRawModuleSlider balance(nullptr, Row(container, R::eCOLORBALANCE_CR));
    const struct {
        float value;
        int shown;
        float readBack;
    } balances[] = {{0.4975f, -1, 0.495f}, {0.5f, 0, 0.5f}, {0.5025f, 1, 0.505f}};
    for (const auto &c : balances) {
        balance.SetValueFloat(c.value, true);
        EXPECT_EQ(balance.GetValue(), c.shown) << c.value;
        EXPECT_NEAR(balance.GetValueFloat(), c.readBack, 1e-6) << c.value;
    }
}

TEST(RawModuleControl, AnInactiveControlStaysHiddenWhenItsGroupOpens)
{
    CRawModuleValueContainer container;
    CDocument small(400, 300);
    container.SetValuesActive();

    CRawModuleGroup group(nullptr, {});
    EXPECT_EQ(group.iGroup, -1);
    auto *clarity = new CRawModuleSlider(&group, Row(container, R::eDETAIL_CLARITY));
    auto *micro = new CRawModuleSlider(&group, Row(container, R::eDETAIL_MICRODETAIL));
    clarity->bValueActive = container.IsValueActive(R::eDETAIL_CLARITY);
    micro->bValueActive = container.IsValueActive(R::eDETAIL_MICRODETAIL);
    ASSERT_FALSE(clarity->bValueActive);
    ASSERT_TRUE(micro->bValueActive);
    group.AddWidget(clarity, true, true);
    group.AddWidget(micro, true, true);
    group.show();

    CCapture out;
    group.Collapse(false); // hiding prints nothing
    EXPECT_TRUE(out.Take().isEmpty());
    CCapture opened;
    group.Collapse(true);
    EXPECT_EQ(opened.Take(), QStringLiteral("CRawModuleControl::setVisible() -> Disable control: 30\n"));
    EXPECT_FALSE(clarity->isVisible());
    EXPECT_TRUE(micro->isVisible());
}

TEST(RawModuleControl, SpinBoxesAndCheckBoxesCarryTheirRow)
{
    CRawModuleValueContainer container;
    CRawModuleSpinBox red(nullptr, container.m_SpinBoxDescs.Get(0));
    EXPECT_EQ(red.minimum(), 0);
    EXPECT_EQ(red.maximum(), 255);
    EXPECT_EQ(red.sControlDesc.eValue, R::eWHITEBALANCE_RED);
    red.SetNeutralValueEnabled(true);
    red.SetNeutralValue(255);
    red.SetValue(255, true);
    QSignalSpy changes(&red, &GUI::CSpinBoxExt::SigValueChanged);
    red.SetValue(254, false);
    red.SetValue(254, false);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(red.HasNeutralValue());

    CRawModuleCheckBox fit(nullptr, container.m_CheckBoxDescs.Get(0));
    EXPECT_EQ(fit.text(), QStringLiteral("Automatisch einpassen"));
    EXPECT_FALSE(fit.bValueActive);

    CRawModuleGroupButton button(nullptr);
    EXPECT_EQ(button.iGroup, -1);
}

} // namespace
