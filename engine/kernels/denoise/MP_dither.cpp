// Floyd-Steinberg dithering: the image is quantised to a number of levels
// per channel and each pixel's error is spread over its unprocessed
// neighbours, each share scaled by the receiver's own value, so that dark
// areas receive little error and bright areas much.
#include "kernels/denoise/MP_morph.h"

#include <cmath>
#include <cstring>

extern "C" int MP_calcPixelDitherFS(unsigned int width, unsigned int height, unsigned short *source,
                                    unsigned short *dest, unsigned int bytesPerPixelIn,
                                    unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    // The input is the destination (the filter runs in place); the work copy
    // collects the spread errors.
    const size_t bytes = (size_t)width * height * 6;
    auto *work = static_cast<uint16_t *>(MP_UpdateBuffer(bytes));
    if (!work)
        return -1;
    if (MP_calcPrepareGeometry(width, height, 2, params) != 0)
        return -1;
    std::memcpy(work, dest, bytes);

    const float z = params->p[0][0];
    const float levels = (1.0f - powf(z, 0.001f)) * 65503.0f + 32.0f;
    const MP_PixelTail tail = MP_MakePixelTail(params, 1);
    MP_ErrorDiffusionScan((int)width, (int)height, dest, work, dest, 3, levels, 512.0f, tail);
    return 0;
}
