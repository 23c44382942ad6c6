#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { MP_ResetSettingsToInitialValues(); }
    void TearDown() override
    {
        MP_ResetSettingsToInitialValues();
        MP_ApplySettingsStartValues(4);
    }
};

struct InitialAndStart {
    const char *name;
    std::function<double()> get;
    double initial;
    double start; // NAN where the start-up leaves the setting alone
};

TEST_F(SettingsTest, InitialAndStartValues)
{
    const double keep = NAN;
    const InitialAndStart table[] = {
        {"BlurMode", [] { return MP_UI_GetBlurMode(); }, 0, 1},
        {"IdealThreadCount", [] { return MP_UI_GetIdealThreadCount(); }, 32, 4},
        {"PreviewSize", [] { return MP_UI_GetPreviewSize(); }, 1.0, 1.0},
        {"KernelExponent", [] { return MP_UI_GetKernelExponent(); }, 1.0, 4.0},
        {"Loopstep", [] { return MP_UI_GetLoopstep(); }, 1, 1},
        {"LatitudeOptimizeExponent", [] { return MP_UI_GetLatitudeOptimizeExponent(); }, 1.7f, 1.7f},
        {"CalculationQuality", [] { return MP_UI_GetCalculationQuality(); }, 0.5, 0.5},
        {"KernelSampleRate", [] { return MP_UI_GetKernelSampleRate(); }, 0.5, 0.65f},
        {"RandomSeed", [] { return MP_UI_GetRandomSeed(); }, 2134756169, keep},
        {"LoadedIsHDRMode", [] { return MP_UI_GetLoadedIsHDRMode(); }, 1, 0},
        {"DeGhostLocalMode", [] { return MP_UI_GetDeGhostLocalMode(); }, 0, 1},
        {"HDRGammaValue", [] { return MP_UI_GetHDRGammaValue(); }, 1.0, 2.2f},
        {"CompressionLevel", [] { return MP_UI_GetCompressionLevel(); }, 0, 1},
        {"BufferCompressionMode", [] { return MP_UI_GetBufferCompressionMode(); }, 0, 1},
        {"FilmTypeAfterPPMode", [] { return MP_UI_GetFilmTypeAfterPPMode(); }, 0, 1},
        {"PPStencilCopyMode", [] { return MP_UI_GetPPStencilCopyMode(); }, 0, 1},
        {"SaveTimeLineMode", [] { return MP_UI_GetSaveTimeLineMode(); }, 0, 1},
        {"PixelPerKernelPack", [] { return MP_UI_GetPixelPerKernelPack(); }, 8192, keep},
        {"BackgroundColor", [] { return MP_UI_GetBackgroundColor(); }, 0x2E2E2E, 0x2E2E2E},
        {"ButtonHoverColor", [] { return MP_UI_GetButtonHoverColor(); }, 0x5E5E5E, keep},
        {"CreateHistoryMode", [] { return MP_UI_GetCreateHistoryMode(); }, 1, 1},
        {"IntegralHDRMultiplier", [] { return MP_UI_GetIntegralHDRMultiplier(); }, 1.0, keep},
        {"ShowExecuteKernelOutput", [] { return MP_UI_GetShowExecuteKernelOutput(); }, 1, 1},
    };
    for (const auto &row : table)
        EXPECT_FLOAT_EQ(row.get(), row.initial) << row.name << " initial";

    float r, g, b;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.2125f);
    EXPECT_FLOAT_EQ(g, 0.7154f);
    EXPECT_FLOAT_EQ(b, 0.0721f);

    MP_ApplySettingsStartValues(4);
    for (const auto &row : table) {
        const double expected = std::isnan(row.start) ? row.initial : row.start;
        EXPECT_FLOAT_EQ(row.get(), expected) << row.name << " start";
    }
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3333f);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_FLOAT_EQ(b, 0.3333f);
}

struct ClampCase {
    const char *name;
    std::function<double(double)> setGet;
    double in, out;
};

TEST_F(SettingsTest, SettersClampWhereTheRangeIsFixed)
{
    const ClampCase cases[] = {
        {"ThreadCount 0", [](double v) { MP_UI_SetIdealThreadCount((int)v); return MP_UI_GetIdealThreadCount(); }, 0, 1},
        {"ThreadCount -3", [](double v) { MP_UI_SetIdealThreadCount((int)v); return MP_UI_GetIdealThreadCount(); }, -3, 1},
        {"PreviewSize", [](double v) { MP_UI_SetPreviewSize((float)v); return MP_UI_GetPreviewSize(); }, 0.05, 0.1},
        {"ScalingFactor high", [](double v) { MP_UI_SetPreviewScalingFactor((float)v); return MP_UI_GetPreviewScalingFactor(); }, 1.5, 1.0},
        {"ScalingFactor low", [](double v) { MP_UI_SetPreviewScalingFactor((float)v); return MP_UI_GetPreviewScalingFactor(); }, -0.2, 0.0},
        {"Gamma low", [](double v) { MP_UI_SetHDRGammaValue((float)v); return MP_UI_GetHDRGammaValue(); }, 0.0, 0.01},
        {"Gamma high", [](double v) { MP_UI_SetHDRGammaValue((float)v); return MP_UI_GetHDRGammaValue(); }, 12.0, 9.99},
        {"Compression high", [](double v) { MP_UI_SetCompressionLevel((int)v); return MP_UI_GetCompressionLevel(); }, 9, 5},
        {"Compression low", [](double v) { MP_UI_SetCompressionLevel((int)v); return MP_UI_GetCompressionLevel(); }, -1, 0},
        {"TM3d", [](double v) { MP_UI_SetTM3dIterations((int)v); return MP_UI_GetTM3dIterations(); }, -4, 0},
        {"IntegralHDR", [](double v) { MP_UI_SetIntegralHDRMultiplier((float)v); return MP_UI_GetIntegralHDRMultiplier(); }, 40, 31},
        {"Loopstep 0", [](double v) { MP_UI_SetLoopstep((int)v); return MP_UI_GetLoopstep(); }, 0, 1},
        {"Quality negative", [](double v) { MP_UI_SetCalculationQuality((float)v); return MP_UI_GetCalculationQuality(); }, -1, 0.01},
        {"Quality huge", [](double v) { MP_UI_SetCalculationQuality((float)v); return MP_UI_GetCalculationQuality(); }, 100, 4},
    };
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(c.setGet(c.in), c.out) << c.name;
}

TEST_F(SettingsTest, CalcModeFallsBackToTheProcessor)
{
    MP_UI_SetMaxMemAllocSize(2, 0);
    MP_UI_SetMaxMemAllocSize(3, 0);
    MP_UI_SetCalcMode(3);
    EXPECT_EQ(MP_UI_GetCalcMode(), 1);
    MP_UI_SetCalcMode(7);
    EXPECT_EQ(MP_UI_GetCalcMode(), 1);
    MP_UI_SetMaxMemAllocSize(2, 100);
    MP_UI_SetCalcMode(3);
    EXPECT_EQ(MP_UI_GetCalcMode(), 2);
}

TEST_F(SettingsTest, MegapixelLimit)
{
    MP_UI_SetMaxMemAllocSize(1, 1073741824.0);
    EXPECT_NEAR(MP_UI_GetMegapixelMaxMemAllocSize(1), 89.478485, 1e-6);
    MP_UI_SetMaxMemAllocSize(7, 5);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(7), 0.0);
}

TEST_F(SettingsTest, GlobalProgressOnlyGrows)
{
    MP_UI_SetGlobalCalculationProgress(0.6f);
    MP_UI_SetGlobalCalculationProgress(0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.6f);
    MP_UI_SetGlobalCalculationProgress(1.7f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
    MP_UI_ResetGlobalCalculationProgress();
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.0f);
}

TEST_F(SettingsTest, DerivedStyleColours)
{
    EXPECT_EQ(MP_UI_GetSliderIsChangedColor(), (192 << 16) | (106 << 8) | 41);
    EXPECT_EQ(MP_UI_GetLineColor(3), 0xFFFFFF);
    EXPECT_EQ(MP_UI_GetLineColor(2), 0xD6D6D6);
    EXPECT_EQ(MP_UI_GetLineColor(0), 0x474747);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0x8F8F8F);
    EXPECT_EQ(MP_UI_GetFillColor(3), 0x9F9F9F);
    EXPECT_EQ(MP_UI_GetBorderColor(0), 0x1F1F1F);
}

TEST_F(SettingsTest, LuminanceWeights)
{
    MP_UI_SetLuminanzConvRGB(2, 1, 1);
    float r, g, b;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    MP_UI_SetLuminanzConvRGB(0, 0, 0);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0f);

    float t = -1;
    MP_UI_GetLuminanzConvFromType(1, &t, nullptr, nullptr);
    EXPECT_FLOAT_EQ(t, 0.3333f);
    t = -1;
    MP_UI_GetLuminanzConvFromType(9, &t, nullptr, nullptr);
    EXPECT_EQ(t, -1.0f);
    MP_UI_SetLuminanzConv(3);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.587f);
}

TEST_F(SettingsTest, DisplayImageSize)
{
    struct Case { unsigned w, h, ow, oh; int mode; } cases[] = {
        {40000, 20000, 10000, 5000, 4},
        {30000, 30000, 15000, 15000, 2},
        {200, 100, 200, 100, 7}, // small: the mode stays as it was
    };
    for (const auto &c : cases) {
        MP_UI_SetImageSizeMode(7);
        unsigned ow = 0, oh = 0;
        MP_UI_CalcImageSize(c.w, c.h, &ow, &oh);
        EXPECT_EQ(ow, c.ow);
        EXPECT_EQ(oh, c.oh);
        EXPECT_EQ(MP_UI_GetImageSizeMode(), c.mode) << c.w << "x" << c.h;
    }
}

TEST_F(SettingsTest, TestModeBits)
{
    MP_UI_SetTestMode(40);
    EXPECT_EQ(MP_UI_GetTestMode(40), 0);
    MP_UI_SetTestMode(3);
    EXPECT_NE(MP_UI_GetTestMode(3), 0);
    EXPECT_EQ(MP_UI_GetTestMode(2), 0);
    MP_UI_SetTestModeAbsolut(0);
    EXPECT_EQ(MP_UI_GetTestMode(3), 0);
}

} // namespace
