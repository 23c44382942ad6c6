// Stacking of frames: the accumulator addition and sigma clipping.
#include "MP_align.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Frame = std::vector<unsigned short>;

class Stacking : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_ApplySettingsStartValues(4);
    }
    void TearDown() override { MP_ApplySettingsStartValues(4); }
};

using SigmaClipping = Stacking;

Frame randomFrame(int pixels, unsigned seed, int spread = 65536)
{
    std::mt19937 rng(seed);
    Frame f((size_t)pixels * 3);
    for (auto &v : f)
        v = (unsigned short)(rng() % spread);
    return f;
}

struct Counters {
    int r = 0, g = 0, b = 0;
    bool operator==(const Counters &o) const { return r == o.r && g == o.g && b == o.b; }
};

// Runs one of the two clipping forms over the whole strip.
std::vector<unsigned> clip(bool parallel, int mode, const std::vector<const unsigned short *> &frames, int firstRow,
                           int endRow, int width, float k, Counters &rej, std::vector<unsigned> out)
{
    auto *run = parallel ? MP_MT_CalcSigmaClipping : MP_UI_CalcSigmaClipping;
    EXPECT_EQ(run(mode, (int)frames.size(), firstRow, endRow, width, frames.data(), k, k, out.data(), &rej.r,
                  &rej.g, &rej.b),
              0);
    return out;
}

TEST_F(Stacking, AddToStackAddsEverySample)
{
    const int w = 37, h = 23;
    const Frame f = randomFrame(w * h, 1);
    std::vector<unsigned> acc((size_t)w * h * 3, 70000u);
    for (int threads : {1, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(MP_UI_calcAddToStack(w, h, acc.data(), f.data()), 0);
    }
    for (size_t i = 0; i < acc.size(); ++i)
        ASSERT_EQ(acc[i], 70000u + 2u * f[i]) << i;
    EXPECT_EQ(MP_UI_calcAddToStack(w, h, acc.data(), nullptr), 0);
    EXPECT_EQ(acc[0], 70000u + 2u * f[0]);
}

TEST_F(SigmaClipping, OutlierIsRejectedInEveryMode)
{
    struct Case {
        int mode;
        std::vector<unsigned short> values;
        float k;
        unsigned expected;
        int rejected;
    } cases[] = {
        {1, {1000, 1000, 60000}, 1.0f, 1000, 1},
        // Even count: the upper of the two middle values is the centre.
        {2, {0, 100, 200, 60000}, 0.001f, 200, 3},
        {3, {1000, 1000, 1000, 1000, 60000}, 1.0f, 1000, 1},
        // Nothing inside the band: 0.
        {1, {0, 60000}, 0.5f, 0, 2},
    };
    for (const Case &c : cases) {
        std::vector<Frame> frames;
        for (unsigned short v : c.values)
            frames.push_back(Frame{v, 7, 7});
        std::vector<const unsigned short *> ptrs;
        for (auto &f : frames)
            ptrs.push_back(f.data());
        for (bool parallel : {true, false}) {
            Counters rej;
            const auto out = clip(parallel, c.mode, ptrs, 0, 1, 1, c.k, rej, std::vector<unsigned>(3, 99));
            EXPECT_EQ(out[0], c.expected) << "mode " << c.mode << (parallel ? " parallel" : "");
            EXPECT_EQ(rej.r, c.rejected) << "mode " << c.mode;
            EXPECT_EQ(out[1], 7u);
            EXPECT_EQ(rej.g, 0);
        }
    }
}

TEST_F(SigmaClipping, IdenticalFramesReturnTheirValue)
{
    // Every 16-bit value, three identical frames: the band of a zero
    // deviation must hold the value itself.
    const int w = 256, h = 256;
    Frame f((size_t)w * h * 3);
    for (size_t i = 0; i < (size_t)w * h; ++i)
        f[i * 3] = f[i * 3 + 1] = f[i * 3 + 2] = (unsigned short)i;
    const std::vector<const unsigned short *> frames{f.data(), f.data(), f.data()};
    for (int mode : {1, 2, 3}) {
        Counters rej;
        const auto out = clip(true, mode, frames, 0, h, w, 1.0f, rej, std::vector<unsigned>(f.size()));
        for (size_t i = 0; i < f.size(); ++i)
            ASSERT_EQ(out[i], f[i]) << "mode " << mode << " value " << f[i];
        EXPECT_EQ(rej, Counters{});
    }
}

TEST_F(SigmaClipping, StripRowsLandAtTheirRowOfTheOutput)
{
    const int w = 5, rows = 3, first = 100, height = 110;
    const Frame a = randomFrame(w * rows, 3), b = randomFrame(w * rows, 4), c = randomFrame(w * rows, 5);
    const std::vector<const unsigned short *> frames{a.data(), b.data(), c.data()};
    Counters rej;
    const std::vector<unsigned> sentinel((size_t)w * height * 3, 12345u);
    const auto out = clip(true, 1, frames, first, first + rows, w, 3.0f, rej, sentinel);
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t row = i / (w * 3);
        if (row < (size_t)first || row >= (size_t)(first + rows)) {
            ASSERT_EQ(out[i], 12345u) << i;
        } else {
            // k = 3 holds all three values: their integer mean.
            const size_t s = i - (size_t)first * w * 3;
            ASSERT_EQ(out[i], ((unsigned)a[s] + b[s] + c[s]) / 3) << i;
        }
    }
}

TEST_F(SigmaClipping, OneAndEightThreadsAgree)
{
    const int w = 41, h = 29, n = 16;
    std::vector<Frame> frames;
    for (int i = 0; i < n; ++i)
        frames.push_back(randomFrame(w * h, 10 + i, i % 5 == 0 ? 65536 : 3000));
    std::vector<const unsigned short *> ptrs;
    for (auto &f : frames)
        ptrs.push_back(f.data());
    for (int mode : {1, 2, 3}) {
        MP_UI_SetIdealThreadCount(1);
        Counters one;
        const auto a = clip(true, mode, ptrs, 0, h, w, 1.5f, one, std::vector<unsigned>((size_t)w * h * 3));
        MP_UI_SetIdealThreadCount(8);
        Counters eight;
        const auto b = clip(true, mode, ptrs, 0, h, w, 1.5f, eight, std::vector<unsigned>((size_t)w * h * 3));
        EXPECT_EQ(a, b) << mode;
        EXPECT_EQ(one, eight) << mode;
        EXPECT_GT(one.r, 0);
        if (mode != 3) {
            // The calling-thread form computes the same rule.
            Counters serial;
            EXPECT_EQ(clip(false, mode, ptrs, 0, h, w, 1.5f, serial, std::vector<unsigned>((size_t)w * h * 3)), a);
            EXPECT_EQ(serial, one);
        }
    }
}

// The rule for one sample, written plainly: population deviation about the
// mean, centre by mode, band of k deviations, mean of the accepted values.
unsigned clipByRule(int mode, std::vector<unsigned short> v, float k, int &rejected)
{
    const int n = (int)v.size();
    long long sum = 0;
    for (unsigned short x : v)
        sum += x;
    const float m = (float)sum / (float)n / 65535.0f;
    float sq = 0.0f;
    for (unsigned short x : v) {
        const float d = (float)x / 65535.0f - m;
        sq += d * d;
    }
    const float s = std::sqrt(sq / (float)n);
    std::sort(v.begin(), v.end());
    long long acc = 0;
    int count = 0;
    for (int j = 0; j < n; ++j) {
        long long lo, hi;
        if (mode == 3) {
            const int a = std::max(0, j - 4), b = std::min(n, j + 5);
            long long w = 0;
            for (int i = a; i < b; ++i)
                w += v[i];
            const float centre = (float)w / (float)(b - a);
            lo = (long long)(centre - 65535.0f * k * s);
            hi = (long long)(centre + 65535.0f * k * s);
        } else {
            const float centre = mode == 2 ? (float)v[n / 2] / 65535.0f : m;
            lo = (long long)((centre - k * s) * 65535.0f);
            hi = (long long)((centre + k * s) * 65535.0f);
        }
        if (lo <= v[j] && v[j] <= hi) {
            acc += v[j];
            ++count;
        }
    }
    rejected += n - count;
    return count ? (unsigned)(acc / count) : 0u;
}

TEST_F(SigmaClipping, FollowsTheRuleForFewAndManyFrames)
{
    const int w = 7, h = 3;
    for (int n : {5, 16, 70}) {
        std::vector<Frame> frames;
        for (int i = 0; i < n; ++i)
            frames.push_back(randomFrame(w * h, 100 + i, i % 7 == 0 ? 65536 : 5000));
        std::vector<const unsigned short *> ptrs;
        for (auto &f : frames)
            ptrs.push_back(f.data());
        for (int mode : {1, 2, 3}) {
            Counters rej;
            const auto out = clip(true, mode, ptrs, 0, h, w, 1.2f, rej, std::vector<unsigned>((size_t)w * h * 3));
            int expectedRejected[3] = {0, 0, 0};
            for (size_t i = 0; i < out.size(); ++i) {
                std::vector<unsigned short> values;
                for (auto &f : frames)
                    values.push_back(f[i]);
                ASSERT_EQ(out[i], clipByRule(mode, values, 1.2f, expectedRejected[i % 3]))
                    << "frames " << n << " mode " << mode << " sample " << i;
            }
            EXPECT_EQ(rej, (Counters{expectedRejected[0], expectedRejected[1], expectedRejected[2]}));
        }
    }
}

TEST_F(SigmaClipping, MissingFrame)
{
    const Frame a{1000, 1000, 1000}, b{3000, 3000, 3000};
    const std::vector<const unsigned short *> frames{a.data(), nullptr, b.data()};
    // The parallel form computes nothing.
    Counters rej{1, 2, 3};
    auto out = clip(true, 1, frames, 0, 1, 1, 2.0f, rej, std::vector<unsigned>(3, 5));
    EXPECT_EQ(out, std::vector<unsigned>(3, 5));
    EXPECT_EQ(rej, (Counters{1, 2, 3}));
    // The calling-thread form leaves the missing frame out.
    out = clip(false, 1, frames, 0, 1, 1, 2.0f, rej, std::vector<unsigned>(3, 5));
    EXPECT_EQ(out, std::vector<unsigned>(3, 2000));
    EXPECT_EQ(rej, (Counters{1, 2, 3}));
    const std::vector<const unsigned short *> none{nullptr, nullptr};
    out = clip(false, 1, none, 0, 1, 1, 2.0f, rej, std::vector<unsigned>(3, 5));
    EXPECT_EQ(out, std::vector<unsigned>(3, 0));
}

} // namespace
