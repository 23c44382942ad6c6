// The process-wide engine lock.
//
// The engine's pass variables, shared tables and scratch buffer are global,
// so only one engine operation may run at a time. The kernel execution entry
// and every engine entry reached from a thread other than the GUI thread
// (batch processing, RAW preview, preset previews) hold this lock for the
// duration of their engine work. It is recursive: an operation that holds it
// may run kernels, which take it again.
//
// A worker job of the alignment scheduler works for the thread that started
// it: that thread holds the lock and waits for the job. The job's thread is
// marked as a delegate; a CEngineLocker on a delegate thread takes nothing
// (waiting would deadlock against its own holder).
#ifndef TAVINOR_ENGINELOCK_H
#define TAVINOR_ENGINELOCK_H

#include <mutex>

namespace EngineLock {

// The one engine mutex of the process.
std::recursive_mutex &mutex();

// Marks the calling thread as working for the lock's holder (or clears the
// mark). The mark belongs to the thread and ends with it.
void setDelegate(bool delegate);
bool isDelegate();

} // namespace EngineLock

// Holds the engine lock for its scope (nothing on a delegate thread).
class CEngineLocker
{
public:
    CEngineLocker()
    {
        if (!EngineLock::isDelegate())
            m_lock = std::unique_lock<std::recursive_mutex>(EngineLock::mutex());
    }
    CEngineLocker(const CEngineLocker &) = delete;
    CEngineLocker &operator=(const CEngineLocker &) = delete;

private:
    std::unique_lock<std::recursive_mutex> m_lock;
};

#endif
