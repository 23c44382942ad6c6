// Clone-stencil records: defaults and the radius conversions of the slider.
#include "stack/stencildata.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

TEST(StencilData, DefaultsAndReset)
{
    static_assert(std::is_trivially_copyable_v<SStencilRawData>);
    SStencilData d;
    EXPECT_TRUE(d.bFindBestMatch);
    EXPECT_FLOAT_EQ(d.fRadiusRel, 0.025f);
    EXPECT_FLOAT_EQ(d.fOpacity, 1.0f);
    EXPECT_EQ(d.DstPosRel, QPointF(0.5, 0.5));
    EXPECT_EQ(d.SrcPosRel, QPointF(0.5, 0.5));
    d.bFindBestMatch = false;
    d.fRadiusRel = 0.2f;
    d.SrcPosRel = QPointF(0.1, 0.9);
    d.Reset();
    EXPECT_TRUE(d.bFindBestMatch);
    EXPECT_EQ(d.SrcPosRel, QPointF(0.5, 0.5));

    SStencilRawData raw;
    raw.uiCount = 3;
    raw.afSrcY[199] = 0.4f;
    raw.Reset();
    EXPECT_EQ(raw.uiCount, 0u);
    EXPECT_EQ(raw.afSrcY[199], 0.0f);
}

TEST(StencilData, RadiusConversionsClampBothWays)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float in, percent;
    } toPercent[] = {{0.025f, 0.3902439f}, {0.009f, 0.0f}, {0.001f, 0.0f}, {0.05f, 1.0f}, {0.2f, 1.0f}, {nan, 0.0f}};
    for (const auto &c : toPercent)
        EXPECT_FLOAT_EQ(SStencilData::RadiusRelToPercent(c.in), c.percent) << c.in;
    const struct {
        float in, radius;
    } toRadius[] = {{0.5f, 0.0295f}, {2.0f, 0.05f}, {-1.0f, 0.009f}, {0.0f, 0.009f}, {1.0f, 0.05f}, {nan, 0.009f}};
    for (const auto &c : toRadius)
        EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(c.in), c.radius) << c.in;
}
