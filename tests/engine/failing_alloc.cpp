#include "failing_alloc.h"

#include <atomic>
#include <cstdlib>

extern "C" void *__libc_malloc(std::size_t size);

namespace {
std::atomic<std::size_t> g_size{0};
std::atomic<int> g_count{0};
std::atomic<bool> g_fired{false};
} // namespace

extern "C" void *malloc(std::size_t size)
{
    if (size != 0 && size == g_size.load(std::memory_order_relaxed) && g_count.fetch_sub(1) == 1) {
        g_size.store(0);
        g_fired.store(true);
        return nullptr;
    }
    return __libc_malloc(size);
}

namespace FailingAlloc {

void failNth(std::size_t size, int n)
{
    g_fired.store(false);
    g_count.store(n);
    g_size.store(n > 0 ? size : 0);
}

void disarm() { g_size.store(0); }

bool fired() { return g_fired.load(); }

} // namespace FailingAlloc
