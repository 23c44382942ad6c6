#include "FilterSystem.h"

namespace TavinorFilter {

namespace {
FilterSystem *g_pSystem = nullptr;
} // namespace

FilterSystem &System()
{
    return g_pSystem ? *g_pSystem : PlatformSystem();
}

FilterSystem *SetSystem(FilterSystem *system)
{
    FilterSystem *previous = g_pSystem;
    g_pSystem = system;
    return previous;
}

} // namespace TavinorFilter
