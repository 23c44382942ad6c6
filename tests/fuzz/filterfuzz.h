// The plug-in's side of the fuzz targets: POSIX services in a private
// folder whose application start is a stub. The stub writes the result file
// the input holds beside the hand-off file and ends at once.
#ifndef TAVINOR_FUZZ_FILTERFUZZ_H
#define TAVINOR_FUZZ_FILTERFUZZ_H

#include "FilterSystemPosix.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace FilterFuzz {

class System final : public TavinorFilter::PosixFilterSystem {
public:
    // folder: an empty folder of the fuzz run.
    explicit System(const std::string &folder) : m_folder(folder)
    {
        std::filesystem::create_directories(TempFolder());
        std::filesystem::create_directories(ApplicationFolder());
        std::filesystem::create_directories(m_folder + "/home/Tavinor");
        std::ofstream(ApplicationFolder() + "/Tavinor") << "";
    }

    std::string TempFolder() const { return m_folder + "/tmp"; }
    std::string ApplicationFolder() const { return m_folder + "/Tavinor app"; }
    std::string PluginIni() const { return m_folder + "/home/Tavinor/plugin.ini"; }

    std::string result;       // bytes of the result file the stub writes
    int launches = 0;
    std::string executable;   // the last one started

    bool TempPath(std::string &path) override
    {
        path = TempFolder();
        return true;
    }
    bool ProfileFolder(std::string &path) override
    {
        path = m_folder + "/home";
        return true;
    }
    std::unique_ptr<TavinorFilter::FilterProcess> StartProcess(const std::string &program,
                                                               const std::string &handOff) override
    {
        ++launches;
        executable = program;
        const std::string folder = std::filesystem::path(handOff).parent_path().string();
        for (const char *name : {"/Tavinor_Processed.ppm", "/Tavinor_Processed.pfm"})
            std::ofstream(folder + name, std::ios::binary) << result;
        return std::make_unique<Ended>();
    }
    std::unique_ptr<TavinorFilter::MessageSource> OpenMessageSource(const HostPlatformData *) override
    {
        return std::make_unique<Ticks>();
    }
    void ShowAboutBox(const HostPlatformData *, const std::string &) override {}
    void ShowStringAlert(int, const char *) override {}

private:
    class Ended final : public TavinorFilter::FilterProcess {
    public:
        bool HasEnded() override { return true; }
    };
    class Ticks final : public TavinorFilter::MessageSource {
    public:
        TavinorFilter::WaitEvent Next(intptr_t *) override { return TavinorFilter::WaitEvent::Tick; }
        void Dispatch() override {}
        void RepostQuit(intptr_t) override {}
    };

    std::string m_folder;
};

// Installs services for the lifetime of the scope.
class Scope {
public:
    explicit Scope(TavinorFilter::FilterSystem *system) : m_previous(TavinorFilter::SetSystem(system)) {}
    ~Scope() { TavinorFilter::SetSystem(m_previous); }
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    TavinorFilter::FilterSystem *m_previous;
};

} // namespace FilterFuzz

#endif
