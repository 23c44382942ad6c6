// Weight-map kernels of one exposure: the fast table members and the
// threaded neighbourhood members, run by name through the dispatcher.
#include "hdr_testing.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace HDRTest;

const char *const kFast[] = {"MP_calcPixelHDRaverage",       "MP_calcPixelFastHDRentropy",
                             "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRabsdist",
                             "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRdistance",
                             "MP_calcPixelFastHDRrgrbgb"};

const char *const kNeighbourhood[] = {"MP_calcPixelHDRlinear",    "MP_calcPixelHDRloglinear",
                                      "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRlumrgb",
                                      "MP_calcPixelHDRlumentropy", "MP_calcPixelHDRsatlig",
                                      "MP_calcPixelHDRdetail",    "MP_calcPixelHDRrgbdetail"};

class WeightKernels : public Fixture {};

TEST_F(WeightKernels, AverageWritesTheExposureWeightOfTheSlider)
{
    Image img = randomPicture(13, 7, 1);
    const struct {
        float p2;
        uint16_t code;
    } cases[] = {{0.5f, 32768}, {1.0f, 65535}, {1.7f, 65535}, {0.0f, 1}, {-0.2f, 1}};
    for (const auto &c : cases) {
        auto p = params(img, 0.0f, 0.5f, c.p2);
        EXPECT_TRUE(allEqual(run("MP_calcPixelHDRaverage", img, *p, 1), c.code)) << c.p2;
    }
}

TEST_F(WeightKernels, ZeroExposureWeightGivesEveryFastMemberWeightZero)
{
    Image img = randomPicture(40, 30, 2);
    for (const char *k : kFast) {
        auto p = params(img, 0.0f, 0.5f, 0.0f);
        EXPECT_TRUE(allEqual(run(k, img, *p, 1), 1)) << k;
    }
    // The entropy member multiplies by its luminance exponent.
    auto p = params(img, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f);
    EXPECT_TRUE(allEqual(run("MP_calcPixelFastHDRentropy", img, *p, 1), 1));
}

TEST_F(WeightKernels, DistanceMembersReadLuminanceOrLargestChannel)
{
    Image red = TestPicture::uniform(3, 2, 0);
    for (int i = 0; i < 6; ++i)
        red.data[3 * i] = 65535;
    auto p = params(red, 0.0f, 0.5f, 0.5f, 0.5f, 1.0f);
    // Luminance index 21843: |1.25 - l| / 1.25 (1 - |0.5 - l|).
    EXPECT_TRUE(allEqual(run("MP_calcPixelFastHDRabsdist", red, *p, 1), 40049));
    // Index 65535: 0.25 / 1.25 x 0.5.
    EXPECT_TRUE(allEqual(run("MP_calcPixelFastHDRrgbabsdist", red, *p, 1), 6554));
}

TEST_F(WeightKernels, UniformPictureHasNoLinearOrDetailContrast)
{
    Image img = TestPicture::uniform(30, 20, 23456);
    for (const char *k : {"MP_calcPixelHDRlinear", "MP_calcPixelHDRdetail"})
        for (float radius : {0.0f, 0.1f}) {
            auto p = params(img, radius);
            EXPECT_TRUE(allEqual(run(k, img, *p, (int)(50 * radius)), 1)) << k << " " << radius;
        }
}

// Pixel by pixel reference of the linear member at radius 1 and of its
// window pass on a 3 x 3 window, from the definitions of the weights.
TEST_F(WeightKernels, LinearMatchesItsDefinition)
{
    Image img = randomPicture(9, 7, 5);
    const float b = 0.5f * 1.99f + 0.001f, d = 0.5f;
    auto f = [&](int k) { return (int)(powf((float)k / 65535.0f, b) * 65535.0f); };
    auto diff = [&](int D) { return D >= 0 ? f(D) : f(-D - 1); };
    // Shaped luminance (exponent 1) of the luminance index with K = 16383.
    auto li = [&](int x, int y) {
        const int w = (int)(16383.0f * (1.0f / 3.0f));
        const int l = (img.at(x, y, 0) * w + img.at(x, y, 1) * w + img.at(x, y, 2) * w) >> 14;
        return (int)(powf((float)l / 65535.0f, 1.0f) * 65535.0f);
    };
    auto code = [](float v) { return v > 1.0f ? 65535 : (int)(v * 65534.0f + 1.0f); };

    auto p1 = params(img, 0.0f);
    const Map small = run("MP_calcPixelHDRlinear", img, *p1, 1);
    auto p3 = params(img, 0.02f); // r0 = 1: still the small-radius pass
    EXPECT_EQ(run("MP_calcPixelHDRlinear", img, *p3, 1), small);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const int m0 = li(x, y);
            int64_t N = 0;
            for (auto [nx, ny] : {std::pair{x, std::max(y - 1, 0)}, {x, std::min(y + 1, img.height - 1)},
                                  {std::max(x - 1, 0), y}, {std::min(x + 1, img.width - 1), y}})
                N += diff(li(nx, ny) - m0);
            const float day = (1.0f - fabsf(d - (float)m0 / 65535.0f));
            ASSERT_EQ(small[(size_t)y * img.width + x], code((float)N * (1.0f / 16383.0f) * day))
                << x << "," << y;
        }

    // Radius 2 (a window of 5 x 5 cut at the borders, lx = 2 on every row).
    auto p5 = params(img, 0.05f);
    for (int i = 0; i < MP_LX_SIZE; ++i)
        p5->lx[i] = 2;
    Map wide((size_t)img.width * img.height, 0);
    ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelHDRlinear", img.width, img.height, img.pixels(), wide.data(), 6, 2,
                                  p5.get(), -1, 0, 1),
              0);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const int m0 = li(x, y);
            int64_t N = 0;
            int n = 0;
            for (int ny = std::max(0, y - 2); ny <= std::min(img.height - 1, y + 2); ++ny)
                for (int nx = std::max(0, x - 2); nx <= std::min(img.width - 1, x + 2); ++nx) {
                    N += diff(li(nx, ny) - m0);
                    ++n;
                }
            const float v = (1.0f - fabsf(d - (float)m0 / 65535.0f)) * ((float)N / 65535.0f) / (float)n;
            ASSERT_EQ(wide[(size_t)y * img.width + x], code(v)) << x << "," << y;
        }
}

// On random pictures every kernel writes every pixel with a code of 1 or
// more, at radius 1 and beyond, and the thread count changes nothing.
TEST_F(WeightKernels, EveryPixelGetsANonZeroCodeWhateverTheThreadCount)
{
    Image pictures[] = {randomPicture(67, 45, 11), TestPicture::natural(50, 70, 12)};
    for (Image &img : pictures)
        for (float radius : {0.0f, 0.08f}) {
            std::vector<const char *> kernels(std::begin(kFast), std::end(kFast));
            kernels.insert(kernels.end(), std::begin(kNeighbourhood), std::end(kNeighbourhood));
            for (const char *k : kernels) {
                auto p = params(img, radius, 0.3f, 0.7f, 0.4f, 0.8f);
                MP_UI_SetIdealThreadCount(1);
                const Map one = run(k, img, *p, (int)(50 * radius));
                MP_UI_SetIdealThreadCount(8);
                const Map eight = run(k, img, *p, (int)(50 * radius));
                EXPECT_FALSE(anyEqual(one, 0)) << k << " " << radius;
                EXPECT_EQ(one, eight) << k << " " << radius;
            }
        }
}

// A scratch or private buffer that cannot be had: -1 and the map as it was.
TEST_F(WeightKernels, BufferFailureLeavesTheMapUntouched)
{
    Image img = randomPicture(31, 17, 3);
    const size_t n = (size_t)img.width * img.height;
    const struct {
        const char *kernel;
        float radius;
        size_t bytes;
    } cases[] = {
        {"MP_calcPixelFastHDRentropy", 0.0f, 131072},
        {"MP_calcPixelFastHDRdistance", 0.0f, 131072},
        {"MP_calcPixelHDRlinear", 0.0f, n * 2},
        {"MP_calcPixelHDRloglinear", 0.0f, 524288 * 4},
        {"MP_calcPixelHDRloglinear", 0.0f, n * 8},
        {"MP_calcPixelHDRquadriclinear", 0.1f, n * 2},
        {"MP_calcPixelHDRlumrgb", 0.1f, n * 8},
        {"MP_calcPixelHDRlumentropy", 0.0f, n * 2},
        {"MP_calcPixelHDRsatlig", 0.1f, n * 2},
        {"MP_calcPixelHDRsatlig", 0.1f, n * 8},
        {"MP_calcPixelHDRdetail", 0.1f, n * 4},
        {"MP_calcPixelHDRrgbdetail", 0.0f, n * 4},
    };
    for (const auto &c : cases) {
        MP_ClearBuffer();
        auto p = params(img, c.radius);
        Map map(n, 4321);
        int result = 0;
        {
            FailingAlloc::Scope fail(c.bytes);
            result = runInto(c.kernel, img, *p, (int)(50 * c.radius), map);
            EXPECT_TRUE(FailingAlloc::fired()) << c.kernel;
        }
        EXPECT_EQ(result, -1) << c.kernel << " " << c.bytes;
        EXPECT_TRUE(allEqual(map, 4321)) << c.kernel;
    }
}

// The four-sum plane of the detail window is private: both of its buffers
// can fail, and the scratch failing after the plane was had frees it.
TEST_F(WeightKernels, DetailWindowFailsOnEitherPlane)
{
    Image img = randomPicture(21, 19, 4);
    const size_t bytes = (size_t)img.width * img.height * 4;
    for (int nth : {1, 2}) {
        MP_ClearBuffer();
        auto p = params(img, 0.1f);
        Map map((size_t)img.width * img.height, 77);
        FailingAlloc::Scope fail(bytes, nth);
        EXPECT_EQ(runInto("MP_calcPixelHDRdetail", img, *p, 5, map), -1);
        EXPECT_TRUE(FailingAlloc::fired());
        EXPECT_TRUE(allEqual(map, 77));
    }
}

// Black samples have the logarithm -inf: a window whose weights are all 0
// gets weight 0, not the conversion of a quotient that is not a number.
TEST_F(WeightKernels, LoglinearOnBlackHasWeightZero)
{
    Image img = TestPicture::uniform(16, 12, 0);
    for (float radius : {0.0f, 0.06f}) {
        auto p = params(img, radius);
        EXPECT_TRUE(allEqual(run("MP_calcPixelHDRloglinear", img, *p, (int)(50 * radius)), 1)) << radius;
    }
}

// A radius slider from a hand-edited record: beyond 500 it acts as 500, not
// a number or below 0 as 0.
TEST_F(WeightKernels, RadiusIsLimitedToTheWindowTables)
{
    Image img = randomPicture(24, 16, 6);
    for (const char *k : {"MP_calcPixelHDRlumentropy", "MP_calcPixelHDRlinear"}) {
        auto ref = params(img, 10.0f);
        const Map at500 = run(k, img, *ref, 500);
        for (float big : {11.0f, 1e30f, std::numeric_limits<float>::infinity()}) {
            auto p = params(img, big);
            EXPECT_EQ(run(k, img, *p, 500), at500) << k << " " << big;
        }
        auto zero = params(img, 0.0f);
        const Map at0 = run(k, img, *zero, 1);
        for (float odd : {std::numeric_limits<float>::quiet_NaN(), -3.0f}) {
            auto p = params(img, odd);
            EXPECT_EQ(run(k, img, *p, 1), at0) << k << " " << odd;
        }
    }
}

} // namespace

namespace {

// 182 x 182 samples in every window: a window sum of 65535-level terms
// passes 2^31 and must not wrap.
TEST_F(WeightKernels, WindowSumsBeyondThirtyTwoBits)
{
    const int side = 182;
    Image img = TestPicture::uniform(side, side, 65535);
    for (int c = 0; c < 3; ++c)
        img.at(side / 2, side / 2, c) = 0;
    auto p = HDRTest::params(img, 10.0f, 1.0f, 0.5f, 0.0f, 1.0f);
    for (short &l : p->lx)
        l = 500;
    HDRTest::Map map((size_t)side * side, 0);
    ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelHDRlinear", side, side, img.pixels(), map.data(), 6, 2, p.get(), -1,
                                  0, 1),
              0);
    // Nearly every sample of the black pixel's window differs by the full range.
    EXPECT_GT(map[(size_t)(side / 2) * side + side / 2], 65000);
}

} // namespace
