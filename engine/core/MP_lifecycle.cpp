// Engine start and release, and the global lookup tables.
#include "MP_tables.h"

#include <cmath>
#include <cstring>

float MP_exp_table[MP_LUT_STORAGE];
float MP_sqrt_table[MP_LUT_STORAGE];
float MP_qurt_table[MP_LUT_STORAGE];
float MP_log2_table[MP_LUT_STORAGE];
short MP_brtemp_table[MP_BRTEMP_SIZE];
char MP_texturePath[MP_TEXTURE_PATH_SIZE];

extern "C" {

void MP_BuildLookupTables(void)
{
    for (int i = 0; i < 65536; ++i) {
        const float v = (float)i / 65535.0f;
        MP_exp_table[i] = expf(-v);
        MP_sqrt_table[i] = sqrtf(v);
        MP_qurt_table[i] = sqrtf(sqrtf(v));
        const float l = logf(1.0f + v) / logf(2.0f);
        MP_log2_table[i] = l > 0.0f ? l : 0.001f;
    }
    for (int k = 0; k < MP_BRTEMP_SIZE; ++k) {
        int d = k - 65536;
        d = d < -32767 ? -32767 : (d > 32767 ? 32767 : d);
        MP_brtemp_table[k] = (short)d;
    }
}

void MP_UI_Init(const char *texturePath, int threadCount)
{
    MP_texturePath[0] = '\0';
    if (texturePath && std::strlen(texturePath) < MP_TEXTURE_PATH_SIZE)
        std::memcpy(MP_texturePath, texturePath, std::strlen(texturePath) + 1);
    MP_ApplySettingsStartValues(threadCount);
    MP_UI_SetTime();
    MP_geometryFreeBuffers();
    MP_UI_InitTexturesData();
    MP_BuildLookupTables();
}

void MP_UI_Release(void)
{
    MP_ClearBuffer();
    MP_UI_FreeTexturesData();
    MP_geometryFreeBuffers();
}

} // extern "C"
