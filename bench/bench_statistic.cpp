// One count of the usage counters: the counter update and the rewrite of
// statistic.ini through a temporary file and a rename, in a temporary folder.
#include "core/statistic.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

void BM_StatisticHandleValue(benchmark::State &state)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    HDRStatistic statistic(folder.path() + QStringLiteral("/"));
    const QString key = QStringLiteral("m_iHighestPPCalcTime");
    int n = 0;
    for (auto _ : state)
        statistic.HandleValue(key, ++n);
}
BENCHMARK(BM_StatisticHandleValue)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
