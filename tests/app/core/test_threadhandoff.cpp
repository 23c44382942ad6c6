// Hand-overs through Qt's own locks. In the thread-sanitizer build these are
// the cases that reported races (and a mutex held twice) before the
// hand-overs were declared; in every build they check the waits themselves.
#include "core/threadhandoff.h"

#include <gtest/gtest.h>

#include <QMutexLocker>

#include <vector>

namespace {

// Two threads take turns through one QMutex and one QWaitCondition; the
// counter and the log are plain data guarded by the mutex.
TEST(ThreadHandOffTest, TurnsThroughAWaitConditionKeepTheGuardedData)
{
    constexpr int kTurns = 500;
    QMutex mutex;
    QWaitCondition turned;
    int counter = 0;
    std::vector<int> log;
    auto player = [&](int parity) {
        for (int i = 0; i < kTurns; ++i) {
            QMutexLocker lock(&mutex);
            while (counter % 2 != parity)
                ThreadHandOff::wait(turned, mutex, QDeadlineTimer(1000));
            log.push_back(counter);
            ++counter;
            turned.wakeAll();
        }
    };
    QThread *odd = QThread::create(player, 1);
    odd->start();
    player(0);
    ThreadHandOff::join(odd);
    delete odd;
    ASSERT_EQ(counter, 2 * kTurns);
    for (int i = 0; i < 2 * kTurns; ++i)
        ASSERT_EQ(log[size_t(i)], i);
}

// Results a thread wrote are read after join(), also when the thread ended
// long before (Qt's wait() then returns without waiting).
class Producer : public QThread
{
public:
    std::vector<int> values;

protected:
    void run() override
    {
        const ThreadHandOff::FinishMark end(this);
        for (int i = 0; i < 1000; ++i)
            values.push_back(i * i);
    }
};

TEST(ThreadHandOffTest, JoinSeesWhatTheThreadWroteWhetherOrNotItStillRan)
{
    for (int round = 0; round < 20; ++round) {
        Producer producer;
        producer.start();
        if (round % 2 == 1)
            while (!producer.isFinished())
                QThread::usleep(50);
        ThreadHandOff::join(&producer);
        ASSERT_EQ(producer.values.size(), 1000u);
        EXPECT_EQ(producer.values[999], 999 * 999);
    }
}

TEST(ThreadHandOffTest, JoinWithADeadlineReportsAThreadStillRunning)
{
    QMutex mutex;
    QWaitCondition release;
    bool go = false;
    QThread *blocked = QThread::create([&] {
        QMutexLocker lock(&mutex);
        while (!go)
            ThreadHandOff::wait(release, mutex);
        ThreadHandOff::finished(QThread::currentThread());
    });
    blocked->start();
    EXPECT_FALSE(ThreadHandOff::join(blocked, QDeadlineTimer(20)));
    {
        QMutexLocker lock(&mutex);
        go = true;
        release.wakeAll();
    }
    EXPECT_TRUE(ThreadHandOff::join(blocked, QDeadlineTimer(10000)));
    delete blocked;
}

} // namespace
