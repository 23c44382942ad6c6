#include "platform/system.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/time.h>

#include <cstdio>
#include <cstring>

namespace Platform {

TimeOfDay timeOfDay()
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec)};
}

int physicalMemoryBytes(uint64_t *bytes)
{
    struct sysinfo info {};
    if (sysinfo(&info) != 0 || info.totalram == 0)
        return -1;
    const uint64_t unit = info.mem_unit ? info.mem_unit : 1;
    if (bytes)
        *bytes = static_cast<uint64_t>(info.totalram) * unit;
    return 0;
}

// Reads one "Key:   value kB" line of /proc/meminfo.
static bool meminfoValue(const char *key, uint64_t *bytes)
{
    std::FILE *file = std::fopen("/proc/meminfo", "r");
    if (!file)
        return false;
    const size_t keyLength = std::strlen(key);
    char line[256];
    bool found = false;
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, key, keyLength) != 0 || line[keyLength] != ':')
            continue;
        unsigned long long kib = 0;
        if (std::sscanf(line + keyLength + 1, "%llu", &kib) == 1) {
            *bytes = static_cast<uint64_t>(kib) * 1024u;
            found = true;
        }
        break;
    }
    std::fclose(file);
    return found;
}

int availableMemoryBytes(uint64_t *bytes)
{
    uint64_t value = 0;
    if (!meminfoValue("MemAvailable", &value)) {
        struct sysinfo info {};
        if (sysinfo(&info) != 0)
            return -1;
        const uint64_t unit = info.mem_unit ? info.mem_unit : 1;
        value = (static_cast<uint64_t>(info.freeram) + info.bufferram) * unit;
    }
    if (bytes)
        *bytes = value;
    return 0;
}

int fileSystemStats(const char *path, FileSystemStats *stats)
{
    if (!path || !*path)
        return -1;
    struct statvfs fs {};
    if (statvfs(path, &fs) != 0)
        return -1;
    if (stats) {
        stats->fragmentSize = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
        stats->totalBlocks = fs.f_blocks;
        stats->freeBlocks = fs.f_bfree;
    }
    return 0;
}

} // namespace Platform
