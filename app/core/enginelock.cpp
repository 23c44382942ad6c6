#include "core/enginelock.h"

namespace EngineLock {

std::recursive_mutex &mutex()
{
    static std::recursive_mutex s_mutex;
    return s_mutex;
}

} // namespace EngineLock
