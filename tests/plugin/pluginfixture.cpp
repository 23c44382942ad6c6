#include "pluginfixture.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace PluginTest {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tavinor-plugin-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool RecordingSystem::TempPath(std::string &path)
{
    if (throwOnTempPath)
        throw std::bad_alloc();
    if (tempPath.empty())
        return PosixFilterSystem::TempPath(path);
    path = tempPath;
    return true;
}

bool RecordingSystem::CreateRunFolder(const std::string &parent, std::string &folder)
{
    const bool ok = PosixFilterSystem::CreateRunFolder(parent, folder);
    if (ok) {
        runFolders.push_back(folder);
        runFolderModes.push_back((unsigned)std::filesystem::status(folder).permissions());
    }
    return ok;
}

bool RecordingSystem::RemoveFile(const std::string &path)
{
    removed[std::filesystem::path(path).filename().string()] = ReadFile(path);
    return PosixFilterSystem::RemoveFile(path);
}

void RecordingSystem::ShowAboutBox(const HostPlatformData *, const std::string &text)
{
    aboutTexts.push_back(text);
}

void RecordingSystem::ShowStringAlert(int stringId, const char *replacement)
{
    alerts.emplace_back(stringId, replacement ? replacement : "");
}

std::string Be16(std::initializer_list<unsigned> samples)
{
    std::string out;
    for (unsigned v : samples) {
        out += (char)(v >> 8);
        out += (char)(v & 0xff);
    }
    return out;
}

std::string LeFloats(std::initializer_list<float> samples)
{
    std::string out;
    for (float v : samples) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        for (int i = 0; i < 4; ++i)
            out += (char)((bits >> (8 * i)) & 0xff);
    }
    return out;
}

} // namespace PluginTest
