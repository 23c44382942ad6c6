// Local tone mapping: the luminance picture and kernel weight table, and the
// members run through the dispatcher in their three passes (3 x 3, reduced,
// full).
#include "MP_calc.h"
#include "failing_alloc.h"
#include "kernelparams.h"
#include "kernels/tonemap/MP_tonemap.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using TestPicture::Image;

class ToneMapTest : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_Init("", 4); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_Release();
    }
};

const char *const kMembers[] = {"MP_calcPixelTMlummeangrad", "MP_calcPixelTMconstgradlum", "MP_calcPixelTMgradlum",
                                "MP_calcPixelTMintense",     "MP_calcPixelTMsigmoid",      "MP_calcPixelTMfattal",
                                "MP_calcPixelTMmeanexp",     "MP_calcPixelTMmeanlin",      "MP_calcPixelTMmeanlog",
                                "MP_calcPixelTMmeandiff"};

// The three passes and the controls that choose them: radius slider 0 gives
// radius 1 (3 x 3 pass), 0.1 a wider window (reduced pass), and a layer mode
// the full pass (mode 4, the average of source and effect, or mode 0 at
// half opacity).
struct Variant {
    const char *name;
    float radius;
    float mode;
    float opacity = 100.0f;
};
const Variant kVariants[] = {{"3x3", 0.0f, 0.0f}, {"reduced", 0.1f, 0.0f}, {"full", 0.1f, 4.0f}};

constexpr float kStrength = 0.65f, kLight = 0.25f, kCurve = 0.7f;

std::unique_ptr<MP_Params> tmParams(const Image &img, const Variant &v, float curve = kCurve)
{
    auto p = TestKernel::makeParams(img.width, img.height);
    p->p[0][0] = v.radius;
    p->p[1][0] = kStrength;
    p->p[2][0] = kLight;
    p->p[3][0] = 0.5f; // "Makrodetail"
    p->p[4][0] = 0.0f; // "Mikrodetail"
    TestKernel::setFlatCurve(*p, 5, curve);
    TestKernel::setLayer(*p, 6, v.mode, v.opacity);
    p->tmedgeprotectexp = 1.0f;
    p->tmedgeprotectmul = 0.5f;
    return p;
}

Image runKernel(const char *kernel, Image &src, MP_Params &p)
{
    Image out;
    EXPECT_EQ(TestKernel::run(kernel, src, out, p), 0) << kernel;
    return out;
}

// Runs without rebuilding the window the record holds.
Image runWithWindow(const char *kernel, Image &src, MP_Params &p)
{
    Image out = src;
    EXPECT_EQ(MP_UI_executeKernel(kernel, (unsigned)src.width, (unsigned)src.height, src.pixels(), out.pixels(), 6, 6,
                                  &p, -1, 0.0f, 1.0f),
              0);
    return out;
}

int luminance16(const MP_Params &p, int r, int g, int b)
{
    return std::min(
        65535, ((int)(p.lumr * 16384.0f) * r + (int)(p.lumg * 16384.0f) * g + (int)(p.lumb * 16384.0f) * b) >> 14);
}

// log2(1 + k / 65535), 0.001 where that is not above 0.
double lam(int k) { return k > 0 ? std::log2(1.0 + k / 65535.0) : 0.001; }

// The value a member gives a pixel whose window statistics are those of the
// pixel alone (mean luminance = its own, no differences): the tone curves and
// the member's adaptation in double precision with powers, no tables.
int expectedAlone(const std::string &kernel, const MP_Params &p, const Variant &v, int R, int G, int B, int c)
{
    const double in[3] = {R * 1.5259022e-05, G * 1.5259022e-05, B * 1.5259022e-05};
    const double w[3] = {p.lumr, p.lumg, p.lumb};
    const int L0 = luminance16(p, R, G, B);
    const double l0 = L0 / 65535.0;
    const double t = kernel == "MP_calcPixelTMmeandiff"      ? 0.01 + 0.99 * kStrength
                     : kernel == "MP_ITER_calcPixelTMfattal" ? 0.999 * kStrength + 0.001
                                                             : kStrength + 0.001;
    const double lc = p.p[2][0];
    double b[3], e[3];
    double s = l0 - (1.0 - (lc * 0.99 + 0.01));
    for (int k = 0; k < 3; ++k)
        b[k] = in[k];
    if (s > 0) {
        s /= lc * 0.99 + 0.01;
        for (int k = 0; k < 3; ++k)
            b[k] = (1 - s) * in[k] + s * std::pow(in[k], lc * 0.999 + 1.001);
    }
    const double len = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2] + 0.001);
    double F = 1.0;
    if (kernel == "MP_calcPixelTMlummeangrad")
        F = (1 - t) + t / (l0 + 0.01);
    else if (kernel == "MP_calcPixelTMconstgradlum")
        F = (1 - t) + t * 0.75 / (l0 + 0.01);
    else if (kernel == "MP_calcPixelTMgradlum")
        F = (1 - 0.99 * t) + 0.75 * 0.99 * t / (l0 + 0.01);
    else if (kernel == "MP_calcPixelTMsigmoid")
        F = (1 - t) + 0.5 * t * (1 + 1 / len) * (std::exp(-(8 * std::log2(1 + l0) - 4)) + 1) * l0;
    else if (kernel == "MP_calcPixelTMfattal")
        F = l0 > 0 ? (1 - t) + t * t / l0 * std::pow(l0 / t, 0.05) : 1 - t;
    else if (kernel == "MP_ITER_calcPixelTMfattal")
        F = l0 > 0 ? t * t / l0 * std::pow(l0 / t, 0.0625) + (1 - t) : 1 - t;
    else if (kernel == "MP_calcPixelTMmeanexp")
        F = l0 > 0 ? std::pow((l0 + 0.999 * t) * 0.75 / l0, 1.5 * 0.999 * t) : 1.0;
    else if (kernel == "MP_calcPixelTMmeanlin") // mean minus signed roots: l0
        F = (l0 + 1) / len / (1 + std::clamp(l0, 0.0, 1.0)) * t + (1 - t);
    else if (kernel == "MP_calcPixelTMmeanlog") {
        const double q = 0.999 * t;
        F = std::pow(lam((int)(q * 65535) & 0xFFFF), q) / std::pow(lam(L0), q);
    }
    for (int k = 0; k < 3; ++k) {
        if (kernel == "MP_calcPixelTMintense")
            e[k] = std::pow(1.5 * (0.4 * t + 0.1) / l0 * b[k], 1.5 - l0);
        else if (kernel == "MP_calcPixelTMmeandiff") // the mean colour is the pixel's own
            e[k] = (1 - t) * b[k] + in[k] * std::pow(in[0] * in[1] * in[2] + 0.001, -0.25) * t;
        else
            e[k] = b[k] * F;
    }
    const double y = std::clamp(e[0] * w[0] + e[1] * w[1] + e[2] * w[2], 0.0, 1.0);
    const double pp = 1 - 0.7 * y, t6 = std::pow((0.5 - l0) * 2, 6);
    const double cd = b[c] * ((1 - pp) * (1 - t6) + t6) + e[c] * pp * (1 - t6);
    double out = in[c] * (1 - kCurve) + cd * kCurve;
    if (v.mode == 4.0f || v.opacity == 50.0f)
        out = (in[c] + std::clamp(out, 0.0, 1.0)) * 0.5;
    return (int)(std::clamp(out, 0.0, 1.0) * 65535.0);
}

int maxDiff(const Image &a, const Image &b)
{
    int m = 0;
    for (size_t i = 0; i < a.data.size(); ++i)
        m = std::max(m, std::abs((int)a.data[i] - (int)b.data[i]));
    return m;
}

// The picture turned circularly: column x takes column (x + k) mod width.
Image turned(const Image &img, int k)
{
    Image out = img;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            for (int c = 0; c < 3; ++c)
                out.data[((size_t)y * img.width + x) * 3 + c] =
                    img.data[((size_t)y * img.width + (x + k) % img.width) * 3 + c];
    return out;
}

// ---------------------------------------------------------------------------
// Builders
// ---------------------------------------------------------------------------

float weightAt(int kx, int ky) { return localexp[(ky + 500) * 1001 + kx + 500]; }

TEST_F(ToneMapTest, LuminancePictureAndKernelWeightTable)
{
    Image img = TestPicture::natural(37, 23, 5);
    auto p = TestKernel::makeParams(img.width, img.height);
    std::vector<uint16_t> lum((size_t)img.width * img.height);
    MP_calcPixelTMlumpic(img.width, img.height, img.pixels(), lum.data(), p.get());
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            ASSERT_EQ(lum[(size_t)y * img.width + x],
                      luminance16(*p, img.at(x, y, 0), img.at(x, y, 1), img.at(x, y, 2)))
                << x << "," << y;

    // Radius 1: centre, side and corner offsets.
    struct Case {
        float f;
        int centre, side, corner;
    };
    for (const Case c : {Case{1.0f, 0, 1, 2}, Case{32767.5f, 0, 32767, 65535}}) {
        MP_calcPixelTMkernelexptable(1, c.f);
        EXPECT_EQ(weightAt(0, 0), MP_exp_table[c.centre]);
        for (auto [kx, ky] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            EXPECT_EQ(weightAt(kx, ky), MP_exp_table[c.side]) << c.f;
        for (auto [kx, ky] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            EXPECT_EQ(weightAt(kx, ky), MP_exp_table[c.corner]) << c.f;
    }

    // Radius 117 of a window whose rows reach 125 columns: the rows -117..117
    // are filled out to the columns -125..125, nothing beyond.
    std::fill(localexp, localexp + 1001 * 1001, -1.0f);
    p->lx_max = 125;
    MP_calcPixelTMlumpic(img.width, img.height, img.pixels(), lum.data(), p.get());
    const float f = 1.0f / (117.0f * 117.0f);
    MP_calcPixelTMkernelexptable(117, f);
    for (int ky : {-117, -50, 0, 117})
        for (int kx : {-125, -117, 0, 125})
            EXPECT_EQ(weightAt(kx, ky), MP_exp_table[(int)((float)(kx * kx + ky * ky) * f)]) << kx << "," << ky;
    EXPECT_EQ(weightAt(0, 118), -1.0f);
    EXPECT_EQ(weightAt(0, -118), -1.0f);
    EXPECT_EQ(weightAt(126, 0), -1.0f);
    EXPECT_EQ(weightAt(-126, 117), -1.0f);
}

TEST_F(ToneMapTest, TableCurvesFollowTheirDirectForms)
{
    MP_Pre_calcPixelLItable(0.4f);
    const MP_RGBf w{0.3f, 0.59f, 0.11f};
    for (float l0 : {0.1f, 0.6f, 0.9f, 0.999f}) {
        const MP_RGBf x{0.2f, 0.7f, 0.95f}, a{0.5f, 0.9f, 0.3f};
        const MP_RGBf t = MP_calcTMtonecompressionfromtable(x, l0, 0.4f), d = MP_calcTMtonecompression(x, l0, 0.4f);
        EXPECT_NEAR(t.r, d.r, 2e-5f);
        EXPECT_NEAR(t.g, d.g, 2e-5f);
        EXPECT_NEAR(t.b, d.b, 2e-5f);
        // The dark damping is the brightness damping followed by the dark
        // compression.
        const MP_RGBf dd = MP_calcTMdampdark(x, a, w, 0.7f, l0);
        const MP_RGBf two = MP_calcTMdarkcompression(x, MP_calcTMdampbrightness(x, a, w, 0.7f), l0);
        EXPECT_NEAR(dd.r, two.r, 1e-6f);
        EXPECT_NEAR(dd.g, two.g, 1e-6f);
        EXPECT_NEAR(dd.b, two.b, 1e-6f);
    }
    // At luminance 0 and 1 the damping keeps the compressed colour.
    for (float l0 : {0.0f, 1.0f}) {
        const MP_RGBf r = MP_calcTMdampdark(MP_RGBf{0.2f, 0.4f, 0.6f}, MP_RGBf{0.9f, 0.1f, 0.5f}, w, 0.7f, l0);
        EXPECT_FLOAT_EQ(r.r, 0.2f);
        EXPECT_FLOAT_EQ(r.b, 0.6f);
    }
    // Edge value x strength beyond 1 wraps to the table's low entries.
    MP_Pre_calcPixelEPtable(2.0f, 1.0f);
    const MP_RGBf b{0.2f, 0.2f, 0.2f}, a{0.8f, 0.8f, 0.8f};
    EXPECT_FLOAT_EQ(MP_calcTMedgeprotect_table(b, a, 1.001f, 1.0f).r, MP_TMMix(b, a, MP_eptemp_table[64]).r);
    EXPECT_NEAR(MP_calcTMedgeprotect_table(b, a, 0.5f, 1.0f).r, MP_calcTMedgeprotect(b, a, 0.5f, 1.0f, 2.0f, 1.0f).r,
                1e-4f);
}

// ---------------------------------------------------------------------------
// Members
// ---------------------------------------------------------------------------

class ToneMapMember : public ToneMapTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(ToneMapMember, FlatGreyGivesTheMembersFormula)
{
    const std::string kernel = GetParam();
    for (const Variant &v : kVariants) {
        for (float light : {kLight, 0.0f, 1.0f}) {
            for (uint16_t level : {20000, 56000}) {
                SCOPED_TRACE(std::string(v.name) + " light " + std::to_string(light) + " level " +
                             std::to_string(level));
                Image img = TestPicture::uniform(24, 17, level);
                auto p = tmParams(img, v);
                p->p[2][0] = light;
                const Image out = runKernel(kernel.c_str(), img, *p);
                const int want = expectedAlone(kernel, *p, v, level, level, level, 0);
                int worst = 0;
                for (uint16_t s : out.data)
                    worst = std::max(worst, std::abs((int)s - want));
                EXPECT_LE(worst, 3) << "expected " << want << ", first pixel " << out.data[0];
            }
        }
    }
}

// One row or one column with radius 1 sampled every second offset: the
// windows hold no sample, and the full pass gives the flat-grey value.
TEST_P(ToneMapMember, EmptyWindowsOfOneRowOrColumnGiveTheFlatGreyValue)
{
    const std::string kernel = GetParam();
    const Variant v{"half opacity", 0.003f, 0.0f, 50.0f};
    for (auto [w, h] : {std::pair{31, 1}, std::pair{1, 23}}) {
        Image img = TestPicture::uniform(w, h, 30000);
        auto p = tmParams(img, v);
        p->loopstep = 2;
        const Image out = runKernel(kernel.c_str(), img, *p);
        const int want = expectedAlone(kernel, *p, v, 30000, 30000, 30000, 0);
        for (uint16_t s : out.data)
            ASSERT_NEAR(s, want, 3) << w << " x " << h;
    }
}

// A picture one column wide with the window's columns on odd offsets only:
// no window holds a sample, and every pixel takes the statistics of itself.
TEST_P(ToneMapMember, WindowWithoutSamplesTakesThePixelAlone)
{
    const std::string kernel = GetParam();
    Image img = TestPicture::natural(1, 40, 11, 3000.0f);
    Variant v{"empty window", 0.016f, 0.0f};
    auto p = tmParams(img, v);
    p->loopstep = 2;
    p->cpu_loopstep_mulitplier = 1000.0f; // step 2, radius 4, odd half widths
    const Image out = runKernel(kernel.c_str(), img, *p);
    for (int y = 0; y < img.height; ++y)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out.data[(size_t)y * 3 + c],
                        expectedAlone(kernel, *p, v, img.at(0, y, 0), img.at(0, y, 1), img.at(0, y, 2), c), 3)
                << "row " << y << " channel " << c;
}

TEST_P(ToneMapMember, CurveAtZeroGivesTheSourceBack)
{
    const char *kernel = GetParam();
    Image img = TestPicture::natural(61, 47, 3);
    img.at(5, 5, 0) = 257;
    img.at(6, 5, 1) = 65535;
    for (const Variant &v : kVariants) {
        SCOPED_TRACE(v.name);
        auto p = tmParams(img, v, 0.0f);
        Image out = runKernel(kernel, img, *p);
        for (size_t i = 0; i < img.data.size(); ++i)
            ASSERT_EQ(out.data[i], (int)((float)img.data[i] * 1.5259022e-05f * 65535.0f)) << i;
        EXPECT_EQ(out.at(5, 5, 0), 256);
    }
}

TEST_P(ToneMapMember, DetailSlidersThreadsAndBuffersChangeNothing)
{
    const char *kernel = GetParam();
    const Image src = TestPicture::natural(53, 150, 9);
    for (const Variant &v : kVariants) {
        SCOPED_TRACE(v.name);
        Image img = src;
        auto p = tmParams(img, v);
        MP_UI_SetIdealThreadCount(1);
        const Image ref = runKernel(kernel, img, *p);
        EXPECT_GT(maxDiff(ref, src), 1000);

        MP_UI_SetIdealThreadCount(8);
        EXPECT_EQ(runKernel(kernel, img, *p).data, ref.data);
        auto q = tmParams(img, v);
        q->p[3][0] = 0.05f;
        q->p[4][0] = 0.9f;
        EXPECT_EQ(runKernel(kernel, img, *q).data, ref.data);
        TestKernel::buildWindow(kernel, *p);
        ASSERT_EQ(MP_UI_executeKernel(kernel, (unsigned)img.width, (unsigned)img.height, img.pixels(), img.pixels(), 6,
                                      6, p.get(), -1, 0.0f, 1.0f),
                  0);
        EXPECT_EQ(img.data, ref.data) << "in place";
    }
}

TEST_P(ToneMapMember, PanoramaWindowsWrapAroundTheColumns)
{
    const char *kernel = GetParam();
    MP_UI_SetPanoramaMode(1);
    Image img = TestPicture::natural(40, 24, 21);
    Image rot = turned(img, 7);
    const Variant wide{"window wider than the picture", 1.0f, 0.0f};
    for (const Variant &v : {kVariants[0], kVariants[1], kVariants[2], wide}) {
        SCOPED_TRACE(v.name);
        auto p = tmParams(img, v);
        p->unit_kernel_multiplier = 1.0f;
        EXPECT_EQ(runKernel(kernel, rot, *p).data, turned(runKernel(kernel, img, *p), 7).data);
    }
}

INSTANTIATE_TEST_SUITE_P(Members, ToneMapMember, ::testing::ValuesIn(kMembers));

// ---------------------------------------------------------------------------
// Controls out of range
// ---------------------------------------------------------------------------

TEST_F(ToneMapTest, ControlsOutOfRangeCountAsTheirLimits)
{
    const char *kernel = "MP_calcPixelTMlummeangrad";
    MP_UI_SetPanoramaMode(1);
    Image img = TestPicture::natural(40, 24, 4);
    auto p = tmParams(img, kVariants[1]);
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = 1.0f;
    TestKernel::buildWindow(kernel, *p); // radius 500: the centre row reaches 501 columns
    ASSERT_EQ(p->lx[500], 501);
    const Image ref = runWithWindow(kernel, img, *p);

    auto q = std::make_unique<MP_Params>(*p);
    q->p[0][0] = 3.0f; // raw radius 1500
    EXPECT_EQ(runWithWindow(kernel, img, *q).data, ref.data);
    q->p[0][0] = 1.0f;
    q->lx[500] = 500;
    EXPECT_EQ(runWithWindow(kernel, img, *q).data, ref.data);

    // A radius that is not a number counts as 0, a layer mode outside 0..42
    // (or not a number) as 0.
    auto zero = tmParams(img, kVariants[0]);
    const Image ref0 = runKernel(kernel, img, *zero);
    auto nan = tmParams(img, kVariants[0]);
    nan->p[0][0] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(runKernel(kernel, img, *nan).data, ref0.data);
    for (float mode : {50.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        auto m = tmParams(img, kVariants[0]);
        m->p[6][0] = mode;
        EXPECT_EQ(runKernel(kernel, img, *m).data, ref0.data) << mode;
    }
}

// Luminance weights summing above 1: the Fattal member's centre luminance
// stays at white, as the luminance picture's does.
TEST_F(ToneMapTest, FattalCentreLuminanceStaysWithinTheRange)
{
    for (const Variant &v : kVariants) {
        SCOPED_TRACE(v.name);
        Image img = TestPicture::uniform(20, 14, 40000);
        auto p = tmParams(img, v);
        p->lumr = p->lumg = p->lumb = 0.9f;
        const Image out = runKernel("MP_calcPixelTMfattal", img, *p);
        const int want = expectedAlone("MP_calcPixelTMfattal", *p, v, 40000, 40000, 40000, 0);
        for (uint16_t s : out.data)
            ASSERT_NEAR(s, want, 3);
    }
}

// The iterative operators' Fattal step on the caller's buffers: the gain
// table's exponent in every pass, with and without edge protection (the
// 3 x 3 pass then sums by the signed difference).
TEST_F(ToneMapTest, IterativeFattalStepFollowsItsGainTable)
{
    Image img = TestPicture::uniform(24, 17, 0);
    std::vector<unsigned short> work((size_t)24 * 17), colour((size_t)24 * 17 * 3);
    for (const Variant &v : kVariants)
        for (float edge : {0.5f, 0.0f})
            for (uint16_t level : {20000, 56000}) {
                SCOPED_TRACE(std::string(v.name) + " edge " + std::to_string(edge) + " level " + std::to_string(level));
                img = TestPicture::uniform(24, 17, level);
                auto p = tmParams(img, v);
                p->tmedgeprotectmul = edge;
                TestKernel::buildWindow("MP_calcPixelTMfattal", *p);
                ASSERT_EQ(MP_ITER_calcPixelTMfattal(24, 17, img.pixels(), img.pixels(), 6, 6, p.get(), work.data(),
                                                    colour.data()),
                          0);
                const int want = expectedAlone("MP_ITER_calcPixelTMfattal", *p, v, level, level, level, 0);
                for (uint16_t s : img.data)
                    ASSERT_NEAR(s, want, 3);
            }

    Image out = TestPicture::uniform(24, 17, 77);
    auto p = tmParams(img, kVariants[0]);
    EXPECT_EQ(MP_ITER_calcPixelTMfattal(24, 17, img.pixels(), out.pixels(), 6, 6, p.get(), nullptr, colour.data()), -1);
    EXPECT_EQ(MP_ITER_calcPixelTMfattal(24, 17, img.pixels(), out.pixels(), 6, 6, p.get(), work.data(), nullptr), -1);
    EXPECT_EQ(out.data, TestPicture::uniform(24, 17, 77).data);
}

// The gain tables and the signed range-weight copy a run leaves behind.
TEST_F(ToneMapTest, GainTablesHoldTheirDefinedEntries)
{
    Image img = TestPicture::natural(16, 12, 8);
    std::vector<unsigned short> work((size_t)16 * 12), colour((size_t)16 * 12 * 3);
    auto p = tmParams(img, kVariants[0]);
    TestKernel::buildWindow("MP_calcPixelTMfattal", *p);
    ASSERT_EQ(MP_ITER_calcPixelTMfattal(16, 12, img.pixels(), img.pixels(), 6, 6, p.get(), work.data(), colour.data()),
              0);
    const float t = kStrength * 0.999f + 0.001f;
    EXPECT_EQ(MP_temp5_table[0], 1.0f - t);
    for (int d : {1, 100, 40000, 65535}) {
        EXPECT_EQ(MP_temp4_table[65536 + d], MP_temp_table[d]) << d;
        EXPECT_EQ(MP_temp4_table[65536 - d], MP_temp_table[d]) << d;
        const float y = (float)d * 1.5259022e-05f;
        EXPECT_EQ(MP_temp5_table[d], (t * t / y) * powf(y / t, 0.0625f) + (1.0f - t)) << d;
    }

    runKernel("MP_calcPixelTMmeanlog", img, *p);
    const float s = 0.999f * (kStrength + 0.001f);
    const float c = powf(MP_log2_table[(int)(s * 65535.0f) & 0xFFFF], s);
    for (int k : {0, 1, 30000, 65535})
        EXPECT_EQ(MP_temp4_table[k], c / powf(MP_log2_table[k], s)) << k;
}

class ToneMapAlloc : public FailingAlloc::Test {};

// The difference member's intermediate image and luminance picture: either
// missing gives -1 and leaves the destination.
TEST_F(ToneMapAlloc, MeandiffWithoutEitherBufferLeavesTheDestination)
{
    MP_UI_Init("", 4);
    Image img = TestPicture::natural(53, 29, 2);
    auto p = tmParams(img, kVariants[1]);
    TestKernel::buildWindow("MP_calcPixelTMmeandiff", *p);
    for (size_t bytes : {(size_t)53 * 29 * 6, (size_t)53 * 29 * 2}) {
        MP_ClearBuffer();
        Image out = TestPicture::uniform(53, 29, 77);
        {
            FailingAlloc::Scope fail(bytes);
            EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelTMmeandiff", 53, 29, img.pixels(), out.pixels(), 6, 6, p.get(),
                                          -1, 0.0f, 1.0f),
                      -1);
            EXPECT_TRUE(FailingAlloc::fired()) << bytes;
        }
        EXPECT_EQ(out.data, TestPicture::uniform(53, 29, 77).data) << bytes;
    }
    MP_UI_Release();
}

TEST_F(ToneMapAlloc, MissingLuminanceBufferLeavesTheDestination)
{
    MP_UI_Init("", 4);
    MP_ClearBuffer();
    Image img = TestPicture::natural(53, 29, 2);
    auto p = tmParams(img, kVariants[1]);
    TestKernel::buildWindow("MP_calcPixelTMsigmoid", *p);
    Image out = TestPicture::uniform(53, 29, 77);
    {
        FailingAlloc::Scope fail((size_t)53 * 29 * 2);
        EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelTMsigmoid", 53, 29, img.pixels(), out.pixels(), 6, 6, p.get(), -1,
                                      0.0f, 1.0f),
                  -1);
        EXPECT_TRUE(FailingAlloc::fired());
    }
    EXPECT_EQ(out.data, TestPicture::uniform(53, 29, 77).data);
    MP_UI_Release();
}

} // namespace
