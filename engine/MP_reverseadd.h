// One reverse-and-add step on a very long decimal number:
// n <- n + reverse(n), where reverse(n) has n's decimal digits in the
// opposite order. Up to 4096 digits are added on the calling thread; longer
// numbers are cut into 256 chunks that the task pool adds in parallel, after
// which the chunk carries are settled from the top chunk down.
//
// Digit strings, least significant digit first:
//  - byte form: digit k in byte k (0..9);
//  - 4-bit form: digit k in byte k / 2, low nibble for even k, high nibble
//    for odd k; writing a digit keeps the other nibble of its byte.
// The result has room for L + 1 digits (byte form L + 1 bytes, 4-bit form
// (L + 2) / 2 bytes). The digit string and the result must be different,
// non-overlapping buffers.
//
// The lookup tables are the caller's, built once:
//
//  Pair table (byte form), MP_ADDREVERSE_TABLE_SIZE 16-bit entries, and carry
//  table, MP_ADDREVERSE_TABLE_SIZE bytes. For every s0 = 0..19 (the two
//  lower digits plus the incoming carry) and s1 = 0..18 (the two upper
//  digits), with c = s1 + (s0 >= 10):
//      pairs[s0 + 256 * s1]   = (s0 % 10) | (c % 10) << 8
//      carries[s0 + 256 * s1] = c >= 10 ? 1 : 0
//  All other entries 0. (Two adjacent digits are read as one little-endian
//  16-bit value, so a table access adds two digits at once; the table is as
//  large as any two such values plus a carry, so digits outside 0..9 give a
//  wrong number but never a read outside the table.)
//
//  Byte-sum table (4-bit form), MP_ADDREVERSE4BIT_TABLE_SIZE two-byte
//  entries. For every B = 0..255 and F = 0..255, with
//      lo = (F & 15) + (B >> 4),  hi = (F >> 4) + (B & 15) + (lo >= 10):
//      table[2 * (256 * B + F)]     = (lo % 10) | (hi % 10) << 4
//      table[2 * (256 * B + F) + 1] = hi >= 10 ? 1 : 0
//  F is a byte of the front digits (digits k, k + 1), B the byte built from
//  the opposite digits with digit L - 1 - k (which pairs with F's low
//  nibble) in its high nibble; the incoming carry is added to the index.
#ifndef TAVINOR_MP_REVERSEADD_H
#define TAVINOR_MP_REVERSEADD_H

#include "MP_calc.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MP_ADDREVERSE_TABLE_SIZE 131072
#define MP_ADDREVERSE4BIT_TABLE_SIZE 65536
// Numbers up to this many digits are added on the calling thread.
#define MP_ADDREVERSE_SERIAL_DIGITS 4096
#define MP_ADDREVERSE_CHUNKS 256

// One step in byte form: 1 when the result has L + 1 digits (digit L is 1),
// else 0. 0 without writing anything for L = 0, a missing buffer or table,
// or overlapping digit string and result.
int MP_MT_AddReverse(const unsigned char *digits, unsigned char *result, uint64_t length,
                     const unsigned short *pairs, const unsigned char *carries);

// One step in 4-bit form; results as MP_MT_AddReverse.
int MP_MT_AddReverse4Bit(const unsigned char *digits, unsigned char *result, uint64_t length,
                         const unsigned char *byteSums);

// The chunked step with a chosen chunk task, whatever the length (the steps
// above use it beyond MP_ADDREVERSE_SERIAL_DIGITS digits with
// MP_Task_AddReverse1 and MP_Task_AddReverse3Table_4Bit). The byte form takes
// the byte-form tasks, the 4-bit form the 4-bit ones. Results as above.
int MP_MT_AddReverseChunked(MP_TaskFunc task, const unsigned char *digits, unsigned char *result,
                            uint64_t length, const unsigned short *pairs, const unsigned char *carries);
int MP_MT_AddReverse4BitChunked(MP_TaskFunc task, const unsigned char *digits, unsigned char *result,
                                uint64_t length, const unsigned char *byteSums);

// Chunk tasks: chunk p.part of the running step, added with an incoming
// carry of 0; the outgoing carry is kept for the settling. They compute the
// same and differ in how many digits one loop step handles.
void MP_Task_AddReverse0(TaskFuncParams p);      // byte form, 8 digits per step
void MP_Task_AddReverse1(TaskFuncParams p);      // byte form, 32 digits per step
void MP_Task_AddReverse2(TaskFuncParams p);      // byte form, 32, digits read as 64-bit words
void MP_Task_AddReverse3(TaskFuncParams p);      // byte form, 8, back digits as one reversed word
void MP_Task_AddReverse4(TaskFuncParams p);      // byte form, 32, lookups grouped by four
void MP_Task_AddReverse0_4Bit(TaskFuncParams p); // 4-bit form, 1 digit per step
void MP_Task_AddReverse1_4Bit(TaskFuncParams p); // 4-bit form, 2, nibbles picked by masks
void MP_Task_AddReverse2_4Bit(TaskFuncParams p); // 4-bit form, 2, loops by back parity
void MP_Task_AddReverse3_4Bit(TaskFuncParams p); // 4-bit form, 2, word-entry digit table
void MP_Task_AddReverse3Table_4Bit(TaskFuncParams p); // 4-bit form, 8, byte-sum table

#ifdef __cplusplus
}
#endif

#endif
