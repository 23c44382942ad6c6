// Gradient passes: a map of how steep the luminance of a working image is
// around every pixel (or, inverted, how flat), and the blend of an effect
// image into the image in proportion to that map. The gradient sharpening
// and softening drivers use them, and drivers of other families queue them
// with their own exponents, radii and effect images.
//
// Order a driver keeps: the power-curve and luminance passes have finished
// and the weight rows are filled before a gradient pass is queued; the map
// and the effect image are complete before a blend pass is queued. The
// gradient passes read only the source, the luminance plane and the tables,
// so a later blend may write into the source itself.
#ifndef TAVINOR_MP_GRADIENT_H
#define TAVINOR_MP_GRADIENT_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// The largest window radius: the weight rows hold the offsets -50 .. 50.
#define MP_GRADIENT_MAX_RADIUS 50

// Pass variables of the gradient passes (TaskFuncParams.vars); the task
// record's params supplies the luminance weights, the window half-widths lx
// and, for the full blend, the prepared geometry.
typedef struct MP_GradientVars {
    int width, height;             // size of every buffer below
    int R;                         // window radius, taken as 1 .. 50
    float gamma;                   // exponent of the power curve
    const unsigned short *source;  // working image, read only
    float *lum;                    // luminance plane, width x height floats
    unsigned short *map;           // gradient map, width x height values
    float strength;                // blend: factor on the map, 0 .. 1
    int layertype;                 // blend: layer blend mode, 0 none
    float layeropa;                // blend: opacity 0 .. 1
    const unsigned short *effect;  // blend: working image mixed in
    unsigned short *dest;          // blend: working image written
} MP_GradientVars;

// Power curve over [starty, endy) of [0, 65536): MP_temp_table[i] =
// (i / 65535)^gamma.
void MP_TaskPre1_calcPixelGradient(TaskFuncParams tp);
// Rows [starty, endy) of the source into the luminance plane: the 14-bit
// fixed-point luminance times 1/65535.
void MP_TaskPre2_calcPixelGradient(TaskFuncParams tp);
// Rows [starty, endy) of the gradient map: D = |gx| + |gy| from the
// antisymmetric weights over the window rows -R .. R (half-widths from lx,
// at most R), each sum normalised by the weights of the pixels inside the
// picture; the map is 65535 T[65535 min(D, 1)], the inverted map
// 65535 T[65535 (1 - min(D, 1))] with the power curve T.
void MP_Task_calcPixelCalcGradient(TaskFuncParams tp);
void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams tp);
// Rows [starty, endy): the effect mixed into the source by map x strength,
// then blend mode, opacity and geometry (full form); or in 14-bit fixed
// point without them (reduced form).
void MP_Taskblend_calcPixelGradient(TaskFuncParams tp);
void MP_Taskblend_calcPixelGradientReduced(TaskFuncParams tp);

// Fills the weight rows, the first two rows of the engine's spatial table:
// row 0 at index d + 50 the weight sign(d) R / (|d| + 1), row 1 its absolute
// value, for d = -R .. R (R taken as 1 .. 50).
void MP_FillGradientWeightRows(int R);

// The gradient map of vars->source in the order above: power curve,
// luminance plane, weight rows, then the gradient pass (inverted when
// `inverted`) in row blocks of about 64 rows per task, reporting progress
// after every block when `progress`. tmpl carries params and vars.
void MP_RunGradientMap(TaskFuncParams tmpl, int inverted, int progress);

#ifdef __cplusplus
}
#endif

#endif
