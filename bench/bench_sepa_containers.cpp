// The selective painter's mask container on nine occupied 6000 x 4000 masks:
// the main window's geometry operations, the project's buffer files (raw and
// compressed at level 1), the whole-mask display conversion and the
// brush-area update of a 500 px brush.
#include "MP_calc.h"
#include "MP_display.h"
#include "MP_runtime.h"
#include "document/exposureseries.h"
#include "painter/MP_painter.h"
#include "painter/MP_paintertools.h"
#include "ui/painter/sepa_colorwheel.h"
#include "ui/painter/sepa_maskcontainer.h"
#include "ui/widgets/widgethost.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kW = 6000, kH = 4000;

// Buffer files written and read by one thread per file, as the main window does.
class FileHost : public NullWidgetHost
{
public:
    int MT_SaveDataBuffer(int n, QString *names, unsigned char **b, int *w, int *h, int *bpp) override
    {
        return run(n, [&](int i) {
            return CExposureSeries::SaveDataBuffer(reinterpret_cast<const char *>(b[i]), qint64(w[i]) * h[i] * bpp[i],
                                                   names[i]);
        });
    }
    int MT_LoadDataBuffer(int n, QString *names, unsigned char **b, int *w, int *h, int *bpp) override
    {
        return run(n, [&](int i) {
            return CExposureSeries::LoadDataBuffer(reinterpret_cast<char *>(b[i]), qint64(w[i]) * h[i] * bpp[i],
                                                   names[i]);
        });
    }

private:
    template <typename F>
    static int run(int n, F f)
    {
        std::vector<char> failed(n, 0);
        std::vector<std::thread> jobs;
        for (int i = 0; i < n; ++i)
            jobs.emplace_back([&, i] { failed[i] = f(i) ? 1 : 0; });
        for (auto &j : jobs)
            j.join();
        for (char c : failed)
            if (c)
                return -1;
        return 0;
    }
};

// The containers trace every buffer and file; their lines stay out of the
// figures while a benchmark runs.
class Quiet
{
public:
    Quiet()
    {
        std::fflush(stdout);
        m_saved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~Quiet()
    {
        std::fflush(stdout);
        dup2(m_saved, 1);
        close(m_saved);
    }

private:
    int m_saved;
};

// Nine occupied masks with a smooth pattern (compresses like painted masks).
struct Masks {
    CSePa_MaskContainer masks{nullptr};
    Masks()
    {
        masks.tCreateMasks(Helper::CSize(kW, kH));
        for (int i = 0; i < 12; ++i) {
            const CSePa_MaskDescription d(CSePa_MaskDescription::eSTANDARD, i);
            if (!d.IsValid())
                continue;
            TSePa_MaskBuffer *b = masks.AccessMaskBuffer(d);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    b->Buffer()[std::size_t(y) * kW + x] = (unsigned short)(((x / 8 + y / 8 + i * 100) % 512) * 128);
            b->Rec().bOccupied = true;
            b->Rec().bActive = true;
        }
    }
};

void BM_SePaRotateRight(benchmark::State &state)
{
    Quiet quiet;
    Masks m;
    for (auto _ : state)
        m.masks.tRotateRight();
    state.counters["MP/s"] = benchmark::Counter(9.0 * kW * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SePaRotateRight)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

void BM_SePaCrop(benchmark::State &state)
{
    Quiet quiet;
    for (auto _ : state) {
        state.PauseTiming();
        Masks m;
        state.ResumeTiming();
        m.masks.tCrop({}, Helper::CRect(QPoint(100, 100), QPoint(kW - 100, kH - 100)));
    }
    state.counters["MP/s"] = benchmark::Counter(9.0 * (kW - 200) * (kH - 200) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SePaCrop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Arg: 0 raw files, 1 compressed at level 1.
void BM_SePaSaveLoad(benchmark::State &state)
{
    Quiet quiet;
    const int compressed = int(state.range(0));
    FileHost host;
    SetWidgetHost(&host);
    const int oldMode = MP_UI_GetBufferCompressionMode(), oldLevel = MP_UI_GetCompressionLevel();
    MP_UI_SetBufferCompressionMode(compressed);
    MP_UI_SetCompressionLevel(1);
    Masks m;
    CSePa_MaskContainer other(nullptr);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("SelectivePainter.ini"));
    for (auto _ : state) {
        {
            QSettings s(ini, QSettings::IniFormat);
            m.masks.tSave(s, dir.path());
        }
        QSettings s(ini, QSettings::IniFormat);
        other.tLoad(s, dir.path(), {2, 0});
    }
    MP_UI_SetBufferCompressionMode(oldMode);
    MP_UI_SetCompressionLevel(oldLevel);
    SetWidgetHost(nullptr);
    state.counters["MB/s"] = benchmark::Counter(2.0 * 9 * kW * kH * 2 / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SePaSaveLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Arg: 0 the whole selected mask, 1 a 500 px brush area.
void BM_SePaDisplay(benchmark::State &state)
{
    Quiet quiet;
    Masks m;
    m.masks.tInit();
    m.masks.OnSelectMask(CSePa_MaskDescription(CSePa_MaskDescription::eSTANDARD, 3));
    SSePa_Brush brush;
    brush.Set(QPoint(10, 10), QPoint(3000, 2000), 500, 500.0f / 1024, QImage(2, 2, QImage::Format_ARGB32));
    for (auto _ : state) {
        if (state.range(0) == 0)
            m.masks.RefreshSelectedMaskImage();
        else
            m.masks.UtilizeSelectedMask(brush);
    }
}
BENCHMARK(BM_SePaDisplay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

// The painter's work per action on a 6000 x 4000 picture with the nine
// standard masks active: one committed dab with its brush-area recomputation
// (arg 1), or a whole-picture recomputation (arg 0). The record is filled as
// the painter fills it for its own preview.
void BM_SePaPainterAction(benchmark::State &state)
{
    Quiet quiet;
    Masks m;
    m.masks.tInit();
    const CSePa_MaskDescription sel(CSePa_MaskDescription::eSTANDARD, 3);
    m.masks.OnSelectMask(sel);
    std::vector<unsigned short> reference(std::size_t(kW) * kH * 3), source, dest;
    for (std::size_t i = 0; i < reference.size(); ++i)
        reference[i] = (unsigned short)((i * 2654435761u) >> 16);
    source = reference;
    dest = reference;
    SSePa_Data data;
    data.SetMaskResolution(Helper::CSize(kW, kH));
    data.SetImageResolution(Helper::CSize(kW, kH));
    data.pusReference = reference.data();
    data.pusSource = source.data();
    data.pusDestination = dest.data();
    for (int i = 0; i < SEPA_STD_SLOTS; ++i) {
        TSePa_MaskBuffer *b = m.masks.AccessMaskBuffer(CSePa_MaskDescription(CSePa_MaskDescription::eSTANDARD, i));
        data.apusStdMask[i] = b->Buffer();
        data.aiStdActive[i] = b->Rec().bActive ? 1 : 0;
        data.afStdIntensity[i] = b->Rec().Intensity();
    }
    const bool dab = state.range(0) == 1;
    const int size = 100;
    TSePa_MaskBuffer *mask = m.masks.AccessSelectedMaskBuffer();
    for (auto _ : state) {
        SSePa_Brush brush;
        if (dab) {
            MP_UI_CalcSPBrush(2, 3000, 2000, kW, kH, source.data(), float(size) / 1024, 1.0f, 0.5f, 0.5f);
            MP_UI_AddSPBrushToMask(3000, 2000, kW, kH, mask->Buffer());
            brush.Set(QPoint(10, 10), QPoint(3000, 2000), size, float(size) / 1024, QImage(2, 2, QImage::Format_ARGB32));
            m.masks.UtilizeSelectedMask(brush);
        }
        data.SetBrush(brush);
        benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&data));
    }
}
BENCHMARK(BM_SePaPainterAction)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

// Both discs of a 600 x 600 colour wheel, drawn point by point.
void BM_SePaColorWheelImages(benchmark::State &state)
{
    QImage smooth(600, 600, QImage::Format_ARGB32), grating(600, 600, QImage::Format_ARGB32);
    for (auto _ : state) {
        smooth.fill(0);
        grating.fill(0);
        CSePa_ColorWheelLabel::sDrawDisc(smooth, 600 / 2 - 16, QPoint(300, 300), false);
        CSePa_ColorWheelLabel::sDrawDisc(grating, 600 / 2 - 16, QPoint(300, 300), true);
    }
}
BENCHMARK(BM_SePaColorWheelImages)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

// The icons of one texture grid: 64 user slots (512 x 512 RGB48 textures)
// rendered at 110 px (a 120 px cell), as the selector's InitGrid does.
void BM_SePaTextureGridIcons(benchmark::State &state)
{
    std::vector<unsigned int> icon(110 * 110);
    for (int slot = 800; slot < 864; ++slot) {
        if (MP_UI_AllocTextureData(slot, 512, 512, 6, 0) != 0)
            continue;
        auto *p = static_cast<unsigned short *>(MP_UI_GetTexturePointer(slot));
        for (int i = 0; i < 512 * 512 * 3; ++i)
            p[i] = (unsigned short)(i * 97 + slot);
    }
    for (auto _ : state)
        for (int slot = 800; slot < 864; ++slot)
            benchmark::DoNotOptimize(MP_UI_previewTextureView(110, 110, icon.data(), slot));
    for (int slot = 800; slot < 864; ++slot)
        MP_UI_FreeTextureData(slot);
}
BENCHMARK(BM_SePaTextureGridIcons)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
