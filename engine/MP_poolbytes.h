// Whole-block work on large pictures: blocks with the huge-page advice,
// copies and fills on the task pool, and the display rendering of a whole
// picture on the task pool.
#ifndef MP_POOLBYTES_H
#define MP_POOLBYTES_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Large blocks that are written whole soon after they are had (pictures,
// planes, scratch): malloc, and for blocks of some megabytes the system is
// asked to back the block with huge pages, so that its first writes map it
// in a few hundred steps instead of one per 4 KB page. Freed with free().
void *MP_MallocLarge(size_t size);
// The same advice for a block had elsewhere (the whole huge pages inside it).
void MP_AdviseHugePages(void *block, size_t size);

// Copies (or sets) `bytes` bytes in one band per task on the task pool; on
// the calling thread for small blocks and while a cancel request stands (the
// pool then takes no tasks). The caller drives the engine, as for a kernel.
void MP_MT_CopyBytes(void *dest, const void *source, size_t bytes);
void MP_MT_FillBytes(void *dest, int value, size_t bytes);

// As MP_UI_previewColor, in row bands on the task pool (the caller drives
// the engine).
void MP_MT_previewColor(const unsigned short *src, unsigned int *dst, int gammaFlag, float outW, float outH,
                        float dstPitch, float srcPitch, float unused, float x0, float y0, float x1, float y1);

#ifdef __cplusplus
}
#endif

#endif
