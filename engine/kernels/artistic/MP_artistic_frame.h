// The frame every artistic driver runs in: the engine's kernel run (geometry
// and layer slot, full or reduced main pass in bands), the per-pixel store of
// both variants and the step timings of multi-stage drivers.
#ifndef TAVINOR_MP_ARTISTIC_FRAME_H
#define TAVINOR_MP_ARTISTIC_FRAME_H

#include "MP_calc.h"

// One driver run (MP_KernelRun): MP_BeginKernelRun prepares it and
// MP_RunKernelMainPass runs its banded main pass.
using MP_ArtisticRun = MP_KernelRun;

// One pixel of a main pass whose effect colour (0..1) comes from effect():
// the full variant blends it with the source pixel by layer and geometry
// (a pixel outside the geometry keeps the source), the reduced variant
// stores it as it is.
template <class Effect>
inline void MP_ArtisticStorePixel(const MP_ArtisticRun &run, const unsigned short *src, unsigned short *dst,
                                  int x, int y, Effect &&effect)
{
    if (run.full)
        MP_FullPassPixel(run.tail, src, dst, x, y, [&](MP_RGBf) { return effect(); });
    else
        MP_StoreRGB16(dst, effect());
}

// Prints "%8.2f ms <stage>" after each stage of a multi-stage driver.
class MP_ArtisticStepTimer
{
public:
    MP_ArtisticStepTimer();
    void step(const char *stage);

private:
    double m_start;
};

#endif
