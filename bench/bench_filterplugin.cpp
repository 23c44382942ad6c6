// The filter plug-in's export of a 6000 x 4000 16-bit RGB host picture into
// the exchange file, and the import of a result of that size back into the
// host, through the fake host, tile by tile. The plug-in is single-threaded
// by design: one figure each.
#include "FilterPlugin.h"
#include "bench_support.h"
#include "filterhost.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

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

// A result file of the shared picture in a private temporary folder.
class ResultFile {
public:
    ResultFile()
    {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/tavinor-bench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            return;
        m_folder = pattern;
        m_path = m_folder + "/Tavinor_Processed.ppm";
        const auto &img = Bench::picture();
        std::string bytes = "P6\n" + std::to_string(img.width) + "\n" + std::to_string(img.height) + "\n65535\n";
        const size_t header = bytes.size();
        bytes.resize(header + img.data.size() * 2);
        for (size_t i = 0; i < img.data.size(); ++i) {
            bytes[header + 2 * i] = (char)(img.data[i] >> 8);
            bytes[header + 2 * i + 1] = (char)(img.data[i] & 0xff);
        }
        FILE *f = std::fopen(m_path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
            m_path.clear();
        if (f)
            std::fclose(f);
    }
    ~ResultFile()
    {
        if (!m_path.empty())
            unlink(m_path.c_str());
        if (!m_folder.empty())
            rmdir(m_folder.c_str());
    }
    const std::string &path() const { return m_path; }

private:
    std::string m_folder;
    std::string m_path;
};

void BM_FilterImport(benchmark::State &state)
{
    FakeFilterHost &host = Host();
    ResultFile result;
    SPluginGlobals globals;
    int16_t code = 0;
    globals.pResult = &code;
    globals.pFilterRecord = &host.record;
    InitGlobalsFields(globals);
    ScopedGlobals scope(globals);
    if (result.path().empty() || !StorePath(globals.szResultImagePath, result.path())) {
        state.SkipWithError("no result file");
        return;
    }
    host.beginStart();
    for (auto _ : state) {
        code = OpenResultFile();
        if (code == kNoErr)
            code = ReadResultImage();
        CloseResultFile();
        if (code != kNoErr) {
            state.SkipWithError("import failed");
            break;
        }
    }
    host.endStart();
    Bench::setMegapixelRate(state, host.width(), host.height());
}
BENCHMARK(BM_FilterImport)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
