// Texture samplers: 14-bit weights, clamped, wrapped and black-border edges.
#include "MP_interpol.h"
#include "MP_zoom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr float kInv = 1.0f / 65535.0f;

// A small 16-bit picture with distinct samples and an 8-bit texture.
struct Pictures {
    int w = 4, h = 3;
    std::vector<uint16_t> img;
    std::vector<uint8_t> tex;
    Pictures()
    {
        std::mt19937 rng(4);
        img.resize((size_t)w * h * 3);
        tex.resize(img.size());
        for (auto &s : img)
            s = (uint16_t)(rng() & 0xFFFF);
        for (auto &s : tex)
            s = (uint8_t)(rng() & 0xFF);
    }
    int P(int x, int y, int c) const { return img[((size_t)y * w + x) * 3 + c]; }
    int T(int x, int y, int c) const { return tex[((size_t)y * w + x) * 3 + c]; }
};

// The defined two-stage fixed-point interpolation.
int lerp(int p00, int p01, int p10, int p11, int fx, int fy, int firstShift)
{
    const int l = (p01 * fy + p00 * (16384 - fy)) >> firstShift;
    const int r = (p11 * fy + p10 * (16384 - fy)) >> firstShift;
    return (r * fx + l * (16384 - fx)) >> 14;
}

TEST(SamplerTest, IntegerPositionsReturnThePixel)
{
    Pictures p;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const MP_RGBf c = MP_tex2D16intBilinear(p.w, p.h, p.img.data(), (float)x, (float)y);
            EXPECT_EQ(c.r, (float)p.P(x, y, 0) * kInv);
            EXPECT_EQ(c.b, (float)p.P(x, y, 2) * kInv);
            int r, g, b;
            MP_tex2D16intBilinearSeemlessToInt(p.w, p.h, p.img.data(), &r, &g, &b, (float)x, (float)y);
            EXPECT_EQ(g, p.P(x, y, 1));
            EXPECT_EQ(MP_tex2D8intBilinearGreenToInt(p.w, p.h, p.tex.data(), (float)x, (float)y), p.T(x, y, 1) * 256);
            uint16_t out[3];
            MP_UI_CalcZoomTable(1);
            MP_tex2D16intAlignToUShort(p.w, p.h, p.img.data(), out, (float)x, (float)y);
            EXPECT_EQ(out[0], p.P(x, y, 0));
        }
}

TEST(SamplerTest, FourteenBitWeightsAndClampedEdges)
{
    Pictures p;
    const float x = 1.3f, y = 0.55f;
    const int fx = (int)(16384.0f * (x - 1.0f)), fy = (int)(16384.0f * (y - 0.0f));
    int r, g, b;
    MP_tex2D16intBilinearToInt(p.w, p.h, p.img.data(), &r, &g, &b, x, y);
    for (int c = 0; c < 3; ++c) {
        const int expect = lerp(p.P(1, 0, c), p.P(1, 1, c), p.P(2, 0, c), p.P(2, 1, c), fx, fy, 14);
        EXPECT_EQ((c == 0 ? r : c == 1 ? g : b), expect) << c;
    }
    EXPECT_EQ(MP_tex2D16intBilinearG(p.w, p.h, p.img.data(), x, y), (float)g * kInv);
    int ar = 5, ag = 5, ab = 5;
    MP_tex2D16intBilinearAddToInt(p.w, p.h, p.img.data(), &ar, &ag, &ab, x, y);
    EXPECT_EQ(ab, 5 + b);
    int ur, ug, ub;
    MP_ui64_tex2D16intBilinearToInt(p.w, p.h, p.img.data(), &ur, &ug, &ub, x, y);
    EXPECT_EQ(ur, r);

    // 8-bit: first stage shifted by 6 gives the 16-bit scale; 255 reads 65280.
    const int t = MP_tex2D8intBilinearGreenToInt(p.w, p.h, p.tex.data(), x, y);
    EXPECT_EQ(t, lerp(p.T(1, 0, 1), p.T(1, 1, 1), p.T(2, 0, 1), p.T(2, 1, 1), fx, fy, 6));
    const std::vector<uint8_t> white(3 * 4, 255);
    EXPECT_NEAR(MP_tex2D8intBilinear(2, 2, white.data(), 0.5f, 0.5f).r, 0.99611f, 1e-5f);

    // At width - 0.5 both neighbours clamp to the last column.
    const MP_RGBf edge = MP_tex2D16intBilinear(p.w, p.h, p.img.data(), p.w - 0.5f, 1.0f);
    EXPECT_EQ(edge.r, (float)p.P(p.w - 1, 1, 0) * kInv);
}

TEST(SamplerTest, WrappingReadsTheOppositeEdge)
{
    Pictures p;
    // x = -0.25 on width 4: columns 3 and 0, fx = 0.75 * 16384.
    const int fx = (int)(16384.0f * 0.75f);
    int r, g, b;
    MP_tex2D16intBilinearSeemlessToInt(p.w, p.h, p.img.data(), &r, &g, &b, -0.25f, 1.0f);
    EXPECT_EQ(r, lerp(p.P(3, 1, 0), p.P(3, 2, 0), p.P(0, 1, 0), p.P(0, 2, 0), fx, 0, 14));
    // Beyond the right edge and several periods away give the same sample.
    MP_RGBf a = MP_tex2D16intBilinearSeemless(p.w, p.h, p.img.data(), 3.5f, 2.5f);
    MP_RGBf c = MP_tex2D16intBilinearSeemless(p.w, p.h, p.img.data(), 3.5f + 8.0f, 2.5f - 6.0f);
    EXPECT_EQ(a.r, c.r);
    EXPECT_EQ(a.g, c.g);
    EXPECT_EQ(MP_tex2D8intBilinearSeemlessGToInt(p.w, p.h, p.tex.data(), 3.5f, 2.5f),
              MP_tex2D8intBilinearSeemlessGToInt(p.w, p.h, p.tex.data(), -0.5f, -0.5f));
    // Nearest wrapped reader.
    const MP_RGBf n = MP_tex2D16intSeemless(p.w, p.h, p.img.data(), -1.0f, 3.0f);
    EXPECT_EQ(n.b, (float)p.P(3, 0, 2) * kInv);
    // Coordinates far away or not a number stay inside the texture.
    MP_tex2D16intBilinearSeemless(p.w, p.h, p.img.data(), -1e30f, 1e30f);
    MP_tex2D16intBilinearSeemless(p.w, p.h, p.img.data(), NAN, NAN);
}

TEST(SamplerTest, BlackBorderCountsTheLastColumnAndRowAsOutside)
{
    Pictures p;
    struct Case {
        float x, y;
        bool black;
    };
    const Case cases[] = {
        {1.5f, 1.0f, false}, {-0.5f, 0.5f, false}, // (-1, 0) truncates to 0: inside
        {3.0f, 1.0f, true},  {1.0f, 2.0f, true},   // last column, last row
        {-1.5f, 1.0f, true}, {2.9f, 1.9f, false},
    };
    for (const auto &c : cases) {
        uint16_t r = 1, g = 1, b = 1;
        MP_tex2D16intBilinearToUShortBlackBorder(p.w, p.h, p.img.data(), &r, &g, &b, c.x, c.y);
        if (c.black)
            EXPECT_TRUE(r == 0 && g == 0 && b == 0) << c.x << "," << c.y;
        else
            EXPECT_FALSE(r == 0 && g == 0 && b == 0) << c.x << "," << c.y;
    }
}

TEST(SamplerTest, CurveWeightsAndRowResamplers)
{
    Pictures p;
    MP_UI_CalcZoomTable(1);
    uint16_t a[3];
    MP_tex2D16intAlignToUShort(p.w, p.h, p.img.data(), a, 1.5f, 0.25f);
    const int fx = MP_izoomtable[(int)(0.5f * 65535.0f)], fy = MP_izoomtable[(int)(0.25f * 65535.0f)];
    EXPECT_EQ(a[1], lerp(p.P(1, 0, 1), p.P(1, 1, 1), p.P(2, 0, 1), p.P(2, 1, 1), fx, fy, 14));
    // Without interpolation the nearest pixel wins.
    MP_UI_CalcZoomTable(0);
    MP_tex2D16intAlignToUShort(p.w, p.h, p.img.data(), a, 1.9f, 0.9f);
    EXPECT_EQ(a[0], p.P(1, 0, 0));

    MP_UI_CalcZoomTable(1);
    std::vector<uint16_t> row(p.w * 3, 9);
    MP_line2D16intAlignToUShort(p.w, p.h, p.img.data(), row.data(), 0.0f, 1.0f, 2.0f);
    for (int x = 0; x < p.w; ++x)
        EXPECT_EQ(row[x * 3 + 2], p.P(x, 2, 2));
    // Shifted by two columns: the clip form leaves the last two pixels alone.
    std::fill(row.begin(), row.end(), 9);
    MP_lineclip2D16intAlignToUShort(p.w, p.h, p.img.data(), row.data(), 2.0f, 1.0f, 0.0f);
    EXPECT_EQ(row[0], p.P(2, 0, 0));
    EXPECT_EQ(row[2 * 3], 9);
    EXPECT_EQ(row[3 * 3], 9);
}

} // namespace
