#include "core/poolwork.h"
#include "MP_poolbytes.h"

#include "core/enginelock.h"

#include "MP_runtime.h"

#include <QCoreApplication>
#include <QThread>

#include <cstring>

namespace PoolWork {

std::unique_lock<std::recursive_mutex> lockForPool()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return {};
    std::unique_lock<std::recursive_mutex> lock(EngineLock::mutex(), std::try_to_lock);
    return lock.owns_lock() ? std::move(lock) : std::unique_lock<std::recursive_mutex>();
}

void *allocLarge(size_t bytes) { return MP_MallocLarge(bytes); }

void copy(void *dest, const void *source, size_t bytes)
{
    if (const auto lock = lockForPool(); lock.owns_lock())
        MP_MT_CopyBytes(dest, source, bytes);
    else
        std::memcpy(dest, source, bytes);
}

void zero(void *dest, size_t bytes)
{
    if (const auto lock = lockForPool(); lock.owns_lock())
        MP_MT_FillBytes(dest, 0, bytes);
    else
        std::memset(dest, 0, bytes);
}

} // namespace PoolWork
