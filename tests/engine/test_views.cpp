// Panorama view and colour circle.
#include "MP_calc.h"
#include "MP_tonetables.h"
#include "MP_views.h"
#include "MP_zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Colour circle -----------------------------------------------------------------

struct CirclePoint {
    float x, y;
    float r, g, b;
};

TEST(PanoramaViewColourCircle, PositionsToColours)
{
    const CirclePoint points[] = {
        {0.5f, 0.5f, 1.0f, 1.0f, 1.0f},        // centre: white
        {0.5f, 0.0f, 0.0f, 0.0f, 0.0f},        // rim: black
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f},     // top, half way: hue 0, S 0.5, V 0.5
        {0.75f, 0.5f, 0.375f, 0.5f, 0.25f},    // right: hue 90 (yellow-green)
        {0.5f, 0.75f, 0.25f, 0.5f, 0.5f},      // bottom: hue 180 (cyan)
        {0.9f, 0.9f, 0.0f, 0.0f, 0.0f},        // outside
    };
    for (const CirclePoint &p : points) {
        float r = -1, g = -1, b = -1;
        MP_UI_PostoRGB(&r, &g, &b, p.x, p.y);
        EXPECT_NEAR(r, p.r, 1e-5) << p.x << "," << p.y;
        EXPECT_NEAR(g, p.g, 1e-5) << p.x << "," << p.y;
        EXPECT_NEAR(b, p.b, 1e-5) << p.x << "," << p.y;
    }
}

TEST(PanoramaViewColourCircle, ColourToPositionFindsNearest)
{
    float x = -1, y = -1;
    MP_UI_RGBtoPos(&x, &y, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(x, 0.0f); // the first coarse candidate lies outside the disc
    EXPECT_EQ(y, 0.0f);
    MP_UI_RGBtoPos(&x, &y, 0.5f, 0.25f, 0.25f);
    EXPECT_NEAR(x, 0.5f, 1.0f / 256);
    EXPECT_NEAR(y, 0.25f, 1.0f / 256);
    float r, g, b;
    MP_UI_PostoRGB(&r, &g, &b, 0.3f, 0.6f);
    MP_UI_RGBtoPos(&x, &y, r, g, b);
    EXPECT_NEAR(x, 0.3f, 2.0f / 256);
    EXPECT_NEAR(y, 0.6f, 2.0f / 256);
}

TEST(PanoramaViewColourCircle, PaintersHonourPitchAndNull)
{
    EXPECT_EQ(MP_UI_argb_paintColorCircle(nullptr, 10, 10, 10), -2);
    EXPECT_EQ(MP_UI_argb_paintColorCircleGreyscale(nullptr, 10, 10, 10, 0.3f, 0.3f, 0.4f), -2);
    const int w = 20, h = 20, pitch = 24;
    std::vector<uint32_t> buf((size_t)pitch * h, 0x12345678u);
    ASSERT_EQ(MP_UI_argb_paintColorCircle(buf.data(), w, h, pitch), 0);
    EXPECT_EQ(buf[10 * pitch + 10], 0xFFFFFFFFu); // centre
    EXPECT_EQ(buf[0], 0xFF000000u);               // corner: outside
    EXPECT_EQ(buf[5 * pitch + 10], 0xFF7F3F3Fu);  // (0.5, 0.25): 127, 63, 63
    EXPECT_EQ(buf[3 * pitch + 22], 0x12345678u);  // beyond the width: untouched
    ASSERT_EQ(MP_UI_argb_paintColorCircleGreyscale(buf.data(), w, h, pitch, 1.0f, 0.0f, 0.0f), 0);
    EXPECT_EQ(buf[5 * pitch + 10], 0xFF7F7F7Fu); // the red channel as grey
}

// Panorama view -----------------------------------------------------------------

// A panorama whose pixel (x, y) holds x in the red and y in the green high byte.
std::vector<unsigned short> coordinatePanorama(int w, int h)
{
    std::vector<unsigned short> img((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *p = &img[((size_t)y * w + x) * 3];
            p[0] = (unsigned short)(x << 8);
            p[1] = (unsigned short)(y << 8);
            p[2] = 0x8000;
        }
    return img;
}

// Source position of view pixel (col, row), worked out in double precision.
void expectedSource(double yaw, double pitch, double zoom, int W, int H, int col, int row, int srcW, int srcH,
                    double &sx, double &sy)
{
    const double u = (double)col / W, v = (double)row / H;
    const double x = (-1 + 2 * u) / zoom, y = (-0.5 + v) / zoom, z = 0.7;
    const double X = std::cos(yaw) * x + std::sin(pitch) * std::sin(yaw) * y - std::cos(pitch) * std::sin(yaw) * z;
    const double Y = -std::cos(pitch) * y - std::sin(pitch) * z;
    const double Z = std::sin(yaw) * x - std::sin(pitch) * std::cos(yaw) * y + std::cos(pitch) * std::cos(yaw) * z;
    const double lon = std::atan2(Z, X), lat = std::asin(Y / std::sqrt(X * X + Y * Y + Z * Z));
    sx = srcW * (0.5 - lon / (2 * M_PI));
    sy = srcH * (0.5 - lat / M_PI);
}

// Distance of two positions on an axis of n pixels that wraps around.
int wrapDistance(int a, int b, int n)
{
    const int d = std::abs(a - b) % n;
    return std::min(d, n - d);
}

struct ViewCase {
    float yaw, pitch, zoom;
};

TEST(PanoramaViewProjection, MatchesHandComputedPoints)
{
    const int srcW = 256, srcH = 128, W = 64, H = 32;
    const std::vector<unsigned short> src = coordinatePanorama(srcW, srcH);
    const ViewCase cases[] = {{0.0f, 0.0f, 1.0f},
                              {0.7f, 0.3f, 2.0f},
                              {(float)M_PI / 2, 0.0f, 1.0f}, // looking at the seam
                              {0.2f, 1.2f, 1.0f}};           // steeply down, near the pole
    for (const ViewCase &c : cases) {
        std::vector<uint32_t> view((size_t)W * H, 0);
        MP_PanoramaViewRows(W, H, W, srcW, srcH, src.data(), c.yaw, c.pitch, c.zoom, view.data(), 0, H);
        // Block corners: projected exactly by either kind of block.
        const int points[][2] = {{0, 0}, {16, 0}, {32, 0}, {32, 16}, {48, 16}, {16, 16}};
        for (const auto &pt : points) {
            double sx, sy;
            expectedSource(c.yaw, c.pitch, c.zoom, W, H, pt[0], pt[1], srcW, srcH, sx, sy);
            const uint32_t px = view[(size_t)pt[1] * W + pt[0]];
            EXPECT_EQ(px >> 24, 0xFFu);
            EXPECT_LE(wrapDistance((int)((px >> 16) & 0xFF), (int)std::floor(sx), srcW), 1)
                << "yaw " << c.yaw << " pitch " << c.pitch << " at " << pt[0] << "," << pt[1];
            EXPECT_LE(wrapDistance((int)((px >> 8) & 0xFF), (int)std::floor(sy), srcH), 1)
                << "yaw " << c.yaw << " pitch " << c.pitch << " at " << pt[0] << "," << pt[1];
        }
    }
}

TEST(PanoramaViewProjection, CentreLooksAlongCameraAxis)
{
    const int srcW = 256, srcH = 128, W = 64, H = 32;
    const std::vector<unsigned short> src = coordinatePanorama(srcW, srcH);
    std::vector<uint32_t> view((size_t)W * H, 0);
    MP_PanoramaViewRows(W, H, W, srcW, srcH, src.data(), 0.0f, 0.0f, 1.0f, view.data(), 0, H);
    const uint32_t centre = view[16 * W + 32];
    EXPECT_NEAR((int)((centre >> 16) & 0xFF), 64, 1); // longitude 90 degrees: srcW / 4
    EXPECT_NEAR((int)((centre >> 8) & 0xFF), 64, 1);  // latitude 0: srcH / 2
}

TEST(PanoramaViewProjection, BandsAndClippingStayInsideTheView)
{
    const int srcW = 256, srcH = 128, W = 40, H = 20; // not a multiple of the block size
    const std::vector<unsigned short> src = coordinatePanorama(srcW, srcH);
    std::vector<uint32_t> whole((size_t)W * H + 16, 0xDEADBEEFu), banded = whole;
    MP_PanoramaViewRows(W, H, W, srcW, srcH, src.data(), 0.4f, -0.2f, 1.5f, whole.data(), 0, H);
    MP_PanoramaViewRows(W, H, W, srcW, srcH, src.data(), 0.4f, -0.2f, 1.5f, banded.data(), 0, 16);
    MP_PanoramaViewRows(W, H, W, srcW, srcH, src.data(), 0.4f, -0.2f, 1.5f, banded.data(), 16, H);
    EXPECT_EQ(whole, banded);
    for (size_t i = (size_t)W * H; i < whole.size(); ++i)
        EXPECT_EQ(whole[i], 0xDEADBEEFu);
    // Straight down: blocks near the pole are projected per pixel; every
    // pixel is drawn.
    std::vector<uint32_t> pole((size_t)W * H, 0);
    MP_PanoramaViewRows(W, H, W, srcW, srcH, src.data(), 0.3f, (float)M_PI / 2, 1.0f, pole.data(), 0, H);
    for (uint32_t p : pole)
        EXPECT_EQ(p >> 24, 0xFFu);
    // Null buffers draw nothing.
    MP_PanoramaViewRows(W, H, W, srcW, srcH, nullptr, 0.0f, 0.0f, 1.0f, whole.data(), 0, H);
    MP_PanoramaViewRows(W, H, W, srcW, srcH, src.data(), 0.0f, 0.0f, 1.0f, nullptr, 0, H);
}

TEST(PanoramaViewProjection, TaskPoolWrapperRendersTheSameView)
{
    MP_UI_Init("", 4);
    const int srcW = 256, srcH = 128, W = 64, H = 96;
    const std::vector<unsigned short> src = coordinatePanorama(srcW, srcH);
    std::vector<uint32_t> direct((size_t)W * H, 0), pooled((size_t)W * H, 1);
    MP_PanoramaViewRows(W, H, W, srcW, srcH, src.data(), -1.1f, 0.5f, 1.3f, direct.data(), 0, H);
    MP_MT_CalcPanoramaView(W, H, W, srcW, srcH, src.data(), -1.1f, 0.5f, 1.3f, pooled.data());
    EXPECT_EQ(direct, pooled);
}

// Sequence player -----------------------------------------------------------------

class PanoramaViewSequence : public ::testing::Test
{
protected:
    static constexpr int W = 16, H = 16;
    void SetUp() override
    {
        MP_UI_Init("", 4);
        savedCurve = MP_mwtemp_table[32768];
        MP_mwtemp_table[32768] = 0;
        expA.assign((size_t)W * H * 3, 20000);
        expB.assign((size_t)W * H * 3, 40000);
        weights.assign((size_t)W * H, 32768);
        corrections.assign((size_t)W * H, 0);
        view.assign((size_t)W * H, 0);
    }
    void TearDown() override { MP_mwtemp_table[32768] = savedCurve; }
    int blend(float position, float display, int mode, int interpolate)
    {
        return MP_UI_previewSequenceBlend(W, H, expA.data(), weights.data(), corrections.data(), expB.data(),
                                          position, display, weights.data(), corrections.data(), W, H,
                                          view.data(), mode, interpolate);
    }
    uint32_t red(int x, int y) const { return (view[(size_t)y * W + x] >> 16) & 0xFF; }

    int savedCurve = 0;
    std::vector<unsigned short> expA, expB, weights;
    std::vector<short> corrections;
    std::vector<uint32_t> view;
};

TEST_F(PanoramaViewSequence, CrossFade)
{
    ASSERT_EQ(blend(0.7f, 0.0f, 0, 0), 0);
    EXPECT_EQ(red(3, 3), 40000u >> 8); // frame B alone
    ASSERT_EQ(blend(0.7f, 0.0f, 0, 1), 0);
    EXPECT_EQ(red(3, 3), ((179u * 40000 + 77u * 20000) >> 8) >> 8); // 179/256 of B
    // Weight display 0 is the plain cross-fade in every mode.
    for (int mode = 0; mode < 3; ++mode) {
        ASSERT_EQ(blend(0.7f, 0.0f, mode, 1), 0);
        EXPECT_EQ(red(12, 9), ((179u * 40000 + 77u * 20000) >> 8) >> 8) << mode;
        EXPECT_EQ(view[0] >> 24, 0xFFu);
    }
}

TEST_F(PanoramaViewSequence, WeightsAsTransparencyAndBrightness)
{
    // Both weights 32768: cross-faded weight 128 of 256. Frame B shown.
    ASSERT_EQ(blend(1.0f, 1.0f, 0, 0), 0);
    EXPECT_EQ(red(0, 0), 101u); // light cell 46 x 256: ((40000 + 11776) x 128 >> 8) x 255 + 40000 >> 16
    EXPECT_EQ(red(8, 0), 89u);  // dark cell 23 x 256
    ASSERT_EQ(blend(1.0f, 1.0f, 1, 0), 0);
    EXPECT_EQ(red(0, 0), 117u); // ((192 x 40000 >> 8) x 255 + 40000) >> 16
    ASSERT_EQ(blend(1.0f, 1.0f, 2, 0), 0);
    EXPECT_EQ(red(0, 0), 101u); // left half: transparency
    EXPECT_EQ(red(8, 0), 117u); // right half: brightness
    // The correction map adds twice the merge curve.
    MP_mwtemp_table[32768 + 1000] = 16384;
    std::fill(corrections.begin(), corrections.end(), (short)1000);
    ASSERT_EQ(blend(1.0f, 1.0f, 1, 0), 0);
    EXPECT_EQ(red(0, 0), 234u); // weight 256, w' 384: ((384 x 40000 >> 8) x 255 + 40000) >> 16
    std::fill(expB.begin(), expB.end(), (unsigned short)65535);
    ASSERT_EQ(blend(1.0f, 1.0f, 1, 0), 0);
    EXPECT_EQ(red(0, 0), 255u); // 383 limited to 255
    MP_mwtemp_table[32768 + 1000] = 0;
}

TEST_F(PanoramaViewSequence, NullBuffersAndUnknownMode)
{
    EXPECT_EQ(MP_UI_previewSequenceBlend(W, H, nullptr, weights.data(), corrections.data(), expB.data(), 0.5f,
                                         0.0f, weights.data(), corrections.data(), W, H, view.data(), 0, 0),
              -2);
    EXPECT_EQ(MP_UI_previewSequenceBlend(W, H, expA.data(), weights.data(), corrections.data(), expB.data(), 0.5f,
                                         0.0f, weights.data(), nullptr, W, H, view.data(), 0, 0),
              -2);
    std::fill(view.begin(), view.end(), 7u);
    ASSERT_EQ(blend(0.5f, 0.0f, 3, 0), 0);
    EXPECT_EQ(view[5], 7u); // nothing written
}

TEST(PanoramaViewTimeline, ThumbnailsAndFilmBorder)
{
    MP_UI_Init("", 4);
    const int fw = 40, fh = 20, sw = 120, sh = 20;
    std::vector<std::vector<unsigned short>> frames;
    for (int i = 0; i < 3; ++i)
        frames.emplace_back((size_t)fw * fh * 3, (unsigned short)((10 * (i + 1)) << 8));
    const unsigned short *list[3] = {frames[0].data(), frames[1].data(), frames[2].data()};
    std::vector<uint32_t> strip((size_t)sw * sh, 0);
    const auto red = [&](int x, int y) { return (strip[(size_t)y * sw + x] >> 16) & 0xFF; };

    ASSERT_EQ(MP_UI_previewSequenceTimeline(fw, fh, sw, sh, 3, list, strip.data(), 0), 0);
    EXPECT_EQ(red(20, 10), 10u);
    EXPECT_EQ(red(60, 10), 20u);
    EXPECT_EQ(red(100, 10), 30u);
    EXPECT_EQ(strip[0], 0xFF2E2E2Eu); // border
    EXPECT_EQ(red(3, 4), 10u);        // sprocket hole shows the picture
    EXPECT_EQ(red(7, 4), 0x2Eu);
    EXPECT_EQ(red(10, sh - 3), 10u);  // bottom holes: columns 10..13
    EXPECT_EQ(red(14, sh - 3), 0x2Eu);

    ASSERT_EQ(MP_UI_previewSequenceTimeline(fw, fh, sw, sh, 3, list, strip.data(), 1), 0);
    EXPECT_EQ(red(20, 10), 10u);
    EXPECT_EQ(red(60, 10), ((2560u * 86 + 5120u * 170) >> 8) >> 8); // p = 2/3 between frames 0 and 1
    // One frame fills every thumbnail, with or without interpolation.
    ASSERT_EQ(MP_UI_previewSequenceTimeline(fw, fh, sw, sh, 1, list, strip.data(), 1), 0);
    EXPECT_EQ(red(100, 10), 10u);

    EXPECT_EQ(MP_UI_previewSequenceTimeline(fw, fh, sw, sh, 3, nullptr, strip.data(), 0), -2);
    EXPECT_EQ(MP_UI_previewSequenceTimeline(fw, fh, sw, sh, 3, list, nullptr, 0), -2);
}

} // namespace
