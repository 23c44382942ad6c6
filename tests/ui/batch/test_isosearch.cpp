// The automatic ISO noise search over a fake presets host: which presets run
// and in which order, its standard-output lines, the preview-size shortcut,
// and the preset branch when the automatic is off.
#include "ui/batch/batchseriesjob.h"

#include "core/options.h"
#include "stack/postprocessing.h"

#include "fakebatchhost.h"

#include <QStringList>

#include <array>
#include <memory>

#include <gtest/gtest.h>

namespace {

// One stack per ISO step, the fake host's result noise following the stack
// that ran last.
struct IsoFixture {
    FakeBatchHost host;
    std::array<std::shared_ptr<CPostProcessing>, kIsoSteps> stacks;
    std::array<float, kIsoSteps> noise{};
    QList<int> processed; // table indices, in order
    QStringList messages;

    IsoFixture()
    {
        for (int i = 0; i < kIsoSteps; ++i) {
            stacks[i] = std::make_shared<CPostProcessing>();
            host.isoPresets[kIsoTable[i]] = stacks[i];
        }
        SetStackRunner([this](CPostProcessing *stack, CExposureSeries *, bool) {
            for (int i = 0; i < kIsoSteps; ++i)
                if (stacks[i].get() == stack) {
                    processed << i;
                    host.resultNoise = noise[i];
                }
        });
        SetBatchMessageSink([this](const QString &text, int type, float) {
            messages << QString::number(type) + QLatin1Char(':') + text;
        });
    }
    ~IsoFixture()
    {
        SetStackRunner({});
        SetBatchMessageSink({});
    }
    // Noise falling with the ISO preset's strength: value at index i.
    void ladder(float atSource, int source, float step)
    {
        for (int i = 0; i < kIsoSteps; ++i)
            noise[i] = atSource - step * (i - source);
    }
    QString run(bool preview)
    {
        COptions::getInstance()->m_bPreviewMode = preview;
        CBatchSeriesJob job;
        job.DeleteSeries(); // nothing to measure: the host answers the source step
        const SBatchCalcSnapshot snapshot = TakeCalcSnapshot(true, 1, 0);
        testing::internal::CaptureStdout();
        job.CalculatePP(snapshot);
        return QString::fromStdString(testing::internal::GetCapturedStdout());
    }
};

const float T = 0.011f;

} // namespace

TEST(IsoSearch, CloseEnoughStopsAtOnceAndAppliesTheSamePresetAgain)
{
    IsoFixture f;
    f.host.sourceIso = 800;
    f.ladder(T * 1.1f, 8, 0.002f);
    const QString out = f.run(false);
    EXPECT_EQ(f.processed, (QList<int>{8, 8}));
    EXPECT_TRUE(out.contains("Rauschen ISO 800\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("Final Value: Rauschen ISO 800 - bestidx: 8")) << out.toStdString();
}

TEST(IsoSearch, WalksTowardsTheTargetAndStopsOnATurn)
{
    struct Case {
        float sourceIso;
        std::array<std::pair<int, float>, 4> noise; // index, noise; rest stays far above
        QList<int> expected;
    } cases[] = {
        // Cleaner than needed at index 0: no further step, final at 0.
        {50, {{{0, 0.0f}}}, {0, 0}},
        // Noisier at the top: the search ends; the best (29) is applied last.
        {4000000, {{{29, 1.0f}}}, {29, 29}},
        // Far above: two steps at once (8 -> 10), then one (10 -> 11) finds it.
        {800, {{{8, 0.05f}, {10, 0.02f}, {11, 0.0112f}}}, {8, 10, 11, 11}},
        // A turn: 8 noisy, 9 too clean -> back to 8 (measured, not processed
        // again), stop; 8 came closer and is applied last.
        {800, {{{8, 0.015f}, {9, 0.005f}}}, {8, 9, 8}},
    };
    for (const Case &c : cases) {
        IsoFixture f;
        f.noise.fill(1.0f);
        for (const auto &[index, value] : c.noise)
            if (value > 0.0f || index == 0)
                f.noise[index] = value;
        f.host.sourceIso = c.sourceIso;
        f.run(false);
        EXPECT_EQ(f.processed, c.expected) << c.sourceIso;
    }
}

TEST(IsoSearch, PreviewSizeProcessesTheSourcePresetOnly)
{
    IsoFixture f;
    f.noise.fill(1.0f);
    f.host.sourceIso = 1600;
    const QString out = f.run(true);
    EXPECT_EQ(f.processed, QList<int>{11});
    EXPECT_FALSE(out.contains("Final Value"));
}

TEST(IsoSearch, TargetsByStrength)
{
    EXPECT_FLOAT_EQ(IsoSearchTarget(0), 0.005f);
    EXPECT_FLOAT_EQ(IsoSearchTarget(1), 0.011f);
    EXPECT_FLOAT_EQ(IsoSearchTarget(2), 0.023f);
    EXPECT_FLOAT_EQ(IsoSearchTarget(7), 0.011f);
    EXPECT_EQ(IsoIndex(800.0f), 8);
    EXPECT_EQ(IsoIndex(4000000.0f), 29);
}

TEST(IsoSearch, ChosenPresetWithoutAutomatic)
{
    IsoFixture f;
    const auto chosen = std::make_shared<CPostProcessing>();
    f.host.tiles = {SBatchPresetTile{"A", false, false}, SBatchPresetTile{"B", false, true}};
    f.host.tileStacks[0] = chosen;
    f.host.tileStacks[1] = std::make_shared<CPostProcessing>();
    QList<CPostProcessing *> ran;
    SetStackRunner([&](CPostProcessing *stack, CExposureSeries *, bool) { ran << stack; });
    CBatchSeriesJob job;
    job.CalculatePP(TakeCalcSnapshot(false, 1, 0));
    EXPECT_EQ(ran, QList<CPostProcessing *>{chosen.get()});
    // An index naming an unreadable tile processes nothing and says so.
    job.CalculatePP(TakeCalcSnapshot(false, 1, 1));
    EXPECT_EQ(ran.size(), 1);
    ASSERT_EQ(f.messages.size(), 1);
    EXPECT_TRUE(f.messages[0].startsWith("2:"));
}
