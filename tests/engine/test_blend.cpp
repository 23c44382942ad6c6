// Layer blend modes, the opacity mix and the per-pixel load/store of full
// main passes.
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const MP_RGBf kBase{0.2f, 0.7f, 0.5f};
const MP_RGBf kLayer{0.6f, 0.3f, 0.55f};

struct ModeCase {
    int mode;
    MP_RGBf expected; // unclamped mode result for (kBase, kLayer)
};

// Expected values worked out from the mode formulas in double precision.
const ModeCase kModeCases[] = {
    {1, {0.6f, 0.7f, 0.55f}},
    {2, {0.2f, 0.3f, 0.5f}},
    {3, {0.12f, 0.21f, 0.275f}},
    {4, {0.4f, 0.5f, 0.525f}},
    {5, {0.219089f, 0.324037f, 0.3799671f}},
    {6, {1.0f, -0.1f, 0.6f}},
    {7, {0.4f, 0.4f, 0.05f}},
    {8, {0.8f, 1.0f, 0.95f}},
    {9, {0.68f, 0.79f, 0.775f}},
    {10, {0.56f, 0.58f, 0.5f}},
    {11, {0.06655574f, 0.128388f, 0.4537205f}},
    {12, {0.456f, 0.399089f, 0.55f}},
    {13, {0.24f, 0.58f, 0.55f}},
    {14, {0.7490637f, 0.9966777f, 1.097804f}},
    {15, {-0.9900498f, 0.001426534f, 0.1017964f}},
    {16, {0.8f, 1.0f, 1.05f}},
    {17, {-0.2f, 0.0f, 0.05f}},
    {18, {0.0f, 0.7f, 0.55f}},
    {19, {0.002493766f, 0.4991681f, 0.5504496f}},
    {20, {0.4f, 0.4f, 0.55f}},
    {21, {0.0f, 0.0f, 1.0f}},
    {22, {0.4494382f, 0.2990033f, 0.6037924f}},
    {23, {0.09975062f, 0.6990014f, 0.5543237f}},
    {24, {0.6f, 0.6f, 0.95f}},
    {25, {2.985075f, 0.4279601f, 1.097804f}},
    {26, {0.4732864f, 0.6082763f, 0.5397916f}},
    {27, {0.4472136f, 0.5385165f, 0.5255949f}},
    {28, {0.458575f, 0.408575f, 0.558575f}},
    {29, {0.741425f, 0.191425f, 0.541425f}},
    {30, {0.24f, 0.42f, 0.55f}},
    {31, {0.44f, 0.91f, 0.7475f}},
    {32, {0.41352f, 0.48648f, 0.52669f}},
    {33, {0.57296f, 0.32704f, 0.54662f}},
    {34, {0.38648f, 0.51352f, 0.52331f}},
    {35, {0.382837f, 0.517163f, 0.5228546f}},
    {36, {0.4597262f, 0.4402738f, 0.5324658f}},
    {37, {0.6f, 0.7f, 0.5f}},
    {38, {0.2f, 0.3f, 0.5f}},
    {39, {0.2f, 0.7f, 0.55f}},
    {40, {0.2f, 0.3f, 0.55f}},
    {41, {0.6f, 0.7f, 0.55f}},
    {42, {0.6f, 0.3f, 0.5f}},
};

void expectNear(MP_RGBf got, MP_RGBf want, const char *what)
{
    auto tol = [](float v) { return 2e-5f * std::max(1.0f, std::fabs(v)); };
    EXPECT_NEAR(got.r, want.r, tol(want.r)) << what << " red";
    EXPECT_NEAR(got.g, want.g, tol(want.g)) << what << " green";
    EXPECT_NEAR(got.b, want.b, tol(want.b)) << what << " blue";
}

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

TEST(LayerBlendModes, EveryModeFollowsItsFormula)
{
    for (const ModeCase &c : kModeCases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        expectNear(MP_calcLayerMethod(c.mode, kBase, kLayer), c.expected, "raw");
        // Full opacity: the mode's result limited to 0..1.
        const MP_RGBf lim{clamp01(c.expected.r), clamp01(c.expected.g), clamp01(c.expected.b)};
        expectNear(MP_calcLayerMethodOpacity(c.mode, kBase, kLayer, 1.0f), lim, "opacity 1");
        // Half opacity mixes the unlimited result with the source, then limits.
        const MP_RGBf half = MP_calcLayerMethodOpacity(c.mode, kBase, kLayer, 0.5f);
        const MP_RGBf raw = MP_calcLayerMethod(c.mode, kBase, kLayer);
        const MP_RGBf mean{clamp01((raw.r + kBase.r) * 0.5f), clamp01((raw.g + kBase.g) * 0.5f),
                           clamp01((raw.b + kBase.b) * 0.5f)};
        expectNear(half, mean, "opacity 0.5");
    }
}

TEST(LayerBlendModes, ModeZeroOutOfRangeAndNegativeReturnTheEffect)
{
    const MP_RGBf over{1.4f, -0.2f, 0.3f};
    for (int mode : {0, 43, 99, -1}) {
        SCOPED_TRACE(mode);
        expectNear(MP_calcLayerMethod(mode, kBase, over), over, "raw");
        expectNear(MP_calcLayerMethodOpacity(mode, kBase, over, 1.0f), MP_RGBf{1.0f, 0.0f, 0.3f}, "limited");
    }
}

TEST(LayerBlendModes, DocumentedEdgeValues)
{
    const MP_RGBf a{0.7f, 0.7f, 0.7f}, b{0.6f, 0.6f, 0.6f};
    EXPECT_NEAR(MP_calcLayerMethod(16, a, b).r, 1.3f, 1e-6f);
    EXPECT_EQ(MP_calcLayerMethodOpacity(16, a, b, 1.0f).r, 1.0f);

    const MP_RGBf half{0.5f, 0.5f, 0.5f};
    EXPECT_FLOAT_EQ(MP_calcLayerMethod(11, half, half).g, 0.25f / 0.501f);

    // Opacity 0 gives the source; above 1 skips the mix.
    expectNear(MP_calcLayerMethodOpacity(3, kBase, kLayer, 0.0f), kBase, "opacity 0");
    expectNear(MP_calcLayerMethodOpacity(0, kBase, kLayer, 1.5f), kLayer, "opacity 1.5");
}

TEST(LayerBlendModes, HardMixGivesOnlyZeroOrOne)
{
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j) {
            const float a = i / 20.0f, e = j / 20.0f;
            const float v = MP_calcLayerMethod(21, MP_RGBf{a, a, a}, MP_RGBf{e, e, e}).r;
            EXPECT_TRUE(v == 0.0f || v == 1.0f) << a << " " << e;
        }
}

TEST(LayerBlendModes, OverlayDecidesByEffectMeanHardLightByEachSourceChannel)
{
    // Source red dark, green bright; effect mean bright.
    const MP_RGBf src{0.2f, 0.8f, 0.5f}, eff{0.9f, 0.9f, 0.9f};
    const MP_RGBf overlay = MP_calcLayerMethod(30, src, eff);
    const MP_RGBf hard = MP_calcLayerMethod(13, src, eff);
    // Overlay: screen for every channel (effect mean 0.9 >= 0.5).
    EXPECT_NEAR(overlay.r, 1.0f - 2.0f * 0.8f * 0.1f, 1e-6f);
    EXPECT_NEAR(overlay.g, 1.0f - 2.0f * 0.2f * 0.1f, 1e-6f);
    // Hard light: multiply for the dark red, screen for the bright green.
    EXPECT_NEAR(hard.r, 2.0f * 0.2f * 0.9f, 1e-6f);
    EXPECT_NEAR(hard.g, 1.0f - 2.0f * 0.2f * 0.1f, 1e-6f);
}

TEST(LayerBlendModes, NegativeEffectsStayDefinedAndLimited)
{
    const MP_RGBf neg{-0.5f, -1.0f, -0.1f};
    for (int mode = 0; mode <= 42; ++mode) {
        const MP_RGBf v = MP_calcLayerMethodOpacity(mode, kBase, neg, 0.7f);
        for (float c : {v.r, v.g, v.b}) {
            EXPECT_FALSE(std::isnan(c)) << "mode " << mode;
            EXPECT_GE(c, 0.0f) << "mode " << mode;
            EXPECT_LE(c, 1.0f) << "mode " << mode;
        }
    }
}

// --- Per-pixel load, store and tail -----------------------------------------

TEST(LayerBlendPixelTail, LoadStoreRoundTrip)
{
    // The round trip lowers exactly 512 of the 65,536 sample values by one.
    int lowered = 0;
    for (int v = 0; v < 65536; ++v) {
        unsigned short in[3] = {(unsigned short)v, (unsigned short)v, (unsigned short)v}, out[3];
        MP_StoreRGB16(out, MP_LoadRGB16(in));
        ASSERT_TRUE(out[0] == v || out[0] == v - 1) << v;
        lowered += out[0] != v;
    }
    EXPECT_EQ(lowered, 512);
    unsigned short px[3] = {257, 0, 65535}, out[3];
    MP_StoreRGB16(out, MP_LoadRGB16(px));
    EXPECT_EQ(out[0], 256);
    EXPECT_EQ(out[2], 65535);

    // Stores are limited to 0..65535; not-a-number becomes 0.
    MP_StoreRGB16(out, MP_RGBf{1.7f, -0.3f, NAN});
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 0);
}

MP_Params layerRecord(float mode, float opacityPercent)
{
    MP_Params p{};
    p.p[3][0] = mode;
    p.p[3][1] = opacityPercent;
    return p;
}

// Runs the tail over every pixel of a tiny strip with an inverting effect.
std::vector<unsigned short> runTail(const MP_Params &p, const std::vector<unsigned short> &src)
{
    const MP_PixelTail t = MP_MakePixelTail(&p, 3);
    std::vector<unsigned short> dst(src.size());
    for (size_t i = 0; i < src.size() / 3; ++i)
        MP_FullPassPixel(t, &src[3 * i], &dst[3 * i], (int)i, 0, [](MP_RGBf c) {
            return MP_RGBf{1.0f - c.r, 1.0f - c.g, 1.0f - c.b};
        });
    return dst;
}

TEST(LayerBlendPixelTail, HalfOpacityIsTheMeanOfSourceAndFullEffect)
{
    std::vector<unsigned short> src;
    for (int v = 0; v < 65536; v += 97)
        for (int c = 0; c < 3; ++c)
            src.push_back((unsigned short)((v + c * 20000) % 65536));
    for (int mode : {0, 3, 12, 19, 30}) {
        SCOPED_TRACE(mode);
        const auto full = runTail(layerRecord((float)mode, 100.0f), src);
        const auto half = runTail(layerRecord((float)mode, 50.0f), src);
        for (size_t i = 0; i < src.size(); ++i) {
            const float mean = (src[i] + full[i]) * 0.5f;
            ASSERT_NEAR(half[i], mean, 1.0f) << "sample " << i;
        }
    }
}

TEST(LayerBlendPixelTail, ReadsModeAndOpacityFromTheLayerSlot)
{
    MP_Params p = layerRecord(2.9f, 40.0f); // mode 2 (darken), 40 %
    const MP_PixelTail t = MP_MakePixelTail(&p, 3);
    EXPECT_EQ(t.mode, 2);
    EXPECT_FLOAT_EQ(t.opacity, 0.4f);
    EXPECT_FALSE(t.geometry);
    // Without geometry the pixel opacity is 1 and the tail is the layer blend.
    const MP_RGBf c0{0.8f, 0.1f, 0.5f}, ce{0.2f, 0.9f, 0.5f};
    const MP_RGBf got = MP_ApplyLayerAndGeometry(t, 5, 7, c0, ce);
    expectNear(got, MP_calcLayerMethodOpacity(2, c0, ce, 0.4f), "tail");
    expectNear(got, MP_RGBf{0.8f * 0.6f + 0.2f * 0.4f, 0.1f, 0.5f}, "darken 40 %");
}

} // namespace
