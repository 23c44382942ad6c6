// The batch run over four generated 2000 x 1500 pictures (JPEG files in a
// temporary folder): each series loaded again from disk, merged, run
// through an operator stack and written as a JPEG result, on the batch
// worker thread, in series per second and megapixels per second.
#include "ui/batch/batchwindow.h"

#include "stack/postprocessing.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 2000;
constexpr int kHeight = 1500;
constexpr int kSeries = 4;

QString writeSource(const QString &folder, int i)
{
    const TestPicture::Image img = TestPicture::natural(kWidth, kHeight, 100u + (uint32_t)i);
    QImage out(kWidth, kHeight, QImage::Format_RGB888);
    for (int y = 0; y < kHeight; ++y) {
        uchar *row = out.scanLine(y);
        for (int x = 0; x < kWidth * 3; ++x)
            row[x] = (uchar)(img.data[(size_t)y * kWidth * 3 + x] >> 8);
    }
    const QString path = folder + QStringLiteral("/IMG_%1.JPG").arg(i);
    out.save(path, "JPG", 92);
    return path;
}

void BM_BatchRun(benchmark::State &state)
{
    QTemporaryDir source;
    std::vector<std::unique_ptr<CBatchSeriesJob>> jobs;
    for (int i = 0; i < kSeries; ++i) {
        auto job = std::make_unique<CBatchSeriesJob>();
        job->m_vecFiles = {SExposure{writeSource(source.path(), i), nullptr, -1.0f}};
        job->m_strTitle = QStringLiteral("IMG_%1_JPG").arg(i);
        jobs.push_back(std::move(job));
    }
    const auto stack = std::make_shared<CPostProcessing>();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir target;
        SBatchRunSnapshot snapshot;
        for (auto &job : jobs)
            snapshot.vSlots.append(SBatchRunSlot{job.get(), true, job->m_strTitle});
        snapshot.strTarget = target.path();
        snapshot.strExtension = QStringLiteral(".jpg");
        snapshot.calc.bDenoiseAutomatik = false;
        snapshot.calc.pPresetStack = stack;
        std::atomic<bool> cancel{false};
        HDRBatchProcessThread worker(std::move(snapshot), &cancel);
        state.ResumeTiming();
        worker.start();
        worker.wait();
        state.PauseTiming();
        for (auto &job : jobs)
            job->DeleteSeries();
        state.ResumeTiming();
    }
    state.counters["series/s"] = benchmark::Counter((double)kSeries, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MP/s"] = benchmark::Counter((double)kSeries * kWidth * kHeight / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_BatchRun)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// What a batch run takes of the presets before it starts: its own copy of
// each of the 30 shipped ISO presets as its file holds it (the tiles' stacks
// were read once; a copy looks at the file's stamp and takes the read copy).
void BM_BatchPresetSnapshot(benchmark::State &state)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../settings/");
    std::vector<CPostProcessing> tiles(30);
    for (int i = 0; i < 30; ++i) {
        tiles[size_t(i)].SetSettingsPath(folder + QStringLiteral("tavinpp_v3_percent_%1.ini").arg(i, 2, 10, QLatin1Char('0')));
        if (!tiles[size_t(i)].FromSettings() || tiles[size_t(i)].m_vecOperators.isEmpty()) {
            state.SkipWithError("the shipped ISO presets are missing beside bin/");
            return;
        }
    }
    for (auto _ : state) {
        std::vector<std::shared_ptr<CPostProcessing>> snapshot;
        snapshot.reserve(tiles.size());
        for (const CPostProcessing &tile : tiles) {
            auto stack = std::make_shared<CPostProcessing>(tile);
            stack->ResetToSettings();
            snapshot.push_back(std::move(stack));
        }
        benchmark::DoNotOptimize(snapshot.data());
    }
}

BENCHMARK(BM_BatchPresetSnapshot)->Unit(benchmark::kMicrosecond);

} // namespace
