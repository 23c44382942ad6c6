// Whole-picture copies and fills of the application on the task pool.
//
// The GUI thread drives the engine without the engine lock; other threads
// drive it holding the lock. So the GUI thread may hand such work to the
// task pool only while no other thread holds the lock: it then holds the
// lock itself for the work. Otherwise, and on other threads, the work runs
// on the calling thread.
#ifndef TAVINOR_POOLWORK_H
#define TAVINOR_POOLWORK_H

#include <cstddef>
#include <mutex>

namespace PoolWork {

// The engine lock, held, when the calling thread is the GUI thread and no
// other thread works the engine; otherwise a lock that owns nothing.
std::unique_lock<std::recursive_mutex> lockForPool();

// A large block (a picture, a plane) with the engine's huge-page advice;
// freed with free().
void *allocLarge(size_t bytes);

void copy(void *dest, const void *source, size_t bytes);
void zero(void *dest, size_t bytes);

} // namespace PoolWork

#endif
