// The process-wide engine lock.
//
// The engine's pass variables, shared tables and scratch buffer are global,
// so only one engine operation may run at a time. The kernel execution entry
// and every engine entry reached from a thread other than the GUI thread
// (batch processing, RAW preview, preset previews) hold this lock for the
// duration of their engine work. It is recursive: an operation that holds it
// may run kernels, which take it again.
#ifndef TAVINOR_ENGINELOCK_H
#define TAVINOR_ENGINELOCK_H

#include <mutex>

namespace EngineLock {

// The one engine mutex of the process.
std::recursive_mutex &mutex();

} // namespace EngineLock

// Holds the engine lock for its scope.
class CEngineLocker
{
public:
    CEngineLocker() : m_lock(EngineLock::mutex()) {}
    CEngineLocker(const CEngineLocker &) = delete;
    CEngineLocker &operator=(const CEngineLocker &) = delete;

private:
    std::lock_guard<std::recursive_mutex> m_lock;
};

#endif
