// The filter plug-in's export of a 6000 x 4000 16-bit RGB host picture into
// the exchange file, through the fake host, tile by tile. The plug-in is
// single-threaded by design: one figure.
#include "FilterPlugin.h"
#include "bench_support.h"
#include "filterhost.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace TavinorFilter;

// A host holding the shared picture in its 16-bit range (0..32768).
FakeFilterHost &Host()
{
    static FakeFilterHost *host = [] {
        const auto &img = Bench::picture();
        auto *h = new FakeFilterHost(img.width, img.height, kModeRGB48, 16, 3);
        std::vector<uint8_t> &bytes = h->sourceBytes();
        for (size_t i = 0; i < img.data.size(); ++i) {
            const uint16_t v = (uint16_t)(img.data[i] >> 1);
            std::memcpy(bytes.data() + i * 2, &v, 2);
        }
        h->bigDocument.PluginUsing32BitCoordinates = 1;
        return h;
    }();
    return *host;
}

void BM_FilterExport(benchmark::State &state)
{
    FakeFilterHost &host = Host();
    SPluginGlobals globals;
    int16_t result = 0;
    globals.pResult = &result;
    globals.pFilterRecord = &host.record;
    InitGlobalsFields(globals);
    ScopedGlobals scope(globals);
    host.beginStart();
    for (auto _ : state) {
        int16_t code = BuildExportImagePath();
        if (code == kNoErr)
            code = OpenExportFile();
        if (code == kNoErr)
            code = WriteExportImage();
        if (code == kNoErr)
            code = CloseExportFile();
        state.PauseTiming();
        CloseExportFile();
        RemoveRunFolder();
        if (code != kNoErr)
            state.SkipWithError("export failed");
        state.ResumeTiming();
    }
    Bench::setMegapixelRate(state, host.width(), host.height());
}
BENCHMARK(BM_FilterExport)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
