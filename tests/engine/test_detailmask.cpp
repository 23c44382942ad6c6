// Detail-mask passes of the masked filters: luminance picture, local
// detail, statistics and stretch, inversion and the overlay.
#include "MP_calc.h"
#include "MP_detailmask.h"
#include "kernelparams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using U16 = std::vector<unsigned short>;

class DetailMaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_ApplySettingsStartValues(4);
        params = TestKernel::makeParams(W, H);
        vars = MP_DetailMaskVars{};
        vars.width = W;
        vars.height = H;
        vars.invert = 1.0f;
    }
    void TearDown() override { MP_ApplySettingsStartValues(4); }

    void resize(int w, int h)
    {
        W = w;
        H = h;
        vars.width = w;
        vars.height = h;
    }
    TaskFuncParams tmpl()
    {
        TaskFuncParams t{};
        t.params = params.get();
        t.vars = &vars;
        return t;
    }
    void run(MP_TaskFunc task) { MP_RunRowBands(task, tmpl(), 0, H); }

    // Local detail of a luminance picture.
    U16 detail(U16 lum, float e, float s, float invert = 1.0f)
    {
        U16 mask(lum.size(), 0);
        vars.lumpic = lum.data();
        vars.mask = mask.data();
        vars.detail = e;
        vars.noisefloor = s;
        vars.invert = invert;
        run(MP_TaskPreDetf323x3_calcPixelMask);
        return mask;
    }

    int W = 40, H = 30;
    std::unique_ptr<MP_Params> params;
    MP_DetailMaskVars vars{};
};

// ---------------------------------------------------------------------------
// Luminance picture
// ---------------------------------------------------------------------------

TEST_F(DetailMaskTest, LuminancePictureUsesFixedWeightsOrTheColourMap)
{
    resize(3, 2);
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    U16 src = {1000, 2000, 3000, 65535, 65535, 65535, 0, 0, 0, 40000, 10000, 5000, 7, 9, 11, 30000, 0, 65535};
    U16 map(src.size());
    for (size_t i = 0; i < map.size(); i += 3) {
        map[i] = 16384;
        map[i + 1] = 8192;
        map[i + 2] = 8191;
    }
    U16 lum(6, 0);
    vars.source = src.data();
    vars.lumpic = lum.data();
    const auto fixed = [&](size_t i) {
        const unsigned wr = (unsigned)(int)(params->lumr * 16384.0f), wg = (unsigned)(int)(params->lumg * 16384.0f),
                       wb = (unsigned)(int)(params->lumb * 16384.0f);
        return (unsigned short)((wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14);
    };

    // No colour map, or a map while the adaptive mode is off: fixed weights.
    for (const unsigned short *m : {(const unsigned short *)nullptr, (const unsigned short *)map.data()}) {
        vars.colmap = m;
        run(MP_TaskPreLumPic_calcPixelMask);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(lum[i], fixed(i)) << "pixel " << i;
    }
    EXPECT_EQ(lum[0], (4898u * 1000 + 9617u * 2000 + 1867u * 3000) >> 14) << "14-bit weights 4898, 9617, 1867";

    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    run(MP_TaskPreLumPic_calcPixelMask);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(lum[i], (16384u * src[3 * i] + 8192u * src[3 * i + 1] + 8191u * src[3 * i + 2]) >> 15)
            << "pixel " << i;
}

// ---------------------------------------------------------------------------
// Local detail
// ---------------------------------------------------------------------------

struct FlatCase {
    unsigned short level;
    float e, s, invert;
    int expected;
};

TEST_F(DetailMaskTest, FlatPictureGivesTheFloorPlusTheBrightnessTerm)
{
    const FlatCase cases[] = {
        {30000, 0.0f, 0.0f, 1.0f, 41},          // trunc(0.0001^0.8 * 65535)
        {30000, 0.0f, 0.0f, -1.0f, 65535 - 41}, // stored inverted
        {65535, 0.5f, 0.0f, 1.0f, 41 + 32767},  // highlights: trunc(65534 * 0.5)
        {0, -0.5f, 0.0f, 1.0f, 41 + 32767},     // shadows
        {20000, 0.5f, 0.0f, 1.0f, 41},          // below half scale: no highlight term
        {50000, -0.5f, 0.0f, 1.0f, 41},         // above half scale: no shadow term
        {65535, 1.0f, 0.0f, 1.0f, 65535},       // capped
        {30000, 0.0f, 1.0f, 1.0f, (int)(powf(1e-6f, 0.001f) * 65535.0f)},
        {30000, 0.0f, 0.8f, 1.0f, 26113},       // the local contrast kernels' fixed detail value
    };
    for (const FlatCase &c : cases) {
        const U16 mask = detail(U16((size_t)W * H, c.level), c.e, c.s, c.invert);
        for (size_t i = 0; i < mask.size(); ++i)
            ASSERT_NEAR(mask[i], c.expected, 1) << "level " << c.level << " e " << c.e << " s " << c.s << " at " << i;
    }
}

// Plain statement of the local detail over the 3 x 3 neighbourhood with
// its border rules, for a comparison on a random picture.
struct DetailReference {
    const U16 &lum;
    int W, H;
    bool panorama;

    int at(int x, int y) const { return lum[(size_t)y * W + x]; }
    double variance(int x, int y) const
    {
        static const int wt[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
        std::vector<std::pair<int, int>> samples; // value, weight
        const bool border = x == 0 || x == W - 1;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int xx = x + dx, yy = y + dy;
                if (border) {
                    if (yy < 0 || yy >= H)
                        continue;
                    if (xx < 0 || xx >= W) {
                        if (!panorama)
                            continue;
                        xx = (xx + W) % W;
                    }
                } else {
                    yy = yy < 0 || yy >= H ? y : yy;
                }
                samples.push_back({at(xx, yy), wt[dy + 1][dx + 1]});
            }
        double sum = 0, wsum = 0, v = 0;
        for (auto [val, w] : samples)
            sum += val;
        const double J = sum / samples.size();
        for (auto [val, w] : samples) {
            v += w * (J - val) * (J - val);
            wsum += w;
        }
        return v / wsum;
    }
    int value(int x, int y, double e, double s) const
    {
        const double b = ((1 - s) * 0.99 + 0.01) * 1e-4, k = 0.8 - 0.799 * std::sqrt(s);
        const int L = at(x, y);
        int d = (int)(std::pow(b + (1 - b) * variance(x, y) / (65535.0 * 65535.0), k) * 65535);
        if (e > 0)
            d += (int)(2 * std::max(0, L - 32768) * e);
        return std::min(65535, d);
    }
};

TEST_F(DetailMaskTest, LocalDetailMatchesThePlainDefinitionWithItsBorders)
{
    for (int w : {1, 2, 23}) {
        resize(w, 17);
        std::mt19937 rng(7 + w);
        U16 lum((size_t)W * H);
        for (auto &v : lum)
            v = (unsigned short)(rng() % 65536);
        for (int panorama : {0, 1}) {
            MP_UI_SetPanoramaMode(panorama);
            const U16 mask = detail(lum, 0.3f, 0.5f);
            const DetailReference ref{lum, W, H, panorama != 0};
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    ASSERT_NEAR(mask[(size_t)y * W + x], ref.value(x, y, 0.3, 0.5), 2)
                        << "width " << w << " panorama " << panorama << " at " << x << "," << y;
        }
    }
}

TEST_F(DetailMaskTest, AnEdgeRaisesTheDetailAlongItOnly)
{
    U16 lum((size_t)W * H, 10000);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2; x < W; ++x)
            lum[(size_t)y * W + x] = 40000;
    const U16 mask = detail(lum, 0.0f, 0.5f);
    const int flat = mask[0]; // trunc(b^k * 65535) with s = 0.5: 6406
    EXPECT_EQ(flat, 6406);
    for (int y = 0; y < H; ++y) {
        EXPECT_GT(mask[(size_t)y * W + W / 2 - 1], 4 * flat) << y;
        EXPECT_GT(mask[(size_t)y * W + W / 2], 4 * flat) << y;
        EXPECT_EQ(mask[(size_t)y * W + 3], flat) << y;
        EXPECT_EQ(mask[(size_t)y * W + W - 4], flat) << y;
    }
}

// ---------------------------------------------------------------------------
// Statistics, stretch and inversion
// ---------------------------------------------------------------------------

struct StretchCase {
    const char *what;
    U16 in;
    int lo, hi;
    U16 out;
};

TEST_F(DetailMaskTest, StretchSpansTheNonZeroRange)
{
    const StretchCase cases[] = {
        {"general", {0, 100, 300, 500, 100, 0}, 100, 500, {0, 0, 32764, 65532, 0, 0}},
        {"one non-zero value", {1000, 0, 1000, 1000, 0, 1000}, 1000, 1000, {0, 0, 0, 0, 0, 0}},
        {"no non-zero value", {0, 0, 0, 0, 0, 0}, 65535, 0, {0, 0, 0, 0, 0, 0}},
        {"full range", {1, 65535, 32768, 2, 1, 1}, 1, 65535, {0, 65532, 4 * (32767 * 16383 / 65534), 0, 0, 0}},
    };
    // Six rows of one pixel: with eight bands some are empty.
    for (int threads : {1, 4, 8, 40}) {
        MP_ApplySettingsStartValues(threads);
        resize(1, 6);
        for (const StretchCase &c : cases) {
            U16 mask = c.in;
            vars.mask = mask.data();
            MP_StretchDetailMask(tmpl());
            EXPECT_EQ(vars.lo, c.lo) << c.what << ", " << threads << " threads";
            EXPECT_EQ(vars.hi, c.hi) << c.what << ", " << threads << " threads";
            EXPECT_EQ(mask, c.out) << c.what << ", " << threads << " threads";
        }
    }
}

TEST_F(DetailMaskTest, StatisticsOfOneBandIgnoreZeros)
{
    resize(4, 2);
    U16 mask = {0, 7, 0, 9, 3, 0, 12, 0};
    vars.mask = mask.data();
    TaskFuncParams t = tmpl();
    t.starty = 0;
    t.endy = 1;
    t.part = 5;
    MP_TaskPreDetMinMax_calcPixelMask(t);
    EXPECT_EQ(vars.bandmin[5], 7);
    EXPECT_EQ(vars.bandmax[5], 9);
    U16 zeros(8, 0);
    vars.mask = zeros.data();
    t.part = 6;
    MP_TaskPreDetMinMax_calcPixelMask(t);
    EXPECT_EQ(vars.bandmin[6], 65535);
    EXPECT_EQ(vars.bandmax[6], 0);
}

TEST_F(DetailMaskTest, InversionMirrorsTheValues)
{
    resize(4, 1);
    U16 mask = {0, 1, 32768, 65535};
    vars.mask = mask.data();
    run(MP_TaskPreDetInvert_calcPixelMask);
    EXPECT_EQ(mask, (U16{65535, 65534, 32767, 0}));
}

// ---------------------------------------------------------------------------
// Overlay
// ---------------------------------------------------------------------------

unsigned short roundTrip(int v) { return (unsigned short)(int)(65535.0f * ((float)v * 1.5259022e-5f)); }

TEST_F(DetailMaskTest, OverlayMixesTheCurveWeightedMaskIntoTheDestination)
{
    resize(5, 3);
    std::vector<float> curve(65536);
    for (int i = 0; i < 65536; ++i)
        curve[i] = i < 32768 ? 1.0f : 0.5f;
    U16 lum((size_t)W * H), mask((size_t)W * H), dst((size_t)W * H * 3);
    std::mt19937 rng(3);
    for (auto &v : lum)
        v = (unsigned short)(rng() % 65536);
    for (auto &v : mask)
        v = (unsigned short)(rng() % 65536);
    for (auto &v : dst)
        v = (unsigned short)(rng() % 65536);
    vars.lumpic = lum.data();
    vars.mask = mask.data();
    vars.curve = curve.data();
    for (int d : {0, 8192, 16384}) {
        U16 out = dst;
        vars.dest = out.data();
        vars.overlay = d;
        run(MP_TaskPreDetShow_calcPixelMask);
        for (size_t i = 0; i < lum.size(); ++i) {
            const int m = ((int)(16383.0f * curve[lum[i]]) * mask[i]) >> 14;
            for (int c = 0; c < 3; ++c) {
                const int o = (int)(((int64_t)d * m + (int64_t)dst[3 * i + c] * (16384 - d)) >> 14);
                ASSERT_EQ(out[3 * i + c], roundTrip(o)) << "weight " << d << " pixel " << i;
            }
        }
    }
}

TEST_F(DetailMaskTest, OverlayKeepsPixelsOutsideTheGeometry)
{
    resize(8, 6);
    // One additive set far outside the image: every pixel has opacity 0.
    const float set[8] = {1.0f, 0.05f, 0.05f, 1.0f, 0.0f, 1.0f, 5.0f, 5.0f};
    std::copy(set, set + 8, params->p[9]);
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, 9, params.get()), 0);
    ASSERT_NE(params->geometry_needed, 0);
    std::vector<float> curve(65536, 1.0f);
    U16 lum((size_t)W * H, 30000), mask((size_t)W * H, 65535), out((size_t)W * H * 3);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = (unsigned short)(i * 997);
    const U16 before = out;
    vars.lumpic = lum.data();
    vars.mask = mask.data();
    vars.curve = curve.data();
    vars.dest = out.data();
    vars.overlay = 16384;
    run(MP_TaskPreDetShow_calcPixelMask);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], roundTrip(before[i])) << i;
}

} // namespace
