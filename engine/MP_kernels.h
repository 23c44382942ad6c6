// Kernel list and dispatcher support.
#ifndef TAVINOR_MP_KERNELS_H
#define TAVINOR_MP_KERNELS_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Every kernel driver of the list, declared once.
#define MP_KERNEL(Name)                                                                        \
    int MP_calcPixel##Name(unsigned int width, unsigned int height, unsigned short *source,     \
                           unsigned short *dest, unsigned int bytesPerPixelIn,                   \
                           unsigned int bytesPerPixelOut, MP_Params *params);
#include "framework/MP_kernel_list.inc"
#undef MP_KERNEL

#define MP_KERNEL_COUNT 289

// Name of the kernel at list position 1..289, or null.
const char *MP_GetKernelName(int position);
// List position 1..289 of an exact kernel name, or 0.
int MP_GetKernelPosition(const char *name);
// The driver bound to an exact kernel name (null when the name is unknown or
// a test unbound it).
MP_KernelDriver MP_GetKernelDriver(const char *name);
// Binds another driver to a listed name (tests, stand-ins); returns the one
// bound before. A name outside the list binds nothing and returns null.
MP_KernelDriver MP_SetKernelDriver(const char *name, MP_KernelDriver driver);

#ifdef __cplusplus
}
#endif

#endif
