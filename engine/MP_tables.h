// Engine start and release, and the global lookup tables over the 16-bit range.
#ifndef TAVINOR_MP_TABLES_H
#define TAVINOR_MP_TABLES_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MP_LUT_STORAGE 65664
#define MP_BRTEMP_SIZE 131072
#define MP_TEXTURE_PATH_SIZE 2048

// exp(-i/65535), sqrt(i/65535), fourth root of i/65535 and log2(1 + i/65535)
// for i = 0..65535 (the spare 128 entries stay 0).
extern float MP_exp_table[MP_LUT_STORAGE];
extern float MP_sqrt_table[MP_LUT_STORAGE];
extern float MP_qurt_table[MP_LUT_STORAGE];
extern float MP_log2_table[MP_LUT_STORAGE];
// Entry k holds k - 65536 limited to -32767..32767 (a signed difference d at d + 65536).
extern short MP_brtemp_table[MP_BRTEMP_SIZE];

// Demonstration pictures of the position picker, painted by MP_UI_Init:
// the colour circle (80 x 80) and a Mandelbrot view (250 x 250), both
// working images (3 samples per pixel, rows top to bottom).
#define MP_PIC_COLORCICLE_SIZE 80
#define MP_PIC_MANDELBROT_SIZE 250
extern unsigned short MP_pic_colorcicle[MP_PIC_COLORCICLE_SIZE * MP_PIC_COLORCICLE_SIZE * 3];
extern unsigned short MP_pic_mandelbrot[MP_PIC_MANDELBROT_SIZE * MP_PIC_MANDELBROT_SIZE * 3];

// The texture folder given to MP_UI_Init (at most 2,047 characters).
extern char MP_texturePath[MP_TEXTURE_PATH_SIZE];

// Starts the engine: settings to their start values, alignment tuning of
// level 1, geometry and texture tables emptied, lookup, stencil and zoom
// tables built, demonstration pictures painted. texturePath longer than 2,047 characters is refused
// (the stored path stays empty).
void MP_UI_Init(const char *texturePath, int threadCount);
// Frees every buffer the engine owns (scratch buffer, textures, geometry
// tables, brush cursor, pick-mask copy, effect mask store); a second call
// frees nothing twice.
void MP_UI_Release(void);

// Builds the global lookup tables (step of MP_UI_Init).
void MP_BuildLookupTables(void);

#ifdef __cplusplus
}
#endif

#endif
