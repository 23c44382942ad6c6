// Particle and sky kernels (dust, soap and air bubbles, snow, rain, stars,
// moon): their pass functions and what they share. The particle kernels
// draw their particles first, on the calling thread in a fixed order of
// seeded random draws, and then, when a layer mode, an opacity below 100 %
// or a geometry set asks for it, blend the particle picture over the kept
// photograph in one layer stage.
#ifndef TAVINOR_MP_PARTICLES_H
#define TAVINOR_MP_PARTICLES_H

#include "MP_calc.h"
#include "MP_interpol.h"
#include "MP_runtime.h"
#include "kernels/MP_effectframe.h"
#include "kernels/artistic/MP_artistic.h"

#include <cmath>

#ifdef __cplusplus
extern "C" {
#endif

// Dust specks multiplied into the rows of the task.
void MP_Task_calcPixelDust(TaskFuncParams p);
// One chunk of rain drops, drawn in table order by one task.
void MP_Task_calcPixelRain(TaskFuncParams p);
// Stars: the power table of the colour likeness, the sky darkened and the
// star layer put in (full and reduced).
void MP_TaskPre1_calcPixelStars(TaskFuncParams p);
void MP_Task_calcPixelStars(TaskFuncParams p);
void MP_Task_calcPixelStarsReduced(TaskFuncParams p);
// Moon: the lit disc and its glow painted into the moon layer, then the
// layer added onto the photograph (full and reduced).
void MP_Task_calcPixelMoonBase(TaskFuncParams p);
void MP_Task_calcPixelMoonGlow(TaskFuncParams p);
void MP_Task_calcPixelMoon(TaskFuncParams p);
void MP_Task_calcPixelMoonReduced(TaskFuncParams p);

#ifdef __cplusplus
}
#endif

// The random seed most particle kernels start from.
constexpr int MP_PARTICLE_SEED = 305419896; // 0x12345678

// One draw of the engine's generator, 0..32767, as a fraction of 2^15.
inline float MP_DrawFraction15() { return (float)(MP_rand() & 0x7fff) * (1.0f / 32768.0f); }

// trunc(v) brought into 0..n-1 by whole multiples of n (a non-negative
// modulo), so that far positions wrap instead of leaving the buffer; a value
// that is not finite gives 0.
inline int MP_WrapTrunc(float v, int n)
{
    if (!std::isfinite(v) || n <= 0)
        return 0;
    double m = std::fmod(std::trunc((double)v), (double)n);
    if (m < 0.0)
        m += n;
    const int i = (int)m;
    return i < n ? i : 0;
}

// The preview scaling factor as a multiplier of particle sizes and counts:
// at most 1 (a full-size picture), so that sizes and counts keep their
// slider limits.
inline float MP_ParticleScale(const MP_Params *params)
{
    const float f = MP_EffectPreviewFactor(params);
    return f < 1.0f ? f : 1.0f;
}

// The layer stage: `particles` blended over `base` by the run's layer mode,
// opacity and geometry into run.dest (which may be `particles` itself), in
// the frame's row bands and blocks; progress after every progressEvery-th
// block (0: none).
inline void MP_RunParticleLayer(const MP_EffectRun &run, const unsigned short *base,
                                const unsigned short *particles, int progressEvery)
{
    MP_EffectRun layer = run;
    layer.source = const_cast<unsigned short *>(base); // read only
    MP_EffectBlendPass(layer, particles, 64, progressEvery);
}

// The two stages of the kernels that draw on the calling thread (bubbles,
// snow, rain): the geometry prepared (-1 when its tables cannot be had,
// nothing written), the photograph kept in the scratch image when the layer
// stage will run, the destination filled with the source, draw(dest) on
// the calling thread, then the layer stage with that progress rhythm. The
// source is never written. Without memory for the kept copy the particles
// stay in the destination as drawn and the layer stage is skipped. 0.
template <class Draw>
int MP_RunDrawnParticles(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         MP_Params *params, int geometrySlot, int layerProgressEvery, Draw &&draw)
{
    MP_EffectRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, geometrySlot) != 0)
        return -1;
    unsigned short *kept = run.full ? MP_EffectScratchImage(width, height) : nullptr;
    if (kept)
        MP_EffectCopyImage(kept, source, width, height);
    MP_EffectCopyImage(dest, source, width, height);
    draw(dest);
    if (kept)
        MP_RunParticleLayer(run, kept, dest, layerProgressEvery);
    return 0;
}

#endif
