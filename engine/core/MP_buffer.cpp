// The engine scratch buffer and the shared scratch tables.
#include "MP_runtime.h"

#include <cstdlib>

float MP_temp_table[MP_TABLE2_SIZE];
float MP_temp2_table[MP_TABLE_SIZE];
float MP_temp3_table[MP_TABLE_SIZE];
float MP_temp4_table[MP_TABLE2_SIZE];
float MP_temp5_table[MP_TABLE_SIZE];
int MP_itemp_table[MP_TABLE2_SIZE];
int MP_itemp2_table[MP_TABLE_SIZE];

static void *MP_buffer = nullptr;
static size_t MP_buffer_size = 0;

extern "C" {

void *MP_UpdateBuffer(size_t size)
{
    if (MP_buffer_size >= size && MP_buffer)
        return MP_buffer;
    std::free(MP_buffer);
    MP_buffer = nullptr;
    MP_buffer_size = 0;
    void *block = std::malloc(size ? size : 1);
    if (!block)
        return nullptr;
    MP_buffer = block;
    MP_buffer_size = size; // remembered only once the block exists
    return MP_buffer;
}

void MP_ClearBuffer(void)
{
    std::free(MP_buffer);
    MP_buffer = nullptr;
    MP_buffer_size = 0;
}

size_t MP_GetBufferSize(void) { return MP_buffer_size; }

} // extern "C"
