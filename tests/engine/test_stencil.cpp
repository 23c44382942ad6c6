// Clone stencils in the engine: the soft copy, the list copy, the best-match
// search and the variation view.
#include "painter/MP_stencil.h"
#include "painter_testing.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Picture = std::vector<unsigned short>;

Picture randomPicture(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    Picture p((size_t)w * h * 3);
    for (auto &v : p)
        v = (unsigned short)(rng() & 0xFFFF);
    return p;
}

// The copy as written: centres truncated, rows then columns, d2 < R2.
void referenceCopy(int w, int h, unsigned short *dst, const unsigned short *src, float dx, float dy, float r,
                   float sx, float sy)
{
    const int cx = (int)(w * dx), cy = (int)(h * dy), ux = (int)(w * sx), uy = (int)(h * sy);
    const float R = (float)std::min(w, h) * r;
    const float R2 = R > 0 ? R * R : 1.0000001e-6f, k = R > 0 ? (1 / R) * (1 / R) : 999999.9f;
    const int n = (int)R;
    for (int oy = -n; oy <= n; ++oy)
        for (int ox = -n; ox <= n; ++ox) {
            const int X = cx + ox, Y = cy + oy, SX = ux + ox, SY = uy + oy;
            if (Y < 0 || Y >= h || SY < 0 || SY >= h || X < 0 || X >= w || SX < 0 || SX >= w)
                continue;
            const float d2 = (float)(ox * ox + oy * oy);
            if (!(R2 > d2))
                continue;
            const float t = d2 * k;
            const int G = (int)((1 - t * t) * 4096), H = 4096 - G;
            for (int c = 0; c < 3; ++c) {
                unsigned short &d = dst[((size_t)Y * w + X) * 3 + c];
                d = (unsigned short)((H * d + G * src[((size_t)SY * w + SX) * 3 + c]) >> 12);
            }
        }
}

class StencilTest : public PainterTesting::Fixture
{
};

} // namespace

TEST_F(StencilTest, CopyBlendsTheDiscByTheFourthPowerOfTheDistance)
{
    constexpr int W = 64;
    Picture dst((size_t)W * W * 3, 0), src((size_t)W * W * 3, 40960);
    ASSERT_EQ(MP_UI_StencilCopy(W, W, dst.data(), src.data(), 0.25f, 0.25f, 0.125f, 0.75f, 0.75f), 0);
    int written = 0;
    for (int y = 0; y < W; ++y)
        for (int x = 0; x < W; ++x) {
            const int ox = x - 16, oy = y - 16, d2 = ox * ox + oy * oy;
            const int expected = d2 < 64 ? (4096 - d2 * d2) * 40960 >> 12 : 0;
            EXPECT_EQ(dst[((size_t)y * W + x) * 3 + 1], expected) << x << "," << y;
            written += dst[((size_t)y * W + x) * 3] != 0;
        }
    EXPECT_EQ(written, 193);
    EXPECT_EQ(dst[((size_t)20 * W + 19) * 3], 34710); // offset (3, 4)

    // Radius 0: the centre alone.
    Picture one((size_t)W * W * 3, 0);
    MP_UI_StencilCopy(W, W, one.data(), src.data(), 0.5f, 0.5f, 0.0f, 0.1f, 0.1f);
    EXPECT_EQ(std::count(one.begin(), one.end(), 40960), 3);
    EXPECT_EQ(one[((size_t)32 * W + 32) * 3], 40960);

    EXPECT_EQ(MP_UI_StencilCopy(W, W, nullptr, src.data(), 0.5f, 0.5f, 0.1f, 0.1f, 0.1f), -2);
    EXPECT_EQ(MP_UI_StencilCopy(W, W, dst.data(), nullptr, 0.5f, 0.5f, 0.1f, 0.1f, 0.1f), -2);
}

TEST_F(StencilTest, CopyInPlaceFollowsScanOrderAndStaysInside)
{
    constexpr int W = 48, H = 40;
    const Picture start = randomPicture(W, H, 5);
    const struct {
        float dx, dy, r, sx, sy;
    } cases[] = {
        {0.5f, 0.5f, 0.3f, 0.6f, 0.55f},  // overlapping circles
        {0.02f, 0.9f, 0.4f, 0.9f, 0.1f},  // both partly outside
        {1.0f, 1.0f, 0.2f, 0.0f, 0.0f},   // centres on the far border
    };
    for (const auto &c : cases) {
        Picture got = start, want = start;
        MP_UI_StencilCopy(W, H, got.data(), got.data(), c.dx, c.dy, c.r, c.sx, c.sy);
        referenceCopy(W, H, want.data(), want.data(), c.dx, c.dy, c.r, c.sx, c.sy);
        EXPECT_EQ(got, want) << c.dx << "," << c.dy;
    }

    // Stored values that are no numbers or far too large change nothing
    // unsafe: nothing at all, or only the pixels of the plain rule.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (float bad : {nan, inf}) {
        Picture got = start;
        MP_UI_StencilCopy(W, H, got.data(), got.data(), bad, 0.5f, 0.1f, 0.5f, 0.5f);
        MP_UI_StencilCopy(W, H, got.data(), got.data(), 0.5f, 0.5f, bad, 0.2f, 0.2f);
        EXPECT_EQ(got, start);
    }
    Picture got = start;
    MP_UI_StencilCopy(W, H, got.data(), got.data(), 3e9f, -4e9f, 1e12f, 0.5f, 0.5f);
    EXPECT_EQ(got, start);
    MP_UI_StencilCopy(W, H, got.data(), got.data(), 0.25f, 0.25f, 1e12f, 0.75f, 0.75f);
    Picture want = start;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int sx = x + 24, sy = y + 20; // centres (12, 10) and (36, 30)
            if (sx < W && sy < H)
                for (int c = 0; c < 3; ++c)
                    want[((size_t)y * W + x) * 3 + c] = want[((size_t)sy * W + sx) * 3 + c];
        }
    EXPECT_EQ(got, want);
}

TEST_F(StencilTest, ListCopySkipsPositionsOutsideAndAppliesInOrder)
{
    constexpr int W = 32;
    const Picture start = randomPicture(W, W, 9);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float dx[] = {-0.1f, 0.5f, 1.5f, nan, 1.0f, 0.3f};
    float dy[] = {0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 0.3f};
    float r[] = {0.1f, 0.2f, 0.1f, 0.1f, 0.2f, 0.2f};
    float sx[] = {0.2f, 0.3f, 0.2f, 0.2f, 0.5f, 0.5f};
    float sy[] = {0.2f, 0.3f, 0.2f, 0.2f, 0.5f, 0.5f};
    Picture got = start, want = start;
    MP_UI_StencilCopyAll(6, dx, dy, r, sx, sy, W, W, got.data(), got.data());
    for (int i : {1, 4, 5})
        referenceCopy(W, W, want.data(), want.data(), dx[i], dy[i], r[i], sx[i], sy[i]);
    EXPECT_EQ(got, want);

    Picture untouched = start;
    MP_UI_StencilCopyAll(6, dx, dy, nullptr, sx, sy, W, W, untouched.data(), untouched.data());
    MP_UI_StencilCopyAll(0, dx, dy, r, sx, sy, W, W, untouched.data(), untouched.data());
    EXPECT_EQ(untouched, start);
}

TEST_F(StencilTest, SearchFindsTheCopiedSurroundings)
{
    constexpr int W = 64;
    Picture picture = randomPicture(W, W, 21);
    for (int oy = -9; oy <= 9; ++oy)
        for (int ox = -9; ox <= 9; ++ox)
            for (int c = 0; c < 3; ++c)
                picture[((size_t)(40 + oy) * W + 44 + ox) * 3 + c] = picture[((size_t)(16 + oy) * W + 16 + ox) * 3 + c];
    float dx[] = {0.25f}, dy[] = {0.25f}, r[] = {0.1f};
    for (int threads : {1, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        float x = 0, y = 0;
        EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, dx, dy, r, W, 1.0f, W, picture.data(), &x, &y), 0);
        EXPECT_EQ(x, 0.6875f) << threads;
        EXPECT_EQ(y, 0.625f) << threads;
    }

    float x = 7, y = 7;
    float outside[] = {1.2f};
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, outside, dy, r, W, 1.0f, W, picture.data(), &x, &y), -3);
    EXPECT_EQ(x, -1.0f);
    EXPECT_EQ(y, -1.0f);
    x = y = 7;
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, dx, dy, r, W, 1.0f, W, picture.data(), nullptr, &y), -2);
    EXPECT_EQ(y, 7.0f);
    // A radius whose circle cannot fit the image has no candidate.
    float huge[] = {0.6f};
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, dx, dy, huge, W, 1.0f, W, picture.data(), &x, &y), -3);
    {
        FailingAlloc::Scope fail((size_t)W * W * 3 * sizeof(unsigned short));
        EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, dx, dy, r, W, 1.0f, W, picture.data(), &x, &y), -1);
        EXPECT_TRUE(FailingAlloc::fired());
    }
    EXPECT_EQ(x, -1.0f);

    // At lower quality the search image shrinks and still finds the copy
    // near its place.
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, dx, dy, r, W, 0.5f, W, picture.data(), &x, &y), 0);
    EXPECT_NEAR(x, 0.6875f, 0.05f);
    EXPECT_NEAR(y, 0.625f, 0.05f);
}

TEST_F(StencilTest, ForbiddenDiscsAccumulate)
{
    constexpr int W = 20;
    std::vector<unsigned char> mask((size_t)W * W, 0);
    EXPECT_EQ(MP_StencilSetForbidden(W, W, mask.data(), 0.5f, 0.5f, 0.1f), 0); // R = 2
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), 9);                    // ox^2 < 4 - oy^2
    MP_StencilSetForbidden(W, W, mask.data(), 0.0f, 0.0f, 0.1f);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), 9 + 4);
    EXPECT_EQ(MP_StencilSetForbidden(W, W, nullptr, 0.5f, 0.5f, 0.1f), -2);
}

TEST_F(StencilTest, VariationViewShowsASpotAndNeedsItsBuffer)
{
    constexpr int W = 48;
    Picture picture((size_t)W * W * 3, 30000);
    for (int c = 0; c < 3; ++c)
        picture[((size_t)24 * W + 24) * 3 + c] = 2000;
    Picture view = picture;
    {
        FailingAlloc::Scope fail((size_t)W * W * sizeof(short));
        MP_UI_StencilCalcVariationToBuffer(W, W, picture.data(), view.data(), 0.5f);
        EXPECT_TRUE(FailingAlloc::fired());
    }
    EXPECT_EQ(view, picture);

    MP_UI_StencilCalcVariationToBuffer(W, W, picture.data(), view.data(), 0.5f);
    const auto at = [&](int x, int y) { return view[((size_t)y * W + x) * 3]; };
    EXPECT_GT(at(24, 23), at(4, 4));
    EXPECT_GT(at(25, 24), at(40, 40));
    EXPECT_EQ(at(4, 4), at(40, 40));
    EXPECT_EQ(view[((size_t)10 * W + 10) * 3], view[((size_t)10 * W + 10) * 3 + 2]); // grey
}
