// Flip, mirror and rotation of whole buffers.
#include "MP_rotate.h"
#include "display_support.h"

#include <cstdlib>

using namespace display_test;

namespace {

class RotateTest : public EngineTest
{
protected:
    void TearDown() override
    {
        MP_UI_SetIsCalculatingCancelRequest(0);
        EngineTest::TearDown();
    }
};

unsigned short sampleAt(const Image &img, int w, int x, int y, int c) { return img[((size_t)y * w + x) * 3 + c]; }

TEST_F(RotateTest, FlipSwapsRowsAroundTheMiddle)
{
    Image one = coded(5, 1), orig = one;
    MP_MT_FlipImageBuffer_ushort3(one.data(), 5, 1);
    EXPECT_EQ(one, orig);

    Image three = coded(4, 3);
    MP_MT_FlipImageBuffer_ushort3(three.data(), 4, 3);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(sampleAt(three, 4, x, 0, 1), 2 << 8);
        EXPECT_EQ(sampleAt(three, 4, x, 1, 1), 1 << 8);
        EXPECT_EQ(sampleAt(three, 4, x, 2, 1), 0);
    }

    std::vector<unsigned char> bits = {1, 2, 3, 4, 5, 6, 7, 8};
    MP_MT_FlipImageBuffer_uchar(bits.data(), 2, 4);
    EXPECT_EQ(bits, (std::vector<unsigned char>{7, 8, 5, 6, 3, 4, 1, 2}));
}

TEST_F(RotateTest, MirrorReversesEveryRow)
{
    Image img = coded(5, 3, 0x1234);
    MP_MT_MirrorImageBuffer_ushort3(img.data(), 5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(sampleAt(img, 5, x, y, 0), (4 - x) << 8);
            EXPECT_EQ(sampleAt(img, 5, x, y, 1), y << 8);
            EXPECT_EQ(sampleAt(img, 5, x, y, 2), 0x1234);
        }
    std::vector<unsigned char> bits = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    MP_MT_MirrorImageBuffer_uchar(bits.data(), 5, 2);
    EXPECT_EQ(bits, (std::vector<unsigned char>{5, 4, 3, 2, 1, 10, 9, 8, 7, 6}));
}

TEST_F(RotateTest, MirrorAndFlipTurnByHalfAndBack)
{
    const int w = 37, h = 23;
    Image img = coded(w, h, 7), orig = img;
    MP_MT_MirrorImageBuffer_ushort3(img.data(), w, h);
    MP_MT_FlipImageBuffer_ushort3(img.data(), w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(sampleAt(img, w, x, y, c), sampleAt(orig, w, w - 1 - x, h - 1 - y, c));
    MP_MT_MirrorImageBuffer_ushort3(img.data(), w, h);
    MP_MT_FlipImageBuffer_ushort3(img.data(), w, h);
    EXPECT_EQ(img, orig);
}

TEST_F(RotateTest, CancelRequestLeavesBuffersAlone)
{
    MP_UI_SetIsCalculatingCancelRequest(1);
    Image img = coded(6, 4), orig = img;
    MP_MT_FlipImageBuffer_ushort3(img.data(), 6, 4);
    MP_MT_MirrorImageBuffer_ushort3(img.data(), 6, 4);
    EXPECT_EQ(img, orig);
    std::vector<unsigned char> bits = {1, 2, 3, 4}, bitsOrig = bits;
    MP_MT_FlipImageBuffer_uchar(bits.data(), 2, 2);
    MP_MT_MirrorImageBuffer_uchar(bits.data(), 2, 2);
    EXPECT_EQ(bits, bitsOrig);
    MP_MT_FlipImageBuffer_ushort3(nullptr, 6, 4); // nothing, no crash
}

// A smooth picture: bilinear sampling near whole positions stays within a
// small tolerance of the exact pixel.
Image smooth(int w, int h, int step = 600)
{
    Image img((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *p = &img[((size_t)y * w + x) * 3];
            p[0] = (unsigned short)(1000 + x * step);
            p[1] = (unsigned short)(1000 + y * step);
            p[2] = (unsigned short)(20000 + (x + y) * step / 3);
        }
    return img;
}

void expectNear(const Image &a, const Image &b, int tolerance)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_LE(std::abs((int)a[i] - (int)b[i]), tolerance) << "sample " << i;
}

TEST_F(RotateTest, QuarterTurnEqualsTransposeAndFlip)
{
    const int n = 64;
    const Image src = smooth(n, n);
    Image rotated(src.size());
    // Angle 0.75 turns by a quarter about the centre of the middle pixel.
    const float c = (float)(n - 1) / (2.0f * n);
    ASSERT_EQ(MP_UI_RotateBuffer(n, n, src.data(), rotated.data(), 0, 0.75f, 0.5f, 0.0f, c, c), 0);

    Image expected(src.size());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            for (int k = 0; k < 3; ++k)
                expected[((size_t)y * n + x) * 3 + k] = src[((size_t)x * n + y) * 3 + k];
    MP_MT_FlipImageBuffer_ushort3(expected.data(), n, n);
    // The 0.9995 scale moves the outermost samples by at most 0.016 pixels.
    expectNear(rotated, expected, 40);
}

TEST_F(RotateTest, HalfTurnEqualsMirrorAndFlipAndIdentityInPlace)
{
    const int w = 48, h = 40;
    const Image src = smooth(w, h);
    Image turned(src.size());
    ASSERT_EQ(MP_UI_RotateBuffer(w, h, src.data(), turned.data(), 0, 1.0f, 0.5f, 0.0f, (w - 1) / (2.0f * w),
                                 (h - 1) / (2.0f * h)),
              0);
    Image expected = src;
    MP_MT_MirrorImageBuffer_ushort3(expected.data(), w, h);
    MP_MT_FlipImageBuffer_ushort3(expected.data(), w, h);
    expectNear(turned, expected, 40);

    // Angle 0.5, swirl 0.5, zoom 0: the picture itself, also in place.
    Image same = src;
    ASSERT_EQ(MP_UI_RotateBuffer(w, h, same.data(), same.data(), 0, 0.5f, 0.5f, 0.0f, (w - 1) / (2.0f * w),
                                 (h - 1) / (2.0f * h)),
              0);
    expectNear(same, src, 40);
}

TEST_F(RotateTest, OutsideIsBlackOrRepeated)
{
    const int w = 32, h = 32;
    const Image src = solid(w, h, 30000, 40000, 50000);
    Image plain(src.size()), seamless(src.size());
    // Zoom -0.5 doubles the sampling distance: the corners fall outside.
    ASSERT_EQ(MP_UI_RotateBuffer(w, h, src.data(), plain.data(), 0, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f), 0);
    ASSERT_EQ(MP_UI_RotateBuffer(w, h, src.data(), seamless.data(), 1, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f), 0);
    EXPECT_EQ(sampleAt(plain, w, 0, 0, 0), 0);
    EXPECT_EQ(sampleAt(plain, w, 0, 0, 2), 0);
    EXPECT_NEAR(sampleAt(plain, w, 16, 16, 1), 40000, 1);
    EXPECT_NEAR(sampleAt(seamless, w, 0, 0, 0), 30000, 1);
    EXPECT_NEAR(sampleAt(seamless, w, 0, 0, 2), 50000, 1);

    // Zoom -1 would divide by zero: every source position lies at infinity.
    Image inf = src;
    ASSERT_EQ(MP_UI_RotateBuffer(w, h, src.data(), inf.data(), 0, 0.5f, 0.5f, -1.0f, 0.5f, 0.5f), 0);
    EXPECT_EQ(sampleAt(inf, w, 16, 16, 0), 0);
    EXPECT_EQ(MP_UI_RotateBuffer(w, h, nullptr, inf.data(), 0, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f), -2);
}

TEST_F(RotateTest, TallPictureRunsInWaves)
{
    // 520 rows with 4 threads: two waves; every row is computed.
    const int w = 8, h = 520;
    const Image src = smooth(w, h, 100);
    Image same(src.size(), 0xFFFF);
    ASSERT_EQ(MP_UI_RotateBuffer(w, h, src.data(), same.data(), 0, 0.5f, 0.5f, 0.0f, (w - 1) / (2.0f * w),
                                 (h - 1) / (2.0f * h)),
              0);
    // Scaling by 0.9995 about the centre moves the end rows by 0.13 pixels.
    expectNear(same, src, 40);
}

} // namespace
