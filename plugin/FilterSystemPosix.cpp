#include "FilterSystemPosix.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace TavinorFilter {

namespace {

class PosixProcess final : public FilterProcess {
public:
    explicit PosixProcess(pid_t pid) : m_pid(pid) {}
    bool HasEnded() override
    {
        if (m_bEnded)
            return true;
        int status = 0;
        pid_t r;
        do {
            r = waitpid(m_pid, &status, WNOHANG);
        } while (r < 0 && errno == EINTR);
        m_bEnded = r == m_pid || (r < 0 && errno == ECHILD);
        return m_bEnded;
    }

private:
    pid_t m_pid;
    bool m_bEnded = false;
};

// No message queue here: every fetch waits one timer interval and ticks.
class PosixMessageSource final : public MessageSource {
public:
    WaitEvent Next(intptr_t *) override
    {
        timespec interval = {0, (long)kWaitTimerMs * 1000000L};
        while (nanosleep(&interval, &interval) != 0 && errno == EINTR) {
        }
        return WaitEvent::Tick;
    }
    void Dispatch() override {}
    void RepostQuit(intptr_t) override {}
};

struct MemoryBlock {
    void *data;
    int32_t size;
};

bool StatPath(const std::string &path, struct stat &st)
{
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

} // namespace

bool PosixFilterSystem::TempPath(std::string &path)
{
    const char *dir = std::getenv("TMPDIR");
    path = dir && dir[0] == '/' ? dir : "/tmp";
    return true;
}

bool PosixFilterSystem::ProfileFolder(std::string &path)
{
    const char *home = std::getenv("HOME");
    if (home && home[0] == '/') {
        path = home;
        return true;
    }
    struct passwd pw;
    struct passwd *found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &found) != 0 || !found || !pw.pw_dir)
        return false;
    path = pw.pw_dir;
    return !path.empty();
}

bool PosixFilterSystem::CreateRunFolder(const std::string &parent, std::string &folder)
{
    std::string pattern = parent;
    if (!pattern.empty() && pattern.back() != '/')
        pattern += '/';
    pattern += "tavinorfilter-XXXXXX";
    // mkdtemp creates a new folder of mode 0700 or fails.
    if (!mkdtemp(pattern.data()))
        return false;
    folder = pattern;
    return true;
}

bool PosixFilterSystem::ListFiles(const std::string &folder, std::vector<std::string> &names)
{
    names.clear();
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return false;
    const int fd = dirfd(dir);
    while (dirent *entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat st;
        if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode))
            continue;
        names.emplace_back(entry->d_name);
    }
    closedir(dir);
    return true;
}

bool PosixFilterSystem::RemoveFile(const std::string &path)
{
    return unlink(path.c_str()) == 0;
}

bool PosixFilterSystem::RemoveFolder(const std::string &path)
{
    return rmdir(path.c_str()) == 0;
}

bool PosixFilterSystem::IsFolder(const std::string &path)
{
    struct stat st;
    return StatPath(path, st) && S_ISDIR(st.st_mode);
}

bool PosixFilterSystem::IsFile(const std::string &path)
{
    struct stat st;
    return StatPath(path, st) && S_ISREG(st.st_mode);
}

bool PosixFilterSystem::IsAbsolutePath(const std::string &path)
{
    return !path.empty() && path[0] == '/';
}

bool PosixFilterSystem::CanonicalPath(const std::string &path, std::string &canonical)
{
    char *resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return false;
    canonical = resolved;
    std::free(resolved);
    return true;
}

int32_t PosixFilterSystem::OpenForWriting(const std::string &path)
{
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
}

int32_t PosixFilterSystem::OpenForReading(const std::string &path)
{
    return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

bool PosixFilterSystem::Close(int32_t file)
{
    return close(file) == 0;
}

int64_t PosixFilterSystem::Write(int32_t file, const void *data, int64_t bytes)
{
    const char *p = static_cast<const char *>(data);
    int64_t done = 0;
    while (done < bytes) {
        const ssize_t n = write(file, p + done, (size_t)(bytes - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return done > 0 ? done : -1;
        done += n;
    }
    return done;
}

int64_t PosixFilterSystem::Read(int32_t file, void *data, int64_t bytes)
{
    char *p = static_cast<char *>(data);
    int64_t done = 0;
    while (done < bytes) {
        const ssize_t n = read(file, p + done, (size_t)(bytes - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return done > 0 ? done : -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

int64_t PosixFilterSystem::Length(int32_t file)
{
    struct stat st;
    return fstat(file, &st) == 0 ? (int64_t)st.st_size : -1;
}

int64_t PosixFilterSystem::Position(int32_t file)
{
    return (int64_t)lseek(file, 0, SEEK_CUR);
}

std::unique_ptr<FilterProcess> PosixFilterSystem::StartProcess(const std::string &executable,
                                                               const std::string &argument)
{
    // An argument list, never a shell; descriptors are opened close-on-exec.
    std::string program = executable;
    std::string handOff = argument;
    char *argv[] = {program.data(), handOff.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return nullptr;
    return std::make_unique<PosixProcess>(pid);
}

std::unique_ptr<MessageSource> PosixFilterSystem::OpenMessageSource(const HostPlatformData *platform)
{
    if (!platform)
        return nullptr;
    return std::make_unique<PosixMessageSource>();
}

HostHandle PosixFilterSystem::NewMemoryHandle(int32_t size)
{
    if (size <= 0)
        return nullptr;
    MemoryBlock *block = new (std::nothrow) MemoryBlock{std::calloc(1, (size_t)size), size};
    if (block && !block->data) {
        delete block;
        block = nullptr;
    }
    return reinterpret_cast<HostHandle>(block);
}

void *PosixFilterSystem::LockMemoryHandle(HostHandle handle)
{
    return handle ? reinterpret_cast<MemoryBlock *>(handle)->data : nullptr;
}

void PosixFilterSystem::UnlockMemoryHandle(HostHandle) {}

void PosixFilterSystem::DisposeMemoryHandle(HostHandle handle)
{
    MemoryBlock *block = reinterpret_cast<MemoryBlock *>(handle);
    if (!block)
        return;
    std::free(block->data);
    delete block;
}

void PosixFilterSystem::ShowAboutBox(const HostPlatformData *, const std::string &) {}

void PosixFilterSystem::ShowStringAlert(int stringId, const char *replacement)
{
    std::fprintf(stderr, "TavinorFilter: alert %d (%s)\n", stringId, replacement ? replacement : "");
}

FilterSystem &PlatformSystem()
{
    static PosixFilterSystem system;
    return system;
}

} // namespace TavinorFilter
