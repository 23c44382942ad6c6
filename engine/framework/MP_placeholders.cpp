// Stand-ins for engine functions whose families are not built yet.
//
// Every kernel of the list is bound to its driver by an ordinary reference;
// the kernels listed in MP_kernel_placeholders.inc get a driver here that
// runs nothing and answers 0. A family that builds its drivers deletes its
// rows from that list, so a driver that is built but not linked is a link
// error, never a silent no-op.
//
// The geometry outline below stands in the same way until its group lands:
// it answers neutrally, as no outline.
#include "MP_kernels.h"
#include "MP_masks.h"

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
    };
    if (!name)
        return 0;
    for (const char *n : s_names)
        if (std::strcmp(n, name) == 0)
            return 1;
    return 0;
}

// --- Geometry outline (filter geometry masks) --------------------------------
int MP_UI_calcPixelGeomtries(int, int, unsigned short *, unsigned short *, int, int, MP_Params *) { return 0; }
int MP_UI_calcPixelGeomtriesBorder(int, int, unsigned short *, const unsigned short *) { return 0; }

} // extern "C"
