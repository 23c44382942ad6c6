// A kernel parameter record filled the way the operator stack and the kernel
// execution entry fill it, for running one kernel by name on a test picture
// straight through the dispatcher.
#ifndef TAVINOR_KERNELRECORD_H
#define TAVINOR_KERNELRECORD_H

#include "MP_calc.h"
#include "testpicture.h"

namespace TestKernel {

// Parameter slots of a kernel's curve, layer and geometry controls (-1: none).
struct Slots {
    int spline = -1;
    int layer = -1;
    int geometry = -1;
};

// Six curve points (x and y alternating) with every y = level.
inline void setFlatCurve(MP_Params &p, int slot, float level = 1.0f)
{
    for (int i = 0; i < 6; ++i) {
        p.p[slot][2 * i] = 0.2f * (float)i;
        p.p[slot][2 * i + 1] = level;
    }
}

// A zeroed record with the engine fields, the image size, layer mode 0 at
// opacity 100 % and a flat full-strength curve.
inline MP_Params record(int width, int height, Slots s)
{
    MP_Params p{};
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.loopstep = MP_UI_GetLoopstep();
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = MP_UI_GetCalculationQuality();
    p.cpu_loopstep_mulitplier = MP_UI_GetKernelSampleRate() * 17.5f;
    p.gpu_loopstep_mulitplier = p.cpu_loopstep_mulitplier;
    p.width = width;
    p.height = height;
    MP_setKernelSuperquadricTable(1, &p);
    if (s.layer >= 0) {
        p.p[s.layer][0] = 0.0f;
        p.p[s.layer][1] = 100.0f;
    }
    if (s.spline >= 0)
        setFlatCurve(p, s.spline);
    return p;
}

// Runs a kernel on a copy of the record (as the execution entry does per
// run): sets the geometry count from the geometry slot (the number of the
// last set whose first value is non-zero) and calls the dispatcher.
inline int run(const char *name, TestPicture::Image &src, TestPicture::Image &dst, MP_Params p, Slots s)
{
    p.geometry_needed = 0;
    if (s.geometry >= 0)
        for (int i = 1; i <= MP_GEOMETRY_SETS; ++i)
            if (p.p[s.geometry][8 * (i - 1)] != 0.0f)
                p.geometry_needed = i;
    return MP_UI_executeKernel(name, (unsigned)src.width, (unsigned)src.height, src.pixels(), dst.pixels(), 6, 6,
                               &p, -1, 0.0f, 1.0f);
}

} // namespace TestKernel

#endif
