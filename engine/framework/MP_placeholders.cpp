// Stand-ins for engine functions whose families are not built yet.
//
// Every kernel of the list is bound to its driver by an ordinary reference;
// the kernels listed in MP_kernel_placeholders.inc get a driver here that
// runs nothing and answers 0. A family that builds its drivers deletes its
// rows from that list, so a driver that is built but not linked is a link
// error, never a silent no-op.
#include "MP_kernels.h"

#include <cstring>

extern "C" {

#define MP_PLACEHOLDER(Name)                                                                            \
    int MP_calcPixel##Name(unsigned int, unsigned int, unsigned short *, unsigned short *, unsigned int, \
                           unsigned int, MP_Params *)                                                    \
    {                                                                                                   \
        return 0;                                                                                       \
    }
#include "framework/MP_kernel_placeholders.inc"
#undef MP_PLACEHOLDER

int MP_IsKernelPlaceholder(const char *name)
{
    static const char *const s_names[] = {
#define MP_PLACEHOLDER(Name) "MP_calcPixel" #Name,
#include "framework/MP_kernel_placeholders.inc"
#undef MP_PLACEHOLDER
        nullptr // the list may be empty once every driver is built
    };
    if (!name)
        return 0;
    for (const char *n : s_names)
        if (n && std::strcmp(n, name) == 0)
            return 1;
    return 0;
}

} // extern "C"
