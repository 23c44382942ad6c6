// Non-local-means denoise: the luminance filters (HD, UHD, HD iter) and the
// per-channel colour filter. Drivers are declared in MP_kernels.h; this
// header gives the pass variables and the passes, so that drivers of other
// files sharing this core (the masked variant) and tests can queue them.
#ifndef TAVINOR_MP_NLM_H
#define TAVINOR_MP_NLM_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Pass variables of the non-local-means passes, written by a driver before
// it queues a pass and only read by the tasks (through TaskFuncParams.vars).
//
// The float working image `fsource` is planar: plane c (c = 0, 1, 2 for
// R, G, B normalised to 0..1, c = 3 for the luminance of the luminance
// filters) starts at fsource + c * sizex * sizey. The luminance filters keep
// 4 planes column by column (pixel (x, y) at x * sizey + y; sizex * sizey *
// 16 bytes), because their tasks own columns; the colour filter keeps 3
// planes row by row (pixel (x, y) at y * sizex + x; sizex * sizey * 12 bytes).
typedef struct MP_NlmVars {
    int sizex, sizey;             // image width and height
    const unsigned short *source; // input of the scratch pass
    unsigned short *dest;         // output of the main passes
    float *fsource;               // planar float working image
    float a;                      // spread of the patch weights
    float h;                      // filter strength
    int K;                        // patch radius (colour filter; the luminance passes are per radius)
    int L;                        // search radius
    int layertype;                // layer blend mode, 0 = none
    float layeropa;               // layer opacity 0..1
    int splineindex;              // parameter slot of the luminance blend curve
    int geometryindex;            // parameter slot of the geometry sets
} MP_NlmVars;

// Table pre-passes over [starty, endy) of [0, 65536): the weight curve into
// MP_temp_table and the blend curve into MP_temp2_table (slot splineindex,
// or slot 2 for the colour filter).
void MP_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams tp);
void MP_TaskPre2_calcPixelDeNoiseHD(TaskFuncParams tp);

// Scratch passes over rows [starty, endy): source -> fsource (R, G, B and
// luminance planes, or R, G, B planes only).
void MP_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams tp);
void MP_TaskPre1_calcPixelDeNoiseHD(TaskFuncParams tp);

// Luminance main passes, patch radius 1, 2 or 3: columns startx,
// startx + parts, ... below endx, rows [starty, endy). The full form applies
// the layer blend and the geometry mask, the reduced form writes directly.
void MP_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseLumHDk3(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseLumHDk3Reduced(TaskFuncParams tp);

// Colour (per-channel) main passes over rows [starty, endy), all columns.
void MP_Task_calcPixelDeNoiseHD(TaskFuncParams tp);
void MP_Task_calcPixelDeNoiseHDReduced(TaskFuncParams tp);

// The HD luminance filter as its driver runs it (h with the constant 0.09,
// patch and search radius from the HD quality table, column blocks with
// progress after every block), for drivers that filter into a buffer of
// their own: source -> dest through the caller's working image fsource of
// width * height * 16 bytes, with the blend curve, layer and geometry of the
// given slots. The blend curve stays in MP_temp2_table afterwards. Returns 0,
// -1 when the geometry tables cannot be had, -2 for a null pointer.
int MP_RunDeNoiseLumHDInto(unsigned int width, unsigned int height, const unsigned short *source,
                           unsigned short *dest, float *fsource, int splineSlot, int layerSlot, int geometrySlot,
                           MP_Params *params);

#ifdef __cplusplus
}
#endif

#endif
