// Grain kernels: the direction of AddGrain's smallest grain and its seed,
// the determinism of the seeded kernels, narrow pictures, the texture slots
// and the tint of AnalogGrain.
#include "tone_testing.h"

#include <random>

namespace {

using namespace ToneTesting;

// The eighteen grain slots filled with seeded 64 x 64 patterns of three
// 16-bit samples; emptied again after the test.
class GrainTest : public ToneTest
{
protected:
    void SetUp() override
    {
        ToneTest::SetUp();
        std::mt19937 rng(77);
        for (int slot = 900; slot <= 917; ++slot) {
            ASSERT_EQ(MP_UI_AllocTextureData(slot, 64, 64, 6, 0), 0);
            auto *t = static_cast<uint16_t *>(MP_UI_GetTexturePointer(slot));
            for (int i = 0; i < 64 * 64 * 3; ++i)
                t[i] = (uint16_t)(rng() % 65536);
        }
    }
    void TearDown() override
    {
        for (int slot = 900; slot <= 917; ++slot)
            MP_UI_FreeTextureData(slot);
        ToneTest::TearDown();
    }

    static MP_Params analog(float type, float r, float g, float b, bool full = false)
    {
        auto p = record();
        p->p[0][0] = type, p->p[1][0] = 0.8f, p->p[2][0] = 0.5f, p->p[3][0] = 0.3f;
        TestKernel::setFlatCurve(*p, 4, 1.0f);
        p->p[5][2] = r, p->p[5][3] = g, p->p[5][4] = b;
        TestKernel::setLayer(*p, 6, 0.0f, full ? 70.0f : 100.0f);
        return *p;
    }
    static MP_Params fractal(bool full = false)
    {
        auto p = record();
        p->p[0][0] = 0.7f, p->p[1][0] = 0.3f, p->p[2][0] = 0.1f;
        TestKernel::setFlatCurve(*p, 3, 1.0f);
        TestKernel::setLayer(*p, 4, 0.0f, full ? 70.0f : 100.0f);
        return *p;
    }
};

TEST_F(GrainTest, AddGrainAtZeroOnlyDarkensAndFollowsTheSeed)
{
    const Image src = TestPicture::natural(64, 48, 3);
    auto grain = [&](float amount, int seed, bool full = false) {
        auto p = record();
        p->p[0][0] = amount, p->p[1][0] = 0.0f;
        TestKernel::setFlatCurve(*p, 2, 1.0f);
        TestKernel::setLayer(*p, 3, 0.0f, full ? 99.9f : 100.0f);
        MP_UI_SetRandomSeed(seed);
        return apply("MP_calcPixelAddGrain", src, *p).data;
    };
    const auto zero = grain(0.0f, 1234);
    EXPECT_NE(zero, src.data);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_LE(zero[i], src.data[i]) << i;
    EXPECT_EQ(grain(0.6f, 1234), grain(0.6f, 1234));
    EXPECT_NE(grain(0.6f, 1234), grain(0.6f, 4321));
}

TEST_F(GrainTest, SeededGrainIsTheSameForAnyThreadCountAndRun)
{
    const Image src = TestPicture::natural(70, 50, 8);
    for (bool full : {false, true}) {
        const struct {
            const char *kernel;
            MP_Params params;
        } cases[] = {{"MP_calcPixelFractalGrain", fractal(full)},
                     {"MP_calcPixelAnalogGrain", analog(0.4f, 0.0f, 0.0f, 0.0f, full)}};
        for (const auto &c : cases) {
            MP_UI_SetRandomSeed(1);
            const Image one = apply(c.kernel, src, c.params, 1);
            EXPECT_NE(one.data, src.data) << c.kernel;
            MP_UI_SetRandomSeed(99);
            EXPECT_EQ(apply(c.kernel, src, c.params, 8).data, one.data) << c.kernel;
            EXPECT_EQ(applyInPlace(c.kernel, src, c.params, 3).data, one.data) << c.kernel;
        }
    }
}

// Values from a file beyond the sliders act as the sliders' ends, so the
// level and seed loops stay bounded.
TEST_F(GrainTest, OutOfRangeSlidersActAsTheirEnds)
{
    const Image src = TestPicture::natural(40, 30, 12);
    auto fractalWith = [&](int slot, float value) {
        MP_Params p = fractal();
        p.p[slot][0] = value;
        return apply("MP_calcPixelFractalGrain", src, p).data;
    };
    EXPECT_EQ(fractalWith(2, 40.0f), fractalWith(2, 1.0f));
    EXPECT_EQ(fractalWith(1, -2.0f), fractalWith(1, 0.0f));
    auto analogWith = [&](int slot, float value) {
        MP_Params p = analog(0.4f, 0, 0, 0);
        p.p[slot][0] = value;
        return apply("MP_calcPixelAnalogGrain", src, p).data;
    };
    EXPECT_EQ(analogWith(1, 9.0f), analogWith(1, 1.0f));
    EXPECT_EQ(analogWith(2, -1.0f), analogWith(2, 0.0f));
    EXPECT_EQ(analogWith(3, 1e9f), analogWith(3, 1.0f));
}

TEST_F(GrainTest, FractalGrainOnANarrowPictureHasNoGrain)
{
    const Image src = TestPicture::natural(15, 40, 2);
    EXPECT_EQ(apply("MP_calcPixelFractalGrain", src, fractal()).data, src.data);
}

TEST_F(GrainTest, AnalogGrainTintsAndTextureSlots)
{
    const Image src = TestPicture::natural(40, 30, 5);
    const auto neutral = apply("MP_calcPixelAnalogGrain", src, analog(0.4f, 0.0f, 0.0f, 0.0f)).data;
    EXPECT_NE(neutral, src.data);
    EXPECT_EQ(apply("MP_calcPixelAnalogGrain", src, analog(0.4f, 0.5f, 0.5f, 0.5f)).data, neutral);
    EXPECT_EQ(apply("MP_calcPixelAnalogGrain", src, analog(0.4f, 1.0f, 1.0f, 1.0f)).data, neutral);
    const Image red = apply("MP_calcPixelAnalogGrain", src, analog(0.4f, 1.0f, 0.0f, 0.0f));
    bool redChanged = false;
    for (size_t i = 0; i < src.data.size(); i += 3) {
        redChanged |= red.data[i] != src.data[i];
        ASSERT_EQ(red.data[i + 1], src.data[i + 1]) << i;
        ASSERT_EQ(red.data[i + 2], src.data[i + 2]) << i;
    }
    EXPECT_TRUE(redChanged);

    // A type from a file beyond the slider reads the last grain slot.
    EXPECT_EQ(apply("MP_calcPixelAnalogGrain", src, analog(3.0f, 0, 0, 0)).data,
              apply("MP_calcPixelAnalogGrain", src, analog(1.0f, 0, 0, 0)).data);

    // Slots that hold no grain picture are refused with the destination untouched.
    const int type4 = 900 + (int)(17.0f * 0.25f + 0.05f);
    for (int broken : {0, 1, 2}) {
        MP_UI_FreeTextureData(type4);
        if (broken == 1)
            ASSERT_EQ(MP_UI_AllocTextureData(type4, 64, 64, 4, 0), 0); // wrong item size
        Image in = src, out = TestPicture::uniform(40, 30, 3);
        MP_Params p = analog(0.25f, 0, 0, 0);
        if (broken == 2) {
            MP_UI_FreeTextureData(type4);
            ASSERT_EQ(MP_UI_AllocTextureData(type4, 64, 64, 6, 0), 0);
            FailingAlloc::Scope fail(64 * 64 * 2); // the texture copy
            EXPECT_EQ(run("MP_calcPixelAnalogGrain", in, out, p), -1);
        } else {
            EXPECT_EQ(run("MP_calcPixelAnalogGrain", in, out, p), -1) << broken;
        }
        EXPECT_EQ(out.data, TestPicture::uniform(40, 30, 3).data) << broken;
    }
}

// The analog grain's picture for fixed settings, from pictures narrower than
// one grain cell (the cells wrap around more than once) to pictures cut into
// many tasks, with the smallest and the largest grain: the samples the
// kernel has always given.
TEST_F(GrainTest, AnalogGrainKeepsItsPicture)
{
    auto fnv = [](const std::vector<uint16_t> &data) {
        uint64_t hash = 14695981039346656037ull;
        for (uint16_t v : data)
            hash = (hash ^ v) * 1099511628211ull;
        return hash;
    };
    const struct {
        int width, height;
        float size, random;
        bool full;
        int threads;
        uint64_t hash;
    } cases[] = {
        {7, 5, 1.0f, 0.3f, false, 4, 0xc2bd019cd28c4dd7ull},
        {64, 3, 0.5f, 0.0f, true, 2, 0x31bb72ff5256cb68ull},
        {301, 203, 0.0f, 0.7f, false, 8, 0x912804bac2d0cb9full},
        {301, 203, 0.5f, 0.3f, true, 3, 0x258481153d42dc33ull},
        {1000, 700, 0.2f, 0.3f, false, 8, 0xc1862daac3469f06ull},
        {1000, 700, 1.0f, 1.0f, false, 5, 0x189be9f4c9ea940dull},
    };
    for (const auto &c : cases) {
        const Image src = TestPicture::natural(c.width, c.height, 41);
        MP_Params p = analog(0.55f, 0.9f, 1.0f, 0.8f, c.full);
        p.p[2][0] = c.size;
        p.p[3][0] = c.random;
        Image in = src, out;
        ASSERT_EQ(run("MP_calcPixelAnalogGrain", in, out, p, c.threads), 0);
        EXPECT_EQ(fnv(out.data), c.hash) << c.width << "x" << c.height << " size " << c.size << std::hex
                                         << " hash 0x" << fnv(out.data);
    }
}

} // namespace
