#include "MP_align.h"
#include "MP_calc.h"
#include "MP_masks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
    EXPECT_EQ(MP_TaskCount(), 1);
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

struct AlignLevelCase {
    int level;
    int angleSteps, centreSteps, rotateSampling;
    float scrollRadius;
    int scrollSampling;
};

TEST(EngineLifecycle, AlignQualityLevels)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    const AlignLevelCase cases[] = {
        {0, 50, 8, 100, 0.04f, 300},  {1, 75, 9, 150, 0.05f, 450}, {2, 100, 10, 200, 0.06f, 600},
        {3, 150, 11, 250, 0.07f, 750}, {7, 75, 9, 150, 0.05f, 450}, {-2, 75, 9, 150, 0.05f, 450},
    };
    for (const AlignLevelCase &c : cases) {
        MP_UI_SetAlignQualityValues(c.level);
        EXPECT_EQ(MP_align_rotate_anglesteps, c.angleSteps) << c.level;
        EXPECT_EQ(MP_align_rotate_centersteps, c.centreSteps) << c.level;
        EXPECT_EQ(MP_align_rotate_abtastrate, c.rotateSampling) << c.level;
        EXPECT_EQ(MP_align_rotate_abtastrateC, c.rotateSampling) << c.level;
        EXPECT_FLOAT_EQ(MP_align_scroll_radius, c.scrollRadius) << c.level;
        EXPECT_EQ(MP_align_scroll_abtastrate, c.scrollSampling) << c.level;
        EXPECT_EQ(MP_align_zoom_steps, 100);
        EXPECT_FLOAT_EQ(MP_align_rotate_maxangle, 7.0f);
        EXPECT_FLOAT_EQ(MP_def_pic_percentil_for_equal, 0.9999f);
    }
    // Start-up sets level 1 again.
    MP_UI_SetAlignQualityValues(3);
    MP_UI_Init("", 4);
    EXPECT_EQ(MP_align_rotate_anglesteps, 75);
    EXPECT_FLOAT_EQ(MP_align_scroll_radius, 0.05f);
}

TEST(EngineLifecycle, StencilTableAndColourCirclePicture)
{
    MP_UI_Init("", 4);
    EXPECT_EQ(MP_stencil_rgb[0], 0);
    // (31, 0, 0): f = 1 / (31/32 + 0.001); trunc(f x 31/32 x 255) = 254.
    EXPECT_EQ(MP_stencil_rgb[31 * 1024], 254 << 16);
    // (16, 16, 16): each channel trunc(255 x 0.5 / (0.866025 + 0.001)) = 147.
    EXPECT_EQ(MP_stencil_rgb[16 * 1024 + 16 * 32 + 16], (147 << 16) | (147 << 8) | 147);

    const auto at = [](int x, int y, int c) { return MP_pic_colorcicle[(y * 80 + x) * 3 + c]; };
    EXPECT_EQ(at(40, 40, 0), 65535); // centre white
    EXPECT_EQ(at(40, 40, 2), 65535);
    EXPECT_EQ(at(0, 0, 1), 0);       // outside black
    EXPECT_EQ(at(40, 20, 0), 32767); // (0.5, 0.25): (0.5, 0.25, 0.25)
    EXPECT_EQ(at(40, 20, 1), 16383);
    EXPECT_EQ(at(40, 20, 2), 16383);
}

TEST(EngineLifecycle, ReleaseFreesPainterAndMaskBuffers)
{
    MP_UI_Init("", 2);
    MP_Brush_buffer = static_cast<unsigned int *>(std::malloc(64));
    MP_SP_CreateMaskBuffer = static_cast<unsigned short *>(std::malloc(64));
    MP_SP_CreateMaskBufferSizeX = 4;
    MP_SP_CreateMaskBufferSizeY = 4;
    MP_fxmask_imagebuffer = static_cast<unsigned short *>(std::malloc(48));
    MP_fxmask_maskbuffer = static_cast<unsigned short *>(std::malloc(16));
    MP_fxmask_calcbuffer = static_cast<unsigned short *>(std::malloc(16));
    MP_fxmask_width = 2;
    MP_fxmask_height = 4;
    MP_UI_Release();
    EXPECT_EQ(MP_Brush_buffer, nullptr);
    EXPECT_EQ(MP_SP_CreateMaskBuffer, nullptr);
    EXPECT_EQ(MP_SP_CreateMaskBufferSizeX, 0);
    EXPECT_EQ(MP_SP_CreateMaskBufferSizeY, -1);
    EXPECT_EQ(MP_fxmask_imagebuffer, nullptr);
    EXPECT_EQ(MP_fxmask_maskbuffer, nullptr);
    EXPECT_EQ(MP_fxmask_calcbuffer, nullptr);
    EXPECT_EQ(MP_fxmask_width, 0);
    EXPECT_EQ(MP_fxmask_height, 0);
    MP_UI_Release(); // nothing left to free
    EXPECT_EQ(MP_Brush_buffer, nullptr);
    MP_UI_Init("", 4);
}

} // namespace
