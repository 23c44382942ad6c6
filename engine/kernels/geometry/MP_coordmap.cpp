// The driver tail and the sine tables of the coordinate mappings.
#include "kernels/geometry/MP_coordmap.h"

extern "C" void MP_CoordSineTableStep(TaskFuncParams p)
{
    for (int i = p.starty; i < p.endy; ++i)
        MP_temp_table[i] = sinf((float)i * 9.5875264e-5f);
}

extern "C" void MP_CoordSineTableTurn(TaskFuncParams p)
{
    for (int i = p.starty; i < p.endy; ++i)
        MP_temp_table[i] = sinf((float)i * (1.0f / 65535.0f) * 2.0f * 3.1415927f);
}

int MP_RunCoordMap(MP_CoordMapVars &v, unsigned int width, unsigned int height, unsigned short *source,
                   unsigned short *dest, MP_Params *params, int geometrySlot, MP_TaskFunc prePass,
                   MP_TaskFunc full, MP_TaskFunc reduced, int progressEvery)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    unsigned short *scratch = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, geometrySlot);
    if (!scratch)
        return -1;
    v.target = scratch;
    if (prePass)
        MP_EffectTablePass(v.run, prePass, &v);
    MP_RunKernelMainPass(v.run, full, reduced, &v, 64, progressEvery);
    MP_EffectCopyBack(v.run, scratch);
    return 0;
}
