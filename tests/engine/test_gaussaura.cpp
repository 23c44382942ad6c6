// Gauss aura: the power curve and the screen blend with the blurred copy,
// the strength and curve slots as the film-type pass fills them, the
// automatic black and white point that ends it, geometry, and a failed
// allocation that changes nothing.
#include "MP_stats.h"
#include "artistic_testing.h"

#include <cmath>
#include <cstring>

namespace {

using namespace ArtisticTesting;

constexpr const char *kKernel = "MP_calcPixelGaussAura";

// Halo size, strength and curve amount; layer slot 3 at mode 0 and 100 %.
MP_Params aura(float size, float strength, float curve)
{
    MP_Params p = record(3);
    p.p[0][0] = size;
    p.p[1][0] = strength;
    p.p[2][0] = curve;
    return p;
}

// The film-type pass's record for aura value K.
MP_Params filmType(float K) { return aura(0.2f, K, K / 4.0f); }

struct RunMode {
    int threads;
    bool inPlace;
};
const RunMode kRuns[] = {{1, false}, {1, true}, {8, false}, {8, true}};

uint16_t unitToSample(float v) { return (uint16_t)(int)(65535.0f * v); }

class GaussAuraTest : public ArtisticTest
{
};

// Halo 0 leaves the copy unblurred: the screen blend of the grey with itself.
TEST_F(GaussAuraTest, FlatGreyWithoutHaloIsScreenedWithItself)
{
    const Image src = picture(70, 50, [](int, int, int) { return 20000; });
    const float s = 20000.0f * kUnit;
    const uint16_t expected = unitToSample(1.0f - (1.0f - s) * (1.0f - s));
    for (const RunMode &r : kRuns) {
        const Image out = apply(kKernel, src, aura(0.0f, 1.0f, 0.0f), r.threads, r.inPlace);
        for (size_t i = 0; i < out.data.size(); ++i)
            ASSERT_EQ(out.data[i], expected) << "sample " << i << ", threads " << r.threads;
    }
}

// Strength and curve are not limited to 0..1: the film-type pass gives K
// and K / 4 for any K, negative included (e = 1 + 0.75 K).
TEST_F(GaussAuraTest, StrengthAndCurveKeepValuesOutsideTheSliderRange)
{
    const Image src = picture(40, 30, [](int, int, int) { return 20000; });
    const float s = 20000.0f * kUnit;
    struct Case {
        float strength, curve;
        float expected;
    };
    const float screen = 1.0f - (1.0f - s) * (1.0f - s);
    const Case cases[] = {
        {0.0f, -0.125f, powf(s, 0.625f)},
        {0.0f, 0.5f, powf(s, 2.5f)},
        {2.0f, 0.0f, (screen - s) * 2.0f + s},
        {-0.5f, 0.0f, (screen - s) * -0.5f + s},
    };
    for (const Case &c : cases) {
        const Image out = apply(kKernel, src, aura(0.0f, c.strength, c.curve));
        EXPECT_NEAR(out.at(20, 15, 1), unitToSample(c.expected), 1) << c.strength << " " << c.curve;
    }
}

// Without halo, strength and curve only the finish acts: the two tones of
// the picture become black and white.
TEST_F(GaussAuraTest, FinishStretchesTheLuminanceRange)
{
    const Image src = TestPicture::stepEdge(60, 20, 30, 10000, 30000);
    const Image out = apply(kKernel, src, aura(0.0f, 0.0f, 0.0f));
    // The integer luminance weights sum to a little less than 1, so the
    // dark tone lands a few units above black.
    EXPECT_LE(out.at(5, 10, 0), 16);
    EXPECT_EQ(out.at(55, 10, 2), 65535);
}

// The film-type call: the same picture in place and with two buffers, for 1
// and 8 tasks; the record comes back as the finish leaves it.
TEST_F(GaussAuraTest, FilmTypeCallInPlaceEqualsSeparateBuffers)
{
    const Image src = TestPicture::natural(160, 120, 5);
    const Image reference = apply(kKernel, src, filmType(0.5f), 1, false);
    EXPECT_NE(firstDifference(reference, src), -1);
    for (const RunMode &r : kRuns)
        EXPECT_EQ(firstDifference(apply(kKernel, src, filmType(0.5f), r.threads, r.inPlace), reference), -1)
            << r.threads << (r.inPlace ? " in place" : "");

    Image out = src;
    MP_Params p = filmType(0.5f);
    ASSERT_EQ(MP_UI_executeKernel(kKernel, 160, 120, out.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
    EXPECT_EQ(p.p[0][0], 0.0f);
    EXPECT_EQ(p.p[0][1], 100.0f);
    for (int slot = 1; slot < MP_PARAM_SLOTS; ++slot)
        for (int i = 0; i < MP_PARAM_VALUES; ++i)
            ASSERT_EQ(p.p[slot][i], 0.0f) << slot << "/" << i;
    EXPECT_LT(p.lummin, p.lummax);
}

// With a geometry set the pixels outside it keep the source, through the
// unit round trip of the aura pass and again of the finish.
TEST_F(GaussAuraTest, PixelsOutsideTheGeometryKeepTheSource)
{
    const Image src = TestPicture::natural(120, 80, 9);
    MP_Params p = filmType(0.8f);
    const float set[8] = {1.0f, 0.2f, 0.9f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f};
    std::copy(set, set + 8, p.p[4]);
    const Image out = apply(kKernel, src, p, 8, true);
    bool changedInside = false;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 3; ++c) {
                if (x >= 75)
                    ASSERT_EQ(out.at(x, y, c), roundTrip(roundTrip(src.at(x, y, c)))) << x << "," << y;
                else if (x > 10 && x < 45)
                    changedInside |= out.at(x, y, c) != roundTrip(roundTrip(src.at(x, y, c)));
            }
    EXPECT_TRUE(changedInside);
}

// The finish is the kernel of the list, run in place after the aura with
// slot 0 at mode 0 and 100 %, the caller's geometry slot as it was filled
// in slot 1, and the luminance range of the aura's result.
TEST_F(GaussAuraTest, FinishRunsThroughTheKernelList)
{
    Image in = TestPicture::natural(64, 48, 2), out = in;
    MP_Params p = filmType(0.5f);
    const float set[8] = {2.0f, 0.1f, 0.1f, 0.5f, 0.5f, 1.0f, 0.3f, 0.3f};
    std::copy(set, set + 8, p.p[4]);
    FinishRecorder finish;
    ASSERT_EQ(MP_UI_executeKernel(kKernel, 64, 48, in.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
    EXPECT_EQ(finish.source, out.pixels());
    EXPECT_EQ(finish.dest, out.pixels());
    EXPECT_EQ(finish.params.p[0][0], 0.0f);
    EXPECT_EQ(finish.params.p[0][1], 100.0f);
    EXPECT_EQ(std::memcmp(finish.params.p[1], set, sizeof set), 0);
    float lo = -1.0f, hi = -1.0f;
    MP_UI_GetMinMaxLuminance(out.pixels(), &lo, &hi, 64.0f, 48.0f);
    EXPECT_EQ(finish.params.lummin, lo);
    EXPECT_EQ(finish.params.lummax, hi);
}

// Without memory for the blurred copy: -1, and picture, record and curve
// table as they were.
TEST_F(GaussAuraTest, FailedCopyChangesNothing)
{
    Image in = TestPicture::natural(90, 70, 4), out = TestPicture::uniform(90, 70, 123);
    MP_Params p = filmType(0.5f);
    p.p[4][0] = 1.0f;
    p.p[4][1] = 0.3f;
    const MP_Params before = p;
    MP_temp_table[1000] = -7.0f;
    FailingAlloc::Scope fail((size_t)90 * 70 * 6);
    EXPECT_EQ(MP_UI_executeKernel(kKernel, 90, 70, in.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f, 1.0f), -1);
    EXPECT_TRUE(FailingAlloc::fired());
    EXPECT_EQ(firstDifference(out, TestPicture::uniform(90, 70, 123)), -1);
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
    EXPECT_EQ(MP_temp_table[1000], -7.0f);
}

} // namespace
