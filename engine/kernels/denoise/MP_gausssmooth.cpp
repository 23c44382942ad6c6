// Gaussian smoothing: a copy of the image is blurred with four box-blur
// passes whose radius follows the image size, and written through the layer
// slot and the geometry slot.
#include "kernels/denoise/MP_morph.h"
#include "MP_blur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct GaussVars {
    int width = 0;
    const uint16_t *source = nullptr;
    uint16_t *dest = nullptr;
    const uint16_t *blurred = nullptr;
    MP_PixelTail tail{};
};

GaussVars TaskParamsV;

const GaussVars &vars(const TaskFuncParams &p) { return *static_cast<const GaussVars *>(p.vars); }

} // namespace

extern "C" {

void MP_Task_calcPixelGaussSmooth(TaskFuncParams p)
{
    const GaussVars &v = vars(p);
    MP_BlendEffectRows(v.tail, v.source, v.blurred, v.dest, v.width, p.starty, p.endy);
}

void MP_Task_calcPixelGaussSmoothReduced(TaskFuncParams p)
{
    const GaussVars &v = vars(p);
    const size_t n0 = 3 * (size_t)p.starty * v.width, n1 = 3 * (size_t)p.endy * v.width;
    for (size_t i = n0; i < n1; ++i)
        v.dest[i] = (uint16_t)(int)(65535.0f * ((float)v.blurred[i] * MP_SAMPLE_TO_UNIT));
}

int MP_calcPixelGaussSmooth(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const size_t bytes = (size_t)width * height * 6;
    auto *blurred = static_cast<uint16_t *>(std::malloc(bytes));
    if (!blurred)
        return -1;
    if (MP_calcPrepareGeometry(width, height, 2, params) != 0) {
        std::free(blurred);
        return -1;
    }
    std::memcpy(blurred, source, bytes);
    const float r = powf(params->p[0][0], 1.3f) * (float)std::min(width, height) * 0.48f;
    const int radius = r > 0.0f ? (int)std::min(r, 1.0e9f) : 0;
    // When the blur cannot run the copy stays as it is.
    MP_MT_BlurUnsignedShort3BufferKernelSize(radius, 4, (int)width, (int)height, blurred, blurred, 0, 6);

    GaussVars &v = TaskParamsV;
    v.width = (int)width;
    v.source = source;
    v.dest = dest;
    v.blurred = blurred;
    v.tail = MP_MakePixelTail(params, 1);
    const TaskFuncParams tmpl = MP_MorphTemplate(params, &v);
    const MP_TaskFunc pass = MP_UseFullPass(params, 1) ? MP_Task_calcPixelGaussSmooth : MP_Task_calcPixelGaussSmoothReduced;
    MP_RunMainRowBlocks(pass, tmpl, (int)height, 64, 1);
    std::free(blurred);
    return 0;
}

} // extern "C"
