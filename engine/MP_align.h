// Exposure alignment and stacking: median-threshold bitmaps and their
// congruence, the global zoom, rotation and shift searches with their tuning,
// the mesh (detail) alignment, and the stacking of frames with sigma
// clipping.
//
// Pictures are working images: interleaved RGB, three unsigned 16-bit
// samples per pixel, rows of width * 3 samples one after the other.
// Bitmaps are width * height bytes, one luminance class per pixel.
//
// Everything except MP_MT_calcMTBcongruenceFull, MP_UI_calcAddToStack and
// MP_MT_CalcSigmaClipping runs on the calling thread with its own memory and
// writes no engine global, so the alignment jobs of a series may run them
// on several exposures at once. The three task-pool passes share this
// group's pass variables: one of them runs at a time.
#ifndef TAVINOR_MP_ALIGN_H
#define TAVINOR_MP_ALIGN_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Search tuning, all set together by MP_UI_SetAlignQualityValues.
extern float MP_align_zoom_percent;          // largest relative zoom change searched
extern int MP_align_zoom_steps;              // zoom steps on each side of 1
extern int MP_align_zoom_centersteps;        // zoom centres on each side of the image centre, per axis
extern int MP_align_zoom_abtastrate;         // samples per side of the zoom measure
extern int MP_align_zoom_abtastrateC;        // the same when the zoom centre is the image centre
extern float MP_align_rotate_maxangle;       // largest rotation searched, degrees
extern int MP_align_rotate_anglesteps;       // angle steps on each side of 0
extern int MP_align_rotate_centersteps;      // rotation centres on each side of the image centre
extern int MP_align_rotate_abtastrate;       // samples per side of the rotation measure
extern int MP_align_rotate_abtastrateC;      // the same when the rotation centre is the image centre
extern float MP_align_scroll_radius;         // largest shift as a share of the mean side length
extern int MP_align_scroll_abtastrate;       // samples per side of the shift measure
extern int MP_align_scroll_equallinesx_stop; // twice the fruitless horizontal candidates ending a direction
extern int MP_align_scroll_equallinesy_stop; // the same for vertical candidates
extern int MP_align_detail_equallines_stop;  // fruitless rows that end a node search of the mesh alignment
extern int MP_align_mulitpass_maxpasses;     // passes of a multi-pass alignment
extern float MP_align_multipass_minimumimprove; // summed improvement a pass needs for the next to run
extern float MP_align_minimum_improvement;   // improvement that lets a pass be kept
extern float MP_def_pic_min_equality;        // lowest congruence after a kept pass
extern float MP_def_pic_percentil_for_equal; // congruence from which images count as aligned
extern int MP_align_skip_on_no_change;
extern int MP_align_use_self_congruence;
extern int MP_align_pass_reduce;
extern int MP_align_zoom_predict_direction;

// Sets the search tuning of quality level 0..3 (a level above 3 or below 0
// gives level 1) and prints it while the kernel-output setting is on.
void MP_UI_SetAlignQualityValues(int level);

// --- Median-threshold bitmaps ------------------------------------------------
// Each pixel's class is the number of class bounds at or below its luminance
// index (R * wr + G * wg + B * wb) >> 16 (weights = luminance weights *
// 16384, truncated; index limited to 16383). The bounds are percentiles of a
// histogram of the picture (a grid of about 400 x 400 pixels, or every pixel
// for the two-class bitmap). Levels: the 17th percentile, the median and the
// upper percentile (83rd; 95th for the two-class bitmap) as bin * 6.103888e-05,
// 1.0 when not found; the bound of a level is trunc(level * 16383). Level
// pointers may be null.
void MP_convertToMTB(const unsigned short *image, unsigned char *bitmap, int width, int height,
                     float *lower, float *median, float *upper); // four classes
void MP_convertToMTB2(const unsigned short *image, unsigned char *bitmap, int width, int height,
                      float *lower, float *median, float *upper); // bright spots: top 5 %
void MP_convertToMTB4(const unsigned short *image, unsigned char *bitmap, int width, int height,
                      float *lower, float *median, float *upper);
void MP_convertToMTB6(const unsigned short *image, unsigned char *bitmap, int width, int height,
                      float *lower, float *median, float *upper);
void MP_convertToMTB12(const unsigned short *image, unsigned char *bitmap, int width, int height,
                       float *lower, float *median, float *upper);

// Box smoothing of a bitmap in place; scratch is another width * height
// bytes. Code 2 on a bitmap wider and taller than 4 pixels is the 4 x 4 box;
// other codes n (limited to width - 1; below 1 nothing is done) the 2n x 2n
// box from x - n + 1 to x + n, edges replicated, mean = sum * (1048576 / 2n)
// >> 20 per direction. The vertical sums are 8-bit: 2n times the largest
// class must stay below 256. Without a row of working memory the bitmap
// stays unchanged.
void MP_smoothMTB(int n, int width, int height, unsigned char *bitmap, void *scratch);
void MP_smoothMTB4x4(int width, int height, unsigned char *bitmap, void *scratch);
void MP_smoothMTBNxN(int n, int width, int height, unsigned char *bitmap, void *scratch);
// Exact 3 x 3 median, edges replicated.
void MP_smoothmedianMTB3x3(int width, int height, unsigned char *bitmap, void *scratch);

// --- Congruence ----------------------------------------------------------------
// Equal bytes at the positions whose x and y are multiples of 4, divided by
// width * height * 0.0625 (so above 1 is possible when a side is not a
// multiple of 4). 0 for a null bitmap.
float MP_calcMTBcongruence(const unsigned char *a, const unsigned char *b, int width, int height);
// Equal bytes over all pixels / (width * height); 0 for a null bitmap.
float MP_calcMTBcongruenceFull(const unsigned char *a, const unsigned char *b, int width, int height);
// The same on the task pool, one counter slot per row band.
float MP_MT_calcMTBcongruenceFull(const unsigned char *a, const unsigned char *b, int width, int height);
void MP_task_calcMTBcongruenceFull(TaskFuncParams p);
// 1 - the mean distance of the two pictures' unit colour directions.
float MP_calcRGBcongruenceFull(const unsigned short *a, const unsigned short *b, int width, int height);
// Full congruence of the smoothed four-class bitmaps of two pictures (0 for
// a null picture or without memory).
float MP_UI_CalcImageCongruence(const unsigned short *a, const unsigned short *b, int width, int height);
// Builds the smoothed four-class bitmap of image into bitmap (scratch for
// the smoothing) and gives its full congruence with the reference bitmap.
float MP_UI_CalcImageCongruenceConstantSrc(const unsigned char *reference, unsigned char *scratch,
                                           unsigned char *bitmap, const unsigned short *image,
                                           int width, int height);
// 1 when the picture's lower level is at most 0.97 and its upper level at
// least 0.03; else (also for a null picture or without memory) 0.
int MP_UI_CalcImageCongruencePossible(const unsigned short *image, int width, int height);

// --- Global alignment searches ---------------------------------------------------
// Result codes of every alignment pass.
#define MP_ALIGN_APPLIED 0
#define MP_ALIGN_NO_REFERENCE_OR_MEMORY (-1)
#define MP_ALIGN_NO_IMAGE (-2)
#define MP_ALIGN_TOO_FLAT (-3)
#define MP_ALIGN_ALREADY_CONGRUENT (-4)
#define MP_ALIGN_NO_TRANSFORM (-5)

// Common arguments: scratch is null or width * height * 8 bytes (two bitmaps
// and a working image); master must be present (its pixels are not read);
// reference is the master's four-class bitmap smoothed with code 2. The
// exposure changes only with result 0. before receives the congruence of
// the exposure as it came; after that of the transformed exposure, written
// only when a transform was computed. The rectangle (left, top, right,
// bottom) is the part of the exposure holding image data: zoom and rotation
// set it on success only, the shift search resets it to the whole picture
// when it starts. Interpolation below 1 takes the nearest pixel, 1 or more
// samples bilinearly. The pass number is not used. Pointers to results may
// be null.
int MP_UI_buildAlignmentZoom(int pass, void *scratch, const unsigned short *master,
                             unsigned short *exposure, int width, int height, int interpolation,
                             float *before, float *after, int *left, int *top, int *right,
                             int *bottom, const unsigned char *reference);
int MP_UI_buildAlignmentRotate(int pass, void *scratch, const unsigned short *master,
                               unsigned short *exposure, int width, int height, int interpolation,
                               float *before, float *after, int *left, int *top, int *right,
                               int *bottom, const unsigned char *reference);
// radiusScale multiplies MP_align_scroll_radius.
int MP_UI_buildAlignmentScroll(void *scratch, const unsigned short *master, unsigned short *exposure,
                               int width, int height, float *before, float radiusScale, float *after,
                               int *left, int *top, int *right, int *bottom,
                               const unsigned char *reference);

// Room of the zoom measure's tables: source columns, then source rows.
#define MP_ALIGN_ZOOM_TABLE_SIZE 60000
// Congruence of one zoom candidate: reference (x, y) against the bitmap at
// (cx + (x - cx) * zoom, cy + (y - cy) * zoom). With a table of
// MP_ALIGN_ZOOM_TABLE_SIZE ints (and sides below 30000) the count stops
// once the candidate cannot beat best; without one every position counts.
float MP_buildAlignmentZoomSingle(int *table, const unsigned char *reference,
                                  const unsigned char *bitmap, int width, int height, float zoom,
                                  float cx, float cy, float best);
// Congruence of one rotation candidate (angle in radians about (cx, cy)).
float MP_buildAlignmentRotateSingle(const unsigned char *reference, const unsigned char *bitmap,
                                    int width, int height, float angle, float cx, float cy,
                                    float best);

// --- Mesh (detail) alignment -------------------------------------------------------
// Finds for the nodes of a grid of about cellSize pixels (2 to 101 nodes a
// side; a cell size below 1 counts as 1) the displacement under which the
// exposure's bitmap best matches the reference around the node, optionally
// smooths the displacements (MP_UI_GetAlignMeshSmooth) and warps the
// exposure piecewise affinely. Results and memory as the global searches;
// after is written once the warp was tried.
int MP_UI_buildAlignmentDetail(void *scratch, const unsigned short *master, unsigned short *exposure,
                               int width, int height, int interpolation, float patchFactor,
                               float radiusPercent, float matchFraction, int cellSize,
                               float *before, float *after, const unsigned char *reference);
// The detail alignment with patch factor 0, radius 0, match 0.9 and cell 10.
int MP_UI_buildAlignmentMicroDetail(void *scratch, const unsigned short *master,
                                    unsigned short *exposure, int width, int height,
                                    int interpolation, float *before, float *after,
                                    const unsigned char *reference);

// --- Stacking ----------------------------------------------------------------------
// Adds every sample of the frame to the accumulator (width * height * 3
// unsigned 32-bit values) on the task pool; 0 (also for a null buffer, which
// adds nothing).
int MP_UI_calcAddToStack(int width, int height, unsigned int *accumulator, const unsigned short *frame);
void MP_Task_calcPixelAddToStack(TaskFuncParams p);

// Sigma clipping of the strip rows [firstRow, endRow): frames are count
// strip buffers holding the strip's rows from its first row on; each output
// value (accumulator layout of the whole picture, written at row firstRow +
// row in strip) is the mean of the frame values inside the band around a
// centre (mode 1 mean, 2 median, 3 local mean of the sorted neighbours;
// other modes count as 1) reaching kLow standard deviations below and kHigh
// above; 0 when none is inside. Rejected values are added per channel to
// the counters (pointers may be null). The task-pool form cuts the strip
// into twice as many bands as threads and computes nothing when a frame is
// missing; the calling-thread form leaves missing frames out. Both return 0.
int MP_MT_CalcSigmaClipping(int mode, int count, int firstRow, int endRow, int width,
                            const unsigned short *const *frames, float kLow, float kHigh,
                            unsigned int *output, int *rejectedRed, int *rejectedGreen,
                            int *rejectedBlue);
void MP_task_CalcSigmaClipping(TaskFuncParams p);
int MP_UI_CalcSigmaClipping(int mode, int count, int firstRow, int endRow, int width,
                            const unsigned short *const *frames, float kLow, float kHigh,
                            unsigned int *output, int *rejectedRed, int *rejectedGreen,
                            int *rejectedBlue);

#ifdef __cplusplus
}
#endif

#endif
