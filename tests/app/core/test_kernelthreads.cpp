#include "core/kernelthreads.h"
#include "kernels/tone/MP_tone.h"
#include "MP_calc.h"
#include "MP_imagepasses.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

std::atomic<int> g_done{0};
std::mutex g_mutex;
std::vector<int> g_seen;

void slowTask(TaskFuncParams p)
{
    QThread::usleep(200 + (p.starty % 7) * 50);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_seen.push_back(p.starty);
    }
    g_done.fetch_add(1);
}

class TaskPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_done = 0;
        g_seen.clear();
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override { MP_UI_SetIsCalculatingCancelRequest(0); }
};

TEST_F(TaskPoolTest, ThreeHundredTasksGrowTheListAndOneWaitCoversAll)
{
    EXPECT_EQ(CKernelThreads::PendingCount(), 0);
    TaskFuncParams p{};
    for (int i = 0; i < 300; ++i) {
        p.starty = i;
        C_AddTask(slowTask, p);
    }
    EXPECT_GE(CKernelThreads::Capacity(), 512);
    C_WaitTasks();
    EXPECT_EQ(g_done.load(), 300);
    EXPECT_EQ(CKernelThreads::PendingCount(), 0);
    EXPECT_GE(CKernelThreads::Capacity(), 512); // capacity is kept
    std::sort(g_seen.begin(), g_seen.end());
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(g_seen[i], i);
}

TEST_F(TaskPoolTest, CancelRequestDropsTasksAndTheWaitReturnsAtOnce)
{
    MP_UI_SetIsCalculatingCancelRequest(1);
    TaskFuncParams p{};
    for (int i = 0; i < 10; ++i)
        C_AddTask(slowTask, p);
    EXPECT_EQ(CKernelThreads::PendingCount(), 0);
    C_WaitTasks();
    EXPECT_EQ(g_done.load(), 0);

    MP_UI_SetIsCalculatingCancelRequest(0); // what every operator-stack run does
    C_AddTask(slowTask, p);
    C_WaitTasks();
    EXPECT_EQ(g_done.load(), 1);
}

// The window weights are cut into one piece per thread; on the pool the
// pieces run at once, so two pieces writing one row is a race (reported
// under the thread sanitizer) even where both write the same value.
TEST_F(TaskPoolTest, WindowWeightPiecesOnThePoolFillEveryRowOnce)
{
    MP_BuildLookupTables();
    const int threads = MP_UI_GetIdealThreadCount();
    for (const int n : {3, 8, 13}) {
        MP_UI_SetIdealThreadCount(n);
        for (const int radius : {1, 2, 6, 40}) {
            const float factor = 65535.0f / (float)(2 * radius * radius);
            std::fill(localexp, localexp + MP_LOCALEXP_SIDE * MP_LOCALEXP_SIDE, -1.0f);
            MP_RunWindowWeightPass(radius, factor);
            for (int i = -radius; i <= radius; ++i)
                for (int j = -radius; j <= radius; ++j)
                    ASSERT_EQ(MP_LocalexpRow(i)[j],
                              MP_exp_table[std::min(65535, (int)((float)(i * i + j * j) * factor))])
                        << n << " threads, radius " << radius << ": " << i << "," << j;
            EXPECT_EQ(MP_LocalexpRow(radius + 1)[0], -1.0f);
        }
    }
    MP_UI_SetIdealThreadCount(threads);
}

TEST_F(TaskPoolTest, EmptyWaitReturns)
{
    C_WaitTasks();
    EXPECT_EQ(CKernelThreads::PendingCount(), 0);
}

} // namespace
