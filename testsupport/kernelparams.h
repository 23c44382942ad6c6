// A kernel parameter record filled as the kernel execution entry fills it,
// for tests and benchmarks that run kernels through the dispatcher.
#ifndef TAVINOR_KERNELPARAMS_H
#define TAVINOR_KERNELPARAMS_H

#include "MP_calc.h"
#include "MP_properties.h"
#include "testpicture.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace TestKernel {

// Zeroed record with the run-time part of the execution entry: luminance
// weights, kernel exponent, loop step, full-size preview, calculation quality
// and loop-step multiplier, image size.
inline std::unique_ptr<MP_Params> makeParams(int width, int height)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->loopstep = MP_UI_GetLoopstep();
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = MP_UI_GetCalculationQuality();
    p->cpu_loopstep_mulitplier = 1.0f * MP_UI_GetKernelSampleRate() * 17.5f;
    p->gpu_loopstep_mulitplier = p->cpu_loopstep_mulitplier;
    p->width = width;
    p->height = height;
    return p;
}

// Layer slot: blend mode and opacity in percent.
inline void setLayer(MP_Params &p, int slot, float mode = 0.0f, float opacity = 100.0f)
{
    p.p[slot][0] = mode;
    p.p[slot][1] = opacity;
}

// A six-point curve at x = 0, 0.2, ..., 1 with every y the same.
inline void setFlatCurve(MP_Params &p, int slot, float y = 1.0f)
{
    for (int i = 0; i < 6; ++i) {
        p.p[slot][2 * i] = 0.2f * (float)i;
        p.p[slot][2 * i + 1] = y;
    }
}

// Slider values into p[0][0], p[1][0], ... in order.
inline void setSliders(MP_Params &p, std::initializer_list<float> values)
{
    int k = 0;
    for (float v : values)
        p.p[k++][0] = v;
}

// A gentle S-shaped six-point curve (0, 0.15, 0.35, 0.65, 0.85, 1).
inline void setSCurve(MP_Params &p, int slot)
{
    const float ys[6] = {0.0f, 0.15f, 0.35f, 0.65f, 0.85f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[slot][2 * i] = 0.2f * (float)i;
        p.p[slot][2 * i + 1] = ys[i];
    }
}

// The kernel window for the kernel's size, as the execution entry builds it.
inline void buildWindow(const char *kernel, MP_Params &p)
{
    const float v = (float)MP_UI_getKernelSize(kernel, &p) * p.unit_kernel_multiplier;
    MP_setKernelSuperquadricTable(v >= 1.0f ? (int)v : 1, &p);
}

// Builds the window and runs the kernel through the dispatcher without
// progress messages.
inline int run(const char *kernel, TestPicture::Image &src, TestPicture::Image &dst, MP_Params &p)
{
    buildWindow(kernel, p);
    if (dst.data.size() != src.data.size()) {
        dst.width = src.width;
        dst.height = src.height;
        dst.data.assign(src.data.size(), 0);
    }
    return MP_UI_executeKernel(kernel, (unsigned)src.width, (unsigned)src.height, src.pixels(), dst.pixels(), 6, 6,
                               &p, -1, 0.0f, 1.0f);
}

} // namespace TestKernel

#endif
