// Gauss aura: the tones bent through a power curve, a strongly blurred copy
// of the unaltered picture laid over them in screen mode, the two mixed by
// a strength, and the result stretched so that its darkest luminance
// becomes black and its brightest white.
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_stats.h"
#include "kernels/MP_effectframe.h"
#include "kernels/structure/MP_structurekernels.h"

#include <cmath>
#include <cstring>

namespace {

struct AuraVars {
    MP_EffectRun run;
    float exponent = 1.0f;                 // e of the curve table
    float strength = 0.0f;                 // d: share of the screen blend
    const unsigned short *blurred = nullptr; // the blurred copy of the source
};

AuraVars TaskParamsV;

const AuraVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const AuraVars *>(tp.vars); }

// The screen blend of curved value P and blurred value b, mixed by d.
inline float aura(float P, float b, float d)
{
    const float S = 1.0f - (1.0f - P) * (1.0f - b);
    return (S - P) * d + P;
}

template <bool Full> void auraRows(const TaskFuncParams &tp)
{
    const AuraVars &v = varsOf(tp);
    const float *curve = MP_temp_table;
    const float d = v.strength;
    const size_t w = v.run.width;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t row = 3 * (size_t)y * w;
        const unsigned short *src = v.run.source + row;
        const unsigned short *blur = v.blurred + row;
        unsigned short *dst = v.run.dest + row;
        if (!Full) {
            for (size_t i = 0; i < 3 * w; ++i)
                dst[i] = MP_UnitToSample(aura(curve[src[i]], (float)blur[i] * MP_SAMPLE_TO_UNIT, d));
            continue;
        }
        for (size_t x = 0; x < w; ++x) {
            const size_t i = 3 * x;
            MP_FullPassPixel(v.run.tail, src + i, dst + i, (int)x, y, [&](MP_RGBf s) {
                // The curve read at the source value after its trip through
                // the normalised domain.
                const auto channel = [&](float c, int k) {
                    const float P = curve[(int)(c * 65535.0f)];
                    return MP_Clamp01(aura(P, (float)blur[i + k] * MP_SAMPLE_TO_UNIT, d));
                };
                return MP_RGBf{channel(s.r, 0), channel(s.g, 1), channel(s.b, 2)};
            });
        }
    }
}

} // namespace

extern "C" {

// Curve entries [starty, endy): (i x 1/65535)^e.
void MP_TaskPre1_calcPixelGaussAura(TaskFuncParams p) { MP_EffectPowerCurve(MP_temp_table, p, varsOf(p).exponent); }

void MP_Task_calcPixelGaussAura(TaskFuncParams p) { auraRows<true>(p); }
void MP_Task_calcPixelGaussAuraReduced(TaskFuncParams p) { auraRows<false>(p); }

// Slots: halo size p[0] (0..1), halo strength p[1] and curve amount p[2]
// (both free: the film-type pass gives K and K / 4, K maybe negative),
// layer slot 3, geometry slot 4. The main pass writes dest directly, so
// source and dest may be one buffer.
int MP_calcPixelGaussAura(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const float size = MP_EffectSlider(params, 0);
    const float strength = params->p[1][0];
    const float curve = params->p[2][0];
    const float shorter = MP_min((float)width, (float)height);
    const MP_EffectSavedSlot geometry(params, 4);

    MP_EffectBuffer<unsigned short> blurred = MP_EffectAlloc<unsigned short>(MP_EffectSamples(width, height));
    if (!blurred)
        return -1;
    AuraVars &v = TaskParamsV;
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, 4) != 0)
        return -1;

    v.exponent = 1.0f + 3.0f * curve;
    MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelGaussAura, &v);
    const int radius = (int)(powf(size, 1.3f) * shorter * 0.48f);

    // Four box iterations in place stand in for a Gaussian; without memory
    // for the blur the halo comes from the unblurred copy.
    MP_EffectCopyImage(blurred.get(), source, width, height);
    MP_MT_BlurUnsignedShort3BufferKernelSize(radius, 4, (int)width, (int)height, blurred.get(), blurred.get(), 6, 6);

    v.strength = strength;
    v.blurred = blurred.get();
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelGaussAura, MP_Task_calcPixelGaussAuraReduced, &v, 64, 4);
    v.blurred = nullptr;
    blurred.reset();

    MP_RunAutoBlackWhiteFinish(width, height, dest, bytesPerPixelIn, bytesPerPixelOut, params, geometry.values);
    return 0;
}

} // extern "C"

void MP_RunAutoBlackWhiteFinish(unsigned int width, unsigned int height, unsigned short *image,
                                unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params,
                                const float *geometry, int mode, float opacity)
{
    std::memset(params->p, 0, sizeof params->p);
    params->p[0][0] = (float)mode;
    params->p[0][1] = opacity;
    std::memcpy(params->p[1], geometry, sizeof params->p[1]);
    MP_UI_GetMinMaxLuminance(image, &params->lummin, &params->lummax, (float)width, (float)height);
    if (const MP_KernelDriver stretch = MP_GetKernelDriver("MP_calcPixelautomaticbwpoint"))
        stretch(width, height, image, image, bytesPerPixelIn, bytesPerPixelOut, params);
}
