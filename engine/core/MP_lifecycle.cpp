// Engine start and release, and the global lookup tables.
#include "MP_tables.h"
#include "MP_blur.h"

#include "MP_align.h"
#include "MP_masks.h"
#include "MP_views.h"
#include "MP_zoom.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

float MP_exp_table[MP_LUT_STORAGE];
float MP_sqrt_table[MP_LUT_STORAGE];
float MP_qurt_table[MP_LUT_STORAGE];
float MP_log2_table[MP_LUT_STORAGE];
short MP_brtemp_table[MP_BRTEMP_SIZE];
char MP_texturePath[MP_TEXTURE_PATH_SIZE];
unsigned short MP_pic_colorcicle[MP_PIC_COLORCICLE_SIZE * MP_PIC_COLORCICLE_SIZE * 3];
unsigned short MP_pic_mandelbrot[MP_PIC_MANDELBROT_SIZE * MP_PIC_MANDELBROT_SIZE * 3];

namespace {

void paintColorCirclePicture()
{
    const int n = MP_PIC_COLORCICLE_SIZE;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float r, g, b;
            MP_UI_PostoRGB(&r, &g, &b, (float)x / (float)n, (float)y / (float)n);
            unsigned short *p = MP_pic_colorcicle + ((size_t)y * n + x) * 3;
            p[0] = (unsigned short)(int)(r * 65535.0f);
            p[1] = (unsigned short)(int)(g * 65535.0f);
            p[2] = (unsigned short)(int)(b * 65535.0f);
        }
}

void renderMandelbrotPicture()
{
    static MP_Params record; // large: kept out of the stack
    record = MP_Params{};
    record.p[0][0] = 0.0241f;
    record.p[2][0] = 0.25f;
    record.p[3][0] = 0.5f;
    record.p[3][1] = 0.5f;
    record.p[4][2] = 0.5f;
    record.p[4][3] = 0.7f;
    record.p[4][4] = 0.7f;
    record.p[5][0] = 0.0f;
    record.p[5][1] = 100.0f;
    MP_calcPixelMandelbrot(MP_PIC_MANDELBROT_SIZE, MP_PIC_MANDELBROT_SIZE, MP_pic_mandelbrot, MP_pic_mandelbrot,
                           6, 6, &record);
}

} // namespace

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
    MP_UI_SetAlignQualityValues(1);
    MP_geometryFreeBuffers();
    MP_UI_InitTexturesData();
    MP_BuildLookupTables();
    MP_StencilSetupTables();
    MP_UI_CalcZoomTable(1);
    paintColorCirclePicture();
    renderMandelbrotPicture();
}

void MP_UI_Release(void)
{
    MP_ClearBuffer();
    MP_BlurReleaseScratch();
    MP_UI_FreeTexturesData();
    MP_geometryFreeBuffers();
    std::free(MP_Brush_buffer);
    MP_Brush_buffer = nullptr;
    MP_UI_ReleaseCreateMaskBuffer();
    MP_FXMaskBufferFree();
}

} // extern "C"
