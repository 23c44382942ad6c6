// The POSIX services of the plug-in: what the tests run on. It has no window
// system: the About box and the alert are left out, and the wait timer is a
// plain sleep.
#ifndef TAVINOR_FILTER_SYSTEMPOSIX_H
#define TAVINOR_FILTER_SYSTEMPOSIX_H

#include "FilterSystem.h"

namespace TavinorFilter {

class PosixFilterSystem : public FilterSystem {
public:
    bool TempPath(std::string &path) override;
    bool ProfileFolder(std::string &path) override;
    bool CreateRunFolder(const std::string &parent, std::string &folder) override;
    bool ListFiles(const std::string &folder, std::vector<std::string> &names) override;
    bool RemoveFile(const std::string &path) override;
    bool RemoveFolder(const std::string &path) override;
    bool IsFolder(const std::string &path) override;
    bool IsFile(const std::string &path) override;
    bool IsAbsolutePath(const std::string &path) override;
    bool CanonicalPath(const std::string &path, std::string &canonical) override;

    int32_t OpenForWriting(const std::string &path) override;
    int32_t OpenForReading(const std::string &path) override;
    bool Close(int32_t file) override;
    int64_t Write(int32_t file, const void *data, int64_t bytes) override;
    int64_t Read(int32_t file, void *data, int64_t bytes) override;
    int64_t Length(int32_t file) override;
    int64_t Position(int32_t file) override;

    std::unique_ptr<FilterProcess> StartProcess(const std::string &executable,
                                                const std::string &argument) override;
    std::unique_ptr<MessageSource> OpenMessageSource(const HostPlatformData *platform) override;

    HostHandle NewMemoryHandle(int32_t size) override;
    void *LockMemoryHandle(HostHandle handle) override;
    void UnlockMemoryHandle(HostHandle handle) override;
    void DisposeMemoryHandle(HostHandle handle) override;

    void ShowAboutBox(const HostPlatformData *platform, const std::string &text) override;
    void ShowStringAlert(int stringId, const char *replacement) override;
};

} // namespace TavinorFilter

#endif
