// Stand-ins for engine functions whose families are not built yet.
//
// Every kernel of the list is bound to its driver by an ordinary reference;
// the kernels listed in MP_kernel_placeholders.inc get a driver here that
// runs nothing and answers 0. A family that builds its drivers deletes its
// rows from that list, so a driver that is built but not linked is a link
// error, never a silent no-op.
//
// The application-side services below (the effect mask store and the mask
// blend) stand in the same way until their group lands: they answer
// neutrally, as an empty store.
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

// --- Effect mask store (mask operators) --------------------------------------
void MP_FXMaskBufferCreate(unsigned int, unsigned int) {}
unsigned short *MP_FXMaskBufferGetImage(void) { return nullptr; }
unsigned short *MP_FXMaskBufferGetMask(void) { return nullptr; }
int MP_FXMaskBufferGetWidth(void) { return 0; }
int MP_FXMaskBufferGetHeight(void) { return 0; }
void MP_MT_BlendMaskToImage(int, int, const unsigned short *, unsigned short *, const unsigned short *) {}

} // extern "C"
