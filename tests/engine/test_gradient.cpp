// Gradient passes: the weight rows, the gradient map and its inverted form,
// and the blend through the map.
#include "MP_calc.h"
#include "kernelparams.h"
#include "MP_imagepasses.h"
#include "kernels/sharpen/MP_gradient.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using TestPicture::Image;

constexpr float kUnit = 1.5259022e-5f; // 1/65535 in single precision

class GradientPassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_ApplySettingsStartValues(4);
    }
};

// The map (or inverted map) of img with window radius R and exponent gamma;
// the window table of radius `window` (its half-widths reach window + 1).
std::vector<unsigned short> gradientMap(const Image &img, MP_Params &p, int R, int window, float gamma,
                                        bool inverted)
{
    MP_setKernelSuperquadricTable(window, &p);
    std::vector<float> lum((size_t)img.width * img.height);
    std::vector<unsigned short> map(lum.size(), 12345);
    MP_GradientVars v{};
    v.width = img.width;
    v.height = img.height;
    v.R = R;
    v.gamma = gamma;
    v.source = img.data.data();
    v.lum = lum.data();
    v.map = map.data();
    TaskFuncParams tmpl{};
    tmpl.endx = img.width;
    tmpl.params = &p;
    tmpl.vars = &v;
    MP_RunGradientMap(tmpl, inverted, 0);
    return map;
}

TEST_F(GradientPassTest, WeightRowsAreAntisymmetricAndFallWithDistance)
{
    MP_FillGradientWeightRows(4);
    const float want[9] = {-0.8f, -1.0f, -4.0f / 3.0f, -2.0f, 0.0f, 2.0f, 4.0f / 3.0f, 1.0f, 0.8f};
    for (int d = -4; d <= 4; ++d) {
        EXPECT_FLOAT_EQ(localexp[50 + d], want[d + 4]) << d;
        EXPECT_FLOAT_EQ(localexp[MP_LOCALEXP_SIDE + 50 + d], fabsf(want[d + 4])) << d;
    }
    // A radius beyond the rows is taken as 50: nothing is written before them.
    localexp[MP_LOCALEXP_SIDE - 1] = 7.0f;
    MP_FillGradientWeightRows(80);
    EXPECT_FLOAT_EQ(localexp[0], -50.0f / 51.0f);
    EXPECT_FLOAT_EQ(localexp[100], 50.0f / 51.0f);
    EXPECT_EQ(localexp[MP_LOCALEXP_SIDE - 1], 7.0f);
}

TEST_F(GradientPassTest, FlatLuminanceGivesAnEmptyMapAndAFullInvertedMap)
{
    // Luminance from red alone: the centre's float luminance equals its
    // neighbours' fixed-point luminance, so D is 0 everywhere, the border
    // included.
    const Image flat = TestPicture::uniform(20, 15, 40000);
    MP_Params p = *TestKernel::makeParams(flat.width, flat.height);
    p.lumr = 1.0f, p.lumg = p.lumb = 0.0f;
    for (float gamma : {0.001f, 0.5635f, 2.251f}) {
        for (unsigned short m : gradientMap(flat, p, 3, 3, gamma, false))
            ASSERT_EQ(m, 0) << gamma;
        for (unsigned short m : gradientMap(flat, p, 3, 3, gamma, true))
            ASSERT_EQ(m, 65535) << gamma;
    }
}

// The map written out per pixel over the clipped window, row half-widths
// limited to R.
std::vector<unsigned short> referenceMap(const Image &img, const MP_Params &p, int R, float gamma, bool inverted)
{
    const int W = img.width, H = img.height;
    const int kr = (int)(p.lumr * 16384.0f), kg = (int)(p.lumg * 16384.0f), kb = (int)(p.lumb * 16384.0f);
    const auto sample = [&](int x, int y, int c) { return img.data[((size_t)y * W + x) * 3 + c]; };
    const auto L = [&](int x, int y) {
        return (float)((sample(x, y, 0) * kr + sample(x, y, 1) * kg + sample(x, y, 2) * kb) >> 14) * kUnit;
    };
    const auto w = [R](int d) { return d == 0 ? 0.0f : (d > 0 ? 1.0f : -1.0f) * (float)R / (float)(std::abs(d) + 1); };
    std::vector<unsigned short> map((size_t)W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float C = (float)sample(x, y, 0) * kUnit * p.lumr + (float)sample(x, y, 1) * kUnit * p.lumg +
                            (float)sample(x, y, 2) * kUnit * p.lumb;
            float Sx = 0, Sy = 0, Ax = 0, Ay = 0;
            for (int dy = -R; dy <= R; ++dy) {
                if (y + dy < 0 || y + dy >= H)
                    continue;
                const int h = std::min((int)p.lx[500 + dy], R);
                int n = 0;
                for (int dx = -h; dx <= h; ++dx) {
                    if (x + dx < 0 || x + dx >= W)
                        continue;
                    const float d = C - L(x + dx, y + dy);
                    Sx += d * w(dx);
                    Sy += d * w(dy);
                    Ax += fabsf(w(dx));
                    ++n;
                }
                Ay += (float)n * fabsf(w(dy));
            }
            const float gx = Ax > 0 ? Sx * 5.0f / Ax : Sx, gy = Ay > 0 ? Sy * 5.0f / Ay : Sy;
            const float D = fabsf(gx) + fabsf(gy);
            const int index = inverted ? (D > 1.0f ? 0 : (int)((1.0f - D) * 65535.0f))
                                       : (D > 1.0f ? 65535 : (int)(D * 65535.0f));
            map[(size_t)y * W + x] = (unsigned short)(int)(powf((float)index * kUnit, gamma) * 65535.0f);
        }
    return map;
}

TEST_F(GradientPassTest, MapsMatchThePlainArithmeticUpToTheBorders)
{
    // Corners use a quarter window and are normalised by its weights. The
    // window of radius 2 has a centre row reaching 3 either side, where the
    // weights end at 2; the spatial-table entries beyond them hold rubbish.
    const Image img = TestPicture::natural(23, 17, 3, 2500.0f);
    MP_Params p = *TestKernel::makeParams(img.width, img.height);
    std::fill(localexp, localexp + 2 * MP_LOCALEXP_SIDE, 1.0e6f);
    for (bool inverted : {false, true})
        for (float gamma : {0.5635f, 2.251f}) {
            const auto got = gradientMap(img, p, 2, 2, gamma, inverted);
            ASSERT_EQ(p.lx[500], 3);
            const auto want = referenceMap(img, p, 2, gamma, inverted);
            for (size_t i = 0; i < got.size(); ++i)
                ASSERT_EQ(got[i], want[i]) << "pixel " << i % img.width << "," << i / img.width << " inverted "
                                           << inverted << " gamma " << gamma;
        }
}

std::vector<unsigned short> blend(MP_TaskFunc pass, const Image &src, const Image &effect,
                                  const std::vector<unsigned short> &map, float strength, MP_Params &p)
{
    std::vector<unsigned short> out(src.data.size(), 1);
    MP_GradientVars v{};
    v.width = src.width;
    v.height = src.height;
    v.source = src.data.data();
    v.effect = effect.data.data();
    v.map = const_cast<unsigned short *>(map.data());
    v.dest = out.data();
    v.strength = strength;
    v.layertype = 0;
    v.layeropa = 1.0f;
    TaskFuncParams tmpl{};
    tmpl.endx = src.width;
    tmpl.params = &p;
    tmpl.vars = &v;
    MP_RunRowBands(pass, tmpl, 0, src.height);
    return out;
}

TEST_F(GradientPassTest, BlendMixesTheEffectInByMapAndStrength)
{
    const Image src = TestPicture::natural(16, 9, 4), effect = TestPicture::natural(16, 9, 5);
    MP_Params p = *TestKernel::makeParams(src.width, src.height);
    ASSERT_EQ(MP_calcPrepareGeometry(src.width, src.height, 6, &p), 0);
    std::vector<unsigned short> full(16 * 9, 65535), ramp(16 * 9);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = (unsigned short)(i * 461);

    // Reduced form: strength 0 writes the source, strength 1 at 65535 the
    // weight 16383 / 16384.
    EXPECT_EQ(blend(MP_Taskblend_calcPixelGradientReduced, src, effect, ramp, 0.0f, p), src.data);
    const auto most = blend(MP_Taskblend_calcPixelGradientReduced, src, effect, full, 1.0f, p);
    for (size_t i = 0; i < most.size(); ++i)
        ASSERT_EQ(most[i], (src.data[i] + effect.data[i] * 16383) >> 14) << i;
    // Full form without blend mode or geometry: the same mix in float.
    const auto fl = blend(MP_Taskblend_calcPixelGradient, src, effect, ramp, 0.6f, p);
    for (size_t i = 0; i < fl.size(); ++i) {
        const float B = (float)ramp[i / 3] * kUnit * 0.6f;
        const float v = (float)effect.data[i] * kUnit * B + (float)src.data[i] * kUnit * (1.0f - B);
        ASSERT_EQ(fl[i], (unsigned short)(int)(v * 65535.0f)) << i;
    }
}

} // namespace
