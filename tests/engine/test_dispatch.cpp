#include "MP_kernels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

int stubHSL(unsigned, unsigned, unsigned short *, unsigned short *dest, unsigned, unsigned, MP_Params *)
{
    g_calls.push_back("HSL");
    dest[0] = 4242;
    return 0;
}
int stubFails(unsigned, unsigned, unsigned short *, unsigned short *, unsigned, unsigned, MP_Params *)
{
    g_calls.push_back("fails");
    return -1;
}

class DispatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        oldHSL = MP_SetKernelDriver("MP_calcPixelHSL", stubHSL);
        oldLum = MP_SetKernelDriver("MP_calcPixelDeNoiseLumHD", stubFails);
    }
    void TearDown() override
    {
        MP_SetKernelDriver("MP_calcPixelHSL", oldHSL);
        MP_SetKernelDriver("MP_calcPixelDeNoiseLumHD", oldLum);
    }
    MP_KernelDriver oldHSL = nullptr, oldLum = nullptr;
    unsigned short src[3] = {1, 2, 3};
    unsigned short dst[3] = {7, 8, 9};
    MP_Params params{};
};

TEST_F(DispatchTest, ListOrder)
{
    EXPECT_STREQ(MP_GetKernelName(1), "MP_calcPixelCombinedPrePass");
    EXPECT_STREQ(MP_GetKernelName(41), "MP_calcPixelDeNoiseLumHD");
    EXPECT_STREQ(MP_GetKernelName(103), "MP_calcPixelHSL");
    EXPECT_STREQ(MP_GetKernelName(285), "MP_calcPixelHDRlinBlurHorVer");
    EXPECT_EQ(MP_GetKernelName(0), nullptr);
    EXPECT_STREQ(MP_GetKernelName(286), "MP_calcPixelHDRdistance");
    EXPECT_STREQ(MP_GetKernelName(289), "MP_calcPixelHDRentropy");
    EXPECT_EQ(MP_GetKernelName(290), nullptr);
    EXPECT_EQ(MP_GetKernelPosition("MP_calcPixelDeNoiseLumUHD"), 44);
    // No name of the list begins another.
    for (int i = 1; i <= MP_KERNEL_COUNT; ++i)
        for (int j = 1; j <= MP_KERNEL_COUNT; ++j)
            if (i != j)
                ASSERT_NE(std::strncmp(MP_GetKernelName(i), MP_GetKernelName(j), std::strlen(MP_GetKernelName(i))), 0)
                    << MP_GetKernelName(i) << " begins " << MP_GetKernelName(j);
}

TEST_F(DispatchTest, MissingBufferAnswersMinusTwoAfterStoringProgress)
{
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelHSL", 1, 1, src, nullptr, 6, 6, &params, 7, 0.25f, 0.5f), -2);
    EXPECT_EQ(_category, 7);
    EXPECT_FLOAT_EQ(_progressstart, 0.25f);
    EXPECT_FLOAT_EQ(_progressdelta, 0.5f);
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelHSL", 1, 1, nullptr, dst, 6, 6, &params, -1, 0, 1), -2);
    EXPECT_EQ(_category, -1);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(DispatchTest, ExactNameRunsItsDriverAndPassesTheResult)
{
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelHSL", 1, 1, src, dst, 6, 6, &params, 0, 0, 1), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"HSL"}));
    EXPECT_EQ(dst[0], 4242);
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelDeNoiseLumHD", 1, 1, src, dst, 6, 6, &params, 0, 0, 1), -1);
}

TEST_F(DispatchTest, UnknownTruncatedOrMiscasedNamesRunNothing)
{
    const char *names[] = {"MP_calcPixel", "", "MP_calcPixelDeNoiseLum", "MP_calcPixelHSLx",
                           "MP_CALCPIXELHSL", "MP_calcPixel3dlight", "MP_calcPixel3draytrace"};
    for (const char *n : names) {
        EXPECT_EQ(MP_UI_executeKernel(n, 1, 1, src, dst, 6, 6, &params, 0, 0, 1), 0) << n;
        EXPECT_EQ(dst[0], 7) << n;
    }
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(DispatchTest, NameWithoutABoundDriverRunsNothing)
{
    MP_KernelDriver old = MP_SetKernelDriver("MP_calcPixelSepia", nullptr);
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelSepia", 1, 1, src, dst, 6, 6, &params, 0, 0, 1), 0);
    EXPECT_EQ(dst[0], 7);
    MP_SetKernelDriver("MP_calcPixelSepia", old);
}

} // namespace

// Every row of the list is bound to a driver of its own.
TEST(KernelBinding, EveryNameHasItsOwnDriver)
{
    std::set<MP_KernelDriver> drivers;
    for (int i = 1; i <= MP_KERNEL_COUNT; ++i) {
        const char *name = MP_GetKernelName(i);
        const MP_KernelDriver driver = MP_GetKernelDriver(name);
        ASSERT_NE(driver, nullptr) << name;
        EXPECT_TRUE(drivers.insert(driver).second) << name << " shares its driver";
    }
}
