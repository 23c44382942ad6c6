#include "platform/system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

uint64_t meminfoKiB(const std::string &key)
{
    std::ifstream in("/proc/meminfo");
    std::string name;
    uint64_t value = 0;
    std::string unit;
    while (in >> name >> value) {
        std::getline(in, unit);
        if (name == key + ":")
            return value;
    }
    return 0;
}

TEST(PlatformSystem, PhysicalMemoryMatchesTheKernel)
{
    uint64_t bytes = 0;
    ASSERT_EQ(Platform::physicalMemoryBytes(&bytes), 0);
    const uint64_t kib = meminfoKiB("MemTotal");
    ASSERT_GT(kib, 0u);
    EXPECT_NEAR(static_cast<double>(bytes), static_cast<double>(kib) * 1024.0, 1024.0 * 1024.0);
}

TEST(PlatformSystem, AvailableMemoryIsWithinPhysicalMemory)
{
    uint64_t total = 0, available = 0;
    ASSERT_EQ(Platform::physicalMemoryBytes(&total), 0);
    ASSERT_EQ(Platform::availableMemoryBytes(&available), 0);
    EXPECT_GT(available, 0u);
    EXPECT_LE(available, total);
}

TEST(PlatformSystem, FileSystemStatistics)
{
    Platform::FileSystemStats fs;
    ASSERT_EQ(Platform::fileSystemStats("/", &fs), 0);
    EXPECT_GT(fs.fragmentSize, 0u);
    EXPECT_GT(fs.totalBlocks, 0u);
    EXPECT_LE(fs.freeBlocks, fs.totalBlocks);

    Platform::FileSystemStats untouched;
    untouched.totalBlocks = 42;
    for (const char *bad : {"/no/such/folder/anywhere", "", static_cast<const char *>(nullptr)}) {
        EXPECT_LT(Platform::fileSystemStats(bad, &untouched), 0);
        EXPECT_EQ(untouched.totalBlocks, 42u);
    }
}

TEST(PlatformSystem, TimeOfDayFollowsTheSystemClock)
{
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const Platform::TimeOfDay t = Platform::timeOfDay();
    EXPECT_GE(t.microseconds, 0);
    EXPECT_LT(t.microseconds, 1000000);
    const int64_t us = t.seconds * 1000000 + t.microseconds;
    EXPECT_LT(std::llabs(us - now), 5 * 1000000LL);
}

} // namespace
