// Non-local-means filters: the denoise drivers (luminance HD, UHD, HD iter
// and per channel), the sharpening drivers that share their passes
// (luminance HD, UHD and per channel) and the passes.
#include "MP_calc.h"
#include "kernelparams.h"
#include "kernels/denoise/MP_nlm.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using TestPicture::Image;

// Parameter slots of a kernel's curve, layer and geometry controls.
struct Slots {
    int spline, layer, geometry;
};

struct Kernel {
    const char *name;
    Slots slots;
    bool sharpen; // pushes the pixel away from the mean instead of towards it
    bool colour;  // weighs each channel on its own
};

const Kernel kHD{"MP_calcPixelDeNoiseLumHD", {2, 3, 4}, false, false};
const Kernel kUHD{"MP_calcPixelDeNoiseLumUHD", {2, 3, 4}, false, false};
const Kernel kIter{"MP_calcPixelDeNoiseLumIterHD", {3, 4, 5}, false, false};
const Kernel kColour{"MP_calcPixelDeNoiseHD", {2, 3, 4}, false, true};
const Kernel kSharpHD{"MP_calcPixelHDLumSharpen", {2, 3, 4}, true, false};
const Kernel kSharpUHD{"MP_calcPixelUHDLumSharpen", {2, 3, 4}, true, false};
const Kernel kSharpColour{"MP_calcPixelHDSharpen", {2, 3, 4}, true, true};
const Kernel kAll[] = {kHD, kUHD, kIter, kColour, kSharpHD, kSharpUHD, kSharpColour};

// Slider defaults of the operator catalogue.
constexpr float kDefaultStrength = 0.3f;
constexpr float kDefaultQualityHD = 0.223f;
constexpr float kDefaultQualityUHD = 0.5f;

MP_Params makeRecord(const Kernel &k, const Image &img, float strength, float quality)
{
    MP_Params p = *TestKernel::makeParams(img.width, img.height);
    TestKernel::setLayer(p, k.slots.layer);
    TestKernel::setFlatCurve(p, k.slots.spline);
    p.p[0][0] = strength;
    p.p[1][0] = quality;
    return p;
}

// Runs the kernel on a copy of the record, as the execution entry does per
// run, with the geometry count it sets: the number of the last set of the
// geometry slot whose first value is non-zero.
int runInto(const Kernel &k, Image &src, Image &dst, MP_Params p)
{
    p.geometry_needed = 0;
    for (int i = 1; i <= MP_GEOMETRY_SETS; ++i)
        if (p.p[k.slots.geometry][8 * (i - 1)] != 0.0f)
            p.geometry_needed = i;
    return TestKernel::run(k.name, src, dst, p);
}

Image runKernel(const Kernel &k, Image src, const MP_Params &p)
{
    Image dst = TestPicture::uniform(src.width, src.height, 0);
    EXPECT_EQ(runInto(k, src, dst, p), 0) << k.name;
    return dst;
}

unsigned short px(const Image &img, int x, int y, int c) { return img.data[((size_t)y * img.width + x) * 3 + c]; }

using TestPicture::roundTrip;

// A geometry set far outside the image: every pixel keeps opacity 1, but a
// set is active, so the driver takes its full main pass.
void addOutsideGeometry(MP_Params &p, int slot)
{
    const float set[8] = {2.0f, 0.05f, 0.05f, 1.0f, 0.0f, 1.0f, 5.0f, 5.0f};
    for (int i = 0; i < 8; ++i)
        p.p[slot][i] = set[i];
}

class NlmFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_ApplySettingsStartValues(4);
    }
    void TearDown() override { MP_ApplySettingsStartValues(4); }
};

// ---------------------------------------------------------------------------
// The arithmetic, written out plainly per pixel, without tiles or vectors.
// ---------------------------------------------------------------------------

// The denoise and the sharpening differ in the order of operations of h and
// of the clipped patch's index, and in what they do with the mean.
struct Reference {
    const Image &src;
    const MP_Params &prm;
    int K, L;
    bool perChannel, sharpen;
    std::vector<float> plane[4];
    std::vector<float> weight;

    Reference(const Image &s, const MP_Params &p, int k, int l, const Kernel &kernel)
        : src(s), prm(p), K(k), L(l), perChannel(kernel.colour), sharpen(kernel.sharpen), weight(65536)
    {
        const float u = 1.5259022e-5f;
        const size_t n = (size_t)s.width * s.height;
        for (auto &pl : plane)
            pl.resize(n);
        for (size_t i = 0; i < n; ++i) {
            for (int ch = 0; ch < 3; ++ch)
                plane[ch][i] = (float)s.data[3 * i + ch] * u;
            plane[3][i] = p.lumr * plane[0][i] + p.lumg * plane[1][i] + p.lumb * plane[2][i];
        }
        const float st = p.p[0][0], f = p.previewscalingfactor, c = perChannel ? 0.27f : 0.09f;
        const float h = sharpen ? (1.0f - powf(1.0f - f, 0.5f)) * (st * st * f * c) + 0.000001f
                                : 0.000001f + c * (st * st) * f * (1.0f - powf(1.0f - f, 0.5f));
        for (int i = 0; i < 65536; ++i) {
            const float fi = (float)i;
            weight[i] = expf(-(fi * u * fi * u) * (1.0f / (h * h)));
        }
    }

    static float w(int dy, int dx) { return expf(-(float)(dx * dx + dy * dy)); }

    // Weighted sums of the window of (x, y) and their weight sum, distances
    // measured on `dist`.
    float sums(int x, int y, const std::vector<float> &dist, const std::vector<float> *values[3], float out[3]) const
    {
        const int W = src.width, H = src.height;
        const bool interior = x - L - K >= 0 && x + L + K < W && y - L - K >= 0 && y + L + K < H;
        const int KyS = std::max(-K, -y), KyE = std::min(K, H - 1 - y);
        const int KxS = std::max(-K, -x), KxE = std::min(K, W - 1 - x);
        float full = K == 1 ? w(0, 0) + 4.0f * w(1, 0) : w(0, 0) + 4.0f * w(1, 0) + 4.0f * w(1, 1) + 4.0f * w(2, 0);
        const float norm = 65535.0f / full;
        float sW = 0, s[3] = {0, 0, 0};
        const int cy0 = std::max(0, y + KyS - L) - KyS, cy1 = std::min(H - 1, y + KyE + L) - KyE;
        for (int cy = cy0; cy <= cy1; ++cy) {
            const int m = L - std::abs(cy - y);
            const int cx0 = x + std::max(-m, -(x + KxS)), cx1 = x + std::min(m, W - 1 - x - KxE);
            for (int cx = cx0; cx <= cx1; ++cx) {
                float D = 0, sumw = 0;
                for (int dy = KyS; dy <= KyE; ++dy) {
                    const int r = K - std::abs(dy);
                    for (int dx = std::max(-r, KxS); dx <= std::min(r, KxE); ++dx) {
                        const float d = dist[(size_t)(cy + dy) * W + cx + dx] - dist[(size_t)(y + dy) * W + x + dx];
                        D = D + (interior ? w(dy, dx) * norm : w(dy, dx)) * (d * d);
                        sumw = sumw + w(dy, dx);
                    }
                }
                const int idx = interior ? (int)D : sharpen ? (int)(65535.0f / sumw * D) : (int)(D * 65535.0f / sumw);
                const float wt = weight[idx];
                sW += wt;
                for (int c = 0; c < 3; ++c)
                    s[c] += wt * (*values[c])[(size_t)cy * W + cx];
            }
        }
        for (int c = 0; c < 3; ++c)
            out[c] = s[c];
        return sW;
    }

    // One channel of the effect: o the pixel, m the blend curve.
    float effect(float o, float sum, float sW, float m) const
    {
        if (!sharpen)
            return o * (1.0f - m) + (sum / sW) * m;
        if (perChannel)
            return o * (1.0f - m) + (2.0f * o - sum / sW) * m;
        const float S = 2.0f * o - (1.0f / sW) * sum;
        return o * (1.0f - m) + (S + (S - o) * 0.2f) * m;
    }

    Image run() const
    {
        Image out = TestPicture::uniform(src.width, src.height, 0);
        const std::vector<float> *rgb[3] = {&plane[0], &plane[1], &plane[2]};
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x) {
                float sum[3], sW[3];
                if (perChannel) {
                    for (int c = 0; c < 3; ++c) {
                        const std::vector<float> *same[3] = {&plane[c], &plane[c], &plane[c]};
                        float a[3];
                        sW[c] = sums(x, y, plane[c], same, a);
                        sum[c] = a[0];
                    }
                } else {
                    sW[0] = sW[1] = sW[2] = sums(x, y, plane[3], rgb, sum);
                }
                const size_t p = (size_t)y * src.width + x;
                const float c0[3] = {plane[0][p], plane[1][p], plane[2][p]};
                const float lum = prm.lumr * c0[0] + prm.lumg * c0[1] + prm.lumb * c0[2];
                const float m = MP_temp2_table[(int)(65535.0f * lum) & 0xFFFF];
                for (int c = 0; c < 3; ++c) {
                    const float v = effect(c0[c], sum[c], sW[c], m);
                    out.at(x, y, c) = (unsigned short)std::clamp((int)(65535.0f * v), 0, 65535);
                }
            }
        return out;
    }
};

// A curve that rises from 0.3 to 1: the blend amount varies with luminance.
void setRisingCurve(MP_Params &p, int slot)
{
    const float ys[6] = {0.3f, 0.45f, 0.6f, 0.75f, 0.9f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[slot][2 * i] = 0.2f * (float)i;
        p.p[slot][2 * i + 1] = ys[i];
    }
}

struct ExactCase {
    Kernel kernel;
    int width, height;
    float quality; // q = 0 -> K 1, L 1; 0.223 -> K 2, L 3; 1 -> K 2, L 10 (UHD L 20)
    int threads;
    int K, L;
    float previewScale = 1.0f; // below 1 the denoise and the sharpening form h in their own orders
};

class NlmExactTest : public NlmFilterTest, public ::testing::WithParamInterface<ExactCase>
{
};

TEST_P(NlmExactTest, MatchesThePlainPerPixelArithmetic)
{
    const ExactCase &tc = GetParam();
    MP_UI_SetIdealThreadCount(tc.threads);
    const Image src = TestPicture::natural(tc.width, tc.height, 77, 2500.0f);
    MP_Params p = makeRecord(tc.kernel, src, 0.8f, tc.quality);
    p.previewscalingfactor = tc.previewScale;
    setRisingCurve(p, tc.kernel.slots.spline);
    const Image got = runKernel(tc.kernel, src, p);
    // The mask table of this run stays in place after the driver returns.
    const Image want = Reference(src, p, tc.K, tc.L, tc.kernel).run();
    int mismatches = 0;
    for (size_t i = 0; i < got.data.size() && mismatches < 5; ++i)
        if (got.data[i] != want.data[i]) {
            ADD_FAILURE() << "sample " << i << " (pixel " << i / 3 % tc.width << "," << i / 3 / tc.width
                          << "): " << got.data[i] << " != " << want.data[i];
            ++mismatches;
        }
}

INSTANTIATE_TEST_SUITE_P(
    NlmExact, NlmExactTest,
    ::testing::Values(ExactCase{kHD, 97, 71, 0.0f, 3, 1, 1}, ExactCase{kHD, 97, 71, kDefaultQualityHD, 4, 2, 3},
                      ExactCase{kHD, 90, 80, 1.0f, 1, 2, 10}, ExactCase{kHD, 9, 6, 1.0f, 4, 2, 10},
                      ExactCase{kHD, 1, 1, kDefaultQualityHD, 2, 2, 3},
                      ExactCase{kUHD, 70, 60, 0.0f, 3, 2, 11}, ExactCase{kIter, 80, 50, 1.0f, 2, 1, 10},
                      ExactCase{kColour, 83, 41, kDefaultQualityHD, 3, 2, 3},
                      ExactCase{kColour, 83, 41, 0.0f, 1, 1, 1}, ExactCase{kColour, 5, 30, 1.0f, 2, 2, 10},
                      ExactCase{kSharpHD, 97, 71, 0.0f, 3, 1, 1}, ExactCase{kSharpHD, 97, 71, kDefaultQualityHD, 4, 2, 3},
                      ExactCase{kSharpHD, 9, 6, 1.0f, 4, 2, 10}, ExactCase{kSharpHD, 1, 1, kDefaultQualityHD, 2, 2, 3},
                      ExactCase{kSharpUHD, 70, 60, kDefaultQualityUHD, 3, 2, 15},
                      ExactCase{kSharpColour, 83, 41, kDefaultQualityHD, 3, 2, 3},
                      ExactCase{kSharpColour, 5, 30, 1.0f, 2, 2, 10},
                      ExactCase{kHD, 60, 50, kDefaultQualityHD, 2, 2, 3, 0.37f},
                      ExactCase{kSharpHD, 60, 50, kDefaultQualityHD, 2, 2, 3, 0.37f},
                      ExactCase{kSharpColour, 60, 50, kDefaultQualityHD, 2, 2, 3, 0.37f},
                      // Columns (luminance) and rows (colour) of several 128-pixel runs.
                      ExactCase{kHD, 23, 300, kDefaultQualityHD, 3, 2, 3}, ExactCase{kSharpHD, 19, 290, 0.0f, 2, 1, 1},
                      ExactCase{kColour, 300, 17, kDefaultQualityHD, 3, 2, 3},
                      ExactCase{kSharpColour, 290, 15, 0.0f, 2, 1, 1}));

// ---------------------------------------------------------------------------
// Behaviour on pictures
// ---------------------------------------------------------------------------

// Channel c of out has at most maxRatio of the noise of src, and a mean
// within 1 % of it.
void expectDenoised(const Image &src, const Image &out, int c, double maxRatio, const std::string &what)
{
    double m0, s0, m1, s1;
    TestPicture::stats(src, c, 0, 0, src.width, src.height, m0, s0);
    TestPicture::stats(out, c, 0, 0, out.width, out.height, m1, s1);
    EXPECT_LT(s1, maxRatio * s0) << what << " channel " << c;
    EXPECT_LT(std::fabs(m1 - m0), 0.01 * m0) << what << " channel " << c;
}

TEST_F(NlmFilterTest, DefaultStrengthHalvesNoiseAndKeepsTheMean)
{
    const Image src = TestPicture::flatNoisy(160, 120, 30000, 1500.0f, 5);
    const Image out = runKernel(kHD, src, makeRecord(kHD, src, kDefaultStrength, kDefaultQualityHD));
    for (int c = 0; c < 3; ++c)
        expectDenoised(src, out, c, 0.5, kHD.name);
}

TEST_F(NlmFilterTest, UhdAndIterDenoiseToo)
{
    const Image src = TestPicture::flatNoisy(120, 90, 20000, 1500.0f, 6);
    for (const Kernel &k : {kUHD, kIter}) {
        const Image out = runKernel(k, src, makeRecord(k, src, kDefaultStrength, kDefaultQualityUHD));
        expectDenoised(src, out, 1, 0.5, k.name);
    }
}

TEST_F(NlmFilterTest, ColourFilterLowersTheNoiseOfEveryChannel)
{
    // Different levels and noise per channel.
    Image src = TestPicture::uniform(120, 90, 0);
    const Image r = TestPicture::flatNoisy(120, 90, 40000, 2000.0f, 11);
    const Image g = TestPicture::flatNoisy(120, 90, 25000, 1200.0f, 12);
    const Image b = TestPicture::flatNoisy(120, 90, 9000, 2500.0f, 13);
    for (size_t i = 0; i < src.data.size(); i += 3) {
        src.data[i] = r.data[i];
        src.data[i + 1] = g.data[i + 1];
        src.data[i + 2] = b.data[i + 2];
    }
    const Image out = runKernel(kColour, src, makeRecord(kColour, src, kDefaultStrength, kDefaultQualityHD));
    for (int c = 0; c < 3; ++c)
        expectDenoised(src, out, c, 0.7, kColour.name);
}

TEST_F(NlmFilterTest, ColourFilterWeighsEachChannelOnItsOwn)
{
    // Red is noisy, green a hard checkerboard: a green patch matches only the
    // patches of the same phase, which have the same centre value, so green
    // keeps its pattern while red is smoothed.
    Image src = TestPicture::flatNoisy(64, 48, 30000, 2000.0f, 21);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            src.at(x, y, 1) = (unsigned short)(10000 + 40000 * ((x + y) % 2));
            src.at(x, y, 2) = 30000;
        }
    const Image out = runKernel(kColour, src, makeRecord(kColour, src, kDefaultStrength, kDefaultQualityHD));
    expectDenoised(src, out, 0, 0.7, kColour.name);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            ASSERT_NEAR(px(out, x, y, 1), roundTrip(px(src, x, y, 1)), 1) << x << "," << y;
}

TEST_F(NlmFilterTest, StrengthZeroReturnsTheInputThroughTheFloatRoundTrip)
{
    // Strong noise, so that no two patches agree to within the weight
    // table's first step (which would still count as a match).
    const Image src = TestPicture::flatNoisy(90, 70, 32768, 8000.0f, 3);
    for (const Kernel &k : kAll) {
        const Image out = runKernel(k, src, makeRecord(k, src, 0.0f, 1.0f));
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_EQ(out.data[i], roundTrip(src.data[i])) << k.name << " sample " << i;
    }
}

TEST_F(NlmFilterTest, ZeroCurveLeavesThePictureUnchanged)
{
    const Image src = TestPicture::natural(80, 60, 4, 1500.0f);
    for (const Kernel &k : kAll) {
        MP_Params p = makeRecord(k, src, 0.6f, kDefaultQualityHD);
        TestKernel::setFlatCurve(p, k.slots.spline, 0.0f);
        const Image out = runKernel(k, src, p);
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_EQ(out.data[i], roundTrip(src.data[i])) << k.name << " sample " << i;
    }
}

TEST_F(NlmFilterTest, SmallerPreviewScaleFiltersLess)
{
    const Image src = TestPicture::flatNoisy(100, 80, 30000, 4000.0f, 8);
    MP_Params p = makeRecord(kHD, src, kDefaultStrength, kDefaultQualityHD);
    double m, full, preview;
    TestPicture::stats(runKernel(kHD, src, p), 1, 0, 0, 100, 80, m, full);
    p.previewscalingfactor = 0.5f;
    TestPicture::stats(runKernel(kHD, src, p), 1, 0, 0, 100, 80, m, preview);
    EXPECT_GT(preview, full * 1.2);
}

TEST_F(NlmFilterTest, InPlaceRunEqualsSeparateBuffers)
{
    const Image src = TestPicture::natural(101, 67, 9, 1800.0f);
    for (const Kernel &k : kAll) {
        const MP_Params p = makeRecord(k, src, 0.7f, 0.6f);
        const Image separate = runKernel(k, src, p);
        Image inPlace = src;
        ASSERT_EQ(runInto(k, inPlace, inPlace, p), 0);
        EXPECT_EQ(inPlace.data, separate.data) << k.name;
    }
}

TEST_F(NlmFilterTest, FullPassWithoutBlendOrGeometryEqualsReducedPass)
{
    const Image src = TestPicture::natural(96, 72, 10, 1800.0f);
    for (const Kernel &k : kAll) {
        MP_Params p = makeRecord(k, src, 0.7f, 0.5f);
        setRisingCurve(p, k.slots.spline);
        const Image reduced = runKernel(k, src, p);
        addOutsideGeometry(p, k.slots.geometry);
        const Image full = runKernel(k, src, p);
        EXPECT_EQ(full.data, reduced.data) << k.name;
    }
}

TEST_F(NlmFilterTest, FullPassMixesByLayerOpacityAndKeepsMaskedOutPixels)
{
    const Image src = TestPicture::natural(96, 72, 12, 1800.0f);
    for (const Kernel &k : kAll) {
        MP_Params p = makeRecord(k, src, 0.8f, 0.5f);
        const Image effect = runKernel(k, src, p);
        p.p[k.slots.layer][1] = 50.0f;
        const Image half = runKernel(k, src, p);
        for (size_t i = 0; i < src.data.size(); ++i) {
            // The opacity mixes the unlimited effect: only effects inside
            // the range are known from the reduced run.
            if (effect.data[i] == 0 || effect.data[i] == 65535)
                continue;
            const double want = 0.5 * ((double)roundTrip(src.data[i]) + effect.data[i]);
            ASSERT_NEAR(half.data[i], want, 1.5) << k.name << " sample " << i;
        }
        // An additive set on the left half: the right half keeps its input.
        p.p[k.slots.layer][1] = 100.0f;
        const float set[8] = {1.0f, 0.25f, 2.0f, 1.0f, 0.0f, 1.0f, 0.25f, 0.5f};
        for (int i = 0; i < 8; ++i)
            p.p[k.slots.geometry][i] = set[i];
        const Image masked = runKernel(k, src, p);
        for (int y = 0; y < src.height; ++y)
            for (int x = 3 * src.width / 4; x < src.width; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(px(masked, x, y, c), roundTrip(px(src, x, y, c))) << k.name << " " << x << "," << y;
        EXPECT_EQ(px(masked, src.width / 4, src.height / 2, 1), px(effect, src.width / 4, src.height / 2, 1)) << k.name;
    }
}

TEST_F(NlmFilterTest, OutOfRangeSliderValuesAreLimitedToTheirRange)
{
    // A hand-edited preset may hold any number; quality indexes 10-entry tables.
    const Image src = TestPicture::natural(70, 50, 13, 1500.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float strength, quality, sameStrength, sameQuality;
    };
    for (const Kernel &k : kAll)
        for (const Case &c : {Case{0.5f, 37.0f, 0.5f, 1.0f}, Case{0.5f, -4.0f, 0.5f, 0.0f}, Case{0.5f, nan, 0.5f, 0.0f},
                              Case{9.0f, 0.5f, 1.0f, 0.5f}, Case{-2.0f, 0.5f, 0.0f, 0.5f}, Case{nan, 0.5f, 0.0f, 0.5f}}) {
            const Image got = runKernel(k, src, makeRecord(k, src, c.strength, c.quality));
            const Image want = runKernel(k, src, makeRecord(k, src, c.sameStrength, c.sameQuality));
            EXPECT_EQ(got.data, want.data) << k.name << " strength " << c.strength << " quality " << c.quality;
        }
}

TEST_F(NlmFilterTest, ResultDoesNotDependOnTheThreadCount)
{
    const Image src = TestPicture::natural(150, 40, 14, 1800.0f);
    for (const Kernel &k : kAll) {
        const MP_Params p = makeRecord(k, src, 0.6f, 0.7f);
        MP_UI_SetIdealThreadCount(1);
        const Image one = runKernel(k, src, p);
        for (int threads : {7, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            EXPECT_EQ(runKernel(k, src, p).data, one.data) << k.name << " on " << threads << " threads";
        }
    }
}

// ---------------------------------------------------------------------------
// Passes
// ---------------------------------------------------------------------------

TEST_F(NlmFilterTest, TablePassFillsWeightAndCurveOfItsRangeOnly)
{
    MP_Params p{};
    setRisingCurve(p, 3);
    MP_NlmVars v{};
    v.h = 0.01f;
    v.splineindex = 3;
    TaskFuncParams tp{};
    tp.params = &p;
    tp.vars = &v;
    MP_temp_table[99] = -7.0f;
    MP_temp_table[200] = -7.0f;
    tp.starty = 100;
    tp.endy = 200;
    MP_TaskPre2_calcPixelDeNoiseLumHD(tp);
    EXPECT_EQ(MP_temp_table[99], -7.0f);
    EXPECT_EQ(MP_temp_table[200], -7.0f);
    const float u = 1.5259022e-5f;
    EXPECT_EQ(MP_temp_table[150], expf(-(150.0f * u * 150.0f * u) * (1.0f / (0.01f * 0.01f))));
    EXPECT_NEAR(MP_temp2_table[100], 0.3f, 0.01f);
    tp.starty = 0;
    tp.endy = 1;
    MP_TaskPre2_calcPixelDeNoiseLumHD(tp);
    EXPECT_EQ(MP_temp_table[0], 1.0f);
}

TEST_F(NlmFilterTest, ScratchPassWritesColumnPlanesOfNormalisedColourAndLuminance)
{
    // 3 x 2 picture: planes of 6 floats, pixel (x, y) at x * 2 + y.
    Image src = TestPicture::uniform(3, 2, 0);
    src.at(1, 1, 0) = 65535;
    src.at(1, 1, 1) = 32768;
    src.at(1, 1, 2) = 257;
    src.at(2, 1, 0) = 1;
    std::vector<float> fs(4 * 6, -1.0f);
    MP_Params p = *TestKernel::makeParams(3, 2);
    MP_NlmVars v{};
    v.sizex = 3;
    v.sizey = 2;
    v.source = src.pixels();
    v.fsource = fs.data();
    TaskFuncParams tp{};
    tp.params = &p;
    tp.vars = &v;
    tp.starty = 1;
    tp.endy = 2;
    MP_TaskPre1_calcPixelDeNoiseLumHD(tp);
    const float u = 1.5259022e-5f;
    for (int plane = 0; plane < 4; ++plane)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(fs[plane * 6 + x * 2], -1.0f) << "row 0 untouched";
    EXPECT_EQ(fs[3], 65535.0f * u);
    EXPECT_EQ(fs[5], 1.0f * u);
    EXPECT_EQ(fs[6 + 3], 32768.0f * u);
    EXPECT_EQ(fs[12 + 3], 257.0f * u);
    EXPECT_EQ(fs[18 + 3], p.lumr * (65535.0f * u) + p.lumg * (32768.0f * u) + p.lumb * (257.0f * u));
    EXPECT_EQ(fs[18 + 1], 0.0f);
}

} // namespace
