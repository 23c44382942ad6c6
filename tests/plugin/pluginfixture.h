// What the plug-in tests share: a private temporary folder, POSIX services
// that record what the plug-in showed and removed, and a host to drive it.
#ifndef TAVINOR_TESTS_PLUGIN_FIXTURE_H
#define TAVINOR_TESTS_PLUGIN_FIXTURE_H

#include "FilterPlugin.h"
#include "FilterSystemPosix.h"
#include "filterhost.h"

#include <gtest/gtest.h>

#include <filesystem>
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

class RecordingSystem : public TavinorFilter::PosixFilterSystem {
public:
    std::string tempPath;                        // the temporary path when set
    bool throwOnTempPath = false;                // memory runs out there
    std::vector<std::string> runFolders;         // every folder the plug-in made
    std::vector<unsigned> runFolderModes;        // their permission bits when made
    std::map<std::string, std::string> removed;  // file name -> its bytes when the plug-in removed it
    std::vector<std::string> aboutTexts;
    std::vector<std::pair<int, std::string>> alerts;

    bool TempPath(std::string &path) override;
    bool CreateRunFolder(const std::string &parent, std::string &folder) override;
    bool RemoveFile(const std::string &path) override;
    void ShowAboutBox(const HostPlatformData *platform, const std::string &text) override;
    void ShowStringAlert(int stringId, const char *replacement) override;
};

// Installs a system for the lifetime of the scope.
class SystemScope {
public:
    explicit SystemScope(TavinorFilter::FilterSystem *system) : m_previous(TavinorFilter::SetSystem(system)) {}
    ~SystemScope() { TavinorFilter::SetSystem(m_previous); }

private:
    TavinorFilter::FilterSystem *m_previous;
};

// Every test runs with recording services whose temporary path is a fresh folder.
class PluginFixture : public ::testing::Test {
protected:
    PluginFixture() : m_scope(&system) { system.tempPath = temp.path(); }

    // The record the plug-in keeps in the host's data handle.
    static const TavinorFilter::SPluginGlobals &Globals(const FakeFilterHost &host)
    {
        return *static_cast<const TavinorFilter::SPluginGlobals *>(host.globalsBlock());
    }
    bool TempFolderEmpty() const { return std::filesystem::is_empty(temp.path()); }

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
