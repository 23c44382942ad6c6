// Pencil, colour pencil and comic drawing: uniform pictures under flat
// gradation curves, and every variant against a plain per-pixel computation
// on pictures narrower than the window, wider, and in between.
#include "artistic_testing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace ArtisticTesting;

enum Kind { Pencil, ColorPencil, Comic };

const char *kernelName(Kind k)
{
    static const char *const names[] = {"MP_calcPixelPencilPaint", "MP_calcPixelColorPencilPaint",
                                        "MP_calcPixelComicPaint"};
    return names[k];
}
int layerSlot(Kind k) { return k == Comic ? 5 : 3; }

class DrawingTest : public ArtisticTest
{
};

// A record with a rising gradation curve (pencils) or an orange edge colour
// (comic).
MP_Params controls(Kind k)
{
    MP_Params p = record(layerSlot(k));
    if (k == Comic) {
        p.p[0][0] = 0.4f, p.p[1][0] = 0.3f, p.p[2][0] = 0.6f, p.p[3][0] = 0.7f;
        p.p[4][2] = 1.0f, p.p[4][3] = 0.5f, p.p[4][4] = 0.1f;
    } else {
        p.p[0][0] = 0.7f, p.p[1][0] = 0.2f;
        for (int i = 0; i < 6; ++i)
            p.p[2][2 * i] = 0.2f * (float)i, p.p[2][2 * i + 1] = 0.3f + 0.12f * (float)i;
    }
    return p;
}

// ---------------------------------------------------------------------------
// The drawings written out pixel by pixel.
// ---------------------------------------------------------------------------

Image plainDrawing(Kind k, const Image &src, MP_Params p, bool panorama)
{
    TestKernel::buildWindow(kernelName(k), p);
    const int W = src.width, H = src.height;
    const float psf = p.previewscalingfactor, ukm = p.unit_kernel_multiplier;
    int K;
    float power, strength = 0, steps = 0;
    if (k == Comic) {
        K = std::max(1, (int)(50.0f * p.p[0][0] * psf * ukm));
        power = 1.0f - (p.p[1][0] * 0.08f + 0.82f);
        strength = 1.0f + 2.0f * p.p[2][0];
        steps = (0.3f - 0.3f * p.p[3][0]) * 0.99f + 0.005f;
    } else {
        K = (int)(25.0f * psf * ukm);
        K = K <= 1 ? 2 : K;
        power = 1.0f - (p.p[0][0] * 0.16f + 0.74f);
        strength = (1.0f - p.p[1][0]) * 0.5f + 0.4f;
    }
    const auto diff = [&](int d) { return powf((float)(d >= 0 ? d : -d - 1) * kUnit, power + 0.001f); };
    std::vector<float> gradation(65536);
    MP_cubicSplineTableCurve(0, 65536, gradation.data(), p.p[2]);
    const int wr = (int)(16384.0f * p.lumr), wg = (int)(16384.0f * p.lumg), wb = (int)(16384.0f * p.lumb);
    std::vector<int> lum((size_t)W * H);
    for (int i = 0; i < W * H; ++i)
        lum[i] = (wr * src.data[3 * i] + wg * src.data[3 * i + 1] + wb * src.data[3 * i + 2]) >> 14;
    const int layer = layerSlot(k);
    const int mode = (int)p.p[layer][0];
    const float opacity = p.p[layer][1] * 0.01f;
    const bool full = mode > 0 || opacity < 1.0f;
    const int step = k == Comic ? 2 : 1;

    Image out = src;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t *q = &src.data[3 * ((size_t)y * W + x)];
            uint16_t *o = &out.data[3 * ((size_t)y * W + x)];
            const MP_RGBf c{q[0] * kUnit, q[1] * kUnit, q[2] * kUnit};
            int l0 = lum[(size_t)y * W + x];
            float m = l0 * kUnit;
            if (k == Comic && full) {
                m = p.lumr * c.r + p.lumg * c.g + p.lumb * c.b;
                l0 = (int)(65535.0f * m);
            }
            float sum = 0;
            long long rs = 0, gs = 0, bs = 0;
            int n = 0;
            for (int ky = -std::min(K, y); ky <= std::min(K, H - 1 - y); ky += step) {
                const int h = p.lx[500 + ky];
                const int a = panorama ? -h : std::max(-h, -x), b = panorama ? h : std::min(h, W - 1 - x);
                for (int kx = a; kx <= b; kx += step) {
                    const size_t j = (size_t)(y + ky) * W + ((x + kx) % W + W) % W;
                    sum += diff(lum[j] - l0);
                    rs += src.data[3 * j], gs += src.data[3 * j + 1], bs += src.data[3 * j + 2];
                    ++n;
                }
            }
            MP_RGBf ce;
            if (k != Comic) {
                const float v = (sum / n - 0.4f) * 1.66666f;
                const float T = v < 0 ? 0.0f : powf((float)(int)(65535.0f * v) * kUnit, strength);
                const float g = gradation[l0];
                if (!full && k == Pencil) {
                    for (int ch = 0; ch < 3; ++ch)
                        o[ch] = (uint16_t)(int)((float)q[ch] * (1.0f - g) + g * (65535.0f * (1.0f - T)));
                    continue;
                }
                const MP_RGBf s = k == Pencil ? MP_RGBf{1 - T, 1 - T, 1 - T}
                                              : MP_RGBf{c.r * T + (1 - T), c.g * T + (1 - T), c.b * T + (1 - T)};
                ce = MP_RGBf{c.r * (1 - g) + g * s.r, c.g * (1 - g) + g * s.g, c.b * (1 - g) + g * s.b};
            } else {
                MP_RGBf a{rs / (65535.0f * n), gs / (65535.0f * n), bs / (65535.0f * n)};
                const float e = (sum / n - 0.5f) * 2.0f;
                const float x0 = l0 * kUnit;
                const float gg = fmodf(x0 * strength, 2.0f);
                const float u = gg <= 1.0f ? gg : 1.0f - (gg - 1.0f);
                if (u > 0 && m > 0) {
                    const float len = sqrtf(a.r * a.r + a.g * a.g + a.b * a.b);
                    const MP_RGBf nv{a.r / len, a.g / len, a.b / len};
                    const float mx = std::max(nv.r, std::max(nv.g, nv.b));
                    a = MP_RGBf{nv.r / mx * u, nv.g / mx * u, nv.b / mx * u};
                }
                const float Wt = e < 0 ? 1.0f : (1.0f - sqrtf(sqrtf(e))) * (1.0f - sqrtf(sqrtf(e)));
                const float V = e < 0 ? 0.0f : 1.0f - Wt;
                const float post = std::max(0.001f, x0 - fmodf(x0, steps)) / std::max(0.001f, x0);
                const auto lift = [](float ch) {
                    return logf(1.0f + (float)(int)(65535.0f * ch) * kUnit) * (1.0f / logf(2.0f));
                };
                ce = MP_RGBf{(V * p.p[4][2] + Wt * lift(a.r)) * post, (V * p.p[4][3] + Wt * lift(a.g)) * post,
                             (V * p.p[4][4] + Wt * lift(a.b)) * post};
            }
            const MP_RGBf r = full ? MP_calcLayerMethodOpacity(mode, c, ce, opacity) : ce;
            o[0] = (uint16_t)(int)(MP_Clamp01(r.r) * 65535.0f), o[1] = (uint16_t)(int)(MP_Clamp01(r.g) * 65535.0f),
            o[2] = (uint16_t)(int)(MP_Clamp01(r.b) * 65535.0f);
        }
    return out;
}

// ---------------------------------------------------------------------------

TEST_F(DrawingTest, UniformPictureUnderFlatGradation)
{
    for (uint16_t v : {0, 12345, 40000, 65535}) {
        const Image flat = TestPicture::uniform(17, 9, v);
        for (float level : {0.0f, 0.5f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << v << " under " << level);
            MP_Params p = controls(Pencil);
            TestKernel::setFlatCurve(p, 2, level);
            const int want = level == 0.0f ? v : (level == 1.0f ? 65535 : (int)((float)v * 0.5f + 32767.5f));
            for (uint16_t out : apply("MP_calcPixelPencilPaint", flat, p).data)
                ASSERT_EQ(out, want);
            for (uint16_t out : apply("MP_calcPixelColorPencilPaint", flat, p).data) {
                if (level == 1.0f)
                    ASSERT_EQ(out, 65535);
                else if (level == 0.0f)
                    ASSERT_TRUE(out == v || out + 1 == v) << out;
            }
        }
    }
}

TEST_F(DrawingTest, MatchesPlainComputation)
{
    // The pencils' window reaches 13 columns (radius 12), the comic's 11:
    // pictures narrower, in between (no interior column) and wider.
    struct Case {
        int width, height;
        bool panorama, full;
    };
    const Case cases[] = {{9, 7, false, false}, {9, 7, true, false}, {20, 9, false, false},
                          {20, 9, true, true},  {50, 8, false, false}, {50, 8, false, true},
                          {50, 8, true, false}, {33, 1, false, false}};
    for (const Case &cs : cases)
        for (Kind k : {Pencil, ColorPencil, Comic}) {
            SCOPED_TRACE(testing::Message() << kernelName(k) << " " << cs.width << "x" << cs.height
                                            << (cs.panorama ? " panorama" : "") << (cs.full ? " full" : ""));
            const Image src = TestPicture::natural(cs.width, cs.height, 40u + (unsigned)cs.width);
            MP_Params p = controls(k);
            if (cs.full)
                TestKernel::setLayer(p, layerSlot(k), 0.0f, 80.0f);
            MP_UI_SetPanoramaMode(cs.panorama);
            const Image got = apply(kernelName(k), src, p, 3);
            const Image want = plainDrawing(k, src, p, cs.panorama);
            const long d = firstDifference(got, want);
            EXPECT_EQ(d, -1) << "sample " << d << ": " << (d >= 0 ? got.data[d] : 0) << " vs "
                             << (d >= 0 ? want.data[d] : 0);
        }
}

TEST_F(DrawingTest, MissingBufferLeavesDestination)
{
    const Image src = TestPicture::natural(27, 19, 6);
    const struct {
        Kind kind;
        size_t bytes;
    } cases[] = {{Pencil, 27 * 19 * 2}, {ColorPencil, 27 * 19 * 2}, {Comic, 27 * 19 * 2}, {Comic, 27 * 19 * 6}};
    for (const auto &c : cases) {
        const Image dst = TestPicture::uniform(27, 19, 4321);
        Image in = src, out = dst;
        MP_Params p = controls(c.kind);
        TestKernel::buildWindow(kernelName(c.kind), p);
        MP_ClearBuffer();
        FailingAlloc::Scope fail(c.bytes);
        EXPECT_EQ(MP_UI_executeKernel(kernelName(c.kind), 27, 19, in.pixels(), out.pixels(), 6, 6, &p, -1, 0, 1), -1)
            << kernelName(c.kind) << " " << c.bytes;
        EXPECT_TRUE(FailingAlloc::fired());
        EXPECT_EQ(firstDifference(out, dst), -1);
    }
}

} // namespace
