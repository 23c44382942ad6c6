// Non-local-means detail sharpening: what the four sharpening drivers do to
// pictures. Their shared arithmetic, in-place runs and thread counts are
// tested with the denoise drivers (test_nlm.cpp, test_masknlm.cpp).
#include "MP_calc.h"
#include "MP_runtime.h"
#include "failing_alloc.h"
#include "kernelparams.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TestPicture::Image;

struct Kernel {
    const char *name;
    int spline, layer;
    float quality; // catalogue default
};

const Kernel kHD{"MP_calcPixelHDLumSharpen", 2, 3, 0.223f};
const Kernel kUHD{"MP_calcPixelUHDLumSharpen", 2, 3, 0.5f};
const Kernel kMasked{"MP_calcPixelMaskHDLumSharpen", 7, 8, 0.223f};
const Kernel kColour{"MP_calcPixelHDSharpen", 2, 3, 0.223f};
const Kernel kAll[] = {kHD, kUHD, kMasked, kColour};

using NlmSharpenTest = FailingAlloc::Test;

// The catalogue's record at the given strength; the masked operator's mask
// controls at their defaults (details 0.5, smoothing 5 px, no brightness
// term, not inverted, not shown).
MP_Params record(const Kernel &k, const Image &img, float strength, float quality)
{
    MP_Params p = *TestKernel::makeParams(img.width, img.height);
    p.p[0][0] = strength;
    p.p[1][0] = quality;
    if (k.spline == 7) {
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.1f;
        p.p[4][0] = 0.5f;
    }
    TestKernel::setFlatCurve(p, k.spline);
    TestKernel::setLayer(p, k.layer);
    return p;
}

Image run(const Kernel &k, Image src, MP_Params p)
{
    Image dst = TestPicture::uniform(src.width, src.height, 0);
    EXPECT_EQ(TestKernel::run(k.name, src, dst, p), 0) << k.name;
    return dst;
}

using TestPicture::roundTrip;

TEST_F(NlmSharpenTest, StepEdgeGainsContrastOnBothSides)
{
    const Image src = TestPicture::stepEdge(48, 32, 24, 20000, 40000);
    for (const Kernel &k : kAll) {
        Image out = run(k, src, record(k, src, 1.0f, k.quality));
        for (int y = 0; y < src.height; ++y)
            for (int c = 0; c < 3; ++c) {
                ASSERT_LT(out.at(23, y, c), roundTrip(20000)) << k.name << " row " << y;
                ASSERT_GT(out.at(24, y, c), roundTrip(40000)) << k.name << " row " << y;
            }
        // Far from the edge nothing changes.
        EXPECT_NEAR(out.at(0, 0, 1), 20000, 1) << k.name;
        EXPECT_NEAR(out.at(47, 31, 1), 40000, 1) << k.name;
    }
}

TEST_F(NlmSharpenTest, FlatPictureComesBackWithinOneUnit)
{
    const Image src = TestPicture::uniform(40, 30, 30001);
    for (const Kernel &k : kAll) {
        const Image out = run(k, src, record(k, src, 1.0f, 1.0f));
        for (size_t i = 0; i < out.data.size(); ++i)
            ASSERT_NEAR(out.data[i], 30001, 1) << k.name << " sample " << i;
    }
}

TEST_F(NlmSharpenTest, QualityPositionPicksTheRadiusTableEntry)
{
    // trunc(9 q + 0.1): 0.215 and 0.30 give index 2, 0.205 index 1; any
    // position beyond the slider's end acts as its end.
    const Image src = TestPicture::natural(40, 30, 31, 2500.0f);
    for (const Kernel &k : kAll) {
        const auto at = [&](float q) { return run(k, src, record(k, src, 1.0f, q)).data; };
        const auto two = at(0.215f);
        EXPECT_EQ(at(0.30f), two) << k.name;
        EXPECT_NE(at(0.205f), two) << k.name;
        EXPECT_EQ(at(7.0f), at(1.0f)) << k.name;
    }
}

TEST_F(NlmSharpenTest, ColourKernelKeepsGreyGrey)
{
    Image src = TestPicture::natural(50, 40, 32, 2500.0f);
    for (size_t i = 0; i < src.data.size(); i += 3)
        src.data[i] = src.data[i + 2] = src.data[i + 1];
    const Image out = run(kColour, src, record(kColour, src, 1.0f, kColour.quality));
    EXPECT_NE(out.data, src.data);
    for (size_t i = 0; i < out.data.size(); i += 3) {
        ASSERT_EQ(out.data[i], out.data[i + 1]) << "pixel " << i / 3;
        ASSERT_EQ(out.data[i + 2], out.data[i + 1]) << "pixel " << i / 3;
    }
}

TEST_F(NlmSharpenTest, MaskedFlatPictureIsUnchangedAndShowsItsEmptyMask)
{
    // A flat picture's mask stretches to 0 everywhere: nothing is blended,
    // the shown mask is black, the inverted one white up to the integer
    // steps of the overlay.
    const Image src = TestPicture::uniform(40, 30, 23456);
    MP_Params p = record(kMasked, src, 1.0f, kMasked.quality);
    EXPECT_EQ(run(kMasked, src, p).data, src.data);

    struct Case {
        float invert;
        int lo, hi;
    } cases[] = {{0.0f, 0, 0}, {0.59f, 0, 0}, {0.6f, 65526, 65531}, {1.0f, 65526, 65531}};
    p.p[6][0] = 1.0f;
    for (const Case &c : cases) {
        p.p[5][0] = c.invert;
        const Image out = run(kMasked, src, p);
        for (size_t i = 0; i < out.data.size(); ++i) {
            ASSERT_GE(out.data[i], c.lo) << "inversion " << c.invert << " sample " << i;
            ASSERT_LE(out.data[i], c.hi) << "inversion " << c.invert << " sample " << i;
        }
    }
}

TEST_F(NlmSharpenTest, MissingScratchBufferReturnsMinusOneAndLeavesTheDestination)
{
    const Image src = TestPicture::natural(30, 20, 33);
    const size_t px = (size_t)src.width * src.height;
    for (const Kernel &k : {kHD, kUHD, kColour}) {
        MP_ClearBuffer();
        Image in = src, dst = TestPicture::uniform(src.width, src.height, 4321);
        MP_Params p = record(k, src, 1.0f, k.quality);
        FailingAlloc::Scope fail(px * (k.name == kColour.name ? 12 : 16));
        EXPECT_EQ(TestKernel::run(k.name, in, dst, p), -1) << k.name;
        EXPECT_TRUE(FailingAlloc::fired()) << k.name;
        EXPECT_EQ(dst.data, TestPicture::uniform(src.width, src.height, 4321).data) << k.name;
    }
}

} // namespace
