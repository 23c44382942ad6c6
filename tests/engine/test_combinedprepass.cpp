// Combined pre-pass of RAW development: brightness equalisation, shadow
// step, white balance and two colour matrices.
#include "MP_calc.h"
#include "failing_alloc.h"
#include "kernelparams.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using TestPicture::Image;
using Matrix = std::array<float, 9>;

constexpr const char *kKernel = "MP_calcPixelCombinedPrePass";
constexpr Matrix kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

class CombinedPrePassTest : public FailingAlloc::Test
{
protected:
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        FailingAlloc::Test::TearDown();
    }

    // Equalisation off, shadow step off, neutral white, identity matrices.
    static MP_Params neutral(const Image &img)
    {
        MP_Params p = *TestKernel::makeParams(img.width, img.height);
        p.p[0][0] = -1.0f;
        p.p[1][0] = 0.0f;
        setWhite(p, 1.0f, 1.0f, 1.0f);
        setMatrix(p, 3, kIdentity);
        setMatrix(p, 4, kIdentity);
        return p;
    }
    static void setWhite(MP_Params &p, float r, float g, float b)
    {
        p.p[2][0] = r;
        p.p[2][1] = g;
        p.p[2][2] = b;
    }
    static void setMatrix(MP_Params &p, int slot, const Matrix &m) { std::copy(m.begin(), m.end(), p.p[slot]); }

    static Image run(Image src, MP_Params p)
    {
        Image dst;
        EXPECT_EQ(TestKernel::run(kKernel, src, dst, p), 0);
        return dst;
    }
};

float luminance(const MP_Params &p, float r, float g, float b) { return p.lumr * r + p.lumg * g + p.lumb * b; }

TEST_F(CombinedPrePassTest, NeutralSettingsLeaveThePictureUnchanged)
{
    const Image src = TestPicture::natural(64, 48, 2);
    EXPECT_EQ(run(src, neutral(src)).data, src.data);
}

struct ColourCase {
    const char *what;
    std::array<float, 3> white;
    Matrix m1, m2;
    std::array<int, 3> in, out;
};

TEST_F(CombinedPrePassTest, WhiteBalanceAndMatricesGiveTheirValues)
{
    const ColourCase cases[] = {
        {"white 1.2/1.0/0.8: gains 0.8, 1.0, 1.2", {1.2f, 1.0f, 0.8f}, kIdentity, kIdentity,
         {20000, 30000, 40000}, {16000, 30000, 48000}},
        {"white 2/1/1: gains 1/3, 4/3, 4/3", {2.0f, 1.0f, 1.0f}, kIdentity, kIdentity,
         {20000, 30000, 40000}, {6666, 40000, 53333}},
        {"first matrix swaps R and B, second halves", {1, 1, 1}, {0, 0, 1, 0, 1, 0, 1, 0, 0},
         {0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f}, {20000, 30000, 40000}, {20000, 15000, 10000}},
        {"second matrix applies to the first one's result", {1, 1, 1}, {0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 1},
         {0, 1, 0, 1, 0, 0, 0, 0, 1}, {20000, 30000, 40000}, {30000, 25000, 40000}},
        {"limited to 0..65535", {1, 1, 1}, {1, -1, 0, 0, 2, 0, 0, 0, 1}, kIdentity,
         {20000, 40000, 100}, {0, 65535, 100}},
        {"white balance before the matrices", {1.2f, 1.0f, 0.8f}, {0, 0, 1, 0, 1, 0, 1, 0, 0}, kIdentity,
         {20000, 30000, 40000}, {48000, 30000, 16000}},
    };
    for (const ColourCase &c : cases) {
        Image src = TestPicture::uniform(5, 4, 0);
        for (size_t i = 0; i < src.data.size(); ++i)
            src.data[i] = (uint16_t)c.in[i % 3];
        MP_Params p = neutral(src);
        setWhite(p, c.white[0], c.white[1], c.white[2]);
        setMatrix(p, 3, c.m1);
        setMatrix(p, 4, c.m2);
        const Image out = run(src, p);
        for (size_t i = 0; i < out.data.size(); ++i)
            ASSERT_NEAR(out.data[i], c.out[i % 3], 1) << c.what << ", sample " << i;
    }
}

TEST_F(CombinedPrePassTest, ShadowStepTakesTheColourOutOfDarkPixelsAndKeepsTheirBrightness)
{
    Image src = TestPicture::uniform(4, 4, 0);
    const std::array<int, 3> pixels[] = {{12000, 3000, 3000}, {1000, 6000, 200}, {10000, 10000, 10000},
                                          {40000, 30000, 50000}, {0, 0, 0}};
    MP_Params p = neutral(src);
    for (const auto &px : pixels) {
        for (size_t i = 0; i < src.data.size(); ++i)
            src.data[i] = (uint16_t)px[i % 3];
        p.p[1][0] = 0.0f;
        EXPECT_EQ(run(src, p).data, src.data) << "weight 0 leaves every pixel";
        p.p[1][0] = 1.0f;
        Image out = run(src, p);
        const float r = out.at(1, 1, 0), g = out.at(1, 1, 1), b = out.at(1, 1, 2);
        const float lin = luminance(p, px[0], px[1], px[2]);
        if (lin >= 0.5f * 65535.0f) {
            EXPECT_EQ(out.data, src.data) << "bright pixels are left alone";
            continue;
        }
        // The luminance stays (the shadows are not crushed to black) ...
        EXPECT_NEAR(luminance(p, r, g, b), lin, 3.0f) << px[0] << "," << px[1] << "," << px[2];
        // ... and the channels move towards their grey value.
        const float spread0 = std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]});
        EXPECT_LE(std::max({r, g, b}) - std::min({r, g, b}), spread0 * 0.5f + 2.0f) << px[0];
    }
}

TEST_F(CombinedPrePassTest, EqualisationCalmsFlatAreasOnly)
{
    const Image noisy = TestPicture::flatNoisy(64, 48, 30000, 1500.0f, 8);
    MP_Params p = neutral(noisy);
    p.p[0][0] = 1.0f;
    const Image out = run(noisy, p);
    // Mean and deviation of the luminance.
    const auto lumStats = [&](const Image &img, double &mean, double &dev) {
        double sum = 0, sq = 0;
        const size_t n = img.data.size() / 3;
        for (size_t i = 0; i < n; ++i) {
            const double l = luminance(p, img.data[3 * i], img.data[3 * i + 1], img.data[3 * i + 2]);
            sum += l;
            sq += l * l;
        }
        mean = sum / n;
        dev = std::sqrt(sq / n - mean * mean);
    };
    double m0, s0, m1, s1;
    lumStats(noisy, m0, s0);
    lumStats(out, m1, s1);
    EXPECT_LT(s1, 0.6 * s0);
    EXPECT_NEAR(m1, m0, 0.01 * m0);

    // A hard edge: the local range is large next to it, and zero elsewhere.
    Image edge = TestPicture::uniform(32, 16, 5000);
    for (int y = 0; y < edge.height; ++y)
        for (int x = 16; x < edge.width; ++x)
            for (int c = 0; c < 3; ++c)
                edge.at(x, y, c) = 60000;
    p = neutral(edge);
    p.p[0][0] = 0.5f;
    EXPECT_EQ(run(edge, p).data, edge.data);
}

TEST_F(CombinedPrePassTest, PanoramaWrapsTheNeighbourhood)
{
    Image src = TestPicture::uniform(16, 8, 20000);
    for (int y = 0; y < src.height; ++y)
        for (int c = 0; c < 3; ++c)
            src.at(src.width - 1, y, c) = 40000;
    MP_Params p = neutral(src);
    p.p[0][0] = 1.0f;
    Image plain = run(src, p);
    MP_UI_SetPanoramaMode(1);
    Image wrapped = run(src, p);
    for (int y = 0; y < src.height; ++y) {
        EXPECT_EQ(plain.at(0, y, 1), 20000) << y;
        EXPECT_GT(wrapped.at(0, y, 1), 20500) << y;
        EXPECT_EQ(wrapped.at(1, y, 1), 20000) << y;
    }
}

TEST_F(CombinedPrePassTest, InPlaceRunEqualsSeparateBuffers)
{
    Image src = TestPicture::natural(64, 48, 9);
    MP_Params p = neutral(src);
    p.p[0][0] = 0.7f;
    p.p[1][0] = 1.0f;
    setWhite(p, 1.1f, 1.0f, 0.9f);
    const Image separate = run(src, p);
    TestKernel::buildWindow(kKernel, p);
    ASSERT_EQ(MP_UI_executeKernel(kKernel, src.width, src.height, src.pixels(), src.pixels(), 6, 6, &p, -1, 0, 1), 0);
    EXPECT_EQ(src.data, separate.data);
}

TEST_F(CombinedPrePassTest, FailedScratchBufferReturnsMinusOneAndLeavesTheDestination)
{
    Image src = TestPicture::natural(61, 47, 3);
    Image dst = TestPicture::uniform(src.width, src.height, 777);
    const Image before = dst;
    MP_Params p = neutral(src);
    setWhite(p, 1.2f, 1.0f, 0.8f);
    TestKernel::buildWindow(kKernel, p);
    MP_ClearBuffer();
    FailingAlloc::Scope fail((size_t)src.width * src.height * 6);
    EXPECT_EQ(MP_UI_executeKernel(kKernel, src.width, src.height, src.pixels(), dst.pixels(), 6, 6, &p, -1, 0, 1), -1);
    EXPECT_TRUE(FailingAlloc::fired());
    EXPECT_EQ(dst.data, before.data);
}

} // namespace
