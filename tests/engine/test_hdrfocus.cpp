// Focus-stack weights, the single-threaded neighbourhood weights and the
// box blur of a weight map, run by name through the dispatcher.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "kernels/weightmap/MP_hdrweights.h"
#include "hdr_testing.h"

#include <cmath>
#include <random>

namespace {

using namespace HDRTest;

const char *const kFocus[] = {"MP_calcPixelHDRfocusstacklin",        "MP_calcPixelHDRfocusstacklum",
                              "MP_calcPixelHDRfocusstackrgb",        "MP_calcPixelHDRfocusstackvar",
                              "MP_calcPixelHDRfocusstackmse",        "MP_calcPixelHDRfocusstackmce",
                              "MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackpyramidmce"};
const char *const kSingle[] = {"MP_calcPixelHDRdistance", "MP_calcPixelHDRrgrbgb", "MP_calcPixelHDRgradient",
                               "MP_calcPixelHDRentropy"};

class FocusWeights : public Fixture {};
class SingleThreadedWeights : public Fixture {};
class WeightBlur : public Fixture {};

TEST(FocusThreshold, FollowsImageSizeAndRadius)
{
    // 12 megapixels divide by 12^e; exponent 0 keeps the value.
    EXPECT_FLOAT_EQ(CalcThresholdByResolution(4000, 3000, 1.0f, 0.45f, 0.75f), 1.0f / powf(12.0f, 0.45f));
    EXPECT_FLOAT_EQ(CalcThresholdByResolution(4000, 3000, 1.0f, 0.0f, 0.75f), 1.0f);
    // Small pictures are not raised; the radius slider scales 3.625 .. 0.55.
    EXPECT_FLOAT_EQ(CalcThresholdByResolution(800, 600, 1.0f, 0.45f, 0.0f), 3.625f);
    EXPECT_FLOAT_EQ(CalcThresholdByResolution(800, 600, 1.0f, 0.45f, 1.0f), 0.55f);
    // 2.5 gigapixels: the pixel count does not wrap.
    EXPECT_FLOAT_EQ(CalcThresholdByResolution(50000, 50000, 1.0f, 0.5f, 0.75f), 0.02f);
    EXPECT_EQ(CalcFocusScaling(123, 45, 10.0f, 0.3f), 1.0f);
}

TEST_F(FocusWeights, FlatExposureHasNoSharpness)
{
    Image img = TestPicture::uniform(37, 29, 31000);
    for (const char *k : kFocus) {
        auto p = params(img, 0.1f, 0.5f, 1.0f, 0.0f);
        EXPECT_TRUE(allEqual(run(k, img, *p, 5), 1)) << k;
    }
}

// One white pixel in black, a 3 x 3 window: the pixel is 8/9 of the range
// from the window mean, its eight neighbours 1/9.
TEST_F(FocusWeights, LinMeasuresDistanceFromTheWindowMean)
{
    Image img = TestPicture::uniform(64, 48, 0);
    const int cx = 20, cy = 17;
    for (int c = 0; c < 3; ++c)
        img.at(cx, cy, c) = 65535;
    Map maps[2];
    for (int t = 0; t < 2; ++t) {
        MP_UI_SetIdealThreadCount(t == 0 ? 1 : 8);
        auto p = params(img, 0.0f, 0.5f, 0.5f, 0.0f);
        for (short &l : p->lx)
            l = 0;
        p->lx[MP_LX_CENTER - 1] = p->lx[MP_LX_CENTER] = p->lx[MP_LX_CENTER + 1] = 1;
        maps[t].assign((size_t)img.width * img.height, 0);
        ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelHDRfocusstacklin", img.width, img.height, img.pixels(),
                                      maps[t].data(), 6, 2, p.get(), -1, 0, 1),
                  0);
    }
    EXPECT_EQ(maps[0], maps[1]);
    const Map &m = maps[0];
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint16_t v = m[(size_t)y * img.width + x];
            if (x == cx && y == cy)
                EXPECT_EQ(v, 58249);
            else if (std::abs(x - cx) <= 1 && std::abs(y - cy) <= 1)
                EXPECT_NEAR(v, 7282, 1) << x << "," << y;
            else
                ASSERT_EQ(v, 1) << x << "," << y;
        }
}

// The threshold reaches every pixel: W m - theta below 0 is the code 1.
TEST_F(FocusWeights, ThresholdLowersEveryWeight)
{
    Image img = randomPicture(30, 22, 8);
    for (const char *k : {"MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstacklum"}) {
        auto none = params(img, 0.75f, 0.5f, 0.5f, 0.0f);
        auto some = params(img, 0.75f, 0.5f, 0.5f, 1.0f);
        const Map a = run(k, img, *none, 37), b = run(k, img, *some, 37);
        int lower = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_LE(b[i], a[i]) << k;
            lower += b[i] < a[i];
        }
        EXPECT_GT(lower, 0) << k;
    }
}

// The pyramid averages the codes of three levels; pictures whose sides are
// below 4 reuse the half level's map for the quarter.
TEST_F(FocusWeights, PyramidOfTinyPictures)
{
    for (auto [w, h] : {std::pair{5, 3}, {2, 2}, {1, 1}, {7, 1}}) {
        Image img = randomPicture(w, h, 21);
        for (const char *k : {"MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackpyramidmce"}) {
            auto p = params(img, 0.04f, 0.5f, 0.5f, 0.0f);
            EXPECT_FALSE(anyEqual(run(k, img, *p, 2), 0)) << k << " " << w << "x" << h;
        }
    }
}

TEST_F(FocusWeights, BufferFailureLeavesTheMapUntouched)
{
    Image img = randomPicture(27, 19, 9);
    const size_t n = (size_t)img.width * img.height;
    const struct {
        const char *kernel;
        size_t bytes;
        int nth;
    } cases[] = {
        {"MP_calcPixelHDRfocusstacklin", n * 2, 1},
        {"MP_calcPixelHDRfocusstackrgb", n * 8, 1},
        {"MP_calcPixelHDRfocusstackpyramidmse", n * 8, 1}, // level buffer
        {"MP_calcPixelHDRfocusstackpyramidmse", n * 4, 1}, // accumulator
        {"MP_calcPixelHDRfocusstackpyramidmce", n * 8, 2}, // scratch planes
        {"MP_calcPixelHDRdistance", n * 4, 1},
        {"MP_calcPixelHDRentropy", n * 4, 1},
        {"MP_calcPixelHDRlinBlurHorVer", (size_t)img.width * 8, 1}, // column sums
        {"MP_calcPixelHDRlinBlurHorVer", n * 2, 1},                 // intermediate plane
    };
    for (const auto &c : cases) {
        MP_ClearBuffer();
        auto p = params(img, 0.06f);
        p->p[0][0] = std::string(c.kernel) == "MP_calcPixelHDRlinBlurHorVer" ? 4.0f : 0.06f;
        p->p[1][0] = 2.0f;
        Map map(n, 999);
        int result = 0;
        {
            FailingAlloc::Scope fail(c.bytes, c.nth);
            result = runInto(c.kernel, img, *p, 3, map);
            EXPECT_TRUE(FailingAlloc::fired()) << c.kernel << " " << c.bytes;
        }
        EXPECT_EQ(result, -1) << c.kernel << " " << c.bytes;
        EXPECT_TRUE(allEqual(map, 999)) << c.kernel;
    }
}

// On random pictures no focus or single-threaded kernel writes the code 0,
// every pixel is written, and the thread count changes nothing.
TEST_F(FocusWeights, EveryPixelGetsANonZeroCode)
{
    Image img = randomPicture(41, 33, 14);
    std::vector<const char *> kernels(std::begin(kFocus), std::end(kFocus));
    kernels.insert(kernels.end(), std::begin(kSingle), std::end(kSingle));
    for (const char *k : kernels)
        for (float radius : {0.0f, 0.06f}) {
            auto p = params(img, radius, 0.4f, 0.9f, 0.05f, 0.7f);
            MP_UI_SetIdealThreadCount(1);
            const Map one = run(k, img, *p, (int)(50 * radius));
            MP_UI_SetIdealThreadCount(8);
            const Map eight = run(k, img, *p, (int)(50 * radius));
            EXPECT_FALSE(anyEqual(one, 0)) << k << " " << radius;
            EXPECT_EQ(one, eight) << k << " " << radius;
        }
}

// ---------------------------------------------------------------------------
// Single-threaded members
// ---------------------------------------------------------------------------

TEST_F(SingleThreadedWeights, RunByNameAfterTheListedKernels)
{
    EXPECT_EQ(MP_GetKernelPosition("MP_calcPixelHDRdistance"), 286);
    EXPECT_EQ(MP_GetKernelPosition("MP_calcPixelHDRentropy"), 289);
    MP_Params p{};
    p.p[0][0] = 0.2f;
    p.previewscalingfactor = 1.0f;
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelHDRgradient", &p), MP_UI_getKernelSize("MP_calcPixelHDRlinear", &p));
}

TEST_F(SingleThreadedWeights, UniformPictureHasNoGradient)
{
    Image img = TestPicture::uniform(23, 17, 40000);
    for (float radius : {0.0f, 0.06f}) {
        auto p = params(img, radius);
        EXPECT_TRUE(allEqual(run("MP_calcPixelHDRgradient", img, *p, 3), 1)) << radius;
    }
}

// The gradient member at radius 1 against its definition: the four direct
// neighbours and the pixel itself, spatial factor exp(-(kx^2 + ky^2)).
TEST_F(SingleThreadedWeights, GradientMatchesItsDefinition)
{
    Image img = randomPicture(8, 6, 15);
    auto p = params(img, 0.0f, 0.5f, 0.5f, 0.3f);
    const Map m = run("MP_calcPixelHDRgradient", img, *p, 1);
    const float w = 1.0f / 3.0f;
    auto lum = [&](int x, int y) {
        return (float)img.at(x, y, 0) / 65535.0f * w + (float)img.at(x, y, 1) / 65535.0f * w +
               (float)img.at(x, y, 2) / 65535.0f * w;
    };
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const float l0 = lum(x, y);
            float D = 0, G[3] = {0, 0, 0};
            for (int ky = std::max(-1, -y); ky <= std::min(1, img.height - 1 - y); ++ky)
                for (int kx = std::max(-1, -x); kx <= std::min(1, img.width - 1 - x); ++kx) {
                    // lx of radius 1 is 1 on every row: the full 3 x 3 square.
                    const float e = expf(-(float)(kx * kx + ky * ky) * 1.0f) / (fabsf(l0 - lum(x + kx, y + ky)) + 0.001f);
                    D += e;
                    for (int c = 0; c < 3; ++c)
                        G[c] += (float)std::abs(img.at(x + kx, y + ky, c) - img.at(x, y, c)) / 65535.0f * e;
                }
            float v = (1.0f - fabsf(0.3f - l0)) * (G[0] / D * w + G[1] / D * w + G[2] / D * w);
            v = std::clamp(v, 0.0f, 1.0f);
            ASSERT_EQ(m[(size_t)y * img.width + x], (uint16_t)(int)(v * 65534.0f + 1.0f)) << x << "," << y;
        }
}

TEST_F(SingleThreadedWeights, ProgressStartsAtTheGivenStartInEveryPass)
{
    Image img = randomPicture(9, 7, 16);
    for (const char *k : kSingle) {
        auto p = params(img, 0.0f);
        MP_setKernelSuperquadricTable(1, p.get());
        Map map((size_t)img.width * img.height, 0);
        MP_UI_ResetGlobalCalculationProgress();
        // Fewer than 100,000 rows: only row 0 reports.
        ASSERT_EQ(MP_UI_executeKernel(k, img.width, img.height, img.pixels(), map.data(), 6, 2, p.get(), 0, 0.25f,
                                      0.5f),
                  0);
        EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.25f) << k;
    }
}

// ---------------------------------------------------------------------------
// Box blur
// ---------------------------------------------------------------------------

// The box of the offsets -r + 1 .. +r, columns clamped or wrapped, rows
// clamped, q = trunc(65536 / 2r).
Map boxReference(const Map &src, int w, int h, int r, bool wrap)
{
    const uint64_t q = 65536 / (2 * r);
    auto box = [&](uint64_t s) { return (uint16_t)(((s >> 8) * q) >> 8); };
    Map mid(src.size()), out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint64_t s = 0;
            for (int o = -r + 1; o <= r; ++o) {
                const int c = wrap ? ((x + o) % w + w) % w : std::clamp(x + o, 0, w - 1);
                s += src[(size_t)y * w + c];
            }
            mid[(size_t)y * w + x] = box(s);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint64_t s = 0;
            for (int o = -r + 1; o <= r; ++o)
                s += mid[(size_t)std::clamp(y + o, 0, h - 1) * w + x];
            out[(size_t)y * w + x] = box(s);
        }
    return out;
}

Map randomMap(int w, int h, uint32_t seed)
{
    Map m((size_t)w * h);
    std::mt19937 rng(seed);
    for (uint16_t &v : m)
        v = (uint16_t)(rng() & 0xFFFF);
    return m;
}

int blur(Map &src, Map &dst, int w, int h, float total, float passes, unsigned int bytesOut = 2)
{
    MP_Params p{};
    p.p[0][0] = total;
    p.p[1][0] = passes;
    return MP_UI_executeKernel("MP_calcPixelHDRlinBlurHorVer", w, h, src.data(), dst.data(), 2, bytesOut, &p, -1,
                               0.0f, 1.0f);
}

TEST_F(WeightBlur, ConstantMapLosesOnlyTheTruncation)
{
    for (auto [total, expected] : {std::pair{4.0f, 65472}, {2.0f, 65408}}) {
        Map src((size_t)20 * 10, 65535), dst(src.size(), 0);
        ASSERT_EQ(blur(src, dst, 20, 10, total, 2.0f), 0);
        EXPECT_TRUE(allEqual(dst, (uint16_t)expected)) << total;
    }
}

TEST_F(WeightBlur, RandomMapIsTheBoxOfItsNeighbours)
{
    const int w = 23, h = 14;
    for (int wrap : {0, 1}) {
        MP_UI_SetPanoramaMode(wrap);
        const Map original = randomMap(w, h, 3 + wrap);
        // Separate buffers: every pass reads the source again.
        Map src = original, dst(original.size(), 0);
        ASSERT_EQ(blur(src, dst, w, h, 6.0f, 2.0f), 0);
        EXPECT_EQ(dst, boxReference(original, w, h, 3, wrap)) << wrap;
        EXPECT_EQ(src, original);
        // In place the two passes compound.
        Map inPlace = original;
        ASSERT_EQ(blur(inPlace, inPlace, w, h, 6.0f, 2.0f), 0);
        EXPECT_EQ(inPlace, boxReference(boxReference(original, w, h, 3, wrap), w, h, 3, wrap)) << wrap;
        // A radius beyond the width is cut to width - 1; the rows stay clamped.
        Map wide(original.size(), 0);
        ASSERT_EQ(blur(src, wide, w, h, 100.0f, 1.0f), 0);
        EXPECT_EQ(wide, boxReference(original, w, h, w - 1, wrap)) << wrap;
    }
}

TEST_F(WeightBlur, NoPassOrNoRadiusLeavesTheDestination)
{
    Map src = randomMap(12, 9, 5), dst(src.size(), 4242);
    EXPECT_EQ(blur(src, dst, 12, 9, 4.0f, 0.5f), 0);
    EXPECT_EQ(blur(src, dst, 12, 9, 0.4f, 1.0f), 0);
    EXPECT_EQ(blur(src, dst, 12, 9, 4.0f, 0.0f), 0);
    EXPECT_EQ(blur(src, dst, 12, 9, std::nanf(""), 1.0f), 0);
    EXPECT_TRUE(allEqual(dst, 4242));
}

// Whatever the output format says, the intermediate plane holds 16-bit
// entries; a map one pixel wide is returned as it was.
TEST_F(WeightBlur, NarrowMapsAndOutputFormat)
{
    Map src = randomMap(16, 11, 6), a(src.size(), 0), b(src.size(), 0);
    ASSERT_EQ(blur(src, a, 16, 11, 4.0f, 2.0f, 2), 0);
    ASSERT_EQ(blur(src, b, 16, 11, 4.0f, 2.0f, 1), 0);
    EXPECT_EQ(a, b);
    Map column = randomMap(1, 11, 7), out(column.size(), 0);
    ASSERT_EQ(blur(column, out, 1, 11, 4.0f, 2.0f), 0);
    EXPECT_EQ(out, column);
}

// 182 x 182 samples in every window: sums of 65535-level terms pass 2^31
// and must not wrap.
TEST_F(FocusWeights, WindowSumsBeyondThirtyTwoBits)
{
    const int side = 182;
    Image img = TestPicture::uniform(side, side, 65535);
    for (int c = 0; c < 3; ++c)
        img.at(side / 2, side / 2, c) = 0;
    auto p = params(img, 10.0f, 1.0f, 0.5f, 0.0f, 1.0f);
    for (short &l : p->lx)
        l = 500;
    Map map((size_t)side * side, 0);
    ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelHDRfocusstacklin", side, side, img.pixels(), map.data(), 6, 2,
                                  p.get(), -1, 0, 1),
              0);
    // The black pixel lies the full range below the window mean.
    EXPECT_GT(map[(size_t)(side / 2) * side + side / 2], 65000);
}

} // namespace
