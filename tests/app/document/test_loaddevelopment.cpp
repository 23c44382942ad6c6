// The published RAW development options: kept within their ranges, and a
// copy that one thread works with while the published ones change.
#include "document/loaddevelopment.h"

#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

class LoadDevelopmentOptions : public ::testing::Test
{
protected:
    void TearDown() override { SetLoadDevelopmentOptions(SLoadDevelopmentOptions()); }
};

TEST_F(LoadDevelopmentOptions, PublishedValuesStayWithinTheirRanges)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char *what;
        std::function<void(SLoadDevelopmentOptions &)> set;
        std::function<bool(const SLoadDevelopmentOptions &)> expect;
    } cases[] = {
        {"automatic white", [](auto &o) { o.fWhiteBalanceKelvin = -0.99993896f; },
         [](const auto &o) { return o.fWhiteBalanceKelvin == -1.0f; }},
        {"no number", [nan](auto &o) { o.fWhiteBalanceKelvin = nan; },
         [](const auto &o) { return o.fWhiteBalanceKelvin == -1.0f; }},
        {"0 K", [](auto &o) { o.fWhiteBalanceKelvin = 0.0f; }, [](const auto &o) { return o.fWhiteBalanceKelvin == 1000.0f; }},
        {"daylight", [](auto &o) { o.fWhiteBalanceKelvin = 5700.0f; },
         [](const auto &o) { return o.fWhiteBalanceKelvin == 5700.0f; }},
        {"beyond the strip", [](auto &o) { o.fWhiteBalanceKelvin = 20000.0f; },
         [](const auto &o) { return o.fWhiteBalanceKelvin == 16500.0f; }},
        {"colour space", [](auto &o) { o.iColorspace = 99; }, [](const auto &o) { return o.iColorspace == 23; }},
        {"negative index", [](auto &o) { o.iAlignInterpolation = -3; },
         [](const auto &o) { return o.iAlignInterpolation == 0; }},
        {"scale", [](auto &o) { o.iScalePercent = 1000; }, [](const auto &o) { return o.iScalePercent == 400; }},
        {"scaling filter", [](auto &o) { o.iScaleMethod = 9; }, [](const auto &o) { return o.iScaleMethod == 5; }},
        {"fraction", [nan](auto &o) { o.fDeGhost = nan; o.fDenoiseStrength = 2.0f; },
         [](const auto &o) { return o.fDeGhost == 0.0f && o.fDenoiseStrength == 1.0f; }},
    };
    for (const auto &c : cases) {
        SLoadDevelopmentOptions o;
        c.set(o);
        SetLoadDevelopmentOptions(o);
        EXPECT_TRUE(c.expect(GetLoadDevelopmentOptions())) << c.what;
    }
}

TEST_F(LoadDevelopmentOptions, AScopedCopyHoldsOnItsThreadOnly)
{
    SLoadDevelopmentOptions start;
    start.bWhiteBalance = true;
    start.iScalePercent = 1000;
    SLoadDevelopmentOptions seenInside, seenAfter;
    bool mainSawPublished = false;
    QThread *worker = QThread::create([&] {
        const CLoadDevelopmentOptionsScope scope(start);
        SLoadDevelopmentOptions later;
        later.iScalePercent = 50;
        SetLoadDevelopmentOptions(later); // the dialog changes meanwhile
        seenInside = GetLoadDevelopmentOptions();
    });
    worker->start();
    worker->wait();
    delete worker;
    seenAfter = GetLoadDevelopmentOptions();
    mainSawPublished = seenAfter.iScalePercent == 50;
    EXPECT_TRUE(seenInside.bWhiteBalance);
    EXPECT_EQ(seenInside.iScalePercent, 400);
    EXPECT_TRUE(mainSawPublished);
    EXPECT_FALSE(seenAfter.bWhiteBalance);
}

} // namespace
