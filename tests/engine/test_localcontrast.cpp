// Local contrast and its masked variant: the reduced pass on a known pixel,
// flat pictures, the mask controls, independence from earlier windowed
// runs, thread counts and buffers, progress, failures and narrow pictures.
#include "MP_imagepasses.h"
#include "kernels/tone/MP_localcontrast.h"
#include "kernels/tone/MP_tone.h"
#include "tone_testing.h"

#include <algorithm>
#include <vector>

namespace {

using namespace ToneTesting;

bool masked(const char *kernel) { return std::string(kernel) == "MP_calcPixelMaskLocalContrast"; }

class LocalContrastTest : public ToneTest
{
protected:
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        ToneTest::TearDown();
    }

    // A record for `kernel` with radius p[0][0], strength p[1][0] and a
    // masking spline of 1.
    static MP_Params controls(const char *kernel, float radius, float strength)
    {
        auto p = record();
        p->p[0][0] = radius;
        p->p[1][0] = strength;
        TestKernel::setFlatCurve(*p, masked(kernel) ? 7 : 2, 1.0f);
        TestKernel::setLayer(*p, masked(kernel) ? 8 : 3);
        if (masked(kernel))
            p->p[4][0] = 0.5f; // no luminance term
        return *p;
    }

    // The kernel with its window built as the execution entry builds it,
    // from src into a copy of src (or in place).
    static Image apply(const char *kernel, const Image &src, const MP_Params &params, int threads = 4,
                       bool inPlace = false)
    {
        Image in = src, out = src;
        MP_Params p = params;
        TestKernel::buildWindow(kernel, p);
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(MP_UI_executeKernel(kernel, (unsigned)src.width, (unsigned)src.height,
                                      inPlace ? out.pixels() : in.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f, 1.0f),
                  0)
            << kernel;
        MP_UI_SetIdealThreadCount(4);
        return out;
    }
};

// ---------------------------------------------------------------------------
// The reduced main pass on one pixel
// ---------------------------------------------------------------------------

struct PixelCase {
    const char *what;
    float k;
    int step;
    int expected;
};

// The top pixel of a 1 x 3 column: luminance 1000, mask 65532, sample 40000,
// below it brighter pixels that would pull its luminance up. Strength 0
// keeps the luminance, yet the mask still scales the pixel by
// 1 - a + a V / (V + 65.536). A radius raised to 1 with a loop step of 3
// leaves the first row's window empty, so its luminance stays whatever the
// strength.
TEST_F(LocalContrastTest, ReducedPassScalesByTheMaskedLuminanceRatio)
{
    const PixelCase cases[] = {
        {"strength 0", 0.0f, 1, 37539},
        {"empty window", 7.5f, 3, 37539},
    };
    for (const PixelCase &c : cases) {
        auto p = record();
        TestKernel::setFlatCurve(*p, 2, 1.0f);
        MP_LocalContrastVars v;
        v.splineSlot = 2;
        TaskFuncParams t{};
        t.params = p.get();
        t.vars = &v;
        MP_RunTableRanges(MP_TaskPre1_calcPixelLocalContrast, t, 65536);
        MP_RunWindowWeightPass(1, 32767.5f);

        // Row 0 is the pixel under test; rows 1 and 2 are bright.
        std::vector<uint16_t> lum = {1000, 30000, 30000}, mask = {65532, 65532, 65532};
        std::vector<uint16_t> src = {40000, 40000, 40000, 50000, 50000, 50000, 50000, 50000, 50000};
        std::vector<uint16_t> dst(src.size(), 0);
        v.width = 1;
        v.height = c.step == 1 ? 1 : 3;
        v.radius = 1;
        v.step = c.step;
        v.luminance = lum.data();
        for (int &h : v.halfWidth)
            h = 1;
        v.zone = 1;
        v.k = c.k;
        v.source = src.data();
        v.dest = dst.data();
        v.mask = mask.data();
        t.starty = 0;
        t.endy = 1;
        MP_Task_calcPixelLocalContrastReduced_split(t);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(dst[ch], c.expected) << c.what;
    }
}

// The interior zone walks eight windows side by side; its sums must be those
// of the one-pixel walk that the border zones use.
TEST_F(LocalContrastTest, InteriorLanesGiveTheBordersResult)
{
    const int W = 61, H = 23, R = 6;
    auto p = record();
    TestKernel::setFlatCurve(*p, 2, 1.0f);
    TestKernel::setLayer(*p, 3, 0.0f, 50.0f);
    MP_setKernelSuperquadricTable(R + 1, p.get());
    MP_LocalContrastVars v;
    TaskFuncParams t{};
    t.params = p.get();
    t.vars = &v;
    MP_RunTableRanges(MP_TaskPre1_calcPixelLocalContrast, t, 65536);
    MP_RunWindowWeightPass(R, 65535.0f / (float)(R * 2 * R));

    const Image src = TestPicture::natural(W, H, 21);
    std::vector<uint16_t> lum((size_t)W * H), mask((size_t)W * H);
    for (size_t i = 0; i < lum.size(); ++i) {
        lum[i] = src.data[3 * i + 1];
        mask[i] = (uint16_t)(i % 7 == 0 ? 100 : 60000); // a few pixels skip the window
    }
    v.width = W;
    v.height = H;
    v.radius = R;
    v.step = 2;
    v.luminance = lum.data();
    MP_SetWindowHalfWidths(v, p.get());
    v.k = 3.0f;
    v.source = src.data.data();
    v.mask = mask.data();
    MP_calcPrepareGeometry(W, H, 4, p.get());
    v.tail = MP_MakePixelTail(p.get(), 3);
    t.starty = 0;
    t.endy = H;
    for (MP_TaskFunc pass : {MP_Task_calcPixelLocalContrastReduced_split, MP_Task_calcPixelLocalContrast}) {
        std::vector<uint16_t> zoned(src.data.size()), walked(src.data.size());
        v.dest = zoned.data();
        pass(t);
        const int zone = v.zone;
        v.zone = W; // every column a border column
        v.dest = walked.data();
        pass(t);
        v.zone = zone;
        EXPECT_EQ(zoned, walked);
        EXPECT_NE(zoned, src.data);
    }
}

// ---------------------------------------------------------------------------
// Whole kernels
// ---------------------------------------------------------------------------

TEST_F(LocalContrastTest, PictureOfOneColourComesBackUnchanged)
{
    const Image flat = [] {
        Image img = TestPicture::uniform(37, 23, 0);
        for (size_t i = 0; i < img.data.size(); i += 3)
            img.data[i] = 30000, img.data[i + 1] = 21000, img.data[i + 2] = 9000;
        return img;
    }();
    for (const char *kernel : {"MP_calcPixelLocalContrast", "MP_calcPixelMaskLocalContrast"})
        for (float strength : {0.0f, 0.7f, 1.0f})
            EXPECT_EQ(apply(kernel, flat, controls(kernel, 0.05f, strength)).data, flat.data)
                << kernel << " strength " << strength;
}

TEST_F(LocalContrastTest, StrengthRaisesOrLowersContrastAroundTheLocalMean)
{
    const Image src = TestPicture::natural(60, 40, 3);
    auto spread = [](const Image &img) {
        double mean, sd;
        TestPicture::stats(img, 1, 0, 0, img.width, img.height, mean, sd);
        return sd;
    };
    const char *kernel = "MP_calcPixelLocalContrast";
    const double base = spread(src);
    EXPECT_GT(spread(apply(kernel, src, controls(kernel, 0.04f, 0.9f))), base);
    EXPECT_LT(spread(apply(kernel, src, controls(kernel, 0.04f, 0.0f))), base);
}

TEST_F(LocalContrastTest, MaskControlsSwitchAtTheirThresholds)
{
    const Image src = TestPicture::natural(48, 32, 5);
    const char *kernel = "MP_calcPixelMaskLocalContrast";
    auto with = [&](int slot, float value) {
        MP_Params p = controls(kernel, 0.04f, 0.8f);
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.1f;
        p.p[slot][0] = value;
        return apply(kernel, src, p).data;
    };
    const auto plain = with(5, 0.0f);
    EXPECT_EQ(with(5, 0.59f), plain);
    EXPECT_NE(with(5, 0.6f), plain);
    EXPECT_EQ(with(6, 0.0001f), plain);
    EXPECT_NE(with(6, 0.0002f), plain);
    const auto shown = with(6, 1.0f);
    for (size_t i = 0; i < shown.size(); i += 3) {
        ASSERT_EQ(shown[i], shown[i + 1]) << "pixel " << i / 3;
        ASSERT_EQ(shown[i], shown[i + 2]) << "pixel " << i / 3;
    }
}

// The window is built for a size that is not rounded down to the loop step,
// so its rows reach past the radius; results must not depend on the spatial
// weights an earlier run left there.
TEST_F(LocalContrastTest, SameBytesWhateverRanBeforeWithAnyThreadsAndBuffers)
{
    const Image src = TestPicture::natural(90, 70, 11);
    for (const char *kernel : {"MP_calcPixelLocalContrast", "MP_calcPixelMaskLocalContrast"}) {
        for (bool full : {false, true}) {
            MP_Params p = controls(kernel, 0.09f, 0.8f);
            if (full) {
                TestKernel::setLayer(p, masked(kernel) ? 8 : 3, 0.0f, 60.0f);
                setLeftGeometry(p, masked(kernel) ? 9 : 4);
            }
            MP_Params w = p;
            TestKernel::buildWindow(kernel, w);
            const int r0 = MP_WindowRadius(500.0f * p.p[0][0], &w);
            ASSERT_GT(w.lx[MP_LX_CENTER], MP_WindowGridRadius(r0, MP_WindowLoopstep(r0, &w))) << "window too small";

            std::fill(std::begin(localexp), std::end(localexp), 0.0f);
            const Image fresh = apply(kernel, src, p, 1);
            EXPECT_NE(fresh.data, src.data) << kernel;
            std::fill(std::begin(localexp), std::end(localexp), 1000.0f);
            EXPECT_EQ(apply(kernel, src, p, 8).data, fresh.data) << kernel << " after other weights";
            MP_Params smooth = *record();
            smooth.p[0][0] = 0.2f;
            smooth.p[1][0] = 0.5f;
            TestKernel::setFlatCurve(smooth, 2, 1.0f);
            TestKernel::setLayer(smooth, 3);
            apply("MP_calcPixelImageSmooth", src, smooth);
            EXPECT_EQ(apply(kernel, src, p, 1, true).data, fresh.data) << kernel << " in place after smoothing";
        }
    }
}

TEST_F(LocalContrastTest, LeavesTheSecondHalfOfItsProgressRange)
{
    const Image src = TestPicture::natural(20, 20, 2);
    for (const char *kernel : {"MP_calcPixelLocalContrast", "MP_calcPixelMaskLocalContrast"}) {
        Image in = src, out = src;
        MP_Params p = controls(kernel, 0.05f, 0.7f);
        TestKernel::buildWindow(kernel, p);
        ASSERT_EQ(MP_UI_executeKernel(kernel, 20, 20, in.pixels(), out.pixels(), 6, 6, &p, -1, 0.2f, 0.4f), 0);
        EXPECT_FLOAT_EQ(_progressstart, 0.4f) << kernel;
        EXPECT_FLOAT_EQ(_progressdelta, 0.2f) << kernel;
    }
}

// Mask, denoised copy, the pre-denoise's scratch buffer (the same size as
// the mask) and the luminance buffer, in the order the driver takes them.
TEST_F(LocalContrastTest, AllocationFailureLeavesTheDestinationUntouched)
{
    const Image src = TestPicture::natural(40, 30, 4);
    const size_t plane = 40 * 30 * 2, image = 40 * 30 * 6;
    const struct {
        size_t size;
        int nth;
    } cases[] = {{plane, 1}, {image, 1}, {plane, 2}, {plane, 3}};
    for (const auto &c : cases) {
        MP_ClearBuffer();
        Image in = src, out = TestPicture::uniform(40, 30, 7);
        MP_Params p = controls("MP_calcPixelLocalContrast", 0.05f, 0.7f);
        TestKernel::buildWindow("MP_calcPixelLocalContrast", p);
        FailingAlloc::Scope fail(c.size, c.nth);
        EXPECT_EQ(MP_calcPixelLocalContrast(40, 30, in.pixels(), out.pixels(), 6, 6, &p), -1)
            << c.size << " #" << c.nth;
        EXPECT_TRUE(FailingAlloc::fired());
        EXPECT_EQ(out.data, TestPicture::uniform(40, 30, 7).data) << c.size << " #" << c.nth;
    }
}

TEST_F(LocalContrastTest, OnePixelWideOrHighPicturesRun)
{
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (auto [w, h] : {std::pair{1, 30}, std::pair{30, 1}, std::pair{1, 1}}) {
            const Image src = TestPicture::natural(w, h, 9);
            for (const char *kernel : {"MP_calcPixelLocalContrast", "MP_calcPixelMaskLocalContrast"}) {
                MP_Params p = controls(kernel, 0.1f, 0.9f);
                if (masked(kernel))
                    p.p[6][0] = 0.5f;
                const Image out = apply(kernel, src, p);
                EXPECT_EQ(out.data.size(), src.data.size());
            }
        }
    }
}

} // namespace
