// The shared effect mask store of the mask operators.
#include "MP_masks.h"

#include <cstdlib>

unsigned short *MP_fxmask_imagebuffer = nullptr;
unsigned short *MP_fxmask_maskbuffer = nullptr;
unsigned short *MP_fxmask_calcbuffer = nullptr;
int MP_fxmask_width = 0;
int MP_fxmask_height = 0;

extern "C" void MP_FXMaskBufferFree(void)
{
    std::free(MP_fxmask_imagebuffer);
    std::free(MP_fxmask_maskbuffer);
    std::free(MP_fxmask_calcbuffer);
    MP_fxmask_imagebuffer = nullptr;
    MP_fxmask_maskbuffer = nullptr;
    MP_fxmask_calcbuffer = nullptr;
    MP_fxmask_width = 0;
    MP_fxmask_height = 0;
}
