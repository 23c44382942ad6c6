// The operating-system services the filter plug-in needs: folders, files,
// starting the application, the wait loop, memory handles when the host has
// none, and its two boxes. One implementation per platform (POSIX for the
// tests, Win32 for the library); tests may install their own.
// Every path is UTF-8 text.
#ifndef TAVINOR_FILTER_SYSTEM_H
#define TAVINOR_FILTER_SYSTEM_H

#include "FilterHost.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TavinorFilter {

#if defined(_WIN32)
inline constexpr char kPathSeparator = '\\';
inline constexpr const char *kApplicationExecutable = "Tavinor.exe";
#else
inline constexpr char kPathSeparator = '/';
inline constexpr const char *kApplicationExecutable = "Tavinor";
#endif

// Interval of the timer that drives the wait for the application.
inline constexpr int kWaitTimerMs = 100;
inline constexpr uintptr_t kWaitTimerId = 237672;

// The application started by the plug-in. Its end is all the plug-in looks at;
// the plug-in never ends it.
class FilterProcess {
public:
    virtual ~FilterProcess() = default;
    virtual bool HasEnded() = 0;
};

// What the wait loop fetched from the host thread's queue.
enum class WaitEvent {
    Quit,        // a quit message; its code is in the out argument
    FetchFailed, // the queue could not be read
    Tick,        // the wait timer of the host window
    Other        // anything else, to be dispatched as usual
};

class MessageSource {
public:
    virtual ~MessageSource() = default;
    virtual WaitEvent Next(intptr_t *quitCode) = 0;
    // Hands the last fetched message on as the host would.
    virtual void Dispatch() = 0;
    // Puts a consumed quit message back for the host's own loop.
    virtual void RepostQuit(intptr_t quitCode) = 0;
};

class FilterSystem {
public:
    virtual ~FilterSystem() = default;

    // Folders.
    virtual bool TempPath(std::string &path) = 0;
    virtual bool ProfileFolder(std::string &path) = 0;
    // Creates a new folder with an unpredictable name inside parent, failing
    // rather than reusing one that exists; only its owner may enter it.
    virtual bool CreateRunFolder(const std::string &parent, std::string &folder) = 0;
    // Names of the entries of folder that are not folders (links are listed
    // as themselves, never followed).
    virtual bool ListFiles(const std::string &folder, std::vector<std::string> &names) = 0;
    virtual bool RemoveFile(const std::string &path) = 0;
    virtual bool RemoveFolder(const std::string &path) = 0;
    virtual bool IsFolder(const std::string &path) = 0;
    virtual bool IsFile(const std::string &path) = 0;
    virtual bool IsAbsolutePath(const std::string &path) = 0;
    // The path with links and "." or ".." resolved; fails when it does not exist.
    virtual bool CanonicalPath(const std::string &path, std::string &canonical) = 0;

    // Files, by descriptor (-1 when none).
    virtual int32_t OpenForWriting(const std::string &path) = 0; // created or cut to length 0
    virtual int32_t OpenForReading(const std::string &path) = 0;
    virtual bool Close(int32_t file) = 0;
    // Bytes written or read (fewer at the end of the file), -1 on failure.
    virtual int64_t Write(int32_t file, const void *data, int64_t bytes) = 0;
    virtual int64_t Read(int32_t file, void *data, int64_t bytes) = 0;
    virtual int64_t Length(int32_t file) = 0;
    virtual int64_t Position(int32_t file) = 0;

    // Starts executable with the one argument, handing on no descriptors;
    // null when it cannot be started.
    virtual std::unique_ptr<FilterProcess> StartProcess(const std::string &executable,
                                                        const std::string &argument) = 0;
    // The host thread's messages while the application runs, with the wait
    // timer on the host's window; null when that timer cannot be set.
    virtual std::unique_ptr<MessageSource> OpenMessageSource(const HostPlatformData *platform) = 0;

    // Movable memory in place of the host's handles.
    virtual HostHandle NewMemoryHandle(int32_t size) = 0;
    virtual void *LockMemoryHandle(HostHandle handle) = 0;
    virtual void UnlockMemoryHandle(HostHandle handle) = 0;
    virtual void DisposeMemoryHandle(HostHandle handle) = 0;

    // The modal About box owned by the host window, showing text.
    virtual void ShowAboutBox(const HostPlatformData *platform, const std::string &text) = 0;
    // A warning box with the library's string stringId, "^1" replaced.
    virtual void ShowStringAlert(int stringId, const char *replacement) = 0;
};

// The services in force: the platform's own unless a test installed others.
FilterSystem &System();
// Installs system (null restores the platform's own); returns the one before.
FilterSystem *SetSystem(FilterSystem *system);
// The platform's own services.
FilterSystem &PlatformSystem();

} // namespace TavinorFilter

#endif
