// Separable box blurs over the engine's buffer layouts.
//
// Every member blurs in running-sum passes (horizontal into an intermediate,
// vertical into the destination); several passes compound when source and
// destination are the same buffer, which is how every caller uses them.
// Integer members produce ((sum >> 8) * (65536 / (2r + 1))) >> 8 per
// direction; window sums are exact (64-bit where 32 bits could overflow), so
// any radius and width is safe.
//
// Scratch: the members' own intermediate and row scratch come from one block
// that the engine keeps between calls and only grows (up to 384 MB; larger
// or concurrent needs get a block of their own for the call). Small windows
// on tall enough pictures need only a few rows of it.
//
// Result codes: 0 done (also when the radius share is 0 and nothing was
// written), -1 scratch memory missing or a buffer pointer null (nothing
// written), -99 bad size (only where noted).
#ifndef TAVINOR_MP_BLUR_H
#define TAVINOR_MP_BLUR_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Frees the scratch block the blurs keep between calls (engine release).
void MP_BlurReleaseScratch(void);

// --- Working image (three unsigned 16-bit channels) -----------------------
// radius is the total over all passes; each pass uses radius / passes.
// bytesPerPixel sizes the intermediate (6); the seventh argument is unused.
int MP_MT_BlurUnsignedShort3BufferKernelSize(int radius, int passes, int width, int height,
                                             unsigned short *source, unsigned short *dest,
                                             int unused, int bytesPerPixel);
// Same, with the caller's intermediate (width * height * 6 bytes); -99 for a
// size below 1, -1 when no intermediate is given.
int MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(int radius, int passes, int width, int height,
                                                    unsigned short *source, unsigned short *dest,
                                                    int unused, int bytesPerPixel,
                                                    unsigned short *intermediate);
int MP_BlurUnsignedShort3BufferKernelSize(int radius, int passes, int width, int height,
                                          unsigned short *source, unsigned short *dest, int unused,
                                          int bytesPerPixel);
// Blurs the first and third channel; the second channel of dest is kept.
int MP_MT_BlurUnsignedShort3RBBufferKernelSize(int radius, int passes, int width, int height,
                                               unsigned short *source, unsigned short *dest,
                                               int unused, int bytesPerPixel);

// --- Unsigned 16-bit planes ------------------------------------------------
// Spread share: passes take ceil(radius / passes) until the radius is used up.
int MP_MT_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height,
                                            unsigned short *source, unsigned short *dest,
                                            int unused, int bytesPerPixel);
// Equal share; the intermediate is the engine scratch buffer.
int MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int radius, int passes, int width, int height,
                                                   unsigned short *source, unsigned short *dest,
                                                   int unused, int bytesPerPixel);
int MP_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height,
                                         unsigned short *source, unsigned short *dest, int unused,
                                         int bytesPerPixel);
// p[0][0] total radius, p[1][0] passes.
int MP_BlurUnsignedShortBuffer(int width, int height, unsigned short *source, unsigned short *dest,
                               int unused, int bytesPerPixel, MP_Params *params);
// Wrapped edges (panorama images); spread share with (radius + 1) / passes.
int MP_BlurUnsignedShortBufferNoClip(int width, int height, unsigned short *source,
                                     unsigned short *dest, int unused, int bytesPerPixel,
                                     MP_Params *params);

// --- Signed 16-bit planes (the output rule floors towards minus infinity) ----
int MP_MT_BlurSignedShortBufferKernelSize(int radius, int passes, int width, int height,
                                          short *source, short *dest, int unused,
                                          int bytesPerPixel);
int MP_BlurSignedShortBuffer(int width, int height, short *source, short *dest, int unused,
                             int bytesPerPixel, MP_Params *params);
int MP_BlurSignedShortBufferNoClip(int width, int height, short *source, short *dest, int unused,
                                   int bytesPerPixel, MP_Params *params);

// --- Single planes in place, by the panorama mode -----------------------------
// With the engine's panorama mode on, the wrapping blur (the ...NoClip member,
// total radius as given); otherwise the multi-threaded one with edge values
// repeated and the radius truncated. Returns the blur's result.
int MP_BlurUnsignedShortPlaneByMode(float radius, int passes, int width, int height, unsigned short *plane);
int MP_BlurSignedShortPlaneByMode(float radius, int passes, int width, int height, short *plane);

// --- 8-bit planes (spread share; rounded mean (sum * F + 32768) >> 16) ------
int MP_MT_BlurUnsignedCharBufferKernelSize(int radius, int passes, int width, int height,
                                           unsigned char *source, unsigned char *dest, int unused,
                                           int bytesPerPixel);
int MP_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(int radius, int passes, int width, int height,
                                                  unsigned char *source, unsigned char *dest,
                                                  int unused, int bytesPerPixel,
                                                  unsigned char *intermediate);

// --- Float buffers -----------------------------------------------------------
// Three channels, threaded: negative results are kept.
int MP_MT_BlurFloat3BufferKernelSize(int radius, int passes, int width, int height, float *source,
                                     float *dest, int unused, int bytesPerPixel);
// Single-threaded: every direction scales by 1 / (2r + 1); results below 0 become 0.
int MP_BlurFloat3BufferKernelSize(int radius, int passes, int width, int height, float *source,
                                  float *dest, int unused, int bytesPerPixel);
int MP_BlurFloatBufferKernelSize(int radius, int passes, int width, int height, float *source,
                                 float *dest, int unused, int bytesPerPixel);

// --- Colour maps -------------------------------------------------------------
// Three-channel blur over an even window of 2r samples (r - 1 before the
// pixel, r after it), r = radius / passes; every pass reads source again.
int MP_MT_BlurColmap(int radius, int passes, int width, int height, unsigned short *source,
                     unsigned short *dest, int unused, int bytesPerPixel);

#ifdef __cplusplus
}
#endif

#endif
