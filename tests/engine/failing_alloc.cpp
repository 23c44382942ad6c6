#include "failing_alloc.h"

#include <cstdlib>

// The program's malloc refuses the chosen allocation and forwards every other
// call to the allocator that free expects: the sanitizer's when the program
// runs under AddressSanitizer, else the C library's.
extern "C" void *__libc_malloc(std::size_t size);
extern "C" void *__interceptor_malloc(std::size_t size) __attribute__((weak));

// The sanitizer runs malloc before its own start-up is complete, so malloc is
// built without instrumentation and touches its state only through atomic
// built-ins.
namespace {
std::size_t g_size = 0;
int g_count = 0;
bool g_fired = false;
} // namespace

extern "C" __attribute__((no_sanitize("address", "undefined"))) void *malloc(std::size_t size)
{
    if (size != 0 && size == __atomic_load_n(&g_size, __ATOMIC_RELAXED)
        && __atomic_fetch_sub(&g_count, 1, __ATOMIC_ACQ_REL) == 1) {
        __atomic_store_n(&g_size, 0, __ATOMIC_RELEASE);
        __atomic_store_n(&g_fired, true, __ATOMIC_RELEASE);
        return nullptr;
    }
    return __interceptor_malloc ? __interceptor_malloc(size) : __libc_malloc(size);
}

namespace FailingAlloc {

void failNth(std::size_t size, int n)
{
    __atomic_store_n(&g_fired, false, __ATOMIC_RELEASE);
    __atomic_store_n(&g_count, n, __ATOMIC_RELEASE);
    __atomic_store_n(&g_size, n > 0 ? size : 0, __ATOMIC_RELEASE);
}

void disarm() { __atomic_store_n(&g_size, 0, __ATOMIC_RELEASE); }

bool fired() { return __atomic_load_n(&g_fired, __ATOMIC_ACQUIRE); }

} // namespace FailingAlloc
