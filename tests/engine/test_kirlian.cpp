// Kirlian, soft and fluid Kirlian, smoke and fire: flat pictures, the same
// picture for any task count, buffer and run, the glow normalisation, the
// gathered streaks against a plain computation, the stage lines, and
// missing buffers.
#include "MP_imagepasses.h"
#include "artistic_testing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace ArtisticTesting;

struct StreakKernel {
    const char *name;
    int layerSlot;
};
const StreakKernel kKernels[] = {{"MP_calcPixelKirlian", 8},
                                 {"MP_calcPixelSoftKirlian", 3},
                                 {"MP_calcPixelFluidKirlian", 3},
                                 {"MP_calcPixelSmoke", 8},
                                 {"MP_calcPixelFire", 8}};

// Mid-range controls; the colour control p[7] an orange.
MP_Params controls(const StreakKernel &k)
{
    MP_Params p = record(k.layerSlot);
    for (int slot = 0; slot < k.layerSlot; ++slot)
        p.p[slot][0] = 0.3f + 0.07f * (float)slot;
    if (k.layerSlot == 8)
        p.p[7][2] = 1.0f, p.p[7][3] = 0.6f, p.p[7][4] = 0.1f;
    return p;
}

class KirlianTest : public ArtisticTest
{
};

TEST_F(KirlianTest, FlatPictureStartsNoStreak)
{
    const Image flat = picture(30, 20, [](int, int, int c) { return 20000 + 11000 * c; });
    for (const StreakKernel &k : kKernels) {
        if (std::string(k.name) == "MP_calcPixelKirlian")
            continue;
        const Image out = apply(k.name, flat, controls(k));
        const int lower = std::string(k.name) == "MP_calcPixelFire" ? 2 : 1;
        for (size_t i = 0; i < flat.data.size(); ++i)
            ASSERT_TRUE(out.data[i] <= flat.data[i] && out.data[i] + lower >= flat.data[i])
                << k.name << " " << i << ": " << out.data[i] << " vs " << flat.data[i];
    }
}

TEST_F(KirlianTest, SamePictureForAnyTaskCountBufferAndRun)
{
    const Image src = brightSquare(36, 28);
    for (const StreakKernel &k : kKernels) {
        for (bool full : {false, true}) {
            SCOPED_TRACE(testing::Message() << k.name << (full ? " full" : ""));
            MP_Params p = controls(k);
            if (full)
                TestKernel::setLayer(p, k.layerSlot, 0.0f, 70.0f);
            Image in = src, out = src;
            MP_Params q = p;
            TestKernel::buildWindow(k.name, q);
            ASSERT_EQ(MP_UI_executeKernel(k.name, 36, 28, in.pixels(), out.pixels(), 6, 6, &q, -1, 0, 1), 0);
            EXPECT_EQ(firstDifference(in, src), -1) << "source changed";
            EXPECT_NE(firstDifference(out, src), -1);
            for (int threads : {1, 3, 8}) {
                EXPECT_EQ(firstDifference(apply(k.name, src, p, threads), out), -1) << threads << " tasks";
                EXPECT_EQ(firstDifference(apply(k.name, src, p, threads, true), out), -1) << threads << " in place";
            }
        }
    }
}

TEST_F(KirlianTest, GlowNormalisedToQuarter)
{
    MP_Params p = controls(kKernels[0]);
    p.p[2][0] = 0.0f; // intensity
    p.p[3][0] = 0.0f; // image weight
    const Image out = apply("MP_calcPixelKirlian", brightSquare(36, 28), p);
    EXPECT_EQ(*std::max_element(out.data.begin(), out.data.end()), 16383);
}

// ---------------------------------------------------------------------------
// Soft and fluid Kirlian written out pixel by pixel: luminance plane,
// gradient image, the gathered streak and the merge.
// ---------------------------------------------------------------------------

Image plainGather(bool fluid, const Image &src, MP_Params p)
{
    TestKernel::buildWindow(fluid ? "MP_calcPixelFluidKirlian" : "MP_calcPixelSoftKirlian", p);
    const int W = src.width, H = src.height;
    const int r = std::max(1, (int)(25.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
    const int wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    std::vector<float> M((size_t)W * H);
    for (int i = 0; i < W * H; ++i)
        M[i] = (float)((wg * src.data[3 * i + 1] + wr * src.data[3 * i] + wb * src.data[3 * i + 2]) >> 14) * kUnit;
    float w[101], aw[101];
    for (int o = -r; o <= r; ++o) {
        w[o + 50] = (o > 0 ? 1.0f : o < 0 ? -1.0f : 0.0f) * (float)r / (float)(std::abs(o) + 1);
        aw[o + 50] = fabsf(w[o + 50]);
    }
    std::vector<uint16_t> grad((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t *q = &src.data[3 * ((size_t)y * W + x)];
            const float D = q[0] * kUnit * p.lumr + q[1] * kUnit * p.lumg + q[2] * kUnit * p.lumb;
            float Ex = 0, Wx = 0, Ey = 0, Wy = 0, C = 0;
            int n = 0;
            for (int ky = std::max(-r, -y); ky <= std::min(r, H - 1 - y); ++ky) {
                const int h = std::min((int)p.lx[500 + ky], r);
                float Sy = 0;
                int ny = 0;
                for (int kx = std::max(-h, -x); kx <= std::min(h, W - 1 - x); ++kx) {
                    const float d = D - M[(size_t)(y + ky) * W + x + kx];
                    Ex += d * w[kx + 50];
                    Wx += aw[kx + 50];
                    Sy += d;
                    ++ny;
                }
                Ey += Sy * w[ky + 50];
                Wy += ny * aw[ky + 50];
                C += Sy;
                n += ny;
            }
            const float v[3] = {Wx == 0 ? 0.5f : 10 * Ex / Wx + 0.5f, C / (D + 0.001f) / n * 0.5f + 0.5f,
                                Wy == 0 ? 0.5f : 10 * Ey / Wy + 0.5f};
            for (int c = 0; c < 3; ++c)
                grad[3 * ((size_t)y * W + x) + c] = (uint16_t)(int)(std::clamp(v[c], 0.0f, 1.0f) * 65535.0f);
        }
    const int Lmax = std::max(1, (int)(sqrtf(p.previewscalingfactor) * p.p[1][0] * 100));
    const float t = (p.p[2][0] - 0.5f) * 2;
    Image out = src;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float px = x + 0.5f, py = y + 0.5f, vx = 0, vy = 0;
            long sums[3] = {0, 0, 0};
            int j = 0;
            while (true) {
                const size_t i = (size_t)(int)py * W + (int)px;
                for (int c = 0; c < 3; ++c)
                    sums[c] += src.data[3 * i + c];
                if (++j == Lmax)
                    break;
                vx += (fluid ? 2.0f * (grad[3 * i] - 32767) : (float)(grad[3 * i] - 32767)) * t / 65535;
                px += vx;
                if (!(px > -1 && px < W))
                    break;
                vy += (grad[3 * i + 2] - 32767) * t / 65535 - (fluid ? 0.15f : 0.0f);
                py += vy;
                if (!(py > -1 && py < H))
                    break;
            }
            for (int c = 0; c < 3; ++c)
                out.data[3 * ((size_t)y * W + x) + c] =
                    (uint16_t)(int)(std::min(1.0f, (float)sums[c] / j * kUnit) * 65535.0f);
        }
    return out;
}

TEST_F(KirlianTest, GatheredStreaksMatchPlainComputation)
{
    for (bool fluid : {false, true})
        for (int width : {7, 40}) {
            const Image src = TestPicture::natural(width, 30, 77u + (unsigned)width);
            MP_Params p = record(3);
            p.p[0][0] = 0.0f, p.p[1][0] = 0.3f, p.p[2][0] = 0.9f;
            const char *name = fluid ? "MP_calcPixelFluidKirlian" : "MP_calcPixelSoftKirlian";
            const Image got = apply(name, src, p, 3);
            const Image want = plainGather(fluid, src, p);
            const long d = firstDifference(got, want);
            EXPECT_EQ(d, -1) << name << " " << width << " sample " << d << ": " << (d >= 0 ? got.data[d] : 0)
                             << " vs " << (d >= 0 ? want.data[d] : 0);
            EXPECT_NE(firstDifference(got, src), -1);
        }
}

// The stage lines of the multi-stage drivers, in order.
TEST_F(KirlianTest, StageLines)
{
    const Image src = brightSquare(20, 16);
    const struct {
        int kernel;
        std::vector<std::string> stages;
    } cases[] = {
        {0,
         {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data",
          "create random vector field", "calc streaks", "normalize glow - ", "merge"}},
        {1, {"create tables", "create gradient data", "smooth gradient data", "calc streaks", "merge"}},
        {2, {}},
        {3,
         {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data",
          "create alldata vector field", "Rotate Buffer", "calc streaks", "rotate Back", "soften", "merge"}},
        {4,
         {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data",
          "create random vector field", "Rotate Buffer", "calc streaks", "rotate Back", "normalize glow - ",
          "merge base", "soften", "merge"}},
    };
    for (const auto &c : cases) {
        const StreakKernel &k = kKernels[c.kernel];
        MP_Params p = controls(k);
        Image in = src, out = src;
        TestKernel::buildWindow(k.name, p);
        MP_SetKernelDriver("MP_calcPixelLocalContrast", nullptr); // a stage that prints nothing
        testing::internal::CaptureStdout();
        MP_UI_executeKernel(k.name, 20, 16, in.pixels(), out.pixels(), 6, 6, &p, -1, 0, 1);
        const std::string text = testing::internal::GetCapturedStdout();
        MP_SetKernelDriver("MP_calcPixelLocalContrast", MP_calcPixelLocalContrast);
        std::vector<std::string> stages;
        for (size_t pos = 0; pos < text.size();) {
            const size_t end = text.find("\r\n", pos);
            ASSERT_NE(end, std::string::npos) << text;
            const std::string line = text.substr(pos, end - pos);
            ASSERT_GE(line.size(), 12u);
            EXPECT_EQ(line.substr(8, 4), " ms ") << line;
            std::string stage = line.substr(12);
            if (stage.rfind("normalize glow - ", 0) == 0)
                stage = "normalize glow - ";
            stages.push_back(stage);
            pos = end + 2;
        }
        EXPECT_EQ(stages, c.stages) << k.name;
    }
}

// ---------------------------------------------------------------------------
// Every buffer a driver takes, refused in turn: -1, and source and
// destination byte for byte as they were. The local-contrast stage is
// replaced by one that leaves its picture, so that only the driver's own
// buffers are counted.
// ---------------------------------------------------------------------------

int noStage(unsigned int, unsigned int, unsigned short *, unsigned short *, unsigned int, unsigned int, MP_Params *)
{
    return -1;
}

TEST_F(KirlianTest, EveryMissingBufferLeavesSourceAndDestination)
{
    const int W = 23, H = 17;
    const size_t px = (size_t)W * H, image = px * 6;
    const struct {
        int kernel;
        std::vector<std::pair<size_t, int>> buffers; // size in bytes, n-th of that size
    } cases[] = {
        {0, {{image, 1}, {px * 4, 1}, {image, 2}, {px * 24, 1}}},
        {1, {{px * 4, 1}, {image, 1}, {px * 12, 1}}},
        {2, {{px * 4, 1}, {image, 1}, {image, 2}, {px * 12, 1}}},
        {3, {{image, 1}, {px * 4, 1}, {image, 2}, {px * 8, 1}, {6 * (size_t)(W + H) * 4, 1}, {px * 16, 1}}},
        {4, {{image, 1}, {px * 4, 1}, {image, 2}, {px * 24, 1}}},
    };
    const MP_KernelDriver saved = MP_SetKernelDriver("MP_calcPixelLocalContrast", noStage);
    const Image src = brightSquare(W, H);
    const Image before = TestPicture::natural(W, H, 3);
    for (const auto &c : cases) {
        const StreakKernel &k = kKernels[c.kernel];
        MP_Params p = controls(k);
        TestKernel::buildWindow(k.name, p);
        apply(k.name, src, p); // engine tables and blur scratch in place
        for (const auto &[bytes, nth] : c.buffers) {
            Image in = src, out = before;
            MP_Params q = p;
            MP_ClearBuffer();
            int r;
            {
                FailingAlloc::Scope fail(bytes, nth);
                r = MP_UI_executeKernel(k.name, W, H, in.pixels(), out.pixels(), 6, 6, &q, -1, 0, 1);
                EXPECT_TRUE(FailingAlloc::fired()) << k.name << " " << bytes << " #" << nth;
            }
            EXPECT_EQ(r, -1) << k.name << " " << bytes << " #" << nth;
            EXPECT_EQ(firstDifference(in, src), -1) << k.name << " " << bytes << " #" << nth;
            EXPECT_EQ(firstDifference(out, before), -1) << k.name << " " << bytes << " #" << nth;
        }
    }
    MP_SetKernelDriver("MP_calcPixelLocalContrast", saved);
}

} // namespace
