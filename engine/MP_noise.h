// Noise estimate of a working image, the automatic denoise value derived
// from it, the display of the measured areas, and the whole-picture measures
// (brightness, texture, colourfulness, sharpness, detail) with the
// re-exposure curve and the latitude optimisation of one exposure.
//
// Pictures are working images: interleaved RGB, three unsigned 16-bit
// samples per pixel, row pitch width * 3 samples.
#ifndef TAVINOR_MP_NOISE_H
#define TAVINOR_MP_NOISE_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// --- The noise grid ----------------------------------------------------------
// One process-wide table of flat cells, rebuilt by each grid search. The
// rectangles are fractions of the picture size, so the same grid serves the
// full-size picture, a reduced copy and the preview.
#define MP_NOISEGRID_MAX 3000
extern int NoiseGridam;                          // number of entries, 0..3000
extern int NoiseGridk[MP_NOISEGRID_MAX];         // flatness class 1 (flattest) .. 7
extern float NoiseGridv[MP_NOISEGRID_MAX];       // noise measure of each entry
extern float NoiseGridx1[MP_NOISEGRID_MAX];      // left edge / width
extern float NoiseGridx2[MP_NOISEGRID_MAX];      // right edge / width
extern float NoiseGridy1[MP_NOISEGRID_MAX];      // top edge / height
extern float NoiseGridy2[MP_NOISEGRID_MAX];      // bottom edge / height
extern int NoiseGridkmin;                        // smallest class among the entries
extern int NoiseGridkspread;                     // width of the class window shown
extern float VarianceSum;                        // total of the selectable-mask measure

// Cuts the picture into square cells and enters every flat cell that is
// neither too dark nor too bright, with its flatness class. Never leaves the
// grid empty: without a qualifying cell one class-1 entry in the centre is
// made.
void MP_UI_FindBestDeNoiseRectangles(int width, int height, unsigned short *picture);

// The automatic denoise value 0..1.999 of the picture, measured on the grid
// entries (or on the whole picture while no grid exists).
float MP_MT_GetOptimizeDeNoiseValue(int width, int height, unsigned short *picture, int step);

// Paints the picture in place: the areas the automatic value rests on stay,
// the rest becomes a flat grey, and the selected areas get a light frame.
void MP_UI_ShowDeNoiseRectangles(int width, int height, unsigned short *picture);

// Whole-picture noise measures (x10 scale). The first keeps one partial sum
// per task; the second offers the mask sizes 3, 5 and 7 (others count as 3).
float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, unsigned short *picture, int step);
float MP_MT_CalcOptimizeDeNoiseValue(int width, int height, unsigned short *picture, int step,
                                     int size);

// Noise measure of the rectangle [x1, x2) x [y1, y2), on the calling thread.
// Rectangles too small for the measure (under 7 pixels a side) give 0.
float MP_CalcOptimizeDeNoiseValuePattern3x3(int x1, int x2, int y1, int y2, int width, int height,
                                            int step, unsigned short *picture);

// --- Automatic optimisation measures -----------------------------------------
// Mean brightness 0..1 (every second pixel and row).
float MP_UI_CalcOptimizeGammaValue(int width, int height, unsigned short *picture);
// Texture: mean noise-mask response on a copy below 400000 pixels (uses the
// engine's scratch buffer); 0.01 when no scratch buffer is available.
float MP_UI_CalcOptimizeContrastValue(int width, int height, unsigned short *picture);
// Mean relative deviation of the channels from grey (every third pixel and row).
float MP_UI_CalcOptimizeColorValue(int width, int height, unsigned short *picture);
// Mean absolute 8-neighbour Laplacian.
float MP_UI_CalcOptimizeSharpenValue(int width, int height, int step, unsigned short *picture);
// Mean noise-mask response, on the calling thread.
float MP_UI_CalcDetailValue(int width, int height, unsigned short *picture, int step);

// Power curve through a 65536-entry table: e = (1.5 - p[1][0])^1.3 /
// (1.5 - p[0][0])^1.3. target may be the source. 0, or -1 without memory.
int MP_calcOptimizeReExposePicture(int width, int height, unsigned short *source,
                                   unsigned short *target, int unused1, int unused2,
                                   MP_Params *params);

// Searches the re-exposure that brings picture 2's mean brightness from
// current to target and applies it to picture 1 and picture 2 in place.
// Uses only its own buffers (safe inside worker jobs). 0, or -1 without memory.
int MP_UI_OptimizeSingleExpose(int width1, int height1, int width2, int height2,
                               unsigned short *picture1, unsigned short *unused, float current,
                               float target, unsigned short *picture2);

#ifdef __cplusplus
}
#endif

#endif
