// Point-spread-function sharpening (KernelSharpen, KernelRGBSharpen) and the
// PSF picture.
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_runtime.h"
#include "failing_alloc.h"
#include "kernelparams.h"
#include "kernels/sharpen/MP_psfsharpen.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using TestPicture::Image;

constexpr float kUnit = 1.5259022e-5f; // 1/65535 in single precision
const char *const kMono = "MP_calcPixelKernelSharpen";
const char *const kRGB = "MP_calcPixelKernelRGBSharpen";
const char *const kBoth[] = {kMono, kRGB};

using PsfSharpenTest = FailingAlloc::Test;

// Controls by slot (0 start radius, 1 mix, 2 amount, 3 ratio, 4 support,
// 5 limit, 6 detail), layer slot 7 with no blend at 100 %.
MP_Params record(const Image &img, std::initializer_list<float> controls)
{
    MP_Params p = *TestKernel::makeParams(img.width, img.height);
    int k = 0;
    for (float c : controls)
        p.p[k++][0] = c;
    TestKernel::setLayer(p, 7);
    return p;
}

// Mid settings: start radius 5.9 (scales 5, 2 and 1), half amount.
MP_Params midRecord(const Image &img) { return record(img, {0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}); }

Image run(const char *kernel, Image src, MP_Params p, int expected = 0)
{
    Image dst = TestPicture::uniform(src.width, src.height, 0);
    EXPECT_EQ(TestKernel::run(kernel, src, dst, p), expected) << kernel;
    return dst;
}

Image runInPlace(const char *kernel, Image img, MP_Params p)
{
    EXPECT_EQ(TestKernel::run(kernel, img, img, p), 0) << kernel;
    return img;
}

Image boxBlurredNoise(int width, int height, uint32_t seed)
{
    Image img = TestPicture::flatNoisy(width, height, 30000, 6000.0f, seed);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(2, 1, width, height, img.pixels(), img.pixels(), 0, 6), 0);
    return img;
}

double deviation(const Image &img)
{
    double mean = 0, sd = 0;
    TestPicture::stats(img, 1, 4, 4, img.width - 4, img.height - 4, mean, sd);
    return sd;
}

// ---------------------------------------------------------------------------
// Scales
// ---------------------------------------------------------------------------

TEST_F(PsfSharpenTest, ScalesSkipRadiiThatTruncateAlike)
{
    struct Case {
        float r0, ratio;
        int width, height;
        int iterations;
        std::vector<int> radii;
    } cases[] = {
        {25.5f, 0.5f, 400, 400, 5, {25, 12, 6, 3, 1}},
        {2.9f, 0.8f, 400, 400, 4, {2, 1}},
        // Limited by a quarter of the shorter side, and empty under 4 pixels.
        {25.5f, 0.5f, 400, 40, 5, {10, 10, 6, 3, 1}},
        {5.0f, 0.2f, 3, 30, 1, {0}},
    };
    for (const Case &c : cases) {
        int radii[16] = {}, n = 0;
        const int s = MP_PSFScaleRadii(c.r0, c.ratio, c.width, c.height, radii, 16, &n);
        EXPECT_EQ(n, c.iterations) << c.r0 << " " << c.ratio;
        EXPECT_EQ(std::vector<int>(radii, radii + s), c.radii) << c.r0 << " " << c.ratio;
    }
}

// ---------------------------------------------------------------------------
// Pictures that stay as they are
// ---------------------------------------------------------------------------

TEST_F(PsfSharpenTest, FlatAndTinyPicturesComeBackUnchanged)
{
    const Image flat = TestPicture::uniform(64, 48, 23456);
    const Image tiny = TestPicture::natural(3, 3, 7, 3000.0f);
    for (const char *k : kBoth)
        for (const Image *img : {&flat, &tiny}) {
            const MP_Params p = midRecord(*img);
            EXPECT_EQ(run(k, *img, p).data, img->data) << k << " " << img->width;
            EXPECT_EQ(runInPlace(k, *img, p).data, img->data) << k << " " << img->width << " in place";
        }
}

TEST_F(PsfSharpenTest, AmountZeroWithoutDetailOrLimitWeightKeepsTexture)
{
    const Image src = TestPicture::natural(64, 48, 11, 2500.0f);
    for (const char *k : kBoth) {
        const MP_Params p = record(src, {0.1f, 0.5f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f});
        EXPECT_EQ(run(k, src, p).data, src.data) << k;
        EXPECT_EQ(runInPlace(k, src, p).data, src.data) << k << " in place";
    }
}

// ---------------------------------------------------------------------------
// Sharpening
// ---------------------------------------------------------------------------

TEST_F(PsfSharpenTest, BlurredNoiseGainsContrast)
{
    // One scale (ratio 0.2), and in place the mid settings' three. With two
    // buffers every scale starts from the source, so only the last one,
    // radius 1 at mid settings, would show.
    const Image src = boxBlurredNoise(80, 60, 3);
    const double before = deviation(src);
    for (const char *k : kBoth) {
        const MP_Params one = record(src, {0.1f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f});
        EXPECT_GT(deviation(run(k, src, one)), 1.25 * before) << k;
        EXPECT_GT(deviation(runInPlace(k, src, one)), 1.25 * before) << k << " in place";
        EXPECT_GT(deviation(runInPlace(k, src, midRecord(src))), 1.1 * before) << k << " in place, three scales";
    }
}

TEST_F(PsfSharpenTest, OneScaleInPlaceEqualsSeparateBuffersOnAnyThreadCount)
{
    // Start radius 5.9 and ratio 0.2: one scale of radius 5.
    const Image src = TestPicture::natural(150, 120, 5, 2000.0f);
    for (const char *k : kBoth) {
        const MP_Params p = record(src, {0.1f, 0.3f, 0.6f, 0.0f, 0.7f, 0.4f, 0.6f});
        MP_UI_SetIdealThreadCount(1);
        const Image one = run(k, src, p);
        EXPECT_NE(one.data, src.data) << k;
        MP_UI_SetIdealThreadCount(8);
        EXPECT_EQ(runInPlace(k, src, p).data, one.data) << k;
        // Several scales: the thread count still does not matter.
        const MP_Params mid = midRecord(src);
        MP_UI_SetIdealThreadCount(1);
        const Image several = runInPlace(k, src, mid);
        MP_UI_SetIdealThreadCount(8);
        EXPECT_EQ(runInPlace(k, src, mid).data, several.data) << k;
    }
}

TEST_F(PsfSharpenTest, StartRadiusFromAFileIsLimitedToTheControlRange)
{
    // A start radius of 3 would give a PSF radius of 60 here, beyond the
    // PSF arrays; it acts as 1 (radius 50).
    const Image src = TestPicture::natural(240, 240, 9, 2000.0f);
    for (const char *k : kBoth) {
        const MP_Params one = record(src, {1.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f});
        MP_Params three = one;
        three.p[0][0] = 3.0f;
        const Image want = runInPlace(k, src, one);
        EXPECT_NE(want.data, src.data) << k;
        EXPECT_EQ(runInPlace(k, src, three).data, want.data) << k;
    }
}

TEST_F(PsfSharpenTest, GeometryKeepsTheSourceOutsideItsSet)
{
    // An additive set over the left half: the right quarter keeps its input
    // (through the float round trip), the left quarter gets the effect.
    const Image src = boxBlurredNoise(80, 60, 4);
    for (const char *k : kBoth) {
        const Image effect = run(k, src, midRecord(src));
        MP_Params p = midRecord(src);
        const float set[8] = {1.0f, 0.25f, 2.0f, 1.0f, 0.0f, 1.0f, 0.25f, 0.5f};
        std::copy(set, set + 8, p.p[8]);
        Image masked = run(k, src, p);
        Image in = src;
        for (int y = 0; y < src.height; ++y)
            for (int x = 3 * src.width / 4; x < src.width; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(masked.at(x, y, c), TestPicture::roundTrip(in.at(x, y, c))) << k << " " << x << "," << y;
        Image e = effect;
        const int cx = src.width / 4, cy = src.height / 2;
        EXPECT_EQ(masked.at(cx, cy, 1), TestPicture::roundTrip(e.at(cx, cy, 1))) << k;
        EXPECT_NE(e.at(cx, cy, 1), in.at(cx, cy, 1)) << k;
    }
}

TEST_F(PsfSharpenTest, MissingBufferReturnsMinusOneAndLeavesTheDestination)
{
    const Image src = TestPicture::natural(40, 30, 6);
    const size_t px = (size_t)src.width * src.height;
    struct Case {
        const char *kernel;
        size_t size;
        int nth;
    } cases[] = {
        {kMono, px * 2, 1}, {kMono, px * 2, 2}, {kMono, px * 6, 1}, {kMono, px * 6, 2},
        {kRGB, px * 2, 1},  {kRGB, px * 2, 2},  {kRGB, px * 6, 1},
    };
    const Image untouched = TestPicture::uniform(src.width, src.height, 4321);
    for (const Case &c : cases) {
        MP_ClearBuffer();
        Image in = src, dst = untouched;
        MP_Params p = midRecord(src);
        FailingAlloc::Scope fail(c.size, c.nth);
        EXPECT_EQ(TestKernel::run(c.kernel, in, dst, p), -1) << c.kernel << " " << c.size << " #" << c.nth;
        EXPECT_TRUE(FailingAlloc::fired()) << c.kernel << " " << c.size << " #" << c.nth;
        EXPECT_EQ(dst.data, untouched.data) << c.kernel << " " << c.size << " #" << c.nth;
    }
}

// ---------------------------------------------------------------------------
// The arithmetic, written out over the full PSF window
// ---------------------------------------------------------------------------

struct Plane {
    int width, height;
    std::vector<int> v;
    int at(int x, int y) const { return v[(size_t)y * width + x]; }
};

Plane luminance(const Image &img, const MP_Params &p)
{
    const int kr = (int)(p.lumr * 16384.0f), kg = (int)(p.lumg * 16384.0f), kb = (int)(p.lumb * 16384.0f);
    Plane l{img.width, img.height, std::vector<int>((size_t)img.width * img.height)};
    for (size_t i = 0; i < l.v.size(); ++i)
        l.v[i] = (kr * img.data[3 * i] + kg * img.data[3 * i + 1] + kb * img.data[3 * i + 2]) >> 14;
    return l;
}

Plane detailOf(const Plane &l)
{
    Plane d{l.width, l.height, std::vector<int>(l.v.size())};
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x) {
            int s = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    s += std::abs(l.at(x, y) - l.at(std::clamp(x + dx, 0, l.width - 1),
                                                   std::clamp(y + dy, 0, l.height - 1)));
            d.v[(size_t)y * l.width + x] = s >> 3;
        }
    return d;
}

// The shaped integer PSF of radius e, (2e + 1)^2 entries, and the number of
// entries between the first and last non-zero one of every row.
struct Psf {
    int e;
    std::vector<int> k;
    int spans;
    int at(int dx, int dy) const { return k[(size_t)(dy + e) * (2 * e + 1) + dx + e]; }
};

Psf estimate(const Plane &l, const Plane &d, int e, float mu, float power, float phi)
{
    const int W = l.width, H = l.height, n = 2 * e + 1;
    const int s = std::max(1, std::min(W, H) / 53);
    const int hw = W / 2 - e - 1, hh = H / 2 - e - 1;
    const int nc = 2 * hw / s + 1, nr = 2 * hh / s + 1;
    std::vector<float> v((size_t)n * n);
    for (int dy = -e; dy <= e; ++dy)
        for (int dx = -e; dx <= e; ++dx) {
            float sum = 0.0f;
            for (int r = 0; r < nr; ++r)
                for (int c = 0; c < nc; ++c) {
                    const int x = e + 1 + c * s, y = e + 1 + r * s;
                    const float dp = (float)(l.at(x + dx, y + dy) - l.at(x, y));
                    const float dd = (float)(d.at(x + dx, y + dy) - d.at(x, y));
                    const float diff = dp * (1.0f - mu) * kUnit + dd * mu * kUnit;
                    sum += diff * diff;
                }
            v[(size_t)(dy + e) * n + dx + e] = 1.0f - sqrtf(sum * (1.0f / (float)(nc * nr)));
        }
    float lo = 1.0f, hi = 0.0f;
    for (float x : v) {
        if (x > 0.0f && x < lo)
            lo = x;
        hi = std::max(hi, x);
    }
    const float span = hi - lo > 0.0f ? hi - lo : 1.0f;
    for (float &x : v)
        x = powf(std::max(0.0f, (x - lo) / span), power);
    float theta = 1.0f;
    for (int i = 0; i < 200; ++i) {
        theta *= 0.95f;
        const auto kept = std::count_if(v.begin(), v.end(), [theta](float x) { return x >= theta; });
        if ((float)kept / (float)(n * n) >= phi)
            break;
    }
    Psf psf{e, std::vector<int>(v.size()), 0};
    for (size_t i = 0; i < v.size(); ++i)
        psf.k[i] = v[i] >= theta ? (int)(255.0f * v[i]) : 0;
    for (int dy = -e; dy <= e; ++dy) {
        int first = e + 1, last = -e - 1;
        for (int dx = -e; dx <= e; ++dx)
            if (psf.at(dx, dy) > 0)
                first = std::min(first, dx), last = std::max(last, dx);
        psf.spans += last >= first ? last - first + 1 : 0;
    }
    return psf;
}

// One scale of KernelSharpen on img in place.
void gain(Image &img, const Plane &l, const Plane &d, const Psf &psf, float f, float lambda, float beta)
{
    const Image src = img;
    const int W = l.width, H = l.height, e = psf.e;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint32_t whole = 0, Z = 0;
            float rows = 0.0f;
            for (int dy = -e; dy <= e; ++dy) {
                if (y + dy < 0 || y + dy >= H)
                    continue;
                uint32_t row = 0;
                for (int dx = -e; dx <= e; ++dx)
                    if (x + dx >= 0 && x + dx < W) {
                        row += (uint32_t)(l.at(x + dx, y + dy) * psf.at(dx, dy));
                        Z += (uint32_t)psf.at(dx, dy);
                    }
                rows += (float)row;
                whole += row;
            }
            const float Sw = psf.spans > 255 ? rows : (float)whole;
            const int V = l.at(x, y);
            const float w = (1.0f - beta) + sqrtf((float)d.at(x, y) * kUnit) * beta;
            const float ratio = Sw / ((float)Z * (float)(V + 1));
            const float G = (1.0f - w) + w * (1.0f - (ratio - 1.0f) * f);
            const float z = 1.0f - fabsf((float)V * kUnit * (G - 1.0f));
            const float z2 = z * z, z4 = z2 * z2, z8 = z4 * z4;
            const float omega = (1.0f - lambda) + z8 * z8 * lambda;
            const float g = std::max(0.0f, (1.0f - omega) + omega * G);
            for (int c = 0; c < 3; ++c) {
                const float value = (float)src.data[((size_t)y * W + x) * 3 + c] * g;
                img.at(x, y, c) = value > 65535.0f ? 65535 : (uint16_t)(int)value;
            }
        }
}

TEST_F(PsfSharpenTest, KernelSharpenMatchesThePlainArithmetic)
{
    // Start radius 25.5 and ratio 0.2: scales of radius 25 and 5; pixels
    // more than 50 from every border take the precomputed kernel sum.
    const Image src = TestPicture::natural(120, 110, 12, 2500.0f);
    const MP_Params p = record(src, {0.5f, 0.5f, 0.4f, 0.0f, 1.0f, 0.3f, 0.7f});
    const float power = 1.0f + (1.0f + 0.5f * 3.0f) * 0.5f, phi = 0.2f + 0.05f;
    Image want = src;
    bool wideRows = false, narrowRows = false;
    for (int e : {25, 5}) {
        const Plane l = luminance(want, p);
        const Plane d = detailOf(l);
        const Psf psf = estimate(l, d, e, 0.5f, power, phi);
        (psf.spans > 255 ? wideRows : narrowRows) = true;
        gain(want, l, d, psf, 0.5f * 0.4f * 15.0f, 0.3f, 0.7f);
    }
    EXPECT_TRUE(wideRows && narrowRows) << "both forms of the window sum";
    const Image got = runInPlace(kMono, src, p);
    int mismatches = 0;
    for (size_t i = 0; i < got.data.size() && mismatches < 5; ++i)
        if (got.data[i] != want.data[i]) {
            const size_t px = i / 3;
            ADD_FAILURE() << "pixel " << px % src.width << "," << px / src.width << ": " << got.data[i]
                          << " != " << want.data[i];
            ++mismatches;
        }
}

// ---------------------------------------------------------------------------
// The PSF picture
// ---------------------------------------------------------------------------

std::vector<unsigned int> picture(unsigned int fill = 0x12345678u)
{
    return std::vector<unsigned int>(MP_PSF_SIDE * MP_PSF_SIDE, fill);
}

unsigned int entry(const std::vector<unsigned int> &pic, int dx, int dy)
{
    return pic[(size_t)(50 + dy) * MP_PSF_SIDE + 50 + dx];
}

TEST_F(PsfSharpenTest, PsfPictureOfAFlatPictureIsEmpty)
{
    Image flat = TestPicture::uniform(100, 80, 30000);
    MP_Params p = record(flat, {0.1f, 0.5f, 0.5f, 0.5f, 0.5f});
    for (int colour : {0, 1}) {
        auto pic = picture();
        EXPECT_EQ(MP_calcPixelKernelSharpenPSFtobuffer(colour, flat.width, flat.height, flat.pixels(), pic.data(), &p),
                  0.0f);
        EXPECT_EQ(pic, picture(0xFF000000u)) << colour;
    }
}

TEST_F(PsfSharpenTest, PsfPictureOfATexturedPicture)
{
    // Luminance weights that sum to 16384: a grey picture's luminance is
    // its channels, so its three channel PSFs are the luminance PSF.
    Image src = TestPicture::natural(120, 90, 8, 2500.0f);
    for (size_t i = 0; i < src.data.size(); i += 3)
        src.data[i] = src.data[i + 2] = src.data[i + 1];
    MP_Params p = record(src, {0.1f, 0.5f, 0.5f, 0.5f, 0.5f});
    p.lumr = 0.25f, p.lumg = 0.5f, p.lumb = 0.25f;
    const int e = 5; // trunc(1 + 0.1 x 49)

    auto grey = picture();
    testing::internal::CaptureStdout();
    const float r = MP_calcPixelKernelSharpenPSFtobuffer(0, src.width, src.height, src.pixels(), grey.data(), &p);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" ms Create PSF Kernel - "), std::string::npos) << out;
    EXPECT_GT(r, 0.0f);
    EXPECT_LT(r, 1.0f);
    EXPECT_EQ(entry(grey, 0, 0), 0xFFFFFFFFu);
    long long sum = 0;
    for (int dy = -50; dy <= 50; ++dy)
        for (int dx = -50; dx <= 50; ++dx) {
            const unsigned int v = entry(grey, dx, dy);
            if (std::abs(dx) > e || std::abs(dy) > e) {
                ASSERT_EQ(v, 0xFF000000u) << dx << "," << dy;
                continue;
            }
            ASSERT_EQ(v & 0xFFFFFFu, (v & 0xFFu) * 0x010101u) << dx << "," << dy;
            sum += v & 0xFF;
        }
    EXPECT_EQ(r, (float)sum / (float)(255 * 11 * 11));

    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_calcPixelKernelSharpenPSFtobuffer(0, src.width, src.height, src.pixels(), nullptr, &p), r);
    auto colour = picture();
    EXPECT_EQ(MP_calcPixelKernelSharpenPSFtobuffer(1, src.width, src.height, src.pixels(), colour.data(), &p), r);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(colour, grey);
}

TEST_F(PsfSharpenTest, PsfPictureWithoutABufferStaysUntouched)
{
    Image src = TestPicture::natural(60, 40, 10);
    MP_Params p = record(src, {0.1f, 0.5f, 0.5f, 0.5f, 0.5f});
    auto pic = picture();
    FailingAlloc::Scope fail((size_t)src.width * src.height * 2, 2);
    EXPECT_EQ(MP_calcPixelKernelSharpenPSFtobuffer(0, src.width, src.height, src.pixels(), pic.data(), &p), -1.0f);
    EXPECT_TRUE(FailingAlloc::fired());
    EXPECT_EQ(pic, picture());
}

} // namespace
