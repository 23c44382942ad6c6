// Engine random numbers, time, system queries and debug counters.
#include "MP_runtime.h"

#include "platform/system.h"

#include <cstdint>
#include <cstdio>

namespace {

int MP_arrayrandomseed[MP_RANDOM_STREAMS];

// g_time: the reference time of day set by MP_UI_SetTime.
Platform::TimeOfDay g_time;

long long MP_counters[9];

// One step of the generator on a state; returns the 15-bit output.
inline int step(int *state)
{
    const uint32_t next = (uint32_t)*state * 214013u + 2531011u;
    *state = (int)next;
    return (int)((next >> 16) & 0x7FFFu);
}

inline double millis(const Platform::TimeOfDay &t)
{
    return (double)t.seconds * 1000.0 + (double)t.microseconds / 1000.0;
}

} // namespace

extern "C" {

// ---------------------------------------------------------------------------
// Random numbers
// ---------------------------------------------------------------------------

int MP_rand(void)
{
    int state = MP_UI_GetRandomSeed();
    const int r = step(&state);
    MP_UI_SetRandomSeed(state);
    return r;
}

void MP_UI_SetNewRandomSeed(void) { MP_UI_SetRandomSeed(MP_rand()); }

void MP_UI_ResetRandomState(void)
{
    MP_UI_SetRandomSeed(MP_RANDOM_SEED_START);
    for (int &seed : MP_arrayrandomseed)
        seed = 0;
}

void MP_UI_SetArrayRandomSeed(int index, int seed)
{
    if (index >= 0 && index < MP_RANDOM_STREAMS)
        MP_arrayrandomseed[index] = seed;
}

int MP_UI_GetArrayRandomSeed(int index)
{
    return (index >= 0 && index < MP_RANDOM_STREAMS) ? MP_arrayrandomseed[index] : 0;
}

int MP_ArrayRand(int index)
{
    if (index < 0 || index >= MP_RANDOM_STREAMS)
        return 0;
    return step(&MP_arrayrandomseed[index]);
}

int MP_randXY(int x, int y)
{
    const uint32_t ux = (uint32_t)x, uy = (uint32_t)y;
    const uint32_t a = (uy + 17u) * (ux + 7u) + 117u;
    const uint32_t b = (uy + 11u) * (ux * 51379u + 667927u) + 5292037u;
    const uint32_t h = a * b + (uint32_t)MP_UI_GetRandomSeed() * 2134756169u;
    return (int)((h >> 16) & 0x7FFFu);
}

// ---------------------------------------------------------------------------
// Time
// ---------------------------------------------------------------------------

double MP_UI_GetActualTime(void) { return millis(Platform::timeOfDay()); }

double MP_UI_CalcTimeDifference(double start) { return MP_UI_GetActualTime() - start; }

void MP_UI_SetTime(void) { g_time = Platform::timeOfDay(); }

double MP_UI_GetTimeDifference(void)
{
    const Platform::TimeOfDay now = Platform::timeOfDay();
    return (double)(now.seconds - g_time.seconds) * 1000.0
           + (double)(now.microseconds - g_time.microseconds) / 1000.0;
}

// ---------------------------------------------------------------------------
// System queries
// ---------------------------------------------------------------------------

int MP_UI_getPossibleThreadsFromMemorySize(unsigned int width, unsigned int height,
                                           unsigned int bytesPerPixel)
{
    uint64_t bytes = 0;
    if (__builtin_mul_overflow((uint64_t)width, (uint64_t)height, &bytes)
        || __builtin_mul_overflow(bytes, (uint64_t)bytesPerPixel, &bytes))
        return 1; // larger than any memory
    if (bytes == 0)
        return 32;
    uint64_t available = 0;
    if (Platform::availableMemoryBytes(&available) != 0)
        return 1;
    if (available <= 65536u)
        return 1;
    const uint64_t fit = (available - 65536u) / bytes;
    return fit >= 32 ? 32 : (fit < 2 ? 1 : (int)fit);
}

int MP_UsableMemoryMB(int totalMB)
{
    double factor = 0.5;
    if (totalMB >= 65536)
        factor = 0.92;
    else if (totalMB >= 32768)
        factor = 0.85;
    else if (totalMB >= 16384)
        factor = 0.75;
    else if (totalMB >= 8192)
        factor = 0.65;
    const int usable = (int)((double)totalMB * factor);
    return usable < 1024 ? 1024 : usable;
}

int MP_UI_GetMemoryInformation(int *totalMB, int *usableMB)
{
    if (totalMB)
        *totalMB = 4095;
    if (usableMB)
        *usableMB = 2047;
    uint64_t bytes = 0;
    const int result = Platform::physicalMemoryBytes(&bytes);
    if (result < 0)
        return result;
    const uint64_t mb = bytes >> 20;
    const int total = mb > (uint64_t)INT32_MAX ? INT32_MAX : (int)mb;
    if (totalMB)
        *totalMB = total;
    if (usableMB)
        *usableMB = MP_UsableMemoryMB(total);
    return result;
}

int MP_UI_GetDiskSpaceInformationInGB(const char *path, double *totalGB, double *freeGB)
{
    double total = -1.0, free = -1.0;
    Platform::FileSystemStats fs;
    const int result = Platform::fileSystemStats(path, &fs) == 0 ? 0 : -1;
    if (result == 0) {
        const double gib = 1024.0 * 1024.0 * 1024.0;
        total = (double)fs.fragmentSize * (double)fs.totalBlocks / gib;
        free = (double)fs.fragmentSize * (double)fs.freeBlocks / gib;
    }
    if (totalGB)
        *totalGB = total;
    if (freeGB)
        *freeGB = free;
    return result;
}

float MP_UI_GetPreviewScalingFactorFromResolution(int refWidth, int refHeight, int width, int height)
{
    const int ref = refWidth > refHeight ? refWidth : refHeight;
    const int size = width > height ? width : height;
    if (ref <= 0)
        return 1.0f;
    return (float)size / (float)ref;
}

// ---------------------------------------------------------------------------
// Debug counters
// ---------------------------------------------------------------------------

void MP_C1C9_CLEAR(void)
{
    for (long long &c : MP_counters)
        c = 0;
}

void MP_C1C9_PRINT(void)
{
    if (!MP_UI_GetShowExecuteKernelOutput())
        return;
    for (int i = 0; i < 9; ++i)
        std::printf("c%d:%lld\r\n", i + 1, MP_counters[i]);
    std::fflush(stdout);
}

void MP_C1C9_ADD(int counter, long long amount)
{
    if (counter >= 1 && counter <= 9)
        MP_counters[counter - 1] += amount;
}

} // extern "C"
