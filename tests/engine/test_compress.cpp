// The buffer compression transform of project files and undo points.
#include "MP_compress.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Samples = std::vector<uint16_t>;

Samples natural(int w, int h, uint32_t seed = 7)
{
    return TestPicture::natural(w, h, seed).data;
}

std::vector<uint8_t> bytesOf(const Samples &s)
{
    std::vector<uint8_t> b(s.size() * 2);
    std::memcpy(b.data(), s.data(), b.size());
    return b;
}

// Planar copy of one channel of an interleaved picture.
Samples plane(const Samples &img, int w, int h, int c)
{
    Samples p((size_t)w * h);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = img[i * 3 + c];
    return p;
}

// Reference 8x8 DCT-II (orthonormal, double precision) divided by 64.
double referenceCoefficient(const uint16_t *block, int pitch, int u, int v)
{
    double s = 0.0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            s += block[y * pitch + x] * std::cos((2 * x + 1) * u * M_PI / 16.0) *
                 std::cos((2 * y + 1) * v * M_PI / 16.0);
    const double cu = u == 0 ? std::sqrt(0.5) : 1.0;
    const double cv = v == 0 ? std::sqrt(0.5) : 1.0;
    return 0.25 * cu * cv * s / 64.0;
}

// ---------------------------------------------------------------------------

TEST(CompressWorkedValues, DeltaRowStoresHalvedDifferencesAndLosesLowBit)
{
    // One row of three pixels; only the red channel is of interest.
    Samples img = {1001, 5, 6, 1000, 5, 6, 1003, 5, 6};
    ASSERT_EQ(MP_UI_ConvertToCompress(img.data(), 3, 1, 2), 0);
    EXPECT_EQ(img[0], 1001);
    EXPECT_EQ(img[3], 32768);
    EXPECT_EQ(img[6], 32769);
    ASSERT_EQ(MP_UI_ConvertFromCompress(img.data(), 3, 1, 2), 0);
    EXPECT_EQ(img[0], 1001);
    EXPECT_EQ(img[3], 1001);
    EXPECT_EQ(img[6], 1003);
}

TEST(CompressWorkedValues, BytePlanesOfOnePixel)
{
    Samples img = {0x1234, 0x5678, 0x9ABC};
    ASSERT_EQ(MP_UI_ConvertToCompress(img.data(), 1, 1, 1), 0);
    const std::vector<uint8_t> expected = {0x34, 0x78, 0xBC, 0x12, 0x56, 0x9A};
    EXPECT_EQ(bytesOf(img), expected);
    ASSERT_EQ(MP_UI_ConvertFromCompress(img.data(), 1, 1, 1), 0);
    EXPECT_EQ(img, (Samples{0x1234, 0x5678, 0x9ABC}));
}

TEST(CompressWorkedValues, ConstantBlockOf32768)
{
    Samples src(64, 32768), coded(64, 0), back(64, 0);
    Dct(src.data(), coded.data(), 8, 8);
    EXPECT_EQ(coded[0], 36863);
    for (int i = 1; i < 64; ++i)
        EXPECT_EQ(coded[i], 32767) << "coefficient " << i;
    IDct(coded.data(), back.data(), 8, 8);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(back[i], 32767) << "sample " << i;
}

TEST(CompressWorkedValues, ConstantBlocksOfBlackAndWhiteComeBackUnchanged)
{
    for (uint16_t v : {uint16_t(0), uint16_t(65535)}) {
        Samples src(64, v), coded(64), back(64);
        Dct(src.data(), coded.data(), 8, 8);
        IDct(coded.data(), back.data(), 8, 8);
        EXPECT_EQ(back, src) << "value " << v;
    }
}

TEST(CompressWorkedValues, CoefficientsFollowTheOrthonormalTransformRowVColumnU)
{
    // A block with structure in both directions, different along x and y,
    // so a transposed or mis-scaled transform shows.
    Samples src(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            src[y * 8 + x] = (uint16_t)(20000 + 4000 * x + 700 * y * y + ((x * y) % 3) * 900);
    Samples coded(64);
    Dct(src.data(), coded.data(), 8, 8);
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) {
            const double ref = referenceCoefficient(src.data(), 8, u, v) + 32767.0;
            EXPECT_NEAR(coded[v * 8 + u], ref, 1.0) << "u " << u << " v " << v;
        }
}

// A picture coded with flags 8, beside its planes and their plain Dct.
struct GroupedCase {
    Samples coded;
    Samples planes[3];
    Samples dct[3];
    GroupedCase(int w, int h, uint32_t seed)
    {
        const Samples img = natural(w, h, seed);
        coded = img;
        EXPECT_EQ(MP_UI_ConvertToCompress(coded.data(), w, h, 8), 0);
        for (int c = 0; c < 3; ++c) {
            planes[c] = plane(img, w, h, c);
            dct[c].assign(planes[c].size(), 0);
            Dct(planes[c].data(), dct[c].data(), w, h);
        }
    }
    const uint16_t *out(int c, int w, int h) const { return coded.data() + (size_t)c * w * h; }
};

TEST(CompressWorkedValues, GroupedOrderOf16x8StartsWithBothDcThenZigzagPositionOne)
{
    const int w = 16, h = 8;
    const GroupedCase g(w, h, 3);
    for (int c = 0; c < 3; ++c) {
        const uint16_t *out = g.out(c, w, h);
        const Samples &d = g.dct[c];
        EXPECT_EQ(out[0], d[0]);     // block 0, DC
        EXPECT_EQ(out[1], d[8]);     // block 1, DC
        EXPECT_EQ(out[2], d[1]);     // block 0, (x 1, y 0)
        EXPECT_EQ(out[3], d[9]);     // block 1, (x 1, y 0)
        EXPECT_EQ(out[4], d[w]);     // block 0, (x 0, y 1)
        EXPECT_EQ(out[127], d[7 * w + 15]); // block 1, last zigzag position
    }
}

TEST(CompressWorkedValues, GroupedOrderOf10x9HasOneBlockThenStripsThenBottomRow)
{
    const int w = 10, h = 9;
    const GroupedCase g(w, h, 4);
    for (int c = 0; c < 3; ++c) {
        const uint16_t *out = g.out(c, w, h);
        const Samples &p = g.planes[c];
        const Samples &d = g.dct[c];
        EXPECT_EQ(out[0], d[0]);
        EXPECT_EQ(out[63], d[7 * w + 7]);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(out[64 + y * 2 + x], p[y * w + 8 + x]) << "strip " << y << "," << x;
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(out[80 + x], p[8 * w + x]) << "bottom " << x;
    }
}

TEST(CompressWorkedValues, PictureBelowOneBlockIsOnlyReorderedIntoPlanes)
{
    const int w = 7, h = 7;
    const Samples img = natural(w, h, 5);
    for (int flags : {4, 8}) {
        Samples coded = img;
        ASSERT_EQ(MP_UI_ConvertToCompress(coded.data(), w, h, flags), 0);
        for (int c = 0; c < 3; ++c) {
            const Samples p = plane(img, w, h, c);
            EXPECT_TRUE(std::equal(p.begin(), p.end(), coded.begin() + (ptrdiff_t)c * w * h))
                << "flags " << flags << " plane " << c;
        }
        ASSERT_EQ(MP_UI_ConvertFromCompress(coded.data(), w, h, flags), 0);
        EXPECT_EQ(coded, img) << "flags " << flags;
    }
}

TEST(CompressWorkedValues, Flags3ApplyDeltaThenBytePlanes)
{
    const int w = 13, h = 5;
    const Samples img = natural(w, h, 6);
    Samples expected = img;
    ASSERT_EQ(MP_UI_ConvertToCompress(expected.data(), w, h, 2), 0);
    ASSERT_EQ(MP_UI_ConvertToCompress(expected.data(), w, h, 1), 0);
    Samples coded = img;
    ASSERT_EQ(MP_UI_ConvertToCompress(coded.data(), w, h, 3), 0);
    EXPECT_EQ(coded, expected);
}

// ---------------------------------------------------------------------------

struct RoundTripCase {
    int flags;
    int width, height;
};

class CompressRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

// Lossless modes: 0 and 1 are bit-exact; the delta mode keeps every bit but
// the lowest, which becomes the lowest bit of the row's first sample.
TEST_P(CompressRoundTrip, LosslessModesRestoreThePicture)
{
    const auto c = GetParam();
    const Samples img = natural(c.width, c.height, 11);
    Samples buf = img;
    ASSERT_EQ(MP_UI_ConvertToCompress(buf.data(), c.width, c.height, c.flags), 0);
    if (c.flags != 0 && c.width * c.height > 1)
        EXPECT_NE(buf, img);
    ASSERT_EQ(MP_UI_ConvertFromCompress(buf.data(), c.width, c.height, c.flags), 0);

    Samples expected = img;
    if (c.flags & 2)
        for (int y = 0; y < c.height; ++y)
            for (int x = 1; x < c.width; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t row = (size_t)y * c.width * 3;
                    uint16_t &s = expected[row + (size_t)x * 3 + ch];
                    s = (uint16_t)((s & ~1u) | (img[row + ch] & 1u));
                }
    EXPECT_EQ(buf, expected);
}

INSTANTIATE_TEST_SUITE_P(Compress, CompressRoundTrip,
                         ::testing::Values(RoundTripCase{0, 67, 45}, RoundTripCase{1, 67, 45},
                                           RoundTripCase{2, 67, 45}, RoundTripCase{3, 67, 45},
                                           RoundTripCase{1, 1, 1}, RoundTripCase{3, 1, 9}));

class CompressDctRoundTrip : public ::testing::TestWithParam<int>
{
};

// Quantising a coefficient (the orthonormal transform / 64) to an integer
// costs at most 32 per orthonormal coefficient; each sample sums 64 basis
// terms of magnitude at most 1/4, so no sample may move by more than 512,
// and on average the error is that of uniform quantisation (about 18.5).
TEST_P(CompressDctRoundTrip, LossyModesStayWithinQuantisationError)
{
    const int flags = GetParam();
    const int w = 70, h = 43; // partial blocks on the right and at the bottom
    const Samples img = natural(w, h, 21);
    Samples buf = img;
    ASSERT_EQ(MP_UI_ConvertToCompress(buf.data(), w, h, flags), 0);
    ASSERT_EQ(MP_UI_ConvertFromCompress(buf.data(), w, h, flags), 0);

    const int w8 = w & ~7, h8 = h & ~7;
    double sq = 0.0;
    int maxErr = 0;
    size_t count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * w + x) * 3 + c;
                const int e = std::abs((int)buf[i] - (int)img[i]);
                if (x >= w8 || y >= h8) {
                    ASSERT_EQ(e, 0) << "strip sample changed at " << x << "," << y;
                    continue;
                }
                maxErr = std::max(maxErr, e);
                sq += (double)e * e;
                ++count;
            }
    EXPECT_LE(maxErr, 512);
    EXPECT_LT(std::sqrt(sq / count), 25.0);
}

INSTANTIATE_TEST_SUITE_P(Compress, CompressDctRoundTrip, ::testing::Values(4, 8));

TEST(CompressDctModes, GroupedAndPlainCosineModesDecodeAlike)
{
    const int w = 40, h = 24;
    const Samples img = natural(w, h, 22);
    Samples a = img, b = img;
    MP_UI_ConvertToCompress(a.data(), w, h, 4);
    MP_UI_ConvertFromCompress(a.data(), w, h, 4);
    MP_UI_ConvertToCompress(b.data(), w, h, 8);
    MP_UI_ConvertFromCompress(b.data(), w, h, 8);
    EXPECT_EQ(a, b);
}

// ---------------------------------------------------------------------------

TEST(CompressSafety, EncodingACopyLeavesTheLivePictureUntouched)
{
    const int w = 48, h = 32;
    const Samples original = natural(w, h, 31);
    Samples live = original;
    unsigned short *encoded = MP_EncodeBufferCopy(live.data(), w, h, 8);
    ASSERT_NE(encoded, nullptr);
    EXPECT_EQ(live, original);

    Samples inPlace = original;
    ASSERT_EQ(MP_UI_ConvertToCompress(inPlace.data(), w, h, 8), 0);
    EXPECT_EQ(0, std::memcmp(encoded, inPlace.data(), inPlace.size() * 2));
    MP_FreeEncodedBuffer(encoded);
}

TEST(CompressSafety, ScratchShortageIsReportedAndChangesNothing)
{
    // The size cannot be allocated, so the transform must refuse before
    // touching the (small) buffer.
    Samples buf = natural(4, 4, 41);
    const Samples before = buf;
    for (int flags : {1, 3, 4, 8}) {
        EXPECT_EQ(MP_UI_ConvertToCompress(buf.data(), 1 << 30, 1 << 30, flags), -1) << flags;
        EXPECT_EQ(MP_UI_ConvertFromCompress(buf.data(), 1 << 30, 1 << 30, flags), -1) << flags;
        EXPECT_EQ(MP_EncodeBufferCopy(buf.data(), 1 << 30, 1 << 30, flags), nullptr) << flags;
    }
    EXPECT_EQ(buf, before);
}

TEST(CompressSafety, NullBufferIsRefused)
{
    EXPECT_EQ(MP_UI_ConvertToCompress(nullptr, 8, 8, 8), -2);
    EXPECT_EQ(MP_UI_ConvertFromCompress(nullptr, 8, 8, 8), -2);
    EXPECT_EQ(MP_EncodeBufferCopy(nullptr, 8, 8, 8), nullptr);
}

} // namespace
