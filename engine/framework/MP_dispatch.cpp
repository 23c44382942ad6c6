// The kernel dispatcher: runs a filter by its name.
//
// Every row is bound to its driver by an ordinary reference. Names are matched
// whole and case-sensitively, so a truncated name never runs a row of drivers;
// a name that matches no row runs nothing and answers 0.
#include "MP_kernels.h"

#include <cstring>

namespace {

struct KernelEntry {
    const char *name;
    MP_KernelDriver driver;
};

KernelEntry g_kernels[MP_KERNEL_COUNT] = {
#define MP_KERNEL(Name) {"MP_calcPixel" #Name, &MP_calcPixel##Name},
#include "framework/MP_kernel_list.inc"
#undef MP_KERNEL
};

KernelEntry *findEntry(const char *name)
{
    if (!name)
        return nullptr;
    for (KernelEntry &e : g_kernels)
        if (std::strcmp(e.name, name) == 0)
            return &e;
    return nullptr;
}

} // namespace

int _category = -1;
float _progressstart = 0.0f;
float _progressdelta = 1.0f;

extern "C" {

const char *MP_GetKernelName(int position)
{
    if (position < 1 || position > MP_KERNEL_COUNT)
        return nullptr;
    return g_kernels[position - 1].name;
}

int MP_GetKernelPosition(const char *name)
{
    const KernelEntry *e = findEntry(name);
    return e ? (int)(e - g_kernels) + 1 : 0;
}

MP_KernelDriver MP_GetKernelDriver(const char *name)
{
    const KernelEntry *e = findEntry(name);
    return e ? e->driver : nullptr;
}

MP_KernelDriver MP_SetKernelDriver(const char *name, MP_KernelDriver driver)
{
    KernelEntry *e = findEntry(name);
    if (!e)
        return nullptr;
    MP_KernelDriver old = e->driver;
    e->driver = driver;
    return old;
}

int MP_UI_executeKernel(const char *name, unsigned int width, unsigned int height,
                        unsigned short *source, unsigned short *dest,
                        unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                        MP_Params *params, int category, float progressStart, float progressDelta)
{
    _category = category;
    _progressstart = progressStart;
    _progressdelta = progressDelta;
    if (!source || !dest)
        return -2;
    const KernelEntry *e = findEntry(name);
    if (!e || !e->driver)
        return 0;
    return e->driver(width, height, source, dest, bytesPerPixelIn, bytesPerPixelOut, params);
}

} // extern "C"
