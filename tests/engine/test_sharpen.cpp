// Local min-max sharpening (Sharpen, SubSharpen), edge enhancers (Enhance,
// ColorEnhance, ArtworkEnhance) and directional sharpening (DirSharpen).
#include "MP_calc.h"
#include "MP_runtime.h"
#include "failing_alloc.h"
#include "kernelparams.h"
#include "kernels/denoise/MP_bilateral.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <string>
#include <vector>

namespace {

using TestPicture::Image;

// The enhancers read the engine's exponential table.
class SharpenTest : public FailingAlloc::Test
{
protected:
    void SetUp() override
    {
        FailingAlloc::Test::SetUp();
        MP_UI_Init("", 4);
    }
};

using TestPicture::roundTrip;

Image roundTrip(const Image &img)
{
    Image out = img;
    for (auto &s : out.data)
        s = roundTrip(s);
    return out;
}

// A kernel with the record that sets its controls (slots in the order of
// the kernel's controls), and the slots of its layer and geometry.
struct Kernel {
    const char *name;
    std::function<void(MP_Params &)> fill;
    int layer, geometry; // -1: none
};

MP_Params record(const Kernel &k, const Image &img)
{
    MP_Params p = *TestKernel::makeParams(img.width, img.height);
    if (k.layer >= 0)
        TestKernel::setLayer(p, k.layer);
    k.fill(p);
    return p;
}

Image run(const Kernel &k, Image src, MP_Params p)
{
    Image dst = TestPicture::uniform(src.width, src.height, 0);
    EXPECT_EQ(TestKernel::run(k.name, src, dst, p), 0) << k.name;
    return dst;
}

Image run(const Kernel &k, const Image &src) { return run(k, src, record(k, src)); }

// Controls: strength 1 and flat curves unless a test says otherwise; the
// enhancers with radius 0.1 (25 px at calculation quality 0.5).
const Kernel kSharpen{"MP_calcPixelSharpen",
                      [](MP_Params &p) {
                          p.p[0][0] = 1.0f;
                          TestKernel::setFlatCurve(p, 1);
                      },
                      2, 3};
const Kernel kSubSharpen{"MP_calcPixelSubSharpen",
                         [](MP_Params &p) {
                             p.p[0][0] = 1.0f;
                             p.p[1][0] = 0.5f;
                         },
                         -1, 2};
const Kernel kEnhance{"MP_calcPixelEnhance",
                      [](MP_Params &p) {
                          p.p[0][0] = 0.1f;
                          p.p[1][0] = 1.0f;
                          p.p[2][0] = 0.5f;
                          TestKernel::setFlatCurve(p, 3);
                      },
                      4, 5};
// Chosen colour: grey.
const Kernel kColorEnhance{"MP_calcPixelColorEnhance",
                           [](MP_Params &p) {
                               p.p[0][0] = 0.1f;
                               p.p[1][0] = 0.5f;
                               p.p[2][0] = 0.5f;
                               p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.5f;
                           },
                           4, 5};
const Kernel kArtworkEnhance{"MP_calcPixelArtworkEnhance",
                             [](MP_Params &p) {
                                 p.p[0][0] = 0.1f;
                                 p.p[1][0] = 0.5f;
                             },
                             2, 3};
// A horizontal line over 40 % of the width.
const Kernel kDirSharpen{"MP_calcPixelDirSharpen",
                         [](MP_Params &p) {
                             p.p[0][0] = 1.0f;
                             p.p[1][0] = 0.3f;
                             p.p[1][1] = 0.5f;
                             p.p[1][2] = 0.7f;
                             p.p[1][3] = 0.5f;
                             TestKernel::setFlatCurve(p, 2);
                         },
                         3, 4};
const Kernel kAll[] = {kSharpen, kSubSharpen, kEnhance, kColorEnhance, kArtworkEnhance, kDirSharpen};

Kernel with(Kernel k, std::function<void(MP_Params &)> more)
{
    const auto base = k.fill;
    k.fill = [base, more](MP_Params &p) {
        base(p);
        more(p);
    };
    return k;
}

// The natural test picture in grey, so that ColorEnhance with its grey
// colour works on every pixel.
Image greyNatural(int width, int height, uint32_t seed)
{
    Image img = TestPicture::natural(width, height, seed, 1500.0f);
    for (size_t i = 0; i < img.data.size(); i += 3)
        img.data[i] = img.data[i + 2] = img.data[i + 1];
    return img;
}

void expectRoundTrip(const Image &out, const Image &src, const std::string &what)
{
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_EQ(out.data[i], roundTrip(src.data[i])) << what << " sample " << i;
}

// ---------------------------------------------------------------------------
// Every kernel
// ---------------------------------------------------------------------------

TEST_F(SharpenTest, StepEdgesGainContrast)
{
    const Image src = TestPicture::stepEdge(48, 24, 24, 20000, 40000);
    for (const Kernel &k : {kSharpen, kSubSharpen, kEnhance, kColorEnhance, kDirSharpen}) {
        Image out = run(k, src);
        for (int y = 0; y < src.height; ++y) {
            ASSERT_LT(out.at(23, y, 1), 20000) << k.name << " row " << y;
            ASSERT_GT(out.at(24, y, 1), 40000) << k.name << " row " << y;
        }
    }
}

TEST_F(SharpenTest, InPlaceEqualsSeparateBuffersOnAnyThreadCount)
{
    const Image src = greyNatural(70, 45, 41);
    for (const Kernel &k : kAll) {
        MP_UI_SetIdealThreadCount(1);
        const Image one = run(k, src);
        EXPECT_NE(one.data, roundTrip(src).data) << k.name << " changes the picture";
        for (int threads : {3, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            Image inPlace = src;
            MP_Params p = record(k, src);
            ASSERT_EQ(TestKernel::run(k.name, inPlace, inPlace, p), 0) << k.name;
            EXPECT_EQ(inPlace.data, one.data) << k.name << " on " << threads << " threads";
        }
    }
}

TEST_F(SharpenTest, FullPassWithoutBlendOrGeometryEqualsReducedPass)
{
    // A geometry set far outside the picture: every pixel has opacity 1, but
    // the full pass runs.
    const Image src = greyNatural(60, 40, 42);
    for (const Kernel &k : {kSharpen, kSubSharpen, kEnhance, kColorEnhance, kArtworkEnhance}) {
        const Image reduced = run(k, src);
        MP_Params p = record(k, src);
        const float set[8] = {2.0f, 0.05f, 0.05f, 1.0f, 0.0f, 1.0f, 5.0f, 5.0f};
        std::copy(set, set + 8, p.p[k.geometry]);
        p.geometry_needed = 1;
        EXPECT_EQ(run(k, src, p).data, reduced.data) << k.name;
    }
}

TEST_F(SharpenTest, GeometryKeepsTheRestOfThePicture)
{
    // An additive set over the left half: the right quarter keeps its input
    // (SubSharpen writes the source samples, the others the float round trip).
    const Image src = greyNatural(60, 40, 43);
    for (const Kernel &k : kAll) {
        const Image effect = run(k, src);
        MP_Params p = record(k, src);
        const float set[8] = {1.0f, 0.25f, 2.0f, 1.0f, 0.0f, 1.0f, 0.25f, 0.5f};
        std::copy(set, set + 8, p.p[k.geometry]);
        p.geometry_needed = 1;
        Image masked = run(k, src, p);
        Image in = src;
        for (int y = 0; y < src.height; ++y)
            for (int x = 3 * src.width / 4; x < src.width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const unsigned short s = in.at(x, y, c);
                    ASSERT_EQ(masked.at(x, y, c), k.name == kSubSharpen.name ? s : roundTrip(s))
                        << k.name << " " << x << "," << y;
                }
        EXPECT_EQ(masked.at(src.width / 4, src.height / 2, 1),
                  effect.data[((size_t)(src.height / 2) * src.width + src.width / 4) * 3 + 1])
            << k.name;
    }
}

TEST_F(SharpenTest, MissingScratchBufferReturnsMinusOneAndLeavesTheDestination)
{
    const Image src = TestPicture::natural(30, 20, 44);
    const size_t px = (size_t)src.width * src.height;
    for (const Kernel &k : kAll) {
        MP_ClearBuffer();
        Image in = src, dst = TestPicture::uniform(src.width, src.height, 4321);
        MP_Params p = record(k, src);
        // The luminance buffer, or DirSharpen's output buffer.
        FailingAlloc::Scope fail(px * (k.name == kDirSharpen.name ? 6 : 2));
        EXPECT_EQ(TestKernel::run(k.name, in, dst, p), -1) << k.name;
        EXPECT_TRUE(FailingAlloc::fired()) << k.name;
        EXPECT_EQ(dst.data, TestPicture::uniform(src.width, src.height, 4321).data) << k.name;
    }
}

TEST_F(SharpenTest, PanoramaFirstColumnSeesTheLast)
{
    // Dark picture with a bright last column: the first column changes only
    // when the columns wrap around.
    Image src = TestPicture::uniform(32, 12, 15000);
    for (int y = 0; y < src.height; ++y)
        for (int c = 0; c < 3; ++c)
            src.at(31, y, c) = 45000;
    for (const Kernel &k : {kSharpen, kDirSharpen}) {
        Image flat = run(k, src);
        EXPECT_EQ(flat.at(0, 5, 1), roundTrip(15000)) << k.name;
        MP_UI_SetPanoramaMode(1);
        Image wrapped = run(k, src);
        MP_UI_SetPanoramaMode(0);
        EXPECT_LT(wrapped.at(0, 5, 1), roundTrip(15000)) << k.name;
    }
}

// ---------------------------------------------------------------------------
// The arithmetic, written out plainly per pixel
// ---------------------------------------------------------------------------

constexpr float kUnit = 1.5259022e-5f; // 1/65535 in single precision

unsigned short sample(const Image &img, int x, int y, int c) { return img.data[((size_t)y * img.width + x) * 3 + c]; }

// A curve rising from 0.2 to 1 over the luminance, so that the mask matters.
void setRisingCurve(MP_Params &p, int slot)
{
    const float ys[6] = {0.2f, 0.4f, 0.55f, 0.7f, 0.85f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[slot][2 * i] = 0.2f * (float)i;
        p.p[slot][2 * i + 1] = ys[i];
    }
}

std::vector<int> lumPlane(const Image &img, const MP_Params &p)
{
    const int wr = (int)(16384.0f * p.lumr), wg = (int)(16384.0f * p.lumg), wb = (int)(16384.0f * p.lumb);
    std::vector<int> l((size_t)img.width * img.height);
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = ((wr * img.data[3 * i] + wg * img.data[3 * i + 1] + wb * img.data[3 * i + 2]) >> 14) & 0xFFFF;
    return l;
}

unsigned short toSample(float v) { return v <= 0.0f ? 0 : (v >= 1.0f ? 65535 : (unsigned short)(int)(65535.0f * v)); }

// Extremes of the clamped 3 x 3 neighbourhood.
void extremes(const std::vector<int> &l, int W, int H, int x, int y, int &mn, int &mx)
{
    mn = 65535, mx = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int v = l[(size_t)std::clamp(y + dy, 0, H - 1) * W + std::clamp(x + dx, 0, W - 1)];
            mn = std::min(mn, v), mx = std::max(mx, v);
        }
}

Image referenceSharpen(const Image &src, const MP_Params &p, const float *curve)
{
    const float s = p.p[0][0];
    const auto l = lumPlane(src, p);
    Image out = src;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            int mn, mx;
            extremes(l, src.width, src.height, x, y, mn, mx);
            const int L0 = l[(size_t)y * src.width + x];
            float factor = 1.0f;
            if (mx - mn > 0) {
                float q = (float)(mx - mn) * 0.00030518044f, rest = 1.0f - q;
                if (q > 1.0f)
                    q = 1.0f, rest = 0.0f;
                const int lo = mn >> 1, hi = (mx >> 1) + 32768;
                const float ratio = L0 == 0 ? 0.0f : (float)(L0 - lo) / ((float)(hi - lo) * ((float)L0 * kUnit));
                factor = 1.0f - s + s * (ratio * q + rest);
            }
            const float v = curve[L0];
            for (int c = 0; c < 3; ++c) {
                const float o = (float)sample(src, x, y, c) * kUnit;
                out.at(x, y, c) = toSample(o * (1.0f - v) + o * factor * v);
            }
        }
    return out;
}

Image referenceSubSharpen(const Image &src, const MP_Params &p)
{
    const float s = p.p[0][0];
    const int kk = (int)(16384.0f * p.p[1][0]);
    const auto l = lumPlane(src, p);
    Image out = src;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            int mn, mx;
            extremes(l, src.width, src.height, x, y, mn, mx);
            const int L0 = l[(size_t)y * src.width + x];
            const int a = (16384 - kk) * L0;
            const float lo = (float)(a + kk * mn) * 4.656684e-10f, hi = (float)(a + kk * mx) * 4.656684e-10f + 0.5f;
            const float lf = (float)L0 * kUnit;
            const float D = 1.0f - s + s * (lf - lo) / ((hi - lo) * (lf + 0.001f));
            for (int c = 0; c < 3; ++c) {
                const float e = (float)sample(src, x, y, c) * D;
                out.at(x, y, c) = (unsigned short)(int)(e > 65535.0f ? 65535.0f : e);
            }
        }
    return out;
}

// The enhancers with step 1 and no panorama: every window sample inside the
// image, rows -r..r, columns up to min(lx, r) either side.
enum class Enhancer { Plain, Colour, Artwork };

Image referenceEnhance(Enhancer kind, const Image &src, const MP_Params &p, int r, bool full, const float *curve)
{
    const auto l = lumPlane(src, p);
    const int W = src.width, H = src.height;
    const float scale = kind == Enhancer::Artwork ? 1.0f / (float)(r * r) : 65535.0f / (float)(r * 2 * r);
    const float e = p.p[1][0], m = p.p[2][0];
    const float power = kind == Enhancer::Artwork ? 0.5f - 0.5f * e + 0.001f : 1.0f - 0.5f * e;
    // Range weight and signed deviation of L1 against the reference c.
    const auto range = [](int d) { return 1.0f / ((float)(d >= 0 ? d : -d - 1) * kUnit + 0.001f); };
    const auto deviation = [&](int d) {
        const float x = (float)(d >= 0 ? d : -d - 1) * kUnit;
        const float v = kind == Enhancer::Plain ? sqrtf(x) : powf(x, power);
        return d >= 0 ? -v : v;
    };
    const auto sweep = [&](int x, int y, int c, float &sw, float &sd, float &sl) {
        for (int K = std::max(-r, -y); K <= std::min(r, H - 1 - y); ++K) {
            const int M = std::min((int)p.lx[500 + K], r);
            for (int P = std::max(-M, -x); P <= std::min(M, W - 1 - x); ++P) {
                const float Wt = MP_exp_table[std::min(65535, (int)((float)(P * P + K * K) * scale))];
                const int L1 = l[(size_t)(y + K) * W + x + P];
                const float t = Wt * range(L1 - c);
                sw += t;
                sd += t * deviation(L1 - c);
                sl += t * (float)L1;
            }
        }
    };
    const MP_RGBf n = MP_normalize(MP_RGBf{p.p[3][2] + 0.001f, p.p[3][3] + 0.001f, p.p[3][4] + 0.001f});
    Image out = src;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int L0 = l[(size_t)y * W + x];
            const MP_RGBf o{(float)sample(src, x, y, 0) * kUnit, (float)sample(src, x, y, 1) * kUnit,
                            (float)sample(src, x, y, 2) * kUnit};
            const float len = sqrtf(o.r * o.r + o.g * o.g + o.b * o.b);
            float k[3];
            if (kind == Enhancer::Plain) {
                float sw = 0, sd = 0, sl = 0;
                sweep(x, y, L0, sw, sd, sl);
                const float d = (1.0f / sw) * sd;
                const float f = 1.0f + 1.3f * d, g = 1.0f + 5.0f * d / (len + 0.001f);
                const float J = 1.0f - e + e * ((1.0f - m) * f + m * g);
                const float v = curve[full ? (int)(65535.0f * ((float)L0 * kUnit)) & 0xFFFF : L0];
                const float oc[3] = {o.r, o.g, o.b};
                for (int c = 0; c < 3; ++c)
                    out.at(x, y, c) = toSample(oc[c] * (1.0f - v) + oc[c] * J * v);
                continue;
            }
            if (kind == Enhancer::Colour) {
                const float Dn = 1.0f / (len + 0.001f);
                const float dist = fabsf(n.r - o.r * Dn) + fabsf(n.g - o.g * Dn) + fabsf(n.b - o.b * Dn);
                const int idx = (int)((1.0f - 0.333333f * dist) * 65535.0f) & 0xFFFF;
                const float tw = (powf((float)idx * kUnit, 24.0f) - 0.1f) / 0.9f;
                float f = 1.0f;
                if (tw > 0.0f) {
                    float sw = 0.0001f, sd = 0, sl = 0;
                    sweep(x, y, L0, sw, sd, sl);
                    const float J = (1.0f / sw) * sd;
                    f = 1.0f - tw + tw * (m * (1.0f + 5.0f * J * Dn) + (1.0f - m) * (1.0f + J));
                }
                k[0] = k[1] = k[2] = f;
            } else {
                float sw = 0, sd = 0, sl = 0;
                sweep(x, y, L0, sw, sd, sl);
                const int a = (int)(sl * kUnit / sw * 65535.0f);
                float sw2 = 0, sd2 = 0, unused = 0;
                sweep(x, y, a, sw2, sd2, unused);
                k[0] = k[1] = k[2] = sd2 / sw2 + 1.0f;
            }
            out.at(x, y, 0) = toSample(o.r * k[0]);
            out.at(x, y, 1) = toSample(o.g * k[1]);
            out.at(x, y, 2) = toSample(o.b * k[2]);
        }
    return out;
}

Image referenceDirSharpen(const Image &src, const MP_Params &p, const float *curve)
{
    const int W = src.width, H = src.height;
    const float s = p.p[0][0];
    const float dx = p.p[1][2] * (float)W - p.p[1][0] * (float)W, dy = p.p[1][3] * (float)H - p.p[1][1] * (float)H;
    const int n = (int)sqrtf((dx / 4.0f) * (dx / 4.0f) + (dy / 4.0f) * (dy / 4.0f));
    const int step = std::max(1, (int)powf((float)std::max(n - 1000, 0), 0.125f));
    const int m = std::max(1, std::min((int)(500.0f * p.previewscalingfactor), n));
    Image out = src;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float px = (float)x - dx / 8.0f, py = (float)y - dy / 8.0f;
            long long sum[3] = {0, 0, 0};
            for (int i = 0; i < m; i += step) {
                const int col = std::clamp((int)px, 0, W - 1), row = std::clamp((int)py, 0, H - 1);
                for (int c = 0; c < 3; ++c)
                    sum[c] += src.data[((size_t)row * W + col) * 3 + c];
                px += dx / 4.0f * (float)step / (float)m;
                py += dy / 4.0f * (float)step / (float)m;
            }
            float o[3];
            for (int c = 0; c < 3; ++c)
                o[c] = (float)sample(src, x, y, c) * kUnit;
            const float lum = p.lumr * o[0] + p.lumg * o[1] + p.lumb * o[2];
            const float v = curve[(int)(lum * 65535.0f) & 0xFFFF];
            for (int c = 0; c < 3; ++c) {
                const float b = (float)sum[c] * (kUnit * (float)step / (float)m);
                const float P = powf((float)std::min(65535, (int)(fabsf(b - o[c]) * 65535.0f)) * kUnit, 0.65f);
                const float a = b >= o[c] ? o[c] - P : o[c] + P;
                out.at(x, y, c) = toSample(o[c] * (1.0f - v) + (a * s + o[c] * (1.0f - s)) * v);
            }
        }
    return out;
}

// The curve the kernel's table pass leaves in a table, for the references:
// the spline of a slot, as the engine computes it.
std::vector<float> curveOf(const MP_Params &p, int slot)
{
    std::vector<float> t(65536);
    const float *c = p.p[slot];
    MP_cubicSplineTable(0, 65536, t.data(), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11]);
    return t;
}

void expectSame(const Image &got, const Image &want, const std::string &what)
{
    int mismatches = 0;
    for (size_t i = 0; i < got.data.size() && mismatches < 5; ++i)
        if (got.data[i] != want.data[i]) {
            ADD_FAILURE() << what << " sample " << i << " (pixel " << i / 3 % got.width << "," << i / 3 / got.width
                          << "): " << got.data[i] << " != " << want.data[i];
            ++mismatches;
        }
}

TEST_F(SharpenTest, KernelsMatchThePlainPerPixelArithmetic)
{
    const Image src = TestPicture::natural(37, 23, 50, 2500.0f);
    {
        MP_Params p = record(kSharpen, src);
        p.p[0][0] = 0.7f;
        setRisingCurve(p, 1);
        expectSame(run(kSharpen, src, p), referenceSharpen(src, p, curveOf(p, 1).data()), kSharpen.name);
    }
    {
        MP_Params p = record(kSubSharpen, src);
        p.p[0][0] = 0.8f;
        p.p[1][0] = 0.3f;
        expectSame(run(kSubSharpen, src, p), referenceSubSharpen(src, p), kSubSharpen.name);
    }
    {
        // Radius 0.028: r0 = 7, step 1; the colour picked near the picture's.
        const Image grey = greyNatural(37, 23, 51);
        for (const Kernel &k : {kEnhance, kColorEnhance, kArtworkEnhance}) {
            MP_Params p = record(k, grey);
            p.p[0][0] = 0.028f;
            p.p[1][0] = 0.6f;
            if (k.name == kEnhance.name) {
                p.p[2][0] = 0.3f;
                setRisingCurve(p, 3);
            }
            const Enhancer kind = k.name == kEnhance.name        ? Enhancer::Plain
                                  : k.name == kColorEnhance.name ? Enhancer::Colour
                                                                 : Enhancer::Artwork;
            TestKernel::buildWindow(k.name, p); // the window table the run reads
            const Image got = run(k, grey, p);
            const std::vector<float> curve = curveOf(p, 3);
            expectSame(got, referenceEnhance(kind, grey, p, 7, false, curve.data()), k.name);
            if (kind == Enhancer::Plain) {
                // The full pass reads the curve at trunc(65535 (L0 / 65535)).
                const float set[8] = {2.0f, 0.05f, 0.05f, 1.0f, 0.0f, 1.0f, 5.0f, 5.0f};
                std::copy(set, set + 8, p.p[k.geometry]);
                p.geometry_needed = 1;
                expectSame(run(k, grey, p), referenceEnhance(kind, grey, p, 7, true, curve.data()),
                           "MP_calcPixelEnhance full pass");
            }
        }
    }
    {
        // A steep diagonal line: fractional sample positions in both directions.
        MP_Params p = record(kDirSharpen, src);
        p.p[0][0] = 0.6f;
        p.p[1][0] = 0.1f, p.p[1][1] = 0.9f, p.p[1][2] = 0.8f, p.p[1][3] = 0.05f;
        setRisingCurve(p, 2);
        expectSame(run(kDirSharpen, src, p), referenceDirSharpen(src, p, curveOf(p, 2).data()), kDirSharpen.name);
    }
}

// ---------------------------------------------------------------------------
// Local min-max sharpening
// ---------------------------------------------------------------------------

TEST_F(SharpenTest, SharpenFlatPictureAndStrengthZeroReturnTheRoundTrip)
{
    const Image flat = TestPicture::uniform(20, 10, 30001);
    expectRoundTrip(run(kSharpen, flat), flat, "flat");
    const Image natural = TestPicture::natural(40, 30, 45, 2000.0f);
    expectRoundTrip(run(with(kSharpen, [](MP_Params &p) { p.p[0][0] = 0.0f; }), natural), natural, "strength 0");
}

TEST_F(SharpenTest, SharpenDarkPixelBesideABrightOneIsScaledByOneMinusStrength)
{
    // Luminance from red alone: the dark pixel has luminance 0 and a
    // neighbourhood contrast far above the fade-in, so its colour becomes
    // O (1 - s); the bright one is stretched up.
    Image src = TestPicture::uniform(2, 1, 0);
    const unsigned short dark[3] = {0, 20000, 10000}, bright[3] = {30000, 20000, 10000};
    for (int c = 0; c < 3; ++c) {
        src.at(0, 0, c) = dark[c];
        src.at(1, 0, c) = bright[c];
    }
    for (float s : {0.3f, 0.8f}) {
        const Kernel k = with(kSharpen, [s](MP_Params &p) {
            p.p[0][0] = s;
            p.lumr = 1.0f;
            p.lumg = p.lumb = 0.0f;
        });
        Image out = run(k, src);
        for (int c = 0; c < 3; ++c) {
            const float o = (float)dark[c] * 1.5259022e-5f;
            EXPECT_EQ(out.at(0, 0, c), (unsigned short)(int)(65535.0f * (o * (1.0f - s)))) << "s " << s << " c " << c;
            EXPECT_GT(out.at(1, 0, c), roundTrip(bright[c])) << "s " << s << " c " << c;
        }
    }
}

TEST_F(SharpenTest, SubSharpenScalesEvenAFlatPictureAndStrengthZeroKeepsTheSource)
{
    // D = l / (l + 0.001) in a flat neighbourhood with s = 1, k = 0.5.
    const Image grey = TestPicture::uniform(20, 10, 32768);
    for (unsigned short v : run(kSubSharpen, grey).data)
        ASSERT_NEAR(v, 32702, 1);
    const Image natural = TestPicture::natural(40, 30, 46, 2000.0f);
    EXPECT_EQ(run(with(kSubSharpen, [](MP_Params &p) { p.p[0][0] = 0.0f; }), natural).data, natural.data);
}

TEST_F(SharpenTest, SubSharpenLimitsProductsAboveTheRange)
{
    // Pure red beside black, edge weight 1: D is about 1.5, so red would pass
    // 65535.
    Image src = TestPicture::uniform(3, 1, 0);
    src.at(1, 0, 0) = 65535;
    Image out = run(with(kSubSharpen, [](MP_Params &p) { p.p[1][0] = 1.0f; }), src);
    EXPECT_EQ(out.at(1, 0, 0), 65535);
    EXPECT_EQ(out.at(1, 0, 1), 0);
}

// ---------------------------------------------------------------------------
// Edge enhancers
// ---------------------------------------------------------------------------

TEST_F(SharpenTest, EnhanceFlatPictureAndDetailZeroReturnTheRoundTrip)
{
    const Image flat = TestPicture::uniform(30, 20, 30001);
    expectRoundTrip(run(with(kEnhance, [](MP_Params &p) {
                            p.p[1][0] = 0.5f;
                            p.p[2][0] = 0.0f;
                        }),
                        flat),
                    flat, "flat");
    const Image natural = TestPicture::natural(40, 30, 47, 2000.0f);
    expectRoundTrip(run(with(kEnhance, [](MP_Params &p) { p.p[1][0] = 0.0f; }), natural), natural, "detail 0");
}

TEST_F(SharpenTest, ColorEnhanceLeavesColoursFarFromTheChosenOne)
{
    // Chosen colour blue; red, green, yellow and black pixels in a
    // contrasty pattern stay at the round trip.
    Image src = TestPicture::uniform(24, 16, 0);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const int kind = (x / 3 + y / 2) % 4;
            const unsigned short level = (unsigned short)(8000 + 2500 * ((x * 7 + y * 3) % 20));
            src.at(x, y, 0) = kind == 0 || kind == 2 ? level : 0;
            src.at(x, y, 1) = kind == 1 || kind == 2 ? level : 0;
        }
    const Kernel blue = with(kColorEnhance, [](MP_Params &p) {
        p.p[3][2] = p.p[3][3] = 0.0f;
        p.p[3][4] = 1.0f;
    });
    expectRoundTrip(run(blue, src), src, "far colours");
}

TEST_F(SharpenTest, EnhancersDoNotReadSpatialWeightsBeyondTheirRadius)
{
    // Step 2 (loop step 1 + 25 / 11) rounds the radius 25 down to 24, while
    // the window table is built for 25: the outer columns must not weigh
    // with what another kernel left in the spatial table.
    const Image src = greyNatural(64, 48, 48);
    for (const Kernel &k : {kEnhance, kColorEnhance, kArtworkEnhance}) {
        std::fill(localexp, localexp + MP_LOCALEXP_SIDE * MP_LOCALEXP_SIDE, 1.0e6f);
        const Image high = run(k, src);
        std::fill(localexp, localexp + MP_LOCALEXP_SIDE * MP_LOCALEXP_SIDE, 0.0f);
        EXPECT_EQ(run(k, src).data, high.data) << k.name;
        EXPECT_NE(high.data, roundTrip(src).data) << k.name;
    }
}

// ---------------------------------------------------------------------------
// Directional sharpening
// ---------------------------------------------------------------------------

TEST_F(SharpenTest, DirSharpenWithoutADifferenceAlongTheLineReturnsTheRoundTrip)
{
    const Image natural = TestPicture::natural(40, 30, 49, 2000.0f);
    // A horizontal edge: rows differ, every row is flat.
    Image rows = TestPicture::uniform(40, 30, 12000);
    for (int y = 15; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            for (int c = 0; c < 3; ++c)
                rows.at(x, y, c) = 50000;
    struct Case {
        const char *what;
        const Image &src;
        std::function<void(MP_Params &)> fill;
    } cases[] = {
        {"coinciding points", natural, [](MP_Params &p) { p.p[1][2] = p.p[1][0], p.p[1][3] = p.p[1][1]; }},
        {"strength 0", natural, [](MP_Params &p) { p.p[0][0] = 0.0f; }},
        {"horizontal line, horizontal edge", rows, [](MP_Params &) {}},
    };
    for (const Case &c : cases)
        expectRoundTrip(run(with(kDirSharpen, c.fill), c.src), c.src, c.what);
}

} // namespace
