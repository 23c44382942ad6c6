// What the plug-in tests share: a private temporary folder, POSIX services
// that record what the plug-in showed and removed, and a host to drive it.
#ifndef TAVINOR_TESTS_PLUGIN_FIXTURE_H
#define TAVINOR_TESTS_PLUGIN_FIXTURE_H

#include "FilterPlugin.h"
#include "FilterSystemPosix.h"
#include "filterhost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace PluginTest {

// A fresh folder of its own, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

std::string ReadFile(const std::string &path);
void WriteFile(const std::string &path, const std::string &bytes);

// POSIX services that record what the plug-in did. With stubLaunch set no
// process is started: the launch is recorded (with the hand-off file as it
// was then), onLaunch may write a result, and the wait follows script.
class RecordingSystem : public TavinorFilter::PosixFilterSystem {
public:
    struct Launch {
        std::string executable;
        std::string argument;
        std::string handOff; // the hand-off file's bytes at the launch
    };

    std::string tempPath;                        // the temporary path when set
    std::string profilePath;                     // the user's profile folder
    bool stubLaunch = true;
    std::function<void(const std::string &handOffPath)> onLaunch;
    bool processEnds = true;                     // the stub process has ended by the first tick
    std::vector<TavinorFilter::WaitEvent> script; // events before the ticks
    size_t scriptPosition = 0;
    std::vector<intptr_t> repostedQuits;
    int dispatched = 0;
    bool failHandOffWrite = false;               // writes to Data.lif come up short
    std::vector<Launch> launches;
    bool throwOnTempPath = false;                // memory runs out there
    std::vector<std::string> runFolders;         // every folder the plug-in made
    std::vector<unsigned> runFolderModes;        // their permission bits when made
    std::map<std::string, std::string> removed;  // file name -> its bytes when the plug-in removed it
    std::vector<std::string> aboutTexts;
    std::vector<std::pair<int, std::string>> alerts;

    bool TempPath(std::string &path) override;
    bool ProfileFolder(std::string &path) override;
    int32_t OpenForWriting(const std::string &path) override;
    int64_t Write(int32_t file, const void *data, int64_t bytes) override;
    std::unique_ptr<TavinorFilter::FilterProcess> StartProcess(const std::string &executable,
                                                               const std::string &argument) override;
    std::unique_ptr<TavinorFilter::MessageSource> OpenMessageSource(const HostPlatformData *platform) override;
    bool CreateRunFolder(const std::string &parent, std::string &folder) override;
    bool RemoveFile(const std::string &path) override;
    void ShowAboutBox(const HostPlatformData *platform, const std::string &text) override;
    void ShowStringAlert(int stringId, const char *replacement) override;

private:
    int32_t m_handOffFile = -1;
};

// Installs a system for the lifetime of the scope.
class SystemScope {
public:
    explicit SystemScope(TavinorFilter::FilterSystem *system) : m_previous(TavinorFilter::SetSystem(system)) {}
    ~SystemScope() { TavinorFilter::SetSystem(m_previous); }

private:
    TavinorFilter::FilterSystem *m_previous;
};

// Every test runs with recording services in a fresh folder: tmp/ is the
// temporary path, home/ the profile folder, whose plugin.ini names the
// application folder "Tavinor app" (a space in it on purpose).
class PluginFixture : public ::testing::Test {
protected:
    PluginFixture();

    // An application folder holding an executable: the real stand-in
    // program, or an empty file for stubbed launches.
    void InstallApplication(bool standIn);
    void WritePluginIni(const std::string &bytes);
    std::string TempPath() const { return temp.path() + "/tmp"; }
    std::string AppFolder() const { return temp.path() + "/Tavinor app"; }

    // The record the plug-in keeps in the host's data handle.
    static const TavinorFilter::SPluginGlobals &Globals(const FakeFilterHost &host)
    {
        return *static_cast<const TavinorFilter::SPluginGlobals *>(host.globalsBlock());
    }
    bool TempFolderEmpty() const { return std::filesystem::is_empty(TempPath()); }

    TempDir temp;
    RecordingSystem system;

private:
    SystemScope m_scope;
};

// 16-bit big-endian samples and little-endian floats as file bytes.
std::string Be16(std::initializer_list<unsigned> samples);
std::string LeFloats(std::initializer_list<float> samples);

} // namespace PluginTest

#endif
