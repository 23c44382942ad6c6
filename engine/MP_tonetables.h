// Engine-wide 65,536-entry tone tables (one entry per 16-bit input value)
// and the per-pixel colour map of the tone-mapping and masked kernels.
#ifndef TAVINOR_MP_TONETABLES_H
#define TAVINOR_MP_TONETABLES_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MP_TONETABLE_SIZE 65536

// Merge-weight curve of the exposure merge, -32767..32767, indexed by a
// correction value + 32768.
extern int MP_mwtemp_table[MP_TONETABLE_SIZE];
// Light-compression curve (i / 65535)^k, 0..1.
extern float MP_litemp_table[MP_TONETABLE_SIZE];
// Edge-protection curve 1 - (i / 65535)^exponent * multiplier.
extern float MP_eptemp_table[MP_TONETABLE_SIZE];

// Always rebuilds the merge-weight table for strength x (slope c = 2x: a
// root-shaped S-curve below 1, a limited straight line from 1 on).
void MP_Pre_calcPixelMWtable(float x);
// Rebuilds the light-compression table unless a equals the last value.
void MP_Pre_calcPixelLItable(float a);
// Rebuilds the edge-protection table unless both arguments equal the last
// ones; a multiplier below 0.001 keeps the table as it is.
void MP_Pre_calcPixelEPtable(float exponent, float multiplier);

// Builds the colour map of a working image into map (same layout: each
// channel's share of the pixel on 0..32767, chromaticity power chosen by the
// adaptive-luminance mode bits) and blurs it in place with a radius
// proportional to the shorter image side and to size.
void MP_calcTMcalcColmap(const unsigned short *source, unsigned short *map, int width, int height,
                         int bytesPerPixelIn, int bytesPerPixelOut, float size);

#ifdef __cplusplus
}
#endif

#endif
