// Engine runtime: the scratch buffer, the texture table, sorting, random
// numbers, time, system queries and math helpers.
#ifndef TAVINOR_MP_RUNTIME_H
#define TAVINOR_MP_RUNTIME_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// The engine's one shared scratch buffer. It only grows: a request not
// larger than the current size returns the existing block; a larger one
// frees it and allocates anew. Returns null when the allocation fails (the
// recorded size is then 0 and no block is held).
void *MP_UpdateBuffer(size_t size);
void MP_ClearBuffer(void);
size_t MP_GetBufferSize(void);

#ifdef __cplusplus
}
#endif

#endif
