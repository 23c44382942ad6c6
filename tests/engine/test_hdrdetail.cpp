// Detail-removal weights of an exposure series and the sorts with
// satellite arrays.
#include "kernels/weightmap/MP_hdrweights.h"
#include "hdr_testing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <random>
#include <string>

namespace {

using HDRTest::Image;
using HDRTest::Map;

// ---------------------------------------------------------------------------
// Sorts
// ---------------------------------------------------------------------------

TEST(SatelliteSorts, TieOrderOfTheQuickSorts)
{
    // Two equal keys: the pivot ends at index 1.
    int k2[] = {7, 7}, r2[] = {0, 1}, g2[] = {0, 1}, b2[] = {0, 1};
    unsigned int n2[] = {0, 1};
    MP_quickSortRGB(k2, r2, g2, b2, n2, 0, 1);
    EXPECT_EQ(n2[0], 1u);
    EXPECT_EQ(r2[0], 1);
    // Three equal keys with satellites 0, 1, 2 end as 1, 2, 0.
    int k3[] = {5, 5, 5}, r3[] = {0, 1, 2}, g3[] = {0, 1, 2}, b3[] = {0, 1, 2};
    unsigned int n3[] = {0, 1, 2};
    MP_quickSortRGB(k3, r3, g3, b3, n3, 0, 2);
    EXPECT_EQ(std::vector<unsigned int>(n3, n3 + 3), (std::vector<unsigned int>{1, 2, 0}));
    EXPECT_EQ(std::vector<int>(b3, b3 + 3), (std::vector<int>{1, 2, 0}));
    // The insertion cut-off keeps them in order.
    int k4[] = {5, 5, 5}, s4[] = {0, 1, 2};
    MP_quickSortInsertion(k4, s4, 0, 2);
    EXPECT_EQ(std::vector<int>(s4, s4 + 3), (std::vector<int>{0, 1, 2}));
    int k5[] = {5, 5, 5}, r5[] = {0, 1, 2}, g5[] = {0, 1, 2}, b5[] = {0, 1, 2};
    unsigned int n5[] = {0, 1, 2};
    MP_quickSortInsertionRGB(k5, r5, g5, b5, n5, 0, 2);
    EXPECT_EQ(std::vector<unsigned int>(n5, n5 + 3), (std::vector<unsigned int>{0, 1, 2}));
    // 3, 1, 2 with the first entry as pivot.
    int k6[] = {3, 1, 2}, s6[] = {0, 1, 2};
    MP_quickSortSingle2(k6, s6, 0, 2);
    EXPECT_EQ(std::vector<int>(k6, k6 + 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(std::vector<int>(s6, s6 + 3), (std::vector<int>{1, 2, 0}));
}

TEST(SatelliteSorts, EmptyRangesMoveNothing)
{
    int k[] = {3, 2, 1}, s[] = {0, 1, 2};
    MP_quickSortInsertion(k, s, 1, 1);
    MP_quickSortInsertion(k, s, 2, 1);
    MP_quickSort(k, s, 2, 1);
    MP_quickSortSingle2(k, s, 2, 0);
    MP_quickSortSingle(k, s, 1);
    MP_insertionSort(k, s, 2, 2);
    EXPECT_EQ(std::vector<int>(k, k + 3), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(std::vector<int>(s, s + 3), (std::vector<int>{0, 1, 2}));
}

// 1,000 random keys (with many repeats) come out ascending, every
// satellite beside its key; the sorts with insertion cut-off keep equal
// keys in order within 16 entries.
TEST(SatelliteSorts, RandomKeysKeepTheirSatellites)
{
    std::mt19937 rng(17);
    for (int sort = 0; sort < 8; ++sort)
        for (int size : {1000, 16, 3}) {
            std::vector<int> keys(size), id(size), r(size), g(size), b(size);
            std::vector<unsigned int> n(size);
            for (int i = 0; i < size; ++i) {
                keys[i] = (int)(rng() % 300) - 150;
                id[i] = i;
                r[i] = 3 * keys[i] + 1, g[i] = keys[i] - 7, b[i] = -keys[i], n[i] = 1000u + (unsigned)(keys[i] + 150);
            }
            const std::vector<int> before = keys;
            switch (sort) {
            case 0: MP_quickSort(keys.data(), id.data(), 0, size - 1); break;
            case 1: MP_quickSortSingle(keys.data(), id.data(), size); break;
            case 2: MP_quickSortSingle2(keys.data(), id.data(), 0, size - 1); break;
            case 3: MP_insertionSort(keys.data(), id.data(), 0, size); break;
            case 4: MP_quickSortInsertion(keys.data(), id.data(), 0, size - 1); break;
            case 5: MP_quickSortRGB(keys.data(), r.data(), g.data(), b.data(), n.data(), 0, size - 1); break;
            case 6: MP_insertionSortRGB(keys.data(), r.data(), g.data(), b.data(), n.data(), 0, size); break;
            case 7: MP_quickSortInsertionRGB(keys.data(), r.data(), g.data(), b.data(), n.data(), 0, size - 1); break;
            }
            ASSERT_TRUE(std::is_sorted(keys.begin(), keys.end())) << sort << " " << size;
            for (int i = 0; i < size; ++i) {
                if (sort < 5) {
                    ASSERT_EQ(before[id[i]], keys[i]) << sort;
                } else {
                    ASSERT_EQ(r[i], 3 * keys[i] + 1) << sort;
                    ASSERT_EQ(g[i], keys[i] - 7) << sort;
                    ASSERT_EQ(b[i], -keys[i]) << sort;
                    ASSERT_EQ(n[i], 1000u + (unsigned)(keys[i] + 150)) << sort;
                }
            }
            const bool stable = sort == 3 || ((sort == 4) && size <= 16);
            if (stable)
                for (int i = 1; i < size; ++i)
                    if (keys[i] == keys[i - 1])
                        ASSERT_LT(id[i - 1], id[i]) << sort;
        }
}

// ---------------------------------------------------------------------------
// Detail-removal drivers
// ---------------------------------------------------------------------------

// A series of up to three exposures with their maps.
struct Series {
    int width, height;
    std::vector<Image> exposures;
    std::vector<Map> maps;
    MP_HDR_DATA data{};

    explicit Series(std::vector<Image> pictures, uint16_t fill = 777) : exposures(std::move(pictures))
    {
        width = exposures[0].width;
        height = exposures[0].height;
        maps.assign(exposures.size(), Map((size_t)width * height, fill));
        data.sizex = width;
        data.sizey = height;
        for (size_t k = 0; k < exposures.size(); ++k) {
            data.source[k] = exposures[k].pixels();
            data.weightmap[k] = maps[k].data();
        }
    }
};

Image grey(int w, int h, uint16_t level) { return TestPicture::uniform(w, h, level); }

using DriverA = int (*)(MP_HDR_DATA *, float, int, int, float, int, float, float);
using DriverB = int (*)(MP_HDR_DATA *, int, int, int, float, int, float, float);

struct Driver {
    const char *name;
    DriverA a;
    DriverB b;
    int run(Series &s, int setting, int radius, int count, float compression = 0.0f, int category = -1,
            float start = 0.0f, float span = 1.0f) const
    {
        return a ? a(&s.data, (float)setting * 0.25f, radius, count, compression, category, start, span)
                 : b(&s.data, setting, radius, count, compression, category, start, span);
    }
    bool removal() const { return b != MP_calcPixelHDRDetailRevealLum; }
    bool sigma() const { return a == MP_calcPixelHDRDetailSigma; }
};

const Driver kDrivers[] = {
    {"SaturationMaximum", MP_calcPixelHDRDetailCreateSaturationMaximum, nullptr},
    {"Bright", MP_calcPixelHDRDetailCreateBright, nullptr},
    {"Dark", MP_calcPixelHDRDetailCreateDark, nullptr},
    {"SimpleMedian", MP_calcPixelHDRDetailSimpleMedian, nullptr},
    {"Sigma", MP_calcPixelHDRDetailSigma, nullptr},
    {"MultiMedian", nullptr, MP_calcPixelHDRDetailMultiMedian},
    {"LumBubble", nullptr, MP_calcPixelHDRDetailLumBubble},
    {"RGBMedian", nullptr, MP_calcPixelHDRDetailRGBMedian},
    {"Median", nullptr, MP_calcPixelHDRDetailMedian},
    {"RevealLum", nullptr, MP_calcPixelHDRDetailRevealLum},
};

class DetailRemoval : public HDRTest::Fixture {};

TEST_F(DetailRemoval, OneExposureIsItsOwnConsensus)
{
    for (const Driver &d : kDrivers) {
        Series s({HDRTest::randomPicture(19, 13, 1)});
        ASSERT_EQ(d.run(s, 2, 0, 1), 0) << d.name;
        const uint16_t expected = d.removal() && !d.sigma() ? 65535 : 0;
        EXPECT_TRUE(HDRTest::allEqual(s.maps[0], expected)) << d.name;
    }
}

TEST_F(DetailRemoval, TwoExposures)
{
    // Closeness is mutual: both exposures have the most partners.
    Series far({grey(9, 7, 1000), grey(9, 7, 60000)});
    ASSERT_EQ(MP_calcPixelHDRDetailLumBubble(&far.data, 1, 0, 2, 0.0f, -1, 0, 1), 0);
    EXPECT_TRUE(HDRTest::allEqual(far.maps[0], 65535));
    EXPECT_TRUE(HDRTest::allEqual(far.maps[1], 65535));

    Image same = HDRTest::randomPicture(9, 7, 2);
    Series sigma({same, same});
    ASSERT_EQ(MP_calcPixelHDRDetailSigma(&sigma.data, 1.0f, 0, 2, 0.0f, -1, 0, 1), 0);
    EXPECT_TRUE(HDRTest::allEqual(sigma.maps[0], 0));
    EXPECT_TRUE(HDRTest::allEqual(sigma.maps[1], 0));

    // Radius 0 leaves the sigma weights graded: 1 - |t - mean| for both.
    Series graded({grey(6, 5, 30000), grey(6, 5, 36000)});
    ASSERT_EQ(MP_calcPixelHDRDetailSigma(&graded.data, 1.0f, 0, 2, 0.0f, -1, 0, 1), 0);
    const float t0 = (float)MP_itemp_table[30000] / 65535.0f / 3.0f, t1 = (float)MP_itemp_table[36000] / 65535.0f / 3.0f;
    const float mean = (t0 + t1) / 2.0f;
    EXPECT_TRUE(HDRTest::allEqual(graded.maps[0], (uint16_t)(int)((1.0f - fabsf(t0 - mean)) * 65535.0f)));
    EXPECT_TRUE(HDRTest::allEqual(graded.maps[1], (uint16_t)(int)((1.0f - fabsf(t1 - mean)) * 65535.0f)));
    EXPECT_LT(graded.maps[0][0], 65535);

    // Tolerance 0: nothing joins; the first of the merge order (equal
    // values: the higher number) is the run.
    Series median({same, same});
    ASSERT_EQ(MP_calcPixelHDRDetailMedian(&median.data, 0, 0, 2, 0.0f, -1, 0, 1), 0);
    EXPECT_TRUE(HDRTest::allEqual(median.maps[0], 0));
    EXPECT_TRUE(HDRTest::allEqual(median.maps[1], 65535));

    // Tolerance 2: the limit widens to 416 and then 832.
    for (auto [gap, both] : {std::pair{800, true}, {840, false}}) {
        Series pair({grey(6, 5, 20000), grey(6, 5, (uint16_t)(20000 + gap))});
        ASSERT_EQ(MP_calcPixelHDRDetailMedian(&pair.data, 2, 0, 2, 0.0f, -1, 0, 1), 0);
        EXPECT_TRUE(HDRTest::allEqual(pair.maps[0], 65535)) << gap;
        EXPECT_TRUE(HDRTest::allEqual(pair.maps[1], both ? 65535 : 0)) << gap;
    }
}

// Flat greys, tolerance 1: weights grow with the distance from the run.
TEST_F(DetailRemoval, RevealWeighsTheDistanceFromTheRun)
{
    Series three({grey(5, 4, 9992), grey(5, 4, 30000), grey(5, 4, 30050)});
    ASSERT_EQ(MP_calcPixelHDRDetailRevealLum(&three.data, 1, 0, 3, 0.0f, -1, 0, 1), 0);
    EXPECT_TRUE(HDRTest::allEqual(three.maps[0], 6113));
    EXPECT_TRUE(HDRTest::allEqual(three.maps[1], 0));
    EXPECT_TRUE(HDRTest::allEqual(three.maps[2], 0));

    Series two({grey(5, 4, 20000), grey(5, 4, 24008)});
    ASSERT_EQ(MP_calcPixelHDRDetailRevealLum(&two.data, 1, 0, 2, 0.0f, -1, 0, 1), 0);
    EXPECT_TRUE(HDRTest::allEqual(two.maps[0], 0));
    EXPECT_TRUE(HDRTest::allEqual(two.maps[1], 244));

    // Black against a run at white: the largest weight, not "not used".
    Series dark({grey(5, 4, 0), grey(5, 4, 65535), grey(5, 4, 65535)});
    ASSERT_EQ(MP_calcPixelHDRDetailRevealLum(&dark.data, 1, 0, 3, 0.0f, -1, 0, 1), 0);
    EXPECT_TRUE(HDRTest::allEqual(dark.maps[0], 65535));
}

// Three random exposures, radius 1 and 2: the thread count changes
// nothing, the removal maps hold only 0 and 65535, progress ends where the
// driver's span says.
TEST_F(DetailRemoval, ThreadCountChangesNothing)
{
    std::vector<Image> pictures = {HDRTest::randomPicture(37, 29, 3), TestPicture::natural(37, 29, 4),
                                   TestPicture::natural(37, 29, 5, 9000.0f)};
    for (const Driver &d : kDrivers)
        for (int radius : {1, 2}) {
            std::vector<Map> result[2];
            for (int t = 0; t < 2; ++t) {
                MP_UI_SetIdealThreadCount(t == 0 ? 1 : 8);
                Series s(pictures);
                MP_UI_ResetGlobalCalculationProgress();
                ASSERT_EQ(d.run(s, 3, radius, 3, 0.3f, 0, 0.1f, 0.5f), 0) << d.name;
                EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), d.removal() ? 0.6f : 0.1f + 0.7f * 0.5f)
                    << d.name;
                result[t] = s.maps;
            }
            EXPECT_EQ(result[0], result[1]) << d.name << " " << radius;
            if (d.removal())
                for (const Map &m : result[0])
                    for (uint16_t v : m)
                        ASSERT_TRUE(v == 0 || v == 65535) << d.name << " " << radius;
        }
}

TEST_F(DetailRemoval, ArgumentsThatAreRefusedWriteNothing)
{
    Series s({HDRTest::randomPicture(8, 6, 7), HDRTest::randomPicture(8, 6, 8)});
    const struct {
        const char *what;
        int radius, count, result;
    } cases[] = {{"count 4", 0, 4, -1}, {"count 0", 0, 0, -1}, {"radius -1", -1, 2, -1},
                 {"radius 52", 52, 2, -1}, {"box wider than the row", 5, 2, -1}};
    for (const Driver &d : kDrivers) {
        for (const auto &c : cases)
            EXPECT_EQ(d.run(s, 1, c.radius, c.count), c.result) << d.name << " " << c.what;
        EXPECT_EQ(d.a ? d.a(nullptr, 0.5f, 0, 1, 0, -1, 0, 1) : d.b(nullptr, 1, 0, 1, 0, -1, 0, 1), -2) << d.name;
        // The second exposure is missing, the third (not counted) too.
        Series missing({HDRTest::randomPicture(8, 6, 9)});
        EXPECT_EQ(d.run(missing, 1, 0, 2), -2) << d.name;
        Series flat({HDRTest::randomPicture(8, 6, 10)});
        flat.data.sizey = 0;
        EXPECT_EQ(d.run(flat, 1, 0, 1), -7) << d.name;
        EXPECT_TRUE(HDRTest::allEqual(flat.maps[0], 777)) << d.name;
        EXPECT_TRUE(HDRTest::allEqual(missing.maps[0], 777)) << d.name;
    }
    for (const Map &m : s.maps)
        EXPECT_TRUE(HDRTest::allEqual(m, 777));
    // The largest radius a box may have, on a picture wide enough for it.
    Series wide({HDRTest::randomPicture(102, 3, 11)});
    EXPECT_EQ(MP_calcPixelHDRDetailCreateBright(&wide.data, 0.5f, 51, 1, 0, -1, 0, 1), 0);
}

// A task's buffers that cannot be had: -1 before anything is written.
TEST_F(DetailRemoval, BufferFailureLeavesTheMapsUntouched)
{
    const int w = 23, count = 2;
    const struct {
        const Driver *driver;
        int buffers;
        int nth;
    } cases[] = {{&kDrivers[1], 2, 1}, {&kDrivers[5], 6, 4}, {&kDrivers[7], 7, 2}, {&kDrivers[9], 2, 3}};
    for (const auto &c : cases) {
        Series s({HDRTest::randomPicture(w, 9, 12), HDRTest::randomPicture(w, 9, 13)});
        const int before = MP_itemp_table[1000];
        MP_itemp_table[1000] = -5;
        {
            FailingAlloc::Scope fail((size_t)c.buffers * count * w * sizeof(int), c.nth);
            EXPECT_EQ(c.driver->run(s, 1, 1, count), -1) << c.driver->name;
            EXPECT_TRUE(FailingAlloc::fired()) << c.driver->name;
        }
        for (const Map &m : s.maps)
            EXPECT_TRUE(HDRTest::allEqual(m, 777)) << c.driver->name;
        EXPECT_EQ(MP_itemp_table[1000], -5) << "compression table rebuilt";
        MP_itemp_table[1000] = before;
    }
}

TEST_F(DetailRemoval, CompressionCurve)
{
    MP_calcDetailCompressionTable(0.0f);
    int below = 0;
    for (int i = 0; i < 65536; ++i) {
        ASSERT_TRUE(MP_itemp_table[i] == i || MP_itemp_table[i] == i - 1) << i;
        below += MP_itemp_table[i] == i - 1;
    }
    EXPECT_EQ(below, 512);
    MP_calcDetailCompressionTable(1.0f);
    EXPECT_NEAR(MP_itemp_table[30000], 32663, 2);
    EXPECT_NEAR(MP_itemp_table[35000], 32845, 2);
    MP_calcDetailCompressionTable(-1.0f);
    EXPECT_NEAR(MP_itemp_table[30000], 27336, 2);
    EXPECT_NEAR(MP_itemp_table[35000], 37154, 2);
    EXPECT_EQ(MP_itemp_table[0], 0);
}

// One majority pass: a lone set pixel is cleared, a lone hole filled, and
// five of nine decide.
TEST_F(DetailRemoval, MajorityPassKeepsFiveOfNine)
{
    const int w = 7, h = 5;
    Map set((size_t)w * h, 0), holes((size_t)w * h, 65535), out((size_t)w * h, 1);
    set[2 * w + 3] = 65535;
    holes[2 * w + 3] = 0;
    MP_HDR_DATA data{};
    data.sizex = w;
    data.sizey = h;
    MP_HDRDetailVars v;
    v.data = &data;
    TaskFuncParams t{};
    t.starty = 0;
    t.endy = h;
    t.vars = &v;
    v.erodeSource = set.data();
    v.erodeDest = out.data();
    MP_TaskErode_calcPixelHDRDetailMedian(t);
    EXPECT_TRUE(HDRTest::allEqual(out, 0));
    v.erodeSource = holes.data();
    MP_TaskErode_calcPixelHDRDetailMedian(t);
    EXPECT_TRUE(HDRTest::allEqual(out, 65535));
    // A corner repeats its edge row and column: a set corner pixel counts
    // four times of the nine, and its set right neighbour twice more.
    Map corner((size_t)w * h, 0);
    corner[0] = 65535;
    v.erodeSource = corner.data();
    MP_TaskErode_calcPixelHDRDetailMedian(t);
    EXPECT_EQ(out[0], 0);
    corner[1] = 65535;
    MP_TaskErode_calcPixelHDRDetailMedian(t);
    EXPECT_EQ(out[0], 65535);
}

// The reveal pass on colour means, run directly: a run of two close
// exposures, the third apart in brightness.
TEST_F(DetailRemoval, RevealOnColourMeans)
{
    const int w = 6, h = 4, count = 3;
    Series s({grey(w, h, 30000), grey(w, h, 30010), grey(w, h, 9992)}, 0);
    std::vector<int> block((size_t)4 * count * w);
    int *buffers[] = {block.data()};
    MP_HDRDetailVars v;
    v.data = &s.data;
    v.radius = 1;
    v.count = count;
    v.tolerance = 1;
    v.buffers = buffers;
    TaskFuncParams t{};
    t.starty = 0;
    t.endy = h;
    t.part = 0;
    t.vars = &v;
    MP_Task_calcPixelHDRDetailRevealRGB(t);
    EXPECT_TRUE(HDRTest::allEqual(s.maps[0], 0));
    EXPECT_TRUE(HDRTest::allEqual(s.maps[1], 0));
    EXPECT_TRUE(HDRTest::allEqual(s.maps[2], 6113));
}

} // namespace
