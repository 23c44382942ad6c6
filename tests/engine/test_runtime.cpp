#include "MP_calc.h"
#include "MP_poolbytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Scratch buffer
// ---------------------------------------------------------------------------

class RuntimeScratchBuffer : public ::testing::Test
{
protected:
    void SetUp() override { MP_ClearBuffer(); }
    void TearDown() override { MP_ClearBuffer(); }
};

TEST_F(RuntimeScratchBuffer, GrowsOnlyAndReusesTheBlock)
{
    void *first = MP_UpdateBuffer(1000);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MP_GetBufferSize(), 1000u);
    std::memset(first, 0xAB, 1000);

    EXPECT_EQ(MP_UpdateBuffer(500), first);
    EXPECT_EQ(MP_UpdateBuffer(1000), first);
    EXPECT_EQ(MP_GetBufferSize(), 1000u);

    void *larger = MP_UpdateBuffer(2000);
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(MP_GetBufferSize(), 2000u);
    std::memset(larger, 0xCD, 2000); // the whole new size is usable
    EXPECT_EQ(MP_UpdateBuffer(1500), larger);

    MP_ClearBuffer();
    EXPECT_EQ(MP_GetBufferSize(), 0u);
}

TEST_F(RuntimeScratchBuffer, FailedRequestKeepsBlockAndSize)
{
    void *block = MP_UpdateBuffer(4096);
    ASSERT_NE(block, nullptr);

    EXPECT_EQ(MP_UpdateBuffer(SIZE_MAX / 2), nullptr);
    EXPECT_EQ(MP_GetBufferSize(), 4096u) << "the failed size must not be recorded";
    // A request within the kept size still gets the kept block.
    EXPECT_EQ(MP_UpdateBuffer(4096), block);

    // A request smaller than the failed one but larger than the kept block
    // allocates anew.
    void *next = MP_UpdateBuffer(8192);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(MP_GetBufferSize(), 8192u);
    std::memset(next, 0, 8192);
}

TEST_F(RuntimeScratchBuffer, FailedFirstRequestLeavesItEmpty)
{
    EXPECT_EQ(MP_UpdateBuffer(SIZE_MAX / 2), nullptr);
    EXPECT_EQ(MP_GetBufferSize(), 0u);
    void *block = MP_UpdateBuffer(64);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(MP_GetBufferSize(), 64u);
}

// Pool copies and fills cut the block into one band per task: odd sizes and
// sizes on either side of the pool threshold touch exactly their bytes.
TEST(RuntimePoolBytes, CopyAndFillTouchExactlyTheirBytes)
{
    MP_UI_Init("", 4);
    for (size_t bytes : {(size_t)0, (size_t)1, (size_t)4097, ((size_t)4 << 20) - 1, ((size_t)4 << 20) + 7,
                         ((size_t)9 << 20) + 3}) {
        SCOPED_TRACE(bytes);
        std::vector<unsigned char> source(bytes + 2), dest(bytes + 2, 0xEE);
        for (size_t i = 0; i < source.size(); ++i)
            source[i] = (unsigned char)(i * 131 + (i >> 12));
        MP_MT_CopyBytes(dest.data() + 1, source.data() + 1, bytes);
        EXPECT_EQ(dest.front(), 0xEE);
        EXPECT_EQ(dest.back(), 0xEE);
        EXPECT_TRUE(std::equal(dest.begin() + 1, dest.end() - 1, source.begin() + 1));
        MP_MT_FillBytes(dest.data() + 1, 0x5A, bytes);
        EXPECT_EQ(dest.front(), 0xEE);
        EXPECT_EQ(dest.back(), 0xEE);
        EXPECT_EQ((size_t)std::count(dest.begin() + 1, dest.end() - 1, 0x5A), bytes);
    }
    // A large block had with the huge-page advice is usable throughout.
    const size_t large = (size_t)13 << 20;
    auto *block = static_cast<unsigned char *>(MP_MallocLarge(large));
    ASSERT_NE(block, nullptr);
    MP_MT_FillBytes(block, 0x33, large);
    EXPECT_EQ(block[0], 0x33);
    EXPECT_EQ(block[large - 1], 0x33);
    std::free(block);
    MP_UI_Release();
}

// ---------------------------------------------------------------------------
// Texture table
// ---------------------------------------------------------------------------

class RuntimeTextures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_FreeTexturesData();
        MP_UI_InitTexturesData();
    }
    void TearDown() override { MP_UI_FreeTexturesData(); }
};

TEST_F(RuntimeTextures, SlotsOutsideTheTableAnswerMinusOneOrNull)
{
    for (int index : {-1, 1024, 5000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(MP_UI_GetTexturePointer(index), nullptr);
        EXPECT_EQ(MP_UI_GetTextureSizeX(index), -1);
        EXPECT_EQ(MP_UI_GetTextureSizeY(index), -1);
        EXPECT_EQ(MP_UI_GetTextureTyp(index), -1);
        EXPECT_EQ(MP_UI_GetTextureItemsize(index), -1);
        EXPECT_EQ(MP_UI_GetTextureNeeded(index), 0);
        // Setters leave everything alone.
        MP_UI_SetTextureNeeded(index, 1);
        EXPECT_EQ(MP_UI_GetTextureNeeded(index), 0);
        EXPECT_EQ(MP_UI_AllocTextureData(index, 10, 10, 6, 1), -1);
        MP_UI_SetTextureData(index, 10, 10, nullptr, 3);
        MP_UI_FreeTextureData(index);
    }
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    EXPECT_EQ(MP_UI_GetTextureSizeX(0), -1);
    EXPECT_EQ(MP_UI_GetTextureSizeX(1023), -1);
}

TEST_F(RuntimeTextures, AllocateAndFreeASlot)
{
    const double before = MP_UI_GetTextureMemory();
    ASSERT_EQ(MP_UI_AllocTextureData(7, 100, 50, 6, 2), 0);
    ASSERT_NE(MP_UI_GetTexturePointer(7), nullptr);
    std::memset(MP_UI_GetTexturePointer(7), 0x5A, 100 * 50 * 6);
    EXPECT_EQ(MP_UI_GetTextureMemory() - before, 30000.0);
    EXPECT_EQ(MP_UI_GetTextureSizeX(7), 100);
    EXPECT_EQ(MP_UI_GetTextureSizeY(7), 50);
    EXPECT_EQ(MP_UI_GetTextureTyp(7), 2);
    EXPECT_EQ(MP_UI_GetTextureItemsize(7), 6);

    for (int round = 0; round < 2; ++round) { // freeing twice changes nothing
        MP_UI_FreeTextureData(7);
        EXPECT_EQ(MP_UI_GetTexturePointer(7), nullptr);
        EXPECT_EQ(MP_UI_GetTextureSizeX(7), -1);
        EXPECT_EQ(MP_UI_GetTextureSizeY(7), -1);
        EXPECT_EQ(MP_UI_GetTextureTyp(7), -1);
        EXPECT_EQ(MP_UI_GetTextureItemsize(7), 0);
        EXPECT_EQ(MP_UI_GetTextureMemory(), before);
    }
}

TEST_F(RuntimeTextures, FailedAllocationLeavesTheSlotEmpty)
{
    ASSERT_EQ(MP_UI_AllocTextureData(3, 8, 8, 3, 1), 0);
    struct Case {
        int width, height, itemSize;
    } cases[] = {
        {1 << 30, 1 << 30, 6},        // 6 * 2^60 bytes: no memory for that
        {INT_MAX, INT_MAX, INT_MAX},  // does not fit 64 bits
        {0, 10, 6}, {10, -1, 6}, {10, 10, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(MP_UI_AllocTextureData(3, c.width, c.height, c.itemSize, 4), -1);
        EXPECT_EQ(MP_UI_GetTexturePointer(3), nullptr);
        EXPECT_EQ(MP_UI_GetTextureSizeX(3), -1);
        EXPECT_EQ(MP_UI_GetTextureSizeY(3), -1);
        EXPECT_EQ(MP_UI_GetTextureTyp(3), -1);
        EXPECT_EQ(MP_UI_GetTextureItemsize(3), 0);
        EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    }
}

TEST_F(RuntimeTextures, HandOverAndFreeAll)
{
    ASSERT_EQ(MP_UI_AllocTextureData(10, 4, 3, 6, 5), 0);
    MP_UI_SetTextureNeeded(10, 1);
    // The application converts to 8 bits and hands the new block over.
    std::free(MP_UI_GetTexturePointer(10));
    void *block = std::malloc(4 * 3 * 3);
    MP_UI_SetTextureData(10, 4, 3, block, 3);
    EXPECT_EQ(MP_UI_GetTexturePointer(10), block);
    EXPECT_EQ(MP_UI_GetTextureItemsize(10), 3);
    EXPECT_EQ(MP_UI_GetTextureTyp(10), 5);
    EXPECT_EQ(MP_UI_GetTextureNeeded(10), 1);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 36.0);

    ASSERT_EQ(MP_UI_AllocTextureData(1023, 2, 2, 6, 7), 0);
    MP_UI_FreeTexturesData();
    for (int slot : {10, 1023}) {
        EXPECT_EQ(MP_UI_GetTexturePointer(slot), nullptr);
        EXPECT_EQ(MP_UI_GetTextureSizeX(slot), -1);
        EXPECT_EQ(MP_UI_GetTextureSizeY(slot), -1);
    }
    EXPECT_EQ(MP_UI_GetTextureTyp(10), 5);
    EXPECT_EQ(MP_UI_GetTextureItemsize(10), 3);
    EXPECT_EQ(MP_UI_GetTextureTyp(1023), 7);
    EXPECT_EQ(MP_UI_GetTextureItemsize(1023), 6);
    EXPECT_EQ(MP_UI_GetTextureNeeded(10), 1);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);

    MP_UI_InitTexturesData();
    EXPECT_EQ(MP_UI_GetTextureNeeded(10), 0);
}

TEST(RuntimeTextureSampling, NearestSampleIsClampedToTheTexture)
{
    // 3 x 2 texture; element value = 10 * row + column.
    std::vector<float> rgb, grey;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const float v = 10.0f * y + x;
            rgb.insert(rgb.end(), {v, v + 0.25f, v + 0.5f});
            grey.push_back(v);
        }
    struct Case {
        float x, y, expected;
    } cases[] = {
        {0.0f, 0.0f, 0.0f}, {2.9f, 1.9f, 12.0f}, {-5.0f, 0.7f, 0.0f},
        {1.5f, 1.2f, 11.0f}, {99.0f, -3.0f, 2.0f}, {-0.9f, 7.0f, 10.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(MP_val2D(grey.data(), c.x, c.y, 3.0f, 2.0f), c.expected);
        const MP_RGBf s = MP_tex2D(rgb.data(), c.x, c.y, 3.9f, 2.2f);
        EXPECT_EQ(s.r, c.expected);
        EXPECT_EQ(s.g, c.expected + 0.25f);
        EXPECT_EQ(s.b, c.expected + 0.5f);
    }
    EXPECT_EQ(MP_val2D(grey.data(), 0.0f, 0.0f, 0.5f, 2.0f), 0.0f) << "an empty texture reads 0";
    EXPECT_EQ(MP_tex2D(nullptr, 1.0f, 1.0f, 3.0f, 2.0f).g, 0.0f);
}

// ---------------------------------------------------------------------------
// Sorting
// ---------------------------------------------------------------------------

using SortFn = void (*)(unsigned short *, int, int);

void insertionInclusive(unsigned short *v, int first, int last)
{
    MP_UI_insertionSort_ushort_single(v, first, last + 1);
}

TEST(RuntimeSorting, AllSortsAgreeWithTheStandardSort)
{
    const SortFn sorts[] = {MP_UI_quickSortInsertion_ushort_single, MP_UI_quickSort_ushort_single,
                            insertionInclusive};
    std::mt19937 rng(1234);
    for (int n : {1, 2, 15, 16, 17, 18, 100, 4097}) {
        std::vector<std::vector<unsigned short>> inputs(5, std::vector<unsigned short>(n));
        for (int i = 0; i < n; ++i) {
            inputs[0][i] = (unsigned short)i;                // sorted
            inputs[1][i] = (unsigned short)(65535 - i);      // reversed
            inputs[2][i] = 777;                              // all equal
            inputs[3][i] = (unsigned short)(rng() & 0xFFFF); // random
            inputs[4][i] = (unsigned short)(rng() % 4);      // many duplicates
        }
        for (const SortFn sort : sorts)
            for (const auto &input : inputs) {
                // Sort the middle of a padded copy: values outside [first, last] stay.
                std::vector<unsigned short> v(n + 4, 4242);
                std::copy(input.begin(), input.end(), v.begin() + 2);
                sort(v.data(), 2, n + 1);
                std::vector<unsigned short> expected = input;
                std::sort(expected.begin(), expected.end());
                ASSERT_TRUE(std::equal(expected.begin(), expected.end(), v.begin() + 2)) << "n=" << n;
                EXPECT_EQ(v[0], 4242);
                EXPECT_EQ(v[1], 4242);
                EXPECT_EQ(v[n + 2], 4242);
                EXPECT_EQ(v[n + 3], 4242);
            }
    }
}

TEST(RuntimeSorting, PartitionPlacesThePivot)
{
    unsigned short v[] = {50, 90, 10, 50, 70, 20, 60};
    const int p = MP_partition_ushort_single(v, 0, 6);
    EXPECT_EQ(v[p], 50);
    for (int i = 0; i < p; ++i)
        EXPECT_LE(v[i], 50);
    for (int i = p + 1; i < 7; ++i)
        EXPECT_GT(v[i], 50);
}

// ---------------------------------------------------------------------------
// Random numbers
// ---------------------------------------------------------------------------

class RuntimeRandom : public ::testing::Test
{
protected:
    void TearDown() override { MP_ResetSettingsToInitialValues(); }
};

TEST_F(RuntimeRandom, GlobalStreamSteps)
{
    MP_UI_SetRandomSeed(0);
    EXPECT_EQ(MP_rand(), 38);
    EXPECT_EQ(MP_UI_GetRandomSeed(), 2531011);

    MP_ResetSettingsToInitialValues();
    ASSERT_EQ(MP_UI_GetRandomSeed(), 2134756169);
    const uint32_t next = 2134756169u * 214013u + 2531011u;
    EXPECT_EQ(MP_rand(), (int)((next >> 16) & 0x7FFF));
    EXPECT_EQ((uint32_t)MP_UI_GetRandomSeed(), next);

    for (int i = 0; i < 10000; ++i) {
        const int r = MP_rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
    MP_UI_SetNewRandomSeed();
    EXPECT_GE(MP_UI_GetRandomSeed(), 0);
    EXPECT_LE(MP_UI_GetRandomSeed(), 32767);
}

TEST_F(RuntimeRandom, StreamsAreReproducibleFromTheirSeeds)
{
    auto draw = [](int stream, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i)
            out.push_back(MP_ArrayRand(stream));
        return out;
    };
    MP_UI_SetRandomSeed(305419896);
    const std::vector<int> global = {MP_rand(), MP_rand(), MP_rand()};
    MP_UI_SetRandomSeed(305419896);
    EXPECT_EQ((std::vector<int>{MP_rand(), MP_rand(), MP_rand()}), global);

    MP_UI_SetArrayRandomSeed(5, 1234);
    MP_UI_SetArrayRandomSeed(1023, 1234);
    const std::vector<int> a = draw(5, 50);
    // Interleaved drawing from another stream does not disturb stream 5.
    MP_UI_SetArrayRandomSeed(5, 1234);
    std::vector<int> b;
    for (int i = 0; i < 50; ++i) {
        b.push_back(MP_ArrayRand(5));
        MP_ArrayRand(6);
    }
    EXPECT_EQ(a, b);
    EXPECT_EQ(draw(1023, 50), a) << "same seed, same sequence in any stream";

    // The global stream and the indexed streams use the same step.
    MP_UI_SetRandomSeed(1234);
    EXPECT_EQ(MP_rand(), a[0]);

    // Indexes outside the table touch nothing.
    MP_UI_SetArrayRandomSeed(0, 77);
    MP_UI_SetArrayRandomSeed(-1, 99);
    MP_UI_SetArrayRandomSeed(1024, 99);
    EXPECT_EQ(MP_ArrayRand(-1), 0);
    EXPECT_EQ(MP_ArrayRand(1024), 0);
    EXPECT_EQ(MP_UI_GetArrayRandomSeed(-1), 0);
    EXPECT_EQ(MP_UI_GetArrayRandomSeed(0), 77);
}

TEST_F(RuntimeRandom, PositionHashIsStateless)
{
    MP_UI_SetRandomSeed(305419896);
    const int v = MP_randXY(12, 34);
    EXPECT_EQ(MP_UI_GetRandomSeed(), 305419896);
    EXPECT_EQ(MP_randXY(12, 34), v);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 32767);
    int differing = 0;
    for (int x = 0; x < 64; ++x)
        differing += MP_randXY(x, 34) != v;
    EXPECT_GT(differing, 56);
    MP_UI_SetRandomSeed(1);
    EXPECT_NE(MP_randXY(12, 34), v) << "the global state takes part in the hash";
}

// ---------------------------------------------------------------------------
// Math helpers
// ---------------------------------------------------------------------------

TEST(RuntimeMath, ScalarHelpers)
{
    const struct {
        float x;
        int expected;
    } rounding[] = {{2.5f, 3}, {-2.5f, -3}, {-0.4f, 0}, {0.49f, 0}, {1.5f, 2}, {-1.49f, -1}};
    for (const auto &c : rounding)
        EXPECT_EQ(MP_f2int(c.x), c.expected) << c.x;

    EXPECT_EQ(MP_iclamp(5, 0, 5), 5);
    EXPECT_EQ(MP_iclamp(-3, 0, 5), 0);
    EXPECT_EQ(MP_iclamp(9, 0, 5), 5);
    EXPECT_EQ(MP_clamp(7.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(MP_clamp(-7.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(MP_sign(-0.0f), 0.0f);
    EXPECT_EQ(MP_sign(0.0f), 0.0f);
    EXPECT_EQ(MP_sign(3.0f), 1.0f);
    EXPECT_EQ(MP_sign(-1e-30f), -1.0f);
    EXPECT_EQ(MP_fabs(-2.0f), 2.0f);
    EXPECT_FALSE(std::signbit(MP_fabs(-0.0f)));
    EXPECT_EQ(MP_min(1.0f, 2.0f), 1.0f);
    EXPECT_EQ(MP_max(1.0f, 2.0f), 2.0f);
    EXPECT_EQ(MP_imin(-4, 2), -4);
    EXPECT_EQ(MP_imax(-4, 2), 2);
    float a = 1.0f, b = 2.0f;
    MP_swapf(&a, &b);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(MP_log2(8.0f), 3.0f);
    EXPECT_FLOAT_EQ(MP_logb(81.0f, 3.0f), 4.0f);
}

TEST(RuntimeMath, VectorHelpers)
{
    const MP_RGBf zero = {0.0f, 0.0f, 0.0f};
    const MP_RGBf n = MP_normalize(zero);
    EXPECT_EQ(n.r, 0.57735f);
    EXPECT_EQ(n.g, 0.57735f);
    EXPECT_EQ(n.b, 0.57735f);
    const MP_RGBf v = MP_normalize(MP_RGBf{3.0f, 0.0f, 4.0f});
    EXPECT_FLOAT_EQ(v.r, 0.6f);
    EXPECT_FLOAT_EQ(v.b, 0.8f);
    EXPECT_EQ(MP_length(MP_RGBf{3.0f, 0.0f, 4.0f}), 5.0f);
    EXPECT_EQ(MP_dot(MP_RGBf{1, 2, 3}, MP_RGBf{4, 5, 6}), 32.0f);

    MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
    EXPECT_EQ(MP_dotLum(MP_RGBf{1.0f, 0.5f, 0.0f}), 0.5f);
    MP_ResetSettingsToInitialValues();
}

// ---------------------------------------------------------------------------
// Time and system queries
// ---------------------------------------------------------------------------

TEST(RuntimeSystem, UsableMemoryShare)
{
    const struct {
        int total, usable;
    } cases[] = {{16384, 12288}, {1024, 1024}, {4000, 2000}, {8191, 4095}, {8192, 5324},
                 {32768, 27852}, {65536, 60293}, {0, 1024}};
    for (const auto &c : cases)
        EXPECT_EQ(MP_UsableMemoryMB(c.total), c.usable) << c.total;
}

TEST(RuntimeSystem, MemoryInformation)
{
    int total = 0, usable = 0;
    EXPECT_EQ(MP_UI_GetMemoryInformation(&total, &usable), 0);
    EXPECT_GT(total, 0);
    EXPECT_EQ(usable, MP_UsableMemoryMB(total));
    EXPECT_EQ(MP_UI_GetMemoryInformation(nullptr, nullptr), 0);
    EXPECT_EQ(MP_UI_GetMemoryInformation(&total, nullptr), 0);
}

TEST(RuntimeSystem, PossibleThreadsStayWithinOneTo32)
{
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(6000, 4000, 0), 32);
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(0, 4000, 6), 32);
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(64, 48, 6), 32);
    // 2^32 * 2^32 * 2^32 does not fit 64 bits; 2^48 bytes fit no memory.
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(UINT_MAX, UINT_MAX, UINT_MAX), 1);
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(65536, 65536, 65536), 1);
    const int n = MP_UI_getPossibleThreadsFromMemorySize(6000, 4000, 6);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 32);
}

TEST(RuntimeSystem, DiskSpace)
{
    double total = 0, free = 0;
    EXPECT_EQ(MP_UI_GetDiskSpaceInformationInGB("/no/such/folder/anywhere", &total, &free), -1);
    EXPECT_EQ(total, -1.0);
    EXPECT_EQ(free, -1.0);
    EXPECT_EQ(MP_UI_GetDiskSpaceInformationInGB(nullptr, &total, &free), -1);

    ASSERT_EQ(MP_UI_GetDiskSpaceInformationInGB("/", &total, &free), 0);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(free, 0.0);
    EXPECT_LE(free, total);
}

TEST(RuntimeSystem, PreviewScalingFactor)
{
    EXPECT_EQ(MP_UI_GetPreviewScalingFactorFromResolution(6000, 4000, 1500, 1000), 0.25f);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactorFromResolution(3000, 4000, 300, 400), 0.1f);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactorFromResolution(0, 0, 300, 400), 1.0f);
}

TEST(RuntimeSystem, TimeInMilliseconds)
{
    const double start = MP_UI_GetActualTime();
    EXPECT_GT(start, 1.5e12); // milliseconds since 1970, after 2017
    MP_UI_SetTime();
    const double d = MP_UI_GetTimeDifference();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 60000.0);
    EXPECT_GE(MP_UI_CalcTimeDifference(start), 0.0);
}

TEST(RuntimeSystem, DebugCountersPrintOnlyWithKernelOutput)
{
    MP_C1C9_CLEAR();
    MP_C1C9_ADD(1, 5);
    MP_C1C9_ADD(9, -2);
    MP_C1C9_ADD(10, 1); // no such counter
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    MP_C1C9_PRINT();
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown, "c1:5\r\nc2:0\r\nc3:0\r\nc4:0\r\nc5:0\r\nc6:0\r\nc7:0\r\nc8:0\r\nc9:-2\r\n");
    MP_UI_SetShowExecuteKernelOutput(0);
    testing::internal::CaptureStdout();
    MP_C1C9_PRINT();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    MP_ResetSettingsToInitialValues();
    MP_C1C9_CLEAR();
}

} // namespace
