// Relief lighting kernels: flat pictures under a light from above, the whole
// result against a plain per-pixel computation (border, interior and lane
// columns, panorama wrap, both variants), independence from the weights an
// earlier run left, the wax relief as a stage, and missing buffers.
#include "MP_blur.h"
#include "MP_imagepasses.h"
#include "artistic_testing.h"
#include "kernels/artistic/MP_artistic.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace ArtisticTesting;

enum Kind { Plastics, WaxPaint, LightTuner, AddReflector, SoftRelief };

const char *kernelName(Kind k)
{
    static const char *const names[] = {"MP_calcPixelPlastics", "MP_calcPixelWaxPaint", "MP_calcPixelLightTuner",
                                        "MP_calcPixelAddReflector", "MP_calcPixelSoftRelief"};
    return names[k];
}
int layerSlot(Kind k) { return k == AddReflector ? 2 : (k == SoftRelief ? 6 : 3); }

// A record with radius slider `radius`, exponent slider `exponent` and the
// light at (lx, ly); the reflector colour or the tint controls as given.
MP_Params controls(Kind k, float radius, float exponent, float lx, float ly)
{
    MP_Params p = record(layerSlot(k));
    p.p[0][0] = radius;
    p.p[1][0] = exponent;
    if (k == AddReflector) {
        p.p[0][0] = lx, p.p[0][1] = ly;
        p.p[1][2] = 0.9f, p.p[1][3] = 0.5f, p.p[1][4] = 0.2f;
    } else if (k == SoftRelief) {
        p.p[2][0] = 0.1f;                                // blur
        p.p[3][0] = 0.4f;                                // tint strength
        p.p[4][0] = lx, p.p[4][1] = ly;                  // light
        p.p[5][2] = 0.8f, p.p[5][3] = 0.4f, p.p[5][4] = 0.1f; // tint
    } else {
        p.p[2][0] = lx, p.p[2][1] = ly;
    }
    return p;
}

// ---------------------------------------------------------------------------
// The relief, written out pixel by pixel as the formulas give it.
// ---------------------------------------------------------------------------

Image plainRelief(Kind k, const Image &src, MP_Params p, bool panorama)
{
    TestKernel::buildWindow(kernelName(k), p);
    const int W = src.width, H = src.height;
    const float psf = p.previewscalingfactor, ukm = p.unit_kernel_multiplier;
    const float size = k == AddReflector ? 25.0f : 50.0f * p.p[0][0];
    int K = std::clamp((int)(size * psf * ukm), 1, 50);
    float e, lx, ly, lz = 0.1f, F = 10.0f, nz = 1.0f;
    if (k == AddReflector) {
        e = 4.001f, lx = (p.p[0][0] - 0.5f) * 0.5f, ly = (p.p[0][1] - 0.5f) * 0.5f, lz = 0.15f, F = 1.0f,
        nz = 0.125f;
    } else if (k == SoftRelief) {
        e = 1.5f * p.p[1][0] + 0.001f, lx = (p.p[4][0] - 0.5f) * 0.95f, ly = (p.p[4][1] - 0.5f) * 0.95f, F = 40.0f;
    } else if (k == LightTuner) {
        e = 2.0f * p.p[1][0] + 0.001f, lx = (p.p[2][0] - 0.5f) * 0.5f, ly = (p.p[2][1] - 0.5f) * 0.5f, F = 1.0f;
    } else {
        e = 2.0f * p.p[1][0] + 0.001f, lx = p.p[2][0] - 0.5f, ly = p.p[2][1] - 0.5f;
    }
    const float len = sqrtf(lx * lx + ly * ly + lz * lz);
    const int wr = (int)(16384.0f * p.lumr), wg = (int)(16384.0f * p.lumg), wb = (int)(16384.0f * p.lumb);

    std::vector<float> Y((size_t)W * H);
    std::vector<short> S((size_t)W * H);
    for (int i = 0; i < W * H; ++i) {
        const uint16_t *q = src.data.data() + 3 * i;
        if (k == SoftRelief)
            S[i] = (short)((wr * q[0] + wg * q[1] + wb * q[2]) >> 15);
        else if (k == WaxPaint)
            Y[i] = (float)((((long long)q[0] + q[1] + q[2]) * wr) >> 14) * kUnit;
        else
            Y[i] = (float)((wr * q[0] + wg * q[1] + wb * q[2]) >> 14) * kUnit;
    }
    if (k == SoftRelief) {
        const int r = (int)(0.5f * (float)std::max(W, H) * (0.001f + 0.05f * p.p[2][0]));
        MP_Params blur{};
        blur.p[0][0] = (float)(2 * r);
        blur.p[1][0] = 2.0f;
        MP_BlurSignedShortBufferNoClip(W, H, S.data(), S.data(), 2, 2, &blur);
        for (int i = 0; i < W * H; ++i)
            Y[i] = (float)S[i] / 32768.0f;
    }
    float w[101], aw[101];
    for (int o = -K; o <= K; ++o) {
        const float sg = o > 0 ? 1.0f : (o < 0 ? -1.0f : 0.0f);
        const float v = (float)(K * K);
        w[o + 50] = (k == LightTuner || k == AddReflector) ? sg * expf(-(float)(o * o) / v) / (3.1415927f * v)
                                                           : sg * (float)K / (float)(std::abs(o) + 1);
        aw[o + 50] = fabsf(w[o + 50]);
    }
    const int layer = layerSlot(k);
    const int mode = (int)p.p[layer][0];
    const float opacity = p.p[layer][1] * 0.01f;
    const bool full = mode > 0 || opacity < 1.0f;

    Image out = src;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t *q = &src.data[3 * ((size_t)y * W + x)];
            const MP_RGBf c{q[0] * kUnit, q[1] * kUnit, q[2] * kUnit};
            const float Y0 = k == SoftRelief ? p.lumr * c.r + p.lumg * c.g + p.lumb * c.b : Y[(size_t)y * W + x];
            float Sx = 0, Ax = 0, Sy = 0, Ay = 0;
            for (int ky = std::max(-K, -y); ky <= std::min(K, H - 1 - y); ++ky) {
                const int n = std::clamp((int)p.lx[500 + ky], 0, K);
                const int a = panorama ? -n : std::max(-n, -x), b = panorama ? n : std::min(n, W - 1 - x);
                for (int kx = a; kx <= b; ++kx) {
                    const int col = ((x + kx) % W + W) % W;
                    const float d = Y0 - Y[(size_t)(y + ky) * W + col];
                    Sx += d * w[kx + 50];
                    Ax += aw[kx + 50];
                    Sy += d * w[ky + 50];
                    Ay += aw[ky + 50];
                }
            }
            const float dx = Ax > 0 ? F * Sx / Ax : Sx, dy = Ay > 0 ? F * Sy / Ay : Sy;
            const float a = (dx * lx + dy * ly + nz * lz) / (sqrtf(dx * dx + dy * dy + nz * nz) * len);
            const float M = k == AddReflector ? powf(fabsf(a), 4.001f) * (1.0f + 4.001f / 2.0f)
                                              : powf((float)std::min(std::abs((int)(65535.0f * a)), 65535) * kUnit, e) *
                                                    (1.0f + e / 2.0f);
            MP_RGBf ce;
            if (k == Plastics) {
                ce = MP_RGBf{std::max(c.r, M), std::max(c.g, M), std::max(c.b, M)};
            } else if (k == WaxPaint || k == LightTuner) {
                ce = MP_RGBf{c.r * M, c.g * M, c.b * M};
            } else if (k == AddReflector) {
                const float rc[3] = {p.p[1][2], p.p[1][3], p.p[1][4]};
                const float mx = std::max(rc[0], std::max(rc[1], rc[2])) + 0.001f;
                ce = MP_RGBf{c.r + rc[0] / mx * 0.95f * Y0 * M * len, c.g + rc[1] / mx * 0.95f * Y0 * M * len,
                             c.b + rc[2] / mx * 0.95f * Y0 * M * len};
            } else {
                const MP_RGBf P{c.r * M, c.g * M, c.b * M};
                const MP_RGBf T{p.p[5][2], p.p[5][3], p.p[5][4]};
                const float s = p.p[3][0];
                MP_RGBf X = P;
                for (int step = 0; step < 2; ++step) {
                    const MP_RGBf U{T.r + X.r, T.g + X.g, T.b + X.b};
                    const float l2 = U.r * U.r + U.g * U.g + U.b * U.b;
                    MP_RGBf N{0.57734996f, 0.57734996f, 0.57734996f};
                    if (l2 > 0) {
                        const float l = sqrtf(l2);
                        N = MP_RGBf{U.r / l, U.g / l, U.b / l};
                    }
                    const float u = s * (p.lumr * X.r + p.lumg * X.g + p.lumb * X.b) /
                                    (p.lumr * N.r + p.lumg * N.g + p.lumb * N.b + 0.001f);
                    X = MP_RGBf{N.r * u + (1 - s) * P.r, N.g * u + (1 - s) * P.g, N.b * u + (1 - s) * P.b};
                }
                ce = MP_RGBf{MP_Clamp01(X.r), MP_Clamp01(X.g), MP_Clamp01(X.b)};
            }
            uint16_t *o = &out.data[3 * ((size_t)y * W + x)];
            if (full) {
                const MP_RGBf r = MP_calcLayerMethodOpacity(mode, c, ce, opacity);
                o[0] = (uint16_t)(int)(r.r * 65535.0f), o[1] = (uint16_t)(int)(r.g * 65535.0f),
                o[2] = (uint16_t)(int)(r.b * 65535.0f);
            } else if (k == WaxPaint || k == LightTuner) {
                for (int ch = 0; ch < 3; ++ch) {
                    const float v = (float)q[ch] * M;
                    o[ch] = v > 65535.0f ? 65535 : (uint16_t)(int)v;
                }
            } else {
                o[0] = (uint16_t)(int)(MP_Clamp01(ce.r) * 65535.0f), o[1] = (uint16_t)(int)(MP_Clamp01(ce.g) * 65535.0f),
                o[2] = (uint16_t)(int)(MP_Clamp01(ce.b) * 65535.0f);
            }
        }
    return out;
}

class ReliefTest : public ArtisticTest
{
};

// ---------------------------------------------------------------------------
// Flat pictures: zero slopes, a = 1 under a light from above, M = 1 + e / 2.
// ---------------------------------------------------------------------------

TEST_F(ReliefTest, FlatPictureUnderCentredLight)
{
    const float exponent = 0.3f; // e = 0.601
    const float M = 1.0f + (2.0f * exponent + 0.001f) / 2.0f;
    for (uint16_t v : {0, 1000, 30000, 50000, 65535}) {
        const Image flat = TestPicture::uniform(21, 13, v);
        SCOPED_TRACE(v);
        for (int i = 0; i < 21 * 13 * 3; i += 37) {
            EXPECT_EQ(apply("MP_calcPixelPlastics", flat, controls(Plastics, 0.3f, exponent, 0.5f, 0.5f)).data[i],
                      65535);
            const int wax = std::min(65535, (int)((float)v * M));
            for (Kind k : {WaxPaint, LightTuner})
                EXPECT_NEAR(apply(kernelName(k), flat, controls(k, 0.3f, exponent, 0.5f, 0.5f)).data[i], wax, 1)
                    << kernelName(k);
        }
        // A black reflector adds nothing.
        MP_Params black = controls(AddReflector, 0.0f, 0.0f, 0.5f, 0.5f);
        black.p[1][2] = black.p[1][3] = black.p[1][4] = 0.0f;
        for (uint16_t out : apply("MP_calcPixelAddReflector", flat, black).data)
            EXPECT_TRUE(out == v || out + 1 == v) << out;
    }
}

// ---------------------------------------------------------------------------
// Every kernel against its plain computation: pictures narrower than the
// window, between, and wide enough for lane columns; both variants and the
// panorama wrap.
// ---------------------------------------------------------------------------

TEST_F(ReliefTest, MatchesPlainComputation)
{
    struct Case {
        int width, height;
        bool panorama, full;
        float radius;
    };
    const Case cases[] = {
        {5, 9, false, false, 0.3f},   {5, 9, true, false, 0.3f},   {19, 11, false, true, 0.5f},
        {41, 17, false, false, 0.5f}, {41, 17, true, true, 0.5f},  {64, 12, false, false, 0.1f},
        {64, 12, true, false, 1.0f},  {30, 1, false, false, 0.4f}, {1, 20, true, false, 0.4f},
    };
    for (const Case &cs : cases)
        for (Kind k : {Plastics, WaxPaint, LightTuner, AddReflector, SoftRelief}) {
            SCOPED_TRACE(testing::Message() << kernelName(k) << " " << cs.width << "x" << cs.height
                                            << (cs.panorama ? " panorama" : "") << (cs.full ? " full" : ""));
            const Image src = TestPicture::natural(cs.width, cs.height, 17u + (unsigned)cs.width);
            MP_Params p = controls(k, cs.radius, 0.6f, 0.8f, 0.3f);
            if (cs.full)
                TestKernel::setLayer(p, layerSlot(k), 3.0f, 70.0f);
            MP_UI_SetPanoramaMode(cs.panorama);
            const Image got = apply(kernelName(k), src, p, 3);
            const Image want = plainRelief(k, src, p, cs.panorama);
            const long d = firstDifference(got, want);
            EXPECT_EQ(d, -1) << "sample " << d << ": " << (d >= 0 ? got.data[d] : 0) << " vs "
                             << (d >= 0 ? want.data[d] : 0);
        }
}

// ---------------------------------------------------------------------------
// The window table's outermost columns (radius 6 gives half-widths of 7)
// never read weights that an earlier run left behind.
// ---------------------------------------------------------------------------

TEST_F(ReliefTest, ResultDoesNotDependOnEarlierWeights)
{
    const Image src = TestPicture::natural(40, 30, 5);
    for (Kind k : {Plastics, LightTuner}) {
        MP_Params p = controls(k, 0.25f, 0.5f, 0.7f, 0.4f); // K = 6
        MP_Params window = p;
        TestKernel::buildWindow(kernelName(k), window);
        ASSERT_EQ(window.lx[500], 7);
        std::fill(localexp, localexp + 2 * MP_LOCALEXP_SIDE, 0.0f);
        const Image clean = apply(kernelName(k), src, p);
        std::fill(localexp, localexp + 2 * MP_LOCALEXP_SIDE, 1000.0f);
        EXPECT_EQ(firstDifference(apply(kernelName(k), src, p), clean), -1) << kernelName(k);
    }
}

// ---------------------------------------------------------------------------
// The wax relief as a stage of another driver: in place on the caller's
// image with the caller's window, the same as the kernel itself.
// ---------------------------------------------------------------------------

TEST_F(ReliefTest, WaxPaintStageMatchesKernel)
{
    const Image src = TestPicture::natural(33, 21, 9);
    MP_Params run = record(3);
    TestKernel::buildWindow("MP_calcPixelWaxPaint", run); // the caller's window
    MP_Params direct = controls(WaxPaint, 0.0f, 0.7f, 0.2f, 0.9f);
    direct.lx_max = run.lx_max;
    std::copy(run.lx, run.lx + MP_LX_SIZE, direct.lx);
    Image want = src;
    ASSERT_EQ(MP_calcPixelWaxPaint(33, 21, want.pixels(), want.pixels(), 6, 6, &direct), 0);

    Image img = src;
    MP_WaxPaintStage stage;
    stage.radius = 0.0f, stage.exponent = 0.7f, stage.lightX = 0.2f, stage.lightY = 0.9f;
    ASSERT_EQ(MP_RunWaxPaintStage(33, 21, img.pixels(), run, stage), 0);
    EXPECT_EQ(firstDifference(img, want), -1);
    EXPECT_NE(firstDifference(img, src), -1);
}

// ---------------------------------------------------------------------------
// Missing buffers: -1 and the destination untouched.
// ---------------------------------------------------------------------------

TEST_F(ReliefTest, MissingBufferLeavesDestination)
{
    const Image src = TestPicture::natural(29, 23, 3);
    for (Kind k : {Plastics, WaxPaint, LightTuner, AddReflector, SoftRelief}) {
        // The scratch plane of floats, then (soft relief) the private plane.
        for (size_t bytes : {(size_t)29 * 23 * 4, (size_t)29 * 23 * 2}) {
            if (bytes == (size_t)29 * 23 * 2 && k != SoftRelief)
                continue;
            const Image dst = TestPicture::uniform(29, 23, 777);
            Image in = src, out = dst;
            MP_Params p = controls(k, 0.3f, 0.5f, 0.6f, 0.6f);
            TestKernel::buildWindow(kernelName(k), p);
            MP_ClearBuffer();
            FailingAlloc::Scope fail(bytes);
            EXPECT_EQ(MP_UI_executeKernel(kernelName(k), 29, 23, in.pixels(), out.pixels(), 6, 6, &p, -1, 0, 1), -1)
                << kernelName(k) << " " << bytes;
            EXPECT_TRUE(FailingAlloc::fired());
            EXPECT_EQ(firstDifference(out, dst), -1);
            EXPECT_EQ(firstDifference(in, src), -1);
        }
    }
}

} // namespace
