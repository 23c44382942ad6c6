// 3 x 3 denoise filters: average (graded and integer sub-step), median and
// gap fill, run by kernel name through the kernel execution entry.
#include "MP_calc.h"
#include "kernelparams.h"
#include "core/openclmanager.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using TestPicture::Image;

class Denoise3x3 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 4);
        record = *TestKernel::makeParams(0, 0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    // A flat curve of six points at level y in a slot, and layer mode 0 at
    // 100 % in the layer slot.
    void curveAndLayer(int curveSlot, int layerSlot, float level = 1.0f)
    {
        TestKernel::setFlatCurve(record, curveSlot, level);
        TestKernel::setLayer(record, layerSlot);
    }

    int run(const char *name, Image &src, Image &dst)
    {
        MP_Params copy = record; // the geometry slot is converted in place
        return OpenCLManager::getInstance()->executeKernel(name, (unsigned)src.width, (unsigned)src.height,
                                                           src.pixels(), dst.pixels(), 6, 6, &copy, -1, 0.0f,
                                                           1.0f);
    }

    static double stddev(const Image &img, int c)
    {
        double mean = 0, sd = 0;
        TestPicture::stats(img, c, 2, 2, img.width - 2, img.height - 2, mean, sd);
        return sd;
    }
    static double mean(const Image &img, int c)
    {
        double m = 0, sd = 0;
        TestPicture::stats(img, c, 2, 2, img.width - 2, img.height - 2, m, sd);
        return m;
    }
    static int maxDifference(const Image &a, const Image &b)
    {
        int d = 0;
        for (size_t i = 0; i < a.data.size(); ++i)
            d = std::max(d, std::abs((int)a.data[i] - (int)b.data[i]));
        return d;
    }

    MP_Params record;
};

// --- Median ------------------------------------------------------------------

using MedianDenoise = Denoise3x3;

TEST_F(MedianDenoise, RemovesSingleBrightPixelBitExactly)
{
    curveAndLayer(1, 2);
    record.p[0][0] = 1.0f;
    Image img = TestPicture::uniform(64, 48, 21000);
    img.at(30, 20, 0) = img.at(30, 20, 1) = img.at(30, 20, 2) = 65535;
    ASSERT_EQ(run("MP_calcPixelDeNoiseMedian", img, img), 0); // in place, as the operator stack runs it
    EXPECT_EQ(img.data, TestPicture::uniform(64, 48, 21000).data);
}

TEST_F(MedianDenoise, StrengthMixesMedianWithPixel)
{
    curveAndLayer(1, 2);
    Image src = TestPicture::flatNoisy(64, 48, 30000, 2000.0f, 5);
    Image full = src, none = src;
    record.p[0][0] = 1.0f;
    ASSERT_EQ(run("MP_calcPixelDeNoiseMedian", src, full), 0);
    EXPECT_LT(stddev(full, 1), 0.6 * stddev(src, 1));
    record.p[0][0] = 0.0f;
    record.p[2][1] = 99.999f; // the entry would skip a neutral run; this one runs the full pass
    ASSERT_EQ(run("MP_calcPixelDeNoiseMedian", src, none), 0);
    EXPECT_LE(maxDifference(none, src), 1);
    // Half strength lies between the two.
    Image half = src;
    record.p[0][0] = 0.5f;
    record.p[2][1] = 100.0f;
    ASSERT_EQ(run("MP_calcPixelDeNoiseMedian", src, half), 0);
    for (int x = 1; x < 63; x += 7) {
        const int a = src.at(x, 10, 0), b = full.at(x, 10, 0), h = half.at(x, 10, 0);
        EXPECT_LE(std::abs(h - (a + b) / 2), 1) << x;
    }
}

TEST_F(MedianDenoise, PanoramaModeWrapsColumns)
{
    curveAndLayer(1, 2);
    record.p[0][0] = 1.0f;
    // Columns: 0 = 1000, 1 = 3000, last = 2000, the rest 3000.
    Image img = TestPicture::uniform(16, 8, 3000);
    for (int y = 0; y < 8; ++y)
        for (int c = 0; c < 3; ++c) {
            img.at(0, y, c) = 1000;
            img.at(15, y, c) = 2000;
        }
    Image out = img;
    ASSERT_EQ(run("MP_calcPixelDeNoiseMedian", img, out), 0);
    EXPECT_EQ(out.at(0, 4, 0), 1000); // window 1000, 1000, 3000
    MP_UI_SetPanoramaMode(1);
    ASSERT_EQ(run("MP_calcPixelDeNoiseMedian", img, out), 0);
    EXPECT_EQ(out.at(0, 4, 0), 2000); // window 2000, 1000, 3000
    EXPECT_EQ(out.at(15, 4, 1), 2000); // window 3000, 2000, 1000
}

TEST_F(MedianDenoise, OnePixelHighImage)
{
    curveAndLayer(1, 2);
    record.p[0][0] = 1.0f;
    Image img = TestPicture::uniform(5, 1, 100);
    img.at(2, 0, 0) = 900;
    Image out = img;
    ASSERT_EQ(run("MP_calcPixelDeNoiseMedian", img, out), 0);
    EXPECT_EQ(out.at(2, 0, 0), 100);
}

// --- Average -----------------------------------------------------------------

using AverageDenoise = Denoise3x3;

TEST_F(AverageDenoise, LowersNoiseAndKeepsTheMean)
{
    curveAndLayer(1, 2);
    record.p[0][0] = 1.0f;
    Image src = TestPicture::flatNoisy(80, 60, 25000, 1200.0f, 11);
    Image out = src;
    ASSERT_EQ(run("MP_calcPixelDeNoiseAverage", src, out), 0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_LT(stddev(out, c), 0.6 * stddev(src, c)) << c;
        EXPECT_NEAR(mean(out, c), mean(src, c), 40.0) << c;
    }
}

TEST_F(AverageDenoise, FlatAreasStayAndEdgesAreWeighted)
{
    curveAndLayer(1, 2);
    record.p[0][0] = 1.0f;
    // Left half dark, right half bright: a hard edge.
    Image img = TestPicture::uniform(40, 20, 10000);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = 50000;
    Image out = img;
    ASSERT_EQ(run("MP_calcPixelDeNoiseAverage", img, out), 0);
    EXPECT_NEAR(out.at(5, 10, 0), 10000, 1);
    EXPECT_NEAR(out.at(35, 10, 0), 50000, 1);
    // Next to the edge three of eight neighbours differ by 40000:
    // J = 3 (40000/65535)^1.005 / 9 = 0.20295 keeps that share of the pixel,
    // the rest moves to the 3 x 3 mean.
    EXPECT_NEAR(out.at(20, 10, 0), 39373, 3); // 0.20295 x 50000 + 0.79705 x 36666.7
    EXPECT_NEAR(out.at(19, 10, 0), 20627, 3); // 0.20295 x 10000 + 0.79705 x 23333.3
}

TEST_F(AverageDenoise, MaskCurveZeroKeepsPicture)
{
    curveAndLayer(1, 2, 0.0f);
    record.p[0][0] = 1.0f;
    Image src = TestPicture::flatNoisy(40, 30, 25000, 1200.0f, 3);
    Image out = src;
    ASSERT_EQ(run("MP_calcPixelDeNoiseAverage", src, out), 0);
    EXPECT_LE(maxDifference(out, src), 1);
}

TEST_F(AverageDenoise, SubStepNeutralSettingsReturnSource)
{
    Image src = TestPicture::flatNoisy(40, 30, 25000, 1200.0f, 4);
    struct Case {
        float g, f;
    } cases[] = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    for (const Case &k : cases) {
        record.p[0][0] = k.g;
        record.p[1][0] = k.f;
        Image out = TestPicture::uniform(40, 30, 0);
        ASSERT_EQ(run("MP_calcPixelSubDeNoiseAverage", src, out), 0);
        EXPECT_EQ(out.data, src.data) << k.g << " " << k.f;
    }
}

TEST_F(AverageDenoise, SubStepLowersNoise)
{
    record.p[0][0] = 1.0f;
    record.p[1][0] = 1.0f;
    Image src = TestPicture::flatNoisy(64, 48, 25000, 1200.0f, 9);
    Image out = src;
    ASSERT_EQ(run("MP_calcPixelSubDeNoiseAverage", src, out), 0);
    EXPECT_LT(stddev(out, 0), 0.6 * stddev(src, 0));
    EXPECT_NEAR(mean(out, 0), mean(src, 0), 40.0);
}

// --- Gap fill ----------------------------------------------------------------

using GapFill = Denoise3x3;

TEST_F(GapFill, LowersLowContrastNoise)
{
    curveAndLayer(3, 4);
    record.p[0][0] = 0.25f;
    record.p[1][0] = 0.30f; // three runs
    Image src = TestPicture::flatNoisy(64, 48, 30000, 1500.0f, 17);
    Image out = src;
    ASSERT_EQ(run("MP_calcPixelDeNoiseGapfill", src, out), 0);
    for (int c = 0; c < 3; ++c)
        EXPECT_LT(stddev(out, c), 0.7 * stddev(src, c)) << c;
}

TEST_F(GapFill, ZeroThresholdLeavesPicture)
{
    curveAndLayer(3, 4);
    record.p[0][0] = 0.0f;
    record.p[1][0] = 0.3f;
    record.p[4][1] = 100.0f;
    Image src = TestPicture::flatNoisy(40, 30, 30000, 1500.0f, 2);
    Image out = TestPicture::uniform(40, 30, 0);
    ASSERT_EQ(run("MP_calcPixelDeNoiseGapfill", src, out), 0);
    EXPECT_LE(maxDifference(out, src), 3); // one unit per run of the float round trip at most
}

TEST_F(GapFill, IsolatedImpulseAndFlatAreasStay)
{
    curveAndLayer(3, 4);
    record.p[0][0] = 0.25f;
    record.p[1][0] = 0.3f;
    Image img = TestPicture::uniform(32, 24, 20000);
    for (int c = 0; c < 3; ++c)
        img.at(10, 10, c) = 60000;
    Image out = img;
    ASSERT_EQ(run("MP_calcPixelDeNoiseGapfill", img, out), 0);
    EXPECT_EQ(out.at(10, 10, 0), 60000);
    EXPECT_NEAR(out.at(9, 10, 0), 20000, 3);
    EXPECT_NEAR(out.at(2, 2, 1), 20000, 3);
}

TEST_F(GapFill, HalfOpacityBlendsWithSource)
{
    curveAndLayer(3, 4);
    record.p[0][0] = 0.25f;
    record.p[1][0] = 0.3f;
    Image src = TestPicture::flatNoisy(48, 32, 30000, 1500.0f, 8);
    Image full = src, half = src;
    ASSERT_EQ(run("MP_calcPixelDeNoiseGapfill", src, full), 0);
    record.p[4][1] = 50.0f;
    ASSERT_EQ(run("MP_calcPixelDeNoiseGapfill", src, half), 0);
    for (int x = 3; x < 45; x += 5) {
        const int expect = (src.at(x, 7, 2) + full.at(x, 7, 2)) / 2;
        EXPECT_NEAR(half.at(x, 7, 2), expect, 2) << x;
    }
}

} // namespace
