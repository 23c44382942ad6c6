// Multiscale Retinex on the colour channels and on the luminance, run
// through the dispatcher.
#include "MP_calc.h"
#include "failing_alloc.h"
#include "kernelparams.h"
#include "kernels/tonemap/MP_tonemap.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using TestPicture::Image;

class RetinexTest : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_Init("", 4); }
    void TearDown() override { MP_UI_Release(); }
};

const char *const kKernels[] = {"MP_calcPixelRetinex", "MP_calcPixelLumRetinex"};

// Curve at `curve`, the given strength and dynamic, luminance weights that
// sum to 1; layer mode `mode` at 100 %.
std::unique_ptr<MP_Params> rxParams(const Image &img, float p0, float strength, float dynamic, float curve,
                                    float mode = 0.0f)
{
    auto p = TestKernel::makeParams(img.width, img.height);
    p->lumr = 0.25f;
    p->lumg = 0.5f;
    p->lumb = 0.25f;
    p->p[0][0] = p0;
    p->p[1][0] = strength;
    p->p[2][0] = dynamic;
    TestKernel::setFlatCurve(*p, 5, curve);
    TestKernel::setLayer(*p, 6, mode, 100.0f);
    return p;
}

Image runKernel(const std::string &kernel, Image &src, MP_Params &p)
{
    Image out;
    EXPECT_EQ(TestKernel::run(kernel.c_str(), src, out, p), 0) << kernel;
    return out;
}

TEST_F(RetinexTest, FlatGreyGivesTheStretchedLogarithmRatio)
{
    struct Size {
        int w, h;
    };
    for (const std::string kernel : kKernels) {
        const bool lum = kernel == "MP_calcPixelLumRetinex";
        for (float p0 : {0.0f, 1.0f}) {
            for (Size s : {Size{24, 17}, Size{1, 13}, Size{13, 1}}) {
                for (uint16_t v : {9000, 30000, 60000}) {
                    SCOPED_TRACE(kernel + " p0 " + std::to_string(p0) + " " + std::to_string(s.w) + "x" +
                                 std::to_string(s.h) + " level " + std::to_string(v));
                    Image img = TestPicture::uniform(s.w, s.h, v);
                    const float p2 = 0.4f;
                    auto p = rxParams(img, p0, 1.0f, p2, 1.0f);
                    const Image out = runKernel(kernel, img, *p);
                    const double d = lum ? 2.25 * p2 + 1.25 : 1.0 + 1.5 * p2;
                    const double a = std::log(128.0 / 3.0) * (std::log(v + 1.0) - std::log(v / 256.0 + 1.0));
                    const int want = (int)std::clamp((a - (20 - 3 * d)) * 65535 / (6 * d), 0.0, 65535.0);
                    for (uint16_t o : out.data)
                        ASSERT_NEAR(o, want, 3);
                }
            }
        }
    }
}

TEST_F(RetinexTest, NoCurveGivesTheSourceBack)
{
    Image img = TestPicture::natural(45, 31, 8);
    for (const char *kernel : kKernels) {
        for (auto [strength, curve] : {std::pair{0.0f, 1.0f}, {0.8f, 0.0f}}) {
            auto p = rxParams(img, 0.5f, strength, 0.5f, curve);
            EXPECT_EQ(runKernel(kernel, img, *p).data, img.data) << kernel << " " << strength << " " << curve;
        }
    }
}

TEST_F(RetinexTest, ThreadsAndBuffersChangeNothing)
{
    const Image src = TestPicture::natural(47, 140, 13);
    for (const char *kernel : kKernels) {
        for (float mode : {0.0f, 4.0f}) { // reduced and full mixing
            SCOPED_TRACE(std::string(kernel) + " mode " + std::to_string(mode));
            Image img = src;
            auto p = rxParams(img, 0.6f, 0.7f, 0.5f, 0.8f, mode);
            MP_UI_SetIdealThreadCount(1);
            const Image ref = runKernel(kernel, img, *p);
            EXPECT_NE(ref.data, src.data);
            MP_UI_SetIdealThreadCount(8);
            EXPECT_EQ(runKernel(kernel, img, *p).data, ref.data);
            ASSERT_EQ(MP_UI_executeKernel(kernel, (unsigned)img.width, (unsigned)img.height, img.pixels(),
                                          img.pixels(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                      0);
            EXPECT_EQ(img.data, ref.data) << "in place";
        }
    }
}

TEST_F(RetinexTest, SlotsOutsideTheirRangeCountAsTheirLimits)
{
    Image img = TestPicture::natural(30, 20, 4);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const char *kernel : kKernels) {
        auto hi = rxParams(img, 1.0f, 1.0f, 1.0f, 0.9f), lo = rxParams(img, 0.0f, 0.0f, 0.0f, 0.9f);
        auto over = rxParams(img, 7.0f, 3.0f, 40.0f, 0.9f), under = rxParams(img, nan, nan, nan, 0.9f);
        lo->p[1][0] = 0.5f, under->p[1][0] = 0.5f; // keep the picture changing
        EXPECT_EQ(runKernel(kernel, img, *over).data, runKernel(kernel, img, *hi).data) << kernel;
        EXPECT_EQ(runKernel(kernel, img, *under).data, runKernel(kernel, img, *lo).data) << kernel;
    }
}

TEST(RetinexScales, FiveScalesOfSpread250)
{
    float s[16];
    MP_RX_retinex_scales_distribution(s, 5, 250);
    EXPECT_EQ(std::vector<float>(s, s + 5), (std::vector<float>{7, 22, 47, 82, 127}));
    MP_RX_retinex_scales_distribution(s, 1, 20);
    EXPECT_EQ(s[0], 12.0f);
}

// Lines smoothed side by side give each line's result alone, to the bit.
TEST(RetinexScales, LinesSideBySideMatchLinesAlone)
{
    const int n = 57, K = MP_RX_LINES;
    std::vector<float> plane((size_t)n * K), alone, together(plane.size());
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = 1.0f + (float)((i * 7919) % 251) * 0.37f;
    std::vector<float> w1((n + 3) * K), w2((n + 3) * K);
    MP_RXCoefs c;
    MP_RX_compute_coefs3(&c, 4.7f);
    // K columns of a plane K wide: samples K floats apart.
    alone = plane;
    for (int j = 0; j < K; ++j)
        MP_RX_gausssmooth(alone.data() + j, alone.data() + j, w1.data(), w2.data(), n, K, &c);
    MP_RX_gausssmoothLines<MP_RX_LINES>(plane.data(), together.data(), w1.data(), w2.data(), n, K, 1, &c);
    EXPECT_EQ(together, alone);
    EXPECT_NE(together, plane);
}

TEST(RetinexScales, OneSampleLineIsSmoothedIntoItself)
{
    for (float sigma : {0.3f, 2.4f, 127.0f}) {
        MP_RXCoefs c;
        MP_RX_compute_coefs3(&c, sigma);
        float x = 123.5f, w1[4], w2[4];
        MP_RX_gausssmooth_hor(&x, &x, w1, w2, 1, &c);
        EXPECT_NEAR(x, 123.5f, 1e-3f) << sigma;
    }
}

class RetinexAlloc : public FailingAlloc::Test {};

// Every buffer of a run refused in turn: the kernel answers -1, the
// destination stays as it was, nothing is left allocated.
TEST_F(RetinexAlloc, MissingBufferLeavesTheDestination)
{
    MP_UI_Init("", 4);
    const int w = 37, h = 23;
    const size_t px = (size_t)w * h;
    Image img = TestPicture::natural(w, h, 2);
    struct Block {
        const char *what;
        size_t size;
        int nth;
    };
    const Block blocks[] = {{"result", px * 6, 1},
                            {"accumulator", px * 12, 1},
                            {"plane A", px * 4, 1},
                            {"plane B", px * 4, 2},
                            {"work lines", (size_t)4 * 2 * MP_RX_LINES * (w + 3) * 4, 1}};
    for (const char *kernel : kKernels) {
        for (const Block &b : blocks) {
            SCOPED_TRACE(std::string(kernel) + " " + b.what);
            MP_ClearBuffer();
            auto p = rxParams(img, 0.5f, 0.8f, 0.5f, 1.0f);
            Image out = TestPicture::uniform(w, h, 77);
            FailingAlloc::Scope fail(b.size, b.nth);
            EXPECT_EQ(MP_UI_executeKernel(kernel, w, h, img.pixels(), out.pixels(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                      -1);
            EXPECT_TRUE(FailingAlloc::fired());
            EXPECT_EQ(out.data, TestPicture::uniform(w, h, 77).data);
        }
    }
    MP_UI_Release();
}

} // namespace
