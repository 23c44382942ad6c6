// The document's series on three 6000 x 4000 exposures: the project part
// (save and load, raw and compressed), the merge outside preview mode, the
// automatic de-ghosting, rescaling a decoded image to 50 %, the alignment
// (shift and rotation, one pass), adding three JPEG files, and the RAW
// adjustment chain with denoise and clarity.
#include "bench_support.h"

#include "document/exposureseries.h"
#include "document/loaddevelopment.h"
#include "document/rawmoduledata.h"
#include "core/options.h"

#include "MP_calc.h"
#include "MP_zoom.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// An exposure of the benchmark picture scaled by `gain` (a bracket of
// three), moved by (dx, dy) with the edges repeated.
CExposure *exposureOf(float gain, const QString &name, int dx = 0, int dy = 0)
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
    for (int y = 0; y < m.height; ++y) {
        const int sy = std::clamp(y - dy, 0, m.height - 1);
        for (int x = 0; x < m.width; ++x) {
            const int sx = std::clamp(x - dx, 0, m.width - 1);
            for (int c = 0; c < 3; ++c)
                e->m_pusBuffer[((size_t)y * m.width + x) * 3 + c] =
                    (unsigned short)std::min(65535.0f, (float)m.at(sx, sy, c) * gain);
        }
    }
    MP_MT_zoomPreviewPicture(e->m_pusBuffer, e->m_pusPreviewBuffer, w, h, w, (float)m.width, (float)m.height, 0.0f,
                             0.0f, (float)m.width, (float)m.height);
    e->m_fAvgLuminance = 0.2f * gain;
    return e;
}

std::unique_ptr<CExposureSeries> threeExposures(bool moved = false)
{
    auto series = std::make_unique<CExposureSeries>(true);
    const float gains[3] = {0.5f, 1.0f, 1.6f};
    const int shifts[3][2] = {{7, -4}, {0, 0}, {-5, 3}};
    for (int i = 0; i < 3; ++i)
        if (CExposure *e = exposureOf(moved ? 1.0f : gains[i], QStringLiteral("IMG_%1.tif").arg(i),
                                      moved ? shifts[i][0] : 0, moved ? shifts[i][1] : 0))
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

// One pass of shift and rotation searches: the two moved exposures are
// aligned onto the master (fresh pictures every iteration).
void BM_AlignShiftRotate(benchmark::State &state)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto series = threeExposures(true);
        state.ResumeTiming();
        series->Align(2, true, true, false, false, false, 0.5f, 0.5f, false, 1, false, nullptr, false);
        state.PauseTiming();
        series.reset();
        state.ResumeTiming();
    }
    Bench::setMegapixelRate(state, 6000, 4000);
}
BENCHMARK(BM_AlignShiftRotate)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Three JPEG files decoded in parallel, prepared, added and merged.
void BM_AddSeriesJpeg(benchmark::State &state)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    COptions::getInstance()->m_bPreviewMode = true;
    QTemporaryDir dir;
    QVector<SExposure> requests;
    {
        const TestPicture::Image &m = Bench::picture();
        FIBITMAP *b = FreeImage_Allocate(m.width, m.height, 24);
        for (int y = 0; y < m.height; ++y) {
            BYTE *s = FreeImage_GetScanLine(b, m.height - 1 - y);
            for (int x = 0; x < m.width; ++x) {
                s[x * 3 + FI_RGBA_RED] = (BYTE)(m.at(x, y, 0) >> 8);
                s[x * 3 + FI_RGBA_GREEN] = (BYTE)(m.at(x, y, 1) >> 8);
                s[x * 3 + FI_RGBA_BLUE] = (BYTE)(m.at(x, y, 2) >> 8);
            }
        }
        for (int i = 0; i < 3; ++i) {
            const QString path = dir.filePath(QStringLiteral("IMG_%1.jpg").arg(i));
            FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
            requests.push_back(SExposure{path, nullptr, -1.0f});
        }
        FreeImage_Unload(b);
    }
    for (auto _ : state) {
        auto series = std::make_unique<CExposureSeries>(true);
        QVector<SExposure> copy = requests;
        series->AddSeries(copy);
        state.PauseTiming();
        if (series->GetNumExposures() != 3)
            state.SkipWithError("not every file was added");
        series.reset();
        state.ResumeTiming();
    }
    COptions::getInstance()->m_bPreviewMode = false;
    Bench::setMegapixelRate(state, 6000 * 3, 4000);
}
BENCHMARK(BM_AddSeriesJpeg)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The chain with its two slowest kinds of step: denoise and clarity.
void BM_RawChainDenoiseClarity(benchmark::State &state)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    using R = SRawModuleData;
    MP_RAWADJUST_DATA data = R::NeutralBlock();
    R::SetValue(data, R::eDENOISE_NOISE, 0.3f);
    R::SetValue(data, R::eDENOISE_QUALITY, 0.5f);
    R::SetValue(data, R::eDETAIL_CLARITY, 0.4f);
    CExposureSeries series(true);
    if (CExposure *e = exposureOf(1.0f, QStringLiteral("raw.tif")))
        series.AddExposure(e);
    const TestPicture::Image &m = Bench::picture();
    std::vector<unsigned short> dest(m.data.size());
    for (auto _ : state)
        series.CalcRAWAdjustOnBuffer(data, (unsigned)m.width, (unsigned)m.height,
                                     series.m_vecExposures[0]->m_pusBuffer, dest.data(), -1, 0.0f, 1.0f, 1.0f);
    Bench::setMegapixelRate(state, m.width, m.height);
}
BENCHMARK(BM_RawChainDenoiseClarity)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
