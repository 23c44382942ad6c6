// Colour temperature, time of day, seasons and polariser; automatic colour
// calibration: known curves, controls out of range, neutral settings, the
// geometry of the season composite, failures, and the same bytes with any
// thread count and buffers.
#include "kernels/colour/MP_colour.h"
#include "tone_testing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

using namespace ToneTesting;
using TestKernel::setSCurve;
using TestKernel::setSliders;

class DaylightCalibrateTest : public ToneTest
{
};

// ---------------------------------------------------------------------------
// Colour temperature
// ---------------------------------------------------------------------------

// Neutral: every exponent 1, so with a mask of 1 each sample goes through
// the float round trip only. At 0 the exponents are 1.525, 1 and 0.525.
TEST_F(DaylightCalibrateTest, ColorTemperatureAppliesItsExponents)
{
    const Image src = TestPicture::natural(30, 20, 1);
    const struct {
        float T;
        float e[3];
    } cases[] = {{0.353851855f, {1.0f, 1.0f, 1.0f}}, {0.0f, {1.525f, 1.0f, 0.525f}}};
    for (const auto &c : cases) {
        float e[3];
        MP_ColorTemperatureExponents(c.T, e);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(e[ch], c.e[ch], 1e-5f) << c.T;
        auto p = record();
        p->p[0][0] = c.T;
        TestKernel::setFlatCurve(*p, 1, 1.0f);
        TestKernel::setLayer(*p, 2);
        const Image out = apply("MP_calcPixelColorTemperature", src, *p);
        for (size_t i = 0; i < src.data.size(); ++i) {
            const float v = (float)src.data[i] * kUnit;
            if (c.T != 0.0f)
                ASSERT_EQ(out.data[i], (int)(v * 65535.0f)) << i;
            else
                ASSERT_NEAR(out.data[i], (int)(powf(v, c.e[i % 3]) * 65535.0f), 1) << i;
        }
    }
}

// Positions outside 0..1 (a hand-edited file) take the nearest end of the
// hour and season tables; not a number counts as 0.
TEST_F(DaylightCalibrateTest, TimeAndSeasonOutsideTheirRangeTakeTheNearestEnd)
{
    const Image src = TestPicture::natural(24, 16, 2);
    auto at = [&](const char *kernel, int layerSlot, float position) {
        auto p = record();
        p->p[0][0] = position;
        if (layerSlot == 2)
            setSCurve(*p, 1);
        TestKernel::setLayer(*p, layerSlot);
        return applyWindowed(kernel, src, *p).data;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(at("MP_calcPixelDaytime", 2, 1.7f), at("MP_calcPixelDaytime", 2, 1.0f));
    EXPECT_EQ(at("MP_calcPixelDaytime", 2, -0.5f), at("MP_calcPixelDaytime", 2, 0.0f));
    EXPECT_EQ(at("MP_calcPixelDaytime", 2, nan), at("MP_calcPixelDaytime", 2, 0.0f));
    EXPECT_NE(at("MP_calcPixelDaytime", 2, 0.5f), at("MP_calcPixelDaytime", 2, 0.0f));
    EXPECT_EQ(at("MP_calcPixelYeartime", 1, 1.5f), at("MP_calcPixelYeartime", 1, 1.0f));
    EXPECT_EQ(at("MP_calcPixelYeartime", 1, -3.0f), at("MP_calcPixelYeartime", 1, 0.0f));
}

// The season table wraps: its last entry repeats the first, so the ends of
// the slider give nearly the same look (the position is scaled by 0.9999,
// so 1 still takes 1/2500 of the autumn entry), and other seasons differ.
TEST_F(DaylightCalibrateTest, YeartimeEndsOfTheYearLookAlike)
{
    const Image src = TestPicture::natural(64, 48, 4);
    auto at = [&](float position) {
        auto p = record();
        p->p[0][0] = position;
        TestKernel::setLayer(*p, 1);
        return applyWindowed("MP_calcPixelYeartime", src, *p);
    };
    auto largestDifference = [](const Image &a, const Image &b) {
        int largest = 0;
        for (size_t i = 0; i < a.data.size(); ++i)
            largest = std::max(largest, std::abs(int(a.data[i]) - int(b.data[i])));
        return largest;
    };
    const struct {
        float a, b;
        int atLeast, atMost;
    } cases[] = {
        {0.0f, 1.0f, 0, 32},        // winter and winter again
        {0.0f, 0.5f, 1000, 65535},  // winter and summer
        {0.25f, 0.75f, 1000, 65535} // spring and autumn
    };
    for (const auto &c : cases) {
        const int d = largestDifference(at(c.a), at(c.b));
        EXPECT_GE(d, c.atLeast) << c.a << " / " << c.b;
        EXPECT_LE(d, c.atMost) << c.a << " / " << c.b;
    }
}

// The caller's geometry slot is prepared once: the steps limit themselves to
// the left half and the merge does so again, so the right half keeps the
// source and the left half changes.
TEST_F(DaylightCalibrateTest, YeartimeKeepsThePixelsOutsideItsGeometry)
{
    const Image src = TestPicture::natural(40, 20, 3);
    auto p = record();
    p->p[0][0] = 0.3f;
    TestKernel::setLayer(*p, 1);
    setLeftGeometry(*p, 2);
    const Image out = applyWindowed("MP_calcPixelYeartime", src, *p);
    int changed = 0;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 3; ++c) {
                if (x >= 30)
                    ASSERT_EQ(out.at(x, y, c), roundTrip(src.at(x, y, c))) << x << "," << y;
                else if (x < 10 && out.at(x, y, c) != roundTrip(src.at(x, y, c)))
                    ++changed;
            }
    EXPECT_GT(changed, 0);
}

// ---------------------------------------------------------------------------
// Automatic colour calibration
// ---------------------------------------------------------------------------

TEST_F(DaylightCalibrateTest, ToneCalibrateCurves)
{
    const struct {
        float I, slider, smoothing;
        float points[12];
    } cases[] = {
        // A picked value of exactly 0.5 weighs 1.
        {0.5f, 1.0f, 0.5f, {0, 0, 0.27f, 0.3795f, 0.45f, 0.725f, 0.55f, 0.775f, 0.73f, 0.7705f, 1, 1}},
        {0.51f, 1.0f, 0.5f, {0, 0, 0.2754f, 0.3308f, 0.459f, 0.597f, 0.559f, 0.6715f, 0.7354f, 0.7556f, 1, 1}},
        // Neutral slider: the diagonal through the moved points.
        {0.3f, 0.5f, 0.8f, {0, 0, 0.162f, 0.162f, 0.27f, 0.27f, 0.37f, 0.37f, 0.622f, 0.622f, 1, 1}},
    };
    for (const auto &c : cases) {
        float slot[12];
        MP_ToneCalibrateCurve(c.I, c.slider, c.smoothing, slot);
        for (int i = 0; i < 12; ++i)
            EXPECT_NEAR(slot[i], c.points[i], 1e-4f) << c.I << " point value " << i;
    }
}

// The display needs a pixel on each side of its points: on a 2 x 2 picture
// it is left out; on a larger one it draws inside the picture.
TEST_F(DaylightCalibrateTest, ToneCalibrateDisplay)
{
    auto p = record();
    setSliders(*p, {0.8f, 0.4f, 0.6f, 0.7f, 0.5f, 0.0f});
    p->p[6][2] = 0.6f, p->p[6][3] = 0.4f, p->p[6][4] = 0.3f;
    TestKernel::setLayer(*p, 7);
    auto shown = record();
    *shown = *p;
    shown->p[5][0] = 1.0f;
    const Image tiny = TestPicture::natural(2, 2, 4);
    EXPECT_EQ(apply("MP_calcPixelToneCalibrate", tiny, *shown).data,
              apply("MP_calcPixelToneCalibrate", tiny, *p).data);
    const Image small = TestPicture::natural(16, 12, 4);
    EXPECT_NE(apply("MP_calcPixelToneCalibrate", small, *shown).data,
              apply("MP_calcPixelToneCalibrate", small, *p).data);
}

// Controls at 0.5, or close enough that 1.1 (2 s - 1) stays within 0.001,
// run no step: the destination is the source byte for byte.
TEST_F(DaylightCalibrateTest, BWcorrectionAtNeutralControlsCopiesTheSource)
{
    const Image src = TestPicture::natural(30, 20, 5);
    for (float s : {0.5f, 0.5004f, 0.4996f}) {
        auto p = record();
        setSliders(*p, {s, s, s, s, s, s, s, s});
        TestKernel::setLayer(*p, 8);
        EXPECT_EQ(apply("MP_calcPixelBWcorrection", src, *p).data, src.data) << s;
    }
    auto p = record();
    setSliders(*p, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.52f});
    TestKernel::setLayer(*p, 8);
    EXPECT_NE(apply("MP_calcPixelBWcorrection", src, *p).data, src.data);
}

// The medians are searched towards the target: a brighter target gives a
// brighter picture.
TEST_F(DaylightCalibrateTest, AutoRGBTransformFollowsItsTarget)
{
    const Image src = TestPicture::natural(40, 30, 6);
    double previous = -1.0;
    for (float target : {0.1f, 0.5f, 0.9f}) {
        auto p = record();
        setSliders(*p, {target, 0.5f});
        TestKernel::setLayer(*p, 2);
        const Image out = apply("MP_calcPixelAutoRGBTransform", src, *p);
        double sum = 0.0;
        for (uint16_t v : out.data)
            sum += v;
        const double mean = sum / (double)out.data.size();
        EXPECT_GT(mean, previous) << target;
        previous = mean;
    }
}

// ---------------------------------------------------------------------------
// Failures, threads and buffers
// ---------------------------------------------------------------------------

// Without an effect buffer a composite answers -1 and leaves the
// destination alone.
TEST_F(DaylightCalibrateTest, CompositesWithoutTheirEffectBufferFail)
{
    const Image src = TestPicture::natural(37, 23, 7);
    for (const char *kernel : {"MP_calcPixelYeartime", "MP_calcPixelPolfilter", "MP_calcPixelAutoRGBTransform",
                               "MP_calcPixelToneCalibrate", "MP_calcPixelBWcorrection"}) {
        Image in = src, out = TestPicture::uniform(37, 23, 123);
        auto p = record();
        setSliders(*p, {0.3f, 0.7f, 0.6f});
        FailingAlloc::Scope fail((size_t)37 * 23 * 6);
        EXPECT_EQ(TestKernel::run(kernel, in, out, *p), -1) << kernel;
        EXPECT_TRUE(FailingAlloc::fired()) << kernel;
        EXPECT_EQ(out.data, TestPicture::uniform(37, 23, 123).data) << kernel;
    }
}

TEST_F(DaylightCalibrateTest, ThreadCountsAndInPlaceAgree)
{
    const KernelCase cases[] = {
        {"MP_calcPixelColorTemperature", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.2f, setSCurve(p, 1); }},
        {"MP_calcPixelDaytime", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.3f, setSCurve(p, 1); }},
        {"MP_calcPixelYeartime", 1, 2, [](MP_Params &p) { p.p[0][0] = 0.6f; }},
        {"MP_calcPixelPolfilter", 3, 4, [](MP_Params &p) { setSliders(p, {0.6f, 0.4f, 0.7f}); }},
        {"MP_calcPixelAutoRGBTransform", 2, 3, [](MP_Params &p) { setSliders(p, {0.4f, 0.5f}); }},
        {"MP_calcPixelToneCalibrate", 7, 8,
         [](MP_Params &p) {
             setSliders(p, {0.8f, 0.4f, 0.6f, 0.7f, 0.5f, 1.0f});
             p.p[6][2] = 0.6f, p.p[6][3] = 0.4f, p.p[6][4] = 0.3f;
         }},
        {"MP_calcPixelBWcorrection", 8, 9,
         [](MP_Params &p) { setSliders(p, {0.7f, 0.3f, 0.6f, 0.5f, 0.4f, 0.6f, 0.45f, 0.3f}); }},
    };
    const Image src = TestPicture::natural(40, 300, 43);
    for (const auto &c : cases)
        expectSameBytesAnyThreadsOrBuffers(c, src);
}

} // namespace

