// Engine runtime: the scratch buffer, the texture table, sorting, random
// numbers, time, system queries and math helpers.
#ifndef TAVINOR_MP_RUNTIME_H
#define TAVINOR_MP_RUNTIME_H

#include "MP_calc.h"
#include "MP_framework.h"

#include <math.h>

#ifdef __cplusplus
extern "C" {
#endif

// The engine's one shared scratch buffer. It only grows: a request not
// larger than the current size returns the existing block; a larger one
// replaces it by a new block of the requested size. Returns null when that
// allocation fails; the previous block and its size are then kept, so a
// later request of at most that size still gets it.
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

// ---------------------------------------------------------------------------
// Texture table: 1024 slots the application fills with texture images for
// the texture, structure and painting kernels. Slots outside 0..1023 are
// refused: getters answer -1 (or null, or 0 for the needed flag), setters do
// nothing. A slot's data is width * height * itemSize bytes, rows top to
// bottom, owned by the table (malloc/free).
// ---------------------------------------------------------------------------
#define MP_TEXTURE_SLOTS 1024

// Every slot: pointer null, needed 0, sizes -1; type and item size stay.
// Frees nothing.
void MP_UI_InitTexturesData(void);
void MP_UI_SetTextureNeeded(int index, int needed);
int MP_UI_GetTextureNeeded(int index);
// Frees the slot, then allocates width * height * itemSize bytes (contents
// undefined) and records the sizes and type. Returns 0, or -1 (slot left
// empty) for a bad index, a non-positive size or a failed allocation.
int MP_UI_AllocTextureData(int index, int width, int height, int itemSize, int type);
// The slot takes over data (a malloc'd block) with its sizes; type and
// needed flag stay. A previous block is not freed: the caller has freed or
// reused it.
void MP_UI_SetTextureData(int index, int width, int height, void *data, int itemSize);
// Frees a slot that holds data: pointer null, sizes -1, type -1, item size 0.
void MP_UI_FreeTextureData(int index);
// Frees every slot's data: pointer null, sizes -1 (type and item size stay).
void MP_UI_FreeTexturesData(void);
void *MP_UI_GetTexturePointer(int index);
int MP_UI_GetTextureSizeX(int index);
int MP_UI_GetTextureSizeY(int index);
int MP_UI_GetTextureTyp(int index);
int MP_UI_GetTextureItemsize(int index);
// Sum of width * height * itemSize over the slots that hold data.
double MP_UI_GetTextureMemory(void);

// Nearest-sample lookups, clamped to the texture; coordinates and sizes are
// truncated toward zero first. MP_tex2D reads a texture of three-float
// elements, MP_val2D one of single floats. An empty texture reads as 0.
MP_RGBf MP_tex2D(const float *texture, float x, float y, float width, float height);
float MP_val2D(const float *texture, float x, float y, float width, float height);

// ---------------------------------------------------------------------------
// Sorting of unsigned 16-bit values, in place, ascending. first and last are
// inclusive indexes; end is exclusive.
// ---------------------------------------------------------------------------
void MP_UI_quickSortInsertion_ushort_single(unsigned short *values, int first, int last);
void MP_UI_insertionSort_ushort_single(unsigned short *values, int first, int end);
void MP_UI_quickSort_ushort_single(unsigned short *values, int first, int last);
int MP_partition_ushort_single(unsigned short *values, int first, int last);

// ---------------------------------------------------------------------------
// Random numbers. The global stream's state is the random-seed setting
// (MP_UI_SetRandomSeed/MP_UI_GetRandomSeed); 1024 indexed streams beside it.
// One step: state = state * 214013 + 2531011 (mod 2^32), result
// (state >> 16) & 0x7FFF.
// ---------------------------------------------------------------------------
#define MP_RANDOM_STREAMS 1024
// The global stream's state at start (the random-seed setting's initial value).
#define MP_RANDOM_SEED_START 2134756169

int MP_rand(void);
// The global stream and every indexed stream back at their states at start.
void MP_UI_ResetRandomState(void);
// The next output of the global stream becomes its state.
void MP_UI_SetNewRandomSeed(void);
// Indexed streams; an index outside 0..1023 is ignored (reads 0, draws 0).
void MP_UI_SetArrayRandomSeed(int index, int seed);
int MP_UI_GetArrayRandomSeed(int index);
int MP_ArrayRand(int index);
// Stateless hash of a position mixed with the global state (not changed).
int MP_randXY(int x, int y);

// ---------------------------------------------------------------------------
// Time in milliseconds (time of day).
// ---------------------------------------------------------------------------
double MP_UI_GetActualTime(void);
double MP_UI_CalcTimeDifference(double start);
void MP_UI_SetTime(void);
double MP_UI_GetTimeDifference(void);

// ---------------------------------------------------------------------------
// System queries
// ---------------------------------------------------------------------------

// How many image buffers of width * height * bytesPerPixel bytes fit into
// the memory still available (n buffers need n * size + 65,536 bytes):
// 1..32; 32 for a size of 0.
int MP_UI_getPossibleThreadsFromMemorySize(unsigned int width, unsigned int height,
                                           unsigned int bytesPerPixel);
// Physical memory in MB and the share of it the program plans to use. Both
// outputs are optional; they read 4095 and 2047 when the query fails.
// Returns 0, or a negative value on failure.
int MP_UI_GetMemoryInformation(int *totalMB, int *usableMB);
// The usable share of totalMB: half below 8192 MB, 0.65 from 8192, 0.75 from
// 16384, 0.85 from 32768, 0.92 from 65536 MB; at least 1024.
int MP_UsableMemoryMB(int totalMB);
// Size and free space of the file system holding path, in GB (2^30 bytes);
// both -1 and a result of -1 when the query fails.
int MP_UI_GetDiskSpaceInformationInGB(const char *path, double *totalGB, double *freeGB);
// max(width, height) / max(refWidth, refHeight); 1 for an empty reference.
float MP_UI_GetPreviewScalingFactorFromResolution(int refWidth, int refHeight, int width, int height);

// Debug counters c1..c9: cleared, and printed while the kernel-output
// setting is on.
void MP_C1C9_CLEAR(void);
void MP_C1C9_PRINT(void);
void MP_C1C9_ADD(int counter, long long amount);

// ---------------------------------------------------------------------------
// Math helpers (single precision)
// ---------------------------------------------------------------------------

static inline float MP_fabs(float x) { return fabsf(x); }
// Nearest integer, halves away from zero.
static inline int MP_f2int(float x) { return x >= 0.0f ? (int)(x + 0.5f) : (int)(x - 0.5f); }
static inline void MP_swapf(float *a, float *b)
{
    const float t = *a;
    *a = *b;
    *b = t;
}
static inline float MP_min(float a, float b) { return a <= b ? a : b; }
static inline float MP_max(float a, float b) { return b <= a ? a : b; }
static inline int MP_imin(int a, int b) { return a <= b ? a : b; }
static inline int MP_imax(int a, int b) { return b <= a ? a : b; }
static inline float MP_sign(float x) { return x == 0.0f ? 0.0f : (x > 0.0f ? 1.0f : -1.0f); }
static inline float MP_clamp(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }
static inline int MP_iclamp(int x, int lo, int hi) { return x < lo ? lo : (x < hi ? x : hi); }

static inline float MP_dot(MP_RGBf a, MP_RGBf b) { return a.r * b.r + a.g * b.g + a.b * b.b; }
// Luminance with the current weights.
static inline float MP_dotLum(MP_RGBf c)
{
    return MP_LuminanzConv[0] * c.r + MP_LuminanzConv[1] * c.g + MP_LuminanzConv[2] * c.b;
}
static inline float MP_length(MP_RGBf v) { return sqrtf(v.r * v.r + v.g * v.g + v.b * v.b); }
static inline MP_RGBf MP_normalize(MP_RGBf v)
{
    const float len = MP_length(v);
    if (len > 0.0f) {
        MP_RGBf n = {v.r / len, v.g / len, v.b / len};
        return n;
    }
    MP_RGBf d = {0.57735f, 0.57735f, 0.57735f};
    return d;
}
static inline float MP_log2(float x) { return logf(x) / logf(2.0f); }
static inline float MP_logb(float x, float base) { return logf(x) / logf(base); }
static inline float MP_pow(float x, float y) { return powf(x, y); }
static inline float MP_sqrt(float x) { return sqrtf(x); }
static inline float MP_floor(float x) { return floorf(x); }
static inline float MP_ceil(float x) { return ceilf(x); }
static inline float MP_exp(float x) { return expf(x); }
static inline float MP_log(float x) { return logf(x); }
static inline float MP_log10(float x) { return log10f(x); }
static inline float MP_sin(float x) { return sinf(x); }
static inline float MP_cos(float x) { return cosf(x); }
static inline float MP_tan(float x) { return tanf(x); }
static inline float MP_asin(float x) { return asinf(x); }
static inline float MP_acos(float x) { return acosf(x); }
static inline float MP_atan(float x) { return atanf(x); }
static inline float MP_sinh(float x) { return sinhf(x); }
static inline float MP_cosh(float x) { return coshf(x); }
static inline float MP_tanh(float x) { return tanhf(x); }

#ifdef __cplusplus
}
#endif

#endif
