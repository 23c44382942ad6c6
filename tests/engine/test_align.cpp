// Median-threshold bitmaps, congruence, and the global and mesh alignment
// passes.
#include "MP_align.h"
#include "MP_zoom.h"
#include "failing_alloc.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

using TestPicture::Image;

namespace {

using Bitmap = std::vector<unsigned char>;

class AlignTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_ApplySettingsStartValues(4);
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetAlignQualityValues(1);
        MP_UI_SetLuminanzConvRGB(0.2125f, 0.7154f, 0.0721f);
        MP_UI_CalcZoomTable(1);
    }
    void TearDown() override { MP_ApplySettingsStartValues(4); }

    // The master's smoothed four-class bitmap, as the series builds it.
    static Bitmap referenceOf(const Image &img)
    {
        Bitmap bm((size_t)img.width * img.height), scratch(bm.size());
        MP_convertToMTB(img.data.data(), bm.data(), img.width, img.height, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, img.width, img.height, bm.data(), scratch.data());
        return bm;
    }
};

// Luminance index = R >> 2 with the weights (1, 0, 0): a pixel of index i
// has R = 4i.
Image indexPicture(int width, int height, const std::vector<int> &indexes)
{
    Image img = TestPicture::uniform(width, height, 0);
    for (size_t i = 0; i < indexes.size(); ++i)
        img.data[i * 3] = (uint16_t)(4 * indexes[i]);
    return img;
}

// The window mean of the smoothing by its definition: 2n x 2n box from
// x - n + 1 to x + n, edges replicated, each direction scaled by
// trunc(1048576 / 2n) >> 20.
Bitmap boxByDefinition(const Bitmap &in, int w, int h, int n)
{
    const unsigned f = 1048576u / (unsigned)(2 * n);
    Bitmap hor(in.size()), out(in.size());
    auto cl = [](int v, int size) { return std::clamp(v, 0, size - 1); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned s = 0;
            for (int i = x - n + 1; i <= x + n; ++i)
                s += in[(size_t)y * w + cl(i, w)];
            hor[(size_t)y * w + x] = (unsigned char)((s * f) >> 20);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned s = 0;
            for (int j = y - n + 1; j <= y + n; ++j)
                s += hor[(size_t)cl(j, h) * w + x];
            out[(size_t)y * w + x] = (unsigned char)((s * f) >> 20);
        }
    return out;
}

Bitmap randomBitmap(int w, int h, int classes, unsigned seed)
{
    std::mt19937 rng(seed);
    Bitmap bm((size_t)w * h);
    for (auto &b : bm)
        b = (unsigned char)(rng() % classes);
    return bm;
}

using MedianThresholdBitmap = AlignTest;
using Congruence = AlignTest;
using GlobalAlignment = AlignTest;
using MeshAlignment = AlignTest;

// ---------------------------------------------------------------------------
// Conversion
// ---------------------------------------------------------------------------

TEST_F(MedianThresholdBitmap, LevelsAndClassBoundsFollowTheHistogram)
{
    MP_UI_SetLuminanzConvRGB(1.0f, 0.0f, 0.0f);
    // 100 pixels: 10 at index 1024, 10 at 1025 (the 17 % level's bin), 40
    // at 5000 (median), 40 at 9000 (83 %).
    std::vector<int> idx;
    idx.insert(idx.end(), 10, 1024);
    idx.insert(idx.end(), 10, 1025);
    idx.insert(idx.end(), 40, 5000);
    idx.insert(idx.end(), 40, 9000);
    const Image img = indexPicture(10, 10, idx);
    Bitmap bm(100);
    float lo = -1, med = -1, up = -1;
    MP_convertToMTB4(img.data.data(), bm.data(), 10, 10, &lo, &med, &up);
    EXPECT_EQ(lo, 1025 * 6.103888e-05f);
    EXPECT_EQ(med, 5000 * 6.103888e-05f);
    EXPECT_EQ(up, 9000 * 6.103888e-05f);
    // The level at bin 1025 gives the bound 1024: index 1024 is class 1.
    EXPECT_EQ(bm[0], 1);
    EXPECT_EQ(bm[10], 1);
    EXPECT_EQ(bm[20], 2);
    EXPECT_EQ(bm[60], 3);

    // The family's other members on the same picture.
    MP_convertToMTB(img.data.data(), bm.data(), 10, 10, nullptr, nullptr, nullptr);
    EXPECT_EQ(bm[60], 3);
    MP_convertToMTB2(img.data.data(), bm.data(), 10, 10, &lo, &med, &up);
    EXPECT_EQ(up, 9000 * 6.103888e-05f); // 95th percentile
    EXPECT_EQ(bm[0] + bm[10] + bm[20], 0);
    EXPECT_EQ(bm[60], 1);
    MP_convertToMTB6(img.data.data(), bm.data(), 10, 10, &lo, &med, &up);
    EXPECT_EQ(lo, 1025 * 6.103888e-05f);
    EXPECT_EQ(bm[60], 5);
    MP_convertToMTB12(img.data.data(), bm.data(), 10, 10, &lo, &med, &up);
    EXPECT_EQ(med, 5000 * 6.103888e-05f);
    EXPECT_EQ(bm[99], 11);
}

TEST_F(MedianThresholdBitmap, LevelsNotFoundAreOne)
{
    // All pixels white: no bin up to 16382 exceeds a target.
    MP_UI_SetLuminanzConvRGB(1.0f, 0.0f, 0.0f);
    const Image white = TestPicture::uniform(20, 20, 65535);
    Bitmap bm(400);
    float lo = 0, med = 0, up = 0;
    MP_convertToMTB4(white.data.data(), bm.data(), 20, 20, &lo, &med, &up);
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(med, 1.0f);
    EXPECT_EQ(up, 1.0f);
    EXPECT_EQ(bm[0], 3); // index 16383 is at every bound 16383
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(white.data.data(), 20, 20), 0);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(TestPicture::uniform(20, 20, 0).data.data(), 20, 20), 0);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(TestPicture::uniform(20, 20, 30000).data.data(), 20, 20), 1);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(nullptr, 20, 20), 0);
}

TEST_F(MedianThresholdBitmap, LargeSidesAreSampledOnAGrid)
{
    MP_UI_SetLuminanzConvRGB(1.0f, 0.0f, 0.0f);
    // Even columns at index 1000, odd ones at 3000: a histogram of every
    // second column sees only 1000.
    auto stripes = [](int w, int h) {
        std::vector<int> idx((size_t)w * h);
        for (size_t i = 0; i < idx.size(); ++i)
            idx[i] = (i % w) % 2 ? 3000 : 1000;
        return indexPicture(w, h, idx);
    };
    const float at1000 = 1000 * 6.103888e-05f, at3000 = 3000 * 6.103888e-05f;
    struct Case {
        int w, h;
        float upper;
    } cases[] = {{800, 300, at1000}, {799, 799, at3000}};
    for (const Case &c : cases) {
        const Image img = stripes(c.w, c.h);
        Bitmap bm((size_t)c.w * c.h);
        float up = 0;
        MP_convertToMTB4(img.data.data(), bm.data(), c.w, c.h, nullptr, nullptr, &up);
        EXPECT_EQ(up, c.upper) << c.w << "x" << c.h;
    }
}

// ---------------------------------------------------------------------------
// Smoothing
// ---------------------------------------------------------------------------

TEST_F(MedianThresholdBitmap, BoxSmoothingTakesTheWindowFromXMinusNPlusOneToXPlusN)
{
    // A 4 x 4 block of class 3 at 4..7: the window x - 1 .. x + 2.
    Bitmap bm(144, 0), scratch(144);
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            bm[y * 12 + x] = 3;
    MP_smoothMTB(2, 12, 12, bm.data(), scratch.data());
    EXPECT_EQ(bm[5 * 12 + 5], 3);
    EXPECT_EQ(bm[5 * 12 + 4], 2);
    EXPECT_EQ(bm[5 * 12 + 3], 1);
    EXPECT_EQ(bm[5 * 12 + 2], 0);
    EXPECT_EQ(bm[5 * 12 + 7], 1);
    EXPECT_EQ(bm[4 * 12 + 5], 2);

    struct Case {
        int code, w, h;
    } cases[] = {{2, 13, 9}, {2, 4, 100}, {1, 9, 7}, {3, 11, 10}, {2, 100, 3}};
    for (const Case &c : cases) {
        Bitmap in = randomBitmap(c.w, c.h, 4, (unsigned)(c.w * 31 + c.code)), out = in;
        Bitmap s(in.size());
        MP_smoothMTB(c.code, c.w, c.h, out.data(), s.data());
        EXPECT_EQ(out, boxByDefinition(in, c.w, c.h, std::min(c.code, c.w - 1)))
            << c.code << " " << c.w << "x" << c.h;
    }
}

TEST_F(MedianThresholdBitmap, TruncatedFactorTurnsASixWindowOfOnesIntoZero)
{
    Bitmap bm(100, 1), scratch(100);
    MP_smoothMTBNxN(3, 10, 10, bm.data(), scratch.data());
    EXPECT_EQ(std::count(bm.begin(), bm.end(), 0), 100);
    // A one-pixel-wide bitmap has no window and stays as it is.
    Bitmap column(5, 2), s(5);
    MP_smoothMTBNxN(2, 1, 5, column.data(), s.data());
    EXPECT_EQ(column, Bitmap(5, 2));
}

TEST_F(MedianThresholdBitmap, MedianSmoothingIsTheExactNeighbourhoodMedian)
{
    const int w = 9, h = 7;
    Bitmap in = randomBitmap(w, h, 4, 5), out = in, s(in.size());
    MP_smoothmedianMTB3x3(w, h, out.data(), s.data());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::vector<int> v;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    v.push_back(in[std::clamp(y + j, 0, h - 1) * w + std::clamp(x + i, 0, w - 1)]);
            std::nth_element(v.begin(), v.begin() + 4, v.end());
            ASSERT_EQ(out[y * w + x], v[4]) << x << "," << y;
        }
}

// ---------------------------------------------------------------------------
// Congruence
// ---------------------------------------------------------------------------

TEST_F(Congruence, SampledMeasureDividesByTheWholeArea)
{
    const Bitmap a(25, 2);
    EXPECT_FLOAT_EQ(MP_calcMTBcongruence(a.data(), a.data(), 5, 5), 2.56f);
    EXPECT_EQ(MP_calcMTBcongruenceFull(a.data(), a.data(), 5, 5), 1.0f);
    EXPECT_EQ(MP_calcMTBcongruence(nullptr, a.data(), 5, 5), 0.0f);
    EXPECT_EQ(MP_calcMTBcongruenceFull(a.data(), nullptr, 5, 5), 0.0f);
    EXPECT_EQ(MP_MT_calcMTBcongruenceFull(nullptr, a.data(), 5, 5), 0.0f);
}

TEST_F(Congruence, ParallelFullCongruenceEqualsTheSerialOne)
{
    const int w = 97, h = 61;
    const Bitmap a = randomBitmap(w, h, 4, 1), b = randomBitmap(w, h, 4, 2);
    const float serial = MP_calcMTBcongruenceFull(a.data(), b.data(), w, h);
    for (int threads : {1, 3, 8, 200}) {
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(MP_MT_calcMTBcongruenceFull(a.data(), b.data(), w, h), serial) << threads;
    }
}

TEST_F(Congruence, ColourCongruenceComparesDirections)
{
    const Image red = [] {
        Image i = TestPicture::uniform(4, 4, 0);
        for (int p = 0; p < 16; ++p)
            i.data[p * 3] = 40000;
        return i;
    }();
    const Image green = [] {
        Image i = TestPicture::uniform(4, 4, 0);
        for (int p = 0; p < 16; ++p)
            i.data[p * 3 + 1] = 10000;
        return i;
    }();
    const Image black = TestPicture::uniform(4, 4, 0), grey = TestPicture::uniform(4, 4, 3000);
    EXPECT_FLOAT_EQ(MP_calcRGBcongruenceFull(red.data.data(), red.data.data(), 4, 4), 1.0f);
    EXPECT_NEAR(MP_calcRGBcongruenceFull(red.data.data(), green.data.data(), 4, 4), 1.0f - std::sqrt(2.0f), 1e-5);
    EXPECT_NEAR(MP_calcRGBcongruenceFull(black.data.data(), grey.data.data(), 4, 4), 1.0f, 1e-5);
    EXPECT_EQ(MP_calcRGBcongruenceFull(nullptr, grey.data.data(), 4, 4), 0.0f);
}

TEST_F(Congruence, ImageCongruenceOfSmoothedBitmaps)
{
    const Image a = TestPicture::natural(64, 48, 3), b = TestPicture::natural(64, 48, 4);
    EXPECT_EQ(MP_UI_CalcImageCongruence(a.data.data(), a.data.data(), 64, 48), 1.0f);
    const float ab = MP_UI_CalcImageCongruence(a.data.data(), b.data.data(), 64, 48);
    EXPECT_GT(ab, 0.0f);
    EXPECT_LT(ab, 1.0f);
    EXPECT_EQ(MP_UI_CalcImageCongruence(nullptr, b.data.data(), 64, 48), 0.0f);

    const Bitmap ref = referenceOf(a);
    Bitmap bm(ref.size()), s(ref.size());
    EXPECT_EQ(MP_UI_CalcImageCongruenceConstantSrc(ref.data(), s.data(), bm.data(), a.data.data(), 64, 48), 1.0f);
    EXPECT_EQ(bm, ref);
    EXPECT_EQ(MP_UI_CalcImageCongruenceConstantSrc(ref.data(), s.data(), bm.data(), b.data.data(), 64, 48), ab);
}

// ---------------------------------------------------------------------------
// Global searches
// ---------------------------------------------------------------------------

// The exposure rolled by dx columns: it shows the master dx pixels further
// right (same histogram, so the same class bounds).
Image rolledRight(const Image &m, int dx)
{
    Image e = m;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            for (int c = 0; c < 3; ++c)
                e.at(x, y, c) = m.data[((size_t)y * m.width + (x - dx + m.width) % m.width) * 3 + c];
    return e;
}

TEST_F(GlobalAlignment, ShiftSearchFindsAThreePixelShift)
{
    const Image master = TestPicture::natural(160, 120, 11, 300.0f);
    const Image original = rolledRight(master, 3);
    Image exposure = original;
    const Bitmap ref = referenceOf(master);
    float before = -1, after = -1;
    int l = 9, t = 9, r = 9, b = 9;
    testing::internal::CaptureStdout();
    MP_UI_SetShowExecuteKernelOutput(1);
    const int result = MP_UI_buildAlignmentScroll(nullptr, master.data.data(), exposure.pixels(), 160, 120,
                                                  &before, 1.0f, &after, &l, &t, &r, &b, ref.data());
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(result, 0);
    EXPECT_EQ(l, -3);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(r, 157);
    EXPECT_EQ(b, 120);
    EXPECT_GT(after, before);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            for (int c = 0; c < 3; ++c) {
                const int expected = x <= 156 ? master.data[((size_t)y * 160 + x) * 3 + c]
                                              : original.data[((size_t)y * 160 + 159) * 3 + c];
                ASSERT_EQ(exposure.at(x, y, c), expected) << x << "," << y;
            }
    EXPECT_EQ(out.rfind("AlignScroll ", 0), 0u) << out;
    EXPECT_NE(out.find(" | Time:"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 6), " ms \r\n");
}

TEST_F(GlobalAlignment, ResultCodesLeaveTheExposureUntouched)
{
    const Image master = TestPicture::natural(96, 72, 21, 300.0f);
    const Image black = TestPicture::uniform(96, 72, 0);
    const Bitmap ref = referenceOf(master);
    MP_UI_SetIdealThreadCount(1);

    using Pass = int (*)(const unsigned short *, unsigned short *, float *, float *, const unsigned char *);
    struct Search {
        const char *name;
        Pass run;
    } searches[] = {
        {"zoom", [](const unsigned short *m, unsigned short *e, float *bf, float *af, const unsigned char *r) {
             int l = 7, t = 7, rr = 7, b = 7;
             const int res = MP_UI_buildAlignmentZoom(1, nullptr, m, e, 96, 72, 1, bf, af, &l, &t, &rr, &b, r);
             EXPECT_EQ(l + t + rr + b, 28);
             return res;
         }},
        {"rotate", [](const unsigned short *m, unsigned short *e, float *bf, float *af, const unsigned char *r) {
             int l = 7, t = 7, rr = 7, b = 7;
             const int res = MP_UI_buildAlignmentRotate(1, nullptr, m, e, 96, 72, 1, bf, af, &l, &t, &rr, &b, r);
             EXPECT_EQ(l + t + rr + b, 28);
             return res;
         }},
        {"shift", [](const unsigned short *m, unsigned short *e, float *bf, float *af, const unsigned char *r) {
             // The shift search starts by resetting the rectangle.
             int l = 7, t = 7, rr = 7, b = 7;
             const int res = MP_UI_buildAlignmentScroll(nullptr, m, e, 96, 72, bf, 1.0f, af, &l, &t, &rr, &b, r);
             if (m && e)
                 EXPECT_TRUE(l == 0 && t == 0 && rr == 96 && b == 72);
             return res;
         }},
        {"detail", [](const unsigned short *m, unsigned short *e, float *bf, float *af, const unsigned char *r) {
             return MP_UI_buildAlignmentDetail(nullptr, m, e, 96, 72, 1, 0.5f, 1.0f, 0.9f, 16, bf, af, r);
         }},
        {"micro", [](const unsigned short *m, unsigned short *e, float *bf, float *af, const unsigned char *r) {
             return MP_UI_buildAlignmentMicroDetail(nullptr, m, e, 96, 72, 0, bf, af, r);
         }},
    };
    for (const Search &s : searches) {
        SCOPED_TRACE(s.name);
        Image e = master;
        float before = -1, after = -7;
        EXPECT_EQ(s.run(master.data.data(), e.pixels(), &before, &after, ref.data()), -4);
        EXPECT_EQ(before, 1.0f);
        EXPECT_EQ(after, -7.0f);
        EXPECT_EQ(e.data, master.data);

        Image dark = black;
        EXPECT_EQ(s.run(master.data.data(), dark.pixels(), &before, &after, ref.data()), -3);
        EXPECT_EQ(dark.data, black.data);
        EXPECT_EQ(s.run(nullptr, e.pixels(), &before, &after, ref.data()), -2);
        EXPECT_EQ(s.run(master.data.data(), nullptr, &before, &after, ref.data()), -2);
        Image other = TestPicture::natural(96, 72, 22, 300.0f);
        const Image otherCopy = other;
        EXPECT_EQ(s.run(master.data.data(), other.pixels(), &before, &after, nullptr), -1);
        EXPECT_EQ(other.data, otherCopy.data);
        EXPECT_EQ(after, -7.0f);
    }
}

TEST_F(GlobalAlignment, WithoutWorkingMemoryTheExposureStaysAsItCame)
{
    const Image master = TestPicture::natural(96, 72, 23, 300.0f);
    Image exposure = rolledRight(master, 3);
    const Image copy = exposure;
    const Bitmap ref = referenceOf(master);
    float before = -3, after = -3;
    int l = 1, t = 1, r = 1, b = 1;
    FailingAlloc::Scope fail((size_t)96 * 72 * 8);
    EXPECT_EQ(MP_UI_buildAlignmentZoom(1, nullptr, master.data.data(), exposure.pixels(), 96, 72, 0, &before,
                                       &after, &l, &t, &r, &b, ref.data()),
              -1);
    EXPECT_TRUE(FailingAlloc::fired());
    EXPECT_EQ(exposure.data, copy.data);
    EXPECT_EQ(after, -3.0f);
    EXPECT_EQ(l + t + r + b, 4);
}

TEST_F(GlobalAlignment, JobsOnSeveralExposuresAtOnceMatchOneAtATime)
{
    // The searches keep their state in their own memory: four jobs at once
    // give what each gives alone.
    const Image master = TestPicture::natural(96, 72, 24, 300.0f);
    const Bitmap ref = referenceOf(master);
    std::vector<Image> alone, together;
    for (int i = 0; i < 4; ++i)
        alone.push_back(rolledRight(master, i + 1));
    together = alone;
    auto job = [&](Image &e) {
        float before = 0, after = 0;
        int l, t, r, b;
        MP_UI_buildAlignmentScroll(nullptr, master.data.data(), e.pixels(), 96, 72, &before, 1.0f, &after, &l, &t,
                                   &r, &b, ref.data());
        MP_UI_buildAlignmentMicroDetail(nullptr, master.data.data(), e.pixels(), 96, 72, 1, &before, &after,
                                        ref.data());
    };
    for (Image &e : alone)
        job(e);
    std::vector<std::thread> threads;
    for (Image &e : together)
        threads.emplace_back([&job, &e] { job(e); });
    for (auto &t : threads)
        t.join();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(together[i].data, alone[i].data) << i;
}

// The exposure shows the master magnified by `zoom` about the centre.
Image magnified(const Image &m, float zoom)
{
    Image e = m;
    const float cx = m.width * 0.5f, cy = m.height * 0.5f;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            const int sx = std::clamp((int)(cx + (x - cx) / zoom), 0, m.width - 1);
            const int sy = std::clamp((int)(cy + (y - cy) / zoom), 0, m.height - 1);
            for (int c = 0; c < 3; ++c)
                e.at(x, y, c) = m.data[((size_t)sy * m.width + sx) * 3 + c];
        }
    return e;
}

TEST_F(GlobalAlignment, ZoomSearchUndoesAMagnification)
{
    const Image master = TestPicture::natural(96, 72, 41, 200.0f);
    const Image original = magnified(master, 1.04f);
    Image exposure = original;
    const Bitmap ref = referenceOf(master);
    float before = 0, after = 0;
    int l = -1, t = -1, r = -1, b = -1;
    const int result = MP_UI_buildAlignmentZoom(1, nullptr, master.data.data(), exposure.pixels(), 96, 72, 0,
                                                &before, &after, &l, &t, &r, &b, ref.data());
    ASSERT_EQ(result, 0);
    EXPECT_GT(after, before + 0.05f);
    // Zoom above 1: the image data lies inside the picture.
    EXPECT_GT(l, 0);
    EXPECT_GT(t, 0);
    EXPECT_LT(r, 96);
    EXPECT_LT(b, 72);
    // Nearest pixels: rows and columns that map outside the exposure keep
    // their values.
    for (int x = 0; x < 96; ++x)
        EXPECT_EQ(exposure.at(x, 0, 0), original.data[(size_t)x * 3]) << x;
}

TEST_F(GlobalAlignment, RotationSearchUndoesASmallRotation)
{
    const Image master = TestPicture::natural(96, 72, 51, 200.0f);
    Image exposure = master;
    const float a = 3.0f / 180.0f * 3.14159265f, cx = 48.0f, cy = 36.0f;
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 96; ++x) {
            // The master at the position rotated back.
            const float sx = cx + (x - cx) * std::cos(a) + (y - cy) * std::sin(a);
            const float sy = cy - (x - cx) * std::sin(a) + (y - cy) * std::cos(a);
            const int ix = std::clamp((int)sx, 0, 95), iy = std::clamp((int)sy, 0, 71);
            for (int c = 0; c < 3; ++c)
                exposure.at(x, y, c) = master.data[((size_t)iy * 96 + ix) * 3 + c];
        }
    const Bitmap ref = referenceOf(master);
    float before = 0, after = 0;
    int l = -1, t = -1, r = -1, b = -1;
    const int result = MP_UI_buildAlignmentRotate(1, nullptr, master.data.data(), exposure.pixels(), 96, 72, 1,
                                                  &before, &after, &l, &t, &r, &b, ref.data());
    ASSERT_EQ(result, 0);
    EXPECT_GT(after, before + 0.05f);
    EXPECT_GE(l, 0);
    EXPECT_GE(t, 0);
    EXPECT_LE(r, 96);
    EXPECT_LE(b, 72);
    EXPECT_LT(l, r);
    EXPECT_LT(t, b);
}

TEST_F(GlobalAlignment, ZoomMeasureWithAndWithoutTablesAgreeWithoutABound)
{
    const Image a = TestPicture::natural(90, 70, 61, 300.0f), b = magnified(a, 1.02f);
    const Bitmap ra = referenceOf(a), rb = referenceOf(b);
    std::vector<int> table(MP_ALIGN_ZOOM_TABLE_SIZE);
    for (float z : {0.97f, 1.0f, 1.02f}) {
        const float with = MP_buildAlignmentZoomSingle(table.data(), ra.data(), rb.data(), 90, 70, z, 40.0f, 30.0f, 0.0f);
        const float without = MP_buildAlignmentZoomSingle(nullptr, ra.data(), rb.data(), 90, 70, z, 40.0f, 30.0f, 0.0f);
        EXPECT_EQ(with, without) << z;
    }
    EXPECT_EQ(MP_buildAlignmentRotateSingle(ra.data(), ra.data(), 90, 70, 0.0f, 45.0f, 35.0f, 0.0f), 1.0f);
}

// ---------------------------------------------------------------------------
// Mesh alignment
// ---------------------------------------------------------------------------

// Grey blocks of 3 x 3 pixels with random levels: detail everywhere.
Image blocks(int width, int height, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<uint16_t> levels((size_t)(width / 3 + 1) * (height / 3 + 1));
    for (auto &l : levels)
        l = (uint16_t)(rng() % 65536);
    Image img = TestPicture::uniform(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = levels[(size_t)(y / 3) * (width / 3 + 1) + x / 3];
    return img;
}

TEST_F(MeshAlignment, InnerCellsFollowTheirNodes)
{
    // 120 x 100 with cells of 16 gives 6 nodes a side at whole pixels
    // (every 24 columns and 20 rows).
    MP_UI_SetAlignMeshSmooth(0);
    const Image master = blocks(120, 100, 71);
    Image exposure = rolledRight(master, 2);
    const Bitmap ref = referenceOf(master);
    float before = 0, after = 0;
    const int result = MP_UI_buildAlignmentDetail(nullptr, master.data.data(), exposure.pixels(), 120, 100, 0,
                                                  0.0f, 0.0f, 0.9f, 16, &before, &after, ref.data());
    ASSERT_EQ(result, 0);
    EXPECT_GT(after, before);
    // Cells whose nodes all moved by (2, 0) copy the master exactly.
    for (int y = 20; y <= 80; ++y)
        for (int x = 24; x < 96; ++x)
            ASSERT_EQ(exposure.at(x, y, 1), master.data[((size_t)y * 120 + x) * 3 + 1]) << x << "," << y;
}

TEST_F(MeshAlignment, CellLargerThanThePictureMovesNothing)
{
    const Image master = TestPicture::natural(64, 48, 81, 300.0f);
    Image exposure = rolledRight(master, 2);
    const Image copy = exposure;
    const Bitmap ref = referenceOf(master);
    float before = -1, after = -1;
    EXPECT_EQ(MP_UI_buildAlignmentDetail(nullptr, master.data.data(), exposure.pixels(), 64, 48, 1, 0.0f, 0.0f,
                                         0.9f, 500, &before, &after, ref.data()),
              -5);
    EXPECT_EQ(after, before);
    EXPECT_EQ(exposure.data, copy.data);
    // A cell size below one pixel counts as one (and must not divide by zero).
    const int code = MP_UI_buildAlignmentDetail(nullptr, master.data.data(), exposure.pixels(), 64, 48, 1, 0.0f,
                                                0.0f, 0.9f, 0, &before, &after, ref.data());
    EXPECT_TRUE(code == 0 || code == -5) << code;
}

} // namespace
