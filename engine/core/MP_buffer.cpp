// The engine scratch buffer, the shared scratch tables, the texture table
// and sorting of 16-bit values.
#include "MP_runtime.h"
#include "MP_poolbytes.h"
#include "MP_driver.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

float MP_temp_table[MP_TABLE2_SIZE];
float MP_temp2_table[MP_TABLE_SIZE];
float MP_temp3_table[MP_TABLE_SIZE];
float MP_temp4_table[MP_TABLE2_SIZE];
float MP_temp5_table[MP_TABLE_SIZE];
int MP_itemp_table[MP_TABLE2_SIZE];
int MP_itemp2_table[MP_TABLE_SIZE];

static void *MP_buffer = nullptr;
static size_t MP_buffer_size = 0;

// Texture table: six parallel arrays indexed by slot. An empty slot has a
// null pointer and sizes -1; a slot never used has type 0 and item size 0.
namespace {

template <typename T, T V> struct Filled {
    T v[MP_TEXTURE_SLOTS];
    constexpr Filled() : v()
    {
        for (T &e : v)
            e = V;
    }
};

void *MP_texturePointer[MP_TEXTURE_SLOTS];
Filled<int, -1> MP_textureSizeX;
Filled<int, -1> MP_textureSizeY;
int MP_textureTyp[MP_TEXTURE_SLOTS];
int MP_textureItemsize[MP_TEXTURE_SLOTS];
int MP_textureNeeded[MP_TEXTURE_SLOTS];

inline bool validSlot(int index) { return index >= 0 && index < MP_TEXTURE_SLOTS; }

void emptySlot(int index)
{
    std::free(MP_texturePointer[index]);
    MP_texturePointer[index] = nullptr;
    MP_textureSizeX.v[index] = -1;
    MP_textureSizeY.v[index] = -1;
}

} // namespace

extern "C" {

// ---------------------------------------------------------------------------
// Scratch buffer
// ---------------------------------------------------------------------------

void *MP_UpdateBuffer(size_t size)
{
    if (MP_buffer && MP_buffer_size >= size)
        return MP_buffer;
    // The new block is obtained before the old one goes, so that a failed
    // request leaves the buffer as it was. Pages are only backed when they
    // are touched, so this costs no physical memory.
    void *block = MP_MallocLarge(size ? size : 1);
    if (!block)
        return nullptr;
    std::free(MP_buffer);
    MP_buffer = block;
    MP_buffer_size = size; // recorded only once the block exists
    return MP_buffer;
}

void MP_ClearBuffer(void)
{
    std::free(MP_buffer);
    MP_buffer = nullptr;
    MP_buffer_size = 0;
}

size_t MP_GetBufferSize(void) { return MP_buffer_size; }

// ---------------------------------------------------------------------------
// Large blocks
// ---------------------------------------------------------------------------

void MP_AdviseHugePages(void *block, size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kHuge = (uintptr_t)2 << 20;
    if (!block || size < 2 * kHuge)
        return;
    const uintptr_t begin = ((uintptr_t)block + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t end = ((uintptr_t)block + size) & ~(kHuge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE); // advice only: failure changes nothing
#else
    (void)block;
    (void)size;
#endif
}

void *MP_MallocLarge(size_t size)
{
    void *block = std::malloc(size);
    MP_AdviseHugePages(block, size);
    return block;
}

// ---------------------------------------------------------------------------
// Copies and fills on the task pool
// ---------------------------------------------------------------------------

namespace {

struct BytePassVars {
    unsigned char *dest = nullptr;
    const unsigned char *source = nullptr; // null: fill with value
    int value = 0;
    size_t bytes = 0;
};
BytePassVars BytePassV;

// Blocks below this size are copied by the calling thread.
constexpr size_t kPoolBytes = (size_t)4 << 20;

void MP_task_copyBytes(TaskFuncParams p)
{
    const BytePassVars &v = *static_cast<const BytePassVars *>(p.vars);
    const size_t begin = v.bytes / (size_t)p.parts * (size_t)p.part;
    const size_t end = p.part + 1 == p.parts ? v.bytes : v.bytes / (size_t)p.parts * (size_t)(p.part + 1);
    if (v.source)
        std::memcpy(v.dest + begin, v.source + begin, end - begin);
    else
        std::memset(v.dest + begin, v.value, end - begin);
}

void byteBands(void *dest, const void *source, int value, size_t bytes)
{
    if (bytes < kPoolBytes || MP_UI_GetIsCalculatingCancelRequest() != 0 || MP_TaskCount() < 2) {
        if (source)
            std::memcpy(dest, source, bytes);
        else
            std::memset(dest, value, bytes);
        return;
    }
    BytePassV = BytePassVars{static_cast<unsigned char *>(dest), static_cast<const unsigned char *>(source), value,
                             bytes};
    TaskFuncParams t{};
    t.vars = &BytePassV;
    const int n = MP_TaskCount();
    for (int k = 0; k < n; ++k) {
        t.part = k;
        t.parts = n;
        C_AddTask(MP_task_copyBytes, t);
    }
    C_WaitTasks();
}

} // namespace

void MP_MT_CopyBytes(void *dest, const void *source, size_t bytes)
{
    if (dest && source && bytes)
        byteBands(dest, source, 0, bytes);
}

void MP_MT_FillBytes(void *dest, int value, size_t bytes)
{
    if (dest && bytes)
        byteBands(dest, nullptr, value, bytes);
}

// ---------------------------------------------------------------------------
// Texture table
// ---------------------------------------------------------------------------

void MP_UI_InitTexturesData(void)
{
    for (int i = 0; i < MP_TEXTURE_SLOTS; ++i) {
        MP_texturePointer[i] = nullptr;
        MP_textureNeeded[i] = 0;
        MP_textureSizeX.v[i] = -1;
        MP_textureSizeY.v[i] = -1;
    }
}

void MP_UI_SetTextureNeeded(int index, int needed)
{
    if (validSlot(index))
        MP_textureNeeded[index] = needed;
}

int MP_UI_GetTextureNeeded(int index) { return validSlot(index) ? MP_textureNeeded[index] : 0; }

int MP_UI_AllocTextureData(int index, int width, int height, int itemSize, int type)
{
    if (!validSlot(index))
        return -1;
    MP_UI_FreeTextureData(index);
    if (width <= 0 || height <= 0 || itemSize <= 0)
        return -1;
    size_t bytes = 0;
    if (__builtin_mul_overflow((size_t)width, (size_t)height, &bytes)
        || __builtin_mul_overflow(bytes, (size_t)itemSize, &bytes))
        return -1;
    void *block = std::malloc(bytes);
    if (!block)
        return -1;
    MP_texturePointer[index] = block;
    MP_textureSizeX.v[index] = width;
    MP_textureSizeY.v[index] = height;
    MP_textureTyp[index] = type;
    MP_textureItemsize[index] = itemSize;
    return 0;
}

void MP_UI_SetTextureData(int index, int width, int height, void *data, int itemSize)
{
    if (!validSlot(index))
        return;
    MP_texturePointer[index] = data;
    MP_textureSizeX.v[index] = width;
    MP_textureSizeY.v[index] = height;
    MP_textureItemsize[index] = itemSize;
}

void MP_UI_FreeTextureData(int index)
{
    if (!validSlot(index) || !MP_texturePointer[index])
        return;
    emptySlot(index);
    MP_textureTyp[index] = -1;
    MP_textureItemsize[index] = 0;
}

void MP_UI_FreeTexturesData(void)
{
    for (int i = 0; i < MP_TEXTURE_SLOTS; ++i)
        emptySlot(i);
}

void *MP_UI_GetTexturePointer(int index) { return validSlot(index) ? MP_texturePointer[index] : nullptr; }
int MP_UI_GetTextureSizeX(int index) { return validSlot(index) ? MP_textureSizeX.v[index] : -1; }
int MP_UI_GetTextureSizeY(int index) { return validSlot(index) ? MP_textureSizeY.v[index] : -1; }
int MP_UI_GetTextureTyp(int index) { return validSlot(index) ? MP_textureTyp[index] : -1; }
int MP_UI_GetTextureItemsize(int index) { return validSlot(index) ? MP_textureItemsize[index] : -1; }

double MP_UI_GetTextureMemory(void)
{
    double sum = 0.0;
    for (int i = 0; i < MP_TEXTURE_SLOTS; ++i)
        if (MP_texturePointer[i])
            sum += (double)MP_textureSizeX.v[i] * (double)MP_textureSizeY.v[i] * (double)MP_textureItemsize[i];
    return sum;
}

// Row and column of a clamped nearest-sample lookup; false for an empty texture.
static bool texelIndex(float x, float y, float width, float height, size_t *offset)
{
    const int w = (int)width, h = (int)height;
    if (w <= 0 || h <= 0)
        return false;
    int ix = (int)x, iy = (int)y;
    ix = ix < 0 ? 0 : (ix > w - 1 ? w - 1 : ix);
    iy = iy < 0 ? 0 : (iy > h - 1 ? h - 1 : iy);
    *offset = (size_t)iy * (size_t)w + (size_t)ix;
    return true;
}

MP_RGBf MP_tex2D(const float *texture, float x, float y, float width, float height)
{
    size_t at = 0;
    if (!texture || !texelIndex(x, y, width, height, &at))
        return MP_RGBf{0.0f, 0.0f, 0.0f};
    const float *p = texture + at * 3;
    return MP_RGBf{p[0], p[1], p[2]};
}

float MP_val2D(const float *texture, float x, float y, float width, float height)
{
    size_t at = 0;
    if (!texture || !texelIndex(x, y, width, height, &at))
        return 0.0f;
    return texture[at];
}

// ---------------------------------------------------------------------------
// Sorting
// ---------------------------------------------------------------------------

void MP_UI_insertionSort_ushort_single(unsigned short *values, int first, int end)
{
    for (int k = first + 1; k < end; ++k) {
        const unsigned short v = values[k];
        int j = k - 1;
        while (j >= first && values[j] > v) {
            values[j + 1] = values[j];
            --j;
        }
        values[j + 1] = v;
    }
}

void MP_UI_quickSortInsertion_ushort_single(unsigned short *values, int first, int last)
{
    if (first == last)
        return;
    while (last - first > 15) {
        const unsigned short pivot = values[(first + last) / 2];
        int i = first, j = last;
        do {
            while (values[i] < pivot)
                ++i;
            while (values[j] > pivot)
                --j;
            if (i <= j) {
                std::swap(values[i], values[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j > first)
            MP_UI_quickSortInsertion_ushort_single(values, first, j);
        if (i >= last)
            return;
        first = i;
    }
    MP_UI_insertionSort_ushort_single(values, first, last + 1);
}

int MP_partition_ushort_single(unsigned short *values, int first, int last)
{
    const unsigned short pivot = values[first];
    int i = first + 1, j = last;
    for (;;) {
        while (i <= last && values[i] <= pivot)
            ++i;
        while (values[j] > pivot) // stops at first at the latest
            --j;
        if (i >= j)
            break;
        std::swap(values[i], values[j]);
    }
    std::swap(values[first], values[j]);
    return j;
}

void MP_UI_quickSort_ushort_single(unsigned short *values, int first, int last)
{
    // Recurses into the smaller part and loops over the larger one, so the
    // stack stays shallow even on sorted or reversed input.
    while (first < last) {
        const int p = MP_partition_ushort_single(values, first, last);
        if (p - first < last - p) {
            MP_UI_quickSort_ushort_single(values, first, p - 1);
            first = p + 1;
        } else {
            MP_UI_quickSort_ushort_single(values, p + 1, last);
            last = p - 1;
        }
    }
}

} // extern "C"
