// Artefact removal: blocky flat areas are flattened, edges stay, the
// quantisation and the layer slot.
#include "MP_calc.h"
#include "morph_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace MorphTesting;
using TestPicture::Image;

namespace {

constexpr int W = 128;
constexpr int H = 96;
constexpr int kEdge = 64;

// A JPEG-like picture: 8 x 8 blocks of slightly different flat levels over a
// gentle gradient, dark left of the edge column and bright right of it (only
// a luminance scatter near the full scale keeps pixels whole).
Image blocky()
{
    Image img = TestPicture::uniform(W, H, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int bx = x / 8, by = y / 8;
            const int offset = ((bx * 7 + by * 13) % 5 - 2) * 120; // block-wise error
            const int base = (x < kEdge ? 4000 : 60000) + by * 20 + bx * 15;
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (unsigned short)(base + offset + c * 500);
        }
    return img;
}

// Mean absolute jump across the block seams of one side, away from the edge.
double seamJump(Image &img, int x0, int x1)
{
    double sum = 0.0;
    int n = 0;
    for (int y = 4; y < H - 4; ++y)
        for (int x = x0; x < x1; ++x)
            if (x % 8 == 0) {
                sum += std::abs((int)img.at(x, y, 1) - (int)img.at(x - 1, y, 1));
                ++n;
            }
    return sum / n;
}

class ArtefactRemovalTest : public EngineFixture
{
protected:
    std::unique_ptr<MP_Params> params(float shape, float scales, float quantise, float opacity = 100.0f)
    {
        auto p = record();
        p->p[0][0] = shape;
        p->p[1][0] = scales;
        p->p[2][0] = quantise;
        setLayer(*p, 3, 0, opacity);
        return p;
    }
    // In place, as the operator stack runs it; the source argument is not read.
    Image run(Image img, MP_Params &p)
    {
        EXPECT_EQ(MP_calcPixelRemoveArtifacts(img.width, img.height, nullptr, img.pixels(), 6, 6, &p), 0);
        return img;
    }
};

TEST_F(ArtefactRemovalTest, FlattensBlocksAndKeepsTheEdge)
{
    Image src = blocky();
    auto p = params(1.0f, 0.375f, 0.0f);
    Image out = run(src, *p);
    EXPECT_LT(seamJump(out, 8, kEdge - 16), seamJump(src, 8, kEdge - 16) * 0.45);
    EXPECT_LT(seamJump(out, kEdge + 16, W - 8), seamJump(src, kEdge + 16, W - 8) * 0.45);
    for (int y = 0; y < H; ++y) {
        const int before = src.at(kEdge, y, 1) - src.at(kEdge - 1, y, 1);
        const int after = out.at(kEdge, y, 1) - out.at(kEdge - 1, y, 1);
        ASSERT_GT(after, before * 0.9) << y;
    }
}

TEST_F(ArtefactRemovalTest, UniformPictureStaysAndQuantisesToFourteenLevels)
{
    const Image flat = TestPicture::uniform(W, H, 30000);
    auto keep = params(0.5f, 0.5f, 0.0f);
    EXPECT_LE(maxAbsDiff(run(flat, *keep), flat), 1);

    // z = 1: 14 levels per channel, dithered with full error spreading.
    auto coarse = params(0.5f, 0.5f, 1.0f);
    Image out = run(flat, *coarse);
    std::set<int> used;
    for (unsigned short v : out.data)
        used.insert(v);
    const float inv = 1.0f / 14.0f;
    const int lo = (int)(65535.0f * (6.0f * inv)), hi = (int)(65535.0f * (7.0f * inv));
    EXPECT_EQ(used, (std::set<int>{lo, hi}));
}

TEST_F(ArtefactRemovalTest, ZeroOpacityKeepsTheInput)
{
    const Image src = blocky();
    auto p = params(0.5f, 0.5f, 0.5f, 0.0f);
    EXPECT_LE(maxAbsDiff(run(src, *p), src), 1);
}

TEST_F(ArtefactRemovalTest, GeometryLimitsTheEffect)
{
    Image src = blocky();
    auto p = params(1.0f, 0.375f, 0.0f);
    leftGeometry(*p, 4);
    Image out = run(src, *p);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2 + 4; x < W; ++x)
            ASSERT_NEAR(out.at(x, y, 0), src.at(x, y, 0), 1) << x << "," << y;
    EXPECT_LT(seamJump(out, 8, 32), seamJump(src, 8, 32) * 0.5);
}

} // namespace

namespace {

// 64-bit FNV-1a over the samples of a picture.
uint64_t fnv1a(const Image &img)
{
    uint64_t h = 1469598103934665603ULL;
    for (unsigned short v : img.data)
        for (int byte = 0; byte < 2; ++byte) {
            h ^= (v >> (8 * byte)) & 0xff;
            h *= 1099511628211ULL;
        }
    return h;
}

struct PinnedCase {
    int width, height;
    uint32_t seed;
    float shape, scales, quantise, opacity;
    bool geometry;
    uint64_t hash;
};

// The output of the filter is pinned bit for bit: any change to the smoothing
// or the quantisation, however small, shows as a different hash. Odd sizes
// and narrow pictures reach the clamped borders and the scale limit set by
// the width.
const PinnedCase kPinned[] = {
    {131, 77, 11, 0.5f, 0.5f, 0.5f, 100.0f, false, 0x943a7b0c12d4b161ULL},
    {131, 77, 12, 0.0f, 0.0f, 0.0f, 100.0f, false, 0x97edf9afbf15de82ULL},
    {131, 77, 13, 1.0f, 1.0f, 0.2f, 100.0f, false, 0x2298a77541ddf417ULL},
    {300, 41, 14, 0.3f, 0.8f, 0.7f, 60.0f, true, 0xdd4b1f5dbd8718d6ULL},
    {37, 200, 15, 0.8f, 0.25f, 0.0f, 100.0f, false, 0x7c7cd563115074ffULL},
    {9, 5, 16, 0.5f, 1.0f, 0.5f, 100.0f, false, 0x914917ea3196e3d2ULL},
    {1, 7, 17, 0.5f, 0.5f, 0.5f, 100.0f, false, 0x432f5172e7b9fcedULL},
};

TEST_F(ArtefactRemovalTest, OutputIsPinnedBitForBit)
{
    for (const PinnedCase &c : kPinned) {
        Image src = TestPicture::natural(c.width, c.height, c.seed);
        auto p = params(c.shape, c.scales, c.quantise, c.opacity);
        if (c.geometry)
            leftGeometry(*p, 4);
        const uint64_t h = fnv1a(run(src, *p));
        EXPECT_EQ(h, c.hash) << c.width << "x" << c.height << " seed " << c.seed << std::hex << " got 0x" << h;
    }
}

} // namespace

namespace {

// Dithering runs the same error-diffusion scan; its output is pinned too so
// that work on the scan cannot change either filter.
struct PinnedDither {
    int width, height;
    uint32_t seed;
    float intensity;
    int mode;
    float opacity;
    bool geometry;
    uint64_t hash;
};

const PinnedDither kPinnedDither[] = {
    {131, 77, 21, 0.5f, 0, 100.0f, false, 0x430bf7323bde0248ULL},
    {131, 77, 22, 0.95f, 3, 70.0f, true, 0xea589866f31a100eULL},
    {2, 9, 23, 0.8f, 0, 100.0f, false, 0x9c38ba3912c3e24dULL},
};

class ArtefactRemovalScanTest : public EngineFixture
{
};

TEST_F(ArtefactRemovalScanTest, DitheringOutputIsPinnedBitForBit)
{
    for (const PinnedDither &c : kPinnedDither) {
        Image img = TestPicture::natural(c.width, c.height, c.seed);
        auto p = record();
        p->p[0][0] = c.intensity;
        setLayer(*p, 1, c.mode, c.opacity);
        if (c.geometry)
            leftGeometry(*p, 2);
        ASSERT_EQ(MP_calcPixelDitherFS(img.width, img.height, nullptr, img.pixels(), 6, 6, p.get()), 0);
        const uint64_t h = fnv1a(img);
        EXPECT_EQ(h, c.hash) << c.width << "x" << c.height << " seed " << c.seed << std::hex << " got 0x" << h;
    }
}

} // namespace
