// Panorama view and colour circle.
#include "MP_calc.h"
#include "MP_views.h"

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

// Distance of two columns on a 256-column panorama, across the seam.
int wrapDistance(int a, int b)
{
    const int d = std::abs(a - b) % 256;
    return std::min(d, 256 - d);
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
                              {0.2f, (float)M_PI / 2, 1.0f}}; // straight up: the pole
    for (const ViewCase &c : cases) {
        std::vector<uint32_t> view((size_t)W * H, 0);
        MP_PanoramaViewRows(W, H, W, srcW, srcH, src.data(), c.yaw, c.pitch, c.zoom, view.data(), 0, H);
        const int points[][2] = {{0, 0}, {16, 0}, {32, 16}, {48, 16}, {7, 9}, {63, 31}, {40, 25}};
        for (const auto &pt : points) {
            double sx, sy;
            expectedSource(c.yaw, c.pitch, c.zoom, W, H, pt[0], pt[1], srcW, srcH, sx, sy);
            const uint32_t px = view[(size_t)pt[1] * W + pt[0]];
            EXPECT_EQ(px >> 24, 0xFFu);
            // Inside a block positions are interpolated from the corners: a
            // few source pixels of tolerance.
            EXPECT_LE(wrapDistance((int)((px >> 16) & 0xFF), (int)std::floor(sx)), 2)
                << "yaw " << c.yaw << " pitch " << c.pitch << " at " << pt[0] << "," << pt[1];
            EXPECT_LE(std::abs((int)((px >> 8) & 0xFF) - (int)std::floor(sy)), 2)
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
    // Null buffers draw nothing.
    MP_PanoramaViewRows(W, H, W, srcW, srcH, nullptr, 0.0f, 0.0f, 1.0f, whole.data(), 0, H);
    MP_PanoramaViewRows(W, H, W, srcW, srcH, src.data(), 0.0f, 0.0f, 1.0f, nullptr, 0, H);
}

} // namespace
