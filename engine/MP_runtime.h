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

// Shared scratch tables (zero-initialised, process-wide). The 65,664-entry
// tables hold a 65,536-entry curve plus spare entries; the 131,200-entry
// tables hold two curves or one curve indexed by a difference + 65,536.
// Every operation fills the entries it reads before reading them.
#define MP_TABLE_SIZE 65664
#define MP_TABLE2_SIZE 131200
extern float MP_temp_table[MP_TABLE2_SIZE];
extern float MP_temp2_table[MP_TABLE_SIZE];
extern float MP_temp3_table[MP_TABLE_SIZE];
extern float MP_temp4_table[MP_TABLE2_SIZE];
extern float MP_temp5_table[MP_TABLE_SIZE];
extern int MP_itemp_table[MP_TABLE2_SIZE];
extern int MP_itemp2_table[MP_TABLE_SIZE];

#ifdef __cplusplus
}
#endif

#endif
