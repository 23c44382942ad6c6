// Clone stencils in the engine: the soft-edged copy of a source circle onto a
// destination circle (one stencil or a list), the best-match search for a
// source, the forbidden-area mask it uses, the variation view in which
// sensor spots stand out, and an overlay painter of the stencils.
//
// Positions are relative to the image (x to the width, y to the height);
// radii are relative to the shorter side. Buffers are RGB48 working images.
// The colour-direction table MP_stencil_rgb lives with the engine's mask
// buffers (MP_masks.h).
#ifndef TAVINOR_MP_STENCIL_H
#define TAVINOR_MP_STENCIL_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Copies the source circle onto the destination circle: weight 1 - (d/R)^4
// of the source in 12-bit fixed point, only pixels whose destination and
// source both lie inside. 0, or -2 for a null buffer. A position or radius
// that is not a finite number changes nothing.
int MP_UI_StencilCopy(int width, int height, unsigned short *dst, unsigned short *src, float dstX, float dstY,
                      float radiusRel, float srcX, float srcY);
// The entries in order; an entry with a position outside [0, 1] is skipped.
void MP_UI_StencilCopyAll(int count, float *dstX, float *dstY, float *radiusRel, float *srcX, float *srcY, int width,
                          int height, unsigned short *dst, unsigned short *src);
// Sets the mask bytes of the disc to 1 (others untouched). 0, or -2.
int MP_StencilSetForbidden(int width, int height, unsigned char *mask, float x, float y, float radiusRel);
// Searches a source for stencil `index`: 0 found (outX, outY relative), -1
// out of memory, -2 null argument (outputs untouched), -3 no valid result.
int MP_MT_StencilFindBestMatch(int count, int index, float *dstX, float *dstY, float *radiusRel, int width,
                               float quality, int height, unsigned short *image, float *outX, float *outY);
void MP_task_StencilFindBestMatch(TaskFuncParams p);
// Grey map of local variation into dst (src may be dst), stretched.
void MP_UI_StencilCalcVariationToBuffer(int width, int height, unsigned short *src, unsigned short *dst,
                                        float intensity);
void MP_TaskPre2_StencilCalcVariationToBuffer(TaskFuncParams p);
void MP_TaskPre1_StencilCalcVariationToBuffer(TaskFuncParams p);
void MP_MT_StencilCalcVariationToBuffer(TaskFuncParams p);
// Draws the stencils: arrows and dashed source circles of the valid ones,
// the destination circles of all.
void MP_UI_StencilPaint2BufferAll(int count, float *dstX, float *dstY, float *radiusRel, float *srcX, float *srcY,
                                  int width, int height, unsigned short *buffer);

// Per-task results of the last search (task number as index).
#define MP_STENCIL_MAX_TASKS 32
extern float stencil_bestx[MP_STENCIL_MAX_TASKS];
extern float stencil_besty[MP_STENCIL_MAX_TASKS];
extern float stencil_bestdist[MP_STENCIL_MAX_TASKS];

#ifdef __cplusplus
}
#endif

#endif
