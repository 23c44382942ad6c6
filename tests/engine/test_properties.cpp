// The kernel property table: answers per name, the computed kernel sizes,
// the execution-needed rule and the device-path answers.
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

const char *const kTableOnly[] = {"3dsmooth",        "3dshowz",          "3dlight",
                                  "3draytrace",      "3dstereo",         "3dfocallength",
                                  "3ddof",           "3ddepthfog",       "3dstructure",
                                  "3dsnowcover",     "3drotation",       "DetailMedian",
                                  "DetailRGBMedian", "DetailMultiMedian", "DetailLumBubble",
                                  "DetailSigma",     "DetailSimpleMedian", "DetailCreateLUM",
                                  "DetailCreateDark", "DetailCreateBright", "DetailCreateSaturationMaximum"};

std::string K(const std::string &filter) { return "MP_calcPixel" + filter; }

// The 289 names of the kernel list and the 21 names only the table knows.
std::vector<std::string> allNames()
{
    std::vector<std::string> names;
    for (int i = 1; i <= MP_KERNEL_COUNT; ++i)
        names.emplace_back(MP_GetKernelName(i));
    for (const char *n : kTableOnly)
        names.push_back(K(n));
    return names;
}

template <typename F> std::map<int, int> histogram(const std::vector<std::string> &names, F answer)
{
    std::map<int, int> counts;
    for (const std::string &n : names)
        ++counts[answer(n.c_str())];
    return counts;
}

class KernelPropertiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_ApplySettingsStartValues(4);
    }
    MP_Params params{};
};

// How many names give each answer: catches a name dropped, misspelt or put
// into the wrong group.
TEST_F(KernelPropertiesTest, CatalogueCountsPerAnswer)
{
    const auto names = allNames();
    ASSERT_EQ(names.size(), 310u);
    const int rest = 310;

    EXPECT_EQ(histogram(names, MP_UI_getKernelImportance), (std::map<int, int>{{1, 46}, {2, 61}, {3, rest - 107}}));
    EXPECT_EQ(histogram(names, MP_UI_getKernelGeometryIndex),
              (std::map<int, int>{{-1, rest - 264}, {1, 3}, {2, 16}, {3, 36}, {4, 68}, {5, 43}, {6, 31},
                                  {7, 37}, {8, 8}, {9, 21}, {10, 1}}));
    EXPECT_EQ(histogram(names, MP_UI_getKernelSplineIndex),
              (std::map<int, int>{{-1, rest - 84}, {0, 5}, {1, 10}, {2, 32}, {3, 10}, {4, 2}, {5, 19}, {7, 6}}));
    EXPECT_EQ(histogram(names, [](const char *n) { return (int)(MP_UI_getSpecificKernelMultiplier(n) * 10.0f + 0.5f); }),
              (std::map<int, int>{{9, 12}, {10, rest - 12}}));
    EXPECT_EQ(histogram(names, MP_UI_checkKernelAllowsScaling), (std::map<int, int>{{0, 28}, {1, rest - 28}}));
    EXPECT_EQ(histogram(names, MP_UI_checkKernelIsDetailRemove)[1], 10);
    EXPECT_EQ(histogram(names, MP_UI_checkKernelIsFocusStacking)[1], 8);
    EXPECT_EQ(histogram(names, MP_UI_checkKernelIsOriginalBlend)[1], 2);
    EXPECT_EQ(histogram(names, MP_UI_checkKernelIsTonemapping)[1], 16);
    EXPECT_EQ(histogram(names, MP_UI_checkKernelIsMask)[1], 12);
    EXPECT_EQ(histogram(names, MP_UI_checkKernelNeedFullSize)[1], 51);
    // 34 list kernels may use the device; the 21 table-only names answer 0 too.
    EXPECT_EQ(histogram(names, MP_UI_checkKernelForcesCPU), (std::map<int, int>{{0, 34 + 21}, {1, 289 - 34}}));

    // Sizes with p0 = 1 and full scale: 156 list kernels have no window, the
    // 21 table-only names answer 500.
    params.p[0][0] = 1.0f;
    params.previewscalingfactor = 1.0f;
    auto sizes = histogram(names, [this](const char *n) { return MP_UI_getKernelSize(n, &params); });
    EXPECT_EQ(sizes[0], 156);
    EXPECT_EQ(sizes[500], 37 + 9 + 21);
}

TEST_F(KernelPropertiesTest, AnswersForSingleNames)
{
    struct Case {
        const char *filter;
        int importance, geometry, spline, scaling;
    };
    const Case cases[] = {
        {"MaskDeNoiseLumHD", 1, 9, 7, 1}, {"DeNoiseLumHD", 1, 4, 2, 1}, {"HSL", 1, 5, 3, 1},
        {"RAWGeometry", 3, -1, -1, 0},    {"RGBTransform", 1, 10, -1, 1}, {"3dshowz", 3, 2, -1, 1},
        {"RedEyes", 2, 2, -1, 1},         {"DeNoiseAverage", 2, 3, 1, 0}, {"NoSuchKernel", 3, -1, -1, 1},
    };
    for (const Case &c : cases) {
        const std::string n = K(c.filter);
        SCOPED_TRACE(n);
        EXPECT_EQ(MP_UI_getKernelImportance(n.c_str()), c.importance);
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(n.c_str()), c.geometry);
        EXPECT_EQ(MP_UI_getKernelSplineIndex(n.c_str()), c.spline);
        EXPECT_EQ(MP_UI_checkKernelAllowsScaling(n.c_str()), c.scaling);
    }
    EXPECT_FLOAT_EQ(MP_UI_getSpecificKernelMultiplier("MP_calcPixelTMfattal"), 0.9f);
    EXPECT_FLOAT_EQ(MP_UI_getSpecificKernelMultiplier("MP_calcPixelTMsigmoid"), 1.0f);
    EXPECT_EQ(MP_UI_checkKernelNeedFullSize("MP_calcPixelAddFrame"), 1);
    EXPECT_EQ(MP_UI_checkKernelIsMask("MP_calcPixelMaskLocalContrast"), 0);
    EXPECT_EQ(MP_UI_checkKernelIsOriginalBlend("MP_calcPixelDeNoiseRecover"), 1);
    // Whole names only, case counts: a shortened or re-cased name is unknown.
    EXPECT_EQ(MP_UI_getKernelImportance("MP_calcPixelMaskDeNoiseLum"), 3);
    EXPECT_EQ(MP_UI_getKernelGeometryIndex("MP_CALCPIXELHSL"), -1);
    EXPECT_EQ(MP_UI_checkKernelIsTonemapping("MP_calcPixelTM"), 0);
    EXPECT_EQ(MP_UI_checkKernelIsTonemapping("TMfattal"), 0);
}

TEST_F(KernelPropertiesTest, KernelSizes)
{
    struct Case {
        const char *filter;
        float p0, scale;
        int size;
    };
    const Case cases[] = {
        {"LocalContrast", 0.5f, 0.25f, 62},  // 62.5 truncated
        {"DeNoiseColor", 1.0f, 1.0f, 16},    // 50 / 3
        {"HDRlinBlurHorVer", 7.9f, 0.1f, 7}, // p0 itself, whatever the scale
        {"RadialBlur", 0.5f, 0.5f, 50},
        {"DeNoiseVariance", 0.3f, 1.0f, 15},
        {"ChromaticAberration", 1.0f, 0.5f, 15},
        {"StyleHolga", 0.0f, 0.5f, 40},
        {"Paintbrush", 0.0f, 1.0f, 5},
        {"Kirlian", 0.0f, 0.2f, 5},
        {"BokehBlur", 0.0f, 0.1f, 256},
        {"UHDLumSharpen", 0.0f, 0.1f, 80},
        {"Doppler", 0.9f, 0.1f, 10},
        {"SubDeNoiseAverage", 0.9f, 0.1f, 2},
        {"SubSharpen", 0.9f, 0.1f, 1},
        {"ManualRGBpoint", 1.0f, 1.0f, 0},
        {"HDRaverage", 1.0f, 1.0f, 0},
        {"3dlight", 1.0f, 1.0f, 500},
        {"DetailSigma", 0.0f, 0.0f, 500},
        {"Unknown", 0.0f, 0.0f, 500},
    };
    for (const Case &c : cases) {
        params.p[0][0] = c.p0;
        params.previewscalingfactor = c.scale;
        EXPECT_EQ(MP_UI_getKernelSize(K(c.filter).c_str(), &params), c.size) << c.filter;
    }
    EXPECT_EQ(MP_UI_getKernelSize("", &params), 500);
}

// Slider values come from preset and project files: a NaN or a huge value
// gives a bounded size instead of an undefined conversion.
TEST_F(KernelPropertiesTest, SizeFromOutOfRangeControlIsBounded)
{
    params.previewscalingfactor = 1.0f;
    params.p[0][0] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelLocalContrast", &params), 0);
    params.p[0][0] = 1e30f;
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelLocalContrast", &params), std::numeric_limits<int>::max());
    params.p[0][0] = -1e30f;
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelHDRlinBlurHorVer", &params), std::numeric_limits<int>::min());
    params.unit_kernel_multiplier = 1.0f;
    params.kernel_exponent = 4.0f;
    MP_UI_SetPixelPerKernelPack(1);
    params.p[0][0] = 1e30f;
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel("MP_calcPixelLocalContrast", &params), 80);
}

struct NeededCase {
    const char *filter;
    std::vector<std::pair<int, float>> values; // (slot, first value)
    int needed;
};

TEST_F(KernelPropertiesTest, ExecutionNeeded)
{
    const NeededCase cases[] = {
        {"HSL", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.7f}, {4, 0.0f}}, 0},
        {"HSL", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.7f}, {4, 1.0f}}, 1}, // blend mode other than 0
        {"HSL", {{0, 0.5f}, {1, 0.502f}, {2, 0.5f}, {4, 0.0f}}, 1},
        {"BasicTools", {{0, 0.499f}, {1, 0.501f}, {2, 0.5f}}, 0},
        {"ColorMix", {{0, 0.0005f}, {2, 0.0f}}, 1}, // first test against 0
        {"ColorMix", {{0, 0.0f}, {2, 0.001f}}, 0},
        {"ColorTint", {{0, 0.0005f}, {2, 0.0f}}, 0},
        {"Sharpen", {{0, 0.001f}, {2, 0.0f}}, 0},
        {"Sharpen", {{0, 0.0011f}, {2, 0.0f}}, 1},
        {"ColorTemperature", {{0, 0.353851852f}, {2, 0.0f}}, 0},
        {"ColorTemperature", {{0, 0.36f}, {2, 0.0f}}, 1},
        {"AddGrain", {{0, 0.0f}, {3, 0.0f}}, 0},
        {"RedEyes", {{0, 0.0f}, {1, 0.01f}}, 1},
        {"LocalWhitebalance", {{0, 0.9f}}, 0},
        {"ImageSmooth", {{1, 0.0f}, {3, 2.0f}}, 1},
        {"ImageBloom", {{0, 1.0f}}, 0},
        {"manualbwpoint", {{1, 0.999f}}, 0},
        {"manualbwpoint", {{1, 0.99f}}, 1},
        {"LightShadow", {{0, 1.0f}, {2, 0.5f}, {3, 0.5f}}, 0},
        {"LightShadow", {{0, 1.0f}, {2, 0.5f}, {3, 0.6f}}, 1},
        {"RadialBlur", {{1, 0.5f}}, 0},
        {"ColorLightShadow", {{0, 0.5f}, {1, 0.5f}}, 0},
        {"ColorBalance", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}}, 0},
        {"ColorBalance", {{0, 0.5f}, {1, 0.5f}}, 1},
        {"HueShift", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}}, 0},
        {"HueExpose", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}}, 1},
        {"ColorSpectrum", {{0, .5f}, {1, .5f}, {2, .5f}, {3, .5f}, {4, .5f}, {5, .5f}, {6, .5f}, {7, .5f}}, 0},
        {"BWcorrection", {{0, .5f}, {1, .5f}, {2, .5f}, {3, .5f}, {4, .5f}, {5, .5f}, {6, .5f}, {7, .5f}}, 0},
        {"BWcorrection", {{0, .5f}, {1, .5f}, {2, .5f}, {3, .5f}, {4, .5f}, {5, .5f}, {6, .5f}, {7, .5004f}}, 1},
        {"SoftContrast", {{1, 0.5f}}, 0},
        {"LocalContour", {{1, 0.5f}, {3, 3.0f}}, 1},
        {"LocalContrast", {{1, 0.25f}}, 0},
        {"ColorContrast", {{1, 0.5f}}, 1},
        {"SoftRGBContrast", {{1, -0.001f}}, 0},
        {"DeNoiseLumHD", {}, 1},
        {"NoSuchKernel", {}, 1},
    };
    for (const NeededCase &c : cases) {
        MP_Params p{};
        for (const auto &[slot, value] : c.values)
            p.p[slot][0] = value;
        EXPECT_EQ(MP_UI_isKernelExecutionNeeded(K(c.filter).c_str(), &p), c.needed) << c.filter;
    }
}

TEST_F(KernelPropertiesTest, ExecutionNeededForColourAndCurveSlots)
{
    MP_Params p{};
    p.p[0][2] = p.p[0][3] = 0.4f;
    p.p[0][4] = 0.4009f;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelWhitebalance", &p), 0);
    p.p[0][4] = 0.402f;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelWhitebalance", &p), 1);

    MP_Params curve{};
    for (int i = 0; i < 6; ++i)
        curve.p[0][2 * i] = curve.p[0][2 * i + 1] = 0.2f * (float)i;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelGradationLagrange", &curve), 0);
    curve.p[0][7] += 0.01f;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelLogGradationLagrange", &curve), 1);
}

TEST_F(KernelPropertiesTest, DevicePathAnswers)
{
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelHSL"), 1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelDeNoiseLumHD"), 0);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelTMintense"), 0);
    MP_UI_SetAdaptiveLumPerPixelMode(1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelTMintense"), 1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixel3dlight"), 0);

    // Slow-device pixels by the quality level q = trunc(9 * p[1][0] + 0.1).
    const std::pair<float, int> levels[] = {{0.0f, 64}, {0.12f, 64}, {0.22f, 32}, {0.5f, 16},
                                            {0.7f, 8},  {0.8f, 8},   {0.9f, 4},   {-3.0f, 64}};
    for (const auto &[quality, pixels] : levels) {
        params.p[1][0] = quality;
        EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution("MP_calcPixelHDLumSharpen", &params), pixels) << quality;
        EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution("MP_calcPixelUHDLumSharpen", &params), 2);
        EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution("MP_calcPixelHSL", &params), 0);
    }
}

TEST_F(KernelPropertiesTest, MaxPixelPerKernel)
{
    params.unit_kernel_multiplier = 1.0f;
    params.kernel_exponent = 4.0f;
    MP_UI_SetPixelPerKernelPack(1);
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel("MP_calcPixelUnknown", &params), 80); // d 500: 32 * 2.5
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel("MP_calcPixelSharpen", &params), 128); // d 1: no exponent
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel("MP_calcPixelErode", &params), 256); // d 10: 112 * 2.5 = 280 capped
    params.kernel_exponent = 0.5f;
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel("MP_calcPixelKernelSharpen", &params), 66); // d 25: 88 * 0.75
    params.kernel_exponent = -3.0f;
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel("MP_calcPixelKernelSharpen", &params), 2); // negative raised to 2
    params.p[1][0] = 1.0f;
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel("MP_calcPixelDeNoiseLumHD", &params), 4);
    MP_UI_SetPixelPerKernelPack(8192);
    params.kernel_exponent = 4.0f;
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel("MP_calcPixelUnknown", &params), 655360);
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel("MP_calcPixelDeNoiseLumHD", &params), 4 * 8192);
}

} // namespace
