// Photo styles: the chains seen by recording stand-ins bound to every step
// kernel (names, values written, windows, buffers, progress shares), the
// IndianSummer map pass on known pixels, and the real chains for the merge,
// the geometry, failures and the same bytes with any thread count and
// buffers.
#include "MP_kernels.h"
#include "kernels/colour/MP_colour.h"
#include "tone_testing.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ToneTesting;
using TestKernel::setSliders;

const char *const kStyles[] = {"MP_calcPixelStyleCross",     "MP_calcPixelStyleLomo",
                               "MP_calcPixelStyleHolga",     "MP_calcPixelStyleIndianSummer",
                               "MP_calcPixelStyleOrton",     "MP_calcPixelStyleButtercream",
                               "MP_calcPixelStyleLowKey",    "MP_calcPixelStyleHighKey",
                               "MP_calcPixelStyleInfrared",  "MP_calcPixelStyleLithPrint",
                               "MP_calcPixelStyleDragan"};

// Layer slot of each style.
const std::map<std::string, int> kStyleLayer = {
    {"MP_calcPixelStyleCross", 6},    {"MP_calcPixelStyleLomo", 4},       {"MP_calcPixelStyleHolga", 4},
    {"MP_calcPixelStyleIndianSummer", 5}, {"MP_calcPixelStyleOrton", 3}, {"MP_calcPixelStyleButtercream", 4},
    {"MP_calcPixelStyleLowKey", 4},   {"MP_calcPixelStyleHighKey", 5},    {"MP_calcPixelStyleInfrared", 3},
    {"MP_calcPixelStyleLithPrint", 4}, {"MP_calcPixelStyleDragan", 4}};

// ---------------------------------------------------------------------------
// Recording stand-ins
// ---------------------------------------------------------------------------

// Every kernel a style runs, with its layer slot (the geometry slot follows).
const struct {
    const char *name;
    int layerSlot;
} kSteps[] = {
    {"MP_calcPixelColorGradation", 3}, {"MP_calcPixelGammaColor", 3},      {"MP_calcPixelDynamicLuminance", 2},
    {"MP_calcPixelGradationLagrange", 1}, {"MP_calcPixelAddGrain", 3},    {"MP_calcPixelSoftBorderlight", 7},
    {"MP_calcPixelSoftRGBContrast", 3}, {"MP_calcPixelCenterLight", 4},    {"MP_calcPixelBasicTools", 4},
    {"MP_calcPixelLightShadow", 4},    {"MP_calcPixelLocalContrast", 3},   {"MP_calcPixelImageBloom", 4},
    {"MP_calcPixelColorMix", 2},       {"MP_calcPixelSepia", 2},           {"MP_calcPixelImageSmooth", 3},
    {"MP_calcPixelFocus", 3},          {"MP_calcPixelChromaticMove", 5},   {"MP_calcPixelWeighedBW", 1},
    {"MP_calcPixelColorIntensity", 2}, {"MP_calcPixelColorTint", 2},       {"MP_calcPixelBleachBypass", 3},
    {"MP_calcPixelColorFilter", 3},    {"MP_calcPixelDeNoiseAverage", 2},  {"MP_calcPixelSharpen", 2},
    {"MP_calcPixelEnhance", 4},
};
constexpr int kStepCount = sizeof(kSteps) / sizeof(kSteps[0]);

struct Call {
    std::string kernel;
    int layerSlot;
    const unsigned short *source;
    const unsigned short *dest;
    MP_Params block;
    float progressStart, progressDelta;
};

std::vector<Call> g_calls;

template <int I>
int recorder(unsigned int, unsigned int, unsigned short *source, unsigned short *dest, unsigned int, unsigned int,
             MP_Params *params)
{
    g_calls.push_back({kSteps[I].name, kSteps[I].layerSlot, source, dest, *params, _progressstart, _progressdelta});
    return 0;
}

template <int... I> void bindRecorders(std::integer_sequence<int, I...>, MP_KernelDriver *saved)
{
    ((saved[I] = MP_SetKernelDriver(kSteps[I].name, recorder<I>)), ...);
}

class StyleChainTest : public ToneTest
{
protected:
    void SetUp() override
    {
        ToneTest::SetUp();
        g_calls.clear();
        bindRecorders(std::make_integer_sequence<int, kStepCount>{}, m_saved);
    }
    void TearDown() override
    {
        for (int i = 0; i < kStepCount; ++i)
            MP_SetKernelDriver(kSteps[i].name, m_saved[i]);
        ToneTest::TearDown();
    }

    // The style on a 16 x 12 picture with the caller's window of 30 pixels
    // and the controls `a`; the calls its steps made.
    std::vector<Call> record(const char *style, std::initializer_list<float> a, float scaling = 1.0f)
    {
        g_calls.clear();
        auto p = ToneTesting::record();
        p->p[3][0] = 0.3f, p->p[3][1] = 0.6f;                  // centre position
        p->p[3][2] = 0.9f, p->p[3][3] = 0.7f, p->p[3][4] = 0.4f; // colour
        setSliders(*p, a);
        p->previewscalingfactor = scaling;
        TestKernel::setLayer(*p, kStyleLayer.at(style));
        MP_ClearParamSlot(*p, kStyleLayer.at(style) + 1); // no geometry
        MP_setKernelSuperquadricTable(30, p.get());
        callerWindow = *p;
        m_src = TestPicture::natural(16, 12, 9);
        m_dst = m_src;
        _progressstart = 0.0f;
        _progressdelta = 1.0f;
        EXPECT_EQ(MP_UI_executeKernel(style, 16, 12, m_src.pixels(), m_dst.pixels(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  0);
        return g_calls;
    }

    MP_Params callerWindow{};
    Image m_src, m_dst;

private:
    MP_KernelDriver m_saved[kStepCount] = {};
};

// The radius of a style's window W in the block's scale.
int radiusOf(const MP_Params &b, float W) { return (int)(W * b.previewscalingfactor * b.unit_kernel_multiplier); }

// The kernel window of `radius` pixels as the engine builds it.
bool sameWindow(const MP_Params &block, int radius)
{
    MP_Params ref = block;
    MP_setKernelSuperquadricTable(radius, &ref);
    return ref.lx_max == block.lx_max && std::memcmp(ref.lx, block.lx, sizeof(ref.lx)) == 0;
}

bool sameWindow(const MP_Params &block, const MP_Params &other)
{
    return other.lx_max == block.lx_max && std::memcmp(other.lx, block.lx, sizeof(other.lx)) == 0;
}

// Six points (0, y0), (0.2, y1), ..., (1, y5) in a slot.
void expectCurve(const MP_Params &b, int slot, std::initializer_list<float> ys, const std::string &what)
{
    int n = 0;
    for (float y : ys) {
        EXPECT_NEAR(b.p[slot][2 * n], 0.2f * (float)n, 1e-6f) << what << " x" << n;
        EXPECT_NEAR(b.p[slot][2 * n + 1], y, 1e-5f) << what << " y" << n;
        ++n;
    }
}

TEST_F(StyleChainTest, EveryStyleRunsItsChainOnTheEffectBuffer)
{
    const std::map<std::string, std::vector<std::string>> chains = {
        {"MP_calcPixelStyleCross", {"ColorGradation", "DynamicLuminance", "AddGrain", "SoftBorderlight"}},
        {"MP_calcPixelStyleLomo",
         {"CenterLight", "BasicTools", "Focus", "GammaColor", "GradationLagrange", "DynamicLuminance", "AddGrain"}},
        {"MP_calcPixelStyleHolga",
         {"ChromaticMove", "Focus", "LightShadow", "CenterLight", "DynamicLuminance", "AddGrain"}},
        {"MP_calcPixelStyleIndianSummer", {"ImageBloom", "AddGrain"}},
        {"MP_calcPixelStyleOrton",
         {"BasicTools", "ImageSmooth", "LocalContrast", "SoftRGBContrast", "DynamicLuminance", "AddGrain"}},
        {"MP_calcPixelStyleButtercream",
         {"LightShadow", "ColorMix", "Sepia", "LocalContrast", "BasicTools", "DynamicLuminance", "AddGrain"}},
        {"MP_calcPixelStyleLowKey",
         {"ColorIntensity", "LocalContrast", "LocalContrast", "GradationLagrange", "LocalContrast",
          "GradationLagrange", "LocalContrast", "GradationLagrange", "LocalContrast", "WeighedBW"}},
        {"MP_calcPixelStyleHighKey",
         {"ColorIntensity", "LocalContrast", "LocalContrast", "GradationLagrange", "LocalContrast",
          "GradationLagrange", "LocalContrast", "GradationLagrange", "LocalContrast", "WeighedBW", "ColorTint"}},
        {"MP_calcPixelStyleInfrared",
         {"LocalContrast", "DynamicLuminance", "ColorFilter", "ColorFilter", "ImageBloom", "AddGrain"}},
        {"MP_calcPixelStyleLithPrint",
         {"GradationLagrange", "LocalContrast", "LocalContrast", "Sepia", "ImageBloom", "DynamicLuminance",
          "AddGrain"}},
        {"MP_calcPixelStyleDragan",
         {"BleachBypass", "LocalContrast", "Enhance", "LocalContrast", "LocalContrast", "Sharpen", "DeNoiseAverage",
          "Sharpen", "DynamicLuminance"}},
    };
    // Layer slots that a step screens in at 100 a0 percent rather than (0, 100).
    const std::map<std::string, std::map<std::string, float>> screened = {
        {"MP_calcPixelStyleLomo", {{"Focus", 6.0f}}},
        {"MP_calcPixelStyleHolga", {{"ChromaticMove", 1.0f}, {"Focus", 6.0f}}},
        {"MP_calcPixelStyleOrton", {{"ImageSmooth", 0.0f}}},
        {"MP_calcPixelStyleButtercream", {{"Sepia", 0.0f}}},
    };
    for (const char *style : kStyles) {
        const std::vector<Call> calls = record(style, {0.6f, 0.4f, 0.7f, 0.3f, 0.8f, 0.5f});
        const std::vector<std::string> &chain = chains.at(style);
        ASSERT_EQ(calls.size(), chain.size()) << style;
        const unsigned short *effect = calls[0].dest;
        EXPECT_NE(effect, m_dst.pixels()) << style;
        // IndianSummer's own map pass is its first step.
        const bool mapFirst = std::string(style) == "MP_calcPixelStyleIndianSummer";
        EXPECT_EQ(calls[0].source, mapFirst ? effect : m_src.pixels()) << style;
        for (size_t i = 0; i < calls.size(); ++i) {
            const Call &c = calls[i];
            const std::string what = std::string(style) + " step " + std::to_string(i) + " " + c.kernel;
            EXPECT_EQ(c.kernel, "MP_calcPixel" + chain[i]) << what;
            EXPECT_EQ(c.dest, effect) << what;
            if (i > 0)
                EXPECT_EQ(c.source, effect) << what;
            const auto s = screened.find(style);
            if (s != screened.end() && s->second.count(chain[i])) {
                EXPECT_EQ(c.block.p[c.layerSlot][0], s->second.at(chain[i])) << what;
                EXPECT_FLOAT_EQ(c.block.p[c.layerSlot][1], 60.0f) << what;
            } else {
                EXPECT_EQ(c.block.p[c.layerSlot][0], 0.0f) << what;
                EXPECT_EQ(c.block.p[c.layerSlot][1], 100.0f) << what;
            }
            for (float g : c.block.p[c.layerSlot + 1])
                ASSERT_EQ(g, 0.0f) << what << ": geometry slot not cleared";
        }
        // The stand-ins write nothing: the effect buffer still holds its copy
        // of the source, which the style copies out.
        if (!mapFirst)
            EXPECT_EQ(m_dst.data, m_src.data) << style;
    }
}

// Each step starts at its share of the range; Cross's factor 0.25 is its
// share of four steps.
TEST_F(StyleChainTest, StepsTakeEqualSharesOfTheProgress)
{
    for (const char *style : {"MP_calcPixelStyleCross", "MP_calcPixelStyleLomo", "MP_calcPixelStyleDragan"}) {
        const std::vector<Call> calls = record(style, {0.6f, 0.4f, 0.7f});
        const float share = 1.0f / (float)calls.size();
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_NEAR(calls[i].progressStart, share * (float)i, 1e-6f) << style << " step " << i;
            EXPECT_NEAR(calls[i].progressDelta, share, 1e-6f) << style << " step " << i;
        }
        EXPECT_NEAR(_progressstart, 1.0f, 1e-6f) << style;
    }
}

// LowKey's five contrast steps at windows of 25, 50, 100, 150 and 50 pixels
// (at preview scale 0.5 half of that); its tone curve; steps without a
// window of their own keep the caller's.
TEST_F(StyleChainTest, LowKeyWindowsAndToneCurve)
{
    for (float scaling : {1.0f, 0.5f}) {
        const std::vector<Call> calls = record("MP_calcPixelStyleLowKey", {1.0f, 0.4f, 0.6f, 0.2f}, scaling);
        ASSERT_EQ(calls.size(), 10u);
        EXPECT_TRUE(sameWindow(calls[0].block, callerWindow)) << scaling;
        const int windows[5] = {25, 50, 100, 150, 50};
        const int steps[5] = {1, 2, 4, 6, 8};
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(sameWindow(calls[steps[k]].block, radiusOf(calls[steps[k]].block, (float)windows[k])))
                << scaling << " step " << steps[k];
        for (int step : {3, 5, 7})
            expectCurve(calls[step].block, 0, {0.0f, 0.07f, 0.18f, 0.36f, 0.72f, 1.0f}, "LowKey tone curve");
    }
    const std::vector<Call> high = record("MP_calcPixelStyleHighKey", {1.0f, 0.4f, 0.6f, 0.2f, 0.0f});
    expectCurve(high[3].block, 0, {0.0f, 0.28f, 0.64f, 0.82f, 0.93f, 1.0f}, "HighKey tone curve");
    EXPECT_EQ(high[10].block.p[0][0], 0.0f) << "the tint step runs at strength 0";
}

TEST_F(StyleChainTest, ValuesWrittenForTheSteps)
{
    // Holga: the channel shift screened in with blend mode 1 at 100 a0, around
    // the caller's centre; the focus at the same centre.
    std::vector<Call> calls = record("MP_calcPixelStyleHolga", {0.6f, 0.4f, 0.7f});
    EXPECT_EQ(calls[0].block.p[5][0], 1.0f);
    EXPECT_FLOAT_EQ(calls[0].block.p[5][1], 60.0f);
    EXPECT_FLOAT_EQ(calls[0].block.p[4][0], 0.3f);
    EXPECT_FLOAT_EQ(calls[0].block.p[4][1], 0.6f);
    EXPECT_FLOAT_EQ(calls[1].block.p[0][0], 0.16f);
    EXPECT_FLOAT_EQ(calls[1].block.p[2][1], 0.6f);
    EXPECT_TRUE(sameWindow(calls[1].block, callerWindow)) << "the focus keeps the caller's window";

    // Cross: red shifted up, green and blue down.
    calls = record("MP_calcPixelStyleCross", {1.0f, 0.5f, 0.5f, 0.3f, 0.2f, 0.4f});
    expectCurve(calls[0].block, 0, {0.0f, 0.2975f, 0.4475f, 0.5525f, 0.7025f, 1.0f}, "Cross red");
    expectCurve(calls[0].block, 1, {0.0f, 0.175625f, 0.388125f, 0.611875f, 0.824375f, 1.0f}, "Cross green");
    for (int k = 2; k <= 5; ++k)
        EXPECT_FLOAT_EQ(calls[3].block.p[k][0], 0.4f) << "border light edge " << k;

    // Buttercream: the caller's tint colour for the colour mix.
    calls = record("MP_calcPixelStyleButtercream", {0.5f, 0.4f, 0.7f});
    EXPECT_FLOAT_EQ(calls[1].block.p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(calls[1].block.p[1][2], 0.9f);
    EXPECT_FLOAT_EQ(calls[1].block.p[1][4], 0.4f);

    // Dragan: the bleach bypass keeps a3 of the colour.
    calls = record("MP_calcPixelStyleDragan", {0.5f, 0.4f, 0.7f, 1.0f});
    EXPECT_EQ(calls[0].block.p[1][0], 0.0f);
    EXPECT_TRUE(sameWindow(calls[4].block, radiusOf(calls[4].block, 500.0f)));
}

// IndianSummer leaves out the glow and the grain at controls of 0.001 or
// less, yet its progress passes the whole range.
TEST_F(StyleChainTest, IndianSummerLeavesOutQuietSteps)
{
    EXPECT_TRUE(record("MP_calcPixelStyleIndianSummer", {0.5f, 0.5f, 0.5f, 0.001f, 0.0f}).empty());
    EXPECT_NEAR(_progressstart, 1.0f, 1e-6f);
    const std::vector<Call> calls = record("MP_calcPixelStyleIndianSummer", {0.5f, 0.5f, 0.5f, 0.0f, 0.4f});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(sameWindow(calls[0].block, radiusOf(calls[0].block, 25.0f)));
    EXPECT_FLOAT_EQ(calls[0].block.p[1][0], 0.3f);
}

// ---------------------------------------------------------------------------
// IndianSummer map pass
// ---------------------------------------------------------------------------

// Without glow and grain the style is its map pass: pure green (V = 1) keeps
// its hue, darker green turns towards orange, greys, near-greys and pixels
// led by blue are copied exactly.
TEST_F(StyleChainTest, IndianSummerMapOnKnownPixels)
{
    auto p = ToneTesting::record();
    setSliders(*p, {0.5f, 0.5f, 0.5f, 0.0f, 0.0f});
    TestKernel::setLayer(*p, 5);
    const Image src = row({{0, 65535, 0}, {0, 32768, 0}, {1000, 1000, 1000}, {40000, 41000, 40000}, {100, 200, 60000}});
    const Image out = applyWindowed("MP_calcPixelStyleIndianSummer", src, *p);
    EXPECT_EQ(out.data, row({{0, 65535, 0}, {23170, 32768, 0}, {1000, 1000, 1000}, {40000, 41000, 40000},
                             {100, 200, 60000}})
                            .data);
}

// ---------------------------------------------------------------------------
// The real chains
// ---------------------------------------------------------------------------

class StyleTest : public ToneTest
{
};

std::unique_ptr<MP_Params> styleControls(const char *style, float opacity = 100.0f)
{
    auto p = ToneTesting::record();
    setSliders(*p, {0.6f, 0.45f, 0.3f, 0.4f, 0.5f, 0.3f});
    p->p[3][0] = 0.4f, p->p[3][1] = 0.5f;
    p->p[3][2] = 0.9f, p->p[3][3] = 0.7f, p->p[3][4] = 0.4f;
    TestKernel::setLayer(*p, kStyleLayer.at(style), 0.0f, opacity);
    MP_ClearParamSlot(*p, kStyleLayer.at(style) + 1); // no geometry
    return p;
}

// Opacity 99 merges 0.99 of the opacity-100 result with 0.01 of the source;
// one additive set that covers no pixel keeps the whole source.
TEST_F(StyleTest, MergeThroughOpacityAndGeometry)
{
    const Image src = TestPicture::natural(24, 16, 11);
    for (const char *style : kStyles) {
        const Image full = applyWindowed(style, src, *styleControls(style));
        EXPECT_NE(full.data, src.data) << style;
        const Image mixed = applyWindowed(style, src, *styleControls(style, 99.0f));
        for (size_t i = 0; i < src.data.size(); ++i) {
            const float e = (float)full.data[i] * kUnit, s = (float)src.data[i] * kUnit;
            ASSERT_NEAR(mixed.data[i], (int)((0.99f * e + 0.01f * s) * 65535.0f), 1) << style << " sample " << i;
        }
        auto p = styleControls(style);
        const int geometrySlot = kStyleLayer.at(style) + 1;
        const float outside[8] = {1.0f, 0.05f, 0.05f, 1.0f, 1.0f, 1.0f, 5.0f, 5.0f};
        std::copy(outside, outside + 8, p->p[geometrySlot]);
        const Image kept = applyWindowed(style, src, *p);
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_EQ(kept.data[i], roundTrip(src.data[i])) << style << " sample " << i;
    }
}

TEST_F(StyleTest, WithoutTheirEffectBufferStylesFail)
{
    const Image src = TestPicture::natural(37, 23, 12);
    for (const char *style : kStyles) {
        Image in = src, out = TestPicture::uniform(37, 23, 321);
        auto p = styleControls(style);
        FailingAlloc::Scope fail((size_t)37 * 23 * 6);
        EXPECT_EQ(TestKernel::run(style, in, out, *p), -1) << style;
        EXPECT_TRUE(FailingAlloc::fired()) << style;
        EXPECT_EQ(out.data, TestPicture::uniform(37, 23, 321).data) << style;
    }
}

TEST_F(StyleTest, ThreadCountsAndInPlaceAgree)
{
    const Image src = TestPicture::natural(32, 160, 13);
    for (const char *style : kStyles) {
        const int layer = kStyleLayer.at(style);
        expectSameBytesAnyThreadsOrBuffers({style, layer, layer + 1,
                                            [&](MP_Params &p) {
                                                const auto c = styleControls(style);
                                                std::memcpy(p.p, c->p, sizeof(p.p));
                                            }},
                                           src);
    }
}

} // namespace
