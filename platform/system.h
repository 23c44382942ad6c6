// Operating-system queries the engine needs: time of day, physical and
// available memory, file-system statistics. Plain C++ without Qt, so the
// engine library can link it.
#ifndef TAVINOR_PLATFORM_SYSTEM_H
#define TAVINOR_PLATFORM_SYSTEM_H

#include <cstdint>

namespace Platform {

struct TimeOfDay {
    int64_t seconds = 0;
    int64_t microseconds = 0;
};

// Wall-clock time of day (seconds and microseconds since the epoch).
TimeOfDay timeOfDay();

// Installed physical memory in bytes. Returns 0, or a negative value when
// the system cannot tell (the output is then left alone).
int physicalMemoryBytes(uint64_t *bytes);

// Memory that new allocations can still get without swapping, in bytes
// ("MemAvailable" of /proc/meminfo, else free plus buffer memory). Never
// found by allocating: Linux over-commits, so a trial allocation always
// succeeds. Returns 0, or a negative value when the system cannot tell.
int availableMemoryBytes(uint64_t *bytes);

struct FileSystemStats {
    uint64_t fragmentSize = 0; // bytes per block
    uint64_t totalBlocks = 0;
    uint64_t freeBlocks = 0; // all free blocks, the superuser's reserve included
};

// Statistics of the file system holding path. Returns 0, or a negative
// value when the path is null or cannot be queried.
int fileSystemStats(const char *path, FileSystemStats *stats);

} // namespace Platform

#endif
