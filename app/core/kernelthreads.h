// The task pool behind the engine's C_AddTask / C_WaitTasks.
#ifndef TAVINOR_KERNELTHREADS_H
#define TAVINOR_KERNELTHREADS_H

#include "MP_calc.h"

#include <QFuture>
#include <QVarLengthArray>

// Static members only; never instantiated. Tasks run on Qt's global thread
// pool; their futures are kept until the next wait. Only one thread at a
// time may queue and wait (the one that drives the engine).
class CKernelThreads
{
public:
    CKernelThreads() = delete;

    static void AddTask(MP_TaskFunc task, TaskFuncParams params);
    static void WaitTasks();

    static qsizetype PendingCount() { return s_FutureList.size(); }
    static qsizetype Capacity() { return s_FutureList.capacity(); }

private:
    static QVarLengthArray<QFuture<void>, 256> s_FutureList;
};

#endif
