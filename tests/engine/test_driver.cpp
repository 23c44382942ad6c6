// The cutting of passes into tasks and the other driver conventions.
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

namespace {

std::mutex g_mutex;
std::vector<TaskFuncParams> g_tasks;

void recordTask(TaskFuncParams p)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_tasks.push_back(p);
}

std::vector<std::pair<int, int>> sortedRanges()
{
    std::vector<std::pair<int, int>> r;
    for (const auto &t : g_tasks)
        r.emplace_back(t.starty, t.endy);
    std::sort(r.begin(), r.end());
    return r;
}

// Every index of [0, n) covered exactly once by the recorded ranges.
void expectCoverage(int n)
{
    std::vector<int> hits(n, 0);
    for (const auto &t : g_tasks)
        for (int y = t.starty; y < t.endy; ++y)
            ++hits[y];
    for (int y = 0; y < n; ++y)
        ASSERT_EQ(hits[y], 1) << "index " << y;
}

class CuttingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_tasks.clear();
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override { MP_UI_SetIdealThreadCount(4); }
};

TEST_F(CuttingTest, FewerRowsThanThreadsQueueOnlyNonEmptyBands)
{
    MP_UI_SetIdealThreadCount(8);
    MP_RunRowBands(recordTask, TaskFuncParams{}, 0, 3);
    ASSERT_EQ(g_tasks.size(), 3u);
    const auto r = sortedRanges();
    EXPECT_EQ(r[0], std::make_pair(0, 1));
    EXPECT_EQ(r[1], std::make_pair(1, 2));
    EXPECT_EQ(r[2], std::make_pair(2, 3));
}

TEST_F(CuttingTest, EmptyRangeQueuesNothing)
{
    MP_UI_SetIdealThreadCount(8);
    MP_RunRowBands(recordTask, TaskFuncParams{}, 5, 5);
    EXPECT_TRUE(g_tasks.empty());
}

TEST_F(CuttingTest, OneThreadGivesOneTask)
{
    MP_UI_SetIdealThreadCount(1);
    MP_RunRowBands(recordTask, TaskFuncParams{}, 10, 1000);
    ASSERT_EQ(g_tasks.size(), 1u);
    EXPECT_EQ(g_tasks[0].starty, 10);
    EXPECT_EQ(g_tasks[0].endy, 1000);
}

TEST_F(CuttingTest, BandsAndTablesCoverTheirRangeOnce)
{
    for (int threads : {1, 3, 7, 8, 13}) {
        MP_UI_SetIdealThreadCount(threads);
        g_tasks.clear();
        MP_RunRowBands(recordTask, TaskFuncParams{}, 0, 4001);
        expectCoverage(4001);
        EXPECT_LE((int)g_tasks.size(), threads);
        g_tasks.clear();
        MP_RunTableRanges(recordTask, TaskFuncParams{}, 65536);
        expectCoverage(65536);
    }
}

TEST_F(CuttingTest, MainRowBlocksCoverEveryRowOnce)
{
    for (int threads : {1, 4, 8}) {
        for (int height : {1, 63, 64 * 4, 1000, 4000}) {
            MP_UI_SetIdealThreadCount(threads);
            g_tasks.clear();
            MP_RunMainRowBlocks(recordTask, TaskFuncParams{}, height, 64, 1);
            expectCoverage(height);
        }
    }
}

TEST_F(CuttingTest, ShortImageRunsAsOneBlockOfBands)
{
    MP_UI_SetIdealThreadCount(4);
    MP_RunMainRowBlocks(recordTask, TaskFuncParams{}, 200, 64, 1);
    EXPECT_EQ(g_tasks.size(), 4u);
}

// 1537 rows in 6 blocks of 4 bands: the last sum falls a row short in
// single precision, and the last band still ends at the height.
TEST_F(CuttingTest, LastMainBandEndsAtTheHeight)
{
    for (auto [threads, height] : {std::pair{4, 1537}, {1, 385}}) {
        MP_UI_SetIdealThreadCount(threads);
        g_tasks.clear();
        MP_RunMainRowBlocks(recordTask, TaskFuncParams{}, height, 64, 0);
        EXPECT_EQ(g_tasks.size(), (size_t)(6 * threads));
        EXPECT_EQ(sortedRanges().back().second, height);
        expectCoverage(height);
    }
}

// Bands of T pieces: the afterBand call follows every band's wait, pieces
// carry their slot within the band, and the last piece ends at the height.
TEST_F(CuttingTest, BandPiecesCoverEveryRowOnce)
{
    for (auto [threads, height, bands] : {std::tuple{1, 385, 6}, {4, 1537, 6}, {8, 5, 2}, {3, 1000, 7}}) {
        MP_UI_SetIdealThreadCount(threads);
        g_tasks.clear();
        std::vector<std::pair<int, size_t>> after; // band, tasks queued by then
        auto record = [](int band, void *context) {
            static_cast<std::vector<std::pair<int, size_t>> *>(context)->emplace_back(band, g_tasks.size());
        };
        MP_RunRowBandPieces(recordTask, TaskFuncParams{}, height, bands, record, &after);
        expectCoverage(height);
        EXPECT_EQ(sortedRanges().back().second, height);
        ASSERT_EQ(after.size(), (size_t)bands);
        for (int b = 0; b < bands; ++b)
            EXPECT_EQ(after[b].first, b);
        EXPECT_EQ(after.back().second, g_tasks.size());
        for (const auto &t : g_tasks) {
            EXPECT_EQ(t.parts, threads);
            EXPECT_TRUE(t.part >= 0 && t.part < threads);
        }
        if (threads == 1)
            EXPECT_EQ(g_tasks.size(), (size_t)bands);
    }
}

// The block loop with a band limit: 100 tasks still set the block count
// (12800 / 6400 = 2 blocks) but a block holds 64 numbered bands; after a
// block the caller may stop the loop.
TEST_F(CuttingTest, RowBlocksLimitNumberAndStop)
{
    MP_UI_SetIdealThreadCount(100);
    struct Seen {
        std::vector<std::pair<int, int>> blocks; // block, end row
        size_t tasks = 0;
        bool stopAfterFirst = false;
    } seen;
    MP_RowBlockOptions options{};
    options.rowsPerTask = 64;
    options.maxBands = 64;
    options.numbered = 1;
    options.afterBlock = [](int block, int end, void *context) {
        auto &s = *static_cast<Seen *>(context);
        s.blocks.emplace_back(block, end);
        s.tasks = g_tasks.size();
        return s.stopAfterFirst ? 0 : 1;
    };
    options.context = &seen;
    MP_RunRowBlocks(recordTask, TaskFuncParams{}, 12800, &options);
    expectCoverage(12800);
    ASSERT_EQ(g_tasks.size(), 128u);
    EXPECT_EQ(seen.blocks, (std::vector<std::pair<int, int>>{{0, 6400}, {1, 12800}}));
    std::vector<int> parts(64, 0);
    for (const auto &t : g_tasks) {
        EXPECT_EQ(t.parts, 64);
        ASSERT_TRUE(t.part >= 0 && t.part < 64);
        ++parts[t.part];
        EXPECT_EQ(t.endy - t.starty, 100);
    }
    EXPECT_EQ(parts, std::vector<int>(64, 2));

    g_tasks.clear();
    seen = Seen{};
    seen.stopAfterFirst = true;
    MP_RunRowBlocks(recordTask, TaskFuncParams{}, 12800, &options);
    EXPECT_EQ(seen.blocks.size(), 1u);
    EXPECT_EQ(g_tasks.size(), 64u);
    EXPECT_EQ(sortedRanges().back().second, 6400);
}

TEST_F(CuttingTest, ColumnBlocksInterleaveEveryColumnOnce)
{
    MP_UI_SetIdealThreadCount(4);
    const int width = 1000; // trunc(1000 / (4 * 64)) = 3 blocks, times the multiplier
    for (int multiplier : {1, 5}) {
        g_tasks.clear();
        MP_RunMainColumnBlocks(recordTask, TaskFuncParams{}, width, 10, multiplier, 1);
        EXPECT_EQ(g_tasks.size(), (size_t)(3 * multiplier * 4));
        std::vector<int> hits(width, 0);
        for (const auto &t : g_tasks) {
            EXPECT_EQ(t.parts, 4);
            EXPECT_EQ(t.starty, 0);
            EXPECT_EQ(t.endy, 10);
            for (int x = t.startx; x < t.endx; x += t.parts)
                ++hits[x];
        }
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(hits[x], 1) << x;
    }
}

TEST_F(CuttingTest, ColumnSplitNumbersTheTasks)
{
    MP_UI_SetIdealThreadCount(5);
    MP_RunColumnSplit(recordTask, TaskFuncParams{});
    ASSERT_EQ(g_tasks.size(), 5u);
    std::vector<int> parts;
    for (const auto &t : g_tasks) {
        EXPECT_EQ(t.parts, 5);
        parts.push_back(t.part);
    }
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(DriverConventions, FullOrReducedPass)
{
    static MP_Params p{};
    p.p[3][0] = 0;
    p.p[3][1] = 100;
    EXPECT_EQ(MP_UseFullPass(&p, 3), 0);
    p.p[3][1] = 99;
    EXPECT_EQ(MP_UseFullPass(&p, 3), 1);
    p.p[3][1] = 100;
    p.p[3][0] = 2;
    EXPECT_EQ(MP_UseFullPass(&p, 3), 1);
    p.p[3][0] = 0;
    p.geometry_needed = 1;
    EXPECT_EQ(MP_UseFullPass(&p, 3), 1);
}

TEST(DriverConventions, LoopStep)
{
    static MP_Params p{};
    p.cpu_loopstep_mulitplier = 1.0f * 0.65f * 17.5f; // 11.375
    EXPECT_EQ(MP_calcLoopstep(1, 50, &p), 5);
    EXPECT_EQ(MP_calcLoopstep(1, 0, &p), 1);
    p.cpu_loopstep_mulitplier = 0.0f; // guarded: no division by zero
    EXPECT_EQ(MP_calcLoopstep(1, 50, &p), 51);
}

TEST(DriverConventions, SuperquadricTable)
{
    static MP_Params p{};
    p.kernel_exponent = 1.0f;
    MP_setKernelSuperquadricTable(3, &p);
    EXPECT_EQ(p.lx[500], 3);
    EXPECT_EQ(p.lx[499], 3);
    EXPECT_EQ(p.lx[501], 3);
    EXPECT_EQ(p.lx[498], 3);
    EXPECT_EQ(p.lx[502], 3);
    EXPECT_EQ(p.lx[497], 1);
    EXPECT_EQ(p.lx[503], 1);
    EXPECT_EQ(p.lx[496], 0);
    EXPECT_EQ(p.lx_max, 3);

    p.kernel_exponent = 4.0f;
    MP_setKernelSuperquadricTable(5, &p);
    EXPECT_EQ(p.lx[500], 5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(p.lx[500 + i], 1) << i;
        EXPECT_EQ(p.lx[500 - i], 1) << i;
    }

    MP_setKernelSuperquadricTable(600, &p);
    EXPECT_EQ(p.lx_max, 501);
    for (short v : p.lx)
        ASSERT_EQ(v, 0);
}

} // namespace
