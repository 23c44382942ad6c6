// Kaleidoscope: N passes each lay a copy of the current picture, turned by
// one N-th of a turn about the centre (plus a twist growing with the
// radius) and slightly magnified, over the picture and keep the brighter
// value of each channel. An automatic black and white point restores the
// contrast; the pattern is then blended over the source through the layer
// and geometry slots.
#include "MP_calc.h"
#include "MP_driver.h"
#include "MP_interpol.h"
#include "MP_kernels.h"
#include "kernels/MP_effectframe.h"
#include "kernels/geometry/MP_coordmap.h"
#include "kernels/geometry/MP_geometrykernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct KaleidoscopeVars {
    int width = 0, height = 0;
    float theta = 0.0f;  // base angle: -pi/2 - 2pi/N
    float twist = 0.0f;  // radians per pixel of (zoomed) radius
    float zoom = 1.0f;   // Z, 1..2
    float cx = 0.0f, cy = 0.0f;
    const unsigned short *source = nullptr; // this pass's input
    unsigned short *target = nullptr;       // this pass's output
};

KaleidoscopeVars s_kaleidoscope;

void kaleidoscopeRows(const TaskFuncParams &tp)
{
    const KaleidoscopeVars &v = *static_cast<const KaleidoscopeVars *>(tp.vars);
    const int w = v.width, h = v.height;
    const float zf = (1.0f / v.zoom) * 0.9995f;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const float dy = (float)y - v.cy;
        const size_t row = (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x) {
            const size_t i = 3 * (row + (size_t)x);
            const unsigned short *own = v.source + i;
            unsigned short *out = v.target + i;
            const float dx = (float)x - v.cx;
            const float rho = sqrtf(dx * dx + dy * dy) * zf;
            const int k = MP_SineIndex(atan2f(dy, dx) + v.theta + v.twist * rho);
            const float sx = v.cx - rho * MP_CoordSin(k), sy = rho * MP_CoordCos(k) + v.cy;
            int r = own[0], g = own[1], b = own[2];
            if (std::isfinite(sx) && std::isfinite(sy))
                MP_tex2D16intBilinearSeemlessToInt(w, h, v.source, &r, &g, &b, sx, sy);
            out[0] = (unsigned short)std::max<int>(own[0], r);
            out[1] = (unsigned short)std::max<int>(own[1], g);
            out[2] = (unsigned short)std::max<int>(own[2], b);
        }
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelKaleidoskop(TaskFuncParams p) { kaleidoscopeRows(p); }

// Slots: number of passes p[0] (3..16), twist p[1], zoom p[2], clip of the
// final stretch p[3], centre p[4]; layer slot 5; geometry slot 6.
int MP_calcPixelKaleidoskop(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const size_t samples = MP_EffectSamples(width, height);
    MP_EffectBuffer<unsigned short> a = MP_EffectAlloc<unsigned short>(samples);
    MP_EffectBuffer<unsigned short> b = MP_EffectAlloc<unsigned short>(samples);
    MP_EffectBuffer<MP_Params> record = MP_EffectAlloc<MP_Params>(1);
    if (!a || !b || !record)
        return -1;
    MP_Params *copy = record.get();
    std::memcpy(copy, params, sizeof(MP_Params));

    MP_EffectRun run;
    MP_EffectBeginPlain(run, width, height, source, dest, params);
    MP_EffectTablePass(run, MP_CoordSineTableStep, nullptr);

    KaleidoscopeVars &v = s_kaleidoscope;
    const int n = (int)(MP_EffectSlider(params, 0) * 13.0f + 3.05f + 0.001f);
    v.width = (int)width, v.height = (int)height;
    v.theta = (1.0f - (0.5f / (float)n * 2.0f + 0.5f) - 0.75f) * 2.0f * 3.1415927f;
    v.twist = (1.0f - MP_EffectSlider(params, 1) - 0.5f) * 0.0007f / MP_EffectPreviewFactor(params);
    v.zoom = powf(MP_EffectSlider(params, 2), 1.8f) + 1.0f;
    v.cx = (float)width * params->p[4][0];
    v.cy = (float)height * params->p[4][1];

    // Pass 0 reads the source and writes B; then B -> A, A -> B, ...
    unsigned short *last = nullptr;
    for (int i = 0; i < n; ++i) {
        v.source = i == 0 ? source : (i % 2 ? b.get() : a.get());
        v.target = i % 2 ? a.get() : b.get();
        MP_EffectBandedPass(run, MP_Task_calcPixelKaleidoskop, &v, 64, 0);
        MP_ReportProgress((float)(i + 1) * 0.8f / (float)n);
        last = v.target;
    }

    // The stretch maps the last pass into A. A holds the pattern before it,
    // so a stretch that does nothing or fails leaves the unstretched pattern.
    if (last == b.get())
        MP_EffectCopyImage(a.get(), b.get(), width, height);
    copy->p[0][0] = 0.01f + 0.99f * MP_EffectSlider(params, 3);
    copy->p[1][0] = 0.0f;
    copy->p[1][1] = 100.0f;
    std::memset(copy->p[2], 0, sizeof copy->p[2]);
    if (const MP_KernelDriver stretch = MP_GetKernelDriver("MP_calcPixelWeighedBW"))
        stretch(width, height, last, a.get(), bytesPerPixelIn, bytesPerPixelOut, copy);
    MP_ReportProgress(0.9f);

    if (MP_BeginKernelRun(run, width, height, source, dest, params, 6) != 0)
        return -1;
    if (run.full)
        MP_EffectBlendPass(run, a.get(), 64, 0);
    else
        MP_EffectCopyImage(dest, a.get(), width, height);
    MP_ReportProgress(1.0f);
    return 0;
}

} // extern "C"
