// The frame every artistic driver runs in: geometry and layer slot, the
// choice of the full or reduced main pass, the banded main pass with its
// progress cadence, the per-pixel store of both variants and the step
// timings of multi-stage drivers.
#ifndef TAVINOR_MP_ARTISTIC_FRAME_H
#define TAVINOR_MP_ARTISTIC_FRAME_H

#include "MP_calc.h"

// One driver run. The layer slot is the slot before the geometry slot.
struct MP_ArtisticRun {
    unsigned int width = 0, height = 0;
    unsigned short *source = nullptr;
    unsigned short *dest = nullptr;
    MP_Params *params = nullptr;
    int geometrySlot = 0;
    MP_PixelTail tail{};
    bool full = false; // layer mode > 0, opacity < 100 % or a geometry set
};

// Prepares the geometry of the slot, reads the layer slot before it and
// decides the variant of the main pass. 0, or -1 when the geometry tables
// cannot be had (nothing written).
int MP_ArtisticBegin(MP_ArtisticRun &run, unsigned int width, unsigned int height, unsigned short *source,
                     unsigned short *dest, MP_Params *params, int geometrySlot);

// The banded main pass: the full or reduced task over bands of about
// task count x divisor rows, waiting after every band and reporting progress
// after every band whose number is a multiple of cadence (0: never). The
// tasks get the run's record and vars.
void MP_ArtisticRunBanded(const MP_ArtisticRun &run, MP_TaskFunc full, MP_TaskFunc reduced, void *vars,
                          int divisor, int cadence);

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
