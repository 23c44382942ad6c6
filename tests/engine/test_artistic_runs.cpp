// Every artistic kernel built on the frame gives the same picture whatever
// the number of tasks, in place or with separate buffers, in both variants,
// in panorama mode and on pictures narrower than its window.
#include "MP_imagepasses.h"
#include "artistic_testing.h"

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ArtisticTesting;

struct KernelCase {
    const char *name;
    int layerSlot;
    std::function<void(MP_Params &)> controls;
};

const std::vector<KernelCase> &kernels()
{
    static const std::vector<KernelCase> list = {
        {"MP_calcPixelPlastics", 3, [](MP_Params &p) { p.p[0][0] = 0.4f, p.p[1][0] = 0.6f, p.p[2][0] = 0.8f; }},
        {"MP_calcPixelWaxPaint", 3, [](MP_Params &p) { p.p[0][0] = 0.4f, p.p[1][0] = 0.6f, p.p[2][1] = 0.1f; }},
        {"MP_calcPixelLightTuner", 3, [](MP_Params &p) { p.p[0][0] = 0.6f, p.p[2][0] = 0.2f; }},
        {"MP_calcPixelAddReflector", 2,
         [](MP_Params &p) { p.p[0][0] = 0.7f, p.p[1][2] = 1.0f, p.p[1][3] = 0.5f; }},
        {"MP_calcPixelSoftRelief", 6,
         [](MP_Params &p) {
             p.p[0][0] = 0.5f, p.p[2][0] = 0.3f, p.p[3][0] = 0.5f, p.p[4][0] = 0.9f, p.p[5][2] = 1.0f;
         }},
        {"MP_calcPixelOilpaint", 1, [](MP_Params &p) { p.p[0][0] = 0.04f; }},
        {"MP_calcPixelPsycho", 4,
         [](MP_Params &p) {
             p.p[0][0] = 0.3f, p.p[1][0] = 0.8f, p.p[2][0] = 0.4f;
             TestKernel::setFlatCurve(p, 3, 0.7f);
         }},
        {"MP_calcPixelC64", 1, [](MP_Params &p) { p.p[0][0] = 0.2f; }},
        {"MP_calcPixelPencilPaint", 3,
         [](MP_Params &p) {
             p.p[0][0] = 0.6f, p.p[1][0] = 0.3f;
             TestKernel::setFlatCurve(p, 2, 0.8f);
         }},
        {"MP_calcPixelColorPencilPaint", 3,
         [](MP_Params &p) {
             p.p[0][0] = 0.6f, p.p[1][0] = 0.3f;
             TestKernel::setFlatCurve(p, 2, 0.8f);
         }},
        {"MP_calcPixelComicPaint", 5,
         [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[4][2] = 1.0f; }},
        {"MP_calcPixelDoppler", 3, // radius 10
         [](MP_Params &p) {
             p.p[0][0] = 1.0f, p.p[1][0] = 0.5f;
             TestKernel::setFlatCurve(p, 2, 0.9f);
         }},
        {"MP_calcPixelNeonLight", 4,
         [](MP_Params &p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][2] = 0.8f; }},
        {"MP_calcPixelPopart", 5,
         [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.2f, p.p[2][0] = 0.7f, p.p[3][0] = 0.5f; }},
        {"MP_calcPixelHalftone", 3, [](MP_Params &p) { p.p[0][0] = 0.1f, p.p[1][0] = 0.9f, p.p[2][0] = 0.3f; }},
        {"MP_calcPixelBubble", 3,
         [](MP_Params &p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.3f, p.p[2][0] = 0.2f, p.p[2][1] = 0.7f; }},
        {"MP_calcPixelDissolve", 3, [](MP_Params &p) { p.p[0][0] = 0.05f, p.p[1][0] = 0.1f, p.p[2][0] = 0.5f; }},
        {"MP_calcPixelHatching", 4,
         [](MP_Params &p) { p.p[0][0] = 0.4f, p.p[1][0] = 0.5f, p.p[2][0] = 0.7f, p.p[3][0] = 1.0f; }},
    };
    return list;
}

class ArtisticRunsTest : public ArtisticTest
{
};

// check(kernel, picture, record) for every kernel, picture and variant:
// 0 reduced, 1 full (a blend mode at 60 %), 2 reduced in panorama mode.
template <size_t N, class Check>
void eachVariant(const std::vector<KernelCase> &list, const Image (&pictures)[N], Check &&check)
{
    for (const KernelCase &k : list)
        for (int variant = 0; variant < 3; ++variant)
            for (const Image &src : pictures) {
                SCOPED_TRACE(testing::Message() << k.name << " variant " << variant << " " << src.width << "x"
                                                << src.height);
                MP_Params p = record(k.layerSlot);
                k.controls(p);
                if (variant == 1)
                    TestKernel::setLayer(p, k.layerSlot, 9.0f, 60.0f);
                MP_UI_SetPanoramaMode(variant == 2);
                check(k.name, src, p);
            }
}

TEST_F(ArtisticRunsTest, SameResultForAnyTaskCountAndBuffer)
{
    const Image pictures[] = {TestPicture::natural(45, 31, 11), brightSquare(3, 40), brightSquare(70, 2)};
    eachVariant(kernels(), pictures, [](const char *name, const Image &src, const MP_Params &p) {
        const Image one = apply(name, src, p, 1);
        EXPECT_EQ(firstDifference(apply(name, src, p, 8), one), -1);
        EXPECT_EQ(firstDifference(apply(name, src, p, 3, true), one), -1);
        EXPECT_NE(firstDifference(one, src), -1);
    });
}

// The painting drivers grow their regions and polygons on one thread and
// fill the weight rows themselves: the same picture for any task count, in
// place, in a second run and after another run left other weights behind.
TEST_F(ArtisticRunsTest, RegionAndPolygonPaintingRepeatExactly)
{
    const std::vector<KernelCase> painters = {
        {"MP_calcPixelPainting", 2, [](MP_Params &p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.2f; }},
        {"MP_calcPixelOelbild", 4,
         [](MP_Params &p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.4f, p.p[3][0] = 0.7f; }},
        {"MP_calcPixelPolygonize", 8,
         [](MP_Params &p) {
             p.p[0][0] = 0.15f, p.p[1][0] = 0.3f, p.p[2][0] = 0.5f, p.p[4][0] = 0.6f, p.p[5][0] = 0.5f;
             p.p[6][0] = 0.02f, p.p[7][2] = 0.9f;
         }},
    };
    const Image pictures[] = {TestPicture::natural(45, 31, 11), TestPicture::natural(3, 40, 12),
                              TestPicture::natural(70, 2, 13)};
    eachVariant(painters, pictures, [](const char *name, const Image &src, const MP_Params &p) {
        std::fill(localexp, localexp + 2 * MP_LOCALEXP_SIDE, 0.0f);
        const Image one = apply(name, src, p, 1);
        EXPECT_NE(firstDifference(one, src), -1);
        std::fill(localexp, localexp + 2 * MP_LOCALEXP_SIDE, 1000.0f);
        EXPECT_EQ(firstDifference(apply(name, src, p, 8), one), -1);
        EXPECT_EQ(firstDifference(apply(name, src, p, 3, true), one), -1);
        EXPECT_EQ(firstDifference(apply(name, src, p, 1), one), -1);
    });
}

// A picture with no rows or columns answers 0 and writes nothing.
TEST_F(ArtisticRunsTest, EmptyPictureAnswersZero)
{
    uint16_t pixel[3] = {1, 2, 3};
    for (const KernelCase &k : kernels()) {
        MP_Params p = record(k.layerSlot);
        k.controls(p);
        EXPECT_EQ(MP_UI_executeKernel(k.name, 0, 5, pixel, pixel, 6, 6, &p, -1, 0, 1), 0) << k.name;
        EXPECT_EQ(MP_UI_executeKernel(k.name, 5, 0, pixel, pixel, 6, 6, &p, -1, 0, 1), 0) << k.name;
        EXPECT_EQ(pixel[0] + pixel[1] + pixel[2], 6);
    }
}

} // namespace
