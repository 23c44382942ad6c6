// Tone lookup tables and the colour map. Every test runs in its own process,
// so the remembered arguments start at their initial -1 in each.
#include "MP_tonetables.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class ToneTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_UI_SetIdealThreadCount(4);
    }
};

TEST_F(ToneTableTest, MergeWeightCurve)
{
    MP_Pre_calcPixelMWtable(0.5f); // c = 1: a straight line
    EXPECT_EQ(MP_mwtemp_table[0], -32767);
    EXPECT_EQ(MP_mwtemp_table[32768], 0);
    EXPECT_EQ(MP_mwtemp_table[65535], 32766);
    MP_Pre_calcPixelMWtable(1.0f); // c = 2: slope 2, limited
    EXPECT_EQ(MP_mwtemp_table[0], -32767);
    EXPECT_EQ(MP_mwtemp_table[16384 + 32768], 32767);
    MP_Pre_calcPixelMWtable(0.25f); // c = 0.5: flattened root S-curve
    const float e = 16384.0f / 32768.0f;
    EXPECT_EQ(MP_mwtemp_table[16384 + 32768], (int)(0.5f * std::pow(e, 0.75f) * 32767.0f));
    EXPECT_EQ(MP_mwtemp_table[32768 - 16384], -MP_mwtemp_table[16384 + 32768]);
}

TEST_F(ToneTableTest, LightCompressionRemembersItsArgument)
{
    // -1 is the initial remembered value: the very first call builds nothing.
    MP_litemp_table[1000] = 42.0f;
    MP_Pre_calcPixelLItable(-1.0f);
    EXPECT_EQ(MP_litemp_table[1000], 42.0f);

    MP_Pre_calcPixelLItable(0.5f);
    const float k = 0.999f * 0.5f + 1.0f + 0.001f;
    EXPECT_EQ(MP_litemp_table[1000], std::pow(1000.0f * (1.0f / 65535.0f), k));
    EXPECT_EQ(MP_litemp_table[65535], 1.0f);
    MP_litemp_table[1000] = 42.0f;
    MP_Pre_calcPixelLItable(0.5f); // unchanged: no work
    EXPECT_EQ(MP_litemp_table[1000], 42.0f);
}

TEST_F(ToneTableTest, EdgeProtectionKeepsItsCurveForTinyMultipliers)
{
    MP_Pre_calcPixelEPtable(2.0f, 0.5f);
    const float v = MP_eptemp_table[40000];
    EXPECT_EQ(v, 1.0f - std::pow(40000.0f * (1.0f / 65535.0f), 2.0f) * 0.5f);
    MP_Pre_calcPixelEPtable(2.0f, 0.0005f); // below 0.001: table kept
    EXPECT_EQ(MP_eptemp_table[40000], v);
    MP_eptemp_table[40000] = 7.0f;
    MP_Pre_calcPixelEPtable(2.0f, 0.0005f); // same arguments: nothing to do
    EXPECT_EQ(MP_eptemp_table[40000], 7.0f);
    MP_Pre_calcPixelEPtable(3.0f, 0.5f);
    EXPECT_EQ(MP_eptemp_table[0], 1.0f);
}

TEST_F(ToneTableTest, ColourMapSharesBeforeAndAfterTheBlur)
{
    // A tiny size keeps the blur radius at the pass count (r = max(m, ...)),
    // so a flat picture stays flat apart from the blur's fixed-point loss.
    const int W = 40, H = 30;
    auto red = TestPicture::uniform(W, H, 0);
    for (int i = 0; i < W * H; ++i)
        red.data[(size_t)i * 3] = 65535;
    std::vector<uint16_t> map(red.data.size());

    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    MP_calcTMcalcColmap(red.pixels(), map.data(), W, H, 6, 6, 0.0f);
    // (32701, 32, 32) before the blur; one pass of radius 1 on a flat area
    // gives ((((v * 3) >> 8) * 21845) >> 8) per direction.
    auto blur = [](int v) {
        for (int k = 0; k < 2; ++k)
            v = (int)((((long long)(v * 3) >> 8) * 21845) >> 8);
        return v;
    };
    EXPECT_EQ(map[0], blur(32701));
    EXPECT_EQ(map[1], blur(32));
    EXPECT_EQ(map[(size_t)(W * H - 1) * 3 + 2], blur(32));

    auto black = TestPicture::uniform(W, H, 0);
    MP_calcTMcalcColmap(black.pixels(), map.data(), W, H, 6, 6, 0.0f);
    EXPECT_EQ(map[0], blur(10922));

    // Squared chromaticity (0x200) pulls the shares further apart.
    MP_UI_SetAdaptiveLumPerPixelMode(0x300);
    MP_calcTMcalcColmap(red.pixels(), map.data(), W, H, 6, 6, 0.0f);
    const float c = 1.0f + 0.001f, d = 0.001f;
    EXPECT_EQ(map[0], blur((int)(32767.0f * (c * c) / (c * c + d * d + d * d))));

    // No power bit: a neutral map instead of the buffer's old content.
    MP_UI_SetAdaptiveLumPerPixelMode(0x20);
    std::fill(map.begin(), map.end(), (uint16_t)60000);
    MP_calcTMcalcColmap(red.pixels(), map.data(), W, H, 6, 6, 0.0f);
    EXPECT_LT(map[0], 10923);
    EXPECT_GT(map[0], 10000);
}

} // namespace
