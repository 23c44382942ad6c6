// The brush cursor buffer and the stencil colour-direction table.
#include "MP_calc.h"
#include "MP_masks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

unsigned int *MP_Brush_buffer = nullptr;
int MP_stencil_rgb[MP_STENCIL_RGB_SIZE];

extern "C" {

void MP_StencilSetupTables(void)
{
    for (int i = 0; i < 32; ++i) {
        const float a = (float)i / 32.0f;
        for (int j = 0; j < 32; ++j) {
            const float b = (float)j / 32.0f;
            for (int k = 0; k < 32; ++k) {
                const float c = (float)k / 32.0f;
                const float f = 1.0f / (sqrtf(a * a + b * b + c * c) + 0.001f);
                MP_stencil_rgb[i * 1024 + j * 32 + k] =
                    (int)(f * a * 255.0f) * 65536 + (int)(f * b * 255.0f) * 256 + (int)(f * c * 255.0f);
            }
        }
    }
}

} // extern "C"
