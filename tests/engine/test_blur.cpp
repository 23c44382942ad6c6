// Box blur family: exact fixed-point values, edges, shares and layouts.
#include "MP_blur.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <algorithm>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Straightforward reference of one pass: every sample the 16-bit output rule
// of its window (clamped or wrapped), first along rows, then along columns.
template <typename T>
std::vector<T> referencePass(const std::vector<T> &in, int W, int H, int C, int r, bool wrap)
{
    const int64_t F = 65536 / (2 * r + 1);
    auto M = [&](int64_t s) { return ((s >> 8) * F) >> 8; };
    auto idx = [&](long long i, int n) -> long long {
        if (wrap)
            return ((i % n) + n) % n;
        return i < 0 ? 0 : (i >= n ? n - 1 : i);
    };
    std::vector<T> mid(in.size()), out(in.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < C; ++c) {
                int64_t s = 0;
                for (int k = -r; k <= r; ++k)
                    s += in[((size_t)y * W + idx(x + k, W)) * C + c];
                mid[((size_t)y * W + x) * C + c] = (T)M(s);
            }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < C; ++c) {
                int64_t s = 0;
                for (int k = -r; k <= r; ++k)
                    s += mid[((size_t)idx(y + k, H) * W + x) * C + c];
                out[((size_t)y * W + x) * C + c] = (T)M(s);
            }
    return out;
}

std::vector<uint16_t> randomU16(size_t n, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<uint16_t> v(n);
    for (auto &s : v)
        s = (uint16_t)(rng() & 0xFFFF);
    return v;
}

class BoxBlurTest : public ::testing::Test
{
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

using U16Blur3 = int (*)(int, int, int, int, unsigned short *, unsigned short *, int, int);

struct Member3 {
    const char *name;
    U16Blur3 fn;
};

const Member3 kMembers3[] = {
    {"MT", MP_MT_BlurUnsignedShort3BufferKernelSize},
    {"ST", MP_BlurUnsignedShort3BufferKernelSize},
};

TEST_F(BoxBlurTest, UniformAreasLoseTheDefinedAmount)
{
    struct Case {
        uint16_t level;
        int radius, passes;
        uint16_t expected;
    };
    const Case cases[] = {
        {65535, 1, 1, 65364}, {65535, 2, 2, 65193}, {1000, 1, 1, 853}, {1000, 2, 1, 921},
    };
    for (const auto &m : kMembers3)
        for (const auto &c : cases) {
            auto img = TestPicture::uniform(40, 30, c.level);
            ASSERT_EQ(m.fn(c.radius, c.passes, 40, 30, img.pixels(), img.pixels(), 0, 6), 0);
            for (uint16_t s : img.data)
                ASSERT_EQ(s, c.expected) << m.name << " level " << c.level << " r " << c.radius;
        }

    // Planes: the single-channel members follow the same rule.
    std::vector<uint16_t> plane(64 * 48, 65535);
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(1, 1, 64, 48, plane.data(), plane.data(), 0, 2), 0);
    for (uint16_t s : plane)
        ASSERT_EQ(s, 65364);
}

TEST_F(BoxBlurTest, OnePixelWideImageKeepsOnlyTheHighByte)
{
    auto img = TestPicture::uniform(1, 20, 1000);
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(5, 1, 1, 20, img.pixels(), img.pixels(), 0, 6), 0);
    for (uint16_t s : img.data)
        ASSERT_EQ(s, 768);
}

TEST_F(BoxBlurTest, MatchesReferenceForRadiiAndThreadCounts)
{
    const int W = 37, H = 23;
    const auto src = randomU16((size_t)W * H * 3, 7);
    // r = 30 exceeds the height (rows clamp); r = 60 is clamped to W - 1.
    for (int r : {1, 3, 11, 30, 60})
        for (int threads : {1, 3, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            auto buf = src;
            ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(r, 1, W, H, buf.data(), buf.data(), 0, 6), 0);
            const auto ref = referencePass(src, W, H, 3, std::min(r, W - 1), false);
            ASSERT_EQ(buf, ref) << "r " << r << " threads " << threads;
        }
    MP_UI_SetIdealThreadCount(4);
    for (int r : {1, 4, 36}) {
        auto buf = src;
        ASSERT_EQ(MP_BlurUnsignedShort3BufferKernelSize(r, 1, W, H, buf.data(), buf.data(), 0, 6), 0);
        ASSERT_EQ(buf, referencePass(src, W, H, 3, r, false)) << "single-threaded r " << r;
    }
}

TEST_F(BoxBlurTest, WrappedMembersTakeSamplesFromTheOppositeEdge)
{
    const int W = 19, H = 7;
    const auto src = randomU16((size_t)W * H, 3);
    MP_Params params{};
    for (int r : {1, 5, 12}) {
        params.p[0][0] = (float)r;
        params.p[1][0] = 1.0f;
        auto buf = src;
        ASSERT_EQ(MP_BlurUnsignedShortBufferNoClip(W, H, buf.data(), buf.data(), 0, 2, &params), 0);
        ASSERT_EQ(buf, referencePass(src, W, H, 1, r, true)) << "r " << r;

        std::vector<short> s16(src.begin(), src.end());
        for (auto &v : s16)
            v = (short)(v - 32768);
        auto sbuf = s16;
        ASSERT_EQ(MP_BlurSignedShortBufferNoClip(W, H, sbuf.data(), sbuf.data(), 0, 2, &params), 0);
        ASSERT_EQ(sbuf, referencePass(s16, W, H, 1, r, true)) << "signed r " << r;
    }
}

TEST_F(BoxBlurTest, WideRowsDoNotOverflowTheWindowSums)
{
    // A radius of 20,000 on full-scale data needs sums above 2^31.
    const int W = 40001, H = 2;
    std::vector<uint16_t> plane((size_t)W * H, 65535);
    ASSERT_EQ(MP_BlurUnsignedShortBufferKernelSize(20000, 1, W, H, plane.data(), plane.data(), 0, 2), 0);
    // Exact rule: F = 1, so each half gives (S >> 8) >> 8.
    const int64_t h = ((65535LL * 40001) >> 8) >> 8;
    const int64_t v = ((h * 40001) >> 8) >> 8;
    ASSERT_GT(v, 0);
    for (uint16_t s : plane)
        ASSERT_EQ(s, (uint16_t)v);
}

TEST_F(BoxBlurTest, ZeroShareAndBadSizes)
{
    auto img = TestPicture::uniform(16, 16, 1234);
    const auto before = img.data;
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(1, 2, 16, 16, img.pixels(), img.pixels(), 0, 6), 0);
    EXPECT_EQ(img.data, before);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(4, 1, 0, 16, img.pixels(), img.pixels(), 0, 6), -99);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(4, 1, 16, -1, img.pixels(), img.pixels(), 0, 6, img.pixels()), -99);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(4, 1, 16, 16, img.pixels(), img.pixels(), 0, 6, nullptr), -1);
    EXPECT_EQ(MP_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(4, 1, 16, 16, nullptr, nullptr, 0, 1, nullptr), -1);
    EXPECT_EQ(img.data, before);
    // No passes: nothing to do rather than a division by zero.
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(4, 0, 16, 16, img.pixels(), img.pixels(), 0, 6), 0);
    EXPECT_EQ(img.data, before);
}

TEST_F(BoxBlurTest, PassesCompoundOnlyInPlace)
{
    const int W = 30, H = 20;
    const auto src = randomU16((size_t)W * H * 3, 11);
    // Different buffers: three passes give the result of one pass of r / 3.
    auto in = src;
    std::vector<uint16_t> out(src.size());
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(6, 3, W, H, in.data(), out.data(), 0, 6), 0);
    EXPECT_EQ(in, src);
    EXPECT_EQ(out, referencePass(src, W, H, 3, 2, false));
    // In place: they compound.
    auto buf = src;
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(6, 3, W, H, buf.data(), buf.data(), 0, 6), 0);
    EXPECT_EQ(buf, referencePass(referencePass(referencePass(src, W, H, 3, 2, false), W, H, 3, 2, false), W, H, 3, 2, false));
}

TEST_F(BoxBlurTest, SpreadShareAndNoAllocVariants)
{
    const int W = 33, H = 21;
    const auto src = randomU16((size_t)W * H, 5);
    // r = 10, n = 3: passes of 4, 4 and 2.
    auto buf = src;
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(10, 3, W, H, buf.data(), buf.data(), 0, 2), 0);
    EXPECT_EQ(buf, referencePass(referencePass(referencePass(src, W, H, 1, 4, false), W, H, 1, 4, false), W, H, 1, 2, false));

    // The scratch-buffer member: equal share (r = 10, n = 3 gives 3, 3, 3).
    buf = src;
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(10, 3, W, H, buf.data(), buf.data(), 0, 2), 0);
    EXPECT_EQ(buf, referencePass(referencePass(referencePass(src, W, H, 1, 3, false), W, H, 1, 3, false), W, H, 1, 3, false));
    EXPECT_GE(MP_GetBufferSize(), (size_t)W * H * 2);

    auto img3 = src;
    img3.resize((size_t)W * H * 3);
    const auto src3 = img3;
    std::vector<uint16_t> scratch(src3.size());
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(4, 1, W, H, img3.data(), img3.data(), 0, 6, scratch.data()), 0);
    EXPECT_EQ(img3, referencePass(src3, W, H, 3, 4, false));

    // Parameter-record members: trunc(p0 / p1) per pass for trunc(p1) passes.
    MP_Params params{};
    params.p[0][0] = 7.5f;
    params.p[1][0] = 2.0f;
    buf = src;
    ASSERT_EQ(MP_BlurUnsignedShortBuffer(W, H, buf.data(), buf.data(), 0, 2, &params), 0);
    EXPECT_EQ(buf, referencePass(referencePass(src, W, H, 1, 3, false), W, H, 1, 3, false));
}

TEST_F(BoxBlurTest, RedBlueMemberKeepsTheSecondChannel)
{
    auto img = TestPicture::natural(48, 32, 9, 3000.0f);
    const auto src = img.data;
    ASSERT_EQ(MP_MT_BlurUnsignedShort3RBBufferKernelSize(3, 1, 48, 32, img.pixels(), img.pixels(), 0, 6), 0);
    const auto ref = referencePass(src, 48, 32, 3, 3, false);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(img.data[i], (i % 3 == 1) ? src[i] : ref[i]) << "sample " << i;
}

TEST_F(BoxBlurTest, SignedMembersFloorTowardsMinusInfinity)
{
    std::vector<short> plane(32 * 24, -1);
    ASSERT_EQ(MP_MT_BlurSignedShortBufferKernelSize(1, 1, 32, 24, plane.data(), plane.data(), 0, 2), 0);
    for (short s : plane)
        ASSERT_EQ(s, -171);
    MP_Params params{};
    params.p[0][0] = 1.0f;
    params.p[1][0] = 1.0f;
    std::fill(plane.begin(), plane.end(), (short)-1);
    ASSERT_EQ(MP_BlurSignedShortBuffer(32, 24, plane.data(), plane.data(), 0, 2, &params), 0);
    for (short s : plane)
        ASSERT_EQ(s, -171);
}

TEST_F(BoxBlurTest, EightBitMembersRoundTheMean)
{
    std::vector<uint8_t> plane(40 * 30, 255);
    ASSERT_EQ(MP_MT_BlurUnsignedCharBufferKernelSize(1, 1, 40, 30, plane.data(), plane.data(), 0, 1), 0);
    for (uint8_t s : plane)
        ASSERT_EQ(s, 255);
    std::vector<uint8_t> scratch(plane.size());
    std::fill(plane.begin(), plane.end(), (uint8_t)100);
    ASSERT_EQ(MP_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(6, 2, 40, 30, plane.data(), plane.data(), 0, 1, scratch.data()), 0);
    for (uint8_t s : plane)
        ASSERT_EQ(s, 100);
}

TEST_F(BoxBlurTest, FloatMembers)
{
    const int W = 24, H = 18;
    std::vector<float> f3((size_t)W * H * 3), f1((size_t)W * H);
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    for (auto &v : f3)
        v = d(rng);
    for (auto &v : f1)
        v = d(rng) - 0.5f;

    auto a = f3;
    ASSERT_EQ(MP_MT_BlurFloat3BufferKernelSize(2, 1, W, H, a.data(), a.data(), 0, 12), 0);
    auto b = f3;
    ASSERT_EQ(MP_BlurFloat3BufferKernelSize(2, 1, W, H, b.data(), b.data(), 0, 12), 0);
    bool anyNegative = false;
    for (size_t i = 0; i < a.size(); ++i) {
        anyNegative |= a[i] < 0.0f;
        ASSERT_GE(b[i], 0.0f);
        if (a[i] > 0.0f)
            ASSERT_NEAR(a[i], b[i], 1e-5f);
    }
    EXPECT_TRUE(anyNegative);

    auto c = f1;
    ASSERT_EQ(MP_BlurFloatBufferKernelSize(3, 1, W, H, c.data(), c.data(), 0, 4), 0);
    for (float v : c)
        ASSERT_GE(v, 0.0f);

    std::vector<float> flat((size_t)W * H * 3, 0.25f);
    ASSERT_EQ(MP_MT_BlurFloat3BufferKernelSize(3, 1, W, H, flat.data(), flat.data(), 0, 12), 0);
    for (float v : flat)
        ASSERT_NEAR(v, 0.25f, 1e-6f);
}

TEST_F(BoxBlurTest, ColmapBlurAveragesAnEvenWindow)
{
    // Radius 1: window of the pixel and its right (lower) neighbour.
    const int W = 6, H = 4;
    std::vector<uint16_t> src((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * W + x) * 3 + c] = (uint16_t)(x == 3 ? 51200 : 0);
    std::vector<uint16_t> dst(src.size());
    ASSERT_EQ(MP_MT_BlurColmap(1, 1, W, H, src.data(), dst.data(), 0, 6), 0);
    // Horizontal: columns 2 and 3 see 51200 + 0 -> ((51200 >> 8) * 32768) >> 8 = 25600;
    // vertical: two equal rows -> ((51200 >> 8) * 32768) >> 8 = 25600.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(dst[((size_t)y * W + x) * 3], (x == 2 || x == 3) ? 25600 : 0) << x << "," << y;
    // One-pixel rows hold no even window: nothing happens.
    std::vector<uint16_t> one(3 * 5, 777);
    EXPECT_EQ(MP_MT_BlurColmap(4, 1, 1, 5, one.data(), one.data(), 0, 6), 0);
    for (uint16_t s : one)
        EXPECT_EQ(s, 777);
}

// Straightforward model of every member, pass by pass, as the blur has always
// computed it: integer rules by brute-force window sums (exact in any order),
// float rules by the running sums in their own order (rounding depends on it).
enum class RefRule { Fixed16, Fixed8, FloatSum, FloatMean };

struct RefLayout {
    int C;
    unsigned mask;
    bool wrap;
    RefRule rule;
    bool evenWindow;
};

template <typename T>
void referenceModelPass(std::vector<T> &buf, const std::vector<T> &src, int W, int H,
                        const RefLayout &l, int r)
{
    r = std::min(r, W - 1);
    if (l.evenWindow && r <= 0)
        return;
    const int lo = l.evenWindow ? r - 1 : r, hi = r, len = lo + hi + 1;
    const int C = l.C;
    const int64_t F = 65536 / len;
    const float c1 = 1.0f / (float)len;
    const float c2 = (1.0f / (float)len) / (float)len;
    auto idx = [&](long long i, int n) -> long long {
        if (l.wrap)
            return ((i % n) + n) % n;
        return i < 0 ? 0 : (i >= n ? n - 1 : i);
    };
    auto at = [&](const std::vector<T> &v, long long x, long long y, int c) {
        return v[((size_t)y * W + (size_t)x) * C + c];
    };
    std::vector<T> mid(src.size());
    for (int c = 0; c < C; ++c) {
        if (!(l.mask & (1u << c)))
            continue;
        for (int y = 0; y < H; ++y) {
            if constexpr (std::is_floating_point_v<T>) {
                float s = (float)lo * at(src, 0, y, c);
                for (int j = 0; j < hi; ++j)
                    s += at(src, std::min(j, W - 1), y, c);
                for (int x = 0; x < W; ++x) {
                    s += at(src, std::min(x + hi, W - 1), y, c);
                    mid[((size_t)y * W + x) * C + c] = l.rule == RefRule::FloatSum ? s : s * c1;
                    s -= at(src, std::max(x - lo, 0), y, c);
                }
            } else {
                for (int x = 0; x < W; ++x) {
                    int64_t s = 0;
                    for (long long k = -lo; k <= hi; ++k)
                        s += at(src, idx(x + k, W), y, c);
                    mid[((size_t)y * W + x) * C + c] =
                        (T)(l.rule == RefRule::Fixed8 ? (s * F + 32768) >> 16 : ((s >> 8) * F) >> 8);
                }
            }
        }
        for (int x = 0; x < W; ++x) {
            if constexpr (std::is_floating_point_v<T>) {
                float A = 0.0f;
                A += (float)lo * at(mid, x, 0, c);
                const int last = std::min(hi, H - 1);
                for (int j = 0; j <= last; ++j)
                    A += 1.0f * at(mid, x, j, c);
                if (hi > last)
                    A += (float)(hi - last) * at(mid, x, H - 1, c);
                for (int y = 0; y < H; ++y) {
                    buf[((size_t)y * W + x) * C + c] =
                        l.rule == RefRule::FloatSum ? A * c2 : std::max(0.0f, A * c1);
                    A += at(mid, x, idx(y + hi + 1, H), c) - at(mid, x, idx(y - lo, H), c);
                }
            } else {
                for (int y = 0; y < H; ++y) {
                    int64_t s = 0;
                    for (long long k = -lo; k <= hi; ++k)
                        s += at(mid, x, idx(y + k, H), c);
                    buf[((size_t)y * W + x) * C + c] =
                        (T)(l.rule == RefRule::Fixed8 ? (s * F + 32768) >> 16 : ((s >> 8) * F) >> 8);
                }
            }
        }
    }
}

// Every pass reads the source again (the result of the previous pass when
// the buffers are the same); shares as each member distributes them.
template <typename T>
std::vector<T> referenceModel(const std::vector<T> &in, int W, int H, const RefLayout &l,
                              const std::vector<int> &shares)
{
    std::vector<T> buf = in;
    for (int r : shares)
        if (r > 0) {
            const std::vector<T> src = buf;
            referenceModelPass(buf, src, W, H, l, r);
        }
    return buf;
}

std::vector<int> equalShares(int r, int n) { return std::vector<int>((size_t)std::max(n, 0), n > 0 ? r / n : 0); }
std::vector<int> spreadShares(int r, int n, int step)
{
    std::vector<int> v;
    for (int k = 0; k < n; ++k)
        v.push_back((int)std::min<long long>(std::max(0LL, (long long)r - (long long)k * step), step));
    return v;
}

template <typename T>
std::vector<T> seeded(size_t n, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<T> v(n);
    if constexpr (std::is_floating_point_v<T>) {
        std::uniform_real_distribution<float> d(-0.4f, 1.0f);
        for (auto &s : v)
            s = d(rng);
    } else {
        for (auto &s : v)
            s = (T)(rng() & 0xFFFF);
    }
    return v;
}

template <typename T>
::testing::AssertionResult sameBits(const std::vector<T> &a, const std::vector<T> &b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes differ";
    for (size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(T)) != 0)
            return ::testing::AssertionFailure() << "sample " << i << ": " << +a[i] << " vs " << +b[i];
    return ::testing::AssertionSuccess();
}

// Every public member, in place, on seeded data against the model above:
// radii below, near and beyond the height and width, several passes, one and
// several tasks, odd sizes (bands and columns that do not divide evenly).
TEST_F(BoxBlurTest, EveryMemberMatchesTheModel)
{
    struct Size {
        int W, H;
    };
    const Size sizes[] = {{67, 45}, {9, 31}, {1, 7}, {40, 1}};
    const int radii[] = {1, 2, 5, 17, 40, 70};
    const int passCounts[] = {1, 2, 3};
    const RefLayout u16x3{3, 7, false, RefRule::Fixed16, false};
    const RefLayout u16rb{3, 5, false, RefRule::Fixed16, false};
    const RefLayout u16x1{1, 1, false, RefRule::Fixed16, false};
    const RefLayout u16wrap{1, 1, true, RefRule::Fixed16, false};
    const RefLayout u8x1{1, 1, false, RefRule::Fixed8, false};
    const RefLayout f3sum{3, 7, false, RefRule::FloatSum, false};
    const RefLayout f3mean{3, 7, false, RefRule::FloatMean, false};
    const RefLayout f1mean{1, 1, false, RefRule::FloatMean, false};
    const RefLayout colmap{3, 7, false, RefRule::Fixed16, true};

    uint32_t seed = 100;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        for (const Size &sz : sizes)
            for (int r : radii)
                for (int n : passCounts) {
                    const int W = sz.W, H = sz.H;
                    const size_t n1 = (size_t)W * H, n3 = n1 * 3;
                    const std::string at = "threads " + std::to_string(threads) + " size " +
                                           std::to_string(W) + "x" + std::to_string(H) + " r " +
                                           std::to_string(r) + " n " + std::to_string(n);
                    const auto eq = equalShares(r, n);
                    const auto spread = spreadShares(r, n, (r + n - 1) / n);
                    ++seed;
                    {
                        const auto src = seeded<uint16_t>(n3, seed);
                        std::vector<uint16_t> scratch(n3);
                        const auto ref = referenceModel(src, W, H, u16x3, eq);
                        auto a = src, b = src, c = src;
                        ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(r, n, W, H, a.data(), a.data(), 0, 6), 0);
                        ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(r, n, W, H, b.data(), b.data(), 0, 6, scratch.data()), 0);
                        ASSERT_EQ(MP_BlurUnsignedShort3BufferKernelSize(r, n, W, H, c.data(), c.data(), 0, 6), 0);
                        ASSERT_TRUE(sameBits(a, ref)) << "u16x3 MT " << at;
                        ASSERT_TRUE(sameBits(b, ref)) << "u16x3 NoAlloc " << at;
                        ASSERT_TRUE(sameBits(c, ref)) << "u16x3 ST " << at;
                        auto d = src;
                        ASSERT_EQ(MP_MT_BlurUnsignedShort3RBBufferKernelSize(r, n, W, H, d.data(), d.data(), 0, 6), 0);
                        ASSERT_TRUE(sameBits(d, referenceModel(src, W, H, u16rb, eq))) << "u16 RB " << at;
                        auto e = src;
                        ASSERT_EQ(MP_MT_BlurColmap(r, n, W, H, e.data(), e.data(), 0, 6), 0);
                        ASSERT_TRUE(sameBits(e, referenceModel(src, W, H, colmap, eq))) << "colmap " << at;
                    }
                    {
                        const auto src = seeded<uint16_t>(n1, seed);
                        auto a = src, b = src, c = src, d = src, e = src;
                        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(r, n, W, H, a.data(), a.data(), 0, 2), 0);
                        ASSERT_TRUE(sameBits(a, referenceModel(src, W, H, u16x1, spread))) << "u16 MT " << at;
                        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(r, n, W, H, b.data(), b.data(), 0, 2), 0);
                        ASSERT_EQ(MP_BlurUnsignedShortBufferKernelSize(r, n, W, H, c.data(), c.data(), 0, 2), 0);
                        const auto refEq = referenceModel(src, W, H, u16x1, eq);
                        ASSERT_TRUE(sameBits(b, refEq)) << "u16 NoAlloc " << at;
                        ASSERT_TRUE(sameBits(c, refEq)) << "u16 ST " << at;
                        MP_Params params{};
                        params.p[0][0] = (float)r + 0.5f;
                        params.p[1][0] = (float)n;
                        ASSERT_EQ(MP_BlurUnsignedShortBuffer(W, H, d.data(), d.data(), 0, 2, &params), 0);
                        const std::vector<int> shares((size_t)n, (int)(((float)r + 0.5f) / (float)n));
                        ASSERT_TRUE(sameBits(d, referenceModel(src, W, H, u16x1, shares))) << "u16 params " << at;
                        ASSERT_EQ(MP_BlurUnsignedShortBufferNoClip(W, H, e.data(), e.data(), 0, 2, &params), 0);
                        ASSERT_TRUE(sameBits(e, referenceModel(src, W, H, u16wrap, spreadShares(r, n, (r + 1) / n)))) << "u16 wrap " << at;
                    }
                    {
                        auto src = seeded<int16_t>(n1, seed);
                        auto a = src, b = src, c = src;
                        ASSERT_EQ(MP_MT_BlurSignedShortBufferKernelSize(r, n, W, H, a.data(), a.data(), 0, 2), 0);
                        ASSERT_TRUE(sameBits(a, referenceModel(src, W, H, u16x1, eq))) << "s16 MT " << at;
                        MP_Params params{};
                        params.p[0][0] = (float)r;
                        params.p[1][0] = (float)n;
                        const std::vector<int> shares((size_t)n, (int)((float)r / (float)n));
                        ASSERT_EQ(MP_BlurSignedShortBuffer(W, H, b.data(), b.data(), 0, 2, &params), 0);
                        ASSERT_TRUE(sameBits(b, referenceModel(src, W, H, u16x1, shares))) << "s16 params " << at;
                        ASSERT_EQ(MP_BlurSignedShortBufferNoClip(W, H, c.data(), c.data(), 0, 2, &params), 0);
                        ASSERT_TRUE(sameBits(c, referenceModel(src, W, H, u16wrap, shares))) << "s16 wrap " << at;
                    }
                    {
                        auto src = seeded<uint8_t>(n1, seed);
                        std::vector<uint8_t> scratch(n1);
                        auto a = src, b = src;
                        const auto ref = referenceModel(src, W, H, u8x1, spread);
                        ASSERT_EQ(MP_MT_BlurUnsignedCharBufferKernelSize(r, n, W, H, a.data(), a.data(), 0, 1), 0);
                        ASSERT_EQ(MP_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(r, n, W, H, b.data(), b.data(), 0, 1, scratch.data()), 0);
                        ASSERT_TRUE(sameBits(a, ref)) << "u8 MT " << at;
                        ASSERT_TRUE(sameBits(b, ref)) << "u8 NoAlloc " << at;
                    }
                    {
                        const auto src3 = seeded<float>(n3, seed), src1 = seeded<float>(n1, seed);
                        auto a = src3, b = src3, c = src1;
                        ASSERT_EQ(MP_MT_BlurFloat3BufferKernelSize(r, n, W, H, a.data(), a.data(), 0, 12), 0);
                        ASSERT_TRUE(sameBits(a, referenceModel(src3, W, H, f3sum, eq))) << "f3 MT " << at;
                        ASSERT_EQ(MP_BlurFloat3BufferKernelSize(r, n, W, H, b.data(), b.data(), 0, 12), 0);
                        ASSERT_TRUE(sameBits(b, referenceModel(src3, W, H, f3mean, eq))) << "f3 ST " << at;
                        ASSERT_EQ(MP_BlurFloatBufferKernelSize(r, n, W, H, c.data(), c.data(), 0, 4), 0);
                        ASSERT_TRUE(sameBits(c, referenceModel(src1, W, H, f1mean, eq))) << "f1 ST " << at;
                    }
                }
    }
}

// Tall pictures with small windows run in row bands that keep only a few
// rows of the intermediate: band edges, rows taken from neighbouring bands
// (clamped and wrapped), separate and shared buffers must all give the model.
TEST_F(BoxBlurTest, RowBandsMatchTheModel)
{
    const int W = 19, H = 260;
    const RefLayout u16x3{3, 7, false, RefRule::Fixed16, false};
    const RefLayout u16rb{3, 5, false, RefRule::Fixed16, false};
    const RefLayout u16wrap{1, 1, true, RefRule::Fixed16, false};
    const RefLayout s16x1{1, 1, false, RefRule::Fixed16, false};
    const RefLayout u8x1{1, 1, false, RefRule::Fixed8, false};
    const RefLayout colmap{3, 7, false, RefRule::Fixed16, true};
    uint32_t seed = 500;
    for (int threads : {2, 5, 8})
        for (int r : {1, 2, 3, 6}) {
            MP_UI_SetIdealThreadCount(threads);
            const std::string at = "threads " + std::to_string(threads) + " r " + std::to_string(r);
            const std::vector<int> one{r};
            ++seed;
            const auto src3 = seeded<uint16_t>((size_t)W * H * 3, seed);
            const auto ref3 = referenceModel(src3, W, H, u16x3, one);
            auto a = src3;
            ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(r, 1, W, H, a.data(), a.data(), 0, 6), 0);
            ASSERT_TRUE(sameBits(a, ref3)) << "u16x3 " << at;
            auto in = src3;
            std::vector<uint16_t> out(src3.size(), 7);
            ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(r, 1, W, H, in.data(), out.data(), 0, 6), 0);
            ASSERT_TRUE(sameBits(out, ref3)) << "u16x3 separate buffers " << at;
            ASSERT_TRUE(sameBits(in, src3)) << "source kept " << at;
            auto b = src3;
            ASSERT_EQ(MP_MT_BlurUnsignedShort3RBBufferKernelSize(r, 2, W, H, b.data(), b.data(), 0, 6), 0);
            ASSERT_TRUE(sameBits(b, referenceModel(src3, W, H, u16rb, equalShares(r, 2)))) << "RB " << at;
            auto c = src3;
            ASSERT_EQ(MP_MT_BlurColmap(r, 1, W, H, c.data(), c.data(), 0, 6), 0);
            ASSERT_TRUE(sameBits(c, referenceModel(src3, W, H, colmap, one))) << "colmap " << at;

            const auto src1 = seeded<uint16_t>((size_t)W * H, seed);
            auto d = src1;
            MP_Params params{};
            params.p[0][0] = (float)r;
            params.p[1][0] = 1.0f;
            ASSERT_EQ(MP_BlurUnsignedShortBufferNoClip(W, H, d.data(), d.data(), 0, 2, &params), 0);
            ASSERT_TRUE(sameBits(d, referenceModel(src1, W, H, u16wrap, one))) << "wrap " << at;
            const auto s16 = seeded<int16_t>((size_t)W * H, seed);
            auto e = s16;
            ASSERT_EQ(MP_MT_BlurSignedShortBufferKernelSize(r, 1, W, H, e.data(), e.data(), 0, 2), 0);
            ASSERT_TRUE(sameBits(e, referenceModel(s16, W, H, s16x1, one))) << "s16 " << at;
            const auto u8 = seeded<uint8_t>((size_t)W * H, seed);
            auto f = u8;
            ASSERT_EQ(MP_MT_BlurUnsignedCharBufferKernelSize(r, 1, W, H, f.data(), f.data(), 0, 1), 0);
            ASSERT_TRUE(sameBits(f, referenceModel(u8, W, H, u8x1, one))) << "u8 " << at;
        }
}

} // namespace
