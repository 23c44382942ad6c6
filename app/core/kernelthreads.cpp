#include "core/kernelthreads.h"

#include "core/threadhandoff.h"

#include <QtConcurrent/QtConcurrentRun>

QVarLengthArray<QFuture<void>, 256> CKernelThreads::s_FutureList;

namespace {
// Sanitizer keys of the hand-over to the pool and of the tasks' ends.
char g_handOver;
char g_finished;
} // namespace

void CKernelThreads::AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    // Qt's pool hands a task over and reports it finished through locks of
    // its own: the sanitizer is told of both steps. The task object Qt builds
    // here and deletes on the pool's thread is Qt's business alone, so this
    // thread's writes while it is built are not recorded.
    ThreadHandOff::release(&g_handOver);
    QFuture<void> future = [task, params] {
        const ThreadHandOff::UnrecordedScope qtTaskObject;
        return QtConcurrent::run([task, params] {
            ThreadHandOff::acquire(&g_handOver);
            task(params);
            ThreadHandOff::release(&g_finished);
        });
    }();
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
    ThreadHandOff::acquire(&g_finished);
}

extern "C" void C_AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return;
    CKernelThreads::AddTask(task, params);
}

extern "C" void C_WaitTasks(void) { CKernelThreads::WaitTasks(); }
