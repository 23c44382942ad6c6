// Black and white point kernels: the stretch from lummin..lummax, its
// sliders and layer, the clipped-histogram points and the percentile curve.
#include "tone_testing.h"

#include <cmath>

namespace {

using namespace ToneTesting;

// Every 16-bit value once, as grey pixels of a 256 x 256 picture.
Image allValues()
{
    Image img{256, 256, std::vector<uint16_t>((size_t)65536 * 3)};
    for (size_t i = 0; i < 65536; ++i)
        img.data[3 * i] = img.data[3 * i + 1] = img.data[3 * i + 2] = (uint16_t)i;
    return img;
}

class BwPointTest : public ToneTest
{
};

TEST_F(BwPointTest, StretchesLumminToLummax)
{
    const Image all = allValues();
    struct Case {
        float lo, hi;
        bool identity;
    } cases[] = {{0.25f, 0.75f, false}, {0.0f, 0.5f, false}, {0.6f, 0.6f, true}, {0.7f, 0.3f, true},
                 {NAN, 0.5f, true}};
    for (const Case &c : cases) {
        auto p = record();
        p->lummin = c.lo;
        p->lummax = c.hi;
        TestKernel::setLayer(*p, 0); // automaticbwpoint's layer slot: reduced pass
        for (const char *kernel : {"MP_calcPixelbwpoint", "MP_calcPixelautomaticbwpoint"}) {
            const Image out = apply(kernel, all, *p);
            if (c.identity) {
                EXPECT_EQ(out.data, all.data) << kernel << " " << c.lo << ".." << c.hi;
                continue;
            }
            const float r = 1.0f / (c.hi - c.lo);
            for (int v = 0; v < 65536; ++v) {
                const float t = ((float)v * kUnit - c.lo) * r;
                const int expected = t < 0.0f ? 0 : (t > 1.0f ? 65535 : (int)(t * 65535.0f));
                ASSERT_EQ(out.data[3 * v + 1], expected) << kernel << " value " << v;
            }
        }
    }
}

TEST_F(BwPointTest, ManualPointsComeFromTheSlidersAndStayInTheBlock)
{
    const Image all = allValues();
    auto p = record();
    p->p[0][0] = 1.0f; // black point 0.499
    p->p[1][0] = 0.0f; // white point 0.501
    TestKernel::setLayer(*p, 2);
    Image in = all, out;
    ASSERT_EQ(run("MP_calcPixelmanualbwpoint", in, out, *p), 0);
    EXPECT_FLOAT_EQ(p->lummin, 0.499f);
    EXPECT_FLOAT_EQ(p->lummax, 0.501f);
    for (int v = 0; v <= 32701; ++v)
        ASSERT_EQ(out.data[3 * v], 0) << v;
    for (int v = 32834; v < 65536; ++v)
        ASSERT_EQ(out.data[3 * v], 65535) << v;
    // A steep ramp between the two.
    EXPECT_GT(out.data[3 * 32768], 0);
    EXPECT_LT(out.data[3 * 32768], 65535);

    // Both sliders at 0: black at 0, everything above 0.501 white.
    p->p[0][0] = p->p[1][0] = 0.0f;
    ASSERT_EQ(run("MP_calcPixelmanualbwpoint", in, out, *p), 0);
    EXPECT_EQ(p->lummin, 0.0f);
    EXPECT_EQ(out.data[3 * 32834], 65535);
    EXPECT_EQ(out.data[3 * 16000], (int)(16000.0f * kUnit * (1.0f / 0.501f) * 65535.0f));
}

TEST_F(BwPointTest, LayerAndGeometryBlendTheStretch)
{
    const Image src = TestPicture::natural(40, 30, 6);
    auto p = record();
    p->lummin = 0.2f;
    p->lummax = 0.8f;
    const Image stretched = apply("MP_calcPixelbwpoint", src, *p);
    TestKernel::setLayer(*p, 0, 0.0f, 50.0f);
    const Image half = apply("MP_calcPixelautomaticbwpoint", src, *p);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(half.data[i], (src.data[i] + stretched.data[i]) / 2.0, 1.0) << i;

    // manualbwpoint outside its geometry set keeps the source.
    auto m = record();
    m->p[0][0] = m->p[1][0] = 0.5f;
    TestKernel::setLayer(*m, 2);
    const Image everywhere = apply("MP_calcPixelmanualbwpoint", src, *m);
    setLeftGeometry(*m, 3);
    const Image masked = apply("MP_calcPixelmanualbwpoint", src, *m);
    EXPECT_EQ(masked.at(35, 10, 0), roundTrip(src.at(35, 10, 0)));
    EXPECT_EQ(masked.at(10, 10, 0), everywhere.at(10, 10, 0));
}

TEST_F(BwPointTest, WeighedPointsClipTheHistogram)
{
    auto p = record();
    TestKernel::setLayer(*p, 1);
    p->p[0][0] = 0.0f; // clip fraction 0.00001
    Image grey = TestPicture::uniform(30, 20, 20000), out;
    ASSERT_EQ(run("MP_calcPixelWeighedBW", grey, out, *p), 0);
    EXPECT_EQ(p->lummin, 19999.0f / 65535.0f);
    EXPECT_EQ(p->lummax, 20000.0f / 65535.0f);
    for (uint16_t v : out.data)
        ASSERT_EQ(v, 65535);

    Image black = TestPicture::uniform(30, 20, 0);
    out = TestPicture::uniform(30, 20, 0);
    ASSERT_EQ(run("MP_calcPixelWeighedBW", black, out, *p), 0);
    EXPECT_EQ(p->lummin, 0.0f);
    EXPECT_EQ(p->lummax, 0.0f);
    EXPECT_EQ(out.data, black.data);

    // A clip of 25 %: a quarter of the samples at or below black, less than
    // a sixteenth above white. Samples 0..999 in equal numbers.
    Image ramp{1000, 1, {}};
    for (int i = 0; i < 1000; ++i)
        ramp.data.insert(ramp.data.end(), {(uint16_t)i, (uint16_t)i, (uint16_t)i});
    p->p[0][0] = 1.0f; // clip 0.25001
    ASSERT_EQ(run("MP_calcPixelWeighedBW", ramp, out, *p), 0);
    EXPECT_EQ(p->lummin, 249.0f / 65535.0f);
    EXPECT_EQ(p->lummax, 937.0f / 65535.0f);
}

TEST_F(BwPointTest, WeighedOpacityMergesInFixedPoint)
{
    const Image src = TestPicture::natural(40, 30, 8);
    auto p = record();
    p->p[0][0] = 0.5f;
    TestKernel::setLayer(*p, 1);
    const Image stretched = apply("MP_calcPixelWeighedBW", src, *p);
    TestKernel::setLayer(*p, 1, 0.0f, 50.0f);
    const Image half = apply("MP_calcPixelWeighedBW", src, *p);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_EQ(half.data[i], (src.data[i] * 8192 + stretched.data[i] * 8192) >> 14) << i;

    // Blend mode 1 (lighten) goes through the layer merge.
    TestKernel::setLayer(*p, 1, 1.0f, 100.0f);
    const Image lighter = apply("MP_calcPixelWeighedBW", src, *p);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(lighter.data[i], std::max(src.data[i], stretched.data[i]), 1) << i;
}

TEST_F(BwPointTest, PercentileCurve)
{
    // 20 pixels at 2000, 40 at 10000, 20 at 30000, 20 at 50000: black at
    // the 10000 bin (33 % clipped), middle at 30000 (slider 0: 66.5 %),
    // white at 50000 (slider 1: the brightest).
    Image img{100, 1, {}};
    for (auto [value, count] : {std::pair{2000, 20}, {10000, 40}, {30000, 20}, {50000, 20}})
        for (int i = 0; i < count; ++i)
            img.data.insert(img.data.end(), {(uint16_t)value, (uint16_t)value, (uint16_t)value});
    auto p = record();
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.0f;
    p->p[2][0] = 1.0f;
    TestKernel::setLayer(*p, 3);
    const Image out = apply("MP_calcPixelpercentbwpoint", img, *p);
    EXPECT_EQ(out.at(0, 0, 0), 0);                  // below black
    EXPECT_LT(out.at(30, 0, 0), 60);                // at black: the curve starts at 0
    EXPECT_NEAR(out.at(70, 0, 0), 32700, 100);      // at middle: 0.5
    // At white the curve peaks: the gain is 1 / (L + 0.001).
    const double white = 50000.0 / 65535.0;
    EXPECT_NEAR(out.at(90, 0, 0), 65535.0 * white / (white + 0.001), 3.0);

    // Luminance weights beyond 1 keep the histogram index within the table.
    p->lumr = p->lumg = p->lumb = 0.9f;
    Image bright = TestPicture::uniform(20, 10, 65535);
    EXPECT_EQ(apply("MP_calcPixelpercentbwpoint", bright, *p).data.size(), bright.data.size());
}

// ---------------------------------------------------------------------------
// Out of memory
// ---------------------------------------------------------------------------

constexpr size_t kStretchTableBytes = 131072;

// Without its table bwpoint answers -1; the two stretches with a layer slot
// answer 0 and do nothing.
TEST_F(BwPointTest, RefusedScratchBufferWritesNothing)
{
    const Image src = TestPicture::natural(20, 16, 9);
    const struct {
        const char *kernel;
        int result;
    } cases[] = {{"MP_calcPixelbwpoint", -1}, {"MP_calcPixelautomaticbwpoint", 0}, {"MP_calcPixelmanualbwpoint", 0}};
    for (const auto &[kernel, result] : cases) {
        auto p = record();
        p->lummin = 0.125f;
        p->lummax = 0.75f;
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.3f;
        MP_ClearBuffer();
        FailingAlloc::Scope fail(kStretchTableBytes);
        Image in = src, out = TestPicture::uniform(20, 16, 77);
        EXPECT_EQ(run(kernel, in, out, *p), result) << kernel;
        EXPECT_TRUE(FailingAlloc::fired()) << kernel;
        EXPECT_EQ(out.data, TestPicture::uniform(20, 16, 77).data) << kernel;
        EXPECT_EQ(p->lummin, 0.125f) << kernel;
        EXPECT_EQ(p->lummax, 0.75f) << kernel;
    }
}

TEST_F(BwPointTest, ScratchBufferRecoversAfterARefusedRequest)
{
    MP_ClearBuffer();
    EXPECT_EQ(MP_UpdateBuffer((size_t)1 << 62), nullptr);
    auto p = record();
    p->lummin = 0.25f;
    p->lummax = 0.5f;
    const Image out = apply("MP_calcPixelbwpoint", row({{16384, 32768, 65535}}), *p);
    EXPECT_EQ(out.at(0, 0, 0), 0);
    EXPECT_EQ(out.at(0, 0, 2), 65535);
    EXPECT_NEAR(out.at(0, 0, 1), 65535, 1);
}

TEST_F(BwPointTest, WeighedFailuresLeaveTheDestination)
{
    const Image src = TestPicture::natural(24, 18, 10);
    const Image before = TestPicture::uniform(24, 18, 55);
    auto p = record();
    p->p[0][0] = 0.5f;
    p->lummin = 0.125f;
    p->lummax = 0.75f;
    TestKernel::setLayer(*p, 1, 0.0f, 50.0f);

    {
        // The histograms: nothing done, the block untouched.
        FailingAlloc::Scope fail(8 * 65536 * 4);
        Image in = src, out = before;
        EXPECT_EQ(run("MP_calcPixelWeighedBW", in, out, *p), -1);
        EXPECT_TRUE(FailingAlloc::fired());
        EXPECT_EQ(out.data, before.data);
        EXPECT_EQ(p->lummin, 0.125f);
        EXPECT_EQ(p->lummax, 0.75f);
    }
    {
        // The copy for the merge: the block holds the new points.
        Image in = src, out = before;
        FailingAlloc::Scope fail((size_t)24 * 18 * 6);
        EXPECT_EQ(run("MP_calcPixelWeighedBW", in, out, *p), -1);
        EXPECT_TRUE(FailingAlloc::fired());
        EXPECT_EQ(out.data, before.data);
        EXPECT_NE(p->lummin, 0.125f);
    }
    for (float opacity : {100.0f, 50.0f}) {
        // The stretch's own table: its failure is passed on, nothing merged.
        TestKernel::setLayer(*p, 1, 0.0f, opacity);
        MP_ClearBuffer();
        FailingAlloc::Scope fail(kStretchTableBytes);
        Image in = src, out = before;
        EXPECT_EQ(run("MP_calcPixelWeighedBW", in, out, *p), -1) << opacity;
        EXPECT_EQ(out.data, before.data) << opacity;
    }
}

} // namespace
