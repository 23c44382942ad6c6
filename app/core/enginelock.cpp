#include "core/enginelock.h"

namespace EngineLock {

namespace {
thread_local bool t_bDelegate = false;
}

std::recursive_mutex &mutex()
{
    static std::recursive_mutex s_mutex;
    return s_mutex;
}

void setDelegate(bool delegate) { t_bDelegate = delegate; }

bool isDelegate() { return t_bDelegate; }

} // namespace EngineLock
