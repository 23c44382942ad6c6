// Lens geometry of the RAW adjustment: the neutral mapping, black outside
// the source, the automatic zoom fit, the directions of stretch and shift,
// and the same picture whatever the cutting into tasks.
#include "artistic_testing.h"

#include <cmath>
#include <limits>

namespace {

using namespace ArtisticTesting;

constexpr const char *kKernel = "MP_calcPixelRAWGeometry";

// Every setting at its middle (zoom setting 0.5 stored as 0), centre in the
// middle; the four last settings are stored as 1 - setting.
MP_Params neutral(bool autoFit = false)
{
    auto p = TestKernel::makeParams(0, 0);
    for (int slot : {0, 1, 2, 3, 5})
        p->p[slot][0] = 0.5f;
    p->p[4][0] = 0.0f;
    p->p[6][0] = p->p[6][1] = 0.5f;
    p->p[7][0] = p->p[7][1] = 0.5f;
    p->p[8][0] = autoFit ? 1.0f : 0.0f;
    for (int i = 0; i < 4; ++i)
        p->p[9][i] = 0.5f;
    return *p;
}

// Red rises across the width, green down the height.
Image ramps(int width = 100, int height = 70)
{
    return picture(width, height, [](int x, int y, int c) { return c == 0 ? 100 + 600 * x : c == 1 ? 100 + 900 * y : 30000; });
}

bool black(const Image &img, int x, int y)
{
    return img.at(x, y, 0) == 0 && img.at(x, y, 1) == 0 && img.at(x, y, 2) == 0;
}

int blackBorderPixels(const Image &img)
{
    int n = 0;
    for (int x = 0; x < img.width; ++x)
        n += black(img, x, 0) + black(img, x, img.height - 1);
    for (int y = 1; y + 1 < img.height; ++y)
        n += black(img, 0, y) + black(img, img.width - 1, y);
    return n;
}

// Each pixel of `out` holds the ramps sampled at (sx(x), sy(y)).
template <class SX, class SY> void expectSampledAt(const Image &out, SX sx, SY sy, double tolerance = 2.0)
{
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            ASSERT_NEAR(out.at(x, y, 0), 100.0 + 600.0 * sx(x), tolerance) << x << "," << y;
            ASSERT_NEAR(out.at(x, y, 1), 100.0 + 900.0 * sy(y), tolerance) << x << "," << y;
        }
}

class RAWGeometryTest : public ArtisticTest
{
};

TEST_F(RAWGeometryTest, NeutralKeepsAFlatPictureFlat)
{
    const Image src = picture(97, 61, [](int, int, int c) { return 30000 + 1000 * c; });
    for (int threads : {1, 8}) {
        const Image out = apply(kKernel, src, neutral(), threads, true);
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_EQ(out.data[i], roundTrip(src.data[i])) << "sample " << i;
    }
}

// The neutral mapping magnifies by 1 / 0.9995 about the centre, which keeps
// the last column and row inside.
TEST_F(RAWGeometryTest, NeutralSamplesSlightlyMagnified)
{
    const Image src = ramps();
    const Image out = apply(kKernel, src, neutral(), 8, false);
    expectSampledAt(
        out, [](int x) { return 50.0 + 0.9995 * (x - 50.0); }, [](int y) { return 35.0 + 0.9995 * (y - 35.0); });
}

// The fit with every setting at its middle settles just above 0.9995: the
// picture comes out nearly as it went in, no pixel black.
TEST_F(RAWGeometryTest, FitOfTheNeutralSettingsKeepsThePicture)
{
    const Image src = ramps();
    const Image out = apply(kKernel, src, neutral(true));
    expectSampledAt(out, [](int x) { return (double)x; }, [](int y) { return (double)y; }, 3.0);
    EXPECT_EQ(blackBorderPixels(out), 0);
}

// The lens or the rotation at an end of its range pushes border pixels
// outside the source; the fit zooms until none is.
TEST_F(RAWGeometryTest, LensOrRotationAtAnEndBlackensTheBorderUnlessFitted)
{
    const Image src = picture(120, 80, [](int x, int y, int c) { return 5000 + 300 * x + 200 * y + 999 * c; });
    for (int slot : {0, 3}) {
        MP_Params p = neutral();
        p.p[slot][0] = 0.0f;
        EXPECT_GT(blackBorderPixels(apply(kKernel, src, p)), 0) << slot;
        p.p[8][0] = 1.0f;
        const Image fitted = apply(kKernel, src, p);
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x)
                ASSERT_FALSE(black(fitted, x, y)) << "slot " << slot << " at " << x << "," << y;
    }
}

// The directions the RAW adjustment relies on: a positive stretch
// compresses towards 0, a negative one towards the far edge, a shift moves
// the source window.
TEST_F(RAWGeometryTest, StretchAndShiftDirections)
{
    const Image src = ramps();
    const auto X = [](int x) { return 50.0 + 0.9995 * (x - 50.0); };
    const auto Y = [](int y) { return 35.0 + 0.9995 * (y - 35.0); };
    struct Case {
        int slot, index;
        float value;
        double (*sx)(double), (*sy)(double);
    };
    const Case cases[] = {
        {9, 2, 0.0f, [](double x) { return x; }, [](double y) { return 0.5 * y; }},
        {9, 2, 1.0f, [](double x) { return x; }, [](double y) { return 70.0 - 0.5 * (70.0 - y); }},
        {9, 3, 0.0f, [](double x) { return 0.5 * x; }, [](double y) { return y; }},
        {9, 3, 0.5f, [](double x) { return x; }, [](double y) { return y; }},
        {6, 0, 0.25f, [](double x) { return x + 0.1 * 100.0; }, [](double y) { return y; }},
        {6, 1, 0.75f, [](double x) { return x; }, [](double y) { return y - 0.1 * 70.0; }},
    };
    for (const Case &c : cases) {
        MP_Params p = neutral();
        p.p[c.slot][c.index] = c.value;
        const Image out = apply(kKernel, src, p);
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x) {
                const double sx = c.sx(X(x)), sy = c.sy(Y(y));
                if (sx < 0.0 || sy < 0.0 || sx > 98.9 || sy > 68.9)
                    continue; // outside or at the last column or row
                ASSERT_NEAR(out.at(x, y, 0), 100.0 + 600.0 * sx, 3.0) << c.slot << "/" << c.index << " " << x;
                ASSERT_NEAR(out.at(x, y, 1), 100.0 + 900.0 * sy, 3.0) << c.slot << "/" << c.index << " " << y;
            }
    }
}

// Every step of the chain in use with the fit: one picture for 1, 8 and
// 100 tasks (more bands than a block holds), in place or not.
TEST_F(RAWGeometryTest, SamePictureWhateverTheCutting)
{
    const Image src = TestPicture::natural(150, 230, 11);
    MP_Params p = neutral(true);
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.45f;
    p.p[3][0] = 0.7f;
    p.p[4][0] = 0.05f;
    p.p[5][0] = 0.6f;
    p.p[6][0] = 0.55f;
    p.p[6][1] = 0.45f;
    const float trapezoids[4] = {0.3f, 0.7f, 0.4f, 0.6f};
    std::copy(trapezoids, trapezoids + 4, p.p[9]);
    const Image reference = apply(kKernel, src, p, 1, false);
    EXPECT_NE(firstDifference(reference, src), -1);
    for (auto [threads, inPlace] : {std::pair{1, true}, {8, false}, {8, true}, {100, false}})
        EXPECT_EQ(firstDifference(apply(kKernel, src, p, threads, inPlace), reference), -1) << threads;
}

// Records the fit cannot satisfy or that hold no numbers: the driver still
// answers 0 and gives a picture (black where nothing maps inside).
TEST_F(RAWGeometryTest, DegenerateRecordsAnswerZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (float v : {nan, inf, -inf, -1.0e30f}) {
        MP_Params p = neutral(true);
        for (auto &slot : p.p)
            for (float &x : slot)
                x = v;
        int result = -5;
        apply(kKernel, TestPicture::natural(40, 30, 3), p, 4, true, &result);
        EXPECT_EQ(result, 0) << v;
    }
    MP_Params zero = neutral();
    zero.p[4][0] = -1.0f; // zoom 0
    EXPECT_EQ(blackBorderPixels(apply(kKernel, TestPicture::natural(40, 30, 3), zero)), 2 * 40 + 2 * 28);
    // One pixel wide: nothing lies left of the last column, all black.
    const Image narrow = apply(kKernel, TestPicture::natural(1, 50, 3), neutral(true));
    for (int y = 0; y < narrow.height; ++y)
        EXPECT_TRUE(black(narrow, 0, y)) << y;
}

} // namespace
