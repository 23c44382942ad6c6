// Kaleidoscope: N turned copies merged by their per-channel maximum, then an
// automatic black and white point and the layer blend.
#include "artistic_testing.h"

#include "MP_kernels.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace ArtisticTesting;

constexpr const char *kKaleidoscope = "MP_calcPixelKaleidoskop";

// The passes slider for N passes.
float passes(int n) { return ((float)n - 3.0f) / 13.0f; }

MP_Params kaleidoscope(float count, float twist = 0.5f, float zoom = 0.0f, float clip = 0.3f, float cx = 0.5f,
                       float cy = 0.5f)
{
    MP_Params p = record(5);
    TestKernel::setSliders(p, {count, twist, zoom, clip});
    p.p[4][0] = cx, p.p[4][1] = cy;
    return p;
}

// While alive, stands in for the weighted black and white point: either
// copies its source (a stretch that changes nothing) or writes nothing and
// fails. Keeps the record it was given.
class StretchStandIn
{
public:
    explicit StretchStandIn(bool copies)
        : m_old(MP_SetKernelDriver("MP_calcPixelWeighedBW", copies ? copy : fail))
    {
        s_record = MP_Params{};
    }
    ~StretchStandIn() { MP_SetKernelDriver("MP_calcPixelWeighedBW", m_old); }
    StretchStandIn(const StretchStandIn &) = delete;
    StretchStandIn &operator=(const StretchStandIn &) = delete;
    static const MP_Params &record() { return s_record; }

private:
    static int copy(unsigned int w, unsigned int h, unsigned short *src, unsigned short *dst, unsigned int,
                    unsigned int, MP_Params *params)
    {
        s_record = *params;
        std::memmove(dst, src, (size_t)w * h * 6);
        return 0;
    }
    static int fail(unsigned int, unsigned int, unsigned short *, unsigned short *, unsigned int, unsigned int,
                    MP_Params *params)
    {
        s_record = *params;
        return -1;
    }
    inline static MP_Params s_record{};
    MP_KernelDriver m_old;
};

class KaleidoscopeTest : public ArtisticTest
{
};

// A flat picture stays flat, its channels in their order.
TEST_F(KaleidoscopeTest, FlatPictureStaysFlatInChannelOrder)
{
    const Image flat = picture(60, 40, [](int, int, int c) { return 15000 + 12000 * c; });
    for (int n : {3, 8, 16}) {
        const Image out = apply(kKaleidoscope, flat, kaleidoscope(passes(n), 0.2f, 0.7f));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out.at(x, y, c), out.at(0, 0, c)) << n << " " << x << "," << y;
        EXPECT_LT(out.at(0, 0, 0), out.at(0, 0, 1)) << n;
        EXPECT_LT(out.at(0, 0, 1), out.at(0, 0, 2)) << n;
    }
}

// A passes slider below 0 counts as 0 (three passes): the same bytes, with
// one or eight threads, in place or not.
TEST_F(KaleidoscopeTest, SliderBelowZeroCountsAsZero)
{
    const Image src = TestPicture::natural(64, 48, 6);
    const Image expected = apply(kKaleidoscope, src, kaleidoscope(0.0f));
    for (auto [threads, inPlace] : {std::pair{1, false}, {1, true}, {8, false}, {8, true}})
        EXPECT_EQ(firstDifference(apply(kKaleidoscope, src, kaleidoscope(-5.0f), threads, inPlace), expected), -1)
            << threads << " " << inPlace;
}

// Without the stretch the result is the merged pattern: never darker than
// the source, and the same whether the stretch copies its input or fails
// without writing, for an odd and an even number of passes. The stretch
// gets its own record: clip 0.01 + 0.99 p[3], no layer, no geometry.
TEST_F(KaleidoscopeTest, FailedStretchLeavesThePattern)
{
    const Image src = TestPicture::natural(50, 50, 9);
    for (int n : {3, 4}) {
        MP_Params p = kaleidoscope(passes(n), 0.3f, 0.4f, 0.5f, 0.45f, 0.55f);
        p.p[2][5] = 0.7f; // lands in the stretch's geometry slot unless cleared
        Image copied, failed;
        {
            StretchStandIn stand(true);
            copied = apply(kKaleidoscope, src, p);
            const MP_Params &r = StretchStandIn::record();
            EXPECT_FLOAT_EQ(r.p[0][0], 0.01f + 0.99f * 0.5f);
            EXPECT_EQ(r.p[1][0], 0.0f);
            EXPECT_EQ(r.p[1][1], 100.0f);
            EXPECT_EQ(r.p[2][5], 0.0f);
        }
        {
            StretchStandIn stand(false);
            failed = apply(kKaleidoscope, src, p);
        }
        EXPECT_EQ(firstDifference(failed, copied), -1) << n;
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_GE(copied.data[i], src.data[i]) << n << " sample " << i;
        EXPECT_NE(firstDifference(copied, src), -1);
    }
}

// Four passes about the middle without twist or zoom: a bright spot shows
// up at the quarter turns of its place, and nowhere else.
TEST_F(KaleidoscopeTest, PatternHasTheSymmetryOfN)
{
    const Image src = picture(64, 64, [](int x, int y, int) { return x >= 44 && x < 48 && y >= 30 && y < 34 ? 60000 : 2000; });
    StretchStandIn stand(true);
    const Image out = apply(kKaleidoscope, src, kaleidoscope(passes(4), 0.5f, 0.0f));
    // (46, 32) turned about (32, 32) by quarter turns.
    for (auto [x, y] : {std::pair{46, 32}, {32, 46}, {18, 32}, {32, 18}})
        EXPECT_GT(out.at(x, y, 0), 30000) << x << "," << y;
    for (auto [x, y] : {std::pair{42, 42}, {22, 42}, {22, 22}, {42, 22}, {32, 32}})
        EXPECT_EQ(out.at(x, y, 0), 2000) << x << "," << y;
}

// Opacity below 100 % mixes the pattern into the source.
TEST_F(KaleidoscopeTest, OpacityMixesWithTheSource)
{
    const Image src = TestPicture::natural(40, 30, 2);
    StretchStandIn stand(true);
    MP_Params full = kaleidoscope(passes(5));
    MP_Params half = full;
    half.p[5][1] = 50.0f;
    const Image a = apply(kKaleidoscope, src, full);
    const Image b = apply(kKaleidoscope, src, half);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(b.data[i], (a.data[i] + src.data[i]) / 2.0, 2.0) << i;
}

} // namespace
