// Soft contrast and detail kernels: neutral settings, black pixels, the
// unread source, the curve they bend a flat area along, and the entries of
// the iterative tone mapping.
#include "kernels/tone/MP_tone.h"
#include "tone_testing.h"

#include <functional>

namespace {

using namespace ToneTesting;

class SoftContrastTest : public ToneTest
{
protected:
    void TearDown() override
    {
        _category = -1;
        MP_UI_SetPanoramaMode(0);
        ToneTest::TearDown();
    }
};

struct SoftCase {
    const char *kernel;
    int splineSlot, layerSlot;
    std::function<void(MP_Params &)> strong; // a strong effect
    std::function<void(MP_Params &)> neutral; // soft factor 0 (none: the kernel has no exact neutral pass)
};

const SoftCase kSoft[] = {
    {"MP_calcPixelSoftContrast", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.9f; },
     [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.5f; }},
    {"MP_calcPixelSoftDetail", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.95f; },
     [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.5f; }},
    {"MP_calcPixelLuminanceContrast", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.3f, p.p[2][0] = 0.3f; },
     nullptr},
    {"MP_calcPixelSoftContour", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.1f; }, nullptr},
    {"MP_calcPixelSoftRGBContrast", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.9f; }, nullptr},
    {"MP_calcPixelSoftBorderlight", 6, 7,
     [](MP_Params &p) {
         p.p[0][0] = 0.2f, p.p[1][0] = 0.9f;
         p.p[2][0] = 0.1f, p.p[3][0] = 0.9f, p.p[4][0] = 0.2f, p.p[5][0] = 0.7f;
     },
     [](MP_Params &p) {
         p.p[0][0] = 0.2f, p.p[1][0] = 0.5f;
         p.p[2][0] = 0.1f, p.p[3][0] = 0.9f, p.p[4][0] = 0.2f, p.p[5][0] = 0.7f;
     }},
};

MP_Params softRecord(const SoftCase &c, const std::function<void(MP_Params &)> &controls, bool full)
{
    auto p = record();
    controls(*p);
    TestKernel::setFlatCurve(*p, c.splineSlot, 1.0f);
    TestKernel::setLayer(*p, c.layerSlot, 0.0f, full ? 80.0f : 100.0f);
    return *p;
}

TEST_F(SoftContrastTest, SoftFactorZeroWritesEverySampleBack)
{
    const Image src = TestPicture::natural(50, 40, 2);
    for (const SoftCase &c : kSoft) {
        if (!c.neutral)
            continue;
        for (int panorama : {0, 1}) {
            MP_UI_SetPanoramaMode(panorama);
            EXPECT_EQ(applyInPlace(c.kernel, src, softRecord(c, c.neutral, false)).data, src.data) << c.kernel;
        }
    }
}

// The source argument is never read, and black stays black.
TEST_F(SoftContrastTest, BlackStaysAndTheSourceIsNotRead)
{
    Image src = TestPicture::natural(50, 40, 4);
    for (int y = 10; y < 20; ++y)
        for (int x = 5; x < 30; ++x)
            for (int ch = 0; ch < 3; ++ch)
                src.at(x, y, ch) = 0;
    const Image garbage = TestPicture::flatNoisy(50, 40, 20000, 15000.0f, 5);
    for (const SoftCase &c : kSoft) {
        for (bool full : {false, true}) {
            const MP_Params p = softRecord(c, c.strong, full);
            const Image inPlace = applyInPlace(c.kernel, src, p);
            Image s = garbage, d = src;
            MP_Params q = p;
            ASSERT_EQ(run(c.kernel, s, d, q), 0);
            EXPECT_EQ(d.data, inPlace.data) << c.kernel;
            EXPECT_NE(d.data, src.data) << c.kernel;
            for (int y = 10; y < 20; ++y)
                for (int x = 5; x < 30; ++x)
                    for (int ch = 0; ch < 3; ++ch)
                        ASSERT_EQ(d.at(x, y, ch), 0) << c.kernel << " at " << x << "," << y;
        }
    }
}

// A flat area: the blurred guide is the pixel's own luminance, so a positive
// factor darkens below mid-grey and lightens above; a negative one the
// other way.
TEST_F(SoftContrastTest, SoftContrastBendsAFlatAreaAlongAnSCurve)
{
    struct Case {
        uint16_t level;
        float strength;
        int direction; // sign of the change
    } cases[] = {{16000, 0.9f, -1}, {50000, 0.9f, 1}, {16000, 0.1f, 1}, {50000, 0.1f, -1}};
    for (const Case &c : cases) {
        const Image flat = TestPicture::uniform(20, 20, c.level);
        const Image out = applyInPlace("MP_calcPixelSoftContrast", flat,
                                       softRecord(kSoft[0], [&](MP_Params &p) { p.p[1][0] = c.strength; }, false));
        const int d = (int)out.at(10, 10, 1) - (int)c.level;
        EXPECT_EQ(d > 0 ? 1 : -1, c.direction) << c.level << " at " << c.strength << ": " << d;
    }
}

TEST_F(SoftContrastTest, IterationEntriesUseTheCallersBuffers)
{
    const Image src = TestPicture::natural(30, 20, 6);
    std::vector<short> guide(30 * 20);
    std::vector<unsigned short> colmap(30 * 20 * 3);
    const struct {
        const char *kernel;
        int (*entry)(unsigned, unsigned, unsigned short *, unsigned short *, unsigned, unsigned, MP_Params *, short *,
                     unsigned short *);
        const SoftCase &soft;
        float closing; // progress after a call without buffers
    } entries[] = {{"MP_calcPixelSoftContrast", MP_ITER_calcPixelSoftContrast, kSoft[0], 0.0f},
                   {"MP_calcPixelSoftDetail", MP_ITER_calcPixelSoftDetail, kSoft[1], 0.5f}};
    for (const auto &e : entries) {
        const MP_Params p = softRecord(e.soft, e.soft.strong, false);
        Image img = src;
        MP_Params q = p;
        ASSERT_EQ(e.entry(30, 20, img.pixels(), img.pixels(), 6, 6, &q, guide.data(), colmap.data()), 0);
        EXPECT_EQ(img.data, applyInPlace(e.kernel, src, p).data) << e.kernel;

        _category = 0;
        _progressstart = 0.3f;
        _progressdelta = 0.2f;
        MP_UI_ResetGlobalCalculationProgress();
        Image untouched = src;
        EXPECT_EQ(e.entry(30, 20, untouched.pixels(), untouched.pixels(), 6, 6, &q, nullptr, colmap.data()), -1);
        EXPECT_EQ(e.entry(30, 20, untouched.pixels(), untouched.pixels(), 6, 6, &q, guide.data(), nullptr), -1);
        EXPECT_EQ(untouched.data, src.data);
        EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), e.closing) << e.kernel;
        _category = -1;
    }
}

} // namespace
