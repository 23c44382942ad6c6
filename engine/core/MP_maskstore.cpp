// The shared effect mask store of the mask operators: an image buffer (the
// stack's image before the running operator), the mask and the mask
// operators' scratch plane, all for one size. The operator stack creates it
// before its first mask operator and frees it at the end of the run.
#include "MP_masks.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

unsigned short *MP_fxmask_imagebuffer = nullptr;
unsigned short *MP_fxmask_maskbuffer = nullptr;
unsigned short *MP_fxmask_calcbuffer = nullptr;
int MP_fxmask_width = 0;
int MP_fxmask_height = 0;

extern "C" {

void MP_FXMaskBufferFree(void)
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

void MP_FXMaskBufferCreate(unsigned int width, unsigned int height)
{
    if (MP_fxmask_imagebuffer && MP_fxmask_maskbuffer && MP_fxmask_calcbuffer)
        return;
    MP_FXMaskBufferFree();
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX)
        return;
    const uint64_t samples = (uint64_t)width * height;
    if (samples > SIZE_MAX / 6)
        return;
    const size_t planeBytes = (size_t)samples * 2;
    MP_fxmask_imagebuffer = static_cast<unsigned short *>(std::malloc(planeBytes * 3));
    MP_fxmask_maskbuffer = static_cast<unsigned short *>(std::malloc(planeBytes));
    MP_fxmask_calcbuffer = static_cast<unsigned short *>(std::malloc(planeBytes));
    if (!MP_fxmask_imagebuffer || !MP_fxmask_maskbuffer || !MP_fxmask_calcbuffer) {
        MP_FXMaskBufferFree();
        return;
    }
    MP_fxmask_width = (int)width;
    MP_fxmask_height = (int)height;
    std::memset(MP_fxmask_maskbuffer, 0xFF, planeBytes);
}

unsigned short *MP_FXMaskBufferGetImage(void) { return MP_fxmask_imagebuffer; }
unsigned short *MP_FXMaskBufferGetMask(void) { return MP_fxmask_maskbuffer; }
unsigned short *MP_FXMaskBufferGetCalcBuffer(void) { return MP_fxmask_calcbuffer; }
int MP_FXMaskBufferGetWidth(void) { return MP_fxmask_width; }
int MP_FXMaskBufferGetHeight(void) { return MP_fxmask_height; }

} // extern "C"
