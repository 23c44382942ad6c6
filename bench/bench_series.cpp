// The document's series on three 6000 x 4000 exposures: the project part
// (save and load, raw and compressed), the merge outside preview mode, the
// automatic de-ghosting, and rescaling a decoded 6000 x 4000 image to 50 %.
#include "bench_support.h"

#include "document/exposureseries.h"
#include "document/loaddevelopment.h"
#include "core/options.h"

#include "MP_calc.h"
#include "MP_zoom.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// An exposure of the benchmark picture scaled by `gain` (a bracket of three).
CExposure *exposureOf(float gain, const QString &name)
{
    const TestPicture::Image &m = Bench::picture();
    auto *e = new CExposure;
    e->SetFilePath(QStringLiteral("/bench/") + name);
    e->m_iWidth = m.width;
    e->m_iHeight = m.height;
    float w = 0.0f, h = 0.0f;
    MP_UI_calcPreviewResolution(&w, &h, nullptr, (float)m.width, (float)m.height, MP_UI_GetPreviewSize());
    e->m_iPreviewWidth = (int)w;
    e->m_iPreviewHeight = (int)h;
    if (!e->CreateBuffer()) {
        delete e;
        return nullptr;
    }
    const size_t n = m.data.size();
    for (size_t i = 0; i < n; ++i)
        e->m_pusBuffer[i] = (unsigned short)std::min(65535.0f, (float)m.data[i] * gain);
    MP_MT_zoomPreviewPicture(e->m_pusBuffer, e->m_pusPreviewBuffer, w, h, w, (float)m.width, (float)m.height, 0.0f,
                             0.0f, (float)m.width, (float)m.height);
    e->m_fAvgLuminance = 0.2f * gain;
    return e;
}

std::unique_ptr<CExposureSeries> threeExposures()
{
    auto series = std::make_unique<CExposureSeries>(true);
    const float gains[3] = {0.5f, 1.0f, 1.6f};
    for (int i = 0; i < 3; ++i)
        if (CExposure *e = exposureOf(gains[i], QStringLiteral("IMG_%1.tif").arg(i)))
            series->AddExposure(e);
    series->SetMaster(series->m_vecExposures.at(1));
    return series;
}

// Bytes of one project's data files before compression.
double projectBytes(const CExposureSeries &s) { return (double)s.m_iWidth * s.m_iHeight * 8.0 * 3.0; }

void BM_ProjectSave(benchmark::State &state)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetBufferCompressionMode((int)state.range(0));
    auto series = threeExposures();
    QTemporaryDir dir;
    for (auto _ : state) {
        QSettings settings(dir.filePath(QStringLiteral("p.tavinorProject")), QSettings::IniFormat);
        series->SaveProject(settings, dir.path());
    }
    state.counters["MB/s"] = benchmark::Counter(projectBytes(*series) * 1e-6 * (double)state.iterations(),
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ProjectSave)->Arg(0)->Arg(1)->ArgName("compressed")->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProjectLoad(benchmark::State &state)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetBufferCompressionMode((int)state.range(0));
    QTemporaryDir dir;
    double bytes = 0.0;
    {
        auto series = threeExposures();
        bytes = projectBytes(*series);
        QSettings settings(dir.filePath(QStringLiteral("p.tavinorProject")), QSettings::IniFormat);
        series->SaveProject(settings, dir.path());
    }
    for (auto _ : state) {
        CExposureSeries series(true);
        QSettings settings(dir.filePath(QStringLiteral("p.tavinorProject")), QSettings::IniFormat);
        series.LoadProject(settings, dir.path());
        if (series.ProjectLoadFailed())
            state.SkipWithError("project refused");
    }
    state.counters["MB/s"] = benchmark::Counter(bytes * 1e-6 * (double)state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ProjectLoad)->Arg(0)->Arg(1)->ArgName("compressed")->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MergeFullSize(benchmark::State &state)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    COptions::getInstance()->m_bPreviewMode = false;
    auto series = threeExposures();
    series->HDR(true, true); // result buffers made and touched
    for (auto _ : state)
        series->HDR(true, true);
    Bench::setMegapixelRate(state, series->m_iWidth, series->m_iHeight);
}
BENCHMARK(BM_MergeFullSize)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeGhostWeights(benchmark::State &state)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    auto series = threeExposures();
    for (auto _ : state) {
        series->ClearManualWeightmaps();
        series->CalcDeGhostWeights(0.5f);
    }
    Bench::setMegapixelRate(state, series->m_iWidth, series->m_iHeight);
}
BENCHMARK(BM_DeGhostWeights)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RescaleHalfArea(benchmark::State &state)
{
    SLoadDevelopmentOptions options;
    options.iScalePercent = 50;
    options.iScaleMethod = (int)state.range(0);
    SetLoadDevelopmentOptions(options);
    FIBITMAP *source = FreeImage_Allocate(6000, 4000, 24);
    for (auto _ : state) {
        state.PauseTiming();
        FIBITMAP *copy = FreeImage_Clone(source);
        state.ResumeTiming();
        FIBITMAP *scaled = CExposureSeries::RescaleFreeImage(copy, -1.0f, -1, -1);
        FreeImage_Unload(scaled);
    }
    FreeImage_Unload(source);
    SetLoadDevelopmentOptions(SLoadDevelopmentOptions{});
    Bench::setMegapixelRate(state, 6000, 4000);
}
BENCHMARK(BM_RescaleHalfArea)->Arg(1)->Arg(5)->ArgName("method")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
