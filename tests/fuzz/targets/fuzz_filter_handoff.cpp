// The filter plug-in's reading of plugin.ini, the file through which the
// application tells where it lives: the reader alone, then a whole filter
// run whose start depends on it. Only the executable of an existing folder
// that plugin.ini names by an absolute path may be started.
#include "fuzzsupport.h"
#include "filterfuzz.h"

#include "FilterFiles.h"
#include "FilterPlugin.h"
#include "filterhost.h"

#include <QFile>

#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string folder = QFile::encodeName(FuzzSupport::Scratch()).toStdString();
    FilterFuzz::System system(folder);
    FilterFuzz::Scope scope(&system);
    QByteArray ini(reinterpret_cast<const char *>(data), qsizetype(size));
    ini.replace("@FOLDER@", QByteArray::fromStdString(system.ApplicationFolder()));
    std::ofstream(system.PluginIni(), std::ios::binary) << ini.toStdString();

    TavinorFilter::CIniReader reader;
    if (reader.Load(system.PluginIni().c_str())) {
        FUZZ_CHECK(reader.EntryCount() >= 1 && reader.EntryCount() <= TavinorFilter::CIniReader::kMaxEntries);
        for (const char *section : {"General", "", "Other"})
            for (const char *key : {"ApplicationPath", "", "Version"})
                (void)reader.GetValue(section, key, "default");
    }

    FakeFilterHost host(3, 2, kModeRGB, 8, 3);
    host.setSource(1, 1, 2, 200);
    system.result = "P6\n3\n2\n65535\n" + std::string(3 * 2 * 6, '\x40');
    if (host.call(kSelectorPrepare) != TavinorFilter::kNoErr)
        return 0;
    const int16_t code = host.call(kSelectorStart);
    if (system.launches) {
        const std::filesystem::path started(system.executable);
        FUZZ_CHECK(started.is_absolute() && started.filename() == "Tavinor");
        FUZZ_CHECK(std::filesystem::is_regular_file(started));
        std::error_code error;
        FUZZ_CHECK(std::filesystem::canonical(started, error) == started);
    } else {
        FUZZ_CHECK(code != TavinorFilter::kNoErr && host.outputEqualsSource());
    }
    return 0;
}
