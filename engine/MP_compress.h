// Reversible (and DCT-based lossy) rewriting of working images before they
// are packed into project files and undo points. The stored layout of every
// mode is part of the project file format and must never change.
//
// Flag bits (any combination; 4 and 8 are alternatives):
//   1  byte planes: the 6n bytes regrouped by byte position
//   2  horizontal delta of halved samples, per row and channel (loses bit 0)
//   4  channel planes, each coded with the 8 x 8 cosine transform (lossy)
//   8  as 4, then the coefficients regrouped by frequency in zigzag order
// Project files record the flags under "SaveMode" (8 when written, 3 when
// the key is missing in an older file).
#ifndef TAVINOR_MP_COMPRESS_H
#define TAVINOR_MP_COMPRESS_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Forward transform in place, modes applied in the order 2, 1, 4, 8.
// Returns 0; -1 when the scratch buffer cannot be allocated (the buffer is
// then left exactly as it was, no mode is applied); -2 for a null buffer.
// Never call this on the open document: the lossy modes change it. Use
// MP_EncodeBufferCopy for a live picture.
int MP_UI_ConvertToCompress(unsigned short *buffer, int width, int height, int flags);
// Inverse transform in place, modes undone in the order 8, 4, 1, 2.
// Results as above.
int MP_UI_ConvertFromCompress(unsigned short *buffer, int width, int height, int flags);

// Encodes a copy of a live working image and leaves the source untouched.
// Returns a new buffer of width x height x 3 samples (release it with
// MP_FreeEncodedBuffer), or null when memory is short or the source is null.
unsigned short *MP_EncodeBufferCopy(const unsigned short *source, int width, int height, int flags);
void MP_FreeEncodedBuffer(unsigned short *buffer);

// The 8 x 8 cosine transform of one plane (row pitch = width): coded
// coefficients of every full block of src go to the same place in dst;
// samples outside the block grid of dst are not written.
void Dct(const unsigned short *src, unsigned short *dst, int width, int height);
// The inverse: reconstructed samples of every full block of coded src to dst.
void IDct(const unsigned short *src, unsigned short *dst, int width, int height);

#ifdef __cplusplus
}
#endif

#endif
