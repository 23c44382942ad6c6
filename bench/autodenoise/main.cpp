// From opening a photograph to the searched result, through the real main
// window (offscreen, HOME in a temporary folder, the shipped data of the
// build tree): the time of `loadImage` with the automatic noise reduction of
// a new document, the number of presets it ran, and once per size the noise
// of the saved result against the photograph's. Beside it the window's other
// roads a user feels every time: its construction to first shown, and the
// closing of a loaded document (`newProject`), also with the presets dock
// showing its thumbnails.
//
//   tavinor_bench_autodenoise [--benchmark_filter=...]
#include "MP_calc.h"
#include "core/options.h"
#include "document/freeimageio.h"
#include "icons/icontheme.h"
#include "noisytiff.h"
#include "platform/paths.h"
#include "stack/postprocessing.h"
#include "temporaryhome.h"
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetgroupbox.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QThread>

#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

namespace {

// Says "no" to questions and "Ok" to the success box, as a user would.
class AnsweringHost : public NullWidgetHost
{
public:
    void ExecMessageBox(HDRMessageBox &box) override
    {
        if (box.m_pNoButton)
            box.m_pNoButton->click();
    }
};

// The window's chatter would bury the figures.
class QuietOutput
{
public:
    QuietOutput() : m_pOld(std::cout.rdbuf(m_buffer.rdbuf())) {}
    ~QuietOutput() { std::cout.rdbuf(m_pOld); }

private:
    std::stringstream m_buffer;
    std::streambuf *m_pOld;
};

// The noisy photograph of the benchmark's size (Args: width, height) in a
// temporary home; empty, with the benchmark marked, when it cannot be written.
QString writePhotograph(benchmark::State &state, const TemporaryHome &home)
{
    const QString input = NoisyTiff::write(home.path() + QStringLiteral("/photo.tif"), int(state.range(0)),
                                           int(state.range(1)), 11, 2400.0f);
    if (input.isEmpty())
        state.SkipWithError("the photograph could not be written");
    return input;
}

void BM_LoadToSearchedResult(benchmark::State &state)
{
    TemporaryHome home;
    const QString input = writePhotograph(state, home);
    if (input.isEmpty())
        return;
    AnsweringHost host;
    SetWidgetHost(&host);
    QuietOutput quiet;
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux"));
    int runs = 0;
    QObject::connect(window->m_pPresetsDock,
                     qOverload<CPostProcessing *, HDRPresetGroupBox *>(&HDRPresetsDockWidget::updatePostProcessing),
                     window.get(), [&runs](CPostProcessing *, HDRPresetGroupBox *) { ++runs; });
    HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDock;

    int totalRuns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window->newProject();
        runs = 0;
        state.ResumeTiming();
        window->loadImage(input, true);
        state.PauseTiming();
        totalRuns += runs;
        state.ResumeTiming();
    }
    state.counters["preset_runs"] = benchmark::Counter(double(totalRuns), benchmark::Counter::kAvgIterations);
    state.counters["iso"] = panel ? panel->m_fDeNoiseBeforeIso : -1.0f;
    state.counters["source_noise"] = panel ? panel->m_fDeNoiseSourceValue : -1.0f;
    state.counters["result_noise"] = panel ? panel->m_fDeNoiseResultValue : -1.0f;

    // The saved result read back, against the photograph.
    const QString output = home.path() + QStringLiteral("/result.tiff");
    window->saveResultImage(output);
    state.counters["saved"] = window->m_bLastSaveSucceeded ? 1 : 0;
    state.counters["file_noise_in"] = NoisyTiff::measure(input);
    state.counters["file_noise_out"] = NoisyTiff::measure(output);
    window.reset();
    SetWidgetHost(nullptr);
}
BENCHMARK(BM_LoadToSearchedResult)
    ->Args({6000, 4000})
    ->Args({2560, 1600})
    ->Args({640, 480})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The main window's construction to its first showing (offscreen).
void BM_WindowStartUp(benchmark::State &state)
{
    TemporaryHome home;
    AnsweringHost host;
    SetWidgetHost(&host);
    QuietOutput quiet;
    for (auto _ : state) {
        auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux"));
        window->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    SetWidgetHost(nullptr);
}
BENCHMARK(BM_WindowStartUp)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// A shown window in a temporary home with the benchmark's photograph;
// `window` stays null when the photograph could not be written.
struct ShownWindow {
    explicit ShownWindow(benchmark::State &state) : input(writePhotograph(state, home))
    {
        if (input.isEmpty())
            return;
        SetWidgetHost(&host);
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux"));
        window->show();
    }
    ~ShownWindow()
    {
        window.reset();
        SetWidgetHost(nullptr);
    }
    TemporaryHome home;
    const QString input;
    AnsweringHost host;
    QuietOutput quiet;
    std::unique_ptr<HDRMainWindow> window;
};

// Closing a loaded document, as loading the next picture does first.
void BM_CloseDocument(benchmark::State &state)
{
    ShownWindow shown(state);
    HDRMainWindow *window = shown.window.get();
    if (!window)
        return;
    const QString &input = shown.input;
    for (auto _ : state) {
        state.PauseTiming();
        window->loadImage(input, true);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        window->newProject();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_CloseDocument)->Args({6000, 4000})->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the presets dock showing: the document is closed once its
// tiles have drawn their thumbnails, and the run ends after ten ticks of the
// thumbnail timer, which must draw nothing for a document that is gone.
void BM_CloseDocumentWithThumbnails(benchmark::State &state)
{
    ShownWindow shown(state);
    HDRMainWindow *window = shown.window.get();
    if (!window)
        return;
    const QString &input = shown.input;
    HDRPresetsDockWidget *presets = window->m_pPresetsDock;
    presets->show();
    auto thumbnails = [presets] {
        int drawn = 0;
        for (int i = 0; i < presets->GetPresetCount(); ++i)
            drawn += !presets->GetPresetGroupBox(unsigned(i))->m_pLabel->pixmap().isNull();
        return drawn;
    };
    int drawnBefore = 0, drawnAfter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window->loadImage(input, true);
        // Until every tile is drawn or none was added for half a second.
        QElapsedTimer wait, still;
        wait.start();
        still.start();
        for (int drawn = thumbnails(); drawn < presets->GetPresetCount() && still.elapsed() < 500
                                       && wait.elapsed() < 30000;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (const int now = thumbnails(); now != drawn) {
                drawn = now;
                still.restart();
            }
        }
        drawnBefore += thumbnails();
        state.ResumeTiming();
        window->newProject();
        QCoreApplication::processEvents();
        state.PauseTiming();
        QElapsedTimer ticks;
        ticks.start();
        while (ticks.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        drawnAfter += thumbnails();
        state.ResumeTiming();
    }
    // The presets' part of the closing, against reading every preset file again.
    QElapsedTimer part;
    part.start();
    presets->ResetAllPresets();
    state.counters["reset_presets_ms"] = double(part.nsecsElapsed()) / 1e6;
    part.restart();
    for (int i = 0; i < presets->GetPresetCount(); ++i)
        presets->GetPresetGroupBox(unsigned(i))->m_pPostProcessing->FromSettings();
    state.counters["reread_presets_ms"] = double(part.nsecsElapsed()) / 1e6;
    state.counters["thumbnails_open"] = benchmark::Counter(double(drawnBefore), benchmark::Counter::kAvgIterations);
    state.counters["thumbnails_closed"] = benchmark::Counter(double(drawnAfter), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CloseDocumentWithThumbnails)
    ->Args({2560, 1600})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallFreeImageMessageHandler();
    QApplication app(argc, argv);
    // The engine as the program sets it up.
    COptions::getInstance()->init();
    IconTheme::install();
    const QByteArray textures = QFile::encodeName(Platform::contentsFolder() + QStringLiteral("/textures/"));
    MP_UI_Init(textures.constData(), QThread::idealThreadCount());
    MP_UI_SetCalcMode(1);
    MP_UI_SetMaxMemAllocSize(1, 1073741824.0);
    MP_UI_SetMaxMemAllocSize(2, 0);
    MP_UI_SetMaxMemAllocSize(3, 0);
    MP_UI_SetCalcForceMode(1);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    COptions::destroy();
    return 0;
}
