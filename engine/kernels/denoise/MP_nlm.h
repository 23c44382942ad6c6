// Non-local-means denoise: the luminance filters (HD, UHD, HD iter) and the
// per-channel colour filter. Drivers are declared in MP_kernels.h; this
// header gives the pass variables, the passes and the driver runs, so that
// drivers of other files sharing this core (the masked variant, the
// non-local-means sharpening) and tests can queue them.
#ifndef TAVINOR_MP_NLM_H
#define TAVINOR_MP_NLM_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// What a main pass does with the weighted mean M of the window, by the blend
// curve u at the pixel's luminance: the denoise moves the pixel o towards M,
// o (1 - u) + M u; the sharpening pushes it away, o + 1.2 u (o - M) in the
// luminance passes and o + u (o - M) in the colour passes.
typedef enum MP_NlmEffect { MP_NLM_DENOISE = 0, MP_NLM_SHARPEN = 1 } MP_NlmEffect;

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

// The main passes with either effect: luminance passes of patch radius K
// (1 to 3) and colour passes, full (layer and geometry) or reduced.
void MP_NlmLumMainPass(TaskFuncParams tp, int K, int full, MP_NlmEffect effect);
void MP_NlmColourMainPass(TaskFuncParams tp, int full, MP_NlmEffect effect);

// Radius tables of the quality index q = trunc(9 p[1][0] + 0.1): HD patch
// radius 1 for q < 2, else 2, search radius q + 1; UHD patch radius 2,
// search radius q + 11; HD iter patch radius 1, search radius q + 1.
typedef enum MP_NlmRadii { MP_NLM_RADII_HD, MP_NLM_RADII_UHD, MP_NLM_RADII_ITERHD } MP_NlmRadii;

// A non-local-means driver as data: its effect (which also picks the form of
// h), radius tables, parameter slots and the passes it queues.
typedef struct MP_NlmDriver {
    MP_NlmEffect effect;
    MP_NlmRadii radii;            // colour drivers: HD tables
    int splineSlot, layerSlot, geometrySlot;
    int blockMultiplier;          // luminance drivers: column blocks times this
    MP_TaskFunc table, scratch;   // table pass, scratch (working image) pass
    MP_TaskFunc main[2];          // full main pass: patch radius 1, 2 (colour: [0] for every radius)
    MP_TaskFunc reduced[2];       // reduced main pass, likewise
} MP_NlmDriver;

// A luminance driver's run: h with the constant 0.09, the working image
// (fsource of width * height * 16 bytes, or the engine scratch buffer when
// null), geometry, both tables, the scratch pass and the main pass in column
// blocks with progress after every block. The blend curve stays in
// MP_temp2_table afterwards. Returns 0; -1 when the working image or the
// geometry tables cannot be had (dest untouched); -2 for a null pointer.
int MP_RunNlmLumDriver(const MP_NlmDriver *driver, unsigned int width, unsigned int height,
                       const unsigned short *source, unsigned short *dest, float *fsource, MP_Params *params);
// A colour driver's run: h with the constant 0.27, the engine scratch buffer
// as working image, the main pass in row blocks of about 16 rows per task
// with progress after every block for q > 4, else after every fourth.
int MP_RunNlmColourDriver(const MP_NlmDriver *driver, unsigned int width, unsigned int height,
                          const unsigned short *source, unsigned short *dest, MP_Params *params);

#ifdef __cplusplus
}
#endif

#endif
