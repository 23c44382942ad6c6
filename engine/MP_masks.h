// Engine-owned buffers of the mask operators and the selective painter: the
// shared effect mask store, the painter's pick-mask copy and brush cursor,
// and the stencil colour-direction table.
#ifndef TAVINOR_MP_MASKS_H
#define TAVINOR_MP_MASKS_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// --- Effect mask store -------------------------------------------------------
// Either all three buffers are set for MP_fxmask_width x MP_fxmask_height
// pixels, or all are null and both sizes are 0.
extern unsigned short *MP_fxmask_imagebuffer; // working image, 3 samples per pixel
extern unsigned short *MP_fxmask_maskbuffer;  // one sample per pixel, 65535 keeps the effect
extern unsigned short *MP_fxmask_calcbuffer;  // one sample per pixel, scratch of the mask operators
extern int MP_fxmask_width;
extern int MP_fxmask_height;

// Frees the store's three buffers and empties it; safe when it is empty.
void MP_FXMaskBufferFree(void);
// Creates the store for width x height pixels with every mask sample 65535.
// An active store is kept as it is, whatever size is asked. A size of 0, a
// side above INT_MAX, a byte count beyond the address space or a failed
// allocation leaves the store empty.
void MP_FXMaskBufferCreate(unsigned int width, unsigned int height);
// The store's buffers and size (null and 0 while it is empty); ownership
// stays with the engine.
unsigned short *MP_FXMaskBufferGetImage(void);
unsigned short *MP_FXMaskBufferGetMask(void);
unsigned short *MP_FXMaskBufferGetCalcBuffer(void);
int MP_FXMaskBufferGetWidth(void);
int MP_FXMaskBufferGetHeight(void);
// Pulls the working image destination toward image by the mask, per sample
// (image x (16384 - m) + destination x m) >> 14 with m = mask >> 2, in row
// bands on the task pool. Does nothing for a null pointer, an empty size,
// or the store's own image or mask at a size other than the store's.
void MP_MT_BlendMaskToImage(int width, int height, const unsigned short *image, unsigned short *destination,
                            const unsigned short *mask);
// The blend's pass over the rows [starty, endy).
void MP_Mask_TaskBlendMask(TaskFuncParams params);

// --- Filter geometry masks ---------------------------------------------------
// Renders the geometry sets of slot 0 of params into a one-sample-per-pixel
// mask (65535 inside; everywhere when no set is active); source and the two
// ints are not read. Returns 0, -1 when the geometry cannot be prepared and
// -2 for a null mask or record (the mask is then untouched).
int MP_UI_calcPixelGeomtries(int width, int height, unsigned short *source, unsigned short *destination,
                             int bytesPerPixelIn, int bytesPerPixelOut, MP_Params *params);
// Lightens the working image halfway to white where the mask has both zero
// and non-zero values within two pixels (its outline). Returns 0.
int MP_UI_calcPixelGeomtriesBorder(int width, int height, unsigned short *image, const unsigned short *mask);

// --- Selective painter -------------------------------------------------------
// The prepared copy of the picture that colour picks read (RGB48), or null.
extern unsigned short *MP_SP_CreateMaskBuffer;
extern int MP_SP_CreateMaskBufferSizeX; // 0 at start and after release
extern int MP_SP_CreateMaskBufferSizeY; // 0 at start, -1 after release
extern int MP_SP_CreateMaskBufferMode;  // -1 at start

// The prepared copy for this size and mode (0 the picture, 1 its colour
// directions), blurred; built when the cached one differs in size or mode or
// is absent. Null when it cannot be allocated (or for no picture).
unsigned short *MP_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short *image, int mode);
// Frees the pick-mask copy (pointer null, size 0 x -1); safe when absent.
void MP_UI_ReleaseCreateMaskBuffer(void);

// The brush cursor image (32-bit ARGB words), null when absent.
extern unsigned int *MP_Brush_buffer;

// Stencil colour directions: for i, j, k in 0..31 entry i*1024 + j*32 + k is
// the unit direction of (i, j, k)/32 as 8-bit R, G, B packed 0x00RRGGBB.
#define MP_STENCIL_RGB_SIZE (32 * 32 * 32)
extern int MP_stencil_rgb[MP_STENCIL_RGB_SIZE];
void MP_StencilSetupTables(void);

#ifdef __cplusplus
}
#endif

#endif
