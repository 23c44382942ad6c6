// The filter plug-in's pixel path: a host document of a mode, size and
// content the input chooses goes out through the export converters, and the
// result file the input holds comes back through the header check and the
// import converters. A refused result leaves the document as it was.
#include "fuzzsupport.h"
#include "filterfuzz.h"

#include "ConvertBuffer.h"
#include "FilterPlugin.h"
#include "filterhost.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <filesystem>

namespace {

struct Mode {
    int16_t mode;
    int depth, planes;
};
const Mode kModes[] = {{kModeGrayScale, 8, 1}, {kModeRGB, 8, 3},    {kModeGray16, 16, 1},
                       {kModeRGB48, 16, 3},    {kModeRGB96, 32, 3}, {kModeGray32, 32, 1}};

bool InRange(const FakeFilterHost &host, int depth)
{
    for (int y = 0; y < host.height(); ++y)
        for (int x = 0; x < host.width(); ++x)
            for (int p = 0; p < host.planes(); ++p) {
                const double v = host.output(x, y, p);
                if (depth == 8 && !(v >= 0 && v <= 255))
                    return false;
                if (depth == 16 && !(v >= 0 && v <= 32768))
                    return false;
            }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Reader input{data, size};
    const Mode mode = kModes[input.Byte() % 6];
    const int width = 1 + int(input.Byte() % 40);
    const int height = 1 + int(input.Byte() % 6);
    const unsigned seed = input.Byte();

    FilterFuzz::System system(QFile::encodeName(FuzzSupport::Scratch()).toStdString());
    FilterFuzz::Scope scope(&system);
    std::ofstream(system.PluginIni(), std::ios::binary)
        << "[General]\r\nApplicationPath=" << system.ApplicationFolder() << "\r\n";
    system.result = input.Rest().toStdString();

    FakeFilterHost host(width, height, mode.mode, mode.depth, mode.planes);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int p = 0; p < mode.planes; ++p) {
                const unsigned v = (unsigned(x * 7 + y * 13 + p * 5) * (seed | 1)) & 0xFF;
                host.setSource(x, y, p, mode.depth == 32 ? v / 255.0 : (mode.depth == 16 ? v * 128.0 : double(v)));
            }
    if (host.call(kSelectorPrepare) != TavinorFilter::kNoErr)
        return 0;
    const int16_t code = host.call(kSelectorStart);
    FUZZ_CHECK(system.launches == 1);
    if (code != TavinorFilter::kNoErr)
        FUZZ_CHECK(host.outputEqualsSource());
    else
        FUZZ_CHECK(InRange(host, mode.depth));
    // Nothing of the run stays behind in the temporary folder.
    FUZZ_CHECK(std::filesystem::is_empty(system.TempFolder()));

    // The converters alone, with the result's bytes as one tile.
    for (int direction : {TavinorFilter::eExport, TavinorFilter::eImport}) {
        for (int32_t format = 1; format <= 6; ++format) {
            std::unique_ptr<TavinorFilter::IConvertBuffer> converter(TavinorFilter::NewConverter(format, direction));
            if (!converter || !converter->Init())
                continue;
            const uint32_t pixels = std::min<uint32_t>(
                converter->GetMaxPixels(), uint32_t(system.result.size() / converter->GetSrcBytesPerPixel()));
            if (pixels == 0)
                continue;
            FUZZ_CHECK(converter->SetSource(system.result.data(), system.result.size(), pixels));
            FUZZ_CHECK(converter->Convert(pixels));
            const void *out = nullptr;
            uint64_t bytes = 0;
            FUZZ_CHECK(converter->GetDestination(&out, &bytes, pixels));
            FUZZ_CHECK(bytes == uint64_t(pixels) * converter->GetDstBytesPerPixel());
        }
    }
    return 0;
}
