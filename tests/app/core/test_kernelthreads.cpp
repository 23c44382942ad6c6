#include "core/kernelthreads.h"
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <QThread>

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

TEST_F(TaskPoolTest, EmptyWaitReturns)
{
    C_WaitTasks();
    EXPECT_EQ(CKernelThreads::PendingCount(), 0);
}

} // namespace
