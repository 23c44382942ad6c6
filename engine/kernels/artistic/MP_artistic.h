// What artistic drivers offer each other: the wax relief as a final stage
// of the painting drivers, and (from MP_imagepasses.h) the slope weights
// that the relief, streak and polygon drivers share.
#ifndef TAVINOR_MP_ARTISTIC_H
#define TAVINOR_MP_ARTISTIC_H

#include "MP_calc.h"
#include "MP_imagepasses.h"

// The wax relief run in place on `image` (width x height working image) as
// a stage of another driver. A private copy of `run` (the caller's record:
// window table lx, previewscalingfactor, unit_kernel_multiplier and
// luminance weights) gets the radius control p[0][0], the exponent control
// p[1][0], the light position p[2][0], p[2][1], the layer slot p[3] (mode,
// opacity in percent) and geometry slot 4: the 256 values of `geometry`
// (sets as the caller had them before its own geometry preparation) or
// none. The stage overwrites the scratch buffer, the shared tables and the
// pass variables of the relief; the caller holds nothing there across it.
// 0, or -1 with the image unchanged when a buffer cannot be had.
struct MP_WaxPaintStage {
    float radius = 0.0f;
    float exponent = 0.0f;
    float lightX = 0.5f, lightY = 0.5f;
    float layerMode = 0.0f, layerOpacity = 100.0f;
    const float *geometry = nullptr;
};
int MP_RunWaxPaintStage(unsigned int width, unsigned int height, unsigned short *image, const MP_Params &run,
                        const MP_WaxPaintStage &stage);

#endif
