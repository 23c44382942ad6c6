#include "pluginfixture.h"

#include <cstdlib>
#include <unistd.h>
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

bool RecordingSystem::ProfileFolder(std::string &path)
{
    path = profilePath;
    return !path.empty();
}

int32_t RecordingSystem::OpenForWriting(const std::string &path)
{
    const int32_t file = PosixFilterSystem::OpenForWriting(path);
    if (std::filesystem::path(path).filename() == "Data.lif")
        m_handOffFile = file;
    return file;
}

int64_t RecordingSystem::Write(int32_t file, const void *data, int64_t bytes)
{
    if (failHandOffWrite && file == m_handOffFile && bytes > 1)
        return PosixFilterSystem::Write(file, data, bytes / 2);
    return PosixFilterSystem::Write(file, data, bytes);
}

namespace {

class StubProcess final : public TavinorFilter::FilterProcess {
public:
    explicit StubProcess(bool ends) : m_ends(ends) {}
    bool HasEnded() override { return m_ends; }

private:
    bool m_ends;
};

class ScriptedSource final : public TavinorFilter::MessageSource {
public:
    explicit ScriptedSource(RecordingSystem &owner) : m_owner(owner) {}
    TavinorFilter::WaitEvent Next(intptr_t *quitCode) override
    {
        if (m_owner.scriptPosition < m_owner.script.size()) {
            *quitCode = 42;
            return m_owner.script[m_owner.scriptPosition++];
        }
        return TavinorFilter::WaitEvent::Tick;
    }
    void Dispatch() override { ++m_owner.dispatched; }
    void RepostQuit(intptr_t quitCode) override { m_owner.repostedQuits.push_back(quitCode); }

private:
    RecordingSystem &m_owner;
};

} // namespace

std::unique_ptr<TavinorFilter::FilterProcess> RecordingSystem::StartProcess(const std::string &executable,
                                                                            const std::string &argument)
{
    if (!stubLaunch)
        return PosixFilterSystem::StartProcess(executable, argument);
    launches.push_back({executable, argument, ReadFile(argument)});
    if (onLaunch)
        onLaunch(argument);
    return std::make_unique<StubProcess>(processEnds);
}

std::unique_ptr<TavinorFilter::MessageSource> RecordingSystem::OpenMessageSource(const HostPlatformData *platform)
{
    if (!stubLaunch)
        return PosixFilterSystem::OpenMessageSource(platform);
    return std::make_unique<ScriptedSource>(*this);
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

PluginFixture::PluginFixture() : m_scope(&system)
{
    std::filesystem::create_directories(TempPath());
    system.tempPath = TempPath();
    system.profilePath = temp.path() + "/home";
    InstallApplication(false);
}

void PluginFixture::InstallApplication(bool standIn)
{
    std::filesystem::create_directories(AppFolder());
    const std::string executable = AppFolder() + "/Tavinor";
    std::filesystem::remove(executable);
    if (standIn) {
        if (symlink(TAVINOR_FILTER_STANDIN, executable.c_str()) != 0)
            throw std::runtime_error("no stand-in");
    } else {
        WriteFile(executable, "");
    }
    system.stubLaunch = !standIn;
    WritePluginIni("[General]\r\nApplicationPath=" + AppFolder() + "\r\n");
}

void PluginFixture::WritePluginIni(const std::string &bytes)
{
    std::filesystem::create_directories(system.profilePath + "/Tavinor");
    WriteFile(system.profilePath + "/Tavinor/plugin.ini", bytes);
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
