// Focus blur: an edge-preserving mean over a fixed window, mixed in with
// growing distance from a sharp centre.
#include "artistic_testing.h"

#include "MP_driver.h"
#include "MP_imagepasses.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace ArtisticTesting;

constexpr const char *kFocus = "MP_calcPixelFocus";

MP_Params focus(float radius, float sharpArea = 0.3f, float cx = 0.4f, float cy = 0.6f)
{
    MP_Params p = record(3);
    p.p[0][0] = radius;
    p.p[1][0] = sharpArea;
    p.p[2][0] = cx;
    p.p[2][1] = cy;
    return p;
}

// The reduced pass as the plain rule: every window row limited to the
// picture and to the radius, every pixel alike (no column zones), with the
// tables the run left behind. Returns the expected picture.
Image expectedReduced(const Image &src, MP_Params p)
{
    const int w = src.width, h = src.height;
    const uint32_t wr = (uint32_t)(int)(p.lumr * 16384.0f), wg = (uint32_t)(int)(p.lumg * 16384.0f),
                   wb = (uint32_t)(int)(p.lumb * 16384.0f);
    std::vector<int> lum((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            lum[(size_t)y * w + x] = (int)((src.at(x, y, 0) * wr + src.at(x, y, 1) * wg + src.at(x, y, 2) * wb) >> 14);
    const float vignette = 1.99f * powf(1.0f - p.p[1][0], 0.33f);
    Image out = src;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = lum[(size_t)y * w + x];
            float W = 0, R = 0, G = 0, B = 0;
            forEachWindowSample(w, h, p, x, y, [&](int u, int v) {
                const int K = v - y, P = u - x;
                const float wt = localexp[(size_t)(K + 500) * 1001 + (P + 500)] *
                                 MP_temp4_table[65536 + lum[(size_t)v * w + u] - c];
                W += wt;
                R += wt * (float)src.at(u, v, 0);
                G += wt * (float)src.at(u, v, 1);
                B += wt * (float)src.at(u, v, 2);
            });
            if (!(W > 0.0f))
                continue;
            const float fw = (float)w, fh = (float)h, m = std::min(fw, fh);
            const float ex = ((float)x * (1.0f / fw) - p.p[2][0]) * fw / m;
            const float ey = ((float)y * (1.0f / fh) - p.p[2][1]) * fh / m;
            const float g = 2.0f - fabsf(vignette), g2 = g * g, d = ex * ex + ey * ey + g2;
            const float alpha = (g2 * g2) / (d * d), rest = 1.0f - alpha;
            const float sums[3] = {R, G, B};
            for (int ch = 0; ch < 3; ++ch) {
                const float v = alpha * (float)src.at(x, y, ch) + rest * (sums[ch] / W);
                out.at(x, y, ch) = (uint16_t)std::clamp((int)v, 0, 65535);
            }
        }
    return out;
}

class FocusTest : public ArtisticTest
{
};

// A flat picture stays flat within one unit, in the reduced and the full
// pass, at small and large radii.
TEST_F(FocusTest, FlatPictureStaysFlat)
{
    const Image flat = picture(70, 50, [](int, int, int c) { return 30000 + 1500 * c; });
    for (float radius : {0.05f, 0.2f})
        for (float opacity : {100.0f, 99.99f}) {
            MP_Params p = focus(radius, 0.0f);
            TestKernel::setLayer(p, 3, 0.0f, opacity);
            const Image out = apply(kFocus, flat, p);
            for (size_t i = 0; i < out.data.size(); ++i)
                ASSERT_NEAR(out.data[i], flat.data[i], 1) << radius << " " << opacity << " sample " << i;
        }
}

// The reduced pass cuts each row into border and interior columns; its bytes
// are those of the plain rule, also for a record whose window was built for
// a wider radius (a photo style's), and whatever an earlier run left in the
// spatial table beyond this run's radius.
TEST_F(FocusTest, ReducedPassGivesTheBytesOfThePlainRule)
{
    const Image src = TestPicture::natural(97, 61, 11);
    for (float pixels : {6.0f, 40.0f}) {
        SCOPED_TRACE(pixels);
        MP_Params p = focus(radiusSlider(pixels));
        const Image out = apply(kFocus, src, p);
        TestKernel::buildWindow(kFocus, p);
        EXPECT_EQ(firstDifference(out, expectedReduced(src, p)), -1);
        for (auto [threads, inPlace] : {std::pair{1, true}, {8, false}, {8, true}})
            EXPECT_EQ(firstDifference(apply(kFocus, src, p, threads, inPlace), out), -1);
    }

    // The window of a wider radius, the spatial table poisoned beforehand.
    MP_Params wide = focus(radiusSlider(60.0f));
    TestKernel::buildWindow(kFocus, wide);
    wide.p[0][0] = radiusSlider(9.0f);
    std::fill(std::begin(localexp), std::end(localexp), 1.0e30f);
    Image out = src;
    Image in = src;
    ASSERT_EQ(MP_UI_executeKernel(kFocus, 97, 61, in.pixels(), out.pixels(), 6, 6, &wide, -1, 0.0f, 1.0f), 0);
    EXPECT_EQ(firstDifference(out, expectedReduced(src, wide)), -1);
}

// A run after one of a larger radius gives the same result as before it.
TEST_F(FocusTest, EarlierLargerRunChangesNothing)
{
    const Image src = TestPicture::natural(80, 60, 4);
    const MP_Params small = focus(radiusSlider(7.0f));
    const Image before = apply(kFocus, src, small);
    apply(kFocus, src, focus(radiusSlider(120.0f)));
    EXPECT_EQ(firstDifference(apply(kFocus, src, small), before), -1);
}

// The sharp centre keeps its pixel; far from it (small sharp area) the
// blurred colour takes over (held back by the luminance weights: a
// neighbour of equal luminance weighs 4, one 20000 apart about 1.8).
TEST_F(FocusTest, CentreStaysSharpAndTheRestGoesSoft)
{
    const Image src = picture(90, 90, [](int x, int y, int) { return (x + y) % 2 ? 40000 : 20000; });
    const Image out = apply(kFocus, src, focus(radiusSlider(4.0f), 0.0f, 0.5f, 0.5f));
    EXPECT_NEAR(out.at(45, 45, 0), src.at(45, 45, 0), 200);
    EXPECT_NEAR(out.at(5, 5, 0), 26200, 800);
    EXPECT_NEAR(out.at(6, 5, 0), 33800, 800);
}

// The Lomo style runs the real blur through the kernel table: a fine
// pattern keeps its contrast at the style's centre and loses much of it in
// the corners (measured against the local brightness, which the style's
// vignette lowers there).
TEST_F(FocusTest, LomoStyleSoftensTheCorners)
{
    const Image src = picture(240, 160, [](int x, int y, int) { return (x / 2 + y / 2) % 2 ? 42000 : 18000; });
    MP_Params p = record(4);
    p.p[0][0] = 1.0f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    const Image out = apply("MP_calcPixelStyleLomo", src, p);
    const auto contrast = [&](int x0, int y0) {
        double sum = 0.0, level = 0.0;
        for (int y = y0; y < y0 + 16; ++y)
            for (int x = x0; x < x0 + 16; ++x) {
                sum += std::abs((int)out.at(x + 2, y, 1) - (int)out.at(x, y, 1));
                level += out.at(x, y, 1);
            }
        return sum / level;
    };
    const double centre = contrast(110, 70);
    EXPECT_LT(contrast(4, 4), 0.6 * centre);
    EXPECT_LT(contrast(218, 140), 0.6 * centre);
}

} // namespace
