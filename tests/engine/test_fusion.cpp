// Exposure fusion, weight normalisation, depth map, the weight previews,
// the heat map and the dynamics ratio.
#include "MP_fusion.h"
#include "MP_tables.h"
#include "MP_tonetables.h"
#include "failing_alloc.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Picture = std::vector<unsigned short>;
using Weights = std::vector<unsigned short>;
using Corrections = std::vector<short>;

class Fusion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_ApplySettingsStartValues(4);
        MP_BuildLookupTables();
        MP_Pre_calcPixelMWtable(1.0f); // entry of m: clamp(2m / 32768, -1, 1) * 32767
        MP_UI_SetIntegralHDRMultiplier(0.0f);
        MP_UI_SetIntegralHDRFusionMetric(0);
        MP_UI_SetHDRGammaValue(1.0f);
        MP_UI_SetHDRNormalizeMode(0);
    }
    void TearDown() override
    {
        MP_ApplySettingsStartValues(4);
        MP_UI_SetLimitPixelMode(0);
        MP_UI_SetIntegralHDRMultiplier(1.0f);
        EVmin = EVmax = EVmin2 = 0.0f;
    }
};

// A series of up to three exposures over width x height pixels, each with
// one colour, weight and correction everywhere (the fields stay settable).
struct Series {
    int width, height;
    std::vector<Picture> pictures;
    std::vector<Weights> weights;
    std::vector<Corrections> corrections;
    Picture dest;
    std::vector<unsigned short> depth;
    MP_HDR_DATA data{};

    Series(int w, int h) : width(w), height(h), dest((size_t)w * h * 3, 0xABCD), depth((size_t)w * h, 0xABCD) {}
    void add(unsigned short r, unsigned short g, unsigned short b, unsigned short weight, short correction)
    {
        Picture p((size_t)width * height * 3);
        for (size_t i = 0; i < p.size(); i += 3) {
            p[i] = r;
            p[i + 1] = g;
            p[i + 2] = b;
        }
        pictures.push_back(p);
        weights.push_back(Weights((size_t)width * height, weight));
        corrections.push_back(Corrections((size_t)width * height, correction));
    }
    MP_HDR_DATA *record()
    {
        data = MP_HDR_DATA{};
        data.sizex = width;
        data.sizey = height;
        for (size_t k = 0; k < pictures.size(); ++k) {
            data.source[k] = pictures[k].data();
            data.weightmap[k] = weights[k].data();
            data.correctionmap[k] = corrections[k].data();
        }
        data.dest = dest.data();
        data.depthmap = depth.data();
        return &data;
    }
};

struct Bitmap {
    FIBITMAP *bitmap;
    Bitmap(int w, int h, FREE_IMAGE_TYPE type = FIT_RGBF) : bitmap(FreeImage_AllocateT(type, w, h)) {}
    ~Bitmap() { FreeImage_Unload(bitmap); }
    const FIRGBF &at(int x, int scanLine) const
    {
        return reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(bitmap, scanLine))[x];
    }
};

// ---------------------------------------------------------------------------
// 16-bit fusions
// ---------------------------------------------------------------------------

TEST_F(Fusion, LowWeightsFuseToTheExactMean)
{
    Series s(3, 2);
    s.add(1000, 5000, 0, 0, -16384); // combined weight 0 - 2 * 32767: counts as 32
    s.add(3000, 7000, 2, 32, 0);     // combined weight 32
    MP_UI_calcHDRfusion(s.record(), 0, 2);
    for (size_t i = 0; i < s.dest.size(); i += 3) {
        EXPECT_EQ(s.dest[i], 2000);
        EXPECT_EQ(s.dest[i + 1], 6000);
        EXPECT_EQ(s.dest[i + 2], 1);
    }
    // The integral fusion's plain path: the same mean up to truncation.
    MP_UI_calcHDRfusionIntegral(s.record(), 0, 2);
    EXPECT_NEAR(s.dest[0], 2000, 1);
    EXPECT_NEAR(s.dest[1], 6000, 1);
}

TEST_F(Fusion, SixteenBitFusionSkipsIncompleteExposuresAndRows)
{
    Series s(2, 4);
    s.add(1000, 1000, 1000, 30000, 0);
    s.add(9000, 9000, 9000, 30000, 0);
    MP_HDR_DATA *d = s.record();
    d->correctionmap[1] = nullptr; // not complete: left out
    MP_UI_calcHDRfusion(d, 1, 3);
    EXPECT_EQ(s.dest[0], 0xABCD);             // row 0 untouched
    EXPECT_NEAR(s.dest[2 * 3], 1000, 1);      // row 1
    EXPECT_EQ(s.dest[3 * 2 * 3], 0xABCD);     // row 3 untouched
    d->correctionmap[0] = nullptr;            // nothing complete: black rows
    MP_UI_calcHDRfusion(d, 0, 1);
    EXPECT_EQ(s.dest[0], 0);
    d->dest = nullptr;
    MP_UI_calcHDRfusion(d, 0, 4);
}

TEST_F(Fusion, StripesOnSeveralThreadsEqualOneCall)
{
    Series s(50, 40);
    s.add(1000, 20000, 40000, 20000, 1000);
    s.add(30000, 2000, 50000, 40000, -3000);
    s.add(65535, 65535, 10, 5000, 9000);
    for (size_t i = 0; i < s.weights[0].size(); ++i) {
        s.weights[0][i] = (unsigned short)(i * 37 % 65536);
        s.corrections[2][i] = (short)(i * 101 % 30000 - 15000);
    }
    MP_UI_calcHDRfusion(s.record(), 0, 40);
    const Picture whole = s.dest;
    std::fill(s.dest.begin(), s.dest.end(), 0);
    MP_HDR_DATA *d = s.record();
    std::vector<std::thread> stripes;
    for (int k = 0; k < 4; ++k)
        stripes.emplace_back([d, k] { MP_UI_calcHDRfusion(d, k * 10, k * 10 + 10); });
    for (auto &t : stripes)
        t.join();
    EXPECT_EQ(s.dest, whole);
}

TEST_F(Fusion, IntegralPathsKeepWhiteWhereTheMetricGivesNoWeight)
{
    Series s(1, 1);
    s.add(65535, 65535, 65535, 30000, 0);
    s.add(65535, 65535, 65535, 30000, 0);
    MP_UI_calcHDRfusionIntegral(s.record(), 0, 1); // multiplier 0: the weighted mean
    const unsigned short mean = s.dest[0];
    EXPECT_GT(mean, 65500);
    // Metric 2 (1 - 0.999 min) leaves white a small positive weight: white.
    MP_UI_SetIntegralHDRMultiplier(1.0f);
    MP_UI_SetIntegralHDRFusionMetric(2);
    MP_UI_calcHDRfusionIntegral(s.record(), 0, 1);
    EXPECT_EQ(s.dest[0], 65535);
    // A metric without weight (7 gives 0) keeps the weighted mean, also on
    // the spline path.
    MP_UI_SetIntegralHDRFusionMetric(7);
    MP_UI_calcHDRfusionIntegral(s.record(), 0, 1);
    EXPECT_EQ(s.dest[0], mean);
    MP_UI_SetIntegralHDRMultiplier(2.5f);
    MP_UI_calcHDRfusionIntegral(s.record(), 0, 1);
    EXPECT_EQ(s.dest[0], mean);
}

// ---------------------------------------------------------------------------
// Float fusions
// ---------------------------------------------------------------------------

TEST_F(Fusion, FloatFusionNormalisesIntoBottomUpScanLines)
{
    // One exposure: a black row above a (65535, 32768, 0) row; gamma 1.
    Series s(1, 2);
    s.add(0, 0, 0, 65535, 0);
    s.pictures[0][3] = 65535;
    s.pictures[0][4] = 32768;
    Bitmap bm(1, 2);
    MP_HDR_DATA *d = s.record();
    d->fibitmap = bm.bitmap;
    MP_UI_ResetGlobalCalculationProgress();
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(d, 0, 2, 4), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.8f);
    // Scan line 0 is the bottom image row.
    EXPECT_NEAR(bm.at(0, 0).red, 2.0f, 1e-4);
    EXPECT_NEAR(bm.at(0, 0).green, 1.0f, 1e-4);
    EXPECT_EQ(bm.at(0, 0).blue, 0.0f);
    EXPECT_EQ(bm.at(0, 1).red, 0.0f);

    // The double variant normalises by the single channel values: here 0
    // and 1, which leave the picture as it is.
    Bitmap bd(1, 2);
    d->fibitmap = bd.bitmap;
    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_UI_calcHDRfusionf64toFiBitmap(d, 0, 2, -1), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NEAR(bd.at(0, 0).red, 1.0f, 1e-6);
    EXPECT_NEAR(bd.at(0, 0).green, 32768.0f / 65535.0f, 1e-6);
    EXPECT_EQ(bd.at(0, 1).red, 0.0f);
    EXPECT_NE(out.find("Min: "), std::string::npos);
    EXPECT_NE(out.find("Kontrast: "), std::string::npos);
}

TEST_F(Fusion, FloatFusionPathsAndTheirChoices)
{
    // Two exposures of equal weight: the plain mean whatever the metric
    // while the multiplier is 0.
    Series s(2, 1);
    s.add(10000, 20000, 30000, 20000, 0);
    s.add(30000, 40000, 50000, 20000, 0);
    s.pictures[1][3] = 65535; // second pixel brighter: some contrast
    Bitmap bm(2, 1);
    MP_HDR_DATA *d = s.record();
    d->fibitmap = bm.bitmap;
    MP_UI_SetIntegralHDRFusionMetric(5);
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(d, 0, 1, -1), 0);
    // Normalised by the pixel means: the first pixel's (plain means 20000,
    // 30000, 40000) is the lowest, the second's the highest; below the
    // lowest mean a channel ends at 0.
    const float lo = 30000.0f / 65535.0f;
    const float hi = ((65535.0f + 10000.0f) / 2.0f + 30000.0f + 40000.0f) / 3.0f / 65535.0f;
    EXPECT_EQ(bm.at(0, 0).red, 0.0f);
    EXPECT_NEAR(bm.at(0, 0).green, 0.0f, 1e-5);
    EXPECT_NEAR(bm.at(0, 0).blue, (40000.0f / 65535.0f - lo) / (hi - lo), 1e-4);

    // White everywhere, metric 2, multiplier 1: no metric weight, the
    // weighted mean stays; no contrast: the values stay.
    Series w(2, 1);
    w.add(65535, 65535, 65535, 30000, 0);
    w.add(65535, 65535, 65535, 30000, 0);
    Bitmap bw(2, 1);
    d = w.record();
    d->fibitmap = bw.bitmap;
    MP_UI_SetIntegralHDRMultiplier(1.0f);
    MP_UI_SetIntegralHDRFusionMetric(2);
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(d, 0, 1, -1), 0);
    EXPECT_FLOAT_EQ(bw.at(1, 0).green, 1.0f);
    MP_UI_SetIntegralHDRMultiplier(3.0f);
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(d, 0, 1, -1), 0);
    EXPECT_FLOAT_EQ(bw.at(0, 0).red, 1.0f);
}

TEST_F(Fusion, FloatFusionChecksItsBitmapAndMemory)
{
    Series s(37, 3);
    s.add(1000, 2000, 3000, 100, 0);
    MP_HDR_DATA *d = s.record();
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(d, 0, 3, -1), -2); // no bitmap
    Bitmap wrongType(37, 3, FIT_RGB16), wrongSize(36, 3);
    d->fibitmap = wrongType.bitmap;
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(d, 0, 3, -1), -2);
    d->fibitmap = wrongSize.bitmap;
    EXPECT_EQ(MP_UI_calcHDRfusionf64toFiBitmap(d, 0, 3, -1), -2);

    Bitmap bm(37, 3);
    for (int y = 0; y < 3; ++y)
        std::fill_n(reinterpret_cast<float *>(FreeImage_GetScanLine(bm.bitmap, y)), 37 * 3, 7.0f);
    d->fibitmap = bm.bitmap;
    FailingAlloc::Scope fail((size_t)37 * (1 + 1 + 3) * sizeof(float));
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(d, 0, 3, -1), -1);
    EXPECT_TRUE(FailingAlloc::fired());
    EXPECT_EQ(bm.at(36, 2).blue, 0.0f);
}

// ---------------------------------------------------------------------------
// Normalisation, depth map, metric and curve
// ---------------------------------------------------------------------------

TEST_F(Fusion, WeightNormalisation)
{
    struct Case {
        int mode, baseFirst;
        std::vector<unsigned short> in, out;
    } cases[] = {
        {0, 0, {30000, 10000, 0}, {49101, 16367, 0}},
        {0, 0, {0, 0, 0}, {0, 0, 0}},
        {1, 1, {200, 200, 10}, {65535, 0, 0}},     // base holds the small maximum
        {1, 1, {10, 200, 200}, {0, 0, 0}},         // only other maps hold it
        {1, 0, {10, 200, 200}, {0, 0, 65535}},     // the last map is the base
        {1, 1, {300, 300, 10}, {65535, 65535, 0}}, // above 254 every holder keeps it
    };
    for (const Case &c : cases) {
        MP_UI_SetHDRNormalizeMode(c.mode);
        Series s(1, 1);
        for (unsigned short w : c.in)
            s.add(0, 0, 0, w, 0);
        MP_HDR_DATA *d = s.record();
        d->source[1] = nullptr; // a weight map without picture still takes part
        MP_UI_normalizeWeightmaps(d, 0, 1, c.baseFirst);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(s.weights[k][0], c.out[k]) << "mode " << c.mode << " map " << k << " of " << c.in[0];
    }
}

TEST_F(Fusion, DepthMapNamesTheDominantExposure)
{
    Series s(4, 1);
    s.add(0, 0, 0, 100, 0);
    s.add(0, 0, 0, 100, 0);
    s.add(0, 0, 0, 100, 0);
    s.weights[0][0] = 500;          // first dominates
    s.weights[1][1] = 500;          // middle
    s.weights[2][2] = 500;          // last
    s.corrections[2][3] = 200;      // raw correction counts twice: last
    MP_UI_calcDepthMapFusion(s.record(), 0, 1, 0);
    EXPECT_EQ(s.depth, (std::vector<unsigned short>{65535, 32767, 0, 0}));
    MP_UI_calcDepthMapFusion(s.record(), 0, 1, 1);
    EXPECT_EQ(s.depth[1], 32768);
    // Ties go to the earlier exposure.
    Series t(1, 1);
    t.add(0, 0, 0, 100, 0);
    t.add(0, 0, 0, 100, 0);
    MP_UI_calcDepthMapFusion(t.record(), 0, 1, 0);
    EXPECT_EQ(t.depth[0], 65535);
}

TEST_F(Fusion, MetricAndSigmoidCoefficients)
{
    const float r = 0.5f, g = 0.25f, b = 1.0f, mu = 0.33333f * (r + g + b), s = std::sqrt(0.99f * mu + 0.01f);
    EXPECT_FLOAT_EQ(MP_calcHDRfusionMetricValue(0, r, g, b), 1.0f - mu);
    EXPECT_FLOAT_EQ(MP_calcHDRfusionMetricValue(1, r, g, b), (1.0f - r * g * b) * (1.0f - r * g * b));
    EXPECT_FLOAT_EQ(MP_calcHDRfusionMetricValue(2, r, g, b), 0.75f);
    EXPECT_FLOAT_EQ(MP_calcHDRfusionMetricValue(3, r, g, b), (1.0f - s) * (1.0f - mu));
    EXPECT_FLOAT_EQ(MP_calcHDRfusionMetricValue(4, r, g, b), 0.1f * (1.0f - mu) + 0.9f * s * (1.0f - r * g * b));
    EXPECT_FLOAT_EQ(MP_calcHDRfusionMetricValue(5, r, g, b), 0.1f * (1.0f - mu) + 0.9f * mu * (1.0f - r * g * b));
    EXPECT_FLOAT_EQ(MP_calcHDRfusionMetricValue(6, r, g, b), (1.0f - mu) * (1.0f - mu) * s * (1.0f - r * g * b));
    EXPECT_EQ(MP_calcHDRfusionMetricValue(7, r, g, b), 0.0f);

    float a = 0, q = 0, low = 0, high = 0;
    MP_calcHDRSigmoidCoefficients(&a, &q, &low, &high, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.1f);
    EXPECT_FLOAT_EQ(q, 0.871f);
    EXPECT_FLOAT_EQ(low, 1.0f / (0.871f * std::exp(0.5f) + 1.0f));
    EXPECT_FLOAT_EQ(high, 1.0f / (0.871f * std::exp(-0.5f) + 1.0f));
    MP_calcHDRSigmoidCoefficients(&a, nullptr, nullptr, nullptr, 1.0f);
    EXPECT_FLOAT_EQ(a, 0.8f);
}

// ---------------------------------------------------------------------------
// Previews, heat map, dynamics
// ---------------------------------------------------------------------------

TEST_F(Fusion, GreyWeightPicture)
{
    const Weights w{0x1234, 65535, 0, 40000};
    const Corrections c{0, 16384, -16384, 0}; // 0, +2 * 32767, -2 * 32767
    std::vector<unsigned int> out(4, 0);
    MP_UI_previewWeightmap(w.data(), c.data(), out.data(), 4, 1, 4, 4, 1, 0, 0, 4, 1);
    EXPECT_EQ(out[0], 0xFF121212u);
    EXPECT_EQ(out[1], 0xFFFFFFFFu);
    EXPECT_EQ(out[2], 0xFF000000u);
    EXPECT_EQ(out[3], 0xFF9C9C9Cu);
    // A source rectangle reaching past the map reads its last column.
    std::vector<unsigned int> wide(2, 0);
    MP_UI_previewWeightmap(w.data(), c.data(), wide.data(), 2, 1, 2, 4, 1, 2, 0, 10, 1);
    EXPECT_EQ(wide[1], 0xFF9C9C9Cu);
}

TEST_F(Fusion, WeightedPictureMixesWeightsAndBase)
{
    const Picture img{0x8000, 0x4000, 0x2000, 65535, 65535, 65535, 0, 0, 0, 57344, 57344, 57344};
    const Weights red(4, 65535), green(4, 0);
    const Corrections boost(4, 16384);
    std::vector<unsigned int> out(4, 0);
    auto preview = [&](float opacity, const unsigned short *r, const short *rc, int gamma = 0) {
        MP_UI_previewWeightmapFusion(4, 1, 4, 4, 1, img.data(), 0, 0, 4, 1, opacity, r, green.data(), nullptr, rc,
                                     nullptr, nullptr, out.data(), gamma);
    };
    preview(0.0f, red.data(), nullptr);
    EXPECT_EQ(out[0], 0xFF804020u); // the image alone
    preview(1.0f, red.data(), boost.data());
    EXPECT_EQ(out[0], 0xFFFF0000u); // the weights alone, a full channel
    preview(0.5f, nullptr, nullptr);
    EXPECT_EQ(out[1], 0xFF7F7F7Fu); // no weights: the image darkened

    // Limit-pixel mode: false colours as base.
    MP_UI_SetLimitPixelMode(1);
    preview(0.0f, nullptr, nullptr);
    EXPECT_EQ(out[1], 0xFFFF0000u); // white: red
    EXPECT_EQ(out[2], 0xFF0000FFu); // black: blue
    EXPECT_EQ(out[3], 0xFFFFFF00u); // L = 57344: yellow
    MP_UI_SetLimitPixelMode(0);

    // Bands on 1 and 8 threads give the same picture, gamma included.
    MP_UI_SetHDRGammaValue(2.2f);
    std::vector<unsigned int> one(4), eight(4);
    MP_UI_SetIdealThreadCount(1);
    preview(0.3f, red.data(), boost.data(), 1);
    one = out;
    MP_UI_SetIdealThreadCount(8);
    preview(0.3f, red.data(), boost.data(), 1);
    EXPECT_EQ(out, one);
    EXPECT_EQ(MP_itemp_table[65535], 65535);
}

TEST_F(Fusion, BoxReductionOfAMap)
{
    Corrections src(6 * 4);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (short)(i * 100 - 1000);
    Corrections copy(6 * 4, 0);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), copy.data(), 6, 4, 6, 6, 4, 0, 0, 6, 4);
    EXPECT_EQ(copy, src);
    // Half size: windows of 3 x 3 around every second pixel, clipped.
    Corrections half(3 * 2, 0);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), half.data(), 3, 2, 3, 6, 4, 0, 0, 6, 4);
    EXPECT_EQ(half[0], (short)((-1000 - 900 - 400 - 300) / 4));           // columns 0..1, rows 0..1
    EXPECT_EQ(half[4], (short)((100 * (7 + 8 + 9 + 13 + 14 + 15 + 19 + 20 + 21) - 9000) / 9));
    // A window wholly outside the map writes 0.
    Corrections outside(1, 5);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), outside.data(), 1, 1, 1, 6, 4, 10, 10, 11, 11);
    EXPECT_EQ(outside[0], 0);
}

TEST_F(Fusion, HeatMapRampsFromMagentaToRed)
{
    Series s(2, 1);
    s.add(0, 0, 0, 0, 0);
    s.add(0, 0, 0, 0, 0);
    s.add(0, 0, 0, 0, 0);
    for (auto &p : s.pictures)
        p[3] = p[4] = p[5] = 65535;
    MP_UI_calcHDRLuminanceMap(s.record(), 0, 1);
    EXPECT_EQ(s.dest[0], 65535); // magenta
    EXPECT_EQ(s.dest[1], 0);
    EXPECT_EQ(s.dest[2], 65535);
    EXPECT_EQ(s.dest[3], 65535); // entry 255: red, a trace of yellow
    EXPECT_EQ(s.dest[4], 1279);
    EXPECT_EQ(s.dest[5], 0);
    // Without pictures the first colour.
    MP_HDR_DATA *d = s.record();
    d->source[0] = d->source[1] = d->source[2] = nullptr;
    MP_UI_calcHDRLuminanceMap(d, 0, 1);
    EXPECT_EQ(s.dest[3], 65535);
    EXPECT_EQ(s.dest[4], 0);
}

TEST_F(Fusion, DynamicsRatio)
{
    float a = -1, b = -1;
    EXPECT_EQ(MP_UI_calcHDRDynamik(nullptr, &a, &b), 1.0);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EVmin = 0.0f;
    EVmax = 4.0f;
    EVmin2 = 2.0f;
    EXPECT_NEAR(MP_UI_calcHDRDynamik(nullptr, &a, &b), 1.0 / std::pow(0.5, 1.39), 1e-9);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EVmin2 = EVmin;
    EXPECT_EQ(MP_UI_calcHDRDynamik(nullptr, nullptr, nullptr), 1.0);
}

} // namespace
