// Exposure fusion of a series and what works on its weight maps: the
// series record, the weight-map brush, de-ghosting, the fusions (16-bit
// and into a 32-bit float bitmap), weight normalisation, the depth map,
// the weight previews, the heat map and the dynamics ratio.
//
// Pictures are working images (interleaved RGB, three unsigned 16-bit
// samples per pixel, rows of width * 3 samples). Weight maps hold one
// unsigned 16-bit value per pixel, correction maps one signed 16-bit value.
// The combined weight of an exposure at a pixel is
//     c = A + 2 * MP_mwtemp_table[M + 32768]
// (A the weight, M the correction; MP_Pre_calcPixelMWtable fills the table).
//
// Strokes, de-ghosting, the bitmap builders, the fusions, the
// normalisation, the depth map and the heat map keep their state in their
// own memory and write no engine global, so worker jobs may run them on
// several exposures or row stripes at once. The weighted preview runs on
// the task pool; the cursor belongs to the GUI thread.
#ifndef TAVINOR_MP_FUSION_H
#define TAVINOR_MP_FUSION_H

#include "MP_calc.h"

struct FIBITMAP;

#ifdef __cplusplus
extern "C" {
#endif

// The series record handed to the fusion, preview, depth-map and
// de-ghosting functions; its builders zero it first. Slots are the series'
// active exposures in series order, the present ones first.
typedef struct MP_HDR_DATA {
    int sizex;                        // width in pixels, the row length of every buffer
    int sizey;                        // rows
    unsigned short *source[3];        // the exposures' pictures
    unsigned short *weightmap[3];     // their weight maps
    short *correctionmap[3];          // their correction maps, null where absent
    float averageluminance[3];        // the exposures' average luminance 0..1
    unsigned short *master;           // the picture the merge starts from
    unsigned short *dest;             // result picture of the 16-bit fusions, heat and motion map
    unsigned short *depthmap;         // result of the depth map
    FIBITMAP *fibitmap;               // result of the float fusions: FIT_RGBF, sizex x sizey
    float p[MP_PARAM_SLOTS][MP_PARAM_VALUES];
    float previewscalingfactor;
    float fusionparameter;            // fusion curve parameter 0..1
} MP_HDR_DATA;

// --- Weight-map brush ----------------------------------------------------------
// Brush types (MP_UI_SetBrushTypeMode): 0 disc, 1 square with pyramid
// falloff, 2 flat square, 3 diamond, 4 horizontal bar, 5 vertical bar,
// 6 triangle point up, 7 triangle point down, 8 thin horizontal bar,
// 9 thin vertical bar; other types paint nothing. The centre and the radius
// are truncated for the shape; the falloff divides by the radius as given.
// Strokes change only the pixels of the shape inside the map, keep values
// within -32767..32767, and do nothing for a null map, a radius that is
// negative or not a number, or a centre that is not a number.

// Adds falloff * strength (limited to -1..1; not a number counts 0) * 32767.
void MP_UI_BrushPaint(int width, int height, short *map, float cx, float cy, float radius, float strength);
// Sets the shape to 0.
void MP_UI_BrushFlat(int width, int height, short *map, float cx, float cy, float radius);
// Blends the shape towards a 35-pixel box blur of its surroundings (wrapped
// horizontally in painter panorama mode). Nothing without memory.
void MP_UI_BrushSmooth(int width, int height, short *map, float cx, float cy, float radius);

// The brush cursor: width * height words 0xAARRGGBB of a faint tint of the
// colour in the current brush shape. Redrawn only when type, size, colour
// or opacity changed.
void MP_UI_BrushGenerateToBuffer(int width, int height, int red, int green, int blue, float opacity);
// The cursor cache: the last image (freed by MP_UI_Release) and its key.
extern int MP_Brush_type;
extern int MP_Brush_sx;
extern int MP_Brush_sy;
extern int MP_Brush_red;
extern int MP_Brush_grn;
extern int MP_Brush_blu;
extern float MP_Brush_opacity;

// --- De-ghosting --------------------------------------------------------------------
// Three-valued bitmaps: 0 darker than the lower threshold, 1 brighter than
// the upper one, 2 uncertain. The global builder takes the 45 % and 55 %
// quantiles of the picture's luminance (written to lower and upper, which
// may be null); the local one classes each pixel within a diamond around it
// by the local method (MP_UI_GetDeGhostLocalMethod; outside 0..3 counts as
// 0) and writes 0.45 and 0.55.
void MP_convertToDeGhostMTB(const unsigned short *picture, unsigned char *bitmap, int width, int height,
                            float *lower, float *upper);
void MP_convertToDeGhostMTBlocal(const unsigned short *picture, unsigned char *bitmap, int width, int height,
                                 float *lower, float *upper);

// Compares the picture's bitmap (local builder in local mode) with the
// reference bitmap in blocks of 16 down to 4 pixels (to 1 with local method
// 3) and paints negative weight with the disc brush, whatever the brush
// type setting, into the correction map at picture size and, scaled by the
// preview scaling factor (w / W when that is not positive), into the
// full-size map. 1 when it painted, 0 when not (also for a picture too dark
// or bright to decide, or a null picture or reference), -1 without memory.
int MP_CalcDeGhost(int width, int height, int fullWidth, int fullHeight, const unsigned short *picture,
                   const unsigned char *reference, float strength, short *map, short *fullMap);

// Colour of the brightness spread of the series' pictures per pixel, rows
// [first, end) into dest.
void MP_UI_calcMotionMap(MP_HDR_DATA *data, int first, int end);
// Does nothing; 0.
int MP_CalcDeGhostLuminanceBalance(void);

// Pass variables of the two row-band tasks below (TaskFuncParams.vars).
typedef struct MP_DeGhostTaskVars {
    int width;
    MP_HDR_DATA *data;                  // correction maps read by the weight sum
    unsigned short *picture;            // balanced in place
    const unsigned short *reference;    // brightness the balance moves towards
    short *map;                         // weight sum out / balance amount in
} MP_DeGhostTaskVars;
// Per pixel: max(0, min(N, 32767) - P) into map, N the sum of the halved
// negative table values of the present correction maps, P the largest
// non-negative one.
void MP_task_CalcDeGhostSumManualWeights(TaskFuncParams p);
// Per pixel: scales the picture towards the brightness of the reference by
// map / 16383 (channels limited to 0..65535).
void MP_task_CalcDeGhostLuminanceBalance(TaskFuncParams p);

// --- Fusion ---------------------------------------------------------------------------
// An exposure takes part when its picture, weight map and correction map
// are all present. Rows are [first, end).

// Float fusion into the record's bitmap (FIT_RGBF, sizex x sizey; image row
// y is scan line sizey - 1 - y), normalised by the smallest and largest
// pixel mean of the rows and raised to the HDR gamma; progress under
// category. 0; -1 without working memory (the rows are then zero); -2 when
// the bitmap is missing or not a FIT_RGBF bitmap of the record's size.
int MP_UI_calcHDRfusionIntegralf32toFiBitmap(MP_HDR_DATA *data, int first, int end, int category);
// The plain fusion in double precision into the bitmap; prints its range.
// Results as above.
int MP_UI_calcHDRfusionf64toFiBitmap(MP_HDR_DATA *data, int first, int end, int category);
// Fixed-point weighted mean into dest (weights below 32 count as 32).
void MP_UI_calcHDRfusion(MP_HDR_DATA *data, int first, int end);
// Integer weights with the integral paths of the fusion metric into dest.
void MP_UI_calcHDRfusionIntegral(MP_HDR_DATA *data, int first, int end);
// Rewrites the weight maps present (two or more): sum to 65535 (normalise
// mode 0) or winner takes all (base map: the first present when baseFirst,
// else the last).
void MP_UI_normalizeWeightmaps(MP_HDR_DATA *data, int first, int end, int baseFirst);
// Which exposure dominates each pixel: the last 0, the first 65535 (ones'
// complement with invert). Needs dest and depthmap.
void MP_UI_calcDepthMapFusion(MP_HDR_DATA *data, int first, int end, int invert);
// Metric 0..6 of a colour 0..1; other metrics 0.
float MP_calcHDRfusionMetricValue(int metric, float r, float g, float b);
// Coefficients of the fusion sigmoid for a parameter 0..1 (null outputs skipped).
void MP_calcHDRSigmoidCoefficients(float *steepness, float *offset, float *low, float *high, float parameter);

// --- Weight previews, heat map and dynamics ------------------------------------
// Output pixel (j, i) of a w x h preview reads the source at column
// x0 + j * (x1 - x0) / w and row y0 + i * (y1 - y0) / h (limited to the
// source); output rows are pitch words apart.

// Grey picture of the combined weight >> 8 (below 0 black, above 255 white).
void MP_UI_previewWeightmap(const unsigned short *weightmap, const short *correctionmap, unsigned int *out,
                            float w, float h, float pitch, float sourceWidth, float sourceHeight, float x0,
                            float y0, float x1, float y1);
// The three weights as red, green and blue over the picture (or over false
// colours of clipped pixels in limit-pixel mode), mixed by opacity 0..1;
// weight and correction maps may each be null. With gammaFlag the picture
// passes through the HDR gamma (MP_itemp_table is rebuilt).
void MP_UI_previewWeightmapFusion(int w, int h, int pitch, int sourceWidth, int sourceHeight,
                                  const unsigned short *image, float x0, float y0, float x1, float y1,
                                  float opacity, const unsigned short *weightRed,
                                  const unsigned short *weightGreen, const unsigned short *weightBlue,
                                  const short *correctionRed, const short *correctionGreen,
                                  const short *correctionBlue, unsigned int *out, int gammaFlag);
void MP_task_previewWeightmapFusion(TaskFuncParams p);
// Box-average reduction of a signed 16-bit map; an empty window writes 0.
void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short *source, short *out, float w, float h,
                                                      float pitch, float sourceWidth, float sourceHeight,
                                                      float x0, float y0, float x1, float y1);
// Luminance heat map of the record's pictures into dest (magenta dark ..
// red bright); without pictures the first ramp colour.
void MP_UI_calcHDRLuminanceMap(MP_HDR_DATA *data, int first, int end);

// Exposure values of the series that the dynamics ratio reads (0 until set).
extern float EVmin;
extern float EVmax;
extern float EVmin2;
// b / a with a = ((EVmin2 - EVmin) / d)^1.39 and b = (d / d)^1.39,
// d = EVmax - EVmin; 1 when a is not positive. With EVmax = EVmin both
// terms are written as 0 and the ratio is 1.
double MP_UI_calcHDRDynamik(void *unused, float *a, float *b);

#ifdef __cplusplus
}
#endif

#endif
