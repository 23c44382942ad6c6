// Preview sizes, zoom filters and the interpolation curve table.
#include "MP_interpol.h"
#include "MP_zoom.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <cstdint>
#include <random>
#include <vector>

namespace {

class ZoomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_UI_SetIdealThreadCount(4);
    }
};

TEST_F(ZoomTest, PreviewSizeRuleForATableOfImages)
{
    struct Case {
        float w, h, mp;
        float ew, eh;
    };
    const Case cases[] = {
        {1000, 800, 0.5f, 790, 632},   // 2093 steps of 0.0001
        {1000, 800, 1.0f, 1000, 800},  // fits: unchanged, scale 1
        {800, 1000, 0.5f, 632, 790},   // portrait
        {6000, 4000, 2.0f, 1731, 1154},
        {5184, 3456, 1.0f, 1224, 816},
        {7360, 4912, 1.5f, 1498, 1000},
        {640, 480, 0.3072f, 640, 480}, // exactly at the budget
    };
    for (const auto &c : cases) {
        float w = -1, h = -1, s = -1;
        MP_UI_calcPreviewResolution(&w, &h, &s, c.w, c.h, c.mp);
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h << " @" << c.mp;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h << " @" << c.mp;
        EXPECT_LE(w * h, c.mp * 1e6f);
        EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), s);
        if (c.ew == c.w)
            EXPECT_EQ(s, 1.0f);
    }
    float w, h, s;
    MP_UI_calcPreviewResolution(&w, &h, &s, 1000, 800, 0.5f);
    EXPECT_NEAR(s, 0.790565f, 2e-6f);

    // The factor stops at its last value above 0.0002 (about 0.000246 after
    // the rounding of 9996 single-precision steps) for an impossible budget.
    MP_UI_calcPreviewResolution(&w, &h, nullptr, 100000, 100000, 0.000001f);
    EXPECT_EQ(w, 24.0f);
    EXPECT_EQ(h, 24.0f);
}

TEST_F(ZoomTest, EqualSizedWindowIsCopiedSampleForSample)
{
    auto src = TestPicture::natural(64, 48, 3);
    std::vector<uint16_t> dst(20 * 10 * 3, 0);
    MP_MT_zoomPreviewPicture(src.pixels(), dst.data(), 20, 10, 20, 64, 48, 7, 5, 27, 15);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(dst[((size_t)y * 20 + x) * 3 + c], src.at(x + 7, y + 5, c));
}

TEST_F(ZoomTest, BilinearKeepsAConstantPictureAndMatchesFixedPoint)
{
    auto flat = TestPicture::uniform(30, 20, 12345);
    std::vector<uint16_t> big(97 * 61 * 3);
    MP_MT_zoomPreviewPicture(flat.pixels(), big.data(), 97, 61, 97, 30, 20, 0, 0, 30, 20);
    for (uint16_t s : big)
        ASSERT_EQ(s, 12345);

    // 300 -> 200 (factor 1.5) is bilinear: check against the 14-bit formula.
    auto src = TestPicture::natural(300, 40, 5, 4000.0f);
    std::vector<uint16_t> mt(200 * 40 * 3), ui(mt.size());
    MP_MT_zoomPreviewPicture(src.pixels(), mt.data(), 200, 40, 200, 300, 40, 0, 0, 300, 40);
    MP_UI_zoomPreviewPicture(src.pixels(), ui.data(), 200, 40, 200, 300, 40, 0, 0, 300, 40);
    EXPECT_EQ(mt, ui);
    const float sx = 300.0f / 200.0f;
    for (int j : {0, 1, 77, 199}) {
        const float xs = sx * (float)j;
        const int xi = (int)xs, fx = (int)((xs - (float)xi) * 16384.0f);
        const int X1 = std::min(xi + 1, 299);
        for (int c = 0; c < 3; ++c) {
            const int a = src.at(xi, 10, c), b = src.at(X1, 10, c);
            // Same row (sy = 1, fy = 0): a and b pass the vertical stage unchanged.
            EXPECT_EQ(mt[((size_t)10 * 200 + j) * 3 + c], (a * (16384 - fx) + b * fx) >> 14) << j;
        }
    }
}

TEST_F(ZoomTest, AreaAverageWindowsAndClipping)
{
    // 4000 -> 1000 columns (factor 4) over 8 -> 2 rows: 4 x 4 windows
    // centred on every fourth pixel, clipped at the top and left edges.
    const int W = 4000, H = 8;
    TestPicture::Image src;
    src.width = W;
    src.height = H;
    src.data.resize((size_t)W * H * 3);
    std::mt19937 rng(2);
    for (auto &s : src.data)
        s = (uint16_t)(rng() & 0xFFFF);
    std::vector<uint16_t> mt(1000 * 2 * 3), ui(mt.size());
    MP_MT_zoomPreviewPicture(src.pixels(), mt.data(), 1000, 2, 1000, W, H, 0, 0, W, H);
    MP_UI_zoomPreviewPictureInterpolateLowQuantize(src.pixels(), ui.data(), 1000, 2, 1000, W, H, 0, 0, W, H);
    EXPECT_EQ(mt, ui);
    auto expectWindow = [&](int j, int i, int xa, int xb, int ya, int yb) {
        for (int c = 0; c < 3; ++c) {
            uint64_t sum = 0;
            for (int y = ya; y < yb; ++y)
                for (int x = xa; x < xb; ++x)
                    sum += src.at(x, y, c);
            const float inv = 1.0f / (float)((xb - xa) * (yb - ya));
            EXPECT_EQ(mt[((size_t)i * 1000 + j) * 3 + c], (uint16_t)(int)((float)sum * inv)) << j << "," << i;
        }
    };
    expectWindow(0, 0, 0, 2, 0, 2);      // first row and column: only [0, h)
    expectWindow(5, 1, 18, 22, 2, 6);    // inside: 4 x 4 around (20, 4)
    expectWindow(999, 1, 3994, 3998, 2, 6);

    // A strong shrink of full white: windows far larger than 32-bit sums allow.
    auto white = TestPicture::uniform(1200, 1200, 65535);
    std::vector<uint16_t> one(3, 0);
    MP_MT_zoomPreviewPicture(white.pixels(), one.data(), 1, 1, 1, 1200, 1200, 0, 0, 1200, 1200);
    EXPECT_EQ(one[0], 65535);
}

TEST_F(ZoomTest, WeightMapAndNothingWrittenOnBadArguments)
{
    std::vector<uint16_t> map(50 * 40, 4321), out(25 * 30, 0);
    MP_MT_zoomWeightBufferInterpolate(map.data(), out.data(), 25, 30, 25, 50, 40, 0, 0, 50, 40);
    for (uint16_t s : out)
        ASSERT_EQ(s, 4321);

    std::vector<uint16_t> dst(10 * 10 * 3, 7);
    auto src = TestPicture::uniform(20, 20, 100);
    MP_MT_zoomPreviewPicture(nullptr, dst.data(), 10, 10, 10, 20, 20, 0, 0, 20, 20);
    MP_MT_zoomPreviewPicture(src.pixels(), dst.data(), 0, 10, 10, 20, 20, 0, 0, 20, 20);
    MP_UI_zoomPreviewPicture(src.pixels(), dst.data(), 10, -1, 10, 20, 20, 0, 0, 20, 20);
    for (uint16_t s : dst)
        ASSERT_EQ(s, 7);
}

TEST_F(ZoomTest, FloatSupersamplingOfAConstantPicture)
{
    std::vector<float> src(40 * 30 * 3, 0.375f), dst(10 * 6 * 3, 0.0f);
    MP_UI_zoomPreviewPictureInterpolateQuantize(src.data(), dst.data(), 10, 6, 10, 40, 30, 0, 0, 40, 30);
    for (float v : dst)
        ASSERT_NEAR(v, 0.375f, 1e-6f);
}

TEST_F(ZoomTest, ZoomTableCurves)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_CalcZoomTable(1);
    EXPECT_EQ(MP_izoomtable[0], 0);
    EXPECT_EQ(MP_izoomtable[32768], 8192);
    EXPECT_EQ(MP_izoomtable[65535], 16384);
    for (int type = 2; type <= 6; ++type) {
        MP_UI_CalcZoomTable(type);
        EXPECT_EQ(MP_izoomtable[0], 0) << type;
        EXPECT_EQ(MP_izoomtable[65535], 16384) << type;
        EXPECT_LE(MP_izoomtable[32767], 8192) << type;
        EXPECT_GE(MP_izoomtable[32768], 8192) << type;
        for (int i = 1; i < 65536; ++i)
            ASSERT_GE(MP_izoomtable[i], MP_izoomtable[i - 1]) << "type " << type << " i " << i;
    }
    MP_UI_CalcZoomTable(0);
    for (int i = 0; i < 65536; i += 97)
        ASSERT_EQ(MP_izoomtable[i], 0);
}

std::mutex g_bandsMutex;
std::vector<std::pair<int, int>> g_bands;

void recordBand(TaskFuncParams p)
{
    std::lock_guard<std::mutex> lock(g_bandsMutex);
    g_bands.emplace_back(p.starty, p.endy);
}

TEST_F(ZoomTest, PanoramaViewBandsEndOnMultiplesOf32)
{
    std::vector<uint16_t> src(64 * 32 * 3, 0);
    std::vector<uint32_t> view(640 * 480, 0);
    g_bands.clear();
    MP_SetPanoramaViewTask(recordBand);
    MP_MT_CalcPanoramaView(640, 480, 640, 64, 32, src.data(), 0, 0, 1, view.data());
    std::sort(g_bands.begin(), g_bands.end());
    const std::vector<std::pair<int, int>> expected = {{0, 96}, {96, 224}, {224, 352}, {352, 480}};
    EXPECT_EQ(g_bands, expected);

    // A height that is no multiple of 32 keeps its last rows in the last band.
    g_bands.clear();
    MP_MT_CalcPanoramaView(640, 470, 640, 64, 32, src.data(), 0, 0, 1, view.data());
    std::sort(g_bands.begin(), g_bands.end());
    ASSERT_FALSE(g_bands.empty());
    EXPECT_EQ(g_bands.back().second, 470);
    MP_SetPanoramaViewTask(nullptr);
}

} // namespace
