#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(EngineLifecycle, LookupTables)
{
    MP_UI_Init("/tmp/textures/", 4);
    EXPECT_FLOAT_EQ(MP_exp_table[0], 1.0f);
    EXPECT_NEAR(MP_exp_table[65535], std::exp(-1.0f), 1e-7);
    EXPECT_FLOAT_EQ(MP_log2_table[0], 0.001f);
    EXPECT_NEAR(MP_log2_table[65535], 1.0f, 1e-6);
    EXPECT_NEAR(MP_qurt_table[65535], 1.0f, 1e-7);
    EXPECT_EQ(MP_exp_table[65536], 0.0f);
    EXPECT_EQ(MP_brtemp_table[0], -32767);
    EXPECT_EQ(MP_brtemp_table[32768], -32767);
    EXPECT_EQ(MP_brtemp_table[65536], 0);
    EXPECT_EQ(MP_brtemp_table[131071], 32767);
    EXPECT_STREQ(MP_texturePath, "/tmp/textures/");
}

TEST(EngineLifecycle, StartValues)
{
    MP_UI_Init("", 0);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 1);
    MP_UI_Init("", -5);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 1);
    float r, g, b;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3333f);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_FLOAT_EQ(b, 0.3333f);
    MP_UI_Init("", 4);
}

TEST(EngineLifecycle, OverlongTexturePathIsRefused)
{
    const std::string longPath(3000, 'a');
    MP_UI_Init(longPath.c_str(), 4);
    EXPECT_STREQ(MP_texturePath, "");
}

TEST(EngineLifecycle, ReleaseTwiceFreesNothingTwice)
{
    MP_UI_Init("", 2);
    ASSERT_NE(MP_UpdateBuffer(1024), nullptr);
    MP_UI_Release();
    EXPECT_EQ(MP_GetBufferSize(), 0u);
    MP_UI_Release();
    EXPECT_EQ(MP_GetBufferSize(), 0u);
    MP_UI_Init("", 4);
}

} // namespace
