// Hand-overs between threads that pass through Qt's own locks.
//
// Qt from the distribution is not built with ThreadSanitizer: its mutexes
// lock and unlock through futexes the sanitizer never sees. Where our data
// crosses threads through such a lock (a task queued on Qt's thread pool, a
// QWaitCondition that releases and retakes our QMutex inside Qt, a QThread
// waited for after it ended) the sanitizer is told of the hand-over here.
// In every other build these are empty inline functions.
#ifndef TAVINOR_THREADHANDOFF_H
#define TAVINOR_THREADHANDOFF_H

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <utility>

#if defined(__SANITIZE_THREAD__)
#define TAVINOR_THREAD_SANITIZER 1
#include <sanitizer/tsan_interface.h>
extern "C" {
void __tsan_ignore_thread_begin(void);
void __tsan_ignore_thread_end(void);
}
#endif

namespace ThreadHandOff {

// Everything the calling thread wrote before release(key) is visible to a
// thread after its acquire(key).
inline void release(const void *key)
{
#ifdef TAVINOR_THREAD_SANITIZER
    __tsan_release(const_cast<void *>(key));
#else
    (void)key;
#endif
}

inline void acquire(const void *key)
{
#ifdef TAVINOR_THREAD_SANITIZER
    __tsan_acquire(const_cast<void *>(key));
#else
    (void)key;
#endif
}

// For its scope the sanitizer does not record the calling thread's memory
// accesses (locks still count). Only for the hand-over of an object that
// Qt's own code creates here and destroys on another thread.
class UnrecordedScope
{
public:
    UnrecordedScope()
    {
#ifdef TAVINOR_THREAD_SANITIZER
        __tsan_ignore_thread_begin();
#endif
    }
    ~UnrecordedScope()
    {
#ifdef TAVINOR_THREAD_SANITIZER
        __tsan_ignore_thread_end();
#endif
    }
    UnrecordedScope(const UnrecordedScope &) = delete;
    UnrecordedScope &operator=(const UnrecordedScope &) = delete;
};

// condition.wait(&mutex, deadline) with the caller holding mutex. Qt
// releases and retakes the mutex inside its library, where the sanitizer
// cannot see it; without telling it, the waiting thread still holds the
// mutex in its eyes while another thread takes it.
inline bool wait(QWaitCondition &condition, QMutex &mutex, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever))
{
#ifdef TAVINOR_THREAD_SANITIZER
    __tsan_mutex_pre_unlock(&mutex, 0);
    __tsan_mutex_post_unlock(&mutex, 0);
    const bool woken = condition.wait(&mutex, deadline);
    __tsan_mutex_pre_lock(&mutex, 0);
    __tsan_mutex_post_lock(&mutex, 0, 0);
    return woken;
#else
    return condition.wait(&mutex, deadline);
#endif
}

// A QThread's end: the thread calls finished(this) as the last step of its
// run(); whoever waited for it with join(thread) sees all it wrote. Qt's
// own wait() says nothing when the thread had already ended.
inline void finished(const QThread *thread) { release(thread); }

inline void join(QThread *thread)
{
    thread->wait();
    acquire(thread);
}

inline bool join(QThread *thread, QDeadlineTimer deadline)
{
    const bool ended = thread->wait(deadline);
    if (ended)
        acquire(thread);
    return ended;
}

// Marks the end of run() when it goes out of scope, whichever way run() ends.
class FinishMark
{
public:
    explicit FinishMark(const QThread *thread) : m_pThread(thread) {}
    ~FinishMark() { finished(m_pThread); }
    FinishMark(const FinishMark &) = delete;
    FinishMark &operator=(const FinishMark &) = delete;

private:
    const QThread *m_pThread;
};

// The key of calls posted to another thread's event loop. Qt's event queue
// of a thread is one lock: whatever a thread wrote before posting, the
// receiving thread sees in every event it handles after that.
inline char g_postKey;

// A queued signal from a worker to the GUI thread: the worker calls
// signalSent() before it emits, the slot signalReceived() before it reads
// what the worker handed over.
inline void signalSent() { release(&g_postKey); }
inline void signalReceived() { acquire(&g_postKey); }

// QMetaObject::invokeMethod(target, call, type) from another thread, queued
// or blocking. Qt builds the call's holder here and deletes it on the
// receiving thread: this thread's writes to it are not recorded.
template <typename F> bool post(QObject *target, F &&call, Qt::ConnectionType type)
{
    release(&g_postKey);
    bool posted = false;
    {
        const UnrecordedScope qtEvent;
        posted = QMetaObject::invokeMethod(
            target,
            [call = std::forward<F>(call)]() mutable {
                acquire(&g_postKey);
                call();
                release(&g_postKey);
            },
            type);
    }
    acquire(&g_postKey); // a blocking call's results
    return posted;
}

} // namespace ThreadHandOff

#endif
