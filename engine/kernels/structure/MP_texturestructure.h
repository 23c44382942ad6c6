// The shape every texture structure driver shares: a texture found by its
// slot, the scratch image, the geometry and layer slot, an optional table
// pre-pass, the full or reduced main pass in blocks of row bands with
// progress after every fourth block, and the copy into the destination.
// Each kernel adds its texture position and its per-pixel formula.
#ifndef TAVINOR_MP_TEXTURESTRUCTURE_H
#define TAVINOR_MP_TEXTURESTRUCTURE_H

#include "MP_interpol.h"
#include "MP_rotate.h"
#include "kernels/MP_effectframe.h"

// Texture structures report after blocks 0, 4, 8, ...
constexpr int MP_STRUCTURE_RHYTHM = 4;

// A position handed to a sampler: finite and within +-2^24 (beyond that a
// float has no fraction left, so the sample is the same); not a number
// reads as 0.
inline float MP_StructurePosition(float v)
{
    if (!(v == v))
        return 0.0f;
    return v > 16777216.0f ? 16777216.0f : (v < -16777216.0f ? -16777216.0f : v);
}

// A position control relative to the picture, offset by -0.5 so that the
// middle is 0 (a light straight above, no pan). Positions are free, but a
// value beyond +-1e6 acts as +-1e6 and not a number as the middle, so the
// light vector stays finite.
inline float MP_StructureOffset(float v)
{
    if (!(v == v))
        return 0.0f;
    return (v > 1.0e6f ? 1.0e6f : (v < -1.0e6f ? -1.0e6f : v)) - 0.5f;
}

// The photograph read at a fractional position, the taps kept inside it.
inline MP_RGBf MP_StructurePhoto(const MP_EffectRun &run, float x, float y)
{
    return MP_tex2D16intBilinear((int)run.width, (int)run.height, run.source, MP_StructurePosition(x),
                                 MP_StructurePosition(y));
}

// One output sample of a reduced pass from a 16-bit-scaled value: 0 below
// 0 (and for not a number), 65535 above 65535, else truncated.
inline unsigned short MP_StructureSample(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v > 65535.0f ? 65535 : (unsigned short)(int)v;
}

// Rows [starty, endy) of a main pass into `out`: the full variant hands
// effect(x, y, source colour) to the blending tail (skipped outside the
// geometry), the reduced one calls reduced(x, y, source pixel, out pixel).
template <bool Full, class Effect, class Reduced>
inline void MP_StructureRows(const MP_EffectRun &run, unsigned short *out, const TaskFuncParams &tp, Effect &&effect,
                             Reduced &&reduced)
{
    const size_t W = run.width;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (size_t x = 0; x < W; ++x) {
            const size_t i = 3 * ((size_t)y * W + x);
            const unsigned short *src = run.source + i;
            if constexpr (Full)
                MP_FullPassPixel(run.tail, src, out + i, (int)x, y,
                                 [&](MP_RGBf s) { return effect((int)x, y, s); });
            else
                reduced((int)x, y, src, out + i);
        }
}

// Texture slot base + trunc(count x slider + 0.05) of item size itemSize,
// then the scratch image and the run (geometry slot, the layer slot before
// it). Null when any is missing; nothing is written then.
inline unsigned short *MP_BeginTextureStructure(MP_EffectRun &run, MP_EffectTexture &texture, int base, int count,
                                                float slider, int itemSize, unsigned int width, unsigned int height,
                                                unsigned short *source, unsigned short *dest, MP_Params *params,
                                                int geometrySlot)
{
    if (MP_EffectFindTexture(base, count, slider, itemSize, texture) != 0)
        return nullptr;
    return MP_EffectBeginWithScratchImage(run, width, height, source, dest, params, geometrySlot);
}

// The main pass into the scratch image in blocks (progress every fourth
// block), then the copy into the destination.
inline void MP_FinishTextureStructure(const MP_EffectRun &run, const unsigned short *image, MP_TaskFunc full,
                                      MP_TaskFunc reduced, void *vars)
{
    MP_RunKernelMainPass(run, full, reduced, vars, 64, MP_STRUCTURE_RHYTHM);
    MP_EffectCopyBack(run, image);
}

// A 16-bit texture of texture's size turned about its centre into a
// private copy (angle as the rotation service takes it: 0.5 upright), its
// edges wrapped when seamless, else black. Null when the copy or the
// turn's own working image cannot be had: without the turn the copy would
// hold nothing defined.
inline MP_EffectBuffer<unsigned short> MP_StructureTurnedTexture(const MP_EffectTexture &texture,
                                                                 const unsigned short *texels, bool seamless,
                                                                 float angle)
{
    MP_EffectBuffer<unsigned short> turned =
        MP_EffectAlloc<unsigned short>(MP_EffectSamples((unsigned)texture.width, (unsigned)texture.height));
    if (turned && MP_UI_RotateBuffer(texture.width, texture.height, texels, turned.get(), seamless ? 1 : 0, angle,
                                     0.5f, 0.0f, 0.5f, 0.5f) != 0)
        turned.reset();
    return turned;
}

// The whole driver of a texture structure whose pass variables v hold the
// members run, texture and out: nothing for an empty picture; -1 without a
// texture (slot base + trunc(count x p[0][0] + 0.05), item size itemSize),
// scratch image or geometry; else v is cleared, set(v) fills the driver's
// own variables, the pre-pass (when given) fills its table, and the main
// pass and the copy follow.
template <class Vars, class Set>
int MP_RunTextureStructure(Vars &v, unsigned int width, unsigned int height, unsigned short *source,
                           unsigned short *dest, MP_Params *params, int base, int count, int itemSize,
                           int geometrySlot, MP_TaskFunc pre, MP_TaskFunc full, MP_TaskFunc reduced, Set &&set)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    v = Vars{};
    v.out = MP_BeginTextureStructure(v.run, v.texture, base, count, params->p[0][0], itemSize, width, height, source,
                                     dest, params, geometrySlot);
    if (!v.out)
        return -1;
    set(v);
    if (pre)
        MP_EffectTablePass(v.run, pre, &v);
    MP_FinishTextureStructure(v.run, v.out, full, reduced, &v);
    return 0;
}

#endif
