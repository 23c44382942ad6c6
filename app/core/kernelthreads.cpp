#include "core/kernelthreads.h"

#include <QtConcurrent/QtConcurrentRun>

QVarLengthArray<QFuture<void>, 256> CKernelThreads::s_FutureList;

void CKernelThreads::AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    QFuture<void> future = QtConcurrent::run(task, params);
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
}

extern "C" void C_AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return;
    CKernelThreads::AddTask(task, params);
}

extern "C" void C_WaitTasks(void) { CKernelThreads::WaitTasks(); }
