// Warp streaks towards a centre and the moving wave distortion, both mixed
// in by a curve over the luminance.
#include "artistic_testing.h"

namespace {

using namespace ArtisticTesting;

constexpr const char *kWarp = "MP_calcPixelWarp";
constexpr const char *kWave = "MP_calcPixelWaveDistort";

// Every 16-bit value once in each channel of 64 x 32 (x 32), in three orders.
Image everyValue(int block)
{
    return picture(64, 32, [block](int x, int y, int c) {
        const int v = (block * 2048 + y * 64 + x) & 0xFFFF;
        return c == 0 ? v : c == 1 ? 65535 - v : (v * 7) & 0xFFFF;
    });
}

MP_Params warp(float length, float glow, float cx, float cy, float curve)
{
    MP_Params p = record(4);
    TestKernel::setSliders(p, {length, glow});
    p.p[2][0] = cx;
    p.p[2][1] = cy;
    TestKernel::setFlatCurve(p, 3, curve);
    return p;
}

MP_Params wave(float fx, float fy, float ax, float ay, float zoom, float curve, float t)
{
    MP_Params p = record(6);
    TestKernel::setSliders(p, {fx, fy, ax, ay, zoom});
    TestKernel::setFlatCurve(p, 5, curve);
    p.anim_count = t;
    return p;
}

class WarpWaveTest : public ArtisticTest
{
};

// Warp of length 0 (one sample: the pixel) with no glow, and a wave without
// amplitude, zoom or highlight, leave every sample as it was after the unit
// round trip, whatever the phase.
TEST_F(WarpWaveTest, NeutralSettingsReturnEverySampleThroughTheUnitScale)
{
    const struct {
        const char *kernel;
        MP_Params params;
    } cases[] = {
        {kWarp, warp(0.0f, 0.0f, 0.3f, 0.7f, 1.0f)},
        {kWave, wave(0.7f, 0.4f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f)},
        {kWave, wave(0.7f, 0.4f, 0.0f, 0.0f, 0.0f, 0.0f, 17.25f)},
    };
    for (int block = 0; block < 32; ++block) {
        const Image src = everyValue(block);
        for (const auto &k : cases) {
            const Image out = apply(k.kernel, src, k.params);
            for (size_t i = 0; i < src.data.size(); ++i)
                ASSERT_EQ(out.data[i], roundTrip(src.data[i])) << k.kernel << " block " << block << " sample " << i;
        }
    }
}

// The centre is limited to the picture on both sides: a negative position
// gives the streaks of (0, 0), one beyond the far edges those of the last
// column and row.
TEST_F(WarpWaveTest, WarpCentreIsLimitedToThePicture)
{
    const Image src = TestPicture::natural(90, 70, 5);
    const struct {
        float x, y, limitX, limitY;
    } cases[] = {{-0.5f, -0.5f, 0.0f, 0.0f}, {-30.0f, 0.4f, 0.0f, 0.4f}, {1.5f, 2.0f, 1.0f, 1.0f}};
    for (const auto &c : cases) {
        const Image out = apply(kWarp, src, warp(0.6f, 0.3f, c.x, c.y, 1.0f));
        EXPECT_EQ(firstDifference(out, apply(kWarp, src, warp(0.6f, 0.3f, c.limitX, c.limitY, 1.0f))), -1)
            << c.x << "," << c.y;
    }
}

// Streaks average towards the centre: a bright dot far from the centre
// smears along the line to it, the pixel at the centre stays (one sample),
// and threads or a shared buffer change nothing.
TEST_F(WarpWaveTest, WarpSmearsTowardsTheCentre)
{
    Image src = picture(120, 80, [](int x, int y, int) { return x >= 100 && x < 104 && y >= 38 && y < 42 ? 60000 : 5000; });
    const MP_Params p = warp(1.0f, 0.0f, 0.25f, 0.5f, 1.0f);
    const Image out = apply(kWarp, src, p);
    EXPECT_EQ(out.at(30, 40, 0), roundTrip(5000));
    EXPECT_LT(out.at(101, 40, 0), 60000 - 1000); // averaged with the dark run towards the centre
    bool smeared = false;
    for (int x = 105; x < 119; ++x)
        smeared |= out.at(x, 40, 0) > 6000; // pixels beyond the dot take it into their streaks
    EXPECT_TRUE(smeared);
    for (int y = 0; y < 80; y += 5)
        EXPECT_LE(out.at(119, y, 0) > 6000, std::abs(y - 40) < 8) << y;
    for (auto [threads, inPlace] : {std::pair{1, true}, {8, false}, {8, true}})
        EXPECT_EQ(firstDifference(apply(kWarp, src, p, threads, inPlace), out), -1);
}

// The wave moves with the animation counter read from the record on every
// run: the same phase gives the same picture, another phase another. A
// highlight above 1 is stored as 65535, never wrapped.
TEST_F(WarpWaveTest, WaveFollowsThePhaseAndSaturatesHighlights)
{
    const Image src = TestPicture::natural(96, 64, 2);
    const Image a = apply(kWave, src, wave(0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.5f, 1.0f));
    const Image b = apply(kWave, src, wave(0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.5f, 4.0f));
    EXPECT_NE(firstDifference(a, b), -1);
    EXPECT_EQ(firstDifference(apply(kWave, src, wave(0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.5f, 1.0f), 8, true), a), -1);

    const Image bright = picture(64, 32, [](int, int, int) { return 65000; });
    for (bool full : {false, true}) {
        MP_Params p = wave(0.6f, 0.5f, 0.0f, 0.0f, 0.0f, 1.0f, 2.0f);
        if (full)
            TestKernel::setLayer(p, 6, 0.0f, 99.99f);
        const Image out = apply(kWave, bright, p);
        for (uint16_t v : out.data)
            ASSERT_GE(v, 65000) << (full ? "full" : "reduced");
    }
}

} // namespace
