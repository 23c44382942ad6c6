#include "core/kernelthreads.h"

#include <QtConcurrent/QtConcurrentRun>

QVarLengthArray<QFuture<void>, 256> CKernelThreads::s_FutureList;

#if defined(__SANITIZE_THREAD__)
// Qt's thread pool hands a task over and reports it finished through locks
// of its own that ThreadSanitizer does not see (Qt is not built with it): the
// sanitizer is told of both steps here, or every buffer a task reads would
// count as a race with the thread that filled it.
extern "C" void __tsan_acquire(void *address);
extern "C" void __tsan_release(void *address);

namespace {
char g_handOver;
char g_finished;
} // namespace

void CKernelThreads::AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    __tsan_release(&g_handOver);
    QFuture<void> future = QtConcurrent::run([task, params] {
        __tsan_acquire(&g_handOver);
        task(params);
        __tsan_release(&g_finished);
    });
#else
void CKernelThreads::AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    QFuture<void> future = QtConcurrent::run(task, params);
#endif
    if (s_FutureList.size() == s_FutureList.capacity())
        s_FutureList.reserve(s_FutureList.size() * 2);
    s_FutureList.append(future);
}

void CKernelThreads::WaitTasks()
{
    // The size is read anew after each wait: one wait covers every task
    // queued since the previous one.
    for (qsizetype i = 0; i < s_FutureList.size(); ++i)
        s_FutureList[i].waitForFinished();
    s_FutureList.clear();
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(&g_finished);
#endif
}

extern "C" void C_AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return;
    CKernelThreads::AddTask(task, params);
}

extern "C" void C_WaitTasks(void) { CKernelThreads::WaitTasks(); }
